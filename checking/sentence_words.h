// Sentence word analysis: turns the word table as the tokenizer built it
// into the analysed table the rule dispatcher works on (user-lexicon
// replacements and abbreviations, address tokens, contractions, readings,
// quotes, fallback readings, pairing check, proper nouns).
#pragma once
#include "frame/report.h"

// One-shot pairing markers left by a word analysed as "a"/"an"-like; the
// per-sentence driver clears both before each analysis.
extern u16 gNextWordPairingA;
extern u16 gNextWordPairingB;

// Analyses of the sentence in hand so far. The driver sets it to 0 when a
// sentence begins; the analysis counts itself. Only the first analysis of a
// sentence reports (codes 2, 3, 38) and writes lexicon replacements into the
// text; the later ones (other reading combinations) take the replacements
// over into the word table without touching the text again.
extern u16 gSentenceAnalysisCalls;

// Whether the last AnalyseClearedSentenceWords may have marked a word
// ambiguous (WordRecord::AmbiguityFlag). Only the split of an English
// contraction marks one, and NumberSentenceWords clears the marks of the
// words the table holds; the analysis raises the word count only to split
// a contraction, whose second word it writes unmarked. So when no contraction was looked for (a
// sentence of plain words, or French), no word the table counts is marked.
extern bool gSentenceWordsMayBeAmbiguous;

// Arguments: the working text (rewritten by applied replacements), an
// unused option, plainUnknownReadings, applyLexiconReplacements, the hit
// callback (never null), the merge callback (or null), the suggestion mode
// and word, and the reading combination (bit k: second reading of the k-th
// ambiguous contraction).
// Makes the analysis's working storage at start-up rather than in the
// first sentence.
void ReadySentenceWordsStorage();

// Readies the words for an analysis: numbers them in their order
// (OriginalIndex, SourceIndex) and clears their correction marks and, for
// the words the table holds, their ambiguity marks; whether those are all
// of plain letters (WordRecord::PlainLetters).
bool NumberSentenceWords();
// Analyses the words NumberSentenceWords readied, with nothing written to
// them since: `allPlain` is what it answered.
void AnalyseClearedSentenceWords(BoundedString& text, u32 option, u16 plainUnknownReadings,
                                 u16 applyLexiconReplacements, SentenceHitCallback callback,
                                 WordMergeCallback mergeCallback, u16 suggestionMode, i32 suggestionWord,
                                 i16 combination, bool allPlain);

// The paragraph walk measures its working copy once and keeps the length
// here (the lexicon replacements that rewrite the copy keep it up to date),
// so that no step measures the whole paragraph once per sentence. Null
// forgets it; the walk does so before it returns. A length of -1 has the
// text measured here.
void KeepParagraphText(const BoundedString* text, i32 length = -1);
// The same for a copy of `length` bytes already read for those signs:
// `signs` tells whether it holds one (see KeptTextLacksAddressSigns).
void KeepParagraphText(const BoundedString* text, i32 length, bool signs);
// Length of `text` up to its terminator: the kept one for the paragraph's
// working copy, measured for any other text.
i32 ParagraphTextLength(const BoundedString& text);
// True when `text` is the kept copy and holds no '@', '/', '.' nor
// apostrophe (straight or curly): no sentence of it holds an address or an
// apostrophe. Measured when the copy is kept; a rewrite of it answers false.
bool KeptTextLacksAddressSigns(const BoundedString& text);

// Turns every address-like chunk (two dots or more, or an "@") of the runs
// of words between single tokens into one "<URL>" token. False when the
// sentence holds no sign of an address and the words were left unread.
bool ReplaceUrlTokens(BoundedString& text, WordMergeCallback mergeCallback);

// Removes word i from the table (later words move down one place).
void RemoveSentenceWord(i32 i);

// Drops repeated (class, features) pairs from the first n readings of the
// five reading arrays, keeping each pair's first reading and the order of
// the others; the count left.
u16 DropRepeatedReadings(u8* classes, u8* features, u8* marks, u32* lemmas, u8* categories, u16 n);

// The verb of a negative contraction written in small letters when it is no
// cut of the word ("won't" is "will" and "not"); nullptr for the others
// ("don't" is "do" and "not").
const char* IrregularNegationVerb(const char* lowered);
