#pragma once
// Aggregates over the draws of one experiment of the random-number lab: every
// record is an experiment, its draws stand in consecutive variables, and V in
// an aggregate's body stands for the draw at hand.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"
#include "formula/bytecode.h"

// The number of draws of one experiment, and the variable index of the
// first draw's column (-1 while the lab is closed). The lab sets both.
extern int32_t aantaltrekkingen;
extern int32_t eerstetrekking;

// Draw aggregates nest at most this deep (an aggregate in the body of another).
inline constexpr int maxtrekdiepte = 2;

// Code opcodes that open a body ending at its own end mark 215.
bool istrekkingcode(uint8_t op);

// The body of the draw aggregate whose opcode stands at code[pos]: its end
// mark 215 at the same depth (`einde`), and the V references that belong to
// this aggregate as offsets from pos + 1 (nested aggregates bind their own).
// False when the body has no end mark.
bool zoeklichaam(const uint8_t* code, size_t lengte, size_t pos, size_t& einde, std::vector<size_t>& trekkingen);

// The body of one aggregate, evaluated with its V standing for each of the
// variables `van`..`tot` in turn, its values appended to `waarden` in that
// order; a draw that fails clears `gelukt`. True when a value is missing.
// One call per aggregate, so that the body's set-up is not made per draw.
class tlichaam {
public:
    virtual bool evalueer(int32_t van, int32_t tot, std::vector<ext>& waarden, bool& gelukt) = 0;

    // The same values made in the same order, but only added up in that
    // order (`som`) or counted where not 0 (`tel`) into `uitkomst`, with
    // `ontbreekt` the answer `evalueer` gives. False when the body cannot,
    // and nothing has run.
    enum class tvouw { som, tel };
    virtual bool vouw(tvouw, int32_t, int32_t, ext&, bool&, bool&) { return false; }

protected:
    ~tlichaam() = default;
};

enum class taggregaatuitkomst {
    goed,       // the result is on the stack
    mislukt,    // the formula is missing: success flag cleared
    rekenfout,  // an arithmetic fault: missing value, success flag kept
};

// The result of a sum, mean or count from `tlichaam::vouw` over `aantal`
// draws, as the aggregate makes it from the kept values.
inline taggregaatuitkomst gevouwenresultaat(uint8_t op, ext uitkomst, int64_t aantal, bool ontbreekt, bool gelukt,
                                            ext& r)
{
    r = ontbrekend;
    if (gelukt && !ontbreekt && aantal > 0) {
        r = op == opgemdeel ? uitkomst / static_cast<int32_t>(aantal) : uitkomst;
        if (!std::isfinite(r))
            return taggregaatuitkomst::rekenfout;
    }
    return gelukt ? taggregaatuitkomst::goed : taggregaatuitkomst::mislukt;
}

// The draws an aggregate with bounds lo..hi (from 1) runs over, by the
// current `aantaltrekkingen` and `eerstetrekking`: none, the variables
// van..tot, or a first draw that names no variable. `afgekapt`: the range
// runs past the last variable a reference can name; the draws before it run.
struct ttrekkinggrenzen {
    enum { leeg, reeks, mislukt } soort = leeg;
    int32_t van = 0, tot = -1;
    bool afgekapt = false;
};
// Ops without bounds take every draw and ignore lo and hi.
ttrekkinggrenzen bepaaltrekkinggrenzen(uint8_t op, ext lo, ext hi);
// The aggregate over draws found before, its result in `r` when `goed`.
taggregaatuitkomst voertrekkingaggregaatuit(uint8_t op, const ttrekkinggrenzen& grenzen, ext& r, bool& gelukt,
                                            std::vector<ext>& waarden, tlichaam& lichaam);

// Runs the draw aggregate `op` over the draws of the record with the stack
// `stapel` (positions 1..25, `sp` the top), which holds the bounds of the
// aggregates that take them. `waarden` is scratch space. A draw that fails
// clears `gelukt`; the aggregate still runs every draw.
taggregaatuitkomst voertrekkingaggregaatuit(uint8_t op, ext* stapel, int& sp, bool& gelukt, std::vector<ext>& waarden,
                                            tlichaam& lichaam);
