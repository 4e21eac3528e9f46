// Verb-form and synonym corrections: participles and infinitives rebuilt
// from the conjugation model, tense and mood, subject-verb agreement, the
// register rule's synonyms, and the shared conjugation stage.
#include <cstring>

#include "checking/correction_common.h"
#include "checking/correction_forms.h"
#include "checking/unknown_readings.h"
#include "checking/word_access.h"
#include "frame/bounded_string.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/settings.h"
#include "frame/tagged_words.h"
#include "inflection/inflect.h"
#include "inflection/verb_forms.h"
#include "lexicon/synonyms.h"
#include "morphology/correction_finishing.h"
#include "morphology/section_walk.h"
#include "morphology/verb_candidates.h"
#include "morphology/verb_slots.h"
#include "morphology/word_lookup.h"

namespace {

// Highest model number the stage works with: PrepareModel turns down any larger model, and
// ParticipleRules gives up on one for French.
constexpr u8 kMaxModel = 121;
constexpr u8 kEGrave = 0x8F;   // è
constexpr u8 kEAcute = 0x8E;   // é
constexpr u8 kCCedilla = 0x8D; // ç

// Any nonzero checking language takes the French tables and rules; zero takes the English ones.
bool French() { return gCheckingLanguage != 0; }

// The slot is the feature byte less its high bit: 135 gives 7, while 100 stays 100.
u8 CurrentSlot(i32 i) {
    const u8 f = WordFeature(i);
    return f > 127 ? static_cast<u8>(f - 128) : f;
}
// The model is the mark less 128 only above 128, so 165 gives 37 and 128 stays 128;
// EnglishSubjectVerbText tests both 37 and 165 for that reason.
u8 ModelOf(i32 i) {
    const u8 m = WordMark(i);
    return m > 128 ? static_cast<u8>(m - 128) : m;
}

// Ending text of a slot of the language's model ("$" empty, "0" none).
void SlotEnding(u8 model, u8 slot, BoundedString& out) {
    // Each language reads the slot from its own row table for the model.
    if (French()) FrenchSlotEnding(FrenchRow(model), slot, out);
    else EnglishSlotEnding(EnglishRow(model), slot, out);
}
// Characters the ending of a slot takes off the form ("$": none).
u32 EndingCut(u8 model, u8 slot) {
    // An ending "es" cuts 2 characters, "$" cuts none, and an empty ending cuts none.
    Work36 e;
    SlotEnding(model, slot, e.s);
    if (TextEquals(e.s, "$")) return 0;
    return TextLen(e.s);
}
// CutStem reads the value 9 here as "the French form keeps its whole text before any fixed cut".
u16 EndingIndex(u8 model, u8 slot) {
    return French() ? FrenchRow(model).EndingIndexes[slot] : EnglishRow(model).EndingIndexes[slot];
}

// Never cuts below zero: a 5-letter word cut by 6 becomes empty.
void CutEnd(BoundedString& s, u32 n) { TextCut(s, TextLen(s) > n ? TextLen(s) - n : 0); }

// Appends `ending` ("$": nothing) to stem.
void AppendEnding(BoundedString& stem, const BoundedString& ending) {
    // "$" marks an empty ending, so nothing is appended.
    if (TextEquals(ending, "$")) return;
    AppendString(stem, ending);
}

// A nonzero CorrectionMark on the word lets any built form pass without the dictionary test.
bool Accept(i32 i, const BoundedString& form) { return IsKnownForm(form) || gWords[i].CorrectionMark != 0; }

// Form finished by case and quotes, appended to the first correction.
bool AppendFinished(BoundedString& first, i32 i, BoundedString& form) {
    // Case comes before quotes, so the quotes are wrapped around the cased form; the join's result
    // reports whether it fit.
    ApplyWordCase(i, form);
    ApplyWordQuotes(i, form);
    return JoinUnderLimit(first, form, 1);
}

// ---- Model rebuild (rules 43, 46, 47) --------------------------------------------

void ModelRebuild(BoundedString& first, i32 i, u8 model, u8 current, u8 target, u32 cut) {
    // Builds the form from the word as written: `cut` characters off the end, then the target
    // slot's ending. An empty ending, one starting with '0' (the model has no such form) or a form
    // Accept turns down all end with kNoCorrection and leave `first` untouched.
    Work36 form, ending;
    TextCopy(form.s, gWords[i].WordText);
    CutEnd(form.s, cut);
    SlotEnding(model, target, ending.s);
    if (TextLen(ending.s) == 0 || TextAt(ending.s, 0) == '0') {
        gErrorExtent = kNoCorrection;
        return;
    }
    (void)current;
    AppendEnding(form.s, ending.s);
    if (!Accept(i, form.s)) {
        gErrorExtent = kNoCorrection;
        return;
    }
    AppendFinished(first, i, form.s);
}

// Shared values for the three rules: the default cut is the length of the ending of the current
// slot, read through SlotOfVerbTagCode, and each rule below may pick its own cut or target slot.
void ParticipleRules(BoundedString& first, u16 rule, i32 i) {
    const u8 cls = WordClass(i);
    const u8 cat = WordCategory(i);
    const u8 model = ModelOf(i);
    u8 current = CurrentSlot(i);
    if (model > kMaxModel && French()) {
        gErrorExtent = kNoCorrection;
        return;
    }
    u32 cut = EndingCut(model, SlotOfVerbTagCode(current));
    // Participle agreement is French only; variants B and E, and D when the extent is below 2,
    // rebuild to slot 2, but a non-verb class (below 128) or gender 1 with number 1 gives nothing.
    if (rule == kCodeParticipleAgreement) {
        if (!French()) return;
        const u8 v = gErrorVariant;
        if (v == 'B' || v == 'E' || (v == 'D' && gErrorExtent < 2)) {
            if (cls < 128 || (gErrorGender == 1 && gErrorNumber == 1)) return;
            ModelRebuild(first, i, model, current, 2, cut);
            return;
        }
        // Otherwise only category 11, or category 10 of verb class, is rebuilt, to slot extent + 1
        // (an extent of 3 targets slot 4); current slots 7 and 55 cut 2 characters.
        if (!(cat == 11 || (cat == 10 && cls >= 128))) return;
        if (current == 7 || current == 55) cut = 2;
        ModelRebuild(first, i, model, current, static_cast<u8>(gErrorExtent + 1), cut);
        return;
    }
    // French rebuilds to slot extent + 1; English rebuilds to slot 4 with a cut taken from the raw
    // current slot, where slot 32 is read as 3.
    if (rule == kCodeInfinitiveForParticiple) {
        if (!(cat == 13 || (!French() && cat == 14))) return;
        if (French()) {
            ModelRebuild(first, i, model, current, static_cast<u8>(gErrorExtent + 1), cut);
        } else {
            if (current == 32) current = 3;
            ModelRebuild(first, i, model, current, 4, EndingCut(model, current));
        }
        return;
    }
    // 47
    if (!((cat == 10 || cat == 11 || (!French() && cat == 14)) && cls >= 128)) return;
    if (!French()) cut = EndingCut(model, current);
    ModelRebuild(first, i, model, current, 0, cut);
}

// ---- Stem and endings --------------------------------------------------------------

struct Stage {
    u8 model = 0;
    bool cedilla = false;
};

// Models 4, 5, 6 and 110 write "ç" before a, o, â; 4, 5, 6 take the endings of 1, 3, 2.
bool PrepareModel(Stage& st, u8 model) {
    // Model 5, for instance, becomes 3 with the cedilla flag on; model 110 keeps its number and
    // also sets the flag.
    if (model > kMaxModel) return false;
    st.cedilla = model == 4 || model == 5 || model == 6 || model == 110;
    st.model = model == 4 ? 1 : model == 5 ? 3 : model == 6 ? 2 : model;
    return true;
}

// The stem: the text less the ending of the current slot.
void CutStem(const Stage& st, const BoundedString& text, u8 current, BoundedString& stem) {
    // Starts from the whole text; the two steps below either cut the current ending or, for some
    // French models, keep only a fixed prefix.
    TextCopy(stem, text);
    // Model 8 never takes the no-cut path, and in English the ending is always cut.
    const bool noCut = EndingIndex(st.model, current) == 9 && st.model != 8 && French();
    if (!noCut) CutEnd(stem, EndingCut(st.model, current));
    u32 keep = 0;
    // For French models 43 and 47 the stem becomes the first character, for 87 and 113 the first
    // two, for 114 the first three, whatever the ending cut left.
    if (st.model == 43 || st.model == 47) keep = 1;
    else if (st.model == 87 || st.model == 113) keep = 2;
    else if (st.model == 114) keep = 3;
    if (keep > 0 && French()) TextCut(stem, keep);
}

// Last position of byte b in s, or -1.
i32 LastOf(const BoundedString& s, u8 b) {
    // Scans from the end, so the last match wins; an empty string returns -1.
    for (i32 k = static_cast<i32>(TextLen(s)) - 1; k >= 0; --k)
        if (s.data[k] == b) return k;
    return -1;
}

// The target ending, through the stem alternation when the model changes
// the stem for the slot. False: no correction.
bool TargetEnding(const Stage& st, BoundedString& stem, u8 target, BoundedString& ending) {
    // An ending that is empty gives no correction; one not starting with '0' is used as it is. One
    // starting with '0' means the model lacks the form, and only the models named below fall back
    // on an alternate row, changing a vowel of the stem to match it.
    SlotEnding(st.model, target, ending);
    if (TextLen(ending) == 0) return false;
    if (TextAt(ending, 0) != '0') return true;
    if (TextEquals(ending, "0")) {
        // The model has no such form unless an alternate row gives it.
    }
    u8 other = 0;
    i32 at = -1;
    // Model 2, for instance, writes the stem's last 'e' as è and takes the ending from row 103.
    switch (st.model) {
        case 2:
            other = 103;
            if ((at = LastOf(stem, 'e')) >= 0) stem.data[at] = kEGrave;
            break;
        // Row 103 goes back to row 2 with è written as e, row 93 to row 3 with è written as é; a
        // 'c' right after the vowel becomes ç.
        case 103: case 93:
            other = st.model == 103 ? 2 : 3;
            if ((at = LastOf(stem, kEGrave)) >= 0) {
                stem.data[at] = st.model == 103 ? 'e' : kEAcute;
                if (stem.data[at + 1] == 'c') stem.data[at + 1] = kCCedilla;
            }
            break;
        // é in the stem becomes è and the ending comes from row 93.
        case 3: case 5: case 12:
            other = 93;
            if ((at = LastOf(stem, kEAcute)) >= 0) stem.data[at] = kEGrave;
            break;
        case 13: other = 9; break;
        case 83: other = 4; break;
        default: return false;
    }
    // Row 4 is read from the French table in any language; every other alternate row goes through
    // the language's own table.
    if (other == 4) {
        FrenchSlotEnding(FrenchRow(4), target, ending);
    } else {
        SlotEnding(other, target, ending);
    }
    // The alternate row lacking the form too gives no correction.
    if (TextLen(ending) == 0 || TextAt(ending, 0) == '0') return false;
    // For model 83 the last ç goes back to c; before an ending starting with 'e', a preceding e
    // becomes è unless the ending's second byte is 'z', and a preceding é becomes è unless that
    // byte is 'z' or 'r'.
    if (st.model == 83 && (at = LastOf(stem, kCCedilla)) >= 0) {
        stem.data[at] = 'c';
        const u8 e0 = TextAt(ending, 0), e1 = TextAt(ending, 1);
        if (at > 0 && e0 == 'e') {
            if (stem.data[at - 1] == 'e' && e1 != 'z') stem.data[at - 1] = kEGrave;
            else if (stem.data[at - 1] == kEAcute && e1 != 'z' && e1 != 'r') stem.data[at - 1] = kEGrave;
        }
    }
    return true;
}

// Only flagged models are touched: the stem's last byte becomes ç when the ending starts with 'a',
// 'o' or the byte 0x89; an empty stem is left alone.
void CedillaRule(const Stage& st, BoundedString& stem, const BoundedString& ending) {
    const u8 e = TextAt(ending, 0);
    if (st.cedilla && (e == 'a' || e == 'o' || e == 0x89) && TextLen(stem) > 0)
        stem.data[TextLen(stem) - 1] = kCCedilla;
}

// Rule 44 step 2's mapping of merged slot codes.
u8 MapSlot(u8 slot, u8 person) {
    // The person chooses between two slots for 51 (1 gives 6, any other 8) and 55 (2 gives 7, any
    // other 6); codes not listed pass through unchanged.
    switch (slot) {
        case 51: return person == 1 ? 6 : 8;
        case 52: return 9;
        case 53: return 10;
        case 54: case 61: return 11;
        case 55: return person == 2 ? 7 : 6;
        case 56: case 62: return 15;
        case 57: case 63: return 16;
        case 58: return 7;
        case 59: return 30;
        case 60: return 8;
        default: return slot;
    }
}

// Current slot as rule 53 reads it.
u8 TenseSlot(i32 i) {
    // The same merged codes as MapSlot that need no person are resolved first.
    u8 slot = CurrentSlot(i);
    if (slot == 60) slot = 8;
    else if (slot == 52) slot = 9;
    else if (slot == 53) slot = 10;
    else if (slot == 59) slot = 30;
    // Slots below 6 are looked up again, and the low byte of the first tag code found replaces the
    // slot; a failed lookup keeps the slot as read.
    if (slot < 6) {
        Work36 copy;
        TextCopy(copy.s, gWords[i].WordText);
        u16 count = 0;
        // The case mode set here stays in the global after the lookup.
        gCaseMode = 65535;
        if (LookupWordForm(800, copy.s, gWordTagCodes, count) > 0 && count > 0)
            slot = static_cast<u8>(gWordTagCodes[0] & 0xFF);
    }
    return slot;
}

// ---- Mood after if (53) -----------------------------------------------------------

// The form of word k goes into the correction once the dictionary accepts
// it; a negated verb gets its "n't" back after that test.
void SetChecked(BoundedString& first, i32 k, BoundedString& form, bool negated = false) {
    // The dictionary test comes before "n't" is added, so it checks the bare verb ("does", not
    // "doesn't").
    if (!Accept(k, form)) {
        gErrorExtent = kNoCorrection;
        return;
    }
    if (negated) AppendCString(form, "n't");
    AppendFinished(first, k, form);
}

// Word i is the verb of a negative contraction the sentence reads as two
// words ("doesn't" as "does" and "not"): the "not" after it stands at the
// same place in the text, and a correction of the verb replaces both.
bool ContractedBeforeNot(i32 i) {
    // The "not" must exist, start at the same text offset as word i and be written all small or
    // all capital.
    return WordExists(i + 1) && gWords[i + 1].StartOffset == gWords[i].StartOffset &&
           (WordIs(i + 1, "not") || WordIs(i + 1, "NOT"));
}

// The contraction word i and its "not" were written as, in small letters
// ("won't" for "will", "doesn't" for "does").
void ContractionText(i32 i, BoundedString& out) {
    // "will", "can" and "shall" have their own spellings; any other verb takes "n't" ("does" gives
    // "doesn't").
    CopyLowerCase(out, gWords[i].WordText);
    if (TextEquals(out, "will")) CopyCString(out, "won't");
    else if (TextEquals(out, "can")) CopyCString(out, "can't");
    else if (TextEquals(out, "shall")) CopyCString(out, "shan't");
    else AppendCString(out, "n't");
}

// The correction is chosen by gErrorDetail (9, 8, or 2, 4 and 6); `t` is word i's text, or its
// contraction rebuilt as written.
void EnglishMoodText(BoundedString& first, i32 i) {
    // A contraction is weighed as written: its verb takes the "not" back.
    Work36 whole;
    const bool contracted = ContractedBeforeNot(i);
    if (contracted) ContractionText(i, whole.s);
    const BoundedString& t = contracted ? whole.s : gWords[i].WordText;
    Work36 form;
    // Each fixed spelling replaces whatever `first` held.
    auto fixed = [&](const char* s) { CopyCString(first, s); };
    switch (gErrorDetail) {
        case 9: {
            // Detail 9 puts "have " before the word as written, in its own case.
            CopyCString(first, "have ");
            TextCopy(form.s, t);
            ApplyWordCase(i, form.s);
            AppendUnderLimit(first, form.s);
            return;
        }
        case 8: {
            // Modal models 34, 33, 31, 29 and 28 map each written spelling to a fixed one; a
            // spelling no branch names leaves `first` as it was.
            const u8 model = ModelOf(i);
            if (model == 34) {
                // "do" followed by "not" becomes "would", the "not" staying in the sentence;
                // without it, "would do".
                if (TextEquals(t, "do") || TextEquals(t, "does") || TextEquals(t, "did"))
                    fixed(WordIs(i + 1, "not") ? "would" : "would do");
                else if (TextEquals(t, "don't") || TextEquals(t, "doesn't") || TextEquals(t, "didn't"))
                    fixed("wouldn't");
            } else if (model == 33) {
                if (TextEquals(t, "shall")) fixed("should");
            } else if (model == 31) {
                if (TextEquals(t, "will")) fixed("would");
                else if (TextEquals(t, "won't")) fixed("wouldn't");
            } else if (model == 29) {
                if (TextEquals(t, "may")) fixed("might");
                else if (TextEquals(t, "mayn't")) fixed("might not");
            } else if (model == 28) {
                if (TextEquals(t, "can")) fixed("could");
                else if (TextEquals(t, "can't")) fixed("couldn't");
                else if (TextEquals(t, "cannot")) fixed("could not");
            } else {
                // Any other model gives "would " (or "wouldn't " for a contraction) and the base
                // form, which must exist and pass Accept.
                if (!EnglishBaseForm(i, form.s)) {
                    gErrorExtent = kNoCorrection;
                    return;
                }
                if (!Accept(i, form.s)) {
                    gErrorExtent = kNoCorrection;
                    return;
                }
                ApplyWordCase(i, form.s);
                ApplyWordQuotes(i, form.s);
                CopyCString(first, contracted ? "wouldn't " : "would ");
                AppendUnderLimit(first, form.s);
                return;
            }
            // The word's case is put on the fixed spelling, so a capital "Will" gives "Would".
            if (TextLen(first) > 0) ApplyWordCase(i, first);
            return;
        }
        case 2: case 4: case 6: {
            // Detail 2 corrects word i itself; details 4 and 6 correct the word after it.
            const i32 v = gErrorDetail == 2 ? i : i + 1;
            // The corrected word must exist and be of verb class (128 or more).
            if (!WordExists(v) || WordClass(v) < 128) {
                gErrorExtent = kNoCorrection;
                return;
            }
            Work36 written;
            // Only detail 2 weighs the verb as a contraction.
            const bool vContracted = gErrorDetail == 2 && ContractedBeforeNot(v);
            if (vContracted) ContractionText(v, written.s);
            const BoundedString& vt = vContracted ? written.s : gWords[v].WordText;
            const char* text = nullptr;
            bool withNext = false;
            // Details 4 and 6 match "not" on the next word but "won't" and "wouldn't" on word i,
            // and then append the next word in its own case.
            if (gErrorDetail == 2) {
                if (TextEquals(vt, "don't") || TextEquals(vt, "doesn't")) text = "didn't";
                else if (TextEquals(vt, "can't") || TextEquals(vt, "cannot")) text = "couldn't";
                else if (TextEquals(vt, "isn't") || TextEquals(vt, "aren't") || TextEquals(vt, "ain't")) text = "wouldn't be";
                else if (TextEquals(vt, "hasn't") || TextEquals(vt, "haven't")) text = "wouldn't have";
                else if (TextEquals(vt, "shan't")) text = "shouldn't";
                else if (TextEquals(vt, "mayn't")) text = "might not";
            } else if (gErrorDetail == 4) {
                if (TextEquals(vt, "not")) text = "do not";
                else if (TextEquals(t, "won't")) { text = "do not "; withNext = true; }
            } else {
                if (TextEquals(vt, "not")) text = "did not";
                else if (TextEquals(t, "wouldn't")) { text = "did not "; withNext = true; }
            }
            if (text != nullptr) {
                CopyCString(first, text);
                if (withNext) {
                    TextCopy(form.s, gWords[i + 1].WordText);
                    ApplyWordCase(i + 1, form.s);
                    AppendUnderLimit(first, form.s);
                }
                return;
            }
            // A contraction no row names keeps its "not" ("wasn't" ->
            // "weren't"); its verb alone takes the ending.
            const u8 model = ModelOf(v);
            TextCopy(form.s, gWords[v].WordText);
            // Models 30 to 32 keep the verb as written; any other swaps the current ending for the
            // ending of slot gErrorExtent.
            if (model < 30 || model > 32) {
                CutEnd(form.s, EndingCut(model, CurrentSlot(v)));
                Work36 ending;
                SlotEnding(model, static_cast<u8>(gErrorExtent), ending.s);
                if (TextLen(ending.s) == 0 || TextAt(ending.s, 0) == '0') {
                    gErrorExtent = kNoCorrection;
                    return;
                }
                AppendEnding(form.s, ending.s);
            }
            // A contracted verb gets "n't" back after the dictionary test.
            SetChecked(first, v, form.s, vContracted);
            return;
        }
        default: return;
    }
}

void FrenchMoodText(BoundedString& first, i32 i) {
    // The stem comes from the slot as TenseSlot reads it and the target slot is gErrorExtent; a
    // failing step gives kNoCorrection.
    const u8 current = TenseSlot(i);
    Stage st;
    if (!PrepareModel(st, ModelOf(i))) {
        gErrorExtent = kNoCorrection;
        return;
    }
    Work36 stem, ending;
    CutStem(st, gWords[i].WordText, current, stem.s);
    if (!TargetEnding(st, stem.s, static_cast<u8>(gErrorExtent), ending.s)) {
        gErrorExtent = kNoCorrection;
        return;
    }
    CedillaRule(st, stem.s, ending.s);
    AppendEnding(stem.s, ending.s);
    ApplyWordLigature(i, stem.s);
    SetChecked(first, i, stem.s);
}

// ---- Subject and verb (44) --------------------------------------------------------

// The subject segment the finding names, in both modes: the rewritten
// clause table belongs to the analysis renderers.
const SegmentRecord* SubjectSegment() {
    // The low byte of the extent is the segment index; null comes back only when the table is
    // empty.
    const u16 k = static_cast<u16>(gErrorExtent & 0xFF);
    if (gSegments.count == 0) return nullptr;
    return &gSegments[k];
}

// The person follows from the slot's place among three (slot % 3) under codes 4 to 7; code 7 with
// slot 8 gives 3. Any other code is the person itself.
u8 ResolvePerson(u8 slot) {
    const u8 m = slot % 3;
    switch (gErrorPerson) {
        case 4: return m != 0 ? 2 : 1;
        case 5: return m != 0 ? 3 : 1;
        case 6: return m == 1 ? 2 : 3;
        case 7: return static_cast<u8>(m + 1);
        default: return static_cast<u8>(gErrorPerson);
    }
}

// Keeps the text up to its last hyphen and writes the subject pronoun after it: "mange-il" with
// gender 2, singular, gives "mange-elle". The caller reaches this only for text holding a hyphen.
void InvertedSubject(BoundedString& first, i32 i, const SegmentRecord& seg) {
    Work36 form;
    TextCopy(form.s, gWords[i].WordText);
    const i32 hyphen = LastOf(form.s, '-');
    TextCut(form.s, static_cast<u32>(hyphen));
    // Needs a third-person subject whose number, 1 or 2, is the one the finding reports.
    if (seg.Person != 3 || gErrorNumber != seg.Number || (seg.Number != 1 && seg.Number != 2)) {
        gErrorExtent = kNoCorrection;
        return;
    }
    const bool plural = seg.Number == 2;
    // The pronoun follows the gender of the report protocol: 1 masculine.
    if (gErrorGender == 2) AppendCString(form.s, plural ? "-elles" : "-elle");
    else AppendCString(form.s, plural ? "-ils" : "-il");
    SetChecked(first, i, form.s);
}

void FrenchSubjectVerbText(BoundedString& first, BoundedString& second, u16 rule, i32 i) {
    const SegmentRecord* seg = SubjectSegment();
    if (seg == nullptr) {
        gErrorExtent = kNoCorrection;
        return;
    }
    u8 current = TenseSlot(i);
    u8 target = 0;
    const u8 own = CurrentSlot(i);
    // The present slot is 5 + person, plus 3 when plural: a third-person plural subject gives 11.
    if (WordCategory(i) != 14 && own >= 2 && own <= 5 && WordClass(i) >= 128 && (seg->Number == 1 || seg->Number == 2) &&
        seg->Person >= 1 && seg->Person <= 3) {
        // A participle written for the verb of its clause ("celui qui
        // réussi"): the present of the subject's person and number.
        const u8 present = static_cast<u8>(5 + seg->Person + (seg->Number == 2 ? 3 : 0));
        RunConjugationStage(first, second, rule, i, gWords[i].WordText, ModelOf(i), own, present);
        return;
    }
    // Extent 127 targets slot 48 from current slot 7, or from 8 when that is the slot.
    if (gErrorExtent == 127) {
        target = 48;
        if (current != 8) current = 7;
    } else {
        // A number mismatch moves the target three slots (up when the subject is vous or the
        // reported number is not above the subject's), and a person mismatch by the difference:
        // mapped 6 with reported person 1 and a third-person subject gives 8.
        const u8 mapped = MapSlot(current, seg->Person);
        const u8 person = ResolvePerson(mapped);
        i32 t = mapped;
        // The subject counts as vous when its first word has class byte '\\'; vous forces slot
        // (mapped / 6) * 6 + 4, so mapped 8 gives 10.
        const bool vous = WordClass(seg->FirstWord) == '\\';
        if (gErrorNumber != 0 && gErrorNumber != seg->Number)
            t += (vous || gErrorNumber <= seg->Number) ? 3 : -3;
        if (person != 0 && person != seg->Person) t += static_cast<i32>(seg->Person) - person;
        if (mapped >= 48 && mapped <= 50) t = seg->Person + 5 + (seg->Number == 2 ? 3 : 0);
        if (vous) t = (mapped / 6) * 6 + 4;
        // A downward shift below slot 0 is held at 0.
        if (t < 0) t = 0;
        target = static_cast<u8>(t);
        current = mapped;
    }
    // A reported gender on a hyphenated verb is taken as an inverted subject pronoun.
    if (gErrorGender != 0 && TextContains(gWords[i].WordText, '-')) {
        InvertedSubject(first, i, *seg);
        return;
    }
    // The subject the finding names agrees with the verb as written: the
    // fault lies in the sentence's build, not in the verb's ending, and no
    // form of the verb mends it.
    if (gErrorVariant == 0 && gErrorExtent != 127 && target == current) {
        gErrorExtent = kNoCorrection;
        return;
    }
    RunConjugationStage(first, second, rule, i, gWords[i].WordText, ModelOf(i), current, target);
}

void EnglishSubjectVerbText(BoundedString& first, i32 i) {
    const SegmentRecord* seg = SubjectSegment();
    if (seg == nullptr) {
        gErrorExtent = kNoCorrection;
        return;
    }
    const u8 mark = WordMark(i);
    // Any subject number but 2 counts as singular.
    const bool singular = seg->Number != 2;
    const bool contracted = ContractedBeforeNot(i);
    // A negation written without its apostrophe ("she dont") is corrected
    // as the verb it is made of, its "n't" written in full.
    const char* bare = BareNegationVerb(i);
    Work36 form;
    // Marks 37 and 165 spell the verb out: slot 3 with a plural subject gives "were", slot 11
    // singular "was", then "am" (or "am not") for the first person singular, "is" for the third,
    // "are" otherwise.
    if (mark == 37 || mark == 165) {
        const u8 current = CurrentSlot(i);
        if (current == 3 && !singular) CopyCString(form.s, "were");
        else if (current == 11 && singular) CopyCString(form.s, "was");
        else if (singular && seg->Person == 1) CopyCString(form.s, contracted || bare != nullptr ? "am not" : "am");
        else if (singular && seg->Person == 3) CopyCString(form.s, "is");
        else CopyCString(form.s, "are");
        // "n't" is added to a negated form except "am not", which already holds its negation.
        if ((contracted || bare != nullptr) && !TextEndsWith(form.s, " not")) AppendCString(form.s, "n't");
        AppendFinished(first, i, form.s);
        return;
    }
    const u8 model = ModelOf(i);
    // A bare negation is corrected from the verb it names.
    if (bare != nullptr) CopyCString(form.s, bare);
    else TextCopy(form.s, gWords[i].WordText);
    const bool negated = TextEndsWith(form.s, "n't") || contracted || bare != nullptr;
    // Only "n't" written in the word itself is cut; a contraction's verb and a bare negation's
    // verb do not carry it.
    if (negated && !contracted && bare == nullptr) CutEnd(form.s, 3);
    CutEnd(form.s, EndingCut(model, CurrentSlot(i)));
    Work36 ending;
    // A third-person singular subject takes the ending of slot 1, any other subject that of slot
    // 0.
    SlotEnding(model, seg->Person == 3 && singular ? 1 : 0, ending.s);
    if (TextLen(ending.s) == 0 || TextAt(ending.s, 0) == '0') {
        gErrorExtent = kNoCorrection;
        return;
    }
    AppendEnding(form.s, ending.s);
    SetChecked(first, i, form.s, negated);
}

// ---- Register (8) -----------------------------------------------------------------

StringList& SynonymList() {
    // One 24-by-1000 list, set up on first use (valid is 0) and reused by every call after it.
    static StringList list;
    if (list.valid == 0) InitByteMatrix(list, 24, 1000);
    return list;
}

// Synonym k's text: from the entry's third byte, its length in the second.
void SynonymText(const BoundedString& entry, BoundedString& out) {
    // An entry of 10 bytes with a length byte of 20 copies the 8 bytes after the first two; an
    // entry of two bytes or fewer copies nothing.
    const u32 n = entry.count > 2 ? entry.data[1] : 0;
    CopyBytesToString(out, entry.data + 2, n > entry.count - 2 ? entry.count - 2 : n);
}

const char* ReflexivePronoun(u8 slot, bool elided) {
    // The person is the slot's place among six; places 2 and 5 take "se", and only "me", "te" and
    // "se" have elided forms.
    switch (slot % 6) {
        case 0: return elided ? "m'" : "me ";
        case 1: return elided ? "t'" : "te ";
        case 3: return "nous ";
        case 4: return "vous ";
        default: return elided ? "s'" : "se ";
    }
}

// A link word matches at `at` only when it ends the text, is followed by a space, or ends in an
// apostrophe ("d'").
bool IsLinkWord(const BoundedString& s, u32 at, u32 n) {
    static const char* const kWords[] = {"de", "d'", "du", "des", MR("à"), "en", "avec", "sans"};
    for (const char* w : kWords) {
        const u32 l = static_cast<u32>(std::strlen(w));
        const bool elided = w[l - 1] == '\'';
        if (at + l > n || std::memcmp(s.data + at, w, l) != 0) continue;
        if (elided || at + l == n || s.data[at + l] == ' ') return true;
    }
    return false;
}

// One synonym into `out`; false when it gives no correction.
bool SynonymForm(BoundedString& synonym, i32 j, bool firstSynonym, BoundedString& out) {
    TextClear(out);
    Work72 kept;
    // Part from "(" set aside.
    for (u32 k = 0; k < TextLen(synonym); ++k) {
        if (synonym.data[k] != '(') continue;
        CopyBytesToString(kept.s, synonym.data + k, TextLen(synonym) - k);
        TextCut(synonym, k > 0 && synonym.data[k - 1] == ' ' ? k - 1 : k);
        break;
    }
    const u8 cls = WordClass(j);
    // A verb reading with a nonzero feature, outside category 10, is conjugated to the word's
    // current slot, its reflexive "s'" or "se " taken off first and put back, in the subject's
    // person, afterwards.
    if (cls > 127 && WordFeature(j) != 0 && WordCategory(j) != 10) {
        u32 reflexive = 0;
        if (TextStartsWith(synonym, "s'")) reflexive = 1;
        else if (TextStartsWith(synonym, "se ")) reflexive = 2;
        if (reflexive != 0) {
            Work36 rest;
            CopyBytesToString(rest.s, synonym.data + (reflexive == 1 ? 2 : 3), TextLen(synonym) - (reflexive == 1 ? 2 : 3));
            TextCopy(synonym, rest.s);
        }
        const u8 slot = CurrentSlot(j);
        // A reflexive first synonym gives nothing for slots 2 to 5 when the class is below 192.
        if (reflexive != 0 && firstSynonym && cls < 192 && slot >= 2 && slot <= 5) return false;
        u16 count = 0;
        Work36 copy;
        TextCopy(copy.s, synonym);
        gCaseMode = 65535;
        u8 model = 0;
        // The model is that of the first reading whose tag code has a high byte of 0x80 or more,
        // and stays 0 when none has.
        if (LookupWordForm(800, copy.s, gWordTagCodes, count) > 0) {
            for (u16 k = 0; k < count; ++k) {
                if ((gWordTagCodes[k] >> 8) >= 0x80) {
                    model = gWordAnalysisBytes[k];
                    break;
                }
            }
        }
        Work72 built;
        // The stage writes into `built`; `out` only serves as its second correction and is cleared
        // after it.
        if (!RunConjugationStage(built.s, out, 8, j, synonym, model, 0, slot)) return false;
        TextClear(out);
        if (reflexive != 0) {
            // "s'" stays elided only before a built form starting with a vowel byte.
            const bool elided = reflexive == 1 && BeginsWithVowelByte(built.s);
            CopyCString(out, ReflexivePronoun(slot, elided));
        }
        AppendString(out, built.s);
    } else if (WordCategory(j) == 10) {
        const u32 n = TextLen(synonym);
        u32 end = n;
        for (u32 k = 0; k < n; ++k) {
            if ((k == 0 || synonym.data[k - 1] == ' ') && k > 0 && IsLinkWord(synonym, k, n)) {
                end = k > 0 ? k - 1 : 0;
                break;
            }
        }
        if (end < n) {
            Work72 rest;
            CopyBytesToString(rest.s, synonym.data + end, n - end);
            AppendString(rest.s, kept.s);
            TextCopy(kept.s, rest.s);
            TextCut(synonym, end);
        }
        // When the feature's low four bits exceed 7, each space-separated word is inflected
        // (operation 3) and replaced by the first result, unless the return is 34 to 36 or nothing
        // came back.
        if ((WordFeature(j) & 15) > 7) {
            static StringList results;
            if (results.valid == 0) InitByteMatrix(results, 16, 36);
            u32 start = 0;
            const u32 len = TextLen(synonym);
            for (u32 k = 0; k <= len; ++k) {
                if (k < len && synonym.data[k] != ' ') continue;
                Work36 word;
                CopyBytesToString(word.s, synonym.data + start, k - start);
                u16 count = 0;
                const u16 r = InflectWord(static_cast<u32>((gCheckingLanguage << 8) | 3), word.s, count, results);
                if (!(r >= 34 && r <= 36) && count > 0) TextCopy(word.s, results[0]);
                if (TextLen(out) > 0) AppendCString(out, " ");
                AppendString(out, word.s);
                start = k + 1;
            }
        } else {
            TextCopy(out, synonym);
        }
    } else {
        TextCopy(out, synonym);
    }
    if (TextLen(kept.s) > 0) {
        if (TextAt(kept.s, 0) != ' ') AppendCString(out, " ");
        AppendString(out, kept.s);
    }
    // The form is finished for word j before it becomes a correction.
    FinishWordForm(j, out);
    return true;
}

void RegisterSynonymText(BoundedString& first, BoundedString& second, i32 i) {
    if (!French()) return;
    // Variant 'P' takes its synonyms for the word after word i.
    const i32 j = gErrorVariant == 'P' ? i + 1 : i;
    if (!WordExists(j)) return;
    StringList& list = SynonymList();
    // Entry 0 is never a synonym, so fewer than two entries give no correction.
    const u16 n = BuildSynonymList(1, gWords[j].GroupMark, WordFeature(j), gWords[j].BaseText, list);
    if (n < 2) {
        gErrorExtent = kNoCorrection;
        return;
    }
    Work72 synonyms[2];
    u32 count = 0;
    Work72 text;
    SynonymText(list[1], text.s);
    const i32 ou = FindCSubstring(text.s, " OU ");
    // With one synonym entry, a " OU " inside its text splits it into two synonyms.
    if (n == 2 && ou > 0) {
        CopyBytesToString(synonyms[0].s, text.s.data, static_cast<u32>(ou - 1));
        CopyBytesToString(synonyms[1].s, text.s.data + ou + 3, TextLen(text.s) - static_cast<u32>(ou + 3));
        count = 2;
    } else {
        TextCopy(synonyms[0].s, text.s);
        count = 1;
        if (n > 2) {
            SynonymText(list[2], synonyms[1].s);
            count = 2;
        }
    }
    Work72 out;
    BoundedString* dest[2] = {&first, &second};
    u32 made = 0;
    // A failing first synonym ends it all; a failing second one gets its extent back and is
    // skipped. A form at or over the correction limit ends it all. Forms that succeed fill
    // `first`, then `second`.
    for (u32 k = 0; k < count; ++k) {
        const u16 savedExtent = gErrorExtent;
        if (!SynonymForm(synonyms[k].s, j, k == 0, out.s)) {
            if (k == 0) {
                gErrorExtent = kNoCorrection;
                return;
            }
            gErrorExtent = savedExtent;
            continue;
        }
        if (GetStringLength(out.s) >= kCorrectionLimit) {
            gErrorExtent = kNoCorrection;
            return;
        }
        TextCopy(*dest[made++], out.s);
    }
    // More than one synonym entry marks the correction as having alternatives.
    if (n > 2) gErrorExtent = kExtentAlternative;
}

// Forms of word i in `mode` into the list; their number.
i16 FormsOf(i32 i, u16 op, StringList& list) {
    // The mode is the language in the high byte and the operation in the low one.
    return BuildWordFormsForCorrection(static_cast<u16>((gCheckingLanguage << 8) + op), static_cast<i16>(i), list);
}

StringList& StageForms() {
    static StringList list;
    // Holds at most kMaxCorrectionForms forms, the most BuildWordFormsForCorrection writes.
    if (list.valid == 0) InitByteMatrix(list, kMaxCorrectionForms, 36);
    return list;
}

// Step 6's second correction for French: the forms of the word, or a form
// of a verb behind a participle.
void SecondFromForms(BoundedString& first, BoundedString& second, i32 i) {
    StringList& forms = StageForms();
    // Extent 126 replaces `first` with the best form and, when there is a second, puts it in
    // `second` and adds 256 to the extent.
    if (gErrorExtent == 126) {
        const i16 n = FormsOf(i, 5, forms);
        if (n >= 1) TextCopy(first, forms[0]);
        if (n >= 2) {
            TextCopy(second, forms[1]);
            gErrorExtent = static_cast<u16>(gErrorExtent + 256);
        }
        return;
    }
    // Variants A and V put the best form in `second` only.
    if (gErrorVariant == 'A' || gErrorVariant == 'V') {
        if (FormsOf(i, 5, forms) >= 1) {
            TextCopy(second, forms[0]);
            gErrorExtent = static_cast<u16>(gErrorExtent + 256);
        }
        return;
    }
    // An extent of 256 or more already carries a second correction; kNoCorrection still goes on.
    if (gErrorExtent >= 256 && gErrorExtent != kNoCorrection) return;
    static StringList candidates;
    if (candidates.valid == 0) InitByteMatrix(candidates, 20, 36);
    // Each candidate is tried by writing its text into the word, and the form search leaves the
    // readings of the last form tried, so text, reading 0 and the resume point are saved for
    // putting back below.
    WordRecord& w = gWords[i];
    Work36 savedText;
    TextCopy(savedText.s, w.WordText);
    const u8 c = w.ReadingClasses[0], f = w.ReadingFeatures[0], cat = w.ReadingCategories[0], m = w.ReadingMarks[0];
    const u16 savedRule = gLastRule;
    const i16 savedPos = gLastErrorPos;
    const u16 n = FindVerbCandidatesForParticiple(static_cast<i16>(i), w.WordText, candidates);
    // At most three candidates; the first one to yield an operation-6 form gives the second
    // correction, cased, quoted and ligatured like word i, and adds 257 to the extent.
    for (u16 k = 0; k < n && k < 3; ++k) {
        Work36 word;
        CopyTaggedWord(candidates[k], word.s);
        TextCopy(w.WordText, word.s);
        if (FormsOf(i, 6, forms) >= 1) {
            Work36 form;
            TextCopy(form.s, forms[0]);
            TextCopy(w.WordText, savedText.s);
            ApplyWordCase(i, form.s);
            ApplyWordQuotes(i, form.s);
            ApplyWordLigature(i, form.s);
            TextCopy(second, form.s);
            gErrorExtent = static_cast<u16>(gErrorExtent + 257);
            break;
        }
    }
    TextCopy(w.WordText, savedText.s);
    w.ReadingClasses[0] = c;
    w.ReadingFeatures[0] = f;
    w.ReadingCategories[0] = cat;
    w.ReadingMarks[0] = m;
    gLastRule = savedRule;
    gLastErrorPos = savedPos;
    // A failed search leaves extent 0, so the first correction, already written, still stands.
    if (gErrorExtent == kNoCorrection) gErrorExtent = 0;
}

}  // namespace

bool EnglishBaseForm(i32 k, BoundedString& out) {
    const u8 model = ModelOf(k);
    const u8 current = CurrentSlot(k);
    TextCopy(out, gWords[k].WordText);
    // Slot 0 is already the base form; otherwise the current ending is swapped for slot 0's, and
    // false comes back when the model has no slot-0 form.
    if (current == 0) return true;
    CutEnd(out, EndingCut(model, current));
    Work36 ending;
    SlotEnding(model, 0, ending.s);
    if (TextLen(ending.s) == 0 || TextAt(ending.s, 0) == '0') return false;
    AppendEnding(out, ending.s);
    return true;
}

bool RunConjugationStage(BoundedString& first, BoundedString& second, u16 rule, i32 i,
                         const BoundedString& text, u8 model, u8 current, u8 target) {
    Stage st;
    if (!PrepareModel(st, model)) {
        gErrorExtent = kNoCorrection;
        return false;
    }
    // For the register rule in French, 51 after a word of class 'U' becomes 6 and 55 after class
    // 'Y' becomes 7; other slots map with person 0, so 51 becomes 8 and 55 becomes 6.
    if (rule == kCodeRegister && French()) {
        if (target == 51 && WordClass(i - 1) == 'U') target = 6;
        else if (target == 55 && WordClass(i - 1) == 'Y') target = 7;
        else target = MapSlot(target, 0);
    }
    Work36 stem, ending;
    // Only the current slot goes through SlotOfVerbTagCode; the target is used as a slot number.
    current = SlotOfVerbTagCode(current);
    CutStem(st, text, current, stem.s);
    // Paired subject-verb: variant A targets slot 0, slots below 12 move up 24 and slots 12 to 17
    // up 18, so 8 and 14 both give 32.
    if (rule == kCodePairedSubjectVerb) {
        if (gErrorVariant == 'A') target = 0;
        else if (target < 12) target = static_cast<u8>(target + 24);
        else if (target < 18) target = static_cast<u8>(target + 18);
    } else if (rule == kCodeSubjectVerbAgreement) {
        // Variant A targets slot low byte of extent + 1 and V slot 0; F and E take the whole form
        // from model 16 or 17 with an empty stem at the current slot.
        if (gErrorVariant == 'A') target = static_cast<u8>((gErrorExtent & 0xFF) + 1);
        else if (gErrorVariant == 'V') target = 0;
        else if (gErrorVariant == 'F' || gErrorVariant == 'E') {
            st.model = gErrorVariant == 'F' ? 16 : 17;
            TextClear(stem.s);
            target = current;
        }
    }
    if (!TargetEnding(st, stem.s, target, ending.s)) {
        gErrorExtent = kNoCorrection;
        return false;
    }
    CedillaRule(st, stem.s, ending.s);
    AppendEnding(stem.s, ending.s);
    ApplyWordLigature(i, stem.s);
    if (!Accept(i, stem.s)) {
        gErrorExtent = kNoCorrection;
        return false;
    }
    // A homophone correction replaces `first` rather than joining it, and gets no second
    // correction.
    if (rule == kCodeHomophone) {
        ApplyWordCase(i, stem.s);
        ApplyWordQuotes(i, stem.s);
        TextCopy(first, stem.s);
        return true;
    }
    // A single-letter word with case mode below 3 after a word with mode above 2 moves up 2: mode
    // 1 becomes 3. The mode stays in the global afterwards.
    gCaseMode = gWords[i].WordCaseMode;
    if (TextLen(gWords[i].WordText) == 1 && gCaseMode < 3 && i > 0 && gWords[i - 1].WordCaseMode > 2)
        gCaseMode = static_cast<u16>(gCaseMode + 2);
    if (gCaseMode > 0) ApplyCapitalization(stem.s);
    ApplyWordQuotes(i, stem.s);
    // A form that does not fit returns false without changing the extent.
    if (!JoinUnderLimit(first, stem.s, 1)) return false;
    // Only French checking mode, outside the register rule, looks for a second correction.
    if (French() && gAnalysisMode == 0 && rule != kCodeRegister) SecondFromForms(first, second, i);
    return true;
}

void ComposeVerbText(BoundedString& first, BoundedString& second, u16 rule, i32 i) {
    // Each recipe writes into `first` and possibly `second`, or sets kNoCorrection; a recipe not
    // listed leaves both as they are.
    switch (TraitsOf(rule).recipe) {
        case CorrectionRecipe::kParticiple: ParticipleRules(first, rule, i); return;
        case CorrectionRecipe::kMood:
            if (French()) FrenchMoodText(first, i);
            else EnglishMoodText(first, i);
            return;
        // English corrects only category 14; French also takes a verb-class word of category 10 or
        // 11.
        case CorrectionRecipe::kSubjectVerb:
            // A French participle reported as the verb of its clause is
            // corrected too (the present of the subject, see below).
            if (WordCategory(i) != 14 && !(French() && WordClass(i) >= 128 && (WordCategory(i) == 10 || WordCategory(i) == 11)))
                return;
            if (French()) FrenchSubjectVerbText(first, second, rule, i);
            else EnglishSubjectVerbText(first, i);
            return;
        case CorrectionRecipe::kSynonym: RegisterSynonymText(first, second, i); return;
        default: return;
    }
}
