// Syntax records.
#include "analysis/syntax_records.h"

#include <cstring>

#include "analysis/word_kinds.h"
#include "checking/tokenizer.h"
#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/records.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/correction_finishing.h"
#include "morphology/token_base_form.h"
#include "morphology/word_lookup.h"

namespace {

// Lays out the per-word syntax records the host reads. BuildSyntaxAnalysisRecords walks the
// sentence's words, first refreshing each word's base text when base forms are asked for. For each
// reading it writes one slot of kSyntaxSlotSize bytes: the base text on the first reading, the
// kind, gender, number, person and verb form that DecodeReading derives, and the word's start and
// end offsets. DecodeReading sends verb classes (128 and above) through DecodeVerbSlot, which
// reads the feature byte's low six bits as a slot and looks codes 48 to 63 up in a shared-code
// table of rows like this one; for classes 64 to 127 it reads gender, number and person from bit
// fields. The French "l'on" gives one record spanning both words.
struct VerbRow {
    u8 verbForm, person, number;
};

// Codes 48 ("0") to 63 ("?"): the imperatives and the forms two tenses or
// persons share. Code 59 is the present subjunctive first person of the
// -iss- verbs ("finisse"), the reading of slot 30.
constexpr VerbRow kSharedCodes[16] = {
    {11, 2, 1}, {11, 1, 2}, {11, 2, 2}, {4, 1, 1}, {4, 1, 2}, {4, 2, 2}, {4, 3, 2}, {4, 1, 1},
    {5, 1, 2},  {5, 2, 2},  {4, 2, 1},  {8, 1, 1}, {4, 3, 1}, {4, 3, 2}, {5, 1, 2}, {5, 2, 2},
};

// Example: slot 19 gives t = 13, verb form 4 + 2 = 6, person 13 % 3 + 1 = 2, and number 1, since
// 13 / 3 = 4 is even.
ReadingValues DecodeVerbSlot(u8 features) {
    ReadingValues v;
    v.kind = 25;
    const u8 s = features & 0x3F;
    if (s == 0) {
        v.verbForm = 1;
    } else if (s == 1) {
        v.verbForm = 2;
    } else if (s <= 5) {
        // For slots 2 to 5, t 0 is masculine singular, 1 masculine plural, 2 feminine singular and
        // 3 feminine plural.
        const u8 t = s - 2;
        v.verbForm = 3;
        v.number = t % 2 == 0 ? 1 : 2;
        v.gender = t < 2 ? 1 : 2;
    } else if (s <= 47) {
        const u8 t = s - 6;
        v.verbForm = static_cast<u8>(4 + t / 6);
        v.person = static_cast<u8>(t % 3 + 1);
        v.number = (t / 3) % 2 == 0 ? 1 : 2;
    } else {
        // The mask keeps s at 63 or less, so the row index is 0 to 15.
        const VerbRow& r = kSharedCodes[s - 48];
        v.verbForm = r.verbForm;
        v.person = r.person;
        v.number = r.number;
    }
    return v;
}

// The value is copied in the host's own byte order.
void WriteU32(u8* p, u32 value) { std::memcpy(p, &value, 4); }

// The base-form pass: each word's BaseText as the host sees it.
void PrepareBaseForms() {
    // URL tokens keep their text. Every other word gets its base form with its ligatures restored,
    // and with its capitalization restored for codes 22 and 23; code 14 takes the separator text
    // instead.
    for (i32 i = 0; i < static_cast<i32>(gWordCount); ++i) {
        WordRecord& w = gWords[i];
        if (TextEquals(w.SeparatorText, "<URL>")) continue;
        const u16 code = GetTokenBaseForm(static_cast<i16>(i), w.BaseText);
        w.GroupMark = static_cast<u8>(code);
        if (w.FirstLigaturePos < 65535) ApplyLigatureSpelling(w.BaseText, w.LigatureMode);
        if (w.WordCaseMode > 0 && (code == 22 || code == 23)) {
            // The global case mode is set for ApplyCapitalization and then put back, so later
            // lookups see the previous mode.
            const u16 saved = gCaseMode;
            gCaseMode = w.WordCaseMode;
            ApplyCapitalization(w.BaseText);
            gCaseMode = saved;
        }
        if (code == 14) TextCopy(w.BaseText, w.SeparatorText);
    }
}

// The euphonic "l'" of "l'on" has no reading of its own: the host gets
// one record of the pronoun over both words.
bool IsEuphonicL(i32 i) {
    // Applies to French only, and the two words must touch: "l'" must end one byte before "on"
    // starts.
    if (gCheckingLanguage != 3 || i + 1 >= static_cast<i32>(gWordCount)) return false;
    const WordRecord& w = gWords[i];
    const WordRecord& next = gWords[i + 1];
    return w.EndOffset + 1 == next.StartOffset && (TextEquals(w.WordText, "l'") || TextEquals(w.WordText, "L'")) &&
           TextEquals(next.WordText, "on");
}

void WriteSlot(u8* slot, const WordRecord& w, i32 r, bool withBase, u32 start) {
    // Bytes 0 to 35 hold the base text (first reading only), 36 to 40 the decoded values, and 44
    // and 48 the start and end offsets.
    std::memset(slot, 0, 41);
    if (r == 0 && withBase) {
        ExportString(reinterpret_cast<char*>(slot), w.BaseText, 36);
        ConvertOutputFromMacRoman(reinterpret_cast<char*>(slot));
    }
    const ReadingValues v = DecodeReading(w.ReadingClasses[r], w.ReadingFeatures[r], w.ReadingCategories[r]);
    slot[36] = v.kind;
    slot[37] = v.gender;
    slot[38] = v.number;
    slot[39] = v.person;
    slot[40] = v.verbForm;
    WriteU32(slot + 44, start);
    WriteU32(slot + 48, w.EndOffset);
}

}  // namespace

ReadingValues DecodeReading(u8 cls, u8 features, u8 category) {
    if (IsParticipleOfEitherNumber(cls, features, category)) return {25, 1, 3, 0, 3};
    if (cls >= 128) return DecodeVerbSlot(features);
    ReadingValues v;
    v.kind = WordKindOfClass(cls);
    // Classes 64 to 127 pack person in bits 0-1, number in bits 2-3 and gender in bits 4-5, with 0
    // read as 3; for example, features 0x26 give person 2, number 1 and gender 2. Lower classes
    // carry only a kind.
    if (cls >= 64) {
        v.person = features & 3;
        v.number = (features >> 2) & 3;
        if (v.number == 0) v.number = 3;
        v.gender = (features >> 4) & 3;
        if (v.gender == 0) v.gender = 3;
    }
    return v;
}

void BuildSyntaxAnalysisRecords(u32 maxWords, u32& recordCount, u16* readingCounts, u8* records,
                                u16 withBaseForms) {
    if (withBaseForms != 0) PrepareBaseForms();
    for (i32 i = 0; i < static_cast<i32>(gWordCount) && recordCount < maxWords; ++i) {
        // A sentence end index of 1 or more stops the walk at that word.
        if (gSentenceEndWord >= 1 && i == gSentenceEndWord) break;
        const u32 start = gWords[i].StartOffset;
        // For "l'on" the record describes "on" but keeps the start offset of "l'".
        if (IsEuphonicL(i)) ++i;
        const WordRecord& w = gWords[i];
        // Readings beyond kReadingSlots are not written.
        const u16 readings = w.ReadingCount < kReadingSlots ? w.ReadingCount : kReadingSlots;
        if (readingCounts != nullptr) readingCounts[recordCount] = readings;
        if (records != nullptr)
            for (u16 r = 0; r < readings; ++r)
                WriteSlot(records + recordCount * kSyntaxRecordSize + r * kSyntaxSlotSize, w, r, withBaseForms != 0,
                          start);
        // recordCount continues from the caller's value, so successive calls fill consecutive
        // records.
        ++recordCount;
    }
}
