// Stages of the English reading disambiguation (english_passes.h holds the
// entry point). Each works on the sentence table gWords.
#pragma once
#include <cstddef>

#include "frame/tables.h"
#include "frame/types.h"
#include "rules/rule_words.h"

namespace english {

// What a word rule tells the word loop.
enum class WordOutcome : u8 { kGoOn, kReturn };

// Scratch of one call; reset at entry.
struct PassState {
    i16 pass = 0;
    i16 result = 0;   // the call's result slot
    i16 early = 0;    // the value of an early return (kReturn)
};

// Reading reorder of the two leading readings (every pass).
void ReorderReadings();
// Noun-or-verb words inside a noun group take the noun reading where the
// verb cannot stand, and a participle after "have" its verb reading (every
// pass).
void NounsInNounGroups();
// The ordinals in digits that give the day of a date read as nouns.
void DaysOfDates();
// Words still holding a verb reading first and a noun reading at the last
// pass: the noun after an adjective of one reading or after another such
// word.
void ResolveNounOrVerbTies();
// Word i ends its clause (a mark or the end follows) right after a comma or
// a coordinator that follows a noun of one reading: the last item of a
// list of nouns ("planning and pricing,", "pain, piles, hernia"). A verb
// there would have no subject of its own.
bool LastOfNounList(i32 i);
// Word k is a form of be, have, do or a modal (verb models 27 to 38).
bool Auxiliary(i32 k);
// A form of "be": its model, or "were", which our data files among the
// closed-class words without the model of "be".
bool Were(i32 v);
bool BeForm(i32 v);
// Word k is a form of "get", which makes a passive with a participle ("got
// arrested", "get certified").
bool GetForm(i32 k);
// Word k has a verb reading: a participle, an infinitive or a conjugated
// verb.
bool HasVerbReading(i32 k);
// Word v is a form of a verb that takes an adjective as its complement
// ("feel", "sounds", "looked").
bool LinkingVerbForm(i32 v);
// The text of word k is, in the dictionary, the past participle of a verb
// ("decided", "done"), whatever reading the word keeps now.
bool SpeltAsParticiple(i32 k);
// Word k is spelt as the present participle of a verb ("carrying").
bool SpeltAsPresentParticiple(i32 k);
// The index of word k's plain verb reading (an infinitive or a base form);
// -1 when it has none.
i32 PlainVerbReadingOf(i32 k);
// Word k opens a noun group or stands for one in the object place: an
// article, a determiner, or a pronoun of the object case ("the", "their",
// "this", "them", "you", "it").
bool ObjectOpens(i32 k);
// Word k is a verb of thinking or saying, which takes a clause with its
// "that" left out ("I think it's time", "She said they're friends").
bool ClauseVerb(i32 k);
// The singular noun at word j is the subject of a conjugated verb other
// than the base form (or a modal) right after its group: "that" before it
// opens a clause, and determines no noun.
bool SubjectOfVerbAfter(i32 j);
// Linking-verb flag on the verb readings that take a predicative
// complement (pass 1).
void MarkLinkingVerbs();
// Elimination by category pairs with the pronoun-case checks; writes the
// result slot.
void EliminateByCategoryPairs(PassState& s);
// Word v is the verb that ends a relative clause with a subject pronoun
// ("the man whom I met", "the book I read"): the verb after it is no
// object of v's.
bool EndsRelativeClause(i32 v);
// Preposition p closes a relative clause opened without "that" whose
// object it has lost: the word after p opens what follows the clause.
bool ClosesContactClause(i32 p);
// Object pronoun p ends the relative clause a relative after a noun
// opens ("things that affect us"): the verb after p is the main verb.
bool ObjectEndsRelativeClause(i32 p);

// Words x and y are the same word twice over, but for the capital of the
// first ("The the"): the doubled-word note tells it, so their readings do
// not clash with each other and the second reads as the first.
bool Doubled(i32 x, i32 y);

// Rules of the word loop on word i.
WordOutcome InfinitiveMarkerRules(PassState& s, i32 i);   // "to"
// "to" at word i closes a set preposition ("according to", "due to",
// "thanks to" after a pronoun, a verb, a preposition or a conjunction).
bool PrepositionalTo(i32 i);
// A noun in some reading of word k, after adjectives joined to it by a
// conjunction or a comma ("great numbers", "painful and terrible work").
bool NounAhead(i32 k);
// Modal, auxiliary and particle-verb rules; true when the participle
// groups A to D of ParticipleRules are to be skipped.
WordOutcome ModalRules(PassState& s, i32 i, bool& skipToShortWords);
void ParticipleRules(PassState& s, i32 i, bool skipToShortWords);
// A verb and its particle at word i ("gave up", "let it out"): the phrase
// of the verb's base form, '_' and the particle goes to the lexical
// database; a known phrase settles both words.
void ParticleVerbRules(const PassState& s, i32 i);
// The phrase for the particle at word i in `phrase` ("give_up"); the
// index of its verb, or -1 when word i is no particle of a verb.
i32 ParticleVerbPhrase(const PassState& s, i32 i, BoundedString& phrase);
// A known phrase: the particle takes class 31 and one reading, the verb
// one reading unless an article or a determiner follows the particle; the
// verb's BaseText holds the phrase.
void SettleParticleVerb(i32 verb, i32 particle, const BoundedString& phrase);
// The base form of verb v's reading 0 built from its model row: the
// ending of its form cut, the base ending put on.
void VerbBaseForm(i32 v, BoundedString& out);
// The same from the ending of `form` (0 base .. 4 past participle).
void VerbBaseFormOf(i32 v, i32 form, BoundedString& out);
// Reading r of word v, a verb, belongs to a model whose past participle
// is spelt as its base form ("run", "come").
bool ParticipleSpeltAsBase(i32 v, i32 r);
// Word v's base form is one of `verbs` (a list ended by nullptr).
bool VerbBaseIn(i32 v, const char* const* verbs);
// "that's", "that" and "what" of category 5: their use read from the words
// around them; false for any other word.
bool ThatOrWhatRules(const PassState& s, i32 i);
// Word k is a noun whose clause of "that" tells its content ("the fact
// that", "the hope that"): "that" after it is the conjunction.
bool TakesContentClause(i32 k);
// Word k is a noun of one reading, or an indefinite pronoun of things
// ("something"), that "that" after it refers back to: the relative
// pronoun, unless the noun takes a content clause.
bool RelativeAfter(i32 k);
void ShortWordRules(PassState& s, i32 i, i32 length);
// "anyone", "something", "nobody" ... keep their indefinite pronoun
// reading; false for any other word.
bool IndefiniteCompound(i32 i);
// The class of an interjection reading ("hello", "oh", "please").
constexpr u8 kInterjectionClass = 0x12;
// The index of word i's interjection reading; -1: none.
i32 InterjectionReadingOf(i32 i);
// A word with an interjection reading that stands alone at the head of
// its sentence or clause ("Well, I came.", "Yes.", "Oh no") keeps that
// reading; true when it did.
bool InterjectionAlone(i32 i);
// A word read first as an interjection that a form of "be" or a linking
// verb predicates ("it is OK", "that seems OK") takes its adjective
// reading; true when it did.
bool PredicatedInterjection(i32 i);
// The set phrases that begin with "at", "by", "in", "of" or "on" at word i;
// true when one was settled.
bool MarkShortSetPhrase(i32 i);
// The "if" rules at word i (not the last word).
void IfRules(i32 i);

// What a set phrase makes of its words.
enum class PhraseEffect : u8 { kAdverbial, kNominal, kPrepositional, kConjunctive };
// Settles the k words from i as one phrase: each gets the effect's
// category and class (18 and 26, 10 and '.', 15 and ',', 17 and '*'); the
// words after i keep one reading and lose their features (the last one
// alone with `lastOnly`); a conjunctive phrase settles word i+1 alone,
// and so do the three-word prepositions of "in" and "by" that end in "to",
// "of", "with" or "for".
void MarkPhrase(i32 i, i32 k, PhraseEffect e, bool lastOnly = false);
// One reading of category 10, class 'A', features 4 and `mark`.
void NounReading(i32 i, u8 mark);
// The index of word w's first reading of category cat; -1: none.
i32 ReadingOfCategory(i32 w, u8 cat);
// Word w has a noun reading (category 10 in slot 0 or 1).
bool HasNounReading(i32 w);
// Word w, inside a conjunctive or prepositional phrase, takes the phrase's
// category on its adverb, else noun or adjective, reading (`adjective`:
// its noun or adjective reading first); false when it has neither.
bool KeepOwnClass(i32 w, u8 category, bool adjective = false);
// Word w, inside an adverbial or nominal phrase, takes the phrase's
// category on its preposition reading, else its first reading that is no
// verb form; false when it has none.
bool KeepOwnPhraseClass(i32 w, u8 category);
// Word w lies past the sentence or is its closing mark.
bool EndsSentence(i32 w);

// The lemma reference of the first reading of `word` that is no verb form
// (0 when there is none), analysed anew; start-up lookups of the lemmas the
// rules write.
u32 NounLemmaOf(const char* word);
// Sixteen 36-byte work strings for the analyses the English rules make
// (the analysis clears them on entry), and a 36-byte string for the word
// to analyse.
StringList& WorkSlots();
BoundedString& WorkWord();

// Word w is one of the alternatives of a phrase word written a|b|c
// (`length` bytes).
bool WordIsAlternative(i32 w, const char* word, size_t length);
// Word w's text as the alternatives test it: read once as the literal
// tests read it, its length taken when an alternative's first byte first
// agrees with a text compared as written (-1 before).
struct AlternativeText {
    rules::LiteralWord word;
    i32 length = -1;
};
AlternativeText ReadAlternativeText(i32 w);
// The word is the alternative of n bytes at `alternative` (begins with it
// when `prefix`; an empty prefix is any word, an empty word none).
bool FitsAlternative(AlternativeText& t, const char* alternative, size_t n, bool prefix);

// The lemma reference of the noun "are" in our data (0 when it has none);
// looked up once.
u32 AreNounLemma();
// The lemma reference of "see" (analysed anew).
u32 SeeLemma();

}  // namespace english
