/*
 * Tests the bounded string helpers, where each string is a byte buffer of fixed capacity that
 * holds text up to a zero terminator or to the end of the buffer. A default-constructed string
 * counts as invalid, and each group of helpers has its own fixed answer for it: empty, equal to
 * anything, or no change. Copies and appends keep one byte of the capacity for the terminator and
 * cut longer text. Some tests swap or set shared globals such as gEndings3 and the suggestion
 * flags, and put them back before they end so that later tests see the usual state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "frame/bounded_string.h"
#include "frame/word_block.h"
#include "frame/tables.h"

namespace {

// Gives a string of the given capacity holding text, cut to capacity minus one bytes, so Make(3,
// "old") holds "ol".
BoundedString Make(u32 capacity, const char* text) {
    BoundedString s;
    InitByteArray(s, capacity);
    CopyCString(s, text);
    return s;
}

// Takes only GetStringLength bytes, so bytes past the terminator never reach the compared
// std::string.
std::string Text(const BoundedString& s) {
    return std::string(reinterpret_cast<const char*>(s.data), static_cast<size_t>(GetStringLength(s)));
}

}  // namespace

TEST(BoundedString, LengthStopsAtTerminatorOrCapacity) {
    BoundedString invalid;
    EXPECT_EQ(GetStringLength(invalid), 0);
    // Four bytes with no terminator: the length stops at the buffer end, giving 4.
    static u8 raw[4] = {'a', 'b', 'c', 'd'};
    BoundedString view;
    view.View(raw, 4);
    EXPECT_EQ(GetStringLength(view), 4);
    EXPECT_EQ(GetStringLength(Make(36, "chat")), 4);
}

// The exact tests read the text up to its terminator or its capacity,
// whatever lies past the terminator.
TEST(BoundedString, ExactTestsStopAtTerminatorOrCapacity) {
    static u8 full[4] = {'a', 'b', 'c', 'd'};
    // The terminator at index 2 makes the text "ab"; 'd' and 'e' behind it must not count.
    static u8 cut[6] = {'a', 'b', 0, 'd', 'e', 0};
    BoundedString fullView, cutView;
    fullView.View(full, 4);
    cutView.View(cut, 6);
    const struct {
        const BoundedString* s;
        const char* text;
        bool starts, equals;
    } cases[] = {
        {&fullView, "abcd", true, true},  {&fullView, "abc", true, false}, {&fullView, "abcde", false, false},
        {&fullView, "", true, false},     {&cutView, "ab", true, true},    {&cutView, "abd", false, false},
        {&cutView, "a", true, false},     {&cutView, "", true, false},
    };
    // An empty text starts every string but equals only an empty one; a text longer than the
    // string neither starts nor equals it.
    for (const auto& c : cases) {
        EXPECT_EQ(TextStartsWith(*c.s, c.text), c.starts) << c.text;
        EXPECT_EQ(TextEquals(*c.s, c.text), c.equals) << c.text;
    }
}

TEST(BoundedString, CopiesAreCutToCapacityAndClearTheRest) {
    std::string fifty(50, 'x');
    // Fifty bytes into capacity 36 keep 35, because byte 35 holds the terminator.
    BoundedString s = Make(36, fifty.c_str());
    EXPECT_EQ(Text(s), std::string(35, 'x'));
    EXPECT_EQ(s[35], 0);

    // A shorter copy zeroes every byte after its text, here indexes 2 to 35.
    CopyCString(s, "ab");
    for (i32 k = 2; k < 36; ++k) ASSERT_EQ(s[k], 0) << k;

    BoundedString small = Make(4, "zzz");
    // Capacity 4 leaves room for three bytes, so "abcdef" becomes "abc".
    CopyString(small, Make(36, "abcdef"));
    EXPECT_EQ(Text(small), "abc");
    BoundedString invalid;
    // An invalid source leaves the target as it was instead of emptying it.
    CopyString(small, invalid);
    EXPECT_EQ(Text(small), "abc");
}

TEST(BoundedString, AppendFillsOnlyTheFreeRoom) {
    std::string full(35, 'y');
    BoundedString s = Make(36, full.c_str());
    // 35 bytes already fill a capacity of 36, so the append adds nothing.
    AppendCString(s, "z");
    EXPECT_EQ(Text(s), full);

    BoundedString five = Make(5, "ab");
    // "ab" in capacity 5 has room for two more bytes: "cd" goes in and byte 4 stays the
    // terminator.
    AppendString(five, Make(36, "cdef"));
    EXPECT_EQ(Text(five), "abcd");
    EXPECT_EQ(five[4], 0);

    BoundedString invalid;
    AppendString(five, invalid);
    // Appending to an invalid target must do nothing.
    AppendCString(invalid, "x");
    EXPECT_EQ(Text(five), "abcd");
}

TEST(BoundedString, AppendOfItselfDoublesTheText) {
    Work36 w;
    CopyCString(w.s, "ab");
    // Appending a string to itself must give its text twice, "ab" becoming "abab", and not read
    // the bytes it is writing.
    AppendString(w.s, w.s);
    AppendByteToString(w.s, '!');
    EXPECT_EQ(Text(w.s), "abab!");
    // The first three bytes of w.bytes are "aba", the start of w.s's own text, so the append reads
    // the buffer that w.s itself writes to.
    AppendBytesToString(w.s, w.bytes, 3);
    EXPECT_EQ(Text(w.s), "abab!aba");
}

// The exact tests and TextCopy take an invalid string as empty, where
// CompareWordText, CompareStrings and CopyString find it equal to anything
// or leave the target alone.
TEST(BoundedString, WorkTextHelpersTakeAnInvalidStringAsEmpty) {
    BoundedString invalid;
    Work36 w;
    CopyCString(w.s, "chat");
    EXPECT_FALSE(TextEquals(invalid, "chat"));
    EXPECT_TRUE(TextEquals(invalid, ""));
    EXPECT_EQ(CompareWordText(invalid, "chat"), kCompareEqual);
    // An invalid string and "chat" are not the same here, although CompareStrings on the next line
    // finds them equal.
    EXPECT_FALSE(TextSame(invalid, w.s));
    EXPECT_EQ(CompareStrings(invalid, w.s), kCompareEqual);

    // Copying a string onto itself keeps its text.
    TextCopy(w.s, w.s);
    EXPECT_EQ(Text(w.s), "chat");
    CopyString(w.s, invalid);
    EXPECT_EQ(Text(w.s), "chat");
    // Unlike CopyString, TextCopy empties the target when the source is invalid.
    TextCopy(w.s, invalid);
    EXPECT_EQ(Text(w.s), "");
}

// TextSet writes only the terminator, where TextCopy clears the rest of the
// buffer; both cut to the room. An invalid target is left alone.
TEST(BoundedString, TextSetKeepsTheBytesPastTheTerminator) {
    Work36 set;
    Work36 copied;
    set.Set("abcdef");
    // copied first holds "abcdef", so its byte 3 is 'd' until the second TextCopy clears it.
    TextCopy(copied.s, set.s);
    set.Set("ab");
    TextCopy(copied.s, Make(36, "ab"));
    EXPECT_EQ(Text(set.s), "ab");
    EXPECT_EQ(Text(copied.s), "ab");
    EXPECT_EQ(set.bytes[3], 'd');
    EXPECT_EQ(copied.bytes[3], 0);

    // The source overlaps the target's own buffer: one byte from index 1 gives "b".
    set.Set(set.bytes + 1, 1);
    EXPECT_EQ(Text(set.s), "b");
    std::string forty(40, 'x');
    set.Set(forty.c_str());
    EXPECT_EQ(set.Length(), 35);
    // Index -1 and index 35 (the terminator of a full 36-byte buffer) both read as 0.
    EXPECT_EQ(set.At(-1), 0);
    EXPECT_EQ(set.At(35), 0);

    BoundedString invalid;
    TextSet(invalid, "x");
    EXPECT_EQ(GetStringLength(invalid), 0);
}

TEST(BoundedString, ExportWritesWholeTextOrEmptyString) {
    BoundedString ten = Make(36, "0123456789");
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    // Ten bytes cannot hold ten characters and a terminator, so only an empty string is written
    // and buf[1] keeps its '#'.
    ExportString(buf, ten, 10);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(buf[1], '#');
    ExportString(buf, ten, 11);
    EXPECT_STREQ(buf, "0123456789");
    buf[0] = '#';
    // A size of zero writes nothing at all.
    ExportString(buf, ten, 0);
    EXPECT_EQ(buf[0], '#');
    BoundedString invalid;
    // An invalid source exports as an empty string.
    ExportString(buf, invalid, 5);
    EXPECT_EQ(buf[0], 0);
}

TEST(BoundedString, FindReportsFirstOneBasedPosition) {
    struct Case { const char* hay; const char* needle; i32 want; };
    // Positions start at 1 and 0 means not found; an empty needle is found at 1, and the search is
    // case-sensitive, so "a" is not in "Abc".
    const Case cases[] = {
        {"", "", 1}, {"abc", "", 1}, {"ab", "abc", 0}, {"cab", "ab", 2},
        {"abab", "ab", 1}, {"abc", "c", 3}, {"Abc", "a", 0}, {"abc", "abc", 1},
    };
    for (const Case& c : cases) {
        BoundedString hay = Make(36, c.hay);
        EXPECT_EQ(FindCSubstring(hay, c.needle), c.want) << c.hay << " / " << c.needle;
        EXPECT_EQ(FindSubstring(hay, Make(36, c.needle)), c.want) << c.hay << " / " << c.needle;
    }
    BoundedString invalid;
    EXPECT_EQ(FindCSubstring(invalid, "a"), 0);
    // An invalid needle acts as empty and is found at position 1.
    EXPECT_EQ(FindSubstring(Make(36, "abc"), invalid), 1);
}

TEST(BoundedString, CompareIsUnsignedBytewiseWithPrefixLess) {
    struct Case { const char* a; const char* b; u16 want; };
    // The answers are 0 for less, 1 for greater and 2 for equal (kCompareEqual); a text that is a
    // prefix of the other is less. The byte 0x8E is greater than 'e' (0x65) because bytes compare
    // unsigned.
    const Case cases[] = {
        {"abc", "abd", 0}, {"abd", "abc", 1}, {"ab", "abc", 0}, {"abc", "ab", 1},
        {"chat", "chat", 2}, {"", "", 2}, {"\x8E", "e", 1},  // é sorts above ASCII
    };
    for (const Case& c : cases) {
        BoundedString a = Make(36, c.a);
        EXPECT_EQ(CompareWordText(a, c.b), c.want) << c.a << " / " << c.b;
        EXPECT_EQ(CompareStrings(a, Make(36, c.b)), c.want) << c.a << " / " << c.b;
    }
    BoundedString invalid;
    EXPECT_EQ(CompareWordText(invalid, "anything"), 2);
    EXPECT_EQ(CompareStrings(Make(36, "a"), invalid), 2);
    // The limit is the shorter capacity: a 3-byte string equals any text it
    // starts.
    EXPECT_EQ(CompareStrings(Make(3, "ab"), Make(36, "ab")), 2);
}

TEST(BoundedString, SubstringCopyNeedsSpanInsideTextAndTarget) {
    struct Case { i16 start; i16 len; const char* want; };
    // start is one-based. A span past the text, start 0, or a negative length leaves dest as
    // "old"; a length of 0 gives "". dest has capacity 9, so it takes up to 8 bytes.
    const Case cases[] = {
        {3, 2, "cd"}, {6, 2, "old"}, {1, 0, ""}, {6, 1, "f"},
        {0, 1, "old"}, {2, -1, "old"}, {1, 6, "abcdef"}, {1, 9, "old"},
    };
    BoundedString src = Make(36, "abcdef");
    for (const Case& c : cases) {
        BoundedString dest = Make(9, "old");
        CopySubstring(src, c.start, c.len, dest);
        EXPECT_EQ(Text(dest), c.want) << c.start << "," << c.len;
    }
    BoundedString tiny = Make(3, "old");
    CopySubstring(src, 1, 3, tiny);  // three characters need four bytes
    // Make already cut "old" to "ol", so "ol" shows that the copy was refused, not cut.
    EXPECT_EQ(Text(tiny), "ol");

    // The raw form is bounded by the buffer, not by a terminator.
    static u8 raw[6] = {'a', 'b', 0, 'd', 'e', 'f'};
    BoundedString view;
    view.View(raw, 6);
    BoundedString dest = Make(9, "old");
    CopySubstring(view, 4, 2, dest);
    // The text of view ends at index 2, so a span from position 4 lies past it and is refused.
    EXPECT_EQ(Text(dest), "old");
    // The raw form reads positions 4 to 6, buffer indexes 3 to 5: "def". From position 5 it would
    // need index 7 of a 6-byte buffer, so dest keeps "def".
    CopySubstringRaw(view, 4, 3, dest);
    EXPECT_EQ(Text(dest), "def");
    CopySubstringRaw(view, 5, 3, dest);
    EXPECT_EQ(Text(dest), "def");
}

TEST(BoundedString, CodesComeFromTheListOfTheirWidth) {
    static u8 list[9] = {'a', 'a', 'a', 'b', 'b', 'b', 'c', 'c', 'c'};
    // gEndings3 is the shared table of width 3; the test puts its own 9-byte list there and
    // restores the table at the end.
    BoundedString saved = std::move(gEndings3);
    gEndings3.View(list, 9);
    BoundedString dest = Make(11, "old");
    // Entry indexes are zero-based, so index 2 takes bytes 6 to 8: "ccc".
    CopyCodeFromTable(3, 2, dest);
    EXPECT_EQ(Text(dest), "ccc");
    CopyCodeFromTable(3, 0, dest);
    EXPECT_EQ(Text(dest), "aaa");
    // Past the end, including indexes whose position would wrap in 16 or
    // 32 bits back into the list.
    CopyCString(dest, "old");
    // 65536 × 3 is 0 modulo 65536, and 0x55555556 × 3 is 2 modulo 2^32; both must still count as
    // past the end.
    for (u32 index : {3u, 65536u, 0x55555556u, 0xFFFFFFFFu}) {
        CopyCodeFromTable(3, index, dest);
        EXPECT_EQ(Text(dest), "old") << index;
    }
    // Widths 0 and 11 leave dest alone.
    CopyCodeFromTable(0, 0, dest);
    CopyCodeFromTable(11, 0, dest);
    EXPECT_EQ(Text(dest), "old");
    gEndings3 = std::move(saved);
}

TEST(BoundedString, SuggestionListKeepsUniqueCandidatesAndTheirFlags) {
    BoundedArray<BoundedString> list;
    // Room for 24 candidates of capacity 36 each.
    InitByteMatrix(list, 24, 36);
    i16 count = 0;

    gPendingSuggestionFlag = 7;
    // A one-letter candidate is not added; count and the pending flag stay as they were.
    EXPECT_EQ(AddUniqueSuggestion(Make(36, "a"), count, list), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(gPendingSuggestionFlag, 7);

    // An added candidate stores the pending flag at its slot and resets the flag to 0.
    EXPECT_EQ(AddUniqueSuggestion(Make(36, "chat"), count, list), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gSuggestionFlags[0], 7);
    EXPECT_EQ(gPendingSuggestionFlag, 0);
    gPendingSuggestionFlag = 5;
    // A duplicate is not added and does not use up the pending flag.
    EXPECT_EQ(AddUniqueSuggestion(Make(36, "chat"), count, list), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gPendingSuggestionFlag, 5);

    i16 result = 0;
    for (int k = 1; k < 24; ++k) {
        result = AddUniqueSuggestion(Make(36, ("w" + std::to_string(k)).c_str()), count, list);
        // The result becomes 1 on the add that fills the list, when k is 23 and count reaches 24.
        EXPECT_EQ(result, k == 23 ? 1 : 0) << k;
    }
    EXPECT_EQ(count, 24);
    EXPECT_EQ(Text(list[23]), "w23");
    // A full list takes nothing more and keeps its last entry.
    EXPECT_EQ(AddUniqueSuggestion(Make(36, "extra"), count, list), 1);
    EXPECT_EQ(count, 24);
    EXPECT_EQ(Text(list[23]), "w23");
    gPendingSuggestionFlag = 0;
}

TEST(BoundedString, BigEndianReaders) {
    const u8 bytes[4] = {0x00, 0x00, 0x01, 0x02};
    // 0x00000102 and 0x0102 are both 258.
    EXPECT_EQ(ReadBigEndian32(bytes), 258u);
    EXPECT_EQ(ReadBigEndian16(bytes + 2), 258);
    const u8 high[4] = {0xFF, 0xFE, 0x80, 0x01};
    EXPECT_EQ(ReadBigEndian16(high), 65534);
    EXPECT_EQ(ReadBigEndian32(high), 0xFFFE8001u);
}

TEST(BoundedString, PackedCaselessTextMatchesWordsInEitherCase) {
    // Letters pack from the low byte up, in lowercase, one byte every 8 bits.
    constexpr u64 kThe = 't' | u64{'h'} << 8 | u64{'e'} << 16;
    struct Case {
        u32 capacity;
        const char* text;
        u32 longest;
        u64 packed;
    };
    // A text longer than longest, or an empty one, packs to 0. With capacity 3, "the" is stored as
    // "th", 0x6874. Case folding also covers bytes with the high bit set.
    const Case cases[] = {
        {36, "the", 5, kThe},   {36, "The", 5, kThe},      {36, "THE", 5, kThe},
        {4, "tHe", 5, kThe},    {8, "the", 3, kThe},       {36, "then", 3, 0},
        {36, "", 5, 0},         {36, "theirs", 5, 0},      {3, "the", 5, 0x6874},  // clamped to "th"
        {36, "a", 1, 'a'},      {36, "T\x80", 2, 't' | u64{0xA0} << 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.capacity);
        const BoundedString s = Make(c.capacity, c.text);
        EXPECT_EQ(PackedCaselessText(s, c.longest), c.packed);
    }
    // A text that fills its buffer without a terminator ends with it.
    static u8 raw[3] = {'H', 'i', 'S'};
    BoundedString view;
    view.View(raw, 3);
    // With no terminator, the text runs to the buffer end, "HiS", and packs as "his".
    EXPECT_EQ(PackedCaselessText(view, 5), 'h' | u64{'i'} << 8 | u64{'s'} << 16);
    EXPECT_EQ(PackedCaselessText(BoundedString{}, 5), 0u);
}

// A block copy gives what the measured copy gives, whatever lies past the
// text in either block: every length of text, with stale bytes or zeros
// behind it, and a block with no terminator.
TEST(BoundedString, WordBlockCopyIsTheMeasuredCopy) {
    // Behind the terminator: zeros, letters, a byte the zero test may mark
    // falsely (1) and bytes of the high half; the text of small letters or
    // of accented ones (high bit set).
    for (u32 length = 0; length <= kWordBlockBytes; ++length) {
        for (const u8 behind : {u8{0}, u8{'q'}, u8{0xFF}, u8{1}, u8{0x80}}) {
            for (const u8 base : {u8{'a'}, u8{0x87}}) {
                SCOPED_TRACE(testing::Message() << "length " << length << " behind " << int{behind} << " base "
                                                << int{base});
                BoundedString from = Make(kWordBlockBytes, "");
                for (u32 k = 0; k < kWordBlockBytes; ++k)
                    from.data[k] = k < length ? static_cast<u8>(base + k % 26) : k == length ? 0 : behind;
                BoundedString measured = Make(kWordBlockBytes, "");
                BoundedString copied = Make(kWordBlockBytes, "");
                BoundedString twice = Make(kWordBlockBytes, "");
                BoundedString second = Make(kWordBlockBytes, "");
                std::memset(measured.data, 'x', kWordBlockBytes);
                std::memset(copied.data, 'x', kWordBlockBytes);
                std::memset(twice.data, 'x', kWordBlockBytes);
                std::memset(second.data, 'y', kWordBlockBytes);
                i32 n = GetStringLength(from);
                // The expected length is clamped to measured.last, as a copy into a block of that
                // size would be.
                if (n > measured.last) n = measured.last;
                CopyBytesToString(measured, from.data, n);
                EXPECT_EQ(CopyWordBlock(copied.data, from.data), n);
                EXPECT_EQ(std::memcmp(copied.data, measured.data, kWordBlockBytes), 0);
                // second starts full of 'y', unlike twice, so both targets must be fully rewritten
                // to match measured.
                EXPECT_EQ(CopyWordBlockTwice(twice.data, second.data, from.data), n);
                EXPECT_EQ(std::memcmp(twice.data, measured.data, kWordBlockBytes), 0);
                EXPECT_EQ(std::memcmp(second.data, measured.data, kWordBlockBytes), 0);
            }
        }
    }
}

// A short copy writes exactly its n bytes; the source is a block of n
// bytes alone, so that a sanitizer build sees any read past it.
TEST(BoundedString, FewBytesCopyWritesItsBytesAlone) {
    for (u32 n = 0; n < kWordBlockBytes; ++n) {
        SCOPED_TRACE(testing::Message() << "n " << n);
        // The source is exactly n bytes, or one byte when n is 0.
        std::unique_ptr<u8[]> from(new u8[n == 0 ? 1 : n]);
        for (u32 k = 0; k < n; ++k) from[k] = static_cast<u8>('A' + k);
        u8 to[kWordBlockBytes + 16];
        std::memset(to, 'x', sizeof to);
        // Eight guard bytes before the target and more after it must keep their 'x'.
        CopyFewBytes(to + 8, from.get(), n);
        for (u32 k = 0; k < sizeof to; ++k) {
            const bool inside = k >= 8 && k < 8 + n;
            ASSERT_EQ(to[k], inside ? static_cast<u8>('A' + (k - 8)) : u8{'x'}) << k;
        }
    }
}
