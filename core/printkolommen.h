#pragma once
// The columns of data-sheet printing: one per printed variable, with the
// width the printer form computes for it.
#include <cstdint>
#include <string>
#include <vector>

class tmycolumn {
public:
    std::string naam;
    int32_t breedte = 0;   // in characters
    uint8_t vlaggen = 0;   // cleared in a new column
};

// The columns of the data-sheet print being made; empty at start.
extern std::vector<tmycolumn> printlijst;
