#pragma once
// The players of the timing experiments' results as a category variable:
// each name a code, numbered in the order the names first appear.
#include <cstdint>
#include <string>
#include <vector>

class tvariabele;

class tspelercodes {
public:
    explicit tspelercodes(tvariabele& speler) : speler_(speler) {}

    // The code of `naam`, from 1; a name not seen before gets the next code
    // and its label.
    int32_t code(const std::string& naam);

private:
    tvariabele& speler_;
    std::vector<std::string> namen_;
};
