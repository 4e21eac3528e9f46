// The comparative and superlative of an English adjective or adverb that
// our dictionary knows.
#pragma once
#include "frame/bounded_string.h"

// A word form the English dictionary knows (looked up as written, without
// regard to its capitals).
bool EnglishKnownForm(const BoundedString& form);
// The comparative (-er) or superlative (-est) of `word` in `out`: good,
// well, bad and far by their irregular forms, else the ending after a y
// made i, after a final e, plain or after a doubled last letter. True when
// the dictionary knows the form built.
bool EnglishGradedForm(const BoundedString& word, bool superlative, BoundedString& out);
// Whether `word` (lower case) is the -er form that EnglishGradedForm
// builds from an adjective or adverb our dictionary files ("faster",
// "happier", "bigger").
bool EnglishGradedWithEnding(const BoundedString& word);
// Whether `word` (lower case) is itself a comparative: "better", "worse",
// "further", or the -er form that EnglishGradedForm builds from an
// adjective or adverb our dictionary files ("faster", "happier", "bigger").
bool EnglishComparativeForm(const BoundedString& word);
