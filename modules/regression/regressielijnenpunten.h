#pragma once
// The points page of the regression-lines lesson: points that the pupil
// places, drags and deletes in a plane, with the three lines, r, R² and the
// squares of the residuals recomputed at every change.
#include <string>
#include <vector>

#include "modules/regression/regressielijnen.h"

// What the page's check boxes show.
struct tpuntentoon {
    bool yopx = true;       // "Regressie van y op x"
    bool xopy = false;      // "Regressie van x op y"
    bool centraal = false;  // "Centrale lijn"
    bool kwadraten = false; // "Kwadraten"
};

class tpuntenpagina {
public:
    std::vector<tpunt> punten;
    // The plane: xbereik wide, ybereik high, centred on the origin.
    ext xbereik = 6;
    ext ybereik = 1;
    tvlak vlak;
    // Radius of a point and half a tick, from the paint box's font.
    int32_t straal = 0;

    tregressielijnen lijnen;
    bool lijnok() const { return lijnen.ok; }
    ext kwadratensom = 0;
    // The value labels: equation of y on x (Label2) and of x on y (Label3),
    // r (Label5), R² (Label41) and the sum of squares (Label10).
    std::string label2, label3, label5, label41, label10;

    // The plane's height from the screen's size, then six random points in
    // the middle 80 % of it.
    void prepareer(int32_t schermbreedte, int32_t schermhoogte);
    // The layout step: the mapping onto a paint box of w x h pixels and
    // every point's pixel from its coordinates.
    void zetafmeting(int32_t w, int32_t h, int32_t puntstraal);

    // The lines, the labels and the squares of the points.
    void berekenlijn();

    // The first point whose pixel lies at most `straal` from (X, Y) in both
    // directions; -1 when there is none.
    int zoekpunt(int32_t X, int32_t Y) const;
    // A right click (or Ctrl with a left click): deletes the point at
    // (X, Y), else adds one there; then the lines again.
    void klikrechts(int32_t X, int32_t Y);
    // One step of a drag: the point moves to (X, Y) only inside the inner
    // band, 2·straal from every edge, and only when it lands elsewhere;
    // false when it stayed.
    bool versleep(int index, int32_t X, int32_t Y);

    // The page into a canvas of the paint box's size; `geselecteerd` is the
    // index of the point drawn lime, -1 for none.
    void teken(TCanvas& canvas, int geselecteerd, const tpuntentoon& toon);
};
