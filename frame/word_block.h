// A word's text block (kWordBlockBytes bytes, as records and the work
// strings of the words' analysis hold it) copied in a few wide moves.
#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>

#include "frame/bounded_string.h"

#if defined(__SSE2__)
// CopyWordBlock into two blocks at once (`to` and `copy`): the same
// length and the same bytes in both. The block is read as three blocks of
// sixteen bytes (at 0, 16 and 20, the last two overlapping): the first zero
// gives the length (35 where there is none: the text is cut to the block's
// last byte but one), and each block keeps the bytes below it, with no
// branch on the length.
[[gnu::always_inline]] inline i32 CopyWordBlockTwice(u8* to, u8* copy, const u8* from) {
    static_assert(kWordBlockBytes == 36, "blocks of sixteen bytes at 0, 16 and 20");
    const auto load = [from](u32 at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)); };
    const __m128i a = load(0);
    const __m128i b = load(16);
    const __m128i c = load(20);
    const __m128i none = _mm_setzero_si128();
    const auto zeros = [none](__m128i v) { return static_cast<u64>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, none))); };
    const u64 marks = zeros(a) | zeros(b) << 16 | zeros(c) << 20 | u64{1} << 35;
    const i32 n = std::countr_zero(marks);
    const __m128i length = _mm_set1_epi8(static_cast<char>(n));
    const auto below = [length](__m128i v, char at) {
        const __m128i index = _mm_setr_epi8(at, at + 1, at + 2, at + 3, at + 4, at + 5, at + 6, at + 7, at + 8,
                                            at + 9, at + 10, at + 11, at + 12, at + 13, at + 14, at + 15);
        return _mm_and_si128(v, _mm_cmpgt_epi8(length, index));
    };
    const __m128i keptA = below(a, 0);
    const __m128i keptB = below(b, 16);
    const __m128i keptC = below(c, 20);
    for (u8* out : {to, copy}) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), keptA);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), keptB);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 20), keptC);
    }
    return n;
}
#else
namespace word_block {
constexpr u64 kOnes = 0x0101010101010101ull;
// The high bit of every zero byte of v, and maybe of bytes above the
// lowest zero: the lowest mark is exact.
constexpr u64 ZeroMarks(u64 v) { return (v - kOnes) & ~v & 0x80 * kOnes; }
// Word K holds the text's first zero (`zero`: its marks): it keeps its
// bytes below it, the words after it and the tail are zeros. K is a
// constant, so that the stores are all of fixed size (a loop of clears
// becomes a library call).
template <u32 K>
[[gnu::always_inline]] inline i32 End(u8* to, u8* copy, u64* w, u64 zero) {
    const u64 below = zero & (0 - zero);
    w[K] &= (below >> 7) - 1;
    if constexpr (K < 1) w[1] = 0;
    if constexpr (K < 2) w[2] = 0;
    if constexpr (K < 3) w[3] = 0;
    std::memcpy(to, w, 32);
    std::memset(to + 32, 0, 4);
    std::memcpy(copy, w, 32);
    std::memset(copy + 32, 0, 4);
    return static_cast<i32>(8 * K + (static_cast<u32>(std::countr_zero(below)) >> 3));
}
}  // namespace word_block

// CopyWordBlock into two blocks at once (`to` and `copy`): the same
// length and the same bytes in both, each word of the text read once.
[[gnu::always_inline]] inline i32 CopyWordBlockTwice(u8* to, u8* copy, const u8* from) {
    static_assert(kWordBlockBytes == 36, "four words of eight bytes and one of four");
    using word_block::ZeroMarks;
    u64 w[4];
    u32 tail = 0;
    std::memcpy(w, from, 32);
    std::memcpy(&tail, from + 32, 4);
    if (const u64 z = ZeroMarks(w[0]); z != 0) return word_block::End<0>(to, copy, w, z);
    if (const u64 z = ZeroMarks(w[1]); z != 0) return word_block::End<1>(to, copy, w, z);
    if (const u64 z = ZeroMarks(w[2]); z != 0) return word_block::End<2>(to, copy, w, z);
    if (const u64 z = ZeroMarks(w[3]); z != 0) return word_block::End<3>(to, copy, w, z);
    const u32 zero = (tail - 0x01010101u) & ~tail & 0x80808080u;
    // No zero at all: the text is cut to the block's last byte but one.
    const u32 below = zero == 0 ? 0x80000000u : zero & (~zero + 1);
    tail &= (below >> 7) - 1;
    std::memcpy(to, w, 32);
    std::memcpy(to + 32, &tail, 4);
    std::memcpy(copy, w, 32);
    std::memcpy(copy + 32, &tail, 4);
    return static_cast<i32>(32 + (static_cast<u32>(std::countr_zero(below)) >> 3));
}
#endif
