// Per-sentence checking driver.
#include "checking/sentence_check.h"

#include <cstring>
#include <utility>

#include "rules/rule_words.h"

#include "checking/analysis_loop.h"
#include "checking/dispatcher.h"
#include "checking/dispatcher_rules.h"
#include "checking/explanation.h"
#include "checking/recorders.h"
#include "checking/sentence_words.h"
#include "checking/suggestions.h"
#include "checking/tokenizer.h"
#include "checking/unknown_readings.h"
#include "frame/bounded_string.h"
#include "frame/records.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "lexicon/lex_store.h"
#include "morphology/word_marks.h"

namespace {

// Working storage of the driver, allocated once: two save tables of the
// word table, the suggestion list, the two correction strings and a work
// string. The save tables grow to the records the sentences saved so far
// needed (a record takes about 470 bytes), so that a short text touches
// little of them.
struct DriverStorage {
    BoundedArray<WordRecord> tableA;
    BoundedArray<WordRecord> tableB;
    u16 countA = 0;
    u16 countB = 0;
    // Table A holds the tokenizer's words alone, the records past them
    // being clear when it was saved (SaveTokenizedWords).
    bool wordsOnlyA = false;
    // Table A holds the sentence's words (false: only their count, for a
    // spelling check that cannot restore them, see SaveTokenizedWords).
    bool heldA = false;
    // Records table B holds of its last save (SaveTableB).
    u32 heldB = 0;
    StringList list;
    BoundedString firstCorrection;
    BoundedString secondCorrection;
    BoundedString work;
};

DriverStorage& Storage() {
    static DriverStorage s;
    if (s.work.valid == 0) {
        InitByteMatrix(s.list, kSuggestionSlots, kSuggestionCapacity);
        s.firstCorrection.Allocate(kCorrectionCapacity);
        s.secondCorrection.Allocate(kCorrectionCapacity);
        s.work.Allocate(36);
    }
    return s;
}

// Records a save and its restores copy (see WordRecordBound). The records
// beyond are not written between a save and its restores, so they need no
// copy (debug builds copy them all and check it at every restore).
u32 CopyBound(u16 count) {
    const u32 bound = WordRecordBound(count);
    return bound < kMaxSentenceWords ? bound : kMaxSentenceWords;
}

#ifndef NDEBUG
template <typename T>
bool SameElements(const BoundedArray<T>& a, const BoundedArray<T>& b) {
    return a.count == b.count && std::memcmp(a.data, b.data, a.count * sizeof(T)) == 0;
}

// Equal as CopyWordRecord copies them (the span flag is each record's own).
bool SameWordRecord(const WordRecord& a, const WordRecord& b) {
    return a.ReadingCount == b.ReadingCount && SameElements(a.ReadingClasses, b.ReadingClasses) &&
           SameElements(a.ReadingFeatures, b.ReadingFeatures) && SameElements(a.ReadingCategories, b.ReadingCategories) &&
           SameElements(a.ReadingMarks, b.ReadingMarks) && SameElements(a.ReadingLemmaRefs, b.ReadingLemmaRefs) &&
           a.GroupMark == b.GroupMark && a.FunctionCode == b.FunctionCode && a.LinkedWord == b.LinkedWord &&
           SameElements(a.BaseText, b.BaseText) && a.StartOffset == b.StartOffset && a.EndOffset == b.EndOffset &&
           a.ClauseNumber == b.ClauseNumber && a.PlainLetters == b.PlainLetters && a.OriginalIndex == b.OriginalIndex && a.SourceIndex == b.SourceIndex &&
           a.WordCaseMode == b.WordCaseMode && a.FirstLigaturePos == b.FirstLigaturePos &&
           a.SecondLigaturePos == b.SecondLigaturePos && a.LigatureMode == b.LigatureMode &&
           a.QuoteFlags == b.QuoteFlags && a.CorrectionMark == b.CorrectionMark && a.AmbiguityFlag == b.AmbiguityFlag &&
           SameElements(a.WordText, b.WordText) && SameElements(a.LexiconForm, b.LexiconForm) &&
           SameElements(a.SeparatorText, b.SeparatorText);
}

// Traps unless the word records from `from` on are as `table` holds them
// (debug builds save every record).
void CheckRecordsKept(const BoundedArray<WordRecord>& table, u32 from) {
    for (u32 i = from; i < kMaxSentenceWords; ++i)
        if (!SameWordRecord(gWords[i], table.data[i])) __builtin_trap();
}
#endif

// Makes the table hold at least n records (at most kMaxSentenceWords);
// debug builds hold them all from the start.
void GrowTable(BoundedArray<WordRecord>& table, u32 n) {
#ifndef NDEBUG
    n = kMaxSentenceWords;
#endif
    GrowWordRecordArray(table, n, kMaxSentenceWords);
}

}  // namespace

void ReadySentenceStorage() {
    DriverStorage& st = Storage();
    GrowTable(st.tableA, 1);
    GrowTable(st.tableB, 1);
    ReadySentenceWordsStorage();
    ReadyWordRuleStorage();
    ReadyUnknownReadingsStorage();
}

namespace {

// The first n records of `from` over those of `to`, as far as both hold.
void CopyRecords(BoundedArray<WordRecord>& to, const BoundedArray<WordRecord>& from, u32 n) {
    if (n > to.count) n = to.count;
    if (n > from.count) n = from.count;
    CopyWordRecords(to.data, from.data, n);
}

// The first n records of the word table into `table` (debug builds save
// them all, for the checks of the restores).
void SaveRecords(BoundedArray<WordRecord>& table, u32 n) {
#ifndef NDEBUG
    n = kMaxSentenceWords;
#endif
    GrowTable(table, n);
    CopyRecords(table, gWords, n);
}

void SaveWords(BoundedArray<WordRecord>& table, u16& count) {
    SaveRecords(table, CopyBound(gWordCount));
    count = gWordCount;
}

// The first n records of `table` back over the word table, which then
// counts `count` words; the records past n are as the save left them.
void RestoreWords(BoundedArray<WordRecord>& table, u16 count, u32 n) {
    GrowTable(table, n);
#ifndef NDEBUG
    CheckRecordsKept(table, n);
#endif
    CopyRecords(gWords, table, n);
    gWordCount = count;
}

void RestoreWords(BoundedArray<WordRecord>& table, u16 count) { RestoreWords(table, count, CopyBound(count)); }

// Table B, saved before a dispatcher series and restored before each of its
// calls but the first. Under KeepWordRecordsWithinCount (a spelling-only
// series that has found nothing yet) the words alone are saved: the steps
// of such a series write only records below the word count (see
// CheckSentence), so the records past it need no copy.
void SaveTableB(DriverStorage& st) {
    const u32 words = gWordCount < kMaxSentenceWords ? gWordCount : kMaxSentenceWords;
    st.heldB = WordRecordsWithinCount() ? words : CopyBound(gWordCount);
    SaveRecords(st.tableB, st.heldB);
    st.countB = gWordCount;
}

// A spelling-only series found an unknown word: its suggestions try forms
// of the word through the whole checking, which writes past the words, so
// the sentence takes the margin of WordRecordBound again (as any check
// does) and table B the records of that margin, which nothing wrote since
// its save.
void LeaveWordCount(DriverStorage& st) {
    if (!WordRecordsWithinCount()) return;
    KeepWordRecordsWithinCount(false);
    NoteWordRecordsWritten(WordRecordBound(st.countA));
    const u32 n = CopyBound(st.countB);
#ifndef NDEBUG
    CheckRecordsKept(st.tableB, st.heldB);
#endif
    if (n <= st.heldB) return;
    GrowTable(st.tableB, n);
    CopyWordRecords(st.tableB.data + st.heldB, gWords.data + st.heldB, n - st.heldB);
    st.heldB = n;
}

// Whether a straight or curly apostrophe lies between the words of the
// sentence, in `text`.
bool SentenceTextHoldsApostrophe(const BoundedString& text) {
    if (KeptTextLacksAddressSigns(text)) return false;
    const u32 length = static_cast<u32>(ParagraphTextLength(text));
    const WordRecord* words = gWords.data;
    const i32 n = gWordCount < static_cast<i32>(gWords.count) ? gWordCount : static_cast<i32>(gWords.count);
    u32 begin = n > 0 ? words[0].StartOffset : 0;
    u32 end = 0;
    for (i32 i = 0; i < n; ++i) {
        if (words[i].StartOffset < begin) begin = words[i].StartOffset;
        if (words[i].EndOffset + 1 > end) end = words[i].EndOffset + 1;
    }
    if (end > length) end = length;
    if (begin >= end) return false;
    const u8* from = text.data + begin;
    return std::memchr(from, '\'', end - begin) != nullptr ||
           std::memchr(from, kCurlyApostrophe, end - begin) != nullptr;
}

// Whether a spelling check of the sentence just cut may restore its
// tokenized words (CheckSpelling): only with a user lexicon, or when the
// analysis finds more than one reading combination. Only an English
// contraction makes one, and only a word with an apostrophe is one; with
// no user lexicon, every word the analysis reads is made of the text's
// bytes between the words (a token, an address it joins, less the signs it
// drops), the curly apostrophe read as the straight one.
bool MayRestoreTokenizedWords(const BoundedString& text) {
    if (IsUserLexiconEmpty() == 0) return true;
    return gCheckingLanguage == 0 && SentenceTextHoldsApostrophe(text);
}

// Saves the words of a sentence just cut by the paragraph walk: the walk
// clears the records before it cuts a sentence and the tokenizer writes
// only its words, so the records past them are clear and need no copy.
// Only their count is kept when the check cannot restore them.
void SaveTokenizedWords(DriverStorage& st, const BoundedString& text) {
    const u32 n = gWordCount < kMaxSentenceWords ? gWordCount : kMaxSentenceWords;
#ifndef NDEBUG
    for (u32 i = n; i < CopyBound(gWordCount); ++i)
        if (!IsClearWordRecord(gWords[i])) __builtin_trap();
#endif
    st.countA = gWordCount;
    st.wordsOnlyA = true;
    st.heldA = MayRestoreTokenizedWords(text);
    if (!st.heldA) return;
    GrowTable(st.tableA, n);
    CopyRecords(st.tableA, gWords, n);
}

// Table A back over the word table; the records past the saved words are
// cleared as they were when saved (each record keeps its span flag, as a
// copy leaves it).
void RestoreTableA(DriverStorage& st) {
    // A restore the save did not foresee (MayRestoreTokenizedWords).
    if (!st.heldA) __builtin_trap();
    if (!st.wordsOnlyA) {
        RestoreWords(st.tableA, st.countA);
        return;
    }
    const u32 n = st.countA < kMaxSentenceWords ? st.countA : kMaxSentenceWords;
    CopyRecords(gWords, st.tableA, n);
    const u32 bound = CopyBound(st.countA);
    for (u32 i = n; i < bound && i < gWords.count; ++i) {
        WordRecord& w = gWords.data[i];
        const u8 span = w.SpanFlag;
        ClearWordRecord(w);
        w.SpanFlag = span;
    }
    gWordCount = st.countA;
}

// Report fields that the word analysis leaves, restored before every
// dispatcher call.
struct KeptFields {
    u16 number, kind, person, detail, gender;
    u8 variant;
};

KeptFields KeepFields() {
    return {gErrorNumber, gErrorKind, gErrorPerson, gErrorDetail, gErrorGender, gErrorVariant};
}

void RestoreFields(const KeptFields& k) {
    gErrorNumber = k.number;
    gErrorKind = k.kind;
    gErrorPerson = k.person;
    gErrorDetail = k.detail;
    gErrorGender = k.gender;
    gErrorVariant = k.variant;
}

struct SentenceArguments {
    BoundedString* text;
    u16 correctionOption;
    u16 plainUnknownReadings;
    u16 applyLexiconReplacements;
    SentenceHitCallback callback;
    WordMergeCallback mergeCallback;
    u16 suggestionMode;
    i32 focusWord;
};

// Words of the sentence the table holds (indices below both the word
// count and the table's count).
u16 HeldWordCount() {
    const i32 n = gWordCount < static_cast<i32>(gWords.count) ? gWordCount : static_cast<i32>(gWords.count);
    return static_cast<u16>(n < 0 ? 0 : n > 0xFFFF ? 0xFFFF : n);
}

// Restores table A (unless the table still holds it: `fresh`) and analyses
// the words under combination v.
void AnalyseCombination(const SentenceArguments& a, DriverStorage& st, u16 v, bool fresh = false) {
    if (!fresh) RestoreTableA(st);
    const bool allPlain = NumberSentenceWords();
    gErrorDetail = 0;
    gErrorVariant = 0;
    gErrorKind = 0;
    gErrorPerson = 0;
    gErrorNumber = 0;
    gErrorGender = 0;
    gVariantIndex = 0;
    gNextWordPairingA = 0;
    gNextWordPairingB = 0;
    AnalyseClearedSentenceWords(*a.text, a.correctionOption, a.plainUnknownReadings, a.applyLexiconReplacements,
                                a.callback, a.mergeCallback, a.suggestionMode, a.focusWord, static_cast<i16>(v),
                                allPlain);
}

// Number of combinations: 2 to the power of the ambiguous words, doubled in
// 16 bits (16 or more give 0: only the first combination is tried). Read
// right after the analysis of combination 0, whose words are marked only
// where it split contractions (gSentenceWordsMayBeAmbiguous).
u16 CombinationCount() {
    if (!gSentenceWordsMayBeAmbiguous) return 1;
    u16 n = 1;
    const u16 held = HeldWordCount();
    for (u16 i = 0; i < held; ++i) {
        if (gWords.data[i].AmbiguityFlag != 0) n = static_cast<u16>(n * 2);
    }
    for (u16 i = held; i < gWordCount; ++i) {
        if (gWords[i].AmbiguityFlag != 0) n = static_cast<u16>(n * 2);
    }
    return n;
}

// `clearSegments` false: the caller clears the segment table itself before
// any call that may read it (ReportFindings).
void StartDispatchSeries(bool clearSegments = true) {
    gLastRule = 0;
    gLastErrorPos = -1;
    if (clearSegments) rules::ClearSegmentTable();
}

// `spelling`: the dispatcher's unknown-word step alone (see
// ChecksSpellingOnly); `fresh`: the table still holds table B, saved just
// before; `known`: the measure NoWordMayBeUnknown left on the table as it
// stands (spelling only), or null.
RuleCode Dispatch(DriverStorage& st, const KeptFields& kept, bool spelling, bool fresh,
                  const i16* known = nullptr) {
    if (!fresh) RestoreWords(st.tableB, st.countB, st.heldB);
    RestoreFields(kept);
    gErrorExtent = kNoCorrection;
    // The spelling list belongs to one finding: a word without suggestions
    // of its own must not hand on the previous word's.
    gSpellingSuggestionCount = 0;
    if (!spelling) return AnalyseAndCheckSentence(gDispatchMode);
    const RuleCode r = known != nullptr ? FindNoUnknownWord(gDispatchMode, *known) : FindNextUnknownWord(gDispatchMode);
#ifndef NDEBUG
    if (known != nullptr && r != 0) __builtin_trap();
    // The unknown-word step writes below the word count.
    if (WordRecordsWithinCount()) CheckRecordsKept(st.tableB, st.heldB);
#endif
    if (r != 0) LeaveWordCount(st);
    return r;
}

// Findings the driver never reports: those silent under English checking
// (hyphens) and the 'W' family.
bool IsSilentFinding(RuleCode r) {
    if (gCheckingLanguage == 0 && (TraitsOf(r).flags & kFindingSilentInEnglish) != 0) return true;
    return r == kCodeWordSequence && gErrorVariant == 'W';
}

// Number of findings of the analysed combination.
u32 CountFindings(DriverStorage& st, const KeptFields& kept) {
    SaveTableB(st);
    StartDispatchSeries();
    u32 hits = 0;
    if (gWordCount == 0) return 0;  // every word was removed: no rule runs
    for (u32 calls = 0; calls < kMaxDispatchCalls; ++calls) {
        const RuleCode r = Dispatch(st, kept, false, calls == 0);
        if (r == 0 || IsSilentFinding(r)) break;
        // A missing verb writes no position: the series moves past it as
        // the report series does, or every call would return it again.
        if (r == kCodeMissingVerb) {
            gLastErrorPos = static_cast<i16>(gWordCount);
            gLastRule = kCodeMissingVerb;
            if (gSentenceMeasure < 4) continue;  // a short sentence is not reported
        }
        ++hits;
    }
    return hits;
}

void ReportWholeSentence(SentenceHitCallback callback, RuleCode code, DriverStorage& st) {
    FormatErrorExplanation(code);
    callback(0, 0, code, 0, 0, gExplanationText, 0, st.list, 0);
}

// Empties an entry without a terminator within its slot and turns control
// bytes into spaces.
void TidySuggestions(StringList& list, u16 count) {
    for (u16 k = 0; k < count && k < list.count; ++k) {
        BoundedString& s = list.data[k];
        bool terminated = false;
        for (u32 b = 0; b < s.count; ++b) {
            if (s.data[b] == 0) {
                terminated = true;
                break;
            }
            if (s.data[b] < 0x20) s.data[b] = 0x20;
        }
        if (!terminated && s.count > 0) s.data[0] = 0;
    }
}

// Suggestions of the finding in hand; returns their count.
u16 BuildSuggestions(const SentenceArguments& a, DriverStorage& st, RuleCode code, i32 first, i32 last) {
    const bool inFocus = a.suggestionMode == 1 ||
                         (a.suggestionMode == 2 && first <= a.focusWord && a.focusWord <= last);
    u16 n = 0;
    if (a.suggestionMode != 0 || code != kCodeUnknownWord) {
        n = MakeErrorSuggestions(st.firstCorrection, st.secondCorrection, code, a.correctionOption);
    }
    u16 count = 0;
    if (!inFocus) return 0;
    if (n >= 1) AddSuggestion(st.list, st.firstCorrection, count);
    if (n >= 2) AddSuggestion(st.list, st.secondCorrection, count);
    if (code == kCodeUnknownWord) {
        for (i16 k = 0; k < gSpellingSuggestionCount && k < static_cast<i16>(gSpellingSuggestions.count); ++k) {
            CopyString(st.work, gSpellingSuggestions.data[k]);
            AddSuggestion(st.list, st.work, count);
        }
    }
    return count;
}

// `spelling`: the series StartSeries(false) began, whose segment table is
// cleared here when needed.
void ReportFindings(const SentenceArguments& a, DriverStorage& st, const KeptFields& kept, bool spelling) {
    // A spelling series on a sentence of known words ends at its first
    // call, which writes no record: table B, read by the later calls alone,
    // needs no save then (debug builds save it for that call's check).
    i16 measure = 0;
    const bool known = spelling && gWordCount > 0 && NoWordMayBeUnknown(gDispatchMode, measure);
    // Nor does that call read the segment table, which the rules, the
    // corrections of a finding and the analysis services write and read,
    // each after a series that clears it first: a series of known words
    // leaves it as it found it.
    if (spelling && !known) rules::ClearSegmentTable();
#ifdef NDEBUG
    if (!known) SaveTableB(st);
#else
    SaveTableB(st);
#endif
    if (gWordCount == 0) return;
    for (u32 calls = 0; calls < kMaxDispatchCalls; ++calls) {
        const RuleCode r = Dispatch(st, kept, spelling, calls == 0, known && calls == 0 ? &measure : nullptr);
        if (r == kCodeMissingVerb && gSentenceMeasure < 4) {
            // A short sentence is not reported as one without verb. The
            // finding is passed over as a reported one is: calling again at
            // once returned the same finding, which writes no position, and
            // it reached the host without its explanation.
            gLastErrorPos = static_cast<i16>(gWordCount);
            gLastRule = kCodeMissingVerb;
            continue;
        }
        if (r == 0) return;
        if (IsSilentFinding(r)) continue;

        const RuleCode code = gLastRule;
        FormatErrorExplanation(code);
        i32 first = 0, last = 0;
        ComputeErrorSpan(code, first, last);
        const u16 detail = gErrorDetail;
        const u16 kind = gErrorKind;
        const i16 resumeAt = gLastErrorPos;
        const u16 count = BuildSuggestions(a, st, code, first, last);
        // Composing a correction may try the words again and leave the
        // resume point before the finding; the next call would then return
        // the same finding ("the We talk with the You": "the You" twice).
        if (code != kCodeMissingVerb && gLastRule == code && gLastErrorPos < resumeAt) gLastErrorPos = resumeAt;
        if (code == kCodeMissingVerb) {
            first = last = gLastErrorPos;
            gLastErrorPos = static_cast<i16>(gWordCount);
            gLastRule = kCodeMissingVerb;
        } else if (code == kCodeWordSequence && (gErrorExtent == 0x7F || gErrorExtent == 0x100)) {
            ++gLastErrorPos;
        }
        const i32 end = gSentenceEndWord > 0 ? gSentenceEndWord : gWordCount;
        if (first >= end) first = end - 1;
        if (last >= end) last = end - 1;
        if (first < 0) first = 0;
        if (last < 0) last = 0;
        TidySuggestions(st.list, count);
        if (a.callback(first, last, code, detail, kind, gExplanationText, count, st.list, 0) != 1) return;
    }
}

// Analyses every reading combination (the first is in the table already
// when `firstDone`) and returns the one that draws the fewest findings, the
// first of equals.
u16 FewestFindings(const SentenceArguments& a, DriverStorage& st, u16 combinations, bool firstDone) {
    u32 bestHits = 0;
    u16 best = 0;
    for (u16 v = 0; v == 0 || v < combinations; ++v) {
        if (v > 0 || !firstDone) AnalyseCombination(a, st, v);
        const KeptFields kept = KeepFields();
        gDispatchMode = gVariantIndex;
        InspectSentenceEnd();
        const u32 hits = CountFindings(st, kept);
        if (v == 0 || hits < bestHits) {
            bestHits = hits;
            best = v;
        }
    }
    return best;
}

// Readies the analysed table for a dispatcher series; the report fields
// the analysis left (`clearSegments`: see StartDispatchSeries).
KeptFields StartSeries(bool clearSegments = true) {
    const KeptFields kept = KeepFields();
    gDispatchMode = gVariantIndex;
    InspectSentenceEnd();
    StartDispatchSeries(clearSegments);
    return kept;
}

// The spelling-only check of the sentence (see ChecksSpellingOnly); the
// table holds the first analysis of combination 0.
void CheckSpelling(const SentenceArguments& a, DriverStorage& st, u16 combinations) {
    bool analysed = IsUserLexiconEmpty() != 0;
    u16 best = 0;
    if (combinations > 1) {
        // The combination is chosen on every finding; it matters here only
        // when one of them holds an unknown word.
        bool unknown = false;
        for (u16 v = 0; v < combinations && !unknown; ++v) {
            if (v > 0) AnalyseCombination(a, st, v);
            const KeptFields kept = StartSeries();
            SaveTableB(st);
            unknown = gWordCount > 0 && Dispatch(st, kept, true, true) != 0;
        }
        if (!unknown) return;
        best = FewestFindings(a, st, combinations, false);
        analysed = false;
    }
    if (!analysed) AnalyseCombination(a, st, best);
    const KeptFields kept = StartSeries(false);
    ReportFindings(a, st, kept, true);
}

}  // namespace

bool gSpellingChecksSkipGrammar = true;

bool ChecksSpellingOnly(SentenceHitCallback callback, u16 analysisMode) {
    return gSpellingChecksSkipGrammar && callback == RecordSpellingError && analysisMode == 0 &&
           gDispatcherTestHook == nullptr;
}

void ComputeErrorSpan(RuleCode code, i32& first, i32& last) {
    const i32 count = gWordCount;
    i32 end = 0;
    switch (FindingRange(code, first, end)) {
        case FindingWords::kWords: last = end - 1; break;
        // A clause that runs to the sentence's end stops before its last word.
        case FindingWords::kClause: last = end == count ? count - 2 : end - 1; break;
        case FindingWords::kNone:
            switch (TraitsOf(code).span) {
                case SpanRule::kQuestionEnd:
                    first = last = gSentenceEndWord > 0 ? gSentenceEndWord - 1 : count - 1;
                    break;
                case SpanRule::kLastWord: first = last = count - 1; break;
                default: first = last = 0; break;
            }
            break;
    }
    if (first < 0) first = 0;
    if (last < first) last = first;
}

u32 gCheckedSentences = 0;

void CheckSentence(BoundedString& text, u16 correctionOption, u16 plainUnknownReadings,
                   u16 accentsOnCapitals, u16 applyLexiconReplacements,
                   SentenceHitCallback callback, WordMergeCallback mergeCallback,
                   u16 analysisMode, u16 suggestionMode, i32 focusWord, u16 checkFlag) {
    gAccentsOnCapitals = accentsOnCapitals;
    gAnalysisMode = analysisMode;
    // The check writes within WordRecordBound of its words; the analysis
    // work writes anywhere in the table. A spelling-only check writes only
    // records below the word counts it reaches, until its series finds an
    // unknown word (LeaveWordCount) or weighs the reading combinations:
    //  - the word analysis writes words below the count, moves records
    //    only below it (merges, removals) and raises it only to split a
    //    contraction, writing below the count it leaves; its reports
    //    (lexicon replacements, proper nouns) read the words;
    //  - the period pseudo-word is written at the count it raises;
    //  - the unknown-word step writes the readings, categories and quote
    //    flags of words below the count (a foreign run ends at the last
    //    word), and looks words up without a record;
    //  - the save, restore and end steps of the driver read or copy within
    //    the bounds they are given.
    // Every step that raises the count notes it, so the reset clears the
    // records noted and table B saves the words alone; debug builds trap
    // when a record past them changed (CheckRecordsKept, the reset's check).
    const bool spellingOnly = ChecksSpellingOnly(callback, analysisMode);
    NoteWordRecordsWritten(analysisMode != 0 ? gWords.count
                           : spellingOnly    ? gWordCount
                                             : WordRecordBound(gWordCount));
    KeepWordRecordsWithinCount(spellingOnly);
    if (analysisMode != 0) suggestionMode = 0;
    if (gWordCount == 0 || callback == nullptr) return;
    DriverStorage& st = Storage();
    if (gWordCount >= kMaxSentenceWords) {
        ReportWholeSentence(callback, kCodeSentenceTooLong, st);
        return;
    }
    gSentenceMeasure = 0;
    gSentenceAnalysisCalls = 0;
    if (checkFlag != 0) ++gCheckedSentences;
    if (spellingOnly) {
        SaveTokenizedWords(st, text);
    } else {
        SaveWords(st.tableA, st.countA);
        st.wordsOnlyA = false;
        st.heldA = true;
    }
    const SentenceArguments a{&text,         correctionOption, plainUnknownReadings,
                              applyLexiconReplacements, callback, mergeCallback,
                              suggestionMode, focusWord};

    AnalyseCombination(a, st, 0, true);
    const u16 combinations = CombinationCount();
    if (checkFlag == 0) return;
    if (spellingOnly) {
        CheckSpelling(a, st, combinations);
        return;
    }
    // A single combination is the one reported: its findings need no count.
    AnalyseCombination(a, st, combinations > 1 ? FewestFindings(a, st, combinations, true) : 0);
    const KeptFields kept = StartSeries();
    if (analysisMode == 1) {
        RunGrammarRulesOnSentence(correctionOption);
        return;
    }
    ReportFindings(a, st, kept, false);
    if (gSentenceMeasure > gLongSentenceThreshold) ReportWholeSentence(callback, kCodeLongSentence, st);
}
