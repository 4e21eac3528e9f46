// The memo of section walks over walks of its own: what it hands back for a
// repeated question is what the walk wrote, the caller's context reaches the
// walk, and walks that may not be kept (a slot read, a nested walk that may
// not be kept, a throw) are walked again at every asking.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/tables.h"
#include "morphology/section_memo.h"
#include "tests/morphology/test_dictionary.h"

namespace {

enum class Kind { kWrites, kReadsASlot, kNestsAnUnkeptWalk, kThrowsAtSecondRun };

struct FakeWalk {
    Kind kind;
    u16 tag;
    u8 byte;
    i16 answer;
    int runs = 0;
};

i16 Walk(const void* context, u16, i16, const BoundedString&, BoundedArray<u16>& tags, u16& count);

i16 InnerWalk(const void*, u16, i16, const BoundedString&, BoundedArray<u16>&, u16&) {
    ForgetSectionWalk();
    return 0;
}

i16 Walk(const void* context, u16 mode, i16 section, const BoundedString& key, BoundedArray<u16>& tags,
         u16& count) {
    FakeWalk& f = *static_cast<FakeWalk*>(const_cast<void*>(context));
    ++f.runs;
    if (f.kind == Kind::kThrowsAtSecondRun && f.runs == 2) throw std::runtime_error("walk");
    if (f.kind == Kind::kReadsASlot) ForgetSectionWalk();
    if (f.kind == Kind::kNestsAnUnkeptWalk) {
        u16 inner = 0;
        RememberedSectionWalk(InnerWalk, nullptr, mode, static_cast<i16>(section + 1), key, 6, tags, inner);
    }
    tags.data[1] = f.tag;
    NoteSlotWrite(0, 1, tags.last);
    gWordAnalysisBytes.data[1] = f.byte;
    NoteSlotWrite(1, 1, gWordAnalysisBytes.last);
    count = static_cast<u16>(count + 2);
    return f.answer;
}

class SectionMemoTest : public DictionaryTest {};

TEST_F(SectionMemoTest, ARepeatedQuestionGetsWhatTheWalkWroteAndUnkeptWalksRunEveryTime) {
    struct Case {
        const char* key;
        Kind kind;
        int runsAfterFourAskings;  // the first asking and the second walk; a kept one is answered after
    };
    const Case cases[] = {
        {"memoaaaa", Kind::kWrites, 2},
        {"memobbbb", Kind::kReadsASlot, 4},
        {"memocccc", Kind::kNestsAnUnkeptWalk, 4},
        {"memodddd", Kind::kThrowsAtSecondRun, 3},
    };
    BoundedArray<u16> tags;
    tags.Allocate(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        FakeWalk f{c.kind, 0x1234, 0x56, 7};
        const BoundedString key = Word(c.key);
        for (int asking = 0; asking < 4; ++asking) {
            tags.data[1] = 0;
            gWordAnalysisBytes.data[1] = 0;
            u16 count = 3;
            if (c.kind == Kind::kThrowsAtSecondRun && f.runs == 1) {
                EXPECT_THROW(RememberedSectionWalk(Walk, &f, 800, 20, key, 8, tags, count), std::runtime_error);
                EXPECT_EQ(gSectionWalkWrites, nullptr);
                continue;
            }
            EXPECT_EQ(RememberedSectionWalk(Walk, &f, 800, 20, key, 8, tags, count), 7);
            EXPECT_EQ(count, 5);
            EXPECT_EQ(tags.data[1], 0x1234);
            EXPECT_EQ(gWordAnalysisBytes.data[1], 0x56);
            EXPECT_EQ(gSectionWalkWrites, nullptr);
        }
        EXPECT_EQ(f.runs, c.runsAfterFourAskings);
    }
}

TEST_F(SectionMemoTest, TheQuestionIncludesTheIncomingCountAndTheSection) {
    BoundedArray<u16> tags;
    tags.Allocate(8);
    FakeWalk f{Kind::kWrites, 9, 1, 4};
    const BoundedString key = Word("memoeeee");
    for (int asking = 0; asking < 3; ++asking) {
        u16 count = 0;
        RememberedSectionWalk(Walk, &f, 800, 30, key, 8, tags, count);
    }
    ASSERT_EQ(f.runs, 2);
    // Another incoming count or section is another question: walked, and
    // its own outcome comes back.
    u16 count = 1;
    FakeWalk g{Kind::kWrites, 10, 2, 5};
    EXPECT_EQ(RememberedSectionWalk(Walk, &g, 800, 30, key, 8, tags, count), 5);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(tags.data[1], 10);
    count = 0;
    EXPECT_EQ(RememberedSectionWalk(Walk, &g, 800, 31, key, 8, tags, count), 5);
    EXPECT_EQ(g.runs, 2);
}

TEST_F(SectionMemoTest, APassingWalkIsWalkedEveryTimeAndALearningOneIsKeptAtOnce) {
    // Four askings of one question under each scope: a passing one walks at
    // every asking, a learning one keeps the walk at its first, and both
    // hand back what the walk wrote.
    enum class Scope { kPassing, kLearning, kLearningOff };
    const struct {
        const char* key;
        Scope scope;
        int runs;
    } cases[] = {
        {"memoffff", Scope::kPassing, 4},
        {"memogggg", Scope::kLearning, 1},
        {"memohhhh", Scope::kLearningOff, 2},
    };
    BoundedArray<u16> tags;
    tags.Allocate(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        FakeWalk f{Kind::kWrites, 0x4321, 0x65, 3};
        const BoundedString key = Word(c.key);
        for (int asking = 0; asking < 4; ++asking) {
            tags.data[1] = 0;
            gWordAnalysisBytes.data[1] = 0;
            u16 count = 1;
            i16 answer = 0;
            if (c.scope == Scope::kPassing) {
                const SectionMemoPassing passing;
                answer = RememberedSectionWalk(Walk, &f, 800, 21, key, 8, tags, count);
            } else {
                const SectionMemoLearning learning(c.scope == Scope::kLearning);
                answer = RememberedSectionWalk(Walk, &f, 800, 21, key, 8, tags, count);
            }
            EXPECT_EQ(answer, 3);
            EXPECT_EQ(count, 3);
            EXPECT_EQ(tags.data[1], 0x4321);
            EXPECT_EQ(gWordAnalysisBytes.data[1], 0x65);
            EXPECT_EQ(gSectionWalkWrites, nullptr);
        }
        EXPECT_EQ(f.runs, c.runs);
        EXPECT_EQ(gSectionMemoPassings, 0u);
        EXPECT_EQ(gSectionMemoLearnings, 0u);
    }
}

}  // namespace
