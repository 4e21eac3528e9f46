// Reset of the sentence state.
#include "frame/sentence_state.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "frame/records.h"
#include "frame/tables.h"

u16 gSentenceEndPending = 0;
u16 gAbbreviationPending = 0;
u16 gLineBreakPending = 0;
u16 gDashPending = 0;

namespace {

// Zeroes a whole buffer (an empty string, a cleared reading array).
template <typename T>
void ClearBuffer(BoundedArray<T>& a) {
    if (a.valid != 0 && a.data != nullptr && a.count != 0) {
        std::memset(a.data, 0, sizeof(T) * a.count);
    }
}

// Leading records the sentence in hand may have written besides its words
// (NoteWordRecordsWritten).
u32 gRecordsWritten = 0;
// The noted records are all the sentence wrote (KeepWordRecordsWithinCount).
bool gWithinCount = false;
// A reset left the table and nothing was noted since (see
// ResetOpeningWalkState).
bool gClearSinceReset = false;

template <typename T>
bool IsClearBuffer(const BoundedArray<T>& a) {
    for (u32 k = 0; k < a.count; ++k)
        if (a.data[k] != 0) return false;
    return true;
}

void ResetSentenceFlags() {
    gSentenceEndPending = 0;
    gAbbreviationPending = 0;
    gLineBreakPending = 0;
    gDashPending = 0;
    gSpellingSuggestionCount = 0;
}

void ClearSpellingSuggestions() {
    if (gSpellingSuggestions.data != nullptr) {
        for (u32 i = 0; i < gSpellingSuggestions.count; ++i) {
            // A suggestion of a word's width is cleared in a few stores
            // rather than a library call.
            BoundedString& s = gSpellingSuggestions.data[i];
            if (s.valid != 0 && s.count == kWordCapacity) std::memset(s.data, 0, kWordCapacity);
            else ClearBuffer(s);
        }
    }
}

}  // namespace

u32 WordRecordBound(u32 count) {
    const u32 bound = 2u * count + 16u;
    return bound < gWords.count ? bound : gWords.count;
}

bool IsClearWordRecord(const WordRecord& w) {
    return w.ReadingCount == 0 && IsClearBuffer(w.ReadingClasses) && IsClearBuffer(w.ReadingFeatures) &&
           IsClearBuffer(w.ReadingCategories) && IsClearBuffer(w.ReadingMarks) &&
           IsClearBuffer(w.ReadingLemmaRefs) && w.GroupMark == 0 && w.FunctionCode == 0 &&
           w.LinkedWord == 65535 && IsClearBuffer(w.BaseText) && w.StartOffset == 0 && w.EndOffset == 0 &&
           w.ClauseNumber == 0 && w.PlainLetters == 0 && w.OriginalIndex == 0 && w.SourceIndex == 0 && w.SpanFlag == 0 &&
           w.WordCaseMode == 0 && w.FirstLigaturePos == 65535 && w.SecondLigaturePos == 65535 &&
           w.LigatureMode == 0 && w.QuoteFlags == 0 && w.CorrectionMark == 0 && w.AmbiguityFlag == 0 &&
           IsClearBuffer(w.WordText) && IsClearBuffer(w.LexiconForm) && IsClearBuffer(w.SeparatorText);
}

namespace {

// The arrays one by one, for a record whose arrays do not lie in a block
// (out of line: every table's records are built with their blocks).
[[gnu::noinline]] void ClearArrays(WordRecord& w) {
    ClearBuffer(w.ReadingClasses);
    ClearBuffer(w.ReadingFeatures);
    ClearBuffer(w.ReadingCategories);
    ClearBuffer(w.ReadingMarks);
    ClearBuffer(w.ReadingLemmaRefs);
    ClearBuffer(w.BaseText);
    ClearBuffer(w.WordText);
    ClearBuffer(w.LexiconForm);
    ClearBuffer(w.SeparatorText);
}

// The plain fields from StartOffset to AmbiguityFlag as a clear leaves
// them, written in one copy: every field zero but the three that mean
// "none" with 65535.
constexpr size_t kPlainRunAt = offsetof(WordRecord, StartOffset);
constexpr size_t kPlainRunBytes = offsetof(WordRecord, AmbiguityFlag) + sizeof(u16) - kPlainRunAt;
static_assert(std::is_standard_layout_v<WordRecord>);
static_assert(offsetof(WordRecord, SpanFlag) >= kPlainRunAt + kPlainRunBytes);

struct ClearPlainRun {
    u8 bytes[kPlainRunBytes];
};

constexpr ClearPlainRun MakeClearPlainRun() {
    ClearPlainRun r{};
    for (const size_t at : {offsetof(WordRecord, LinkedWord), offsetof(WordRecord, FirstLigaturePos),
                            offsetof(WordRecord, SecondLigaturePos)}) {
        r.bytes[at - kPlainRunAt] = 0xFF;
        r.bytes[at - kPlainRunAt + 1] = 0xFF;
    }
    return r;
}

constexpr ClearPlainRun kClearPlainRun = MakeClearPlainRun();

inline void ClearRecord(WordRecord& w) {
    w.ReadingCount = 0;
    u8* block = WordRecordBlock(w);
    if (block != nullptr) ZeroWordRecordBlock(block);
    else ClearArrays(w);
    std::memcpy(reinterpret_cast<u8*>(&w) + kPlainRunAt, kClearPlainRun.bytes, kPlainRunBytes);
    w.SpanFlag = 0;
}

}  // namespace

void ClearWordRecord(WordRecord& w) { ClearRecord(w); }

namespace {

// The table whose records were last all found built (WordRecordBlock).
// Only ConstructWordRecord places a record's arrays, and it builds them
// all when the table is made, so a table found so stays so while it
// lives: the walked reset, which clears dozens of records a sentence,
// then zeroes each block without asking for it again.
const WordRecord* gBuiltTable = nullptr;
u32 gBuiltCount = 0;

bool AllRecordsBuilt(const BoundedArray<WordRecord>& t) {
    if (t.data == gBuiltTable && t.count == gBuiltCount) return true;
    for (u32 i = 0; i < t.count; ++i)
        if (WordRecordBlock(t.data[i]) == nullptr) return false;
    gBuiltTable = t.data;
    gBuiltCount = t.count;
    return true;
}

// ClearRecord of a built record.
inline void ClearBuiltRecord(WordRecord& w) {
    w.ReadingCount = 0;
    ZeroWordRecordBlock(reinterpret_cast<u8*>(w.ReadingLemmaRefs.data));
    std::memcpy(reinterpret_cast<u8*>(&w) + kPlainRunAt, kClearPlainRun.bytes, kPlainRunBytes);
    w.SpanFlag = 0;
}

}  // namespace

void ResetSentenceState() {
    ResetSentenceFlags();
    ClearSpellingSuggestions();
    gRecordsWritten = 0;
    gWithinCount = false;
    gWordCount = 0;
    if (gWords.data == nullptr) return;
    for (u32 i = 0; i < gWords.count; ++i) ClearRecord(gWords.data[i]);
    gClearSinceReset = true;
}

void NoteWordRecordsWritten(u32 n) {
    gClearSinceReset = false;
    if (n > gRecordsWritten) gRecordsWritten = n;
}

bool WordRecordsClearFromCount() { return gClearSinceReset; }

void KeepWordRecordsWithinCount(bool on) { gWithinCount = on; }

bool WordRecordsWithinCount() { return gWithinCount; }

void ResetWalkedSentenceState() {
    ResetSentenceFlags();
    u32 bound = gWithinCount ? gWordCount : WordRecordBound(gWordCount);
    if (gRecordsWritten > bound) bound = gRecordsWritten < gWords.count ? gRecordsWritten : gWords.count;
    gRecordsWritten = 0;
    gWithinCount = false;
    gWordCount = 0;
    // Read once: the clears store bytes, which the compiler must take to
    // reach the table's pointer too.
    WordRecord* const words = gWords.data;
    if (words == nullptr) return;
    if (AllRecordsBuilt(gWords)) {
        for (u32 i = 0; i < bound; ++i) {
#ifndef NDEBUG
            if (WordRecordBlock(words[i]) == nullptr) __builtin_trap();
#endif
            ClearBuiltRecord(words[i]);
        }
    } else {
        for (u32 i = 0; i < bound; ++i) ClearRecord(words[i]);
    }
#ifndef NDEBUG
    for (u32 i = bound; i < gWords.count; ++i)
        if (!IsClearWordRecord(gWords.data[i])) __builtin_trap();
#endif
    gClearSinceReset = true;
}

void ResetOpeningWalkState() {
    if (!gClearSinceReset || gWordCount != 0 || gRecordsWritten != 0 || gWithinCount) {
        ResetWalkedSentenceState();
        return;
    }
    ResetSentenceFlags();
#ifndef NDEBUG
    for (u32 i = 0; i < gWords.count; ++i)
        if (!IsClearWordRecord(gWords.data[i])) __builtin_trap();
#endif
}
