/*
 * Scales two axes to a run of state vectors and draws a coloured line for each category or sum
 * that is switched on. tekengrafiek leads: it limits the step, lays out the axes and copies their
 * final ranges into a tgrafiekschaal. Through that scale grafieklijnen and grafiekstreepjes turn
 * values into pixels without touching the canvas, so the geometry can be computed apart from the
 * drawing.
 */
#include "modules/games/markov/markovgrafiek.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/assen.h"
#include "core/tekenhulp.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace varsmarkov {

namespace {

constexpr ext mgr_links = 0.4999L;
constexpr int32_t mgr_eigenlabels = 22;  // below this step the axis numbers every step

} // namespace

ext grafiekxmaximum(int32_t stap)
{
    // The last point stands at stap + 1, which this end always covers: step 14 gives (14 / 5 + 1)
    // * 5 = 15, plus 0.4999, and step 9 gives 10.
    return stap < 10 ? 10 : static_cast<ext>((stap / 5 + 1) * 5) + mgr_links;
}

int32_t tgrafiekschaal::kolom(ext v) const
{
    return begrensint(x1 + (v - xminimum) / (xmaximum - xminimum) * (x2 - x1));
}

int32_t tgrafiekschaal::rij(ext v) const
{
    // An empty range counts as height 1 to avoid a division by zero. Rows grow downwards, so the
    // value is subtracted from y2: with rows 10 to 110 and range 0 to 1, 0.25 lands on row 85.
    const ext hoog = ymaximum > yminimum ? ymaximum - yminimum : 1;
    return begrensint(y2 - (v - yminimum) / hoog * (y2 - y1));
}

// Needs a non-null toestanden with at least stap + 1 vectors; tekengrafiek sees to both before
// calling.
std::vector<tgrafieklijn> grafieklijnen(const tgrafiekbeeld& b, int32_t n, int32_t stap, const tgrafiekschaal& s)
{
    std::vector<tgrafieklijn> lijnen;
    const auto& t = *b.toestanden;
    for (int32_t lijn = 1; lijn <= n + 1; ++lijn) {
        const size_t li = static_cast<size_t>(lijn);
        if (li >= b.lijnen.size() || !b.lijnen[li])
            continue;
        tgrafieklijn l{lijn, {{s.x1, s.rij(t[0].waarden[li])}}};
        if (stap == 0)
            l.punten.push_back({s.x1 + 20, s.rij(t[0].waarden[li])});
        else
            for (int32_t k = 0; k <= stap; ++k)
                l.punten.push_back({s.kolom(k + 1), s.rij(t[static_cast<size_t>(k)].waarden[li])});
        lijnen.push_back(std::move(l));
    }
    return lijnen;
}

std::vector<std::pair<int32_t, int32_t>> grafiekstreepjes(const tgrafiekschaal& s)
{
    std::vector<std::pair<int32_t, int32_t>> streepjes;
    // The 0.1 lifts the left end 0.4999 to 0.5999, which rounds to 1; without it the first tick
    // would be 0, left of the axis.
    const auto eerste = static_cast<int32_t>(std::nearbyint(s.xminimum + 0.1L));
    const auto laatste = static_cast<int32_t>(std::nearbyint(s.xmaximum));
    for (int32_t k = eerste; k <= laatste; ++k)
        streepjes.emplace_back(k, s.kolom(k));
    return streepjes;
}

void tekengrafiek(TCanvas& c, int32_t w, int32_t h, const tmatrix* m, const tgrafiekbeeld& b)
{
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.Pen = {clBlack, 1, psSolid};
    c.FillRect(TRect{0, 0, w, h});
    if (!m || !b.toestanden || b.toestanden->empty())
        return;
    // The list is not empty here, so the upper bound is at least 0 and the step is a valid index.
    const int32_t stap = std::clamp<int32_t>(b.stap, 0, static_cast<int32_t>(b.toestanden->size()) - 1);

    t_assen assen;
    assen.canvas = &c;
    c.Font = kleinfont();
    const int32_t teksthoogte = c.TextHeight("h");
    assen.regelhoogte = teksthoogte;
    t_as& x = assen.xas;
    t_as& y = assen.yas;
    x.horizontaal = true;
    x.minimum = mgr_links;
    x.maximum = grafiekxmaximum(stap);
    x.aantalstrepen = 5;
    x.regelhoogte = teksthoogte;
    y.horizontaal = false;
    y.minimum = 0;
    y.maximum = mooiemaximum(b.somaan ? b.startsom : b.maximum);
    y.aantalstrepen = 5;
    y.regelhoogte = teksthoogte;
    // The label width is asked after this first scaling and fixes the left edge; the scaling is
    // repeated below once the pixel ends are known.
    assen.bepaalschaal(false);
    y.x1 = y.x2 = y.geeflabelbreedte(c);
    y.y1 = 10;
    y.y2 = std::max(y.y1 + 1, h - 3 * teksthoogte);
    x.x1 = y.x1;
    x.x2 = std::max(x.x1 + 1, w - c.TextWidth("9999"));
    x.y1 = x.y2 = y.y2;
    assen.bepaalschaal(false);
    c.Brush.Color = clWhite;
    assen.tekenkader();

    const tgrafiekschaal schaal{x.minimum, x.maximum, x.x1, x.x2, y.minimum, y.maximum, y.y1, y.y2};
    if (stap >= mgr_eigenlabels) {
        x.teken(c, false, true, "volgnummer");
    } else {
        c.Font = kleinfont();
        c.Brush.Style = bsClear;
        for (const auto& [k, px] : grafiekstreepjes(schaal)) {
            c.MoveTo(px, x.y1);
            c.LineTo(px, x.y1 + 2);
            const std::string t = std::to_string(k);
            c.TextOut(px - c.TextWidth(t) / 2, x.y1 + 3, t);
        }
        const std::string titel = "volgnummer";
        c.TextOut(x.x2 - c.TextWidth(titel), x.y1 + c.TextHeight("H") * 3 / 2, titel);
        c.Brush.Style = bsSolid;
    }
    y.teken(c, false, true, "");

    for (const tgrafieklijn& l : grafieklijnen(b, m->n, stap, schaal)) {
        c.Pen = {groepkleuren[static_cast<size_t>(kleurnummer(l.lijn))], 1, psSolid};
        c.MoveTo(l.punten[0].x, l.punten[0].y);
        for (size_t k = 1; k < l.punten.size(); ++k)
            c.LineTo(l.punten[k].x, l.punten[k].y);
    }
    c.Pen = {clBlack, 1, psSolid};
}

} // namespace varsmarkov
