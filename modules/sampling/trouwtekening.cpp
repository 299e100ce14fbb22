/*
 * Draws the upper picture of the confidence-interval window and the ball box, each on a bitmap.
 * tekentrouwtop lays out an axis with zetas, derives the value-to-pixel scale from it with
 * zetschaal, and only then places the newest sample, because dots, columns and the mean marker are
 * positioned through that scale. The normal page shows a population curve with stacked dots, the
 * other page two columns of counts. Drawing therefore writes to the model: its scale, its dot
 * positions and, on the normal page, its population.
 */
#include "modules/sampling/trouwtekening.h"

#include <cmath>

#include "core/assen.h"
#include "core/dichtheid.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "modules/gedeeld/stippen.h"
#include "modules/sampling/trouw.h"

namespace {

constexpr int stipstraal = 4;

void zetas(t_as& as, ext van, ext tot, int stappen, int links, int rechts, int rij)
{
    as.horizontaal = true;
    as.gelijkeverdeling = true;
    as.minimum = van;
    as.maximum = tot;
    as.aantalstrepen = std::max(stappen, 1);
    as.x1 = links;
    // On a bitmap too narrow for the margins the axis shrinks to a point instead of running
    // backwards: with links 40 and rechts 30 both ends are 40, and zetschaal then gives scale 0.
    as.x2 = std::max(links, rechts);
    as.y1 = as.y2 = rij;
}

// Pins the axis maximum to x2. With 0 to 1 drawn from pixel 80 to 400 the scale is 320 and the
// shift 400 - 320 = 80, so 0 lands on 80 again.
void zetschaal(ttrouwmodel& m, const t_as& as)
{
    const ext lengte = as.maximum - as.minimum;
    m.schaal = lengte != 0 ? (as.x2 - as.x1) / lengte : 1;
    m.verschuiving = as.x2 - m.schaal * as.maximum;
}

void tekenstippen(TCanvas& c, ttrouwmodel& m, int basis, int ruimte)
{
    // Unequal counts mean that not every value has its own dot, as with a sample above
    // trouwmaxstippen; nothing is drawn then.
    if (m.stippen.size() != m.steekproef.size())
        return;
    for (size_t i = 0; i < m.stippen.size(); ++i) {
        tposition& p = *m.stippen[i];
        p.xpos = begrensint(m.schaal * m.steekproef[i] + m.verschuiving);
        p.ypos = 0;
        p.geplaatst = false;
    }
    stapelposities(basis, ruimte, 0, static_cast<int32_t>(m.stippen.size()) - 1, m.stippen, stipstraal);
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clLime, bsSolid};
    for (const auto& p : m.stippen)
        c.Ellipse(p->xpos - stipstraal, p->ypos - stipstraal, p->xpos + stipstraal, p->ypos + stipstraal);
}

void tekenstaaf(TCanvas& c, int x, int basis, int top, TColor kleur, int aantal, int h)
{
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {kleur, bsSolid};
    c.Rectangle(x - 15, top, x + 15, basis);
    const std::string t = std::to_string(aantal);
    c.Brush.Style = bsClear;
    c.TextOut(x - c.TextWidth(t) / 2, top - h, t);
}

} // namespace

void tekentrouwtop(TBitmap& plaatje, int breedte, int hoogte, ttrouwmodel& m, const ttrouwbeeld& beeld)
{
    wisbitmap(breedte, hoogte, plaatje);
    TCanvas& c = plaatje.Canvas();
    c.Font = TFont();
    const int h = c.TextHeight("h");
    const int basis = hoogte - 3 * h;
    t_assen assen;
    assen.canvas = &c;
    t_as& as = assen.xas;
    const twaarde* laatste = m.laatste;

    if (beeld.normaal) {
        m.verdeling.soort = verdelingNormaal;
        m.verdeling.reeel1 = beeld.mu;
        m.verdeling.reeel2 = beeld.sigma;
        ext eerste = 0, tweede = 0;
        int stappen = 1;
        bepaalasindeling(3, eerste, tweede, beeld.mu - 3 * beeld.sigma, beeld.mu + 3 * beeld.sigma, stappen);
        zetas(as, eerste, eerste + stappen * (tweede - eerste), stappen, 40, breedte - 20, basis);
        assen.yas.x1 = assen.yas.x2 = as.x1;
        assen.yas.y1 = h;
        assen.yas.y2 = basis;
        assen.yas.minimum = 0;
        // The curve goes first, so that the black axis lines lie over it.
        tekenverdelingskromme(assen, m.verdeling, clSilver);
        c.Pen = {clBlack, 1, psSolid};
        as.teken(c, true, true, "");
        c.Pen = {clBlack, 1, psSolid};
        c.MoveTo(as.x1, basis);
        c.LineTo(as.x1, h);
        zetschaal(m, as);
        if (laatste)
            tekenstippen(c, m, basis, basis - h);
    } else {
        zetas(as, 0, 1, 10, 80, breedte - 60, basis);
        c.Pen = {clBlack, 1, psSolid};
        as.teken(c, true, true, "");
        c.Pen = {clBlack, 1, psSolid};
        c.MoveTo(as.x1 - 40, basis);
        c.LineTo(as.x2 + 40, basis);
        zetschaal(m, as);
        if (laatste) {
            const ext n = std::max(m.omvang, 1);
            const ext p1 = laatste->steekproefgemiddelde;
            // A column's height is its share of the sample: 7 ones among 20 values reach 0.35 of
            // the room between basis and h.
            auto rij = [&](ext aantal) { return begrensint(basis - aantal / n * (basis - h)); };
            tekenstaaf(c, begrensint(m.verschuiving), basis, rij((1 - p1) * n), clYellow,
                       begrensint((1 - p1) * n), h);
            tekenstaaf(c, begrensint(m.schaal + m.verschuiving), basis, rij(p1 * n), trouwviolet,
                       begrensint(p1 * n), h);
        }
    }
    if (laatste && bruikbaar(laatste->steekproefgemiddelde)) {
        const int x = begrensint(m.schaal * laatste->steekproefgemiddelde + m.verschuiving);
        c.Pen = {trouwviolet, 1, psSolid};
        c.Brush = {trouwviolet, bsSolid};
        // The tip touches the base line at the sample mean and the body hangs below it.
        c.Polygon({{x, basis}, {x - h / 3, basis + 2 * h / 3}, {x + h / 3, basis + 2 * h / 3}});
    }
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
}

void tekentrouwbalk(TBitmap& plaatje, int breedte, int hoogte, ext p)
{
    tekenballenvaas(0, "", plaatje, p, breedte, hoogte, clYellow, trouwviolet, clSilver, true);
}
