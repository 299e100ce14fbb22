/*
 * Keeps a grid of text cells, works out where everything stands on a given canvas, and draws it or
 * writes it out as tab-separated text. Callers fill in cells, blocks and lines, set the canvas
 * font, call berekenmaten and then teken. teken reads the positions that berekenmaten stored, so a
 * change of text or font in between asks for a new measurement. Blocks and lines that fail
 * isgeldig are skipped when measuring and drawing, not removed. maaklijst and clipboardtekst work
 * from the title and cells alone and need no measuring.
 */
#include "output/ttabel.h"

#include <algorithm>

#include "core/base/errors.h"

ttabel::ttabel(int32_t rijen, int32_t kolommen)
    : aantalrijen(std::max(rijen, 0)), aantalkolommen(std::max(kolommen, 0))
{
    cellen.assign(size_t(aantalrijen), std::vector<tinfo>(size_t(aantalkolommen)));
    rijhoogte.assign(size_t(aantalrijen), 0);
    // The edge arrays are one longer than the row or column count, because row r lies between
    // rijy[r] and rijy[r + 1]: 3 rows have 4 edges.
    rijy.assign(size_t(aantalrijen) + 1, 0);
    tekstboven.assign(size_t(aantalrijen), 0);
    kolombreedte.assign(size_t(aantalkolommen), 0);
    kolomx.assign(size_t(aantalkolommen) + 1, 0);
    tekstlinks.assign(size_t(aantalkolommen), 0);
    tekstrechts.assign(size_t(aantalkolommen), 0);
}

tinfo& ttabel::cel(int32_t rij, int32_t kolom)
{
    if (rij < 0 || rij >= aantalrijen || kolom < 0 || kolom >= aantalkolommen)
        throw RangeError("Cel buiten de tabel");
    return cellen[size_t(rij)][size_t(kolom)];
}

const tinfo& ttabel::cel(int32_t rij, int32_t kolom) const { return const_cast<ttabel*>(this)->cel(rij, kolom); }

bool ttabel::isgeldig(const ttabelblok& b) const
{
    return b.kolom1 >= 0 && b.rij1 >= 0 && b.kolom1 <= b.kolom2 && b.rij1 <= b.rij2 && b.kolom2 < aantalkolommen &&
           b.rij2 < aantalrijen;
}

bool ttabel::isgeldig(const ttabellijn& l) const
{
    if (l.kolom1 < 0 || l.rij1 < 0 || l.kolom1 >= aantalkolommen || l.rij1 >= aantalrijen || l.soort > lijnboven ||
        l.stijl > lijndun)
        return false;
    // The spacing of a line widens the column or row on its other side, which must exist.
    switch (l.soort) {
    // In a table of 3 columns a right edge is accepted for column 0 or 1 but not for 2, which has
    // no column to its right.
    case lijnrechts: return l.kolom1 + 1 < aantalkolommen && l.rij2 >= l.rij1 && l.rij2 < aantalrijen;
    case lijnlinks: return l.kolom1 > 0 && l.rij2 >= l.rij1 && l.rij2 < aantalrijen;
    case lijnonder: return l.rij1 + 1 < aantalrijen && l.kolom2 >= l.kolom1 && l.kolom2 < aantalkolommen;
    default: return l.rij1 > 0 && l.kolom2 >= l.kolom1 && l.kolom2 < aantalkolommen;
    }
}

void ttabel::berekenmaten(TCanvas& canvas)
{
    const size_t rijen = size_t(aantalrijen), kolommen = size_t(aantalkolommen);
    const TTextMetric tm = canvas.TextMetrics();
    regelhoogte = tm.Height + tm.ExternalLeading;
    // The margins come from the plain font; each text is measured in the
    // font it is drawn in, bold or not, so a bold cell stays in its column.
    const TFontStyles stijl = canvas.Font.Style;
    // Bold is off while the margin is measured, so a W of 12 pixels gives marge 6 and halvemarge 3
    // whether or not the caller's font was bold.
    canvas.Font.Style &= ~fsBold;
    const int32_t m = canvas.TextWidth("W") / 2;
    auto breedte = [&](const tinfo& c) {
        canvas.Font.Style = c.vet ? (stijl | fsBold) : (stijl & ~fsBold);
        return canvas.TextWidth(c.tekst);
    };
    const int32_t h = m / 2;
    marge = m;
    halvemarge = h;

    // Marks the cells of valid blocks before the widths are taken, so that a long centred text
    // does not stretch its first column. The mark replaces the cell's own alignment and is not
    // undone here: a cell whose block is later dropped stays undrawn until its alignment is set
    // again.
    for (const ttabelblok& b : blokken)
        if (isgeldig(b))
            for (int32_t r = b.rij1; r <= b.rij2; ++r)
                for (int32_t k = b.kolom1; k <= b.kolom2; ++k)
                    cellen[size_t(r)][size_t(k)].uitlijning = uitlijninginblok;

    tcelruimte ruimte = beginmaten(rijen, kolommen);
    for (size_t k = 0; k < kolommen; ++k) {
        for (size_t r = 0; r < rijen; ++r) {
            const tinfo& c = cellen[r][k];
            if (c.uitlijning != uitlijninginblok && !c.tekst.empty())
                kolombreedte[k] = std::max(kolombreedte[k], breedte(c));
        }
        // Margin on both sides: a widest text of 40 with m at 6 makes a column of 52.
        kolombreedte[k] += 2 * m;
    }
    // A block down one column writes its text in that column: it must fit.
    for (const ttabelblok& b : blokken)
        if (isgeldig(b) && b.kolom1 == b.kolom2) {
            const tinfo& c = cellen[size_t(b.rij1)][size_t(b.kolom1)];
            if (!c.tekst.empty())
                kolombreedte[size_t(b.kolom1)] = std::max(kolombreedte[size_t(b.kolom1)], breedte(c) + 2 * m);
        }
    canvas.Font.Style = stijl;
    randruimte(ruimte);
    for (const ttabellijn& l : lijnen)
        if (isgeldig(l))
            lijnruimte(ruimte, l.soort, size_t(l.kolom1), size_t(l.rij1));

    // Comes after the text and block widths are known and before the cells are placed: widths 30,
    // 52 and 41 all become 52. The default of -1 fails the first test.
    if (gelijkvan >= 0 && gelijkvan <= gelijktot && gelijktot < aantalkolommen) {
        const auto van = kolombreedte.begin() + gelijkvan, tot = kolombreedte.begin() + gelijktot + 1;
        const int32_t breedste = *std::max_element(van, tot);
        std::fill(van, tot, breedste);
    }
    plaatscellen(ruimte, dikkepen, !titel.empty());
}

void ttabel::teken(int32_t x, int32_t y, TCanvas& canvas) const
{
    const size_t rijen = size_t(aantalrijen), kolommen = size_t(aantalkolommen);
    if (kolomx.size() != kolommen + 1 || rijy.size() != rijen + 1)
        return; // not measured
    const int32_t t = dikkepen;
    canvas.Brush.Style = bsClear;
    canvas.Pen = {clBlack, t, psSolid};
    // The frame is pushed outward by half the pen, so t at 4 draws it 2 outside the cell edges;
    // the clear brush keeps the rectangle from being filled.
    if (!zonderrand)
        canvas.Rectangle(x + kolomx.front() - t / 2, y + rijy.front() - t / 2, x + kolomx.back() + t / 2,
                         y + rijy.back() + t / 2);
    const TFontStyles stijl = canvas.Font.Style;
    if (!titel.empty())
        canvas.TextOut(x, y, titel);

    // Backgrounds go down before lines and grid, since a fill reaches right up to the cell edges
    // and would cover lines drawn there earlier.
    for (size_t r = 0; r < rijen; ++r)
        for (size_t k = 0; k < kolommen; ++k) {
            const tinfo& c = cellen[r][k];
            if (c.kleur != clWhite) {
                canvas.Brush = {c.kleur, bsSolid};
                canvas.FillRect({x + kolomx[k], y + rijy[r], x + kolomx[k + 1], y + rijy[r + 1]});
            }
            if (!c.tekst.empty() && c.uitlijning != uitlijninginblok) {
                canvas.Font.Style = c.vet ? (stijl | fsBold) : (stijl & ~fsBold);
                canvas.TextOut(x + tekstx(k, c.uitlijning, canvas.TextWidth(c.tekst)), y + tekstboven[r], c.tekst);
            }
            // Text of a coloured cell stands on its colour, any other on white.
            canvas.Brush = {clWhite, bsSolid};
        }

    for (const ttabellijn& l : lijnen) {
        if (!isgeldig(l) || l.stijl == lijngeen)
            continue;
        if (l.stijl == lijndik)
            canvas.Pen = {clBlack, dikkepen, psSolid};
        else
            canvas.Pen = {clBlack, dunnepen, l.stijl == lijngestippeld ? psDot : psSolid};
        const size_t k = size_t(l.kolom1), r = size_t(l.rij1);
        switch (l.soort) {
        case lijnrechts:
        case lijnlinks: {
            // A right edge is the left edge of the next column: column 1, rows 0 to 2, gives a
            // vertical line at kolomx[2] from rijy[0] to rijy[3].
            const int32_t lx = x + kolomx[l.soort == lijnrechts ? k + 1 : k];
            canvas.MoveTo(lx, y + rijy[r]);
            canvas.LineTo(lx, y + rijy[size_t(l.rij2) + 1]);
            break;
        }
        default: {
            const int32_t ly = y + rijy[l.soort == lijnonder ? r + 1 : r];
            canvas.MoveTo(x + kolomx[k], ly);
            canvas.LineTo(x + kolomx[size_t(l.kolom2) + 1], ly);
            break;
        }
        }
    }

    if (rooster) {
        for (size_t r = 1; r < rijen; ++r) {
            canvas.MoveTo(x + kolomx.front(), y + rijy[r]);
            canvas.LineTo(x + kolomx.back(), y + rijy[r]);
        }
        for (size_t k = 1; k < kolommen; ++k) {
            canvas.MoveTo(x + kolomx[k], y + rijy.front());
            canvas.LineTo(x + kolomx[k], y + rijy.back());
        }
    }

    for (const ttabelblok& b : blokken) {
        if (!isgeldig(b))
            continue;
        const tinfo& c = cellen[size_t(b.rij1)][size_t(b.kolom1)];
        if (c.tekst.empty())
            continue;
        canvas.Font.Style = c.vet ? (stijl | fsBold) : (stijl & ~fsBold);
        // Centres between the text bounds of the first and last column: bounds 10 and 110 with a
        // text of 40 give 40, so it runs from 40 to 80. Vertically it stays on the block's first
        // row.
        const int32_t tx =
            (tekstlinks[size_t(b.kolom1)] + tekstrechts[size_t(b.kolom2)] - canvas.TextWidth(c.tekst)) / 2;
        canvas.TextOut(x + tx, y + tekstboven[size_t(b.rij1)], c.tekst);
    }
    canvas.Font.Style = stijl & ~fsBold;
}

void ttabel::maaklijst()
{
    lijst.clear();
    lijst.push_back(titel);
    for (const std::vector<tinfo>& rij : cellen)
        lijst.push_back(celtekstenmettabs(rij));
}

std::string ttabel::clipboardtekst() const
{
    std::string uit;
    if (!titel.empty())
        uit += titel + "\r\n";
    for (const std::vector<tinfo>& rij : cellen)
        uit += celtekstenmettabs(rij) + "\r\n";
    return uit;
}

void ttabel::sorteerblokken()
{
    // Stable, so blocks that start in the same cell keep their order, and teken still draws the
    // later one last.
    std::stable_sort(blokken.begin(), blokken.end(), [](const ttabelblok& a, const ttabelblok& b) {
        return a.rij1 != b.rij1 ? a.rij1 < b.rij1 : a.kolom1 < b.kolom1;
    });
}
