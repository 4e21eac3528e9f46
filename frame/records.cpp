/*
 * Builds, copies, clears and frees the record types declared in frame/records.h. A word record's
 * arrays all lie in one zero-filled block at fixed byte offsets: the lemma references own the
 * block and the other arrays view slices of it. When WordRecordBlock gives a block for both
 * records, a copy moves the whole block with one memcpy, then moves the run of plain fields from
 * StartOffset to AmbiguityFlag with a second one; otherwise it copies array by array. Form
 * entries, ending rows and dictionary entries get their own arrays, allocated element by element
 * through BuildArray.
 */
#include "frame/records.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Copies the elements both arrays hold (records of one kind always have
// equal capacities; the smaller count guards a half-built record).
template <typename T>
void CopyElements(BoundedArray<T>& dest, const BoundedArray<T>& src, u32 n) {
    // Nothing is copied when either side has no storage; n is then cut to both counts, so the
    // memcpy stays inside each array.
    if (dest.data == nullptr || src.data == nullptr) return;
    if (n > dest.count) n = dest.count;
    if (n > src.count) n = src.count;
    std::memcpy(dest.data, src.data, n * sizeof(T));
}

// Allocate makes room for n elements, then init runs on each of them in index order, so n = 3
// calls init on data[0], data[1] and data[2].
template <typename T, typename Init>
void BuildArray(BoundedArray<T>& a, u32 n, Init init) {
    a.Allocate(n);
    for (u32 k = 0; k < n; ++k) init(a.data[k]);
}

}  // namespace

namespace {

// Where each array of a record lies in its block (bytes from the start).
constexpr u32 kRefsAt = 0;
// The lemma references take four bytes per slot, so the classes start at kReadingSlots * 4; each
// other reading array takes one byte per slot, and each of the four texts takes kWordCapacity
// bytes.
constexpr u32 kClassesAt = kRefsAt + kReadingSlots * sizeof(u32);
constexpr u32 kFeaturesAt = kClassesAt + kReadingSlots;
constexpr u32 kCategoriesAt = kFeaturesAt + kReadingSlots;
constexpr u32 kMarksAt = kCategoriesAt + kReadingSlots;
constexpr u32 kBaseTextAt = kMarksAt + kReadingSlots;
constexpr u32 kWordTextAt = kBaseTextAt + kWordCapacity;
constexpr u32 kLexiconFormAt = kWordTextAt + kWordCapacity;
constexpr u32 kSeparatorTextAt = kLexiconFormAt + kWordCapacity;
static_assert(kSeparatorTextAt + kWordCapacity == kWordRecordBlockBytes);
// The block is allocated as u32 elements, so its byte size must divide by four.
static_assert(kWordRecordBlockBytes % sizeof(u32) == 0);

template <typename T>
bool LiesAt(const BoundedArray<T>& a, const u8* block, u32 at, u32 n) {
    // A match needs the array valid, at exactly its full count and starting at block + at; an
    // array that was resized or moved elsewhere fails.
    return a.valid != 0 && a.count == n && reinterpret_cast<const u8*>(a.data) == block + at;
}

}  // namespace

void ConstructWordRecord(WordRecord& r) {
    // Releasing first means a record built a second time gives up its earlier arrays before the
    // new block takes their place.
    DestroyWordRecord(r);
    // One block for every array, owned by the lemma references (the first).
    u32* block = new u32[kWordRecordBlockBytes / sizeof(u32)]();
    // The offsets are in bytes, so the u32 block is addressed through a byte pointer.
    u8* at = reinterpret_cast<u8*>(block);
    r.ReadingLemmaRefs.Adopt(block, kReadingSlots);
    r.ReadingClasses.View(at + kClassesAt, kReadingSlots);
    r.ReadingFeatures.View(at + kFeaturesAt, kReadingSlots);
    r.ReadingCategories.View(at + kCategoriesAt, kReadingSlots);
    r.ReadingMarks.View(at + kMarksAt, kReadingSlots);
    r.BaseText.View(at + kBaseTextAt, kWordCapacity);
    r.WordText.View(at + kWordTextAt, kWordCapacity);
    r.LexiconForm.View(at + kLexiconFormAt, kWordCapacity);
    r.SeparatorText.View(at + kSeparatorTextAt, kWordCapacity);
    // A record as made is clear, as the sentence reset leaves it: attached
    // to no word, no ligature expanded.
    r.LinkedWord = 65535;
    r.FirstLigaturePos = 65535;
    r.SecondLigaturePos = 65535;
}

void DestroyWordRecord(WordRecord& r) {
    // The views go before the lemma references because those own the block the views point into.
    r.ReadingClasses.Release();
    r.ReadingFeatures.Release();
    r.ReadingCategories.Release();
    r.ReadingMarks.Release();
    r.BaseText.Release();
    r.WordText.Release();
    r.LexiconForm.Release();
    r.SeparatorText.Release();
    r.ReadingLemmaRefs.Release();  // the block, last
}

bool WordRecordIsPacked(const WordRecord& r) {
    // The block start is read from the lemma references; a true result means every array sits at
    // its offset with its full count, so one block copy covers them all.
    const u8* at = reinterpret_cast<const u8*>(r.ReadingLemmaRefs.data);
    return LiesAt(r.ReadingLemmaRefs, at, kRefsAt, kReadingSlots) && LiesAt(r.ReadingClasses, at, kClassesAt, kReadingSlots) &&
           LiesAt(r.ReadingFeatures, at, kFeaturesAt, kReadingSlots) &&
           LiesAt(r.ReadingCategories, at, kCategoriesAt, kReadingSlots) &&
           LiesAt(r.ReadingMarks, at, kMarksAt, kReadingSlots) && LiesAt(r.BaseText, at, kBaseTextAt, kWordCapacity) &&
           LiesAt(r.WordText, at, kWordTextAt, kWordCapacity) && LiesAt(r.LexiconForm, at, kLexiconFormAt, kWordCapacity) &&
           LiesAt(r.SeparatorText, at, kSeparatorTextAt, kWordCapacity);
}

namespace {

// The run of plain fields a copy moves at once, StartOffset to
// AmbiguityFlag: a field added among them is copied too, which the size
// below is to remind of.
static_assert(std::is_standard_layout_v<WordRecord>);
constexpr size_t kPlainRunAt = offsetof(WordRecord, StartOffset);
// The run ends after AmbiguityFlag's two bytes, so 34 counts that final u16.
constexpr size_t kPlainRunBytes = offsetof(WordRecord, AmbiguityFlag) + sizeof(u16) - kPlainRunAt;
static_assert(kPlainRunBytes == 34);

// The arrays one by one, for a record whose arrays do not lie in a block
// (out of line: every table's records are built with their blocks).
[[gnu::noinline]] void CopyArrays(WordRecord& dest, const WordRecord& src) {
    // Each call copies only as many elements as both the source and the destination hold.
    CopyElements(dest.ReadingClasses, src.ReadingClasses, kReadingSlots);
    CopyElements(dest.ReadingFeatures, src.ReadingFeatures, kReadingSlots);
    CopyElements(dest.ReadingCategories, src.ReadingCategories, kReadingSlots);
    CopyElements(dest.ReadingMarks, src.ReadingMarks, kReadingSlots);
    CopyElements(dest.ReadingLemmaRefs, src.ReadingLemmaRefs, kReadingSlots);
    CopyElements(dest.BaseText, src.BaseText, kWordCapacity);
    CopyElements(dest.WordText, src.WordText, kWordCapacity);
    CopyElements(dest.LexiconForm, src.LexiconForm, kWordCapacity);
    CopyElements(dest.SeparatorText, src.SeparatorText, kWordCapacity);
}

inline void CopyRecord(WordRecord& dest, const WordRecord& src) {
    // ReadingCount lies outside the plain run and is copied on its own.
    dest.ReadingCount = src.ReadingCount;
    u8* to = WordRecordBlock(dest);
    const u8* from = WordRecordBlock(src);
    if (to != nullptr && from != nullptr) std::memcpy(to, from, kWordRecordBlockBytes);
    else CopyArrays(dest, src);
    // SpanFlag stays the destination's own.
    std::memcpy(reinterpret_cast<u8*>(&dest) + kPlainRunAt, reinterpret_cast<const u8*>(&src) + kPlainRunAt,
                kPlainRunBytes);
}

}  // namespace

void CopyWordRecord(WordRecord& dest, const WordRecord& src) {
    // memcpy needs regions that do not overlap, so copying a record onto itself is skipped.
    if (&dest != &src) CopyRecord(dest, src);
}

void CopyWordRecords(WordRecord* dest, const WordRecord* src, u32 n) {
    // Records are copied forward one index at a time.
    if (dest == src) return;
    for (u32 i = 0; i < n; ++i) CopyRecord(dest[i], src[i]);
}

// ZeroSixteens clears the block in 16-byte stores, so its size must divide by sixteen.
static_assert(kWordRecordBlockBytes % 16 == 0);

namespace {

// The stores written out: the compiler makes a loop of them a clear again.
template <std::size_t... At>
void ZeroSixteens(u8* block, std::index_sequence<At...>) {
#if defined(__SSE2__)
    // The fold expands into one unaligned store for each index in the sequence.
    const __m128i zero = _mm_setzero_si128();
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(block + 16 * At), zero), ...);
#else
    std::memset(block, 0, 16 * sizeof...(At));
#endif
}

}  // namespace

// The block must hold kWordRecordBlockBytes bytes.
void ZeroWordRecordBlock(u8* block) { ZeroSixteens(block, std::make_index_sequence<kWordRecordBlockBytes / 16>{}); }

void CreateWordRecordArray(BoundedArray<WordRecord>& a, u32 n) {
    BuildArray(a, n, ConstructWordRecord);
}

void DestroyWordRecordArray(BoundedArray<WordRecord>& a) { a.Release(); }

void GrowWordRecordArray(BoundedArray<WordRecord>& a, u32 n, u32 most) {
    if (a.count >= n) return;
    // An empty array grows to 48 and a full one doubles, raised to n and capped at most: with
    // count 48, n = 60 and most = 80, the size is 96, cut to 80.
    u32 size = a.count == 0 ? 48 : a.count * 2;
    if (size < n) size = n;
    if (size > most) size = most;
    BoundedArray<WordRecord> grown;
    // Every record of the new array is built with its own block, so the copies below take the
    // block path; records past the old count stay clear.
    CreateWordRecordArray(grown, size);
    for (u32 i = 0; i < a.count; ++i) CopyWordRecord(grown.data[i], a.data[i]);
    a = std::move(grown);
}

void InitFormEntry(FormEntry& e) {
    // Each of the three arrays gets a storage of its own.
    e.FormText.Allocate(kWordCapacity);
    e.LemmaText.Allocate(kWordCapacity);
    e.FormCodes.Allocate(kCodeCapacity);
}

void FreeFormEntry(FormEntry& e) {
    // Released in the reverse order of InitFormEntry.
    e.FormCodes.Release();
    e.LemmaText.Release();
    e.FormText.Release();
}

void InitFormEntryArray(BoundedArray<FormEntry>& a, u32 n) { BuildArray(a, n, InitFormEntry); }

void FreeFormEntryArray(BoundedArray<FormEntry>& a) { a.Release(); }

FormEntry* DeleteFormEntryArray(FormEntry* e, u32 flags, u32 n) {
    // Bit 2 marks an array and bit 1 asks for the storage to be deleted: flags 3 run delete[], 2
    // frees the arrays of each of the n entries, 1 deletes one entry, and 0 frees the arrays of
    // one entry.
    if ((flags & 2) != 0) {
        if ((flags & 1) != 0) {
            delete[] e;
        } else {
            for (u32 k = 0; k < n; ++k) FreeFormEntry(e[k]);
        }
    } else if ((flags & 1) != 0) {
        delete e;
    } else {
        FreeFormEntry(*e);
    }
    return e;
}

void InitEndingRow(EndingRow& r) {
    r.EndingLengths.Allocate(kFrenchEndingSlots);
    r.EndingIndexes.Allocate(kFrenchEndingSlots);
}

void CopyEndingRow(EndingRow& dest, const EndingRow& src) {
    if (&dest == &src) return;
    // The destination keeps its own arrays; only the element values move, clamped by CopyElements.
    dest.ModelNumber = src.ModelNumber;
    dest.GroupChar1 = src.GroupChar1;
    dest.GroupChar2 = src.GroupChar2;
    CopyElements(dest.EndingLengths, src.EndingLengths, kFrenchEndingSlots);
    CopyElements(dest.EndingIndexes, src.EndingIndexes, kFrenchEndingSlots);
}

void FreeEndingRow(EndingRow& r) {
    r.EndingLengths.Release();
    r.EndingIndexes.Release();
}

void InitEnglishEndingRow(EnglishEndingRow& r) {
    r.EndingLengths.Allocate(kEnglishEndingSlots);
    r.EndingIndexes.Allocate(kEnglishEndingSlots);
}

void CopyEnglishEndingRow(EnglishEndingRow& dest, const EnglishEndingRow& src) {
    if (&dest == &src) return;
    dest.ModelNumber = src.ModelNumber;
    dest.ClassChar = src.ClassChar;
    CopyElements(dest.EndingLengths, src.EndingLengths, kEnglishEndingSlots);
    CopyElements(dest.EndingIndexes, src.EndingIndexes, kEnglishEndingSlots);
}

void FreeEnglishEndingRow(EnglishEndingRow& r) {
    r.EndingLengths.Release();
    r.EndingIndexes.Release();
}

void AllocRecordArray(BoundedArray<EndingRow>& a, u32 n) { BuildArray(a, n, InitEndingRow); }

void AllocEnglishEndingRowArray(BoundedArray<EnglishEndingRow>& a, u32 n) {
    BuildArray(a, n, InitEnglishEndingRow);
}

// Every key string is built with a capacity of two.
void ConstructShortString(BoundedString& s) { s.Allocate(2); }

void AllocDictSectionArray(BoundedArray<DictSectionEntry>& a, u32 n) {
    BuildArray(a, n, [](DictSectionEntry& e) { ConstructShortString(e.Key); });
}

void AllocLitDictIndexArray(BoundedArray<LitDictIndexEntry>& a, u32 n) {
    BuildArray(a, n, [](LitDictIndexEntry& e) { ConstructShortString(e.Key); });
}

