// A bounded memo of section walks. The words of real text repeat, and so
// do the walks of their lookups: a walk's outcome is a function of its
// arguments (mode, section, key, the incoming count and the size of the
// tag array) and of the dictionary tables, so a repeated walk can hand back
// what it wrote the first time instead of reading the entries again.
//
// While a walk runs, every analysis slot it writes is marked in the record
// on top (gSectionWalkWrites); at its end the memo keeps the final value of
// each marked slot, the count and the answer. A walk that read a slot, went
// out of the slots' range, reported a data fault or made a nested lookup is
// not kept (its outcome may depend on more than its arguments).
//
// Each language's outcomes hold for one set of its tables: its body, the
// install count and the letter table; they are forgotten when any of them
// changes. Walks that write more than a few slots are not kept, and a walk
// is kept at its second asking: one asked once (most of a text on many
// subjects) neither reads nor writes a slot. Fixed storage (about 0.6 MB,
// all zero at start, so it lies in .bss), no allocation; its slots are
// taken in order, so that the pages a process touches grow with what it
// keeps, not with the size of the memo.
#pragma once
#include "frame/bounded_array.h"
#include "frame/types.h"

// Slots written by the walk in progress.
struct SectionWalkWrites {
    u32 tags = 0;   // bit i: tags[i]
    u32 bytes = 0;  // bit i: gWordAnalysisBytes[i]
    u32 refs = 0;   // bit i: gWordLemmaRefs[i]
    bool kept = true;  // false: the outcome is not to be remembered
};
// The record of the innermost walk in progress, or null.
extern SectionWalkWrites* gSectionWalkWrites;

// Marks a write of slot `index` of the walk's tag array (which = 0), of
// gWordAnalysisBytes (1) or of gWordLemmaRefs (2), whose last index is
// `last`; a write the array would clamp is not remembered.
inline void NoteSlotWrite(int which, i32 index, i32 last) {
    SectionWalkWrites* w = gSectionWalkWrites;
    if (w == nullptr) return;
    if (index < 0 || index > last || index >= 32) {
        w->kept = false;
        return;
    }
    u32& mask = which == 0 ? w->tags : which == 1 ? w->bytes : w->refs;
    mask |= 1u << index;
}
// The walk in progress cannot be remembered (it read a slot or looked
// something else up).
inline void ForgetSectionWalk() {
    if (gSectionWalkWrites != nullptr) gSectionWalkWrites->kept = false;
}

// While a pause is in force the memo is neither asked nor filled: the
// suggestion search looks up thousands of made-up words once each, which
// would only push the words of the text out.
extern u32 gSectionMemoPauses;
struct SectionMemoPause {
    SectionMemoPause() { ++gSectionMemoPauses; }
    ~SectionMemoPause() { --gSectionMemoPauses; }
    SectionMemoPause(const SectionMemoPause&) = delete;
    SectionMemoPause& operator=(const SectionMemoPause&) = delete;
};

// The word memo (word_memo.h) knows more of a walk's question than the walk
// does. While it analyses a question asked for the first time, walks that
// no outer walk records pass the memo by, neither asked nor marked: most
// such words are never asked again. While it learns a question at its
// second asking, every walk is kept at its first asking, as the marks of
// the word's first asking would have had it.
extern u32 gSectionMemoPassings;
extern u32 gSectionMemoLearnings;
struct SectionMemoPassing {
    SectionMemoPassing() { ++gSectionMemoPassings; }
    ~SectionMemoPassing() { --gSectionMemoPassings; }
    SectionMemoPassing(const SectionMemoPassing&) = delete;
    SectionMemoPassing& operator=(const SectionMemoPassing&) = delete;
};
// For a question whose first asking passed the memo by (`on`).
struct SectionMemoLearning {
    bool on;
    explicit SectionMemoLearning(bool passedBy) : on(passedBy) {
        if (on) ++gSectionMemoLearnings;
    }
    ~SectionMemoLearning() {
        if (on) --gSectionMemoLearnings;
    }
    SectionMemoLearning(const SectionMemoLearning&) = delete;
    SectionMemoLearning& operator=(const SectionMemoLearning&) = delete;
};

// The walk function behind the memo; `context` is what its caller found
// for it, handed through unread.
using SectionWalkFn = i16 (*)(const void* context, u16 mode, i16 section, const BoundedString& key,
                              BoundedArray<u16>& tags, u16& count);

// The memo's side of RememberedSectionWalk, for a walk that does not pass it by.
i16 AskSectionMemo(SectionWalkFn walk, const void* context, u16 mode, i16 section, const BoundedString& key,
                   u32 keyLength, BoundedArray<u16>& tags, u16& count);

// True when a walk now passes the memo by: its caller may then run it in
// line, as RememberedSectionWalk would.
inline bool SectionMemoPassedBy() { return gSectionMemoPassings != 0 && gSectionWalkWrites == nullptr; }

// Runs `walk` through the memo: a remembered outcome is written back into
// the slots, `tags` and `count`; otherwise the walk runs and, when it may
// be kept, its outcome is remembered. `keyLength` is the key's text length
// (GetStringLength), which the caller has measured already. A walk that
// passes the memo by is called from the caller's own frame, where `walk`
// is known.
inline i16 RememberedSectionWalk(SectionWalkFn walk, const void* context, u16 mode, i16 section,
                                 const BoundedString& key, u32 keyLength, BoundedArray<u16>& tags, u16& count) {
    if (SectionMemoPassedBy()) return walk(context, mode, section, key, tags, count);
    return AskSectionMemo(walk, context, mode, section, key, keyLength, tags, count);
}

// Makes the memo's places and marks resident (a walk's hash picks their
// page), with its tables and the page of its first slots.
void ReadySectionMemo();
