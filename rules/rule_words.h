// Shared helpers of the English and French grammar rules: word and reading
// access, literal tests, the resume gate, the report record and the segment
// table's record removal.
//
// Word access follows the rules' own reading of the sentence table: the
// table always has 128 records, word -1 reads word 0 and a word past the
// sentence reads the following record of the table (reset: no readings, an
// empty text). Both reads are meant, so they go through ClampedAt.
#pragma once
#include <utility>

#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/tables.h"

namespace rules {

// The record of word i (see above for indexes outside the sentence).
inline WordRecord& W(i32 i) { return gWords.ClampedAt(i); }
inline i32 Count() { return static_cast<i32>(gWordCount); }
inline u16 Readings(i32 i) { return W(i).ReadingCount; }

// The bytes of reading r (0 by default) of word i; the reading arrays have 8
// slots whatever the count, a slot past it holds an older reading or 0.
inline u8 Cls(i32 i, i32 r = 0) { return W(i).ReadingClasses.ClampedAt(r); }
inline u8 Feat(i32 i, i32 r = 0) { return W(i).ReadingFeatures.ClampedAt(r); }
inline u8 Cat(i32 i, i32 r = 0) { return W(i).ReadingCategories.ClampedAt(r); }
inline u8 Mark(i32 i, i32 r = 0) { return W(i).ReadingMarks.ClampedAt(r); }
inline u32 Lemma(i32 i, i32 r = 0) { return W(i).ReadingLemmaRefs.ClampedAt(r); }
inline bool VerbClass(i32 i, i32 r = 0) { return Cls(i, r) >= 128; }
// Word i has one reading, of category cat.
inline bool OneReadingOf(i32 i, u8 cat) { return Readings(i) == 1 && Cat(i) == cat; }
// The verb model of reading 0 without the linking-verb flag.
inline u8 Model(i32 i) { return static_cast<u8>(Mark(i) & 127); }
// English verb models 27 to 38: the forms of be, have and do and the modals.
inline bool AuxiliaryModel(u8 model) { return model >= 27 && model <= 38; }
// Some reading of word i passes the test, which takes the reading index; a
// word outside the sentence has none.
template <typename Test>
inline bool AnyReadingOf(i32 i, Test test) {
    if (i < 0 || i >= Count()) return false;
    for (i32 r = 0; r < Readings(i) && r < static_cast<i32>(kReadingSlots); ++r)
        if (test(r)) return true;
    return false;
}
// Some reading of word i has category cat.
inline bool HasReadingOfCategory(i32 i, u8 cat) {
    return AnyReadingOf(i, [i, cat](i32 r) { return Cat(i, r) == cat; });
}

// Literal tests on WordText (Mac Roman). Is: exact; the sentence's first
// word written with a capital first letter only (case mode 1 or 2) is also
// compared with that letter lowered, and so are Begins, Contains and Ends. IsAnyCase: without
// regard to case, for the rules that ask for a capital. Begins, Contains,
// Ends: FindCSubstring 1, above 0, the last letters. Every other word is
// compared as written.
bool MatchesLiteral(i32 i, const char* literal);  // Is without its first-letter shortcut
// Word i comes after nothing but opening signs (quotation marks, brackets,
// dashes: '"There is a way."', "(Is there one?)") or after a list label
// ("(c) Are you happy?", "A) Are you happy?"): the sentence's first word.
bool AfterOpeningSigns(i32 i);
// Word i (record w) is the sentence's first word written with a capital
// initial only (case mode 1 or 2): the literal tests compare it with that
// letter lowered too.
inline bool CapitalInitialOfFirstWord(i32 i, const WordRecord& w) {
    return (w.WordCaseMode == 1 || w.WordCaseMode == 2) && (i <= 0 || AfterOpeningSigns(i));
}
// Most tests fail on the first letter: a word (record w) of a first letter
// other than `first` and no capital initial (case modes 1 and 2) is
// refused by Is and Begins before any call; the rest go to the whole test.
inline bool OtherFirstLetter(const WordRecord& w, char first) {
    return w.WordText.valid != 0 && w.WordText.data[0] != static_cast<u8>(first) &&
           static_cast<u32>(w.WordCaseMode - 1) > 1u;
}
// The test is asked at some 1,400 places: the part kept inline is the
// least that refuses most words.
inline bool Is(i32 i, const char* literal) {
    if (OtherFirstLetter(W(i), *literal)) return false;
    return MatchesLiteral(i, literal);
}
// Word i's text read once for a run of Is tests against literals: a text
// compared as written refuses a literal by its first byte, with no call.
struct LiteralWord {
    i32 i = 0;
    bool exact = false;
    u8 first = 0;
};
inline LiteralWord ReadLiteralWord(i32 i) {
    const WordRecord& w = W(i);
    LiteralWord t;
    t.i = i;
    t.exact = w.WordText.valid != 0 && !CapitalInitialOfFirstWord(i, w);
    if (t.exact) t.first = w.WordText.data[0];
    return t;
}
bool MatchesAsWritten(i32 i, const char* literal);  // CompareWordText equality on a valid text
// Is for a text read as a LiteralWord past the first letter.
bool IsPastFirstLetter(const LiteralWord& t, const char* literal);
// Only the first-letter refusal is kept inline, at the hundred-odd places
// of a run of tests on one word: most of the run is then byte comparisons,
// with a call only for a test that agrees there (or for a capital initial).
[[gnu::always_inline]] inline bool Is(const LiteralWord& t, const char* literal) {
    if (t.exact && static_cast<u8>(*literal) != t.first) return false;
    return IsPastFirstLetter(t, literal);
}
// A byte lowered as ToLowerMacRoman lowers it, with no call for an ASCII
// byte (lowered as LowerAscii lowers it).
inline u8 LoweredByte(u8 c) { return c < 0x80 ? LowerAscii(c) : ToLowerMacRoman(c); }
bool IsAnyCaseLiteral(i32 i, const char* literal);  // IsAnyCase without its first-letter shortcut
// Most words are refused by the first letter: a text with a first byte
// whose lowered form is not the literal's first byte lowered is refused
// here (the empty literal too, no other byte lowering to 0). Two ASCII
// bytes lower alike only if they differ in no bit but the case bit (0x20),
// which needs no lowering; the few bytes that pass so and lower apart
// ("[" and "{") are refused by the whole test.
inline bool IsAnyCase(i32 i, const char* literal) {
    const BoundedString& s = W(i).WordText;
    if (s.valid != 0 && s.count != 0 && s.data != nullptr) {
        const u8 c = s.data[0], l = static_cast<u8>(*literal);
        if (((c | l) & 0x80) == 0 ? ((c ^ l) & 0xDF) != 0 : LoweredByte(c) != LoweredByte(l)) return false;
    }
    return IsAnyCaseLiteral(i, literal);
}
bool BeginsLiteral(i32 i, const char* literal);  // Begins without its first-letter shortcut
inline bool Begins(i32 i, const char* literal) {
    if (*literal != 0 && OtherFirstLetter(W(i), *literal)) return false;
    return BeginsLiteral(i, literal);
}
bool Contains(i32 i, const char* literal);
bool Ends(i32 i, const char* literal);
// One of the literals of a null-terminated list.
bool IsOneOf(i32 i, const char* const* literals);
// IsAnyCase for one of the literals of a null-terminated list.
bool IsOneOfAnyCase(i32 i, const char* const* literals);
// The first two bytes of a text or a literal, both lowered (the second 0
// where the first is), as a bit of 64: the second byte's low six bits tell
// apart every letter, and the terminator, after a given first letter. A
// literal list's own bit, unlike the hashed one of the dictionary sections.
constexpr u32 LiteralPairBit(u8 first, u8 second) { return ((first & 7u) << 3) ^ (second & 63u); }
// What a list knows of its literals besides their first letters: the
// pairs of their first two bytes (LiteralPairBit) and the length of the
// shortest.
struct LiteralFilter {
    u64 pairs = 0;
    u32 shortest = 0;
};
// IsOneOf and IsOneOfAnyCase, refusing first a text of two bytes or more
// whose first two lowered are none of the pairs, and a text that ends
// before the shortest literal: a text equal to a literal, in either test,
// lowers to the literal's pair and holds no terminator before its end.
bool IsOneOf(i32 i, const char* const* literals, const LiteralFilter& filter);
bool IsOneOfAnyCase(i32 i, const char* const* literals, const LiteralFilter& filter);
// A null-terminated list of literals that knows, from its compilation,
// the bytes its literals begin with: as written, and lowered (an ASCII
// byte; a literal that begins above ASCII admits every byte from 0x80,
// which are lowered among themselves). IsOneOf and IsOneOfAnyCase refuse
// a word whose first letter begins none of them with a bit test, the list
// unread; a text that is invalid or empty goes to the whole test. The list
// reads as the plain one wherever else it is used. The list knows its
// literals' first two bytes too (LiteralPairBit): a word that passes the
// first letter goes to the whole test only when its first two bytes may
// match (a literal with a byte above ASCII there admits every pair) and it
// is no shorter than the shortest literal.
template <u32 N>
struct LiteralList {
    // See kListsCompleted below.
    static_assert(N <= 128, "a list of more than 127 literals: complete more lengths below");
    const char* items[N];
    u32 written[8] = {};
    u32 lowered[8] = {};
    LiteralFilter filter;
    template <typename... T>
    constexpr LiteralList(T... literals) : items{literals...} {
        filter.shortest = ~0u;
        for (const char* l : items) {
            if (l == nullptr) continue;
            u32 n = 0;
            while (l[n] != 0) ++n;
            if (n < filter.shortest) filter.shortest = n;
            const u8 b = static_cast<u8>(l[0]);
            written[b >> 5] |= 1u << (b & 31);
            const u8 c = LowerAscii(b);
            if (b < 0x80) lowered[c >> 5] |= 1u << (c & 31);
            else for (u32 k = 4; k < 8; ++k) lowered[k] = ~0u;
            const u8 b1 = b != 0 ? static_cast<u8>(l[1]) : 0;
            if (((b | b1) & 0x80) != 0) filter.pairs = ~0ull;
            else filter.pairs |= 1ull << LiteralPairBit(c, LowerAscii(b1));
        }
        if (filter.shortest == ~0u) filter.shortest = 0;
    }
    constexpr operator const char* const*() const { return items; }
};
template <typename... T>
LiteralList(T...) -> LiteralList<sizeof...(T)>;
// GCC 12 puts a constexpr list in writable data, not with the tables that
// are only read, when its declaration is the first to need its length
// ("static constexpr LiteralList kBe = {...}" makes LiteralList<6>): every
// length is made here first.
template <u32... N>
constexpr u32 CompleteLiteralLists(std::integer_sequence<u32, N...>) {
    return (sizeof(LiteralList<N + 1>) + ...);
}
inline constexpr u32 kListsCompleted = CompleteLiteralLists(std::make_integer_sequence<u32, 128>{});
inline bool InByteSet(const u32* set, u8 b) { return ((set[b >> 5] >> (b & 31)) & 1u) != 0; }
// A literal of the list needs the text's first byte or, for the sentence's
// first word, that byte lowered (see Is).
template <u32 N>
inline bool IsOneOf(i32 i, const LiteralList<N>& list) {
    const BoundedString& s = W(i).WordText;
    if (s.valid != 0 && s.count != 0 && s.data != nullptr && !InByteSet(list.written, s.data[0]) &&
        !InByteSet(list.written, LoweredByte(s.data[0])))
        return false;
    return IsOneOf(i, list.items, list.filter);
}
template <u32 N>
inline bool IsOneOfAnyCase(i32 i, const LiteralList<N>& list) {
    const BoundedString& s = W(i).WordText;
    if (s.valid != 0 && s.count != 0 && s.data != nullptr && !InByteSet(list.lowered, LoweredByte(s.data[0])))
        return false;
    return IsOneOfAnyCase(i, list.items, list.filter);
}
// Begins with one of the stems of a null-terminated list.
bool BeginsOneOf(i32 i, const char* const* stems);
// The words that open an indirect question before an infinitive ("elle
// cherche comment répondre", "dis-moi quoi faire"), null-terminated.
extern const char* const kInfinitiveQuestionWords[];
i32 TextLength(i32 i);
u8 Letter(i32 i, i32 k);  // byte k of the text (clamped into the string)
// A word the dictionary does not know: class 0, a letter first.
bool UnknownWord(i32 w);

// The sentence's closing mark: its last word, or the word before the
// closing quotation marks (and a full stop after them) that end it ("Is it
// true?" in quotes ends on its "?").
i32 ClosingMark();
// A quotation mark stands between word i - 1 and word i: the one closes
// after word i - 1 or the other opens before word i (a word quoted as a
// mention or a title: "le mot « ma » est", "de « Le Monde »").
bool QuoteBetween(i32 i);
// Word m is a single quotation mark standing as a word of its own, a blank
// before it and word m + 1 right against it: it opens a quotation on that
// word ("has 'went' home"), the tokenizer having cut it off.
bool OpensQuoteOn(i32 m);
// Word m is a single quotation mark right against word m - 1 and parted
// from what follows: it closes the quotation of that word ("had 'ate' it").
bool ClosesQuoteOn(i32 m);
// Word i, or the word after it when i closes a quotation: the word that
// follows a quoted word in the sentence.
i32 AfterClosingQuote(i32 i);
// The word that opens the sentence's first clause: word 0, or word 1 after
// an opening "and", "but" or "or" ("And how old are you?"; "nor" and "so"
// invert a statement: "Nor was he wrong."), each after a list label that
// opens the sentence ("(c) Are you happy?", "A) And is it true?").
i32 OpeningWord();

// Reading edits.
void KeepOne(i32 i);                               // ReadingCount 1
void SetReading0(i32 i, u8 category, u8 cls);      // category and class of reading 0
void CopyReading(WordRecord& w, i32 to, i32 from);  // all five bytes
void RemoveReading(WordRecord& w, i32 r);          // later readings move down
void SwapReadings01(WordRecord& w);

// The resume gate: a rule of `code` may report at word `pos` only when
// gLastRule < code, or gLastRule == code and pos > gLastErrorPos (signed
// 16-bit).
bool MayReport(RuleCode code, i32 pos);

// A finding under construction. A rule fills it and commits it only when
// it fires; the commit writes the report globals (never gLastRule nor
// gLastErrorPos: the dispatcher records) and the word position.
struct RuleReport {
    RuleCode code = 0;
    i32 pos = 0;
    u8 variant = 0;
    u16 detail = 0;
    u16 kind = 0;
    u16 gender = 0;
    u16 number = 0;
    u16 person = 0;
    u16 extent = kNoCorrection;
};
RuleCode Commit(const RuleReport& r, u16& out);
// A report of `code` at `pos` carrying the report globals as they stand.
RuleReport ReportFromGlobals(RuleCode code, i32 pos);

// Segment table: removes the n records after record `standing`, which
// stands for them; later records move down. A link past the removed ones
// drops by n, one that named a removed record names the standing one;
// earlier links and 254, 255 stay. LinkedWord values that hold a segment
// index go through AdjustSegmentLink the same way.
void RemoveSegmentRecords(i32 standing, i32 n);
u16 AdjustSegmentLink(u16 link, i32 standing, i32 n);

// Empties the segment table: count 0, every record reset with link 255.
void ClearSegmentTable();

}  // namespace rules
