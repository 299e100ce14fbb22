#pragma once
// What a branch of a drawn tree (the free tree, the decision tree) holds
// whatever tree it is in: its place, its name and its probability, and how
// their node records on disk carry them.
#include <cstdint>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

struct ttekentak {
    std::string naam;
    std::string kanstekst;
    int32_t x = 0, y = 0;
    int32_t dx = 0, dy = 0;
    int32_t bandboven = 0, bandonder = 0;
    ext kans = 0.5L;
    ext padkans = 0;
    int32_t teller = 1, noemer = 2;
    bool isbreuk = false;
    bool isprocent = false;
};

// A node record opens with x, y, dx, dy (i32), the name and the probability
// text (short strings); the tree's own texts follow.
void leestakbegin(MemoryStream& s, ttekentak& t);
void schrijftakbegin(MemoryStream& s, const ttekentak& t);
// After those texts: the band (2 x i32), probability and path probability
// (10 bytes each), numerator and denominator (i32), fraction and percent
// flags (u8).
void leestakkans(MemoryStream& s, ttekentak& t);
void schrijftakkans(MemoryStream& s, const ttekentak& t);
