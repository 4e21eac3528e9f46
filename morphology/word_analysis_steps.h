// The state of one call of the word-form analysis and the fixed recognisers
// it runs: abbreviations, numbers and ordinals, slash pairs, elisions,
// English apostrophe forms and Roman numerals. Shared by word_analysis.cpp
// and fixed_forms.cpp only.
#pragma once
#include "frame/bounded_array.h"
#include "frame/bounded_string.h"
#include "frame/tables.h"
#include "frame/types.h"

// The texts of one call. Each is written before it is read: the word is
// saved before any step runs, marked by the punctuation path before the
// steps after it, and the scratch set at the start of each attempt.
struct CallTexts {
    Work36 saved{Unfilled{}};   // the word as given (not for a word that stays so: SavedWord)
    Work36 marked{Unfilled{}};  // the word after the case analysis, with its marks
    Work36 work{Unfilled{}};    // scratch for one attempt
};

// One call of AnalyseWordForms. The record lives on the caller's stack and
// its texts are its nesting level's own, made once (most words read none of
// them): a call allocates nothing and nested calls (through
// RestoreAccentedLowercase) keep their own state.
struct AnalysisCall {
    explicit AnalysisCall(CallTexts& t) : saved(t.saved), marked(t.marked), work(t.work) {}
    u16 mode = 0;
    BoundedString* word = nullptr;  // the caller's word, used as the work string
    u16* count = nullptr;
    StringList* slots = nullptr;
    Work36& saved;
    Work36& marked;
    Work36& work;
    i32 length = 0;       // of the saved word, at most 35
    u8 first = 0;         // its first character
    i32 numberPart = 0;   // length of the number part (case analysis)
    bool extended = false;        // operation above 31
    bool trailingPeriod = false;  // English: a final period was removed
    bool capsOrPunct = false;
    bool digitsSeen = false;
    bool slashSeen = false;
    bool capsAccents = false;     // capitals carry accents
    bool accentedCapital = false; // an accented capital was met
    bool hyphen = false;
    bool mode803 = false;
    bool asGiven = false;         // the word stays as given: nothing to restore

    u8 Operation() const { return static_cast<u8>(mode & 0xFF); }
    bool French() const;
};

// What a step decided.
enum class StepKind : u8 {
    kGoOn,           // the next step
    kSuccess,        // the success step with `result`
    kReturn,         // restore the word and return `result`
    kReturnAsIs,     // return `result`, the word left as it is
    kToRoman,        // the Roman-numeral and user-lexicon step
    kToHyphen,       // the hyphen path
};
struct Step {
    StepKind kind = StepKind::kGoOn;
    i16 result = 0;
};
inline Step GoOn() { return {}; }
inline Step Success(i16 r) { return {StepKind::kSuccess, r}; }
inline Step ReturnWith(i16 r) { return {StepKind::kReturn, r}; }
inline Step ToRoman() { return {StepKind::kToRoman, 0}; }
inline Step ToHyphen() { return {StepKind::kToHyphen, 0}; }

// Looks `w` up with LookupWordForm into the analysis slots from index 0;
// the number of analyses found (also left in *call.count).
u16 LookupInto(AnalysisCall& call, BoundedString& w, u16 mode);

// Writes fixed analyses from index 0 and sets the count. Their analysis
// bytes and lemma references stay as the lookup of the word's part this call
// just made left them: a possessive's stem, an ordinal's known word or
// compound.
void SetFixedTags(AnalysisCall& call, const u16* tags, u16 n);
// The same, each of the n slots taking the analysis byte `byte`; the lemma
// references stay (an elision's, which SetFixedRefs wrote).
void SetFixedTags(AnalysisCall& call, const u16* tags, u16 n, u8 byte);
// A reading set without a lookup (a figure, "a.m.", "and/or", "jusqu'"):
// what the last lookup left in the slot (of another word, perhaps of another
// sentence) must not be read as its own. It takes the byte the dictionary
// gives invariable words (the number words, the prepositions; 0 would read as
// a word without one) and no lemma.
constexpr u8 kStandaloneByte = 27;
void SetStandaloneTag(AnalysisCall& call, u16 tag);
// The marks of a slot that stands alone (slot 0): byte kStandaloneByte and
// no lemma; the tags are left as they are.
void SetStandaloneSlot();

// English abbreviations with periods (a.m., p.m., U.S, U.N) and the final
// period; the call's first step (the word is as Begin measured it). Return
// or go on.
Step ApplyPeriodAbbreviations(AnalysisCall& call);
// "mid-" / "pre-" + number; "G7" and "TF1".
Step ApplyMidPreNumber(AnalysisCall& call);
Step ApplyFixedCapitalNames(AnalysisCall& call);
// One-character symbols, slash pairs, numbers and ordinals (after the
// vowel-sound probes).
Step ApplyFixedForms(AnalysisCall& call);
// French elisions and fused forms; q is the position of the first
// apostrophe in the marked word.
Step ApplyFrenchElisions(AnalysisCall& call, i32 q);
// English decades, possessives and "'s" forms.
Step ApplyEnglishApostropheForms(AnalysisCall& call);
// 1 when the text is a valid Roman numeral.
bool IsRomanNumeral(const BoundedString& text);
