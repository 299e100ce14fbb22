#pragma once
// The characters of the Symbol font (and of fonts declared with \fcharset2)
// as Unicode, so that Greek letters and mathematical signs typed in that font
// show with any font.
#include <cstdint>

// Also takes the private-use form U+F020..U+F0FF that word processors write
// for symbol-font characters; any other character comes back unchanged.
char16_t symboolnaarunicode(char16_t c);
