// Which questions a memo has been asked before. A memo keeps a question at
// its second asking, so the first one must be told apart cheaply: each
// question's hash picks a place that holds a two-byte mark of the last
// question that took it. A question finds its own mark when it was asked
// before (or, one time in 65,535, when another question with the same mark
// took its place: it is then kept at its first asking); a question whose
// place was taken by another since is asked "for the first time" again,
// which costs the memo one plain answer, never a wrong one. A mark of one
// byte would let one question in 255 of a text of distinct words through
// as asked before, and learning a question costs many plain answers.
//
// A table of single bits, shared by every question that falls on it, is
// set ever more densely as a text of distinct words goes by (a third of
// its questions find their bit set by 20,000 others and are learned for
// nothing); marks keep that share near zero in the same few pages. All
// zero at start (no mark is 0), so that the table lies in .bss.
#pragma once
#include <cstring>

#include "frame/types.h"

template <u32 kPlaceBits>
struct AskedQuestions {
    static_assert(kPlaceBits <= 16);
    static constexpr u32 kPlaces = 1u << kPlaceBits;
    u16 marks[kPlaces] = {};
    bool marked = false;  // a mark was written since the last clearing

    // Whether the question of this hash is asked for the first time (it is
    // then noted as asked).
    bool FirstAsking(u32 hash) {
        const u32 mixed = hash * 2654435761u;
        const u32 place = mixed >> (32 - kPlaceBits);
        // The sixteen bits below the place's.
        u16 mark = static_cast<u16>(mixed >> (16 - kPlaceBits));
        if (mark == 0) mark = 1;
        if (marks[place] == mark) return false;
        marks[place] = mark;
        marked = true;
        return true;
    }

    // A table never marked is left untouched: its pages are not written
    // (nor made resident) before the first question.
    void Clear() {
        if (!marked) return;
        std::memset(marks, 0, sizeof marks);
        marked = false;
    }
};
