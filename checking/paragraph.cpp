// Paragraph checking exports and the paragraph walk.
#include "checking/paragraph.h"

#include <cstring>
#include <new>

#include "checking/punctuation.h"
#include "checking/recorders.h"
#include "checking/sentence_check.h"
#include "checking/sentence_words.h"
#include "checking/tokenizer.h"
#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/memory_blocks.h"
#include "frame/records.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/answer_context.h"

namespace {

struct WalkOptions {
    SentenceHitCallback mainCallback;
    SentenceHitCallback finalCallback;  // null: the main callback everywhere
    u16 mode;                           // suggestion choice of the second family
    i32 charOffset;
    bool withCallbacks;                 // the second family's walk
};

// Suggestion mode and focus word of a sentence.
void ChooseSuggestions(const WalkOptions& o, u16& suggestionMode, i32& focusWord) {
    if (!o.withCallbacks || o.mode == 1) {
        suggestionMode = 1;
        focusWord = 0;
        return;
    }
    suggestionMode = 0;
    focusWord = 0;
    if (o.mode == 0) return;
    const i32 i = FindFocusWord(o.charOffset);
    if (i >= 0) {
        suggestionMode = 2;
        focusWord = i;
    }
}

void CheckCollectedSentence(BoundedString& copy, const CheckingFlags& f, const WalkOptions& o,
                            SentenceHitCallback callback) {
    u16 suggestionMode = 0;
    i32 focusWord = 0;
    ChooseSuggestions(o, suggestionMode, focusWord);
    gHitHistoryCount = 0;
    CheckSentence(copy, f.correctionOption, f.plainUnknownReadings, f.accentsOnCapitals,
                  f.applyLexiconReplacements, callback, nullptr, 0, suggestionMode, focusWord, 1);
}

// The working copy's length is kept for the steps that need it while the
// walk runs, and forgotten however the walk ends.
struct KeptTextScope {
    KeptTextScope(const BoundedString* text, i32 length, bool signs) { KeepParagraphText(text, length, signs); }
    ~KeptTextScope() { KeepParagraphText(nullptr); }
    KeptTextScope(const KeptTextScope&) = delete;
    KeptTextScope& operator=(const KeptTextScope&) = delete;
};

// ---- A paragraph checked in several calls ----------------------------------
// A call that stops on a full table keeps its working copy and the text it
// was made from: the host goes on with the same text from a later start,
// and the next call takes the copy up instead of converting it again, and
// looks for its first sentence from the sentence the stopped call began
// with instead of from the text's start, and takes up the pairing of its
// quotation marks instead of pairing them again. The sentence search clears its
// flags at every sentence start, so that it finds from there what it finds
// from the start. Only a copy no replacement rewrote is kept.
//
// The host goes on from the sentence of the last record, and that sentence
// is reported whole again. When all its records fitted in the full table,
// they are kept with the walk (copies, with messages of their own), and
// the next call hands them over instead of checking the sentence again,
// provided it asks what the stopped call asked.
struct KeptWalk {
    ParagraphWalk walk;
    BoundedString given;  // the host's text, its terminator included
    u32 searchFrom = 0;   // start of the first sentence of the stopped call
    u16 language = 0;
    bool held = false;
    // The sentence whose records are kept, the start of the next one, and
    // what the records depend on.
    u32 lastSentence = 0;
    u32 nextSentence = 0;
    u16 lastRecords = 0;  // kept in gKeptRecords; 0 when none are
    SentenceHitCallback mainCallback = nullptr;
    SentenceHitCallback finalCallback = nullptr;
    u32 categoryMask = 0;
    CheckingFlags flags{};
    u32 settingsEdits = 0;
    AnswerContext context{};  // dictionaries, lexicon, lookup options
};

// Zero-initialised storage, written only when a call stops on a full table.
ParagraphErrorRecord gKeptRecords[KRZ_MAX_PARAGRAPH_ERRORS];

void DropKeptRecords(KeptWalk& k) {
    for (u16 i = 0; i < k.lastRecords; ++i) {
        FreeBlock(gKeptRecords[i].message);
        gKeptRecords[i].message = nullptr;
    }
    k.lastRecords = 0;
}

// The fields a recorder writes.
void CopyRecord(ParagraphErrorRecord& to, const ParagraphErrorRecord& from) {
    to.start = from.start;
    to.end = from.end;
    to.errorClass = from.errorClass;
    to.message = from.message;
    to.suggestionCount = from.suggestionCount;
    for (u16 i = 0; i < from.suggestionCount && i < KRZ_SUGGESTION_SLOTS; ++i)
        std::memcpy(to.suggestions[i], from.suggestions[i], KRZ_SUGGESTION_SIZE);
}

// Whether the records of a call's sentences may be kept for the next call:
// not when a replacement moves the text or the suggestions depend on the
// call's focus offset.
bool MayKeepRecords(const CheckingFlags& f, const WalkOptions& o) {
    return f.applyLexiconReplacements == 0 && !(o.withCallbacks && o.mode != 1);
}

// Lets the sentence about to be checked, whose records start at index
// `first` of the table, record past a full table into the kept storage,
// behind the places its records in the table will take there.
void OpenSpill(u16 first, const CheckingFlags& f, const WalkOptions& o) {
    gRefusedRecordCount = 0;
    gSpillCount = 0;
    const bool spill = first > 0 && MayKeepRecords(f, o);
    gSpillCapacity = spill ? first : 0;
    gSpillTable = spill ? gKeptRecords + (KRZ_MAX_PARAGRAPH_ERRORS - first) : nullptr;
}

void DropSpill() {
    for (u16 i = 0; i < gSpillCount; ++i) {
        FreeBlock(gSpillTable[i].message);
        gSpillTable[i].message = nullptr;
    }
    gSpillCount = 0;
    gSpillCapacity = 0;
    gSpillTable = nullptr;
}

// Keeps the records of the sentence that filled the table (from index
// `first` of the table, then those it wrote past it), unless one was
// refused (the sentence was cut short) or the sentence could not spill.
void KeepLastSentence(KeptWalk& k, u16 first, u32 sentence, u32 next, const CheckingFlags& f,
                      const WalkOptions& o) {
    DropKeptRecords(k);
    const u16 inTable = static_cast<u16>(gParagraphErrorCount - first);
    if (gSpillTable == nullptr || gRefusedRecordCount != 0 || !MayKeepRecords(f, o)) {
        DropSpill();
        return;
    }
    for (u16 i = 0; i < inTable; ++i) {
        const ParagraphErrorRecord& r = gParagraphErrorTable[first + i];
        char* m = nullptr;
        if (r.message != nullptr) {
            const size_t n = std::strlen(r.message);
            m = static_cast<char*>(gMessageAllocator(static_cast<u32>(n) + 1));
            if (m == nullptr) {
                k.lastRecords = i;
                DropKeptRecords(k);
                DropSpill();
                return;
            }
            std::memcpy(m, r.message, n + 1);
        }
        CopyRecord(gKeptRecords[i], r);
        gKeptRecords[i].message = m;
    }
    // The spilled records stand right behind: they are the kept ones' now.
    k.lastRecords = static_cast<u16>(inTable + gSpillCount);
    gSpillCount = 0;
    gSpillCapacity = 0;
    gSpillTable = nullptr;
    k.lastSentence = sentence;
    k.nextSentence = next;
    k.mainCallback = o.mainCallback;
    k.finalCallback = o.finalCallback;
    k.categoryMask = ErrorCategoryMask;
    k.flags = f;
    k.settingsEdits = gSettingsEdits;
    k.context = CurrentAnswerContext();
}

// Hands the kept records over to the host's table when the resumed walk
// begins with their sentence and the call asks what the stopped one asked;
// the walk then goes on after that sentence. The kept records are dropped
// either way.
void TakeUpKeptRecords(KeptWalk& k, const CheckingFlags& f, const WalkOptions& o) {
    ParagraphWalk& w = k.walk;
    if (k.lastRecords == 0 || w.sentenceStart != k.lastSentence || o.mainCallback != k.mainCallback ||
        o.finalCallback != k.finalCallback || !MayKeepRecords(f, o) || ErrorCategoryMask != k.categoryMask ||
        f != k.flags || gSettingsEdits != k.settingsEdits || CurrentAnswerContext() != k.context) {
        DropKeptRecords(k);
        return;
    }
    for (u16 i = 0; i < k.lastRecords; ++i) {
        CopyRecord(gParagraphErrorTable[i], gKeptRecords[i]);
        gKeptRecords[i].message = nullptr;  // the host's now
    }
    gParagraphErrorCount = k.lastRecords;
    k.lastRecords = 0;
    w.position = w.sentenceStart = gCurrentOffset = k.nextSentence;
}

KeptWalk& Kept() {
    static KeptWalk k;
    return k;
}

// Takes the kept walk up for `text` from `start`; false (the walk is then
// opened afresh) unless it was kept for the same text and language and
// the start lies at or after the sentence the last call began with.
bool ResumeWalk(KeptWalk& k, const char* text, i32 start, const CheckingFlags& f) {
    if (!k.held) return false;
    k.held = false;
    if (k.language != gCheckingLanguage || f.applyLexiconReplacements != 0 || static_cast<u32>(start) < k.searchFrom)
        return false;
    if (std::strncmp(text, reinterpret_cast<const char*>(k.given.data), k.given.count) != 0) return false;
    ParagraphWalk& w = k.walk;
    w.automaton = TokenAutomatonFor(gCheckingLanguage, w.stateCount);
    w.sentenceStart =
        FindNextSentenceEnd(w.copy, static_cast<u32>(start), w.automaton, w.stateCount, k.searchFrom, w.textLength);
    TakeUpHeldQuotes();
    ResetWalkedSentenceState();
    gParagraphErrorCount = 0;
    w.position = w.sentenceStart;
    w.finalMark = false;
    return true;
}

// Keeps the walk for a call that goes on where this one stopped.
void HoldWalk(KeptWalk& k, const char* text, u32 searchFrom, bool resumed) {
    if (!resumed) {
        const u32 length = static_cast<u32>(std::strlen(text));
        k.given.Allocate(length + 1);
        std::memcpy(k.given.data, text, length);
    }
    k.searchFrom = searchFrom;
    k.language = gCheckingLanguage;
    k.held = true;
    HoldParagraphQuotes();
}

u16 WalkParagraph(const char* text, i32 start, i32 end, ParagraphErrorRecord* table,
                  const CheckingFlags& f, const WalkOptions& o) {
    ApplyCallOptions();
    if (text == nullptr || table == nullptr || start < 0 || end < 0) return 0;

    KeptWalk& k = Kept();
    const bool resumed = ResumeWalk(k, text, start, f);
    ParagraphWalk& w = k.walk;
    if (!resumed) OpenParagraphWalk(w, text, start, kWorkingCopySpare, true);
    const u32 firstSentence = w.sentenceStart;
    gParagraphErrorTable = table;
    gRangeEnd = static_cast<u32>(end);
    if (resumed) {
        TakeUpKeptRecords(k, f, o);
    } else {
        DropKeptRecords(k);
    }
    const KeptTextScope kept(&w.copy, w.textLength, w.addressSigns);

    bool full = false;
    while (w.sentenceStart <= gRangeEnd) {
        if (!CollectSentence(w, true)) {
            SentenceHitCallback last_callback =
                o.finalCallback != nullptr && !w.finalMark ? o.finalCallback : o.mainCallback;
            CheckCollectedSentence(w.copy, f, o, last_callback);
            break;
        }
        const u16 before = gParagraphErrorCount;
        OpenSpill(before, f, o);
        CheckCollectedSentence(w.copy, f, o, o.mainCallback);
        // A full table records nothing more: the rest is not checked, so
        // that a call costs what it returns (the host goes on from a later
        // start, and the walk is kept for it).
        if (gParagraphErrorCount >= KRZ_MAX_PARAGRAPH_ERRORS) {
            full = true;
            KeepLastSentence(k, before, w.sentenceStart, gCurrentOffset, f, o);
            break;
        }
        DropSpill();
        ResetWalkedSentenceState();
        w.finalMark = false;
        // The recorders moved gCurrentOffset by any replacement; the token
        // that ended the sentence is read again as the next one's first.
        w.position = w.sentenceStart = gCurrentOffset;
        const i32 length = ParagraphTextLength(w.copy);
        if (length != w.textLength) PairParagraphQuotes(w.copy);  // a replacement moved the marks
        w.textLength = length;
    }
    if (full && f.applyLexiconReplacements == 0) HoldWalk(k, text, firstSentence, resumed);
    ResetWalkedSentenceState();
    ForgetParagraphQuotes();
    return gParagraphErrorCount;
}

u32 RunExport(const char* text, i32 start, i32 end, ParagraphErrorRecord* table,
              const CheckingFlags& f, const WalkOptions& o) {
    try {
        return WalkParagraph(text, start, end, table, f, o);
    } catch (...) {
        // Out of memory: the records written so far stay valid.
        Kept().held = false;
        DropKeptRecords(Kept());
        DropSpill();
        ResetSentenceState();
        ForgetParagraphQuotes();
        return gParagraphErrorCount;
    }
}

}  // namespace

namespace {

// A block kept from one paragraph to the next is at most this large: a
// long text read once does not hold its block for the rest of the run.
constexpr u32 kKeptCopyLimit = 16384;

// Makes w.copy `length` + `spare` bytes, all zero but the text's `length`
// first, which are copied in: in the block the copy already owns when it
// is large enough, else in a fresh one.
void FillWorkingCopy(ParagraphWalk& w, const char* text, u32 length, u32 spare) {
    const u32 n = length + spare;
    if (w.copy.owns != 0 && n <= w.copyRoom && w.copyRoom <= kKeptCopyLimit) {
        std::memset(w.copy.data + length, 0, spare);
        w.copy.count = n;
        w.copy.last = static_cast<i32>(n) - 1;
        w.copy.valid = 1;
    } else {
        w.copyRoom = 0;
        w.copy.Allocate(n);
        w.copyRoom = n;
    }
    std::memcpy(w.copy.data, text, length);
}

}  // namespace

void OpenParagraphWalk(ParagraphWalk& w, const char* text, i32 start, u32 spare, bool pairQuotes) {
    const u32 length = static_cast<u32>(std::strlen(text));
    FillWorkingCopy(w, text, length, spare);
    // The copy is measured here once: the conversion keeps its length.
    ConvertInputToMacRoman(w.copy, length);
    w.addressSigns = !pairQuotes || PairParagraphQuotes(w.copy, static_cast<i32>(length));
    w.automaton = TokenAutomatonFor(gCheckingLanguage, w.stateCount);
    w.sentenceStart = FindNextSentenceEnd(w.copy, static_cast<u32>(start), w.automaton, w.stateCount);
    ResetOpeningWalkState();
    gParagraphErrorCount = 0;
    w.position = w.sentenceStart;
    w.finalMark = false;
    w.textLength = static_cast<i32>(length);
    w.token.View(nullptr, 0);
}

i32 FindFocusWord(i32 charOffset) {
    for (i32 i = 0; i < static_cast<i32>(gWordCount); ++i) {
        const i64 s = gWords[i].StartOffset;
        if (i + 1 < static_cast<i32>(gWordCount)) {
            if (s <= charOffset && charOffset < static_cast<i64>(gWords[i + 1].StartOffset)) return i;
        } else if (s <= charOffset && charOffset <= static_cast<i64>(gWords[i].EndOffset)) {
            return i;
        }
    }
    return -1;
}

u16 CheckParagraphSentences(const char* text, i32 start, i32 end, ParagraphErrorRecord* table,
                            const CheckingFlags& flags, SentenceHitCallback callback) {
    const WalkOptions o{callback, nullptr, 1, 0, false};
    return WalkParagraph(text, start, end, table, flags, o);
}

u16 CheckParagraphWithCallbacks(const char* text, i32 start, i32 end, ParagraphErrorRecord* table,
                                const CheckingFlags& flags, SentenceHitCallback mainCallback,
                                SentenceHitCallback finalCallback, u16 mode, i32 charOffset) {
    const WalkOptions o{mainCallback, finalCallback, mode, charOffset, true};
    return WalkParagraph(text, start, end, table, flags, o);
}

extern "C" KRZ_API uint32_t KRZTestGrammarParagraph(const char* text, int32_t start, int32_t end,
                                                    ParagraphErrorRecord* table,
                                                    uint32_t categoryMask, uint16_t flag1,
                                                    uint16_t flag2, uint16_t flag3, uint16_t flag4) {
    if (text == nullptr || table == nullptr) return 0;
    ErrorCategoryMask = categoryMask;
    const WalkOptions o{RecordGrammarError, nullptr, 1, 0, false};
    return RunExport(text, start, end, table, {flag1, flag2, flag3, flag4}, o);
}

extern "C" KRZ_API uint32_t KRZTestSpellingParagraph(const char* text, int32_t start, int32_t end,
                                                     ParagraphErrorRecord* table, uint16_t flag1,
                                                     uint16_t flag2, uint16_t flag3, uint16_t flag4) {
    const WalkOptions o{RecordSpellingError, nullptr, 1, 0, false};
    return RunExport(text, start, end, table, {flag1, flag2, flag3, flag4}, o);
}

extern "C" KRZ_API uint32_t TQ4DTestGrammarParagraph(const char* text, int32_t start, int32_t end,
                                                     ParagraphErrorRecord* table,
                                                     uint32_t categoryMask, uint16_t flag1,
                                                     uint16_t flag2, uint16_t flag3, uint16_t flag4,
                                                     uint16_t mode, int32_t charOffset) {
    if (text == nullptr || table == nullptr) return 0;
    ErrorCategoryMask = categoryMask;
    const WalkOptions o{RecordGrammarError, RecordSpellingError, mode, charOffset, true};
    return RunExport(text, start, end, table, {flag1, flag2, flag3, flag4}, o);
}

extern "C" KRZ_API uint32_t TQ4DTestSpellingParagraph(const char* text, int32_t start, int32_t end,
                                                      ParagraphErrorRecord* table, uint16_t flag1,
                                                      uint16_t flag2, uint16_t flag3, uint16_t flag4,
                                                      uint16_t mode, int32_t charOffset) {
    const WalkOptions o{RecordSpellingError, RecordSpellingError, mode, charOffset, true};
    return RunExport(text, start, end, table, {flag1, flag2, flag3, flag4}, o);
}

extern "C" KRZ_API void KRZClearParagraphTab(ParagraphErrorRecord* table, int16_t count) {
    if (table == nullptr) return;
    for (i16 i = 0; i < count; ++i) {
        FreeBlock(table[i].message);
        table[i].message = nullptr;
    }
}
