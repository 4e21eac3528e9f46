// Every verb of the built-in English dictionary conjugated in its principal
// parts (base, -s, -ing, past, past participle), against the forms the data
// compiler encoded for it (its manifest): each encoded form must stand, alone
// or among the alternatives the conjugation notes ("(or ...)", "or ...",
// ", or ...", ", (they) ..."), in its slot, and every form shown must be an
// encoded word. Then every verb of the list of irregular verbs, pair by
// pair: the first pair shown first, every other pair among the notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "morphology/word_lookup.h"
#include "tests/inflection/inflect_fixture.h"
#include "tests/morphology/manifest.h"

namespace {

std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

struct EnglishVerb {
    std::map<int, std::set<std::string>> bySlot;  // slot 3 stands for 3 or 4
    std::set<std::string> ownEntries;  // variant forms kept as entries of their own (dreamt)
};

struct EncodedEnglishVerbs {
    std::map<std::string, EnglishVerb> verbs;  // infinitive -> encoded forms
    std::set<std::string> allWords;            // every encoded word, any reading
};

// Slot of an English verb tag: 0 base, 1 -s, 2 -ing, 3 past (which also
// serves as the participle when the row gives no other), 4 participle; the
// forms of "be" read through the closed-class table stand for base, -s and
// past. -1: no slot (the contracted x'd, let's).
int EnglishSlot(u16 tag, u8 byte) {
    switch (tag & 0xFF) {
        case 0: case 1: case 2: case 3: case 4: return tag & 0xFF;
        case 6: return byte == 37 ? 0 : -1;   // am
        case 0x0A: return byte == 37 ? 1 : -1;  // are
        case 0x0B: return 3;                    // were
        default: return -1;
    }
}

// The numbers of be, have, do and the modals whose old person forms the
// dictionary files on entries of their own.
bool OldPersonNumber(u8 byte) {
    const u8 m = byte & 0x7F;
    return m == 37 || m == 38 || m == 34 || (m >= 28 && m <= 31) || m == 33;
}

EncodedEnglishVerbs ReadEncodedEnglishVerbs() {
    struct Form {
        std::string text;
        int slot;
        u32 ref;
        bool ownEntry;
        std::string lemma;  // known when the analysis is the line's first
        u8 byte;
    };
    std::vector<Form> forms;
    std::map<u32, std::string> infinitiveOfRef;
    std::map<std::string, std::string> infinitiveOfLemma;
    std::map<u32, std::string> lemmaOfRef;
    EncodedEnglishVerbs out;
    for (const Line& line : ReadManifest(KRZ_ENGLISH_MANIFEST)) {
        if (line.caseMode != 0) continue;
        out.allWords.insert(line.word);
        for (size_t i = 0; i < line.analyses.size(); ++i) {
            const Intended& a = line.analyses[i];
            if (i == 0 && a.ref != 0) lemmaOfRef.emplace(a.ref, line.lemma);
            if (a.tag < 0x8000) continue;
            const int slot = EnglishSlot(a.tag, a.byte);
            if (slot < 0) continue;
            forms.push_back({line.word, slot, a.ref, false, i == 0 ? line.lemma : std::string(), a.byte});
            // "cannot" is a closed-class word (no model row), not a verb.
            if (a.tag == 0x8000 && a.byte != 27) {
                infinitiveOfRef.emplace(a.ref, line.word);
                if (line.word == line.lemma) infinitiveOfLemma.emplace(line.lemma, line.word);
            }
        }
    }
    // A form belongs to the infinitive of its lemma reference; a variant
    // form with a reference of its own (dreamt) to the lemma its line names.
    for (const Form& f : forms) {
        std::string infinitive;
        auto byRef = infinitiveOfRef.find(f.ref);
        if (byRef != infinitiveOfRef.end()) {
            infinitive = byRef->second;
        } else {
            std::string lemma = f.lemma;
            if (lemma.empty()) {
                auto r = lemmaOfRef.find(f.ref);
                if (r == lemmaOfRef.end()) continue;
                lemma = r->second;
            }
            auto it = infinitiveOfLemma.find(lemma);
            if (it == infinitiveOfLemma.end()) continue;
            // An entry of its own that carries an auxiliary's number is an
            // old person form ("hath", "wast"): no principal part.
            if (OldPersonNumber(f.byte)) continue;
            infinitive = it->second;
            out.verbs[infinitive].ownEntries.insert(f.text);
        }
        out.verbs[infinitive].bySlot[f.slot].insert(f.text);
    }
    return out;
}

// The forms of one principal part, the one shown first first: "was,
// (they) were", "dreamed (or dreamt)", "spelled or spelt", "bid, or bade",
// "traveled or ..led" (the infinitive written "..").
std::vector<std::string> EnglishAlternatives(std::string entry, const std::string& infinitive) {
    std::vector<std::string> out;
    for (const char* drop : {"(they) ", "(", ")"})
        for (size_t at; (at = entry.find(drop)) != std::string::npos;) entry.erase(at, std::strlen(drop));
    for (size_t at; (at = entry.find(", or ")) != std::string::npos;) entry.replace(at, 5, " or ");
    for (size_t at; (at = entry.find(", ")) != std::string::npos;) entry.replace(at, 2, " or ");
    size_t start = 0;
    while (start <= entry.size()) {
        const size_t at = entry.find(" or ", start);
        std::string one = entry.substr(start, at == std::string::npos ? std::string::npos : at - start);
        while (!one.empty() && one.front() == ' ') one.erase(0, 1);
        while (!one.empty() && one.back() == ' ') one.pop_back();
        if (one.compare(0, 2, "..") == 0) one = infinitive + one.substr(2);
        if (!one.empty()) out.push_back(one);
        if (at == std::string::npos) break;
        start = at + 4;
    }
    return out;
}

// Principal parts of the list of irregular verbs (verbs.json: {"arise":
// [["arose","arisen"]], ...}), read as a stream of strings and brackets.
struct ListedVerb {
    std::string lemma;
    std::vector<std::pair<std::string, std::string>> pairs;  // (past, participle)
};
std::vector<ListedVerb> ReadListedVerbs(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    std::vector<ListedVerb> out;
    std::vector<std::string> pair;
    int depth = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
            if (depth == 3) pair.clear();
        } else if (c == '}' || c == ']') {
            if (depth == 3 && pair.size() == 2 && !out.empty()) out.back().pairs.emplace_back(pair[0], pair[1]);
            --depth;
        } else if (c == '"') {
            const size_t end = json.find('"', i + 1);
            const std::string value = json.substr(i + 1, end - i - 1);
            if (depth == 1) out.push_back({value, {}});
            if (depth == 3) pair.push_back(value);
            i = end;
        }
    }
    return out;
}

// Verbs of the list whose principal parts the conjugation cannot show as
// the list gives them, with the reason. Empty: every verb of the list is
// shown pair by pair.
struct FormatLimit {
    const char* verb;
    const char* why;
};
constexpr FormatLimit kFormatLimits[] = {
    // Two verbs of one spelling: the modal (could) and the verb of the list
    // (canned); the dictionary gives the modal's reading first and the
    // conjugation shows its past first, the other verb's as a note.
    {"can", "the modal's past is shown first"},
};

bool IsFormatLimit(const std::string& verb) {
    for (const FormatLimit& f : kFormatLimits)
        if (verb == f.verb) return true;
    return false;
}

// Notes of the conjugation's own table naming a form the sources give only
// beyond the dictionary's levels ("mix (or mixt)", "stride ... (or
// strid)"): shown, though no word of the dictionary.
bool IsUnlistedNote(const std::string& verb, const std::string& form) {
    return (verb == "mix" && form == "mixt") || (verb == "stride" && form == "strid");
}

class EnglishConjugationCheck : public InflectTest {
protected:
    void SetUp() override {
        InflectTest::SetUp();
        while (gInitCount != 0) KRZEnd();
        KRZInit(0, 1);
        gActiveVariantA = gActiveVariantB = 0;
        InitByteMatrix(results, 8, 72);
    }
};

TEST_F(EnglishConjugationCheck, EveryVerbInItsPrincipalParts) {
    const EncodedEnglishVerbs encoded = ReadEncodedEnglishVerbs();
    ASSERT_GT(encoded.verbs.size(), 1000u) << "verbs in " << KRZ_ENGLISH_MANIFEST;
    std::vector<std::string> mismatches;
    std::vector<std::string> ownEntriesNotShown;
    u32 conjugations = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& [infinitive, verb] : encoded.verbs) {
        if (infinitive.size() > 35) continue;
        std::string asked = infinitive;  // the caller's hyphen
        std::replace(asked.begin(), asked.end(), '\x9B', '-');
        const Inflected r = Run(30, asked);
        ++conjugations;
        if (r.count != 5) {
            mismatches.push_back(Escaped(infinitive) + ": code " + std::to_string(r.code) + ", " +
                                 std::to_string(r.count) + " forms");
            continue;
        }
        std::map<int, std::set<std::string>> shown;
        for (int k = 0; k < 5; ++k)
            for (std::string a : EnglishAlternatives(r.forms[static_cast<size_t>(k)], asked)) {
                std::replace(a.begin(), a.end(), '-', '\x9B');  // as the manifest writes it
                shown[k].insert(a);
            }
        for (const auto& [slot, texts] : verb.bySlot)
            for (const std::string& text : texts) {
                // Slot 0 is the word asked for ("be" shows "am" there).
                if (slot == 0 && text == infinitive) continue;
                const bool found = shown[slot].count(text) != 0 || (slot == 3 && shown[4].count(text) != 0);
                if (found) continue;
                const std::string what =
                    Escaped(infinitive) + " slot " + std::to_string(slot) + ": " + Escaped(text) + " not shown";
                if (verb.ownEntries.count(text) != 0)
                    ownEntriesNotShown.push_back(what);
                else
                    mismatches.push_back(what);
            }
        for (const auto& [slot, texts] : shown)
            for (const std::string& text : texts)
                if (encoded.allWords.count(text) == 0 && !IsUnlistedNote(infinitive, text))
                    mismatches.push_back(Escaped(infinitive) + " slot " + std::to_string(slot) + ": " +
                                         Escaped(text) + " not encoded");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("English verbs %zu, conjugations %u (%.0f per second), mismatches %zu\n", encoded.verbs.size(),
                conjugations, conjugations / (seconds > 0 ? seconds : 1), mismatches.size());
    const bool all = std::getenv("KRZ_ALL_MISMATCHES") != nullptr;
    for (size_t i = 0; i < mismatches.size() && (all || i < 30); ++i) std::printf("  %s\n", mismatches[i].c_str());
    // Variant forms the compiler keeps as entries of their own (dreamt,
    // bevelled, shone, preferring: variant models, own lemma reference) are
    // found by the lookup but not built from the verb's row, unless a note
    // of the conjugation names them.
    std::printf("variant entries not shown by the conjugation: %zu\n", ownEntriesNotShown.size());
    for (size_t i = 0; i < ownEntriesNotShown.size() && (all || i < 10); ++i)
        std::printf("  %s\n", ownEntriesNotShown[i].c_str());
    EXPECT_EQ(mismatches.size(), 0u);
    EXPECT_EQ(ownEntriesNotShown.size(), 0u);
}

// Every verb of the list of irregular verbs is a verb of the dictionary and
// shows every pair of its principal parts, the first pair first; English
// output holds no French joiner.
TEST_F(EnglishConjugationCheck, IrregularVerbsPairByPair) {
    const std::vector<ListedVerb> listed = ReadListedVerbs(KRZ_IRREGULAR_VERBS);
    ASSERT_GT(listed.size(), 500u) << KRZ_IRREGULAR_VERBS;
    std::vector<std::string> mismatches;
    for (const ListedVerb& v : listed) {
        if (IsFormatLimit(v.lemma) || v.pairs.empty()) continue;
        const Inflected r = Run(30, v.lemma);
        if (r.count != 5) {
            mismatches.push_back(v.lemma + ": code " + std::to_string(r.code) + ", " + std::to_string(r.count) + " forms");
            continue;
        }
        std::vector<std::vector<std::string>> shown;
        for (const std::string& entry : r.forms) {
            if (entry.find(" ou ") != std::string::npos) mismatches.push_back(v.lemma + ": \"" + entry + "\"");
            shown.push_back(EnglishAlternatives(entry, v.lemma));
        }
        if (v.lemma != "be" && (shown[0].empty() || shown[0][0] != v.lemma)) mismatches.push_back(v.lemma + ": base " + r.forms[0]);
        if (shown[1].empty() || shown[2].empty()) mismatches.push_back(v.lemma + ": no -s or -ing form");
        auto first = [](const std::vector<std::string>& s) { return s.empty() ? std::string() : s[0]; };
        if (first(shown[3]) != v.pairs[0].first || first(shown[4]) != v.pairs[0].second)
            mismatches.push_back(v.lemma + ": shows " + r.forms[3] + " / " + r.forms[4] + " first, the list " +
                                 v.pairs[0].first + " / " + v.pairs[0].second);
        for (const auto& [past, participle] : v.pairs) {
            auto in = [](const std::vector<std::string>& s, const std::string& f) {
                return std::find(s.begin(), s.end(), f) != s.end();
            };
            if (!in(shown[3], past) || !in(shown[4], participle))
                mismatches.push_back(v.lemma + ": pair " + past + " / " + participle + " not shown in " + r.forms[3] +
                                     " / " + r.forms[4]);
        }
    }
    std::printf("irregular verbs %zu, mismatches %zu\n", listed.size(), mismatches.size());
    for (const std::string& m : mismatches) std::printf("  %s\n", m.c_str());
    EXPECT_EQ(mismatches.size(), 0u);
}

}  // namespace
