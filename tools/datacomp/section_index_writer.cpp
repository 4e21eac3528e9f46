// Writer of the section index block (see section_index_writer.h).
#include "tools/datacomp/section_index_writer.h"

#include <map>
#include <stdexcept>

#include "frame/loader.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/dict_format.h"
#include "morphology/reserved_sections.h"
#include "morphology/section_index.h"
#include "morphology/section_walk.h"
#include "tools/datacomp/block_bytes.h"

namespace {

// The remainders an item reads when `after` key letters stand between the
// stem and it, folded as the index keeps them (section_index.h).
u32 ShiftedRemainders(bool french, bool verb, u8 byte, u32 after) {
    const u32 bits = french ? FrenchItemRemainders(verb, byte) : EnglishItemRemainders(verb, byte);
    if (bits == 0) return 0;
    if (after >= 7) return 0x80u;
    const u32 shifted = bits << after;
    return (shifted & 0x7Fu) | ((shifted >> 7) != 0 ? 0x80u : 0u);
}

// An entry as it is read, before it is packed.
struct Entry {
    u32 start = 0;
    u32 stemLength = 0;  // kAlwaysWalked: no test
    u8 stem0 = 0;
    u8 stem1 = 0;
    u8 stemLast = 0;
    u32 remainders = 0;
};

// The entries of the list [begin, end); the walk's own reading of control
// codes and items decides where an entry ends.
std::vector<Entry> ReadEntries(u32 begin, u32 end, bool french) {
    std::vector<Entry> out;
    i32 items = 1;
    bool groupPending = false;
    bool inStem = false;
    bool fresh = true;
    u32 after = 0;  // key letters an entry reads after its stem so far
    const u8* classes = kDictByteClasses.of[french ? 1 : 0];
    for (u32 p = begin; p < end; ++p) {
        const u8 b = DictBodyByte(p);
        if (fresh) {
            fresh = false;
            inStem = true;
            after = 0;
            out.emplace_back();
            out.back().start = p;
        }
        Entry& e = out.back();
        const u8 cls = groupPending ? kDictByteOther : classes[b];
        const bool control = cls == kDictByteControl;
        const bool letter = cls == kDictByteLetter;
        const bool stemByte = letter || (control && !french && b == kMarkApostrophe);
        if (inStem && stemByte) {
            if (e.stemLength == 0) e.stem0 = b;
            if (e.stemLength == 1) e.stem1 = b;
            e.stemLast = b;
            if (e.stemLength < kAlwaysWalked - 1) ++e.stemLength;
            else e.stemLength = kAlwaysWalked;
            continue;
        }
        if (stemByte) ++after;  // read against the key as the stem's letters are
        if (control) {
            inStem = false;
            if (b >= kGroupCodeFirst && b <= kGroupCodeLast) {
                items = b - 121;
                groupPending = true;
            } else if (b >= kCountCodeFirst && b <= kCountCodeLast) {
                items = b - 129;
            }
            continue;
        }
        if (letter) continue;
        // An item and its second byte; the last item of the entry ends it.
        e.remainders |= ShiftedRemainders(french, groupPending, b, after);
        inStem = false;
        groupPending = false;
        --items;
        if (p + 1 >= end) {
            // A list that ends inside an item: the walk reports it there.
            e.stemLength = kAlwaysWalked;
            return out;
        }
        ++p;
        if (items < 2) {
            items = 1;
            fresh = true;
        }
    }
    // A list that ends inside an entry: walked as it is.
    if (!fresh) out.back().stemLength = kAlwaysWalked;
    return out;
}

bool TestedStem(const Entry& e) { return e.stemLength != 0 && e.stemLength != kAlwaysWalked; }

// True when the tested stems of a and b open with the same `shared` bytes.
bool ShareOpening(const Entry& a, const Entry& b, u32 shared) {
    if (!TestedStem(a) || !TestedStem(b) || a.stemLength < shared || b.stemLength < shared) return false;
    return a.stem0 == b.stem0 && (shared < 2 || a.stem1 == b.stem1);
}

// A run an entry opens: the stem bytes its entries share, and its end.
struct Run {
    u32 shared = 0;
    size_t end = 0;
};

// Stems of one first byte below this many are tested one by one: their
// runs of two bytes would cost more index than they save.
constexpr size_t kPairRunsFrom = 4;

// Marks the runs of entries [from, to), which open with one byte: the run
// of them all and, when it is long, those of two bytes inside it. Returns
// the index bytes of [from, to).
u32 MarkRuns(const std::vector<Entry>& entries, size_t from, size_t to, std::vector<std::vector<Run>>& runs) {
    for (size_t k = from; k < to; ++k) runs[k].clear();
    if (to - from >= 2) runs[from].push_back({1, to});
    for (size_t p = from; to - from >= kPairRunsFrom && p < to;) {
        size_t q = p + 1;
        while (q < to && ShareOpening(entries[p], entries[q], 2)) ++q;
        if (q - p >= 2) runs[p].push_back({2, q});
        p = q;
    }
    u32 bytes = 0;
    for (size_t k = from; k < to; ++k) bytes += kIndexedEntryBytes + kRunHeaderBytes * static_cast<u32>(runs[k].size());
    return bytes;
}

// True when the run of `shared` bytes that entry k opens is the last its
// key may open: no entry of [end, to) can open with its bytes, nor with its
// one byte when `shared` is 2, nor is untested when it is 1 (to: the end
// of the list for a run of one byte, of the run of one byte around it for
// a run of two).
bool LastRunOfItsKey(const std::vector<Entry>& entries, size_t k, u32 shared, size_t end, size_t to) {
    const Entry& run = entries[k];
    for (size_t j = end; j < to; ++j) {
        const Entry& e = entries[j];
        if (!TestedStem(e) || (shared == 1 && e.stem0 == run.stem0)) return false;
        if (shared == 2 && (e.stemLength < 2 || ShareOpening(run, e, 2))) return false;
    }
    return true;
}

// The code of entry `e` (section_index.h): `inner` when it is inside a
// run of one first byte and not its first entry, `opensPair` when it then
// opens a run of two bytes.
u32 StemCode(const Entry& e, bool inner, bool opensPair) {
    if (!TestedStem(e)) return 0;
    if (!inner) return StemCodeOf(e.stem0);
    return opensPair ? StemCodeOf(e.stem1) : InnerStemCode(e.stemLast);
}

// The entries packed as the block holds them (section_index.h), appended to
// `out`; false when an entry is too long to be packed (the list is then
// read byte by byte). Runs are cut so that their index and body bytes fit
// a byte each.
bool PackEntries(const std::vector<Entry>& entries, u32 listEnd, std::vector<u8>& out) {
    const size_t n = entries.size();
    std::vector<u32> sizes(n);
    for (size_t i = 0; i < n; ++i) {
        sizes[i] = (i + 1 < n ? entries[i + 1].start : listEnd) - entries[i].start;
        if (sizes[i] == 0 || sizes[i] > kMaxEntrySize) return false;
    }
    std::vector<std::vector<Run>> runs(n);
    for (size_t i = 0; i < n;) {
        size_t to = i + 1;
        while (to < n && ShareOpening(entries[i], entries[to], 1)) ++to;
        for (;; --to) {
            u32 body = 0;
            for (size_t k = i; k < to; ++k) body += sizes[k];
            if ((MarkRuns(entries, i, to, runs) <= 255 && body <= 255) || to == i + 1) break;
        }
        i = to;
    }
    size_t runEnd = 0;  // the end of the run of one byte in hand
    for (size_t k = 0; k < n; ++k) {
        const Entry& e = entries[k];
        const bool opensRun = !runs[k].empty();
        const bool opensFirstByteRun = opensRun && runs[k][0].shared == 1;
        if (opensFirstByteRun) runEnd = runs[k][0].end;
        u8 packed[kIndexedEntryBytes];
        PackIndexedEntry(packed, StemCode(e, k < runEnd && !opensFirstByteRun, opensRun), sizes[k], opensRun,
                         e.stemLength, static_cast<u8>(e.remainders));
        out.insert(out.end(), packed, packed + kIndexedEntryBytes);
        for (size_t h = 0; h < runs[k].size(); ++h) {
            const Run& r = runs[k][h];
            u32 bytes = 0, body = 0;
            for (size_t j = k; j < r.end; ++j) {
                bytes += kIndexedEntryBytes + kRunHeaderBytes * static_cast<u32>(runs[j].size());
                body += sizes[j];
            }
            const bool last = LastRunOfItsKey(entries, k, r.shared, r.end, r.shared == 1 ? n : runEnd);
            out.push_back(static_cast<u8>(r.shared | (last ? kRunHeaderLast : 0u) |
                                          (h + 1 < runs[k].size() ? kRunHeaderMore : 0u)));
            out.push_back(static_cast<u8>(bytes));
            out.push_back(static_cast<u8>(body));
        }
    }
    return true;
}

struct SectionLists {
    u32 thirdSize = 0;
    u32 listsBegin = 0;
    u32 listCount = 0;
    bool sortedThirds = false;
    bool sortedFourths = false;
};

// True when the fourth letters of each third letter of the section rise
// strictly and every record of its letter indexes reads without a fault:
// a lookup may then halve the fourth letters and take the one list it
// finds as the pair's only one.
bool SortedFourths(const DictSectionSpan& span, u32 n, u32 listsBegin) {
    const u32 s = span.start;
    for (u32 j = 0; j < n; j += 3) {
        const u32 a = DictBodyU16(s + j + 1);
        const u32 b = j + 3 < n ? DictBodyU16(s + j + 4) : listsBegin;
        if (a < n || a > b || b > listsBegin || (a - n) % 3 != 0 || (b - n) % 3 != 0) return false;
        for (u32 e = a; e < b; e += 3) {
            EntryListSpan list;
            if (!EntryListAt(s, span.length, listsBegin, e, list)) return false;
            if (e > a && DictBodyByte(s + e) <= DictBodyByte(s + e - 3)) return false;
        }
    }
    return true;
}

// The section's index header: false when it has no lists to index.
bool ReadSectionHeader(const DictSectionSpan& span, SectionLists& x) {
    if (span.length < 3) return false;
    const u32 s = span.start;
    const u32 n = DictBodyByte(s + 2);
    if (n == 0 || n % 3 != 0 || n + 3 > span.length) return false;
    const u32 listsBegin = DictBodyU16(s + n + 1);
    if (listsBegin < n + 3 || listsBegin > span.length || (listsBegin - n) % 3 != 0) return false;
    x.thirdSize = n;
    x.listsBegin = listsBegin;
    x.listCount = (listsBegin - n) / 3;
    x.sortedThirds = true;
    for (u32 j = 3; j < n; j += 3)
        if (DictBodyByte(s + j) <= DictBodyByte(s + j - 3)) x.sortedThirds = false;
    x.sortedFourths = SortedFourths(span, n, listsBegin);
    return true;
}

// ---- The key filter ----

// The hashes of an opening of `section` whose key bytes from the third
// are `third`, `fourth` and `text` (n bytes), with `left` (bit r: r
// letters, bit 7: seven or more) that may be left after it; its level.
u32 HashOpening(u32 section, u8 third, u8 fourth, const u8* text, u32 n, u32 left, std::vector<u64>& hashes) {
    const u32 level = n < kKeyFilterLongest ? n : kKeyFilterLongest;
    u64 bytes = static_cast<u64>(third) | static_cast<u64>(fourth) << 8;
    for (u32 i = 0; i < level; ++i) bytes |= static_cast<u64>(text[i]) << (8 * (i + 2));
    if (level == kKeyFilterLongest) {
        hashes.push_back(KeyFilterHash(section, bytes, level, kKeyFilterAnyLeft));
        return level;
    }
    for (u32 r = 0; r < 8; ++r)
        if ((left >> r & 1u) != 0) hashes.push_back(KeyFilterHash(section, bytes, level, r));
    return level;
}

// The openings of the reserved sections (section_index.h), as the hashes
// the filter keeps, and the levels each section holds; with those of the
// openings that read two bytes of the word or more, as the word's own
// (kKeyFilterWordOpenings), and their levels by the word's first two bytes.
struct FilterOpenings {
    u32 section = 0;
    u32 prefixLength = 2;  // of the section's keys
    u64 prefixTail = 0;    // the prefix's bytes from its third, the first in the low byte
    u8 third = 0, fourth = 0;
    u8 levels = 0;  // of the pair in hand
    std::vector<u64> hashes;
    std::vector<u64> wordHashes;
    // By the word's first two bytes: byte l the letters left (bit r) after
    // the openings of level l (KeyFilterWordPairRow).
    std::map<u32, u64> wordLefts;
    // Under a prefix of more than two bytes, the levels of the openings
    // that read the word's first two bytes, by those bytes.
    std::map<u32, u8> wordPairLevels;

    // The rest opens with `text` (n bytes), then `left` may be left;
    // nothing when no remainder is.
    void Add(const u8* text, u32 n, u32 left) {
        left &= 0xFFu;
        if (left == 0) return;
        const u32 sectionLevel = HashOpening(section, third, fourth, text, n, left, hashes);
        // The key's bytes from its third as the filter reads them (the
        // text cut at the longest level), then the word's among them: a key
        // of the section is the prefix, then the word. A pair whose bytes
        // are not the prefix's opens no key of the section.
        std::vector<u8> key = {third, fourth};
        key.insert(key.end(), text, text + (n < kKeyFilterLongest ? n : kKeyFilterLongest));
        const u32 skip = prefixLength - 2;
        bool prefixed = true;
        for (u32 i = 0; i < skip; ++i) prefixed = prefixed && key[i] == static_cast<u8>(prefixTail >> (8 * i));
        if (prefixed && skip != 0 && key.size() >= skip + 2)
            wordPairLevels[static_cast<u32>(key[skip]) << 8 | key[skip + 1]] |= static_cast<u8>(1u << sectionLevel);
        else
            levels = static_cast<u8>(levels | 1u << sectionLevel);
        if (!prefixed || key.size() < skip + 2) return;  // asked of the section alone
        const u8* word = key.data() + skip;
        const u32 wordLength = static_cast<u32>(key.size() - skip);
        // What is left after a cut text is any number of letters.
        const u32 wordLeft = n >= kKeyFilterLongest ? 0xFFu : left;
        const u32 level =
            HashOpening(kKeyFilterWordOpenings, word[0], word[1], word + 2, wordLength - 2, wordLeft, wordHashes);
        const u64 lefts = level == kKeyFilterLongest ? 0xFFu : wordLeft & 0xFFu;
        wordLefts[static_cast<u32>(word[0]) << 8 | word[1]] |= lefts << (8 * level);
    }
};

constexpr u32 kExpandedLetters = 1;

// Remainders above seven letters folded into bit 7.
u32 FoldedRemainders(u32 bits) { return (bits & 0x7Fu) | ((bits >> 7) != 0 ? 0x80u : 0u); }

// The forms of a verb model whose items have no letter before them: each
// is the key's whole rest (nothing left after it). False when only the
// walk can tell (a model or an ending the tables do not hold).
bool AddModelForms(bool french, u32 model, const std::vector<u8>& lead, FilterOpenings& o) {
    std::vector<u8> form;
    const auto add = [&](const u8* text, u32 length) {
        form.assign(lead.begin(), lead.end());
        form.insert(form.end(), text, text + length);
        o.Add(form.data(), static_cast<u32>(form.size()), 1u);
    };
    const auto one = [&](const u8* text, u32 length) {
        if (length != 1) {
            add(text, length);
        } else if (text[0] == '$') {
            add(text, 0);  // the stem alone
        } else if (text[0] != '0') {
            add(text, 1);
        }
    };
    if (french) {
        if (model == 127 || model == 125) {
            add(nullptr, 0);
            return true;
        }
        if (model >= FrenchModelCount()) return false;
        const EndingRow& row = gEndingRows.data[model];
        for (u32 t = 0; t < kFrenchSlotCount; ++t) {
            const u32 length = row.EndingLengths[static_cast<i32>(t)];
            if (length == 0 || length > kFrenchMaxVerbRemainder) continue;
            const u8* text = HeldEndingText(length, row.EndingIndexes[static_cast<i32>(t)]);
            if (text == nullptr) return false;
            one(text, length);
        }
        return true;
    }
    if (model >= gEnglishEndingRows.count) return false;
    const EnglishEndingRow& row = gEnglishEndingRows.data[model];
    for (i32 t = 0; t < 5; ++t) {
        const u32 length = row.EndingLengths[t];
        if (length == 0 || length > kEnglishMaxVerbRemainder) continue;
        const u8* text = HeldEndingText(length, row.EndingIndexes[t]);
        if (text == nullptr) return false;
        one(text, length);
    }
    return true;
}

// The openings of an English ending item of byte `code` behind `letters`
// that reads the remainders `reads`: each remainder an ending spells in one
// way is kept as the letters and that ending, with nothing left after it.
// The byte is read as it stands or, behind a modifier, 32 lower.
void AddEnglishEndingOpenings(u8 code, const std::vector<u8>& letters, u32 reads, FilterOpenings& o) {
    const u8 codes[2] = {code, static_cast<u8>(code >= 32 ? code - 32 : code)};
    u32 open = 0;
    std::vector<u8> text;
    for (u32 r = 0; r < 8; ++r) {
        if ((reads >> r & 1u) == 0) continue;
        for (const u8 c : codes) {
            u8 ending[3] = {};
            const i32 one = EnglishEndingText(c, r, ending);
            if (one < 0) {
                open |= 1u << r;  // a suffix code: only the number of letters is kept
            } else if (one > 0) {
                text.assign(letters.begin(), letters.end());
                text.insert(text.end(), ending, ending + r);
                o.Add(text.data(), static_cast<u32>(text.size()), 1u);
            }
        }
    }
    if (open != 0) o.Add(letters.data(), static_cast<u32>(letters.size()), open);
}

// The openings of an entry with an empty stem, [from, to), read as the
// walk reads it: each item takes the letters read since the entry began.
// False when only its walk can tell.
bool AddEmptyStemOpenings(bool french, u32 from, u32 to, FilterOpenings& o) {
    const u8* classes = kDictByteClasses.of[french ? 1 : 0];
    bool group = false;
    std::vector<u8> letters;
    i32 items = 1;
    for (u32 p = from; p < to; ++p) {
        const u8 b = DictBodyByte(p);
        const u8 cls = group ? kDictByteOther : classes[b];
        if (cls == kDictByteControl) {
            if (b >= kGroupCodeFirst && b <= kGroupCodeLast) {
                items = b - 121;
                group = true;
            } else if (b >= kCountCodeFirst && b <= kCountCodeLast) {
                items = b - 129;
            } else if (b == kMarkApostrophe) {
                return false;  // it moves the key position the letters are read at
            }
            continue;
        }
        if (cls == kDictByteLetter) {
            letters.push_back(b);
            continue;
        }
        const bool verb = group;
        group = false;
        --items;
        const u32 reads = french ? FrenchItemRemainders(verb, b) : EnglishItemRemainders(verb, b);
        if (!verb && !french) {
            AddEnglishEndingOpenings(b, letters, FoldedRemainders(reads), o);
        } else if (!verb || letters.size() > kExpandedLetters) {
            o.Add(letters.data(), static_cast<u32>(letters.size()), FoldedRemainders(reads));
        } else if (!AddModelForms(french, b & 0x7Fu, letters, o)) {
            return false;
        }
        ++p;  // the item's second byte
        if (items < 2) {
            letters.clear();
            items = 1;
        }
    }
    return true;
}

// The openings of one entry list of the pair.
void AddListOpenings(bool french, const EntryListSpan& list, FilterOpenings& o) {
    const std::vector<Entry> entries = ReadEntries(list.begin, list.end, french);
    for (size_t i = 0; i < entries.size(); ++i) {
        const u32 to = i + 1 < entries.size() ? entries[i + 1].start : list.end;
        // A list the index leaves out is walked byte by byte.
        if (to - entries[i].start == 0 || to - entries[i].start > kMaxEntrySize) {
            o.Add(nullptr, 0, 0xFFu);
            return;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const u32 to = i + 1 < entries.size() ? entries[i + 1].start : list.end;
        if (e.stemLength == kAlwaysWalked) {
            o.Add(nullptr, 0, 0xFFu);
        } else if (e.stemLength == 0) {
            if (!AddEmptyStemOpenings(french, e.start, to, o)) o.Add(nullptr, 0, e.remainders);
        } else if (e.stemLength <= kExpandedLetters && AddEmptyStemOpenings(french, e.start, to, o)) {
            // A short stem is kept with the forms its verb items read.
        } else {
            std::vector<u8> stem(e.stemLength);
            for (u32 k = 0; k < e.stemLength; ++k) stem[k] = DictBodyByte(e.start + k);
            o.Add(stem.data(), e.stemLength, e.remainders);
        }
    }
}

// The filter of the reserved sections: its level bytes and its words.
void WriteKeyFilter(bool french, std::vector<u8>& out) {
    std::vector<u8> levels(kKeyFilterSections, 0);
    std::vector<u64> hashes;
    struct PairLevels {
        u32 section, third, fourth;
        u8 levels;
    };
    std::vector<PairLevels> pairLevels;
    std::map<u32, u64> wordLefts;  // of kKeyFilterWordOpenings, by pair
    constexpr u32 kLastReserved = 10;
    static_assert(kLastReserved < kKeyFilterWordOpenings);
    for (u32 s = 1; s <= kLastReserved && s < gDictSectionCount && s < kKeyFilterSections; ++s) {
        const u32 faults = gDictFaultCount;
        const u16 last = gDictLastFault;
        FilterOpenings o;
        o.section = s;
        o.prefixLength = kReservedKeyPrefixLengths[s];
        for (u32 i = 2; i < o.prefixLength; ++i)
            o.prefixTail |= u64{static_cast<u8>(kReservedKeyPrefixes[s][i])} << (8 * (i - 2));
        std::vector<PairLevels> mine;
        DictSectionSpan span;
        bool read = GetDictSection(static_cast<i32>(s), span);
        // Every pair of bytes the walk may look for, as the walk finds its lists.
        for (u32 pair = 0; read && pair < 0x10000; ++pair) {
            o.third = static_cast<u8>(pair >> 8);
            o.fourth = static_cast<u8>(pair);
            EntryListCursor cursor;
            if (!OpenSectionEntryLists(static_cast<i16>(s), span, o.third, o.fourth, cursor)) continue;
            EntryListSpan list;
            o.levels = 0;
            bool any = false;
            while (NextEntryList(cursor, list)) {
                AddListOpenings(french, list, o);
                any = true;
            }
            if (any) mine.push_back({s, o.third, o.fourth, o.levels});
        }
        // A section whose lists meet a fault is left to its walk, which reports it.
        read = read && gDictFaultCount == faults;
        gDictFaultCount = faults;
        gDictLastFault = last;
        if (!read) continue;
        levels[s] = kKeyFilterHeld;
        hashes.insert(hashes.end(), o.hashes.begin(), o.hashes.end());
        pairLevels.insert(pairLevels.end(), mine.begin(), mine.end());
        for (const auto& [pair, l] : o.wordPairLevels)
            pairLevels.push_back({KeyFilterWordPairSection(s), pair >> 8, pair & 0xFFu, l});
        // The held sections, by the word's bytes: in English, where most
        // words meet reserved sections whose keys have longer prefixes. The
        // French dictionary's would cost more bytes than the time they save.
        if (french) continue;
        levels[kKeyFilterWordOpenings] = kKeyFilterHeld;
        hashes.insert(hashes.end(), o.wordHashes.begin(), o.wordHashes.end());
        for (const auto& [pair, l] : o.wordLefts) wordLefts[pair] |= l;
    }
    // About two pairs a place: those that share one take the levels of both.
    u32 wordPlaces = 0;
    if (!wordLefts.empty()) wordPlaces = 64;
    while (wordPlaces != 0 && 2 * wordPlaces < wordLefts.size()) wordPlaces *= 2;
    std::vector<u64> wordRows(wordPlaces, 0);
    for (const auto& [pair, l] : wordLefts)
        wordRows[KeyFilterPair(kKeyFilterWordOpenings, pair >> 8, pair & 0xFFu, wordPlaces)] |= l;
    // About four places a pair: few pairs share one.
    u32 places = 256;
    while (places < 4 * pairLevels.size()) places *= 2;
    std::vector<u8> pairs(places, 0);
    for (const PairLevels& p : pairLevels)
        pairs[KeyFilterPair(p.section, p.third, p.fourth, places)] |= p.levels;
    // About twenty-four bits an opening, four of them set in one word.
    const u32 words = static_cast<u32>(hashes.size() * 3 / 8 + 1);
    std::vector<u64> bits(words, 0);
    for (const u64 h : hashes) bits[KeyFilterWord(h, words)] |= KeyFilterBits(h);
    PutU32(out, words);
    PutU32(out, places);
    PutU32(out, wordPlaces);
    out.insert(out.end(), levels.begin(), levels.end());
    out.insert(out.end(), pairs.begin(), pairs.end());
    for (const u64 w : bits)
        for (u32 i = 0; i < 8; ++i) out.push_back(static_cast<u8>(w >> (8 * i)));
    for (const u64 w : wordRows)
        for (u32 i = 0; i < 8; ++i) out.push_back(static_cast<u8>(w >> (8 * i)));
}

}  // namespace

std::vector<u8> WriteSectionIndex(const std::vector<u8>& prefixIndex) {
    const bool french = gCheckingLanguage != 0;
    std::vector<u8> sections, slots, entries;
    u32 slotNumber = 0;
    for (u32 s = 0; s < gDictSectionCount; ++s) {
        DictSectionSpan span;
        SectionLists x;
        const bool indexed = s > 0 && GetDictSection(static_cast<i32>(s), span) && ReadSectionHeader(span, x);
        const u32 base = static_cast<u32>(entries.size());
        PutU32(sections, base);
        PutU32(sections, slotNumber);
        PutU16(sections, indexed ? x.listCount : 0);
        sections.push_back(static_cast<u8>(indexed ? x.thirdSize : 0));
        u32 flags = indexed ? kSectionIndexed : 0u;
        if (indexed && x.sortedThirds) flags |= kSectionSortedThirds;
        if (indexed && x.sortedFourths) flags |= kSectionSortedFourths;
        sections.push_back(static_cast<u8>(flags));
        if (!indexed) continue;
        for (u32 k = 0; k <= x.listCount; ++k) {
            const u32 at = static_cast<u32>(entries.size()) - base;
            if (at > 0xFFFF) throw std::length_error("section index: more than 64 KB of entries in a section");
            PutU16(slots, at);
            ++slotNumber;
            EntryListSpan list;
            // A record the walk refuses opens no list: it keeps no entries.
            if (k == x.listCount || !EntryListAt(span.start, span.length, x.listsBegin, x.thirdSize + 3 * k, list))
                continue;
            PackEntries(ReadEntries(list.begin, list.end, french), list.end, entries);
        }
    }
    std::vector<u8> out(kSectionIndexMagic, kSectionIndexMagic + 4);
    PutU16(out, kSectionIndexVersion);
    out.push_back(french ? 1 : 0);
    out.push_back(0);
    PutU32(out, gDictBody.count);
    PutU32(out, PrefixIndexChecksum(prefixIndex.data(), static_cast<u32>(prefixIndex.size())));
    PutU32(out, gDictSectionCount);
    PutU32(out, slotNumber);
    PutU32(out, static_cast<u32>(entries.size()));
    out.insert(out.end(), sections.begin(), sections.end());
    out.insert(out.end(), slots.begin(), slots.end());
    out.insert(out.end(), entries.begin(), entries.end());
    WriteKeyFilter(french, out);
    return out;
}

const std::vector<u8>& InstallWrittenSectionIndex(const std::vector<u8>& prefixIndex) {
    static std::vector<u8> blocks[2];
    const bool french = gCheckingLanguage != 0;
    std::vector<u8>& block = blocks[french ? 1 : 0];
    block = WriteSectionIndex(prefixIndex);
    InstallSectionIndex(french, block.data(), static_cast<u32>(block.size()), prefixIndex.data(),
                        static_cast<u32>(prefixIndex.size()));
    return block;
}
