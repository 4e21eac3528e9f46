// Index of the entries of each dictionary section (see section_index.h).
#include "morphology/section_index.h"

#include <bit>
#include <cstring>

#include "frame/loader.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "morphology/section_walk.h"

namespace {

// Big-endian numbers of the index.
u32 BigU16(const u8* p) { return LoadU16(p, std::endian::big); }
u32 BigU32(const u8* p) { return LoadU32(p, std::endian::big); }

// The record of `section` in the current dictionary's index; null when the
// dictionary has none or the section is not indexed.
const u8* SectionRecord(i16 section, const SectionIndexView*& view) {
    const SectionIndexView* found = IndexViewOfDictInUse();
    if (found == nullptr) return nullptr;
    const SectionIndexView& v = *found;
    if (section <= 0 || static_cast<u32>(section) >= v.sectionCount) return nullptr;
    const u8* r = v.sections + static_cast<u32>(section) * kSectionIndexSectionBytes;
    if ((r[11] & kSectionIndexed) == 0) return nullptr;
    view = &v;
    return r;
}

// What an English entry with an empty stem can spell (EmptyStemForms),
// added to `o`; false when only its walk can tell.
bool EmptyStemOpenersOf(const IndexedCursor& c, u32 listEnd, ListOpeners& o) {
    IndexedCursor next = c;
    next.Next();
    const u32 to = c.Last() ? listEnd : next.start;
    EmptyStemOpeners e;
    const bool known = EmptyStemForms(c.start, to, e);
    if (!known) return false;
    o.firsts |= e.letterFirsts;
    o.pairs |= e.pairs;
    if (e.nothingLeft) o.emptyRemainders = static_cast<u8>(o.emptyRemainders | 1u);
    return true;
}

}  // namespace

bool KeyFilterRefuses(i16 section, u64 bytes, u32 length) {
    const SectionIndexView* v = IndexViewOfDictInUse();
    if (v == nullptr || v->filterLevels == nullptr || section <= 0 ||
        static_cast<u32>(section) >= kKeyFilterSections)
        return false;
    return KeyFilterRefusesIn(*v, static_cast<u32>(section), bytes, length);
}

void ReadyDictionaryInUse() {
    if (gDictBody.data != nullptr) MakeReadResidentUnread(gDictBody.data, gDictBody.count);
    const SectionIndexView* v = IndexViewOfDictInUse();
    if (v == nullptr) return;
    // The filter, when there is one, closes the block.
    const u8* end = v->filterWords != nullptr ? v->filterWordPairs + 8 * v->filterWordPairCount
                                              : v->entries + v->entryBytes;
    MakeReadResident(v->sections, static_cast<u32>(end - v->sections));
}

bool OpenSectionEntryLists(i16 section, const DictSectionSpan& span, u8 third, u8 fourth,
                           EntryListCursor& cursor) {
    const SectionIndexView* v = nullptr;
    const u8* r = SectionRecord(section, v);
    if (r == nullptr || (r[11] & kSectionSortedThirds) == 0) return OpenEntryLists(span, third, fourth, cursor);
    u32 low = 0;
    u32 high = r[10] / 3u;  // entries [low, high) are left
    while (low < high) {
        const u32 mid = (low + high) / 2;
        const u8 b = DictBodyByte(span.start + mid * 3);
        if (b == third) return OpenEntryListsAt(span, mid * 3, fourth, cursor);
        if (b < third) low = mid + 1;
        else high = mid;
    }
    return false;
}

[[gnu::noinline]] ListOpeners IndexedListOpeners(const IndexedList& list, u32 listEnd) {
    ListOpeners o;
    for (IndexedCursor c(list); !c.Done();) {
        const u32 length = c.StemLength();
        if (c.StemCode() != 0 && length >= 2) {
            // A key that does not spell these two bytes passes the run of
            // stems opening with them that the entry may open.
            o.pairs |= u64{1} << PairBit(DictBodyByte(c.start), DictBodyByte(c.start + 1));
            c.PassPairRun();
            continue;
        }
        if (c.StemCode() != 0) {
            o.firsts |= 1u << c.StemCode();
        } else if (length == 0) {
            // An empty stem is tested by its remainders alone, or in
            // English by the letters and verb forms it holds.
            if (!EmptyStemOpenersOf(c, listEnd, o))
                o.emptyRemainders = static_cast<u8>(o.emptyRemainders | c.Remainders());
        } else {
            o.always = true;  // a stem that is not tested opens with anything
        }
        // Every key may open the list: the other entries change nothing.
        if (o.always || o.emptyRemainders == 0xFF) return ListOpeners{.always = true};
        c.Next();
    }
    return o;
}

namespace {

// FindIndexedList in index `v`, whose record of the list's section is `r`.
[[gnu::always_inline]] inline bool IndexedListIn(const SectionIndexView* v, const u8* r, const EntryListSpan& list,
                                              IndexedList& out) {
    const u32 thirdSize = r[10];
    if (list.record < thirdSize) return false;
    const u32 k = (list.record - thirdSize) / 3;
    if (k >= BigU16(r + 8)) return false;
    const u32 slot = BigU32(r + 4) + k;
    if (slot + 1 >= v->slotCount) return false;
    const u32 base = BigU32(r);
    const u32 first = base + BigU16(v->slots + 2 * slot);
    const u32 next = base + BigU16(v->slots + 2 * slot + 2);
    // A list the index leaves out is read byte by byte.
    if (first >= next || next > v->entryBytes) return false;
    out.entries = v->entries + first;
    out.bytes = next - first;
    out.begin = list.begin;
    return true;
}

// The offset from `first` of the first of the `records` records of three
// bytes there whose letter, the letters rising strictly, is not below
// `letter`; an offset of records * 3 or more when every one is below it.
// The letters are those of the key, so a search that branches on each one
// it meets mispredicts about once a step: the offset is reached by steps of
// 16, 8, 4, 2 and 1 records taken by a conditional move, none of them a
// branch. A step that would pass the last record tests the last record
// instead: it is taken only when every record is below the letter, and so
// is every step after it. The lists of more than 32 records are halved as
// they come.
inline u32 FirstRecordNotBelow(const u8* first, u32 records, u8 letter) {
    if (records > 32) {
        u32 low = 0;
        u32 high = records;
        while (low < high) {
            const u32 mid = (low + high) / 2;
            if (first[mid * 3] < letter) low = mid + 1;
            else high = mid;
        }
        return low * 3;
    }
    const u32 last = (records - 1) * 3;
    u32 below = 0;  // the offset of the first record not known to be below
#pragma GCC unroll 5
    for (u32 step = 16; step > 0; step /= 2) {
        const u32 probe = below + (step - 1) * 3 < last ? below + (step - 1) * 3 : last;
        below += first[probe] < letter ? step * 3 : 0u;
    }
    return below;
}

// The record of `letter` among the records of three bytes in [from, to)
// of the section whose bytes are at `p`, whose letters rise strictly: its
// section offset in `at`; false when none holds it.
inline bool HalveLetterRecords(const u8* p, u32 from, u32 to, u8 letter, u32& at) {
    const u32 records = (to - from) / 3u;
    if (records == 0) return false;
    const u32 record = FirstRecordNotBelow(p + from, records, letter);
    if (record >= records * 3 || p[from + record] != letter) return false;
    at = from + record;
    return true;
}

inline u32 SectionU16(const u8* p, u32 offset) { return BigU16(p + offset); }

}  // namespace

bool FindIndexedList(i16 section, const DictSectionSpan&, const EntryListSpan& list, IndexedList& out) {
    const SectionIndexView* v = nullptr;
    const u8* r = SectionRecord(section, v);
    return r != nullptr && IndexedListIn(v, r, list, out);
}

SoleList FindSoleEntryList(i16 section, const DictSectionSpan& span, u8 third, u8 fourth, EntryListSpan& list,
                           IndexedList& indexed, const u8*& base) {
    const SectionIndexView* v = nullptr;
    const u8* r = SectionRecord(section, v);
    constexpr u8 kSorted = kSectionSortedThirds | kSectionSortedFourths;
    if (r == nullptr || (r[11] & kSorted) != kSorted) return SoleList::kUnknown;
    // The letter indexes were found sound, their letters rising, when the
    // index was written. Should the body have been damaged since, every
    // offset read is still held to the bounds the scan checks, and one out
    // of them leaves the pair to the scan, which reports the fault; letters
    // no longer rising are not seen here (only a scan of every record
    // would see them), but they lead to no read outside the section.
    //
    // The section lies in the body (GetDictSection), and every byte read
    // below is at an offset the checks before it hold inside the section:
    // the bytes are read in place.
    const u8* p = gDictBody.data + span.start;
    const u32 s = span.start;
    const u32 n = r[10];
    if (n == 0 || n % 3 != 0 || n + 3 > span.length || p[2] != n) return SoleList::kUnknown;
    const u32 listsBegin = SectionU16(p, n + 1);
    if (listsBegin < n + 3 || listsBegin > span.length || (listsBegin - n) % 3 != 0) return SoleList::kUnknown;
    u32 j = 0;
    if (!HalveLetterRecords(p, 0, n, third, j)) return SoleList::kNone;
    const u32 a = SectionU16(p, j + 1);
    const u32 b = j + 3 < n ? SectionU16(p, j + 4) : listsBegin;
    if (a < n || a > b || b > listsBegin || (a - n) % 3 != 0 || (b - n) % 3 != 0) return SoleList::kUnknown;
    u32 e = 0;
    if (!HalveLetterRecords(p, a, b, fourth, e)) return SoleList::kNone;
    const u32 begin = SectionU16(p, e + 1);
    const u32 end = e + 3 < listsBegin ? SectionU16(p, e + 4) : span.length;
    if (begin < listsBegin || begin > end || end > span.length) return SoleList::kUnknown;
    list.begin = s + begin;
    list.end = s + end;
    list.record = e;
    indexed = IndexedList{};
    IndexedListIn(v, r, list, indexed);
    base = v->entries;
    return SoleList::kFound;
}
