// The French verb pre-cascade: its stages in order and the choice of the
// one finding a call reports.
#include "frame/mac_roman_literal.h"
#include "frame/settings.h"
#include "rules/french/french_cascades.h"
#include "rules/french/french_verb.h"

namespace french_verb {

using namespace rules;
using french_agreement::Seg;

bool WrongImperativeHyphen(i32 v) {
    static const char* const kOwnObject[] = {"fai", "laiss", "voi", "voy", "regard", "entend", MR("écout"),
                                              "sen", "envo", nullptr};
    if (!Contains(v, "-") || BeginsOneOf(v, kOwnObject)) return false;
    // Before an indirect question the pronoun is the imperative's own
    // ("demandez-leur comment faire").
    if (IsOneOf(v + 1, kInfinitiveQuestionWords)) return false;
    return !Begins(Count() - 1, "?");
}

void Offer(VerbFindings& f, const RuleReport& r, i32 gatePos) {
    if (!MayReport(r.code, gatePos)) return;
    // A new report replaces the held one only with a lower code, or the same code at an earlier
    // position, so the best finding is the lowest code at its earliest word.
    if (f.held && (f.best.code < r.code || (f.best.code == r.code && f.best.pos <= r.pos))) return;
    f.best = r;
    f.held = true;
}

u16 FormCode(i32 s) {
    // Gender and number packed into one code: gender 2, number 1 gives 3; gender 0, number 1 gives
    // -1, clamped to 0.
    const i32 code = 2 * Seg(s).Gender + Seg(s).Number - 2;
    return static_cast<u16>(code < 0 ? 0 : code);
}

bool Disagree(i32 a, i32 b) {
    const SegmentRecord& x = Seg(a);
    const SegmentRecord& y = Seg(b);
    // A 0 on either side counts as unknown and never disagrees.
    return (x.Gender != 0 && y.Gender != 0 && x.Gender != y.Gender) ||
           (x.Number != 0 && y.Number != 0 && x.Number != y.Number);
}

}  // namespace french_verb

RuleCode CheckFrenchVerbRules(u16& wordIndex) {
    using namespace french_verb;
    if (french_agreement::SegCount() == 0) return 0;
    VerbFindings f;
    // A clause-agreement report from the relative pass skips the mood, coordination and participle
    // stages.
    const RuleCode early = MarkRelativeClauses(f);
    if (early == 0) {
        MarkExpectedMoods();
        if (gAnalysisMode == 0) MergeCoordinatedClauses();
        CheckPastParticiples(f);
    }
    if (!f.held) return 0;
    // Commit writes the best report into the error globals and its position into wordIndex.
    return rules::Commit(f.best, wordIndex);
}
