// The index of the entries of each dictionary section, so that a lookup
// reads only the entries whose stem can spell its key instead of walking
// every byte of the entry list.
//
// An entry of an entry list is its stem (letters matched against the key
// from its fifth byte on) followed by control codes and items; the walk
// starts each entry afresh. Which bytes start an entry does not depend on
// the key, so the index records, for every list, where each entry starts
// and the stem that opens it. An entry whose opening stem is not a prefix
// of the key's rest can give nothing (the walk skips it), so the lookup
// walks only the others, in list order: the answers are those of a walk of
// the whole list. A list that ends inside an entry keeps that entry as
// one that is always walked, so its fault is reported as before.
//
// The data compiler writes the index of each dictionary as a block of its
// own (its layout in frame/loader.h); the loader installs it beside the
// body it was made for, and the lookups read it in place. A dictionary
// without an index (none built in, or one of another format or body) is
// walked byte by byte, with the same answers. Nothing here allocates.
#pragma once
#include <bit>
#include <cstring>

#include "frame/loader.h"
#include "frame/types.h"
#include "morphology/dict_format.h"
#include "morphology/reserved_sections.h"

// Numbers the index block holds in `order` byte order, each read by one
// load (and a byte swap when the machine's order differs).
inline u32 LoadU16(const u8* p, std::endian order) {
    u16 v;
    std::memcpy(&v, p, sizeof v);
    if (std::endian::native != order) v = __builtin_bswap16(v);
    return v;
}
inline u32 LoadU32(const u8* p, std::endian order) {
    u32 v;
    std::memcpy(&v, p, sizeof v);
    if (std::endian::native != order) v = __builtin_bswap32(v);
    return v;
}

// The index written for the dictionary in use, whatever the checking
// language says (a caller may look a word up in the other language's
// dictionary); null when that dictionary has none installed. Every probe
// of a lookup asks, so it stays inline.
inline const SectionIndexView* IndexViewOfDictInUse() {
    const DictStamp now = CurrentDictStamp();
    for (const SectionIndexView& v : gSectionIndexViews)
        if (v.dict.body == now.body && v.sections != nullptr && v.dict == now) return &v;
    return nullptr;
}

// Bytes of an opening stem that is not tested: the entry is always walked.
inline constexpr u32 kAlwaysWalked = 31;

// The first byte of a tested stem folded to 1..31 (0 marks an entry whose
// stem is not tested); a key with no letter after its fourth takes
// kNoStemCode, which no stem has.
struct StemCodeTable {
    u8 code[256];
};
inline constexpr StemCodeTable MakeStemCodeTable() {
    StemCodeTable t{};
    for (u32 b = 0; b < 256; ++b) t.code[b] = static_cast<u8>(b % 31u + 1u);
    return t;
}
// Read from a table: every walk and every list test folds a byte.
inline constexpr StemCodeTable kStemCodes = MakeStemCodeTable();
inline constexpr u32 StemCodeOf(u8 b) { return kStemCodes.code[b]; }
inline constexpr u32 kNoStemCode = 32;

// The code of a stem inside a run of one first byte (not the run's first
// entry): the run already proves that byte, so the code is that of the
// stem's last byte instead, which the key's byte at the stem's length must
// have (a stem of one byte keeps the code of its first).
inline constexpr u32 InnerStemCode(u8 last) { return StemCodeOf(last); }
// True when a stem of `length` bytes (1..kAlwaysWalked - 1) inside such a
// run, whose code is `code`, may spell the key's rest (n bytes, one or
// more): it is no longer than the rest, and its code is that of the key's
// byte at its length. The key's bytes before its rest are readable, so the
// byte before `rest` is a safe read whatever the length.
inline bool KeyHasInnerStemCode(const u8* rest, u32 n, u32 length, u32 code) {
    return length <= n && InnerStemCode((rest - 1)[length]) == code;
}

// One entry of an entry list, as the block holds it: three bytes.
//   byte 0: the stem code, then the three low bits of the entry's size;
//     the code is 0 for a stem that is empty or not tested, else
//     StemCodeOf its first byte for an entry that starts no run or opens
//     a run of one first byte; inside such a run, StemCodeOf its second
//     byte for an entry that opens a run of two bytes, InnerStemCode of
//     its last byte for any other;
//   byte 1: the two high bits of the size, the run mark, the stem's length
//     (kAlwaysWalked: no test);
//   byte 2: the key letters left after the stem that some item of the
//     entry can read, bit r for r letters (0..6), bit 7 for seven or more
//     (French- and EnglishItemRemainders; letters between the stem and an
//     item count for it). A key whose remainder has no bit here gets
//     nothing from the entry.
// The entry starts where the one before it ends (the first at the list's
// beginning) and spans 1..kMaxEntrySize bytes (the last one's reach the
// list's end); its stem bytes are read in the body.
//
// A run of entries whose tested stems open with one byte is marked on its
// first entry, and so is a run, inside it, of stems that open with the
// same two bytes: a key that the first entry's stem cannot open passes
// the whole run. A marked entry is followed by the headers of the runs it
// opens, the wider first, three bytes each: the stem bytes the run shares
// (1 or 2), with kRunHeaderMore when another header follows and
// kRunHeaderLast when the run is the last its key may open; the index
// bytes of the run, from the entry's first byte; its body bytes.
//
// The last run: after a run of one byte so marked, the list holds no
// untested entry and no tested stem opening with that byte; after a run of
// two bytes so marked, the run of one byte around it holds no stem of one
// byte and none opening with those two bytes. A key the run opens passes
// every entry there, so its walk leaves them unread. A block without the
// marks reads them all, with the same answers.
inline constexpr u32 kMaxEntrySize = 31;
inline constexpr u32 kIndexedEntryBytes = 3;
inline constexpr u32 kRunHeaderBytes = 3;
inline constexpr u8 kRunHeaderShared = 0x03;
inline constexpr u8 kRunHeaderLast = 0x40;
inline constexpr u8 kRunHeaderMore = 0x80;
inline void PackIndexedEntry(u8* out, u32 stemCode, u32 size, bool opensRun, u32 stemLength, u8 remainders) {
    out[0] = static_cast<u8>(stemCode | (size & 7u) << 5);
    out[1] = static_cast<u8>(size >> 3 | (opensRun ? 4u : 0u) | stemLength << 3);
    out[2] = remainders;
}

// The entries of one list, in list order: `bytes` bytes of the block.
struct IndexedList {
    const u8* entries = nullptr;
    u32 bytes = 0;
    u32 begin = 0;  // absolute body offset of the first entry
};

// The dictionary body as a walk reads it: DictBodyByte with the body's
// place and size kept at hand instead of read again for every byte.
struct BodyBytes {
    const u8* data = nullptr;
    u32 count = 0;
    u8 At(u32 offset) const { return offset < count ? data[offset] : 0; }
};
inline BodyBytes DictBodyInUse() { return {gDictBody.data, gDictBody.count}; }

// Reads the entries of a list in order; `start` is the absolute body offset
// of the entry in hand.
struct IndexedCursor {
    const u8* at = nullptr;
    const u8* end = nullptr;
    u32 start = 0;
    explicit IndexedCursor(const IndexedList& l) : at(l.entries), end(l.entries + l.bytes), start(l.begin) {}
    bool Done() const { return at >= end; }
    // The entry's first two bytes as one number, byte 0 low: every field
    // but the remainders is a shift and a mask of it, from one load.
    u32 Head() const { return LoadU16(at, std::endian::little); }
    u32 StemCode() const { return Head() & 0x1Fu; }
    u32 Size() const { return Head() >> 5 & 0x1Fu; }
    bool OpensRun() const { return (Head() & 0x400u) != 0; }
    u32 StemLength() const { return Head() >> 11; }
    u32 Remainders() const { return at[2]; }
    u32 Headers() const {
        if (!OpensRun()) return 0;
        return (at[kIndexedEntryBytes] & kRunHeaderMore) != 0 ? 2 : 1;
    }
    u32 Bytes() const { return kIndexedEntryBytes + kRunHeaderBytes * Headers(); }
    bool Last() const { return at + Bytes() >= end; }
    __attribute__((always_inline)) void Next() {
        start += Size();
        at += Bytes();
    }
    // Next for an entry that opens no run.
    void NextSingle() {
        start += Size();
        at += kIndexedEntryBytes;
    }
    // Passes by the entry in hand, whose tested stem the key cannot open,
    // and the widest run it opens.
    void PassRun() {
        if (!OpensRun()) {
            Next();
            return;
        }
        PassSpan(at + kIndexedEntryBytes);
    }
    // The header of the run of stems sharing their first two bytes that the
    // entry in hand opens (the first header of two bytes); null when it
    // opens none.
    const u8* PairHeader() const {
        if (!OpensRun()) return nullptr;
        const u8* r = at + kIndexedEntryBytes;
        if ((r[0] & kRunHeaderShared) == 2) return r;
        if ((r[0] & kRunHeaderMore) == 0) return nullptr;
        r += kRunHeaderBytes;
        return (r[0] & kRunHeaderShared) == 2 ? r : nullptr;
    }
    // The header of the run of stems sharing their first byte that the
    // entry in hand opens; null when it opens none (the entry is single,
    // or inside such a run).
    const u8* FirstByteHeader() const {
        if (!OpensRun()) return nullptr;
        const u8* r = at + kIndexedEntryBytes;
        return (r[0] & kRunHeaderShared) == 1 ? r : nullptr;
    }
    // Passes by the entry in hand, whose stem's second byte the key does
    // not spell, and the run of stems sharing its first two bytes that it
    // opens.
    void PassPairRun() {
        if (const u8* r = PairHeader()) {
            PassSpan(r);
            return;
        }
        Next();
    }
    // Where the run of `header` (one the entry in hand opens) ends in the
    // index, as PassSpan passes it; the next entry when `header` is null.
    const u8* RunEnd(const u8* header) const { return at + (header != nullptr ? SpanOrBytes(header[1]) : Bytes()); }
    // A run's span reaches past the entry's own bytes (a block that says
    // otherwise is still read to its end).
    void PassSpan(const u8* header) {
        start += header[2];
        at += SpanOrBytes(header[1]);
    }
    // The greater of a run's span and the entry's own bytes: a span of
    // kMostEntryBytes or more is the greater without reading the headers.
    static constexpr u32 kMostEntryBytes = kIndexedEntryBytes + 2 * kRunHeaderBytes;
    u32 SpanOrBytes(u32 span) const {
        if (span >= kMostEntryBytes) return span;
        const u32 bytes = Bytes();
        return span > bytes ? span : bytes;
    }
    // True when the entry in hand has a tested stem that does not open with
    // `first`, whose code is `code`.
    bool StemOpensOtherwise(u32 code, u8 first) const { return StemOpensOtherwise(DictBodyInUse(), code, first); }
    bool StemOpensOtherwise(const BodyBytes& body, u32 code, u8 first) const {
        const u32 own = StemCode();
        return own != 0 && (own != code || body.At(start) != first);
    }
};

// What opens the entries of a list, so that a key none of them can open is
// not walked: the first two bytes of each tested stem of two bytes or more
// (one bit of `pairs` each, PairBit), the codes of the tested stems of one
// byte (bit c for code c), the remainders some entry with an empty stem
// reads (its remainders byte), and whether an entry is walked whatever the
// key (its stem is not tested).
struct ListOpeners {
    u64 pairs = 0;
    u32 firsts = 0;
    u8 emptyRemainders = 0;
    bool always = false;
};
inline constexpr u32 PairBit(u8 first, u8 second) {
    return static_cast<u32>((static_cast<u32>(first) << 8 | second) * 0x9E3779B1u) >> 26;
}
// The openers of `list`, whose end is at the absolute body offset
// `listEnd`.
ListOpeners IndexedListOpeners(const IndexedList& list, u32 listEnd);

// False when a key whose bytes after the fourth are `rest` (n bytes) would
// pass every entry of a list whose openers are `o`: the walk would give
// nothing. An entry the walk reads always passes this test (the test of a
// stem of two bytes or more reads only a bit for its first two).
inline bool KeyMayOpenAny(const ListOpeners& o, const u8* rest, u32 n) {
    if (o.always || (o.emptyRemainders >> (n < 7 ? n : 7) & 1u) != 0) return true;
    if (n == 0) return false;
    if ((o.firsts >> StemCodeOf(rest[0]) & 1u) != 0) return true;
    return n >= 2 && (o.pairs >> PairBit(rest[0], rest[1]) & 1u) != 0;
}

// ---- The key filter of the reserved sections ----
// Most words are in none of the reserved sections, which every lookup
// asks in turn. The filter tells at once, for most keys that no entry of
// the section can spell, that the walk would give nothing, before the
// section's lists are looked for.
//
// An entry can spell a key only when the key's rest (its bytes after the
// fourth) opens with the entry's stem and some item reads what is left
// (EntryMaySpell). The compiler files each entry of a reserved section as
// openings: a text the rest must open with, and the numbers of letters
// left after it (bit r for r, bit 7 for seven or more) some item reads.
// A tested stem is one opening; an entry with an empty stem has one per
// item, the letters before the item, or for a verb model with none the
// whole forms of the model, each the rest entire; an entry only its walk
// can tell, and every list the index leaves out, open with nothing and
// take what their remainders say (all for a list left out).
//
// An opening is kept under its level, the length of its text up to
// kKeyFilterLongest (a longer one is kept at that level by its first
// bytes, whatever is left after it), in a bloom filter over all sections:
// the key's third and fourth bytes, which pick its lists, and the level's
// text, hashed with the section, the level and what is left. A key is
// refused when no level its lists hold finds its bits: then no entry of
// the section can spell it. The levels of the lists of each section and
// pair of bytes are kept in the place of the pair's hash (KeyFilterPair),
// bit l for level l, those of pairs that share a place together (0: no
// list); the section byte is kKeyFilterHeld when the section is filtered
// (a section whose lists met a fault is not).
//
// A key's pair picks few lists only where it is the word's first two
// bytes; behind a longer prefix it is the prefix's own. So, under a prefix
// of more than two bytes, the levels of the openings that read the word's
// first two bytes are kept in the place of those bytes under the section's
// own word-pair number (KeyFilterWordPairSection), the others in the place
// of the key's pair: a key probes the levels of both (KeyFilterLevelsOf).
// And each opening that reads two bytes of the word or more is kept once
// more as the word's own, under the section kKeyFilterWordOpenings: its
// text is the word's bytes it reads (the pair, then the level's text), for
// every reserved section at once; its level and the letters left after it
// are kept in the row of the word's first two bytes (KeyFilterWordLevels). A word refused there can be spelt by no
// entry of any section but through an opening that reads fewer than two
// of its bytes: only the levels of those (below the prefix's length less
// two) are probed section by section.
inline constexpr u32 kKeyFilterLongest = 6;
inline constexpr u32 kKeyFilterWordOpenings = kKeyFilterSections - 1;
inline constexpr u32 kKeyFilterAnyLeft = 8;
inline constexpr u8 kKeyFilterHeld = 0x80;
// The hash of an opening: `bytes` holds the key's third and fourth bytes
// and the level's text, the first in the low byte, zeros above them. The
// salt of the section and that of the level and what is left add up to
// the salt of all three (KeyFilterSectionSalt + KeyFilterLevelSalt), so a
// probe reads the level's part from a table.
inline constexpr u64 kKeyFilterSaltStep = 0x9E3779B97F4A7C15ull;
inline constexpr u64 KeyFilterSectionSalt(u32 section) { return static_cast<u64>(section << 8) * kKeyFilterSaltStep; }
inline constexpr u64 KeyFilterLevelSalt(u32 level, u32 left) {
    return static_cast<u64>(level << 4 | left) * kKeyFilterSaltStep;
}
inline u64 KeyFilterSaltedHash(u64 bytes, u64 salt) {
    const u64 h = (bytes ^ salt) * 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}
inline u64 KeyFilterHash(u32 section, u64 bytes, u32 level, u32 left) {
    return KeyFilterSaltedHash(bytes, KeyFilterSectionSalt(section) + KeyFilterLevelSalt(level, left));
}
// The place of a section's pair of bytes among `places` (a power of two).
// The product is the sum of the section's part and the pair's (the bits
// of the section and of the pair do not meet), so a lookup that asks
// several sections for one pair multiplies the pair once.
inline constexpr u32 kKeyFilterPairStep = 0x9E3779B1u;
inline constexpr u32 KeyFilterSectionPart(u32 section) { return (section << 16) * kKeyFilterPairStep; }
inline constexpr u32 KeyFilterPairPart(u32 third, u32 fourth) { return (third << 8 | fourth) * kKeyFilterPairStep; }
inline constexpr u32 KeyFilterPlace(u32 sectionPart, u32 pairPart, u32 places) {
    return ((sectionPart + pairPart) >> 12) & (places - 1);
}
inline constexpr u32 KeyFilterPair(u32 section, u32 third, u32 fourth, u32 places) {
    return ((section << 16 | third << 8 | fourth) * kKeyFilterPairStep >> 12) & (places - 1);
}
static_assert(KeyFilterPlace(KeyFilterSectionPart(10), KeyFilterPairPart(0xE9, 0x7A), 1u << 20) ==
              KeyFilterPair(10, 0xE9, 0x7A, 1u << 20));
// The word of `words` the hash falls in, and its four bits there (from the
// hash's low 24 bits; the word is picked by its high 32). Four bits an
// opening in words of about four openings refuse about three times as
// many keys as two would, at the same size: a key that passes is walked.
// The compiler gives each word about three openings: a key the bits let
// through by chance costs a walk, far more than the probes.
inline u32 KeyFilterWord(u64 hash, u32 words) {
    return static_cast<u32>(((hash >> 32) * words) >> 32);
}
inline u64 KeyFilterBits(u64 hash) {
    return u64{1} << (hash & 63) | u64{1} << ((hash >> 6) & 63) | u64{1} << ((hash >> 12) & 63) |
           u64{1} << ((hash >> 18) & 63);
}

// True when the filter of the dictionary in use says that no entry of
// reserved section `section` can spell the key of `length` bytes (four or
// more) whose bytes from its third are `bytes` (eight of them, the first
// in the low byte; those past the key's end are not read): its walk would
// give nothing.
bool KeyFilterRefuses(i16 section, u64 bytes, u32 length);
// Maps the body of the dictionary in use, its index and its key filter at
// once: each word a lookup asks reads a few pages of each, scattered over
// them, so the first sentences would fault them in one page at a time
// (every page of a large block is a mapping of its own).
void ReadyDictionaryInUse();

// What a key with n letters after its fourth (n up to kKeyFilterRows - 1;
// a longer key reads the last row) probes at each level l <= n: the bytes
// the level hashes (the key's third and fourth, then the level's text) and
// the level's salt for the letters left after it.
struct KeyFilterLevelRow {
    u64 kept[kKeyFilterLongest + 1];
    u64 salt[kKeyFilterLongest + 1];
};
inline constexpr u32 kKeyFilterRows = kKeyFilterLongest + 8;
struct KeyFilterLevelRows {
    KeyFilterLevelRow row[kKeyFilterRows];
};
inline constexpr KeyFilterLevelRows MakeKeyFilterLevelRows() {
    KeyFilterLevelRows t{};
    for (u32 n = 0; n < kKeyFilterRows; ++n)
        for (u32 l = 0; l <= kKeyFilterLongest && l <= n; ++l) {
            t.row[n].kept[l] = l == kKeyFilterLongest ? ~0ull : (u64{1} << (16 + 8 * l)) - 1;
            const u32 left = l == kKeyFilterLongest ? kKeyFilterAnyLeft : (n - l < 7 ? n - l : 7);
            t.row[n].salt[l] = KeyFilterLevelSalt(l, left);
        }
    return t;
}
inline constexpr KeyFilterLevelRows kKeyFilterLevelRows = MakeKeyFilterLevelRows();

// The levels of `levels` (bit l for level l, none above the key's
// length) that find no bits for the key whose bytes from its third are
// `bytes`, in the reserved section of salt `sectionSalt`
// (KeyFilterSectionSalt) of the filter of `v`; `row` is the key's row of
// kKeyFilterLevelRows. True when none does: no entry of
// the section can spell the key. Always inline: a lookup asks it for
// nearly every word, and inline its call costs nothing and a section that
// is a constant there (the word's openings) has its salt folded away.
[[gnu::always_inline]] inline bool KeyFilterSaltedLevelsRefuse(const SectionIndexView& v, u64 sectionSalt, u64 bytes,
                                                               u32 levels, const KeyFilterLevelRow& row) {
    const u8* words = v.filterWords;
    const u32 wordCount = v.filterWordCount;
    for (; levels != 0; levels &= levels - 1) {
        const u32 l = static_cast<u32>(__builtin_ctz(levels));
        const u64 h = KeyFilterSaltedHash(bytes & row.kept[l], sectionSalt + row.salt[l]);
        u64 word;
        std::memcpy(&word, words + 8 * KeyFilterWord(h, wordCount), 8);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        // Every bit of KeyFilterBits set; the first two refuse most keys.
        if ((word >> (h & 63) & word >> ((h >> 6) & 63) & 1u) == 0) continue;
        if ((word >> ((h >> 12) & 63) & word >> ((h >> 18) & 63) & 1u) != 0) return false;
    }
    return true;
}
// KeyFilterSaltedLevelsRefuse in reserved section `section`.
[[gnu::always_inline]] inline bool KeyFilterLevelsRefuse(const SectionIndexView& v, u32 section, u64 bytes,
                                                         u32 levels, const KeyFilterLevelRow& row) {
    return KeyFilterSaltedLevelsRefuse(v, KeyFilterSectionSalt(section), bytes, levels, row);
}
// The levels a key with n letters after its fourth is long enough for.
inline constexpr u32 KeyFilterReachedLevels(u32 n) { return (2u << (n < kKeyFilterLongest ? n : kKeyFilterLongest)) - 1; }
inline const KeyFilterLevelRow& KeyFilterRowOf(u32 n) {
    return kKeyFilterLevelRows.row[n < kKeyFilterRows ? n : kKeyFilterRows - 1];
}

// The number under which the levels of the openings of `section` that
// read the word's first two bytes are kept, when its prefix has more than
// two bytes; and the bytes of the key from its third that precede the
// word's (0 for any other section).
inline constexpr u32 KeyFilterWordPairSection(u32 section) { return kKeyFilterSections + section; }
inline constexpr u32 KeyFilterPrefixSkip(u32 section) {
    return section < 11 && kReservedKeyPrefixLengths[section] > 2 ? kReservedKeyPrefixLengths[section] - 2u : 0u;
}
static_assert(KeyFilterPrefixSkip(3) == 2 && KeyFilterPrefixSkip(4) == 1 && KeyFilterPrefixSkip(5) == 0);

// The levels the filter of `v` holds for a key of reserved section
// `section` whose bytes from its third are `bytes`, with n letters after
// its fourth, that the key is long enough for: those of the key's pair,
// and behind a longer prefix those of the word's first two bytes.
inline u32 KeyFilterLevelsOf(const SectionIndexView& v, u32 section, u64 bytes, u32 n) {
    u32 levels = v.filterPairs[KeyFilterPair(section, bytes & 0xFF, (bytes >> 8) & 0xFF, v.filterPairCount)];
    const u32 skip = KeyFilterPrefixSkip(section);
    if (skip != 0 && n >= skip) {
        const u64 word = bytes >> (8 * skip);
        levels |= v.filterPairs[KeyFilterPair(KeyFilterWordPairSection(section), word & 0xFF, (word >> 8) & 0xFF,
                                              v.filterPairCount)];
    }
    return levels & KeyFilterReachedLevels(n);
}

// The word's openings by the word's first two bytes: in the row of the
// pair's place (KeyFilterPair under kKeyFilterWordOpenings among the
// index's word-pair places), byte l holds the letters left after the
// openings of level l (bit r for r, bit 7 for seven or more; every bit
// at the longest level), those of pairs that share a place together.
// The bit of each byte a word with n letters after its second reads: that
// of what is left after the level, in each level the word reaches.
inline constexpr u64 KeyFilterWordRowBits(u32 n) {
    u64 bits = 0;
    for (u32 l = 0; l <= kKeyFilterLongest && l <= n; ++l)
        bits |= u64{1} << (8 * l + (l == kKeyFilterLongest ? 0 : n - l < 7 ? n - l : 7));
    return bits;
}
struct KeyFilterWordRowTable {
    u64 bits[kKeyFilterRows];
};
inline constexpr KeyFilterWordRowTable MakeKeyFilterWordRowTable() {
    KeyFilterWordRowTable t{};
    for (u32 n = 0; n < kKeyFilterRows; ++n) t.bits[n] = KeyFilterWordRowBits(n);
    return t;
}
inline constexpr KeyFilterWordRowTable kKeyFilterWordRowBits = MakeKeyFilterWordRowTable();
// The bytes of `row` that hold a set bit of `bits` (one at most in each),
// as bit l for byte l.
inline constexpr u32 KeyFilterRowLevels(u64 row, u64 bits) {
    const u64 x = row & bits;
    const u64 nonzero = ((x + 0x7F7F7F7F7F7F7F7Full) | x) & 0x8080808080808080ull;
    return static_cast<u32>(((nonzero >> 7) * 0x0102040810204080ull) >> 56);
}
static_assert(KeyFilterRowLevels(~0ull, KeyFilterWordRowBits(3)) == 0xF &&
              KeyFilterRowLevels(0x0000000000800100ull, KeyFilterWordRowBits(20)) == 0x4 &&
              KeyFilterRowLevels(0x00FF000000000080ull, KeyFilterWordRowBits(20)) == 0x41);
static_assert(KeyFilterWordRowBits(kKeyFilterRows - 1) == KeyFilterWordRowBits(kKeyFilterRows + 5));
// The levels of the word's openings that may read a word whose first
// eight bytes are `text` (the first in the low byte), with n letters after
// its second: those its pair's row holds with what the word leaves. A
// block without rows leaves every level the word reaches to be probed.
inline u32 KeyFilterWordLevels(const SectionIndexView& v, u64 text, u32 n) {
    if (v.filterWordPairCount == 0) return KeyFilterReachedLevels(n);
    u64 row;
    std::memcpy(&row, v.filterWordPairs + 8 * KeyFilterPair(kKeyFilterWordOpenings, text & 0xFF, (text >> 8) & 0xFF,
                                                               v.filterWordPairCount),
                8);
    if constexpr (std::endian::native == std::endian::big) row = __builtin_bswap64(row);
    return KeyFilterRowLevels(row, kKeyFilterWordRowBits.bits[n < kKeyFilterRows ? n : kKeyFilterRows - 1]);
}

// KeyFilterRefuses in the index `v`, which holds a filter, for a section
// of 1..kKeyFilterSections - 1.
inline bool KeyFilterRefusesIn(const SectionIndexView& v, u32 section, u64 bytes, u32 length) {
    if ((v.filterLevels[section] & kKeyFilterHeld) == 0) return false;
    const u32 n = length - 4;
    return KeyFilterLevelsRefuse(v, section, bytes, KeyFilterLevelsOf(v, section, bytes, n), KeyFilterRowOf(n));
}

// The indexed entries of `list` (a list NextEntryList returned for
// `section` of the current dictionary); false when the dictionary has no
// index for it (then the caller walks the list byte by byte).
bool FindIndexedList(i16 section, const DictSectionSpan& span, const EntryListSpan& list,
                     IndexedList& out);

// OpenEntryLists for `section` of the current dictionary, its third letter
// found by halving when the index says the section's third letters rise;
// the scan otherwise.
bool OpenSectionEntryLists(i16 section, const DictSectionSpan& span, u8 third, u8 fourth,
                           EntryListCursor& cursor);

// The one entry list that `third` and `fourth` open in `section` of the
// current dictionary, found by halving both letter indexes, when the index
// says that they rise strictly and read without a fault (the scan of
// OpenSectionEntryLists and NextEntryList would find that list and no
// other, and no fault). kFound: `list` is it, and `indexed` its indexed
// entries (`entries` null when the index leaves it out) among the index's
// entries, which start at `base`; kUnknown: the index cannot tell, the
// scan must.
enum class SoleList : u8 { kUnknown, kNone, kFound };
SoleList FindSoleEntryList(i16 section, const DictSectionSpan& span, u8 third, u8 fourth, EntryListSpan& list,
                           IndexedList& indexed, const u8*& base);

// True when the stem at body offset `start` spells the key's rest from
// byte `checked` to byte `length` (no more than the rest holds). The bytes
// are compared as one word, the eight that end at the stem's end on both
// sides, where the body holds them: a byte loop would stop at a place no
// processor could foresee. The key's four bytes before its rest are
// readable, so are its eight bytes that end a stem of four bytes or more;
// a shorter stem, more than eight bytes to compare, or a stem at the
// body's edges are compared byte by byte.
inline bool StemSpellsRest(const BodyBytes& body, u32 start, const u8* rest, u32 checked, u32 length) {
    const u32 end = start + length;
    // 1..8 bytes to compare (none left wraps around).
    const u32 more = length - checked - 1;
    if (std::endian::native == std::endian::little && length >= 4 && more < 8 && end >= 8 && end <= body.count) {
        u64 stem;
        u64 key;
        std::memcpy(&stem, body.data + end - 8, 8);
        std::memcpy(&key, rest + length - 8, 8);
        // The last bytes are the high ones: those before `checked` are
        // shifted out.
        return (stem ^ key) >> (8 * (7 - more)) == 0;
    }
    for (u32 i = checked; i < length; ++i)
        if (body.At(start + i) != rest[i]) return false;
    return true;
}

// True when the entry in hand can spell a key whose bytes after the fourth
// are `rest` (n bytes), and some item of it can read what the stem leaves.
// The stem's first `checked` bytes are known to spell the key's.
inline bool EntryMaySpell(const IndexedCursor& c, const BodyBytes& body, const u8* rest, u32 n, u32 checked) {
    const u32 length = c.StemLength();
    if (length == kAlwaysWalked) return true;
    if (length > n) return false;
    const u32 left = n - length;
    if ((c.Remainders() >> (left < 7 ? left : 7) & 1u) == 0) return false;
    return StemSpellsRest(body, c.start, rest, checked, length);
}
