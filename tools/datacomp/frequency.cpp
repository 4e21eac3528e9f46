// Readers of the npm word lists.
//
// @zxcvbn-ts/language-fr ships its lists as JSON arrays of strings, most
// frequent first (src/commonWords.json: subtitles, src/wikipedia.json:
// Wikipedia). french-h-muet-aspire ships its list only as JavaScript
// (dist/index.js: `const hAspireList = [ 'habanera', ..., "hors-d'œuvre", ];`),
// so its array literal is read as quoted strings between '[' and "];".
#include "tools/datacomp/frequency.h"
#include "tools/datacomp/source_text.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {



int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string starting at text[i] (the quote); i ends after the
// closing quote. Handles the JSON/JavaScript escapes the lists could hold.
bool ReadQuoted(std::string_view text, std::size_t& i, std::string& out) {
    char quote = text[i++];
    out.clear();
    while (i < text.size()) {
        char c = text[i++];
        if (c == quote) return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last byte of the text leaves the string unterminated, so the read
        // fails.
        if (i >= text.size()) return false;
        char e = text[i++];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (i + 4 > text.size()) return false;
                u32 cp = 0;
                for (int k = 0; k < 4; ++k) {
                    int d = HexDigit(text[i++]);
                    if (d < 0) return false;
                    cp = cp << 4 | static_cast<u32>(d);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: out += e;  // \" \' \\ \/
        }
    }
    // The text ended before the closing quote.
    return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Strings of an array literal running from text[i] = '[' to its ']'.
// Line comments between items are skipped.
bool ReadStringArray(std::string_view text, std::size_t i, std::vector<std::string>& items) {
    // The caller must point i at the '['. Strings are appended to items, so whatever items already
    // holds is kept.
    if (i >= text.size() || text[i] != '[') return false;
    ++i;
    std::string s;
    while (i < text.size()) {
        char c = text[i];
        if (IsBlank(c) || c == ',') {
            ++i;
        } else if (c == ']') {
            return true;
        } else if (c == '"' || c == '\'') {
            if (!ReadQuoted(text, i, s)) return false;
            items.push_back(s);
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else {
            // Anything else fails, such as a number, a nested array or a block comment.
            return false;
        }
    }
    // The text ended before the closing ']'.
    return false;
}

std::string LowerInitialH(const std::string& word) {
    // Only an ASCII capital 'H' is lowered and the rest of the word is kept, so "Hache" becomes
    // "hache".
    if (!word.empty() && word[0] == 'H') return 'h' + word.substr(1);
    return word;
}

// ASCII and the Latin-1 capitals (UTF-8 C3 80..C3 9E, except ×) lowered.
std::string LowerUtf8(const std::string& word) {
    std::string out = word;
    for (std::size_t i = 0; i < out.size(); ++i) {
        u8 c = static_cast<u8>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            // ASCII capitals move up by 32, so 'A' (65) becomes 'a' (97).
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            u8 d = static_cast<u8>(out[i + 1]);
            // The second byte of a C3 pair moves up by 0x20, so "É" (C3 89) becomes "é" (C3 A9).
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            // The second byte is skipped so it is never read again as a lead byte. A lone C3 at
            // the end of the word stays as it is.
            ++i;
        }
    }
    return out;
}

}  // namespace

bool ReadRankList(const std::string& jsonPath, FrequencyRanks& ranks, std::string& error) {
    std::string text;
    if (!ReadWholeFile(jsonPath, text)) {
        error = "cannot read " + jsonPath;
        return false;
    }
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::vector<std::string> words;
    if (!ReadStringArray(text, i, words)) {
        error = jsonPath + ": not a JSON array of strings";
        return false;
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
        // Ranks start at 1 and follow list order. The first item gets rank 1.
        u32 r = static_cast<u32>(k + 1);
        auto [it, inserted] = ranks.rank.emplace(words[k], r);
        // An existing rank is lowered, never raised. A word at rank 5 in the subtitle list and
        // rank 3 in the Wikipedia list keeps 3. A repeat within one list keeps its first position.
        if (!inserted && r < it->second) it->second = r;
    }
    return true;
}

bool ReadFrenchFrequencies(const std::string& nodeModulesDir, FrequencyRanks& ranks,
                           std::string& error) {
    // The && stops at the first failure: the Wikipedia list is not read, `error` names the failing
    // file, and ranks already merged stay in `ranks`.
    return ReadRankList(nodeModulesDir + "/" + kFrenchSubtitleRanksFile, ranks, error) &&
           ReadRankList(nodeModulesDir + "/" + kFrenchWikipediaRanksFile, ranks, error);
}

u32 FrequencyRank(const FrequencyRanks& ranks, const std::string& word) {
    auto it = ranks.rank.find(word);
    if (it != ranks.rank.end()) return it->second;
    // Only a word missing as given is lowered and tried again. For example, "Été" is looked up as
    // "été".
    it = ranks.rank.find(LowerUtf8(word));
    return it == ranks.rank.end() ? 0 : it->second;
}

bool ReadHAspireWords(const std::string& nodeModulesDir, HAspireWords& out, std::string& error) {
    std::string path = nodeModulesDir + "/" + kHAspireFile;
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    // The first mention of the name is taken, then the first '[' after it. That bracket must open
    // the array.
    std::size_t at = text.find("hAspireList");
    if (at != std::string::npos) at = text.find('[', at);
    std::vector<std::string> words;
    // An array with no strings counts as a failure, like a missing one.
    if (at == std::string::npos || !ReadStringArray(text, at, words) || words.empty()) {
        error = path + ": no hAspireList array";
        return false;
    }
    // The words go into a set, so duplicates merge, and they add to any words already in `out`.
    out.words.insert(words.begin(), words.end());
    return true;
}

bool IsHAspire(const HAspireWords& list, const std::string& word) {
    // "Hache" is listed if either "Hache" or "hache" is.
    return list.words.count(word) != 0 || list.words.count(LowerInitialH(word)) != 0;
}

bool StartsWithConsonantY(const std::string& word) {
    // Only the first byte is tested here, before lowering. A one-byte word like "y" returns false.
    if (word.size() < 2 || (word[0] != 'y' && word[0] != 'Y')) return false;
    const std::string lower = LowerUtf8(word);
    // rfind(..., 0) tests for a prefix, so "yeux" and "Yeuse" are excluded.
    if (lower.rfind("yeux", 0) == 0 || lower.rfind("yeuse", 0) == 0) return false;
    // The test uses the lowered second byte. "Yoga" gives 'o', which returns true, and "ylang"
    // gives 'l', which returns false.
    const char c = lower[1];
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') return true;
    // "à" .. "ü" in UTF-8: C3 A0 .. C3 BC, the lower-case Latin-1 vowels
    // among them.
    if (static_cast<unsigned char>(c) != 0xC3 || lower.size() < 3) return false;
    static const std::string_view kAccented = "\xA0\xA2\xA4\xA8\xA9\xAA\xAB\xAE\xAF\xB4\xB6\xB9\xBB\xBC";
    // The second byte of the C3 pair is looked up among the table's bytes.
    return kAccented.find(lower[2]) != std::string_view::npos;
}

bool RefusesElision(const HAspireWords& list, const std::string& word) {
    return IsHAspire(list, word) || StartsWithConsonantY(word);
}

void ReportSourceLists(const FrequencyRanks& ranks, const HAspireWords& hAspire,
                       CompileReport& report) {
    // Both counts are distinct words, after merging across lists and duplicates.
    report.Note("frequency: ranked words " + std::to_string(ranks.rank.size()));
    report.Note("h aspire: listed words " + std::to_string(hAspire.words.size()));
}
