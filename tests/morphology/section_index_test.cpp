// The section index block: the built-in one is the block the data compiler
// writes from the built-in dictionary, and a block of another format or of
// another dictionary is refused, so that the lists are read byte by byte
// with the same answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/loader.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "krzlib.h"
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
