// French re-checks of the rewritten clauses: the participle of reciprocal
// pronominal verbs (43), the agreement of an attribute with its clause
// (45, or 43 for a verb form), and the "de" construction after a verb or a
// noun phrase (50).
#include "rules/clause/rewrite.h"

#include "frame/mac_roman_literal.h"
#include "rules/french/french_verb.h"
#include "rules/rule_words.h"

namespace rewrite {

namespace {

using rules::Begins;
using rules::Cat;
using rules::Cls;
using rules::Feat;
using rules::Is;
using rules::Model;
using rules::W;

// The function codes matched against a word's FunctionCode: kPronominal and kCopula on a clause's
// last word pick the clauses to check, and kPronominal and kAttribute on the words inside it pick
// the words.
constexpr u16 kPronominal = 81, kCopula = 67, kAttribute = 77;

// Runs only when r is at least 2 and the clause before it has kind 26. It scans clause r up to the
// next clause's first word, which the sentinel supplies for the last clause. The first word that
// passes every filter gets a rule 43 report with variant 'D', detail 4 and extent 1; otherwise it
// returns 0.
RuleCode CheckReciprocal(i32 r, u16& out) {
    if (r < 2 || ClauseKind(r - 1) != 26) return 0;
    for (i32 w = ClauseFirst(r); w < ClauseFirst(r + 1) && w < static_cast<i32>(gWordCount); ++w) {
        // A word qualifies only if it carries kPronominal, has a class above 127, is an indirect
        // reflexive for its model and has a Feat other than 2.
        if (W(w).FunctionCode != kPronominal || Cls(w) <= 127 || !french_verb::IndirectReflexive(w, Model(w)) || Feat(w) == 2) continue;
        // Held behind a rule 45 at a later word.
        if (!rules::MayReport(kCodeAttributeAgreement, w)) continue;
        rules::RuleReport rep;
        rep.code = kCodeParticipleAgreement;
        rep.pos = w;
        rep.kind = 3;
        rep.variant = 'D';
        rep.detail = 4;
        rep.extent = 1;
        return rules::Commit(rep, out);
    }
    return 0;
}

struct Agreement {
    u8 gender = 0;
    u8 number = 0;
};

// For a class below 128, the high nibble of Feat gives the gender and the low nibble divided by 4
// gives the number. For example, 0x25 yields gender 2 and number 1. Verb forms map Feat 2 to 5
// onto the four pairs; any other Feat gives {0, 0}, which never clashes.
Agreement AgreementOf(i32 w) {
    const u8 f = Feat(w);
    if (Cls(w) < 128) return {static_cast<u8>(f >> 4), static_cast<u8>((f & 15) / 4)};
    switch (f) {
        case 2: return {1, 1};
        case 3: return {1, 2};
        case 4: return {2, 1};
        case 5: return {2, 2};
        default: return {};
    }
}

// The wanted form selector (1 masculine singular ... 4 feminine plural);
// two selectors in one value where the clause leaves one byte unset.
u16 WantedSelector(i32 w, const SegmentRecord& c) {
    // Example: after "des", a feminine clause (gender 2) gives 4.
    if (Feat(w) < 4 && Cat(w - 1) == 18 && Is(w - 1, "des")) return static_cast<u16>(2 * c.Gender);
    // Example: number 1 gives 259 (0x0103), so selectors 1 and 3 sit in the two bytes.
    if (c.Gender == 0) return static_cast<u16>(c.Number * 257 + 2);
    // Example: gender 2 gives 0x0304, so selectors 3 and 4 sit in the two bytes.
    if (c.Number == 0) return static_cast<u16>(((2 * c.Gender - 1) << 8) | (2 * c.Gender));
    return static_cast<u16>(2 * c.Gender + c.Number - 2);
}

bool NounLetter(u8 c) { return c == 'A' || c == 'B' || c == 'C' || c == 'E' || c == 'M' || c == 'N'; }

RuleCode ReportAttribute(i32 r, i32 w, u16& out) {
    const SegmentRecord& c = Clause(r);
    const u8 f = Feat(w);
    rules::RuleReport rep;
    rep.pos = w;
    // The detail is 2 for a number clash read from the low nibble (8 or more against a singular
    // clause, under 8 against a plural one). A gender clash read from the high nibble adds 1, so
    // the detail ranges from 0 to 3.
    rep.detail = (c.Number == 1 && (f & 15) > 7) || (c.Number == 2 && (f & 15) < 8) ? 2 : 0;
    if ((c.Gender == 1 && (f & 0xF0) == 32) || (c.Gender == 2 && (f & 0xF0) == 16)) ++rep.detail;
    rep.extent = WantedSelector(w, c);
    rep.gender = c.Gender;
    rep.number = c.Number;
    if (Cls(w) < 128) {
        const i32 g = GroupOf(w);
        rep.code = kCodeAttributeAgreement;
        rep.kind = 4;
        rep.variant = 'T';
        // A noun-class word inside a group of several words is reported at the group's first word.
        if (NounLetter(Cls(w)) && Group(g).LastWord > Group(g).FirstWord) {
            rep.variant = 'G';
            rep.pos = Group(g).FirstWord;
        }
        return rules::Commit(rep, out);
    }
    rep.code = kCodeParticipleAgreement;
    rep.kind = 3;
    rep.variant = 'A';
    // When the clause two back has kind 26, detail 1 replaces the clash detail computed above.
    if (r > 1 && ClauseKind(r - 2) == 26) {
        rep.variant = 'D';
        rep.detail = 1;
    }
    return rules::Commit(rep, out);
}

// A side left at 0 never clashes.
bool Clashes(const SegmentRecord& c, Agreement a) {
    return (c.Gender == 1 && a.gender == 2) || (c.Gender == 2 && a.gender == 1) || (c.Number == 1 && a.number == 2) ||
           (c.Number == 2 && a.number == 1);
}

RuleCode CheckAttributes(i32 r, u16& out) {
    const SegmentRecord& c = Clause(r);
    for (i32 w = ClauseFirst(r); w < ClauseFirst(r + 1) && w < static_cast<i32>(gWordCount); ++w) {
        if (W(w).FunctionCode != kAttribute) continue;
        const bool verbForm = Cls(w) >= 128;
        if (verbForm && (Cls(w) & 1) != 0 && rules::Mark(w) < 128) continue;
        if (!Clashes(c, AgreementOf(w))) continue;
        if (Cls(w) == 'A' && rules::Mark(w) < 59) continue;
        // This gate runs last, so it is checked only for words that would otherwise be reported.
        if (c.State == 1 || !rules::MayReport(kCodeAttributeAgreement, Group(GroupOf(w)).FirstWord)) continue;
        return ReportAttribute(r, w, out);
    }
    return 0;
}

}  // namespace

// Every pronominal verb clause is checked first. Copula clauses are reached only if none of them
// reports, and the first nonzero code is returned.
RuleCode CheckPronominalAndAttributes(u16& out) {
    for (i32 r = 0; r < Clauses(); ++r) {
        if (ClauseKind(r) != 14 || W(ClauseLast(r)).FunctionCode != kPronominal) continue;
        if (const RuleCode code = CheckReciprocal(r, out); code != 0) return code;
    }
    for (i32 r = 0; r < Clauses(); ++r) {
        const u8 kind = ClauseKind(r);
        if ((kind != 14 && kind != 13) || W(ClauseLast(r)).FunctionCode != kCopula) continue;
        if (const RuleCode code = CheckAttributes(r, out); code != 0) return code;
    }
    return 0;
}

RuleCode CheckDeConstructions(u16& out) {
    for (i32 i = 0; i < Groups(); ++i) {
        const i32 p = Group(i).FirstWord;
        if (!(Cls(p) == 'T' || (Cls(p + 1) == 'T' && Cat(p) == 18))) continue;
        const bool last = i + 1 >= Groups();
        // The check on the next group is skipped for the last group and for a category 5 opener
        // that is not the first group.
        if (!(Cat(p) == 5 && i > 0) && !last) {
            const u8 next = GroupKind(i + 1);
            if (next == 24 || next == 22 || Group(i + 1).Link == 254) continue;
        }
        if (i == 0) continue;  // nothing before it to govern it
        rules::RuleReport rep;
        rep.code = kCodePartitive;
        rep.pos = p;
        rep.detail = Is(p, "de") ? 2 : 1;
        const i32 before = Group(i - 1).LastWord;
        // Example: a group after a kind 14 group whose last word has a class above 191, with a
        // category 18 word before p, gets extent 1. Any other predecessor yields no report.
        if (GroupKind(i - 1) == 14 && Cat(p - 1) == 18 && Cls(before) > 191) rep.extent = 1;
        else if (GroupKind(i - 1) == 23 && Cat(Group(i - 1).FirstWord) == 7) rep.extent = 2;
        else continue;
        if (!rules::MayReport(kCodePartitive, p)) continue;
        return rules::Commit(rep, out);
    }
    return 0;
}

}  // namespace rewrite
