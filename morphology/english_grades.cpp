/*
 * Builds English comparatives and superlatives by rule and accepts a built form only when the
 * English dictionary lookup finds it. Recognising a comparative runs the same builder from each
 * stem the word could come from and keeps the stem whose built form is the word itself. Each
 * lookup works on a copy of its word and sets gCaseMode just before it.
 */
#include "morphology/english_grades.h"

#include "frame/tables.h"
#include "morphology/word_lookup.h"

bool EnglishKnownForm(const BoundedString& form) {
    u16 count = 0;
    Work36 copy;  // the lookup may rewrite its word
    TextCopy(copy.s, form);
    // Set before every lookup, as FiledAsGradable does, so each lookup runs under the same case
    // mode.
    gCaseMode = 65535;
    return LookupWordForm(0, copy.s, gWordTagCodes, count) > 0 && count > 0;
}

bool EnglishGradedForm(const BoundedString& word, bool superlative, BoundedString& out) {
    const char* fixed = nullptr;
    if (TextEquals(word, "good") || TextEquals(word, "well")) fixed = superlative ? "best" : "better";
    else if (TextEquals(word, "bad")) fixed = superlative ? "worst" : "worse";
    else if (TextEquals(word, "far")) fixed = superlative ? "furthest" : "further";
    if (fixed != nullptr) {
        CopyCString(out, fixed);
        return true;
    }
    const u8 last = TextLast(word);
    TextCopy(out, word);
    if (last == 'y') {
        TextCut(out, TextLen(out) - 1);
        AppendCString(out, superlative ? "iest" : "ier");
    } else if (last == 'e') {
        AppendCString(out, superlative ? "st" : "r");
    } else {
        AppendCString(out, superlative ? "est" : "er");
    }
    // When this returns false, out still holds the last form tried, which the dictionary does not
    // know.
    if (EnglishKnownForm(out)) return true;
    // Doubling comes only after the plain ending fails: "big" gives "biger", which is unknown,
    // then "bigger".
    if (last == 'y' || last == 'e') return false;
    TextCopy(out, word);
    AppendByteToString(out, last);
    AppendCString(out, superlative ? "est" : "er");
    return EnglishKnownForm(out);
}

namespace {

// A stem filed as an adjective or an adverb, or as both noun and adjective
// ("tall", "old").
bool FiledAsGradable(const BoundedString& stem) {
    u16 count = 0;
    Work36 copy;
    TextCopy(copy.s, stem);
    gCaseMode = 65535;
    if (TextLen(copy.s) < 2 || LookupWordForm(0, copy.s, gWordTagCodes, count) <= 0) return false;
    for (u16 k = 0; k < count; ++k) {
        // The class is the tag's high byte.
        const u8 cls = static_cast<u8>(gWordTagCodes[k] >> 8);
        if (cls == '8' || cls == ':' || cls == 'M' || cls == 'N') return true;
    }
    return false;
}

}  // namespace

bool EnglishGradedWithEnding(const BoundedString& word) {
    const u32 n = TextLen(word);
    if (n < 5 || !TextEndsWith(word, "er")) return false;
    // The stems it may come from: "fast-er", "nice-r", "happ-ier" from
    // "happy", "big-ger".
    const u32 cuts[] = {2, 1, 3, 3};
    Work36 stem, graded;
    for (u32 k = 0; k < 4; ++k) {
        TextCopy(stem.s, word);
        TextCut(stem.s, n - cuts[k]);
        if (k == 2) AppendCString(stem.s, "y");
        if (EnglishGradedForm(stem.s, false, graded.s) && TextSame(graded.s, word) && FiledAsGradable(stem.s))
            return true;
    }
    return false;
}

bool EnglishComparativeForm(const BoundedString& word) {
    if (TextEquals(word, "better") || TextEquals(word, "worse") || TextEquals(word, "further")) return true;
    return EnglishGradedWithEnding(word);
}
