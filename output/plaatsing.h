#pragma once
// Where a picture stands on the printer page, and the page preview in which
// the user moves it and drags its handles. Plain geometry: the picture
// window (output/ui/printbmp.h) feeds it sizes and pointer positions and
// draws what it computes.
//
// Place and size are kept in a unit of the program's own: one unit is
// trunc(dpi / 2.514) printer dots. Positions in the preview are pixels of
// the preview's paint box.
#include "platform/canvas.h"

// What a pointer press grabbed.
enum tsleepmodus : int {
    sleepgeen = 0,
    sleepverplaats = 1,
    sleeplinksboven = 2,
    sleepboven = 3,
    sleeprechtsboven = 4,
    sleeplinks = 5,
    sleeprechts = 6,
    sleeplinksonder = 7,
    sleeponder = 8,
    sleeprechtsonder = 9,
};

// The printer as the preview needs it.
struct tprinterpagina {
    int dpix = 600, dpiy = 600;
    int breedte = 0, hoogte = 0; // printable area, dots
};

class tbeeldplaatsing {
public:
    // Placement, in units, from the printable area's top-left corner.
    double links = 3, boven = 3, breedte = 15, hoogte = 15;
    double rekfactor = 1; // stretch of the picture's own aspect ratio
    int greepmaat = 10;   // handle size H, screen pixels
    bool zijgrepen = true;

    // The part of the picture to place: left, top, right, bottom inclusive.
    TRect bronrect;

    // Recomputed by opmaak.
    int printerpuntenx = 0, printerpunteny = 0;
    double paginaverhouding = 1, schaalx = 0, schaaly = 0;
    TRect werkrect, paginarect, beeldrect, kaderrect;
    int cx = 0, cy = 0; // top-left corner of the side handles

    // The drag.
    tsleepmodus sleepmodus = sleepgeen;
    TRect vorigrect;    // the rubber band drawn now; none when Left == Right
    TRect nieuwrect;

    // Whether a picture of this source rectangle can be placed (it has width and height).
    static bool isplaatsbaar(const TRect& bron);

    // Lays the preview out for a window of `vormbreedte` x `clienthoogte`
    // pixels whose top panel is `panelhoogte` high, and fits the picture.
    void opmaak(int vormbreedte, int clienthoogte, int panelhoogte, const tprinterpagina& printer);
    // Fits the placement on the page (aspect kept, inside the page less H)
    // and sets beeldrect and kaderrect.
    void pasin();

    // A pointer press at (x, y): what it grabs (and the start of the drag).
    tsleepmodus raaktest(int x, int y);
    // The handle under (x, y) without starting anything, for the cursor.
    tsleepmodus handelop(int x, int y) const;
    // The pointer moved to (x, y) while dragging: false when the drop is
    // refused there; otherwise nieuwrect is the rubber band, now vorigrect.
    bool sleep(int x, int y);
    // The pointer was released: the rubber band becomes the placement.
    void laatlos();

    // Where the picture is printed, in printer dots from the printable
    // area's origin; width and height are right - left + 1 and bottom - top + 1.
    TRect printrect() const;

private:
    tsleepmodus bepaal(int x, int y) const;
    double helling_ = 0, asafsnede_ = 0;
    int grijpx_ = 0, grijpy_ = 0;
};

inline bool isgeenrect(const TRect& r) { return r.Left == r.Right; }
