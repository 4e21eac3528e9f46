// Records, lookups and the host's word list.
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/settings.h"
#include "lexicon/lex_lookup.h"
#include "lexicon_fixture.h"

namespace {

// Fixture for the record-level calls: after the base SetUp it calls OpenNew, gives results four
// slots (FourRecordsOfOneKeyInInsertionOrder fills all four), and primes found with "untouched"
// texts so a lookup that fails can be told apart from one that wrote.
class LexRecordsTest : public LexiconTest {
protected:
    void SetUp() override {
        LexiconTest::SetUp();
        OpenNew();
        InitFormEntryArray(results, 4);
        found = Entry("untouched", "untouched", 1);
    }
    void TearDown() override {
        // Putting gMacRomanMode back is paired with an increment of gSettingsEdits, the same
        // pairing ListIsCollatedAndConvertedForTheHost uses when it switches the mode on, so the
        // next test's list is not built under Mac Roman output.
        gMacRomanMode = 0;
        ++gSettingsEdits;
        LexiconTest::TearDown();
    }
    // Inserts word under the key FindLexForms builds for it.
    void Add(const std::string& word, u8 cls, const Bytes& codes = {}, const std::string& lemma = "") {
        // The key comes from BuildLexKey, the builder KeyNormalisation checks, and the lemma is
        // the word itself unless one is given; a nonzero return from InsertLexRecord fails the
        // test at once.
        BoundedString w = Key(word);
        BoundedString key = Key("");
        BuildLexKey(w, cls, key);
        FormEntry e = Entry(Text(key), lemma.empty() ? word : lemma, cls, codes);
        ASSERT_EQ(InsertLexRecord(e), 0) << word;
    }
    std::vector<LexListRecord> List(u16 mask) {
        // Copies the n records into a vector and hands the buffer back through
        // KRZDisposeListWordsLex, so no test keeps the library's array; a negative n copies
        // nothing, and an empty result must have left the pointer null.
        LexListRecord* list = nullptr;
        int32_t n = KRZGetListWordsLex(&list, mask);
        EXPECT_GE(n, 0);
        std::vector<LexListRecord> out(list, list + (n > 0 ? n : 0));
        if (n == 0) {
            EXPECT_EQ(list, nullptr);
        }
        KRZDisposeListWordsLex(list);
        return out;
    }
    static std::vector<std::string> Texts(const std::vector<LexListRecord>& list) {
        std::vector<std::string> out;
        for (const LexListRecord& r : list) out.emplace_back(r.text);
        return out;
    }
    BoundedArray<FormEntry> results;
    FormEntry found;
};

// The key is the lowered text followed by the class byte as a character, e.g. 64 gives '@', 65
// 'A', 60 '<' and 61 '='. The last two cases show the class decides the key even for a cut word:
// 35 'a' with class 65 gives 34 'a' then 'A'.
TEST_F(LexRecordsTest, KeyNormalisation) {
    struct Case {
        std::string word;
        u8 cls;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"Saint-Jean", 64, "saint\x9bjean@"},
        // Every à but a final one becomes 0x8B in a hyphenated word.
        {MR("À-côté-à-Paris"), 64, "\x8b\x9b" + std::string(MR("côté")) + "\x9b\x8b\x9bparis@"},
        {MR("voilà-à"), 61, "voil\x8b\x9b" + std::string(MR("à")) + "="},
        {MR("voilà"), 61, std::string(MR("voilà")) + "="},
        {"New York", 64, "new\xcayork@"},
        {MR("ÉTÉ"), 65, std::string(MR("été")) + "A"},
        {std::string(34, 'a'), 60, std::string(34, 'a') + "<"},
        // A 35-byte word is cut to 34 so that its class byte stays: the
        // terminator once fell on the class byte and every class built the
        // same key.
        {std::string(35, 'a'), 60, std::string(34, 'a') + "<"},
        {std::string(35, 'a'), 65, std::string(34, 'a') + "A"},
    };
    for (const Case& c : cases) {
        BoundedString key = Key("");
        BuildLexKey(Key(c.word), c.cls, key);
        EXPECT_EQ(Text(key), c.key) << c.word;
    }
}

// FindLexForms and GetFirstLexForm take a caller's word and normalise it, so "Saint-Jean" and
// "ZORBUL" are found, while LookupLexEntry takes a finished key, class byte included. Asking under
// the wrong class finds nothing.
TEST_F(LexRecordsTest, LookupsFindWordsUnderTheirClass) {
    Add("Saint-Jean", 64, {'@', 0, 0, 1});
    Add("zorbul", 65, {0x41, 0x14, 0x4C});
    Add("New York", 64);

    EXPECT_EQ(FindLexForms(Key("saint-jean"), results, 64), 1);
    EXPECT_EQ(Text(results[0].FormText), "saint\x9bjean@");
    EXPECT_EQ(Text(results[0].LemmaText), "Saint-Jean");
    EXPECT_EQ(results[0].FormClass, 64);
    EXPECT_EQ(results[0].FormCodes[3], 1);
    EXPECT_EQ(FindLexForms(Key("Saint-Jean"), results, 65), 0);

    EXPECT_EQ(GetFirstLexForm(Key("ZORBUL"), found, 65), 1);
    EXPECT_EQ(Text(found.LemmaText), "zorbul");
    EXPECT_EQ(found.FormCodes[1], 0x14);
    EXPECT_EQ(LookupLexEntry(Key("zorbulA"), found), 1);
    EXPECT_EQ(GetFirstLexFormNormalised(Key("saint-jean"), found, 64), 1);
    EXPECT_EQ(Text(found.LemmaText), "saint-jean");

    // A caller's key with a plain blank does not match the stored 202.
    FormEntry untouched = Entry("untouched", "untouched", 1);
    EXPECT_EQ(LookupLexEntry(Key("new york@"), untouched), 0);
    EXPECT_EQ(GetFirstLexForm(Key("inconnu"), untouched, 65), 0);
    EXPECT_EQ(Text(untouched.LemmaText), "untouched");

    // Suspended lookups find nothing, even words that are there.
    LexLookupSuspended = 1;
    EXPECT_EQ(FindLexForms(Key("zorbul"), results, 65), 0);
    EXPECT_EQ(LookupLexEntry(Key("zorbulA"), found), 0);
    EXPECT_EQ(GetFirstLexForm(Key("zorbul"), found, 65), 0);
    FormEntry at = Entry("", "", 0);
    // GetLexEntryAt reports 0 for an entry read and 1 otherwise, so it too is blocked while
    // suspended; index 3 after three insertions lies past the end.
    EXPECT_EQ(GetLexEntryAt(0, at), 1);
    LexLookupSuspended = 0;
    EXPECT_EQ(GetLexEntryAt(0, at), 0);
    EXPECT_EQ(GetLexEntryAt(3, at), 1);
}

// One key holds the four records in insertion order; a fifth under the same key is refused with
// kLexBadKey, and LookupLexEntry returns the first of them.
TEST_F(LexRecordsTest, FourRecordsOfOneKeyInInsertionOrder) {
    for (const char* lemma : {"un", "deux", "trois", "quatre"}) Add("clef", 65, {}, lemma);
    EXPECT_EQ(InsertLexRecord(Entry("clefA", "cinq", 65)), kLexBadKey);
    EXPECT_EQ(FindLexForms(Key("clef"), results, 65), 4);
    EXPECT_EQ(Text(results[0].LemmaText), "un");
    EXPECT_EQ(Text(results[3].LemmaText), "quatre");
    EXPECT_EQ(LookupLexEntry(Key("clefA"), found), 1);
    EXPECT_EQ(Text(found.LemmaText), "un");

    // Removal matches the lemma only, whatever the codes.
    EXPECT_EQ(RemoveLexRecord(Entry("clefA", "trois", 65, {9, 9, 9})), 0);
    // The second removal of the same lemma finds nothing, and the three records left keep their
    // order, "quatre" still last.
    EXPECT_EQ(RemoveLexRecord(Entry("clefA", "trois", 65)), kLexNotFound);
    EXPECT_EQ(LookupLexRecords(Key("clefA"), results), 3);
    EXPECT_EQ(Text(results[2].LemmaText), "quatre");
}

// Only Paris, rabbit and zorbuler are listed under any mask: the form filed under another lemma
// and the entries of classes 62 and 63 never appear. Paris's codes give the value 7 (the fourth
// code byte) and the abbreviation "PRS"; the categories read back are 1, 2 and 5.
TEST_F(LexRecordsTest, ListSelectsLanguagesAndSkipsDerivedEntries) {
    Add("rabbit", 57);                                   // English noun
    Add("zorbuler", 60);                                 // French verb
    Add("Paris", 64, {'@', 0, 0, 7, 'P', 'R', 'S'});     // any language
    Add("zorbule", 60, {}, "zorbuler");                  // a form of the verb
    Add("pb", 62, {}, "problem");                        // replacement entry
    Add("Paris", 63);                                    // phonetic key
    struct Case {
        u16 mask;
        std::vector<std::string> texts;
    };
    for (const Case& c : std::vector<Case>{{1, {"Paris", "rabbit"}},
                                           {8, {"Paris", "zorbuler"}},
                                           {9, {"Paris", "rabbit", "zorbuler"}},
                                           {2, {"Paris"}},
                                           {0xFFFF, {"Paris", "rabbit", "zorbuler"}}}) {
        EXPECT_EQ(Texts(List(c.mask)), c.texts) << "mask " << c.mask;
    }
    std::vector<LexListRecord> all = List(9);
    EXPECT_EQ(all[0].category, 1);
    EXPECT_EQ(all[0].value, 7);
    EXPECT_EQ(all[0].language, 3);
    EXPECT_STREQ(all[0].abbreviation, "PRS");
    EXPECT_EQ(all[1].category, 2);
    EXPECT_EQ(all[1].language, 0);
    EXPECT_EQ(all[1].abbreviation[0], 0);
    EXPECT_EQ(all[2].category, 5);
    EXPECT_EQ(all[2].language, 3);
}

// Order follows gLexSortWeights, so "Ea" falls between "dé" and "Été" and the capital "Été" before
// "été"; two entries of the same text are ordered by category, 2 before 6.
TEST_F(LexRecordsTest, ListIsCollatedAndConvertedForTheHost) {
    Add(MR("été"), 65);
    Add(MR("Été"), 64);
    Add(MR("dé"), 65);
    Add("fa", 65);
    Add("fa", 61);
    Add("Ea", 64);
    std::vector<LexListRecord> list = List(8);
    // Windows-1252 on the way out.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"d\xe9", "Ea", "\xc9t\xe9", "\xe9t\xe9", "fa", "fa"}));
    EXPECT_EQ(list[4].category, 2);  // same text: smaller category first
    EXPECT_EQ(list[5].category, 6);

    gMacRomanMode = 1;
    ++gSettingsEdits;
    list = List(8);
    EXPECT_STREQ(list[0].text, MR("dé"));
}

TEST_F(LexRecordsTest, EmptyListIsNull) {
    // The pointer starts out non-null so the check proves the call writes null for an empty list;
    // disposing of null must also be accepted.
    LexListRecord* list = reinterpret_cast<LexListRecord*>(this);
    EXPECT_EQ(KRZGetListWordsLex(&list, 9), 0);
    EXPECT_EQ(list, nullptr);
    KRZDisposeListWordsLex(nullptr);
}

// Each byte must get its own weight, so no two different bytes collate as equal and the list order
// is total.
TEST(LexSortWeights, AreAPermutation) {
    std::vector<bool> seen(256, false);
    for (int b = 0; b < 256; ++b) seen[gLexSortWeights[b]] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
}

}  // namespace
