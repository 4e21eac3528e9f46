// Error recorders and the paragraph error table.
#include "checking/recorders.h"

#include <cstring>

#include "frame/bounded_string.h"
#include "frame/mac_roman.h"
#include "frame/memory_blocks.h"
#include "frame/records.h"
#include "frame/tables.h"

// History of the (first word, last word, code) triples already reported, oldest first; the three
// arrays share an index and gHitHistoryCount entries of them are in use.
i16 gErrorHistoryFirst[kHitHistorySize] = {};
i16 gErrorHistoryLast[kHitHistorySize] = {};
u16 gErrorHistoryCode[kHitHistorySize] = {};
u16 gHitHistoryCount = 0;
// Findings of the paragraph go here while gParagraphErrorCount is below KRZ_MAX_PARAGRAPH_ERRORS,
// then into gSpillTable up to gSpillCapacity; any record past both only raises
// gRefusedRecordCount.
ParagraphErrorRecord* gParagraphErrorTable = nullptr;
u16 gParagraphErrorCount = 0;
u16 gRefusedRecordCount = 0;
ParagraphErrorRecord* gSpillTable = nullptr;
u16 gSpillCapacity = 0;
u16 gSpillCount = 0;
// A finding whose category bit is cleared here is counted as seen but not recorded.
u32 ErrorCategoryMask = KRZ_CATEGORY_ALL;
// 65535 means no word is tracked.
u16 gTrackedWord = 65535;
u16 gTrackedFirstCode = 0;
u16 gTrackedSpellingHit = 0;
BlockAllocator gMessageAllocator = AllocateBlock;

namespace {

// The duplicate filter: 0 when the triple was already seen twice (the
// sentence stops), else 1 after adding it to the history.
u16 PassDuplicateFilter(i32 first, i32 last, RuleCode code) {
    // The offsets are stored as i16, so a triple matches on the truncated values.
    const i16 f = static_cast<i16>(first);
    const i16 l = static_cast<i16>(last);
    u16 seen = 0;
    for (u16 k = 0; k < gHitHistoryCount && k < kHitHistorySize; ++k) {
        if (gErrorHistoryCode[k] == code && gErrorHistoryFirst[k] == f && gErrorHistoryLast[k] == l) ++seen;
    }
    // A triple is let through twice; the third time returns 0 and is not added again.
    if (seen >= 2) return 0;
    // On a full history the oldest entry is dropped by shifting the rest down one place, so the
    // new triple lands in the last slot.
    if (gHitHistoryCount >= kHitHistorySize) {
        for (u16 k = 1; k < kHitHistorySize; ++k) {
            gErrorHistoryFirst[k - 1] = gErrorHistoryFirst[k];
            gErrorHistoryLast[k - 1] = gErrorHistoryLast[k];
            gErrorHistoryCode[k - 1] = gErrorHistoryCode[k];
        }
        gHitHistoryCount = kHitHistorySize - 1;
    }
    gErrorHistoryFirst[gHitHistoryCount] = f;
    gErrorHistoryLast[gHitHistoryCount] = l;
    gErrorHistoryCode[gHitHistoryCount] = code;
    ++gHitHistoryCount;
    return 1;
}

// A word index outside the sentence's table counts as word 0.
i32 WordIndexInTable(i32 i) { return i < 0 || i >= static_cast<i32>(gWordCount) ? 0 : i; }

// Change in length of the text when the span [start, end] was replaced by
// the first suggestion.
i32 ReplacementShift(u32 start, u32 end, u16 count, const StringList& list) {
    // The first suggestion is the replacement; for a span of offsets 10 to 14 (5 bytes) replaced
    // by a 3-byte suggestion the shift is -2.
    const i32 replacement = count > 0 || list.count > 0 ? GetStringLength(list[0]) : 0;
    return replacement - static_cast<i32>(end - start + 1);
}

// A quotation mark is never part of a word: the quotes that the analysis
// took off a word (with the spaces of French quotes) stand outside the span
// of its spelling finding and off its suggestions. Counts of bytes at each
// end of the word's token.
struct QuoteEdges {
    u32 lead = 0;
    u32 tail = 0;
};

bool IsOpeningQuoteByte(u8 c) { return c == '"' || c == 0xD2 || c == 0xC7 || c == 0xE3 || c == 0xD4; }
bool IsClosingQuoteByte(u8 c) { return c == '"' || c == 0xD3 || c == 0xC8; }
bool IsQuoteSpaceByte(u8 c) { return c == ' ' || c == 0xCA; }

QuoteEdges StrippedQuotes(const WordRecord& w, u32 start, u32 end) {
    QuoteEdges e;
    const BoundedString& raw = w.SeparatorText;
    const i32 n = GetStringLength(raw);
    // Only a token whose separator text spans exactly [start, end] is trimmed; flag bit 1 marks an
    // opening quote taken off, bit 2 a closing one.
    if (w.QuoteFlags == 0 || w.QuoteFlags >= 8192 || end < start || static_cast<u32>(n) != end - start + 1)
        return e;
    i32 a = 0, b = n;
    if ((w.QuoteFlags & 1) != 0 && IsOpeningQuoteByte(raw.data[0])) {
        a = 1;
        while (a < n - 1 && IsQuoteSpaceByte(raw.data[a])) ++a;
    }
    if ((w.QuoteFlags & 2) != 0 && b - 1 > a && IsClosingQuoteByte(raw.data[b - 1])) {
        --b;
        while (b - 1 > a && IsQuoteSpaceByte(raw.data[b - 1])) --b;
    }
    e.lead = static_cast<u32>(a);
    // For a 7-byte token of opening quote, space, three letters, space, closing quote: a = 2, b =
    // 5, so lead and tail are both 2.
    e.tail = static_cast<u32>(n - b);
    return e;
}

// A suggestion without the quotes put back around it.
void CopyWithoutQuotes(char* out, const BoundedString& s, u32 n, const QuoteEdges& e) {
    u32 a = 0;
    // Leading apostrophes are stripped with the quotes, but the trailing loop keeps an apostrophe,
    // as in the boys' hats.
    auto quoteOrSpace = [](u8 c) { return IsOpeningQuoteByte(c) || IsClosingQuoteByte(c) || IsQuoteSpaceByte(c) || c == '\''; };
    if (e.lead > 0)
        while (a < n && s.data[a] != 0 && quoteOrSpace(s.data[a])) ++a;
    u32 b = a;
    while (b < n && s.data[b] != 0) ++b;
    if (e.tail > 0)
        while (b > a && quoteOrSpace(s.data[b - 1]) && s.data[b - 1] != '\'') --b;
    // The destination was zeroed by the caller, so the copied bytes end up terminated.
    std::memcpy(out, s.data + a, b - a);
}

u16 RecordFinding(i32 first, i32 last, u16 errorClass, const BoundedString& message, u16 count,
                  const StringList& list, u16 adjust) {
    first = WordIndexInTable(first);
    last = WordIndexInTable(last);
    // The span runs from the start of the lower index to the end of `last`, whatever the order of
    // the two arguments.
    u32 start = gWords[first < last ? first : last].StartOffset;
    u32 end = gWords[last].EndOffset;
    QuoteEdges quotes;
    // Quote trimming applies only to a spelling finding on a single word.
    if (errorClass == KRZ_CLASS_SPELLING && first == last) {
        quotes = StrippedQuotes(gWords[first], start, end);
        start += quotes.lead;
        end -= quotes.tail;
    }
    // The shift is computed on the trimmed span, and the offsets move even when the record is
    // refused below, so later offsets stay in step with the replaced text.
    if (adjust != 0) {
        const i32 shift = ReplacementShift(start, end, count, list);
        // Adding a negative shift cast to u32 wraps around to the right smaller value.
        gCurrentOffset += static_cast<u32>(shift);
        gRangeEnd += static_cast<u32>(shift);
        gTextEndOffset += static_cast<u32>(shift);
    }
    if (gParagraphErrorTable == nullptr) return 0;
    const bool inTable = gParagraphErrorCount < KRZ_MAX_PARAGRAPH_ERRORS;
    // A return of 0 stops the sentence, just as the duplicate filter does.
    if (!inTable && gSpillCount >= gSpillCapacity) {
        ++gRefusedRecordCount;
        return 0;
    }

    const i32 length = GetStringLength(message);
    char* text = static_cast<char*>(gMessageAllocator(static_cast<u32>(length) + 1));
    // No record without its message: the sentence stops like on a full table.
    if (text == nullptr) {
        ++gRefusedRecordCount;
        return 0;
    }
    if (length > 0) std::memcpy(text, message.data, static_cast<size_t>(length));
    text[length] = 0;
    // Messages are built in Mac Roman and handed out converted.
    ConvertOutputFromMacRoman(text);

    ParagraphErrorRecord& r = inTable ? gParagraphErrorTable[gParagraphErrorCount] : gSpillTable[gSpillCount];
    r.start = start;
    r.end = end;
    r.errorClass = errorClass;
    r.message = text;
    // At most kSuggestionSlots suggestions are kept, and only as many as the list holds.
    if (count > kSuggestionSlots) count = kSuggestionSlots;
    r.suggestionCount = count;
    for (u16 k = 0; k < count && k < list.count; ++k) {
        const BoundedString& s = list.data[k];
        const u32 n = s.count < KRZ_SUGGESTION_SIZE ? s.count : KRZ_SUGGESTION_SIZE;
        std::memset(r.suggestions[k], 0, KRZ_SUGGESTION_SIZE);
        CopyWithoutQuotes(r.suggestions[k], s, n, quotes);
        // A suggestion of KRZ_SUGGESTION_SIZE bytes or more loses its last byte to the terminator.
        r.suggestions[k][KRZ_SUGGESTION_SIZE - 1] = 0;
        ConvertOutputFromMacRoman(r.suggestions[k]);
    }
    if (inTable) {
        ++gParagraphErrorCount;
    } else {
        ++gSpillCount;
    }
    return 1;
}

}  // namespace

u16 GrammarErrorClass(RuleCode code) { return TraitsOf(code).errorClass; }

u32 ErrorCategoryBit(RuleCode code, u16 detail) {
    const FindingTraits& t = TraitsOf(code);
    if ((t.flags & kFindingBitPerDetail) == 0) return t.categoryBit;
    // With per-detail bits, details 1 to 5 pick successive bits: a categoryBit of 0x10 with detail
    // 3 gives 0x40; any other detail gives 0, which the mask never filters.
    return detail >= 1 && detail <= 5 ? t.categoryBit << (detail - 1) : 0;
}

u16 RecordGrammarError(i32 first, i32 last, RuleCode code, u16 detail, u16 /*kind*/,
                       const BoundedString& message, u16 count, const StringList& list, u16 adjust) {
    // The duplicate filter runs before the mask, so masked findings still enter the history and
    // can stop a sentence.
    if (PassDuplicateFilter(first, last, code) == 0) return 0;
    const u32 bit = ErrorCategoryBit(code, detail);
    // A masked finding returns 1, so checking goes on without a record.
    if (bit != 0 && (ErrorCategoryMask & bit) == 0) return 1;
    return RecordFinding(first, last, GrammarErrorClass(code), message, count, list, adjust);
}

u16 RecordSpellingError(i32 first, i32 last, RuleCode code, u16 /*detail*/, u16 /*kind*/,
                        const BoundedString& message, u16 count, const StringList& list, u16 adjust) {
    if (PassDuplicateFilter(first, last, code) == 0) return 0;
    const FindingTraits& t = TraitsOf(code);
    // Codes without kFindingSpellingRecord are only counted in the history.
    if ((t.flags & kFindingSpellingRecord) == 0) return 1;
    return RecordFinding(first, last, t.errorClass, message, count, list, adjust);
}

u16 AccountAnalysisError(i32 first, i32 last, RuleCode code, u16 /*detail*/, u16 /*kind*/,
                         const BoundedString& /*message*/, u16 count, const StringList& list,
                         u16 adjust) {
    if (PassDuplicateFilter(first, last, code) == 0) return 0;
    // Only the offsets are shifted: gRangeEnd is left as it is, unlike in RecordFinding, and no
    // quotes are trimmed.
    if (adjust != 0) {
        first = WordIndexInTable(first);
        last = WordIndexInTable(last);
        const u32 start = gWords[first < last ? first : last].StartOffset;
        const i32 shift = ReplacementShift(start, gWords[last].EndOffset, count, list);
        gCurrentOffset += static_cast<u32>(shift);
        gTextEndOffset += static_cast<u32>(shift);
    }
    return 1;
}

u16 RecordWordAnalysisHit(i32 first, i32 last, RuleCode code, u16 /*detail*/, u16 /*kind*/,
                          const BoundedString& /*message*/, u16 /*count*/,
                          const StringList& /*list*/, u16 /*adjust*/) {
    if (PassDuplicateFilter(first, last, code) == 0) return 0;
    NoteTrackedWordHit(first, last, code);
    return 1;
}

void NoteTrackedWordHit(i32 first, i32 last, RuleCode code) {
    // The first grammar finding: the word-sequence family to the
    // incompatible neighbours, or a sentence that cannot be analysed.
    const bool grammar = (code >= kCodeWordSequence && code <= kCodeNeighbours) || code == kCodeUnanalysable;
    // Only the first grammar code of the sentence is kept; that call returns without looking at
    // the tracked word.
    if (gTrackedFirstCode == 0 && grammar) {
        gTrackedFirstCode = code;
        return;
    }
    // The spelling hit counts only when the unknown word's span covers the tracked word.
    if (code == kCodeUnknownWord && static_cast<i32>(gTrackedWord) >= first && static_cast<i32>(gTrackedWord) <= last) {
        gTrackedSpellingHit = 1;
    }
}

void RemapTrackedWordIndex(i32 first, i32 last, i32 newIndex) {
    if (gTrackedWord == 65535) return;
    const i32 tracked = gTrackedWord;
    // A tracked word after the range moves down by the range's length: tracked 7 with first 2 and
    // last 4 becomes 4.
    if (tracked > last) {
        gTrackedWord = static_cast<u16>(tracked - (last - first + 1));
    } else if (tracked >= first) {
        // A tracked word inside the range takes newIndex, and a negative newIndex clears the
        // tracking.
        gTrackedWord = newIndex < 0 ? 65535 : static_cast<u16>(newIndex);
    }
}
