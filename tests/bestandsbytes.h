#pragma once
// Whole files as bytes, for the fixture tests.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<uint8_t> leesbytes(const std::string& pad)
{
    std::ifstream f(pad, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
