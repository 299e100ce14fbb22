#pragma once
// The dot plot of one numeric variable: one dot per included record with a
// value over a value axis, equal and close values stacked into columns of
// touching circles. A split data set shows one plot whose dots are coloured
// by group, or one small plot per group in a grid. With the dots it can draw
// a box plot, interval sliders that count the values between them and a bar
// for the population median.
//
// The model is plain code: `maakuitvoer` gathers the values and statistics,
// `prepareform` lays the plot out and places the dots for a drawing size
// and canvas font, `berekenbeeld` gives everything a drawing shows, and
// `drawdotplot` paints only that. The mouse routines take the points of the
// laid-out plot, so a window only forwards its events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "core/vars.h"
#include "platform/canvas.h"

// Above this many values the plot shows its message instead of the dots.
inline constexpr int32_t maxdotpunten = 2000;
// Pixels from a cell's left edge to its axis, and from the axis's right end
// to the cell's right edge.
inline constexpr int32_t dotlinkermarge = 40;
inline constexpr int32_t dotrechtermarge = 20;

// The variables the window offers: integer, decimal and categorical ones
// with at least one value.
tkeuzelijst dotplotkandidaten(tsetup& setup);

// The text in place of the dots when there are too many.
std::string dotteveelmelding();

// An interval slider of the dot plot. Its counts are cached until its
// recount flag is set (new, dragged, or the plot resized).
struct tdotschuif {
    ext relatief = 0.5L;        // position as a fraction of the axis length
    ext waarde = 0;             // the value there
    int32_t pixelpositie = 0;
    int32_t onder = 0;          // values strictly below `waarde`
    int32_t totaal = 0;         // values of its cell
    tdotschuif* links = nullptr;   // neighbours in its cell, set by each drawing
    tdotschuif* rechts = nullptr;
    int32_t basishoogte = 0;    // row of the axis line its line starts from
    bool hertellen = true;
    int32_t groep1 = -1, groep2 = -1;  // -1, -1 in the one-plot view
    int32_t groepindex = -1;
};

// Where one record's dot lies; kept beside the record list, index by index.
struct tdotrecord {
    ext waarde = ontbrekend;    // ontbrekend: the record has no dot
    int32_t x = 0;              // offset of the centre from the axis's left end
    int32_t h = 0;              // centre above the axis line, before `schaal`
    bool geplaatst = false;
    int32_t groep = ontbrekendint;  // combined group g1 * N2 + g2
};

// One plot cell: its groups and where its axis lies.
struct tdotvak {
    int32_t g1 = -1, g2 = -1;   // -1, -1: all records (the one-plot view)
    int32_t groep = 0;          // index of its statistics block
    int32_t kolom = 0, rij = 0;
    int32_t x1 = 0, x2 = 0;     // axis ends
    int32_t asy = 0;            // row of the axis line
    int32_t top = 0;            // where the slider lines end
    TRect vlak;                 // what a click must hit to belong to the cell
    std::string titel;
};

// The layout of the last `prepareform`.
struct tdotlayout {
    int32_t breedte = 0, hoogte = 0;
    int32_t lh = 0;             // label line height of the canvas font
    int32_t aslh = 0;           // height of "h" in the axis font
    int32_t titelhoogte = 0;
    int32_t legendahoogte = 0;  // the group legend's rows under the title
    int32_t kolommen = 1, rijen = 1;
    int32_t vakhoogte = 0, vakbreedte = 0;
    int32_t linkermarge = dotlinkermarge;
    int32_t rechtergrens = 0;
    ext schaal = 1;             // vertical compression of the stacks
    int32_t aantalpunten = 0;   // records with a value
    int32_t aantalgroepen = 1;
    int32_t aantal2 = 1;        // classes of the second split (1 without one)
    bool tweesplitsingen = false;
    bool pergroep = false;      // the per-group view is in force
    bool metlabels = false;     // a category axis with value labels
    t_as as;                    // scaled; its ends lie at the first cell
    std::vector<tdotvak> vakken;
};

// ---- What a drawing shows ----

struct tdotstip {
    int32_t x = 0, y = 0;       // centre
    TColor kleur = clGreen;
    bool huidig = false;        // the chosen record: a thick outline
    int32_t record = 0;
};

struct tdotboxplot {
    bool getekend = false;      // false: a block without values
    bool metdoos = false;       // five or more values; else crosses only
    int32_t top = 0, hoogte = 0, midden = 0;
    int32_t xq1 = 0, xq3 = 0, xmediaan = 0;
    int32_t xlinks = 0, xrechts = 0;   // whisker ends
    std::vector<int32_t> kruizen;      // values outside the whiskers
    bool metinterval = false;
    int32_t xinterval1 = 0, xinterval2 = 0;
};

struct tdotschuiflabel {
    int32_t x = 0, y = 0;
    std::string tekst;
};

struct tdotschuifbeeld {
    const tdotschuif* schuif = nullptr;
    int32_t px = 0;
    std::vector<QPoint> driehoek;
    int32_t van = 0, tot = 0;   // rows of the dashed line
    std::vector<tdotschuiflabel> labels;
};

struct tdotvakbeeld {
    const tdotvak* vak = nullptr;
    t_as as;                    // the value axis placed at the cell
    std::string astitel;        // the cell title under the axis
    bool titelapart = false;    // written beside a label axis
    int32_t titelx = 0, titely = 0;
    std::vector<int32_t> raster;       // silver lines at the ticks
    int32_t rastertop = 0;
    tdotboxplot boxplot;
    std::vector<tdotstip> stippen;
    std::vector<tdotschuifbeeld> schuiven;
};

struct tdotlegenda {
    int32_t x = 0, y = 0, grootte = 0;
    bool rond = true;           // a circle with one split, a square with two
    TColor kleur = clBlack;
    int32_t tekstx = 0;
    std::string tekst;
};

struct tdotbeeld {
    bool teveel = false;        // only the title and the message
    std::vector<tdotlegenda> legenda;
    std::vector<tdotvakbeeld> vakken;
    std::string naam, commentaar;  // cut to end in "..." when too wide
    int32_t naamx = 0, naamy = 0, commentaarx = 0, commentaary = 0;
    int32_t naamgrootte = 0;       // the name's font size: twice the canvas's, less when too wide
};

// What a mouse press asks of the window.
struct tdotdruk {
    bool popup = false;          // show "Verwijder schuif" at the point
    bool opnieuw = false;        // lay out, draw and repaint the grid
    bool recordgewijzigd = false;  // the grid's caption changes
};

class tdotplot {
public:
    tdotplot();
    ~tdotplot();
    tdotplot(const tdotplot&) = delete;
    tdotplot& operator=(const tdotplot&) = delete;

    // Inputs, set by the window.
    tsetup* setup = nullptr;            // not owned
    tvariabele* variabele = nullptr;    // not owned
    std::string titel;
    bool gesplitst = false;             // the view: one plot per group
    int32_t straal = 5;
    bool dotszichtbaar = true;
    bool schuivenzichtbaar = false;
    bool percentages = false;
    bool boxplotzichtbaar = false;
    bool uitschieters = false;
    bool mediaaninterval = false;

    // The values of the included records and the statistics: of all values
    // together in the one-plot view, per group in the per-group view.
    void maakuitvoer();
    // Lays out the plot for a drawing of breedte x hoogte whose font the
    // canvas has (the canvas only measures), and places the dots.
    void prepareform(TCanvas& canvas, int breedte, int hoogte);
    // Everything the drawing shows, for the current layout; recounts the
    // sliders that ask for it and links their neighbours.
    tdotbeeld berekenbeeld(TCanvas& canvas);
    // Draws the current layout on a canvas of the layout's size, filled
    // with the colour first; the dots are not placed again.
    void drawdotplot(TCanvas& canvas, TColor achtergrond);

    // The default sliders at the middle of the axis: one, or one per cell.
    void schoneschuiven();
    // Every slider recounts at the next drawing, as after a resize.
    void hertelschuiven();
    const std::vector<std::unique_ptr<tdotschuif>>& schuiven() const { return schuiven_; }
    tdotschuif* gekozenschuif() const { return gekozen_; }
    tdotschuif* gepakteschuif() const { return gepakt_; }

    // The cell under a point of the drawing, or none outside every cell.
    const tdotvak* bepaalpositie(int x, int y) const;
    // A press; `alternatief` is the right button or Ctrl.
    tdotdruk muisdruk(int x, int y, bool alternatief);
    // A move. Without the button: the slider under the point becomes the
    // chosen one (`hand` tells the cursor). With it: the chosen slider
    // follows; true when the plot must be drawn again.
    bool muisbeweging(int x, int y, bool linkerknop, bool& hand);
    void muisloslaten(int y);
    // Removes the grabbed slider when the double-click hit it; true then.
    bool dubbelklik();
    // The popup's "Verwijder schuif": removes the chosen slider.
    bool verwijderschuif();

    // The record shown in the grid and drawn with a thick outline.
    int32_t huidigindex() const { return huidigindex_; }
    void kiesrecord(int32_t index);
    // "Recno %d van %d", and the grid's rows: the header, then every
    // variable's name and its display text for the chosen record.
    std::string recordkop() const;
    std::vector<std::pair<std::string, std::string>> recordregels() const;

    const tdotlayout& layout() const { return layout_; }
    const std::vector<tdotrecord>& records() const { return records_; }
    const tbesstatlijst& statlijst() const { return statlijst_; }
    const std::vector<tsort>& sorteerlijst() const { return sorteerlijst_; }

private:
    bool pergroepbeeld() const;
    // The group legend of the one-plot view of a split data set, in rows
    // that keep within the drawing; empty otherwise.
    std::vector<tdotlegenda> legendavan(TCanvas& canvas) const;
    // Whether record i belongs to the cell: always in the one-plot view.
    bool invak(size_t i, const tdotvak& vak) const;
    void schaalas(TCanvas& canvas);
    void plaatsstippen();
    const tdotvak* vakvan(int32_t g1, int32_t g2) const;
    const tdotvak* vakvanschuif(const tdotschuif& s) const;
    tdotschuif* raakschuif(const tdotvak& vak, int x, int y) const;
    void telschuiven(const tdotvak& vak);
    void ordenschuiven();
    tdotboxplot berekenboxplot(const tdotvak& vak) const;
    tdotvakbeeld berekenvak(TCanvas& canvas, const tdotvak& vak);
    void zetrelatief(tdotschuif& s, const tdotvak& vak, int x) const;
    void verwijder(tdotschuif* s);

    std::vector<tdotrecord> records_;
    tbesstatlijst statlijst_;
    std::vector<tsort> sorteerlijst_;
    tdotlayout layout_;
    std::vector<std::unique_ptr<tdotschuif>> schuiven_;
    tdotschuif* gekozen_ = nullptr;
    tdotschuif* gepakt_ = nullptr;
    int32_t muisx_ = 0, muisy_ = 0;
    int32_t huidigindex_ = 0;
    bool schuivenpergroep_ = false;  // the view the sliders were made for
};
