/*
 * Implements the BoundedString text operations declared in the header. Private byte helpers do the
 * work (append, copy, search, compare, span copy, code-list lookup), and each public function
 * first checks that its strings are valid, then passes a data pointer and a length to one of them.
 * Lengths come from GetStringLength, so a text ends at its first zero byte or at its count.
 * AddUniqueSuggestion also writes the shared gSuggestionFlags and gPendingSuggestionFlag.
 */
#include "frame/bounded_string.h"

#include <bit>
#include <cstring>

#include "frame/settings.h"
#include "frame/tables.h"

namespace {

// A null text counts as empty, so the C-string callers need no test of their own.
u32 CLength(const char* text) { return text == nullptr ? 0 : static_cast<u32>(std::strlen(text)); }

// Appends n bytes of p to dest's text, cut to the free room.
void AppendBytes(BoundedString& dest, const u8* p, i32 n) {
    i32 len = GetStringLength(dest);
    // dest.last is the final slot, and it must stay free for the terminator: with count 36 (last
    // 35) and a 10-byte text, 25 bytes fit. A text that fills all of count has length count, which
    // makes room -1.
    i32 room = dest.last - len;
    if (room < 0) return;  // no terminator: nothing fits
    if (n > room) n = room;
    for (i32 k = 0; k < n; ++k) dest[len + k] = p[k];
    dest[len + n] = 0;
}

// Replaces dest's text with n bytes of p, cut to dest.last characters; the
// rest of dest is cleared.
void CopyBytes(BoundedString& dest, const u8* p, i32 n) {
    if (dest.count == 0) return;
    if (n > dest.last) n = dest.last;
    if (n < 0) n = 0;
    // memmove keeps the copy correct when p lies inside dest's own buffer.
    if (n > 0) std::memmove(dest.data, p, static_cast<size_t>(n));
    // Clears from the terminator to the end of the buffer: with n 5 and count 36, that is 31 zero
    // bytes.
    std::memset(dest.data + n, 0, dest.count - static_cast<u32>(n));
}

// The position is 1-based, and the loop stops where the needle would run past the text: for hay
// "abcab" the needle "ca" gives 3.
i32 FindBytes(const BoundedString& hay, const u8* needle, i32 n) {
    i32 h = GetStringLength(hay);
    if (n > h) return 0;
    if (n == 0) return 1;
    for (i32 p = 0; n <= h - p; ++p) {
        if (std::memcmp(hay.data + p, needle, static_cast<size_t>(n)) == 0) return p + 1;
    }
    return 0;
}

// Stops at the first differing byte or at a terminator both texts share, and never reads past
// limit.
u16 CompareBytes(const u8* a, const u8* b, u32 limit) {
    for (u32 k = 0; k < limit; ++k) {
        if (a[k] != b[k]) return a[k] < b[k] ? kCompareLess : kCompareGreater;
        if (a[k] == 0) break;
    }
    return kCompareEqual;
}

// Substring copy with 32-bit positions; bound is the text length or the
// buffer capacity.
void CopySpan(const BoundedString& src, i32 start, i32 len, BoundedString& dest, i64 bound) {
    // start is 1-based, so the span's last position is start + len - 1. With start 3 and len 4 on
    // a text of length 5 that is 6, past the bound, and nothing is copied. dest needs len + 1
    // slots for the terminator.
    if (src.valid == 0 || dest.valid == 0) return;
    if (len < 0 || start < 1) return;
    if (static_cast<i64>(len) + 1 > static_cast<i64>(dest.count)) return;
    if (static_cast<i64>(start) + len - 1 > bound) return;
    std::memmove(dest.data, src.data + (start - 1), static_cast<size_t>(len));
    dest.data[len] = 0;
}

// Widths outside 1 to 10 have no list, so CopyCodeFromTable leaves dest unchanged.
BoundedString* EndingList(u8 width) {
    switch (width) {
        case 1: return &gEndings1;
        case 2: return &gEndings2;
        case 3: return &gEndings3;
        case 4: return &gEndings4;
        case 5: return &gEndings5;
        case 6: return &gEndings6;
        case 7: return &gEndings7;
        case 8: return &gEndings8;
        case 9: return &gEndings9;
        case 10: return &gEndings10;
        default: return nullptr;
    }
}

}  // namespace

// Texts are mostly words of a few letters, where a library scan costs more
// in setting up than in scanning: eight bytes are tested at a time (the
// lowest flagged byte of a word is its first 0; bytes past the count are
// never read).
i32 GetStringLength(const BoundedString& s) {
    if (s.valid == 0 || s.count == 0 || s.data == nullptr) return 0;
    const u8* p = s.data;
    const u32 n = s.count;
    u32 i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= n; i += 8) {
            u64 v;
            std::memcpy(&v, p + i, 8);
            // The flag is exact only on the lowest zero byte, since a borrow can flag bytes above
            // it. For "cat\0" the lowest flag is bit 31, and 31 >> 3 gives length 3.
            const u64 zero = (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
            if (zero != 0) return static_cast<i32>(i + (static_cast<u32>(std::countr_zero(zero)) >> 3));
        }
    }
    // Finishes the bytes the eight-byte loop leaves over; on big-endian hosts it scans the whole
    // text.
    for (; i < n; ++i)
        if (p[i] == 0) return static_cast<i32>(i);
    return static_cast<i32>(n);
}

u64 PackedCaselessText(const BoundedString& s, u32 longest) {
    const u32 room = s.valid != 0 && s.data != nullptr ? s.count : 0;
    constexpr u64 kOnes = 0x0101010101010101ull;
    u32 n = 0;
    u64 v = 0;
    if (room >= 8) {
        // Eight bytes at once: the text ends at the lowest zero byte.
        std::memcpy(&v, s.data, 8);
        const u64 zero = (v - kOnes) & ~v & 0x80 * kOnes;
        // When none of the eight bytes is zero, n is 8 and the test below gives 0.
        n = zero == 0 ? 8 : static_cast<u32>(std::countr_zero(zero)) >> 3;
    } else {
        while (n < room && s.data[n] != 0) {
            v |= u64{s.data[n]} << (8 * n);
            ++n;
        }
    }
    if (n == 0 || n > longest || n > 7) return 0;
    // For "Le", v holds 'L' and 'e' in its two low bytes. Setting 0x20 turns them into 'l' and
    // 'e', and the mask drops every byte past the text.
    return (v | 0x20 * kOnes) & ((u64{1} << (8 * n)) - 1);
}

void AppendString(BoundedString& dest, const BoundedString& src) {
    if (dest.valid == 0 || src.valid == 0) return;
    AppendBytes(dest, src.data, GetStringLength(src));
}

void AppendCString(BoundedString& dest, const char* text) {
    if (dest.valid == 0) return;
    AppendBytes(dest, reinterpret_cast<const u8*>(text), static_cast<i32>(CLength(text)));
}

void AppendBytesToString(BoundedString& dest, const u8* p, i32 n) {
    if (dest.valid == 0 || n <= 0) return;
    AppendBytes(dest, p, n);
}

void CopyBytesToString(BoundedString& dest, const u8* p, i32 n) { CopyBytes(dest, p, n); }

void CopyString(BoundedString& dest, const BoundedString& src) {
    if (dest.valid == 0 || src.valid == 0) return;
    CopyBytes(dest, src.data, GetStringLength(src));
}

void CopyCString(BoundedString& dest, const char* text) {
    if (dest.valid == 0) return;
    CopyBytes(dest, reinterpret_cast<const u8*>(text), static_cast<i32>(CLength(text)));
}

void ExportString(char* buffer, const BoundedString& s, u32 size) {
    if (buffer == nullptr || size == 0) return;
    u32 len = static_cast<u32>(GetStringLength(s));
    // The text and its terminator must both fit, so a 5-byte text needs a size of at least 6.
    if (len >= size) {
        buffer[0] = 0;
        return;
    }
    if (len > 0) std::memcpy(buffer, s.data, len);
    buffer[len] = 0;
}

i32 FindSubstring(const BoundedString& hay, const BoundedString& needle) {
    return FindBytes(hay, needle.data, GetStringLength(needle));
}

i32 FindCSubstring(const BoundedString& hay, const char* needle) {
    return FindBytes(hay, reinterpret_cast<const u8*>(needle), static_cast<i32>(CLength(needle)));
}

u16 CompareStrings(const BoundedString& a, const BoundedString& b) {
    if (a.valid == 0 || b.valid == 0) return kCompareEqual;
    return CompareBytes(a.data, b.data, a.count < b.count ? a.count : b.count);
}

u16 CompareWordText(const BoundedString& s, const char* text) {
    if (s.valid == 0) return kCompareEqual;
    // The limit takes in the literal's terminator: s "abc" against "ab" compares 'c' with 0 and is
    // greater.
    u32 wanted = CLength(text) + 1;
    u32 limit = s.count < wanted ? s.count : wanted;
    if (text == nullptr) text = "";
    return CompareBytes(s.data, reinterpret_cast<const u8*>(text), limit);
}

void CopySubstring(const BoundedString& src, i16 start, i16 len, BoundedString& dest) {
    CopySpan(src, start, len, dest, GetStringLength(src));
}

void CopySubstringRaw(const BoundedString& src, i16 start, i16 len, BoundedString& dest) {
    CopySpan(src, start, len, dest, src.count);
}

void CopyCodeFromTable(u8 width, u32 index, BoundedString& dest) {
    const BoundedString* list = EndingList(width);
    if (list == nullptr) return;
    // Positions stay 64-bit so that a large index can never wrap back into
    // the list.
    i64 start = static_cast<i64>(index) * width + 1;
    // The whole code must lie inside the list.
    if (start + width - 1 > static_cast<i64>(list->count)) return;
    CopySpan(*list, static_cast<i32>(start), width, dest, list->count);
}

i16 AddUniqueSuggestion(const BoundedString& candidate, i16& count,
                        BoundedArray<BoundedString>& list) {
    bool found = false;
    // Only the first count entries are searched for a duplicate.
    for (i32 k = 0; k < count && !found; ++k) found = CompareStrings(list[k], candidate) == kCompareEqual;
    // The capacity is the list's, at most one entry per cost-mark slot.
    const u32 capacity = list.count < gSuggestionFlags.count ? list.count : gSuggestionFlags.count;
    bool full = count < 0 || static_cast<u32>(count) >= capacity;
    if (!found && !full && GetStringLength(candidate) >= 2) {
        CopyString(list[count], candidate);
        // The pending flag goes to the slot of the added entry, and it is cleared only when an
        // entry is added.
        gSuggestionFlags[count] = gPendingSuggestionFlag;
        ++count;
        gPendingSuggestionFlag = 0;
    }
    // Reports full past 23 entries even while the capacity allows more.
    return (count > 23 || static_cast<u32>(count) >= capacity) ? 1 : 0;
}
