// Sentence word analysis.
#include "checking/sentence_words.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checking/abbreviations.h"
#include "checking/explanation.h"
#include "frame/automata.h"
#include "frame/bounded_string.h"
#include "frame/word_block.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "lexicon/lex_lookup.h"
#include "lexicon/lex_store.h"
#include "morphology/sound_starts.h"
#include "morphology/word_marks.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"
#include "morphology/word_memo.h"
#include "rules/french/french_agreement.h"
#include "rules/rule_words.h"

u16 gNextWordPairingA = 0;
u16 gNextWordPairingB = 0;
u16 gSentenceAnalysisCalls = 0;
bool gSentenceWordsMayBeAmbiguous = false;

namespace {

constexpr u8 kApostrophe = 0x27;
constexpr u8 kDoubleQuote = 0x22;
constexpr u8 kLowDoubleQuote = 0xE3;  // „
constexpr u8 kNbsp = 0xCA;
constexpr u16 kMaxWords = 128;

// Words of the sentence the table holds: the word count, never beyond the
// table. Loops bounded by it read the words straight from the table.
i32 HeldWords() { return gWordCount <= gWords.count ? gWordCount : static_cast<i32>(gWords.count); }

// Word i of the table, read straight where the table holds it; any other
// index as the table's clamp reads it. The words' analysis reads its
// neighbours so for every word.
inline WordRecord& WordAt(i32 i) { return static_cast<u32>(i) < gWords.count ? gWords.data[i] : gWords[i]; }

// Bytes of the work strings of the words' analysis.
constexpr u32 kWorkBytes = 36;

// Work storage of the analysis, allocated once.
struct WordsStorage {
    BoundedArray<FormEntry> forms;  // 4
    FormEntry single;
    StringList list;                // 12 x 108
    StringList workStrings;         // 16 x 36
    BoundedString work;
    BoundedString firstAnalysed;
    BoundedString lowered;
    BoundedString firstWord;
    BoundedString secondWord;
    BoundedString accented;
    // work, firstAnalysed and lowered are all blocks of kWorkBytes, as
    // allocated (WorkBlock): the words' analysis copies them whole.
    bool blocks = false;
    // Replacements written into the text by the first analysis of the
    // sentence: per word, whether one was applied.
    u8 replaced[kMaxWords] = {};
    // A word of `replaced` was set since it was last cleared: the first
    // analysis of a sentence clears it only then, most sentences having no
    // replacement.
    bool anyReplaced = false;
    // Per word, the length of its text as the pass over lone symbols and
    // invisible characters left it; set for the words not of plain letters
    // alone, read by the French apostrophe pass that follows it.
    i32 lengths[kMaxWords] = {};
};

bool WorkBlock(const BoundedString& s) {
    return s.valid != 0 && s.data != nullptr && s.count == kWorkBytes && s.last == static_cast<i32>(kWorkBytes) - 1;
}

WordsStorage& Storage() {
    static WordsStorage s;
    if (s.list.valid == 0) {
        InitFormEntryArray(s.forms, 4);
        InitFormEntry(s.single);
        InitByteMatrix(s.list, kSuggestionSlots, kSuggestionCapacity);
        InitByteMatrix(s.workStrings, 16, 36);
        // Only the analyses read the work strings, all of plain or probing
        // operations.
        SetUnreadWorkList(&s.workStrings);
        s.work.Allocate(kWorkBytes);
        s.firstAnalysed.Allocate(kWorkBytes);
        s.lowered.Allocate(kWorkBytes);
        s.firstWord.Allocate(36);
        s.secondWord.Allocate(36);
        s.accented.Allocate(36);
        s.blocks = WorkBlock(s.work) && WorkBlock(s.firstAnalysed) && WorkBlock(s.lowered);
    }
    return s;
}

struct Call {
    BoundedString* text;
    u16 plainUnknownReadings;
    u16 applyLexiconReplacements;
    SentenceHitCallback callback;   // null on the later analyses of a sentence
    WordMergeCallback mergeCallback;
    u16 suggestionMode;
    i32 suggestionWord;
    i16 combination;
};

// The suggestion of codes 3 and 38 into entry 0; the number handed on.
u16 SingleSuggestion(const Call& c, WordsStorage& st, i32 i, const BoundedString& form) {
    CopyString(st.list[0], form);
    if (c.suggestionMode == 0) return 0;
    if (c.suggestionMode == 2 && i != c.suggestionWord) return 0;
    return 1;
}

// Explanation of a finding at word i (the texts read the resume position).
void Explain(RuleCode code, i32 i) {
    const i16 saved = gLastErrorPos;
    gLastErrorPos = static_cast<i16>(i);
    FormatErrorExplanation(code);
    gLastErrorPos = saved;
}

void ShiftLaterWords(i32 i, i32 delta) {
    for (i32 k = i + 1; k < gWordCount; ++k) {
        gWords[k].StartOffset = static_cast<u32>(static_cast<i32>(gWords[k].StartOffset) + delta);
        gWords[k].EndOffset = static_cast<u32>(static_cast<i32>(gWords[k].EndOffset) + delta);
    }
}

// The paragraph's working copy and its length (see KeepParagraphText).
const u8* gKeptText = nullptr;
i32 gKeptTextLength = 0;
// The copy holds none of the signs an address or an apostrophe is made of
// (see KeptTextLacksAddressSigns); a rewrite of the copy drops the answer.
bool gKeptTextSignless = false;

// Writes the replacement over the word in the text, moving what follows.
// false when the text would not keep room for its terminator.
[[gnu::noinline, gnu::cold]] bool RewriteText(BoundedString& text, const WordRecord& w,
                                              const BoundedString& replacement) {
    const i32 length = ParagraphTextLength(text);
    const i32 l = static_cast<i32>(w.EndOffset - w.StartOffset + 1);
    const i32 r = GetStringLength(replacement);
    const i32 d = r - l;
    if (length + d > static_cast<i32>(text.count) - 1) return false;
    if (static_cast<i32>(w.EndOffset) >= length) return false;
    const i32 tail = length - static_cast<i32>(w.EndOffset) - 1;  // bytes after the word
    u8* after = text.data + w.EndOffset + 1;
    std::memmove(after + d, after, static_cast<size_t>(tail));
    text.data[length + d] = 0;
    std::memcpy(text.data + w.StartOffset, replacement.data, static_cast<size_t>(r));
    if (text.data == gKeptText) {
        gKeptTextLength = length + d;
        gKeptTextSignless = false;
    }
    return true;
}

// false when no lexicon answers, so that no word was looked at or changed.
bool ApplyReplacements(const Call& c, WordsStorage& st) {
    const bool first = c.callback != nullptr;
    if (first && st.anyReplaced) {
        std::memset(st.replaced, 0, sizeof st.replaced);
        st.anyReplaced = false;
    }
    if (!LexiconAnswers()) return false;  // no word has a replacement
    for (i32 i = 0; i < gWordCount; ++i) {
        WordRecord& w = gWords[i];
        if (FindLexForms(w.WordText, st.forms, '>') <= 0) continue;
        const BoundedString& replacement = st.forms[0].LemmaText;
        if (c.applyLexiconReplacements == 0) {
            if (!first) continue;
            Explain(kCodeLexiconReplacement, i);
            const u16 count = SingleSuggestion(c, st, i, replacement);
            c.callback(i, i, kCodeLexiconReplacement, 0, 0, gExplanationText, count, st.list, 0);
            continue;
        }
        const i32 d = GetStringLength(replacement) - static_cast<i32>(w.EndOffset - w.StartOffset + 1);
        if (first) {
            if (!RewriteText(*c.text, w, replacement)) continue;
            st.replaced[i] = 1;
            st.anyReplaced = true;
        } else if (i >= static_cast<i32>(kMaxWords) || st.replaced[i] == 0) {
            continue;  // the first analysis left this word alone
        }
        FlattenMacRomanTypography(w.WordText, replacement, w.FirstLigaturePos, w.SecondLigaturePos, 1);
        w.PlainLetters = 0;
        if (first) {
            Explain(kCodeLexiconReplacement, i);
            const u16 count = SingleSuggestion(c, st, i, replacement);
            c.callback(i, i, kCodeLexiconReplacement, 0, 0, gExplanationText, count, st.list, 1);
        }
        w.EndOffset = w.StartOffset + static_cast<u32>(GetStringLength(replacement)) - 1;
        ShiftLaterWords(i, d);
    }
    return true;
}

// ---- Address tokens ----------------------------------------------------------

// Marks of the bytes that separate address chunks: the control codes, the
// blank and the language's space characters.
struct SpaceMarks {
    bool at[256];
};

void MarkChunkSeparators(SpaceMarks& m) {
    for (u32 c = 0; c < 256; ++c) m.at[c] = c <= 32;
    MarkSpaceChars(m.at);
}

void MakeUrlToken(WordRecord& w) {
    u16 a = 0, b = 0;
    FlattenMacRomanTypographyCString(w.WordText, "<URL>", a, b, 0);
    FlattenMacRomanTypographyCString(w.SeparatorText, "<URL>", a, b, 0);
    w.PlainLetters = 0;
    w.ReadingCount = 1;
    w.ReadingClasses[0] = '@';
    w.ReadingFeatures[0] = '0';
    w.ReadingMarks[0] = gCheckingLanguage == 0 ? ' ' : 27;
    w.ReadingCategories[0] = 10;
    w.WordCaseMode = 0;
    w.FirstLigaturePos = 1;
    w.SecondLigaturePos = kNoLigaturePos;
    w.LigatureMode = 2;
    w.QuoteFlags = 0;
}

// First word of [from, to] whose end is at or after `offset`; -1 when none.
i32 WordEndingAtOrAfter(i32 from, i32 to, u32 offset) {
    for (i32 k = from; k <= to; ++k) {
        if (gWords[k].EndOffset >= offset) return k;
    }
    return -1;
}

// Merges words a+1..b into word a.
void MergeWords(i32 a, i32 b, WordMergeCallback merge) {
    if (b <= a) return;
    gWords[a].SourceIndex = gWords[b].SourceIndex;
    gWords[a].EndOffset = gWords[b].EndOffset;
    const i32 n = b - a;
    for (i32 k = b + 1; k < gWordCount; ++k) CopyWordRecord(gWords[k - n], gWords[k]);
    gWordCount = static_cast<u16>(gWordCount - n);
    if (merge != nullptr) merge(a + 1, b, a);
}

// An address written in angle brackets ("Ann <ann@mail.com>") or after an
// opening bracket or quote ("[http://...") is what stands inside them: the
// brackets, the quote and a name written against them stay words.
bool OpensAddress(u8 c) { return c == '(' || c == '[' || c == '{' || c == '"' || c == '\''; }

void TrimAddressChunk(const BoundedString& text, u32& start, u32& last) {
    for (u32 k = last; k > start; --k) {
        if (text.data[k - 1] != '<') continue;
        start = k;
        for (u32 m = start + 1; m <= last; ++m) {
            if (text.data[m] != '>') continue;
            last = m - 1;
            break;
        }
        return;
    }
    while (start < last && OpensAddress(text.data[start])) ++start;
}

// Whether byte c stands in text[from, to).
bool ChunkHolds(const BoundedString& text, u32 from, u32 to, u8 c) {
    for (u32 k = from; k < to; ++k)
        if (text.data[k] == c) return true;
    return false;
}

// Whether text[from, to] is a figure written with dots: digits in groups
// between them ("713.837.1638", "6.2.1", "1.000.000"). A telephone number,
// a section or version number or a figure with dotted thousands is a
// number, whatever its count of dots.
bool DottedFigure(const BoundedString& text, u32 from, u32 to) {
    if (text.data[from] < '0' || text.data[from] > '9') return false;
    for (u32 k = from; k <= to; ++k)
        if ((text.data[k] < '0' || text.data[k] > '9') && text.data[k] != '.') return false;
    return true;
}

// Whether text[from, to] is a host name of one dot: letters, digits or
// hyphens, then a generic top-level domain ("paulhastings.com",
// "whitehouse.gov"); the dot of "e.g" or "file.pdf" makes no address.
bool SingleDotHostName(const BoundedString& text, u32 from, u32 to) {
    static const char* const kDomains[] = {".com", ".org", ".net", ".edu", ".gov", nullptr};
    for (const char* const* d = kDomains; *d != nullptr; ++d) {
        const u32 n = static_cast<u32>(std::strlen(*d));
        if (to < from + n) continue;
        const u32 dot = to + 1 - n;
        bool same = true;
        for (u32 k = 0; k < n && same; ++k) same = LowerAscii(text.data[dot + k]) == static_cast<u8>((*d)[k]);
        if (!same) continue;
        for (u32 k = from; k < dot; ++k) {
            const u8 c = text.data[k];
            const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!word && c != '-' && c != '_') return false;
        }
        return true;
    }
    return false;
}

// A character a path's slash follows: a letter, a digit or a sign of names.
bool PathCharacter(u8 c) {
    const u8 l = LowerAscii(c);
    return (l >= 'a' && l <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// Handles the chunks of the run of words first..last; returns how many
// words the run lost.
[[gnu::noinline, gnu::cold]] i32 ReplaceUrlsInRun(const BoundedString& text, const SpaceMarks& spaces, i32 first,
                                                  i32 last, WordMergeCallback merge) {
    const u32 begin = gWords[first].StartOffset;
    const u32 end = gWords[last].EndOffset;
    const u32 length = static_cast<u32>(ParagraphTextLength(text));
    i32 lost = 0;
    u32 p = begin;
    while (p <= end && p < length) {
        while (p <= end && p < length && spaces.at[text.data[p]]) ++p;
        if (p > end || p >= length) break;
        const u32 chunkStart = p;
        u32 dots = 0;
        u32 slashes = 0;
        bool letter = false;
        bool at = false;
        bool lastDotCounted = false;
        while (p <= end && p < length && !spaces.at[text.data[p]]) {
            const u8 ch = text.data[p];
            lastDotCounted = false;
            if (ch == '.' && (p == chunkStart || text.data[p - 1] != '.')) {
                ++dots;
                lastDotCounted = true;
            }
            if (ch == '@') at = true;
            if (ch == '/' && p > chunkStart && PathCharacter(text.data[p - 1])) ++slashes;
            letter = letter || (LowerAscii(ch) >= 'a' && LowerAscii(ch) <= 'z');
            ++p;
        }
        // A path of two slashes or more between names ("packages/vite/src",
        // "/usr/local/bin") is one address; figures alone make a date
        // ("12/05/2020").
        bool path = slashes >= 2 && letter;
        u32 chunkLast = p - 1;
        const bool finalDot = text.data[chunkLast] == '.';
        if (finalDot && lastDotCounted) --dots;
        if (dots == 0 && !at && !path) continue;
        // A final period or sign is not part of the address.
        if (finalDot) {
            if (chunkLast > chunkStart) --chunkLast;
        } else if (FindPunctSignIndex(text.data[chunkLast]) != 0xFFFF && chunkLast > chunkStart) {
            --chunkLast;
        }
        u32 chunkFirst = chunkStart;
        TrimAddressChunk(text, chunkFirst, chunkLast);
        // Only names and slashes make a path: a bracket or a colon inside
        // belongs to a link's mark-up ("[site](https://...)").
        for (u32 k = chunkFirst; path && k <= chunkLast; ++k)
            path = text.data[k] == '/' || PathCharacter(text.data[k]);
        if (dots == 0 && !at && !path) continue;
        if (dots == 1 && !at && !path && !SingleDotHostName(text, chunkFirst, chunkLast)) continue;
        // Nor is a closing parenthesis opened outside it ("(www.site.fr).", "(5.0.2).").
        if (text.data[chunkLast] == ')' && chunkLast > chunkFirst && !ChunkHolds(text, chunkFirst, chunkLast, '('))
            --chunkLast;
        if (!at && DottedFigure(text, chunkFirst, chunkLast)) continue;
        const i32 runLast = last - lost;
        const i32 a = WordEndingAtOrAfter(first, runLast, chunkFirst);
        const i32 b = WordEndingAtOrAfter(first, runLast, chunkLast);
        if (a < 0 || b < 0) continue;
        MakeUrlToken(gWords[a]);
        if (b > a) {
            MergeWords(a, b, merge);
            lost += b - a;
        }
    }
    return lost;
}

// ---- Lone symbols and ignored characters ---------------------------------------

// A one-character word that is dropped: a character invisible in words (a
// mark of the host's special characters, the soft hyphen) or a symbol. A
// letter of the French and English alphabets is a word ("À Lyon"), never a
// symbol; a letter of another language standing alone is a symbol.
bool IsLoneSymbol(u8 c) {
    if (IsInvisibleInWord(c)) return true;
    if (InClassSet(12, c) != 0 && !IsLetterOfOtherLanguages(c)) return false;
    switch (c) {
        case 0x0D: case '@': case '^': case '`': case '|': case 0x8B: case 0x8C: case 0x92:
        case 0x93: case 0x9B: case 0x9C: case 0xAF: case 0xB0:
            return true;
        default: break;
    }
    return (c >= 0x7E && c <= 0x87) || (c >= 0x96 && c <= 0x98) || (c >= 0xA0 && c <= 0xAD) ||
           (c >= 0xB2 && c <= 0xBD) || (c >= 0xBF && c <= 0xC6) || (c >= 0xCB && c <= 0xCD) ||
           (c >= 0xD6 && c <= 0xD9);
}

// Every character of the text is invisible in words.
bool AllInvisible(const BoundedString& t, i32 n) {
    for (i32 k = 0; k < n; ++k)
        if (!IsInvisibleInWord(t.data[k])) return false;
    return n > 0;
}

// An underscore written against a word ("_must_ go", "_Kelmscott Press
// Edition_"): the plain-text mark of italics, no dash between words.
bool EmphasisUnderscore(i32 i) {
    const BoundedString& s = gWords[i].SeparatorText;
    if (s.data[0] != '_') return false;
    const i32 n = GetStringLength(s);
    if (n == 0) return false;
    for (i32 k = 0; k < n; ++k)
        if (s.data[k] != '_') return false;
    const bool touchesBefore = i > 0 && gWords[i - 1].EndOffset + 1 == gWords[i].StartOffset;
    const bool touchesAfter = i + 1 < gWordCount && gWords[i].EndOffset + 1 == gWords[i + 1].StartOffset;
    return touchesBefore || touchesAfter;
}

// Drops the lone symbols, the words invisible throughout and the emphasis
// underscores, and the invisible characters of the words that stay: each
// word is measured once for both (neither reads another word's text).
// The length each word kept is left with goes to st.lengths; whether one
// of them ends in an apostrophe after another character, as a French token
// that JoinApostropheWords may join to the next does.
[[gnu::noinline]] bool RemoveLoneSymbolsAndIgnoredCharacters(WordsStorage& st, WordMergeCallback merge) {
    bool elided = false;
    for (i32 i = 0; i < HeldWords();) {
        // Plain letters are no symbol, hold no invisible character and
        // stand in no emphasis underscore (their written token is the word).
        if (gWords.data[i].PlainLetters != 0) {
            ++i;
            continue;
        }
        BoundedString& t = gWords.data[i].WordText;
        i32 invisible = 0;
        const i32 n = MeasureWordText(t, invisible);
        // A word invisible throughout opens with an invisible character.
        if ((n == 1 && IsLoneSymbol(t.data[0])) || (invisible == 0 && AllInvisible(t, n)) || EmphasisUnderscore(i)) {
            RemoveSentenceWord(i);
            if (merge != nullptr) merge(i, i, -1);
            continue;
        }
        i32 kept = n;
        if (invisible < n) {
            kept = invisible + static_cast<i32>(DropInvisibleInWord(t.data + invisible, static_cast<u32>(n - invisible)));
            for (i32 k = kept; k < n; ++k) t.data[k] = 0;
        }
        if (i < static_cast<i32>(kMaxWords)) st.lengths[i] = kept;
        elided = elided || (kept >= 2 && t.data[kept - 1] == kApostrophe);
        ++i;
    }
    return elided;
}

// Whether every word the table holds is of plain letters.
bool AllWordsPlain() {
    const WordRecord* words = gWords.data;
    for (i32 i = 0, n = HeldWords(); i < n; ++i)
        if (words[i].PlainLetters == 0) return false;
    return true;
}

// ---- French words spelt with an apostrophe --------------------------------------

// The French tokens end at an apostrophe; a word whose whole spelling holds
// one (aujourd'hui, presqu'île, quelqu'un, chef-d'œuvre, c'est-à-dire) is
// put back together when the dictionary knows it whole.
void ShiftLigature(u16& pos, u16 by) {
    if (pos != kNoLigaturePos) pos = static_cast<u16>(pos + by);
}

// Run right after RemoveLoneSymbolsAndIgnoredCharacters, whose lengths it
// takes for the words not of plain letters as long as no join moved them.
[[gnu::noinline]] void JoinApostropheWords(WordsStorage& st, WordMergeCallback merge) {
    // A word measured as the second of a pair carries its length to the
    // next pair (-1: not measured). A word of plain letters opens no pair:
    // it ends in no apostrophe.
    i32 next = -1;
    i32 joined = 0;
    for (i32 i = 0; i + 1 < HeldWords(); ++i) {
        WordRecord& a = gWords.data[i];
        WordRecord& b = gWords.data[i + 1];
        const i32 known = next;
        next = -1;
        if (a.PlainLetters != 0) continue;
        const i32 na = known >= 0                                     ? known
                       : joined == 0 && i < static_cast<i32>(kMaxWords) ? st.lengths[i]
                                                                     : GetStringLength(a.WordText);
#ifndef NDEBUG
        // Checked builds: a length taken over that the text no longer has.
        if (na != GetStringLength(a.WordText)) __builtin_trap();
#endif
        if (na < 2 || a.WordText.data[na - 1] != kApostrophe || a.EndOffset + 1 != b.StartOffset) continue;
        const i32 nb = GetStringLength(b.WordText);
        next = nb;
        if (nb < 1) continue;
        if (na + nb >= static_cast<i32>(st.work.count) ||
            GetStringLength(a.SeparatorText) + GetStringLength(b.SeparatorText) >= static_cast<i32>(a.SeparatorText.count))
            continue;
        CopyString(st.work, a.WordText);
        AppendString(st.work, b.WordText);
        if (IsWholeDictionaryForm(st.work) == 0) continue;
        u16 first = b.FirstLigaturePos, second = b.SecondLigaturePos;
        ShiftLigature(first, static_cast<u16>(na));
        ShiftLigature(second, static_cast<u16>(na));
        if (a.FirstLigaturePos == kNoLigaturePos) {
            a.FirstLigaturePos = first;
            a.SecondLigaturePos = second;
        } else if (a.SecondLigaturePos == kNoLigaturePos) {
            a.SecondLigaturePos = first;
        }
        CopyString(a.WordText, st.work);
        AppendString(a.SeparatorText, b.SeparatorText);
        MergeWords(i, i + 1, merge);
        ++joined;
        // The next pair opens on the word that followed b, now at i + 1.
        next = i + 1 < gWordCount ? GetStringLength(gWords[i + 1].WordText) : 0;
    }
}

// ---- English contractions --------------------------------------------------------

struct WholeContraction {
    const char* word;
    const char* first;
    const char* second;  // null: "has" before "been", else "is"
};

constexpr WholeContraction kWholeContractions[] = {
    {"let's", "let", "us"},     {"it's", "it", nullptr},     {"he's", "he", nullptr},
    {"she's", "she", nullptr},  {"that's", "that", nullptr}, {"we're", "we", "are"},
    {"you're", "you", "are"},   {"they're", "they", "are"},  {"I'm", "I", "am"},
    {"here's", "here", nullptr}, {"there's", "there", nullptr}, {"where's", "where", nullptr},
    {"what's", "what", nullptr}, {"who's", "who", nullptr},   {"how's", "how", nullptr},
};

bool IsPronounEnding(u8 c) { return c == 'I' || c == 'e' || c == 'u' || c == 'y'; }

// A modal that takes the perfect "have" ("would've", "must've"), or "had"
// written before it in a condition ("if I had've known"), which the rules
// on the perfect then see as the two words it stands for.
bool IsModalBeforeHave(const BoundedString& first) {
    static const char* const kModals[] = {"would", "could", "should", "might", "must", "had"};
    for (const char* m : kModals)
        if (CompareWordText(first, m) == kCompareEqual) return true;
    return false;
}

// The "'s" of a word of letters that ends a noun or a pronoun is "is" (or
// "has") rather than the possessive where nothing may be owned: after a
// pronoun in -thing, which takes no possessive ("Something's going well",
// "Nothing's changed"), and before an article, which no possessive stands
// before ("Mum's the word", "Today's a good day").
bool IsContractedIs(const BoundedString& first, i32 i) {
    const i32 n = GetStringLength(first);
    if (n < 2) return false;
    for (i32 k = 0; k < n; ++k) {
        const u8 c = first.data[k];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    if (n > 5 && std::memcmp(first.data + n - 5, "thing", 5) == 0) return true;
    if (i + 1 >= gWordCount) return false;
    static const char* const kArticles[] = {"the", "a", "an"};
    for (const char* a : kArticles)
        if (CompareWordText(gWords[i + 1].WordText, a) == kCompareEqual) return true;
    return false;
}

}  // namespace

const char* IrregularNegationVerb(const char* lowered) {
    static constexpr const char* kVerbs[][2] = {
        {"can't", "can"}, {"won't", "will"}, {"ain't", "are"}, {"shan't", "shall"}};
    for (const auto& v : kVerbs)
        if (std::strcmp(lowered, v[0]) == 0) return v[1];
    return nullptr;
}

namespace {

// The expansion of the lowered word (apostrophe at p); false when none.
// ambiguous: an "'d" form.
bool FindExpansion(const BoundedString& lowered, i32 p, i32 i, i16 combination, i32& ambiguousSeen,
                   WordsStorage& st, bool& ambiguous) {
    ambiguous = false;
    for (const WholeContraction& c : kWholeContractions) {
        if (CompareWordText(lowered, c.word) != kCompareEqual) continue;
        CopyCString(st.firstWord, c.first);
        const char* second = c.second;
        if (second == nullptr) {
            const bool been = i + 2 < gWordCount && (CompareWordText(gWords[i + 1].WordText, "been") == kCompareEqual ||
                                                     CompareWordText(gWords[i + 2].WordText, "been") == kCompareEqual);
            second = been ? "has" : "is";
        }
        CopyCString(st.secondWord, second);
        return true;
    }
    const u8* t = lowered.data;
    const char* after = reinterpret_cast<const char*>(t + p + 1);
    const u8 before = t[p - 1];
    CopySubstring(lowered, 1, static_cast<i16>(p), st.firstWord);
    if (std::strcmp(after, "s") == 0 && IsContractedIs(st.firstWord, i)) {
        const bool been = i + 1 < gWordCount && CompareWordText(gWords[i + 1].WordText, "been") == kCompareEqual;
        CopyCString(st.secondWord, been ? "has" : "is");
        return true;
    }
    if (std::strcmp(after, "d") == 0 && IsPronounEnding(before)) {
        ambiguous = true;
        const bool would = ambiguousSeen < 16 && ((combination >> ambiguousSeen) & 1) != 0;
        ++ambiguousSeen;
        CopyCString(st.secondWord, would ? "would" : "had");
        return true;
    }
    if (std::strcmp(after, "ve") == 0 && (IsPronounEnding(before) || IsModalBeforeHave(st.firstWord))) {
        CopyCString(st.secondWord, "have");
        return true;
    }
    if (std::strcmp(after, "ll") == 0 && IsPronounEnding(before)) {
        CopyCString(st.secondWord, "will");
        return true;
    }
    if (std::strcmp(after, "t") == 0 && before == 'n') {
        const char* verb = IrregularNegationVerb(reinterpret_cast<const char*>(t));
        if (verb != nullptr) CopyCString(st.firstWord, verb);
        else CopySubstring(lowered, 1, static_cast<i16>(p - 1), st.firstWord);
        CopyCString(st.secondWord, "not");
        return true;
    }
    return false;
}

// Inserts the second word of a contraction after word i. The new record
// takes the contraction's offsets and indexes; its other fields are empty.
// The records it writes lie below the count it leaves, which it notes.
void InsertSecondWord(i32 i, const BoundedString& second) {
    for (i32 k = gWordCount; k > i + 1; --k) CopyWordRecord(gWords[k], gWords[k - 1]);
    WordRecord& n = gWords[i + 1];
    CopyWordRecord(n, gWords[i]);
    n.ReadingCount = 0;
    for (u32 j = 0; j < kReadingSlots; ++j) {
        n.ReadingClasses[j] = 0;
        n.ReadingFeatures[j] = 0;
        n.ReadingCategories[j] = 0;
        n.ReadingMarks[j] = 0;
        n.ReadingLemmaRefs[j] = 0;
    }
    n.FirstLigaturePos = kNoLigaturePos;
    n.SecondLigaturePos = kNoLigaturePos;
    n.LigatureMode = 0;
    n.QuoteFlags = 0;
    n.AmbiguityFlag = 0;
    n.CorrectionMark = 0;
    n.WordCaseMode = 0;
    n.PlainLetters = 0;
    CopyString(n.WordText, second);
    CopyCString(n.SeparatorText, "");
    CopyCString(n.LexiconForm, "");
    CopyCString(n.BaseText, "");
    ++gWordCount;
    NoteWordRecordsWritten(gWordCount);
}

bool IsQuoteByte(u8 c) { return c == kDoubleQuote || c == kLowDoubleQuote; }

// Puts the `count` bytes of `from` at `at` before (or, with back, after) s.
void AddQuotes(BoundedString& s, const BoundedString& from, i32 at, i32 count, bool back, BoundedString& scratch) {
    if (count <= 0) return;
    CopySubstring(from, static_cast<i16>(at + 1), static_cast<i16>(count), scratch);
    if (back) {
        AppendString(s, scratch);
        return;
    }
    AppendString(scratch, s);
    CopyString(s, scratch);
}

// Splits contractions in two words; the double quotes around one stay with
// its parts ("Won't gives "will and not).
[[gnu::noinline]] void ExpandContractions(i16 combination, WordsStorage& st) {
    i32 ambiguousSeen = 0;
    for (i32 i = 0; i < HeldWords(); ++i) {
        WordRecord& w = gWords.data[i];
        if (w.PlainLetters != 0) continue;  // no apostrophe
        const i32 length = GetStringLength(w.WordText);
        i32 lead = 0, tail = 0;
        // An opening single quote is no part of the contraction either
        // ('Can't is "can" and "not", not "'Ca" and "not").
        while (lead < length && (IsQuoteByte(w.WordText.data[lead]) || w.WordText.data[lead] == kApostrophe)) ++lead;
        while (tail < length - lead && IsQuoteByte(w.WordText.data[length - 1 - tail])) ++tail;
        const i32 core = length - lead - tail;
        i32 p = -1;
        for (i32 k = 1; k < core - 1; ++k) {
            if (w.WordText.data[lead + k] == kApostrophe) {
                p = k;
                break;
            }
        }
        if (p < 0) continue;
        CopySubstring(w.WordText, static_cast<i16>(lead + 1), static_cast<i16>(core), st.lowered);
        // A word in capitals throughout ("I'VE", "DON'T") is the same
        // contraction: it is matched in small letters and its two words are
        // written in capitals again.
        i32 letters = 0;
        bool capitals = true;
        for (i32 k = 0; k < core && capitals; ++k) {
            const u8 c = st.lowered.data[k];
            if (c >= 'a' && c <= 'z') capitals = false;
            else if (c >= 'A' && c <= 'Z') ++letters;
        }
        capitals = capitals && letters >= 2;
        bool lowered = false;
        if (capitals) {
            for (i32 k = (p == 1 && st.lowered.data[0] == 'I') ? 1 : 0; k < core; ++k)
                if (st.lowered.data[k] >= 'A' && st.lowered.data[k] <= 'Z')
                    st.lowered.data[k] = static_cast<u8>(st.lowered.data[k] + 0x20);
        } else if (st.lowered.data[0] < 0x5B && !(p == 1 && st.lowered.data[0] == 'I')) {
            st.lowered.data[0] = static_cast<u8>(st.lowered.data[0] + 0x20);
            lowered = true;
        }
        // The pronoun written in lower case ("i'm", "i've") is the same
        // contraction: it is expanded as "I'm" is and its first word keeps
        // the small "i", which the capital rule then reports.
        const bool smallI = p == 1 && st.lowered.data[0] == 'i';
        if (smallI) st.lowered.data[0] = 'I';
        bool ambiguous = false;
        if (!FindExpansion(st.lowered, p, i, combination, ambiguousSeen, st, ambiguous)) continue;
        if (ambiguous) w.AmbiguityFlag = 1;
        if (gWordCount >= kMaxWords) continue;
        if (lowered) st.firstWord.data[0] = static_cast<u8>(st.firstWord.data[0] - 0x20);
        if (capitals) {
            for (BoundedString* part : {&st.firstWord, &st.secondWord})
                for (i32 k = 0; k < GetStringLength(*part); ++k)
                    if (part->data[k] >= 'a' && part->data[k] <= 'z') part->data[k] = static_cast<u8>(part->data[k] - 0x20);
        }
        if (smallI) st.firstWord.data[0] = 'i';
        AddQuotes(st.firstWord, w.WordText, 0, lead, false, st.work);
        AddQuotes(st.secondWord, w.WordText, length - tail, tail, true, st.work);
        InsertSecondWord(i, st.secondWord);
        CopyString(gWords[i].WordText, st.firstWord);
        ++i;  // the inserted word is not a contraction
    }
}

// ---- Word-form analysis -----------------------------------------------------------

bool IsWordByte(u8 c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if ((c >= 0x80 && c <= 0x9F) || InClassSet(0, c) != 0) return true;
    switch (c) {
        case 0xCB: case 0xCC: case 0xCD: case 0xE5: case 0xE6: case 0xE8: case 0xE9: case 0xEB:
        case 0xEC: case 0xEF: case 0xF3: case 0xF4:
            return true;
        default: return false;
    }
}

[[gnu::noinline]] void SetPunctuationReading(WordRecord& w) {
    const u8 c = w.WordText.data[0];
    w.ReadingMarks[0] = 0;
    if (c <= 32) return;
    u8 category = 27;
    u8 features = 0;
    switch (c) {
        case ',': category = 21; break;
        case 0x22: case 0x27: case 0xC7: case 0xC8: case 0xD2: case 0xD3:
        case '.': case '?': case '!': case ':':
        case '(': case '[': case '{': case ')': case ']': case '}':
        case 0xC9: case '/':
            category = 20;
            break;
        case '&': case '+':
            category = 16;
            features = 16;
            break;
        default: break;
    }
    w.ReadingCount = 1;
    // "&" is the coordinating conjunction its category says ("Smith &
    // Wesson"): the conjunction's class too, so that the word kinds give it.
    w.ReadingClasses[0] = c == '&' ? 0x10 : 0;
    w.ReadingFeatures[0] = features;
    w.ReadingCategories[0] = category;
}

u16 PlainMode() { return gCheckingLanguage == 0 ? 0 : 800; }

void ClearPairing() {
    gNextWordPairingA = 0;
    gNextWordPairingB = 0;
}

}  // namespace

u16 DropRepeatedReadings(u8* classes, u8* features, u8* marks, u32* lemmas, u8* categories, u16 n) {
    for (u16 j = 1; j < n;) {
        bool repeated = false;
        for (u16 e = 0; e < j && !repeated; ++e) repeated = classes[e] == classes[j] && features[e] == features[j];
        if (!repeated) {
            ++j;
            continue;
        }
        for (u16 k = j; k + 1 < n; ++k) {
            classes[k] = classes[k + 1];
            features[k] = features[k + 1];
            marks[k] = marks[k + 1];
            lemmas[k] = lemmas[k + 1];
            categories[k] = categories[k + 1];
        }
        --n;
    }
    return n;
}

namespace {

// Copies the analyses into the reading slots and drops repeated
// (class, features) pairs. Once a word, in the word's analysis.
// `tablesHold`: AnalysisTablesHoldReadings, read once for the sentence.
__attribute__((always_inline)) inline void CopyReadings(WordRecord& w, bool tablesHold) {
    u16 n = w.ReadingCount > kReadingSlots ? kReadingSlots : w.ReadingCount;
    // A record holds kReadingSlots readings in each array (its byte arrays
    // are made and released together: one count tells all four), and the
    // analysis tables at least as many: every index below n is in all of
    // them.
#ifndef NDEBUG
    if ((w.ReadingFeatures.count < kReadingSlots || w.ReadingCategories.count < kReadingSlots ||
         w.ReadingMarks.count < kReadingSlots) != (w.ReadingClasses.count < kReadingSlots))
        __builtin_trap();
#endif
    if (tablesHold && w.ReadingClasses.count >= kReadingSlots && w.ReadingLemmaRefs.count >= kReadingSlots) {
        const u16* tags = gWordTagCodes.data;
        const u8* bytes = gWordAnalysisBytes.data;
        const u32* refs = gWordLemmaRefs.data;
        u8* classes = w.ReadingClasses.data;
        u8* features = w.ReadingFeatures.data;
        u8* marks = w.ReadingMarks.data;
        u32* lemmas = w.ReadingLemmaRefs.data;
        for (u16 j = 0; j < n; ++j) {
            classes[j] = static_cast<u8>(tags[j] >> 8);
            features[j] = static_cast<u8>(tags[j] & 0xFF);
            marks[j] = bytes[j];
            lemmas[j] = refs[j];
        }
        w.ReadingCount = n < 2 ? n : DropRepeatedReadings(classes, features, marks, lemmas, w.ReadingCategories.data, n);
        return;
    }
    for (u16 j = 0; j < n; ++j) {
        w.ReadingClasses[j] = static_cast<u8>(gWordTagCodes[j] >> 8);
        w.ReadingFeatures[j] = static_cast<u8>(gWordTagCodes[j] & 0xFF);
        w.ReadingMarks[j] = gWordAnalysisBytes[j];
        w.ReadingLemmaRefs[j] = gWordLemmaRefs[j];
    }
    for (u16 j = 1; j < n;) {
        bool repeated = false;
        for (u16 e = 0; e < j; ++e) {
            if (w.ReadingClasses[e] == w.ReadingClasses[j] && w.ReadingFeatures[e] == w.ReadingFeatures[j]) {
                repeated = true;
                break;
            }
        }
        if (!repeated) {
            ++j;
            continue;
        }
        for (u16 k = j; k + 1 < n; ++k) {
            w.ReadingClasses[k] = w.ReadingClasses[k + 1];
            w.ReadingFeatures[k] = w.ReadingFeatures[k + 1];
            w.ReadingMarks[k] = w.ReadingMarks[k + 1];
            w.ReadingLemmaRefs[k] = w.ReadingLemmaRefs[k + 1];
            w.ReadingCategories[k] = w.ReadingCategories[k + 1];
        }
        --n;
    }
    w.ReadingCount = n;
}

// A capital: by the analysis's case pattern, or by any letter when the
// analysis left no pattern for a word it did not find. A word that opens
// in small letters and has a capital further on ("iPhone", "eBay") is a
// brand's or a product's name, as a capitalised one is.
bool HasCapital(const WordRecord& w) {
    if (w.WordCaseMode != 65535 && w.WordCaseMode > 0) return true;
    const i32 n = GetStringLength(w.WordText);
    for (i32 k = 0; k < n; ++k)
        if (IsUpperMacRoman(w.WordText.data[k]) != 0) return true;
    return false;
}

bool HasDigit(const BoundedString& t) {
    const i32 n = GetStringLength(t);
    for (i32 k = 0; k < n; ++k) {
        if (t.data[k] >= '0' && t.data[k] <= '9') return true;
    }
    return false;
}

u8 LastCharacterCode(const BoundedString& t) {
    const i32 n = GetStringLength(t);
    const u8 c = n > 0 ? t.data[n - 1] : 0;
    if (gCheckingLanguage == 0) {
        if (c >= 'a' && c <= 'z') return static_cast<u8>(c - 0x40);
        return c == 0x8E ? 28 : 32;
    }
    if (c >= 'a' && c <= 'z') return static_cast<u8>(c - 0x60);
    switch (c) {
        case 0x8E: return 28;
        case 0x95: return 29;
        case 0x91: return 30;
        case 0x8F: return 31;
        case 0x90: return 0;
        default: return 27;
    }
}

[[gnu::noinline]] void GiveUnknownReading(const Call& c, WordRecord& w) {
    ClearPairing();
    w.ReadingCount = 1;
    w.ReadingFeatures[0] = 0;
    w.ReadingMarks[0] = 0;
    w.ReadingClasses[0] = 0;
    w.ReadingCategories[0] = 0;
    const bool capital = HasCapital(w);
    if (capital || HasDigit(w.WordText)) {
        w.ReadingClasses[0] = capital ? '@' : 0;
        if (c.plainUnknownReadings == 0) {
            w.ReadingClasses[0] = '@';
            w.ReadingFeatures[0] = '0';
            w.ReadingMarks[0] = LastCharacterCode(w.WordText);
        }
    }
}

// ---- Names after a title ------------------------------------------------------

// An English title of address, with or without its period ("Mr.", "Mrs",
// "Dr."), or a title written in full, as written before a name.
[[gnu::noinline, gnu::cold]] bool IsEnglishTitle(const BoundedString& t) {
    static const char* const kTitles[] = {"Mr",  "Mrs", "Ms",  "Messrs", "Mmes", "Dr",   "Prof",   "Rev",
                                          "Revd", "Hon", "Capt", "Col",  "Sgt",  "Lt",   "Gov",    "Sen",
                                          "Miss", "Mister", "Sir", "Dame", "Lady", "Lord", nullptr};
    i32 n = GetStringLength(t);
    if (n > 0 && t.data[n - 1] == '.') --n;
    for (i32 k = 0; kTitles[k] != nullptr; ++k) {
        if (static_cast<i32>(std::strlen(kTitles[k])) == n && std::memcmp(t.data, kTitles[k], n) == 0) return true;
    }
    return false;
}

bool HasApostrophe(const BoundedString& t) {
    for (i32 k = 0; t.data[k] != 0; ++k) {
        if (t.data[k] == '\'' || t.data[k] == MRC("’")) return true;
    }
    return false;
}

// A word written with a capital initial right after a title is the name
// the title goes with ("Mr. Baker", "Dr White"), whatever common words the
// dictionary spells the same; a possessive keeps its own reading.
bool NamedByTitle(i32 i, const WordRecord& w) {
    // The capital first, which few words have: whether the word opens the
    // sentence goes either way from word to word.
    const u8 first = w.WordText.data[0];
    if (first < 'A' || first > 'Z' || gCheckingLanguage != 0 || i == 0) return false;
    if (w.WordCaseMode != 1 && w.WordCaseMode != 2) return false;
    return IsEnglishTitle(gWords[i - 1].WordText) && !HasApostrophe(w.WordText);
}

// The reading the dictionary gives a name: a proper noun, singular.
[[gnu::noinline, gnu::cold]] void ReadAsName(WordRecord& w) {
    w.ReadingCount = 1;
    w.ReadingClasses[0] = '@';
    w.ReadingFeatures[0] = 4;
    w.ReadingMarks[0] = LastCharacterCode(w.WordText);
    w.ReadingLemmaRefs[0] = 0;
    w.ReadingCategories[0] = 0;
}

// A French title of address before a name gives the name its gender
// ("M. Rose", "Madame Martin"), whatever the dictionary gives a first name
// or a common word spelt the same: 1 masculine, 2 feminine, else 0.
[[gnu::noinline, gnu::cold]] u8 FrenchTitleGender(i32 i) {
    if (gCheckingLanguage == 0 || i == 0) return 0;
    static const char* const kMen[] = {"M.", "MM.", "Monsieur", "Messieurs", nullptr};
    static const char* const kWomen[] = {"Mme", "Mme.", "Mmes", "Madame", "Mesdames", "Mlle", "Mlle.",
                                         "Mlles", "Mademoiselle", "Mesdemoiselles", nullptr};
    const BoundedString& t = gWords[i - 1].WordText;
    if (t.data[0] != 'M') return 0;  // every title begins so
    const auto among = [&t](const char* const* list) {
        for (i32 k = 0; list[k] != nullptr; ++k)
            if (std::strcmp(reinterpret_cast<const char*>(t.data), list[k]) == 0) return true;
        return false;
    };
    return among(kMen) ? 1 : among(kWomen) ? 2 : 0;
}

// The name right after a French title takes the title's gender in its
// proper-noun readings (bits 0x30 of the feature byte) that give one of
// their own; a name the dictionary leaves open stays open.
void GiveTitleGender(i32 i, WordRecord& w) {
    const u8 first = w.WordText.data[0];
    if (first < 'A' || first > 'Z') return;
    const u8 gender = FrenchTitleGender(i);
    if (gender == 0) return;
    for (i32 r = 0; r < w.ReadingCount; ++r) {
        if (w.ReadingClasses[r] != '@' || (w.ReadingFeatures[r] & 0x30) == 0) continue;
        w.ReadingFeatures[r] = static_cast<u8>((w.ReadingFeatures[r] & ~0x30) | (gender << 4));
    }
}

// An opening double quote as the flattened word holds it (the low one is
// not flattened).
bool IsOpeningDouble(u8 c) { return c == kDoubleQuote || c == kLowDoubleQuote; }
bool IsQuoteSpace(u8 c) { return c == ' ' || c == kNbsp; }

// Strips one more quote from the work string; false when the word is
// unknown. A double quote goes with the spaces between it and the word
// (French quotes are spaced).
[[gnu::noinline]] bool StripQuote(WordRecord& w, u16& state, BoundedString& work) {
    w.ReadingCategories[0] = 0;
    i32 n = GetStringLength(work);
    auto dropFirst = [&]() {
        std::memmove(work.data, work.data + 1, static_cast<size_t>(n - 1));
        work.data[--n] = 0;
    };
    auto dropLast = [&]() { work.data[--n] = 0; };
    auto dropFirstDouble = [&]() {
        dropFirst();
        while (n > 1 && IsQuoteSpace(work.data[0])) dropFirst();
    };
    auto dropLastDouble = [&]() {
        dropLast();
        while (n > 1 && IsQuoteSpace(work.data[n - 1])) dropLast();
    };
    if (state == 0) {
        state = 1;
        if (n > 0 && work.data[0] == kApostrophe) {
            dropFirst();
            w.QuoteFlags = 1;
            return true;
        }
        if (n > 0 && IsOpeningDouble(work.data[0])) {
            dropFirstDouble();
            w.QuoteFlags = 5;
            return true;
        }
        state = 2;
        if (n > 0 && work.data[n - 1] == kApostrophe) {
            dropLast();
            w.QuoteFlags = 2;
            return true;
        }
        if (n > 0 && work.data[n - 1] == kDoubleQuote) {
            dropLastDouble();
            w.QuoteFlags = 6;
            return true;
        }
        return false;
    }
    if (state == 1) {
        state = 2;
        if (n > 0 && work.data[n - 1] == kApostrophe) {
            dropLast();
            w.QuoteFlags = w.QuoteFlags == 5 ? 7 : 3;
            return true;
        }
        if (n > 0 && work.data[n - 1] == kDoubleQuote) {
            dropLastDouble();
            w.QuoteFlags = w.QuoteFlags == 1 ? 3 : 7;
            return true;
        }
        return false;
    }
    w.ReadingClasses[0] = 0;
    return false;
}

// The proper-noun finding of such a word when the lexicon holds it (see
// ReportProperNoun).
[[gnu::noinline, gnu::cold]] void ReportLexiconProperNoun(const Call& c, WordsStorage& st, i32 i,
                                                     const WordRecord& w) {
    if (GetFirstLexForm(w.WordText, st.single, '@') == 0) return;
    if (st.single.FormCodes[3] != 0) return;
    Explain(kCodeProperNounCapital, i);
    const u16 count = SingleSuggestion(c, st, i, st.single.LemmaText);
    c.callback(i, i, kCodeProperNounCapital, 0, 0, gExplanationText, count, st.list, 0);
}

// A word read as one proper noun and written in small letters: the
// lexicon is asked whether it writes it with a capital.
void ReportProperNoun(const Call& c, WordsStorage& st, i32 i, const WordRecord& w) {
    // The proper noun first: the count of readings goes either way from
    // word to word, a proper-noun reading seldom.
    if (w.ReadingClasses.data[0] != '@' || c.callback == nullptr || w.ReadingCount != 1 || w.WordCaseMode != 0) return;
    ReportLexiconProperNoun(c, st, i, w);
}

bool WordIs(i32 i, const char* text) { return CompareWordText(WordAt(i).WordText, text) == kCompareEqual; }

// A French word before which the full form stands: a numeral ("de un à
// cent"), "oui", "ouate".
[[gnu::noinline, gnu::cold]] bool TakesFullForm(i32 i) {
    const WordRecord& w = WordAt(i);
    for (i32 j = 0; j < w.ReadingCount && j < static_cast<i32>(kReadingSlots); ++j)
        if (w.ReadingClasses[j] == 'R' || w.ReadingClasses[j] == 'S') return true;
    return french_agreement::KeepsFullFormBefore(w.WordText);
}

// A subject pronoun, "qui" or "ne", in any case: what stands before an
// object pronoun.
bool StandsBeforeObjectPronoun(i32 k) {
    static constexpr const char* kWords[] = {"il",   "elle", "on",    "je",  "tu", "nous",
                                             "vous", "ils",  "elles", "qui", "ne"};
    if (WordAt(k).ReadingCategories[0] == 1) return true;
    for (const char* w : kWords) {
        if (rules::IsAnyCase(k, w)) return true;
    }
    return false;
}

// A letter named in the text after "de" or an article ("de a à z", "avec
// le y."): nothing but a stop or "à" follows it, and no subject pronoun or
// "ne" stands before the article, whatever its case ("Il le a.": the object
// pronoun before "a").
bool NamesLetter(i32 i) {
    if (!TextIsOneByte(WordAt(i).WordText) || i == 0) return false;
    if (!rules::IsAnyCase(i - 1, "de") && !rules::IsAnyCase(i - 1, "le") && !rules::IsAnyCase(i - 1, "la")) return false;
    if (i >= 2 && StandsBeforeObjectPronoun(i - 2)) return false;
    if (i + 1 >= gWordCount) return true;
    const BoundedString& next = WordAt(i + 1).WordText;
    return !IsWordByte(next.data[0]) || CompareWordText(next, MR("à")) == kCompareEqual;
}

// The French words before which the form before stays whole whatever
// their sound: a word opening a quotation ("de “en”"), "à" except after
// "que" and its compounds ("ce à quoi", but "qu'à"), a letter.
[[gnu::noinline, gnu::cold]] bool KeepsFullFormInContext(i32 i) {
    if ((WordAt(i).QuoteFlags & 1) != 0) return true;
    if (i > 0 && CompareWordText(WordAt(i).WordText, MR("à")) == kCompareEqual) {
        const BoundedString& p = WordAt(i - 1).WordText;
        const i32 n = GetStringLength(p);
        return !(n >= 3 && p.data[n - 3] == 'q' && p.data[n - 2] == 'u' && p.data[n - 1] == 'e');
    }
    return NamesLetter(i);
}

// An English word the dictionary does not know, of three capitals or fewer
// (digits may follow: "MP3"), or of three letters or fewer in lower case
// without a vowel letter ("npm"), after "a" or "an": an initialism, whose
// sound the sound-start list or its first letter's name gives ("a MP", "an
// NPC", "a npm").
[[gnu::noinline]] void PairUnknownCapitals(i32 i) {
    if (gCheckingLanguage != 0 || (gNextWordPairingA == 0 && gNextWordPairingB == 0)) return;
    const BoundedString& t = WordAt(i).WordText;
    i32 n = GetStringLength(t);
    if (n > 0 && t.data[n - 1] == '.') --n;  // the sentence's last word
    if (n < 2) return;
    // Written in lower case, it is read letter by letter only when no vowel
    // letter could carry it as a word ("a npm bump", "an mp3 file").
    const bool lower = t.data[0] >= 'a' && t.data[0] <= 'z';
    if (!lower && (t.data[0] < 'A' || t.data[0] > 'Z')) return;
    Work36 lowered;
    i32 letters = 0;
    for (i32 k = 0; k < n; ++k) {
        const u8 ch = lower ? t.data[k] : LowerAscii(t.data[k]);
        if ((ch < 'a' || ch > 'z') && (ch < '0' || ch > '9')) return;
        if (lower && (ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u' || ch == 'y')) return;
        if (!lower && t.data[k] >= 'a') return;
        letters += ch >= 'a' ? 1 : 0;
        lowered.bytes[k] = ch;
    }
    // A longer word in capitals may as well be a name or a word shouted
    // ("a LIBERO"): it is not paired.
    if (letters > 3) return;
    lowered.bytes[n] = 0;
    const u8 sound = EnglishSoundStart(lowered.s, true, false);
    const bool afterA = gNextWordPairingA != 0;
    if ((afterA && sound == kSoundVowel) || (!afterA && sound == kSoundConsonant))
        gVariantIndex = static_cast<u16>(128 + i);
}


// "such an one", the old set phrase, is let pass ("an one" elsewhere is not).
bool SuchAnOne(i32 i) {
    return i >= 2 && WordIs(i, "one") && WordIs(i - 1, "an") && (WordIs(i - 2, "such") || WordIs(i - 2, "Such"));
}

// The word after "a" or "an" read in the article's pairing `mode` (0xFFFF:
// none), and the finding of a pairing the analysis (r) or that reading
// gives (52).
[[gnu::noinline]] void PairWithArticle(WordsStorage& st, i32 i, u16 r, u16 mode) {
    const bool english = gCheckingLanguage == 0;
    if (mode != 0xFFFF) {
        gFoundInLexicon = 0;
        gCaseMode = 65535;
        u16 count = 0;
        r = static_cast<u16>(RememberedWordAnalysis(mode, st.firstAnalysed, count, st.workStrings));
    }
    if (r != 52) return;
    const u8 first = st.firstAnalysed.data[0];
    if (!english && (first == 'Y' || TakesFullForm(i) || KeepsFullFormInContext(i))) return;
    if (english && (first == '1' || first == '8')) return;
    if (english && SuchAnOne(i)) return;
    gVariantIndex = static_cast<u16>(128 + i);
}

void CheckPairing(WordsStorage& st, i32 i, u16 r) {
    const bool english = gCheckingLanguage == 0;
    u16 mode = 0xFFFF;
    // Mostly no article stands before: both marks are read at once.
    if ((gNextWordPairingA | gNextWordPairingB) != 0) {
        if (gNextWordPairingA != 0) {
            mode = english ? 49 : 817;
            gNextWordPairingA = 0;
        } else {
            mode = english ? 48 : 816;
            gNextWordPairingB = 0;
        }
        // A French word quoted as a mention stands for itself: it takes no
        // form of the word after its closing quote ("le mot « ma » est
        // féminin").
        if (!english && i > 0 && WordAt(i - 1).QuoteFlags < 8192 && (WordAt(i - 1).QuoteFlags & 2) != 0)
            mode = 0xFFFF;
    }
    if (r == 49) gNextWordPairingA = 1;
    if (r == 48) gNextWordPairingB = 1;
    if (mode != 0xFFFF || r == 52) PairWithArticle(st, i, r, mode);
}

bool IsOpeningQuote(u8 c) { return c == 0xC7 || c == 0xD2 || c == '"'; }

// A straight quote written against what stands before it closes a
// quotation ('"I was there," Griffin said'): the word after it goes on
// with the sentence.
bool ClosesOnPrevious(i32 k) {
    return k > 0 && WordAt(k).WordText.data[0] == '"' && WordAt(k - 1).EndOffset + 1 == WordAt(k).StartOffset;
}

// Word i opens the sentence or a quotation inside it ("Il dit : « Va ...")
// where a capital initial is expected: only punctuation stands before it,
// or the punctuation right before it holds an opening quote.
bool OpensSentence(i32 i) {
    for (i32 k = i - 1; k >= 0; --k) {
        // A word of plain letters is a word (mostly the one before).
        if (WordAt(k).PlainLetters != 0) return false;
        const BoundedString& t = WordAt(k).WordText;
        if (!TextIsOneByte(t) || IsWordByte(t.data[0])) return false;
        if (IsOpeningQuote(t.data[0])) return !ClosesOnPrevious(k);
    }
    return true;
}

// A French word that opens the sentence before a word with a capital
// initial: an abbreviation there is the title of the name that follows
// ("Me Dupont"), not the common word the sentence's capital hides ("Mes
// amis").
bool FrenchTitleBeforeName(i32 i) {
    if (gCheckingLanguage == 0 || i + 1 >= gWordCount) return false;
    return IsUpperMacRoman(WordAt(i + 1).WordText.data[0]) != 0;
}

// A word of at most five letters as one number, its first byte the lowest:
// every word is compared with the articles at once.
constexpr u64 PackedWord(const char* text) {
    u64 packed = 0;
    for (u32 k = 0; text[k] != 0; ++k) packed |= u64{static_cast<u8>(text[k])} << (8 * k);
    return packed;
}

// An English word after an article or a possessive determiner, with no
// word of a capital initial right after it ("the City", "its Navy", "our
// Constitution"): a capital there marks a title or an institution written
// with the common word, and a name of the dictionary's does not take the
// article ("the Army", but "Pike said", "the Bank of America", "the New
// York Times" keep their names). A word of plain letters opening with a
// small letter reads alike after an article and elsewhere: the word before
// is not looked at.
bool CommonWordAfterArticle(i32 i, const WordRecord& w) {
    if (gCheckingLanguage != 0 || i < 1) return false;
    if (w.PlainLetters != 0 && static_cast<u8>(w.WordText.data[0] - 'a') < 26) return false;
    static constexpr u64 kArticles[] = {PackedWord("the"), PackedWord("a"),   PackedWord("an"),
                                        PackedWord("my"),  PackedWord("your"), PackedWord("his"),
                                        PackedWord("its"), PackedWord("our"), PackedWord("their")};
    // The word before, in either case, of no more than an article's length.
    const u64 lower = PackedCaselessText(WordAt(i - 1).WordText, 5);
    if (lower == 0) return false;
    bool article = false;
    for (const u64 a : kArticles) article = article || lower == a;
    if (!article) return false;
    return i + 1 >= gWordCount || IsUpperMacRoman(WordAt(i + 1).WordText.data[0]) == 0;
}

// A word written in capitals (and in French a single capital letter, the
// "Y" and "A" of "IL Y A") is handed on in the lower case the analysis
// read it in, so that every test of its text reads what its readings
// read; its case mode gives the capitals back wherever it is written out.
// A capital initial further on marks a name and stays as written.
// In French a colon may open a statement of its own inside the sentence
// ("1994 : Le juge Halphen enquête"): a function word with a capital
// initial right after it reads in lower case, as the sentence's first word
// does for the rules.
bool FunctionWordAfterColon(const WordRecord& w, const BoundedString& lowered, i32 i) {
    if (gCheckingLanguage == 0 || w.WordCaseMode != 1 || i < 1) return false;
    const BoundedString& before = WordAt(i - 1).WordText;
    if (!TextIsOneByte(before) || before.data[0] != ':') return false;
    for (u32 k = 0; k < gFrenchFunctionWords.count; ++k)
        if (TextEquals(lowered, reinterpret_cast<const char*>(gFrenchFunctionWords.data[k].data))) return true;
    return false;
}

bool ReadsLowered(const WordRecord& w) {
    if (w.WordCaseMode == 3 || w.WordCaseMode == 4) return true;
    return gCheckingLanguage != 0 && (w.WordCaseMode == 1 || w.WordCaseMode == 2) && TextIsOneByte(w.WordText);
}

// An English "A" or "An" that opens the sentence (`opens`: OpensSentence
// of the word) is the article, and the next word is paired with it as with
// "a" and "an" (a capital "A" elsewhere names the letter: "plan A is").
// Otherwise r as the analysis gave it.
u16 ArticleOpeningSentence(i32 i, u16 r, bool opens) {
    // Most words open nothing: that test goes first.
    if (!opens || gCheckingLanguage != 0 || r == 48 || r == 49) return r;
    const BoundedString& t = WordAt(i).WordText;
    // The text may already read in lower case (ReadsLowered).
    const u8 a = static_cast<u8>(t.data[0] | 0x20);
    if (TextIsOneByte(t) && a == 'a') return 49;
    if (GetStringLength(t) == 2 && a == 'a' && t.data[1] == 'n') return 48;
    return r;
}

// French capitals are written without their accents: a word all in
// capitals ending in "E", "ES", "EE" or "EES" may be the participle in
// "é" ("EST-IL UTILISE" for "utilisé"). When the word reads only as a
// verb, the readings of that spelling that it lacks join its own; a noun
// reading keeps the word as it stands ("ENVIE").
[[gnu::noinline, gnu::cold]] void AddAccentedReadings(WordsStorage& st, WordRecord& w) {
    for (u16 r = 0; r < w.ReadingCount && r < kReadingSlots; ++r)
        if (w.ReadingClasses[r] < 128) return;
    const BoundedString& written = st.firstAnalysed;
    const i32 n = GetStringLength(written);
    if (n < 4 || n + 1 > static_cast<i32>(st.accented.count)) return;
    for (i32 k = 0; k < n; ++k) st.accented.data[k] = LowerAscii(written.data[k]);
    st.accented.data[n] = 0;
    i32 e = n - 1;
    if (st.accented.data[e] == 's') --e;
    if (st.accented.data[e] != 'e') return;
    if (st.accented.data[e - 1] == 'e') --e;
    if (st.accented.data[e - 1] == 'e') return;
    st.accented.data[e] = MRC("é");
    const u16 caseMode = gCaseMode;
    const u16 found = gFoundInLexicon;
    gCaseMode = kCaseAsked;
    u16 count = 0;
    RememberedWordAnalysis(PlainMode(), st.accented, count, st.workStrings);
    gCaseMode = caseMode;
    gFoundInLexicon = found;
    u16 have = w.ReadingCount > kReadingSlots ? kReadingSlots : w.ReadingCount;
    for (u16 j = 0; j < count && j < kAnalysisSlots && have < kReadingSlots; ++j) {
        const u8 cls = static_cast<u8>(gWordTagCodes[j] >> 8);
        const u8 feat = static_cast<u8>(gWordTagCodes[j] & 0xFF);
        bool known = false;
        for (u16 r = 0; r < have; ++r) known = known || (w.ReadingClasses[r] == cls && w.ReadingFeatures[r] == feat);
        if (known) continue;
        w.ReadingClasses[have] = cls;
        w.ReadingFeatures[have] = feat;
        w.ReadingMarks[have] = gWordAnalysisBytes[j];
        w.ReadingLemmaRefs[have] = gWordLemmaRefs[j];
        w.ReadingCategories[have] = 0;
        ++have;
    }
    w.ReadingCount = have;
}

// AddAccentedReadings for a French word in capitals where capitals drop
// their accents.
void AddAccentedEndingReadings(WordsStorage& st, WordRecord& w) {
    if (gCheckingLanguage == 0 || gAccentsOnCapitals != 0 || w.WordCaseMode != 3) return;
    AddAccentedReadings(st, w);
}

// The n bytes at p into dest, as `same` holds them already: a copy of the
// whole buffer when both have the work strings' size (a copy pads the
// buffer with zeros, so both buffers end the same).
void CopyWorkString(BoundedString& dest, const BoundedString& same, const u8* p, i32 n) {
    if (dest.count == kWorkBytes && same.count == kWorkBytes && dest.last == same.last) {
        std::memcpy(dest.data, same.data, kWorkBytes);
        return;
    }
    CopyBytesToString(dest, p, n);
}

// Whether a word's text and the work strings are all blocks of
// kWordBlockBytes, so that CopyWordBlock copies the text as CopyBytesToString
// into the analysed text would, cut as the work string cuts it.
bool WordBlockCopies(const BoundedString& text, const WordsStorage& st) {
    static_assert(kWordBlockBytes == kWorkBytes);
    return st.blocks && text.valid != 0 && text.count == kWordBlockBytes;
}

// Whether the analysis tables hold a word's reading slots: they are made
// once, so a sentence reads their sizes once (CopyReadings).
bool AnalysisTablesHoldReadings() {
    return gWordTagCodes.count >= kReadingSlots && gWordAnalysisBytes.count >= kReadingSlots &&
           gWordLemmaRefs.count >= kReadingSlots;
}

void AnalyseWord(const Call& c, WordsStorage& st, i32 i, bool tablesHold) {
    WordRecord& w = WordAt(i);
    // Index 0 is addressable in every array, empty ones too.
    gWordLemmaRefs.data[0] = 0;
    if (w.ReadingCategories.data[0] == 10) {
        ClearPairing();
        return;
    }
    w.QuoteFlags = 0;
    u16 state = 0;
    // The word as it now reads, measured once for its copies and its
    // analysis (again only after a quote is stripped from it). A word of
    // plain letters holds no quote to strip: its text is read as it stands.
    const bool plain = w.PlainLetters != 0;
    // A word in a record of work-string size is measured and copied in one
    // pass over its block: a plain word to the analysed text and the one
    // given to the analysis, any other to the work string and the analysed
    // text, whose block its own text (when it ends where the work string
    // does) and the lowered copy then take whole. That is what the copies
    // below write the first time round; after a quote is stripped from the
    // word, they write again.
    bool block = WordBlockCopies(w.WordText, st) && (plain || w.WordText.last == st.work.last);
    i32 n = 0;
    if (block && plain) {
        n = CopyWordBlockTwice(st.firstAnalysed.data, st.lowered.data, w.WordText.data);
    } else if (block) {
        n = CopyWordBlockTwice(st.work.data, st.firstAnalysed.data, w.WordText.data);
        std::memcpy(w.WordText.data, st.work.data, kWorkBytes);
        std::memcpy(st.lowered.data, st.work.data, kWorkBytes);
    } else {
        n = GetStringLength(w.WordText);
    }
    if (n > st.work.last) n = st.work.last;
    if (!plain && !block) CopyBytesToString(st.work, w.WordText.data, n);
    const u8* text = plain ? w.WordText.data : st.work.data;
    u16 r = 0;
    bool atStart = false;  // only punctuation stands before the word (OpensSentence)
    for (;;) {
        if (!plain) {
            if (!block) CopyBytesToString(w.WordText, st.work.data, n);
            if (n == 1 && !IsWordByte(w.WordText.data[0])) {
                ClearPairing();
                SetPunctuationReading(w);
                return;
            }
        }
        // The analysis may rewrite the word it is given (a capitalised word
        // comes back lowered): the word keeps its text as written.
        if (!block) {
            CopyBytesToString(st.firstAnalysed, text, n);
            if (st.blocks) std::memcpy(st.lowered.data, st.firstAnalysed.data, kWorkBytes);
            else CopyWorkString(st.lowered, st.firstAnalysed, text, n);
        }
        gCaseMode = 65535;
        gFoundInLexicon = 0;
        u16 count = 0;
        // A quote taken off the word's front opens a quotation too.
        atStart = OpensSentence(i);
        const bool opens = atStart || (w.QuoteFlags & 1) != 0;
        gSentenceInitialWord = opens                       ? (FrenchTitleBeforeName(i) ? 2 : 1)
                               : CommonWordAfterArticle(i, w) ? kLaterWordAfterArticle
                                                           : kLaterSentenceWord;
        r = static_cast<u16>(RememberedWordAnalysis(PlainMode(), st.lowered, n, count, st.workStrings));
        gSentenceInitialWord = 0;
        w.ReadingCount = count;
        w.WordCaseMode = gCaseMode;
        w.LigatureMode = gFoundInLexicon;
        if (r == 52 && gCheckingLanguage == 0) w.ReadingLemmaRefs[0] = gWordLemmaRefs[0];
        if (count > 0) break;
        if (plain) w.ReadingCategories[0] = 0;  // as a word with no quote leaves it
        if (plain || !StripQuote(w, state, st.work)) {
            PairUnknownCapitals(i);
            GiveUnknownReading(c, w);
            return;
        }
        n = GetStringLength(st.work);
        block = false;
    }
    CopyReadings(w, tablesHold);
    AddAccentedEndingReadings(st, w);
    if (ReadsLowered(w) || FunctionWordAfterColon(w, st.lowered, i)) {
        CopyString(w.WordText, st.lowered);
        w.PlainLetters = 0;
    }
    if (NamedByTitle(i, w)) ReadAsName(w);
    GiveTitleGender(i, w);
    ReportProperNoun(c, st, i, w);
    CheckPairing(st, i, ArticleOpeningSentence(i, r, atStart));
}

}  // namespace

void ReadySentenceWordsStorage() { Storage(); }

void RemoveSentenceWord(i32 i) {
    if (i < 0 || i >= gWordCount) return;
    for (i32 k = i + 1; k < gWordCount; ++k) CopyWordRecord(gWords[k - 1], gWords[k]);
    --gWordCount;
    ClearWordRecord(gWords[gWordCount]);
}

namespace {

// Whether one of the n bytes from p is '@', '/', '.' or an apostrophe,
// straight or curly.
bool HoldsAddressSign(const u8* p, u32 n) {
    u32 k = 0;
#if defined(__SSE2__)
    const __m128i at = _mm_set1_epi8('@');
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i dot = _mm_set1_epi8('.');
    const __m128i straight = _mm_set1_epi8('\'');
    const __m128i curly = _mm_set1_epi8(static_cast<char>(kCurlyApostrophe));
    const auto holds = [&](u32 from) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, at), _mm_cmpeq_epi8(v, slash)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, dot), _mm_cmpeq_epi8(v, straight))),
            _mm_cmpeq_epi8(v, curly));
        return _mm_movemask_epi8(hit) != 0;
    };
    if (n >= 16) {
        for (; k + 16 <= n; k += 16)
            if (holds(k)) return true;
        // The last bytes in one run that ends with the text.
        return k < n && holds(n - 16);
    }
#endif
    for (; k < n; ++k) {
        const u8 c = p[k];
        if (c == '@' || c == '/' || c == '.' || c == '\'' || c == kCurlyApostrophe) return true;
    }
    return false;
}

}  // namespace

void KeepParagraphText(const BoundedString* text, i32 length) {
    gKeptText = text != nullptr ? text->data : nullptr;
    gKeptTextLength = text == nullptr ? 0 : length >= 0 ? length : GetStringLength(*text);
    gKeptTextSignless = text != nullptr && !HoldsAddressSign(gKeptText, static_cast<u32>(gKeptTextLength));
}

void KeepParagraphText(const BoundedString* text, i32 length, bool signs) {
    gKeptText = text->data;
    gKeptTextLength = length;
    gKeptTextSignless = !signs;
#ifndef NDEBUG
    // Checked builds: the signs were read otherwise than here.
    if (signs != HoldsAddressSign(gKeptText, static_cast<u32>(length))) __builtin_trap();
#endif
}

bool KeptTextLacksAddressSigns(const BoundedString& text) {
    if (!gKeptTextSignless || text.data != gKeptText) return false;
#ifndef NDEBUG
    // Checked builds: the copy changed behind the kept answer's back.
    if (HoldsAddressSign(gKeptText, static_cast<u32>(GetStringLength(text)))) __builtin_trap();
#endif
    return true;
}

i32 ParagraphTextLength(const BoundedString& text) {
    if (gKeptText == nullptr || text.data != gKeptText) return GetStringLength(text);
#ifndef NDEBUG
    // Checked builds: the copy changed behind the kept length's back.
    if (GetStringLength(text) != gKeptTextLength) __builtin_trap();
#endif
    return gKeptTextLength;
}

// An address holds an "@", two periods apart from a final one or the two
// slashes of a path: a sentence whose words span none is passed at once.
bool MayHoldAddress(const BoundedString& text) {
    if (gWordCount == 0 || KeptTextLacksAddressSigns(text)) return false;
    const u32 length = static_cast<u32>(ParagraphTextLength(text));
    const WordRecord* words = gWords.data;
    const i32 held = HeldWords();
    u32 begin = words[0].StartOffset;
    u32 end = 0;
    for (i32 i = 0; i < held; ++i) {
        if (words[i].StartOffset < begin) begin = words[i].StartOffset;
        if (words[i].EndOffset + 1 > end) end = words[i].EndOffset + 1;
    }
    if (end > length) end = length;
    if (begin >= end) return false;
    const u8* from = text.data + begin;
    const size_t n = end - begin;
    if (std::memchr(from, '@', n) != nullptr) return true;
    const void* slash = std::memchr(from, '/', n);
    if (slash != nullptr) {
        const u8* after = static_cast<const u8*>(slash) + 1;
        if (std::memchr(after, '/', static_cast<size_t>(from + n - after)) != nullptr) return true;
    }
    const void* dot = std::memchr(from, '.', n);
    if (dot == nullptr) return false;
    const u8* next = static_cast<const u8*>(dot) + 1;
    if (std::memchr(next, '.', static_cast<size_t>(from + n - next)) != nullptr) return true;
    // A host name of one dot ends in a generic top-level domain.
    const u32 at = static_cast<u32>(static_cast<const u8*>(dot) - text.data);
    return at > begin && SingleDotHostName(text, at - 1, at + 3 < end ? at + 3 : end - 1);
}

namespace {

// ReplaceUrlTokens of a sentence MayHoldAddress lets through.
void ReplaceUrlsInWords(BoundedString& text, WordMergeCallback mergeCallback) {
    SpaceMarks spaces;
    MarkChunkSeparators(spaces);
    i32 i = 0;
    while (i < gWordCount) {
        if (gWords[i].ReadingCategories[0] == 10) {
            ++i;
            continue;
        }
        i32 last = i;
        while (last + 1 < gWordCount && gWords[last + 1].ReadingCategories[0] != 10) ++last;
        const i32 lost = ReplaceUrlsInRun(text, spaces, i, last, mergeCallback);
        i = last - lost + 1;
    }
}

}  // namespace

bool ReplaceUrlTokens(BoundedString& text, WordMergeCallback mergeCallback) {
    if (!MayHoldAddress(text)) return false;
    ReplaceUrlsInWords(text, mergeCallback);
    return true;
}

bool NumberSentenceWords() {
    // The words the table holds are written in place; a count past the
    // table writes its last record, as an index past it reads.
    const i32 held = HeldWords();
    WordRecord* words = gWords.data;
    bool allPlain = true;
    for (i32 i = 0; i < held; ++i) {
        words[i].OriginalIndex = static_cast<u16>(i);
        words[i].SourceIndex = static_cast<u16>(i);
        words[i].CorrectionMark = 0;
        words[i].AmbiguityFlag = 0;
        allPlain &= words[i].PlainLetters != 0;
    }
    for (u16 i = static_cast<u16>(held); i < gWordCount; ++i) {
        gWords[i].OriginalIndex = i;
        gWords[i].SourceIndex = i;
        gWords[i].CorrectionMark = 0;
    }
    return allPlain;
}

void AnalyseClearedSentenceWords(BoundedString& text, u32 /*option*/, u16 plainUnknownReadings,
                                 u16 applyLexiconReplacements, SentenceHitCallback callback,
                                 WordMergeCallback mergeCallback, u16 suggestionMode, i32 suggestionWord,
                                 i16 combination, bool allPlain) {
    WordsStorage& st = Storage();
    const bool firstOfSentence = gSentenceAnalysisCalls == 0;
    if (gSentenceAnalysisCalls < 0xFFFF) ++gSentenceAnalysisCalls;
    const Call c{&text,          plainUnknownReadings, applyLexiconReplacements,
                 firstOfSentence ? callback : nullptr, mergeCallback, suggestionMode,
                 suggestionWord, combination};
    // The replacements, abbreviations and addresses may rewrite words:
    // where one of them ran, the words are read again for plain letters.
    bool rewritten = ApplyReplacements(c, st);
    if (IsUserLexiconEmpty() == 0) {
        MatchLexiconAbbreviations(text, c.callback, mergeCallback, suggestionMode, suggestionWord);
        rewritten = true;
    }
    if (ReplaceUrlTokens(text, mergeCallback)) rewritten = true;
    // The next steps pass over every word of plain letters: a sentence of
    // such words alone is left as it is.
    bool expanded = false;
    if (rewritten ? !AllWordsPlain() : !allPlain) {
        const bool elided = RemoveLoneSymbolsAndIgnoredCharacters(st, mergeCallback);
        expanded = gCheckingLanguage == 0;
        if (expanded) ExpandContractions(combination, st);
        else if (elided) JoinApostropheWords(st, mergeCallback);
    }
    const bool tablesHold = AnalysisTablesHoldReadings();
    for (i32 i = 0; i < gWordCount; ++i) AnalyseWord(c, st, i, tablesHold);
    if (gWordCount > 0 && gWords[0].ReadingCategories[0] == 27) {
        RemoveSentenceWord(0);
        if (mergeCallback != nullptr) mergeCallback(0, 0, -1);
    }
    // Set at the end, over what an analysis nested in the words' own wrote.
    gSentenceWordsMayBeAmbiguous = expanded;
}
