#include "charts/steelbladtabel.h"

#include <algorithm>

tsteelbladtabel::tsteelbladtabel(int32_t rijen, int32_t kolommen)
    : aantalrijen(std::max(0, rijen)), aantalkolommen(std::max(0, kolommen)),
      cellen(size_t(aantalrijen), std::vector<tsteelbladcel>(size_t(aantalkolommen)))
{
}

void tsteelbladtabel::berekenmaten(TCanvas& canvas)
{
    const TTextMetric tm = canvas.TextMetrics();
    regelhoogte = tm.Height + tm.ExternalLeading;
    marge = canvas.TextWidth("W") / 2;
    halvemarge = marge / 2;
    const int32_t m = marge, h = halvemarge, t = dikkepen;
    const size_t R = size_t(aantalrijen), K = size_t(aantalkolommen);

    rijhoogte.assign(R, regelhoogte);
    tekstboven.assign(R, h);
    std::vector<int32_t> links(K, m), rechts(K, m);
    kolombreedte.assign(K, 4 * m);
    for (size_t k = 0; k < K; ++k) {
        for (size_t r = 0; r < R; ++r)
            kolombreedte[k] = std::max(kolombreedte[k], canvas.TextWidth(cellen[r][k].tekst));
        kolombreedte[k] += 2 * m;
    }
    if (K > 0) {
        kolombreedte.front() += m;
        links.front() += m;
        kolombreedte.back() += m;
        rechts.back() += m;
    }
    if (R > 0) {
        rijhoogte.front() += h;
        tekstboven.front() += h;
        rijhoogte.back() += h;
    }
    for (int32_t& r : rijhoogte)
        r += 2 * h;
    // A line widens the columns or rows on both sides of its edge.
    for (const tsteelbladlijn& l : lijnen) {
        const size_t k = size_t(l.kolom1), r = size_t(l.rij1);
        switch (l.soort) {
        case 0:
        case 1: {
            const size_t a = l.soort == 0 ? k : k - 1, b = a + 1;
            if (a >= K || b >= K)
                break;
            kolombreedte[a] += m;
            kolombreedte[b] += m;
            rechts[a] += m;
            links[b] += m;
            break;
        }
        case 2:
        case 3: {
            const size_t a = l.soort == 2 ? r : r - 1, b = a + 1;
            if (a >= R || b >= R)
                break;
            rijhoogte[a] += h;
            rijhoogte[b] += h;
            tekstboven[b] += h;
            break;
        }
        default:
            break;
        }
    }
    kolomx.assign(K + 1, t);
    tekstlinks.assign(K, 0);
    tekstrechts.assign(K, 0);
    for (size_t k = 0; k < K; ++k) {
        kolomx[k + 1] = kolomx[k] + kolombreedte[k];
        tekstlinks[k] = kolomx[k] + links[k];
        tekstrechts[k] = kolomx[k + 1] - rechts[k];
    }
    rijy.assign(R + 1, titel.empty() ? t : (regelhoogte * 4) / 3 + t);
    for (size_t r = 0; r < R; ++r) {
        rijy[r + 1] = rijy[r] + rijhoogte[r];
        tekstboven[r] += rijy[r];
    }
    totalebreedte = kolomx[K] + t;
    totalehoogte = rijy[R] + t;
}

void tsteelbladtabel::teken(int x, int y, TCanvas& canvas) const
{
    if (kolomx.size() != size_t(aantalkolommen) + 1 || rijy.size() != size_t(aantalrijen) + 1)
        return;  // not measured
    const TBrush penseel = canvas.Brush;
    const TPen pen = canvas.Pen;
    canvas.Pen = {clBlack, std::max(1, dikkepen), psSolid};
    canvas.Brush = {clWhite, bsSolid};
    if (!titel.empty())
        canvas.TextOut(x, y, titel);
    for (size_t r = 0; r < size_t(aantalrijen); ++r)
        for (size_t k = 0; k < size_t(aantalkolommen); ++k) {
            const tsteelbladcel& c = cellen[r][k];
            if (c.tekst.empty())
                continue;
            int tx = tekstlinks[k];
            if (c.uitlijning == 1)
                tx = tekstrechts[k] - canvas.TextWidth(c.tekst);
            else if (c.uitlijning == 2)
                tx = (tekstlinks[k] + tekstrechts[k] - canvas.TextWidth(c.tekst)) / 2;
            canvas.TextOut(x + tx, y + tekstboven[r], c.tekst);
        }
    for (const tsteelbladlijn& l : lijnen) {
        const size_t k1 = size_t(l.kolom1), r1 = size_t(l.rij1);
        const size_t k2 = size_t(l.kolom2), r2 = size_t(l.rij2);
        if (l.soort <= 1) {
            const size_t k = l.soort == 0 ? k1 + 1 : k1;
            if (k >= kolomx.size() || r1 >= rijy.size() || r2 + 1 >= rijy.size())
                continue;
            canvas.MoveTo(x + kolomx[k], y + rijy[r1]);
            canvas.LineTo(x + kolomx[k], y + rijy[r2 + 1]);
        } else if (l.soort <= 3) {
            const size_t r = l.soort == 2 ? r1 + 1 : r1;
            if (r >= rijy.size() || k1 >= kolomx.size() || k2 + 1 >= kolomx.size())
                continue;
            canvas.MoveTo(x + kolomx[k1], y + rijy[r]);
            canvas.LineTo(x + kolomx[k2 + 1], y + rijy[r]);
        }
    }
    canvas.Brush = penseel;
    canvas.Pen = pen;
}

std::vector<std::string> tsteelbladtabel::maaklijst() const
{
    std::vector<std::string> lijst{titel};
    for (const auto& rij : cellen) {
        std::string regel;
        for (size_t k = 0; k < rij.size(); ++k) {
            if (k > 0)
                regel += '\t';
            regel += rij[k].tekst;
        }
        lijst.push_back(std::move(regel));
    }
    return lijst;
}
