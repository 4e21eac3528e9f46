// Passes of the analysis cascade that report nothing: the clause census,
// the links inside segments, the question flag, infinitive and gerund
// subjects, clitic objects and the verbs' construction classes.
#include "rules/clause/analysis_cascade.h"

#include "frame/mac_roman_literal.h"
#include "frame/settings.h"

using rules::Begins;
using rules::Cat;
using rules::Cls;
using rules::Feat;
using rules::Is;
using rules::Mark;
using rules::W;

namespace {

// Any nonzero checking language selects the French passes; zero selects the English ones.
bool French() { return gCheckingLanguage != 0; }

bool OneOf(u8 v, std::initializer_list<u8> set) {
    for (const u8 x : set) {
        if (v == x) return true;
    }
    return false;
}

// Scans only segments before i, so segment 0 never has a kind-14 segment before it.
bool VerbSegmentBefore(i32 i) {
    for (i32 k = 0; k < i; ++k) {
        if (Kind(k) == 14) return true;
    }
    return false;
}

// "que" after a comparative ("plus ... que") does not open a clause after
// a verb; the scan back stops at a conjugated verb.
bool ComparativeQue(i32 que) {
    static const char* const kComparatives[] = {"plus", "moins", "autant", "davantage", nullptr};
    // The nearest match decides: a category-14 word between the comparative and "que" returns
    // false before the comparative is reached.
    for (i32 w = que - 1; w >= 0; --w) {
        if (Cat(w) == 14) return false;
        if (rules::IsOneOf(w, kComparatives) || Begins(w, "tel")) return true;
    }
    return false;
}

// Each matching case adds one and the cases can add up, so "que possible" after a comparative
// gives 2; the caller subtracts this even when it added nothing for the segment.
i32 IntroducerCorrection(i32 w, bool verbBefore) {
    i32 c = 0;
    if (Is(w, "quoique") && Cat(w + 1) >= 10 && Cat(w + 1) <= 13) ++c;
    // The bound check keeps w + 1 inside the sentence when "que" is the last word.
    if (Is(w, "que") && w != rules::Count() - 1 && Is(w + 1, "possible")) ++c;
    if (verbBefore && Is(w, "quiconque")) ++c;
    if (Is(w, "que") && ComparativeQue(w)) ++c;
    return c;
}

void FrenchCensus(AnalysisFrame& f) {
    // Segment 0 is skipped, so the sentence's first clause is never counted as introduced.
    for (i32 i = 1; i < Segments(); ++i) {
        const i32 w = FirstOf(i);
        // A clause opens on a category-5 first word outside a kind-18 segment, on a category-15
        // word followed by a category-5 one, or on a kind-17 segment not starting with "comme".
        const bool opens = (Cat(w) == 5 && Kind(i) != 18) || (Cat(w) == 15 && Cat(w + 1) == 5) ||
                           (Kind(i) == 17 && !Is(w, "comme"));
        if (opens) {
            ++f.introducers;
            // Resetting State to 0 keeps the segment out of the State == 1 test in
            // TakeClauseCensus.
            Seg(i).State = 0;
            const bool verbBefore = VerbSegmentBefore(i);
            if (verbBefore && !Is(w, MR("où")) && !Is(w, "quoi")) ++f.verbIntroducers;
            f.verbIntroducers -= IntroducerCorrection(w, verbBefore);
        }
        // "car" is counted apart from the test above, so a "car" segment that also opens a clause
        // counts twice.
        if (Is(w, "car")) ++f.introducers;
    }
    // The "est" scan leaves out the first two and last three words: with 8 words only positions 2
    // to 4 are checked.
    if (rules::Count() < 6) return;
    for (i32 w = 2; w <= rules::Count() - 4; ++w) {
        if (Is(w, "est") && Cls(w) == '*') ++f.verbCount;
    }
}

void EnglishCensus(AnalysisFrame& f) {
    // Unlike the French census, this skips the last segment too, and "as" or "than" in a kind-17
    // segment open nothing.
    for (i32 i = 1; i < Segments() - 1; ++i) {
        const i32 w = FirstOf(i);
        const bool opens = (Cat(w) == 5 && Kind(i) != 18) || (Cat(w) == 15 && Cat(w + 1) == 5) ||
                           (Kind(i) == 17 && !Is(w, "as") && !Is(w, "than"));
        if (!opens) continue;
        Seg(i).State = 0;
        ++f.introducers;
        if (VerbSegmentBefore(i)) ++f.verbIntroducers;
    }
}

// Every word of a segment but its last hangs on the last.
void LinkInsideSegments() {
    for (i32 s = 0; s < Segments(); ++s) {
        const i32 last = LastOf(s);
        // Words up to the next segment's start link to this segment's last word, so with words
        // 3..5 and the next segment at 7, words 3, 4 and 6 all link to 5.
        const i32 end = s + 1 < Segments() && FirstOf(s + 1) < rules::Count() ? FirstOf(s + 1) : rules::Count();
        for (i32 w = FirstOf(s); w < end; ++w) {
            if (w != last) W(w).LinkedWord = static_cast<u16>(last);
        }
    }
}

// Returns 1 for a question, 2 for a French sentence opening with "qui" and no final "?", else 0.
u16 QuestionFlag() {
    const i32 last = rules::Count() - 1;
    if (French()) {
        if (Begins(last, "?")) return 1;
        static const char* const kOpeners[] = {MR("où"), "comment", "combien", "pourquoi", nullptr};
        if (rules::IsOneOf(0, kOpeners)) return 1;
        return Is(0, "qui") ? 2 : 0;
    }
    static const char* const kOpeners[] = {"where", "what", "who", "when", "how", "why", nullptr};
    // The English tests use the word given by rules::OpeningWord, which need not be word 0.
    const i32 o = rules::OpeningWord();
    if (rules::IsOneOf(o, kOpeners)) return 1;
    // The segment the opening word begins (segment 0, or the one after an
    // opening conjunction).
    const i32 s = o > 0 && Segments() > 1 && FirstOf(1) == o ? 1 : 0;
    const i32 a = LastOf(s);
    // Only the low seven bits count, so a mark above 127 still falls in 28..38.
    const u8 m = static_cast<u8>(Mark(a) & 127);
    return Kind(s) == 14 && Begins(rules::ClosingMark(), "?") && m >= 28 && m <= 38 && Feat(a) != 12 ? 1 : 0;
}

}  // namespace

void TakeClauseCensus(AnalysisFrame& f) {
    if (French()) FrenchCensus(f);
    else EnglishCensus(f);
    LinkInsideSegments();
    // Runs after the census, so segments it reset to State 0 are not changed here.
    for (i32 s = 0; s < Segments(); ++s) {
        if (Kind(s) == 23 && Seg(s).State == 1 && Cls(LastOf(s)) == 'F') {
            Seg(s).SegmentKind = 24;
            W(LastOf(s)).FunctionCode = 75;
        }
    }
    f.questionFlag = QuestionFlag();
    // Each segment starts linked to itself.
    for (i32 s = 0; s < Segments(); ++s) Seg(s).Link = static_cast<u8>(s);
    for (i32 s = 0; s < Segments(); ++s) {
        WordRecord& last = W(LastOf(s));
        // Segments just turned into kind 24 are skipped; a last word already at 79 keeps it,
        // others get 71 after a category-15 opener and 70 otherwise.
        if (Kind(s) == 23 && last.FunctionCode != 79) last.FunctionCode = Cat(FirstOf(s)) == 15 ? 71 : 70;
    }
}

namespace {

void MakeSubject(i32 i) {
    SegmentRecord& s = Seg(i);
    s.SegmentKind = 24;
    s.Number = 1;
    s.Person = 3;
    W(LastOf(i)).FunctionCode = 75;
}

bool InfinitiveIsSubject(i32 i) {
    const i32 w = FirstOf(i);
    const bool notPreposition = Cat(w) != 15;
    if (i == 0) return notPreposition;
    if (i == 1 && Kind(0) == 23 && Cat(FirstOf(0)) == 2) return true;
    // The first test keeps Kind(i + 1) inside the segment table.
    if (i >= Segments() - 1 || !notPreposition || Kind(i + 1) != 14) return false;
    if (Kind(i - 1) == 21 || Kind(i - 1) == 17 || Cat(w - 1) == 20) return true;
    return i >= 2 && Kind(i - 2) == 21 && Cat(FirstOf(i - 1)) == 2;
}

bool GerundIsSubject(i32 i) {
    if (i == 0) return Cat(FirstOf(0)) != 15;
    if (i == 1 && Kind(0) == 23 && Cat(FirstOf(0)) == 2) return true;
    // The first kind-14 segment after the gerund confirms it; a kind-17 or kind-24 segment met
    // first, or none, rejects it.
    for (i32 k = i + 1; k < Segments(); ++k) {
        if (Kind(k) == 14) return true;
        if (Kind(k) == 17 || Kind(k) == 24) return false;
    }
    return false;
}

void MarkCliticObjects() {
    for (i32 i = 0; i < Segments(); ++i) {
        const i32 w = FirstOf(i);
        // Only kind-23 segments whose first two words are both category 2 are marked.
        if (Kind(i) != 23 || Cat(w) != 2 || Cat(w + 1) != 2) continue;
        // 70 and 71 are the codes ObjectAfterVerb gives direct and indirect objects; class '|'
        // decides which of the two words takes which.
        if (Cls(w) == '|') {
            W(w).FunctionCode = 70;
            W(w + 1).FunctionCode = 71;
        } else {
            W(w).FunctionCode = 71;
            W(FirstOf(i + 1)).FunctionCode = 70;
        }
    }
}

// Verbs that govern a following verb get the class 128.
bool FrenchGoverningVerb(i32 v) {
    const u8 m = Mark(v);
    // These marks are compared whole, so a mark above 127 matches only through the masked tests
    // below.
    if (OneOf(m, {16, 17, 18, 'J', '*', '+', '-', ')', '/', 'q', '#'})) return true;
    const u8 low = static_cast<u8>(m & 127);
    return (m == '?' && Begins(v, "perm")) || (m == 22 && Begins(v, "v")) || (low == 1 && Begins(v, "sembl")) ||
           (low == '@' && Begins(v, "par"));
}

bool EnglishGoverningVerb(i32 v) {
    const u8 m = Mark(v);
    const u8 low = static_cast<u8>(m & 127);
    // rules::AuxiliaryModel sees the masked mark; the other tests compare the whole mark.
    return rules::AuxiliaryModel(low) || m == '\'' || (m == 'o' && Begins(v, "kn")) || (m == 1 && Begins(v, "want")) ||
           (m == 16 && Begins(v, "lik"));
}

void MarkConstructionClasses() {
    for (i32 s = 0; s < Segments(); ++s) {
        const i32 v = LastOf(s);
        if (!rules::VerbClass(v)) continue;
        WordRecord& w = W(v);
        // A mark above 127 sets function 67 in both languages.
        if (Mark(v) > 127) w.FunctionCode = 67;
        if (French()) {
            // French leaves the class as it was when the verb does not govern; English always
            // writes 128 or 240.
            if (FrenchGoverningVerb(v)) w.ReadingClasses[0] = 128;
        } else {
            w.ReadingClasses[0] = EnglishGoverningVerb(v) ? 128 : 240;
        }
    }
}

// The "a" of "il mange a la cuisine": not after a clause opener nor before
// an object or a determiner.
bool MayStandForA(i32 i) {
    // Rejects after a clause opener and before an object or determiner: a category-7 next word is
    // rejected only when its low four feature bits are below 2.
    if (i > 0 && OneOf(Cat(FirstOf(i - 1)), {1, 6, 9, 14, 15, 17})) return false;
    if (i < Segments() - 1) {
        const i32 n = FirstOf(i + 1);
        if (OneOf(Cat(n), {1, 2, 8, 9, 15}) || (Cat(n) == 7 && (Feat(n) & 15) < 2)) return false;
    }
    return true;
}

}  // namespace

void MarkVerbConstructions(AnalysisFrame& f) {
    for (i32 i = 0; i < Segments(); ++i) {
        if (Kind(i) == 13 && InfinitiveIsSubject(i)) MakeSubject(i);
    }
    if (!French()) {
        for (i32 i = 0; i < Segments(); ++i) {
            if (Kind(i) == 12 && GerundIsSubject(i)) MakeSubject(i);
        }
    } else {
        MarkCliticObjects();
    }
    MarkConstructionClasses();
    for (i32 i = 0; i < Segments(); ++i) {
        // In French this adds to the "est" count the census already put in verbCount.
        if (Kind(i) == 14) ++f.verbCount;
        // A later qualifying segment overwrites aSegment; with verbIntroducers 1, verbCount must
        // reach 3.
        if (French() && Is(LastOf(i), "a") && MayStandForA(i) && f.verbIntroducers + 1 < f.verbCount) f.aSegment = i;
    }
}
