// The chart of the scatter-plot window: layout, the point cloud and the
// residual view per panel, the fitted curves, the bands, the pupil's line
// and the information box of a point.
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/numbertext.h"
#include "core/schuiven.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "modules/regression/puntenwolk.h"

namespace {

// Half the width in pixels of a mark: the circles of the cloud, the diamonds of the residual view
// and the red dot all span 10 pixels.
constexpr int wolkpuntstraal = 5;
// Curves and bands share these 100 steps, that is 101 sample points, so both are evaluated at the
// same values of x.
constexpr int krommestappen = 100;

// The level of the bands, when it reads as a number.
bool leesbandenniveau(ext& p)
{
    // The message is dropped here; callers act on the result alone.
    std::string melding;
    return leesgetal(puntenwolkstand().bandenniveau, p, melding);
}

// A range with a tenth of its width on both sides, or one unit for a single value.
void ruimbereik(ext lo, ext hi, ext& min, ext& max)
{
    // Values from 10 to 20 give 9 to 21, and a lone 5 gives 4 to 6. The second case keeps the
    // range from having zero width, which would leave the axis without a usable scale.
    const ext w = hi - lo;
    if (std::fabs(w) > 1e-10L) {
        min = lo - 0.1L * w;
        max = hi + 0.1L * w;
    } else {
        min = lo - 1;
        max = hi + 1;
    }
}

} // namespace

// Maps the minimum of X to the left pixel and the minimum of Y to the bottom one; sy is negative
// because pixels count downward. With Y from 0 to 10 between y1 = 0 and y2 = 100, sy is -10 and oy
// is 100, so 10 lands on pixel 0. An empty range gives scale 0 instead of a division by zero. The
// result holds only for the current pixel ends of the axes, so it is taken anew for each panel.
tschalen tpuntenwolk::schalen() const
{
    tschalen s;
    const t_as& x = assen.xas;
    const t_as& y = assen.yas;
    const ext bx = x.maximum - x.minimum, by = y.maximum - y.minimum;
    s.sx = bx > 0 ? (x.x2 - x.x1) / bx : 0;
    s.ox = x.x1 - x.minimum * s.sx;
    s.sy = by > 0 ? (y.y1 - y.y2) / by : 0;
    s.oy = y.y2 - y.minimum * s.sy;
    return s;
}

// Clears the bitmap, fixes ranges and layout, resets the results per record and then draws one
// plot or every panel. A standard exception on the way becomes the result false, with the bitmap
// possibly half drawn.
bool tpuntenwolk::tekenregressie(TBitmap& bitmap, int breedte, int hoogte, TColor achtergrond)
{
    try {
        const int b = std::max(1, breedte), h = std::max(1, hoogte);
        bitmap.SetSize(b, h);
        TCanvas& c = bitmap.Canvas();
        c.Font = TFont();
        c.Font.Color = clBlack;
        c.Brush = {achtergrond, bsSolid};
        c.Pen = {clBlack, 1, psSolid};
        c.FillRect({0, 0, b, h});
        tekentitel(bitmap, titel, titelhoogte);
        // The residual ranges follow the model and variables of this drawing.
        if (beeld.residu)
            maakresidu_uitvoer(model);
        // Comes after the residual ranges, because it builds the axis scales from them and sets
        // ranges itself only for the point cloud.
        prepareform(c, b, h);
        const size_t records = setup ? setup->personen->items().size() : 0;
        // Every drawing starts with all positions at -1, so a record that no longer takes part
        // cannot keep a place from an earlier chart.
        schermx.assign(records, -1);
        schermy.assign(records, -1);
        // Resized without clearing: in the residual view maakresidu_uitvoer may just have filled
        // it.
        residu.resize(records, 0);
        // Each panel adds the squares of its own pairs, so the sum is cleared once per drawing and
        // not per panel.
        kwadratensom = 0;
        const int panelen = gesplitst() && beeld.panelen ? aantalgroepen() : 0;
        const int kolommen = std::max(1, assen.kolommen);
        if (panelen > 0) {
            // With 5 panels in 3 columns, panels 2, 3 and 4 have none below them and count as
            // bottom ones, while 0 and 3 stand at the left.
            for (int p = 0; p < panelen; ++p) {
                c.Brush = {achtergrond, bsSolid};
                if (beeld.residu)
                    tekenresidu(c, p);
                else
                    tekenpuntenwolk(c, p, p >= panelen - kolommen, p % kolommen == 0);
            }
        } else if (beeld.residu) {
            tekenresidu(c, -1);
        } else {
            tekenpuntenwolk(c, -1, true, true);
        }
        // The axes point to the canvas of this bitmap, which they do not own; the pointer is
        // cleared on success and on failure so that it cannot outlive the bitmap.
        assen.canvas = nullptr;
        return true;
    } catch (const std::exception&) {
        assen.canvas = nullptr;
        return false;
    }
}

void tpuntenwolk::prepareform(TCanvas& canvas, int breedte, int hoogte)
{
    assen.canvas = &canvas;
    assen.breedte = breedte;
    assen.hoogte = hoogte;
    assen.aantalpanelen = 1;
    // In the residual view the ranges come from maakresidu_uitvoer and must not be overwritten
    // here.
    if (!beeld.residu) {
        ruimbereik(minX, maxX, assen.xas.minimum, assen.xas.maximum);
        ruimbereik(minY, maxY, assen.yas.minimum, assen.yas.maximum);
    }
    vulgroepnamen();
    t_as& y = assen.yas;
    // A provisional scale over the full height comes first, because the label width is needed
    // before the space can be divided. The real pixel ends and the final scales follow after
    // verdeelpanelen.
    y.x1 = y.x2 = 0;
    y.y1 = 0;
    y.y2 = hoogte;
    y.bepaalschaal(canvas, true);
    assen.bepaalregelhoogte();
    const int L = assen.regelhoogte, T = titelhoogte;
    assen.labelbreedte = y.geeflabelbreedte(canvas);
    // The title takes its height off the top, so it never runs into the plot.
    assen.linkermarge = 2 * L;
    if (gesplitst() && beeld.panelen) {
        assen.aantalpanelen = std::max(1, aantalgroepen());
        assen.bovenmarge = L + T;
        assen.tussenruimte = 2 * L;
        assen.ondermarge = 2 * L;
    } else {
        assen.bovenmarge = T;
        assen.tussenruimte = L;
        assen.ondermarge = gesplitst() ? 3 * L : 2 * L;
    }
    // Uses the panel count, margins and gap set above; the plot width and height are read only
    // after it.
    assen.verdeelpanelen();
    t_as& x = assen.xas;
    x.x1 = 0;
    x.x2 = assen.plotbreedte;
    x.y1 = x.y2 = 0;
    y.y1 = 0;
    y.y2 = assen.plothoogte;
    assen.bepaalschaal(true);
}

// Draws the pairs of one subgroup, or of all for panel -1, then the line or curve over them. On
// the search page it also adds up the squared residuals of the pupil's line.
void tpuntenwolk::tekenpuntenwolk(TCanvas& c, int panel, bool onder, bool links)
{
    const bool split = gesplitst();
    assen.teken(panel, split, split, onder, links, X ? X->naam : "", Y ? Y->naam : "", groepnamen);
    tekenraster(assen);
    const tschalen s = schalen();
    const TBrush penseel = c.Brush;
    const int links_ = assen.xas.x1, rechts = assen.xas.x2, boven = assen.yas.y1, bodem = assen.yas.y2;
    c.Brush = {clPurple, bsSolid};
    voorelkpaar([&](const tpuntenpaar& q) {
        if (panel >= 0 && q.groep != panel)
            return;
        const int px = s.px(q.x), py = s.py(q.y);
        schermx[size_t(q.record)] = px;
        schermy[size_t(q.record)] = py;
        // Colours repeat when there are more subgroups than colours.
        if (split)
            c.Brush.Color = groepkleuren[size_t(q.groep) % groepkleuren.size()];
        if (px >= links_ && px <= rechts && py >= boven && py <= bodem)
            c.Ellipse(px - wolkpuntstraal, py - wolkpuntstraal, px + wolkpuntstraal, py + wolkpuntstraal);
        if (beeld.zoeken) {
            // The vertical distance to the pupil's line. With slope 2 and constant 1, the pair (3,
            // 9) gives 9 - 6 - 1 = 2 and adds 4 to the sum.
            const ext e = q.y - zoek.helling * q.x - zoek.constante;
            kwadratensom += e * e;
            if (beeld.kwadraten) {
                // Kept inside the plot area, where the axes are not covered.
                const int dx = begrensint(s.sx * e), dy = begrensint(s.sy * e);
                c.SetClipRect({links_, boven, rechts + 1, bodem + 1});
                c.Brush.Color = clAqua;
                c.Rectangle(px, py, zoek.helling > 0 ? px - dx : px + dx, py - dy);
                // Without a split the colour is not set per point, so the next one needs purple
                // back.
                c.Brush.Color = clPurple;
                c.ResetClip();
            }
        }
    });
    const tregression& m = panel >= 0 ? groepmodel(panel) : geheel;
    // The search page shows the pupil's line in place of the chosen model, with the fitted
    // straight line only on request.
    if (beeld.zoeken) {
        tekenzoeklijn(c, s);
        if (beeld.bestelijn)
            tekenlijn(c, m, s);
    } else if (model == modellineair) {
        tekenlijn(c, m, s);
    } else {
        tekenkromme(c, m, model, s);
    }
    c.Brush = penseel;
}

void tpuntenwolk::tekenlijn(TCanvas& c, const tregression& m, const tschalen& s)
{
    // An unreadable level was reported when it was typed: no line, no bands.
    ext p = 0;
    if (!leesbandenniveau(p))
        return;
    // On the search page the best-line choice decides; elsewhere the curve choice does. Bands are
    // drawn only along with a visible line here, whereas tekenkromme can draw them without the
    // curve.
    const bool zichtbaar = beeld.zoeken ? beeld.bestelijn : beeld.kromme;
    if (!m.lineair || !zichtbaar)
        return;
    // Two points are enough for a straight line: its heights at both ends of the horizontal range.
    const ext x1 = assen.xas.minimum, x2 = assen.xas.maximum;
    tekenlijnbinnen(s.px(x1), s.py(m.a + m.b * x1), s.px(x2), s.py(m.a + m.b * x2), assen.yas.y1, assen.yas.y2, c);
    if (puntenwolkstand().bandenaan)
        tekenbanden(c, m, false, modellineair, s);
}

// The quadratic, exponential and power curves over the horizontal range; a
// point where the curve is not defined ends a piece.
void tpuntenwolk::tekenkromme(TCanvas& c, const tregression& m, int32_t soort, const tschalen& s)
{
    if (!m.beschikbaar(soort))
        return;
    if (beeld.kromme) {
        const ext x1 = assen.xas.minimum, stap = (assen.xas.maximum - x1) / krommestappen;
        bool vorige = false;
        int vx = 0, vy = 0;
        for (int i = 0; i <= krommestappen; ++i) {
            const ext x = x1 + i * stap;
            ext y = 0;
            // After an undefined point the next defined one only starts a new piece, so no segment
            // bridges the gap.
            if (!m.schatting(soort, x, y)) {
                vorige = false;
                continue;
            }
            const int px = s.px(x), py = s.py(y);
            if (vorige)
                tekenlijnbinnen(vx, vy, px, py, assen.yas.y1, assen.yas.y2, c);
            vx = px;
            vy = py;
            vorige = true;
        }
    }
    if (puntenwolkstand().bandenaan)
        tekenbanden(c, m, false, soort, s);
}

// Draws four lines piecewise: the prediction band in red outside and the confidence band in lime
// inside. With residuvorm the fitted value is subtracted, so the bands lie around zero.
void tpuntenwolk::tekenbanden(TCanvas& c, const tregression& m, bool residuvorm, int32_t soort, const tschalen& s)
{
    ext p = 0, h = 0;
    // The level must lie strictly between 0 and 1; h depends on the level but not on x, so it is
    // worked out once for all samples.
    if (!leesbandenniveau(p) || !(p > 0 && p < 1) || !m.halvebreedte(soort, p, h))
        return;
    const TPen pen = c.Pen;
    const ext x1 = assen.xas.minimum, stap = (assen.xas.maximum - x1) / krommestappen;
    const int boven = assen.yas.y1, onder = assen.yas.y2;
    bool vorige = false;
    int v[4] = {};
    int vx = 0;
    for (int i = 0; i <= krommestappen; ++i) {
        const ext x = x1 + i * stap;
        tbandpunt band;
        ext y = 0;
        // One undefined value breaks all four lines together, since they share the flag and the
        // previous x.
        if (!m.banden(soort, h, x, band) || !m.schatting(soort, x, y)) {
            vorige = false;
            continue;
        }
        // In the residual view a band from 7 to 13 around a fitted 10 becomes -3 to 3.
        const ext min = residuvorm ? y : 0;
        const int px = s.px(x);
        const int w[4] = {s.py(band.ondervoorspelling - min), s.py(band.onderbetrouwbaar - min),
                          s.py(band.bovenbetrouwbaar - min), s.py(band.bovenvoorspelling - min)};
        if (vorige) {
            const TColor kleuren[4] = {clRed, clLime, clLime, clRed};
            for (int k = 0; k < 4; ++k) {
                c.Pen.Color = kleuren[k];
                tekenlijnbinnen(vx, v[k], px, w[k], boven, onder, c);
            }
        }
        std::copy(w, w + 4, v);
        vx = px;
        vorige = true;
    }
    c.Pen = pen;
    c.Pen.Color = clBlack;
}

void tpuntenwolk::tekenzoeklijn(TCanvas& c, const tschalen& s)
{
    const ext x1 = assen.xas.minimum, x2 = assen.xas.maximum;
    // The width goes back to 1 below, as later lines use the same pen.
    c.Pen.Width = 3;
    tekenlijnbinnen(s.px(x1), s.py(zoek.constante + zoek.helling * x1), s.px(x2),
                    s.py(zoek.constante + zoek.helling * x2), assen.yas.y1, assen.yas.y2, c);
    c.Pen.Width = 1;
    const TBrush penseel = c.Brush;
    c.Brush = {clRed, bsSolid};
    // Drawn after the line so that the dot stays visible on top of it.
    const int px = s.px(zoek.xgem), py = s.py(zoek.ygem);
    c.Ellipse(px - wolkpuntstraal, py - wolkpuntstraal, px + wolkpuntstraal, py + wolkpuntstraal);
    c.Brush = penseel;
}

// Fills the residuals per record and derives one vertical range from the largest of them, so all
// panels share a scale.
bool tpuntenwolk::maakresidu_uitvoer(int32_t soort)
{
    if (!geheel.beschikbaar(soort))
        return false;
    const size_t records = setup ? setup->personen->items().size() : 0;
    residu.resize(records, 0);
    const bool split = gesplitst();
    ext M = 0;
    voorelkpaar([&](const tpuntenpaar& q) {
        const tregression& m = split ? groepmodel(q.groep) : geheel;
        ext y = 0;
        if ((split && q.groep >= aantalgroepen()) || !m.schatting(soort, q.x, y))
            return;
        const ext e = q.y - y;
        residu[size_t(q.record)] = e;
        M = std::max(M, std::fabs(e));
    });
    // A perfect fit or no usable pair leaves M at 0; 1 then gives the range -1.1 to 1.1 instead of
    // an empty one.
    if (M == 0 || !std::isfinite(M))
        M = 1;
    // Symmetric around zero, which puts residual 0 at half height; tekenresidu draws its zero line
    // there without using the scale.
    assen.yas.minimum = -1.1L * M;
    assen.yas.maximum = 1.1L * M;
    ruimbereik(minX, maxX, assen.xas.minimum, assen.xas.maximum);
    return true;
}

void tpuntenwolk::tekenresidu(TCanvas& c, int panel)
{
    const bool split = gesplitst();
    // Tick labels on both axes in every panel.
    assen.teken(panel, split, split, true, true, X ? X->naam : "", Y ? Y->naam : "", groepnamen);
    tekenraster(assen);
    const int midden = (assen.yas.y1 + assen.yas.y2) / 2;
    c.MoveTo(assen.xas.x1, midden);
    c.LineTo(assen.xas.x2, midden);
    const TBrush penseel = c.Brush;
    c.Brush = {clPurple, bsSolid};
    const tregression& m = panel >= 0 && split ? groepmodel(panel) : geheel;
    // The axes and the zero line are already drawn, so a panel without a fit stays empty but
    // recognisable.
    if (!m.beschikbaar(model)) {
        c.Brush = penseel;
        return;
    }
    const tschalen s = schalen();
    const int links_ = assen.xas.x1, rechts = assen.xas.x2, boven = assen.yas.y1, bodem = assen.yas.y2;
    voorelkpaar([&](const tpuntenpaar& q) {
        if (panel >= 0 && q.groep != panel)
            return;
        // The exponential residual needs y > 0, the power one x > 0 and y > 0.
        if ((model == modelexponentieel || model == modelmacht) && !(q.y > 0))
            return;
        ext y = 0;
        if (!m.schatting(model, q.x, y))
            return;
        const ext e = q.y - y;
        const int px = s.px(q.x), py = s.py(e);
        if (split)
            c.Brush.Color = groepkleuren[size_t(q.groep) % groepkleuren.size()];
        // A point outside the plot area is not drawn and keeps no position.
        if (px < links_ || px > rechts || py < boven || py > bodem)
            return;
        schermx[size_t(q.record)] = px;
        schermy[size_t(q.record)] = py;
        // Replaces the value from maakresidu_uitvoer, so the information box shows the residual
        // that was drawn.
        residu[size_t(q.record)] = e;
        c.Polygon({{px - wolkpuntstraal, py}, {px, py - wolkpuntstraal}, {px + wolkpuntstraal, py}, {px, py + wolkpuntstraal}});
    });
    if (puntenwolkstand().bandenaan)
        tekenbanden(c, m, true, model, s);
    c.Brush = penseel;
}

void tpuntenwolk::tekeninfo(TCanvas& c, int32_t record) const
{
    // A negative position means that the record has no drawn point to attach the box to.
    if (!setup || record < 0 || size_t(record) >= schermx.size() || schermx[size_t(record)] < 0)
        return;
    const tpersoon* p = setup->personen->items()[size_t(record)].get();
    std::string xt, yt;
    bool getal = false, rechts = false;
    setup->geefwaardetekst(X, p, xt, getal, rechts);
    setup->geefwaardetekst(Y, p, yt, getal, rechts);
    const std::string t1 = "Record " + std::to_string(record + 1);
    const std::string t2 = "(" + xt + " ; " + yt + ")";
    const std::string t3 = "Plot residuen " + getalnaartekst(-1, size_t(record) < residu.size() ? residu[size_t(record)] : 0);
    // The box starts at px + 5 and the text at px + 10. A text of 80 pixels gives a width of 95,
    // leaving 5 pixels free on both sides.
    int breedte = std::max(c.TextWidth(t1), c.TextWidth(t2)) + 15;
    if (beeld.residu)
        breedte = std::max(breedte, c.TextWidth(t3) + 20);
    const int L = assen.xas.regelhoogte > 0 ? assen.xas.regelhoogte : c.TextHeight("h");
    const int px = schermx[size_t(record)], py = schermy[size_t(record)];
    const TBrush penseel = c.Brush;
    c.Brush = {clYellow, bsSolid};
    // Two texts take three line heights and three take four, which leaves half a line free above
    // and below.
    c.Rectangle(px + 5, py, px + breedte, py + (beeld.residu ? 4 : 3) * L);
    c.TextOut(px + 10, py + L / 2, t1);
    c.TextOut(px + 10, py + 3 * L / 2, t2);
    if (beeld.residu)
        c.TextOut(px + 10, py + 5 * L / 2, t3);
    c.Brush = penseel;
}
