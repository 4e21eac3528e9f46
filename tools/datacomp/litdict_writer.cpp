// Compiler of the French reference dictionary blocks 303-306.
#include "tools/datacomp/litdict_writer.h"

#include <algorithm>
#include <cstring>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_map>

#include "frame/bounded_string.h"
#include "frame/loader.h"
#include "frame/mac_roman.h"
#include "frame/tables.h"
#include "lexicon/litdict.h"
#include "lexicon/litdict_codes.h"
#include "lexicon/synonyms.h"
#include "tools/datacomp/block_bytes.h"
#include "tools/datacomp/source_text.h"

namespace {

constexpr u8 kMrAGrave = 0x88;
constexpr u8 kMrCCedilla = 0x8D;

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\r' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\r' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> SplitBars(const std::string& line) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : line) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

std::string LowerMacRoman(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = static_cast<char>(ToLowerMacRoman(static_cast<u8>(c)));
    return r;
}

// "(Adjectif Nom)" -> "<adjectif, nom>" (Mac Roman); "" for "(?)". A label
// too long for the token table is written with "/" and, if need be, with
// abbreviated names.
std::string LabelText(const std::string& source) {
    std::string inner = source;
    if (!inner.empty() && inner.front() == '(') inner.erase(0, 1);
    if (!inner.empty() && inner.back() == ')') inner.pop_back();
    std::istringstream words(inner);
    std::string w;
    std::vector<std::string> names;
    while (words >> w) {
        std::string mr;
        if (!Utf8ToMacRoman(w, mr)) return "";
        mr = LowerMacRoman(mr);
        if (mr == "preposition") mr = "pr\x8Eposition";
        else if (mr == "determinant") mr = "d\x8Eterminant";
        if (mr != "?") names.push_back(mr);
    }
    if (names.empty()) return "";
    static const std::map<std::string, std::string> kShort = {
        {"adverbe", "adv."}, {"adjectif", "adj."}, {"conjonction", "conj."}, {"interjection", "interj."},
        {"pr\x8Eposition", "pr\x8Ep."}, {"d\x8Eterminant", "d\x8Et."}, {"pronom", "pron."}};
    for (int form = 0; form < 3; ++form) {
        std::string out = "<";
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0) out += form == 0 ? ", " : "/";
            auto it = kShort.find(names[i]);
            out += (form == 2 && it != kShort.end()) ? it->second : names[i];
        }
        out += ">";
        if (out.size() <= kLdStringMax || form == 2) return out.substr(0, kLdStringMax);
    }
    return "";
}

// ---- Headwords ---------------------------------------------------------------

bool IsPlainLetter(u8 c) { return c >= 'a' && c <= 'z'; }
bool IsLigature(u8 c) { return c == kMrAe || c == kMrOe; }
u8 CodeOf(u8 c) {
    if (IsLigature(c)) return c == kMrAe ? kLdAe : kLdOe;
    return LdHeadwordCode(c);
}

struct Coded {
    std::string block;  // the two folded letters
    std::string key;    // the folded rest
    std::vector<u8> codes;  // type byte, headword codes, end code
    std::string reason;     // why it was dropped, when codes is empty
    u32 tail = 0;           // the last characters, written one code each before the end code
};

// Appends the codes of d[from..]; false when a character has no code.
bool AppendRest(const std::string& d, size_t from, std::vector<u8>& codes) {
    for (size_t i = from; i < d.size(); ++i) {
        const u8 c = static_cast<u8>(d[i]);
        const u8 code = CodeOf(c);
        if (code == 0 || code == kLdComma || code == kLdFullStop || code == kLdSlash) return false;
        codes.push_back(code);
    }
    codes.push_back(kLdEnd);
    return true;
}

Coded EncodeHeadword(const std::string& d) {
    Coded r;
    u8 folded[36];
    const u32 n = LdFoldWord(reinterpret_cast<const u8*>(d.c_str()), static_cast<u32>(d.size()), folded);
    if (d.find(' ') != std::string::npos) return r.reason = "multi-word", r;
    if (d.find('.') != std::string::npos) return r.reason = "dotted", r;
    if (d.size() > 35 || n >= 35) return r.reason = "longer than 35 bytes", r;
    if (d.size() < 2 || n < 2) return r.reason = "one letter", r;
    if (d[1] == '-' && static_cast<u8>(d[0]) != kMrAGrave) return r.reason = "hyphen as second letter", r;
    r.block = std::string(reinterpret_cast<const char*>(folded), 2);
    r.key = std::string(reinterpret_cast<const char*>(folded) + 2);
    if (folded[0] == 'a' && folded[1] < 'b') return r.reason = "a and a byte below b", r;
    const u8 d0 = static_cast<u8>(d[0]), d1 = static_cast<u8>(d[1]);
    const bool acc0 = LdAccentIndex(d0) >= 0, acc1 = LdAccentIndex(d1) >= 0;
    std::vector<u8>& c = r.codes;
    // The rest of the headword from `from` on, one code a character.
    const auto rest = [&](size_t from) {
        r.tail = static_cast<u32>(d.size() - from);
        return AppendRest(d, from, c);
    };
    bool ok = false;
    if (d0 == kMrCCedilla && d1 == kMrAGrave && d.size() == 2) {
        c = {kLdTypeSecondMark, kLdAGrave, kLdEnd};
        ok = true;
    } else if (IsLigature(d0) && (IsPlainLetter(d1) || acc1)) {
        c = {static_cast<u8>(d0 == kMrAe ? 11 : 13), CodeOf(d1)};
        ok = rest(2);
    } else if (IsPlainLetter(d0) && IsLigature(d1)) {
        c = {static_cast<u8>(d1 == kMrAe ? 12 : 14)};
        ok = rest(2);
    } else if (IsPlainLetter(d0) && acc1) {
        c = {kLdTypeSecondMark, CodeOf(d1)};
        if (d1 == kMrAGrave && d.size() == 2) ok = d0 != 'c' && rest(2);
        else if (d1 == kMrAGrave) ok = d[2] == '-' && (c.push_back(kLdHyphen), rest(3));
        else ok = rest(2);
    } else if (d0 == kMrAGrave && d1 == '-') {
        c = {kLdTypeFirstMark, kLdAGrave};
        ok = d.size() > 3 && rest(2);
    } else if (acc0 && IsPlainLetter(d1)) {
        c = {kLdTypeFirstMark, CodeOf(d0)};
        ok = rest(2);
    } else if (IsPlainLetter(d0) && IsPlainLetter(d1)) {
        if (d.size() == 2) {
            c = {kLdEnd};
            ok = true;
        } else if (IsLigature(static_cast<u8>(d[2]))) {
            c = {static_cast<u8>(static_cast<u8>(d[2]) == kMrAe ? 9 : 10)};
            ok = rest(3);
        } else {
            ok = rest(2);
        }
    }
    if (!ok) {
        c.clear();
        r.tail = 0;
        r.reason = "a letter the headword codes cannot express here";
    }
    return r;
}

// A character a headword token may hold: the reader folds a token's
// letters apart from the headword's codes, and these it folds alike.
bool HeadwordTokenChar(u8 c) { return IsPlainLetter(c) || c == 0x89 || c == 0x8E || c == 0x8F || c == 0x95; }

bool HeadwordTokenText(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return HeadwordTokenChar(static_cast<u8>(c)); });
}

// ---- Body ------------------------------------------------------------------

struct Meaning {
    std::string label;  // Mac Roman, "" for none
    std::vector<std::string> synonyms;  // Mac Roman
};

struct Entry {
    std::string display;  // Mac Roman
    Coded coded;
    std::vector<Meaning> meanings;
    bool verbOnly = false;
    // Test-only marks of a fixture source (the real thesaurus has none):
    int reg = 0;             // "{reg=N}" after the first label: register N
    std::string pointer;     // "(->)|word": a cross-reference to word
    bool continuation = false;  // "word{cont}": continues the entry before
};

// Test-only marks: the register labels at the escaped codes the synonym
// lists read as registers 1..5, and the cross-reference token.
constexpr int kRegisterCodes[6] = {0, 50, 66, 101, 78, 113};
const char* const kRegisterTokens[6] = {"", "", "[familier]", "[populaire]", "[litt\x8Eraire]", "[vieilli]"};
constexpr int kPointerToken = 54;
constexpr u32 kFirstHeadwordToken = kLdBodyTokenCount;  // tokens 159..190

std::string RegisterText(int reg) {
    if (reg == 1) return std::string(1, static_cast<char>(kLdAccents[2]));  // code 50 shows as a letter
    return std::string(kRegisterTokens[reg]) + " ";
}

bool TakeMark(std::string& s, const std::string& mark) {
    const size_t at = s.find(mark);
    if (at == std::string::npos) return false;
    s.erase(at, mark.size());
    return true;
}

// The escaped code of a character of a synonym, or -1.
int EscapedCode(u8 c) {
    for (int i = 0; i < 14; ++i)
        if (static_cast<u8>(kLdEscapedSingles[i]) == c) return i;
    if (c == '\'') return kLdEscApostrophe;
    if (c == '-') return kLdEscHyphen;
    if (c >= 'A' && c <= 'Z') return kLdEscAt + 1 + (c - 'A');
    if (c == '@') return kLdEscAt;
    if (c == kMrAe) return kLdEscAe;
    if (c == kMrOe) return kLdEscOe;
    if (c == '&') return kLdEscAmpersand;
    const u8 h = LdHeadwordCode(c);
    if ((h >= kLdFirstLetter && h < kLdFirstLetter + 26) || (h >= kLdFirstAccent && h < kLdEnd)) return h;
    return -1;
}

int NibbleLetter(u8 c) {
    for (int i = 0; i < 12; ++i)
        if (kLdNibbleLetters[i] == c) return 3 + i;
    return -1;
}

// Nibbles that write the characters; false when one has no code.
bool CharNibbles(const std::string& s, std::vector<u8>& out) {
    for (char ch : s) {
        const u8 c = static_cast<u8>(ch);
        if (c == ' ') {
            out.push_back(kLdNibbleBlank);
            continue;
        }
        const int l = NibbleLetter(c);
        if (l >= 0) {
            out.push_back(static_cast<u8>(l));
            continue;
        }
        const int e = EscapedCode(c);
        if (e < 0) return false;
        out.insert(out.end(), {kLdNibbleEscape, static_cast<u8>(e >> 4), static_cast<u8>(e & 15)});
    }
    return true;
}

bool Writable(const std::string& s) {
    std::vector<u8> n;
    if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string::npos) return false;
    return CharNibbles(s, n);
}

struct Tables {
    std::map<std::string, int> token;   // string -> token index
    std::map<std::string, int> phrase;  // string -> phrase index
    std::vector<std::string> tokens = std::vector<std::string>(kLdTokenCount);
    std::vector<std::string> phrases = std::vector<std::string>(kLdPhraseCount);
};

void PutEscape(std::vector<u8>& n, int code) {
    n.insert(n.end(), {kLdNibbleEscape, static_cast<u8>(code >> 4), static_cast<u8>(code & 15)});
}
void PutPhrase(std::vector<u8>& n, int index) {
    n.insert(n.end(), {kLdNibblePhrase, static_cast<u8>((index + 1) >> 4), static_cast<u8>((index + 1) & 15)});
}

// The 4-bit codes of one character (CharNibbles'), 0 when it has none.
u32 CharCost(u8 c) {
    if (c == ' ' || NibbleLetter(c) >= 0) return 1;
    return EscapedCode(c) >= 0 ? 3 : 0;
}

// A token or a phrase is three codes.
constexpr u32 kTableStringCost = 3;

// Writes a string in the fewest codes: characters one by one (", " as the
// comma-and-blank code), and a table string wherever one ends before a
// blank or at the end (the blank the expansion puts after a table string
// stands for the one of the text). Returns true when a table string is
// the last code, that is when the written text ends with a blank.
bool PutString(std::vector<u8>& n, const Tables& t, const std::string& s) {
    constexpr u32 kNone = 0xFFFFFFFFu;
    const size_t len = s.size();
    const auto commaBlank = [&](size_t i) { return s[i] == ',' && i + 1 < len && s[i + 1] == ' '; };
    // best[i]: the fewest codes of s[i..]; take[i]: the length of the table
    // string that opens it, 0 for one character or the comma and blank.
    std::vector<u32> best(len + 2, kNone);
    std::vector<size_t> take(len + 1, 0);
    best[len] = 0;
    for (size_t i = len; i-- > 0;) {
        if (commaBlank(i)) {
            if (best[i + 2] != kNone) best[i] = kTableStringCost + best[i + 2];
        } else {
            const u32 one = CharCost(static_cast<u8>(s[i]));
            if (one != 0 && best[i + 1] != kNone) best[i] = one + best[i + 1];
        }
        for (size_t j = i + 1; j <= len && j - i <= kLdStringMax; ++j) {
            if (j < len && s[j] != ' ') continue;
            const size_t next = j < len ? j + 1 : len;
            if (best[next] == kNone || kTableStringCost + best[next] >= best[i]) continue;
            const std::string part = s.substr(i, j - i);
            if (t.token.count(part) == 0 && t.phrase.count(part) == 0) continue;
            best[i] = kTableStringCost + best[next];
            take[i] = j - i;
        }
    }
    bool lastIsTable = false;
    for (size_t i = 0; i < len;) {
        lastIsTable = take[i] != 0;
        if (take[i] != 0) {
            const std::string part = s.substr(i, take[i]);
            auto tk = t.token.find(part);
            if (tk != t.token.end()) PutEscape(n, kLdEscFirstToken + tk->second);
            else PutPhrase(n, t.phrase.at(part));
            i += take[i] + (i + take[i] < len ? 1 : 0);
        } else if (commaBlank(i)) {
            PutEscape(n, kLdEscCommaBlank);
            i += 2;
        } else {
            CharNibbles(s.substr(i, 1), n);
            ++i;
        }
    }
    return lastIsTable;
}

// A meaning's synonyms as the text shows them.
std::string SynonymLine(const Meaning& m) {
    std::string line;
    for (size_t k = 0; k < m.synonyms.size(); ++k) line += (k > 0 ? ", " : "") + m.synonyms[k];
    return line;
}

// The body's 4-bit codes, in units that must not be split by a re-aligning
// no-op; the first unit is the first body code (two nibbles, no escape).
std::vector<std::vector<u8>> BodyUnits(const Entry& e, const Tables& t) {
    std::vector<std::vector<u8>> units;
    const int first = e.verbOnly ? kLdVerbLabelCode : kLdEscNothing;
    units.push_back({static_cast<u8>(first >> 4), static_cast<u8>(first & 15)});
    if (e.reg > 0) {
        std::vector<u8> u;
        PutEscape(u, kRegisterCodes[e.reg]);
        units.push_back(u);
    }
    if (!e.pointer.empty()) {
        // Bytes 23 and 127 after the first: the token, then a phrase code.
        std::vector<u8> u;
        PutEscape(u, kLdEscFirstToken + kPointerToken);
        PutPhrase(u, t.phrase.at(":"));
        CharNibbles(e.pointer, u);
        units.push_back(u);
    }
    bool endsWithBlank = false;
    for (size_t m = 0; m < e.meanings.size(); ++m) {
        const Meaning& mm = e.meanings[m];
        std::vector<u8> u;
        if (m > 0) {
            // A blank always stands before a line break (the synonym lists
            // cut groups there).
            if (!endsWithBlank) u.push_back(kLdNibbleBlank);
            PutEscape(u, kLdEscLineBreak);
        }
        if (!mm.label.empty() && !(m == 0 && e.verbOnly)) PutString(u, t, mm.label);
        PutPhrase(u, t.phrase.at("$"));
        units.push_back(u);
        std::vector<u8> v;
        endsWithBlank = PutString(v, t, SynonymLine(mm));
        units.push_back(v);
    }
    return units;
}

// Packs nibbles into bytes (high half first); a code that would make a 0
// byte (an escaped slash in a low half) is preceded by the no-op escape,
// which shifts its alignment.
std::vector<u8> Pack(const std::vector<std::vector<u8>>& units, size_t noOpAfterFirst) {
    std::vector<u8> nib;
    auto put = [&](const u8* code, size_t n) {
        const size_t before = nib.size();
        nib.insert(nib.end(), code, code + n);
        for (size_t i = before & ~size_t(1); i + 1 < nib.size(); i += 2)
            if (nib[i] == 0 && nib[i + 1] == 0) {
                nib.resize(before);
                PutEscape(nib, kLdEscNothing);
                nib.insert(nib.end(), code, code + n);
                return;
            }
    };
    for (size_t k = 0; k < units.size(); ++k) {
        const std::vector<u8>& u = units[k];
        if (k == 0) {
            nib.insert(nib.end(), u.begin(), u.end());
            for (size_t j = 0; j < noOpAfterFirst; ++j) PutEscape(nib, kLdEscNothing);
            continue;
        }
        // One code at a time: an escape or a phrase with its two halves.
        for (size_t i = 0; i < u.size();) {
            const size_t n = (u[i] == kLdNibbleEscape || u[i] == kLdNibblePhrase) ? 3 : 1;
            put(u.data() + i, std::min(n, u.size() - i));
            i += n;
        }
    }
    // A last 0 in a high half would make a 0 byte with the filler: a blank
    // (removed by the expansion's finishing) takes the filler's place.
    if (nib.size() % 2 == 1) nib.push_back(nib.back() == 0 ? kLdNibbleBlank : kLdNibbleFiller);
    std::vector<u8> bytes;
    for (size_t i = 0; i + 1 < nib.size(); i += 2) bytes.push_back(static_cast<u8>(nib[i] * 16 + nib[i + 1]));
    return bytes;
}

// The patterns the synonym reader takes for a register label or a pointer,
// looked for where it looks (body bytes from the first, or two further on).
bool FormsReaderPattern(const std::vector<u8>& b) {
    auto at = [&](size_t i) -> int { return i < b.size() ? b[i] : 0; };
    for (size_t shift : {size_t(0), size_t(2)}) {
        const int b0 = at(shift), b1 = at(shift + 1), h = at(shift + 2) >> 4, b3 = at(shift + 3);
        if (b0 == 118 || b0 == 116) {
            if (b3 == 66 || b3 == 50 || b3 == 101 || b3 == 78 || b3 == 113) return true;
        } else if ((b1 == 20 && h == 2) || (b1 == 19 && h == 2) || (b1 == 22 && h == 5) || (b1 == 20 && h == 14) ||
                   (b1 == 23 && h == 1)) {
            return true;
        }
    }
    for (size_t i = 0; i < 6; ++i)
        if (at(i) == 23 && at(i + 1) >= 112 && at(i + 1) <= 127) return true;
    return false;
}

// The intended display text of an entry.
std::string ExpectedText(const Entry& e, const Tables& /*t*/) {
    std::string s = e.display + " ";
    if (e.verbOnly) s += "<verbe> ";
    if (e.reg > 0) s += RegisterText(e.reg);
    if (!e.pointer.empty()) s += "voir : " + e.pointer;
    for (size_t m = 0; m < e.meanings.size(); ++m) {
        const Meaning& mm = e.meanings[m];
        if (m > 0) s += " \n ";
        const std::string label = (m == 0 && e.verbOnly) ? "" : mm.label;
        if (!label.empty()) s += label + " ";
        s += m == 0 ? "\n SYN : * " : "SYN : * ";
        s += SynonymLine(mm);
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.back() != '.' && s.back() != '>') s += '.';
    return s;
}

std::vector<u8> EncodeBody(const Entry& e, const Tables& t) {
    const auto units = BodyUnits(e, t);
    for (size_t k = 0;; ++k) {
        std::vector<u8> b = Pack(units, k);
        const bool marked = e.reg > 0 || !e.pointer.empty();
        if (marked || !FormsReaderPattern(b) || k > 4) return b;
    }
}

// Display bytes of the entry's text, as expanded.
size_t ExpectedBytes(const Entry& e, const Tables& t) { return ExpectedText(e, t).size(); }

// Cuts the entry until its row fits: the display text and the row of raw
// codes (headword, marker and one byte per 4-bit code) stay below 999.
bool FitEntry(Entry& e, const Tables& t) {
    bool cut = false;
    for (;;) {
        const std::vector<u8> b = EncodeBody(e, t);
        if (ExpectedBytes(e, t) <= 990 && e.display.size() + 4 + 2 * b.size() <= 990) return cut;
        cut = true;
        Meaning& last = e.meanings.back();
        if (!last.synonyms.empty()) last.synonyms.pop_back();
        if (last.synonyms.empty() && e.meanings.size() > 1) e.meanings.pop_back();
        else if (last.synonyms.empty()) return cut;
    }
}

// The word endings worth a table string, best first. A table string is
// followed by a blank when it is expanded, so it can stand for the end of
// a word with the blank after it, or with the comma and blank after it when
// the word ends a synonym that another follows; a word is then written as
// characters and at most one ending. Chosen greedily: the ending that
// saves the most codes over all uses of the words it ends, given the
// endings already chosen, less its own bytes in the table.
std::vector<std::string> ChooseEndings(const std::vector<Entry>& entries, size_t wanted) {
    // What follows a word: nothing, a blank (the next word, or the line
    // break of the next meaning), or the comma and blank of a next synonym.
    enum After : u32 { kNothing, kBlank, kComma };
    constexpr u32 kAfterCodes[3] = {0, 1, kTableStringCost};
    std::map<std::pair<std::string, u32>, u32> uses;
    for (const Entry& e : entries)
        for (size_t m = 0; m < e.meanings.size(); ++m) {
            const std::vector<std::string>& synonyms = e.meanings[m].synonyms;
            for (size_t k = 0; k < synonyms.size(); ++k) {
                const std::string& s = synonyms[k];
                for (size_t from = 0; from < s.size();) {
                    size_t to = s.find(' ', from);
                    if (to == std::string::npos) to = s.size();
                    const u32 after = to < s.size() ? kBlank
                                      : k + 1 < synonyms.size()      ? kComma
                                      : m + 1 < e.meanings.size()    ? kBlank
                                                                     : kNothing;
                    if (to > from) ++uses[{s.substr(from, to - from), after}];
                    from = to + 1;
                }
            }
        }
    struct Word {
        u32 uses = 0;
        u32 codes = 0;  // as written so far, with what follows it
    };
    std::vector<Word> words;
    // Per ending: the words it ends, with the codes they would then take.
    std::unordered_map<std::string, std::vector<std::pair<u32, u32>>> ends;
    for (const auto& [key, n] : uses) {
        const auto& [w, after] = key;
        std::vector<u32> before(w.size() + 1, 0);
        for (size_t i = 0; i < w.size(); ++i) before[i + 1] = before[i] + CharCost(static_cast<u8>(w[i]));
        const u32 index = static_cast<u32>(words.size());
        words.push_back({n, before[w.size()] + kAfterCodes[after]});
        for (size_t i = 0; i < w.size(); ++i) {
            const std::string ending = w.substr(i);
            const u32 codes = before[i] + kTableStringCost;
            if (ending.size() <= kLdStringMax)
                ends[ending].push_back({index, codes + (after == kComma ? kTableStringCost : 0)});
            if (after == kComma && ending.size() < kLdStringMax) ends[ending + ","].push_back({index, codes});
        }
    }
    const auto saving = [&](const std::string& ending) {
        i64 codes = 0;
        for (const auto& [w, c] : ends.at(ending))
            if (c < words[w].codes) codes += static_cast<i64>(words[w].uses) * (words[w].codes - c);
        return codes - 2 * static_cast<i64>(ending.size());
    };
    // Savings only fall as endings are chosen: a saving taken from the
    // queue is checked again before it is trusted.
    using Candidate = std::pair<i64, std::string>;
    const auto later = [](const Candidate& a, const Candidate& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    };
    std::priority_queue<Candidate, std::vector<Candidate>, decltype(later)> queue(later);
    for (const auto& [ending, list] : ends) {
        const i64 v = saving(ending);
        if (v > 0) queue.push({v, ending});
    }
    std::vector<std::string> chosen;
    while (!queue.empty() && chosen.size() < wanted) {
        Candidate top = queue.top();
        queue.pop();
        top.first = saving(top.second);
        if (top.first <= 0) continue;
        if (!queue.empty() && later(top, queue.top())) {
            queue.push(top);
            continue;
        }
        for (const auto& [w, c] : ends.at(top.second)) words[w].codes = std::min(words[w].codes, c);
        chosen.push_back(top.second);
    }
    return chosen;
}

// Tables: labels first (the verb label at token 50), then the word endings
// that save the most, tokens before phrases; phrase 0 is the synonym mark
// "$".
Tables BuildTables(const std::vector<Entry>& entries) {
    Tables t;
    std::map<std::string, u32> labelUse;
    for (const Entry& e : entries)
        for (const Meaning& m : e.meanings)
            if (!m.label.empty()) ++labelUse[m.label];
    t.tokens[50] = "<verbe>";
    t.token["<verbe>"] = 50;
    bool marks = false;
    for (const Entry& e : entries) marks = marks || e.reg > 0 || !e.pointer.empty() || e.continuation;
    if (marks) {
        t.tokens[1] = kRegisterTokens[2];
        t.tokens[36] = kRegisterTokens[3];
        t.tokens[13] = kRegisterTokens[4];
        t.tokens[48] = kRegisterTokens[5];
        t.tokens[kPointerToken] = "voir";
    }
    std::vector<std::pair<u32, std::string>> labels;
    for (const auto& [s, n] : labelUse)
        if (s != "<verbe>") labels.push_back({n, s});
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    int slot = marks ? 55 : 51;
    std::vector<std::string> labelPhrases;
    for (const auto& [n, s] : labels) {
        if (s.size() > kLdStringMax) continue;
        if (slot < static_cast<int>(kLdBodyTokenCount)) {
            t.tokens[slot] = s;
            t.token[s] = slot++;
        } else {
            labelPhrases.push_back(s);
        }
    }
    size_t free = 0;
    for (u32 i = 0; i < kLdBodyTokenCount; ++i) free += t.tokens[i].empty() ? 1 : 0;
    const size_t firstPhrase = 1 + (marks ? 1 : 0) + labelPhrases.size();
    free += firstPhrase < 255 ? 255 - firstPhrase : 0;
    std::vector<std::string> endings = ChooseEndings(entries, free);
    // A string the table holds already (a label, a mark) takes no place.
    std::erase_if(endings, [&](const std::string& s) {
        return t.token.count(s) != 0 || s == "$" || s == ":" || std::count(labelPhrases.begin(), labelPhrases.end(), s) != 0;
    });
    // Tokens and phrases cost the body alike, but a headword can end only
    // with a token: the endings a headword can use go first.
    std::stable_partition(endings.begin(), endings.end(), HeadwordTokenText);
    size_t next = 0;
    for (int i = 0; i < static_cast<int>(kLdBodyTokenCount); ++i) {
        if (!t.tokens[i].empty() || next >= endings.size()) continue;
        t.tokens[i] = endings[next];
        t.token[endings[next++]] = i;
    }
    t.phrases[0] = "$";
    t.phrase["$"] = 0;
    int p = 1;
    if (marks) {
        t.phrases[p] = ":";
        t.phrase[":"] = p++;
    }
    for (const std::string& s : labelPhrases) {
        t.phrases[p] = s;
        t.phrase[s] = p++;
    }
    for (; p < 255 && next < endings.size(); ++p) {
        t.phrases[p] = endings[next];
        t.phrase[endings[next++]] = p;
    }
    return t;
}

std::vector<u8> StringTable(const std::vector<std::string>& strings, u32 offsets) {
    std::vector<u8> v, pool;
    for (u32 i = 0; i < offsets; ++i) {
        PutU16(v, static_cast<u32>(pool.size()));
        if (i < strings.size()) pool.insert(pool.end(), strings[i].begin(), strings[i].end());
    }
    v.insert(v.end(), pool.begin(), pool.end());
    return v;
}

// Source headwords to entries: lower-cased, equal headwords merged.
std::vector<Entry> CollectEntries(const std::vector<ThesaurusHeadword>& source, LitDictBlocks& out) {
    std::map<std::string, size_t> byDisplay;
    std::vector<Entry> entries;
    for (const ThesaurusHeadword& h : source) {
        std::string mr;
        if (!Utf8ToMacRoman(Trim(h.word), mr)) {
            ++out.dropped["a letter without a Mac Roman byte"];
            continue;
        }
        mr = LowerMacRoman(mr);
        const bool continuation = TakeMark(mr, "{cont}");
        Coded c;
        if (mr == "\x88") {
            c.block = "aa";
            c.codes = {kLdTypeSecondMark, kLdAGrave, kLdEnd};
        } else {
            c = EncodeHeadword(mr);
            if (c.codes.empty()) {
                ++out.dropped[c.reason];
                continue;
            }
        }
        auto it = byDisplay.find(mr);
        if (it == byDisplay.end()) {
            it = byDisplay.emplace(mr, entries.size()).first;
            entries.emplace_back();
            entries.back().display = mr == "\x88" ? std::string("a\x88") : mr;
            entries.back().coded = c;
        }
        Entry& e = entries[it->second];
        e.continuation = continuation;
        for (const ThesaurusMeaning& m : h.meanings) {
            Meaning mm;
            std::string label = m.label;
            for (int r = 1; r <= 5; ++r)
                if (TakeMark(label, "{reg=" + std::to_string(r) + "}")) e.reg = r;
            if (label == "(->)" && !m.synonyms.empty()) {
                Utf8ToMacRoman(Trim(m.synonyms[0]), e.pointer);
                continue;
            }
            mm.label = LabelText(label);
            std::set<std::string> seen;
            for (const std::string& s : m.synonyms) {
                std::string smr;
                if (!Utf8ToMacRoman(Trim(s), smr) || !Writable(smr) || smr.size() > 60 || !seen.insert(smr).second ||
                    mm.synonyms.size() >= kLitDictSynonymsPerLine) {
                    ++out.droppedSynonyms;
                    continue;
                }
                mm.synonyms.push_back(smr);
            }
            if (!mm.synonyms.empty()) e.meanings.push_back(mm);
        }
    }
    std::vector<Entry> kept;
    for (Entry& e : entries) {
        if (e.meanings.empty() && e.pointer.empty()) {
            ++out.dropped["no synonym with codes"];
            continue;
        }
        e.verbOnly = !e.meanings.empty();
        for (const Meaning& m : e.meanings) e.verbOnly = e.verbOnly && m.label == "<verbe>";
        kept.push_back(std::move(e));
    }
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        if (a.coded.block != b.coded.block) return a.coded.block < b.coded.block;
        if (a.coded.key != b.coded.key) return a.coded.key < b.coded.key;
        return a.display < b.display;
    });
    return kept;
}

}  // namespace

bool ParseThesaurus(const std::string& text, std::vector<ThesaurusHeadword>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) {
        error = "empty thesaurus";
        return false;
    }
    u32 lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (Trim(line).empty()) continue;
        std::vector<std::string> head = SplitBars(line);
        if (head.size() != 2) {
            error = "line " + std::to_string(lineNo) + ": expected word|count";
            return false;
        }
        ThesaurusHeadword h;
        h.word = head[0];
        const int n = std::atoi(head[1].c_str());
        for (int k = 0; k < n && std::getline(in, line); ++k) {
            ++lineNo;
            std::vector<std::string> parts = SplitBars(line);
            ThesaurusMeaning m;
            m.label = Trim(parts[0]);
            for (size_t i = 1; i < parts.size(); ++i)
                if (!Trim(parts[i]).empty()) m.synonyms.push_back(parts[i]);
            h.meanings.push_back(m);
        }
        out.push_back(std::move(h));
    }
    return true;
}

// Marked entries that extend the display of the last full entry before
// them in their block become continuations: type 1 and a headword token.
void MakeContinuations(std::vector<Entry>& entries, Tables& t) {
    u32 token = kFirstHeadwordToken;
    const Entry* stem = nullptr;
    for (Entry& e : entries) {
        const bool extends = stem != nullptr && stem->coded.block == e.coded.block &&
                             e.display.size() > stem->display.size() &&
                             e.display.compare(0, stem->display.size(), stem->display) == 0 &&
                             stem->coded.codes.back() == kLdEnd;
        if (!e.continuation || !extends || token >= kLdTokenCount) {
            e.continuation = false;
            stem = &e;
            continue;
        }
        t.tokens[token] = e.display.substr(stem->display.size());
        e.coded.codes = {kLdTypeContinuation, static_cast<u8>(kLdFirstToken + token)};
        ++token;
    }
}

// The end of an entry's headword that a token may write: its last
// characters written one code each, as far back as they are such letters.
std::string TokenTail(const Entry& e) {
    const std::string& d = e.display;
    size_t from = d.size() - std::min<size_t>(e.coded.tail, d.size());
    while (from < d.size() && !HeadwordTokenChar(static_cast<u8>(d[from]))) ++from;
    for (size_t i = d.size(); i > from; --i)
        if (!HeadwordTokenChar(static_cast<u8>(d[i - 1]))) return d.substr(i);
    return d.substr(from);
}

// Headwords end with a token where one fits (its code closes the headword
// in place of the end code): the free headword tokens take the endings that
// save the most bytes, given the body tokens headwords can use as well.
// The stem of a continuation keeps its end code (the continuation reads
// the stem without the token).
void AddHeadwordEndings(std::vector<Entry>& entries, Tables& t) {
    std::vector<std::string> tails(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].coded.codes.size() >= 2 && entries[i].coded.codes.back() == kLdEnd)
            tails[i] = TokenTail(entries[i]);
    for (size_t i = 0, stem = 0; i < entries.size(); ++i) {
        if (entries[i].coded.codes.front() != kLdTypeContinuation) stem = i;
        else tails[stem].clear();
    }
    const auto ends = [](const std::string& tail, const std::string& s) {
        return s.size() <= tail.size() && tail.compare(tail.size() - s.size(), s.size(), s) == 0;
    };
    // Bytes a tail saves with the tokens so far: its longest token ending.
    std::vector<u32> saved(entries.size(), 0);
    const auto update = [&](const std::string& s) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (ends(tails[i], s)) saved[i] = std::max(saved[i], static_cast<u32>(s.size()));
    };
    for (const std::string& s : t.tokens)
        if (HeadwordTokenText(s)) update(s);
    std::map<std::string, std::vector<u32>> candidates;
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t k = 0; k < tails[i].size(); ++k)
            if (tails[i].size() - k <= kLdStringMax) candidates[tails[i].substr(k)].push_back(static_cast<u32>(i));
    const auto saving = [&](const std::string& s, const std::vector<u32>& list) {
        i64 bytes = 0;
        for (const u32 i : list) bytes += s.size() > saved[i] ? static_cast<i64>(s.size() - saved[i]) : 0;
        return bytes - static_cast<i64>(s.size());
    };
    for (u32 slot = kFirstHeadwordToken; slot < kLdTokenCount; ++slot) {
        if (!t.tokens[slot].empty()) continue;
        i64 best = 0;
        const std::string* pick = nullptr;
        for (const auto& [s, list] : candidates) {
            if (static_cast<i64>(s.size()) * static_cast<i64>(list.size()) <= best) continue;
            const i64 v = saving(s, list);
            if (v > best) {
                best = v;
                pick = &s;
            }
        }
        if (pick == nullptr) break;
        t.tokens[slot] = *pick;
        update(*pick);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (saved[i] == 0) continue;
        std::vector<u8>& codes = entries[i].coded.codes;
        const std::string ending = tails[i].substr(tails[i].size() - saved[i]);
        // The first token of the longest ending (a body token before a headword one).
        const auto token = std::find(t.tokens.begin(), t.tokens.end(), ending) - t.tokens.begin();
        codes.resize(codes.size() - 1 - saved[i]);
        codes.push_back(static_cast<u8>(kLdFirstToken + token));
    }
}

LitDictBlocks CompileLitDict(const std::vector<ThesaurusHeadword>& source) {
    LitDictBlocks out;
    std::vector<Entry> entries = CollectEntries(source, out);
    Tables tables = BuildTables(entries);
    MakeContinuations(entries, tables);
    AddHeadwordEndings(entries, tables);
    out.tokens = StringTable(tables.tokens, 192);
    out.phrases = StringTable(tables.phrases, 257);
    struct Record {
        std::string key;
        u32 first, offset;
    };
    std::vector<Record> records;
    std::vector<u8>& text = out.text;
    for (u32 i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (FitEntry(e, tables)) ++out.cutEntries;
        if (records.empty() || records.back().key != e.coded.block)
            records.push_back({e.coded.block, i, static_cast<u32>(text.size())});
        text.push_back(0);
        text.insert(text.end(), e.coded.codes.begin(), e.coded.codes.end());
        const std::vector<u8> body = EncodeBody(e, tables);
        text.insert(text.end(), body.begin(), body.end());
        out.headwords.push_back(e.display);
        out.keys.push_back(e.coded.block + e.coded.key);
        out.expected.push_back(ExpectedText(e, tables));
    }
    out.entries = static_cast<u32>(entries.size());
    const u32 total = out.entries, size = static_cast<u32>(text.size());
    records.push_back({"\xFF\xFF", total, size});
    records.push_back({"\xFF\xFF", total, size});
    PutU16(out.index, static_cast<u32>(records.size()));
    PutU32(out.index, total);
    PutU32(out.index, size);
    for (u32 r = 0; r < records.size(); ++r) {
        out.index.push_back(static_cast<u8>(records[r].key[0]));
        out.index.push_back(static_cast<u8>(records[r].key[1]));
        PutU32(out.index, records[r].first);
        PutU32(out.index, records[r].offset);
        PutU16(out.index, r);
    }
    return out;
}

void InstallLitDictBlocks(const LitDictBlocks& b) {
    ConvertLitDictIndex(b.index.data(), static_cast<u32>(b.index.size()));
    gLitDictText.View(const_cast<u8*>(b.text.data()), static_cast<u32>(b.text.size()));
    gLitDictOffsetsA.View(const_cast<u8*>(b.tokens.data()), static_cast<u32>(b.tokens.size()));
    gLitDictOffsetsB.View(const_cast<u8*>(b.phrases.data()), static_cast<u32>(b.phrases.size()));
}

std::vector<u8> RegisterCountBlock(const LitDictBlocks& b) {
    InstallLitDictBlocks(b);
    const u32 n = CountReferenceEntriesWithRegister();
    return {static_cast<u8>(n >> 24), static_cast<u8>(n >> 16), static_cast<u8>(n >> 8), static_cast<u8>(n)};
}

std::vector<std::string> CheckLitDict(const LitDictBlocks& b) {
    std::vector<std::string> diffs;
    InstallLitDictBlocks(b);
    constexpr u32 kChunk = 512;
    BoundedArray<BoundedString> rows;
    InitByteMatrix(rows, kChunk, kLitDictRowBytes);
    BoundedString word;
    InitByteArray(word, 36);
    for (u32 s = 1; s < b.entries; s += kChunk) {
        u32 first = 0, n = kChunk, entry = s + kChunk / 2;
        ReadDictEntryRows(1, word, rows, first, n, entry);
        for (u32 i = 0; i < n; ++i) {
            const u32 e = first + i;
            if (e == 0 || e >= b.entries) continue;
            const BoundedString& row = rows.data[i];
            std::string got(reinterpret_cast<const char*>(row.data + 2));
            if (got != b.expected[e] || row.data[1] != b.headwords[e].size())
                diffs.push_back("entry " + std::to_string(e) + " " + MacRomanToUtf8(b.headwords[e]) + ": [" +
                                MacRomanToUtf8(got) + "] instead of [" + MacRomanToUtf8(b.expected[e]) + "]");
        }
    }
    // Each headword locates the first entry of its key, at or before its own.
    for (u32 e = 1; e < b.entries; ++e) {
        CopyCString(word, b.headwords[e].c_str());
        u32 first = 0, n = 0, entry = 0;
        const u16 exact = ReadDictEntryRows(0, word, rows, first, n, entry);
        if (exact != 1 || entry > e || (entry < e && b.keys[entry] != b.keys[e]))
            diffs.push_back("lookup " + MacRomanToUtf8(b.headwords[e]) + ": entry " + std::to_string(entry) +
                            " exact " + std::to_string(exact));
    }
    return diffs;
}
