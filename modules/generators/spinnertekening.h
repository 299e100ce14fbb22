#pragma once
// The spinner window's wheels and pointers, drawn on pictures: the wheels
// of the three kinds side by side (scrolled when they do not fit), and over
// a copy of them the pointers with their outcome texts. A fraction f of a
// wheel is counted clockwise from 12 o'clock, as the outcome of a spin is,
// so a pointer at angle 2 pi f rests over the sector chosen for f.
#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

#include "modules/generators/spinnerrun.h"
#include "platform/canvas.h"

// The 13 colours of the number wheels and the pie charts.
inline constexpr TColor spinnerpalet[13] = {0x0000FF, 0xC0DCC0, 0xFF00FF, 0x808000, 0x800000, 0xF0CAA6, 0x00FF00,
                                            0x008080, 0x800080, 0xC0C0C0, 0xFFFF00, 0x008000, 0xF0FBFF};

// The angle (radians, counter-clockwise from 3 o'clock) of fraction f.
ext spinnerhoekvanfractie(ext f);
// The point at angle a and distance d from the centre.
QPoint spinnerpunt(int cx, int cy, ext d, ext a);
// A point (x, y) of the pointer shape at angle `hoek` (clockwise from
// 12 o'clock): (0, L) lies L pixels out along the pointer.
QPoint spinnerwijzerpunt(int cx, int cy, ext hoek, int x, int y);

// Where the wheels stand in a picture of w x h.
struct tspinnerschikking {
    int breedte = 0, hoogte = 0;
    int straal = 1, perbeeld = 1, tussenruimte = 0;
    bool schuifbalk = false;
    int schuifmax = 0;  // scroll bar maximum while `schuifbalk`
    int positie = 0;    // scroll position
    int eerste = 0, laatste = -1;  // wheels in view
    int middenx(int i) const { return (2 * straal + 2 * tussenruimte) * i + straal + tussenruimte - positie; }
    int middeny() const { return hoogte / 2; }
};
tspinnerschikking schikspinners(int w, int h, int32_t spinners, bool kleursoort, int positie);

// Colour step of number wheels laid out in order: the first and the last
// of `aantal` distinct values never share a colour.
int spinnerkleurstap(int aantal);
// Label step of the discrete uniform wheel over the range totheel - vanheel.
int spinnerlabelstap(int64_t bereik);

// What the wheels show besides the document: the kind, the distribution
// as the controls hold it (with whether p, and mu with sigma, read) and the
// scroll position.
struct tspinnerbeeld {
    int32_t soort = spinnerkleursoort;
    tspinnerverdeling verdeling;
    bool pgelezen = true;
    bool normaalgelezen = true;
    int32_t spinners = 1;
    int positie = 0;
};

// The wheels in view on `schijf` (which keeps its size), white elsewhere.
// A number list not yet read is read first; one that does not read leaves
// the picture white. Gives the layout the pointers use.
tspinnerschikking tekenspinnerschijven(TBitmap& schijf, tspinner& d, const tspinnerbeeld& b);
// The same on any canvas of breedte x hoogte.
tspinnerschikking tekenspinnerschijven(TCanvas& c, int breedte, int hoogte, tspinner& d, const tspinnerbeeld& b);

// The pointers of the current round over a copy of `schijf`: pointer i at
// `hoek[i]`, its outcome text once t is past `draaiduur[i]`.
struct tspinnerwijzers {
    const std::vector<ext>* hoek = nullptr;
    const std::vector<ext>* draaiduur = nullptr;
    const std::vector<std::string>* teksten = nullptr;
};
void tekenspinnerwijzers(TBitmap& wijzer, TBitmap& schijf, const tspinnerschikking& s, const tspinnerwijzers& w,
                         int64_t t);

// A slice from fraction f1 to f2 clockwise, in the canvas pen and brush.
void tekenspinnersector(TCanvas& c, int cx, int cy, int straal, ext f1, ext f2);
// A tick from radius d out and the text beside its end, at angle a. With
// `bezet`, the text is left out where it would cover one of those places,
// and its place is added otherwise.
void tekenspinnermarkering(TCanvas& c, int cx, int cy, int d, const std::string& tekst, ext a,
                           std::vector<TRect>* bezet = nullptr);
