// State of the sentence being cut and checked: the word table, the
// suggestion list and the sentence-boundary flags of the tokenizer.
#pragma once
#include "frame/records.h"
#include "frame/types.h"

// Sentence-boundary flags carried from one token to the next.
extern u16 gSentenceEndPending;   // the last token was a sentence-final mark
                                  // (2: a question mark standing alone)
extern u16 gAbbreviationPending;  // the last token looks like an abbreviation
                                  // (2, 3: whether it does is asked when
                                  // a period follows it)
extern u16 gLineBreakPending;     // a CR or LF was met
extern u16 gDashPending;          // a dash was met in dash mode

// Clears the sentence state: the four boundary flags, the spelling
// suggestions and their count, the word count, and every field of the 128
// word records (strings emptied, numbers and reading bytes 0, LinkedWord
// 65535), so that no field of a record is left undefined.
void ResetSentenceState();
// The same where the records past the sentence in hand are known clear:
// between two sentences of a paragraph walk, whose words only the tokenizer
// and the check of the sentence wrote, and at the opening of a walk, every
// user of the word table having left it so (the walks reset it at their end,
// the analysis walks whole; the word services that borrow a record clear it
// after use). Only the records the sentence can have written are cleared
// (WordRecordBound of the words left, or what the check noted; what it noted
// alone under KeepWordRecordsWithinCount), the others being clear (debug
// builds check it). The spelling suggestions keep their
// texts, their count set to 0: they are read only up to their count, and
// the suggester writes each of them whole.
void ResetWalkedSentenceState();
// The reset at the opening of a walk: after a reset with nothing noted
// since and no word counted (the walk before this one ended with its reset,
// and every other user of the table leaves it clear), the records are clear
// already and only the boundary flags are reset.
void ResetOpeningWalkState();
// Notes that the sentence in hand may have written the first n records.
void NoteWordRecordsWritten(u32 n);
// Whether the records from the word count on are clear: a reset cleared
// the table and nothing was noted since. The tokenizer writes a record only
// as it counts it and notes nothing; any other step that writes a record's
// readings, clause number or ligature mode between a reset and the
// tokenizer's writes notes it first (a step that writes records without
// noting, such as a replayed sentence, the punctuation export's
// abbreviation merge or the gender service's scratch record, is followed by
// a full reset or clear), as ResetOpeningWalkState relies on.
bool WordRecordsClearFromCount();
// Whether the records the sentence in hand writes all lie below the word
// counts it reaches, each step that raises the count noting the count it
// leaves (NoteWordRecordsWritten): the reset then clears only the records
// noted, without the margin of WordRecordBound. A spelling-only check sets
// it (see CheckSentence); every reset leaves it off.
void KeepWordRecordsWithinCount(bool on);
bool WordRecordsWithinCount();
// Records that a sentence of `count` words may have written: its words, a
// margin for the words its analysis adds (splits, corrections) and the
// writes just past its end; at most the whole table.
u32 WordRecordBound(u32 count);
// Resets one word record as ResetSentenceState resets them all (a record
// vacated by merged words).
void ClearWordRecord(WordRecord& w);
// The record is as ClearWordRecord leaves it.
bool IsClearWordRecord(const WordRecord& w);
