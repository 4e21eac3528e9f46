// The English reading disambiguation: the driver, the reading reorder, the
// linking-verb flags and the elimination by category pairs.
#include "rules/english/english_disambiguation.h"

#include "frame/report.h"
#include "frame/tables.h"
#include "morphology/word_analysis.h"
#include "rules/english/english_passes.h"
#include "rules/english/english_verb_patterns.h"
#include "rules/rule_words.h"

using namespace rules;

namespace english {

i32 ReadingOfCategory(i32 w, u8 cat) {
    for (i32 r = 0; r < Readings(w); ++r)
        if (Cat(w, r) == cat) return r;
    return -1;
}

// Work slots of the analyses the passes make; fixed scratch, so that a pass
// allocates nothing after the first.
StringList& WorkSlots() {
    static StringList slots = [] {
        StringList s;
        s.Allocate(16);
        for (u32 k = 0; k < 16; ++k) s[static_cast<i32>(k)].Allocate(36);
        return s;
    }();
    return slots;
}

BoundedString& WorkWord() {
    static BoundedString word = [] {
        BoundedString w;
        w.Allocate(36);
        return w;
    }();
    return word;
}

namespace {

// Skip 1: a settled word (adverbial, conjunctive, paired nominal,
// prepositional, verbal or nominal phrase). An adverb, a noun or an
// adjective inside a conjunctive or prepositional phrase keeps its class
// and takes the phrase's category, which no such word has of its own.
bool Settled(i32 i) {
    const u8 c = Cls(i);
    if (c == 26 || (c >= '*' && c <= '.')) return true;
    const bool own = (c >= 20 && c <= 27) || c == 'A' || c == 'B' || c == 'C' || c == 'M' || c == 'N';
    if (own && (Cat(i) == 15 || Cat(i) == 17)) return true;
    // So does a word of another class than an adverb's inside an adverbial
    // phrase ("of course", "at least"), which takes the adverb's category.
    return Cat(i) == 18 && c < 128 && !(c >= 20 && c <= 27);
}

bool Participle(u8 c) { return c >= 11 && c <= 14; }

}  // namespace

u32 NounLemmaOf(const char* text) {
    BoundedString word;
    word.Allocate(36);
    CopyCString(word, text);
    u16 count = 0;
    AnalyseWordForms(0, word, count, WorkSlots());
    for (i32 k = 0; k < count && k < static_cast<i32>(gWordTagCodes.count); ++k) {
        if ((gWordTagCodes[k] >> 8) < 128) return gWordLemmaRefs[k];  // a reading that is no verb form
    }
    return 0;
}

u32 AreNounLemma() {
    static u32 lemma = 0;  // kept once found (a lookup before the dictionaries are in finds none)
    if (lemma == 0) lemma = NounLemmaOf("are");
    return lemma;
}

u32 SeeLemma() {
    BoundedString& word = WorkWord();
    CopyCString(word, "see");
    u16 count = 0;
    AnalyseWordForms(0, word, count, WorkSlots());
    return count > 0 ? gWordLemmaRefs[0] : 0;
}

// The reading of "be" in the present for "thou" on another word than "are"
// ("art"), or -1.
i32 ThouFormOfBe(i32 i) {
    if (IsAnyCase(i, "are")) return -1;
    for (i32 r = 0; r < Readings(i); ++r)
        if (Cat(i, r) == 14 && Feat(i, r) == 10 && (Mark(i, r) & 127) == 37) return r;
    return -1;
}

// The old present of "be" for "thou" is the verb only beside its subject
// ("thou art", "art thou"); elsewhere the word is the noun it is spelt
// like ("art and literature").
void ThouVerbOrNoun(i32 i) {
    const i32 r = Readings(i) > 1 ? ThouFormOfBe(i) : -1;
    if (r < 0) return;
    const bool thou = (i > 0 && IsAnyCase(i - 1, "thou")) || (i + 1 < Count() && IsAnyCase(i + 1, "thou"));
    if (!thou && Readings(i) > 2) return;
    CopyReading(W(i), 0, thou ? r : 1 - r);
    KeepOne(i);
}

// An old modal form for "thou" spelt like another verb ("wilt", a form of
// "will" and of "to wilt") is the modal beside its subject ("thou wilt",
// "wilt thou"). The word table keeps one reading of a tag, the other verb's
// here: the analysis gives the modal's again.
void ThouModal(i32 i) {
    if (Cat(i) != 14 || (Mark(i) & 127) >= 28 ||
        !((i > 0 && IsAnyCase(i - 1, "thou")) || (i + 1 < Count() && IsAnyCase(i + 1, "thou"))))
        return;
    BoundedString& word = WorkWord();
    CopyString(word, W(i).WordText);
    u16 count = 0;
    AnalyseWordForms(0, word, count, WorkSlots());
    for (i32 k = 0; k < count && k < static_cast<i32>(gWordTagCodes.count); ++k) {
        const u8 m = gWordAnalysisBytes[k] & 127;
        if ((gWordTagCodes[k] >> 8) < 128 || m < 28 || m > 36) continue;
        WordRecord& w = W(i);
        w.ReadingClasses[0] = static_cast<u8>(gWordTagCodes[k] >> 8);
        w.ReadingFeatures[0] = static_cast<u8>(gWordTagCodes[k] & 0xFF);
        w.ReadingMarks[0] = gWordAnalysisBytes[k];
        w.ReadingLemmaRefs[0] = gWordLemmaRefs[k];
        KeepOne(i);
        return;
    }
}

// "what" opening its clause, then a word in -s that is a plural noun or a
// verb, then a singular verb: the word is the verb of the clause "what"
// opens, the subject of the singular verb ("What matters is that they
// won", "What remains is unclear"); a plural noun there would not agree.
void WhatClauseVerb(i32 i) {
    if (Readings(i) < 2 || i < 1 || i + 1 >= Count()) return;  // the readings first: most words have one
    if (!IsAnyCase(i - 1, "what") || !(i == 1 || Cat(i - 2) >= 16) || !Ends(i, "s")) return;
    if (!(Is(i + 1, "is") || Is(i + 1, "was") || Is(i + 1, "has"))) return;
    for (i32 r = 0; r < Readings(i); ++r) {
        if (Cat(i, r) != 14 || (Feat(i, r) & 15) != 1) continue;
        if (r > 0) CopyReading(W(i), 0, r);
        KeepOne(i);
        return;
    }
}

void ReorderReadings() {
    for (i32 i = 0; i < Count(); ++i) {
        WordRecord& w = W(i);
        ThouVerbOrNoun(i);
        ThouModal(i);
        WhatClauseVerb(i);
        // A capital "A" after an article or a determiner is the letter, a
        // noun ("an A in maths", "the A grade"), not a second article.
        if (i > 0 && Cat(i - 1) == 7 && Is(i, "A")) {
            SetReading0(i, 10, 'A');
            w.ReadingFeatures[0] = 4;
            KeepOne(i);
        }
        if (w.ReadingCount > 1 && Cat(i, 1) == 14 && Cat(i) == 10) SwapReadings01(w);
        if (w.ReadingCount > 1 && Cat(i) == 11 && Cat(i, 1) == 14) w.ReadingCount = 1;
        if (w.ReadingCount > 1 && Cat(i) == 14 && Cat(i, 1) == 11) {
            CopyReading(w, 0, 1);
            w.ReadingCount = 1;
        }
    }
}

void MarkLinkingVerbs() {
    static const char* const kLinking[] = {"remain", "seem", "look", "appear", "stay", nullptr};
    for (i32 i = 0; i < Count() - 1; ++i) {
        const u16 n = Readings(i);
        const bool one = n == 1 && Participle(Cat(i));
        const bool two = n >= 2 && Cat(i) == 10 && Participle(Cat(i, 1));
        if (!one && !two) continue;
        const u8 m = Mark(i);
        bool marked = false;
        if (m == 1 && Cat(i + 1) != 15) {
            marked = BeginsOneOf(i, kLinking);
        } else if (m == 37) {
            marked = true;
        } else if (m == 62) {
            marked = Letter(i, 0) == 'b' || Letter(i, 0) == 'e';
        }
        if (marked && m < 128) W(i).ReadingMarks[0] = static_cast<u8>(m + 128);
    }
}

namespace {

// The pair of categories (left, right) at this pass: impossible, and
// excused as the pronoun and verb pairs are.
struct PairCount {
    i32 impossible = 0;
    i32 excused = 0;
};

// A demonstrative before a subject pronoun is excused too: it opens a
// fronted object or a clause of its own ("this I took in", "by what I
// saw"), which the pair of readings cannot tell from a clash; so does an
// indefinite pronoun, before the relative clause it takes without "that"
// ("everything I need"). A present participle takes a clause without
// "that" as the other verb forms do ("saying it would rain", "knowing they
// were late").
bool Excused(u8 left, u8 right) {
    return (left == 1 && right != 14) || ((left == 2 || left == 4 || left == 6 || left == 11) && right == 1) ||
           (left == 4 && right == 8) || ((left >= 12 && left <= 14) && right == 1);
}

// Counts the pair when it is impossible; false (nothing counted) when the
// pair may stand.
bool CountImpossiblePair(PairCount& c, u8 left, u8 right, i16 pass) {
    const u8 v = gCategoryPairTable.ClampedAt(left * 19 + right);
    const bool late = v == 3 && pass >= 1;
    if (v != 0 && !late) return false;
    ++c.impossible;
    if (Excused(left, right)) ++c.excused;
    if (late) ++c.excused;
    return true;
}

// Tests category a of word i against every reading of the neighbour, a on
// the left (forward) or the right; true when the neighbour has readings
// and each makes an impossible pair with a. Neighbour categories above 18
// are no word readings (the test skips them, a punctuation reading
// abandons it): either way not every reading clashes, so the first reading
// that does not ends the test.
bool EveryNeighbourReadingClashes(PairCount& c, u8 a, i32 neighbour, bool forward, i16 pass) {
    const WordRecord& w = W(neighbour);
    const i32 n = w.ReadingCount;
    if (n == 0) return false;
    for (i32 s = 0; s < n; ++s) {
        const u8 b = w.ReadingCategories.ClampedAt(s);
        if (b > 18 || !CountImpossiblePair(c, forward ? a : b, forward ? b : a, pass)) return false;
    }
    return true;
}

// A question word opening a clause after a preposition ("of how glorious
// life is", "as to whether"), which our readings give only as a
// conjunction.
bool QuestionWordAfterPreposition(i32 left, i32 right) {
    return Cat(left) == 15 && Cat(right) == 17 && (Begins(right, "wh") || Is(right, "how"));
}

// Word k is a question word that opens a clause standing as a noun ("on
// how it went", "about whether to go", "near where we live"): a
// preposition before it governs that clause, and keeps its reading though
// our readings give the word only as a conjunction.
bool OpensObjectClause(i32 k) {
    static constexpr LiteralList kQuestionWords = {"how", "whether", "where", "what", "which", "who", "whom", "whose", "why", nullptr};
    return IsOneOf(k, kQuestionWords);
}

// "there" after a form of "be" that opens a question ("Is there a way?",
// "Were there any?"): the noun phrase the pronoun stands for follows it.
bool InvertedThere(i32 left) {
    return left >= 1 && Is(left, "there") && Cat(left - 1) == 14 && Model(left - 1) == 37;
}

// "which" after a preposition determines the noun after it ("in which
// case", "at which point"): that word keeps its noun reading.
bool RelativeDeterminerBefore(i32 nb, u8 a) {
    return a == 10 && nb >= 1 && Is(nb, "which") && Cat(nb - 1) == 15;
}

// A preposition right after a verb, or after a verb and its particle,
// that has lost its object to a relative clause ends that clause ("the
// soot which I was used to on every building", "the part we are coming to
// is", "which nobody would have put up with if"): the word after it opens
// what follows, not the object. "to" before a verb stays the infinitive's.
bool StrandedPreposition(i32 left, i32 right) {
    if (left < 1 || Cat(left) != 15) return false;
    if (Cat(right) == 14 && ClosesContactClause(left)) return true;
    i32 v = left - 1;
    if (Cat(v) == 18 && v >= 1) --v;
    if (!HasVerbReading(v)) return false;
    const u8 c = Cat(right);
    if (c == 14) return !Is(left, "to") && !Is(left, "To");
    return c == 15 || c == 17;
}

// A preposition right after a verb is its particle ("came across", "set
// up") when a second preposition follows it: the second keeps its reading
// and opens the phrase ("came across as a friend", "ran out before the
// end").
bool PrepositionAfterParticle(i32 left, i32 right) {
    return left >= 1 && OneReadingOf(left, 15) && Cat(right) == 15 && HasVerbReading(left - 1);
}

// Word k is "gonna", "gotta" or "wanna", which hold the "to" of the
// infinitive after them.
bool SpokenTo(i32 k) {
    static constexpr LiteralList kSpoken = {"gonna", "gotta", "wanna", nullptr};
    return k >= 0 && IsOneOfAnyCase(k, kSpoken);
}

// The word whose readings word i's are paired with, after it (forward) or
// before it, past a dash (class 22) between them; -1 when there is none.
[[gnu::always_inline]] inline i32 PairNeighbour(i32 i, bool forward) {
    const i32 n = Count();
    const auto dash = [](i32 k) { return W(k).ReadingClasses.ClampedAt(0) == 22; };
    if (forward) {
        if (i >= n - 1) return -1;
        return i < n - 2 && dash(i + 1) ? i + 2 : i + 1;
    }
    if (i <= 0) return -1;
    if (!dash(i - 1)) return i - 1;
    return i < 2 ? -1 : i - 2;
}

// Category a and the first reading of neighbour nb make an impossible
// pair: the first step of EveryNeighbourReadingClashes, which refuses most
// pairs, asked before the whole test is called.
[[gnu::always_inline]] inline bool FirstNeighbourReadingClashes(u8 a, i32 nb, bool forward, i16 pass) {
    if (nb < 0) return false;
    const WordRecord& w = W(nb);
    if (w.ReadingCount == 0) return false;
    const u8 b = w.ReadingCategories.ClampedAt(0);
    if (b > 18) return false;
    const u8 v = gCategoryPairTable.ClampedAt(forward ? a * 19 + b : b * 19 + a);
    return v == 0 || (v == 3 && pass >= 1);
}

// Forward or backward test of reading r of word i, of category a (a word
// reading's, below 19), against neighbour nb (PairNeighbour's); true when
// the reading was removed.
bool PairTest(PassState& s, i32 i, i32 r, u8 a, i32 nb, bool forward, i32& removed) {
    if (nb < 0) return false;
    // The clash is asked first: the words around seldom make one, and the
    // backward exceptions are dearer to ask.
    PairCount c;
    if (!EveryNeighbourReadingClashes(c, a, nb, forward, s.pass)) return false;
    if (!forward && RelativeDeterminerBefore(nb, a)) return false;
    if (!forward && a == 14 && (EndsRelativeClause(nb) || ObjectEndsRelativeClause(nb))) return false;
    if (!forward && a == 15 && PrepositionAfterParticle(nb, i)) return false;
    if (forward && a == 15 && OpensObjectClause(nb)) return false;
    if (Readings(i) > 1) {
        RemoveReading(W(i), r);
        ++removed;
        return true;
    }
    // A word a set phrase has settled carries the phrase's category, not a
    // reading of its own ("as graceful as they were"): no clash is told
    // beside it.
    if (c.excused == 0 && !Settled(i) && !Settled(nb) && !Doubled(i, nb) &&
        !QuestionWordAfterPreposition(forward ? i : nb, forward ? nb : i) && !InvertedThere(forward ? i : nb) &&
        !StrandedPreposition(forward ? i : nb, forward ? nb : i))
        s.result = static_cast<i16>((forward ? 257 : 256) + i);
    return false;
}

bool OneOfCats(u8 c, u8 a, u8 b, u8 d) { return c == a || c == b || c == d; }

// A pair of a name and a pronoun that opens the sentence or follows a comma
// stands on its own ("John and I.", "We got in, Dick and I."): no word
// before it takes an object.
bool Governed(i32 before) { return before >= 0 && Cat(before) != 21; }

// A reflexive pronoun has no subject form to put in its place: at the head
// of a sentence or beside "and" it is an emphatic or appositive use
// ("Herself the widow of a knight, she ...", "The king himself is coming"),
// not a case error.
bool Reflexive(i32 i) { return Cls(i) == 'b' && (Ends(i, "self") || Ends(i, "selves")); }

// Object pronoun i right after a verb or a preposition is its object, and
// the "and" after it joins the next clause ("I still have them and they
// are fine", "it was a pleasure to meet with you and I hope"); "you" and
// "it" are the same word as subject and object.
bool ObjectOfWordBefore(i32 i) {
    if (Is(i, "you") || Is(i, "it")) return true;
    return i >= 1 && (Cat(i - 1) == 15 || HasVerbReading(i - 1));
}

// Word w may be a noun and its clause ends after it: a "her" before it is
// its determiner ("of her sons and her husband."), not the subject of a
// verb without object or complement.
bool NounEndingClause(i32 w) {
    return HasReadingOfCategory(w, 10) && (w == Count() - 1 || Cat(w + 1) == 16 || Cat(w + 1) >= 20);
}

// The pronoun-case checks (pass 1 on).
void PronounCase(PassState& s) {
    const i32 n = Count();
    for (i32 i = 0; i < n; ++i) {
        const u8 c = Cat(i);
        // "her" as written: at the start of a sentence "Her" is the
        // possessive far more often than the object pronoun.
        const BoundedString& text = W(i).WordText;
        const bool her = (text.valid == 0 || text.count == 0 || text.data[0] == 'h') &&
                         CompareWordText(text, "her") == kCompareEqual;
        if (c == 2 && Reflexive(i)) continue;
        if (c != 2 && !her) {
            if (c != 1) continue;
            if (i < n - 1 && Readings(i) == 1) {
                const bool modalNoun = Is(i + 1, "cans") || Is(i + 1, "wills");
                if (Is(i + 1, "mays") || Is(i + 1, "musts") ||
                    (modalNoun && (i + 1 == n - 1 || Cat(i + 2) == 14 || Is(i + 2, "not")))) {
                    gErrorVariant = 'X';
                    s.result = static_cast<i16>(257 + i);
                    continue;
                }
            }
            const bool ends = i == n - 1 || OneOfCats(Cat(i + 1), 21, 17, 20) || Cls(i + 1) == ' ';
            if (ends && Governed(i - 3)) {
                if (Cat(i - 1) == 16 && (Cls(i - 2) == '@' || Cat(i - 2) == 2)) {
                    s.result = static_cast<i16>(256 + i);
                    continue;
                }
            }
            const bool ends3 = i == n - 3 || OneOfCats(Cat(i + 3), 21, 17, 20) || Cls(i + 3) == ' ';
            if (ends3 && Governed(i - 1) && Cat(i + 1) == 16 && (Cls(i + 2) == '@' || Cat(i + 2) == 2))
                s.result = static_cast<i16>(256 + i);
            continue;
        }
        if (i == 0) {
            // A pronoun set off by a comma or a mark opens the sentence as
            // an interjection or a fronted object ("Him, I trust.").
            const u8 next = Cat(1);
            if (n == 1 || (next != 20 && next != 21 && next != 27)) s.result = 257;
        } else if (i >= 2 && i < n - 1 && Cat(i - 1) == 16 &&
                   (Cls(i - 2) == '@' || Cls(i - 2) == 'A' || Cat(i - 2) == 1) && Cat(i + 1) == 14 &&
                   !(her && NounEndingClause(i + 1))) {
            s.result = static_cast<i16>(257 + i);
        } else if (i < n - 3 && Cat(i + 1) == 16 && (Cls(i + 2) == '@' || Cat(i + 2) == 1) && Cat(i + 3) == 14 &&
                   !ObjectOfWordBefore(i)) {
            s.result = static_cast<i16>(257 + i);
        }
    }
}

}  // namespace

// Word v, a verb of one reading after a subject pronoun, ends a relative
// clause: a relative pronoun after a noun stands before the pronoun, or the
// noun itself ("the man whom I met", "the book I read"). The verb after it
// is the main verb, not the object of the clause's verb ("the man whom I
// met left"), unless a later verb of its clause is ("the people that we
// pay taxes to are").
bool LaterVerbInClause(i32 from) {
    for (i32 k = from; k < Count() && Cat(k) != 16 && Cat(k) != 17 && Cat(k) < 20; ++k)
        if (OneReadingOf(k, 14)) return true;
    return false;
}

// The clause stands after the noun it qualifies, maybe opened by a
// relative pronoun: its subject pronoun, its verb (maybe after helping
// verbs and "not"), maybe the verb's own object, then p ("the man we spoke
// to said", "the vet they sent us to was", "the man I play tennis with
// is", "the man whom I play tennis with is", "the song she was listening
// to was"). After a preposition and its relative the clause has its
// preposition already, and the rule of a preposition written twice
// reports the second.
bool ClosesContactClause(i32 p) {
    static constexpr LiteralList kRelatives = {"whom", "which", "that", "who", nullptr};
    i32 k = p - 1;
    if (k >= 0 && (Cat(k) == 2 || (Cat(k) == 10 && !HasVerbReading(k)))) {
        --k;
        if (k >= 0 && (Cat(k) == 7 || Cat(k) == 8)) --k;
    }
    if (k < 2 || !HasVerbReading(k)) return false;
    --k;
    while (k >= 2 && (Is(k, "not") || (Cat(k) == 14 && Model(k) >= 27 && Model(k) <= 38))) --k;
    if (Cat(k) != 1) return false;
    i32 h = k - 1;
    if (h >= 1 && IsOneOf(h, kRelatives) && (Cat(h - 1) == 10 || Cat(h - 1) == 15)) {
        if (Cat(h - 1) == 15) return true;
        --h;
    }
    return Cat(h) == 6 || (Cat(h) == 10 && HasReadingOfCategory(h, 10) && !HasVerbReading(h));
}

bool EndsRelativeClause(i32 v) {
    static constexpr LiteralList kRelatives = {"whom", "who", "that", "which", nullptr};
    if (v < 2 || Readings(v) != 1 || Cat(v) != 14 || Cat(v - 1) != 1 || LaterVerbInClause(v + 2)) return false;
    if (IsOneOf(v - 2, kRelatives)) return v >= 3 && HasReadingOfCategory(v - 3, 10);
    return v >= 3 && HasReadingOfCategory(v - 2, 10) && Cat(v - 3) == 7;
}

// Word p, an object pronoun after the verb that a relative
// pronoun after a noun opens ("things that affect us", "people who know
// me"), ends that relative clause: the verb after it is the main verb
// ("Things that affect us matter."), unless a later verb of its clause is.
bool ObjectEndsRelativeClause(i32 p) {
    static constexpr LiteralList kRelatives = {"who", "that", "which", nullptr};
    if (p < 3 || (Cat(p) != 2 && Cat(p) != 3) || Cat(p - 1) != 14 || LaterVerbInClause(p + 2))
        return false;
    return IsOneOf(p - 2, kRelatives) && HasReadingOfCategory(p - 3, 10);
}

void EliminateByCategoryPairs(PassState& s) {
    i32 removed = 0;
    do {
        removed = 0;
        if (s.pass >= 1) PronounCase(s);
        for (i32 i = 0; i < Count(); ++i) {
            // A test removes readings of word i alone: its neighbours stand
            // for all its readings.
            const i32 after = PairNeighbour(i, true), before = PairNeighbour(i, false);
            for (i32 r = 0; r < Readings(i); ++r) {
                u8 a = Cat(i, r);
                if (a >= 19) continue;  // no word reading: no pair to test
                if (FirstNeighbourReadingClashes(a, after, true, s.pass) &&
                    PairTest(s, i, r, a, after, true, removed)) {
                    // The backward test takes the reading that moved up.
                    if (r >= Readings(i)) break;
                    a = Cat(i, r);
                    if (a >= 19) continue;
                }
                if (FirstNeighbourReadingClashes(a, before, false, s.pass))
                    PairTest(s, i, r, a, before, false, removed);
            }
        }
        for (i32 i = 0; i < Count(); ++i)
            if (Cls(i) == 'I' && Cat(i) == 17) W(i).ReadingCategories[0] = 5;
    } while (removed != 0);
}

namespace {

// A noun reading of word i other than the adjective's; -1 when none.
i32 NounReadingOf(i32 i) {
    for (i32 r = 0; r < Readings(i); ++r)
        if (Cat(i, r) == 10 && Cls(i, r) != 'B') return r;
    return -1;
}

// Word w has one reading, a noun or an adjective.
bool GroupWord(i32 w) { return w >= 0 && Readings(w) == 1 && Cat(w) == 10; }

// The reading of word w that a noun group holds: its one noun or adjective
// reading, or its noun reading right after a determiner or an adjective
// ("some water supply"); -1 when neither. A demonstrative may stand for
// the subject ("These look fine"): it opens no group here. Nor does "no
// longer", the adverb of two words ("I no longer care").
i32 GroupReading(i32 w) {
    if (GroupWord(w)) return 0;
    if (w < 1 || Readings(w) < 2) return -1;
    if (IsAnyCase(w, "longer") && IsAnyCase(w - 1, "no")) return -1;
    if (Cat(w) == 14 && AuxiliaryModel(Model(w))) return -1;  // "many can thatch"
    const u8 c = Cat(w - 1);
    const bool opened = c == 7 || (c == 8 && Cls(w - 1) != 'O') || (GroupWord(w - 1) && Cls(w - 1) == 'B');
    return opened ? NounReadingOf(w) : -1;
}

// The word before the noun group that ends at word last, whether a
// determiner opens the group; -1 when the group opens the sentence.
i32 WordBeforeGroup(i32 last, bool& determiner) {
    i32 k = last;
    while (GroupWord(k - 1)) --k;
    determiner = k > 0 && (Cat(k - 1) == 7 || Cat(k - 1) == 8);
    if (determiner) --k;
    return k - 1;
}

// A verb, "to", a conjunction or an adverb before a noun group may take it
// as its object or subject and go on with a plain verb ("let the dog
// run", "Did the man go", "that the company pay", "the dog and cat play").
bool MayGovernGroup(i32 b) {
    if (b < 0) return false;
    const u8 c = Cat(b);
    return VerbClass(b) || (c >= 11 && c <= 14) || c == 16 || c == 17 || c == 18 || Is(b, "to");
}

// Word v is a form of a verb that takes an object and a plain infinitive
// after it ("let the dog run", "saw the man go", "had the boy wait").
bool BareInfinitiveVerb(i32 v) {
    static const char* const kVerbs[] = {"let", "make", "help", "have", "see", "hear", "watch", "feel",
                                         "notice", "bid", "do", nullptr};
    return VerbBaseIn(v, kVerbs);
}

// Word b, the word before a noun group, is a verb of one reading that
// takes the group as its object and no plain infinitive after it, or the
// particle right after such a verb ("need a new business model", "set up
// a conference call"): a plain form ending the group is its last noun,
// for a singular noun is no subject of a plain verb. Modals and
// auxiliaries ask a question of the group ("Will the man go").
bool ObjectGroupVerb(i32 b) {
    if (b >= 1 && Readings(b) == 1 && Cat(b) == 18 && Cls(b) != 26) --b;
    if (b < 0 || Readings(b) != 1 || !VerbClass(b) || Cat(b) < 11 || Cat(b) > 14) return false;
    if (AuxiliaryModel(Model(b))) return false;
    return !BareInfinitiveVerb(b);
}

// A finite verb that cannot be a noun, or a modal: the verb of the clause
// whose subject the group before it is.
bool FiniteVerbAfter(i32 j) {
    if (j >= Count() || Readings(j) != 1 || Cat(j) != 14 || !VerbClass(j)) return false;
    const u8 form = Feat(j) & 15;
    return form == 1 || form == 3 || AuxiliaryModel(Model(j));
}

// Word i ends its clause: the end, a comma or a coordinator follows it.
bool EndsClause(i32 i) {
    const i32 j = i + 1;
    return j >= Count() || Cat(j) == 20 || Cat(j) == 21 || Cat(j) == 16;
}

// Word j is a pronoun that an object takes: "it", "them", "him", "me",
// "us" ("My friends likes it."); no noun group runs on into one.
bool ObjectPronounAt(i32 j) {
    static constexpr LiteralList kObjects = {"it", "them", "him", "me", "us", nullptr};
    return IsOneOf(j, kObjects);
}

// Word i, a present verb of the third person singular that is also a
// plural noun, after a plural noun group that opens its clause (maybe
// after the coordinator that opens the sentence: "And dogs barks."): the
// verb of that clause, written against its subject ("The dogs barks
// loudly.") where an adverb, a determiner, a preposition, an object
// pronoun or the end follows it and no other word of the sentence after it
// may be a verb. An adjective that may
// also be an adverb counts as the adverb when it ends the clause ("My
// parents works hard."): a compound noun followed by an adjective alone is
// no sentence. A compound noun ("The weapons stockpiles in Iraq were
// destroyed") leaves its clause a verb of its own.
// The group that ends at word last opens with "every" or "each", which
// count one of many: no title or heading names its things so. A group of
// time stands as an adverb ("every day free", "each week now").
bool EverySubject(i32 last) {
    static constexpr LiteralList kTime = {"day", "night", "morning", "evening", "week", "weekend", "month",
                                          "year", "time", "hour", "minute", "second", nullptr};
    if (IsOneOf(last, kTime)) return false;
    i32 k = last;
    while (k > 0 && GroupWord(k - 1)) --k;
    if (k > 0 && (Cat(k - 1) == 7 || Cat(k - 1) == 8)) --k;
    return IsAnyCase(k, "every") || IsAnyCase(k, "each");
}

bool ClauseVerbAfterPluralGroup(i32 i, i32 before) {
    if (before >= 0 && Cat(before) != 21 && !(before == 0 && Cat(0) == 16)) return false;
    const i32 j = i + 1;
    if (j < Count()) {
        const u8 c = Cat(j);
        const bool adverb = c == 18 || (HasReadingOfCategory(j, 18) && EndsClause(j));
        if (!(adverb || c == 7 || c == 8 || c == 15 || c == 20 || ObjectPronounAt(j))) return false;
    }
    for (i32 k = j; k < Count(); ++k)
        if (HasVerbReading(k)) return false;
    return true;
}

// A finite verb of one reading stands between word p and the start of its
// main clause (the sentence start, a comma or a coordinator) with no word
// that opens a relative or subordinate clause before it: the clause has
// its verb, and a group after p is no subject ("The man who lives in the
// house sleeps" keeps "sleeps" open).
bool MainVerbBefore(i32 p) {
    bool verb = false;
    for (i32 k = p - 1; k >= 0; --k) {
        const u8 c = Cat(k);
        if (c == 21 || c == 16) break;
        if (c == 5 || c == 17 || IsAnyCase(k, "that")) return false;
        verb = verb || (Readings(k) == 1 && c == 14 && VerbClass(k));
    }
    return verb;
}

// Word p, a preposition ("to" only before a determiner, where it is no
// infinitive marker), follows the verb of a clause
// that a subject pronoun opens, adverbs aside ("It is in", "We stayed
// only at"), or the verb of a main clause ("The panel met at"): the group
// after it is the verb's complement.
bool PrepositionAfterClauseVerb(i32 p) {
    if (p < 2 || Cat(p) != 15) return false;
    if (IsAnyCase(p, "to") && !(p + 1 < Count() && (Cat(p + 1) == 7 || Cat(p + 1) == 8))) return false;
    i32 k = p - 1;
    while (k > 1 && Readings(k) == 1 && Cat(k) == 18) --k;
    if (Readings(k) != 1 || Cat(k) != 14 || !VerbClass(k) || Cat(k - 1) != 1) return MainVerbBefore(p);
    return k == 1 || Cat(k - 2) == 21 || Cat(k - 2) == 16 || Cat(k - 2) == 17;
}

// The clause of word p has its main verb: no relative or subordinate
// clause opens between its start and p, or a finite verb of one reading
// stands before the word that opens one ("The question is whether the
// ship is ready"; "The man who lives in the house" waits for its verb).
bool MainClauseHasVerb(i32 p) {
    bool subordinate = false;
    for (i32 k = p - 1; k >= 0; --k) {
        const u8 c = Cat(k);
        if (c == 21 || c == 16) break;
        if (c == 5 || c == 17 || IsAnyCase(k, "that")) subordinate = true;
        else if (subordinate && Readings(k) == 1 && c == 14 && VerbClass(k)) return true;
    }
    return !subordinate;
}

// Word p, a preposition, follows a verb form or an adjective of one
// reading ("fly with", "full of") in a clause that has its main verb: the
// group after it is their complement, never the subject of a verb of its
// own, which only a noun's complement may close ("The man in the car
// drives").
bool PrepositionOfVerbOrAdjective(i32 p) {
    if (p < 1 || Cat(p) != 15 || Readings(p - 1) != 1) return false;
    const i32 k = p - 1;
    const u8 c = Cat(k);
    // An adjective after an article heads a group of its own ("the best
    // of that food comes").
    const bool afterArticle = k > 0 && (Cat(k - 1) == 7 || Cat(k - 1) == 8);
    const bool adjective = c == 10 && (Cls(k) == 'B' || Cls(k) == 'C') && !afterArticle;
    const bool governs = (VerbClass(k) && c >= 11 && c <= 14) || adjective;
    return governs && MainClauseHasVerb(k);
}

// Word w has a verb reading of the conjugation model `model` (37 "be",
// 38 "have").
bool VerbFormOf(i32 w, u8 model) {
    if (w < 0) return false;
    for (i32 r = 0; r < Readings(w); ++r) {
        const u8 c = Cat(w, r);
        if (c >= 11 && c <= 14 && VerbClass(w, r) && (Mark(w, r) & 127) == model) return true;
    }
    return false;
}

// Word i, a present verb form with a noun reading, right after a noun or
// an adjective of one reading: the noun of the group when its verb reading
// cannot stand there. After an adjective a verb never follows ("a new
// contest"); after a noun the verb must agree with it ("business model",
// "weapons stockpiles"), and a group of a determiner and two nouns before
// a finite verb is the subject of that verb ("The water supply is low").
// A verb, "to", a conjunction or an adverb before the group leaves the
// word alone: it may take the group and a plain verb ("let the dog run",
// "Did the man go", "the dog and cat play").
void NounInNounGroup(i32 i) {
    if (i < 1 || Readings(i) < 2 || Cat(i) != 14 || !VerbClass(i)) return;
    if (AuxiliaryModel(Model(i))) return;  // the modals and auxiliaries
    const u8 form = Feat(i) & 15;
    if (form > 1) return;
    const i32 r = NounReadingOf(i);
    const i32 left = i - 1;
    const i32 lr = r < 0 ? -1 : GroupReading(left);
    if (lr < 0) return;
    if (IsAnyCase(left, "to")) return;
    // "few" counts a plural, whatever number our data gives it: before a
    // plain verb that takes an object it stands for the subject ("a few
    // know it"), which the word loop settles.
    if (IsAnyCase(left, "few") && ObjectOpens(i + 1)) return;
    bool determiner = false;
    const i32 before = WordBeforeGroup(left, determiner);
    const bool object = determiner && form == 0 && ObjectGroupVerb(before);
    // "to" before a determiner is the preposition ("went to the training
    // camps of"): no plain verb follows its group.
    const bool preposition = determiner && IsAnyCase(before, "to");
    // A group coordinated without a determiner after a group that the
    // clause's verb governs ("built roads and water supplies in"): its
    // last word is no verb of a clause of its own.
    const bool coordinated = !determiner && before >= 1 && Cat(before) == 16 && MainVerbBefore(before);
    // A form of "be" before a determiner takes the group as its complement
    // ("will be a huge culture shock"): no plain verb follows the group,
    // and agreement decides as after a noun alone.
    const bool complement = determiner && VerbFormOf(before, 37);
    // A coordinator opening the sentence joins no group before it ("And
    // dogs barks."): the group opens the clause.
    const bool opener = before == 0 && Cat(0) == 16;
    if (MayGovernGroup(before) && !opener && !object && !preposition && !coordinated && !complement) return;
    // A lone noun after a preposition may end a group whose head came
    // before it ("the assortment of customers adds"): its number tells
    // nothing.
    const bool agreement = !(before >= 0 && Cat(before) == 15 && !determiner && before == left - 1);
    const u8 number = Feat(left, lr);
    const bool plural = (number & 8) != 0;
    bool noun = false;
    if (Cls(left, lr) == 'B') noun = true;
    else if (agreement && form == 0 && !plural && (number & 4) != 0) {
        // A singular group that opens the clause before a plain verb form
        // that nothing after could relieve is its subject ("Every dog
        // bark.", "The kid play in the garden."): agreement tells.
        if (ClauseVerbAfterPluralGroup(i, before) && EverySubject(left) &&
            !AnyReadingOf(i, [i](i32 q) { return Cat(i, q) == 18 || (Cat(i, q) == 10 && Cls(i, q) == 'B'); })) {
            KeepOne(i);
            return;
        }
        noun = true;
    }
    else if (agreement && form == 1 && plural) {
        if (ClauseVerbAfterPluralGroup(i, before)) {
            KeepOne(i);  // reading 0 is the verb form checked above
            return;
        }
        noun = true;
    }
    else if (determiner && left >= 1 && (Cat(left - 1) == 7 || Cat(left - 1) == 8) && FiniteVerbAfter(i + 1)) noun = true;
    // The last noun of a compound that a preposition after the clause's
    // verb governs ("It is in the high mountain deserts.", "spoke about the
    // peace talks in Geneva"), or of a coordinated group: a preposition
    // after it opens no group of a verb either, the clause has its verb.
    if (!noun && (coordinated || PrepositionAfterClauseVerb(before) || PrepositionOfVerbOrAdjective(before)) &&
        (EndsClause(i) || (i + 1 < Count() && Cat(i + 1) == 15)))
        noun = true;
    if (!noun) return;
    CopyReading(W(i), 0, r);
    KeepOne(i);
}

// Reading r of word k is a plain verb form (an infinitive or a base form).
bool IsPlainVerbReading(i32 k, i32 r) {
    return VerbClass(k, r) && (Cat(k, r) == 13 || (Cat(k, r) == 14 && (Feat(k, r) & 15) == 0));
}

}  // namespace

i32 PlainVerbReadingOf(i32 k) {
    for (i32 r = 0; r < Readings(k); ++r)
        if (IsPlainVerbReading(k, r)) return r;
    return -1;
}

// Word v is a form of a verb that takes an adjective as its complement
// ("feel", "sounds", "looked").
bool LinkingVerbForm(i32 v) {
    if (v < 0 || Cat(v) != 14 || !VerbClass(v)) return false;
    if (v > 0 && (Cat(v - 1) == 7 || Cat(v - 1) == 8)) return false;  // "this sounds": the noun may yet win
    static const char* const kLinking[] = {"feel", "sound", "look", "seem", "smell", "taste",
                                           "become", "remain", "stay", "appear", nullptr};
    return VerbBaseIn(v, kLinking);
}

bool ObjectOpens(i32 k) {
    if (k >= Count()) return false;
    const u8 c = Cat(k);
    return c == 7 || c == 2 || c == 8 || Is(k, "you") || Is(k, "it");
}

namespace {

// Word i, a plain verb form that is also a noun, whose participle is spelt
// as its base, after word k: a form of "have", or "be", "being", "been".
void ParticipleAsBaseAfterAuxiliary(i32 i, i32 k) {
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0 || Cat(i, v) != 14 || static_cast<i16>(W(i).WordCaseMode) != 0) return;
    static constexpr LiteralList kBe = {"be", "being", "been", nullptr};
    if (!VerbFormOf(k, 38) && !(VerbFormOf(k, 37) && IsOneOf(k, kBe))) return;
    if (!ParticipleSpeltAsBase(i, v)) return;
    CopyReading(W(i), 0, v);
    W(i).ReadingCategories[0] = 11;
    KeepOne(i);
}

// Every reading of word k is a personal pronoun ("you", "it").
bool PersonalPronoun(i32 k) {
    for (i32 r = 0; r < Readings(k); ++r)
        if (Cat(k, r) < 1 || Cat(k, r) > 3) return false;
    return true;
}

// Word i, a past form that is both preterite and participle, still
// undecided, after a form of "be" or "have" and words between that may be
// adverbs but are read first as something else ("was first used", "are
// only attended", "is just covered", "had just finished"): the
// participle, as it is where the words between are plain adverbs ("was
// always covered"). The word analysis passes over plain adverbs only, and
// the word loop would read the form after "be" as an adjective. A
// preposition that may be an adverb opens the attribute of "be" instead
// ("is in wrought iron").
bool PastFormAfterAdverbs(i32 i, i32 k) {
    if (k >= i - 1 || Readings(i) != 2 || Cat(i) != 14 || !VerbClass(i) || Feat(i) != 24 || Cat(i, 1) != 10)
        return false;
    if (!VerbFormOf(k, 37) && !VerbFormOf(k, 38)) return false;
    for (i32 j = k + 1; j < i; ++j)
        if (HasReadingOfCategory(j, 15)) return false;
    W(i).ReadingCategories[0] = 11;
    W(i).ReadingFeatures[0] = 3;
    KeepOne(i);
    return true;
}

// Word i, a past participle that is also an adjective, after a form of
// "have" or "be" and any adverbs between: the verb of the perfect ("has
// never officially said") or of the passive ("was widely reported"); a
// present participle that is also a noun, after a form of "be": the verb
// of the progressive ("I am now modelling"). A word between that may be an
// adverb and is not settled yet is passed over as one ("was first
// recorded", "were all arrested", "is best known"). A verb whose participle is
// spelt as its base has only the base reading: after a form of "have", or
// after "be", "being" or "been", that reading is the participle ("has run
// out", "had come to", "was being run by"); after "is" or "was" a noun
// may be the attribute ("The issue is cost").
void ParticipleAfterAuxiliary(i32 i) {
    if (Readings(i) < 2 || ReadingOfCategory(i, 10) < 0) return;
    i32 k = i - 1;
    while (k > 0 && (Readings(k) == 1 ? Cat(k) == 18 : HasReadingOfCategory(k, 18))) --k;
    const i32 past = ReadingOfCategory(i, 11);
    const i32 p = past >= 0 ? past : ReadingOfCategory(i, 12);
    if (p < 0) {
        // A past form left as preterite and adjective is the participle
        // there: no preterite follows "be" or "have" ("was first recorded").
        if (Readings(i) == 2 && Cat(i) == 14 && VerbClass(i) && Feat(i) == 3 && Cat(i, 1) == 10 &&
            (VerbFormOf(k, 37) || VerbFormOf(k, 38))) {
            W(i).ReadingCategories[0] = 11;
            W(i).ReadingFeatures[0] = 0;
            KeepOne(i);
            return;
        }
        if (PastFormAfterAdverbs(i, k)) return;
        ParticipleAsBaseAfterAuxiliary(i, k);
        return;
    }
    if (!VerbClass(i, p)) return;
    // "have" opening a question puts its subject pronoun before the
    // participle ("Have you decided?").
    if (k > 0 && k == i - 1 && PersonalPronoun(k) && past >= 0 && VerbFormOf(k - 1, 38)) --k;
    if (!(past >= 0 && VerbFormOf(k, 38)) && !VerbFormOf(k, 37)) return;
    CopyReading(W(i), 0, p);
    KeepOne(i);
}

// Word i, a noun-or-verb word after "as" after a past participle: the
// noun of the role the participle gives ("seen as works of art", "used as
// tools"); a finite verb would need a subject there.
void NounAfterParticipleAs(i32 i) {
    if (i < 2 || Readings(i) < 2 || !Is(i - 1, "as")) return;
    const i32 p = i - 2;
    if (Readings(p) != 1 || Cat(p) != 11 || !VerbClass(p)) return;
    const i32 r = NounReadingOf(i);
    if (r < 0) return;
    CopyReading(W(i), 0, r);
    KeepOne(i);
}

// The index of word i's adjective reading when its two readings are an
// adjective and an adverb ("great", "good", "sure"); -1 otherwise.
i32 AdjectiveOfAdjectiveOrAdverb(i32 i) {
    if (Readings(i) != 2) return -1;
    const i32 a = Cat(i) == 10 ? 0 : 1;
    if (Cat(i, a) != 10 || Cls(i, a) != 'B' || Cat(i, 1 - a) != 18) return -1;
    return a;
}

// Word i, an adjective-or-adverb word right after a verb, is the adjective
// where a noun follows it ("have great service", "provide good quality")
// or where it completes a linking verb before the end of the clause, a
// preposition or a conjunction ("I feel great in it", "sounds good,").
// The adverbs that single out a noun group ("only", "just", "even") stand
// before a noun too: they are left alone.
void AdjectiveAfterVerb(i32 i) {
    const i32 a = AdjectiveOfAdjectiveOrAdverb(i);
    if (a < 0 || i < 1 || Cat(i - 1) != 14 || !VerbClass(i - 1)) return;
    if (Is(i, "only") || Is(i, "just") || Is(i, "even")) return;
    const i32 j = i + 1;
    const bool end = j >= Count();
    const bool nounNext = !end && Readings(j) == 1 && Cat(j) == 10 && Cls(j) != 'B' && Cls(j) != 'N';
    const bool closes = end || Cat(j) == 20 || Cat(j) == 21 || Cat(j) == 15 || Cat(j) == 16;
    if (!nounNext && !(closes && LinkingVerbForm(i - 1))) return;
    CopyReading(W(i), 0, a);
    KeepOne(i);
}

// Word i, an adjective-or-adverb word right after a form of "make" or
// "be", before the clause or the infinitive that completes it: the
// adjective the verb predicates ("make sure that", "make sure you do",
// "made sure the door was shut", "be sure to call"). "make" takes a clause
// opened by "that", a pronoun, an article or a determiner, or ends the
// clause ("we will make sure."); "be" takes one opened by "that" or "to".
// The adverbs that single out or time a phrase ("only", "just", "even",
// "still") are left alone.
void AdjectiveBeforeClause(i32 i) {
    const i32 a = AdjectiveOfAdjectiveOrAdverb(i);
    if (a < 0 || i < 1 || !VerbClass(i - 1) || Cat(i - 1) < 11 || Cat(i - 1) > 14) return;
    if (Is(i, "only") || Is(i, "just") || Is(i, "even") || Is(i, "still")) return;
    const i32 j = i + 1;
    const bool opensInfinitive = j < Count() && (Is(j, "that") || Is(j, "to"));
    const u8 c = j < Count() ? Cat(j) : 20;
    const bool opensClause = c == 1 || c == 3 || c == 7 || c == 8 || c == 20;
    static const char* const kMake[] = {"make", nullptr};
    const bool make = (VerbBaseIn(i - 1, kMake) || IsAnyCase(i - 1, "make")) && (opensInfinitive || opensClause);
    if (!make && !(opensInfinitive && VerbFormOf(i - 1, 37))) return;
    CopyReading(W(i), 0, a);
    KeepOne(i);
}

// Word k, a form of "be" of one reading, with only adverbs between it and
// word i, or opening a question with its subject pronoun before word i,
// maybe adverbs between ("Are you ready?", "Is it really true?"); -1 when
// none.
i32 BeBefore(i32 i, bool& inverted) {
    i32 k = i - 1;
    while (k > 0 && Readings(k) == 1 && Cat(k) == 18) --k;
    inverted = k > 0 && PersonalPronoun(k);
    if (inverted) --k;
    return (Readings(k) == 1 || inverted) && VerbFormOf(k, 37) ? k : -1;
}

// Word i, an adjective that is also a plain verb form ("complete",
// "frequent", "clean"), after a form of "be" and any adverbs or "not"
// between: the adjective it predicates ("It is not frequent."); no plain
// verb form follows "be". Its other readings may only be nouns and verb
// forms; after the subject of a question also adverbs ("Am I wrong?",
// "Is it better to wait?"), and a noun-or-adjective class is the adjective
// too ("Are you ready?").
void AdjectiveAfterBe(i32 i) {
    if (i < 1 || Readings(i) < 2) return;
    bool inverted = false;
    if (BeBefore(i, inverted) < 0) return;
    i32 a = -1;
    bool plain = false;
    for (i32 r = 0; r < Readings(i); ++r) {
        const u8 c = Cat(i, r);
        const u8 cls = Cls(i, r);
        const u8 model = static_cast<u8>(Mark(i, r) & 127);
        if (c == 10 && (cls == 'B' || (inverted && cls == 'C')) && a < 0) a = r;
        if (VerbClass(i, r) && (c == 13 || (c == 14 && (Feat(i, r) & 15) == 0))) plain = true;
        // A modal ("is will have") or a word that is also an adverb or a
        // preposition ("is not like", "so long after") is left alone; an
        // interjection stands only outside the clause ("is it okay").
        if (cls == kInterjectionClass) continue;
        if (c != 10 && !(c >= 11 && c <= 14 && VerbClass(i, r)) && !(inverted && c == 18)) return;
        if (VerbClass(i, r) && AuxiliaryModel(model)) return;
    }
    if (a < 0 || !plain) return;
    CopyReading(W(i), 0, a);
    KeepOne(i);
    W(i).ReadingClasses[0] = 'B';
}

// Word i, an adverb that is also an adjective ("pretty", "deadly", "long"),
// after a form of "be" and before an adjective or a participle that ends
// its group: it grades that word ("is pretty cozy", "am deadly serious",
// "is long gone"). Before a noun the two may be adjectives of its group.
void GradingAdverbAfterBe(i32 i) {
    const i32 n = Count();
    if (i < 1 || i + 1 >= n || Readings(i) < 2) return;
    bool inverted = false;
    if (BeBefore(i, inverted) < 0 || inverted) return;
    const i32 adverb = ReadingOfCategory(i, 18);
    if (adverb < 0 || ReadingOfCategory(i, 10) < 0) return;
    const i32 j = i + 1;
    bool graded = Cat(j) == 11;
    for (i32 r = 0; r < Readings(j); ++r)
        graded = graded || (Cat(j, r) == 10 && (Cls(j, r) == 'B' || Cls(j, r) == 'C' || Cls(j, r) == 'M' || Cls(j, r) == 'N'));
    // a word that may be a preposition or an adverb leaves the first one
    // the predicate ("be better over there")
    if (HasReadingOfCategory(j, 15) || HasReadingOfCategory(j, 18)) return;
    const bool ends = j + 1 >= n || Cat(j + 1) >= 15;
    if (!graded || !ends) return;
    CopyReading(W(i), 0, adverb);
    KeepOne(i);
}

// The index of word i's reading as a present verb of the third person
// singular ("wants", "reports"); -1 when it has none.
i32 ThirdPersonReading(i32 i) {
    for (i32 r = 0; r < Readings(i); ++r)
        if (Cat(i, r) == 14 && VerbClass(i, r) && (Feat(i, r) & 15) == 1) return r;
    return -1;
}

// Word i, a present verb of the third person that is also a plural noun,
// after a name that opens its clause and before "to", "that", an article,
// a determiner or a pronoun: the verb whose subject the name is ("Xinhua
// reports that", "Iran wants to turn", "Google risks its lead"). A
// determiner, a noun or a preposition before the name may make the pair a
// noun group ("the Gallup polls", "in Iraq helps").
void VerbAfterName(i32 i) {
    if (i < 1 || Readings(i) != 2) return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0 || NounReadingOf(i) < 0) return;
    i32 name = i - 1;
    if (Readings(name) != 1 || Cat(name) != 10 || Cls(name) != '@') return;
    // A name of several words ("Mahmoud Abbas", "John Edwards") opens its
    // clause where its first word does.
    while (name > 0 && Readings(name - 1) == 1 && Cat(name - 1) == 10 && Cls(name - 1) == '@') --name;
    if (name > 0) {
        const u8 b = Cat(name - 1);
        if (b == 7 || b == 8 || b == 10 || b == 15 || Cls(name - 1) >= 128) return;
    }
    const i32 j = i + 1;
    if (j >= Count()) return;
    const u8 c = Cat(j);
    if (!(Is(j, "to") || Is(j, "that") || c == 7 || c == 8 || c == 2 || c == 3)) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a verb form that is also a noun, right after the noun group
// that a conjunction of a subordinate clause opens ("If the negotiations
// stall, ...", "when the Pentagon contracts the work", "Unless President
// Mahmoud Abbas steps in"): the group is the clause's subject and the word
// its verb, where a mark, the end, a preposition, an adverb, an article, a
// determiner, an object pronoun or a name follows; before a verb or a
// noun the word closes the group itself ("when US troops are rotating"),
// and a word that may be an adverb qualifies the group or the verb after
// it ("because most tourists back then were"). The conjunctions that are prepositions too ("after", "before", "since",
// "until", "as") may govern the group instead.
void VerbOfSubordinateSubject(i32 i) {
    static constexpr LiteralList kOpeners = {"if", "when", "unless", "because", "while", "once", "though",
                                             "although", "whether", "where", nullptr};
    if (i < 2 || Readings(i) < 2 || NounReadingOf(i) < 0 || ReadingOfCategory(i, 18) >= 0) return;
    if (!OneReadingOf(i - 1, 10) || (Cls(i - 1) != 'A' && Cls(i - 1) != '@')) return;
    i32 k = i - 2;
    while (k >= 0 && OneReadingOf(k, 10)) --k;
    if (k >= 0 && Readings(k) == 1 && (Cat(k) == 7 || Cat(k) == 8)) --k;
    if (k < 0 || !IsOneOfAnyCase(k, kOpeners)) return;
    if (i + 1 < Count()) {
        const i32 j = i + 1;
        const u8 c = Cat(j);
        const bool name = OneReadingOf(j, 10) && Cls(j) == '@';
        if (!(c >= 20 || c == 15 || c == 18 || c == 7 || c == 8 || c == 2 || name)) return;
    }
    // The form that agrees with the group: a preterite, the third person
    // after a singular noun, the plain form after a plural one ("if the
    // shoe fell off" keeps the past of "fall", no plain "fell").
    i32 v = -1;
    for (i32 r = 0; r < Readings(i) && v < 0; ++r)
        if (Cat(i, r) == 14 && VerbClass(i, r) && (Feat(i, r) & 15) == 3) v = r;
    if (v < 0) v = ThirdPersonReading(i);
    if (v < 0 && (Feat(i - 1) & 12) == 8) v = PlainVerbReadingOf(i);
    if (v < 0) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word j may be a conjugated verb other than the plain form: neither the
// plain form (0), the -ing form (2) nor a participle of its own (4).
bool FiniteReading(i32 j) {
    for (i32 r = 0; r < Readings(j); ++r) {
        const u8 form = Feat(j, r) & 15;
        if (Cat(j, r) == 14 && VerbClass(j, r) && form != 0 && form != 2 && form != 4) return true;
    }
    return false;
}

// Word i, a present verb of the third person that is also a plural noun,
// after a singular noun group that an article or a determiner opens and
// that "that" puts after a verb ("you see that such a proceeding means
// ignoring it", "I know that the plan costs money"): the clause after the
// verb needs a verb of its own, and no other word of it may be one ("that
// the plan costs are high" keeps the noun). "of" follows nouns rather
// than verbs.
void VerbOfThatClause(i32 i) {
    if (i < 4 || Readings(i) < 2 || NounReadingOf(i) < 0 || ReadingOfCategory(i, 18) >= 0) return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0 || !OneReadingOf(i - 1, 10) || Cls(i - 1) != 'A' || (Feat(i - 1) & 12) != 4) return;
    i32 k = i - 2;
    while (k >= 0 && OneReadingOf(k, 10)) --k;
    if (k < 0 || Readings(k) != 1 || (Cat(k) != 7 && Cat(k) != 8)) return;
    --k;
    if (k >= 0 && (Is(k, "such") || (Readings(k) == 1 && Cat(k) == 8))) --k;
    if (k < 1 || !IsAnyCase(k, "that") || !HasVerbReading(k - 1)) return;
    if (i + 1 < Count() && IsAnyCase(i + 1, "of")) return;
    for (i32 j = i + 1; j < Count() && Cat(j) < 16; ++j)
        if (FiniteReading(j)) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a word that may be a noun, between "which" after a noun and a
// subject pronoun with a verb after it ("the car which engine he fixed",
// "the man which dog I bought"): "which" determines it, and the pronoun
// opens the clause; it is the noun, not a verb without a subject.
void NounAfterWhichBeforeClause(i32 i) {
    if (i < 2 || i + 2 >= Count() || Readings(i) < 2 || !Is(i - 1, "which") || Cat(i - 2) != 10) return;
    if (Cls(i - 2) != 'A' || Cat(i + 1) != 1 || !HasVerbReading(i + 2)) return;
    const i32 n = NounReadingOf(i);
    if (n < 0 || Cls(i, n) != 'A') return;
    CopyReading(W(i), 0, n);
    KeepOne(i);
}

// Word i, a word of time or cause that is a preposition and a conjunction
// ("since", "after", "until", "as"), before a noun group that an article or
// a determiner opens and that a form of "be" or "have" follows ("Since the
// article was about metal, ..."): that verb has no other subject, so the
// word opens a clause and is the conjunction.
void ConjunctionBeforeClause(i32 i) {
    static constexpr LiteralList kWords = {"since", "after", "before", "until", "till", "as", nullptr};
    // Readings of two categories are two readings: asked before the words.
    if (i + 3 >= Count() || Readings(i) < 2 || !IsOneOfAnyCase(i, kWords)) return;
    const i32 conjunction = ReadingOfCategory(i, 17);
    if (conjunction < 0 || ReadingOfCategory(i, 15) < 0) return;
    if (Readings(i + 1) != 1 || (Cat(i + 1) != 7 && Cat(i + 1) != 8)) return;
    i32 k = i + 2;
    while (k < Count() && OneReadingOf(k, 10)) ++k;
    if (k == i + 2 || k >= Count() || Readings(k) != 1 || Cat(k) != 14 || (Feat(k) & 15) == 0) return;
    if (!BeForm(k) && !Is(k, "has") && !Is(k, "have") && !Is(k, "had")) return;
    if (conjunction > 0) CopyReading(W(i), 0, conjunction);
    KeepOne(i);
}

// Word i has a reading as a past verb form ("found" of "find").
bool PastVerbReading(i32 i) {
    return AnyReadingOf(i, [i](i32 r) { return VerbClass(i, r) && Cat(i, r) >= 11 && Cat(i, r) <= 14 && (Feat(i, r) & 15) > 1; });
}

// Word i, a plain verb form that is also a noun, after a negated auxiliary
// written without its apostrophe ("I dont know", "they didnt take x-rays",
// "that dont make noise"): the infinitive that auxiliary takes, as after
// "don't". "wont" and "cant" are nouns too and are left to their own
// readings. A word that is also a past form keeps it for the checks of the
// form after "do" ("he didnt saw the film"), as after "did".
void PlainVerbAfterBareNegation(i32 i) {
    static constexpr LiteralList kNegated = {"dont", "didnt", "doesnt", "couldnt", "wouldnt", "shouldnt", nullptr};
    if (i < 1 || Readings(i) < 2 || NounReadingOf(i) < 0 || !IsOneOfAnyCase(i - 1, kNegated)) return;
    if (Cat(i - 1) == 14 && PastVerbReading(i)) return;
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0) return;
    CopyReading(W(i), 0, v);
    W(i).ReadingCategories[0] = 13;
    KeepOne(i);
}

// Word i, a third-person verb that is also a plural noun, after "dont",
// "doesnt" or "didnt" right after a subject pronoun ("he doesnt cares"):
// the verb that negated helper governs, in the wrong form, as after
// "doesn't"; the helper takes no object of its own ("they do tricks" but
// not "they dont tricks").
void ThirdPersonAfterBareNegation(i32 i) {
    static constexpr LiteralList kDo = {"dont", "doesnt", "didnt", nullptr};
    if (i < 2 || Readings(i) < 2 || Cat(i - 1) != 14 || !IsOneOfAnyCase(i - 1, kDo) || !PersonalPronoun(i - 2) ||
        Cat(i - 2) != 1 || NounReadingOf(i) < 0)
        return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word k has a plural noun reading.
bool PluralNounReading(i32 k) {
    return AnyReadingOf(k, [k](i32 r) { return Cat(k, r) == 10 && (Feat(k, r) & 8) != 0; });
}

// Word i, a plain form that is also a noun, after "all" or "both" that
// follows "we", "you", "they" or "who": the verb of that subject, which
// "all" or "both" only gathers ("you all know", "who all bid higher",
// "we both need"); no noun group opens there.
void VerbAfterGatheredSubject(i32 i) {
    static constexpr LiteralList kSubjects = {"we", "you", "they", "who", nullptr};
    static constexpr LiteralList kGathering = {"all", "both", nullptr};
    if (i < 2 || Readings(i) < 2 || !IsOneOfAnyCase(i - 1, kGathering) || !IsOneOfAnyCase(i - 2, kSubjects)) return;
    // A word the data files noun first before "to" keeps its readings for
    // the checks of words written for others ("we both seam to have").
    if (Feat(i) >= 16 && Is(i + 1, "to")) return;
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0 || NounReadingOf(i) < 0) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i follows "than" or a singular noun of one reading, where a plain
// verb form would stand for a verb of its own form left out ("more than
// help them") or take a subject it does not agree with; or a subject
// pronoun, after which the sentence walk reads the verb.
bool AfterSingularNounOrThan(i32 i) {
    if (i < 1) return false;
    return Is(i - 1, "than") || PersonalPronoun(i - 1) ||
           (Readings(i - 1) == 1 && Cat(i - 1) == 10 && Cls(i - 1) == 'A' && (Feat(i - 1) & 12) == 4);
}

// Word i, a present verb of the third person that is also a plural noun,
// right before a pronoun of the object case alone ("me", "him", "us",
// "them"): the verb that takes it ("sure makes me want", "which gives them
// hope"); no noun group runs on into such a pronoun. So is a plain form,
// an imperative or the verb of a plural subject ("email me", "Trust me",
// "the kids egg him on"), in a text in capitals too ("HELP ME"), where
// "US" is the country.
void VerbBeforeObjectPronoun(i32 i) {
    static constexpr LiteralList kObjectOnly = {"me", "him", "us", "them", nullptr};
    // The verb and the noun readings are two: asked before the words.
    if (i + 1 >= Count() || Readings(i) < 2 || !IsOneOf(i + 1, kObjectOnly)) return;
    if (Is(i + 1, "us") && W(i + 1).WordCaseMode != 0) return;
    i32 v = ThirdPersonReading(i);
    if (v < 0 && !AfterSingularNounOrThan(i) && !PastVerbReading(i)) v = PlainVerbReadingOf(i);
    if (v < 0 || NounReadingOf(i) < 0) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a plain verb form that is also an adjective or a noun, before
// "it" that a mark or the sentence's end closes, or opening its clause
// before "it": the verb that takes it as its object ("initial it, and fax
// it", "Empty it.", ", double it"). An adjective takes no object, and a
// noun stands before "it" only where "it" opens a clause of its own with
// a verb after it ("the price it costs").
void PlainVerbBeforeIt(i32 i) {
    if (i + 1 >= Count() || Readings(i) < 2 || !IsAnyCase(i + 1, "it")) return;
    const bool closed = EndsSentence(i + 2) || Cat(i + 2) == 20 || Cat(i + 2) == 21;
    const bool opens = i == 0 || Cat(i - 1) == 21;
    if (!closed && !opens) return;
    // A verb read first in another form keeps it ("did not saw it").
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0 || (v > 0 && (Cat(i) == 13 || Cat(i) == 14))) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word k has a plain verb reading: an infinitive or a base form.
bool PlainVerbReading(i32 k) { return k < Count() && PlainVerbReadingOf(k) >= 0; }

// Word k is a plural noun, no adjective, whose other readings are verbs of
// the third person singular ("tickets").
bool BarePluralNoun(i32 k) {
    bool noun = false;
    for (i32 r = 0; r < Readings(k); ++r) {
        if (Cat(k, r) == 10 && Cls(k, r) != 'B' && (Feat(k, r) & 8) != 0) noun = true;
        else if (!(Cat(k, r) == 14 && VerbClass(k, r) && (Feat(k, r) & 15) == 1)) return false;
    }
    return noun;
}

// The nearest verb before word c (a coordinating conjunction) is a plain
// form that opens the sentence or follows a modal or "to": an imperative
// or an infinitive, whose clause goes on with a second plain verb ("Go to
// the shop and get tickets", "to call them and book seats").
bool PlainVerbBefore(i32 c) {
    i32 k = c - 1;
    while (k >= 0 && !(Readings(k) == 1 && Cat(k) == 14 && VerbClass(k))) {
        if (Cat(k) == 16 || Cat(k) == 17 || Cat(k) == 20) return false;
        --k;
    }
    if (k < 0 || (Feat(k) & 15) != 0) return false;
    if (k == 0) return true;
    const u8 model = Model(k - 1);
    return Is(k - 1, "to") || (Cat(k - 1) == 14 && VerbClass(k - 1) && model >= 27 && model <= 36);
}

// Word i, a plain verb form that is also a noun, after a coordinating
// conjunction and before an object pronoun: the second verb of the pair,
// which takes the pronoun as its object ("make the changes and give you a
// copy", "call the police and arrest you"); a noun does not stand before
// a pronoun of the object case. Before a bare plural noun it is the verb
// when the first verb of the pair is an imperative or an infinitive ("Go
// to the shop and get tickets"); elsewhere the two nouns may be a compound
// ("cats and dog bowls"). Before "to" and a plain verb it is the verb
// whose infinitive that is, in its plain or its third-person form ("and
// plan to help", "and wants to keep"): a noun takes "to" and a verb after
// it with a determiner ("a plan to help"). A capitalised word may be a
// name ("this Summer and Fall to demonstrate").
void VerbAfterConjunction(i32 i) {
    if (i < 1 || Readings(i) != 2 || Cat(i - 1) != 16 || i + 1 >= Count()) return;
    const bool infinitive = Is(i + 1, "to") && PlainVerbReading(i + 2) && static_cast<i16>(W(i).WordCaseMode) == 0;
    i32 v = -1;
    for (i32 r = 0; r < 2; ++r) {
        const u8 form = Feat(i, r) & 15;
        if (Cat(i, r) == 14 && VerbClass(i, r) && (form == 0 || (infinitive && form == 1))) v = r;
    }
    if (v < 0 || NounReadingOf(i) < 0) return;
    const u8 c = Cat(i + 1);
    if (c != 2 && c != 3 && !infinitive && !(BarePluralNoun(i + 1) && PlainVerbBefore(i - 1))) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a plain verb form that is also a noun and has no other reading,
// after the "had" of a contracted "'d" ("I'd post that", "we'd try it",
// "you'd think"): the infinitive of "would", the other expansion of the
// same contraction. "had" takes a participle, and a noun after it is rarer
// than the verb after "would" where the writer contracted; as an
// infinitive after "had" the word draws the finding that moves the
// sentence to "would". A participle spelt as the base ("I'd run") keeps
// its readings.
void InfinitiveAfterContractedHad(i32 i) {
    if (i < 2 || Readings(i) < 2 || !Is(i - 1, "had") || W(i - 2).AmbiguityFlag == 0) return;
    if (NounReadingOf(i) < 0 || static_cast<i16>(W(i).WordCaseMode) != 0) return;
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0) return;
    for (i32 r = 0; r < Readings(i); ++r) {
        if (!IsPlainVerbReading(i, r) && Cat(i, r) != 10) return;
    }
    CopyReading(W(i), 0, v);
    W(i).ReadingCategories[0] = 13;
    KeepOne(i);
}

// Word i, a singular noun that is also a plain verb, right after a plural
// noun that "these" or "those" opens ("These scripts date back", "those
// rocks date from"): the verb whose subject the group is, for the
// demonstrative takes no singular head. A plural noun after it may close a
// compound of its own ("these arms control talks"). Other plural
// determiners leave it: a number or "many" before a plural noun and a
// singular one is often a measure ("30 years experience").
void VerbAfterPluralDemonstrativeGroup(i32 i) {
    if (i < 2 || Readings(i) < 2) return;
    const i32 r = NounReadingOf(i);
    const i32 v = PlainVerbReadingOf(i);
    if (r < 0 || v < 0 || (Feat(i, r) & 12) != 4 || PluralNounReading(i + 1)) return;
    const i32 d = i - 2;
    const bool demonstrative = AnyReadingOf(d, [d](i32 k) { return Cls(d, k) == 'O' && (Feat(d, k) & 12) == 8; });
    if (!demonstrative || !PluralNounReading(i - 1)) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a noun not singular that is also a plain verb, right after "that"
// and before a plain verb that opens no object: the subject of that verb ("in
// times of confusion that people care about history", "the laws that
// police enforce"). As a verb it would take the next word for its object,
// which an article, a determiner or a pronoun opens ("the settlers that
// people the valleys"). A word that may be an adjective is left: "that"
// determines it ("caused by that long delay").
void NounAfterThatBeforeVerb(i32 i) {
    if (i < 1 || i + 1 >= Count() || Readings(i) < 2 || !IsAnyCase(i - 1, "that")) return;
    if (PlainVerbReadingOf(i) < 0 || !PlainVerbReading(i + 1) || ObjectOpens(i + 1)) return;
    if (AnyReadingOf(i, [i](i32 r) { return Cls(i, r) == 'B'; })) return;  // "by that long delay"
    for (i32 r = 0; r < Readings(i); ++r) {
        if (Cat(i, r) == 10 && (Feat(i, r) & 12) != 4) {
            CopyReading(W(i), 0, r);
            KeepOne(i);
            CopyReading(W(i + 1), 0, PlainVerbReadingOf(i + 1));
            KeepOne(i + 1);
            return;
        }
    }
}

// Word i, a plain verb form that is also a noun (and no name), before an
// article, a determiner or an object pronoun: the plain infinitive, which
// takes them as its object; without `objectNeeded`, whatever follows.
// Word i may be made that infinitive: two readings or more, small letters.
// The rules that end in the call ask it first: it refuses most words for
// less than their literal tests, which change nothing.
bool InfinitiveCandidate(i32 i) { return Readings(i) >= 2 && static_cast<i16>(W(i).WordCaseMode) == 0; }

void InfinitiveBeforeObject(i32 i, bool objectNeeded = true) {
    if (!InfinitiveCandidate(i) || NounReadingOf(i) < 0) return;
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0 || (objectNeeded && !ObjectOpens(i + 1))) return;
    CopyReading(W(i), 0, v);
    W(i).ReadingCategories[0] = 13;
    KeepOne(i);
}

// Word i, a plain verb form that is also a noun, after the infinitive
// "to" (or "in order to"), with or without an adverb of one reading
// between, and before an article, a determiner or an object pronoun: the
// infinitive, which takes them as its object ("to win the war", "to
// openly support the list", "to view them"). The preposition "to" takes
// no noun followed by a second noun group. "in order to" is never a
// preposition: the word after it is the infinitive whatever follows ("in
// order to win,", "in order to add more"). The set phrases that end in
// "to" ("due to", "according to") and a capitalised word (a name) are left
// alone.
void VerbAfterTo(i32 i) {
    if (!InfinitiveCandidate(i)) return;
    i32 t = i - 1;
    if (t > 0 && OneReadingOf(t, 18)) --t;
    if (t < 0 || !Is(t, "to") || PrepositionalTo(t)) return;
    const bool inOrderTo = t > 0 && Is(t - 1, "order");
    if (Cls(t) != 32 && !inOrderTo) return;
    InfinitiveBeforeObject(i, !inOrderTo);
}

// Word i, a plain verb form that is also a noun, right after "why not":
// the bare infinitive of the suggestion ("Why not wait for him?", "why not
// look at the list", "why not just take"), whatever follows, with one
// adverb between or none; "why not" takes no noun group without a
// determiner.
void InfinitiveAfterWhyNot(i32 i) {
    if (!InfinitiveCandidate(i)) return;
    i32 n = i - 1;
    if (n > 0 && !Is(n, "not") && OneReadingOf(n, 18)) --n;
    if (n < 1 || !Is(n, "not") || !IsAnyCase(n - 1, "why")) return;
    InfinitiveBeforeObject(i, false);
}

// Word i, a plain verb form that is also a noun, after "gonna", "gotta" or
// "wanna" (with one adverb between or none): the infinitive their "to"
// holds, whatever follows ("gonna get a car", "gotta go for now", "just
// gotta keep trying"); the three take no noun.
void InfinitiveAfterSpokenTo(i32 i) {
    if (!InfinitiveCandidate(i)) return;
    i32 n = i - 1;
    if (n > 0 && OneReadingOf(n, 18) && !SpokenTo(n)) --n;
    if (!SpokenTo(n)) return;
    InfinitiveBeforeObject(i, false);
}

// Word i, a plain verb form that is also a noun, after "rather than" (with
// one adverb between or none): the bare infinitive of the alternative
// ("rather than book a room", "rather than leave it") when an article, a
// determiner or an object pronoun follows, for "rather than" sets no noun
// before an object of its own. Where the clause ends on the word, it is the
// verb when the word before "rather" is a plain verb of one reading, an
// adverb or an object pronoun ("to stay rather than leave.", "fix it now
// rather than wait"): a noun after "rather than" stands for a noun before
// it ("paid in cards rather than cash"). After "rather" and a plain verb
// read first, "than" sets a second verb beside the first whatever
// follows ("would rather walk than book a room").
void InfinitiveAfterRatherThan(i32 i) {
    if (!InfinitiveCandidate(i)) return;
    i32 n = i - 1;
    if (n > 0 && !Is(n, "than") && OneReadingOf(n, 18)) --n;
    if (n < 2 || !Is(n, "than")) return;
    // "would rather walk than book a room": the two verbs stand as a pair.
    if (Is(n - 2, "rather") && PlainVerbReadingOf(n - 1) == 0) {
        InfinitiveBeforeObject(i, false);
        return;
    }
    if (!Is(n - 1, "rather")) return;
    if (ObjectOpens(i + 1)) {
        InfinitiveBeforeObject(i);
        return;
    }
    if (!EndsSentence(i + 1) && Cat(i + 1) != 20 && Cat(i + 1) != 27) return;
    const i32 b = n - 2;
    const bool plainVerb = Readings(b) == 1 && PlainVerbReadingOf(b) == 0;
    if (!plainVerb && !OneReadingOf(b, 18) && !ObjectOpens(b)) return;
    InfinitiveBeforeObject(i, false);
}

// Word 0, "come" or "go", before a plain verb form and an article, a
// determiner or an object pronoun: the imperative and the bare infinitive
// it takes ("Come visit us.", "Go get it.", "Come see the show"); neither
// a noun subject nor the adjective of a title stands before a verb and its
// object. Before a noun alone the word keeps its other uses ("Come spring,
// ...", "Go team!"), and a word that may be an adverb or a preposition is
// where the motion goes ("Come back the next day", "Go home this week").
void ImperativeOfMotionBeforeVerb() {
    static constexpr LiteralList kMotion = {"come", "go", nullptr};
    if (Count() < 3 || !IsOneOfAnyCase(0, kMotion) || !ObjectOpens(2)) return;
    if (ReadingOfCategory(1, 18) >= 0 || ReadingOfCategory(1, 15) >= 0) return;
    const i32 v = PlainVerbReadingOf(0);
    if (v < 0 || PlainVerbReadingOf(1) < 0) return;
    InfinitiveBeforeObject(1);
    if (Readings(1) != 1 || PlainVerbReadingOf(1) != 0) return;
    CopyReading(W(0), 0, v);
    KeepOne(0);
}

i32 ModalReadingOf(i32 i);

// Word 0, a plain verb form that is also a noun, before a clause or an
// object: the imperative ("Note that you never need it", "Sort if that
// path seems safe", "View Ann's full-sized avatar."). A noun there would
// be the subject of a verb after it: a clause of "that" or "if" holding
// more verbs than it opens clauses keeps the noun ("Work that we did was
// hard"), and so does any verb after an object ("Work's end came
// early."). A modal keeps its own reading.
void ImperativeBeforeClauseOrObject() {
    // The order may follow adverbs that open the sentence ("Only note that
    // there are none", "Just note that").
    i32 h = 0;
    while (h < Count() - 3 && OneReadingOf(h, 18)) ++h;
    if (Count() - h < 3 || Readings(h) < 2 || NounReadingOf(h) < 0 || ModalReadingOf(h) >= 0) return;
    const i32 v = PlainVerbReadingOf(h);
    if (v < 0 || Cat(h, v) != 14) return;
    i32 openers = 0, verbs = 0;
    // The order's clause ends at a mark other than a comma (": no houses").
    for (i32 j = h + 1; j < Count() && Cat(j) != 20 && Cat(j) != 27; ++j) {
        if (Cat(j) == 17 || j == h + 1) ++openers;
        if (!(HasVerbReading(j) && Cat(j) >= 11 && Cat(j) <= 14)) continue;
        // A helping verb and the verb it helps, an adverb between them,
        // make one verb.
        i32 b = j - 1;
        while (b > h && OneReadingOf(b, 18)) --b;
        if (b > h && HasVerbReading(b) && Cat(b) >= 11 && Cat(b) <= 14) continue;
        ++verbs;
    }
    // Only a clause an order takes as its object: "since" or "now"
    // after an adjective or an adverb opens a clause of their own
    // ("Perfect since I'm on a budget", "Right now that seems ...").
    static constexpr LiteralList kObjectClause = {"that", "if", "whether", "how", nullptr};
    const bool clause = IsOneOf(h + 1, kObjectClause) && verbs >= 1 && verbs <= openers;
    // An object named by its owner's "'s" in a sentence with no verb and
    // closed by its written mark: a heading takes no mark ("Work's end").
    const i32 end = Count() - 1;
    const bool closed = Cat(end) == 20 && W(end).StartOffset > W(end - 1).EndOffset;
    // So is a plural noun before a preposition, where the noun opening the
    // sentence, with no article, would take it as its verb ("Sort speeds
    // from slowest to fastest.").
    bool plural = false;
    for (i32 r = 0; r < Readings(h + 1); ++r)
        if (Cat(h + 1, r) == 10 && (Feat(h + 1, r) & 12) == 8) plural = true;
    const i32 others = verbs - (HasVerbReading(h + 1) && Cat(h + 1) >= 11 && Cat(h + 1) <= 14 ? 1 : 0);
    const bool object = closed && ((verbs == 0 && Ends(h + 1, "'s") && Cat(h + 2) != 20) ||
                                   (others == 0 && plural && Cat(h + 2) == 15 && Readings(h + 2) == 1));
    if (!clause && !object) return;
    CopyReading(W(h), 0, v);
    KeepOne(h);
}

// Word i, a plain verb form that is also a noun, right after "come" or "go"
// in their plain form: after "to" or an auxiliary ("have to come check
// this place", "will go pick up"), or opening the sentence before more of
// it ("Come visit our server"), the motion verb takes the bare infinitive
// of what is done there. Before a mark or the end the word stays open
// ("Come spring, ...", "Go team!"), and so it does before a common noun;
// a word that may be an adverb or a preposition is where the motion goes
// ("go home", "come back").
void InfinitiveAfterMotion(i32 i) {
    static constexpr LiteralList kMotion = {"come", "go", nullptr};
    const i32 m = i - 1;
    if (m < 0 || i + 1 >= Count() || Readings(i) < 2 || !IsOneOfAnyCase(m, kMotion)) return;
    if (ReadingOfCategory(i, 18) >= 0 || ReadingOfCategory(i, 15) >= 0 || NounReadingOf(i) < 0) return;
    // An unknown word after it is no mark; a common noun after it may
    // close a compound the word opens ("a to go box set").
    const u8 first = Letter(i + 1, 0) | 0x20;
    if (Cat(i + 1) >= 20 && !(first >= 'a' && first <= 'z')) return;
    if (NounReadingOf(i + 1) >= 0 && Cls(i + 1) != '@') return;
    if (m != 0 && !Is(m - 1, "to") && !Auxiliary(m - 1)) return;
    const i32 v = PlainVerbReadingOf(i);
    const i32 mv = PlainVerbReadingOf(m);
    if (v < 0 || mv < 0) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
    CopyReading(W(m), 0, mv);
    KeepOne(m);
}

// Word i, a plain verb form that is also a noun, right after a verb form
// of "help" and before an article, a determiner or an object pronoun: the
// plain infinitive "help" takes without an object between ("to help
// resolve the issue", "helped build the house").
void InfinitiveAfterHelp(i32 i) {
    static constexpr LiteralList kHelp = {"help", "helps", "helped", "helping", nullptr};
    if (i < 1 || !InfinitiveCandidate(i) || !IsOneOfAnyCase(i - 1, kHelp) || Cat(i - 1) < 11 || Cat(i - 1) > 14 || !VerbClass(i - 1)) return;
    InfinitiveBeforeObject(i);
}

// Word i, read first as an adverb and also a noun, right after a
// possessive determiner: the noun it determines ("hurt his back"); "her"
// is also the object pronoun before an adverb ("give her back") and is
// left alone.
void NounAfterPossessive(i32 i) {
    if (i < 1 || Cat(i) != 18) return;  // asked before the words
    // So after "no" before a plural noun that closes the compound ("no back
    // aches"): "no" determines the compound, not the adverb.
    const bool noCompound = IsAnyCase(i - 1, "no") && PluralNounReading(i + 1) && EndsClause(i + 1);
    if (((Cls(i - 1) < 109 || Cls(i - 1) > 123) && !noCompound) || IsAnyCase(i - 1, "her")) return;
    const i32 n = NounReadingOf(i);
    if (n < 0) return;
    CopyReading(W(i), 0, n);
    KeepOne(i);
}

// Word i's readings are a noun and verb forms only ("time", "work",
// "power").
bool NounOrVerbOnly(i32 i) {
    bool noun = false, verb = false;
    for (i32 r = 0; r < Readings(i); ++r) {
        if (Cat(i, r) == 10 && Cls(i, r) == 'A') noun = true;
        else if (Cat(i, r) >= 11 && Cat(i, r) <= 14 && VerbClass(i, r)) verb = true;
        else return false;
    }
    return noun && verb;
}

// Word i, a noun-or-verb word, right after an object pronoun that a verb
// of giving takes ("give him time", "giving them work", "send us word"):
// the thing given, the second object, for these verbs take no bare
// infinitive after their object.
void NounAfterGivenObject(i32 i) {
    // The base keeps the capital of a sentence's first word ("Give him time.").
    static const char* const kGiving[] = {"give", "send", "offer", "owe", "lend",
                                          "Give", "Send", "Offer", "Owe", "Lend", nullptr};
    static constexpr LiteralList kObjects = {"me", "him", "her", "us", "them", "you", nullptr};
    if (i < 2 || Readings(i) < 2 || !NounOrVerbOnly(i) || !IsOneOf(i - 1, kObjects)) return;
    const i32 v = i - 2;
    if (Cat(v) < 11 || Cat(v) > 14 || !VerbClass(v) || !VerbBaseIn(v, kGiving)) return;
    const i32 n = NounReadingOf(i);
    if (n < 0) return;
    CopyReading(W(i), 0, n);
    KeepOne(i);
}

// Word i, a noun-or-verb word right after "more", "less" or "much", is the
// noun they count ("one more time", "more power to women", "how much time
// we have"): no verb follows them directly, but for the adverb between "to"
// and its verb ("to more focus on") and an auxiliary after a question's
// "how much" ("how much do you swim").
void NounAfterMore(i32 i) {
    // A noun and a verb reading are two: asked before the words.
    if (Readings(i) < 2 || !(Is(i - 1, "more") || Is(i - 1, "less") || Is(i - 1, "much")) || !NounOrVerbOnly(i))
        return;
    if (i >= 2 && Is(i - 2, "to")) return;
    for (i32 r = 0; r < Readings(i); ++r) {
        const u8 model = static_cast<u8>(Mark(i, r) & 127);
        if (Cat(i, r) != 10 && AuxiliaryModel(model)) return;
    }
    CopyReading(W(i), 0, NounReadingOf(i));
    KeepOne(i);
}

// Word 0, a plain verb form that is also an adjective, before a noun with
// no determiner: the adjective of a heading or a title ("Best place in
// town", "Worst buffet ever", "Clean rooms"); an imperative takes its
// object with a determiner or a pronoun far more often. Alone before a
// comma or the closing mark it is the adjective too ("Best,", "Correct.",
// "Perfect!"): an imperative that stands alone takes no adjective form.
// A word read first as an adverb, or one that may be an adverb, is not
// read first as a noun and is followed by no noun, is the imperative's
// adverb, not that noun ("Go back to bed", "Turn round", "Go home and";
// "Best square slice" keeps the title); an opening word read first as an
// adverb is that adverb ("Even Mary knows").
void AdjectiveOpeningTitle() {
    if (Count() < 2 || Readings(0) < 2 || Cat(0) == 18) return;
    i32 a = -1;
    bool verb = false;
    for (i32 r = 0; r < Readings(0); ++r) {
        if (Cat(0, r) == 10 && (Cls(0, r) == 'B' || Cls(0, r) == 'C') && a < 0) a = r;
        if (Cat(0, r) == 14 && VerbClass(0, r) && (Feat(0, r) & 15) == 0) verb = true;
        const u8 model = static_cast<u8>(Mark(0, r) & 127);
        if (Cat(0, r) == 14 && VerbClass(0, r) && AuxiliaryModel(model)) return;  // "Will", "Can"
    }
    if (a < 0 || !verb) return;
    // An interjection keeps its own reading there ("Well, ...").
    const bool alone = (Is(1, ",") || EndsSentence(1)) && InterjectionReadingOf(0) < 0;
    if (!alone && (NounReadingOf(1) < 0 || Cls(1) == 'B' || Cat(1) == 18)) return;
    if (!alone && Cat(1) != 10 && ReadingOfCategory(1, 18) >= 0 && NounReadingOf(2) < 0) return;
    CopyReading(W(0), 0, a);
    KeepOne(0);
}

// Word 2, a plural noun that is also a verb form, after a form of "be"
// opening a question and its subject pronoun: the noun the question asks
// about ("Are they plays?", "Were they places of fair dealing?"); no
// conjugated verb follows the inverted "be".
void NounAfterInvertedBe() {
    if (Count() < 4 || Readings(2) < 2 || Cat(1) != 1 || !HasVerbReading(2)) return;
    if (Cat(0) != 14 || Model(0) != 37) return;
    for (i32 r = 0; r < Readings(2); ++r) {
        if (Cls(2, r) == 'A' && Feat(2, r) == 8) {
            CopyReading(W(2), 0, r);
            KeepOne(2);
            return;
        }
    }
}

// Word i is written in digits only.
bool InDigits(i32 i) {
    const i32 len = TextLength(i);
    if (len == 0) return false;
    for (i32 k = 0; k < len; ++k)
        if (Letter(i, k) < '0' || Letter(i, k) > '9') return false;
    return true;
}

// Word 0, a noun that is also a verb form, before a colon, or before a
// number in digits and a colon: the label of a heading ("Subject: ...",
// "Time: 8:00", "Note: ...", "Game 1: Monday", "Step 2: ..."); a verb does
// not stand apart from its object by a colon.
void NounOpeningHeading() {
    const bool numbered = Count() > 3 && InDigits(1) && Is(2, ":");
    if (Count() < 3 || Readings(0) < 2 || (!Is(1, ":") && !numbered)) return;
    const i32 r = NounReadingOf(0);
    if (r < 0 || !HasVerbReading(0)) return;
    CopyReading(W(0), 0, r);
    KeepOne(0);
}

// A line of one word, a noun that is also a verb form, closed by nothing,
// a period or a colon: a label or a heading ("Download", "Notice:",
// "Help."), the noun. An exclamation or a question keeps the imperative
// ("Help!", "Stop?"), an interjection its own reading.
void NounStandingAlone() {
    if (Count() > 2 || Readings(0) < 2 || InterjectionReadingOf(0) >= 0) return;
    if (Count() == 2 && !Is(1, ".") && !Is(1, ":")) return;
    const i32 r = NounReadingOf(0);
    if (r < 0 || !HasVerbReading(0)) return;
    CopyReading(W(0), 0, r);
    KeepOne(0);
}

// Word i's reading as a modal or an auxiliary verb; -1 when it has none.
i32 ModalReadingOf(i32 i) {
    for (i32 r = 0; r < Readings(i); ++r) {
        const u8 model = static_cast<u8>(Mark(i, r) & 127);
        if (Cat(i, r) == 14 && VerbClass(i, r) && AuxiliaryModel(model)) return r;
    }
    return -1;
}

// Word i, a modal that is also a noun ("will", "can"), after "how" and the
// word it asks about, before a subject pronoun or "the": the modal opening
// the question ("How long will it last?", "How soon can we start?"); "how
// long" is no adjective before a noun.
void ModalAfterHow(i32 i) {
    if (i < 2 || i + 1 >= Count() || Readings(i) < 2 || !IsAnyCase(i - 2, "how")) return;
    if (!PersonalPronoun(i + 1) && !IsAnyCase(i + 1, "the")) return;
    const i32 m = ModalReadingOf(i);
    if (m < 0) return;
    CopyReading(W(i), 0, m);
    KeepOne(i);
}

// Word i, a modal that is also a noun ("can", "will", "may"), right
// before a personal pronoun and a plain verb form, with no article,
// determiner or adjective before it: the modal that opens a question
// ("what can i do?", "and can I try", "MAY I HELP YOU?"). The noun stands
// in a group of its own ("the can I opened").
void ModalBeforeSubject(i32 i) {
    if (i + 2 >= Count() || Readings(i) < 2 || !PersonalPronoun(i + 1)) return;
    if (i > 0 && (Cat(i - 1) == 7 || Cat(i - 1) == 8 || Cls(i - 1) == 'B')) return;
    const i32 m = ModalReadingOf(i);
    const u8 model = m < 0 ? 0 : static_cast<u8>(Mark(i, m) & 127);
    if (m < 0 || model == 37 || model == 38) return;
    const i32 v = i + 2;
    if (!AnyReadingOf(v, [v](i32 r) { return VerbClass(v, r) && (Cat(v, r) == 13 || (Cat(v, r) == 14 && (Feat(v, r) & 15) == 0)); }))
        return;
    CopyReading(W(i), 0, m);
    KeepOne(i);
}

// Word i, a modal that is also a noun ("may", "can", "will"), after "one"
// and before a plain verb form: "one" is the pronoun subject of the modal
// ("one may say", "one can see"), no number before a noun.
void ModalAfterOne(i32 i) {
    if (i < 1 || i + 1 >= Count() || Readings(i) < 2 || !IsAnyCase(i - 1, "one")) return;
    const i32 m = ModalReadingOf(i);
    const i32 p = ReadingOfCategory(i - 1, 6);
    if (m < 0 || p < 0) return;
    bool plain = false;
    for (i32 r = 0; r < Readings(i + 1); ++r)
        plain = plain || (VerbClass(i + 1, r) && (Cat(i + 1, r) == 13 || (Cat(i + 1, r) == 14 && (Feat(i + 1, r) & 15) == 0)));
    if (!plain) return;
    CopyReading(W(i), 0, m);
    KeepOne(i);
    CopyReading(W(i - 1), 0, p);
    KeepOne(i - 1);
}

// Word i's plain verb reading when i is also a noun and stands after a
// group of a determiner and up to two nouns or adjectives; -1 otherwise.
// The determiner's place goes to *det.
i32 PlainFormAfterGroup(i32 i, i32* det) {
    if (i < 3 || Readings(i) < 2 || NounReadingOf(i) < 0) return -1;
    i32 v = -1;
    for (i32 r = 0; r < Readings(i) && v < 0; ++r)
        if (VerbClass(i, r) && Cat(i, r) == 14 && (Feat(i, r) & 15) == 0) v = r;
    if (v < 0) return -1;
    i32 k = i - 1;
    while (k > 0 && GroupWord(k) && k > i - 3) --k;
    if (k == i - 1 || Cat(k) != 7) return -1;
    *det = k;
    return v;
}

// A form of "do" that opens a question, at the head of the sentence or
// after a question word ("Did the boy", "Why does the engine").
bool QuestionDo(i32 k) {
    if (k < 0 || k > 1 || !VerbClass(k) || Model(k) != 34) return false;
    return k == 0 || Begins(0, "wh") || Begins(0, "Wh") || IsAnyCase(0, "how");
}

// Word i, a plain verb form that is also a noun, right after a subject
// group of a determiner and nouns or adjectives that a question "do" opens:
// the verb the auxiliary asks with ("Did the boy play outside?", "Does the
// old car run well?").
void VerbAfterQuestionDo(i32 i) {
    i32 k = -1;
    const i32 v = PlainFormAfterGroup(i, &k);
    if (v < 0) return;
    if (!QuestionDo(k - 1)) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word v is a form of "let", "make" or "help", the verbs that take an
// object and a plain infinitive after it.
bool CausativeVerb(i32 v) {
    if (v < 0 || Cat(v) != 14 || !VerbClass(v)) return false;
    static constexpr LiteralList kCausative = {"let",  "lets",   "letting", "make",   "makes",   "made",
                                               "making", "help", "helps",   "helped", "helping", nullptr};
    return IsOneOfAnyCase(v, kCausative);
}

// Word i, a plain verb form that is also a noun, after the object group (a
// determiner and nouns or adjectives) of "let", "make" or "help" and
// before the end of the clause, an adverb, a preposition, an article or a
// pronoun: the plain infinitive ("Let the child play.", "made the
// engine run smoothly").
void InfinitiveAfterCausative(i32 i) {
    i32 k = -1;
    const i32 v = PlainFormAfterGroup(i, &k);
    if (v < 0) return;
    if (!CausativeVerb(k - 1)) return;
    const i32 j = i + 1;
    if (j < Count()) {
        const u8 c = Cat(j);
        if (!(c == 20 || c == 21 || c == 18 || c == 15 || c == 7 || c == 2 || c == 3)) return;
    }
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, an adjective that is also a verb form other than a gerund
// ("wrought", "troubled", "open"), right after a preposition other than
// "to" and before a word that may be a noun: the adjective of the noun
// group the preposition governs ("in wrought iron", "in troubled times");
// no finite verb or infinitive stands right after a preposition.
void AdjectiveAfterPreposition(i32 i) {
    if (i < 1 || i + 1 >= Count() || Readings(i) < 2 || Cat(i - 1) != 15 || Ends(i, "ing")) return;
    // "as" and "than" open a clause whose subject is left out ("as
    // expected", "than planned"): the participle is its verb.
    if (IsAnyCase(i - 1, "to") || IsAnyCase(i - 1, "as") || IsAnyCase(i - 1, "than")) return;
    i32 a = -1;
    for (i32 r = 0; r < Readings(i); ++r) {
        const u8 c = Cat(i, r);
        if (c == 10 && Cls(i, r) == 'B') {
            if (a < 0) a = r;
        } else if (!(c >= 11 && c <= 14 && VerbClass(i, r))) {
            return;
        }
    }
    if (a < 0 || NounReadingOf(i + 1) < 0) return;
    CopyReading(W(i), 0, a);
    KeepOne(i);
}

// Word k is a verb form other than the plain one: its first reading, or
// any reading right after a subject pronoun ("he won").
bool OneFiniteVerb(i32 k) {
    if (k < 1) return false;
    for (i32 r = 0; r < Readings(k); ++r)
        if ((r == 0 || Cat(k - 1) == 1) && Cat(k, r) == 14 && VerbClass(k, r) && (Feat(k, r) & 15) != 0) return true;
    return false;
}

// Word i, a present verb of the third person that is also a plural noun,
// right after the finite verb of a clause opened by "that", "what" or
// "whether" that follows the sentence's first noun group, with no verb
// before it, and before the end, an adverb, a preposition, a determiner or
// a pronoun: the main verb of the sentence, whose subject is that group
// ("The fact that he left hurts me.").
void VerbAfterSubjectClause(i32 i) {
    if (i < 3 || Readings(i) < 2 || !OneFiniteVerb(i - 1)) return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0 || NounReadingOf(i) < 0) return;
    const i32 j = i + 1;
    if (j < Count()) {
        const u8 c = Cat(j);
        if (!(c == 18 || c == 7 || c == 8 || c == 15 || c == 20 || c == 2 || c == 3)) return;
    }
    i32 k = i - 2;
    while (k >= 0 && !IsAnyCase(k, "that") && !IsAnyCase(k, "what") && !IsAnyCase(k, "whether")) {
        if (Cat(k) == 21 || Cat(k) == 16 || Cat(k) == 17 || HasVerbReading(k)) return;
        --k;
    }
    if (k < 1 || k == i - 2) return;
    for (i32 b = 0; b < k; ++b)
        if (Cat(b) == 21 || HasVerbReading(b) || !(Cat(b) == 7 || Cat(b) == 8 || Cat(b) == 10)) return;
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Word i, a present verb of the third person that is also a plural noun,
// right after one or more phrases of a preposition and a noun group that
// qualify the singular noun group opening the sentence, and before an
// adverb, a preposition, an article, a determiner or a pronoun: the verb
// whose subject the opening group is ("The medal in our archive dates to
// 1895.", "The dog in the yard barks at night."), where no other word
// before it and no word after it in its clause may be a verb. Before the
// end or a mark the group may be a heading ("A full reconciliation of
// intercompany accounts").
void VerbAfterQualifiedSubject(i32 i) {
    if (i < 4 || i + 1 >= Count() || Readings(i) < 2 || NounReadingOf(i) < 0) return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0) return;
    const u8 c = Cat(i + 1);
    if (!(c == 18 || c == 7 || c == 8 || c == 15 || c == 2 || c == 3)) return;
    // "of" follows nouns rather than verbs ("the peace endeavors of the
    // region").
    if (IsAnyCase(i + 1, "of")) return;
    // After an adjective the word is a noun ("into territorial waters").
    const i32 lr = GroupReading(i - 1);
    if (lr < 0 || Cls(i - 1, lr) != 'A') return;
    // A verb later in the clause is the sentence's ("The number of victims
    // of attacks within the city is ...").
    for (i32 j = i + 1; j < Count() && Cat(j) < 16; ++j)
        if (HasVerbReading(j) && Cat(j) >= 11 && Cat(j) <= 14) return;
    i32 k = i - 1;
    i32 phrases = 0;
    for (;;) {
        // A noun group: nouns and adjectives, maybe after an article or a
        // determiner.
        const i32 head = k;
        const i32 hr = k < 0 ? -1 : GroupReading(k);
        if (hr < 0) return;
        while (k >= 0 && GroupReading(k) >= 0) --k;
        if (k >= 0 && Readings(k) == 1 && (Cat(k) == 7 || Cat(k) == 8)) --k;
        if (k < 0) {
            if (phrases == 0 || (Feat(head, hr) & 12) != 4 || Cls(head, hr) == 'B') return;
            break;
        }
        if (Cat(k) != 15) return;
        ++phrases;
        --k;
    }
    CopyReading(W(i), 0, v);
    KeepOne(i);
}

// Words 0 to i - 1 are one noun group: a noun alone, read first as one,
// or an article or a determiner, adjectives or nouns, and a word that may
// be a noun.
bool OpeningNounGroup(i32 i) {
    if (i == 1) return Cat(0) == 10;
    if (i < 2 || NounReadingOf(i - 1) < 0 || !(Cat(0) == 7 || Cat(0) == 8 || Cat(0) == 2)) return false;
    for (i32 b = 1; b < i - 1; ++b)
        if (Cat(b) != 10) return false;
    return true;
}

// Word i, a plain verb that is also a noun, after "God", "Lord" or "Heaven"
// opening the sentence: the verb of a wish ("The LORD grant you rest",
// "God speed the plough"), not a compound noun.
void VerbOfWish(i32 i) {
    if (Readings(i) < 2 || NounReadingOf(i) < 0 || !OpeningNounGroup(i) || !WishSubject(i - 1)) return;
    const i32 v = PlainVerbReadingOf(i);
    if (v < 0) return;
    CopyReading(W(i), 0, v);
    W(i).ReadingCategories[0] = 14;
    KeepOne(i);
}

// Word i, "be" right after a subject pronoun that a conjunction puts at
// the head of its clause ("that she be on time", "though he be rich", "if
// it be so"): the pronoun is the subject of a subjunctive, as no verb
// before it can take it for the object of an infinitive ("let it be").
bool SubjunctiveAfterPronoun(i32 i) {
    return i >= 2 && (Cat(i - 1) == 1 || Cat(i - 1) == 3) && (Cat(i - 2) == 17 || Is(i - 2, "that"));
}

// Word i, the plain form of "be" that the dictionary also gives as a noun:
// the verb wherever no article stands right before it ("Could this be",
// "it'll be", "is going to be", "should have or be"); English has no noun
// "be" that a clause uses without one. After the noun group that opens the
// sentence it is the finite subjunctive of a wish ("God be with you", "the
// Lord be praised"), not an infinitive without a verb to govern it; so it
// is after a subject pronoun opening a clause.
void VerbBe(i32 i) {
    if (Readings(i) < 2 || NounReadingOf(i) < 0) return;
    if (i > 0 && Cat(i - 1) == 7) return;
    i32 v = -1;
    for (i32 r = 0; r < Readings(i) && v < 0; ++r) {
        const u8 c = Cat(i, r);
        if ((c == 13 || (c == 14 && (Feat(i, r) & 15) == 0)) && VerbClass(i, r) && (Mark(i, r) & 127) == 37) v = r;
    }
    if (v < 0) return;
    CopyReading(W(i), 0, v);
    if (OpeningNounGroup(i) || SubjunctiveAfterPronoun(i)) W(i).ReadingCategories[0] = 14;
    KeepOne(i);
}

// Word i, a present verb of the third person that is also a plural noun,
// right after a singular noun that ends the object group of a verb
// (adjectives, nouns and one determiner between): the last noun of a
// compound that is that object ("kill potential peace talks and", "has
// the arrest warrants,"), where the end, a comma, a coordinator or a
// preposition follows it. The verb of a clause of its own would need a
// subject that is not already an object. After a preposition the group
// may close the subject ("The man in the house sleeps"): left alone.
void NounEndingGovernedGroup(i32 i) {
    if (i < 2 || Readings(i) < 2) return;
    const i32 v = ThirdPersonReading(i);
    if (v < 0) return;
    const u8 model = static_cast<u8>(Mark(i, v) & 127);
    if (AuxiliaryModel(model)) return;  // "has", "does"
    const i32 r = NounReadingOf(i);
    if (r < 0 || (Feat(i, r) & 8) == 0) return;
    const i32 left = i - 1;
    if (!GroupWord(left) || Cls(left) == 'B' || (Feat(left) & 8) != 0) return;
    i32 k = left - 1;
    while (k >= 0 && GroupWord(k)) --k;
    if (k >= 0 && (Cat(k) == 7 || Cat(k) == 8)) --k;
    if (k < 0 || Readings(k) != 1) return;
    if (Cat(k) < 11 || Cat(k) > 14 || !VerbClass(k)) return;
    const i32 j = i + 1;
    if (j < Count() && !(Cat(j) == 15 || Cat(j) == 16 || Cat(j) == 20 || Cat(j) == 21)) return;
    CopyReading(W(i), 0, r);
    KeepOne(i);
}

// Word i, an -s form that is also a plural noun, right after "you" or "we"
// and before a verb (adverbs between): the noun the pronoun names ("What do
// you guys think?", "we students could"), since the verb's -s cannot agree
// with those subjects.
void NounAfterYouOrWe(i32 i) {
    if (Cat(i) != 14 || !VerbClass(i) || (Feat(i) & 0xEF) != 1) return;
    if (!IsAnyCase(i - 1, "you") && !IsAnyCase(i - 1, "we")) return;
    i32 j = i + 1;
    while (j < Count() && Cat(j) == 18) ++j;
    if (j >= Count() || !HasVerbReading(j)) return;
    for (i32 r = 1; r < Readings(i); ++r) {
        if (Cat(i, r) != 10 || (Feat(i, r) & 8) == 0) continue;
        CopyReading(W(i), 0, r);
        KeepOne(i);
        return;
    }
}

// Word i still holds a verb reading first and a noun reading after it at
// the last pass: nothing read it either way.
bool VerbFirstTie(i32 i) {
    if (i < 0 || i >= Count() || Readings(i) < 2 || !VerbClass(i) || Cat(i) < 11 || Cat(i) > 14) return false;
    const i32 r = NounReadingOf(i);
    return r > 0 && Cls(i, r) == 'A';
}

// Word i may be an adjective too ("any one sick"), or an object pronoun
// follows it ("hadst cast me"): the tie is no noun's.
bool TieOfVerbOrAdjective(i32 i) {
    if (i + 1 < Count() && Cat(i + 1) == 2) return true;
    return AnyReadingOf(i, [i](i32 r) { return Cat(i, r) == 10 && Cls(i, r) == 'B'; });
}

// Word n is a number in digits after an article or a determiner ("a 1982
// massacre", "the 2012 show season", "a 3 fold increase"): it opens a noun
// group, whose noun comes next.
bool DigitsAfterDeterminer(i32 n) {
    if (n < 1 || Readings(n - 1) != 1 || (Cat(n - 1) != 7 && Cat(n - 1) != 8)) return false;
    return InDigits(n);
}

// A word left between its verb and noun readings takes the noun after an
// adjective of one reading ("human shields", "Iraqi lives"), which qualifies
// no verb, after a number that an article or a determiner opens, after a
// word left between the two itself ("e-mail comments", "trader position
// analyses"): of two such words side by side the second is the noun, the
// object of the first or a compound's last; and as the last item of a list
// of nouns ("pain, piles, hernia").
void NounOfTie(i32 i) {
    if (!VerbFirstTie(i) || TieOfVerbOrAdjective(i)) return;
    const u8 c = Cls(i - 1);
    const bool adjective = Readings(i - 1) == 1 && Cat(i - 1) == 10 && (c == 'B' || c == 'C' || c == 'M' || c == 'N');
    if (!adjective && !DigitsAfterDeterminer(i - 1) && !VerbFirstTie(i - 1) && !LastOfNounList(i)) return;
    CopyReading(W(i), 0, NounReadingOf(i));
    KeepOne(i);
}

}  // namespace

void ResolveNounOrVerbTies() {
    for (i32 i = Count() - 1; i >= 1; --i) NounOfTie(i);
}

bool LastOfNounList(i32 i) {
    if (i < 2 || (Cat(i - 1) != 16 && Cat(i - 1) != 21)) return false;
    if (Readings(i - 2) != 1 || Cat(i - 2) != 10 || Cls(i - 2) != 'A') return false;
    return i + 1 >= Count() || Cat(i + 1) == 20 || Cat(i + 1) == 21 || Cat(i + 1) == 27;
}

bool Auxiliary(i32 k) { return VerbClass(k) && AuxiliaryModel(Model(k)); }

bool Were(i32 v) { return Begins(v, "were") || (v == 0 && Begins(v, "Were")); }
bool BeForm(i32 v) { return Mark(v) == '%' || Mark(v) == 165 || Were(v); }

bool GetForm(i32 k) {
    static constexpr LiteralList kGet = {"get", "gets", "got", "gotten", "getting", nullptr};
    return VerbClass(k) && IsOneOfAnyCase(k, kGet);
}

// True when one of the word's verb analyses is a form in `forms` (bit f
// for form f of the tag's low bits).
bool SpeltAsVerbForm(i32 k, u32 forms) {
    BoundedString& word = WorkWord();
    TextCopy(word, W(k).WordText);
    u16 count = 0;
    AnalyseWordForms(0, word, count, WorkSlots());
    for (i32 r = 0; r < count && r < static_cast<i32>(gWordTagCodes.count); ++r) {
        const u16 tag = gWordTagCodes[r];
        if ((tag >> 8) >= 128 && ((forms >> (tag & 15)) & 1u) != 0) return true;
    }
    return false;
}

// Form 3 is the past that is also the participle ("decided"), form 4 a
// participle of its own ("done").
bool SpeltAsParticiple(i32 k) { return SpeltAsVerbForm(k, 1u << 3 | 1u << 4); }

bool SpeltAsPresentParticiple(i32 k) { return Ends(k, "ing") && SpeltAsVerbForm(k, 1u << 2); }

bool HasVerbReading(i32 k) {
    for (i32 r = 0; r < Readings(k); ++r)
        if (Cat(k, r) >= 11 && Cat(k, r) <= 14 && VerbClass(k, r)) return true;
    return false;
}

// A verb of thinking or saying takes the clause that "it's", "they're" or
// "you're" opens with its "that" left out ("I think it's time to go", "She
// said they're friends"): the clause counts take that clause's verb for a
// second one.
bool ClauseVerb(i32 k) {
    static const char* const kStems[] = {"think", "thought", "guess", "hope", "believ", "suppos", "reckon",
                                         "say", "said", "feel", "felt", "know", "knew", "mean", "imagin",
                                         "assum", "wish", "doubt", "expect", "swear", "swore", "hear", nullptr};
    return VerbClass(k) && BeginsOneOf(k, kStems);
}

// Word i, a plural noun that is also a present verb of the third person,
// right after a "you" that a verb takes as its object, at the end of its
// clause or before a preposition: the noun that "you" determines, the
// address of a greeting or thanks ("Thank you guys.", "love you folks,",
// "Thank you guys for coming."); "you" as the subject takes no verb of the
// third person. A verb of thinking or saying takes "you" as the subject of
// its clause ("I think you likes it").
void NounAfterObjectYou(i32 i) {
    if (i < 2 || !Is(i - 1, "you") || Cat(i - 2) != 14 || !VerbClass(i - 2) || ClauseVerb(i - 2)) return;
    // A verb that takes an object and a plain verb keeps the verb for the
    // check before a preposition ("I saw you goes to school").
    const bool preposition = i + 1 < Count() && Cat(i + 1) == 15 && !BareInfinitiveVerb(i - 2);
    if (!EndsClause(i) && !preposition) return;
    const i32 n = NounReadingOf(i);
    if (n < 0 || ThirdPersonReading(i) < 0 || !PluralNounReading(i)) return;
    CopyReading(W(i), 0, n);
    KeepOne(i);
}

// Word i, a name that ends in a plural -s after "the" ("the Beatles", "the
// Netherlands", "the Andamans"): a band, a family, a country of islands or
// regions takes a plural verb as often as a singular one ("the Netherlands
// are", "the United States is"), so its number is left open.
void NameOfPluralForm(i32 i) {
    if (!OneReadingOf(i, 10) || Cls(i) != '@' || ((Feat(i) >> 2) & 3) != 1 || !IsAnyCase(i - 1, "the")) return;
    const i32 n = TextLength(i);
    if (n < 4 || Letter(i, n - 1) != 's') return;
    const u8 before = Letter(i, n - 2);
    if (before == 's' || before == 'u' || before == 'i' || before == '\'') return;
    W(i).ReadingFeatures[0] = static_cast<u8>(Feat(i) | 12);
}

// Word i, a capitalised noun that is also a verb, right after another
// capitalised word that a lower-case word precedes: the last word of a
// name ("in Camps Bay", "at Bay View"). A heading capitalises every word
// and is left alone.
void NounEndingName(i32 i) {
    const auto capital = [](i32 k) { return static_cast<i16>(W(k).WordCaseMode) > 0; };
    if (i < 2 || !capital(i) || !capital(i - 1) || capital(i - 2) || Cat(i - 2) == 20) return;
    const i32 n = NounReadingOf(i);
    if (n < 0 || !HasVerbReading(i)) return;
    CopyReading(W(i), 0, n);
    KeepOne(i);
}

// Word i, "please" at the end of its clause (or before a word the
// dictionary does not know) after a word other than a subject pronoun, an
// auxiliary or "to" (adverbs between): the word of a polite request ("Send me the file
// please.", "The bill please."), not a verb whose subject the word before
// would be.
void PoliteRequestPlease(i32 i) {
    if (i < 1 || Cat(i) != 14 || !Is(i, "please")) return;
    if (!(EndsClause(i) || UnknownWord(i + 1))) return;
    i32 b = i - 1;
    while (b > 0 && Cat(b) == 18) --b;  // "she never please"
    if (Cat(b) == 1 || Auxiliary(b) || Is(b, "to")) return;
    for (i32 r = 1; r < Readings(i); ++r) {
        if (Cat(i, r) != 18 && Cat(i, r) != 19) continue;
        CopyReading(W(i), 0, r);
        KeepOne(i);
        return;
    }
}

namespace {

// Word i is a month's name, whole or shortened ("May", "Dec.").
bool MonthName(i32 i) {
    static constexpr LiteralList kMonths = {
        "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
        "november", "december", "jan", "jan.", "feb", "feb.", "mar.", "apr", "apr.", "jun.", "jul.", "aug",
        "aug.", "sep", "sep.", "sept", "sept.", "oct", "oct.", "nov", "nov.", "dec", "dec.", nullptr};
    return i >= 0 && i < Count() && IsOneOfAnyCase(i, kMonths);
}

// Word i is an ordinal written in digits ("3rd", "27th").
bool DigitOrdinal(i32 i) {
    const u8 first = Letter(i, 0);
    if (first < '0' || first > '9') return false;  // before the length
    const i32 n = TextLength(i);
    if (n < 3) return false;
    for (i32 k = 1; k < n - 2; ++k)
        if (Letter(i, k) < '0' || Letter(i, k) > '9') return false;
    static const char* const kEndings[] = {"st", "nd", "rd", "th", "ST", "ND", "RD", "TH", nullptr};
    for (const char* const* e = kEndings; *e != nullptr; ++e)
        if (Letter(i, n - 2) == static_cast<u8>((*e)[0]) && Letter(i, n - 1) == static_cast<u8>((*e)[1])) return true;
    return false;
}

}  // namespace

// An ordinal in digits beside a month's name is the day of a date, a noun
// ("May 30th", "3rd Dec", "the 5th of July", "December 27th and 28th"), not
// the adjective of a rank ("came 3rd"). A date before a common noun
// qualifies it ("the January 19th meeting"): left to the noun group.
void DaysOfDates() {
    for (i32 i = 0; i < Count(); ++i) {
        if (!DigitOrdinal(i)) continue;
        if (i + 1 < Count() && !MonthName(i + 1) && Cls(i + 1) != '@' && HasNounReading(i + 1)) continue;
        const bool coordinated = i >= 2 && Cat(i - 1) == 16 && DigitOrdinal(i - 2) && Cat(i - 2) == 10 &&
                                 Cls(i - 2) == 'A';
        if (!(MonthName(i - 1) || MonthName(i + 1) || (Is(i + 1, "of") && MonthName(i + 2)) || coordinated)) continue;
        SetReading0(i, 10, 'A');
        W(i).ReadingFeatures[0] = 4;
        KeepOne(i);
    }
}

void NounsInNounGroups() {
    ImperativeOfMotionBeforeVerb();
    ImperativeBeforeClauseOrObject();
    AdjectiveOpeningTitle();
    NounOpeningHeading();
    NounStandingAlone();
    NounAfterInvertedBe();
    for (i32 i = 0; i < Count(); ++i) VerbBe(i);
    for (i32 i = 0; i < Count(); ++i)
        if (Readings(i) >= 2) ConjunctionBeforeClause(i);  // which takes two readings
    for (i32 i = 1; i < Count(); ++i) VerbOfWish(i);
    for (i32 i = 1; i < Count(); ++i) {
        // Most rules here choose among word i's readings and do nothing to a
        // word with one (some find no second reading to take, the others
        // give up at once): a run of them is skipped whole, since each would
        // leave the word as the one before it found it.
        if (Readings(i) >= 2) {
            InfinitiveAfterSpokenTo(i);
            NounInNounGroup(i);
            ParticipleAfterAuxiliary(i);
            NounAfterParticipleAs(i);
            AdjectiveAfterVerb(i);
            AdjectiveAfterBe(i);
            GradingAdverbAfterBe(i);
            AdjectiveBeforeClause(i);
            VerbAfterName(i);
            PlainVerbAfterBareNegation(i);
            ThirdPersonAfterBareNegation(i);
            VerbOfSubordinateSubject(i);
            VerbOfThatClause(i);
            NounAfterWhichBeforeClause(i);
            VerbBeforeObjectPronoun(i);
            VerbAfterGatheredSubject(i);
            PlainVerbBeforeIt(i);
        }
        NounAfterObjectYou(i);
        if (Readings(i) >= 2) NounEndingName(i);
        NameOfPluralForm(i);
        if (Readings(i) >= 2) {
            PoliteRequestPlease(i);
            InfinitiveAfterContractedHad(i);
            VerbAfterConjunction(i);
            VerbAfterPluralDemonstrativeGroup(i);
            NounAfterThatBeforeVerb(i);
            VerbAfterTo(i);
            InfinitiveAfterWhyNot(i);
            InfinitiveAfterRatherThan(i);
            InfinitiveAfterHelp(i);
            InfinitiveAfterMotion(i);
        }
        NounAfterPossessive(i);
        if (Readings(i) >= 2) {
            NounAfterMore(i);
            NounAfterGivenObject(i);
            ModalAfterOne(i);
            ModalAfterHow(i);
            ModalBeforeSubject(i);
            VerbAfterQuestionDo(i);
            InfinitiveAfterCausative(i);
            AdjectiveAfterPreposition(i);
            VerbAfterSubjectClause(i);
            VerbAfterQualifiedSubject(i);
            NounEndingGovernedGroup(i);
            NounAfterYouOrWe(i);
        }
    }
}

bool Doubled(i32 x, i32 y) {
    const BoundedString& a = W(x).WordText;
    const BoundedString& b = W(y).WordText;
    const i32 n = GetStringLength(a);
    if (n == 0 || n != GetStringLength(b)) return false;
    for (i32 k = 0; k < n; ++k) {
        const u8 p = a.data[k], q = b.data[k];
        if (p != q && (k > 0 || (p | 0x20) != (q | 0x20))) return false;
    }
    return true;
}

}  // namespace english

using namespace english;

namespace {

// The rules of "to" ask for "to" as written or "too" in any case: a word
// with a first byte other than "t" or "T" is refused before the call, as
// their literal tests would refuse it (no byte above ASCII lowers to "t").
bool MayBeTo(i32 i) {
    const BoundedString& t = W(i).WordText;
    return t.valid == 0 || t.count == 0 || t.data == nullptr || (t.data[0] | 0x20) == 't';
}

}  // namespace

i16 DisambiguateEnglishReadings(i16 pass) {
    PassState s;
    s.pass = pass;
    ReorderReadings();
    NounsInNounGroups();
    DaysOfDates();
    for (i32 i = 0; i < Count(); ++i) {
        if (Settled(i)) continue;
        const i32 length = TextLength(i);
        if (MayBeTo(i) && InfinitiveMarkerRules(s, i) == WordOutcome::kReturn) return s.early;
        bool skip = false;
        if (ModalRules(s, i, skip) == WordOutcome::kReturn) return s.early;
        ParticipleRules(s, i, skip);
        if (PredicatedInterjection(i)) continue;
        if ((length >= 3 && length <= 7) || length == 0) {
            const u16 r = MarkEnglishFixedExpressions(pass, static_cast<i16>(i));
            if (r != 0) s.result = static_cast<i16>(r);
            continue;
        }
        ShortWordRules(s, i, length);
    }
    if (pass == 1) MarkLinkingVerbs();
    if (pass == 32) ResolveNounOrVerbTies();
    EliminateByCategoryPairs(s);
    return s.result != 0 ? s.result : ResolveEnglishNounPhraseNumber(pass);
}

u32 gEnglishPassRuns = 0;
u32 gEnglishPassCalls = 0;

namespace {

u32 TotalReadings() {
    u32 total = 0;
    for (i32 i = 0; i < Count(); ++i) total += Readings(i);
    return total;
}

}  // namespace

i16 RunPassLoop(i16 (*pass)(i16), u8& questionFlag, u32& calls) {
    questionFlag = 0;
    pass(0);
    calls = 2;
    u32 total = TotalReadings();
    // Some rules add readings: the total need not settle, so the numbered
    // passes end after pass 31 in any case.
    for (i16 p = 1; p < 32; ++p) {
        const u32 previous = total;
        const i16 r = pass(p);
        ++calls;
        if (r == 1) questionFlag = 0x10;
        if (r == 2) questionFlag = 0x20;
        if (r > 256) break;
        total = TotalReadings();
        if (total == previous) break;
    }
    return pass(32);
}

i16 RunEnglishPasses(u8& questionFlag) {
    ++gEnglishPassRuns;
    u32 calls = 0;
    const i16 r = RunPassLoop(DisambiguateEnglishReadings, questionFlag, calls);
    gEnglishPassCalls += calls;
    return r;
}
