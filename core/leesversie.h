#pragma once
#include <cstdint>

// Version word of the data-set block being read; the element readers of the
// block consult it. -1 is the headerless layout of early files.
extern int16_t leesversie;
