// Syntactic category of one reading of one word of the sentence, from its
// class letter, feature byte and mark and, for verb forms, the words before
// it. Normalises the reading's class and features where the category
// decides them; the French -is shorthand (features 55) is split into a
// participle reading and five conjugated readings.
#pragma once
#include "frame/types.h"

// Category codes: 0 none, 1 subject pronoun ... 18 adverb-like; 32 a letter
// class without a category of its own; 53 an English past participle right
// after a modal. Writes the output class and features into reading j.
u8 DeriveSyntacticCode(i16 word, i16 reading);

// False when a reading of class `cls` (the class the rules read: English
// classes remapped), features `features` and category `category`
// (before its derivation) surely comes out of DeriveSyntacticCode neither
// with category 32 nor as class '@' with features 0, and its category is
// not 32 before the derivation either. Whatever the words around it: it
// does not make its word an unknown one. True when the reading may.
bool ReadingMayBeUnknown(u8 cls, u8 features, u8 category);
// True when an English reading of class `cls` (remapped) and mark `mark`
// may stand as the modal before a past participle (category 53 of the
// word after it). IsVerbWithMark(.., 28, 33) on the derived reading: only
// a verb reading keeps a class of 128 or more.
inline bool ReadingMayBeModal(u8 cls, u8 mark) { return (cls >= 128 || cls == 45) && mark >= 28 && mark <= 33; }
