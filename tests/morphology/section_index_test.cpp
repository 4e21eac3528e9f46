// The section index block: the built-in one is the block the data compiler
// writes from the built-in dictionary, and a block of another format or of
// another dictionary is refused, so that the lists are read byte by byte
// with the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "frame/loader.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "krzlib.h"
#include "morphology/reserved_sections.h"
#include "morphology/section_index.h"
#include "morphology/section_walk.h"
#include "morphology/word_lookup.h"
#include "tests/morphology/sample_words.h"
#include "tools/datacomp/section_index_writer.h"

namespace {

using Bytes = std::vector<u8>;

Bytes Embedded(u16 id) {
    const u8* d = nullptr;
    u32 n = 0;
    if (!FindEmbeddedBlock("KRZDATA", id, &d, &n) || d == nullptr) return {};
    return Bytes(d, d + n);
}

struct Language {
    bool french;
    u16 index, prefix;
    std::vector<std::string> words;  // Windows-1252
};
const Language kLanguages[] = {
    {false, kEnglishSectionIndexBlock, 203, {"went", "boxes", "children", "walked", "quickly", "cities"}},
    {true, kFrenchSectionIndexBlock, 103, {"chevaux", "mangeons", "finissait", "yeux", "maisons", "pris"}},
};

void Start(const Language& l) {
    while (gInitCount != 0) KRZEnd();
    KRZInit(l.french ? 3 : 0, 1);
    KRZSetLanguage(l.french ? 3 : 0);
}

// What the word services answer for the words: infinitives, then singulars.
std::vector<std::string> Answers(const Language& l) {
    std::vector<std::string> out;
    const uint16_t language = l.french ? 3 : 0;
    for (const std::string& w : l.words) {
        char results[8 * 36] = {};
        uint16_t count = 0;
        const int16_t r = KRZInfinitive(w.c_str(), &count, results, 0, language);
        out.push_back(std::to_string(r) + ":" + std::to_string(count) + ":" + results);
        uint16_t singulars = 0;
        char one[8 * 36] = {};
        const int16_t s = KRZSingular(w.c_str(), &singulars, one, 0, language);
        out.push_back(std::to_string(s) + ":" + std::to_string(singulars) + ":" + one);
    }
    return out;
}

// The lower-case words of the language's texts, letters a to z alone.
std::vector<std::string> TextWords(bool french) {
    if (french) return SampleTextWords({"hugo_miserables_fr.txt", "ligthart_entre_nous_fr.txt"}, 2, 30);
    return SampleTextWords({"austen_pride_en.txt", "kjv_ruth_jonah_en.txt"}, 2, 30);
}

// What the lookup of each word gives: its answer, then its tags and bytes.
std::vector<std::string> Lookups(bool french, const std::vector<std::string>& words) {
    BoundedString word;
    word.Allocate(48);
    std::vector<std::string> out;
    for (const std::string& w : words) {
        std::memset(word.data, 0, word.count);
        std::memcpy(word.data, w.data(), w.size());
        u16 count = 0;
        const i16 answer = LookupWordForm(french ? kModeFrenchPlain : kModeEnglishPlain, word, gWordTagCodes, count);
        std::string s = w + ":" + std::to_string(answer);
        for (u16 i = 0; i < count; ++i)
            s += " " + std::to_string(gWordTagCodes[i]) + "/" + std::to_string(gWordAnalysisBytes[i]);
        out.push_back(s);
    }
    word.Release();
    return out;
}

// The block without its key filter: the lists alone.
Bytes WithoutKeyFilter(Bytes block) {
    const auto u32at = [&](size_t at) {
        return static_cast<size_t>(block[at]) << 24 | static_cast<size_t>(block[at + 1]) << 16 |
               static_cast<size_t>(block[at + 2]) << 8 | block[at + 3];
    };
    const size_t lists = kSectionIndexHeaderBytes + u32at(16) * kSectionIndexSectionBytes + u32at(20) * 2 + u32at(24);
    block.resize(lists);
    block.resize(lists + kKeyFilterHeaderBytes + kKeyFilterSections, 0);
    return block;
}

// The block with a filter whose bits are all clear, which refuses every key
// of a section it holds, holding the sections of `held` alone (bit s for
// section s).
Bytes HoldingOnly(Bytes block, u32 held) {
    const size_t lists = WithoutKeyFilter(block).size() - kKeyFilterHeaderBytes - kKeyFilterSections;
    const size_t places = static_cast<size_t>(block[lists + 4]) << 24 | static_cast<size_t>(block[lists + 5]) << 16 |
                          static_cast<size_t>(block[lists + 6]) << 8 | block[lists + 7];
    for (u32 s = 0; s < kKeyFilterSections; ++s) block[lists + kKeyFilterHeaderBytes + s] = (held >> s & 1u) != 0 ? kKeyFilterHeld : 0;
    for (size_t i = lists + kKeyFilterHeaderBytes + kKeyFilterSections + places; i < block.size(); ++i) block[i] = 0;
    return block;
}

// The block without the rows of the word's openings kept by their first two
// bytes (the last part of the block): the openings are still held.
Bytes WithoutWordPairRows(Bytes block) {
    const size_t lists = WithoutKeyFilter(block).size() - kKeyFilterHeaderBytes - kKeyFilterSections;
    const size_t rows = static_cast<size_t>(block[lists + 8]) << 24 | static_cast<size_t>(block[lists + 9]) << 16 |
                        static_cast<size_t>(block[lists + 10]) << 8 | block[lists + 11];
    for (size_t i = lists + 8; i < lists + 12; ++i) block[i] = 0;
    block.resize(block.size() - 8 * rows);
    return block;
}

class SectionIndexTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (gInitCount != 0) KRZEnd();
    }
};

TEST_F(SectionIndexTest, TheBuiltInIndexIsWhatTheCompilerWritesFromTheBuiltInDictionary) {
    for (const Language& l : kLanguages) {
        Start(l);
        EXPECT_NE(gSectionIndexViews[l.french ? 1 : 0].sections, nullptr) << l.french;
        EXPECT_EQ(WriteSectionIndex(Embedded(l.prefix)), Embedded(l.index)) << l.french;
    }
}

TEST_F(SectionIndexTest, TheIndexedWalkGivesWhatTheWalkOfEveryByteGives) {
    // Contracted English words, whose stems may hold the apostrophe mark
    // (0x93), and their letters with the mark left out or moved.
    const std::vector<std::string> contracted = {"couldn\x93t", "shouldn\x93t", "doesn\x93t", "they\x93re",
                                                 "o\x93clock",   "couldnt",       "could\x93nt", "doesn\x93"};
    for (const Language& l : kLanguages) {
        std::vector<std::string> words = TextWords(l.french);
        if (!l.french) words.insert(words.end(), contracted.begin(), contracted.end());
        Start(l);
        const std::vector<std::string> indexed = Lookups(l.french, words);
        if (!l.french) ASSERT_NE(indexed[indexed.size() - contracted.size()].find(' '), std::string::npos);
        Start(l);
        const Bytes prefix = Embedded(l.prefix);
        ASSERT_EQ(InstallSectionIndex(l.french, nullptr, 0, prefix.data(), static_cast<u32>(prefix.size())),
                  kSectionIndexAbsent);
        EXPECT_EQ(Lookups(l.french, words), indexed) << l.french;
    }
}

// What the scan of the letter indexes finds for a pair of a section: its
// lists (the first kept) and whether it met a fault.
struct Scanned {
    u32 lists = 0;
    EntryListSpan first;
    bool fault = false;
};
Scanned Scan(const DictSectionSpan& span, u8 third, u8 fourth) {
    Scanned out;
    const u32 faults = gDictFaultCount;
    EntryListCursor cursor;
    EntryListSpan list;
    if (OpenEntryLists(span, third, fourth, cursor))
        while (NextEntryList(cursor, list))
            if (out.lists++ == 0) out.first = list;
    out.fault = gDictFaultCount != faults;
    return out;
}

TEST_F(SectionIndexTest, TheHalvedLetterIndexesFindWhatTheScanFinds) {
    for (const Language& l : kLanguages) {
        Start(l);
        for (u32 section = 1; section < gDictSectionCount; ++section) {
            DictSectionSpan span;
            ASSERT_TRUE(GetDictSection(static_cast<i32>(section), span)) << section;
            // Every third letter the section holds, and the bytes beside
            // them, with every fourth byte.
            std::set<u8> thirds;
            const u32 n = span.length >= 3 ? DictBodyByte(span.start + 2) : 0;
            for (u32 j = 0; j < n; j += 3)
                for (int d = -1; d <= 1; ++d) thirds.insert(static_cast<u8>(DictBodyByte(span.start + j) + d));
            for (const u8 third : thirds)
                for (u32 fourth = 0; fourth < 256; ++fourth) {
                    EntryListSpan list;
                    IndexedList indexed;
                    const u8* base = nullptr;
                    const SoleList sole = FindSoleEntryList(static_cast<i16>(section), span, third,
                                                            static_cast<u8>(fourth), list, indexed, base);
                    // The built-in dictionaries' letter indexes all rise.
                    ASSERT_NE(sole, SoleList::kUnknown) << l.french << " " << section;
                    const Scanned scan = Scan(span, third, static_cast<u8>(fourth));
                    ASSERT_FALSE(scan.fault) << section;
                    ASSERT_EQ(sole == SoleList::kFound, scan.lists != 0) << section << " " << third << " " << fourth;
                    ASSERT_LE(scan.lists, 1u) << section << " " << third << " " << fourth;
                    if (sole != SoleList::kFound) continue;
                    EXPECT_EQ(base, IndexViewOfDictInUse()->entries) << section;
                    EXPECT_EQ(list.begin, scan.first.begin) << section << " " << third << " " << fourth;
                    EXPECT_EQ(list.end, scan.first.end) << section << " " << third << " " << fourth;
                    EXPECT_EQ(list.record, scan.first.record) << section << " " << third << " " << fourth;
                    IndexedList found;
                    const bool held = FindIndexedList(static_cast<i16>(section), span, scan.first, found);
                    EXPECT_EQ(indexed.entries, held ? found.entries : nullptr) << section;
                    EXPECT_EQ(indexed.bytes, held ? found.bytes : 0u) << section;
                    EXPECT_EQ(indexed.begin, held ? found.begin : 0u) << section;
                }
        }
    }
}

// A body damaged after its index was written: the index still vouches for
// the letter indexes, but an offset out of the scan's bounds leaves the pair
// to the scan, which reports the fault.
TEST_F(SectionIndexTest, ABodyDamagedUnderItsIndexLeavesThePairToTheScan) {
    Start(kLanguages[0]);
    // The first section whose first pair the halving finds.
    DictSectionSpan span;
    i16 section = 1;
    u8 third = 0, fourth = 0;
    for (;; ++section) {
        ASSERT_LT(static_cast<u32>(section), gDictSectionCount);
        ASSERT_TRUE(GetDictSection(section, span));
        if (span.length < 3 || DictBodyByte(span.start + 2) == 0) continue;
        third = DictBodyByte(span.start);
        fourth = DictBodyByte(span.start + DictBodyU16(span.start + 1));
        EntryListSpan list;
        IndexedList indexed;
        const u8* base = nullptr;
        if (FindSoleEntryList(section, span, third, fourth, list, indexed, base) == SoleList::kFound) break;
    }
    const u32 s = span.start;
    const u32 n = DictBodyByte(s + 2);
    const u32 a = DictBodyU16(s + 1);  // the first third letter's fourth letters
    const struct {
        const char* what;
        u32 at;  // body offset of the byte damaged
        u8 value;
    } cases[] = {
        {"size of the third-letter index", s + 2, static_cast<u8>(n + 1)},
        {"start of the lists", s + n + 1, 0xFF},
        {"fourth letters of the third letter", s + 1, 0xFF},
        {"start of the list", s + a + 1, 0xFF},
    };
    // The built-in body is read-only: the damage is made to a copy put in
    // its place, under the built-in index installed again for the copy.
    std::vector<u8> copy(gDictBody.data, gDictBody.data + gDictBody.count);
    struct BodyInPlace {
        u8* held;
        ~BodyInPlace() {
            gDictBody.data = gEnglishDictBody.data = held;
            Start(kLanguages[0]);
        }
    } restore{gDictBody.data};
    gDictBody.data = gEnglishDictBody.data = copy.data();
    const Bytes block = Embedded(kLanguages[0].index);
    const Bytes prefix = Embedded(kLanguages[0].prefix);
    ASSERT_EQ(InstallSectionIndex(false, block.data(), static_cast<u32>(block.size()), prefix.data(),
                                  static_cast<u32>(prefix.size())),
              kSectionIndexInstalled);
    for (const auto& c : cases) {
        EntryListSpan list;
        IndexedList indexed;
        const u8* base = nullptr;
        ASSERT_EQ(FindSoleEntryList(section, span, third, fourth, list, indexed, base), SoleList::kFound) << c.what;
        ASSERT_FALSE(Scan(span, third, fourth).fault) << c.what;
        const u8 kept = copy[c.at];
        copy[c.at] = c.value;
        EXPECT_EQ(FindSoleEntryList(section, span, third, fourth, list, indexed, base), SoleList::kUnknown) << c.what;
        EXPECT_TRUE(Scan(span, third, fourth).fault) << c.what;
        copy[c.at] = kept;
    }
}

TEST_F(SectionIndexTest, TheKeyFilterLeavesEveryLookupAsTheWalksAlone) {
    // Blocks under which every reserved section is walked: one without a
    // filter, and filters that would refuse every key but hold no section,
    // or only the openings read in the word's own bytes (installed after the
    // whole filter, whose sections the lookups must not go on taking as held).
    const struct {
        const char* what;
        std::function<Bytes(Bytes)> block;
        bool filter;
    } cases[] = {
        {"without a filter", WithoutKeyFilter, false},
        {"holding no section", [](Bytes b) { return HoldingOnly(std::move(b), 0); }, true},
        {"holding the word's openings alone",
         [](Bytes b) { return HoldingOnly(std::move(b), 1u << kKeyFilterWordOpenings); }, true},
        {"without the rows of the word's openings", WithoutWordPairRows, true},
    };
    for (const Language& l : kLanguages) {
        const std::vector<std::string> words = TextWords(l.french);
        Start(l);
        ASSERT_NE(gSectionIndexViews[l.french ? 1 : 0].filterLevels, nullptr) << l.french;
        const std::vector<std::string> filtered = Lookups(l.french, words);
        for (const auto& c : cases) {
            Start(l);
            // The whole filter read once more before the block is installed.
            Lookups(l.french, words);
            const Bytes block = c.block(Embedded(l.index));
            const Bytes prefix = Embedded(l.prefix);
            ASSERT_EQ(InstallSectionIndex(l.french, block.data(), static_cast<u32>(block.size()), prefix.data(),
                                          static_cast<u32>(prefix.size())),
                      kSectionIndexInstalled)
                << c.what;
            ASSERT_EQ(gSectionIndexViews[l.french ? 1 : 0].filterLevels != nullptr, c.filter) << c.what;
            EXPECT_EQ(Lookups(l.french, words), filtered) << l.french << " " << c.what;
        }
    }
}

// The reserved sections 1..10 (bit s for section s) that the filter of
// the index in use lets the word through.
u32 LetThrough(const std::string& word) {
    PlacedReservedWord w;
    PlaceReservedWord(w, reinterpret_cast<const u8*>(word.data()), static_cast<u32>(word.size()));
    return ReservedSectionsLetThrough(w, 0x7FE);
}

// The sections each section's own filter lets the word through.
u32 OwnLetThrough(const std::string& word) {
    u32 own = 0;
    for (i16 s = 1; s <= 10; ++s) {
        const std::string key = ReservedKeyPrefix(s) + word;
        u64 bytes = 0;
        for (size_t i = 2; i < key.size() && i < 10; ++i) bytes |= u64{static_cast<u8>(key[i])} << (8 * (i - 2));
        if (key.size() < 4 || !KeyFilterRefuses(s, bytes, static_cast<u32>(key.size()))) own |= 1u << s;
    }
    return own;
}

void Install(const Language& l, const Bytes& block) {
    const Bytes prefix = Embedded(l.prefix);
    ASSERT_EQ(InstallSectionIndex(l.french, block.data(), static_cast<u32>(block.size()), prefix.data(),
                                  static_cast<u32>(prefix.size())),
              kSectionIndexInstalled);
}

// A filter that holds every section and lets through the openings of
// `openings` alone: {section, the key's bytes from its third, level, the
// letters left}.
struct Opening {
    u32 section;
    u64 bytes;
    u32 level, left;
};
Bytes LettingThrough(const Bytes& block, const std::vector<Opening>& openings) {
    Bytes b = HoldingOnly(block, 0xFFFE);
    const size_t lists = WithoutKeyFilter(block).size() - kKeyFilterHeaderBytes - kKeyFilterSections;
    const auto u32at = [&](size_t at) {
        return static_cast<u32>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
    };
    const u32 words = u32at(lists), places = u32at(lists + 4);
    u8* pairs = b.data() + lists + kKeyFilterHeaderBytes + kKeyFilterSections;
    u8* bits = pairs + places;
    for (const Opening& o : openings) {
        pairs[KeyFilterPair(o.section, o.bytes & 0xFF, (o.bytes >> 8) & 0xFF, places)] |= 1u << o.level;
        const u64 h = KeyFilterHash(o.section, o.bytes, o.level, o.left);
        const u64 set = KeyFilterBits(h);
        for (u32 i = 0; i < 8; ++i) bits[8 * KeyFilterWord(h, words) + i] |= static_cast<u8>(set >> (8 * i));
    }
    return b;
}

TEST_F(SectionIndexTest, WhatIsKeptOfTheFilterBetweenWordsIsWhatItReadsAnew) {
    // Each word asked after the words before it, then alone under an index
    // installed anew, under the language's filter and under filters that
    // let through keys of one length and first letter behind the longer
    // prefixes ("3333", "444"); then under a filter installed after them
    // in the same place that refuses every key, where each section's own
    // filter tells what must come through.
    for (const Language& l : kLanguages) {
        std::vector<std::string> words = TextWords(l.french);
        for (const char* w : {"", "a", "y", "\xE0", "\xE9t\xE9", "anticonstitutionnellement"}) words.push_back(w);
        Start(l);
        const Bytes language = Embedded(l.index);
        const std::vector<Bytes> blocks = {
            language,
            // "3333" and a word of five letters; "444" and a word of four
            // opening with "b".
            LettingThrough(language, {{3, 0x3333, 0, 5}, {4, 0x6234, 0, 3}}),
            // "3333", then "t" and six letters or more; "444" and a word of
            // nine or more.
            LettingThrough(language, {{3, 0x743333, 1, 7}, {4, 0x7434, 0, 7}}),
        };
        // Each block in a place of its own.
        std::vector<Bytes> places = blocks;
        for (size_t k = 0; k < blocks.size(); ++k) {
            const Bytes& block = blocks[k];
            Bytes& installed = places[k];
            Install(l, installed);
            std::vector<u32> kept;
            for (const std::string& w : words) kept.push_back(LetThrough(w));
            EXPECT_NE(std::count(kept.begin(), kept.end(), 0u), static_cast<long>(kept.size())) << l.french;
            for (size_t i = 0; i < words.size(); ++i) {
                Install(l, installed);
                ASSERT_EQ(LetThrough(words[i]), kept[i]) << l.french << " " << words[i];
            }
            for (const std::string& w : words) LetThrough(w);
            const Bytes refusing = HoldingOnly(block, 0xFFFE);
            std::copy(refusing.begin(), refusing.end(), installed.begin());
            Install(l, installed);
            for (const std::string& w : words) ASSERT_EQ(LetThrough(w), OwnLetThrough(w)) << l.french << " " << w;
        }
    }
}

// Words of every two-byte opening: each pair of bytes with letters after
// it, of every length from 2 to 17 for the pairs of letters a..z and of a
// length picked by the pair for the others.
std::vector<std::string> EveryOpening() {
    const std::string after = "eaionrstlcuhdmpgybfwkvxzjq";
    std::vector<std::string> words;
    for (u32 first = 1; first < 256; ++first)
        for (u32 second = 1; second < 256; ++second) {
            const std::string pair = {static_cast<char>(first), static_cast<char>(second)};
            const bool small = first >= 'a' && first <= 'z' && second >= 'a' && second <= 'z';
            for (u32 n = small ? 0 : (first * 7 + second) % 16; n < 16; n += small ? 1 : 16)
                words.push_back(pair + after.substr((first + second) % 10, n));
        }
    return words;
}

TEST_F(SectionIndexTest, WhatTheFilterKeepsOfAWordsFirstTwoLettersIsWhatItsProbesSay) {
    // Each word probed anew, then read from what was kept of the words before
    // it, by the lookups of both languages, then read once more.
    for (const Language& l : kLanguages) {
        std::vector<std::string> words = TextWords(l.french);
        const std::vector<std::string> openings = EveryOpening();
        words.insert(words.end(), openings.begin(), openings.end());
        Start(l);
        const auto each = [&](u32 (*through)(const PlacedReservedWord&, u32)) {
            std::vector<u32> out;
            for (const std::string& word : words) {
                PlacedReservedWord w;
                PlaceReservedWord(w, reinterpret_cast<const u8*>(word.data()), static_cast<u32>(word.size()));
                out.push_back(through(w, 0x7FE));
            }
            return out;
        };
        gReservedFilterShortcut = false;
        const std::vector<u32> probed = each(ReservedSectionsLetThrough);
        gReservedFilterShortcut = true;
        EXPECT_NE(std::count(probed.begin(), probed.end(), 0u), static_cast<long>(probed.size())) << l.french;
        for (auto* through : {ReservedSectionsMostlyRefused, ReservedSectionsLetThrough, ReservedSectionsMostlyRefused}) {
            const std::vector<u32> kept = each(through);
            for (size_t i = 0; i < words.size(); ++i)
                ASSERT_EQ(kept[i], probed[i]) << l.french << " " << words[i];
        }
    }
}

TEST_F(SectionIndexTest, ABlockOfAnotherFormatOrDictionaryIsRefused) {
    const struct {
        const char* what;
        SectionIndexStatus status;
        std::function<void(Bytes& block, Bytes& prefix)> change;
    } cases[] = {
        {"no block", kSectionIndexAbsent, [](Bytes& b, Bytes&) { b.clear(); }},
        {"another version", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { ++b[5]; }},
        {"another magic", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { b[0] = 'X'; }},
        {"the other language", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { b[6] ^= 1; }},
        {"cut short", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { b.pop_back(); }},
        {"a header shorter than its own", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { b.resize(20); }},
        {"more entries than it holds", kSectionIndexOtherFormat, [](Bytes& b, Bytes&) { b[24] = 0xFF; }},
        {"a filter without pair places", kSectionIndexOtherFormat,
         [](Bytes& b, Bytes&) {
             const size_t places = WithoutKeyFilter(b).size() - kKeyFilterSections - kKeyFilterHeaderBytes + 4;
             for (size_t i = 0; i < 4; ++i) b[places + i] = 0;
         }},
        {"more word-pair rows than it holds", kSectionIndexOtherFormat,
         [](Bytes& b, Bytes&) { b[WithoutKeyFilter(b).size() - kKeyFilterSections - 2] ^= 0x40; }},
        {"another body", kSectionIndexOtherDictionary, [](Bytes& b, Bytes&) { b[11] ^= 1; }},
        {"another prefix index", kSectionIndexOtherDictionary, [](Bytes&, Bytes& p) { p[7] ^= 1; }},
    };
    for (const Language& l : kLanguages) {
        // Every start forgets what the memos of dictionary answers kept.
        Start(l);
        const std::vector<std::string> indexed = Answers(l);
        for (const auto& c : cases) {
            Start(l);
            Bytes block = Embedded(l.index);
            Bytes prefix = Embedded(l.prefix);
            ASSERT_FALSE(block.empty());
            c.change(block, prefix);
            EXPECT_EQ(InstallSectionIndex(l.french, block.empty() ? nullptr : block.data(),
                                          static_cast<u32>(block.size()), prefix.data(),
                                          static_cast<u32>(prefix.size())),
                      c.status)
                << c.what;
            EXPECT_EQ(gSectionIndexViews[l.french ? 1 : 0].sections, nullptr) << c.what;
            EXPECT_EQ(Answers(l), indexed) << c.what;
        }
    }
}

}  // namespace

TEST_F(SectionIndexTest, TheOneTextOfAnEndingIsTheOnlyOneItsWalkReads) {
    // Every ending code and remainder of up to three letters against the
    // walk's own match: one or two letters left, every byte at each; three,
    // every byte first, then letters, accented ones and controls.
    std::vector<u8> some;
    for (u32 b = 'a'; b <= 'z'; ++b) some.push_back(static_cast<u8>(b));
    for (const u8 b : {u8{0}, u8{'A'}, u8{'S'}, u8{0x8E}, u8{0x88}, u8{0xFF}}) some.push_back(b);
    std::vector<u8> every(256);
    for (u32 b = 0; b < 256; ++b) every[b] = static_cast<u8>(b);
    const std::vector<u8> none = {0};
    for (u32 code = 0; code < 256; ++code) {
        for (u32 r = 0; r <= 3; ++r) {
            u8 text[3] = {};
            const i32 one = EnglishEndingText(static_cast<u8>(code), r, text);
            if (one < 0) {
                EXPECT_GE(code, kSuffixCodeFirst) << code;
                continue;
            }
            const std::vector<u8>& firsts = r >= 1 ? every : none;
            const std::vector<u8>& seconds = r == 2 ? every : r == 3 ? some : none;
            const std::vector<u8>& thirds = r == 3 ? some : none;
            for (const u8 a : firsts)
                for (const u8 b : seconds)
                    for (const u8 c : thirds) {
                        const u8 key[7] = {'x', 'x', 'x', 'x', a, b, c};
                        const KeyText k{key, 4 + r};
                        u8 number = 0;
                        bool abbreviation = false;
                        const bool matched = MatchEnglishEnding(static_cast<u8>(code), false, k, r, number, abbreviation);
                        const bool expected = one == 1 && std::memcmp(key + 4, text, r) == 0;
                        ASSERT_EQ(matched, expected) << code << " " << r << " " << +a << " " << +b << " " << +c;
                    }
        }
    }
}

// A stem is compared with the key's rest as a byte walk of the body
// compares it, wherever the stem lies: bytes past the body's end read as
// none, even where the memory after it holds the key's letters, and a
// difference before the bytes already known does not count.
TEST(StemSpellsRestTest, ComparesAsTheByteWalkWhereverTheStemLies) {
    const u8 key[16] = {'p', 'r', 'e', 'f', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'};
    const u8* rest = key + 4;
    constexpr u32 kRest = 12;
    for (u32 start = 0; start <= 20; ++start)
        for (u32 differ = 0; differ <= kRest; ++differ) {  // kRest: no byte differs
            u8 backing[48];
            for (u32 i = 0; i < sizeof backing; ++i)
                backing[i] = i >= start && i - start < kRest ? rest[i - start] : '#';
            if (differ < kRest) backing[start + differ] = '?';
            for (u32 count = 0; count <= 40; ++count) {
                const BodyBytes body{backing, count};
                for (u32 length = 0; length <= kRest; ++length)
                    for (u32 checked = 0; checked <= length; ++checked) {
                        bool expected = true;
                        for (u32 i = checked; i < length; ++i) expected = expected && body.At(start + i) == rest[i];
                        ASSERT_EQ(StemSpellsRest(body, start, rest, checked, length), expected)
                            << start << " " << differ << " " << count << " " << length << " " << checked;
                    }
            }
        }
}
