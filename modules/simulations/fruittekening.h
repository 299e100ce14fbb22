#pragma once
// The fruit machine's picture: cabinet, red panel with the three reel
// windows, tray, foot and the lever, laid out in a logical area 245 wide and
// 300 high that one scale fits into the drawing area, centred the other way.
#include <QImage>
#include <QPointF>

#include <array>

#include "platform/canvas.h"

inline constexpr double fruitlogischbreed = 245;
inline constexpr double fruitlogischhoog = 300;

// Logical units to pixels for a drawing area of breedte x hoogte.
struct tfruitschaal {
    double s = 1, dx = 0, dy = 0;
    int x(double lx) const;
    int y(double ly) const;
    int maat(double l) const;  // a length
};
tfruitschaal fruitschaal(int breedte, int hoogte);

// The lever at `hoek` degrees, in logical units: the six corners of the arm
// and stick (from the cabinet's side at x 210, y 100 to 116, up the stick
// x 229 to 237 from its pivot at y 108) and the knob. The stick turns
// towards the viewer about its pivot; seen in perspective its top leans
// outward and its apparent height shrinks.
struct tfruithendel {
    std::array<QPointF, 6> hoeken;
    QPointF knop;
    double knopstraal = 8;
};
tfruithendel fruithendel(double hoek);

// The reel windows (0 to 2) in pixels.
std::array<TRect, 3> fruitrolvensters(const tfruitschaal& sc);

// The whole machine on a white ground with the lever at `hoek`, and each
// reel's stopped symbol (a null image for a reel that has not stopped)
// stretched into its window. Gives the reel windows.
std::array<TRect, 3> tekenfruit(TCanvas& c, int breedte, int hoogte, double hoek,
                                const std::array<QImage, 3>& symbolen);

// The stopped symbol stretched into its window, inside the window's frame.
void tekenfruitsymbool(TCanvas& c, const TRect& venster, const QImage& symbool);
// One step of the win flashing: the window as a lime rectangle.
void tekenfruitflits(TCanvas& c, const TRect& venster);
