// Readings of the English words the dictionary does not know, for the rules
// that run after the spelling check has reported them.
#pragma once

#include "frame/types.h"

// Gives each English word written in lower case that the dictionary does not
// know (class 0, a word of letters) the reading its ending and the words
// around it make likely: a verb after "to", a modal or a subject pronoun, a
// past form in "-ed", an adverb in "-ly", an adjective by its suffix, else a
// noun whose number is left open. Runs once the unknown-word finding is out
// of the way; a word already read is left as it is. Allocates nothing.
void ReadUnknownEnglishWords();

// Words the dictionary knows only in another form ("american", "ok" for
// "American", "OK"; "etc" for "etc.") take the readings of that form.

// Word i is a negation written without its apostrophe ("dont", "didnt",
// "wasnt", any case): the verb it is made of in small letters ("do",
// "did", "was"); else nullptr.
const char* BareNegationVerb(i32 i);

// Makes the work storage of ReadUnknownEnglishWords ready.
void ReadyUnknownReadingsStorage();
