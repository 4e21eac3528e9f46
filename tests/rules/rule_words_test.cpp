// The shared rule helpers: literal tests with the capital of word 0, the
// resume gate and the report commit, record removal in the segment table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../checking/word_table_fixture.h"
#include "frame/mac_roman.h"
#include "rules/rule_words.h"

namespace {

using word_table::Build;

class RuleWordsTest : public word_table::WordTableTest {};

TEST_F(RuleWordsTest, LiteralsAndTheCapitalOfWordZero) {
    Build("The cat saw The MAY ./");
    gWords[0].WordCaseMode = 1;
    gWords[3].WordCaseMode = 1;
    gWords[4].WordCaseMode = 3;
    EXPECT_TRUE(rules::Is(0, "the"));
    EXPECT_TRUE(rules::Is(0, "The"));
    EXPECT_TRUE(rules::Is(-1, "the")) << "word -1 reads word 0";
    EXPECT_FALSE(rules::Is(3, "the")) << "only word 0 is lowered";
    EXPECT_FALSE(rules::Is(4, "may")) << "all capitals stay exact";
    EXPECT_TRUE(rules::IsAnyCase(4, "May"));
    EXPECT_FALSE(rules::IsAnyCase(4, "Ma")) << "a literal shorter than the word";
    EXPECT_FALSE(rules::IsAnyCase(4, "Mayor")) << "a literal longer than the word";
    EXPECT_FALSE(rules::Is(1, "ca"));
    EXPECT_FALSE(rules::Is(1, "cats"));
    EXPECT_TRUE(rules::Begins(1, "ca"));
    EXPECT_TRUE(rules::Contains(2, "a"));
    EXPECT_TRUE(rules::Ends(2, "aw"));
    gWords[0].WordCaseMode = 3;
    EXPECT_FALSE(rules::Is(0, "the"));
}

// A word read once for a run of tests answers each as Is does: the first
// word's capital initial, capitals elsewhere, a literal that agrees only in
// its first letter, the empty literal and a text that is not valid.
TEST_F(RuleWordsTest, WordReadOnceForARunOfTests) {
    Build("The cat The MAY ./");
    gWords[0].WordCaseMode = 1;
    gWords[2].WordCaseMode = 1;
    gWords[3].WordCaseMode = 3;
    const char* const literals[] = {"the", "The", "cat", "ca", "cats", "may", "MAY", "", "."};
    for (const i32 w : {0, 1, 2, 3, 4}) {
        const rules::LiteralWord t = rules::ReadLiteralWord(w);
        for (const char* l : literals) EXPECT_EQ(rules::Is(t, l), rules::Is(w, l)) << w << " " << l;
    }
    EXPECT_TRUE(rules::Is(rules::ReadLiteralWord(0), "the"));
    EXPECT_FALSE(rules::Is(rules::ReadLiteralWord(2), "the")) << "only word 0 is lowered";
    BoundedString held = std::move(gWords[1].WordText);
    gWords[1].WordText.Release();
    const rules::LiteralWord none = rules::ReadLiteralWord(1);
    for (const char* l : literals) EXPECT_EQ(rules::Is(none, l), rules::Is(1, l)) << l;
    gWords[1].WordText = std::move(held);
}

// Without regard to case: every letter lowered on both sides, accented
// capitals included; an empty literal matches an empty text (a terminator
// first, no bytes, an invalid text) and nothing else. A list asks each
// literal in turn.
TEST_F(RuleWordsTest, LiteralsWithoutRegardToCase) {
    Build("MAY été Ça s ./");
    struct Case {
        i32 word;
        const char* literal;  // UTF-8
        bool same;
    } cases[] = {
        {0, "may", true}, {0, "mAy", true}, {0, "ma", false}, {0, "mayor", false}, {0, "", false},
        {1, "ÉTÉ", true}, {1, "étÉ", true}, {1, "ete", false}, {2, "ça", true},    {2, "cA", false},
        {3, "S", true},   {3, "s", true},   {3, "st", false},  {-1, "May", true},  {4, ".", true},
    };
    for (const Case& c : cases) {
        const std::string l = word_table::ToMacRoman(c.literal);
        const char* const list[] = {"zz", "q", l.c_str(), nullptr};
        EXPECT_EQ(rules::IsAnyCase(c.word, l.c_str()), c.same) << c.word << " " << c.literal;
        EXPECT_EQ(rules::IsOneOfAnyCase(c.word, list), c.same) << c.word << " " << c.literal;
    }
    BoundedString held = std::move(gWords[1].WordText);
    u8 bytes[2] = {0, 'a'};
    const char* const withEmpty[] = {"a", "", nullptr};
    const char* const letters[] = {"a", "A", nullptr};
    for (const i32 n : {2, 0, -1}) {  // -1: no valid text
        if (n < 0) gWords[1].WordText.Release();
        else gWords[1].WordText.View(bytes, static_cast<u32>(n));
        EXPECT_TRUE(rules::IsAnyCase(1, "")) << n;
        EXPECT_FALSE(rules::IsAnyCase(1, "a")) << n;
        EXPECT_TRUE(rules::IsOneOfAnyCase(1, withEmpty)) << n;
        EXPECT_FALSE(rules::IsOneOfAnyCase(1, letters)) << n;
    }
    gWords[1].WordText = std::move(held);
    // A list finds the bytes that lower to the text's first byte lowered as
    // that byte and its capital: no byte lowers from anything else.
    for (u32 c = 0; c < 256; ++c) {
        const u8 b = ToLowerMacRoman(static_cast<u8>(c));
        EXPECT_TRUE(c == b || c == ToUpperMacRoman(b)) << c;
        EXPECT_EQ(ToLowerMacRoman(ToUpperMacRoman(b)), b) << c;
    }
}

// A list that knows its first letters refuses only the words the plain
// list refuses: capitals on either side, the first word's capital initial,
// literals that begin above ASCII or are empty, and empty texts.
TEST_F(RuleWordsTest, ListsThatKnowTheirFirstLetters) {
    static constexpr rules::LiteralList kPlain = {"may", "Ze", "b", nullptr};
    static constexpr rules::LiteralList kAccented = {"x", "\x83t\x8E", nullptr};  // "Été"
    static constexpr rules::LiteralList kEmpty = {"q", "", nullptr};
    Build("May MAY zE été bus B ./");
    gWords[0].WordCaseMode = 1;
    gWords[1].WordCaseMode = 3;
    gWords[5].WordCaseMode = 1;
    struct Case {
        i32 word;
        bool plain, plainAnyCase, accentedAnyCase;
    } cases[] = {
        {0, true, true, false},   {1, false, true, false}, {2, false, true, false}, {3, false, false, true},
        {4, false, false, false}, {5, false, true, false}, {6, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::IsOneOf(c.word, kPlain), c.plain) << c.word;
        EXPECT_EQ(rules::IsOneOfAnyCase(c.word, kPlain), c.plainAnyCase) << c.word;
        EXPECT_EQ(rules::IsOneOfAnyCase(c.word, kAccented), c.accentedAnyCase) << c.word;
        EXPECT_FALSE(rules::IsOneOf(c.word, kAccented)) << c.word;
        EXPECT_FALSE(rules::IsOneOfAnyCase(c.word, kEmpty)) << c.word;
    }
    BoundedString held = std::move(gWords[1].WordText);
    u8 bytes[2] = {0, 'q'};
    for (const i32 n : {2, 0, -1}) {  // -1: no valid text
        if (n < 0) gWords[1].WordText.Release();
        else gWords[1].WordText.View(bytes, static_cast<u32>(n));
        EXPECT_TRUE(rules::IsOneOfAnyCase(1, kEmpty)) << n;
        EXPECT_FALSE(rules::IsOneOfAnyCase(1, kPlain)) << n;
        EXPECT_EQ(rules::IsOneOf(1, kEmpty), rules::IsOneOf(1, kEmpty.items)) << n;
        EXPECT_EQ(rules::IsOneOf(1, kPlain), rules::IsOneOf(1, kPlain.items)) << n;
    }
    gWords[1].WordText = std::move(held);
}

// A word refused by its first two bytes or by the shortest literal's
// length is one the plain list refuses: a one-letter literal, a second
// byte above ASCII, the first word's capital initial, capitals elsewhere,
// and texts of one or two bytes with no terminator, which the whole test
// reads to the end of their buffer. A shortest literal longer than the
// eight bytes read at once refuses no word of its length.
TEST_F(RuleWordsTest, ListsThatKnowTheirFirstTwoBytes) {
    static constexpr rules::LiteralList kPairs = {"may", "m", "D\x8Ej\x88", "it", nullptr};  // "Déjà"
    static constexpr rules::LiteralList kLong = {"mayor", "itself", nullptr};
    static constexpr rules::LiteralList kLonger = {"mayoralty", nullptr};
    Build("May mAY m déjà DÉJÀ It ITS Mayor itSelf mayoralty ./");
    gWords[0].WordCaseMode = 1;
    gWords[1].WordCaseMode = 3;
    gWords[6].WordCaseMode = 3;
    struct Case {
        i32 word;
        bool exact, anyCase, longExact, longAnyCase;
    } cases[] = {{0, true, true, false, false},   {1, false, true, false, false}, {2, true, true, false, false},
                 {3, false, true, false, false},  {4, false, true, false, false}, {5, false, true, false, false},
                 {6, false, false, false, false}, {7, false, false, false, true},  {8, false, false, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(rules::IsOneOf(c.word, kPairs), c.exact) << c.word;
        EXPECT_EQ(rules::IsOneOfAnyCase(c.word, kPairs), c.anyCase) << c.word;
        EXPECT_EQ(rules::IsOneOf(c.word, kLong), c.longExact) << c.word;
        EXPECT_EQ(rules::IsOneOfAnyCase(c.word, kLong), c.longAnyCase) << c.word;
        EXPECT_FALSE(rules::IsOneOfAnyCase(c.word, kLonger)) << c.word;
    }
    EXPECT_TRUE(rules::IsOneOf(9, kLonger));
    EXPECT_TRUE(rules::IsOneOfAnyCase(9, kLonger));
    BoundedString held = std::move(gWords[2].WordText);
    u8 bytes[2] = {'m', 'a'};
    for (const u32 n : {1u, 2u}) {
        gWords[2].WordText.View(bytes, n);
        EXPECT_EQ(rules::IsOneOf(2, kPairs), rules::IsOneOf(2, kPairs.items)) << n;
        EXPECT_EQ(rules::IsOneOfAnyCase(2, kPairs), rules::IsOneOfAnyCase(2, kPairs.items)) << n;
        EXPECT_EQ(rules::IsOneOf(2, kLong), rules::IsOneOf(2, kLong.items)) << n;
    }
    gWords[2].WordText = std::move(held);
}

// Begins, contains and ends read word 0 with its capital initial lowered
// too, an accented capital included; other words and words in capitals
// as written.
TEST_F(RuleWordsTest, PartialLiteralsAndTheCapitalOfWordZero) {
    struct Case {
        const char* sentence;
        i32 word;
        const char *begins, *contains, *ends;  // the literals (UTF-8)
        bool begun, contained, ended;
    } cases[] = {
        {"Whoever/A~1 came ./", 0, "who", "who", "whoever", true, true, true},
        {"whoever came ./", 0, "who", "who", "whoever", true, true, true},
        {"WHOEVER/A~3 came ./", 0, "who", "who", "whoever", false, false, false},
        {"and Whoever/A~1 ./", 1, "who", "ho", "whoever", false, true, false},
        {"Était/A~1 là ./", 0, "étai", "éta", "était", true, true, true},
        {"il Était/A~1 ./", 1, "étai", "éta", "était", false, false, false},
    };
    for (const Case& c : cases) {
        Build(c.sentence);
        const std::string b = word_table::ToMacRoman(c.begins);
        const std::string n = word_table::ToMacRoman(c.contains);
        const std::string e = word_table::ToMacRoman(c.ends);
        EXPECT_EQ(rules::Begins(c.word, b.c_str()), c.begun) << c.sentence;
        EXPECT_EQ(rules::Contains(c.word, n.c_str()), c.contained) << c.sentence;
        EXPECT_EQ(rules::Ends(c.word, e.c_str()), c.ended) << c.sentence;
    }
}

TEST_F(RuleWordsTest, GateAndCommit) {
    struct Case {
        u16 lastRule;
        i16 lastPos;
        RuleCode code;
        i32 pos;
        bool may;
    } cases[] = {
        {0, -1, 40, 0, true}, {40, 3, 40, 3, false}, {40, 3, 40, 4, true},
        {41, 0, 40, 9, false}, {39, 9, 40, 0, true}, {40, 300, 40, 200, false},
    };
    for (const Case& c : cases) {
        gLastRule = c.lastRule;
        gLastErrorPos = c.lastPos;
        EXPECT_EQ(rules::MayReport(c.code, c.pos), c.may) << c.lastRule << "@" << c.lastPos << " " << c.code << "@" << c.pos;
    }
    gLastRule = 7;
    gLastErrorPos = 2;
    rules::RuleReport r;
    r.code = 44;
    r.pos = 5;
    r.variant = 'S';
    r.extent = 127;
    u16 out = 0;
    EXPECT_EQ(rules::Commit(r, out), 44);
    EXPECT_EQ(out, 5);
    EXPECT_EQ(gErrorVariant, 'S');
    EXPECT_EQ(gErrorExtent, 127);
    EXPECT_EQ(gLastRule, 7) << "the dispatcher records";
    EXPECT_EQ(gLastErrorPos, 2);
}

TEST_F(RuleWordsTest, SegmentRecordRemovalKeepsLinks) {
    rules::ClearSegmentTable();
    EXPECT_EQ(gSegments[127].Link, 255);
    // Records 0..7; records 3 and 4 leave, record 2 stands for them.
    const u8 links[8] = {255, 0, 254, 2, 3, 4, 1, 6};
    for (i32 k = 0; k < 8; ++k) {
        gSegments[k].FirstWord = static_cast<u8>(k);
        gSegments[k].Link = links[k];
    }
    gSegmentCount = 8;
    rules::RemoveSegmentRecords(2, 2);
    ASSERT_EQ(gSegmentCount, 6);
    const u8 first[6] = {0, 1, 2, 5, 6, 7};
    const u8 expected[6] = {255, 0, 254, 2, 1, 4};  // into -> standing, past -> -2
    for (i32 k = 0; k < 6; ++k) {
        EXPECT_EQ(gSegments[k].FirstWord, first[k]) << k;
        EXPECT_EQ(gSegments[k].Link, expected[k]) << k;
    }
    EXPECT_EQ(rules::AdjustSegmentLink(65535, 2, 2), 65535);
    EXPECT_EQ(rules::AdjustSegmentLink(4, 2, 2), 2);
    EXPECT_EQ(rules::AdjustSegmentLink(9, 2, 2), 7);
    rules::RemoveSegmentRecords(4, 5);  // more than stand after it: only those leave
    EXPECT_EQ(gSegmentCount, 5);
}

// Every byte of every record is cleared, in the table of 128 records and in
// one whose size is no multiple of the records stored at once; nothing past
// the table is written.
TEST_F(RuleWordsTest, SegmentTableClearTouchesEveryRecordAndNoMore) {
    const auto cleared = [](const SegmentRecord& r) {
        return r.Gender == 0 && r.Number == 0 && r.Person == 0 && r.SegmentKind == 0 && r.State == 0 &&
               r.FirstWord == 0 && r.LastWord == 0 && r.Link == 255;
    };
    std::memset(gSegments.data, 0x5A, gSegments.count * sizeof(SegmentRecord));
    gSegmentCount = 9;
    rules::ClearSegmentTable();
    EXPECT_EQ(gSegmentCount, 0);
    for (u32 k = 0; k < gSegments.count; ++k) EXPECT_TRUE(cleared(gSegments.data[k])) << k;

    BoundedArray<SegmentRecord> whole = std::move(gSegments);
    for (const u32 n : {1u, 7u, 8u, 13u, 16u}) {
        SegmentRecord records[17];
        std::memset(records, 0x5A, sizeof records);
        gSegments.View(records, n);
        rules::ClearSegmentTable();
        for (u32 k = 0; k < n; ++k) EXPECT_TRUE(cleared(records[k])) << n << " " << k;
        EXPECT_EQ(records[n].Link, 0x5A) << n;
        EXPECT_EQ(records[n].Gender, 0x5A) << n;
    }
    gSegments = std::move(whole);
}

}  // namespace
