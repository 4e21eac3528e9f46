// The later stages of the noun-phrase number walk: participles, personal
// pronouns, prepositions and conjunctions, "what" and "that", the
// determiners; the determiner and pronoun findings; the number of
// collective, quantity and invariable nouns; "some" after a negation and
// the question flag.
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/word_lookup.h"
#include "rules/english/english_disambiguation.h"
#include "rules/english/english_noun_phrase.h"
#include "rules/english/english_verb_patterns.h"
#include "rules/rule_words.h"
#include "frame/mac_roman.h"

using namespace rules;

namespace english::np {

namespace {

bool In(u8 v, u8 a, u8 b) { return v == a || v == b; }
bool In(u8 v, u8 a, u8 b, u8 c) { return v == a || v == b || v == c; }
bool Last(i32 i) { return i >= Count() - 1; }
bool Exists(i32 i) { return i < Count(); }
bool Capital(i32 i) { return static_cast<i16>(rules::W(i).WordCaseMode) > 0; }
u8 Nib(i32 i) { return static_cast<u8>(Feat(i) & 15); }
bool ReadingPair(i32 i, u8 a, u8 b) { return Readings(i) > 1 && Cat(i) == a && Cat(i, 1) == b; }
bool BeModel(u8 mark) { return (mark & 127) == '%'; }
// Some reading of word i is a verb form.
bool AnyVerbReading(i32 i) {
    for (i32 r = 0; r < Readings(i); ++r)
        if (Cls(i, r) >= 128) return true;
    return false;
}

// No word of the sentence reads as a conjugated verb or is a verb form.
bool WithoutVerb() {
    for (i32 k = 0; k < Count(); ++k)
        if (Cat(k) == 14 || Cls(k) >= 128) return false;
    return true;
}


void Set(i32 i, u8 cat, u8 cls, u8 feat) {
    SetReading0(i, cat, cls);
    W(i).ReadingFeatures[0] = feat;
    KeepOne(i);
}
void SetWithMark(i32 i, u8 cat, u8 cls, u8 feat, u8 mark) {
    Set(i, cat, cls, feat);
    W(i).ReadingMarks[0] = mark;
}
// Reading 0 takes the mark and lemma of reading 1 under the given bytes.
void FromReading1(i32 i, u8 cat, u8 cls, u8 feat) {
    WordRecord& w = W(i);
    w.ReadingMarks[0] = w.ReadingMarks[1];
    w.ReadingLemmaRefs[0] = w.ReadingLemmaRefs[1];
    Set(i, cat, cls, feat);
}

// ---- Participles (P1, P2) -------------------------------------------------

void PastParticipleOrNoun(i32 i) {
    if (!ReadingPair(i, 11, 10)) return;
    if (i > 0 && rules::W(i).WordCaseMode == 0 && Cls(i - 1) > 128 && (BeModel(Mark(i - 1)) || Mark(i - 1) == '&')) {
        KeepOne(i);
        return;
    }
    // Back, word by word, over what may stand inside a verb group (adverbs,
    // also one read first as a conjunction, participles, pronouns, commas
    // and conjunctions) to the form of "be" or "have" whose participle the
    // word is ("had once known", "has not yet been done", "be imprisoned
    // or executed").
    for (i32 k = i - 1; k >= 0; --k) {
        // Right after the verb, a capitalised word was left to the test above.
        const bool helping = k < i - 1 || rules::W(i).WordCaseMode == 0;
        if (helping && AnyReadingOf(k, [k](i32 r) { return Cls(k, r) > 127 && (BeModel(Mark(k, r)) || Mark(k, r) == '&'); })) {
            W(i).ReadingCategories[0] = 11;
            W(i).ReadingFeatures[0] = 4;
            KeepOne(i);
            return;
        }
        const bool adverb = Cat(k) == 18 || (Cat(k) == 17 && HasReadingOfCategory(k, 18));
        if (!(adverb || In(Cat(k), 11, 16) || In(Cat(k), 21, 3) || In(Cls(k), 'B', 23))) break;
    }
    Collapse(i, 1);
}

// Word k opens the object of a participle: an article, a determiner, an
// object pronoun or "that" ("a plan using a spray dryer", "the girl
// helping me", "a magazine saying that"). A noun made of the form takes
// none of them right after it.
bool ObjectOfParticipleAt(i32 k) {
    return Exists(k) && (In(Cat(k), 7, 8, 2) || Is(k, "that"));
}

// Word i, an -ing form that is also a noun, joined by "and" or "or" to a
// noun as the last item of a list ("transmission planning and pricing,",
// "a threat and warning."). After a comma alone the form is mostly a
// participle that qualifies the subject ("She stood by the window,
// waiting."): left alone.
bool GerundEndingNounList(i32 i) {
    return In(Cls(i, 1), 'A', '+') && Cat(i - 1) == 16 && LastOfNounList(i);
}

// Word i, an -ing form that is also a noun, after a conjunction or a
// comma and before "of": a noun of a list, completed by "of" as the nouns
// before it ("distribution or copying of this", "corrections and
// re-wording of Section 7").
bool GerundOfListBeforeOf(i32 i) {
    return i > 0 && In(Cls(i, 1), 'A', '+') && In(Cat(i - 1), 16, 21) && Exists(i + 1) && Is(i + 1, "of");
}

void PresentParticiple(i32 i) {
    if (Readings(i) <= 1 || Cat(i) != 12) return;
    const bool afterBe = i > 0 && Cls(i - 1) > 127 && BeModel(Mark(i - 1));
    const bool afterBeAdverb = i > 1 && (Cat(i - 1) == 18 || Cat(i - 1, 1) == 18) && Cls(i - 2) > 127 && BeModel(Mark(i - 2));
    const bool beforeAdjective = Exists(i + 1) && (In(Cls(i + 1), 'B', '.') || Cat(i + 1) == 11);
    if (afterBe || afterBeAdverb || beforeAdjective) KeepOne(i);
    else if (i > 0 && In(Cls(i, 1), 'A', '+') && Feat(i - 1) != 8 &&
             (In(Cat(i - 1), 4, 7, 8) || (Cat(i - 1) == 10 && !ObjectOfParticipleAt(i + 1))))
        FromReading1(i, 10, 'A', 4);
    else if (GerundEndingNounList(i) || GerundOfListBeforeOf(i)) FromReading1(i, 10, 'A', 4);
    else if (Is(i - 1, "those") && Exists(i + 1) && !In(Cat(i + 1), 5, 10)) KeepOne(i);
    else if (i > 0 && In(Cat(i - 1), 7, 8, 18)) FromReading1(i, 10, 'B', 12);
    else if (i > 0 && Cat(i, 1) == 15) FromReading1(i, 15, 34, 0);
    else KeepOne(i);
}

// ---- Personal pronouns (P3) -------------------------------------------------

bool ConjugatedVerb(i32 k) { return Cat(k) == 14 && (Readings(k) == 1 || Cls(k) == 242); }
bool Joins(i32 k) { return Readings(k) == 1 && (Cat(k) == 16 || Cat(k) > 19); }
// A subject or object pronoun's category: a pronoun coordinated with it
// gives its case (a word of no category, such as the record past the
// sentence's end after a closing full stop, gives none).
bool CaseCategory(u8 cat) { return cat == 1 || cat == 2; }
bool Introducer(i32 k) { return Readings(k) == 1 && (In(Cat(k), 5, 17) || Is(k, "that")); }

// A finite verb form that agrees with the antecedent of a relative clause
// (its noun, plural for "it", singular for "you") and not with the pronoun:
// a plain form other than a modal's, "are" or "were" against "it", a
// third-person form against "you".
bool AntecedentVerb(i32 v, u8 pronoun, i32 noun) {
    if (Cat(v) != 14) return false;
    const u8 f = Feat(v);
    if (pronoun != '[') return Nib(v) == 1 && Feat(noun) == 4;
    return Feat(noun) == 8 && (f == 10 || f == 11 || (f == 0 && !(Model(v) >= 26 && Model(v) <= 33)));
}

// "it" or "you" right after the verb of a relative clause whose pronoun is
// its subject ("the projects that want it are", "that want to take it
// seriously are"), before a verb that agrees with the relative's
// antecedent and not with the pronoun, an adverb between or not: the
// object of the relative's verb, not the next subject.
bool ObjectOfRelativeVerb(i32 i) {
    if (i < 3 || Cat(i - 1) < 13 || Cat(i - 1) > 14) return false;
    // Back over the relative's verb chain ("that want to take it").
    i32 r = i - 1;
    while (r > i - 6 && r > 0 && (Cat(r) == 13 || Cat(r) == 14 || Cat(r) == 18 || Is(r, "to"))) --r;
    if (r < 1 || Cat(r) != 5 || Cat(r + 1) != 14 || Cat(r - 1) != 10) return false;
    return AntecedentVerb(Cat(i + 1) == 18 ? i + 2 : i + 1, Cls(i), r - 1);
}

// The auxiliary before word i: the word before it, or the one before a
// "not" after it ("Didn't he", "Can't you", "Did not he").
i32 AuxiliaryBefore(i32 i) { return i > 1 && Is(i - 1, "not") ? i - 2 : i - 1; }

// 1 subject, 2 object, 0 undecided by the tests of steps 1 to 6 and 9.
u8 PronounCase(i32 i) {
    const i32 a = AuxiliaryBefore(i);
    if (i > 0 && Cls(a) == 242 && Mark(a) != '$') return 1;
    if (i > 0 && OneReadingOf(i - 1, 15)) return 2;
    if (ObjectOfRelativeVerb(i)) return 2;
    if (ConjugatedVerb(i + 1) || (Cat(i + 1) == 18 && ConjugatedVerb(i + 2))) return 1;
    if (i == 0 || (i > 1 && In(Cat(i - 1), 10, 8)) || (i == 1 && Cat(0) > 15) || Cat(i - 1) == 21) return 1;
    if ((Cat(i + 1) == 14 && (Nib(i + 1) == 1 || Feat(i + 1) == 10)) ||
        (Cat(i + 1) == 18 && Cat(i + 2) == 14 && Nib(i + 2) == 1))
        return 1;
    if (Readings(i - 1) == 1 && Cat(i - 1) >= 11 && Cat(i - 1) <= 14) return 2;
    return 0;
}

void PersonalPronoun(const WalkState& s, i32 i) {
    if (Cat(i) != 3) return;
    WordRecord& w = W(i);
    const u8 c = PronounCase(i);
    if (c != 0) {
        w.ReadingCategories[0] = c;
    } else if (Joins(i + 1) && Exists(i + 2) && CaseCategory(Cat(i + 2))) {
        w.ReadingCategories[0] = Cat(i + 2);
    } else if (i > 1 && Joins(i - 1) && CaseCategory(Cat(i - 2))) {
        w.ReadingCategories[0] = Cat(i - 2);
    } else if (Is(i - 1, "like") && Cat(i - 2) == 10) {
        w.ReadingCategories[0] = 18;
        W(i - 1).ReadingCategories[0] = 18;
        KeepOne(i);
    } else if (Introducer(i - 1)) {
        w.ReadingCategories[0] = 1;
    } else if (Introducer(i + 1)) {
        w.ReadingCategories[0] = 2;
    } else if (s.pass >= 1 && i > 0 && Cat(i - 1) != 14) {
        CopyReading(w, 1, 0);
        w.ReadingCategories[0] = 1;
        w.ReadingCategories[1] = 2;
        w.ReadingCount = 2;
        return;
    } else {
        return;
    }
    if (Cat(i) == 1 && Readings(i + 1) > 1 && Cat(i + 1) == 14) KeepOne(i + 1);
}

// ---- Prepositions, conjunctions and adverbs (P5 to P7) -------------------

void Subordinating(i32 i) { Set(i, 17, 17, Feat(i)); }

bool LaterCategory(i32 i, u8 cat) {
    for (i32 k = i + 1; k < Count(); ++k)
        if (Cat(k) == cat) return true;
    return false;
}

// Some word after word i, before the next comma, coordinator or word that
// opens a clause, may be a verb form.
bool VerbInClauseAfter(i32 i) {
    for (i32 k = i + 1; k < Count(); ++k) {
        const u8 c = Cat(k);
        if (c == 16 || c == 17 || c == 21 || c == 5) return false;
        if (AnyVerbReading(k)) return true;
    }
    return false;
}

// Word k, or the first word after the adjectives and participles from k
// on, is read as a noun.
bool NounReadAfterAdjectives(i32 k) {
    while (k < Count() && (Cls(k) == 'B' || Cat(k) == 11)) ++k;
    return k < Count() && Cat(k) == 10 && (Cls(k) == 'A' || Cls(k) == '@' || Cls(k) == 'C' || Cls(k) == 'M');
}

// Some word after word i, before the next comma, coordinator or word that
// opens a clause, is read as a verb or a participle other than the
// infinitive after "to" ("their going to be late").
bool FiniteVerbInClauseAfter(i32 i) {
    for (i32 k = i + 1; k < Count(); ++k) {
        const u8 c = Cat(k);
        if (c == 16 || c == 17 || c == 21 || c == 5) return false;
        if ((c == 14 || c == 11 || Cls(k) >= 128) && !Is(k - 1, "to")) return true;
    }
    return false;
}

// "but" after a negation or a word of totality ("not ... but", "all but").
bool ExceptionBefore(i32 i) {
    for (i32 k = i - 1; k >= 0; --k) {
        if (Begins(k, "not") || Is(k, "all") || Begins(k, "any") || Begins(k, "every")) {
            for (i32 m = k; m < i; ++m)
                if (OneReadingOf(m, 14)) return false;
            return true;
        }
    }
    return false;
}

Next But(i32 i) {
    if (i > 0 && Readings(i - 1) == 1 && In(Cat(i - 1), 14, 13, 21) && In(Cat(i + 1), 10, 7, 8)) {
        Subordinating(i);
        return Next::kNounPhrase;
    }
    if (i == 0) Set(0, 18, 20, Feat(0));
    if ((Cls(i - 1) == 'B' && Cls(i + 1) == 'B') || ExceptionBefore(i)) Set(i, 16, 16, Feat(i));
    return Next::kNounPhrase;
}

Next PrepositionOrConjunction(const WalkState& s, i32 i) {
    if (Is(i, "but")) return But(i);
    if (Last(i)) {
        Set(i, 18, 20, Feat(i));
        return Next::kNounPhrase;
    }
    if (i == 0 && In(Cat(1), 7, 8)) {
        KeepOne(0);
        return Next::kFromN6;
    }
    const i32 n = Count();
    i32 j = -1;
    for (i32 k = i + 1; k < n && j < 0; ++k)
        if (Readings(k) == 1 && (In(Cat(k), 14, 15, 17) || Cat(k) == 5)) j = k;
    for (i32 k = i + 1; k < n - 1 && j < 0; ++k)
        if (Readings(k) == 2 && Cat(k) == 14 && Readings(k + 1) == 2 && Cat(k + 1) == 14) j = k;
    if (j < 0) {
        if (!LaterCategory(i, 14)) KeepOne(i);
        return Next::kNounPhrase;
    }
    // A subject pronoun right after the word opens its clause ("After he
    // left", "After you are elected"), whatever a coordinator further on
    // joins.
    const bool subject = Readings(i + 1) == 1 && (Cat(i + 1) == 1 || (Cat(i + 1) == 3 && ConjugatedVerb(i + 2)));
    if (subject || (Readings(i + 1) == 1 && Cat(i + 1) == 17)) {
        Subordinating(i);
    } else if (OneReadingOf(j, 14)) {
        if (LaterCategory(i, 16)) KeepOne(i);
        else Subordinating(i);
    } else if (Readings(j) == 2 && Cat(j) == 14 && !Last(j) && Readings(j + 1) == 2 && Cat(j + 1) == 14) {
        Subordinating(i);
    } else if (s.pass >= 1) {
        // A conjunction opens a clause, whose verb follows it: with no word
        // that may be a verb before the next comma, coordinator or clause
        // word the word governs the noun phrase after it ("seen as a form
        // of fraud", "as a writer and as an editor"), whatever verbs came
        // before.
        if (s.verbCount <= s.clauseCount || !VerbInClauseAfter(i)) KeepOne(i);
        else Subordinating(i);
    }
    return Next::kNounPhrase;
}

void Adverb(i32 i) { Set(i, 18, 20, Feat(i)); }

void ConjunctionOrAdverb(i32 i) {
    if (i == 0 || (OneReadingOf(i - 1, 14) && !Is(i, "why"))) {
        Adverb(i);
        return;
    }
    i32 k = i - 1;
    while (k >= 0 && Cat(k) == 18) --k;
    if (k < 0) k = 0;
    if (Is(i, "why") && Cat(k) == 14) {
        KeepOne(i);
        return;
    }
    if (Cat(k) == 14 || (k == i - 1 && Cat(k) == 15)) {
        Adverb(i);
        return;
    }
    i32 j = i + 1;
    while (j < Count() && !(Cat(j) == 14 || Cat(j) == 15 || Cat(j) == 17)) ++j;
    if (j >= Count() || j == i + 1 || Cat(j) != 14 || (j == i + 2 && Cat(i + 1) == 18)) {
        Adverb(i);
        return;
    }
    KeepOne(i);
    // "then" before a clause opens it, but is no conjunction ("then we
    // left"): the category tells the clause, the class the adverb.
    if (Is(i, "then")) W(i).ReadingClasses[0] = 20;
}

// Word k may be a noun: a noun or a noun-or-adjective in its first or
// second reading.
bool MayBeNoun(i32 k) {
    if (!Exists(k)) return false;
    return (Cat(k) == 10 && Cls(k) != 'B') || (Readings(k) > 1 && Cat(k, 1) == 10 && Cls(k, 1) != 'B');
}
bool MayBeAdjective(i32 k) { return Exists(k) && (Cls(k) == 'B' || (Readings(k) > 1 && Cls(k, 1) == 'B')); }

// A noun may follow word k past the adjectives and coordinators after it
// ("long and laborious explanation").
bool NounAfter(i32 k) {
    i32 j = k + 1;
    while (Exists(j) && !MayBeNoun(j) && (MayBeAdjective(j) || Cat(j) == 16)) ++j;
    return MayBeNoun(j);
}

// A gerund after the word is its object too ("thought about writing it"),
// and so are a relative ("in which") and a pronoun of either case that no
// verb follows ("in it", "about you"; "came in it was late" keeps the
// adverb). A word that may be a noun as well as a verb opens the object
// ("without sleep", "up steep hills"); one that may be an adjective only
// besides opens it when a noun follows ("for further details"): an
// adjective is no object by itself, and the verb after a particle stays a
// verb ("who stood up looked tired"). A clause opened by a question word
// is an object as a noun is ("depends on how it went", "talked about
// whether to go", "an update on where you are").
void PrepositionOrAdverb(i32 i) {
    static constexpr LiteralList kQuestionWords = {"how", "whether", "where", "what", "which", "who", "whom", "whose", "why", nullptr};
    const bool gerund = Cat(i + 1) == 12 && Ends(i + 1, "ing");
    const bool subject = ConjugatedVerb(i + 2) || (Cat(i + 2) == 18 && ConjugatedVerb(i + 3));
    const bool pronoun = Cat(i + 1) == 5 || (Cat(i + 1) == 3 && !subject);
    const bool second = Readings(i + 1) > 1 && Cat(i + 1, 1) == 10 && (Cls(i + 1, 1) != 'B' || NounAfter(i + 1));
    const bool object = In(Cat(i + 1), 2, 4, 7) || In(Cat(i + 1), 8, 10) || second || gerund || pronoun ||
                        IsOneOf(i + 1, kQuestionWords);
    if (!Exists(i + 1) || !object) {
        Set(i, 18, 20, Feat(i));
        return;
    }
    Set(i, 15, 34, Feat(i));
    // The object read through its second reading is no verb.
    if (second && Cat(i + 1) == 14) Collapse(i + 1, 1);
}

// ---- "what" and "that" (P8, P9) -------------------------------------------

bool ClosesClause(i32 k);

// "what" with no noun of its own to determine: before the infinitive it
// opens ("know what to do", "tell him what to expect"), or closing its
// clause ("Guess what.", "or what?", "Guess what, it worked").
bool WhatStandsAlone(i32 i) {
    if (!Exists(i + 1)) return false;
    if (Is(i + 1, "to")) return Exists(i + 2) && (Cat(i + 2) == 13 || (Cat(i + 2) == 14 && (Feat(i + 2) & 15) == 0));
    return Cat(i + 1) == 21 || ClosesClause(i + 1);
}

void What(i32 i) {
    if (Cat(i - 1) == 15 || OneReadingOf(i + 1, 14) || WhatStandsAlone(i)) {
        KeepOne(i);
    } else if (Readings(i + 1) == 1 && (Cat(i + 1) == 10 || i == Count() - 2 || (Cls(i + 1) == ' ' && Cat(i + 2) == 13))) {
        SetWithMark(i, 8, 'P', 0, 20);
    }
}

bool SingularNoun(i32 k) { return Exists(k) && OneReadingOf(k, 10) && (Feat(k) & 0xFE) != 8; }

// Word k is a verb whose second reading is a singular noun ("part",
// "respect").
bool SingularNounSecond(i32 k) { return Exists(k) && Readings(k) > 1 && Cat(k, 1) == 10 && (Feat(k, 1) & 0xFE) != 8; }

void ThatDeterminer(i32 i) { SetWithMark(i, 8, 'O', 4, 20); }
void ThatConjunction(i32 i) { SetWithMark(i, 17, 17, 0, 20); }

// The rest of the clause after "that" before a noun: a verb makes it a
// conjunction, a clause opener or nothing a determiner. The walk starts on
// the word after the next.
void ThatBeforeNoun(i32 i) {
    for (i32 k = i + 2; k < Count(); ++k) {
        if (Cat(k) == 14) {
            ThatConjunction(i);
            return;
        }
        if (Cat(k) == 17 || Cat(k) == 5) break;
    }
    ThatDeterminer(i);
}

// A mark that closes a clause or a bracket (". ? ! ; : ) ]", an ellipsis):
// no clause nor noun goes on after the word before it.
bool ClosesClause(i32 k) {
    if (!Exists(k) || Cat(k) != 20) return false;
    const u8 c = Letter(k, 0);
    return c == '.' || c == '?' || c == '!' || c == ';' || c == ':' || c == ')' || c == ']' || c == 0xC9;
}

// Word k is a conjugated verb that wants a subject before it: its one
// reading, or an auxiliary no noun follows ("will", "can" before a verb
// or the end). A verb that is also a plural noun is left alone: "that
// snakes" opens a clause as often as "that means" is one.
bool VerbWantingSubject(i32 k) {
    if (!Exists(k) || Cat(k) != 14 || Cls(k) < 128) return false;
    return Readings(k) == 1 || (Auxiliary(k) && !MayBeNoun(k + 1) && !MayBeAdjective(k + 1));
}

// After "be" or a linking verb, past the adverbs that grade the verb,
// "that" before an adjective that closes the clause or opens its
// infinitive is the adverb of degree ("is not that great.", "is usually
// that good", "isn't that hard to do"); "is that good people leave" goes
// on to a noun and keeps the conjunction.
bool GradesAdjective(i32 i) {
    if (i == 0 || !Exists(i + 1)) return false;
    bool adjective = false;
    for (i32 r = 0; r < Readings(i + 1); ++r) {
        if (Cat(i + 1, r) != 10) continue;
        const u8 c = Cls(i + 1, r);
        if (c != 'B' && c != 'C' && c != 'M' && c != 'N') return false;
        adjective = true;
    }
    if (!adjective) return false;
    if (Exists(i + 2) && !Is(i + 2, "to") && !In(Cat(i + 2), 16, 21) && !ClosesClause(i + 2)) return false;
    i32 k = i - 1;
    while (k > 0 && OneReadingOf(k, 18)) --k;
    return Readings(k) == 1 && Cls(k) > 127 && (BeForm(k) || LinkingVerbForm(k));
}

Next That(const WalkState& s, i32 i) {
    WordRecord& w = W(i);
    if (i == 1 && In(Cat(0), 18, 16)) {
        SetWithMark(1, 4, 'O', 4, 20);
        return Next::kNounPhrase;
    }
    if (i == 0 && Cat(1) == 1) {
        KeepOne(0);
        return Next::kFromN6;
    }
    if (Last(i)) {
        KeepOne(i);
        return Next::kNounPhrase;
    }
    if (Cat(i + 1) == 21 || ClosesClause(i + 1)) {
        SetWithMark(i, 4, 'F', 0, 20);
        return Next::kNounPhrase;
    }
    if (GradesAdjective(i)) {
        SetWithMark(i, 18, 20, 0, 20);
        return Next::kNounPhrase;
    }
    const bool noun1 = Cat(i + 1, 1) == 10 && (Feat(i + 1, 1) & 0xFE) != 8 && Exists(i + 2) &&
                       (Cat(i + 2) == 10 || Cat(i + 2, 1) == 10);
    // Right after the relative "which" "that" opens no second clause:
    // before a singular noun it determines it ("the book which that man
    // wrote").
    if (i > 0 && OneReadingOf(i - 1, 5) && IsAnyCase(i - 1, "which") && (SingularNoun(i + 1) || SingularNounSecond(i + 1))) {
        ThatDeterminer(i);
        return Next::kNounPhrase;
    }
    if (OneReadingOf(i + 1, 14) && (OneReadingOf(i - 1, 10) || (i > 1 && OneReadingOf(i - 2, 10) && Cat(i - 1) == 21))) {
        KeepOne(i);
    } else if (Readings(i - 1) == 1 && In(Cat(i - 1), 11, 14, 15) &&
               (SingularNoun(i + 1) || (Cat(i + 1) == 18 && SingularNoun(i + 2)) || noun1)) {
        // After a verb a noun that a conjugated verb follows is the subject
        // of the clause "that" opens ("remember that death is").
        if (Cat(i - 1) != 15 && SingularNoun(i + 1) && !Capital(i + 1) && SubjectOfVerbAfter(i + 1)) ThatConjunction(i);
        else ThatDeterminer(i);
    } else if ((OneReadingOf(i - 1, 10) || RelativeAfter(i - 1)) && Cat(i + 1) < 11) {
        // After a noun "that" before a subject opens a relative clause ("the
        // fees that they charge"), unless the noun takes a content clause
        // ("the fact that they left") or is an adjective ("sure that");
        // so it does after "something", "everything" ("all that we do").
        if (RelativeAfter(i - 1)) KeepOne(i);
        else ThatConjunction(i);
    } else if (OneReadingOf(i - 1, 10) && TakesContentClause(i - 1) && !VerbWantingSubject(i + 1)) {
        // A noun that takes a content clause ("the fact that", "the news
        // that") before a word that may open a clause of its own, a noun,
        // an adverb or a verb-or-noun word ("the fact that debate
        // continues", "a fact that almost everybody blames"), opens that
        // clause; a verb right after "that" wants it as its subject.
        ThatConjunction(i);
    } else if (In(Cat(i - 1), 10, 8) && (Readings(i - 1) == 1 || Cat(i + 1) < 10)) {
        KeepOne(i);
    } else if (VerbWantingSubject(i + 1) && (i == 0 || Cls(i - 1) < 128)) {
        // A conjunction would leave the verb after it without a subject:
        // "that" is that subject ("OK that is basic", "and that was it",
        // "the cashout that was not invoiced"), the relative after a noun,
        // an indefinite pronoun or an unknown word ("none that had"). After
        // a verb "that" may be its object ("let that pass"): step e.
        if (i > 0 && (In(Cat(i - 1), 10, 6) || (Cls(i - 1) == 0 && Cat(i - 1) != 20 && Cat(i - 1) != 21))) KeepOne(i);
        else SetWithMark(i, 4, 'F', 0, 20);
    } else if (Cls(i - 1) > 127 && (Readings(i - 1) == 1 || s.pass >= 1)) {
        const u32 lemma = Lemma(i);
        w.ReadingCount = 2;
        w.ReadingCategories[0] = 17;
        w.ReadingClasses[0] = 17;
        w.ReadingFeatures[0] = 0;
        w.ReadingMarks[0] = 20;
        w.ReadingCategories[1] = 8;
        w.ReadingClasses[1] = 'O';
        w.ReadingFeatures[1] = 4;
        w.ReadingMarks[1] = 20;
        w.ReadingLemmaRefs[1] = lemma;
    } else if (In(Cat(i - 1), 10, 6) && OneReadingOf(i + 1, 14)) {
        KeepOne(i);
    } else if (i > 0 && OneReadingOf(i - 1, 15)) {
        // After a preposition "that" is the demonstrative ("of that
        // time", "about that", "With that he went"): no conjunction
        // follows a preposition. Before a word that may be a noun, or
        // "one", it determines it ("with that one"); otherwise it stands
        // alone, the pronoun ("look into that for me", "help with that
        // too").
        if (Cat(i + 1) == 10 || (Readings(i + 1) > 1 && Cat(i + 1, 1) == 10) || Is(i + 1, "one")) ThatDeterminer(i);
        else SetWithMark(i, 4, 'F', 0, 20);
    } else if (i > 0 && Cat(i - 1) == 15 && (SingularNoun(i + 1) || SingularNounSecond(i + 1))) {
        // So it is after a word read first as a preposition, whatever verb
        // follows the noun ("in that sector, it won", "in that respect, we
        // agree"): the verb belongs to the clause after the phrase.
        ThatDeterminer(i);
    } else if (Cat(i + 1) == 10 || (Cat(i + 1) == 14 && In(Feat(i + 1), 16, 24)) ||
               (Cat(i + 1, 1) == 10 && (i == Count() - 2 || Cat(i + 2) == 10 || Cat(i + 2, 1) == 10))) {
        ThatBeforeNoun(i);
    } else if (s.pass >= 1) {
        ThatConjunction(i);
    }
    return Next::kNounPhrase;
}

// ---- Preposition or noun, pronoun or adverb (P10, P11) --------------------

void PrepositionOrNoun(i32 i) {
    if (i > 0 && In(Cat(i - 1), 7, 8)) CollapseAs(i, 1, 10);
    else if (Exists(i + 1) && In(Cat(i + 1), 7, 8)) KeepOne(i);
}

void PronounOrAdverb(const WalkState& s, i32 i) {
    WordRecord& w = W(i);
    if (Exists(i + 1) && Readings(i + 1) == 1) {
        if (Cat(i + 1) < 7 || Cat(i + 1) == 15 || (Cat(i + 1) == 14 && Feat(i + 1) != 24)) {
            KeepOne(i);
            QuantifierAsPronoun(i);
        }
        return;
    }
    if (Exists(i + 1) && Cat(i + 1) == 10) {
        w.ReadingMarks[1] = w.ReadingMarks[0];
        w.ReadingLemmaRefs[1] = w.ReadingLemmaRefs[0];
        Set(i, 8, 'Q', 0);
        return;
    }
    if (s.pass < 1) return;
    if (i > 0 && Cat(i - 1) == 14 && (Last(i) || Feat(i + 1) != 66)) FromReading1(i, 10, 'A', 4);
    else FromReading1(i, 18, 20, 0);
}

// ---- Determiners of class O to Q (P12) ------------------------------------

void NounNext(i32 i) {
    KeepOne(i);
    Collapse(i + 1, 1);
}
void PronounNow(i32 i) {
    KeepOne(i);
    W(i).ReadingCategories[0] = Cls(i) == 'O' ? 4 : 6;
    KeepOne(i + 1);
}

void Determiner(i32 i) {
    WordRecord& w = W(i);
    if (TextLength(i) == 2) {
        if (!Is(i, "no")) return;
        if ((Exists(i + 1) && OneReadingOf(i + 1, 10)) || (Is(i + 1, "such") && OneReadingOf(i + 2, 10))) {
            KeepOne(i);
        } else if (Cat(i + 1) == 12) {
            KeepOne(i);
            SetReading0(i + 1, 10, 'A');
            W(i + 1).ReadingFeatures[0] = 4;
            W(i + 1).ReadingMarks[0] = '\'';
        } else if (i > 0 && (Cat(i - 1) == 14 || Cat(i - 1) > 19)) {
            w.ReadingCategories[0] = 8;
            KeepOne(i);
        }
        return;
    }
    if (Exists(i + 1) && Readings(i + 1) == 1 && In(Cls(i + 1), 'B', '.')) {
        KeepOne(i);
        return;
    }
    // After a subject, "you" or "who", "all" and "both" gather it ("we all
    // know", "let you all know", "who all bid").
    if ((Is(i, "all") || Is(i, "both")) &&
        ((i > 0 && (Cls(i - 1) == 242 || Cat(i - 1) == 1 || Cat(i - 1) == 5 || Is(i - 1, "you"))) ||
         (Exists(i + 1) && Cat(i + 1) == 7)))
        return;
    if (Exists(i + 1) && Readings(i + 1) == 1 && In(Cat(i + 1), 14, 15)) {
        KeepOne(i);
        if (Cls(i) == 'O') w.ReadingCategories[0] = 4;
        else QuantifierAsPronoun(i);
    } else if (Exists(i + 1) && OneReadingOf(i + 1, 10)) {
        KeepOne(i);
    } else if (Exists(i + 1) && ReadingPair(i + 1, 14, 10)) {
        const bool nounAfter = Exists(i + 2) && Readings(i + 2) == 1 && In(Cat(i + 2), 10, 15);
        if (Feat(i + 1) == 1) {
            if (Feat(i) != 4 || nounAfter) NounNext(i);
            else PronounNow(i);
        } else if (Feat(i + 1) == 0) {
            if (Feat(i) != 8 || nounAfter) NounNext(i);
            else PronounNow(i);
        } else if (Cls(i) == 'O' && ((Feat(i + 1) == 17 && Feat(i) == 4 && (Feat(i + 1, 1) & 12) == 8) ||
                                     (Feat(i + 1) == 16 && Feat(i) == 8 && (Feat(i + 1, 1) & 12) == 4))) {
            // A verb form whose noun the data reads first: when that noun
            // is of the other number than the demonstrative, the word is
            // the verb of the pronoun ("This costs nothing", "These cost
            // more"), unless a noun closes a compound after it, a verb
            // shows it the subject, or a preposition governs the pronoun,
            // which is then no subject ("this sales tax", "This values
            // are", "with this services"); after an article the word is
            // no pronoun either ("the everyday faces").
            const bool governed = i > 0 && In(Cat(i - 1), 7, 15);
            if (nounAfter || governed || (Exists(i + 2) && OneReadingOf(i + 2, 14))) NounNext(i);
            else PronounNow(i);
        }
    }
}

}  // namespace

Next ParticipleAndConjunctionRules(WalkState& s, i32 i) {
    // Each rule's category asked here first: most words are none of them.
    if (Cat(i) == 11) PastParticipleOrNoun(i);
    if (Cat(i) == 12) PresentParticiple(i);
    if (Cat(i) == 3) PersonalPronoun(s, i);
    CountClauses(s.tally, 0, true, true, s.verbCount, s.clauseCount);
    // The pair tests below read the word as it stands here: nothing edits it
    // before one of them is taken.
    const bool several = Readings(i) > 1;
    const u8 first = Cat(i);
    const u8 second = Cat(i, 1);
    const auto pair = [several, first, second](u8 a, u8 b) { return several && first == a && second == b; };
    if (pair(15, 17)) return PrepositionOrConjunction(s, i);
    if (s.pass >= 1 && pair(17, 18)) {
        ConjunctionOrAdverb(i);
        return Next::kNounPhrase;
    }
    if (s.pass >= 1 && pair(15, 18)) {
        PrepositionOrAdverb(i);
        return Next::kNounPhrase;
    }
    if (first == 5) {
        if (Is(i, "what")) What(i);
        if (Is(i, "that")) return That(s, i);
        return Next::kNounPhrase;
    }
    if (pair(15, 10)) {
        PrepositionOrNoun(i);
        return Next::kNounPhrase;
    }
    if (pair(6, 18)) {
        PronounOrAdverb(s, i);
        return Next::kNounPhrase;
    }
    if (Cls(i) >= 'O' && Cls(i) <= 'Q') {
        Determiner(i);
        return Next::kFromP12;
    }
    return Next::kDeterminers;
}

// ---- Determiner and pronoun findings (D1 to D9) ---------------------------

namespace {

// "every where", "some body", "any one": a compound written apart.
void WrittenApart(WalkState& s, i32 i) {
    if (!(Is(i, "every") || Is(i, "some") || (Is(i, "any") && Cls(i) == 'Q'))) return;
    // "day" and "place" are held: "every day" and "some place" written
    // apart are the adverbial uses ("we meet every day").
    static constexpr LiteralList kWholes = {"body", "thing", nullptr};
    const bool lastButOne = i == Count() - 2;
    const bool apart = (!Last(i) && Is(i + 1, "how")) || Is(i + 1, "what") || Is(i + 1, "where") ||
                       (Is(i + 1, "one") && (lastButOne || Cat(i + 2) == 14)) ||
                       // The pronoun as subject too ("some body stole it"); "a
                       // body of water", "body armour" stay apart.
                       (IsOneOf(i + 1, kWholes) &&
                        (lastButOne || (Cat(i + 2) != 10 && Cat(i + 2) != 5 && !Is(i + 2, "of"))));
    if (apart) s.result = static_cast<i16>(513 + i);
}

Next End(WalkState& s, i32 value, u8 variant) {
    if (variant != 0) gErrorVariant = variant;
    s.ending = static_cast<i16>(value);
    return Next::kEndWalk;
}

// The tags the dictionary gives word i as written, left in `tags`; their
// number (0 for a word it does not know).
u16 DictionaryTags(i32 i, BoundedArray<u16>& tags) {
    static BoundedString form;
    if (!form.valid) form.Allocate(36);
    if (!tags.valid) tags.Allocate(20);
    if (TextLength(i) == 0 || TextLength(i) > 30) return 0;
    CopyString(form, rules::W(i).WordText);
    u16 count = 0;
    LookupWordForm(0, form, tags, count);
    return count < tags.count ? count : static_cast<u16>(tags.count);
}

// The dictionary gives the word only as a name.
bool NameOnly(i32 i) {
    static BoundedArray<u16> tags;
    const u16 count = DictionaryTags(i, tags);
    for (u16 t = 0; t < count; ++t)
        if ((tags.data[t] >> 8) != '@') return false;
    return count > 0;
}

// Word i is a preposition the dictionary gives no conjunction's or verb's
// reading ("on", "with", "about"; not "after", "for", "like"): it takes a
// noun group, never the clause "you're" would open.
bool PrepositionOnly(i32 i) {
    static BoundedArray<u16> tags;
    if (i < 0 || Cat(i) != 15) return false;
    const u16 count = DictionaryTags(i, tags);
    for (u16 t = 0; t < count; ++t) {
        const u8 cls = static_cast<u8>(tags.data[t] >> 8);
        if (cls != '"' && cls != ':') return false;
    }
    return count > 0;
}

// The dictionary gives the word an adverb's reading too ("today",
// "somewhere"), whatever reading the sentence left it.
bool AdverbInDictionary(i32 i) {
    static BoundedArray<u16> tags;
    const u16 count = DictionaryTags(i, tags);
    for (u16 t = 0; t < count; ++t) {
        const u8 cls = static_cast<u8>(tags.data[t] >> 8);
        if (cls == ':' || (cls >= 0x14 && cls <= 0x1B)) return true;
    }
    return false;
}

// Some word from k on reads as a verb.
bool VerbLater(i32 k) {
    for (; k < Count(); ++k)
        if (Cat(k) == 14 || AnyVerbReading(k)) return true;
    return false;
}

// Words that stand for the noun after a possessive ("on your own", "do
// your very best", "give your all").
bool StandsForNoun(i32 k) {
    static constexpr LiteralList kHeads = {"own",   "best",   "worst", "most", "least",
                                           "last",  "first",  "utmost", "all", nullptr};
    return IsOneOf(k, kHeads);
}

// A noun at word k, or after the adverbs, adjectives and participles from
// k on that qualify it.
bool HeadAfterModifiers(i32 k) {
    while (k < Count() && !StandsForNoun(k) && (Cat(k) == 18 || Cat(k) == 11 || Cls(k) == 'B')) ++k;
    return k < Count() && (StandsForNoun(k) || NounAhead(k));
}

// Word a is an adverb that no noun follows, with the adjectives and
// participles it qualifies: a possessive has no head there ("Their always
// late.", "when your out"; "their finely designed fronts" has one). A
// hyphenated compound read as the adverb is the noun of a verb and its
// particle ("their break-up").
bool AdverbWithoutHead(i32 a) {
    return Readings(a) == 1 && Cat(a) == 18 && FindCSubstring(W(a).WordText, "-") == 0 && !HeadAfterModifiers(a + 1);
}

// Word i, a possessive, stands before a word that cannot follow it: a
// verb, a pronoun, an article, a preposition or conjunction, a mark ("their
// are", "your out of credits"); a participle may, and an adverb that a noun
// follows. A quantifier or a number before the noun belongs to the
// possessive's group ("their many friends", "their every move", "your two
// hands", "its 72,000 bpd plant"), and so does one that stands for the
// noun at the end of its clause ("give your all").
bool NoHeadAfter(i32 i) {
    const u8 next = Cat(i + 1);
    const bool number = Cls(i + 1) == 'R' || Cls(i + 1) == 'S';
    const bool alone = StandsForNoun(i + 1) && (Last(i + 1) || Cat(i + 2) >= 20);
    const bool quantifier = next == 8 && (number || alone || HeadAfterModifiers(i + 2));
    const bool noHead = ((next >= 1 && next < 10) || next == 14 || next == 15 || next == 16 || next == 17 ||
                         next == 20 || next == 21) &&
                        !quantifier;
    return Readings(i + 1) == 1 && noHead;
}

// Word a ends its clause or stands before a sign, a conjunction or a word
// that qualifies no noun after it.
bool NothingQualifiedAfter(i32 a) {
    const u8 next = Cat(a + 1);
    return Last(a) || ((next == 20 || next == 21 || (next >= 15 && next <= 18)) && !HeadAfterModifiers(a + 1));
}

// An adjective with no noun after it, at the end of its clause ("I hope
// your safe."): a possessive has no head there. "own", "best" and the
// other words that stand for a noun after a possessive ("on your own",
// "do your best") are not such adjectives, nor is a form in -ing, which
// after a possessive is the gerund ("wonder at your turning out so"), nor
// one joined to others before their noun ("its practical or commercial
// value"), nor one before other modifiers of a noun ("your hectic
// day-to-day activities").
bool AdjectiveEndingClause(i32 a) {
    if (Readings(a) != 1 || Cls(a) != 'B' || StandsForNoun(a) || Ends(a, "ing")) return false;
    return NothingQualifiedAfter(a);
}

// The same for an adjective that is also a noun or a verb ("safe", "fine",
// "right"), after a verb that takes a clause and no object ("I hope your
// safe.", "I guess your right."): no possessive and noun end such a
// clause, which then lacks its verb. A verb form after the word leaves it
// the noun ("I hope your safe is locked").
bool AdjectiveOrNounEndingClause(i32 a) {
    static constexpr LiteralList kClauseOnly = {"hope", "hoped", "hopes", "think", "thought", "thinks", "guess",
                                                "suppose", "reckon", "bet", nullptr};
    if (a < 2 || !IsOneOf(a - 2, kClauseOnly) || Cat(a - 2) != 14) return false;
    if (!AdjectiveNoPastOrIng(a) || StandsForNoun(a)) return false;
    for (i32 k = a + 1; k < Count() && Cat(k) != 20 && Cat(k) != 21; ++k)
        if (HasVerbReading(k)) return false;
    return NothingQualifiedAfter(a);
}

// "its" and "his" (class 's').
Next PossessiveS(WalkState& s, i32 i) {
    if (Is(i, "its") && !Last(i)) {
        // Before an article or determiner, or in a sentence without a verb
        // ("Its a nice day.", "Its nice."); the counts alone also took "its"
        // before a noun in long sentences of many clauses.
        const bool verbless = s.verbCount < s.clauseCount + 1 && (In(Cat(i + 1), 7, 8) || WithoutVerb());
        // Nor does a possessive come before a word the dictionary gives as
        // nothing but a verb, unless a noun follows that it may qualify
        // ("I think its got nothing to do with it"; "its abetted
        // parameter was"). Opening the sentence, a noun after it leaves
        // it no verb when no later word could be one ("Its called
        // recursion.").
        const bool opens = i == 0 || Cat(i - 1) >= 20;
        const bool verbAfter =
            i + 2 < Count() && (Cat(i + 2) != 10 || (opens && !VerbLater(i + 2))) && OnlyVerbForms(i + 1);
        // After a verb that opens a clause, "its" before a name that ends
        // the clause (a date's day may follow) is "it's" ("I hope its
        // Katie.", "I guess its March 6."); a possessive's name has a noun
        // after it ("its London office").
        const i32 end = i + 2 < Count() && (Cls(i + 2) == 'R' || Cls(i + 2) == 'S') ? i + 3 : i + 2;
        const bool nameAfter = i >= 1 && Cat(i - 1) == 14 && W(i + 1).WordCaseMode == 1 && NameOnly(i + 1) &&
                               (end >= Count() || Cat(end) >= 20);
        // Before an adjective that ends its clause with no noun after it, or
        // a word no possessive stands before, as "your" and "their" ("its
        // critical for us to", "Its important to note", "Its anyone you
        // ping will be looped in"); a verb form is left to the test above.
        const bool noHead = Cat(i + 1) != 14 && NoHeadAfter(i);
        if (verbless || verbAfter || nameAfter || (s.verbCount == s.clauseCount + 1 && Cat(i + 1) == 7) ||
            AdjectiveEndingClause(i + 1) || noHead || AdverbWithoutHead(i + 1))
            s.result = static_cast<i16>(257 + i);
        return Next::kDeterminers;
    }
    if (i == 0) {
        KeepOne(0);
        return Next::kFromN6;
    }
    if (Readings(i + 1) == 1 && In(Cat(i + 1), 14, 12)) {
        Set(i, 10, 'D', 0);
        W(i).ReadingMarks[1] = 19;
    }
    return Next::kDeterminers;
}

// "her" (class 't'): determiner or object pronoun.
Next PossessiveT(WalkState& s, i32 i) {
    if (i == 0) {
        KeepOne(0);
        return Next::kFromN6;
    }
    if (In(Cat(i + 1), 10, 8) || Cls(i - 1) == '!' || Cat(i - 1) == 21) {
        KeepOne(i);
        return Next::kDeterminers;
    }
    if (Last(i) || (Readings(i + 1) == 1 && (Cat(i + 1) == 14 || Cat(i + 1) < 8))) {
        Set(i, 2, 'b', 0);
        W(i).ReadingMarks[1] = 18;
    } else if ((Cat(i - 1) == 16 && (Cls(i - 2) == '@' || Cat(i - 2) == 1) && Cat(i + 1) == 14) ||
               (Cat(i + 1) == 16 && (Cls(i + 2) == '@' || Cat(i + 2) == 1) && Cat(i + 3) == 14)) {
        s.result = static_cast<i16>(257 + i);
    }
    return Next::kDeterminers;
}

// The noun at word k, or after the adjective or number at k, has a
// conjugated verb right after it: it is that verb's subject, and a
// possessive stands before it ("I think they're house is the blue one").
bool NounBeforeVerb(i32 k) {
    const i32 noun = Cls(k) == 'A' ? k : k + 1;
    return Cat(noun + 1) == 14;
}

bool SeparatorHolds(i32 i, const char* part) { return FindFlatCSubstring(rules::W(i).SeparatorText, part) == 2; }

// An object pronoun joined by "and" to another subject before the verb of
// its clause ("Me and Jordan fixed it", "Jordan and me fixed it"): the
// subject takes the subject form, whatever reading the pronoun was given
// at the sentence's start. The other member is a name, a pronoun
// or a short noun phrase; the pronoun opens its clause or follows a name
// that does.
// Word i opens its clause for "lets": the sentence's first word, or one
// after a comma or a coordinating conjunction. An adverb that opens the
// clause may stand before "lets" too ("so lets push", "Then lets mock").
bool LetsOpensClause(i32 i) { return i == 0 || In(Cat(i - 1), 21, 16); }

bool OpensClause(i32 i) { return i == 0 || Cat(i - 1) >= 20 || Cat(i - 1) == 16 || Cat(i - 1) == 17; }

bool ObjectPronounInSubject(i32 i) {
    static constexpr LiteralList kObjects = {"me", "him", "us", "them", nullptr};
    // Written in capitals it may be a name ("US", "ME").
    if (!IsOneOfAnyCase(i, kObjects) || W(i).WordCaseMode == 3 || W(i).WordCaseMode == 4) return false;
    i32 v = -1;
    if (OpensClause(i) && Is(i + 1, "and")) {
        i32 k = i + 2;
        while (k < i + 5 && k < Count() && (In(Cat(k), 7, 8, 10) || CaseCategory(Cat(k)))) ++k;
        if (k == i + 2 || (Cat(k - 1) != 10 && !CaseCategory(Cat(k - 1)))) return false;
        v = k;
    } else if (i >= 2 && Is(i - 1, "and") && (Cat(i - 2) == 10 || Cat(i - 2) == 1) && OpensClause(i - 2)) {
        v = i + 1;
    } else {
        return false;
    }
    return v < Count() && ConjugatedVerb(v) && Cls(v) >= 128;
}

// The words before verb v, back to the start of its clause, are a phrase
// that opens with a preposition ("Out of the depths cried I", "Into the
// house came they"): the verb's subject stands after it.
bool FrontedPhraseBefore(i32 v) {
    i32 k = v - 1;
    while (k >= 0 && (In(Cat(k), 6, 7, 8) || In(Cat(k), 10, 15) || (Cat(k) == 18 && Cat(k + 1) == 15))) --k;
    const i32 first = k + 1;
    if (v - first < 2 || (k >= 0 && Cat(k) < 20 && !In(Cat(k), 16, 17))) return false;
    return Cat(first) == 15 || (Cat(first) == 18 && Cat(first + 1) == 15);
}

Next SubjectPronoun(WalkState& s, i32 i) {
    i16 verbs = 0;
    i16 introducers = 0;
    CountClauses(s.tally, i, true, true, verbs, introducers);
    // A verb right after punctuation, or after an adverb opening the
    // sentence, opens an inverted speech tag ("Yes," said he; "Then said
    // she, ..."): its subject follows it.
    const bool speechTag = Cat(i - 1) == 14 && (Cat(i - 2) >= 20 || (i == 2 && Cat(0) == 18));
    // An auxiliary or a modal before the pronoun is the inverted verb of a
    // question or a conditional ("What could I say?", "was I thinking").
    // So the subject is after a phrase put first, or before the verb's
    // own object pronoun ("These measures gave he me").
    static constexpr LiteralList kObjectsOnly = {"me", "him", "us", "them", "thee", nullptr};
    const bool inverted = Cat(i - 1) == 14 && (Cls(i - 1) == 242 || Auxiliary(i - 1) || FrontedPhraseBefore(i - 1) ||
                                               (!Last(i) && IsOneOf(i + 1, kObjectsOnly)));
    const bool afterVerb = i > 1 && !speechTag && !inverted &&
                           (Cat(i - 1) == 14 || (Cat(i - 1) == 13 && Cls(i - 2) == 242) ||
                            (i > 2 && Cat(i - 1) == 13 && Is(i - 2, "not") && Cls(i - 3) == 242));
    // The pronoun opens a clause of its own when its verb follows it ("I
    // thought I would", "if I talk I must").
    const bool ownVerb = (!Last(i) && !In(Cat(i + 1), 21, 17, 20) && verbs >= introducers + 1) ||
                         Cat(i + 1) == 14 || AnyVerbReading(i + 1) || (Cat(i + 1) == 18 && Cat(i + 2) == 14);
    if (afterVerb && !ownVerb) s.result = static_cast<i16>(256 + i);
    return i == 0 ? Next::kFromN6 : Next::kNounPhrase;
}

}  // namespace

Next DeterminerRules(WalkState& s, i32 i, Next from) {
    if (from == Next::kFromP12) {
        WrittenApart(s, i);
        return Next::kNounPhrase;
    }
    const u8 c = Cls(i);
    const bool numeral = c == 'R' || c == 'S';
    if (s.pass >= 1 && c == 's') {
        const Next n = PossessiveS(s, i);
        if (n != Next::kDeterminers) return n;
    }
    if (s.pass >= 1 && c == 't') {
        const Next n = PossessiveT(s, i);
        if (n != Next::kDeterminers) return n;
    }
    // "it's" before a noun in a clause that has another verb is the
    // possessive; so is "it's" before an adjective, an ordinal or a plural
    // quantifier and its noun where a verb or a preposition stands before
    // it, a participle too ("I like it's various colors", "He failed it's
    // 2nd attempt", "he has lost it's 2nd chapter"; "..., it's enough food"
    // is a clause).
    // Asked only of a form of "be": most words are none.
    const auto nounAfter = [i] {
        const bool objectPlace = i >= 2 && Cat(i - 2) >= 11 && Cat(i - 2) <= 15;
        const bool plural = Cls(i + 1) == 'Q' && Feat(i + 1) == 8;  // "various", "several", "many", "both"
        return Cls(i + 1) == 'A' ||
               (objectPlace && (Cls(i + 1) == 'B' || Cls(i + 1) == 'R' || plural) && Cls(i + 2) == 'A');
    };
    // So are "they're" and "you're" for "their" and "your" ("I admired
    // they're patience"), unless a plural noun comes next: the plural
    // attribute opens with a noun of its compound ("they're shock jocks").
    // The separators are searched last, for a form of "be" alone.
    const auto contracted = [&] {
        const bool areContracted = (SeparatorHolds(i - 1, "hey're") || SeparatorHolds(i - 1, "ou're")) &&
                                   !(Cat(i + 2) == 10 && Cls(i + 2) == 'A' && Feat(i + 2) == 8);
        return SeparatorHolds(i - 1, "t's") || areContracted;
    };
    if (s.pass >= 1 && !numeral && Cat(i) == 14 && BeModel(Mark(i)) && nounAfter() &&
        s.verbCount > s.clauseCount + 1 && !(ClauseVerb(i - 2) && !NounBeforeVerb(i + 1)) && contracted())
        return End(s, 256 + i, 'Y');
    if (s.pass >= 1 && !numeral && Cat(i) == 14 && Mark(i) == 20 && SeparatorHolds(i, "et's")) {
        if (i == 0) return Next::kFromN6;
        if (!Last(i) && In(Cls(i - 1), 'A', '@') && Cat(i + 1) != 14) return End(s, 257 + i, 'Y');
    }
    // "it", like "you", is one form for both cases.
    if (!numeral && Cat(i) == 1 && c != 92 && c != '[') return SubjectPronoun(s, i);
    if (s.pass >= 1 && ObjectPronounInSubject(i)) {
        // The report names the object form: its reading goes first.
        for (i32 r = 1; r < Readings(i) && Cat(i) != 2; ++r)
            if (Cat(i, r) == 2) CopyReading(W(i), 0, r);
        if (Cat(i) != 2) W(i).ReadingCategories[0] = 2;
        return End(s, 257 + i, 0);
    }
    // The word tests come first: most words are refused on their first letter.
    // Only a possessive stands before "own" ("on there own" for "on their
    // own"), unless a form of "be" makes "there" the pronoun ("is there
    // own-brand stock") or "there" is the adverb after a noun, the verb
    // "own" following it ("People there own cars").
    // Word i read once for its tests.
    const LiteralWord t = ReadLiteralWord(i);
    static constexpr LiteralList kBe = {"is", "are", "was", "were", "be", nullptr};
    if (s.pass >= 1 && Is(t, "there") && TextLength(i) == 5 && Is(i + 1, "own") &&
        !(i > 0 && (IsOneOf(i - 1, kBe) || Cat(i - 1) == 10)))
        return End(s, 257 + i, 0);
    if (s.pass >= 1 && Is(t, "there") && TextLength(i) == 5) {
        // "there" ending a clause ("Who is there?"), before a verb ("there
        // was", "there must") or after a form of be ("is there") is the
        // adverb or the pronoun; the counts alone say "they're" only in a
        // sentence without a verb.
        const bool existential = Cat(i + 1) >= 20 || Cat(i + 1) == 0 || AnyVerbReading(i + 1) || Cat(i + 1) == 14 || (Cat(i - 1) == 14 && (Mark(i - 1) & 127) == '%');
        // A singular noun that is also an adverb is the adverb after
        // "there" ("out there today", "went there yesterday"; "there needs"
        // is the plural noun).
        const bool adverb = Feat(i + 1) != 8 && AdverbInDictionary(i + 1);
        const bool noun = In(Cls(i + 1), 'A', '+') && !adverb;
        const bool x = !Last(i) && !existential && (noun || (s.verbCount < s.clauseCount + 1 && WithoutVerb()));
        if (x) return s.verbCount >= s.clauseCount + 1 ? End(s, 257 + i, 0) : End(s, 256 + i, 'V');
    } else if (s.pass >= 1 && Is(t, "their") && TextLength(i) == 5) {
        if (Last(i) || NoHeadAfter(i) || AdverbWithoutHead(i + 1)) return End(s, 256 + i, 0);
        // A form in -ing after "their" is the gerund only where its clause
        // has a verb of its own ("their leaving early surprised us"); in a
        // clause that lacks one it is the verb of "they're" ("Their running
        // late.", "their going to be a problem if we wait"), unless a noun
        // follows it ("their running shoes").
        if (s.verbCount < s.clauseCount + 1 && Readings(i + 1) == 1 && Cls(i + 1) == 'B' && Ends(i + 1, "ing") &&
            !StandsForNoun(i + 1) && !NounReadAfterAdjectives(i + 2) && !FiniteVerbInClauseAfter(i + 1))
            return End(s, 256 + i, 0);
    }
    if (s.pass >= 1 && (Is(t, "real") || Is(t, "lets") || Is(t, "your")) && TextLength(i) == 4) {
        if (Is(t, "real") && i > 0 && !Last(i) && (In(Cls(i + 1), 'B', '.') || Is(i + 1, "good")) && Cls(i - 1) > 127) {
            SetReading0(i, 10, 'B');
            if (Is(i + 1, "good")) SetReading0(i + 1, 10, 'B');
            return End(s, 257 + i, 0);
        }
        // After an adverb the verb may already be read as the infinitive
        // "let" governs ("so lets push them").
        if (Is(t, "lets") && ((Cat(i + 1) == 14 && LetsOpensClause(i)) ||
                              (In(Cat(i + 1), 14, 13) && Cat(i - 1) == 18 && LetsOpensClause(i - 1))))
            return End(s, 257 + i, 0);
        // In a clause without a verb "your" opening it or before an
        // adjective is "you're" only where no noun follows ("Your late
        // again."; "Good luck with your new house!", "Your account
        // settings.").
        const bool headless =
            (i == 0 && Cat(i + 1) == 18) || ((i == 0 || Cls(i + 1) == 'B') && !HeadAfterModifiers(i + 1));
        if (Is(t, "your") && !Last(i) && s.verbCount < s.clauseCount + 1 && WithoutVerb() &&
            (Cat(i + 1) == 7 || (Cat(i + 1) == 8 && NoHeadAfter(i)) || headless))
            return End(s, 257 + i, 0);
        // After a preposition the word that ends the group is its noun,
        // whatever reading it was left ("on your side with whom").
        const bool adjectiveAlone =
            !PrepositionOnly(i - 1) && (AdjectiveEndingClause(i + 1) || AdjectiveOrNounEndingClause(i + 1));
        if (Is(t, "your") && i > 0 && (adjectiveAlone || AdverbWithoutHead(i + 1) || NoHeadAfter(i)))
            return End(s, 257 + i, 0);
    }
    // The rules below are for number words only.
    if (!numeral) return Next::kNounPhrase;
    // A number word counts a plural, except "one", which counts one.
    const bool one = Is(t, "one") || Is(t, "One");
    // After a noun it names one of a series ("chapter two"), unless a
    // plural noun or another number follows it ("the last two years", "the
    // last two hundred years").
    const bool counts = !Last(i) && ((Cat(i + 1) == 10 && Feat(i + 1) == 8) || Cls(i + 1) == 'S');
    // A noun between an article and a number that ends the group grades the
    // number, which is the head ("the top two are", "the bottom three"): the
    // noun reads as the adjective it stands for.
    const bool graded = i >= 2 && Cat(i - 2) == 7 && Cat(i - 1) == 10 && (Last(i) || Cat(i + 1) == 14);
    if (graded && !one) SetReading0(i - 1, 10, 'B');
    const bool afterNoun = i > 0 && Cat(i - 1) == 10 && !counts && !graded;
    if (c == 'S' && !one && !afterNoun) W(i).ReadingFeatures[0] = 8;
    return Next::kNounPhrase;
}

// ---- Noun-phrase number (N1 to N9) ----------------------------------------

namespace {

void ClearNumber(i32 i) {
    W(i).ReadingFeatures[0] = 0;
    W(i).ReadingClasses[0] = 'A';
}

constexpr LiteralList kTheAdjectives = {"people", "affluent", "brave", "elderly", "following", "homeless", "lonely", "oppressed",
                                      "poor", "rich", "sick", "underprivileged", "unemployed", "wealthy", "young",
                                      nullptr};
constexpr LiteralList kQuantities = {"number", "quantity", "half", "majority", "minority", "dozen", "hundred",
                                   "thousand", "million", "billion", nullptr};
constexpr LiteralList kShares = {"share", "batch", "fraction", nullptr};
// "committe" as the list has it, and its right spelling.
constexpr LiteralList kGroups = {"group", "team", "squad", "throng", "crew", "crowd", "committe", "committee",
                               "commission", nullptr};
constexpr LiteralList kAnimals = {
    "albatross", "antelope", "bass", "bear", "beaver", "bison", "bream", "buck", "buffalo", "carp", "cattle",
    "chamois", "cod", "dace", "deer", "doe", "duck", "eel", "elk", "fish", "flounder", "fox", "grouse", "hare",
    "haddock", "halibut", "herring", "lobster", "mackerel", "mink", "minnow", "moose", "partridge", "pickerel",
    "perch", "pike", "quail", "rabbit", "raccoon", "roe", "sardine", "seal", "shad", "sheep", "shrimp", "skunk",
    "smelt", "squid", "squirrel", "stag", "stork", "swan", "swine", "tiger", "tortoise", "tuna", "turtle", "trout",
    nullptr};
constexpr LiteralList kQuestionWords = {"why", "when", "where", "how", nullptr};

bool BeforeOf(i32 i) { return i < Count() - 2 && Cat(i) == 10 && Is(i + 1, "of") && Feat(i + 2) != 4; }

// The word as a capitalised form is known to the dictionary.
bool KnownCapitalised(i32 i) {
    static BoundedString form;
    static BoundedArray<u16> tags;
    if (!form.valid) form.Allocate(36);
    if (!tags.valid) tags.Allocate(20);
    CopyString(form, rules::W(i).WordText);
    form.data[0] = ToUpperMacRoman(form.data[0]);
    u16 count = 0;
    LookupWordForm(0, form, tags, count);
    return count > 0;
}

// N1 to N4: word i, read as a noun or an adjective, counts a group rather
// than one ("the poor", "a number of", "a share of").
bool CountsGroup(i32 i) {
    // "those" and "these" make such an adjective a noun as "the" does
    // ("those poor", "these homeless").
    const auto article = [i] { return Is(i - 1, "the") || Is(i - 1, "those") || Is(i - 1, "these"); };
    if (i < Count() - 1 && Cat(i + 1) != 10 && article() && IsOneOf(i, kTheAdjectives)) return true;
    if (!Last(i) && (Cls(i - 1) == 'h' || (i > 1 && Cls(i - 1) == 'B' && In(Cls(i - 2), 'h', 'c'))) &&
        IsOneOf(i, kQuantities))
        return true;
    if (!BeforeOf(i)) return false;
    return IsOneOf(i, kShares) || (gActiveVariantB == 1 && IsOneOf(i, kGroups));
}

// N1 to N5; true when N6 is to be skipped.
bool CollectiveNumber(i32 i) {
    if (Cat(i) == 10 && CountsGroup(i)) {
        ClearNumber(i);
    } else if (Capital(i) && In(Cls(i), 'C', 'N', 'B') && Feat(i) == 12 && Is(i - 1, "the") && !Last(i) &&
               Cat(i + 1) != 10) {
        if (KnownCapitalised(i)) ClearNumber(i);
        return true;
    }
    return false;
}

bool SomeAfterNegation(WalkState& s, i32 i) {
    if (Cls(i) <= 127 || (Mark(i) != 34 && Mark(i) != '&')) return false;
    const bool t = Ends(i, "t");
    if (!t && !Is(i + 1, "not")) return false;
    i32 k = t ? 2 : 3;
    if (!Last(i) && Cat(i + 1) < 4) ++k;
    for (i32 j = i + k; j < Count() && Cat(j) >= 7 && Cat(j) <= 11; ++j) {
        if (Is(j, "some")) {
            s.ending = static_cast<i16>(257 + j);
            return true;
        }
    }
    return false;
}

// Word k cannot be the subject of an auxiliary before it: a verb form or a
// preposition. An opening auxiliary so followed asks nothing: an imperative
// ("Do as I say.") or a clipped statement ("Cannot delete the file.").
bool NoSubjectNext(i32 k) { return Cat(k) >= 11 && Cat(k) <= 15; }

void QuestionFlag(WalkState& s, i32 i) {
    // Not after an opening adverb: "There were houses", "Here is the
    // tale", "So am I" are no questions.
    if (s.result != 0 || Cls(i) != 242 || Feat(i) == 12) return;
    // The sentence's opening word; after an opening conjunction only when
    // the sentence asks ("And were you there?"): "And do you know, that
    // ..." ends on a full stop as often as not.
    // So after an adverb that opens it, with or without the conjunction,
    // when it asks ("And now is not John here?", "Then was he there?").
    const bool asks = Letter(ClosingMark(), 0) == '?';
    i32 open = asks ? OpeningWord() : 0;
    if (asks && i == open + 1 && Cat(open) == 18 && Readings(open) == 1) open = i;
    const bool at = (i == open && !(Is(i, "don't") && Cat(i + 1) >= 4) && !NoSubjectNext(i + 1)) ||
                    IsOneOf(i - 1, kQuestionWords);
    if (!at || OpeningImperativeWithObject(i)) return;
    if (Mark(i) == 34 && Is(i + 1, "not")) return;
    // A negated auxiliary with a verb right after the negation has left
    // its subject out: a clipped statement ("Can't say enough.", "Won't
    // return."), where a question puts its subject there ("Can't you say").
    if (Is(i + 1, "not") && i + 2 < Count() && NoSubjectNext(i + 2)) return;
    s.result = Feat(i) == 3 ? 2 : 1;
    if (IsOneOf(0, kQuestionWords)) MakeAdverbLike(0);
}

}  // namespace

Next NounPhraseRules(WalkState& s, i32 i, Next from) {
    bool skipN6 = false;
    if (from == Next::kNounPhrase && i > 0) skipN6 = CollectiveNumber(i);
    if (!skipN6 && Cls(i) == 'A' && Feat(i) == 4 && IsOneOf(i, kAnimals)) W(i).ReadingFeatures[0] = 0;
    if (i > 0 && i < Count() - 2 && Cls(i - 1) == 'h' && Cat(i) == 10 && Is(i + 1, "of") && Feat(i + 2) != 4 &&
        (Is(i, "lot") || Is(i, "host"))) {
        W(i).ReadingFeatures[0] = 8;
        W(i - 1).ReadingFeatures[0] = 8;
        W(i).ReadingClasses[0] = 'A';
    }
    // "a lot", "a bit" before "more", "fewer" or "less" grade the amount:
    // the noun after them keeps its own number ("a lot more eggs", "a bit
    // more water").
    if (i > 0 && i < Count() - 2 && Cls(i - 1) == 'h' && Cat(i) == 10 && (Is(i, "lot") || Is(i, "bit")) &&
        (Is(i + 1, "more") || Is(i + 1, "fewer") || Is(i + 1, "less"))) {
        W(i).ReadingFeatures[0] = 0;
        W(i - 1).ReadingFeatures[0] = 0;
    }
    if (SomeAfterNegation(s, i)) return Next::kEndWalk;
    // Its first tests here: few words are auxiliaries, and the flag is set once.
    if (s.result == 0 && Cls(i) == 242) QuestionFlag(s, i);
    return Next::kNounPhrase;
}

}  // namespace english::np
