#pragma once
// The "@" aggregates over every record of a data set, computed once between
// compiling a formula and evaluating it record by record.
#include <string>

#include "formula/bytecode.h"

class tsetup;

// Evaluates the argument of every "@" aggregate of `code` over all records of
// `setup` (inner aggregates first), stores the result in the aggregate's
// constant and patches the code so that the interpreter takes it. Records
// whose argument fails or is missing are left out. A second call changes nothing.
void berekenaggregaten(const tsetup& setup, std::string& code, tconstanten& constanten);
