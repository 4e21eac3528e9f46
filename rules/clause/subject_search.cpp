// The subject of a French verb segment: looked for backwards from the
// verb, then after it (inversion, questions); the verb takes the subject's
// gender, and number or person where its form leaves them open, and the
// two are linked. A verb whose person or number clashes with its subject,
// or that finds none, is reported as rule 44 (kind 2).
#include "frame/mac_roman_literal.h"
#include "rules/clause/clause_verbs.h"
#include "rules/french/french_verb.h"

namespace clause_verbs {

using namespace rules;

namespace {

void StartSearch(ClauseFrame& f) {
    f.relativeSeen = 0;
    f.coordinatedVerb = 0;
    f.subjectCount = 0;
    f.groupCount = 0;
    f.bracketCount = 0;
    f.groupCandidate = 0;
    f.matchFound = 0;
    f.participleNext = 0;
    f.infinitiveNext = 0;
    f.searchDetail = 3;
    f.clashSubject = -1;
}

// Segment s holds a subject pronoun pair, a personal pronoun or a
// pronoun of class 'X' or '\'.
bool PronounSegment(i32 s) {
    const i32 w = First(s);
    return Kind(s) == 26 || Cat(w) == 2 || Cls(w) == 'X' || Cls(w) == '\\';
}

bool RelativeGroup(i32 s) { return Cat(First(s)) == 5 && Kind(s) == 24; }

// Only the verb's object or reflexive pronouns stand between segment k and
// verb segment i.
bool ObjectPronounsOnly(i32 k, i32 i) {
    for (i32 s = k + 1; s < i; ++s)
        if (Kind(s) != 26 && Cat(First(s)) != 2) return false;
    return true;
}

// Opened by a relative pronoun, or by a preposition and a relative pronoun,
// or by one with "à" fused in ("auxquels sont associées des nécropoles"),
// which the relative walk reads as a determiner and which is a complement
// like "à laquelle".
bool RelativeOpening(i32 s) {
    static const char* const kFused[] = {"auquel", "auxquels", "auxquelles", nullptr};
    const i32 w = First(s);
    return Cat(w) == 5 || (Cat(w) == 15 && Cat(w + 1) == 5) || (Kind(s) == 23 && IsOneOf(w, kFused));
}

// "le plus" or "le moins" grouped alone inside a clause: the adverb of a
// superlative, no noun group ("les choses qui le plus nous importent").
// Opening the sentence it may be the noun ("Le plus sera fait").
bool SuperlativeAdverb(i32 k) {
    static const char* const kDegrees[] = {"plus", "moins", nullptr};
    const i32 w = First(k);
    return k > 0 && Last(k) == w + 1 && Is(w, "le") && IsOneOf(w + 1, kDegrees) && Cat(w + 1) == 18;
}

// A complement opened by a preposition.
bool PrepositionalComplement(i32 s) { return Kind(s) == 23 && Cat(First(s)) == 15; }

// Segment s is a comma, "et" or "ou" alone, joining members of a list.
bool MemberLink(i32 s) {
    static const char* const kLinks[] = {",", "et", "ou", nullptr};
    return First(s) == Last(s) && IsOneOf(First(s), kLinks);
}

// Segment s closes an infinitive that a preposition opens, with its
// participle, its object pronouns and the groups it governs ("au lieu de
// souligner la thématique du livre", "après avoir persuadé l'empereur de
// l'en charger", an infinitive it governs included): the segment of the
// infinitive, else -1.
i32 InfinitiveComplementStart(i32 s) {
    // An infinitive right before the verb, with nothing of its own after
    // it and no comma, governs that word ("d'avoir affrontes ces gens").
    if (Kind(s) == 13 && (LastSegment(s) || Kind(s + 1) != 21)) return -1;
    for (; s > 0; --s) {
        if (Kind(s) == 13 && Cat(First(s)) == 15) return s;
        if (Kind(s) == 13) continue;
        const u8 c = Cat(First(s));
        if (Kind(s) != 23 && Kind(s) != 10 && Kind(s) != 11 && Kind(s) != 26) return -1;
        if (Kind(s) == 23 && c != 15 && c != 9 && c != 7 && c != 8 && c != 2) return -1;
    }
    return -1;
}

// The relative pronoun group before verb i when only complements opened
// by a preposition (an infinitive among them, with what it governs: "qui
// au lieu de souligner la thématique du livre y ajoute") or the adverb of
// a superlative, commas and the verb's object pronouns stand between
// them, at least one complement among them ("qui en 1504 ne dépassait
// pas", "ceux qui à Paris se sont illustrés", "qui pour vous sollicite",
// "qui le plus nous importent"):
// the relative is the verb's subject across them; -1 when there is none.
i32 RelativeAcrossComplements(i32 i) {
    bool complement = false;
    i32 s = i - 1;
    for (; s > 0; --s) {
        if (PrepositionalComplement(s) || SuperlativeAdverb(s)) {
            complement = true;
        } else if (const i32 t = InfinitiveComplementStart(s); t > 0 && !PronounSegment(s)) {
            complement = true;
            s = t;
        } else if (!PronounSegment(s) && !(Kind(s) == 21 && Is(First(s), ","))) {
            break;
        }
    }
    return complement && s >= 0 && s < i - 1 && RelativeGroup(s) ? s : -1;
}

// Step 2: whether the verb shares an earlier verb's subject, and whether
// a relative pronoun opens its subject segment.
void CoordinationFlags(ClauseFrame& f, i32 i) {
    const i32 v = First(i);
    const bool last = LastSegment(i);
    if (Kind(i - 1) == 16 || (Kind(i - 1) == 21 && !last && Kind(i + 1) == 16)) f.coordinatedVerb = 1;
    if (Kind(i - 1) == 21 && Kind(i - 2) == 14) {
        const u8 a = Feat(v);
        const u8 b = Feat(First(i - 2));
        if ((a < 48 && a % 6 == b % 6) || (a >= 51 && a == b)) f.coordinatedVerb = 1;
    }
    if (RelativeGroup(i - 1)) f.relativeSeen = 1;
    const auto further = [&](i32 s) {
        if (Kind(s) == 16 || (Kind(s) == 21 && (last || Kind(i + 1) == 16))) f.coordinatedVerb = 1;
        if (RelativeGroup(s)) f.relativeSeen = 1;
    };
    if (i > 1 && PronounSegment(i - 1)) further(i - 2);
    if (i > 2 && PronounSegment(i - 2) && Cat(First(i - 1)) == 2) further(i - 3);
    if (i > 3 && Kind(i - 3) == 21 && Kind(i - 2) == 23 && Kind(i - 1) == 21 && RelativeGroup(i - 4))
        f.relativeSeen = 1;
    if (RelativeAcrossComplements(i) >= 0) f.relativeSeen = 1;
}

// Brackets and dash incises between the verb and candidate k.
u16 Brackets(i32 i, i32 k) {
    u16 n = 0;
    for (i32 w = First(i); w > First(k); --w) {
        const bool dash = Begins(w, "-") && w >= 1 && !Begins(w - 1, "-");
        if (Begins(w, "(") || Begins(w, ")") || dash) ++n;
    }
    return n;
}

// A verb with its hyphenated subject between commas is an incise ("Les
// tiroirs, dit-on, ont été vidés"): a clause of its own that the subject
// of the verb after it spans.
bool Incise(i32 k) { return k > 0 && Kind(k - 1) == 21 && Kind(k + 1) == 21 && french_verb::FusedSubject(First(k)); }

// A group opened by "du" or "des" whose number clashes with the verb's
// is "de" and an article, the place the inverted subject comes from ("Du
// tronc poussent les branches", "Des champs monte une odeur"): no free
// group that would take the subject after the verb.
bool ContractedPlace(i32 i, i32 k) {
    static const char* const kContracted[] = {"du", "des", nullptr};
    const u8 a = Seg(i).Number;
    const u8 b = Seg(k).Number;
    return Kind(k) == 24 && IsOneOf(First(k), kContracted) && a != 0 && b != 0 && a != b;
}

// A group opened by "quel" that opens the sentence or follows a sign,
// whose number clashes with the verb's, before a noun group after the
// verb, is the verb's fronted object: the subject stands after the verb
// ("Quelle chanson chantaient les sirènes ?").
bool NounGroupAfter(i32 i);

bool FrontedQuelObject(i32 i, i32 k) {
    static const char* const kQuel[] = {"quel", "quelle", "quels", "quelles", nullptr};
    const i32 w = First(k);
    if (Kind(k) != 24 || !IsOneOf(w, kQuel) || (w > 0 && Cat(w - 1) != 20 && Cat(w - 1) != 21)) return false;
    const u8 a = Seg(i).Number;
    const u8 b = Seg(k).Number;
    return a != 0 && b != 0 && a != b && NounGroupAfter(i) && Seg(i + 1).Number == a;
}

// Only a comma stands between group k and verb i: a subject is not set
// off from its verb by a comma alone, so the group is a vocative or a
// clause of its own, and the verb may have its subject after it ("—O
// maman, demandèrent Jean et Marie").
bool CommaBeforeVerb(i32 i, i32 k) { return k == i - 2 && Kind(i - 1) == 21 && Is(First(i - 1), ","); }

// Segment s is a complement opened by "entre": the preposition names two
// members or more, so "et" after its first member joins the second to it.
bool BetweenComplement(i32 s) { return s >= 0 && Kind(s) == 23 && Is(First(s), "entre"); }

// Candidate k belongs to the complement before "et", "ou" or "ni": the
// second member after "entre" ("la fusion entre eux et les Espagnols
// affaiblit"), or a stressed pronoun closing a complement opened by a
// preposition ("entre lui et moi survient", "pour toi et moi"). Either
// way it is no subject.
bool PronounInComplement(i32 k) {
    static const char* const kStressed[] = {"moi", "toi", "eux", "soi", nullptr};
    static const char* const kLinks[] = {"et", "ou", "ni", nullptr};
    if (k < 2 || Kind(k - 1) != 16 || !IsOneOf(First(k - 1), kLinks)) return false;
    if (BetweenComplement(k - 2) && Is(First(k - 1), "et")) return true;
    return First(k) == Last(k) && IsOneOf(First(k), kStressed) && Kind(k - 2) == 23 && Cat(First(k - 2)) == 15;
}

bool NumbersClash(i32 i, i32 k);
bool ComplementMemberAfterEt(i32 i, i32 k);

// "tel que" after a group gives examples of it, no clause: the groups
// after "que", up to verb i, are no subject of that verb, nor does that
// "que" open the verb's clause, when they close before it with a comma
// ("la fréquence des effets, tels que fièvre, douleurs, maux de tête,
// survenant après la prise, peut"), when they make a list ("des
// réactions telles que rougeur, gonflement ou douleur peuvent"), or
// when the one group, standing right before the verb past its object
// pronouns, does not share its number ("des œuvres telles que Guernica
// donnent"). A verb, a subject pronoun or a relative among them makes
// "que" open a clause ("tel que je le vois", "tels que la loi les
// prévoit"). The "que" segment, else -1.
i32 TelQueExamples(i32 i) {
    static const char* const kQue[] = {"que", "qu'", nullptr};
    static const char* const kLinks[] = {"et", "ou", "ni", nullptr};
    i32 q = i - 1;
    while (q > 0 && Kind(q) != 17 && Kind(q) != 14 && Kind(q) != 22) --q;
    if (q < 1 || Kind(q) != 17 || First(q) != Last(q) || !IsOneOf(First(q), kQue) || !Begins(First(q) - 1, "tel"))
        return -1;
    // The verb's object pronouns after the examples.
    i32 end = i;
    while (end - 1 > q && (Kind(end - 1) == 26 || (Kind(end - 1) == 23 && Cat(First(end - 1)) == 2))) --end;
    i32 groups = 0;
    bool list = false;
    for (i32 s = q + 1; s < end; ++s) {
        const u8 kind = Kind(s);
        const u8 c = Cat(First(s));
        if (c == 1 || c == 2 || c == 5) return -1;
        if (kind == 21) {
            list = list || (groups > 0 && s + 1 < end);
        } else if (kind == 16) {
            if (!IsOneOf(First(s), kLinks)) return -1;
            list = list || groups > 0;
        } else if (kind == 23 || kind == 24) {
            if (c != 15 && c != 9) ++groups;
        } else if (kind != 10 && kind != 11 && kind != 12 && kind != 13 && kind != 15) {
            return -1;
        }
    }
    if (groups == 0) return -1;
    if (Kind(end - 1) == 21) return q;
    if (list) return end == i ? q : -1;
    const u8 c = Cat(First(q + 1));
    return (Kind(q + 1) == 23 || Kind(q + 1) == 24) && c != 15 && c != 9 && NumbersClash(i, q + 1) ? q : -1;
}

// Group k follows a complement opened by a preposition and "et", "ou" or
// a comma, and a list that "et" or "ou" closes goes on after it: the list
// repeats the complement without its preposition ("à Angers en 1432,
// Poitiers en 1432 et Bordeaux en 1441 s'ouvrent des universités"). A
// member whose number is not that of verb i, when a noun group of the
// verb's number follows the verb, is no group before the verb's subject.
bool ComplementListMember(i32 i, i32 k) {
    static const char* const kClosing[] = {"et", "ou", nullptr};
    if (k < 2 || Kind(k) != 24 || !PrepositionalComplement(k - 2) || !MemberLink(k - 1)) return false;
    const i32 link = First(k - 1);
    const u8 n = Seg(i).Number;
    if (n == 0 || Seg(k).Number == 0 || Seg(k).Number == n || !NounGroupAfter(i) || Seg(i + 1).Number != n)
        return false;
    if (!Is(link, ",")) return true;
    for (i32 s = k + 1; s + 1 < i; ++s) {
        if (Kind(s) == 16 && First(s) == Last(s) && IsOneOf(First(s), kClosing)) return Kind(s + 1) == 24;
        if (!PrepositionalComplement(s)) return false;
    }
    return false;
}

bool ListLink(i32 s);

// After verb k and its complements the list of verbs goes on: commas and
// more verbs, up to "et", "ou", "mais" or "puis" and the last one.
bool VerbListGoesOn(i32 k) {
    for (i32 s = k + 1; s + 1 < SegCount(); ++s) {
        const u8 kind = Kind(s);
        if (kind == 10 || kind == 11 || kind == 13 || kind == 23) continue;
        if (!ListLink(s)) return false;
        i32 v = s + 1;
        while (v + 1 < SegCount() && (Kind(v) == 26 || (Kind(v) == 23 && Cat(First(v)) == 2))) ++v;
        if (Kind(v) != 14) return false;
        if (Kind(s) == 16) return true;
        s = v;
    }
    return false;
}

// Verb segment k follows "et", "ou", "mais" or "puis" right after an
// earlier verb and that verb's complements: the two share one subject
// and make one clause ("le chat qui mange et dort est gris", "qui ont été
// et continuent à être les victimes"). So does a verb after a comma in a
// list of verbs that such a link closes ("qui mange, boit et dort").
bool JoinedVerb(i32 k) {
    if (k < 2 || !ListLink(k - 1)) return false;
    if (Kind(k - 1) != 16 && !VerbListGoesOn(k)) return false;
    for (i32 s = k - 2; s >= 0; --s) {
        const u8 kind = Kind(s);
        if (kind == 14) return true;
        if (kind != 10 && kind != 11 && kind != 13 && kind != 23 && kind != 26) return false;
    }
    return false;
}

// The counts kept while walking back over candidate k.
void KeepCounts(ClauseFrame& f, i32 i, i32 k) {
    const i32 w = First(k);
    const bool clause =
        Kind(k) == 14 && Seg(k).State != 2 && f.coordinatedVerb == 0 && !Incise(k) && !JoinedVerb(k);
    const bool counted = clause || Kind(k) == 17 || Kind(k) == 22 || RelativeOpening(k);
    if (counted) {
        bool keepRelative = false;
        if (f.subjectCount > 0 || Cat(w) != 5) f.relativeSeen = 0;
        else keepRelative = f.relativeSeen == 1;
        if (!keepRelative && Cat(w) == 5 && Kind(k + 1) == 21 &&
            (Kind(i - 1) == 21 || (Kind(i - 1) == 26 && Kind(i - 2) == 21)))
            f.relativeSeen = 1;
        if (Even(f.bracketCount) && !(k == i - 2 && Kind(i - 1) == 16)) ++f.subjectCount;
    }
    if (Kind(k) == 17) f.coordinatedVerb = 0;
    if (Kind(k) == 24 && Seg(k).State == 0 && Even(f.subjectCount) && Even(f.bracketCount) && !SuperlativeAdverb(k) &&
        !ContractedPlace(i, k) &&
        !FrontedQuelObject(i, k) && !CommaBeforeVerb(i, k) && !PronounInComplement(k) && !ComplementListMember(i, k) &&
        !ComplementMemberAfterEt(i, k))
        ++f.groupCount;
}

// Only an aside in brackets, opened in group k or right after it and
// closed right before verb i, stands between the two ("sainte Elisa (ou
// Elesa) est venue").
bool BracketAsideBetween(i32 k, i32 i) {
    const i32 close = First(i) - 1;
    if (k + 1 >= i || close <= First(k) || !Is(close, ")")) return false;
    for (i32 w = close - 1; w > First(k); --w) {
        if (Is(w, ")")) return false;
        if (Is(w, "(")) return w < First(k + 1);
    }
    return false;
}

// A noun without determiner that opens a clause right before the verb or
// its clitic pronouns names its subject as a name does ("Papa s'est
// fâché", "maman met la table"), a group of its own or a noun the groups
// left without a function ("«Bravo!» Louis rit"): a complement after a
// verb or a preposition stands elsewhere, a vocative between commas.
bool BareNounSubject(i32 i, i32 k) {
    const i32 w = First(k);
    if ((Kind(k) != 23 && Kind(k) != 10) || Cat(w) != 10 || (w > 0 && Cat(w - 1) >= 11 && Cat(w - 1) <= 15))
        return false;
    // A noun left out of the groups opens its clause only after a sign, a
    // conjunction or an adverb, not inside a noun group's run of words.
    const u8 before = w > 0 ? Cat(w - 1) : 20;
    if (Kind(k) == 10 && before != 16 && before != 18 && before != 20 && before != 21) return false;
    return ObjectPronounsOnly(k, i) || BracketAsideBetween(k, i);
}

// Word w is a collective noun, or one of a share or a count ("moitié",
// "foule", "dizaine").
bool CollectiveNoun(i32 w) {
    static const char* const kCollectives[] = {
        MR("quantité"), MR("moitié"), "partie", "fraction", "part", MR("majorité"), MR("minorité"),
        "plupart", "tiers", "quart", "foule", "multitude", MR("infinité"), "tas", "paquet", "ensemble", "dizaine",
        "douzaine", "quinzaine", "vingtaine", "trentaine", "centaine", "millier", nullptr};
    return IsOneOf(w, kCollectives);
}

// A group headed by a collective or a quantity noun takes a verb in the
// plural as well as in the singular: the verb may agree with the many it
// names ("la majorité sont venus", "une dizaine de voix s'élevèrent",
// "l'ensemble de ces points de vue permettaient"); "nombre" and the
// nouns of a share or a set so only after "un" or "une" ("un grand nombre",
// "un pourcentage élevé de joueurs sont", not "le nombre", "le
// pourcentage").
bool CollectiveSubject(i32 k) {
    static const char* const kAfterUn[] = {"nombre", "pourcentage", "proportion", MR("poignée"), MR("série"), nullptr};
    static const char* const kUn[] = {"un", "une", nullptr};
    if (Seg(k).Number != 1 || Seg(k).Person != 3) return false;
    return CollectiveNoun(Last(k)) || (IsOneOf(Last(k), kAfterUn) && IsOneOf(First(k), kUn));
}

// A group that can be a member of a coordinated subject: a subject group
// or a noun group that no preposition opens.
bool SubjectMember(i32 s) {
    const u8 c = Cat(First(s));
    return Kind(s) == 24 || (Kind(s) == 23 && c != 15 && c != 9 && c != 2);
}

// Subject k closes a coordination of groups ("Paul et elle", "ni l'un ni
// l'autre", "l'un comme l'autre", "Pierre, Jean, Marc"; a list without a
// conjunction only of names): the person the plural verb takes, the first before the second
// before the third; 0 when k is no such member.
u8 CoordinatedPerson(i32 k) {
    static const char* const kLinks[] = {"et", "ou", "ni", "comme", nullptr};
    u8 person = Seg(k).Person;
    i32 members = 1;
    for (i32 s = k; s >= 2 && SubjectMember(s - 2); s -= 2) {
        const bool conjunction = Kind(s - 1) == 16 && IsOneOf(First(s - 1), kLinks);
        const bool names = Kind(s - 1) == 21 && Cls(Last(s)) == '@' && Cls(Last(s - 2)) == '@';
        if (!conjunction && !names) break;
        ++members;
        const u8 p = Seg(s - 2).Person;
        if (p >= 1 && p < person) person = p;
    }
    return members > 1 ? person : 0;
}

// The inverted subject k opens a list of groups joined by commas, closed
// or not by "et", "ou" or "ni" ("qu'entretiennent Paul et Marie", "Quels
// que soient le carnage, l'abomination, le crime commis"): the person of
// the whole as in CoordinatedPerson, else 0. A subject pronoun after a
// comma opens the next clause ("..., nous les poursuivrons").
u8 CoordinatedAfter(i32 k) {
    static const char* const kLinks[] = {"et", "ou", "ni", nullptr};
    u8 person = Seg(k).Person;
    i32 members = 1;
    bool conjunction = false;
    for (i32 s = k; !LastSegment(s + 1) && SubjectMember(s + 2); s += 2) {
        conjunction = Kind(s + 1) == 16 && IsOneOf(First(s + 1), kLinks);
        const bool comma = Kind(s + 1) == 21 && Is(First(s + 1), ",") && Cat(First(s + 2)) != 1;
        if (!conjunction && !comma) break;
        ++members;
        const u8 p = Seg(s + 2).Person;
        if (p >= 1 && (person == 0 || p < person)) person = p;
        if (conjunction) break;
    }
    return members > 1 ? person : 0;
}

// "nous" and "vous" as subject pronouns: their group leaves the number
// open for the attribute ("vous êtes gentil"), but the verb is always in
// the plural, the polite and the formal uses included.
bool PluralPersonPronoun(i32 k) {
    const i32 w = First(k);
    return First(k) == Last(k) && Cat(w) == 1 && (Is(w, "nous") || Is(w, "vous"));
}

// The relative "qui" of segment k closes complements that one
// preposition opens, repeated and joined by commas or "et", "ou" ("de la
// sphère intime, de la sphère privée, de la sphère publique qui se
// définissent"): it may stand for them all, and a plural verb agrees.
bool RelativeAfterComplementList(i32 k) {
    if (k < 3 || Kind(k) != 24 || First(k) != Last(k) || !Is(First(k), "qui")) return false;
    const i32 s = k - 1;
    if (!PrepositionalComplement(s) || !PrepositionalComplement(s - 2) || !MemberLink(s - 1)) return false;
    return CompareStrings(W(First(s)).WordText, W(First(s - 2)).WordText) == kCompareEqual;
}

// Subject k is a quoted title or phrase: its quotation opens at its first
// word and closes before verb i ("Les Misérables" est un roman). Words
// quoted with their verb make a statement of their own ("dire "les
// enfants sont partis""), whose verb agrees as any other.
bool QuotedName(i32 i, i32 k) {
    const u16 q = W(First(k)).QuoteFlags;
    if (q == 0 || q >= 0x2000) return q != 0;
    for (i32 w = First(k); w < First(i); ++w)
        if (W(w).QuoteFlags < 0x2000 && (W(w).QuoteFlags & 2) != 0) return true;
    return false;
}

// The numbers of verb segment i and subject k clash.
bool NumbersClash(i32 i, i32 k) {
    const u8 a = Seg(i).Number;
    const u8 b = PluralPersonPronoun(k) ? 2 : Seg(k).Number;
    if (a == b || b == 0 || (a == 1 && QuotedName(i, k))) return false;
    if (a == 2 && (CollectiveSubject(k) || RelativeAfterComplementList(k))) return false;
    const u8 p = CoordinatedPerson(k);
    return !(a == 2 && p != 0 && PersonsAgree(Seg(i).Person, p));
}

// Verb segment i agrees with subject k in number and in person.
bool AgreesWith(i32 i, i32 k) { return !NumbersClash(i, k) && PersonsAgree(Seg(i).Person, Seg(k).Person); }

// A demonstrative pronoun segment before a relative pronoun heads the
// relative's clause as a noun group does ("Tout ce qui ne peut nuire est
// permis", "ce que tu dis reste vrai").
bool DemonstrativeAntecedent(i32 k) {
    return Kind(k) == 4 && !LastSegment(k) && Kind(k + 1) == 24 && Cat(First(k + 1)) == 5;
}

// A demonstrative pronoun standing alone before the verb, past its
// object pronouns, is its subject when it opens its clause ("comme cela
// se pratique", "mais ça suffit"); after a verb it is that verb's object
// ("on fait ça a la va-vite").
bool DemonstrativeSubject(i32 i, i32 k) {
    if (Kind(k) != 23 || Cat(First(k)) != 4 || First(k) != Last(k)) return false;
    if (k > 0) {
        const u8 before = Kind(k - 1);
        const bool opens = before == 16 || before == 17 || before == 21 || before == 22 || Cat(First(k - 1)) == 5 ||
                           Cat(First(k) - 1) == 20;
        if (!opens) return false;
    }
    return ObjectPronounsOnly(k, i);
}

// "après", "avant" or "depuis" and a demonstrative pronoun opening the
// clause right before the verb, past its object pronouns, with no noun
// group after the verb to be its inverted subject: the first word is the
// adverb and the pronoun the subject ("mais après ça allait mieux",
// "depuis cela va bien"; not "Après cela vint la guerre").
bool DemonstrativeAfterAdverb(i32 i, i32 k) {
    static const char* const kAdverbs[] = {MR("après"), "avant", "depuis", nullptr};
    static const char* const kPronouns[] = {MR("ça"), "cela", "ceci", nullptr};
    const i32 w = First(k);
    if (Kind(k) != 23 || Last(k) != w + 1 || !IsOneOf(w, kAdverbs) || !IsOneOf(w + 1, kPronouns)) return false;
    if (k > 0 && Kind(k - 1) != 16 && Kind(k - 1) != 17 && Kind(k - 1) != 21) return false;
    return ObjectPronounsOnly(k, i) && !NounGroupAfter(i);
}

// "nul" or "nulle" standing alone before a verb that "ne" denies, past
// its object pronouns, is the indefinite pronoun subject ("et nul n'y
// contredit", "Nul ne sait").
bool NegatedNulSubject(i32 i, i32 k) {
    static const char* const kNul[] = {"nul", "nulle", nullptr};
    static const char* const kNe[] = {"ne", "n'", nullptr};
    const i32 w = First(k);
    if (w != Last(k) || !IsOneOf(w, kNul) || !ObjectPronounsOnly(k, i))
        return false;
    for (i32 x = w + 1; x < First(i); ++x)
        if (Cls(x) == 22 || IsOneOf(x, kNe)) return true;
    return false;
}

bool ChosenSubject(const ClauseFrame& f, i32 i, i32 k) {
    const i32 w = First(k);
    const bool group = Kind(k) == 24 || DemonstrativeAntecedent(k);
    if ((BareNounSubject(i, k) || DemonstrativeSubject(i, k) || DemonstrativeAfterAdverb(i, k)) &&
        Even(f.subjectCount) && Even(f.bracketCount))
        return true;
    if (f.relativeSeen == 1 && Even(f.bracketCount)) {
        if (group || (Kind(k) == 23 && Cat(w) != 2 && Seg(k).State != 4)) return true;
    } else if (group && Even(f.subjectCount) && Even(f.bracketCount)) {
        if (Cat(w) != 5) return true;
        if (f.coordinatedVerb == 1 && k >= 1 && Kind(k - 1) != 17 && Seg(k).State == 2 && k != i - 1) return true;
    }
    return k == i - 1 && Kind(k) == 23 && Begins(First(i) - 1, "qui");
}

// An infinitive segment opening a clause, after its object pronouns if
// any, is the verb's subject ("Partir est difficile", "Si venir coûte
// autant", "S'y rendre est long").
bool InfinitiveSubject(i32 k) {
    if (Kind(k) != 13 || Cat(First(k)) == 15) return false;
    i32 s = k;
    while (s > 0 && Kind(s - 1) == 23 && Cat(First(s - 1)) == 2) --s;
    return s == 0 || Kind(s - 1) == 21 || Kind(s - 1) == 17 || Cat(First(k) - 1) == 20;
}

void LinkSegments(i32 a, i32 b) {
    W(Last(a)).LinkedWord = static_cast<u16>(b);
    W(Last(b)).LinkedWord = static_cast<u16>(a);
}

// Step 7: the subject k before the verb.
void TakeSubjectBefore(ClauseFrame& f, i32 i, i32 k) {
    const i32 v = First(i);
    const i32 w = First(k);
    SegmentRecord& verb = EditSeg(i);
    SegmentRecord& subject = EditSeg(k);
    f.matchFound = 1;
    verb.Gender = subject.Gender;
    // A collective with a plural verb agrees with the many it names: the
    // gender is that of its complement ("la majorité des élèves sont
    // partis"), open when there is none.
    if (verb.Number == 2 && CollectiveSubject(k)) verb.Gender = k + 1 < i && Kind(k + 1) == 23 ? Seg(k + 1).Gender : 0;
    if (Cls(w) == '\\') verb.Number = 0;
    if (Feat(v) > 50 && Feat(v) < 64) {
        verb.Person = subject.Person;
    } else {
        if (Is(w, "on")) {
            verb.Number = 0;
            verb.Gender = 0;
        } else if (subject.Number == 0 && Cat(w) != 2) {
            subject.Number = verb.Number;
        }
        if (Feat(v) > 50) verb.Person = subject.Person;
    }
    W(Last(i)).LinkedWord = static_cast<u16>(Is(w, "qui") && k > 0 ? k - 1 : k);
    W(Last(i)).FunctionCode = 74;
    W(Last(k)).LinkedWord = static_cast<u16>(i);
    f.subjectVerb = i;
    f.verbSubject = k;
}

// A noun group opened by a determiner or a noun follows verb i: the place
// of an inverted subject.
bool NounGroupAfter(i32 i) {
    if (LastSegment(i)) return false;
    const u8 c = Cat(First(i + 1));
    return (Kind(i + 1) == 23 || Kind(i + 1) == 24) && c >= 7 && c <= 10 && c != 9;
}

// A comma, "et", "ou", "puis" or "mais" alone: the link of a list of
// verbs ("qui ne ralliaient pas le camp mais s'agrégeaient en bandes").
bool ListLink(i32 s) {
    static const char* const kLinks[] = {"et", "ou", "puis", "mais", nullptr};
    if (First(s) != Last(s)) return false;
    return (Kind(s) == 21 && Is(First(s), ",")) || (Kind(s) == 16 && IsOneOf(First(s), kLinks));
}

// Only the verb's complements stand between verb v and the link s.
bool ComplementsOnly(i32 v, i32 s) {
    for (i32 k = v + 1; k < s; ++k) {
        const u8 kind = Kind(k);
        if (kind == 14 || kind == 16 || kind == 17 || kind == 21 || kind == 22 || kind == 24 || kind == 26 ||
            Cat(First(k)) == 5)
            return false;
    }
    return true;
}

// Verb i follows a comma or "et", "ou", "puis", then complements opened
// by a preposition, set off by commas or not ("et, par ce moyen,
// parviendront", "et par une spirale aboutit"; not with a noun group after
// the verb, which may be its inverted subject: "et de ces œufs sortiront
// les oiseaux"), and its object or reflexive pronouns if any ("et s'était
// endormi"), that closes the complements of the verb whose subject was
// found last: the verbs of a list share their subject ("Le médecin lui
// prit le pouls, la regarda", "qui le prend dans ses bras et le met").
// Another verb, clause, free group or sign between the two leaves the verb
// to its own search, and so does a verb before "moi" or "toi", which only
// an imperative takes ("Achève-moi").
bool ListedVerb(const ClauseFrame& f, i32 i) {
    static const char* const kStressed[] = {"moi", "toi", nullptr};
    const i32 v = f.subjectVerb;
    if (v < 0 || v >= i || f.verbSubject >= v || IsOneOf(Last(i) + 1, kStressed)) return false;
    i32 s = i - 1;
    while (s > v && (Kind(s) == 26 || (Kind(s) == 23 && Cat(First(s)) == 2))) --s;
    if (s > v && ListLink(s) && ComplementsOnly(v, s)) return true;
    // An infinitive aside between commas ("et, après avoir persuadé
    // l'empereur, supervisa") holds groups of its own: a noun group after
    // the verb does not make it an inverted subject's place.
    bool infinitive = false;
    const auto complement = [&](i32 c) {
        if (Kind(c) == 23 && Cat(First(c)) == 15) return c;
        const i32 t = Kind(c) == 21 ? -1 : InfinitiveComplementStart(c);
        if (t > v + 1) infinitive = true;
        return t > v + 1 ? t : -1;
    };
    const i32 last = s;
    for (;;) {
        if (s <= v + 1) break;
        if (const i32 t = complement(s); t >= 0) s = t - 1;
        else if (ListLink(s) && Kind(s) == 21 && (complement(s - 1) >= 0 || ListLink(s - 1))) --s;
        else break;
    }
    if (NounGroupAfter(i) && !infinitive) return false;
    return s < last && s > v && ListLink(s) && ComplementsOnly(v, s);
}

// A list verb after ", et" or ", ou" whose last verb is that of a clause
// "que" opens right after an earlier verb: the comma closes that clause,
// and the list goes on with the earlier verb's subject ("Elle nia, crut
// que je me moquais d'elle, et faillit se fâcher"). That subject when it
// agrees with verb i, else -1.
i32 SubjectBeforeCompletive(const ClauseFrame& f, i32 i) {
    static const char* const kQue[] = {"que", "qu'", nullptr};
    const i32 link = First(i - 1);
    if (Kind(i - 1) != 16 || link == 0 || !Is(link - 1, ",")) return -1;
    i32 c = f.verbSubject - 1;
    if (c < 1 || Kind(c) != 17 || !IsOneOf(First(c), kQue) || Kind(c - 1) != 14) return -1;
    const i32 k = W(Last(c - 1)).LinkedWord;
    if (k < 0 || k >= c - 1 || Kind(k) != 24) return -1;
    return AgreesWith(i, k) ? k : -1;
}

// The subject verb i shares with the verb before it, in a list or after
// a conjunction, or -1.
i32 ListSubject(const ClauseFrame& f, i32 i) {
    const bool joined = f.coordinatedVerb == 1 && f.subjectVerb >= 0 && f.subjectVerb == i - 2 && Kind(i - 1) == 16;
    return joined || ListedVerb(f, i) ? f.verbSubject : -1;
}

// A verb after a conjunction and a verb whose subject was found shares
// that subject ("les parents qui travaillent et n'ont pas de
// place"): k, or -1 when the two do not agree.
i32 SharedSubject(const ClauseFrame& f, i32 i) {
    const i32 k = ListSubject(f, i);
    if (k < 0) return -1;
    if (!AgreesWith(i, k)) return SubjectBeforeCompletive(f, i);
    return k;
}

}  // namespace

bool SharesListSubject(const ClauseFrame& f, i32 i) { return SharedSubject(f, i) >= 0; }

namespace {

// The subject segment a report names: the nearest free group before the
// verb outside the clauses between them, or -1.
i32 ReportedSubject(const ClauseFrame& f, i32 i) {
    if (i == 0) return f.head >= 0 ? f.head : -1;
    i32 c = 0;
    for (i32 s = i - 1; s >= 0; --s) {
        const i32 w = First(s);
        if ((s == i - 1 && Kind(s) == 16) || (s == i - 2 && Kind(s) == 16 && (Kind(s + 1) == 26 || Kind(s + 1) == 2)))
            ++c;
        if (c == 0 && Kind(s) == 24 && RelativeOpening(s)) return s;
        if (Kind(s) == 14 || Kind(s) == 22 || Cat(w) == 5) ++c;
        if ((c & 1) == 0 && Kind(s) == 24 && Cat(w) != 5 && (Cat(w) != 1 || c == 0)) return s;
    }
    return -1;
}

u16 ReportExtent(const ClauseFrame& f, i32 i) {
    // A verb of a list that disagrees with the subject of the list names
    // that subject ("ils paient une alliance et la scelle").
    if (const i32 k = ListSubject(f, i); k >= 0) return static_cast<u16>(k);
    if (const i32 s = ReportedSubject(f, i); s >= 0) return static_cast<u16>(s);
    const i32 n = SegCount();
    const u8 c = Cat(First(i + 1));
    if (i + 1 < n && Kind(i + 1) == 23 && c != 15 && c != 9 && c != 2) return static_cast<u16>(i + 1);
    for (i32 s = i + 1; s < n; ++s)
        if (Kind(s) == 24) return static_cast<u16>(s);
    return 126;
}

// Step 6: the subject-verb report. 0 lets the walk go on: a refused gate,
// or a segment pending for the missing-link rule.
RuleCode Report(const ClauseFrame& f, i32 i, u16& out) {
    const i32 v = First(i);
    if (!MayReport(kCodeSubjectVerbAgreement, v)) return 0;
    if (f.pendingSegment >= 1 || AfterRule40At(v)) return 0;
    RuleReport r = ReportAt(kCodeSubjectVerbAgreement, v);
    r.variant = 0;  // no letter: the plain subject-verb message
    r.detail = f.searchDetail;
    r.kind = 2;
    r.gender = Seg(i).Gender;
    r.number = Seg(i).Number;
    r.person = Seg(i).Person;
    r.extent = ReportExtent(f, i);
    return CommitClauseReport(r, i, out, true);
}

void NextSegmentFlags(ClauseFrame& f, i32 i) {
    if (LastSegment(i)) return;
    const u8 next = Kind(i + 1);
    if ((next == 10 || next == 11) && Cls(First(i + 1)) >= 128) f.participleNext = 1;
    else if (next == 11 && Kind(i + 2) == 13) f.participleNext = 2;
    f.infinitiveNext = next == 13 ? 1 : 0;
}

// Segment s is a preposition and the object pronouns of the infinitive
// after it, grouped together ("à le" of "comme aimait à le dire Jacques").
bool PrepositionAndPronouns(i32 s) {
    if (Kind(s) != 23 || Cat(First(s)) != 15 || First(s) == Last(s)) return false;
    for (i32 w = First(s) + 1; w <= Last(s); ++w)
        if (Cat(w) != 2) return false;
    return true;
}

// The segment k after verb segment i stands where an inverted subject does.
bool RightAfterVerb(const ClauseFrame& f, i32 i, i32 k) {
    if (k == i + 1) return true;
    if (k == i + 2) return f.infinitiveNext == 1 || f.participleNext == 1;
    // The infinitive's object pronoun may stand alone in its segment ("que
    // ne pouvait le croire Marie") as well as in a pronoun pair, or after
    // the preposition that opens the infinitive.
    if (k == i + 3 && Kind(k - 1) == 13 &&
        (f.infinitiveNext == 1 || ObjectPronounsOnly(i, k - 1) || f.participleNext == 2 ||
         PrepositionAndPronouns(i + 1)))
        return true;
    // The verb group runs over all its participles, those of a passive
    // compound tense included ("De cela a toujours été faite notre vie"),
    // and the infinitive they govern ("dont auraient eu à souffrir les
    // habitants", "qu'aurait pu faire le ministre").
    i32 s = i + 1;
    while (s < k && (Kind(s) == 10 || Kind(s) == 11) && Cat(First(s)) == 11 && Cls(First(s)) >= 128) ++s;
    if (s > i + 1 && s + 1 == k && Kind(s) == 13) ++s;
    return s == k && k > i + 2;
}

bool InvertedGroup(const ClauseFrame& f, i32 i, i32 k) {
    const i32 w = First(k);
    return f.groupCount == 0 && Kind(k) == 23 && Cat(w) != 15 && Cat(w) != 2 && Cls(w) != 'f' && Cls(w) != 'g' &&
           RightAfterVerb(f, i, k);
}

// A common noun standing bare right after the verb (category 30) may be
// the noun of a locution ("auxquelles donnent lieu en ce moment les
// expériences"): when its number is not the verb's, the inverted subject
// may stand further on.
bool LocutionNoun(i32 k) { return Cat(First(k)) == 30 && Cls(First(k)) != '@' && First(k) == Last(k); }

// The subject k after the verb.
void TakeSubjectAfter(ClauseFrame& f, i32 i, i32 k) {
    const i32 w = First(k);
    SegmentRecord& verb = EditSeg(i);
    SegmentRecord& subject = EditSeg(k);
    f.matchFound = 1;
    if (verb.Number == 0 && Cat(w) != 2 && Cls(w) != '\\') verb.Number = subject.Number;
    verb.Gender = subject.Gender;
    if (Feat(First(i)) > 50) verb.Person = subject.Person;
    W(Last(i)).LinkedWord = static_cast<u16>(k);
    subject.SegmentKind = 24;
    W(Last(k)).FunctionCode = 75;
    W(Last(i)).FunctionCode = f.questionFlag == 1 ? 83 : 74;
    f.questionFlag = 0;
    W(Last(k)).LinkedWord = static_cast<u16>(i);
    f.subjectVerb = i;
    f.verbSubject = k;
}

// The inverted subject k is one group that the group walk made of two
// joined by "et" or "ou" ("où règne l'obscurité totale et une pression
// importante"): the last word of its first member, else -1.
i32 FirstMemberEnd(i32 k) {
    const i32 end = LastSegment(k) ? Count() : First(k + 1);
    for (i32 w = First(k) + 1; w < end; ++w)
        if (Is(w, "et") || Is(w, "ou")) return w - 1;
    return -1;
}

// A singular verb before coordinated subjects may agree with the nearest
// one, also when the two make one group.
bool AgreesWithFirstMember(i32 i, i32 k) {
    if (Seg(i).Number != 1 || Seg(k).Number != 2 || !PersonsAgree(Seg(i).Person, 3)) return false;
    const i32 e = FirstMemberEnd(k);
    return e >= 0 && Cat(e) >= 10 && Cat(e) <= 11 && (Feat(e) & 15) / 4 == 1;
}

// Comma s opens an aside of complements that a preposition opens,
// closed by a comma ("auraient dit, selon le site, des agents"); the
// preposition may stand in the comma's segment, read as an adverb, or in
// a segment of its own, before a group of its own. The closing comma, else
// -1.
i32 ComplementAsideEnd(i32 s) {
    const i32 w = First(s);
    i32 t = s + 1;
    const bool alone = t < SegCount() && First(t) == Last(t) && Kind(t) == 32 && Cat(First(t)) == 15;
    if (alone) ++t;
    if (alone || (Last(s) == w + 1 && (Cat(w + 1) == 15 || Cat(w + 1) == 18))) {
        if (t >= SegCount() || (Kind(t) != 23 && Kind(t) != 24)) return -1;
        ++t;
    }
    if (t == s + 1 && !PrepositionalComplement(t)) return -1;
    while (t < SegCount() && PrepositionalComplement(t)) ++t;
    return t < SegCount() - 1 && Kind(t) == 21 && First(t) == Last(t) && Is(First(t), ",") ? t : -1;
}

// Comma s opens an aside of a subject pronoun, its verb's object
// pronouns and that verb, closed by a comma ("D'où vient donc, je vous
// prie, un tel emportement ?"), or one of complements: the closing comma,
// else -1.
i32 AsideEnd(i32 s) {
    if (Kind(s) != 21 || !Is(First(s), ",")) return -1;
    if (const i32 e = ComplementAsideEnd(s); e > 0) return e;
    i32 t = s + 1;
    if (Kind(t) != 24 || Cat(First(t)) != 1 || First(t) != Last(t)) return -1;
    ++t;
    while (t < SegCount() && (Kind(t) == 26 || (Kind(t) == 23 && Cat(First(t)) == 2))) ++t;
    if (t >= SegCount() - 1 || Kind(t) != 14 || Kind(t + 1) != 21 || !Is(First(t + 1), ",")) return -1;
    return t + 1;
}

// A free group after verb i is its inverted subject when only the verb's
// complements and participles stand between them ("qu'ont pour lui vos
// appas", "comme le précise un compte"), and it is no subject pronoun or
// "tout": an inverted personal pronoun is joined to the verb by a hyphen
// ("connaîtras-tu"), so one standing apart opens the next clause or is an
// object ("leur prendra tout"). A sign between them closes the verb's
// clause. "donc" right after the verb is an adverb, no link ("Mais où
// était donc Jean ?"), and so is "ou non".
// A subject pronoun written apart right after its verb, with no verb of
// its own after it (past its object pronouns), is still the inverted
// subject, its hyphen forgotten ("n'est il pas sorti ?", "demanda il"): a
// pronoun that opens the next clause has its verb after it ("Quand elle
// arrive il part", "Si tu veux il te le dira").
bool InvertedPronounWrittenApart(i32 i, i32 k) {
    static const char* const kSubjects[] = {"je", "tu", "il", "elle", "on", "ils", "elles", nullptr};
    if (k != i + 1 || !IsOneOf(First(k), kSubjects)) return false;
    i32 s = k + 1;
    while (s < SegCount() && (Kind(s) == 26 || (Kind(s) == 23 && Cat(First(s)) == 2))) ++s;
    return s >= SegCount() || (Kind(s) != 14 && Kind(s) != 11);
}

// Subject pronoun w has the person and number of verb segment i (the
// pronoun's own, whatever its group has taken from the words after it).
bool PronounFitsVerb(i32 i, i32 w) {
    const bool first = Is(w, "je"), second = Is(w, "tu");
    const u8 person = first ? 1 : second ? 2 : 3;
    const u8 number = Is(w, "ils") || Is(w, "elles") ? 2 : 1;
    return (Seg(i).Number == 0 || Seg(i).Number == number) && PersonsAgree(Seg(i).Person, person);
}

// Segment s is "ou non" or "ou pas" after a verb: the verb's alternative,
// no link of the clause ("à quel stade intervient ou non une
// contamination").
bool OrNot(i32 s) {
    static const char* const kNot[] = {"non", "pas", nullptr};
    return Kind(s) == 16 && Is(First(s), "ou") && IsOneOf(First(s) + 1, kNot) &&
           (LastSegment(s) || First(s) + 2 == First(s + 1));
}

bool InvertedFreeGroup(i32 i, i32 k) {
    const u8 c = Cat(First(k));
    if (c == 1) return InvertedPronounWrittenApart(i, k);
    if (c == 6) return false;
    for (i32 s = i + 1; s < k; ++s) {
        const u8 kind = Kind(s);
        if (kind == 16 && s == i + 1 && (Is(First(s), "donc") || OrNot(s))) continue;
        if (const i32 e = AsideEnd(s); e > 0 && e < k) {
            s = e;
            continue;
        }
        if (kind != 23 && kind != 13 && kind != 10 && kind != 11 && kind != 26) return false;
    }
    return true;
}

// Verbs joined by "et", "ou" or "ni" before their inverted subject share
// it ("où vivaient et travaillaient des paysans", "à laquelle
// appartiennent ou ont appartenu des notables"): the last verb of the
// list that starts at verb i, after which the subject stands; i when no
// verb of its number follows.
i32 LastListedVerb(i32 i) {
    static const char* const kLinks[] = {"et", "ou", "ni", nullptr};
    const i32 n = SegCount();
    i32 v = i;
    for (;;) {
        const i32 link = v + 1;
        if (link >= n || Kind(link) != 16 || First(link) != Last(link) || !IsOneOf(First(link), kLinks)) return v;
        i32 next = link + 1;
        while (next < n && (Kind(next) == 26 || (Kind(next) == 23 && Cat(First(next)) == 2))) ++next;
        if (next >= n || Kind(next) != 14 || Seg(next).Number != Seg(i).Number) return v;
        v = next;
    }
}

// The paragraph ends the sentence on a comma or a semicolon (the closing
// period the sentence cut adds after it aside): the text is cut from a
// longer sentence (a line of verse, a fragment), whose subject may stand
// before it. A verb that finds no subject in such a text is not reported
// ("S'oppose fortement à de pareils aveux,").
bool CutSentence() {
    i32 w = Count() - 1;
    if (w >= 1 && Is(w, ".")) --w;
    return w >= 0 && (Is(w, ",") || Is(w, ";"));
}

// In a cut text, "nous" or "vous" opening it, after "et" or not, before a
// verb of another person is that verb's object: the subject stands before
// the text ("Vous jure amitié, foi, zèle,", "Et nous berce un temps, notre
// ennui ;").
bool CutObjectPronoun(i32 k) {
    static const char* const kBoth[] = {"nous", "vous", nullptr};
    const bool opening = k == 0 || (k == 1 && Kind(0) == 16 && First(0) == Last(0));
    return opening && First(k) == Last(k) && IsOneOf(First(k), kBoth) && CutSentence();
}

// A word the dictionary does not know stands right before verb i, past
// "ne" and the verb's object pronouns, where its subject would: a name or
// a new pronoun ("bien qu'iel eût été frappé"), which the spelling check
// reports; a verb that finds no other subject is not reported for it.
bool UnknownWordBefore(i32 i) {
    i32 w = First(i) - 1;
    while (w > 0 && (Is(w, "ne") || Is(w, "n'") || Cat(w) == 2)) --w;
    return w >= 0 && (i == 0 || w > Last(i - 1)) && UnknownWord(w);
}

// A closing bracket before verb i that no bracket in the text opens: the
// text begins inside an aside cut from a longer sentence ("GD) est une
// des divisions"), and the verb's subject stands before the aside.
bool AsideOpenedBeforeText(i32 i) {
    i32 depth = 0;
    for (i32 w = 0; w < First(i); ++w) {
        if (Is(w, "(")) ++depth;
        else if (Is(w, ")") && --depth < 0) return true;
    }
    return false;
}

RuleCode ReportUnlessCut(const ClauseFrame& f, i32 i, u16& out) {
    const bool none = f.clashSubject < 0 || CutObjectPronoun(f.clashSubject);
    return none && (CutSentence() || UnknownWordBefore(i) || AsideOpenedBeforeText(i)) ? 0 : Report(f, i, out);
}

// The forward search of step 8.
RuleCode SearchAfter(ClauseFrame& f, i32 i, u16& out) {
    const i32 n = SegCount();
    const i32 last = LastListedVerb(i);
    if (last != i) NextSegmentFlags(f, last);
    i32 k = last + 1;
    for (; k < n; ++k) {
        if (const i32 e = AsideEnd(k); e > 0) {
            k = e;
            continue;
        }
        if (InvertedGroup(f, last, k)) {
            const u8 together = CoordinatedAfter(k);
            // A verb before coordinated subjects may also agree with the
            // nearest one ("Que veut cet équipage et cet air effaré ?").
            if (together != 0 && (Seg(i).Number == 2 || Seg(i).Number == 1)) {
                if (!PersonsAgree(Seg(i).Person, Seg(i).Number == 2 ? together : Seg(k).Person)) break;
                TakeSubjectAfter(f, i, k);
                return 0;
            }
            if (AgreesWithFirstMember(i, k)) {
                TakeSubjectAfter(f, i, k);
                return 0;
            }
            if (Seg(i).Number != Seg(k).Number && Seg(k).Number != 0) {
                if (LocutionNoun(k)) continue;
                break;
            }
            if (PersonsAgree(Seg(i).Person, Seg(k).Person)) {
                TakeSubjectAfter(f, i, k);
                return 0;
            }
            f.searchDetail = 1;
            return Report(f, i, out);
        }
        if (Kind(k) == 24 && Cat(First(k)) != 5) {
            if (!InvertedFreeGroup(last, k)) break;
            if (Seg(i).Number != Seg(k).Number && Seg(k).Number != 0) break;
            if (!PersonsAgree(Seg(i).Person, Seg(k).Person)) break;
            TakeSubjectAfter(f, i, k);
            return 0;
        }
        if (Kind(k) == 14 || Kind(k) == 22 || Kind(k) == 17) break;
    }
    f.searchDetail = PersonsAgree(Seg(i).Person, Seg(k).Person) ? 2 : 3;
    return f.matchFound == 1 ? 0 : ReportUnlessCut(f, i, out);
}

// Segment k is the relative "qui" right before verb i, past its object
// pronouns and "ne", after an antecedent that gave it its number: the
// verb's subject, so the verb has no inverted subject after it ("des
// femmes qui conduise la marche"). The noun before "qui" need not be its
// antecedent ("l'impossibilité de ces choses qui"), so a clash lets the
// search go on backwards, but not forwards; an interrogative "qui" has no
// antecedent and may have its subject after the verb ("et qui étaient ces
// hommes ?").
bool RelativeQuiBefore(i32 i, i32 k) {
    if (k == 0 || Kind(k) != 24 || Cat(First(k)) != 5 || !Is(First(k), "qui")) return false;
    if (Seg(k).Number == 0 || (Kind(k - 1) != 23 && Kind(k - 1) != 24)) return false;
    return ObjectPronounsOnly(k, i);
}

// "venir", "rester", "importer", "suffire" and "s'ensuivre" in the third
// person singular, with no subject before them and "que" right after,
// have the clause "que" opens for subject ("D'où vient que vous partez ?",
// "Reste que rien n'est fait", "Qu'importe qu'il pleuve").
bool ClauseSubjectAfter(const ClauseFrame& f, i32 i) {
    static const char* const kQue[] = {"que", "qu'", nullptr};
    static const char* const kStems[] = {"vien", "venait", "vint", "rest", "import", "suffi", "ensui", nullptr};
    const i32 v = First(i);
    if (f.clashSubject >= 0 || LastSegment(i) || !IsOneOf(First(i + 1), kQue)) return false;
    return Seg(i).Number != 2 && PersonsAgree(Seg(i).Person, 3) && BeginsOneOf(v, kStems);
}

// "nous" or "vous" among the pronouns right before a verb of its own
// person in the plural, where no subject stands before them, is that
// verb's subject, though read as its object ("Autant qu'il vous plaira
// vous pouvez partir"): its segment, else -1.
i32 PluralPronounBefore(i32 i) {
    if (Seg(i).Number != 2) return -1;
    for (i32 k = i - 1; k >= 0 && (Kind(k) == 26 || (Kind(k) == 23 && Cat(First(k)) == 2)); --k) {
        const i32 w = First(k);
        if (w != Last(k)) continue;
        if ((Is(w, "nous") && PersonsAgree(Seg(i).Person, 1)) || (Is(w, "vous") && PersonsAgree(Seg(i).Person, 2)))
            return Seg(i).Person == 1 || Seg(i).Person == 2 ? k : -1;
    }
    return -1;
}

// A noun group opened by a determiner right before verb i, past its object
// pronouns, after an infinitive that a preposition opens at the head of
// the clause ("À ne rien pardonner le pur amour éclate"): the infinitive
// is a fronted complement and the group, read as its object, is the
// subject of the verb, which has no other. Its segment when the two
// agree, else -1.
i32 SubjectAfterFrontedInfinitive(i32 i) {
    i32 k = i - 1;
    while (k > 0 && (Kind(k) == 26 || (Kind(k) == 23 && Cat(First(k)) == 2))) --k;
    if (k < 1 || Kind(k) != 23 || (Cat(First(k)) != 7 && Cat(First(k)) != 8)) return -1;
    const i32 t = k - 1;
    if (Kind(t) != 13 || Cat(First(t)) != 15) return -1;
    if (t > 0 && Kind(t - 1) != 16 && Kind(t - 1) != 17 && Kind(t - 1) != 21) return -1;
    return AgreesWith(i, k) ? k : -1;
}

// A form of "être" right after the relative "que", its attribute, before
// an infinitive that no preposition opens: the infinitive is the inverted
// subject ("Je sais ce qu'est aimer", "ce que serait partir"), a singular
// one unless a second infinitive is joined to it ("ce que sont naître et
// mourir").
bool InfinitiveSubjectAfter(i32 i) {
    if (i < 1 || LastSegment(i) || Cls(First(i)) != 131 || Kind(i - 1) != 22) return false;
    if (Kind(i + 1) != 13 || Cat(First(i + 1)) != 13) return false;
    const bool joined = i + 3 < SegCount() && Kind(i + 2) == 16 && Kind(i + 3) == 13;
    return Seg(i).Number != 2 || joined;
}

// "près de" before a figure, a numeral or a share ("la moitié", "un
// tiers") is no place but an approximate count: the group it opens before
// verb i, past that group's "de" complements and the verb's object
// pronouns, opening its clause or a relative one, is the verb's subject
// ("Près de 18 millions d'électeurs sont appelés aux urnes", "dont près
// de la moitié est partie"). Its segment when the two agree, else -1.
i32 ApproximateCountBefore(i32 i) {
    static const char* const kDe[] = {"de", "d'", "du", "des", nullptr};
    i32 k = i - 1;
    while (k > 0 && (Kind(k) == 26 || (Kind(k) == 23 && Cat(First(k)) == 2))) --k;
    while (k > 0 && Kind(k) == 23 && (Is(First(k), "de") || Is(First(k), "d'"))) --k;
    if (k < 0 || Kind(k) != 23 || !Is(First(k), MR("près"))) return -1;
    const i32 w = First(k);
    if (w + 2 > Last(k) || !IsOneOf(w + 1, kDe)) return -1;
    const u8 c = Cls(w + 2);
    if (c != 'R' && c != 'S' && !CollectiveNoun(Last(k))) return -1;
    if (k > 0 && Kind(k - 1) != 16 && Kind(k - 1) != 17 && Kind(k - 1) != 21 && Cat(First(k - 1)) != 5) return -1;
    return AgreesWith(i, k) ? k : -1;
}

// Step 8: no subject before the verb.
RuleCode NoSubjectBefore(ClauseFrame& f, i32 i, u16& out) {
    const i32 v = First(i);
    // Held for the missing-link rule only where that rule may report it,
    // or right after a preposition, where "a" is the letter ("de a à z");
    // an auxiliary keeps its subject-verb report.
    if (Is(v, "a") && f.pendingSegment != -1 && (MissingLinkSite(i) || (v > 0 && Cat(v - 1) == 15)))
        f.pendingSegment = i;
    NextSegmentFlags(f, i);
    if (ClauseSubjectAfter(f, i)) return 0;
    if (InfinitiveSubjectAfter(i)) {
        W(Last(i + 1)).FunctionCode = 75;
        LinkSegments(i + 1, i);
        return 0;
    }
    i32 k = PluralPronounBefore(i);
    if (k < 0) k = SubjectAfterFrontedInfinitive(i);
    if (k < 0) k = ApproximateCountBefore(i);
    if (k >= 0) {
        TakeSubjectBefore(f, i, k);
        return 0;
    }
    const i32 next = First(i + 1);
    const bool attributive = Mark(v) > 128;
    const u8 c = Cat(next);
    if (LastSegment(i) || Is(next, "que") || Cls(next) == 20 || Cls(next) == 21 ||
        (f.clashSubject >= 0 && RelativeQuiBefore(i, f.clashSubject)) ||
        (attributive && Kind(i + 1) == 23 && c != 7 && c != 4 && c != 8 && c != 15) ||
        (attributive && Kind(i + 1) == 10 && f.participleNext == 0))
        return ReportUnlessCut(f, i, out);
    f.matchFound = 0;
    f.searchDetail = 3;
    return SearchAfter(f, i, out);
}

enum class Scan { kGoOn, kFound, kInfinitive, kEnd, kReport };

// "nous" or "vous" right before a verb of another person is its object
// when a subject, an infinitive, a relative pronoun or a conjunction
// stands before it ("l'homme qui vous parle", "ce que nous disent les
// anciens", "ainsi que nous l'enseigne le maître"): the
// pronoun is the subject only of a verb of its own person.
bool ObjectPronoun(i32 i, i32 k) {
    const i32 w = First(k);
    if (k == 0 || Cat(w) != 1 || (Cls(w) != 'X' && Cls(w) != '\\')) return false;
    if (!ObjectPronounsOnly(k, i)) return false;
    return Kind(k - 1) == 24 || Kind(k - 1) == 22 || Kind(k - 1) == 13 || Kind(k - 1) == 17 || Cat(First(k - 1)) == 5;
}

// A subject followed by "d'entre nous" or "d'entre vous" before the verb
// ("certains d'entre nous avons") may take the person of that pronoun:
// that person, else 0.
u8 AmongPerson(i32 i, i32 k) {
    if (k + 1 >= i || Kind(k + 1) != 23) return 0;
    const i32 w = First(k + 1);
    const bool among = (Is(w, "d'") || Is(w, "de")) && Is(w + 1, "entre");
    return among && (Is(Last(k + 1), "nous") || Is(Last(k + 1), "vous")) ? Seg(k + 1).Person : 0;
}

// A "qui" opening the sentence before the first verb has its antecedent
// outside the sentence (a line of verse, a fragment) or asks with the
// subject after the verb ("Qui sont ces gens ?"): the verb agrees with
// words the sentence does not hold.
bool OpeningQui(i32 i, i32 k) {
    if (k != 0 || First(0) != 0 || !Is(0, "qui")) return false;
    for (i32 s = 1; s < i; ++s)
        if (Kind(s) == 14) return false;
    return true;
}

// "lequel", "laquelle", "lesquels", "lesquelles" opening the sentence
// before the first verb ask who among several: the pronoun is the verb's
// subject and gives it its number ("Lequel des élèves est sorti ?").
bool OpeningWhich(i32 i, i32 k) {
    static const char* const kWhich[] = {"lequel", "laquelle", "lesquels", "lesquelles", nullptr};
    if (k != 0 || First(0) != 0 || !IsOneOf(0, kWhich)) return false;
    for (i32 s = 1; s < i; ++s)
        if (Kind(s) == 14) return false;
    return true;
}

// A question or exclamation mark stands between segment k and the next:
// it closes the statement, and a verb after it has its subject after it
// ("Pourquoi ? demanda le maître", "papa?—Oui, répond papa"). An
// interjection set off by a comma keeps the statement open ("Et les
// hommes, morbleu ! sont faits ainsi").
bool ClosedStatement(i32 k) {
    for (i32 w = Last(k) + 1; w < First(k + 1); ++w) {
        if (Cat(w) != 20) continue;
        if (Begins(w, "?")) return true;
        if (Begins(w, "!") && !(w >= 2 && Is(w - 2, ","))) return true;
    }
    return false;
}

// Words quoted from the opening of the sentence, or after a colon, close
// right before a comma and verb i: the verb of the incise that reports
// them, whose subject stands after it ("« Il pleut », a ajouté le jury");
// the words before it belong to the quotation. A quoted name or phrase
// within the sentence is one of its groups ("de « quinze de profondeur »,
// existaient").
bool QuotationBeforeIncise(i32 i, i32 k) {
    i32 w = First(i - 1) - 1;
    if (k != i - 2 || Kind(i - 1) != 21 || !Is(First(i - 1), ",") || w < 0) return false;
    if (W(w).QuoteFlags >= 8192 || (W(w).QuoteFlags & 2) == 0) return false;
    while (w > 0 && (W(w).QuoteFlags >= 8192 || (W(w).QuoteFlags & 1) == 0)) --w;
    return (W(w).QuoteFlags & 1) != 0 && (w == 0 || Begins(w - 1, ":"));
}

// The relative "qui" right before verb i, after "et" or "ou" (a comma
// before them or not) that close a relative clause opened before it,
// repeats that clause's antecedent ("les valeurs auxquelles vous teniez,
// et qui sont"), not the number of the groups the first clause holds.
// When the "qui" clashes with the verb: that antecedent if it agrees with
// the verb, else -1.
i32 CoordinatedRelativeAntecedent(i32 i) {
    i32 k = i - 1;
    while (k > 0 && (Kind(k) == 26 || (Kind(k) == 23 && Cat(First(k)) == 2))) --k;
    if (k < 3 || Kind(k) != 24 || First(k) != Last(k) || !Is(First(k), "qui") || AgreesWith(i, k)) return -1;
    const i32 c = k - 1;
    if (Kind(c) != 16 || First(c) != Last(c) || !(Is(First(c), "et") || Is(First(c), "ou"))) return -1;
    i32 s = c - 1;
    if (Kind(s) == 21 && Is(First(s), ",")) --s;
    for (; s > 0; --s) {
        if (Kind(s) == 16 || Kind(s) == 17 || Kind(s) == 21) return -1;
        if (!RelativeOpening(s)) continue;
        const i32 a = s - 1;
        if ((Kind(a) != 23 && Kind(a) != 24) || Cat(First(a)) == 15 || Cat(First(a)) == 2) return -1;
        return AgreesWith(i, a) ? a : -1;
    }
    return -1;
}

// A verb of saying right after a comma that closes a clause, before its
// noun group (past the participles of its compound tense), is the incise
// that reports the words before it, and the group is its inverted subject
// ("les violations qui ont été signalées, a déclaré le porte-parole",
// "..., notait l'ancien directeur"): the groups before the comma belong to
// the reported words. The group, else -1; it agrees with the verb, or its
// first noun does when a name in apposition follows it ("a déclaré le
// porte-parole, François Rivasseau").
i32 InciseSubject(i32 i) {
    static const char* const kStems[] = {MR("déclar"), "ajout", "affirm", "expliqu", MR("précis"), "indiqu", "not",
                                         "soulign", "rappel", "estim", "observ", "assur", "annon", "confi",
                                         "comment", "insist", "racont", "martel", MR("résum"), "souffl",
                                         MR("témoign"), "constat", "regrett", "avou", "lanc", MR("lanç"), nullptr};
    static const char* const kForms[] = {"dit", "disait", "disaient", "dirent", "dira", "diront", MR("écrit"),
                                         MR("écrivait"), MR("répond"), MR("répondit"), MR("répondu"),
                                         MR("reconnaît"), "reconnu", "poursuit", "poursuivi", "conclut", "conclu",
                                         "admet", "admis", "reprend", "reprit", "repris", nullptr};
    if (i < 2 || Kind(i - 1) != 21 || !Is(First(i - 1), ",") || Kind(i - 2) == 21) return -1;
    i32 g = i + 1;
    while (g < SegCount() && (Kind(g) == 10 || Kind(g) == 11) && Cat(First(g)) == 11 && Cls(First(g)) >= 128) ++g;
    const i32 said = g > i + 1 ? First(g - 1) : First(i);
    if (!BeginsOneOf(said, kStems) && !IsOneOf(said, kForms)) return -1;
    if (g >= SegCount() || (Kind(g) != 23 && Kind(g) != 24)) return -1;
    const u8 c = Cat(First(g));
    if (c != 4 && c != 7 && c != 8 && c != 10) return -1;
    if (AgreesWith(i, g)) return g;
    if (Seg(i).Number != 1 || !PersonsAgree(Seg(i).Person, 3)) return -1;
    for (i32 w = First(g); w <= Last(g); ++w)
        if (Cat(w) == 10) return (Feat(w) & 15) / 4 == 1 ? g : -1;
    return -1;
}

// Coordinator k opens the clause of verb i with only complements opened by
// a preposition between them, and a noun group of the verb's number
// follows the verb: the subject stands after the verb ("et de ces œufs
// sortiront les petits oiseaux").
bool InversionAfterComplement(i32 i, i32 k) {
    static const char* const kLinks[] = {"et", "ou", "mais", "puis", nullptr};
    if (Kind(k) != 16 || k + 1 >= i || !IsOneOf(First(k), kLinks) || LastSegment(i)) return false;
    for (i32 s = k + 1; s < i; ++s)
        if (Kind(s) != 23 || (Cat(First(s)) != 15 && Cat(First(s)) != 9)) return false;
    const i32 g = i + 1;
    return NounGroupAfter(i) && Seg(g).Number == Seg(i).Number && PersonsAgree(Seg(i).Person, Seg(g).Person);
}

// Candidate k is a subject clitic standing right before verb i, past the
// verb's object pronouns only ("elles se fanerait"): it can be nothing but
// that verb's subject, so a clash is the verb's fault and no group further
// back may take its place ("Sans cela, elles se fanerait"). "elle",
// "nous", "vous" are left out: they also stand stressed or as objects, and
// "elle" ends coordinated subjects ("Pierre et elle sont").
bool ClashingClitic(i32 i, i32 k) {
    static const char* const kClitics[] = {"je", "j'", "tu", "il", "ils", "elles", nullptr};
    const i32 w = First(k);
    if (Kind(k) != 24 || w != Last(k) || !IsOneOf(w, kClitics)) return false;
    return ObjectPronounsOnly(k, i);
}

bool DeComplement(i32 s);

// A group opened by "quel" right before verb i, past its "de" complements
// and the verb's object pronouns, after the verb that asks ("je me
// demande quelle main les avait frappés", "dira quelle dose de sucre
// vous sera donnée"): the subject of the indirect question when the two
// agree.
bool IndirectQuestionSubject(i32 i, i32 k) {
    static const char* const kQuel[] = {"quel", "quelle", "quels", "quelles", nullptr};
    if (Kind(k) != 23 || !IsOneOf(First(k), kQuel) || Last(k) == First(k) || Cat(Last(k)) != 10) return false;
    i32 s = k;
    while (s + 1 < i && DeComplement(s + 1)) ++s;
    return ObjectPronounsOnly(s, i) && AgreesWith(i, k);
}

// A noun group opened by an article or a determiner right after the
// conjunction that opens the clause of verb i, before the verb past the
// group's "de" complements and the verb's object pronouns, is the verb's
// subject when the two agree, though the group walk read it as the term
// of a comparison ("comme la Commission le sait", "comme le président du
// jury l'a dit").
bool GroupAfterConjunction(i32 i, i32 k) {
    const u8 c = Cat(First(k));
    if (k < 1 || Kind(k) != 23 || (c != 7 && c != 8) || Kind(k - 1) != 17 || First(k - 1) != Last(k - 1)) return false;
    i32 s = k;
    while (s + 1 < i && DeComplement(s + 1)) ++s;
    return ObjectPronounsOnly(s, i) && AgreesWith(i, k);
}

// A stressed pronoun joined to "même" right before verb i, past its
// object pronouns ("que vous-même aviez consulté", "lui-même l'a dit"):
// its subject when the two agree.
bool SelfPronounSubject(i32 i, i32 k) {
    const i32 w = First(k);
    if (Kind(k) != 23 || Cat(w) != 3 || w != Last(k)) return false;
    if (!Ends(w, MR("-même")) && !Ends(w, MR("-mêmes"))) return false;
    return ObjectPronounsOnly(k, i) && AgreesWith(i, k);
}

// The antecedent of the relative of segment s, past an aside, is a
// personal pronoun standing free: no preposition governs it and no "que"
// of a comparison ("toi, contre toute attente, qui"; not "parmi vous qui",
// "plus vieux que nous qui", where the relative may stand for the noun
// before).
bool FreePronounBefore(i32 s) {
    const i32 aside = french_verb::AntecedentBeforeAside(s);
    const i32 a = aside >= 0 ? aside : s - 1;
    if (a < 0) return false;
    const i32 w = First(a);
    if (Kind(a) != 24 || w != Last(a) || (Cat(w) != 1 && Cat(w) != 3)) return false;
    return w == 0 || (Cat(w - 1) != 15 && !Is(w - 1, "que") && !Is(w - 1, "qu'"));
}

// The relative "qui" right before verb i, past its object pronouns, that
// took the first or second person from a personal pronoun before it ("toi
// qui", "nous qui"): that pronoun is its antecedent, so a verb of another
// person is wrong and no group further back may take its place ("et toi,
// contre toute attente, qui te souvient").
bool PersonalRelative(i32 i, i32 k) {
    const u8 p = Seg(k).Person;
    if (Kind(k) != 24 || !Is(First(k), "qui") || (p != 1 && p != 2) || !ObjectPronounsOnly(k, i)) return false;
    return FreePronounBefore(k);
}

// The group the relative "qui" of segment k takes its person from: the
// nearest group before it, or that of an earlier "qui" it repeats.
i32 RelativeSource(i32 k) {
    for (i32 a = k - 1; a >= 0; --a) {
        const i32 w = First(a);
        if (Kind(a) != 24 && (Kind(a) != 23 || Cat(w) == 2 || Seg(a).State == 4)) continue;
        if (Kind(a) != 24 || !Is(w, "qui")) return a;
    }
    return -1;
}

// The relative "qui" of segment k took its first or second person from a
// stressed pronoun that a preposition governs ("caché près de moi, qui me
// guette, qui va me saisir"): it may as well stand for the noun before,
// and a verb in the third person agrees with it.
bool GovernedPronounRelative(i32 k) {
    if (Kind(k) != 24 || !Is(First(k), "qui")) return false;
    const i32 a = RelativeSource(k);
    return a >= 0 && Cat(First(a)) == 15 && Cat(Last(a)) == 3;
}

// The relative "qui" of segment k right before verb i, past its object
// pronouns, after a noun group that opens the sentence: with a verb in the
// second person and no verb of another person in the sentence, the group
// is addressed and the relative takes the person of the one spoken to
// ("notre père qui es aux cieux", "Seigneur qui voyez tout, aidez-nous").
bool AddressedAntecedent(i32 i, i32 k) {
    if (k != 1 || Kind(k) != 24 || !Is(First(k), "qui") || !ObjectPronounsOnly(k, i)) return false;
    const u8 c = Cat(First(0));
    if (First(0) != 0 || (Kind(0) != 24 && Kind(0) != 23) || (c != 7 && c != 8 && c != 10)) return false;
    if (Seg(i).Person != 2) return false;
    for (i32 s = 0; s < SegCount(); ++s)
        if (Kind(s) == 14 && !PersonsAgree(Seg(s).Person, 2)) return false;
    return true;
}

// Group k is the inverted subject that the verb of a relative clause took
// after it ("la basilique à laquelle est attaché le titre remonte"): it
// belongs to that clause, and the verb after it looks further back.
bool RelativeInvertedSubject(i32 k) {
    const i32 j = W(Last(k)).LinkedWord;
    if (Kind(k) != 24 || W(Last(k)).FunctionCode != 75 || j < 1 || j >= k) return false;
    return Kind(j) == 14 && W(Last(j)).LinkedWord == k && RelativeOpening(j - 1);
}

// Segment s is a complement opened by "de" ("de la théorie", "des
// puissances").
bool DeComplement(i32 s) {
    static const char* const kDe[] = {"de", "d'", "du", "des", nullptr};
    return Kind(s) == 23 && IsOneOf(First(s), kDe);
}

// The relative "qui" right before the attributive verb i stands for one
// of the nouns of a chain of "de" complements ("une partie de la théorie
// de l'équilibre des puissances qui est apparue", "les violations des
// droits de l'Homme qui ont été signalées"): the one the verb and
// its participle or attribute agree with. Candidate k, a member of that
// chain, is passed over when the participle after the verb refuses its
// gender and a noun before it in the chain takes verb and participle.
bool OtherChainMember(i32 i, i32 k) {
    if (LastSegment(i) || !DeComplement(k)) return false;
    // A passive compound tense ("qui ont été signalées") takes its
    // participle after "été" as "être" does.
    const bool passive = i + 2 < SegCount() && First(i + 1) == Last(i + 1) && Is(First(i + 1), MR("été"));
    if (Mark(First(i)) <= 128 && !passive) return false;
    const i32 p = passive ? i + 2 : i + 1;
    if ((Kind(p) != 10 && Kind(p) != 11) || Cat(First(p)) != 11 || Cls(First(p)) < 128) return false;
    const u8 gender = Seg(p).Gender;
    if (!Opposite(gender, Seg(k).Gender)) return false;
    i32 s = k + 1;
    while (s < i && DeComplement(s)) ++s;
    if (s >= i || Kind(s) != 24 || !Is(First(s), "qui") || !ObjectPronounsOnly(s, i)) return false;
    for (i32 m = k - 1; m >= 0; --m) {
        const u8 c = Cat(First(m));
        if (Kind(m) != 23 && Kind(m) != 24) return false;
        if (Seg(m).Gender == gender && AgreesWith(i, m)) return true;
        if (!DeComplement(m)) return false;
        if (c != 15 && c != 9) return false;
    }
    return false;
}

// The participle segment that agrees with the subject of verb i: right
// after it, or after "été" in a passive compound tense; -1 when none.
i32 AttributeParticiple(i32 i) {
    if (LastSegment(i)) return -1;
    i32 p = i + 1;
    if (First(p) == Last(p) && Is(First(p), MR("été"))) {
        if (LastSegment(p)) return -1;
        ++p;
    }
    if ((Kind(p) != 10 && Kind(p) != 11) || Cat(First(p)) != 11 || Cls(First(p)) < 128) return -1;
    return p;
}

// Candidate k follows "et" right after complements opened by a preposition
// that close a free group ("l'utilisation du produit chez l'enfant et
// l'adolescent", "la maison de Pierre et Paul"): k may be the second member
// of the last complement, or join the free group as a subject. A singular
// verb makes no coordinated subject, and when the participle after it
// refuses k's gender and takes that of the free group, which agrees with
// the verb, k is the complement's member and no subject.
bool ComplementMemberAfterEt(i32 i, i32 k) {
    if (k < 3 || Kind(k - 1) != 16 || !Is(First(k - 1), "et") || Seg(i).Number == 2) return false;
    if (Kind(k) != 24) return false;
    const i32 p = AttributeParticiple(i);
    if (p < 0) return false;
    const u8 gender = Seg(p).Gender;
    if (!Opposite(gender, Seg(k).Gender)) return false;
    // "du" and "des" open complements as a preposition does.
    const auto complement = [](i32 s) { return Kind(s) == 23 && (Cat(First(s)) == 15 || Cat(First(s)) == 9); };
    i32 m = k - 2;
    if (!complement(m)) return false;
    while (m >= 0 && complement(m)) --m;
    if (m < 0 || Kind(m) != 24) return false;
    // An elided article leaves the group's gender to its noun.
    u8 groupGender = Seg(m).Gender;
    if (groupGender == 0 && Cls(Last(m)) < 128) {
        groupGender = static_cast<u8>((Feat(Last(m)) & 0x3F) >> 4);
        if (groupGender > 2) groupGender = 0;
    }
    return groupGender == gender && AgreesWith(i, m);
}

// Steps 4 and 5 for candidate k.
Scan Candidate(ClauseFrame& f, i32 i, i32 k) {
    if (InversionAfterComplement(i, k)) return Scan::kEnd;
    if (RelativeInvertedSubject(k)) return Scan::kGoOn;
    if (PronounInComplement(k) || SuperlativeAdverb(k) || ComplementMemberAfterEt(i, k)) return Scan::kGoOn;
    // A candidate in brackets or between dashes that the verb stands
    // outside of belongs to an aside: it neither is the subject nor ends
    // the search ("Le propriétaire (qu'on sait être un marin) peut").
    if (!Even(f.bracketCount)) return Scan::kGoOn;
    // The complements between a relative pronoun and its verb are no
    // subject: the relative before them is.
    if (PrepositionalComplement(k) && RelativeAcrossComplements(i) >= 0) return Scan::kGoOn;
    const u8 verbPerson = Seg(i).Person;
    if (OpeningQui(i, k) || IndirectQuestionSubject(i, k) || SelfPronounSubject(i, k) || AddressedAntecedent(i, k) ||
        GroupAfterConjunction(i, k))
        return Scan::kFound;
    // "nul" is a singular third person, whatever its segment holds.
    if (NegatedNulSubject(i, k) && Even(f.subjectCount)) {
        if (Seg(i).Number != 2 && PersonsAgree(verbPerson, 3)) return Scan::kFound;
        f.searchDetail = 1;
        return Scan::kReport;
    }
    // "quiconque" has no antecedent: it is the subject of the verb of its
    // own clause, after a preposition too ("à quiconque le demande"), and
    // that clause, opening the sentence, the subject of the verb after it
    // ("Quiconque ment sera puni"); either way a singular third person.
    const bool quiconque = Is(Last(k), "quiconque") && (First(k) == Last(k) || Cat(First(k)) == 15);
    if (quiconque && (f.subjectCount == 1 || (k == 0 && First(k) == Last(k) && f.subjectCount == 2))) {
        if (Seg(i).Number != 2 && PersonsAgree(verbPerson, 3)) return Scan::kFound;
        f.searchDetail = 1;
        return Scan::kReport;
    }
    if (OpeningWhich(i, k)) {
        if (!NumbersClash(i, k)) return Scan::kFound;
        f.searchDetail = 2;
        return Scan::kReport;
    }
    if (ChosenSubject(f, i, k)) {
        if (NumbersClash(i, k)) {
            if (ObjectPronoun(i, k)) {
                if (Seg(k).State == 0 && f.groupCount > 0) --f.groupCount;
                return Scan::kGoOn;
            }
            if (f.clashSubject < 0) f.clashSubject = k;
            if (ClashingClitic(i, k)) {
                f.searchDetail = 1;
                return Scan::kReport;
            }
            return Scan::kGoOn;
        }
        f.matchFound = 0;
        if (PersonsAgree(verbPerson, Seg(k).Person)) return OtherChainMember(i, k) ? Scan::kGoOn : Scan::kFound;
        if (PersonsAgree(verbPerson, 3) && GovernedPronounRelative(k)) return Scan::kFound;
        if (const u8 p = AmongPerson(i, k); p != 0 && Seg(i).Number == 2 && PersonsAgree(verbPerson, p))
            return Scan::kFound;
        if (f.clashSubject < 0) f.clashSubject = k;
        f.searchDetail = 1;
        if (PersonalRelative(i, k)) return Scan::kReport;
    } else {
        if (InfinitiveSubject(k)) {
            W(Last(k)).FunctionCode = 75;
            LinkSegments(k, i);
            return Scan::kInfinitive;
        }
        const bool agree = PersonsAgree(verbPerson, Seg(k).Person);
        if (agree) f.matchFound = 1;
        f.searchDetail = agree ? 2 : 3;
    }
    const i32 w = First(k);
    // A "qui" opening the sentence has no antecedent: its clause is the
    // subject of the verb after it ("Qui vivra verra").
    if (k == 0 && w == 0 && i == 2 && Is(w, "qui") && Kind(1) == 14)
        return PersonsAgree(verbPerson, Seg(k).Person) ? Scan::kFound : Scan::kReport;
    if (f.subjectCount == 0 && Cat(w) == 1) return Scan::kReport;
    // A "qu…" conjunction after a comma whose clause closed before the verb
    // (its own verb counted) is an incise: the subject stands before it
    // ("ces textes, quoi qu'on en pense, ont force de loi"); so is "tel
    // que" and its clause after a comma ("les droits, tels que la loi les
    // prévoit, sont garantis").
    const bool afterComma = (k > 0 && Kind(k - 1) == 21) ||
                            (k > 1 && Begins(First(k) - 1, "tel") && First(k - 1) == Last(k - 1) && Kind(k - 2) == 21);
    const bool incise = afterComma && f.subjectCount >= 2 && Even(f.subjectCount);
    if (Kind(k) == 17 && Begins(w, "qu") && f.coordinatedVerb == 0 && !incise)
        return f.groupCount > 0 ? Scan::kReport : Scan::kEnd;
    // Any other conjunction that opens the verb's clause with no group
    // between them has the subject after the verb ("comme le précise un
    // compte", "si avaient été pris des critères"): the groups before it
    // belong to another clause.
    if (Kind(k) == 17 && f.subjectCount == 1 && f.groupCount == 0 && f.coordinatedVerb == 0) return Scan::kEnd;
    // The relative clause that holds the verb begins here. A relative
    // pronoun after a preposition ("sur lequel", "à qui", "dans
    // laquelle") is a complement, never the subject: a verb right after
    // it has its subject after it ("dans lequel jouent Paul et Marie"),
    // not in the antecedent's clause.
    const bool relative = Cat(w) == 5 || (RelativeOpening(k) && ObjectPronounsOnly(k, i));
    if (f.relativeSeen == 0 && !Even(f.subjectCount) && relative && f.coordinatedVerb == 0)
        return Kind(k) == 24 ? Scan::kReport : Scan::kEnd;
    return Scan::kGoOn;
}

// The relative "qui" right before verb i clashed with it, and the search
// reached the verb of the clause that holds its antecedent ("C'est une
// touche qui y ajoutent du sens"): a group before that verb is its
// subject, not the relative's.
bool VerbBeforeClashingQui(const ClauseFrame& f, i32 i, i32 k) {
    return Kind(k) == 14 && f.clashSubject > k && RelativeQuiBefore(i, f.clashSubject);
}

// A clause opened by "t'" before a verb of the second person singular,
// past "y" or "en", has familiar writing's elided "tu" for subject ("t'as
// raison", "parce que t'en veux"); after a subject the "t'" is an object
// ("je t'aime").
bool ElidedTu(i32 i) {
    if (Seg(i).Person != 2 || Seg(i).Number != 1) return false;
    i32 w = First(i) - 1;
    if (w > 0 && (Is(w, "y") || Is(w, "en"))) --w;
    if (w < 0 || !Is(w, "t'")) return false;
    if (w == 0) return true;
    const u8 c = Cat(w - 1);
    return c == 5 || c == 16 || c == 17 || c == 20 || c == 21;
}

// A cardinal between "dont" and a verb of the third person plural, and
// in no group, is the verb's subject: it counts the antecedent's members
// ("trois hommes, dont deux sont connus", "dont 14 ont fait appel").
bool CardinalAfterDont(i32 i) {
    i32 w = First(i) - 1;
    if (w > 0 && (Is(w, "ne") || Is(w, "n'"))) --w;
    if (i == 0 || w <= Last(i - 1) || Cat(w) != 8 || (Cls(w) != 82 && Cls(w) != 83) || !Is(w - 1, "dont"))
        return false;
    return Seg(i).Number == 2 && PersonsAgree(Seg(i).Person, 3);
}

// "beaucoup" or "peu" standing alone right before a verb of the third
// person plural, past "ne" and the verb's object pronouns, after a sign, a
// conjunction or nothing, is the indefinite pronoun of the many and the
// verb's subject ("Lorsqu'il abdiqua, beaucoup mirent leur espoir en
// lui", "quand il parle, beaucoup l'écoutent").
bool QuantityPronounSubject(i32 i) {
    static const char* const kMany[] = {"beaucoup", "peu", nullptr};
    if (Seg(i).Number != 2 || !PersonsAgree(Seg(i).Person, 3)) return false;
    i32 w = First(i) - 1;
    while (w > 0 && (Is(w, "ne") || Is(w, "n'") || Cat(w) == 2)) --w;
    if (w < 0 || !IsOneOf(w, kMany)) return false;
    if (w == 0) return true;
    const u8 c = Cat(w - 1);
    return c == 16 || c == 17 || c == 20 || c == 21;
}

// The impersonal verbs of set phrases have their subject in the phrase:
// "loin s'en faut", "tant s'en faut", "si tant est que", and familiar
// writing's "faut" opening a clause without "il" ("faut pas rêver", "mais
// faut bien que").
bool ImpersonalPhrase(i32 i) {
    static const char* const kFalloir[] = {"faut", "fallait", "faudra", "faudrait", "fallut", nullptr};
    static const char* const kQue[] = {"que", "qu'", nullptr};
    const i32 v = First(i);
    if (v >= 2 && Is(v, "est") && Is(v - 1, "tant") && Is(v - 2, "si") && IsOneOf(v + 1, kQue)) return true;
    // Familiar "y a" and "y en a" without "il" ("Y'en a marre", "y a
    // pas photo").
    static const char* const kAvoir[] = {"a", "avait", "aura", "aurait", "eut", nullptr};
    if (IsOneOf(v, kAvoir)) {
        i32 y = v - 1;
        if (y > 0 && Is(y, "en")) --y;
        if (y < 0 || (!Is(y, "y") && !Is(y, "Y"))) return false;
        i32 w = y - 1;
        if (w >= 0 && (Is(w, "ne") || Is(w, "n'"))) --w;
        if (w < 0) return true;
        const u8 c = Cat(w);
        return c == 16 || c == 17 || c == 20 || c == 21;
    }
    if (!IsOneOf(v, kFalloir)) return false;
    if (v >= 2 && Is(v - 1, "en") && Is(v - 2, "s'")) return true;
    i32 w = v - 1;
    if (w >= 0 && (Is(w, "ne") || Is(w, "n'"))) --w;
    if (w >= 0 && Is(w, "y")) --w;
    if (w < 0) return true;
    const u8 c = Cat(w);
    return c == 16 || c == 17 || c == 20 || c == 21;
}

// A question asked without inversion keeps its subject before the verb,
// past the verb's object pronouns ("Comment vous expliquez ça ?",
// "Pourquoi ton frère part demain ?", "Combien de personnes viennent ?"):
// a subject pronoun, or a noun group when no noun group after the verb
// may be the inverted subject ("Quelle chanson chantaient les sirènes
// ?"). That subject when it agrees with the verb, else -1.
i32 SubjectBeforeInQuestion(i32 i) {
    i32 k = i - 1;
    while (k >= 0 && (Kind(k) == 26 || (Kind(k) == 23 && Cat(First(k)) == 2))) --k;
    if (k < 0 || Kind(k) != 24) return -1;
    const i32 w = First(k);
    const bool pronoun = Cat(w) == 1 && w == Last(k);
    const bool group = Cat(Last(k)) == 10 && Cat(w) != 1 && Cat(w) != 5 && !NounGroupAfter(i);
    if (!pronoun && !group) return -1;
    if (!AgreesWith(i, k)) return -1;
    return k;
}

// Segment s is a noun group that no preposition opens: an article, a
// determiner, or a noun or adjective without one.
bool BareOrDeterminedGroup(i32 s) {
    const u8 c = Cat(First(s));
    return (Kind(s) == 23 || Kind(s) == 24 || Kind(s) == 10) && (c == 7 || c == 8 || c == 10);
}

// Verb i in the third person plural has for subject a list of noun groups
// joined by commas, "et" or "ou", three or more, or two that a
// conjunction joins, which opens its clause and ends right before the verb
// or with a comma ("où photos, outils, documents anciens, permettront de
// mesurer", "Le pain, le vin, les fruits sont là"): the first group of
// the list, else -1, and the gender of the whole in `gender`. The groups
// may have their "de" complements.
i32 EnumerationSubject(i32 i, u8& gender) {
    static const char* const kLinks[] = {"et", "ou", nullptr};
    if (Seg(i).Number != 2 || !PersonsAgree(Seg(i).Person, 3) || Seg(i).Person == 1 || Seg(i).Person == 2)
        return -1;
    i32 s = i - 1;
    while (s > 0 && (Kind(s) == 26 || (Kind(s) == 23 && Cat(First(s)) == 2))) --s;
    if (s > 0 && Kind(s) == 21 && Is(First(s), ",") && First(s) == Last(s)) --s;
    i32 members = 0;
    bool conjunction = false;
    i32 first = -1;
    gender = 2;
    for (;;) {
        while (s > 0 && DeComplement(s)) --s;
        if (s < 0 || !BareOrDeterminedGroup(s)) return -1;
        ++members;
        first = s;
        // Feminine when every member is; masculine as soon as one is.
        if (Seg(s).Gender != 2) gender = Seg(s).Gender == 0 && gender != 1 ? 0 : 1;
        const i32 link = s - 1;
        if (link < 0 || First(link) != Last(link)) break;
        if (Kind(link) == 16 && IsOneOf(First(link), kLinks)) conjunction = true;
        else if (!(Kind(link) == 21 && Is(First(link), ","))) break;
        s = link - 1;
    }
    if (members < 3 && !(members == 2 && conjunction)) return -1;
    // The list opens its clause: a relative pronoun, a conjunction, a colon
    // or nothing stands before it.
    const i32 before = first - 1;
    if (before >= 0) {
        const bool opens = Cat(First(before)) == 5 || Kind(before) == 17 || Cat(First(first) - 1) == 20;
        if (!opens) return -1;
    }
    return first;
}

// A relative aside opened by ", dont" that holds no verb and closes with
// the comma right before verb i, past the verb's object pronouns ("16
// millions de victimes, dont 8 en Éthiopie, attendent"): the comma that
// opens it, else -1. Its groups are no subject of the verb.
i32 VerblessDontAside(i32 i) {
    i32 s = i - 1;
    while (s > 0 && (Kind(s) == 26 || (Kind(s) == 23 && Cat(First(s)) == 2))) --s;
    if (s < 2 || Kind(s) != 21 || !Is(First(s), ",")) return -1;
    for (i32 k = s - 1; k > 0; --k) {
        const u8 kind = Kind(k);
        if (kind == 14 || kind == 22 || kind == 17 || kind == 21 || kind == 16) return -1;
        if (Is(First(k), "dont")) return Kind(k - 1) == 21 && Is(First(k - 1), ",") ? k - 1 : -1;
    }
    return -1;
}

}  // namespace

RuleCode SearchSubject(ClauseFrame& f, i32 i, u16& out) {
    StartSearch(f);
    f.currentVerb = i;
    f.currentSegment = i;
    // A verb that carries its subject pronoun ("es-tu", "demanda-t-elle")
    // has its subject: the word analysis joined the two only where the
    // pronoun fits the verb's person.
    if (french_verb::FusedSubject(First(i)) || ElidedTu(i) || ImpersonalPhrase(i) || CardinalAfterDont(i) ||
        QuantityPronounSubject(i))
        return 0;
    // So does a verb whose subject pronoun follows it written apart.
    if (!LastSegment(i) && Kind(i + 1) == 24 && InvertedPronounWrittenApart(i, i + 1) &&
        PronounFitsVerb(i, First(i + 1))) {
        TakeSubjectAfter(f, i, i + 1);
        return 0;
    }
    if (f.questionFlag == 1) {
        if (const i32 k = SubjectBeforeInQuestion(i); k >= 0) {
            f.questionFlag = 0;
            TakeSubjectBefore(f, i, k);
            return 0;
        }
        NextSegmentFlags(f, i);
        return SearchAfter(f, i, out);
    }
    const i32 v = First(i);
    W(v).FunctionCode = Kind(i) == 14 && Seg(i).State == 2 ? 38 : 74;
    CoordinationFlags(f, i);
    if (const i32 k = SharedSubject(f, i); k >= 0) {
        TakeSubjectBefore(f, i, k);
        return 0;
    }
    if (const i32 k = InciseSubject(i); k >= 0) {
        TakeSubjectAfter(f, i, k);
        return 0;
    }
    if (const i32 k = CoordinatedRelativeAntecedent(i); k >= 0) {
        TakeSubjectBefore(f, i, k);
        return 0;
    }
    u8 listGender = 0;
    if (const i32 k = EnumerationSubject(i, listGender); k >= 0) {
        TakeSubjectBefore(f, i, k);
        EditSeg(i).Gender = listGender;
        return 0;
    }
    const i32 examples = TelQueExamples(i);
    const i32 aside = VerblessDontAside(i);
    for (i32 k = i - 1; k >= 0; --k) {
        if ((examples >= 0 && k >= examples) || (aside >= 0 && k >= aside)) continue;
        const i32 opening = First(k + 1) - 1;
        if (gLastRule == 15 && Cat(opening) == 20 && Begins(opening, ":")) return Report(f, i, out);
        if (ClosedStatement(k) || QuotationBeforeIncise(i, k)) break;
        if (VerbBeforeClashingQui(f, i, k)) break;
        f.bracketCount = Brackets(i, k);
        KeepCounts(f, i, k);
        switch (Candidate(f, i, k)) {
            case Scan::kFound: TakeSubjectBefore(f, i, k); return 0;
            case Scan::kReport:
                if (!ObjectPronoun(i, k)) return Report(f, i, out);
                if (Seg(k).State == 0 && f.groupCount > 0) --f.groupCount;
                break;
            case Scan::kInfinitive: return 0;
            case Scan::kEnd: return NoSubjectBefore(f, i, out);
            case Scan::kGoOn: break;
        }
    }
    return NoSubjectBefore(f, i, out);
}

}  // namespace clause_verbs
