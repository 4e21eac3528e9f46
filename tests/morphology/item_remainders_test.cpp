// The remainders a dictionary item can read, which the section index keeps
// per entry to pass by entries that cannot read a key: no ending, suffix or
// verb item of the built-in data, English or French, may match a remainder
// left out of its set, or a word behind such an entry would be lost.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "frame/records.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "krzlib.h"
#include "morphology/dict_format.h"
#include "morphology/section_walk.h"
#include "tests/morphology/sample_words.h"

namespace {

class ItemRemaindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        while (gInitCount != 0) KRZEnd();
        KRZInit(0, 1);
    }
    void French() {
        while (gInitCount != 0) KRZEnd();
        KRZInit(1, 0);
    }
    void TearDown() override {
        while (gInitCount != 0) KRZEnd();
    }
};

KeyText Key(const std::string& text) { return KeyText{reinterpret_cast<const u8*>(text.data()), static_cast<u32>(text.size())}; }

// Key tails: every tail of up to two letters of the ending alphabet, the
// "-es" plurals, and a few longer English endings.
std::vector<std::string> Tails() {
    std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // é à è ê ï î ô û ç ë ù (Mac Roman)
    for (const int c : {0x8E, 0x88, 0x8F, 0x90, 0x95, 0x94, 0x99, 0x9E, 0x8D, 0x91, 0x9D}) alphabet += static_cast<char>(c);
    std::vector<std::string> tails = {""};
    for (char a : alphabet) {
        tails.push_back(std::string(1, a));
        tails.push_back(std::string(1, a) + "es");
        for (char b : alphabet) tails.push_back(std::string(1, a) + b);
    }
    for (const char* t : {"ness", "sses", "ment", "ments", "ation", "ations", "ically", "nesses", "ization", "elle",
                          "elles", "euse", "euses", "ation", "ement", "ements", "issement", "issements"})
        tails.push_back(t);
    return tails;
}

// Every word of the English sample texts, in small letters.
std::vector<std::string> EnglishTextWords() {
    return SampleTextWords({"austen_persuasion_en.txt", "austen_pride_en.txt", "kjv_ruth_jonah_en.txt", "morris_nowhere_en.txt"});
}

TEST_F(ItemRemaindersTest, NoEndingOrSuffixMatchesOutsideItsSet) {
    const std::vector<std::string> tails = Tails();
    for (u32 code = 0; code < 256; ++code) {
        const u32 set = EnglishItemRemainders(false, static_cast<u8>(code));
        for (const bool modified : {false, true}) {
            for (const std::string& tail : tails) {
                const std::string key = "abcd" + tail;
                const u32 r = static_cast<u32>(tail.size());
                u8 number = 0;
                bool abbreviation = false;
                if (!MatchEnglishEnding(static_cast<u8>(code), modified, Key(key), r, number, abbreviation)) continue;
                EXPECT_NE(set >> r & 1u, 0u) << "code " << code << (modified ? " after a modifier" : "")
                                              << " reads the " << r << " letters of \"" << tail << "\"";
            }
        }
    }
}

TEST_F(ItemRemaindersTest, EveryVerbSlotEndingIsInItsModelsSet) {
    ASSERT_GT(gEnglishEndingRows.count, 0u);
    for (u32 model = 0; model < gEnglishEndingRows.count; ++model) {
        const u32 set = EnglishItemRemainders(true, static_cast<u8>(model));
        const EnglishEndingRow& row = gEnglishEndingRows.data[model];
        for (i32 t = 0; t < 5; ++t) {
            const u32 length = row.EndingLengths[t];
            if (length == 0) continue;
            const u8* text = EndingText(length, row.EndingIndexes[t]);
            ASSERT_NE(text, nullptr);
            std::string ending(reinterpret_cast<const char*>(text), length);
            if (ending == "$") ending.clear();
            const u32 r = static_cast<u32>(ending.size());
            const std::string key = "abcd" + ending;
            if (EnglishSlotMatch(model, Key(key), r) < 0) continue;
            EXPECT_NE(set >> r & 1u, 0u) << "model " << model << " slot " << t << " \"" << ending << "\"";
        }
        // The flag bit of the model byte reads the same row.
        EXPECT_EQ(EnglishItemRemainders(true, static_cast<u8>(model | 0x80)), set);
    }
    // A model beyond the rows is reported by the walk: no remainder it
    // would reach is left out.
    const u32 past = EnglishItemRemainders(true, static_cast<u8>(gEnglishEndingRows.count));
    if (gEnglishEndingRows.count < 128) {
        EXPECT_EQ(past, (1u << (kEnglishMaxVerbRemainder + 1)) - 1);
    }
}

// The verb slots a key's rest matches, read from the table derived from the
// rows, are those the rows give slot by slot: for every model and remainder,
// over the words of the sample texts, the slots' own endings (whole, with
// their last byte changed, and shorter than the remainder) and the tails,
// also once an ending list changed under the table, and once it lost the
// endings some rows name (the faults then reported as the rows report them).
TEST_F(ItemRemaindersTest, EnglishVerbSlotsMatchAsTheirRowsSay) {
    ASSERT_GT(gEnglishEndingRows.count, 0u);
    std::vector<std::string> keys = EnglishTextWords();
    EXPECT_GT(keys.size(), 1000u);  // the texts were read
    for (const std::string& tail : Tails()) keys.push_back("abcd" + tail);
    for (u32 model = 0; model < gEnglishEndingRows.count; ++model) {
        const EnglishEndingRow& row = gEnglishEndingRows.data[model];
        for (i32 t = 0; t < 5; ++t) {
            const u32 length = row.EndingLengths[t];
            const u8* text = length != 0 ? HeldEndingText(length, row.EndingIndexes[t]) : nullptr;
            if (text == nullptr) continue;
            std::string ending(reinterpret_cast<const char*>(text), length);
            keys.push_back("abcd" + ending);
            keys.push_back(ending.substr(1));
            ending.back() = static_cast<char>(ending.back() ^ 1);
            keys.push_back("abcd" + ending);
        }
    }
    u32 matched = 0;
    auto compare = [&](const char* when) {
        for (const std::string& key : keys) {
            const KeyText k = Key(key);
            for (u32 model = 0; model <= gEnglishEndingRows.count && model < 128; ++model) {
                for (u32 r = 0; r <= kEnglishMaxVerbRemainder + 1; ++r) {
                    const u32 before = gDictFaultCount;
                    const i32 byRow = EnglishSlotMatchOfRow(model, k, r);
                    const u32 rowFaults = gDictFaultCount - before;
                    const i32 got = EnglishSlotMatch(model, k, r);
                    ASSERT_EQ(got, byRow) << when << ": model " << model << " r " << r << " key \"" << key << "\"";
                    ASSERT_EQ(gDictFaultCount - before - rowFaults, rowFaults)
                        << when << ": model " << model << " r " << r << " key \"" << key << "\"";
                    matched += got >= 0;
                }
            }
        }
    };
    compare("the lists loaded");
    EXPECT_GT(matched, 0u);
    // Other endings of two letters, all "zz": the table follows the list.
    BoundedString saved = std::move(gEndings2);
    std::vector<u8> list(saved.count, 'z');
    gEndings2.View(list.data(), static_cast<u32>(list.size()));
    keys.push_back("abcdzz");
    compare("a list of \"zz\"");
    // The same list without its second half: the rows naming an ending
    // past it read a fault.
    gEndings2.View(list.data(), static_cast<u32>(list.size() / 4 * 2));
    ClearDictFaults();
    compare("a shortened list");
    EXPECT_GT(gDictFaultCount, 0u);
    ClearDictFaults();
    gEndings2 = std::move(saved);
    compare("the list put back");
}

TEST_F(ItemRemaindersTest, NoFrenchEndingOrSuffixMatchesOutsideItsSet) {
    French();
    const std::vector<std::string> tails = Tails();
    for (u32 code = 0; code < 256; ++code) {
        const u32 set = FrenchItemRemainders(false, static_cast<u8>(code));
        // Behind a modifier mark the walk reads the code 64 lower.
        for (const u32 read : {code, code >= 64 ? code - 64 : code}) {
            for (const std::string& tail : tails) {
                const std::string key = "abcd" + tail;
                const u32 r = static_cast<u32>(tail.size());
                EndingReading e;
                if (!MatchFrenchEnding(static_cast<u8>(read), Key(key), r, e)) continue;
                EXPECT_NE(set >> r & 1u, 0u) << "code " << code << " read as " << read << " reads the " << r
                                              << " letters of \"" << tail << "\"";
            }
        }
    }
}

TEST_F(ItemRemaindersTest, EveryFrenchVerbSlotEndingIsInItsModelsSet) {
    French();
    ASSERT_GT(FrenchModelCount(), 0u);
    for (u32 model = 0; model < FrenchModelCount() && model < 125; ++model) {
        const u32 set = FrenchItemRemainders(true, static_cast<u8>(model));
        const EndingRow& row = gEndingRows.data[model];
        for (u32 t = 0; t < kFrenchSlotCount; ++t) {
            const u32 length = row.EndingLengths[static_cast<i32>(t)];
            if (length == 0 || length > kFrenchMaxVerbRemainder) continue;
            const u8* text = EndingText(length, row.EndingIndexes[static_cast<i32>(t)]);
            ASSERT_NE(text, nullptr);
            std::string ending(reinterpret_cast<const char*>(text), length);
            if (ending == "$") ending.clear();
            const u32 r = static_cast<u32>(ending.size());
            if (!FrenchSlotMatches(model, t, Key("abcd" + ending), r)) continue;
            EXPECT_NE(set >> r & 1u, 0u) << "model " << model << " slot " << t << " \"" << ending << "\"";
        }
    }
    // The stem-only models read nothing after the stem.
    EXPECT_EQ(FrenchItemRemainders(true, 127), 1u);
    EXPECT_EQ(FrenchItemRemainders(true, 125), 1u);
}

// The walk tries only the slots whose ending opens with the remainder's
// first byte: for every byte, exactly the slots of the length whose ending
// begins with it, read from the ending lists in use when the lists change.
TEST_F(ItemRemaindersTest, FrenchSlotsByFirstByteAreThoseWhoseEndingOpensWithIt) {
    French();
    auto expected = [](u32 model, u32 length, u8 first) {
        const EndingRow& row = gEndingRows.data[model];
        u64 slots = 0;
        for (u64 all = FrenchSlotsOfLength(model, length); all != 0; all &= all - 1) {
            const u32 t = static_cast<u32>(__builtin_ctzll(all));
            const u8* text = EndingText(length, row.EndingIndexes[static_cast<i32>(t)]);
            if (text == nullptr || text[0] == first) slots |= u64{1} << t;
        }
        return slots;
    };
    u32 kept = 0, dropped = 0;
    for (u32 model = 0; model < FrenchModelCount() && model < 125; ++model) {
        for (u32 length = 1; length <= kFrenchMaxVerbRemainder; ++length) {
            for (u32 b = 0; b < 256; ++b) {
                const u64 got = FrenchSlotsOfLengthOpening(model, length, static_cast<u8>(b));
                ASSERT_EQ(got, expected(model, length, static_cast<u8>(b))) << "model " << model << " length " << length
                                                                            << " byte " << b;
                kept += got != 0;
                dropped += got == 0 && FrenchSlotsOfLength(model, length) != 0;
            }
        }
    }
    EXPECT_GT(kept, 0u);
    EXPECT_GT(dropped, 0u);
    // Other ending lists of two letters, all opening with 'z': every slot
    // of that length opens with it, and no longer with anything else.
    BoundedString saved = std::move(gEndings2);
    std::vector<u8> list(saved.count, 'z');
    gEndings2.View(list.data(), static_cast<u32>(list.size()));
    for (u32 model = 0; model < FrenchModelCount() && model < 125; ++model) {
        EXPECT_EQ(FrenchSlotsOfLengthOpening(model, 2, 'z'), FrenchSlotsOfLength(model, 2)) << "model " << model;
        EXPECT_EQ(FrenchSlotsOfLengthOpening(model, 2, 'e'), 0u) << "model " << model;
    }
    gEndings2 = std::move(saved);
    EXPECT_EQ(FrenchSlotsOfLengthOpening(0, 2, 'e'), expected(0, 2, 'e'));
}

// The walk matches the slots it picked by their first and last bytes from
// the derived tables: the same answer as the model's row gives, for keys
// that end with the slot's ending, with its last byte changed, and shorter
// than it.
TEST_F(ItemRemaindersTest, PickedFrenchSlotsMatchAsTheirRowsSay) {
    French();
    u32 matched = 0, asked = 0;
    for (u32 model = 0; model < FrenchModelCount() && model < 125; ++model) {
        const EndingRow& row = gEndingRows.data[model];
        for (u32 t = 0; t < kFrenchSlotCount; ++t) {
            const u32 r = row.EndingLengths[static_cast<i32>(t)];
            if (r == 0 || r > kFrenchMaxVerbRemainder) continue;
            const u8* text = HeldEndingText(r, row.EndingIndexes[static_cast<i32>(t)]);
            if (text == nullptr) continue;
            const std::string ending(reinterpret_cast<const char*>(text), r);
            std::string changed = ending;
            changed.back() = static_cast<char>(changed.back() ^ 1);
            const std::string shorterText = ending.substr(1);
            const KeyText shorter = Key(shorterText);
            EXPECT_FALSE(FrenchOpeningSlotMatches(model, t, shorter, r)) << "model " << model << " slot " << t;
            for (const std::string& key : {"abcd" + ending, "abcd" + changed}) {
                const KeyText k = Key(key);
                if ((FrenchSlotsOfLengthOpening(model, r, k.At(k.length - r)) >> t & 1u) == 0) continue;
                const bool expected = FrenchSlotMatches(model, t, k, r);
                EXPECT_EQ(FrenchOpeningSlotMatches(model, t, k, r), expected)
                    << "model " << model << " slot " << t << " key \"" << key << "\"";
                // Picked by its last byte too: kept when it matches, and
                // not when the key ends with another byte than its ending.
                const bool around = (FrenchSlotsOfLengthAround(model, r, k.At(k.length - r), k.Last()) >> t & 1u) != 0;
                EXPECT_EQ(around, k.Last() == text[r - 1]) << "model " << model << " slot " << t << " key \"" << key << "\"";
                matched += expected;
                ++asked;
            }
        }
    }
    EXPECT_GT(matched, 0u);
    EXPECT_GT(asked, matched);
}

}  // namespace
