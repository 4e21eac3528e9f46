// Readings of the English words the dictionary does not know. A misspelt
// or new word in lower case is a content word: left without a class it
// breaks the noun phrase or the verb group it belongs to, and every rule
// reads past it as past a sign. Its ending and its neighbours tell what it
// most likely is.
#include "checking/unknown_readings.h"

#include "checking/dispatcher.h"
#include "checking/syntactic_code.h"
#include "checking/word_access.h"
#include "frame/mac_roman.h"
#include "frame/settings.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"

namespace {

constexpr u8 kVerbClass = 128;
constexpr u8 kRegularVerbModel = 1;
constexpr u8 kAdverbClass = 20;
constexpr u8 kCategoryAdverb = 18;
constexpr u8 kCategoryNominal = 10;
constexpr u8 kCategoryUnknown = 32;
constexpr u8 kCategoryPreposition = 15;
constexpr u8 kAbbreviationClass = 0x1C;
constexpr u16 kCaseCapitals = 3;  // a word's case mode when it is written in capitals

// Verb slots of an English reading's feature byte.
constexpr u8 kSlotBase = 0;
constexpr u8 kSlotPresentParticiple = 2;
constexpr u8 kSlotPast = 3;

// The word ends in `tail` and holds more than it.
bool EndsIn(i32 i, const char* tail) {
    return WordLength(i) > static_cast<i32>(std::strlen(tail)) && TextEndsWith(gWords[i].WordText, tail);
}

bool EndsInAnyOf(i32 i, const char* const* tails) {
    for (const char* const* t = tails; *t != nullptr; ++t)
        if (EndsIn(i, *t)) return true;
    return false;
}

// A word of four lower-case letters or more that the dictionary does not
// know. A compound of words joined by a hyphen or an apostrophe is left to
// the words it joins; a shorter word is as often the shorthand of a chat
// ("idk", "thx", "btw") as a word: it keeps no reading.
bool UnknownLowerCaseWord(i32 i) {
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != 0 || w.ReadingCategories[0] != kCategoryUnknown) return false;
    if (w.WordCaseMode != 0) return false;
    const i32 n = WordLength(i);
    if (n < 4) return false;
    for (i32 k = 0; k < n; ++k)
        if (w.WordText.data[k] < 'a' || w.WordText.data[k] > 'z') return false;
    return true;
}

// A word of two or three lower-case letters that the dictionary does not
// know, right after a figure: the unit the figure counts ("72,000 bpd",
// "15 ozs"), a noun.
bool UnitAfterFigure(i32 i) {
    if (i == 0) return false;
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != 0 || w.ReadingCategories[0] != kCategoryUnknown) return false;
    if (w.WordCaseMode != 0) return false;
    const i32 n = WordLength(i);
    if (n < 2 || n > 3) return false;
    for (i32 k = 0; k < n; ++k)
        if (w.WordText.data[k] < 'a' || w.WordText.data[k] > 'z') return false;
    const u8 before = gWords[i - 1].WordText.data[0];
    return before >= '0' && before <= '9';
}

// A word in small letters and digits that opens with a letter and that the
// dictionary does not know: the code of a model, a part or an extension
// ("sx40", "r2d2", "x33907"), a noun.
bool UnknownLetterCode(i32 i) {
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != 0 || w.ReadingCategories[0] != kCategoryUnknown) return false;
    if (w.WordCaseMode != 0) return false;
    const i32 n = WordLength(i);
    if (n < 2 || w.WordText.data[0] < 'a' || w.WordText.data[0] > 'z') return false;
    bool digit = false;
    for (i32 k = 0; k < n; ++k) {
        const u8 c = w.WordText.data[k];
        if (c >= '0' && c <= '9') digit = true;
        else if (c < 'a' || c > 'z') return false;
    }
    return digit;
}

// A raw English dictionary class that a word takes a plural "s" or a
// third-person "s" with: a noun, a noun or adjective, an adjective used as
// a noun ("financials"), an abbreviation ("mins", "meds"), a verb form.
bool TakesFinalS(u8 cls) {
    return cls >= 128 || cls == ';' || cls == '9' || cls == '8' || cls == '7' || cls == 'A' || cls == 'C' ||
           cls == 'E' || cls == 'M' || cls == 'N' || cls == kAbbreviationClass;
}

// A word in "-s" whose stem the dictionary knows only as a word that takes
// no "s" of its own is that word with the apostrophe of "'s" left out
// ("someone elses", "thats", "shes"): no noun, nor a verb.
bool ApostropheLeftOut(i32 i) {
    const i32 n = WordLength(i);
    if (n < 4 || WordLastByte(i) != 's') return false;
    u8 text[kWordCapacity] = {};
    std::memcpy(text, gWords[i].WordText.data, static_cast<size_t>(n - 1));
    BoundedString stem;
    stem.View(text, kWordCapacity);
    u16 store[kReadingSlots * 2] = {};
    BoundedArray<u16> tags;
    tags.View(store, kReadingSlots * 2);
    u16 count = 0;
    const u16 caseMode = gCaseMode;
    gCaseMode = 0;
    LookupWordForm(0, stem, tags, count);
    gCaseMode = caseMode;
    if (count == 0) return false;
    for (u16 k = 0; k < count && k < tags.count; ++k)
        if (TakesFinalS(static_cast<u8>(tags[k] >> 8))) return false;
    return true;
}

// A modal or a form of "do" (verb models 28 to 34): a plain verb follows.
bool TakesPlainVerb(i32 k) {
    if (!WordExists(k)) return false;
    for (i32 j = 0; j < gWords[k].ReadingCount && j < static_cast<i32>(kReadingSlots); ++j) {
        const u8 m = WordMark(k, j) & 0x7F;
        if (IsVerbClass(WordClass(k, j)) && m >= 28 && m <= 34) return true;
    }
    return false;
}

// The plain verb's place: after "to" or a helping verb that asks for it,
// or after a subject pronoun that takes the plain form in the present ("I",
// "you", "we", "they"), adverbs between ("would strongly recommend", "I
// really like").
bool PlainVerbPlace(i32 i) {
    i32 k = i - 1;
    while (k > 0 && WordCategory(k) == kCategoryAdverb) --k;
    if (k < 0) return false;
    if (WordIs(k, "to")) return WordExists(i + 1) && WordCategory(i + 1) != 20 && WordCategory(i + 1) != 21;
    if (TakesPlainVerb(k)) return true;
    static const char* const kPlainSubjects[] = {"I", "you", "You", "we", "We", "they", "They", nullptr};
    return WordCategory(k) == 1 && WordIsOneOf(k, kPlainSubjects);
}

// A word that opens or fills a noun phrase before word i: an article, a
// determiner or possessive, or an adjective.
bool NounPhraseBefore(i32 i) {
    const u8 k = WordCategory(i - 1);
    return k == 7 || k == 8 || (k == kCategoryNominal && WordClass(i - 1) == 'B');
}

// A word of three small letters that the dictionary does not know, after
// an article, a determiner or a preposition ("the irc", "a cpa", "on
// irc"): the noun such a word opens or ends is ("ect", "syd"); elsewhere
// it is as often the shorthand of a chat ("idk", "btw").
bool ShortNounAfterItsFunctionWord(i32 i) {
    if (i == 0) return false;
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != 0 || w.ReadingCategories[0] != kCategoryUnknown) return false;
    if (w.WordCaseMode != 0 || WordLength(i) != 3) return false;
    for (i32 k = 0; k < 3; ++k)
        if (w.WordText.data[k] < 'a' || w.WordText.data[k] > 'z') return false;
    return NounPhraseBefore(i) || WordCategory(i - 1) == kCategoryPreposition;
}

// The extensions a file name ends in when a mail or a post names its
// attachment ("attached file: Prices.pdf", "- my_resume.doc").
bool FileExtension(const u8* text, i32 n) {
    static const char* const kExtensions[] = {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "htm", "html",
                                              "txt", "rtf", "csv", "jpg", "jpeg", "gif", "png", "bmp", "tif",
                                              "tiff", "zip", "exe", "wav", "mp3", "mpg", "avi", nullptr};
    if (n < 3 || n > 4) return false;
    for (const char* const* e = kExtensions; *e != nullptr; ++e) {
        if (static_cast<i32>(std::strlen(*e)) != n) continue;
        bool same = true;
        for (i32 k = 0; k < n && same; ++k) same = LowerAscii(text[k]) == static_cast<u8>((*e)[k]);
        if (same) return true;
    }
    return false;
}

// A word the dictionary does not know that ends in a dot and the extension
// of a file, with a letter or a digit before the dot: the name of a file,
// used as a noun ("open Prices.pdf", "- NOTES.htm"), whatever its
// capitals. After a capitalised word or a figure it is the last piece of a
// name written with blanks ("Draft Letter Final.doc"), which keeps the
// reading of a name.
bool FileNameWord(i32 i) {
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || (w.ReadingClasses[0] != 0 && w.ReadingClasses[0] != '@')) return false;
    const i32 n = WordLength(i);
    i32 dot = n - 1;
    while (dot > 0 && w.WordText.data[dot] != '.') --dot;
    if (dot < 1 || !FileExtension(w.WordText.data + dot + 1, n - dot - 1)) return false;
    const u8 last = w.WordText.data[dot - 1];
    const bool alnum = (last >= '0' && last <= '9') || (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
    if (!alnum) return false;
    if (i == 0) return true;
    const u8 before = gWords[i - 1].WordText.data[0];
    return !((before >= 'A' && before <= 'Z') || (before >= '0' && before <= '9'));
}

// A word in capitals, digits among them or not, closed by a small "s"
// ("UFOs", "GTCs", "AK47s") that reads only as a name: the plural of an
// initialism, a common noun, since a name takes no plural.
bool InitialismPlural(i32 i) {
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != '@') return false;
    const i32 n = WordLength(i);
    if (n < 3 || w.WordText.data[n - 1] != 's' || w.WordText.data[0] < 'A' || w.WordText.data[0] > 'Z') return false;
    i32 capitals = 0;
    for (i32 k = 0; k < n - 1; ++k) {
        const u8 c = w.WordText.data[k];
        if (c >= 'A' && c <= 'Z') ++capitals;
        else if (c < '0' || c > '9') return false;
    }
    return capitals >= 2;
}

// A prefix of stance or of time, a hyphen and a name ("pro-India",
// "anti-Bush", "non-Arab", "post-Saddam", "neo-Nazi") that reads only as a
// name: the word qualifies a noun as for, against, outside or after what
// the name stands for, an adjective; closed by "s" it names the people so
// qualified ("non-Indians"), a noun. "mid-July" names a time and keeps its
// name reading.
u8 PrefixedNameClass(i32 i) {
    static const char* const kPrefixes[] = {"anti-", "pro-", "non-", "post-", "pre-", "neo-", nullptr};
    const WordRecord& w = gWords[i];
    if (w.ReadingCount != 1 || w.ReadingClasses[0] != '@') return 0;
    const i32 n = WordLength(i);
    for (const char* const* p = kPrefixes; *p != nullptr; ++p) {
        const i32 m = static_cast<i32>(std::strlen(*p));
        if (n < m + 2 || std::memcmp(w.WordText.data, *p, static_cast<size_t>(m)) != 0) continue;
        const u8 first = w.WordText.data[m];
        if (first < 'A' || first > 'Z') return 0;
        for (i32 k = m + 1; k < n; ++k)
            if (w.WordText.data[k] < 'a' || w.WordText.data[k] > 'z') return 0;
        return w.WordText.data[n - 1] == 's' ? 'A' : 'B';
    }
    return 0;
}

void SetReading(i32 i, u8 cls, u8 features, u8 mark, u8 category) {
    WordRecord& w = gWords[i];
    w.ReadingCount = 1;
    w.ReadingClasses[0] = cls;
    w.ReadingFeatures[0] = features;
    w.ReadingMarks[0] = mark;
    w.ReadingLemmaRefs[0] = 0;
    w.ReadingCategories[0] = category;
}

void SetVerbReading(i32 i, u8 slot) {
    SetReading(i, kVerbClass, slot, kRegularVerbModel, 0);
    gWords[i].ReadingCategories[0] = DeriveSyntacticCode(static_cast<i16>(i), 0);
}

// Word k has a reading of class `cls` and category 10.
bool HasNominalReadingOfClass(i32 k, u8 cls) {
    for (i32 j = 0; j < gWords[k].ReadingCount && j < static_cast<i32>(kReadingSlots); ++j)
        if (WordClass(k, j) == cls && WordCategory(k, j) == kCategoryNominal) return true;
    return false;
}

// Between a form of "be" and an adjective that ends its group ("they are
// sooooo nice", "we're preety cool", "was sooo rude"): the word grades the
// adjective, an adverb of degree drawn out or misspelt. Before a noun the
// adjective opens a noun phrase that the word may belong to.
bool DegreeBeforeAdjective(i32 i) {
    if (i < 1 || !WordExists(i + 1)) return false;
    bool be = false;
    for (i32 j = 0; j < gWords[i - 1].ReadingCount && j < static_cast<i32>(kReadingSlots); ++j)
        be = be || (IsVerbClass(WordClass(i - 1, j)) && (WordMark(i - 1, j) & 0x7F) == 37);
    if (!be || !(HasNominalReadingOfClass(i + 1, 'B') || HasNominalReadingOfClass(i + 1, 'C'))) return false;
    return !WordExists(i + 2) || !HasNominalReadingOfClass(i + 2, 'A');
}

void ReadUnknownWord(i32 i) {
    static const char* const kAdjectiveTails[] = {"ous", "ful", "full", "able", "ible", "al", "ic", "ive", "less", nullptr};
    if (DegreeBeforeAdjective(i)) {
        SetReading(i, kAdverbClass, 0, 0, kCategoryAdverb);
    } else if (PlainVerbPlace(i) && !EndsIn(i, "ly")) {
        SetVerbReading(i, EndsIn(i, "ed") ? kSlotPast : kSlotBase);
    } else if (WordLength(i) > 4 && EndsIn(i, "ed")) {
        SetVerbReading(i, kSlotPast);
    } else if (WordLength(i) > 4 && EndsIn(i, "ly")) {
        SetReading(i, kAdverbClass, 0, 0, kCategoryAdverb);
    } else if (WordLength(i) > 4 && EndsInAnyOf(i, kAdjectiveTails)) {
        SetReading(i, 'B', 12, 0, kCategoryNominal);
    } else if (WordLength(i) > 4 && EndsIn(i, "ing") && !NounPhraseBefore(i)) {
        SetVerbReading(i, kSlotPresentParticiple);
    } else {
        SetReading(i, 'A', 0, 0, kCategoryNominal);
    }
}

struct OtherFormStorage {
    StringList workStrings;  // 16 x 36
    BoundedString form;
};

OtherFormStorage& Storage() {
    static OtherFormStorage s;
    if (s.form.valid == 0) {
        InitByteMatrix(s.workStrings, 16, 36);
        s.form.Allocate(36);
    }
    return s;
}

// A word the dictionary knows only in another form: with a capital
// initial or in capitals ("american", "ok"), or with its final period
// ("etc"). Its reading is the fallback one of an unknown word.
bool KnownInOtherForm(i32 i) {
    const WordRecord& w = gWords[i];
    return (w.WordCaseMode == kCaseOtherForm || w.WordCaseMode == kCaseMissingPeriod) && w.ReadingCount == 1 &&
           w.ReadingClasses[0] == '@';
}

// Analyses st.form as a word inside the sentence; the number of readings.
u16 AnalyseForm(OtherFormStorage& st) {
    gCaseMode = kCaseAsked;
    gSentenceInitialWord = kLaterSentenceWord;
    u16 count = 0;
    AnalyseWordForms(0, st.form, count, st.workStrings);
    gSentenceInitialWord = 0;
    return count;
}

// The `count` analyses just made are all names.
bool OnlyNameReadings(u16 count) {
    for (u16 j = 0; j < count; ++j)
        if ((gWordTagCodes[j] >> 8) != '@') return false;
    return true;
}

// Word i takes the `count` analyses just made (at most kReadingSlots) as its
// readings.
void TakeAnalysedReadings(i32 i, u16 count) {
    WordRecord& w = gWords[i];
    w.ReadingCount = count;
    for (u16 j = 0; j < count; ++j) {
        w.ReadingClasses[j] = EnglishRuleClass(static_cast<u8>(gWordTagCodes[j] >> 8));
        w.ReadingFeatures[j] = static_cast<u8>(gWordTagCodes[j] & 0xFF);
        w.ReadingMarks[j] = gWordAnalysisBytes[j];
        w.ReadingLemmaRefs[j] = gWordLemmaRefs[j];
    }
    for (u16 j = 0; j < count; ++j)
        w.ReadingCategories[j] = DeriveSyntacticCode(static_cast<i16>(i), static_cast<i16>(j));
}

// Word i takes the readings of the form the dictionary knows it in: the
// form with a period added, with a capital initial, or in capitals.
void ReadInOtherForm(i32 i) {
    OtherFormStorage& st = Storage();
    WordRecord& w = gWords[i];
    const i32 n = WordLength(i);
    if (n + 1 >= 36) return;
    u16 count = 0;
    bool small = false;
    for (i32 attempt = 0; attempt < 3 && count == 0; ++attempt) {
        u8 text[36] = {};
        std::memcpy(text, w.WordText.data, static_cast<size_t>(n));
        if (attempt == 0) {
            if (w.WordCaseMode != kCaseMissingPeriod) continue;
            text[n] = '.';
        } else if (attempt == 1) {
            if (text[0] < 'a' || text[0] > 'z') continue;
            text[0] = static_cast<u8>(text[0] - 32);
        } else {
            small = true;
            for (i32 k = 0; k < n; ++k) {
                small = small && !(text[k] >= 'A' && text[k] <= 'Z');
                if (text[k] >= 'a' && text[k] <= 'z') text[k] = static_cast<u8>(text[k] - 32);
            }
        }
        CopyBytesToString(st.form, text, static_cast<i32>(std::strlen(reinterpret_cast<const char*>(text))));
        gWrittenInSmallLetters = small;
        count = AnalyseForm(st);
        gWrittenInSmallLetters = false;
    }
    if (count == 0) return;
    if (count > kReadingSlots) count = kReadingSlots;
    // A name ("vietnam" for "Vietnam") already has the name reading the
    // fallback gives it.
    if (OnlyNameReadings(count)) return;
    // Two letters that stand for a capitalised abbreviation ("pd", "sm")
    // are as often the writer's own shorthand: they keep the fallback.
    if (n < 3)
        for (u16 j = 0; j < count; ++j)
            if ((gWordTagCodes[j] >> 8) == kAbbreviationClass) return;
    TakeAnalysedReadings(i, count);
}

// A letter written three times or more in a row, which no English word
// holds: the writer drew the word out ("sooooo", "VERYYY", "litttle").
bool HasDrawnOutLetter(const u8* text, i32 n) {
    for (i32 k = 2; k < n; ++k) {
        const u8 c = LowerAscii(text[k]);
        if (c >= 'a' && c <= 'z' && LowerAscii(text[k - 1]) == c && LowerAscii(text[k - 2]) == c) return true;
    }
    return false;
}

// Writes `text` lowered into st.form with every run of three letters or
// more cut down to `keep` letters.
void CopyShortened(OtherFormStorage& st, const u8* text, i32 n, i32 keep) {
    u8 out[36] = {};
    i32 m = 0;
    for (i32 k = 0; k < n;) {
        const u8 c = LowerAscii(text[k]);
        i32 run = 1;
        while (k + run < n && LowerAscii(text[k + run]) == c) ++run;
        const i32 copies = run >= 3 && c >= 'a' && c <= 'z' ? keep : run;
        for (i32 r = 0; r < copies; ++r) out[m++] = c;
        k += run;
    }
    CopyBytesToString(st.form, out, m);
}

// An unknown word with a letter drawn out reads as the word written plainly,
// the run cut to two letters ("litttle", "willl") or else to one ("sooooo",
// "VERYYY", "waaaay"). A word the dictionary knows as written ("III",
// "Hmmm") is left alone, and so is one whose plain form is only a name.
void ReadDrawnOutWord(i32 i) {
    const WordRecord& w = gWords[i];
    const i32 n = WordLength(i);
    if (w.ReadingCount != 1 || n < 4 || n >= 36 || !HasDrawnOutLetter(w.WordText.data, n)) return;
    if (w.ReadingClasses[0] != 0 && w.ReadingClasses[0] != '@') return;
    OtherFormStorage& st = Storage();
    CopyBytesToString(st.form, w.WordText.data, n);
    if (AnalyseForm(st) != 0) return;
    u16 count = 0;
    for (i32 keep = 2; keep >= 1 && count == 0; --keep) {
        CopyShortened(st, w.WordText.data, n, keep);
        count = AnalyseForm(st);
    }
    if (count == 0) return;
    if (count > kReadingSlots) count = kReadingSlots;
    if (!OnlyNameReadings(count)) TakeAnalysedReadings(i, count);
}

// Word i, a negation written without its apostrophe, takes the verb
// readings of the verb it is made of; its other readings ("do" the party,
// "must" the juice) have no place before "not".
void ReadBareNegation(i32 i, const char* verb) {
    OtherFormStorage& st = Storage();
    CopyBytesToString(st.form, reinterpret_cast<const u8*>(verb), static_cast<i32>(std::strlen(verb)));
    u16 count = AnalyseForm(st);
    if (count > kReadingSlots) count = kReadingSlots;
    u16 kept = 0;
    for (u16 j = 0; j < count; ++j) {
        if (!IsVerbClass(EnglishRuleClass(static_cast<u8>(gWordTagCodes[j] >> 8)))) continue;
        gWordTagCodes[kept] = gWordTagCodes[j];
        gWordAnalysisBytes[kept] = gWordAnalysisBytes[j];
        gWordLemmaRefs[kept] = gWordLemmaRefs[j];
        ++kept;
    }
    if (kept != 0) TakeAnalysedReadings(i, kept);
}

// Word i, the bare negation of `verb`, stands where that verb does: after a
// subject pronoun, or opening a question or an order ("didnt he", "dont
// go"). A form of "do" stands after a noun too, its subject ("my mom dont
// like it"); a bare "isnt" or "hadnt" after a noun is as often a word of
// its own misspelt.
bool BareNegationPlace(i32 i, const char* verb) {
    if (i == 0 || WordCategory(i - 1) == 1) return true;
    const bool formOfDo = verb[0] == 'd';  // "do", "does", "did": no other verb of the table opens with "d"
    if (!formOfDo) return false;
    for (i32 j = 0; j < gWords[i - 1].ReadingCount && j < static_cast<i32>(kReadingSlots); ++j)
        if (WordCategory(i - 1, j) == kCategoryNominal && WordClass(i - 1, j) != 'B') return true;
    return false;
}

}  // namespace

// A negation written without its apostrophe ("dont", "didnt", "wasnt"):
// the verb it is made of, in small letters, or nullptr. The "not" it holds
// leaves that verb the verb of its clause ("she dont like it").
const char* BareNegationVerb(i32 i) {
    static const char* const kNegations[][2] = {
        {"dont", "do"},       {"doesnt", "does"},   {"didnt", "did"},       {"isnt", "is"},         {"arent", "are"},
        {"wasnt", "was"},     {"werent", "were"},   {"hasnt", "has"},       {"havent", "have"},     {"hadnt", "had"},
        {"couldnt", "could"}, {"wouldnt", "would"}, {"shouldnt", "should"}, {"mustnt", "must"},     {"shant", "shall"}};
    const i32 n = WordLength(i);
    if (n < 4 || n > 8) return nullptr;
    u8 text[9] = {};
    for (i32 k = 0; k < n; ++k) text[k] = LowerAscii(gWords[i].WordText.data[k]);
    for (const auto& e : kNegations)
        if (std::strcmp(reinterpret_cast<const char*>(text), e[0]) == 0) return e[1];
    return nullptr;
}

void ReadUnknownEnglishWords() {
    if (gCheckingLanguage != 0) return;
    for (i32 i = 0; i < gWordCount; ++i) {
        ReadDrawnOutWord(i);
        const WordRecord& w = gWords[i];
        const bool unknown = w.ReadingCount == 1 && w.ReadingClasses[0] == 0 && w.ReadingCategories[0] == kCategoryUnknown;
        // Written in capitals, a word the dictionary does not know reads as
        // a name ("DONT").
        const bool unknownInCapitals =
            w.ReadingCount == 1 && w.ReadingClasses[0] == '@' && w.WordCaseMode == kCaseCapitals;
        if (const char* verb = unknown || unknownInCapitals ? BareNegationVerb(i) : nullptr;
            verb != nullptr && BareNegationPlace(i, verb))
            ReadBareNegation(i, verb);
        else if (UnknownLowerCaseWord(i) && !ApostropheLeftOut(i)) ReadUnknownWord(i);
        else if (UnitAfterFigure(i) || UnknownLetterCode(i) || ShortNounAfterItsFunctionWord(i) || FileNameWord(i) ||
                 InitialismPlural(i))
            SetReading(i, 'A', 0, 0, kCategoryNominal);
        else if (const u8 cls = PrefixedNameClass(i); cls != 0)
            SetReading(i, cls, cls == 'B' ? 12 : 0, 0, kCategoryNominal);
        else if (KnownInOtherForm(i)) ReadInOtherForm(i);
    }
}

void ReadyUnknownReadingsStorage() { Storage(); }
