#pragma once
// Texts are UTF-8 in memory and Windows-1252 in files. This is the one place
// that converts between the two.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Bytes of the code page to UTF-8. Every byte maps to one character, so any
// byte string survives a round trip.
std::string cpnaarutf8(std::string_view bytes);
std::string cpnaarutf8(const uint8_t* p, size_t n);

// UTF-8 to code-page bytes; a character outside the code page, or a broken
// UTF-8 sequence, becomes "?".
std::string utf8naarcp(std::string_view utf8);

// Number of characters (code-page bytes) of a UTF-8 text.
size_t cplengte(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string cplinks(std::string_view utf8, size_t n);

// The code-page byte of one Unicode character, or -1 when it has none.
int unicodenaarcp(char32_t c);
char32_t cpnaarunicode(uint8_t b);
