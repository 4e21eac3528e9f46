// Module handle, virtual file numbers and the embedded block registry.
#include "frame/resources.h"

#include <algorithm>
#include <cstring>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "krzlib.h"

void* gModuleInstance = nullptr;

namespace {

// Virtual number ranges, tried in this order; they do not overlap.
struct VirtualRange {
    u16 first;
    u16 last;
    const char* type;
    i32 idOffset;  // id = number + idOffset
};

constexpr VirtualRange kVirtualRanges[] = {
    {1, 4, "KRZDATA", 102},
    {10, 19, "KRZFVER", 91},
    {101, 104, "KRZDATA", 102},
    {110, 116, "KRZAVER", 91},
    {303, 306, "KRZDATA", 0},
    {1001, 1200, "KRZQVSP", 0},
    {2001, 2200, "KRZQVDE", 0},
    {3001, 4200, "VRELDATA", 0},
};

bool FindVirtualBlock(u16 number, const u8** data, u32* size) {
    const char* type = nullptr;
    u16 id = 0;
    if (!MapVirtualFileNumber(number, &type, &id)) {
        *data = nullptr;
        *size = 0;
        return false;
    }
    return FindEmbeddedBlock(type, id, data, size);
}

// The kernel may map a whole page-cache folio (up to 2 MB) on the first
// read of one of its pages when the folio lies within one mapping: a read of
// the English dictionary would then make the French one and the reference
// dictionary resident as well, though they are never read, a few names
// looked up in the other language's dictionary would make all of it
// resident, and the code of the other language's rules would be mapped with
// the code that runs. Each page of a large block, and each page of the
// library's code that a check seldom runs when the library is a shared
// object of its own, gets a mapping of its own, so that a read maps no more
// than the page it reads: alternate mappings take the two values of a flag
// that changes nothing else (such pages are left out of core dumps by
// default already), and two neighbours that differ in it are never merged.
// The code a check runs lies in three groups at the start of the code (that
// of both languages, of French, of English: cmake/CodeOrder.cmake), each
// mapped as a whole, so that the first check of a process maps the code it
// runs in a few faults of many pages rather than one fault a page. It runs
// before the other initialisers of the library, some of which read blocks.
#if defined(__linux__)
constexpr u32 kOwnMappingBytes = 64 * 1024;

// Gives each whole page of [begin, end) a mapping of its own.
void MapPageByPage(uintptr_t begin, uintptr_t end, uintptr_t page) {
    const uintptr_t mask = page - 1;
    const uintptr_t from = (begin + mask) & ~mask;
    const uintptr_t to = end & ~mask;
    for (uintptr_t at = from; at < to; at += 2 * page) madvise(reinterpret_cast<void*>(at), page, MADV_DONTDUMP);
}

// Gives [from, to) (whole pages) mappings of its own, one a page or one for
// all when `whole`, each with the other value of the flag than the one
// before it; `flagged` is the value of the mapping before, then of the last.
void MapApart(uintptr_t from, uintptr_t to, uintptr_t page, bool whole, bool& flagged) {
    for (uintptr_t at = from; at < to;) {
        const uintptr_t next = whole ? to : at + page;
        flagged = !flagged;
        if (flagged) madvise(reinterpret_cast<void*>(at), next - at, MADV_DONTDUMP);
        at = next;
    }
}

}  // namespace

// The starts of the groups of the code a check runs and the end of the last
// (the link's code order script); null when the library is linked without it.
extern "C" {
extern const char krz_code_common[] __attribute__((weak, visibility("hidden")));
extern const char krz_code_french[] __attribute__((weak, visibility("hidden")));
extern const char krz_code_english[] __attribute__((weak, visibility("hidden")));
extern const char krz_code_end[] __attribute__((weak, visibility("hidden")));
}

namespace {

// The code segment [begin, end): the groups of the code a check runs, each a
// mapping; the rest page by page.
void MapCode(uintptr_t begin, uintptr_t end, uintptr_t page) {
    const uintptr_t mask = page - 1;
    const uintptr_t from = (begin + mask) & ~mask;
    const uintptr_t to = end & ~mask;
    uintptr_t bounds[4] = {};  // common, French, English, end; pages holding a start go to its group
    const char* const marks[4] = {krz_code_common, krz_code_french, krz_code_english, krz_code_end};
    uintptr_t last = from;
    for (int i = 0; i < 4; ++i) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(marks[i]);
        if (at < begin || at > end) {
            MapPageByPage(begin, end, page);
            return;
        }
        bounds[i] = std::min(std::max((i == 3 ? at + mask : at) & ~mask, last), to);
        last = bounds[i];
    }
    bool flagged = false;
    MapApart(from, bounds[0], page, false, flagged);
    for (int i = 0; i < 3; ++i) MapApart(bounds[i], bounds[i + 1], page, true, flagged);
    MapApart(bounds[3], to, page, false, flagged);
}

void GiveLargeBlocksTheirMapping();

// The code segment of the shared object that holds this function; nothing
// when the library is linked into the program (whose code is not ours).
int MapOwnCode(dl_phdr_info* info, size_t, void* page) {
    const uintptr_t self = reinterpret_cast<uintptr_t>(&GiveLargeBlocksTheirMapping);
    for (u32 i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& h = info->dlpi_phdr[i];
        if (h.p_type != PT_LOAD || (h.p_flags & PF_X) == 0) continue;
        const uintptr_t begin = info->dlpi_addr + h.p_vaddr;
        const uintptr_t end = begin + h.p_memsz;
        if (self < begin || self >= end) continue;
        const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == 0;
        if (!program) MapCode(begin, end, *static_cast<uintptr_t*>(page));
        return 1;
    }
    return 0;
}

__attribute__((constructor(101))) void GiveLargeBlocksTheirMapping() {
    const long size = sysconf(_SC_PAGESIZE);
    if (size <= 0) return;
    uintptr_t page = static_cast<uintptr_t>(size);
    for (u32 i = 0; i < kEmbeddedBlockCount; ++i) {
        const EmbeddedBlock& b = kEmbeddedBlocks[i];
        if (static_cast<u32>(b.end - b.begin) < kOwnMappingBytes) continue;
        MapPageByPage(reinterpret_cast<uintptr_t>(b.begin), reinterpret_cast<uintptr_t>(b.end), page);
    }
    dl_iterate_phdr(MapOwnCode, &page);
}
#endif

}  // namespace

namespace {

// Reads a byte of each page of [at, at + bytes). A page the kernel has made
// present can still cost much on the program's first read of it: the access
// bit of its entry is set then, and under a hypervisor that read may trap to
// it (several microseconds a page on the machines we measure on, not far
// from what a fault costs). Read here, in one pass, that cost is paid at
// start-up instead of by the first checks.
void ReadEachPage(const void* at, u32 bytes) {
    if (bytes == 0) return;
    const volatile u8* const p = static_cast<const volatile u8*>(at);
    constexpr u32 kPage = 4096;  // the smallest page of the systems we run on
    for (u32 i = 0; i < bytes; i += kPage) (void)p[i];
    (void)p[bytes - 1];
}

// MakeResident with `advice` (0: none on this system).
void Populate(const void* at, u32 bytes, [[maybe_unused]] int advice) {
#if defined(__linux__)
    const long size = sysconf(_SC_PAGESIZE);
    if (size <= 0 || bytes == 0 || advice == 0) return;
    const uintptr_t mask = static_cast<uintptr_t>(size) - 1;
    const uintptr_t from = reinterpret_cast<uintptr_t>(at) & ~mask;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(at) + bytes + mask) & ~mask;
    // An older system refuses the request, which changes nothing.
    madvise(reinterpret_cast<void*>(from), to - from, advice);
#else
    (void)at;
    (void)bytes;
#endif
}

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
constexpr int kWriteAdvice = MADV_POPULATE_WRITE;
constexpr int kReadAdvice = MADV_POPULATE_READ;
#else
constexpr int kWriteAdvice = 0;
constexpr int kReadAdvice = 0;
#endif

}  // namespace

void MakeResident(void* at, u32 bytes) {
    Populate(at, bytes, kWriteAdvice);
    ReadEachPage(at, bytes);
}

void MakeReadResident(const void* at, u32 bytes) {
    Populate(at, bytes, kReadAdvice);
    ReadEachPage(at, bytes);
}

void MakeReadResidentUnread(const void* at, u32 bytes) { Populate(at, bytes, kReadAdvice); }

void MakeCheckCodeResident(bool french) {
#if defined(__linux__)
    const auto at = [](const char* mark) { return reinterpret_cast<uintptr_t>(mark); };
    const uintptr_t common = at(krz_code_common);
    const uintptr_t own = at(french ? krz_code_french : krz_code_english);
    const uintptr_t ownEnd = at(french ? krz_code_english : krz_code_end);
    // Linked without the code order, the code a check runs lies anywhere.
    if (common == 0 || own == 0 || ownEnd == 0 || at(krz_code_french) == 0) return;
    if (at(krz_code_french) > common) MakeReadResident(krz_code_common, static_cast<u32>(at(krz_code_french) - common));
    if (ownEnd > own) MakeReadResident(reinterpret_cast<const void*>(own), static_cast<u32>(ownEnd - own));
#else
    (void)french;
#endif
}

bool MapVirtualFileNumber(u16 number, const char** type, u16* id) {
    for (const VirtualRange& r : kVirtualRanges) {
        if (number >= r.first && number <= r.last) {
            *type = r.type;
            *id = static_cast<u16>(number + r.idOffset);
            return true;
        }
    }
    return false;
}

bool FindEmbeddedBlock(const char* type, u16 id, const u8** data, u32* size) {
    for (u32 i = 0; i < kEmbeddedBlockCount; ++i) {
        const EmbeddedBlock& b = kEmbeddedBlocks[i];
        if (b.id == id && std::strcmp(b.type, type) == 0) {
            *data = b.begin;
            *size = static_cast<u32>(b.end - b.begin);
            return true;
        }
    }
    *data = nullptr;
    *size = 0;
    return false;
}

u32 GetResourceFileSize(u16 number) {
    const u8* data = nullptr;
    u32 size = 0;
    FindVirtualBlock(number, &data, &size);
    return size;
}

const u8* GetResourceFileData(u16 number) {
    const u8* data = nullptr;
    u32 size = 0;
    FindVirtualBlock(number, &data, &size);
    return data;
}

void ReleaseResourceBlock(const void*) {}

u32 QueryLexicalDatabase(const BoundedString* word, u32 partOfSpeechMask) {
    const char* text = (word != nullptr) ? reinterpret_cast<const char*>(word->data) : nullptr;
    return in_wn(text, partOfSpeechMask);
}

extern "C" {

KRZ_API void* setInstance(void* handle) {
    gModuleInstance = handle;
    return handle;
}

KRZ_API void loadVRELData(void* block) { ReleaseResourceBlock(block); }
KRZ_API void setVRELLanguage(void* block) { ReleaseResourceBlock(block); }

KRZ_API uint32_t in_wn(const char*, uint32_t) { return 0; }
KRZ_API uint32_t wninit(const char* text, uint32_t partOfSpeechMask) {
    return in_wn(text, partOfSpeechMask);
}

}  // extern "C"
