#pragma once
// Shared palette and shapes of the menu pictures. Every motif draws on a
// 96 by 96 canvas (white background) for one of six animation frames.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kleur {
inline const QColor inkt{0x1D, 0x2B, 0x53};   // outlines and text
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor oranje{0xF1, 0x99, 0x14};
inline const QColor lichtblauw{0xAB, 0xCC, 0xE2};
inline const QColor blauw{0x2F, 0x6F, 0xD0};
inline const QColor rood{0xE0, 0x48, 0x3E};
inline const QColor groen{0x3B, 0xA5, 0x5C};
inline const QColor geel{0xF6, 0xC3, 0x43};
inline const QColor grijs{0x8A, 0x94, 0xA6};
inline const QColor lichtgrijs{0xE3, 0xE8, 0xEF};
inline const QColor paars{0x8E, 0x5C, 0xC7};
inline const QColor wit{0xFF, 0xFF, 0xFF};
} // namespace kleur

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double lijn = 3.5; // outline width on the 96 canvas

// One motif: paints frame f (0 to 5).
using Motief = std::function<void(QPainter&, int f)>;

struct Plaatjesreeks {
    std::string naam;  // resource name prefix
    int eerste;        // number of the first frame (0 or 1)
    Motief motief;
    const char* toelichting; // the tile that shows it
};

// Pen of the outline colour and width, round joins.
QPen omtrek(const QColor& c = kleur::inkt, double breedte = lijn);
void vorm(QPainter& p, const QColor& vul, const QColor& rand = kleur::inkt, double breedte = lijn);

// Gaussian bell over [x0, x1] with its peak at `top` and its foot at `voet`.
QPainterPath belkromme(double x0, double x1, double midden, double sd, double voet, double top,
                       double tot = 1e9);
// Area under the bell between a and b.
QPainterPath belvlak(double x0, double x1, double midden, double sd, double voet, double top,
                     double a, double b);

void dobbelsteen(QPainter& p, QPointF m, double zijde, int ogen, double hoek = 0,
                 const QColor& vul = kleur::wit);
void bal(QPainter& p, QPointF m, double r, const QColor& c);
void munt(QPainter& p, QPointF m, double r, double schaal, bool kop);
void persoon(QPainter& p, QPointF voet, double hoogte, const QColor& c);
void blad(QPainter& p, const QRectF& r);
void scherm(QPainter& p, const QRectF& r);
void pijl(QPainter& p, QPointF van, QPointF naar, const QColor& c, double breedte = lijn);
void tekst(QPainter& p, const QRectF& r, const QString& s, double pixels, const QColor& c,
           bool vet = true, int uitlijning = Qt::AlignCenter);
void assen(QPainter& p, double x0, double y0, double x1, double y1);
// Node of a tree: a small filled circle.
void knoop(QPainter& p, QPointF m, double r, const QColor& c);

// The button pictures and every animation series.
std::vector<Plaatjesreeks> groepreeksen();
std::vector<Plaatjesreeks> toetsreeksen();
std::vector<Plaatjesreeks> simulatiereeksen();
std::vector<Plaatjesreeks> overigereeksen();

struct Knopplaatje {
    std::string naam;
    std::function<void(QPainter&)> teken; // on a 96 canvas
};
std::vector<Knopplaatje> knopplaatjes();
