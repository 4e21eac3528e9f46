// Readings the words around a verb settle: a verb and its particle ("gave
// up", "let it out") handed to the lexical database as one phrase, and the
// uses of "that" and "what" (relative, determiner, demonstrative,
// conjunction) read from their neighbours.
#include <cstring>

#include "frame/resources.h"
#include "morphology/dict_format.h"
#include "rules/english/english_disambiguation.h"
#include "rules/english/english_verb_patterns.h"
#include "rules/rule_words.h"

using namespace rules;

namespace english {

namespace {

// The particle at word i, with its verb at v: a preposition before the
// end of the clause, a short adverb, or one of the verb forms that work as
// particles ("back", "down", "forward", "open", "out"). After an object
// pronoun ("let it out") "to" may be an adverb particle too.
bool ParticleAt(i32 i, bool afterPronoun) {
    const i32 n = Count();
    if (Cat(i) == 15 && Cls(i) != ',' && !Is(i, "of")) {
        if (i == n - 1) return true;
        const u8 c = Cat(i + 1);
        if (Readings(i + 1) == 1 && (c == 11 || c == 14 || c == 15 || c == 16 || c == 17) && !Is(i + 1, "that"))
            return true;
        if (c == 14 && (Feat(i + 1, 1) & 3) == 1) return true;
    }
    if (Cat(i) == 18 && (afterPronoun || !Is(i, "to")) && Cls(i) != 26 && TextLength(i) < 7) return true;
    static constexpr LiteralList kVerbParticles = {"back", "down", "forward", "open", "out", nullptr};
    return VerbClass(i) && TextLength(i) < 8 && IsOneOf(i, kVerbParticles);
}

bool VerbOfParticle(const PassState& s, i32 v) { return v >= 0 && VerbClass(v) && (Readings(v) == 1 || s.pass >= 1); }

// The length of the ending of `form` in a model row; 0 for the empty
// ending "$".
u32 EndingLength(const EnglishEndingRow& row, i32 form, const u8*& text) {
    const u32 length = row.EndingLengths.ClampedAt(form);
    text = EndingText(length, row.EndingIndexes.ClampedAt(form));
    if (text == nullptr || (length == 1 && text[0] == '$')) return 0;
    return length;
}

// The phrase under construction; fixed scratch (a pass allocates nothing).
Work36& PhraseScratch() {
    static Work36 phrase;
    return phrase;
}

}  // namespace

void VerbBaseForm(i32 v, BoundedString& out) { VerbBaseFormOf(v, Feat(v) & 15, out); }

bool VerbBaseIn(i32 v, const char* const* verbs) {
    BoundedString& base = WorkWord();
    VerbBaseForm(v, base);
    for (const char* const* p = verbs; *p != nullptr; ++p)
        if (CompareWordText(base, *p) == kCompareEqual) return true;
    return false;
}

void VerbBaseFormOf(i32 v, i32 form, BoundedString& out) {
    TextCopy(out, W(v).WordText);
    if (form == 0) return;
    // The model row without the linking-verb flag; a form's ending never
    // cuts more than the text holds.
    const EnglishEndingRow& row = gEnglishEndingRows.ClampedAt(Model(v));
    const u8* text = nullptr;
    const u32 cut = EndingLength(row, form, text);
    const u32 length = TextLen(out);
    TextCut(out, cut < length ? length - cut : 0);
    const u32 base = EndingLength(row, 0, text);
    if (base > 0) AppendBytesToString(out, text, static_cast<i32>(base));
}

bool ParticipleSpeltAsBase(i32 v, i32 r) {
    const EnglishEndingRow& row = gEnglishEndingRows.ClampedAt(static_cast<u8>(Mark(v, r) & 127));
    const u8* base = nullptr;
    const u8* participle = nullptr;
    const u32 n = EndingLength(row, 0, base);
    return n == EndingLength(row, 4, participle) && (n == 0 || std::memcmp(base, participle, n) == 0);
}

i32 ParticleVerbPhrase(const PassState& s, i32 i, BoundedString& phrase) {
    i32 v = i - 1;
    if (!(VerbOfParticle(s, v) && ParticleAt(i, false))) {
        v = i - 2;
        if (!(i >= 2 && Cat(i - 1) == 2 && VerbOfParticle(s, v) && ParticleAt(i, true))) return -1;
    }
    VerbBaseForm(v, phrase);
    AppendByteToString(phrase, '_');
    AppendString(phrase, W(i).WordText);
    return v;
}

void SettleParticleVerb(i32 v, i32 particle, const BoundedString& phrase) {
    SetReading0(particle, 18, 31);
    KeepOne(particle);
    const u8 after = Cat(particle + 1);
    if (after != 7 && after != 8) KeepOne(v);
    TextCopy(W(v).BaseText, phrase);
}

void ParticleVerbRules(const PassState& s, i32 i) {
    BoundedString& phrase = PhraseScratch().s;
    const i32 v = ParticleVerbPhrase(s, i, phrase);
    if (v >= 0 && QueryLexicalDatabase(&phrase, 4) != 0) SettleParticleVerb(v, i, phrase);
}

bool TakesContentClause(i32 k) {
    static constexpr LiteralList kNouns = {
        "fact", "idea", "belief", "hope", "hopes", "news", "notion", "claim", "claims", "assumption", "possibility",
        "feeling", "impression", "sense", "thought", "fear", "fears", "doubt", "rumor", "rumour", "rumors", "rumours",
        "proof", "sign", "signs", "suggestion", "argument", "conclusion", "assurance", "guarantee", "likelihood",
        "probability", "realization", "realisation", "knowledge", "certainty", "indication", "chance", "theory",
        nullptr};
    return Cat(k) == 10 && IsOneOf(k, kNouns);
}

bool RelativeAfter(i32 k) {
    if (Readings(k) != 1) return false;
    // The indefinite pronouns of things ("something", "everything",
    // "nothing") take a relative clause, never a content clause.
    if (Cat(k) == 6) return Ends(k, "thing");
    return Cat(k) == 10 && (Cls(k) == 'A' || Cls(k) == '@') && !TakesContentClause(k);
}

namespace {

// Word k ends a noun group opened by "such" ("such a mild form that"):
// "that" after it opens the clause of the result, a conjunction.
bool AfterSuchGroup(i32 k) {
    i32 j = k;
    while (j > 0 && Cat(j) == 10) --j;
    if (j < k && Cat(j) == 7) --j;
    return j >= 0 && j < k && Is(j, "such");
}

}  // namespace

namespace {

// One reading of category, class and features, mark 20 (the closed-class
// words' own readings).
void OneReading(i32 i, u8 category, u8 cls, u8 features) {
    WordRecord& w = W(i);
    w.ReadingCount = 1;
    SetReading0(i, category, cls);
    w.ReadingFeatures[0] = features;
    w.ReadingMarks[0] = 20;
}
void Determiner(i32 i) { OneReading(i, 8, 'O', 4); }
void Demonstrative(i32 i) { OneReading(i, 4, 'F', 4); }
void Conjunction(i32 i) { OneReading(i, 17, 17, 0); }

// Reading 1 of "that": category, class and features 4, mark 20, the lemma
// of reading 0; two readings.
void SecondReading(i32 i, u8 category, u8 cls) {
    WordRecord& w = W(i);
    w.ReadingCategories[1] = category;
    w.ReadingClasses[1] = cls;
    w.ReadingFeatures[1] = 4;
    w.ReadingMarks[1] = 20;
    w.ReadingLemmaRefs[1] = w.ReadingLemmaRefs[0];
    w.ReadingCount = 2;
}

bool Plural(u8 features) { return features == 8 || features == 9; }

// Word j may be a noun: category 10, or a verb whose second reading is
// category 10 (the reorder puts the verb reading of "house", "use" first).
bool NounNext(i32 j) { return Cat(j) == 10 || (Cat(j) == 14 && Readings(j) > 1 && Cat(j, 1) == 10); }

// A singular noun or adjective reading, on reading 0 or else on reading 1.
// A word of either number ("whatever", "such") may open a clause of its
// own: "said that whatever anxieties" keeps the conjunction.
bool Singular(u8 features) { return (features & 12) == 4; }

bool SingularNounNext(i32 j) {
    if (Cat(j) == 10) return Singular(Feat(j));
    return Readings(j) > 1 && Cat(j, 1) == 10 && Singular(Feat(j, 1));
}

// Word k cannot open a relative clause with "that" after it: a verb, an
// adverb, a subordinating conjunction or a mark. "that" between such a
// word and a verb is the demonstrative subject of that verb ("I think that
// is right", "Now that seems odd"): a conjunction would leave its clause
// without a subject.
bool NoAntecedent(i32 k) {
    const u8 c = Cat(k);
    return VerbClass(k) || c == 17 || c == 18 || c == 20 || c == 27;
}

// Word k may stand before a demonstrative subject but never before a
// clause "that" opens: "but", a coordinator after a comma (elsewhere
// "and that" may join "that" to a noun before it), "what" or "than" ("but
// that can wait", "what that means", "other than that I"), a comma after
// a first word.
bool OpensDemonstrative(i32 k) {
    const u8 c = Cat(k);
    if (c == 16) return Is(k, "but") || k == 0 || Cat(k - 1) == 21;
    // A comma after one word that opens the sentence ("Yes, that will
    // do", "Well, that helps").
    if (c == 21) return k == 1;
    // An adverbial clause's conjunction opens a clause of its own, which
    // "that" can only begin ("if that path is safe", "when that happens");
    // "now that", "so that" and "except that" are conjunctions of two words.
    static constexpr LiteralList kBeforeThatClause = {"now", "so", "except", "save", "such", "in", nullptr};
    if (c == 17) return Readings(k) == 1 && !IsOneOf(k, kBeforeThatClause);
    return Readings(k) == 1 && (Is(k, "what") || Is(k, "than"));
}

bool Capital(i32 k) { return static_cast<i16>(W(k).WordCaseMode) > 0; }

// A verb-or-noun word k that a subject pronoun, a modal or "to" makes the
// verb ("I think that is right").
bool VerbAfterSubject(i32 k) {
    if (k < 1 || !VerbClass(k)) return false;
    const u8 c = Cat(k - 1);
    return c == 1 || c == 3 || Cls(k - 1) == 242 || Is(k - 1, "to");
}

// Word k ends the clause of a "that" before it: a closing mark or a
// coordinating conjunction ("I appreciate that.", "like that but"); a
// comma or a quote may stand before the clause "that" opens.
bool EndsThatClause(i32 k) {
    if (k >= Count() || Cat(k) == 16) return true;
    const u8 c = Letter(k, 0);
    return (Cat(k) == 20 || Cat(k) == 27) && (c == '.' || c == '!' || c == '?' || c == ')' || c == ';');
}

// An adverb of one reading and then the end of the clause ("taught us
// that yet.", "said that too.").
bool EndsAfterAdverb(i32 k) {
    return k < Count() && Readings(k) == 1 && Cat(k) == 18 && EndsThatClause(k + 1) && (k + 1 == Count() || Cat(k + 1) != 16);
}

// "that" at word i opens its clause, at the start of the sentence or right
// after an opening bracket ("(that also, I suppose, was a matter of
// course)"): nothing before it in its clause can be its antecedent or the
// verb whose object it opens.
bool OpensItsClause(i32 i) { return i == 0 || (Cat(i - 1) == 20 && Letter(i - 1, 0) == '('); }

// "that" opening its clause: the relative before a subject pronoun, a
// determiner before a noun; false when neither.
bool ThatOpening(i32 i) {
    const i32 j = i + 1;
    if (Cat(j) == 1) {
        KeepOne(i);
        return true;
    }
    if (Cat(j) == 10) {
        Determiner(i);
        return true;
    }
    // "That helps", "That means a lot": a verb whose noun reading is a
    // plural, which "that" does not determine.
    if (Cat(j) == 14 && Readings(j) > 1 && Cat(j, 1) == 10 && Plural(Feat(j, 1)) && VerbClass(j) &&
        (Feat(j) & 15) == 1) {
        Demonstrative(i);
        KeepOne(j);
        return true;
    }
    // A modal that is also a noun ("That might help", "That will do") is
    // the verb of "that": the demonstrative stands for its subject.
    if (Cat(j) == 14 && Readings(j) > 1 && Cat(j, 1) == 10 && !ModalAt(j)) {
        Determiner(i);
        CopyReading(W(j), 0, 1);
        KeepOne(j);
        return true;
    }
    return false;
}

// The word after the subject and the verbs of the clause "that" at word i
// opens: its subject (a pronoun, or a determiner and nouns or adjectives),
// its verb with any auxiliaries and adverbs; -1 when the clause has no
// such start. `be` tells whether the verbs end in a form of "be" or its
// passive (a present participle after it still wants its object), with no
// infinitive, whose verb before may want the gap ("the sources that we
// believe to be sound"). A
// conjugated verb after a verb that is no auxiliary is the verb of the
// clause around it: the clause "that" opens ended before it ("everything
// that they said was true").
i32 AfterClauseVerbs(i32 i, bool& be) {
    i32 k = i + 1;
    if (Cat(k) == 1 || Cat(k) == 3) {
        ++k;
        if (k < Count() && Readings(k) == 1 && Cat(k) == 18) ++k;  // "they only consume"
    } else {
        if (Cat(k) != 7 && Cat(k) != 8) return -1;
        ++k;
        while (k < Count() && Readings(k) == 1 && Cat(k) == 10) ++k;
        if (k == i + 2) return -1;  // no noun after the determiner
    }
    if (k >= Count() || Cat(k) != 14 || !VerbClass(k)) return -1;
    i32 verb = k++;
    be = BeForm(verb);
    bool infinitive = false;
    for (; k < Count() && Readings(k) == 1; ++k) {
        infinitive = infinitive || Is(k, "to");
        if (Cat(k) == 18) continue;
        if (Cat(k) < 11 || Cat(k) > 14 || !VerbClass(k)) break;
        if (Cat(k) == 14 && !Auxiliary(verb)) return -1;
        verb = k;
        be = BeForm(k) || (be && !Ends(k, "ing"));
    }
    be = be && !infinitive;
    return k < Count() ? k : -1;
}

// The clause that "that" at word i opens has its object: after its
// subject and verbs a determiner or a noun group follows ("the news that
// the rebels continue the attacks", "told the committee that the agency
// expects funds"). A relative clause with "that" leaves a gap in its
// subject or object place ("the gas that the counterparty will be
// transporting on").
bool ClauseHasObject(i32 i) {
    bool be = false;
    const i32 k = AfterClauseVerbs(i, be);
    if (k < 0) return false;
    const u8 c = Cat(k);
    return c == 7 || (c == 8 && Cls(k) != 'O') || (Readings(k) == 1 && c == 10);
}

// Word k may leave the gap of a relative clause after an adjective: a
// preposition before a mark or the end ("the issue that I am aware of (")
// or an infinitive, whose object may be the gap ("a horse that I would
// not be able to ride").
bool GapAfter(i32 k) {
    if (k >= Count()) return false;
    return Is(k, "to") || (Cat(k) == 15 && (k + 1 >= Count() || Cat(k + 1) >= 20));
}

// The clause that "that" at word i opens is whole with a form of "be": an
// adjective or a preposition and its group completes it ("the hope that
// we are both free", "a consensus that anthrax was contained in a
// letter", "the sense that they will be in a good mood"), where a relative
// clause leaves its gap ("the dresses that I was trying on", "the man that
// he is", "the gas that they will be moving on the line").
bool ClauseWholeWithBe(i32 i) {
    bool be = false;
    const i32 k = AfterClauseVerbs(i, be);
    if (k < 0 || !be) return false;
    if (Cat(k) == 10) return Cls(k) != 'A' && Cls(k) != '@' && !GapAfter(k + 1);
    const u8 c = k + 1 < Count() ? Cat(k + 1) : 0;
    return Cat(k) == 15 && (c == 1 || c == 2 || c == 3 || c == 7 || c == 8 || c == 10);
}

// Word p, a noun, ends the group of the person a verb of telling addresses
// right after it ("told the guy", "informed Tana", "tell all my friends").
bool AfterToldPerson(i32 p) {
    static const char* const kTelling[] = {"tell", "inform", "remind", "assure", "convince", "persuade",
                                           "warn", "notify", "advise", nullptr};
    if (Readings(p) != 1 || Cat(p) != 10) return false;
    i32 k = p;
    while (k > 0 && p - k < 4 && Readings(k) == 1 && (Cat(k) == 10 || Cat(k) == 7 || Cat(k) == 8)) --k;
    return k < p && Cat(k) >= 11 && Cat(k) <= 14 && VerbClass(k) && VerbBaseIn(k, kTelling);
}

// The clause whose first word is k ends right after its verbs: a subject
// word, then verb forms and adverbs (not the "to" of an infinitive, which
// opens a clause of its own) up to a mark or the sentence's end.
bool EndsWithItsVerb(i32 k) {
    i32 j = k + 1;
    if (!VerbClass(j)) return false;
    while (j < Count() && (VerbClass(j) || (Cat(j) == 18 && Cls(j) != 32))) ++j;
    return j >= Count() || Cat(j) >= 20;
}

// A word from k to the end of the clause (a closing mark or a
// coordinator) is a verb form read first as one: after "that" and a
// preposition it is the verb of the clause "that" opens ("said that in
// May prices rose"); with none the preposition's group completes the verb
// before "that" ("discuss that in the morning", "did that with care").
bool VerbLaterInClause(i32 k) {
    for (; k < Count() && !EndsThatClause(k); ++k)
        if (Cat(k) >= 11 && Cat(k) <= 14 && VerbClass(k)) return true;
    return false;
}

// "that" after a word of clause role: conjunction, relative, determiner
// or demonstrative.
void ThatInClause(const PassState& s, i32 i) {
    const i32 n = Count();
    const i32 p = i - 1;
    if (s.pass >= 1 && Cat(p) == 15) {
        if (NounNext(i + 1)) Determiner(i);
        else Demonstrative(i);
        return;
    }
    // A clause opened by a subordinating conjunction or a quotation after
    // "that" is the content of a "that" clause ("said that if prices
    // rise", "the message that "we will win""): a relative clause goes on
    // with its subject or verb. 0xD2 is the opening curly quote.
    if (i < n - 1 && (Cat(i + 1) == 17 || Letter(i + 1, 0) == '"' || Letter(i + 1, 0) == 0xD2)) {
        Conjunction(i);
        return;
    }
    // After the person told, "that" opens what is told, whoever its
    // subject is ("I told Paul that you called him"); a verb right after it
    // makes it that verb's subject ("told them that was wrong"), and a
    // clause that ends with its verb lacks the object "that" stands for
    // ("told the story that you like").
    if (i < n - 1 && !VerbClass(i + 1) && AfterToldPerson(p) && !EndsWithItsVerb(i + 1)) {
        Conjunction(i);
        return;
    }
    const bool oneP = Readings(p) == 1;
    if (oneP && (Cat(p) == 11 || Cat(p) == 14) && i < n - 1 && SingularNounNext(i + 1) && !Capital(i + 1)) {
        if (SubjectOfVerbAfter(i + 1)) {
            Conjunction(i);
            if (Cat(i + 1) != 10) CopyReading(W(i + 1), 0, 1);
            KeepOne(i + 1);
        } else {
            Determiner(i);
        }
        return;
    }
    const u8 next = Cat(i + 1);
    if (i < n - 1 && (next == 7 || next == 8 || next == 4)) {
        Conjunction(i);
        SecondReading(i, 5, 'G');
        W(i).ReadingFeatures[1] = 0;
        if (oneP && (Cat(p) == 14 || Cat(p) == 13 || Cat(p) == 12)) KeepOne(i);
        // After an indefinite pronoun of things the clause is a relative
        // whatever follows ("nothing that the others liked").
        const bool thing = oneP && Cat(p) == 6 && RelativeAfter(p);
        if (thing || (oneP && Cat(p) == 10 && !TakesContentClause(p) && !AfterSuchGroup(p) && !ClauseHasObject(i) &&
                      !ClauseWholeWithBe(i))) {
            CopyReading(W(i), 0, 1);
            KeepOne(i);
        }
        if (TakesContentClause(p)) KeepOne(i);
        return;
    }
    // After a noun a subject pronoun opens the relative clause ("the fees
    // that they charge"), unless the clause has its object: then it tells
    // the content of what the noun's verb says ("told the crowd that he
    // wanted a state"). "I", "you" and "we" leave the relative: they open
    // relatives with a second object ("the pricing that we have given
    // them") far more often than reported clauses.
    if (i < n - 1 && (next == 1 || next == 3) && RelativeAfter(p)) {
        const bool speaker = IsAnyCase(i + 1, "i") || Is(i + 1, "you") || Is(i + 1, "we");
        if ((!speaker && ClauseHasObject(i)) || ClauseWholeWithBe(i)) Conjunction(i);
        else KeepOne(i);
        return;
    }
    if (!(oneP && VerbClass(p))) return;
    if (next == 15 && !VerbLaterInClause(i + 2)) {
        Demonstrative(i);
        return;
    }
    if (((next == 10 || next == 8) && Plural(Feat(i + 1))) || (Cls(i + 1) == ' ' && Cat(i + 2) == 13)) {
        Conjunction(i);
        return;
    }
    const bool pluralNoun = Readings(i + 1) > 1 && Cat(i + 1, 1) == 10 && Plural(Feat(i + 1, 1));
    Conjunction(i);
    if (pluralNoun) SecondReading(i, 4, 'F');
    else SecondReading(i, 8, 'O');
}

// No clause opens on "kind of", "sort of", "type of", "same" or
// "particular": "that" before them determines them ("need that kind of
// space", "that same page"). So it does before "way" when no verb follows
// that "that way" could be the subject of ("react that way, but").
bool DeterminesSetNoun(i32 i) {
    if (i + 1 >= Count()) return false;
    if ((Is(i + 1, "kind") || Is(i + 1, "sort") || Is(i + 1, "type")) && Is(i + 2, "of")) return true;
    if (Is(i + 1, "way")) return i + 2 >= Count() || Cat(i + 2) != 14;
    return Is(i + 1, "same") || Is(i + 1, "particular");
}

// Word k, a plural noun after "that", is joined by a coordinator to a
// group that a conjugated verb of one reading follows in the clause.
bool JoinedPluralSubject(i32 k) {
    if (!Plural(Feat(k)) || k + 1 >= Count() || Cat(k + 1) != 16) return false;
    for (i32 j = k + 2; j < Count() && !EndsThatClause(j) && Cat(j) < 20; ++j)
        if (Readings(j) == 1 && Cat(j) == 14 && VerbClass(j) && (ModalAt(j) || (Feat(j) & 15) != 0)) return true;
    return false;
}

// The uses of "that": the relative kept after a noun before a verb, "so
// that", or its use read from the words around it; the demonstrative
// where nothing else fits ("that of", "that which").
void That(const PassState& s, i32 i) {
    const i32 n = Count();
    const i32 p = i - 1;
    if (DeterminesSetNoun(i)) {
        Determiner(i);
        return;
    }
    if (OpensItsClause(i)) {
        if (!ThatOpening(i)) Demonstrative(i);
        return;
    }
    if (i > 0 && Readings(i + 1) == 1 && Cat(i + 1) == 14) {
        if (Readings(p) == 1 && Cat(p) == 10) {
            KeepOne(i);
            return;
        }
        // A word read first as an interjection ("OK that is basic") is
        // no antecedent: its noun or adjective reading is left.
        if (Readings(p) >= 2 && Cat(p, 1) == 10 && Cls(p) != kInterjectionClass && !VerbAfterSubject(p)) {
            KeepOne(i);
            CopyReading(W(p), 0, 1);
            KeepOne(p);
            return;
        }
        if (NoAntecedent(p)) {
            Demonstrative(i);
            return;
        }
    }
    if (i > 0 && i < n - 2 && OpensDemonstrative(p) && SingularNounNext(i + 1) && !Capital(i + 1) &&
        Cat(i + 2) == 14 && !ModalAt(i + 1)) {
        Determiner(i);
        if (Cat(i + 1) != 10) CopyReading(W(i + 1), 0, 1);
        KeepOne(i + 1);
        return;
    }
    if (i > 0 && i < n - 1 && OpensDemonstrative(p) && (Cat(i + 1) == 14 || ModalAt(i + 1))) {
        Demonstrative(i);
        return;
    }
    // Before the end of its clause "that" is the demonstrative; after a
    // determiner or an indefinite pronoun ("all that") it keeps the
    // relative reading the pair is read with.
    if (i > 0 && (EndsThatClause(i + 1) || (EndsAfterAdverb(i + 1) && Cat(p) != 15) || (Is(p, "than") && Cat(i + 1) == 1)) &&
        !Is(p, "so") && Cat(p) != 6 && Cat(p) != 8) {
        Demonstrative(i);
        return;
    }
    // A noun of one reading that ends the clause leaves "that" no clause
    // to open ("I want to see that house."): it determines the noun. A
    // plural noun joined to another group before a verb is the first
    // subject of the clause "that" opens ("explained that interrogations
    // and other evidence revealed").
    if (i > 0 && i < n - 2 && Readings(i + 1) == 1 && Cat(i + 1) == 10 && Cls(i + 1) == 'A' && EndsThatClause(i + 2) &&
        !Is(p, "so") && Cat(p) != 6 && Cat(p) != 8 && !JoinedPluralSubject(i + 1)) {
        Determiner(i);
        return;
    }
    if (i > 0 && i < n - 1 && (Is(p, "so") || (Is(p, "save") && Cat(i + 1) != 10))) {
        KeepOne(i);
        SetReading0(p, 17, '*');
        SetReading0(i, 17, '*');
        W(i).ReadingFeatures[0] = 0;
        W(i).ReadingMarks[0] = 20;
        return;
    }
    if (i > 0 && i < n - 1 && !(i == 1 && Cat(0) == 18) && !Is(i + 1, "of") && Cat(i + 1) != 5) {
        ThatInClause(s, i);
        return;
    }
    Demonstrative(i);
}

// "what": kept as the relative before a pronoun, an article or another
// closed-class word or a name; a determiner or a pronoun at the start of
// the sentence before a word of one reading, and after a preposition. The
// pronoun keeps the class of its first reading ("of what he meant"): the
// demonstrative class is the determiner's.
// Before "a" or "an" it is the exclamation's determiner ("what a little
// country", "What a hidden gem!"), unless a verb form other than the base
// form follows to make it the pronoun of a clause ("what a man needs").
// A word from k on may be a verb in a form other than the base form
// ("is", "needs", "went").
bool FiniteVerbLater(i32 k) {
    for (; k < Count(); ++k)
        for (i32 r = 0; r < Readings(k); ++r)
            if (Cat(k, r) == 14 && VerbClass(k, r) && (Feat(k, r) & 15) != 0) return true;
    return false;
}

void What(i32 i) {
    const i32 p = i - 1;
    // "What a hidden gem!": opening a sentence that ends in "!" before "a"
    // or "an", the determiner of the exclamation.
    if (i == 0 && (Is(1, "a") || Is(1, "an")) && Count() > 2 && Is(Count() - 1, "!")) {
        OneReading(i, 8, 'P', 0);
        return;
    }
    // Before "a" or "an" with no verb of its own after it, the exclamation
    // whatever its mark ("What a neat gem.", "wow what a let down"); "what
    // a man needs" keeps the pronoun.
    if ((Is(i + 1, "a") || Is(i + 1, "an")) && i + 2 < Count() && !FiniteVerbLater(i + 2)) {
        OneReading(i, 8, 'P', 0);
        return;
    }
    if ((i > 0 || Readings(1) > 1) && Cat(p) != 15) {
        const bool exclamation = Is(i + 1, "a") || Is(i + 1, "an");
        if (Readings(i + 1) == 1 && (Cat(i + 1) < 10 || Cls(i + 1) == '@') && !exclamation) KeepOne(i);
        return;
    }
    if (NounNext(i + 1)) OneReading(i, 8, 'P', 0);
    else OneReading(i, 4, Cls(i), 0);
}

}  // namespace

// The singular noun at word j is the subject of a verb right after it,
// which no singular noun takes as its object: a conjugated verb other than
// the base form, or a modal, past the nouns of its group and one-reading
// adverbs ("said that resistance was futile", "remember that death is",
// "know that help will come"). "that" before it opens the clause; before
// a noun whose clause goes on with no such verb it is the determiner
// ("need that kind of space", "take that value into June").
bool SubjectOfVerbAfter(i32 j) {
    i32 k = j + 1;
    while (k < Count() && Readings(k) == 1 && Cat(k) == 10 && Cls(k) == 'A') ++k;
    while (k < Count() && Readings(k) == 1 && Cat(k) == 18) ++k;
    if (k >= Count() || Cat(k) != 14 || !VerbClass(k)) return false;
    return ModalAt(k) || (Feat(k) & 15) != 0;
}

namespace {

// "that" read as the conjunction while the word before it was still a verb
// or a noun is read again once a later pass has made that word a noun: a
// conjugated verb or a modal of one reading right after "that" wants it as
// its subject, which makes "that" the relative of that noun ("anyone in
// your group that spent time", "towing services that can offer").
void ThatAfterSettledNoun(i32 i) {
    const i32 p = i - 1;
    const i32 v = i + 1;
    if (p < 0 || v >= Count() || Cat(i) != 17 || Cat(p) != 10 || !RelativeAfter(p)) return;
    if (Readings(v) == 1 && Cat(v) == 14 && VerbClass(v) && (ModalAt(v) || (Feat(v) & 15) != 0)) OneReading(i, 5, 'G', 0);
}

}  // namespace

bool ThatOrWhatRules(const PassState& s, i32 i) {
    if (Is(i, "that's")) {
        CopyCString(W(i).WordText, "that");
        return true;
    }
    if (s.pass >= 1 && Is(i, "that")) ThatAfterSettledNoun(i);
    if (Cat(i) != 5) return false;
    if (Is(i, "that")) {
        That(s, i);
        return true;
    }
    if (Is(i, "what")) {
        What(i);
        return true;
    }
    return false;
}

}  // namespace english
