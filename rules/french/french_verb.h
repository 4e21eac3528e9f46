// The stages of the French verb pre-cascade (CheckFrenchVerbRules, declared
// in french_cascades.h): relative clauses, the mood a "que" clause expects,
// coordinated clauses and past participles. They read and edit the segment
// table that the agreement pre-cascade left.
#pragma once
#include "frame/records.h"
#include "frame/report.h"
#include "frame/tables.h"
#include "rules/french/french_agreement.h"
#include "rules/rule_words.h"

namespace french_verb {

// The findings of one call. Among those that pass their gate the one with
// the smallest (code, word) is kept, whole: a later finding neither
// replaces an earlier, smaller one nor mixes its fields into it.
struct VerbFindings {
    bool held = false;
    rules::RuleReport best;
};
// Offers a finding gated at `gatePos` (the reported word, except 42).
void Offer(VerbFindings& f, const rules::RuleReport& r, i32 gatePos);
inline void Offer(VerbFindings& f, const rules::RuleReport& r) { Offer(f, r, r.pos); }


// The hyphen between an imperative v and its pronoun before an infinitive
// is wrong: the pronoun is the infinitive's object. It is right after a
// verb that governs the infinitive with its own object ("Fais-moi savoir",
// "Laisse-les partir", "Regarde-le faire"), and in a question the hyphen
// marks an inversion ("Osez-vous recourir à ces ruses ?").
bool WrongImperativeHyphen(i32 v);

// Gender and number of word i (high nibble, bits 2-3 of its features).
inline u8 WordGender(i32 i) { return static_cast<u8>(rules::Feat(i) >> 4); }
inline u8 WordNumber(i32 i) { return static_cast<u8>((rules::Feat(i) >> 2) & 3); }
// A noun group or a clause the verb rules treat as one (kind 24 or 23).
inline bool NounLike(i32 s) {
    return s >= 0 && (french_agreement::Kind(s) == 24 || french_agreement::Kind(s) == 23);
}
// The form code of record s: 1 masculine singular .. 4 feminine plural
// (0 when the formula would go below it).
u16 FormCode(i32 s);
// Gender and number of two records clash (both known and different).
bool Disagree(i32 a, i32 b);

// The verb form v joins a subject pronoun after a hyphen (its class
// byte's low three bits above 3). The participle stage gives an
// auxiliary the class of a governing verb and so drops those bits
// ("as-tu fini", "se sont-ils dit"); its text still ends in the pronoun,
// which the word analysis joined only where it fits the verb's person.
bool FusedSubject(i32 v);

// The participle w, of conjugation model m, of a pronominal verb whose
// reflexive pronoun is an indirect object stays invariable ("ils se sont
// parlé", "elles se sont écrit", "ils se sont dit adieu", "elles se sont
// rendu compte"). The other verbs of the "écrire" model take it as a
// direct object and agree ("elles se sont inscrites", "ils se sont
// décrits").
bool IndirectReflexive(i32 w, u8 m);

// A complement opened by a preposition and set between commas right
// before the relative "qui" of segment s is an aside: the antecedent stands
// before it ("et toi, contre toute attente, qui te souviens"). The group
// before the opening comma, when it may be one, else -1.
i32 AntecedentBeforeAside(i32 s);

// Relative clauses; returns 42 at once when a compound relative after a
// preposition has no antecedent, else 0 (41 'X' is offered).
RuleCode MarkRelativeClauses(VerbFindings& f);
// The mood mark on a completive "que" (features of reading 0: 1
// subjunctive, 2 indicative, 0 none).
void MarkExpectedMoods();
// Gender and number of coordinated groups merged into the first.
void MergeCoordinatedClauses();
// Past participles (43, 44, 47 offered).
void CheckPastParticiples(VerbFindings& f);

}  // namespace french_verb
