// Verb constructions read off the words and their dictionary forms,
// whatever reading the disambiguation kept for them: a present participle
// after the perfect "have" (40 'G'), "to" before the bare infinitive after
// "let" (40 'T') and after "worth" (40 'H'), "few" for "a few" before a
// time "ago" (40 'g'), the bare infinitive missed after "make" or "let"
// and its object (40 'c'), "of" written for "have" after a modal (40 'O'), a form of "be" right after another (40 'E'), a singular
// noun after "one of the" (40 'F'), a subject pronoun as the object of an
// opening imperative (40 'A'), a word written for its homophone where only
// the other fits ("longer then", "longer that", "so may of us", "we
// every", "I though", "she new", "quiet remarkable", "is rally trying",
// "are exited about", "I walk everyday", "wish we can", "looked likes":
// 40 'h'; "they where", "know were", "they r": 40 'w'), "it" that lacks
// its verb ("It time to go": 40 't'), a pronoun object after a verb's
// particle ("picked out them": 40 'p'), "'s" after a plural in -s ("the
// boys's room": 40 'q'), a quantifier without its "of" ("many my friends":
// 40 'k'), "rest" or "majority of" without "the" (40 'd'), a noun for its
// verb after "you" ("you intent to": 40 'v'), a preterite after the
// auxiliary "do"
// (47), and a preterite that is no participle after the perfect "have" or
// a passive "be" (46). Also a conjugated verb after "to" (40 'b'), a
// reflexive pronoun written in two words (40 'f') and a noun or an
// adjective after a modal and "not" or an adverb (40 'm'), "as" after
// "call" and its object and "since" before a length of time (40 'r'), and
// the statement's order after "nor" or "not only", "no" after a verb that
// "not" negates and a verb written for its noun after an adjective (40
// 's').
#include "rules/english/english_verb_patterns.h"

#include <array>
#include <bit>
#include <utility>

#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "inflection/english_notes.h"
#include "inflection/inflect.h"
#include "morphology/english_grades.h"
#include "morphology/word_lookup.h"
#include "rules/english/english_disambiguation.h"
#include "rules/rule_words.h"

namespace english {

using namespace rules;

bool ParticipleSpeltAsBase(i32 w, bool lowered = false);

namespace {

// The bits of small letters, 'a' as bit 0.
template <char... Letters>
constexpr u32 kFirst = ((1u << (Letters - 'a')) | ...);

// The letter word w begins with, lowered, as its kFirst bit: 0 for a text
// that begins with no letter a..z, every bit for one the tests read whole
// (invalid or empty), as the literal tests' own first-letter refusal does.
// A rule asked of every word whose every finding needs a literal at some
// word, asked before any lookup, refuses by it the words that begin with
// none of its literals' letters.
[[gnu::always_inline]] inline u32 FirstLetterBit(i32 w) {
    const BoundedString& s = W(w).WordText;
    if (s.valid == 0 || s.count == 0 || s.data == nullptr) return ~0u;
    // A byte lowers to a..z exactly when it is one with its case bit set:
    // no byte above ASCII lowers to a letter of ASCII.
    const u32 k = static_cast<u32>((s.data[0] | 0x20) - 'a');
    return k < 26 ? 1u << k : 0;
}
// The words' FirstLetterBit, worked out once a check of the word sequence
// begins: its rules ask the letter of each word some sixteen times, and no
// rule of it changes a word's text. An index outside the sentence (a
// neighbour of its first or last word) is read from its record, clamped,
// as before.
u32 gFirstLetterBits[128];
u32 gFirstLettersNoted = 0;

void NoteFirstLetters() {
    const i32 n = Count() < 128 ? Count() : 128;
    for (i32 w = 0; w < n; ++w) gFirstLetterBits[w] = FirstLetterBit(w);
    gFirstLettersNoted = static_cast<u32>(n);
}

inline u32 FirstLetterOf(i32 w) {
    return static_cast<u32>(w) < gFirstLettersNoted ? gFirstLetterBits[w] : FirstLetterBit(w);
}

// Word w begins with none of the letters (asked within the check of the
// word sequence only).
inline bool NoneOf(i32 w, u32 letters) { return (FirstLetterOf(w) & letters) == 0; }

// The verb forms the dictionary gives word i, whatever reading it kept.
struct VerbForms {
    bool base = false;      // the infinitive / present form
    bool third = false;     // the -s form
    bool past = false;      // a preterite (which may serve as participle)
    bool participle = false;
    bool ing = false;
    bool noun = false;      // some reading outside the verbs and adjectives
    bool nounOnly = false;  // a reading filed as noun and not as adjective too
    bool other = false;     // some reading outside the verbs and their participle adjectives
    bool adjective = false; // some reading filed as adjective (participle adjectives too)
    bool pluralNoun = false;
    bool singularNoun = false;  // some noun reading that is not the plural
    bool adverb = false;    // some reading filed as adverb
    bool pronoun = false;   // some reading filed as pronoun ("thing", "one")
    bool commonNoun = false;  // some reading filed as a common noun ('9')
};

// Word i's text, the capital of the sentence's first word lowered; false
// for an empty or overlong word.
bool LowerText(i32 i, BoundedString& form) {
    if (!form.valid) form.Allocate(36);
    if (TextLength(i) == 0 || TextLength(i) > 30) return false;
    CopyString(form, W(i).WordText);
    if (i == 0 && (W(i).WordCaseMode == 1 || W(i).WordCaseMode == 2)) form.data[0] = ToLowerMacRoman(form.data[0]);
    return true;
}

// A class filed as adjective, or as noun and adjective ('8' and '7' are the
// English lookup's own letters for them).
bool AdjectiveClass(u8 c) {
    return c == 'B' || c == 'C' || c == 'E' || c == 'M' || c == 'N' || c == '7' || c == '8';
}

VerbForms FormsOfText(BoundedString& form) {
    static BoundedArray<u16> tags;
    if (!tags.valid) tags.Allocate(20);
    VerbForms v;
    u16 count = 0;
    LookupWordForm(0, form, tags, count);
    for (u16 t = 0; t < count && t < tags.count; ++t) {
        const u8 cls = static_cast<u8>(tags.data[t] >> 8);
        const u8 f = static_cast<u8>(tags.data[t] & 255);
        if (cls >= 128) {
            v.base = v.base || (f & 15) == 0;
            v.third = v.third || f == 1;
            v.past = v.past || f == 3;
            v.participle = v.participle || f == 4;
            v.ing = v.ing || f == 2;
        } else if (cls != '8' && cls != ':') {
            v.other = true;
        }
        if (cls < 128 && AdjectiveClass(cls)) v.adjective = true;
        if (cls == 20 || cls == ':') v.adverb = true;
        if (cls == 'K') v.pronoun = true;
        if (cls == '9') v.commonNoun = true;
        if (cls < 128 && cls != 'B' && cls != '8' && cls != ':') {
            v.noun = true;
            v.pluralNoun = v.pluralNoun || (cls == '9' && f == 8);
            v.singularNoun = v.singularNoun || (f & 12) != 8;
            v.nounOnly = v.nounOnly || !AdjectiveClass(cls);
        }
    }
    return v;
}

// The verb forms of word i; all in small letters where its capital is
// the line's style and not a name's.
VerbForms FormsOf(i32 i, bool lowered = false) {
    static BoundedString form;
    if (!LowerText(i, form)) return VerbForms{};
    if (lowered)
        for (i32 k = 0; form.data[k] != 0; ++k) form.data[k] = ToLowerMacRoman(form.data[k]);
    return FormsOfText(form);
}

// A capital that is the style of the line and not a name's: word w and the
// word before it, which is not the line's first, are both written with a
// capital initial (a title capitalised word by word: "The Air We Breath")
// or both all in capitals. "I" is a capital wherever it stands and tells
// nothing of the line.
bool CapitalOfTheLine(i32 w) {
    const i32 p = w - 1;
    if (W(w).WordCaseMode == 0 || W(p).WordCaseMode == 0 || p <= OpeningWord() || Is(p, "I")) return false;
    return (W(w).WordCaseMode >= 3) == (W(p).WordCaseMode >= 3);
}

// The extent of a code 40 finding whose explanation names the kinds of
// the reported word and the word before it.
constexpr u16 kTypesExtent = 127;

RuleReport Finding(RuleCode code, i32 pos, u8 variant) {
    RuleReport r;
    r.code = code;
    r.pos = pos;
    r.variant = variant;
    r.extent = kNoCorrection;
    return r;
}

bool PronounObject(i32 i) {
    static constexpr LiteralList kIndefinite = {"anyone", "anybody", "everyone", "everybody", "someone", "somebody",
                                                "nobody", "one", nullptr};
    return Cat(i) == 1 || Cat(i) == 2 || IsOneOf(i, kIndefinite);
}

// Words that open a noun phrase or stand for one: after a verb form they
// make it the verb of the clause, not a noun or an adjective.
bool OpensObject(i32 i) { return i < Count() && (Cat(i) == 1 || Cat(i) == 2 || Cat(i) == 7 || Cat(i) == 8); }

bool AtEnd(i32 i) { return i >= Count() || Cat(i) == 20 || Cat(i) == 21; }

// 40 'G': "we have working on it", "I've being playing": the perfect
// "have" after its subject pronoun takes the past participle; a present
// participle after it is no verb group. A form that is also a noun ("have
// feeling in") passes unless an object follows it; one filed as noun or
// adjective ("working") does not; "something", "nothing" and the like are
// nouns.
bool ParticipleAfterHave(i32 g) {
    const i32 h = g - 1;
    if (h < 1 || Cat(h) != 14 || Model(h) != 38 || Cat(h - 1) != 1) return false;
    if (!(Is(h, "have") || Is(h, "has") || Is(h, "had"))) return false;
    if (TextLength(g) < 5 || !Ends(g, "ing") || Ends(g, "thing")) return false;
    if (Is(g, "being")) return true;
    const VerbForms v = FormsOf(g);
    if (!v.ing) return false;
    if (OpensObject(g + 1)) return true;
    // A noun that is also an adverb and ends the clause ("today",
    // "tomorrow", "home") stands as the adverb: no noun follows it.
    const bool adverbAfter = Cat(g + 1) == 18 || (FormsOf(g + 1).adverb && AtEnd(g + 2));
    if (!v.nounOnly && (AtEnd(g + 1) || Cat(g + 1) == 15 || adverbAfter)) return true;
    // The contracted "'ve" is only ever the helping verb ("they've doing
    // today", "what they've doing and"): before a conjunction or a word of
    // the day it takes no present participle either. Written out, "have"
    // may own the thing ("they have writing and art classes").
    static constexpr LiteralList kDays = {"today", "tonight", "tomorrow", "now", nullptr};
    const bool contracted = W(h).EndOffset + 1 - W(h).StartOffset != static_cast<u32>(TextLength(h));
    return contracted && Is(h, "have") && !v.nounOnly && (Cat(g + 1) == 16 || Cat(g + 1) == 17 || IsOneOf(g + 1, kDays));
}

// The word after "to" is a verb's base form, read or looked up.
bool BaseVerbAfter(i32 to) {
    const i32 v = to + 1;
    if (!Is(to, "to") || v >= Count() || Cat(v) == 1 || Cat(v) == 2 || Cat(v) == 7 || Cat(v) == 8) return false;
    return Cat(v) == 13 || FormsOf(v).base;
}

// 40 'T': "let him to decide": after "let" and its object the infinitive
// is bare. The object is a pronoun, or two ("let's you"), or "no one",
// also after the "us" of "let's" ("let's any one to create").
// Whatever "let" was read as, a noun takes no object pronoun and "to"
// ("works and lets someone to connect": read as the plural noun after
// "and").
i32 ToAfterLet(i32 l) {
    static constexpr LiteralList kLet = {"let", "lets", "letting", "let's", nullptr};
    if (!IsOneOf(l, kLet)) return -1;
    const VerbForms f = FormsOf(l);
    if (Cat(l) != 14 && Cat(l) != 13 && !(f.base || f.third || f.ing)) return -1;
    i32 k = l + 1;
    for (i32 n = 0; n < 3 && k < Count() && (PronounObject(k) || Is(k, "no") || Is(k, "any") || Is(k, "some")); ++n) ++k;
    if (k == l + 1 || !BaseVerbAfter(k)) return -1;
    return k + 1;
}

// 40 'c': "it made me to laugh", "made him telling her", "let me
// knowing": after "make" or "let" and a personal pronoun object the verb
// stands bare, neither after "to" ("let" + "to" is 'T') nor in -ing. An
// -ing form that is also an adjective or a noun may be the object's
// complement ("made them exciting games", "made her living"): it is the
// verb only before an object of its own.
bool CausativeVerbForm(i32 i) {
    static constexpr LiteralList kMake = {"make", "makes", "made", "making", nullptr};
    static constexpr LiteralList kLet = {"let", "lets", "letting", nullptr};
    static constexpr LiteralList kPersons = {"me", "him", "her", "us", "them", "you", nullptr};
    if (i >= 3 && Is(i - 1, "to") && IsOneOf(i - 2, kPersons) && IsOneOfAnyCase(i - 3, kMake))
        return BaseVerbAfter(i - 1);
    if (i < 2 || !IsOneOf(i - 1, kPersons) || !(IsOneOfAnyCase(i - 2, kMake) || IsOneOfAnyCase(i - 2, kLet)) ||
        !Ends(i, "ing"))
        return false;
    const VerbForms v = FormsOf(i);
    if (!v.ing) return false;
    if (!v.adjective && !v.noun) return true;
    return i + 1 < Count() && (Cat(i + 1) == 1 || Cat(i + 1) == 2 || Cat(i + 1) == 7 || IsOneOf(i + 1, kPersons));
}

// 40 'H': "worth to try" for "worth trying".
bool ToAfterWorth(i32 v) { return v >= 2 && Is(v - 2, "worth") && BaseVerbAfter(v - 1); }

// 40 'O': "must of missed": after a modal (or "had") "of" stands for the
// "have" of a perfect infinitive; a participle follows, maybe after an
// adverb.
bool OfAfterModal(i32 o) {
    static constexpr LiteralList kModals = {"could", "would", "should", "must", "might", "may", "had", nullptr};
    if (!Is(o, "of") || o < 1) return false;
    const i32 m = Is(o - 1, "not") && o >= 2 ? o - 2 : o - 1;
    // Before "not" the word is the modal whatever it was read as ("Mustn't
    // of", where the sentence's first word may be read as the noun).
    if (!IsOneOfAnyCase(m, kModals) || (Cat(m) != 14 && m == o - 1)) return false;
    // One adverb of time or degree may come between ("could of just
    // been"); "of course" is no such pair.
    static constexpr LiteralList kBetween = {"just", "never", "already", "really", "also", "even", "ever",
                                             "easily", "probably", "all", nullptr};
    i32 p = o + 1;
    if (p < Count() - 1 && IsOneOf(p, kBetween)) ++p;
    // "of" closing the clause after the modal stands for the "have" that
    // the participle left out ("mightn't of.").
    if (AtEnd(p)) return true;
    // A capital after "could of" is a slip of the writer's, no name ("could
    // of Put"): the word is looked up in small letters.
    const bool capital = W(p).WordCaseMode == 1;
    const VerbForms v = FormsOf(p, capital);
    // After a true modal a past form is the participle, even one that is
    // also a noun ("must of left", "could of found"); after "had" such a
    // word may be what was had. So is the plain form of a verb whose
    // participle is spelt the same ("could of put", "would of come").
    if (v.participle || (v.past && (!v.noun || !Is(m, "had")))) return true;
    return !Is(m, "had") && v.base && ParticipleSpeltAsBase(p, capital);
}

const char* const kFiniteBe[] = {"am", "is", "are", "was", "were", nullptr};

bool FiniteBe(i32 i) { return Cat(i) == 14 && IsOneOf(i, kFiniteBe); }

// Two different finite forms of "be" in a row ("this is are unusual").
// They meet rightly only where the first closes a clause that is the
// second's subject: one opened by a relative or question word ("what they
// are is", "where we were was") or one without its relative after a noun
// ("the way things are is", "all it was was").
bool FiniteBeAfterFiniteBe(i32 b) {
    if (b < 2 || !FiniteBe(b) || !FiniteBe(b - 1)) return false;
    if (CompareStrings(W(b).WordText, W(b - 1).WordText) == kCompareEqual) return false;  // "it is is"
    static constexpr LiteralList kOpeners = {"what", "whatever", "whoever", "who", "where", "how", "why", "when",
                                             "which", "that", nullptr};
    for (i32 k = 0; k < b - 1; ++k)
        if (Cat(k) == 5 || Cat(k) == 17 || IsOneOfAnyCase(k, kOpeners)) return false;
    const i32 subject = b - 2;
    if (subject >= 1 && (Cat(subject) == 10 || Cat(subject) == 1 || Cat(subject) == 4 || Cat(subject) == 6)) {
        const i32 p = subject - 1;
        if (Cat(p) == 10 || Cat(p) == 6 || Cat(p) == 4 || Is(p, "all")) return false;
    }
    return true;
}

// 40 'E': "is been tracked", "I am not be", "this is are": a finite form
// of "be" is followed by no other form of "be".
bool BeAfterBe(i32 b) {
    if (FiniteBeAfterFiniteBe(b)) return true;
    if (!(Is(b, "be") || Is(b, "been")) || b < 1) return false;
    return FiniteBe(b - 1) || (b >= 2 && Is(b - 1, "not") && FiniteBe(b - 2));
}

// 40 'U': "nor" closing a pair that "either" opened, or "or" closing one
// that "neither" opened ("either ate nor watched", "neither tea or
// coffee"). The opener is the nearest one before with no other "or",
// "nor" or sign between; it is a conjunction only before a word (not a
// sign or "of": "me neither, or", "either of them") and "neither" not
// before a verb ("neither do I, or"). A "nor" before an auxiliary opens a
// clause of its own after a negation ("didn't like either one, nor did
// she").
bool MismatchedPairClose(i32 i) {
    if (NoneOf(i, kFirst<'n', 'o'>)) return false;
    const bool nor = Is(i, "nor");
    if (!nor && !Is(i, "or")) return false;
    static constexpr LiteralList kAuxiliaries = {"do", "does", "did", "can", "could", "will", "would", "shall",
                                                 "should", "may", "might", "must", "is", "are", "was", "were",
                                                 "am", "have", "has", "had", nullptr};
    if (nor && i + 1 < Count() && IsOneOf(i + 1, kAuxiliaries)) return false;
    static constexpr LiteralList kEither = {"either", "Either", nullptr};
    static constexpr LiteralList kNeither = {"neither", "Neither", nullptr};
    for (i32 k = i - 1; k >= 0; --k) {
        if (Is(k, "or") || Is(k, "nor") || Cat(k) == 27) return false;
        const bool either = IsOneOf(k, kEither);
        if (!either && !IsOneOf(k, kNeither)) continue;
        if (k + 1 >= i || Is(k + 1, "of") || Cat(k + 1) >= 20 || (!either && Cat(k + 1) == 14)) return false;
        return either == nor;
    }
    return false;
}

// 40 'R': a helping verb written as the contracted end of the word before
// ("he's", "I'm", "they'll") closing its sentence or clause ("the kind of
// person he's", "Yes, I'm."): a contracted form stands only before what it
// helps. Before a comma the words after may still be its own ("I've,
// frankly, no idea"). The two words of a contraction share the written
// word's offsets.
bool StrandedContraction(i32 i) {
    static constexpr LiteralList kHelpers = {"is", "has", "are", "am", "have", "will", "would", "had", nullptr};
    if (i < 1 || W(i).StartOffset != W(i - 1).StartOffset || !IsOneOf(i, kHelpers)) return false;
    if (i + 1 >= Count()) return true;
    const u8 c = Letter(i + 1, 0);
    return Cat(i + 1) >= 20 && (c == '.' || c == ';' || c == ':' || c == '!' || c == '?');
}

// 40 'J': "of" between "a little" and a bare noun ("a little of
// practice"): "a little" goes straight before what it measures, and "a
// little of" takes a part of something named ("a little of the cake", "a
// little of it", "a little of everything"). A capital or a possessive
// after "of" names something ("a little of Paris", "a little of Tom's").
bool OfAfterALittle(i32 i) {
    if (i < 2 || i + 1 >= Count() || !Is(i, "of") || !Is(i - 1, "little") || !(Is(i - 2, "a") || Is(i - 2, "A"))) return false;
    const i32 n = i + 1;
    return Cat(n) == 10 && Letter(n, 0) >= 'a' && Letter(n, 0) <= 'z' && !Ends(n, "'s") && !Ends(n, "s'");
}

// 40 'j': "of" between an adjective that "as", "so", "too" or "how"
// grades and "a" ("as large of a batch", "too short of a time"): the
// graded adjective goes straight before the article ("as large a batch");
// "of" follows the words of quantity alone ("as much of a", "too little of
// an"). An adjective that takes its own "of" keeps it ("so proud of a
// son", "as aware of an issue"), and so do "well" and "ill" after a verb
// of speaking or thinking ("thought so well of a man"); "part" is the
// noun ("as part of an").
bool OfAfterGradedAdjective(i32 i) {
    static constexpr LiteralList kGrades = {"as", "so", "too", "how", nullptr};
    static constexpr LiteralList kTakeOf = {
        "afraid", "aware", "unaware", "fond", "proud", "ashamed", "jealous", "envious", "sure", "unsure",
        "certain", "conscious", "capable", "incapable", "full", "empty", "devoid", "bereft", "tired", "sick",
        "weary", "wary", "guilty", "innocent", "ignorant", "worthy", "unworthy", "deserving", "desirous",
        "careful", "careless", "mindful", "heedless", "forgetful", "neglectful", "observant", "free", "clear",
        "independent", "typical", "characteristic", "indicative", "representative", "reminiscent", "suggestive",
        "illustrative", "critical", "supportive", "appreciative", "respectful", "tolerant", "intolerant",
        "protective", "possessive", "suspicious", "scared", "frightened", "terrified", "glad", "sensible",
        "confident", "convinced", "hopeful", "fearful", "doubtful", "contemptuous", "enamoured", "enamored", "shy",
        "wide", "well", "ill", nullptr};
    static constexpr LiteralList kQuantities = {"much", "little", "many", "few", "more", "less", "enough", nullptr};
    if (i < 2 || i + 1 >= Count() || !Is(i, "of") || !(Is(i + 1, "a") || Is(i + 1, "an"))) return false;
    const i32 adj = i - 1;
    if (!IsOneOfAnyCase(adj - 1, kGrades) || W(adj).WordCaseMode != 0 || IsOneOf(adj, kQuantities) ||
        IsOneOf(adj, kTakeOf))
        return false;
    const VerbForms v = FormsOf(adj);
    if (!v.adjective || v.past || v.ing || Is(adj, "part")) return false;
    // "so nice of a stranger to stop": the adjective judges the one named
    // after "of" by what the infinitive says; "too" pairs with its own
    // "to" ("too uncommon of a practice to be the default").
    if (IsAnyCase(adj - 1, "too")) return true;
    for (i32 k = i + 3; k < Count() && k <= i + 6; ++k)
        if (Is(k, "to")) return false;
    return true;
}

// 40 'l': "every software", "one information": a word that counts one
// thing at a time before a noun that has no plural, neither in the
// dictionary nor as a known "-s" form, so is not counted ("all software",
// "any information"). The noun must head its phrase: before another noun
// it qualifies that one ("another software router"), and "of" may take a
// part of it ("each feedback of"); a participle may follow ("every
// software known").
bool UncountedAfterCountWord(i32 n) {
    static constexpr LiteralList kCounts = {"every", "each", "another", "one", nullptr};
    if (n < 1 || W(n).WordCaseMode != 0 || Cat(n) != 10 || Cls(n) != 'A' || !IsOneOfAnyCase(n - 1, kCounts))
        return false;
    if (n + 1 < Count()) {
        const u8 c = Cat(n + 1);
        const VerbForms after = FormsOf(n + 1);
        const bool participle = (after.participle || after.past) && !after.noun;
        if (Is(n + 1, "of") || !(c == 11 || (c >= 14 && c <= 17) || c >= 20 || participle)) return false;
    }
    const VerbForms v = FormsOf(n);
    if (!v.singularNoun || v.pluralNoun || v.adjective || v.base || v.third || v.past || v.ing || HasPluralForm(n))
        return false;
    static BoundedString form;
    if (!LowerText(n, form) || GetStringLength(form) > 30) return false;
    const i32 len = GetStringLength(form);
    form.data[len] = 's';
    form.data[len + 1] = 0;
    const VerbForms plural = FormsOfText(form);
    return !(plural.noun || plural.pluralNoun || plural.singularNoun || plural.base || plural.third || plural.adjective ||
             plural.other);
}

// 40 'I': a round number after "few" with no determiner before it ("few
// million people attended"): a round number is counted by "a few" ("a few
// hundred"), or by "few" after a determiner ("the few hundred who came",
// "every few thousand miles").
bool RoundNumberAfterBareFew(i32 i) {
    static constexpr LiteralList kRound = {"hundred", "thousand", "million", "billion", "dozen", nullptr};
    if (i < 1 || NoneOf(i - 1, kFirst<'f'>) || !IsOneOf(i, kRound) || !(Is(i - 1, "few") || Is(i - 1, "Few")))
        return false;
    const i32 d = i - 2;
    return d < 0 || (Cat(d) != 7 && Cat(d) != 8 && Cat(d) != 4 && Cls(d) != 'D');
}

// 40 'g': "few" with no determiner before units of time and "ago" ("I
// left few days ago"): "few" alone means "not many", and a short while
// back is counted by "a few"; after a determiner or a word of degree
// "few" keeps its own sense ("the few days ago", "very few days ago").
bool BareFewBeforeAgo(i32 i) {
    static constexpr LiteralList kUnits = {"second", "seconds", "minute", "minutes", "hour", "hours", "day", "days",
                                           "week", "weeks", "month", "months", "year", "years", "decade", "decades",
                                           nullptr};
    if (i < 1 || i + 1 >= Count() || NoneOf(i + 1, kFirst<'a'>) || !IsOneOf(i, kUnits) || !Is(i + 1, "ago"))
        return false;
    if (!(Is(i - 1, "few") || Is(i - 1, "Few"))) return false;
    const i32 d = i - 2;
    return d < 0 || (Cat(d) != 7 && Cat(d) != 8 && Cat(d) != 4 && Cat(d) != 18 && Cls(d) != 'D');
}

// 40 'o': a helping verb before its subject pronoun in a question put
// after a verb of knowing or asking ("I wonder how important is it", "I
// don't know what should I do"): the question keeps a statement's order.
// Only adjectives and adverbs stand between the question word and the verb
// ("how much", "how important"); "do" and "have" before a pronoun that ends
// the clause are the verbs themselves ("I wonder what did it").
// The verbs of knowing or asking that take an indirect question, by their
// first letters.
const char* const kAsking[] = {"wonder", "know", "ask", "tell", "understand", "remember", "forget",
                               "explain", "decide", "knew", "told", "forgot", nullptr};

bool InvertedIndirectQuestion(i32 i) {
    static constexpr LiteralList kHelpers = {"is", "are", "was", "were", "am", "do", "does", "did", "can", "could",
                                             "will", "would", "should", "shall", "may", "might", "must",
                                             "has", "have", "had", nullptr};
    static constexpr LiteralList kSubjects = {"I", "i", "you", "he", "she", "it", "we", "they", nullptr};
    static constexpr LiteralList kQuestion = {"what", "where", "when", "why", "how", "who", "whom", "which", nullptr};
    if (i < 2 || i + 1 >= Count()) return false;
    // The question word before is asked first: it refuses more words than
    // the helping verb and its pronoun do.
    bool asked = false;
    for (i32 w = i - 1; w >= 1 && w >= i - 3; --w) {
        if (IsOneOf(w, kQuestion)) {
            asked = BeginsOneOf(w - 1, kAsking);
            break;
        }
        if ((Cat(w) != 10 && Cat(w) != 18) || Is(w, "to")) return false;  // "how to do it"
    }
    if (!asked || !IsOneOf(i, kHelpers) || !IsOneOf(i + 1, kSubjects)) return false;
    return FiniteBe(i) || (i + 2 < Count() && Cat(i + 2) < 20);
}

bool PreteriteOfAnotherVerb(i32 i);

// A subject and its finite verb from word k on: a subject pronoun, or a
// group of determiners, nouns and adjectives, then a conjugated verb ("then
// it fails", "then the text wraps", "were the key is").
bool ClauseFrom(i32 k) {
    i32 j = k;
    if (j < Count() && Cat(j) == 1) ++j;
    else
        while (j < Count() && (Cat(j) == 7 || Cat(j) == 8 || Cat(j) == 10)) ++j;
    return j > k && j < Count() && Cat(j) == 14;
}

// The -er form of an adjective or adverb that our dictionary grades with
// the ending ("longer", "later", "earlier", "bigger").
bool GradedWithEnding(i32 w) {
    Work36 form;
    return TextLength(w) >= 5 && Ends(w, "er") && LowerText(w, form.s) && EnglishGradedWithEnding(form.s);
}

// A comparative: "more", "less", "better", ..., a graded -er form, or an
// adjective or adverb after "more", "less" or "fewer".
bool Comparative(i32 w) {
    static constexpr LiteralList kIrregular = {"more", "less", "fewer", "better", "worse", "further", "farther",
                                               "rather", nullptr};
    static constexpr LiteralList kDegree = {"more", "less", nullptr};
    if (w < 0) return false;
    if (IsOneOfAnyCase(w, kIrregular)) return true;
    // 30: an adjective opening the phrase after a verb
    if (!HasReadingOfCategory(w, 10) && !HasReadingOfCategory(w, 18) && Cat(w) != 30) return false;
    return GradedWithEnding(w) || (w >= 1 && IsOneOfAnyCase(w - 1, kDegree));
}

// 40 'h': "then" right after a comparative, before the second term of the
// comparison ("longer then the other", "less then you"); "then" that opens
// a clause with its subject and verb ("if it gets bigger then it fails")
// or ends one ("see you later then") is the adverb, and so is "then"
// before a verb, which orders two actions ("walk two more blocks then
// turn"), unless after "rather".
bool ThenForThan(i32 w) {
    if (w < 1 || w + 1 >= Count() || !Is(w, "then") || Cat(w + 1) >= 20) return false;
    if ((Cat(w + 1) == 13 || Cat(w + 1) == 14) && !Is(w - 1, "rather")) return false;
    return Comparative(w - 1) && !ClauseFrom(w + 1);
}

// 40 'h': "that" right after the -er form of an adjective or adverb,
// before a noun group ("slower that the same one", "longer that screen
// height", "bigger that 1024", "better that others"): the second term of
// a comparison. "that" that opens a clause ("better that you go", "bigger
// that it fails") is the conjunction, and so is "that" after "so" or
// "such" ("so much bigger that").
bool ThatForThan(i32 w) {
    static constexpr LiteralList kResult = {"so", "such", nullptr};
    static constexpr LiteralList kDemonstratives = {"this", "that", "these", "those", nullptr};
    static constexpr LiteralList kIrregular = {"better", "worse", nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "that")) return false;
    if (!GradedWithEnding(w - 1) && !IsOneOfAnyCase(w - 1, kIrregular)) return false;
    if (!HasReadingOfCategory(w - 1, 10) && !HasReadingOfCategory(w - 1, 18) && Cat(w - 1) != 30) return false;
    for (i32 k = w - 2; k >= 0 && k >= w - 4; --k)
        if (IsOneOfAnyCase(k, kResult)) return false;
    // After a determiner or a noun the word is the noun or an adjective
    // that qualifies one ("a version number that", "the bigger that").
    if (w >= 2 && (Cat(w - 2) == 7 || Cat(w - 2) == 8 || (Cat(w - 2) == 10 && Cls(w - 2) == 'A'))) return false;
    // Before a singular noun "that" may be the demonstrative ("easier that
    // way"); it points at no plural nor a compound's first noun.
    const u8 c = Cat(w + 1);
    const bool group = c == 7 || c == 8 ||
                       (c == 10 && Cls(w + 1) == 'A' && (Feat(w + 1) == 8 || (w + 2 < Count() && Cat(w + 2) == 10)));
    return group && !IsOneOf(w + 1, kDemonstratives) && !ClauseFrom(w + 1);
}

// 40 'h': "that" between "more", "less" or "rather" and an adjective or
// an adverb ("more that likely", "less that ideal"): the second term of
// the comparison, "than", was meant. After an article the comparative
// opens a clause of its own ("the more that ..."), and before a noun
// "that" is the demonstrative ("more that way").
bool ThatForThanAfterMore(i32 w) {
    static constexpr LiteralList kMore = {"more", "less", "rather", nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "that") || !IsOneOfAnyCase(w - 1, kMore)) return false;
    if (w >= 2 && Cat(w - 2) == 7) return false;
    const u8 c = Cat(w + 1);
    return (c == 18 && Cls(w + 1) == 20) || ((c == 10 || c == 30) && AdjectiveClass(Cls(w + 1)));
}

// 40 'h': "may" before "of" and a pronoun or a determiner ("so may of
// us", "like may of you", "may of the files"): the modal takes no "of";
// "many" was meant.
bool MayForMany(i32 w) {
    static constexpr LiteralList kAfter = {"them", "us", "you", "these", "those", "the", "my", "our", "your",
                                           "their", "his", "her", "its", nullptr};
    // The correction keeps the word before: a mark there gives none.
    if (w < 1 || Cat(w - 1) == 20 || Cat(w - 1) == 21) return false;
    return w + 2 < Count() && Is(w, "may") && Is(w + 1, "of") && IsOneOf(w + 2, kAfter);
}

// 40 'f': "self" or "selves" apart from the pronoun before it ("trust
// your self", "ask them selves"): the reflexive pronoun is one word. A
// hyphen after it joins a compound ("your self - worth"), and "self"
// before its verb is the noun, the subject ("your self is what matters").
bool ReflexiveApart(i32 w) {
    if (w < 1 || NoneOf(w, kFirst<'s'>) || !(IsAnyCase(w, "self") || IsAnyCase(w, "selves")) ||
        JoinedWordAt(w) == nullptr)
        return false;
    return w + 1 >= Count() || (Letter(w + 1, 0) != '-' && Cat(w + 1) != 14);
}

// The verb a "self" word makes with its next part: "self-harming",
// "self-taught" in one word (the part after the hyphen), or "self" apart
// before its verb ("they self harmed"). "self" after a determiner, a
// possessive or an adjective is the noun ("her true self reveals
// itself"), and so is a one-word compound there ("the self-employed
// themselves"). Returns the verb's word, or -1.
i32 SelfMadeVerb(i32 w) {
    static BoundedString tail;
    if (w >= 1 && ((Cat(w - 1) >= 3 && Cat(w - 1) <= 9) || Cls(w - 1) == 'B' || Ends(w - 1, "'s"))) return -1;
    const i32 n = TextLength(w);
    if (n > 5 && n <= 30 && (BeginsLiteral(w, "self-") || BeginsLiteral(w, "Self-"))) {
        LowerText(w, tail);
        for (i32 k = 5; k <= n; ++k) tail.data[k - 5] = tail.data[k];
        const VerbForms v = FormsOfText(tail);
        return v.base || v.third || v.past || v.participle || v.ing ? w : -1;
    }
    if (!IsAnyCase(w, "self") || w + 1 >= Count()) return -1;
    const VerbForms v = FormsOf(w + 1);
    return v.base || v.third || v.past || v.participle || v.ing ? w + 1 : -1;
}

// 40 'x': a verb made with "self" already says that its subject acts on
// itself, so a reflexive pronoun after it repeats that ("self-harming
// himself", "self taught myself", "self-host it yourself"). The pronoun
// follows the verb, or its pronoun object, or "to". Returns how many words
// before the reflexive the "self" word stands, or 0.
i32 ReflexiveAfterSelfVerb(i32 w) {
    static constexpr LiteralList kReflexives = {"myself", "yourself", "himself", "herself", "itself", "oneself",
                                                "ourselves", "yourselves", "themselves", "themself", nullptr};
    if (w < 1 || !IsOneOfAnyCase(w, kReflexives)) return 0;
    i32 v = w - 1;
    if (v >= 1 && (Is(v, "to") || (Cat(v) == 2 && !IsOneOfAnyCase(v, kReflexives)) || Is(v, "one"))) --v;
    for (i32 self = v; self >= 0 && self >= v - 1; --self)
        if (SelfMadeVerb(self) == v) return w - self;
    return 0;
}

// 40 'x': "out" right after "without", before the noun group that
// "without" governs ("without out any warning", "without out delay"): a
// preposition takes its object, not a particle, and "out" repeats the end
// of "without".
bool OutAfterWithout(i32 w) {
    if (w < 1 || w + 1 >= Count() || !IsAnyCase(w, "out") || !IsAnyCase(w - 1, "without") || Cat(w + 1) == 20 ||
        Cat(w + 1) == 21 || Is(w + 1, "of"))
        return false;
    return Cat(w + 1) == 7 || Cat(w + 1) == 8 || Cat(w + 1) == 10 || Cat(w + 1) == 6 || FormsOf(w + 1).noun;
}

// 40 'f': a word of two parts written apart, each part a word of its own
// that never stands beside the other: "all" grades no conjunction ("all
// though" for "although"), nor does "likely" qualify a "hood" ("likely
// hood" for "likelihood"). "all ready" is the adjective after "all" too
// ("they were all ready"): only before a word that can only be an
// adjective, which "ready" cannot take, is it the adverb "already" ("the
// notes are all ready relevant"). "hand full of" is the noun "handful"
// where "hand" has no determiner of its own ("Hand full of tales") or
// "a" counts the whole ("a hand full of berries"); "his hand, full of
// ink" and "her hand full of rings" keep the hand.
bool PartsApart(i32 w) {
    // The second parts JoinedWordAt joins besides "self" and "selves": a
    // word of none of them is refused by its first letter.
    static constexpr LiteralList kSecondParts = {"though", "ready", "hood", "full", nullptr};
    if (w < 1 || !IsOneOfAnyCase(w, kSecondParts) || JoinedWordAt(w) == nullptr) return false;
    if (IsAnyCase(w, "full"))
        return w + 1 < Count() && Is(w + 1, "of") && (w == 1 || Is(w - 2, "a") || (w == 2 && Is(w - 2, "A")));
    if (!IsAnyCase(w, "ready")) return true;
    if (w + 1 >= Count()) return false;
    const VerbForms v = FormsOf(w + 1);
    return v.adjective && !v.noun && !v.adverb && !v.base && !v.third && !v.past && !v.participle && !v.ing;
}

// 40 'w': "where" right after "we", "they", or "you" opening its clause,
// before a word ("They where happy"): an adverb of place has no place
// between the subject and what is said of it; "you" after a verb is its
// object ("show you where it is").
bool WhereForWere(i32 w) {
    static constexpr LiteralList kSubjects = {"we", "they", nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "where") || Cat(w + 1) >= 20) return false;
    if (IsOneOfAnyCase(w - 1, kSubjects)) return true;
    return IsAnyCase(w - 1, "you") && (w == 1 || Cat(w - 2) >= 20 || Cat(w - 2) == 16 || Cat(w - 2) == 17);
}

// 40 'p': "picked out them", "gave away us": a pronoun object of a verb
// with an adverb particle goes between the two ("picked them out"). Only
// the particles that are no prepositions count ("climbed up them" and "got
// off it" are right), and only the pronouns that are objects alone: "it"
// and "you" may open the clause that follows ("found out it was late").
bool ParticleBeforePronoun(i32 w) {
    static constexpr LiteralList kParticles = {"out", "away", "back", nullptr};
    static constexpr LiteralList kObjects = {"me", "him", "us", "them", nullptr};
    const i32 v = w - 2;
    if (w < 2 || Cat(v) < 11 || Cat(v) > 14 || !VerbClass(v)) return false;
    return IsOneOf(w, kObjects) && IsOneOf(w - 1, kParticles);
}

// 40 'q': "the boys's bedrooms": a plural in -s takes the apostrophe alone
// ("the boys' bedrooms"). The word without its "'s" is a plural noun and
// no singular one ("the boss's office", "the process's memory" are right);
// a name keeps its "'s" ("Jones's"), and so does a word with capitals.
bool ApostropheSAfterPlural(i32 w) {
    static BoundedString form;
    if (!form.valid) form.Allocate(36);
    if (W(w).WordCaseMode != 0) return false;
    // The ending is read on the word itself: most words are refused before
    // their copy.
    const i32 n = TextLength(w);
    if (n < 5 || n > 30 || Letter(w, n - 1) != 's' || Letter(w, n - 2) != '\'' || Letter(w, n - 3) != 's')
        return false;
    LowerText(w, form);
    form.data[n - 2] = 0;
    const VerbForms v = FormsOfText(form);
    return v.pluralNoun && !v.singularNoun && !(v.base || v.third || v.past || v.participle || v.ing);
}

// The group "the" opens at t after "many", "several", "most" or "some"
// ends in a plural noun, adjectives and nouns before it ("some the config
// files").
bool PluralGroupAfterThe(i32 t) {
    static constexpr LiteralList kQuantifiers = {"many", "several", "most", "some", nullptr};
    if (!IsOneOfAnyCase(t - 1, kQuantifiers) || W(t - 1).WordCaseMode > 1) return false;
    i32 k = t + 1;
    while (k + 1 < Count() && (Cat(k + 1) == 10 || Cat(k + 1) == 30) && !PluralNounForm(k)) ++k;
    return PluralNounForm(k) && !SingularNounForm(k) && (k + 1 >= Count() || Cat(k + 1) != 10);
}

// 40 'k': "many my friends", "several their ideas": a quantifier takes a
// group that a possessive or a demonstrative opens through "of" ("many of
// my friends"); "all", "both" and "half" need none ("all my friends").
// "the" opens such a group too ("some the trees"), but "some" before it
// may be an object of its own ("gave some the impression that"): the
// group counts only when its head is a plural noun.
bool QuantifierWithoutOf(i32 w) {
    static constexpr LiteralList kQuantifiers = {"many", "several", "few", "most", "each", nullptr};
    static constexpr LiteralList kDeterminers = {"my", "your", "his", "our", "their", "its", "these", "those", nullptr};
    if (w < 1 || w + 1 >= Count() || Cat(w + 1) != 10) return false;
    if (IsOneOf(w, kDeterminers) && IsOneOfAnyCase(w - 1, kQuantifiers)) return true;
    return Is(w, "the") && PluralGroupAfterThe(w);
}

// 40 'd': "drank rest of the beer", "for majority of them": a noun that
// names a part of a definite whole after its "of" takes "the" ("the rest
// of", "the majority of"); right after a verb or a preposition it lacks
// it. Before an indefinite group "rest" may be the noun of its own ("need
// rest of a kind").
bool PartWithoutThe(i32 w) {
    static constexpr LiteralList kParts = {"rest", "remainder", "majority", nullptr};
    static constexpr LiteralList kWholes = {"the", "my", "your", "his", "her", "its", "our", "their", "this",
                                            "that", "these", "those", "it", "them", "us", "you", nullptr};
    if (w < 1 || w + 2 >= Count() || !Is(w + 1, "of") || !IsOneOf(w, kParts) || !IsOneOf(w + 2, kWholes))
        return false;
    return Cat(w - 1) >= 11 && Cat(w - 1) <= 15;
}

// 40 'h': "likes" right after a verb of seeming ("looked likes a diary",
// "sounds likes fun"): the preposition "like" was meant; the noun pairs
// with "and" ("feels likes and dislikes").
bool LikesForLike(i32 w) {
    static constexpr LiteralList kSeeming = {"look", "looks", "looked", "looking", "seem", "seems", "seemed",
                                             "sound", "sounds", "sounded", "feel", "feels", "felt", "taste",
                                             "tastes", "tasted", "smell", "smells", "smelled", nullptr};
    return w >= 1 && IsAnyCase(w, "likes") && IsOneOfAnyCase(w - 1, kSeeming) && !Is(w + 1, "and");
}

// The subject pronoun of the helping verb at w: the word before it, or the
// one before an adverb between them ("it really dos"). It opens its clause,
// and a capitalised verb is taken only where the pronoun is written in the
// same capitals ("HE DOS IT"; "is it DOS" names the system). -1 when none.
i32 SubjectBeforeHelper(i32 w, const char* const* subjects) {
    i32 s = w - 1;
    if (s >= 1 && Readings(s) == 1 && Cat(s) == 18) --s;
    if (s < 0 || !IsOneOfAnyCase(s, subjects)) return -1;
    if (!(s == 0 || Cat(s - 1) >= 20 || Cat(s - 1) == 16 || Cat(s - 1) == 17)) return -1;
    if (W(w).WordCaseMode != 0 && W(w).WordCaseMode != W(s).WordCaseMode) return -1;
    return s;
}

// 40 'h': "dos" after "he", "she" or "it" ("it dos work", "she really
// dos"): the helping verb "does" misspelt into the plural of the noun "do"
// ("the dos and don'ts" has no subject before it).
bool DosForDoes(i32 w) {
    static const char* const kThird[] = {"he", "she", "it", nullptr};
    return w >= 1 && IsAnyCase(w, "dos") && SubjectBeforeHelper(w, kThird) >= 0;
}

// 40 'h': "dint" between a subject pronoun and a verb's plain form ("it dint
// rain", "they dint enjoy it"): "didn't" without its apostrophe and its
// second "d"; the noun lives in "by dint of".
bool DintForDidnt(i32 w) {
    static constexpr LiteralList kSubjects = {"i", "you", "he", "she", "it", "we", "they", nullptr};
    if (w < 1 || w + 1 >= Count() || !IsAnyCase(w, "dint") || SubjectBeforeHelper(w, kSubjects) < 0) return false;
    const VerbForms next = FormsOf(w + 1);
    return next.base && !next.third && !next.past;
}

// 40 'h': "bough" (a branch) after the perfect "have" of a subject pronoun,
// maybe with an adverb, also contracted ("we had bough snacks", "they have
// never bough seats", "we'd bough snacks"): the participle "bought" was
// meant.
bool BoughForBought(i32 w) {
    if (w < 2 || !IsAnyCase(w, "bough")) return false;
    i32 h = w - 1;
    if (Readings(h) == 1 && Cat(h) == 18) --h;
    if (h < 1 || !(Is(h, "have") || Is(h, "has") || Is(h, "had"))) return false;
    return Cat(h - 1) == 1;
}

// 40 'h': an object pronoun after "friend of" or "enemy of" ("a friend of
// him", "friends of us"): the one of a group who stands in that bond takes
// the possessive pronoun ("a friend of his", "friends of ours"). "Her"
// before its noun is the determiner ("a friend of her sister"), and "of us
// all" or "of them both" names the whole group ("the enemy of us all").
bool ObjectForPossessiveAfterOf(i32 w) {
    static constexpr LiteralList kBonds = {"friend", "friends", "enemy", "enemies", nullptr};
    static constexpr LiteralList kObjects = {"me", "us", "him", "them", "her", nullptr};
    static constexpr LiteralList kWholes = {"all", "both", "each", "two", "three", nullptr};
    if (w < 2 || !IsOneOfAnyCase(w, kObjects) || !IsAnyCase(w - 1, "of") || !IsOneOfAnyCase(w - 2, kBonds)) return false;
    if (w + 1 < Count() && IsOneOfAnyCase(w + 1, kWholes)) return false;
    return !IsAnyCase(w, "her") || AtEnd(w + 1);
}

// 40 'w': the letter "r" right after "we", "they", or "you" opening its
// clause ("they r late", "You r right"): the short writing of "are".
bool LetterForAre(i32 w) {
    static constexpr LiteralList kSubjects = {"we", "they", nullptr};
    if (w < 1 || !Is(w, "r")) return false;
    if (IsOneOfAnyCase(w - 1, kSubjects)) return true;
    return IsAnyCase(w - 1, "you") && (w == 1 || Cat(w - 2) >= 20 || Cat(w - 2) == 16 || Cat(w - 2) == 17);
}

// 40 'w': "were" after a verb of knowing or asking, maybe with its object
// pronoun, before a subject and its finite verb ("I know were the key is",
// "show me were it was"): the question word "where" was meant ("the
// things I knew were true" has no clause after "were").
bool WereForWhere(i32 w) {
    static const char* const kShowing[] = {"show", "find", nullptr};
    static constexpr LiteralList kObjects = {"me", "him", "her", "us", "them", "you", nullptr};
    if (w < 2 || !Is(w, "were")) return false;
    i32 v = w - 1;
    if (IsOneOf(v, kObjects)) --v;
    return (BeginsOneOf(v, kAsking) || BeginsOneOf(v, kShowing)) && ClauseFrom(w + 1);
}


// Word i is an adjective, or "like": what follows a verb
// of feeling or seeming ("didn't fell good", "don't fell like it"), never
// the object of a verb that takes one.
bool AdjectiveOrLikeAfter(i32 i) {
    if (i >= Count()) return false;
    if (Is(i, "like")) return true;
    // Filed as an adjective, whatever it was read as here ("good" may be
    // read as the adverb, "comfortable" as a noun after the adjective
    // reading of "fell"), and qualifying no noun after it ("didn't fell
    // tall trees").
    if (Cat(i) != 10 && Cat(i) != 18) return false;
    if (i + 1 < Count() && Cat(i + 1) == 10) return false;
    return FormsOf(i).adjective;
}

// 47: "did you went", "I did understood", "didn't saw": after the
// auxiliary "do" (and its subject in a question, or "not") the verb is in
// its base form; a word that has a preterite and no base form is wrong
// whatever it was read as, unless a noun follows that it may qualify
// ("did armed men"). A preterite that is also the base form of another
// verb ("fell": "fall" and "to fell") is wrong only before what the other
// verb could not take: an adjective or "like".
// The word that governs verb w over a "not" and a subject pronoun (only in
// a question, which that auxiliary opens: "did you", "didn't he", "what can
// he"); -1 when there is none.
i32 GoverningWordBefore(i32 w) {
    i32 d = w - 1;
    if (d >= 1 && Is(d, "not")) --d;
    if (d >= 1 && Cat(d) == 1) {
        --d;
        if (d >= 1 && Is(d, "not")) --d;
        if (d > 0 && Cat(d - 1) != 18 && Cat(d - 1) != 20 && Cat(d - 1) != 21 && Cat(d - 1) != 4 &&
            Cat(d - 1) != 5)
            return -1;
    }
    return d;
}

bool AdjectiveAfterQuestionDo(i32 w);

bool PreteriteAfterDo(i32 w) {
    const i32 d = GoverningWordBefore(w);
    if (d < 0 || AdjectiveAfterQuestionDo(w)) return false;
    // The negated forms written without their apostrophe ("didnt had")
    // are the same helper, whatever reading the unknown word got.
    static constexpr LiteralList kBareNegations = {"didnt", "dont", "doesnt", nullptr};
    const bool bare = IsOneOfAnyCase(d, kBareNegations);
    if (!bare && (!(Is(d, "did") || Is(d, "do") || Is(d, "does")) || Cat(d) != 14)) return false;
    if (Cat(w) == 1 || Cat(w) == 2 || Cat(w) == 7 || Cat(w) == 8 || Cat(w) == 15) return false;
    // A modal is no preterite here ("if you do, would you").
    static constexpr LiteralList kModals = {"would", "could", "should", "might", "must", "ought", nullptr};
    if (IsOneOf(w, kModals)) return false;
    const VerbForms v = FormsOf(w);
    if (v.past && v.base && !v.third && AdjectiveOrLikeAfter(w + 1)) return PreteriteOfAnotherVerb(w);
    if (!v.past || v.base || v.third) return false;
    // A form that may qualify a noun does so before one ("did armed men");
    // a preterite of nothing else after the question's subject pronoun
    // governs the noun as its object or adverb ("did he went home"). With
    // no subject between, "did" may end a clause of its own ("what he did
    // went wrong").
    if (Cat(w - 1) == 1 && !(v.participle || v.adjective || v.other || v.noun)) return true;
    return AtEnd(w + 1) || OpensObject(w + 1) || Cat(w + 1) == 15 || Cat(w + 1) == 18 || Is(w + 1, "to");
}

// 44: "Does he likes it?", "Can she goes?": the verb after a question's
// modal or "do" and its subject pronoun takes no person, as right after
// the modal ("she can goes", reported with the verb segments). A plural
// noun after "you" or "we" may stand beside the pronoun before its verb
// ("Do you kids want it?").
bool ThirdPersonAfterQuestionAuxiliary(i32 w) {
    if (w < 2 || Cat(w - 1) != 1 || Cat(w) != 14 || (Feat(w) & 15) != 1) return false;
    const i32 d = GoverningWordBefore(w);
    if (d < 0 || Cat(d) != 14 || Model(d) < 28 || Model(d) > 34) return false;
    if (Is(w, "is") || Is(w, "has") || Is(w, "does")) return false;
    if (!(Is(w - 1, "you") || Is(w - 1, "we")) || w + 1 >= Count() || !FormsOf(w).noun) return true;
    const VerbForms next = FormsOf(w + 1);
    return !(next.base || next.past || next.third);
}

// Hands `visit` the principal-parts entry of the past participle of each
// verb word i may be a form of (its lower-case text in `form`) until one
// visit says yes; `verbCount` counts the verbs whose parts were found.
bool SomeVerbParticiple(i32 i, BoundedString& form, bool (*visit)(BoundedString& entry, const BoundedString& form, i32 i),
                        u16& verbCount) {
    static StringList verbs, parts;
    if (verbs.valid == 0) InitByteMatrix(verbs, 8, 36);
    if (parts.valid == 0) InitByteMatrix(parts, 8, 72);
    verbCount = 0;
    if (!LowerText(i, form)) return false;
    u16 n = 0;
    InflectWord(static_cast<u32>(gCheckingLanguage << 8) | 1, form, n, verbs);
    for (u16 k = 0; k < n && k < verbs.count; ++k) {
        u16 m = 0;
        InflectWord(static_cast<u32>(gCheckingLanguage << 8) | 30, verbs[k], m, parts);
        if (m < 5 || m > parts.count) continue;
        ++verbCount;
        if (visit(parts[4], form, i)) return true;
    }
    return false;
}

bool EntryShowsForm(BoundedString& entry, const BoundedString& form, i32) { return EntryShows(entry, form); }

// Word i is a preterite that none of its verbs uses as its past
// participle ("ate", "went", "forgot"; not "made", nor "got", which the
// principal parts of "get" also give as participle), and no base form
// ("lay"). Asks the conjugation only for a word the lookup gives as a
// preterite.
bool PreteriteOnly(i32 i) {
    const VerbForms v = FormsOf(i);
    if (!v.past || v.participle || (v.base && !PreteriteOfAnotherVerb(i))) return false;
    static BoundedString form;
    u16 verbCount = 0;
    return !SomeVerbParticiple(i, form, EntryShowsForm, verbCount) && verbCount > 0;
}

// Word i is the preterite of a verb other than the one it is the base of:
// one of the verbs it may be a form of is spelt otherwise ("fell": "fall",
// "saw": "see", "lay": "lie"; not "beat", "cut").
bool PreteriteOfAnotherVerb(i32 i) {
    static StringList verbs;
    static BoundedString form;
    if (verbs.valid == 0) InitByteMatrix(verbs, 8, 36);
    if (!LowerText(i, form)) return false;
    u16 n = 0;
    InflectWord(static_cast<u32>(gCheckingLanguage << 8) | 1, form, n, verbs);
    for (u16 k = 0; k < n && k < verbs.count; ++k)
        if (CompareStrings(verbs[k], form) != kCompareEqual) return true;
    return false;
}

// A word that stands for a noun phrase or ends one: before a pronoun it
// makes the pronoun the subject of a clause without its relative ("all the
// money I have went").
bool EndsNounPhrase(i32 i) { return Cat(i) == 10 || Cat(i) == 6 || Cat(i) == 4 || Is(i, "all"); }

// 46: "you have ate it", "they've broke it", "it was began": after the
// perfect "have" (maybe "not" or an adverb between, maybe a quotation mark
// opening on the form: "has not 'went'") or after a passive
// "be", a preterite that is no participle. A form that is also a noun
// passes unless an object or a preposition follows it ("have rose
// bushes", "was stole from me"); after "be" no form that is also an
// adjective counts, and none in a sentence with a relative or question word before the "be"
// that is not the subject of its group ("whoever it was came").
// A conjunction that opens an adverbial clause: the clause's subject
// follows it, so no clause of its own ends after its "be" ("when it was
// began").
bool AdverbialConjunction(i32 k) {
    static constexpr LiteralList kWords = {"when", "if", "because", "although", "though", "while", "since", "unless",
                                           "until", "once", "whenever", nullptr};
    return IsOneOf(k, kWords);
}

// The first word of the verb group that ends at word a: the modals,
// auxiliaries and "not" right before it. A relative or question word right
// before that group is its subject, so the clause goes on past the group
// ("which can be saw"); one with a subject between may close its clause on
// the "be" ("whoever it was came").
i32 VerbGroupStart(i32 a) {
    while (a > 0 && (ModalAt(a - 1) || Cls(a - 1) == 242 || Is(a - 1, "not"))) --a;
    return a;
}

bool PreteriteAfterPerfect(i32 w) {
    static constexpr LiteralList kHave = {"have", "has", "had", "having", nullptr};
    static constexpr LiteralList kBe = {"be", "been", "being", "is", "are", "was", "were", "am", nullptr};
    if (w < 2 || Cat(w) == 1 || Cat(w) == 2 || Cat(w) == 7 || Cat(w) == 8 || Cat(w) == 15) return false;
    i32 a = OpensQuoteOn(w - 1) ? w - 2 : w - 1;
    if (a > 1) {
        const LiteralWord t = ReadLiteralWord(a);
        if (Is(t, "not") || Is(t, "never") || (Cat(a) == 18 && !Is(t, "better"))) --a;
    }
    // Most words have no form of "have" or "be" before them: refused by
    // the lists' first letters before the finer tests.
    if (!IsOneOf(a, kHave) && !IsOneOf(a, kBe)) return false;
    // "was" and "were" after "had" open a clause of their own ("the effect
    // your plan had was").
    if (Is(w, "was") || Is(w, "were")) return false;
    // The auxiliary: marked so by the earlier passes, or the infinitive
    // after a modal ("may have broke").
    const bool auxiliary = Cls(a) == 242 || (Cat(a) == 13 && a >= 1 && Cls(a - 1) == 242);
    const bool have = IsOneOf(a, kHave) && (Cat(a) == 14 || Cat(a) == 13) && Model(a) == 38 && auxiliary;
    // "being" after "not" or an auxiliary is the auxiliary, whatever it
    // was read as ("not being took into account"); elsewhere it may be the
    // noun ("a human being took it").
    const bool being = Is(a, "being") && a >= 1 && (Is(a - 1, "not") || Cls(a - 1) == 242);
    // "be" after a modal is the passive's, whatever it was read as ("can
    // be saw").
    const bool modalBe = Is(a, "be") && ModalAt(a - 1);
    const bool be = !have && IsOneOf(a, kBe) && (Cls(a) == 242 || being || modalBe);
    if (!have && !be) return false;
    if (have && a >= 2 && Cat(a - 1) == 1 && EndsNounPhrase(a - 2)) return false;
    if (be) {
        const i32 group = VerbGroupStart(a);
        for (i32 k = 0; k < a; ++k)
            if (k + 1 != group && (Cat(k) == 5 || (Cat(k) == 17 && !AdverbialConjunction(k)) || Is(k, "what") ||
                                   Is(k, "whoever") || Is(k, "whatever")))
                return false;
    }
    if (!PreteriteOnly(w)) return false;
    const VerbForms v = FormsOf(w);
    if (be && (v.adjective || (v.other && !v.noun))) return false;
    // What follows the form, past the mark that closes its quotation.
    const i32 n = AfterClosingQuote(w + 1);
    // A base form that may qualify the noun after it ("have lay readers").
    if (v.base && v.adjective && n < Count() && Cat(n) == 10) return false;
    if (v.noun) return OpensObject(n) || Cat(n) == 15 || Cat(n) == 18;
    return true;
}

// The noun phrase ending at word e follows a form of "be": it is the
// complement, no subject, and no verb of its own follows a clause on it.
bool ComplementOfBe(i32 e) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", nullptr};
    i32 k = e;
    while (k >= 0 && (Cat(k) == 10 || Cat(k) == 7 || Cat(k) == 8)) --k;
    return k >= 0 && k < e && IsOneOfAnyCase(k, kBe);
}

// 47: "I helped made it", "has helped improved our code": after the verb
// "help" the bare infinitive follows, never a preterite. "help" after a
// determiner or an adjective is the noun ("the help offered"); a
// participle filed as adjective may qualify the noun after it ("helped
// injured people"); a pronoun between a noun and "helped" opens a clause
// without its relative ("the people we helped moved away"), unless the
// noun phrase is the complement of "be" ("this is the game I helped made").
bool PreteriteAfterHelp(i32 w) {
    static constexpr LiteralList kHelp = {"help", "helps", "helped", "helping", nullptr};
    const i32 h = w - 1;
    if (h < 1 || !IsOneOf(h, kHelp) || Cat(h) == 7 || Cat(h) == 8) return false;
    if (Cat(h - 1) == 7 || Cat(h - 1) == 8 || Cls(h - 1) == 'B' || Ends(h - 1, "'s")) return false;
    if (Cat(h - 1) == 1 && h >= 2 && EndsNounPhrase(h - 2) && !ComplementOfBe(h - 2)) return false;
    if (Cat(w) == 1 || Cat(w) == 2 || Cat(w) == 7 || Cat(w) == 8 || Cat(w) == 15) return false;
    const VerbForms v = FormsOf(w);
    if (!v.past || v.base || v.third || v.noun) return false;
    if ((v.other || v.adjective) && w + 1 < Count() && Cat(w + 1) == 10) return false;
    return AtEnd(w + 1) || OpensObject(w + 1) || Cat(w + 1) == 10 || Cat(w + 1) == 15 || Cat(w + 1) == 16 ||
           Cat(w + 1) == 18 || Cat(w + 1) == 6;
}

// Modal m after a word that may be its subject: a pronoun, or a noun
// other than an adjective ("her last will" is the noun); "one" right
// before the modal is the pronoun, whatever reading it kept ("one should
// always", "what one might").
bool ModalAfterSubject(i32 m) {
    if (m < 1 || Cat(m) != 14 || !ModalAt(m)) return false;
    const i32 s = m - 1;
    return Cat(s) == 1 || Cat(s) == 4 || Cat(s) == 6 || (Cat(s) == 10 && Cls(s) != 'B') || IsAnyCase(s, "one");
}

// Modal m after a comma, its subject shared with the clause before
// ("..., could breath new life into it"): only the modals that are no
// noun.
bool ModalAfterComma(i32 m) {
    static constexpr LiteralList kModals = {"could", "would", "should", nullptr};
    return m >= 1 && Cat(m) == 14 && IsOneOf(m, kModals) && Is(m - 1, ",");
}

// Word w was read as a noun or an adjective of its own (30: one that opens
// the phrase after a verb), not as part of a set phrase ("might at any
// rate go").
bool NounOrAdjectiveRead(i32 w) {
    return (Cat(w) == 10 || Cat(w) == 30) && (Cls(w) == 'A' || Cls(w) == '9' || AdjectiveClass(Cls(w)));
}

// No verb form follows word w, adverbs aside; the "to" of an infinitive
// is no such adverb ("would advice to wait").
bool NoVerbAfter(i32 w) {
    i32 k = w + 1;
    while (k < Count() && Readings(k) == 1 && Cat(k) == 18 && !Is(k, "to")) ++k;
    if (AtEnd(k)) return true;
    if (Cat(k) >= 11 && Cat(k) <= 14) return false;
    const VerbForms v = FormsOf(k);
    return !(v.base || v.third || v.past || v.participle || v.ing);
}

bool SubjectOnlyPronoun(i32 p);

// A subject pronoun before word w: one that can only be a subject, or
// "you" opening its clause or after a helping verb ("do you", "should
// you").
bool SubjectBefore(i32 w) {
    static constexpr LiteralList kHelpers = {"do", "does", "did", "don't", "dont", "didn't", "will", "would", "should",
                                             "could", "can", "might", "may", "must", "shall", "have", "had", nullptr};
    if (w < 1) return false;
    if (SubjectOnlyPronoun(w - 1)) return true;
    if (!IsAnyCase(w - 1, "you")) return false;
    return w == 1 || Cat(w - 2) >= 16 || IsOneOfAnyCase(w - 2, kHelpers);
}

// 40 'h': "theses" (the plural of "thesis") right before a plural noun,
// maybe an adjective between ("look as they do theses days", "I have
// theses books"): a noun that qualifies another is singular ("thesis
// topics"), so the demonstrative "these" was meant. After a determiner or
// a word read as a noun or adjective, "theses" heads its own phrase ("the
// theses", "doctoral theses"). It may open the sentence ("Theses books
// are great").
bool ThesesForThese(i32 w) {
    if (w < 0 || w + 1 >= Count() || !IsAnyCase(w, "theses")) return false;
    const u8 before = w >= 1 ? Cat(w - 1) : 0;
    if (before == 7 || before == 8 || before == 10 || before == 30) return false;
    i32 k = w + 1;
    if (k + 1 < Count() && !PluralNounForm(k) && FormsOf(k).adjective) ++k;
    return PluralNounForm(k);
}

// 40 'h': "off" after "kind" or "sort" that no determiner, adjective or
// number makes a noun, before the words it tones down ("Sort off the new
// theme looked strange", "we saw sort off the same glitch"): the hedge is
// "kind of", "sort of". After "be", "kind" is the adjective ("kind off
// stage"); after a subject, a modal or "to", "sort" is the verb ("we sort
// off the rest"): only the opening of the sentence, a comma or a verb
// other than "be" may stand before it.
bool OffForOf(i32 w) {
    if (w < 1 || w + 1 >= Count() || !IsAnyCase(w, "off") || Cat(w + 1) >= 20) return false;
    if (!IsAnyCase(w - 1, "kind") && !IsAnyCase(w - 1, "sort")) return false;
    if (w == 1) return true;
    const i32 p = w - 2;
    if (Letter(p, 0) == ',') return true;
    return Cat(p) >= 11 && Cat(p) <= 14 && !BeForm(p) && !ModalAt(p);
}

// 40 'h': "hop" (to jump) after its subject pronoun and before a pronoun
// that can only be a subject ("I hop we can meet", "she hopped they would
// come"): the verb "hop" takes no clause, and "hope" was meant.
bool HopForHope(i32 w) {
    static constexpr LiteralList kHop = {"hop", "hops", "hopped", nullptr};
    if (w < 1 || w + 1 >= Count() || !IsOneOfAnyCase(w, kHop) || !SubjectBefore(w)) return false;
    return SubjectOnlyPronoun(w + 1);
}

// 40 'h': "aloud" after a form of "be", before "to" and a plain verb ("he
// was aloud to enter"): an adverb of manner qualifies a verb and is never
// what "be" says of its subject; the participle "allowed" was meant.
bool AloudForAllowed(i32 w) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", "being", "'s", "'re", nullptr};
    if (w < 1 || w + 2 >= Count() || !Is(w, "aloud") || !IsOneOfAnyCase(w - 1, kBe) || !Is(w + 1, "to")) return false;
    return FormsOf(w + 2).base;
}

// 40 'h': "save" after "it" and a form of "be", in either order (a modal
// may stand between "it" and "be"), before "to" and a plain verb ("it is
// save to ignore", "is it save to travel"): the "it" that stands for the
// infinitive takes an adjective there, which "save" (a verb, a noun, a
// preposition) is not; "safe" was meant.
bool SaveForSafe(i32 w) {
    static constexpr LiteralList kBe = {"is", "was", "be", "'s", nullptr};
    if (w < 2 || w + 2 >= Count() || !Is(w, "save") || !Is(w + 1, "to") || !FormsOf(w + 2).base) return false;
    if (IsAnyCase(w - 1, "it")) return IsOneOfAnyCase(w - 2, kBe);
    if (!IsOneOfAnyCase(w - 1, kBe)) return false;
    return IsAnyCase(w - 2, "it") || (w >= 3 && ModalAt(w - 2) && IsAnyCase(w - 3, "it"));
}

// 40 'h': "do to" right after the verb of a clause whose subject is
// already served: a passive participle after "be" ("the event was canceled
// do to bad weather") or the preterite of the clause's opening noun group
// ("the app crashed do to memory leaks"). "do" can have no subject there,
// and "due to" (because of) was meant. A modal or "did" is the helping
// verb of that "do" ("all a man could do to fix it").
bool DoForDue(i32 w) {
    static constexpr LiteralList kBe = {"is", "are", "was", "were", "be", "been", "being", nullptr};
    if (w < 3 || w + 2 >= Count() || !Is(w, "do") || !Is(w + 1, "to") || W(w - 1).WordCaseMode != 0 || ModalAt(w - 1) ||
        Is(w - 1, "did"))
        return false;
    const VerbForms v = FormsOf(w - 1);
    if (!(v.past || v.participle) || v.base || v.third || v.ing) return false;
    if (IsOneOfAnyCase(w - 2, kBe)) return true;  // a regular -ed form is filed as the preterite
    const i32 d = w - 3;
    return Cat(w - 2) == 10 && v.past && Cat(d) == 7 && (d == OpeningWord() || Cat(d - 1) >= 16);
}

// 40 'h' ('u' as the first word): "whom" right before a finite verb
// that has no subject of its own after it ("to whom has opened the most
// requests", "Whom can of course build it"): the pronoun is that verb's
// subject, and the subject form "who" was meant. A helping verb before a
// pronoun, a determiner or a noun is inverted over its subject ("whom can
// I ask"), and after "of" the subject is the whole group ("most of whom
// were members").
bool WhomForWho(i32 w) {
    static constexpr LiteralList kHelpers = {"is", "are", "was", "were", "has", "have", "had", "does", "did", nullptr};
    if (w + 2 >= Count() || !IsAnyCase(w, "whom") || (w >= 1 && Is(w - 1, "of"))) return false;
    const i32 v = w + 1;
    if (W(v).WordCaseMode != 0) return false;
    // After a preposition "be" may stand before its subject ("among whom
    // have been several scholars", "with whom was his son").
    static constexpr LiteralList kBe = {"is", "are", "was", "were", "been", "be", nullptr};
    if (w >= 1 && Cat(w - 1) == 15 && (IsOneOf(v, kBe) || IsOneOf(v + 1, kBe))) return false;
    if (ModalAt(v) || IsOneOf(v, kHelpers)) {
        const i32 n = v + 1;
        return !(Cat(n) == 1 || Cat(n) == 2 || Cat(n) == 7 || Cat(n) == 8 || Cat(n) == 10 || W(n).WordCaseMode != 0 || Cat(n) >= 20);
    }
    const VerbForms f = FormsOf(v);
    return (f.third || f.past) && !f.noun && !f.adjective;
}

// 40 'h': the noun "principle" between a determiner and the singular noun
// that heads the group ("the principle reason", "his principle
// responsibility is"): a noun of rule or belief qualifies no such head,
// and the adjective "principal" (main) was meant. A noun after the head
// may make the two a compound ("my principle day job"), and a verb form
// after "principle" is its own ("the principle holds").
bool PrincipleForPrincipal(i32 w) {
    static constexpr LiteralList kDeterminers = {"the", "a", "this", "that", "my", "your", "his", "her", "its", "our", "their",
                                                 nullptr};
    if (w < 1 || w + 2 >= Count() || !Is(w, "principle") || !IsOneOfAnyCase(w - 1, kDeterminers)) return false;
    const VerbForms head = FormsOf(w + 1);
    if (!head.singularNoun || head.pluralNoun || head.third || head.past || head.adverb || ModalAt(w + 1)) return false;
    const VerbForms after = FormsOf(w + 2);
    return Cat(w + 2) != 10 && !(after.commonNoun && !after.third && !after.past);
}

// 40 'h': "find" right after a form of "be", ending its clause or before
// a preposition ("everything was find for me", "it is find."): the verb
// takes an object and the noun a determiner, so neither stands alone
// there; the adjective "fine" was meant. With an object after it the verb
// may stand after "be" ("all I did was find the key").
bool FindForFine(i32 w) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", "'s", "'re", "'m", nullptr};
    if (w < 1 || !Is(w, "find") || !IsOneOfAnyCase(w - 1, kBe)) return false;
    return AtEnd(w + 1) || Cat(w + 1) == 15;
}

// 40 'h': "their going to" and a plain verb that is no noun ("their going
// to be a problem"): the possessive would make "going" a gerund whose "to"
// leads to a place, never to a verb; the subject and "are" were meant.
bool TheirForTheyreGoingTo(i32 w) {
    if (w + 3 >= Count() || !IsAnyCase(w, "their") || !Is(w + 1, "going") || !Is(w + 2, "to")) return false;
    const VerbForms v = FormsOf(w + 3);
    // "be" is filed as a noun only as a symbol.
    return v.base && !v.adjective && (!v.commonNoun || Is(w + 3, "be"));
}

// 40 'h': "fell" after "I", "we", "they" or "you", maybe an adverb
// between, and before a subject pronoun and its verb ("I personally fell
// it makes the screens hard to use"): neither "fall" nor the verb "fell"
// (to cut down) takes a clause, and "feel" was meant.
bool FellForFeel(i32 w) {
    static constexpr LiteralList kSubjects = {"i", "we", "they", "you", nullptr};
    if (w < 1 || w + 2 >= Count() || !IsAnyCase(w, "fell")) return false;
    const i32 s = OneReadingOf(w - 1, 18) ? w - 2 : w - 1;
    if (s < 0 || !IsOneOfAnyCase(s, kSubjects) || Cat(s) != 1) return false;
    return Cat(w + 1) == 1 && ClauseFrom(w + 1);
}

// 40 'h': "what" after the noun of the phrase that opens the sentence,
// before a subject and its verb ("The dog what Chris bought is ugly", "A
// book what I read"): "what" holds its own antecedent and opens no clause
// on a noun, so the relative "which" was meant. Only the opening phrase is
// taken: after a verb the noun may be an indirect object ("tell the man
// what I want").
bool WhatForWhich(i32 w) {
    if (w < 2 || w + 2 >= Count() || !IsAnyCase(w, "what")) return false;
    if (Cat(w - 1) != 10 || Cls(w - 1) != 'A') return false;
    i32 d = w - 2;
    while (d > 0 && OneReadingOf(d, 10)) --d;
    return (Cat(d) == 7 || Cat(d) == 8) && AfterOpeningSigns(d) && ClauseFrom(w + 1);
}

// 40 'y': the preposition that opens a relative clause before "whom" or
// "which" written again at the clause's end, right before the main verb or
// the sentence's end ("The man with whom I play tennis with is here"): the
// clause takes its preposition once, before the pronoun or left at the
// end. A word that may be a verb must stand between the two; the second
// one before a noun or another preposition opens a phrase of its own ("in
// which we sat in the sun").
bool PrepositionTwiceInRelative(i32 i) {
    static const char* const kPrepositions[] = {"with", "in", "on", "at", "to", "for", "from", "of", "about", "by",
                                                "under", "into", "upon", "through", "over", "against", nullptr};
    if (i < 2 || Cat(i - 1) != 15 || !(Is(i, "whom") || Is(i, "which"))) return false;
    const char* p = nullptr;
    for (i32 q = 0; kPrepositions[q] != nullptr && p == nullptr; ++q)
        if (IsAnyCase(i - 1, kPrepositions[q])) p = kPrepositions[q];
    if (p == nullptr) return false;
    bool verb = false;
    for (i32 k = i + 1; k < Count() && k <= i + 10 && Cat(k) != 20 && Cat(k) != 21; ++k) {
        if (HasVerbReading(k)) verb = true;
        if (!verb || !Is(k, p)) continue;
        const i32 n = k + 1;
        return n >= Count() || Cat(n) == 20 || Cat(n) == 21 || (Cat(n) == 14 && VerbClass(n));
    }
    return false;
}

// 40 'h': "which" between a noun and a singular noun that a subject
// pronoun and its verb follow ("the man which dog I bought", "a car which
// engine he fixed"): the noun after it belongs to the one before, and the
// possessive relative "whose" was meant. After a verb, a pronoun or a
// preposition "which" asks or determines ("I know which dog I bought", "in
// which case he left").
bool WhichForWhose(i32 w) {
    static constexpr LiteralList kSubjects = {"I", "you", "he", "she", "we", "they", nullptr};
    if (w < 1 || w + 3 >= Count() || !Is(w, "which")) return false;
    if (Cat(w - 1) != 10 || Cls(w - 1) != 'A') return false;
    const VerbForms v = FormsOf(w + 1);
    return v.singularNoun && !v.pluralNoun && IsOneOf(w + 2, kSubjects) && Cat(w + 2) == 1 && HasVerbReading(w + 3);
}

// 40 'h': "wont" or "wonts" (custom, be accustomed) right after its
// subject pronoun and before "to" and a plain verb ("He wonts to join us",
// "I wont to leave"): the verb "want" was meant; "wont" as an adjective
// follows "be" ("was wont to").
bool WontForWant(i32 w) {
    static constexpr LiteralList kWont = {"wont", "wonts", nullptr};
    if (w < 1 || w + 2 >= Count() || !IsOneOfAnyCase(w, kWont) || !SubjectBefore(w)) return false;
    return Is(w + 1, "to") && FormsOf(w + 2).base;
}

// 40 'h': "leas" (meadows) right after "at" ("at leas one test", "at
// leas we shipped it"): the phrase "at least" was meant.
bool LeasForLeast(i32 w) { return w >= 1 && IsAnyCase(w, "leas") && IsAnyCase(w - 1, "at"); }

// 40 'h': the verb "relay" (to pass on) before "on" or "upon" after its
// subject, an adverb, a modal or "to" ("users relay on snippets",
// "startups often relay on"): the verb "rely" was meant. After a singular
// noun or a determiner "relay" is the noun ("the power relay on the
// board"). The plain "relay" opening the sentence before "on" and a
// pronoun is the imperative ("Relay on me if it fails"); before a noun it
// may be the noun ("Relay on Saturday"), and "Relays on the board click"
// opens with the plural noun.
bool RelayForRely(i32 w) {
    static constexpr LiteralList kRelay = {"relay", "relays", "relayed", "relaying", nullptr};
    static constexpr LiteralList kOn = {"on", "upon", nullptr};
    if (w < 0 || w + 1 >= Count() || !IsOneOfAnyCase(w, kRelay) || !IsOneOfAnyCase(w + 1, kOn)) return false;
    if (w == 0) return IsAnyCase(w, "relay") && w + 2 < Count() && PronounObject(w + 2);
    const bool subject = Cat(w - 1) == 1 || (Cat(w - 1) == 10 && PluralNounForm(w - 1) && !FormsOf(w - 1).singularNoun);
    return subject || OneReadingOf(w - 1, 18) || ModalAt(w - 1) || Is(w - 1, "to");
}

// 40 'h': "every" right after a subject pronoun, before a verb or an
// adverb ("did we every fix it", "they every smile"): the adverb "ever"
// was meant; "every" before a word of time counts ("we every day walk").
bool EveryForEver(i32 w) {
    static constexpr LiteralList kTime = {"day", "time", "week", "month", "year", "morning", "evening", "night",
                                          "weekend", "hour", "minute", "now", "other", "once", "so", nullptr};
    if (w + 1 >= Count() || !Is(w, "every") || !SubjectBefore(w) || Cat(w + 1) >= 20 || IsOneOf(w + 1, kTime))
        return false;
    const VerbForms v = FormsOf(w + 1);
    return v.base || v.past || v.participle || v.adverb;
}

// 40 'h': "though" right after a subject pronoun, before "that" or a
// subject and its verb ("I though you left"): the verb "thought" was
// meant; "though" between commas, or before the subject's own verb ("he
// though was late"), is the adverb.
bool ThoughForThought(i32 w) {
    if (w + 1 >= Count() || !Is(w, "though") || !SubjectBefore(w)) return false;
    return Is(w + 1, "that") || ClauseFrom(w + 1);
}

// 40 'h': "new" right after a subject pronoun, before "that", a question
// word or a subject and its verb ("I new you would say that", "she new
// what to do"): the preterite "knew" was meant. A noun right after "new"
// belongs to it ("we new members must sign").
bool NewForKnew(i32 w) {
    static constexpr LiteralList kOpeners = {"that", "what", "who", "how", "where", "why", "when", "whether", "it",
                                             nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "new") || !SubjectOnlyPronoun(w - 1)) return false;
    return IsOneOf(w + 1, kOpeners) || ((Cat(w + 1) == 1 || Cat(w + 1) == 7 || Cat(w + 1) == 8) && ClauseFrom(w + 1));
}

// "quiet" between "not" after a helping verb and a plain verb form read
// as the verb ("it won't quiet fit", "I couldn't quiet understand"): the
// verb "quiet" takes an object or "down", never a second verb, so the
// adverb "quite" grading the verb was meant. A word filed as a common noun
// may be the verb's object ("won't quiet noise", "couldn't quiet people
// down"), and a particle its "down".
bool QuietBeforeVerb(i32 w) {
    static constexpr LiteralList kHelpers = {"do", "does", "did", nullptr};
    if (w < 2 || w + 1 >= Count() || !Is(w - 1, "not") || !(ModalAt(w - 2) || IsOneOfAnyCase(w - 2, kHelpers)))
        return false;
    if (Cat(w + 1) != 13 && Cat(w + 1) != 14) return false;
    const VerbForms v = FormsOf(w + 1);
    return v.base && !v.third && !v.adverb && !v.commonNoun;
}

// 40 'h': "quiet" right before an adjective that ends its phrase ("that
// was quiet remarkable.", "I find it quiet dumb that"): the adverb of
// degree "quite" was meant; an adjective that a noun follows may be the
// second of two ("a quiet little town"), and "quiet enough" is whole.
// Also before a verb after a negated helping verb (QuietBeforeVerb).
bool QuietForQuite(i32 w) {
    static constexpr LiteralList kAfter = {"that", "to", "for", "about", "and", "but", nullptr};
    if (w + 1 < Count() && Is(w, "quiet") && QuietBeforeVerb(w)) return true;
    if (w + 2 >= Count() || !Is(w, "quiet") || Is(w + 1, "enough")) return false;
    const VerbForms v = FormsOf(w + 1);
    if (!v.adjective || v.nounOnly || v.base || v.third) return false;
    return Cat(w + 2) >= 20 || IsOneOf(w + 2, kAfter);
}

// 40 'h': "everyday" after a verb or its object, ending the clause or
// before a preposition or a conjunction ("I do it everyday.", "used
// everyday", "doing something everyday and"): the adjective qualifies a
// noun, and the group of time "every day" was meant. After an article or a
// possessive it is the noun ("escape the everyday"), after a form of "be"
// the adjective itself ("such chores are everyday").
bool EverydayForEveryDay(i32 w) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", "being", nullptr};
    static constexpr LiteralList kPossessives = {"my", "your", "his", "her", "its", "our", "their", nullptr};
    if (w < 1 || !Is(w, "everyday") || Cat(w - 1) == 7 || IsOneOf(w - 1, kPossessives) || IsOneOf(w - 1, kBe))
        return false;
    return AtEnd(w + 1) || Cat(w + 1) == 15 || Cat(w + 1) == 16 || Cat(w + 1) == 17;
}

// 40 'h': "rally" between a form of "be" (maybe with "not" or its subject
// after it) and a present participle ("I am rally trying", "it isn't
// rally raining"): the adverb "really" was meant.
bool RallyForReally(i32 w) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", "ain't", nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "rally") || !Ends(w + 1, "ing") || !FormsOf(w + 1).ing) return false;
    i32 b = w - 1;
    for (i32 n = 0; n < 2 && b >= 1 && (Is(b, "not") || Cat(b) == 1); ++n) --b;
    return IsOneOfAnyCase(b, kBe);
}

// 40 'h': "exited" after a form of "be", maybe with an adverb of degree,
// before "about", "for", "that" or "to" and a verb ("we are so exited
// about it", "they were exited to join"): the adjective "excited" was
// meant; the passive "was exited to the desktop" keeps its verb.
bool ExitedForExcited(i32 w) {
    static constexpr LiteralList kBe = {"am", "is", "are", "was", "were", "be", "been", "being", nullptr};
    static constexpr LiteralList kDegree = {"so", "very", "really", "too", "quite", "pretty", nullptr};
    static constexpr LiteralList kAfter = {"about", "for", "that", nullptr};
    if (w < 1 || w + 1 >= Count() || !Is(w, "exited")) return false;
    const i32 b = IsOneOf(w - 1, kDegree) ? w - 2 : w - 1;
    if (b < 0 || !IsOneOfAnyCase(b, kBe)) return false;
    return IsOneOf(w + 1, kAfter) || (Is(w + 1, "to") && w + 2 < Count() && FormsOf(w + 2).base && Cat(w + 2) != 7);
}

// Word w, a noun that may also be an adverb or a pronoun and was kept so
// ("thing"), stands before a complement that no adverb takes, but a verb
// does ("thing about it", "thing of", "thing to", "thing that"): at the end
// of a verb group the adverb may stand for the verb left out ("I couldn't
// today because"). A finding names such a word as the noun (the category
// of a noun, its class kept): the runs that try the readings of a later
// word one by one find it so after the first run's finding ("should thing
// about TV", "TV" read twice as a noun), and must find it again.
bool NounBeforeVerbComplement(i32 w) {
    static constexpr LiteralList kComplements = {"about", "of", "to", "that", nullptr};
    const bool named = (Cat(w) == 10 || Cat(w) == 30) && (Cls(w) == 20 || Cls(w) == 'K');
    const bool kept =
        NounOrAdjectiveRead(w) || (Cat(w) == 18 && Cls(w) == 20) || (Cat(w) == 6 && Cls(w) == 'K') || named;
    return kept && IsOneOf(w + 1, kComplements);
}

// A singular noun that the closed-class readings also give as a pronoun
// and as an adverb ("thing"): the two stand for set phrases ("first
// thing", "for one thing"), so outside one the word is the noun, kept as
// the adverb only because no noun may stand where it stands ("I thing so",
// "one might thing it is").
bool NounHeldAsAdverb(i32 w, const VerbForms& v) {
    if (!(v.commonNoun && v.singularNoun && v.pronoun && v.adverb) || v.base || v.third || v.past || v.ing) return false;
    // A finding names the word as the noun (10, or 30 opening the phrase
    // after a verb) with its class kept: the later runs must find it again.
    const bool named = (Cat(w) == 10 || Cat(w) == 30) && (Cls(w) == 20 || Cls(w) == 'K');
    return NounOrAdjectiveRead(w) || (Cat(w) == 18 && Cls(w) == 20) || (Cat(w) == 6 && Cls(w) == 'K') || named;
}

// The modal before word w, "not" or up to two adverbs between ("could
// not", "should always"): its index, or w - 1 when none stands there.
i32 ModalBefore(i32 w) {
    i32 m = w - 1;
    while (m > w - 3 && m >= 2 && (Is(m, "not") || (Readings(m) == 1 && Cat(m) == 18 && Cls(m) == 20))) --m;
    return m;
}

// 40 'h': "can" or "will" in the clause that "wish" opens ("I wish we can
// meet", "she wishes that this will stop"): a wish is about what is not
// so, and its modal takes the past, "could" or "would". The subject between
// is a pronoun or a short noun group. "wish" read as a noun ("every wish you
// can make") opens no such clause, nor does "wish" in a condition ("if you
// wish you can change it", "as you wish").
bool ModalAfterWish(i32 w) {
    static constexpr LiteralList kModals = {"can", "will", nullptr};
    static constexpr LiteralList kWish = {"wish", "wishes", "wished", "wishing", nullptr};
    static constexpr LiteralList kConditions = {"if", "as", "when", "whenever", "unless", nullptr};
    if (w < 2 || Cat(w) != 14 || !IsOneOfAnyCase(w, kModals)) return false;
    i32 k = w - 1;
    if (Cat(k) == 1 || Cat(k) == 3 || Cat(k) == 4) {
        --k;
    } else {
        if (Cat(k) != 10) return false;
        for (i32 n = 0; n < 3 && k > 0 && (Cat(k) == 10 || Cat(k) == 7 || Cat(k) == 8); ++n) --k;
        if (Cat(k) == 10 || Cat(k) == 7 || Cat(k) == 8) return false;
    }
    if (k >= 1 && IsAnyCase(k, "that")) --k;
    if (k < 1 || !IsOneOfAnyCase(k, kWish) || Cat(k) < 11 || Cat(k) > 14) return false;
    return !(k >= 2 && IsOneOfAnyCase(k - 2, kConditions));
}

// 40 (the kinds of the two words): "I can breath", "he could safe my
// life", "it would nice if": after a modal and its subject the verb's base
// form follows, also after "not" or an adverb ("I couldn't safe the
// file": 40 'm', the word between not being the one to name); a word the
// dictionary knows, but never as a verb form, cannot stand there, nor a
// noun that is also an adverb before a complement no adverb takes. A noun
// after the modal may be the subject of a question ("Which food can dogs
// eat?"): a verb follows it then; a plural noun or a capitalised word is
// left alone.
bool NonVerbAfterModal(i32 w) {
    const i32 m = ModalBefore(w);
    // Both ways need a modal read as a verb at m: most words are refused
    // by its category.
    if (m < 1 || Cat(m) != 14 || W(w).WordCaseMode != 0 || !(ModalAfterSubject(m) || ModalAfterComma(m)))
        return false;
    const VerbForms v = FormsOf(w);
    if (!(v.noun || v.adjective) || v.base || v.third || v.past || v.participle || v.ing || v.pluralNoun)
        return false;
    if ((v.adverb || !NounOrAdjectiveRead(w)) && !(v.nounOnly && NounBeforeVerbComplement(w)) &&
        !NounHeldAsAdverb(w, v))
        return false;
    return NoVerbAfter(w);
}

// 40 (the kinds of the two words): "Have you heart of it?", "Do you
// thing about it?": "you" after the helping verb that opens a question is
// its subject, and the verb follows it; a noun that is no verb form cannot
// stand there. After a helping verb inside a clause "you" is an object
// ("it does you justice"); a plural noun may address ("do you guys").
bool NonVerbAfterQuestionSubject(i32 w) {
    static constexpr LiteralList kHelpers = {"do", "does", "did", "have", "has", "had", nullptr};
    static constexpr LiteralList kQuestionWords = {"what", "why", "how", "where", "when", "who", "which", nullptr};
    if (w < 2 || !IsAnyCase(w - 1, "you") || !IsOneOfAnyCase(w - 2, kHelpers) || W(w).WordCaseMode != 0) return false;
    if (w > 2 && Cat(w - 3) < 16 && !IsOneOfAnyCase(w - 3, kQuestionWords)) return false;
    const VerbForms v = FormsOf(w);
    if (!v.nounOnly || v.base || v.third || v.past || v.participle || v.ing || v.pluralNoun) return false;
    if ((v.adverb || !NounOrAdjectiveRead(w)) && !NounBeforeVerbComplement(w)) return false;
    return NoVerbAfter(w);
}

// Word p is a pronoun that can only be a subject ("I", "he", "she", "we",
// "they"); "I" after a capitalised word or a figure is a numeral ("Type I
// error", "World War I"), and so is it after a noun ("phase I trials")
// unless the word after it is followed by its object ("aerospace I belief
// it"): a numeral's noun takes none.
bool SubjectOnlyPronoun(i32 p) {
    static constexpr LiteralList kSubjects = {"he", "she", "we", "they", nullptr};
    if (p < 0 || Readings(p) != 1 || Cat(p) != 1) return false;
    if (Is(p, "I"))
        return p == 0 || (W(p - 1).WordCaseMode == 0 && Cls(p - 1) != 'B' && (Cat(p - 1) != 10 || OpensObject(p + 2)));
    return IsOneOfAnyCase(p, kSubjects);
}

// Word p is "it" opening its clause: the sentence's first word, or after
// an opening sign, a conjunction or a comma.
bool ItOpensClause(i32 p) {
    if (p < 0 || !IsAnyCase(p, "it")) return false;
    return p == OpeningWord() || AfterOpeningSigns(p) || (p >= 1 && (Cat(p - 1) == 16 || Cat(p - 1) == 17 || Cat(p - 1) == 21));
}

// 40 (the kinds of the two words): "he bough a laptop", "we belief that":
// a subject pronoun's verb follows it, adverbs aside; a noun the dictionary
// knows, but never as a verb form nor as an adverb, cannot stand there. A
// word filed as adjective only is left alone: words our sources list with
// no analysis are filed so ("daresay", "dunno"). A word that is also an
// adjective may open a compound verb written in two words ("I cold call
// them"): it is reported only where no verb of the subject follows. A
// plural noun or a capitalised word may stand beside "we" or "they" ("we
// students", "we Americans") and is left alone, and so is any noun a verb
// follows after them ("we staff are").
bool NonVerbAfterSubjectPronoun(i32 w) {
    // ("IT" in capitals may be the acronym.)
    const bool styled = CapitalOfTheLine(w) && SubjectOnlyPronoun(w - 1);
    // "you" opening its clause or after a helping verb is a subject as well
    // ("do you thing so"), and so is a pronoun of persons opening its clause
    // ("if anybody thing there is"); both are objects too: only a noun no
    // object could take after them is told there.
    static constexpr LiteralList kPersons = {"anybody", "anyone", "everybody", "everyone", "somebody", "someone",
                                             "nobody", nullptr};
    const bool you = (IsAnyCase(w - 1, "you") && SubjectBefore(w)) ||
                     (w >= 1 && IsOneOfAnyCase(w - 1, kPersons) && (w == 1 || Cat(w - 2) >= 16));
    if (!(SubjectOnlyPronoun(w - 1) || ItOpensClause(w - 1) || you) || (W(w).WordCaseMode != 0 && !styled))
        return false;
    const VerbForms v = FormsOf(w, styled);
    const bool held = NounHeldAsAdverb(w, v);
    if ((!NounOrAdjectiveRead(w) && !held) || (you && !held)) return false;
    if (!v.noun || v.base || v.third || v.past || v.participle || v.ing || (v.adverb && !held) || v.pluralNoun)
        return false;
    // "it" opening its clause is its subject, as "he" is (elsewhere it may
    // be an object: "find it hard work").
    const bool third = IsAnyCase(w - 1, "he") || IsAnyCase(w - 1, "she") || IsAnyCase(w - 1, "it");
    const bool singular = third || IsAnyCase(w - 1, "I");
    if ((singular && v.nounOnly) || NoVerbAfter(w)) return true;
    // Before "not" the word stands where a helping verb does ("I cold not
    // find it"); after "he" or "she" a plain verb form that follows is no
    // verb of theirs, so the word is ("he cold feel it", "she cold help").
    if (Is(w + 1, "not")) return true;
    if (!third || w + 1 >= Count()) return false;
    const VerbForms next = FormsOf(w + 1);
    return next.base && !next.third && !next.past;
}

// 47: "it may seen absurd", "we will went": a past form after a modal and
// its subject, with no base form, stands for the verb's base form even
// where it was read as an adjective (a verb reading there is the verb
// segments' to report). Its detail: 4 a participle, 3 a preterite, 24
// either (the feature byte of such a form); 0 when the rule does not apply.
// A second modal ("might could") is no preterite to put in the infinitive.
u8 PastFormAfterModal(i32 w) {
    if (!ModalAfterSubject(w - 1) || !NounOrAdjectiveRead(w) || W(w).WordCaseMode != 0 || ModalAt(w)) return 0;
    const VerbForms v = FormsOf(w);
    if (v.base || v.third || v.nounOnly || !(v.past || v.participle)) return 0;
    return v.past && v.participle ? 24 : v.past ? 3 : 4;
}

// The form has a reading filed as adjective ("concerned", "biased").
bool AdjectiveText(BoundedString& form) {
    static BoundedArray<u16> tags;
    if (!tags.valid) tags.Allocate(20);
    u16 count = 0;
    LookupWordForm(0, form, tags, count);
    for (u16 t = 0; t < count && t < tags.count; ++t) {
        const u8 cls = static_cast<u8>(tags.data[t] >> 8);
        if (cls < 128 && AdjectiveClass(cls)) return true;
    }
    return false;
}

// The entry's first form, before any " (or ...)" note, is an adjective.
bool EntryFormIsAdjective(BoundedString& entry, const BoundedString&, i32 i) {
    const i32 len = TextLength(i) + 8;
    i32 cut = 0;
    while (cut < len && entry.data[cut] != 0 && entry.data[cut] != ' ') ++cut;
    if (entry.data[cut] == ' ') entry.data[cut] = 0;
    return AdjectiveText(entry);
}

// The past participle of one of word i's verbs is an adjective.
bool ParticipleIsAdjective(i32 i) {
    static BoundedString form;
    u16 verbCount = 0;
    return SomeVerbParticiple(i, form, EntryFormIsAdjective, verbCount);
}

// 46: "I am concern about it", "they're bias": after a personal subject
// pronoun and a finite "be", the base form of a verb whose participle is
// an adjective stands for that adjective. Only before a preposition other
// than "of" and "to", a conjunction, an adverb or the end: "He is head of
// sales" is a noun.
bool BaseForAdjective(i32 w) {
    static constexpr LiteralList kSubjects = {"i", "I", "we", "you", "he", "she", "they", nullptr};
    if (w < 2 || !FiniteBe(w - 1) || !IsOneOf(w - 2, kSubjects) || Cat(w - 2) != 1) return false;
    const i32 n = w + 1;
    const bool closes = AtEnd(n) || (Cat(n) == 15 && !Is(n, "of") && !Is(n, "to")) || Cat(n) == 16 ||
                        Cat(n) == 17 || Cat(n) == 18;
    if (!closes || Cat(w) == 7 || Cat(w) == 8) return false;
    const VerbForms v = FormsOf(w);
    if (!v.base || v.adjective || v.past || v.participle || v.ing) return false;
    return ParticipleIsAdjective(w);
}

// 40 'a': "the my", "your the information": an article and a possessive
// determiner in a row; one of the two is too many. "her" and "its" may
// be a pronoun or "it's" ("gave her the book", "its the best"), which
// their own rules judge; "his" is no object pronoun, and before an
// article it is the possessive too many ("his the model"). A capitalised
// possessive after the article opens a title ("the My Documents folder").
// "another", which holds an article, counts as one of them.
bool ArticleAndPossessive(i32 b) {
    static constexpr LiteralList kArticles = {"the", "a", "an", nullptr};
    static constexpr LiteralList kPossessives = {"my", "your", "his", "our", "their", nullptr};
    static constexpr LiteralList kQuantifiers = {"some", "any", "every", "each", "several", nullptr};
    const i32 a = b - 1;
    // Word b, in small letters, is read first: it is one of the three
    // lists (which share no word) or the pair is none.
    if (a < 0 || (a > 0 && W(a).WordCaseMode != 0) || W(b).WordCaseMode != 0) return false;
    const u32 f = FirstLetterOf(b);
    if ((f & kFirst<'m', 'y', 'h', 'o', 't'>) != 0 && IsOneOf(b, kPossessives))
        return IsOneOf(a, kArticles) || (a == 0 && (Is(a, "The") || Is(a, "A") || Is(a, "An")));
    if ((f & kFirst<'t', 'a'>) != 0 && IsOneOf(b, kArticles)) {
        // "your" before an article is mostly "you're" ("your the best"),
        // which the possessive's own rule reports.
        static constexpr LiteralList kBeforeArticle = {"my", "his", "our", "their", "My", "His", "Our", "Their",
                                                       nullptr};
        // "another" holds its own article: one more before the noun is too
        // many ("another an example").
        return IsOneOf(a, kBeforeArticle) || Is(a, "another") || (a == 0 && Is(a, "Another"));
    }
    // "a" counts one thing of a kind, and a quantifier after it counts
    // again ("after a some time"; "a few" and "a great many" are its own).
    return (f & kFirst<'s', 'a', 'e'>) != 0 && IsOneOf(b, kQuantifiers) &&
           (Is(a, "a") || Is(a, "an") || (a == 0 && (Is(a, "A") || Is(a, "An"))));
}

// 40 'F': "one of the best tool": after "one of" and a determiner the
// noun is plural. A noun a noun, "of" or a number follows is no head ("one
// of the row of houses", "one of my top 5 places"); group nouns and words
// of quantity may stand singular ("one of the family", "one of the lot").
bool SingularAfterOneOf(i32 n) {
    static constexpr LiteralList kDeterminers = {"the", "my", "your", "his", "her", "its", "our", "their", "these",
                                                 "those", nullptr};
    static constexpr LiteralList kParts = {"lot", "bunch", "kind", "sort", "type", "rest", "pair", "set", "series",
                                           "number", "couple", "dozen", "few", "many", "most", "best", "worst",
                                           "same", "other", "others", nullptr};
    if (Cat(n) != 10 || Cls(n) != 'A' || Feat(n) != 4 || W(n).WordCaseMode != 0 || CollectiveNoun(n) ||
        IsOneOf(n, kParts))
        return false;
    if (n + 1 < Count() && (Cat(n + 1) == 10 || Is(n + 1, "of") || Ends(n + 1, "'s") || Cls(n + 1) == 'R' ||
                          Cls(n + 1) == 'S'))
        return false;
    i32 d = n - 1;
    while (d > 0 && d >= n - 3 && !IsOneOf(d, kDeterminers) && (Cls(d) == 'B' || Cat(d) == 10 || Is(d, "most")))
        --d;
    if (d < 2 || !IsOneOf(d, kDeterminers) || !Is(d - 1, "of") || !(Is(d - 2, "one") || Is(d - 2, "One")))
        return false;
    return !FormsOf(n).pluralNoun;
}

// 40 'A': "Send they the invitation": a subject pronoun right after the
// imperative that opens the sentence is its object, unless a verb follows
// it ("Suppose they come").
bool SubjectPronounAfterImperative(i32 p) {
    static constexpr LiteralList kPronouns = {"they", "he", "she", "we", nullptr};
    if (p != 1 || !IsOneOf(p, kPronouns) || Cat(p) != 1 || Cls(0) == 242 || Is(0, "let") || Is(0, "Let")) return false;
    // The opening word is a verb's base form, whatever it was read as
    // ("Call they when", with "call" read as a noun).
    if (Cat(0) != 14 && Cat(0) != 10 && Cat(0) != 13) return false;
    if (!FormsOf(0).base) return false;
    if (p + 1 < Count() && (Cls(p + 1) >= 128 || Cat(p + 1) == 14 || Cat(p + 1) == 13)) return false;
    const VerbForms v = FormsOf(p + 1);
    return !(v.base || v.past || v.third);
}

// The correction is built on the verb reading of feature f: it goes first,
// as a conjugated verb, where the word kept one.
void VerbReadingFirst(i32 i, u8 f) {
    for (i32 k = 0; k < Readings(i); ++k) {
        if (Cls(i, k) < 128 || Feat(i, k) != f) continue;
        if (k > 0) CopyReading(W(i), 0, k);
        SetReading0(i, 14, Cls(i));
        return;
    }
}

// A phrase opened by a determiner, an adjective or a noun at word f that
// no verb follows: the object of an imperative, where a question would go
// on with its verb ("Do the work.", "Have fun." against "Do the boys
// play?", "Have the boys eaten?").
bool PhraseWithoutVerb(i32 f) {
    const auto phraseWord = [](i32 w) { return Cat(w) == 7 || Cat(w) == 8 || Cat(w) == 10; };
    if (f >= Count() || !phraseWord(f)) return false;
    i32 w = f + 1;
    while (w < Count() && phraseWord(w)) ++w;
    return w == Count() || Cat(w) < 11 || Cat(w) > 14;
}

}  // namespace

bool ModalAt(i32 k) {
    static constexpr LiteralList kModals = {"can", "could", "may", "might", "must", "shall", "should", "will", "would", nullptr};
    return IsOneOf(k, kModals);
}

bool PluralNounForm(i32 i) { return FormsOf(i).pluralNoun; }

bool SingularNounForm(i32 i) {
    const VerbForms v = FormsOf(i);
    return v.singularNoun && !v.pluralNoun;
}

// 40 't': "It time to go", "when it time for lunch": "it" opening its
// clause, right before "time" or a word that is only an adjective ("it
// true", "It important to note") and then "to", "for", "that", a sign or
// the end, lacks its verb: "it's" was meant. After a verb "it" is the
// object ("I think it time to leave", "makes it possible to").
bool ItWithoutVerb(i32 w) {
    static constexpr LiteralList kAfter = {"to", "for", "that", nullptr};
    const i32 p = w - 1;
    if (p < 0 || !IsAnyCase(p, "it") || w + 1 > Count()) return false;
    if (!(p == OpeningWord() || AfterOpeningSigns(p) || Cat(p - 1) == 16 || Cat(p - 1) == 17 ||
          Cat(p - 1) == 21))
        return false;
    if (!(AtEnd(w + 1) || IsOneOfAnyCase(w + 1, kAfter))) return false;
    if (IsAnyCase(w, "time")) return true;
    const VerbForms v = FormsOf(w);
    return v.adjective && !v.noun && !v.adverb && !(v.base || v.third || v.past || v.participle || v.ing);
}

bool BaseForm(i32 i) { return FormsOf(i).base; }

bool AdjectiveNoPastOrIng(i32 i) {
    const VerbForms v = FormsOf(i);
    return v.adjective && !(v.past || v.participle || v.ing);
}

bool OpeningImperativeWithObject(i32 v) {
    // Object pronouns, and the singular ones that could be a question's
    // subject only with "does".
    static constexpr LiteralList kObjects = {"it", "this", "that", "me", "him", "us", "them", nullptr};
    // Adverbs and commas may come first ("Please do it", "Anyway, have a
    // nice day").
    i32 w = v - 1;
    while (w >= OpeningWord() && (Cat(w) == 18 || Cat(w) == 21)) --w;
    if (w >= OpeningWord() || v + 1 >= Count() || Letter(ClosingMark(), 0) == '?') return false;
    if (Is(v, "do")) return IsOneOf(v + 1, kObjects) || PhraseWithoutVerb(v + 1);
    // "have" asks about a definite subject ("Have the boys eaten.", "Have
    // your parents arrived."), whose participle may lack a verb reading;
    // its imperative takes an indefinite or bare object ("Have a nice day.").
    static constexpr LiteralList kIndefinite = {"a", "an", "some", nullptr};
    return Is(v, "have") && (Cat(v + 1) == 10 || IsOneOf(v + 1, kIndefinite)) && PhraseWithoutVerb(v + 1);
}

bool PreteriteForm(i32 i) {
    const VerbForms v = FormsOf(i);
    return v.past && !v.base && !v.participle;
}

bool OnlyVerbForms(i32 i) {
    const VerbForms v = FormsOf(i);
    return !v.other && (v.base || v.third || v.past || v.participle || v.ing);
}

// Word w is the plain form of a verb whose past participle is spelt the
// same ("read", "put", "run", "come"): the models of those verbs, whatever
// reading the word kept; in small letters throughout when `lowered`.
bool ParticipleSpeltAsBase(i32 w, bool lowered) {
    static BoundedString form;
    static BoundedArray<u16> tags;
    if (!tags.valid) tags.Allocate(20);
    if (!LowerText(w, form)) return false;
    if (lowered)
        for (i32 k = 0; form.data[k] != 0; ++k) form.data[k] = ToLowerMacRoman(form.data[k]);
    u16 count = 0;
    LookupWordForm(0, form, tags, count);
    for (u16 t = 0; t < count && t < tags.count; ++t) {
        if ((tags.data[t] >> 8) < 128 || (tags.data[t] & 15) != 0) continue;
        const u8 m = gWordAnalysisBytes[t] & 127;
        if (m == 20 || m == 25 || m == 26 || m == 36 || m == 62 || m == 97) return true;
    }
    return false;
}

// Word w looks like the verbs whose participle may be the plain form,
// which our models give a regular one only ("quit", "bet", "fit", "spit",
// "broadcast", "input"): a short vowel before a final "t" or "d", or a
// verb made on "cast", "put" or "quit".
bool ZeroParticipleShape(i32 w) {
    const auto vowel = [](u8 c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; };
    const i32 n = TextLength(w);
    if (n < 2) return false;
    if (Ends(w, "cast") || Ends(w, "put") || Ends(w, "quit")) return true;
    const BoundedString& t = W(w).WordText;
    const u8 last = t.data[n - 1] | 0x20;
    return (last == 't' || last == 'd') && vowel(t.data[n - 2] | 0x20) && (n < 3 || !vowel(t.data[n - 3] | 0x20));
}

// "Have you see it?", "Has she ever herd of it?": "have" opening a
// question, then its subject pronoun and maybe an adverb, asks for the
// past participle; a plain form that serves as no participle nor
// preterite cannot follow. "Have you any idea?" has no verb form there.
bool BaseAfterQuestionHave(i32 w) {
    static constexpr LiteralList kHave = {"have", "has", "had", nullptr};
    static constexpr LiteralList kQuestionWords = {"what", "why", "how", "where", "when", "who", "which", nullptr};
    if (w < 2 || W(w).WordCaseMode != 0 || Cat(w) == 7 || Cat(w) == 8 || Cat(w) == 15) return false;
    i32 s = w - 1;
    if (s >= 2 && Readings(s) == 1 && Cat(s) == 18 && !Is(s, "to")) --s;
    if (Cat(s) != 1 || Readings(s) != 1 || s < 1 || !IsOneOfAnyCase(s - 1, kHave)) return false;
    const i32 h = s - 1;
    if (!(h == OpeningWord() || (h >= 1 && h - 1 == OpeningWord() && IsOneOfAnyCase(h - 1, kQuestionWords))))
        return false;
    // A noun before "to" is the object of "have" ("Have you time to talk?").
    const VerbForms v = FormsOf(w);
    if (v.noun && w + 1 < Count() && Is(w + 1, "to")) return false;
    return v.base && !v.third && !v.past && !v.participle && !v.ing && !ParticipleSpeltAsBase(w) &&
           !ZeroParticipleShape(w);
}

RuleCode CheckPreteriteAfterPerfect(u16& out) {
    for (i32 i = 2; i < Count(); ++i) {
        // A word a rule-40 report already stands on is not reported again.
        if (gLastRule == kCodeWordSequence && gLastErrorPos == i) continue;
        const bool preterite = PreteriteAfterPerfect(i);
        if (!(preterite || BaseForAdjective(i) || BaseAfterQuestionHave(i)) ||
            !MayReport(kCodeInfinitiveForParticiple, i))
            continue;
        VerbReadingFirst(i, preterite ? 3 : 0);
        RuleReport r = Finding(kCodeInfinitiveForParticiple, i, 0);
        r.extent = 0;
        r.detail = preterite ? 3 : 0;
        return Commit(r, out);
    }
    return 0;
}

// 40 'e': "affect" is the verb (to act on), "effect" the noun (a result);
// the verb "effect" (to bring about) takes a change or an indefinite
// object ("to effect change", "effect a cure"). "affect" is the noun
// after a determiner, maybe with adjectives or singular nouns between
// ("an affect on", "the placebo affect"), after "'s" and a word ("it's
// sound affect"), after "to" and an adjective ending the clause ("to great
// affect"), after "take" or "into" ("take affect", "come into affect") and
// after "cause and"; "affects" is the
// noun's plural wherever the readings made a noun of it.
bool AffectForEffect(i32 w) {
    static constexpr LiteralList kDeterminers = {"a", "an", "the", "no", "any", "its", "their", "his", "our",
                                                 "your", "my", nullptr};
    static constexpr LiteralList kBefore = {"take", "takes", "took", "taken", "taking", "into", nullptr};
    // ("special affects", "sound affects were added")
    if (w < 1 || NoneOf(w, kFirst<'a'>)) return false;
    if (IsAnyCase(w, "affects") && OneReadingOf(w, 10)) return true;
    if (!IsAnyCase(w, "affect")) return false;
    if (IsOneOf(w - 1, kBefore)) return true;
    if (w >= 2 && Is(w - 1, "and") && IsAnyCase(w - 2, "cause")) return true;
    i32 p = w - 1;
    bool adverb = false;
    for (i32 n = 0; n < 2 && p > 0 && (Cat(p) == 10 || Cat(p) == 18) && !PluralNounForm(p) &&
                    !IsOneOfAnyCase(p, kDeterminers);
         ++n) {
        adverb = adverb || Cat(p) == 18;
        --p;
    }
    // After "'s" (a possessive or "is") or "is" and an adjective or a noun
    // no plain verb follows ("it's sound affect remains"): the group is a
    // noun's; "let's" leads a verb.
    if (w >= 2 && (Ends(w - 2, "'s") || Is(w - 2, "is")) && !IsAnyCase(w - 2, "let's") &&
        (Cat(w - 1) == 10 || Cat(w - 1) == 30))
        return true;
    // "to" before an adjective is the preposition: the infinitive's verb
    // takes no adjective before it ("used to great affect.").
    if (w >= 2 && Is(w - 2, "to") && AtEnd(w + 1) && !Ends(w - 1, "ly")) {
        const VerbForms a = FormsOf(w - 1);
        if (a.adjective && !a.base && !a.third && !a.past && !a.ing && !a.pronoun) return true;
    }
    // An adverb read between ("a knock-on affect", "a very strong affect")
    // qualifies the noun only after the indefinite article: "no longer
    // affect" is the verb.
    return adverb ? IsAnyCase(p, "a") || IsAnyCase(p, "an") : IsOneOfAnyCase(p, kDeterminers);
}

// 40 'e': "effect" where a verb's plain form stands: after a modal, the
// "to" of an infinitive, "do" or a subject pronoun, "not" or an adverb
// maybe between, or both ("will effect prices", "doesn't effect older
// devices", "won't immediately effect", "droughts severely effect"),
// unless the object is a change or indefinite, or none follows.
bool EffectForAffect(i32 w) {
    static constexpr LiteralList kSubjects = {"i", "we", "they", "you", nullptr};
    static constexpr LiteralList kDo = {"do", "does", "did", "to", nullptr};
    static constexpr LiteralList kObjects = {"change", "changes", "a", "an", nullptr};
    static constexpr LiteralList kOpeners = {"this", "that", "the", "these", "those", "it", "my", "your", "our",
                                             "their", "his", "her", "its", nullptr};
    if (w < 1 || !IsAnyCase(w, "effect") || AtEnd(w + 1) || IsOneOf(w + 1, kObjects)) return false;
    // Right after a modal "effect" is the verb, a clause after it too
    // ("may effect how consumers use it"); no noun stands there.
    if (Cat(w + 1) == 17 && ModalAt(w - 1)) return true;
    if (Cat(w + 1) == 15 || Cat(w + 1) == 16 || Cat(w + 1) == 17) return false;
    // In a question the subject stands between the modal or "do" and the
    // verb ("how will this outage effect our plans?", "does the update
    // effect you?"): a short group of a determiner and one or two nouns.
    if (Letter(Count() - 1, 0) == '?' && w >= 3) {
        i32 q = w - 1;
        for (i32 n = 0; n < 2 && q > 1 && Cat(q) == 10 && !IsOneOfAnyCase(q, kOpeners); ++n) --q;
        // A noun at least between: "does this effect work?" asks about it.
        if (q < w - 1 && IsOneOfAnyCase(q, kOpeners) && (ModalAt(q - 1) || IsOneOfAnyCase(q - 1, kDo)) &&
            !Is(q - 1, "to"))
            return true;
    }
    i32 p = w - 1;
    bool adverb = false;
    for (i32 n = 0; n < 2 && p > 0 && (Is(p, "not") || Is(p, "never") || Ends(p, "ly") || Ends(p, "n't")); ++n) {
        adverb = true;
        --p;
    }
    if (Ends(p, "n't") || ModalAt(p) || IsOneOfAnyCase(p, kDo) || IsOneOfAnyCase(p, kSubjects)) return true;
    return adverb && Cat(p) == 10 && PluralNounForm(p);
}

// The usual ways a noun's spelling parts from its verb's: a final "e"
// ("breath", "breathe"), "c" for "s" ("advice", "advise"), "f" for "ve"
// ("belief", "believe"), "t" for "d" ("intent", "intend"), "is" for
// "ize" ("emphasis", "emphasize").
bool VerbSpellingOfNoun(i32 i, BoundedString& verb) {
    static BoundedString noun;
    if (!LowerText(i, noun) || !verb.valid) return false;
    const i32 n = GetStringLength(noun);
    if (n < 4 || n > 28) return false;
    const u8 last = noun.data[n - 1];
    for (i32 k = 0; k < 5; ++k) {
        CopyString(verb, noun);
        if (k == 0) AppendCString(verb, "e");
        else if (k == 1 && last == 'e' && noun.data[n - 2] == 'c') verb.data[n - 2] = 's';
        else if (k == 2 && last == 'f') {
            verb.data[n - 1] = 0;
            AppendCString(verb, "ve");
        } else if (k == 3 && last == 't') verb.data[n - 1] = 'd';
        else if (k == 4 && last == 's' && noun.data[n - 2] == 'i') {
            verb.data[n - 1] = 0;
            AppendCString(verb, "ze");
        } else continue;
        const VerbForms v = FormsOfText(verb);
        if (v.base && !v.noun) return true;
    }
    return false;
}

// Word k opens a group of time that stands as an adverb: a determiner,
// maybe a word of order, and a unit of time ("the next day", "that
// morning", "the same year").
bool OpensTimeAdverb(i32 k) {
    static constexpr LiteralList kOrder = {"next", "following", "same", "previous", "last", "whole", "entire", nullptr};
    static constexpr LiteralList kUnits = {"day", "night", "morning", "evening", "afternoon", "week", "weekend",
                                           "month", "year", "time", "summer", "winter", "spring", "autumn", nullptr};
    if (k >= Count() || (Cat(k) != 7 && Cat(k) != 8)) return false;
    const i32 n = k + 1 < Count() && IsOneOf(k + 1, kOrder) ? k + 2 : k + 1;
    return n < Count() && IsOneOf(n, kUnits);
}

bool TakesInfinitive(i32 k);

// 40 'n': "to breath deeply", "to advice a class": after "to" a noun that
// no reading makes a verb, whose verb is spelt otherwise, before an object
// or an adverb in -ly: the verb was meant. Before a noun, a sign, a group
// of time or the end "to" may be the preposition ("to belief", "to relief
// efforts", "turned to advice the next day"). So is a noun that is no verb
// at all after a verb whose object is an infinitive, before a complement
// that only a verb takes there ("I have to thing about it", "need to
// thing what to say"); "going to" and "agree to" also take a noun ("going
// to school of", "agreed to arbitration of").
bool NounForVerbAfterTo(i32 w) {
    static BoundedString verb;
    if (!verb.valid) verb.Allocate(36);
    // An adverb between "to" and the word makes "to" the infinitive's
    // ("to always breath."): the word may end its clause then.
    static constexpr LiteralList kSplitting = {"always", "never", "just", "also", "really", "not", nullptr};
    // "to" right before is none of the adverbs: no split after it.
    const bool to = w >= 1 && Is(w - 1, "to");
    const bool split = !to && w >= 2 && Is(w - 2, "to") && (IsOneOf(w - 1, kSplitting) || Ends(w - 1, "ly"));
    if (w < 1 || !(to || split) || W(w).WordCaseMode != 0 || w + 1 > Count() || OpensTimeAdverb(w + 1))
        return false;
    const VerbForms v = FormsOf(w);
    if (!v.noun || v.base || v.third || v.past || v.participle || v.ing || v.adjective) return false;
    const bool verbAhead = OpensObject(w + 1) || (w + 1 < Count() && Cat(w + 1) == 18 && Ends(w + 1, "ly")) ||
                           (split && AtEnd(w + 1));
    if (verbAhead && VerbSpellingOfNoun(w, verb)) return true;
    static constexpr LiteralList kComplements = {"about", "of", "what", "how", "whether", nullptr};
    static const char* const kNounAfter[] = {"go", "agree", nullptr};
    return v.nounOnly && !v.pluralNoun && w >= 2 && w + 1 < Count() && TakesInfinitive(w - 2) &&
           !BeginsOneOf(w - 2, kNounAfter) && IsOneOf(w + 1, kComplements);
}

// 40 'v': "you intent to use it", "did you always intent to": after "you"
// as subject, maybe with an adverb between, a noun whose verb is spelt
// otherwise, before "to" and a verb or before an object: the verb was
// meant. ("I", "he", "she", "we" and "they" draw the kinds of the two
// words instead.)
bool NounForVerbAfterYou(i32 w) {
    static BoundedString verb;
    if (!verb.valid) verb.Allocate(36);
    if (w < 2 || W(w).WordCaseMode != 0 || w + 1 >= Count()) return false;
    const i32 s = Cat(w - 1) == 18 && !IsAnyCase(w - 1, "you") ? w - 1 : w;
    if (!IsAnyCase(s - 1, "you") || !SubjectBefore(s)) return false;
    const bool toVerb = Is(w + 1, "to") && w + 2 < Count() && FormsOf(w + 2).base;
    if (!(toVerb || OpensObject(w + 1))) return false;
    const VerbForms v = FormsOf(w);
    if (!v.noun || v.base || v.third || v.past || v.participle || v.ing) return false;
    return VerbSpellingOfNoun(w, verb);
}

// Word w after "to" is a verb form that is conjugated (an -s form, a
// preterite, a participle) and no plain form ("to eats", "to went"; not
// "to put", "to read").
bool TakesInfinitive(i32 k);

bool ConjugatedFormAfterTo(i32 w, VerbForms& v) {
    if (w < 1 || !Is(w - 1, "to") || W(w).WordCaseMode != 0 || TextLength(w) < 2) return false;
    // "to" closing a relative clause is its verb's: the form after it is
    // the verb of the sentence ("the man we spoke to said"), unless that
    // verb takes an infinitive ("the things we need to buys").
    if (ClosesContactClause(w - 1) && !TakesInfinitive(w - 2)) return false;
    v = FormsOf(w);
    return (v.third || v.past || v.participle) && !v.base && !v.ing;
}

// Word k, before "to", may govern an infinitive after it: a verb other than
// "be" and the verbs that link an adjective to their subject ("had to",
// "going to", "wants to"; not "is to", "felt to"), or an object pronoun
// ("want you to").
bool GovernsInfinitive(i32 k) {
    static constexpr LiteralList kLinking = {
        "be", "am", "is", "are", "was", "were", "been", "being", "'m", "'s", "'re", "seem", "seems", "seemed",
        "feel", "feels", "felt", "look", "looks", "looked", "get", "gets", "got", "become", "becomes",
        "became", "sound", "sounds", "sounded", "appear", "appears", "appeared", "remain", "remains",
        "remained", "grow", "grows", "grew", nullptr};
    if (k < 0 || IsOneOfAnyCase(k, kLinking)) return false;
    if (Cat(k) == 2 && !Is(k, "it")) return true;
    const VerbForms v = FormsOf(k);
    return Cat(k) == 12 || Cat(k) == 13 || Cat(k) == 14 || v.base || v.third || v.past || v.ing;
}

// Word k is a form of a verb whose object is an infinitive with "to"
// ("wants to", "attempts to", "had to", "going to").
bool TakesInfinitive(i32 k) {
    static const char* const kStems[] = {"want", "need", "tried", "tries", "try", "attempt", "decide", "plan",
                                         "hope", "going", "agree", "refuse", "manage", "fail", "learn",
                                         "seek", "sought", "wish", "expect", "intend", "promise", nullptr};
    static constexpr LiteralList kForms = {"have", "has", "had", "having", "ought", "able", "unable", nullptr};
    return k >= 0 && (BeginsOneOf(k, kStems) || IsOneOf(k, kForms));
}

// A participle may qualify the noun or adjective after it ("return to
// explored areas"); our data files a regular -ed form as the preterite.
bool ParticipleBeforeNoun(i32 w, const VerbForms& v) {
    return (v.participle || Ends(w, "ed")) && w + 1 < Count() && Cat(w + 1) == 10;
}

// 40 'b' on a pair the readings already refuse ("had to expanded", "you to
// worried"): the conjugated form is the verb meant in its plain form,
// unless it is also an adjective after a word that takes no infinitive,
// where "too" was meant ("it's to tired", "way to complicated").
bool ConjugatedVerbAfterTo(i32 w) {
    VerbForms v;
    if (!ConjugatedFormAfterTo(w, v) || ParticipleBeforeNoun(w, v)) return false;
    return !(v.adjective || v.noun) || GovernsInfinitive(w - 2);
}

// 40 'b': "he wants to eats it", "attempts to captures the context", "I
// went to ate": a conjugated form after "to" where the readings let the
// pair pass. A form that is also a noun ("to updates", "to changes") or an
// adjective ("to limited", "to advanced users") may follow the preposition:
// it is the verb only after a word that governs an infinitive and before
// an object.
bool ConjugatedAfterTo(i32 w) {
    static constexpr LiteralList kPronouns = {"me", "him", "us", "them", "it", "you", nullptr};
    VerbForms v;
    if (!ConjugatedFormAfterTo(w, v) || !GovernsInfinitive(w - 2) || ParticipleBeforeNoun(w, v)) return false;
    if (!(v.noun || v.adjective || v.other)) return true;
    // A noun after a verb that takes "to" may open a clause without its
    // relative ("refer to changes the team made"): only a pronoun object,
    // or an object after a verb that takes the infinitive, tells the verb.
    if (w + 1 < Count() && IsOneOf(w + 1, kPronouns)) return true;
    return OpensObject(w + 1) && !OpensTimeAdverb(w + 1) && TakesInfinitive(w - 2);
}

namespace {

// A helping verb that a statement puts after its subject and a question
// or a negative opening before it.
bool HelpingVerb(i32 i) {
    static constexpr LiteralList kHelpers = {"can", "could", "will", "would", "shall", "should", "may", "might",
                                             "must", "am", "is", "are", "was", "were", "have", "has", "had",
                                             "do", "does", "did", nullptr};
    return i < Count() && IsOneOfAnyCase(i, kHelpers);
}

// A personal pronoun that may be the subject of the helping verb after it.
bool PronounBeforeHelper(i32 p) {
    static constexpr LiteralList kPronouns = {"i", "you", "he", "she", "it", "we", "they", nullptr};
    return p >= 0 && Cat(p) == 1 && IsOneOfAnyCase(p, kPronouns) && HelpingVerb(p + 1);
}

// A conjugated verb or a helping verb between words a and b (both left out).
bool VerbBetween(i32 a, i32 b) {
    for (i32 k = a + 1; k < b; ++k)
        if (Cat(k) == 14 || HelpingVerb(k)) return true;
    return false;
}

// 40 's': "nor I will", "not only they are": "nor" opening a clause of its
// own, and "not only" opening its clause, put the helping verb before the
// subject ("nor will I", "not only are they"). "nor" closing a pair that
// "neither" opened joins two subjects of one verb ("neither you nor I can"):
// it opens a clause only when a verb stands between the two. "not only"
// after a verb or a noun grades what follows ("the cause is not only they
// are late").
bool StatementOrderAfterNegative(i32 p) {
    if (p < 1 || !PronounBeforeHelper(p)) return false;
    if (IsAnyCase(p - 1, "nor")) {
        for (i32 k = p - 2; k >= 0; --k)
            if (IsAnyCase(k, "neither")) return VerbBetween(k, p - 1);
        return true;
    }
    if (p < 2 || !IsAnyCase(p - 1, "only") || !IsAnyCase(p - 2, "not")) return false;
    const i32 o = p - 3;
    return o < 0 || Cat(o) == 16 || Cat(o) == 17 || Cat(o) >= 20 || (Cat(o) == 18 && !HelpingVerb(o));
}

// 40 's': "didn't have no idea", "hasn't caused no trouble": a verb
// negated by "not" after its helping verb takes "any", not a second
// negative, before its object. "no" before a sign or a preposition is the
// answer itself ("wouldn't take no for an answer"), and "no matter",
// "no doubt" and "no sooner" open phrases of their own.
bool NoAfterNegatedVerb(i32 n) {
    static constexpr LiteralList kHelpers = {"do", "does", "did", "have", "has", "had", "can", "could", "will",
                                             "would", "should", "must", nullptr};
    static constexpr LiteralList kPhrases = {"matter", "doubt", "sooner", "longer", "for", "to", "as", "than",
                                             nullptr};
    if (n < 3 || n + 1 >= Count() || NoneOf(n, kFirst<'n'>) || !IsAnyCase(n, "no") ||
        IsOneOfAnyCase(n + 1, kPhrases))
        return false;
    if (!(IsAnyCase(n - 2, "not") || IsAnyCase(n - 2, "n't")) || !IsOneOfAnyCase(n - 3, kHelpers)) return false;
    const VerbForms v = FormsOf(n - 1);
    const VerbForms o = FormsOf(n + 1);
    if (!(v.base || v.participle || v.past) || IsAnyCase(n - 1, "be") || IsAnyCase(n - 1, "been")) return false;
    return Cat(n + 1) == 10 || o.nounOnly || o.commonNoun || o.adjective;
}

// The noun spelt apart from the verb at word i by the usual ways (the
// converse of VerbSpellingOfNoun: "advise", "advice"; "believe", "belief";
// "breathe", "breath"): one that is a noun and no verb.
bool NounSpellingOfVerb(i32 i) {
    static BoundedString verb, noun;
    if (!noun.valid) noun.Allocate(36);
    if (!LowerText(i, verb)) return false;
    const i32 n = GetStringLength(verb);
    if (n < 5 || n > 28 || verb.data[n - 1] != 'e') return false;
    for (i32 k = 0; k < 3; ++k) {
        CopyString(noun, verb);
        if (k == 0) noun.data[n - 1] = 0;
        else if (k == 1 && verb.data[n - 2] == 's') noun.data[n - 2] = 'c';
        else if (k == 2 && verb.data[n - 2] == 'v') {
            noun.data[n - 2] = 'f';
            noun.data[n - 1] = 0;
        } else continue;
        const VerbForms v = FormsOfText(noun);
        if (v.commonNoun && !v.base && !v.third && !v.past) return true;
    }
    return false;
}

// 40 's' (detail 1): "a good advise", "my strong believe is": a verb that
// is nothing but a verb after an adjective that a possessive, "a" or the
// sentence's start opens, at the end of its clause or before "is" or
// "was": the adjective qualifies a noun, the one the verb's spelling parts
// from. After "the" an adjective stands for the people it describes ("the
// wise believe"), and an object after the verb makes it one ("Better
// believe it").
bool VerbForNounAfterAdjective(i32 w) {
    static constexpr LiteralList kOpeners = {"my", "your", "his", "her", "our", "their", "its", "a", "an", "as",
                                             nullptr};
    static constexpr LiteralList kBe = {"is", "was", nullptr};
    if (w < 1 || W(w).WordCaseMode != 0 || !(AtEnd(w + 1) || IsOneOf(w + 1, kBe))) return false;
    const VerbForms v = FormsOf(w);
    if (!v.base || v.noun || v.adjective || v.other) return false;
    const VerbForms a = FormsOf(w - 1);
    if (!a.adjective || a.base || a.third || a.past || a.ing || a.pronoun || Cat(w - 1) == 7 || Cat(w - 1) == 8 ||
        Ends(w - 1, "ly"))
        return false;
    i32 o = w - 2;
    if (o >= 0 && Cat(o) == 18 && Ends(o, "ly")) --o;
    // At the start a word that is also an adverb grades the verb, an
    // order ("Just believe.").
    if (o < 0 ? a.adverb : !IsOneOfAnyCase(o, kOpeners)) return false;
    return NounSpellingOfVerb(w);
}

// 40 'r': "call it as X", "calling them as allies": "call" names its
// object with no "as" between ("call it X"); also after the passive "be
// called". "as" opening a clause ("call it as I see it", "called her as the
// train left") or a set phrase ("as soon as", "as well") is the
// conjunction or the adverb, and "call it as a function" invokes it.
bool AsAfterCallObject(i32 a) {
    static constexpr LiteralList kCall = {"call", "calls", "called", "calling", nullptr};
    static constexpr LiteralList kObjects = {"it", "them", "him", "her", "me", "us", "this", "everyone", "everybody",
                                             nullptr};
    static constexpr LiteralList kNotAfter = {"soon", "well", "long", "far", "much", "many", "if", "though", "a",
                                              "an", "part", "such", "follows", "is", "needed", "usual", nullptr};
    if (a < 2 || a + 1 >= Count() || NoneOf(a, kFirst<'a'>) || !IsAnyCase(a, "as") || Cat(a + 1) >= 20 ||
        IsOneOfAnyCase(a + 1, kNotAfter))
        return false;
    const bool object = IsOneOfAnyCase(a - 1, kObjects) && IsOneOfAnyCase(a - 2, kCall);
    static constexpr LiteralList kBe = {"be", "is", "are", "was", "were", "been", "being", "am", nullptr};
    const bool passive = IsAnyCase(a - 1, "called") && IsOneOfAnyCase(a - 2, kBe);
    if (!object && !passive) return false;
    return !ClauseFrom(a + 1) && !(Cat(a + 1) == 1 && a + 2 < Count() && HelpingVerb(a + 2));
}

// 40 'r': a word that the construction before it does not take:
// "comprises of three parts" and "despite of the rain" (both take their
// object directly; "in despite of" is the old phrase), "asked to me"
// ("ask" and "tell" take the person as their object), "arrived to the
// station" ("arrive" takes "at" or "in"; "arrived to find" is the
// infinitive of purpose), "needs to approval" ("need" takes a noun
// directly; only a noun of a noun's suffix tells: "need to backup" means
// the verb), and "looks like that it works" ("like" opens the
// clause itself; "that" before a noun is the demonstrative: "looks like
// that metric kind").
// Word i ends in a suffix that makes nouns of verbs and adjectives
// ("verification", "payment", "ability"): no verb is spelt so, whatever
// noun a writer also uses as one ("to backup").
bool DerivedNoun(i32 i) {
    static const char* const kSuffixes[] = {"tion", "sion", "ment", "ance", "ence", "ity", "ness", nullptr};
    for (const char* const* x = kSuffixes; *x != nullptr; ++x)
        if (Ends(i, *x)) return true;
    return false;
}

bool WordNotTaken(i32 w) {
    static constexpr LiteralList kComprise = {"comprise", "comprises", "comprising", nullptr};
    static constexpr LiteralList kAsk = {"ask", "asks", "asked", "asking", "tell", "tells", "told", "telling", nullptr};
    static constexpr LiteralList kPersons = {"me", "him", "us", "them", "her", "it", nullptr};
    static constexpr LiteralList kArrive = {"arrive", "arrives", "arrived", "arriving", nullptr};
    static constexpr LiteralList kLook = {"look", "looks", "looked", "looking", nullptr};
    static constexpr LiteralList kNeed = {"need", "needs", "needed", "needing", nullptr};
    static constexpr LiteralList kOpeners = {"i", "you", "he", "she", "it", "we", "they", "the", "a", "an", "some",
                                             nullptr};
    if (w < 1 || w + 1 >= Count() || Cat(w + 1) >= 20 || NoneOf(w, kFirst<'o', 't'>)) return false;
    if (IsAnyCase(w, "of"))
        return IsOneOfAnyCase(w - 1, kComprise) || (IsAnyCase(w - 1, "despite") && !(w >= 2 && IsAnyCase(w - 2, "in")));
    if (IsAnyCase(w, "to")) {
        const VerbForms n = FormsOf(w + 1);
        return (IsOneOfAnyCase(w - 1, kAsk) && IsOneOfAnyCase(w + 1, kPersons)) ||
               (IsOneOfAnyCase(w - 1, kArrive) && !n.base) ||
               (IsOneOfAnyCase(w - 1, kNeed) && n.nounOnly && !n.base && !n.third && !n.past && !n.ing &&
                W(w + 1).WordCaseMode == 0 && DerivedNoun(w + 1));
    }
    return w >= 2 && IsAnyCase(w, "that") && IsAnyCase(w - 1, "like") && IsOneOfAnyCase(w - 2, kLook) &&
           IsOneOfAnyCase(w + 1, kOpeners);
}

// A form of "do".
bool DoForm(i32 i) {
    static constexpr LiteralList kDo = {"do", "does", "did", "doing", "done", nullptr};
    return i >= 0 && i < Count() && IsOneOfAnyCase(i, kDo);
}

// 40 'r': "Do I interested in music?", "Does he curious?": "do" opening a
// question takes a verb's plain form after its subject; an adjective, or
// a participle kept as one, is said of the subject by "be" ("Am I
// interested?"). A word that may be a verb's plain form ("Do you mind", "Do
// they clean"), an adverb or a noun ("Do you guys") stands there rightly.
// After "did" a participle is the preterite echoed ("Did you finished?",
// 47).
bool AdjectiveAfterQuestionDo(i32 w) {
    static constexpr LiteralList kSubjects = {"i", "you", "he", "she", "we", "they", nullptr};
    static constexpr LiteralList kPresent = {"do", "does", nullptr};
    if (w < 2 || !IsOneOfAnyCase(w - 2, kPresent) || !IsOneOfAnyCase(w - 1, kSubjects)) return false;
    if (w > 2 && Cat(w - 3) < 16) return false;
    const VerbForms v = FormsOf(w, W(w).WordCaseMode == 1);
    return v.adjective && !v.base && !v.third && !v.ing && !v.adverb && !v.pronoun && !(v.noun && !v.participle);
}

// 40 'r': "did some mistakes", "doing the mistake": a mistake is made,
// not done. The mistake has its determiner ("this", "my", "several"); a
// verb after it makes "do" the helping verb of a question ("Did the
// mistake matter?").
bool DeterminerAfterDoMistake(i32 d) {
    static constexpr LiteralList kDeterminers = {"a", "the", "this", "that", "these", "those", "my", "your", "his",
                                                 "her", "our", "their", "some", "several", "many", "any", "such",
                                                 nullptr};
    if (d < 1 || NoneOf(d - 1, kFirst<'d'>) || !DoForm(d - 1) || !IsOneOfAnyCase(d, kDeterminers)) return false;
    i32 m = d + 1;
    if (m < Count() && !Is(m, "mistake") && !Is(m, "mistakes")) ++m;
    if (m >= Count() || !(Is(m, "mistake") || Is(m, "mistakes"))) return false;
    if (m + 1 >= Count()) return true;
    const VerbForms v = FormsOf(m + 1);
    if (!(v.base || v.third || v.past)) return true;
    // A verb form read as a noun or an adverb after it ("did some mistakes
    // somewhere") is none, unless "do" opens the sentence, as a question's
    // helping verb does ("Did my mistakes hurt you?").
    return (Cat(m + 1) == 10 || Cat(m + 1) == 18) && d - 1 != OpeningWord();
}

// 40 'r': "take it serious", "taken very serious": "take" says how a thing
// is taken by an adverb ("seriously", "personally"); the adjective
// qualifies a noun after it ("take serious action").
bool AdjectiveForAdverbAfterTake(i32 a) {
    static constexpr LiteralList kTake = {"take", "takes", "took", "taken", "taking", nullptr};
    static constexpr LiteralList kObjects = {"it", "this", "that", "them", "him", "her", "me", "us", "you", "things",
                                             nullptr};
    static constexpr LiteralList kDegree = {"very", "too", "so", "overly", "more", "quite", "really", nullptr};
    if (a < 1 || NoneOf(a, kFirst<'s', 'p'>) || !(IsAnyCase(a, "serious") || IsAnyCase(a, "personal"))) return false;
    if (a + 1 < Count() && Cat(a + 1) < 16 && Cat(a + 1) != 14) return false;
    i32 k = a - 1;
    if (k >= 1 && IsOneOfAnyCase(k, kDegree)) --k;
    if (k >= 1 && IsOneOfAnyCase(k, kObjects)) --k;
    // Right after "take" the adjective may open its object ("takes serious,
    // steady work").
    return k >= 0 && k < a - 1 && IsOneOfAnyCase(k, kTake);
}

// 40 'r': "goes so far to throw": going to a length is "so far as to"; the
// "as" is missing before the infinitive (an adverb may come between).
bool ToAfterGoSoFar(i32 t) {
    static constexpr LiteralList kGo = {"go", "goes", "went", "gone", "going", nullptr};
    if (t < 3 || t + 1 >= Count() || NoneOf(t - 1, kFirst<'f'>) || !IsAnyCase(t, "to") || !IsAnyCase(t - 1, "far") ||
        !IsAnyCase(t - 2, "so") || !IsOneOfAnyCase(t - 3, kGo))
        return false;
    const i32 v = Cat(t + 1) == 18 && t + 2 < Count() ? t + 2 : t + 1;
    return FormsOf(v).base;
}

// A form of a verb (or "ready") that takes an infinitive with "to".
bool VerbBeforeInfinitive(i32 i) {
    static constexpr LiteralList kVerbs = {"need", "needs", "needed", "needing", "agree", "agrees", "agreed",
                                           "refuse", "refuses", "refused", "decide", "decides", "decided",
                                           "want", "wants", "wanted", "ready", "fail", "fails", "failed",
                                           "manage", "manages", "managed", nullptr};
    return i >= 0 && IsOneOfAnyCase(i, kVerbs);
}

// 40 'r': "refused answer the question", "ready start the meeting": a
// verb that takes an infinitive takes it with "to". The verb's plain form
// is told from a noun by its own object after it (a determiner or an
// object pronoun), or by having no noun reading at all; a noun after the
// verb is its object ("need help with", "decided work was done").
bool InfinitiveWithoutTo(i32 w) {
    static constexpr LiteralList kObjects = {"the", "a", "an", "this", "these", "those", "my", "your", "his", "their",
                                             "our", "me", "him", "them", "us", nullptr};
    if (w < 1 || w + 1 >= Count() || !VerbBeforeInfinitive(w - 1) || W(w).WordCaseMode != 0) return false;
    if (w >= 2 && Is(w - 1, "needs") && ModalAt(w - 2)) return false;  // "must needs go": the adverb
    const VerbForms v = FormsOf(w);
    if (!v.base || v.third || v.past || v.ing || v.adjective || v.adverb || v.pronoun) return false;
    return IsOneOfAnyCase(w + 1, kObjects) && (!v.noun || Cat(w + 1) != 1);
}

// 40 'r': "its extension allows to pass it": "allow", "enable" and
// "permit" in the active take their object before the infinitive ("allows
// users to pass"); the passive has it as its subject ("is allowed to").
bool ToWithoutObjectAfterAllow(i32 t) {
    static constexpr LiteralList kAllow = {"allow", "allows", "allowing", "enable", "enables", "enabling", "permit",
                                           "permits", "permitting", nullptr};
    return t >= 1 && t + 1 < Count() && IsAnyCase(t, "to") && IsOneOfAnyCase(t - 1, kAllow) &&
           FormsOf(t + 1).base && Cat(t + 1) != 10 && W(t + 1).WordCaseMode == 0;
}

// 40 'r': "waiting since two hours", "since a few months": "since" names
// the point a time starts from; a length of time is counted by "for". The
// count is a number, "a few", "a couple (of)" or "several", maybe after
// "more than", "over" or "almost", and the unit is plural. "since two years
// ago" names a point again, and "since two days remained" is the "since" of
// a cause. Returns the words from the count to the unit, 0 when none.
i32 DurationAfterSince(i32 c) {
    static constexpr LiteralList kUnits = {"seconds", "minutes", "hours", "days", "weeks", "months", "years",
                                           "decades", nullptr};
    static constexpr LiteralList kAbout = {"more", "over", "almost", "nearly", "about", "around", "roughly", nullptr};
    static constexpr LiteralList kPoint = {"ago", "before", "after", "earlier", "later", "back", "since", "of", "old", nullptr};
    if (c < 1 || !IsAnyCase(c - 1, "since")) return 0;
    i32 k = c;
    if (IsOneOfAnyCase(k, kAbout)) k += IsAnyCase(k, "more") ? 2 : 1;
    if (k >= Count()) return 0;
    if (IsAnyCase(k, "a") && (IsAnyCase(k + 1, "few") || IsAnyCase(k + 1, "couple"))) {
        k += 2;
        if (IsAnyCase(k - 1, "couple") && IsAnyCase(k, "of")) ++k;
    } else if (IsAnyCase(k, "several") || IsAnyCase(k, "many")) {
        ++k;
    } else {
        const u8 d = Letter(k, 0);
        if (!((d >= '0' && d <= '9') || Cls(k) == 'S')) return 0;
        ++k;
    }
    if (k >= Count() || !IsOneOfAnyCase(k, kUnits)) return 0;
    if (k + 1 < Count() && (IsOneOfAnyCase(k + 1, kPoint) || Cat(k + 1) == 14 || HelpingVerb(k + 1))) return 0;
    return k - c;
}

// A "let" of the four words before word i takes the "to" at word i (40
// 'T'), the nearest asked first. Asked of every word: a word that begins
// with no "l" is no form of "let", refused here.
bool ToAfterLetAt(i32 i) {
    for (i32 l = i - 2; l >= 0 && l >= i - 5; --l)
        if (!NoneOf(l, kFirst<'l'>) && ToAfterLet(l) == i) return true;
    return false;
}

// 40 'h': a word written for one that sounds or looks alike. Each test
// first asks for its own word at w (a literal, or a list of them), before
// any lookup, so each is listed with the letters its words begin with. The
// list's order is the order they are asked in.
struct HomophoneTest {
    u32 letters;
    bool (*test)(i32);
};
constexpr HomophoneTest kHomophoneTests[] = {
    {kFirst<'t'>, ThenForThan},
    {kFirst<'t'>, ThatForThan},
    {kFirst<'t'>, ThatForThanAfterMore},
    {kFirst<'m'>, MayForMany},
    {kFirst<'e'>, EveryForEver},
    {kFirst<'t'>, ThoughForThought},
    {kFirst<'n'>, NewForKnew},
    {kFirst<'q'>, QuietForQuite},
    {kFirst<'r'>, RallyForReally},
    {kFirst<'e'>, EverydayForEveryDay},
    {kFirst<'e'>, ExitedForExcited},
    {kFirst<'l'>, LikesForLike},
    {kFirst<'d'>, DosForDoes},
    {kFirst<'d'>, DintForDidnt},
    {kFirst<'b'>, BoughForBought},
    {kFirst<'t'>, ThesesForThese},
    {kFirst<'h'>, HopForHope},
    {kFirst<'f'>, FellForFeel},
    {kFirst<'a'>, AloudForAllowed},
    {kFirst<'s'>, SaveForSafe},
    {kFirst<'d'>, DoForDue},
    {kFirst<'w'>, WhomForWho},
    {kFirst<'p'>, PrincipleForPrincipal},
    {kFirst<'f'>, FindForFine},
    {kFirst<'t'>, TheirForTheyreGoingTo},
    {kFirst<'o'>, OffForOf},
    {kFirst<'l'>, LeasForLeast},
    {kFirst<'r'>, RelayForRely},
    {kFirst<'m', 'h', 't', 'u'>, ObjectForPossessiveAfterOf},
    {kFirst<'w'>, WhatForWhich},
    {kFirst<'w'>, WhichForWhose},
    {kFirst<'w'>, WontForWant},
};
constexpr u32 kHomophoneTestCount = sizeof kHomophoneTests / sizeof kHomophoneTests[0];
using HomophoneTestPlaces = std::make_integer_sequence<u32, kHomophoneTestCount>;

// The tests of one letter (0 for 'a'), in the list's order; the others are
// left out when this is compiled, and the calls made direct.
template <u32 Letter, u32... K>
bool AskTestsOfLetter(i32 w, std::integer_sequence<u32, K...>) {
    return (((kHomophoneTests[K].letters >> Letter & 1u) != 0 && kHomophoneTests[K].test(w)) || ...);
}
template <u32 Letter>
bool AskTestsOfLetter(i32 w) {
    return AskTestsOfLetter<Letter>(w, HomophoneTestPlaces{});
}
template <u32... L>
constexpr std::array<bool (*)(i32), 26> TestsByLetter(std::integer_sequence<u32, L...>) {
    return {AskTestsOfLetter<L>...};
}
constexpr std::array<bool (*)(i32), 26> kHomophoneTestsByLetter = TestsByLetter(std::make_integer_sequence<u32, 26>{});

template <u32... K>
bool AskEveryTest(i32 w, std::integer_sequence<u32, K...>) {
    return (kHomophoneTests[K].test(w) || ...);
}
template <u32... K>
constexpr u32 LettersOfTests(std::integer_sequence<u32, K...>) {
    return (kHomophoneTests[K].letters | ...);
}
constexpr u32 kHomophoneTestLetters = LettersOfTests(HomophoneTestPlaces{});

// A word is asked only the tests of its first letter; an empty or invalid
// text, which gives no letter to go by, is asked them all.
bool HomophoneAt(i32 w) {
    const u32 f = FirstLetterOf(w);
    if (f == ~0u) return AskEveryTest(w, HomophoneTestPlaces{});
    if ((f & kHomophoneTestLetters) == 0) return false;
    return kHomophoneTestsByLetter[std::countr_zero(f)](w);
}

}  // namespace

// 40 'u': a word written for one that sounds or looks alike as the
// sentence's first word ("Theses books are great", "Relay on me"): the
// finding is the word alone, there being no word before to keep.
bool SwappedFirstWord() { return ThesesForThese(0) || RelayForRely(0) || WhomForWho(0) || TheirForTheyreGoingTo(0); }

RuleCode CheckWordSequencePatterns(u16& out) {
    if (SwappedFirstWord() && MayReport(kCodeWordSequence, 0)) {
        RuleReport r = Finding(kCodeWordSequence, 0, 'u');
        r.extent = 0;
        return Commit(r, out);
    }
    // The letters noted hold for this check only: a rule asked from
    // elsewhere reads the records.
    NoteFirstLetters();
    struct Forget {
        ~Forget() { gFirstLettersNoted = 0; }
    } forget;
    for (i32 i = 1; i < Count(); ++i) {
        u8 variant = 0;
        i32 span = 0;
        if (ParticipleAfterHave(i)) variant = 'G';
        else if (ToAfterLetAt(i)) variant = 'T';
        else if (CausativeVerbForm(i)) variant = 'c';
        else if (ToAfterWorth(i)) variant = 'H';
        else if (OfAfterModal(i)) variant = 'O';
        else if (BeAfterBe(i)) variant = 'E';
        else if (SingularAfterOneOf(i)) variant = 'F';
        else if (MismatchedPairClose(i)) variant = 'U';
        else if (StrandedContraction(i)) variant = 'R';
        else if (OfAfterALittle(i)) variant = 'J';
        else if (OfAfterGradedAdjective(i)) variant = 'j';
        else if (UncountedAfterCountWord(i)) variant = 'l';
        else if (RoundNumberAfterBareFew(i)) variant = 'I';
        else if (BareFewBeforeAgo(i)) variant = 'g';
        else if (InvertedIndirectQuestion(i)) variant = 'o';
        else if (SubjectPronounAfterImperative(i)) variant = 'A';
        else if (AffectForEffect(i) || EffectForAffect(i)) variant = 'e';
        else if (NounForVerbAfterTo(i)) variant = 'n';
        else if (NounForVerbAfterYou(i)) variant = 'v';
        else if (ConjugatedAfterTo(i)) variant = 'b';
        else if (ReflexiveApart(i) || PartsApart(i)) variant = 'f';
        else if ((span = ReflexiveAfterSelfVerb(i)) != 0 || OutAfterWithout(i)) variant = 'x';
        else if (HomophoneAt(i)) variant = 'h';
        else if (WhereForWere(i) || WereForWhere(i) || LetterForAre(i)) variant = 'w';
        else if (ModalBefore(i) < i - 1 && NonVerbAfterModal(i)) variant = 'm';
        else if (ModalAfterWish(i)) variant = 'h';
        else if (ItWithoutVerb(i)) variant = 't';
        else if (ParticleBeforePronoun(i)) variant = 'p';
        else if (ApostropheSAfterPlural(i)) variant = 'q';
        else if (QuantifierWithoutOf(i)) variant = 'k';
        else if (PartWithoutThe(i)) variant = 'd';
        else if (ArticleAndPossessive(i)) variant = 'a';
        else if (StatementOrderAfterNegative(i) || NoAfterNegatedVerb(i)) variant = 's';
        else if (VerbForNounAfterAdjective(i)) {
            variant = 's';
            span = 1;
        } else if (AsAfterCallObject(i) || WordNotTaken(i) || DeterminerAfterDoMistake(i) ||
                 AdjectiveForAdverbAfterTake(i) || ToAfterGoSoFar(i) || InfinitiveWithoutTo(i) ||
                 ToWithoutObjectAfterAllow(i) || (i + 1 < Count() && AdjectiveAfterQuestionDo(i + 1)))
            variant = 'r';
        else if ((span = DurationAfterSince(i)) > 0) variant = 'r';
        else if (PrepositionTwiceInRelative(i)) variant = 'y';
        const bool afterHelper = variant == 0 && (NonVerbAfterModal(i) || NonVerbAfterQuestionSubject(i));
        const bool afterSubject = variant == 0 && !afterHelper && NonVerbAfterSubjectPronoun(i);
        const bool types = afterHelper || afterSubject;
        if ((variant == 0 && !types) || !MayReport(kCodeWordSequence, i)) continue;
        if (types) {
            // The explanation names the two words' kinds: a noun opening the
            // phrase after a verb is named as a noun, and so is one kept as
            // the adverb or the pronoun it may also be ("should thing about").
            if (Cat(i) == 30 || Cat(i) == 18 || Cat(i) == 6)
                W(i).ReadingCategories[0] = 10;
            RuleReport r = Finding(kCodeWordSequence, i, 0);
            r.extent = kTypesExtent;
            return Commit(r, out);
        }
        RuleReport r = Finding(kCodeWordSequence, i, variant);
        if (variant == 'A' || variant == 'e' || variant == 'n' || variant == 'b' || variant == 'f' || variant == 'h' || variant == 'w' ||
            variant == 't' || variant == 'p' || variant == 'q' || variant == 'k' || variant == 'v' || variant == 'd' ||
            variant == 'j')
            r.extent = static_cast<u16>(i - 1);  // the word before names the correction
        if (variant == 'a') r.extent = 0;        // either determiner alone
        // 'r': the words after the reported one; 's': 1 for a verb written
        // for its noun.
        if (variant == 'r' || variant == 's') r.detail = static_cast<u16>(span);
        if (variant == 'x') {
            r.detail = static_cast<u16>(span != 0 ? span : 1);  // back to the "self" word
            r.extent = 0;
        }
        return Commit(r, out);
    }
    return 0;
}

RuleCode CheckPreteriteAfterDo(u16& out) {
    for (i32 i = 1; i < Count(); ++i) {
        if (ThirdPersonAfterQuestionAuxiliary(i) && MayReport(kCodeSubjectVerbAgreement, i)) {
            RuleReport r = ReportFromGlobals(kCodeSubjectVerbAgreement, i);
            r.extent = 0;
            r.kind = 2;
            r.detail = 3;
            return Commit(r, out);
        }
        const u8 afterModal = PastFormAfterModal(i);
        if (!(afterModal != 0 || PreteriteAfterDo(i) || PreteriteAfterHelp(i)) ||
            !MayReport(kCodeParticipleForInfinitive, i))
            continue;
        const u8 detail = afterModal != 0 ? afterModal : 3;
        VerbReadingFirst(i, detail);
        RuleReport r = Finding(kCodeParticipleForInfinitive, i, 0);
        r.extent = 0;
        r.detail = detail;
        return Commit(r, out);
    }
    return 0;
}

const char* JoinedWordAt(i32 w) {
    if (w < 1 || w >= Count()) return nullptr;
    // The pronoun before "self" or "selves" and the reflexive it makes,
    // for each of the two: "our self" is "ourselves", "my selves" "myself".
    static constexpr const char* kReflexives[][3] = {
        {"my", "myself", "myself"},         {"your", "yourself", "yourselves"}, {"him", "himself", "himself"},
        {"his", "himself", "himself"},      {"her", "herself", "herself"},      {"it", "itself", "itself"},
        {"its", "itself", "itself"},        {"our", "ourselves", "ourselves"},  {"their", "themselves", "themselves"},
        {"them", "themselves", "themselves"}};
    const bool selves = IsAnyCase(w, "selves");
    if (selves || IsAnyCase(w, "self")) {
        for (const auto& row : kReflexives)
            if (IsAnyCase(w - 1, row[0])) return row[selves ? 2 : 1];
        return nullptr;
    }
    static constexpr const char* kParts[][3] = {
        {"all", "though", "although"}, {"all", "ready", "already"}, {"likely", "hood", "likelihood"},
        {"hand", "full", "handful"}};
    for (const auto& row : kParts)
        if (IsAnyCase(w, row[1]) && IsAnyCase(w - 1, row[0])) return row[2];
    return nullptr;
}

}  // namespace english
