// The own word tests of the locution pass for words of one to three bytes
// that are not function words: fixed locutions opened or closed by "à",
// "y", "au" and the like, and words whose reading hangs on a neighbour.
#include "frame/bounded_string.h"
#include "frame/mac_roman_literal.h"
#include "frame/records.h"
#include "frame/report.h"
#include "frame/tables.h"
#include "morphology/word_lookup.h"
#include "rules/french/french_locutions.h"
#include "rules/french/locution_rows.h"

namespace locution {

namespace {

// Holds the word tests for one-, two- and three-byte words, in three tables keyed by the word's
// byte length (MR gives the Mac Roman form, so "à" counts as one byte, "où" as two and "été" as
// three). Each row gives a row name, the word, the match kind W, a condition on the word's index i
// and its neighbours, an action that retags words around i, and in some rows the name of another
// row ("15", "52"). Actions mark spans with Adverbial, Prepositional or Conjunctive, cut readings
// with KeepOne and write tags with Set, SetCat, SetCls, SetFeat and SetMark. ShortWordTests hands
// out the table for a length.
constexpr Match W = Match::kWhole;

// Condition of the last row for "or", "fin", "sus" and "été": it holds at every index and mode.
bool Always(i32, u16) { return true; }


// Word k is missing or does not begin with "qu".
bool NoQuAt(i32 k) { return !Has(k) || !Begins(k, "qu"); }

// The stretch of "il n'y a guère" or "il n'y a <adverb> longtemps": its last
// word, or 0 when the words after "a" are neither.
i32 GuereStretchEnd(i32 i) {
    // With "y" at i, "a" is at i + 1, so in "il n'y a guère" the stretch ends on "guère" at i + 2.
    if (Is(i + 2, MR("guère"))) return i + 2;
    // A category-18 word between "a" and "longtemps" pushes the end to i + 3. The caller has i >=
    // 2, so a real end is at least 4 and 0 cannot be mistaken for one.
    if (CatIs(i + 2, 18) && Is(i + 3, "longtemps")) return i + 3;
    return 0;
}

// Shared by rows 38 and 39 of "fin": it writes the tags 10, 66, 20, moves to the second lemma,
// then keeps one reading.
void FinNounAdjective(i32 i) {
    Set(i, 10, 66, 20);
    SecondLemma(i);
    KeepOne(i);
}

const WordTest kOneByte[] = {
    {"1", MR("à"), W, [](i32 i, u16) { return Has(i + 1) && SameText(i - 1, i + 1); },
     [](i32 i, u16) {
         // The same word on both sides ("face à face", "bout à bout") makes one adverbial span of
         // three words, from i - 1 to i + 1.
         Adverbial(i - 1, i + 1);
         KeepOne(i - 1, i + 1);
     },
     nullptr},
    {"2", MR("à"), W,
     [](i32 i, u16) {
         // The `!Has(i + 2)` alternative lets the row match when the word after "à" ends the
         // sentence.
         return Has(i + 1) && ClsIs(i - 1, 83) && ClsIs(i + 1, 83) && (!Has(i + 2) || !Begins(i + 2, "heure"));
     },
     [](i32 i, u16) {
         SetCat(i, 18);
         SetCat(i + 1, 18);
         SetFeat(i - 1, 8);
     },
     nullptr},
    {"3", MR("à"), W,
     [](i32 i, u16) { return IsAny(i - 1, "sauf", "face", MR("grâce"), "quant", "quitte", "suite"); },
     [](i32 i, u16) {
         // "grâce à", "quant à" and the like: the span covers the word before and "à", but only
         // the word before is cut to one reading.
         Prepositional(i - 1, i);
         KeepOne(i - 1);
     },
     nullptr},
    {"4", MR("à"), W, [](i32 i, u16) { return Is(i + 1, "travers"); },
     [](i32 i, u16) {
         Prepositional(i, i + 1);
         KeepOne(i + 1);
     },
     nullptr},
    {"5", MR("à"), W,
     [](i32 i, u16) {
         // The i >= 2 test keeps i - 2 at or above 0 before "par rapport à" or "de manière à" is
         // checked.
         return i >= 2 && ((Is(i - 2, "par") && Is(i - 1, "rapport")) || (Is(i - 2, "de") && Is(i - 1, MR("manière"))));
     },
     [](i32 i, u16) { Prepositional(i - 2, i); }, nullptr},
    {"6", MR("à"), W,
     [](i32 i, u16) {
         return IsAny(i + 1, "califourchon", "croupetons", MR("découvert"), "fond", "loisir", "part", "peine", "pic",
                      "plat", MR("présent"), MR("tâtons"), "reculons", "regret", MR("brûle-pourpoint"),
                      "tire-larigot", MR("tue-tête"), "pied", "cheval");
     },
     [](i32 i, u16) {
         Adverbial(i, i + 1);
         KeepOne(i + 1);
         // In "à plat ventre" the adverbial span stops at "plat", so "ventre" is retagged on its
         // own with 18 and 26.
         if (Is(i + 1, "plat") && Is(i + 2, "ventre")) Set(i + 2, 18, 26);
     },
     nullptr},
    {"7", MR("à"), W,
     [](i32 i, u16) {
         const i32 a = i + 1, b = i + 2;
         // Has(b) is tested first, so both words after "à" must exist; "à vrai dire" and "à dire
         // vrai" are accepted in either order.
         return Has(b) && ((Is(a, "vrai") && Is(b, "dire")) || (Is(a, "dire") && Is(b, "vrai")) ||
                           (Is(a, "coeur") && Is(b, "joie")) || (Is(a, "vau-l'") && Is(b, "eau")) ||
                           (Is(a, "bon") && Is(b, "escient")) || (Is(a, "mauvais") && Is(b, "escient")));
     },
     [](i32 i, u16) {
         Adverbial(i, i + 2);
         KeepOne(i + 1, i + 2);
     },
     nullptr},
    {"8", MR("à"), W,
     [](i32 i, u16) {
         // "à la dérobée": the span is i to i + 2, but only "la" is cut to one reading.
         return Is(i + 1, "la") &&
                IsAny(i + 2, MR("dérobée"), "con", "diable", "hussarde", MR("légère"), "manque", "noix", "papa",
                      "perfection", "sauvette", "va-comme-je-te-pousse", "va-vite", MR("volée"));
     },
     [](i32 i, u16) {
         Adverbial(i, i + 2);
         KeepOne(i + 1);
     },
     nullptr},
    {"9", MR("à"), W,
     [](i32 i, u16) {
         const i32 a = i + 1, b = i + 2, c = i + 3;
         // These four-word spans need i + 3 to exist, as in "à la bonne franquette".
         return Has(c) && ((Is(a, "la") && Is(b, "bonne") && Is(c, "franquette")) ||
                           (Is(a, "bouche") && Is(b, "que") && Is(c, "veux-tu")) ||
                           (Is(a, "tire") && Is(b, "d'") && Is(c, "aile")));
     },
     [](i32 i, u16) {
         Adverbial(i, i + 3);
         KeepOne(i + 1);
     },
     nullptr},
    {"10", MR("à"), W,
     [](i32 i, u16) {
         // "à l'ancienne" before a noun is the adjective of that noun ("à
         // l'ancienne ceinture de la ville"), not the manner.
         return Is(i + 1, "l'") && IsAny(i + 2, "ancienne", "anglaise", "aveuglette", MR("étourdie")) &&
                !(Count(i + 3) > 0 && Cat(i + 3) == 10 && ClsIs(i + 3, 'A'));
     },
     [](i32 i, u16) {
         Adverbial(i, i + 2);
         KeepOne(i + 1);
     },
     nullptr},
    {"11", MR("à"), W,
     [](i32 i, u16) {
         // For forms such as "lesquels" or "ledit", the row ends the test with ReturnAtOnce(129 +
         // i); with "à" at index 4 the value passed is 133.
         return Begins(i + 1, "le") && (Begins(i + 1, "lesq") || Begins(i + 1, "lesd") || Is(i + 1, "lequel") ||
                                        Is(i + 1, "ledit"));
     },
     [](i32 i, u16) { ReturnAtOnce(129 + i); }, nullptr},
    {"12", MR("à"), W,
     [](i32 i, u16) { return Is(i + 1, "savoir") && ((i > 0 && CatIs(i - 1, 21)) || Begins(i + 2, ":")); },
     [](i32 i, u16) {
         // "à savoir" is accepted after a category-21 word (the i > 0 test keeps i - 1 in range)
         // or before a word beginning with ":".
         Adverbial(i, i + 1);
         KeepOne(i + 1);
     },
     nullptr},
    {"13", "y", W, [](i32 i, u16) { return Is(i + 1, "compris"); },
     [](i32 i, u16) {
         // "y compris": "compris" gets category 18 and keeps one reading; this row names row "15".
         SetCat(i + 1, 18);
         KeepOne(i + 1);
     },
     "15"},
    {"14", "y", W, [](i32 i, u16) { return Has(i + 1) && !(Is(i - 1, "il") && Is(i + 1, "a")); },
     [](i32 i, u16) { SetCat(i, 2); }, "15"},
    {"15", "y", W,
     [](i32 i, u16) {
         // "il y a longtemps" or "il y a peu", as long as no "qu" word follows; a missing i + 3
         // also passes. The span covers only "il y a".
         return Is(i - 1, "il") && Is(i + 1, "a") && IsAny(i + 2, "longtemps", "peu") && NoQuAt(i + 3);
     },
     [](i32 i, u16) { Adverbial(i - 1, i + 1); }, nullptr},
    {"16", "y", W,
     [](i32 i, u16) {
         // One word of category 18, read by either Cat(i + 2) or Cat(i + 2, 1), may stand between
         // "a" and "longtemps"/"peu" ("il y a très peu"); the span then reaches that word.
         return Is(i - 1, "il") && Is(i + 1, "a") && (Cat(i + 2) == 18 || Cat(i + 2, 1) == 18) &&
                IsAny(i + 3, "longtemps", "peu") && NoQuAt(i + 4);
     },
     [](i32 i, u16) { Adverbial(i - 1, i + 2); }, nullptr},
    {"17", "y", W,
     [](i32 i, u16) {
         // Has(i + 3) is required for both forms, so "il n'y a guère" as the last four words of a
         // sentence fails here.
         if (i < 2 || !Has(i + 3) || !Is(i - 2, "il") || !Is(i - 1, "n'") || !Is(i + 1, "a")) return false;
         const i32 end = GuereStretchEnd(i);
         return end != 0 && NoQuAt(end + 1);
     },
     [](i32 i, u16) {
         // Category 18 goes on "il", "n'", "y" and "a", and class 26 on those four plus i + 2. In
         // the "longtemps" form, the word at i + 3 is left as it is.
         for (i32 k = i - 2; k <= i + 1; ++k) SetCat(k, 18);
         for (i32 k = i - 2; k <= i + 2; ++k) SetCls(k, 26);
     },
     nullptr},
};

// Two-byte words: "au", "il", "in", "or", "où" and "s'".
const WordTest kTwoBytes[] = {
    // "au plus", "au moins", "au mieux", "au pire" are adverbs: "au"
    // keeps its contracted class but opens no noun group (as "du" of "du
    // moins" does), so the adverb after it is no group's head.
    {"18", "au", W, [](i32 i, u16) { return IsAny(i + 1, "plus", "moins", "mieux", "pire"); },
     [](i32 i, u16) {
         KeepOne(i);
         SetFeat(i, 0);
         SetCat(i, 18);
     },
     nullptr},
    {"19", "au", W,
     [](i32 i, u16) {
         // The prefix test "débott" takes in every form of "au débotté".
         return IsAny(i + 1, "demeurant", MR("dépourvu"), "prorata") || Begins(i + 1, MR("débott"));
     },
     [](i32 i, u16) { Adverbial(i, i + 1); }, nullptr},
    {"20", "au", W,
     [](i32 i, u16) { return Is(i + 1, "fur") && Is(i + 2, "et") && Is(i + 3, MR("à")) && Is(i + 4, "mesure"); },
     [](i32 i, u16) {
         // After "au fur et à mesure", a following "que"/"qu'" makes a conjunctive span of six
         // words, and a word beginning with "d" ("de", "du", "des", "d'") makes a prepositional
         // one. Otherwise the adverbial span stops at "mesure" (i + 4).
         if (IsAny(i + 5, "que", "qu'")) Conjunctive(i, i + 5);
         else if (Begins(i + 5, "d")) Prepositional(i, i + 5);
         else Adverbial(i, i + 4);
     },
     nullptr},
    {"21", "au", W, [](i32 i, u16) { return IsAny(i - 1, "face", MR("grâce"), "suite"); },
     [](i32 i, u16) { Prepositional(i - 1, i); }, nullptr},
    // "si il ou elle": the whole "si" stands before the pair.
    {"22", "il", W,
     [](i32 i, u16) { return Is(i - 1, "si") && !(IsAny(i + 1, "ou", "et") && IsAny(i + 2, "elle", "elles")); },
     [](i32 i, u16) {
         // The report is made first and the extent is set after it to the index of "il": "si il
         // vient" with "il" at 3 reports 131 with extent 3.
         Report(128 + i);
         gErrorExtent = static_cast<u16>(i);
     },
     nullptr},
    {"23", "in", W, [](i32 i, u16) { return Is(i + 1, "fine"); },
     [](i32 i, u16) {
         // "in fine": second lemma, one reading on both words, then one adverbial span.
         SecondLemma(i);
         KeepOne(i, i + 1);
         Adverbial(i, i + 1);
     },
     nullptr},
    {"24", "or", W, [](i32 i, u16) { return CatIs(i - 1, 10); },
     [](i32 i, u16) {
         // Rows 24 to 26 of "or": after a category-10 word it gets category 18 and its second
         // lemma.
         SetCat(i, 18);
         SecondLemma(i);
         KeepOne(i);
     },
     nullptr},
    {"25", "or", W, [](i32 i, u16) { return CatIs(i - 1, 7) || CatIs(i - 1, 8); },
     [](i32 i, u16) { KeepOne(i); }, nullptr},
    {"26", "or", W, Always,
     [](i32 i, u16) {
         // Fallback of "or" when neither earlier condition held: tags 16, 16, 0, then second lemma
         // and one reading.
         Set(i, 16, 16, 0);
         SecondLemma(i);
         KeepOne(i);
     },
     nullptr},
    {"27", MR("où"), W, [](i32 i, u16) { return i >= 2 && Is(i - 2, "au") && IsAny(i - 1, "cas", "point"); },
     [](i32 i, u16) { Conjunctive(i - 2, i); }, nullptr},
    {"28", "s'", W, [](i32 i, u16) { return ClsIs(i + 1, 93); },
     [](i32 i, u16) {
         // "s'" before a class-93 word is read as "si". KeepOne and Set run first, then lemma slot
         // 0 of that reading is pointed at the lemma found for "si".
         KeepOne(i);
         Set(i, 17, 17, 0);
         gWords.ClampedAt(i).ReadingLemmaRefs.ClampedAt(0) = LookupTextSlotPreserving("si", 1);
     },
     nullptr},
};

// Three-byte words, including "été" and "gré" in their Mac Roman form.
const WordTest kThreeBytes[] = {
    {"29", "aux", W, [](i32 i, u16) { return Has(i + 1) && IsAny(i - 1, "face", MR("grâce"), "suite"); },
     [](i32 i, u16) {
         Prepositional(i - 1, i);
         KeepOne(i - 1);
     },
     nullptr},
    {"30", "mon", W, [](i32 i, u16) { return VowelStart(i + 1); }, [](i32 i, u16) { SetFeat(i, 4); }, nullptr},
    {"31", "bon", W, [](i32 i, u16) { return i >= 2 && Is(i - 1, "de") && IsAny(i - 2, "pour", "tout"); },
     [](i32 i, u16) {
         // "pour de bon" and "tout de bon": a three-word adverbial span ending on "bon", whose
         // second lemma is taken.
         Adverbial(i - 2, i);
         SecondLemma(i);
         KeepOne(i);
     },
     nullptr},
    {"32", "bon", W, [](i32 i, u16) { return CatIs(i - 1, 17) || (i >= 2 && Begins(i - 2, "mauvais")); },
     [](i32 i, u16) {
         Set(i, 8, 81, 20);
         SecondLemma(i);
         KeepOne(i);
     },
     nullptr},
    {"33", "bus", W, [](i32 i, u16) { return CatIn(i - 1, 7, 10); }, [](i32 i, u16) { KeepOne(i); }, nullptr},
    {"34", "cas", W, [](i32 i, u16) { return i >= 2 && Is(i - 2, "dans") && Is(i - 1, "ce"); },
     [](i32 i, u16) {
         // "dans ce cas": the span covers the three words, with one reading kept on "dans" and
         // "ce".
         Adverbial(i - 2, i);
         KeepOne(i - 2, i - 1);
     },
     nullptr},
    {"35", "cas", W, [](i32 i, u16) { return Is(i - 1, "auquel"); }, [](i32 i, u16) { Conjunctive(i - 1, i); },
     nullptr},
    {"36", "fin", W, [](i32 i, u16) { return Begins(i + 1, MR("prêt")); },
     [](i32 i, u16) {
         // Begins(..., "prêt") covers "prêt", "prête", "prêts" and "prêtes" after "fin".
         ThirdLemma(i);
         KeepOne(i);
         Set(i, 18, 20);
     },
     nullptr},
    {"37", "fin", W, [](i32 i, u16) { return Has(i + 1) && (CatIs(i - 1, 7) || CatIs(i - 1, 8)) && Feat(i - 1) > 31; },
     [](i32 i, u16) { KeepOne(i); }, nullptr},
    {"38", "fin", W,
     [](i32 i, u16) {
         // The "fin" row applies when either neighbour is a category-10 word whose Feat is below
         // 32; the word after must exist.
         return Has(i + 1) && ((CatIs(i + 1, 10) && Feat(i + 1) < 32) || (CatIs(i - 1, 10) && Feat(i - 1) < 32));
     },
     [](i32 i, u16) { FinNounAdjective(i); }, nullptr},
    {"39", "fin", W, Always,
     [](i32 i, u16) {
         // Fallback of "fin": the shared retagging runs only after a class-131 word; otherwise one
         // reading is kept.
         if (ClsIs(i - 1, 131)) FinNounAdjective(i);
         else KeepOne(i);
     },
     nullptr},
    {"40", "foi", W,
     [](i32 i, u16) {
         // The listed words before "foi" report 256 + i at once; any other word before must be of
         // class 66 and hold "ième" at the checked position.
         if (IsAny(i - 1, "chaque", "cette", MR("première"), MR("dernière"))) return true;
         const BoundedString& prev = gWords.ClampedAt(i - 1).WordText;
         return ClsIs(i - 1, 66) && FindCSubstring(prev, MR("ième")) == GetStringLength(prev) - 3;
     },
     [](i32 i, u16) { Report(256 + i); }, nullptr},
    {"41", MR("gré"), W, [](i32 i, u16) { return i >= 2 && Is(i - 1, "bon") && Is(i - 2, "de"); },
     [](i32 i, u16) {
         Adverbial(i - 2, i);
         KeepOne(i - 2, i - 1);
     },
     nullptr},
    {"42", MR("gré"), W, [](i32 i, u16) { return Is(i - 1, "bon") && Is(i + 1, "mal") && Is(i + 2, MR("gré")); },
     [](i32 i, u16) {
         // "bon gré mal gré" is one adverbial span from "bon" to the second "gré"; one reading is
         // kept on "bon" and "mal" only.
         Adverbial(i - 1, i + 2);
         KeepOne(i - 1);
         KeepOne(i + 1);
     },
     nullptr},
    {"43", "nul", W, [](i32 i, u16) { return Has(i + 1) && Cat(i + 1) == 0; }, [](i32 i, u16) { Set(i, 6, 75); },
     nullptr},
    {"44", "peu", W,
     [](i32 i, u16) { return Has(i + 1) && Cls(i + 1) != 66 && Cls(i + 1) != 67 && Is(i - 1, "de"); },
     [](i32 i, u16) {
         // "de peu" before a word outside classes 66 and 67: "de" is cut to one reading and tagged
         // 18, 26, and "peu" gets class 26.
         KeepOne(i - 1);
         Set(i - 1, 18, 26);
         SetCls(i, 26);
     },
     nullptr},
    {"45", "peu", W,
     [](i32 i, u16) { return Has(i + 1) && Cls(i + 1) != 66 && Cls(i + 1) != 67 && CatIs(i - 1, 7); },
     [](i32 i, u16) {
         // The same test on the next word, but after a category-7 word ("un peu"): "peu" keeps one
         // reading and gets the tags 10, 65, 20.
         KeepOne(i);
         Set(i, 10, 65, 20);
     },
     nullptr},
    {"46", "rue", W,
     [](i32 i, u16) {
         // One category-21 word may stand between "rue" and the class-82 or class-83 word; the i
         // >= 2 test guards i - 2.
         return ClsIs(i - 1, 82) || ClsIs(i - 1, 83) || (i >= 2 && CatIs(i - 1, 21) && (ClsIs(i - 2, 82) || ClsIs(i - 2, 83)));
     },
     [](i32 i, u16) {
         KeepOne(i);
         Set(i, 10, 65, 36, 69);
     },
     nullptr},
    {"47", "sus", W, [](i32 i, u16) { return ClsIs(i - 1, 85); },
     [](i32 i, u16) {
         // Rows 47 and 48 differ only in the class of the word before (85 or 89) and in the fourth
         // tag written (24 or 25).
         SecondLemma(i);
         KeepOne(i);
         Set(i, 14, 240, 24, 41);
     },
     nullptr},
    {"48", "sus", W, [](i32 i, u16) { return ClsIs(i - 1, 89); },
     [](i32 i, u16) {
         SecondLemma(i);
         KeepOne(i);
         Set(i, 14, 240, 25, 41);
     },
     nullptr},
    {"49", "sus", W, [](i32 i, u16) { return (Cls(i - 1) > 127 && Mark(i - 1) > 127) || CatIs(i - 1, 10); },
     [](i32 i, u16) {
         SecondLemma(i);
         KeepOne(i);
         Set(i, 11, 240, 3, 41);
     },
     nullptr},
    {"50", "sus", W, Always,
     [](i32 i, u16) {
         // Fallback of "sus": tags 18, 20 always. One reading is kept only after a word of mark
         // 31, after "en" ("en sus") or before "à" ("sus à").
         Set(i, 18, 20);
         if (Mark(i - 1) == 31 || Is(i - 1, "en") || Is(i + 1, MR("à"))) KeepOne(i);
     },
     nullptr},
    {"51", "qui", W, [](i32 i, u16) { return i == 1 && CatIs(0, 15); }, [](i32, u16) { SetCat(0, 18); }, nullptr},
    // "été" keeps one reading before any of its rows is tried.
    {"52a", MR("été"), W, Always, [](i32 i, u16) { KeepOne(i); }, "52"},
    // The noun after a determiner or "en", and after "l'" or "d'" whatever
    // their readings: no object pronoun or preposition stands right before
    // the participle ("pendant l'été", "une tournée d'été").
    {"52", MR("été"), W,
     [](i32 i, u16) {
         return (Count(i - 1) == 1 && (CatIn(i - 1, 7, 10) || Is(i - 1, "en"))) || Is(i - 1, "l'") || Is(i - 1, "d'");
     },
     [](i32 i, u16) { Set(i, 10, 65, 20, 92); }, nullptr},
    // "tout" (not the adverb "toujours", after which "été" is the
    // participle as after any adverb: "il a toujours été malade").
    {"53", MR("été"), W,
     [](i32 i, u16) { return i >= 2 && Begins(i - 1, "tou") && !Is(i - 1, "toujours") && ClsIs(i - 2, 194); },
     [](i32 i, u16 mode) {
         // The only row that reads the mode: with mode 1 it also retags the word two before "été"
         // with mark 16 and class 131.
         SetCat(i, 18);
         SecondLemma(i);
         if (mode == 1) {
             SetMark(i - 2, 16);
             SetCls(i - 2, 131);
         }
     },
     nullptr},
    {"54", MR("été"), W, Always,
     [](i32 i, u16) {
         // Fallback of "été": tags 11, 131, 2, 16 and its second lemma.
         Set(i, 11, 131, 2, 16);
         SecondLemma(i);
     },
     nullptr},
};

}  // namespace

// Any length other than 1, 2 or 3 (0 and negatives included) gets {nullptr, 0}, a table with no
// rows.
WordTestTable ShortWordTests(i32 length) {
    if (length == 1) return TableOf(kOneByte);
    if (length == 2) return TableOf(kTwoBytes);
    if (length == 3) return TableOf(kThreeBytes);
    return {nullptr, 0};
}

}  // namespace locution
