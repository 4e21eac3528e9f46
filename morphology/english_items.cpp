// The English items of the section walk: ending and suffix codes, class
// bytes, the closed-class table and its word-ending rules, and the readings
// of verb slots (see section_walk.h).
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "frame/bounded_string.h"
#include "frame/records.h"
#include "frame/tables.h"
#include "morphology/dict_format.h"
#include "morphology/section_index.h"
#include "morphology/section_walk.h"

namespace {

constexpr u8 kClassNoun = kEnglishNounClass;
constexpr u8 kClassAdjective = '8';
constexpr u16 kTagAbbreviation = 0x1C00;
constexpr u16 kTagAdverb = 0x3A00;
constexpr u8 kBeModelByte = '%';
constexpr u8 kIsVariant = 129;  // the analysis byte of a variant item
constexpr u8 kEAcute = 0x8E;
constexpr u8 kAGrave = 0x88;

u16 Tag(u8 cls, u32 features) { return static_cast<u16>(cls << 8 | (features & 0xFF)); }

// The key without its reserved prefix (its leading bytes below 'A').
KeyText Stripped(const KeyText& key) {
    KeyText k = key;
    while (k.length > 0 && k.bytes[0] < 'A') {
        ++k.bytes;
        --k.length;
    }
    return k;
}

// The ending's length is known where it is written: the comparison is a
// few instructions, not calls to measure and compare.
template <u32 N>
bool EndsWith(const KeyText& k, const char (&text)[N]) {
    constexpr u32 n = N - 1;
    return n <= k.length && std::memcmp(k.bytes + k.length - n, text, n) == 0;
}

// Each write is set whole, so the writes past the count are never read and
// need no clearing.
void Add(EnglishItemResult& out, u16 tag, u8 byte, u8 index = kEnglishAppend) {
    if (out.n >= 6) return;
    EnglishWrite& w = out.writes[out.n++];
    w.tag = tag;
    w.byte = byte;
    w.index = index;
    w.beRef = false;
    w.keepCount = false;
}

// An empty result: the writes themselves are set as they are added.
void Reset(EnglishItemResult& out) {
    out.n = 0;
    out.fromStart = false;
    out.setCount = -1;
    out.kind = 0;
}

// Fixed readings: written from index 0, the count their number.
void Fixed(EnglishItemResult& out, std::initializer_list<u16> tags, u8 byte) {
    out.n = 0;
    out.fromStart = true;
    for (u16 t : tags) Add(out, t, byte);
}

// ---- Endings -------------------------------------------------------------------------

const u8* SuffixText(u32 index, u32 length) {
    if (index >= gEnglishSuffixes.count) return nullptr;
    const BoundedString& s = gEnglishSuffixes.data[index];
    if (s.count < length || GetStringLength(s) != static_cast<i32>(length)) return nullptr;
    return s.data;
}

bool RestEquals(const KeyText& key, u32 r, const u8* text, u32 n) {
    return text != nullptr && n <= r && std::memcmp(key.bytes + key.length - r, text, n) == 0;
}

// Out of line: the plain codes, nearly every call, then read without
// saving the registers this one needs.
[[gnu::noinline]] bool MatchSuffixCode(u8 code, const KeyText& key, u32 r, u8& number) {
    if (r > 8 || r > key.length) return false;
    const u8* rest = key.bytes + key.length - r;
    if (code == 254) {
        if (r != 3 || rest[0] != 'm') return false;
        if (rest[1] == 'a' && rest[2] == 'n') return number = 1, true;
        if (rest[1] == 'e' && rest[2] == 'n') return number = 2, true;
        return false;
    }
    const u32 slot = code - kSuffixCodeFirst;
    if (slot >= 94 || slot >= gLetterTable.count) return false;
    const u32 index = gLetterTable.data[slot];
    const u32 block = index / 32, pos = index % 32;
    if (r >= 2 && block == r - 2 && RestEquals(key, r, SuffixText(index, r), r)) return number = 1, true;
    if (r >= 3 && code < 248 && block == r - 3 && pos >= 16 && pos <= 27 && rest[r - 1] == 's' &&
        RestEquals(key, r, SuffixText(index, r - 1), r - 1))
        return number = 2, true;
    if (r >= 4 && code >= 252 && block == r - 4 && pos == 31 && EndsWith(key, "es") &&
        RestEquals(key, r, SuffixText(index, r - 2), r - 2))
        return number = 2, true;
    if (r >= 4 && code >= 248 && code <= 251 && block == r - 4 && pos >= 28 && pos <= 30 &&
        EndsWith(key, "ies") && RestEquals(key, r, SuffixText(index, r - 2), r - 3))
        return number = 2, true;
    return false;
}

// The singular letter that codes 28..31 and 59..63 name at r = 1.
constexpr u8 CodeLetter(u8 code) {
    switch (code) {
        case 28: return kEAcute;
        case 29: return kAGrave;
        case 30: return 's';
        case 31: return 'y';
        case 59: return 'h';
        case 60: return 'o';
        case 61: return 's';
        case 62: return 'x';
        case 63: return 'z';
        default: return 0;
    }
}

// ---- The closed-class table ------------------------------------------------------------

enum Match : u8 { kWhole, kPrefix, kWholeEndingS };
enum Write : u8 { kReplace, kAfter };
struct ClosedRow {
    const char* words;  // blank-separated; a trailing '+' matches a prefix
    u16 tags[4];
    Write write;
};

// Table order decides: the first row naming a word wins. 0x93 is the
// apostrophe of a contracted word, 0x9B the internal hyphen.
constexpr ClosedRow kClosedRows[] = {
    {"the", {0x6530}, kReplace},
    {"them", {0x6008}, kReplace},
    {"they", {0x6108}, kReplace},
    {"this", {0x4F04}, kReplace},
    {"these those", {0x4F08}, kReplace},
    {"that who which", {0x4700}, kReplace},
    {"whom whose", {0x4900}, kReplace},
    {"what", {0x4704, 0x5100}, kReplace},
    {"thy", {0x7000}, kReplace},
    {"their", {0x7A00}, kReplace},
    {"three", {0x5300}, kReplace},
    {"thou", {0x5902}, kReplace},
    {"thee", {0x5A02}, kReplace},
    {"you", {0x5C0A}, kReplace},
    {"she", {0x5E27}, kReplace},
    {"her", {0x7400, 0x6200}, kReplace},
    {"his its", {0x7300}, kReplace},
    {"him h\x93m", {0x5F00}, kReplace},
    // The reflexive pronouns are object pronouns of the class of "her" (the
    // clause analysis matches them with their subject by that class); the
    // sources tag them as pronouns and nothing else names their class, so
    // without this row they read as adjectives ("to myself").
    {"myself yourself himself herself itself oneself thyself ourselves yourselves themselves", {0x6200},
     kReplace},
    {"our", {0x7600}, kReplace},
    {"your", {0x7800}, kReplace},
    {"ours", {0x4401}, kReplace},
    {"hers", {0x4400}, kReplace},
    {"yours", {0x4402}, kReplace},
    {"theirs", {0x4403}, kReplace},
    {"and nor", {0x1000}, kReplace},
    {"either", {0x1000, 0x5100}, kReplace},
    {"neither", {0x1000, 0x4B00, 0x5108}, kReplace},
    {"than though when whereas wherever whether because lest unless although", {0x1100}, kReplace},
    // "however" is an adverb before it is a conjunction ("However, he came").
    {"however", {0x3A00, 0x1100}, kReplace},
    {"then now once", {0x1100, 0x3A00}, kReplace},
    {"wherefore", {0x1100, 0x3900}, kReplace},
    {"if", {0x1100, 0x4104}, kReplace},
    // "why" asks its question as an adverb whether it opens the sentence or
    // a clause ("Why did he leave?", "I know why he left").
    {"why", {0x3A00, 0x1100, 0x3904}, kReplace},
    {"tho thru via qua per from into with among amidst during unlike against amongst despite", {0x2200}, kReplace},
    {"before for after since until", {0x2200, 0x1100}, kReplace},
    // "upon" governs a noun ("based upon the hymn") and "about" is an
    // adverb before a number too ("about $20,000"). "along", "across",
    // "through" and "underneath" stand alone as adverbs too ("pass it
    // along", "came across as", "working through.").
    {"in below beyond between beneath notwithstanding+ beside+ upon about above down along across through "
     "underneath",
     {0x2200, 0x3A00}, kReplace},
    // "but" joins clauses and phrases far more often than it governs a
    // noun: its coordinating reading comes first.
    {"but", {0x1000, 0x2200, 0x1100, 0x3A00}, kReplace},
    {"off", {0x2200, 0x3700, 0x3A00}, kReplace},
    {"within around without", {0x2200, 0x3A00, 0x3700}, kReplace},
    {"behind", {0x2200, 0x3A00, 0x3800}, kReplace},
    // "yes" answers a question: an interjection before it is an adverb.
    {"yes yep", {0x1200, 0x3A00}, kReplace},
    {"forth maybe thus there+ thence thrice whilst whence where+ not nohow nowhere+ anymore "
     "somewhat too ago fro how oft yet yon poi aft ere also very else ever here soon "
     "often again ahead aloft never quite twice almost enough indeed rather seldom sooner wether "
     "already howbeit instead perhaps upstairs together elsewhere meanwhile therefore "
     "altogether beforehand downstairs henceforth nevertheless e\x93"
     "er ne\x93"
     "er o\x93"
     "er o\x93"
     "clock",
     {0x3A00}, kReplace},
    // "times" is a noun before all ("three times"). "place" is left to the
    // sources, which read it as the noun and the verb it is ("in place", "to
    // place an order").
    {"times", {0x3908, 0x3A00}, kReplace},
    // "tonight" is a noun as "today" and "tomorrow" are ("for tonight").
    {"today tomorrow tonight andante allegr+ largo presto rondo scherzo staccato flyaways sideways "
     "doubtless day time coast on out rear shore side sun van",
     {0x3A00}, kAfter},
    {"aye yea lee sea east+ north+ south+ west+", {0x3704, 0x3A00}, kReplace},
    {"funny elder", {0x380C}, kReplace},
    {"ill good small great extra first just late less near next little", {0x380C, 0x3A00},
     kReplace},
    {"far farther", {0x3A00, 0x3800}, kReplace},
    {"dead", {0x3700}, kReplace},
    {"moose sheep swine aircraft horsepower hovercraft spacecraft watercraft", {0x3900}, kReplace},
    {"ma mu", {0x3904}, kReplace},
    {"id", {0x1C00, 0x3904}, kReplace},
    {"no", {0x5100, 0x3A00}, kReplace},
    {"all another certain", {0x5100}, kReplace},
    // "some" and "any" determine either number ("some bread", "some
    // books"); the words they begin and "every", "each" are singular.
    {"some any", {0x510C}, kReplace},
    // The pronouns made of "any", "every", "some" and "body", "one",
    // "thing" stand alone, like "nobody" and "nothing".
    {"anybody anyone anything everybody everyone everything somebody someone something", {0x4B04, 0x5104},
     kReplace},
    {"any+ every+ some+ each", {0x5104}, kReplace},
    {"both many several various", {0x5108}, kReplace},
    {"different", {0x5108}, kAfter},
    {"such", {0x5000}, kReplace},
    {"much", {0x3A00, 0x5104, 0x4B04}, kReplace},
    {"none more most", {0x4B00, 0x3A00}, kReplace},
    // "body" is left to the sources, which read it as the noun it is ("a
    // body of men"); the rules tell "some body" written apart by its text.
    {"nobody nothing", {0x4B04}, kReplace},
    // "one" counts before it stands for a noun.
    {"one", {0x5300, 0x4B04}, kReplace},
    // "thing" is a noun first ("a thing", "things").
    {"thing", {0x3904, 0x4B04, 0x3A00}, kReplace},
    // "others" stands for a plural noun phrase ("the others", "others
    // say"): never the adjective that "other" may be.
    {"other", {0x4B00}, kAfter},
    {"others", {0x3908, 0x4B00}, kReplace},
    {"cannot", {0x8000}, kReplace},
    {"bar", {0x8000, 0x3904, 0x2200}, kReplace},
    {"saving", {0x8002, 0x3904, 0x2200}, kReplace},
    {"let\x93s", {0x800C}, kReplace},
    {"x\x93" "d od\x93" "d OK\x93" "d", {0x8003}, kReplace},
    {"x\x93ing od\x93ing OK\x93ing", {0x8002}, kReplace},
    {"that\x93s", {0x4604}, kReplace},
    {"bpi bpr bps cfm cps ext fps fwd kwh mpg mph", {0x1C00}, kReplace},
    {"aha bah fie hah hey huh oho rah tut ugh yah phew", {0x1200}, kReplace},
    {"vox pas res sen vas", {0x410C}, kReplace},
    {"sox", {0x4108}, kReplace},
    {"cum hoc von yom", {0x1800}, kReplace},
};

// Nouns written the same in both numbers, when the key ends in s.

// True when the word of `words` at `p` (up to a blank or the end; a final
// '+' makes it a prefix) names the key.
bool WordNames(const char* p, const KeyText& k) {
    const char* end = p;
    while (*end != 0 && *end != ' ') ++end;
    u32 n = static_cast<u32>(end - p);
    const bool prefix = n > 0 && p[n - 1] == '+';
    if (prefix) --n;
    return (prefix ? k.length >= n : k.length == n) && std::memcmp(k.bytes, p, n) == 0;
}

// True when `words` (blank-separated, '+' for a prefix; no word is empty
// or a bare '+') names the key. Only the words that open with the key's
// first byte are read: the lists run to hundreds of bytes.
bool ListNames(const char* words, const KeyText& k) {
    if (k.length == 0) return false;
    const char first = static_cast<char>(k.bytes[0]);
    if (first == 0 || first == ' ' || first == '+') return false;
    for (const char* p = std::strchr(words, first); p != nullptr; p = std::strchr(p + 1, first))
        if ((p == words || p[-1] == ' ') && WordNames(p, k)) return true;
    return false;
}

// The first bytes and lengths of the words of a list, for a key to be
// turned away before the list is read: bit n of lengths[b & 31] is set
// when a word opening with byte b has n letters (31: that many or more),
// and from n on for a prefix.
struct WordFilter {
    std::array<u32, 32> lengths{};
};
constexpr void AddWordsToFilter(const char* words, WordFilter& f) {
    for (const char* p = words; *p != 0;) {
        const char* end = p;
        while (*end != 0 && *end != ' ') ++end;
        u32 n = static_cast<u32>(end - p);
        const bool prefix = n > 0 && p[n - 1] == '+';
        if (prefix) --n;
        const u32 from = n < 31 ? n : 31;
        u32& bits = f.lengths[static_cast<u8>(*p) & 31u];
        bits |= prefix ? ~0u << from : 1u << from;
        p = *end == ' ' ? end + 1 : end;
    }
}
constexpr bool FilterLets(const WordFilter& f, const KeyText& k) {
    return k.length != 0 && (f.lengths[k.bytes[0] & 31u] >> (k.length < 31 ? k.length : 31) & 1u) != 0;
}

// A word list with its filter.
struct WordList {
    const char* words;
    WordFilter filter;
};
constexpr WordList Words(const char* words) {
    WordList l{words, {}};
    AddWordsToFilter(words, l.filter);
    return l;
}
bool ListNames(const WordList& list, const KeyText& k) {
    return FilterLets(list.filter, k) && ListNames(list.words, k);
}

// True when the key is `word`, whole.
bool Is(const KeyText& k, const char* word) {
    const u32 n = static_cast<u32>(std::strlen(word));
    return k.length == n && std::memcmp(k.bytes, word, n) == 0;
}

u32 TagCountOf(const u16 (&tags)[4]) { return tags[3] != 0 ? 4 : tags[2] != 0 ? 3 : tags[1] != 0 ? 2 : 1; }

// The two-letter class-'8' words.
struct TwoLetterRow {
    const char* words;
    u16 tags[3];
};
const TwoLetterRow kTwoLetterRows[] = {
    {"an", {0x6344}},
    // "as" governs a noun as well ("as a boy", "as of today").
    {"as", {0x2200, 0x1100, 0x3A00}},
    {"at by re", {0x2200}},
    // "on" is an adverb too ("On we went", "and so on"), as the rows of
    // three letters and more say for "down" and "out".
    {"on", {0x2200, 0x3A00}},
    {"he", {0x5D17}},
    {"me", {0x5600}},
    {"my", {0x6D00}},
    {"it", {0x5B07}},
    {"of", {0x2100}},
    {"or", {0x1000}},
    {"se al", {0x1800}},
    {"so", {0x3A00}},
    {"to", {0x2000}},
    {"us", {0x5708}},
    {"we", {0x5809}},
    {"ye", {0x5C02}},
    {"ha hi ho ah eh oh aw ay lo ow", {0x1200}},
};

bool TwoLetterWord(const KeyText& k, u8 byte, EnglishItemResult& out) {
    if (k.length != 2) return false;
    if (Is(k, "am")) {
        Fixed(out, {0x8006}, kBeModelByte);
        return true;
    }
    for (const TwoLetterRow& row : kTwoLetterRows) {
        if (!ListNames(row.words, k)) continue;
        if (row.tags[2] != 0) Fixed(out, {row.tags[0], row.tags[1], row.tags[2]}, byte);
        else if (row.tags[1] != 0) Fixed(out, {row.tags[0], row.tags[1]}, byte);
        else Fixed(out, {row.tags[0]}, byte);
        return true;
    }
    return false;
}

// The words of the closed-class table by the low five bits of their first
// two bytes, each bucket in table order, so that a key is compared with the
// few words that begin as it does. Built from the table by the compiler: a
// word is its row and where it begins in the row's text, so the index holds
// no address to relocate.
struct ClosedWord {
    u16 at = 0;
    u8 length = 0;
    bool prefix = false;
    u8 row = 0;
    u8 first = 0;  // the word's first and second bytes, compared before the rest
    u8 second = 0;
};

// Every word of the table has two letters at least (a prefix as many
// before its '+'): a key is compared from its second byte on.
constexpr bool ClosedWordsHaveTwoLetters() {
    for (const ClosedRow& row : kClosedRows)
        for (const char* p = row.words; *p != 0; ++p)
            if (*p != ' ' && (p == row.words || p[-1] == ' ') && (p[1] == 0 || p[1] == ' ' || p[1] == '+'))
                return false;
    return true;
}
static_assert(ClosedWordsHaveTwoLetters());

constexpr u32 ClosedWordCount() {
    u32 n = 0;
    for (const ClosedRow& row : kClosedRows)
        for (const char* p = row.words; *p != 0; ++p)
            if (*p != ' ' && (p == row.words || p[-1] == ' ')) ++n;
    return n;
}
static_assert(std::size(kClosedRows) < 256);

constexpr u32 kClosedBuckets = 32 * 32;
constexpr u32 ClosedBucket(u8 first, u8 second) { return (first & 31u) << 5 | (second & 31u); }
struct ClosedWordIndex {
    std::array<ClosedWord, ClosedWordCount()> words{};
    std::array<u16, kClosedBuckets + 1> from{};  // bucket b: words[from[b], from[b + 1])
};

// Calls visit(row, at, length) for each word of the table, in table order.
template <typename Visit>
constexpr void ForEachClosedWord(Visit&& visit) {
    for (size_t r = 0; r < std::size(kClosedRows); ++r) {
        const char* words = kClosedRows[r].words;
        u32 p = 0;
        while (words[p] != 0) {
            u32 end = p;
            while (words[end] != 0 && words[end] != ' ') ++end;
            visit(static_cast<u8>(r), p, end - p);
            p = words[end] == ' ' ? end + 1 : end;
        }
    }
}

constexpr ClosedWordIndex BuildClosedWordIndex() {
    ClosedWordIndex x;
    std::array<u16, kClosedBuckets> counts{};
    auto bucketOf = [](u8 r, u32 at) {
        const char* p = kClosedRows[r].words + at;
        return ClosedBucket(static_cast<u8>(p[0]), static_cast<u8>(p[1]));
    };
    ForEachClosedWord([&](u8 r, u32 at, u32) { ++counts[bucketOf(r, at)]; });
    for (u32 b = 0; b < kClosedBuckets; ++b) x.from[b + 1] = static_cast<u16>(x.from[b] + counts[b]);
    std::array<u16, kClosedBuckets> next{};
    for (u32 b = 0; b < kClosedBuckets; ++b) next[b] = x.from[b];
    // Filled in table order: the first word of a bucket to name a key is
    // the first in the table.
    ForEachClosedWord([&](u8 r, u32 at, u32 n) {
        const char* p = kClosedRows[r].words + at;
        const bool prefix = p[n - 1] == '+';
        x.words[next[bucketOf(r, at)]++] = {static_cast<u16>(at), static_cast<u8>(prefix ? n - 1 : n), prefix, r,
                                            static_cast<u8>(p[0]), static_cast<u8>(p[1])};
    });
    return x;
}
constexpr ClosedWordIndex kClosedWordIndex = BuildClosedWordIndex();

constexpr WordFilter MakeClosedWordFilter() {
    WordFilter f;
    for (const ClosedRow& row : kClosedRows) AddWordsToFilter(row.words, f);
    return f;
}
// Most keys are no word of the table: the filter turns them away at once.
constexpr WordFilter kClosedWordFilter = MakeClosedWordFilter();

}  // namespace

i32 EnglishClosedRowOf(const KeyText& k) {
    if (k.length < 2 || !FilterLets(kClosedWordFilter, k)) return -1;
    const u8 first = k.bytes[0], second = k.bytes[1];
    const u32 bucket = ClosedBucket(first, second);
    const u32 end = kClosedWordIndex.from[bucket + 1];
    for (u32 i = kClosedWordIndex.from[bucket]; i < end; ++i) {
        const ClosedWord& w = kClosedWordIndex.words[i];
        if (w.first != first || w.second != second) continue;
        if (w.prefix ? k.length < w.length : k.length != w.length) continue;
        const char* text = kClosedRows[w.row].words + w.at;
        u32 j = 2;
        while (j < w.length && k.bytes[j] == static_cast<u8>(text[j])) ++j;
        if (j == w.length) return w.row;
    }
    return -1;
}

i32 EnglishClosedRowByScan(const KeyText& k) {
    for (size_t r = 0; r < std::size(kClosedRows); ++r)
        if (ListNames(kClosedRows[r].words, k)) return static_cast<i32>(r);
    return -1;
}

namespace {

// Nouns written the same in both numbers, when the key ends in s.
constexpr WordList kInvariableInS = Words("anopheles chassis contretemps corps patois precis revers species+");

bool ClosedTableWord(const KeyText& k, u16 computed, u8 number, u8 byte, EnglishItemResult& out) {
    if (Is(k, "are")) {
        Fixed(out, {0x800A, 0x3904}, kBeModelByte);
        out.writes[0].beRef = out.writes[1].beRef = true;
        return true;
    }
    // "were" is a form of "be" like "are": its model and lemma.
    if (Is(k, "were")) {
        Fixed(out, {0x800B}, kBeModelByte);
        out.writes[0].beRef = true;
        return true;
    }
    if (Is(k, "yours") && number == 1) {
        Fixed(out, {0x4400}, byte);
        return true;
    }
    if (EndsWith(k, "s") && ListNames(kInvariableInS, k)) {
        Fixed(out, {0x3900}, byte);
        return true;
    }
    const i32 r = EnglishClosedRowOf(k);
    if (r < 0) return false;
    const ClosedRow& row = kClosedRows[r];
    out.n = 0;
    out.fromStart = true;
    if (row.write == kAfter) Add(out, computed, byte);
    for (u32 i = 0; i < TagCountOf(row.tags); ++i) Add(out, row.tags[i], byte);
    return true;
}

constexpr WordList kLyKeepers = Words(
    "oily ugly wily sly burly curly girly hilly mealy marly scaly silly surly anally comely crawly "
    "cuddly frilly lonely lovely measly nubbly pearly pebbly purply ruffly rumply seemly shelly "
    "steely tinkly unholy unruly wabbly wobbly wiggly unsightly elderly prickly ratably sightly "
    "squally stately stubbly priestly unlovely");
constexpr WordList kLyAdverbsToo = Words("only early deadly likely yearly friendly gingerly");
constexpr WordList kWayKeepers = Words("faraway foldaway halfway underway one\x9Bway two\x9Bway");

// The word-ending rules of class-'8' words not in the table. An item filed
// as an adjective ('B': the word lists call it one) keeps its adjective in
// "ly" ("daily", "costly", "friendly"); an adverb item in "ly" (class 20)
// or a word without analysis becomes the adverb.
void WordEndingRules(const KeyText& k, u16 computed, u8 byte, bool adjectiveItem, EnglishItemResult& out) {
    if (EndsWith(k, "ly")) {
        if (ListNames(kLyKeepers, k)) return;
        if (ListNames(kLyAdverbsToo, k)) {
            Add(out, kTagAdverb, byte);
            return;
        }
        if (adjectiveItem) return;
        Fixed(out, {kTagAdverb}, byte < 204 ? 164 : byte);
        return;
    }
    if (EndsWith(k, "ia")) {
        const bool singular = (k.length >= 6 && EndsWith(k, "mania")) ||
                              (k.length >= 9 && (EndsWith(k, "philia") || EndsWith(k, "phobia")));
        out.writes[0].tag = singular ? 0x3904 : 0x3908;
        return;
    }
    if (EndsWith(k, "way")) {
        if (ListNames(kWayKeepers, k)) return;
        if (ListNames("straight+", k)) {
            Add(out, kTagAdverb, byte);
            return;
        }
        Fixed(out, {kTagAdverb}, byte);
    }
    (void)computed;
}

void ClassEightRules(const KeyText& key, u16 computed, u8 number, u8 byte, bool adjectiveItem,
                     EnglishItemResult& out) {
    const KeyText k = Stripped(key);
    if (TwoLetterWord(k, byte, out)) return;
    if (ClosedTableWord(k, computed, number, byte, out)) return;
    WordEndingRules(k, computed, byte, adjectiveItem, out);
}

// Noun-or-adjective words that also read as prepositions and adverbs.
constexpr WordList kSideWords = Words("nearby opposite over past under");
bool SideWord(const KeyText& k) {
    if (ListNames(kSideWords, k)) return true;
    if (k.length < 5 || k.length > 7 || !EndsWith(k, "side")) return false;
    KeyText head = k;
    head.length -= 4;
    return ListNames("a in up out", head);
}

// ---- Verb slots ----------------------------------------------------------------------------

// The analysis byte of the noun or adjective reading of a base or -s form.
u8 VerbReadingByte(const KeyText& key, u8 model, u8 slot, u32 r) {
    if (model == 17 || model == 114) return 31;
    if (model == 3) {
        const u32 stemEnd = key.length >= r ? key.length - r : 0;
        const u8 last = stemEnd > 0 ? key.bytes[stemEnd - 1] : 0;
        return last == 'h' ? ';' : last == 'x' ? '>' : last == 'z' ? '?' : '=';
    }
    if (model == 14) return '?';
    return slot == 0 ? static_cast<u8>(key.Last() - 0x40) : static_cast<u8>(key.Last(1) + 192);
}

struct VerbWord {
    u8 model;
    u8 slot;
    // The row's words, with a filter of their own: it turns away nearly
    // every key that the filter of all the rows lets through.
    WordList words;
    u16 tags[3];   // written 1, 2, 3 places after the verb's reading (0: leave that place)
    u8 count;      // the readings from the verb's on
    u8 byte1;      // analysis byte of the first (0: the reading byte)
};

constexpr VerbWord kVerbWords[] = {
    {1, 1, Words("headquarters"), {0x3900}, 2, '2'},
    {1, 2, Words("concerning following regarding respecting"), {0x2200}, 2, 7},
    {16, 0, Words("gee"), {0x1200}, 2, 0},
    {16, 0, Words("like"), {0x380C, 0x2200}, 3, 0},
    {16, 0, Words("home"), {0, 0x3A00}, 3, 0},
    {16, 0, Words("save"), {0x3904, 0x2200}, 3, 0},
    {16, 0, Words("mine"), {0x3704, 0x4400}, 3, 0},
    {16, 0, Words("close"), {0x370C, 0x3A00}, 3, 0},
    {16, 0, Words("while"), {0x3904, 0x1100}, 3, 0},
    {16, 0, Words("police people"), {0x3900}, 2, 0},
    {16, 0, Words("separate"), {0x380C}, 2, 0},
    {1, 0, Words("even fast last"), {0x380C, 0x3A00}, 3, 0},
    {1, 0, Words("back better down"), {0, 0x3A00}, 3, 0},
    {1, 0, Words("except"), {0x2200}, 2, 20},
    {1, 0, Words("elect"), {0x3900}, 2, 20},
    {1, 0, Words("best"), {0x380C}, 2, 20},
    {1, 0, Words("own"), {0x380C}, 2, 14},
    {1, 0, Words("out"), {0x3A00}, 2, 20},
    {1, 0, Words("round"), {0, 0x2200}, 3, 0},
    {1, 0, Words("near"), {0x2200, 0x3A00}, 3, 'v'},
    {1, 0, Words("till"), {0x3904, 0x1100, 0x2200}, 4, 0},
};

constexpr WordFilter MakeVerbWordFilter() {
    WordFilter f;
    for (const VerbWord& vw : kVerbWords) AddWordsToFilter(vw.words.words, f);
    return f;
}
// Most keys are none of the words above: the filter turns them away at once.
constexpr WordFilter kVerbWordFilter = MakeVerbWordFilter();

// The slots of each model that the words above are read at (bit s for
// slot s): most verb items are of other models, or other slots.
struct VerbWordSlotTable {
    u8 of[128] = {};
    constexpr VerbWordSlotTable() {
        for (const VerbWord& vw : kVerbWords) of[vw.model & 0x7Fu] |= static_cast<u8>(1u << vw.slot);
    }
};
constexpr VerbWordSlotTable kVerbWordSlots{};

}  // namespace

bool MatchEnglishEnding(u8 code, bool modified, const KeyText& key, u32 r, u8& number,
                        bool& abbreviation) {
    abbreviation = false;
    number = 0;
    if (code >= kSuffixCodeFirst) return MatchSuffixCode(code, key, r, number);
    // Without a branch: whether a modifier stands before the item is no
    // guide to the next.
    code = static_cast<u8>(code - 32u * (static_cast<u32>(modified) & static_cast<u32>(code >= 32)));
    if (r > key.length) return false;
    const u8 last = key.Last();
    switch (r) {
        case 0:
            if (code == 27) return number = 1, true;
            if (code == 30) return number = 2, true;   // our reading: the word itself as a plural
            if (code == 32) return number = (last == 's' || last == 'x' || last == 'z') ? 3 : 1, true;
            if (code == 64) return number = 1, abbreviation = true, true;
            return false;
        case 1:
            if (code >= 1 && code <= 26) return last == code + 96 && (number = 1, true);
            if (code >= 33 && code <= 58) return last == code + 64 && (number = 1, true);
            if (code == 32) return last == 's' && (number = 2, true);
            if (CodeLetter(code) != 0) return last == CodeLetter(code) && (number = 1, true);
            return false;
        case 2:
            if (code >= 33 && code <= 58) return key.Last(1) == code + 64 && last == 's' && (number = 2, true);
            if (code == 30) return EndsWith(key, "es") && (number = 2, true);
            return false;
        case 3: {
            if (code != 31 && (code < 59 || code > 63)) return false;
            if (!EndsWith(key, "es")) return false;
            const u8 first = key.Last(2);
            return (code == 31 ? first == 'i' : first == CodeLetter(code)) && (number = 2, true);
        }
        default:
            return false;
    }
}

namespace {

void ReadClassByte(const KeyText& key, u8 c, u8 code, u8 number, bool abbreviation, EnglishItemResult& out) {
    Reset(out);
    const u32 n4 = 4u * number;
    if (abbreviation) {
        Add(out, kTagAbbreviation, code);
        out.kind = 3;
        return;
    }
    u8 cls = c;
    u16 tag = 0;
    switch (c) {
        case 'A':
            tag = Tag(kClassNoun, n4);
            break;
        case 20:
            if (!EndsWith(key, "ly")) {
                tag = Tag(20, n4);
                break;
            }
            [[fallthrough]];
        case 'B':
        case '8':
            if (code == 27 && key.length >= 2 && key.Last() == 's' && key.Last(1) < 'a') {
                cls = kClassNoun;
                tag = Tag(kClassNoun, 8);
            } else {
                cls = kClassAdjective;
                tag = Tag(kClassAdjective, 12);
            }
            break;
        case 58:
            tag = kTagAdverb;
            break;
        case 'C':
        case '7':
        case 'M':
        case 'N':
        case 'E':
            if (number >= 2) {
                cls = kClassNoun;
                tag = Tag(kClassNoun, n4);
            } else if (c == 'E') {
                cls = kClassAdjective;
                tag = Tag(kClassAdjective, 12);
            } else {
                if (c == 'C') cls = '7';
                tag = Tag(cls, cls == '7' && code < 32 ? 12 : n4);
            }
            break;
        default:
            tag = Tag(c, n4);
            break;
    }
    Add(out, tag, code);
    if ((cls == '7' || cls == 'M' || cls == 'N') && number == 1) {
        const KeyText k = Stripped(key);
        if (SideWord(k)) Fixed(out, {0x2200, 0x4304, 0x3A00}, code);
        else if (Is(k, "other")) Add(out, 0x4B00, code);
    }
    if (cls == kClassAdjective) ClassEightRules(key, tag, number, code, c == 'B', out);
}

}  // namespace

void ReadEnglishClassByte(const KeyText& key, u8 c, u8 code, u8 number, bool abbreviation, u8 variant,
                          EnglishItemResult& out) {
    ReadClassByte(key, c, code, variant == kIsVariant && number == 1 ? 2 : number, abbreviation, out);
    for (u8 i = 0; variant != 0 && i < out.n; ++i)
        if (out.writes[i].byte == code) out.writes[i].byte = variant;
}

namespace {

// The slots of English model `model` that may end a key with its last r
// letters, read from the row in slot order: the reading every table below
// is derived from, kept for the rows it does not cover.
i32 EnglishSlotMatchByRow(u32 model, const KeyText& key, u32 r) {
    const EnglishEndingRow& row = gEnglishEndingRows.data[model];
    const bool whole = row.EndingLengths.last >= 4 && row.EndingIndexes.last >= 4;
    // Only a slot whose ending has r letters (one, "$", for r = 0) can
    // match: the others are passed before their ending is read.
    const u32 wanted = r == 0 ? 1 : r;
    const u8* rest = key.bytes + key.length - r;
    for (u32 t = 0; t < 5; ++t) {
        const i32 at = static_cast<i32>(t);
        const u32 length = whole ? row.EndingLengths.data[t] : row.EndingLengths[at];
        if (length != wanted) continue;
        const u32 index = whole ? row.EndingIndexes.data[t] : row.EndingIndexes[at];
        const u8* text = EndingTextInPlace(length, index);
        if (text == nullptr) continue;
        if (r == 0) {
            if (text[0] == '$') return static_cast<i32>(t);
            continue;
        }
        if (r == 1 && (text[0] == '0' || text[0] == '$')) continue;
        u32 i = 0;
        while (i < r && text[i] == rest[i]) ++i;
        if (i == r) return static_cast<i32>(t);
    }
    return -1;
}

// What each model's slots can end a key with, derived from the rows and
// ending lists in use: a verb item asks it in every walk that reaches one.
static_assert(kEnglishMaxVerbRemainder < 8);
struct SlotForms {
    u8 slots[kEnglishMaxVerbRemainder + 1];  // by remainder: the slots whose ending it may be
    bool byRow[kEnglishMaxVerbRemainder + 1];  // by remainder: read from the row (a missing ending)
    // One word each (the form, then zeros), read whole by EnglishSlotMatch.
    u8 text[kEnglishEndingSlots][8];
};
struct SlotFormTable {
    const EnglishEndingRow* rows = nullptr;
    u32 count = 0;
    u32 installCount = 0;
    const u8* lists[kEnglishMaxVerbRemainder] = {};
    u32 listCounts[kEnglishMaxVerbRemainder] = {};
    SlotForms models[128];
};
SlotFormTable gSlotForms;

void DeriveModelForms(const EnglishEndingRow& row, SlotForms& f) {
    f = SlotForms{};
    if (row.EndingLengths.last < 4 || row.EndingIndexes.last < 4) {
        for (bool& b : f.byRow) b = true;
        return;
    }
    for (u32 t = 0; t < kEnglishEndingSlots; ++t) {
        const u32 length = row.EndingLengths.data[t];
        if (length == 0 || length > kEnglishMaxVerbRemainder) continue;
        const u8* text = HeldEndingText(length, row.EndingIndexes.data[t]);
        if (text == nullptr) {
            // Its fault is reported where the row is read, in slot order.
            f.byRow[length] = true;
            if (length == 1) f.byRow[0] = true;
            continue;
        }
        std::memcpy(f.text[t], text, length);
        const u8 bit = static_cast<u8>(1u << t);
        if (length > 1) f.slots[length] |= bit;
        else if (text[0] == '$') f.slots[0] |= bit;
        else if (text[0] != '0') f.slots[1] |= bit;
    }
}

void DeriveSlotForms() {
    SlotFormTable& t = gSlotForms;
    t.rows = gEnglishEndingRows.data;
    t.count = gEnglishEndingRows.count;
    t.installCount = gDictInstallCount;
    for (u32 l = 0; l < kEnglishMaxVerbRemainder; ++l) {
        t.lists[l] = kEndingListsByLength[l]->data;
        t.listCounts[l] = kEndingListsByLength[l]->count;
    }
    const u32 n = t.count < 128 ? t.count : 128;
    for (u32 m = 0; m < n; ++m) DeriveModelForms(gEnglishEndingRows.data[m], t.models[m]);
}

// True when the table was derived from the rows in use and from the
// ending list of `length` letters in use.
bool SlotFormsHold(u32 length) {
    const SlotFormTable& t = gSlotForms;
    const BoundedString& list = *kEndingListsByLength[length - 1];
    return t.rows == gEnglishEndingRows.data && t.count == gEnglishEndingRows.count &&
           t.installCount == gDictInstallCount && t.lists[length - 1] == list.data &&
           t.listCounts[length - 1] == list.count;
}

// The last r bytes (1..kEnglishMaxVerbRemainder) of a key of four bytes
// or more, ending at `end`, as the low bytes of a word, the first lowest,
// as memcpy lays them on a little-endian processor: read without a loop
// or a branch (the remainder differs from word to word), by two reads of
// four bytes that may overlap.
u64 RestWord(const u8* end, u32 r) {
    const u32 wide = r >= 4 ? 1u : 0u;
    u32 last;
    u32 first;
    std::memcpy(&last, end - 4, 4);
    std::memcpy(&first, end - (wide != 0 ? r : 4u), 4);
    const u64 joined = first | (static_cast<u64>(last) << 8 * (r - 4 * wide) & (0u - static_cast<u64>(wide)));
    return joined >> 8 * (4 - r) * (1 - wide);
}

}  // namespace

i32 EnglishSlotMatch(u32 model, const KeyText& key, u32 r) {
    if (model >= gEnglishEndingRows.count || r > kEnglishMaxVerbRemainder) return -1;
    if (r > key.length) return -1;
    const u32 wanted = r == 0 ? 1 : r;
    if (model >= 128) return EnglishSlotMatchByRow(model, key, r);
    if (!SlotFormsHold(wanted)) DeriveSlotForms();
    const SlotForms& f = gSlotForms.models[model];
    if (f.byRow[r]) return EnglishSlotMatchByRow(model, key, r);
    u32 slots = f.slots[r];
    if (r == 0) return slots != 0 ? __builtin_ctz(slots) : -1;
    // The words are laid out little-endian; a short key has no four bytes
    // before its end to read.
    if (std::endian::native != std::endian::little || key.length < 4) {
        const u8* rest = key.bytes + key.length - r;
        for (; slots != 0; slots &= slots - 1) {
            const u32 t = static_cast<u32>(__builtin_ctz(slots));
            u32 i = 0;
            while (i < r && f.text[t][i] == rest[i]) ++i;
            if (i == r) return static_cast<i32>(t);
        }
        return -1;
    }
    // The rest and each slot's form are compared as words: a byte loop
    // stops at a place no processor could foresee.
    const u64 word = RestWord(key.bytes + key.length, r);
    const u64 mask = (u64{1} << 8 * r) - 1;
    for (; slots != 0; slots &= slots - 1) {
        const u32 t = static_cast<u32>(__builtin_ctz(slots));
        u64 text;
        std::memcpy(&text, f.text[t], sizeof text);
        if (((text ^ word) & mask) == 0) return static_cast<i32>(t);
    }
    return -1;
}

i32 EnglishSlotMatchOfRow(u32 model, const KeyText& key, u32 r) {
    if (model >= gEnglishEndingRows.count || r > kEnglishMaxVerbRemainder) return -1;
    if (r > key.length) return -1;
    return EnglishSlotMatchByRow(model, key, r);
}

// The forms of one verb model that a rest of two to seven bytes can be.
bool AddEnglishModelForms(u32 model, EmptyStemOpeners& out) {
    if (model >= gEnglishEndingRows.count) return false;
    const EnglishEndingRow& row = gEnglishEndingRows.data[model];
    for (i32 t = 0; t < 5; ++t) {
        const u32 length = row.EndingLengths[t];
        if (length == 0 || length > kEnglishMaxVerbRemainder) continue;
        if (length < 2) return false;  // matched by rules of their own
        const u8* text = EndingText(length, row.EndingIndexes[t]);
        if (text == nullptr) continue;
        out.pairs |= u64{1} << PairBit(text[0], text[1]);
    }
    return true;
}

namespace {

// The remainders MatchEnglishEnding takes for a code below the suffix codes.
constexpr u32 PlainEndingRemainders(u8 code) {
    u32 bits = 0;
    if (code == 27 || code == 30 || code == 32 || code == 64) bits |= 1u << 0;
    if ((code >= 1 && code <= 26) || (code >= 33 && code <= 58) || code == 32 || CodeLetter(code) != 0)
        bits |= 1u << 1;
    if ((code >= 33 && code <= 58) || code == 30) bits |= 1u << 2;
    if (code == 31 || (code >= 59 && code <= 63)) bits |= 1u << 3;
    return bits;
}

// The remainders of an ending item by its code byte: a suffix code matches
// two to eight letters; a modifier mark may stand before a plain code, which
// then reads 32 lower. The index of each list reads one per item.
struct EndingRemainderTable {
    u16 bits[256] = {};
};
constexpr EndingRemainderTable MakeEndingRemainderTable() {
    EndingRemainderTable t;
    for (u32 b = 0; b < 256; ++b) {
        const u8 byte = static_cast<u8>(b);
        t.bits[b] = static_cast<u16>(
            byte >= kSuffixCodeFirst
                ? 0x1FCu
                : PlainEndingRemainders(byte) | (byte >= 32 ? PlainEndingRemainders(static_cast<u8>(byte - 32)) : 0));
    }
    return t;
}
constexpr EndingRemainderTable kEndingRemainders = MakeEndingRemainderTable();

}  // namespace

u32 EnglishItemRemainders(bool verb, u8 byte) {
    if (!verb) return kEndingRemainders.bits[byte];
    const u32 model = byte & 0x7Fu;
    const u32 upToMax = (1u << (kEnglishMaxVerbRemainder + 1)) - 1;
    if (model >= gEnglishEndingRows.count) return upToMax;  // the walk reports the model
    const EnglishEndingRow& row = gEnglishEndingRows.data[model];
    const bool whole = row.EndingLengths.last >= 4 && row.EndingIndexes.last >= 4;
    u32 bits = 0;
    for (u32 t = 0; t < 5; ++t) {
        const u32 length = whole ? row.EndingLengths.data[t] : row.EndingLengths[static_cast<i32>(t)];
        if (length == 1) bits |= 3u;  // "$" (nothing left) or one letter
        else if (length != 0) bits |= 1u << (length < 31 ? length : 31);
    }
    return bits & upToMax;
}

i32 EnglishEndingText(u8 code, u32 r, u8 (&text)[3]) {
    if (code >= kSuffixCodeFirst) return -1;
    switch (r) {
        case 0:
            return code == 27 || code == 30 || code == 32 || code == 64 ? 1 : 0;
        case 1:
            text[0] = code >= 1 && code <= 26    ? static_cast<u8>(code + 96)
                      : code >= 33 && code <= 58 ? static_cast<u8>(code + 64)
                      : code == 32               ? static_cast<u8>('s')
                                                 : CodeLetter(code);
            return text[0] != 0 ? 1 : 0;
        case 2:
            if (code != 30 && (code < 33 || code > 58)) return 0;
            text[0] = code == 30 ? static_cast<u8>('e') : static_cast<u8>(code + 64);
            text[1] = 's';
            return 1;
        case 3:
            if (code != 31 && (code < 59 || code > 63)) return 0;
            text[0] = code == 31 ? static_cast<u8>('i') : CodeLetter(code);
            text[1] = 'e';
            text[2] = 's';
            return 1;
        default:
            return 0;
    }
}

void ReadEnglishVerbSlot(const KeyText& key, u8 model, u8 flags, u8 slot, u8 operation,
                         EnglishItemResult& out) {
    Reset(out);
    u16 verb = static_cast<u16>(0x8000 + slot);
    // A flags byte below 128 is the number of the verb an alternative form
    // filed on a row of its own belongs to ("hast": have): its readings
    // carry that number, as the verb's own forms do. The one in the base
    // slot of "be" is its present for "thou" ("art"), read as "are" is.
    const u8 mark = flags != 0 && flags < 128 ? flags : model;
    if (mark == kBeModelByte && mark != model && slot == 0) verb = 0x800A;
    Add(out, verb, mark);
    out.writes[0].keepCount = operation >= 5;
    if (slot <= 1) {
        // The remainder the slot matched: its ending's length, 0 for "$".
        u32 r = 0;
        if (model < gEnglishEndingRows.count) {
            const EnglishEndingRow& row = gEnglishEndingRows.data[model];
            const u32 length = row.EndingLengths[slot];
            const u8* text = EndingTextInPlace(length, row.EndingIndexes[slot]);
            r = (length == 1 && text != nullptr && text[0] == '$') ? 0 : length;
        }
        const u8 byte = VerbReadingByte(key, model, slot, r);
        const u16 step = static_cast<u16>(4 * slot);
        u16 extra = 0;
        if (flags == 135) extra = 0x3904 + step, verb += 16;
        if (flags == 136) extra = 0x3904 + step;
        if (flags == 155) extra = 0x3904 + step, verb += slot == 1 ? 16 : 0;
        if (flags == 137 && model != 106) extra = 0x3905 + step;
        if (slot == 0 && flags == 144) extra = 0x380C, verb += 16;
        if (slot == 0 && flags == 145) extra = 0x380D;
        if (slot == 1 && flags == 138) extra = 0x3908;
        if (flags == 152) extra = 0x3704 + step;
        if (flags == 153) extra = 0x3704 + step, verb += 16;
        if (flags == 154) extra = 0x3704 + step, verb += slot == 0 ? 16 : 0;
        out.writes[0].tag = verb;
        if (extra != 0) Add(out, extra, byte);
    }
    if (model >= 128 || (kVerbWordSlots.of[model] >> slot & 1u) == 0) return;
    const KeyText k = Stripped(key);
    if (!FilterLets(kVerbWordFilter, k)) return;
    for (const VerbWord& vw : kVerbWords) {
        if (vw.model != model || vw.slot != slot) continue;
        if (model == 1 && slot == 0 && k.length >= 8) continue;
        if (!ListNames(vw.words, k)) continue;
        const u8 lastByte = static_cast<u8>(key.Last() - 0x60);
        for (u8 i = 0; i < 3; ++i) {
            if (vw.tags[i] == 0) continue;
            u8 byte = model;
            if (i == 0 && vw.byte1 != 0) byte = vw.byte1;
            if (i == 1 && vw.count == 3) byte = lastByte;
            Add(out, vw.tags[i], byte, static_cast<u8>(i + 1));
        }
        out.setCount = vw.count;
        break;
    }
}

namespace {

void EachWord(const char* words, void (*fn)(const char*, u32, void*), void* context) {
    const char* p = words;
    while (*p != 0) {
        const char* end = p;
        while (*end != 0 && *end != ' ') ++end;
        const u32 n = static_cast<u32>(end - p);
        if (n > 0 && p[n - 1] != '+') fn(p, n, context);
        p = *end == ' ' ? end + 1 : end;
    }
}

}  // namespace

void ForEachEnglishVerbWordWithReadings(void (*fn)(const char* word, u32 length, void* context), void* context) {
    for (const VerbWord& vw : kVerbWords) EachWord(vw.words.words, fn, context);
}

void ForEachEnglishClosedWord(void (*fn)(const char* word, u32 length, void* context), void* context) {
    EachWord("am are were yours", fn, context);
    EachWord(kInvariableInS.words, fn, context);
    for (const ClosedRow& row : kClosedRows) EachWord(row.words, fn, context);
    for (const TwoLetterRow& row : kTwoLetterRows) EachWord(row.words, fn, context);
}

void ForEachEnglishAdverbAfterWord(void (*fn)(const char* word, u32 length, void* context), void* context) {
    for (const ClosedRow& row : kClosedRows)
        if (row.write == kAfter && row.tags[0] == kTagAdverb) EachWord(row.words, fn, context);
}

void ForEachEnglishSideWord(void (*fn)(const char* word, u32 length, void* context), void* context) {
    EachWord(kSideWords.words, fn, context);
    EachWord("aside inside upside outside", fn, context);
}

void ForEachEnglishClosedPrefix(void (*fn)(const char* prefix, u32 length, void* context), void* context) {
    auto prefixes = [&](const char* words) {
        for (const char* p = words; *p != 0;) {
            const char* end = p;
            while (*end != 0 && *end != ' ') ++end;
            const u32 n = static_cast<u32>(end - p);
            if (n > 1 && p[n - 1] == '+') fn(p, n - 1, context);
            p = *end == ' ' ? end + 1 : end;
        }
    };
    prefixes(kInvariableInS.words);
    for (const ClosedRow& row : kClosedRows) prefixes(row.words);
}
