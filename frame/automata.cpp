// Token automata tables, the matching of one state and the runner.
#include "frame/automata.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>

#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/plain_word_reader.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/tables.h"

namespace {

constexpr u8 kNone = 0;
constexpr u8 kSp = kExtraSpecial;

// The test of a state: class set n, or one literal character (0: none,
// only the extra tests decide).
constexpr AutomatonState::StateTest Set(u32 n) { return {1, n, 0}; }
constexpr AutomatonState::StateTest Lit(u16 c) { return {0, 26, c}; }

}  // namespace

// Columns: test, extra tests, mark, next on match, next on miss.
constinit AutomatonState gFrenchTokenAutomaton[30] = {
    {Set(0), kNone, 1, 1, 7},      {Set(9), kNone, 1, 0, 2},      {Set(8), kNone, 1, 0, 3},
    {Set(11), kNone, 0, 6, 4},     {Set(10), kNone, 0, 5, 6},     {Lit(0xC8), kNone, 1, 0, 0},
    {Set(3), kSp, 1, 1, 0},        {Set(1), kNone, 1, 8, 13},     {Lit('.'), kNone, 0, 12, 9},
    {Lit(','), kNone, 0, 12, 10},  {Lit(':'), kNone, 0, 12, 11},  {Set(4), kNone, 1, 12, 12},
    {Set(3), kSp, 1, 8, 0},        {Lit('.'), kNone, 1, 14, 17},  {Lit('.'), kNone, 0, 15, 16},
    {Lit('.'), kNone, 1, 0, 0},    {Set(1), kSp, 1, 8, 0},        {Set(5), kNone, 1, 16, 18},
    {Lit('-'), kNone, 1, 19, 20},  {Set(0), kSp, 1, 1, 16},       {Lit(0xD5), kNone, 1, 24, 21},
    {Lit(0xC7), kNone, 1, 22, 23}, {Set(10), kNone, 0, 24, 24},   {Set(7), kNone, 1, 24, 25},
    {Set(0), kSp, 1, 1, 0},        {Set(8), kNone, 1, 0, 26},     {Set(2), kNone, 1, 0, 27},
    {Set(6), kNone, 1, 28, 0},     {Set(11), kNone, 0, 29, 29},   {Set(3), kSp, 1, 28, 27},
};
const u16 gFrenchTokenAutomatonSize = 30;

constinit AutomatonState gOtherTokenAutomaton[30] = {
    {Set(12), kNone, 1, 1, 7},     {Set(9), kNone, 1, 6, 2},      {Set(8), kNone, 1, 0, 3},
    {Set(11), kNone, 0, 6, 4},     {Set(10), kNone, 0, 5, 6},     {Lit(0xC8), kNone, 1, 0, 0},
    {Set(13), kSp, 1, 1, 0},       {Set(1), kNone, 1, 8, 13},     {Lit('.'), kNone, 0, 12, 9},
    {Lit(','), kNone, 0, 12, 10},  {Lit(':'), kNone, 0, 12, 11},  {Set(4), kNone, 1, 12, 12},
    {Set(13), kSp, 1, 8, 0},       {Lit('.'), kNone, 1, 14, 17},  {Lit('.'), kNone, 0, 15, 16},
    {Lit('.'), kNone, 1, 0, 0},    {Set(1), kSp, 1, 8, 0},        {Set(5), kNone, 1, 16, 18},
    {Lit('-'), kNone, 1, 19, 20},  {Set(12), kSp, 1, 1, 16},      {Lit(0xD5), kNone, 1, 24, 21},
    {Lit(0xC7), kNone, 1, 22, 23}, {Set(10), kNone, 0, 24, 24},   {Set(7), kNone, 1, 24, 25},
    {Set(12), kSp, 1, 1, 0},       {Set(8), kNone, 1, 0, 26},     {Set(2), kNone, 1, 0, 27},
    {Set(14), kNone, 1, 28, 0},    {Set(11), kNone, 0, 29, 29},   {Set(13), kSp, 1, 28, 27},
};
const u16 gOtherTokenAutomatonSize = 30;

constinit AutomatonState gIndexWordAutomaton[3] = {
    {Set(25), kNone, 1, 1, 0},
    {Lit('-'), kNone, 0, 2, 2},
    {Set(25), kSp, 1, 1, 0},
};
const u16 gIndexWordAutomatonSize = 3;

constinit AutomatonState gPunctScanAutomaton[20] = {
    {Set(0), kNone, 1, 1, 3},
    {Lit('.'), kNone, 0, 2, 19},
    {Lit(0), kExtraSpecial | kExtraOther, 1, 1, 0},
    {Set(1), kNone, 1, 4, 9},
    {Lit('.'), kNone, 0, 8, 5},
    {Lit(','), kNone, 0, 8, 6},
    {Lit(':'), kNone, 0, 8, 7},
    {Set(4), kNone, 1, 8, 8},
    {Set(1), kSp, 1, 4, 0},
    {Lit('.'), kNone, 1, 10, 13},
    {Lit('.'), kNone, 0, 11, 12},
    {Lit('.'), kNone, 1, 0, 0},
    {Set(1), kSp, 1, 4, 0},
    {Set(5), kNone, 1, 12, 14},
    {Lit('-'), kNone, 1, 12, 15},
    {Lit(0), kExtraSign, 1, 0, 16},
    {Lit(0x0D), kNone, 1, 0, 17},
    {Lit(0), kExtraSpace, 1, 18, 19},
    {Lit(0), kExtraSpace, 1, 18, 0},
    {Lit(0), kExtraSpecial | kExtraOther, 1, 19, 0},
};
const u16 gPunctScanAutomatonSize = 20;

constinit AutomatonState gFrenchAnalysisAutomaton[23] = {
    {Set(0), kNone, 1, 1, 4},     {Set(9), kNone, 1, 0, 2},     {Set(11), kNone, 0, 3, 3},
    {Set(3), kSp, 1, 1, 0},       {Set(1), kNone, 1, 5, 10},    {Lit('.'), kNone, 0, 9, 6},
    {Lit(','), kNone, 0, 9, 7},   {Lit(':'), kNone, 0, 9, 8},   {Set(4), kNone, 1, 9, 9},
    {Set(3), kSp, 1, 5, 0},       {Lit('.'), kNone, 1, 11, 14}, {Lit('.'), kNone, 0, 12, 13},
    {Lit('.'), kNone, 1, 0, 0},   {Set(1), kSp, 1, 5, 0},       {Set(5), kNone, 1, 13, 15},
    {Lit('-'), kNone, 1, 16, 17}, {Set(0), kSp, 1, 1, 13},      {Set(7), kNone, 1, 0, 18},
    {Set(8), kNone, 1, 0, 19},    {Set(2), kNone, 1, 0, 20},    {Set(6), kNone, 1, 21, 0},
    {Set(11), kNone, 0, 22, 22},  {Set(3), kSp, 1, 21, 20},
};
const u16 gFrenchAnalysisAutomatonSize = 23;

constinit AutomatonState gOtherAnalysisAutomaton[23] = {
    {Set(12), kNone, 1, 1, 4},    {Set(9), kNone, 1, 3, 2},     {Set(11), kNone, 0, 3, 3},
    {Set(13), kSp, 1, 1, 0},      {Set(1), kNone, 1, 5, 10},    {Lit('.'), kNone, 0, 9, 6},
    {Lit(','), kNone, 0, 9, 7},   {Lit(':'), kNone, 0, 9, 8},   {Set(4), kNone, 1, 9, 9},
    {Set(13), kSp, 1, 5, 0},      {Lit('.'), kNone, 1, 11, 14}, {Lit('.'), kNone, 0, 12, 13},
    {Lit('.'), kNone, 1, 0, 0},   {Set(1), kSp, 1, 5, 0},       {Set(5), kNone, 1, 13, 15},
    {Lit('-'), kNone, 1, 16, 17}, {Set(12), kSp, 1, 1, 13},     {Set(7), kNone, 1, 0, 18},
    {Set(8), kNone, 1, 0, 19},    {Set(2), kNone, 1, 0, 20},    {Set(14), kNone, 1, 21, 0},
    {Set(11), kNone, 0, 22, 22},  {Set(13), kSp, 1, 21, 20},
};
const u16 gOtherAnalysisAutomatonSize = 23;

bool IsInvisibleInWord(u8 c) {
    if (c == kSoftHyphenByte && gMacRomanMode != 1) return true;
    return gSpecialChars.valid != 0 && gSpecialChars[c] == 1;
}

u32 DropInvisibleInWord(u8* text, u32 n) {
    // The tests of IsInvisibleInWord with the settings read once: a whole
    // table is read in place.
    const bool whole = gSpecialChars.valid != 0 && gSpecialChars.count >= 256;
    const bool softHyphen = gMacRomanMode != 1;
    const u8* table = gSpecialChars.data;  // the writes below may not move it
    u32 out = 0;
    if (whole) {
        // Most words hold no such character: they are read, not rewritten.
        while (out < n && !((text[out] == kSoftHyphenByte && softHyphen) || table[text[out]] == 1)) ++out;
        if (out == n) return n;
    }
    for (u32 k = out; k < n; ++k) {
        const u8 c = text[k];
        const bool invisible =
            whole ? (c == kSoftHyphenByte && softHyphen) || table[c] == 1 : IsInvisibleInWord(c);
        if (!invisible) text[out++] = c;
    }
    return out;
}

namespace {

// The characters the settings make invisible in words, worked out again
// after each settings edit: up to kFewInvisible of them, the unused slots
// zero (a word's text ends at its first zero, so they find nothing in it),
// `few` false when there are more or the host's table is not whole; and
// whether any letter a..z or A..Z is one of them.
constexpr u32 kFewInvisible = 4;
struct InvisibleBytes {
    u8 bytes[kFewInvisible] = {};
    bool few = true;
    bool someLetter = false;
};

InvisibleBytes FindInvisibleBytes() {
    InvisibleBytes set;
    u32 n = 0;
    if (gMacRomanMode != 1) set.bytes[n++] = kSoftHyphenByte;
    if (gSpecialChars.valid != 0 && gSpecialChars.count < 256) set.few = false;
    for (u32 c = 1; c < 256 && set.few && gSpecialChars.valid != 0; ++c) {
        if (gSpecialChars.data[c] != 1 || (c == kSoftHyphenByte && gMacRomanMode != 1)) continue;
        if (n == kFewInvisible) set.few = false;
        else set.bytes[n++] = static_cast<u8>(c);
    }
    for (u32 c = 'A'; c <= 'z'; ++c)
        if ((c <= 'Z' || c >= 'a') && IsInvisibleInWord(static_cast<u8>(c))) set.someLetter = true;
    return set;
}

const InvisibleBytes& CurrentInvisibleBytes() {
    static u32 edits = 0;
    static bool known = false;
    static InvisibleBytes set;
    if (known && edits == gSettingsEdits) return set;
    set = FindInvisibleBytes();
    edits = gSettingsEdits;
    known = true;
    return set;
}

// MeasureWordText for `few` invisible characters, sixteen bytes at a time
// while they lie within the text's capacity, then byte by byte.
i32 MeasureAmongFew(const u8* p, u32 room, const InvisibleBytes& set, i32& invisible) {
    auto among = [&set](u8 c) {
        return c == set.bytes[0] || c == set.bytes[1] || c == set.bytes[2] || c == set.bytes[3];
    };
    u32 i = 0;
    i32 found = -1;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i b0 = _mm_set1_epi8(static_cast<char>(set.bytes[0]));
    const __m128i b1 = _mm_set1_epi8(static_cast<char>(set.bytes[1]));
    const __m128i b2 = _mm_set1_epi8(static_cast<char>(set.bytes[2]));
    const __m128i b3 = _mm_set1_epi8(static_cast<char>(set.bytes[3]));
    for (; i + 16 <= room; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const u32 ends = static_cast<u32>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, b0), _mm_cmpeq_epi8(v, b1)),
                                          _mm_or_si128(_mm_cmpeq_epi8(v, b2), _mm_cmpeq_epi8(v, b3)));
        // Only the hits before the text's end count; a zero slot hits the end.
        const u32 before = ends != 0 ? (1u << std::countr_zero(ends)) - 1u : 0xFFFFu;
        const u32 hit = static_cast<u32>(_mm_movemask_epi8(hits)) & before;
        if (found < 0 && hit != 0) found = static_cast<i32>(i + std::countr_zero(hit));
        if (ends != 0) {
            const i32 n = static_cast<i32>(i + std::countr_zero(ends));
            invisible = found >= 0 ? found : n;
            return n;
        }
    }
#endif
    for (; i < room && p[i] != 0; ++i)
        if (found < 0 && among(p[i])) found = static_cast<i32>(i);
    invisible = found >= 0 ? found : static_cast<i32>(i);
    return static_cast<i32>(i);
}

}  // namespace

i32 MeasureWordText(const BoundedString& t, i32& invisible) {
    invisible = 0;
    if (t.valid == 0 || t.count == 0 || t.data == nullptr) return 0;
    const InvisibleBytes& set = CurrentInvisibleBytes();
    if (set.few) return MeasureAmongFew(t.data, t.count, set, invisible);
    const i32 n = GetStringLength(t);
    i32 k = 0;
    while (k < n && !IsInvisibleInWord(t.data[k])) ++k;
    invisible = k;
    return n;
}

bool IsPlainLetterText(const u8* text, u32 n) {
    if (n == 0) return false;
    // Eight bytes at a time: each, its case bit set, must lie in a..z. The
    // last eight overlap the ones before; a word of four to seven letters
    // is read as its first four and its last four.
    constexpr u64 kOnes = 0x0101010101010101ull;
    constexpr u64 kHigh = 0x8080808080808080ull;
    const auto letters = [](u64 v) {
        const u64 x = v | 0x20 * kOnes;
        const u64 below = (x - 'a' * kOnes) & ~x & kHigh;
        const u64 above = ((x + (127 - 'z') * kOnes) | x) & kHigh;
        return (below | above) == 0;
    };
    u32 k = 0;
    if (n >= 8) {
        u64 v;
        for (; k + 8 < n; k += 8) {
            std::memcpy(&v, text + k, 8);
            if (!letters(v)) return false;
        }
        std::memcpy(&v, text + n - 8, 8);
        if (!letters(v)) return false;
    } else if (n >= 4) {
        u32 head, tail;
        std::memcpy(&head, text, 4);
        std::memcpy(&tail, text + n - 4, 4);
        if (!letters(head | static_cast<u64>(tail) << 32)) return false;
    } else {
        for (; k < n; ++k)
            if (static_cast<u8>((text[k] | 0x20) - 'a') > 25) return false;
    }
    // Then the letters the settings make invisible: hosts mark signs, so
    // whether any letter is one is decided once per settings change.
    if (!CurrentInvisibleBytes().someLetter) return true;
    for (k = 0; k < n; ++k)
        if (IsInvisibleInWord(text[k])) return false;
    return true;
}

u16 FindPunctSignIndex(u8 c) {
    const i32 slot = LanguageTableSlot(gCheckingLanguage);
    if (slot < 0 || slot >= static_cast<i32>(gPunctSigns.count)) return 0xFFFF;
    const BoundedArray<PunctSignRule>& rules = gPunctSigns[slot];
    u32 n = gPunctSignCounts[slot];
    if (n > rules.count) n = rules.count;
    for (u32 i = 0; i < n; ++i) {
        if (rules.data[i].Sign == c) return static_cast<u16>(i);
    }
    return 0xFFFF;
}

u16 FindSpaceCharIndex(u8 c) {
    const i32 slot = LanguageTableSlot(gCheckingLanguage);
    if (slot < 0 || slot >= static_cast<i32>(gSpaceChars.count)) return 0xFFFF;
    const BoundedString& spaces = gSpaceChars[slot];
    u32 n = gSpaceCharCounts[slot];
    if (n > spaces.count) n = spaces.count;
    for (u32 i = 0; i < n; ++i) {
        if (spaces.data[i] == c) return static_cast<u16>(i);
    }
    return 0xFFFF;
}

void MarkSpaceChars(bool (&marks)[256]) {
    const i32 slot = LanguageTableSlot(gCheckingLanguage);
    if (slot < 0 || slot >= static_cast<i32>(gSpaceChars.count)) return;
    const BoundedString& spaces = gSpaceChars[slot];
    u32 n = gSpaceCharCounts[slot];
    if (n > spaces.count) n = spaces.count;
    for (u32 i = 0; i < n; ++i) marks[spaces.data[i]] = true;
}

namespace {

// The extra tests of a state, in order; 1 on the first that holds.
bool PassesExtraTests(u8 c, u8 extra) {
    if (extra == 0) return false;
    if ((extra & kExtraSpecial) != 0 && IsInvisibleInWord(c)) return true;
    const bool sign = (extra & (kExtraSign | kExtraOther)) != 0 && FindPunctSignIndex(c) != 0xFFFF;
    if ((extra & kExtraSign) != 0 && sign) return true;
    const bool space =
        (extra & (kExtraSpace | kExtraOther)) != 0 && FindSpaceCharIndex(c) != 0xFFFF;
    if ((extra & kExtraSpace) != 0 && space) return true;
    return (extra & kExtraOther) != 0 && c >= 0x20 && !sign && !space;
}

// The test of one state on c. Inline: the runner tests about five states a
// letter, and most of them have no extra test.
inline bool StateMatches(const AutomatonState& s, u8 c) {
    if (s.ExtraTests != 0 && PassesExtraTests(c, s.ExtraTests)) return true;
    if (s.UsesClassSet != 0) {
        const BoundedArray<u8>& set = s.StateClassSet;
        return (c <= set.last ? set.data[c] : set[c]) != 0;
    }
    return s.StateLiteral != 0 && s.StateLiteral == c;
}

}  // namespace

u16 MatchAutomatonState(u8 c, const AutomatonState* automaton, u16 stateCount, i32 state) {
    if (automaton == nullptr || stateCount == 0) return 0;
    if (state >= stateCount) state = stateCount - 1;
    if (state < 0) state = 0;
    return StateMatches(automaton[state], c) ? 1 : 0;
}

u16 WalkCharAutomaton(const AutomatonState* automaton, u16 stateCount, const BoundedString& text,
                      i32 start, i32 end, i32& first, i32& last) {
    first = -1;
    last = -1;
    if (automaton == nullptr || stateCount == 0 || text.valid == 0) return 0;
    if (end > static_cast<i32>(text.count)) end = static_cast<i32>(text.count);
    if (start < 0) start = 0;
    if (start >= end) return 0;

    const i32 lastState = stateCount - 1;
    i32 state = 0;
    i32 pos = start;
    i32 misses = 0;  // consecutive misses on one character: a guard against miss cycles
    while (pos < end) {
        const AutomatonState& s = automaton[state];
        if (StateMatches(s, text.data[pos])) {
            if (s.StateMark != 0) {
                last = pos;
                if (first < 0) first = pos;
            }
            if (s.NextOnMatch == 0) break;
            state = s.NextOnMatch < lastState ? s.NextOnMatch : lastState;
            ++pos;
            misses = 0;
        } else if (s.NextOnMiss != 0 && ++misses <= stateCount) {
            state = s.NextOnMiss < lastState ? s.NextOnMiss : lastState;
        } else if (first < 0) {
            // Nothing taken yet: this character cannot begin a token.
            ++pos;
            state = 0;
            misses = 0;
        } else {
            break;
        }
    }
    // A run that took no marked character has no token, whatever ended it.
    return first >= 0 ? 1 : 0;
}

namespace {

// A paragraph tokenizer turned into a table: for each state and byte, what
// the match of the state at the end of the miss chain does (its step, see
// below; 0 when the chain runs out), so that the runner reads one entry a character
// instead of testing about five states. Every character starts its chain
// with no miss counted, so the entry depends on the state and the byte
// alone. The only extra test of these automata is the invisible-character
// one, which reads the host's special characters and the encoding mode:
// the table records the ones it was made with and is made again when they
// change. A byte's column is filled the first time the runner meets the
// byte (kColumnUnfilled until then): a text uses a few dozen bytes, and
// filling all 256 columns up front was most of the first paragraph's work.
constexpr u32 kTableStates = 30;
struct AutomatonTable {
    const AutomatonState* automaton = nullptr;
    u32 stateCount = 0;
    u32 settingsEdits = 0;  // the settings edit the table was last checked at
    u16 macRoman = 0;
    u8 special[256] = {};
    u8 stepAt[kTableStates][256] = {};
    // What a match of state s does, at s + 1: the next state (clamped) in
    // the low bits, kStepMarks when the character belongs to the token,
    // kStepEnds when the match ends it. No step is 0 (a match whose next
    // state is 0 ends the token) nor kColumnUnfilled.
    u8 step[kTableStates + 1] = {};
    // How the table reads a run of ASCII letters (see PlainWordReader):
    // the state every letter leads to from state 0 and keeps (0: the table
    // reads letters otherwise), whether a blank before the run is passed,
    // and whether no letter is invisible in words.
    u8 letterState = 0;
    bool blankPassed = false;
    bool lettersVisible = false;
};
static_assert(kTableStates <= kStepNext);
AutomatonTable gTokenTables[2];

PlainWordReader ReaderOf(const AutomatonTable& t) {
    return {t.stepAt, t.letterState, t.blankPassed, t.lettersVisible};
}

// Column c of the table. The chain of misses from a state ends at the
// first state whose test c passes, or at none when it runs out or comes
// back to a state it left (the runner's guard on consecutive misses stops
// only such a cycle); the states a walk passes share its end, so that each
// state's test is run once on c. Out of line: it runs once per byte of a
// text, and inlined it takes the registers the runner's loop needs.
[[gnu::noinline]] void FillColumn(AutomatonTable& t, const AutomatonState* automaton, u32 stateCount, u8 c) {
    constexpr u8 kOnPath = 1;
    constexpr u8 kKnown = 2;
    const u32 lastState = stateCount - 1u;
    u8 seen[kTableStates] = {};
    u8 path[kTableStates];
    u8 matchAt[kTableStates];  // the state matched at the chain's end (+1; 0: none)
    for (u32 i = 0; i < stateCount; ++i) {
        u32 n = 0;
        u32 s = i;
        u8 end = 0;
        for (;;) {
            if (seen[s] == kKnown) {
                end = matchAt[s];
                break;
            }
            if (seen[s] == kOnPath) break;  // a cycle of misses
            seen[s] = kOnPath;
            path[n++] = static_cast<u8>(s);
            if (StateMatches(automaton[s], c)) {
                end = static_cast<u8>(s + 1);
                break;
            }
            const u32 onMiss = automaton[s].NextOnMiss;
            if (onMiss == 0) break;
            s = onMiss < lastState ? onMiss : lastState;
        }
        for (u32 k = 0; k < n; ++k) {
            matchAt[path[k]] = end;
            seen[path[k]] = kKnown;
        }
    }
    for (u32 i = 0; i < stateCount; ++i) t.stepAt[i][c] = matchAt[i] != 0 ? t.step[matchAt[i]] : 0;
}

// Entry c of state s, its column filled first if need be.
u8 StepOf(AutomatonTable& t, const AutomatonState* automaton, u32 stateCount, u32 s, u8 c) {
    if (t.stepAt[s][c] == kColumnUnfilled) FillColumn(t, automaton, stateCount, c);
    return t.stepAt[s][c];
}

// Notes how the table reads a run of ASCII letters: the letter columns and
// the blank's are filled, and a state that every letter enters from state
// 0 and stays in, taken into the token, is kept.
void ReadPlainWords(AutomatonTable& t, const AutomatonState* automaton, u32 stateCount) {
    t.letterState = 0;
    t.blankPassed = StepOf(t, automaton, stateCount, 0, ' ') == 0;
    t.lettersVisible = true;
    const u8 first = StepOf(t, automaton, stateCount, 0, 'a');
    const u8 s = first & kStepNext;
    if ((first & (kStepMarks | kStepEnds)) != kStepMarks || s == 0) return;
    for (u32 c = 'A'; c <= 'z'; ++c) {
        if (!plain_word::IsAsciiLetter(static_cast<u8>(c))) continue;
        if (StepOf(t, automaton, stateCount, 0, static_cast<u8>(c)) != first) return;
        if (StepOf(t, automaton, stateCount, s, static_cast<u8>(c)) != first) return;
        if (IsInvisibleInWord(static_cast<u8>(c))) t.lettersVisible = false;
    }
    t.letterState = s;
}

bool SpecialCharsAre(const u8* kept) {
    if (gSpecialChars.valid == 0 || gSpecialChars.count < 256) {
        for (u32 c = 0; c < 256; ++c)
            if (kept[c] != 0) return false;
        return true;
    }
    return std::memcmp(kept, gSpecialChars.data, 256) == 0;
}

void KeepSpecialChars(u8* kept) {
    if (gSpecialChars.valid == 0 || gSpecialChars.count < 256)
        std::memset(kept, 0, 256);
    else
        std::memcpy(kept, gSpecialChars.data, 256);
}

// The table of a paragraph tokenizer, made or made again as needed (its
// columns still unfilled); null for any other automaton. Out of line: it
// runs after a settings edit, and inlined into the runners it would make
// each of their calls save and restore more registers.
[[gnu::noinline]] AutomatonTable* RemakeTokenTable(const AutomatonState* automaton, u16 stateCount) {
    const u32 slot = automaton == gFrenchTokenAutomaton ? 0 : automaton == gOtherTokenAutomaton ? 1 : 2;
    if (slot > 1 || stateCount == 0 || stateCount > kTableStates) return nullptr;
    AutomatonTable& t = gTokenTables[slot];
    // The settings are compared only after an edit, which may well have
    // left them as they were.
    if (t.automaton == automaton && t.stateCount == stateCount && t.macRoman == gMacRomanMode &&
        SpecialCharsAre(t.special)) {
        t.settingsEdits = gSettingsEdits;
        return &t;
    }
    for (u32 i = 0; i < stateCount; ++i)
        if ((automaton[i].ExtraTests & ~kExtraSpecial) != 0) return nullptr;
    const u32 lastState = stateCount - 1u;
    std::memset(t.stepAt, kColumnUnfilled, sizeof t.stepAt);
    for (u32 i = 0; i < stateCount; ++i) {
        const u32 onMatch = automaton[i].NextOnMatch;
        u8 step = static_cast<u8>(onMatch < lastState ? onMatch : lastState);
        if (onMatch == 0) step |= kStepEnds;
        if (automaton[i].StateMark != 0) step |= kStepMarks;
        t.step[i + 1] = step;
    }
    t.macRoman = gMacRomanMode;
    t.settingsEdits = gSettingsEdits;
    KeepSpecialChars(t.special);
    t.automaton = automaton;
    t.stateCount = stateCount;
    ReadPlainWords(t, automaton, stateCount);
    return &t;
}

// The table as it stands when no settings edit came since it was checked.
AutomatonTable* TokenTable(const AutomatonState* automaton, u16 stateCount) {
    AutomatonTable* t = automaton == gFrenchTokenAutomaton  ? &gTokenTables[0]
                        : automaton == gOtherTokenAutomaton ? &gTokenTables[1]
                                                            : nullptr;
    if (t != nullptr && t->automaton == automaton && t->stateCount == stateCount &&
        t->settingsEdits == gSettingsEdits)
        return t;
    return RemakeTokenTable(automaton, stateCount);
}

}  // namespace

void ReadyTokenTables() {
    MakeResident(gTokenTables, sizeof gTokenTables);
    MakeReadResident(&gClassSetBytes, sizeof gClassSetBytes);  // the columns are filled from the sets
}

u16 RunCharAutomaton(const AutomatonState* automaton, u16 stateCount, const BoundedString& text,
                     i32 start, i32 end, i32& first, i32& last) {
    AutomatonTable* t = TokenTable(automaton, stateCount);
    if (t == nullptr) return WalkCharAutomaton(automaton, stateCount, text, start, end, first, last);
    first = -1;
    last = -1;
    if (text.valid == 0) return 0;
    if (end > static_cast<i32>(text.count)) end = static_cast<i32>(text.count);
    if (start < 0) start = 0;
    // The bounds and the tables are kept in locals, the bounds written
    // back once: a store through the callers' references would make every
    // table read of the loop load its addresses again.
    const u8* bytes = text.data;
    const u8(*stepAt)[256] = t->stepAt;
    i32 from = -1;
    i32 to = -1;
    u32 state = 0;
    i32 pos = start;
    // Up to the token's first character: a byte that cannot begin a token
    // is passed, one taken unmarked may still lead to a token.
    for (; pos < end; ++pos) {
        const u8 c = bytes[pos];
        u32 step = stepAt[state][c];
        if (step == kColumnUnfilled) {
            FillColumn(*t, automaton, stateCount, c);
            step = stepAt[state][c];
        }
        if (step == 0) {
            state = 0;
            continue;
        }
        state = step & kStepNext;
        if ((step & kStepMarks) != 0) {
            from = to = pos;
            if ((step & kStepEnds) == 0) ++pos;
            break;
        }
        if ((step & kStepEnds) != 0) {
            pos = end;  // the run ends with no token
            break;
        }
    }
    // The token's other characters. A run of them that the state takes into
    // the token and stays in (the letters of a word, mostly) is passed in a
    // loop of its own.
    if (from >= 0 && pos > from) {
        for (; pos < end; ++pos) {
            const u8* row = stepAt[state];
            const u8 stay = static_cast<u8>(state | kStepMarks);
            if (row[bytes[pos]] == stay) {
                do ++pos;
                while (pos < end && row[bytes[pos]] == stay);
                to = pos - 1;
                if (pos == end) break;
            }
            const u8 c = bytes[pos];
            u32 step = stepAt[state][c];
            if (step == kColumnUnfilled) {
                FillColumn(*t, automaton, stateCount, c);
                step = stepAt[state][c];
            }
            if (step == 0) break;
            if ((step & kStepMarks) != 0) to = pos;
            if ((step & kStepEnds) != 0) break;
            state = step & kStepNext;
        }
    }
    first = from;
    last = to;
    return from >= 0 ? 1 : 0;
}

namespace {

// RunPlainWord on any table: made again after a settings edit, its
// columns filled as they are met.
[[gnu::noinline]] u16 RunPlainWordFilling(const AutomatonState* automaton, u16 stateCount, const BoundedString& text,
                                          i32 start, i32 end, i32& first, i32& last) {
    AutomatonTable* t = TokenTable(automaton, stateCount);
    if (t == nullptr) return 0;
    const i32 r = plain_word::Read(ReaderOf(*t), text, start, end, first, last,
                                   [&](u32 state, u8 c) { return StepOf(*t, automaton, stateCount, state, c); });
    return static_cast<u16>(r < 0 ? 0 : r);
}

// The table of a paragraph tokenizer, when it was made for this automaton
// since the last settings edit (its filled columns hold); null otherwise.
const AutomatonTable* CurrentTokenTable(const AutomatonState* automaton, u16 stateCount) {
    const AutomatonTable* t = automaton == gFrenchTokenAutomaton  ? &gTokenTables[0]
                              : automaton == gOtherTokenAutomaton ? &gTokenTables[1]
                                                                  : nullptr;
    if (t == nullptr || t->automaton != automaton || t->stateCount != stateCount ||
        t->settingsEdits != gSettingsEdits)
        return nullptr;
    return t;
}

}  // namespace

// The same on a table checked since the last settings edit, whose columns
// for the bytes read are filled: no call, so that nothing is saved on the
// way in. Anything else goes the whole way at once.
u16 RunPlainWord(const AutomatonState* automaton, u16 stateCount, const BoundedString& text, i32 start, i32 end,
                 i32& first, i32& last) {
    const AutomatonTable* t = CurrentTokenTable(automaton, stateCount);
    if (t == nullptr) return RunPlainWordFilling(automaton, stateCount, text, start, end, first, last);
    const i32 r = ReadPlainWordWith(ReaderOf(*t), text, start, end, first, last);
    if (r == plain_word::kUnfilled) return RunPlainWordFilling(automaton, stateCount, text, start, end, first, last);
    return static_cast<u16>(r);
}

PlainWordReader PlainWordReaderOf(const AutomatonState* automaton, u16 stateCount) {
    const AutomatonTable* t = CurrentTokenTable(automaton, stateCount);
    return t != nullptr ? ReaderOf(*t) : PlainWordReader{};
}

u16 RunCharAutomatonOnString(const AutomatonState* automaton, u16 stateCount,
                             const BoundedString& text, i32 start, i32& first, i32& last) {
    return RunCharAutomaton(automaton, stateCount, text, start, GetStringLength(text), first,
                            last);
}
