// Memo of the entry-list step of section lookups (see entry_list_memo.h).
#include "morphology/entry_list_memo.h"

#include "frame/loader.h"
#include "frame/resources.h"

namespace {

constexpr u32 kSlots = 32768;  // a power of two, places named by u16
constexpr u32 kTables = 4;    // sets of tables told apart at once

// A slot names its tables by a number (0: empty); the numbers of the last
// sets of tables seen are kept beside. A slot holds its question and its
// answer in 32 bytes, so that a question asked before reads one line of
// them after its place.
struct alignas(32) Slot {
    u16 tables = 0;
    i16 section = 0;
    u8 third = 0;
    u8 fourth = 0;
    KnownEntryLists known;
};
static_assert(sizeof(Slot) == 32);

// A question takes the place of its hash; a place names its slot (0: none
// yet). Slots are handed out in order as they are first needed, so that
// the pages a process touches grow with what it keeps (a run of pages at a
// time: MakeRunResident); slot 0 is never handed out, so one place may go
// without a slot.
struct Memo {
    DictStamp stamps[kTables];
    u32 indexInstalls[kTables] = {};  // gSectionIndexInstallCount with the stamp
    u16 numbers[kTables] = {};        // 0: unused
    u16 last = 0;                     // the last number given
    u32 lastFound = 0;          // the index of the set TablesNumber last found
    u32 slotsGiven = 0;         // slots 1 to slotsGiven are taken
    u16 places[kSlots] = {};
    Slot slots[kSlots];
};

Memo gMemo;

// The number of the set of tables `now`, `installs` among the last ones
// seen; a set not among them takes a new number in place of the oldest
// (its slots are then stale).
u32 FindTablesNumber(const DictStamp& now, u32 installs) {
    u32 oldest = 0;
    for (u32 k = 0; k < kTables; ++k) {
        if (gMemo.numbers[k] != 0 && gMemo.stamps[k] == now && gMemo.indexInstalls[k] == installs) {
            gMemo.lastFound = k;
            return gMemo.numbers[k];
        }
        if (gMemo.numbers[k] < gMemo.numbers[oldest]) oldest = k;
    }
    if (++gMemo.last == 0) {
        for (Slot& s : gMemo.slots) s.tables = 0;
        for (u16& n : gMemo.numbers) n = 0;
        gMemo.last = 1;
    }
    gMemo.stamps[oldest] = now;
    gMemo.indexInstalls[oldest] = installs;
    gMemo.numbers[oldest] = gMemo.last;
    gMemo.lastFound = oldest;
    return gMemo.last;
}

// The number of the tables in use. The set last found is asked first, in
// line: a lookup changes tables seldom.
inline u32 TablesNumber() {
    const DictStamp now = CurrentDictStamp();
    const u32 installs = gSectionIndexInstallCount;
    const u32 hit = gMemo.lastFound;
    if (gMemo.numbers[hit] != 0 && gMemo.stamps[hit] == now && gMemo.indexInstalls[hit] == installs)
        return gMemo.numbers[hit];
    return FindTablesNumber(now, installs);
}

u16& PlaceOf(i16 section, u8 third, u8 fourth) {
    u32 h = static_cast<u32>(static_cast<u16>(section)) * 2654435761u;
    h ^= (static_cast<u32>(third) << 8 | fourth) * 40503u;
    return gMemo.places[(h ^ (h >> 16)) & (kSlots - 1)];
}

}  // namespace

bool RememberedEntryLists(i16 section, u8 third, u8 fourth, KnownEntryLists& known) {
    const u16 place = PlaceOf(section, third, fourth);
    if (place == 0) return false;
    const Slot& s = gMemo.slots[place];
    if (s.tables == 0 || s.section != section || s.third != third || s.fourth != fourth ||
        s.tables != TablesNumber())
        return false;
    known = s.known;
    return true;
}

void KeepEntryLists(i16 section, u8 third, u8 fourth, const KnownEntryLists& known) {
    u16& place = PlaceOf(section, third, fourth);
    if (place == 0) {
        if (gMemo.slotsGiven == kSlots - 1) return;
        place = static_cast<u16>(++gMemo.slotsGiven);
        MakeRunResident(gMemo.slots, place);
    }
    Slot& s = gMemo.slots[place];
    s.tables = static_cast<u16>(TablesNumber());
    s.section = section;
    s.third = third;
    s.fourth = fourth;
    s.known = known;
}

void ReadyEntryListMemo() {
    // The header, the places and the first run of slots.
    MakeResident(&gMemo, static_cast<u32>(reinterpret_cast<u8*>(&gMemo.slots[0]) - reinterpret_cast<u8*>(&gMemo)));
    MakeRunResident(gMemo.slots, 0);
}
