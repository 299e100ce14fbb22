#pragma once
// Runs compiled formula code for one record, or prepared once for many.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "formula/bytecode.h"

class tsetup;
class tpersoon;
class tgegrecord;

// A formula that is one sum, mean or count over the draws of the lab's
// experiment ("Som(V)", "Tel(V = 6)") whose draws are whole cells, each
// alone or compared with a whole constant: made from the cells' values
// themselves, as the prepared formula makes it from the record.
struct ttrekkingvouw {
    int32_t van = 0, tot = -1;  // the variables of the first and the last draw
    bool gemiddelde = false;    // the sum divided by the number of draws
    bool tel = false;           // a count of the values (or conditions) other than 0
    uint8_t voorwaarde = 0;     // the condition's opcode, 0 for the value alone
    int64_t constante = 0;

    // The sum or count over w[0] .. w[tot - van], the values the cells of a
    // whole record hold. A missing value sets `ontbreekt` and, in a
    // condition, clears `gelukt`.
    int64_t vouw(const int32_t* w, bool& ontbreekt, bool& gelukt) const;
    // The same for values none of which is missing.
    int64_t vouwvolledig(const int32_t* w) const;
    // What the formula gives from that; `gelukt` as `evalueer` leaves it.
    ext waarde(int64_t a, bool ontbreekt, bool& gelukt) const;
};

// The code of a formula (from `vertaalformule`, after `berekenaggregaten`
// when it holds "@" aggregates) prepared for evaluation over the records of
// `setup`: every position of the code is decoded once and every variable's
// cell is found once, so an evaluation does no set-up and no allocation of
// its own. The code, the constants and the setup's variables are taken as
// they stand now; prepare again after any of them changes.
class tformuleprogramma {
public:
    tformuleprogramma(const std::string& code, const tconstanten& constanten, const tsetup& setup);
    ~tformuleprogramma();
    tformuleprogramma(const tformuleprogramma&) = delete;
    tformuleprogramma& operator=(const tformuleprogramma&) = delete;

    // The value for `record` (none reads as missing cells) with record number
    // `recordnummer` (1 for the first). `gelukt` turns false when the formula
    // is missing: a missing operand of a binary operator, a function outside
    // its domain, a failed draw; the result is then the missing value. An
    // arithmetic fault (division by zero, a logarithm or root out of domain,
    // an overflow, more than 25 values at once) also gives the missing value,
    // but leaves `gelukt` true. No NaN or infinity is ever returned.
    ext evalueer(bool& gelukt, const tpersoon* record, ext recordnummer);
    // Whether the formula is such a fold over the draws, as the lab's number
    // of draws and first draw now stand; it is then described in `vouw`.
    bool trekkingvouw(ttrekkingvouw& vouw);

    struct Data;

private:
    std::unique_ptr<Data> d_;
};

// The same for one evaluation: prepares the code and runs it once. Loops over
// records prepare a `tformuleprogramma` instead. `werkcel` is scratch space
// the callers keep; the cells are read without it.
ext evalueerformule(const std::string& code, const tconstanten& constanten, bool& gelukt, const tsetup& setup,
                    tgegrecord& werkcel, const tpersoon* record, ext recordnummer);

// a to the power b: by repeated squaring for a whole b, else exp(b ln a); the
// missing value when the result is not a finite number.
ext machtsverheffen(ext a, ext b);
