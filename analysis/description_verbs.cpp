// Word description, verb readings: the infinitive, the tense with its
// example, and the sign (negative or interrogative) of the element.
#include <cstring>

#include "analysis/description_steps.h"
#include "checking/word_access.h"
#include "frame/mac_roman.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/settings.h"
#include "inflection/inflect.h"
#include "morphology/token_base_form.h"
#include "morphology/word_analysis.h"
#include "morphology/word_lookup.h"

namespace {

// Builds the verb part of a word description: the infinitive between quotes, a tense name with an
// example phrase, and in analysis mode 1 the sign of the verb. DescribeVerbReading strips a French
// attached pronoun and has FindInfinitive inflect the form and pick the candidate whose analysis
// matches the reading's mark. It then passes the feature byte, read as a slot, to
// AppendFrenchTense or AppendEnglishTense, which append text and set tense, person, number and
// gender in the Rendering. Tenses and other values are indices into the category names that
// AppendName appends. FindInfinitive's analysis overwrites the global analysis slots and case
// mode, and several helpers keep function-local static lists that each call overwrites.
constexpr u8 kNoBreakSpace = 0xCA;

// Candidate list for FindInfinitive. It is set up once, on first use, as 16 rows of 36 bytes, and
// each inflection overwrites it.
StringList& FormList() {
    static StringList list;
    if (list.valid == 0) InitByteMatrix(list, 16, 36);
    return list;
}

// The infinitive of the reading's form into `out`.
void FindInfinitive(const Rendering& r, const BoundedString& form, BoundedString& out) {
    StringList& candidates = FormList();
    u16 count = 0;
    // Mode word for InflectWord: the high byte is 3 for French text and 0 otherwise, the low byte
    // is 1, so French gives 0x301 and English 0x001.
    const u32 mode = (FrenchText() ? 3u : 0u) << 8 | 1u;
    InflectWord(mode, form, count, candidates);
    // With no inflected candidate, the token's base form stands in as the infinitive.
    if (count == 0) {
        Work36 base;
        GetTokenBaseForm(static_cast<i16>(r.w), base.s);
        TextCopy(out, base.s);
        RestoreLigatures(out, r.w);
        return;
    }
    u16 chosen = 0;
    // Mark 9 is matched as 13; any other mark is matched as it stands.
    const u8 wanted = r.mark == 9 ? 13 : r.mark;
    static StringList work;
    if (work.valid == 0) InitByteMatrix(work, 16, 36);
    // With a single candidate the loop does not run and the first one is kept; the bound on
    // candidates.count keeps k inside the list even if count is larger.
    for (u16 k = 0; count > 1 && k < count && k < candidates.count; ++k) {
        Work36 c;
        TextCopy(c.s, candidates[k]);
        u16 n = 0;
        // The analysis writes the global tag and analysis-byte slots, which this loop reads right
        // after; whatever the caller had left there is lost.
        gCaseMode = kCaseAsked;
        AnalyseWordForms(FrenchText() ? 800 : 0, c.s, n, work);
        bool match = false;
        for (u16 j = 0; j < n && j < kAnalysisSlots; ++j) {
            const u8 m = gWordAnalysisBytes[j];
            // A slot matches when its tag's class byte is a verb class (128 or more) and its
            // analysis byte equals the wanted mark with or without the 128 bit; for example,
            // wanted 5 matches bytes 5 and 133.
            match = match || ((gWordTagCodes[j] >> 8) >= 128 && (m == wanted || (m >= 128 && m - 128 == wanted)));
        }
        if (match) {
            chosen = k;
            break;
        }
    }
    // Without a match, chosen stays 0 and the first candidate is used; ClampedAt keeps the index
    // inside the list.
    TextCopy(out, candidates.ClampedAt(chosen));
    RestoreLigatures(out, r.w);
}

// Appends two spaces, then the interface language's opening mark. The French interface adds a
// no-break space after it, and AppendCloseQuote puts one before its closing mark.
void AppendOpenQuote(BoundedString& s) {
    if (FrenchInterface()) {
        AppendCString(s, "  \xC7");
        AppendByteToString(s, kNoBreakSpace);
    } else {
        AppendCString(s, "  \xD2");
    }
}

void AppendCloseQuote(BoundedString& s) {
    if (FrenchInterface()) {
        AppendByteToString(s, kNoBreakSpace);
        AppendCString(s, "\xC8");
    } else {
        AppendCString(s, "\xD3");
    }
}

// ---- French tenses --------------------------------------------------------------

struct PersonText {
    // text is the subject shown in the example, with its trailing space; prs is the person 1 to 3,
    // and nbr is the number's name index, 53 for the singular rows and 54 for the plural ones.
    const char* text;
    u8 prs, nbr;
};

// Persons 40 to 48.
constexpr PersonText kFrenchPersons[9] = {
    {"je ", 1, 53}, {"tu ", 2, 53}, {"il ", 3, 53}, {"nous ", 1, 54}, {"vous ", 2, 54},
    {"ils ", 3, 54}, {"je ou tu ", 1, 53}, {"je ou il ", 3, 53}, {"je ou qu'il ", 3, 53},
};

// Person byte (Person field) of the clause that holds the word.
u8 ClausePerson(i32 w) {
    // Takes the last segment starting at or before the word; a word before every segment gives
    // person 0.
    const i32 k = ClauseOfWord(w);
    return k >= 0 ? gSegments[k].Person : 0;
}

// Past participle after an auxiliary: the compound tense by the
// auxiliary's own form.
void CompoundTense(Rendering& r, u8 auxiliary) {
    // Ranges of the auxiliary's feature byte pick the compound tense: for example, 8 falls in
    // 6..11 and gives 42. A value of 1 or above 47 keeps 29, the past participle name alone.
    const u8 p = auxiliary;
    u8 tense = 29;
    if (p == 0) tense = 45;
    else if (p >= 6 && p <= 11) tense = 42;
    else if ((p >= 2 && p <= 5) || (p >= 12 && p <= 17)) tense = 44;
    else if (p >= 18 && p <= 23) tense = 34;
    else if (p >= 24 && p <= 29) tense = 43;
    else if (p >= 30 && p <= 35) tense = 46;
    else if (p >= 36 && p <= 41) tense = 35;
    else if (p >= 42 && p <= 47) tense = 47;
    r.tense = tense;
    AppendName(r.text.s, tense);
    // Auxiliary slots 36 to 41 append name 44 after name 35.
    if (p >= 36 && p <= 41) AppendName(r.text.s, 44);
}

// Tense and person of a shared-form code (51 and above).
void SharedCode(Rendering& r, u8 s, u8& person) {
    // Codes compare as characters ('3' is 51, 64 is '@'). A code with no case leaves the tense and
    // the person at 0, so AppendFrenchTense appends nothing more. Example: '7' in a clause whose
    // person byte is 2 gives tense 30 and person 41 ("tu ").
    switch (s) {
        case '3': r.tense = 31; person = ClausePerson(r.w) == 1 ? 40 : 42; break;
        case '4': r.tense = 31; person = 43; break;
        case '5': r.tense = 31; person = 44; break;
        case '6': case '=': r.tense = 31; person = 45; break;
        case ':': r.tense = 31; person = 41; break;
        case 64: r.tense = 31; person = 46; break;
        case '8': case '>': r.tense = 39; person = 43; break;
        case '9': case '?': r.tense = 39; person = 44; break;
        case '7': {
            r.tense = 30;
            const u8 b = ClausePerson(r.w);
            person = b == 1 ? 40 : b == 2 ? 41 : 46;
            break;
        }
        case 'D': r.tense = 30; person = 46; break;
        case ';': {
            r.tense = 35;
            const u8 b = ClausePerson(r.w);
            person = b == 1 ? 40 : b == 2 ? 41 : 48;
            break;
        }
        case 'B': r.tense = 35; person = 47; break;
        case '<': r.tense = 49; person = 42; break;
        case 'C': r.tense = 41; person = 46; break;
        case 'A': r.tense = 32; person = 46; break;
        default: break;
    }
}

bool StartsWithVowel(const BoundedString& form) {
    // Only lowercase a, e, i, o, u and the é byte count as vowels; h, y and capitals do not.
    const u8 c = TextAt(form, 0);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 0x8E;  // é
}

// A verb the dictionary lists as pronominal carries the pronominal bit in
// its class nibble (0xA0, with the transitive or intransitive bits beside
// it); the example then shows the reflexive pronoun in brackets.
constexpr u8 kPronominalVerbBit = 0x20;

// The reflexive marker of a person, "" for none ("je ou tu").
const char* ReflexiveMarker(u8 person) {
    // Person 46 ("je ou tu") and any unlisted value give "", which leaves the example without a
    // marker.
    switch (person) {
        case 40: return "(me) ";
        case 41: return "(te) ";
        case 43: return "(nous) ";
        case 44: return "(vous) ";
        case 42: case 45: case 47: case 48: return "(se) ";
        default: return "";
    }
}

// "(se) " before a consonant, "(s') " before a vowel.
void AppendReflexiveMarker(BoundedString& t, const char* marker, bool elided) {
    // Nothing is elided before a consonant, and "(nous) " and "(vous) " are never elided; they are
    // recognised by the letter after the bracket.
    if (!elided || marker[1] == 'n' || marker[1] == 'v') {
        AppendCString(t, marker);
        return;
    }
    // The short marker is built from that letter, so "(se) " becomes "(s') " and "(me) " becomes
    // "(m') ".
    const char shortened[] = {'(', marker[1], '\'', ')', ' ', 0};
    AppendCString(t, shortened);
}

void AppendFrenchExample(Rendering& r, u8 s, u8 person) {
    BoundedString& t = r.text.s;
    // Subjunctive slots 30 to 41 and the shared codes ';' and 'B' lead with "que". s % 3 == 2
    // picks the third-person slots; for example, 32 gives " : qu'" before "il ".
    const bool subjunctive = (s >= 30 && s <= 41) || s == ';' || s == 'B';
    if (subjunctive) AppendCString(t, s % 3 == 2 ? " : qu'" : " : que ");
    else AppendCString(t, " : ");
    // person is 40 to 48 here, because the caller checks it before calling.
    const PersonText& p = kFrenchPersons[person - 40];
    r.person = p.prs;
    r.number = p.nbr;
    const bool vowel = StartsWithVowel(r.form.s);
    // The reflexive marker is shown only for verb classes that carry the pronominal bit.
    const char* marker = r.cls >= 128 && (r.cls & kPronominalVerbBit) != 0 ? ReflexiveMarker(person) : "";
    if (*marker != 0) {
        AppendCString(t, p.text);
        AppendReflexiveMarker(t, marker, vowel);
    } else if (person == 40 && vowel) {
        AppendCString(t, "j'");
    } else {
        AppendCString(t, p.text);
        AppendCString(t, " ");
    }
    AppendString(t, r.form.s);
}

}  // namespace

// s is the reading's feature byte, read as a slot: 0 and 1 are single names, 2 to 5 are past
// participles, 6 to 47 are person-by-tense slots, 48 to 50 are imperatives, and 51 and above are
// shared codes.
void AppendFrenchTense(Rendering& r, u8 s) {
    BoundedString& t = r.text.s;
    u8 person = 0;
    if (s == 0 || s == 1) {
        r.tense = s == 0 ? 27 : 28;
        AppendName(t, r.tense);
        return;
    }
    // Only the first reading is tested for a participle of either number.
    const bool eitherNumber = r.first && IsParticipleOfEitherNumber(r.cls, s, gWords[r.w].ReadingCategories[0]);
    if ((s >= 2 && s <= 5) || eitherNumber) {
        // After a word of class 128, the compound tense comes from that word's feature byte and
        // replaces the participle text.
        if (WordClass(r.w - 1) == 128) return CompoundTense(r, WordFeature(r.w - 1));
        r.tense = 29;
        // Slots 2 and 3 give gender 51 and slots 4 and 5 give 52; a participle of either number
        // takes 51 and no number.
        r.gender = s <= 3 || eitherNumber ? 51 : 52;
        AppendName(t, 29);
        AppendName(t, r.gender);
        if (eitherNumber) return;
        // Even slots give 53 and odd ones 54, so slot 5 reads as gender 52 with number 54.
        r.number = s % 2 == 0 ? 53 : 54;
        AppendName(t, r.number);
        return;
    }
    if (s >= 48 && s <= 50) {
        r.tense = 38;
        AppendName(t, 38);
        AppendCString(t, " : ");
        AppendString(t, r.form.s);
        AppendCString(t, " !");
        return;
    }
    // Slot 12 is set apart from the person-by-tense rule and gets tense 32 with person 46.
    if (s == 12) {
        r.tense = 32;
        person = 46;
    } else if (s >= 24 && s <= 29) {
        r.tense = 41;
        person = static_cast<u8>(s % 6 + 40);
    } else if (s >= 6 && s <= 47) {
        // There are six slots per tense: for example, slot 19 gives tense 19 / 6 + 30 = 33 and
        // person 19 % 6 + 40 = 41.
        r.tense = static_cast<u8>(s / 6 + 30);
        person = static_cast<u8>(s % 6 + 40);
    } else {
        // At this point s is 51 or more.
        SharedCode(r, s, person);
    }
    if (r.tense == 0) return;
    AppendName(t, r.tense);
    // Only a person from the example table gets an example.
    if (person >= 40 && person <= 48) AppendFrenchExample(r, s, person);
}

namespace {

// ---- English tenses ---------------------------------------------------------

bool IsWord(i32 i, const char* a, const char* b = nullptr) { return WordIs(i, a) || (b != nullptr && WordIs(i, b)); }

// A verb follows, straight or after a short word ("would he go").
bool VerbFollows(i32 w) {
    // True when the next word is of a verb class, or when the next word exists with a category
    // below 4 and the word after it is of a verb class.
    return WordClass(w + 1) > 127 || (WordExists(w + 1) && WordCategory(w + 1) < 4 && WordClass(w + 2) > 127);
}

void AppendExample(Rendering& r, const char* lead) {
    AppendCString(r.text.s, lead);
    AppendString(r.text.s, r.form.s);
}

}  // namespace

// form is the reading's feature byte. The chosen tense goes to r.tense, and its name, sometimes
// after name 48, goes to the text. Where no form rule applies, the neighbouring words decide,
// tested in this order: "will"/"shall" before a verb, "to" before, "will"/"shall" before,
// "would"/"should" before, and otherwise the plain present.
void AppendEnglishTense(Rendering& r, u8 form) {
    BoundedString& t = r.text.s;
    const i32 w = r.w;
    // A word with an apostrophe, other than "let's", gets only name 68, after " / ".
    if (TextContains(gWords[w].WordText, '\'') && !IsWord(w, "let's")) {
        AppendCString(t, " / ");
        AppendName(t, 68);
        r.tense = 68;
        return;
    }
    if (form == 1) {
        r.tense = 31;
        AppendName(t, 31);
        AppendExample(r, ": he/she/it ");
        r.person = 3;
        r.number = 53;
    } else if (form == 2) {
        r.tense = 28;
        AppendName(t, 28);
    } else if (form == 3) {
        // "would" or "should" before a verb appends name 48 and then tense 37; otherwise the tense
        // is 40.
        if ((IsWord(w, "would", "should")) && VerbFollows(w)) {
            AppendName(t, 48);
            r.tense = 37;
        } else {
            r.tense = 40;
        }
        AppendName(t, r.tense);
    } else if (form == 4) {
        r.tense = 29;
        AppendName(t, 29);
    } else if (form == 6 || form == 10) {
        r.tense = 31;
        AppendName(t, 31);
        AppendExample(r, form == 6 ? ": I " : ": we/you/they ");
        r.person = form == 6 ? 1 : 2;
        r.number = form == 6 ? 53 : 54;
    } else if (IsWord(w, "will", "shall") && VerbFollows(w)) {
        AppendName(t, 48);
        r.tense = 33;
        AppendName(t, 33);
    } else if (IsWord(w - 1, "to")) {
        r.tense = 27;
        AppendName(t, 27);
    } else if (IsWord(w - 1, "will", "shall")) {
        r.tense = 33;
        AppendName(t, 33);
    } else if (IsWord(w - 1, "would", "should")) {
        r.tense = 37;
        AppendName(t, 37);
    } else {
        r.tense = 31;
        AppendName(t, 31);
        AppendExample(r, ": I/you/we/they ");
    }
    // "let's" ends with name 48 appended and tense 48, whatever the form chose.
    if (IsWord(w, "let's")) {
        AppendName(t, 48);
        r.tense = 48;
    }
}

namespace {

// ---- Step 7: the sign ---------------------------------------------------------

bool FrenchNegative(i32 w) {
    // A negative needs a class 22 word just before the verb, or one two words before with a class
    // 20 word between.
    const bool before = WordClass(w - 1) == 22 || (WordClass(w - 2) == 22 && WordClass(w - 1) == 20);
    if (!before) return false;
    static const char* const kAfter[] = {"pas", "que", "qu'", "point", "plus", "jamais", "rarement", "nullement", "ni"};
    // gWordCount - 1 is the last word's index, so with 6 words a verb at index 4 or later counts
    // as ending the sentence.
    if (w + 1 >= static_cast<i32>(gWordCount) - 1) return true;  // the verb ends the sentence
    for (const char* a : kAfter)
        if (WordIs(w + 1, a)) return true;
    // Otherwise, "ni" two words before is the only remaining clue.
    return WordIs(w - 2, "ni");
}

bool EnglishNegative(const Rendering& r) {
    const i32 w = r.w;
    // "n't" must be found past the first position of the word.
    if (FindCSubstring(gWords[w].WordText, "n't") > 0) return true;
    if (WordClass(w) == 128 && (WordIs(w + 1, "not") || WordIs(w + 1, "no"))) return true;
    static const char* const kBefore[] = {"not", "never", "rarely", "hardly", "seldom"};
    for (const char* b : kBefore)
        if (WordIs(w - 1, b)) return true;
    return false;
}

void ChooseSign(Rendering& r) {
    WordRecord& word = gWords[r.w];
    // A sentence is a question when its last word is "?".
    const bool question = WordIs(static_cast<i32>(gWordCount) - 1, "?");
    // The negative sign is set first, so an asking function code in a question replaces it with 2.
    if (FrenchText() ? FrenchNegative(r.w) : EnglishNegative(r)) r.sign = 1;
    const bool asks = word.FunctionCode == 83 || (!FrenchText() && word.FunctionCode == 67);
    if (asks && question) r.sign = 2;
    if (question && word.ReadingCategories[0] == 13 && WordClass(r.w - 1) == 128) {
        r.sign = 2;
        // This changes the word record itself, so BuildWordElement later writes the question sign
        // for this word.
        if (word.FunctionCode != 67) word.FunctionCode = 83;
    }
}

// The attached pronoun of a French verb ("dit-il"): the class loses its
// mark, the slot what the pronoun added to it, the form its pronoun.
void TakeOffAttachedPronoun(Rendering& r) {
    // The caller has tested (cls & 7) >= 4, so subtracting 4 leaves the low bits at 0 to 3.
    r.cls = static_cast<u8>(r.cls - 4);
    // Feature bytes of 128 or more drop 128, and those from 69 to 127 drop 64; for example, 70
    // becomes 6.
    if (r.features >= 128) r.features = static_cast<u8>(r.features - 128);
    else if (r.features >= 69) r.features = static_cast<u8>(r.features - 64);
    const i32 n = static_cast<i32>(TextLen(r.form.s));
    // The form is cut at its last hyphen past the first byte, so "dit-il" becomes "dit".
    for (i32 k = n - 1; k > 0; --k)
        if (r.form.s.data[k] == '-') {
            TextCut(r.form.s, static_cast<u32>(k));
            break;
        }
    // A trailing é left by the cut becomes e.
    if (TextLast(r.form.s) == 0x8E) r.form.s.data[TextLen(r.form.s) - 1] = 'e';  // é
}

}  // namespace

void DescribeVerbReading(Rendering& r) {
    const i32 clause = ClauseOfWord(r.w);
    // A clause state of 127 marks the verb as asking before anything else; ChooseSign may later
    // set the sign to 1.
    if (clause >= 0 && gSegments[clause].State == 127) r.sign = 2;
    // Removing the pronoun first makes the infinitive and the tense come from the bare verb form
    // and its own slot.
    if (FrenchText() && (r.cls & 7) >= 4) TakeOffAttachedPronoun(r);
    Work36 infinitive;
    FindInfinitive(r, r.form.s, infinitive.s);
    BoundedString& t = r.text.s;
    AppendOpenQuote(t);
    if (!FrenchText()) AppendCString(t, "to ");
    AppendString(t, infinitive.s);
    AppendCloseQuote(t);
    if (FrenchText()) AppendFrenchTense(r, r.features);
    else AppendEnglishTense(r, r.features);
    // The sign is worked out only in analysis mode 1, where the XML element is built.
    if (gAnalysisMode == 1) ChooseSign(r);
}
