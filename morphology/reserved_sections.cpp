// Lookups in the reserved sections of a dictionary.
#include "morphology/reserved_sections.h"

#include <bit>
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/loader.h"
#include "frame/settings.h"
#include "morphology/section_index.h"
#include "morphology/section_walk.h"

// Longest key: a prefix of at most four bytes, a word of 35 and the
// terminator; no dictionary entry spells a longer one.
static_assert(kReservedKeyCapacity >= 4 + 35 + 1);
// The filter reads eight key bytes from the third.
static_assert(kReservedKeyCapacity >= 2 + 8);
constexpr u32 kKeyCapacity = kReservedKeyCapacity;

namespace {

// Most words are in no reserved section: the section index's filter tells
// most of them apart before the section's lists are looked for. `key`
// holds eight bytes or more from its start.
bool Refused(i16 section, const u8* key, u32 length) {
    if (length < 4) return false;
    u64 bytes;
    std::memcpy(&bytes, key + 2, 8);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    return KeyFilterRefuses(section, bytes, length);
}

}  // namespace

i16 WalkReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength, const u8* text,
                    u32 n, BoundedArray<u16>& tags, u16& count) {
    if (prefixLength + n + 1 > kKeyCapacity) return 0;
    u8 bytes[kKeyCapacity];
    std::memcpy(bytes, prefix, prefixLength);
    if (n > 0) std::memcpy(bytes + prefixLength, text, n);
    bytes[prefixLength + n] = 0;
    if (Refused(section, bytes, prefixLength + n)) return 0;
    BoundedString key;
    key.View(bytes, prefixLength + n + 1);
    return LookupInDictSection(mode, section, key, prefixLength + n, tags, count);
}

namespace {

// The placed word's bytes behind the room, copied there at the first need.
const u8* CopiedWord(PlacedReservedWord& w) {
    u8* to = w.bytes + kReservedPrefixRoom;
    if (w.copied) return to;
    w.copied = true;
    const u32 n = w.length;
    // A word that no prefix leaves room for is never walked.
    if (n + 1 > kKeyCapacity) return to;
    if (n > 0) std::memcpy(to, w.text, n);
    to[n] = 0;
    return to;
}

// The word's first eight bytes, the first in the low byte, 0 past its
// end (the filter reads no byte past the key).
[[gnu::always_inline]] inline u64 FirstEightBytes(const PlacedReservedWord& w) {
    const u8* p = w.text;
    const u32 n = w.length;
    u64 v = 0;
    if (n >= 8) {
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        return v;
    }
    if (n >= 4) {
        u32 head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        if constexpr (std::endian::native == std::endian::big) {
            head = __builtin_bswap32(head);
            tail = __builtin_bswap32(tail);
        }
        return u64{head} | u64{tail} << (8 * (n - 4));
    }
    for (u32 i = 0; i < n; ++i) v |= u64{p[i]} << (8 * i);
    return v;
}

// The placed word's key under `prefix` (prefixLength bytes, at most the
// room before the word), written in place.
u8* PlacePrefix(PlacedReservedWord& w, const u8* prefix, u32 prefixLength) {
    CopiedWord(w);
    u8* bytes = w.bytes + kReservedPrefixRoom - prefixLength;
    for (u32 i = 0; i < prefixLength; ++i) bytes[i] = prefix[i];
    return bytes;
}

i16 WalkPlacedKey(u16 mode, i16 section, const u8* bytes, u32 length, BoundedArray<u16>& tags, u16& count) {
    BoundedString key;
    key.View(const_cast<u8*>(bytes), length + 1);
    return LookupInDictSection(mode, section, key, length, tags, count);
}

}  // namespace

i16 WalkPlacedReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength,
                          PlacedReservedWord& w, BoundedArray<u16>& tags, u16& count) {
    const u32 n = w.length;
    if (prefixLength + n + 1 > kKeyCapacity) return 0;
    if (prefixLength > kReservedPrefixRoom)
        return WalkReservedKey(mode, section, prefix, prefixLength, CopiedWord(w), n, tags, count);
    const u8* bytes = PlacePrefix(w, prefix, prefixLength);
    if (Refused(section, bytes, prefixLength + n)) return 0;
    return WalkPlacedKey(mode, section, bytes, prefixLength + n, tags, count);
}

namespace {

constexpr u32 kLastReservedSection = 10;

// The bytes of each section's key prefix from its third on, the first in
// the low byte: they open the filter's text, the word's bytes after them.
constexpr u64 PrefixTail(u32 section) {
    u64 bytes = 0;
    for (u32 i = 2; i < kReservedKeyPrefixLengths[section]; ++i)
        bytes |= u64{static_cast<u8>(kReservedKeyPrefixes[section][i])} << (8 * (i - 2));
    return bytes;
}
// Every reserved section's prefix has two bytes or more.
constexpr bool PrefixesOfTwoBytesOrMore() {
    for (u32 s = 1; s <= kLastReservedSection; ++s)
        if (kReservedKeyPrefixLengths[s] < 2) return false;
    return true;
}
static_assert(PrefixesOfTwoBytesOrMore());
constexpr u64 kPrefixTails[kLastReservedSection + 1] = {
    PrefixTail(0), PrefixTail(1), PrefixTail(2), PrefixTail(3), PrefixTail(4),  PrefixTail(5),
    PrefixTail(6), PrefixTail(7), PrefixTail(8), PrefixTail(9), PrefixTail(10)};
// The sections whose prefix has two bytes: the key's bytes from its third
// are the word's under each of them.
constexpr u32 TwoBytePrefixSections() {
    u32 bits = 0;
    for (u32 s = 1; s <= kLastReservedSection; ++s)
        if (kReservedKeyPrefixLengths[s] == 2) bits |= 1u << s;
    return bits;
}
constexpr u32 kTwoBytePrefixSections = TwoBytePrefixSections();
constexpr u32 kSectionPlaceParts[kLastReservedSection + 1] = {
    KeyFilterSectionPart(0), KeyFilterSectionPart(1), KeyFilterSectionPart(2), KeyFilterSectionPart(3),
    KeyFilterSectionPart(4), KeyFilterSectionPart(5), KeyFilterSectionPart(6), KeyFilterSectionPart(7),
    KeyFilterSectionPart(8), KeyFilterSectionPart(9), KeyFilterSectionPart(10)};
constexpr u64 kSectionSalts[kLastReservedSection + 1] = {
    KeyFilterSectionSalt(0), KeyFilterSectionSalt(1), KeyFilterSectionSalt(2), KeyFilterSectionSalt(3),
    KeyFilterSectionSalt(4), KeyFilterSectionSalt(5), KeyFilterSectionSalt(6), KeyFilterSectionSalt(7),
    KeyFilterSectionSalt(8), KeyFilterSectionSalt(9), KeyFilterSectionSalt(10)};
static_assert(kLastReservedSection < kKeyFilterWordOpenings);

}  // namespace

namespace {

// A word refused as a word leaves, under each prefix of more than two
// bytes, the levels below the prefix's length less two: they read the
// prefix and at most the word's first byte, so what they let through
// depends on that byte and the word's length alone, the same for every
// length from kLowLengths - 1 on. It is kept once found.
constexpr u32 kLowLengths = 10;
constexpr u16 kLowKnown = 0x8000;
static_assert(kLastReservedSection < 15);
// From the word's length kLowLengths - 1 on, each key reaches its low
// levels and leaves seven letters or more after each: the same row.
constexpr bool LowLevelsAlikeFromTheLastLength() {
    for (u32 s = 1; s <= kLastReservedSection; ++s) {
        const u32 p = kReservedKeyPrefixLengths[s];
        const u32 n = p + kLowLengths - 1 - 4;
        for (u32 l = 0; p > 2 && l < p - 2; ++l)
            if (n - l < 7 || (KeyFilterReachedLevels(n) >> l & 1u) == 0) return false;
    }
    return true;
}
static_assert(LowLevelsAlikeFromTheLastLength());

// The pairs of the letters a..z.
constexpr u32 kSmallPairs = 26 * 26;
constexpr u8 kOpeningsKnown = 0x80;
constexpr u8 kOpeningsLetThrough = 0x01;
static_assert(kKeyFilterLongest < 7);

// What the filter of an index holds, read again only when an index is
// installed; one for each language's filter.
struct FilterMemo {
    const u8* levels = nullptr;
    u32 installs = 0;
    // The sections held (bit s for section s, bit kKeyFilterWordOpenings
    // for the word's own openings).
    u32 held = 0;
    // By the word's first byte and length (kLowLengths - 1: that or more):
    // kLowKnown once found, with the sections whose prefix has more than
    // two bytes that the low levels let the key through.
    u16 low[256][kLowLengths];
    // By the word's first two bytes, letters a..z, and its row of the
    // word's openings (KeyFilterRowOf): what the openings of level 0, which
    // read those two bytes alone, say (WordOpeningsOfPair); 0 until found.
    u8 openings[kSmallPairs][kKeyFilterRows];
    // By the same two bytes, the section and the row of the section's key:
    // what the levels of the key's pairs that read no more of the word
    // than those two bytes say (SectionOpeningsOfPair); 0 until found.
    u8 sections[kSmallPairs][kLastReservedSection + 1][kKeyFilterRows];
};
FilterMemo gFilterMemos[2];
u32 gLastFilterMemo = 0;

FilterMemo& FilterMemoOf(const SectionIndexView& v) {
    FilterMemo* m = &gFilterMemos[gLastFilterMemo];
    if (m->levels == v.filterLevels && m->installs == gSectionIndexInstallCount) return *m;
    gLastFilterMemo ^= 1u;
    m = &gFilterMemos[gLastFilterMemo];
    if (m->levels == v.filterLevels && m->installs == gSectionIndexInstallCount) return *m;
    // Neither is of the filter in use: the one asked longer ago is replaced.
    // One never used is all zeros already (it lies in .bss, and its pages
    // are left untouched until read).
    if (m->levels != nullptr) *m = {};
    for (u32 s = 0; s < kKeyFilterSections; ++s)
        if ((v.filterLevels[s] & kKeyFilterHeld) != 0) m->held |= 1u << s;
    m->levels = v.filterLevels;
    m->installs = gSectionIndexInstallCount;
    return *m;
}

// The filter of the dictionary in use and its memo, found again only when
// the dictionary in use or an installed index changed: every lookup asks.
// While gLookupTablesChanges holds the value seen with them, neither did
// (loader.h), so that one number tells most lookups. A dictionary without a
// filter is not kept (it is asked seldom).
struct FilterInUse {
    DictStamp dict;
    u32 installs = 0;
    u32 changes = 0;  // gLookupTablesChanges when the filter was last found in use
    const SectionIndexView* view = nullptr;
    FilterMemo* memo = nullptr;
};
FilterInUse gFilterInUse;

[[gnu::noinline]] const FilterInUse* FindFilterInUse() {
    FilterInUse& f = gFilterInUse;
    // The tables changed since, but not always the dictionary in use or its
    // index (a language selected for a moment and back).
    if (f.view != nullptr && f.installs == gSectionIndexInstallCount && f.dict == CurrentDictStamp()) {
        f.changes = gLookupTablesChanges;
        return &f;
    }
    f.view = nullptr;
    const SectionIndexView* v = IndexViewOfDictInUse();
    if (v == nullptr || v->filterLevels == nullptr) return nullptr;
    f.memo = &FilterMemoOf(*v);
    f.dict = CurrentDictStamp();
    f.installs = gSectionIndexInstallCount;
    f.changes = gLookupTablesChanges;
    f.view = v;
    return &f;
}

inline const FilterInUse* FilterOfDictInUse() {
    const FilterInUse& f = gFilterInUse;
    if (f.changes == gLookupTablesChanges && f.view != nullptr) return &f;
    return FindFilterInUse();
}

}  // namespace

namespace {

// The sections whose prefix has more than two bytes that the levels of
// their key's pair below the prefix's length less two let through, for
// the word of `length` bytes whose first eight are `text`: the sections
// a word refused as a word may be spelt in.
[[gnu::noinline]] u32 FindLowLevels(u16& known, const SectionIndexView& v, u64 text, u32 length) {
    u32 through = 0;
    for (u32 left = ~kTwoBytePrefixSections & ((2u << kLastReservedSection) - 2); left != 0; left &= left - 1) {
        const u32 section = static_cast<u32>(__builtin_ctz(left));
        const u32 prefixLength = kReservedKeyPrefixLengths[section];
        if (prefixLength + length < 4) {
            through |= 1u << section;
            continue;
        }
        const u64 bytes = text << (8 * (prefixLength - 2)) | kPrefixTails[section];
        const u32 n = prefixLength + length - 4;
        const u32 levels = v.filterPairs[KeyFilterPair(section, bytes & 0xFF, (bytes >> 8) & 0xFF,
                                                       v.filterPairCount)] &
                           KeyFilterReachedLevels(n) & ((1u << (prefixLength - 2)) - 1);
        if (!KeyFilterLevelsRefuse(v, section, bytes, levels, KeyFilterRowOf(n))) through |= 1u << section;
    }
    known = static_cast<u16>(through | kLowKnown);
    return through;
}
u32 LowLevelsLetThrough(FilterMemo& m, const SectionIndexView& v, u64 text, u32 length) {
    u16& known = m.low[text & 0xFF][length < kLowLengths ? length : kLowLengths - 1];
    if ((known & kLowKnown) != 0) return known & ~kLowKnown;
    return FindLowLevels(known, v, text, length);
}

// What the word's openings of level 0 say of a word whose first eight
// bytes are `text`, with n letters after its second: kOpeningsLetThrough
// when they let it through, else the levels above 0 left to probe (none:
// the word is refused), with kOpeningsKnown. Both read the first two
// bytes and the row of n alone.
[[gnu::noinline]] u8 WordOpeningsOfPair(const SectionIndexView& v, u64 text, u32 n) {
    const u32 levels = KeyFilterWordLevels(v, text, n);
    if ((levels & 1u) != 0 &&
        !KeyFilterLevelsRefuse(v, kKeyFilterWordOpenings, text, 1u, KeyFilterRowOf(n)))
        return kOpeningsKnown | kOpeningsLetThrough;
    return static_cast<u8>(kOpeningsKnown | (levels & ~1u));
}

// Whether the word's openings refuse the word of n + 2 bytes whose first
// eight are `text`. For a word opening with two letters a..z the probe of
// level 0 and the row are read from the memo, found once.
[[gnu::always_inline]] inline bool RefusedAsWord(FilterMemo& m, const SectionIndexView& v, u64 text, u32 n) {
    const u32 first = static_cast<u32>(text & 0xFF) - 'a';
    const u32 second = static_cast<u32>(text >> 8 & 0xFF) - 'a';
    const KeyFilterLevelRow& row = KeyFilterRowOf(n);
    if (first >= 26 || second >= 26 || !gReservedFilterShortcut)
        return KeyFilterLevelsRefuse(v, kKeyFilterWordOpenings, text, KeyFilterWordLevels(v, text, n), row);
    u8& known = m.openings[first * 26 + second][n < kKeyFilterRows ? n : kKeyFilterRows - 1];
    if (known == 0) known = WordOpeningsOfPair(v, text, n);
    if ((known & kOpeningsLetThrough) != 0) return false;
    return KeyFilterLevelsRefuse(v, kKeyFilterWordOpenings, text, known & ~kOpeningsKnown, row);
}

}  // namespace

bool gReservedFilterShortcut = true;

namespace {

// The levels of a section's key that read no more of the word than its
// first two bytes: those up to the prefix's length less two.
constexpr u32 LowLevelsOf(u32 prefixLength) { return (2u << (prefixLength - 2)) - 1; }

// What the levels of reserved section `section` hold for a key whose bytes
// from its third are `bytes`, with n letters after its fourth, for a word
// of two bytes or more: kOpeningsLetThrough when its low levels
// (LowLevelsOf) let it through, else the others left to probe (none: the
// key is refused), with kOpeningsKnown. Both read the word's first two
// bytes and the row of n alone.
[[gnu::noinline]] u8 SectionOpeningsOfPair(const SectionIndexView& v, u32 section, u64 bytes, u32 n) {
    const u32 levels = KeyFilterLevelsOf(v, section, bytes, n);
    const u32 low = LowLevelsOf(kReservedKeyPrefixLengths[section]);
    if ((levels & low) != 0 && !KeyFilterLevelsRefuse(v, section, bytes, levels & low, KeyFilterRowOf(n)))
        return kOpeningsKnown | kOpeningsLetThrough;
    return static_cast<u8>(kOpeningsKnown | (levels & ~low));
}
static_assert((LowLevelsOf(2) & kOpeningsLetThrough) != 0, "level 0 is low under every prefix");

// ReservedSectionsLetThrough for a word its openings did not refuse as a
// word: the sections `asked` of `sections` probed one by one.
[[gnu::always_inline]] inline u32 SectionBySection(const SectionIndexView& v, const PlacedReservedWord& w, u64 text,
                                                 u32 sections, u32 asked) {
    u32 through = sections & ~asked;
    const u32 two = asked & kTwoBytePrefixSections;
    if (two != 0 && w.length < 2) {
        through |= two;
    } else if (two != 0) {
        // Under a prefix of two bytes the key is the prefix and the word: the
        // sections of such a prefix share its bytes, its pair, the levels it
        // reaches and its row.
        const u32 n = w.length - 2;
        const u32 pairPart = KeyFilterPairPart(text & 0xFF, (text >> 8) & 0xFF);
        const u32 reached = KeyFilterReachedLevels(n);
        const KeyFilterLevelRow& row = KeyFilterRowOf(n);
        for (u32 left = two; left != 0; left &= left - 1) {
            const u32 section = static_cast<u32>(__builtin_ctz(left));
            const u32 place = KeyFilterPlace(kSectionPlaceParts[section], pairPart, v.filterPairCount);
            if (!KeyFilterLevelsRefuse(v, section, text, v.filterPairs[place] & reached, row))
                through |= 1u << section;
        }
    }
    for (u32 left = asked & ~kTwoBytePrefixSections; left != 0; left &= left - 1) {
        const u32 section = static_cast<u32>(__builtin_ctz(left));
        const u32 prefixLength = kReservedKeyPrefixLengths[section];
        const u32 length = prefixLength + w.length;
        if (length < 4) {
            through |= 1u << section;
            continue;
        }
        const u64 bytes = text << (8 * (prefixLength - 2)) | kPrefixTails[section];
        const u32 n = length - 4;
        if (!KeyFilterLevelsRefuse(v, section, bytes, KeyFilterLevelsOf(v, section, bytes, n), KeyFilterRowOf(n)))
            through |= 1u << section;
    }
    return through;
}

// SectionBySection for a word of two bytes or more that opens with two
// letters a..z, `pair` the memo's row of them: each section's levels that
// read no more of the word than those two bytes are read from the memo,
// and only the others are probed.
[[gnu::always_inline]] inline u32 RememberedSectionBySection(const SectionIndexView& v, u8 (*pair)[kKeyFilterRows],
                                                           const PlacedReservedWord& w, u64 text, u32 sections,
                                                           u32 asked) {
    u32 through = sections & ~asked;
    const u32 length = w.length;
    for (u32 left = asked; left != 0; left &= left - 1) {
        const u32 section = static_cast<u32>(__builtin_ctz(left));
        const u32 prefixLength = kReservedKeyPrefixLengths[section];
        // The key's bytes from its third, and the letters after its fourth.
        const auto bytes = [&] { return text << (8 * (prefixLength - 2)) | kPrefixTails[section]; };
        const u32 n = prefixLength + length - 4;
        u8& known = pair[section][n < kKeyFilterRows ? n : kKeyFilterRows - 1];
        if (known == 0) known = SectionOpeningsOfPair(v, section, bytes(), n);
        const u32 levels = known & ~kOpeningsKnown;
        if ((levels & kOpeningsLetThrough) != 0 ||
            (levels != 0 && !KeyFilterSaltedLevelsRefuse(v, kSectionSalts[section], bytes(), levels, KeyFilterRowOf(n))))
            through |= 1u << section;
    }
    return through;
}
[[gnu::noinline]] u32 LetThroughSectionBySection(const SectionIndexView& v, const PlacedReservedWord& w, u64 text,
                                                 u32 sections, u32 asked) {
    return SectionBySection(v, w, text, sections, asked);
}

}  // namespace

namespace {

// ReservedSectionsLetThrough, the probes section by section inline or out
// of line: out of line, the refusal of a word by its openings keeps a
// short frame.
template <bool kOutOfLine>
[[gnu::always_inline]] inline u32 LetThrough(const PlacedReservedWord& w, u32 sections) {
    static_assert(kLastReservedSection < kKeyFilterSections && kKeyFilterSections <= 32);
    // The sections the filter can answer for: every reserved one, its key
    // of four bytes or more (a word of two letters or more behind any
    // prefix; a shorter word is asked section by section).
    constexpr u32 kFiltered = ((2u << kLastReservedSection) - 1) & ~1u;
    const FilterInUse* in = FilterOfDictInUse();
    if (in == nullptr) return sections;
    const SectionIndexView& v = *in->view;
    FilterMemo& memo = *in->memo;
    const u32 held = memo.held;
    // A section the filter does not hold is walked.
    const u32 asked = sections & kFiltered & held;
    // The key's bytes from its third are the prefix's from its third, then
    // the word's: the word's first eight bytes moved up behind them.
    const u64 text = FirstEightBytes(w);
    // A word of two bytes or more that the word's openings refuse is left to
    // each section's openings of fewer of its bytes. (Every opening under a
    // prefix of two bytes reads two bytes of the word or more: such a word
    // is refused by them all.)
    if (w.length >= 2 && (held >> kKeyFilterWordOpenings & 1u) != 0 && RefusedAsWord(memo, v, text, w.length - 2))
        return (sections & ~asked) | (LowLevelsLetThrough(memo, v, text, w.length) & asked);
    if constexpr (kOutOfLine) return LetThroughSectionBySection(v, w, text, sections, asked);
    // A lookup that comes here for most words reads what their first two
    // letters let through from the memo (one that seldom does would mostly
    // fill it).
    const u32 first = static_cast<u32>(text & 0xFF) - 'a';
    const u32 second = static_cast<u32>(text >> 8 & 0xFF) - 'a';
    if (w.length >= 2 && first < 26 && second < 26 && gReservedFilterShortcut)
        return RememberedSectionBySection(v, memo.sections[first * 26 + second], w, text, sections, asked);
    return SectionBySection(v, w, text, sections, asked);
}

}  // namespace

u32 ReservedSectionsLetThrough(const PlacedReservedWord& w, u32 sections) { return LetThrough<false>(w, sections); }

u32 ReservedSectionsMostlyRefused(const PlacedReservedWord& w, u32 sections) {
    return LetThrough<true>(w, sections);
}

i16 WalkLetThroughReservedKey(u16 mode, i16 section, PlacedReservedWord& w, BoundedArray<u16>& tags,
                              u16& count) {
    const u32 prefixLength = ReservedKeyPrefixLength(section);
    const u32 n = w.length;
    if (prefixLength + n + 1 > kKeyCapacity) return 0;
    const u8* prefix = reinterpret_cast<const u8*>(ReservedKeyPrefix(section));
    return WalkPlacedKey(mode, section, PlacePrefix(w, prefix, prefixLength), prefixLength + n, tags, count);
}

bool LookupReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength,
                       const BoundedString& word, BoundedArray<u16>& tags, u16& count) {
    const u16 before = count;
    const i16 answer =
        WalkReservedKey(mode, section, prefix, prefixLength, word.data, TextLen(word), tags, count);
    return answer != 0 || count != before;
}

bool LookupReserved(u16 mode, i16 section, const BoundedString& word, BoundedArray<u16>& tags,
                    u16& count) {
    const char* prefix = ReservedKeyPrefix(section);
    return LookupReservedKey(mode, section, reinterpret_cast<const u8*>(prefix),
                             ReservedKeyPrefixLength(section), word, tags, count);
}

bool LookupFrenchReserved(u16 mode, i16 section, const BoundedString& word,
                          BoundedArray<u16>& tags, u16& count) {
    const u16 saved = gCheckingLanguage;
    if (saved == 0) SelectLanguageTables(3);
    const bool found = LookupReserved(mode, section, word, tags, count);
    if (saved == 0) SelectLanguageTables(0);
    return found;
}
