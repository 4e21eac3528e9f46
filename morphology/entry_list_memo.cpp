// Memo of the entry-list step of section lookups (see entry_list_memo.h).
#include "morphology/entry_list_memo.h"

#include <utility>

#include "frame/loader.h"
#include "frame/resources.h"

u16 gEntryListPlaces[kEntryListSlots] = {};
EntryListSlot gEntryListSlots[kEntryListSlots];
EntryListQuestion gEntryListEmpty[kEntryListSlots];
EntryListTables gEntryListTablesInUse;

namespace {

constexpr u32 kTables = 4;  // sets of tables told apart at once

// The numbers of the last sets of tables seen. Slots of each size are
// handed out in order as they are first needed, so that the pages a process
// touches grow with what it keeps (a run of pages at a time:
// MakeRunResident); slot 0 is never handed out, so one place may go without
// a slot. A place whose slot of an empty answer is taken by a question with
// another answer gets a slot of 32 bytes; the small one is left.
struct Memo {
    DictStamp stamps[kTables];
    u32 indexInstalls[kTables] = {};  // gSectionIndexInstallCount with the stamp
    u16 numbers[kTables] = {};        // 0: unused
    u16 last = 0;                     // the last number given
    u32 slotsGiven = 0;               // slots 1 to slotsGiven are taken
    u32 emptyGiven = 0;               // slots of the empty answers 1 to emptyGiven are taken
};

bool Empty(const KnownEntryLists& known) {
    return known.pairs == 0 && known.firsts == 0 && known.beginAndFlags == 0 && known.entriesAndEmpty == 0 &&
           known.listBytes == 0 && known.indexedBytes == 0;
}

Memo gMemo;

}  // namespace

// The number of the set of tables in use among the last ones seen; a set
// not among them takes a new number in place of the oldest (its slots are
// then stale).
u32 FindEntryListTables() {
    const DictStamp now = CurrentDictStamp();
    const u32 installs = gSectionIndexInstallCount;
    u32 found = kTables;
    u32 oldest = 0;
    for (u32 k = 0; k < kTables && found == kTables; ++k) {
        if (gMemo.numbers[k] != 0 && gMemo.stamps[k] == now && gMemo.indexInstalls[k] == installs) found = k;
        if (gMemo.numbers[k] < gMemo.numbers[oldest]) oldest = k;
    }
    if (found == kTables) {
        if (++gMemo.last == 0) {
            // Only the slots handed out were ever written: the pages of the
            // others stay untouched.
            for (u32 i = 1; i <= gMemo.slotsGiven; ++i) gEntryListSlots[i].question.tables = 0;
            for (u32 i = 1; i <= gMemo.emptyGiven; ++i) gEntryListEmpty[i].tables = 0;
            for (u16& n : gMemo.numbers) n = 0;
            gMemo.last = 1;
        }
        found = oldest;
        gMemo.stamps[found] = now;
        gMemo.indexInstalls[found] = installs;
        gMemo.numbers[found] = gMemo.last;
    }
    const SectionIndexView* index = IndexViewOfDictInUse();
    gEntryListTablesInUse = EntryListTables{now, installs, gLookupTablesChanges, gMemo.numbers[found],
                                            index != nullptr ? index->entries : nullptr};
    return gMemo.numbers[found];
}

void KeepEntryLists(i16 section, u8 third, u8 fourth, const KnownEntryLists& known) {
    u16* places = &EntryListPlaceOf(section, third, fourth);
    // The first place's question moves to the second; the second's slot,
    // now in the first place, serves the newest.
    std::swap(places[0], places[1]);
    u16& place = places[0];
    const bool empty = Empty(known);
    if (place == 0 || ((place & kEmptyAnswer) != 0 && !empty)) {
        u32& given = empty ? gMemo.emptyGiven : gMemo.slotsGiven;
        if (given == kEntryListSlots - 1) return;
        ++given;
        if (empty) {
            place = static_cast<u16>(given | kEmptyAnswer);
            MakeRunResident(gEntryListEmpty, given);
        } else {
            place = static_cast<u16>(given);
            MakeRunResident(gEntryListSlots, given);
        }
    }
    EntryListQuestion& q =
        (place & kEmptyAnswer) != 0 ? gEntryListEmpty[place & ~kEmptyAnswer] : gEntryListSlots[place].question;
    q = EntryListQuestion{static_cast<u16>(EntryListTablesNumber()), section, third, fourth};
    if ((place & kEmptyAnswer) == 0) gEntryListSlots[place].known = known;
}

void ReadyEntryListMemo() {
    // The header, the places and the first run of slots. The first pages
    // of the slots of the empty answers are left to fault as they are
    // taken: a text of distinct words takes few of them.
    MakeResident(&gMemo, sizeof gMemo);
    MakeResident(gEntryListPlaces, sizeof gEntryListPlaces);
    MakeRunResident(gEntryListSlots, 0);
}
