// The group table: one segment record per noun group and per word outside
// the groups, with the group's gender, number, kind and head, the words'
// functions, time and date marks and subject marks. On the way a group's
// gender or number disagreement (41) and a form used only before a
// consonant standing before a vowel (52) are noted and held.
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/settings.h"
#include "lexicon/litdict.h"
#include "morphology/section_walk.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"
#include "rules/french/french_agreement.h"

namespace french_agreement {

using namespace rules;

bool ColourWord(i32 i) {
    static const char* const kColours[] = {"blanc", "bleu", "blond", "brun",  "gris",  "jaune",
                                           "noir",  "rose", "rouge", "roux", "vert", "violet", nullptr};
    return IsOneOf(i, kColours);
}

bool NamedColour(i32 c) {
    if (c + 2 >= Count() || !ColourWord(c)) return false;
    if (Is(c + 1, "de") || Is(c + 1, "d'")) return Cat(c + 2) == 10;
    return Is(c + 1, "et") && ColourWord(c + 2);
}

// Inside a group: "la région Centre", "la planète Mars", "les compteurs
// Geiger", "le mot « amie »" (a number word after the group's first word,
// "le onze novembre", "le deux", gives the group no number either: the
// caller clears it).
bool NamesItsOwnThing(i32 c) { return W(c).QuoteFlags != 0 || (c > 0 && W(c).WordCaseMode != 0); }

// The dictionary's hyphenated forms looked up in fixed scratch, allocated
// once.
struct CompoundScratch {
    BoundedString key;
    BoundedArray<u16> tags;
    CompoundScratch() {
        key.Allocate(64);
        tags.Allocate(kAnalysisSlots);
    }
};

namespace {

// The tags of words c and c + 1 joined by a hyphen; none when the
// dictionary does not know the compound.
u16 LookUpWrittenApart(i32 c, const BoundedArray<u16>*& tags) {
    static CompoundScratch s;
    tags = &s.tags;
    if (c < 0 || c + 1 >= static_cast<i32>(gWordCount) || Readings(c + 1) == 0) return 0;
    if (IsLetterMacRoman(Letter(c, 0)) == 0 || IsLetterMacRoman(Letter(c + 1, 0)) == 0) return 0;
    HyphenPairKey(s.key, "77", W(c).WordText, W(c + 1).WordText);
    u16 count = 0;
    LookupInDictSection(800, 7, s.key, s.tags, count);
    return count;
}

}  // namespace

bool WrittenApartCompound(i32 c, u16* tag) {
    const BoundedArray<u16>* tags = nullptr;
    const u16 count = LookUpWrittenApart(c, tags);
    if (count > 0 && tag != nullptr) *tag = tags->data[0];
    return count > 0;
}

namespace {

// A feature byte as the groups read it: without the mark of a form used
// only before a consonant. The mark stays in the word table, so that a
// later call of the same sentence still finds its 52.
u8 GroupFeat(i32 i, i32 r = 0) { return static_cast<u8>(Feat(i, r) & 127); }

struct GenderNumber {
    u8 gender = 0;
    u8 number = 0;
};

// Gender and number of one reading: a verb form by its slot (participles),
// any other reading by its feature byte (3, both, reads as 0). The bit
// 0x40 of the words that elide before a vowel ("le" 0x54, "la" 0x64, "ma",
// "ce") is no gender.
GenderNumber OfReading(u8 cls, u8 f) {
    if (cls >= 128) {
        if (f == kParticipleOfEitherNumber) return {1, 0};
        return {static_cast<u8>(f > 3 ? 2 : 1), static_cast<u8>((f & 1) != 0 ? 2 : 1)};
    }
    u8 g = static_cast<u8>((f & 0x3F) >> 4);
    u8 n = static_cast<u8>((f & 15) / 4);
    if (g > 2) g = 0;
    if (n == 3) n = 0;
    return {g, n};
}

bool Agree(GenderNumber a, GenderNumber b) {
    return (a.gender == 0 || b.gender == 0 || a.gender == b.gender) &&
           (a.number == 0 || b.number == 0 || a.number == b.number);
}

// A reading's value merged into the word's: set when unset, unset when
// it differs.
void MergeValue(u8& word, u8 value) {
    if (value == 0) return;
    if (word == 0) word = value;
    else if (word != value) word = 0;
}

// An elided word ("l'", "grand'maman") has lost the ending that shows its
// gender and number.
// (the sentence reader may keep the apostrophe in the token as written only).
bool EndsWithApostrophe(const BoundedString& t) {
    const i32 n = GetStringLength(t);
    return n > 0 && (t.data[n - 1] == '\'' || t.data[n - 1] == 0xD5);
}
bool Elided(i32 c) { return EndsWithApostrophe(W(c).WordText) || EndsWithApostrophe(W(c).SeparatorText); }

// A noun written apart from the next word where the dictionary knows the
// two joined by a hyphen ("une arrière grand-mère", "une arrière
// boutique", "un sèche cheveux"): the first is a prefix of the compound,
// not a noun of the group (the hyphen rule reports the pair). Both halves
// of such a noun stand in its group. An adjective that agrees with the
// noun after it is that noun's epithet ("les petit pois" is no compound
// written apart, but "des porte avions" is).
bool FirstPartOfCompound(i32 c) {
    if (c + 1 >= static_cast<i32>(gWordCount) || W(c + 1).ClauseNumber != W(c).ClauseNumber) return false;
    bool noun = false;
    for (i32 r = 0; r < Readings(c); ++r) noun = noun || Cls(c, r) == 'A' || Cls(c, r) == 'C';
    if (!noun && Cls(c) == 'B') {
        const GenderNumber a = OfReading(Cls(c), GroupFeat(c)), b = OfReading(Cls(c + 1), GroupFeat(c + 1));
        noun = !Agree(a, b);
    }
    return noun && WrittenApartCompound(c);
}

GenderNumber OfGroupWord(i32 c) {
    GenderNumber w;
    if (Elided(c) || FirstPartOfCompound(c)) return w;
    // The second half of such a noun gives the compound's gender and
    // number ("un sèche cheveux", "un porte avions"), not its own; a
    // compound of both numbers leaves the number open.
    if (c > 0 && FirstPartOfCompound(c - 1)) {
        const BoundedArray<u16>* tags = nullptr;
        const u16 count = LookUpWrittenApart(c - 1, tags);
        bool open = false;
        for (u16 t = 0; t < count; ++t) {
            const u16 tag = tags->data[t];
            const GenderNumber v = OfReading(static_cast<u8>(tag >> 8), static_cast<u8>(tag & 127));
            MergeValue(w.gender, v.gender);
            MergeValue(w.number, v.number);
            open = open || v.number == 0;
        }
        if (open) w.number = 0;
        if (count > 0) return w;
    }
    for (i32 r = 0; r < Readings(c); ++r) {
        if (Cls(c, r) < 128 && Cat(c, r) == 18) continue;
        const GenderNumber v = OfReading(Cls(c, r), GroupFeat(c, r));
        MergeValue(w.gender, v.gender);
        MergeValue(w.number, v.number);
    }
    return w;
}


// A common noun written with a capital inside the sentence is a name
// ("et Merle est présentée", "Rose est venue"): the gender of the common
// noun is not the name's.
bool NameOfCommonNoun(i32 c) { return c > 0 && W(c).WordCaseMode != 0 && Cat(c) == 10 && Cls(c) != '@'; }

// A plural group opening the sentence whose noun is written with a capital
// (or quoted) names one place or work ("Les Andalouses est une station
// balnéaire", "Les Misérables est un roman") when a singular "être" and a
// singular article follow it: the name leaves the number open.
// A group opening the sentence with a number and no article names one
// amount or one work ("Trois jours est la durée du trajet", "Trois
// minutes de soleil en plus est le troisième roman de") when the first
// conjugated verb after it, past its complements, is such an "être" and a
// singular article: the number is left open too.
bool SingularBeingAfter(i32 v) {
    static const char* const kEtre[] = {"est", MR("était"), "fut", "sera", "serait", nullptr};
    static const char* const kArticles[] = {"le", "la", "l'", "un", "une", nullptr};
    return IsOneOf(v, kEtre) && IsOneOf(v + 1, kArticles);
}

bool NameOfOneThing(i32 first, i32 last) {
    if (first != 0) return false;
    if (Numeral(first) && Cat(first) == 8 && last > first) {
        for (i32 k = last + 1; k < Count() - 1; ++k) {
            if (Cat(k) == 14) return SingularBeingAfter(k);
            if (Cat(k) != 10 && Cat(k) != 15 && Cat(k) != 7 && Cat(k) != 9 && Cat(k) != 18) return false;
        }
        return false;
    }
    if (last != first + 1 || !Is(first, "les")) return false;
    if (Cat(last) != 10 || !NamesItsOwnThing(last)) return false;
    return SingularBeingAfter(last + 1);
}

// A product of numbers ("3 fois 5", "deux fois trois") names a number: it
// has no gender, and its verb may take either number ("deux fois deux
// font quatre", "trois fois cinq fait quinze").
bool ProductOfNumbers(i32 first, i32 last) {
    for (i32 k = first + 1; k <= last && k + 1 < Count(); ++k)
        if (Is(k, "fois") && Numeral(k - 1) && Numeral(k + 1)) return true;
    return false;
}

// Class rank of a word for the head choice while a group is walked.
u8 WalkRank(i32 c, bool first) {
    const u8 cls = Cls(c);
    if (first && Cat(c) == 8 && (Begins(c, "tou") || Begins(c, "seul"))) return 127;
    if (cls == 'B' || cls >= 128) return 'D';
    if (cls == 'M' || cls == 'N' || cls == '|' || (first && cls == '}')) return 'C';
    if (cls < 64) return 127;
    return cls;
}

// Rank of a word for the head chosen again from the last word backwards.
// A word the dictionary does not know ranks as a noun: after its
// determiner it is the group's noun, and a known adjective after it that
// noun's epithet ("les beats digitaux", "un sagre commun"), not the head
// with the unknown word as its adjective.
u8 BackwardRank(i32 w) {
    const u8 cls = Cls(w);
    if (UnknownWord(w)) return 'A';
    if (cls == 'A' && Cat(w) == 18) return 'F';
    if (cls == 'A' || cls == '+') return 'A';
    if (Cat(w) == 10 && W(w).QuoteFlags != 0) return W(w).WordCaseMode >= 1 ? 'A' : 'D';
    if (cls == 'C') return Cat(w - 1) == 18 ? 'D' : W(w).WordCaseMode != 0 && Cls(w + 1) != 'A' ? 'A' : 'C';
    if (cls == 'M' || cls == 'N') return 'C';
    // An adjective ranks after a word that may be the noun ("le directeur
    // éditorial", "un grand malade"), as in the walk.
    if (cls == 'B') return 'D';
    if (cls > 127 || cls == 'E' || cls == '}') return 'F';
    return cls;
}

// Where a form used only before a consonant comes from: bit 7 of the
// feature byte, or the elision bit 0x40 our compiler gives the words that
// elide before a vowel ("le", "la", "ma", "ce"...; "bel", "nouvel" carry it
// as adjectives that stand only before one, and the elided forms "l'",
// "d'" themselves are no such form).
enum class ConsonantForm : u8 { kNone, kMarked, kElision, kAdjective };

// The masculine singular adjectives that take another form before a vowel
// sound ("beau", "nouveau", "vieux", "fou", "mou" for "bel", "nouvel",
// "vieil", "fol", "mol"); "vieux" is plural too ("de vieux amis").
// Whether a word beginning with "h" elides what stands before it ("l'homme",
// not "l'héros"): the word analysis tells its vowel sound.
bool HElides(i32 c) {
    static StringList slots;
    if (slots.valid == 0) InitByteMatrix(slots, 16, 36);
    Work36 copy;
    TextCopy(copy.s, W(c).WordText);
    u16 count = 0;
    const u16 saved = gCaseMode;
    gCaseMode = 65535;
    const i16 r = AnalyseWordForms(801, copy.s, count, slots);
    gCaseMode = saved;
    return r == 1;
}

bool ChangesBeforeVowel(i32 c) {
    if (Cls(c) != 'B' || (Feat(c) & 0x30) != 0x10) return false;
    if (Is(c, "vieux")) return (Feat(c + 1) & 0x0C) == 0x04;
    return (Feat(c) & 0x0C) == 0x04 && (Is(c, "beau") || Is(c, "nouveau") || Is(c, "fou") || Is(c, "mou"));
}

ConsonantForm BeforeConsonantOnly(i32 c) {
    const u8 f = Feat(c);
    if (f > 128) return f != 152 && f != 156 ? ConsonantForm::kMarked : ConsonantForm::kNone;
    if ((f & 0x40) != 0 && Cls(c) != 'B' && !Ends(c, "'") && !Ends(c, "\xD5")) return ConsonantForm::kElision;
    if (ChangesBeforeVowel(c)) return ConsonantForm::kAdjective;
    return ConsonantForm::kNone;
}

// A word beginning with a vowel or "h" after a marked form. After an
// eliding word an "h" or a "y" is left alone (our data does not tell "le
// héros" from "l'homme", "le yaourt" from "l'yeuse"), as are the numerals
// ("le onze", "le un") and "oui", "ouate", before which the full form stands.
bool VowelStart(i32 c, ConsonantForm form) {
    const u8 l = ToLowerMacRoman(Letter(c, 0));
    // After such an adjective only a noun or an adjective counts, and an
    // "h" only where the word elides ("un vieux homme", not "un beau héros").
    if (form == ConsonantForm::kAdjective) {
        if (Cat(c) != 10) return false;
        if (l == 'h') return HElides(c);
        return l == 'a' || l == 'e' || l == 'i' || l == 'o' || l == 'u' || (l >= 0x80 && l <= 0x9F);
    }
    if (form == ConsonantForm::kMarked)
        return l == 'a' || l == 'e' || l == 'h' || l == 'i' || l == 'o' || l == 'u' || l == 'y' || l >= 123;
    const bool vowel = l == 'a' || l == 'e' || l == 'i' || l == 'o' || l == 'u' || (l >= 0x80 && l <= 0x9F);
    return vowel && !Numeral(c) && !KeepsFullFormBefore(W(c).WordText);
}

// The state of one group while it is walked.
struct Group {
    i32 first = 0;
    i32 last = 0;
    i32 record = 0;
    i32 kindFlag = 0;  // S
    u8 gender = 0, number = 0;
    u8 startGender = 0, startNumber = 0;  // of the first word
    bool genderConflict = false, numberConflict = false, cut = false;
    u8 bestRank = 255;
    i32 head = 0;
    i32 consonantOffset = 0;  // the word that must not begin with a vowel
    ConsonantForm consonantForm = ConsonantForm::kNone;
};

// A conjugated verb follows the words from i on before any sign, clause
// link or infinitive: the group that opens at i is its subject ("..., comme la Commission le sait", "..., comme le
// représentant du Conseil l'a précisé").
bool VerbAfterGroup(i32 i) {
    for (i32 k = i + 1; k < Count(); ++k) {
        const u8 c = Cat(k);
        if (c == 14) return true;
        if (c == 5 || c == 13 || c == 16 || c == 17 || c == 20 || c == 21) return false;
    }
    return false;
}

i32 KindFlag(i32 i) {
    i32 a = 0;
    while (i - a - 1 >= 0 && LastCat(i - a - 1) == 18) ++a;
    const i32 before = i - a - 1;
    if (Cat(i) == 1 || Cat(i) == 6 || Is(i, "eux")) return 1;
    if (Cat(i) == 3 && (Cls(i + 1) == 131 || i == 0 || (i == 1 && a == 1) || Cat(before) == 16 || Cat(before) == 21))
        return 1;
    if (CatIn(before, 12, 14) && (Is(i - 1, "comment") || Is(i - 1, "combien") || Is(i - 1, "pourquoi"))) return 1;
    i32 s = 0;
    if (i < Count() - 2 && Is(i, "des") && i >= 1 && Cls(i - 1) >= 128 && Mark(i - 1) >= 128 && Comparative(i + 1) &&
        Cat(i + 2) == 10) {
        s = 2;
        if (((Feat(i + 2) >> 2) & 3) >= 2) SetReading0(i, 18, '%');
    } else if (Is(i, "le") && i < Count() - 2 && (Cls(before) == 194 || Cls(before) == 198) && Comparative(i + 1) &&
               Cls(i + 2) >= 128) {
        // "le" between "avoir" and "plus", "moins" or "mieux" before the
        // participle is part of the superlative adverb ("celles que j'ai le
        // plus aimées", "qui les ont le plus marqués"): it agrees with
        // nothing.
        s = 2;
        SetReading0(i, 18, '%');
        W(i).ReadingFeatures[0] = 0;
    } else if (Cat(i) == 4 || Cat(i) == 7 || Cat(i) == 8 || (Cat(i) == 10 && Cls(i) == '@')) {
        // After a comma "comme" compares ("il court, comme un lapin"),
        // unless the group has a verb of its own.
        // A group that opens quoted words opens their statement ("dire
        // "cela n'est pas important""), whatever stands before the quote.
        const bool quoteOpens = W(i).QuoteFlags < 0x2000 && (W(i).QuoteFlags & 5) == 5;
        const bool afterVerb = !quoteOpens && (CatIn(before, 11, 14) || (i > 1 && Is(before, "comme") &&
                                                                          Cat(before - 1) == 21 && !VerbAfterGroup(i)));
        s = afterVerb ? 0 : 1;
    }
    return s;
}

}  // namespace

// A noun that names a time: "fois", a season, a part of the day, a day
// of the week, the day before or after.
bool TimeNoun(i32 k) {
    static const char* const kSeasons[] = {"printem", MR("été"), "automne", "hiver", "jour", "nuit", "soir",
                                           "matin", "minuit", "dima", nullptr};
    static const char* const kTimeWords[] = {"fois", "lendemain", "veille", nullptr};
    return IsOneOf(k, kTimeWords) || BeginsOneOf(k, kSeasons) || Ends(k, "di") || Ends(k, "dis");
}

namespace {

void MarkTimeAndDate(const Group& g, i32 c) {
    static const char* const kFollowing[] = {"venu", MR("précédent"), "suivant", MR("passé"), "prochain", nullptr};
    static const char* const kMonths[] = {"janv", MR("févr"), "avr", "jui", "ao", "septem", "octob", "novem",
                                          MR("décem"), nullptr};
    SegmentRecord& rec = Seg(g.record);
    if (Cat(g.first) == 4 || Cat(g.first) == 7 || Cat(g.first) == 8) {
        if (TimeNoun(c + 1)) rec.State = 2;
        else if (Cls(c + 1) == 'A' && BeginsOneOf(c + 2, kFollowing)) rec.State = 2;
    }
    // A day of the month: a singular numeral of no gender, or one written
    // in figures, which the data gives both genders and numbers ("le 18
    // mai").
    const bool day = (((GroupFeat(c) >> 2) & 3) == 1 && (GroupFeat(c) >> 4) == 0) || Letter(c, 0) < 65;
    if (Numeral(c) && c > 0 && CatIn(c - 1, 7, 10) && day &&
        (BeginsOneOf(c + 1, kMonths) || Is(c + 1, "mars") || Is(c + 1, "mai")))
        rec.State = 2;
}

bool Coordinator(i32 k) { return Is(k, "et") || Is(k, "ou") || Is(k, "ni"); }

// A number that coordination explains, for a word other than a noun: one
// plural adjective after coordinated nouns ("une chemise et un pantalon
// noirs", "un frère et une sœur réunis", masculine when the genders
// differ), and singular adjectives listed after a plural noun, each naming
// one of its kind ("les couleurs rouge, jaune et verte").
bool NumberOfCoordination(const Group& g, i32 c, GenderNumber w, bool genderConflict) {
    // Singular nouns coordinated after one plural determiner each name one
    // thing ("ses père et mère", "vos nom et prénom").
    if (Cls(c) == 'A' && c == g.first + 1 && w.number == 1 && g.number == 2 && !genderConflict && c + 2 < Count() &&
        Coordinator(c + 1) && Cat(c + 2) == 10 && Cls(c + 2) == 'A')
        return true;
    if (Cls(c) == 'A' || c == g.first) return false;
    if (w.number == 2 && g.number == 1 && (!genderConflict || w.gender == 1)) {
        i32 p = g.first - 1;
        if (p > 0 && Cat(p) == 15) --p;
        return p > 0 && Coordinator(p);
    }
    // A masculine plural adjective after plural groups of both genders
    // joined by "et" qualifies them all ("les panneaux et les parois
    // latéraux"): the noun before the coordinator is masculine.
    if (w.number == 2 && g.number == 2 && genderConflict && w.gender == 1) {
        const i32 p = g.first - 1;
        return p > 0 && Coordinator(p) && Cls(p - 1) == 'A' && OfGroupWord(p - 1).gender == 1;
    }
    if (w.number == 1 && g.number == 2 && !genderConflict && c + 1 < Count())
        return Coordinator(c + 1) || Letter(c + 1, 0) == ',';
    return false;
}

// "ce putain de temps", "ce putain d'univers": a noun of the other gender
// right after the determiner, before "de" and a bare noun of the
// determiner's gender and number, qualifies that noun as an epithet
// would; the determiner goes with the noun after "de".
bool QualifyingNounBeforeDe(const Group& g, i32 c) {
    if (Cls(c) != 'A' || c != g.first + 1 || c + 2 >= Count() || !(Is(c + 1, "de") || Is(c + 1, "d'"))) return false;
    if (Cat(c + 2) != 10 || Cls(c + 2) != 'A') return false;
    const GenderNumber n = OfGroupWord(c + 2);
    return n.gender == g.gender && (n.number == 0 || n.number == g.number);
}

// A word that the reference dictionary gives as a noun and never as an
// adjective, whatever adjective readings the word list adds ("satellite",
// "retraite"): right after a noun it names a second thing, as a noun
// does ("les photos satellite", "des prestations retraite"). A plural is
// looked up in its singular.
bool NounOfReference(i32 c) {
    Work36 lower;
    CopyLowerCase(lower.s, W(c).WordText);
    u8 kinds = LitDictWordKinds(lower.s);
    const i32 n = lower.Length();
    if (kinds == 0 && n > 3 && (lower.At(n - 1) == 's' || lower.At(n - 1) == 'x')) {
        lower.s.data[n - 1] = 0;
        kinds = LitDictWordKinds(lower.s);
    }
    return (kinds & kLitDictNoun) != 0 && (kinds & kLitDictAdjective) == 0;
}

// The held 41 at word c of the group (the first of the sentence that passes
// its gate is kept).
void NoteDisagreement(const Group& g, i32 c, GenderNumber w, bool genderConflict, bool numberConflict,
                      HeldFindings& held) {
    // A noun after a noun names a second thing ("le moteur essence", "le
    // vecteur position", "les vecteurs vitesses"): its own gender is no
    // fault of the group's. A noun or adjective that opens the group, or
    // that only a determiner of no gender or the article "de" precedes, is
    // the adjective before the noun ("ces beaux institutions", "pour grande
    // appartement"); but adjectives before "gens" are feminine ("les bonnes
    // gens"), and "grand" stays masculine before a feminine noun in old set
    // phrases ("avoir grand faim", "grand peur").
    // A contracted article determines the group, also where a locution took
    // it for its preposition ("grâce au moteur essence").
    static const char* const kContracted[] = {"au", "aux", "du", "des", nullptr};
    const bool articleBefore = c - 2 >= 0 && (CatIn(c - 2, 7, 9) || IsOneOf(c - 2, kContracted));
    bool prenominal = !Is(c, "gens") && !(c - 1 == g.first && (Is(c - 1, "grand") || articleBefore));
    for (i32 k = g.first; k < c - 1 && prenominal; ++k)
        prenominal = (Cat(k) == 8 || Is(k, "de") || Is(k, "d'")) && OfGroupWord(k).gender == 0;
    const bool nounAfterNoun =
        (Cls(c) == 'A' && (Cls(c - 1) == 'A' || (Cls(c - 1) == 'C' && !numberConflict && !prenominal))) ||
        (Cls(c - 1) == 'A' && c - 1 > g.first && (Cls(c) == 'B' || Cls(c) == 'C' || Cls(c) == 'M' || Cls(c) == 'N') &&
         NounOfReference(c));
    if (nounAfterNoun) {
        W(c).FunctionCode = 92;
        return;
    }
    if (held.agreementHeld || !(MayReport(41, c) || gLastRule == 40)) return;
    const bool plural = g.kindFlag == 2 || Numeral(g.first);
    auto selector = [plural](u8 gender, u8 number) -> i32 {
        if (plural) return gender == 0 ? 2 : 2 * gender;
        return gender == 0 ? number : 2 * gender + number - 2;
    };
    RuleReport r = ReportFromGlobals(41, c);
    r.gender = w.gender;
    r.number = w.number;
    r.detail = static_cast<u16>((genderConflict ? 1 : 0) + (numberConflict ? 2 : 0));
    r.extent = static_cast<u16>(selector(g.gender, g.number));
    if (gLastRule == 40 && gLastErrorPos == c) r.extent = kNoCorrection;
    i32 alternative = 0;
    if (!Numeral(g.first) && Cat(g.first) < 10) {
        const u8 f = GroupFeat(g.first);
        const u8 fg = static_cast<u8>(f >> 4), fn = static_cast<u8>((f & 15) / 4);
        if (genderConflict && fg != g.startGender) alternative = selector(fg, g.number);
        else if (numberConflict && fn != g.startNumber) alternative = selector(g.gender, fn);
    }
    held.agreementHeld = true;
    held.agreement = r;
    held.record = g.record;
    held.groupNumber = g.number;
    held.alternative = alternative;
}

// A plain noun group up to word c: its article, determiner or contracted
// article ("du", "aux"), adjectives (each may follow an adverb: "de très
// jolis"), its noun, and at most one adjective after the noun. Word c is
// the noun ("nos jolies maison") or that adjective ("ces longues nuits
// froide"); such a group cannot end before c, whatever its length. A verb
// form after the noun is left out: a participle after a group is as often
// the attribute of another word.
bool PlainGroupUpTo(const Group& g, i32 c) {
    auto adjective = [](i32 k) {
        const u8 cls = Cls(k);
        return Cat(k) == 10 && (cls == 'B' || cls == 'C' || cls == 'M' || cls == 'N');
    };
    auto noun = [](i32 k) { return Cat(k) == 10 && (Cls(k) == 'A' || Cls(k) == 'C'); };
    // A group with no determiner may open with the adjective before its
    // noun ("de grande passion", "mener différentes actions").
    const bool bare = Cat(g.first) == 10 && Cls(g.first) == 'B' && g.first + 1 < c && Cls(g.first + 1) == 'A';
    if (!bare && (Cat(g.first) < 7 || Cat(g.first) > 9)) return false;
    i32 k = bare ? g.first : g.first + 1;
    // A number written in several words counts as one determiner ("quatre
    // cents mots", "mille cinquante mots").
    while (k < c && Numeral(k) && Numeral(k - 1) && Letter(k, 0) >= 65) ++k;
    while (k < c && (adjective(k) || (Cat(k) == 18 && k + 1 < c && adjective(k + 1)))) ++k;
    if (k == c) return noun(c);
    // A group opening the sentence is nobody's attribute: up to two
    // adjectives or participles after its noun qualify that noun ("mes
    // chevaux blancs oubliés", "leurs peurs refoulées").
    if (g.first == 0 && noun(k) && c - k <= 2 && !Numeral(g.first)) {
        auto qualifier = [&](i32 q) {
            return (adjective(q) || (Cls(q) >= 128 && CatIn(q, 10, 11))) && !Begins(q, "seul");
        };
        bool all = true;
        for (i32 q = k + 1; q <= c; ++q) all = all && qualifier(q);
        if (all) return c + 1 >= Count() || (Cat(c + 1) != 10 && !Is(c + 1, "de") && !Is(c + 1, "d'"));
    }
    if (k != c - 1 || !noun(k) || !adjective(c) || Numeral(g.first) || Begins(c, "seul")) return false;
    // After a copula and a preposition the adjective may be the copula's
    // attribute ("elles sont dans leur ensemble satisfaites").
    if (g.first >= 2 && Cat(g.first - 1) == 15 && Cls(g.first - 2) == 131) return false;
    // After "du", "des", "au", "aux" the adjective may qualify the noun the
    // group complements ("mère au foyer versaillaise").
    if (Cat(g.first) == 9 && g.first >= 1 && Cat(g.first - 1) == 10 && Agree(OfGroupWord(g.first - 1), OfGroupWord(c)))
        return false;
    // A colour named by two words ("bleu clair", "noir de jais") is
    // invariable.
    return c + 1 >= Count() || (Cat(c + 1) != 10 && !Is(c + 1, "de") && !Is(c + 1, "d'"));
}

// A bare noun after a preposition and the adjective right after it, where
// the adjective cannot qualify the word before the preposition either: the
// adjective belongs to the bare noun ("de façon idiot", "de manière
// légal"), while "un pull de laine bleu" qualifies the pull. A participle
// there is as often the subject's attribute ("rentré de vacances épuisé"),
// and an adjective before a word of its own ("à vitesse grand V", "bleu de
// nuit") is no epithet of the noun.
i32 NounBeforeComplement(i32 n, bool anyPreposition);

bool BareNounAndAdjective(const Group& g, i32 c) {
    const i32 p = g.first - 1;
    if (c != g.first + 1 || p < 0 || Cat(p) != 15 || Cat(c) != 10) return false;
    const u8 cls = Cls(c);
    if (cls != 'B' && cls != 'C' && cls != 'M' && cls != 'N') return false;
    if (c + 1 < Count() &&
        (Cat(c + 1) == 10 || W(c + 1).WordCaseMode != 0 || Is(c + 1, "de") || Is(c + 1, "d'")))
        return false;
    const i32 noun = NounBeforeComplement(g.first, false);
    const i32 before = noun >= 0 ? noun : p - 1;
    if (before >= 0 && CatIn(before, 7, 11) && Agree(OfGroupWord(before), OfGroupWord(c))) return false;
    return true;
}

// The subject pronoun an inverted form of the verb joins after a hyphen
// ("Avait-elle", "Avions-nous"); false when it joins none.
bool FusedPronoun(i32 v, GenderNumber& gn) {
    struct Fused {
        const char* ending;
        GenderNumber gn;
    };
    static const Fused kFused[] = {{"-je", {0, 1}},  {"-tu", {0, 1}},   {"-il", {1, 1}},   {"-elle", {2, 1}}, {"-on", {0, 1}},
                                   {"-nous", {0, 2}}, {"-vous", {0, 0}}, {"-ils", {1, 2}}, {"-elles", {2, 2}}};
    for (const Fused& f : kFused) {
        if (!Ends(v, f.ending)) continue;
        gn = f.gn;
        return true;
    }
    return false;
}

// "l'air" right after a form of "avoir", and an adjective after it that
// agrees with the subject: the adjective is the subject's attribute
// ("elles ont l'air contentes", "Avions-nous l'air sûrs ?"), not the
// epithet of "air". The subject is the pronoun after an inverted form, or
// the word before the verb ("n'" aside). "vous" may stand for one or
// several, of either gender: any attribute may agree with it.
bool AirAttribute(const Group& g, i32 c) {
    if (c != g.first + 2 || !Is(g.first + 1, "air") || !Elided(g.first)) return false;
    i32 v = g.first - 1;
    if (v >= 1 && Cls(v) != 194 && Cls(v) != 198) --v;
    if (v < 0 || (Cls(v) != 194 && Cls(v) != 198)) return false;
    GenderNumber subject;
    bool vous = false;
    if (v + 1 < g.first || !FusedPronoun(v, subject)) {
        i32 s = v + 1 < g.first ? v + 1 : v - 1;
        if (s >= 0 && s < v && (Is(s, "n'") || Is(s, "ne"))) --s;
        if (s < 0) return false;
        subject = OfGroupWord(s);
        vous = Cls(s) == '\\';
    } else {
        vous = Ends(v, "-vous");
    }
    if (vous) return true;
    return (subject.gender != 0 || subject.number != 0) && Agree(subject, OfGroupWord(c));
}

// "un" and a noun of a moment or of a small amount make an adverb of time
// or degree ("un instant subjuguée", "un brin surexcités", "un soupçon
// replète").
bool AdverbialPhrase(i32 k) {
    static const char* const kNouns[] = {"moment", "instant", "brin", MR("soupçon"), "tantinet", "poil", "minimum",
                                         nullptr};
    return Is(k - 1, "un") && IsOneOf(k, kNouns);
}

// An adjective right after the group's noun and a singular word that
// qualifies it make one invariable qualifier: a colour and its shade or the
// thing it is the colour of ("des yeux vert olive", "une jupe bleu foncé",
// "des cheveux châtain clair"), an adjective and its own noun ("un fusil
// longue portée"). Neither word agrees with the noun.
bool TwoWordQualifier(const Group& g, i32 c) {
    if (c < g.first + 2 || c + 1 >= Count() || W(c + 1).ClauseNumber != W(c).ClauseNumber) return false;
    const u8 cls = Cls(c);
    if (Cat(c) != 10 || (cls != 'B' && cls != 'C' && cls != 'M' && cls != 'N')) return false;
    if (Cat(c - 1) != 10 || (Cls(c - 1) != 'A' && Cls(c - 1) != 'C')) return false;
    const i32 n = c + 1;
    if (Cat(n) != 10 && Cat(n) != 11) return false;
    return OfGroupWord(c).number != 2 && OfGroupWord(n).number != 2;
}

// A colour named with the thing it is the colour of ("noir de jais",
// "noir d'encre") or with a second colour ("noir et blanc") is invariable:
// its first word, written in its base form after the noun, does not agree
// with the noun ("des cheveux noir de jais", "une photo noir et blanc").
bool CompoundColour(i32 c) { return c >= 1 && Cat(c - 1) == 10 && NamedColour(c); }

// The noun that the complement beginning with noun n hangs from: "de",
// "à" or "en" before n, "de" or "à" and an article before it, or a
// contracted article ("du", "des", "au", "aux"), with a noun right before
// that; -1 when n complements no noun.
i32 NounBeforeComplement(i32 n, bool anyPreposition) {
    static const char* const kBare[] = {"de", "d'", MR("à"), "en", nullptr};
    static const char* const kBeforeArticle[] = {"de", "d'", MR("à"), nullptr};
    static const char* const kContracted[] = {"du", "des", "au", "aux", nullptr};
    i32 p = n - 1;
    if (p < 1) return -1;
    const bool bare = IsOneOf(p, kBare) || (anyPreposition && Cat(p) == 15);
    if (!bare && !IsOneOf(p, kContracted)) {
        if (Cat(p) != 7 || !(IsOneOf(p - 1, kBeforeArticle) || (anyPreposition && Cat(p - 1) == 15))) return -1;
        --p;
    }
    // An aside of qualifiers set off by commas may stand between the noun
    // and its complement ("des valeurs, transitoires et asymptomatiques,
    // de calcémie").
    if (p >= 3 && Is(p - 1, ",")) {
        const auto asideWord = [](i32 k) {
            return (Cat(k) == 10 && Cls(k) < 128 && Cls(k) != 'A') || Cat(k) == 16 || Cat(k) == 18;
        };
        i32 k = p - 2;
        while (k > 0 && p - k <= 7 && asideWord(k)) --k;
        if (k >= 1 && k < p - 2 && Is(k, ",") && Cat(k - 1) == 10) return k - 1;
        return -1;
    }
    return p >= 1 && Cat(p - 1) == 10 ? p - 1 : -1;
}

// "une équipe de chercheurs conduite par", "les régions de France
// restées", "les sorties de l'eau connues", "la journée de nettoyage de
// l'environnement placée sous", "les judokas du secteur de Pompey nés en",
// "des pêcheurs à la ligne venus": a qualifier right after a chain of noun
// complements, that disagrees with the last noun, may qualify any noun of
// the chain; it is the first noun's when it agrees with it.
// "tel" before "que" names what its examples stand for, which the
// complement of any preposition may part from it ("un médicament contre
// la douleur tel que l'ibuprofène").
bool QualifiesNounBeforeDe(const Group& g, i32 c) {
    if (c < 1 || Cat(c - 1) != 10 || c - 1 < g.first) return false;
    const GenderNumber q = OfGroupWord(c);
    static const char* const kTel[] = {"tel", "telle", "tels", "telles", nullptr};
    const bool telQue = IsOneOf(c, kTel) && (Is(c + 1, "que") || Is(c + 1, "qu'"));
    i32 n = c - 1;
    for (int hops = 0; hops < 3; ++hops) {
        n = NounBeforeComplement(n, telQue);
        if (n < 0) return false;
        if (Agree(OfGroupWord(n), q)) return true;
    }
    return false;
}

// A fraction after "et" that completes the quantity before it ("43
// manches et un tiers lancées", "trois heures et un quart passées").
bool CompletingFraction(i32 k) {
    static const char* const kFractions[] = {"tiers", "quart", nullptr};
    return Is(k - 2, "et") && IsOneOf(k, kFractions);
}

// Word c comes right after the mark that closes a quotation opened before
// the group: it stands outside the quotation ("la « vengeance contre les
// parjures » chère aux lecteurs").
bool AfterClosingQuote(const Group& g, i32 c) {
    const u16 before = W(c - 1).QuoteFlags;
    if (c - 1 < g.first || before >= 8192 || (before & 2) == 0) return false;
    for (i32 k = g.first; k < c; ++k)
        if (W(k).QuoteFlags < 8192 && (W(k).QuoteFlags & 1) != 0) return false;
    return true;
}

bool Clashes(GenderNumber w, const Group& g) {
    return (w.gender == 1 && g.gender == 2) || (w.gender == 2 && g.gender == 1) || (w.number == 1 && g.number == 2) ||
           (w.number == 2 && g.number == 1);
}

// After the group's noun or name, an adjective that agrees with the noun
// right after it, which the group's values clash with too, stands before
// that noun in a group of its own ("confier à la BCE certaines missions").
bool OpensNextNounGroup(const Group& g, i32 c) {
    const i32 n = c + 1;
    if (c - 1 <= g.first || n >= Count() || W(n).ClauseNumber != W(c).ClauseNumber) return false;
    if (Cat(c) != 10 || (Cls(c) != 'B' && Cls(c) != 'C')) return false;
    if (Cat(c - 1) != 10 || (Cls(c - 1) != 'A' && Cls(c - 1) != '@') || Cat(n) != 10 || Cls(n) != 'A') return false;
    return Agree(OfGroupWord(c), OfGroupWord(n)) && Clashes(OfGroupWord(n), g);
}

bool CutsAtConflict(const Group& g, i32 c) {
    if (AfterClosingQuote(g, c) || OpensNextNounGroup(g, c)) return true;
    // A common noun after a name that opens the group names another thing
    // ("Reuters drops").
    if (Cls(g.first) == '@' && c > g.first && Cls(c) == 'A') return true;
    // A word right after a time phrase ("un jour", "une fois"), an
    // adverbial phrase or a completing fraction that disagrees with it
    // qualifies another word ("elles seraient un jour délaissées", "une
    // fois brûlées", "un instant subjuguée", "et un tiers lancées").
    const i32 second = g.first + 1;
    if (c == g.first + 2 && CatIn(g.first, 7, 8) &&
        (TimeNoun(second) || AdverbialPhrase(second) || CompletingFraction(second)))
        return true;
    if (AirAttribute(g, c) || TwoWordQualifier(g, c) || CompoundColour(c)) return true;
    i32 d = c - g.first;
    if (Cat(g.first) == 7 || (g.kindFlag == 2 && Comparative(g.first + 1))) --d;
    // An article after the group's first word opens a group of its own
    // ("des le matin" written for "dès le matin").
    if (Cls(g.first) == 'A' && BareNounAndAdjective(g, c)) return false;
    if (QualifiesNounBeforeDe(g, c)) return true;
    if ((d > 1 && !PlainGroupUpTo(g, c)) || Cls(g.first) == 'A' || (c > g.first && Cat(c) == 7)) return true;
    if (Cat(g.first) != 8) return false;
    if (Cls(g.first) == 'P') return true;
    const i32 i = g.first;
    const bool afterVerb = Cat(i - 1) == 14 || (Cat(i - 1) == 15 && Cat(i - 2) == 14);
    return Cls(i) == 'Q' && (i == 0 || afterVerb) && CatIn(i + 1, 7, 9);
}

// One word of the walk; false when the group is cut before it.
bool WalkWord(Group& g, i32 c, HeldFindings& held) {
    const i32 offset = c - g.first;
    if (g.consonantOffset != 0 && offset == g.consonantOffset && VowelStart(c, g.consonantForm) && !held.neighbourHeld &&
        !QuoteBetween(c) && MayReport(52, c)) {
        held.neighbourHeld = true;
        held.neighbour = ReportFromGlobals(52, c);
        held.neighbour.extent = static_cast<u16>(c);
        held.neighbour.kind = 6;
    }
    WordRecord& word = W(c);
    if (const ConsonantForm form = BeforeConsonantOnly(c); form != ConsonantForm::kNone) {
        g.consonantOffset = offset + 1;
        g.consonantForm = form;
    }
    MarkTimeAndDate(g, c);
    if (Numeral(c) && Letter(c, 0) >= 65 &&
        (Begins(c + 1, "mill") || Begins(c + 1, "cent") || Begins(c + 1, "diz") || Begins(c + 1, "douz")))
        word.ReadingFeatures[0] = 8;  // a numeral in letters before "cent": plural
    if (Cat(c) == 18 && Cls(c) == '%') word.ReadingFeatures[0] = 8;
    GenderNumber w = OfGroupWord(c);
    if (offset > 0 && NamesItsOwnThing(c)) w = {};
    if (offset > 0 && Numeral(c)) w.number = 0;
    // The article "de" stands for a plural ("de belles maisons") and, after
    // a negation or in a set phrase, for a singular ("pas de pain", "de
    // grâce"): the noun gives the group its number.
    if (offset == 0 && Is(c, "de")) w.number = 0;
    if (offset == 0 && NameOfCommonNoun(c)) w.gender = 0;
    // The elided article has lost its ending but not its number: "l'" is
    // singular ("l'avion", not "l'avions").
    if (offset == 0 && Cat(c) == 7 && Elided(c) && (Is(c, "l'") || Is(c, "l\xD5"))) w.number = 1;
    if (offset == 1 && c < Count() - 1 && Cat(c + 1) != 10) {
        if (Cls(c) == 'M') w.gender = 1;
        else if (Cls(c) == 'N') w.gender = 2;
    }
    bool genderConflict = false, numberConflict = false;
    if (offset == 0) {
        g.gender = g.startGender = w.gender;
        g.number = g.startNumber = w.number;
    } else {
        if ((w.gender == 1 && g.gender == 2) || (w.gender == 2 && g.gender == 1)) genderConflict = true;
        else if (w.gender != 0) g.gender = w.gender;
        if ((w.number == 1 && g.number == 2) || (w.number == 2 && g.number == 1)) numberConflict = true;
        else if (w.number != 0) g.number = w.number;
    }
    // A name the data gives no number opens a singular group; after an
    // article or another word it takes theirs ("les Lakers", "les six A380").
    if (Cls(c) == '@' && GroupFeat(c) == 0 && (offset == 0 || g.number == 0)) g.number = 1;
    const u8 rank = WalkRank(c, offset == 0);
    if (rank < g.bestRank) {
        g.bestRank = rank;
        g.head = c;
    }
    // An article after a figure opens a group of its own: the figure
    // closed the group before it ("En 1945 la production", "au km 3 la
    // route"): a figure never stands before the article of its own noun,
    // nor before a name, which it cannot count ("En 1927 Pierre et Marie").
    const bool opensAfterFigure = Cat(c) == 7 || (Cls(c) == '@' && W(c).WordCaseMode != 0);
    const bool articleAfterFigure = offset > 0 && opensAfterFigure && Numeral(c - 1) && Letter(c - 1, 0) < 65;
    if (!genderConflict && !numberConflict && !articleAfterFigure) return true;
    if (gAnalysisMode == 0 && (articleAfterFigure || CutsAtConflict(g, c))) {
        const u8 number = W(c).ClauseNumber;
        for (i32 k = c; k < Count() && W(k).ClauseNumber == number; ++k) W(k).ClauseNumber = 255;
        g.cut = true;
        return false;
    }
    if (!genderConflict && !numberConflict) return true;
    if (NumberOfCoordination(g, c, w, genderConflict)) return true;
    if (genderConflict && !numberConflict && QualifyingNounBeforeDe(g, c)) return true;
    g.genderConflict = g.genderConflict || genderConflict;
    g.numberConflict = g.numberConflict || numberConflict;
    NoteDisagreement(g, c, w, genderConflict, numberConflict, held);
    return true;
}

// The group's gender and number written into the words that leave them
// open (both genders, both numbers or none).
void SpreadGroupValues(const Group& g) {
    for (i32 w = g.first; w <= g.last; ++w) {
        const u8 cls = Cls(w);
        const bool nominal = (cls >= 'A' && cls <= 'E') || cls == 'M' || cls == 'N' || cls == '}';
        if (!nominal || !CatIn(w, 7, 10)) continue;
        u8& byte = W(w).ReadingFeatures[0];
        const u8 consonantMark = static_cast<u8>(byte & 128);
        u8 f = static_cast<u8>(byte & 127);
        if ((f >> 4) == 0 || (f >> 4) == 3) f = static_cast<u8>((f & 0x0F) | (g.gender << 4));
        if (((f >> 2) & 3) == 3) f = static_cast<u8>(f & ~12);
        if (((f >> 2) & 3) == 0) f = static_cast<u8>(f + 4 * g.number);
        byte = static_cast<u8>(f | consonantMark);
    }
}

// An epithet of the group reads as an adjective from here on: a noun or
// adjective, or a word the dictionary does not know. A function word or a
// sign inside the group ("en" of "poème en prose", "plus", "ne", ";") keeps
// its own class.
bool ReadsAsEpithet(i32 w, u8 cls) {
    if (cls == 0) return UnknownWord(w);
    return cls == 'C' || cls == 'E' || cls == 'M' || cls == 'N' || cls == '}';
}

// The group's head reads as a noun from here on. A verb form (a
// participle after its determiner: "les requises et dues sublimations")
// keeps the gender and number of its slot in a noun's feature byte, or it
// would read as a singular noun of no gender.
void HeadReadsAsNoun(WordRecord& word, u8 cls) {
    if (cls >= 128) {
        const GenderNumber v = OfReading(cls, static_cast<u8>(word.ReadingFeatures[0] & 127));
        word.ReadingFeatures[0] = static_cast<u8>(v.gender * 16 + v.number * 4);
    }
    word.ReadingClasses[0] = 'A';
}

// The head chosen again from the last word backwards (the first of
// several nouns wins), then every word's function and link.
void ChooseHeadAndFunctions(Group& g) {
    const i32 last = g.last;
    u8 best = Cls(last) == 'B'                       ? 'D'
              : (Cls(last) == 'C' && Cat(last - 1) == 18) ? 'D'
              : Cls(last) < 64                       ? 'P'
                                                     : Cls(last);
    i32 head = last;
    for (i32 w = last; w >= g.first; --w) {
        if (Cls(w) < 43 && !UnknownWord(w)) continue;
        const u8 rank = BackwardRank(w);
        if (rank < best || (rank == best && (rank == 'A' || rank == 'C'))) {
            best = rank;
            head = w;
        }
    }
    g.head = head;
    for (i32 w = last; w >= g.first; --w) {
        WordRecord& word = W(w);
        word.LinkedWord = 0;
        const u8 cls = Cls(w);
        const bool nominal = (cls >= 'A' && cls <= 'E') || cls == '+' || cls == 'M' || cls == 'N' || cls == 'P' ||
                             cls == 'Q' || cls == 'R' || cls == 'S' || cls == '}';
        if (CatIn(w, 1, 6) && !nominal && cls < 128) {
            word.FunctionCode = 75;
            word.LinkedWord = static_cast<u16>(head);
            continue;
        }
        if (w == g.first) continue;
        if (w == g.first + 1 && cls == 'A' && Cls(g.first) == '!' && Cat(g.first) == 7 && Cls(g.first - 1) == 'A') {
            word.FunctionCode = 84;
            continue;
        }
        if (w == head) {
            word.FunctionCode = 75;
            // A function word or a sign left as the head ("ne" after
            // "aucune", "moins", ";") is no noun.
            if (cls != '@' && cls != 'A' && cls != '+' && !g.cut && (cls >= 43 || UnknownWord(w)))
                HeadReadsAsNoun(word, cls);
        } else if (cls >= 128) {
            word.FunctionCode = Cls(w - 1) == 128 ? 74 : 76;
            if (w == last && Is(w + 1, "par") && (Cat(w + 2) == 7 || Cat(w + 2) == 8)) word.FunctionCode = 80;
        } else if (cls == '+') {
            word.FunctionCode = 14;
        } else if (cls == 'A' || cls == '@' || cls == 'P' || cls == 'Q' || cls == 'R' || cls == 'S') {
            word.FunctionCode = 92;
        } else if (cls == 'D') {
            word.FunctionCode = 75;
        } else {
            word.FunctionCode = 76;
            if (ReadsAsEpithet(w, cls)) word.ReadingClasses[0] = 'B';
        }
        word.LinkedWord = static_cast<u16>(head);
    }
}

bool ShortCe(i32 i) { return Cls(i) == 'F' && TextLength(i) < 3; }

// "ça" right after a verb form is that verb's object, not the subject of
// the "être" after it ("La femme qui faisait ça est partie"); "ce" and
// "c'" only open their clause.
bool ObjectCa(i32 i) { return i >= 1 && Is(i, MR("ça")) && Cat(i - 1) >= 11 && Cat(i - 1) <= 14; }

// Subject marks of the group's record; true when the next record is to
// carry the subject mark too (the verb after "ce").
bool MarkSubject(const Group& g, bool& markNext) {
    const i32 l = g.last;
    const i32 n = Count();
    SegmentRecord& rec = Seg(g.record);
    bool subject = false;
    if (ShortCe(l) && !ObjectCa(l) && l < n - 1 && Cls(l + 1) == 131) {
        subject = true;
        markNext = Feat(l + 1) % 3 == 2;
    } else if (l >= 1 && l < n - 2 && ShortCe(l - 1) && Cls(l) == 22 && Cls(l + 1) == 131) {
        subject = true;
        markNext = Feat(l + 1) % 6 == 2;
    } else if (l < n - 3 && ShortCe(l) && Is(l + 1, "qui") && Cls(l + 2) == 22 && Cls(l + 3) == 131) {
        subject = true;
        markNext = Feat(l + 3) % 6 == 2;
    } else if (Cls(l) == ']' && ((Begins(l + 1, "y") && Cls(l + 2) == 194) ||
                                  (Cls(l + 1) == 22 && Begins(l + 2, "y") && Cls(l + 3) == 194) ||
                                  (Cat(l + 1) == 14 && Begins(l + 1, "exist")))) {
        subject = true;
    }
    if (subject) rec.State = 1;
    const i32 f = g.first;
    if (rec.State == 0 && l - f == 2 && f < n - 3 && Comparative(f + 1) && Cat(f + 2) == 10 && Cls(f + 2) > 'A' &&
        Cat(f + 3) != 15 && Cat(f + 3) != 9) {
        rec.State = 2;
        if (Cat(f) == 7) rec.SegmentKind = 10;
    }
    return subject;
}

// Walks the group that begins at word i into record r; returns its last
// word.
i32 BuildGroupRecord(i32 i, i32 r, HeldFindings& held, bool& markNext) {
    Group g;
    g.first = i;
    g.record = r;
    g.head = i;
    SegmentRecord& rec = Seg(r);
    rec = SegmentRecord{};
    rec.FirstWord = static_cast<u8>(i);
    rec.Link = 255;
    g.kindFlag = KindFlag(i);
    // (a name is no day: Mehdi, Vivaldi)
    if ((Begins(i, "dima") || Ends(i, "di")) && Cls(i) != '@') {
        rec.State = 2;
        g.kindFlag = 1;
        W(i).ReadingClasses[0] = 'A';
    }
    const bool alone = !(i + 1 < Count() && W(i + 1).ClauseNumber == W(i).ClauseNumber);
    if ((Cls(i) == 'Q' || Begins(i, "nul")) && alone && Cat(i - 1) == 14 && Mark(i - 1) >= 129 &&
        (r == 0 || Seg(r - 1).State == 0)) {
        g.kindFlag = -13;
        SetReading0(i, 10, 'B');
    }
    const u8 number = W(i).ClauseNumber;
    i32 c = i;
    for (; c < Count() && W(c).ClauseNumber == number; ++c)
        if (!WalkWord(g, c, held)) break;
    g.last = c - 1;
    // A group whose own words disagree in gender (reported as 41) gives no
    // gender to check its attributes against: "Le maison est belle" is one
    // fault, not a second one at "belle".
    rec.Gender = g.genderConflict && !g.cut ? 0 : g.gender;
    rec.Number = g.number;
    rec.Person = static_cast<u8>((Feat(i) & 3) != 0 ? (Feat(i) & 3) : 3);
    if (g.cut || (!g.genderConflict && !g.numberConflict)) {
        SpreadGroupValues(g);
        ChooseHeadAndFunctions(g);
    }
    rec.LastWord = static_cast<u8>(g.head);
    rec.SegmentKind = static_cast<u8>(g.kindFlag == -13 ? 10 : g.kindFlag == 1 ? 24 : 23);
    if (g.kindFlag == 2 || NameOfOneThing(g.first, g.last)) rec.Number = 0;
    if (ProductOfNumbers(g.first, g.last)) rec.Gender = rec.Number = 0;
    markNext = false;
    MarkSubject(g, markNext);
    return g.last;
}

}  // namespace

void VerbNumberAndPerson(u8 f, u8& number, u8& person) {
    const u8 v = f >= 128 ? static_cast<u8>(f - 128) : f >= 64 ? static_cast<u8>(f - 64) : f;
    struct Slot {
        u8 slot, person, number;
    };
    static const Slot kSlots[] = {{0, 7, 1},  {1, 1, 2},  {2, 2, 2},  {3, 6, 1},  {4, 4, 1},  {5, 5, 1},
                                  {12, 4, 1}, {42, 4, 1}, {48, 2, 1}, {49, 1, 2}, {50, 2, 2}, {51, 5, 1},
                                  {52, 1, 2}, {53, 2, 2}, {54, 3, 2}, {55, 4, 1}, {56, 1, 2}, {57, 2, 2},
                                  {58, 2, 1}, {59, 5, 1}, {60, 3, 1}, {61, 3, 2}, {62, 1, 2}, {63, 2, 2}};
    for (const Slot& s : kSlots) {
        if (s.slot == v) {
            person = s.person;
            number = s.number;
            return;
        }
    }
    const u8 rest = static_cast<u8>(v % 6);
    person = static_cast<u8>(rest <= 2 ? rest + 1 : rest - 2);
    number = static_cast<u8>(rest <= 2 ? 1 : 2);
}

namespace {

// The record of a word outside the groups; false when the word gets none.
// `skip` tells how many following words get no record either.
bool BuildWordRecord(i32 i, SegmentRecord& rec, i32& skip) {
    skip = 0;
    const u8 f = Feat(i);
    u8 g = static_cast<u8>(f >> 4);
    if (g == 3) g = 0;
    if (Readings(i) == 1 && (g == 5 || g == 9)) g = 1;
    u8 n = static_cast<u8>((f & 15) / 4);
    if (n == 3) n = 0;
    rec = SegmentRecord{};
    if (Readings(i) > 1) {
        bool nominal = true;
        for (i32 r = 0; r < Readings(i); ++r) nominal = nominal && (Cat(i, r) == 10 || Cat(i, r) == 11);
        if (!nominal) {
            rec.SegmentKind = 32;
            return true;
        }
        KeepOne(i);
        W(i).ReadingCategories[0] = 10;
        const GenderNumber v = Cls(i) >= 128 ? OfReading(Cls(i), f) : GenderNumber{g, n};
        rec = {v.gender, v.number, 3, 10, 0, 0, 0, 0};
        return true;
    }
    u8 c = Cat(i);
    if (c == 0) {
        if (i != Count() - 1) return false;
        c = 1;
    }
    const bool lastWord = i == Count() - 1;
    switch (c) {
        case 1: case 2: rec = {g, n, 0, c, 0, 0, 0, 0}; return true;
        case 4: case 6: rec = {g, n, 3, c, 0, 0, 0, 0}; return true;
        case 5: case 12: case 13: case 21: rec.SegmentKind = c; return true;
        case 10: case 11: {
            if (c == 10) W(i).FunctionCode = 76;
            GenderNumber v = Cls(i) >= 128 ? OfReading(Cls(i), f) : GenderNumber{g, n};
            if (NameOfCommonNoun(i)) v.gender = 0;
            rec = {v.gender, v.number, 3, c, 0, 0, 0, 0};
            return true;
        }
        case 14: {
            u8 number = 0, person = 0;
            VerbNumberAndPerson(f, number, person);
            rec = {0, number, person, 14, 0, 0, 0, 0};
            return true;
        }
        case 16: case 17:
            if (lastWord) {
                SetReading0(i, 18, 20);
                c = 18;
            }
            rec.SegmentKind = c;
            return true;
        case 15:
            if (!lastWord && (Cat(i + 1) != 18 || (i < Count() - 2 && (Cat(i + 2) == 13 || Cat(i + 2) == 10 ||
                                                                          Cat(i + 2) == 8)))) {
                rec.SegmentKind = 15;
                return true;
            }
            break;
        default: break;
    }
    if (gAnalysisMode == 1 && c == 20 && Letter(i, 0) != '"' && Letter(i, 0) != '\'' && Letter(i, 0) < 126) {
        rec.SegmentKind = 20;
        return true;
    }
    if (c == 18 && i > 0 && i < Count() - 2 && Cat(i + 1) == 16 && Cat(i + 2) == 18) skip = 2;
    return false;
}

}  // namespace

void BuildGroupTable(HeldFindings& held) {
    // A word outside the groups is attached to nothing until the verb
    // stages link it (0 would name the first record).
    for (i32 i = 0; i < Count(); ++i) {
        W(i).FunctionCode = 0;
        W(i).LinkedWord = W(i).ClauseNumber != 0 ? 0 : 65535;
    }
    i32 r = 0;
    bool markNext = false;  // the subject mark that the record after a group takes
    for (i32 i = 0; i < Count() && r < static_cast<i32>(gSegments.count); ++i) {
        if (W(i).ClauseNumber != 0) {
            if (i > 0 && W(i).ClauseNumber == W(i - 1).ClauseNumber) continue;
            i = BuildGroupRecord(i, r, held, markNext);
            ++r;
            continue;
        }
        SegmentRecord rec;
        i32 skip = 0;
        const bool made = BuildWordRecord(i, rec, skip);
        if (made) {
            rec.State = markNext ? 1 : 0;
            rec.FirstWord = rec.LastWord = static_cast<u8>(i);
            rec.Link = 255;
            Seg(r) = rec;
            ++r;
            markNext = false;
        }
        i += skip;
    }
    gSegmentCount = static_cast<u16>(r);
}

}  // namespace french_agreement
