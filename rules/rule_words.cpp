#include "rules/rule_words.h"

#include <bit>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frame/char_classes.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"

namespace rules {

namespace {

// The index of the first 0 among the eight bytes at p, 8 when there is
// none. Most words end within their first eight bytes: read at once, the
// lowest flagged byte being the first 0 (a byte above it may be flagged
// wrongly, never one below).
inline u32 FirstZeroOfEight(const u8* p) {
    if constexpr (std::endian::native == std::endian::little) {
        u64 v;
        std::memcpy(&v, p, 8);
        const u64 zero = (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
        return zero != 0 ? static_cast<u32>(std::countr_zero(zero)) >> 3 : 8;
    }
    u32 k = 0;
    while (k < 8 && p[k] != 0) ++k;
    return k;
}

// GetStringLength for a word's text, with no call: the first eight bytes
// are read at once when the buffer holds them; the rest go to the byte
// loop.
i32 ShortTextLength(const BoundedString& s) {
    if (s.valid == 0 || s.data == nullptr) return 0;
    if (s.count >= 8) {
        const u32 k = FirstZeroOfEight(s.data);
        if (k < 8) return static_cast<i32>(k);
    }
    for (u32 k = 0; k < s.count; ++k)
        if (s.data[k] == 0) return static_cast<i32>(k);
    return static_cast<i32>(s.count);
}

// Compares the text with the literal, the text's first letter lowered.
// Not measured: most words differ from the literal at once.
bool SameFirstLowered(const BoundedString& s, const char* literal) {
    if (s.valid == 0 || s.data == nullptr) return literal[0] == 0;
    u32 k = 0;
    for (; literal[k] != 0; ++k) {
        if (k == s.count || s.data[k] == 0) return false;  // the text is shorter
        const u8 c = k == 0 ? ToLowerMacRoman(s.data[k]) : s.data[k];
        if (c != static_cast<u8>(literal[k])) return false;
    }
    return k == s.count || s.data[k] == 0;
}

// CompareWordText(s, literal) == kCompareEqual for a valid string, in one
// pass: the bytes agree up to the literal's terminator or the end of the
// buffer, whichever comes first.
bool SameAsWritten(const BoundedString& s, const char* literal) {
    if (s.valid == 0) return true;
    const u8* d = s.data;
    for (u32 k = 0; k < s.count; ++k) {
        const u8 l = static_cast<u8>(literal[k]);
        if (d[k] != l) return false;
        if (l == 0) return true;
    }
    return true;
}

}  // namespace

namespace {

// MatchesLiteral past its first-letter test.
[[gnu::noinline]] bool MatchesPastFirst(i32 i, const WordRecord& w, const char* literal) {
    if (SameAsWritten(w.WordText, literal)) return w.WordText.valid != 0 || *literal == 0;
    // The first word (word -1 reads word 0) with only its first letter a capital.
    return CapitalInitialOfFirstWord(i, w) && SameFirstLowered(w.WordText, literal);
}

}  // namespace

bool MatchesLiteral(i32 i, const char* literal) {
    const WordRecord& w = W(i);
    // Most tests fail on the first letter: refused before any comparison,
    // and before the first word is looked for (a capital initial here is
    // most often a name further on in the sentence). The refusal is kept
    // apart from the rest, which saves registers a refused word never uses.
    if (w.WordText.valid != 0) {
        const u8 c = w.WordText.data[0];
        const u8 l = static_cast<u8>(*literal);
        if (c != l && (LoweredByte(c) != l || !CapitalInitialOfFirstWord(i, w))) return false;
        // Both comparisons take the second byte as written: most words of
        // the literal's first letter differ from it there.
        if (l != 0 && w.WordText.count > 1 && w.WordText.data[1] != static_cast<u8>(literal[1])) return false;
    }
    return MatchesPastFirst(i, w, literal);
}

bool MatchesAsWritten(i32 i, const char* literal) { return SameAsWritten(W(i).WordText, literal); }

bool IsPastFirstLetter(const LiteralWord& t, const char* literal) {
    return t.exact ? SameAsWritten(W(t.i).WordText, literal) : MatchesLiteral(t.i, literal);
}

namespace {

// The first byte of a valid text lowered, 0 for an empty one. The text
// and a literal, both lowered, are the same only if their first bytes
// are: ToLowerMacRoman maps 0, and nothing else, to 0, so the empty
// literal matches exactly the texts of 0 here and any other literal needs
// its first letter to agree. Most literals are refused by this byte alone.
inline u8 LoweredFirst(const BoundedString& s) { return s.count > 0 ? LoweredByte(s.data[0]) : 0; }

// The text and the literal are the same, both lowered, their first bytes
// lowered being known to agree (the text valid): the comparison goes on
// from the second byte, up to the literal's end and the text's (its
// terminator or the end of its buffer).
bool SameLoweredAfterFirst(const BoundedString& s, const char* literal) {
    if (literal[0] == 0) return true;  // both empty
    u32 k = 1;
    // A terminator in the text, lowered, differs from any letter: a shorter
    // text is refused by the comparison. Most bytes agree as written.
    for (; literal[k] != 0; ++k) {
        if (k == s.count) return false;  // the text is shorter
        const u8 a = s.data[k], b = static_cast<u8>(literal[k]);
        if (a != b && LoweredByte(a) != LoweredByte(b)) return false;
    }
    return k == s.count || s.data[k] == 0;
}

}  // namespace

bool IsAnyCaseLiteral(i32 i, const char* literal) {
    const BoundedString& s = W(i).WordText;
    if (s.valid == 0 || s.data == nullptr) return literal[0] == 0;
    return LoweredByte(static_cast<u8>(*literal)) == LoweredFirst(s) && SameLoweredAfterFirst(s, literal);
}

namespace {

// The text, its first letter lowered, begins with the literal.
bool BeginsLowered(const BoundedString& s, const char* literal) {
    const i32 n = ShortTextLength(s);
    const i32 m = static_cast<i32>(std::strlen(literal));
    if (m == 0 || m > n || ToLowerMacRoman(s.data[0]) != static_cast<u8>(literal[0])) return false;
    return std::memcmp(s.data + 1, literal + 1, static_cast<size_t>(m - 1)) == 0;
}

// An item label: one letter, up to three digits or a small roman numeral
// ("c", "B", "12", "iv").
bool LabelText(i32 i) {
    const i32 n = TextLength(i);
    if (n < 1 || n > 4) return false;
    bool digits = true, roman = true;
    for (i32 k = 0; k < n; ++k) {
        const u8 c = Letter(i, k);
        digits = digits && c >= '0' && c <= '9';
        roman = roman && (c == 'i' || c == 'v' || c == 'x' || c == 'I' || c == 'V' || c == 'X');
    }
    const u8 c = Letter(i, 0);
    const bool letter = n == 1 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    return letter || (digits && n <= 3) || roman;
}

// The first word after a list label that opens the sentence ("(c) Are
// you ...", "A) Are you ...", "2) Do ..."); 0 when none. The label stands
// outside the clause.
i32 AfterListLabel() {
    // The brackets' first bytes are asked before the lengths: most
    // sentences open on no bracket and have none second.
    const i32 open = Letter(0, 0) == '(' && TextLength(0) == 1 ? 1 : 0;
    if (Letter(open + 1, 0) != ')' || Count() < open + 4 || !LabelText(open) || TextLength(open + 1) != 1) return 0;
    return open + 2;
}

}  // namespace

bool AfterOpeningSigns(i32 i) {
    // Three signs at most ("(\"-"): a longer run is no opening.
    if (i > 3 || i >= Count()) return false;
    if (i > 0 && i == AfterListLabel()) return true;
    for (i32 k = 0; k < i; ++k) {
        // A sign holds no letter or digit ("<URL>" stands for an address).
        const BoundedString& s = W(k).WordText;
        const i32 n = ShortTextLength(s);
        if (n == 0) return false;
        for (i32 c = 0; c < n; ++c)
            if (InClassSet(3, s.data[c]) != 0) return false;
    }
    return true;
}

// The first word with a capital initial: the lowered text matches where the
// literal covers its first letter (an occurrence further on is the same in
// both texts).
bool BeginsLiteral(i32 i, const char* literal) {
    const BoundedString& s = W(i).WordText;
    if (*literal == 0) return true;
    const bool capital = CapitalInitialOfFirstWord(i, W(i));
    // The first occurrence is at the start exactly when the text begins so.
    if (s.valid != 0 && (s.data[0] == static_cast<u8>(*literal) || capital)) {
        const size_t m = std::strlen(literal);
        if (m <= static_cast<size_t>(ShortTextLength(s)) && std::memcmp(s.data, literal, m) == 0) return true;
    }
    return capital && BeginsLowered(s, literal);
}

bool Contains(i32 i, const char* literal) {
    const BoundedString& s = W(i).WordText;
    return FindCSubstring(s, literal) > 0 || (CapitalInitialOfFirstWord(i, W(i)) && BeginsLowered(s, literal));
}

bool Ends(i32 i, const char* literal) {
    const BoundedString& s = W(i).WordText;
    const i32 n = ShortTextLength(s);
    const i32 m = static_cast<i32>(std::strlen(literal));
    if (m > n) return false;
    if (std::memcmp(s.data + (n - m), literal, static_cast<size_t>(m)) == 0) return true;
    return m == n && CapitalInitialOfFirstWord(i, W(i)) && BeginsLowered(s, literal);
}

bool IsOneOf(i32 i, const char* const* literals) {
    const WordRecord& w = W(i);
    if (w.WordText.valid == 0 || CapitalInitialOfFirstWord(i, w)) {
        for (; *literals != nullptr; ++literals)
            if (Is(i, *literals)) return true;
        return false;
    }
    // Compared as written: a literal of another first byte is refused here.
    const u8 first = w.WordText.data[0];
    for (; *literals != nullptr; ++literals)
        if (static_cast<u8>(**literals) == first && SameAsWritten(w.WordText, *literals)) return true;
    return false;
}

bool IsOneOfAnyCase(i32 i, const char* const* literals) {
    const BoundedString& s = W(i).WordText;
    if (s.valid == 0 || s.data == nullptr) {
        for (; *literals != nullptr; ++literals)
            if (**literals == 0) return true;
        return false;
    }
    // The literal's first byte lowered must be the text's: the bytes that
    // lower to a lowered byte are itself and its capital (ToUpperMacRoman),
    // so both are found once for the whole list and no literal is lowered.
    const u8 first = LoweredFirst(s);
    const u8 capital = ToUpperMacRoman(first);
    // Most literals of the same first letter differ from the text in the
    // second: a literal of two letters or more is refused by that byte,
    // lowered, where the text has one, before the whole comparison.
    const u8 second = s.count > 1 ? LoweredByte(s.data[1]) : 0;
    for (; *literals != nullptr; ++literals) {
        const u8 l = static_cast<u8>(**literals);
        if (l != first && l != capital) continue;
        if (l != 0 && s.count > 1) {
            const u8 l1 = static_cast<u8>((*literals)[1]);
            if (l1 != 0 && LoweredByte(l1) != second) continue;
        }
        if (SameLoweredAfterFirst(s, *literals)) return true;
    }
    return false;
}

namespace {

// The text holds its terminator before index n, looked for among its
// first eight bytes only when the buffer holds them (read at once; the
// word texts' buffers do, the byte loop is for the others); a text whose
// buffer ends first is read by the whole test to the end of its buffer
// and may match.
bool EndsBefore(const BoundedString& s, u32 n) {
    if (s.count >= 8) [[likely]] {
        const u32 k = FirstZeroOfEight(s.data);
        return k < 8 && k < n;
    }
    for (u32 k = 0; k < s.count && k < n; ++k)
        if (s.data[k] == 0) return true;
    return false;
}

// The text's first two bytes, lowered, are among the pairs and it does not
// end before the shortest literal; a text that is invalid or shorter than
// two bytes (its second byte unknown) may match.
bool MayMatch(const BoundedString& s, const LiteralFilter& filter) {
    if (s.valid == 0 || s.data == nullptr || s.count < 2) return true;
    const u8 first = LoweredByte(s.data[0]);
    const u8 second = first != 0 ? LoweredByte(s.data[1]) : 0;
    if (((filter.pairs >> LiteralPairBit(first, second)) & 1u) == 0) return false;
    return filter.shortest < 3 || !EndsBefore(s, filter.shortest);
}

}  // namespace

bool IsOneOf(i32 i, const char* const* literals, const LiteralFilter& filter) {
    return MayMatch(W(i).WordText, filter) && IsOneOf(i, literals);
}

bool IsOneOfAnyCase(i32 i, const char* const* literals, const LiteralFilter& filter) {
    return MayMatch(W(i).WordText, filter) && IsOneOfAnyCase(i, literals);
}

bool BeginsOneOf(i32 i, const char* const* stems) {
    for (; *stems != nullptr; ++stems)
        if (Begins(i, *stems)) return true;
    return false;
}

i32 TextLength(i32 i) { return ShortTextLength(W(i).WordText); }
u8 Letter(i32 i, i32 k) { return W(i).WordText.ClampedAt(k); }

bool UnknownWord(i32 w) { return Cls(w) == 0 && IsLetterMacRoman(Letter(w, 0)) != 0; }

namespace {
bool ClosingQuote(u8 c) { return c == '"' || c == '\'' || c == 0xD3 || c == 0xD5; }
}  // namespace

i32 ClosingMark() {
    i32 k = Count() - 1;
    if (k > 0 && Letter(k, 0) == '.' && ClosingQuote(Letter(k - 1, 0))) --k;
    while (k > 0 && Cat(k) == 20 && ClosingQuote(Letter(k, 0))) --k;
    return k;
}

bool QuoteBetween(i32 i) {
    if (i < 1 || i >= Count()) return false;
    const u16 before = W(i - 1).QuoteFlags, here = W(i).QuoteFlags;
    return (before < 8192 && (before & 2) != 0) || (here < 8192 && (here & 1) != 0);
}

bool OpensQuoteOn(i32 m) {
    if (m < 1 || m >= Count() - 1 || Cat(m) != 20 || !Is(m, "'")) return false;
    return W(m + 1).StartOffset == W(m).EndOffset + 1 && W(m).StartOffset > W(m - 1).EndOffset + 1;
}

bool ClosesQuoteOn(i32 m) {
    if (m < 1 || m >= Count() || Cat(m) != 20 || !Is(m, "'")) return false;
    if (W(m).StartOffset != W(m - 1).EndOffset + 1) return false;
    return m + 1 == Count() || Cat(m + 1) == 20 || W(m + 1).StartOffset > W(m).EndOffset + 1;
}

i32 AfterClosingQuote(i32 i) { return ClosesQuoteOn(i) ? i + 1 : i; }

i32 OpeningWord() {
    const i32 o = AfterListLabel();
    const bool conjunction = Cat(o) == 16 && (Is(o, "and") || Is(o, "but") || Is(o, "or"));
    return Count() > o + 2 && conjunction ? o + 1 : o;
}

void KeepOne(i32 i) { W(i).ReadingCount = 1; }

void SetReading0(i32 i, u8 category, u8 cls) {
    WordRecord& w = W(i);
    w.ReadingCategories[0] = category;
    w.ReadingClasses[0] = cls;
}

void CopyReading(WordRecord& w, i32 to, i32 from) {
    w.ReadingClasses[to] = w.ReadingClasses[from];
    w.ReadingFeatures[to] = w.ReadingFeatures[from];
    w.ReadingCategories[to] = w.ReadingCategories[from];
    w.ReadingMarks[to] = w.ReadingMarks[from];
    w.ReadingLemmaRefs[to] = w.ReadingLemmaRefs[from];
}

void RemoveReading(WordRecord& w, i32 r) {
    const i32 n = w.ReadingCount;
    for (i32 k = r; k + 1 < n && k + 1 < static_cast<i32>(kReadingSlots); ++k) CopyReading(w, k, k + 1);
    if (n > 0) w.ReadingCount = static_cast<u16>(n - 1);
}

void SwapReadings01(WordRecord& w) {
    std::swap(w.ReadingClasses[0], w.ReadingClasses[1]);
    std::swap(w.ReadingFeatures[0], w.ReadingFeatures[1]);
    std::swap(w.ReadingCategories[0], w.ReadingCategories[1]);
    std::swap(w.ReadingMarks[0], w.ReadingMarks[1]);
    std::swap(w.ReadingLemmaRefs[0], w.ReadingLemmaRefs[1]);
}

bool MayReport(RuleCode code, i32 pos) {
    return gLastRule < code || (gLastRule == code && static_cast<i16>(pos) > gLastErrorPos);
}

RuleReport ReportFromGlobals(RuleCode code, i32 pos) {
    RuleReport r;
    r.code = code;
    r.pos = pos;
    r.variant = gErrorVariant;
    r.detail = gErrorDetail;
    r.kind = gErrorKind;
    r.gender = gErrorGender;
    r.number = gErrorNumber;
    r.person = gErrorPerson;
    r.extent = gErrorExtent;
    return r;
}

RuleCode Commit(const RuleReport& r, u16& out) {
    gErrorVariant = r.variant;
    gErrorDetail = r.detail;
    gErrorKind = r.kind;
    gErrorGender = r.gender;
    gErrorNumber = r.number;
    gErrorPerson = r.person;
    gErrorExtent = r.extent;
    out = static_cast<u16>(r.pos);
    return r.code;
}

u16 AdjustSegmentLink(u16 link, i32 standing, i32 n) {
    if (link >= 254 || static_cast<i32>(link) <= standing) return link;
    if (static_cast<i32>(link) <= standing + n) return static_cast<u16>(standing);
    return static_cast<u16>(link - n);
}

void RemoveSegmentRecords(i32 standing, i32 n) {
    const i32 count = gSegmentCount;
    if (standing < 0 || standing >= count) return;
    if (n > count - standing - 1) n = count - standing - 1;  // only records that exist leave
    if (n <= 0) return;
    if (static_cast<u32>(count) <= gSegments.count && gSegments.valid != 0) {
        // Every record named lies in the table: moved and relinked in place.
        SegmentRecord* s = gSegments.data;
        std::memmove(s + standing + 1, s + standing + 1 + n,
                     static_cast<size_t>(count - standing - 1 - n) * sizeof(SegmentRecord));
        gSegmentCount = static_cast<u16>(count - n);
        for (i32 k = 0; k < count - n; ++k) s[k].Link = static_cast<u8>(AdjustSegmentLink(s[k].Link, standing, n));
        return;
    }
    for (i32 k = standing + 1; k + n < count; ++k) gSegments[k] = gSegments[k + n];
    gSegmentCount = static_cast<u16>(count - n);
    for (i32 k = 0; k < static_cast<i32>(gSegmentCount); ++k)
        gSegments[k].Link = static_cast<u8>(AdjustSegmentLink(gSegments[k].Link, standing, n));
}

void ClearSegmentTable() {
    // Through the data pointer, the record being the same for every slot:
    // two cleared records make sixteen bytes, stored eight at a time from
    // one register (four at a time without SSE2), and the records after
    // the last sixteen (or eight) are stored one by one. A loop, not
    // stores written out: the table is cleared once a sentence, when the
    // code of the word lookups has taken the instruction cache, and a
    // kilobyte of stores would be read into it again each time.
    SegmentRecord cleared[2]{};
    cleared[0].Link = 255;
    cleared[1].Link = 255;
    u8 pair[sizeof cleared];
    static_assert(sizeof pair == 16);
    std::memcpy(pair, cleared, sizeof pair);
    SegmentRecord* s = gSegments.data;
    const u32 n = gSegments.count;
    u32 k = 0;
#if defined(__SSE2__)
    const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair));
    for (; k + 16 <= n; k += 16) {
        __m128i* at = reinterpret_cast<__m128i*>(s + k);
        _mm_storeu_si128(at, two);
        _mm_storeu_si128(at + 1, two);
        _mm_storeu_si128(at + 2, two);
        _mm_storeu_si128(at + 3, two);
        _mm_storeu_si128(at + 4, two);
        _mm_storeu_si128(at + 5, two);
        _mm_storeu_si128(at + 6, two);
        _mm_storeu_si128(at + 7, two);
    }
#endif
    for (; k + 8 <= n; k += 8) {
        u8* at = reinterpret_cast<u8*>(s + k);
        std::memcpy(at, pair, sizeof pair);
        std::memcpy(at + 16, pair, sizeof pair);
        std::memcpy(at + 32, pair, sizeof pair);
        std::memcpy(at + 48, pair, sizeof pair);
    }
    for (; k < n; ++k) s[k] = cleared[0];
    gSegmentCount = 0;
}

const char* const kInfinitiveQuestionWords[] = {"comment", MR("où"), "quoi", "pourquoi", "quand", nullptr};

}  // namespace rules
