// The noun-phrase number stage of the English reading disambiguation: the
// walk, the noun, adjective and adverb reading choice, the verb-or-noun
// rules and the infinitive rules.
#include "rules/english/english_noun_phrase.h"

#include "frame/tables.h"
#include "rules/english/english_disambiguation.h"
#include "rules/english/english_passes.h"
#include "rules/english/english_verb_patterns.h"
#include "rules/rule_words.h"

using namespace rules;

namespace english::np {

namespace {

bool In(u8 v, u8 a, u8 b) { return v == a || v == b; }
bool In(u8 v, u8 a, u8 b, u8 c) { return v == a || v == b || v == c; }
bool In(u8 v, u8 a, u8 b, u8 c, u8 d) { return v == a || v == b || v == c || v == d; }
u8 Nib(i32 i) { return static_cast<u8>(Feat(i) & 15); }
bool Capital(i32 i) { return static_cast<i16>(rules::W(i).WordCaseMode) > 0; }
bool Last(i32 i) { return i >= Count() - 1; }
// Word k is a common noun of one reading in the singular.
bool SingularNounAt(i32 k) { return OneReadingOf(k, 10) && Cls(k) == 'A' && (Feat(k) & 12) == 4; }
// Two readings, categories a then b.
bool TwoReadings(i32 i, u8 a, u8 b) { return Readings(i) == 2 && Cat(i) == a && Cat(i, 1) == b; }
i32 FirstReadingOf(i32 i, u8 cat) {
    for (i32 r = 0; r < Readings(i); ++r)
        if (Cat(i, r) == cat) return r;
    return 0;
}
void SetReading0Full(i32 i, u8 cat, u8 cls, u8 feat) {
    SetReading0(i, cat, cls);
    W(i).ReadingFeatures[0] = feat;
}
// Reading 0 rewritten as an adjective with the mark and lemma of reading 1.
void AdjectiveFromReading1(i32 i) {
    WordRecord& w = W(i);
    SetReading0Full(i, 10, 'B', 12);
    w.ReadingMarks[0] = w.ReadingMarks[1];
    w.ReadingLemmaRefs[0] = w.ReadingLemmaRefs[1];
}
// Walking back from word i - 1 over the noun-or-adjective words, their
// number is cleared to "either" (12).
void EitherNumberBefore(i32 i) {
    for (i32 k = i - 1; k >= 0 && Cat(k) == 10; --k) W(k).ReadingFeatures[0] = 12;
}

}  // namespace

void CollapseAs(i32 i, i32 r, u8 cat) {
    WordRecord& w = W(i);
    CopyReading(w, 0, r);
    w.ReadingCategories[0] = cat;
    w.ReadingCount = 1;
}
void Collapse(i32 i, i32 r) { CollapseAs(i, r, Cat(i, r)); }

void MakeAdverbLike(i32 i) {
    SetReading0Full(i, 18, 20, 0);
    KeepOne(i);
}

void QuantifierAsPronoun(i32 i) {
    static constexpr LiteralList kQuantifiers = {"all",    "any",     "some",    "each", "both",
                                                 "either", "neither", "another", nullptr};
    static constexpr LiteralList kDegrees = {"many", "much", "more", "most", "few", "fewer", "fewest", "several", nullptr};
    const u8 cls = Cls(i);
    const bool keep = (cls == 'P' || cls == 'Q') && IsOneOf(i, kQuantifiers);
    SetReading0(i, 6, keep ? cls : IsOneOf(i, kDegrees) ? 'B' : 'K');
}

namespace {

// ---- Adverb, noun and adjective words (R1, R2) ---------------------------

// Word k read as a noun: its first reading, or the second of a word the
// reorder put verb first ("great store", "best regards") unless an object
// follows it ("just make a list", "just call me").
bool NounReadingFirst(i32 k) {
    if (Cls(k) == 'A') return true;
    if (Readings(k) < 2 || Cat(k) != 14 || Cls(k, 1) != 'A') return false;
    return !In(Cat(k + 1), 7, 8) && !In(Cat(k + 1), 2, 3);
}

// With no neighbour to decide, a word whose data reads it as an adverb first
// stays the adverb; else a noun-or-adverb word is the noun ("a great place
// for it", "today is") and an adjective-or-adverb word the adjective, except
// after a verb ("ran off") and, an adjective, when it grades the word after
// it: a verb, an adverb, a number or an article ("I only know", "just too
// good", "only three months", "just a chance").
// A noun object or adverbial noun of a verb, the word closing the clause
// after it ("came home early", "left the party late").
bool AfterVerbsNoun(i32 i) {
    const bool closes = i >= Count() - 1 || In(Cat(i + 1), 20, 21);
    if (!closes || i < 2 || !OneReadingOf(i - 1, 10) || Cls(i - 1) == 'B') return false;
    return VerbClass(i - 2) || (i >= 3 && In(Cat(i - 2), 7, 8) && VerbClass(i - 3));
}

bool AdjectiveNotNoun(i32 j);

// After a verb, an adjective-or-adverb word before an adjective that a noun
// follows opens the verb's object ("have new nuclear weapons", "keeps large
// open source projects"): it is the first adjective of the group.
bool OpensAdjectiveGroup(i32 i, i32 m) {
    if (Cls(i, m) == 'A' || i + 2 >= Count()) return false;
    return AdjectiveNotNoun(i + 1) && NounReadingFirst(i + 2);
}

// An adjective-or-adverb word before an infinitive is the adjective whose
// complement it opens ("Great to have you", "hard to get into", "it is
// easy to use"), but for the adverbs that single out what follows ("just
// to be sure", "only to find"); after a verb other than "be" or a linking
// verb it grades that verb ("trying hard to keep", "what to do next to").
bool AdjectiveBeforeInfinitive(i32 i, i32 m) {
    if (Cls(i, m) == 'A' || i + 2 >= Count() || Cls(i + 1) != ' ' || Cat(i + 1) != 18 || Cat(i + 2) != 13) return false;
    if (Is(i, "just") || Is(i, "only") || Is(i, "even") || Is(i, "well")) return false;
    return i == 0 || !VerbClass(i - 1) || BeForm(i - 1) || LinkingVerbForm(i - 1);
}

bool AdverbInPlace(i32 i, i32 m) {
    if (AdjectiveBeforeInfinitive(i, m)) return false;
    if (i > 0 && VerbClass(i - 1)) return !OpensAdjectiveGroup(i, m);
    if (AfterVerbsNoun(i)) return true;
    if (Cls(i, m) == 'A' || i >= Count() - 1) return false;
    if (VerbClass(i + 1)) return true;
    return Readings(i + 1) == 1 && (In(Cat(i + 1), 7, 8, 18) || Cls(i + 1) == 'R' || Cls(i + 1) == 'S');
}

// Word j may be an adjective and never a noun, whatever its other readings
// ("good", "thin", "stable"): after a linking verb an adjective-or-adverb
// word before it is the adverb that grades it ("is pretty thin", "are far
// better").
bool AdjectiveNotNoun(i32 j) {
    bool adjective = false;
    for (i32 r = 0; r < Readings(j); ++r) {
        if (Cat(j, r) != 10) continue;
        const u8 c = Cls(j, r);
        if (c != 'B' && c != 'C' && c != 'M' && c != 'N') return false;
        adjective = true;
    }
    return adjective;
}

// Word j may be an adverb and neither a noun, a verb nor a preposition
// ("too", "more"; "is hard on me" keeps the adjective).
bool AdverbOnly(i32 j) {
    bool adverb = false;
    for (i32 r = 0; r < Readings(j); ++r) {
        if (Cat(j, r) == 18) adverb = true;
        if ((Cat(j, r) == 10 && Cls(j, r) == 'A') || Cat(j, r) == 15 || VerbClass(j, r)) return false;
    }
    return adverb;
}

// The clause ends before word k: no word, a mark or a coordinator.
bool ClauseEndsAt(i32 k) { return k >= Count() || In(Cat(k), 16, 20, 21) || Cat(k) == 27; }

// After a linking verb an adjective-or-adverb word is the adjective, unless
// it grades the word after it: an adjective, an adverb that grades a word in
// turn, an article or determiner, a verb form other than a gerund ("is just
// too good", "was pretty cool", "are far more concerned", "is just a
// chance"; "there is little doing"; "is good too." keeps the adjective);
// "enough" follows the adjective it grades, "to" opens its complement ("is
// hard to say").
bool GradesNext(i32 i) {
    if (Last(i) || Is(i + 1, "enough") || Is(i + 1, "to")) return false;
    if (VerbClass(i + 1) && !Ends(i + 1, "ing")) return true;
    if (AdjectiveNotNoun(i + 1)) return true;
    if (AdverbOnly(i + 1)) return !ClauseEndsAt(i + 2);
    return Readings(i + 1) == 1 && In(Cat(i + 1), 7, 8);
}

// After a linking verb a word the data reads as an adverb first stays the
// adverb when the complement of the verb follows it: a preposition, an
// adverb or an -ing form ("is still with them", "am still here", "were
// still meeting", "is right by the station"); "to" may open the complement
// of the adjective ("is right to ask"), so it decides nothing. A graded
// -er form is the comparative the verb predicates ("things were quieter in
// town"). A word filed as a plain adjective besides the adverb keeps
// the adjective there ("jobs are thin on the ground"): only one whose
// adjective comes with its noun or verb item is taken for the adverb.
bool AdverbBeforeComplement(i32 i, i32 m) {
    if (Cat(i) != 18 || Cls(i, m) == 'B' || Last(i) || Is(i + 1, "to") || Is(i + 1, "enough")) return false;
    if (TextLength(i) >= 5 && Ends(i, "er")) return false;
    if (Cat(i + 1) == 15 || AdverbOnly(i + 1)) return true;
    return VerbClass(i + 1) && Ends(i + 1, "ing");
}

// After an adverb, an adjective-or-adverb word grades the word after it
// rather than being graded by it when that is an adjective and no verb that
// closes its group ("are still pretty new.", "is much less predictable
// than"; "a very small number of" keeps the adjective).
bool GradesAfterAdverb(i32 i) {
    if (Last(i) || Cat(i - 1) != 18 || !AdjectiveNotNoun(i + 1) || AnyReadingOf(i + 1, [i](i32 r) { return VerbClass(i + 1, r); }))
        return false;
    return ClauseEndsAt(i + 2) || Is(i + 2, "than") || Is(i + 2, "to") || OneReadingOf(i + 2, 15);
}

// After an adverb, a word the data reads as an adverb first stays the
// adverb when neither a noun nor an adjective follows and no "be" or
// linking verb comes before the adverbs ("so far,", "gone too far.",
// "thus far"; "a very pretty house", "looked very pretty" keep the
// adjective).
bool AdverbAfterAdverb(i32 i) {
    if (Cat(i) != 18 || Cat(i - 1) != 18) return false;
    if (!Last(i) && (NounReadingFirst(i + 1) || AdjectiveNotNoun(i + 1))) return false;
    i32 k = i - 1;
    while (k > 0 && Cat(k) == 18) --k;
    return !(VerbClass(k) && Model(k) == 37) && !LinkingVerbForm(k);
}

// After "how", a word that may be an adverb asks about the clause that
// follows it when a verb other than "be" follows, or a subject and such a
// verb ("how long does it take", "how long you can go", "how fast they
// move"; "how long is it", "how good he is" keep the adjective).
bool AsksAboutClause(i32 i) {
    if (i == 0 || Last(i) || !Is(i - 1, "how") || Readings(i + 1) != 1 || !HasReadingOfCategory(i, 18)) return false;
    i32 k = i + 1;
    if (In(Cat(k), 1, 3)) ++k;
    while (k < Count() - 1 && VerbClass(k) && AuxiliaryModel(Model(k)) && Model(k) != 37 && k > i + 1) ++k;
    return k < Count() && VerbClass(k) && Model(k) != 37 && !Ends(k, "ing");
}

// A word that may be an adverb stands as one between "have" or a modal and
// the verb form it helps, which can be no noun ("have long sought", "will
// soon find"), and before "ago" ("not long ago").
bool AdverbOfTime(i32 i) {
    if (Last(i) || !HasReadingOfCategory(i, 18)) return false;
    if (Is(i + 1, "ago")) return true;
    if (i == 0) return false;
    const bool helps = Readings(i - 1) == 1 && VerbClass(i - 1) && AuxiliaryModel(Model(i - 1)) && Model(i - 1) != 37;
    return helps && !HasNounReading(i + 1) && AnyReadingOf(i + 1, [i](i32 r) { return VerbClass(i + 1, r); });
}

// After an article or a determiner, a word the data reads as an adverb
// first, written small and neither graded itself (-er, -est) nor "only",
// grades the adjective after it that a noun follows or that can be no
// noun ("a pretty good idea", "some pretty cool dudes"; "the widest
// possible audience", "the only good thing", "the Far East" keep the
// adjective).
bool DegreeAfterDeterminer(i32 i) {
    if (Ends(i, "er") || Ends(i, "est") || Is(i, "only") || Capital(i)) return false;
    return AdjectiveNotNoun(i + 1) && (Cls(i + 1) == 'B' || (i + 2 < Count() && NounReadingFirst(i + 2)));
}

// A word the data reads as an adverb first grades an adjective or an adverb
// right after it ("in pretty good shape", "plays the piano pretty well",
// "is otherwise perishable"): a noun after it makes it the adjective ("in
// pretty clothes"), and so does an adverb that grades it ("a very pretty
// little garden"); after an article or a determiner see
// DegreeAfterDeterminer.
bool AdverbFirstGradesNext(i32 i) {
    if (Cat(i) != 18 || Last(i)) return false;
    if (i > 0 && In(Cat(i - 1), 7, 8)) return DegreeAfterDeterminer(i);
    if (i > 0 && Cat(i - 1) == 18) return false;
    if (AdjectiveNotNoun(i + 1)) return true;
    return Cat(i + 1) == 18 && !Is(i + 1, "to") && !NounReadingFirst(i + 1);
}

void AdverbOrNoun(const WalkState& s, i32 i) {
    if (Readings(i) > 1 && (AsksAboutClause(i) || AdverbOfTime(i))) {
        MakeAdverbLike(i);
        return;
    }
    if (Readings(i) == 2 && (Cat(i) == 18 || Cat(i, 1) == 18) && (Cat(i) == 10 || Cat(i, 1) == 10)) {
        const i32 m = FirstReadingOf(i, 10);
        const bool afterVerb = i > 1 && Cls(i - 1) > 127 && (Mark(i - 1) > 127 || (Mark(i - 1) == '0' && Letter(i - 1, 0) == 's'));
        // An adjective-or-adverb word after a subject pronoun grades the
        // verb ("I just want").
        const bool gradesVerb = Cls(i, m) != 'A' && i > 0 && In(Cat(i - 1), 1, 3) && !Last(i) &&
                                (VerbClass(i + 1) || Cat(i + 1) == 18);
        if (i > 0 && Is(i - 1, "not") && Is(i, "just")) MakeAdverbLike(i);
        else if (gradesVerb) MakeAdverbLike(i);
        else if (i > 0 && Cls(i, m) != 'A' && GradesAfterAdverb(i)) MakeAdverbLike(i);
        else if (i > 0 && AdverbAfterAdverb(i)) MakeAdverbLike(i);
        else if (AdverbFirstGradesNext(i)) MakeAdverbLike(i);
        else if (i > 0 && In(Cat(i - 1), 7, 8, 15, 18)) CollapseAs(i, m, 10);
        else if (i > 1 && Cat(i - 1) == 10 && In(Cat(i - 2), 7, 8, 18)) CollapseAs(i, m, 10);
        else if (afterVerb && s.pass >= 1 && Cls(i, m) != 'A' && (GradesNext(i) || AdverbBeforeComplement(i, m)))
            MakeAdverbLike(i);
        else if (afterVerb) CollapseAs(i, m, 10);
        else if (i < Count() - 1 && NounReadingFirst(i + 1)) CollapseAs(i, m, 10);
        else if (s.pass >= 1 && (Cat(i) == 18 || AdverbInPlace(i, m))) MakeAdverbLike(i);
        else if (s.pass >= 1) CollapseAs(i, m, 10);
    }
    if (Readings(i) == 3 && Cat(i, 2) == 18 && i >= 1 && s.pass >= 1 && Readings(i - 1) == 1) {
        if ((Cls(i - 1) > 127 && Mark(i - 1) < 128) || (i >= 2 && Cat(i - 1) == 16 && Cat(i - 2) == 18)) MakeAdverbLike(i);
    }
}

// ---- One-reading noun-or-adjective words (R3 to R8) ----------------------

u16 NumberWordIndex(i32 i) {
    const BoundedString& text = rules::W(i).WordText;
    // A number word of another first letter is refused before the compare.
    const bool firstTells = text.valid != 0 && text.count > 0;
    for (i32 k = 1; k <= 50 && k < static_cast<i32>(gEnglishNumberWords.count); ++k) {
        const BoundedString& number = gEnglishNumberWords[k];
        if (firstTells && number.valid != 0 && number.count > 0 && number.data[0] != text.data[0]) continue;
        if (CompareStrings(text, number) == kCompareEqual) return static_cast<u16>(k);
    }
    return 51;
}

void MakeEitherAdjective(i32 i) {
    SetReading0Full(i, 10, 'B', 12);
    EitherNumberBefore(i);
}

// A name right after a capitalised noun-or-adjective word is the noun it
// qualifies ("the English Government", "the Iraqi Army").
bool NameAfterCapital(i32 i, i32 j) { return j == i + 1 && Cls(j) == '@' && Capital(i) && Capital(j); }

// A cardinal between word i and a plural noun ("the top ten speakers", "the
// final 4 teams"): word i qualifies the counted noun, it is not the noun of
// a group of its own.
bool BeforeCountedPlural(i32 i) {
    if (i + 2 >= Count() || Readings(i + 1) != 1 || !In(Cls(i + 1), 'R', 'S')) return false;
    return Readings(i + 2) == 1 && Cat(i + 2) == 10 && In(Cls(i + 2), 'A', '+') && (Feat(i + 2) & 12) == 8;
}

// The linking-verb flags are set from the second pass on: before them every
// verb would read as one that takes an object, so the noun reading after a
// verb waits for them ("the crew was safe").
void NounOrAdjectiveClass(i32 i, i16 pass) {
    const u8 c = Cls(i);
    if (c != 'C' && c != 'M' && c != 'N') return;
    WordRecord& w = W(i);
    if (Feat(i) == 8 || Feat(i) == 9) {
        w.ReadingClasses[0] = 'A';
        return;
    }
    const i32 n = Count();
    i32 j = i + 1;
    while (j < static_cast<i32>(gWords.count) && Cat(j) == 18) ++j;
    if (i < n - 2 && Cat(i + 1) == 16 && In(Cls(i + 2), 'B', '.')) SetReading0Full(i, 10, 'B', 12);
    else if (i < n - 2 && Cls(i + 1) == 'N' && Cat(i + 1) == 21 && Cls(i + 2) == 'B') SetReading0Full(i, 10, 'B', 12);
    else if (i > 0 && In(Cat(i - 1), 7, 8) && BeforeCountedPlural(i)) MakeEitherAdjective(i);
    else if (i > 0 && In(Cat(i - 1), 7, 8) && (Last(i) || (Readings(i + 1) == 1 && Cat(i + 1) != 10))) w.ReadingClasses[0] = 'A';
    else if (i > 0 && Is(i - 1, "most")) w.ReadingClasses[0] = 'B';
    else if (Is(i - 1, "more")) w.ReadingClasses[0] = 'B';
    else if (const u16 number = NumberWordIndex(i); number >= 1 && number <= 29) SetReading0Full(i, 8, 'S', 0);
    else if (Readings(j) == 1 && (In(Cls(j), 'A', '+') || NameAfterCapital(i, j))) MakeEitherAdjective(i);
    else if (i < n - 2 && Readings(i + 1) > 1 && In(Cls(i + 1, 1), 'A', '+') && OneReadingOf(i + 2, 14)) MakeEitherAdjective(i);
    else if (pass >= 1 && Readings(i - 1) == 1 && Cat(i - 1) == 14 && Mark(i - 1) < 128)
        w.ReadingClasses[0] = 'A';
}

bool VerbAgreeingWithGroup(i32 i);

// Word k is a past form whose second reading is the adjective of its
// participle, right before a personal pronoun written as one word with the
// helping verb after it ("lost it's", "found he's"). A participle that
// qualifies the noun before it stands as the group's last word, and the
// pronoun opens no clause there: the form is the verb that takes the
// written word as its object ("The novel lost it's 7th chapter.").
bool PastFormBeforeContraction(i32 k) {
    if (k + 2 >= Count() || Readings(k) != 2 || Cat(k) != 14 || Cat(k, 1) != 10 || Cls(k, 1) != 'B' ||
        Mark(k, 1) != 36)
        return false;
    return Cat(k + 1) >= 1 && Cat(k + 1) <= 3 && Cat(k + 2) == 14 && W(k + 2).StartOffset == W(k + 1).StartOffset;
}

// The word after an adjective or a determiner: its verb reading gives way
// to its noun reading, unless the noun would break the group's agreement
// where the verb keeps it, and a verb after it keeps its verb reading.
void NounAfter(i32 i) {
    if (TwoReadings(i + 1, 14, 10) && !VerbAgreeingWithGroup(i + 1) && !PastFormBeforeContraction(i + 1))
        Collapse(i + 1, 1);
    if (i < Count() - 2 && TwoReadings(i + 2, 14, 10) && (Feat(i + 1) & 127) >= 8 && (Feat(i + 1) & 127) <= 15 &&
        (Feat(i + 2, 1) & 127) < 8 && (Feat(i + 2) & 127) < 16)
        KeepOne(i + 2);
}

void OneReadingNoun(WalkState& s, i32 i) {
    NounOrAdjectiveClass(i, s.pass);
    if (Capital(i) && Cls(i) == 'C' && TextLength(i) > 3 && Ends(i, "an")) SetReading0Full(i, 10, 'B', 0);
    CountClauses(s.tally, 0, false, false, s.verbCount, s.clauseCount);
    s.ambiguousCount = AmbiguousWords(s.tally);
    if (s.pass >= 1 && s.ambiguousCount == 1 && s.verbCount > s.clauseCount + 1 && In(Cls(i), 'B', '.') && !Last(i))
        NounAfter(i);
    if (In(Cls(i), 'M', 'N') && In(Cat(i - 1), 7, 8) && !Last(i)) NounAfter(i);
    if (Cls(i) == 'B' && Ends(i, "'s") && s.pass >= 1 && In(Cat(i - 1), 7, 8)) W(i - 1).ReadingFeatures[0] = 0;
}

// ---- Verb-or-noun words before the verb-or-noun rules (R9, R10) ----------

// Word k is an article or a possessive determiner: the word after it is
// the noun of their group ("Turn up your radio a bit.").
bool ArticleOrPossessive(i32 k) {
    if (k < 0 || Readings(k) != 1) return false;
    const u8 c = Cls(k);
    return Cat(k) == 7 || (Cat(k) == 8 && (c == 'm' || c == 's' || c == 'v' || c == 'x' || c == 'z'));
}

// True when the word stopped. An opening verb form keeps its verb reading
// before an article or a determiner, and before a pronoun that has only
// its object case ("Email us.", "Makes me want to"): a noun takes no
// object; nor does the noun after an article or a possessive.
bool VerbOrNounFirstTests(const WalkState& s, i32 i) {
    if (i == 0 && Cat(0) == 14 && (In(Cat(1), 7, 8) || Is(1, "no") || OneReadingOf(1, 2))) {
        KeepOne(0);
        return false;
    }
    if (s.pass < 1 || Readings(i) < 2 || Cat(i) != 14 || Cat(i, 1) != 10) return false;
    const u8 c1 = Cls(i, 1);
    if (c1 != 'C' && c1 != 'M' && c1 != 'N') return false;
    WordRecord& w = W(i);
    if (!Last(i) && Readings(i + 1) == 1 && In(Cat(i + 1), 7, 8) && !ArticleOrPossessive(i - 1)) {
        if (i > 0 && Is(i - 1, "how")) AdjectiveFromReading1(i);
        KeepOne(i);
        return true;
    }
    if (Feat(i, 1) == 8 || Feat(i, 1) == 9) return false;
    if (!Last(i) && Cat(i + 1) == 10) {
        w.ReadingClasses[1] = 'B';
        return false;
    }
    if (i > 0 && !In(Cat(i - 1), 7, 8)) {
        i32 k = i - 1;
        while (k > 0 && Cat(k) == 18) --k;
        if (Mark(k) == '%' || Mark(k) > 128) {
            AdjectiveFromReading1(i);
            KeepOne(i);
            return false;
        }
        i32 j = i + 1;
        while (j < Count() && Cat(j) == 18) ++j;
        if (Readings(j) == 1 && In(Cls(j), 'A', '+')) {
            w.ReadingClasses[1] = 'B';
            w.ReadingFeatures[1] = 12;
            EitherNumberBefore(i);
            return false;
        }
        if (Readings(j) == 1 && In(Cat(j), 7, 8)) {
            KeepOne(i);
            return true;
        }
        if (Readings(i - 1) == 1 && Cat(i - 1) == 14 && Mark(i - 1) < 128) {
            w.ReadingClasses[1] = 'A';
            return true;
        }
        if (Readings(i - 1) == 1 && In(Cls(i - 1), 'A', '+') && ((Feat(i - 1) ^ Feat(i, 1)) & 0xFE) != 0) {
            KeepOne(i);
            return true;
        }
        return false;
    }
    if (i > 0 && In(Cat(i - 1), 7, 8)) w.ReadingClasses[1] = 'A';
    return false;
}

// ---- Class M and N words (R11) --------------------------------------------

void NounAdjectiveVariants(const WalkState& s, i32 i) {
    const bool leanAdjective = s.verbCount > s.clauseCount + 1 || (i >= 1 && (Mark(i - 1) & 127) == '%');
    if (Cls(i) == 'M' && s.pass == 0) W(i).ReadingClasses[0] = 'A';
    else if (Cls(i) == 'N' && s.pass >= 1 && leanAdjective) W(i).ReadingClasses[0] = 'B';
    else if (Cls(i, 1) == 'M' && s.pass == 0) W(i).ReadingClasses[1] = 'A';
    else if (Cls(i, 1) == 'N' && s.pass >= 1 && leanAdjective) W(i).ReadingClasses[1] = 'B';
}

// ---- The verb-or-noun rules (V1 to V16) -----------------------------------

enum class V : u8 { kGoOn, kStop, kToV13 };

V Noun(i32 i) {
    Collapse(i, 1);
    return V::kStop;
}
V Verb(i32 i) {
    KeepOne(i);
    return V::kStop;
}
// The noun reading of word i becomes reading 0, category 10.
V FirstNounReading(i32 i) {
    CollapseAs(i, FirstReadingOf(i, 10), 10);
    return V::kStop;
}
bool NounVerbClass(u8 c) { return c == 'A' || c == '+' || c == 'C'; }

bool OpensObject(i32 k);
bool VerbAfterThis(i32 i);
bool MidAdverb(i32 k);

V LowNibbleTests(i32 i) {
    if (Nib(i) == 1) {
        if (VerbAfterThis(i)) return Verb(i);
        if (Readings(i + 1) == 1 && Cat(i + 1) == 14 && Nib(i + 1) == 0 && Mark(i + 1) < 128) return Noun(i);
        // A subject, an adverb, the verb ("the dog really barks"); a number
        // there is no subject of a singular verb but opens the noun group
        // the word ends ("by three round arches").
        if (Feat(i) == 1 && i >= 2 && Cat(i - 1) == 18 && Cls(i - 2) >= 64 && Cls(i - 2) <= 127 &&
            !In(Cls(i - 2), 'R', 'S') && !Is(i - 1, "more") && NounVerbClass(Cls(i, 1)))
            return Verb(i);
        // Opening the sentence, the word is the plural noun where the data
        // files the noun first, where it stands alone in its clause
        // ("Buses, trains", "purrs"), and before a verb of one reading or a
        // plain form with its object, the subject of that verb ("Walks are
        // long", "Lets make it"); a form the data files as the verb first
        // otherwise takes what follows as a verb whose subject is left out
        // ("Looks good.", "Removes wrinkles.", "Needs to go out").
        if (i == 0 && (Feat(i) >= 16 || Last(i) || In(Cat(i + 1), 20, 21) || OneReadingOf(i + 1, 14) ||
                       (Cat(i + 1) == 14 && Nib(i + 1) == 0 && !Last(i + 1) && OpensObject(i + 2))))
            return Noun(i);
        if (i >= 1 && Capital(i) && Cls(i - 1) == '@') return Noun(i);
    }
    return V::kGoOn;
}

// Word i, a plain form before a conjugated verb of one reading, right
// after a personal pronoun that may be a subject: the verb of the
// pronoun's clause, which has lost its "that" ("All you need is", "What
// you get is"); a pronoun determines no noun. A plural noun after it
// stands beside the pronoun ("you people think"), and "it" or "you" right
// after a verb is its object ("made it perfect was").
bool VerbOfPronounClause(i32 i) {
    if (i < 1 || Last(i) || !In(Cat(i - 1), 1, 3) || !OneReadingOf(i + 1, 14)) return false;
    if (Cat(i - 1) == 3 && i >= 2 && Cls(i - 2) >= 128) return false;
    return (Feat(i, 1) & 8) == 0;
}

V ZeroNibbleTests(const WalkState& s, i32 i) {
    if (Nib(i) != 0) return V::kGoOn;
    if (VerbOfPronounClause(i)) return Verb(i);
    if (Readings(i + 1) == 1 && Cat(i + 1) == 14 && Nib(i + 1) == 1) return Noun(i);
    if (s.pass >= 1 && In(Cls(i, 1), 'B', '.') && Cat(i + 1) == 14 && Nib(i + 1) == 1) return Noun(i);
    if (Feat(i) == 0 && i >= 3 && OneReadingOf(i - 1, 18) && TextLength(i - 1) != 4 && Cls(i - 2) < 128 &&
        Cls(i - 3) < 128 && NounVerbClass(Cls(i, 1)))
        return Verb(i);
    return V::kGoOn;
}

// Word k opens an object: an object pronoun, or an article or determiner
// of one reading that is no figure, "one" or "no".
bool OpensObject(i32 k) {
    if (Cat(k) == 2) return true;
    const u8 c = Letter(k, 0);
    return Readings(k) == 1 && In(Cat(k), 7, 8) && !(c >= '0' && c <= '9') && !Is(k, "one") && !Is(k, "no");
}

// A verb-or-noun word after a coordinating conjunction with an object
// pronoun or a settled determiner after it is a second verb taking its
// object ("and release those changes", "the car and get him"), whatever the
// data says of the noun's frequency and whatever noun stands before the
// conjunction. A number is no determiner here ("and Section 7"), nor "one",
// as often the pronoun, nor "no" of a set pair ("no harm, no foul").
bool ObjectAfterConjunction(i32 i) { return !Last(i) && i > 0 && Cat(i - 1) == 16 && OpensObject(i + 1); }

// An adjective never takes an article, a determiner or an object pronoun
// after it: a verb-or-adjective word that the data reads adjective first is
// the verb before one ("own the property", "correct him", "clean the
// room").
bool AdjectiveBeforeObject(i32 i) {
    if (Last(i) || Cat(i, 1) != 10 || !In(Cls(i, 1), 'B', 'C', 'M', 'N')) return false;
    return OpensObject(i + 1) && !Is(i + 1, "enough");
}

// Word i+1, a verb-or-noun word in its base form with no object after it,
// is the noun a verb-or-adjective word i stands before ("clean vent
// feathers", "one free offer", "tip top condition"): a verb there would
// make word i its subject, which a plain adjective cannot be.
bool BaseFormNounAfter(i32 i) {
    if (!In(Readings(i + 1), 2, 3) || Cat(i + 1) != 14 || Feat(i + 1) != 0 || !In(Cls(i + 1, 1), 'A', 'C'))
        return false;
    return Last(i + 1) || !OpensObject(i + 2);
}

// A verb-or-adjective word in its base form right before a noun, with no
// subject, modal or "to" before it, is the adjective of that noun ("Frequent travelers",
// "has loose connections", "the direct access link"), whatever the data
// says of the verb's frequency; an adverb reading beside them or an
// adjective of another class changes nothing ("even better service").
bool AdjectiveBeforeNoun(i32 i) {
    if (Last(i) || (Feat(i) != 0 && Feat(i) != 16) || Cat(i, 1) != 10 || !In(Cls(i, 1), 'B', 'C', 'M', 'N'))
        return false;
    const bool noun = (Readings(i + 1) == 1 && Cat(i + 1) == 10 && Cls(i + 1) == 'A') ||
                      (Readings(i + 1) == 2 && Cat(i + 1) == 14 && Feat(i + 1) >= 16 && Cls(i + 1, 1) == 'A') ||
                      BaseFormNounAfter(i);
    if (!noun) return false;
    return i == 0 || !(Cat(i - 1) == 1 || (Cat(i - 1) == 10 && In(Cls(i - 1), 'A', '@')) || Cls(i - 1) == 242 ||
                       Is(i - 1, "to"));
}

// Word k may be a noun or a name.
bool MayBeNoun(i32 k) {
    return AnyReadingOf(k, [k](i32 r) { return Cat(k, r) == 10 && In(Cls(k, r), 'A', '@'); });
}

// A third-person verb-or-noun word right after a determiner and a singular
// noun opening the clause, before "to" and its infinitive, an article or an
// object pronoun, is the verb of that subject ("This rule attempts to find
// it", "The tool needs a name"): a plural noun there would make a compound
// standing before no verb. A determiner that asks a singular noun
// ("every", "each", "this") heads no plural one either: the word is its
// verb wherever no noun follows to close a compound ("Every dog barks.",
// "This dog barks at night"; "every car parts store").
bool VerbAfterSingularSubject(i32 i) {
    if (i < 2 || Last(i) || Nib(i) != 1 || !OneReadingOf(i - 1, 10) || Cls(i - 1) != 'A' || Nib(i - 1) != 4)
        return false;
    if (!(Readings(i - 2) == 1 && In(Cat(i - 2), 7, 8)) || !(i == 2 || Cat(i - 3) == 21)) return false;
    const bool infinitive = Is(i + 1, "to") && Cat(i + 1) == 18 && i + 2 < Count() && OneReadingOf(i + 2, 13);
    const bool singularOnly = Cat(i - 2) == 8 && Nib(i - 2) == 4 && !MayBeNoun(i + 1);
    return infinitive || singularOnly || OneReadingOf(i + 1, 7) || Cat(i + 1) == 2;
}

// A third-person verb-or-noun word right after "this" (an adverb may stand
// between) that opens its clause, before an object pronoun, a settled
// determiner or a name, is the verb of that pronoun ("This only serves
// their purposes", "And this gives us a chance"): "this" heads
// no plural noun, and no noun follows to close a compound. After a
// preposition or a verb "this" is an object and keeps its noun ("with this
// services").
bool VerbAfterThis(i32 i) {
    if (i < 1 || Last(i) || Nib(i) != 1) return false;
    const i32 d = i >= 2 && (OneReadingOf(i - 1, 18) || MidAdverb(i - 1) || Is(i - 1, "only")) ? i - 2 : i - 1;
    if (!IsAnyCase(d, "this") || !(d == 0 || In(Cat(d - 1), 16, 18, 21))) return false;
    const bool name = Cls(i + 1) == '@' || W(i + 1).WordCaseMode == 1;
    return OpensObject(i + 1) || (name && !PluralNounForm(i + 1));
}

// An adverb that stands between a subject and its verb: one in -ly, one
// of the adverbs of time and frequency, or "here" and "there" placing the
// subject ("People there own cars"). Others stand in a noun group too
// ("oil well heads", "deal kinda stuff") or are a verb's particle ("check
// out prices").
bool MidAdverb(i32 k) {
    static constexpr LiteralList kMid = {"also", "still", "never", "always", "often",  "already", "just", "even", "then",
                                         "now",  "ever",  "sometimes", "seldom", "once", "soon", "here", "there", nullptr};
    return (Ends(k, "ly") && TextLength(k) > 4) || IsOneOf(k, kMid);
}

// A verb-or-noun word after a subject and an adverb is the verb: a
// subject pronoun ("I highly doubt it", "we really need a break"), and,
// with an adverb that stands before a verb, a relative pronoun ("who
// currently chairs the board") or a noun or name of one reading ("the
// report also states", "Edwards certainly knows"). A question adverb opens
// a clause whose subject comes after it ("the reason why rain falls").
// The adverb may be the two words of "no longer" ("I no longer care",
// "the tool no longer works"): the subject then stands before "no".
bool VerbAfterPronounAndAdverb(i32 i) {
    static constexpr LiteralList kOpeners = {"how", "when", "where", "why", "whenever", "wherever", nullptr};
    if (i < 2 || !OneReadingOf(i - 1, 18) || IsOneOf(i - 1, kOpeners)) return false;
    const bool noLonger = i >= 3 && Is(i - 1, "longer") && OneReadingOf(i - 2, 18) && IsAnyCase(i - 2, "no");
    const i32 s = noLonger ? i - 3 : i - 2;
    if (Readings(s) != 1) return false;
    if (Cat(s) == 1) return true;
    if (!noLonger && !MidAdverb(i - 1)) return false;
    return Cat(s) == 5 || (Cat(s) == 10 && In(Cls(s), 'A', '@'));
}

// Word 0, a plain verb form that is also a noun, before "to" and an
// object group (an article, a determiner or an object pronoun), in a
// sentence closed by its mark with no finite verb in their clause: the
// imperative ("Reply to this email.", "Talk to me."), however often the
// word is the noun. The noun opens a heading, which takes no closing mark
// ("Reply to comment", "Letter to the editor"), or is the subject of a
// later verb ("Travel to the city is forbidden").
bool ImperativeBeforeTo(i32 i) {
    const i32 end = Count() - 1;
    if (i != 0 || Nib(0) != 0 || end < 3 || !Is(1, "to")) return false;
    if (!(Cat(2) == 2 || (Readings(2) == 1 && In(Cat(2), 7, 8)))) return false;
    // The period the sentence end supplies where the text has none stands
    // on the last word's own offset.
    const bool written = W(end).StartOffset > W(end - 1).EndOffset;
    if (!written || !(Is(end, ".") || Is(end, "!"))) return false;
    for (i32 k = 3; k < end && Cat(k) != 16 && Cat(k) != 17 && Cat(k) < 20; ++k)
        if (OneReadingOf(k, 14)) return false;
    return true;
}

// A plain form opening the sentence takes the object that follows it: a
// pronoun that may be an object ("Open it.", "Star it please.") where no
// verb follows in its clause, or, after "and" or "or", a second plain form
// with its own object ("star and fork the gists", "star and fork Ann's
// gists"). A noun the data files first there would stand before no verb
// of its own; where a verb follows, the pronoun is its subject and the
// word the noun ("Email you sent was lost").
bool VerbLaterInClause(i32 i);

bool OpeningImperative(i32 i) {
    static constexpr LiteralList kObjects = {"it", "you", "her", nullptr};
    if (i != 0 || Nib(0) != 0 || Last(0)) return false;
    if (IsOneOfAnyCase(1, kObjects)) return !VerbLaterInClause(1);
    if (Cat(1) != 16 || Count() < 4 || Cat(2) != 14 || Nib(2) != 0) return false;
    return OpensObject(3) || (OneReadingOf(3, 10) && Ends(3, "'s"));
}

// A base form that is an adjective too, joined by a conjunction or a comma
// to an adjective before or after it, is an adjective of the list ("neat
// and clean", "outdated, dirty, and small", "Fast and affordable"). The
// feature tests would send it to the verb.
bool AdjectiveOfList(i32 i) {
    if (Feat(i) != 0 || !In(Cls(i, 1), 'B', 'C', 'M', 'N') || Cat(i, 1) != 10) return false;
    const bool before = i > 1 && In(Cat(i - 1), 16, 21) && OneReadingOf(i - 2, 10) && Cls(i - 2) == 'B';
    const bool after = i + 2 < Count() && In(Cat(i + 1), 16, 21) && OneReadingOf(i + 2, 10) && Cls(i + 2) == 'B';
    return before || after;
}

// "too", "so" and "how" grade the adjective reading of a plain
// verb-or-adjective form, unless an object follows it ("too warm for him",
// "so fat", "how wrong I was"; "so clean the room"); a past form after
// "so" is the verb of its clause ("and so encouraged warfare").
bool GradedAdjective(i32 i) {
    static constexpr LiteralList kDegree = {"too", "so", "how", nullptr};
    return i > 0 && Feat(i) == 0 && IsOneOfAnyCase(i - 1, kDegree) && In(Cls(i, 1), 'B', 'C', 'M', 'N') &&
           Cat(i, 1) == 10 && !(!Last(i) && In(Cat(i + 1), 2, 7, 8));
}

bool NounByNeighbours(i32 i);

// An adverb of one reading that stands before a verb and outside a noun
// group (no determiner, adjective, noun or preposition before it): one in
// -ly other than those that single out a noun ("especially", "only"), or
// one of time, frequency or negation ("still face pockets", "never mind",
// "then head to Paris", "really cares").
bool AdverbBeforeVerb(i32 i) {
    static constexpr LiteralList kBefore = {"not", "never", "still", "then", "once", "often", "always", "sometimes",
                                            "even", "already", "ever", "seldom", "also", nullptr};
    static constexpr LiteralList kSingling = {"only", "especially", "particularly", "mainly", "mostly", "merely",
                                              "exactly", "nearly", "largely", "partly", "solely", "absolutely",
                                              "approximately", "roughly", "simply", nullptr};
    if (i < 1 || !OneReadingOf(i - 1, 18)) return false;
    const bool before = IsOneOfAnyCase(i - 1, kBefore) ||
                        (Ends(i - 1, "ly") && TextLength(i - 1) > 4 && !IsOneOfAnyCase(i - 1, kSingling));
    if (!before) return false;
    return i == 1 || !(In(Cat(i - 2), 7, 8, 10) || Cat(i - 2) == 15);
}

// A verb-or-noun word the data reads as a noun first is still the verb
// after an adverb that stands before a verb, where no neighbour asks the
// noun ("Only time will tell", "in still water" keep it).
bool VerbByContext(i32 i) {
    return Cls(i, 1) == 'A' && !NounByNeighbours(i) && AdverbBeforeVerb(i);
}

V FeatureTests(const WalkState& s, i32 i) {
    if (AdjectiveBeforeNoun(i)) return Noun(i);
    if (GradedAdjective(i) || AdjectiveOfList(i)) return FirstNounReading(i);
    const bool two = Readings(i) == 2;
    if (two || (Readings(i) == 3 && i >= 1 && Cat(i - 1) != 14)) {
        if (Feat(i) >= 16 && (VerbAfterSingularSubject(i) || VerbAfterPronounAndAdverb(i) || ImperativeBeforeTo(i) ||
                              AdjectiveBeforeObject(i) || OpeningImperative(i)))
            return Verb(i);
        if (Feat(i) >= 16) return ObjectAfterConjunction(i) || VerbByContext(i) ? Verb(i) : Noun(i);
        if ((Feat(i, 1) & 1) != 0) return Verb(i);
    }
    if (two && Feat(i) == 3 && Cls(i, 1) == 'B' && Feat(i, 1) == 12) {
        if (s.verbCount <= s.clauseCount + 1) return Verb(i);
        if (s.ambiguousCount == 2 && !Last(i) && Readings(i + 1) == 2 && Cat(i + 1) == 14) {
            SetReading0Full(i, 10, 'B', 12);
            KeepOne(i);
            return V::kStop;
        }
    }
    if (i < Count() - 2 && s.ambiguousCount == 2 && s.verbCount > s.clauseCount && Readings(i + 1) == 2 &&
        Cat(i + 1) == 14 && Cls(i, 1) == 'B' && Feat(i, 1) == 12) {
        KeepOne(i);
        Collapse(i + 1, 1);
    }
    return V::kGoOn;
}

// A verb-or-noun word right after "and" or "or" is a second verb of the
// clause when the verb before the conjunction, past its object, has the
// same form and no subject stands between them ("rush out and rescue
// them", "enjoy the posts and feel free", "settle and book on line"): the
// two verbs share the subject. It stays the noun where it ends its clause
// ("need food and water."), where a noun may follow it, whose compound it
// would open ("feed and milk bottles"), and where it pairs with a noun of
// its own number before the conjunction ("the issues and concerns you
// raised").
// Word i, a verb-or-noun word the data files verb first, before a
// preposition or an adverb: a verb there goes on with where or how
// ("take off his uniform and run for president", "open the door and walk
// around the crate"); a noun of the pair stands before its own noun group
// or closes the clause.
bool VerbBeforeParticle(i32 i) {
    return Feat(i) < 16 && !Last(i) && In(Cat(i + 1), 15, 18);
}

bool VerbSharingSubject(i32 i) {
    if (i < 2 || Last(i) || Cat(i + 1) == 16 || Cat(i + 1) >= 20 || Is(i + 1, "to") || MayBeNoun(i + 1)) return false;
    if (Cat(i - 1) != 16 || !(IsAnyCase(i - 1, "and") || IsAnyCase(i - 1, "or"))) return false;
    const i32 noun = FirstReadingOf(i, 10);
    if (noun >= 0 && OneReadingOf(i - 2, 10) && Cls(i - 2) == 'A' && (Feat(i - 2) & 12) == (Feat(i, noun) & 12) &&
        !VerbBeforeParticle(i))
        return false;
    i32 k = i - 2;
    // Before a particle, the verb's object may run on with a preposition
    // and its group ("take her out on the balcony and gaze at").
    const bool particle = VerbBeforeParticle(i);
    const i32 reach = particle ? 9 : 6;
    while (k >= 0 && k >= i - reach && (In(Cat(k), 7, 8, 10) || In(Cat(k), 2, 18) || (particle && Cat(k) == 15))) --k;
    if (k < 0 || k < i - reach || Readings(k) != 1 || Cls(k) < 128 || Cls(k) == 242 || AuxiliaryModel(Model(k)))
        return false;
    if (Cat(k) == 13) return Nib(i) == 0;
    return Cat(k) == 14 && Nib(k) == Nib(i);
}

// A form in -s right after a name, or after a noun phrase opened by an
// article, that itself follows a noun or a word standing for one, and
// right before a singular verb, is the verb of a relative clause that has
// lost its "that" ("every move Google makes brings", "all the US wants
// is", "the threat Israel faces is"): read as the plural noun it would
// agree with no singular verb after it, while a subject and its antecedent
// stand before it.
bool VerbOfContactRelative(i32 i) {
    if (i < 2 || Last(i) || Nib(i) != 1 || !OneReadingOf(i + 1, 14)) return false;
    if (Nib(i + 1) != 1 && !Is(i + 1, "was")) return false;
    static constexpr LiteralList kStandIns = {"all", "what", "everything", "something", "anything", "nothing", nullptr};
    // A plural antecedent disagrees with that verb whichever reading the
    // word takes: the noun reading keeps the report.
    auto antecedent = [](i32 a) {
        return (Cat(a) == 10 && Cls(a) == 'A' && (Feat(a) & 12) != 8) || IsOneOfAnyCase(a, kStandIns);
    };
    if (!OneReadingOf(i - 1, 10)) return false;
    const bool name = Cls(i - 1) == '@';
    if (OneReadingOf(i - 2, 7)) return i >= 3 && (name || (Feat(i - 1) & 12) != 8) && antecedent(i - 3);
    return name && antecedent(i - 2);
}

// The neighbours of word i make it a noun: a preposition, a determiner or
// a possessive before it, a conjugated verb of one reading before or after
// it, an adjective of its number before it.
bool NounByNeighbours(i32 i) {
    const bool p1 = i > 0;
    const bool p2 = i > 1;
    return
        (p1 && (Cat(i - 1) == 15 || Is(i - 1, "in") || Is(i - 1, "no"))) ||
        (p1 && Cat(i - 1) == 8 && (Feat(i) > 15 || (Cls(i - 1) >= 109 && Cls(i - 1) <= 123))) ||
        (p2 && Readings(i - 2) == 1 && Cat(i - 2) == 15 && Cat(i - 1) == 18) ||
        (p1 && OneReadingOf(i - 1, 14) && !EndsRelativeClause(i - 1)) ||
        (p2 && In(Cat(i - 1), 18, 11) && OneReadingOf(i - 2, 14)) ||
        (p1 && Cls(i - 1) == '@' && Ends(i - 1, "'s")) ||
        (p2 && In(Cls(i - 1), 'B', '.') && Cls(i - 2) == '@' && Ends(i - 2, "'s")) ||
        (i < Count() - 2 && Cat(i + 1) == 18 && OneReadingOf(i + 2, 14)) ||
        (!Last(i) && OneReadingOf(i + 1, 14)) ||
        (p1 && Cat(i - 1) == 8 && ((Nib(i - 1) == 4 && Nib(i) != 1) || (Nib(i - 1) == 8 && Nib(i) == 1))) ||
        (p1 && Cat(i - 1) == 10 && Cls(i - 1) == 'B' && Nib(i - 1) != 8 && Nib(i) != 8);
}

// A verb-or-noun word right after the noun that closes a group opened by
// a determiner of one number, where the noun reading would be of the other
// number and the verb reading agrees with that noun as its subject: the
// verb of the group ("a blown engine falls under", "A senior official
// reports that", "many Iraqis regard the date"). A noun after the word may
// close a compound that the word opens ("a car parts store"), and a verb
// after it is the group's own ("that weekend staffs are"): the word then
// stays the noun. A form in -ing before the word takes it as its object
// ("a draft showing changes"); a word that may be an adjective there is one
// in the object of a verb ("plans a monthly breakfasts"). A number counts
// the noun of a measure that qualifies the word ("30 years experience").
bool VerbAgreeingWithGroup(i32 i) {
    if (i < 2 || Readings(i) != 2 || Cat(i) != 14 || Cat(i, 1) != 10 || !In(Cls(i, 1), 'A', '+')) return false;
    if (!Last(i) && (MayBeNoun(i + 1) || OneReadingOf(i + 1, 14))) return false;
    const u8 noun = static_cast<u8>(Feat(i, 1) & 12);
    const u8 group = Nib(i) == 1 && noun == 8 ? 4 : Nib(i) == 0 && noun == 4 ? 8 : 0;
    if (group == 0 || !OneReadingOf(i - 1, 10) || !In(Cls(i - 1), 'A', 'M', 'N') || (Feat(i - 1) & 12) != group ||
        Ends(i - 1, "ing"))
        return false;
    i32 k = i - 2;
    while (k > 0 && Cat(k) == 10) --k;
    if (Readings(k) != 1 || !In(Cat(k), 7, 8) || (Feat(k) & 12) != group || In(Cls(k), 'R', 'S')) return false;
    return Cls(i - 1) == 'A' || k == 0 || Cat(k - 1) != 14;
}

V NeighbourTests(i32 i) {
    if (i > 1 && Readings(i - 1) == 1 && (In(Cls(i - 1), 'B', '.') || (Cls(i - 1) == 'C' && In(Cat(i - 2), 7, 8)))) {
        i32 k = i - 1;
        while (k > 0 && (In(Cat(k), 10, 11, 16) || Cat(k) == 18)) --k;
        if (In(Cat(k), 7, 8, 21)) return Noun(i);
    }
    // "very" grades an adjective or an adverb, never a verb ("very clean",
    // "VERY fast").
    if (i > 0 && IsAnyCase(i - 1, "very")) return FirstNounReading(i);
    if ((!Last(i) && Cls(i + 1) == 31) || (i > 0 && Cat(i - 1) == 18)) {
        KeepOne(i);
        return V::kToV13;
    }
    if (NounByNeighbours(i)) return Noun(i);
    return V::kGoOn;
}

V CoordinationTests(i32 i) {
    WordRecord& w = W(i);
    if (i > 1 && Cat(i - 1) == 16 && Readings(i - 2) == 1) {
        if (Cat(i - 2) == 14) {
            KeepOne(i);
            return V::kToV13;
        }
        if ((Cat(i - 2) == 10 && Feat(i - 2) == Feat(i)) || Cls(i - 2) == Cls(i, 1))
            return ObjectAfterConjunction(i) ? Verb(i) : FirstNounReading(i);
        return V::kToV13;
    }
    if (i > 1 && Readings(i - 2) == 1 && Cat(i - 1) == 21 && Cls(i - 2) > 127 && Nib(i) == Nib(i - 2)) {
        w.ReadingCount = 1;
        w.ReadingCategories[0] = Cat(i - 2);
        return V::kStop;
    }
    if (i > 2 && Readings(i - 3) == 1 && Cat(i - 1) == 18 && In(Cat(i - 2), 21, 16) && Cls(i - 3) > 127 &&
        Nib(i) == Nib(i - 3)) {
        w.ReadingCount = 1;
        w.ReadingCategories[0] = Cat(i - 3);
        return V::kStop;
    }
    if (i > 0 && i < Count() - 1 && Readings(i + 1) == 1) {
        const bool excused = Is(i - 1, "so") || (Cat(i - 1) == 10 && (Feat(i - 1) & 8) == (Feat(i, 1) & 8));
        if (In(Cat(i + 1), 7, 8)) {
            if (!excused) return Verb(i);
        } else if (i < Count() - 2 && Cat(i + 1) == 18 && Cat(i + 2) == 7) {
            return Verb(i);
        }
    }
    if (!Last(i) && In(Cat(i + 1), 2, 3)) return Verb(i);
    return V::kGoOn;
}

bool DeterminerOrGoverningVerb(i32 k) { return In(Cat(k), 7, 8) || (Cat(k) == 14 && Cls(k) != 242); }

// A word after word i and before the end of its clause (a mark, a comma
// or a coordinator) may be a verb, or is unknown.
bool VerbLaterInClause(i32 i) {
    for (i32 j = i + 1; j < Count() && !In(Cat(j), 20, 21, 16); ++j)
        if (HasVerbReading(j) || Cat(j) == 32) return true;
    return false;
}

// Word k, a modal or a form of "do" read as the helping verb, opens its
// clause (the sentence's start, a comma, a conjunction or a question word
// before it): it asks a question of the group after it, whose verb is the
// plain form that ends the group ("Why should the Palestinians pay",
// "Can the kids play outside?"), not its object. Where a verb may follow
// in the clause, or an unknown word, the plain form may still be a noun of
// the group ("Would the pilot light work?").
bool QuestionAuxiliary(i32 k) {
    if (Cls(k) != 242 || Model(k) == 37 || Model(k) == 38) return false;  // not "be" or "have"
    const u8 c = k > 0 ? Cat(k - 1) : 0;
    const bool opener = c == 18 && (k == 1 || IsAnyCase(k - 1, "why"));
    if (k > 0 && !(c == 21 || c == 16 || c == 17 || c == 5 || opener)) return false;
    // "do" is a verb of its own too ("do a course search."): only a
    // question mark after it makes it the helping verb; a modal opening the sentence
    // asks whatever closes it ("Would dinner Thursday work instead.").
    static constexpr LiteralList kDo = {"do", "does", "did", nullptr};
    bool question = false;
    for (i32 j = k + 1; j < Count() && !question; ++j) question = Cat(j) == 20 && Contains(j, "?");
    return question || (k == 0 && !IsOneOfAnyCase(k, kDo));
}

// A name after a determiner modifies the noun after it ("the Google
// search engine is") while the clause has another verb; the clause's only
// verb stays its verb ("The President wants peace.").
bool NameModifiesNoun(const WalkState& s, i32 i) {
    const bool named = (i > 1 && Cls(i - 1) == '@' && In(Cat(i - 2), 7, 8)) ||
                       (i > 2 && Cls(i - 1) == '@' && In(Cls(i - 2), 'B', '.') && In(Cat(i - 3), 7, 8));
    return named && s.verbCount > s.clauseCount;
}

// Word i, a past participle that is also an adjective, right after the
// noun or the name that ends the object of a verb and before a
// preposition: the participle of a clause that qualifies that noun ("revised
// the language based on our talks", "described the codes used for the
// targets"). An adjective stands before its noun, and one put after it
// takes no preposition of its own.
bool ParticipleQualifyingNoun(i32 i) {
    if (Cat(i) != 14 || (Nib(i) != 3 && Nib(i) != 4) || Last(i) || Cat(i + 1) != 15) return false;
    const i32 a = FirstReadingOf(i, 10);
    if (a < 0 || Cls(i, a) != 'B') return false;  // a noun: "a breeding ground for"
    return Readings(i - 1) == 1 && Cat(i - 1) == 10 && In(Cls(i - 1), 'A', '@');
}

// Word j, or the first word after the adverbs of one reading from j on,
// reads first as a verb and has no reading other than a verb's or a noun's
// (not "better", which may grade: "The deal looks much better"), and its
// clause goes on after it: a word that ends the clause or comes before a
// conjunction is rather an object ("The plan covers transport and
// pricing").
bool VerbOrNounAhead(i32 j) {
    while (j < Count() && OneReadingOf(j, 18)) ++j;
    if (j >= Count() || Cat(j) != 14 || Last(j) || In(Cat(j + 1), 16, 20, 21)) return false;
    for (i32 r = 0; r < Readings(j); ++r)
        if (!(Cat(j, r) == 14 || (Cat(j, r) == 10 && Cls(j, r) == 'A'))) return false;
    return true;
}

V AfterInfinitiveOrName(const WalkState& s, i32 i) {
    const bool noun = NameModifiesNoun(s, i) ||
                      OneReadingOf(i - 1, 13) ||
                      (i > 1 && Cat(i - 1) == 18 && OneReadingOf(i - 2, 13)) ||
                      (i > 1 && Readings(i - 2) == 1 && DeterminerOrGoverningVerb(i - 2) && Cat(i - 1) == 18) ||
                      (i >= 3 && Readings(i - 3) == 1 && DeterminerOrGoverningVerb(i - 3) && Cat(i - 2) == 18 &&
                       Cat(i - 1) == 18);
    if (noun) return Noun(i);
    i32 k = i - 1;
    i32 nouns = 0;
    for (; k >= 0 && In(Cat(k), 10, 8, 7); --k) nouns += Cls(k) == 'A';
    if (k < 0) {
        // The opening noun phrase ends before a conjugated verb: the word
        // is the last noun of a compound ("The response time was"), as no
        // verb stands right before a finite verb.
        if (nouns > 0 && !Last(i) && OneReadingOf(i + 1, 14)) return FirstNounReading(i);
        // A plain form other than a modal's agrees with no singular noun:
        // after one it is the last noun of the compound ("A normal
        // processing time, unless").
        if (nouns > 0 && Nib(i) == 0 && !AuxiliaryModel(Model(i)) && SingularNounAt(i - 1))
            return FirstNounReading(i);
        // A word the data reads as a noun first that closes the sentence
        // or its clause after the opening noun group is its last noun
        // ("Kind regards.", "Thanks guys!", "Intelligence lapses").
        if (nouns > 0 && Feat(i) >= 16 && Cls(i, 1) == 'A' && (Last(i) || In(Cat(i + 1), 20, 21)))
            return FirstNounReading(i);
        // So is one before adverbs and a verb of one reading ("Suicide
        // murders also have nothing to do with").
        if (nouns > 0 && Feat(i) >= 16 && Cls(i, 1) == 'A' && !Last(i) && OneReadingOf(i + 1, 18)) {
            i32 j = i + 1;
            while (j < Count() && OneReadingOf(j, 18)) ++j;
            if (j < Count() && OneReadingOf(j, 14)) return FirstNounReading(i);
        }
        // Before a word that reads first as a verb, maybe after adverbs, a
        // word that may be a noun may be the group's last noun and that word
        // its verb ("The price spikes pose real risks", "Performance tests
        // will be run", "King snakes sometimes stop eating"): it is not
        // taken as the group's verb here, the later passes weigh the two.
        if (nouns > 0 && Cls(i, 1) == 'A' && VerbOrNounAhead(i + 1)) return V::kGoOn;
        if (nouns > 0) KeepOne(i);
    } else if (OneReadingOf(k, 14) && !(k == i - 1 && EndsRelativeClause(k))) {
        if (Cat(i) == 14 && Nib(i) == 0 && k < i - 1 && QuestionAuxiliary(k) && !VerbLaterInClause(i))
            return Verb(i);
        if (ParticipleQualifyingNoun(i)) return Verb(i);
        return FirstNounReading(i);
    }
    return V::kGoOn;
}

// The word after the noun phrase that ends before word i.
i32 PhraseStart(i32 i) {
    i32 k = i - 1;
    while (k >= 0 && In(Cat(k), 7, 8, 10)) --k;
    return k + 1;
}

V AgreementTests(const WalkState& s, i32 i) {
    if (s.pass == 0 && i >= 1) return V::kStop;
    if (s.pass == 0 || i < 1 || Readings(i) != 2 || Cat(i - 1) != 10) return V::kGoOn;
    if (Nib(i) == 1 && Feat(i - 1) < 8) {
        const i32 k = PhraseStart(i);
        if (Feat(k) < 8 && Cat(k) == 7) return Verb(i);
    }
    if (Nib(i) == 0 && Nib(i - 1) == 8 && Nib(PhraseStart(i)) == 8) return Verb(i);
    return V::kGoOn;
}

// "of" takes no object: a verb-or-noun word right before it is the noun
// that "of" completes ("Number of days", "the peace endeavors of"); a
// past form read as an adjective too stays the verb ("consisted of"). After
// a pronoun or a name it is the verb of that subject or of a relative
// clause ("something that smacks of", "Laura dies of"), as after a subject
// pronoun, settled earlier; a plain form after a comma is an imperative
// ("Moreover, think of it.").
bool NounBeforeOf(i32 i) {
    const i32 noun = FirstReadingOf(i, 10);
    if (Last(i) || !Is(i + 1, "of") || noun == 0 || !In(Cls(i, noun), 'A', '+', 'C')) return false;
    if (i > 0 && Cat(i - 1) == 21 && Nib(i) == 0) return false;
    return i == 0 || !(In(Cat(i - 1), 1, 2, 3) || In(Cat(i - 1), 4, 5, 6) || Cls(i - 1) == '@');
}

// After the object pronoun that ends a relative clause, a plain form
// closing the sentence is its main verb ("Things that affect us matter.",
// "People that help us count.").
bool VerbAfterRelativeObject(i32 i) {
    return i >= 1 && Nib(i) == 0 && (Last(i) || In(Cat(i + 1), 20, 21)) && ObjectEndsRelativeClause(i - 1);
}

// True when the word stopped.
bool VerbOrNounRules(const WalkState& s, i32 i) {
    if (NounBeforeOf(i)) {
        FirstNounReading(i);
        return true;
    }
    if (VerbAfterRelativeObject(i)) {
        Verb(i);
        return true;
    }
    V v = LowNibbleTests(i);
    if (v == V::kGoOn) v = ZeroNibbleTests(s, i);
    if (v == V::kGoOn && (VerbOfContactRelative(i) || VerbAgreeingWithGroup(i))) v = Verb(i);
    if (v == V::kGoOn && i >= 2 && Readings(i - 1) == 1 && s.verbCount > s.clauseCount + 1 &&
        (Last(i) || Cat(i + 1) != 7) && In(Cat(i - 2), 7, 8) && In(Cls(i - 1), 'M', 'N'))
        v = Noun(i);
    if (v == V::kGoOn && s.pass >= 1) {
        v = VerbSharingSubject(i) ? Verb(i) : FeatureTests(s, i);
        if (v == V::kGoOn) v = NeighbourTests(i);
        if (v == V::kGoOn) v = CoordinationTests(i);
    }
    if (v == V::kStop) return true;
    v = AfterInfinitiveOrName(s, i);
    if (v == V::kStop) return true;
    return AgreementTests(s, i) == V::kStop;
}

// ---- Verb-or-noun words (R12) ---------------------------------------------

// Whether the noun reading of word i is plural and the word before it is
// "we" or "you", the pronouns that may determine a noun ("we doctors").
bool PluralAfterWeOrYou(i32 i) {
    static constexpr LiteralList kDetermining = {"we", "We", "you", "You", nullptr};
    return IsOneOf(i - 1, kDetermining) && ((Feat(i, 1) >> 2) & 3) == 2;
}

bool VerbOrNounWord(const WalkState& s, i32 i) {
    if (Readings(i) < 2 || Cat(i) != 14 || Cat(i, 1) != 10) return false;
    if (i > 0 && Capital(i) && s.verbCount > s.clauseCount + 1) {
        Collapse(i, 1);
        return true;
    }
    if (i > 0 && Cat(i - 1) == 1) {
        // A word between a subject pronoun and a verb is a noun ("we people
        // are"), unless it is a modal or auxiliary ("I must be"). Only "we"
        // and "you" stand before a noun, and a plural one: else the word is
        // the verb of a clause of its own ("what I mean is", "what we need
        // is").
        // So is a verb in "-s", which agrees with no "we" or "you", before a
        // plain verb form: the plural noun it is spelt like, subject of
        // that verb ("you guys want").
        const u8 model = static_cast<u8>(Mark(i) & 127);
        const bool verbNext = !Last(i) && OneReadingOf(i + 1, 14) && !AuxiliaryModel(model);
        const bool plainVerbNext = Nib(i) == 1 && !Last(i) && Cat(i + 1) == 14 && Nib(i + 1) == 0;
        if ((verbNext || plainVerbNext) && PluralAfterWeOrYou(i)) Collapse(i, 1);
        KeepOne(i);
        return true;
    }
    if (i > 0 && In(Cat(i - 1), 4, 6)) {
        KeepOne(i);
        return true;
    }
    if (i == 1 && Is(0, "why")) {
        KeepOne(1);
        MakeAdverbLike(0);
        return true;
    }
    return VerbOrNounRules(s, i);
}

}  // namespace

bool ChooseReadings(WalkState& s, i32 i) {
    // Its rules are all for words of more than one reading.
    if (Readings(i) > 1) AdverbOrNoun(s, i);
    if (Readings(i) == 1 && Cat(i) == 10) {
        OneReadingNoun(s, i);
    } else if (VerbOrNounFirstTests(s, i)) {
        return true;
    }
    NounAdjectiveVariants(s, i);
    return VerbOrNounWord(s, i);
}

void InfinitiveRules(i32 i, bool stopped) {
    if (stopped && i >= 1 && Cat(i - 1) == 13) {
        WordRecord& w = W(i);
        if (Readings(i) == 3 && Cat(i, 2) == 18) {
            w.ReadingCount = 1;
            w.ReadingCategories[0] = 18;
        } else if (Readings(i) == 2) {
            const i32 length = TextLength(i);
            const bool plural = (Feat(i, 1) & 0xFE) == 8;
            w.ReadingCount = 1;
            SetReading0Full(i, 10, plural ? 'A' : 'B', plural ? 8 : 12);
            // The letter before the plural ending, or the last letter; a
            // one-letter word reads its letter through the clamp.
            w.ReadingMarks[0] = static_cast<u8>(Letter(i, length - (plural ? 2 : 1)) & 31);
        }
    }
    if (Readings(i) < 2 || Cat(i) != 13 || Cat(i, 1) != 10) return;
    const bool plain = i > 0 && !Capital(i);
    if (plain && Cls(i - 1) == 242) {
        KeepOne(i);
    } else if (plain && Cls(i - 1) == ' ') {
        if (!(!Last(i) && Cat(i + 1) == 10 && In(Cls(i + 1, 1), 'B', 'C'))) KeepOne(i);
    } else if (i == 1 && !Capital(1) && Is(0, "why")) {
        KeepOne(1);
        MakeAdverbLike(0);
    } else if (plain && Cat(i - 1) == 16 && Cat(i - 2) == 13) {
        // The second of two infinitives joined by a conjunction ("to eat
        // and drink"), which the word loop made an infinitive.
        KeepOne(i);
    } else {
        Collapse(i, 1);
    }
}

}  // namespace english::np

using namespace english::np;

i16 ResolveEnglishNounPhraseNumber(i16 pass) {
    WalkState s;
    s.pass = pass;
    for (i32 i = 0; i < Count(); ++i) {
        const bool stopped = ChooseReadings(s, i);
        // Its rules are for a stopped word or one of more than one reading.
        if (stopped || Readings(i) > 1) InfinitiveRules(i, stopped);
        Next next = ParticipleAndConjunctionRules(s, i);
        if (next == Next::kDeterminers || next == Next::kFromP12) next = DeterminerRules(s, i, next);
        if (next != Next::kEndWalk) next = NounPhraseRules(s, i, next);
        if (next == Next::kEndWalk) return s.ending;
    }
    return s.result;
}
