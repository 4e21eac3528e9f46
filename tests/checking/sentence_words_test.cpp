// The sentence word analysis on word tables as the tokenizer leaves them:
// English contractions, lone symbols, address tokens, quotes, fallback
// readings and punctuation readings; user-lexicon replacements applied and
// reported once per sentence, within the text's capacity.
#include "checking/sentence_words.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "checking/dispatcher.h"
#include "checking/sentence_check.h"
#include "frame/loader.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "krzlib.h"
#include "lexicon/lex_lookup.h"
#include "lexicon/lex_records.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"
#include "tests/frame/clamp_guard.h"
#include "lexicon_fixture.h"
#include "paragraph_fixture.h"
#include "word_table_fixture.h"

namespace {

using word_table::Build;
using word_table::Texts;

struct Merge {
    i32 first, last, index;
    bool operator==(const Merge&) const = default;
};
std::vector<Merge> gMerges;
void RecordMerge(i32 first, i32 last, i32 index) { gMerges.push_back({first, last, index}); }

struct Report {
    i32 first, last;
    RuleCode code;
    u16 adjust;
};
std::vector<Report> gReports;
u16 RecordHit(i32 first, i32 last, RuleCode code, u16, u16, const BoundedString&, u16, const StringList&,
              u16 adjust) {
    gReports.push_back({first, last, code, adjust});
    return 1;
}

class SentenceWordsTest : public word_table::WordTableTest {
protected:
    void SetUp() override {
        WordTableTest::SetUp();
        gMerges.clear();
        gReports.clear();
        std::memset(gSpecialChars.data, 0, gSpecialChars.count);
        ++gSettingsEdits;
        SetDefaultSpaces();
        SetDefaultPunctSigns();
        text_.Allocate(400);
    }

    // Analyses the table as built from `notation`; the text holds the words
    // separated by blanks, as the notation's offsets say.
    void Analyse(const std::string& notation, i16 combination = 0, u16 plain = 1) {
        Build(notation);
        std::string joined;
        for (u16 i = 0; i < gWordCount; ++i) {
            if (i) joined += ' ';
            joined += reinterpret_cast<const char*>(gWords[i].WordText.data);
        }
        CopyCString(text_, joined.c_str());
        gSentenceAnalysisCalls = 0;
        AnalyseClearedSentenceWords(text_, 0, plain, 0, RecordHit, RecordMerge, 1, 0, combination, NumberSentenceWords());
    }

    BoundedString text_;
};

TEST_F(SentenceWordsTest, EnglishContractions) {
    gCheckingLanguage = 0;
    struct Case {
        const char* sentence;
        i16 combination;
        const char* expanded;
    };
    const Case cases[] = {
        {"That's been late .", 0, "That has been late ."},
        {"that's it .", 0, "that is it ."},
        {"it's been", 0, "it is been"},  // "has" needs two words after the contraction
        {"I'd gone .", 0, "I had gone ."},
        {"I'd gone .", 1, "I would gone ."},
        // "'d" only after a pronoun ending; "'ve" also after a modal
        {"It'd who'd could've", 0, "It'd who'd could have"},
        {"must've gone", 0, "must have gone"},
        {"doesn't", 0, "does not"},
        {"Won't", 0, "Will not"},
        {"can't", 0, "can not"},
        {"let's go", 0, "let us go"},
        {"We're here", 0, "We are here"},
        {"I'm here", 0, "I am here"},
        {"They'll see", 0, "They will see"},
        {"you've seen", 0, "you have seen"},
        // the pronoun in lower case keeps its small letter
        {"i'm here", 0, "i am here"},
        {"i've seen", 0, "i have seen"},
        {"i'd gone", 1, "i would gone"},
    };
    for (const Case& c : cases) {
        Analyse(c.sentence, c.combination);
        EXPECT_EQ(Texts(), c.expanded) << c.sentence << " / " << c.combination;
    }
    // "'d" is the only ambiguous contraction; bit k of the combination is
    // the k-th one.
    Analyse("I'd say you'd go .", 2);
    EXPECT_EQ(Texts(), "I had say you would go .");
    EXPECT_EQ(gWords[0].AmbiguityFlag, 1);
    EXPECT_EQ(gWords[3].AmbiguityFlag, 1);
    EXPECT_EQ(gWords[2].AmbiguityFlag, 0);
}

TEST_F(SentenceWordsTest, InsertedWordTakesTheContractionsOffsets) {
    gCheckingLanguage = 0;
    Analyse("He doesn't know");
    ASSERT_EQ(Texts(), "He does not know");
    EXPECT_EQ(gWords[2].StartOffset, 3u);
    EXPECT_EQ(gWords[2].EndOffset, 9u);
    EXPECT_EQ(gWords[2].SourceIndex, gWords[1].SourceIndex);
    EXPECT_EQ(GetStringLength(gWords[2].SeparatorText), 0);
    EXPECT_EQ(gWords[3].StartOffset, 11u);  // "know" keeps its own
}

TEST_F(SentenceWordsTest, ContractionsStopAtAFullTable) {
    gCheckingLanguage = 0;
    std::string words;
    for (int i = 0; i < 127; ++i) words += "go ";
    Analyse(words + "don't");
    EXPECT_EQ(gWordCount, 128);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gWords[127].WordText.data)), "don't");
}

// More words than records: the words past the table read and write its
// last record, as any index past a table does (each access a counted
// clamp), and leave the memory past the table alone; the words the table
// holds read as they do in a table that holds them all.
TEST_F(SentenceWordsTest, WordsPastTheTableTakeItsLastRecord) {
    // The readings are compared, so the English dictionary must be the one
    // in use, whatever language an earlier test left selected.
    SelectLanguageTables(0);
    const std::string notation = "the cat sat on mats";
    Analyse(notation);
    const std::string first = word_table::Readings(0), second = word_table::Readings(1);
    Build(notation);
    CopyCString(text_, "the cat sat on mats");
    const std::string beyond = word_table::Readings(3);
    const u32 count = gWords.count;
    const i32 last = gWords.last;
    gWords.count = 3;
    gWords.last = 2;
    TakeClamps();
    AnalyseClearedSentenceWords(text_, 0, 1, 0, RecordHit, RecordMerge, 1, 0, 0, NumberSentenceWords());
    const u32 clamps = TakeClamps();
    gWords.count = count;
    gWords.last = last;
    EXPECT_GT(clamps, 0u);
    EXPECT_EQ(word_table::Readings(0), first);
    EXPECT_EQ(word_table::Readings(1), second);
    EXPECT_EQ(word_table::Readings(3), beyond);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gWords[3].WordText.data)), "on");
}

TEST_F(SentenceWordsTest, FrenchWordsKeepTheirApostrophes) {
    gCheckingLanguage = 3;
    Analyse("aujourd'hui il pleut");
    EXPECT_EQ(Texts(), "aujourd'hui il pleut");
}

// A word's text reads up to its first zero, at most the work string's
// length: what stood past that in its record is cleared by the analysis.
TEST_F(SentenceWordsTest, WordTextsEndAtTheirFirstZero) {
    gCheckingLanguage = 3;
    Build("il pleut");
    const u32 room = gWords[0].WordText.count;
    ASSERT_GE(room, 8u);
    std::memset(gWords[0].WordText.data, 'a', room);  // no terminator
    gWords[1].WordText.data[7] = 'x';                  // a stale byte past "pleut"
    CopyCString(text_, (std::string(room, 'a') + " pleut").c_str());
    gSentenceAnalysisCalls = 0;
    AnalyseClearedSentenceWords(text_, 0, 1, 0, RecordHit, RecordMerge, 1, 0, 0, NumberSentenceWords());
    const struct {
        i32 word;
        std::string text;
    } cases[] = {{0, std::string(room - 1, 'a')}, {1, "pleut"}};
    for (const auto& c : cases) {
        const BoundedString& t = gWords[c.word].WordText;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.data), c.text.size()), c.text) << c.word;
        for (u32 k = static_cast<u32>(c.text.size()); k < t.count; ++k) EXPECT_EQ(t.data[k], 0) << c.word << " " << k;
    }
}

TEST_F(SentenceWordsTest, LoneSymbolsLeaveTheTable) {
    gCheckingLanguage = 3;
    Analyse("il § dit ^ oui .");
    EXPECT_EQ(Texts(), "il dit oui .");
    EXPECT_EQ(gMerges, (std::vector<Merge>{{1, 1, -1}, {2, 2, -1}}));
    // The records the removed words vacated are reset, as past a sentence.
    for (i32 i = gWordCount; i < gWordCount + 2; ++i) {
        EXPECT_EQ(gWords[i].ReadingCount, 0) << i;
        EXPECT_EQ(GetStringLength(gWords[i].WordText), 0) << i;
    }
    // A letter alone is a word, the capital "À" among them (handed on in
    // lower case when a loaded dictionary read it as "à").
    Analyse("il va À Lyon");
    const std::string texts = Texts();
    EXPECT_TRUE(texts == "il va \xCB Lyon" || texts == "il va \x88 Lyon") << texts;
    // A single "@" is an address chunk first.
    Analyse("il @ dit");
    EXPECT_EQ(Texts(), "il <URL> dit");
    EXPECT_EQ(gWords[1].ReadingCategories[0], 10);
    EXPECT_EQ(gWords[1].ReadingClasses[0], '@');
}

TEST_F(SentenceWordsTest, AddressesBecomeOneToken) {
    gCheckingLanguage = 3;
    // Tokens as the tokenizer cuts an address: no blank inside the chunk.
    Build("voir www . exemple . fr . puis");
    const char* text = "voir www.exemple.fr. puis";
    const u32 starts[] = {0, 5, 8, 9, 16, 17, 19, 21};
    for (u16 i = 0; i < gWordCount; ++i) {
        gWords[i].StartOffset = starts[i];
        gWords[i].EndOffset = starts[i] + static_cast<u32>(GetStringLength(gWords[i].WordText)) - 1;
    }
    CopyCString(text_, text);
    // A step that rewrote the words says it ran: the analysis reads them again.
    EXPECT_TRUE(ReplaceUrlTokens(text_, RecordMerge));
    EXPECT_EQ(Texts(), "voir <URL> . puis");  // the final period is not part of the address
    EXPECT_EQ(gMerges, (std::vector<Merge>{{2, 5, 1}}));
    EXPECT_EQ(gWords[1].EndOffset, 18u);

    // "e.g." has one dot once its final one is trimmed.
    Build("e . g . dit");
    const u32 egStarts[] = {0, 1, 2, 3, 5};
    for (u16 i = 0; i < gWordCount; ++i) gWords[i].StartOffset = gWords[i].EndOffset = egStarts[i];
    gWords[4].EndOffset = 7;
    CopyCString(text_, "e.g. dit");
    gMerges.clear();
    ReplaceUrlTokens(text_, RecordMerge);
    EXPECT_EQ(Texts(), "e . g . dit");
    EXPECT_TRUE(gMerges.empty());

    // Groups of digits between dots are a figure, its final period aside;
    // with an "@" the chunk is an address all the same. One dot makes an
    // address only before a generic top-level domain.
    const struct {
        std::string word;
        bool address;
    } figures[] = {{"713.837.1638", false}, {"6.2.1.", false},       {"1.2.3@exemple.fr", true},
                   {"paulhastings.com", true}, {"whitehouse.gov.", true}, {"file.pdf", false},
                   {"it.Then", false}};
    for (const auto& f : figures) {
        const std::string sentence = "tel " + f.word + " ici";
        Build(sentence.c_str());
        const u32 last = static_cast<u32>(4 + f.word.size() - 1);
        const u32 figStarts[] = {0, 4, last + 2};
        const u32 figEnds[] = {2, last, last + 4};
        for (u16 i = 0; i < gWordCount; ++i) {
            gWords[i].StartOffset = figStarts[i];
            gWords[i].EndOffset = figEnds[i];
        }
        CopyCString(text_, sentence.c_str());
        const bool ran = ReplaceUrlTokens(text_, RecordMerge);
        EXPECT_EQ(Texts(), f.address ? "tel <URL> ici" : sentence) << f.word;
        if (f.address) {
            EXPECT_TRUE(ran) << f.word;
        }
    }
}

// The kept paragraph copy is measured once for the signs of an address and
// of an apostrophe: each sign is seen at every place of a wide run and of
// the bytes after the last one; a copy without them, and only the kept one,
// answers that no sentence of it holds one.
TEST_F(SentenceWordsTest, KeptTextSeesEveryAddressSign) {
    const u8 signs[] = {'@', '/', '.', '\'', 0xD5};
    for (u32 length = 0; length <= 40; ++length) {
        std::string plain(length, 'a');
        CopyCString(text_, plain.c_str());
        KeepParagraphText(&text_);
        EXPECT_TRUE(KeptTextLacksAddressSigns(text_)) << length;
        for (u32 at = 0; at < length; ++at) {
            for (u8 sign : signs) {
                text_.data[at] = sign;
                KeepParagraphText(&text_);
                EXPECT_FALSE(KeptTextLacksAddressSigns(text_)) << length << " " << at << " " << int(sign);
                text_.data[at] = 'a';
            }
        }
    }
    BoundedString other;
    other.Allocate(8);
    CopyCString(other, "abc");
    CopyCString(text_, "abc");
    KeepParagraphText(&text_);
    EXPECT_FALSE(KeptTextLacksAddressSigns(other));
    KeepParagraphText(nullptr);
    EXPECT_FALSE(KeptTextLacksAddressSigns(text_));
}

TEST_F(SentenceWordsTest, QuotesAreStrippedFromUnknownWords) {
    gCheckingLanguage = 3;
    Analyse("'xqzwv' \"xqzwv\" \"xqzwv 'xqzwv");
    EXPECT_EQ(Texts(), "xqzwv xqzwv xqzwv xqzwv");
    EXPECT_EQ(gWords[0].QuoteFlags, 3);
    EXPECT_EQ(gWords[1].QuoteFlags, 7);
    EXPECT_EQ(gWords[2].QuoteFlags, 5);
    EXPECT_EQ(gWords[3].QuoteFlags, 1);
}

TEST_F(SentenceWordsTest, ReadingsOfUnknownWordsAndSigns) {
    gCheckingLanguage = 3;
    Analyse("Xqzwz xqzwv 12xq , & ! ;", 0, 1);
    EXPECT_EQ(gWords[0].ReadingClasses[0], '@');  // a capital
    EXPECT_EQ(gWords[0].ReadingFeatures[0], 0);
    EXPECT_EQ(gWords[1].ReadingClasses[0], 0);
    EXPECT_EQ(gWords[2].ReadingClasses[0], 0);    // a digit without a capital
    EXPECT_EQ(gWords[3].ReadingCategories[0], 21);
    EXPECT_EQ(gWords[4].ReadingCategories[0], 16);
    EXPECT_EQ(gWords[4].ReadingFeatures[0], 16);
    EXPECT_EQ(gWords[5].ReadingCategories[0], 20);
    EXPECT_EQ(gWords[6].ReadingCategories[0], 27);
    for (u16 i = 0; i < gWordCount; ++i) EXPECT_EQ(gWords[i].ReadingCount, 1) << i;

    // Without plain readings a capital or digit word reads as a name whose
    // mark is the code of its last letter.
    Analyse("Xqzwz 12xq", 0, 0);
    EXPECT_EQ(gWords[0].ReadingClasses[0], '@');
    EXPECT_EQ(gWords[0].ReadingFeatures[0], '0');
    EXPECT_EQ(gWords[0].ReadingMarks[0], 26);  // 'z' in French
    EXPECT_EQ(gWords[1].ReadingMarks[0], 17);  // 'q'

    // A leading symbol leaves the sentence.
    Analyse("; xqzwv", 0, 1);
    EXPECT_EQ(Texts(), "xqzwv");
    EXPECT_EQ(gMerges.back(), (Merge{0, 0, -1}));
}

// A user lexicon in a scratch directory holding one replacement entry.
class LexiconReplacementTest : public SentenceWordsTest {
protected:
    void SetUp() override {
        SentenceWordsTest::SetUp();
        ASSERT_TRUE(lexicon_.Open());
        ASSERT_EQ(lexicon_fixture::ScratchLexicon::AddReplacement("thx", "thanks"), 0);
        gDispatcherTestHook = nullptr;
    }
    void TearDown() override {
        lexicon_.Close();
        SentenceWordsTest::TearDown();
    }

    // Cuts `sentence` into the table and checks it through the driver
    // with replacements applied; the text lives in a buffer of `capacity`.
    std::string Check(const std::string& sentence, u32 capacity) {
        paragraph_fixture::Sentences(sentence.c_str());
        BoundedString text;
        text.Allocate(capacity);
        CopyCString(text, sentence.c_str());
        gReports.clear();
        CheckSentence(text, 1, 1, 0, 1, RecordHit, nullptr, 0, 1, 0, 1);
        return reinterpret_cast<const char*>(text.data);
    }
    lexicon_fixture::ScratchLexicon lexicon_;
};

TEST_F(LexiconReplacementTest, AppliedAndReportedOncePerSentence) {
    gCheckingLanguage = 0;
    // Two "'d" words: four reading combinations, five analyses.
    EXPECT_EQ(Check("I'd thx you'd go.", 100), "I'd thanks you'd go.");
    u32 replacements = 0;
    for (const Report& r : gReports) {
        if (r.code != kCodeLexiconReplacement) continue;
        ++replacements;
        EXPECT_EQ(r.first, 1);  // in the table as the tokenizer cut it
        EXPECT_EQ(r.adjust, 1);
    }
    EXPECT_EQ(replacements, 1u);
}

// A replacement that writes an address sign into a paragraph kept as
// having none drops that answer: the address steps read the copy again.
TEST_F(LexiconReplacementTest, ARewriteOfTheKeptParagraphDropsItsSignlessAnswer) {
    gCheckingLanguage = 0;
    ASSERT_EQ(lexicon_fixture::ScratchLexicon::AddReplacement("site", "x.y.com"), 0);
    const std::string sentence = "We like site a lot";
    paragraph_fixture::Sentences(sentence.c_str());
    BoundedString text;
    text.Allocate(100);
    CopyCString(text, sentence.c_str());
    KeepParagraphText(&text);
    ASSERT_TRUE(KeptTextLacksAddressSigns(text));
    CheckSentence(text, 1, 1, 0, 1, RecordHit, nullptr, 0, 1, 0, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(text.data), "We like x.y.com a lot");
    EXPECT_FALSE(KeptTextLacksAddressSigns(text));
    KeepParagraphText(nullptr);
}

TEST_F(LexiconReplacementTest, NeedsRoomForTheTerminator) {
    gCheckingLanguage = 3;
    // "thx." grows by 3: 7 bytes and the terminator.
    EXPECT_EQ(Check("thx.", 7), "thx.");
    for (const Report& r : gReports) EXPECT_NE(r.code, kCodeLexiconReplacement);
    EXPECT_EQ(Check("thx.", 8), "thanks.");
}

// Every sentence of a paragraph is read to its end while the replacements
// of the earlier ones lengthen the working copy: each "thx" is reported where
// it stands once the earlier ones are replaced (the last one too, which
// only a walk that knows the new length reaches).
TEST_F(LexiconReplacementTest, LaterSentencesSeeTheLengthenedParagraph) {
    KRZSetLanguage(0);
    const std::string paragraph = "We thx you. They thx us. All thx";
    ParagraphErrorRecord table[KRZ_MAX_PARAGRAPH_ERRORS];
    const uint32_t n = KRZTestGrammarParagraph(paragraph.c_str(), 0, static_cast<int32_t>(paragraph.size()), table,
                                               KRZ_CATEGORY_ALL, 1, 1, 0, 1);
    std::string found;
    for (uint32_t i = 0; i < n; ++i)
        if (table[i].errorClass == KRZ_CLASS_LEXICON_REPLACEMENT)
            found += std::to_string(table[i].start) + "-" + std::to_string(table[i].end) + " ";
    KRZClearParagraphTab(table, static_cast<int16_t>(n));
    EXPECT_EQ(found, "3-5 20-22 35-37 ");
}

}  // namespace

// Readings of one (class, features) pair keep the first of them, with its
// mark, lemma and category; the others keep their order.
TEST(DropRepeatedReadingsTest, KeepsTheFirstReadingOfEachPair) {
    struct Case {
        const char* name;
        std::vector<std::pair<u8, u8>> in;  // (class, features); mark j, lemma 100 + j, category 50 + j
        std::vector<u8> kept;               // the indexes of `in` left, in order
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"one", {{'N', 1}}, {0}},
        {"distinct", {{'N', 1}, {'N', 2}, {'V', 1}}, {0, 1, 2}},
        {"adjacent", {{'N', 1}, {'N', 1}, {'V', 3}}, {0, 2}},
        {"apart", {{'N', 1}, {'V', 3}, {'N', 1}, {'A', 0}}, {0, 1, 3}},
        {"last", {{'N', 1}, {'V', 3}, {'V', 3}}, {0, 1}},
        {"run", {{'N', 1}, {'N', 1}, {'N', 1}, {'N', 1}}, {0}},
        {"two pairs", {{'A', 0}, {'B', 0}, {'A', 0}, {'B', 0}, {'C', 0}}, {0, 1, 4}},
        {"full", {{1, 1}, {2, 2}, {1, 1}, {3, 3}, {2, 2}, {4, 4}, {3, 3}, {5, 5}}, {0, 1, 3, 5, 7}},
    };
    for (const Case& c : cases) {
        u8 classes[kReadingSlots] = {}, features[kReadingSlots] = {}, marks[kReadingSlots] = {},
           categories[kReadingSlots] = {};
        u32 lemmas[kReadingSlots] = {};
        const u16 n = static_cast<u16>(c.in.size());
        for (u16 j = 0; j < n; ++j) {
            classes[j] = c.in[j].first;
            features[j] = c.in[j].second;
            marks[j] = static_cast<u8>(j);
            lemmas[j] = 100u + j;
            categories[j] = static_cast<u8>(50 + j);
        }
        ASSERT_EQ(DropRepeatedReadings(classes, features, marks, lemmas, categories, n), c.kept.size()) << c.name;
        for (size_t k = 0; k < c.kept.size(); ++k) {
            const u8 j = c.kept[k];
            EXPECT_EQ(classes[k], c.in[j].first) << c.name << " " << k;
            EXPECT_EQ(features[k], c.in[j].second) << c.name << " " << k;
            EXPECT_EQ(marks[k], j) << c.name << " " << k;
            EXPECT_EQ(lemmas[k], 100u + j) << c.name << " " << k;
            EXPECT_EQ(categories[k], 50 + j) << c.name << " " << k;
        }
    }
}

// A later word of plain letters opening with a small letter is not told
// whether an article stands before it: it must read alike either way. Every
// such word of the English sample texts, and a few with a capital further
// on, under both settings; a capitalised word after an article ("the
// Army") shows the setting is seen at all.
TEST(SmallInitialWordTest, ReadsAlikeAfterAnArticleAndElsewhere) {
    while (gInitCount != 0) KRZEnd();
    KRZInit(0, 1);
    KRZSetLanguage(0);
    StringList slots;
    InitByteMatrix(slots, 16, 36);
    const auto read = [&slots](const std::string& word, u16 initial) {
        BoundedString s;
        s.Allocate(36);
        std::memcpy(s.data, word.data(), std::min<size_t>(word.size(), 35));
        gCaseMode = 65535;
        gFoundInLexicon = 0;
        gSentenceInitialWord = initial;
        u16 count = 0;
        const i16 r = AnalyseWordForms(0, s, GetStringLength(s), count, slots);
        gSentenceInitialWord = 0;
        std::string out = std::to_string(r) + " " + reinterpret_cast<const char*>(s.data) + " case " +
                          std::to_string(gCaseMode) + " lexicon " + std::to_string(gFoundInLexicon) + ":";
        for (u16 j = 0; j < count && j < kAnalysisSlots; ++j)
            out += " " + std::to_string(gWordTagCodes[j]) + "/" + std::to_string(gWordAnalysisBytes[j]) + "/" +
                   std::to_string(gWordLemmaRefs[j]);
        return out;
    };
    std::set<std::string> words = {"army", "city", "iPhone", "eBay", "mcCarthy", "theArmy", "x", "an",
                                   std::string(35, 'b')};
    const std::filesystem::path texts = std::filesystem::path(KRZ_TEST_DATA_DIR) / "text";
    for (const auto& entry : std::filesystem::directory_iterator(texts)) {
        if (entry.path().filename().string().find("_en.txt") == std::string::npos) continue;
        std::ifstream in(entry.path());
        std::string w;
        for (char ch; in.get(ch);) {
            if (std::isalpha(static_cast<unsigned char>(ch)) != 0) {
                w += ch;
                continue;
            }
            if (!w.empty() && w[0] >= 'a' && w[0] <= 'z' && w.size() < 36) words.insert(w);
            w.clear();
        }
    }
    ASSERT_GT(words.size(), 1000u);
    for (const std::string& w : words)
        ASSERT_EQ(read(w, kLaterWordAfterArticle), read(w, kLaterSentenceWord)) << w;
    EXPECT_NE(read("Army", kLaterWordAfterArticle), read("Army", kLaterSentenceWord));
    KRZEnd();
}
