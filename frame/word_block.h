// A word's text block (kWordBlockBytes bytes, as records and the work
// strings of the words' analysis hold it) copied in a few wide moves.
#pragma once
#include <bit>
#include <cstring>

#include "frame/bounded_string.h"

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
