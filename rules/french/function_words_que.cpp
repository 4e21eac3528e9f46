// Entries 10 to 14: "qu'"/"que" as relative pronoun, conjunction or part of
// a conjunctive locution ("afin que", "bien que" ...), and the coordinating
// "et", "ou", "ni".
#include "frame/mac_roman_literal.h"
#include "frame/report.h"
#include "rules/french/function_word_entries.h"

namespace french {

namespace {

enum : i32 { kQueElided = 10, kQue = 11, kEt = 12, kNi = 14 };
enum : u8 { kClassRelative = 'G', kClassConjunction = 0x11, kClassAdverb = 0x14 };

constexpr const char* kVailleCoute[] = {"vaille", MR("coûte"), nullptr};
// "après que" states a fact that has happened: the indicative, as after
// "dès que" ("après que nous eûmes raconté").
constexpr const char* kRowA[] = {MR("après"), "ainsi",  "alors",    MR("aussitôt"), "cependant", "depuis", MR("dès"),
                                 "durant",    "maintenant", "outre", "pendant", MR("sitôt"), "tant", nullptr};
constexpr const char* kRowB[] = {"vu", "attendu", MR("excepté"), nullptr};
constexpr const char* kRowCA[] = {"cause", "mesure", "proportion", "preuve", nullptr};
constexpr const char* kRowG[] = {"autant", MR("plutôt"), "sauf", "selon", "suivant", "moyennant", nullptr};
constexpr const char* kRowHAu[] = {"cas", "lieu", "point", nullptr};
// "de façon que" and "de manière que", as "de sorte que", take the
// indicative for a consequence and the subjunctive for a goal.
constexpr const char* kRowHDe[] = {MR("même"), "sorte", MR("façon"), MR("manière"), nullptr};
constexpr const char* kRowHEn[] = {"attendant", "cas", "ce", nullptr};
constexpr const char* kNonPas[] = {"non", "pas", nullptr};
constexpr const char* kMoinsPlus[] = {"moins", "plus", nullptr};
constexpr const char* kRowJ[] = {"pourvu", "avant", "afin", "pour", "encore", MR("malgré"),
                                 "quoi",   MR("où"), "sans", "soit", MR("supposé"), nullptr};
constexpr const char* kRowKA[] = {"moins", "supposer", "condition", nullptr};
constexpr const char* kRowKSous[] = {MR("réserve"), "condition", nullptr};
constexpr const char* kFaconManiere[] = {MR("façon"), MR("manière"), nullptr};
// Row q: the forms of "quel" ("quel que soit"); "quelqu'un" is a pronoun,
// the antecedent of a relative ("quelqu'un qu'on hait").
constexpr const char* kQuelForms[] = {"quel", "quelle", "quels", "quelles", nullptr};
constexpr const char* kRowMDe[] = {"crainte", "peur", nullptr};
constexpr const char* kRowMEn[] = {"admettant", "sorte", nullptr};
constexpr const char* kSiPour[] = {"si", "pour", nullptr};
constexpr const char* kRowP[] = {"si", "pour", "quelque", "encore", nullptr};
constexpr const char* kNotNegation[] = {"pas", "jamais", MR("guère"), nullptr};
constexpr const char* kComparatives[] = {"plus", "moins", "mieux", nullptr};
constexpr const char* kPlutotAutant[] = {MR("plutôt"), "autant", nullptr};
constexpr const char* kDeElided[] = {"de", "d'", nullptr};
constexpr const char* kQueForms[] = {"que", "qu'", nullptr};
constexpr const char* kCeSoit[] = {"soit", MR("fût"), nullptr};
constexpr const char* kAllPlural[] = {"tous", "toutes", nullptr};
constexpr const char* kNeuterDemonstratives[] = {"cela", "ceci", MR("ça"), nullptr};

// "que" joined to the words from..-1 before it: every word from..0 gets
// one reading, category 17 and class '*', and "que" the kind f.
void Joined(const Site& s, i32 from, u8 f) {
    s.keepOne(from, 0);
    s.conjunctionParts(from, 0);
    s.setFeat(0, f);
}

// A locution whose "que" keeps its category: from..to and "que" get one
// reading and class '*', from..to category 17; the words between "to" and
// "que", when any, keep their readings.
void JoinedBefore(const Site& s, i32 from, u8 f, i32 to = -1) {
    for (i32 p = from; p <= to; ++p) {
        s.keepOne(p);
        s.setCls(p, kClassConjunctionPart);
        s.setCat(p, kCatSubordinating);
    }
    s.keepOne(0);
    s.setCls(0, kClassConjunctionPart);
    s.setFeat(0, f);
}

void Conjunction(const Site& s) {
    s.setCat(0, kCatSubordinating);
    s.setCls(0, kClassConjunction);
}

// The "que" of a comparison ("aussi grand que", "plus tôt qu'hier") is
// the conjunction of the comparison, but it opens no clause of its own:
// the clause analysis reads it as an adverb.
bool gComparisonQue = false;
void ComparisonQue(const Site& s) {
    s.setCat(0, kCatAdverb);
    s.setCls(0, kClassConjunction);
    gComparisonQue = true;
}

bool IsVerbal(u8 c) { return c == kCatVerb || c == kCatInfinitive || c == kCatPresentParticiple; }

// Word p reads only as a conjugated verb, an infinitive or a present
// participle.
bool VerbOnly(const Site& s, i32 p) {
    return s.exists(p) && IsVerbal(s.cat(p)) && (s.count(p) == 1 || IsVerbal(s.cat1(p)));
}

bool IsVerbAt(i32 k) { return rules::Cat(k) == kCatVerb || rules::Cat(k, 1) == kCatVerb; }

// Row w: going back from "que", count the clauses (verbs not followed by a
// negation, relatives) up to the word that governs a comparison ("plus",
// "tant", "aussi" ...); with an even count "que" is the conjunction or
// adverb of the comparison.
void ComparisonScan(const Site& s) {
    const i32 last = rules::Count() - 1;
    i32 c = -1;
    for (i32 k = s.i; k >= 0; --k) {
        const i32 p = k - s.i;
        if (k < last && IsVerbAt(k) && !s.isOneOf(p + 1, kNotNegation))
            ++c;
        else if (rules::Cat(k) == kCatRelative || rules::Cls(k) == 0x16)
            ++c;
        if (k > 0 && s.is(p - 1, "autant") && s.isOneOf(p, kComparatives)) {
            if (c == 2)
                Conjunction(s);
            else
                s.setCat(0, kCatRelative);
            return;
        }
        // "n'empêche que" is the conjunction of a set phrase, no restriction.
        const bool clause = k < last && rules::Cls(k) == 0x16 &&
                            (IsVerbAt(k + 1) || (rules::Cat(k + 1) == kCatObjectPronoun && rules::Cat(k + 2) == kCatVerb)) &&
                            !s.starts(k + 1 - s.i, MR("empêch"));
        // A comparative word right before another "que" has its own ("en
        // tant que rapporteur, je parle des points que nous avons
        // introduits": no comparison governs the relative).
        const bool ownQue = k + 1 < s.i && s.isOneOf(p + 1, kQueForms);
        const bool comparative =
            !ownQue &&
            (s.is(p, "tant") || (s.is(p, "aussi") && rules::Cat(k + 1) == kCatNoun) ||
             (s.isOneOf(p, kPlutotAutant) && s.exists(1) && rules::Cls(k + 1) != '!') ||
             (s.isOneOf(p, kMoinsPlus) && k > 0 && !s.isOneOf(p + 1, kDeElided) &&
              !(rules::Cat(k - 1) == kCatArticle && rules::Cat(k + 1) == kCatNoun) && s.cat(-1) != kCatAdverb));
        if (!clause && !comparative) continue;
        if (c % 2 != 0) return;
        // "ne" and its verb make the restrictive adverb ("il ne dort que
        // le jour"); a comparative word, the comparison's conjunction.
        const auto adverb = [&] {
            if (clause) s.setCat(0, kCatAdverb);
            else ComparisonQue(s);
        };
        if (k != s.i - 1) {
            adverb();
        } else if ((k >= 2 && s.exists(1) && rules::Cat(k - 1) == kCatVerb && rules::Cls(k - 2) != 0x16 &&
                    s.cat(1) != kCatAdverb) ||
                   (k >= 3 && rules::Cat(k - 2) == kCatVerb && s.is(p - 1, "pas"))) {
            Conjunction(s);
        } else {
            adverb();
        }
        return;
    }
}

// The nouns that open a clause with "que" rather than take it as their
// relative: "le fait que", "une fois que", "en même temps que", "de telle
// façon que", and the grounds given in "au motif que", "sous prétexte que".
// "du" keeps that reading when an earlier locution made it a preposition
// part ("en raison du fait que").
bool ConjunctiveNoun(const Site& s) {
    if (!s.exists(-2)) return false;
    if (s.is(-1, "fait")) return s.cat(-2) == kCatArticle || s.cat(-2) == kCatContracted || s.is(-2, "du");
    if (s.is(-1, "motif")) return s.is(-2, "au");
    if (s.is(-1, MR("prétexte"))) return s.is(-2, "sous");
    if (s.is(-1, "fois")) return s.is(-2, "une");
    if (s.is(-1, "temps")) return s.is(-2, MR("même"));
    return s.isOneOf(-1, kFaconManiere) || s.is(-1, "sorte") ? s.starts(-2, "tel") : false;
}

// The time elapsed up to the clause "que" opens: "cela fait un petit moment
// qu'on ne s'est vus", "il y a deux ans que", "voilà trois jours que",
// "depuis le temps que". The duration is no antecedent.
constexpr const char* kDurationNouns[] = {"temps", "moment", "instant", "heures", "minutes", "jours", "semaines", "mois",
                                          "an", "ans", MR("années"), MR("siècles"), nullptr};
constexpr const char* kDurationLeads[] = {"fait", "faisait", "fera", "ferait", MR("voilà"), "voici", "depuis", nullptr};
bool DurationQue(const Site& s) {
    if (!s.exists(-3) || !s.isOneOf(-1, kDurationNouns)) return false;
    for (i32 k = -2; k >= -5 && s.exists(k); --k) {
        if (s.isOneOf(k, kDurationLeads)) return true;
        if (s.exists(k - 1) && s.is(k - 1, "y") && (s.is(k, "a") || s.is(k, "avait"))) return true;
        if (s.cat(k) == kCatVerb) return false;
    }
    return false;
}

// A relative "que" is the object of a verb of its own clause: when no
// word after it up to the end of the sentence can be a conjugated verb,
// "que" joins a comparison ("les mêmes droits que les employés", "plus
// épaisse à sa base que celles des autres").
// "voici" and "voilà" take the relative as a verb would ("le livre que
// voici").
bool NoVerbAfter(const Site& s) {
    for (i32 k = s.i + 1; k < rules::Count(); ++k) {
        if (rules::Is(k, "voici") || rules::Is(k, MR("voilà"))) return false;
        for (i32 r = 0; r < rules::Readings(k); ++r)
            if (rules::Cat(k, r) == kCatVerb) return false;
    }
    return true;
}

constexpr const char* kCleftVerbs[] = {"est", MR("était"), "fut", "sera", "serait", nullptr};
constexpr const char* kCleftFocus[] = {"qu'", "que", "pas", "donc", "bien", "surtout", "justement", nullptr};

// "C'est à Paris que", "ce n'est qu'à l'issue de ce délai que": after "c'est"
// and a complement opened by a preposition, with no verb between, "que"
// opens the clause the complement is set off from; a relative cannot take
// a noun inside that complement as its antecedent.
bool CleftComplement(const Site& s) {
    i32 k = s.i - 1;
    while (k > 0 && !s.isOneOf(k - s.i, kCleftVerbs)) {
        if (rules::OneReadingOf(k, kCatVerb) || rules::Cat(k) == kCatComma) return false;
        --k;
    }
    if (k <= 0) return false;
    const i32 before = s.is(k - 1 - s.i, "n'") || s.is(k - 1 - s.i, "ne") ? k - 2 : k - 1;
    if (before < 0 || !(s.is(before - s.i, "c'") || s.is(before - s.i, "ce"))) return false;
    i32 f = k + 1;
    while (f < s.i && s.isOneOf(f - s.i, kCleftFocus)) ++f;
    return f < s.i - 1 && (rules::Cat(f) == kCatPreposition || rules::Cat(f, 1) == kCatPreposition ||
                           rules::Cat(f) == kCatContracted);
}

// "ne ... que" restricts: "il n'a que vingt ans", "n'ayant que l'intention
// de", "il ne fait que passer". Between "ne" and "que" stand the verb, its
// participle and object pronouns; after the verb also what completes it
// without a determiner: the noun of a verbal locution ("il ne tient compte
// que de", "le fisc ne prend en compte que le rendement"), a name ("il ne
// voit Marie que le dimanche"), an adverb ("il ne fait souvent que
// passer"). A negation word between ("ne dit pas que") leaves the
// conjunction, and an infinitive after ("je ne sais que faire") the
// pronoun.
constexpr const char* kNegationAdverbs[] = {"pas", "plus", "jamais", "point", MR("guère"), "rien", nullptr};
bool RestrictiveQue(const Site& s) {
    if (s.exists(1) && (s.cat(1) == kCatInfinitive || s.cat1(1) == kCatInfinitive)) return false;
    bool verb = false;
    for (i32 p = -1; p >= -5 && s.exists(p); --p) {
        if (s.is(p, "ne") || s.is(p, "n'")) return verb;
        const u8 c = s.cat(p);
        if (c == kCatVerb || c == kCatPastParticiple || c == kCatPresentParticiple || c == kCatInfinitive) {
            verb = !s.starts(p, MR("empêch"));  // "il n'empêche que": a conjunction
            continue;
        }
        if (c == kCatObjectPronoun) continue;
        if (verb || s.isOneOf(p, kNegationAdverbs)) return false;
        const u8 before = s.exists(p - 1) ? s.cat(p - 1) : u8{kCatNone};
        const bool bareNoun =
            c == kCatNoun && before != kCatArticle && before != kCatDeterminer && before != kCatContracted;
        const bool locutionPreposition = c == kCatPreposition && p < -1 && s.cat(p + 1) == kCatNoun;
        if (c != kCatAdverb && !bareNoun && !locutionPreposition) return false;
    }
    return false;
}

// Word k holds a reading of category c.
bool HasCat(i32 k, u8 c) {
    for (i32 r = 0; r < rules::Readings(k); ++r)
        if (rules::Cat(k, r) == c) return true;
    return false;
}

// The reading of word k that is a conjugated verb, -1 when none.
i32 VerbReading(i32 k) {
    for (i32 r = 0; r < rules::Readings(k); ++r)
        if (rules::Cat(k, r) == kCatVerb) return r;
    return -1;
}

bool IsOneOfAt(i32 k, WordList list) {
    for (; *list != nullptr; ++list)
        if (rules::Is(k, *list)) return true;
    return false;
}

// Nouns of time: "la lettre qu'il adressa le 3 avril", "les films qu'il a
// tournés l'année suivante" keep their object in "que" although a noun group
// follows the verb.
constexpr const char* kTimeNouns[] = {"jour", "jours", "semaine", "semaines", "mois", "an", "ans", MR("année"),
                                      MR("années"), "matin", "soir", "nuit", "lendemain", "veille", "fois", nullptr};
constexpr const char* kNeuterSubjects[] = {"cela", "ceci", MR("ça"), "ce", "c'", nullptr};

// The subject a clause opens with at word k: a subject pronoun, a neuter
// demonstrative, a name, or an article or determiner and one or two
// nominal words. Fills the possible indexes of the word after it and
// returns how many (0 when no subject opens there).
i32 SubjectEnds(i32 k, i32 ends[2]) {
    const i32 n = rules::Count();
    if (k >= n) return 0;
    if (HasCat(k, kCatSubjectPronoun) || IsOneOfAt(k, kNeuterSubjects)) {
        ends[0] = k + 1;
        return 1;
    }
    if (rules::Cls(k) == '@') {
        i32 e = k + 1;
        while (e < n && e < k + 3 && rules::Cls(e) == '@') ++e;
        ends[0] = e;
        return 1;
    }
    const u8 c = rules::Cat(k);
    if ((c != kCatArticle && c != kCatDeterminer) || k + 1 >= n || !HasCat(k + 1, kCatNoun)) return 0;
    // A second nominal word joins the group when one of the two is an
    // adjective: two nouns side by side ("le garçon lit") may hide a verb
    // that an earlier pass has taken for a noun.
    i32 e = k + 2;
    if (e < n && HasCat(e, kCatNoun) && VerbReading(e) < 0 && (rules::Cls(e) != 'A' || rules::Cls(k + 1) != 'A')) ++e;
    ends[0] = k + 2;
    if (e == k + 2) {
        // "le réseau de Lily Liu", "les prises de position du Conseil"
        if (e + 1 < n && (rules::Is(e, "de") || rules::Is(e, "d'") || rules::Cat(e) == kCatContracted)) {
            i32 f = e + 1;
            if (f < n && rules::Cat(f) == kCatArticle) ++f;
            while (f < n && f < e + 4 && (rules::Cls(f) == '@' || (HasCat(f, kCatNoun) && VerbReading(f) < 0))) ++f;
            if (f > e + 1) {
                ends[1] = f;
                return 2;
            }
        }
        return 1;
    }
    ends[1] = e;
    return 2;
}

constexpr const char* kNegationWords[] = {"pas", "plus", "jamais", "point", MR("guère"), nullptr};

// Word k, or the first word after the adverbs from k on.
i32 PastAdverbs(i32 k) {
    for (i32 steps = 0; steps < 3 && k < rules::Count() && (rules::Cat(k) == kCatAdverb || IsOneOfAt(k, kNegationWords));
         ++steps)
        ++k;
    return k;
}

// A participle or an adjective at k, not followed by "à" or "de" and an
// infinitive ("la technologie qu'elle est parvenue à maîtriser" keeps its
// object in "que").
// The participles of "devenir", "rester" and "demeurer" take the relative
// as their attribute ("l'homme qu'il est devenu").
constexpr const char* kLinkingParticiples[] = {"devenu", "rest", "demeur", nullptr};

bool AttributeAt(i32 k) {
    const i32 n = rules::Count();
    if (k >= n || !(HasCat(k, kCatPastParticiple) || HasCat(k, kCatNoun)) || rules::Cat(k) == kCatArticle) return false;
    for (WordList l = kLinkingParticiples; *l != nullptr; ++l)
        if (TextStartsWith(rules::W(k).WordText, *l)) return false;
    const bool preposition = k + 1 < n && (rules::Is(k + 1, MR("à")) || rules::Is(k + 1, "de") || rules::Is(k + 1, "d'"));
    return !(preposition && k + 2 < n && HasCat(k + 2, kCatInfinitive));
}

// The clause whose verb is word v leaves no place for a relative "que":
// "être" (or "avoir été") stands before a participle or an adjective, a
// passive or an attribute; or another verb takes an article and its noun
// right after it as object.
bool NoPlaceForQue(i32 v) {
    const i32 n = rules::Count();
    const i32 r = VerbReading(v);
    if (r < 0) return false;
    const u8 cls = rules::Cls(v, r);
    const i32 k = PastAdverbs(v + 1);
    if (cls == 0x83) return AttributeAt(k);
    if (cls == 0xC2 && k < n && rules::Is(k, MR("été"))) return AttributeAt(PastAdverbs(k + 1));
    if (cls == 0xC2 && k < n && HasCat(k, kCatPastParticiple)) return false;
    if (k + 1 >= n || !(HasCat(k, kCatArticle) || rules::Cat(k) == kCatDeterminer) || rules::Is(k, "de") ||
        rules::Is(k, "d'"))
        return false;
    return HasCat(k + 1, kCatNoun) && !IsOneOfAt(k + 1, kTimeNouns) && rules::Cls(k + 1) != 'R' &&
           rules::Cls(k + 1) != 'S';
}

// Word v, past a "ne" or "n'" standing there: where the verb of a clause
// stands after its subject.
i32 PastNegation(i32 v) {
    return v < rules::Count() && (rules::Is(v, "ne") || rules::Is(v, "n'")) ? v + 1 : v;
}

// Word e, past "ne", "n'" and object pronouns, three words at most: where
// the verb of a clause whose subject ends before e stands.
i32 PastNegationAndObjects(i32 e) {
    i32 v = e;
    while (v < rules::Count() && v < e + 3 &&
           (rules::Is(v, "ne") || rules::Is(v, "n'") || HasCat(v, kCatObjectPronoun)))
        ++v;
    return v;
}

// A relative "que" is the object or the attribute of the verb of its
// clause. When a whole clause follows "que", its own subject and a verb
// that leaves neither place free, "que" opens a completive: "la preuve
// qu'il a été tué", "l'idée que le commerce devienne indépendant", "d'avis
// que cela apportera une cohérence".
bool CompleteClause(const Site& s) {
    i32 ends[2] = {0, 0};
    const i32 found = SubjectEnds(s.i + 1, ends);
    for (i32 e = 0; e < found; ++e) {
        const i32 v = PastNegation(ends[e]);
        if (v < rules::Count() && NoPlaceForQue(v)) return true;
    }
    return false;
}

// A subject and a word that can be its verb open the words from k: a
// clause, not the second term of a comparison. A sure verb is one with
// no noun reading, an auxiliary, or one after "ne" or an object pronoun
// ("une seule passe", "un dérivé du latin camera" name no clause).
bool ClauseOpens(i32 k, bool sureVerb) {
    i32 ends[2] = {0, 0};
    const i32 found = SubjectEnds(k, ends);
    for (i32 e = 0; e < found; ++e) {
        const i32 v = PastNegationAndObjects(ends[e]);
        const i32 r = v < rules::Count() ? VerbReading(v) : -1;
        if (r < 0) continue;
        // "cela", "ceci", "ça" take a verb in the singular: before a plural
        // one they are the object the restriction bears on ("ceux qui
        // n'ont que cela sont").
        const u8 slot = rules::Feat(v, r);
        if (IsOneOfAt(k, kNeuterDemonstratives) && slot >= 6 && slot < 48 && slot % 6 >= 3) continue;
        if (!sureVerb) return true;
        // A complement ("un dérivé du latin camera") may end on a word that
        // only looks like a verb: there only an auxiliary counts.
        const bool afterComplement = e == 1 && ends[1] > ends[0] + 1;
        if (IsAuxiliaryClass(rules::Cls(v, r)) || (!afterComplement && (v > ends[e] || !HasCat(v, kCatNoun))))
            return true;
    }
    return false;
}

// "le même enseignement qu'à Paris", "les mêmes bancs que moi": after a
// noun group that "même" grades, "que" before anything but a clause states
// the second term of the comparison ("le même livre que j'ai lu" keeps the
// relative).
bool SameAsComparison(const Site& s) {
    for (i32 p = -2; p >= -3; --p) {
        if (!s.exists(p - 1) || !(s.is(p, MR("même")) || s.is(p, MR("mêmes")))) continue;
        const u8 c = s.cat(p - 1);
        if (c != kCatArticle && c != kCatContracted && c != kCatDeterminer) continue;
        return s.exists(1) && !ClauseOpens(s.i + 1, false);
    }
    return false;
}

// Word k reads only as a verb form: conjugated, infinitive or participle.
bool VerbFormOnlyAt(i32 k) {
    for (i32 r = 0; r < rules::Readings(k); ++r) {
        const u8 c = rules::Cat(k, r);
        if (c != kCatVerb && c != kCatInfinitive && c != kCatPastParticiple && c != kCatPresentParticiple) return false;
    }
    return rules::Readings(k) > 0;
}

// The marks that set off an incise: a comma or a dash.
constexpr const char* kDashes[] = {"-", "--", MR("–"), MR("—"), nullptr};
bool InciseMarkAt(i32 k) { return rules::Cat(k) == kCatComma || IsOneOfAt(k, kDashes); }

// "je sais, depuis 1992, que", "j'ai noté, Monsieur le Président, que",
// "affirmer -- avec certitude -- que": an incise set off right after a verb
// stands between the verb and its completive; a relative takes the word
// right before its comma as antecedent, never a verb. The incise holds no
// verb of its own; a "comme" there without a verb compares ("j'admets, tout
// comme Mme Evans, que") and opens no clause.
bool CompletiveAfterIncise(const Site& s) {
    if (!s.exists(-3) || !InciseMarkAt(s.i - 1)) return false;
    for (i32 k = s.i - 2; k > 0 && k >= s.i - 12; --k) {
        if (InciseMarkAt(k)) return VerbFormOnlyAt(k - 1);
        if (rules::OneReadingOf(k, kCatVerb) || rules::Cat(k) == kCatRelative ||
            (rules::Cat(k) == kCatSubordinating && !rules::Is(k, "comme")))
            return false;
    }
    return false;
}

// The clause opening at word k ends with a verb that takes a direct object
// (after an auxiliary, its participle), only adverbs after it: the verb
// lacks the object a relative "que" stands for ("l'homme que j'ai vu
// hier"); "que l'argent avait disparu" leaves no such place.
bool ClauseEndsAtItsVerb(i32 k) {
    const i32 n = rules::Count();
    i32 ends[2] = {0, 0};
    const i32 found = SubjectEnds(k, ends);
    for (i32 e = 0; e < found; ++e) {
        i32 v = PastNegationAndObjects(ends[e]);
        const i32 r = v < n ? VerbReading(v) : -1;
        if (r < 0) continue;
        u8 cls = rules::Cls(v, r);
        if (IsAuxiliaryClass(cls) && v + 1 < n && HasCat(v + 1, kCatPastParticiple)) {
            ++v;
            for (i32 p = 0; p < rules::Readings(v); ++p)
                if (rules::Cat(v, p) == kCatPastParticiple) cls = rules::Cls(v, p);
        }
        if ((cls & 0xC0) != 0xC0) continue;
        const i32 after = PastAdverbs(v + 1);
        if (after >= n || rules::Cat(after) == kCatComma || rules::Cat(after) == kCatSign) return true;
    }
    return false;
}

constexpr const char* kToForms[] = {MR("à"), "au", "aux", nullptr};

// A word of the group an indirect object opened by "à" holds: an article
// or a determiner, a noun or an adjective, a name, or the title before it.
// An article or a determiner opens it.
bool IndirectGroupWordAt(i32 k) {
    const u8 c = rules::Cat(k);
    return c == kCatArticle || c == kCatDeterminer || c == kCatNoun || rules::Cls(k) == '@' ||
           rules::Is(k, "M.") || rules::Is(k, "Mme");
}

// "il déclare aux enquêteurs que", "il a expliqué au juge Van Ruymbeke que",
// "annonçant à sa vieille nourrice qu'il voulait": a verb that takes a
// direct object (verb class bit 0x40) and stands right before its
// indirect object has no object yet; when a clause follows, "que" is its
// completive. An object pronoun before the verb ("je l'ai dit à l'homme
// que j'ai vu") or a verb without a direct object ("je parle à l'homme que
// j'ai vu") leaves the relative.
bool CompletiveAfterIndirectObject(const Site& s) {
    i32 k = s.i - 1;
    while (k > 1 && k >= s.i - 6 && IndirectGroupWordAt(k)) {
        const u8 c = rules::Cat(k);
        --k;
        // An article or a determiner opens the group: before it stands
        // "à", or another group ("il apprenait à Marie une chanson qu'").
        if (c == kCatArticle || c == kCatDeterminer) break;
    }
    if (k == s.i - 1 || k < 1 || !IsOneOfAt(k, kToForms)) return false;
    const i32 v = k - 1;
    const u8 c = rules::Cat(v);
    if (!(VerbOnly(s, v - s.i) || (c == kCatPastParticiple && rules::Readings(v) == 1))) return false;
    if ((rules::Cls(v) & 0xC0) != 0xC0) return false;
    for (i32 b = v - 1; b >= 0 && b >= v - 3; --b) {
        if (rules::Cat(b) == kCatObjectPronoun) return false;
        if (rules::Cat(b) != kCatVerb && !rules::Is(b, "ne") && !rules::Is(b, "n'")) break;
    }
    return s.exists(1) && ClauseOpens(s.i + 1, false) && !ClauseEndsAtItsVerb(s.i + 1);
}

// The clause opening at word k leaves no place for the object a relative
// "que" stands for: its verb takes an object or an attribute of its own
// ("que vous prenez ce médicament"), or a semi-auxiliary stands before a
// passive infinitive ("que vous allez être traité").
bool ClauseHoldsItsObject(i32 k) {
    const i32 n = rules::Count();
    i32 ends[2] = {0, 0};
    const i32 found = SubjectEnds(k, ends);
    for (i32 e = 0; e < found; ++e) {
        const i32 v = PastNegation(ends[e]);
        if (v >= n || VerbReading(v) < 0) continue;
        if (NoPlaceForQue(v)) return true;
        const i32 w = PastAdverbs(v + 1);
        const u8 cls = rules::Cls(v, VerbReading(v));
        if ((cls & 0xC0) != 0xC0 && !IsAuxiliaryClass(cls) &&
            !(w < n && (HasCat(w, kCatInfinitive) || HasCat(w, kCatPastParticiple))))
            return true;
        if (w + 1 < n && rules::Is(w, MR("être")) && HasCat(PastAdverbs(w + 1), kCatPastParticiple) &&
            AttributeAt(PastAdverbs(w + 1)))
            return true;
    }
    return false;
}

// "informez votre dentiste que vous allez être traité", "prévenir le
// médecin que": a verb that takes a direct object, then that object, an
// article or a determiner and its noun; when the clause after "que" holds
// its own object, "que" is the verb's completive. "j'ai lu le livre que tu
// as écrit" leaves the object place free and keeps the relative.
bool CompletiveAfterDirectObject(const Site& s) {
    if (!s.exists(-3) || !s.exists(1) || s.cat(-1) != kCatNoun) return false;
    const u8 d = s.cat(-2);
    if ((d != kCatArticle && d != kCatDeterminer) || s.is(-2, "de") || s.is(-2, "d'")) return false;
    const i32 v = s.i - 3;
    if (!VerbOnly(s, -3) || (rules::Cls(v) & 0xC0) != 0xC0 || IsAuxiliaryClass(rules::Cls(v))) return false;
    if (v > 0 && rules::Cat(v - 1) == kCatObjectPronoun) return false;
    return ClauseOpens(s.i + 1, true) && ClauseHoldsItsObject(s.i + 1);
}

// Step 6: the locutions ending in "que" (rows a to v), else the scan.
// Returns the report value of rows q and u, else 0.
u16 QueLocution(const Site& s) {
    const bool elided = s.n == kQueElided;
    if (s.isOneOf(-1, kRowA)) {
        Joined(s, -1, 0);
        if (s.is(-1, "tant") && s.exists(-2) && s.is(-2, "en")) Joined(s, -2, 0);
        return 0;
    }
    if (s.isOneOf(-1, kRowB) && (s.i == 1 || s.cls(-2) != 0xC2)) return Joined(s, -1, 0), 0;
    if (s.exists(-2) && ((s.is(-2, MR("à")) && s.isOneOf(-1, kRowCA)) || (s.is(-2, "de") && s.is(-1, "ce")) ||
                         (s.is(-2, MR("étant")) && s.is(-1, MR("donné"))) || (s.is(-2, "lors") && s.is(-1, MR("même")))))
        return Joined(s, -2, 0), 0;
    if (s.exists(-3) && s.is(-3, "d'") && s.is(-2, "autant") && s.is(-1, "plus")) return JoinedBefore(s, -3, 0), 0;
    // The adverb or adjective the comparison bears on may stand before
    // "que" and keeps its own reading ("d'autant plus violemment qu'elle
    // était", "d'autant moins sûr que").
    if (s.exists(-4) && s.is(-4, "d'") && s.is(-3, "autant") && s.isOneOf(-2, kMoinsPlus) && s.cat(-1) != kCatVerb &&
        s.findReading(-1, kCatVerb) < 0) {
        return JoinedBefore(s, -4, 0, -2), 0;
    }
    if (s.exists(-3) && s.is(-2, "d'") && s.is(-1, "autant")) return JoinedBefore(s, -2, 0), 0;
    if (s.is(-1, "loin")) return Joined(s, -1, s.i == 1 || s.cat(-2) == kCatComma ? 1 : 2), 0;
    if (s.isOneOf(-1, kRowG)) return Joined(s, -1, 2), 0;
    if (s.exists(-2) && ((s.is(-2, "au") && s.isOneOf(-1, kRowHAu)) || (s.is(-2, "de") && s.isOneOf(-1, kRowHDe)) ||
                         (s.is(-2, "en") && s.isOneOf(-1, kRowHEn)) ||
                         (s.isOneOf(-2, kNonPas) && s.isOneOf(-1, kMoinsPlus))))
        return Joined(s, -2, 2), 0;
    // "si bien que" states a consequence, in the indicative; "bien" right
    // after a conjugated verb is that verb's adverb before its completive
    // ("je savais bien qu'il viendrait"): neither is the concessive "bien que".
    if (s.exists(-2) && s.is(-2, "si") && s.is(-1, "bien")) return Joined(s, -2, 0), 0;
    const bool adverbOfVerb = s.exists(-2) && s.cat(-2) == kCatVerb;
    if (s.is(-1, "bien") && (s.i == 1 || (s.cat(-2) != kCatArticle && !adverbOfVerb))) {
        if (s.exists(-2) && s.is(-2, "aussi")) {
            Joined(s, -1, 2);
            s.setCat(-2, kCatSubordinating);
            s.setCls(-2, kClassConjunctionPart);
        } else {
            Joined(s, -1, 1);
        }
        return 0;
    }
    if (s.isOneOf(-1, kRowJ)) return Joined(s, -1, 1), 0;
    if (s.exists(-2) && ((s.is(-2, MR("à")) && s.isOneOf(-1, kRowKA)) || (s.is(-2, "sous") && s.isOneOf(-1, kRowKSous))))
        return Joined(s, -2, 1), 0;
    if (s.exists(-3) && s.is(-2, MR("à")) && s.is(-1, "ce")) {
        if (s.is(-3, "jusqu'"))
            Joined(s, -3, 1);
        else if (s.exists(-4) && s.cls(-4) == '!' && s.isOneOf(-3, kFaconManiere))
            JoinedBefore(s, -4, 1);
        else
            Joined(s, -2, 2);
        return 0;
    }
    if (s.exists(-2) && ((s.is(-2, "de") && s.isOneOf(-1, kRowMDe)) || (s.is(-2, "en") && s.isOneOf(-1, kRowMEn))))
        return Joined(s, -2, 1), 0;
    if (s.exists(-2) && s.isOneOf(-2, kSiPour) && s.is(-1, "peu"))
        return Joined(s, -2, s.exists(-3) && s.is(-2, "si") && s.cls(-3) >= 0x80 ? 2 : 1), 0;
    if (s.exists(-3) && s.is(-3, "si") && s.is(-2, "tant") && s.is(-1, "est")) return JoinedBefore(s, -3, 1), 0;
    if (s.exists(-2) && s.isOneOf(-2, kRowP) &&
        (s.cat(-1) == kCatAdverb || (s.cat(-1) == kCatNoun && s.cls(-1) != 'A'))) {
        s.keepOne(-2, 0);
        s.setCat(-2, kCatAdverb);
        Conjunction(s);
        s.setFeat(0, 1);
        return 0;
    }
    if (s.isOneOf(-1, kQuelForms)) {
        if (s.exists(1) && s.count(1) == 1 && s.cat(1) == kCatNoun) return static_cast<u16>(512 + s.i);
        Conjunction(s);
        s.setFeat(0, 1);
        return 0;
    }
    if (s.exists(-3) && s.cls(-3) == 0x5D && s.cls(-2) == 0x83 && s.feat(-2) % 6 == 2 && s.cat(-1) == kCatNoun) {
        // "il est certain que": the word before is the attribute, an
        // adjective; its other readings ("certain" a determiner) go, or
        // they would keep the sentence's later findings from the host.
        Conjunction(s);
        s.setFeat(0, 1);
        s.setCls(-1, 'B');
        s.keepOne(-1);
        return 0;
    }
    if (s.exists(-4) && s.is(-4, "ce") && s.is(-3, "n'") && s.is(-2, "est") && s.is(-1, "pas")) {
        Conjunction(s);
        s.setFeat(0, 1);
        return 0;
    }
    if (s.exists(-2) && s.starts(-1, "autre")) {
        s.adverbParts(-1, 0);
        return 0;
    }
    if (elided && s.exists(2) && s.starts(1, "elle") && s.cat(2) == kCatNoun && s.count(2) == 1)
        return static_cast<u16>(513 + s.i);
    if (s.cat(-1) == kCatDemonstrative) return 0;
    ComparisonScan(s);
    return 0;
}

// "plus froides que prévu", "moins cher qu'annoncé": a participle alone
// after the "que" of a comparison stands for a clause whose subject and
// auxiliary are left out ("que ce qui était prévu"); with "que" it makes an
// adverb, invariable, as "comme prévu" does.
bool LoneParticipleAfter(const Site& s) {
    if (!s.exists(1)) return false;
    const i32 k = s.i + 1;
    bool participle = false;
    for (i32 r = 0; r < rules::Readings(k); ++r)
        participle |= rules::Cat(k, r) == kCatPastParticiple || (rules::Cat(k, r) == kCatNoun && rules::Cls(k, r) >= 0x80);
    if (!participle) return false;
    return !s.exists(2) || s.cat(2) == kCatComma || s.cat(2) == kCatCoordinating || s.cat(2) == kCatSign;
}

}  // namespace

u16 ApplyQueRules(const Site& s) {
    u16 r = 0;
    gComparisonQue = false;
    s.keepOne(0);
    if (!s.clsIs(0, kClassConjunctionPart, kClassAdverbPart)) {
        s.set(0, kCatRelative, kClassRelative, 0x00);
        if (s.exists(-4) && s.cls(-4) == 0x5D && s.cls(-3) == 0x16 && s.firstByte(-2) == 'y' && s.cls(-1) == 0xC2) {
            s.setCat(0, kCatAdverb);
        } else if (s.n == kQue && s.exists(1) && s.sameText(-1, 1) && s.isOneOf(-1, kVailleCoute)) {
            s.adverbParts(-1, 1);  // "vaille que vaille"
        } else if (s.is(-1, "rien")) {
            s.setCat(-1, kCatAdverb);
            s.setCat(0, kCatAdverb);
        } else {
            r = QueLocution(s);
        }
        // Step 7: after an adverb or a preposition.
        if ((s.i == 1 || s.cls(-2) != 0x83) && s.cat(0) == kCatRelative &&
            ((s.cat(-1) == kCatAdverb && s.cls(-1) == kClassAdverb) || (s.count(-1) > 1 && s.cat1(-1) == kCatAdverb) ||
             s.cat(-1) == kCatPreposition)) {
            s.keepOne(-1);
            s.setCat(-1, kCatAdverb);
            if (s.exists(1) && s.cat(1) == kCatNoun)
                s.setCat(0, kCatAdverb);
            else
                Conjunction(s);
        }
        // A relative pronoun stands after its antecedent, a noun or a
        // pronoun: right after a verb ("il déclare que", "vérifier que",
        // "craignant que") or after "tel" ("des villes telles que Paris"),
        // "que" opens a clause.
        if (s.cat(0) == kCatRelative && (VerbOnly(s, -1) || s.starts(-1, "tel") || ConjunctiveNoun(s) || DurationQue(s)))
            Conjunction(s);
        // "tous" set after the verb bears on its subject and leaves the
        // verb's completive after it: "nous savons tous que".
        if (s.cat(0) == kCatRelative && s.exists(-2) && s.isOneOf(-1, kAllPlural) && VerbOnly(s, -2)) Conjunction(s);
        // The same over the verb's indirect object when that is a name or
        // a neuter demonstrative, which take no relative "que" of their
        // own: "il déclare à Pierre que", "on ajoute à cela que".
        if (s.cat(0) == kCatRelative && s.exists(-3) && s.is(-2, MR("à")) && VerbOnly(s, -3) &&
            (s.cls(-1) == '@' || s.isOneOf(-1, kNeuterDemonstratives)))
            Conjunction(s);
        // Not where "que" was just reported as part of a misspelt word
        // ("qu'elle maison" for "quelle").
        if (r == 0 && s.cat(0) == kCatRelative && (NoVerbAfter(s) || CleftComplement(s))) Conjunction(s);
        // The restrictive "ne ... que" before the complement leaves the
        // "que" after it to open the clause ("ce n'est qu'à Paris que je
        // vis"): the scan read it as a second restriction.
        if (r == 0 && s.cat(0) == kCatAdverb && !gComparisonQue && CleftComplement(s)) Conjunction(s);
        if (r == 0 && s.cat(0) == kCatRelative && !(s.exists(-1) && s.cat(-1) == kCatDemonstrative) &&
            CompleteClause(s))
            Conjunction(s);
        if (r == 0 && s.cat(0) == kCatRelative && CompletiveAfterIncise(s)) Conjunction(s);
        if (r == 0 && s.cat(0) == kCatRelative && CompletiveAfterIndirectObject(s)) Conjunction(s);
        if (r == 0 && s.cat(0) == kCatRelative && CompletiveAfterDirectObject(s)) Conjunction(s);
        if (r == 0 && s.cat(0) == kCatRelative && SameAsComparison(s)) ComparisonQue(s);
        // "que ce soit", "que ce fût": "être" takes no object, so "que"
        // before "ce" and its subjunctive opens the clause.
        if (s.cat(0) == kCatRelative && s.exists(2) && s.is(1, "ce") && s.isOneOf(2, kCeSoit)) Conjunction(s);
        if (s.cat(0) != kCatAdverb && RestrictiveQue(s)) {
            s.setCat(0, kCatAdverb);
            s.setFeat(0, 0);
        }
        // The restriction bears on a group: before a whole clause, its
        // subject and its verb, "que" is the verb's completive ("je ne peux
        // concevoir que mon pays est", "rien ne justifie que le Conseil se
        // réserve").
        if (r == 0 && s.cat(0) == kCatAdverb && !gComparisonQue && s.exists(1) && ClauseOpens(s.i + 1, true))
            Conjunction(s);
        // Step 8: "tout que" for "tout ce que".
        if (s.cat(0) == kCatRelative && s.is(-1, "tout") &&
            (s.i == 1 || s.cat(-2) == kCatRelative || s.cat(-2) > kCatContracted)) {
            gErrorExtent = 9999;
            r = static_cast<u16>(768 + s.i);
        }
    }
    const bool comparison = gComparisonQue && s.cat(0) == kCatAdverb && s.cls(0) == kClassConjunction;
    if (comparison && LoneParticipleAfter(s)) {
        s.keepOne(1);
        s.adverbParts(0, 1);
        s.setFeat(1, 0);
        return r;
    }
    if (s.cat(0) == kCatAdverb && !s.clsIs(0, kClassConjunctionPart, kClassAdverbPart) && !comparison)
        s.setCls(0, kClassAdverb);
    return r;
}

u16 ApplyConjunctionRules(const Site& s) {
    if (s.n == kEt && s.exists(1) && s.starts(1, "demi")) s.setFeat(1, 0);
    if (s.n == kNi) s.keepOne(0);
    if (!(s.exists(1) && s.mode == 1) || s.cls(-1) < 'B') return 0;
    // The next word takes the reading of the category of the word before.
    if (s.count(-1) == 1 && s.count(1) > 1) {
        const i32 j = s.findReading(1, s.cat(-1));
        if (j >= 0 && !(s.cls(-1) >= 0x7F && s.word(1).ReadingFeatures.ClampedAt(j) != s.feat(-1))) {
            s.setCat(1, s.cat(-1));
            s.copyToReading0(1, j);
            s.keepOne(1);
        }
    }
    // Coordinated verbs of different persons: "je mange et boit".
    if (s.count(-1) != 1 || s.count(1) != 1 || s.cat(-1) != kCatVerb || s.cat(1) != kCatVerb) return 0;
    const i32 a = s.feat(-1);
    const i32 b = s.feat(1);
    auto shared = [](i32 slot) { return slot == 6 || slot == 8 || slot == 30 || slot == 32 || slot == 48; };
    if ((a - b) % 6 == 0) return 0;
    if (a < 6 || a > 51 || b < 6 || b > 51) return 0;
    if ((a == 51 && !shared(b)) || (b == 51 && !shared(a))) return static_cast<u16>(257 + s.i);
    if (a == 51 || b == 51) return 0;
    return static_cast<u16>(257 + s.i);
}

}  // namespace french
