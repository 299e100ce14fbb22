// The frequency tree of a population grid: every node a grey rounded box
// with its name and its number of cells, the children side by side below.
#include <algorithm>

#include "core/numbertext.h"
#include "modules/trees/frektabel.h"

namespace {

// Walks the whole subtree and raises breedste in place, so the caller's starting width acts as a
// minimum.
void frekt_namen(const tbranch& k, TCanvas& c, int32_t& breedste)
{
    breedste = std::max(breedste, c.TextWidth(k.naam));
    for (int i = 0; i < 3; ++i)
        if (const tbranch* kind = k.kind(i))
            frekt_namen(*kind, c, breedste);
}

}  // namespace

// Must run after the tree and populatiesom are up to date and before tekenfrekboom, which takes
// its box width from here.
void tfrektabel::breedtes(TCanvas& canvas)
{
    wwbreedte = canvas.TextWidth("ww");
    // A table-only grid has no cells but its counts.
    int32_t breedste = canvas.TextWidth(std::to_string(std::max<int64_t>(int64_t(rijen) * kolommen, populatiesom)));
    if (wortel)
        frekt_namen(*wortel, canvas, breedste);
    knoopbreedte = breedste + 2 * wwbreedte;
}

std::string tfrektabel::overgangstekst(int32_t ouder, int32_t kind)
{
    // An empty parent gets no text, which also avoids dividing by zero; 6 out of 75 gives 8 per
    // cent.
    if (ouder < 1)
        return "";
    return " " + vastetekst(2, ext(kind) * 100 / ouder) + " %";
}

void tfrektabel::tekenfrekboom(tbranch& knoop, TCanvas& canvas, int32_t x1, int32_t x2, int32_t y, int32_t T)
{
    const int32_t W = knoopbreedte;
    knoop.links = x1;
    knoop.rechts = x2;
    knoop.boven = y;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clGray;
    canvas.Brush.Style = bsSolid;
    canvas.RoundRect((x1 + x2 - W) / 2, y, (x1 + x2 + W) / 2, y + 4 * T, 20, 20);
    canvas.Brush.Color = clWhite;
    const std::string naam = " " + knoop.naam + " ";
    // Centres the name with two spaces on each side, then steps one space in because naam itself
    // carries only one.
    canvas.TextOut((x1 + x2 - canvas.TextWidth(" " + naam + " ")) / 2 + canvas.TextWidth(" "), y + T / 2, naam);
    canvas.Brush.Color = clBtnFace;
    const std::string aantal = " " + getalmetspaties(knoop.aantal) + " ";
    canvas.TextOut((x1 + x2 - canvas.TextWidth(aantal)) / 2, y + 5 * T / 2, aantal);

    int n = 0;
    // Children fill from kind1 upwards, so the first empty slot ends the count.
    while (n < 3 && knoop.kind(n))
        ++n;
    if (n == 0)
        return;
    const int32_t kindboven = y + 7 * T;
    // Borders of the children's strips: for 0 to 600, three children get 0, 200, 400, 600 and two
    // get 0, 300, 600.
    int32_t grens[4] = {x1, 0, 0, x2};
    if (n == 3) {
        grens[1] = (2 * x1 + x2) / 3;
        grens[2] = (x1 + 2 * x2) / 3;
    } else {
        grens[1] = (x1 + x2) / 2;
        grens[2] = x2;
    }
    // The children go first because the lines below aim at the links and rechts that these calls
    // set.
    for (int i = 0; i < n; ++i)
        tekenfrekboom(*knoop.kind(i), canvas, grens[i], grens[i + 1], kindboven, T);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    for (int i = 0; i < n; ++i) {
        const tbranch& k = *knoop.kind(i);
        canvas.MoveTo((x1 + x2) / 2, y + 4 * T);
        canvas.LineTo((k.links + k.rechts) / 2, kindboven);
        if (!toonovergangspercentages)
            continue;
        const std::string t = overgangstekst(knoop.aantal, k.aantal);
        canvas.Brush.Style = bsClear;
        canvas.Font.Color = clBlack;
        // Centres the text halfway between the middles of parent and child.
        canvas.TextOut((x1 + x2 + k.links + k.rechts - 2 * canvas.TextWidth(t)) / 4, (y + 3 * T + kindboven) / 2, t);
        canvas.Brush.Style = bsSolid;
    }
}

void tfrektabel::wisselvolgorde(int32_t& teller)
{
    int niveaus = 0;
    while (niveaus < 3 && volgorde[size_t(niveaus)] != volgordeeinde)
        ++niveaus;
    if (niveaus == 2) {
        std::swap(volgorde[0], volgorde[1]);
    } else if (niveaus == 3) {
        // Alternating the two swaps visits ABC, BAC, BCA, CBA, CAB, ACB and then ABC again,
        // provided teller is kept between calls.
        if (teller % 2 == 0)
            std::swap(volgorde[0], volgorde[1]);
        else
            std::swap(volgorde[1], volgorde[2]);
        teller = (teller + 1) % 6;
    }
    // The new tree starts with zero counts, so telboom has to come last.
    telbladeren();
    maakboom();
    telboom();
}
