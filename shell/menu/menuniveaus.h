#pragma once
// What each level of the start menu shows: its title, help topic and tiles,
// and the pop-up lists of the main menu's group tiles. Each tile is shown
// when its switch in the active profile is on.
#include <cstdint>
#include <span>

#include "core/profile/instelobject.h"

using tschakelaar = bool tinstelobject::*;

struct tmenutegeldef {
    int positie;            // 1 to 10
    const char* tekst;
    int32_t code;
    tschakelaar schakelaar;
    const char* plaatje;    // picture name prefix; frames eerste to eerste + 5
    int eerste;
    const char* plaatjerechts = nullptr; // one-column levels: pictures right of the tile
};

struct tlijstdef {
    const char* naam;
    int32_t code;
    tschakelaar schakelaar;
};

struct tmenuniveaudef {
    int32_t niveau;
    const char* titel;
    int32_t helpnummer;
    std::span<const tmenutegeldef> tegels;
};

// The main menu (0) and the group levels; nullptr for any other level.
const tmenuniveaudef* zoekmenuniveau(int32_t niveau);

// The pop-up list of the main-menu tile at `positie` (2 to 9); empty for others.
std::span<const tlijstdef> hoofdmenulijst(int positie);

// Codes that change the menu's level instead of closing it.
bool isgroepcode(int32_t code);

// Every group level that has tiles, in menu order.
std::span<const int32_t> groepniveaus();

// The default hover pictures of a tile.
inline constexpr const char* standaardplaatje = "STAT";
