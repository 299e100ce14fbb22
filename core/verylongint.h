#pragma once
// Signed integers of any size in base 1000, for the numbers of possibilities
// of counting problems (factorials, variations, combinations) shown exactly
// or to their leading digits. Every operation gives a new value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

// 1000^0 .. 1000^100, filled when the program starts.
extern const std::array<ext, 101> machtenvan1000;

class tverylongint {
public:
    // True for zero and positive values.
    bool positief = true;
    // Least significant first; normalised: each in 0..999, no zero group
    // above the first non-zero one, zero as one group 0.
    std::vector<int32_t> groepen{0};

    static tverylongint Create(int32_t n);
    static tverylongint createnul();
    // The integer part of x; a value within 1e-8 below a whole number counts
    // as that number. Beyond 64 bits, the shortest decimal digits that give x
    // back, with zeros below them. OverflowError for a value that is no number.
    static tverylongint createwaarde(ext x);
    // e^l exact in its leading digits, lower groups 0. OverflowError when the
    // result would need more than `maxgroepen` groups.
    static tverylongint createreal(ext l);

    static tverylongint optellen(const tverylongint& a, const tverylongint& b);
    static tverylongint aftrekken(const tverylongint& a, const tverylongint& b);
    static tverylongint vermenigvuldig(const tverylongint& a, const tverylongint& b);
    // a × g × 1000^j, not carried; the groups hold a[i] × |g| and the sign
    // is that of the product.
    static tverylongint vermenigvuldiggroep(const tverylongint& a, int32_t j, int32_t g);
    // q = a / b truncated toward zero (exact when b divides a); zero when b
    // is zero.
    static void deel(const tverylongint& a, const tverylongint& b, tverylongint& q);

    // ln |value|; OverflowError for zero.
    ext alsreal() const;
    // Decimal digits with a blank between groups of three (none in a text
    // shorter than six characters), "-" in front of a negative value.
    void alstekst(std::string& tekst) const;
    std::string alstekst() const;

    void normaliseer();
    void verwerkoverdracht();
    bool isnul() const;

    // Largest number of groups a value may get from `createreal` or a shift.
    static constexpr int32_t maxgroepen = 1000000;
};

// n! for n >= 0, kept for the rest of the run: built on first use and grown
// on demand, one group multiplication per new entry. RangeError outside
// 0..10000.
const tverylongint& faculteiten(int32_t n);
