// Syntactic category of a reading from its class, features, mark and the
// words before it; the French -is shorthand split into six readings.
#include "checking/syntactic_code.h"

#include "word_table_fixture.h"

namespace {

using namespace word_table;
using SyntacticCodeTest = WordTableTest;

TEST_F(SyntacticCodeTest, CategoriesOfReadings) {
    struct Case {
        u16 language;
        const char* sentence;
        i16 word;
        u8 code, cls, features;
    };
    const Case cases[] = {
        {3, "x/#22", 0, 0, 22, 0},
        {0, "x/#22", 0, 0, 22, 0},
        {3, "x/#25", 0, 10, 25, 0},
        {0, "x/#25", 0, 10, 25, 0},
        {0, "to/#32 go/#128.0.0.50", 1, 13, 128, 0},           // "to" + base form
        {0, "he/U went/#128.0.0.50", 1, 14, 128, 0},
        {0, "the/c crossed/#128.4.0.20 road", 1, 10, 'B', 0},  // participle as adjective
        {0, "has/#128.1.0.37 crossed/#128.4.0.20", 1, 11, 128, 4},
        // A participle of its own after its helping verb, over two adverbs,
        // over an adverb read first as a conjunction ("now"), and after the
        // pronoun of a question; a group between leaves the adjective.
        {0, "has/#128.1.0.37 not/#20.0.18 yet/#20.0.18 gone/#128.4.0.20", 3, 11, 128, 4},
        {0, "has/#128.1.0.37 now/#17.0.17+#20.0.18 gone/#128.4.0.20", 2, 11, 128, 4},
        {0, "has/#128.1.0.38 it/[.0.3 gone/#128.4.0.20", 2, 11, 128, 4},
        {0, "had/#128.3.0.38 the/c.0.7 work/A.0.10 done/#128.4.0.20", 3, 10, 'B', 0},
        {0, "is/#128.1.0.37 now/#17.0.17+#20.0.18 planned/#128.3.0.20", 2, 11, 128, 3},
        {0, "x/|.0.9", 0, 9, '|', 0},                          // keeps its category
        {3, "il/U a/#131.24 fini/#128.3", 2, 11, 128, 3},
        {3, "le/d fini/#128.3", 1, 10, 128, 3},
        {3, "de/! manger/#128.0", 1, 13, 128, 0},
        {3, "ce/O chat/A", 0, 8, 'O', 0},
        {3, "il/U", 0, 1, 'U', 0},
    };
    for (const Case& c : cases) {
        gCheckingLanguage = c.language;
        Build(c.sentence);
        EXPECT_EQ(DeriveSyntacticCode(c.word, 0), c.code) << c.sentence;
        EXPECT_EQ(gWords[c.word].ReadingClasses[0], c.cls) << c.sentence;
        EXPECT_EQ(gWords[c.word].ReadingFeatures[0], c.features) << c.sentence;
    }
}

TEST_F(SyntacticCodeTest, FrenchShorthandBecomesSixReadings) {
    gCheckingLanguage = 3;
    Build("il/U a/#131.24 fini/#128.55.0.7");
    EXPECT_EQ(DeriveSyntacticCode(2, 0), 11);  // after an auxiliary
    const WordRecord& w = gWords[2];
    ASSERT_EQ(w.ReadingCount, 6);
    EXPECT_EQ(w.ReadingFeatures[0], 3);
    const u8 persons[] = {6, 7, 24, 25, 48};
    for (u16 j = 1; j < 6; ++j) {
        EXPECT_EQ(w.ReadingFeatures[j], persons[j - 1]);
        EXPECT_EQ(w.ReadingCategories[j], 14);
        EXPECT_EQ(w.ReadingClasses[j], 128);
        EXPECT_EQ(w.ReadingMarks[j], 7);
    }
    // A word with more readings keeps at most eight.
    Build("le/d fini/A+B+C+#128.55");
    DeriveSyntacticCode(1, 3);
    EXPECT_EQ(gWords[1].ReadingCount, 8);
    EXPECT_EQ(gWords[1].ReadingClasses[2], 'C');  // the readings before stay
    EXPECT_EQ(gWords[1].ReadingFeatures[7], 25);  // 6, 7, 24, 25 fit; 48 does not
}

// The spelling check passes over the preparation of a sentence whose
// readings can neither come out unknown nor hold rule 53: every class,
// features byte and category it passes over must derive as it says,
// whatever word stands before.
TEST_F(SyntacticCodeTest, ReadingsSaidKnownDeriveAsKnown) {
    const char* befores[] = {"", "to/#32 ", "has/#128.1.0.30 ", "le/d "};
    for (u16 language : {u16{0}, u16{3}}) {
        gCheckingLanguage = language;
        for (u32 cls = 1; cls < 256; ++cls)
            for (u8 features : {u8{0}, u8{3}, u8{4}, u8{55}})
                for (u8 category : {u8{0}, u8{9}, u8{20}, u8{32}}) {
                    if (ReadingMayBeUnknown(static_cast<u8>(cls), features, category)) continue;
                    for (const char* before : befores) {
                        const std::string sentence = std::string(before) + "w/#" + std::to_string(cls) + "." +
                                                     std::to_string(features) + "." + std::to_string(category) +
                                                     ".20";
                        Build(sentence);
                        const i16 i = static_cast<i16>(gWordCount - 1);
                        const u8 code = category == 20 ? category : DeriveSyntacticCode(i, 0);
                        EXPECT_NE(code, 32) << language << " " << sentence;
                        EXPECT_FALSE(gWords[i].ReadingClasses[0] == '@' && gWords[i].ReadingFeatures[0] == 0)
                            << language << " " << sentence;
                    }
                }
    }
    // Only a verb reading with a modal's mark makes the participle after
    // it category 53.
    gCheckingLanguage = 0;
    for (u32 cls = 1; cls < 256; ++cls)
        for (u8 mark : {u8{0}, u8{27}, u8{28}, u8{33}, u8{34}, u8{37}}) {
            if (ReadingMayBeModal(static_cast<u8>(cls), mark)) continue;
            for (const char* form : {"done/#128.4.0.20", "went/#128.3.0.20"}) {
                const std::string sentence = "x/#" + std::to_string(cls) + ".0.0." + std::to_string(mark) + " " + form;
                Build(sentence);
                DeriveSyntacticCode(0, 0);
                EXPECT_NE(DeriveSyntacticCode(1, 0), 53) << sentence;
            }
        }
    EXPECT_TRUE(ReadingMayBeModal(128, 30));
    Build("can/#128.0.0.30 done/#128.4.0.20");
    DeriveSyntacticCode(0, 0);
    EXPECT_EQ(DeriveSyntacticCode(1, 0), 53);
}

// The kinds of a stored class, found once per language, answer as the
// tests on the class the rules read: every class, features byte and
// category, and every mark for the modal's test.
TEST_F(SyntacticCodeTest, FirstReadingKindsAnswerAsTheClassTests) {
    for (u16 language : {u16{0}, u16{3}}) {
        gCheckingLanguage = language;
        const u8* kinds = kFirstReadingKinds.kind[language == 0 ? 0 : 1];
        for (u32 stored = 0; stored < 256; ++stored) {
            const u8 kind = kinds[stored];
            const u8 cls = language == 0 ? EnglishRuleClass(static_cast<u8>(stored)) : static_cast<u8>(stored);
            EXPECT_EQ((kind & kFirstClass20) != 0, cls == 20) << language << " " << stored;
            for (u32 mark = 0; mark < 256; ++mark)
                ASSERT_EQ((kind & kFirstModalClass) != 0 && mark >= 28 && mark <= 33,
                          ReadingMayBeModal(cls, static_cast<u8>(mark)))
                    << language << " " << stored << " " << mark;
            for (u32 category = 0; category < 256; ++category)
                for (u8 features : {u8{0}, u8{1}, u8{55}})
                    ASSERT_EQ(StoredReadingMayBeUnknown(kind, features, static_cast<u8>(category)),
                              ReadingMayBeUnknown(cls, features, static_cast<u8>(category)))
                        << language << " " << stored << " " << +features << " " << category;
        }
    }
    // The remap itself, on the classes it moves and one it keeps.
    const u8 remapped[][2] = {{'8', 'B'}, {'9', 'A'}, {':', 20}, {';', 128}, {'7', 'C'}, {'@', '@'}};
    for (const auto& r : remapped) EXPECT_EQ(EnglishRuleClass(r[0]), r[1]) << r[0];
}

}  // namespace
