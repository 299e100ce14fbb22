#pragma once
// Numbers typed by the user in, numbers shown to the user out. Every text
// written here uses `systeemdecimaalteken`; readers accept a comma or a point.
// Non-finite values never reach a text: writers show them as "*".
#include <cstdint>
#include <string>

#include "core/base/ext80.h"

// Digits value of `getalnaartekst` when it is given no count of decimals.
inline constexpr int cijfers = 12;

// The system's date separator; `normaliseerdatum` puts it into date texts.
extern char systeemdatumteken;

// Reading. Empty text: `leesgetal` gives the missing real and false (message
// untouched); `leesgeheelgetal` gives the missing integer and true. A bad text
// gives false and "<text> is geen correct getal".
bool leesgetal(const std::string& tekst, ext& waarde, std::string& melding);
bool leesgeheelgetal(const std::string& tekst, int32_t& waarde, std::string& melding);
// Reads the word that starts at 1-based `positie` (blanks before it skipped)
// and ends at the next blank or at `laatstepositie`; `positie` ends one past
// that blank. False when the word is empty or no number.
bool leesvolgendgetal(int laatstepositie, const std::string& tekst, std::string& woord, int& decimalen,
                      int& positie, ext& waarde);
// A typed list of numbers with single blanks between them, or "" when it holds a letter.
std::string schoonlijst(const std::string& tekst);
std::string normaliseerdatum(const std::string& tekst);

// Writing reals.
std::string getalnaartekst(int n, ext x);
std::string getaltekstminspatie(int n, ext x);
std::string getaltekstduizend(int n, ext x);
std::string getalmetdecimalen(int n, ext x);
std::string getalkort(int n, ext x);
std::string verwijdernullen(const std::string& tekst);
std::string getaltekstbeperkt(int maxlengte, int maxdecimalen, ext x);
std::string klassegrenstekst(int breedte, int n, double a, double b);

// Writing integers.
std::string strbreedte(int32_t i, int breedte);
std::string tweecijfers(int32_t i);
std::string duizendtallen(int32_t i);
std::string getalmetspaties(int32_t i);
std::string inttekstpunt(int32_t i);

// Round: the nearest whole number, a half to the even neighbour, kept within
// 32 bits; a value that is not a number gives 0.
int32_t rondaf(ext x);
// Rounding through the decimal text.
ext afronden(int n, ext x);
ext afrondenmin(int n, ext x);
ext afrondenplus(int n, ext x);
int aantaldecimalen(ext x);
// 10^k for k in -20..20; RangeError outside.
ext machtvantien(int k);

// Fixed point with n decimals (n < 0 or n > 18 gives 2), right-aligned in
// `minbreedte`. Exact decimal ties round away from zero; "-0" is never written.
std::string vastetekst(int n, ext x, int minbreedte = 0);
// Shortest text with at most 15 significant digits: fixed from 0.0001 up to
// 15 integer digits, otherwise mantissa and "E" exponent (1E20, 1,5E-6).
std::string algemenetekst(ext x);
