// Capitalised words that belong to a name.
#include "frame/records.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/tables.h"
#include "rules/french/french_rules.h"
#include "rules/rule_words.h"

namespace {

constexpr u8 kProperNoun = '@';

// A word written with a capital initial (and, after a hyphen, capitals of
// its parts), not in capitals throughout.
bool CapitalInitial(const WordRecord& w) {
    return w.WordCaseMode == 1 || w.WordCaseMode == 2 || w.WordCaseMode == 5 || w.WordCaseMode == 6;
}

// A name: its kept reading is the proper noun and it is written with a
// capital initial. A word in capitals throughout (a heading, a speaker's
// name before his line, an acronym) carries no name on.
bool IsName(i32 i) {
    if (i < 0 || i >= static_cast<i32>(gWordCount)) return false;
    const WordRecord& w = gWords[i];
    return CapitalInitial(w) && w.ReadingCount > 0 && w.ReadingClasses[0] == kProperNoun;
}

// A noun: a common word written with a capital inside a name ("Front",
// "Club", "Village"); so is a verb form, which a capital inside the
// sentence never opens ("Christophe Donner", "Marguerite Duras"; the
// first word of a sentence joins no name). Adjectives keep their class and
// agree ("la mer Noire", "le Petit Prince"), and so do function words,
// numerals and signs ("de", "La", "II").
bool NameableClass(u8 c) { return c == 'A' || c >= 128; }

bool JoinsName(i32 i) {
    const WordRecord& w = gWords[i];
    if (i == 0 || !CapitalInitial(w) || w.ReadingCount == 0) return false;
    if (!NameableClass(w.ReadingClasses[0])) return false;
    return IsName(i - 1) || IsName(i + 1);
}

// The word becomes part of the name: one proper-noun reading with the
// gender and number of its noun reading.
void MakeName(WordRecord& w) {
    // A verb form's features name its tense and person: no gender or
    // number to keep.
    w.ReadingFeatures[0] = w.ReadingClasses[0] >= 128 ? 0 : static_cast<u8>(w.ReadingFeatures[0] & 0x3C);
    w.ReadingClasses[0] = kProperNoun;
    w.ReadingCategories[0] = 10;
    w.ReadingCount = 1;
}

// A word that can stand inside a sentence: it begins with a letter or a
// digit. A sign before a word (a colon, a quotation mark, a dash, a
// bracket) may open a quoted or inserted sentence, whose first word takes
// a capital.
bool RunningWord(i32 i) {
    const u8 c = gWords[i].WordText[0];
    return (c >= '0' && c <= '9') || IsLetterMacRoman(c) != 0;
}

// A line whose words up to i all take a capital may be a heading in title
// case ("Les Enfants Jouent dans le jardin"): a word in lower case between
// the first word, whose capital says nothing, and i shows running text.
bool LowerCaseBefore(i32 i) {
    for (i32 k = 1; k < i; ++k) {
        const u8 c = gWords[k].WordText[0];
        if (c >= 'a' && c <= 'z') return true;
    }
    return false;
}

// A word inside the running text written with a capital initial whose only
// readings are verb forms is a name the dictionary lacks, which a verb of
// the same spelling hides ("l'Ardre", "la Formula Nippon", "le China
// Daily"): a French verb takes a capital only where it opens a sentence.
// Right after a name the capital says so too, even with no word in lower
// case before ("Maria Butina a rencontré ...").
// So is a word all in capitals right after a common noun of the running
// text: the acronym or code name of what the noun names ("l'étude REPLACE
// 2", "le projet GALILEO").
bool AcronymAfterNoun(i32 i) {
    const WordRecord& w = gWords[i];
    return w.WordCaseMode == 3 && GetStringLength(w.WordText) >= 3 && gWords[i - 1].ReadingClasses[0] == 'A' &&
           gWords[i - 1].WordCaseMode == 0;
}

bool HiddenName(i32 i) {
    const WordRecord& w = gWords[i];
    if (!(CapitalInitial(w) || AcronymAfterNoun(i)) || w.ReadingCount == 0 || (w.QuoteFlags & 1) != 0) return false;
    if (!RunningWord(i - 1) || !(LowerCaseBefore(i) || IsName(i - 1))) return false;
    for (i32 r = 0; r < w.ReadingCount; ++r) {
        if (w.ReadingClasses[r] < 128) return false;
    }
    return true;
}

// A word with a capital initial read only as a common noun (or a verb
// form besides): no adjective, determiner or numeral reading.
bool CapitalisedNoun(i32 i) {
    if (i < 0 || i >= static_cast<i32>(gWordCount)) return false;
    const WordRecord& w = gWords[i];
    if (!CapitalInitial(w) || w.ReadingCount == 0 || w.ReadingClasses[0] != 'A' || (w.QuoteFlags & 1) != 0)
        return false;
    for (i32 r = 0; r < w.ReadingCount; ++r)
        if (w.ReadingClasses[r] != 'A' && w.ReadingClasses[r] < 128) return false;
    return true;
}

// Two such nouns side by side inside the running text make a name: French
// joins two nouns with a preposition, so a pair with none is a name ("Wall
// Street", "Prison Break"). A comma before the pair opens no sentence.
bool NounPairName(i32 i) {
    if (i < 1 || !CapitalisedNoun(i) || !CapitalisedNoun(i + 1)) return false;
    return (RunningWord(i - 1) || gWords[i - 1].WordText[0] == ',') && LowerCaseBefore(i);
}

// The languages an etymology cites a word of.
constexpr const char* kLanguages[] = {"latin", "grec", "anglais", "allemand", "arabe", MR("hébreu"), "italien",
                                      "espagnol", "portugais", MR("néerlandais"), "francique", "germanique",
                                      "gaulois", "celte", "sanskrit", "persan", "turc", "russe", "occitan",
                                      MR("provençal"), "breton", "basque", "japonais", "chinois", nullptr};

// A word cited in an etymology, right after its language ("du latin
// camera qui signifie", "du grec dis--double"): a foreign word, though a
// French verb form shares its spelling. A comma, a dash, a bracket, a
// quotation mark or the relative "qui" after it closes the citation; a
// verb of the sentence stays one ("le mot du grec signifie double").
bool CitedWord(i32 i) {
    const WordRecord& w = gWords[i];
    if (i < 2 || i + 1 >= static_cast<i32>(gWordCount) || w.ReadingCount == 0 || CapitalInitial(w)) return false;
    if (!rules::IsOneOf(i - 1, kLanguages) || !(rules::Is(i - 2, "du") || rules::Is(i - 2, "l'"))) return false;
    for (i32 r = 0; r < w.ReadingCount; ++r) {
        if (w.ReadingClasses[r] < 128) return false;
    }
    const u8 c = gWords[i + 1].WordText[0];
    return c == ',' || c == '-' || c == ')' || c == '"' || rules::Is(i + 1, "qui") || rules::Is(i + 1, MR("»"));
}

}  // namespace

void MarkFrenchHiddenNames() {
    for (i32 i = 1; i < static_cast<i32>(gWordCount); ++i) {
        if (HiddenName(i) || CitedWord(i)) MakeName(gWords[i]);
    }
}

void MarkFrenchNameWords() {
    // The passes may have left a word only its verb readings.
    MarkFrenchHiddenNames();
    for (i32 i = 1; i + 1 < static_cast<i32>(gWordCount); ++i) {
        if (!NounPairName(i)) continue;
        MakeName(gWords[i]);
        MakeName(gWords[i + 1]);
    }
    // A word inside the sentence written with a capital next to a name is
    // part of it ("le Front Polisario", "Greenwich Village", "Everton
    // Ladies Football Club"); the capital of the first word says nothing.
    // Each new name word may carry the name on to its other neighbour.
    bool changed = true;
    while (changed) {
        changed = false;
        for (i32 i = 1; i < static_cast<i32>(gWordCount); ++i) {
            if (!JoinsName(i)) continue;
            MakeName(gWords[i]);
            changed = true;
        }
    }
}
