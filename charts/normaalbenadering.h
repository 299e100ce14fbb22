#pragma once
// The normal approximation of a class table: every record is one class,
// one variable gives the class values and another their frequencies. The
// table's mean and standard deviation give each class the frequency a
// normal distribution expects between the bounds halfway to its
// neighbours; "OK" adds those as a new variable, with the records sorted
// by class value.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

struct tnormaalbenadering {
    bool geldig = false;
    int32_t totaal = 0;  // N, the sum of the frequencies
    ext somfx = 0, somfxx = 0;
    ext gemiddelde = 0, standaarddeviatie = 0;
    std::string fout;  // for the status bar; only the last fault met
    // The classes in ascending order of value (records without a value
    // last, as the missing value): the record each came from, its value
    // and its frequency, later its expected frequency.
    std::vector<int> record;
    std::vector<ext> waarde;
    std::vector<ext> gewicht;
    std::vector<ext> grenzen;  // k + 1 bounds for k classes (empty below 2)
    std::string intervallen;   // the memo line of the bounds
    int decimalen = 1;         // the value variable's display decimals + 1
};

// Computes everything without moving the records. Without a frequency
// variable the bounds are still given, but nothing is valid.
tnormaalbenadering berekennormaalbenadering(const tsetup& d, const tvariabele* waarde, const tvariabele* frequentie);

// The name of the new variable: "Normale benadering", then "Normale
// benadering2", 3 ... while the data set has one of that name.
std::string normaalbenaderingnaam(const tsetup& d);

// "OK": adds the variable of expected frequencies (its comment gives the
// mean and the standard deviation), sorts the records by class value and
// fills it. False, with nothing changed, unless the table is valid. The
// pointers are set to the variables' new instances.
bool voegnormaalbenaderingtoe(tsetup& d, tvariabele*& waarde, tvariabele*& frequentie, tvariabele** nieuw = nullptr);
