#pragma once
// The sheet's registries by name: a set entry replaces the one of its name,
// an empty one takes it out.
#include <map>
#include <string>
#include <utility>

template <class F>
void zetinregister(std::map<std::string, F>& tabel, const std::string& naam, F f)
{
    if (f)
        tabel[naam] = std::move(f);
    else
        tabel.erase(naam);
}
