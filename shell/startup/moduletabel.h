#pragma once
// Every module of the program by its code: the window that shows it and the
// starter that opens it. Codes that are not in the table open nothing.
#include <cstdint>
#include <span>

using tstarter = void (*)(int32_t code);

struct tmodule {
    int32_t code;
    const char* venster;  // the window class
    const char* naam;     // the name the user knows it by
    tstarter starter;     // null: not in this version yet
};

std::span<const tmodule> moduletabel();
// The row of the code, or null.
const tmodule* zoekmodule(int32_t code);
