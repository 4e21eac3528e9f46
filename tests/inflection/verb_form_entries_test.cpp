// The verb-form builder passes by entries through the section index, so the
// index must cut every entry list of the built-in data, English and French,
// where the builder's own reading of the entry grammar cuts it: an entry
// boundary read differently would make the builder start inside an entry
// and lose or invent readings.
#include <gtest/gtest.h>

#include <vector>

#include "frame/loader.h"
#include "frame/settings.h"
#include "inflection/verb_forms.h"
#include "krzlib.h"
#include "morphology/dict_format.h"
#include "morphology/section_index.h"

namespace {

// Lists whose entries differ between the two readings, over every list of
// every section of the current dictionary; `lists` counts those compared.
u32 MismatchedLists(u32& lists) {
    u32 bad = 0;
    std::vector<u32> starts(1u << 16);
    for (u32 s = 1; s < gDictSectionCount; ++s) {
        DictSectionSpan span;
        if (!GetDictSection(static_cast<i32>(s), span) || span.length < 3) continue;
        const u32 thirds = DictBodyByte(span.start + 2);
        if (thirds == 0 || thirds + 3 > span.length) continue;
        const u32 listsBegin = DictBodyU16(span.start + thirds + 1);
        for (u32 record = thirds; record + 3 <= listsBegin; record += 3) {
            EntryListSpan list;
            if (!EntryListAt(span.start, span.length, listsBegin, record, list) || list.begin == list.end) continue;
            IndexedList indexed;
            if (!FindIndexedList(static_cast<i16>(s), span, list, indexed)) continue;
            ++lists;
            const u32 n = VerbFormEntryStarts(list, starts.data(), static_cast<u32>(starts.size()));
            u32 i = 0;
            bool same = true;
            for (IndexedCursor c(indexed); same && !c.Done(); c.Next(), ++i) same = i < n && starts[i] == c.start;
            same = same && i == n;
            if (!same) ++bad;
        }
    }
    return bad;
}

TEST(VerbFormEntries, TheIndexCutsEveryListWhereTheBuilderDoes) {
    for (const int french : {0, 1}) {
        while (gInitCount != 0) KRZEnd();
        KRZInit(french != 0 ? 1 : 0, french != 0 ? 0 : 1);
        u32 lists = 0;
        EXPECT_EQ(MismatchedLists(lists), 0u) << (french != 0 ? "French" : "English");
        EXPECT_NE(lists, 0u);  // the data was read
    }
    while (gInitCount != 0) KRZEnd();
}

}  // namespace
