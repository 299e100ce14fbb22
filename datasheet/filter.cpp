/*
 * Narrows the selection of records by one variable and computes the data for the dot preview. The
 * three apply functions differ only in the test they hand to filterrecords, which reads the cell
 * of each record still selected, stores the verdict in meetellen and returns the number of
 * excluded records. The preview reads the same selection flags but changes nothing.
 */
#include "datasheet/filter.h"

#include <algorithm>
#include <cmath>

#include "core/setup.h"
#include "core/vars.h"

namespace {

template <class Blijft>
int filterrecords(tsetup& d, const tvariabele& v, Blijft blijft)
{
    int uit = 0;
    tgegrecord w;
    for (const auto& p : d.personen->items()) {
        // The test runs only for records still selected, so a filter can clear meetellen but not
        // set it again. The count below also includes records excluded by earlier filters.
        if (p->meetellen) {
            d.leeswaarde(v, p.get(), w);
            p->meetellen = blijft(w);
        }
        if (!p->meetellen)
            ++uit;
    }
    // The selection may have changed, so results derived from it are marked stale.
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    return uit;
}

} // namespace

tfilterpagina filterpagina(const tvariabele& v)
{
    switch (v.soort) {
    case soortmultipunt:
    case soortcategorie:
        return tfilterpagina::label;
    case soortgeheel:
        return v.toonlabels ? tfilterpagina::label : tfilterpagina::getal;
    default:
        return tfilterpagina::getal;
    }
}

int pasgetalfiltertoe(tsetup& d, const tvariabele& v, trelatie r, ext waarde)
{
    const bool reeel = v.soort == soortreal;
    return filterrecords(d, v, [&](const tgegrecord& w) {
        const bool ontbreekt = reeel ? w.realwaarde == ontbrekend : w.intwaarde == ontbrekendint;
        if (r == trelatie::ontbreekt)
            return ontbreekt;
        // This comes before the comparisons because the missing mark is itself a number and would
        // otherwise be compared with waarde.
        if (ontbreekt)
            return true;
        const ext x = reeel ? w.realwaarde : static_cast<ext>(w.intwaarde);
        switch (r) {
        case trelatie::kleiner: return x < waarde;
        case trelatie::kleinergelijk: return x <= waarde;
        case trelatie::gelijk: return x == waarde;
        case trelatie::grotergelijk: return x >= waarde;
        case trelatie::groter: return x > waarde;
        default: return false;
        }
    });
}

int paslabelfiltertoe(tsetup& d, const tvariabele& v, const std::vector<int32_t>& waarden)
{
    return filterrecords(d, v, [&](const tgegrecord& w) {
        return std::find(waarden.begin(), waarden.end(), w.intwaarde) != waarden.end();
    });
}

int pasoptiefiltertoe(tsetup& d, const tvariabele& v, const std::string& codes)
{
    tset64 gekozen = 0;
    // A code outside the set table chooses nothing.
    if (!tekstnaarset(codes, gekozen))
        gekozen = 0;
    // With an empty mask every intersection is 0, so all records end up excluded.
    return filterrecords(d, v, [&](const tgegrecord& w) { return (w.setwaarde & gekozen) != 0; });
}

tfiltervoorbeeld berekenfiltervoorbeeld(const tsetup& d, const tvariabele& v, ext start, ext eind, int links,
                                        int rechts, int ashoogte)
{
    tfiltervoorbeeld u;
    // An axis from 0 to 70 pixels gives n = 70 / 7 + 1 = 11 and a vector of 13 counters. A value
    // equal to eind lands on index 11, and values that round outside 0 to 12 are not counted.
    const int n = std::max(0, (rechts - links) / voorbeeldkolombreedte + 1);
    u.kolommen.assign(static_cast<size_t>(n) + 2, 0);
    // Returning here leaves all counters 0 and perstip 1, and keeps the division below from having
    // a zero range.
    if (!(eind > start) || !bruikbaar(start) || !bruikbaar(eind))
        return u;
    const ext schaal = n / (eind - start);
    const ext laatste = static_cast<ext>(u.kolommen.size() - 1);
    for (const auto& p : d.personen->items()) {
        ext x;
        if (!p->meetellen || !d.geefgetal(v, p.get(), x))
            continue;
        const ext k = std::nearbyint((x - start) * schaal);
        if (k >= 0 && k <= laatste)
            ++u.kolommen[static_cast<size_t>(k)];
    }
    u.grootste = *std::max_element(u.kolommen.begin(), u.kolommen.end());
    const int rijen = std::max(1, ashoogte / voorbeeldkolombreedte);
    // An axis 70 high has room for 10 rows, so a largest column of 34 gives 3 records per dot. The
    // lower bound of 1 covers small or empty columns.
    u.perstip = std::max<int32_t>(1, static_cast<int32_t>(std::nearbyint(static_cast<double>(u.grootste) / rijen)));
    return u;
}
