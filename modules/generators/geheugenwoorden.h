#pragma once
// The memory game's table of 1001 Dutch words and short word groups.
#include <array>

inline constexpr int geheugenaantalwoorden = 1001;
const std::array<const char*, geheugenaantalwoorden>& woordenlijst();
