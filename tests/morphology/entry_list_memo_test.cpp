// The memo of the entry-list step: an answer kept for a section and a pair
// of letters, empty or not, is handed back for that question under the same
// tables only, never for a question that shares its places, nor after the
// dictionary or its index was put in place again; the two places of a hash
// keep its two newest questions.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/loader.h"
#include "frame/tables.h"
#include "morphology/entry_list_memo.h"
#include "tests/morphology/test_dictionary.h"

namespace {

class EntryListMemoTest : public DictionaryTest {};

KnownEntryLists SomeLists() {
    KnownEntryLists k;
    EXPECT_TRUE(k.SetList(1000, 1200, 300, 40));
    k.SetOpeners(ListOpeners{0x0102030405060708ull, 0x00ABCDEFu, 3, true});
    k.SetFlag(KnownEntryLists::kMay);
    k.SetFlag(KnownEntryLists::kSingle);
    return k;
}

bool Same(const KnownEntryLists& a, const KnownEntryLists& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Question {
    i16 section;
    u8 third;
    u8 fourth;
};

const u16* PlaceOf(const Question& q) { return &EntryListPlaceOf(q.section, q.third, q.fourth); }

// Two questions that take the same places and differ in one part only:
// the section (0) or the fourth letter (2). Their third byte is a control
// byte, which no word holds: the questions other tests left in the memo
// (the tests may run in any order, in one process) are never theirs.
bool SharingAPlace(int part, Question& a, Question& b) {
    for (u32 x = 0; x < 0x20; ++x)
        for (u32 y = 0; y < (part == 0 ? 1u : 256u); ++y) {
            a = Question{40, static_cast<u8>(x), static_cast<u8>(part == 0 ? 'u' : y)};
            for (u32 v = 0; v < (part == 0 ? 0x10000u : 256u); ++v) {
                b = a;
                if (part == 0) b.section = static_cast<i16>(v);
                if (part == 2) b.fourth = static_cast<u8>(v);
                if (std::memcmp(&a, &b, sizeof a) != 0 && PlaceOf(a) == PlaceOf(b)) return true;
            }
        }
    return false;
}

// Whether the memo hands back `answer` for `q`, into a record that held
// `other` before.
::testing::AssertionResult HandsBack(const Question& q, const KnownEntryLists& answer, KnownEntryLists other) {
    if (!RememberedEntryLists(q.section, q.third, q.fourth, other))
        return ::testing::AssertionFailure() << "section " << q.section << " is not remembered";
    if (!Same(other, answer)) return ::testing::AssertionFailure() << "section " << q.section << " has another answer";
    return ::testing::AssertionSuccess();
}

// A third question of the places of `a` and `b`, of another section.
bool SharingThePlaces(const Question& a, const Question& b, Question& c) {
    for (u32 v = 0; v < 0x10000u; ++v) {
        c = Question{static_cast<i16>(v), a.third, a.fourth};
        if (c.section != a.section && c.section != b.section && PlaceOf(c) == PlaceOf(a)) return true;
    }
    return false;
}

TEST_F(EntryListMemoTest, AnAnswerHoldsForItsQuestionUnderItsTablesOnly) {
    enum class Change { kNone, kDictInstalled, kIndexInstalled, kOtherBodyLength };
    const struct {
        const char* what;
        i16 section;
        u8 third;
        u8 fourth;
        Change change;
        bool known;
    } cases[] = {
        {"the same question", 12, 'e', 'r', Change::kNone, true},
        {"another section", 13, 'e', 'r', Change::kNone, false},
        {"another fourth letter", 12, 'e', 's', Change::kNone, false},
        {"a dictionary put in place again", 12, 'e', 'r', Change::kDictInstalled, false},
        {"its index put in place again", 12, 'e', 'r', Change::kIndexInstalled, false},
        {"a body of another length", 12, 'e', 'r', Change::kOtherBodyLength, false},
    };
    const KnownEntryLists kept = SomeLists();
    KeepEntryLists(12, 'e', 'r', kept);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const u32 dictInstalls = gDictInstallCount;
        const u32 indexInstalls = gSectionIndexInstallCount;
        const u32 bodyCount = gDictBody.count;
        if (c.change == Change::kDictInstalled) ++gDictInstallCount;
        if (c.change == Change::kIndexInstalled) ++gSectionIndexInstallCount;
        if (c.change == Change::kOtherBodyLength) --gDictBody.count;
        // What the loader raises with each of these changes.
        if (c.change != Change::kNone) ++gLookupTablesChanges;
        KnownEntryLists known;
        EXPECT_EQ(RememberedEntryLists(c.section, c.third, c.fourth, known), c.known);
        if (c.known) {
            EXPECT_TRUE(Same(known, kept));
        }
        gDictInstallCount = dictInstalls;
        gSectionIndexInstallCount = indexInstalls;
        gDictBody.count = bodyCount;
        ++gLookupTablesChanges;
        // Back under the tables it was kept with, the answer is still known.
        EXPECT_TRUE(RememberedEntryLists(12, 'e', 'r', known));
        EXPECT_TRUE(Same(known, kept));
    }
}

TEST_F(EntryListMemoTest, TheNewestQuestionsOfAPlaceAreKeptWithAnswersOfEitherSize) {
    // Two questions of the same places are both kept; a third pushes the
    // older out and takes its slot. An empty answer takes a smaller slot
    // than one that names a list: the third, with the second's answer,
    // takes the slot of each kind over with each kind.
    const struct {
        const char* what;
        int part;
        bool firstEmpty;
        bool secondEmpty;
    } cases[] = {
        {"another section, lists then none", 0, false, true},
        {"another section, none then lists", 0, true, false},
        {"another fourth letter, lists then none", 2, false, true},
        {"another fourth letter, none then lists", 2, true, false},
        {"another fourth letter, lists then lists", 2, false, false},
        {"another fourth letter, none then none", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Question a{};
        Question b{};
        ASSERT_TRUE(SharingAPlace(c.part, a, b));
        KnownEntryLists first = c.firstEmpty ? KnownEntryLists{} : SomeLists();
        KnownEntryLists second = c.secondEmpty ? KnownEntryLists{} : SomeLists();
        if (!c.firstEmpty && !c.secondEmpty) second.listBytes = 7;
        KeepEntryLists(a.section, a.third, a.fourth, first);
        EXPECT_TRUE(HandsBack(a, first, second));
        KnownEntryLists known;
        EXPECT_FALSE(RememberedEntryLists(b.section, b.third, b.fourth, known));
        KeepEntryLists(b.section, b.third, b.fourth, second);
        EXPECT_TRUE(HandsBack(b, second, first));
        EXPECT_TRUE(HandsBack(a, first, second));
        Question newest{};
        ASSERT_TRUE(SharingThePlaces(a, b, newest));
        KeepEntryLists(newest.section, newest.third, newest.fourth, second);
        EXPECT_TRUE(HandsBack(newest, second, first));
        EXPECT_TRUE(HandsBack(b, second, first));
        EXPECT_FALSE(RememberedEntryLists(a.section, a.third, a.fourth, known));
    }
}

}  // namespace
