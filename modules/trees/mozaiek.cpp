#include "modules/trees/mozaiek.h"

#include <algorithm>

#include "core/base/ext80.h"
#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"

namespace {

constexpr int mozaiek_naamafstand = 20;
constexpr int mozaiek_titelafstand = 40;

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
    tekenschuinetekst(canvas, x, (2 * boven + hoogte + canvas.TextWidth(t)) / 2, t, 90);
}

void mozaiek_tegel(TCanvas& canvas, ext x1, ext y1, ext x2, ext y2, TColor kleur)
{
    canvas.Pen = TPen{};
    canvas.Brush = {kleur, bsSolid};
    canvas.Rectangle(begrensint(x1), begrensint(y1), begrensint(x2), begrensint(y2));
}

} // namespace

void tekenmozaiektegels(TCanvas& canvas, const TRect& vlak, const tmozaiek& m, bool stroken, bool tweedenamen,
                        bool eerstenamen)
{
    if (m.totaal <= 0)
        return;
    const ext breedte = vlak.Width(), hoogte = vlak.Height();
    const size_t n1 = m.eerstetotalen.size(), n2 = m.tweedetotalen.size();
    bool eerste = true;  // the first strip or column that has tiles carries the names
    if (stroken) {
        ext y = vlak.Top;
        for (size_t i = 0; i < n1; ++i) {
            const int32_t ti = m.eerstetotalen[i];
            if (ti <= 0)
                continue;
            const ext hs = hoogte * ti / m.totaal;
            ext x = vlak.Left;
            for (size_t j = 0; j < n2; ++j) {
                const ext wt = breedte * mozaiek_aantal(m, i, j) / ti;
                mozaiek_tegel(canvas, x, y, x + wt, y + hs, mozaiek_kleur(m, i, j));
                if (eerste && tweedenamen && j < m.tweedenamen.size())
                    mozaiek_naamboven(canvas, x, x + wt, vlak.Top - mozaiek_naamafstand, m.tweedenamen[j]);
                x += wt;
            }
            if (eerstenamen && i < m.eerstenamen.size())
                mozaiek_naamlinks(canvas, y, y + hs, vlak.Left - mozaiek_naamafstand, m.eerstenamen[i]);
            y += hs;
            eerste = false;
        }
    } else {
        ext x = vlak.Left;
        for (size_t j = 0; j < n2; ++j) {
            const int32_t tj = m.tweedetotalen[j];
            if (tj <= 0)
                continue;
            const ext wc = breedte * tj / m.totaal;
            ext y = vlak.Top;
            for (size_t i = 0; i < n1; ++i) {
                const ext ht = hoogte * mozaiek_aantal(m, i, j) / tj;
                mozaiek_tegel(canvas, x, y, x + wc, y + ht, mozaiek_kleur(m, i, j));
                if (eerste && eerstenamen && i < m.eerstenamen.size())
                    mozaiek_naamlinks(canvas, y, y + ht, vlak.Left - mozaiek_naamafstand, m.eerstenamen[i]);
                y += ht;
            }
            if (tweedenamen && j < m.tweedenamen.size())
                mozaiek_naamboven(canvas, x, x + wc, vlak.Top - mozaiek_naamafstand, m.tweedenamen[j]);
            x += wc;
            eerste = false;
        }
    }
    canvas.Pen = TPen{};
    canvas.Brush = {clWhite, bsSolid};
}

TRect mozaiekvierkant(int breedte, int hoogte)
{
    const int S = std::min(hoogte - 60, breedte - 60);
    if (S <= 0)
        return {};
    const int links = breedte - S - (breedte - S) / 2;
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
    const int32_t n1 = w ? t.C : t.R, n2 = w ? t.R : t.C;
    const tstrings& eerste = w ? t.kolomnamen : t.rijnamen;
    const tstrings& tweede = w ? t.rijnamen : t.kolomnamen;
    for (int32_t i = 1; i <= n1; ++i) {
        m.eerstenamen.push_back(eerste[i]);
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
