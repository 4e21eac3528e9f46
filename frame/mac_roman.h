// Character routines on Mac Roman bytes, conversion between the host's
// Windows-1252 text and Mac Roman, and typographic flattening of words.
#pragma once
#include <cstring>

#include "frame/bounded_array.h"

// When exactly 1, the host already speaks Mac Roman and the four code-page
// conversions below leave their input unchanged.
extern u16 gMacRomanMode;

// Code-page tables, indexed by byte - 0x80 (bytes below 0x80 never change).
// A byte without a counterpart in the other code page becomes '?', so a
// converted text keeps its length and never gains an early terminator.
extern const u8 (&kWin1252ToMacRoman)[128];
extern const u8 (&kMacRomanToWin1252)[128];
inline constexpr u8 kNoCounterpartByte = '?';
// The host's soft hyphen (Windows-1252 0xAD) in converted text: Mac Roman
// has none, and its byte 0xF0 (the Apple logo) never comes from a
// Windows-1252 text. It stands inside a word without being part of its text
// (IsInvisibleInWord, frame/automata.h).
inline constexpr u8 kSoftHyphenByte = 0xF0;
// The one-character ellipsis "…".
inline constexpr u8 kEllipsisByte = 0xC9;

// Case mapping over ASCII and the accented pairs; other bytes unchanged.
// Å Ø Ì Ò and å ø ì ò have no partner.
u8 ToLowerMacRoman(u8 c);
u8 ToUpperMacRoman(u8 c);
// The same over the ASCII letters only; every other byte is unchanged.
inline constexpr u8 LowerAscii(u8 c) { return c >= 'A' && c <= 'Z' ? static_cast<u8>(c + 32) : c; }
inline u8 UpperAscii(u8 c) { return c >= 'a' && c <= 'z' ? static_cast<u8>(c - 32) : c; }
// Whether the n bytes at p are all ASCII (below 0x80), read eight at a
// time: such a text holds no accented letter, ligature or typographic sign.
// The last eight bytes overlap the ones before; a text of four to seven
// bytes is read as its first four and its last four.
inline bool IsAsciiText(const u8* p, u32 n) {
    constexpr u64 kHigh = 0x8080808080808080ull;
    if (n >= 8) {
        u64 v;
        for (u32 i = 0; i + 8 < n; i += 8) {
            std::memcpy(&v, p + i, 8);
            if ((v & kHigh) != 0) return false;
        }
        std::memcpy(&v, p + n - 8, 8);
        return (v & kHigh) == 0;
    }
    if (n >= 4) {
        u32 head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return ((head | tail) & 0x80808080u) == 0;
    }
    for (u32 i = 0; i < n; ++i)
        if (p[i] >= 0x80) return false;
    return true;
}
// Whether one of the n bytes at p is `a` or `b` (both at or above 0x80),
// read as IsAsciiText reads: a block without a high bit holds neither.
inline bool HoldsEitherHighByte(const u8* p, u32 n, u8 a, u8 b) {
    constexpr u64 kOnes = 0x0101010101010101ull;
    constexpr u64 kHigh = 0x8080808080808080ull;
    // A zero byte of v ^ a repeated is a byte a (exact for any zero byte).
    const auto holds = [a, b](u64 v) {
        const u64 x = v ^ (kOnes * a);
        const u64 y = v ^ (kOnes * b);
        return ((((x - kOnes) & ~x) | ((y - kOnes) & ~y)) & kHigh) != 0;
    };
    u64 v;
    if (n >= 8) {
        for (u32 i = 0; i + 8 < n; i += 8) {
            std::memcpy(&v, p + i, 8);
            if ((v & kHigh) != 0 && holds(v)) return true;
        }
        std::memcpy(&v, p + n - 8, 8);
        return (v & kHigh) != 0 && holds(v);
    }
    if (n >= 4) {
        u32 head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        v = static_cast<u64>(tail) << 32 | head;
        return (v & kHigh) != 0 && holds(v);
    }
    for (u32 i = 0; i < n; ++i)
        if (p[i] == a || p[i] == b) return true;
    return false;
}
// The number of bytes a..z that open the n bytes at p, read eight at a time
// as IsAsciiText reads.
u32 LeadingSmallAsciiLetters(const u8* p, u32 n);
// The same where `readable` bytes at p may be read (n of them the text).
u32 LeadingSmallAsciiLettersWithin(const u8* p, u32 n, u32 readable);
u16 IsUpperMacRoman(u8 c);
// Letters include 0x9B (õ, also the internal hyphen mark inside words);
// å ì ò ø and ß are not letters.
u16 IsLetterMacRoman(u8 c);
// The two tests as one table, for a caller that reads it per byte.
extern const u8 (&kMacRomanLetterFlags)[256];
inline constexpr u8 kUpperLetterBit = 1;
inline constexpr u8 kLetterBit = 2;

// Lower-case copy of src's text; writes clamp to dest and dest ends with a
// terminator.
void CopyLowerCase(BoundedString& dest, const BoundedString& src);
// 1 when the text contains a '.'.
u16 HasDotBeforeEnd(const BoundedString& s);

// In-place conversions of host text (Windows-1252) to and from Mac Roman.
void ConvertInputToMacRoman(BoundedString& s);
// The same for a text the caller has measured; no byte becomes a 0, so the
// text keeps its `length`.
void ConvertInputToMacRoman(BoundedString& s, u32 length);
void ConvertOutputFromMacRoman(char* text);
u8 ConvertCharToMacRoman(u8 c);
u8 ConvertCharFromMacRoman(u8 c);

// Reduces a word to plain characters: æ œ Æ Œ ﬁ ﬂ spelt out, curly and
// angle quotes made straight, '_' and dashes made '-', control characters
// (and with dropBlanks also the space and the non-breaking space) dropped.
// firstPos/secondPos receive the output positions of the first two æ/œ/Æ/Œ
// expansions, 65535 when there is none.
inline constexpr u16 kNoLigaturePos = 65535;
void FlattenMacRomanTypography(BoundedString& dest, const BoundedString& src, u16& firstPos,
                               u16& secondPos, u16 dropBlanks);
// The same for a source the caller has measured: `length` bytes.
void FlattenMacRomanTypography(BoundedString& dest, const BoundedString& src, u32 length, u16& firstPos,
                               u16& secondPos, u16 dropBlanks);
void FlattenMacRomanTypographyCString(BoundedString& dest, const char* text, u16& firstPos,
                                      u16& secondPos, u16 dropBlanks);
// The n bytes at p are letters that flatten to themselves, whatever the
// blanks mode (no ligature): the flattened text is the text.
bool LettersFlattenToThemselves(const u8* p, u32 n);

// A token as the paragraph holds it, read as its flattened form: a curly
// quote stands for the straight one ("it’s" is "it's"). 1-based position
// of the plain needle in the token, 0 when absent; equality of the whole.
i32 FindFlatCSubstring(const BoundedString& token, const char* needle);
bool FlatTextEquals(const BoundedString& token, const char* text);
