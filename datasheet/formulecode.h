#pragma once
// Formulas over the current data set as the data sheet's dialogs use them:
// compiling a typed text with the engine's message and position, the record
// filter by a condition, and filling a variable record by record.
#include <cstdint>
#include <string>

#include "formula/bytecode.h"

class tsetup;
class tvariabele;

// One compiled formula; the code is the engine's and is patched by the
// aggregates before it is evaluated.
struct tformulecode {
    std::string code;
    tconstanten constanten{};
    int aantalconstanten = 0;
    bool gelukt = false;
    std::string fout;      // the engine's message when not `gelukt`
    int foutpositie = -1;  // in the text as typed, from 0; -1 when it has no place
};

// Compiles the text against the data set's variables (an exception of the
// engine counts as a failure).
tformulecode vertaalformuletekst(const tsetup& d, const std::string& tekst);

// The condition as the filter compiles it: "als(" + condition + " ;1 ; 0)".
std::string filtervoorwaarde(const std::string& conditie);

// The condition typed in a formula filter, trimmed and wrapped. An empty
// text compiles to no code and counts as success (the filter then changes
// nothing). The error position points into the text as typed.
tformulecode vertaalfilter(const tsetup& d, const std::string& tekst);

// Excludes every selected record for which the condition does not hold
// (a failed evaluation or a missing result counts as not holding); the
// aggregates are computed over the data set first. Excluded records stay
// excluded. Gives the number of excluded records; no code changes nothing.
int pasformulefiltertoe(tsetup& d, tformulecode& c);

// A computed value as it goes into an integer or categorical cell: rounded
// to the nearest whole number with halves to the even neighbour, or the
// missing value when the evaluation failed or the value does not fit.
int32_t naargeheel(ext x, bool gelukt);
// And into a decimal cell: the missing value for a failure.
ext naarreeel(ext x, bool gelukt);

// Fills `doel` from the compiled formula, record by record from the last to
// the first (record number i + 1). With `alleenselectie` excluded records
// keep their values. The aggregates must have been computed.
void voertransformatieuit(tsetup& d, tvariabele& doel, const tformulecode& c, bool alleenselectie);

// What the formula editor's OK does with a formula for a target: compiled,
// aggregates computed, the target filled, the formula kept with the
// variable and its summary recomputed. False with the message ("Foute
// formule" and the engine's reason) when it does not compile; then nothing
// changes.
bool berekenformule(tsetup& d, tvariabele& doel, const std::string& tekst, bool alleenselectie,
                    std::string& melding);

// The formula that last filled a variable (empty for a new one); kept with
// the variable and its copies, not in the data file.
const std::string& opgeslagenformule(const tvariabele& v);

// The variable the formula editor proposes as its target, per data set.
// Looked up again on every use, so a variable that a restructuring replaced
// is found through its copy and a removed one is forgotten.
void zetformuledoel(const tsetup* d, const tvariabele* v);
tvariabele* formuledoel(const tsetup* d);
