#pragma once
// The axes of the program's own charts: one value axis (`t_as`) with its
// range, readable scale, ticks, labels and pixel mapping, and a pair of axes
// (`t_assen`) laid out in one or more panels. The layout is plain code that
// can be run without painting; drawing only draws what it computed.
//
// Any range is drawable: a missing or non-finite end, a reversed range, a
// single value or a range too narrow for its magnitude give a usable scale,
// and no coordinate leaves the safe pixel range.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tvariabele;
class t_schuif;

// Average character width on the printer, which the printer settings
// measure (0 until then); the scale of a horizontal axis allows for it.
extern int32_t printerletterbreedte;

// Colours of panels and legends, by group index modulo 13.
inline constexpr std::array<TColor, 13> groepkleuren = {
    clRed, clBlue, clFuchsia, clTeal, clNavy, clMaroon, clLime, clOlive, clPurple, clSilver, clAqua, clGreen, clBlack,
};

// The sliders hung on an axis. The list does not own them: each window frees
// the sliders it made.
class t_schuiven {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    t_schuif* operator[](int i) const;
    void Add(t_schuif* s) { items_.push_back(s); }
    void Remove(t_schuif* s);
    void Delete(int i);
    void Clear() { items_.clear(); }

private:
    std::vector<t_schuif*> items_;
};

// One tick of a laid-out axis, with its label where one is drawn.
struct tasstreep {
    ext waarde = 0;
    int pixel = 0;        // along the axis: x on a horizontal, y on a vertical one
    std::string tekst;
    bool metlabel = false;
    int labelx = 0, labely = 0;  // top-left of the label text
    int labelbreedte = 0;
};

struct tasindeling {
    std::vector<tasstreep> strepen;
    int breedstelabel = 0;  // of the labels drawn
};

class t_as {
public:
    ext minimum = 0;
    ext maximum = 0;
    int32_t aantalstrepen = 0;  // tick intervals
    int32_t regelhoogte = 0;    // label line height
    bool horizontaal = false;
    bool pijl = false;          // arrowhead at the high end
    // A horizontal axis runs from (x1, y1) to (x2, y2) with y1 = y2; a
    // vertical one from its top (x1, y1) to its bottom (x2, y2) with x1 = x2.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // True: `aantalstrepen` equal steps from `minimum`. False: `eerstestreep`
    // and `stap` rule and the tick count follows from them.
    bool gelijkeverdeling = true;
    ext eerstestreep = 0;
    ext stap = 0;
    ext pixelstap = 0;    // pixels per step, negative on a vertical axis; set by drawing
    ext eerstepixel = 0;  // pixel of the first tick; set by drawing
    t_schuiven schuiven;
    bool andersom = false;  // ticks and labels above, or right of, the line

    // A readable first tick, step and tick count for the range. A zero
    // range is first widened by 0.5 on both sides. With `herhaal` fewer,
    // wider steps are tried until the labels fit.
    void bepaalschaal(TCanvas& canvas, bool herhaal);
    // The ticks and labels as `teken` draws them, in the axis font; sets
    // `stap`, `eerstestreep`, `pixelstap`, `eerstepixel`, `regelhoogte` and,
    // without `gelijkeverdeling`, `aantalstrepen`. The canvas only measures.
    tasindeling berekenindeling(TCanvas& canvas, bool labels);
    // Draws the axis; the canvas font is `kleinfont` afterwards.
    void teken(TCanvas& canvas, bool lijn, bool labels, const std::string& titel);
    // The room the labels of a vertical axis need: the widest plus "hh".
    int geeflabelbreedte(TCanvas& canvas);
    // A horizontal axis whose ticks are the value labels of a category variable.
    void tekenmetlabels(TCanvas& canvas, const tvariabele& variabele);

    // The pixel of a value along the axis, and the value of a pixel. A range
    // without width maps everything to the low end.
    int geefpixel(ext waarde) const;
    ext geefwaarde(int pixel) const;

private:
    tasindeling maakindeling(TCanvas& canvas, bool labels);
};

class t_assen {
public:
    t_assen();

    t_as xas;
    t_as yas;
    int32_t kolommen = 1;
    int32_t aantalpanelen = 1;
    int32_t regelhoogte = 0;
    int32_t panelbreedte = 0, panelhoogte = 0;
    int32_t linkermarge = 0, bovenmarge = 0, ondermarge = 0;
    int32_t labelbreedte = 0;  // room for vertical-axis labels on each side of a panel
    int32_t tussenruimte = 0;  // room above and below each plot
    int32_t plotbreedte = 0, plothoogte = 0;
    int32_t breedte = 0, hoogte = 0;  // the whole drawing area
    ext krommefactor = 1;             // vertical scale of `tekendichtheid`
    TCanvas* canvas = nullptr;        // not owned

    void bepaalschaal(bool herhaal);
    // The panel grid for `aantalpanelen` panels.
    void verdeelpanelen();
    // Places both axes for panel p (-1: a single chart) without drawing.
    void plaatsassen(int panel);
    // Places and draws both axes of a panel with the frame and the panel's
    // colour and name, or for a single chart a legend of the names.
    void teken(int panel, bool kleurvlak, bool legenda, bool xlabels, bool ylabels, const std::string& xtitel,
               const std::string& ytitel, const std::vector<std::string>& namen);
    void bepaalregelhoogte();
    void tekenkader();
    // Silver grid lines across the plot at the vertical axis's ticks that lie
    // strictly inside it; the pen is black afterwards.
    void tekenraster();
    // The normal curve (or with `cumulatief` its distribution function),
    // kept inside the plot area; with `vullen` the area under it is filled.
    void tekendichtheid(bool cumulatief, TColor kleur, ext mu, ext sigma, bool vullen);
    // Its outline from the base line up and back down; empty when nothing is drawn.
    std::vector<QPoint> berekendichtheid(bool cumulatief, ext mu, ext sigma) const;
};

// A step, on the scale of r (12 < r <= 120), for about `mode` intervals.
void kiesstap(int mode, int& stap, ext r);
// A first tick above lo and a step for the range lo..hi.
void rondbereik(int mode, ext& start, ext lo, ext hi, ext& stap);
// The ticks of a value axis with `decimalen` decimals: `aantal` ticks
// eerste, tweede, ... covering eerste..hi.
void bepaalasindeling(int decimalen, ext& eerste, ext& tweede, ext lo, ext hi, int& aantal);
// x rounded up to the first whole step above it; x <= 0 stays.
ext mooiemaximum(ext x);
