// The verb segments of an English sentence: a verb form after another verb
// (46, 47), a bare infinitive after an object, the search for the subject
// before the verb (or after it, in questions and verb-first sentences),
// the subject and verb links, and their agreement in person and number
// (44).
#include "rules/english/english_clause_call.h"
#include "rules/english/english_clause_stages.h"
#include "rules/english/english_disambiguation.h"
#include "rules/english/english_phrase_stage.h"
#include "rules/english/english_segment_passes.h"
#include "rules/english/english_verb_patterns.h"

#include "frame/mac_roman.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "inflection/inflect.h"
#include "morphology/word_lookup.h"

namespace english {

using namespace rules;
using namespace clause;

namespace {

constexpr u16 kActiveVerb = 74;
constexpr u16 kSubject = 75;
constexpr u16 kInterrogative = 83;

// What the subject search of one verb segment k keeps.
struct Search {
    i32 k = 0;
    i32 v = 0;           // the verb segment's first word
    bool coord = false;  // the verb follows a conjunction (a second predicate)
    bool relative = false;
    i32 pronoun = -1;    // the relative pronoun StartFlags found before the verb
    i32 clauses = 0;
    i32 clean = 0;       // subject-like records outside inner clauses
    u16 detail = 3;
    u8 variant = 0;      // 'X' for a modal written with -s
};

enum class Verdict : u8 { kOk, kMismatch, kReport };

// A modal ("can", "would", "must"), whatever its subject.
bool ModalForm(i32 v) { return Between(Mark(v), 28, 33); }

bool Even(i32 n) { return n % 2 == 0; }

// A record headed by an object pronoun, a "you" or a "we", or of kind 26.
bool PronounRecord(i32 j) {
    const i32 f = First(j);
    return Kind(j) == 26 || Cat(f) == 2 || Cls(f) == 'X' || Cls(f) == 92;
}

bool RelativeSubject(i32 j) { return Kind(j) == 24 && RelativeHead(j); }

void TestBefore(Search& s, i32 j) {
    const i32 k = s.k;
    if (Kind(j) == 16 || (Kind(j) == 21 && (k == N() - 1 || Kind(k + 1) == 16))) s.coord = true;
    if (RelativeSubject(j)) s.relative = true;
}

void StartFlags(Search& s) {
    const i32 k = s.k, v = s.v;
    s.coord = Kind(k - 1) == 16 || (Kind(k - 1) == 21 && k != N() - 1 && Kind(k + 1) == 16) ||
              (Count() > 1 && Kind(k - 1) == 21 && Kind(k - 2) == 14 && Feat(v) < 48 &&
               Feat(v) % 6 == Feat(First(k - 2)) % 6);
    // A relative pronoun right before the verb, or before an adverbial
    // phrase opened by a preposition alone ("which at first pretended").
    i32 r = k - 1;
    while (r > 0 && Kind(r) == 15 && Last(r) + 2 >= First(r + 1)) --r;
    s.relative = Kind(r) == 24 && RelativeNotWhat(r);
    if (s.relative) s.pronoun = r;
    if (k > 1 && PronounRecord(k - 1)) TestBefore(s, k - 2);
    if (k > 2 && PronounRecord(k - 2) && Cat(First(k - 1)) == 2) TestBefore(s, k - 3);
    if (k > 3 && Kind(k - 3) == 21 && Kind(k - 2) == 23 && Kind(k - 1) == 21 && RelativeSubject(k - 4))
        s.relative = true;
}

bool DashWord(i32 w) { return Letter(w, 0) == '-' && (w == 0 || Letter(w - 1, 0) != '-'); }

// Whether the sentence holds two dashes or more: a dash alone sets no
// words apart, it only breaks the sentence ("Jen Fraser - confirmed").
bool DashPair() {
    i32 n = 0;
    for (i32 w = 0; w < Count() && n < 2; ++w) n += DashWord(w) ? 1 : 0;
    return n >= 2;
}

// Brackets and dashes between the word after j's first word and v.
i32 Parentheses(i32 j, i32 v) {
    i32 n = 0;
    const bool dashes = DashPair();
    for (i32 w = First(j) + 1; w <= v; ++w) {
        const u8 c = Letter(w, 0);
        if (c == '(' || c == ')' || (dashes && DashWord(w))) ++n;
    }
    return n;
}

bool ClauseBoundary(i32 j) {
    const i32 f = First(j);
    return (Kind(j) == 14 && Seg(j).State != 2 && Feat(f) != 12) || Kind(j) == 17 || Kind(j) == 22 ||
           RelativeNotWhat(j) || PrepositionRelative(j);
}

// Record j is a noun phrase of the clause in hand (no preposition, no
// pronoun opens it) right after record j - 1, or behind adverbs only when
// `adverbs` is set ("and so dogs exist").
bool NounPhraseRightAfter(const Search& s, i32 j, bool adverbs = false) {
    const SegmentRecord& r = Seg(j);
    const i32 f = First(j);
    if (s.clauses != 0 || r.SegmentKind != 23 || j == 0 || Cat(f) == 15 || Cat(f) == 2 || r.State == 4) return false;
    i32 w = Last(j - 1) + 1;
    while (adverbs && w < f && Cat(w) == 18) ++w;
    return w == f;
}

// Coordinating conjunction c opens a clause: it opens the sentence, or
// follows a verb segment, maybe behind a comma.
bool OpensClause(i32 c) {
    return c == 0 || (c >= 1 && Kind(c - 1) == 14) || (c >= 2 && Kind(c - 1) == 21 && Kind(c - 2) == 14);
}

bool Accepted(const Search& s, i32 j, i32 paren) {
    const SegmentRecord& r = Seg(j);
    const i32 f = First(j);
    // "whom" is an object: no verb takes it for its subject ("the men whom
    // I met are").
    if (Is(f, "whom")) return false;
    if (Even(paren) && s.relative && (r.SegmentKind == 24 || (r.SegmentKind == 23 && Cat(f) != 2 && r.State != 4)))
        return true;
    if (r.SegmentKind == 24 && ((Even(s.clauses) && Even(paren) && !RelativeNotWhat(j)) || s.coord) &&
        (r.State != 2 || j == s.k - 1))
        return true;
    if (s.coord && Feat(f) == 12) return true;
    // The noun phrase "whose" opens is the subject of its clause ("men who
    // were tall and whose sons were kind").
    if (s.clauses == 0 && r.SegmentKind == 23 && j > 0 && Last(j - 1) == f - 1 && Is(f - 1, "whose")) return true;
    // So is the noun phrase right after a preposition and its relative,
    // whatever phrases opened by a preposition follow it ("to which fate
    // in the shape of Dick had brought me").
    if (NounPhraseRightAfter(s, j) && PrepositionRelative(j - 1)) return true;
    // The phrase between a conjunction that opens a clause and the verb is
    // the verb's subject, whatever kind the linking pass left it ("as her
    // eyes fixed mine").
    if (NounPhraseRightAfter(s, j) && j == s.k - 1 && Kind(j - 1) == 17) return true;
    // So is a phrase right before the verb after a coordinating conjunction
    // (maybe behind adverbs) that opens the sentence or follows a verb,
    // maybe behind a comma: the conjunction opens a clause of its own,
    // whose subject that phrase is ("And dogs exist.", "it works, and dogs
    // exist", "and so dogs exist"). After a noun phrase the conjunction
    // joins the two into one subject ("both Tom and Matt are"). Right
    // after a verb, with no comma, that verb may be a noun read wrongly,
    // the first half of such a subject ("the fact that debate and
    // discussion continue"): the phrase is then taken without confirming a
    // clash against it.
    if (NounPhraseRightAfter(s, j, true) && j == s.k - 1 && Kind(j - 1) == 16 && Last(j) + 1 == s.v &&
        OpensClause(j - 1)) {
        if (j == 1 || Kind(j - 2) == 21) Seg(j).SegmentKind = 24;
        return true;
    }
    // So is the phrase between the comma that closes the phrases opening
    // the sentence and the verb ("In that case, investigations find").
    if (NounPhraseRightAfter(s, j) && j == s.k - 1 && Last(j) + 1 == s.v && ClosesOpeningPhrases(j - 1)) {
        Seg(j).SegmentKind = 24;
        return true;
    }
    // A subject pronoun is the subject of its clause also where the
    // linking pass made its record kind 23 ("the steps which he had
    // lowered"), and so is a demonstrative standing alone right before the
    // verb ("Hope this helps").
    const bool demonstrative = Cat(f) == 4 && Last(j) == f && j == s.k - 1;
    return (Cat(f) == 1 || demonstrative) && Even(s.clauses) && Even(paren) && r.State != 2;
}

// "like" before a noun phrase with the verb right after it, after a verb
// and maybe its object, is the conjunction that opens a clause of
// comparison, not a preposition: the phrase, record j, is the verb's
// subject ("had blue eyes like Frank Sinatra did", "sings like my mother
// does"). After a subject, or before a quotation, it is the preposition of
// an example ("places like Dartmouth are", "songs like \"Yesterday\""); a
// phrase that ends in no noun leaves the preposition ("looks like that
// function is").
bool LikeClauseSubject(const Search& s, i32 j) {
    const i32 f = First(j);
    if (s.clauses != 0 || j != s.k - 1 || Kind(j) != 23 || !Is(f, "like") || Last(j) == f || Last(j) + 1 != s.v ||
        Cat(f + 1) == 2 || Cat(Last(j)) != 10 || (W(f + 1).QuoteFlags & 1) != 0)
        return false;
    return (j >= 1 && Kind(j - 1) == 14) || (j >= 2 && Kind(j - 1) != 24 && Kind(j - 2) == 14);
}

// Whether a semicolon or a colon stands among words a..b: a clause ends
// there, and no subject after it belongs to a verb before it.
bool ClauseMarkBetween(i32 a, i32 b) {
    for (i32 w = a; w <= b; ++w)
        if (Is(w, ";") || Is(w, ":")) return true;
    return false;
}

// The tests that make a candidate report 44 though it was not confirmed
// (or not accepted); never for one between brackets or dashes, which the
// search passes over ("he (they) goes"), nor for one before a semicolon or
// a colon, which ends its clause ("a woman, who smiled; I stopped, but
// went on").
bool ReportAnyway(const Search& s, i32 j, i32 paren) {
    const i32 f = First(j);
    if (!Even(paren) || ClauseMarkBetween(Last(j), s.v)) return false;
    if (s.clauses == 0 && Cat(f) == 1) return true;
    if (Kind(j) == 17 && Begins(f, "qu") && !s.coord && s.clean != 0) return true;
    // A clause opened by "what" is itself a noun phrase and the subject of
    // the verb after it ("I know what they want is money").
    if (Is(f, "what") || Is(f, "whatever")) return false;
    return !s.relative && !Even(s.clauses) && RelativeHead(j) && !s.coord && Kind(j) == 24;
}

// "were" with a singular subject is a subjunctive after "if", "had" (and,
// beyond the conditional, after "wish", "though", "whether", "unless").
bool SubjunctiveBefore(i32 v) {
    static constexpr LiteralList kWords = {"if", "had", "wish", "though", "whether", "unless", nullptr};
    for (i32 i = 0; i < v; ++i)
        if (IsOneOf(i, kWords)) return true;
    return false;
}

// "ain't", read as "are not", stands for every person and number ("I
// ain't", "she ain't"): it agrees with any subject.
bool WrittenAint(i32 v) {
    const BoundedString& t = W(v).SeparatorText;
    return GetStringLength(t) == 5 && (t.data[0] | 0x20) == 'a' && (t.data[1] | 0x20) == 'i' &&
           (t.data[2] | 0x20) == 'n' && (t.data[4] | 0x20) == 't';
}

// "be" against its subject (person p, number n).
Verdict AgreeBe(Search& s, u8 p, u8 n) {
    const i32 v = s.v;
    const u8 f = Feat(v);
    if (WrittenAint(v)) return Verdict::kOk;
    auto mismatch = [&s](u16 d) {
        s.detail = d;
        return Verdict::kMismatch;
    };
    // The plain "be" as a finite verb is the subjunctive of a wish ("God
    // be with you", "Peace be with you").
    if (f == 12 || (f == 0 && Is(v, "be"))) return Verdict::kOk;
    if (Were(v)) {
        if (SubjunctiveBefore(v) || n != 1 || v == 0) return Verdict::kOk;
        if (!Is(v - 1, "it")) return mismatch(2);
        return v < 2 || Is(v - 2, "as") ? Verdict::kOk : mismatch(2);
    }
    switch (f) {
        case 3: return n != 2 ? Verdict::kOk : mismatch(p == 2 ? 3 : 2);
        case 6:
            Seg(s.k).Person = 1;
            if (n == 1) return p == 1 ? Verdict::kOk : mismatch(1);
            return mismatch(p == 1 ? 2 : 3);
        case 10: return n != 1 || p == 2 ? Verdict::kOk : mismatch(2);
        case 1:
            if (n == 2) return mismatch(p == 3 ? 2 : 3);
            return p != 3 ? mismatch(1) : Verdict::kOk;
        default: return Verdict::kMismatch;
    }
}

// A base form our data cannot tell from a past: the models whose base
// serves as past ("burst", "knit", "read"), and the verb forms filed
// without a model ("cannot").
bool BaseMayBePast(i32 v) {
    const u8 m = Model(v);
    return m == 20 || m == 36 || m == 27;
}

// A base before "not" is taken for a modal use ("he need not"), and "do
// not" or "have not" written out after a singular subject for the old
// subjunctive ("if he do not come"); "he don't", "he haven't" are no
// standard English. The two words of a
// contraction share the span of what was written.
bool NotWrittenApart(i32 v) { return Is(v + 1, "not") && W(v + 1).StartOffset != W(v).StartOffset; }

// The verb form a feature byte names, without the bits above the low four
// (other than 24) that the agreement reads past.
u8 PlainFeatures(i32 v) {
    const u8 f = Feat(v);
    return f > 15 && f != 24 ? static_cast<u8>(f & 15) : f;
}

// Pronouns that may be a subject as well as an object.
constexpr LiteralList kEitherCase = {"it", "you", nullptr};

// A feature byte above 15 other than 24 is read (and kept) by its low
// four bits.
u8 ReducedFeatures(i32 v) {
    u8& f = W(v).ReadingFeatures[0];
    if (f > 15 && f != 24) f = static_cast<u8>(f & 15);
    return f;
}

// The clause of the subject hangs on a word of demand or need, right
// before it or before its "that": a base form there is the mandative
// subjunctive ("I suggested she sell it", "insisting that he leave", "it
// is vital that he go").
bool MandativeClause(i32 subject) {
    static const char* const kStems[] = {"suggest", "insist", "demand", "recommend", "requir",  "propos",
                                         "request", "urg",    "advis",  "essential", "vital",  "important",
                                         "necessary", "imperative", nullptr};
    i32 w = First(subject) - 1;
    if (w >= 1 && Is(w, "that")) --w;
    if (w < 0) return false;
    for (const char* const* stem = kStems; *stem != nullptr; ++stem)
        if (Begins(w, *stem)) return true;
    return false;
}

// A word with a capital initial right after another inside the sentence
// is part of a name ("the Nobel Peace Prize ceremony", "at Haven House"),
// not a verb.
bool InsideName(i32 v) {
    auto capital = [](i32 i) { return W(i).WordCaseMode == 1 || W(i).WordCaseMode == 2; };
    // The sentence's first word has its capital anyway: it counts as a
    // name's only when it reads as a noun ("Arrow Key ...", not "He Go").
    if (v >= 1 && capital(v) && capital(v - 1) && (v >= 2 || Cat(0) == 10)) return true;
    // A capital initial after a lower-case word names a thing, a label or
    // a command ("call it Quit"): English writes no verb so.
    const u8 c = Letter(v - 1, 0);
    return v >= 2 && capital(v) && c >= 'a' && c <= 'z';
}

// "need" and "dare" before a bare infinitive, with a negative word in
// their clause, are modals and take no -s ("nobody need know", "no one
// dare say").
bool SemiModal(i32 subject, i32 v) {
    static constexpr LiteralList kVerbs = {"need", "dare", nullptr};
    static constexpr LiteralList kNegatives = {"nobody", "no", "none", "nothing", "neither", "never", "hardly",
                                               "scarcely", nullptr};
    if (!IsOneOf(v, kVerbs) || v + 1 >= rules::Count() || !BaseForm(v + 1)) return false;
    for (i32 w = First(subject); w < v; ++w)
        if (IsOneOfAnyCase(w, kNegatives)) return true;
    return false;
}

// The clause of the subject opens on "lest", "until" or "till": a plain
// form there is the subjunctive of a fear or an awaited end ("lest he
// forget", "until he have finished the thing").
bool AwaitingClause(i32 subject) {
    static constexpr LiteralList kOpeners = {"lest", "until", "till", nullptr};
    const i32 w = First(subject) - 1;
    return w >= 0 && IsOneOfAnyCase(w, kOpeners);
}

// A wish in the subjunctive with God for subject ("God bless you", "the
// Lord be with you", "Heaven help us").
bool OptativeSubject(i32 subject) { return WishSubject(Last(subject)); }

// Any other verb against its subject s.
// Subject segment j comes right after the modal or the "do" that opens a
// question: the verb after it is the plain form that auxiliary takes ("Will
// the death of the slayer bring him back?"). A name of one word after the
// group there places it in time, the group before it being the subject
// ("Would dinner Thursday work instead?").
bool AfterQuestionAuxiliary(i32 j) {
    if (j >= 2 && rules::Cls(First(j)) == '@' && (Kind(j - 1) == 10 || Kind(j - 1) == 24) &&
        Last(j - 1) + 1 == First(j) && j + 1 < N() && First(j + 1) == First(j) + 1)
        --j;
    if (j < 1 || Kind(j - 1) != 14 || Last(j - 1) + 1 != First(j)) return false;
    return Between(Mark(Last(j - 1)), 28, 34);
}

// Subject segment j is "anyone" or "anybody" (maybe with "else") opening
// a question, right before its verb v: the question has left its "does"
// out ("Anyone know a good dentist?", "Anybody else find it odd?"), and the
// plain form is the verb that helper would take.
bool QuestionWithoutDo(i32 j, i32 v) {
    static constexpr LiteralList kPronouns = {"anyone", "anybody", nullptr};
    const i32 w = First(j);
    if (!rules::AfterOpeningSigns(w) || !IsOneOf(w, kPronouns)) return false;
    const i32 next = Is(w + 1, "else") ? w + 2 : w + 1;
    return next == v && Begins(rules::ClosingMark(), "?");
}

Verdict AgreeVerb(Search& s, i32 subject, u8 p, u8 n) {
    const i32 v = s.v;
    const u8 f = ReducedFeatures(v);
    const u8 m = Mark(v);
    if (Seg(s.k).Person == 7 || f == 3 || f == 24 || f == 12) return Verdict::kOk;
    if (f == 0) {
        if (ModalForm(v) || (m == '$' && Is(v + 1, "not")) || m == 26 || p != 3 || n != 1) return Verdict::kOk;
        if (BaseMayBePast(v) || (Is(v + 1, "not") && ((m != '"' && m != '&') || NotWrittenApart(v)))) return Verdict::kOk;
        if (MandativeClause(subject) || AwaitingClause(subject) || InsideName(v) || SemiModal(subject, v) || OptativeSubject(subject) ||
            AfterQuestionAuxiliary(subject) || QuestionWithoutDo(subject, v) || ItWithoutVerb(v))
            return Verdict::kOk;
        s.detail = 3;
        return Verdict::kMismatch;
    }
    if (f == 1) {
        if (ModalForm(v)) {
            s.variant = 'X';
            return Verdict::kReport;
        }
        if ((p == 3 && n != 2) || W(First(subject)).QuoteFlags != 0) return Verdict::kOk;
        s.detail = p == 3 ? (n != 2 ? 3 : 2) : (n == 1 ? 1 : 3);
    }
    return Verdict::kMismatch;
}

// A verb right after a preposition and its relative opens the clause
// with no subject before it: the subject follows the verb ("the box in
// which were two keys").
bool InvertedAfterRelative(i32 k) { return k >= 1 && PrepositionRelative(k - 1) && Last(k - 1) + 1 == First(k); }

// The subject segment the correction reads: the nearest subject of the
// verb's own clause, else the phrase after the verb or a later subject.
u16 SubjectExtent(i32 k, i32 v) {
    if (gLastRule == 40 && gLastErrorPos == v) return kNoCorrection;
    i32 c = 0;
    for (i32 m = InvertedAfterRelative(k) ? -1 : k - 1; m >= 0; --m) {
        if (m == k - 1 && Kind(k - 1) == 16) ++c;
        if (m == k - 2 && Kind(k - 2) == 16 && (Kind(k - 1) == 26 || Kind(k - 1) == 2)) ++c;
        const bool relative = RelativeHead(m) || PrepositionRelative(m);
        if (c == 0 && Kind(m) == 24 && relative) return static_cast<u16>(m);
        if (Kind(m) == 14 || Kind(m) == 22 || RelativeHead(m)) {
            ++c;
        } else if (Even(c) && Kind(m) == 24 && !RelativeHead(m) && (Cat(First(m)) != 1 || c == 0) &&
                   Seg(m).State == 0) {
            return static_cast<u16>(m);
        }
    }
    const u8 after = Cat(First(k + 1));
    if (k + 1 < N() && Kind(k + 1) == 23 && after != 15 && after != 9 && after != 2) return static_cast<u16>(k + 1);
    for (i32 m = k + 1; m < N(); ++m)
        if (Kind(m) == 24) return static_cast<u16>(m);
    return kNoCorrection;
}

// Rule 44 at the verb segment's first word, when its gate passes; `subject`
// is the subject the verb was found to disagree with, -1 when the report
// rests on the clause structure alone. A modal has one form for every
// person and number: with no subject to name it has nothing to disagree
// with ("something which would please me, and I think would not hurt
// you"); only its form written with -s is a fault.
RuleCode ReportAgreement(const Search& s, i32 subject, u16& out) {
    if (subject < 0 && s.variant == 0 && ModalForm(s.v)) return 0;
    if (!MayReport(kCodeSubjectVerbAgreement, s.v)) return 0;
    RuleReport r = Report(kCodeSubjectVerbAgreement, s.v);
    r.number = Seg(s.k).Number;
    r.person = Seg(s.k).Person;
    r.kind = 2;
    r.detail = s.detail;
    if (s.variant != 0) r.variant = s.variant;
    r.extent = SubjectExtent(s.k, s.v);
    return Commit(r, out);
}

// Verb and subject point at each other (segment indexes).
void LinkSubject(i32 k, i32 subject, i32 v) {
    i32 link = Feat(v) == 12 ? k : subject;
    if (Is(First(subject), "who") || Is(First(subject), "that")) --link;
    W(Last(k)).LinkedWord = static_cast<u16>(link);
    W(Last(subject)).LinkedWord = static_cast<u16>(k);
}

void TakeSubject(i32 k, i32 subject, i32 v) {
    SegmentRecord& verb = Seg(k);
    SegmentRecord& s = Seg(subject);
    verb.Gender = s.Gender;
    if (Cls(s.FirstWord) == 92) verb.Number = 0;
    else if (s.Number == 0 && Cat(s.FirstWord) != 2) s.Number = verb.Number;
    LinkSubject(k, subject, v);
    W(Last(k)).FunctionCode = kActiveVerb;
}

// "there" alone before or after a form of "be" stands in for the noun
// phrase that follows them ("there is a dog", "there are dogs", "was there
// a dog"): the segment of that phrase, else -1. The phrase must follow
// right after, read as determiners, adjectives and nouns up to a noun head
// whose own number is the phrase's and that no noun or number follows
// ("there was nothing", "a place where pictures are" are left alone). A
// phrase with a word of quantity ("there are a few", "there's lots of"), a
// singular one with a number ("there were four more", "three pretty
// ones"), or that "of" or a coordination continues,
// leaves the number open ("there are a lot of people", "there are a dog
// and a cat"). Alternatives joined by "or" or "nor" ("either", "neither"
// may open them) name one thing: two singular phrases keep the singular
// ("there is neither a dog nor a cat").
i32 SingularHeadAt(i32 w) {
    if (Cat(w) != 7) return -1;
    while (w + 1 < rules::Count() && (Cat(w + 1) == 7 || Cat(w + 1) == 8 || Cat(w + 1) == 10)) ++w;
    return Cat(w) == 10 && Cls(w) == 'A' && Feat(w) == 4 ? w : -1;
}

bool SingularAlternative(i32 after) {
    if (!AlternativeConjunction(after)) return false;
    const i32 head = SingularHeadAt(after + 1);
    return head >= 0 && !Is(head + 1, "of") && !Is(head + 1, "and") && !AlternativeConjunction(head + 1);
}

// "many" or "few" on its own counts a plural ("there is many problems",
// "there was many people"); "many a" is singular in sense and "a few" is
// heard with either verb, so those leave the number open.
bool CountsPlural(i32 w) {
    if (Is(w, "many")) return !Is(w + 1, "a") && !Is(w + 1, "an");
    return Is(w, "few") && !(w >= 1 && Is(w - 1, "a"));
}

i32 ExistentialPhrase(i32 there, i32 v) {
    const i32 f = First(there);
    if (Last(there) != f || !Is(f, "there") || !BeForm(v)) return -1;
    const bool inverted = v < f;
    i32 np = inverted ? there + 1 : there + 2;
    // No finite verb follows "was there", "is there": a noun read as a
    // verb there is the phrase ("was there bugs", "are there object with
    // the same id"); a singular one only where its group ends with it,
    // before a preposition other than "of", a sign or the end: before
    // another noun it qualifies that noun ("were there bomb drills"), and
    // "of" or "and" may go on with its group ("are there cause and
    // effect").
    if (inverted && np < N() && Kind(np) == 14 && First(np) == f + 1 && Last(np) == f + 1) {
        const bool plural = PluralNounForm(f + 1);
        const bool groupEnds = f + 2 >= rules::Count() || Cat(f + 2) >= 20 || (Cat(f + 2) == 15 && !Is(f + 2, "of"));
        const bool singular = !plural && SingularNounForm(f + 1) && groupEnds;
        if (plural || singular) {
            Seg(np).SegmentKind = 24;
            Seg(np).Number = plural ? 2 : 1;
            Seg(np).Person = 3;
            return np;
        }
    }
    // "either"/"neither" may open the phrase or stand as a conjunction
    // record of its own before it.
    const i32 start = inverted ? f + 1 : v + 1;
    const bool paired = Is(start, "either") || Is(start, "neither");
    if (paired && np < N() - 1 && Kind(np) == 16 && First(np) == start) ++np;
    if (np >= N() || (Kind(np) != 10 && Kind(np) != 23 && Kind(np) != 24)) return -1;
    if (First(np) != start && !(paired && First(np) == start + 1)) return -1;
    // The head: the last of the determiners, adjectives and nouns that
    // open the phrase (its record may name a later word).
    const i32 open = paired ? start + 1 : start;
    i32 head = open;
    while (head < Last(np) && (Cat(head + 1) == 7 || Cat(head + 1) == 8 || Cat(head + 1) == 10)) ++head;
    // A bare noun leaves its group's number open; a singular one gives
    // it ("there were problem with it").
    if (Seg(np).Number == 0 && Cat(open) == 10 && Cat(head) == 10 && Cls(head) == 'A' &&
        Feat(head) == 4)
        Seg(np).Number = 1;
    // A noun of either number ("people", "sheep") is plural after a word
    // that counts it so.
    const bool counted = Cat(head) == 10 && Cls(head) == 'A' && Feat(head) == 0 && CountsPlural(open);
    if (counted) Seg(np).Number = 2;
    const u8 n = Seg(np).Number;
    if (Cat(head) != 10 || Cls(head) != 'A' || (Feat(head) != (n == 1 ? 4 : 8) && !counted)) return -1;
    static constexpr LiteralList kQuantity = {"few", "couple", "many", "dozen", "lot", "lots", "number", "more", "plenty", nullptr};
    for (i32 w = open; w <= head; ++w) {
        if (w < head && Cat(w) != 7 && Cat(w) != 8 && Cat(w) != 10) return -1;
        if ((n == 1 && Cat(w) == 8) || (IsOneOf(w, kQuantity) && !(n == 2 && CountsPlural(w)))) return -1;
    }
    // A bare singular noun keeps its number ("there were problem with
    // it"), but not a group noun ("there are police outside").
    if (n == 1 && Cat(open) != 7 && CollectiveNoun(head)) return -1;
    const i32 after = head + 1;
    if (after >= rules::Count() || Cat(after) == 10 || Cat(after) == 8) return after >= rules::Count() ? np : -1;
    if (n == 1 && SingularAlternative(after)) return np;
    if (paired) return -1;
    // A lone bare noun after "are there" that "of" continues is still the
    // phrase's head ("are there concept of interfaces?"): no determiner
    // opens a measure of it.
    const bool bareOf = inverted && open == head && Is(after, "of");
    if (n == 1 && ((Is(after, "of") && !bareOf) || Is(after, "and") || AlternativeConjunction(after) || Is(after, ",")))
        return -1;
    return np;
}

// "are" or "were" before the phrase that "there" stands in for, a
// singular noun with no determiner ("there were problem with it", "were
// there description?"): a noun that counts does not stand bare in
// the singular, so the noun lacks its plural and the verb is right. The
// noun's word, else -1; one the dictionary gives no plural ("there were
// information") leaves the fault with the verb.
i32 BareSingularAfterPlural(i32 np, i32 v) {
    if (np < 0 || Seg(np).Number != 1 || !(IsAnyCase(v, "are") || IsAnyCase(v, "were"))) return -1;
    const i32 f = First(np);
    i32 head = f;
    while (head < Last(np) && Cat(head + 1) == 10) ++head;
    for (i32 w = f; w <= head; ++w)
        if (Cat(w) != 10 || Cls(w) == '@' || W(w).WordCaseMode > 0) return -1;
    if (Cls(head) != 'A' || Feat(head) != 4 || CollectiveNoun(head) || !HasPluralForm(head)) return -1;
    return head;
}

// Word w has a reading of class `cls` (and of the features, unless -1) in
// the dictionary, whatever reading the sentence left it. The sentence's
// first word is looked up in lower case, as is any word when `lower` is
// set.
bool ClassInDictionary(i32 w, u8 cls, i32 features = -1, bool lower = false) {
    static BoundedArray<u16> tags;
    if (!tags.valid) tags.Allocate(20);
    if (w < 0 || TextLength(w) == 0 || TextLength(w) > 30) return false;
    Work36 form;
    CopyString(form.s, W(w).WordText);
    if ((w == 0 || lower) && W(w).WordCaseMode == 1) form.s.data[0] = ToLowerMacRoman(form.s.data[0]);
    u16 count = 0;
    LookupWordForm(0, form.s, tags, count);
    for (u16 t = 0; t < count && t < tags.count; ++t) {
        if ((tags.data[t] >> 8) == cls && (features < 0 || (tags.data[t] & 255) == features)) return true;
    }
    return false;
}

// Word w may be a preposition ("near", "around", "for").
bool PrepositionInDictionary(i32 w) { return ClassInDictionary(w, '"'); }

// A subject "you" right after a word that may be a preposition, before a
// verb form "you" never takes ("the house near you is big", "everything
// around you is vast"): "you" is that preposition's object, and the verb's
// subject stands before it.
bool ObjectYouBefore(i32 subject, i32 v) {
    const i32 y = First(subject);
    return y == Last(subject) && IsAnyCase(y, "you") && y >= 1 && Last(subject) + 1 == v &&
           PrepositionInDictionary(y - 1) && (Is(v, "is") || Is(v, "was") || Is(v, "has") || PlainFeatures(v) == 1);
}

// 41 at the bare noun, corrected to its plural.
RuleCode ReportBareSingular(i32 noun, u16& out) {
    if (!MayReport(kCodeQualifierAgreement, noun)) return 0;
    RuleReport r = Report(kCodeQualifierAgreement, noun);
    r.number = 1;
    r.detail = 2;
    r.extent = 2;
    return Commit(r, out);
}

// A capitalised word read as a name whose common word is a plural noun
// ("Southern Republicans were", "the Browns"): the name may stand for the
// many.
bool PluralNounName(i32 h) {
    return Cls(h) == '@' && W(h).WordCaseMode == 1 && (ClassInDictionary(h, 'A', 8, true) || ClassInDictionary(h, '9', 8, true));
}

// The head of subject k leaves the verb's number open: a singular group
// noun ("the crew were"), or a superlative standing for what it ranks
// after "the" ("the worst is over", "the worst were make-shifts").
bool OpenNumberHead(i32 k) {
    static constexpr LiteralList kSuperlatives = {"best", "worst", "least", nullptr};
    const i32 h = Last(k);
    if (PluralNounName(h)) return true;
    return CollectiveNoun(h) || (h >= 1 && IsOneOf(h, kSuperlatives) && IsAnyCase(h - 1, "the"));
}

// The subject k is a count of a unit of time, distance or money ("three
// hours", "ten dollars", "5 miles"): the amount may be taken as one
// quantity and take a singular verb ("three hours isn't far", "ten dollars
// is a lot") as well as a plural one.
bool AmountOfUnits(i32 k) {
    static constexpr LiteralList kUnits = {"seconds", "minutes", "hours", "days", "weeks", "months", "years",
                                           "decades", "miles", "feet", "inches", "yards", "meters", "metres",
                                           "kilometers", "kilometres", "pounds", "dollars", "euros", "cents",
                                           nullptr};
    const i32 h = Last(k);
    if (h < 1 || !IsOneOfAnyCase(h, kUnits)) return false;
    const i32 count = h - 1;
    if (count < First(k)) return false;
    const u8 c = Letter(count, 0);
    return (c >= '0' && c <= '9') || ClassInDictionary(count, 'S');
}

Verdict Agree(Search& s, i32 subject) {
    const u8 p = Seg(subject).Person;
    const bool open = p == 3 && ((Seg(subject).Number == 1 && OpenNumberHead(subject)) ||
                                 (Seg(subject).Number == 2 && AmountOfUnits(subject)));
    const u8 n = open ? 0 : Seg(subject).Number;
    // A verb segment opened by a word kept as a noun or an adjective
    // ("That ending is") has no verb form there to agree.
    if (Cat(s.v) == 10 && !Verb(s.v)) return Verdict::kOk;
    return BeForm(s.v) ? AgreeBe(s, p, n) : AgreeVerb(s, subject, p, n);
}

// A verb segment j whose subject is the phrase right before it, itself
// right after another phrase, opens a relative clause without its pronoun
// ("nobody I know came", "the books we read are old"): the phrase before
// is the antecedent, and the clause is no subject of a later verb.
bool ContactRelative(i32 j) {
    if (j < 2 || Kind(j) != 14 || Kind(j - 1) != 24 || Kind(j - 2) != 24) return false;
    const i32 f = First(j - 1);
    if (First(j) != Last(j - 1) + 1 || f != Last(j - 2) + 1 || RelativeHead(j - 1) || RelativeHead(j - 2)) return false;
    // A name stands there as a pronoun does ("the biggest threat Israel
    // faces is").
    return Cat(f) == 1 || Cat(f) == 7 || Cat(f) == 8 || Cls(f) == '@';
}

// A verb after a relative clause belongs to the clause's antecedent ("the
// men who think it is fine are wrong"): when the phrase found before v
// lies inside the nearest relative clause, after that clause's own verb,
// and the antecedent agrees with v, the antecedent is v's subject.
bool AntecedentAgrees(const Search& s, i32 subject) {
    if (RelativeHead(subject)) return false;
    bool verb = false;
    for (i32 m = subject - 1; m >= 1; --m) {
        if (Kind(m) == 14) verb = true;
        if (Kind(m) == 16 || Kind(m) == 17 || ClauseMarkBetween(Last(m), First(m + 1))) return false;
        if (!RelativeHead(m)) continue;
        if (!verb || Kind(m) != 24 || !RelativeNotWhat(m) || Kind(m - 1) != 24 || RelativeHead(m - 1) ||
            Last(m - 1) + 1 != First(m))
            return false;
        // A number left open ("people") proves nothing.
        Search t = s;
        return Seg(m - 1).Number != 0 && Agree(t, m - 1) == Verdict::kOk;
    }
    return false;
}

// Words a..b are determiners, adjectives and nouns only.
bool PlainNominal(i32 a, i32 b) {
    for (i32 w = a; w <= b; ++w)
        if (Cat(w) != 7 && Cat(w) != 8 && Cat(w) != 10) return false;
    return true;
}

// An "of" phrase right after singular subject s, whose head is a plain noun
// that names no amount of what follows, leaves the number the head's ("a
// picture of dogs is").
bool OfKeepsHeadNumber(i32 s, i32 j) {
    const i32 h = Last(s);
    return j == s + 1 && Seg(s).Number == 1 && Cat(h) == 10 && Cls(h) == 'A' && W(h).WordCaseMode == 0 &&
           !QuantityBeforeOf(h);
}

// The subject, a whole noun phrase opened by a determiner, then phrases
// opened by a preposition, each a preposition and a plain noun phrase,
// one right after the other up to the verb segment k ("the men in the
// village was"): the subject is as near as one right before the verb. An
// "of" phrase after a word of quantity may give the number instead, so it
// leaves the subject at a distance.
bool OnlyPrepositionalPhrasesAfter(i32 subject, i32 k) {
    const i32 s = First(subject);
    if (subject >= k - 1 || Cat(s) != 7 || !PlainNominal(s, Last(subject))) return false;
    const bool afterRelative = subject > 0 && PrepositionRelative(subject - 1);
    if (s > 0 && !afterRelative && (Cat(s - 1) == 7 || Cat(s - 1) == 8 || Cat(s - 1) == 10 || Cat(s - 1) == 15))
        return false;
    for (i32 j = subject + 1; j < k; ++j) {
        const i32 f = First(j);
        if (Kind(j) != 15 && (Kind(j) != 23 || Cat(f) != 15)) return false;
        if (f != Last(j - 1) + 1 || (Is(f, "of") && !OfKeepsHeadNumber(subject, j)) || !PlainNominal(f + 1, Last(j)))
            return false;
    }
    return First(k) == Last(k - 1) + 1;
}

// The noun phrase right before a relative clause of a relative pronoun, a
// subject pronoun and a verb, which ends right before verb segment k: the
// phrase is as sure a subject as one right before k ("the dogs that we saw
// barks").
bool AntecedentOfRelativeBefore(i32 subject, i32 k) {
    static constexpr LiteralList kRelatives = {"that", "which", "who", "whom", nullptr};
    if (k < 4 || subject != k - 4 || Kind(subject) != 24 || Kind(k - 1) != 14) return false;
    const i32 r = First(k - 3);
    if (r != Last(k - 3) || !IsOneOf(r, kRelatives) || Last(subject) + 1 != r) return false;
    const i32 p = First(k - 2);
    return p == Last(k - 2) && p == r + 1 && Cat(p) == 1 && First(k - 1) == p + 1 && First(k) == Last(k - 1) + 1;
}

// Agreement of v with the subject found before it; a mismatch is reported
// when the subject stands right before the verb, or on the tests of
// ReportAnyway.
RuleCode CheckAgreement(Search& s, i32 subject, u16& out) {
    const i32 np = ExistentialPhrase(subject, s.v);
    if (np >= 0) {
        Seg(subject).Number = Seg(np).Number;
        Seg(subject).Person = 3;
    }
    const Verdict verdict = Agree(s, subject);
    if (verdict == Verdict::kOk || ObjectYouBefore(subject, s.v)) return 0;
    if (verdict == Verdict::kMismatch && AntecedentAgrees(s, subject)) return 0;
    if (const i32 noun = BareSingularAfterPlural(np, s.v); noun >= 0) return ReportBareSingular(noun, out);
    if (verdict == Verdict::kReport) return ReportAgreement(s, subject, out);
    // A relative pronoun before the adverbial phrase that parts it from its
    // verb is as near ("which at first were").
    const bool near = subject == s.k - 1 || subject == s.pronoun || OnlyPrepositionalPhrasesAfter(subject, s.k);
    const bool confirmed = near && Kind(subject) == 24 && Cat(Last(s.k) - 1) != 20 &&
                           Cat(Last(s.k) - 1) != 21 && Cat(Last(s.k) - 1) != 27;
    // The antecedent of a relative clause without its pronoun right before
    // the verb is as sure a subject ("the books we read is").
    const bool antecedent = s.k >= 3 && subject == s.k - 3 && ContactRelative(s.k - 1) && Kind(subject) == 24;
    if (confirmed || antecedent || AntecedentOfRelativeBefore(subject, s.k)) return ReportAgreement(s, subject, out);
    if (ReportAnyway(s, subject, 0)) return ReportAgreement(s, -1, out);
    return 0;
}

// The subject after the verb (questions, verb-first sentences): the first
// subject-like record before the next clause.
i32 SubjectAfter(ClauseCall& c, i32 k, i32 clean) {
    if (c.verbFirst) clean = 0;
    for (i32 j = k + 1; j < N(); ++j) {
        const u8 kind = Kind(j);
        if (kind == 14 || kind == 22 || kind == 17 || kind == 21) return -1;
        if (ClauseMarkBetween(Last(k) + 1, First(j) - 1)) return -1;
        if (kind == 24 && !RelativeHead(j)) return j;
        if (kind != 23 || clean != 0) continue;
        const i32 f = First(j);
        if (Cat(f) == 15 || Cls(f) == 'f' || Cls(f) == 'g' || Cat(f) == 2) continue;
        if (j == k + 1 || (j == k + 2 && (c.infinitiveFlag == 1 || c.participleFlag == 1)) ||
            (j == k + 3 && Kind(j - 1) == 13 &&
             (c.infinitiveFlag == 1 || Kind(j - 2) == 26 || c.participleFlag == 2)))
            return j;
    }
    return -1;
}

// The verb agrees with subject p, n found after it. As before the verb, a
// subject whose number is open (a noun of both numbers, a word the
// dictionary does not know) agrees with a third-person singular form:
// "Does the sheep eat grass?".
bool AgreesAfter(const Search& s, u8 p, u8 n) {
    const i32 v = s.v;
    if (WrittenAint(v)) return true;
    if (Mark(v) != 165 && !Were(v)) {
        const u8 f = ReducedFeatures(v);
        if (Seg(s.k).Person == 7 || f == 3 || f == 24) return true;
        if (f == 0) return ModalForm(v) || p != 3 || n != 1;
        return f == 1 && p == 3 && n != 2;
    }
    if (Were(v)) return true;
    switch (Feat(v)) {
        case 3: return n != 2;
        case 6: Seg(s.k).Person = 1; return n == 1 && p == 1;
        case 10: return !(n == 1 && p != 2);
        // A quoted question keeps its capital ("said she: \"Is it true?\"").
        default: return IsAnyCase(v, "is") && n != 2 && p == 3;
    }
}

// "Who knows", "What happened": the question word is the subject.
bool QuestionWordSubject(const ClauseCall& c, i32 k) {
    return c.verbFirst && k == 1 && Kind(0) == 24 && (Is(0, "who") || Is(0, "what"));
}

// A plain verb's base form with no subject before it is an imperative
// ("..., send a photo") or stands in a set phrase ("how come"): English
// puts a subject after a verb of its own only in a question's auxiliary
// (a modal, "do", "dare", "have") or "be", so the phrase after it is an
// object ("(go home)").
// A subject pronoun that ends the clause right after the verb is its
// subject all the same, inverted after a quotation ('"Go home," say he');
// one with a verb after it opens a clause of its own ("Suppose he is
// right"). An opening "do" or "have" with its object after it is an
// imperative ("Do it like we did.", "Have a nice day.").
// An auxiliary right before an object pronoun ("Do yourself a favor",
// "Do me a favour") is an imperative: a question puts its subject there.
bool NoSubjectAfter(i32 v) {
    if (OpeningImperativeWithObject(v)) return true;
    const u8 m = Mark(v);
    if (PlainFeatures(v) != 0 || m == 165) return false;
    if (Between(m, 28, 38)) return (Is(v, "do") || Is(v, "have")) && Cat(v + 1) == 2 && !IsOneOf(v + 1, kEitherCase);
    return Cat(v + 1) != 1 || (v + 2 < Count() && Cat(v + 2) < 20);
}

// An imperative opening a clause of its own after a comma, a semicolon, a
// colon or an opening bracket, or opening the sentence after a
// conjunction, maybe behind adverbs ("please", "then"), has no subject to
// agree with ("It works well, see below.", "It works; go away.", "Please,
// sit down.", "Dan: please see", "And then wait.").
bool ImperativeAfterMark(i32 v) {
    if (v < 1 || !NoSubjectAfter(v)) return false;
    const i32 open = OpeningWord();
    i32 w = v - 1;
    while (w >= open && Cat(w) == 18) --w;
    if (w < open) return true;
    const u8 c = Letter(w, 0);
    return c == ',' || c == ';' || c == ':' || c == '(';
}

// A plain form that opens a quotation starts the quoted words, an order or
// a motto that has no subject of its own ("goals include \"Don't be evil\"",
// "a sign saying \"Keep out\"").
bool QuotedImperative(i32 v) {
    const u16 q = W(v).QuoteFlags;
    return Feat(v) == 0 && q < 8192 && (q & 1) != 0;
}

// `mark` false keeps the subject's kind: a subject after the verb of a
// relative clause is no subject for the verbs after the clause ("the box
// in which were two keys was lost").
// A verb in -s other than "be", "have", "do" and the modals, with no
// subject before it: English puts no noun phrase after it as its subject,
// and the phrase after it is its object ("a paper which we hope
// crystallizes the issues"); only a subject pronoun of a speech tag stands
// there ("But, says they, I think").
bool ObjectAfterThirdPerson(i32 v) {
    const u8 m = Mark(v);
    return PlainFeatures(v) == 1 && !Between(m, 28, 38) && !BeForm(v) && !Auxiliary(v) && Cat(v + 1) != 1;
}

RuleCode ComplementStep(ClauseCall& c, Search& s, u16& out, bool mark = true) {
    if (QuestionWordSubject(c, s.k) || NoSubjectAfter(s.v) || ObjectAfterThirdPerson(s.v)) return 0;
    const i32 subject = SubjectAfter(c, s.k, s.clean);
    if (subject < 0) return 0;
    const i32 np = ExistentialPhrase(subject, s.v);
    if (np >= 0) {
        Seg(subject).Number = Seg(np).Number;
        Seg(subject).Person = 3;
    }
    // "were" opening the sentence is the subjunctive of a condition ("Were
    // there a doubt, we would stop"), but a question it opens asks about
    // the phrase after "there", whose number it takes ("Were there
    // descriptions?").
    const bool askedWere = np >= 0 && s.v == 0 && Were(s.v) && Seg(np).Number == 1 && QuestionSentence();
    if (askedWere || !AgreesAfter(s, Seg(subject).Person, Seg(subject).Number)) {
        if (const i32 noun = BareSingularAfterPlural(np, s.v); noun >= 0) return ReportBareSingular(noun, out);
        s.detail = 1;
        return ReportAgreement(s, subject, out);
    }
    W(Last(subject)).FunctionCode = kSubject;
    if (mark) Seg(subject).SegmentKind = 24;
    W(s.v).FunctionCode = kActiveVerb;
    if (c.verbFirst) {
        W(Last(s.k)).FunctionCode = kInterrogative;
        c.verbFirst = false;
    }
    LinkSubject(s.k, subject, s.v);
    return 0;
}

// No subject before the verb: an infinitive after a conjunction, a second
// imperative, a bare "let's", or a verb that needs its subject after it.
RuleCode NoSubjectBefore(ClauseCall& c, Search& s, u16& out) {
    const i32 k = s.k, v = s.v;
    const u8 before = Cat(First(k - 1));
    // A plain form after a conjunction, a comma or "then" continues an
    // imperative or an infinitive before it ("Open a file and place the
    // cursor", "Walk 2 blocks then turn right"), adverbs between ("used to
    // fill up and never spill").
    i32 w = v - 1;
    while (w > 0 && Cat(w) == 18 && !Is(w, "then")) --w;
    const bool afterJoin = w >= 0 && (Cat(w) == 16 || Cat(w) == 21 || Is(w, "then"));
    const bool joined = PlainFeatures(v) == 0 && (before == 16 || before == 21 || afterJoin);
    if (joined) {
        i32 m = k - 1;
        while (m >= 0 && Kind(m) != 13 && Kind(m) != 14 && Kind(m) != 17) --m;
        if (m >= 0 && Kind(m) == 13) {
            Seg(k).SegmentKind = 13;
            return 0;
        }
        if (Kind(0) == 14 && PlainFeatures(First(0)) == 0) return 0;
    }
    if (Feat(v) == 12 || ImperativeAfterMark(v) || QuotedImperative(v)) return 0;
    // "don't" with no subject before it and a base form right after is an
    // imperative ("my advice is: don't dose it").
    if (Is(v, "do") && Is(v + 1, "not") && k < N() - 1 && Kind(k + 1) == 13 && First(k + 1) == v + 2) return 0;
    // A base form ending the sentence right after a preposition or a
    // conjunction of time is its object used as a noun ("after deploy");
    // a verb right after "what" or "who" has that word for subject ("about
    // what happened").
    static constexpr LiteralList kTime = {"after", "before", "until", "since", nullptr};
    const bool objectNoun = Feat(v) == 0 && k == N() - 1 && v == Last(k) && v >= 1 &&
                            ((Cat(v - 1) == 15 && !Is(v - 1, "to")) || IsOneOf(v - 1, kTime));
    if (objectNoun || (v >= 1 && (Is(v - 1, "what") || Is(v - 1, "who")))) return 0;
    // "as follows" is set: its verb keeps the singular with no subject,
    // whatever it announces ("The steps are as follows:").
    if (v >= 1 && Is(v - 1, "as") && Is(v, "follows")) return 0;
    const bool last = k == N() - 1;
    if (!last) {
        const i32 next = First(k + 1);
        c.infinitiveFlag = Kind(k + 1) == 13 ? 1 : 0;
        c.participleFlag = (Kind(k + 1) == 10 || Kind(k + 1) == 11) && Cls(next) >= 128 ? 1 : 0;
        if (k < N() - 2 && Kind(k + 1) == 11 && Kind(k + 2) == 13) c.participleFlag = 2;
    }
    const i32 next = First(k + 1);
    const u8 nc = Cat(next);
    const bool linkingBefore =
        Mark(v) > 128 && ((Kind(k + 1) == 23 && nc != 7 && nc != 4 && nc != 8) ||
                          (Kind(k + 1) == 10 && nc != 10 && c.participleFlag == 0));
    // A clause opened by "nor" or "neither" puts its subject after its
    // auxiliary or its "be" ("Nor was that wonderful", "neither do I"); a
    // plain verb there has none ("nor harm").
    const bool inverted = v >= 1 && (IsAnyCase(v - 1, "nor") || IsAnyCase(v - 1, "neither")) &&
                          (BeForm(v) || Auxiliary(v));
    if (!inverted && (last || Is(next, "that") || Cls(next) == 20 || Cls(next) == 21 || linkingBefore)) {
        s.detail = 3;
        return ReportAgreement(s, -1, out);
    }
    return ComplementStep(c, s, out);
}

bool AfterPreposition(i32 w) {
    static constexpr LiteralList kPrepositions = {"in", "on", "at", "with", "of", "from", "by", "about",
                                                  "into", "upon", nullptr};
    // "as", "than", "like" and "but" may open a clause ("as far as it
    // went").
    static constexpr LiteralList kClauseOpeners = {"as", "than", "like", "but", nullptr};
    return (Cat(w - 1) == 15 && !IsOneOf(w - 1, kClauseOpeners)) || IsOneOf(w - 1, kPrepositions);
}

// A clause opened by a question word at the sentence's start, with its own
// verb before v, is v's subject ("how they did it is no secret", "what
// they did matters").
bool QuestionClauseSubject(i32 k) {
    static constexpr LiteralList kOpeners = {"how", "what", "whatever", "whether", "why", "where", "when",
                                             "who", "whoever", nullptr};
    if (k < 2 || !IsOneOf(First(0), kOpeners)) return false;
    for (i32 m = 1; m < k; ++m)
        if (Kind(m) == 14) return true;
    return false;
}

// The first of the question words right before v: "how", "what", "which"
// or "whose" with at most two words they grade or determine ("how old",
// "how much money", "what excuse"), or "why", "where", "when", "who"
// alone; v when there are none. "who", "which" and "whose" after a comma open a
// relative clause, so they count only after another sign or at the start,
// or written with a capital, which opens a question quoted after the comma
// ("Then said he, Whose damsel is this?").
i32 QuestionWordsBefore(i32 v) {
    static constexpr LiteralList kGrading = {"how", "what", "which", "whose", nullptr};
    static constexpr LiteralList kAlone = {"why", "where", "when", "who", nullptr};
    static constexpr LiteralList kRelative = {"who", "which", "whose", nullptr};
    i32 w = v - 1;
    while (w >= 0 && w >= v - 2 && (Cat(w) == 10 || Cat(w) == 18 || Cat(w) == 6 || Cat(w) == 8) && !IsOneOfAnyCase(w, kGrading))
        --w;
    if (w < 0 || !(IsOneOfAnyCase(w, kGrading) || (w == v - 1 && IsOneOfAnyCase(w, kAlone)))) return v;
    const bool relative = IsOneOf(w, kRelative);
    return relative && w >= 1 && Cat(w - 1) == 21 ? v : w;
}

// The question word before verb v, also where a phrase of a preposition
// parts them ("Where in the world is Iguazu?", "Why on earth are they
// here?"): the phrase only stresses the question, whose subject still
// follows the verb.
i32 QuestionWordBeforePhrase(i32 v) {
    static constexpr LiteralList kAlone = {"why", "where", "when", "who", "what", "how", nullptr};
    const i32 q = QuestionWordsBefore(v);
    if (q != v) return q;
    i32 w = v - 1;
    while (w >= 0 && OneReadingOf(w, 10) && Cls(w) != '@') --w;
    if (w == v - 1) return v;
    if (w >= 0 && Readings(w) == 1 && (Cat(w) == 7 || Cat(w) == 8)) --w;
    if (w < 1 || Readings(w) != 1 || Cat(w) != 15 || !IsOneOfAnyCase(w - 1, kAlone)) return v;
    return w - 1;
}

// An auxiliary, "be" or "have" that opens a question inside the sentence,
// after a comma, a colon, a dash or a quote, maybe behind a conjunction,
// an adverb and its question words ("..., how old are you?", "said he,
// 'were you forced to learn it?'", "What excuse have you?", "And now is
// not Boaz of our kindred?"): its subject follows it, as in a question
// that opens the sentence.
bool InnerQuestionVerb(i32 v) {
    if (!Between(Model(v), 28, 38) || Feat(v) == 12) return false;
    auto closes = [](i32 w) {
        const u8 c = Letter(w, 0);
        return Cat(w) == 20 && (c == '.' || c == '!' || c == '?');
    };
    i32 end = v + 1;
    while (end < Count() && !closes(end)) ++end;
    if (end >= Count() || Letter(end, 0) != '?') return false;
    i32 o = QuestionWordBeforePhrase(v) - 1;
    while (o >= 0 && Cat(o) == 18) --o;
    if (o >= 0 && Cat(o) == 16) --o;
    return o < 0 || Cat(o) == 20 || Cat(o) == 21 || Cat(o) == 27;
}

// Subject j follows a verb right after it and a comma alone parts it from
// v: it is that verb's inverted subject, and v opens a clause of its own
// ("Then said she, sit still."), as after a subject before its verb ("she
// said, sit still").
bool InvertedBeforeComma(i32 j, i32 v) {
    const bool subject = Kind(j) == 24 || Cat(First(j)) == 1;
    return subject && j >= 1 && Kind(j - 1) == 14 && Last(j - 1) + 1 == First(j) && Last(j) + 2 == v &&
           Is(v - 1, ",");
}

// The subject search before v, from k - 1 back to 0.
RuleCode SearchSubject(ClauseCall& c, Search& s, u16& out) {
    const i32 k = s.k;
    if (InvertedAfterRelative(k)) return ComplementStep(c, s, out, false);
    // The subject of such a question stands right after its verb, its
    // "not" or its "there", also where the linking pass left it a
    // complement ("Whose cars are these?", "And now are not the boys
    // here?"): the group before the verb is then its attribute. Any other
    // phrase found after it proves nothing.
    if (InnerQuestionVerb(s.v)) {
        i32 w = Is(s.v + 1, "not") ? s.v + 2 : s.v + 1;
        const bool there = Is(w, "there");
        if (there) ++w;
        const bool phrase = Kind(k + 1) == 24 || Kind(k + 1) == 23;
        return k + 1 < N() && First(k + 1) == w && (phrase || there) ? ComplementStep(c, s, out) : 0;
    }
    // A verb right after an opening bracket opens a clause of its own, as
    // one at the sentence's start does: no phrase before the bracket is its
    // subject, and its subject, if any, follows it ("it works (see below)",
    // "(is it true?)").
    if (s.v >= 1 && Letter(s.v - 1, 0) == '(') return ComplementStep(c, s, out);
    // So does an imperative after a colon or a semicolon, maybe behind
    // "please" ("Dan: please see if it works").
    if (ImperativeAfterMark(s.v)) {
        i32 w = s.v - 1;
        while (w > 0 && Cat(w) == 18) --w;
        if (Is(w, ":") || Is(w, ";")) return 0;
    }
    // A quotation opened by a plain form after a verb or a mark is an
    // order or a motto, the object of that verb or words on their own, with
    // no subject to agree with ("goals include \"Don't be evil\"", "he
    // said: \"Go\"").
    if (s.v >= 1 && QuotedImperative(s.v) && (Cat(s.v - 1) == 14 || Cat(s.v - 1) == 21 || Is(s.v - 1, ":")))
        return 0;
    for (i32 j = k - 1; j >= 0; --j) {
        // "you" and "it" after a preposition are its object ("pride in
        // you is"), also where the preposition was read as an adverb; so
        // they are after a form in -ing, read as a verb or as the noun of
        // its action, where a word parts them from the verb ("try googling
        // it or type it"; "assuming it's" keeps its subject).
        const i32 f = First(j);
        const bool afterIng = f > 0 && Ends(f - 1, "ing") && TextLength(f - 1) > 5 && Last(j) + 1 < s.v;
        if (f > 0 && (AfterPreposition(f) || afterIng) && (Is(f, "you") || Is(f, "it"))) continue;
        if (InvertedBeforeComma(j, s.v)) break;
        const i32 paren = Parentheses(j, s.v);
        if (j > 1 && Kind(j + 1) == 21 && Kind(j + 2) == 14 && Kind(j - 1) == 24 && Kind(j - 2) == 21) {
            --j;  // an inserted clause: j and j - 1 are passed over
            continue;
        }
        if (ContactRelative(j)) {
            --j;  // the relative clause's subject and verb are passed over
            continue;
        }
        if (ClauseBoundary(j)) {
            if (s.clauses != 0 || !RelativeHead(j)) s.relative = false;
            if (RelativeHead(j) && ((Kind(j + 1) == 21 && Kind(k - 1) == 21) ||
                                    (Kind(j - 1) == 24 && Kind(j - 2) == 24) ||
                                    (Kind(j) == 14 && Feat(First(j)) == 12 && Kind(j - 1) == 24)))
                s.relative = true;
            if (Even(paren)) ++s.clauses;
        }
        if (!s.relative && j >= 2 && Kind(k - 1) == 23 && (Kind(k - 2) == 14 || Kind(k - 2) == 13)) s.relative = true;
        if (LikeClauseSubject(s, j)) Seg(j).SegmentKind = 24;
        if (Kind(j) == 24 && Seg(j).State == 0 && Even(s.clauses) && Even(paren)) ++s.clean;
        if (Accepted(s, j, paren)) {
            TakeSubject(k, j, s.v);
            return CheckAgreement(s, j, out);
        }
        if (ReportAnyway(s, j, paren)) return ReportAgreement(s, -1, out);
    }
    if (QuestionClauseSubject(k)) return 0;
    return NoSubjectBefore(c, s, out);
}

bool ObjectPhrase(i32 x) { return Kind(x) == 24 || (Kind(x) == 23 && Cat(First(x)) != 15); }

// A verb segment opened by a verb that takes an object and a bare
// infinitive ("make", "let"), not "have" nor "be".
bool CausativeVerb(i32 x) {
    const i32 f = First(x);
    return Kind(x) == 14 && Cls(f) == 242 && !HaveOrLinkingBe(Mark(f));
}

// A base form right after an object pronoun ("made him go", "let us go",
// "heard him say"), or after "not" after a verb ("you need not go"), is a
// bare infinitive: an object pronoun is no subject, and a finite verb does
// not follow "not".
bool BareInfinitive(i32 v) {
    if (v < 1 || Feat(v) != 0) return false;
    // No finite verb follows "be" ("Be quiet", "to be sure").
    if (Is(v - 1, "be")) return true;
    return v >= 2 && (Cat(v - 1) == 2 || (Is(v - 1, "not") && Cat(v - 2) == 14));
}

// The helping verb at u ("do", "be", "have" or a modal left without the
// verb it would help) ends a clause that "what", "whatever", "whoever" or
// "all" opens before its subject ("What they did seemed wise", "all he did
// was wait", "Whoever it was came early", "What it was began to show"):
// the verb after it is the main clause's.
bool AuxiliaryEndsWhatClause(i32 u) {
    static constexpr LiteralList kOpeners = {"what", "whatever", "whoever", "all", nullptr};
    if (u < 2) return false;
    i32 s = u - 1;
    if (Cat(s) == 1) --s;
    else
        while (s > 0 && (Cat(s) == 10 || Cat(s) == 7 || Cat(s) == 8)) --s;
    return s < u - 1 && IsOneOfAnyCase(s, kOpeners);
}

// Rules 46 and 47: the second of two verb segments in a row. A sign
// between them parts them, but the quotation mark that opens on the
// second verb ("has 'went'").
RuleCode CheckVerbAfterVerb(const ClauseCall& c, i32 k, i32 v, u16& out) {
    if (Seg(k).State == 1 || c.verbSegments <= c.subordinates + 1 || Kind(k - 1) != 14) return 0;
    const i32 u = First(k - 1);
    const i32 b = FirstWithQuote(k) - 1;
    if ((u < b && Cat(u + 1) >= 20) || Cat(b) >= 20) return 0;
    if (k == 2 && Seg(2).Number == 1 && (Seg(2).Person == 3 || Seg(2).Person == 5) && Is(0, "whoever")) return 0;
    if (Cls(u) != 242 || AuxiliaryEndsWhatClause(u)) return 0;
    if (gLastRule == 40 && gLastErrorPos == v) {
        gErrorExtent = kNoCorrection;
        return 0;
    }
    const u8 f = Feat(v);
    // A form that also serves as participle stands well after "have" and
    // "be"; so does any past form after "were", which our data files
    // without the model of "be" (its participle keeps the verb category).
    const bool haveOrBe = HaveOrLinkingBe(Mark(u));
    // After "have" and "be" the participle our categories miss behind "not"
    // ("has not struck") keeps its preterite reading: only a modal or "do"
    // is looked past the negation.
    const bool next = haveOrBe ? NextToVerb(k) : NextToVerbOrAdverbs(k);
    if (BaseIsParticiple(v) || (f == 24 && haveOrBe) || Were(u) || !next) return 0;
    // The verbs whose participle ends in "n" beside a past in "ed" take
    // that past as a participle too after "have" ("has showed", "have
    // mowed", "hath shewed"); after "be" only the "n" form stands.
    if (f == 3 && Model(u) == 38 && Model(v) == 24 && Ends(v, "ed")) return 0;
    // "was" and "were" right after "had" or "will" begin a clause of their
    // own: the word before ends a relative clause without its pronoun ("the
    // effect your plan had was") or is a noun ("Vivian's will was").
    if (Is(v, "was") || Is(v, "were")) return 0;
    RuleCode code = 0;
    if (f == 3 && haveOrBe) code = kCodeInfinitiveForParticiple;
    else if (f == 3 || f == 24) code = kCodeParticipleForInfinitive;
    // A third-person form after a modal or "do" ("she can goes", "he will
    // goes"): the verb does not agree, as it takes no person there ("what I
    // do is", the pseudo-cleft, is no such pair).
    else if ((f & 15) == 1 && Between(Mark(u), 28, 34) && Readings(v) == 1 && !BeForm(v)) code = kCodeSubjectVerbAgreement;
    if (code == 0 || !MayReport(code, v)) return 0;
    RuleReport r = Report(code, v);
    r.extent = 0;
    r.detail = code == kCodeInfinitiveForParticiple ? 3 : f;
    if (code == kCodeSubjectVerbAgreement) {
        r.kind = 2;
        r.detail = 3;
    }
    return Commit(r, out);
}

RuleCode CheckVerbSegment(ClauseCall& c, i32 k, u16& out) {
    Search s;
    s.k = k;
    s.v = First(k);
    ++c.verbSegments;
    if (Seg(k).State != 1 && k > 1 && Kind(k - 1) == 21 && Kind(k - 2) == 23) {
        Seg(k).State = 2;
        return 0;
    }
    if (const RuleCode r = CheckVerbAfterVerb(c, k, s.v, out); r != 0) return r;
    if ((k > 1 && ObjectPhrase(k - 1) && CausativeVerb(k - 2)) ||
        (k >= 5 && ObjectPhrase(k - 1) && ObjectPhrase(k - 3) && Kind(k - 2) == 16 && CausativeVerb(k - 4)) ||
        BareInfinitive(s.v)) {
        Seg(k).SegmentKind = 13;
        return 0;
    }
    if (c.verbFirst) return ComplementStep(c, s, out);
    W(s.v).FunctionCode = kActiveVerb;
    StartFlags(s);
    return SearchSubject(c, s, out);
}

}  // namespace

bool WishSubject(i32 w) {
    static constexpr LiteralList kSubjects = {"god", "lord", "heaven", nullptr};
    return IsOneOfAnyCase(w, kSubjects);
}

bool CollectiveNoun(i32 n) {
    static constexpr LiteralList kGroups = {"group", "team", "squad", "crew", "crowd", "committee", "family",
                                            "party", "company", "staff", "public", "household", "army", "class",
                                            "audience", "council", "club", "band", "tribe", "nation", "majority",
                                            "minority", nullptr};
    return IsOneOfAnyCase(n, kGroups);
}

bool QuantityBeforeOf(i32 h) {
    static constexpr LiteralList kQuantities = {
        "number", "quantity", "half", "dozen", "couple", "few", "lot", "lots", "host", "share", "batch",
        "fraction", "variety", "range", "series", "set", "pair", "handful", "bunch", "total", "rest",
        "remainder", "bulk", "part", "portion", "third", "quarter", "percent", "kind", "sort", "type",
        "mass", "plenty", "average", "maximum",
        "minimum", nullptr};
    return CollectiveNoun(h) || IsOneOfAnyCase(h, kQuantities);
}

bool HasPluralForm(i32 w) {
    static StringList results;
    if (results.valid == 0) InitByteMatrix(results, 8, 36);
    if (TextLength(w) == 0 || TextLength(w) > 30) return false;
    Work36 form;
    CopyString(form.s, W(w).WordText);
    if (w == 0 && (W(w).WordCaseMode == 1 || W(w).WordCaseMode == 2)) form.s.data[0] = ToLowerMacRoman(form.s.data[0]);
    u16 count = 0;
    const u16 r = InflectWordFirstForm(static_cast<u32>((gCheckingLanguage << 8) | 3), form.s, count, results);
    if ((r >= kInflectNoPlural && r <= kInflectSameForm) || count == 0) return false;
    return CompareStrings(results[0], form.s) != kCompareEqual;
}

RuleCode CheckVerbSegments(ClauseCall& c, u16& out) {
    if (c.openingComplement) {
        Search s;
        s.v = First(0);
        if (const RuleCode r = ComplementStep(c, s, out); r != 0) return r;
    }
    for (i32 k = c.start; k < N(); ++k) {
        if (Kind(k) != 14) continue;
        if (const RuleCode r = CheckVerbSegment(c, k, out); r != 0) return r;
    }
    return 0;
}

}  // namespace english
