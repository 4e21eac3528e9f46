// Before the verb segments are checked: subjects joined by a conjunction
// become plural, subordinate clauses are counted, the opening of the
// sentence is classified (question, verb first) and an opening infinitive
// or participle phrase becomes the subject.
#include "rules/english/english_clause_call.h"

namespace english {

using namespace rules;
using namespace clause;

namespace {

constexpr u16 kSubject = 75;
constexpr u16 kAttributeOf = 77;

// The phrase right after the verb that opens a question is its subject.
bool OpensQuestion(i32 k) { return k == 1 && First(0) == 0 && Cat(0) == 14 && QuestionSentence(); }

// A record that may be the first of two coordinated subjects. After a
// form of "be" the phrase is its attribute ("he is a doctor and a
// writer"), except right after the "be" that opens a question ("Is the
// dog and the cat here?").
bool MayLeadCoordination(i32 k) {
    if (Kind(k) == 24) return true;
    if (Kind(k) != 23 || k < 1 || !Between(Kind(k - 1), 11, 14)) return false;
    return (Mark(First(k - 1)) < 128 || OpensQuestion(k)) && Cat(First(k)) != 2 && Cat(First(k) + 1) != 2;
}

// The second subject coordinated with k, or -1; j is the conjunction or
// comma between them.
i32 CoordinatedWith(i32 k, i32& j) {
    const i32 n = N();
    j = k + 1;
    while (j < n - 1) {
        const u8 kind = Kind(j);
        if (kind == 16 || kind == 21 || kind == 14 || kind == 13 || kind == 12 || kind == 24 || kind == 10) break;
        ++j;
    }
    if (j >= n - 1) j = n - 1;
    // A conjunction after a full stop, a colon or a semicolon opens a
    // clause of its own ("both of them; and the woman was").
    if (Kind(j) == 16 && (Cat(First(j) - 1) == 20 || Is(First(j) - 1, ";"))) return -1;
    if (Kind(j) != 16 && Kind(j) != 21) return -1;
    if (Kind(j) == 21 && !(j < n - 3 && Kind(j + 2) == 16)) return -1;
    const i32 m = j + 1;
    const u8 after = Cat(First(j) + 1);
    // A subject pronoun joined to the subject of a question's verb is one
    // of its subjects, whatever the table made of the words after it ("Are
    // John and I late?").
    if (OpensQuestion(k) && Kind(j) == 16 && after == 1 && First(m) == First(j) + 1) return m;
    if (Kind(m) != 24) return -1;
    if (Between(after, 7, 10) || (after == 4 && Seg(m).State == 0)) return m;
    return -1;
}

// Subjects joined by "or" or "nor" (j, the record between them) name one
// of them: the number is the second's, next to the verb ("he or she is",
// "neither the cat nor the dogs are").
bool Alternative(i32 j) { return Kind(j) == 16 && AlternativeConjunction(First(j)); }

void CoordinateSubjects() {
    for (i32 k = 0; k < N() - 1; ++k) {
        if (!MayLeadCoordination(k)) continue;
        i32 j = 0;
        const i32 m = CoordinatedWith(k, j);
        if (m < 0) continue;
        // After a question's "be" only a conjunction word joins subjects
        // (a sign may belong to a grade: "Is a B+ a 3.3 GPA?").
        if (Kind(k) == 23 && Mark(First(k - 1)) >= 128 && !Is(First(j), "and") && !AlternativeConjunction(First(j)))
            continue;
        SegmentRecord& a = Seg(k);
        SegmentRecord& b = Seg(m);
        const bool alternative = Alternative(j);
        a.Gender = a.Gender == 2 && b.Gender == 2 ? 2 : 1;
        a.Number = alternative ? b.Number : 2;
        if (b.Person < a.Person) a.Person = b.Person;
        // The second subject stands next to the verb, where the subject
        // search finds it first: it carries the pair's number and person.
        // After a verb the first phrase may be that verb's object and the
        // second the subject of a clause of its own ("I saw the cat and the
        // dog was asleep"), or both the subject of a clause object ("I know
        // the cat and the dog are here"): the number is left open.
        const u8 secondNumber = b.Number;
        if (k >= 1 && Between(Kind(k - 1), 11, 14)) {
            b.Number = 0;
        } else {
            if (!alternative) b.Number = 2;
            b.Person = a.Person;
        }
        for (i32 x = j + 2; x < N() - 1; ++x) {
            if (Kind(x) != 22 && Kind(x) != 24) continue;
            if (Kind(x) == 22) {
                Seg(x).Gender = static_cast<u8>(a.Gender * 64 + b.Gender);
                Seg(x).Number = static_cast<u8>(secondNumber + 128);
            }
            break;
        }
    }
}

// A conjunction of time or condition right before a participle opens a
// clause cut to that participle, without subject or finite verb ("when
// clearing data", "while waiting", "if needed"): no clause whose verb the
// sentence must hold. So does one before an adjective, or a participle
// read as one, with no noun after it ("when used", "if possible", "when
// ready to go").
bool ReducedClause(i32 f) {
    const i32 p = f + 1;
    if (p >= Count() || Is(f, "that")) return false;
    if (Cat(p) == 10 && Cls(p) == 'B' && Readings(p) == 1 && (p + 1 >= Count() || Cat(p + 1) != 10)) return true;
    if (Cls(p) < 128) return false;
    return Cat(p) == 11 || Cat(p) == 12 || (Cat(p) == 10 && (Feat(p) & 15) == 2);
}

// A question word right before "to" and a verb opens an infinitive
// ("say what to do", "not sure what to do next"): no finite verb to count.
bool QuestionInfinitive(i32 f) { return f + 2 < Count() && Is(f + 1, "to") && Verb(f + 2); }

// Two question words joined by "or" or "and" share one clause ("who or
// what it is", "when and where we meet"): the second opens none.
bool SecondQuestionWord(i32 f) { return f >= 2 && Cat(f - 1) == 16 && Cat(f - 2) == 5; }

bool Subordinate(i32 k) {
    const i32 f = First(k);
    if (Cat(f) == 5 && Kind(k) != 18) return !QuestionInfinitive(f) && !SecondQuestionWord(f);
    if (PrepositionRelative(k)) return true;
    return Kind(k) == 17 && Cls(f) == 17 && !Is(f, "as") && !Is(f, "than") && !Is(f, "though") &&
           !ReducedClause(f);
}

// A subject pronoun right after a noun, before its verb, opens a clause
// without its relative or its conjunction ("all the money I have went",
// "the man I saw was"): a subordinate clause, though it attaches no
// pronoun of its own.
bool ContactClause(i32 k) {
    const i32 f = First(k);
    return Kind(k) == 24 && Last(k) == f && Cat(f) == 1 && (Kind(k - 1) == 24 || Kind(k - 1) == 23) &&
           Last(k - 1) == f - 1 && Cat(f - 1) == 10 && Kind(k + 1) == 14;
}

void CountSubordinates(ClauseCall& c) {
    for (i32 k = 1; k < N() - 1; ++k) {
        if (ContactClause(k)) ++c.subordinates;
        if (!Subordinate(k)) continue;
        ++c.subordinates;
        Seg(k).State = 0;
        bool verbBefore = false;
        for (i32 m = 0; m < k; ++m) verbBefore = verbBefore || Kind(m) == 14;
        if (verbBefore || Kind(k - 1) == 24 || (k >= 2 && Kind(k - 1) == 21 && Kind(k - 2) == 24)) ++c.attached;
    }
}

// A question opened by its question word and its verb ("where is it?",
// "why not go?"), or by "how" and the adjective or adverb it grades ("How
// old are you?", "How long have they been here?"): that phrase is never
// the subject, which follows the verb.
bool QuestionOpening() {
    static constexpr LiteralList kWords = {"where", "what", "who", "when", "how", "why", nullptr};
    const i32 o = OpeningWord();
    if (!QuestionSentence() || !IsOneOf(o, kWords)) return false;
    const bool graded =
        Is(o, "how") && Readings(o + 1) == 1 && (Cat(o + 1) == 18 || (Cat(o + 1) == 10 && Cls(o + 1) == 'B'));
    return Cat(o + 1) == 14 || (Cat(o + 1) == 18 && Cat(o + 2) == 14) || (graded && Cat(o + 2) == 14);
}

// Returns false when the verb-segment pass starts at segment 1 at once.
bool ClassifyOpening(ClauseCall& c) {
    if (QuestionOpening()) c.verbFirst = true;
    if (Kind(0) != 14) return true;
    const i32 w = Last(0);
    if (Between(Model(w), 28, 38) && Feat(w) != 12) {
        if (QuestionSentence() || (!Is(1, "not") && !Contains(1, "'t"))) {
            c.verbFirst = true;
        } else if (Mark(w) == '"' || Mark(w) == '#' || Mark(w) == '&') {
            c.verbSegments = 1;
            return false;
        } else {
            c.verbFirst = true;
        }
    }
    c.verbSegments = 1;
    if (c.verbFirst) {
        c.openingComplement = true;
        return false;
    }
    return true;
}

// A noun opening before a linking verb ("Happy are those ...").
void NounOpening(ClauseCall& c) {
    const bool opening = Kind(0) == 10 || (Cat(0) == 8 && (First(1) == 1 || (First(1) == 2 && Cat(3) == 18)));
    if (!opening || Kind(1) != 14 || Mark(First(1)) < 129) return;
    c.cursor = 2;
    if (Cls(0) == 'B' && Kind(2) == 23) {
        Seg(2).SegmentKind = 24;
        W(0).FunctionCode = kAttributeOf;
    } else {
        Seg(0).SegmentKind = 24;
        if (Kind(2) == 10) W(Last(2)).FunctionCode = kAttributeOf;
    }
}

// Word f, the infinitive of a question or a suggestion opened by "why" or
// "why not", one adverb between or none ("Why not go home?", "so why not
// just take it?"): the verb the question asks about, never its subject.
bool InfinitiveAfterWhy(i32 f) {
    i32 p = f - 1;
    if (p >= 1 && Cat(p) == 18 && !Is(p, "not") && !IsAnyCase(p, "why")) --p;
    if (p >= 1 && Is(p, "not")) --p;
    return p >= 0 && IsAnyCase(p, "why");
}

// 0 when record j is no opening subject, 1 for the comma case, 2 for the
// others.
i32 OpeningSubject(i32 j) {
    const bool notPreposition = Cat(First(j)) != 15;
    if (j == 0 && notPreposition && !InfinitiveAfterWhy(First(0))) return 2;
    if (j == 1 && Kind(0) == 23 && Cat(First(0)) == 2) return 2;
    if (j >= 1 && Kind(j - 1) == 21 && notPreposition) return 1;
    if (j >= 1 && Cat(First(j) - 1) == 20 && notPreposition) return 2;
    if (j >= 2 && Kind(j - 2) == 21 && Cat(First(j - 1)) == 2 && notPreposition) return 2;
    return 0;
}

void MarkOpeningSubjects(const ClauseCall& c) {
    for (i32 j = 0; j < N(); ++j) {
        if (Kind(j) != 13 && Kind(j) != 12) continue;
        const i32 how = OpeningSubject(j);
        if (how == 0) continue;
        SegmentRecord& s = Seg(j);
        W(s.LastWord).FunctionCode = kSubject;
        s.SegmentKind = 24;
        s.Number = 1;
        s.Person = 3;
        W(s.LastWord).LinkedWord = static_cast<u16>(c.cursor);
        if (how == 2) W(Last(c.cursor)).LinkedWord = static_cast<u16>(j);
    }
}

}  // namespace

void PrepareClauses(ClauseCall& c) {
    CoordinateSubjects();
    CountSubordinates(c);
    c.verbSegments = 0;
    c.cursor = 0;
    if (!ClassifyOpening(c)) return;
    NounOpening(c);
    MarkOpeningSubjects(c);
}

}  // namespace english
