/*
 * Keeps a set of points that can be added, dragged and deleted, and recomputes their lines, labels
 * and residual squares after such a change. prepareer sets the plane and the start points,
 * zetafmeting gives the points their pixels, and berekenlijn has to follow because the corners of
 * the squares are derived from those pixels. klikrechts and versleep take pixels and call
 * berekenlijn themselves, and teken paints the stored results.
 */
#include "modules/regression/regressielijnenpunten.h"

#include <algorithm>
#include <cstdlib>

#include "core/toeval.h"

namespace {

constexpr int beginpunten = 6;
// Start points and search data fill the middle 80 % of the plane.
constexpr ext middendeel = 0.8L;
// Screen pixels kept for the window's caption, tabs and top panel.
constexpr int32_t schermrand = 140;

} // namespace

void tpuntenpagina::prepareer(int32_t schermbreedte, int32_t schermhoogte)
{
    // One unit gets equally many pixels in both directions: a screen of 1200 by 940 gives 200
    // pixels a unit and, less the 140 kept, a height of 4 units.
    const ext eenheid = std::max<int32_t>(1, schermbreedte) / xbereik;
    ybereik = std::max<int32_t>(1, schermhoogte - schermrand) / eenheid;
    vlak.breedte = xbereik;
    vlak.hoogte = ybereik;
    punten.clear();
    for (int i = 0; i < beginpunten; ++i) {
        tpunt p;
        p.x = (trekuniform() - 0.5L) * middendeel * xbereik;
        p.y = (trekuniform() - 0.5L) * middendeel * ybereik;
        punten.push_back(p);
    }
}

void tpuntenpagina::zetafmeting(int32_t w, int32_t h, int32_t puntstraal)
{
    vlak.breedte = xbereik;
    vlak.hoogte = ybereik;
    vlak.zetafmeting(w, h);
    straal = puntstraal;
    for (tpunt& p : punten)
        vlak.plaats(p);
}

void tpuntenpagina::berekenlijn()
{
    lijnen = calculatelijn(punten);
    if (!lijnen.ok) {
        label2.clear();
        return;
    }
    label5 = " " + getalminspatie(4, lijnen.r);
    label2 = vergelijkingyopx(lijnen.b, lijnen.a);
    label3 = vergelijkingxopy(lijnen.c, lijnen.d);
    label41 = " " + getalminspatie(4, lijnen.r * lijnen.r);
    kwadratensom = berekenkwadraten(punten, vlak, lijnen.b, lijnen.a);
    label10 = " " + getalminspatie(4, kwadratensom);
}

int tpuntenpagina::zoekpunt(int32_t X, int32_t Y) const
{
    // The reach is a square around each point, and where points overlap the lowest index wins.
    for (size_t i = 0; i < punten.size(); ++i)
        if (std::abs(punten[i].pixelx - X) <= straal && std::abs(punten[i].pixely - Y) <= straal)
            return static_cast<int>(i);
    return -1;
}

void tpuntenpagina::klikrechts(int32_t X, int32_t Y)
{
    const int i = zoekpunt(X, Y);
    // Erasing shifts the later points down, so an index kept from before the click may then mean
    // another point.
    if (i >= 0)
        punten.erase(punten.begin() + i);
    else
        punten.push_back(vlak.puntop(X, Y));
    berekenlijn();
}

bool tpuntenpagina::versleep(int index, int32_t X, int32_t Y)
{
    if (index < 0 || index >= static_cast<int>(punten.size()))
        return false;
    const int32_t rand = 2 * straal;
    // With straal 5 and a width of 600, X may run from 11 to 589.
    if (!(X > rand && X < vlak.w - rand && Y > rand && Y < vlak.h - rand))
        return false;
    tpunt& p = punten[static_cast<size_t>(index)];
    if (p.pixelx == X && p.pixely == Y)
        return false;
    p = vlak.puntop(X, Y);
    berekenlijn();
    return true;
}

void tpuntenpagina::teken(TCanvas& canvas, int geselecteerd, const tpuntentoon& toon)
{
    const int32_t w = vlak.w, h = vlak.h;
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.Pen = TPen{};
    canvas.Rectangle(-1, -1, w, h);
    straal = puntstraal(canvas);
    const int32_t r = straal;
    // The squares go first so that axes and points stay visible on top. Their corners lie on the
    // line of y on x, so they are shown only together with it.
    if (toon.kwadraten && lijnok() && toon.yopx)
        tekenkwadraten(canvas, punten);
    tekenassen(canvas, vlak, r);
    for (size_t i = 0; i < punten.size(); ++i)
        tekenschijf(canvas, punten[i].pixelx, punten[i].pixely, r,
                    static_cast<int>(i) == geselecteerd ? clLime : clBlack);
    canvas.Brush.Color = clWhite;
    if (lijnok()) {
        canvas.Pen.Width = 3;
        canvas.Pen.Color = clRed;
        if (toon.centraal)
            tekenlijnoverhetvlak(canvas, vlak, lijnen.bc, lijnen.ac);
        canvas.Pen.Color = clBlack;
        if (toon.yopx)
            tekenlijnoverhetvlak(canvas, vlak, lijnen.b, lijnen.a);
        tekenschijf(canvas, vlak.pixelx(lijnen.gemx()), vlak.pixely(lijnen.gemy()), r, clRed);
        canvas.Pen.Color = clGreen;
        if (toon.xopy)
            tekenlijnoverhetvlak(canvas, vlak, lijnen.d, lijnen.c);
        canvas.Pen = TPen{};
        canvas.Brush.Color = clWhite;
    }
}
