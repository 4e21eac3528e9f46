// The reserved sections 1..10 of a dictionary. Their entries are filed
// under a literal prefix of the section followed by the word; the lookups
// below build that key and walk the section. Nothing here allocates.
#pragma once
#include "frame/bounded_array.h"
#include "frame/types.h"

inline constexpr i16 kSectionShort = 1;       // "111"
inline constexpr i16 kSectionShortVerbs = 2;  // "22"
inline constexpr i16 kSectionAll3 = 3;        // "3333"
inline constexpr i16 kSectionAll4 = 4;        // "444"
inline constexpr i16 kSectionAll5 = 5;        // "55"
inline constexpr i16 kSectionLong = 6;        // "66"
inline constexpr i16 kSectionHyphen = 7;      // "77"
inline constexpr i16 kSectionNoElision = 8;   // "88"
inline constexpr i16 kSectionCapital = 9;     // "99"
inline constexpr i16 kSectionCapitals = 10;   // "::"

// Key bytes (twice) of the section gDictSectionCount - 2 of the English
// dictionary: the capitalised medical words.
inline constexpr u8 kCapitalisedMedicalKey = 0xC6;

// The key prefix of reserved section 1..10 and its length; "" (0) for any
// other section. Inline: every lookup builds several reserved keys.
inline constexpr const char* kReservedKeyPrefixes[11] = {"",   "111", "22", "3333", "444", "55",
                                                         "66", "77",  "88", "99",   "::"};
inline constexpr u8 kReservedKeyPrefixLengths[11] = {0, 3, 2, 4, 3, 2, 2, 2, 2, 2, 2};
inline const char* ReservedKeyPrefix(i16 section) {
    return section >= 1 && section <= 10 ? kReservedKeyPrefixes[section] : "";
}
inline u32 ReservedKeyPrefixLength(i16 section) {
    return section >= 1 && section <= 10 ? kReservedKeyPrefixLengths[section] : 0;
}

// Walks `section` of the current dictionary for prefix + the n bytes of
// text, the analyses appended to tags from count on; the walk's answer
// (LookupInDictSection), 0 when the key would pass its 48 bytes.
inline constexpr u32 kReservedKeyCapacity = 48;
i16 WalkReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength, const u8* text,
                    u32 n, BoundedArray<u16>& tags, u16& count);

// A word placed once behind room for the longest prefix, for a lookup that
// walks several reserved sections: each walk writes its prefix in front of
// it instead of copying the word again. Most words walk none (the key
// filter refuses them): the word is copied there only when the first walk
// needs it, and its text must stay as it is until the lookup ends.
inline constexpr u32 kReservedPrefixRoom = 4;
struct PlacedReservedWord {
    u8 bytes[kReservedPrefixRoom + kReservedKeyCapacity];
    u32 length = 0;
    const u8* text = nullptr;  // the word's own bytes
    bool copied = false;       // they stand behind the room
};
inline void PlaceReservedWord(PlacedReservedWord& w, const u8* text, u32 n) {
    w.length = n;
    w.text = text;
    w.copied = false;
}
// WalkReservedKey for the placed word.
i16 WalkPlacedReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength,
                          PlacedReservedWord& w, BoundedArray<u16>& tags, u16& count);

// The reserved sections among `sections` (bit s for section s) that the
// key filter of the dictionary in use lets the placed word through under
// their own prefixes: the walk of any other would give nothing. A lookup
// that asks several sections reads the filter for them at once, then
// walks those left with WalkLetThroughReservedKey.
u32 ReservedSectionsLetThrough(const PlacedReservedWord& w, u32 sections);
// ReservedSectionsLetThrough for a lookup whose words the filter mostly
// refuses by the word's own openings (the English dictionary's): the
// sections, shorter for such a word, longer for the others.
u32 ReservedSectionsMostlyRefused(const PlacedReservedWord& w, u32 sections);
// Whether ReservedSectionsLetThrough reads what the filter says of a
// word's first two letters from what it found of them before (on by
// default; off, it probes every word anew: the same sections).
extern bool gReservedFilterShortcut;
// WalkPlacedReservedKey under the section's own prefix, for a section that
// ReservedSectionsLetThrough let the word through in the same dictionary.
i16 WalkLetThroughReservedKey(u16 mode, i16 section, PlacedReservedWord& w, BoundedArray<u16>& tags,
                              u16& count);

// Reserved section `section` of the current dictionary under its own key
// prefix, or under a prefix of raw bytes (the medical sections). True when
// the count rose or the walk answered.
bool LookupReserved(u16 mode, i16 section, const BoundedString& word, BoundedArray<u16>& tags,
                    u16& count);
bool LookupReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength,
                       const BoundedString& word, BoundedArray<u16>& tags, u16& count);
// LookupReserved in the French dictionary, whatever the language: the
// tables are switched to French for the walk when English is current.
bool LookupFrenchReserved(u16 mode, i16 section, const BoundedString& word,
                          BoundedArray<u16>& tags, u16& count);
