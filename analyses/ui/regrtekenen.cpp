#include "analyses/ui/regrtekenen.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/assen.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

// The readable ticks of a range: the axis runs from the first tick over
// whole steps past the end.
void regr_schaal(t_as& as, int decimalen, ext lo, ext hi)
{
    ext eerste = 0, tweede = 1;
    int aantal = 1;
    bepaalasindeling(std::max(0, decimalen), eerste, tweede, lo, hi, aantal);
    if (!(tweede > eerste) || aantal < 1) {
        eerste = lo;
        tweede = hi > lo ? hi : lo + 1;
        aantal = 1;
    }
    as.minimum = eerste;
    as.maximum = eerste + aantal * (tweede - eerste);
    as.aantalstrepen = aantal;
    as.gelijkeverdeling = true;
}

// A value on an axis as a pixel, linear over its scale; safe for any value.
int regr_pixel(const t_as& as, ext v)
{
    const ext breedte = as.maximum - as.minimum;
    if (!(breedte > 0) || !bruikbaar(v))
        return as.horizontaal ? as.x1 : as.y2;
    if (as.horizontaal)
        return begrensint(as.x1 + (v - as.minimum) / breedte * (as.x2 - as.x1));
    return begrensint(as.y2 - (v - as.minimum) / breedte * (as.y2 - as.y1));
}

struct tregrasbereik {
    int decimalen = 0;
    ext lo = 0, hi = 1;
    const std::string& titel;
};

// An axis title as it fits in `ruimte` pixels of the axis font: whole, or
// cut to end in "...".
std::string regr_pastitel(TCanvas& c, const std::string& titel, int ruimte)
{
    const TFont was = c.Font;
    c.Font = kleinfont();
    std::string uit = titel;
    if (c.TextWidth(titel) > ruimte) {
        QString t = QString::fromStdString(titel);
        uit.clear();
        while (!t.isEmpty()) {
            t.chop(1);
            const std::string kort = t.trimmed().toStdString() + "...";
            if (c.TextWidth(kort) <= ruimte) {
                uit = kort;
                break;
            }
        }
    }
    c.Font = was;
    return uit;
}

// Both axes of a chart on the whole picture with their titles and the frame
// of the plot area: the horizontal axis `onderregels` text heights above
// the bottom, up to half the width of its last label from the right edge.
// Gives the left end of the axes.
int regr_assen(TCanvas& c, int W, int H, t_as& x, t_as& y, const tregrasbereik& xb, const tregrasbereik& yb,
               int onderregels, const std::function<int(int links)>& xtitelbegin = {})
{
    const int t = std::max(1, c.TextMetrics().Height);
    const int h = std::max(1, c.TextHeight("h"));
    x.horizontaal = true;
    regr_schaal(x, xb.decimalen, xb.lo, xb.hi);
    regr_schaal(y, yb.decimalen, yb.lo, yb.hi);
    const int links = y.geeflabelbreedte(c) + 2 * t;
    const int rechts = std::max(links + 10, W - c.TextWidth(algemenetekst(xb.hi)) / 2 - 5);
    const int as = std::max(2 * h, H - onderregels * h);
    y.x1 = y.x2 = links;
    y.y1 = h;
    y.y2 = as;
    x.x1 = links;
    x.x2 = rechts;
    x.y1 = x.y2 = as;
    // Titles longer than their axis end in "..."; the horizontal one keeps
    // right of what the caller puts under the axis from its left.
    y.teken(c, true, true, regr_pastitel(c, yb.titel, as - h));
    const int begin = xtitelbegin ? std::max(links, xtitelbegin(links)) : links;
    x.teken(c, true, true, regr_pastitel(c, xb.titel, rechts - begin - 10));
    c.Brush = {clWhite, bsSolid};
    c.Pen = TPen();
    tekenrechthoek(links, h, rechts, as, c);
    return links;
}

void regr_wit(TCanvas& c, int W, int H)
{
    c.Font = TFont();
    c.Brush = {clWhite, bsSolid};
    c.Pen = TPen();
    c.FillRect({0, 0, W, H});
}

TCanvas& regr_wit(TBitmap& b, int breedte, int hoogte)
{
    b.SetSize(std::max(1, breedte), std::max(1, hoogte));
    regr_wit(b.Canvas(), b.Width(), b.Height());
    return b.Canvas();
}

void regr_rondje(TCanvas& c, int x, int y, int straal)
{
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    c.Ellipse(x - straal, y - straal, x + straal, y + straal);
}

} // namespace

void regrtekenkaart(TBitmap& b, int breedte, int hoogte, const tregrkaartbeeld& k)
{
    regr_wit(b, breedte, hoogte);
    regrtekenkaart(b.Canvas(), b.Width(), b.Height(), k);
}

void regrtekenkaart(TCanvas& c, int W, int H, const tregrkaartbeeld& k)
{
    regr_wit(c, W, H);
    const int h = std::max(1, c.TextHeight("h"));

    t_as x, y;
    const int links = regr_assen(c, W, H, x, y, {k.xdecimalen, k.xmin, k.xmax, k.xtitel},
                                 {k.ydecimalen, k.grenzen.ymin, k.grenzen.ymax, k.ytitel}, k.onderregels);
    const int rechts = x.x2;

    // The series, each point ringed.
    c.Pen = {clBlack, 1, psSolid};
    for (size_t i = 0; i < k.punten.size(); ++i) {
        const int px = regr_pixel(x, k.punten[i].first), py = regr_pixel(y, k.punten[i].second);
        if (i > 0) {
            const int vx = regr_pixel(x, k.punten[i - 1].first), vy = regr_pixel(y, k.punten[i - 1].second);
            regr_rondje(c, vx, vy, 3);
            c.MoveTo(vx, vy);
            c.LineTo(px, py);
        }
    }
    if (!k.punten.empty())
        regr_rondje(c, regr_pixel(x, k.punten.back().first), regr_pixel(y, k.punten.back().second), 3);

    // The limits and the centre, each labelled at its right end.
    c.Pen = {clRed, 1, psSolid};
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    const int regel = std::max(h, y.regelhoogte);
    const std::pair<const char*, ext> lijnen[] = {
        {"ucl", k.grenzen.bovengrens}, {"lcl", k.grenzen.ondergrens}, {"cl", k.grenzen.centrum}};
    // Each label above its line; where limits lie close, below it, or a line
    // further, so that no label covers another.
    std::vector<TRect> geplaatst;
    for (const auto& [naam, waarde] : lijnen) {
        const int ly = regr_pixel(y, waarde);
        c.MoveTo(links, ly);
        c.LineTo(rechts, ly);
        const std::string label = kaartlabel(naam, waarde, k.labeldecimalen);
        const int lw = c.TextWidth(label), lx = rechts - 5 - lw;
        auto vrij = [&](int top) {
            const TRect r{lx, top, lx + lw, top + regel};
            return std::none_of(geplaatst.begin(), geplaatst.end(), [&](const TRect& a) {
                return a.Left < r.Right && r.Left < a.Right && a.Top < r.Bottom && r.Top < a.Bottom;
            });
        };
        // Above, below, two above, two below ...: the first place in the plot that is free.
        const int hoogst = y.y1, laagst = std::max(y.y1, y.y2 - regel);
        int top = std::clamp(ly - regel, hoogst, laagst);
        for (int stap = 0; stap < 8; ++stap) {
            const int kandidaat = stap % 2 == 0 ? ly - regel - (stap / 2) * regel : ly + 2 + (stap / 2) * regel;
            if (kandidaat >= hoogst && kandidaat <= laagst && vrij(kandidaat)) {
                top = kandidaat;
                break;
            }
        }
        geplaatst.push_back({lx, top, lx + lw, top + regel});
        c.TextOut(lx, top, label);
    }
    c.Pen = TPen();
    c.Brush = {clWhite, bsSolid};
}

void regrtekenweigering(TBitmap& b, int breedte, int hoogte, const std::string& waarom)
{
    TCanvas& c = regr_wit(b, breedte, hoogte);
    const std::string tekst = waarom + " Er is geen kaart getekend.";
    const int w = c.TextWidth(tekst);
    c.TextOut(std::max(4, (b.Width() - w) / 2), std::max(4, b.Height() / 2 - c.TextHeight("h")), tekst);
}

void regrtekentijdreeks(TBitmap& b, int breedte, int hoogte, const ttijdreeks& r, const ttijdopties& o)
{
    regr_wit(b, breedte, hoogte);
    regrtekentijdreeks(b.Canvas(), b.Width(), b.Height(), r, o);
}

void regrtekentijdreeks(TCanvas& c, int W, int H, const ttijdreeks& r, const ttijdopties& o)
{
    regr_wit(c, W, H);
    if (r.punten.empty())
        return;
    const int h = std::max(1, c.TextHeight("h"));

    const bool afgeleid = r.berekend && !r.teweinig;
    const bool patroon = r.patroonbekend();
    // The legend under the axis, as it is laid out below, reaches this far
    // right; the axis title keeps after it.
    auto legendaeind = [&](int links) {
        if (!afgeleid)
            return 0;
        const int L = std::max(h, c.TextHeight("h"));
        int lx = 10;
        if (o.gemiddelde)
            lx = links + c.TextWidth(tijdgemiddeldetitel) + 10;
        if (o.additief && patroon)
            lx += 3 * L + c.TextWidth(tijdadditieftitel) + 20;
        if (o.multiplicatief && patroon)
            lx += 3 * L + c.TextWidth(tijdmultiplicatieftitel);
        return lx;
    };

    t_as x, y;
    const int links = regr_assen(c, W, H, x, y, {r.tijddecimalen, r.tmin, r.tmax, r.tijdnaam},
                                 {r.waardedecimalen, r.ymin, r.ymax, r.waardenaam}, 3, legendaeind);
    const int as = x.y1;

    const size_t P = static_cast<size_t>(std::max(1, r.periode));
    auto lijn = [&](TColor kleur, ext t0, ext y0, ext t1, ext y1) {
        if (!bruikbaar(y0) || !bruikbaar(y1))
            return;
        c.Pen = {kleur, 2, psSolid};
        c.MoveTo(regr_pixel(x, t0), regr_pixel(y, y0));
        c.LineTo(regr_pixel(x, t1), regr_pixel(y, y1));
    };
    for (size_t i = 1; i < r.punten.size(); ++i) {
        const tpunt3 &a = r.punten[i - 1], &p = r.punten[i];
        lijn(clBlack, a.tijd, a.waarde, p.tijd, p.waarde);
        if (!afgeleid)
            continue;
        if (o.gemiddelde && i >= P)
            lijn(clRed, a.tijd, a.gemiddelde, p.tijd, p.gemiddelde);
        if (o.additief && patroon)
            lijn(clBlue, a.tijd, r.additiefgecorrigeerd(i - 1), p.tijd, r.additiefgecorrigeerd(i));
        // A season factor of 0 has no adjusted value: that segment is left out.
        if (o.multiplicatief && patroon)
            lijn(clLime, a.tijd, r.multiplicatiefgecorrigeerd(i - 1), p.tijd, r.multiplicatiefgecorrigeerd(i));
    }
    c.Pen = TPen();

    if (!afgeleid)
        return;
    // The legend under the axis.
    const int L = std::max(h, x.regelhoogte);
    const int ly = as + 2 * L, ty = as + 3 * L / 2;
    int lx = 10;
    c.Brush.Style = bsClear;
    auto entry = [&](TColor kleur, const char* tekst, int van, int tot, int tekstx) {
        c.Pen = {kleur, 2, psSolid};
        c.MoveTo(van, ly);
        c.LineTo(tot, ly);
        c.TextOut(tekstx, ty, tekst);
        return tekstx + c.TextWidth(tekst);
    };
    if (o.gemiddelde)
        lx = entry(clRed, tijdgemiddeldetitel, lx, links, links) + 10;
    if (o.additief && patroon)
        lx = entry(clBlue, tijdadditieftitel, lx, lx + 2 * L, lx + 3 * L) + 20;
    if (o.multiplicatief && patroon)
        entry(clLime, tijdmultiplicatieftitel, lx, lx + 2 * L, lx + 3 * L);
    c.Pen = TPen();
    c.Brush = {clWhite, bsSolid};
}

void regrtekenresiduplot(TBitmap& b, int breedte, int hoogte, const tregrresidubeeld& p)
{
    regr_wit(b, breedte, hoogte);
    regrtekenresiduplot(b.Canvas(), b.Width(), b.Height(), p);
}

void regrtekenresiduplot(TCanvas& c, int W, int H, const tregrresidubeeld& p)
{
    regr_wit(c, W, H);
    const int h = std::max(1, c.TextHeight("h"));
    const int hb = std::max(1, c.TextWidth("h"));

    t_as x, y;
    x.horizontaal = true;
    x.minimum = p.xmin;
    x.maximum = p.xmax;
    x.aantalstrepen = 5;
    y.minimum = -p.ymax;
    y.maximum = p.ymax;
    y.aantalstrepen = 5;
    const int as = std::max(2 * h, H - 3 * h);
    // Room for the labels and, left of them, the turned title.
    const int links = y.geeflabelbreedte(c) + 2 * std::max(1, c.TextMetrics().Height);
    int rechts = std::max(links + 10, W - 3 * hb);
    x.x1 = links;
    x.x2 = rechts;
    x.y1 = x.y2 = as;
    y.x1 = y.x2 = links;
    y.y1 = h;
    y.y2 = as;
    t_assen assen;
    assen.xas = x;
    assen.yas = y;
    assen.canvas = &c;
    assen.bepaalschaal(true);
    // The last label of the horizontal axis stands centred on its tick: the
    // axis ends early enough for it to stay on the picture.
    {
        const tasindeling ind = assen.xas.berekenindeling(c, true);
        int eind = 0;
        for (const tasstreep& s : ind.strepen)
            if (s.metlabel)
                eind = std::max(eind, s.labelx + s.labelbreedte);
        if (eind > W - 2) {
            rechts = std::max(links + 10, rechts - (eind - (W - 2)));
            assen.xas.x2 = rechts;
            assen.bepaalschaal(true);
        }
    }
    assen.xas.teken(c, true, true, regr_pastitel(c, p.xtitel, rechts - links - 10));
    assen.yas.teken(c, true, true, regr_pastitel(c, p.ytitel, as - h));

    c.Pen = TPen();
    const int nul = regr_pixel(assen.yas, 0);
    c.MoveTo(links, nul);
    c.LineTo(rechts, nul);
    c.Brush = {clWhite, bsSolid};
    for (const auto& [px, py] : p.punten)
        c.Ellipse(regr_pixel(assen.xas, px) - 5, regr_pixel(assen.yas, py) - 5, regr_pixel(assen.xas, px) + 5,
                  regr_pixel(assen.yas, py) + 5);
}
