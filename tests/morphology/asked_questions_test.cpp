// The record of the questions a memo was asked before: a question is asked
// for the first time once, is known at its next asking, and a text of
// distinct questions is all but never taken for one asked before (each such
// question costs its memo the learning of an answer no one asks again).
#include <gtest/gtest.h>

#include "morphology/asked_questions.h"

namespace {

using Asked = AskedQuestions<14>;

// The hash of distinct question i, spread as a memo's hashes are.
u32 HashOf(u32 i) {
    u64 h = (u64{i} + 1) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<u32>(h >> 32);
}

TEST(AskedQuestionsTest, AQuestionIsAskedForTheFirstTimeOnceUntilCleared) {
    static Asked asked;
    asked.Clear();
    EXPECT_TRUE(asked.FirstAsking(HashOf(7)));
    EXPECT_FALSE(asked.FirstAsking(HashOf(7)));
    EXPECT_TRUE(asked.FirstAsking(HashOf(8)));
    asked.Clear();
    EXPECT_TRUE(asked.FirstAsking(HashOf(7)));
}

TEST(AskedQuestionsTest, DistinctQuestionsAreAlmostNeverTakenForOnesAskedBefore) {
    // Twice as many distinct questions as places, as a text of distinct
    // words asks the word memo: marks of one byte let about one in three
    // hundred through.
    static Asked asked;
    asked.Clear();
    u32 takenForAsked = 0;
    for (u32 i = 0; i < 2 * Asked::kPlaces; ++i)
        if (!asked.FirstAsking(HashOf(i))) ++takenForAsked;
    EXPECT_LE(takenForAsked, 4u);
}

}  // namespace
