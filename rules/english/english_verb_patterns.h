// Verb constructions checked on the words and their dictionary forms.
#pragma once
#include "frame/report.h"

namespace english {

// 0, or 40 (told apart by gErrorVariant: 'G', 'T', 'H', 'O', 'E', 'F', 'A', 'b', 'f';
// none, naming the kinds of two words: an article and a possessive, a modal
// and a word that is no verb) with `out` and the report globals.
RuleCode CheckWordSequencePatterns(u16& out);
// 0, or 47 (detail 3: a preterite after the auxiliary "do"; 3, 4 or 24: a
// past form read as no verb after a modal), or 44 (detail 3: an -s form
// after a question's modal or "do" and its subject).
RuleCode CheckPreteriteAfterDo(u16& out);
// 0, or 46 (detail 3: a preterite that is no participle after the perfect
// "have" or a passive "be"; detail 0: a verb's base form after "be" for
// its participle adjective).
RuleCode CheckPreteriteAfterPerfect(u16& out);
// Word k is one of the modals (can, could, may, might, must, shall, should,
// will, would), whatever it was read as.
bool ModalAt(i32 k);
// Every dictionary form of word i is a verb form or a participle filed as
// adjective.
bool OnlyVerbForms(i32 i);
// Word n names a group of people ("team", "staff", "crowd"): a verb may
// agree with the group or with its members ("the crew was", "the crew
// were").
bool CollectiveNoun(i32 n);
// Word h names an amount, a part or a kind of what its "of" phrase names,
// which then gives the verb its number ("a couple of friends are"), or it
// is a group noun.
bool QuantityBeforeOf(i32 h);
// The dictionary gives noun w a plural spelt otherwise ("problem":
// "problems"; not "information", "series", "sheep").
bool HasPluralForm(i32 w);
// Word w is "God", "Lord" or "Heaven", the subject of a wish in the
// subjunctive ("God bless you", "the Lord be with you").
bool WishSubject(i32 w);
// The verb spelling of noun i that the dictionary knows as a verb's plain
// form and as no noun ("breath": "breathe", "advice": "advise"), written
// into `verb` (allocated by the caller); false when none.
bool VerbSpellingOfNoun(i32 i, BoundedString& verb);
// Word w after "to" is a conjugated verb form (an -s form, a preterite, a
// participle) and no plain form, the verb meant in its plain form: one
// that is also a noun or an adjective only after a word that governs an
// infinitive ("had to expanded", "want you to worried"; "it's to tired"
// stands for "too").
bool ConjugatedVerbAfterTo(i32 w);
// The one word that word w and the word before it are the two parts of
// ("your self": "yourself", "all though": "although"), lower-case; nullptr
// when they are none.
const char* JoinedWordAt(i32 w);
// Word w follows an "it" that opens its clause and lacks its verb ("It time
// to go", "it true"): the report is 40 'm', and w is no verb of "it".
bool ItWithoutVerb(i32 w);
// Word i has a plural noun among its dictionary forms.
bool PluralNounForm(i32 i);
// Word i has a noun among its dictionary forms, and no plural one.
bool SingularNounForm(i32 i);
// The dictionary gives word i as a verb's base form.
bool BaseForm(i32 i);
// The dictionary gives word i as an adjective and as no past or -ing form
// of a verb ("safe", "fine", "open"; not "tired", "boring").
bool AdjectiveNoPastOrIng(i32 i);
// The dictionary gives word i as a preterite and neither as a base form nor
// as a past participle ("ran", "came", "went"; not "run", "put").
bool PreteriteForm(i32 i);
// Word v is a "do" or "have" opening a statement with an object after it
// (an object pronoun after "do", or a phrase no verb follows): the verb of
// an imperative ("Do it like we did.", "Do the work.", "Have fun."), not a
// question's auxiliary (which would take "does" before "it", a verb after
// its subject and a "?" at the end).
bool OpeningImperativeWithObject(i32 v);

}  // namespace english
