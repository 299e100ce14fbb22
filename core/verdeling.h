#pragma once
// A theoretical probability distribution: a kind, a colour, three integer and
// three real parameters and a drawing option. Gives its moments, distribution
// function, density or probability, the heights a chart's axis needs and its
// display texts. Quantities that do not exist for the parameters are
// `ontbrekend`; errors of the special functions pass through.
#include <cstdint>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

// The kinds, by `soort`.
enum : int32_t {
    verdelingNormaal = 0,
    verdelingBinomiaal = 1,
    verdelingHypergeometrisch = 2,
    verdelingGeometrisch = 3,
    verdelingPoisson = 4,
    verdelingExponentieel = 5,
    verdelingT = 6,
    verdelingChikwadraat = 7,
    verdelingF = 8,
    verdelingBernoulli = 9,
    verdelingBeta = 10,
};

// Bytes of one stored distribution: five i32, three 80-bit reals, one byte.
inline constexpr size_t verdelingRecordGrootte = 5 * 4 + 3 * Ext80Size + 1;

class tverdeling {
public:
    int32_t soort = 0;
    int32_t kleur = 0;
    int32_t geheel1 = 0;
    int32_t geheel2 = 0;
    int32_t geheel3 = 0;
    ext reeel1 = 0;
    ext reeel2 = 0;
    ext reeel3 = 0;
    uint8_t gevuld = 0;

    // A stream that ends early leaves the fields not reached at zero; a real
    // whose bytes are no finite number is read as zero.
    static tverdeling leesuitstream(MemoryStream& s);
    void schrijfnaarstream(MemoryStream& s) const;

    ext verwachting() const;
    ext standaardafwijking() const;
    // P(X <= x); discrete kinds take the whole number at or below x.
    ext verdelingsfunctie(ext x) const;
    // Density, or P(X = k) for discrete kinds with x rounded half to even.
    ext dichtheid(ext x) const;
    // Height of the density at its mode; m is left alone for kinds without
    // one and when that height does not exist.
    void maxdichtheid(ext& m) const;
    // Highest density or probability on [low, high]; ymin becomes 0.
    void maxdichtheidtussen(ext low, ext high, ext& ymin, ext& ymax) const;

    std::string formuletekst() const;
    std::string soortnaam() const;
    std::string parametertekst() const;
};
