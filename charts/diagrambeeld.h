#pragma once
// The picture of the bar diagram, line diagram and histogram: laid out from
// the model (`maakdiagrambeeld`) into plain positions, then painted
// (`tekendiagram`). A window keeps the laid-out picture to find the point
// under the mouse and to repaint only the highlight when it moves.
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>

#include "charts/diagram.h"
#include "charts/histassen.h"
#include "platform/canvas.h"

class tdiagrammaat;

// A point of a line diagram with the value the mouse read-out shows: a
// count, or a fraction with "Procenten".
struct tpositie {
    int32_t x = 0;
    int32_t y = 0;
    ext waarde = 0;
};

struct tdiagramrechthoek {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TColor kleur = clWhite;
};

struct tdiagramtekst {
    int32_t x = 0, y = 0;
    std::string tekst;
    TColor achtergrond = clWhite;
};

// A frequency polygon or cumulative line of one group, with the circles of
// radius 5 on its points.
struct tdiagramlijn {
    TColor kleur = clBlack;  // of the line
    std::vector<QPoint> punten;
    std::vector<QPoint> cirkels;
    std::vector<TColor> cirkelkleuren;  // the fill of each circle
};

struct tdiagramband {
    TColor kleur = clBlack;
    std::vector<QPoint> hoeken;
};

// The mean (a triangle) or median (a line with a circle) below the x axis.
struct tdiagrammarkering {
    int32_t x = 0;
    int32_t ya = 0;  // the axis line
    bool mediaan = false;
};

// One place where both axes are drawn: the whole picture, or one cell of the grid.
struct tdiagramcel {
    int32_t dx = 0, dy = 0;
    int groep = 0;
};

struct tdiagrambeeld {
    int32_t breedte = 0, hoogte = 0;
    TColor achtergrond = clWhite;
    TFont font;
    bool procenten = false;

    std::string titel;
    // The line under the title that says how many values lie outside the
    // classes; its height is part of `titelhoogte`.
    tdiagramtekst buitenklassen;
    int32_t titelhoogte = 0;
    int32_t regelhoogte = 0;
    int32_t markeringsgrootte = 0;  // d: lh div 4 + 2
    tdiagramschaal schaal;
    uint8_t gesplitst = diagramenkel;
    int32_t kolommen = 1, rijen = 1;   // the grid
    int32_t celbreedte = 0, celhoogte = 0;

    t_xas xas;
    t_yas yas;
    bool ylabels = true;
    std::vector<tdiagramcel> cellen;

    std::vector<tdiagramrechthoek> staven;
    std::vector<tdiagramtekst> staaflabels;
    std::vector<tdiagramlijn> lijnen;
    std::vector<tdiagramband> banden;
    std::vector<tdiagramrechthoek> kleurvlakken;  // grid headers and the legend
    std::vector<tdiagramtekst> groepteksten;
    std::vector<tdiagrammarkering> markeringen;
    std::vector<QPoint> normaalkromme;
    std::vector<tpositie> posities;  // points of line diagrams, in drawing order
    bool keuzepuntmogelijk = true;   // false when the highlight is left out

    // The variable's name under the picture, 3/2 as large, and its comment.
    tdiagramtekst naam;
    int32_t naamgrootte = 0;  // font size of the name
    tdiagramtekst commentaar;
};

// Lays the picture out for an area of breedte x hoogte on `achtergrond`,
// measuring in the model's font through `maat`.
tdiagrambeeld maakdiagrambeeld(const tdiagram& diagram, tdiagrammaat& maat, int32_t breedte, int32_t hoogte,
                               TColor achtergrond);
// Paints the laid-out picture, filling its area first.
void tekendiagram(TCanvas& canvas, const tdiagrambeeld& beeld);
// The highlight of point `index`: a yellow box with its value; nothing for
// an index that is not a point of the picture.
void tekenkeuzepunt(TCanvas& canvas, const tdiagrambeeld& beeld, int index);
// The area the highlight of `index` covers (empty for none), to repaint.
QRect keuzepuntgebied(const tdiagrambeeld& beeld, tdiagrammaat& maat, int index);
// The text the highlight shows for a point.
std::string keuzepunttekst(const tdiagrambeeld& beeld, const tpositie& p);
// The point nearest to (x, y) within a squared distance below 200, the
// first of equally near ones; -1 for none.
int zoekpositie(const tdiagrambeeld& beeld, int32_t x, int32_t y);

// Lays out and paints in one go on a canvas of its own size, measuring on
// that canvas, with point `gekozen` highlighted; false when the picture
// could not be drawn.
bool tekenhist(TCanvas& canvas, const tdiagram& diagram, int32_t breedte, int32_t hoogte, TColor achtergrond,
               int gekozen = -1, tdiagrambeeld* beeld = nullptr);
