// Start-up data loader and language switch.
#include "frame/loader.h"

#include <algorithm>
#include <cstring>

#include "frame/layer_hooks.h"
#include "frame/records.h"
#include "frame/resources.h"
#include "frame/sentence_state.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "frame/tagged_words.h"

// Section counts that ConvertPrefixIndex returns for each language; SelectLanguageTables copies
// the selected language's count into gDictSectionCount.
u16 gFrenchDictSectionCount = 0;
u16 gEnglishDictSectionCount = 0;
u16 gDictSectionCount = 0;
u16 gLitDictSectionCount = 0;
// Header values of the literal dictionary read by ConvertLitDictIndex; each is 0 when its block is
// absent or shorter than the header.
u32 gLitDictEntryTotal = 0;
u32 gLitDictTextSize = 0;
// Becomes 1 only at the end of LoadEnglishData. While it is 0, SelectLanguageTables(0) loads the
// English data on demand. ReleaseLanguageData hands back the English blocks only when it is 1.
u16 gEnglishLoaded = 0;
// Cleared at each load by ReadLitDictRegisterNote, and filled only when both the register block
// and the text view exist.
LitDictRegisterNote gLitDictRegisterNote;
// Homophone count of the selected language, taken from TaggedWordsFor at each switch.
u16 gTaggedWordCount = 0;

namespace {

// Zeroed bytes behind the views of absent blocks, so that a clamped read of
// an empty view yields 0 instead of touching a null pointer.
u8 gAbsentBlock[8] = {};

// Big-endian reads: the bytes 0x12 0x34 give 0x1234. The caller must keep p+1 (or p+3 for ReadU32)
// inside the block.
u16 ReadU16(const u8* p) { return static_cast<u16>((p[0] << 8) | p[1]); }
u32 ReadU32(const u8* p) {
    return (static_cast<u32>(p[0]) << 24) | (static_cast<u32>(p[1]) << 16) |
           (static_cast<u32>(p[2]) << 8) | p[3];
}

// A resource block's bytes and size. Absent and empty blocks are both the pair nullptr and 0.
struct Block {
    const u8* data = nullptr;
    u32 size = 0;
};

// The block of a virtual number; null and 0 when it is absent or empty.
Block FindBlock(u16 number) {
    Block b;
    // The size is asked only of a block that exists. A present block of size 0 is then reported as
    // absent, so callers need to test only data.
    b.data = GetResourceFileData(number);
    b.size = b.data != nullptr ? GetResourceFileSize(number) : 0;
    if (b.size == 0) return Block{};
    return b;
}

// A non-owning view on a block; an absent block gives an empty, invalid view
// over zeroed bytes.
void ViewAbsentBlock(BoundedString& view) {
    // Count 0 over zeroed bytes, then marked invalid, so readers such as ReadLitDictRegisterNote
    // can tell an absent block from a present one.
    view.View(gAbsentBlock, 0);
    view.valid = 0;
}

void ViewBlock(BoundedString& view, u16 number) {
    // The view does not own the block. ReleaseLanguageData hands these views' blocks back through
    // ReleaseResourceBlock.
    Block b = FindBlock(number);
    if (b.data == nullptr)
        ViewAbsentBlock(view);
    else
        view.View(const_cast<u8*>(b.data), b.size);
}

// The rows of a converted table take their elements from one block rather
// than an allocation each (a start converts some 2,000 rows): the first row
// owns the block, which is freed with the table, the others view their part
// of it. Nothing resizes a row of these tables once they are converted.
template <typename T>
void ShareOneBlock(BoundedArray<BoundedArray<T>>& rows, u32 width) {
    // Example: 10 rows of width 2 get one block of 20 elements; row 0 adopts elements 0 and 1, and
    // row 3 views elements 6 and 7. With no rows, one row's worth is still made, so rows.data[0]
    // must exist even at count 0.
    const u32 made = rows.count == 0 ? 1 : rows.count;  // an empty table keeps one row behind it
    // The trailing () value-initialises, so every element starts at 0. Rows and width are
    // multiplied in size_t.
    T* const block = new T[static_cast<size_t>(made) * width]();
    rows.data[0].Adopt(block, width);
    for (u32 r = 1; r < made; ++r) rows.data[r].View(block + static_cast<size_t>(r) * width, width);
}

// The same for one array field of each record of a table.
template <typename Row, typename T>
void ShareOneBlock(BoundedArray<Row>& rows, BoundedArray<T> Row::*field, u32 width) {
    // Same as above, but each row's block slice goes into the member that field points to, so two
    // array fields of one record type each get their own block.
    const u32 made = rows.count == 0 ? 1 : rows.count;
    T* const block = new T[static_cast<size_t>(made) * width]();
    (rows.data[0].*field).Adopt(block, width);
    for (u32 r = 1; r < made; ++r) (rows.data[r].*field).View(block + static_cast<size_t>(r) * width, width);
}

}  // namespace

// Each row of the block is kMatrixRowBytes bytes and yields kMatrixColumns big-endian u16 values.
// Bytes short of a whole row are dropped, and null data gives an empty table.
void ConvertSectionMatrix(BoundedArray<BoundedArray<u16>>& matrix, const u8* data, u32 size) {
    u32 rows = data != nullptr ? size / kMatrixRowBytes : 0;
    matrix.Allocate(rows);
    if (rows == 0)
        matrix.data[0].Allocate(0);  // a zero row behind the empty table
    else
        ShareOneBlock(matrix, kMatrixColumns);
    for (u32 r = 0; r < rows; ++r) {
        const u8* row = data + r * kMatrixRowBytes;
        // Column c is read at byte offset 2*c of its row, so a row must hold at least
        // 2*kMatrixColumns bytes.
        for (u32 c = 0; c < kMatrixColumns; ++c) matrix.data[r].data[c] = ReadU16(row + 2 * c);
    }
}

// Bumped by every dictionary conversion and recorded in each DictStamp, so a section index stamped
// before a later conversion no longer compares equal. gLookupTablesChanges also counts installs
// and language switches.
u32 gDictInstallCount = 0;
u32 gLookupTablesChanges = 0;

// Records follow a header whose first two bytes hold the section count. That count is capped at
// the number of whole records: a declared 300 with 250 records returns 250.
u16 ConvertPrefixIndex(BoundedArray<DictSectionEntry>& index, const u8* data, u32 size) {
    ++gDictInstallCount;
    ++gLookupTablesChanges;
    const bool whole = data != nullptr && size >= kPrefixIndexHeaderBytes;
    u32 entries = whole ? (size - kPrefixIndexHeaderBytes) / kPrefixIndexRecordBytes : 0;
    index.Allocate(entries);
    // The Key block is shared even when the block is short or absent, so the early return below
    // still leaves every Key row set up.
    ShareOneBlock(index, &DictSectionEntry::Key, 2);
    if (!whole) return 0;
    for (u32 i = 0; i < entries; ++i) {
        const u8* rec = data + kPrefixIndexHeaderBytes + i * kPrefixIndexRecordBytes;
        DictSectionEntry& e = index.data[i];
        e.Key.data[0] = rec[0];
        e.Key.data[1] = rec[1];
        e.Offset = ReadU32(rec + 2);
        e.Length = ReadU16(rec + 6);
        e.Ordinal = ReadU16(rec + 8);
    }
    return static_cast<u16>(std::min<u32>(ReadU16(data), entries));
}

SectionIndexView gSectionIndexViews[2];
u32 gSectionIndexInstallCount = 0;

// Hashes every byte: starts from a fixed seed, xors each byte in, then multiplies by a fixed
// factor. ReadSectionIndex compares this against the value stored at offset 12 of a section index.
u32 PrefixIndexChecksum(const u8* data, u32 size) {
    u32 h = 2166136261u;
    for (u32 i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

namespace {

// Identifies a dictionary by its body's address and length and by the conversion count at the
// moment of stamping. KeepingFrenchIndex compares stamps to see whether the French index still
// fits.
DictStamp LanguageDictStamp(bool french) {
    const BoundedString& body = french ? gFrenchDictBody : gEnglishDictBody;
    DictStamp s;
    s.body = body.data;
    s.bodyCount = body.count;
    s.installCount = gDictInstallCount;
    return s;
}

SectionIndexStatus ReadSectionIndex(bool french, const u8* data, u32 size, const u8* prefix, u32 prefixSize,
                                    SectionIndexView& v) {
    // The checks run in order: presence; magic, version and the language byte at 6; then that the
    // counts at 16, 20 and 24 plus a key-filter header fit; then that the filter sizes sum to
    // exactly the block size; last, that the body length and prefix checksum match. v is filled
    // only if all of them pass.
    if (data == nullptr || size == 0) return kSectionIndexAbsent;
    if (size < kSectionIndexHeaderBytes || std::memcmp(data, kSectionIndexMagic, 4) != 0 ||
        ReadU16(data + 4) != kSectionIndexVersion || data[6] != (french ? 1 : 0))
        return kSectionIndexOtherFormat;
    // The counts are widened to u64, so the offset sums below cannot wrap for any u32 counts.
    const u64 sections = ReadU32(data + 16);
    const u64 slots = ReadU32(data + 20);
    const u64 entries = ReadU32(data + 24);
    // Offset of the key-filter header, which follows the sections, the two-byte slots and the
    // entry bytes.
    const u64 lists = kSectionIndexHeaderBytes + sections * kSectionIndexSectionBytes + slots * 2 + entries;
    if (lists + kKeyFilterHeaderBytes + kKeyFilterSections > size) return kSectionIndexOtherFormat;
    const u64 words = ReadU32(data + lists);
    const u64 pairs = ReadU32(data + lists + 4);
    const u64 wordPairs = ReadU32(data + lists + 8);
    // pairs and wordPairs must each be 0 or a power of two, since x & (x-1) is 0 only then: 64
    // passes and 48 fails. words and pairs must be zero together, and word pairs need words.
    if ((pairs & (pairs - 1)) != 0 || (words != 0) != (pairs != 0) || (wordPairs & (wordPairs - 1)) != 0 ||
        (words == 0 && wordPairs != 0) ||
        lists + kKeyFilterHeaderBytes + kKeyFilterSections + pairs + words * 8 + wordPairs * 8 != size)
        return kSectionIndexOtherFormat;
    // A mismatch means the index was built against another body or prefix index. A null prefix
    // block never matches.
    const BoundedString& body = french ? gFrenchDictBody : gEnglishDictBody;
    if (ReadU32(data + 8) != body.count || prefix == nullptr ||
        ReadU32(data + 12) != PrefixIndexChecksum(prefix, prefixSize))
        return kSectionIndexOtherDictionary;
    // These are pointers into data, so the block must stay alive as long as the view is installed.
    v.sections = data + kSectionIndexHeaderBytes;
    v.sectionCount = static_cast<u32>(sections);
    v.slots = v.sections + sections * kSectionIndexSectionBytes;
    v.slotCount = static_cast<u32>(slots);
    v.entries = v.slots + slots * 2;
    v.entryBytes = static_cast<u32>(entries);
    // Without filter words, the filter fields keep their default-constructed values.
    if (words != 0) {
        v.filterLevels = data + lists + kKeyFilterHeaderBytes;
        v.filterPairs = v.filterLevels + kKeyFilterSections;
        v.filterPairCount = static_cast<u32>(pairs);
        v.filterWords = v.filterPairs + pairs;
        v.filterWordCount = static_cast<u32>(words);
        v.filterWordPairs = v.filterWords + words * 8;
        v.filterWordPairCount = static_cast<u32>(wordPairs);
    }
    return kSectionIndexInstalled;
}

}  // namespace

// v is stored even on failure, so a failed install replaces any earlier index of that language
// with v's default fields. Only an installed index gets the dictionary stamp.
SectionIndexStatus InstallSectionIndex(bool french, const u8* data, u32 size, const u8* prefix, u32 prefixSize) {
    ++gSectionIndexInstallCount;
    ++gLookupTablesChanges;
    SectionIndexView v;
    const SectionIndexStatus status = ReadSectionIndex(french, data, size, prefix, prefixSize, v);
    if (status == kSectionIndexInstalled) v.dict = LanguageDictStamp(french);
    gSectionIndexViews[french ? 1 : 0] = v;
    return status;
}

// Row layout: model number, two group bytes, kFrenchEndingSlots one-byte lengths, then as many
// big-endian u16 indexes. Each row is built in temp and then copied into the shared-block arrays.
void ConvertFrenchModels(BoundedArray<EndingRow>& rows, const u8* data, u32 size) {
    ++gDictInstallCount;
    ++gLookupTablesChanges;
    u32 n = data != nullptr ? size / kFrenchModelRowBytes : 0;
    rows.Allocate(n);
    ShareOneBlock(rows, &EndingRow::EndingLengths, kFrenchEndingSlots);
    ShareOneBlock(rows, &EndingRow::EndingIndexes, kFrenchEndingSlots);
    EndingRow temp;
    InitEndingRow(temp);
    for (u32 r = 0; r < n; ++r) {
        const u8* row = data + r * kFrenchModelRowBytes;
        temp.ModelNumber = row[0];
        temp.GroupChar1 = row[1];
        temp.GroupChar2 = row[2];
        for (u32 s = 0; s < kFrenchEndingSlots; ++s) {
            temp.EndingLengths.data[s] = row[3 + s];
            temp.EndingIndexes.data[s] = ReadU16(row + 3 + kFrenchEndingSlots + 2 * s);
        }
        CopyEndingRow(rows.data[r], temp);
    }
}

// Same shape as the French rows, but with one class byte and one-byte ending indexes instead of
// u16 indexes.
void ConvertEnglishModels(BoundedArray<EnglishEndingRow>& rows, const u8* data, u32 size) {
    ++gDictInstallCount;
    ++gLookupTablesChanges;
    u32 n = data != nullptr ? size / kEnglishModelRowBytes : 0;
    rows.Allocate(n);
    ShareOneBlock(rows, &EnglishEndingRow::EndingLengths, kEnglishEndingSlots);
    ShareOneBlock(rows, &EnglishEndingRow::EndingIndexes, kEnglishEndingSlots);
    EnglishEndingRow temp;
    InitEnglishEndingRow(temp);
    for (u32 r = 0; r < n; ++r) {
        const u8* row = data + r * kEnglishModelRowBytes;
        temp.ModelNumber = row[0];
        temp.ClassChar = row[1];
        for (u32 s = 0; s < kEnglishEndingSlots; ++s) {
            temp.EndingLengths.data[s] = row[2 + s];
            temp.EndingIndexes.data[s] = row[2 + kEnglishEndingSlots + s];
        }
        CopyEnglishEndingRow(rows.data[r], temp);
    }
}

// The header holds a u16 section count, a u32 entry total at 2 and a u32 text size at 6. Each
// record holds a two-byte key, the first entry, the text offset and an ordinal.
void ConvertLitDictIndex(const u8* data, u32 size) {
    const bool whole = data != nullptr && size >= kLitDictHeaderBytes;
    u32 entries = whole ? (size - kLitDictHeaderBytes) / kLitDictRecordBytes : 0;
    gLitDictIndex.Allocate(entries);
    ShareOneBlock(gLitDictIndex, &LitDictIndexEntry::Key, 2);
    gLitDictSectionCount = whole ? ReadU16(data) : 0;
    gLitDictEntryTotal = whole ? ReadU32(data + 2) : 0;
    gLitDictTextSize = whole ? ReadU32(data + 6) : 0;
    for (u32 i = 0; i < entries; ++i) {
        const u8* rec = data + kLitDictHeaderBytes + i * kLitDictRecordBytes;
        LitDictIndexEntry& e = gLitDictIndex.data[i];
        e.Key.data[0] = rec[0];
        e.Key.data[1] = rec[1];
        e.FirstEntry = ReadU32(rec + 2);
        e.TextOffset = ReadU32(rec + 6);
        e.Ordinal = ReadU16(rec + 10);
    }
}

namespace {

// Converts one block with the given routine, then hands the block back.
template <typename Convert>
void ConvertBlock(u16 number, Convert convert) {
    // The block is handed back after conversion, because the converted tables hold their own
    // copies, whereas ViewBlock views keep the block itself.
    Block b = FindBlock(number);
    convert(b.data, b.size);
    if (b.data != nullptr) ReleaseResourceBlock(b.data);
}

// Ending list k is read from block firstEndingBlock + k by LoadDictionaryBlocks.
BoundedString* const kFrenchEndings[kFrenchEndingLists] = {
    &gFrenchEndings1, &gFrenchEndings2, &gFrenchEndings3, &gFrenchEndings4, &gFrenchEndings5,
    &gFrenchEndings6, &gFrenchEndings7, &gFrenchEndings8, &gFrenchEndings9, &gFrenchEndings10};
BoundedString* const kEnglishEndings[kEnglishEndingLists] = {
    &gEnglishEndings1, &gEnglishEndings2, &gEnglishEndings3, &gEnglishEndings4,
    &gEnglishEndings5, &gEnglishEndings6, &gEnglishEndings7};
// The ten active ending views. English fills only the first seven.
BoundedString* const kCurrentEndings[kFrenchEndingLists] = {
    &gEndings1, &gEndings2, &gEndings3, &gEndings4, &gEndings5,
    &gEndings6, &gEndings7, &gEndings8, &gEndings9, &gEndings10};

// The blocks both languages share in shape: the prefix-to-section matrix,
// the prefix index (with its section count), the body and the ending lists.
void LoadDictionaryBlocks(u16 matrixBlock, BoundedArray<BoundedArray<u16>>& matrix, u16 indexBlock,
                          BoundedArray<DictSectionEntry>& index, u16& sectionCount, u16 bodyBlock,
                          BoundedString& body, BoundedString* const* endings, u32 endingLists,
                          u16 firstEndingBlock) {
    // Matrix and prefix index are converted into tables, while the body and endings are only
    // viewed.
    ConvertBlock(matrixBlock, [&](const u8* d, u32 n) { ConvertSectionMatrix(matrix, d, n); });
    ConvertBlock(indexBlock, [&](const u8* d, u32 n) { sectionCount = ConvertPrefixIndex(index, d, n); });
    ViewBlock(body, bodyBlock);
    for (u32 k = 0; k < endingLists; ++k) ViewBlock(*endings[k], static_cast<u16>(firstEndingBlock + k));
}

// The built-in section index of a language whose blocks were just converted.
void InstallBuiltInSectionIndex(bool french) {
    const u8* d = nullptr;
    u32 n = 0;
    // The index comes from an embedded block and is checked against the prefix-index resource that
    // was just converted. That prefix block is not handed back here.
    FindEmbeddedBlock("KRZDATA", french ? kFrenchSectionIndexBlock : kEnglishSectionIndexBlock, &d, &n);
    const Block prefix = FindBlock(french ? kFrenchPrefixIndexBlock : kEnglishPrefixIndexBlock);
    InstallSectionIndex(french, d, n, prefix.data, prefix.size);
}

// Converting the English blocks installs a dictionary (gDictInstallCount),
// which leaves the French one as it was: a French index that held before
// still holds.
template <typename Convert>
void KeepingFrenchIndex(Convert convert) {
    SectionIndexView& french = gSectionIndexViews[1];
    // held is computed before convert bumps gDictInstallCount. Afterwards the French stamp is
    // refreshed, so the French index keeps comparing equal.
    const bool held = french.sections != nullptr && french.dict == LanguageDictStamp(true);
    convert();
    if (held) french.dict = LanguageDictStamp(true);
}

void LoadFrenchData() {
    LoadDictionaryBlocks(kFrenchMatrixBlock, gFrenchPrefixSectionMatrix, kFrenchPrefixIndexBlock,
                         gFrenchDictPrefixIndex, gFrenchDictSectionCount, kFrenchDictBodyBlock,
                         gFrenchDictBody, kFrenchEndings, kFrenchEndingLists, kFrenchEndingsFirstBlock);
    ConvertBlock(kFrenchModelBlock,
                 [](const u8* d, u32 n) { ConvertFrenchModels(gEndingRows, d, n); });
    // Installed last, so its stamp carries the count after both French conversions.
    InstallBuiltInSectionIndex(true);
}

// Empty English tables (count 0, reading as zeros) for a start without the
// English data.
void ClearEnglishData() {
    KeepingFrenchIndex([] {
        // With null data each converter makes an empty table, and InstallSectionIndex stores an
        // absent English index.
        gEnglishLoaded = 0;
        ConvertSectionMatrix(gEnglishPrefixSectionMatrix, nullptr, 0);
        gEnglishDictSectionCount = ConvertPrefixIndex(gEnglishDictPrefixIndex, nullptr, 0);
        ConvertEnglishModels(gEnglishEndingRows, nullptr, 0);
        ViewAbsentBlock(gEnglishDictBody);
        for (BoundedString* v : kEnglishEndings) ViewAbsentBlock(*v);
        InstallSectionIndex(false, nullptr, 0, nullptr, 0);
    });
}

// After the text is viewed: what block 307 tells of it.
void ReadLitDictRegisterNote() {
    // Cleared first, so every early return leaves an empty note.
    gLitDictRegisterNote = LitDictRegisterNote{};
    const u8* d = nullptr;
    u32 n = 0;
    if (!FindEmbeddedBlock("KRZDATA", kLitDictRegisterBlock, &d, &n) || d == nullptr || n < 4) return;
    if (gLitDictText.valid == 0) return;
    gLitDictRegisterNote.text = gLitDictText.data;
    gLitDictRegisterNote.entries = ReadU32(d);
}

template <typename T>
void PointView(BoundedArray<T>& view, BoundedArray<T>& table) {
    view.View(table.data, table.count);
}

void CopyLetterTable(const BoundedArray<u8>& source, u32 n) {
    // Copies at most n bytes, bounded by the counts of both tables.
    n = std::min({n, source.count, gLetterTable.count});
    if (n != 0) std::memcpy(gLetterTable.data, source.data, n);
}

}  // namespace

void LoadEnglishData() {
    KeepingFrenchIndex([] {
        // Stays 0 while the English tables are rebuilt and becomes 1 only once all of them are
        // done.
        gEnglishLoaded = 0;
        LoadDictionaryBlocks(kEnglishMatrixBlock, gEnglishPrefixSectionMatrix, kEnglishPrefixIndexBlock,
                             gEnglishDictPrefixIndex, gEnglishDictSectionCount, kEnglishDictBodyBlock,
                             gEnglishDictBody, kEnglishEndings, kEnglishEndingLists, kEnglishEndingsFirstBlock);
        ConvertBlock(kEnglishModelBlock,
                     [](const u8* d, u32 n) { ConvertEnglishModels(gEnglishEndingRows, d, n); });
        InstallBuiltInSectionIndex(false);
        gEnglishLoaded = 1;
    });
}

void LoadLinguisticData(u16 initialLanguage, u16 loadEnglish) {
    // Each copy is bounded by the smaller of the two counts.
    std::memcpy(gCharClasses.data, gCharClassesSource.data,
                std::min(gCharClasses.count, gCharClassesSource.count));
    // True only when the class table has 256 entries and each byte from a to z is of class 1.
    gSmallAsciiLettersOfClassOne = gCharClasses.count >= 256;
    for (u32 c = 'a'; c <= 'z' && gSmallAsciiLettersOfClassOne; ++c)
        gSmallAsciiLettersOfClassOne = gCharClasses.data[c] == 1;
    std::memcpy(gLetterCodes.data, gLetterCodesSource.data,
                std::min(gLetterCodes.count, gLetterCodesSource.count));
    std::memcpy(gCategoryPairTable.data, gCategoryPairSource.data,
                std::min(gCategoryPairTable.count, gCategoryPairSource.count));
    // Sentence state is reset before any table is replaced.
    ResetSentenceState();
    LoadFrenchData();
    if (loadEnglish != 0)
        LoadEnglishData();
    else
        ClearEnglishData();
    // The lit-dictionary index is converted and handed back, while its text and offset blocks stay
    // as views.
    ConvertBlock(kLitDictIndexBlock, ConvertLitDictIndex);
    ViewBlock(gLitDictText, kLitDictTextBlock);
    ViewBlock(gLitDictOffsetsA, kLitDictOffsetsABlock);
    ViewBlock(gLitDictOffsetsB, kLitDictOffsetsBBlock);
    ReadLitDictRegisterNote();
    // The homophone lists; the language switch below takes their counts.
    LoadTaggedWordLists();
    // French first, so that an English start leaves the ending lists 8 to 10
    // and the tail of the letter table on the French data, as a later switch
    // from French would.
    if (initialLanguage == 0) SelectLanguageTables(3);
    SelectLanguageTables(initialLanguage);
    CallLayerHook(gLayerHooks.resetUserLexicon);
    gActiveVariantB = 0;
    gActiveVariantA = 0;
    gActiveMedical = 0;
    gActiveLangUniq = 0;
    gStraightQuotes = 0;
    gFrenchWordPass = 1;
    gLongSentenceThreshold = 50;
}

// Language 0 selects the English tables and loads them on first use. Every other number selects
// the French tables with its own tagged-word list from TaggedWordsFor(language).
void SelectLanguageTables(u16 language) {
    const bool english = language == 0;
    if (english && gEnglishLoaded == 0) LoadEnglishData();
    ++gLookupTablesChanges;
    gCheckingLanguage = language;
    if (english) {
        PointView(gPrefixSectionMatrix, gEnglishPrefixSectionMatrix);
        PointView(gDictPrefixIndex, gEnglishDictPrefixIndex);
        PointView(gDictBody, gEnglishDictBody);
        gDictSectionCount = gEnglishDictSectionCount;
        // Lists 8 to 10 keep what they held: English endings stop at 7.
        for (u32 k = 0; k < kEnglishEndingLists; ++k)
            PointView(*kCurrentEndings[k], *kEnglishEndings[k]);
        // Bytes 94 to 119 keep their previous contents.
        CopyLetterTable(gEnglishLetterTable, kEnglishLetterTableBytes);
        // Taken after the tables are pointed, so it matches the language just selected.
        gTaggedWordCount = static_cast<u16>(TaggedWordsFor(0).count);
    } else {
        PointView(gPrefixSectionMatrix, gFrenchPrefixSectionMatrix);
        PointView(gDictPrefixIndex, gFrenchDictPrefixIndex);
        PointView(gDictBody, gFrenchDictBody);
        gDictSectionCount = gFrenchDictSectionCount;
        for (u32 k = 0; k < kFrenchEndingLists; ++k)
            PointView(*kCurrentEndings[k], *kFrenchEndings[k]);
        CopyLetterTable(gFrenchLetterTable, kFrenchLetterTableBytes);
        gTaggedWordCount = static_cast<u16>(TaggedWordsFor(language).count);
    }
}

// Hands back the blocks kept as views. The English blocks are handed back only when they were
// loaded.
void ReleaseLanguageData() {
    ReleaseResourceBlock(gFrenchDictBody.data);
    for (BoundedString* v : kFrenchEndings) ReleaseResourceBlock(v->data);
    if (gEnglishLoaded != 0) {
        ReleaseResourceBlock(gEnglishDictBody.data);
        for (BoundedString* v : kEnglishEndings) ReleaseResourceBlock(v->data);
    }
    ReleaseResourceBlock(gLitDictText.data);
    ReleaseResourceBlock(gLitDictOffsetsA.data);
    ReleaseResourceBlock(gLitDictOffsetsB.data);
}
