#pragma once
// What the pages of the regression-lines lesson share: a point of the plane,
// the three lines through a set of points (y on x, x on y, the central
// line), the plane's mapping onto a paint box, the squares of the residuals,
// and the drawing of the plane with its axes, points and lines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

// One point: its pixel on the paint box, its coordinates, and the corner of
// its residual square opposite the point.
struct tpunt {
    int32_t pixelx = 0, pixely = 0;
    ext x = 0, y = 0;
    int32_t hoekx = 0, hoeky = 0;
};

// The lines of a set of points. Without `ok` there is no line and the other
// fields mean nothing.
struct tregressielijnen {
    bool ok = false;
    ext a = 0, b = 0;   // y on x: y = a + b x
    ext r = 0;          // correlation coefficient
    ext c = 0, d = 0;   // x on y, drawn in the same plane as y = c + d x
    ext ac = 0, bc = 0; // central line through the mean point
    ext somx = 0, somy = 0;
    int32_t n = 0;
    ext gemx() const { return n > 0 ? somx / n : 0; }
    ext gemy() const { return n > 0 ? somy / n : 0; }
};

// Least squares over the points. There is no line for fewer than two
// points, for points without spread in x or in y (all on one vertical or
// horizontal line), and for a covariance of exactly 0, where the line of x
// on y would be vertical; every divisor is checked before it is used.
tregressielijnen calculatelijn(std::span<const tpunt> punten);

// A number with the given decimals and the system's decimal sign, a blank
// after its minus sign ("- 0,5000").
std::string getalminspatie(int decimalen, ext x);
// "y = 0,5000 x + 1,2000", "y = - 0,5000 x - 1,2000": the slope's own sign
// with a blank after it, the constant's sign from the pattern.
std::string vergelijkingyopx(ext helling, ext constante);
// The line of x on y as x = (1/d) y - c/d; empty for d = 0.
std::string vergelijkingxopy(ext c, ext d);

// The plane breedte x hoogte units centred on the origin, mapped onto a
// paint box of w x h pixels with y upwards.
struct tvlak {
    ext breedte = 6, hoogte = 1;
    int32_t w = 0, h = 0;
    ext sx = 0, sy = 0, ox = 0, oy = 0;

    void zetafmeting(int32_t pixelbreedte, int32_t pixelhoogte);
    // Both sides have pixels.
    bool bruikbaar() const { return w > 0 && h > 0; }
    int32_t pixelx(ext x) const;
    int32_t pixely(ext y) const;
    ext wereldx(int32_t px) const;
    ext wereldy(int32_t py) const;
    // The point at a pixel, its coordinates from the mapping.
    tpunt puntop(int32_t px, int32_t py) const;
    void plaats(tpunt& p) const;
};

// The squares of the residuals from the line y = constante + helling x:
// each point's corner, on the side of the point where the square does not
// cross the line, and the sum of the squared residuals.
ext berekenkwadraten(std::span<tpunt> punten, const tvlak& vlak, ext helling, ext constante);

// Text height of "K" divided by 3: the radius of a point, half a tick.
int32_t puntstraal(TCanvas& canvas);

// One tick of the plane's axes, from (x1, y1) to (x2, y2), and its number.
struct tvlakstreep {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string tekst;
    bool metlabel = false;  // false: the number would leave the plane or cover another text
    int32_t labelx = 0, labely = 0;
};
struct tvlakassen {
    std::vector<tvlakstreep> strepen;
    int32_t xletterx = 0, xlettery = 0, yletterx = 0, ylettery = 0;
};
// Where `tekenassen` puts ticks, numbers and letters. The ticks stand at
// whole coordinates, every unit while the numbers fit between them, else
// at multiples of 2, 5, 10, 20, 50 ... units. The canvas measures.
tvlakassen berekenvlakassen(TCanvas& canvas, const tvlak& vlak, int32_t straal);
// The white plane with both axes through its centre, their ticks at whole
// coordinates with their numbers, and the letters "x" and "y".
void tekenassen(TCanvas& canvas, const tvlak& vlak, int32_t straal);
// The largest whole coordinate k (at most 50) whose tick, k * eenheid
// pixels from the centre, lies strictly less than `half` pixels from it.
int32_t hoogstestreepje(ext eenheid, int32_t half);
// The line y = constante + helling x from the plane's left edge to its
// right edge, cut to the rows of the paint box before it is rounded to
// pixels, so a steep line keeps its place.
void tekenlijnoverhetvlak(TCanvas& canvas, const tvlak& vlak, ext helling, ext constante);
// The segment between two pixel positions given as reals, cut to the rows
// boven..onder before it is rounded, so a steep line keeps its place and
// no rounded end overflows; nothing when an end is not finite.
void tekenafgesnedenlijn(TCanvas& canvas, ext px1, ext py1, ext px2, ext py2, int32_t boven, int32_t onder);
// The rounded ends that segment is drawn between (x1, y1, x2, y2), false when
// nothing is drawn.
bool afgesnedeneinden(ext px1, ext py1, ext px2, ext py2, int32_t boven, int32_t onder, int32_t einden[4]);
// A disc of the given radius at the pixel, in the brush colour.
void tekenschijf(TCanvas& canvas, int32_t px, int32_t py, int32_t straal, TColor kleur);
// Aqua squares between each point and its corner.
void tekenkwadraten(TCanvas& canvas, std::span<const tpunt> punten);
