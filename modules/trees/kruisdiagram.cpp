/*
 * Turns a cross table into a chart description and draws such a description as bars, side by side
 * or stacked per group. maakkruisdiagram settles the groups, values, scale and number of bar
 * places without a canvas; tekenstaafdiagram derives the pixels from the font and the picture
 * size. In the drawing the axis comes first, since its label width decides the room left for the
 * bars, and the grid precedes the bars so that they cover it.
 */
#include "modules/trees/kruisdiagram.h"

#include <algorithm>

#include "core/assen.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "modules/trees/kruistabeldoc.h"

namespace {

// A variable's name over or beside the bars: bold italic, a point larger.
struct staaf_kopfont {
    // The font is copied before the body changes it and put back when the object goes out of
    // scope, so a heading needs a named object in a block of its own.
    explicit staaf_kopfont(TCanvas& c) : canvas(c), oud(c.Font)
    {
        canvas.Font.Style |= fsBold | fsItalic;
        canvas.Font.Size += 1;
    }
    ~staaf_kopfont() { canvas.Font = oud; }
    TCanvas& canvas;
    TFont oud;
};

} // namespace

tstaafplaats tekenstaafdiagram(TCanvas& canvas, int breedte, int hoogte, const tstaafdiagram& d)
{
    const TFont font = canvas.Font;
    const int h = d.regelhoogte;
    const int G = static_cast<int>(d.groepnamen.size());
    const int B = static_cast<int>(d.staafnamen.size());

    t_as as;
    as.horizontaal = false;
    as.gelijkeverdeling = true;
    as.minimum = 0;
    if (d.vastehonderd) {
        as.maximum = 100;
        as.aantalstrepen = 5;
    } else if (d.grootste > 0 && bruikbaar(d.grootste)) {
        ext eerste = 0, tweede = 0;
        int stappen = 1;
        bepaalasindeling(0, eerste, tweede, 0, d.grootste, stappen);
        // At least one step, because the maximum is divided by this number below. The axis ends on
        // a whole step: first ticks 0 and 20 with 4 steps give 80.
        as.aantalstrepen = std::max(1, stappen);
        as.maximum = eerste + as.aantalstrepen * (tweede - eerste);
    } else {
        // Nothing to show: an axis from 0 to 1 rather than no axis at all.
        as.maximum = 1;
        as.aantalstrepen = 1;
    }
    const int asx = as.geeflabelbreedte(canvas) + 50;
    const int boven = d.asboven, onder = hoogte - 5 * h;
    as.x1 = as.x2 = asx;
    as.y1 = boven;
    as.y2 = onder;
    as.teken(canvas, true, true, d.astitel);
    canvas.Font = font;
    // Pixel rows count downward, so boven - onder is negative: with onder 400, boven 100 and a
    // maximum of 80, the value 20 lands on 325.
    auto pixel = [&](ext v) { return begrensint(onder + v * (boven - onder) / as.maximum); };

    const int ruimte = breedte - asx;
    // With ruimte 600, h 16 and 10 places, w is 48, and begin lies 60 + 48 = 108 past the axis:
    // half the spare room plus one empty place.
    const int w = d.plaatsen > 0 ? std::min(3 * h, ruimte / d.plaatsen) : 0;
    const int begin = asx + (ruimte - w * d.plaatsen) / 2 + w;
    // The base line and the grid reach a little past the last slot, but not
    // past the picture when the slots fill its width.
    const int eind = std::min(begin + w * d.plaatsen + d.plaatsen / 2, breedte - 1);

    canvas.Pen = {clSilver, 1, psSolid};
    const ext stap = as.maximum / as.aantalstrepen;
    for (int k = 1; k <= as.aantalstrepen; ++k) {
        const int y = pixel(k * stap);
        canvas.MoveTo(asx, y);
        canvas.LineTo(eind, y);
    }
    canvas.Pen = TPen{};
    canvas.MoveTo(asx, onder);
    canvas.LineTo(eind, onder);

    // Legend.
    int breedste = 0, rechts = 0;
    for (const auto& n : d.staafnamen)
        breedste = std::max(breedste, canvas.TextWidth(n));
    for (const auto& n : d.legendarechts)
        rechts = std::max(rechts, canvas.TextWidth(n));
    // The legend's text ends one h before ruimte, with or without a right column. With ruimte 600,
    // h 16, breedste 80 and no right column, L is 472 and the names run from 504 to at most 584.
    const int L = ruimte - 3 * h - breedste - (rechts > 0 ? h + rechts : 0);
    for (int k = 0; k < B; ++k) {
        const int rij = (d.legendarij + k) * h;
        canvas.Brush = {k < static_cast<int>(d.staafkleuren.size()) ? d.staafkleuren[k] : clWhite, bsSolid};
        canvas.Rectangle(L, rij, L + h, rij + h - 2);
        canvas.Brush = {clWhite, bsSolid};
        canvas.TextOut(L + 2 * h, rij, d.staafnamen[k]);
        if (k < static_cast<int>(d.legendarechts.size()))
            canvas.TextOut(L + 3 * h + breedste, rij, d.legendarechts[k]);
    }
    {
        const staaf_kopfont kop(canvas);
        canvas.TextOut(L - h - canvas.TextWidth(d.staafvariabele), h, d.staafvariabele);
    }

    // A stacked column stands in the middle of the room its bars would take side by side: with B 3
    // and w 40 it shifts by 40.
    int x = d.gestapeld ? begin + ((B - 1) * w) / 2 : begin;
    for (int g = 0; g < G; ++g) {
        canvas.Brush = {clWhite, bsSolid};
        // A long name is shortened to its group's room, so names do not run together.
        std::string naam;
        tekstinpassen(d.groepnamen[g], canvas, std::max(0, (B + 1) * w - 4), naam);
        const int tw = canvas.TextWidth(naam);
        // Centred under the group's bars, or under its one column.
        const int plek = B + (d.leegvoor >= 0 && !d.gestapeld ? 1 : 0);
        const int naamx = d.gestapeld ? x + (w - tw) / 2 : x + (plek * w - tw) / 2;
        canvas.TextOut(naamx, onder + d.groepnaamregel * h, naam);
        const auto& rij = d.waarden[g];
        ext opgeteld = 0;
        for (int b = 0; b < B; ++b) {
            const std::optional<ext> v = b < static_cast<int>(rij.size()) ? rij[b] : std::nullopt;
            canvas.Brush = {b < static_cast<int>(d.staafkleuren.size()) ? d.staafkleuren[b] : clWhite, bsSolid};
            if (d.gestapeld) {
                // Both edges come from the running sum, so a part starts on the very pixel where
                // the one below it ended: 10 and 20 fill 0 to 10 and 10 to 30. An absent value
                // adds nothing.
                const ext deel = v.value_or(0);
                canvas.Rectangle(x, pixel(opgeteld + deel), x + w, pixel(opgeteld));
                opgeteld += deel;
            } else {
                if (b == d.leegvoor)
                    x += w;
                if (v)
                    canvas.Rectangle(x, pixel(*v), x + w, onder);
                x += w;
            }
        }
        // Side by side, the bars have already moved x past themselves and only the gap remains; a
        // stacked column has not moved it at all.
        x += d.gestapeld ? (B + 1) * w : w;
    }
    canvas.Brush = {clWhite, bsSolid};
    {
        const staaf_kopfont kop(canvas);
        canvas.TextOut(breedte / 2 - canvas.TextWidth(d.groepvariabele) / 2, onder + (d.groepnaamregel + 1) * h,
                       d.groepvariabele);
    }
    canvas.Font = font;
    return {asx, onder, w, as.maximum, begin};
}

tstaafdiagram maakkruisdiagram(const tvulmat& t, bool volgorde, bool percentages, bool gestapeld, int h)
{
    tstaafdiagram d;
    const int32_t G = volgorde ? t.R : t.C, B = volgorde ? t.C : t.R;
    const tstrings& groepen = volgorde ? t.rijnamen : t.kolomnamen;
    const tstrings& staven = volgorde ? t.kolomnamen : t.rijnamen;
    for (int32_t g = 1; g <= G; ++g)
        d.groepnamen.push_back(groepen[g]);
    for (int32_t b = 1; b <= B; ++b) {
        d.staafnamen.push_back(staven[b]);
        d.staafkleuren.push_back(staafkleur(b));
    }
    for (int32_t g = 1; g <= G; ++g) {
        const ext groepstotaal = volgorde ? t.aantallen[g][t.C + 1] : t.aantallen[t.R + 1][g];
        std::vector<std::optional<ext>> rij;
        for (int32_t b = 1; b <= B; ++b) {
            const ext n = volgorde ? t.aantallen[g][b] : t.aantallen[b][g];
            // A group whose total is 0 has no percentages: side by side it gets no bars, stacked
            // it gets parts of height 0. Otherwise 20 in a group of 50 gives 40.
            if (!percentages)
                rij.push_back(n);
            else if (groepstotaal > 0)
                rij.push_back(n * 100 / groepstotaal);
            else if (gestapeld)
                rij.push_back(0);
            else
                rij.push_back(std::nullopt);
        }
        d.waarden.push_back(std::move(rij));
    }
    d.groepvariabele = volgorde ? t.rijvariabele : t.kolomvariabele;
    d.staafvariabele = volgorde ? t.kolomvariabele : t.rijvariabele;
    d.astitel = percentages ? "Percentages" : "Aantallen";
    d.gestapeld = gestapeld;
    // The scale follows the highest point drawn: stacked, that is the largest group total, or 100
    // for percentages; side by side, the largest single bar. The shares are fractions, hence the
    // factor 100.
    if (gestapeld && percentages)
        d.vastehonderd = true;
    else if (gestapeld)
        d.grootste = volgorde ? t.maxrijtotaal : t.maxkolomtotaal;
    else if (percentages)
        d.grootste = 100 * (volgorde ? t.maxrijaandeel : t.maxkolomaandeel);
    else
        d.grootste = t.maxaantal;
    d.regelhoogte = h;
    d.asboven = (B + 1) * h;
    // After a first empty place every group takes its bars and an empty
    // place: with two groups more than bars that outgrows G x B + B + 2, and
    // the last groups ran past the picture.
    d.plaatsen = G * B + std::max(G, B + 1) + 1;
    d.legendarij = 1;
    return d;
}
