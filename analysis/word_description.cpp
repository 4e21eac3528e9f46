// The word description renderer: the driver, the readings to describe,
// their categories, the XML element and the synonyms; and the explanation
// hooks it serves.
#include "analysis/word_description.h"

#include <cstdio>
#include <cstring>

#include "analysis/description_steps.h"
#include "analysis/xml_escape.h"
#include "checking/correction_common.h"
#include "checking/explanation.h"
#include "checking/syntactic_code.h"
#include "checking/word_access.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/settings.h"
#include "inflection/verb_forms.h"
#include "lexicon/synonyms.h"
#include "morphology/correction_finishing.h"
#include "morphology/token_base_form.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"

// ---- Shared helpers -------------------------------------------------------------

bool FrenchText() { return gCheckingLanguage != 0; }
// Describes one word for the host. DescribeWordAnalysis builds the readings to describe from a
// fresh analysis of the word's text, adjusts them per language and moves the recorded reading to
// the front, then renders each one: a category from the class and features, followed by the verb,
// nominal or other step. The first reading's text, its role text and, in analysis mode 1, an XML
// element go to the main texts, the other readings go to the alternatives, and the tagged entries
// and, for French, the synonyms follow. The Rendering, the reading list and the work lists are
// function-local statics reused by every call, and the analyses overwrite the global tag and
// analysis-byte slots and the case mode. The explanation hooks call in while a rule reports,
// saving and restoring those globals around each call. Text counts as French when the checking
// language setting is nonzero, and the interface when the interface language setting is.
bool FrenchInterface() { return gInterfaceLanguage != 0; }

// ClampedAt keeps the index inside the names table.
void AppendName(BoundedString& s, u32 index) { AppendString(s, gCategoryNames.ClampedAt(static_cast<i32>(index))); }

// Returns the highest segment, among the first 128, whose first word is at or before w. Segments
// starting at 0, 5 and 9 put word 7 in segment 1, and a word before all of them gives -1.
i32 ClauseOfWord(i32 w) {
    i32 clause = -1;
    for (i32 k = 0; k < static_cast<i32>(gSegmentCount) && k < 128; ++k)
        if (gSegments[k].FirstWord <= w) clause = k;
    return clause;
}

void RestoreLigatures(BoundedString& text, i32 w) {
    const WordRecord& word = gWords[w];
    // Only words that had a ligature get their ligature spelling back.
    if (word.FirstLigaturePos != kNoLigaturePos) ApplyLigatureSpelling(text, word.LigatureMode);
}

namespace {

// Shared analysis list of 16 rows of 36 bytes, made on first use.
StringList& AnalysisWork() {
    static StringList work;
    if (work.valid == 0) InitByteMatrix(work, 16, 36);
    return work;
}

// ---- Step 2: the readings ---------------------------------------------------------

u16 Tag(u8 cls, u8 features) { return static_cast<u16>(cls << 8 | features); }
// A tag holds the class in its high byte and the features in its low byte: class 'A' (0x41) with
// features 5 is 0x4105.
u8 ClassOf(u16 tag) { return static_cast<u8>(tag >> 8); }
u8 FeaturesOf(u16 tag) { return static_cast<u8>(tag & 0xFF); }

void Push(DescribedReadings& l, u16 tag, u8 mark) {
    // A full list drops the new reading without notice.
    if (l.count >= kAnalysisSlots) return;
    l.tags[l.count] = tag;
    l.marks[l.count] = mark;
    ++l.count;
}

void Insert(DescribedReadings& l, u16 at, u16 tag, u8 mark) {
    // A full list gives up its last reading to make room; at must not exceed count.
    if (l.count >= kAnalysisSlots) --l.count;
    for (u16 k = l.count; k > at; --k) {
        l.tags[k] = l.tags[k - 1];
        l.marks[k] = l.marks[k - 1];
    }
    l.tags[at] = tag;
    l.marks[at] = mark;
    ++l.count;
}

void Remove(DescribedReadings& l, u16 at) {
    // at must be below count.
    for (u16 k = at; k + 1 < l.count; ++k) {
        l.tags[k] = l.tags[k + 1];
        l.marks[k] = l.marks[k + 1];
    }
    --l.count;
}

void RemoveRepeatedTags(DescribedReadings& l) {
    for (u16 i = 0; i < l.count; ++i)
        for (u16 j = static_cast<u16>(i + 1); j < l.count;) {
            // The first occurrence of each tag stays, whatever the marks. j stays put after a
            // removal because the next tag has moved into its place.
            if (l.tags[j] == l.tags[i]) Remove(l, j);
            else ++j;
        }
}

// French: a noun-or-adjective reading becomes a noun reading and an
// adjective reading.
void SplitNounAdjective(DescribedReadings& l) {
    for (u16 i = 0; i < l.count; ++i) {
        const u8 c = ClassOf(l.tags[i]);
        if (c != 'C' && c != 'M' && c != 'N') continue;
        u8 f = FeaturesOf(l.tags[i]);
        const u8 adjectiveFeatures = f;
        // The noun reading takes class 'A', with M features below 16 raised by 16 and N features
        // below 32 raised by 32; the unchanged features go to a class 'B' reading inserted right
        // after it.
        if (c == 'M' && f < 16) f = static_cast<u8>(f + 16);
        if (c == 'N' && f < 32) f = static_cast<u8>(f + 32);
        l.tags[i] = Tag('A', f);
        Insert(l, static_cast<u16>(i + 1), Tag('B', adjectiveFeatures), l.marks[i]);
        // Skips the reading just inserted.
        ++i;
    }
}

// English marks whose past or participle form is also the other one.
bool SharesPastForms(u8 m) {
    // The strchr sets are reached only for marks above 26, so a zero mark, which strchr would
    // match as the terminator, never gets there.
    if (m <= 26) return m != 19 && m != 23 && m != 24;
    if (m == 35 || m == 38 || (m >= 40 && m <= 44) || m == 47 || m == 48) return true;
    if (std::strchr("9:;<?@ADF", m) != nullptr) return true;
    if (m >= 73 && m <= 99)
        return m != 'N' && m != 'U' && m != 'W' && m != 92 && m != 93 && m != 94 && m != 96 && m != 97;
    return std::strchr("ghklmnqsv", m) != nullptr;
}

void AddEnglishPastReadings(const Rendering& r, DescribedReadings& l) {
    if (l.count == 0) return;
    const u8 c = ClassOf(l.tags[0]), f = FeaturesOf(l.tags[0]);
    // Extra readings are added only when the first reading is of a verb class, has features 3 or
    // more, and has a mark that shares forms.
    if (c < 128 || f < 3 || !SharesPastForms(l.marks[0])) return;
    const u8 m = l.marks[0];
    // A recorded past (3) gains the participle (4) as second reading, and the reverse. A recorded
    // class 'B' reading replaces the list with f, f and f + 1.
    if (r.recordedClass >= 128 && r.recordedFeatures == 3) Insert(l, 1, Tag(c, 4), m);
    else if (r.recordedClass >= 128 && r.recordedFeatures == 4) Insert(l, 1, Tag(c, 3), m);
    else if (r.recordedClass == 'B') {
        l.count = 0;
        Push(l, Tag(c, f), m);
        Push(l, Tag(c, f), m);
        Push(l, Tag(c, static_cast<u8>(f + 1)), m);
    }
}

// Moves the reading that matches the recorded one to the front.
void RecordedReadingFirst(const Rendering& r, DescribedReadings& l) {
    const u8 c = r.recordedClass, f = r.recordedFeatures, m = r.recordedMark;
    const auto find = [&](bool byClass, bool byFeatures, bool byMark) -> i32 {
        for (u16 i = 0; i < l.count; ++i)
            if ((!byClass || ClassOf(l.tags[i]) == c) && (!byFeatures || FeaturesOf(l.tags[i]) == f) &&
                (!byMark || l.marks[i] == m))
                return i;
        return -1;
    };
    // Tries looser searches in turn: class, features and mark; then class and mark; then class;
    // then mark alone.
    i32 k = find(true, true, true);
    if (k < 0) k = find(true, false, true);
    if (k < 0) k = find(true, false, false);
    if (k < 0) k = find(false, false, true);
    // k is 0 when the reading is already first and -1 when nothing matched; either way the list
    // stays as it is.
    if (k <= 0) return;
    const u16 tag = l.tags[k];
    const u8 mark = l.marks[k];
    Remove(l, static_cast<u16>(k));
    Insert(l, 0, tag, mark);
}

// A short "d" word of class 'Q' ("de", "du", "des") is a preposition and
// also an article: after its 'Q' reading comes a class 'j' reading with the
// same features. The first reading is the recorded one unless the word's
// first category is 8, as the categories read it.
void AddPartitiveArticleReadings(const Rendering& r, DescribedReadings& l) {
    const WordRecord& word = gWords[r.w];
    // Only words that start with 'd' and are shorter than 4 bytes are handled.
    if (word.WordText.data[0] != 'd' || TextLen(word.WordText) >= 4) return;
    for (u16 k = 0; k < l.count; ++k) {
        // Reading 0 stands for the recorded values, the same way RenderReading reads it.
        const bool recorded = k == 0 && word.ReadingCategories[0] != 8;
        const u8 c = recorded ? r.recordedClass : ClassOf(l.tags[k]);
        if (c != 'Q') continue;
        const u16 article = Tag('j', recorded ? r.recordedFeatures : FeaturesOf(l.tags[k]));
        // An article reading that already follows is not added twice.
        if (k + 1 < l.count && l.tags[k + 1] == article) continue;
        Insert(l, static_cast<u16>(k + 1), article, l.marks[k]);
        ++k;
    }
}

void AnalyseWordText(const Rendering& r, DescribedReadings& l) {
    Work36 text;
    TextCopy(text.s, gWords[r.w].WordText);
    u16 count = 0;
    gCaseMode = kCaseAsked;
    AnalyseWordForms(FrenchText() ? 800 : 0, text.s, count, AnalysisWork());
    // At most kAnalysisSlots readings are taken from the analysis just made.
    for (u16 k = 0; k < count && k < kAnalysisSlots; ++k) Push(l, gWordTagCodes[k], gWordAnalysisBytes[k]);
}

}  // namespace

void BuildDescribedReadings(Rendering& r, DescribedReadings& l) {
    const WordRecord& word = gWords[r.w];
    const u16 recorded = Tag(r.recordedClass, r.recordedFeatures);
    l.count = 0;
    l.category = 0xFFFF;
    // A fixed category (69 for first categories 20 and 21, 16 for "REECRITURE"), or a hyphenated
    // word with mark 0, describes only the recorded reading, without analysis.
    if (word.ReadingCategories[0] == 20 || word.ReadingCategories[0] == 21) l.category = 69;
    if (TextEquals(word.WordText, "REECRITURE")) l.category = 16;
    if (l.category != 0xFFFF || (r.recordedMark == 0 && TextContains(word.WordText, '-'))) {
        Push(l, recorded, r.recordedMark);
        return;
    }
    AnalyseWordText(r, l);
    RemoveRepeatedTags(l);
    // Only a word without a correction mark gets the language-specific readings and the
    // recorded-reading insertion.
    if (word.CorrectionMark == 0) {
        if (FrenchText()) SplitNounAdjective(l);
        else AddEnglishPastReadings(r, l);
        const u8 c = r.recordedClass;
        const u8 firstClass = l.count > 0 ? ClassOf(l.tags[0]) : c;
        // Recorded classes 26 and 42 to 47 go first when the analysis's first class differs and
        // lies outside 23 to 26; so does class 240 on a word with an underscore.
        if (((c == 26 || (c >= 42 && c <= 47)) && firstClass != c && (firstClass < 23 || firstClass > 26)) ||
            (c == 240 && TextContains(word.WordText, '_')))
            Insert(l, 0, recorded, r.recordedMark);
    }
    // The recorded features of M and N readings are raised like the split noun tags, so that
    // RecordedReadingFirst can match them.
    if (r.recordedClass == 'M' && r.recordedFeatures < 16) r.recordedFeatures = static_cast<u8>(r.recordedFeatures + 16);
    if (r.recordedClass == 'N' && r.recordedFeatures < 16) r.recordedFeatures = static_cast<u8>(r.recordedFeatures + 32);
    RecordedReadingFirst(r, l);
    // Nothing found: the recorded reading is described.
    if (l.count == 0) Push(l, recorded, r.recordedMark);
    // A correction mark of 1 keeps only the first reading; the article readings are added after
    // this cut.
    if (word.CorrectionMark == 1) l.count = 1;
    AddPartitiveArticleReadings(r, l);
}

// ---- Step 3: categories ---------------------------------------------------------------

namespace {

bool InterrogativeContext(i32 w) {
    const i32 last = static_cast<i32>(gWordCount) - 1;
    // Applies only in a sentence whose last word is "?", and then only to the first word, to the
    // second word when the first has a category above 14, or to a word that follows one of
    // category 21.
    if (!WordIs(last, "?")) return false;
    if (w == 0) return true;
    if (w == 1 && WordCategory(0) > 14) return true;
    return WordCategory(w - 1) == 21;
}

u16 ProperNounCategory(const WordRecord& word, u8 f, u16 plain) {
    // Case mode 3 or more gives 21 with features and 22 without. Without features, case mode 1 or
    // 2 gives 23 and 0 gives 24; otherwise the plain category is returned.
    if (word.WordCaseMode >= 3) return f > 0 ? 21 : 22;
    if (f == 0) return word.WordCaseMode >= 1 ? 23 : 24;
    return plain;
}

// Classes compare as characters, and ranges such as 'm' to '{' follow the byte order of the codes.
u16 LetterCategory(const Rendering& r, u8 c, u8 f) {
    const WordRecord& word = gWords[r.w];
    if (c == 64) return ProperNounCategory(word, f, 10);
    if (c == 'B') return word.WordCaseMode > 0 ? ProperNounCategory(word, f, 12) : 12;
    if (c == 'A' || c == '+') return 11;
    if (c == 'E' || c == '}' || c == '.') return 12;
    if (c == 'C' || c == 'M' || c == 'N') return (f & 15) >= 8 ? 11 : 13;
    if (c == 'D') return 2;
    if (c == 'f' || c == 'g') return 9;
    if (c == '&' || c == ',') return 15;
    if (c == 'O') return 66;
    if (c == 'R' || c == 'S') return 61;
    // Short "d" words of class 'Q' read as 15; these are the words that get an article reading.
    if (c == 'Q') return word.WordText.data[0] == 'd' && TextLen(word.WordText) < 4 ? 15 : 8;
    if (c == 'P' || c == '/') return 8;
    if (c >= 'm' && c <= '{') return 26;
    if (c >= 'c' && c <= 'l') return 7;
    if (c >= 'J' && c <= 'L') return 6;
    if (c >= 'G' && c <= 'I') return InterrogativeContext(r.w) ? 25 : 5;
    if (c == 'F') return 4;
    if ((c >= 'T' && c <= 'b') || c == '|') return 3;
    if (c == '*') return 17;
    return 0;
}

// Handles classes below 38; any class not listed gives 0.
u16 LowClassCategory(u8 c) {
    if (c == 25) return 11;
    if (c == 36 || c == 37) return 9;
    if (c == 31) return 95;
    if (c == 18) return 19;
    if (c == 28) return 21;
    if (c == 20 || c == 21 || c == 22 || c == 23 || c == 26) return 18;
    if (c == 17) return 17;
    if (c == 16) return 16;
    if (c >= 32 && c <= 35) return 15;
    return 0;
}

}  // namespace

u16 CategoryOfReading(const Rendering& r, u8 cls, u8 features, const DescribedReadings& list) {
    // A category fixed for the whole list overrides each reading's own.
    if (list.category != 0xFFFF) return list.category;
    // English classes are first mapped by EnglishRuleClass, so the tests below see the rule class.
    const u8 c = FrenchText() ? cls : EnglishRuleClass(cls);
    // Verb classes and '-' give 1, which RenderReading sends to DescribeVerbReading.
    if (c >= 128 || c == '-') return 1;
    u16 category = c >= 38 ? LetterCategory(r, c, features) : LowClassCategory(c);
    // Class 0 with features 0 gives 69 when the first analysis slot holds tag 0x1C00, and 24
    // otherwise.
    if (c == 0 && features == 0) {
        if (gWordTagCodes[0] == 0x1C00) return 69;
        category = 24;
    }
    if (category == 24 || category == 0) {
        const WordRecord& word = gWords[r.w];
        // "car" and "mais" read as 16 whatever their class, as does class 0 on a word whose first
        // category is 16.
        if (TextEquals(word.WordText, "car") || TextEquals(word.WordText, "mais")) return 16;
        if (c == 0 && word.ReadingCategories[0] == 16) return 16;
    }
    return category;
}

void ComputeCanonicalForm(Rendering& r) {
    WordRecord& word = gWords[r.w];
    const u8 c = r.cls;
    const bool underscore = TextContains(word.WordText, '_');
    // For the listed classes the stored BaseText is reused instead of being worked out again.
    const bool keep = (c >= 23 && c <= 26) || (c >= 42 && c <= 46) || c == '/' ||
                      ((c == 240 || c == '-') && underscore);
    // Class 64 with mark 0 keeps the word as written.
    if (c == 64 && r.mark == 0) {
        TextCopy(r.fc.s, word.WordText);
    } else {
        if (!keep) GetTokenBaseForm(static_cast<i16>(r.w), word.BaseText);
        TextCopy(r.fc.s, word.BaseText);
        // An empty base form falls back to the word text.
        if (TextLen(r.fc.s) == 0) TextCopy(r.fc.s, word.WordText);
    }
    // English drops a trailing "'s", so "dog's" becomes "dog".
    if (!FrenchText() && TextLen(r.fc.s) >= 2 && TextEndsWith(r.fc.s, "'s")) TextCut(r.fc.s, TextLen(r.fc.s) - 2);
}

// ---- Step 11: the XML element -----------------------------------------------------------

namespace {

void AppendCode(BoundedString& s, u32 index) { AppendString(s, gCategoryCodes.ClampedAt(static_cast<i32>(index))); }

void AppendNumber(BoundedString& s, u32 n) {
    char digits[12];
    // Twelve bytes hold the ten digits of any u32 plus the terminator.
    std::snprintf(digits, sizeof digits, "%u", n);
    AppendCString(s, digits);
}

// The canonical form written in the element.
void AppendElementForm(const Rendering& r, BoundedString& s) {
    const WordRecord& word = gWords[r.w];
    if (r.category == 69 && TextEquals(word.WordText, "\"")) return AppendCString(s, "&#34;");
    if (r.category == 69 && TextEquals(word.WordText, "'")) return AppendCString(s, "&#39;");
    // French stressed pronouns of category 3 with first category 2 are written by class. For '|',
    // the word as written is kept for function 70; otherwise "eux/elles" is used when the number
    // bits (2-3) are 2, "elle" when the gender bits (4-5) are 2, and "lui" in the remaining cases.
    if (FrenchText() && r.category == 3 && word.ReadingCategories[0] == 2) {
        if (r.cls == 'V') return AppendCString(s, "moi");
        if (r.cls == 'Z') return AppendCString(s, "toi");
        if (r.cls == 'a') return AppendCString(s, "soi");
        if (r.cls == '|') {
            if (word.FunctionCode == 70) return AppendXmlEscaped(s, word.WordText);
            const u8 f = r.features;
            if (((f >> 2) & 3) == 2) return AppendCString(s, "eux/elles");
            return AppendCString(s, ((f >> 4) & 3) == 2 ? "elle" : "lui");
        }
    }
    AppendXmlEscaped(s, r.fc.s);
}

}  // namespace

// The element name and every coded attribute come from the category codes table; the element
// closes with the same code and wraps the escaped word.
void BuildWordElement(const Rendering& r, BoundedString& e) {
    const WordRecord& word = gWords[r.w];
    TextClear(e);
    AppendCString(e, "<");
    AppendCode(e, r.category);
    AppendCString(e, " rang=\"");
    AppendNumber(e, static_cast<u32>(r.w));
    AppendCString(e, "\" nbr=\"");
    AppendCode(e, r.number);
    AppendCString(e, "\" gen=\"");
    AppendCode(e, r.gender);
    AppendCString(e, "\" prs=\"");
    // Only the last digit of the person is written: 3 gives "3", and 13 also gives "3".
    AppendNumber(e, r.person % 10);
    AppendCString(e, "\" temps=\"");
    AppendCode(e, r.tense);
    // A first category above 64 adds the antecedent attribute.
    if (word.ReadingCategories[0] > 64) AppendCString(e, MR("\" antécédent=\"oui"));
    AppendCString(e, "\" rolegram=\"");
    // A word without a function is written "O", not as the last code.
    if (word.FunctionCode < gCategoryCodes.count) AppendCode(e, word.FunctionCode);
    else AppendCode(e, 0);
    // Function 72 adds the index of the linked word.
    if (word.FunctionCode == 72) {
        AppendCString(e, "\" motrang=\"");
        AppendNumber(e, word.LinkedWord);
    }
    // The question sign wins over the negative one.
    if (word.FunctionCode == 83 || r.sign == 2) AppendCString(e, "\" signe=\"?");
    else if (r.sign == 1) AppendCString(e, "\" signe=\"-");
    AppendCString(e, "\" fc=\"");
    AppendElementForm(r, e);
    AppendCString(e, "\">");
    AppendXmlEscaped(e, word.WordText);
    AppendCString(e, "</");
    AppendCode(e, r.category);
    AppendCString(e, ">");
}

// ---- The driver ---------------------------------------------------------------------------

namespace {

void RenderReading(Rendering& r, const DescribedReadings& list, u16 k) {
    const WordRecord& word = gWords[r.w];
    // Reading 0 takes the recorded values unless the word's first category is 8, the same rule
    // AddPartitiveArticleReadings follows.
    const bool recorded = k == 0 && word.ReadingCategories[0] != 8;
    r.first = k == 0;
    r.cls = recorded ? r.recordedClass : ClassOf(list.tags[k]);
    r.features = recorded ? r.recordedFeatures : FeaturesOf(list.tags[k]);
    r.mark = recorded ? r.recordedMark : list.marks[k];
    // Per-reading values start at 0, so a describer that sets none leaves 0 in the element.
    r.tense = r.number = r.gender = r.person = r.sign = 0;
    r.category = CategoryOfReading(r, r.cls, r.features, list);
    TextClear(r.text.s);
    TextClear(r.role.s);
    AppendName(r.text.s, r.category);
    // The canonical form and role text are made for the first reading only, since only that
    // reading feeds the element and the main texts.
    if (r.first) ComputeCanonicalForm(r);
    // The describers start from the word as written, with its ligatures back; the verb step may
    // trim it.
    TextCopy(r.form.s, word.WordText);
    RestoreLigatures(r.form.s, r.w);
    if (r.category == 1) DescribeVerbReading(r);
    else if (r.category >= 7 && r.category <= 13) DescribeNominalReading(r);
    else DescribeOtherReading(r);
    if (r.first) BuildRoleText(r);
}

void StoreFirstReading(Rendering& r, WordDescription& d) {
    // Slot 0 gets the description. Slot 1 gets the role text when there are two or more roles, or
    // in analysis mode 1. In mode 1, slot 2 gets the element and mainCount rises by one.
    CopyString(d.mainTexts[0], r.text.s);
    d.mainCount = r.roleCount;
    if (r.roleCount >= 2 || gAnalysisMode == 1) CopyString(d.mainTexts[1], r.role.s);
    if (gAnalysisMode != 1) return;
    static BoundedString element;
    // A single 1024-byte element buffer is made once and rewritten on each call.
    if (element.valid == 0) element.Allocate(1024);
    BuildWordElement(r, element);
    CopyString(d.mainTexts[2], element);
    ++d.mainCount;
}

// The base word of the dictionary group that holds `text` (the first form
// the verb-form walk gives for the group base), internal marks restored;
// false when the walk gives none.
bool VerbGroupBaseWord(BoundedString& text) {
    static StringList forms;
    if (forms.valid == 0) InitByteMatrix(forms, 16, 36);
    Work36 w;
    TextCopy(w.s, text);
    u16 n = 0;
    // The mode is (3 << 8) | 6, that is 0x306; only the first form given is kept.
    GenerateVerbForms((3u << 8) | 6u, w.s, forms, n);
    if (n == 0 || TextLen(forms[0]) == 0) return false;
    TextCopy(text, forms[0]);
    for (u32 k = 0; k < TextLen(text); ++k) {
        if (text.data[k] == 155) text.data[k] = '-';
        else if (text.data[k] == 139) text.data[k] = MRC("à");
    }
    return true;
}

// Step 13: the synonyms of the word's base form (French).
void DescribeSynonyms(const Rendering& r, WordDescription& d) {
    WordRecord& word = gWords[r.w];
    Work36 text;
    u16 category = 0;
    const u8 c = r.recordedClass;
    // Only the low six feature bits pick the case below.
    const u8 f = r.recordedFeatures & 63;
    // Class 'A' with features 32 to 39 looks up the word as written.
    if (c == 'A' && f >= 32 && f <= 39) {
        TextCopy(text.s, word.WordText);
        category = 11;
    } else if (c == 'A' && f >= 40) {
        category = 11;
        TextCopy(text.s, word.WordText);
        // For features 40 and above, a trailing s is dropped. Otherwise a mark of 129 looks up the
        // verb group's base word, and any other mark returns with no synonyms.
        if (TextLast(text.s) == 's') TextCut(text.s, TextLen(text.s) - 1);
        else if (r.recordedMark != 129 || !VerbGroupBaseWord(text.s)) return;  // no base form to look up
    } else if (c >= 'A') {
        category = GetTokenBaseForm(static_cast<i16>(r.w), word.BaseText);
        TextCopy(text.s, word.BaseText);
    } else {
        category = GetTokenBaseForm(static_cast<i16>(r.w), word.BaseText);
        TextCopy(text.s, word.WordText);
    }
    static StringList rows;
    if (rows.valid == 0) InitByteMatrix(rows, 16, 1000);
    // The category passed is either the class-derived 11 or the code that GetTokenBaseForm
    // returned.
    const u16 n = BuildSynonymList(0, static_cast<u8>(category), r.recordedFeatures, text.s, rows);
    for (u16 k = 0; k < n && k < d.synonymTexts.count; ++k) {
        const BoundedString& row = rows[k];
        // A row's text starts at byte 2 and ends at its first zero byte or at the row's end.
        CopyBytesToString(d.synonymTexts[k], row.data + 2, static_cast<i32>(strnlen(
            reinterpret_cast<const char*>(row.data + 2), row.count > 2 ? row.count - 2 : 0)));
    }
    d.synonymCount = n < d.synonymTexts.count ? n : static_cast<u16>(d.synonymTexts.count);
    // The word's BaseText is left holding the text that was looked up.
    TextCopy(word.BaseText, text.s);
}

}  // namespace

void DescribeWordAnalysis(u16 mode, u16 wordIndex, WordDescription& d) {
    d.altCount = d.formCount = d.mainCount = d.synonymCount = 0;
    if (gWordCount == 0) return;
    static Rendering r;
    r.mode = mode;
    // An index past the end is clamped to the last word: with 10 words, 15 becomes 9.
    r.w = wordIndex < gWordCount ? wordIndex : gWordCount - 1;
    const WordRecord& word = gWords[r.w];
    r.recordedClass = word.ReadingClasses[0];
    r.recordedFeatures = word.ReadingFeatures[0];
    r.recordedMark = word.ReadingMarks[0];
    // The 128 bit of a verb reading's mark is dropped here.
    if (r.recordedClass >= 128 && r.recordedMark >= 128) r.recordedMark = static_cast<u8>(r.recordedMark - 128);
    gCaseMode = kCaseAsked;
    // In explanation mode the readings are not rendered; only the tagged entries are described.
    if (mode != kDescribeExplanation) {
        static DescribedReadings list;
        BuildDescribedReadings(r, list);
        for (u16 k = 0; k < list.count; ++k) {
            RenderReading(r, list, k);
            if (k == 0) StoreFirstReading(r, d);
            else if (k - 1 < static_cast<i32>(d.altTexts.count)) CopyString(d.altTexts[k - 1], r.text.s);
        }
        d.altCount = static_cast<u16>(list.count > 0 ? list.count - 1 : 0);
        if (d.altCount > d.altTexts.count) d.altCount = static_cast<u16>(d.altTexts.count);
    }
    DescribeTaggedEntries(r, d);
    if (mode == kDescribeExplanation) {
        // In explanation mode the report detail is cleared here, and the AnalysisSlotsScope in the
        // hooks puts the rule's detail back.
        gErrorDetail = 0;
        return;
    }
    // The register left here is the one of this word's lookup: a detail a
    // rule left is not read as one.
    gErrorDetail = 0;
    // Synonyms are looked up last, after the tagged entries, and only for French text.
    if (FrenchText()) DescribeSynonyms(r, d);
}

// ---- Explanation hooks ------------------------------------------------------------------

namespace {

// The hooks run while a finding is reported: they leave the analysis slots,
// the case mode and the report detail as the rule left them, for the
// suggestions built after the explanation.
struct AnalysisSlotsScope {
    // Holds copies of the global slots, the case mode and the error detail, taken when the scope
    // is built and written back when it ends. Copying is deleted so that each snapshot is restored
    // only once.
    u16 tags[kAnalysisSlots];
    u8 bytes[kAnalysisSlots];
    u32 lemmas[kAnalysisSlots];
    u16 caseMode, detail;
    AnalysisSlotsScope() : caseMode(gCaseMode), detail(gErrorDetail) {
        for (i32 k = 0; k < kAnalysisSlots; ++k) {
            tags[k] = gWordTagCodes[k];
            bytes[k] = gWordAnalysisBytes[k];
            lemmas[k] = gWordLemmaRefs[k];
        }
    }
    ~AnalysisSlotsScope() {
        for (i32 k = 0; k < kAnalysisSlots; ++k) {
            gWordTagCodes[k] = tags[k];
            gWordAnalysisBytes[k] = bytes[k];
            gWordLemmaRefs[k] = lemmas[k];
        }
        gCaseMode = caseMode;
        gErrorDetail = detail;
    }
    AnalysisSlotsScope(const AnalysisSlotsScope&) = delete;
    AnalysisSlotsScope& operator=(const AnalysisSlotsScope&) = delete;
};

// Code 32: the homophone rows of the word.
u16 DescribeHomophones(i16 word, char (*entries)[120]) {
    static StringList alt, form, main, synonyms;
    // The four lists are made together on first use, with form as the one tested; form holds 12
    // rows of 120 bytes.
    if (form.valid == 0) {
        InitByteMatrix(alt, 1, 120);
        InitByteMatrix(form, 12, 120);
        InitByteMatrix(main, 1, 120);
        InitByteMatrix(synonyms, 1, 120);
    }
    const AnalysisSlotsScope kept;
    WordDescription d{alt, form, main, synonyms};
    // A negative word index is read as word 0.
    DescribeWordAnalysis(kDescribeExplanation, static_cast<u16>(word < 0 ? 0 : word), d);
    // At most 12 homophone rows are exported, each up to 120 bytes, but the count returned is the
    // full formCount.
    for (u16 k = 0; k < d.formCount && k < 12; ++k) ExportString(entries[k], form[k], 120);
    return d.formCount;
}

// Code 52: the word begins with a vowel sound (a mute h, a y or o or u read
// as a vowel).
u16 StartsWithVowelSoundProbe(const BoundedString& text) {
    const AnalysisSlotsScope kept;
    // The scope keeps the probe from changing the slots that the reporting rule still needs.
    return ProbesAsVowelSound(text) ? 1 : 0;
}

// Code 49: the base form of the word into its BaseText.
void WriteBaseForm(i16 word) {
    // A word index outside the sentence does nothing.
    if (!WordExists(word)) return;
    const AnalysisSlotsScope kept;
    GetTokenBaseForm(word, gWords[word].BaseText);
}

}  // namespace

void InstallDescriptionHooks() {
    // InstallLayerHooks calls this on the first KRZInit, before any rule can report.
    gHomophoneDescriber = DescribeHomophones;
    gVowelSoundTest = StartsWithVowelSoundProbe;
    gBaseFormWriter = WriteBaseForm;
}
