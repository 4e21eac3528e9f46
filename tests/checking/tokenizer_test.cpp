// Sentence ends and the tokens the sentence word table receives.
#include "checking/tokenizer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/mac_roman.h"
#include "paragraph_fixture.h"

using namespace paragraph_fixture;

namespace {

using TokenizerTest = ParagraphTest;

TEST_F(TokenizerTest, SentencesAndWordsOfATable) {
    struct Case {
        u16 language;
        const char* text;
        std::string sentences;
    };
    const Case cases[] = {
        {3, "Il dort. Elle lit.", "Il|dort|. / Elle|lit|."},
        // A lower-case word after the period does not start a sentence.
        {3, "Il dort. elle lit", "Il|dort|.|elle|lit"},
        // A single letter takes the period; the number goes on the sentence.
        {3, "Voir le point a. 3 fois", "Voir|le|point|a.|3|fois"},
        // A word the dictionary lists with its period keeps it.
        {3, "Il part etc. Demain", "Il|part|etc.|Demain"},
        // ... not when a blank comes between.
        {3, "Il part etc . Demain", "Il|part|etc|. / Demain"},
        {0, "Mr. Smith came. He left!", "Mr.|Smith|came|. / He|left|!"},
        // A dotted word takes the period when it ends in a one-letter part;
        // after an address or a number the period ends the sentence.
        {0, "He is in the U.S. now", "He|is|in|the|U.S.|now"},
        {0, "See www.adobe.com. Then go", "See|www.adobe.com|. / Then|go"},
        {0, "It begins Nov.28. Then 2.7. Then", "It|begins|Nov.28|. / Then|2.7|. / Then"},
        // A line break always ends the sentence.
        {3, "Un\nDeux", "Un / Deux"},
        {3, "Un\r\nDeux trois", "Un / Deux|trois"},
        {3, "Il dit ! (Non)", "Il|dit|! / (|Non|)"},
        // "..." is one word holding the ellipsis byte; "--" gives one "-".
        {3, "Attends... oui", MR("Attends|…|oui")},
        {3, "le -- la", "le|-|la"},
        // So are final marks written together, a question when a "?" is
        // among them; the sentence ends after the run.
        {0, "Thanks!! Really?! Yes", "Thanks|! / Really|? / Yes"},
        // French elision: two tokens; English contraction: one.
        {3, "L'ami dort.", "L'|ami|dort|."},
        {0, "I don't know.", "I|don't|know|."},
        // A straight quote after a blank opens the next sentence, glued to
        // its capital or alone; one against the period closes a quotation.
        {0, "She nodded. \"Go on!\"", "She|nodded|. / \"Go|on|!|\""},
        {0, "She nodded. \" Go on!\"", "She|nodded|. / \"|Go|on|!|\""},
        {0, "He said \"Stop.\" Then he left.", "He|said|\"Stop|.|\" / Then|he|left|."},
        // A closing quote after the last sign ends the sentence after it;
        // a lower-case word or a comma after it goes on with the sentence.
        {3, MR("Il cogna aux vitres.» Marie ouvrit."), "Il|cogna|aux|vitres|.|\" / Marie|ouvrit|."},
        {3, MR("« Il pleut. » Elle sort."), "\" Il|pleut|.|\" / Elle|sort|."},
        {3, MR("« Non ! » dit-il."), "\" Non|!|\"|dit-il|."},
        {3, MR("« Il pleut. », dit-il."), "\" Il|pleut|.|\"|,|dit-il|."},
        {0, MR("He said “Stop.” Then he left."), "He|said|\"Stop|.|\" / Then|he|left|."},
        // A French dash after the last sign opens the next sentence (a line
        // of dialogue, a new entry); inside a sentence it is a word.
        {3, MR("Le 19 juillet. — Beaucoup sont venus."), "Le|19|juillet|. / -|Beaucoup|sont|venus|."},
        {3, MR("Il part ? – Non."), "Il|part|? / -|Non|."},
        {3, MR("Il part – vite."), "Il|part|-|vite|."},
    };
    for (const Case& c : cases) {
        gCheckingLanguage = c.language;
        EXPECT_EQ(Sentences(c.text), c.sentences) << c.text;
    }
}

// English reads a word with a final period as the word: the period is the
// word's own only when the word is unknown without it.
TEST_F(TokenizerTest, EnglishPeriodAfterAKnownWordEndsTheSentence) {
    gCheckingLanguage = 0;
    gKnownWords.insert({"Iraq", "Iraq.", "etc."});
    EXPECT_EQ(Sentences("He went to Iraq. Then he left"), "He|went|to|Iraq|. / Then|he|left");
    EXPECT_EQ(Sentences("He left etc. Then"), "He|left|etc.|Then");
    // "I" is the pronoun, not an initial; another capital is an initial.
    EXPECT_EQ(Sentences("John and I. Then"), "John|and|I|. / Then");
    EXPECT_EQ(Sentences("Ask J. Smith"), "Ask|J.|Smith");
    // A short word in capitals is looked up as written too; one unknown
    // either way keeps the period.
    gKnownWords.insert("OK");
    EXPECT_EQ(Sentences("He said OK. Then"), "He|said|OK|. / Then");
    EXPECT_EQ(Sentences("Live in the UK. Then"), "Live|in|the|UK.|Then");
}

// The tokens the token walk of a paragraph cuts, joined by '|'.
std::string Tokens(const std::string& text) {
    const BoundedString s = ViewOf(text.c_str());
    u16 stateCount = 0;
    const AutomatonState* automaton = TokenAutomatonFor(gCheckingLanguage, stateCount);
    std::string out;
    i32 first = 0, last = 0;
    for (i32 pos = 0; RunTokenAutomaton(automaton, stateCount, s, pos, static_cast<i32>(s.count), first, last) != 0;
         pos = last + 1)
        out += (out.empty() ? "" : "|") + text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
    return out;
}

// A single quote after a word closes the quotation a single quote opened
// before it (one after a sign counts as closing too); with none open it is
// the word's own (a plural possessive). An opening quote is cut off too.
TEST_F(TokenizerTest, SingleQuotesAroundAWordAreTokensOfTheirOwn) {
    gCheckingLanguage = 0;
    const std::pair<std::string, std::string> cases[] = {
        {"call it 'normal' here.", "call|it|'|normal|'|here|."},
        {MR("is ‘proof’ now"), MR("is|‘|proof|’|now")},
        {"The boys' toys.", "The|boys'|toys|."},
        {"'Hm, I see,' said he. The boys' toys", "'|Hm|,|I|see|,|'|said|he|.|The|boys'|toys"},
        {"I don't know", "I|don't|know"},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(Tokens(text), tokens) << text;
}

// A smiley after a blank is one token; against a word its colon ends an
// aside, and before a letter its bracket opens a list mark.
TEST_F(TokenizerTest, ASmileyAfterABlankIsOneToken) {
    gCheckingLanguage = 0;
    const std::pair<std::string, std::string> cases[] = {
        {"Great place ;) now", "Great|place|;)|now"},
        {"soon :-(", "soon|:-("},
        {"(see below:).", "(|see|below|:|)|."},
        {"see :(a) here", "see|:|(|a|)|here"},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(Tokens(text), tokens) << text;
}

// A hyphen after a blank or an opening sign, against the next word, is a
// dash of its own; inside a word, before a figure or doubled it is not.
TEST_F(TokenizerTest, AHyphenOpeningAWordIsADash) {
    gCheckingLanguage = 3;
    const std::pair<std::string, std::string> cases[] = {
        {MR("répond -il faut le dire- sur"), MR("répond|-|il|faut|le|dire|-|sur")},
        {MR("un pays (-d'où il vient)"), MR("un|pays|(|-|d'|où|il|vient|)")},
        {"-Page 71", "-|Page|71"},
        {MR("dit-il -5 degrés"), MR("dit-il|-5|degrés")},
        {"un tiret -- ici", "un|tiret|-|-|ici"},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(Tokens(text), tokens) << text;
}

TEST_F(TokenizerTest, LongTokenIsCutAndTheWalkGoesOnAfterIt) {
    const std::string text = "Un " + std::string(40, 'x') + " deux";
    EXPECT_EQ(Sentences(text.c_str()), "Un|" + std::string(35, 'x') + "|deux");
    ASSERT_EQ(gWordCount, 3);
    EXPECT_EQ(gWords[1].StartOffset, 3u);
    EXPECT_EQ(gWords[1].EndOffset, 37u);  // the 35th character
    EXPECT_EQ(gWords[2].StartOffset, 44u);
}

TEST_F(TokenizerTest, PeriodJoinsTheAbbreviationAndMovesItsEnd) {
    gCheckingLanguage = 3;
    Sentences("Il part etc. Demain");
    ASSERT_EQ(gWordCount, 4);
    EXPECT_EQ(WordTextOf(2), "etc.");
    EXPECT_EQ(gWords[2].StartOffset, 8u);
    EXPECT_EQ(gWords[2].EndOffset, 11u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gWords[2].SeparatorText.data)), "etc");
}

// A word's record receives the token as its separator text (the token cut
// to 35 bytes, zero-filled to the end) and, for plain letters, as its word
// text (so too a word of accented letters, zero-filled as well), whatever
// the record held before, whether the caller says the letters are plain or
// the tokenizer finds it out, and whether or not the letters after the
// token may be read.
TEST_F(TokenizerTest, WordRecordTextsAreTheTokenOverAnyOldBytes) {
    const std::string longWord(35, 'q');
    const std::string word16(16, 'p');
    const std::string word31(31, 'o');
    const std::string word32(32, 'r');
    const std::string word33(33, 's');
    const std::string accented32 = std::string(MR("é")) + std::string(31, 'e');
    const std::string accented34 = std::string(MR("é")) + std::string(33, 'e');
    const char* const tokens[] = {"a",           "chat",          "Patients",         "abcdefghijklmnopq",
                                  word16.c_str(), word31.c_str(), word32.c_str(), word33.c_str(), longWord.c_str(), "don't", "x-y",
                                  MR("Été"), accented32.c_str(), accented34.c_str()};
    for (const char* t : tokens) {
        for (const auto& [said, readable] : {std::pair{false, false}, {true, false}, {true, true}}) {
            const i32 length = static_cast<i32>(std::strlen(t));
            const bool plain = IsPlainLetterText(reinterpret_cast<const u8*>(t), static_cast<u32>(length));
            ResetSentenceState();
            std::memset(gWords[0].SeparatorText.data, 'x', kWordCapacity);
            std::memset(gWords[0].WordText.data, 'x', kWordCapacity);
            std::string bytes = std::string(t) + std::string(48, 'z');
            BoundedString token;
            token.View(reinterpret_cast<u8*>(bytes.data()), static_cast<u32>(length));
            AppendSentenceToken(token, length, 0, 0, said && plain, readable ? static_cast<i32>(bytes.size()) : 0);
            ASSERT_EQ(gWordCount, 1) << t;
            const u8* sep = gWords[0].SeparatorText.data;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(sep)), t);
            for (u32 i = static_cast<u32>(length); i < kWordCapacity; ++i) EXPECT_EQ(sep[i], 0) << t << " " << i;
            EXPECT_EQ(WordTextOf(0), t);
            if (LettersFlattenToThemselves(reinterpret_cast<const u8*>(t), static_cast<u32>(length))) {
                const u8* text = gWords[0].WordText.data;
                for (u32 i = static_cast<u32>(length); i < kWordCapacity; ++i) EXPECT_EQ(text[i], 0) << t << " " << i;
            }
            EXPECT_EQ(gWords[0].PlainLetters, plain ? 1 : 0) << t;
            EXPECT_EQ(gWords[0].EndOffset, static_cast<u32>(length) - 1) << t;
        }
    }
}

// A word of letters read the short way when nothing waits for it
// leaves the flags, the result and the test a period after it owes as the
// whole classification does, for every distinct token of the test texts
// and a few of set lengths, in both languages, with and without dashes,
// whatever abbreviation test the token before owed.
TEST_F(TokenizerTest, PlainWordClassifiesAsTheWholeTest) {
    std::set<std::string> tokens = {"I", "a", "A", "y", "to", "Mr", std::string(34, 'k'), std::string(35, 'k'),
                                    MR("à"), MR("É"), MR("été"), MR("Ça"), MR("œuvre"), MR("l’été"), MR("déjà.")};
    const std::filesystem::path texts = std::filesystem::path(KRZ_TEST_DATA_DIR) / "text";
    for (const auto& entry : std::filesystem::directory_iterator(texts)) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        BoundedString s = ViewOf(text.c_str());
        u16 stateCount = 0;
        const AutomatonState* automaton = TokenAutomatonFor(0, stateCount);
        i32 pos = 0, first = 0, last = 0;
        while (RunTokenAutomaton(automaton, stateCount, s, pos, static_cast<i32>(text.size()), first, last) != 0) {
            const size_t n = std::min<size_t>(static_cast<size_t>(last - first + 1), kMaxTokenLength);
            tokens.insert(text.substr(static_cast<size_t>(first), n));
            pos = last + 1;
        }
    }
    const u16 savedLanguage = gCheckingLanguage;
    std::string period = ".";
    u32 plainTokens = 0;
    for (const std::string& t : tokens) {
        const i32 length = static_cast<i32>(t.size());
        const bool plain = IsPlainLetterText(reinterpret_cast<const u8*>(t.data()), static_cast<u32>(length));
        plainTokens += plain ? 1 : 0;
        std::string bytes = t;
        BoundedString token = ViewOf(bytes.c_str());
        for (const u16 language : {u16{0}, u16{3}}) {
            gCheckingLanguage = language;
            for (u32 state = 0; state < 2 * 2 * 3 * 4 * 2; ++state) {
                const u16 lineBreak = state % 2, dash = state / 2 % 2, end = state / 4 % 3,
                          owed = state / 12 % 4, dashMode = state / 48 % 2;
                const auto set = [&] {
                    ResetSentenceState();
                    gLineBreakPending = lineBreak;
                    gDashPending = dash;
                    gSentenceEndPending = end;
                    gAbbreviationPending = owed;
                };
                set();
                u16 fastFlag = 9;
                const u16 fast = ClassifyPlainWordBoundary(token, length, fastFlag, dashMode);
                const bool letters = LettersFlattenToThemselves(token.data, static_cast<u32>(length));
                const bool eligible =
                    (plain || letters) && lineBreak == 0 && end == 0 && (dashMode == 0 || dash == 0);
                ASSERT_EQ(fast != 0, eligible) << t << " state " << state;
                if (!eligible) continue;
                const u16 fastState[] = {fast,        fastFlag,           gLineBreakPending,
                                         gDashPending, gSentenceEndPending, gAbbreviationPending};
                u16 periodFlag = 0;
                const u16 fastPeriod = ClassifySentenceBoundary(ViewOf(period.c_str()), 1, periodFlag, dashMode);
                set();
                u16 slowFlag = 9;
                const u16 slow = ClassifySentenceBoundary(token, 0, slowFlag, dashMode);
                const u16 slowState[] = {slow,        slowFlag,           gLineBreakPending,
                                         gDashPending, gSentenceEndPending, gAbbreviationPending};
                for (int k = 0; k < 6; ++k)
                    ASSERT_EQ(fastState[k], slowState[k]) << t << " state " << state << " value " << k;
                u16 slowPeriodFlag = 0;
                ASSERT_EQ(fastPeriod, ClassifySentenceBoundary(ViewOf(period.c_str()), 1, slowPeriodFlag, dashMode))
                    << t << " state " << state;
                ASSERT_EQ(periodFlag, slowPeriodFlag) << t;
            }
        }
    }
    gCheckingLanguage = savedLanguage;
    EXPECT_GT(plainTokens, 1000u);
}

TEST_F(TokenizerTest, TokensBeyondTheTableAreDroppedAndTheSentenceStillEnds) {
    std::string text;
    for (int i = 0; i < 130; ++i) text += "mot ";
    text += ". Suite";
    const std::string s = Sentences(text.c_str());
    const std::string second = s.substr(s.find(" / ") + 3);
    EXPECT_EQ(second, "Suite");
    const std::string firstSentence = s.substr(0, s.find(" / "));
    EXPECT_EQ(std::count(firstSentence.begin(), firstSentence.end(), '|'), 127);  // 128 words
}

TEST_F(TokenizerTest, SentenceEndInspectionAddsAPeriodOnlyWhenMissingAndRoomLeft) {
    Sentences("Il dort");
    // Old bytes in the record's text are all overwritten.
    BoundedString& period = gWords[2].WordText;
    std::memset(period.data, 'x', period.count);
    InspectSentenceEnd();
    ASSERT_EQ(gWordCount, 3);
    EXPECT_EQ(gSentenceEndWord, 2);
    EXPECT_EQ(WordTextOf(2), ".");
    for (u32 k = 1; k < period.count; ++k) EXPECT_EQ(period.data[k], 0) << k;
    EXPECT_EQ(gWords[2].ReadingCategories[0], 20);

    Sentences("Il dort ?");
    InspectSentenceEnd();
    EXPECT_EQ(gWordCount, 3);
    EXPECT_EQ(gSentenceEndWord, 0);

    std::string full;
    for (int i = 0; i < 128; ++i) full += "mot ";
    Sentences(full.c_str());
    ASSERT_EQ(gWordCount, 128);
    InspectSentenceEnd();
    EXPECT_EQ(gWordCount, 128);  // never a 129th word
    EXPECT_EQ(gSentenceEndWord, 0);
}

TEST_F(TokenizerTest, SentenceStartOfAPosition) {
    const char* text = "Un deux. Trois quatre. Cinq";
    u16 n = 0;
    const AutomatonState* a = TokenAutomatonFor(3, n);
    BoundedString s = ViewOf(text);
    EXPECT_EQ(FindNextSentenceEnd(s, 0, a, n), 0u);
    EXPECT_EQ(FindNextSentenceEnd(s, 5, a, n), 0u);
    EXPECT_EQ(FindNextSentenceEnd(s, 10, a, n), 8u);   // the blank belongs to the next sentence
    EXPECT_EQ(FindNextSentenceEnd(s, 24, a, n), 22u);
    EXPECT_EQ(FindNextSentenceEnd(s, 500, a, n), 22u);  // past the end: the last sentence
    // A line break after a final mark closes one sentence, not two; the
    // line break is the last token of the first.
    BoundedString t = ViewOf("Un.\nDeux. Trois");
    EXPECT_EQ(FindNextSentenceEnd(t, 6, a, n), 4u);
    EXPECT_EQ(FindNextSentenceEnd(t, 12, a, n), 9u);
}

TEST_F(TokenizerTest, DictionaryTestFollowsTheCheckingLanguage) {
    BoundedString w;
    w.Allocate(36);
    CopyCString(w, "le");
    gCheckingLanguage = 3;
    EXPECT_EQ(IsDictionaryWord(w), 1);
    gCheckingLanguage = 10;
    EXPECT_EQ(IsDictionaryWord(w), 0);
    EXPECT_EQ(gCheckingLanguage, 10);
}

TEST_F(TokenizerTest, CompareWithCandidateTakesQuotesOff) {
    struct Case {
        const char* text;
        const char* candidate;
        u16 result;
        u16 flags;
        const char* left;
    };
    const Case cases[] = {
        {"O.N.U.", "O.N.U.", 1, 0, "O.N.U."},
        {"\"O.N.U.\"", "O.N.U.", 1, 7, "O.N.U."},
        {"'ONU'", "ONU", 1, 3, "ONU"},
        {"ONU'", "ONU", 1, 2, "ONU"},
        {"\"ONU", "ONU", 1, 5, "ONU"},
        {"O.N.U", "O.N.U.", 0, 0, "O.N.U"},
        {"a\xCA" "b", "a b", 1, 0, "a\xCA" "b"},
    };
    BoundedString text, candidate;
    text.Allocate(36);
    candidate.Allocate(36);
    for (const Case& c : cases) {
        CopyCString(text, c.text);
        CopyCString(candidate, c.candidate);
        u16 flags = 99;
        EXPECT_EQ(CompareWordWithCandidate(text, candidate, flags), c.result) << c.text;
        EXPECT_EQ(flags, c.flags) << c.text;
        EXPECT_STREQ(reinterpret_cast<const char*>(text.data), c.left) << c.text;
    }
}

}  // namespace
