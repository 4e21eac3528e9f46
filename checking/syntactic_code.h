// Syntactic category of one reading of one word of the sentence, from its
// class letter, feature byte and mark and, for verb forms, the words before
// it. Normalises the reading's class and features where the category
// decides them; the French -is shorthand (features 55) is split into a
// participle reading and five conjugated readings.
#pragma once
#include "frame/settings.h"
#include "frame/types.h"

// Category codes: 0 none, 1 subject pronoun ... 18 adverb-like; 32 a letter
// class without a category of its own; 53 an English past participle right
// after a modal. Writes the output class and features into reading j.
u8 DeriveSyntacticCode(i16 word, i16 reading);

// What the derivation does with a reading of each class, as far as an
// unknown reading goes: kept known whatever its features (closed classes,
// verbs, the classes of a known code), kept known in English only (class
// 45, an English verb), known unless nameless (letter classes), or known
// unless its category is 0 (the rest).
enum ClassFate : u8 { kFateKnown, kFateEnglishVerb, kFateNamed, kFateCategory };
struct ClassFates {
    u8 fate[256];
};
extern const ClassFates kClassFates;

// False when a reading of class `cls` (the class the rules read: English
// classes remapped), features `features` and category `category`
// (before its derivation) surely comes out of DeriveSyntacticCode neither
// with category 32 nor as class '@' with features 0, and its category is
// not 32 before the derivation either. Whatever the words around it: it
// does not make its word an unknown one. True when the reading may.
// In line: the test runs on every word of a sentence before its check.
inline bool ReadingMayBeUnknown(u8 cls, u8 features, u8 category) {
    if (category == 32) return true;
    const bool nameless = cls == '@' && features == 0;
    // Categories 20 and 21 are kept as they are, and so is the class.
    if (category == 20 || category == 21) return nameless;
    switch (kClassFates.fate[cls]) {
        case kFateKnown: return false;
        // A verb keeps a verb class, or becomes an adjective ('B').
        case kFateEnglishVerb: return gCheckingLanguage != 0 && category == 0;
        case kFateNamed: return nameless;
        default: return category == 0;
    }
}
// True when an English reading of class `cls` (remapped) and mark `mark`
// may stand as the modal before a past participle (category 53 of the
// word after it). IsVerbWithMark(.., 28, 33) on the derived reading: only
// a verb reading keeps a class of 128 or more.
inline bool ReadingMayBeModal(u8 cls, u8 mark) { return (cls >= 128 || cls == 45) && mark >= 28 && mark <= 33; }

// The class letter the English rules read for a class of the English
// dictionary (its open classes are written as digits there).
constexpr u8 EnglishRuleClass(u8 c) {
    switch (c) {
        case '8': return 'B';
        case '9': return 'A';
        case ':': return 20;
        case ';': return 128;
        case '7': return 'C';
        default: return c;
    }
}

// What the known-sentence test reads of a word's first reading, found once
// per stored class and language (0 English, 1 French; English classes are
// remapped first) instead of for every word.
enum FirstReadingKind : u8 {
    kFirstUnknownIfCategory0 = 1,  // may be unknown when its category is 0
    kFirstUnknownIfNameless = 2,   // may be unknown when nameless
    kFirstNamed = 4,               // the class read is '@'
    kFirstClass20 = 8,             // the class read is 20
    kFirstModalClass = 16,         // the class test of ReadingMayBeModal holds
};
struct FirstReadingKinds {
    u8 kind[2][256];
};
extern const FirstReadingKinds kFirstReadingKinds;

// ReadingMayBeUnknown of a reading whose stored class has kind `kind`.
inline bool StoredReadingMayBeUnknown(u8 kind, u8 features, u8 category) {
    if (category == 32) return true;
    const bool nameless = (kind & kFirstNamed) != 0 && features == 0;
    if (category == 20 || category == 21) return nameless;
    return ((kind & kFirstUnknownIfCategory0) != 0 && category == 0) ||
           ((kind & kFirstUnknownIfNameless) != 0 && nameless);
}
