// Past participles: a participle written for an infinitive (47), a
// participle before an infinitive or after a quantity (43 'E', 43 'B'),
// agreement with an object placed before the verb (43 'C', 'D', 'B'), the
// auxiliary and its subject (44 'E', 'F', 44), and the link of a
// participle conjugated with être.
#include "frame/mac_roman_literal.h"
#include "frame/settings.h"
#include "rules/french/french_verb.h"

namespace french_verb {

using namespace rules;
using french_agreement::First;
using french_agreement::Kind;
using french_agreement::Seg;
using french_agreement::SegCount;

namespace {

// One visit of a participle clause.
struct Visit {
    i32 s = 0;
    i32 w = 0;   // the participle
    i32 p = 0;   // the clause before
    i32 a = 0;   // the auxiliary candidate
    bool etre = false;
    i32 subject = -1;
    bool searched = false;  // the subject search ran
    u8 model = 0;
};

u8 Slot(i32 i) { return Feat(i); }
bool SettledSlot(i32 w) { return Slot(w) == 2 || Slot(w) == 7; }
bool Reflexive(i32 s) { return s >= 0 && Kind(s) == 26; }
bool LastClause(const Visit& v) { return v.s + 1 >= SegCount(); }

RuleReport Report(RuleCode code, i32 pos) { return french_agreement::ReportFromGlobals(code, pos); }

// The extent of a 43 or 44 after a rule 40 at the clause's first word.
u16 ExtentAfter40(i32 clause, u16 extent) {
    return gLastRule == kCodeWordSequence && gLastErrorPos == First(clause) ? kNoCorrection : extent;
}

void ParticipleForInfinitive(const Visit& v, VerbFindings& f) {
    const auto offer = [&](i32 pos, u16 detail) {
        RuleReport r = Report(kCodeParticipleForInfinitive, pos);
        r.variant = 0;  // no letter: never the one an earlier finding left
        r.extent = 0;
        r.detail = detail;
        Offer(f, r);
    };
    const i32 n = SegCount();
    if (!LastClause(v)) {
        const i32 x = First(v.s + 1);
        // (a feminine or plural participle after it agrees with the
        // subject: "elles étaient venues armées")
        const bool agreeing = Cls(x) >= 128 && Feat(x) >= 3 && Feat(x) <= 5;
        const bool verbal = Readings(x) == 1 && (Cat(x) == 11 || (Cat(x) == 10 && Cls(x) >= 128)) && !agreeing;
        if (verbal && Slot(v.w) >= 2 && Slot(v.w) <= 5 && Cls(v.w) != 194 && v.model < 128 &&
            (v.s == n - 2 || Cat(First(v.s + 2)) == 7))
            offer(v.w, 4);
    }
    if (Reflexive(v.p) && v.model >= 1 && v.model <= 14) offer(v.w, 3);
    const i32 last = Seg(v.s).LastWord;
    if (last > 1 && Cls(last - 1) == 0x2C && Cls(last - 2) == 0x2C && Mark(last) >= 1 && Mark(last) <= 14)
        offer(last, 5);
}

// Whether the word after the participle leaves it without an object.
bool NoObjectAfter(const Visit& v) {
    return v.w == Count() - 1 || Cat(v.w + 1) > 8 || Seg(v.s + 1).State == 2;
}

bool EtreVerb(const Visit& v) {
    const u8 m = v.model;
    const i32 w = v.w;
    static const char* const kVenir[] = {"ven", "adv", "dev", "rev", "surv", "interv", "parv", "prov", "redev", nullptr};
    static const char* const kSortir[] = {"sor", "par", "ressor", "repar", nullptr};
    static const char* const kTomber[] = {"tomb", "entr", "rentr", "retourn", nullptr};
    const auto begins = [w](const char* const* stems) { return BeginsOneOf(w, stems); };
    if (m == 18 || m == 65 || m == 114) return true;
    if (m == 1 || m == 129) {
        if (Begins(w, "rest") || Begins(w, "arriv") || Begins(w, "retomb")) return true;
        if (begins(kTomber) && NoObjectAfter(v)) return true;
    }
    if (m == 3 && Begins(w, MR("décéd"))) return true;
    if ((m == 22 || m == 150) && begins(kVenir)) return true;
    return (m == 24 || m == 152) && begins(kSortir) && NoObjectAfter(v);
}

bool IsAuxiliary(const Visit& v) {
    const u8 c = Cls(v.a);
    const i32 s = v.s;
    if (c == 194 || c == 198) return true;
    if (c == 128 && Mark(v.a) == 17) return true;
    if (s > 1 && Reflexive(s - 2) && c == 131) return true;
    if (s > 1 && Cat(First(s - 2)) < 4 && c == 135) return true;
    return s >= 3 && Reflexive(s - 3) && Kind(s - 2) == 23 && Cat(First(s - 2)) == 2 && !Is(First(s - 2), "en") &&
           c == 131;
}

// "il y a", "il n'y avait": the existential "avoir" takes a noun group, so
// a participle form after it is the noun ("il y a mort d'homme").
bool ExistentialHave(const Visit& v) {
    if (!Is(v.a - 1, "y")) return false;
    const i32 s = Is(v.a - 2, "n'") ? v.a - 3 : v.a - 2;
    return s >= 0 && Is(s, "il");
}

// Verbs whose participle stays invariable before an infinitive.
bool InvariableBeforeInfinitive(const Visit& v) {
    const u8 m = v.model;
    const i32 w = v.w;
    if (m == 39 || m == 41 || m == 42 || m == 43 || m == 47 || m == 74 || m == 76 || m == 79) return true;
    if (m == 63 && Begins(w, "perm")) return true;
    if (m == 3 && Begins(w, "esp")) return true;
    static const char* const kModel1[] = {"laiss", "pens", "souhai", "affirm", MR("déclar"), nullptr};
    return m == 1 && BeginsOneOf(w, kModel1);
}

void OfferParticiple(const Visit& v, VerbFindings& f, u8 variant, u16 detail) {
    RuleReport r = Report(kCodeParticipleAgreement, v.w);
    r.variant = variant;
    r.detail = detail;
    if (Seg(v.s).Gender > 1) r.gender = Seg(v.s).Gender;
    if (Seg(v.s).Number > 1) r.number = Seg(v.s).Number;
    r.extent = ExtentAfter40(v.s, 0);
    Offer(f, r);
}

// The agreement report against target record t.
void OfferAgreement(const Visit& v, i32 t, VerbFindings& f) {
    RuleReport r = Report(kCodeParticipleAgreement, v.w);
    const SegmentRecord& x = Seg(v.s);
    const SegmentRecord& y = Seg(t);
    r.variant = Cls(v.a) == 194 ? 'C' : 'D';
    if (r.variant == 'D') r.detail = 3;
    r.kind = 3;
    if (x.Gender != y.Gender) r.gender = x.Gender;
    if (x.Number != y.Number) r.number = x.Number;
    if (y.Gender == 0) r.extent = static_cast<u16>(257 * y.Number + 2);
    else if (y.Number == 0) r.extent = static_cast<u16>(514 * y.Gender - 513);
    else r.extent = FormCode(t);
    r.extent = ExtentAfter40(v.s, r.extent);
    Offer(f, r);
}

// The agreement report against a packed coordination mark in record q.
void OfferPacked(const Visit& v, i32 q, VerbFindings& f) {
    const u8 g1 = Seg(q).Gender / 64, g2 = Seg(q).Gender % 64;
    const u8 n2 = static_cast<u8>(Seg(q).Number - 128);
    const u8 g = Seg(v.s).Gender, n = Seg(v.s).Number;
    const bool first = (g1 != 0 && g != 0 && g1 != g) || (n != 0 && n != 2);
    const bool second = (g2 != 0 && g != 0 && g2 != g) || (n2 != 0 && n != 0 && n2 != n);
    if (!first || !second) return;
    RuleReport r = Report(kCodeParticipleAgreement, v.w);
    r.variant = Cls(v.a) == 194 ? 'C' : 'D';
    if (r.variant == 'D') r.detail = 3;
    r.kind = 3;
    r.gender = g;
    r.number = n;
    i32 extent = (2 * g2 + n2 - 2) * 256 + 2 * g1;
    if (g2 == 0) extent = 257 * n2 + 2;
    else if (n2 == 0) extent = 514 * g2 - 511;
    else if (g1 == 0) extent = (2 * g2 + n2) * 256 - 510;
    r.extent = ExtentAfter40(v.s, static_cast<u16>(extent));
    Offer(f, r);
}

bool PersonFits(u8 verb, u8 subject) {
    if (verb == subject || verb == 7) return true;
    if (verb == 4) return subject == 1 || subject == 2;
    if (verb == 5) return subject == 1 || subject == 3;
    if (verb == 6) return subject == 2 || subject == 3;
    return false;
}

bool MeasureVerb(const Visit& v) {
    const u8 m = v.model;
    const i32 w = v.w;
    if (m == 31 || m == 98) return true;
    if (m == 45) return !(v.s >= 2 && Cat(First(v.s - 2)) == 2);
    if (m == 1) return Begins(w, MR("coût")) || Begins(w, "mesur") || Begins(w, "march") || Begins(w, "dur");
    return m == 2 && Begins(w, "pes");
}

// A noun left without a function that opens its clause right before the
// verb, an object pronoun aside, is the verb's subject: a name or a bare
// noun ("Papa s'est fâché, il a donné...").
i32 BareNounSubject(i32 p) {
    i32 k = p - 1;
    if (k >= 0 && Kind(k) == 26) --k;
    if (k < 0 || Kind(k) != 10) return -1;
    if (k > 0 && Kind(k - 1) != 21 && Kind(k - 1) != 16) return -1;
    return k;
}

// Where the visit goes after the subject search.
enum class Next { Step9, Check44E, Step11, Missing };

Next SearchSubject(Visit& v) {
    const i32 s = v.s;
    const i32 p = v.p;
    v.searched = true;
    const SegmentRecord& ps = Seg(p);
    const SegmentRecord& after = Seg(s + 1);
    const bool relativeOrder =
        s > 1 && Kind(p) == 14 && !LastClause(v) && after.SegmentKind == 23 && Cat(First(s + 1)) != 15 &&
        (after.Number == ps.Number || after.Number == 0) &&
        (Kind(s - 2) == 22 || Kind(s - 2) == 26 || (Kind(s - 2) == 23 && Cat(First(s - 2)) == 2)) &&
        (Kind(s - 2) == 22 || Cat(First(s - 2) - 1) == 5) && after.Person == 3 &&
        (ps.Person == 3 || ps.Person == 5 || ps.Person == 6);
    if (relativeOrder) {
        v.subject = s - 1;
        return Reflexive(s - 2) ? Next::Check44E : Next::Step9;
    }
    if (Kind(p) != 14) {
        v.subject = s - 1;
        return Next::Step9;
    }
    // The subject of a relative clause stands after the "que" that opens
    // it: a group there that disagrees with the verb is still its subject
    // ("les forces qu'elles a promises"), never one before the antecedent.
    // A verb between them closes that clause ("les travaux que Jeanne
    // pense être achevés n'ont pas commencé").
    i32 nearest = -1;
    bool verbBetween = false;
    for (i32 k = s - 1; k >= 0; --k) {
        if (Kind(k) == 22 && nearest >= 0 && !verbBetween) {
            v.subject = nearest;
            return Next::Step9;
        }
        if (k < p && Kind(k) >= 11 && Kind(k) <= 14) verbBetween = true;
        if (Kind(k) != 24) continue;
        if (nearest < 0) nearest = k;
        if (Seg(k).Number != ps.Number && Seg(k).Number != 0) continue;
        if (!PersonFits(ps.Person, Seg(k).Person)) continue;
        if (Seg(k).Number == 0) Seg(k).Number = ps.Number;
        v.subject = k;
        return Next::Step9;
    }
    const i32 noun = BareNounSubject(p);
    if (noun >= 0 && (Seg(noun).Number == ps.Number || Seg(noun).Number == 0) &&
        PersonFits(ps.Person, Seg(noun).Person)) {
        v.subject = noun;
        return Next::Step9;
    }
    return Next::Missing;
}

// The participle of record s has an object of its own after it: a noun
// group opened by an article or a determiner ("qu'elle a connu les deux
// victimes": "que" only opens the clause), or an infinitive after a
// preposition, which the "que" before is the object of ("la tâche qu'il a
// réussi à faire"). The "que" is then no object of the participle, which
// the later steps check as one with no object before it. Right after
// "que" the auxiliary has its subject after the participle ("la courbe
// qu'aurait décrite un bras").
bool OwnObjectAfter(const Visit& v) {
    const i32 s = v.s;
    // A clause opened by "que" right after the participle is its object
    // ("la question que tu aurais souhaité qu'on te pose").
    static const char* const kQue[] = {"que", "qu'", nullptr};
    if (v.w + 1 < Count() && IsOneOf(v.w + 1, kQue)) return true;
    if (s + 1 >= SegCount() || Cat(v.a - 1) == 5) return false;
    const i32 x = First(s + 1);
    return (Kind(s + 1) == 13 && Cat(x) == 15) || (Kind(s + 1) == 23 && (Cat(x) == 7 || Cat(x) == 8));
}

// The record before an incise of noun or prepositional groups set off by
// two commas that ends at record q ("la formule que, ce jour, vous avez
// trouvée", "que, cette nuit-là, nous"); q itself when none ends there.
i32 BeforeIncise(i32 q) {
    if (Kind(q) != 21) return q;
    i32 k = q - 1;
    while (k > 0 && (Kind(k) == 23 || Kind(k) == 24)) --k;
    return k > 0 && k < q - 1 && Kind(k) == 21 ? k - 1 : q;
}

// "lequel" and its forms opening a relative clause whose subject follows
// them are its direct object ("la clef, laquelle ils n'ont jamais
// révélée"); after a preposition they open a complement of their own.
bool ObjectLequel(i32 q) {
    static const char* const kLequel[] = {"lequel", "laquelle", "lesquels", "lesquelles", nullptr};
    const i32 w = First(q);
    return Kind(q) == 24 && IsOneOf(w, kLequel) && Seg(q).LastWord == w && (w == 0 || Cat(w - 1) != 15);
}

// Step 9: the object met through a relative "que"; false when it does not apply.
bool ObjectThroughQue(const Visit& v, VerbFindings& f, bool& done) {
    const i32 S = v.subject;
    if (S < 1 || Cls(First(S + 1)) == 'T') return false;
    if (OwnObjectAfter(v)) return false;
    // Complements opened by a preposition may stand between "que" and the
    // subject ("les euros que depuis 2012 l'État leur a volés").
    i32 q = S - 1;
    while (q > 0 && Kind(q) == 23 && Cat(First(q)) == 15) --q;
    q = BeforeIncise(q);
    if (Kind(q) != 22 && !ObjectLequel(q)) return false;
    // (the number marks the packed pair: a first member of no gender, a
    // name, leaves the gender below 64)
    if (Seg(q).Gender >= 64 || Seg(q).Number >= 128) {
        OfferPacked(v, q, f);
        return true;
    }
    bool numeral = false;
    for (i32 i = First(q - 1 < 0 ? 0 : q - 1); i < First(q); ++i)
        if (Cls(i) == 'R' || Cls(i) == 'S') numeral = true;
    if (numeral && MeasureVerb(v)) {
        if (!SettledSlot(v.w)) OfferParticiple(v, f, 'B', gErrorDetail);
        done = true;
        return true;
    }
    if (Disagree(q, v.s)) OfferAgreement(v, q, f);
    return true;
}

// A stressed personal pronoun after the participle ("il l'a écrite
// lui-même", "elles l'ont vue elles-mêmes") repeats the subject or the
// object; it is never the direct object, which as a pronoun stands before
// the verb.
bool StressedPronoun(i32 x) {
    static const char* const kAlone[] = {"lui", "elle", "elles", "eux", "moi", "toi", nullptr};
    return IsOneOf(x, kAlone) || Ends(x, MR("-même")) || Ends(x, MR("-mêmes"));
}

// No sign stands between the participle and the group of record s + 1
// ("comme on les a trouvés ; considération qui": the group after the
// semicolon is no object of the participle).
bool GroupRightAfter(const Visit& v) {
    for (i32 w = Seg(v.s).LastWord + 1; w < First(v.s + 1); ++w)
        if (Cat(w) == 20 || Cat(w) == 21 || Cat(w) == 27) return false;
    return true;
}

// The object pronoun of record o opens its clause after "comme", "où" or
// "dont" and the verb has no subject before it: the group after the
// participle is the inverted subject ("comme l'avait définie un seul
// témoin", "où l'a conduite son père"), not a second object.
bool InvertedSubjectAfter(const Visit& v, i32 o) {
    static const char* const kOpeners[] = {"comme", MR("où"), "dont", nullptr};
    const SegmentRecord& verb = Seg(v.p);
    const SegmentRecord& group = Seg(v.s + 1);
    if (o < 1 || v.p != o + 1 || !IsOneOf(First(o - 1), kOpeners)) return false;
    return group.Person == 3 && (verb.Person == 3 || verb.Person == 7) &&
           (group.Number == verb.Number || group.Number == 0);
}

// "de" and an infinitive follow participle record s.
bool DeInfinitiveAfter(i32 s) {
    if (s + 1 >= SegCount()) return false;
    const i32 d = First(s + 1);
    if (!Is(d, "de") && !Is(d, "d'")) return false;
    if (Kind(s + 1) == 13) return true;
    return s + 2 < SegCount() && d == Seg(s + 1).LastWord && Kind(s + 2) == 13;
}

// "me", "te", "nous" or "vous" before a verb that asks, tells or allows
// someone to do something, with "de" and an infinitive after the
// participle, is the indirect object ("on nous a demandé de partir", "il
// vous a permis de rester"): no direct object stands before the verb.
bool IndirectPronounBeforeDe(const Visit& v, i32 x) {
    static const char* const kPersons[] = {"me", "m'", "te", "t'", "nous", "vous", nullptr};
    static const char* const kModel1[] = {"demand", "conseill", "ordonn", "propos", MR("suggér"), "recommand",
                                          "reproch", "command", nullptr};
    if (!IsOneOf(x, kPersons) || !DeInfinitiveAfter(v.s)) return false;
    if (v.model == 63) return Begins(v.w, "perm") || Begins(v.w, "prom");
    return v.model == 1 && BeginsOneOf(v.w, kModel1);
}

// Step 10: an object pronoun before the verb; false to go on to step 11.
bool ObjectPronoun(const Visit& v, VerbFindings& f) {
    const i32 s = v.s;
    if (s < 2) return false;
    const i32 o = s - 2;
    const i32 x = First(o);
    const bool pronoun = Cat(x) == 2 && !Reflexive(o) && Cls(x) != '_' && !(Cls(x) == 'X' && Kind(s + 1) == 17);
    const bool afterPreposition = Cat(x) == 15 && Cat(x + 1) == 2 && Cls(x + 1) != '_' && !Reflexive(o);
    if (!pronoun && !afterPreposition) return false;
    if (pronoun && IndirectPronounBeforeDe(v, x)) return false;
    if (!LastClause(v) && Kind(s + 1) == 23 && Cat(First(s + 1)) != 15 && Cat(First(s + 1)) != 9 &&
        Seg(s + 1).State != 2 && !StressedPronoun(First(s + 1)) && GroupRightAfter(v) &&
        !InvertedSubjectAfter(v, o))
        return false;
    if (Is(x, "en")) {
        Seg(o).Gender = 1;
        Seg(o).Number = 1;
    } else {
        const SegmentRecord& r = Seg(s);
        for (i32 k = v.subject - 1; k >= 0; --k) {
            if (!NounLike(k)) continue;
            const SegmentRecord& c = Seg(k);
            if ((c.Gender == r.Gender || c.Gender == 0 || r.Gender == 0) &&
                (c.Number == r.Number || c.Number == 0 || r.Number == 0)) {
                if (Seg(o).Gender == 0) Seg(o).Gender = r.Gender;
                if (Seg(o).Number == 0) Seg(o).Number = r.Number;
                return true;
            }
        }
    }
    if (Disagree(o, v.s)) OfferAgreement(v, o, f);
    return true;
}

// Record s is a comma that opens an aside of groups closed by a comma
// ("auraient dit, selon le site, des agents"): the record after the
// closing comma, else s.
i32 PastAside(i32 s) {
    if (Kind(s) != 21 || !Is(First(s), ",")) return s;
    for (i32 t = s + 1; t < SegCount() - 1; ++t) {
        const u8 kind = Kind(t);
        if (kind == 21 && Is(First(t), ",")) return t > s + 1 ? t + 1 : s;
        if (kind != 23 && kind != 24 && kind != 32) return s;
    }
    return s;
}

// The 44 of a verb that agrees with no subject before it. A group after
// the participle, past an aside or not, may be its inverted subject.
void MissingSubject(const Visit& v, VerbFindings& f) {
    const i32 p = v.p;
    if (FusedSubject(First(p)) || LastClause(v) || Kind(PastAside(v.s + 1)) >= 23) return;
    RuleReport r = Report(kCodeSubjectVerbAgreement, First(p));
    r.variant = 0;
    r.number = Seg(p).Number;
    r.person = Seg(p).Person;
    r.kind = 2;
    i32 g = -1;
    for (i32 k = v.s - 1; k >= 0 && g < 0; --k)
        if (Kind(k) == 24) g = k;
    if (g < 0) g = BareNounSubject(p);
    // No group before the verb to weigh it against: its subject lies out of
    // the sentence (a line of verse, a fragment), nothing to compare.
    if (g < 0) return;
    r.extent = static_cast<u16>(g);
    r.detail = 0;
    if (g >= 0 && Seg(g).Number != Seg(p).Number) r.detail += 2;
    if (g >= 0 && Seg(g).Person != Seg(p).Person) r.detail += 1;
    r.extent = ExtentAfter40(p, r.extent);
    Offer(f, r);
}

// "Quelle chance tu as eue", "quels livres as-tu lus": the object opened
// by "quel" stands before the auxiliary, and the participle agrees with it.
bool FrontedQuelObject(const Visit& v) {
    const SegmentRecord& p = Seg(v.s);
    for (i32 k = v.a - 1; k >= 0 && k + 6 >= v.a; --k) {
        if (!Begins(k, "quel") || Cat(k + 1) != 10) continue;
        const bool feminine = Is(k, "quelle") || Is(k, "quelles");
        const bool plural = Is(k, "quels") || Is(k, "quelles");
        return (p.Gender == 2) == feminine && (p.Number == 2) == plural;
    }
    return false;
}

// Step 11; true when the reflexive check sends the visit to the 44 'E' check.
bool NoObjectBefore(const Visit& v, VerbFindings& f) {
    const i32 s = v.s;
    const i32 pw = First(v.p);
    if (!LastClause(v) && Kind(s + 1) == 10 && Seg(s + 1).Gender < 2 && Seg(s + 1).Number < 2)
        Seg(s + 1).SegmentKind = 23;
    const bool reflexive = s >= 3 && ((Reflexive(s - 2) && Cls(pw) == 131) || (Cat(First(s - 2)) == 2 && Cls(pw) == 135));
    if (reflexive) {
        // A participle that ends the sentence has no object after it, nor
        // one followed by a date or a time ("s'est déroulée le 10 octobre").
        const i32 x = First(s + 1);
        const bool object = !LastClause(v) && Seg(s + 1).State != 2 && Cat(x) < 8 && Cls(x) < 106 &&
                            !(Is(x, "de") && Is(x + 1, "la"));
        if (!object && !Begins(v.w, "parl")) return true;
    }
    if ((Seg(s).Gender >= 2 || Seg(s).Number >= 2) && !FrontedQuelObject(v)) {
        const bool d = s > 2 && Reflexive(s - 2) && Cls(pw) == 131;
        OfferParticiple(v, f, d ? 'D' : 'B', d ? 2 : gErrorDetail);
    }
    return false;
}

void Check44E(const Visit& v, VerbFindings& f) {
    const i32 pw = First(v.p);
    if (Cls(v.w) == 131 && Mark(pw) == 144) {
        RuleReport r = Report(kCodeSubjectVerbAgreement, pw);
        r.variant = 'E';
        r.extent = static_cast<u16>(pw);
        Offer(f, r);
    }
    const i32 s = v.s;
    if ((Cls(v.w) & 1) != 0 || Cat(First(s + 1)) == 13) return;
    const i32 o = s > 1 ? First(s - 2) : 0;
    // The "s'" of "s'il", "s'ils" is the conjunction "si", no reflexive
    // pronoun ("s'ils sont administrés").
    if (s > 1 && o != 0 && !Is(o, "en") && Is(o - 1, "s'") && Cat(o - 1) != 17) {
        if (Seg(s).Gender >= 2 || Seg(s).Number >= 2) {
            RuleReport r = Report(kCodeParticipleAgreement, v.w);
            r.variant = 'D';
            r.detail = 3;
            if (Seg(s).Gender != 1) r.gender = Seg(s).Gender;
            if (Seg(s).Number != 1) r.number = Seg(s).Number;
            r.extent = ExtentAfter40(s, 0);
            Offer(f, r);
        }
    } else if (gAnalysisMode == 0) {
        Seg(s).SegmentKind = 10;
    }
}

// Steps 13 and 14.
void EndVisit(const Visit& v) {
    if (v.etre) {
        W(First(v.p)).ReadingClasses[0] = 128;
        W(v.w).FunctionCode = 74;
        // Without a subject search the link names nothing.
        W(v.w).LinkedWord = v.searched && v.subject >= 0 ? static_cast<u16>(v.subject) : kNoCorrection;
    }
    W(v.a).ReadingClasses[0] = 128;
}

// A participle right after the subject "qui" of a relative clause, with
// no auxiliary: the relative's verb is written as its participle ("celui
// qui réussi", "celles qui demandées viendront"). A participle never opens
// a relative clause alone; the forms shared with a conjugated verb ("dit",
// "fait", "mis") are left to the reading that chose them.
bool ParticipleForRelativeVerb(i32 s) {
    const i32 p = s - 1;
    const i32 q = First(p);
    const i32 w = First(s);
    if (Kind(s) != 10 && Kind(s) != 11) return false;
    if (q != Seg(p).LastWord || q + 1 != w || Cat(q) != 5 || !Is(q, "qui") || q == 0 || Cat(q - 1) == 15) return false;
    if (Readings(w) != 1 || Cls(w) < 128 || Slot(w) < 2 || Slot(w) > 5) return false;
    return Slot(w) != 2 || Ends(w, MR("é")) || Ends(w, "i") || Ends(w, "u");
}

void ReportRelativeVerb(i32 s, VerbFindings& f) {
    RuleReport r = Report(kCodeSubjectVerbAgreement, First(s));
    r.variant = 0;
    r.kind = 2;
    r.number = Seg(s - 1).Number;
    r.person = Seg(s - 1).Person;
    r.extent = static_cast<u16>(s - 1);
    r.detail = 1;  // a participle has no person
    Offer(f, r);
}

// Step 12 from its start: a participle without an auxiliary.
void WithoutAuxiliary(const Visit& v, VerbFindings& f) {
    if (Cls(First(v.p)) != 131) {
        if (gAnalysisMode == 0) Seg(v.s).SegmentKind = 10;
        return;
    }
    Check44E(v, f);
    EndVisit(v);
}

// The infinitive record right after participle record s, or after the
// object pronouns of that infinitive ("les lettres que j'ai voulu
// t'envoyer", "je les ai fait se reposer"); -1 when none.
i32 InfinitiveAfter(i32 s) {
    i32 k = s + 1;
    while (k < SegCount() && k <= s + 2 && Kind(k) != 13 && (Cat(First(k)) == 2 || Cat(First(k)) == 3)) ++k;
    return k < SegCount() && Kind(k) == 13 ? k : -1;
}

// Steps 5 and 6; false when the visit ends.
bool BeforeInfinitive(const Visit& v, VerbFindings& f) {
    const i32 s = v.s;
    const i32 inf = LastClause(v) ? -1 : InfinitiveAfter(s);
    if (inf > 0) {
        if (InvariableBeforeInfinitive(v)) {
            if (SettledSlot(v.w)) return false;
            RuleReport r = Report(kCodeParticipleAgreement, v.w);
            r.variant = 'E';
            if (Seg(s).Gender > 1) r.gender = Seg(s).Gender;
            if (Seg(s).Number > 1) r.number = Seg(s).Number;
            r.extent = ExtentAfter40(s, 0);
            Offer(f, r);
        }
        if (Cls(v.a) == 194 || Cls(v.a) == 198) W(v.a).ReadingClasses[0] = 128;
        const bool open = inf + 1 < SegCount() && Kind(inf + 1) == 23 && Cat(First(inf + 1)) != 10;
        if (!open) {
            if (Slot(v.w) == 2) return false;
            const i32 before = s == 2 ? 0 : s - 3;
            if (s >= 2 && Kind(before) == 22 && Seg(before).Gender == Seg(s).Gender) return false;
        }
    }
    return !(s < SegCount() - 2 && Kind(s + 1) == 23 && Kind(s + 2) == 13 && Cat(First(s + 2)) == 15);
}

void VisitParticiple(i32 s, VerbFindings& f) {
    Visit v;
    v.s = s;
    v.w = First(s);
    v.p = s - 1;
    v.model = Mark(v.w);
    ParticipleForInfinitive(v, f);
    v.a = v.w;
    for (i32 i = First(v.p); i < v.w; ++i) {
        if (Cat(i) >= 12 && Cat(i) <= 14) {
            v.a = i;
            break;
        }
    }
    v.etre = EtreVerb(v);
    if (v.a == v.w || !IsAuxiliary(v)) {
        WithoutAuxiliary(v, f);
        return;
    }
    if (!BeforeInfinitive(v, f)) return;
    const bool wrongAuxiliary = (Cls(v.a) == 194 || Cls(v.a) == 198) && !ExistentialHave(v) &&
                                (v.etre || (s > 2 && Reflexive(s - 2)) ||
                                 (s > 3 && Reflexive(s - 3) && Cat(First(s - 2)) == 2));
    if (wrongAuxiliary) {
        RuleReport r = Report(kCodeSubjectVerbAgreement, v.a);
        r.variant = 'F';
        r.extent = static_cast<u16>(v.a);
        Offer(f, r);
    } else if ((Cls(v.w) & 1) == 0) {
        const Next next = SearchSubject(v);
        bool done = false;
        if (next == Next::Check44E) {
            Check44E(v, f);
            EndVisit(v);
            return;
        }
        if (next == Next::Missing) {
            MissingSubject(v, f);
        } else if (!ObjectThroughQue(v, f, done) && !ObjectPronoun(v, f)) {
            if (NoObjectBefore(v, f)) {
                Check44E(v, f);
                EndVisit(v);
                return;
            }
        }
        if (done) return;
    }
    W(v.a).ReadingClasses[0] = 128;
}

}  // namespace

bool IndirectReflexive(i32 w, u8 m) {
    static const char* const kWrite[] = {MR("écri"), MR("réécri"), MR("récri"), "prescri", nullptr};
    if (m == 1) return Begins(w, "parl") || Begins(w, MR("téléph"));
    if (m == 'O') return true;
    if (m == 'U') return BeginsOneOf(w, kWrite);
    return m == '5' && Begins(w, "rend") && Begins(w + 1, "compte");
}

bool FusedSubject(i32 v) {
    static const char* const kPronouns[] = {"-je", "-tu", "-il", "-elle", "-on", "-nous", "-vous", "-ils", "-elles"};
    if (Cls(v) < 128) return false;
    if ((Cls(v) & 7) > 3) return true;
    for (const char* p : kPronouns)
        if (Ends(v, p)) return true;
    return false;
}

void CheckPastParticiples(VerbFindings& f) {
    for (i32 s = 1; s < SegCount(); ++s) {
        if (ParticipleForRelativeVerb(s)) {
            ReportRelativeVerb(s, f);
            // The relative's clause has its verb: the main verb after it
            // looks for its subject past it.
            Seg(s).SegmentKind = 14;
        }
        if (Kind(s) == 11) VisitParticiple(s, f);
    }
}

}  // namespace french_verb
