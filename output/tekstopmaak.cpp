#include "output/tekstopmaak.h"

#include "core/base/codepage.h"

std::string printkop(const std::string& gebruiker, const std::string& datum)
{
    return " Uitvoer van Quibex " + gebruiker + "    " + datum;
}

namespace {

// The text after a tab or line break, at most maxprintstuk characters.
std::string naafsplitsing(const std::string& s) { return cplinks(s, maxprintstuk); }

} // namespace

std::vector<tprintpagina> deelinpaginas(const std::vector<std::string>& regels, const tprintmaten& maten,
                                        const std::string& kop)
{
    std::vector<tprintpagina> paginas;
    const int lh = regelafstand(maten);
    const int tab = maten.dpix / 2;
    // The header stands at lh and the first line at 2 lh; a page that cannot
    // hold a line below its header would start a new page for every line.
    if (lh <= 0 || tab <= 0 || maten.paginahoogte < 4 * lh || !maten.breedte)
        return paginas;
    int y = 0;
    auto nieuwepagina = [&] {
        paginas.emplace_back();
        paginas.back().stukken.push_back({10, lh, kop});
        y = 2 * lh;
    };
    nieuwepagina();
    for (const std::string& regel : regels) {
        if (maten.paginahoogte < y + 2 * lh)
            nieuwepagina();
        // Each part before a carriage return is a printed line of its own;
        // a page break falls only between the lines of the list.
        std::string rest = regel;
        while (true) {
            const size_t cr = rest.find('\r');
            std::string stuk = cr == std::string::npos ? rest : rest.substr(0, cr);
            int x = 10;
            for (size_t t = stuk.find('\t'); t != std::string::npos; t = stuk.find('\t')) {
                const std::string voor = stuk.substr(0, t);
                paginas.back().stukken.push_back({x, y, voor});
                x += maten.breedte(voor);
                x = (x / tab + 1) * tab;
                stuk = naafsplitsing(stuk.substr(t + 1));
            }
            paginas.back().stukken.push_back({x, y, stuk});
            if (cr == std::string::npos)
                break;
            y += lh;
            rest = naafsplitsing(rest.substr(cr + 1));
        }
        y += lh;
    }
    return paginas;
}
