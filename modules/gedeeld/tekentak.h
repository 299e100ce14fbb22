#pragma once
// What a branch of a drawn tree (the free tree, the decision tree) holds
// whatever tree it is in: its place, its name and its probability, and how
// their node records on disk carry them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/errors.h"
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

// A node at depth `niveau` of a tree at most `maxdiepte` levels deep, with
// the opening of its record read; a deeper one is refused.
template <class T>
std::unique_ptr<T> leestak(MemoryStream& s, int32_t niveau, int32_t maxdiepte)
{
    if (niveau > maxdiepte)
        throw ReadError("boom te diep");
    auto t = std::make_unique<T>();
    t->niveau = niveau;
    leestakbegin(s, *t);
    return t;
}

// The child count that closes a node record, then the children, each read
// by `leeskind` into `kinderen`. A count more than the bytes left can hold
// at `minknoop` bytes a record is refused before anything is read; a count
// below zero is a leaf.
template <class T, class Lees>
void leestakkinderen(MemoryStream& s, size_t minknoop, std::vector<std::unique_ptr<T>>& kinderen, Lees leeskind)
{
    const int32_t n = s.leesaantal(minknoop, INT32_MAX, "takken", tnegatiefaantal::geen);
    for (int32_t i = 0; i < n; ++i)
        kinderen.push_back(leeskind());
}

// The child count, then each child's record as `schrijfkind` writes it.
template <class T, class Schrijf>
void schrijftakkinderen(MemoryStream& s, const std::vector<std::unique_ptr<T>>& kinderen, Schrijf schrijfkind)
{
    s.writeI32(static_cast<int32_t>(kinderen.size()));
    for (const auto& k : kinderen)
        schrijfkind(*k);
}
