/*
 * Draws a mosaic in two stages: `berekenmozaiekstukken` works out tiles and names as fractional
 * positions without a canvas, and `tekenmozaiektegels` turns them into pixels and draws them in
 * that order. Strips and columns share one path, in which an outer variable divides one side of
 * the area and an inner variable divides each piece the other way. `tekenmozaiek` adds the placing
 * of the square and the titles. `maakkruismozaiek` resolves the swapped flag while filling the
 * input, so the drawing code needs to know nothing of it.
 */
#include "modules/trees/mozaiek.h"

#include <algorithm>

#include "core/base/ext80.h"
#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"

namespace {

constexpr int mozaiek_naamafstand = 20;
constexpr int mozaiek_titelafstand = 40;

// A count missing from the matrix reads as 0 and so gives a tile without length.
int32_t mozaiek_aantal(const tmozaiek& m, size_t i, size_t j)
{
    return i < m.aantallen.size() && j < m.aantallen[i].size() ? m.aantallen[i][j] : 0;
}

TColor mozaiek_kleur(const tmozaiek& m, size_t i, size_t j)
{
    return i < m.kleuren.size() && j < m.kleuren[i].size() ? m.kleuren[i][j] : clWhite;
}

// The name shortened with dots to the length of its tile; nothing for a
// tile without size, so names of empty categories do not pile up.
std::string mozaiek_passend(TCanvas& canvas, const std::string& naam, int lengte)
{
    if (naam.empty() || lengte <= 0)
        return {};
    std::string kort;
    tekstinpassen(naam, canvas, lengte, kort);
    return kort;
}

// A horizontal name centred on [van, tot), on white.
void mozaiek_naamboven(TCanvas& canvas, ext van, ext tot, int y, const std::string& naam)
{
    // The width is the difference of the two converted edges, so the name is centred over the same
    // pixels as its tile.
    const int links = begrensint(van), breedte = begrensint(tot) - links;
    const std::string t = mozaiek_passend(canvas, naam, breedte);
    if (t.empty())
        return;
    canvas.Brush = {clWhite, bsSolid};
    canvas.TextOut(links + (breedte - canvas.TextWidth(t)) / 2, y, t);
}

// A name written upwards, centred along [van, tot).
void mozaiek_naamlinks(TCanvas& canvas, ext van, ext tot, int x, const std::string& naam)
{
    const int boven = begrensint(van), hoogte = begrensint(tot) - boven;
    const std::string t = mozaiek_passend(canvas, naam, hoogte);
    if (t.empty())
        return;
    // Upward text starts at its lower end, half the text width below the middle. For a tile from
    // 100 to 160 and a text 40 long that is (200 + 60 + 40) / 2 = 150, and the text runs up to
    // 110.
    tekenschuinetekst(canvas, x, (2 * boven + hoogte + canvas.TextWidth(t)) / 2, t, 90);
}

void mozaiek_tegel(TCanvas& canvas, ext x1, ext y1, ext x2, ext y2, TColor kleur)
{
    canvas.Pen = TPen{};
    canvas.Brush = {kleur, bsSolid};
    // Neighbouring tiles convert the same fractional edge, so they meet without the gaps that
    // separately converted widths would give.
    canvas.Rectangle(begrensint(x1), begrensint(y1), begrensint(x2), begrensint(y2));
}

} // namespace

std::vector<tmozaiekstuk> berekenmozaiekstukken(const TRect& vlak, const tmozaiek& m, bool stroken, bool tweedenamen,
                                                bool eerstenamen)
{
    std::vector<tmozaiekstuk> stukken;
    // The grand total is a divisor below.
    if (m.totaal <= 0)
        return stukken;
    // Strips lie across the first variable and columns across the second;
    // both are cut the other way by the other variable.
    const std::vector<int32_t>& buitentotalen = stroken ? m.eerstetotalen : m.tweedetotalen;
    const size_t nbinnen = (stroken ? m.tweedetotalen : m.eerstetotalen).size();
    const size_t nbuitennamen = (stroken ? m.eerstenamen : m.tweedenamen).size();
    const size_t nbinnennamen = (stroken ? m.tweedenamen : m.eerstenamen).size();
    const bool buitennamen = stroken ? eerstenamen : tweedenamen;
    const bool binnennamen = stroken ? tweedenamen : eerstenamen;
    const ext buitenlengte = stroken ? vlak.Height() : vlak.Width();
    const ext binnenlengte = stroken ? vlak.Width() : vlak.Height();
    // A name of the second variable lies above the square, of the first left of it.
    const auto naam = [&](bool vantweede, ext van, ext tot, size_t index) {
        // Both kinds of name keep their extent in x1 and x2, also when it runs down the left side;
        // the index of the other variable is a filler 0.
        stukken.push_back({vantweede ? tmozaiekstuk::naamboven : tmozaiekstuk::naamlinks, van, 0, tot, 0,
                           vantweede ? 0 : index, vantweede ? index : 0});
    };
    bool eerste = true;  // the first strip or column that has tiles carries the names
    ext buiten = stroken ? vlak.Top : vlak.Left;
    for (size_t a = 0; a < buitentotalen.size(); ++a) {
        const int32_t ta = buitentotalen[a];
        // Avoids dividing by 0 and leaves `eerste` set, so the inner names wait for a strip or
        // column that has tiles.
        if (ta <= 0)
            continue;
        // With a side of 300, a total of 950 and a category total of 450 this is 142.1 thick; a
        // count of 200 in it then gets a tile 300 * 200 / 450 = 133.3 long. The product starts
        // from an `ext`, so it is not cut to whole pixels.
        const ext dikte = buitenlengte * ta / m.totaal;
        ext binnen = stroken ? vlak.Left : vlak.Top;
        for (size_t b = 0; b < nbinnen; ++b) {
            const size_t i = stroken ? a : b, j = stroken ? b : a;
            // Divides by the total as given, so the tiles fill the strip exactly only when its
            // counts add up to that total.
            const ext lengte = binnenlengte * mozaiek_aantal(m, i, j) / ta;
            if (stroken)
                stukken.push_back({tmozaiekstuk::tegel, binnen, buiten, binnen + lengte, buiten + dikte, i, j});
            else
                stukken.push_back({tmozaiekstuk::tegel, buiten, binnen, buiten + dikte, binnen + lengte, i, j});
            // Inner names follow the tile lengths of this first strip or column only. With strips
            // the inner variable is the second one, hence a name above.
            if (eerste && binnennamen && b < nbinnennamen)
                naam(stroken, binnen, binnen + lengte, b);
            binnen += lengte;
        }
        if (buitennamen && a < nbuitennamen)
            naam(!stroken, buiten, buiten + dikte, a);
        // Positions are added up unrounded, so no pixel error builds up towards the far edge.
        buiten += dikte;
        eerste = false;
    }
    return stukken;
}

void tekenmozaiektegels(TCanvas& canvas, const TRect& vlak, const tmozaiek& m, bool stroken, bool tweedenamen,
                        bool eerstenamen)
{
    for (const tmozaiekstuk& k : berekenmozaiekstukken(vlak, m, stroken, tweedenamen, eerstenamen)) {
        switch (k.soort) {
        case tmozaiekstuk::tegel:
            mozaiek_tegel(canvas, k.x1, k.y1, k.x2, k.y2, mozaiek_kleur(m, k.eerste, k.tweede));
            break;
        case tmozaiekstuk::naamboven:
            // The index is within the names because a name piece is made only after a check
            // against their number.
            mozaiek_naamboven(canvas, k.x1, k.x2, vlak.Top - mozaiek_naamafstand, m.tweedenamen[k.tweede]);
            break;
        case tmozaiekstuk::naamlinks:
            mozaiek_naamlinks(canvas, k.x1, k.x2, vlak.Left - mozaiek_naamafstand, m.eerstenamen[k.eerste]);
            break;
        }
    }
    canvas.Pen = TPen{};
    canvas.Brush = {clWhite, bsSolid};
}

TRect mozaiekvierkant(int breedte, int hoogte)
{
    // Reserves 60 pixels each way. A canvas of 400 x 300 gives a side of 240, with the square from
    // 80 to 320 across and from 40 to 280 down.
    const int S = std::min(hoogte - 60, breedte - 60);
    if (S <= 0)
        return {};
    // When the spare width is odd, the extra pixel goes to the left.
    const int links = breedte - S - (breedte - S) / 2;
    // Of the reserved height 40 pixels lie above the square, for title and names, and 20 below;
    // what is left over is split evenly.
    const int boven = (hoogte - S - 60) / 2 + 40;
    return {links, boven, links + S, boven + S};
}

void tekenmozaiek(TCanvas& canvas, int breedte, int hoogte, const tmozaiek& m, bool stroken)
{
    if (m.totaal <= 0)
        return;
    const TRect vierkant = mozaiekvierkant(breedte, hoogte);
    const int S = vierkant.Width();
    if (S <= 0)
        return;
    const int links = vierkant.Left, boven = vierkant.Top;
    // Bold is set before the titles are measured, so they are centred at their bold width; the
    // saved font is put back before the tiles so that the category names are not bold.
    const TFont font = canvas.Font;
    canvas.Font.Style |= fsBold;
    canvas.Brush = {clWhite, bsSolid};
    tekenschuinetekst(canvas, links - mozaiek_titelafstand,
                      (2 * boven + S + canvas.TextWidth(m.eerstevariabele)) / 2, m.eerstevariabele, 90);
    canvas.TextOut(links + (S - canvas.TextWidth(m.tweedevariabele)) / 2, boven - mozaiek_titelafstand,
                   m.tweedevariabele);
    canvas.Font = font;
    canvas.Pen = TPen{};
    tekenmozaiektegels(canvas, {links, boven, links + S, boven + S}, m, stroken, true, true);
}

tmozaiek maakkruismozaiek(const tvulmat& t)
{
    tmozaiek m;
    const bool w = t.gewisseld;
    m.eerstevariabele = w ? t.kolomvariabele : t.rijvariabele;
    m.tweedevariabele = w ? t.rijvariabele : t.kolomvariabele;
    // From here on "first" and "second" are the variables as shown; passing `w` along lets the
    // table find the stored cell.
    const int32_t n1 = w ? t.C : t.R, n2 = w ? t.R : t.C;
    const tstrings& eerste = w ? t.kolomnamen : t.rijnamen;
    const tstrings& tweede = w ? t.rijnamen : t.kolomnamen;
    // Starts at 1 to leave out the placeholder, so category i ends up at index i - 1 in the
    // mosaic.
    for (int32_t i = 1; i <= n1; ++i) {
        m.eerstenamen.push_back(eerste[i]);
        // Read from the stored margins, which must be up to date. Each value is rounded by itself:
        // two cells of 0.5 both become 0 while their total becomes 1.
        m.eerstetotalen.push_back(t.geefaantal(i, -1, w));
        std::vector<int32_t> rij;
        std::vector<TColor> kleuren;
        for (int32_t j = 1; j <= n2; ++j) {
            rij.push_back(t.geefaantal(i, j, w));
            kleuren.push_back(t.geefkleur(i, j, w));
        }
        m.aantallen.push_back(std::move(rij));
        m.kleuren.push_back(std::move(kleuren));
    }
    for (int32_t j = 1; j <= n2; ++j) {
        m.tweedenamen.push_back(tweede[j]);
        m.tweedetotalen.push_back(t.geefaantal(-1, j, w));
    }
    m.totaal = t.geefaantal(-1, -1, w);
    return m;
}
