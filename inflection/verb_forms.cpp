// Stem and model search (see verb_forms.h).
#include "inflection/verb_forms.h"

#include <algorithm>
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/loader.h"
#include "frame/mac_roman_literal.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "lexicon/lex_lookup.h"
#include "morphology/dict_format.h"
#include "morphology/section_index.h"

namespace {

// Variant mark. It can come right after an item (at p + 2) or stand alone in an entry. After an
// item it starts an alternate stem. Standing alone, it gives operation 6 the base word of the
// entry before it.
constexpr u8 kVariant = 156;
constexpr u8 kE_acute = MRC("é");
constexpr u8 kE_grave = MRC("è");
// Longest word allowed after ligature expansion; it also sizes the key buffer in SearchReserved.
constexpr u32 kMaxWord = 30;
// In French the section walk stops here, even when the dictionary has more sections.
constexpr u16 kFrenchLastSection = 384;

// A nonzero gCheckingLanguage selects the French tables and letter ranges; zero selects the
// English ones.
bool IsFrench() { return gCheckingLanguage != 0; }

// ---- Results ----------------------------------------------------------------

BoundedString& NewResult(BoundedArray<BoundedString>& results, u16 count) {
    // The slot at index `count` is cleared and handed out. It only becomes a result once the
    // caller calls Bump, so an unbumped slot is overwritten by the next NewResult.
    BoundedString& r = results[count];
    TextClear(r);
    return r;
}

void Bump(u16& count) {
    // Saturates at 0xFFFF so the counter never wraps back to zero.
    if (count < 0xFFFF) ++count;
}

// Appends `text` without its leading reserved-prefix bytes (64 and below).
void AppendWithoutPrefix(BoundedString& out, const u8* text, u32 n) {
    // Only the leading run is skipped; a byte of 64 or below after the first higher byte is kept.
    // Each byte of kReservedPrefixes is a digit or ':' (all below 65), so a reserved key such as
    // "22" + word is written back as the bare word.
    u32 i = 0;
    while (i < n && text[i] <= 64) ++i;
    AppendBytesToString(out, text + i, n - i);
}

// ---- One section --------------------------------------------------------------

struct Build {
    // Operation from ModeOp(mode). Operation 3 lists every matching item of a group and builds
    // results from ending items. Operation 6 only looks for a captured base word.
    u8 op = 0;
    bool french = true;
    // Search key: four bytes that come before the stem, then the word. Stem letters in the list
    // are compared from key byte 4 on.
    KeyText key;
    BoundedArray<BoundedString>* results = nullptr;
    u16* count = nullptr;
    // Start of the list being read; CaptureBase never walks back past it.
    u32 listBegin = 0;
    // Entry state.
    u32 matched = 0;
    // Item counter set by a group code (code - 121) or count code (code - 129). An entry ends at
    // the item that takes it below 2: the first item when it is 1 or 2, the second when it is 3.
    i32 items = 1;
    // While set, each byte pair is read as a model item (ReadModelItem) instead of an ending item.
    bool groupPending = false;
    // Keeps a second group code in the same entry from restarting the counter.
    bool inGroup = false;
    // Set when the stem fails or a model item matched; the entry's remaining items give nothing.
    bool skip = false;
    // Alternate-stem mode.
    bool alt = false;
    // Set by BeginAlternate and cleared around each item read. ResetEntry therefore keeps
    // `matched` and `alt` only when the variant mark came on the entry's last item, letting the
    // alternate stem carry into the next entry.
    bool startAlt = false;
    // Letters appended to altText so far; SlotMatches leaves out slots 3 to 5 when there is
    // exactly one.
    u32 altLetters = 0;
    Work36 altText;
    // Operation 6: the captured base word of a variant.
    bool captured = false;
    Work36 base;
};

// French letters span 96..159, English 65..159; bytes above 159 are never stem letters.
bool IsLetter(const Build& b, u8 c) { return c >= (b.french ? 96 : 65) && c <= 159; }

// Key bytes not yet matched, after the four leading bytes and `matched` stem letters. A key of 10
// bytes with 3 matched gives 3; a key too short gives 0.
u32 Remainder(const Build& b) {
    const u32 used = 4 + b.matched;
    return b.key.length > used ? b.key.length - used : 0;
}
// Points at the last Remainder(b) key bytes, the ending still to be explained by an item.
const u8* RemainderText(const Build& b) { return b.key.bytes + b.key.length - Remainder(b); }

// Clears the per-entry state before the next entry; `matched` and `alt` survive only while
// startAlt is set.
void ResetEntry(Build& b) {
    b.items = 1;
    b.groupPending = false;
    b.inGroup = false;
    b.skip = false;
    if (!b.startAlt) {
        b.matched = 0;
        b.alt = false;
    }
}

// The stem that a result starts with: the alternate text, or the key up to
// the matched stem letters.
void WriteStem(const Build& b, BoundedString& out) {
    // Without an alternate stem, a key of 9 bytes with 3 matched letters writes key bytes 0..6,
    // less any leading prefix bytes.
    if (b.alt)
        AppendWithoutPrefix(out, b.altText.bytes, TextLen(b.altText.s));
    else
        AppendWithoutPrefix(out, b.key.bytes, 4 + b.matched < b.key.length ? 4 + b.matched : b.key.length);
}

void BeginAlternate(Build& b) {
    b.startAlt = true;
    b.alt = true;
    b.altLetters = 0;
    // The alternate stem starts from the key's four leading bytes; letters met afterwards in the
    // list extend it.
    CopyBytesToString(b.altText.s, b.key.bytes, b.key.length < 4 ? b.key.length : 4);
}

// Slot test of a verb model item against the remainder.
bool SlotMatches(const Build& b, u32 model) {
    // Tries every ending slot of the model's row. An empty remainder matches only a slot whose
    // ending is "$". A nonempty one needs an ending equal to it byte for byte, and a one-byte "0"
    // or "$" never counts.
    const u32 n = Remainder(b);
    const u8* rest = RemainderText(b);
    Work36 ending;
    if (b.french) {
        // FrenchSlotEnding yields no ending longer than 10 bytes, so a remainder of 11 or more
        // cannot match.
        if (n >= 11) return false;
        const EndingRow& row = FrenchRow(model);
        for (u32 t = 0; t < kFrenchEndingSlots; ++t) {
            if (b.alt && b.altLetters == 1 && t >= 3 && t <= 5) continue;
            const u32 len = row.EndingLengths[static_cast<i32>(t)];
            if (n != 0 && len != n) continue;  // no need to read its text
            FrenchSlotEnding(row, t, ending.s);
            if (n == 0) {
                if (TextEquals(ending.s, "$")) return true;
            } else if (len == n && TextLen(ending.s) == n && std::memcmp(ending.bytes, rest, n) == 0 &&
                       !(n == 1 && (ending.bytes[0] == '0' || ending.bytes[0] == '$'))) {
                return true;
            }
        }
        return false;
    }
    // EnglishSlotEnding yields no ending longer than 7 bytes, so a remainder of 8 or more cannot
    // match.
    if (n >= 8) return false;
    const EnglishEndingRow& row = EnglishRow(model);
    for (u32 t = 0; t < kEnglishEndingSlots; ++t) {
        const u32 len = row.EndingLengths[static_cast<i32>(t)];
        if (n != 0 && len != n) continue;
        EnglishSlotEnding(row, t, ending.s);
        if (n == 0) {
            if (TextEquals(ending.s, "$")) return true;
        } else if (len == n && TextLen(ending.s) == n && std::memcmp(ending.bytes, rest, n) == 0 &&
                   !(n == 1 && (ending.bytes[0] == '0' || ending.bytes[0] == '$'))) {
            return true;
        }
    }
    return false;
}

// A model item is two bytes: the model number, whose high bit is a mark, then a flags byte. The
// variant mark, if any, is the byte after them.
void ReadModelItem(Build& b, u32 p) {
    if (b.skip) return;
    const u8 byte = DictBodyByte(p);
    const u8 flags = DictBodyByte(p + 1);
    const bool marked = byte > 127;
    const u32 model = marked ? byte - 128u : byte;
    bool match = false;
    // In French, models 125 and 127 match only when the whole key was used by the stem. In
    // alternate mode, models 13, 83, 93 and 103 match without any ending test.
    if (b.french && (model == 125 || model == 127))
        match = Remainder(b) == 0;
    else if (b.french && b.alt && (model == 13 || model == 83 || model == 93 || model == 103))
        match = true;
    else
        match = SlotMatches(b, model);
    if (!match) return;
    BoundedString& r = NewResult(*b.results, *b.count);
    WriteStem(b, r);
    u8 out = byte;
    // English results drop the mark bit from the model byte; French results keep the raw byte.
    if (!b.french && marked) out = static_cast<u8>(model);
    // Operation 3 lists every matching model of the group, each result ending in '~'. It sets no
    // skip and starts no alternate stem.
    if (b.op == 3) {
        const bool finalE = b.key.Last() == 'e' && b.key.Last(1) != kE_acute;
        // Takes 127 instead of the model byte when the model is below 14, the flags' low five bits
        // are below 4, and the key's last byte is 'e' with Last(1) not é.
        if ((flags & 0x1F) < 4 && model < 14 && finalE) out = 127;
        AppendByteToString(r, out);
        AppendByteToString(r, '~');
        Bump(*b.count);
        return;
    }
    AppendByteToString(r, out);
    Bump(*b.count);
    // Only the first matching model of a group gives a result outside operation 3.
    b.skip = true;  // the rest of the group is not tried
    // Operation 6 starts no alternate stem here; it uses variant marks only to capture base words.
    if (b.op != 6 && DictBodyByte(p + 2) == kVariant) BeginAlternate(b);
}

// ---- Ending items -------------------------------------------------------------------

u8 FrenchLetterOf(u8 code) {
    // Codes 1–26, 33–58 and 65–90 all map to the letters a to z, e.g. 5, 37 and 69 each give 'e'.
    // Zero means the code spells no single letter.
    if (code >= 1 && code <= 26) return static_cast<u8>(code + 96);
    if (code >= 33 && code <= 58) return static_cast<u8>(code + 64);
    if (code >= 65 && code <= 90) return static_cast<u8>(code + 32);
    switch (code) {
        case 59: return 'e';
        case 28: case 60: case 92: return kE_acute;
        case 29: case 61: case 93: return MRC("ï");
        case 94: return MRC("ë");
        case 95: return kE_grave;
        case 64: return MRC("ê");
        case 30: return MRC("à");
        case 31: return MRC("ô");
        case 32: return MRC("ù");
        default: return 0;
    }
}

// An empty remainder matches codes 27, 59 and 91, and one byte matches the code's letter. Two
// bytes match only a letter plus 'e': code 36 matches "de", code 60 "ée", code 61 "ïe".
bool FrenchEndingMatches(u8 code, const u8* rest, u32 n) {
    if (n == 0) return code == 27 || code == 59 || code == 91;
    if (n == 1) return FrenchLetterOf(code) != 0 && rest[0] == FrenchLetterOf(code);
    if (n == 2) {
        if (code >= 33 && code <= 58) return rest[0] == code + 64 && rest[1] == 'e';
        if (code == 60) return rest[0] == kE_acute && rest[1] == 'e';
        if (code == 61) return rest[0] == MRC("ï") && rest[1] == 'e';
    }
    return false;
}

// Codes 1–26 and 33–58 both map to a to z; a few others map to single letters; zero means none.
u8 EnglishLetterOf(u8 code) {
    if (code >= 1 && code <= 26) return static_cast<u8>(code + 96);
    if (code >= 33 && code <= 58) return static_cast<u8>(code + 64);
    switch (code) {
        case 31: return 'y';
        case 59: return 'h';
        case 60: return 'o';
        case 61: return 's';
        case 62: return 'x';
        case 63: return 'z';
        default: return 0;
    }
}

// English ending codes explain at most one remaining byte: codes 27, 30 and 32 match an empty
// remainder.
bool EnglishEndingMatches(u8 code, const u8* rest, u32 n) {
    if (n == 0) return code == 27 || code == 30 || code == 32;
    if (n == 1) return EnglishLetterOf(code) != 0 && rest[0] == EnglishLetterOf(code);
    return false;
}

bool SuffixEquals(const StringList& list, u32 index, const u8* rest, u32 n) {
    const BoundedString& s = list[static_cast<i32>(index)];
    // Lengths must agree, so an empty list entry matches only an empty remainder.
    return TextLen(s) == n && (n == 0 || std::memcmp(s.data, rest, n) == 0);
}

// 0 when the suffix code does not spell the remainder, else the number (1,
// 2, 3) of the suffix that does.
u8 SuffixMatch(const Build& b, u8 code) {
    const u32 n = Remainder(b);
    const u8* rest = RemainderText(b);
    if (b.alt) return 1;
    if (!b.french) {
        if (code == 255) return (n == 1 && rest[0] == 'a') ? 1 : 0;
        // Code 254 tests the key's last three bytes for "man", whatever part of them the stem
        // matched.
        if (code == 254) return (n >= 3 && std::memcmp(b.key.bytes + b.key.length - 3, "man", 3) == 0) ? 1 : 0;
        if (n < 2) return 0;
        const u32 index = gLetterTable[code - 160];
        // English suffix indexes for a remainder of n bytes lie in a block of 16 starting at
        // 32*(n-2)+16; for n = 3 that is 48..63.
        const u32 lo = 32 * (n - 2) + 16;
        if (index < lo || index > lo + 15) return 0;
        return SuffixEquals(gEnglishSuffixes, index, rest, n) ? 1 : 0;
    }
    if (n < 2) return 0;
    u32 indexes[3];
    u32 k = 0;
    indexes[k++] = gLetterTable[code - 160];
    // French codes can name up to three suffixes: the code's own table entry, the entry 137 lower
    // for codes from 233 on, and entry 119 for code 255. The number returned is the position of
    // the first that spells the remainder.
    if (code >= 233) indexes[k++] = gLetterTable[code - 137];
    if (code == 255) indexes[k++] = gLetterTable[119];
    for (u32 i = 0; i < k; ++i) {
        // French indexes for n bytes lie in 32*(n-2)..32*(n-2)+31; for n = 2 that is 0..31.
        const u32 lo = 32 * (n - 2);
        if (indexes[i] < lo || indexes[i] > lo + 31) continue;
        if (SuffixEquals(gFrenchSuffixes, indexes[i], rest, n)) return static_cast<u8>(i + 1);
    }
    return 0;
}

void ReplaceByBase(Build& b) {
    // All earlier results are discarded: the base word becomes the only result and count becomes
    // 1.
    BoundedString& r = (*b.results)[0];
    TextClear(r);
    TextCopy(r, b.base.s);
    *b.count = 1;
}

// Returns true when the section's search ends here (operation 6 found its
// base word).
bool ReadEndingItem(Build& b, u32 p) {
    // Codes from 160 on are suffix codes and lower ones are letter codes. Codes between the letter
    // range and 160 (French 96..159, English 64..159) never match.
    if (b.skip) return false;
    const u8 code = DictBodyByte(p);
    const u32 n = Remainder(b);
    const u8* rest = RemainderText(b);
    u8 number = 0;
    u8 outCode = code;
    bool match = false;
    if (code >= 160) {
        number = SuffixMatch(b, code);
        match = number != 0;
    } else if (b.french ? code <= 95 : code <= 63) {
        // In alternate mode, a plain letter code against a one-byte remainder extends the
        // alternate stem with that letter. The result is then marked '?' (French) or '_' (English)
        // instead of the code.
        if (b.alt && code >= 1 && code <= 26 && n == 1) {
            AppendByteToString(b.altText.s, b.french ? static_cast<u8>(code + 96) : static_cast<u8>(code + 64));
            outCode = b.french ? '?' : '_';
            match = true;
        } else {
            match = b.french ? FrenchEndingMatches(code, rest, n) : EnglishEndingMatches(code, rest, n);
        }
    }
    if (!match) return false;
    if (b.op == 6) {
        // Operation 6 ends the section only at a matching ending after a base word was captured.
        // Operations other than 3 and 6 build nothing here.
        if (!b.captured) return false;
        ReplaceByBase(b);
        return true;
    }
    if (b.op != 3) return false;
    BoundedString& r = NewResult(*b.results, *b.count);
    if (b.alt) {
        TextCopy(r, b.altText.s);
        Work36 tmp;
        AppendWithoutPrefix(tmp.s, r.data, TextLen(r));
        TextCopy(r, tmp.s);
    } else {
        u32 cut = 4 + b.matched;
        // In French, a letter code drops a 0x97 byte that stands right before the cut from the
        // stem.
        if (b.french && code < 96 && cut >= 1 && cut <= b.key.length && b.key.bytes[cut - 1] == 0x97) --cut;
        AppendWithoutPrefix(r, b.key.bytes, cut < b.key.length ? cut : b.key.length);
    }
    // French suffix results carry the suffix number (1 to 3) before the code.
    if (b.french && code >= 160) AppendByteToString(r, number);
    AppendByteToString(r, outCode);
    Bump(*b.count);
    if (DictBodyByte(p + 2) == kVariant) {
        const u8 last = TextLast(r);
        // When the result's last byte is below 33 (French) or 30 (English), the count drops to
        // zero, so every result of this call so far, this one too, is given up.
        if (last < (b.french ? 33 : 30)) *b.count = 0;
        BeginAlternate(b);
    }
    return false;
}

// Operation 6 at a variant mark: the base word of the entry before it.
void CaptureBase(Build& b, u32 mark) {
    // The base is built from the key's four leading bytes plus the letters before the ending code
    // at mark - 2. That code belongs to the item whose second byte is mark - 1.
    BoundedString& out = b.base.s;
    TextClear(out);
    CopyBytesToString(out, b.key.bytes, b.key.length < 4 ? b.key.length : 4);
    if (mark < b.listBegin + 2) return;
    const u8 ending = DictBodyByte(mark - 2);
    const u8 lo = b.french ? 96 : 64;
    u32 start = mark - 2;
    u32 taken = 0;
    // Walks back over at most 34 letter bytes, never past the list's start.
    while (start > b.listBegin && taken < 34) {
        const u8 c = DictBodyByte(start - 1);
        if (c < lo || c > 159) break;
        --start;
        ++taken;
    }
    for (u32 q = start; q < mark - 2; ++q) AppendByteToString(out, DictBodyByte(q));
    u8 letter = 0;
    if (b.french) {
        // Empty-ending codes add no letter; any other code adds the letter it spells, e.g. letters
        // "run" before French code 5 give "run" + 'e'.
        if (ending != 27 && ending != 91) letter = FrenchLetterOf(ending);
    } else if (ending != 27 && ending != 30 && ending != 32) {
        letter = EnglishLetterOf(ending);
    }
    if (letter != 0) AppendByteToString(out, letter);
    // A fifth character that is not a small letter is dropped, and so is
    // every 0x97 mark.
    Work36 clean;
    const u32 n = TextLen(out);
    for (u32 i = 0; i < n; ++i) {
        const u8 c = out.data[i];
        // Index 4 is the first byte after the key's four leading bytes.
        if (i == 4 && !(c >= 'a' && c <= 'z')) continue;
        if (c == 0x97) continue;
        AppendByteToString(clean.s, c);
    }
    TextClear(out);
    AppendWithoutPrefix(out, clean.bytes, TextLen(clean.s));
    // From now on, operation 6 stops at the next matching ending item (ReadEndingItem).
    b.captured = true;
}

// The bytes that the list reader passes over without a change once the
// entry's stem failed, [french][byte]: a letter or kind mark, not a group or
// count code nor the variant mark.
struct PassedTable {
    // Indexed [french][byte]; the table is filled at compile time.
    bool of[2][256] = {};
    constexpr PassedTable() {
        for (u32 f = 0; f < 2; ++f)
            for (u32 c = 0; c < 256; ++c)
                of[f][c] = c >= (f != 0 ? 96u : 65u) && c <= 159 && !(c >= kGroupCodeFirst && c <= kCountCodeLast) &&
                           c != kVariant;
    }
};
constexpr PassedTable kPassedWhileSkipping{};

// The rest of an entry whose stem failed (b.skip, outside an alternate
// stem), from byte p on: nothing in it gives a result, so its letters and
// marks are passed over and its items counted off without being read (a
// variant mark still gives operation 6 its base word). True when the entry
// ended (p on its last byte, the state reset for the next); false when the
// list ended first.
bool PassFailedEntry(Build& b, u32& p, u32 end) {
    // The table lets the scan jump over every passed byte in one tight loop.
    const bool* passed = kPassedWhileSkipping.of[b.french ? 1 : 0];
    const u8* body = gDictBody.data;
    const u32 limit = end < gDictBody.count ? end : gDictBody.count;
    // Reads past the body's end give 0, so a truncated body ends the scan without reading out of
    // range.
    auto at = [&](u32 q) -> u8 { return q < limit ? body[q] : 0; };
    for (;;) {
        if (!b.groupPending) {
            while (p < limit && passed[body[p]]) ++p;
            if (p >= end) return false;
            const u8 c = at(p);
            if (c >= kGroupCodeFirst && c <= kGroupCodeLast && !b.inGroup) {
                b.items = c - 121;
                b.groupPending = true;
                b.inGroup = true;
                if (++p >= end) return false;
                continue;
            }
            if (c >= kCountCodeFirst && c <= kCountCodeLast) {
                b.items = c - 129;
                if (++p >= end) return false;
                continue;
            }
            if (c == kVariant) {
                if (b.op == 6) CaptureBase(b, p);
                if (++p >= end) return false;
                continue;
            }
        }
        // An item of two bytes.
        if (p + 1 >= end) return false;
        ++p;
        --b.items;
        if (b.items < 2) {
            // startAlt is cleared first, so the reset drops `matched` and `alt` too. p is left on
            // the item's second byte, so the caller's ++p lands on the next entry.
            b.startAlt = false;
            ResetEntry(b);
            return true;
        }
        if (++p >= end) return false;
    }
}

// Reads the bytes [from, to) of a list that ends at `end`, in the state the
// bytes before left; true when operation 6 ended the search.
bool ReadSpan(Build& b, u32 from, u32 to, u32 end) {
    for (u32 p = from; p < to; ++p) {
        // A failed stem outside an alternate stem is handed to PassFailedEntry; ++p then steps
        // onto the next entry.
        if (b.skip && !b.alt) {
            if (!PassFailedEntry(b, p, end)) return false;
            continue;
        }
        const u8 c = DictBodyByte(p);
        // In alternate mode a group code is honoured even while a group is pending.
        if ((!b.groupPending || b.alt) && c >= kGroupCodeFirst && c <= kGroupCodeLast && !b.inGroup) {
            b.items = c - 121;
            b.groupPending = true;
            b.inGroup = true;
            continue;
        }
        if (!b.groupPending) {
            if (c >= kCountCodeFirst && c <= kCountCodeLast) {
                b.items = c - 129;
                continue;
            }
            // Bytes 151 and 152 are passed over without effect.
            if (c == 151 || c == 152) continue;
            // In English, byte 146 marks the entry so that none of its items gives a result.
            if (c == 146 && !b.french) {
                b.skip = true;
                continue;
            }
            if (c == kVariant) {
                if (b.op == 6) CaptureBase(b, p);
                continue;
            }
            if (IsLetter(b, c)) {
                if (b.alt) {
                    AppendByteToString(b.altText.s, c);
                    ++b.altLetters;
                } else if (!b.skip) {
                    // A stem letter must equal the next unmatched key byte; one mismatch, or a
                    // stem longer than the key, fails the entry.
                    if (b.key.At(4 + b.matched) == c && 4 + b.matched < b.key.length)
                        ++b.matched;
                    else
                        b.skip = true;
                }
                continue;
            }
        }
        // An item of two bytes.
        if (p + 1 >= end) return false;
        // Cleared before the item so that only a variant mark on this item can set it.
        b.startAlt = false;
        if (b.groupPending) {
            ReadModelItem(b, p);
        } else if (ReadEndingItem(b, p)) {
            return true;
        }
        ++p;
        --b.items;
        // startAlt is cleared after the reset, so an alternate stem begun on the last item
        // survives into the next entry but no further.
        if (b.items < 2) ResetEntry(b);
        b.startAlt = false;
    }
    return false;
}

// Reads one entry list; true when operation 6 ended the search. Through the
// section index, an entry whose stem opens with another letter than the
// key's fifth byte is passed by without reading it (a failed stem gives
// nothing and leaves the state as a new entry finds it), unless an
// alternate stem carries over into it. Operation 6 reads every byte: a
// variant mark in a failed entry still gives it its base word.
bool ReadList(Build& b, i16 section, const DictSectionSpan& span, const EntryListSpan& list) {
    b.listBegin = list.begin;
    b.matched = 0;
    b.startAlt = false;
    ResetEntry(b);
    IndexedList indexed;
    // Operation 6, or a list the index does not cover, is read byte by byte from start to end.
    if (b.op == 6 || !FindIndexedList(section, span, list, indexed)) return ReadSpan(b, list.begin, list.end, list.end);
    // The stem's first byte is key byte 4; a key of only four bytes uses 0.
    const u8 first = b.key.length > 4 ? b.key.bytes[4] : 0;
    const u32 code = StemCodeOf(first);
    IndexedCursor c(indexed);
    const u8* runEnd = nullptr;  // of the run of one first byte the reading is in
    while (!c.Done()) {
        // Inside such a run, an entry's code does not tell its first byte.
        const bool inRun = c.at < runEnd;
        // An entry is passed by only outside alternate mode. Inside a run, its own first body byte
        // is compared with the key's.
        if (!b.alt && (inRun ? DictBodyByte(c.start) != first : c.StemOpensOtherwise(code, first))) {
            c.PassRun();
            continue;
        }
        if (!inRun)
            if (const u8* run = c.FirstByteHeader()) runEnd = c.RunEnd(run);
        const u32 start = c.start;
        const bool last = c.Last();
        c.Next();
        // Each entry is read as its own span; the last one runs to the list's end. The state
        // carries across spans, as in a whole-list read.
        if (ReadSpan(b, start, last ? list.end : c.start, list.end)) return true;
    }
    return false;
}

}  // namespace

// The model is a list byte with its high bit cleared, or a lexicon record's code.
const EndingRow& FrenchRow(u32 model) { return gEndingRows[static_cast<i32>(model)]; }
const EnglishEndingRow& EnglishRow(u32 model) { return gEnglishEndingRows[static_cast<i32>(model)]; }

void FrenchSlotEnding(const EndingRow& row, u32 slot, BoundedString& out) {
    TextClear(out);
    // `out` stays empty when the slot is past the row or its length lies outside 1..10;
    // SlotMatches relies on that limit for its 11-byte cutoff.
    if (slot >= row.EndingLengths.count) return;  // a row never filled has no endings
    const u8 len = row.EndingLengths[static_cast<i32>(slot)];
    if (len < 1 || len > 10) return;
    CopyCodeFromTable(len, row.EndingIndexes[static_cast<i32>(slot)], out);
}

void EnglishSlotEnding(const EnglishEndingRow& row, u32 slot, BoundedString& out) {
    TextClear(out);
    if (slot >= row.EndingLengths.count) return;  // a row never filled has no endings
    const u8 len = row.EndingLengths[static_cast<i32>(slot)];
    // English endings are 1 to 7 bytes, which matches SlotMatches' 8-byte cutoff.
    if (len < 1 || len > 7) return;
    CopyCodeFromTable(len, row.EndingIndexes[static_cast<i32>(slot)], out);
}

namespace {

// Appends results at `count`. Returns 6 when operation 6 found its base word, otherwise 0. That
// includes a missing section or a key shorter than four bytes; key bytes 2 and 3 choose the
// section's entry lists.
i16 BuildFromKey(u32 mode, u16 section, const KeyText& key, BoundedArray<BoundedString>& results, u16& count) {
    DictSectionSpan span;
    if (!GetDictSection(section, span)) return 0;
    Build b;
    b.op = ModeOp(mode);
    b.french = IsFrench();
    b.key = key;
    b.results = &results;
    b.count = &count;
    if (b.key.length < 4) return 0;
    EntryListCursor cursor;
    if (!OpenSectionEntryLists(static_cast<i16>(section), span, b.key.At(2), b.key.At(3), cursor)) return 0;
    EntryListSpan list;
    while (NextEntryList(cursor, list))
        if (ReadList(b, static_cast<i16>(section), span, list)) return 6;
    return 0;
}

}  // namespace

// Records the first byte of each entry by passing every entry as a failed one. op stays 0, so
// variant marks capture nothing. Stops at `max` starts, or when the list ends inside an entry, and
// returns the number recorded.
u32 VerbFormEntryStarts(const EntryListSpan& list, u32* starts, u32 max) {
    Build b;
    b.french = IsFrench();
    u32 n = 0;
    for (u32 p = list.begin; p < list.end && n < max; ++p) {
        starts[n++] = p;
        b.skip = true;
        if (!PassFailedEntry(b, p, list.end)) break;
    }
    return n;
}

// Converts the word to key form and searches the one section given.
i16 BuildVerbFormFromModel(u32 mode, u16 section, const BoundedString& key,
                           BoundedArray<BoundedString>& results, u16& count) {
    return BuildFromKey(mode, section, MakeKeyText(key), results, count);
}

namespace {

// æ -> ae, œ -> oe in place; false when the word grows beyond 30 bytes.
bool ExpandLigatures(BoundedString& word) {
    Work72 out;
    const u32 n = TextLen(word);
    for (u32 i = 0; i < n; ++i) {
        const u8 c = word.data[i];
        if (c == 0xBE) {
            AppendCString(out.s, "ae");
        } else if (c == 0xCF) {
            AppendCString(out.s, "oe");
        } else {
            AppendByteToString(out.s, c);
        }
    }
    // A word that would grow past kMaxWord is left unchanged and the search gives nothing.
    if (TextLen(out.s) > kMaxWord) return false;
    // The word is copied back only when a ligature made it longer.
    if (TextLen(out.s) != n) TextCopy(word, out.s);
    return true;
}

// Indexed by reserved section number; the prefix is put before the word to form that section's
// key. Section 0 has none, and numbers above 10 also get an empty prefix.
const char* const kReservedPrefixes[11] = {"",   "111", "22", "3333", "444", "55",
                                          "66", "77",  "88", "99",   "::"};

// The sections of the active dictionary by their two key bytes, read from
// the section index once per dictionary: each entry is key << 16 |
// section, sorted, so that the sections of one key follow each other in
// ascending order. A verb search needs only the sections of the word's
// first two letters; comparing the key of every section cost more than
// the rest of the search.
constexpr u32 kKeyedSections = 1024;

// 'a','b' gives 0x6162; SectionsByKey shifts it 16 bits up and puts the section number below it.
u32 PairKey(u8 a, u8 b) { return static_cast<u32>(a) << 8 | b; }

// `of`, `count` and `lastOffset` tell whether the table was built from the current section index.
struct KeyedSections {
    u32 entries[kKeyedSections];
    u32 n = 0;
    const DictSectionEntry* of = nullptr;
    u32 count = 0, lastOffset = 0;
};

const KeyedSections& SectionsByKey() {
    static KeyedSections k;
    const u32 count = gDictPrefixIndex.count;
    const u32 last = count > 0 ? gDictPrefixIndex.data[count - 1].Offset : 0;
    // Rebuilt only when the index's address, size or last offset differs from the one used last
    // time.
    if (k.of == gDictPrefixIndex.data && k.count == count && k.lastOffset == last) return k;
    k.n = 0;
    for (u32 s = 0; s < count && k.n < kKeyedSections; ++s) {
        const DictSectionEntry& e = gDictPrefixIndex.data[s];
        // Sections whose key is shorter than two bytes are left out; a full table of 1024 may have
        // dropped sections.
        if (e.Key.count >= 2) k.entries[k.n++] = PairKey(e.Key.data[0], e.Key.data[1]) << 16 | s;
    }
    // Sorting puts the sections of one key pair together, in ascending section order.
    std::sort(k.entries, k.entries + k.n);
    k.of = gDictPrefixIndex.data;
    k.count = count;
    k.lastOffset = last;
    return k;
}

// One reserved section for the n bytes of `word`; false when the walk ends
// (operation 6 found its word).
bool SearchReserved(u32 mode, u16 s, const KeyText& word, BoundedArray<BoundedString>& results, u16& count) {
    const u32 n = word.length;
    // Section 1 is searched only for words under 4 bytes and section 2 only for 3 to 5 bytes; any
    // other length passes it by and the walk goes on.
    if (s == 1 && n >= 4) return true;
    if (s == 2 && (n < 3 || n > 5)) return true;
    // Room for the longest prefix (4 bytes), kMaxWord word bytes and a terminating zero.
    u8 bytes[4 + kMaxWord + 1];
    const char* prefix = s <= 10 ? kReservedPrefixes[s] : "";
    const u32 p = static_cast<u32>(std::strlen(prefix));
    std::memcpy(bytes, prefix, p);
    std::memcpy(bytes + p, word.bytes, n);
    bytes[p + n] = 0;
    KeyText key;
    key.bytes = bytes;
    key.length = p + n;
    return BuildFromKey(mode, s, key, results, count) != 6;
}

// The user lexicon's records of the word as results.
void SearchLexicon(u32 mode, const BoundedString& word, BoundedArray<BoundedString>& results,
                   u16& count, u16 remembered) {
    // One record buffer, kept across calls and set up on first use.
    static FormEntry entry;
    if (entry.FormCodes.count == 0) InitFormEntry(entry);
    const u8 op = ModeOp(mode);
    const bool french = IsFrench();
    const u32 wordLen = TextLen(word);
    Work36 ending, candidate;
    for (u8 b = 56; b <= 66; ++b) {
        // Operation 3 reads record kinds 56, 57, 65 and 66; every other operation reads kinds 59
        // (English model) and 60 (French model).
        if (op == 3 ? !(b == 56 || b == 57 || b == 65 || b == 66) : !(b == 59 || b == 60)) continue;
        if (GetFirstLexForm(word, entry, b) == 0) continue;
        u8 m = entry.FormCodes[2];
        u32 cut = 0;
        bool suffix = false;
        if (b == 60 || b == 59) {
            // French model codes lose their high bit, as in ReadModelItem.
            if (b == 60 && m > 127) m = static_cast<u8>(m - 128);
            const u32 slots = b == 60 ? kFrenchEndingSlots : kEnglishEndingSlots;
            auto endingOf = [&](u32 t) {
                if (b == 60)
                    FrenchSlotEnding(FrenchRow(m), t, ending.s);
                else
                    EnglishSlotEnding(EnglishRow(m), t, ending.s);
            };
            auto lengthOf = [&](u32 t) -> u32 {
                endingOf(t);
                return TextEquals(ending.s, "$") ? 0 : TextLen(ending.s);
            };
            // By default the first slot's ending length is cut from the word.
            cut = b == 60 ? FrenchRow(m).EndingLengths[0] : EnglishRow(m).EndingLengths[0];
            // Operation 1 rebuilds each form from the lemma less that length. The slot whose
            // ending reproduces the word sets the cut, with "$" counting as zero bytes.
            if (op == 1) {
                Work36 stem;
                TextCopy(stem.s, entry.LemmaText);
                const u32 l = TextLen(stem.s);
                TextCut(stem.s, l > cut ? l - cut : 0);
                for (u32 t = 0; t < slots; ++t) {
                    endingOf(t);
                    if (TextEquals(ending.s, "0")) continue;
                    TextCopy(candidate.s, stem.s);
                    if (!TextEquals(ending.s, "$")) AppendString(candidate.s, ending.s);
                    if (TextSame(candidate.s, word)) {
                        cut = lengthOf(t);
                        break;
                    }
                }
            }
        } else if (!french && m == 255) {
            cut = 1;
        } else if (!french && m == 254) {
            cut = 3;
        } else if (m <= 159) {
            cut = 1;
        } else {
            // Suffix codes cut the suffix's length and mark the result with byte 1 before the
            // code.
            suffix = true;
            const StringList& list = french ? gFrenchSuffixes : gEnglishSuffixes;
            cut = TextLen(list[gLetterTable[m - 160]]);
        }
        BoundedString& r = NewResult(results, count);
        CopyBytesToString(r, word.data, wordLen > cut ? wordLen - cut : 0);
        if (suffix) AppendByteToString(r, 1);
        AppendByteToString(r, m);
        Bump(count);
        // French models 2, 3, 5 and 6 also give a second result. It is a copy of the first with
        // byte wordLen-2 set to 103 or 93 and byte wordLen-4 set to è.
        if (b == 60 && (m == 2 || m == 3 || m == 5 || m == 6)) {
            const u8 c = (m == 2 || m == 6) ? 103 : 93;
            // For operation 1, a word whose fourth-last byte is not é (model 3) or 'e' (model 2)
            // resets count to its value at call start. Every lexicon result of this call is
            // dropped, and the next record kind is tried.
            if (op == 1 && ((m == 3 && TextAt(word, wordLen - 4) != kE_acute) ||
                            (m == 2 && TextAt(word, wordLen - 4) != 'e'))) {
                count = remembered;
                continue;
            }
            BoundedString& second = NewResult(results, count);
            TextCopy(second, results[count - 1]);
            if (wordLen >= 4 && wordLen - 2 < TextLen(second)) {
                second.data[wordLen - 2] = c;
                second.data[wordLen - 4] = kE_grave;
            }
            Bump(count);
        }
    }
}

// Operation 6 found its word: the result stands in results[0].
u16 Found6(BoundedString& word, BoundedArray<BoundedString>& results, bool apostrophe) {
    // Only the word and results[0] are converted back, since results[0] is the only result left.
    if (apostrophe) {
        FromDictionaryKey(word);
        FromDictionaryKey(results[0]);
    }
    return 1;
}

}  // namespace

u16 GenerateVerbForms(u32 mode, BoundedString& word, BoundedArray<BoundedString>& results,
                      u16& count) {
    // The ligature step comes before the key conversion, so the 30-byte limit applies to the
    // expanded spelling.
    if (!ExpandLigatures(word)) return 0;
    const u8 op = ModeOp(mode);
    // Only operations 1 to 30 are searched.
    if (op < 1 || op > 30) return 0;
    // Results of this call start at `remembered`; the return value and the apostrophe conversion
    // below depend on it.
    const u16 remembered = count;
    const bool apostrophe = TextContains(word, '\'');
    ToDictionaryKey(word);
    const bool french = IsFrench();
    const bool bit9 = (mode & kModeFlagSection8) != 0;
    // French searches reserved sections 1–7 and English 1–10, with one more when the section-8
    // flag is set.
    const u16 reservedEnd = static_cast<u16>((french ? 8 : 11) + (bit9 ? 1 : 0));
    const u16 letterStart = french ? 9 : 11;
    u16 last = gDictSectionCount > 0 ? static_cast<u16>(gDictSectionCount - 1) : 0;
    if (french && last > kFrenchLastSection) last = kFrenchLastSection;
    const KeyText key = MakeKeyText(word);
    const u32 n = key.length;
    // Operation 4 never searches the dictionary; it reads only the user lexicon.
    if (op != 4) {
        for (u16 s = 1; s < reservedEnd && s <= last; ++s) {
            if (!SearchReserved(mode, s, key, results, count)) return Found6(word, results, apostrophe);
        }
        const KeyedSections& k = SectionsByKey();
        // A full table may lack sections, so the slower scan over every section is used instead.
        if (n >= 2 && k.n < kKeyedSections) {
            const u32 pair = PairKey(word.data[0], word.data[1]);
            // The section number sits in the low bits, so pair << 16 sorts before every entry of
            // the pair.
            const u32* at = std::lower_bound(k.entries, k.entries + k.n, pair << 16);
            for (; at < k.entries + k.n && (*at >> 16) == pair; ++at) {
                const u16 s = static_cast<u16>(*at & 0xFFFF);
                if (s < letterStart || s > last) continue;
                if (BuildFromKey(mode, s, key, results, count) == 6) return Found6(word, results, apostrophe);
            }
        } else if (n >= 2) {
            for (u16 s = letterStart; s <= last; ++s) {
                const DictSectionEntry& e = gDictPrefixIndex[s];
                if (e.Key.count < 2 || e.Key.data[0] != word.data[0] || e.Key.data[1] != word.data[1]) continue;
                if (BuildFromKey(mode, s, key, results, count) == 6) return Found6(word, results, apostrophe);
            }
        }
    }
    // The lexicon is searched only when the dictionary gave nothing new.
    if (count == remembered) {
        FromDictionaryKey(word);
        SearchLexicon(mode, word, results, count, remembered);
    }
    if (apostrophe) {
        FromDictionaryKey(word);
        // Only the results of this call are converted, and none past results.last.
        for (u32 i = remembered; i < count && i <= static_cast<u32>(results.last); ++i)
            FromDictionaryKey(results[static_cast<i32>(i)]);
    }
    // Returns 1 when at least one result was added.
    return count != remembered ? 1 : 0;
}
