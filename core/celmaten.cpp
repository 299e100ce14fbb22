/*
 * Turns measured texts into places on the canvas in steps that share the row heights, column
 * widths and text room. beginmaten sets the starting sizes, randruimte and lijnruimte widen them,
 * and plaatscellen adds them up into edges and text places. Nothing is recomputed later, so
 * plaatscellen comes after the last widening, and tekstx needs the places it leaves behind.
 */
#include "core/celmaten.h"

tcelruimte tcelmaten::beginmaten(size_t rijen, size_t kolommen)
{
    rijhoogte.assign(rijen, regelhoogte);
    kolombreedte.assign(kolommen, 4 * marge);
    return {std::vector<int32_t>(kolommen, marge), std::vector<int32_t>(kolommen, marge),
            std::vector<int32_t>(rijen, halvemarge)};
}

void tcelmaten::randruimte(tcelruimte& ruimte)
{
    const int32_t m = marge, h = halvemarge;
    if (!kolombreedte.empty()) {
        kolombreedte.front() += m;
        ruimte.links.front() += m;
        kolombreedte.back() += m;
        ruimte.rechts.back() += m;
    }
    if (!rijhoogte.empty()) {
        rijhoogte.front() += h;
        ruimte.boven.front() += h;
        rijhoogte.back() += h;
    }
    // beginmaten put half a margin above the text without giving the row height for it; that
    // height comes here. With a line of 20 and h = 3 an inner row becomes 26.
    for (int32_t& r : rijhoogte)
        r += 2 * h;
}

void tcelmaten::lijnruimte(tcelruimte& ruimte, uint8_t soort, size_t kolom, size_t rij)
{
    const int32_t m = marge, h = halvemarge;
    if (soort <= 1) {
        // An unsigned index before the first column is past the last.
        const size_t a = soort == 0 ? kolom : kolom - 1, b = a + 1;
        if (a >= kolombreedte.size() || b >= kolombreedte.size())
            return;
        kolombreedte[a] += m;
        kolombreedte[b] += m;
        ruimte.rechts[a] += m;
        ruimte.links[b] += m;
    } else if (soort <= 3) {
        const size_t a = soort == 2 ? rij : rij - 1, b = a + 1;
        if (a >= rijhoogte.size() || b >= rijhoogte.size())
            return;
        rijhoogte[a] += h;
        rijhoogte[b] += h;
        // Row a needs no change in boven: its extra room falls below its text.
        ruimte.boven[b] += h;
    }
}

void tcelmaten::plaatscellen(const tcelruimte& ruimte, int32_t pen, bool mettitel)
{
    const size_t rijen = rijhoogte.size(), kolommen = kolombreedte.size();
    kolomx.assign(kolommen + 1, pen);
    tekstlinks.assign(kolommen, 0);
    tekstrechts.assign(kolommen, 0);
    for (size_t k = 0; k < kolommen; ++k) {
        kolomx[k + 1] = kolomx[k] + kolombreedte[k];
        tekstlinks[k] = kolomx[k] + ruimte.links[k];
        tekstrechts[k] = kolomx[k + 1] - ruimte.rechts[k];
    }
    // Multiplying first keeps the third: a line of 30 and a pen of 1 start the rows at 41.
    rijy.assign(rijen + 1, mettitel ? regelhoogte * 4 / 3 + pen : pen);
    tekstboven.assign(rijen, 0);
    for (size_t r = 0; r < rijen; ++r) {
        rijy[r + 1] = rijy[r] + rijhoogte[r];
        tekstboven[r] = rijy[r] + ruimte.boven[r];
    }
    totalebreedte = kolomx.back() + pen;
    totalehoogte = rijy.back() + pen;
}

int32_t tcelmaten::tekstx(size_t k, uint8_t uitlijning, int32_t breedte) const
{
    if (uitlijning == 1)
        return tekstrechts[k] - breedte;
    if (uitlijning == 2)
        return (tekstlinks[k] + tekstrechts[k] - breedte) / 2;
    return tekstlinks[k];
}
