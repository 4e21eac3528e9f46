// Writer of the section index block (KRZDATA 108 French, 208 English): for
// every entry list of the dictionary, where each entry starts, the stem
// that opens it and the key remainders its items can read (the layout in
// frame/loader.h, the reader in morphology/section_index.h). The entries
// are cut where the library's walk cuts them: the writer reads the body
// installed in the library's tables with the walk's own byte classes and
// item remainders.
#pragma once
#include <vector>

#include "frame/types.h"

// The index of the dictionary of the current language, installed in the
// library's tables (body, prefix index, model rows, ending lists) from
// `prefixIndex`, the prefix index block.
std::vector<u8> WriteSectionIndex(const std::vector<u8>& prefixIndex);

// Writes the index of the dictionary in place and installs it, as the
// loader installs the built-in one; returns the block, which must outlive
// the use of the dictionary.
const std::vector<u8>& InstallWrittenSectionIndex(const std::vector<u8>& prefixIndex);
