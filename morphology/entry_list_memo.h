// A memo of the first step of a section lookup: whether the section holds
// an entry list for a key's third and fourth bytes (and whether reading its
// index met a data fault). Every lookup asks it before the walk, the
// hyphen rule once for every pair of words of a sentence; the answer is a
// function of the section, the two bytes and the tables in use (body,
// install count, section index installs), and is kept per slot with them. Fixed storage.
//
// With the answer the memo keeps where the walk is to read: when the pair
// opens exactly one list, met no fault and the list is indexed, that list
// and its indexed entries, with what opens them (a key none of them opens is not walked).
#pragma once
#include <cstring>

#include "frame/types.h"
#include "morphology/section_index.h"

// 24 bytes, kept in the memo as they are: the list by its body offset and
// length, its indexed entries by their offset in the index in use and
// their length (a list too long to be told so is not `single`: the walk
// then reads it with the cursor), and what opens them.
struct KnownEntryLists {
    static constexpr u32 kMay = 1, kFault = 2, kSingle = 4, kAlways = 8;
    static constexpr u32 kOffsetBits = 24;
    static constexpr u32 kOffsetMask = (1u << kOffsetBits) - 1;
    u64 pairs = 0;            // ListOpeners::pairs
    u32 firsts = 0;           // ListOpeners::firsts
    u32 beginAndFlags = 0;    // the list's first body offset; the flags above in the high byte
    u32 entriesAndEmpty = 0;  // offset of the indexed entries; ListOpeners::emptyRemainders above
    u16 listBytes = 0;
    u16 indexedBytes = 0;

    u32 Flags() const { return beginAndFlags >> kOffsetBits; }
    bool May() const { return (Flags() & kMay) != 0; }
    bool Fault() const { return (Flags() & kFault) != 0; }
    bool Single() const { return (Flags() & kSingle) != 0; }
    // Every key may open the list (ListOpeners::always): its openers need not be read.
    bool AlwaysOpened() const { return (Flags() & kAlways) != 0; }
    void SetFlag(u32 flag) { beginAndFlags |= flag << kOffsetBits; }
    u32 Begin() const { return beginAndFlags & kOffsetMask; }
    u32 ListEnd() const { return Begin() + listBytes; }
    u32 EntriesAt() const { return entriesAndEmpty & kOffsetMask; }
    ListOpeners Openers() const {
        return {pairs, firsts, static_cast<u8>(entriesAndEmpty >> kOffsetBits), (Flags() & kAlways) != 0};
    }
    void SetOpeners(const ListOpeners& o) {
        pairs = o.pairs;
        firsts = o.firsts;
        entriesAndEmpty = (entriesAndEmpty & kOffsetMask) | static_cast<u32>(o.emptyRemainders) << kOffsetBits;
        if (o.always) SetFlag(kAlways);
    }
    // Records the pair's one indexed list, `entriesAt` bytes into the
    // index; false when it does not fit (nothing is written then).
    bool SetList(u32 begin, u32 end, u32 entriesAt, u32 bytes) {
        if (begin > kOffsetMask || entriesAt > kOffsetMask || end < begin || end - begin > 0xFFFF || bytes > 0xFFFF)
            return false;
        beginAndFlags = (beginAndFlags & ~kOffsetMask) | begin;
        entriesAndEmpty = (entriesAndEmpty & ~kOffsetMask) | entriesAt;
        listBytes = static_cast<u16>(end - begin);
        indexedBytes = static_cast<u16>(bytes);
        return true;
    }
};
static_assert(sizeof(KnownEntryLists) == 24);

// The memo's storage (entry_list_memo.cpp), read in line by every lookup.
// A question takes one of the two places of its hash, which lie side by
// side: the newest question of the two takes the first, the one there moves
// to the second, and the one in the second is forgotten (its slot serves
// the newest). A text's questions are many for the places, and a question
// that pushed another out of a single place would have it read again when
// it is asked next. A place names its slot (0: none yet). Most pairs of a
// text open no list in the section asked, and their answer is all zeros:
// such a question takes a slot of 8 bytes, its question alone, named with
// kEmptyAnswer; any other a slot of 32 bytes that holds its question and
// its answer, so that it reads one line of them after its place. A slot
// names its tables by a number (0: empty).
struct alignas(8) EntryListQuestion {
    u16 tables = 0;
    i16 section = 0;
    u8 third = 0;
    u8 fourth = 0;
    u16 spare = 0;  // always 0: a question is told by its eight bytes at once
};
static_assert(sizeof(EntryListQuestion) == 8);
// The eight bytes of a question, as one number.
inline u64 EntryListQuestionBits(const EntryListQuestion& q) {
    u64 bits;
    std::memcpy(&bits, &q, sizeof bits);
    return bits;
}
struct alignas(32) EntryListSlot {
    EntryListQuestion question;
    KnownEntryLists known;
};
static_assert(sizeof(EntryListSlot) == 32);
constexpr u32 kEntryListSlots = 32768;  // places, and slots of each size; a power of two
constexpr u16 kEmptyAnswer = 0x8000;    // in a place: the slot is of the empty answers
extern u16 gEntryListPlaces[kEntryListSlots];
extern EntryListSlot gEntryListSlots[kEntryListSlots];
extern EntryListQuestion gEntryListEmpty[kEntryListSlots];
// The set of tables last found and its number.
struct EntryListTables {
    DictStamp stamp;
    u32 indexInstalls = 0;  // gSectionIndexInstallCount with the stamp
    u32 changes = 0;        // gLookupTablesChanges when they were found
    u16 number = 0;         // 0: none yet
    const u8* indexEntries = nullptr;  // of the dictionary in use's index (null: it has none)
};
extern EntryListTables gEntryListTablesInUse;
// The number of the tables in use when they are not the set last found.
u32 FindEntryListTables();

// The first of the question's two places; the second follows it.
inline u16& EntryListPlaceOf(i16 section, u8 third, u8 fourth) {
    u32 h = static_cast<u32>(static_cast<u16>(section)) * 2654435761u;
    h ^= (static_cast<u32>(third) << 8 | fourth) * 40503u;
    return gEntryListPlaces[(h ^ (h >> 16)) & (kEntryListSlots - 2)];
}

// The tables in use, with their number and index entries. The set last
// found holds while gLookupTablesChanges has not risen since: a lookup
// changes tables seldom, and none changes them while it runs, so a lookup
// finds them once for its memo question and its walk.
inline const EntryListTables& EntryListTablesFound() {
    const EntryListTables& t = gEntryListTablesInUse;
    if (t.number == 0 || t.changes != gLookupTablesChanges) FindEntryListTables();
    return gEntryListTablesInUse;
}

// The number of the tables in use.
inline u32 EntryListTablesNumber() { return EntryListTablesFound().number; }

// The entries of the section index of the dictionary in use (null when it
// has none), found with the tables: while they hold, so does the index.
inline const u8* EntryListIndexEntries() { return EntryListTablesFound().indexEntries; }

// The answer a place holds for the question whose bits are `question`
// (EntryListQuestionBits), into `known`; false when it holds none.
inline bool RememberedInPlace(u16 place, u64 question, KnownEntryLists& known) {
    if (place == 0) return false;
    if ((place & kEmptyAnswer) != 0) {
        if (EntryListQuestionBits(gEntryListEmpty[place & ~kEmptyAnswer]) != question) return false;
        known = KnownEntryLists{};
        return true;
    }
    const EntryListSlot& s = gEntryListSlots[place];
    if (EntryListQuestionBits(s.question) != question) return false;
    known = s.known;
    return true;
}

// True when the answer for (section, third, fourth) under the tables of
// number `tables` (not 0) is known; `known` then holds it.
inline bool RememberedEntryLists(u32 tables, i16 section, u8 third, u8 fourth, KnownEntryLists& known) {
    const u16* places = &EntryListPlaceOf(section, third, fourth);
    const u64 question = EntryListQuestionBits({static_cast<u16>(tables), section, third, fourth});
    return RememberedInPlace(places[0], question, known) || RememberedInPlace(places[1], question, known);
}
// The same under the tables in use.
inline bool RememberedEntryLists(i16 section, u8 third, u8 fourth, KnownEntryLists& known) {
    return RememberedEntryLists(EntryListTablesNumber(), section, third, fourth, known);
}
void KeepEntryLists(i16 section, u8 third, u8 fourth, const KnownEntryLists& known);

// Makes the memo's places resident (a question's hash picks their page),
// with its header and the page of its first slots.
void ReadyEntryListMemo();
