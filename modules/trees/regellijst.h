#pragma once
// Text lists of the table documents: the short-string list form, with lines
// longer than 255 bytes kept whole in its long form instead of cut.
#include <cstddef>

#include "core/base/memorystream.h"
#include "core/streamtext.h"

void schrijfregellijst(MemoryStream& s, const tstrings& lijst);
// Refuses (ReadError) a count the rest of the stream cannot hold, before
// anything is made, and a list of fewer than `minimum` lines.
void leesregellijst(MemoryStream& s, tstrings& lijst, size_t minimum);
