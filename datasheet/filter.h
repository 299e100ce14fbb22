#pragma once
// The record filter by value or by label: one condition on one variable
// that only ever excludes records, so successive filters combine as AND.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "datasheet/relatieteksten.h"

class tsetup;
class tvariabele;

// Which page of the filter dialog a variable gets: its labels or options,
// or a comparison with a typed number.
enum class tfilterpagina { label, getal };
tfilterpagina filterpagina(const tvariabele& v);

// The relations in the order of the dialog's list; `ontbreekt` ("**")
// keeps exactly the records whose value is missing.
enum class trelatie { kleiner, kleinergelijk, gelijk, grotergelijk, groter, ontbreekt };

// Records already excluded stay excluded; each function gives the data
// set's number of excluded records afterwards.

// Page "getal": a missing value stays selected under every relation but
// "**", which keeps only missing values.
int pasgetalfiltertoe(tsetup& d, const tvariabele& v, trelatie r, ext waarde);
// Page "label": a record stays when its value is one of `waarden`.
int paslabelfiltertoe(tsetup& d, const tvariabele& v, const std::vector<int32_t>& waarden);
// Page "label" of a multipoint variable: a record stays when it shares an
// option with the chosen code characters (an empty cell never does).
int pasoptiefiltertoe(tsetup& d, const tvariabele& v, const std::string& codes);

// The dot preview of page "getal": the selected records' values counted
// into columns of 7 pixels along the axis from `links` to `rechts` pixels,
// which stands for the values `start` to `eind`.
struct tfiltervoorbeeld {
    std::vector<int32_t> kolommen;
    int32_t grootste = 0;
    int32_t perstip = 1;  // records per dot
};
inline constexpr int voorbeeldkolombreedte = 7;
tfiltervoorbeeld berekenfiltervoorbeeld(const tsetup& d, const tvariabele& v, ext start, ext eind, int links,
                                        int rechts, int ashoogte);
