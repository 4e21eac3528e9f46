// The relative-clause functions of the English pre-cascade: which noun
// phrase kind a relative segment is, its person and number, the word it
// refers to, and "that" read as a conjunction.
#include "rules/english/english_clause_call.h"
#include "rules/english/english_clause_stages.h"
#include "rules/english/english_phrase_stage.h"

namespace english {

using namespace rules;

namespace {

constexpr u16 kSubject = 75;
constexpr u16 kReferringTo = 79;

i32 Count() { return gSegmentCount; }
u8 Kind(i32 k) { return Seg(k).SegmentKind; }
bool NounPhraseKind(u8 kind) { return kind == 24 || kind == 23; }
// The kind of the next record, 0 after the last.
u8 NextKind(i32 k) { return k < Count() - 1 ? Kind(k + 1) : 0; }

// The nearest record before k of kind 24 or 23, or -1.
i32 NounPhraseBefore(i32 k) {
    for (i32 m = k - 1; m >= 0; --m)
        if (NounPhraseKind(Kind(m))) return m;
    return -1;
}

void ClearAgreement(SegmentRecord& r) { r.Gender = r.Number = r.Person = 0; }

// A noun phrase after its verb whose number differs from the subject
// before it leaves the relative's number open.
bool AmbiguousAntecedent(i32 m, bool subjectOnly) {
    if (m <= 0 || Kind(m) != 23) return false;
    const u8 before = Kind(m - 1);
    return (subjectOnly ? before == 24 : NounPhraseKind(before)) && Seg(m).Number != Seg(m - 1).Number;
}

// A prepositional phrase before the relative hangs on a noun before it
// ("an affectation of manners at their best which was"): any noun of
// the chain back to the phrase it hangs on may be the antecedent, so
// nouns of both numbers in it leave the relative's number open, and so
// does a noun of either number before the last ("the work of the
// machines (which was").
bool MixedChain(i32 m) {
    u8 n = Seg(m).Number;
    for (i32 j = m; j >= 0 && NounPhraseKind(Kind(j)); --j) {
        const u8 own = Seg(j).Number;
        if (own != 0 && n != 0 && own != n) return true;
        if (own == 0 && j < m && n != 0) return true;
        if (n == 0) n = own;
        if (Cat(Seg(j).FirstWord) != 15) return false;
    }
    return false;
}

// The antecedent m ends a coordination of noun phrases ("the husband and
// wife who run", "Iran, Russia and India which have"): the relative may
// take up the last or all of them, so its number is left open.
bool CoordinatedAntecedent(i32 m) {
    return m >= 2 && Kind(m - 1) == 16 && Is(Seg(m - 1).FirstWord, "and") && NounPhraseKind(Kind(m - 2));
}

bool Comma(i32 k) { return k >= 0 && k < Count() && Is(Seg(k).FirstWord, ","); }

// Two nouns may stand before the relative: "which" after a pronoun that a
// preposition governs takes up a noun further back ("a variety of moods to
// be found in them which brightens"), and a noun phrase set between commas
// after another is its apposition or a vocative ("phrases, my dear friend,
// which have"). Their numbers differing leave the relative's open.
bool SecondAntecedent(i32 m, i32 k, i32 f) {
    static constexpr LiteralList kObjects = {"me", "him", "us", "them", nullptr};
    if (Is(f, "which") && Seg(m).FirstWord < Seg(m).LastWord && IsOneOf(Seg(m).LastWord, kObjects)) return true;
    const u8 before = m >= 2 ? Kind(m - 2) : 0;
    return m == k - 2 && Comma(k - 1) && Comma(m - 1) && (NounPhraseKind(before) || before == 10) &&
           Seg(m - 2).Number != 0 && Seg(m - 2).Number != Seg(m).Number;
}

// A finite verb stands between words a and b.
bool VerbAfter(i32 a, i32 b) {
    for (i32 w = a + 1; w < b; ++w)
        if (Cat(w) == 14) return true;
    return false;
}

// Words a + 1 to b - 1 are adverbs, and there is one at least.
bool AdverbsBetween(i32 a, i32 b) {
    for (i32 w = a + 1; w < b; ++w)
        if (Cat(w) != 18) return false;
    return a + 1 < b;
}

// "whom", "whose" and the like read as relative determiners (class 'I').
void MarkRelativeDeterminer(i32 k, i32 f) {
    SegmentRecord& r = Seg(k);
    r.SegmentKind = 23;
    const i32 m = NounPhraseBefore(k);
    if (m != k - 1) {
        if (m >= 0) {
            W(f).FunctionCode = kSubject;
            W(f).LinkedWord = Seg(m).LastWord;
        }
    } else if (Is(f, "whom") && NextKind(k) == 24) {
        r.SegmentKind = 22;
    }
}

// A relative pronoun right after "and", "or" or "but" opens a second
// relative clause on the antecedent of the one before ("the machines which
// were wonders of skill and patience, and which were used"): the earlier
// relative segment of the sentence, or -1.
i32 CoordinatedRelative(i32 k, i32 f) {
    static constexpr LiteralList kLinks = {"and", "or", "but", nullptr};
    if (f < 1 || !IsOneOf(f - 1, kLinks)) return -1;
    for (i32 j = k - 1; j >= 0; --j)
        if (W(Seg(j).FirstWord).FunctionCode == kReferringTo) return j;
    return -1;
}

// "which", "who", "whom", "whose", "whoever".
void MarkWhich(i32 k, i32 f) {
    SegmentRecord& r = Seg(k);
    ClearAgreement(r);
    if (k == 0 || Kind(k - 1) == 13 || Kind(k - 1) == 14) {
        r.Number = 1;
        r.Person = 3;
        r.SegmentKind = 24;
        return;
    }
    if (const i32 j = CoordinatedRelative(k, f); j >= 0) {
        r.Number = Seg(j).Number;
        r.Person = Seg(j).Person;
        r.SegmentKind = NounPhraseKind(NextKind(k)) ? 22 : 24;
        W(f).FunctionCode = kReferringTo;
        return;
    }
    i32 m = k - 1;
    while (m >= 0 && !(Kind(m) == 24 || (Kind(m) == 23 && Cat(Seg(m).FirstWord) != 2 && Seg(m).State != 4))) --m;
    if (m < 0) {
        r.Gender = 1;
        r.Number = 1;
        r.Person = 3;
        r.SegmentKind = 24;
        return;
    }
    r.Number = Cls(Seg(m).FirstWord) == '\\' ? 2 : Seg(m).Number;
    r.Person = Seg(m).Person;
    // A noun phrase right after the relative is the clause's subject, of
    // either kind ("the law which the king has made"): the relative is then
    // its verb's object.
    r.SegmentKind = NounPhraseKind(NextKind(k)) ? 22 : 24;
    W(f).FunctionCode = kReferringTo;
    if (AmbiguousAntecedent(m, true) || MixedChain(m) || SecondAntecedent(m, k, f) || CoordinatedAntecedent(m))
        r.Number = 0;
    // After a semicolon "which" may take up the whole clause before it
    // rather than its last noun ("some children take to books early; which
    // is not good for them"): its number is left open.
    if (Is(f, "which") && f > 0 && Is(f - 1, ";")) r.Number = 0;
    // So after a comma when a verb stands between the nearest noun phrase
    // and the comma: no noun ends the clause before it ("They left early,
    // which leaves us time"); or an adverb or an adverbial phrase, after
    // which "which" may take up the clause as well as the noun ("They
    // retire the shuttles in 2010, which leaves them 18 flights").
    const bool adverbial = AdverbsBetween(Seg(m).LastWord, Seg(k - 1).FirstWord);
    if (Is(f, "which") && Comma(k - 1) && (VerbAfter(Seg(m).LastWord, f) || adverbial)) r.Number = 0;
    // "which" names no person spoken to or speaking: after "you", "me" or
    // "us" it takes up the clause, a third person singular ("I gave it to
    // you, which is fine").
    const u8 last = Cat(Seg(m).LastWord);
    if (Is(f, "which") && last >= 1 && last <= 3 && r.Person != 3) {
        r.Number = 1;
        r.Person = 3;
    }
}

// "that": a relative pronoun after a noun phrase, else a conjunction.
void MarkThat(i32 k, i32 f) {
    SegmentRecord& r = Seg(k);
    ClearAgreement(r);
    const bool antecedent = (k > 0 && NounPhraseKind(Kind(k - 1))) ||
                            (k > 1 && (Kind(k - 1) == 21 || Kind(k - 1) == 13 || Kind(k - 1) == 12) &&
                             NounPhraseKind(Kind(k - 2)));
    if ((k == 1 && (Seg(0).State == 1 || !antecedent)) || (k > 1 && !antecedent)) {
        r.SegmentKind = 17;
        W(f).ReadingCategories[0] = 17;
        return;
    }
    const i32 m = NounPhraseBefore(k);
    if (m < 0) return;
    r.Number = Seg(m).Number;
    r.Person = Seg(m).Person;
    W(f).FunctionCode = kReferringTo;
    W(f).LinkedWord = Seg(m).LastWord;
    if (AmbiguousAntecedent(m, false) || CoordinatedAntecedent(m)) r.Number = 0;
    // A verb after it, maybe behind an adverbial phrase opened by a
    // preposition ("that at first was"), has it for subject.
    if (k < Count() - 1 && Cat(Seg(clause::PastAdverbialPhrases(k + 1)).FirstWord) == 14) r.SegmentKind = 24;
    else r.SegmentKind = k == Count() - 1 ? 23 : 22;
}

void MarkRelativeSegment(i32 k) {
    const i32 f = Seg(k).FirstWord;
    Seg(k).State = 0;
    if (Cls(f) == 'I') {
        MarkRelativeDeterminer(k, f);
    } else if (Begins(f, "what") || Is(f, "whichever")) {
        SegmentRecord& r = Seg(k);
        ClearAgreement(r);
        r.SegmentKind = NextKind(k) == 24 ? 23 : 24;
        // "what" and "whatever" stand for a thing: the third person.
        if (Is(f, "what") || Is(f, "whatever")) r.Person = 3;
    } else if (Is(f, "which") || Begins(f, "who")) {
        MarkWhich(k, f);
    } else if (Is(f, "that")) {
        MarkThat(k, f);
    }
}

// A preposition and a relative pronoun ("to whom", "of which").
void MarkPrepositionRelative(i32 k) {
    SegmentRecord& r = Seg(k);
    const i32 f = r.FirstWord;
    r.SegmentKind = k == Count() - 1 || Kind(k + 1) != 14 ? 22 : 23;
    r.LastWord = static_cast<u8>(f + 1);
    const u8 feat = Feat(f + 1);
    r.Gender = static_cast<u8>(feat >> 4);
    r.Number = static_cast<u8>((feat >> 2) & 3);
    r.Person = 3;
    W(f + 1).FunctionCode = kReferringTo;
    W(f + 1).LinkedWord = Seg(k - 1).LastWord;  // record 0 when k is 0
    W(f + 1).ReadingCategories[0] = 8;
}

}  // namespace

void MarkRelativeClauses() {
    for (i32 k = 0; k < Count(); ++k) {
        const i32 f = Seg(k).FirstWord;
        if (Cat(f) == 5) MarkRelativeSegment(k);
        if (clause::PrepositionRelative(k)) MarkPrepositionRelative(k);
    }
}

}  // namespace english
