/*
 * Turns a table pair into bar diagrams and mosaic plots, one view at a time. maaksimpdiagram and
 * maaksimpmozaiek gather names, values and scales; the shared drawing routines put them on the
 * canvas, and the two teken functions add titles, outcome and group names and the hatching of
 * group 1. A plain view reads table view + 1, while index 4 of the totals and maxima serves the
 * split-out view. The pair's margins and maxima must be up to date, since nothing here recomputes
 * them.
 */
#include "modules/trees/simpsondiagram.h"

#include <algorithm>

#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/simpsonboom.h"

namespace {

constexpr int simpd_titelgroter = 5;
constexpr int simpd_arceerstap = 15;
constexpr int simpd_namenlinks = 40;

// Changes the font for one scope: the whole font is saved before the change and put back when the
// object goes, whichever way the scope is left.
struct simpd_lettergrootte {
    simpd_lettergrootte(TCanvas& c, int erbij, bool vet) : canvas(c), oud(c.Font)
    {
        canvas.Font.Size += erbij;
        if (vet)
            canvas.Font.Style |= fsBold;
    }
    ~simpd_lettergrootte() { canvas.Font = oud; }
    TCanvas& canvas;
    TFont oud;
};

void simpd_titel(TCanvas& canvas, int x, int y, const std::string& titel)
{
    const simpd_lettergrootte groot(canvas, simpd_titelgroter, false);
    canvas.Brush = {clWhite, bsSolid};
    canvas.TextOut(x, y, titel);
}

// Multiplying in ext keeps n x 100 from leaving the 32-bit range, which would happen above
// 21,474,836. A zero total gives 0; without `altijd` a zero becomes an empty value.
std::optional<ext> simpd_procent(int32_t n, int32_t totaal, bool altijd)
{
    const ext v = totaal > 0 ? ext(n) * 100 / totaal : 0;
    if (altijd || v > 0)
        return v;
    return std::nullopt;
}

} // namespace

tstaafdiagram maaksimpdiagram(const tsimpmat& p, const tsimpdiagramkeuze& k)
{
    tstaafdiagram d;
    const auto& c = p.tellingen;
    d.astitel = k.percentages ? "Percentages" : "Aantallen";
    d.gestapeld = k.gestapeld;
    d.regelhoogte = k.regelhoogte;
    d.legendarij = 2;
    if (k.view == simpuitgesplitst) {
        // Bars (row, outcome) in the order (1,1), (2,1), (1,2), (2,2); side
        // by side an empty slot parts the two outcomes.
        for (int oc = 1; oc <= 2; ++oc)
            for (int r = 1; r <= 2; ++r) {
                d.staafnamen.push_back(p.kolomnamen[size_t(oc)]);
                d.legendarechts.push_back(p.rijnamen[size_t(r)]);
                d.staafkleuren.push_back(staafkleur((oc - 1) * 2 + r));
            }
        // Values follow the order of the bar names above. Percentages are of the group's total, so
        // the example starts with 685 / 2200 = 31.14 % and the four of a group add up to 100.
        for (int g = 1; g <= 2; ++g) {
            d.groepnamen.push_back(p.groepnamen[size_t(g)]);
            std::vector<std::optional<ext>> rij;
            for (int oc = 1; oc <= 2; ++oc)
                for (int r = 1; r <= 2; ++r)
                    rij.push_back(k.percentages ? simpd_procent(c[g][r][oc], p.totalen[size_t(g)], true)
                                                : std::optional<ext>(c[g][r][oc]));
            d.waarden.push_back(std::move(rij));
        }
        d.groepvariabele = p.variabelenamen[3];
        d.leegvoor = k.gestapeld ? -1 : 2;
        d.groepnaamregel = 2;
        d.plaatsen = 13;
        d.asboven = 5 * k.regelhoogte;
        d.legendarij = 1;  // four items above the axis top
        // The scale has to match the values: entry 4 of maxrijaandeel is a share of the group
        // total too. Side by side the example gets 100 x 584 / 700 = 83.43 for percentages and
        // 1425 for counts.
        if (k.gestapeld && k.percentages)
            d.vastehonderd = true;
        else if (k.gestapeld)
            // A stacked column holds its group's grand total.
            d.grootste = std::max(p.totalen[1], p.totalen[2]);
        else
            d.grootste = k.percentages ? 100 * p.maxrijaandeel[4] : p.maxaantal[4];
        return d;
    }

    const int32_t t = k.view + 1;
    const bool samen = k.view == simpsamen;
    const tstrings& rijen = samen ? p.groepnamen : p.rijnamen;
    const std::string& rijvariabele = samen ? p.variabelenamen[3] : p.variabelenamen[1];
    // `volgorde` swaps the roles of rows and outcomes, and the total behind each percentage swaps
    // with them. For group 1 of the example klein then has positief at 685 / 700 = 97.86 %;
    // without it positief has klein at 685 / 2110 = 32.46 %.
    const tstrings& groepen = k.volgorde ? rijen : p.kolomnamen;
    const tstrings& staven = k.volgorde ? p.kolomnamen : rijen;
    for (int g = 1; g <= 2; ++g)
        d.groepnamen.push_back(groepen[size_t(g)]);
    for (int b = 1; b <= 2; ++b) {
        d.staafnamen.push_back(staven[size_t(b)]);
        d.staafkleuren.push_back(staafkleur(b));
    }
    for (int g = 1; g <= 2; ++g) {
        std::vector<std::optional<ext>> rij;
        for (int b = 1; b <= 2; ++b) {
            const int32_t n = k.volgorde ? c[t][g][b] : c[t][b][g];
            const int32_t totaal = k.volgorde ? c[t][g][3] : c[t][3][g];
            rij.push_back(k.percentages ? simpd_procent(n, totaal, false) : std::optional<ext>(n));
        }
        d.waarden.push_back(std::move(rij));
    }
    d.groepvariabele = k.volgorde ? rijvariabele : p.variabelenamen[2];
    d.staafvariabele = k.volgorde ? p.variabelenamen[2] : rijvariabele;
    d.plaatsen = 8;
    d.asboven = 3 * k.regelhoogte;
    // The maximum runs in the same direction as the totals above: stacked counts of group 1 reach
    // 1500 with `volgorde` and 2110 without.
    if (k.gestapeld && k.percentages)
        d.vastehonderd = true;
    else if (k.gestapeld)
        d.grootste = k.volgorde ? p.maxrijtotaal[size_t(t)] : p.maxkolomtotaal[size_t(t)];
    else if (k.percentages)
        d.grootste = 100 * (k.volgorde ? p.maxrijaandeel[size_t(t)] : p.maxkolomaandeel[size_t(t)]);
    else
        d.grootste = p.maxaantal[size_t(t)];
    return d;
}

int simpuitkomstmidden(const tstaafplaats& plaats, int g, int oc)
{
    // A group takes six bar widths, each outcome's pair with its gap three.
    const int w = plaats.staafbreedte;
    // With bars 20 wide, g = 1 and oc = 1 give 120 + 60 + 20 = 200 past begin, the middle of a
    // pair that runs from 180 to 220.
    return plaats.begin + g * 6 * w + oc * 3 * w + w;
}

tstaafplaats tekensimpdiagram(TCanvas& canvas, int breedte, int hoogte, const tsimpmat& p,
                              const tsimpdiagramkeuze& k, const std::string& titel)
{
    const tstaafdiagram d = maaksimpdiagram(p, k);
    // Drawn first, because the names and the title are placed by the bar width and axis position
    // it returns.
    const tstaafplaats plaats = tekenstaafdiagram(canvas, breedte, hoogte, d);
    if (k.view == simpuitgesplitst && !k.gestapeld) {
        // Each outcome's name under its two bars.
        const int w = plaats.staafbreedte, h = k.regelhoogte;
        canvas.Brush = {clWhite, bsSolid};
        for (int g = 0; g < 2; ++g)
            for (int oc = 0; oc < 2; ++oc) {
                std::string naam;
                tekstinpassen(p.kolomnamen[size_t(oc + 1)], canvas, std::max(0, 2 * w), naam);
                canvas.TextOut(simpuitkomstmidden(plaats, g, oc) - canvas.TextWidth(naam) / 2, plaats.onder + h, naam);
            }
    }
    simpd_titel(canvas, plaats.asx, 0, titel);
    return plaats;
}

tmozaiek maaksimpmozaiek(const tsimpmat& p, int32_t t)
{
    tmozaiek m;
    t = std::clamp(t, 1, 3);
    const auto& c = p.tellingen[t];
    m.eerstevariabele = t == 3 ? p.variabelenamen[3] : p.variabelenamen[1];
    m.tweedevariabele = p.variabelenamen[2];
    for (int i = 1; i <= 2; ++i) {
        m.eerstenamen.push_back(t == 3 ? p.groepnamen[size_t(i)] : p.rijnamen[size_t(i)]);
        m.eerstetotalen.push_back(c[i][3]);
        m.aantallen.push_back({c[i][1], c[i][2]});
        m.kleuren.push_back({tsimpmat::geefkleur(i, 1), tsimpmat::geefkleur(i, 2)});
    }
    for (int j = 1; j <= 2; ++j) {
        m.tweedenamen.push_back(p.kolomnamen[size_t(j)]);
        m.tweedetotalen.push_back(c[3][j]);
    }
    m.totaal = c[3][3];
    return m;
}

TRect simpgroep1deel(const tsimpmat& p, int breedte, int hoogte)
{
    TRect v = mozaiekvierkant(breedte, hoogte);
    // Heights follow the group totals: a square 290 high gives group 1 290 x 2200 / 2900 = 220 and
    // leaves 70 for group 2. Without counts the whole square is returned.
    if (p.totalen[3] > 0)
        v.Bottom = v.Top + begrensint(ext(v.Height()) * p.totalen[1] / p.totalen[3]);
    return v;
}

void tekensimpmozaiek(TCanvas& canvas, int breedte, int hoogte, const tsimpmat& p, int32_t view, bool stroken,
                      const std::string& titel)
{
    const int32_t t = view + 1;
    // Entry 4 equals the pooled total, so the split-out view passes the same test as the others.
    // An empty table leaves even the title out.
    if (p.totalen[size_t(std::clamp(t, 1, 4))] <= 0)
        return;
    canvas.Font.Color = clBlack;
    simpd_titel(canvas, 10, 3, titel);
    if (view != simpuitgesplitst) {
        tekenmozaiek(canvas, breedte, hoogte, maaksimpmozaiek(p, t), stroken);
        return;
    }
    const TRect vierkant = mozaiekvierkant(breedte, hoogte);
    if (vierkant.Width() <= 0)
        return;
    {
        const simpd_lettergrootte vet(canvas, 0, true);
        canvas.Brush = {clWhite, bsSolid};
        const std::string& uitkomst = p.variabelenamen[2];
        canvas.TextOut(vierkant.Left + (vierkant.Width() - canvas.TextWidth(uitkomst)) / 2,
                       vierkant.Top - simpd_namenlinks, uitkomst);
    }
    const TRect boven = simpgroep1deel(p, breedte, hoogte);
    // Starts where group 1's part ends, so the two parts fill the square without gap or overlap
    // however the height was rounded.
    const TRect onder{vierkant.Left, boven.Bottom, vierkant.Right, vierkant.Bottom};
    const TRect delen[2] = {boven, onder};
    for (int g = 1; g <= 2; ++g) {
        const TRect& deel = delen[g - 1];
        const std::string& naam = p.groepnamen[size_t(g)];
        if (deel.Height() > 0 && !naam.empty()) {
            std::string kort;
            tekstinpassen(naam, canvas, deel.Height(), kort);
            canvas.Brush = {clWhite, bsSolid};
            // At 90 degrees the text runs up from its start, so half its width is added to the
            // middle of the part: top 40, height 220 and width 100 give (80 + 220 + 100) / 2 =
            // 200, which is 150 + 50.
            tekenschuinetekst(canvas, vierkant.Left - simpd_namenlinks,
                              (2 * deel.Top + deel.Height() + canvas.TextWidth(kort)) / 2, kort, 90);
        }
        tekenmozaiektegels(canvas, deel, maaksimpmozaiek(p, g), stroken, g == 1, true);
    }
    // Group 1's part hatched in red, within its own part.
    canvas.SetClipRect(boven);
    canvas.Pen = {clRed, 1, psSolid};
    // Each line rises the part's height over an equal width, so at 45 degrees. Starting one height
    // to the left covers the top left corner as well, and the clip cuts off what sticks out.
    for (int x = boven.Left - boven.Height(); x < boven.Right; x += simpd_arceerstap) {
        canvas.MoveTo(x, boven.Bottom);
        canvas.LineTo(x + boven.Height(), boven.Top);
    }
    canvas.ResetClip();
    canvas.Pen = TPen{};
}
