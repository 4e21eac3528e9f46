/*
 * Exercises the record helpers: word records made singly or in arrays, deep copies, run copies and
 * clears, index-clamping stores, form entries that own or only view their strings, ending rows,
 * and dictionary index entries. Each test builds its records, changes chosen fields, checks them
 * through the same accessors the program uses, then destroys what it created. A word record's
 * reading arrays and strings share one block, so several tests check that block as a whole rather
 * than field by field. Tests whose accessors clamp an out-of-range index call TakeClamps
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/bounded_string.h"
#include "frame/records.h"
#include "frame/sentence_state.h"
#include "tests/frame/clamp_guard.h"

namespace {

// Builds a std::string of the counted length given by GetStringLength, so a comparison sees only
// the stored text, not the terminator or the rest of the buffer.
std::string Text(const BoundedString& s) {
    return std::string(reinterpret_cast<const char*>(s.data), static_cast<size_t>(GetStringLength(s)));
}

}  // namespace

TEST(Records, WordRecordArrayHoldsConstructedRecords) {
    BoundedArray<WordRecord> words;
    CreateWordRecordArray(words, 128);
    EXPECT_EQ(words.count, 128u);
    // last is the highest valid index, one below count: 128 records give 127.
    EXPECT_EQ(words.last, 127);
    const WordRecord& w = *GetWordRecordAt(words, 5);
    for (const BoundedArray<u8>* a : {&w.ReadingClasses, &w.ReadingFeatures, &w.ReadingCategories,
                                      &w.ReadingMarks}) {
        // Every per-reading byte array has the same eight slots as the lemma references.
        EXPECT_EQ(a->count, 8u);
    }
    EXPECT_EQ(w.ReadingLemmaRefs.count, 8u);
    // The arrays lie in one block, owned by the lemma references.
    EXPECT_NE(WordRecordBlock(w), nullptr);
    EXPECT_EQ(w.ReadingLemmaRefs.owns, 1);
    for (const BoundedString* s : {&w.BaseText, &w.WordText, &w.LexiconForm, &w.SeparatorText}) {
        // Each text field gets 36 bytes, with last at 35, and is valid from the start.
        EXPECT_EQ(s->count, 36u);
        EXPECT_EQ(s->last, 35);
        EXPECT_EQ(s->valid, 1);
    }
    // A record as made is as the sentence reset leaves it, so the bounded
    // reset of a walk finds the records past its bound clear.
    for (u32 i = 0; i < words.count; ++i) EXPECT_TRUE(IsClearWordRecord(words.data[i])) << i;
    DestroyWordRecordArray(words);
    // Destroying the array marks its header invalid.
    EXPECT_EQ(words.valid, 0);
}

TEST(Records, CopyWordRecordIsDeepAndKeepsSpanFlag) {
    WordRecord src;
    WordRecord dest;
    ConstructWordRecord(src);
    ConstructWordRecord(dest);
    src.ReadingCount = 2;
    src.ReadingClasses[1] = 'N';
    // 85489 is above 65535, so the lemma references must hold more than 16 bits.
    src.ReadingLemmaRefs[7] = 85489;
    src.LinkedWord = 65535;
    src.EndOffset = 77;
    src.SpanFlag = 1;
    src.AmbiguityFlag = 9;
    CopyCString(src.WordText, "chats");
    CopyCString(src.SeparatorText, "chats,");
    dest.SpanFlag = 4;

    // CopyWordRecord copies fields and buffer contents but keeps the destination's own SpanFlag,
    // which is why dest still reads 4 below.
    CopyWordRecord(dest, src);
    EXPECT_EQ(dest.ReadingCount, 2);
    EXPECT_EQ(dest.ReadingClasses[1], 'N');
    EXPECT_EQ(dest.ReadingLemmaRefs[7], 85489u);
    EXPECT_EQ(dest.LinkedWord, 65535);
    EXPECT_EQ(dest.EndOffset, 77u);
    EXPECT_EQ(dest.AmbiguityFlag, 9);
    EXPECT_EQ(dest.SpanFlag, 4);
    EXPECT_EQ(Text(dest.SeparatorText), "chats,");

    // Changing the source after the copy must not reach dest: its text and reading bytes live in
    // its own buffers, as the pointer check confirms.
    CopyCString(src.WordText, "chien");
    src.ReadingClasses[1] = 'V';
    EXPECT_EQ(Text(dest.WordText), "chats");
    EXPECT_EQ(dest.ReadingClasses[1], 'N');
    EXPECT_NE(dest.WordText.data, src.WordText.data);
    DestroyWordRecord(src);
    DestroyWordRecord(dest);
}

// Every byte of a record's arrays and every plain field written, then
// cleared or copied as a table: the block is moved and cleared in wide
// stores, so a byte left out at either end would show here.
TEST(Records, WholeRecordsAreClearedAndCopiedInRuns) {
    BoundedArray<WordRecord> words;
    BoundedArray<WordRecord> saved;
    CreateWordRecordArray(words, 4);
    CreateWordRecordArray(saved, 4);
    for (u32 i = 0; i < 3; ++i) {
        WordRecord& w = words.data[i];
        // Each record's block is filled with its own byte, 0xA0 plus its index, so record 1 holds
        // 0xA1 throughout and a short or misplaced copy shows as a wrong byte.
        std::memset(WordRecordBlock(w), static_cast<int>(0xA0 + i), kWordRecordBlockBytes);
        w.ReadingCount = static_cast<u16>(i + 1);
        w.StartOffset = 10 + i;
        w.AmbiguityFlag = 7;
        w.SpanFlag = 1;
    }
    // Only the first three records are copied, so record 3 of saved keeps its state as made.
    CopyWordRecords(saved.data, words.data, 3);
    for (u32 i = 0; i < 3; ++i) {
        const WordRecord& s = saved.data[i];
        EXPECT_EQ(s.ReadingCount, i + 1) << i;
        EXPECT_EQ(s.StartOffset, 10 + i) << i;
        EXPECT_EQ(s.AmbiguityFlag, 7) << i;
        EXPECT_EQ(s.SpanFlag, 0) << i;  // each record's own
        EXPECT_EQ(std::memcmp(WordRecordBlock(s), WordRecordBlock(words.data[i]), kWordRecordBlockBytes), 0) << i;
    }
    EXPECT_TRUE(IsClearWordRecord(saved.data[3]));  // past the run: untouched

    for (u32 i = 0; i < 3; ++i) {
        WordRecord& w = words.data[i];
        // Every plain field away from its clear value.
        w.EndOffset = w.OriginalIndex = w.SourceIndex = w.WordCaseMode = w.LigatureMode = 5;
        w.FunctionCode = w.QuoteFlags = w.CorrectionMark = 6;
        w.LinkedWord = w.FirstLigaturePos = w.SecondLigaturePos = 2;
        w.GroupMark = w.ClauseNumber = w.PlainLetters = 1;
        // ClearWordRecord must bring every plain field and the whole block back to the state
        // IsClearWordRecord checks.
        ClearWordRecord(w);
        EXPECT_TRUE(IsClearWordRecord(words.data[i])) << i;
    }
    // The last byte of record 1's separator text lies in the block filled above, so finding 0xA1
    // there shows the copy carried that end of the record; record 2, beyond the count of 2, stays
    // clear.
    CopyWordRecords(words.data, saved.data, 2);
    EXPECT_EQ(words.data[1].SeparatorText.data[kWordCapacity - 1], 0xA1);
    EXPECT_TRUE(IsClearWordRecord(words.data[2]));
    DestroyWordRecordArray(words);
    DestroyWordRecordArray(saved);
}

TEST(Records, StoresClampTheirIndex) {
    BoundedArray<WordRecord> words;
    CreateWordRecordArray(words, 128);
    WordRecord r;
    ConstructWordRecord(r);
    r.OriginalIndex = 42;
    CopyCString(r.BaseText, "aller");
    // Index 200 is past the last record, 127, so the store is clamped onto record 127, which then
    // holds r's fields and text.
    SetWordRecordAt(words, 200, r);
    EXPECT_EQ(words[127].OriginalIndex, 42);
    EXPECT_EQ(Text(words[127].BaseText), "aller");

    BoundedArray<SegmentRecord> segments;
    segments.Allocate(128);
    // An index of -3 is clamped to 0. The fourth and last initializer values are the ones read
    // back.
    SetRecord8At(segments, -3, SegmentRecord{1, 2, 3, 22, 0, 4, 6, 0xFF});
    EXPECT_EQ(GetRecord8At(segments, 0)->SegmentKind, 22);
    EXPECT_EQ(GetRecord8At(segments, 0)->Link, 0xFF);
    TakeClamps();  // the two clamped stores are the rule under test
}

TEST(Records, FormEntriesOwnTheirStringsButViewsAreNotFreed) {
    BoundedArray<FormEntry> forms;
    InitFormEntryArray(forms, 16);
    // Form entries are initialized with owned strings of 36 bytes and a 9-byte code array.
    EXPECT_EQ(forms[3].FormText.count, 36u);
    EXPECT_EQ(forms[3].LemmaText.count, 36u);
    EXPECT_EQ(forms[3].FormCodes.count, 9u);
    FreeFormEntryArray(forms);

    // The array holds six bytes: five letters and the terminator. The entry only views it, so
    // freeing the entry must leave the bytes in place and only mark the views invalid.
    static u8 text[6] = "aimer";
    FormEntry e;
    e.FormText.View(text, 6);
    e.LemmaText.View(text, 6);
    e.FormCodes.View(text, 6);
    FreeFormEntry(e);
    EXPECT_EQ(text[0], 'a');
    EXPECT_EQ(e.FormText.valid, 0);

    auto* heap = new FormEntry[2];
    InitFormEntry(heap[0]);
    InitFormEntry(heap[1]);
    // heap[1] is still read after this call, and its form codes show as freed.
    DeleteFormEntryArray(heap, 2, 2);
    EXPECT_EQ(heap[1].FormCodes.valid, 0);
    DeleteFormEntryArray(heap, 3);
}

TEST(Records, EndingRowsCopyHeaderAndAllSlots) {
    BoundedArray<EndingRow> rows;
    AllocRecordArray(rows, 3);
    EndingRow& src = *EndingRowAt(rows, 1);
    src.ModelNumber = 1;
    src.GroupChar1 = '0';
    src.GroupChar2 = '1';
    // Index 50 is the last of the 51 ending slots, so the copy must cover both arrays to their
    // ends.
    src.EndingLengths[50] = 2;
    src.EndingIndexes[50] = 4;
    EndingRow local;
    InitEndingRow(local);
    CopyEndingRow(local, src);
    EXPECT_EQ(local.GroupChar2, '1');
    EXPECT_EQ(local.EndingLengths.count, 51u);
    EXPECT_EQ(local.EndingIndexes[50], 4);
    EXPECT_NE(local.EndingIndexes.data, src.EndingIndexes.data);
    // A row index of 500 is clamped to the last row, index 2 of 3.
    EXPECT_EQ(EndingRowAt(rows, 500), &rows.data[2]);
    TakeClamps();  // the clamped accessor is the rule under test
    FreeEndingRow(local);

    BoundedArray<EnglishEndingRow> english;
    AllocEnglishEndingRowArray(english, 2);
    english[0].ClassChar = '2';
    english[0].EndingIndexes[4] = 7;
    EnglishEndingRow copy;
    InitEnglishEndingRow(copy);
    CopyEnglishEndingRow(copy, english[0]);
    EXPECT_EQ(copy.ClassChar, '2');
    // English ending rows have five slots, and index 4 is the last.
    EXPECT_EQ(copy.EndingIndexes.count, 5u);
    EXPECT_EQ(copy.EndingIndexes[4], 7);
    FreeEnglishEndingRow(copy);
}

TEST(Records, IndexEntriesAreBuiltWithTheirStrings) {
    BoundedArray<DictSectionEntry> sections;
    AllocDictSectionArray(sections, 4);
    // Section keys are two-byte owned strings, with last at index 1.
    EXPECT_EQ(ModelRecordAt(sections, 3)->Key.count, 2u);
    EXPECT_EQ(sections[3].Key.last, 1);
    EXPECT_EQ(sections[3].Key.owns, 1);
    BoundedArray<LitDictIndexEntry> lit;
    AllocLitDictIndexArray(lit, 2);
    EXPECT_EQ(lit[1].Key.count, 2u);
}
