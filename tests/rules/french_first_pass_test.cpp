// The loops of the locution matcher's first pass on word tables built
// from the compact notation: subject persons, merges, imperatives,
// attributive verbs, verb locutions, determiner and pronoun checks and the
// category-pair filter, then the repetitions of the pass.
#include <gtest/gtest.h>

#include <string>

#include "../checking/word_table_fixture.h"
#include "frame/report.h"
#include "rules/french/french_locutions.h"
#include "rules/french/locution_matcher.h"
#include "rules/french/matcher_loops.h"

namespace {

using word_table::Build;
using word_table::Readings;

using Loop = void (*)(u16 mode, FirstPassState& s);

// A row: the sentence, the mode, the word looked at and the readings the
// loop leaves it ("class.features.category.mark" joined by '+'), and the
// locution report it leaves (0: none).
struct Row {
    const char* sentence;
    u16 mode;
    i32 word;
    const char* readings;
    i16 report = 0;
};

class FirstPassTest : public word_table::WordTableTest {
protected:
    void SetUp() override {
        WordTableTest::SetUp();
        gCheckingLanguage = 1;
    }
    // Runs one loop on each row; a row of mode 2 runs in both modes.
    template <size_t N>
    void Run(Loop loop, const Row (&rows)[N]) {
        for (const Row& row : rows) {
            for (u16 mode : {0, 1}) {
                if (row.mode != 2 && row.mode != mode) continue;
                Build(row.sentence);
                gLocutionReport = 0;
                FirstPassState state;
                loop(mode, state);
                const std::string where = std::string(row.sentence) + " (mode " + std::to_string(mode) + ")";
                if (row.readings != nullptr) {
                    EXPECT_EQ(Readings(row.word), row.readings) << where;
                }
                EXPECT_EQ(gLocutionReport, row.report) << where;
            }
        }
    }
};

// ---- verb readings chosen by the subject's person

TEST_F(FirstPassTest, SubjectPersons) {
    const Row rows[] = {
        // "vous" of one reading is the subject past the object pronoun
        {"je/U.0.1 sais/#224.6.14 que/C.0.17 vous/X.0.1 le/V.0.2 dites/#224.10.14.1+#224.50.14.1", 2, 5,
         "224.10.14.1"},
        // "vous" still read as subject and object, right before the verb past
        // object pronouns only, is its subject too
        {"je/U.0.1 sais/#224.6.14 que/C.0.17 vous/X.0.1+X.0.2 le/V.0.2 dites/#224.10.14.1+#224.50.14.1", 2, 5,
         "224.10.14.1"},
        // past "et": the nearest earlier word of the first person's class
        {"je/U.0.1 lis/#224.6.14 et/#16.0.16 écris/#224.6.14+#224.7.14", 2, 3, "224.6.14.0"},
        {"je/U.0.1 lis/#224.6.14 ,/ écris/#224.6.14+#224.7.14", 2, 3, "224.6.14.0"},
        {"tu/Y.0.1 lis/#224.7.14 et/#16.0.16 écris/#224.6.14+#224.7.14", 2, 3, "224.7.14.0"},
        // "moi" after a coordinating word is a plural subject
        {"toi/Y.0.3 et/#16.0.16 moi/U.0.3 partons/#224.9.14+#224.49.14", 2, 3, "224.9.14.0"},
        {"lui/Y.0.3 ,/ moi/U.0.3 partons/#224.9.14+#224.49.14", 2, 3, "224.49.14.0"},
        // "je peigne": the verb and a second reading of class 224
        {"je/U.0.1 peigne/#224.6.14.1+A.36.10", 2, 1, "224.6.14.1+224.51.10.1"},
        // a noun subject: the second person goes, the first stays the last
        {"le/d.0.7 chat/A.20.10 finis/#224.6.14+#224.7.14", 2, 2, "224.6.14.0"},
        // word 1 after skipped words only: no subject, the reading sought goes
        {"le/V.0.2 finis/#224.7.14+#224.8.14", 2, 1, "224.8.14.0"},
        // slot 37 gives way to a later 58
        {"tu/Y.0.1 chantasses/#224.37.14+#224.58.14+A.4.10", 2, 1, "224.58.14.0"},
        // mark 16 (être): its second person is not sought
        {"le/d.0.7 es/#131.7.14.16+A.4.10", 2, 1, "131.7.14.16+65.4.10.0"},
        // an imperfect subjunctive first (of another verb) gives way to the
        // present summary of the subject's person; without that subject
        // it goes as before
        {"je/U.0.1 ramasse/#192.36.14.1+A.36.10+#224.51.14.1", 2, 1, "224.51.14.1"},
        {"le/d.0.7 chat/A.20.10 ramasse/#192.36.14.1+A.36.10+#224.51.14.1", 2, 2, "65.36.10.0+224.51.14.1"},
        // verb readings listed after the participle: the persons without
        // their subject go, and the one of its subject is not taken (the
        // participle may follow an auxiliary the search passed over)
        {"les/d.0.7 quartiers/A.24.10 conquis/#224.2.10+#224.3.10+#224.24.14+#224.25.14", 2, 2,
         "224.2.10.0+224.3.10.0"},
        {"tu/Y.0.1 promis/#240.2.10+#240.3.10+#240.24.14+#240.25.14", 2, 1, "240.2.10.0+240.3.10.0+240.25.14.0"},
        // "qui" after the stressed pronoun and its apposition takes its person
        {"moi/U.0.3 ,/ jean/A.20.10 ,/ qui/G.0.5 parle/#224.6.14+#224.8.14", 2, 5, "224.6.14.0"},
        {"lui/Y.0.3 ,/ jean/A.20.10 ,/ qui/G.0.5 parle/#224.6.14+#224.8.14", 2, 5, "224.8.14.0"},
    };
    Run(ChooseVerbReadingsBySubject, rows);
}

// ---- merges

TEST_F(FirstPassTest, MergesOfOneCategory) {
    const Row rows[] = {
        // persons 1 then 3, singular: first or third (5)
        {"il/U.0.1 parle/#224.6.14+#224.8.14", 2, 1, "224.5.14.0"},
        // persons 2, 3, 1: second or third (6) stays, features 3
        {"il/U.0.1 parle/#224.7.14+#224.8.14+#224.6.14", 2, 1, "224.3.14.0"},
        // a subjunctive gives way to the form of feature 51 without a "qu"
        // word or a relative pronoun before it
        {"il/U.0.1 parle/#224.30.14+#226.51.14", 2, 1, "226.51.14.1"},
        {"je/U.0.1 veux/#224.6.14 que/C.0.17 il/U.0.1 parle/#224.30.14+#226.51.14", 2, 4,
         "224.30.14.0+226.51.14.0"},
        {"il/U.0.1 parle/#224.30.14+#224.32.14+#226.51.14", 2, 1, "226.51.14.1"},
        // a simple past gives way to a present, lemma included
        {"il/U.0.1 finit/#224.26.14.1.7+#224.8.14.2.9", 2, 1, "224.8.14.2"},
        // different classes: the reading that disagrees with the subject goes
        {"ils/U.11.1 finissent/#224.11.14+#226.8.14", 2, 1, "224.11.14.0"},
        // one lemma after an article: a noun of the gender and number shared
        {"le/d.0.7 livre/A.20.10.0.5+B.36.10.0.5", 2, 1, "65.4.10.0"},
        // "fois" and "fils" end with mark 27
        {"une/d.0.7 fois/A.36.10.0.5+B.36.10.27.6", 2, 1, "65.44.10.27"},
        {"son/d.20.8 fils/A.20.10.0.5+A.24.10.0.6", 2, 1, "65.20.10.27"},
        // step T: a participle in -s after a class-131 word may be a pronoun
        {"il/U.0.1 a/#131.8.14 pris/#224.2.11.54+#226.2.11.54", 2, 2, "224.2.11.54+226.4.4.54"},
        // the second loop, mode 1 only
        {"x/#20.0.18 rouge/C.20.10", 1, 1, "66.20.10.0"},
        {"x/#20.0.18 rouge/C.20.10", 0, 1, "67.20.10.0"},
    };
    Run(MergeReadingsOfOneCategory, rows);
}

TEST_F(FirstPassTest, FoisTakesTheLemmaOfItsSecondReading) {
    Build("une/d.0.7 fois/A.36.10.0.5+B.36.10.27.6");
    FirstPassState state;
    MergeReadingsOfOneCategory(0, state);
    EXPECT_EQ(gWords[1].ReadingLemmaRefs[0], 6u);
}

// ---- imperatives and the sentence's first word

TEST_F(FirstPassTest, Imperatives) {
    const Row rows[] = {
        {"prends/#240.6.14+#240.7.14+#240.48.14 ton/d.0.8 livre/A.20.10", 2, 0, "248.48.14.0"},
        // features 54 only: nothing taken, and no plural without subject either
        {"prenons/#240.54.14+A.4.10 partons/#224.52.14", 2, 0, "240.54.14.0+65.4.10.0"},
        {"prenons/#240.54.14+A.4.10 partons/#224.52.14", 2, 1, "224.52.14.0"},
        // plural imperatives without subject
        {"demain/A.4.10 partons/#224.52.14", 2, 1, "232.49.14.0"},
        {"demain/A.4.10 nous/X.0.1 partons/#224.52.14", 2, 2, "224.52.14.0"},
        {"demain/A.4.10 moi/U.0.3 partons/#224.52.14", 2, 2, "224.52.14.0"},
        {"demain/A.4.10 sortez/#224.53.14", 2, 1, "232.50.14.0"},
        // joined to an imperative
        {"viens/#224.7.14+#224.48.14 et/#16.0.16 mange/#224.6.14+#224.8.14+#224.48.14", 2, 2, "224.48.14.0"},
        // after a fronted subordinate clause (a capital: "Quand" is no
        // interrogative first word)
        {"Quand/#17.0.17 tu/Y.0.1 viendras/#224.19.14 ,/ appelle/#224.6.14+#224.8.14+#224.48.14 ton/d.0.8", 2, 4,
         "232.48.14.0"},
        {"Quand/#17.0.17 tu/Y.0.1 viendras/#224.19.14 appelle/#224.6.14+#224.8.14+#224.48.14", 2, 3,
         "224.6.14.0+224.8.14.0+224.48.14.0"},
        // interrogative first words
        {"que/C.0.17 faites/#224.10.14+#224.50.14", 2, 0, "71.0.5.0"},
        {"comment/A.0.10 vas/#224.7.14", 2, 0, "20.0.18.0"},
        // a preposition as well keeps its readings ("Entre nous")
        {"Entre/#192.51.14.1+#34.0.15.5 nous/X.9.3", 2, 0, "192.51.14.1+34.0.15.5"},
    };
    Run(MarkImperativesAndFirstWords, rows);
}

// ---- attributive verbs

TEST_F(FirstPassTest, AttributiveVerbs) {
    const Row rows[] = {
        {"il/U.0.1 reste/#144.8.14.1 calme/B.20.10 ./", 1, 1, "144.8.14.129"},
        {"il/U.0.1 reste/#144.8.14.1 le/d.0.7 chef/A.20.10", 1, 1, "144.8.14.1"},
        {"il/U.0.1 reste/#144.8.14.1 bien/#20.0.18 le/d.0.7 chef/A.20.10", 1, 1, "144.8.14.1"},
        {"il/U.0.1 reste/#144.8.14.1 bien/#20.0.18 calme/B.20.10", 1, 1, "144.8.14.129"},
        {"il/U.0.1 reste/#144.8.14.1", 1, 1, "144.8.14.129"},
        {"il/U.0.1 reste/#144.8.14.1 calme/B.20.10 ./", 0, 1, "144.8.14.1"},
        // "passe pour": "pour" becomes adverb-like
        {"il/U.0.1 passe/#144.8.14.1 pour/#34.0.15 riche/B.4.10", 1, 2, "34.0.18.0"},
        {"il/U.0.1 passe/#144.8.14.1 pour/#34.0.15 riche/B.4.10", 1, 1, "144.8.14.129"},
        {"il/U.0.1 tombe/#144.8.14.1 malade/B.4.10", 1, 1, "144.8.14.129"},
        {"il/U.0.1 en/V.0.2 tombe/#144.8.14.1 ./", 1, 2, "144.8.14.129"},
        {"il/U.0.1 tombe/#144.8.14.1", 1, 1, "144.8.14.1"},
        // "révèle" only pronominal
        {"il/U.0.1 se/a.0.2 révèle/#144.8.14.93 utile/B.4.10", 1, 2, "144.8.14.221"},
        {"il/U.0.1 révèle/#144.8.14.93 tout/A.20.10", 1, 1, "144.8.14.93"},
        {"il/U.0.1 nous/X.0.2 nous/X.0.2 révélons/#144.9.14.3 utiles/B.8.10", 1, 3, "144.9.14.131"},
        // two readings: the verb is the second
        {"il/U.0.1 reste/A.20.10+#144.8.14.1 calme/B.20.10", 1, 1, "65.20.10.0+144.8.14.129"},
        // mark 16 on the first of two readings
        {"il/U.0.1 est/#131.8.14.16+A.20.10 grand/B.20.10", 1, 1, "131.8.14.144+65.20.10.0"},
        // the attribute retags around a marked verb
        {"il/U.0.1 est/#131.8.14.16 comme/#17.0.17 fou/B.20.10", 1, 2, "17.0.18.0"},
        {"tel/#110.0.8 est/#131.8.14.16 son/d.20.8 avis/A.20.10", 1, 0, "66.0.10.0"},
        {"quelque/#110.0.8 est/#131.8.14.16 son/d.20.8 avis/A.20.10", 1, 0, "110.0.8.0"},
        {"quelle/#110.0.8 que/C.0.17 soit/#131.32.14.16 sa/d.36.8 peine/A.36.10", 1, 0, "66.0.10.0"},
    };
    Run(MarkAttributiveVerbs, rows);
}

TEST_F(FirstPassTest, AMarkIsNotAddedTwice) {
    Build("il/U.0.1 reste/#144.8.14.1 calme/B.20.10 ./");
    FirstPassState state;
    MarkAttributiveVerbs(1, state);
    MarkAttributiveVerbs(1, state);
    EXPECT_EQ(Readings(1), "144.8.14.129");
}

// ---- verb-noun and verb-adjective locutions

TEST_F(FirstPassTest, VerbLocutions) {
    const Row rows[] = {
        {"il/U.0.1 a/#131.8.14.17 peur/A.36.10+#224.8.14 ./", 2, 2, "45.36.18.0"},
        {"il/U.0.1 a/#131.8.14.17 très/#20.0.18 peur/A.36.10+#224.8.14 ./", 2, 3, "65.36.10.0+224.8.14.0"},
        {"il/U.0.1 fait/#224.8.14.74 montre/A.36.10+#224.8.14 ./", 2, 2, "45.36.18.0"},
        {"il/U.0.1 fait/#224.8.14.202 montre/A.36.10+#224.8.14 ./", 2, 2, "65.36.10.0+224.8.14.0"},
        // faire for rendre before a feeling adjective
        {"tu/Y.0.1 me/V.0.2 fais/#224.7.14.74 heureux/B.20.10 ./", 2, 2, nullptr, 768 + 2},
        {"tu/Y.0.1 me/V.0.2 fais/#224.7.14.74 très/#20.0.18 heureux/B.20.10 ./", 2, 2, nullptr, 768 + 2},
        {"tu/Y.0.1 me/V.0.2 fais/#224.7.14.74 malheureux/B.20.10 ./", 2, 2, nullptr, 768 + 2},
        {"tu/Y.0.1 fais/#224.7.14.74 heureux/B.20.10 ./", 2, 1, nullptr, 0},
        {"me/V.0.2 fais/#224.7.14.74 heureux/B.20.10 ./", 2, 1, nullptr, 0},
        // connaître for savoir before "que" (the readings the acceptance
        // case assumes: our data conjugates "connaître" on another model)
        {"je/U.0.1 connais/#224.6.14.64 qu'/C.0.17 il/U.0.1 ./", 2, 1, nullptr, 768 + 1},
        {"je/U.0.1 ne/#22.0.0 connais/#224.6.14.64 que/C.0.17 lui/Y.0.3 ./", 2, 2, nullptr, 0},
        // être for avoir before an age (the verb reading first, as the
        // acceptance case assumes: our data gives "est" its noun first)
        {"frère/A.20.10 est/#131.8.14.16 vingt/R.8.8 ans/A.24.10 ./", 2, 1, nullptr, 768 + 1},
        {"frère/A.20.10 est/#131.8.14.144 vingt/R.8.8 et/#16.0.16 un/S.4.8 an/A.20.10 ./", 2, 1, nullptr, 768 + 1},
        {"frère/A.20.10 est/#131.8.14.16 vingt/R.8.8", 2, 1, nullptr, 0},
        {"frère/A.20.10 est/#131.8.14.16 vingt/R.8.8 années/A.40.10 ./", 2, 1, nullptr, 0},
    };
    Run(MarkVerbNounLocutions, rows);
}

// Mended: the adjective two words after the verb, past an adverb-like
// word, is read only when it exists; the record after the last word is
// scratch (a leftover, or a record parked there) and raises nothing.
TEST_F(FirstPassTest, NoAdjectiveReadPastTheSentence) {
    Build("tu/Y.0.1 me/V.0.2 fais/#224.7.14.74 vite/#20.0.18 heureux/B.20.10");
    gWordCount = 4;  // "heureux" is left over past the sentence
    gLocutionReport = 0;
    FirstPassState state;
    MarkVerbNounLocutions(0, state);
    EXPECT_EQ(gLocutionReport, 0);
}

// ---- determiners, numerals and pronouns

TEST_F(FirstPassTest, DeterminerNumeralAndPronounChecks) {
    const Row rows[] = {
        {"il/U.0.1 voit/#224.8.14 mon/m.20.8", 2, 2, nullptr, 256 + 2},
        {"le/d.0.7 mon/m.20.8 livre/A.20.10", 2, 1, nullptr, 256 + 1},
        {"de/d.0.7 mon/m.20.8 livre/A.20.10", 2, 1, nullptr, 0},
        {"mon/m.20.8 ,/ livre/A.20.10", 2, 0, nullptr, 513},
        {"ces/O.0.8 les/d.0.7 livres/A.24.10", 2, 0, nullptr, 257},
        {"Tous/Q.24.8 les/d.0.7 enfants/A.24.10", 2, 0, nullptr, 0},
        {"mon/m.20.8 ./", 2, 0, nullptr, 257},
        {"mon/m.20.8 \"/ livre/A.20.10", 2, 0, nullptr, 0},
        // a word without a category is not judged
        {"sa/t.36.8 maman/#28.0.0", 2, 0, nullptr, 0},
        // numerals
        {"deux/S.8.8 cent/R.8.8 euros/A.24.10 ./", 2, 1, nullptr, 257 + 1},
        {"deux/S.8.8 cents/R.8.8 euros/A.24.10 ./", 2, 1, nullptr, 0},
        {"deux/S.8.8 cents/R.8.8 trois/S.8.8 euros/A.24.10 ./", 2, 1, nullptr, 257 + 1},
        {"quatre-vingts/R.8.8 deux/S.8.8 ans/A.24.10", 2, 0, nullptr, 257},
        // the dictionary files every cardinal as R: the multiplier is told by name
        {"deux/R.8.8 cents/R.8.8 fois/A.24.10 ./", 2, 1, nullptr, 0},
        {"deux/R.8.8 cent/R.8.8 euros/A.24.10 ./", 2, 1, nullptr, 257 + 1},
        {"mille/R.8.8 cent/R.8.8 euros/A.24.10 ./", 2, 1, nullptr, 0},
        {"deux/R.8.8 cents/R.8.8 millions/R.8.8 ./", 2, 1, nullptr, 0},
        {"deux/R.8.8 cent/R.8.8 millions/R.8.8 ./", 2, 1, nullptr, 257 + 1},
        {"il/U.0.1 a/#131.8.14 quatre-vingt/R.8.8", 2, 2, nullptr, 256 + 2},
        // pronouns
        {"il/U.0.1 livre/A.20.10 ./", 2, 0, nullptr, 257},
        {"il/U.0.1 vous/X.0.3 parle/#224.8.14", 2, 0, nullptr, 0},
        {"ils/U.0.1 69/R.0.8 voulaient/#224.17.14", 2, 0, nullptr, 0},
        {"le/d.0.7 moi/U.0.3 profond/B.20.10", 2, 1, "65.20.10.0"},
        {"la/d.0.7 toi/Y.0.3 ./", 2, 1, "65.20.10.0"},
        {"qui/G.0.5 à/#34.0.15 raison/A.36.10", 2, 1, nullptr, 256 + 1},
        {"qui/G.0.5 à/#34.0.15 partir/#128.0.13", 2, 1, nullptr, 0},
        {"lui/Y.0.3 qui/G.0.5 à", 2, 2, nullptr, 256 + 2},
        {"se/a.0.2 livre/A.20.10", 1, 0, nullptr, 257},
        {"se/a.0.2 livre/A.20.10", 0, 0, nullptr, 0},
    };
    Run(CheckDeterminersNumeralsPronouns, rows);
}

TEST_F(FirstPassTest, ObjectPronounsBesideABarWordGiveVariantP) {
    struct Case {
        const char* sentence;
        i16 report;
        u16 detail;
    } cases[] = {
        {"x/|.0.0 le/V.0.2 ./", 256 + 1, 1},
        {"lui/_.0.2 x/|.4.0 ./", 257, 2},
    };
    for (const Case& c : cases) {
        Build(c.sentence);
        gLocutionReport = 0;
        gErrorVariant = 0;
        gErrorDetail = 0;
        FirstPassState state;
        CheckDeterminersNumeralsPronouns(0, state);
        EXPECT_EQ(gLocutionReport, c.report) << c.sentence;
        EXPECT_EQ(gErrorVariant, 'P') << c.sentence;
        EXPECT_EQ(gErrorDetail, c.detail) << c.sentence;
    }
}

// ---- the category-pair filter

TEST_F(FirstPassTest, CategoryPairs) {
    const Row rows[] = {
        // (14, 14) is 3: the verb reading goes in both modes, (10, 14) is 1
        {"il/U.0.1 reste/#144.8.14 calme/B.20.10+#224.8.14", 2, 2, "66.20.10.0"},
        // a single article before a single verb: 0
        {"le/d.0.7 mange/#224.8.14", 2, 0, nullptr, 257},
        // "de" and "d'" are spared on each side
        {"de/d.0.7 mange/#224.8.14", 2, 0, nullptr, 0},
        {"d'/d.0.7 mange/#224.8.14", 2, 0, nullptr, 0},
        {"De/d.0.7 la/d.0.7 pluie/A.36.10", 2, 0, nullptr, 0},  // opening the sentence
        {"Le/d.0.7 la/d.0.7 pluie/A.36.10", 2, 0, nullptr, 257},
        // value 3 between single readings: reported in mode 0 only
        {"il/U.0.1 notre/m.0.8", 0, 0, nullptr, 256 + 1},
        {"il/U.0.1 notre/m.0.8", 1, 0, nullptr, 0},
        // a subject pronoun before a comma, even when it keeps its reading
        {"il/U.0.1 ,/ viens/#224.7.14", 2, 0, "85.0.1.0", 513},
        // a comma after other categories ends the test
        {"le/d.0.7 ,/", 2, 0, nullptr, 0},
        // a class-22 word is looked through
        {"le/d.0.7 ne/#22.0.0 mange/#224.8.14", 2, 0, nullptr, 256 + 2},
        // categories of 19 and more index no row of the table (row 1 column
        // 4 is 0: read as the pair (0, 23), the noun would be reported)
        {"mot/A.0.0 x/A.0.23", 2, 0, nullptr, 0},
        // a subject "elles" may be the stressed pronoun: the preposition
        // before it stays; before "il" it goes
        {"entre/#34.0.15+#128.8.14 elles/^.0.1 se/V.0.2", 2, 0, "34.0.15.0+128.8.14.0"},
        {"entre/#34.0.15+#128.8.14 il/U.0.1 se/V.0.2", 2, 0, "128.8.14.0"},
    };
    Run(FilterReadingsByCategoryPairs, rows);
}

// ---- the repetitions of the first pass

u32 gRuns = 0;
void CountRun(u16, FirstPassState&) { ++gRuns; }
// Gives "calme" its verb reading back at every run: the filter removes it
// again, and the pass would run for ever.
void GiveVerbBack(u16, FirstPassState&) {
    ++gRuns;
    WordRecord& w = gWords[2];
    w.ReadingCount = 2;
    w.ReadingClasses[1] = 224;
    w.ReadingFeatures[1] = 8;
    w.ReadingCategories[1] = 14;
}

class FirstPassRunsTest : public FirstPassTest {
protected:
    void SetUp() override {
        FirstPassTest::SetUp();
        saved_ = gFirstPassLoops[0];
        gRuns = 0;
    }
    void TearDown() override {
        gFirstPassLoops[0] = saved_;
        FirstPassTest::TearDown();
    }
    FirstPassLoop saved_ = nullptr;
};

TEST_F(FirstPassRunsTest, ARemovalRunsEveryLoopAgain) {
    struct Case {
        const char* sentence;
        u32 runs;
    } cases[] = {
        {"il/U.0.1 reste/#144.8.14 calme/B.20.10+#224.8.14 ./", 2},
        {"il/U.0.1 reste/#144.8.14 calme/B.20.10 ./", 1},
    };
    for (const Case& c : cases) {
        for (u16 mode : {0, 1}) {
            Build(c.sentence);
            gRuns = 0;
            gFirstPassLoops[0] = [](u16 m, FirstPassState& s) {
                CountRun(m, s);
                MarkImperativesAndFirstWords(m, s);
            };
            MatchFrenchLatinLocutions(mode);
            EXPECT_EQ(gRuns, c.runs) << c.sentence << " mode " << mode;
        }
    }
}

TEST_F(FirstPassRunsTest, RepetitionsAreCappedByTheReadings) {
    // Five readings at entry: at most six runs.
    Build("il/U.0.1 reste/#144.8.14 calme/B.20.10+#224.8.14 ./");
    gFirstPassLoops[0] = GiveVerbBack;
    MatchFrenchLatinLocutions(0);
    EXPECT_EQ(gRuns, 6u);
}

}  // namespace
