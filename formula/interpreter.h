#pragma once
// Runs compiled formula code for one record.
#include <string>

#include "core/base/ext80.h"
#include "formula/bytecode.h"

class tsetup;
class tpersoon;
class tgegrecord;

// The value of `code` (from `vertaalformule`, after `berekenaggregaten` when
// it holds "@" aggregates) for `record` (none reads as missing cells) with
// record number `recordnummer` (1 for the first). `gelukt` turns false when
// the formula is missing: a missing operand of a binary operator, a function
// outside its domain, a failed draw; the result is then the missing value.
// An arithmetic fault (division by zero, a logarithm or root out of domain,
// an overflow, more than 25 values at once) also gives the missing value, but
// leaves `gelukt` true. No NaN or infinity is ever returned.
ext evalueerformule(const std::string& code, const tconstanten& constanten, bool& gelukt, const tsetup& setup,
                    tgegrecord& werkcel, const tpersoon* record, ext recordnummer);

// a to the power b: by repeated squaring for a whole b, else exp(b ln a); the
// missing value when the result is not a finite number.
ext machtsverheffen(ext a, ext b);
