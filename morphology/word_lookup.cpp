// Lookup of one exact word form (see word_lookup.h).
#include "morphology/word_lookup.h"

#include <array>
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/loader.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "lexicon/lex_lookup.h"
#include "lexicon/lex_records.h"
#include "morphology/dict_format.h"
#include "morphology/reserved_sections.h"
#include "morphology/section_walk.h"
#include "morphology/word_analysis.h"
#include "morphology/word_marks.h"

u16 gCaseMode = 0;
u16 gFoundInLexicon = 0;
bool gWrittenInSmallLetters = false;

namespace {

constexpr u8 kLigatureAe = 0xBE;  // æ
constexpr u8 kLigatureOe = 0xCF;  // œ
constexpr u8 kCCedilla = 0x8D;    // ç
constexpr u8 kOCircumflex = 0x99; // ô
constexpr u32 kOperationMaxLength = 14;

// Fixed lemma references of one-letter words.
constexpr u32 kRefPreposition = 60;
constexpr u32 kRefY = 62;

// Class byte of the abbreviations (and of a letter standing alone).
constexpr u8 kAbbreviationClass = 0x1C;

// Lexicon markers, in probe order.
constexpr u8 kOperationMarkers[] = {0x40, 0x41, 0x42, 0x3C, 0x3D};
constexpr u8 kPlainFrenchMarkers[] = {0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42};
constexpr u8 kEnglishMarkers[] = {0x38, 0x39, 0x3A, 0x3B, 0x40};

// English: the two-letter sections lie below this number; the lookup never
// walks a section at or above it.
constexpr i32 kEnglishSectionLimit = 519;
// English fixed lemma reference of the pronoun "I".
constexpr u32 kRefPronounI = 40;

struct Lookup {
    u16 mode = 0;
    BoundedString* word = nullptr;
    BoundedArray<u16>* tags = nullptr;
    u16* count = nullptr;
    KeyText text;
    // The word holds no hyphen mark (known before the lookup).
    bool hyphenFree = false;
    // The word behind room for a reserved section's prefix.
    mutable PlacedReservedWord reserved;
};

// Walks `section` under its reserved key (prefix + word).
i16 WalkReserved(const Lookup& l, u16 mode, i16 section, u16& count) {
    const char* prefix = ReservedKeyPrefix(section);
    return WalkPlacedReservedKey(mode, section, reinterpret_cast<const u8*>(prefix),
                                 ReservedKeyPrefixLength(section), l.reserved, *l.tags, count);
}
i16 WalkReserved(const Lookup& l, i16 section) { return WalkReserved(l, l.mode, section, *l.count); }

constexpr u32 SectionBit(i16 section) { return 1u << section; }
// WalkReserved for a section whose bit ReservedSectionsLetThrough was
// asked for: nothing when the key filter did not let the word through.
i16 WalkReservedLetThrough(const Lookup& l, u32 through, i16 section) {
    if ((through >> section & 1u) == 0) return 0;
    return WalkLetThroughReservedKey(l.mode, section, l.reserved, *l.tags, *l.count);
}

// The two-letter section of the word through the letter codes; 0 when the
// pair has no section, -1 when a first or second byte has no code.
i32 TwoLetterSection(const KeyText& text) {
    const u32 c1 = gLetterCodes[text.At(0)];
    const u32 c2 = gLetterCodes[text.At(1)];
    if (c1 == 0 || c2 == 0) return -1;
    if (c1 - 1 >= gPrefixSectionMatrix.count) return 0;
    const BoundedArray<u16>& row = gPrefixSectionMatrix.data[c1 - 1];
    if (c2 - 1 >= row.count) return 0;
    return row.data[c2 - 1];
}

i16 WalkTwoLetterSection(const Lookup& l, i32 section) {
    if (section <= 0 || section >= gDictSectionCount) return 0;
    return LookupInDictSection(l.mode, static_cast<i16>(section), *l.word, l.text.length, *l.tags, *l.count);
}

bool HoldsHyphen(const Lookup& l) {
    const KeyText& text = l.text;
    return !l.hyphenFree && text.length != 0 && std::memchr(text.bytes, kMarkHyphen, text.length) != nullptr;
}

// æ -> ae, œ -> oe in place; the length of the word then. -1 when the
// expanded word would exceed 30 bytes or its array (the word is then left
// as it was).
i32 ExpandLigatures(BoundedString& word, u32 length) {
    if (IsAsciiText(word.data, length) || !HoldsEitherHighByte(word.data, length, kLigatureAe, kLigatureOe))
        return static_cast<i32>(length);
    u32 ligatures = 0;
    for (u32 i = 0; i < length; ++i)
        if (word.data[i] == kLigatureAe || word.data[i] == kLigatureOe) ++ligatures;
    const u32 expanded = length + ligatures;
    if (expanded > kMaxExpandedWordLength || expanded > word.count) return -1;
    if (expanded < word.count) word.data[expanded] = 0;
    u32 to = expanded;
    for (u32 from = length; from-- > 0;) {
        const u8 c = word.data[from];
        if (c == kLigatureAe || c == kLigatureOe) {
            word.data[--to] = 'e';
            word.data[--to] = c == kLigatureAe ? 'a' : 'o';
        } else {
            word.data[--to] = c;
        }
    }
    return static_cast<i32>(expanded);
}

// ---- User lexicon ---------------------------------------------------------------

FormEntry& ProbeEntry() {
    static FormEntry entry;
    static const bool ready = (InitFormEntry(entry), true);
    (void)ready;
    return entry;
}

BoundedArray<FormEntry>& ProbeRecords() {
    static BoundedArray<FormEntry> records;
    static const bool ready = (InitFormEntryArray(records, 4), true);
    (void)ready;
    return records;
}

// Operation path: found or not, under the markers in order.
bool ProbeLexEntry(const Lookup& l, const u8* markers, u32 markerCount) {
    if (!LexiconAnswers()) return false;
    u8 bytes[kLexKeyCapacity];
    BoundedString key;
    key.View(bytes, kLexKeyCapacity);
    for (u32 m = 0; m < markerCount; ++m) {
        const u8 marker = markers[m];
        BuildLexKey(*l.word, marker, key);
        if (LookupLexEntry(key, ProbeEntry()) != 0) {
            gFoundInLexicon = 1;
            return true;
        }
    }
    return false;
}

// Plain and hyphen paths: every record under every marker adds an analysis.
bool ProbeLexEntry(const Lookup& l) {
    return ProbeLexEntry(l, kOperationMarkers, sizeof kOperationMarkers);
}

u32 ProbeLexRecords(const Lookup& l, bool hyphenPath) {
    if (!LexiconAnswers()) return 0;
    u8 bytes[kLexKeyCapacity];
    BoundedString key;
    key.View(bytes, kLexKeyCapacity);
    BoundedArray<FormEntry>& records = ProbeRecords();
    u32 found = 0;
    const bool english = gCheckingLanguage == 0;
    const u8* markers = english ? kEnglishMarkers : kPlainFrenchMarkers;
    const u32 markerCount = english ? sizeof kEnglishMarkers : sizeof kPlainFrenchMarkers;
    for (u32 m = 0; m < markerCount; ++m) {
        const u8 marker = markers[m];
        if (hyphenPath && (marker == 0x3E || marker == 0x3F)) continue;
        BuildLexKey(*l.word, marker, key);
        const i16 n = LookupLexRecords(key, records);
        for (i16 i = 0; i < n && i < 4; ++i) {
            const BoundedString& codes = records.data[i].FormCodes;
            const u16 tag = static_cast<u16>(codes[0] << 8 | codes[1]);
            const u16 index = *l.count;
            (*l.tags)[index] = tag;
            gWordAnalysisBytes[index] = codes[2];
            gWordLemmaRefs[index] = kLexAnalysisRef;
            if (*l.count < 0xFFFF) ++*l.count;
            CopyString(gLookupWorkString, records.data[i].LemmaText);
            gFoundInLexicon = 1;
            ++found;
        }
    }
    return found;
}

// ---- Capitalised words -----------------------------------------------------------

// Selects the French tables for the capitalised-word sections when English
// is current; false when that cannot be undone without loading data (no
// English tables loaded: nothing is looked up there).
bool SelectFrenchForMoment(u16& saved) {
    saved = gCheckingLanguage;
    if (saved != 0) return true;
    if (gEnglishLoaded == 0) return false;
    SelectLanguageTables(3);
    return true;
}
void RestoreLanguage(u16 saved) {
    if (saved == 0) SelectLanguageTables(0);
}

i16 SignedCaseMode() { return static_cast<i16>(gCaseMode); }

// ---- Hyphenated words ---------------------------------------------------------------

// Words holding the hyphen mark. Plain analysis: 1 when the count is above
// `baseline`; operations: the walk's answer, 1 for a lexicon find.
i16 LookupHyphenated(const Lookup& l, u16 baseline) {
    const bool plain = !IsEarlyAnswerMode(l.mode);
    i16 answer = 0;
    if (gCheckingLanguage == 0) {
        answer = WalkReserved(l, kSectionCapitals);
        const bool nothing = plain ? *l.count == baseline : answer == 0;
        if (nothing && ProbeLexRecords(l, true) != 0 && !plain) answer = 1;
        return plain ? (*l.count != baseline ? 1 : 0) : answer;
    }
    if (l.text.At(0) == kMarkHyphen) {
        if (l.text.length == 1) return 1;
        BoundedString rest;
        rest.View(l.word->data + 1, l.word->count - 1);
        answer = LookupInDictSection(l.mode, kSectionNoElision, rest, *l.tags, *l.count);
        return plain ? (*l.count != baseline ? 1 : 0) : answer;
    } else if (ModeOperation(l.mode) != 34) {
        answer = WalkReserved(l, kSectionHyphen);
    }
    const bool nothing = plain ? *l.count == baseline : answer == 0;
    if (nothing && ProbeLexRecords(l, true) != 0 && !plain) answer = 1;
    return plain ? (*l.count != baseline ? 1 : 0) : answer;
}

// ---- English sections ------------------------------------------------------------------

i16 FirstAnswer(const Lookup& l, std::initializer_list<i16> sections);

// Walks `section` under a key of `prefix` (n bytes) and the word.
i16 WalkUnder(const Lookup& l, i16 section, const u8* prefix, u32 n) {
    return WalkPlacedReservedKey(l.mode, section, prefix, n, l.reserved, *l.tags, *l.count);
}

// The English two-letter section: 'A'..'Z' index 0..25, 'a'..'z' 26..51;
// 0 when the pair has no section, -1 when a byte is no letter.
constexpr u8 kNoEnglishLetter = 0xFF;
constexpr std::array<u8, 256> kEnglishLetterIndex = [] {
    std::array<u8, 256> index{};
    for (u32 c = 0; c < 256; ++c)
        index[c] = c >= 'A' && c <= 'Z' ? static_cast<u8>(c - 'A')
                   : c >= 'a' && c <= 'z' ? static_cast<u8>(26 + (c - 'a'))
                                          : kNoEnglishLetter;
    return index;
}();
[[gnu::always_inline]] inline i32 EnglishTwoLetterSection(const KeyText& text) {
    const u32 r = kEnglishLetterIndex[text.At(0)];
    const u32 c = kEnglishLetterIndex[text.At(1)];
    if (r == kNoEnglishLetter || c == kNoEnglishLetter) return -1;
    if (r >= gPrefixSectionMatrix.count) return 0;
    const BoundedArray<u16>& row = gPrefixSectionMatrix.data[r];
    if (c >= row.count) return 0;
    return row.data[c];
}

// Medical sections: N-7 .. N-3 by the first letter's range, with their
// two symbol bytes; N-2 holds the capitalised medical words.
constexpr u8 kMedicalKeys[5] = {0xA7, 0xB6, 0xB5, 0xB9, 0xB7};

i16 WalkMedical(const Lookup& l) {
    const u32 letter = l.text.At(0) & 31;
    const u32 range = letter < 4 ? 0 : letter < 10 ? 1 : letter < 16 ? 2 : letter <= 18 ? 3 : 4;
    const i32 section = static_cast<i32>(gDictSectionCount) - 7 + static_cast<i32>(range);
    if (section <= kSectionCapitals) return 0;
    const u8 key[2] = {kMedicalKeys[range], kMedicalKeys[range]};
    return WalkUnder(l, static_cast<i16>(section), key, 2);
}

// Section N-2: a find is tagged as a proper noun.
bool WalkCapitalisedMedical(const Lookup& l) {
    const i32 section = static_cast<i32>(gDictSectionCount) - 2;
    if (section <= kSectionCapitals) return false;
    const u8 key[2] = {kCapitalisedMedicalKey, kCapitalisedMedicalKey};
    const u16 before = *l.count;
    const i16 a = WalkUnder(l, static_cast<i16>(section), key, 2);
    if (a == 0 && *l.count == before) return false;
    (*l.tags)[0] = 0x4004;
    return true;
}

bool EndsInS(const KeyText& t) { return t.length == 4 && t.Last() == 's'; }
bool EndsInEs(const KeyText& t) { return t.length == 5 && t.Last(1) == 'e' && t.Last() == 's'; }

i16 LookupEnglishForOperation(const Lookup& l) {
    const KeyText& t = l.text;
    i16 a = 0;
    if (t.length == 2) {
        a = FirstAnswer(l, {kSectionShort, kSectionAll3, kSectionAll4, kSectionAll5});
    } else if (t.length == 3) {
        a = FirstAnswer(l, {kSectionShortVerbs, kSectionAll3, kSectionAll4, kSectionAll5});
        if (a == 0 && t.At(2) == 's') a = WalkReserved(l, kSectionShort);
        else if (a == 0 && (l.mode & kModeSectionEightBit) != 0) a = WalkReserved(l, kSectionNoElision);
    } else {
        const i32 section = EnglishTwoLetterSection(t);
        if (section >= 0) {
            if (section < kEnglishSectionLimit) a = WalkTwoLetterSection(l, section);
            if (a != 0) return a;
            if (t.length > kOperationMaxLength) return 0;
            a = WalkReserved(l, kSectionAll3);
            if (a != 0) return a;
        }
        a = FirstAnswer(l, {kSectionAll4, kSectionAll5});
        if (a != 0) return a;
        if (gActiveMedical != 0) {
            a = WalkMedical(l);
            if (a != 0) return a;
            if (SignedCaseMode() >= 1 && WalkCapitalisedMedical(l)) return 1;
        }
        if (gActiveVariantA != 1 && WalkReserved(l, kSectionLong) != 0) return 6;
        if (gActiveVariantB != 1 && WalkReserved(l, kSectionHyphen) != 0) return 7;
        if (EndsInS(t) || EndsInEs(t)) a = WalkReserved(l, kSectionShortVerbs);
        if (a == 0) a = FirstAnswer(l, {kSectionCapital, kSectionNoElision});
        if (a != 0) return a;
        return ProbeLexEntry(l, kEnglishMarkers, sizeof kEnglishMarkers) ? 1 : 0;
    }
    if (a != 0) return a;
    return ProbeLexEntry(l) ? 1 : 0;
}

void AppendFixed(const Lookup& l, u16 tag, u8 byte, u32 ref);

// English one-letter words (always found).
void OneLetterEnglish(const Lookup& l) {
    const u8 c = l.text.At(0);
    if (c == 'a') {
        AppendFixed(l, 0x6804, 1, kRefPreposition);
    } else if ((c == 'i' || c == 'I') && SignedCaseMode() >= 1) {
        // The pronoun: two readings written, the count set to one.
        const u16 index = *l.count;
        AppendFixed(l, 0x5505, 9, kRefPronounI);
        AppendFixed(l, 0x5300, 9, kRefPronounI);
        *l.count = static_cast<u16>(index + 1);
    } else {
        AppendFixed(l, 0x1C00, 0, 0);
    }
}

// The walks of the reserved sections the key filter let the word through
// (`through`, not 0): the greatest answer. Most words are let through to
// none, so the walks keep out of the common word's frame.
[[gnu::noinline]] i16 WalkEnglishLetThrough(const Lookup& l, u32 through) {
    const KeyText& t = l.text;
    const u32 n = t.length;
    i16 answer = 0;
    auto walk = [&](i16 section) {
        const i16 a = WalkReservedLetThrough(l, through, section);
        if (a > answer) answer = a;
    };
    if (n <= 3) walk(kSectionShort);
    if (n == 3 || n == 4) walk(kSectionShortVerbs);
    walk(kSectionAll3);
    walk(kSectionAll4);
    walk(kSectionAll5);
    if (gActiveVariantB != 1) walk(kSectionHyphen);
    // A four-letter word was walked in section 2 above.
    if (EndsInEs(t)) walk(kSectionShortVerbs);
    walk(kSectionCapital);
    walk(kSectionNoElision);
    if (n >= 4 && gActiveVariantA != 1) walk(kSectionLong);
    return answer;
}

// The medical sections, for a word no other list knew: the greater of
// `answer` and theirs.
[[gnu::noinline]] i16 WalkEnglishMedical(const Lookup& l, u16 baseline, i16 answer) {
    const i16 a = WalkMedical(l);
    if (a > answer) answer = a;
    if (*l.count == baseline && SignedCaseMode() >= 1) WalkCapitalisedMedical(l);
    return answer;
}

i16 LookupEnglishPlain(const Lookup& l, u16 baseline) {
    const KeyText& t = l.text;
    const u32 n = t.length;
    i16 answer = 0;
    if (ModeOperation(l.mode) == 34) {
        // Only French has a section for this operation.
    } else if (n == 1) {
        OneLetterEnglish(l);
        return 1;
    } else if (n == 2 && t.At(0) == 'm' && t.At(1) == '.') {
        AppendFixed(l, 0x1400, 0, kRefPreposition);
        return 1;
    } else if (n == 2 && t.At(0) == 'u' && t.At(1) == 'p') {
        // A preposition ("up the hill") before the adverb ("stood up").
        AppendFixed(l, 0x2200, 0, 0);
        AppendFixed(l, 0x3A00, 0, 0);
        return 1;
    } else if (n == 2 && t.At(0) == 'c' && t.At(1) == 'o') {
        AppendFixed(l, 0x3A00, 0, 0);
        return 1;
    } else {
        // The filter is read for the sections walked below at once.
        u32 sections = SectionBit(kSectionAll3) | SectionBit(kSectionAll4) | SectionBit(kSectionAll5) |
                       SectionBit(kSectionCapital) | SectionBit(kSectionNoElision);
        if (n <= 3) sections |= SectionBit(kSectionShort);
        if (n == 3 || n == 4 || EndsInEs(t)) sections |= SectionBit(kSectionShortVerbs);
        if (gActiveVariantB != 1) sections |= SectionBit(kSectionHyphen);
        if (n >= 4 && gActiveVariantA != 1) sections |= SectionBit(kSectionLong);
        const u32 through = ReservedSectionsMostlyRefused(l.reserved, sections);
        // Most words are let through to none.
        if (through != 0) answer = WalkEnglishLetThrough(l, through);
        if (n >= 4) {
            const i32 section = EnglishTwoLetterSection(t);
            if (section >= kEnglishSectionLimit) return 0;
            if (section > 0 && section < gDictSectionCount) {
                const i16 a =
                    LookupInDictSection(l.mode, static_cast<i16>(section), *l.word, t.length, *l.tags, *l.count);
                if (a > answer) answer = a;
            }
        }
        if (*l.count == baseline) ProbeLexRecords(l, false);
        if (gActiveMedical != 0 && *l.count == baseline) answer = WalkEnglishMedical(l, baseline, answer);
    }
    i16 result = *l.count != baseline ? (answer >= 2 ? 2 : 1) : 0;
    if (HoldsHyphen(l)) {
        const i16 h = LookupHyphenated(l, baseline);
        if (result == 0) result = h;
    }
    return result;
}

// ---- Operation path -------------------------------------------------------------------

// Walks the reserved sections in order; the first non-zero answer.
i16 FirstAnswer(const Lookup& l, std::initializer_list<i16> sections) {
    for (i16 s : sections) {
        const i16 a = WalkReserved(l, s);
        if (a != 0) return a;
    }
    return 0;
}

i16 LookupForOperation(const Lookup& l) {
    const KeyText& t = l.text;
    if (HoldsHyphen(l)) return LookupHyphenated(l, *l.count);
    const i16 caseMode = SignedCaseMode();
    if (caseMode >= 1 && caseMode <= 4) {
        u16 saved = 0;
        if (SelectFrenchForMoment(saved)) {
            u16 found = 0;
            const i16 section = caseMode <= 2 ? kSectionCapital : kSectionCapitals;
            const i16 a = WalkReserved(l, kModeFrenchPlain, section, found);
            RestoreLanguage(saved);
            if (found != 0 || a != 0) return 1;
        }
    }
    if (t.length == 1) {
        const u8 c = t.At(0);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == kAGraveByte ||
                            c == kCCedilla || c == kOCircumflex;
        return letter ? 1 : 0;
    }
    if (gCheckingLanguage == 0) return LookupEnglishForOperation(l);
    i16 a = 0;
    if (t.length == 2) {
        a = FirstAnswer(l, {kSectionShort, kSectionAll3, kSectionAll4});
    } else if (t.length == 3) {
        a = FirstAnswer(l, {kSectionShortVerbs, kSectionAll3, kSectionAll4, kSectionAll5});
        if (a == 0 && t.At(2) == 's') a = WalkReserved(l, kSectionShort);
        else if (a == 0 && (l.mode & kModeSectionEightBit) != 0) a = WalkReserved(l, kSectionNoElision);
    } else {
        const i32 section = TwoLetterSection(t);
        if (section < 0 || section >= gDictSectionCount) return 0;
        a = WalkTwoLetterSection(l, section);
        if (a != 0) return a;
        if (t.length > kOperationMaxLength) return 0;
        if (t.length == 4 && t.Last() == 's') a = WalkReserved(l, kSectionShortVerbs);
        if (a == 0) a = FirstAnswer(l, {kSectionAll3, kSectionAll4, kSectionAll5, kSectionLong});
        if (a == 0 && (l.mode & kModeSectionEightBit) != 0) a = WalkReserved(l, kSectionNoElision);
    }
    if (a != 0) return a;
    return ProbeLexEntry(l) ? 1 : 0;
}

// ---- Plain path -------------------------------------------------------------------------

void AppendFixed(const Lookup& l, u16 tag, u8 byte, u32 ref) {
    const u16 index = *l.count;
    (*l.tags)[index] = tag;
    gWordAnalysisBytes[index] = byte;
    gWordLemmaRefs[index] = ref;
    if (*l.count < 0xFFFF) ++*l.count;
}

// Lemma reference of "avoir" for the one-letter form "a".
u32 AvoirRef() { return LookupTextSlotPreserving("avoir", 0); }

void Append(const Lookup& l, u16 tag, u8 byte, u32 ref) {
    const u16 index = *l.count;
    (*l.tags)[index] = tag;
    gWordAnalysisBytes[index] = byte;
    gWordLemmaRefs[index] = ref;
    if (*l.count < 0xFFFF) ++*l.count;
}

// French one-letter words: true when the lookup is complete (result 1),
// false to go on with the result step ("y").
bool OneLetterFrench(const Lookup& l) {
    const u8 c = l.text.At(0);
    if (c == 'a') {
        const u32 ref = AvoirRef();
        Append(l, 0xC208, 17, ref);
        if (gCaseMode != 0) {
            Append(l, 0x1C00, 0, 0);
            Append(l, 0x2000, 0, kRefPreposition);
        }
        return true;
    }
    if (c == kAGraveByte) {
        Append(l, 0x2000, 0, kRefPreposition);
        return true;
    }
    if (c == 'y') {
        Append(l, 0x1400, 0, kRefY);
        return false;
    }
    Append(l, 0x1C00, 0, 0);
    return true;
}

// Steps 5 to 8 of the French plain path (reserved sections, the two-letter
// section, the lexicon).
void WalkFrenchPlain(const Lookup& l, u16 baseline) {
    const u32 n = l.text.length;
    // The filter is read for the sections walked below at once.
    u32 sections = SectionBit(kSectionAll3) | SectionBit(kSectionAll4);
    if (n <= 3) sections |= SectionBit(kSectionShort);
    if (n == 3 || n == 4) sections |= SectionBit(kSectionShortVerbs);
    if (n > 1) sections |= SectionBit(kSectionAll5);
    if (ModeOperation(l.mode) != 33) sections |= SectionBit(kSectionNoElision);
    if (n >= 4) sections |= SectionBit(kSectionLong);
    const u32 through = ReservedSectionsLetThrough(l.reserved, sections);
    // Most words are let through to none.
    if (through != 0) {
        if (n <= 3) WalkReservedLetThrough(l, through, kSectionShort);
        if (n == 3 || n == 4) WalkReservedLetThrough(l, through, kSectionShortVerbs);
        WalkReservedLetThrough(l, through, kSectionAll3);
        WalkReservedLetThrough(l, through, kSectionAll4);
        if (n > 1) WalkReservedLetThrough(l, through, kSectionAll5);
        if (ModeOperation(l.mode) != 33) WalkReservedLetThrough(l, through, kSectionNoElision);
        if (n >= 4) WalkReservedLetThrough(l, through, kSectionLong);
    }
    if (n >= 4) {
        const i32 section = TwoLetterSection(l.text);
        if (section < 0) return;  // no section can hold the word, nor can the lexicon
        WalkTwoLetterSection(l, section);
    }
    if (*l.count == baseline) ProbeLexRecords(l, false);
}

// An English sentence's first word with a capital initial only is read as
// the English word it spells when the dictionary holds one ("Will you
// come?", "Nice people"), before the names of the capitalised sections;
// an abbreviation that takes its period ("Dr") is left to them.
bool SentenceInitialEnglishWord(const Lookup& l) {
    const i16 caseMode = SignedCaseMode();
    const bool initial = gSentenceInitialWord == 1 || gSentenceInitialWord == 2;
    if (gCheckingLanguage != 0 || !initial || (caseMode != 1 && caseMode != 2)) return false;
    const u16 baseline = *l.count;
    if (LookupEnglishPlain(l, baseline) != 0 && *l.count != baseline && gWordAnalysisBytes[baseline] != '@')
        return true;
    *l.count = baseline;
    return false;
}

// The readings after the first `names` slots move before them, the names
// keeping their order after the common readings.
void CommonReadingsFirst(const Lookup& l, u16 names) {
    const u16 count = *l.count;
    if (count == names) return;
    for (u16 n = 0; n < names; ++n) {
        const u16 tag = (*l.tags)[0];
        const u8 byte = gWordAnalysisBytes[0];
        const u32 ref = gWordLemmaRefs[0];
        for (u16 i = 1; i < count; ++i) {
            (*l.tags)[i - 1] = (*l.tags)[i];
            gWordAnalysisBytes[i - 1] = gWordAnalysisBytes[i];
            gWordLemmaRefs[i - 1] = gWordLemmaRefs[i];
        }
        (*l.tags)[count - 1] = tag;
        gWordAnalysisBytes[count - 1] = byte;
        gWordLemmaRefs[count - 1] = ref;
    }
}

// The word with its letters raised (`raise`) or lowered, looked up in the
// English lists after `names`: the readings found there; 0 when no letter
// changes or the lists hold no such spelling.
i16 LookupEnglishInOtherCase(const Lookup& l, u16 names, bool raise) {
    const u32 n = l.text.length;
    constexpr u32 kRoom = 40;
    if (n < 2 || n >= kRoom) return 0;
    u8 bytes[kRoom] = {};
    bool changed = false;
    for (u32 i = 0; i < n; ++i) {
        u8 c = l.text.At(i);
        if (raise ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z')) {
            c = static_cast<u8>(raise ? c - 32 : c + 32);
            changed = true;
        }
        bytes[i] = c;
    }
    if (!changed) return 0;
    BoundedString word;
    word.View(bytes, kRoom);
    Lookup c = l;
    c.word = &word;
    c.text.bytes = bytes;
    PlaceReservedWord(c.reserved, bytes, n);
    const i16 found = LookupEnglishPlain(c, names);
    return *l.count != names ? found : 0;
}

// An English name of the capitalised section that is also a common word
// keeps the common word's readings beside its own: a title or a heading
// ("City of Springfield") reads either way, after the name. A word set in
// capitals ("for FREE", "WE LOVE IT") is the common word first, unless
// the capitals are those of an acronym of the section of capitals
// (`acronym`): "OK" stays the interjection first. A word the text writes
// small and the lists hold in capitals only ("ok" for "OK") is the common
// word first, an adjective before the section's interjection.
// Abbreviations that take their period and further name readings are left
// out.
void AddEnglishCommonWord(const Lookup& l, bool acronym) {
    const u16 names = *l.count;
    bool inCapitals = false;
    if (LookupEnglishPlain(l, names) == 0 || *l.count == names) {
        *l.count = names;
        inCapitals = acronym && LookupEnglishInOtherCase(l, names, true) != 0;
        if (!inCapitals) return;
    }
    u16 kept = names;
    for (u16 i = names; i < *l.count; ++i) {
        const u16 tag = (*l.tags)[i];
        if ((tag >> 8) == 0x40 || gWordAnalysisBytes[i] == '@') continue;
        (*l.tags)[kept] = tag;
        gWordAnalysisBytes[kept] = gWordAnalysisBytes[i];
        gWordLemmaRefs[kept] = gWordLemmaRefs[i];
        ++kept;
    }
    *l.count = kept;
    if (kept == names) return;
    const i16 caseMode = SignedCaseMode();
    if (caseMode != 3 && caseMode != 4) return;
    if (acronym && !(inCapitals && gWrittenInSmallLetters)) return;
    CommonReadingsFirst(l, names);
}

// An English name of the capitalised section written with its capital
// initial after an article or a possessive determiner ("the City", "the
// Internet"): where the common word is a noun only, the sentence reads the
// common noun, as it does for a name outside the section ("the Army");
// otherwise the names stay alone.
void CommonNounAfterArticle(const Lookup& l) {
    const u16 names = *l.count;
    if (LookupEnglishPlain(l, names) == 0 || *l.count == names) {
        *l.count = names;
        return;
    }
    for (u16 i = names; i < *l.count; ++i) {
        const u8 cls = static_cast<u8>((*l.tags)[i] >> 8);
        if ((cls != 'A' && cls != '9') || gWordAnalysisBytes[i] == '@') {
            *l.count = names;
            return;
        }
    }
    u16 kept = 0;
    for (u16 i = names; i < *l.count; ++i, ++kept) {
        (*l.tags)[kept] = (*l.tags)[i];
        gWordAnalysisBytes[kept] = gWordAnalysisBytes[i];
        gWordLemmaRefs[kept] = gWordLemmaRefs[i];
    }
    *l.count = kept;
}

// An interjection or an adverb: the words that open a sentence on their
// own ("Ah", "Ben", "Juste").
bool OpeningWordClass(u8 c) { return c >= 0x12 && c <= 0x1B; }

// The readings after the first `names` slots are kept only when of an
// opening word's class.
void KeepOpeningReadings(const Lookup& l, u16 names) {
    u16 kept = names;
    for (u16 i = names; i < *l.count; ++i) {
        if (!OpeningWordClass(static_cast<u8>((*l.tags)[i] >> 8))) continue;
        (*l.tags)[kept] = (*l.tags)[i];
        gWordAnalysisBytes[kept] = gWordAnalysisBytes[i];
        gWordLemmaRefs[kept] = gWordLemmaRefs[i];
        ++kept;
    }
    *l.count = kept;
}

// A French abbreviation of the capitalised section that opens a sentence
// ("Mes amis", "Me voici") is also the common word the capital of the
// sentence's start hides: the common word is read first, the abbreviation
// after it. Before a name ("Me Dupont", the sentence reader's 2) it stays
// the title alone. A name of the section ("Pierre") stays the name, and
// keeps after it the readings of an interjection or an adverb its spelling
// has ("Ben voyons", "Ah viens", "Juste une minute").
void AddFrenchCommonWord(const Lookup& l) {
    const i16 caseMode = SignedCaseMode();
    if (gSentenceInitialWord != 1 || (caseMode != 1 && caseMode != 2) || l.text.length < 2) return;
    const u16 names = *l.count;
    bool abbreviations = true;
    for (u16 i = 0; i < names; ++i) abbreviations = abbreviations && ((*l.tags)[i] >> 8) == kAbbreviationClass;
    WalkFrenchPlain(l, names);
    if (abbreviations) CommonReadingsFirst(l, names);
    else KeepOpeningReadings(l, names);
}

struct CapitalWalkNote {
    bool set = false;
    bool found = false;
    u16 caseMode = 0;
    u32 installs = 0;
    DictStamp stamp;
    u32 length = 0;
    u8 key[kReservedKeyCapacity] = {};
};
CapitalWalkNote gCapitalWalkNote;

void NoteCapitalWalk(const Lookup& l, bool found, bool sound) {
    CapitalWalkNote& n = gCapitalWalkNote;
    n.set = sound && l.tags->count >= 20 && l.text.length < kReservedKeyCapacity;
    if (!n.set) return;
    n.found = found;
    n.caseMode = gCaseMode;
    n.installs = gSectionIndexInstallCount;
    n.stamp = CurrentDictStamp();
    n.length = l.text.length;
    std::memcpy(n.key, l.text.bytes, l.text.length);
}

i16 LookupPlain(const Lookup& l) {
    const KeyText& t = l.text;
    u16 baseline = *l.count;
    if (SentenceInitialEnglishWord(l)) return 1;
    if (SignedCaseMode() >= 1) {
        u16 saved = 0;
        if (SelectFrenchForMoment(saved)) {
            *l.count = 0;
            const u32 faults = gDictFaultCount;
            const i16 answer = WalkReserved(l, kModeFrenchPlain, kSectionCapital, *l.count);
            NoteCapitalWalk(l, answer != 0 || *l.count != 0, gDictFaultCount == faults);
            const i16 caseMode = SignedCaseMode();
            const bool named = *l.count != 0;
            if (!named && (caseMode == 3 || caseMode == 4))
                WalkReserved(l, kModeFrenchPlain, kSectionCapitals, *l.count);
            RestoreLanguage(saved);
            if (*l.count != 0) {
                if (saved == 0 && (caseMode == 3 || caseMode == 4)) AddEnglishCommonWord(l, !named);
                if (saved == 0 && named && (caseMode == 1 || caseMode == 2) &&
                    gSentenceInitialWord == kLaterWordAfterArticle)
                    CommonNounAfterArticle(l);
                if (saved != 0 && named) AddFrenchCommonWord(l);
                return 1;
            }
            baseline = 0;
        }
    }
    if (gCheckingLanguage == 0) return LookupEnglishPlain(l, baseline);
    if (ModeOperation(l.mode) == 34) {
        WalkReserved(l, kSectionNoElision);
    } else if (t.length == 1) {
        if (OneLetterFrench(l)) return 1;
    } else if (t.length == 2 && t.At(0) == 'm' && t.At(1) == '.') {
        Append(l, 0x1400, 0, kRefPreposition);
        return 1;
    } else {
        WalkFrenchPlain(l, baseline);
    }
    if (HoldsHyphen(l)) return LookupHyphenated(l, baseline);
    return *l.count != baseline ? 1 : 0;
}

// The operations a plain lookup serves in both languages, and in English
// (the first five too).
bool PlainInBothLanguages(u8 op) { return op > 31 || op == 4 || op == 8 || op == 9; }
bool PlainInEnglish(u8 op) { return op < 5 || PlainInBothLanguages(op); }

bool IsPlainLookup(u16 mode) {
    const u8 op = ModeOperation(mode);
    if (PlainInBothLanguages(op)) return true;
    return gCheckingLanguage == 0 && PlainInEnglish(op);
}

}  // namespace

bool NotedCapitalWalk(const BoundedString& word, bool& found) {
    const CapitalWalkNote& n = gCapitalWalkNote;
    if (!n.set || n.caseMode != gCaseMode || n.installs != gSectionIndexInstallCount ||
        !(n.stamp == CurrentDictStamp()) || word.valid == 0 || word.count <= n.length ||
        word.data[n.length] != 0 || std::memcmp(word.data, n.key, n.length) != 0)
        return false;
    found = n.found;
    return true;
}

i16 LookupWordForm(u16 mode, BoundedString& word, BoundedArray<u16>& tags, u16& count) {
    return LookupWordForm(mode, word, GetStringLength(word), tags, count);
}

namespace {

// The lookup record of the word of `length` bytes, placed behind room for
// a reserved section's prefix.
void PlaceLookup(Lookup& l, u16 mode, BoundedString& word, i32 length, bool hyphenFree, BoundedArray<u16>& tags,
                 u16& count) {
    l.mode = mode;
    l.word = &word;
    l.tags = &tags;
    l.count = &count;
    l.text.bytes = word.data;
    l.text.length = static_cast<u32>(length);
    l.hyphenFree = hyphenFree;
    PlaceReservedWord(l.reserved, l.text.bytes, l.text.length);
}

// An English word without capitals (the common case) goes to the English
// sections at once: the capitalised-word steps pass it by.
bool EnglishPlainAtOnce(u16 mode) {
    // IsPlainLookup for English, the common operation 0 asked first.
    const u8 op = ModeOperation(mode);
    return gCaseMode == 0 && gCheckingLanguage == 0 && PlainInEnglish(op);
}

// The lookup of the word of `length` bytes (1 or more), its ligatures
// spelt out.
i16 LookupSpelledOut(u16 mode, BoundedString& word, i32 length, bool hyphenFree, BoundedArray<u16>& tags,
                     u16& count) {
    Lookup l;
    PlaceLookup(l, mode, word, length, hyphenFree, tags, count);
    if (!IsPlainLookup(mode)) return LookupForOperation(l);
    if (EnglishPlainAtOnce(mode)) return LookupEnglishPlain(l, count);
    return LookupPlain(l);
}

}  // namespace

i16 LookupWordForm(u16 mode, BoundedString& word, i32 given, BoundedArray<u16>& tags, u16& count) {
    const i32 length = ExpandLigatures(word, static_cast<u32>(given));
    if (length <= 0) return 0;
    return LookupSpelledOut(mode, word, length, false, tags, count);
}

i16 LookupSmallLetterWord(u16 mode, BoundedString& word, i32 length, BoundedArray<u16>& tags, u16& count) {
    if (length <= 0) return 0;
    // The common English word: the way of LookupSpelledOut in line.
    if (!EnglishPlainAtOnce(mode)) return LookupSpelledOut(mode, word, length, true, tags, count);
    Lookup l;
    PlaceLookup(l, mode, word, length, true, tags, count);
    return LookupEnglishPlain(l, count);
}

u32 LookupWordSlotPreserving(BoundedString& word, i16 i) {
    u32 savedRefs[8];
    u8 savedBytes[8];
    for (i32 k = 0; k < 8; ++k) {
        savedRefs[k] = gWordLemmaRefs[k];
        savedBytes[k] = gWordAnalysisBytes[k];
    }
    u16 tagStore[8] = {};
    BoundedArray<u16> tags;
    tags.View(tagStore, 8);
    u16 count = 0;
    LookupWordForm(gCheckingLanguage != 0 ? 800 : 0, word, tags, count);
    u32 r = gWordLemmaRefs[i];
    gWordLemmaRefs[0] = r;
    for (i32 k = 1; k < 8; ++k) {
        gWordLemmaRefs[k] = savedRefs[k];
        gWordAnalysisBytes[k] = savedBytes[k];
    }
    return r;
}

u32 LookupTextSlotPreserving(const char* text, i16 i) {
    // The lookup may rewrite the word in place (ligature expansion), so the
    // text goes through a private copy with room for it.
    u8 store[64] = {};
    u32 n = text == nullptr ? 0 : static_cast<u32>(std::strlen(text));
    if (n > sizeof(store) - 1) n = sizeof(store) - 1;
    if (n > 0) std::memcpy(store, text, n);
    BoundedString word;
    word.View(store, n < 36 ? 36 : n + 1);
    return LookupWordSlotPreserving(word, i);
}

// Built in place and copied once (the copy cuts it to the key's room).
void HyphenPairKey(BoundedString& key, const char* prefix, const BoundedString& a, const BoundedString& b) {
    constexpr i32 kPart = 100;  // longer than the key's room
    u8 text[2 * kPart + 8];
    i32 n = 0;
    const auto put = [&text, &n](const u8* p, i32 k) {
        if (k > kPart) k = kPart;
        if (k > 0) std::memcpy(text + n, p, static_cast<size_t>(k));
        n += k;
    };
    put(reinterpret_cast<const u8*>(prefix), static_cast<i32>(std::strlen(prefix)));
    put(a.data, GetStringLength(a));
    text[n++] = kMarkHyphen;
    put(b.data, GetStringLength(b));
    for (i32 k = 0; k < n; ++k) {
        if (text[k] == '-') text[k] = kMarkHyphen;
    }
    CopyBytesToString(key, text, n);
}
