// The decision tree of the explanation texts, shared by both interface
// languages. It reads the report fields of the finding and the words of
// the sentence, and appends the passages of the chosen language from the
// table of explanation_texts.cpp. The two
// languages take the same tests in the same order except in three places,
// named where they occur: the closing mark of the homophone pair (code 32),
// the "à" test of the French word-sequence chain (code 40), and the word
// order of the phrases of codes 41, 44 and 45.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "checking/explanation.h"
#include "checking/explanation_texts.h"
#include "checking/word_access.h"
#include "frame/bounded_string.h"
#include "frame/format.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/settings.h"
#include "frame/tables.h"

// Builds the explanation text for one finding. FormatErrorExplanation chooses the text language,
// and BuildErrorExplanation clears the explanation buffer and dispatches on the finding code. Each
// Explain function reads the report globals (gErrorVariant, gErrorDetail, gErrorExtent, gender,
// number, person) and the words around gLastErrorPos, then appends table passages through Say.
// Which tests run depends on the checking language (gCheckingLanguage); which table texts are
// printed, and in what word order, depends on the interface language carried in Builder. The
// shared gWordClassNames list must be filled (class names for codes 41 and 45, category names for
// code 40) before any name lookup. The three optional callbacks below are each skipped when null.
HomophoneDescriber gHomophoneDescriber = nullptr;
// Consulted by StartsWithVowelSound only for words beginning with h, y, o or u; while it is null,
// those words count as starting with a consonant.
VowelSoundTest gVowelSoundTest = nullptr;
// Called by ExplainVerbConstruction with the report's extent, before its passages are appended,
// and only when that extent is not negative.
BaseFormWriter gBaseFormWriter = nullptr;

namespace {

// The closing marks that PrintPairEntry puts where a pair entry has its '=', one byte each in the
// Mac Roman encoding the frame uses.
constexpr u8 kEnglishClosingQuote = 0xD3;  // ”
constexpr u8 kFrenchClosingQuote = 0xC8;   // »
// ExplainFrenchSequence compares gErrorVariant against this byte to pick its capital-A passage.
constexpr u8 kFrenchVerbCapitalA = 0xCB;   // À, the variant of the accented capital
// A gErrorExtent value that switches off the word-before table in the English default case, and
// the French "à" test under the French interface.
constexpr u16 kSpellingFormRoad = 127;

// A working string of the builder: at most N - 1 characters, always
// terminated.
template <u32 N>
struct WorkString {
    // Zero-initialised, so text is a valid empty string even before the first Clear or Append.
    char text[N] = {};
    u32 length = 0;

    // Only the first byte is reset; later bytes keep old characters, but the terminator written by
    // Append hides them.
    void Clear() {
        length = 0;
        text[0] = 0;
    }
    // Stops at N - 1 characters and drops the rest of s silently; for a Phrase (N = 72), appending
    // 80 characters keeps 71.
    void Append(const char* s) {
        while (*s != 0 && length + 1 < N) text[length++] = *s++;
        text[length] = 0;
    }
};
using Phrase = WorkString<72>;

// french is 0 for English texts and nonzero for French; FormatErrorExplanation passes 0 or 1. Text
// looks up a table passage in that language.
struct Builder {
    u16 french;
    const char* Text(TextId id) const { return ExplanationText(id, french); }
};

// Appends one passage, formatted with the arguments. The argument list is
// anchored on the format: va_start after the u16 text id (promoted to int)
// would be undefined.
void AppendPassage(const char* format, ...) {
    // The passage is formatted into this local buffer first and then appended as a "%s" argument,
    // so a '%' produced by formatting is not read as a directive a second time.
    char piece[kExplanationCapacity];
    va_list arguments;
    va_start(arguments, format);
    FormatToBufferV(piece, static_cast<i32>(sizeof piece), format, arguments);
    va_end(arguments);
    AppendExplanationText("%s", piece);
}
// The arguments pass unchanged into the variadic AppendPassage, so each must already have the type
// its text's format expects: strings as const char*, and counts cast to int (see codes 61 and 63).
template <typename... Arguments>
void Say(const Builder& b, TextId id, Arguments... arguments) {
    AppendPassage(b.Text(id), arguments...);
}

// ---- Words of the sentence --------------------------------------------------

const WordRecord& Word(i32 i) { return gWords[i < 0 ? 0 : i]; }
// The reported word's index. Helpers read p - 1 and p - 2 freely because Word clamps a negative
// index to 0; at p = 0, the "previous word" is therefore word 0 itself.
i32 P() { return gLastErrorPos; }

// Yields "" when the string has no data or a count of 0, so no format argument built from a word
// is ever null.
const char* Chars(const BoundedString& s) {
    return s.data != nullptr && s.count > 0 ? reinterpret_cast<const char*>(s.data) : "";
}
// The word as printed in the passages.
const char* Token(i32 i) { return Chars(Word(i).SeparatorText); }
// These helpers read only the first reading ([0]) of a word's analysis; Feature2 reads the second
// feature byte.
u8 Class(i32 i) { return Word(i).ReadingClasses[0]; }
u8 Feature(i32 i) { return Word(i).ReadingFeatures[0]; }
u8 Feature2(i32 i) { return Word(i).ReadingFeatures[1]; }
u8 Category(i32 i) { return Word(i).ReadingCategories[0]; }
u8 Mark(i32 i) { return Word(i).ReadingMarks[0]; }
// Exact match only; TextIsLoosely and TextIsAnyCase are the case-tolerant forms.
bool TextIs(i32 i, const char* x) { return CompareWordText(Word(i).WordText, x) == kCompareEqual; }
// Passed as `lowered` so that every letter of the word is lowered.
constexpr i32 kEveryLetter = 0x7FFFFFFF;

// Word i's text as x once its first `lowered` letters are lowered and a
// final full stop ("and I." taken as an initial) dropped.
bool TextIsLowered(i32 i, const char* x, i32 lowered) {
    const BoundedString& t = Word(i).WordText;
    i32 n = GetStringLength(t);
    // A lone "." (n = 1) is kept, so it never becomes an empty word.
    if (n > 1 && t.data[n - 1] == '.') --n;
    // Example: "A." against "a" gives n = 2, which drops to 1; the lengths match, 'A' is lowered
    // to 'a', and the result is true.
    if (n == 0 || static_cast<i32>(std::strlen(x)) != n) return false;
    for (i32 k = 0; k < n; ++k) {
        u8 c = t.data[k];
        // Lowers ASCII capitals only; accented Mac Roman capitals are compared as they stand.
        if (k < lowered && c >= 'A' && c <= 'Z') c = static_cast<u8>(c + 32);
        if (c != static_cast<u8>(x[k])) return false;
    }
    return true;
}
// The word as x once a capital first letter (a sentence's first word) is
// lowered.
bool TextIsLoosely(i32 i, const char* x) { return TextIsLowered(i, x, 1); }
// A result of 1 is read as x standing at the word's first position, so this is a prefix test:
// "quelqu'un" begins with "quelqu'".
bool TextBegins(i32 i, const char* x) { return FindCSubstring(Word(i).WordText, x) == 1; }
// The language being checked, which is separate from the interface language in Builder.french. An
// English sentence can be explained in French texts, and the reverse.
bool EnglishChecking() { return gCheckingLanguage == 0; }

// ---- Name lists ---------------------------------------------------------------

void SetName(u32 index, const char* name) {
    // An index beyond the list's count is ignored.
    if (index < gWordClassNames.count) CopyCString(gWordClassNames[static_cast<i32>(index)], name);
}

// Clears every name, so entries that the next fill does not set read as "".
void EmptyNames() {
    for (u32 i = 0; i < gWordClassNames.count; ++i) CopyCString(gWordClassNames[static_cast<i32>(i)], "");
}

// Sets indexes 1 to 19; index 0 stays empty.
void FillClassNames(const Builder& b) {
    EmptyNames();
    for (u32 i = 1; i <= 19; ++i) SetName(i, ClassNameText(i, b.french));
}

// Sets indexes 1 to 17. ExplainFrenchSequence may then overwrite index 18.
void FillCategoryNames(const Builder& b) {
    EmptyNames();
    for (u32 i = 1; i <= 17; ++i)
        SetName(i, CategoryNameText(i, b.french));
}

// Out-of-range indexes give "", so a stray class or category byte prints nothing instead of
// reading past the list.
const char* ListName(u32 index) {
    if (index >= gWordClassNames.count) return "";
    return Chars(gWordClassNames[static_cast<i32>(index)]);
}

// Only meaningful after FillClassNames. A class of 0x80 or above gives class name 2 whatever its
// exact value. From 0x40 to 0x7F, the name list is indexed by the class minus 0x40 ('A' = 0x41
// gives index 1). Below 0x40 gives "".
const char* ClassName(const Builder& b, i32 word) {
    const u8 c = Class(word);
    if (c >= 0x80) return ClassNameText(2, b.french);
    return c >= 0x40 ? ListName(c - 0x40u) : "";
}

// Indexes the list by the category byte directly; only meaningful after FillCategoryNames.
const char* CategoryName(i32 word) { return ListName(Category(word)); }

// ---- Code 1 -------------------------------------------------------------------

// The tokens of words P .. P + count - 1, joined by blanks, as long as the
// list stays below 72 characters; a token that does not fit is skipped.
void BuildWordList(Phrase& list, i32 first, u32 count) {
    // Discards the reported token that ExplainUnknownWord preloaded and rebuilds the list from the
    // first word.
    list.Clear();
    for (u32 k = 0; k < count; ++k) {
        const i32 i = first + static_cast<i32>(k);
        const char* token = Token(i);
        // The test counts one blank for every token, including the last. Example: a 60-character
        // list and an 11-character token give 11 + 1 + 60 = 72, which is not below 72, so the
        // token is skipped and later shorter ones may still fit.
        if (std::strlen(token) + 1 + list.length < 72) {
            list.Append(token);
            if (k + 1 < count) list.Append(" ");
        }
    }
}

// For variants 'A' and 'B', the detail is the number of words in the unknown run. Variant 'M'
// picks a capitals text by detail 1 to 4 in both checking languages; any other detail with 'M'
// adds nothing.
void ExplainUnknownWord(const Builder& b) {
    const u8 variant = gErrorVariant;
    const u16 detail = gErrorDetail;
    Phrase list;
    // The one-word hint prints this single token; the several-word branches rebuild the list.
    list.Append(Token(P()));
    if (variant == 'M') {
        static constexpr TextId kCapitals[] = {kT1CapitalGroup, kT1CapitalProperNoun,
                                               kT1CapitalAcronym, kT1CapitalFinal};
        // Details 1 to 4 map in order to the four capitals texts.
        if (detail >= 1 && detail <= 4) Say(b, kCapitals[detail - 1]);
        return;
    }
    const bool run = variant == 'A' || variant == 'B';
    // French checking knows only runs, ordinals ('N') and a catch-all. The English variant letters
    // below are tested only under English checking.
    if (!EnglishChecking()) {
        if (run && detail == 1) {
            Say(b, kT1FrUnknownWord);
            Say(b, kT1FrUnknownWordHint, list.text);
        } else if (run) {
            // A run with detail 0 builds an empty list, so the hint is formatted with "".
            BuildWordList(list, P(), detail);
            Say(b, kT1FrUnknownWords);
            Say(b, kT1FrUnknownWordsHint, list.text);
        } else if (variant == 'N') {
            Say(b, kT1FrOrdinal);
        } else {
            Say(b, kT1FrOther);
        }
        return;
    }
    switch (variant) {
        case 'P': Say(b, kT1EnPeriod); return;
        case 'J': Say(b, kT1EnAdjectivePlural); return;
        case 'X': Say(b, kT1EnAuxiliaryS); return;
        case 'C': Say(b, kT1EnComparative); return;
        case 'S': Say(b, kT1EnSuperlative); return;
        case 'U': Say(b, kT1EnAmerican); return;
        case 'K': Say(b, kT1EnBritish); return;
        default: break;
    }
    if (run && detail == 1) {
        Say(b, kT1EnUnknownWord);
        // The suggestion hint is printed only while gActiveLangUniq is 0; the unknown-word passage
        // itself always appears.
        if (gActiveLangUniq == 0) Say(b, kT1EnUnknownWordHint, list.text);
    } else if (run) {
        BuildWordList(list, P(), detail);
        Say(b, kT1EnUnknownWords);
        if (gActiveLangUniq == 0) Say(b, kT1EnUnknownWordsHint, list.text);
    } else {
        Say(b, kT1EnOther);
    }
}

// ---- Codes 8 and 32 ---------------------------------------------------------------

void ExplainRegister(const Builder& b) {
    static constexpr TextId kRegisters[] = {kT8Slang, kT8Colloquial, kT8Unsophisticated,
                                            kT8Literary, kT8Archaic};
    Say(b, kT8Lead);
    // The lead and tail always appear; only details 1 to 5 add a register name between them.
    if (gErrorDetail >= 1 && gErrorDetail <= 5) Say(b, kRegisters[gErrorDetail - 1]);
    Say(b, kT8Tail);
}

// The entry as printed: cut to the working string, its first '=' made the
// closing mark of the interface language (the French texts close with the
// guillemet, the English ones with the curly quote). A French guillemet
// always has its blank inside: the word descriptions write "la= article",
// the fixed pairs "quand =".
void PrintPairEntry(const Builder& b, TextId format, const char* entry) {
    // Example (French): "la= article" gives head "la"; a blank is added because "la" does not end
    // in one, giving "la » article". "quand =" already ends in a blank, giving "quand » ". In
    // English, "la= article" becomes "la” article".
    Phrase shown;
    const char* equals = std::strchr(entry, '=');
    if (equals == nullptr) {
        shown.Append(entry);
    } else {
        char head[sizeof shown.text] = {};
        // The head is capped at 71 bytes, which matches the Phrase it is appended to.
        const size_t n = std::min(static_cast<size_t>(equals - entry), sizeof head - 1);
        std::memcpy(head, entry, n);
        shown.Append(head);
        if (b.french != 0 && n > 0 && head[n - 1] != ' ') shown.Append(" ");
        const char close[2] = {static_cast<char>(b.french != 0 ? kFrenchClosingQuote : kEnglishClosingQuote), 0};
        shown.Append(close);
        shown.Append(equals + 1);
    }
    Say(b, format, shown.text);
}

void ExplainHomophones(const Builder& b) {
    // Zero-filled, so the 119-byte strncpy copies below always leave byte 119 as the terminator.
    char entries[12][120] = {};
    u16 count = 0;
    const i32 p = P();
    struct FixedPair {
        TextId written, meant;
    };
    FixedPair pair{kTextCount, kTextCount};
    // The fixed pairs are tested in this order and the first match wins. The mark tests are 0x4A,
    // 0x40, and 16 in the low seven bits. The "que" pair applies only when the extent is 9999.
    if (TextBegins(p, "vielle")) pair = {kT32VielleWritten, kT32VielleMeant};
    else if (TextBegins(p, "quand")) pair = {kT32QuandWritten, kT32QuandMeant};
    else if (TextBegins(p, "dans")) pair = {kT32DansWritten, kT32DansMeant};
    else if (Mark(p) == 0x4A) pair = {kT32FaireWritten, kT32FaireMeant};
    else if (Mark(p) == 0x40) pair = {kT32ConnaitreWritten, kT32ConnaitreMeant};
    else if ((Mark(p) & 0x7F) == 16) pair = {kT32EtreWritten, kT32EtreMeant};
    else if (gErrorExtent == 9999 && TextBegins(p, "que")) pair = {kT32QueWritten, kT32QueMeant};

    if (pair.written != kTextCount) {
        std::strncpy(entries[0], b.Text(pair.written), 119);
        std::strncpy(entries[1], b.Text(pair.meant), 119);
        count = 2;
    } else if (gHomophoneDescriber != nullptr) {
        // The callback fills up to 12 entries of 120 bytes and returns how many it wrote. Its last
        // byte is forced to 0 in the two entries printed, as it may not terminate them.
        count = gHomophoneDescriber(static_cast<i16>(p), entries);
        entries[0][119] = 0;
        entries[1][119] = 0;
    }
    // Runs after the describer and overrides its second entry with the "dans" pair's meant text.
    // This applies only when no fixed pair was chosen.
    if (pair.written == kTextCount && IsOpinionPreposition(p)) {  // "sur mon avis": "à" is meant
        std::strncpy(entries[1], b.Text(kT32DansMeant), 119);
        count = 2;
    }
    PrintPairEntry(b, kT32InsteadOf, entries[0]);
    // With a count of 1, the single entry appears in both passages. With a count of 0 (no pair and
    // no describer), both passages print empty, zero-filled entries.
    PrintPairEntry(b, kT32DidYouMean, count == 1 ? entries[0] : entries[1]);
}

// ---- Codes 37 and 39 -----------------------------------------------------------------

void ExplainLigature(const Builder& b) {
    // 'L' and 'D' pick the missing or abusive passage; any other variant adds none, but the detail
    // text below may still follow.
    if (gErrorVariant == 'L') Say(b, kT37Missing);
    else if (gErrorVariant == 'D') Say(b, kT37Abusive);
    // Only details 0xBE and 0xCF add a second passage.
    if (gErrorDetail == 0xBE) Say(b, kT37MainAe);
    else if (gErrorDetail == 0xCF) Say(b, kT37MainOe);
}

// Feature values 48 to 53, and 59, count as imperative.
bool IsImperativeFeature(u8 f) { return (f >= 48 && f <= 53) || f == 59; }

// The tests run in threshold order and the first match ends the function. Example: detail 50 after
// a word of class 0x80 or above whose first feature is 52 gives the imperative rule. Detail 50
// after a lower class falls through to the later tests, matches none, and adds no rule.
void ExplainHyphenRule(const Builder& b, u16 detail) {
    const i32 p = P();
    if (detail < 21) {
        Say(b, kT39RuleNumbers);
        return;
    }
    if (detail < 40) {
        Say(b, kT39RuleOrdinals);
        return;
    }
    if (detail <= 75 && Class(p - 1) >= 0x80) {
        const bool imperative = IsImperativeFeature(Feature(p - 1)) || IsImperativeFeature(Feature2(p - 1));
        Say(b, imperative ? kT39RuleImperative : kT39RuleInterrogative);
        return;
    }
    // The ci/là rule needs a previous word (p > 0) of category 10 or class 'F'.
    if ((detail == 81 || detail == 82) && p > 0 && (Category(p - 1) == 10 || Class(p - 1) == 'F'))
        Say(b, kT39RuleCiLa);
    else if (detail == 78 || detail == 79) Say(b, kT39RuleMeme);
    else if (detail == 90 || detail == 91 || detail == 96) Say(b, kT39RuleAfter, Token(p));
    else if (detail == 92) Say(b, kT39RuleDemi);
}

void ExplainHyphen(const Builder& b) {
    if (gErrorVariant == 'A') {
        Say(b, kT39Abusive);
        return;
    }
    Say(b, kT39Missing);
    // English checking gets the missing-hyphen passage alone; French adds a rule, and for details
    // below 40 (numbers and ordinals) examples too.
    if (EnglishChecking()) return;
    ExplainHyphenRule(b, gErrorDetail);
    if (gErrorDetail < 40) Say(b, kT39Examples);
}

// ---- Code 40 ------------------------------------------------------------------------------

struct WordText {
    // A word paired with the passage it selects.
    const char* text;
    TextId id;
};

// The first entry whose text word `word` has; kTextCount when none.
template <u32 N>
TextId FirstMatch(i32 word, const WordText (&table)[N]) {
    // Entries are tried in table order, each as written or with its first letter lowered; the
    // first hit wins.
    for (const WordText& e : table)
        if (TextIs(word, e.text) || TextIsLoosely(word, e.text)) return e.id;
    return kTextCount;
}

// The English pair texts name one word of a list; any other word gets the
// kinds of the two words, so that no finding reaches the host unexplained
// ("for thou", a subject pronoun the list lacks).
void SayOrTypes(const Builder& b, TextId id) {
    // Without a dedicated text, names the category and token of both p - 1 and p, so every finding
    // still gets a passage.
    const i32 p = P();
    if (id != kTextCount) Say(b, id);
    else Say(b, kT40EnTypes, CategoryName(p - 1), Token(p - 1), CategoryName(p), Token(p));
}

// Word i ends as a reflexive pronoun does ("himself", "themselves").
bool ReflexiveWord(i32 i) {
    const BoundedString& t = Word(i).WordText;
    const i32 n = GetStringLength(t);
    // Needs at least six letters: "himself" and "themselves" pass, while "self" alone is left to
    // SelfApart.
    if (n < 6) return false;
    const u8 e = ToLowerMacRoman(t.data[n - 1]);
    const u8 l = ToLowerMacRoman(t.data[n - 2]);
    // Tests a final "lf" or a final "ves", in any case.
    return (e == 'f' && l == 'l') || (e == 's' && l == 'e' && ToLowerMacRoman(t.data[n - 3]) == 'v');
}

// Word i, in any capitals, is "self" or "selves": the reflexive pronoun
// written in two ("your self"), not another word of two parts ("all though").
bool SelfApart(i32 i) {
    const BoundedString& t = Word(i).WordText;
    const i32 n = GetStringLength(t);
    // Eight bytes hold the at most six letters allowed by the length test, plus the terminator.
    char lower[8] = {};
    if (n < 4 || n > 6) return false;
    for (i32 k = 0; k < n; ++k) lower[k] = static_cast<char>(ToLowerMacRoman(t.data[k]));
    return std::strcmp(lower, "self") == 0 || std::strcmp(lower, "selves") == 0;
}

// Word i's text in any capitals, a final full stop aside.
bool TextIsAnyCase(i32 i, const char* x) { return i >= 0 && TextIsLowered(i, x, kEveryLetter); }

// The text of a 40 'r' finding, told by the reported word p and the one
// before it.
TextId ConstructionText(i32 p) {
    // Tests run in this order. Example: p - 1 "did" and p "she" give kT40EnDoAdjective; "did"
    // followed by a non-subject gives kT40EnMakeMistake; a p of "as" wins before any of these.
    static const char* const kDo[] = {"do", "does", "did", "doing", "done"};
    static const char* const kSubjects[] = {"i", "you", "he", "she", "we", "they"};
    bool afterDo = false, subject = false;
    for (const char* d : kDo) afterDo = afterDo || TextIsAnyCase(p - 1, d);
    for (const char* x : kSubjects) subject = subject || TextIsAnyCase(p, x);
    if (TextIsAnyCase(p, "as")) return kT40EnCallAs;
    if (TextIsAnyCase(p - 1, "since")) return kT40EnSinceFor;
    if (afterDo) return subject ? kT40EnDoAdjective : kT40EnMakeMistake;
    if (TextIsAnyCase(p, "serious") || TextIsAnyCase(p, "personal")) return kT40EnTakeSeriously;
    // After "to", an allow-type verb beats the "far" case, and any other word before "to" gives
    // kT40EnWordNotTaken.
    if (TextIsAnyCase(p, "to")) {
        static const char* const kAllow[] = {"allow", "allows", "allowing", "enable", "enables", "enabling",
                                             "permit", "permits", "permitting"};
        for (const char* a : kAllow)
            if (TextIsAnyCase(p - 1, a)) return kT40EnAllowTo;
        return TextIsAnyCase(p - 1, "far") ? kT40EnSoFarAsTo : kT40EnWordNotTaken;
    }
    if (TextIsAnyCase(p, "that") || TextIsAnyCase(p, "of")) return kT40EnWordNotTaken;
    return kT40EnInfinitiveTo;
}

// Most variants map to one fixed passage. Several test the words at p - 1 and p to pick a text or
// fill the format, and the default case reads the word before p.
void ExplainEnglishSequence(const Builder& b) {
    const i32 p = P();
    const u8 variant = gErrorVariant;
    switch (variant) {
        case 'X': Say(b, kT40EnAuxiliaryS); break;
        case 'i': Say(b, kT40EnLowerI); break;
        case 'P': Say(b, kT40EnAdjectiveAfter); break;
        case 'N': Say(b, kT40EnNot); break;
        case 'S': Say(b, kT40EnComparative, Token(p)); break;
        case 'K':
        case 'L': Say(b, kT40EnSuperlative, Token(p)); break;
        case 'M': Say(b, kT40EnMore, Token(p)); break;
        case 'Q': Say(b, kT40EnMost, Token(p)); break;
        case 'W': Say(b, kT40EnAnd); break;
        case 'G': Say(b, kT40EnHaveIng); break;
        case 'T': Say(b, kT40EnLetTo); break;
        case 'c': Say(b, kT40EnMakeBare); break;
        case 'H': Say(b, kT40EnWorthTo); break;
        case 'O': Say(b, kT40EnOfHave); break;
        case 't': Say(b, kT40EnItIs); break;
        case 'p': Say(b, kT40EnParticlePronoun); break;
        case 'q': Say(b, kT40EnPluralPossessive); break;
        case 'k': Say(b, kT40EnQuantifierOf); break;
        case 'v': Say(b, kT40EnNounForVerbAfterYou); break;
        case 'd': Say(b, kT40EnPartThe); break;
        case 'n': Say(b, kT40EnNounForVerb); break;
        case 'm': Say(b, kT40EnNonVerbAfterModal); break;
        case 'b': Say(b, kT40EnConjugatedAfterTo); break;
        case 'f': Say(b, SelfApart(p) ? kT40EnReflexiveApart : kT40EnWordApart); break;
        case 'h':
        case 'u':
        case 'w': {
            TextId id = kTextCount;
            // The first entry whose written word matches p, exactly or with its first letter
            // lowered, chooses the text.
            for (const SwappedWord& e : kSwappedWords) {
                if (!TextIs(p, e.written) && !TextIsLoosely(p, e.written)) continue;
                id = e.text;
                break;
            }
            Say(b, id);
            break;
        }
        case 'e': Say(b, TextIs(p, "effect") || TextIsLoosely(p, "effect") ? kT40EnEffect : kT40EnAffect); break;
        case 'E': Say(b, kT40EnBeBe); break;
        case 'F': Say(b, kT40EnOneOf); break;
        case 'U': Say(b, kT40EnPairedConjunction); break;
        case 'R': Say(b, kT40EnStrandedContraction); break;
        case 'J': Say(b, kT40EnALittleOf); break;
        case 'j': Say(b, kT40EnAdjectiveOfA); break;
        case 'l': Say(b, kT40EnUncountedNoun); break;
        case 'I': Say(b, kT40EnFewRound); break;
        case 'g': Say(b, kT40EnFewAgo); break;
        case 'r': Say(b, ConstructionText(p)); break;
        case 's':
            if (gErrorDetail == 1) Say(b, kT40EnVerbForNoun);
            else Say(b, TextIsAnyCase(p, "no") ? kT40EnDoubleNegative : kT40EnNegativeOrder);
            break;
        case 'x': {
            // The "self" verb names the pronoun's sense, "out" after
            // "without" its repetition; a degree word before a graded form
            // names the form.
            if (ReflexiveWord(p)) Say(b, kT40EnSelfVerb);
            else if (TextIsAnyCase(p, "out")) Say(b, kT40EnWithoutOut);
            else Say(b, kT40EnDegreeTwice, Token(p));
            break;
        }
        case 'o': Say(b, kT40EnIndirectQuestion); break;
        case 'y': Say(b, kT40EnPrepositionTwice); break;
        case 'V':
            SayOrTypes(b, TextIs(p, "there") || TextIsLoosely(p, "there") ? kT40EnThere : kTextCount);
            break;
        case 'A': {
            static constexpr WordText kSubjects[] = {{"their", kT40EnTheir}, {"he", kT40EnHe},
                                                     {"she", kT40EnShe},
                                                     {"they", kT40EnThey}, {"I", kT40EnI},
                                                     {"i", kT40EnI},
                                                     {"we", kT40EnWe}};
            SayOrTypes(b, FirstMatch(p, kSubjects));
            break;
        }
        case 'Y': {
            static constexpr WordText kContractions[] = {
                {"it", kT40EnIts}, {"let", kT40EnLets}, {"they", kT40EnPrevTheyAre}, {"you", kT40EnPrevYouAre}};
            SayOrTypes(b, FirstMatch(p - 1, kContractions));
            break;
        }
        case 'B':
            Say(b, kT40EnAdverb, CategoryName(p - 1), Token(p - 1), Token(p));
            break;
        case 'a': SayOrTypes(b, kTextCount); break;
        default:
            // Except on the extent road above, the word before p selects a dedicated text; on that
            // road, or without a match, the two words' kinds are named.
            if (gErrorExtent != kSpellingFormRoad) {
                static constexpr WordText kPrevious[] = {
                    {"real", kT40EnPrevReal},     {"it's", kT40EnPrevItIs},
                    {"its", kT40EnPrevIts},       {"you're", kT40EnPrevYouAre},
                    {"they're", kT40EnPrevTheyAre}, {"there", kT40EnPrevThere},
                    {"him", kT40EnPrevHim},       {"them", kT40EnPrevThem},
                    {"me", kT40EnPrevMe},         {"us", kT40EnPrevUs},
                    {"her", kT40EnPrevHer},       {"some", kT40EnPrevSome},
                    {"to", kT40EnPrevTo},         {"too", kT40EnPrevToo},
                    {"lets", kT40EnPrevLets},
                    {"your", kT40EnPrevYour},     {"cant", kT40EnPrevCant}};
                SayOrTypes(b, FirstMatch(p - 1, kPrevious));
            } else {
                SayOrTypes(b, kTextCount);
            }
            break;
    }
    // The graded-form variants are followed by the general rules and one example chosen by
    // variant; the default branch serves 'Q'.
    if (variant == 'K' || variant == 'S' || variant == 'L' || variant == 'M' || variant == 'Q') {
        Say(b, kT40EnRules);
        switch (variant) {
            case 'S': Say(b, kT40EnExampleS); break;
            case 'K': Say(b, kT40EnExampleK); break;
            case 'L': Say(b, kT40EnExampleL); break;
            case 'M': Say(b, kT40EnExampleM); break;
            default: Say(b, kT40EnExampleQ); break;
        }
    }
}

void ExplainFrenchSequenceA(const Builder& b) {
    const i32 p = P();
    static constexpr WordText kWords[] = {{"a", kT40FrA}, {MR("à"), kT40FrAGrave},
                                          {"fut", kT40FrFut}, {"ce", kT40FrCe},
                                          {"c'", kT40FrCApostrophe}, {"foi", kT40FrFoi}};
    // The word list is tried first, then class 'R', then category 1; if none matches, no passage
    // is added.
    const TextId id = FirstMatch(p, kWords);
    if (id != kTextCount) Say(b, id);
    else if (Class(p) == 'R') Say(b, kT40FrCentVingt);
    else if (Category(p) == 1) Say(b, kT40FrSubjectPronoun);
}

void ExplainFrenchSequenceOther(const Builder& b) {
    const i32 p = P();
    // At p = 0, Word clamps q, so the chain tests word 0 against itself.
    const i32 q = p - 1;
    if (TextIs(q, "leurs")) Say(b, kT40FrPrevLeurs);
    else if (TextIs(q, "ou")) Say(b, kT40FrPrevOu);
    else if (TextIs(q, "quelques") && (Class(p) == 'R' || Class(p) == 'S')) Say(b, kT40FrPrevQuelques);
    else if (TextIs(q, "ce")) Say(b, kT40FrPrevCe);
    else if (TextIs(q, "c'")) Say(b, kT40FrPrevCApostrophe);
    else if (TextBegins(q, "quelqu'")) Say(b, kT40FrPrevQuelqu, Token(q));
    else if (TextBegins(q, "quoique")) Say(b, kT40FrPrevQuoique);
    // The French texts skip the "à" test on the spelling-form road.
    else if ((b.french == 0 || gErrorExtent != kSpellingFormRoad) && TextIs(q, MR("à")))
        Say(b, kT40FrPrevAGrave);
    else if (Class(q) == 'R') Say(b, kT40FrPrevCentVingt);
    else if (gErrorVariant == 'Z')
        Say(b, kT40FrTypesBefore, CategoryName(p - 2), Token(p - 2), CategoryName(q), Token(q));
    else if (TextIs(q, "l'") && gErrorDetail == 1) Say(b, kT40FrLocution);
    else Say(b, kT40FrTypes, CategoryName(q), Token(q), CategoryName(p), Token(p));
}

void ExplainFrenchSequence(const Builder& b) {
    const i32 p = P();
    // Must run after FillCategoryNames, so that name 18 is replaced for the kinds passages: class
    // 0x18 at p, or 0x17 at p - 1, gives the fixed-expression name; class 0x14 at p gives the
    // adverb name.
    if (Class(p) == 0x18 || Class(p - 1) == 0x17)
        SetName(18, FixedExpressionNameText(b.french));
    else if (Class(p) == 0x14)
        SetName(18, AdverbNameText(b.french));
    const u8 variant = gErrorVariant;
    if (variant == 'P') {
        Say(b, kT40FrPronounOrder);
        // Only details 1 and 2 add a second passage after the pronoun-order text.
        if (gErrorDetail == 1) Say(b, kT40FrPronounOrderReflexive);
        else if (gErrorDetail == 2) Say(b, kT40FrPronounOrderDirect);
    } else if (variant == 'Q') {
        Say(b, kT40FrQuantA);
    } else if (variant == kFrenchVerbCapitalA) {
        Say(b, kT40FrCapitalA);
    } else if (variant == 'A') {
        ExplainFrenchSequenceA(b);
    } else {
        ExplainFrenchSequenceOther(b);
    }
}

void ExplainWordSequence(const Builder& b) {
    // Fills category names first, because every branch below that names word kinds reads them.
    FillCategoryNames(b);
    // Variants 'C' and 'D' are handled alike in both checking languages. For 'C', category 21 at p
    // gives the comma text.
    if (gErrorVariant == 'C') {
        Say(b, Category(P()) == 21 ? kT40Comma : kT40Separate);
        return;
    }
    if (gErrorVariant == 'D') {
        Say(b, kT40Redundant);
        return;
    }
    if (EnglishChecking()) ExplainEnglishSequence(b);
    else ExplainFrenchSequence(b);
}

// ---- Codes 41 to 45 ---------------------------------------------------------------

void AppendGenderNumber(const Builder& b, Phrase& phrase) {
    // Gender and number values other than 1 and 2 append nothing, so the phrase may hold only the
    // class name or nothing at all.
    if (gErrorGender == 1) phrase.Append(b.Text(kTMasculine));
    else if (gErrorGender == 2) phrase.Append(b.Text(kTFeminine));
    if (gErrorNumber == 1) phrase.Append(b.Text(kTSingular));
    else if (gErrorNumber == 2) phrase.Append(b.Text(kTPlural));
}

// "(masculine singular noun)" in English, "(nom masculin singulier)" in
// French; the gender and number only under French checking.
void BuildKindPhrase(const Builder& b, Phrase& kind) {
    Phrase inner;
    if (b.french != 0) {
        inner.Append(ClassName(b, P()));
        if (!EnglishChecking()) AppendGenderNumber(b, inner);
    } else {
        if (!EnglishChecking()) AppendGenderNumber(b, inner);
        inner.Append(ClassName(b, P()));
    }
    kind.Clear();
    // With nothing to name, kind stays empty and no empty parentheses are printed.
    if (inner.length == 0) return;
    kind.Append("(");
    kind.Append(inner.text);
    kind.Append(")");
}

void ExplainQualifierAgreement(const Builder& b) {
    const i32 p = P();
    if (EnglishChecking() && gErrorVariant == 'J') {
        Say(b, kT41EnPlural);
        return;
    }
    if (!EnglishChecking() && gErrorVariant == 'C') {
        // French colour findings: detail 64 and over gives the compound text, 32 to 63 the noun
        // text, and below 32 nothing.
        if (gErrorDetail >= 64) Say(b, kT41ColourCompound, Token(p));
        else if (gErrorDetail >= 32) Say(b, kT41ColourNoun, Token(p));
        return;
    }
    Phrase kind;
    BuildKindPhrase(b, kind);
    WorkString<36> aspect;
    // The aspect follows the report's detail: 1 gives gender, 2 number, and anything else both.
    aspect.Append(b.Text(gErrorDetail == 1   ? kT41AspectGender
                         : gErrorDetail == 2 ? kT41AspectNumber
                                             : kT41AspectBoth));
    // Set after the aspect is chosen, so English checking always reaches the English examples
    // below. The global keeps this value for any later reader.
    if (EnglishChecking()) gErrorDetail = 2;
    // 'F': a word that agrees with the group standing after it.
    const TextId lead = gErrorVariant == 'X'   ? kT41CheckX
                        : gErrorVariant == 'F' ? kT41CheckFollowing
                                               : kT41CheckOther;
    Say(b, lead, aspect.text, Token(p), kind.text);
    Say(b, kT41Period);
    Say(b, EnglishChecking() ? kT41RuleEnglish : kT41RuleFrench);
    // Under French checking, details 1, 2 and 3 pick their examples; any other detail adds none.
    if (gErrorDetail == 1) Say(b, kT41ExamplesGender);
    else if (EnglishChecking()) Say(b, kT41ExamplesEnglish);
    else if (gErrorDetail == 2) Say(b, kT41ExamplesNumber);
    else if (gErrorDetail == 3) Say(b, kT41ExamplesBoth);
}

void ExplainRelativeAgreement(const Builder& b) {
    // Variant 'A' gives the relative text; any other variant gives the qualifier text.
    Say(b, gErrorVariant == 'A' ? kT42Relative : kT42Qualifier, Token(P()));
}

void ExplainParticiple(const Builder& b) {
    Say(b, kT43Lead, Token(P()));
    switch (gErrorVariant) {
        case 'A': Say(b, kT43RuleA); break;
        case 'B': Say(b, kT43RuleB); break;
        case 'C': Say(b, kT43RuleC); break;
        case 'D': {
            static constexpr TextId kRules[] = {kT43RuleD1, kT43RuleD2, kT43RuleD3, kT43RuleD4};
            // Only details 1 to 4 of variant 'D' add a rule; other variants outside 'A' to 'E' add
            // only the lead.
            if (gErrorDetail >= 1 && gErrorDetail <= 4) Say(b, kRules[gErrorDetail - 1]);
            break;
        }
        case 'E': Say(b, kT43RuleE); break;
        default: break;
    }
}

// Details 1 to 3 choose person, number or both; any other detail gives kTextCount, which
// TextOrEmpty prints as "".
TextId AspectOfDetail(TextId person, TextId number, TextId both) {
    switch (gErrorDetail) {
        case 1: return person;
        case 2: return number;
        case 3: return both;
        default: return kTextCount;
    }
}

// Turns the kTextCount marker into an empty argument, so no table lookup is made for it.
const char* TextOrEmpty(const Builder& b, TextId id) { return id == kTextCount ? "" : b.Text(id); }

void ExplainEnglishSubjectVerb(const Builder& b) {
    Say(b, kT44EnLead);
    // Third person singular (person 3, number 1) gets its own passage; every other case gets a
    // plain full stop.
    Say(b, gErrorPerson == 3 && gErrorNumber == 1 ? kT44EnThirdSingular : kT44EnPeriod);
    Say(b, kT44EnCheck,
        TextOrEmpty(b, AspectOfDetail(kT44EnAspectPerson, kT44EnAspectNumber, kT44EnAspectBoth)));
    Say(b, kT44EnRule);
}

// "masculine singular interrogative verb form" in English, "forme verbale
// interrogative masculin singulier" in French.
void ExplainInterrogativeForm(const Builder& b) {
    // The interface language sets the order: French writes the form, then gender and number;
    // English writes gender and number first.
    Phrase phrase;
    if (b.french != 0) {
        phrase.Append(b.Text(kT44FrInterrogative));
        AppendGenderNumber(b, phrase);
    } else {
        AppendGenderNumber(b, phrase);
        phrase.Append(b.Text(kT44FrInterrogative));
    }
    Say(b, kT44FrCheckGender, phrase.text);
    Say(b, kT44FrRuleInterrogative);
}

TextId PersonPhrase() {
    const i32 p = P();
    const u8 mark = Mark(p);
    // A first feature of 0x30 with a mark above 20 (except 26, 27, 28, 41 and 47) gives the
    // first-and-second person text, whatever gErrorPerson says.
    if (Feature(p) == 0x30 && mark > 20 && mark != 26 && mark != 27 && mark != 28 && mark != 41 &&
        mark != 47)
        return kT44Person12;
    // Persons 1 to 3 are single; 4, 5 and 6 are the pairs 1-2, 1-3 and 2-3; anything else gives
    // kTextCount.
    switch (gErrorPerson) {
        case 1: return kT44Person1;
        case 2: return kT44Person2;
        case 3: return kT44Person3;
        case 4: return kT44Person12;
        case 5: return kT44Person13;
        case 6: return kT44Person23;
        default: return kTextCount;
    }
}

void ExplainFrenchSubjectVerb(const Builder& b) {
    // These variants each end with their own single passage; every other variant builds the
    // person-and-number phrase below.
    switch (gErrorVariant) {
        case 'A':
        case 'V': Say(b, kT44FrVerbAfterVerb); return;
        case 'E': Say(b, kT44FrEtre); return;
        case 'F': Say(b, kT44FrAvoir); return;
        case 'I': ExplainInterrogativeForm(b); return;
        case 'S': Say(b, kT44FrImperative); return;
        default: break;
    }
    Phrase person;
    person.Append(TextOrEmpty(b, PersonPhrase()));
    // Number values other than 1 and 2 leave only the person text, or an empty phrase.
    if (gErrorNumber == 1) person.Append(b.Text(kT44OfSingular));
    else if (gErrorNumber == 2) person.Append(b.Text(kT44OfPlural));
    Say(b, kT44FrVerbIn, person.text);
    Say(b, kT44FrCheck,
        TextOrEmpty(b, AspectOfDetail(kT44FrAspectPerson, kT44FrAspectNumber, kT44FrAspectBoth)));
    Say(b, kT44FrRule);
}

void ExplainSubjectVerb(const Builder& b) {
    if (EnglishChecking()) ExplainEnglishSubjectVerb(b);
    else ExplainFrenchSubjectVerb(b);
}

// What the agreement concerns: "of the masculine singular predicate" in
// English, "de l'attribut masculin singulier" in French.
void BuildQualifierPhrase(const Builder& b, Phrase& phrase) {
    // Builds "what" from the variant and word class, then wraps it with gender and number in the
    // interface language's word order.
    const i32 p = P();
    const u8 variant = gErrorVariant;
    Phrase what;
    switch (variant) {
        // Variant 'T' uses class 'A' at p to choose the plain predicate text over the
        // predicate-adjective one.
        case 'T': what.Append(b.Text(Class(p) == 'A' ? kT45Predicate : kT45PredicateAdjective)); break;
        case 'G': what.Append(b.Text(kT45ModifyingClause)); break;
        case 'E': what.Append(b.Text(kT45Epithet)); break;
        default:
            // Under the French interface, a class of 0x80 or above is named as an adjective.
            // Otherwise French adds an article, an elided one before classes 'B' and 'E'; English
            // uses the class name alone.
            if (b.french != 0 && Class(p) >= 0x80) {
                what.Append(b.Text(kT45Adjective));
            } else {
                if (b.french != 0)
                    what.Append(b.Text(Class(p) == 'B' || Class(p) == 'E' ? kT45ArticleElided : kT45ArticleDu));
                what.Append(ClassName(b, p));
            }
            break;
    }
    phrase.Clear();
    if (b.french != 0) {
        phrase.Append(what.text);
        AppendGenderNumber(b, phrase);
    } else {
        phrase.Append(b.Text(kT45OfThe));
        AppendGenderNumber(b, phrase);
        phrase.Append(what.text);
    }
    // Appended last, after gender and number, in both languages.
    if (variant == 'G') phrase.Append(b.Text(kT45BeginningWith));
}

void ExplainAttributeAgreement(const Builder& b) {
    const i32 p = P();
    // English checking explains only variant 'J'; every other English variant adds no passage.
    if (EnglishChecking()) {
        if (gErrorVariant == 'J') Say(b, kT45EnPlural);
        return;
    }
    Phrase phrase;
    BuildQualifierPhrase(b, phrase);
    // Details 1, 2 and 3 pick gender, number or both; any other detail skips the check passage,
    // but the variant rule below is still added.
    if (gErrorDetail == 1) Say(b, kT45CheckGender, phrase.text, Token(p));
    else if (gErrorDetail == 2) Say(b, kT45CheckNumber, phrase.text, Token(p));
    else if (gErrorDetail == 3) Say(b, kT45CheckBoth, phrase.text, Token(p));
    switch (gErrorVariant) {
        case 'T': Say(b, kT45RuleT); break;
        case 'G': Say(b, kT45RuleG); break;
        case 'E': Say(b, kT45RuleE); break;
        case 'R': Say(b, kT45RuleR); break;
        default: Say(b, kT45Complement, Token(p)); break;
    }
}

// ---- Codes 46 to 50 -------------------------------------------------------------------

void ExplainInfinitiveForParticiple(const Builder& b) {
    // French checking has a single text; English picks the preterite text for detail 3 and the
    // infinitive text otherwise.
    if (!EnglishChecking()) Say(b, kT46Fr);
    else Say(b, gErrorDetail == 3 ? kT46EnPreterite : kT46EnInfinitive);
}

void ExplainParticipleForInfinitive(const Builder& b) {
    const u16 d = gErrorDetail;
    if (EnglishChecking()) {
        Say(b, kT47EnLead);
        if (d == 3) Say(b, kT47EnPreterite);
        else if (d == 4) Say(b, kT47EnParticiple);
        // 24 is the feature byte of a form that is both (the detail the
        // verb rules write), 32 the same told by its own detail.
        else if (d == 32 || d == 24) Say(b, kT47EnEither);
        Say(b, kT47EnTail);
        return;
    }
    static constexpr TextId kAfter[] = {kT47FrSemiAuxiliary, kT47FrInfinitive, kT47FrReflexive,
                                        kT47FrParticiple, kT47FrPrepositional};
    Say(b, kT47FrLead);
    // Details 1 to 5 name what the infinitive follows; other details give just the lead and the
    // tail.
    if (d >= 1 && d <= 5) Say(b, kAfter[d - 1]);
    Say(b, kT47FrTail);
}

void ExplainStraySign(const Builder& b) {
    static constexpr TextId kSigns[] = {kT48Quote, kT48Apostrophe, kT48Parenthesis, kT48Bracket,
                                        kT48Brace};
    Say(b, kT48Lead);
    // Details 1 to 5 name the sign; other details give the lead alone.
    if (gErrorDetail >= 1 && gErrorDetail <= 5) Say(b, kSigns[gErrorDetail - 1]);
}

// Maps the detail to a closing passage; 6 and 9 share one. Details with no closing passage give
// kTextCount.
TextId VerbConstructionEnd(i16 d) {
    switch (d) {
        case 8: return kT49PrepA;
        case 5: return kT49PrepAu;
        case 6:
        case 9: return kT49PrepPour;
        case 7: return kT49PrepAvec;
        case 10: return kT49Reflexive;
        case 126: return kT49Disjunctive;
        case 127: return kT49ObjectPosition;
        case 255: return kT49NeedsPreposition;
        case 256: return kT49InfinitiveBare;
        case 257: return kT49InfinitiveA;
        case 258: return kT49InfinitiveDe;
        case 259: return kT49InfinitiveSome;
        default: return kTextCount;
    }
}

void ExplainVerbConstruction(const Builder& b) {
    const i16 extent = static_cast<i16>(gErrorExtent);
    // A negative extent skips the callback.
    if (extent >= 0 && gBaseFormWriter != nullptr) gBaseFormWriter(extent);
    const i16 d = static_cast<i16>(gErrorDetail);
    // Every detail below 5, including 0 and negative values, gets the direct passage. Example: d =
    // 2 gives direct plus pronominal and no ending; d = 8 gives the preposition passage plus its
    // ending; d = 256 gives only its ending.
    if (d < 5) Say(b, kT49Direct);
    static constexpr TextId kKinds[] = {kT49Intransitive, kT49Pronominal,
                                        kT49IntransitiveOrPronominal, kT49HerePronominal};
    if (d >= 1 && d <= 4) Say(b, kKinds[d - 1]);
    else if (d >= 5 && d <= 9) Say(b, kT49Preposition);
    const TextId end = VerbConstructionEnd(d);
    if (end != kTextCount) Say(b, end);
}

// ---- Code 52 -------------------------------------------------------------------------------

bool StartsWithVowelSound(i32 word) {
    const BoundedString& text = Word(word).WordText;
    // Only the first byte is tested; an empty or null word is taken as 0 and falls to false.
    const u8 c = text.count > 0 && text.data != nullptr ? text.data[0] : 0;
    // Only lower-case letters are listed, so a word starting with an ASCII capital returns false.
    if (c == 'a' || c == 'e' || c == 'i') return true;
    // Every byte above 'z' counts as a vowel except 0x8D.
    if (c > 'z' && c != 0x8D) return true;  // ç is a consonant
    if (c == 'h' || c == 'y' || c == 'o' || c == 'u')
        return gVowelSoundTest != nullptr && gVowelSoundTest(text) == 1;
    return false;
}

// Only a previous "a" or "an", lower case or with a capital, adds a passage; after any other word,
// nothing is appended.
void ExplainEnglishNeighbours(const Builder& b) {
    const i32 p = P();
    // A sentence's first "A" / "An" as the article written in lower case.
    if (TextIs(p - 1, "a") || TextIs(p - 1, "A")) {
        Say(b, kT52EnA);
    } else if (TextIs(p - 1, "an") || TextIs(p - 1, "An")) {
        // Beginnings read with a consonant "you" sound: after "an", these get the "you" text
        // unless the word is "one", which is tested first.
        static constexpr const char* kYouSounds[] = {"eug", "ew", "ut", "ub", "uni", "us", "ur"};
        bool you = false;
        for (const char* s : kYouSounds) you = you || TextBegins(p, s);
        if (TextIs(p, "one")) Say(b, kT52EnOne);
        else if (you) Say(b, kT52EnYou);
        else Say(b, kT52EnAn);
    }
}

void ExplainFrenchNeighbours(const Builder& b) {
    const i32 p = P();
    const i32 q = p - 1;
    const u8 before = Class(q);
    // The vowel branch and the consonant branch each try their tests in order, and exactly one
    // passage comes out of each.
    if (StartsWithVowelSound(p)) {
        if (before == 'B' || before == 'C') Say(b, kT52VowelAdjective);
        else if (before == 'n' || before == 'q' || before == 't') Say(b, kT52VowelPossessive);
        else if (TextIs(q, "ce")) Say(b, kT52VowelCe);
        else if (TextIs(q, "au") || TextIs(q, "du")) Say(b, kT52VowelAuDu);
        else Say(b, kT52VowelElision);
        return;
    }
    if (before == 'B') Say(b, kT52ConsonantAdjective);
    else if (TextIs(q, "cet")) Say(b, kT52ConsonantCet);
    else if (TextBegins(p, "onz") || TextBegins(p, "ouistiti") || TextBegins(p, "uhlan"))
        Say(b, kT52ConsonantOnze);
    else if (TextBegins(p, "y")) Say(b, kT52ConsonantY);
    else if (TextIs(q, MR("à")) || TextIs(q, "de")) Say(b, kT52ConsonantADe);
    else Say(b, kT52ConsonantOther);
}

// ---- Code 53 ----------------------------------------------------------------------------------

void ExplainMoodAfterIf(const Builder& b) {
    const u16 d = gErrorDetail;
    if (EnglishChecking()) {
        // English checking explains only details 2, 4, 6, 8 and 9; others add nothing.
        switch (d) {
            case 2: Say(b, kT53EnPreterite); break;
            case 4: Say(b, kT53EnFuture); break;
            case 6: Say(b, kT53EnConditional); break;
            case 8: Say(b, kT53EnMain); break;
            case 9: Say(b, kT53EnModal); break;
            default: break;
        }
        return;
    }
    static constexpr TextId kFrench[] = {kT53FrSubjunctive, kT53FrIndicative, kT53FrFuture,
                                         kT53FrFutureSi, kT53FrSubjunctiveSi, kT53FrConditionalSi,
                                         kT53FrImperativeSi, kT53FrMain};
    // Details 1 to 8 index the French table in order.
    if (d >= 1 && d <= 8) Say(b, kFrench[d - 1]);
    // Details below 3 add the mood note; detail 0 gets the note alone.
    if (d < 3) Say(b, kT53FrMoodNote);
}

// ---- Dispatch ----------------------------------------------------------------------------------

void ExplainSentenceNotes(const Builder& b, u16 code) {
    switch (code) {
        case kCodeMissingVerb:
            // A missing verb is explained only when the sentence measure exceeds 3.
            if (gSentenceMeasure > 3) Say(b, kT55);
            break;
        case kCodeQuestionWithoutMark: Say(b, kT56); break;
        case kCodeMarkWithoutQuestion: Say(b, kT57); break;
        case kCodeUnanalysable: Say(b, kT58); break;
        case kCodeNegation:
            if (gErrorVariant == 'N') Say(b, kT59N);
            else if (gErrorVariant == 'P') Say(b, kT59P);
            break;
        case kCodeRepetition: Say(b, kT60); break;
        // Cast to int because the variadic Say forwards the value unpromoted from u16, and the
        // format reads an int.
        case kCodeTooManyRelatives: Say(b, kT61, static_cast<int>(gErrorDetail)); break;
        case kCodeThirdSubordinate: Say(b, kT62); break;
        case kCodeLongSentence: Say(b, kT63, static_cast<int>(gSentenceMeasure)); break;
        default: break;
    }
}

// Codes 41 and 45 need class names, so these are filled before dispatch; code 40 fills category
// names itself. Codes with no case here go to ExplainSentenceNotes, which appends nothing for
// codes it does not know.
void BuildErrorExplanation(u16 code, u16 french) {
    const Builder b{french};
    // Every explanation starts from an empty buffer, so passages from an earlier finding never
    // carry over.
    ClearExplanationText();
    if (code == kCodeQualifierAgreement || code == kCodeAttributeAgreement) FillClassNames(b);
    switch (code) {
        case kCodeUnknownWord: ExplainUnknownWord(b); break;
        case kCodeAbbreviation: Say(b, kT2); break;
        case kCodeLexiconReplacement: Say(b, kT3); break;
        case kCodeSentenceTooLong: Say(b, kT4); break;
        case kCodeRegister: ExplainRegister(b); break;
        case kCodeRepeatedWord: Say(b, kT16); break;
        case kCodeHomophone: ExplainHomophones(b); break;
        case kCodeLigature: ExplainLigature(b); break;
        case kCodeProperNounCapital: Say(b, kT38); break;
        case kCodeHyphen: ExplainHyphen(b); break;
        case kCodeWordSequence: ExplainWordSequence(b); break;
        case kCodeQualifierAgreement: ExplainQualifierAgreement(b); break;
        case kCodeClauseAgreement: ExplainRelativeAgreement(b); break;
        case kCodeParticipleAgreement: ExplainParticiple(b); break;
        case kCodeSubjectVerbAgreement: ExplainSubjectVerb(b); break;
        case kCodeAttributeAgreement: ExplainAttributeAgreement(b); break;
        case kCodeInfinitiveForParticiple: ExplainInfinitiveForParticiple(b); break;
        case kCodeParticipleForInfinitive: ExplainParticipleForInfinitive(b); break;
        case kCodeSignBalance: ExplainStraySign(b); break;
        case kCodeVerbConstruction: ExplainVerbConstruction(b); break;
        case kCodePartitive: Say(b, kT50); break;
        case kCodeNeighbours:
            if (EnglishChecking()) ExplainEnglishNeighbours(b);
            else ExplainFrenchNeighbours(b);
            break;
        case kCodeMoodAfterIf: ExplainMoodAfterIf(b); break;
        default: ExplainSentenceNotes(b, code); break;
    }
}

}  // namespace

// Interface language 3 selects the French texts; any other value selects English.
void FormatErrorExplanation(u16 code) { BuildErrorExplanation(code, gInterfaceLanguage == 3 ? 1 : 0); }
