#pragma once
// The parent of a node in a tree whose nodes own their children.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The node among `knopen` that holds `knoop` in its list `kinderen`, its
// place there in `*index` (-1 when there is none); null for the root or a
// node outside the tree.
template <class Tak>
Tak* zoekouderin(const std::vector<Tak*>& knopen, std::vector<std::unique_ptr<Tak>> Tak::*kinderen,
                 const Tak* knoop, int32_t* index)
{
    if (index)
        *index = -1;
    for (Tak* t : knopen) {
        const auto& lijst = t->*kinderen;
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].get() == knoop) {
                if (index)
                    *index = static_cast<int32_t>(i);
                return t;
            }
    }
    return nullptr;
}
