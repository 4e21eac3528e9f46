// Token base form: the lemma of a sentence word's first reading.
#include "morphology/token_base_form.h"

#include <cstdlib>
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/loader.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/adjectives.h"
#include "morphology/dict_format.h"
#include "morphology/lemma_stem_memo.h"
#include "morphology/reserved_sections.h"
#include "morphology/section_walk.h"
#include "morphology/suggestion_checks.h"
#include "morphology/word_lookup.h"
#include "morphology/word_marks.h"

namespace {

// Cap on the letters RebuildStem gathers after its four-byte prefix; the buffer has one spare
// byte, and the walk stops once 23 letters are held.
constexpr i32 kMaxLemmaLetters = 23;

// The state of one GetTokenBaseForm call, passed by reference so every helper reads the same first
// reading and writes the same base string.
struct BaseCall {
    WordRecord& record;
    BoundedString& base;
    bool french;
    u8 c = 0, f = 0, m = 0;
    // The first reading's lemma reference: a body offset that is used both to read b0 and b1 and
    // to find the stem.
    u32 r = 0;
    // The body bytes at r and r+1. They are read only after ReadFromFrenchCapitals has chosen the
    // tables, so they come from the dictionary the reference points into.
    u8 b0 = 0, b1 = 0;
    // CategoryCode's result. It picks the model slot, and GetTokenBaseForm returns it and stores
    // it in GroupMark.
    u16 code = 0;
    u8 lastByte = 0;  // last entry byte the lemma walk read
};

// True only when the sentence's last word begins with '?' and the word at index is one of three:
// the first word, the second word after a first word of category above 14, or a word following one
// of category 21. An empty sentence gives false.
bool FollowsQuestion(i16 index) {
    if (gWordCount == 0) return false;
    const BoundedString& lastText = gWords[gWordCount - 1].WordText;
    if (TextAt(lastText, 0) != '?') return false;
    if (index == 0) return true;
    if (index == 1 && gWords[0].ReadingCategories[0] > 14) return true;
    return index > 0 && gWords[index - 1].ReadingCategories[0] == 21;
}

// Maps the first reading's class byte to a code by tests in a fixed order: English-only bytes, any
// byte from 0x80 up, 0x40, single bytes, then ranges, and last 69 or 24 by the reading's category.
// Example: class 'K' (75) passes the switch and falls in 74..76, giving 6; class 72 gives 25 after
// a question and 5 otherwise.
u16 CategoryCode(BaseCall& k, i16 index) {
    u8 c = k.c;
    // These bytes are tested first because in French they fall through every later test and end at
    // 24 or 69.
    if (!k.french) {
        switch (c) {
            case '8': return 12;
            case '9': return 11;
            case ':': return 18;
            case ';': return 1;
            case '7': return 13;
            default: break;
        }
    }
    const u8 cat = k.record.ReadingCategories[0];
    if (c >= 0x80) return 1;
    if (c == 0x40) {
        // For 0x40 the result rests on the word's case mode (3 and up, or below) and on whether
        // the feature byte is zero.
        if (k.record.WordCaseMode >= 3) return k.f != 0 ? 21 : 22;
        return k.f != 0 ? 10 : 23;
    }
    switch (c) {
        case 'A': return 11;
        case 'B': case 'E': case '}': return 12;
        case 'C': case 'M': case 'N': return 13;
        case 'D': return 2;
        case 'f': case 'g': return 9;
        case 18: return 19;
        case 28: return 21;
        case 20: case 21: case 22: return 18;
        case 17: return 17;
        default: break;
    }
    // Category 16 is also taken from the reading itself, so a class byte no earlier test matched
    // can still give 16.
    if (c == 16 || cat == 16) return 16;
    if ((c >= 32 && c <= 35) || c == 38) return 15;
    if ((c >= 23 && c <= 26) || (c >= 42 && c <= 44)) return 14;
    if (c == 36 || c == 37) return 9;
    if ((c >= 79 && c <= 83) || (c >= 109 && c <= 123)) return 8;
    if (c >= 99 && c <= 108) return 7;
    if (c >= 74 && c <= 76) return 6;
    if (c >= 71 && c <= 73) return FollowsQuestion(index) ? 25 : 5;
    if (c == 70) return 4;
    if ((c >= 84 && c <= 98) || c == 124) return 3;
    return (cat == 20 || cat == 21) ? 69 : 24;
}

// The prefix-index entry (section) holding body offset r; -1 when r lies in
// the last section or beyond.
i32 SectionOf(u32 r) {
    // n is the smaller of the section count and the index length, so the scan reads no entry past
    // either.
    const i32 n = static_cast<i32>(gDictSectionCount < gDictPrefixIndex.count ? gDictSectionCount
                                                                                 : gDictPrefixIndex.count);
    i32 found = -1;
    // Entry 0 is never a result. A reference below entry 1's offset returns -1 on the first pass,
    // as does one at or past the last entry's offset. Example: offsets 0, 100, 200, 300 give 1 for
    // r = 150, -1 for r = 50 and -1 for r = 350.
    for (i32 s = 1; s < n; ++s) {
        if (gDictPrefixIndex.data[s].Offset <= r) found = s;
        else return found;
    }
    return -1;
}

// A big-endian 16-bit value from two body bytes; the bytes 0x01 and 0x2C give 300.
u32 BodyU16(u32 at) { return static_cast<u32>(DictBodyByte(at)) * 256 + DictBodyByte(at + 1); }

void AppendByte(BoundedString& s, u8 b) { AppendBytes(s, &b, 1); }

}  // namespace


namespace {

// Step 6: the lemma's stem rebuilt from its section, into `stem` (its
// text, the last byte the walk read and the outcome: 1 inside (a model
// ending follows), 2 outside (a letter or suffix code follows), 0 neither);
// `stem` comes in cleared.
void RebuildStem(bool french, u32 r, i32 section, LemmaStem& stem) {
    const DictSectionEntry& e = gDictPrefixIndex.data[section];
    const u32 S = e.Offset;
    // rel is the reference's offset inside the section; the list walk compares positions against
    // it.
    const u32 rel = r - S;
    Work36 out;
    // The stem text begins with the section's two key bytes; the third letter, the fourth letter
    // and the walked letters follow.
    out.Set(e.Key.data, 2);
    // The byte at S+2 gives the size of the third-letter table, whose entries are three bytes
    // each: a letter and a 16-bit offset.
    const u32 n = DictBodyByte(S + 2);
    // A size of zero, or one that is not a multiple of three, leaves the stem as ComputeStem
    // cleared it: outcome 0 and no text.
    if (n == 0 || n % 3 != 0) return;
    // The fourth-letter entries run from n up to the start of the first list, which the first of
    // those entries records.
    const u32 listsBegin = BodyU16(S + n + 1);
    // The last fourth-letter entry whose list starts at or before rel.
    u32 entry = 0;
    bool any = false;
    // Entries are visited in order, and the loop stops at the first list that starts past rel. The
    // length check keeps each three-byte read inside the section.
    for (u32 at = n; at < listsBegin && at + 3 <= e.Length; at += 3) {
        if (BodyU16(S + at + 1) > rel) break;
        entry = at;
        any = true;
    }
    if (!any) return;
    u8 third = 0;
    // The third letter comes from the last third-letter entry whose offset does not pass the
    // chosen fourth-letter entry.
    for (u32 j = 0; j < n; j += 3)
        if (BodyU16(S + j + 1) <= entry) third = DictBodyByte(S + j);
    AppendByte(out.s, third);
    AppendByte(out.s, DictBodyByte(S + entry));
    const u32 begin = BodyU16(S + entry + 1);
    // The list ends where the next entry's list starts, or at the section's end for the last
    // entry.
    const u32 end = entry + 3 < listsBegin ? BodyU16(S + entry + 4) : e.Length;
    // Bytes above the filler and below 160 count as letters; the filler differs by language.
    const u8 filler = french ? '_' : 0x40;
    u8 letters[kMaxLemmaLetters + 1];
    i32 count = 0;
    bool group = false;
    // g counts items down. It starts at 1, so the first item clears any letters gathered before
    // it.
    i32 g = 1;
    // The walk stops on the byte at rel: inside a group (the model item of
    // a verb follows its group code) or outside (a letter or suffix item).
    for (u32 pos = begin; pos < end;) {
        const u8 b = DictBodyByte(S + pos);
        stem.lastByte = b;
        if (pos == rel) {
            stem.outcome = static_cast<i8>(group ? 1 : 2);
            break;
        }
        // Reached when rel lay on the second byte of an item; the walk then ends with outcome 0.
        if (pos > rel) break;
        const bool letter = b > filler && b < 160;
        // Outside a group, bytes 123..136 and 151, 152 and 156 are one-byte codes. Bytes 123..130
        // open a group with g = b - 121 (125 gives 4). Bytes 131..136 set g = b - 129 without
        // opening a group (133 gives 4). The others only advance.
        if (!group && b >= 123 && b <= 159 && (b <= 136 || b == 151 || b == 152 || b == 156)) {
            if (b <= 130) {
                group = true;
                g = b - 121;
            } else if (b <= 136) {
                g = b - 129;
            }
            ++pos;
        } else if (letter && !group) {
            // A 24th letter ends the walk with outcome 0, though the letters already held are
            // still written as the stem's text.
            if (count >= kMaxLemmaLetters) break;
            letters[count++] = b;
            ++pos;
        } else {
            // An item (two bytes): the position steps over its second byte
            // and closes an open group; the entry ends with its last item.
            --g;
            pos += 2;
            group = false;
            // Inside a group every byte starts an item. Once g falls below 2, each item empties
            // the gathered letters. After code 133 sets g to 4, the first two items keep them, and
            // the third and every later item clear them until a new code resets g.
            if (g < 2) count = 0;
        }
    }
    // The text is written even when the walk never reached rel, so textSet can be true with
    // outcome 0.
    AppendBytes(out.s, letters, count);
    stem.textSet = true;
    stem.length = static_cast<u8>(out.Length());
    std::memcpy(stem.text, out.bytes, stem.length);
}

// The section of the reference and, past the fixed references, its stem;
// through the memo of stems.
void ComputeStem(bool french, u32 r, LemmaStem& stem) {
    // Every field is reset before any early exit, so a memo slot never keeps an earlier
    // reference's values.
    stem.section = static_cast<i16>(SectionOf(r));
    stem.outcome = 0;
    stem.lastByte = 0;
    stem.textSet = false;
    stem.length = 0;
    // References below 80 are the fixed ones GetTokenBaseForm spells itself, and a negative
    // section has no entry to walk, so both keep the cleared stem.
    if (stem.section >= 0 && r >= 80) RebuildStem(french, r, stem.section, stem);
}

#ifndef NDEBUG
// Debug builds: a remembered stem against a fresh one.
void CrossCheckStem(bool french, u32 r, const LemmaStem& kept) {
    LemmaStem fresh;
    ComputeStem(french, r, fresh);
    // Every field and the text bytes are compared; any difference aborts the program.
    if (fresh.section != kept.section || fresh.outcome != kept.outcome || fresh.lastByte != kept.lastByte ||
        fresh.textSet != kept.textSet || fresh.length != kept.length ||
        std::memcmp(fresh.text, kept.text, fresh.length) != 0)
        std::abort();
}
#endif

const LemmaStem& StemAt(const BaseCall& k) {
    bool held = false;
    // The memo gives the slot for this reference and language; held reports whether that slot
    // already holds its stem.
    LemmaStem& slot = LemmaStemSlot(k.r, k.french, held);
    if (!held) {
        ComputeStem(k.french, k.r, slot);
        // A newly filled slot is marked, so the next call for the same reference and language
        // reads it without walking the section again.
        MarkLemmaStem(slot, k.r, k.french);
    }
#ifndef NDEBUG
    else {
        CrossCheckStem(k.french, k.r, slot);
    }
#endif
    return slot;
}

// Picks which ending of the model row is appended. The choice depends on the category code and, in
// French, on the mark and the low five bits of b1. Example: French code 11 with b1 0x27 gives kk
// 7, so the slot is 4 when the mark is '<' and 6 otherwise, unless the mark equals b0, which gives
// 0.
u8 ModelSlot(BaseCall& k) {
    const BoundedString& text = k.record.WordText;
    switch (k.code) {
        case 1: return 0;
        case 11: {
            if (!k.french) {
                if (k.f != 12) return 0;
                return TextEndsWith(text, "ing") ? 2 : TextEndsWith(text, "ed") ? 3 : 0;
            }
            if (k.m == k.b0) return 0;
            const u8 kk = k.b1 & 0x1F;
            if (kk == 1) return 4;
            if (kk > 7 && k.m == '<') return k.f < 32 ? 2 : 4;
            if (kk == 7) return k.m == '<' ? 4 : 6;
            if (kk == 5) return TextEndsWith(text, MR("ée")) ? 4 : 6;
            return kk < 4 ? 2 : 6;
        }
        case 12:
        case 13:
            if (k.french) return (k.b1 & 0x1F) < 16 ? 2 : 6;
            if (k.f == 12) return TextEndsWith(text, "ing") ? 2 : TextEndsWith(text, "ed") ? 3 : 0;
            // Otherwise the low four bits of the feature byte decide: 0x09 gives 1 and 0x05 gives
            // 0.
            return (k.f & 0x0F) > 7 ? 1 : 0;
        default: return 0;
    }
}

// The ending of a model slot appended to the base; false when the slot has
// no form ("0").
bool AppendFrenchEnding(BaseCall& k, u32 model, u8 slot) {
    // A model past the row table, or a slot without ending text, appends nothing and still counts
    // as a form. Only the text "0" reports no form, and "$" stands for an empty ending.
    if (model >= gEndingRows.count) return true;
    const EndingRow& row = gEndingRows.data[model];
    const u32 length = row.EndingLengths[slot];
    const u8* text = EndingText(length, row.EndingIndexes[slot]);
    if (text == nullptr) return true;
    if (length == 1 && text[0] == '0') return false;
    if (length == 1 && text[0] == '$') return true;
    AppendBytes(k.base, text, static_cast<i32>(length));
    return true;
}

void ReplaceLast(BoundedString& s, u8 from, u8 to) {
    // The scan runs from the end, so only the last occurrence changes; a string without it stays
    // as it is.
    for (i32 i = GetStringLength(s) - 1; i >= 0; --i)
        if (s.data[i] == from) {
            s.data[i] = to;
            return;
        }
}

void ModelEnding(BaseCall& k) {
    // The model number is b0 with its top bit cleared, so 130 and 2 both give model 2.
    u32 model = k.b0 > 127 ? k.b0 - 128u : k.b0;
    const u8 slot = ModelSlot(k);
    if (!k.french) {
        // Models 125 and 127, a model past the English rows and a slot above 4 all leave the base
        // without an ending.
        if (model == 125 || model == 127 || model >= gEnglishEndingRows.count || slot > 4) return;
        const EnglishEndingRow& row = gEnglishEndingRows.data[model];
        const u32 length = row.EndingLengths[slot];
        const u8* text = EndingText(length, row.EndingIndexes[slot]);
        if (text != nullptr && !(length == 1 && text[0] == '$')) AppendBytes(k.base, text, static_cast<i32>(length));
        return;
    }
    // Some French models are read through others. For 83, 5 and 6, the stem's last ç also becomes
    // c.
    if (model == 13) model = 9;
    else if (model == 103) model = 2;
    else if (model == 93) model = 3;
    else if (model == 83 || model == 5 || model == 6) {
        ReplaceLast(k.base, MRC("ç"), 'c');
        model = model == 83 ? 4 : model == 5 ? 3 : 2;
    }
    // The call goes on only when slot 6 has no form under model 3 or 2. The stem's last é or e
    // then becomes è, and slot 6 of model 93 or 103 is appended; AppendFrenchEnding reads those
    // models without remapping them.
    if (AppendFrenchEnding(k, model, slot) || slot != 6) return;
    if (model == 3) {
        ReplaceLast(k.base, MRC("é"), MRC("è"));
        AppendFrenchEnding(k, 93, 6);
    } else if (model == 2) {
        ReplaceLast(k.base, 'e', MRC("è"));
        AppendFrenchEnding(k, 103, 6);
    }
}

// Appends what b0 encodes when the walk stopped outside a group: a letter for 1..95 and a suffix
// from 160 up. Bytes in between, and unmapped ones, add nothing. Example: b0 35 lies in 33..58 and
// appends 'c'.
void LetterOrSuffixEnding(BaseCall& k) {
    const u8 b = k.b0;
    u8 letter = 0;
    if (b >= 1 && b <= 95) {
        if (b <= 26) letter = static_cast<u8>('a' + b - 1);
        else if (b >= 33 && b <= 58) letter = static_cast<u8>('a' + b - 33);
        else if (b >= 65 && b <= 90) letter = static_cast<u8>('a' + b - 65);
        else if (k.french) {
            switch (b) {
                case 28: case 60: case 92: letter = MRC("é"); break;
                case 29: case 61: case 93: letter = MRC("ï"); break;
                case 30: letter = MRC("à"); break;
                case 31: letter = MRC("ô"); break;
                case 32: letter = MRC("ù"); break;
                case 64: letter = MRC("ê"); break;
                case 94: letter = MRC("ë"); break;
                case 95: letter = MRC("è"); break;
                default: break;
            }
        } else {
            switch (b) {
                case 28: letter = MRC("é"); break;
                case 29: letter = MRC("à"); break;
                case 31: letter = 'y'; break;
                case 59: letter = 'h'; break;
                case 60: letter = 'o'; break;
                case 61: letter = 's'; break;
                case 62: letter = 'x'; break;
                case 63: letter = 'z'; break;
                default: break;
            }
        }
        if (letter != 0) AppendByte(k.base, letter);
    } else if (b >= 160) {
        if (!k.french && b == 254) AppendCString(k.base, "man");
        else if (!k.french && b == 255) AppendCString(k.base, "a");
        else if (k.french && b >= 252 && b <= 254) {
            // ible/ibilité, rice/eur, atrice/ateur: the second suffix of the
            // pair spells the lemma.
            AppendString(k.base, gFrenchSuffixes[gLetterTable[b - 137]]);
        } else {
            // Other suffix bytes index the language's suffix list through gLetterTable at b - 160.
            const StringList& suffixes = k.french ? gFrenchSuffixes : gEnglishSuffixes;
            AppendString(k.base, suffixes[gLetterTable[b - 160]]);
        }
    }
    // In French the base is then offered, on a copy, to the irregular-adjective step. gErrorExtent
    // is held at 1 during that call and restored after, and only a result of 1 replaces the base.
    if (!k.french) return;
    Work36 copy;
    copy.Set(k.base);
    const u16 selector = gErrorExtent;
    gErrorExtent = 1;
    if (InflectFrenchIrregularAdjective(copy.s) == 1) TextSet(k.base, copy.s);
    gErrorExtent = selector;
}

// Used for lemma reference 4. The word text, with hyphens marked and capitals lowered, goes
// through a plain lookup, and the base is the work string that lookup leaves; the tags it finds
// are not used.
void LowerFromWordText(BaseCall& k) {
    Work36 w;
    w.Set(k.record.WordText);
    for (i32 i = 0; i < w.Length(); ++i) {
        u8& c = w.bytes[i];
        if (c == '-') c = kMarkHyphen;
        else if (IsUpperMacRoman(c)) c = ToLowerMacRoman(c);
    }
    u16 store[20] = {};
    BoundedArray<u16> tags;
    tags.View(store, 20);
    u16 n = 0;
    LookupWordForm(k.french ? kModeFrenchPlain : kModeEnglishPlain, w.s, tags, n);
    TextSet(k.base, gLookupWorkString);
}

// When the base has more than one byte, its leading bytes of value 64 or less are dropped, with
// the terminator moved along; a base made only of such bytes ends empty. The hyphen, à and
// apostrophe marks then become their characters again.
void Clean(BoundedString& base) {
    i32 n = GetStringLength(base);
    if (n > 1) {
        i32 skip = 0;
        while (skip < n && base.data[skip] <= 64) ++skip;
        if (skip > 0) {
            std::memmove(base.data, base.data + skip, static_cast<size_t>(n - skip + 1));
            n -= skip;
        }
    }
    for (i32 i = 0; i < n; ++i) {
        u8& c = base.data[i];
        if (c == kMarkHyphen) c = '-';
        else if (c == kMarkAGrave) c = kAGraveByte;
        else if (c == kMarkApostrophe) c = '\'';
    }
}

struct Pair {
    const char* from;
    const char* to;
};

// English changes to the built base. Each later step can override an earlier one, and a step that
// returns ends the call with its base.
void EnglishSpecials(BaseCall& k) {
    const BoundedString& text = k.record.WordText;
    const BoundedString& raw = k.record.SeparatorText;
    // These abbreviations, read from the separator text, keep the word text as the base.
    if (TextStartsWith(raw, "u.s") || TextStartsWith(raw, "U.S") || TextStartsWith(raw, "U.N")) {
        TextSet(k.base, text);
        return;
    }
    static const Pair kPoetic[] = {{"e'er", "ever"}, {"ne'er", "never"}, {"o'er", "over"}};
    // Poetic contractions replace the base only for class bytes below 0x80. The loop does not stop
    // at a match, and later steps may still overwrite the base.
    if (k.c < 0x80)
        for (const Pair& p : kPoetic)
            if (TextEquals(text, p.from)) TextSet(k.base, p.to);
    // For a class byte from 0x80 up whose mark, in its low seven bits, differs from b0, the mark
    // names the verb.
    if (k.c >= 0x80 && (k.m & 0x7F) != k.b0) {
        static const struct {
            u8 mark;
            const char* verb;
        } kVerbs[] = {{'%', "be"}, {'&', "have"}, {28, "can"}, {29, "may"}, {30, "must"},
                      {31, "will"}, {'!', "shall"}, {'"', "do"}, {27, "let"}};
        for (const auto& v : kVerbs)
            if ((k.m & 0x7F) == v.mark) TextSet(k.base, v.verb);
    }
    Work36 key;
    u16 store[20] = {};
    BoundedArray<u16> tags;
    tags.View(store, 20);
    u16 n = 0;
    // The key "66" followed by the word is looked up in section 6. A word found there takes its
    // own text, respelled, as the base: a found "ou" loses one letter, or else a final "re"
    // becomes "er" ("centre" gives "center").
    key.Set("66");
    AppendString(key.s, text);
    LookupInDictSection(kModeEnglishPlain, 6, key.s, tags, n);
    if (n > 0) {
        Work36 w;
        w.Set(text);
        const i32 at = FindCSubstring(w.s, "ou");
        if (at > 0) {
            std::memmove(w.bytes + at, w.bytes + at + 1, static_cast<size_t>(w.Length() - at));
        } else if (w.Length() >= 2 && TextEndsWith(w.s, "re")) {
            w.bytes[w.Length() - 2] = 'e';
            w.bytes[w.Length() - 1] = 'r';
        }
        TextSet(k.base, w.s);
        return;
    }
    const i32 len = GetStringLength(text);
    // English adjective and noun class bytes read as their French letters.
    const u8 cls = k.c == '8' ? 'B' : k.c == '9' ? 'A' : k.c;
    // Only words under ten bytes go on, and only those of class 'B' or of class 'A' ending in
    // "est".
    if (len >= 10 || !(cls == 'B' || (cls == 'A' && TextEndsWith(text, "est")))) return;
    static const Pair kCompared[] = {
        {"better", "good"}, {"best", "good"},  {"worse", "bad"},     {"worst", "bad"},     {"farther", "far"},
        {"further", "far"}, {"farthest", "far"}, {"older", "old"},  {"elder", "old"},     {"oldest", "old"},
        {"eldest", "old"},  {"easier", "easy"}, {"easiest", "easy"}, {"later", "late"},   {"safer", "safe"},
        {"wider", "wide"},  {"newer", "new"},  {"latest", "late"},   {"safest", "safe"},  {"widest", "wide"},
        {"newest", "new"}};
    for (const Pair& p : kCompared)
        if (TextEquals(text, p.from)) {
            TextSet(k.base, p.to);
            return;
        }
    Work36 w;
    // The last byte the lemma walk read chooses how a comparative is undone. 182 cuts three bytes
    // and 209 cuts four before "y" is added, so "happier" and "happiest" both give "happ" plus
    // "y".
    if (k.lastByte == 182 || k.lastByte == 209) {
        w.Set(text.data, len - (k.lastByte == 182 ? 3 : 4));
        AppendCString(w.s, "y");
        TextSet(k.base, w.s);
    } else if (k.lastByte == 162 || k.lastByte == 180) {
        // 162 tries cutting 1, 2, then 3 bytes, and 180 tries 2, 3, then 4, always keeping at
        // least one byte. The first cut that a lookup reads as class '8' or 'N' becomes the base;
        // for "bigger", 180 tries "bigg" and then "big".
        const i32 first = k.lastByte == 162 ? 1 : 2;
        for (i32 cut = first; cut < first + 3 && cut < len; ++cut) {
            w.Set(text.data, len - cut);
            u16 m = 0;
            LookupWordForm(kModeEnglishPlain, w.s, tags, m);
            for (u16 i = 0; i < m && i < 20; ++i) {
                const u8 found = static_cast<u8>(store[i] >> 8);
                if (found == '8' || found == 'N') {
                    TextSet(k.base, w.s);
                    return;
                }
            }
        }
    }
}

void FrenchSpecials(BaseCall& k) {
    // When the class byte is from 0x80 up, only the mark's low seven bits are compared with b0;
    // otherwise the whole mark is compared.
    const bool differs = k.c >= 0x80 ? (k.m & 0x7F) != k.b0 : k.m != k.b0;
    const BoundedString& base = k.base;
    // For class bytes 35..126 whose mark differs, a fixed word is chosen by class, or by mark and
    // base prefix; a match replaces the base.
    if (differs && k.c < 0x80 && k.c >= 35 && k.c <= 126) {
        const char* to = nullptr;
        switch (k.c) {
            case 'm': case 'n': case 'o': to = "mon"; break;
            case 'p': case 'q': case 'r': to = "ton"; break;
            case 's': case 't': case 'u': to = "son"; break;
            case 'g': to = "au"; break;
            case 'O': to = "ce"; break;
            default:
                if ((k.m == 128 || k.m == 129) && TextStartsWith(base, "be")) to = "beau";
                else if (k.m == 128 && TextStartsWith(base, "fo")) to = "fou";
                else if (k.m == 128 && TextStartsWith(base, "mo")) to = "mou";
                else if ((k.m == 128 || k.m == 129) && TextStartsWith(base, "vie")) to = "vieux";
        }
        if (to != nullptr) TextSet(k.base, to);
    } else if (differs && k.c >= 0x80) {
        const BoundedString& text = k.record.WordText;
        const char* to = nullptr;
        switch (k.m) {
            case 17: to = "avoir"; break;
            case '+': to = "pouvoir"; break;
            case '/': to = "vouloir"; break;
            case 'q': to = "falloir"; break;
            case 142: to = MR("échoir"); break;
            case 'Y': to = "luire"; break;
            case '1':
                if (TextAt(text, 0) == 'a') to = "asseoir";
                else if (TextAt(text, 0) == 'r') to = "rasseoir";
                break;
            case 15: if (TextStartsWith(text, "floris")) to = "fleurir"; break;
            case 'n': if (TextStartsWith(text, "verg")) to = "verglacer"; break;
            case 'f': if (TextStartsWith(text, MR("interpén"))) to = MR("interpénétrer"); break;
            case 127:
                if (TextStartsWith(base, "g")) to = MR("gésir");
                else if (TextStartsWith(base, "ap")) to = "apparoir";
                else if (TextStartsWith(base, "c")) to = "chaloir";
                else if (TextStartsWith(base, "o")) to = MR("ouïr");
                else if (TextStartsWith(base, "s")) to = "sourdre";
                break;
            default: break;
        }
        if (to != nullptr) TextSet(k.base, to);
    }
    // These class bytes set the base whatever came before, whether or not the mark differs. 'B'
    // changes it only under code 12 with a base beginning "nouve".
    switch (k.c) {
        case 'c': case 'd': case 'e': TextSet(k.base, "le"); break;
        case 'l': case '%': TextSet(k.base, "du"); break;
        case 'h': case 'i': TextSet(k.base, "un"); break;
        case 'O': TextSet(k.base, "ce"); break;
        case 'B':
            if (k.code == 12 && TextStartsWith(k.base, "nouve")) TextSet(k.base, "nouveau");
            break;
        default: break;
    }
}

// When active, table set 0 is selected as the scope ends, so every return of GetTokenBaseForm
// after ReadFromFrenchCapitals selected set 3 leaves set 0 selected.
struct FrenchScope {
    bool active = false;
    ~FrenchScope() {
        if (active) SelectLanguageTables(0);
    }
};

bool IsApostrophe(u8 c) { return c == '\'' || c == kMarkApostrophe; }

// The English check reads a capitalised word its own dictionary lacks from
// the French capital sections ("TV", "Paris"): the lemma reference then
// points into the French tables, and the base is read there, the French
// tables left selected (true). A name's reference in those sections' range
// is enough; English references fill the same range, so any other reading
// must be one the sections give the word with that very reference.
bool HeldByFrenchCapitals(const BaseCall& k) {
    Work36 lowered;
    lowered.Set(k.record.WordText);
    i32 n = lowered.Length();
    // A short word that took the sentence's period ("tv.") was read without it.
    if (n > 1 && lowered.bytes[n - 1] == '.') lowered.bytes[--n] = 0;
    for (i32 i = 0; i < n; ++i) lowered.bytes[i] = ToLowerMacRoman(lowered.bytes[i]);
    u16 store[20] = {};
    BoundedArray<u16> tags;
    tags.View(store, 20);
    // The lookups run with case mode 0; the caller's value is put back before the return.
    const u16 caseMode = gCaseMode;
    gCaseMode = 0;
    bool held = false;
    for (i16 section : {kSectionCapital, kSectionCapitals}) {
        u16 count = 0;
        LookupReserved(kModeFrenchPlain, section, lowered.s, tags, count);
        // At most 20 results per section are compared, and the first match ends both loops.
        for (u16 j = 0; j < count && j < 20 && !held; ++j) held = gWordLemmaRefs[j] == k.r;
        if (held) break;
    }
    gCaseMode = caseMode;
    return held;
}

bool ReadFromFrenchCapitals(const BaseCall& k) {
    // Only a nonzero reference qualifies, and only for class 0x40 or a word with a nonzero case
    // mode.
    if (k.r == 0 || (k.c != 0x40 && k.record.WordCaseMode == 0)) return false;
    // Table set 3 is selected before the index is read, so the bounds below come from that set's
    // index.
    SelectLanguageTables(3);
    const u32 from = gDictPrefixIndex.count > 9 ? gDictPrefixIndex.data[9].Offset : 0;
    const u32 to = gDictPrefixIndex.count > 11 ? gDictPrefixIndex.data[11].Offset : 0;
    // The reference must lie strictly between the offsets of index entries 9 and 11. An index too
    // short gives a bound of 0, and then no reference qualifies.
    bool french = k.r > from && k.r < to;
    // Class 0x40 is accepted on the range alone; any other reading must be confirmed by the
    // capital sections themselves.
    if (french && k.c != 0x40) french = HeldByFrenchCapitals(k);
    // On failure set 0 is selected again here, because the caller's scope stays inactive in that
    // case.
    if (!french) SelectLanguageTables(0);
    return french;
}

// "Russell's", "Smiths'": the possessive reading of a capitalised word
// carries the lemma reference of the name it was built on, and names are
// filed with the other language's tables, so the lemma walk cannot read it.
// When the stem is a name, the name as written is the base form.
bool NamePossessiveBase(BaseCall& k) {
    if (k.french || (k.c != '8' && k.c != 'B')) return false;
    const BoundedString& text = k.record.WordText;
    const i32 n = GetStringLength(text);
    // An all-capital word arrives lowered; its case mode keeps the capital.
    if (n < 3 || (k.record.WordCaseMode <= 0 && !IsUpperMacRoman(TextAt(text, 0)))) return false;
    i32 stem = 0;
    // "x's" cuts two bytes and "xs'" cuts one, so "Russell's" (9 bytes) gives a stem of 7,
    // "Russell". A stem under 2 bytes, as in "A's", is refused.
    if (IsApostrophe(TextAt(text, n - 2)) && TextAt(text, n - 1) == 's') stem = n - 2;
    else if (IsApostrophe(TextAt(text, n - 1)) && TextAt(text, n - 2) == 's') stem = n - 1;
    if (stem < 2) return false;
    Work36 w;
    w.Set(text.data, stem);
    w.bytes[0] = ToUpperMacRoman(w.bytes[0]);
    for (i32 i = 1; i < stem; ++i) w.bytes[i] = ToLowerMacRoman(w.bytes[i]);
    u16 store[20] = {};
    BoundedArray<u16> tags;
    tags.View(store, 20);
    u16 found = 0;
    LookupWordForm(kModeEnglishPlain, w.s, tags, found);
    bool name = false;
    // The candidate, with a capital initial and the rest lowered, is a name when any reading found
    // has class byte 0x40.
    for (u16 i = 0; i < found && i < 20; ++i) name = name || (store[i] >> 8) == 0x40;
    if (!name) return false;
    // A text written with a capital keeps its stem as written, inner capitals included; a lowered
    // text takes the candidate.
    if (IsUpperMacRoman(TextAt(text, 0))) TextSet(k.base, text.data, stem);
    else TextSet(k.base, w.s);
    return true;
}

}  // namespace

// Builds the base form of the word at wordIndex into base and returns its category code, which the
// main path also stores in GroupMark. The returns for an unplaced reference, reference 8, the
// fixed references and forms kept as written skip Clean and leave GroupMark as it was.
u16 GetTokenBaseForm(i16 wordIndex, BoundedString& base) {
    WordRecord& record = gWords[wordIndex];
    BaseCall k{record, base, gCheckingLanguage != 0};
    // base starts empty, so any path that sets nothing returns an empty base.
    TextSet(base, "");
    k.c = record.ReadingClasses[0];
    k.f = record.ReadingFeatures[0];
    k.m = record.ReadingMarks[0];
    k.r = record.ReadingLemmaRefs[0];
    FrenchScope scope;
    // Only the English check looks in the French capitals. This must come before b0, b1 and the
    // code are read, since it switches the dictionary those reads use.
    if (!k.french) scope.active = ReadFromFrenchCapitals(k);
    k.b0 = DictBodyByte(k.r);
    k.b1 = DictBodyByte(k.r + 1);
    k.code = CategoryCode(k, wordIndex);
    // A possessive of a name returns with the name as its base, before any stem lookup.
    if (NamePossessiveBase(k)) {
        Clean(base);
        record.GroupMark = static_cast<u8>(k.code);
        return k.code;
    }
    // Class 0x40 takes no stem; its base is set from the separator text below.
    bool rawText = k.c == 0x40;
    i32 outcome = 0;
    if (!rawText) {
        const LemmaStem& stem = StemAt(k);
        // A reference before the first section (the dictionary's head) is
        // a word with no lemma in the dictionary, a punctuation sign or an
        // unknown word: it keeps the code of its class. Only a reference
        // in the last section or beyond gives none.
        const bool head = gDictPrefixIndex.count > 1 && k.r < gDictPrefixIndex.data[1].Offset;
        // A reference in the last section or beyond returns 2 with an empty base.
        if (stem.section < 0 && !head) {
            TextSet(base, "");
            return 2;
        }
        if (k.r == 8) return k.code;
        // Fixed references below 80 have no stem. Four of them spell their base and return a fixed
        // code (English reference 40 gives "I" and 3); the others go on with an empty base.
        if (k.r < 80) {
            const char* fixed = nullptr;
            u16 result = 0;
            if (!k.french && k.r == 40) fixed = "I", result = 3;
            else if (!k.french && k.r == 60) fixed = "a", result = 7;
            else if (k.french && k.r == 60) fixed = MR("à"), result = 15;
            else if (k.french && k.r == 62) fixed = "y", result = 3;
            if (fixed != nullptr) {
                TextSet(base, fixed);
                return result;
            }
        } else {
            outcome = stem.outcome;
            k.lastByte = stem.lastByte;
            if (stem.textSet) TextSet(base, stem.text, stem.length);
        }
        // A class 'B' word whose first byte is a digit from 1 to 9 keeps its own text.
        if (k.c == 'B' && TextAt(record.WordText, 0) >= '1' && TextAt(record.WordText, 0) <= '9') {
            TextSet(base, record.WordText);
            return k.code;
        }
        // Outcome 1 appends a model ending and outcome 2 a letter or suffix; outcome 0 leaves the
        // stem text as it stands.
        if (outcome == 1) {
            // Some English verb-coded forms keep the word as written. Codes 12 and 13 do so with
            // feature 12, no "ing" or "ed" ending and a function code other than 77; code 12 does
            // so with feature 0.
            if (!k.french && (k.code == 12 || k.code == 13) && k.f == 12 && !TextEndsWith(record.WordText, "ing") &&
                !TextEndsWith(record.WordText, "ed") && record.FunctionCode != 77) {
                TextSet(base, record.WordText);
                return k.code;
            }
            if (!k.french && k.code == 12 && k.f == 0) {
                TextSet(base, record.WordText);
                return k.code;
            }
            ModelEnding(k);
        } else if (outcome == 2) {
            LetterOrSuffixEnding(k);
        }
    }
    const u16 code = k.code;
    // For class 0x40 and the codes listed, the base becomes the separator text, replacing whatever
    // the stem gave.
    if (rawText || code == 10 || (code >= 15 && code <= 25) || code == 69 ||
        (code == 3 && record.ReadingCategories[0] != 1) || (code == 8 && (k.c == 'R' || k.c == 'S')))
        TextSet(base, record.SeparatorText);
    if (k.r == 4) LowerFromWordText(k);
    // Clean runs before the language changes, so the French prefix tests read a base whose marks
    // are already turned back into characters.
    Clean(base);
    if (k.french) FrenchSpecials(k);
    else EnglishSpecials(k);
    record.GroupMark = static_cast<u8>(code);
    return code;
}
