// The last rules of the ambiguous-word loop: two noun readings merged into
// one, a sentence's first word in "s" that is a verb, and a word that can
// only be a noun (or adjective) or a conjugated verb, settled by its
// neighbours or, last, by the balance of verbs and clause introducers of
// the sentence.
#include <utility>

#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/tables.h"
#include "rules/french/ambiguous_rules.h"
#include "rules/french/first_pass_readings.h"
#include "rules/french/french_agreement.h"
#include "rules/french/locution_rows.h"
#include "rules/rule_words.h"

namespace ambiguous {

using namespace locution;

namespace {

i32 Words() { return static_cast<i32>(gWordCount); }
bool NotLast(i32 i) { return i < Words() - 1; }
u8 Gender(i32 k) { return static_cast<u8>(Feat(k) / 16); }
u8 Number(i32 k) { return static_cast<u8>(Feat(k) % 16 / 4); }

bool EndsInS(i32 i) {
    const i32 n = first_pass::Length(i);
    return n > 0 && gWords.ClampedAt(i).WordText.ClampedAt(n - 1) == 's';
}

struct Pair {
    u8 g = 0, n = 0;
};

// The gender and number a reading gives; a verb form outside the past
// participle slots leaves the pair as it was.
Pair PairOf(i32 i, i32 r, Pair before) {
    if (Cls(i, r) < 128) {
        if (Feat(i) > 128) first_pass::SetFeatAt(i, 0, static_cast<u8>(Feat(i) + 128));
        const u8 f = Feat(i, r);
        const u8 g = f / 16, n = f % 16 / 4;
        return {static_cast<u8>(g > 2 ? 0 : g), static_cast<u8>(n == 3 ? 0 : n)};
    }
    switch (Feat(i, r)) {
        case 2: return {1, 1};
        case 3: return {1, 2};
        case 4: return {2, 1};
        case 5: return {2, 2};
        default: return before;
    }
}

void SwapFirstReadings(i32 i) {
    WordRecord& w = gWords.ClampedAt(i);
    std::swap(w.ReadingClasses.ClampedAt(0), w.ReadingClasses.ClampedAt(1));
    std::swap(w.ReadingFeatures.ClampedAt(0), w.ReadingFeatures.ClampedAt(1));
    std::swap(w.ReadingCategories.ClampedAt(0), w.ReadingCategories.ClampedAt(1));
    std::swap(w.ReadingMarks.ClampedAt(0), w.ReadingMarks.ClampedAt(1));
    std::swap(w.ReadingLemmaRefs.ClampedAt(0), w.ReadingLemmaRefs.ClampedAt(1));
}

enum class Verdict : u8 { kNone, kNoun, kVerb, kThirdPerson };

// The noun reading of word i: its first noun, else its first reading of
// category 10. An adjective reading goes first only where no determiner
// or opening adjective calls for the noun ("une vieille ferme", "la
// pratique musicale").
i32 NounReading(i32 i) {
    // (a participle, of category 10 too, is no noun: "premier adjoint")
    i32 first = FirstOfCategory(i, 10);
    for (i32 r = first; r < Count(i); ++r)
        if (Cat(i, r) == 10 && Cls(i, r) < 128) {
            first = r;
            break;
        }
    if (first >= Count(i) || Cls(i, first) != 'B') return first;
    const bool determined = i > 0 && (CatIs(i - 1, 7) || CatIs(i - 1, 8) || CatIs(i - 1, 9) || AfterOpeningAdjective(i));
    for (i32 r = first + 1; determined && r < Count(i); ++r)
        if (Cat(i, r) == 10 && Cls(i, r) == 'A') return r;
    return first;
}

void Noun(i32 i, bool markRewrite) {
    const u8 m = Mark(i, Count(i) - 1);
    if (!TakeAs(i, NounReading(i), 10)) return;
    if (markRewrite && (m == 23 || m == 94)) SetFeat(i, 28);
}

// A "que" read as the relative right after the verb opens a clause: the
// rule of "que" could not tell while the word before was a noun too
// ("Kepel montre qu'il", "il oublie qu'une démocratie").
void ClauseAfterVerb(i32 i) {
    const i32 n = i + 1;
    if (!NotLast(i) || !IsAny(n, "que", "qu'") || !CatIs(n, 5)) return;
    Set(n, 17, 0x11);
}

void Verb(i32 i) {
    TakeAs(i, FirstOfCategory(i, 14), 14);
    ClauseAfterVerb(i);
}

bool ThirdPersonIn(i32 i, i32 r, u8 n);

// The verb reading of the third person, singular before plural, else the
// first verb reading.
void ThirdPersonVerb(i32 i) {
    for (u8 n = 1; n <= 2; ++n)
        for (i32 r = 0; r < Count(i); ++r)
            if (ThirdPersonIn(i, r, n)) {
                TakeAs(i, r, 14);
                ClauseAfterVerb(i);
                return;
            }
    Verb(i);
}

// An adverb-like word, or the pronoun "tous"/"toutes" set after the verb
// for its subject ("ils ont tous envie de partir").
bool BetweenVerbAndObject(i32 k) { return CatIs(k, 18) || (CatIs(k, 6) && IsAny(k, "tous", "toutes")); }

// P, and the words before it past the ones between a verb and its object,
// end with category c.
bool VerbBefore(i32 i, u8 c) {
    return CatIs(i - 1, c) || (i >= 2 && CatIs(i - 2, c) && BetweenVerbAndObject(i - 1)) ||
           (i >= 3 && CatIs(i - 3, c) && BetweenVerbAndObject(i - 2) && BetweenVerbAndObject(i - 1));
}

bool NounByMark(i32 i) {
    if (!EndsInS(i)) return false;
    const u8 m = Mark(i, Count(i) - 1);
    return m == 63 || (m == 24 && Begins(i, "se")) || m == 94 || m == 23 || m == 54 || m == 77 || m == 99 ||
           (m == 78 && Begins(i, MR("é"))) || (m == 15 && CatIs(i - 1, 10));
}


// A conjugated reading of the third person in number n (1 singular, 2
// plural), merged person codes included.
bool ThirdPersonIn(i32 i, i32 r, u8 n) {
    const u8 f = Feat(i, r);
    if (Cls(i, r) < 128 || f < 6) return false;
    if (f <= 47) return f % 6 == (n == 1 ? 2 : 5);
    return n == 1 ? (f == 51 || f == 59 || f == 60) : (f == 54 || f == 61);
}

// Word i has a conjugated reading of the third person: "ce" before it may
// be its subject pronoun ("ce doit être", "ce sont"); before a word whose
// verb readings are of other persons only, it is the determiner ("ce
// vernis").
bool HasThirdPersonReading(i32 i) {
    for (i32 r = 0; r < Count(i); ++r)
        if (Cat(i, r) == 14 && (ThirdPersonIn(i, r, 1) || ThirdPersonIn(i, r, 2))) return true;
    return false;
}

// The pronoun "ce" is the subject of "être" alone, or of a verb before
// "être" ("ce fut long", "ce doit être vrai"): before any other verb it
// is the determiner ("à cause de ce lit").
bool VerbOfPronounCe(i32 i) {
    if (!HasThirdPersonReading(i)) return false;
    return (NotLast(i) && Is(i + 1, MR("être"))) || rules::AnyReadingOf(i, [i](i32 r) { return Cls(i, r) == 131; });
}

// Word k can only be a conjugated verb.
bool SureFiniteVerb(i32 k) {
    if (Count(k) == 0) return false;
    for (i32 r = 0; r < Count(k); ++r)
        if (Cls(k, r) < 128 || Feat(k, r) < 6) return false;
    return true;
}

// Every reading of word k is an adjective (or a noun-or-adjective).
bool AdjectiveOnly(i32 k) {
    if (Count(k) == 0) return false;
    for (i32 r = 0; r < Count(k); ++r)
        if (Cat(k, r) != 10 || (Cls(k, r) != 'B' && Cls(k, r) != 'C')) return false;
    return true;
}

// Word k closes a clause on either side of it: a mark, a conjunction or a
// relative.
bool ClauseBound(i32 k) {
    return Begins(k, ",") || Begins(k, ";") || Begins(k, ":") || Begins(k, "(") || Begins(k, ")") ||
           CatIs(k, 5) || CatIs(k, 16) || CatIs(k, 17);
}

// The number (1, 2) of a conjugated third-person verb at word k, 0 when
// word k is no such verb.
u8 ThirdPersonVerbNumber(i32 k) {
    if (!CatIs(k, 14) || !SureFiniteVerb(k)) return 0;
    if (ThirdPersonIn(k, 0, 1)) return 1;
    if (ThirdPersonIn(k, 0, 2)) return 2;
    return 0;
}

// After "et", "mais" or "ou" with no determiner of its own, a noun-or-verb
// word of the person and number of the clause's verb before the
// conjunction is a second verb of that subject, when what follows is its
// complement or object and not the rest of a noun group ("la commune
// regroupe trois hameaux et compte 800 habitants", "il aime la pluie mais
// demeure inquiet").
bool SecondVerbOfSubject(i32 i) {
    const i32 p = i - 1, next = i + 1;
    if (i < 3 || !CatIs(p, 16) || !IsAny(p, "et", "mais", "ou")) return false;
    if (!(CatIn(next, 7, 9) || CatIs(next, 15) || CatIs(next, 18) || CatIs(next, 2) || ClsIs(next, 'R') ||
          AdjectiveOnly(next)))
        return false;
    for (i32 k = p - 1; k >= 0 && !ClauseBound(k); --k) {
        const u8 n = ThirdPersonVerbNumber(k);
        if (n == 0) continue;
        for (i32 r = 0; r < Count(i); ++r)
            if (ThirdPersonIn(i, r, n)) return true;
        return false;
    }
    return false;
}

// Set off by a comma after a singular noun or a name, a noun-or-verb word
// whose conjugated readings are all plural, before "de" or a contracted
// article, is a noun in apposition ("Pierre Martin, président du club").
bool NounInApposition(i32 i) {
    const i32 p = i - 1, before = i - 2, next = i + 1;
    if (i < 2 || !Begins(p, ",") || !CatIs(before, 10)) return false;
    if (!(ClsIs(before, '@') || Number(before) == 1)) return false;
    if (!(CatIs(next, 9) || IsAny(next, "de", "d'"))) return false;
    bool plural = false;
    for (i32 r = 0; r < Count(i); ++r) {
        if (Cls(i, r) < 128 || Feat(i, r) < 6) continue;
        if (ThirdPersonIn(i, r, 1)) return false;
        plural = plural || ThirdPersonIn(i, r, 2);
    }
    return plural;
}

bool FeaturesAgreeWith(u8 f, i32 p);

// A determiner and its noun (an adjective may close the group) before a
// noun-or-verb word that agrees with the noun as a third person, with no
// word between the clause's bounds that can only be its verb: the word is
// the verb of that subject ("sa définition laisse perplexe", "la question
// reste en suspens"). Only before a word that cannot continue a noun
// group of two nouns: a preposition, an adverb, an adjective.
bool VerbOfNounSubject(i32 i) {
    const i32 p = i - 1;
    i32 noun = p;
    if ((ClsIs(p, 'B') || ClsIs(p, 'C')) && ClsIs(p - 1, 'A')) noun = p - 1;
    if (!CatIs(noun, 10) || !ClsIs(noun, 'A') || !CatIn(noun - 1, 7, 9)) return false;
    const u8 n = Number(noun);
    if (n == 3 && (ClsIs(noun - 1, 'R') || ClsIs(noun - 1, 'S'))) return false;  // "250 mg poudre"
    bool third = false, auxiliary = false;
    for (i32 r = 0; r < Count(i); ++r) {
        // a noun of both numbers ("son succès") takes a verb of either
        third = third || ((n == 1 || n == 3) && ThirdPersonIn(i, r, 1)) || ((n == 2 || n == 3) && ThirdPersonIn(i, r, 2));
        auxiliary = auxiliary || Cls(i, r) == 131 || Cls(i, r) == 194;
    }
    if (!third) return false;
    // An adjective after the noun: "un regard critique". An adjective
    // reading that clashes with the noun cannot be its epithet ("le lion
    // continue à").
    for (i32 r = 0; r < Count(i); ++r)
        if (Cls(i, r) != 'A' && Cls(i, r) < 128 && FeaturesAgreeWith(Feat(i, r), noun)) return false;
    const i32 next = i + 1;
    // a form of "être" or "avoir" before its participle: "cette pièce fut dédiée"
    if (!(CatIs(next, 15) || CatIs(next, 18) || AdjectiveOnly(next) || (auxiliary && CatIs(next, 11)))) return false;
    for (i32 k = noun - 2; k >= 0 && !ClauseBound(k); --k)
        if (SureFiniteVerb(k)) return false;
    for (i32 k = next; k < Words() && !ClauseBound(k); ++k)
        if (SureFiniteVerb(k)) return false;
    return true;
}
// The number (1, 2) of the clause's subject group ending before word i:
// the first noun or adjective from the clause's opening on, past its
// determiners; 0 when it gives none. -1 when the clause before word i has
// a verb already or does not open with a noun group (a determiner, a noun
// or a name); word `ignored` does not count as a verb.
i32 SubjectGroupNumber(i32 i, i32 ignored) {
    i32 start = i - 1;
    while (start > 0 && !CatIs(start - 1, 5) && !CatIs(start - 1, 17) && !Begins(start - 1, ";") &&
           !Begins(start - 1, ":"))
        --start;
    if (!(CatIn(start, 7, 9) || (CatIs(start, 10) && (ClsIs(start, 'A') || ClsIs(start, '@'))))) return -1;
    i32 first = -1;
    for (i32 k = start; k < i; ++k) {
        if (k != ignored && (CatIs(k, 14) || CatIs(k, 16) || CatIs(k, 1))) return -1;
        if (first < 0 && CatIs(k, 10)) first = k;
    }
    if (first < 0) return -1;
    if (ClsIs(first, '@')) return 1;
    const u8 n = Number(first);
    return n == 1 || n == 2 ? n : 0;
}

// A form of "être" or "avoir" that is also a noun ("fut"), after the
// subject group that opens its clause ("Un procès en sorcellerie fut
// instruit", "L'affaire fut mise à jour") and before a participle, an
// adjective or an adverb, is that subject's verb when no word after it in
// the clause can only be a verb; how many verbs the rest of the sentence
// holds does not bear on it.
bool AuxiliaryAfterSubjectGroup(i32 i) {
    bool auxiliary = false;
    for (i32 r = 0; r < Count(i); ++r) auxiliary = auxiliary || Cls(i, r) == 131 || Cls(i, r) == 194;
    const i32 next = i + 1;
    if (!auxiliary || next >= Words() ||
        !(FirstOfCategory(next, 11) < Count(next) || CatIs(next, 18) || AdjectiveOnly(next)))
        return false;
    const i32 n = SubjectGroupNumber(i, -1);
    if (n < 0) return false;
    bool third = false;
    for (i32 r = 0; r < Count(i); ++r)
        third = third || ((n == 0 || n == 1) && ThirdPersonIn(i, r, 1)) || ((n == 0 || n == 2) && ThirdPersonIn(i, r, 2));
    if (!third) return false;
    for (i32 k = next; k < Words() && !ClauseBound(k); ++k)
        if (SureFiniteVerb(k)) return false;
    return true;
}

// After the comma that closes an aside holding a clause of its own, set
// between a subject group and its verb ("Ces textes, quoi qu'on en pense,
// gardent force de loi"), a noun-or-verb word of the third person is the clause's verb when no word
// after it in the clause can only be a verb. Its number is left to the
// agreement rules.
bool VerbAfterClauseAside(i32 i) {
    if (!Begins(i - 1, ",")) return false;
    i32 open = i - 2;
    bool clause = false;
    for (; open > 0 && !Begins(open, ","); --open) {
        if (Begins(open, ";") || Begins(open, ":")) return false;
        clause = clause || CatIs(open, 14) || CatIs(open, 5);
    }
    if (open <= 0 || !clause || SubjectGroupNumber(open, -1) < 0) return false;
    const i32 next = i + 1;
    if (next >= Words() || ClauseBound(next) || SureFiniteVerb(next)) return false;
    for (i32 k = next; k < Words() && !ClauseBound(k); ++k)
        if (SureFiniteVerb(k)) return false;
    for (i32 r = 0; r < Count(i); ++r)
        if (ThirdPersonIn(i, r, 1) || ThirdPersonIn(i, r, 2)) return true;
    return false;
}

// After a comma or a bracket that closes an insertion set in the subject
// group ("L'enquête, menée par une équipe de chercheurs, montre qu'il",
// "Tarzan, l'homme singe, règne en maître"), a noun-or-verb word of the
// subject's number is the clause's verb when its complement follows: a
// preposition, an adverb, "que" or a determiner. Word `ignored` is the
// word the caller is deciding.
bool VerbAfterInsertion(i32 i, i32 ignored) {
    if (i < 3 || !(Begins(i - 1, ",") || Begins(i - 1, ")"))) return false;
    const i32 next = i + 1;
    if (!(CatIs(next, 15) || CatIs(next, 18) || IsAny(next, "que", "qu'") || CatIn(next, 7, 9))) return false;
    // The sign before the word closes the insertion: an earlier one opens
    // it. A lone comma after the subject opens an aside instead, whose
    // word is then a participle or an adjective ("Le club, défait lors du
    // barrage, devra").
    bool comma = false;
    for (i32 k = 1; k < i - 1 && !comma; ++k) comma = Begins(k, ",") || Begins(k, "(");
    if (!comma) return false;
    const i32 n = SubjectGroupNumber(i, ignored);
    if (n < 0) return false;
    for (i32 r = 0; r < Count(i); ++r)
        if ((n == 0 || n == 1) && ThirdPersonIn(i, r, 1)) return true;
        else if ((n == 0 || n == 2) && ThirdPersonIn(i, r, 2)) return true;
    return false;
}

// Before the comma that closes an insertion, a noun-or-verb word is a noun
// of that insertion when the clause's verb comes after it ("l'homme singe,
// règne").
bool NounBeforeLaterVerb(i32 i) {
    if (!Begins(i + 1, ",") && !Begins(i + 1, ")")) return false;
    for (i32 k = i + 2; k < Words() && !Begins(k, ";") && !Begins(k, ":"); ++k) {
        if (CatIs(k, 5) || CatIs(k, 17) || SureFiniteVerb(k)) return false;
        if (FirstOfCategory(k, 14) < Count(k) && VerbAfterInsertion(k, i)) return true;
    }
    return false;
}

// "elle" or "elles" may be the stressed pronoun too; not after a
// preposition, it is the subject of a verb of its number that follows
// ("elle joue dans").
bool AfterSubjectElle(i32 i) {
    const i32 p = i - 1;
    if (!IsAny(p, "elle", "elles", "Elle", "Elles") || (p > 0 && CatIs(p - 1, 15))) return false;
    const u8 n = Is(p, "elle") || Is(p, "Elle") ? 1 : 2;
    for (i32 r = 0; r < Count(i); ++r)
        if (ThirdPersonIn(i, r, n)) return true;
    return false;
}
}  // namespace

// An adjective right after a determiner, or after a determiner and an
// adverb, opens a noun group whose noun comes next: the noun reading of a
// word of the same gender and number that follows it is the one ("la
// modique somme", "une seule passe", "la plus grande partie", "un très bon
// souvenir"). A word that may be a noun as well stands as one when the
// genders differ or remain open ("la commune compte", "une autre fut"),
// and an article after the word makes it the verb taking its object ("la
// seconde montre le rappeur").
bool AfterOpeningAdjective(i32 i) {
    const i32 p = i - 1;
    const bool adjective = ClsIs(p, 'B');
    if (i < 2 || !CatIs(p, 10) || !(adjective || ClsIs(p, 'C') || ClsIs(p, 'M') || ClsIs(p, 'N'))) return false;
    const auto determiner = [](i32 k) { return CatIs(k, 7) || CatIs(k, 8) || CatIs(k, 9); };
    if (!determiner(i - 2) && !(i >= 3 && CatIs(i - 2, 18) && determiner(i - 3))) return false;
    if (NotLast(i) && CatIs(i + 1, 7)) return false;
    for (i32 k = 1; k < Count(p); ++k)
        if (Cls(p, k) == 'A') return false;  // the word before may be the noun itself
    i32 r = FirstOfCategory(i, 10);
    for (i32 k = r; k < Count(i); ++k)
        if (Cat(i, k) == 10 && Cls(i, k) == 'A') {
            r = k;
            break;
        }
    if (r >= Count(i) || Cls(i, r) >= 128) return false;
    // After a noun-or-adjective word, a word with no noun reading cannot be
    // the noun of its group: the word before is the noun ("la commune
    // dispose de").
    if (!adjective && Cls(i, r) != 'A') return false;
    const u8 g = static_cast<u8>(Feat(i, r) / 16), n = static_cast<u8>(Feat(i, r) % 16 / 4);
    const bool gendered = (g == 1 || g == 2) && (Gender(p) == 1 || Gender(p) == 2);
    if (gendered ? g != Gender(p) : !adjective) return false;
    return n == 0 || n == 3 || Number(p) == 0 || Number(p) == 3 || n == Number(p);
}

namespace {

// Reading features f clash with word p neither in gender nor in number
// (a feature left open clashes with nothing).
bool FeaturesAgreeWith(u8 f, i32 p) {
    const u8 g = static_cast<u8>(f / 16), n = static_cast<u8>(f % 16 / 4);
    const bool genders = (g == 1 || g == 2) && (Gender(p) == 1 || Gender(p) == 2);
    const bool numbers = (n == 1 || n == 2) && (Number(p) == 1 || Number(p) == 2);
    return (!genders || g == Gender(p)) && (!numbers || n == Number(p));
}

// Word i has a noun reading whose gender and number do not clash with
// those of word p ("quel fonds", but "quel porte" stands for "qu'elle
// porte").
bool NounAgreeingWith(i32 i, i32 p) {
    for (i32 r = 0; r < Count(i); ++r) {
        if (Cat(i, r) != 10 || Cls(i, r) != 'A') continue;
        if (FeaturesAgreeWith(Feat(i, r), p)) return true;
    }
    return false;
}

// Word i after "le", "la", "les" or "l'" still read as the article, with
// verb readings of the first or second person only ("que le secours", "le
// fonds"): such a verb has "je", "tu", "nous" or "vous" before its object
// pronouns, or "ne" in a negative imperative ("ne le secours pas"). With
// neither before the pronoun, the word is the article's noun.
bool NounAfterArticleForPersonalForm(i32 i) {
    const i32 p = i - 1;
    if (p < 0 || !CatIs(p, 7) || !(IsAny(p, "le", "la", "les") || Is(p, "l'"))) return false;
    for (i32 r = 0; r < Count(i); ++r)
        if (Cat(i, r) == 14 && (ThirdPersonIn(i, r, 1) || ThirdPersonIn(i, r, 2))) return false;
    i32 k = p - 1;
    while (k >= 0 && CatIs(k, 2)) --k;
    return k < 0 || !(CatIs(k, 1) || Is(k, "ne") || Is(k, "n'"));
}

// Word i has an adjective reading whose gender and number do not clash
// with those of the noun p.
bool AdjectiveAgreeingWith(i32 i, i32 p) {
    for (i32 r = 0; r < Count(i); ++r) {
        if (Cat(i, r) != 10 || (Cls(i, r) != 'B' && Cls(i, r) != 'C')) continue;
        if (FeaturesAgreeWith(Feat(i, r), p)) return true;
    }
    return false;
}

// Right after the noun of a group that cannot be the subject of a verb
// after it, a noun-or-verb word that agrees with the noun as an adjective
// is that adjective: the group is the object of a conjugated verb before
// it in its clause ("contient la même substance active qu'un autre"), or
// a chain of complements that a preposition opens at the head of its
// clause governs it ("Pour une liste complète des restrictions", "au nom
// de la civilisation politique qu'il représente").
bool AdjectiveOfGovernedNoun(i32 i) {
    const i32 p = i - 1;
    if (i < 2 || !CatIs(p, 10) || !(ClsIs(p, 'A') || ClsIs(p, 'C')) || !AdjectiveAgreeingWith(i, p)) return false;
    i32 d = p - 1;
    while (d > 0 && CatIs(d, 10) && !ClsIs(d, 'A')) --d;  // adjectives before the noun: "la même substance"
    if (!CatIn(d, 7, 9)) return false;
    for (i32 k = d - 1; k >= 0 && !ClauseBound(k); --k)
        if (CatIs(k, 14) && SureFiniteVerb(k)) return true;
    i32 k = d;
    while (k > 0 && !ClauseBound(k - 1) && (CatIn(k - 1, 7, 10) || CatIs(k - 1, 15) || CatIs(k - 1, 18))) --k;
    return (k == 0 || ClauseBound(k - 1)) && (CatIs(k, 15) || CatIs(k, 9));
}

// The lines of the rule, the first that holds deciding.
Verdict ByNeighbours(i32 i, u16 mode) {
    const i32 p = i - 1, n = i + 1, n2 = i + 2, n3 = i + 3;
    if (NounAfterArticleForPersonalForm(i)) return Verdict::kNoun;
    // (no conjugated verb follows a present participle: "demeurant rue
    // de la Paix")
    if (i == 0 || CatIs(p, 15) || CatIs(p, 14) || CatIs(p, 12)) return Verdict::kNoun;
    // An object pronoun of one reading stands before its verb ("il ne
    // leur offre rien").
    if (Count(p) == 1 && CatIs(p, 2)) return Verdict::kVerb;
    if (VerbBefore(i, 14) || VerbBefore(i, 11)) return Verdict::kNoun;
    if (CatIs(p, 8) && !ClsIs(p, 'Q') && !Begins(p, "quel") && !(Is(p, "ce") && Gender(i) <= 1 && VerbOfPronounCe(i)))
        return Verdict::kNoun;
    if (CatIs(p, 8) && Begins(p, "quel") && NounAgreeingWith(i, p)) return Verdict::kNoun;
    // "tel" with no determiner before it is one ("telle pratique", "tel
    // jour"), whose noun the group rule then checks; a form of "être"
    // after it is its verb ("tel est le cas").
    if (IsAny(p, "tel", "telle", "tels", "telles") && !(i >= 2 && CatIn(i - 2, 7, 9)) &&
        !rules::AnyReadingOf(i, [i](i32 r) { return Cls(i, r) == 131; }))
        return Verdict::kNoun;
    // "tout" and "tous" may be the subject of the word after them ("tout
    // change"); the determiner "toute" is never a subject ("en toute
    // rencontre").
    if (CatIs(p, 8) && IsAny(p, "toute", "Toute")) return Verdict::kNoun;
    if (AfterOpeningAdjective(i) || AdjectiveOfGovernedNoun(i)) return Verdict::kNoun;
    // Right after a noun, a noun-or-verb word before "que" is the verb of
    // that subject ("cette expérience montre qu'il", "le Duc annonce
    // qu'"): a second noun standing there would need its article (after
    // an adjective it is the noun of the group: "un grand vase qu'on met").
    // So after a noun and the adjective that closes its group ("le
    // gouvernement espagnol oublie qu'").
    const bool nounEnds = ClsIs(p, 'A') || ClsIs(p, '@') || (i >= 2 && ClsIs(p, 'C') && ClsIs(i - 2, 'A'));
    if (i >= 1 && CatIs(p, 10) && nounEnds && (Is(n, "que") || Is(n, "qu'"))) return Verdict::kVerb;
    if (NounInApposition(i)) return Verdict::kNoun;
    if (AfterSubjectElle(i) || VerbAfterInsertion(i, -1) || VerbAfterClauseAside(i)) return Verdict::kThirdPerson;
    if (NounBeforeLaterVerb(i)) return Verdict::kNoun;
    if (VerbOfNounSubject(i) || AuxiliaryAfterSubjectGroup(i)) return Verdict::kVerb;
    if (SecondVerbOfSubject(i)) return Verdict::kVerb;
    if (ClsIs(n, 'a') || CatIs(n, 5)) return Verdict::kNoun;
    if (NounByMark(i)) return Verdict::kNoun;
    if (mode == 1 && CatIs(n, 16) && Count(n2) == 1 && CatIs(n2, 14) && Cls(n2) < 128) return Verdict::kNoun;
    if (i >= 2 && CatIs(p, 16) && CatIs(i - 2, 10) && !ClsIs(i - 2, 'A') && !ClsIs(i, 'A')) return Verdict::kNoun;
    if (Begins(p, "(") || Begins(p, ":")) return Verdict::kNoun;
    if (Count(n) == 1 && !Is(p, "en")) {
        const bool agrees = CatIs(p, 10) && Gender(p) == Gender(i) && Number(p) == Number(i);
        if ((CatIs(n, 7) && !agrees) || (CatIs(n, 18) && CatIs(n2, 7))) return Verdict::kVerb;
    }
    if (Cls(p) == 64 && ClsIs(i, 'A')) return Verdict::kVerb;
    if (CatIs(p, 2)) return Verdict::kVerb;
    // Before "et" and a conjugated verb of one reading, bare or led by an
    // object pronoun ("le corps glisse et s'enfonce") or "ne", the verb.
    if (mode == 1 && ((CatIs(n, 16) && Count(n2) == 1 && CatIs(n2, 14)) ||
                      (CatIs(n, 16) && Count(n2) == 1 && CatIs(n2, 2) && Count(n3) == 1 && CatIs(n3, 14)) ||
                      (CatIs(n, 16) && Cls(n2) == 22 && Count(n3) == 1 && CatIs(n3, 14)) ||
                      (i >= 2 && CatIs(p, 16) && Count(i - 2) == 1 && CatIs(i - 2, 14))))
        return Verdict::kVerb;
    // After an adjective that stands before its noun, with no determiner
    // ("premier adjoint", "de dernière seconde"), the word is that noun
    // when its gender and number do not clash and no article follows. A
    // contracted article opens the noun's complement when no determiner
    // leads the adjective ("premier adjoint au maire"; but "le premier
    // parle au public").
    const bool contracted = IsAny(n, "au", "aux", "du", "des") && !(i >= 2 && CatIn(i - 2, 7, 9));
    if (i >= 1 && CatIs(p, 10) && !ClsIs(p, 'A') && BeforeNounAdjective(p) && (!CatIn(n, 7, 9) || contracted)) {
        const i32 r = FirstOfCategory(i, 10);
        const u8 g = static_cast<u8>(Feat(i, r) / 16), nn = static_cast<u8>(Feat(i, r) % 16 / 4);
        const bool clash = ((g == 1 || g == 2) && (Gender(p) == 1 || Gender(p) == 2) && g != Gender(p)) ||
                           ((nn == 1 || nn == 2) && (Number(p) == 1 || Number(p) == 2) && nn != Number(p));
        // (a form of "être" or "avoir" is the verb of the pronoun: "une
        // autre fut brûlée")
        bool auxiliary = false;
        for (i32 k = 0; k < Count(i); ++k) auxiliary = auxiliary || Cls(i, k) == 131 || Cls(i, k) == 194;
        if (r < Count(i) && !clash && !auxiliary) return Verdict::kNoun;
    }
    return Verdict::kNone;
}

// Word x is the "que" of a restriction: a "ne" stands before it in its
// clause with no word of negation between ("il ne dort qu'à cause de ce
// lit", "ne présentant un rapport qu'à une distance"). It opens no clause.
bool RestrictiveQue(i32 x) {
    if (!IsAny(x, "que", "qu'")) return false;
    for (i32 k = x - 1; k >= 0 && !CatIs(k, 5) && !CatIs(k, 17); --k) {
        if (IsAny(k, "pas", "plus", "jamais", "rien", "personne", "point", MR("guère"), "aucun", "aucune", "ni"))
            return false;
        if (IsAny(k, "ne", "n'")) return true;
    }
    return false;
}

// Conjugated verbs and clause introducers from the first verb on: true
// when the introducers are at least as many.
bool IntroducersOutnumberVerbs() {
    const i32 count = Words();
    i32 p = 0;
    while (p < count && !CatIs(p, 14)) ++p;
    i32 verbs = p < count ? 1 : 0, introducers = 0;
    for (i32 x = p + 1; x < count; ++x) {
        if (CatIs(x, 14)) ++verbs;
        if (CatIs(x, 5) && !IsAny(x, MR("où"), "quoi")) ++introducers;
        if (CatIs(x, 17) && !CatIs(x - 1, 17) && !Is(x, "comme")) ++introducers;
        if (NotLast(x) && Is(x, "quoique") && (ClsIs(x + 1, 'B') || ClsIs(x + 1, 'C'))) --introducers;
        // The "que" of a comparison opens no clause: "plus que", "tel
        // que", "la même chose que"; nor a "que" with no verb after it
        // ("j'aime mieux ici que chez nous"); nor the "que" of "ne ... que".
        if (Is(x, "que") && (IsAny(x - 1, "plus", "moins", "autant", "davantage") || Begins(x - 1, "tel") ||
                             (x >= 2 && IsAny(x - 2, MR("même"), MR("mêmes"))) || !VerbReadingFrom(x + 1, -1)))
            --introducers;
        else if (CatIs(x, 5) && RestrictiveQue(x))
            --introducers;
    }
    return introducers >= verbs;
}

// The last verb reading outside the subjunctive, conditional and imperative
// slots past reading 1, else reading 1.
void VerbBySlot(i32 i) {
    i32 k = 1;
    for (i32 s = 2; s < Count(i); ++s)
        if (Cat(i, s) == 14 && (Feat(i, s) < 30 || Feat(i, s) > 50)) k = s;
    TakeAs(i, k, 14);
}

// No word of the sentence but word i has a conjugated-verb reading.
bool OnlyVerbOfSentence(i32 i) {
    for (i32 k = 0; k < Words(); ++k)
        if (k != i && CatIs(k, 14)) return false;
    return true;
}

// A sentence with no verb but word i's readings, where the word before i
// cannot be the subject of a verb: an adjective, a preposition or a word
// that joins ("pour pas grand chose !", "Excitation et revanche.", "comme
// adresse de domiciliation"). The sentence is a verbless phrase and word i
// its noun.
bool VerblessPhraseNoun(i32 i) {
    const i32 p = i - 1;
    // (an adjective after a determiner or a verb may be the noun itself, or
    // the attribute: "le flou demeure", "donner libre cours")
    const bool adjective = ClsIs(p, 'B') && !CatIn(p - 1, 7, 9) && !CatIn(p - 1, 11, 14);
    if (i == 0 || !(adjective || CatIs(p, 15) || CatIs(p, 16) || Is(p, "comme"))) return false;
    return OnlyVerbOfSentence(i);
}

// In a phrase with no verb but word i, the word right after a noun or an
// adjective qualifies it: an adjective of no number, a noun that names a
// colour ("des yeux châtaigne", "des gants marron"), or the noun that shades
// a colour adjective after its noun ("des cheveux blond platine").
bool QualifierInVerblessPhrase(i32 i) {
    const i32 p = i - 1;
    if (i < 1 || !CatIs(p, 10) || !OnlyVerbOfSentence(i)) return false;
    if (ClsIs(i, 'B') && Number(i) == 0) return true;
    return i >= 2 && CatIs(i - 2, 10) && french_agreement::ColourWord(p);
}

void Balance(i32 i, u16 mode) {
    const i32 p = i - 1;
    if (QualifierInVerblessPhrase(i)) return Noun(i, false);
    if ((IntroducersOutnumberVerbs() && !VerblessPhraseNoun(i)) || (mode == 1 && CatIn(i + 1, 7, 9)))
        return VerbBySlot(i);
    if (i > 0 && (ClsIs(i, 'B') || ClsIs(p, 'B') || (i >= 2 && ClsIs(p, 'C') && CatIn(i - 2, 7, 8))) &&
        (Number(p) == Number(i) || Number(i) == 0))
        Noun(i, false);
}

}  // namespace

void MergeNounReadings(i32 i) {
    if (Count(i) < 3 || Cat(i, 0) != 10 || Cat(i, 1) != 10) return;

    const Pair first = PairOf(i, 0, Pair{});
    const Pair second = PairOf(i, 1, first);
    const u8 g = second.g == first.g ? first.g : 0;
    const u8 n = second.n == first.n ? first.n : 0;
    SetFeat(i, static_cast<u8>(16 * g + 4 * n + Feat(i) % 4));
    // A noun and an adjective merge into the noun-or-adjective class, but
    // after an adjective that opens the group into the noun ("une vieille
    // ferme").
    const bool noun = Cls(i, 0) == 'A' || Cls(i, 1) == 'A';
    if (Cls(i, 0) != Cls(i, 1)) SetCls(i, noun && AfterOpeningAdjective(i) ? 'A' : 'C');
    first_pass::RemoveReading(i, 1);
}

// A form in "-es" is the second person singular, whose subject "tu"
// stands before it or, in a question, is joined to it by a hyphen: opening
// the sentence it is the plural noun of a heading ("Dates et programme",
// "Troubles cardiaques").
bool SecondSingularInEs(i32 i) {
    const i32 n = first_pass::Length(i);
    return n > 2 && gWords.ClampedAt(i).WordText.ClampedAt(n - 2) == 'e' && !Begins(i + 1, "-");
}

bool FirstWordVerb(i32 i) {
    if (i != 0 || !CatIs(i, 10) || !EndsInS(i) || CatAt(i, 1) != 14 || SecondSingularInEs(i)) return false;
    TakeAs(i, 1, 14);
    return true;
}

void NounOrVerb(i32 i, u16 mode) {
    if (FirstOfCategory(i, 14) == Count(i) || !AllOf(i, 10, 14)) return;
    // A word of verb readings only is no noun-or-verb word: the rule would
    // put its second verb reading first ("il ouvre" read as a subjunctive).
    if (FirstOfCategory(i, 10) == Count(i)) return;
    // The second half of a compound written apart ("pour pas grand chose",
    // "une arrière boutique"; the hyphen rule reports the pair) is no verb.
    // Of a compound other than a noun ("grand-chose") it has the gender and
    // number, which its own noun reading does not give.
    if (u16 tag = 0; i > 0 && french_agreement::WrittenApartCompound(i - 1, &tag) && (tag >> 8) < 128) {
        Noun(i, true);
        const u8 cls = static_cast<u8>(tag >> 8);
        if (cls != 'A' && cls != 'C' && cls != 'M' && cls != 'N') SetFeat(i, static_cast<u8>((tag & 0x3C) | (Feat(i) & 3)));
        return;
    }
    switch (ByNeighbours(i, mode)) {
        case Verdict::kNoun: return Noun(i, true);
        case Verdict::kVerb: return Verb(i);
        case Verdict::kThirdPerson: return ThirdPersonVerb(i);
        case Verdict::kNone: break;
    }
    if (Count(i) < 2) return;
    if (CatIs(i, 14)) SwapFirstReadings(i);  // the noun reading first
    Balance(i, mode);
}

}  // namespace ambiguous
