// The English readings the compiler gives words whose class the sources and
// the treebank counts decide, compiled from a small world of sources and
// read back through the library's lookup: the words of the closed-class
// rows that add an adverb keep their noun ("day", "today"), number words
// are numerals and their plurals plural nouns, a verb whose -s form the lists lack is still filed
// ("attach"), a regular verb of the lists WordNet lacks is filed
// ("reapply"), a capitalised-only adjective reads as one ("American", "OK"), the
// treebank counts order noun and adjective and noun and verb, and the
// lists of names are read further than the lists of words; a lower-case
// abbreviation WordNet knows as a noun and the treebank counts as one is
// that noun too ("pm"); a reading counted less often than the verb of its
// spelling or the adjective the verb carries follows the verb ("best");
// an adjective in "ly" keeps its reading beside the adverb ("daily");
// the words wink tags as interjections are ones where the treebank agrees;
// a preposition the closed-class table lacks is a preposition ("toward");
// wink's adjective of a noun is read where the treebank agrees ("fun"),
// and so is wink's adverb of an adjective ("overall");
// a cardinal of WordNet's adjectives is a numeral ("twenty"); a wh-word
// the closed-class table lacks keeps its own class ("whoever"); an adverb
// far rarer than the noun of its spelling follows it ("item"), and a
// verb's row of readings keeps the noun its flags carry ("round"); the
// plural of a capitalised-only adjective and noun is a plural noun
// ("Americans"), a title-case name of a common word the treebank rarely
// counts as a name is left to that word ("Help"), a verb form the treebank
// counts as a noun is one
// ("edit", "recruiting"), and a regional -ing noun follows the verb form
// the treebank counts more often ("traveling", "travelling").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/datacomp/english_writer.h"

namespace {

void AddList(EnglishSources& s, const char* name, const char* text) {
    ScowlListName n;
    ASSERT_TRUE(ParseScowlListName(name, n)) << name;
    if (n.level > kEnglishMaxLevel && n.kind == ScowlKind::Words) return;  // as ReadScowlDir does
    AddScowlList(n, text, s.scowl);
}

EnglishSources Sources() {
    EnglishSources s;
    AddList(s, "english-words.10",
            "day\ndays\ntoday\ntwo\ntwos\nattach\nattaching\nattached\nemail\nemails\nemailed\nemailing\n"
            "zlimp\nzlimps\nzneww\nunder\nzquick\nzquicks\nzquicked\nzquicking\nzdaily\nzcostly\nzswiftly\nzwork\nzworks\nzworked\nzworking\nzroad\nzroads\nzthing\nzthings\n"
            "zmass\nzmasses\nzmassed\nzmassing\n"
            "zhello\nzsay\nzwell\nztoward\nzwhilst\nzfun\nzfellow\nztwenty\nzcardinal\nzforty\nzforties\n"
            "zman\nzmen\nzleu\nzlei\nzwhoever\nzwhatever\nzwhenever\n"
            "round\nrounds\nrounded\nrounding\nzitm\nzitms\nside\nsides\nsided\nsiding\nout\n"
            "zedit\nzedits\nzedited\nzediting\nzconfirm\nzconfirms\nzconfirmed\nzconfirming\nzrecruit\nzrecruiting\n"
            "zhotline\nzguilty\nztravel\nztravels\nwould\nzmote\nzfix\nzfixes\nzfixed\nzfixing\nzfit\nzfits\nzfitted\nzfitting\n"
            "zopen\nzopens\nzopened\nzopening\nzchange\nzchanges\nzchanged\nzchanging\n"
            "ztidings\nzgenetics\nzoverall\nzaloof\nZOK\nZTV\nzreapply\nzreapplies\nzreapplied\nzreapplying\n");
    AddList(s, "american-words.10", "ztraveled\nztraveling\nztravelings\n");
    AddList(s, "british-words.10", "ztravelled\nztravelling\nztravellings\n");
    AddList(s, "english-upper.10", "American\nAmericans\nZarab\nZunni\nZwork\nZroad\nZthing\n");
    AddList(s, "english-abbreviations.60", "pm\netc\ninc\nZIV\n");
    AddList(s, "english-upper.70", "Zabingdon\n");
    AddList(s, "english-words.80", "zbehoof\n");
    ReadWordNetIndexText("day n 10 1 @ 10 3 0\ntoday n 2 1 @ 2 1 0\ntwo n 2 1 @ 2 1 0\nemail n 2 1 @ 2 1 0\n"
                         "american n 3 1 @ 3 2 0\nzlimp n 1 1 @ 1 0 0\nzbehoof n 1 1 @ 1 0 0\npm n 4 1 @ 4 1 0\n"
                         "inc n 1 1 @ 1 0 0\nzarab n 2 1 @ 2 0 0\nzunni n 1 1 @ 1 0 0\nzdaily n 1 1 @ 1 0 0\nzwork n 1 1 @ 1 0 0\n"
                         "zroad n 1 1 @ 1 0 0\nzroads n 3 1 @ 3 0 0\nzthing n 12 1 @ 12 0 0\nzthings n 1 1 @ 1 0 0\n"
                         "zhello n 1 1 @ 1 0 0\nzsay n 1 1 @ 1 0 0\nzfun n 4 1 @ 4 0 0\nzfellow n 4 1 @ 4 0 0\n"
                         "zforty n 2 1 @ 2 0 0\nzman n 11 1 @ 11 0 0\nzmen n 1 1 @ 1 0 0\nzleu n 1 1 @ 1 0 0\n"
                         "zlei n 1 1 @ 1 0 0\nzmass n 9 1 @ 9 0 0\nzmasses n 1 1 @ 1 0 0\n"
                         "ztidings n 1 1 @ 1 0 0\nzgenetics n 1 1 @ 1 0 0\nzok n 2 1 @ 2 0 0\n"
                         "round n 14 1 @ 14 6 0\nside n 15 1 @ 15 5 0\nout n 1 1 @ 1 0 0\nzfit n 2 1 @ 2 0 0\nzopen n 1 1 @ 1 0 0\nzchange n 3 1 @ 3 0 0\nzitm n 1 1 @ 1 0 0\nztraveling n 1 1 @ 1 0 0\nztravelling n 1 1 @ 1 0 0\n",
                         kWnNoun, s.wordnet);
    ReadWordNetExceptionText("zmen zman\nzlei zleu\n", kWnNoun, s.wordnet);
    ReadWordNetIndexText("attach v 5 1 @ 5 3 0\nemail v 1 1 @ 1 0 0\nzquick v 1 1 @ 1 0 0\nzwork v 1 1 @ 1 0 0\nzmass v 2 1 @ 2 0 0\n"
                         "round v 7 1 @ 7 2 0\nside v 2 1 @ 2 0 0\nzedit v 4 1 @ 4 0 0\nzconfirm v 5 1 @ 5 0 0\nzrecruit v 2 1 @ 2 0 0\nztravel v 6 1 @ 6 0 0\n"
                         "zfix v 2 1 @ 2 0 0\nzfit v 3 1 @ 3 0 0\nzopen v 4 1 @ 4 0 0\nzchange v 4 1 @ 4 0 0\n", kWnVerb,
                         s.wordnet);
    ReadWordNetIndexText("two a 1 1 & 1 0 0\namerican a 2 1 & 2 2 0\nzlimp a 1 1 & 1 0 0\n"
                         "zneww a 1 1 & 1 0 0\nunder a 1 1 & 1 0 0\nzquick a 1 1 & 1 0 0\nzdaily a 1 1 & 1 0 0\n"
                         "zcostly a 1 1 & 1 0 0\nztwenty a 1 1 & 1 0 0\nzcardinal a 1 1 & 1 0 0\nzforty a 1 1 & 1 0 0\n"
                         "round a 3 1 & 3 3 0\nside a 2 1 & 2 0 0\nout a 3 1 & 3 0 0\nzguilty a 3 1 & 3 0 0\nzfix a 1 1 & 1 0 0\nzfit a 2 1 & 2 0 0\nzopen a 3 1 & 3 0 0\n"
                         "zoverall a 2 1 & 2 0 0\nzaloof a 1 1 & 1 0 0\nzok a 1 1 & 1 0 0\nziv a 1 1 & 1 0 0\n",
                         kWnAdj, s.wordnet);
    // A number word among the satellites of the head adjective "cardinal",
    // which wink does not tag; the head's own word is no number.
    ReadWordNetCardinals("00000001 00 a 02 cardinal 0 zcardinal 0 002 & 00000002 a 0000 & 00000003 a 0000 | a number\n"
                         "00000002 00 s 02 ztwenty 0 20 0 001 & 00000001 a 0000 | twenty items\n"
                         "00000003 00 s 01 zforty 0 001 & 00000001 a 0000 | forty items\n",
                         s.wordnet);
    ReadWordNetIndexText("today r 2 1 & 2 1 0\nzneww r 1 1 & 1 0 0\nzquick r 1 1 & 1 0 0\nzdaily r 1 1 & 1 0 0\n"
                         "zswiftly r 1 1 & 1 0 0\nzwell r 1 1 & 1 0 0\nround r 1 1 & 1 1 0\nzitm r 1 1 & 1 0 0\n",
                         kWnAdv, s.wordnet);
    std::string error;
    EXPECT_TRUE(ParseWinkLexicon("var CD = 'CD';\nvar NN = 'NN';\nvar A_CD_NN = [ CD, NN ];\n"
                                 "var UH = 'UH';\nvar RB = 'RB';\nvar A_UH_NN = [ UH, NN ];\nvar A_NN_UH = [ NN, UH ];\n"
                                 "var A_RB_UH = [ RB, UH ];\nvar lexicon = Object.create( null );\nlexicon.two = A_CD_NN;\n"
                                 "lexicon.zhello = A_UH_NN;\nlexicon.zsay = A_NN_UH;\nlexicon.zwell = A_RB_UH;\n"
                                 "var IN = 'IN';\nvar A_IN = [ IN ];\nlexicon.ztoward = A_IN;\nlexicon.zwhilst = A_IN;\n"
                                 "var JJ = 'JJ';\nvar A_NN_JJ = [ NN, JJ ];\nlexicon.zfun = A_NN_JJ;\nlexicon.zfellow = A_NN_JJ;\n"
                                 "var A_JJ_RB = [ JJ, RB ];\nlexicon.zoverall = A_JJ_RB;\nlexicon.zaloof = A_JJ_RB;\n"
                                 "var NNS = 'NNS';\nvar A_NNS = [ NNS ];\nlexicon.zmen = A_NNS;\n"
                                 "lexicon.ztidings = A_NNS;\nlexicon.zgenetics = A_NNS;\n"
                                 "var WP = 'WP';\nvar WDT = 'WDT';\nvar WRB = 'WRB';\nvar A_WP = [ WP ];\n"
                                 "var A_WDT_WP = [ WDT, WP ];\nvar A_WRB = [ WRB ];\nlexicon.zwhoever = A_WP;\n"
                                 "lexicon.zwhatever = A_WDT_WP;\nlexicon.zwhenever = A_WRB;\n"
                                 "var MD = 'MD';\nvar A_MD = [ MD ];\nlexicon.would = A_MD;\nlexicon.zmote = A_MD;\n",
                                 s.wink, error))
        << error;
    s.ud = ParseUdClassTable("# form\ttotal\tclasses\namerican\t73\tADJ:70 PROPN:3\nemail\t70\tNOUN:65 VERB:5\n"
                             "zlimp\t9\tNOUN:8 ADJ:1\nzneww\t30\tADJ:28 ADV:2\ntoday\t70\tNOUN:70\n"
                             "zquick\t20\tADJ:15 ADV:5\npm\t147\tNOUN:147\nzarab\t23\tADJ:23\n"
                             "zunni\t9\tPROPN:6 ADJ:3\nzwork\t221\tNOUN:111 VERB:110\n"
                             "zsay\t132\tNOUN:129 INTJ:3\nzwell\t204\tADV:161 INTJ:43\n"
                             "zwhilst\t10\tSCONJ:9 ADP:1\nzfun\t40\tNOUN:23 ADJ:17\nzfellow\t30\tNOUN:28 ADJ:2\n"
                             "round\t13\tNOUN:4 ADJ:3 ADV:3 ADP:2\nside\t32\tNOUN:29 ADJ:1 VERB:1\n"
                             "out\t449\tADP:315 ADV:118 NOUN:9 ADJ:2\nzitm\t8\tNOUN:8\n"
                             "zedit\t11\tNOUN:11\nzconfirm\t16\tVERB:13 NOUN:3\nzconfirms\t5\tNOUN:5\n"
                             "zrecruiting\t8\tNOUN:7 X:1\nzediting\t9\tVERB:8 NOUN:1\n"
                             "zhotline\t6\tNOUN:6\nzguilty\t6\tADJ:4 NOUN:2\n"
                             "ztraveling\t9\tVERB:8 NOUN:1\nztravelling\t10\tVERB:7 NOUN:3\n"
                             "zfix\t20\tVERB:11 ADJ:9\nzfit\t17\tVERB:12 NOUN:3 ADJ:2\nzopen\t20\tADJ:14 VERB:4 NOUN:2\nzopens\t3\tVERB:3\nzchange\t93\tNOUN:51 VERB:42\nzchanges\t36\tNOUN:35 VERB:1\nzroad\t10\tNOUN:6 PROPN:4\n"
                             "zoverall\t23\tADV:12 ADJ:11\nzaloof\t22\tADJ:20 ADV:2\nzok\t62\tADJ:35 INTJ:23 ADV:3\n");
    return s;
}

struct Compiled {
    EnglishModelTable models;
    DictBlocks dict;
};

Compiled Compile() {
    Compiled c;
    CompileReport report;
    EnglishFormStats stats;
    const EnglishSources s = Sources();
    const std::vector<SourceForm> forms = BuildEnglishForms(s, stats);
    EnglishClassified cl = ClassifyEnglish(forms, kEnglishMaxLevel, &s.ud);
    c.models = BuildEnglishModels(cl.verbs, report);
    InstallEnglishModels(c.models);
    EnglishDictInput in;
    in.readings = std::move(cl.readings);
    in.models = &c.models;
    in.ud = &s.ud;
    c.dict = WriteEnglishDictionary(in, report);
    EnglishBlockSet set{&c.dict.prefixIndex, &c.dict.body, &c.dict.matrix, &c.models};
    InstallEnglishBlocks(set);
    return c;
}

const ManifestEntry* Find(const DictBlocks& d, const std::string& w) {
    for (const ManifestEntry& m : d.manifest)
        if (m.word == w) return &m;
    return nullptr;
}

u8 FirstClass(const DictBlocks& d, const std::string& w) {
    const ManifestEntry* m = Find(d, w);
    return m == nullptr || m->analyses.empty() ? 0 : static_cast<u8>(m->analyses[0].tag >> 8);
}

bool HasClass(const DictBlocks& d, const std::string& w, u8 cls) {
    const ManifestEntry* m = Find(d, w);
    if (m == nullptr) return false;
    for (const Analysis& a : m->analyses)
        if ((a.tag >> 8) == cls) return true;
    return false;
}

bool HasTag(const DictBlocks& d, const std::string& w, u16 tag) {
    const ManifestEntry* m = Find(d, w);
    if (m == nullptr) return false;
    for (const Analysis& a : m->analyses)
        if (a.tag == tag) return true;
    return false;
}

bool HasVerb(const DictBlocks& d, const std::string& w) {
    const ManifestEntry* m = Find(d, w);
    if (m == nullptr) return false;
    for (const Analysis& a : m->analyses)
        if ((a.tag >> 8) >= 0x80) return true;
    return false;
}

TEST(EnglishReadings, ReadBackAsCompiled) {
    const Compiled c = Compile();
    const EnglishCheckResult r = CheckEnglishManifest(c.dict.manifest);
    EXPECT_EQ(r.failed, 0u) << (r.examples.empty() ? "" : r.examples[0]);

    // Words of the adverb row filed from their sources: nouns, "today" an
    // adverb too; no adjective reading.
    EXPECT_EQ(FirstClass(c.dict, "day"), '9');
    EXPECT_EQ(FirstClass(c.dict, "days"), '9');
    EXPECT_EQ(FirstClass(c.dict, "today"), '9');
    EXPECT_TRUE(HasClass(c.dict, "today", 20));
    EXPECT_FALSE(HasClass(c.dict, "day", '8'));
    // One the sources read as an adjective too keeps its noun and its verb
    // ("the other side", "to side with"); one the treebank counts mostly as
    // an adverb or a preposition keeps the row's adjective and adverb.
    EXPECT_EQ(FirstClass(c.dict, "side"), 0x80);   // the verb, then the noun or adjective
    EXPECT_TRUE(HasTag(c.dict, "side", 0x3704));
    EXPECT_FALSE(HasClass(c.dict, "side", ':'));
    EXPECT_TRUE(HasClass(c.dict, "out", ':'));
    EXPECT_FALSE(HasVerb(c.dict, "out"));
    // A number word: the numeral alone.
    ASSERT_NE(Find(c.dict, "two"), nullptr);
    EXPECT_EQ(Find(c.dict, "two")->analyses.size(), 1u);
    EXPECT_EQ(FirstClass(c.dict, "two"), 'S');
    // Its plural is a plural noun, though no singular noun is filed beside
    // it ("tens of thousands of dollars").
    EXPECT_TRUE(HasTag(c.dict, "twos", 0x3908));
    EXPECT_FALSE(HasTag(c.dict, "twos", 0x3904));
    // "attaches" is in no list: the verb takes the regular form and its
    // past reads as a verb.
    EXPECT_GE(FirstClass(c.dict, "attached"), 0x80);
    EXPECT_GE(FirstClass(c.dict, "attaches"), 0x80);
    // A verb WordNet lacks whose -s, -ed and -ing forms the lists hold is
    // filed with all its forms ("reapply").
    for (const char* w : {"zreapply", "zreapplies", "zreapplied", "zreapplying"})
        EXPECT_GE(FirstClass(c.dict, w), 0x80) << w;
    // Written with a capital only, an adjective before a noun as the
    // treebank counts it; no proper-noun reading.
    EXPECT_EQ(FirstClass(c.dict, "American"), 'N');
    EXPECT_FALSE(HasClass(c.dict, "American", 0x40));
    EXPECT_EQ(FirstClass(c.dict, "zlimp"), 'M');
    // The same where WordNet has only the noun and the treebank counts the
    // adjective most ("Arab"); a word it counts mostly as a name stays one.
    EXPECT_EQ(FirstClass(c.dict, "Zarab"), 'N');
    EXPECT_FALSE(HasClass(c.dict, "Zarab", 0x40));
    EXPECT_EQ(FirstClass(c.dict, "Zunni"), 0x40);
    // A common word the lists hold only in capitals ("OK") is that
    // adjective too, not the noun of the name it stands for; a word in
    // capitals WordNet lacks, or one of the abbreviations, stays a name.
    EXPECT_EQ(FirstClass(c.dict, "ZOK"), '8');
    EXPECT_FALSE(HasClass(c.dict, "ZOK", 'A'));
    EXPECT_FALSE(HasClass(c.dict, "ZOK", 0x40));
    EXPECT_EQ(FirstClass(c.dict, "ZTV"), 0x40);
    EXPECT_FALSE(HasClass(c.dict, "ZIV", '8'));
    // A title-case name whose common word the treebank counts, under a
    // tenth of the time as a name, is left to that word ("Job", "Help");
    // one it counts as a name often enough, or does not count, stays.
    EXPECT_EQ(Find(c.dict, "Zwork"), nullptr);
    EXPECT_EQ(FirstClass(c.dict, "Zroad"), 0x40);
    EXPECT_EQ(FirstClass(c.dict, "Zthing"), 0x40);
    // The plural the lists hold of such a word is its plural noun, no name
    // ("Americans").
    EXPECT_TRUE(HasTag(c.dict, "Americans", 0x3908));
    EXPECT_FALSE(HasClass(c.dict, "Americans", 0x40));
    // An adjective and an adverb of one spelling in the treebank's order
    // (the adverb's class byte is the smaller).
    EXPECT_EQ(FirstClass(c.dict, "zneww"), '8');
    EXPECT_TRUE(HasClass(c.dict, "zneww", 20));
    // A word the noun-or-adjective classes read as a preposition first is
    // filed in such a class though the sources give no noun.
    EXPECT_EQ(FirstClass(c.dict, "under"), 0x22);
    // An adverb the treebank counts less often than the adjective that
    // the verb of its spelling carries is read after that verb item
    // ("best", "fast"): verb and adjective, then the adverb.
    ASSERT_NE(Find(c.dict, "zquick"), nullptr);
    EXPECT_GE(FirstClass(c.dict, "zquick"), 0x80);
    EXPECT_TRUE(HasClass(c.dict, "zquick", '8'));
    EXPECT_EQ(Find(c.dict, "zquick")->analyses.back().tag >> 8, 0x14);
    // The verb's flags put the adjective first where the treebank counts it
    // clearly more often than the verb ("best", "free"), not where the
    // verb comes near or ahead ("zfix": 11 verbs, 9 adjectives).
    EXPECT_EQ(Find(c.dict, "zquick")->analyses[0].tag & 0x10, 0x10);
    ASSERT_NE(Find(c.dict, "zfix"), nullptr);
    EXPECT_GE(FirstClass(c.dict, "zfix"), 0x80);
    EXPECT_EQ(Find(c.dict, "zfix")->analyses[0].tag & 0x10, 0);
    EXPECT_TRUE(HasClass(c.dict, "zfix", '8'));
    // An adverb the treebank counts clearly less often than the noun of its
    // spelling follows the noun ("item"); where the counts come near
    // ("round": 4 nouns, 3 adverbs) the adverb keeps its place before the
    // verb, and the readings the verb's row adds ("round": the preposition
    // two places on) are counted from the verb's reading, after the noun
    // or adjective its flags carry.
    // wink's adverb of a word WordNet gives only other readings is read
    // where the treebank counts the adverb in one use in four or more
    // ("overall"), beside the adjective; not where it counts it seldom.
    EXPECT_TRUE(HasClass(c.dict, "zoverall", 20));
    EXPECT_TRUE(HasClass(c.dict, "zoverall", '8'));
    EXPECT_FALSE(HasClass(c.dict, "zaloof", 20));
    EXPECT_TRUE(HasClass(c.dict, "zaloof", '8'));
    ASSERT_NE(Find(c.dict, "zitm"), nullptr);
    EXPECT_EQ(FirstClass(c.dict, "zitm"), '9');
    EXPECT_EQ(Find(c.dict, "zitm")->analyses.back().tag >> 8, 0x14);
    ASSERT_NE(Find(c.dict, "round"), nullptr);
    std::vector<u16> round;
    for (const Analysis& a : Find(c.dict, "round")->analyses) round.push_back(a.tag);
    ASSERT_EQ(round.size(), 4u);
    EXPECT_EQ(round[0] >> 8, 0x14);
    EXPECT_GE(round[1], 0x8000);
    EXPECT_EQ(round[2] >> 8, 0x37);
    EXPECT_EQ(round[3], 0x2200);
    // A verb that is a noun or adjective too puts the nominal first where
    // the treebank counts it clearly more often ("round"), else the verb
    // ("zfit": 12 verbs, 5 nouns and adjectives).
    EXPECT_EQ(round[1] & 0x10, 0x10);
    ASSERT_NE(Find(c.dict, "zfit"), nullptr);
    EXPECT_GE(FirstClass(c.dict, "zfit"), 0x80);
    EXPECT_EQ(Find(c.dict, "zfit")->analyses[0].tag & 0x10, 0);
    EXPECT_TRUE(HasClass(c.dict, "zfit", 0x37));
    // The -s form is a plural noun only: where the adjective alone puts
    // the base first, the -s form keeps the verb first ("zopen": 14
    // adjectives, 4 verbs; "zopens": 3 verbs).
    ASSERT_NE(Find(c.dict, "zopen"), nullptr);
    ASSERT_NE(Find(c.dict, "zopens"), nullptr);
    EXPECT_EQ(Find(c.dict, "zopen")->analyses[0].tag & 0x10, 0x10);
    EXPECT_GE(FirstClass(c.dict, "zopens"), 0x80);
    EXPECT_EQ(Find(c.dict, "zopens")->analyses[0].tag & 0x10, 0);
    EXPECT_TRUE(HasClass(c.dict, "zopens", 0x37));
    // Noun before verb as the treebank counts "email": the verb's flags
    // say so (its tag raised by 16).
    ASSERT_NE(Find(c.dict, "email"), nullptr);
    EXPECT_EQ(Find(c.dict, "email")->analyses[0].tag & 0x10, 0x10);
    // A near tie of the counts ("work": 111 nouns, 110 verbs) leaves the
    // choice to the context: the verb is not flagged noun first.
    ASSERT_NE(Find(c.dict, "zwork"), nullptr);
    EXPECT_GE(FirstClass(c.dict, "zwork"), 0x80);
    EXPECT_EQ(Find(c.dict, "zwork")->analyses[0].tag & 0x10, 0);
    EXPECT_TRUE(HasClass(c.dict, "zwork", '9'));
    // The -s form has counts of its own: a plural the treebank counts
    // clearly more often comes first there though the base stays a verb
    // first ("zchange": 51 nouns, 42 verbs; "zchanges": 35 nouns, 1 verb).
    ASSERT_NE(Find(c.dict, "zchange"), nullptr);
    ASSERT_NE(Find(c.dict, "zchanges"), nullptr);
    EXPECT_EQ(Find(c.dict, "zchange")->analyses[0].tag & 0x10, 0);
    EXPECT_EQ(Find(c.dict, "zchanges")->analyses[0].tag & 0x10, 0x10);
    EXPECT_TRUE(HasClass(c.dict, "zchanges", '9'));
    // A lower-case abbreviation that WordNet holds as a noun and the
    // treebank counts as one is that noun as well, written without its
    // period ("at 3 pm"); others are abbreviations only.
    EXPECT_EQ(FirstClass(c.dict, "pm"), '9');
    EXPECT_TRUE(HasClass(c.dict, "pm", 0x1C));
    EXPECT_EQ(FirstClass(c.dict, "etc"), 0x1C);
    EXPECT_FALSE(HasClass(c.dict, "etc", '9'));
    EXPECT_FALSE(HasClass(c.dict, "inc", '9'));
    // Words in "ly": an adjective of the lists stays one, and an adverb
    // of a spelling that has other readings follows them instead of
    // wiping them; an adverb alone is the adverb.
    EXPECT_EQ(FirstClass(c.dict, "zcostly"), '8');
    EXPECT_FALSE(HasClass(c.dict, "zcostly", 0x3A));
    ASSERT_NE(Find(c.dict, "zdaily"), nullptr);
    EXPECT_EQ(FirstClass(c.dict, "zdaily"), 'M');
    EXPECT_EQ(Find(c.dict, "zdaily")->analyses.back().tag, 0x3A00);
    ASSERT_NE(Find(c.dict, "zswiftly"), nullptr);
    EXPECT_EQ(Find(c.dict, "zswiftly")->analyses.size(), 1u);
    EXPECT_EQ(FirstClass(c.dict, "zswiftly"), 0x3A);
    // Interjections from wink's UH tags: a word the treebank does not count
    // is one where UH heads its tags ("hello"); a counted word where at
    // least one use in ten is an interjection ("well", read after the
    // adverb the treebank counts more often), not where it is rarer ("say").
    EXPECT_TRUE(HasClass(c.dict, "zhello", 0x12));
    EXPECT_TRUE(HasClass(c.dict, "zwell", 0x12));
    EXPECT_NE(FirstClass(c.dict, "zwell"), 0x12);
    EXPECT_TRUE(HasClass(c.dict, "zsay", '9'));
    // A word tagged only as a preposition that the closed-class table does
    // not hold is a preposition, not the table's adjective ("toward"); a
    // subordinator the treebank counts as one is the conjunction.
    EXPECT_EQ(FirstClass(c.dict, "ztoward"), 0x22);
    EXPECT_FALSE(HasClass(c.dict, "ztoward", '8'));
    EXPECT_EQ(FirstClass(c.dict, "zwhilst"), 0x11);
    // A noun wink also tags as an adjective is a noun or adjective where the
    // treebank counts the adjective in one use in five ("fun"), not where
    // it counts it more rarely.
    EXPECT_EQ(FirstClass(c.dict, "zfun"), 'M');
    EXPECT_EQ(FirstClass(c.dict, "zfellow"), '9');
    EXPECT_FALSE(HasClass(c.dict, "zsay", 0x12));
    // A noun lemma spelt like another noun's regular plural reads as that
    // plural; where WordNet gives it more senses than the other noun it is
    // a singular too ("crossroads", not "things").
    EXPECT_TRUE(HasTag(c.dict, "zroads", 0x3904));
    EXPECT_TRUE(HasTag(c.dict, "zroads", 0x3908));
    EXPECT_TRUE(HasTag(c.dict, "zthings", 0x3908));
    EXPECT_FALSE(HasTag(c.dict, "zthings", 0x3904));
    // Also where that noun is a verb too and its plural is read through the
    // verb's -s form ("masses").
    EXPECT_TRUE(HasTag(c.dict, "zmasses", 0x3908));
    EXPECT_FALSE(HasTag(c.dict, "zmasses", 0x3904));
    // So does one spelt like another noun's irregular plural where wink
    // tags the spelling only as a plural noun ("men"); without that tag it
    // keeps its singular ("lei", a garland and the plural of "leu").
    EXPECT_TRUE(HasTag(c.dict, "zmen", 0x3908));
    EXPECT_FALSE(HasTag(c.dict, "zmen", 0x3904));
    // A noun lemma in -s that wink tags only as a plural noun and that is
    // the plural of no other noun has no singular: it reads as a plural
    // ("tidings were"), except a name of a science in -ics ("genetics is").
    EXPECT_TRUE(HasTag(c.dict, "ztidings", 0x3908));
    EXPECT_FALSE(HasTag(c.dict, "ztidings", 0x3904));
    EXPECT_TRUE(HasTag(c.dict, "zgenetics", 0x3904));
    EXPECT_FALSE(HasTag(c.dict, "zgenetics", 0x3908));
    EXPECT_TRUE(HasTag(c.dict, "zlei", 0x3908));
    EXPECT_TRUE(HasTag(c.dict, "zlei", 0x3904));
    // A cardinal of WordNet's adjectives that wink lacks is the numeral
    // alone, its adjective reading given up as a tagged number word's is.
    ASSERT_NE(Find(c.dict, "ztwenty"), nullptr);
    EXPECT_EQ(Find(c.dict, "ztwenty")->analyses.size(), 1u);
    EXPECT_EQ(FirstClass(c.dict, "ztwenty"), 'S');
    EXPECT_NE(FirstClass(c.dict, "zcardinal"), 'S');
    // A number word in -y whose plural in -ies is a noun: the numeral
    // still comes first, and the plural stays a noun.
    EXPECT_EQ(FirstClass(c.dict, "zforty"), 'S');
    EXPECT_TRUE(HasTag(c.dict, "zforties", 0x3908));
    // A wh-pronoun or wh-adverb the closed-class table lacks is a pronoun
    // or an adverb ("whoever", "whenever"), not the table's adjective; one
    // that also determines a noun keeps the adjective ("whatever").
    ASSERT_NE(Find(c.dict, "zwhoever"), nullptr);
    EXPECT_EQ(Find(c.dict, "zwhoever")->analyses.size(), 1u);
    EXPECT_EQ(FirstClass(c.dict, "zwhoever"), 'G');
    EXPECT_EQ(FirstClass(c.dict, "zwhenever"), 0x3A);
    EXPECT_FALSE(HasClass(c.dict, "zwhenever", '8'));
    EXPECT_EQ(FirstClass(c.dict, "zwhatever"), '8');
    // A verb form no source reads as a noun is one too where the treebank
    // counts it as a noun in a quarter of its uses ("edit", "recruiting"),
    // with the plural its -s form spells, and so is a word no source
    // analyses ("hotline"); a verb's -s form counted so is that plural
    // alone ("confirms"); a rarer count, or an adjective of no verb
    // ("guilty"), adds nothing.
    for (const char* w : {"zedit", "zrecruiting", "zhotline"}) EXPECT_TRUE(HasTag(c.dict, w, 0x3904)) << w;
    EXPECT_FALSE(HasClass(c.dict, "zguilty", '9'));
    for (const char* w : {"zedits", "zconfirms"}) EXPECT_TRUE(HasTag(c.dict, w, 0x3908)) << w;
    for (const char* w : {"zconfirm", "zediting"}) EXPECT_FALSE(HasClass(c.dict, w, '9')) << w;
    EXPECT_GE(FirstClass(c.dict, "zconfirms"), 0x80);
    // A regional -ing noun the treebank counts less often than the verb
    // form of its spelling is read after it, in either region's spelling
    // ("traveling", "travelling"), with its plural.
    for (const char* w : {"ztraveling", "ztravelling"}) {
        EXPECT_GE(FirstClass(c.dict, w), 0x80) << w;
        EXPECT_TRUE(HasTag(c.dict, w, 0x3904)) << w;
    }
    EXPECT_TRUE(HasTag(c.dict, "ztravelings", 0x3908));
    // A modal the verb rows conjugate is read by its verb item alone: no
    // class-'8' item adds the adjective the table gives a word it does not
    // list ("the game would rise" lost its verb to it). A modal-tagged
    // word of no verb row keeps that item, or it would be unknown.
    EXPECT_FALSE(HasClass(c.dict, "would", '8'));
    EXPECT_NE(Find(c.dict, "would"), nullptr);
    EXPECT_TRUE(HasClass(c.dict, "zmote", '8'));
    // Names and words up to level 70, not above.
    EXPECT_NE(Find(c.dict, "Zabingdon"), nullptr);
    EXPECT_EQ(Find(c.dict, "zbehoof"), nullptr);
}

}  // namespace
