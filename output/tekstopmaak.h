#pragma once
// Text output on printer pages: where each piece of each line stands, with
// a tab stop every half inch from the page's left edge, a header on every
// page and a new page when the next line would not fit. Plain: the printer
// window draws the pieces; tests check the places.
#include <functional>
#include <string>
#include <vector>

struct tprintstuk {
    int x = 0, y = 0;
    std::string tekst; // UTF-8
};

struct tprintpagina {
    std::vector<tprintstuk> stukken; // the header first
};

struct tprintmaten {
    int dpix = 600, dpiy = 600;  // the printer's resolution
    int hoogtex = 0;             // height of "X" in the printer font, dots
    int paginahoogte = 0;        // dots
    std::function<int(const std::string&)> breedte; // printed width of a text, dots
};

// The header of every page: " Uitvoer van Quibex ", the user name, four
// blanks and the date.
std::string printkop(const std::string& gebruiker, const std::string& datum);

// The pages of the lines. Empty (no page at all) when the page cannot hold
// the header and one line, so that a caller never prints endless pages.
std::vector<tprintpagina> deelinpaginas(const std::vector<std::string>& regels, const tprintmaten& maten,
                                        const std::string& kop);

// Line advance: the height of "X" plus a tenth of an inch.
inline int regelafstand(const tprintmaten& m) { return m.hoogtex + m.dpiy / 10; }

// Texts after a tab or a line break are cut to this many characters.
inline constexpr size_t maxprintstuk = 255;
