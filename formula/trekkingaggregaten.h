#pragma once
// Aggregates over the draws of one experiment of the random-number lab: every
// record is an experiment, its draws stand in consecutive variables, and V in
// an aggregate's body stands for the draw at hand.
#include <cstddef>
#include <cstdint>

#include "core/base/ext80.h"
#include "formula/bytecode.h"

class tsetup;
class tpersoon;
class tgegrecord;

// The number of draws of one experiment, and the variable index of the
// first draw's column (-1 while the lab is closed). The lab sets both.
extern int32_t aantaltrekkingen;
extern int32_t eerstetrekking;

// Draw aggregates nest at most this deep (an aggregate in the body of another).
inline constexpr int maxtrekdiepte = 2;

// Code opcodes that open a body ending at its own end mark 215.
bool istrekkingcode(uint8_t op);

// What the interpreter passes on to a body it evaluates.
struct tformulecontext {
    const tconstanten& constanten;
    const tsetup& setup;
    tgegrecord& werkcel;
    const tpersoon* record;
    ext recordnummer;
};

enum class taggregaatuitkomst {
    goed,       // the result is on the stack
    mislukt,    // the formula is missing: success flag cleared
    rekenfout,  // an arithmetic fault: missing value, success flag kept
};

// Runs the draw aggregate whose opcode stands at code[pos] with the stack
// `stapel` (positions 1..25, `sp` the top). On `goed` pos is at the end mark.
// A draw that fails clears `gelukt`; the aggregate still runs every draw.
taggregaatuitkomst voertrekkingaggregaatuit(const uint8_t* code, size_t lengte, size_t& pos, ext* stapel, int& sp,
                                            bool& gelukt, const tformulecontext& context);
