// Start-up conversion of the built-in blocks and the language switch. The
// expectations are taken from the embedded blocks themselves, so the tests
// hold for the fixture blocks and for compiled dictionaries alike.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/loader.h"
#include "frame/records.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "frame/tagged_words.h"
#include "krzlib.h"
#include "lexicon/lex_store.h"
#include "lexicon/synonyms.h"

namespace {

// Calls KRZEnd until gInitCount is zero, so every earlier start is ended before KRZInit runs again
// with the given language and English-loading flag.
void RestartLibrary(int32_t language, int32_t loadEnglish) {
    while (gInitCount != 0) KRZEnd();
    KRZInit(language, loadEnglish);
}

// Reads a big-endian 16-bit value: bytes 0x12 0x34 give 0x1234.
u16 Be16(const u8* p) { return static_cast<u16>(p[0] << 8 | p[1]); }
// Joins two big-endian halves: bytes 00 00 01 02 give 0x0102, that is 258.
u32 Be32(const u8* p) { return static_cast<u32>(Be16(p)) << 16 | Be16(p + 2); }

// Index k holds ending list k + 1, so kFrench[k], kEnglish[k] and kCurrent[k] line up. English has
// only seven lists.
BoundedString* const kFrench[10] = {&gFrenchEndings1, &gFrenchEndings2, &gFrenchEndings3,
                                    &gFrenchEndings4, &gFrenchEndings5, &gFrenchEndings6,
                                    &gFrenchEndings7, &gFrenchEndings8, &gFrenchEndings9,
                                    &gFrenchEndings10};
BoundedString* const kEnglish[7] = {&gEnglishEndings1, &gEnglishEndings2, &gEnglishEndings3,
                                    &gEnglishEndings4, &gEnglishEndings5, &gEnglishEndings6,
                                    &gEnglishEndings7};
// These are the ten lists the checker reads. A language switch points them at the chosen
// language's views, as the English test below checks.
BoundedString* const kCurrent[10] = {&gEndings1, &gEndings2, &gEndings3, &gEndings4,
                                     &gEndings5, &gEndings6, &gEndings7, &gEndings8,
                                     &gEndings9, &gEndings10};

class LoaderTest : public ::testing::Test {
protected:
    // Ends every start a test left behind, so each test begins with gInitCount at zero.
    void TearDown() override {
        while (gInitCount != 0) KRZEnd();
    }
};

TEST_F(LoaderTest, StartSetsTheCallDefaults) {
    RestartLibrary(3, 1);
    // These flags and settings are set away from their defaults, so the second start has something
    // to reset.
    gActiveVariantA = gActiveVariantB = gActiveMedical = gActiveLangUniq = 1;
    KRZSetStraightQuotes(1);
    KRZSetNbWordsLongSentence(9);
    gFrenchWordPass = 0;
    gSmallAsciiLettersOfClassOne = false;
    RestartLibrary(3, 1);
    // The start restores 50 even though 9 was set just before.
    EXPECT_EQ(gLongSentenceThreshold, 50);
    EXPECT_EQ(gStraightQuotes, 0);
    EXPECT_EQ(gFrenchWordPass, 1);
    EXPECT_EQ(gActiveVariantA | gActiveVariantB | gActiveMedical | gActiveLangUniq, 0);
    // The static tables are in place.
    EXPECT_EQ(std::memcmp(gCharClasses.data, gCharClassesSource.data, 256), 0);
    // Both tables hold one byte for each of the 256 byte values.
    EXPECT_EQ(std::memcmp(gLetterCodes.data, gLetterCodesSource.data, 256), 0);
    EXPECT_EQ(std::memcmp(gCategoryPairTable.data, gCategoryPairSource.data, 361), 0);
    // The built-in classes give a..z class 1, as the word analysis's
    // shortcut for small words reads them.
    EXPECT_TRUE(gSmallAsciiLettersOfClassOne);
}

// The loader resets the user lexicon, a layer above it, through the layer
// hook that KRZInit installs.
TEST_F(LoaderTest, StartResetsTheUserLexiconThroughItsHook) {
    RestartLibrary(3, 0);
    // The suspension is raised and the edit count is noted. The restart must clear the suspension
    // and move the count, which shows the reset hook ran.
    LexLookupSuspended = 1;
    const u32 edits = LexEditCount;
    RestartLibrary(3, 0);
    EXPECT_EQ(LexLookupSuspended, 0);
    EXPECT_NE(LexEditCount, edits);
}

TEST_F(LoaderTest, BlocksAreConvertedOrViewedInPlace) {
    RestartLibrary(3, 1);
    // Holds the resource numbers of one language's blocks, plus the tables that the start filled
    // from them. endingLists is how many consecutive ending blocks follow firstEndings.
    struct Language {
        u16 index, body, matrix, models, firstEndings, endingLists;
        BoundedArray<BoundedArray<u16>>* matrixTable;
        BoundedArray<DictSectionEntry>* indexTable;
        u16* sections;
        BoundedString* bodyView;
        BoundedString* const* endingViews;
    };
    // French blocks are numbered from 1 and English blocks from 101. French has ten ending lists
    // at blocks 10 to 19, and English has seven at blocks 110 to 116.
    const Language languages[] = {
        {1, 2, 3, 4, 10, 10, &gFrenchPrefixSectionMatrix, &gFrenchDictPrefixIndex,
         &gFrenchDictSectionCount, &gFrenchDictBody, kFrench},
        {101, 102, 103, 104, 110, 7, &gEnglishPrefixSectionMatrix, &gEnglishDictPrefixIndex,
         &gEnglishDictSectionCount, &gEnglishDictBody, kEnglish},
    };
    for (const Language& l : languages) {
        const u8* m = GetResourceFileData(l.matrix);
        ASSERT_NE(m, nullptr);
        // Each matrix row is 104 bytes of 52 big-endian columns, so a 208-byte block gives 2 rows.
        // A trailing partial row is not counted.
        const u32 rows = GetResourceFileSize(l.matrix) / 104;
        ASSERT_EQ(l.matrixTable->count, rows);
        for (u32 r = 0; r < rows; ++r)
            for (u32 c = 0; c < 52; ++c)
                ASSERT_EQ((*l.matrixTable)[r][c], Be16(m + r * 104 + 2 * c)) << r << "," << c;

        const u8* x = GetResourceFileData(l.index);
        // The index block is a 2-byte section count followed by 10-byte records: a 2-byte key, a
        // 4-byte offset, a 2-byte length and a 2-byte ordinal. A 32-byte block gives (32 - 2) / 10
        // = 3 entries.
        const u32 entries = (GetResourceFileSize(l.index) - 2) / 10;
        ASSERT_EQ(l.indexTable->count, entries);
        EXPECT_EQ(*l.sections, Be16(x));
        for (u32 i = 0; i < entries; ++i) {
            const DictSectionEntry& e = (*l.indexTable)[i];
            const u8* rec = x + 2 + 10 * i;
            EXPECT_EQ(e.Key[0], rec[0]);
            EXPECT_EQ(e.Key[1], rec[1]);
            EXPECT_EQ(e.Offset, Be32(rec + 2));
            EXPECT_EQ(e.Length, Be16(rec + 6));
            EXPECT_EQ(e.Ordinal, Be16(rec + 8));
        }

        // The body and the ending lists are not copied. Each view points at the resource bytes
        // themselves and does not own them.
        EXPECT_EQ(l.bodyView->data, GetResourceFileData(l.body));
        EXPECT_EQ(l.bodyView->count, GetResourceFileSize(l.body));
        EXPECT_EQ(l.bodyView->owns, 0);
        for (u16 k = 0; k < l.endingLists; ++k) {
            EXPECT_EQ(l.endingViews[k]->data, GetResourceFileData(l.firstEndings + k));
            EXPECT_EQ(l.endingViews[k]->count, GetResourceFileSize(l.firstEndings + k));
            EXPECT_EQ(l.endingViews[k]->owns, 0);
        }
    }

    // A French model record is 156 bytes. It holds a number, two group characters, 51 one-byte
    // lengths at offsets 3 to 53, and 51 big-endian indexes at offsets 54 to 155.
    const u8* fm = GetResourceFileData(4);
    ASSERT_EQ(gEndingRows.count, GetResourceFileSize(4) / 156);
    for (u32 r = 0; r < gEndingRows.count; ++r) {
        const EndingRow& row = gEndingRows[r];
        const u8* rec = fm + 156 * r;
        EXPECT_EQ(row.ModelNumber, rec[0]);
        EXPECT_EQ(row.GroupChar1, rec[1]);
        EXPECT_EQ(row.GroupChar2, rec[2]);
        for (u32 s = 0; s < 51; ++s) {
            ASSERT_EQ(row.EndingLengths[s], rec[3 + s]) << r << "/" << s;
            ASSERT_EQ(row.EndingIndexes[s], Be16(rec + 54 + 2 * s)) << r << "/" << s;
        }
    }
    // An English model record is 12 bytes. It holds a number, a class character, five lengths at
    // offsets 2 to 6 and five one-byte indexes at offsets 7 to 11.
    const u8* em = GetResourceFileData(104);
    ASSERT_EQ(gEnglishEndingRows.count, GetResourceFileSize(104) / 12);
    for (u32 r = 0; r < gEnglishEndingRows.count; ++r) {
        const EnglishEndingRow& row = gEnglishEndingRows[r];
        const u8* rec = em + 12 * r;
        EXPECT_EQ(row.ModelNumber, rec[0]);
        EXPECT_EQ(row.ClassChar, rec[1]);
        for (u32 s = 0; s < 5; ++s) {
            EXPECT_EQ(row.EndingLengths[s], rec[2 + s]);
            EXPECT_EQ(row.EndingIndexes[s], rec[7 + s]);
        }
    }
}

// Block 307 holds the compiler's count of the entries with a register
// label: it is the count read from the built-in text now, and it speaks
// for that text alone.
TEST_F(LoaderTest, RegisterCountComesWithTheBuiltInText) {
    RestartLibrary(3, 0);
    const u8* note = nullptr;
    u32 size = 0;
    // The register block's first four bytes are a big-endian entry count, so a shorter block could
    // not carry one.
    ASSERT_TRUE(FindEmbeddedBlock("KRZDATA", kLitDictRegisterBlock, &note, &size));
    ASSERT_GE(size, 4u);
    // The note records which text its count was read with. The count must agree both with the
    // block and with a fresh count over the entries.
    EXPECT_EQ(gLitDictRegisterNote.text, gLitDictText.data);
    EXPECT_EQ(gLitDictRegisterNote.entries, Be32(note));
    EXPECT_EQ(gLitDictRegisterNote.entries, CountReferenceEntriesWithRegister());
    EXPECT_EQ(ReferenceDictionaryHasRegisters(), gLitDictRegisterNote.entries != 0);
}

// Short, absent and ragged blocks: the counts come from the sizes, and a
// block below its header gives an empty table that still reads as zeros.
TEST(LoaderConversion, PrefixIndexCountsFromSize) {
    std::vector<u8> block(40, 0);
    // With all other bytes zero, each record's key starts with 'a' + i, so the last converted
    // entry shows how many records were read.
    block[1] = 9;  // the header claims 9 sections
    for (u32 i = 0; i < 3; ++i) block[2 + 10 * i] = static_cast<u8>('a' + i);
    struct Case {
        u32 size;
        u32 entries;
        u16 sections;
    };
    // The returned section count never exceeds the records present. For example, at size 40 the
    // header claims 9 sections but (40 - 2) / 10 = 3 records fit, so the result is 3. Sizes below
    // 12 hold no whole record and give 0.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {11, 0, 0},
                          {12, 1, 1}, {21, 1, 1}, {32, 3, 3}, {40, 3, 3}};
    for (const Case& c : cases) {
        BoundedArray<DictSectionEntry> index;
        const u16 sections = ConvertPrefixIndex(index, c.size ? block.data() : nullptr, c.size);
        EXPECT_EQ(index.count, c.entries) << c.size;
        EXPECT_EQ(sections, c.sections) << c.size;
        // ClampedAt on an empty index still returns an entry, and that entry reads as zero.
        EXPECT_EQ(index.ClampedAt(c.entries ? c.entries - 1 : 0).Key.ClampedAt(0), c.entries ? 'a' + c.entries - 1 : 0);
    }
}

TEST(LoaderConversion, TablesCountRowsFromSize) {
    std::vector<u8> block(400, 1);
    struct Case {
        u32 size, matrixRows, frenchRows, englishRows;
    };
    // The row counts are size / 104, size / 156 and size / 12, dropping any remainder. For
    // example, size 311 gives 2 matrix rows, 1 French row and 25 English rows.
    const Case cases[] = {{0, 0, 0, 0},   {11, 0, 0, 0},  {12, 0, 0, 1},   {103, 0, 0, 8},
                          {104, 1, 0, 8}, {156, 1, 1, 13}, {311, 2, 1, 25}, {312, 3, 2, 26}};
    for (const Case& c : cases) {
        const u8* data = c.size ? block.data() : nullptr;
        BoundedArray<BoundedArray<u16>> matrix;
        ConvertSectionMatrix(matrix, data, c.size);
        EXPECT_EQ(matrix.count, c.matrixRows) << c.size;
        // An index past the end is clamped to the last element, so any filled table reads 0x0101
        // from its all-ones bytes. An empty table reads 0.
        EXPECT_EQ(matrix.ClampedAt(7).ClampedAt(60), c.matrixRows ? 0x0101 : 0) << c.size;
        BoundedArray<EndingRow> french;
        ConvertFrenchModels(french, data, c.size);
        EXPECT_EQ(french.count, c.frenchRows) << c.size;
        EXPECT_EQ(french.ClampedAt(5).EndingLengths.ClampedAt(3), c.frenchRows ? 1 : 0) << c.size;
        BoundedArray<EnglishEndingRow> english;
        ConvertEnglishModels(english, data, c.size);
        EXPECT_EQ(english.count, c.englishRows) << c.size;
        EXPECT_EQ(english.ClampedAt(99).EndingIndexes.ClampedAt(4), c.englishRows ? 1 : 0) << c.size;
    }
}

// The rows of a converted table share one block: each row must still read
// its own record's values, and a table converted again (a second start)
// must give up the old block and read the new one.
TEST(LoaderConversion, EveryRowReadsItsOwnRecord) {
    std::vector<u8> block(3 * 156 + 2);
    // Byte i holds i / 2 + 1, so each record's bytes differ from those of the other records, and a
    // row that read another record's bytes would be caught.
    for (u32 i = 0; i < block.size(); ++i) block[i] = static_cast<u8>(i / 2 + 1);
    BoundedArray<BoundedArray<u16>> matrix;
    BoundedArray<DictSectionEntry> index;
    BoundedArray<EndingRow> french;
    BoundedArray<EnglishEndingRow> english;
    for (u8 round = 0; round < 2; ++round) {
        // The second round adds 1 to every byte and converts into the same tables. The checks then
        // see the new values only if the old block was let go.
        for (u8& b : block) b = static_cast<u8>(b + round);
        const u8* d = block.data();
        ConvertSectionMatrix(matrix, d, 3 * 104);
        ConvertPrefixIndex(index, d, 2 + 3 * 10);
        ConvertFrenchModels(french, d, 3 * 156);
        ConvertEnglishModels(english, d, 3 * 12);
        for (u32 r = 0; r < 3; ++r) {
            // Row r's last column sits at bytes r * 104 + 102 and r * 104 + 103.
            EXPECT_EQ(matrix[r][51], (d[r * 104 + 102] << 8) | d[r * 104 + 103]) << r;
            EXPECT_EQ(index[r].Key[1], d[2 + r * 10 + 1]) << r;
            EXPECT_EQ(french[r].EndingLengths[50], d[r * 156 + 3 + 50]) << r;
            EXPECT_EQ(french[r].EndingIndexes[50], (d[r * 156 + 54 + 100] << 8) | d[r * 156 + 54 + 101]) << r;
            EXPECT_EQ(english[r].EndingIndexes[4], d[r * 12 + 2 + 5 + 4]) << r;
        }
    }
}

TEST_F(LoaderTest, ReferenceIndexNeverUnderflows) {
    // The header holds 2 sections in bytes 0 and 1, 256 entries in bytes 2 to 5 and 512 text bytes
    // in bytes 6 to 9. The 12-byte record holds key "ab", first entry 7, text offset 9 and ordinal
    // 1.
    std::vector<u8> block = {0, 2, 0, 0, 1, 0, 0, 0, 2, 0,        // header
                             'a', 'b', 0, 0, 0, 7, 0, 0, 0, 9, 0, 1};  // one record
    struct Case {
        u32 size, entries;
        u16 sections;
    };
    // Sizes below 10 hold no header and leave everything zero. Sizes 10 to 21 hold the header but
    // no whole record, and size 22 holds exactly one record.
    for (Case c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{9, 0, 0}, Case{10, 0, 2},
                   Case{21, 0, 2}, Case{22, 1, 2}}) {
        ConvertLitDictIndex(c.size ? block.data() : nullptr, c.size);
        EXPECT_EQ(gLitDictIndex.count, c.entries) << c.size;
        EXPECT_EQ(gLitDictSectionCount, c.sections) << c.size;
        EXPECT_EQ(gLitDictEntryTotal, c.size >= 10 ? 256u : 0u);
        EXPECT_EQ(gLitDictTextSize, c.size >= 10 ? 512u : 0u);
        EXPECT_EQ(gLitDictIndex.ClampedAt(0).FirstEntry, c.entries ? 7u : 0u);
        EXPECT_EQ(gLitDictIndex.ClampedAt(0).TextOffset, c.entries ? 9u : 0u);
        EXPECT_EQ(gLitDictIndex.ClampedAt(0).Ordinal, c.entries ? 1 : 0);
    }
    // A start without the reference blocks leaves their tables empty.
    RestartLibrary(3, 1);
    // The empty-table checks apply only when block 303 is absent from this build.
    if (GetResourceFileData(303) == nullptr) {
        EXPECT_EQ(gLitDictIndex.count, 0u);
        EXPECT_EQ(gLitDictSectionCount, 0);
    }
    // An empty view is marked invalid, and reading past its end gives zero.
    for (BoundedString* v : {&gLitDictText, &gLitDictOffsetsA, &gLitDictOffsetsB}) {
        if (v->count == 0) {
            EXPECT_EQ(v->valid, 0);
            EXPECT_EQ(v->ClampedAt(12), 0);
        }
    }
}

TEST_F(LoaderTest, EnglishKeepsLongFrenchEndingsAndLetterTail) {
    // Each language sequence runs after a French start and after an English start. It includes
    // repeated and back-to-back switches, so the previous choice must never leak into the next
    // one.
    for (int32_t start : {3, 0}) {
        RestartLibrary(start, 1);
        for (uint16_t language : {0, 10, 0, 11, 3, 0}) {
            KRZSetLanguage(language);
            const bool english = language == 0;
            EXPECT_EQ(gCheckingLanguage, language);
            EXPECT_EQ(gDictBody.data, english ? gEnglishDictBody.data : gFrenchDictBody.data);
            EXPECT_EQ(gDictBody.owns, 0);
            EXPECT_EQ(gDictBody.valid, 1);
            EXPECT_EQ(gPrefixSectionMatrix.data, english ? gEnglishPrefixSectionMatrix.data
                                                         : gFrenchPrefixSectionMatrix.data);
            EXPECT_EQ(gDictPrefixIndex.data,
                      english ? gEnglishDictPrefixIndex.data : gFrenchDictPrefixIndex.data);
            EXPECT_EQ(gDictSectionCount,
                      english ? gEnglishDictSectionCount : gFrenchDictSectionCount);
            for (u32 k = 0; k < 10; ++k) {
                // English has seven ending lists, so lists 8 to 10 keep the French views.
                const BoundedString* want = english && k < 7 ? kEnglish[k] : kFrench[k];
                EXPECT_EQ(kCurrent[k]->data, want->data) << language << " list " << k + 1;
                EXPECT_EQ(kCurrent[k]->count, want->count);
            }
            // The letter table takes its first 94 bytes from English when English is chosen and
            // 120 from French otherwise. Bytes 94 to 119 always come from the French table.
            const u32 head = english ? 94 : 120;
            const BoundedArray<u8>& source = english ? gEnglishLetterTable : gFrenchLetterTable;
            EXPECT_EQ(std::memcmp(gLetterTable.data, source.data, head), 0) << language;
            EXPECT_EQ(std::memcmp(gLetterTable.data + 94, gFrenchLetterTable.data + 94, 26), 0)
                << language;
            EXPECT_EQ(gTaggedWordCount,
                      english ? gEnglishTaggedWords.count : gFrenchTaggedWords.count);
        }
    }
}

// Any language other than 0 runs on the French data, whatever was
// selected before.
TEST_F(LoaderTest, EveryOtherLanguageSelectsFrench) {
    RestartLibrary(3, 1);
    for (uint16_t current : {0, 3}) {
        // Each nonzero number, up to 65535, must pick the French data, starting from both English
        // and French.
        for (uint16_t language : {1, 2, 4, 9, 12, 99, 65535}) {
            KRZSetLanguage(current);
            KRZSetLanguage(language);
            // The reported language is the number that was asked for, even though the data is
            // French.
            EXPECT_EQ(KRZGetLanguage(), language);
            EXPECT_EQ(gDictBody.data, gFrenchDictBody.data) << language;
            EXPECT_EQ(gTaggedWordCount, gFrenchTaggedWords.count) << language;
        }
    }
}

TEST_F(LoaderTest, EnglishIsLoadedWhenFirstSelected) {
    RestartLibrary(3, 0);
    // A start without English leaves the English tables empty until English is first chosen.
    EXPECT_EQ(gEnglishLoaded, 0);
    EXPECT_EQ(gEnglishEndingRows.count, 0u);
    EXPECT_EQ(gEnglishDictBody.count, 0u);
    KRZSetLanguage(0);
    EXPECT_EQ(KRZGetLanguage(), 0);
    EXPECT_EQ(gEnglishLoaded, 1);
    // The switch converts the English blocks on demand. The body then views block 102, the first
    // ending list views block 110, and the rows come from block 104 at 12 bytes each.
    EXPECT_EQ(gDictBody.data, GetResourceFileData(102));
    EXPECT_EQ(gEndings1.data, GetResourceFileData(110));
    EXPECT_EQ(gEnglishEndingRows.count, GetResourceFileSize(104) / 12);

    // A start on English without the English data loads it too; a restart
    // without it empties the English tables again.
    RestartLibrary(0, 0);
    // A start directly in English loads the English data, even though loadEnglish is 0.
    EXPECT_EQ(gEnglishLoaded, 1);
    EXPECT_EQ(gDictBody.data, GetResourceFileData(102));
    RestartLibrary(3, 0);
    EXPECT_EQ(gEnglishLoaded, 0);
    EXPECT_EQ(gEnglishDictPrefixIndex.count, 0u);
    EXPECT_EQ(gEnglishEndings3.count, 0u);
    // ClampedAt on the emptied list returns 0 rather than reading freed bytes.
    EXPECT_EQ(gEnglishEndings3.ClampedAt(4), 0);  // empty, yet safe to read
}

}  // namespace

// A memo that trusts the tables it found while gLookupTablesChanges holds
// misses no change of them: every step that changes the current dictionary
// stamp or the section index install count raises the counter.
TEST_F(LoaderTest, EveryChangeOfTheLookupTablesRaisesTheirCounter) {
    BoundedArray<DictSectionEntry> prefix;
    BoundedArray<EndingRow> frenchRows;
    BoundedArray<EnglishEndingRow> englishRows;
    // Each step is a plain function pointer, so the capture-less lambdas convert to it.
    const struct {
        const char* what;
        void (*step)();
    } cases[] = {
        {"a start in French with English", [] { RestartLibrary(3, 1); }},
        {"a switch to English", [] { KRZSetLanguage(0); }},
        {"English selected again", [] { KRZSetLanguage(0); }},
        {"a switch to French", [] { KRZSetLanguage(3); }},
        {"a start in French without English", [] { RestartLibrary(3, 0); }},
        {"English loaded when first selected", [] { KRZSetLanguage(0); }},
        {"the English index taken away", [] { InstallSectionIndex(false, nullptr, 0, nullptr, 0); }},
        {"the French index taken away", [] { InstallSectionIndex(true, nullptr, 0, nullptr, 0); }},
        {"a start in English", [] { RestartLibrary(0, 1); }},
        {"a start in English without English loaded first", [] { RestartLibrary(0, 0); }},
    };
    for (const auto& c : cases) {
        const DictStamp stamp = CurrentDictStamp();
        const u32 installs = gSectionIndexInstallCount;
        const u32 changes = gLookupTablesChanges;
        c.step();
        // A step counts as a change when the dictionary stamp or the install count moves. A step
        // that changes neither, such as choosing English again, may leave the counter as it was.
        const bool changed = !(CurrentDictStamp() == stamp) || gSectionIndexInstallCount != installs;
        EXPECT_TRUE(!changed || gLookupTablesChanges != changes) << c.what;
    }
    // The conversions that put a dictionary in place raise it themselves.
    const struct {
        const char* what;
        // Each conversion fills only its own table from null data of size 0. That still counts as
        // putting a dictionary in place.
        void (*convert)(BoundedArray<DictSectionEntry>&, BoundedArray<EndingRow>&, BoundedArray<EnglishEndingRow>&);
    } conversions[] = {
        {"prefix index", [](auto& p, auto&, auto&) { ConvertPrefixIndex(p, nullptr, 0); }},
        {"French model rows", [](auto&, auto& f, auto&) { ConvertFrenchModels(f, nullptr, 0); }},
        {"English model rows", [](auto&, auto&, auto& e) { ConvertEnglishModels(e, nullptr, 0); }},
    };
    for (const auto& c : conversions) {
        const DictStamp stamp = CurrentDictStamp();
        const u32 changes = gLookupTablesChanges;
        c.convert(prefix, frenchRows, englishRows);
        // Even an empty conversion must give a new stamp and raise the counter.
        EXPECT_FALSE(CurrentDictStamp() == stamp) << c.what;
        EXPECT_NE(gLookupTablesChanges, changes) << c.what;
    }
}
