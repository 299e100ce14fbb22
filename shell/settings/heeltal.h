#pragma once
// Whole numbers as command lines and settings files write them.
#include <cstdint>
#include <string_view>

// Optional leading blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits, nothing after them. Decimal values must fit 32 bits;
// hexadecimal values of up to eight digits wrap as unsigned (so "$FFFFFFFF"
// is -1). False, with `waarde` untouched, for anything else.
bool leesheeltal(std::string_view tekst, int32_t& waarde);
