#include <gtest/gtest.h>

#include <cstring>

#include "frame/bounded_string.h"
#include "frame/list_search.h"
#include "frame/tables.h"

namespace {

// The answer of comparing every entry of the range in turn.
i32 InTurn(const StringList& list, i32 first, i32 last, const BoundedString& word) {
    for (i32 e = first < 0 ? 0 : first; e <= last && e < static_cast<i32>(list.count); ++e)
        if (CompareStrings(word, list.data[e]) == kCompareEqual) return e;
    return -1;
}

// A word in a buffer longer than its text, as the checker's words are.
void SetWord(BoundedString& word, const char* text) {
    word.Allocate(40);
    CopyCString(word, text);
}

}  // namespace

TEST(ListSearch, AnswersAsTheSearchInTurnOverEachRange) {
    struct Range {
        i32 first, last;
    };
    const Range kRanges[] = {{0, 200}, {1, 9}, {20, 29}, {31, 39}, {40, 75}, {0, 82}, {-3, 5}, {9, 1}};
    const char* const kOthers[] = {"house", "t", "twentyone", "vingt-et-un", "a"};
    BoundedString word;
    for (const StringList* list : {&gEnglishNumberWords, &gFrenchNumberWords}) {
        // Every entry as the word, then words that are none of them; the
        // lists are searched in turn so that each index is built and kept.
        for (u32 k = 0; k < list->count + std::size(kOthers); ++k) {
            const char* text = k < list->count ? reinterpret_cast<const char*>(list->data[k].data)
                                               : kOthers[k - list->count];
            if (text[0] == '\0') continue;  // an empty word equals every entry
            SetWord(word, text);
            for (const Range& r : kRanges) {
                SCOPED_TRACE(testing::Message() << text << " in " << r.first << ".." << r.last);
                EXPECT_EQ(FindListEntry(*list, r.first, r.last, word), InTurn(*list, r.first, r.last, word));
            }
        }
    }
}

TEST(ListSearch, AnUnsetEntryEqualsEveryWord) {
    const char* const kLiterals[] = {"un", "deux", "trois", "quatre"};
    StringList list;
    BuildStringArrayFromLiterals(list, 4, kLiterals);
    list.data[2] = BoundedString{};  // unset: CompareStrings finds it equal to anything
    BoundedString word;
    SetWord(word, "quatre");
    EXPECT_EQ(FindListEntry(list, 0, 3, word), 2);
    EXPECT_EQ(FindListEntry(list, 3, 3, word), 3);
    SetWord(word, "deux");
    EXPECT_EQ(FindListEntry(list, 0, 3, word), 1);
    SetWord(word, "cinq");
    EXPECT_EQ(FindListEntry(list, 0, 1, word), -1);
    EXPECT_EQ(FindListEntry(list, 0, 3, word), 2);
}
