// Big-endian values appended to a block as the data compiler writes it.
#pragma once
#include <vector>

#include "frame/types.h"

inline void PutU16(std::vector<u8>& out, u32 v) {
    out.push_back(static_cast<u8>(v >> 8));
    out.push_back(static_cast<u8>(v));
}

inline void PutU32(std::vector<u8>& out, u32 v) {
    PutU16(out, v >> 16);
    PutU16(out, v & 0xFFFF);
}
