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

void PlaceReservedWord(PlacedReservedWord& w, const u8* text, u32 n) {
    w.length = n;
    // A word that no prefix leaves room for is never walked.
    if (n + 1 > kKeyCapacity) return;
    if (n > 0) std::memcpy(w.bytes + kReservedPrefixRoom, text, n);
    w.bytes[kReservedPrefixRoom + n] = 0;
}

i16 WalkPlacedReservedKey(u16 mode, i16 section, const u8* prefix, u32 prefixLength,
                          PlacedReservedWord& w, BoundedArray<u16>& tags, u16& count) {
    const u32 n = w.length;
    if (prefixLength + n + 1 > kKeyCapacity) return 0;
    if (prefixLength > kReservedPrefixRoom)
        return WalkReservedKey(mode, section, prefix, prefixLength, w.bytes + kReservedPrefixRoom, n, tags, count);
    u8* bytes = w.bytes + kReservedPrefixRoom - prefixLength;
    for (u32 i = 0; i < prefixLength; ++i) bytes[i] = prefix[i];
    if (Refused(section, bytes, prefixLength + n)) return 0;
    BoundedString key;
    key.View(bytes, prefixLength + n + 1);
    return LookupInDictSection(mode, section, key, prefixLength + n, tags, count);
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
