// The word loop's rules of the English reading disambiguation: "to", the
// modals and auxiliaries, the present participles and the short words.
#include "frame/report.h"
#include "rules/english/english_disambiguation.h"
#include "rules/english/english_passes.h"
#include "rules/rule_words.h"

using namespace rules;

namespace english {

namespace {

// Writes category and class on words first..last.
void MarkWords(i32 first, i32 last, u8 category, u8 cls) {
    for (i32 k = first; k <= last; ++k) SetReading0(k, category, cls);
}
void ClearFeatures(i32 i) { W(i).ReadingFeatures[0] = 0; }

// The set-phrase effects on words i .. i+k-1.
void Adverbial(i32 i, i32 k) {
    for (i32 j = i; j < i + k; ++j)
        if (!KeepOwnPhraseClass(j, 18)) SetReading0(j, 18, 26);
    for (i32 j = i + 1; j < i + k; ++j) {
        KeepOne(j);
        ClearFeatures(j);
    }
}
void Nominal(i32 i, i32 k) {
    for (i32 j = i; j < i + k; ++j)
        if (!KeepOwnPhraseClass(j, 10)) SetReading0(j, 10, '.');
    for (i32 j = i + 1; j < i + k; ++j) {
        KeepOne(j);
        ClearFeatures(j);
    }
}

// The word keeps one reading: category 13, class 128, features 0, with the
// mark and lemma of its reading 1.
void InfinitiveFromSecond(i32 j) {
    WordRecord& w = W(j);
    w.ReadingCategories[0] = 13;
    w.ReadingClasses[0] = 128;
    w.ReadingFeatures[0] = 0;
    w.ReadingMarks[0] = w.ReadingMarks[1];
    w.ReadingLemmaRefs[0] = w.ReadingLemmaRefs[1];
    w.ReadingCount = 1;
}

bool BareVerb(i32 j, i32 r) { return (Cat(j, r) == 14 && (Feat(j, r) & 15) == 0) || Cat(j, r) == 13; }

// "from X to X": the second X takes the first one's reading below.
bool FromToSame(i32 i) {
    return i >= 2 && i < Count() - 1 && Is(i - 2, "from") &&
           CompareStrings(W(i - 1).WordText, W(i + 1).WordText) == kCompareEqual;
}

// "from" and an adjective before "to" open a range ("from slowest to
// fastest", "from bad to worse"): the adjective after "to" ends it, and
// "too" has no place there.
bool FromRange(i32 i) {
    if (FromToSame(i)) return true;
    return i >= 2 && Is(i - 2, "from") &&
           AnyReadingOf(i - 1, [i](i32 r) { return Cls(i - 1, r) == 'B' || Cls(i - 1, r) == 'N'; });
}

// A number, in figures or in words ("up to three times", "3 to 4", "to
// 17th and Locust", "8AM to 10AM"): "too" grades no number.
bool NumberWord(i32 k) {
    const u8 first = Letter(k, 0);
    return (first >= '0' && first <= '9') || AnyReadingOf(k, [k](i32 r) { return Cls(k, r) == 'S'; });
}

// A word that may be the infinitive of a split infinitive ("to clearly
// express", whatever reading the passes kept), the noun an adverb
// qualifies with its phrase ("to more model architectures") or the number
// it qualifies ("to nearly 200").
bool VerbOrNounAhead(i32 k) {
    for (i32 r = 0; r < Readings(k); ++r)
        if (Cat(k, r) == 10 || Cat(k, r) == 13 || Cat(k, r) == 14 || VerbClass(k, r)) return true;
    return NumberWord(k);
}

// A word written with a capital inside the sentence: a name or a word made
// from one ("to Nick's", "to Jewish"), never the adjective of "too".
bool CapitalInside(i32 k) { return k > 0 && (W(k).WordCaseMode == 1 || W(k).WordCaseMode == 2); }

// What may close the adjective of "too big": the sentence's end, a
// punctuation mark, a preposition ("too big for"), the infinitive marker
// ("too big to carry": an earlier pass gave "to" its adverb category), a
// conjunction, an article ("too big a house").
bool ClosesAdjective(i32 k) {
    if (k >= Count()) return true;
    const u8 c = Cat(k);
    return c == 20 || c == 21 || c == 27 || c == 15 || c == 16 || c == 7 || Is(k, "to");
}

// Consistency of "to" with the words after it (pass 1 on): an adjective
// that no noun follows stands where "too" was meant ("to big"). Narrower
// than the readings alone would have it, as our data reads some nouns and
// verbs as adjectives only ("to time long passed", "to eke out"): the
// adjective must be closed by what closes "too big", and an -ing word after
// "to" is a gerund ("used to living"), whatever reading the participle
// rules left it. "to" before an adverb that no verb or noun follows stands
// for "too" as well ("to quickly.").
bool ToFitsNothing(const PassState& s, i32 i) {
    const i32 n = Count();
    if (s.pass < 1 || i >= n - 1) return false;
    if (NumberWord(i + 1)) return false;
    if (Cat(i + 1) == 18 && (i == n - 2 || !VerbOrNounAhead(i + 2))) return true;
    const u8 c = Cls(i + 1);
    return (c == 'B' || c == 'N') && !Ends(i + 1, "ing") && !CapitalInside(i + 1) && !FromRange(i) &&
           !NounAhead(i + 2) && ClosesAdjective(i + 2);
}

}  // namespace

// A noun in some reading of word k, after adjectives joined to it by a
// conjunction or a comma ("to great numbers", "to painful and terrible
// work").
bool NounAhead(i32 k) {
    const i32 n = Count();
    while (k < n - 1 && (Cat(k) == 16 || Cat(k) == 21) && (Cls(k + 1) == 'B' || Cls(k + 1) == 'N')) k += 2;
    if (k >= n) return false;
    for (i32 r = 0; r < Readings(k); ++r) {
        const u8 c = Cls(k, r);
        if (c == 'A' || c == '@' || c == 'C' || c == 'M') return true;
    }
    return false;
}

bool PrepositionalTo(i32 i) {
    static constexpr LiteralList kBefore = {"according", "counter", "due", "opposite", "relevant", nullptr};
    const u8 c2 = Cat(i - 2);
    return (i > 0 && IsOneOf(i - 1, kBefore)) ||
           (i >= 2 && Is(i - 1, "thanks") && (c2 == 21 || c2 == 14 || c2 == 15 || c2 == 17));
}

namespace {

bool ToPhrases(i32 i) {
    const i32 n = Count();
    if (i < n - 1 && (Is(i + 1, "wit") || Is(i + 1, "death"))) {
        MarkWords(i, i + 1, 18, 26);
        ClearFeatures(i + 1);
        KeepOne(i + 1);
        return true;
    }
    if (PrepositionalTo(i)) {
        // "due", "according", "thanks" make a preposition with "to" and
        // keep their own class (adjective, participle, noun).
        MarkWords(i, i, 15, ',');
        W(i - 1).ReadingCategories[0] = 15;
        KeepOne(i - 1);
        return true;
    }
    if (i >= 2 && Is(i - 1, "going")) {
        i32 k = i - 2;
        while (k >= 0 && (Cat(k) == 14 || Cat(k) == 18)) --k;
        if (k < 0) return true;
        ++k;
        // Only a base form is made the infinitive: a preterite or a third
        // person after "going to" keeps its reading, for the checks to find
        // ("it was going to expired").
        const bool base = i < n - 1 && (Cat(i + 1) == 13 || (Cat(i + 1) == 14 && (Feat(i + 1) & 15) == 0));
        if (Cat(k) == 14 && Model(k) == 37 && base) {
            // The words of the group count as one verb and keep their own
            // classes: the auxiliary, the participle, "to".
            for (i32 w = k; w <= i; ++w) W(w).ReadingCategories[0] = 14;
            KeepOne(i - 1);
            W(i + 1).ReadingCategories[0] = 13;
            KeepOne(i + 1);
        }
        return true;
    }
    if (i >= 2 && Begins(i - 1, "respect") && (Is(i - 2, "with") || Is(i - 2, "without"))) {
        MarkWords(i - 2, i, 15, ',');
        KeepOne(i - 1);
        return true;
    }
    return false;
}

bool ToArticlePhrases(i32 i) {
    const i32 n = Count();
    if (i < n - 2 && Cat(i + 1) == 7) {
        if (Is(i + 1, "a") && (Is(i + 2, "day") || Is(i + 2, "fault"))) {
            MarkWords(i, i + 2, 18, 26);
            ClearFeatures(i + 1);
            ClearFeatures(i + 2);
            KeepOne(i + 2);
        }
        static constexpr LiteralList kNominal = {"fore", "good", nullptr};
        static constexpr LiteralList kAdverbial = {"contrary", "core", "day", "hilt", "full", nullptr};
        if (Is(i + 1, "the") && IsOneOf(i + 2, kNominal)) Nominal(i, 3);
        if (Is(i + 1, "the") && IsOneOf(i + 2, kAdverbial)) Adverbial(i, 3);
        return true;
    }
    if (i < n - 2) {
        static constexpr LiteralList kEffect = {"avail", "effect", "result", nullptr};
        if ((Is(i + 1, "and") && Is(i + 2, "fro")) ||
            ((Is(i + 1, "no") || Is(i + 1, "little")) && IsOneOf(i + 2, kEffect))) {
            Adverbial(i, 3);
            return true;
        }
        if ((Is(i + 1, "this") || Is(i + 1, "that")) && Is(i + 2, "effect")) {
            Nominal(i, 3);
            return true;
        }
    }
    return false;
}

// Word j, a plain verb form after "to", also a noun that a noun of one
// reading follows: the first noun of a compound ("to school children", "to
// farm workers"), and "to" the preposition. An adjective, a determiner or
// a word the verb may take as its object follows a verb ("to quote other
// writers", "to make money"), and so does a name, which ends no compound
// of a common noun ("to attack Iran", "to copy Sarah").
bool HasNounReading(i32 j) {
    for (i32 r = 0; r < Readings(j); ++r)
        if (Cat(j, r) == 10 && Cls(j, r) != 'B') return true;
    return false;
}
bool NounCompoundAfterTo(i32 j) {
    return Cat(j + 1) == 10 && Readings(j + 1) == 1 && Cls(j + 1) != 'B' && Cls(j + 1) != '@' && HasNounReading(j);
}

// Word j after "to", the -s form of a verb that is also a plural noun,
// before an object pronoun, which the noun could not take ("tried to
// captures them"): it is the verb, written for its base. A noun group
// after the word tells nothing: a noun after "to" takes one that says when
// or how ("sends letters to parents the next day").
bool ThirdPersonBeforeObject(i32 j) {
    static constexpr LiteralList kObjects = {"me", "him", "us", "them", nullptr};
    return j + 1 < Count() && HasNounReading(j) && IsOneOf(j + 1, kObjects);
}

// The index of word j's reading as the -s form of a verb; -1 when none.
i32 ThirdPersonReading(i32 j) {
    for (i32 r = 0; r < Readings(j); ++r)
        if (VerbClass(j, r) && Cat(j, r) == 14 && (Feat(j, r) & 15) == 1) return r;
    return -1;
}

// A capital after "to" makes a name of a verb form ("went to Bath"), but
// not where the text writes its words in capitals: a word in capitals
// throughout, or one after a capitalised word that does not open the
// sentence, is the infinitive of a title or a heading ("A Charge to Keep",
// "HOW TO POST").
bool CapitalsOfTitle(i32 i) {
    const u16 mode = W(i + 1).WordCaseMode;
    if (mode >= 3 && mode != 65535) return true;
    return i >= 2 && W(i - 1).WordCaseMode >= 1 && W(i - 1).WordCaseMode != 65535;
}

void ToVerb(i32 i) {
    const i32 n = Count();
    if (const i32 r = ThirdPersonReading(i + 1); r >= 0 && W(i + 1).WordCaseMode < 1 && ThirdPersonBeforeObject(i + 1)) {
        CopyReading(W(i + 1), 0, r);
        KeepOne(i + 1);
        return;
    }
    if (Cat(i + 1) == 13 || (Cat(i + 1) == 14 && (Feat(i + 1) & 15) == 0)) {
        if (W(i + 1).WordCaseMode < 1 || CapitalsOfTitle(i)) {
            if (i + 1 < n && NounCompoundAfterTo(i + 1)) return;
            W(i).ReadingCategories[0] = 18;
            W(i + 1).ReadingCategories[0] = 13;
            KeepOne(i + 1);
        } else {
            W(i).ReadingCategories[0] = 18;
            SetReading0(i + 1, 10, '@');
            ClearFeatures(i + 1);
            KeepOne(i + 1);
        }
        return;
    }
    if (i < n - 2 && Cat(i + 1) == 18) {
        if (BareVerb(i + 2, 0) && (Cat(i + 2) == 13 || Feat(i + 2) == 0)) {
            W(i).ReadingCategories[0] = 18;
            W(i + 2).ReadingCategories[0] = 13;
            KeepOne(i + 2);
            return;
        }
    }
    if (Readings(i + 1) > 1 && BareVerb(i + 1, 1)) {
        W(i).ReadingCategories[0] = 18;
        InfinitiveFromSecond(i + 1);
        return;
    }
    if (i < n - 2 && Cat(i + 1) == 18 && Readings(i + 2) > 1 &&
        ((Cat(i + 2, 1) == 14 && Feat(i + 2, 1) == 0) || Cat(i + 2, 1) == 13)) {
        W(i).ReadingCategories[0] = 18;
        W(i + 2).ReadingCategories[0] = 13;
        KeepOne(i + 2);
        return;
    }
    if (i < n - 1 && Cat(i + 1) == 8 && Cls(i + 1) == 'S' && TextLength(i + 1) == 4 &&
        (Letter(i + 1, 0) == '1' || Letter(i + 1, 0) == '2')) {
        KeepOne(i);
        MarkWords(i, i + 1, 18, 26);
        ClearFeatures(i + 1);
    }
}

// "too" right before an article, a possessive or an object pronoun
// ("going too a concert", "give it too him", "too their house"): the
// adverb grades an adjective, an adverb or a quantity, never a noun group,
// so "to" was meant. So it was between a verb whose object is an
// infinitive and a plain verb form that is no adverb ("I want too go"; "I
// tried too hard", "we need too many" keep the adverb).
bool TooBeforeGroup(i32 i) {
    static constexpr LiteralList kGroup = {"a", "an", "the", "my", "your", "his", "its", "our", "their",
                                           "him", "them", "me", "us", nullptr};
    static constexpr LiteralList kInfinitiveTakers = {"want", "wants", "wanted", "need", "needs", "needed", "try",
                                                      "tries", "tried", "have", "has", "had", "going", nullptr};
    if (i + 1 >= Count() || !IsAnyCase(i, "too")) return false;
    if (IsOneOf(i + 1, kGroup)) return true;
    const i32 n = i + 1;
    return i >= 1 && IsOneOf(i - 1, kInfinitiveTakers) && AnyReadingOf(n, [n](i32 r) { return BareVerb(n, r); }) &&
           !AnyReadingOf(n, [n](i32 r) { return Cat(n, r) == 18; });
}

}  // namespace

WordOutcome InfinitiveMarkerRules(PassState& s, i32 i) {
    if (s.pass >= 1 && TooBeforeGroup(i)) {
        s.early = static_cast<i16>(257 + i);
        return WordOutcome::kReturn;
    }
    if (!Is(i, "to")) return WordOutcome::kGoOn;
    if (ToFitsNothing(s, i)) {
        s.early = static_cast<i16>(257 + i);
        return WordOutcome::kReturn;
    }
    const i32 n = Count();
    if (!ToPhrases(i) && !ToArticlePhrases(i) && i < n - 1) ToVerb(i);
    // from X to X
    if (s.pass >= 1 && FromToSame(i)) {
        WordRecord& w = W(i + 1);
        w.ReadingCategories[0] = Cat(i - 1);
        w.ReadingClasses[0] = Cls(i - 1);
        w.ReadingFeatures[0] = Feat(i - 1);
        w.ReadingCount = 1;
    }
    return WordOutcome::kGoOn;
}

void NounReading(i32 i, u8 mark) {
    WordRecord& w = W(i);
    w.ReadingCount = 1;
    w.ReadingCategories[0] = 10;
    w.ReadingClasses[0] = 'A';
    w.ReadingFeatures[0] = 4;
    w.ReadingMarks[0] = mark;
}

namespace {

// "might" after an article or a possessive is the noun, whatever number
// the determiner shows ("the might of Rome", "with all their might");
// after a determiner that may also stand alone as the subject ("this might
// help", "each might differ") it is the modal: the noun needs nothing
// after it but the end of its phrase ("with all this might.", "that might
// of theirs").
bool EndsItsPhrase(i32 i) {
    const i32 k = i + 1;
    if (k >= Count()) return true;
    const u8 c = Cat(k);
    return c == 15 || c == 16 || c == 17 || c == 20 || c == 21;
}

bool DeterminerBefore(i32 i) { return i > 0 && (Cat(i - 1) == 7 || (Cls(i - 1) >= 109 && Cls(i - 1) <= 123)); }

// Sub-rule 5 of the modal block: can, may, must, will, need.
void ModalOrNoun(i32 i) {
    const i32 n = Count();
    if (i > 0 && Cat(i - 1) != 1) {
        if (Is(i + 1, "be") || (Is(i + 1, "not") && Cat(i + 2) == 14)) {
            KeepOne(i);
            return;
        }
        if (IsAnyCase(i, "may") && W(i).WordCaseMode > 0) {
            NounReading(i, ',');
            return;
        }
        if (DeterminerBefore(i)) {
            NounReading(i, ',');
            return;
        }
        // After "this" or "that" standing alone the modal has its subject
        // ("This will take a while", "That can wait"); the noun ends its
        // phrase or comes before its verb ("this will of hers", "This will
        // is valid").
        if (Cls(i - 1) == 'O' && Feat(i - 1) == 4 && !EndsItsPhrase(i) &&
            !(Cat(i + 1) == 14 && (Feat(i + 1) & 15) == 1)) {
            KeepOne(i);
            return;
        }
        if (Cat(i - 1) == 18) {
            KeepOne(i);
            return;
        }
    }
    if (i < n - 1 && Cat(i + 1) == 14) {
        const u8 f = Feat(i + 1);
        if (i > 0 && Cat(i - 1) != 1 && (f & 15) == 1) {
            NounReading(i, ',');
            KeepOne(i + 1);
        } else if ((f & 15) == 0 || f == 3 || f == 4 || f == 24) {
            KeepOne(i);
        }
    } else if (i < n - 2 && (Cat(i + 2) == 14 || Cat(i + 2) == 13) && Cat(i + 1) == 18) {
        if (i > 0 && Cat(i - 1) != 1 && (Feat(i + 2) & 15) == 1) {
            NounReading(i, ',');
            KeepOne(i + 2);
        } else if ((Feat(i + 2) & 15) == 0) {
            KeepOne(i);
            if (Is(i, "need") && Is(i + 1, "to")) KeepOne(i + 2);
        }
    }
}

bool AdverbLike(i32 j) {
    const u16 n = Readings(j);
    if (n == 1) return Cat(j) == 18 && !Is(j, "how") && !Is(j, "no");
    if (n == 2) return Cat(j) == 18 || Cat(j, 1) == 18;
    if (n == 3) return Cat(j) == 18 || Cat(j, 1) == 18 || Cat(j, 2) == 18;
    return true;  // no reading, or more than three
}

bool BeOrHave(u8 m) { return m == 37 || m == 165 || m == 38; }

// Makes word j an infinitive after the modal (sub-rule 6 forms).
void InfinitiveAfter(i32 i, i32 j, bool second) {
    const u8 m = Mark(i);
    if (second) {
        if (m != 37 && m != 165) InfinitiveFromSecond(j);
        else KeepOne(j);
    }
}

// A past form spelt as its base ("put", "let", "read", "set"): the
// dictionary gives such a verb one reading for its base, past and
// participle, so after a modal it is the infinitive as a base form is.
bool PastSpeltAsBase(i32 j) {
    if (!VerbClass(j) || Cat(j) != 14 || (Feat(j) != 3 && Feat(j) != 24)) return false;
    BoundedString& base = WorkWord();
    VerbBaseFormOf(j, 3, base);  // the past's ending cut, the base's put on
    return CompareStrings(base, W(j).WordText) == kCompareEqual;
}

// Word j, a plain verb that is also a noun after "have" (word i), takes an
// object the noun could not: an object pronoun ("have find it", "has give
// me"), "it" unless a verb follows it as its subject, or "a", "an" or a
// possessive before a noun ("have make a cake"). The noun stays open
// elsewhere ("have fun", "have work this week"), and after a "have" that
// ends a relative clause without its pronoun ("the reasons they have make
// it hard": the plain form is the main verb there).
bool ObjectAfterNounOrVerb(i32 i, i32 j) {
    static constexpr LiteralList kObjects = {"me", "him", "us", "them", nullptr};
    static constexpr LiteralList kOpeners = {"a", "an", "my", "your", "his", "its", "our", "their", nullptr};
    const i32 k = j + 1;
    if (k >= Count() || (i >= 2 && Cat(i - 1) == 1 && Cat(i - 2) == 10)) return false;
    if (IsOneOf(k, kObjects)) return true;
    if (Is(k, "it")) return k + 1 >= Count() || !HasVerbReading(k + 1);
    return IsOneOf(k, kOpeners) && k + 1 < Count() && NounAhead(k + 1);
}

// "have" or a "be" form (word i) after a plural noun and a subject
// pronoun ends a relative clause without its pronoun ("the reasons they
// have make it hard"): the plain verb after it is the main verb of that
// noun, which it agrees with, and no infinitive of the auxiliary. A word
// that may also be a verb is that verb after its own subject ("he hopes
// they have make it").
bool EndsRelativeBeforeMainVerb(i32 i) {
    const i32 n = i - 2;
    // "you" is a subject pronoun there whatever its first reading says.
    if (n < 0 || (Cat(i - 1) != 1 && !Is(i - 1, "you"))) return false;
    if (n > 0 && (Cat(n - 1) == 1 || Cat(n - 1) == 10)) return false;
    for (i32 r = 0; r < Readings(n); ++r)
        if (Cat(n, r) == 10 && (Feat(n, r) == 8 || Feat(n, r) == 9)) return true;
    return false;
}

// Word j, after the modal i that follows its subject pronoun ("they must
// leaves", "he could makes it"): a modal takes a verb, never a noun, so an
// -s form that is also a plural noun is the verb, which the verb checks
// then find in the wrong form. After a modal that opens a question the
// word may be its subject ("Will prices rise?").
void VerbAfterModalOfSubject(i32 i, i32 j) {
    if (i < 1 || j >= Count() || Cat(i - 1) != 1 || !VerbClass(i) || Model(i) < 28 || Model(i) > 33) return;
    const i32 r = ThirdPersonReading(j);
    if (r < 0 || W(j).WordCaseMode >= 1 || !HasNounReading(j)) return;
    CopyReading(W(j), 0, r);
    KeepOne(j);
}

// Word j, which the walk after a modal would pass over as an adverb, is the
// modal's own verb when it may be a plain verb and neither a verb nor
// another adverb follows it to take that place ("cannot live without",
// "will last an hour", "can forward it"; "can best be", "could well
// afford", "will still somehow work" go on). Not after "do", whose adverb
// stands alone ("do better", "did just fine"). Its plain verb reading comes
// first.
bool VerbAmongAdverbReadings(i32 i, i32 j) {
    if (!VerbClass(i) || Model(i) < 27 || Model(i) > 33 || Begins(i, "need")) return false;
    const i32 r = PlainVerbReadingOf(j);
    if (r < 0 || (j + 1 < Count() && (HasVerbReading(j + 1) || Cat(j + 1) == 18))) return false;
    if (r > 0) CopyReading(W(j), 0, r);
    return true;
}

void AfterModal(i32 i) {
    const i32 n = Count();
    i32 j = i + 1;
    while (j < n && AdverbLike(j) && !VerbAmongAdverbReadings(i, j)) ++j;
    VerbAfterModalOfSubject(i, j);
    // Ending such a clause, "have" or "be" is its full verb, no auxiliary
    // of the plain verb after it.
    if (j < n && BeOrHave(Mark(i)) && Cat(j) == 14 && (Feat(j) == 0 || Feat(j) == 16) &&
        EndsRelativeBeforeMainVerb(i))
        return;
    if (Cls(i) == 128) W(i).ReadingClasses[0] = 242;
    // A modal written twice ("can can go") is one modal: the verb after
    // the second is its infinitive.
    if (j < n && Doubled(i, j)) return;
    const u8 m = Mark(i);
    const bool base = Feat(j) == 0 || Feat(j) == 16 || (!BeOrHave(m) && PastSpeltAsBase(j));
    if (VerbClass(j) && Cat(j) == 14 && base && !Begins(i, "need")) {
        if (!BeOrHave(m)) {
            W(j).ReadingCategories[0] = 13;
            if (Feat(j) == 3 || Feat(j) == 24) W(j).ReadingFeatures[0] = 0;  // the base it is spelt as
            KeepOne(j);
        } else if (Readings(j) == 1) {
            W(j).ReadingCategories[0] = 13;
        } else if (m == 38 && ObjectAfterNounOrVerb(i, j)) {
            W(j).ReadingCategories[0] = 13;
            KeepOne(j);
        }
    } else if (Readings(j) == 2 && ((Cat(j, 1) == 14 && (Feat(j, 1) == 0 || Feat(j, 1) == 16)) || Cat(j, 1) == 13)) {
        InfinitiveAfter(i, j, true);
    }
    // A subject pronoun after the adverbs that follow a helping verb and
    // its own subject opens a clause of its own ("I am sure she need not
    // go"): the helping verb asks nothing there.
    const bool ownSubject = i >= 1 && j > i + 1 && Cat(i - 1) == 1;
    if ((Cat(j) == 1 || Cls(j) == 92) && !ownSubject) {
        W(j).ReadingCategories[0] = 3;
        // The verb after the subject may come second to a noun it is spelt
        // like ("should I be": the noun "be" first).
        const i32 k = j + 1;
        if (Cls(k) == 128 || (Readings(k) == 2 && Cls(k, 1) == 128)) {
            if (Cat(k) == 14 && Feat(k) == 0) {
                if (!(BeOrHave(m) && Readings(k) > 1)) {
                    W(k).ReadingCategories[0] = 13;
                    KeepOne(k);
                }
            } else if (Readings(k) == 2 && ((Cat(k, 1) == 14 && (Feat(k, 1) & 15) == 0) || Cat(k, 1) == 13)) {
                InfinitiveAfter(i, k, true);
            }
        }
    }
}

}  // namespace

WordOutcome ModalRules(PassState& s, i32 i, bool& skip) {
    skip = false;
    const u8 model = Model(i);
    if (Cat(i) == 14 && AuxiliaryModel(model)) {
        skip = true;
        const u8 m = Mark(i);
        if (m == 34) {
            KeepOne(i);
            if (((Feat(i) & 15) == 0 || (Feat(i) & 15) == 2) && DeterminerBefore(i)) NounReading(i, '/');
        } else if (m == 38) {
            KeepOne(i);
            if ((Feat(i) & 15) == 0 && Cat(i - 1) == 7) {
                NounReading(i, '%');
                s.early = 0;
                return WordOutcome::kReturn;
            }
        } else if (Is(i, "are")) {
            KeepOne(i);
            if (i >= 1 && (Cat(i - 1) == 7 || Is(i - 1, "one"))) {
                NounReading(i, '%');
                W(i).ReadingLemmaRefs[0] = AreNounLemma();
                s.early = 0;
                return WordOutcome::kReturn;
            }
        } else if (Is(i, "might")) {
            if (DeterminerBefore(i) || (i > 0 && Feat(i - 1) == 4 && Cat(i - 1) == 8 && EndsItsPhrase(i)))
                NounReading(i, 27);
            else if (Cls(i - 1) != 'B') KeepOne(i);
        } else {
            static constexpr LiteralList kModals = {"can", "may", "must", "will", "need", nullptr};
            // "May" with a capital is asked for by its month rule.
            if (IsOneOf(i, kModals) || IsAnyCase(i, "may")) {
                if (Is(i, "need")) W(i).ReadingFeatures[0] = 0;
                ModalOrNoun(i);
            }
        }
        AfterModal(i);
        return WordOutcome::kGoOn;
    }
    if (Cat(i) == 14 && (Mark(i) == 39 || (Mark(i) == 69 && Letter(i, 0) == 's'))) {
        skip = true;
        if (i > 0 && Cat(i - 1) == 7) return WordOutcome::kGoOn;
        if (Mark(i) == 69 && Readings(i) >= 2) W(i).ReadingLemmaRefs[0] = SeeLemma();
        KeepOne(i);
    }
    if (!skip) ParticleVerbRules(s, i);
    return WordOutcome::kGoOn;
}

namespace {

void Adjective(i32 i) {
    WordRecord& w = W(i);
    w.ReadingCount = 1;
    SetReading0(i, 10, 'B');
    w.ReadingFeatures[0] = 12;
}

void Preterite(i32 i) {
    WordRecord& w = W(i);
    w.ReadingCount = 1;
    SetReading0(i, 14, 128);
    w.ReadingFeatures[0] = 3;
}

// Preterite and a second reading (category, class, features) with mark 36
// and the first reading's lemma.
void PreteriteAnd(i32 i, u8 category, u8 cls, u8 features) {
    WordRecord& w = W(i);
    w.ReadingFeatures[0] = 3;
    w.ReadingCategories[1] = category;
    w.ReadingClasses[1] = cls;
    w.ReadingFeatures[1] = features;
    w.ReadingMarks[1] = 36;
    w.ReadingLemmaRefs[1] = w.ReadingLemmaRefs[0];
    w.ReadingCount = 2;
}

bool ArticleOrDeterminer(i32 j) { return Cat(j) == 7 || Cat(j) == 8; }

// The decisions on a past form that is both preterite and participle.
void PastFormDecision(const PassState& s, i32 i) {
    const i32 n = Count();
    const i32 p = i - 1;
    if (i == 0) return Adjective(i);
    if (Cat(p) == 2 || Is(p, "these") || Is(p, "those")) return PreteriteAnd(i, 11, 128, 0);
    if (Is(i, "aged") && (Cls(i + 1) == 'R' || Cls(i + 1) == 'S')) return Adjective(i);
    if ((Readings(p) == 1 && Cat(p) < 7) || (Cls(p) == 'O' && Cat(i + 1) != 10) ||
        (Cat(p) == 21 && Cat(i + 1) < 11))
        return Preterite(i);
    const u8 m = Model(i);
    if ((m == 'Z' && Letter(i, 0) == 't') || (m == 's' && Letter(i, 0) == 's') || (m == 16 && Begins(i, "declar"))) {
        if (Cat(p) == 7 && Cat(i + 1) == 10) return Adjective(i);
        if (Cat(p) == 8) return;
        return Preterite(i);
    }
    if (Cat(i, 1) == 14 && Feat(i, 1) == 0 && (Cat(p) == 21 || Cat(p) == 16) && VerbClass(i - 2)) {
        WordRecord& w = W(i);
        w.ReadingCategories[0] = Cat(i - 2);
        w.ReadingFeatures[0] = 0;
        w.ReadingMarks[0] = w.ReadingMarks[1];
        w.ReadingCount = 1;
        return;
    }
    if (Cat(p) == 14 && Model(p) >= 28 && Model(p) <= 36) return KeepOne(i);
    if (Readings(i + 1) == 1 && Cat(i + 1) == 14) {
        const bool subject = Cat(p) == 1 || (i >= 2 && Cat(i - 2) < 13 && (Cls(p) == '@' || Cls(p) == 'A'));
        if (subject && Cat(i + 1) != 15) return Preterite(i);
        return Adjective(i);
    }
    if (i > 2 && Cat(i - 2) == 1 && Cat(p) == 18) return Preterite(i);
    if (Is(i, "been") && Cat(p) == 14 && Model(p) == 38) {
        SetReading0(i, 11, Cls(i));
        W(i).ReadingFeatures[0] = 3;
        return;
    }
    if ((Readings(i + 1) == 1 && ArticleOrDeterminer(i + 1)) || (Cat(i + 1) == 10 && Cat(p) == 10) ||
        (Is(i + 1, "to") && Cat(i + 2) == 13))
        return Preterite(i);
    if ((Is(i + 1, "that") || Cat(i + 1) == 17) && Readings(i + 2) == 1 && ArticleOrDeterminer(i + 2)) {
        Preterite(i);
        SetReading0(i + 1, 17, 17);
        return;
    }
    if (Cat(i + 1) == 18 && Readings(i + 2) == 1 && ArticleOrDeterminer(i + 2)) return Preterite(i);
    if (Readings(i + 1) >= 2 && (Cat(i + 1) == 10 || Cat(i + 1, 1) == 10) && ArticleOrDeterminer(p)) {
        Adjective(i);
        if (Cat(i + 1) != 10) CopyReading(W(i + 1), 0, 1);
        KeepOne(i + 1);
        return;
    }
    if (s.pass == 0 || Cat(p) != 18) return PreteriteAnd(i, 10, 'B', 12);
    if (i < 2 || Cat(i - 2) != 10) return Adjective(i);
    Preterite(i);
    (void)n;
}

// Verb k ends a relative clause on the noun group that opens the sentence
// ("The men who came", "The women that we knew") and no word after the past
// form i may be a verb (none follows an article): i is the main verb that
// group still lacks ("The men who came left.", "The men who were here
// left.", "The man who came left behind a note."). Right after "be" or
// "have" the form completes that verb instead ("the men who were left").
bool MainVerbAfterSubjectRelative(i32 k, i32 i) {
    if (Cat(k) != 14 || (k == i - 1 && AuxiliaryModel(Model(k)))) return false;
    for (i32 j = i + 1; j < Count(); ++j)
        if (HasVerbReading(j) && !OneReadingOf(j - 1, 7)) return false;
    i32 r = k - 1;
    for (; r >= 1 && Cat(r) != 5; --r)
        if (HasVerbReading(r) || Cat(r) == 16 || Cat(r) == 17 || Cat(r) == 21) return false;
    if (r < 1) return false;
    for (i32 b = 0; b < r; ++b)
        if (!ArticleOrDeterminer(b) && !HasReadingOfCategory(b, 10)) return false;
    return true;
}

// A sign, or a word that may be a conjunction or a relative pronoun: a
// clause of its own may start there.
bool MayOpenClause(i32 k) { return Cat(k) >= 20 || HasReadingOfCategory(k, 17) || HasReadingOfCategory(k, 5); }

// An article or a determiner of one reading right after the past form
// opens its object ("find attached a worksheet", "You will find enclosed
// the forms"): no adjective takes one, so a verb other than "be" before it
// leaves the verb form the decisions gave. After "be" the participle of
// the passive is told later ("was named the winner"); after a linking verb
// the group is a measure of time ("looked tired the whole day").
bool ObjectAfterPastForm(i32 i, i32 k) {
    return Model(k) != 37 && !LinkingVerbForm(k) && i + 1 < Count() && Readings(i + 1) == 1 &&
           ArticleOrDeterminer(i + 1);
}

// The word reached from a two-reading word over a coordinating conjunction.
// Forward, the verb the form is joined to stands before any clause that
// follows: a verb beyond it is another clause's ("a carved and gilded box
// that we would call a chest").
void PastFormAfterDecision(i32 i) {
    const i32 n = Count();
    if (Readings(i) == 2 && Cat(i - 1) == 16) {
        i32 k = i - 2;
        while (k > 0 && !(Readings(k) == 1 && (Cat(k) == 14 || Cat(k) == 17))) --k;
        if (k > 0 && Feat(k) == 3) Preterite(i);
    }
    if (Readings(i) == 2 && Cat(i + 1) == 16) {
        i32 k = i + 2;
        while (k < n && !(Readings(k) == 1 && (Cat(k) == 14 || Cat(k) == 17)) && !MayOpenClause(k)) ++k;
        const bool settled = k < n && Readings(k) == 1 && (Cat(k) == 14 || Cat(k) == 17);
        if (settled && (Feat(k) == 3 || Feat(k) == 11)) Preterite(i);
    }
    i32 k = i - 1;
    while (k >= 1 && Cat(k) == 18) --k;
    if (k >= 1 && Readings(k) == 1 && (Cat(k) == 14 || Cat(k) == 13 || Cat(k) == 12)) {
        // After "have" and its adverbs the form is the participle of the
        // perfect ("has just moved", "have now decided").
        if (Model(k) == 38) {
            SetReading0(i, 11, 128);
            W(i).ReadingFeatures[0] = 0;
            KeepOne(i);
        } else if (GetForm(k)) {
            // The participle of a passive made with "get" ("got arrested",
            // "get charged for it"), as after "be".
            SetReading0(i, 11, 128);
            W(i).ReadingFeatures[0] = 0;
            KeepOne(i);
        } else if (Model(k) >= 28 && Model(k) <= 36) {
            // A modal or "do" takes no adjective after its adverbs any more
            // than right after it ("will not allowed", "did never finished"):
            // the past form stays a verb form, which the verb group reports.
        } else if (MainVerbAfterSubjectRelative(k, i)) {
            Preterite(i);
        } else if (!ObjectAfterPastForm(i, k)) {
            Adjective(i);
        }
    }
}

// A past form read as the participle of "be" before it, adverbs between
// ("were here left"): the main verb when that "be" ends the subject's
// relative clause and no other word may be the main verb. After "have" it
// stays the participle of the perfect ("that I have ever tasted").
void PreteriteAfterBeAndAdverb(i32 i) {
    i32 k = i - 1;
    while (k >= 1 && Cat(k) == 18) --k;
    if (k < i - 1 && Readings(k) == 1 && Model(k) == 37 && MainVerbAfterSubjectRelative(k, i)) Preterite(i);
}

void PresentParticiple(i32 i) {
    const i32 n = Count();
    const i32 p = i - 1;
    const u8 mp = Model(p);
    // "is busy doing", "was still running": the adverb after "be"; an
    // object pronoun after the form makes it a verb ("for helping us",
    // "about serving something"), and so does a preposition other than
    // "of" after it when one stands before it: no noun follows for an
    // adjective to qualify ("by playing on the fear")
    const bool afterBe = i > 1 && (Cat(p) == 18 || Cat(p, 1) == 18 || Is(p, "busy")) && VerbClass(i - 2) &&
                         Model(i - 2) == 37;
    const bool betweenPrepositions = i < n - 1 && Cat(p) == 15 && !IsAnyCase(p, "to") &&
                                     Cat(i + 1) == 15 && !IsAnyCase(i + 1, "of");
    // "these" or "those" stands for the people doing something ("those
    // living in town") unless a plural noun of one reading follows the
    // form: the form qualifies that noun and the demonstrative opens its
    // group ("these operating standards", "those running shoes").
    if ((Is(p, "these") || Is(p, "those")) && i < n - 1 && Readings(i + 1) == 1 && Cls(i + 1) == 'A' &&
        (Feat(i + 1) & 8) != 0) {
        SetReading0(i, 10, 'B');
        W(i).ReadingFeatures[0] = 12;
        return;
    }
    if ((VerbClass(p) && (mp == 37 || mp == 48 || mp == 110 || mp == 69 || mp == 21 || mp == 99)) || afterBe ||
        Is(p, "while") || Is(p, "these") || Is(p, "those") || Is(p, "that") || betweenPrepositions ||
        (i < n - 1 && (ArticleOrDeterminer(i + 1) || Cat(i + 1) == 2 || Cat(i + 1) == 4 || Cat(i + 1) == 6)))
        return;
    if (ArticleOrDeterminer(p) || (Cat(p) == 10 && Cat(i + 1) == 10)) {
        W(i).ReadingCategories[0] = 10;
        bool adjective = false;
        if (i == n - 1) adjective = false;
        else if (i < n - 2 && Cat(i + 1) == 21 && Cls(i + 2) == 'B') adjective = true;
        else adjective = Cat(i + 1) == 10;
        W(i).ReadingClasses[0] = adjective ? 'B' : 'A';
        W(i).ReadingFeatures[0] = adjective ? 12 : 4;
        return;
    }
    const bool verbBefore = VerbClass(p) && (VerbClass(p, 1) || Feat(p) < 16);
    // Right after a preposition the form is the gerund when its group goes
    // on with a noun, a preposition or an adverb ("without saying goodbye",
    // "good at making friends", "tired of listening to"); alone before a
    // mark, a conjunction or the next clause it is as often the noun
    // ("after training,", "in writing").
    if (Cat(p) == 15 && i + 1 < n && (Cat(i + 1) == 10 || Cat(i + 1) == 15 || Cat(i + 1) == 18)) return;
    if (!verbBefore && Cat(p) != 7 && Cat(p) != 8 && Cat(p) != 15) return;
    const u8 m = Model(i);
    const bool keep = (Cat(i + 1) == 10 && m == 'w') || m == 'K' || m == ')' || m == 24 || m == 'Z' ||
                      m == 'R' || m == 'q' || m == '@' || m == ';' ||
                      (m == 1 && (Begins(i, "ask") || Begins(i, "offer") || Begins(i, "award")));
    if (!keep) Adjective(i);
}

// Word k opens a clause: the sentence's first word, or one after a comma.
bool OpensClause(i32 k) { return k == 0 || Cat(k - 1) == 21; }

// The verb before "let" that governs it: an infinitive of class 242. A
// modal or an auxiliary, which bears that class too, stays the finite verb
// of its clause ("you will let him decide").
bool GovernsLet(i32 k) { return Cls(k) == 242 && !AuxiliaryModel(Model(k)); }

void GoverningInfinitive(i32 k) {
    SetReading0(k, 13, 242);
    W(k).ReadingFeatures[0] = 0;
    KeepOne(k);
}

// The verbs whose base form after an opening bracket is taken for an
// infinitive, by model.
bool InfinitiveAfterBracket(i32 i) {
    const u8 m = Model(i);
    static const char kModels[] = {'E', 39, 34, 'h', 'i', '@', '8', 'K', ')', '+', ';'};
    for (const char k : kModels)
        if (m == static_cast<u8>(k)) return true;
    return (m == 1 && (Begins(i, "look") || Begins(i, "refer") || Begins(i, "remark"))) ||
           (m == 16 && Begins(i, "not"));
}

// An infinitive after a verb of perception or causation ("heard him
// sing", "let it go"), after "why", "but", "except" (pass 1 on).
void InfinitiveAfterGoverningWord(const PassState& s, i32 i) {
    const i32 p = i - 1;
    // Feature 16 is the base form too, of a verb whose noun is the more
    // frequent ("let me change the subject").
    if (s.pass < 1 || i < 1 || Cat(i) != 14 || (Feat(i) != 0 && Feat(i) != 16)) return;
    if (Cls(p) == 24 || Cat(p) == 1 || Cat(p) == 7 || Cat(p) == 8) return;
    i32 w = p;
    while (w >= 0 && !((Cat(w) >= 11 && Cat(w) <= 15) || Cat(w) == 17 || Cat(w) == 5)) --w;
    if (w >= 0 && Cat(w) != 17) {
        const u8 m = Model(w);
        if ((m == 20 && Begins(w, "let")) || m == ';' || m == 'E' || m == 'Y' || (m == 21 && Begins(w, "hear")) ||
            (m == 1 && Begins(w, "help")) || (m == 3 && Begins(w, "watch")) || Is(w, "gonna")) {
            W(i).ReadingCategories[0] = 13;
            KeepOne(i);
            if (Begins(w, "let")) {
                // the governing verb before "let", an adverb between or not
                if (GovernsLet(w - 1)) GoverningInfinitive(w - 1);
                else if (Cat(w - 1) == 18 && GovernsLet(w - 2)) GoverningInfinitive(w - 2);
            }
            return;
        }
    }
    if ((Is(p, "why") && OpensClause(p)) || (Is(p, "not") && Is(p - 1, "why") && OpensClause(p - 1)) ||
        Is(p, "except") || Is(p, "but") || (Is(p, "not") && (Is(p - 1, "except") || Is(p - 1, "but"))) ||
        (Is(p, "than") && Is(p - 1, "rather") && Cat(p - 2) == 13) || (Cat(p) == 16 && Cat(p - 1) == 13)) {
        W(i).ReadingCategories[0] = 13;
        return;
    }
    if (Cat(p) == 21) {
        i32 k = p - 1;
        while (k >= 2 && Cat(k) != 21) --k;
        if (k >= 2 && Cls(k - 1) == 242) {
            W(i).ReadingCategories[0] = 13;
            KeepOne(i);
        }
    } else if (Letter(p, 0) == '(' && InfinitiveAfterBracket(i)) {
        W(i).ReadingCategories[0] = 13;
        KeepOne(i);
    }
}

// The past participle of an irregular verb that no helping verb precedes
// is read as an adjective ("known", "done", "taken": class 'B', features
// 0, the verb's mark kept). After adverbs that open its group, and before
// a preposition or "as", it is the verb of a shortened clause, as a
// regular past form there is ("also known as", "now known as", "Well done
// to all"). Before a noun, or after a linking verb and its adverbs, it
// stays the adjective.
void ParticipleAfterOpeningAdverbs(i32 i) {
    if (i < 1 || i + 1 >= Count() || Cat(i) != 10 || Cls(i) != 'B' || Feat(i) != 0 || Mark(i) < 19) return;
    if (Cat(i - 1) != 18) return;
    i32 b = i - 1;
    while (b > 0 && Cat(b) == 18) --b;
    const bool opens = Cat(b) == 18 || Cat(b) == 16 || Cat(b) == 20 || Cat(b) == 21 ||
                       (OneReadingOf(b, 10) && (Cls(b) == 'A' || Cls(b) == '@'));
    if (!opens || !(Cat(i + 1) == 15 || Is(i + 1, "as"))) return;
    SetReading0(i, 11, 128);
    W(i).ReadingFeatures[0] = 4;
    KeepOne(i);
}

}  // namespace

void ParticipleRules(PassState& s, i32 i, bool skip) {
    if (skip) return;
    if (Readings(i) == 1 && Cat(i) == 12) {
        if (i > 0) PresentParticiple(i);
        return;
    }
    if (!ThatOrWhatRules(s, i)) {
        if (i > 0 && Cat(i) == 5 && Cls(i) == 'I') W(i).ReadingCategories[0] = Cat(i - 1) == 15 ? 5 : 17;
        if (i > 0 && Cat(i) == 14 && Is(i - 1, "let's")) W(i).ReadingCategories[0] = 13;
    }
    InfinitiveAfterGoverningWord(s, i);
    if (Cat(i) == 11 && Feat(i) == 3) PreteriteAfterBeAndAdverb(i);
    if (Cat(i) == 14 && Feat(i) == 24) {
        W(i).ReadingClasses[0] = 128;
        PastFormDecision(s, i);
        if (i > 0) PastFormAfterDecision(i);
    }
    ParticipleAfterOpeningAdverbs(i);
}

// "if" (not the last word): the noun after an article ("the ifs"), "if
// not", "if anything", "if need be", before an adjective after a noun
// and a comma, a preposition before "any..." after a comma; otherwise
// the conjunction alone.
void IfRules(i32 i) {
    const i32 n = Count();
    if (i > 0 && (Cat(i - 1) == 7 || (Cls(i - 1) == 'B' && Cat(i - 2) == 7))) {
        NounReading(i, '&');
        return;
    }
    if (Is(i + 1, "not") || (Is(i + 1, "anything") && (i + 2 >= n || Cat(i + 2) != 14))) {
        if (i + 2 < n && Cat(i + 2) != 21) {
            MarkWords(i, i + 1, 17, '*');
            KeepOne(i + 1);
        } else {
            Adverbial(i, 2);
        }
        KeepOne(i);
        return;
    }
    if (Is(i + 1, "need") && Is(i + 2, "be") && i + 2 < n) {
        Adverbial(i, 3);
    } else if (i > 1 && Cat(i - 1) == 21 && Cat(i - 2) == 10 && Cls(i + 1) == 'B') {
        SetReading0(i, 18, 20);
    } else if (i > 0 && Cat(i - 1) == 21 && Begins(i + 1, "any")) {
        SetReading0(i, 15, 34);
        ClearFeatures(i + 1);
    }
    KeepOne(i);
}

}  // namespace english
