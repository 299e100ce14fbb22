#pragma once
// Dates typed as text, read in one of the program's eight day-month-year
// orders, and their day numbers: day 0 is 30-12-1899.
#include <cstdint>
#include <string>

inline constexpr int aantaldatumformaten = 8;
// "d-m-yy", "m-d-yy", "d-m-yyyy", "m-d-yyyy", "yy-d-m", "yy-m-d", "yyyy-d-m", "yyyy-m-d".
extern const char* const datumformaten[aantaldatumformaten];

// Day number of a valid date (year 1..9999), else false.
bool datumnaardag(int jaar, int maand, int dag, int32_t& dagnummer);

// Reads three numbers separated by `scheiding` in the order of format 0..7.
// A year of one or two digits lies within 50 years before and 49 after
// `huidigjaar`. False for anything that is no valid date.
bool leesdatum(const std::string& tekst, int formaat, char scheiding, int huidigjaar, int32_t& dagnummer);

// The current year of the system clock.
int huidigjaar();
