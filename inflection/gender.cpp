// Feminine and masculine forms (operations 8 and 9) and the singular
// (operation 4): both read the word's analysis from the scratch word record.
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/sentence_state.h"
#include "frame/tables.h"
#include "inflection/inflect.h"
#include "inflection/inflect_call.h"
#include "inflection/verb_forms.h"
#include "morphology/adjectives.h"
#include "morphology/token_base_form.h"
#include "morphology/word_lookup.h"

namespace {

// Index of the word record used as scratch; ScratchLemma hands the same index to GetTokenBaseForm,
// so the two must agree.
constexpr i32 kScratchWord = 127;

WordRecord& Scratch() { return *GetWordRecordAt(gWords, kScratchWord); }

// The scratch record lies past the words of any sentence short enough to be
// checked, where a paragraph walk counts on finding records clear: an
// operation that wrote it leaves it clear, however it ends.
struct ScratchUse {
    ScratchUse() = default;
    // Copying is deleted so one operation holds one guard, and the record is cleared once, when
    // that guard leaves scope.
    ScratchUse(const ScratchUse&) = delete;
    ScratchUse& operator=(const ScratchUse&) = delete;
    ~ScratchUse() { ClearWordRecord(Scratch()); }
};

// A class byte above 127 marks a verb reading; InflectSingular maps ';' to 128 so that it counts
// as one.
bool IsVerbClass(u8 c) { return c > 127; }

u16 Fail(InflectCall& call, u16 code) {
    call.Count() = 0;
    return code;
}

// Step 2: the analyses of the working word into the scratch record; the
// number of readings (0: unknown word).
u16 AnalyseIntoScratch(InflectCall& call) {
    Work36 w;
    // DictLookup rewrites its argument into dictionary form, so it works on a copy and the working
    // word stays intact.
    TextCopy(w.s, call.word.s);
    u16 n = 0;
    // The lookup leaves one tag code per reading in gWordTagCodes and their number in n;
    // gWordAnalysisBytes and gWordLemmaRefs are read at the same indices below.
    DictLookup(static_cast<u16>(call.mode), w.s, n);
    WordRecord& r = Scratch();
    if (n > kReadingSlots) n = kReadingSlots;
    r.ReadingCount = n;
    for (u16 i = 0; i < n; ++i) {
        // The high byte of a tag is the class and the low byte the features: 0x4E12 gives class
        // 'N' (0x4E) and features 0x12.
        const u16 tag = gWordTagCodes[i];
        r.ReadingClasses[i] = static_cast<u8>(tag >> 8);
        r.ReadingFeatures[i] = static_cast<u8>(tag & 0xFF);
        r.ReadingMarks[i] = gWordAnalysisBytes[i];
        r.ReadingLemmaRefs[i] = gWordLemmaRefs[i];
    }
    r.WordCaseMode = 0;
    r.LigatureMode = 0;
    return n;
}

// All five parallel arrays move together so that a reading's class, features, mark, category and
// lemma stay aligned.
void SwapReadings(WordRecord& r, i32 a, i32 b) {
    std::swap(r.ReadingClasses[a], r.ReadingClasses[b]);
    std::swap(r.ReadingFeatures[a], r.ReadingFeatures[b]);
    std::swap(r.ReadingMarks[a], r.ReadingMarks[b]);
    std::swap(r.ReadingCategories[a], r.ReadingCategories[b]);
    std::swap(r.ReadingLemmaRefs[a], r.ReadingLemmaRefs[b]);
}

void RemoveReading(WordRecord& r, i32 i) {
    // Shifts each later reading down one place, keeping their order; the last slot keeps a stale
    // copy that the lowered count hides.
    for (i32 k = i; k + 1 < r.ReadingCount; ++k) {
        r.ReadingClasses[k] = r.ReadingClasses[k + 1];
        r.ReadingFeatures[k] = r.ReadingFeatures[k + 1];
        r.ReadingMarks[k] = r.ReadingMarks[k + 1];
        r.ReadingCategories[k] = r.ReadingCategories[k + 1];
        r.ReadingLemmaRefs[k] = r.ReadingLemmaRefs[k + 1];
    }
    --r.ReadingCount;
}

// Step 3: past participles kept (and moved first), other verb readings and
// readings below class 'A' removed.
void FilterReadings(InflectCall& call) {
    WordRecord& r = Scratch();
    i32 i = 0;
    while (i < r.ReadingCount) {
        const u8 c = r.ReadingClasses[i];
        const u8 f = r.ReadingFeatures[i];
        // French past participles: a verb class with features 2 to 5, which ParticipleForm later
        // uses as the participle's ending slot.
        if (call.french && IsVerbClass(c) && f >= 2 && f <= 5) {
            // Only slots 0 and 1 are exchanged: a participle found at index 1 becomes first, one
            // at index 0 stays where it is.
            if (r.ReadingCount >= 2 && i >= 1) SwapReadings(r, 0, 1);
            ++i;
        } else if (IsVerbClass(c) || c < 'A') {
            // i is not advanced, since the next reading has slid into place i.
            RemoveReading(r, i);
        } else {
            ++i;
        }
    }
}

// Finite when the mark's low seven bits exceed 15, the class's low nibble is 0 and the features
// exceed 6: class 0x80, features 7, mark 0x90 gives 16 > 15 and counts as finite.
bool FiniteVerbReading(u8 c, u8 f, u8 m) { return (m & 0x7F) > 15 && (c & 0x0F) == 0 && f > 6; }

// ---- Gender --------------------------------------------------------------------------

u16 Determiner(InflectCall& call) {
    struct Row {
        const char* key;
        const char* forms[4];  // selector 4, 3, 2, other
    };
    // Rows are tried in order and matched on a prefix of the working word, so "tou" serves "tout",
    // "toute", "tous" and "toutes". Every form keeps a trailing space, so it never equals the
    // restored word in InflectGender's final check.
    static const Row kRows[] = {
        {"tou", {"toutes ", "toute ", "tous ", "tout "}},
        {"nul", {"nulles ", "nulle ", "nuls ", "nul "}},
        {"tel", {"telles ", "telle ", "tels ", "tel "}},
        {"quel", {"quelles ", "quelle ", "quels ", "quel "}},
        {"certain", {"certaines ", "certaine ", "certains ", "certain "}},
        {"aucun", {"aucunes ", "aucune ", "aucuns ", "aucun "}},
        {"chacun", {"chacune ", "chacune ", "chacun ", "chacun "}},
        {"divers", {"diverses ", "diverse ", "divers ", "divers "}},
        {"nombreu", {"nombreuses ", "nombreuse ", "nombreux ", "nombreux "}},
        {"diff", {MR("différentes "), MR("différente "), MR("différents "), MR("différent ")}},
        {"maint", {"maintes ", "mainte ", "maints ", "maint "}},
        {"seul", {"seules ", "seule ", "seuls ", "seul "}},
    };
    // The selector uses SetSelector's encoding: 4 feminine plural, 3 feminine singular, 2
    // masculine plural, anything else masculine singular; selector 3 on "tel" picks column 1,
    // "telle ".
    const i16 sel = static_cast<i16>(gErrorExtent);
    const u32 column = sel == 4 ? 0 : sel == 3 ? 1 : sel == 2 ? 2 : 3;
    for (const Row& row : kRows) {
        if (!TextStartsWith(call.word.s, row.key)) continue;
        CopyCString(call.Result(0), row.forms[column]);
        call.Count() = 1;
        return 0;
    }
    return Fail(call, kInflectNoGenderForm);
}

// Step 6: the selector from the operation and the reading; 0 to go on.
u16 SetSelector(InflectCall& call, u8 c, u8 f) {
    const bool verb = IsVerbClass(c);
    // Gender sits in the features' high nibble: 0x20 feminine, 0x10 masculine.
    const u8 gender = f & 0xF0;
    // For a noun, a low nibble above 7 is plural; for a verb the features are the participle slot
    // itself (2, 3 masculine, 4, 5 feminine, 3 and 5 plural), so the tests below read f directly.
    const bool plural = verb ? false : (f & 0x0F) > 7;
    if (call.op == 8) {
        if (verb ? f > 3 : gender == 0x20) return kInflectAlreadyFeminine;
        // A noun with features 0x18 (masculine, low nibble 8) gets feminine plural selector 4, as
        // does a masculine plural participle in slot 3.
        gErrorExtent = (verb ? f == 3 : plural) ? 4 : 3;
    } else {
        if (verb ? f < 4 : gender == 0x10) return kInflectAlreadyMasculine;
        // ParticipleForm reads ending slot selector + 1, so selectors 1 to 4 land on participle
        // slots 2 to 5.
        gErrorExtent = (verb ? f == 5 : plural) ? 2 : 1;
    }
    return 0;
}

bool IsSXZ(u8 c) { return c == 's' || c == 'x' || c == 'z'; }
// Only the four capitals S, E, X and Z are lowered, so the letter tests in RegularForm see them as
// small letters; other bytes pass unchanged.
u8 Small(u8 c) { return (c == 'S' || c == 'E' || c == 'X' || c == 'Z') ? static_cast<u8>(c + 32) : c; }

// Step 8, participles: the form of the selected slot on the reading's stem.
u16 ParticipleForm(InflectCall& call, u8 c, u8 f, u8 mark) {
    // A mark above 128 loses its high bit; marks 4, 5 and 6 then fold onto rows 1, 3 and 2 of the
    // French ending table.
    u8 m = mark > 128 ? static_cast<u8>(mark - 128) : mark;
    if (m == 4) m = 1;
    else if (m == 5) m = 3;
    else if (m == 6) m = 2;
    const EndingRow& row = FrenchRow(m);
    Work36 ending, stem;
    FrenchSlotEnding(row, f, ending.s);
    // The reading's own slot ending measures how much to cut to reach the stem; "$" stands for an
    // empty ending and cuts nothing.
    const u32 width = TextEquals(ending.s, "$") ? 0 : TextLen(ending.s);
    TextCopy(stem.s, call.word.s);
    TextCut(stem.s, call.Len() > width ? call.Len() - width : 0);
    // The target ending: selector 3 reads slot 4, the feminine singular.
    FrenchSlotEnding(row, static_cast<u32>(gErrorExtent) + 1, ending.s);
    // "0" marks a slot with no form; a class with its low bit set is refused too. Both report the
    // same-form code with count 0.
    if (TextEquals(ending.s, "0") || (c & 1) != 0) return Fail(call, kInflectSameForm);
    if (TextEquals(ending.s, "$")) TextClear(ending.s);
    TextCopy(call.Result(0), stem.s);
    AppendString(call.Result(0), ending.s);
    call.Count() = 1;
    return 0;
}

const BoundedString& Suffix(u32 letterIndex) {
    // The letter index goes through gLetterTable to choose an entry of gFrenchSuffixes.
    return gFrenchSuffixes[static_cast<i32>(gLetterTable[static_cast<i32>(letterIndex)])];
}

// Step 8, other readings: letters cut and ending appended by the mark byte.
void RegularForm(InflectCall& call, u8 c) {
    // Called with the mark byte, so c is that byte, not the class; a byte that matches no branch
    // leaves k 0 and the ending empty, giving the word itself, which InflectGender reports as the
    // same form.
    const BoundedString& w = call.word.s;
    const u32 n = call.Len();
    const u8 s = Small(TextLast(w));
    const u8 p = Small(TextLast(w, 1));
    const u32 f = static_cast<u32>(static_cast<i16>(gErrorExtent));
    const bool plural = f == 2 || f == 4;
    auto e = [](u8 x) -> u32 { return x == 'e' ? 1 : 0; };
    const bool sIsS = s == 's';
    u32 k = 0;
    Work36 ending;
    // Masculine selectors take the suffix at code − 160, feminine ones at code − 137; a plural
    // adds 's' unless the suffix already ends in s or x.
    auto suffixByForm = [&]() {
        const BoundedString& sfx = (f == 1 || f == 2) ? Suffix(c - 160u) : Suffix(c - 137u);
        TextCopy(ending.s, sfx);
        const u8 l = TextLast(sfx);
        if (plural && l != 's' && l != 'x') AppendByteToString(ending.s, 's');
    };
    // Code 59: after a final s, x or z, k is 2 when an 'e' precedes it, 0 for first-reading
    // features 0x1C or 0x10, else 1; otherwise only a final e is cut. Feminine selectors append
    // 'e'.
    if (c == 59) {
        if (IsSXZ(s)) {
            const u8 feat = Scratch().ReadingFeatures[0];
            k = p == 'e' ? 2 : (feat == 0x1C || feat == 0x10) ? 0 : 1;
        } else {
            k = e(s);
        }
        if (f == 3 || f == 4) AppendByteToString(ending.s, 'e');
        const BoundedString& text = Scratch().WordText;
        const u32 tl = TextLen(text);
        // The letter of the scratch record's text just before the part cut; 0 when that text is no
        // longer than the cut.
        const u8 before = (tl > k && k < tl) ? TextAt(text, tl - k - 1) : 0;
        if (plural && !(before == 's' || before == 'x')) AppendByteToString(ending.s, 's');
    } else if (c == 91) {
        k = IsSXZ(s) ? 1 : 0;
        if (plural) AppendByteToString(ending.s, 's');
    } else if (c == 252) {
        k = sIsS ? 1 : 0;
        if (plural) AppendByteToString(ending.s, 's');
    } else if (c >= 64 && c <= 95) {
        // Codes 64..95 cut one letter, or two after a final s, x or z, and put back the letter
        // code + 32 (code 76 gives 'l'), the five listed codes giving accented letters.
        k = IsSXZ(s) ? 2 : 1;
        u8 letter = static_cast<u8>(c + 32);
        if (c == 64) letter = MRC("ê");
        if (c == 92) letter = MRC("é");
        if (c == 93) letter = MRC("ï");
        if (c == 94) letter = MRC("ë");
        if (c == 95) letter = MRC("è");
        AppendByteToString(ending.s, letter);
        if (plural) AppendByteToString(ending.s, 's');
    } else if (c >= 33 && c <= 61) {
        // Codes 33..61 cut one letter (two with a final e), or two (three with an e before) when
        // the word ends in s, x or z; the new letter is code + 64, so 46 gives 'n'.
        k = IsSXZ(s) ? 2 + e(p) : 1 + e(s);
        AppendByteToString(ending.s, c == 60 ? MRC("é") : c == 61 ? MRC("ï") : static_cast<u8>(c + 64));
        AppendCString(ending.s, f == 4 ? "es" : f == 3 ? "e" : f == 2 ? "s" : "");
    } else if (c >= 160 && c <= 232) {
        const BoundedString& sfx = Suffix(c - 160u);
        // One more letter is cut for a final x, or for a final s except under code 160; codes 161,
        // 162 and 171 make their plural in x.
        k = TextLen(sfx) + ((s == 'x' || (sIsS && c != 160)) ? 1 : 0);
        TextCopy(ending.s, sfx);
        if (plural) AppendByteToString(ending.s, (c == 161 || c == 162 || c == 171) ? 'x' : 's');
    } else if (c >= 233 && c <= 251) {
        // The count cut depends on the code and grows by one or two for a final e, or an e before
        // a final s; the ending then comes from suffixByForm.
        if (c == 233 || c == 234 || c == 235 || c == 239) k = sIsS ? 3 + 2 * e(p) : 2 + 2 * e(s);
        else if (c == 236 || c == 237 || c == 241 || c == 242 || c == 243) k = sIsS ? 4 + e(p) : 3 + e(s);
        else if (c == 238 || c == 240) k = sIsS ? 3 + e(p) : 2 + e(s);
        else if (c == 244) k = sIsS ? 4 + 2 * e(p) : 3 + 2 * e(s);
        else if (c == 245 || c == 246) k = sIsS ? 3 + 2 * e(p) : 3 + e(s);
        else if (c == 247) k = sIsS ? 6 + 2 * e(p) : 5 + 2 * e(s);
        else if (c == 248) k = sIsS ? 6 + e(p) : 5 + e(s);
        else if (c == 249 || c == 250) k = sIsS ? 7 + e(p) : 6 + e(s);
        else k = sIsS ? 5 + e(p) : 4 + e(s);
        suffixByForm();
    } else if (c == 253) {
        // Code 253: "acteurs" ends in s after r, so k is 4, leaving "act", and feminine singular
        // gives "actrice"; "actrice" ends in e, k is 4 again, and masculine singular gives
        // "acteur".
        k = sIsS ? 4 + e(p) : 3 + e(s);
        CopyCString(ending.s, f == 4 ? "rices" : f == 3 ? "rice" : f == 2 ? "eurs" : "eur");
    } else if (c == 254) {
        // Same as code 253 for -ateur and -atrice, with two more letters cut.
        k = sIsS ? 6 + e(p) : 5 + e(s);
        CopyCString(ending.s, f == 4 ? "atrices" : f == 3 ? "atrice" : f == 2 ? "ateurs" : "ateur");
    } else if (c == 255) {
        // Code 255 cuts 3 letters for a final e or x ("ale", "aux"), 4 for a final s ("ales"), 2
        // otherwise ("al").
        k = (s == 'e' || s == 'x') ? 3 : 2 + 2 * (sIsS ? 1 : 0);
        CopyCString(ending.s, f == 4 ? "ales" : f == 3 ? "ale" : f == 2 ? "aux" : "al");
    }
    BoundedString& r = call.Result(0);
    TextCopy(r, w);
    TextCut(r, n > k ? n - k : 0);
    AppendString(r, ending.s);
    call.Count() = 1;
}

}  // namespace

u16 InflectGender(InflectCall& call) {
    const ScratchUse scratch;
    call.Count() = 0;
    if (AnalyseIntoScratch(call) == 0) return kInflectNoGenderForm;
    // Afterwards only nominal classes and French participles remain, and only the first of them
    // decides the form below.
    FilterReadings(call);
    WordRecord& rec = Scratch();
    if (rec.ReadingCount == 0) return kInflectNoGenderForm;
    const u8 c = rec.ReadingClasses[0];
    const u8 f = rec.ReadingFeatures[0];
    const u8 m = rec.ReadingMarks[0];
    if (IsVerbClass(c) && FiniteVerbReading(c, f, m)) return kInflectNoGenderForm;
    // Classes P and Q are answered from Determiner's fixed table.
    if (c == 'P' || c == 'Q') {
        const u16 code = Determiner(call);
        if (code != 0) return code;
    } else {
        if (!(c == 'B' || c == 'C' || c == 'D' || c == 'M' || c == 'N' || IsVerbClass(c)))
            return kInflectNoGenderForm;
        const u16 code = SetSelector(call, c, f);
        if (code != 0) return code;
        // The irregular-adjective lookup gets the word with its '-' and à restored and, when it
        // answers, leaves its form in the same buffer.
        Work36 copy;
        TextCopy(copy.s, call.word.s);
        RestoreMarks(copy.s);
        if (InflectFrenchIrregularAdjective(copy.s) != 0) {
            const u32 n = TextLen(copy.s);
            u32 amp = n;
            // An answer "x&y" holds two forms, x for result 0 and y for result 1; without '&' the
            // whole answer is one result.
            for (u32 i = 0; i < n; ++i)
                if (copy.s.data[i] == '&') {
                    amp = i;
                    break;
                }
            if (amp < n) {
                CopyBytesToString(call.Result(0), copy.bytes, amp);
                CopyBytesToString(call.Result(1), copy.bytes + amp + 1, n - amp - 1);
                call.Count() = 2;
            } else {
                TextCopy(call.Result(0), copy.s);
                call.Count() = 1;
            }
        } else if (IsVerbClass(c)) {
            const u16 pc = ParticipleForm(call, c, f, m);
            if (pc != 0) return pc;
        } else {
            RegularForm(call, m);
        }
    }
    // The word with marks restored is compared with result 0, whose marks are restored too; a
    // match means no change, reported with count 0.
    Work36 plain;
    TextCopy(plain.s, call.word.s);
    RestoreMarks(plain.s);
    for (u32 i = 0; i < call.Count(); ++i) RestoreMarks(call.Result(i));
    if (TextSame(call.Result(0), plain.s)) return Fail(call, kInflectSameForm);
    return 0;
}

// ---- Singular -------------------------------------------------------------------------

namespace {

// Uses the fixed mode 800, not the call's, and needs both a nonzero return and a nonzero count.
bool KnownWord(const BoundedString& text) {
    Work36 w;
    TextCopy(w.s, text);
    u16 n = 0;
    return DictLookup(800, w.s, n) != 0 && n != 0;
}

// The lemma the dictionary gives the call's word, written into `out` when it
// is another word than the word itself.
bool ScratchLemma(const InflectCall& call, BoundedString& out) {
    WordRecord& r = Scratch();
    // GetTokenBaseForm reads the word from the record at kScratchWord, so it is written there
    // first, as text and as separator.
    TextCopy(r.WordText, call.word.s);
    TextCopy(r.SeparatorText, call.word.s);
    Work36 base;
    GetTokenBaseForm(kScratchWord, base.s);
    // An empty base or the word itself is no lemma; `out` is then left untouched.
    if (TextLen(base.s) == 0 || TextSame(base.s, call.word.s)) return false;
    TextCopy(out, base.s);
    return true;
}

// Base form of a plural reading of the scratch word: for the first reading,
// the lemma the dictionary gives when it is another known word (a plural
// filed with its singular: "chevaux", "yeux", "messieurs"); otherwise the
// singular spellings that the plural can come from, the first one the
// dictionary knows ("-aux" from "-al", "-ail" or "-au"; otherwise the word
// less its final s or x). A reading that is not plural is its own base form.
void ScratchBaseForm(const InflectCall& call, i32 reading, u8 feature, BoundedString& out) {
    TextCopy(out, call.word.s);
    // Plural when bits 0x0C of the features are 0x08: 0x18 is plural, 0x14 is not.
    if ((feature & 0x0C) != 0x08) return;
    if (reading == 0 && ScratchLemma(call, out) && KnownWord(out)) return;
    // ScratchLemma may have written an unknown lemma into `out`, so the word is copied back before
    // the spelling probes.
    TextCopy(out, call.word.s);
    const u32 n = TextLen(out);
    Work36 probe;
    if (TextEndsWith(call.word.s, "aux")) {
        static const char* const kSingulars[3] = {"al", "ail", "au"};
        // Tried in order and the first known spelling wins: "chevaux" probes "cheval" first.
        for (const char* e : kSingulars) {
            TextCopy(probe.s, call.word.s);
            TextCut(probe.s, n - 3);
            AppendCString(probe.s, e);
            if (KnownWord(probe.s)) {
                TextCopy(out, probe.s);
                return;
            }
        }
    }
    const u8 last = TextLast(out);
    if (last == 's' || last == 'x') TextCut(out, n - 1);
}

// English base form of reading `reading` of the scratch word: the lemma the
// dictionary gives for the first reading (an irregular plural linked to its
// singular: "children", "child"); else, for a plural reading, the word less
// its plural ending ("ies" -> "y", "es", "s"), the first spelling the
// dictionary knows.
void EnglishBaseForm(InflectCall& call, i32 reading, u8 feature, BoundedString& out) {
    TextCopy(out, call.word.s);
    // Unlike the French path, the first reading's lemma is taken before the plural test and
    // without checking that the dictionary knows it.
    if (reading == 0 && ScratchLemma(call, out)) return;
    if ((feature & 0x0C) != 0x08) return;
    static const struct {
        const char* ending;
        const char* singular;
    } kEndings[] = {{"ies", "y"}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"},
                    {"shes", "sh"}, {"oes", "o"}, {"s", ""}};
    const u32 n = TextLen(call.word.s);
    for (const auto& e : kEndings) {
        const u32 k = static_cast<u32>(std::strlen(e.ending));
        // n > k keeps at least one letter of stem, so "ies" alone is never cut to "y".
        if (n <= k || !TextEndsWith(call.word.s, e.ending)) continue;
        Work36 probe, copy;
        TextCopy(probe.s, call.word.s);
        TextCut(probe.s, n - k);
        AppendCString(probe.s, e.singular);
        TextCopy(copy.s, probe.s);
        u16 count = 0;
        if (DictLookup(static_cast<u16>(call.mode), copy.s, count) != 0 && count != 0) {
            TextCopy(out, probe.s);
            return;
        }
    }
}

// French determiner class bytes map to fixed singular lists of one or two forms; any other class
// returns 0 so the caller goes on.
u16 FixedSingular(InflectCall& call, u8 c) {
    const char* a = nullptr;
    const char* b = nullptr;
    switch (c) {
        case 'e': a = "le"; b = "la"; break;
        case 'l': a = "un"; b = "du"; break;
        case 'g': a = "au"; break;
        case 'o': a = "mon"; b = "ma"; break;
        case 'r': a = "ton"; b = "ta"; break;
        case 'u': a = "son"; b = "sa"; break;
        case 'w': a = "notre"; break;
        case 'y': a = "votre"; break;
        case '{': a = "leur"; break;
        default: return 0;
    }
    CopyCString(call.Result(0), a);
    call.Count() = 1;
    if (b != nullptr) {
        CopyCString(call.Result(1), b);
        call.Count() = 2;
    }
    return kInflectFixedList;
}

}  // namespace

u16 InflectSingular(InflectCall& call) {
    const ScratchUse scratch;
    call.Count() = 0;
    if (AnalyseIntoScratch(call) == 0) return kInflectNoSingular;
    WordRecord& rec = Scratch();
    // Classes are remapped before filtering: ':' becomes 20, below 'A', so FilterReadings drops
    // it; ';' becomes 128, a verb class kept only as a French participle.
    for (i32 i = 0; i < rec.ReadingCount; ++i) {
        u8& c = rec.ReadingClasses[i];
        if (c == '8') c = 'B';
        else if (c == '9') c = 'A';
        else if (c == ':') c = 20;
        else if (c == ';') c = 128;
        else if (c == '7') c = 'C';
    }
    FilterReadings(call);
    if (rec.ReadingCount == 0) return kInflectNoSingular;
    // Readings are tried in order; every branch returns except a mark-129 reading that yields no
    // verb forms, which moves on to the next.
    for (i32 i = 0; i < rec.ReadingCount; ++i) {
        const u8 c = rec.ReadingClasses[i];
        const u8 f = rec.ReadingFeatures[i];
        const u8 m = rec.ReadingMarks[i];
        if (IsVerbClass(c) && FiniteVerbReading(c, f, m)) return Fail(call, kInflectNoSingular);
        if (call.french) {
            const u16 fixed = FixedSingular(call, c);
            if (fixed != 0) return fixed;
        }
        // Class A, or B to T whose features modulo 64 are below 32, takes a base form.
        if (c == 'A' || (c >= 'B' && c <= 'T' && (f % 64) < 32)) {
            Work36 base;
            if (call.french)
                ScratchBaseForm(call, i, f, base.s);
            else
                EnglishBaseForm(call, i, f, base.s);
            if (TextSame(base.s, call.word.s) || m == 128) return Fail(call, kInflectNoSingular);
            TextCopy(call.Result(0), base.s);
            call.Count() = 1;
            // With exactly two readings and the second's features 0x1C or 0x2C, the word itself is
            // offered as a second singular.
            if (rec.ReadingCount == 2 && (rec.ReadingFeatures[1] == 0x1C || rec.ReadingFeatures[1] == 0x2C)) {
                TextCopy(call.Result(1), call.word.s);
                call.Count() = 2;
            }
            RestoreMarksTail(call);
            return 0;
        }
        if (c <= 32 || !call.french) return Fail(call, kInflectNoSingular);
        // The caller's word, not the normalised one, is shortened here; either a nonzero lookup
        // return or a nonzero count counts as known.
        const u8 last = TextLast(*call.callerWord);
        if (last == 's' || last == 'x') {
            Work36 shorter, probe;
            TextCopy(shorter.s, *call.callerWord);
            TextCut(shorter.s, TextLen(shorter.s) - 1);
            TextCopy(probe.s, shorter.s);
            u16 n = 0;
            const bool known = DictLookup(static_cast<u16>(call.mode), probe.s, n) != 0 || n != 0;
            if (!known || TextSame(shorter.s, call.word.s)) return Fail(call, kInflectNoSingular);
            TextCopy(call.Result(0), shorter.s);
            call.Count() = 1;
            RestoreMarksTail(call);
            return 0;
        }
        if (m == 129) {
            // The French walk reads two-byte items only under the French
            // mode word, so the readings are asked for with it.
            Work36 w;
            TextCopy(w.s, call.word.s);
            call.Count() = 0;
            // The forms go straight into the caller's results; a count still 0 afterwards moves on
            // to the next reading.
            GenerateVerbForms((3u << 8) | 6u, w.s, *call.results, call.Count());
            if (call.Count() > 0) {
                RestoreMarksTail(call);
                return 0;
            }
            continue;
        }
        return Fail(call, kInflectNoSingular);
    }
    return Fail(call, kInflectNoSingular);
}
