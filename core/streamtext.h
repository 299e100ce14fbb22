#pragma once
// Texts, text lists and option sets on byte streams, in the length-prefixed
// forms the files use. Texts are UTF-8 in memory and code-page bytes on the
// stream; length limits count code-page characters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/memorystream.h"

using tstrings = std::vector<std::string>;

// A set of the members 0..63 of a multipoint value; bit i is member i.
using tset64 = uint64_t;

// i32 length, then the bytes.
void schrijfstring(MemoryStream& s, const std::string& tekst);
void leesstring(MemoryStream& s, std::string& tekst);

// The list reads check their count before they make a line: at most
// `grens` lines ("onmogelijk aantal regels"), and no more than the bytes
// left can hold (the stream ending early, as a line read past it says). A
// count below zero reads as an empty list unless `negatief` refuses it.

// i32 count, then that many long texts.
void schrijfstringlist(MemoryStream& s, const tstrings& lijst);
tstrings leesstringlist(MemoryStream& s, int64_t grens = INT32_MAX,
                        tnegatiefaantal negatief = tnegatiefaantal::geen);

// i32 n = length + 1 (0 for empty), a length byte, the characters. At most 255
// characters; a longer text is written as its first 255.
void schrijfshortstring(MemoryStream& s, const std::string& tekst);
void leesshortstring(MemoryStream& s, std::string& tekst);

// i32 n = length + 1 (0 for no text), the characters and a zero byte.
// "No text" and the empty text are different values.
void schrijfpchar(MemoryStream& s, const std::optional<std::string>& tekst);
std::optional<std::string> leespchar(MemoryStream& s);

// i32 count, then per line i16 n = length + 1, a length byte, the characters.
void schrijfstringsshort(const tstrings& lijst, MemoryStream& s);
void leesstringsshort(MemoryStream& s, tstrings& lijst, int64_t grens = INT32_MAX,
                      tnegatiefaantal negatief = tnegatiefaantal::geen);

// i32 count, then per line i16 length and the characters (at most 32767).
void schrijfstrings(const tstrings& lijst, MemoryStream& s);
void leesstrings(MemoryStream& s, tstrings& lijst, int64_t grens = INT32_MAX,
                 tnegatiefaantal negatief = tnegatiefaantal::geen);

// The text of a multipoint value, and back. tekstnaarset leaves the set as it
// was and gives false when a character is not in the set table.
void settotekst(tset64 set, std::string& tekst);
std::string settotekst(tset64 set);
bool tekstnaarset(const std::string& tekst, tset64& set);

// The old fixed forms: a length byte of at most `maxlen`, then `maxlen`
// character bytes whose unused part carries no meaning (written as zeros).
void schrijfvastestring(MemoryStream& s, const std::string& tekst, int maxlen);
std::string leesvastestring(MemoryStream& s, int maxlen);
