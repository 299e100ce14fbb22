#pragma once
// Every module of the program by its code: the window that shows it, the
// name the user knows it by, and the title label and page its starter gives
// the window. The starters themselves are registered by the module libraries
// (shell/base/modulestart.h); a code without one is not in this version yet.
// Codes that are not in the table open nothing.
#include <cstdint>
#include <span>

struct tmodule {
    int32_t code;
    const char* venster; // the window class
    const char* naam;    // the name the user knows it by
    const char* titel;   // the window's title label; null: its own
    int32_t pagina;      // the page it opens on; -1: its own
};

std::span<const tmodule> moduletabel();
// The row of the code, or null.
const tmodule* zoekmodule(int32_t code);
