#pragma once
// Fields the drawing documents (trees and diagrams) share on their streams.
// The readers refuse (ReadError) what no drawing holds.
#include <cstdint>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "platform/canvas.h"

// Positions beyond this are no drawing's; they would overflow the layout.
inline constexpr int32_t tekeningmaxpositie = 10'000'000;

// A computed real that ran out of range is written as the missing value, so
// that what was saved always reads back.
void schrijfeindiggetal(MemoryStream& s, ext v);
// A position within plus or minus `tekeningmaxpositie`.
int32_t leestekeningpositie(MemoryStream& s);
TRect leesrechthoek(MemoryStream& s);
void schrijfrechthoek(MemoryStream& s, const TRect& r);
