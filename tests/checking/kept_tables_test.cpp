// Saved sentence tables give back every word of the sentence, at each
// level of nesting, whatever the length of the sentences saved before.
#include "checking/kept_tables.h"

#include <gtest/gtest.h>

#include "frame/records.h"
#include "frame/tables.h"

namespace {

// Marks each record of the sentence and its scratch record with `tag`.
void Mark(u16 words, u32 tag) {
    gWordCount = words;
    for (u32 k = 0; k <= words && k < gWords.count; ++k) {
        gWords.data[k].StartOffset = tag + k;
        gWords.data[k].WordText.data[0] = static_cast<u8>('a' + tag % 26);
    }
}

void ExpectMarked(u16 words, u32 tag) {
    ASSERT_EQ(gWordCount, words);
    for (u32 k = 0; k <= words && k < gWords.count; ++k) {
        EXPECT_EQ(gWords.data[k].StartOffset, tag + k) << "record " << k;
        EXPECT_EQ(gWords.data[k].WordText.data[0], static_cast<u8>('a' + tag % 26)) << "record " << k;
    }
}

TEST(KeptTables, NestedSavesGiveBackSentencesLongerThanTheLastSaved) {
    const u16 longest = static_cast<u16>(gWords.count - 1);
    // A short sentence first, then longer ones at the same levels, so that a
    // level saves more records than it held before.
    for (const u16 words : {u16{3}, u16{60}, longest}) {
        Mark(words, 1000);
        ASSERT_TRUE(SaveSentenceTables());
        Mark(words, 2000);
        ASSERT_TRUE(SaveSentenceTables());
        Mark(words, 3000);
        RestoreSentenceTables();
        ExpectMarked(words, 2000);
        RestoreSentenceTables();
        ExpectMarked(words, 1000);
    }
    gWordCount = 0;
}

}  // namespace
