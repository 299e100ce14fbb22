/*
 * Lays out a grid of text cells, draws it with its lines and lists it as tab-separated text.
 * Measuring and drawing are separate steps: berekenmaten stores the column and row positions in
 * the table for one canvas and its font, and teken adds them to its (x, y). Measure again before
 * drawing on another canvas or after changing cells or lines. maaklijst reads only the texts, so
 * it needs no measures.
 */
#include "charts/steelbladtabel.h"

#include <algorithm>

tsteelbladtabel::tsteelbladtabel(int32_t rijen, int32_t kolommen)
    : aantalrijen(std::max(0, rijen)), aantalkolommen(std::max(0, kolommen)),
      cellen(size_t(aantalrijen), std::vector<tsteelbladcel>(size_t(aantalkolommen)))
{
}

// A column is as wide as its widest text plus a margin on both sides: with a "W" of 12 pixels
// marge is 6, so a widest text of 20 gives 32. The room for the lines is gathered in ruimte before
// plaatscellen uses it.
void tsteelbladtabel::berekenmaten(TCanvas& canvas)
{
    const TTextMetric tm = canvas.TextMetrics();
    regelhoogte = tm.Height + tm.ExternalLeading;
    marge = canvas.TextWidth("W") / 2;
    halvemarge = marge / 2;
    const size_t R = size_t(aantalrijen), K = size_t(aantalkolommen);

    tcelruimte ruimte = beginmaten(R, K);
    for (size_t k = 0; k < K; ++k) {
        for (size_t r = 0; r < R; ++r)
            kolombreedte[k] = std::max(kolombreedte[k], canvas.TextWidth(cellen[r][k].tekst));
        kolombreedte[k] += 2 * marge;
    }
    randruimte(ruimte);
    for (const tsteelbladlijn& l : lijnen)
        lijnruimte(ruimte, l.soort, size_t(l.kolom1), size_t(l.rij1));
    plaatscellen(ruimte, dikkepen, !titel.empty());
}

void tsteelbladtabel::teken(int x, int y, TCanvas& canvas) const
{
    // There is one edge more than there are columns or rows, because the last one closes the
    // table.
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
            canvas.TextOut(x + tekstx(k, c.uitlijning, canvas.TextWidth(c.tekst)), y + tekstboven[r], c.tekst);
        }
    for (const tsteelbladlijn& l : lijnen) {
        const size_t k1 = size_t(l.kolom1), r1 = size_t(l.rij1);
        const size_t k2 = size_t(l.kolom2), r2 = size_t(l.rij2);
        if (l.soort <= 1) {
            // The right edge of a column is the left edge of the next: kind 0 on column 2 draws at
            // kolomx[3]. A line past the last measured edge is skipped.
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
    for (const auto& rij : cellen)
        lijst.push_back(celtekstenmettabs(rij));
    return lijst;
}
