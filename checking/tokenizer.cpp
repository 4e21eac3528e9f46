// Sentence boundaries and the sentence word table.
#include "checking/tokenizer.h"

#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checking/paragraph.h"
#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "morphology/dictionary_tests.h"
#include "morphology/word_lookup.h"

u16 gSentenceEndWord = 0;

namespace {

// Scratch strings of the boundary test, allocated on first use; string 3
// keeps the token whose test with a period is owed.
BoundedString& Scratch(u32 k) {
    static BoundedString strings[5];
    if (strings[k].valid == 0) strings[k].Allocate(kTokenCapacity + 1);
    return strings[k];
}

bool IsSingle(const BoundedString& token, i32 length, u8 c) { return length == 1 && token.data[0] == c; }

// Opening signs after which a capital is not needed to start a sentence.
bool IsOpeningSign(u8 c) {
    return c == '(' || c == '{' || c == MRC("«") || c == MRC("“") || c == MRC("¿") || c == MRC("¡");
}

bool IsDigit(u8 c) { return c >= '0' && c <= '9'; }

// A dash standing alone after a French sentence's last sign opens the next
// sentence: a line of dialogue or a new entry ("19 juillet. — Beaucoup de
// personnes", "« Viens ! » — Non.").
bool OpensDialogue(u8 c, bool single) { return single && gCheckingLanguage != 0 && (c == 0xD0 || c == 0xD1); }

// The value of gSentenceEndPending after a question mark standing alone.
constexpr u16 kQuestionEndPending = 2;

// A coordinating conjunction: after a question mark it joins the next
// question to the sentence ("Where did you go? and whom did you see?").
bool IsCoordinator(const BoundedString& token, i32 length) {
    static const char* const kCoordinators[] = {"and", "or", "but", "nor"};
    for (const char* w : kCoordinators)
        if (static_cast<i32>(std::strlen(w)) == length && std::memcmp(token.data, w, static_cast<size_t>(length)) == 0)
            return true;
    return false;
}

// An English word in small letters after a question mark and a blank opens
// the next sentence: the writer left out its capital ("Why? are you
// sure"). Glued to the mark, it goes on with the address the mark is part
// of ("search?q=word"). French sets the speaker's words after the mark in
// small letters ("Qui est là ? demanda-t-il"), and in both languages a
// quotation closed after the mark goes on with its clause ("Why?" he asked).
bool LowerCaseAfterQuestion(const BoundedString& token, i32 length, u16 adjacent) {
    const u8 c = length > 0 ? token.data[0] : 0;
    return gSentenceEndPending == kQuestionEndPending && adjacent == 0 && gCheckingLanguage == 0 && c >= 'a' &&
           c <= 'z' && !IsCoordinator(token, length);
}

// A straight double quote after a space opens a quotation: after a
// sentence's last sign it starts the next sentence (said she. "Go on!"),
// as a curly opening quote does; one against the sign closes a quotation.
// The quote may come glued to the capital it opens on ("Go).
bool OpensStraightQuote(const BoundedString& token, i32 length, u16 adjacent) {
    if (adjacent != 0 || length == 0 || token.data[0] != '"') return false;
    return length == 1 || IsUpperMacRoman(token.data[1]) != 0 || IsDigit(token.data[1]);
}

// A quotation mark right after a sentence's last sign closes the quotation
// that the sign ended ("vitres.» Marie", "Stop." Then): the sentence ends
// after the mark, so the next capital starts the next one. Guillemets and
// curly closing quotes close wherever they stand; a straight quote closes
// against the sign (after a blank it opens, see above).
bool ClosesQuotation(const BoundedString& token, i32 length, u16 adjacent) {
    if (length != 1) return false;
    const u8 c = token.data[0];
    if (c == MRC("»") || c == MRC("”") || c == MRC("’")) return true;
    return adjacent != 0 && (c == '"' || c == '\'');
}

bool IsDotRun(const BoundedString& token, i32 length) {
    for (i32 k = 0; k < length; ++k)
        if (token.data[k] != '.') return false;
    return true;
}

bool IsFinalMark(u8 c) { return c == '.' || c == '!' || c == '?' || c == kEllipsisByte; }

// Dictionary test of the token, lower-cased (steps for two-letter tokens).
u16 ShortTokenIsWord(const BoundedString& token) {
    BoundedString& flat = Scratch(0);
    BoundedString& lower = Scratch(1);
    u16 p1 = 0, p2 = 0;
    FlattenMacRomanTypography(flat, token, p1, p2, 0);
    CopyLowerCase(lower, flat);
    return IsDictionaryWordRemembered(lower);
}

// Dictionary test of the token followed by a period: true when the period
// is part of the word (etc., Mrs.). The English analysis takes a final
// period off and reads what is left, so there "didn't." or "Iraq." are
// known too: a word known without the period owns it only when it is an
// abbreviation itself (a contraction, of the same class, does not).
constexpr u16 kAbbreviationClass = 0x1C;

bool HasApostrophe(const BoundedString& word) {
    for (i32 k = 0; k < GetStringLength(word); ++k)
        if (word.data[k] == '\'' || word.data[k] == MRC("’")) return true;
    return false;
}

// A French word in capitals reads with its dots dropped ("S.N.C.F."), so
// any word in capitals would own the period after it ("ALCESTE. Perdez",
// "IL PART. ELLE RESTE"): such a token takes the period only when its
// lower-case spelling does ("ETC.").
bool AllCapitals(const BoundedString& token) {
    const i32 n = GetStringLength(token);
    for (i32 k = 0; k < n; ++k)
        if (IsLetterMacRoman(token.data[k]) != 0 && IsUpperMacRoman(token.data[k]) == 0) return false;
    return n > 0;
}

u16 TokenWithPeriodIsWord(const BoundedString& token) {
    BoundedString& flat = Scratch(0);
    u16 p1 = 0, p2 = 0;
    gCaseMode = 65535;
    FlattenMacRomanTypography(flat, token, p1, p2, 0);
    if (gCheckingLanguage == 3 && AllCapitals(flat)) {
        BoundedString& lower = Scratch(1);
        CopyLowerCase(lower, flat);
        CopyString(flat, lower);
        gCaseMode = 65535;
    }
    AppendCString(flat, ".");
    if (IsDictionaryWordRemembered(flat) == 0) return 0;
    if (gCheckingLanguage != 0) return 1;
    gCaseMode = 65535;
    FlattenMacRomanTypography(flat, token, p1, p2, 0);  // the analysis may have changed the copy
    if (IsDictionaryWord(flat) == 0) return 1;
    const bool slots = gDictionaryWordTestHook == nullptr && gWordTagCodes.count > 0;
    return slots && (gWordTagCodes[0] >> 8) == kAbbreviationClass && !HasApostrophe(token) ? 1 : 0;
}

// The part of a dotted word after its last inner dot is one letter.
bool EndsInInitial(const BoundedString& token, i32 length) {
    i32 end = length;
    while (end > 0 && token.data[end - 1] == '.') --end;
    return end >= 2 && token.data[end - 2] == '.' && IsLetterMacRoman(token.data[end - 1]) != 0;
}

// English files words in capitals as such ("OK", "TV"), so the lower-case
// test of a short token misses them: one the dictionary knows as written,
// and not as an abbreviation or a name, is a word and leaves the period to
// the sentence ("said OK.", "a good TV."); "EU." and "Mr." keep theirs.
constexpr u16 kNameClass = 0x40;

bool EnglishCapitalsWord(const BoundedString& token) {
    if (gCheckingLanguage != 0 || !AllCapitals(token)) return false;
    BoundedString& flat = Scratch(0);
    u16 p1 = 0, p2 = 0;
    gCaseMode = 65535;
    FlattenMacRomanTypography(flat, token, p1, p2, 0);
    if (IsDictionaryWord(flat) == 0) return false;
    if (gDictionaryWordTestHook != nullptr || gWordTagCodes.count == 0) return true;
    const u16 cls = gWordTagCodes[0] >> 8;
    return cls != kAbbreviationClass && cls != kNameClass;
}

// The English pronoun "I" is a word, not an initial: it owes the dictionary
// test of the other short tokens instead of taking a period outright.
bool IsInitial(bool letter, u8 c) { return letter && !(gCheckingLanguage == 0 && c == 'I'); }

// The dictionary tests of a word token only decide whether a period right
// after it is its own (U.S., etc.): the token is kept and its test run when
// such a period comes. A test's answer does not depend on when it is
// asked, and what it leaves besides (gCaseMode, the analysis slots) is set
// again by the word analysis before anything reads it.
constexpr u16 kPeriodTestOwed = 2;  // the token takes it when "token." is a word
constexpr u16 kShortTestOwed = 3;   // the two-letter token takes it unless a word

// Where the token that owes a test is kept: the sentence's word record it
// is written to (its text as written), or string 3 when no record holds it
// (the boundary scan, a full word table).
i32 gOwedRecord = -1;

const BoundedString& OwedToken() {
    if (gOwedRecord >= 0 && gOwedRecord < static_cast<i32>(gWordCount)) return gWords[gOwedRecord].SeparatorText;
    return Scratch(3);
}

bool TakesPeriod() {
    switch (gAbbreviationPending) {
        case kPeriodTestOwed: return TokenWithPeriodIsWord(OwedToken()) != 0;
        case kShortTestOwed: return ShortTokenIsWord(OwedToken()) == 0 && !EnglishCapitalsWord(OwedToken());
        default: return gAbbreviationPending == 1;
    }
}

void ClearBoundaryFlags() {
    gSentenceEndPending = 0;
    gAbbreviationPending = 0;
    gLineBreakPending = 0;
    gDashPending = 0;
}

// Copies at most kMaxTokenLength characters of text[first..last] into token.
void CopyToken(BoundedString& token, const BoundedString& text, i32 first, i32 last) {
    i32 n = last - first + 1;
    if (n > static_cast<i32>(kMaxTokenLength)) n = kMaxTokenLength;
    for (i32 k = 0; k < n; ++k) token.data[k] = text.data[first + k];
    token.data[n] = 0;
}

// A single quotation mark before a word opens a quotation ("'Hm, I see,'
// said he."), unless the word is spelt with it ("'tis", "'em"): the mark is
// then a token of its own and the word begins after it.
bool OpensQuotation(const BoundedString& text, i32 first, i32 last) {
    const u8 c = text.data[first];
    if (last <= first || (c != '\'' && c != MRC("‘"))) return false;
    BoundedString& token = Scratch(4);
    CopyToken(token, text, first, last);
    return ShortTokenIsWord(token) == 0;
}

// A hyphen after a blank or an opening sign, against the letter of the
// word after it, is a dash that opens an aside ("répond -il faut le
// souligner- sur"): it is a sign of its own, not the first letter of the
// word.
bool OpensAsideDash(const BoundedString& text, i32 first, i32 last) {
    if (last <= first || text.data[first] != '-' || IsLetterMacRoman(text.data[first + 1]) == 0) return false;
    if (first == 0) return true;
    const u8 before = text.data[first - 1];
    return before == ' ' || before == 0xCA || before == 9 || before == 13 || before == 10 || IsOpeningSign(before);
}

bool IsSingleQuote(u8 c) { return c == '\'' || c == MRC("‘") || c == MRC("’"); }

// A single quotation mark that opens a quotation: at the text's start or
// after a blank, an opening sign or a double quote, and before a letter.
bool OpensAt(const BoundedString& text, i32 k) {
    if ((text.data[k] != '\'' && text.data[k] != MRC("‘")) || IsLetterMacRoman(text.data[k + 1]) == 0) return false;
    if (k == 0) return true;
    const u8 before = text.data[k - 1];
    return before == ' ' || before == 0xCA || before == 13 || before == 10 || before == '"' || IsOpeningSign(before);
}

// A single quotation mark that closes one: against the word or sign before
// it, before no letter.
bool ClosesAt(const BoundedString& text, i32 k, i32 end) {
    if (k == 0 || (text.data[k] != '\'' && text.data[k] != MRC("’"))) return false;
    const u8 before = text.data[k - 1];
    if (before == ' ' || before == 0xCA || before == 13 || before == 10) return false;
    return k + 1 >= end || IsLetterMacRoman(text.data[k + 1]) == 0;
}

// A word that ends in a single quotation mark closes a quotation opened
// before it in its paragraph ("call it 'normal' here"): the mark is then a
// token of its own. With no quotation open the mark is the word's own (the
// plural possessive "the boys' toys").
bool ClosesQuotationAtEnd(const BoundedString& text, i32 first, i32 last, i32 end) {
    if (last <= first || !ClosesAt(text, last, end) || IsLetterMacRoman(text.data[last - 1]) == 0) return false;
    constexpr i32 kLookBack = 400;
    i32 closed = 0;
    for (i32 k = first - 1; k >= 0 && k >= first - kLookBack; --k) {
        const u8 c = text.data[k];
        if (c == 13 || c == 10) break;
        if (!IsSingleQuote(c)) continue;
        if (ClosesAt(text, k, end)) ++closed;
        else if (OpensAt(text, k) && closed-- == 0) return true;
    }
    return false;
}

}  // namespace

const AutomatonState* TokenAutomatonFor(u16 language, u16& stateCount) {
    if (language == 3) {
        stateCount = gFrenchTokenAutomatonSize;
        return gFrenchTokenAutomaton;
    }
    stateCount = gOtherTokenAutomatonSize;
    return gOtherTokenAutomaton;
}

namespace {

bool IsAsciiDigit(u8 c) { return c >= '0' && c <= '9'; }

// French writes the thousands of a number apart ("80 000", "1 250 000"):
// a group of one to three digits takes each following blank and group of
// exactly three digits that no digit or letter continues.
i32 FrenchThousands(const BoundedString& text, i32 first, i32 last, i32 end) {
    if (last - first > 2) return last;
    for (i32 k = first; k <= last; ++k)
        if (!IsAsciiDigit(text.data[k])) return last;
    if (end > static_cast<i32>(text.count)) end = static_cast<i32>(text.count);
    for (;;) {
        const i32 gap = last + 1;
        if (gap + 3 >= end) break;
        const u8 blank = text.data[gap];
        if (blank != ' ' && blank != 0xCA) break;
        if (!IsAsciiDigit(text.data[gap + 1]) || !IsAsciiDigit(text.data[gap + 2]) ||
            !IsAsciiDigit(text.data[gap + 3]))
            break;
        if (gap + 4 < end && (IsAsciiDigit(text.data[gap + 4]) || IsLetterMacRoman(text.data[gap + 4]) != 0)) break;
        last = gap + 3;
    }
    return last;
}

// A smiley (":)", ":-(", ";)") after a blank is one sign, the colon or
// semicolon that opens it: its bracket pairs with none. Against a word the
// colon ends an aside ("(see below:)"); a letter or digit after the bracket
// makes it a list mark ("see :(a)").
i32 SmileyEnd(const BoundedString& text, i32 first, i32 last, i32 end) {
    if (last != first || (text.data[first] != ':' && text.data[first] != ';')) return last;
    if (first > 0 && text.data[first - 1] > ' ' && text.data[first - 1] != 0xCA) return last;
    if (end > static_cast<i32>(text.count)) end = static_cast<i32>(text.count);
    i32 k = first + 1;
    if (k < end && text.data[k] == '-') ++k;
    if (k >= end || (text.data[k] != ')' && text.data[k] != '(')) return last;
    if (k + 1 < end && (IsAsciiDigit(text.data[k + 1]) || IsLetterMacRoman(text.data[k + 1]) != 0)) return last;
    return k;
}

// An English figure written with "'s" ("the 1960's", "in the 80's", "1's
// and 0's", "2020's best films"): the plural of a decade or of a digit, or
// a possessive. The apostrophe and the "s" are the figure's own, as they
// are a word's ("John's"): one word, not a quotation mark and a stray
// letter.
i32 FigureWithApostropheS(const BoundedString& text, i32 first, i32 last, i32 end) {
    if (end > static_cast<i32>(text.count)) end = static_cast<i32>(text.count);
    if (last + 2 >= end || text.data[last + 2] != 's') return last;
    const u8 mark = text.data[last + 1];
    if (mark != '\'' && mark != MRC("’")) return last;
    if (last + 3 < end && (IsAsciiDigit(text.data[last + 3]) || IsLetterMacRoman(text.data[last + 3]) != 0))
        return last;
    for (i32 k = first; k <= last; ++k)
        if (!IsAsciiDigit(text.data[k])) return last;
    return last + 2;
}

}  // namespace

u16 RunTokenAutomaton(const AutomatonState* automaton, u16 stateCount, const BoundedString& text,
                      i32 start, i32 end, i32& first, i32& last) {
    // A word of ASCII letters, the most common token, is read in one pass;
    // it is none of the tokens CutSentenceToken cuts again.
    if (RunPlainWord(automaton, stateCount, text, start, end, first, last) != 0) return 1;
    return CutSentenceToken(automaton, stateCount, text, start, end, first, last);
}

u16 CutSentenceToken(const AutomatonState* automaton, u16 stateCount, const BoundedString& text, i32 start,
                     i32 end, i32& first, i32& last) {
    if (RunCharAutomaton(automaton, stateCount, text, start, end, first, last) == 0) return 0;
    // A token that begins and ends in a plain letter, as most words do, is
    // none of the ones cut again below: those begin with a hyphen, a digit,
    // a colon or a quotation mark, or end in a quotation mark.
    if (static_cast<u8>((text.data[first] | 0x20) - 'a') < 26 && static_cast<u8>((text.data[last] | 0x20) - 'a') < 26)
        return 1;
    if (last > first && first > 0 && text.data[first] == '-' && text.data[first - 1] == '-') last = first;
    if (gCheckingLanguage == 3 && IsAsciiDigit(text.data[first])) last = FrenchThousands(text, first, last, end);
    if (gCheckingLanguage == 0 && IsAsciiDigit(text.data[first])) last = FigureWithApostropheS(text, first, last, end);
    last = SmileyEnd(text, first, last, end);
    if (OpensQuotation(text, first, last) || OpensAsideDash(text, first, last)) last = first;
    else if (ClosesQuotationAtEnd(text, first, last, end)) --last;
    return 1;
}

namespace {

// ClassifySentenceBoundary for a token of `length` characters; `record` is
// the word record a word token is written to (-1: none). `plain`: the token
// is known to be plain letters (a..z, A..Z), so holds no dot.
u16 ClassifyToken(const BoundedString& token, i32 length, u16 adjacent, u16& endFlag, u16 dashMode, i32 record,
                  bool plain) {
    endFlag = 0;
    const u8 c = length > 0 ? token.data[0] : 0;
    const bool single = length == 1;

    if (single && (c == 13 || c == 10)) {
        gLineBreakPending = 1;
        return kBoundaryDrop;
    }
    if (gLineBreakPending == 1) {
        gLineBreakPending = 0;
        return kBoundaryNewSentence;
    }
    if (dashMode != 0) {
        if (single && (c == '-' || c == 0xD0 || c == 0xD1)) {
            gDashPending = 1;
            return kBoundaryDrop;
        }
        if (gDashPending == 1) {
            gDashPending = 0;
            return kBoundaryNewSentence;
        }
    }
    if (gSentenceEndPending != 0 &&
        (IsUpperMacRoman(c) != 0 || IsDigit(c) || (single && IsOpeningSign(c)) || OpensDialogue(c, single) ||
         OpensStraightQuote(token, length, adjacent) || LowerCaseAfterQuestion(token, length, adjacent))) {
        gSentenceEndPending = 0;
        return kBoundaryNewSentence;
    }
    if (gSentenceEndPending != 0 && ClosesQuotation(token, length, adjacent)) {
        gSentenceEndPending = 1;
        gAbbreviationPending = 0;
        endFlag = 1;
        return kBoundaryWord;
    }
    gSentenceEndPending = 0;
    if (single && (c == '!' || c == '?' || c == kEllipsisByte)) {
        gSentenceEndPending = c == '?' ? kQuestionEndPending : 1;
        endFlag = 1;
    }
    if (IsSingle(token, length, '.') && adjacent == 1 && TakesPeriod()) {
        gAbbreviationPending = 0;
        return kBoundaryAbbreviation;
    }
    gAbbreviationPending = 0;
    if (IsSingle(token, length, '.')) gSentenceEndPending = 1;
    endFlag = gSentenceEndPending != 0 ? 1 : 0;
    const bool letter = (kMacRomanLetterFlags[c] & kLetterBit) != 0;
    if (single && IsInitial(letter, c)) gAbbreviationPending = 1;
    // A word with a dot inside takes the period after it when it ends in
    // a letter of its own (U.S., p.m., Ph.D.); an ellipsis does not (et....
    // gives "..." and a period), nor does an address or a number, whose
    // last part is longer (www.adobe.com., jane@mail.com., Nov.28., 2.7.).
    const bool dot = !plain && length > 0 && std::memchr(token.data, '.', static_cast<size_t>(length)) != nullptr;
    if (dot && !IsDotRun(token, length)) {
        if (EndsInInitial(token, length)) gAbbreviationPending = 1;
        return kBoundaryWord;
    }
    if (gAbbreviationPending != 0) return kBoundaryWord;
    if (dashMode != 0 && !(length <= 2 && letter)) return kBoundaryWord;
    if (length >= static_cast<i32>(kMaxTokenLength) || !letter) return kBoundaryWord;
    // The token is kept for the test it owes (its text is its first
    // `length` bytes): its record holds it as written, or string 3.
    gOwedRecord = record;
    if (record < 0) TextSet(Scratch(3), token.data, length);
    gAbbreviationPending = length <= 2 ? kShortTestOwed : kPeriodTestOwed;
    return kBoundaryWord;
}

// No line break, dash or sentence end met before waits for the next token.
bool NothingPendingBeforeWord(u16 dashMode) {
    return gLineBreakPending != 1 && gSentenceEndPending == 0 && (dashMode == 0 || gDashPending != 1);
}

// A token ClassifyPlainWord may classify: plain letters, or letters that
// flatten to themselves (accented ones too). Such a token holds no dot and
// no sign, and opens with a letter.
bool ReadsAsPlainWord(bool plain, const u8* token, i32 length) {
    return plain || (length > 0 && LettersFlattenToThemselves(token, static_cast<u32>(length)));
}

// ClassifyToken for a word ReadsAsPlainWord passes when nothing is pending:
// the same flags and result, without the tests no such word can meet.
[[gnu::always_inline]] inline u16 ClassifyPlainWord(const BoundedString& token, i32 length, u16& endFlag, u16 dashMode,
                                                    i32 record) {
    endFlag = 0;
    // Whatever test the word before owed, this word ends it: the word's own
    // test replaces it.
    if (length == 1 && IsInitial(true, token.data[0])) {
        gAbbreviationPending = 1;
        return kBoundaryWord;
    }
    if ((dashMode != 0 && length > 2) || length >= static_cast<i32>(kMaxTokenLength)) {
        gAbbreviationPending = 0;
        return kBoundaryWord;
    }
    gOwedRecord = record;
    if (record < 0) TextSet(Scratch(3), token.data, length);
    gAbbreviationPending = length <= 2 ? kShortTestOwed : kPeriodTestOwed;
    return kBoundaryWord;
}

}  // namespace

u16 ClassifyPlainWordBoundary(const BoundedString& token, i32 length, u16& endFlag, u16 dashMode) {
    if (length <= 0 || !ReadsAsPlainWord(IsPlainLetterText(token.data, static_cast<u32>(length)), token.data, length) ||
        !NothingPendingBeforeWord(dashMode))
        return 0;
    return ClassifyPlainWord(token, length, endFlag, dashMode, -1);
}

u16 ClassifySentenceBoundary(const BoundedString& token, u16 adjacent, u16& endFlag, u16 dashMode) {
    return ClassifyToken(token, GetStringLength(token), adjacent, endFlag, dashMode, -1, false);
}

void SettleFinalPeriod() {
    if (gCheckingLanguage != 3 || gWordCount == 0) return;
    const BoundedString& previous = gWords[gWordCount - 1].WordText;
    const bool letter = TextIsOneByte(previous) && IsLetterMacRoman(previous.data[0]) != 0;
    if (gAbbreviationPending == kShortTestOwed || (gAbbreviationPending == 1 && letter)) gAbbreviationPending = 0;
}

u32 FindNextSentenceEnd(const BoundedString& text, u32 position, const AutomatonState* automaton,
                        u16 stateCount, u32 from, i32 length) {
    ClearBoundaryFlags();
    // A position at `from` lies in the sentence that begins there (the
    // first sentence holds the text's start): no walk can give another.
    if (position <= from) return from;
    BoundedString& token = Scratch(2);
    if (length < 0) length = GetStringLength(text);
    u32 sentenceStart = from;
    bool sentenceHasToken = false;
    i32 previousEnd = -2;  // last character of the previous token
    i32 pos = static_cast<i32>(from);
    i32 first = 0, last = 0;
    while (RunTokenAutomaton(automaton, stateCount, text, pos, length, first, last) != 0) {
        CopyToken(token, text, first, last);
        const u16 adjacent = sentenceHasToken && first == previousEnd + 1 ? 1 : 0;
        u16 endFlag = 0;
        const u16 r = ClassifySentenceBoundary(token, adjacent, endFlag, 0);
        if (r == kBoundaryNewSentence && sentenceHasToken) {
            if (previousEnd >= static_cast<i32>(position)) return sentenceStart;
            sentenceStart = static_cast<u32>(previousEnd + 1);
            sentenceHasToken = false;
            // As the paragraph walk resets the sentence state after each
            // sentence, the token that opened this one is read again from
            // clean flags.
            ClearBoundaryFlags();
            pos = first;
            continue;
        }
        sentenceHasToken = true;
        previousEnd = last;
        pos = last + 1;
    }
    return sentenceStart;
}

namespace {

// ClearFirstReadings of an array shorter than the reading slots: out of
// line, so that the clear of a record's arrays stays one store each.
[[gnu::noinline, gnu::cold]] void ClearShortReadings(BoundedArray<u8>& codes) {
    std::memset(codes.data, 0, codes.count);
}

// Zeroes the first reading slots of one code array (all of a shorter one).
[[gnu::always_inline]] inline void ClearFirstReadings(BoundedArray<u8>& codes) {
    if (codes.count >= kReadingSlots) std::memset(codes.data, 0, kReadingSlots);  // one store
    else ClearShortReadings(codes);
}

// The class, feature and category codes of a record's readings, zeroed
// (in line: a few stores for every word).
[[gnu::always_inline]] inline void ClearReadingCodes(WordRecord& w) {
    ClearFirstReadings(w.ReadingClasses);
    ClearFirstReadings(w.ReadingFeatures);
    ClearFirstReadings(w.ReadingCategories);
}

// Signs written together are one word, as the two hyphens of a dash are:
// a run of the marks that end a sentence ("!!", "?!", "..", ".?", "...."),
// which reads as a question when it holds a "?", and one of these signs
// written again against itself ("***", "==", "$$$", "<<", "++"). An
// ellipsis stands apart from a "!" or "?" on either side ("...?", "!...").
bool EndsSentenceRun(u8 before, const BoundedString& token, i32 length) {
    const bool plain = before == '.' || before == kEllipsisByte;
    if (length == 3 && IsDotRun(token, length)) return plain;
    return length == 1 && IsFinalMark(token.data[0]) && (token.data[0] == '.' || before != kEllipsisByte);
}

// The token as written into a record's text: as CopyBytesToString leaves
// it (the bytes after it zeroed), in a few wide stores when the text has
// a record's width.
void WriteTokenText(BoundedString& dest, const u8* token, i32 length) {
    if (dest.count != kWordCapacity || length < 0) {
        CopyBytesToString(dest, token, length);
        return;
    }
    u8 bytes[kWordCapacity] = {};
    std::memcpy(bytes, token, static_cast<size_t>(length < dest.last ? length : dest.last));
    std::memcpy(dest.data, bytes, kWordCapacity);
}

bool RepeatsAsOneSign(u8 c) { return c == '*' || c == '=' || c == '$' || c == '<' || c == '>' || c == '+'; }

bool JoinsSignBefore(const WordRecord& previous, const BoundedString& token, i32 length) {
    const BoundedString& before = previous.WordText;
    if (!TextIsOneByte(before)) return false;
    if (IsFinalMark(before.data[0])) return EndsSentenceRun(before.data[0], token, length);
    return length == 1 && RepeatsAsOneSign(token.data[0]) && before.data[0] == token.data[0];
}

// Whether a plain word's texts are written from one block (see
// WritePlainBlock).
bool FitsPlainBlock(const WordRecord& w, i32 length) {
    return length < static_cast<i32>(kWordCapacity) && w.SeparatorText.count == kWordCapacity &&
           w.WordText.count == kWordCapacity;
}

// Plain letters flatten to themselves: both texts are the token,
// zero-filled, written from one block.
[[gnu::always_inline]] inline void WritePlainBlock(WordRecord& w, const BoundedString& token, i32 length,
                                                   [[maybe_unused]] i32 readable) {
    w.FirstLigaturePos = kNoLigaturePos;
    w.SecondLigaturePos = kNoLigaturePos;
#if defined(__SSE2__)
    // Where 32 bytes may be read at the token, its first 32 are taken in
    // two wide reads and the bytes past it masked to 0: no branch on the
    // length, which differs from word to word.
    static_assert(kWordCapacity >= 32 && kWordCapacity - 32 <= 4, "two blocks of sixteen and four bytes");
    if (readable >= 32 && length <= 32) {
        // The masks are read from a run of 32 ones then 32 zeros, from
        // `length` bytes before its zeros.
        static constexpr auto kKeep = [] {
            std::array<u8, 64> keep{};
            for (u32 k = 0; k < 32; ++k) keep[k] = 0xFF;
            return keep;
        }();
        const auto load = [](const u8* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const u8* keep = kKeep.data() + 32 - length;
        const __m128i low = _mm_and_si128(load(token.data), load(keep));
        const __m128i high = _mm_and_si128(load(token.data + 16), load(keep + 16));
        const u32 zero = 0;
        for (u8* to : {w.SeparatorText.data, w.WordText.data}) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), high);
            std::memcpy(to + 32, &zero, kWordCapacity - 32);
        }
        return;
    }
#endif
    u8 bytes[kWordCapacity] = {};
    CopyFewBytes(bytes, token.data, static_cast<u32>(length));
    std::memcpy(w.SeparatorText.data, bytes, kWordCapacity);
    std::memcpy(w.WordText.data, bytes, kWordCapacity);
}

// What every record written gets after its texts; counts it. A record
// the reset left clear has its readings, clause and ligature mode at 0
// already (in a walk, every record the tokenizer writes).
[[gnu::always_inline]] inline void FinishWordRecord(WordRecord& w, i32 length, u32 startOffset) {
    if (!WordRecordsClearFromCount()) {
        w.ReadingCount = 0;
        ClearReadingCodes(w);
        w.ReadingMarks[0] = 0;
        w.ClauseNumber = 0;
        w.LigatureMode = 0;
    }
#ifndef NDEBUG
    if (w.ReadingCount != 0 || w.ReadingClasses[0] != 0 || w.ReadingFeatures[0] != 0 || w.ReadingCategories[0] != 0 ||
        w.ReadingMarks[0] != 0 || w.ClauseNumber != 0 || w.LigatureMode != 0)
        __builtin_trap();
#endif
    w.StartOffset = startOffset;
    w.EndOffset = startOffset + static_cast<u32>(length) - 1;
    ++gWordCount;
}

// Writes the token to the next word record, w, and counts it.
void WriteWordRecord(WordRecord& w, const BoundedString& token, i32 length, u32 startOffset, bool plain) {
    w.PlainLetters = plain ? 1 : 0;
    if (plain && FitsPlainBlock(w, length)) {
        WritePlainBlock(w, token, length, 0);
    } else if (w.WordText.data != nullptr && length >= 0 && length <= w.WordText.last &&
               (plain || LettersFlattenToThemselves(token.data, static_cast<u32>(length)))) {
        // The flattened text is the token.
        WriteTokenText(w.SeparatorText, token.data, length);
        std::memcpy(w.WordText.data, token.data, static_cast<size_t>(length));
        w.WordText.data[length] = 0;
        w.FirstLigaturePos = kNoLigaturePos;
        w.SecondLigaturePos = kNoLigaturePos;
    } else {
        WriteTokenText(w.SeparatorText, token.data, length);
        // A number read with its thousands apart ("80 000") is the number
        // without its blanks.
        const u16 dropBlanks = IsAsciiDigit(token.data[0]) ? 1 : 0;
        FlattenMacRomanTypography(w.WordText, token, static_cast<u32>(length), w.FirstLigaturePos,
                                  w.SecondLigaturePos, dropBlanks);
        if (TextEquals(w.WordText, "...")) {
            w.WordText.data[0] = kEllipsisByte;
            w.WordText.data[1] = 0;
        } else if (length > 1 && (token.data[0] == ':' || token.data[0] == ';')) {
            w.WordText.data[1] = 0;  // a smiley reads as its first sign
        }
    }
    FinishWordRecord(w, length, startOffset);
}

// AppendSentenceToken for any token but a plain word nothing waits for.
[[gnu::noinline]] u16 AppendOtherToken(const BoundedString& token, i32 length, u32 startOffset, u16 dashMode,
                                       bool plain, i32 readable) {
    // A word of accented letters nothing waits for reads as a plain word
    // does, but for its mark: its letters flatten to themselves, so both
    // its texts are the token, written as a plain word's are where the
    // record has their size.
    if (length > 0 && ReadsAsPlainWord(plain, token.data, length) && NothingPendingBeforeWord(dashMode)) {
        u16 endFlag = 0;
        const i32 record = gWordCount < kMaxSentenceWords ? static_cast<i32>(gWordCount) : -1;
        ClassifyPlainWord(token, length, endFlag, dashMode, record);
        if (record < 0) return endFlag;
        WordRecord& w = static_cast<u32>(record) < gWords.count ? gWords.data[record] : gWords[record];
        if (!FitsPlainBlock(w, length)) {
            WriteWordRecord(w, token, length, startOffset, plain);
            return endFlag;
        }
        w.PlainLetters = plain ? 1 : 0;
        WritePlainBlock(w, token, length, readable);
        FinishWordRecord(w, length, startOffset);
        return endFlag;
    }
    WordRecord* previous = gWordCount > 0 ? &gWords[gWordCount - 1] : nullptr;
    const u16 adjacent = previous != nullptr && previous->EndOffset + 1 == startOffset ? 1 : 0;
    u16 endFlag = 0;
    const i32 record = gWordCount < kMaxSentenceWords ? static_cast<i32>(gWordCount) : -1;
    const u16 r = ClassifyToken(token, length, adjacent, endFlag, dashMode, record, plain);
    if (r == kBoundaryNewSentence) return kTokenStartsSentence;
    if (r == kBoundaryAbbreviation) {
        if (previous != nullptr && GetStringLength(previous->WordText) < static_cast<i32>(kMaxTokenLength)) {
            AppendCString(previous->WordText, ".");
            previous->PlainLetters = 0;
            previous->EndOffset += 1;
        }
        return endFlag;
    }
    if (r == kBoundaryDrop || gWordCount >= kMaxSentenceWords) return endFlag;
    if (previous != nullptr && adjacent == 1 && JoinsSignBefore(*previous, token, length)) {
        if (std::memchr(token.data, '?', static_cast<size_t>(length)) != nullptr) previous->WordText.data[0] = '?';
        previous->EndOffset = startOffset + static_cast<u32>(length) - 1;
        return endFlag;
    }
    if (previous != nullptr && IsSingle(token, length, '-') && TextEquals(previous->SeparatorText, "-")) {
        // "--" is one dash word, which spans both characters.
        if (adjacent == 1) previous->EndOffset = startOffset;
        return endFlag;
    }
    WriteWordRecord(gWords[gWordCount], token, length, startOffset, plain);
    return endFlag;
}

}  // namespace

u16 AppendSentenceToken(const BoundedString& token, u32 startOffset, u16 dashMode) {
    return AppendSentenceToken(token, GetStringLength(token), startOffset, dashMode);
}

namespace {

// AppendSentenceToken, in line in the paragraph walk's loop over the
// tokens (ReadToken): the call and its saved registers were paid for
// every token.
[[gnu::always_inline]] inline u16 AppendToken(const BoundedString& token, i32 length, u32 startOffset,
                                              u16 dashMode, bool plainLetters, i32 readable) {
    // A word of plain letters is marked once here: the class needs no
    // search of it for a dot, and the passes before the analysis (dropped
    // characters, lone signs, quotes, contractions) pass it without reading
    // its text again. A cut text keeps the mark: it is the token's first
    // letters.
    const bool plain = plainLetters || IsPlainLetterText(token.data, static_cast<u32>(length));
    // Most words are plain letters after a word: no earlier mark waits
    // for them, and they read as nothing but a word (no sign joins the
    // one before, no dash). The token is measured once, for its class, its
    // flattening and its record. A word token is written to the next
    // record, which keeps it for the test a period after it may owe (the
    // table full: no record).
    if (!plain || length <= 0 || !NothingPendingBeforeWord(dashMode))
        return AppendOtherToken(token, length, startOffset, dashMode, plain, readable);
    u16 endFlag = 0;
    const i32 record = gWordCount < kMaxSentenceWords ? static_cast<i32>(gWordCount) : -1;
    ClassifyPlainWord(token, length, endFlag, dashMode, record);
    if (record < 0) return endFlag;
    // The record read straight where the table holds it (as it always does
    // below kMaxSentenceWords), else as the table's clamp reads it.
    WordRecord& w = static_cast<u32>(record) < gWords.count ? gWords.data[record] : gWords[record];
    if (!FitsPlainBlock(w, length)) {
        WriteWordRecord(w, token, length, startOffset, true);
        return endFlag;
    }
    w.PlainLetters = 1;
    WritePlainBlock(w, token, length, readable);
    FinishWordRecord(w, length, startOffset);
    return endFlag;
}

// The token is a period after which the text holds only blanks.
bool PeriodEndsText(const ParagraphWalk& w, i32 first, i32 last) {
    if (last != first || w.copy.data[first] != '.') return false;
    for (i32 k = last + 1; k < w.textLength; ++k)
        if (w.copy.data[k] > ' ' && w.copy.data[k] != 0xCA) return false;
    return true;
}

// How the sentence's loop reads the copy, taken once for all its tokens:
// nothing in the loop moves or edits the copy or the tokenizer's settings.
// `reader` has no step table (`stepAt` null) where the one-pass reading
// cannot be used: RunPlainWord then reads each token.
struct WalkReading {
    PlainWordReader reader;
    plain_word::BlankAfterWord blank;
    const u8* bytes = nullptr;
    i32 end = 0;       // the text's end, within the copy
    i32 readable = 0;  // the copy's bytes
};

WalkReading WalkReadingOf(const ParagraphWalk& w, const PlainWordReader& reader) {
    WalkReading r;
    r.bytes = w.copy.data;
    r.readable = static_cast<i32>(w.copy.count);
    r.end = w.textLength < r.readable ? w.textLength : r.readable;
    // As plain_word::Read gives up on such a table or copy.
    if (reader.letterState != 0 && w.copy.valid != 0) r.reader = reader;
    r.blank = plain_word::BlankAfterWordOf(r.reader);
    return r;
}

// ReadWalkToken, in line in the sentence's loop: once a token. The walk
// is read here, beside the tokenizer, so that the token's append is in
// line too.
[[gnu::always_inline]] inline u16 ReadToken(ParagraphWalk& w, i32& first, i32& last, const WalkReading& t) {
    first = last = 0;
    // Most tokens are words of ASCII letters, read in one pass (2: their
    // letters are plain); any other is cut by the whole automaton.
    const i32 start = static_cast<i32>(w.position);
    const i32 read = t.reader.stepAt != nullptr && start >= 0
                         ? ReadPlainWordWithin(t.reader, t.blank, t.bytes, start, t.end, t.readable, first, last)
                         : plain_word::kUnfilled;
    const u16 word = read >= 0 ? static_cast<u16>(read)
                               : RunPlainWord(w.automaton, w.stateCount, w.copy, start, w.textLength, first, last);
    if (word == 0 && CutSentenceToken(w.automaton, w.stateCount, w.copy, static_cast<i32>(w.position),
                                      w.textLength, first, last) == 0)
        return kNoWalkToken;
    const bool plain = word == 2;
    i32 n = last - first + 1;
    if (n > static_cast<i32>(kMaxTokenLength)) n = kMaxTokenLength;
    // The token is read where it stands in the copy, by its length (w.token
    // is a view, made so when the walk was opened): no 0 lies inside the
    // copy's text, and no reader looks past the token.
    w.token.data = w.copy.data + first;
    w.token.count = static_cast<u32>(n);
    w.token.last = n - 1;
    w.lastEnd = last;
    if (!plain && PeriodEndsText(w, first, last)) SettleFinalPeriod();
    return AppendToken(w.token, n, static_cast<u32>(first), 0, plain, t.readable - first);
}

}  // namespace

u16 AppendSentenceToken(const BoundedString& token, i32 length, u32 startOffset, u16 dashMode,
                        bool plainLetters, i32 readable) {
    return AppendToken(token, length, startOffset, dashMode, plainLetters, readable);
}

u16 ReadWalkToken(ParagraphWalk& w, i32& first, i32& last) {
    return ReadToken(w, first, last, WalkReadingOf(w, PlainWordReader{}));
}

bool CollectSentence(ParagraphWalk& w, bool trackOffset) {
    // The table is taken once for the sentence: nothing in the loop edits
    // the settings, and its columns are filled in place.
    const WalkReading reading = WalkReadingOf(w, PlainWordReaderOf(w.automaton, w.stateCount));
    for (;;) {
        i32 first = 0, last = 0;
        const u16 r = ReadToken(w, first, last, reading);
        if (r == kNoWalkToken) return false;
        if (r == kTokenStartsSentence) return true;
        w.finalMark = r == 1;
        w.position = static_cast<u32>(last) + 1;
        if (trackOffset) gCurrentOffset = w.position;
    }
}

namespace {

// The pseudo-word's text: a record's block of kWordBlockBytes bytes gets
// it in a few wide stores, any other string as CopyCString writes it.
void WriteFinalPeriod(BoundedString& text) {
    static constexpr u8 kPeriodBlock[kWordBlockBytes] = {'.'};
    if (text.valid != 0 && text.count == kWordBlockBytes && text.last >= 1) {
        std::memcpy(text.data, kPeriodBlock, kWordBlockBytes);
        return;
    }
    CopyCString(text, ".");
}

}  // namespace

void InspectSentenceEnd() {
    gSentenceEndWord = 0;
    if (gWordCount == 0) return;
    const WordRecord& lastWord = gWords[gWordCount - 1];
    if (TextIsOneByte(lastWord.WordText) && IsFinalMark(lastWord.WordText.data[0])) return;
    // A full table gets no pseudo-word: it would be word 129.
    if (gWordCount >= kMaxSentenceWords) return;
    WordRecord& w = gWords[gWordCount];
    WriteFinalPeriod(w.WordText);
    w.ReadingCount = 1;
    ClearReadingCodes(w);
    w.ReadingCategories[0] = 20;
    w.ReadingMarks[0] = 0;
    w.ClauseNumber = 0;
    w.PlainLetters = 0;
    w.StartOffset = lastWord.EndOffset;
    w.EndOffset = lastWord.EndOffset;
    w.OriginalIndex = lastWord.OriginalIndex;
    w.SourceIndex = lastWord.SourceIndex;
    gSentenceEndWord = gWordCount;
    ++gWordCount;
    NoteWordRecordsWritten(gWordCount);
}
