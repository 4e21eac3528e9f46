// The common token of a paragraph tokenizer read from the tokenizer's table
// in one pass (see RunPlainWord in frame/automata.h): in line here, so that
// a walk over a sentence's tokens reads its words without a call each.
#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>

#include "frame/bounded_array.h"

// A step of a tokenizer's table (frame/automata.cpp): the next state
// (clamped) in the low bits, kStepMarks when the character belongs to the
// token, kStepEnds when the match ends it; kColumnUnfilled for a byte whose
// column is not filled yet.
inline constexpr u8 kColumnUnfilled = 0xFF;
inline constexpr u8 kStepMarks = 0x80;
inline constexpr u8 kStepEnds = 0x40;
inline constexpr u8 kStepNext = 0x1F;

// How a tokenizer's table reads a run of ASCII letters: the state every
// letter leads to from state 0 and keeps (0: the table reads letters
// otherwise), whether a blank before the run is passed, and whether no
// letter is invisible in words. `stepAt` is the table's rows (null: there
// is no table to read in line, RunPlainWord reads the token).
struct PlainWordReader {
    const u8 (*stepAt)[256] = nullptr;
    u8 letterState = 0;
    bool blankPassed = false;
    bool lettersVisible = false;
};

namespace plain_word {

// How the blank after a word of a reader's letters ends it, read from the
// table once for the many words a loop reads: `known` when the blank's
// column is filled and its step takes no character; `nextRow` then the row
// of the state that step leads to, whose step for the byte after the blank
// must be none (null: the blank ends the word whatever follows).
struct BlankAfterWord {
    bool known = false;
    const u8* nextRow = nullptr;
};

inline BlankAfterWord BlankAfterWordOf(const PlainWordReader& r) {
    BlankAfterWord b;
    if (r.stepAt == nullptr || r.letterState == 0) return b;
    const u8 step = r.stepAt[r.letterState][' '];
    if (step == kColumnUnfilled || (step & kStepMarks) != 0) return b;
    b.known = true;
    if (step != 0 && (step & kStepEnds) == 0) b.nextRow = r.stepAt[step & kStepNext];
    return b;
}

// What Read gives when a column it needs is not filled yet.
inline constexpr i32 kUnfilled = -1;

inline bool IsAsciiLetter(u8 c) { return static_cast<u8>((c | 0x20) - 'a') < 26; }

#if defined(__SSE2__)
// The bytes of the sixteen in v that are no ASCII letter, one bit each:
// (c | 0x20) - 'a' below 26, as IsAsciiLetter tests it, compared signed
// with the top bit turned over.
[[gnu::always_inline]] inline u32 NotAsciiLetters16(__m128i v) {
    v = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i turned = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>('a' + 128)));
    const __m128i letters = _mm_cmplt_epi8(turned, _mm_set1_epi8(static_cast<char>(-128 + 26)));
    return ~static_cast<u32>(_mm_movemask_epi8(letters)) & 0xFFFF;
}

[[gnu::always_inline]] inline __m128i Load16(const u8* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// The first of the bytes at text[pos, end) that is no blank, or end (pos
// where pos >= end). Sixteen bytes at a time while they lie below
// `readable`, the bytes the text holds: a byte past end may be read there,
// and the answer is cut back to end.
[[gnu::always_inline]] inline i32 BlankRunEnd(const u8* text, i32 pos, i32 end, [[maybe_unused]] i32 readable) {
#if defined(__SSE2__)
    const auto blanks = [text](i32 at) {
        return static_cast<u32>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load16(text + at), _mm_set1_epi8(' '))));
    };
    // The first sixteen, which most often end the run (one blank between
    // words), are read apart from the loop, whose own tests are then not
    // run before the first read.
    if (pos < end && pos + 16 <= readable) {
        u32 b = blanks(pos);
        while (b == 0xFFFF) {
            pos += 16;
            if (pos >= end || pos + 16 > readable) break;
            b = blanks(pos);
        }
        if (b != 0xFFFF) {
            const i32 at = pos + std::countr_zero(~b);
            return at < end ? at : end;
        }
    }
#endif
    while (pos < end && text[pos] == ' ') ++pos;
    return pos;
}

// Length of the run of ASCII letters at text[pos, end), pos < end: sixteen
// bytes at a time while they lie below `readable` (as BlankRunEnd), then
// eight at a time (as IsPlainLetterText tests them), the first byte that
// is no letter found from the lowest flagged byte, where no borrow or
// carry reaches.
[[gnu::always_inline]] inline i32 LetterRunEnd(const u8* text, i32 pos, i32 end, [[maybe_unused]] i32 readable) {
#if defined(__SSE2__)
    // The first sixteen apart from the loop, as in BlankRunEnd: most words
    // end in them.
    if (pos + 16 <= readable) {
        u32 other = NotAsciiLetters16(Load16(text + pos));
        while (other == 0) {
            if (pos + 16 >= end) return end;
            pos += 16;
            if (pos + 16 > readable) break;
            other = NotAsciiLetters16(Load16(text + pos));
        }
        if (other != 0) {
            const i32 at = pos + std::countr_zero(other);
            return at < end ? at : end;
        }
    }
#endif
    constexpr u64 kOnes = 0x0101010101010101ull;
    constexpr u64 kHigh = 0x8080808080808080ull;
    for (; pos + 8 <= end; pos += 8) {
        u64 v;
        std::memcpy(&v, text + pos, 8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        const u64 x = v | 0x20 * kOnes;
        const u64 flagged = (((x - 'a' * kOnes) & ~x) | (x + (127 - 'z') * kOnes) | x) & kHigh;
        if (flagged != 0) return pos + (std::countr_zero(flagged) >> 3);
    }
    while (pos < end && IsAsciiLetter(text[pos])) ++pos;
    return pos;
}


// The run of ASCII letters at text[pos, end), pos < end, after the blanks
// there when `blanks` says so: from its first letter to the first byte past
// it, `to` (cut back to end); false where no letter opens it. A word and
// the blank before it most often lie in the sixteen bytes at pos, which
// one read then tells apart.
[[gnu::always_inline]] inline bool LetterRun(const u8* text, i32 pos, i32 end, [[maybe_unused]] i32 readable,
                                             bool blanks, i32& from, i32& to) {
#if defined(__SSE2__)
    if (pos + 16 <= readable) {
        const __m128i v = Load16(text + pos);
        const u32 blank = blanks ? static_cast<u32>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))) : 0;
        const u32 skipped = static_cast<u32>(std::countr_zero(~blank));
        if (skipped < 16) {
            const u32 other = NotAsciiLetters16(v) >> skipped;
            from = pos + static_cast<i32>(skipped);
            if (from >= end || (other & 1) != 0) return false;
            if (other != 0) {
                const i32 at = from + std::countr_zero(other);
                to = at < end ? at : end;
            } else {
                to = pos + 16 >= end ? end : LetterRunEnd(text, pos + 16, end, readable);
            }
            return true;
        }
    }
#endif
    if (blanks) pos = BlankRunEnd(text, pos, end, readable);
    if (pos >= end || !IsAsciiLetter(text[pos])) return false;
    from = pos;
    to = LetterRunEnd(text, pos, end, readable);
    return true;
}

// Read on a text whose `readable` bytes hold [start, end): 0 <= start,
// end <= readable, and r reads letters (r.letterState != 0). `blank`:
// BlankAfterWordOf(r), or nothing known.
template <typename StepAt>
[[gnu::always_inline]] inline i32 ReadWithin(const PlainWordReader& r, const u8* bytes, i32 start, i32 end,
                                             i32 readable, i32& first, i32& last, StepAt stepAt,
                                             const BlankAfterWord& blank = {}) {
    if (start >= end) return 0;
    i32 from = 0, pos = 0;
    if (!LetterRun(bytes, start, end, readable, r.blankPassed, from, pos)) return 0;
    // What ends the run must end the token without taking a character: a
    // byte the state has no step for, or one taken unmarked (the blank
    // after a word) followed by a byte its state has none for. The blank,
    // which ends most words, is read as `blank` tells when it is known.
    if (pos < end && bytes[pos] == ' ' && blank.known) {
        if (blank.nextRow != nullptr && pos + 1 < end) {
            const u8 next = blank.nextRow[bytes[pos + 1]];
            if (next == kColumnUnfilled) return kUnfilled;
            if (next != 0) return 0;
        }
    } else if (pos < end) {
        const u8 step = stepAt(r.letterState, bytes[pos]);
        if (step == kColumnUnfilled) return kUnfilled;
        if ((step & kStepMarks) != 0) return 0;
        if (step != 0 && (step & kStepEnds) == 0 && pos + 1 < end) {
            const u8 next = stepAt(step & kStepNext, bytes[pos + 1]);
            if (next == kColumnUnfilled) return kUnfilled;
            if (next != 0) return 0;
        }
    }
    first = from;
    last = pos - 1;
    return r.lettersVisible ? 2 : 1;
}

// RunPlainWord on a table read as `r` tells, whose step for a state and a
// byte `stepAt` gives (kColumnUnfilled for a column not filled yet, which
// gives the word up: kUnfilled).
template <typename StepAt>
[[gnu::always_inline]] inline i32 Read(const PlainWordReader& r, const BoundedString& text, i32 start, i32 end,
                                       i32& first, i32& last, StepAt stepAt) {
    if (r.letterState == 0 || text.valid == 0 || start < 0) return 0;
    const i32 readable = static_cast<i32>(text.count);
    return ReadWithin(r, text.data, start, end < readable ? end : readable, readable, first, last, stepAt);
}

}  // namespace plain_word

// RunPlainWord through a reader with rows (see PlainWordReaderOf): its result
// 0, 1 or 2, or plain_word::kUnfilled when RunPlainWord must read the token.
[[gnu::always_inline]] inline i32 ReadPlainWordWith(const PlainWordReader& r, const BoundedString& text, i32 start,
                                                    i32 end, i32& first, i32& last) {
    return plain_word::Read(r, text, start, end, first, last,
                            [&r](u32 state, u8 c) { return r.stepAt[state][c]; });
}

// The same on the `readable` bytes at `bytes`, as plain_word::ReadWithin
// takes them: for a loop that checks the text and reads the blank's steps
// (plain_word::BlankAfterWordOf) once for all its tokens.
[[gnu::always_inline]] inline i32 ReadPlainWordWithin(const PlainWordReader& r, const plain_word::BlankAfterWord& blank,
                                                      const u8* bytes, i32 start, i32 end, i32 readable, i32& first,
                                                      i32& last) {
    return plain_word::ReadWithin(
        r, bytes, start, end, readable, first, last, [&r](u32 state, u8 c) { return r.stepAt[state][c]; }, blank);
}
