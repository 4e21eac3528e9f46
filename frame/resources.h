// Built-in data blocks and the module handle.
//
// The rest of the library names each built-in block by a virtual file number;
// this unit maps the number to a (type, id) pair and finds the block embedded
// at build time. Blocks are read-only, live as long as the library and are
// never copied or freed.
#pragma once
#include "frame/bounded_array.h"
#include "frame/types.h"

// The module handle: stored by setInstance, never cleared.
extern void* gModuleInstance;

// One embedded block; the table is generated at configure time
// (cmake/EmbedBlocks.cmake).
struct EmbeddedBlock {
    const char* type;
    u16 id;
    const u8* begin;
    const u8* end;
};
extern const EmbeddedBlock kEmbeddedBlocks[];
extern const u32 kEmbeddedBlockCount;

// The block of the given type and id; false (and null, 0) when none is built in.
bool FindEmbeddedBlock(const char* type, u16 id, const u8** data, u32* size);

// Resource type and id of a virtual file number; false outside every range.
bool MapVirtualFileNumber(u16 number, const char** type, u16* id);

// Size in bytes of the block of a virtual number; 0 when the number is
// unmapped or its block is absent.
u32 GetResourceFileSize(u16 number);

// Gives the pages holding any byte of [at, at + bytes) their memory at
// once, their contents as they are, where the system can: a table whose
// pages are first touched in no order then costs one request instead of a
// fault a page (a fault costs many times what a page of the request does).
// Each page is then read once, which settles what its first read would
// still cost (frame/resources.cpp). The pages at the ends may hold the
// start or the end of a neighbour.
void MakeResident(void* at, u32 bytes);
// The same for read-only data.
void MakeReadResident(const void* at, u32 bytes);
// The same without the reading pass, for a large block of which a check
// reads a page here and there: most of its pages stay unread through the
// first sentences, and reading them all would cost start-up more than it
// saves those sentences.
void MakeReadResidentUnread(const void* at, u32 bytes);

// A table whose elements are handed out in order takes its memory a run of
// kResidentRunBytes at a time: called with each index handed out (and with
// 0 at start-up), it makes resident the run that index opens, with the
// first element of the next run, whose page the last of this one may share.
// A request for a run costs a small part of what its pages cost as faults,
// and a table filled in order through a text would fault on every page.
constexpr u32 kResidentRunBytes = 32 * 1024;
template <typename T, u32 N>
void MakeRunResident(T (&table)[N], u32 index) {
    constexpr u32 size = static_cast<u32>(sizeof(T));
    const u32 at = index * size;
    if (index >= N || at % kResidentRunBytes >= size) return;
    const u32 rest = (N - index) * size;
    MakeResident(&table[index], rest < kResidentRunBytes + size ? rest : kResidentRunBytes + size);
}
// The same for the code a check runs, that of both languages and that of
// French (french) or English, when the library lays it out apart (a
// shared object linked with the code order): the first check then maps
// none of it.
void MakeCheckCodeResident(bool french);

// First byte of the block of a virtual number; null when unmapped or absent.
const u8* GetResourceFileData(u16 number);

// Release of a block once its views are built: blocks live in the image, so
// there is nothing to do. Also stands for loading and selecting the absent
// fourth data set.
void ReleaseResourceBlock(const void* block);

// The lexical database is not part of this library: every word is unknown
// under every part of speech (result 0).
u32 QueryLexicalDatabase(const BoundedString* word, u32 partOfSpeechMask);
