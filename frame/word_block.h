// A word's text block (kWordBlockBytes bytes, as records and the work
// strings of the words' analysis hold it) copied in a few wide moves.
#pragma once
#include <emmintrin.h>

#include <bit>
#include <cstring>

#include "frame/bounded_string.h"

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
