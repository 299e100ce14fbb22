#pragma once
// The pictures of the sampling-distribution window: the population, the
// current sample and the sampling distribution, each laid out by one
// routine (`tekenyas`) on a grid of 80 cells so the three share a scale.
// Layouts and counts are plain functions; drawing paints on a bitmap, so
// the screen and the picture output share it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/schuiven.h"
#include "modules/sampling/populatie.h"
#include "modules/sampling/samplingrun.h"
#include "platform/canvas.h"

// The 8-point font of the pictures' texts.
void samplingkleinfont(TCanvas& c);
// The title in capitals, 11-point bold blue, 10 pixels from the right; gives
// the row below it (where slider lines end). The small font afterwards.
int32_t samplingtitel(TCanvas& c, int32_t breedte, const std::string& titel);
// A text centred on column x.
void samplinggecentreerd(TCanvas& c, int32_t x, int32_t y, const std::string& t);

// The layout of one picture.
struct tsamplingindeling {
    int32_t breedte = 0, hoogte = 0;
    int32_t teksthoogte = 13, tekstbreedte = 7;
    int32_t celbreedte = 1;
    int32_t links = 0, rechts = 0;   // the horizontal axis
    int32_t boven = 0, basis = 0;    // top of the vertical axis and the base line
    int32_t titelhoogte = 0;
    ext asmin = 0, asmax = 1;
    ext schaal = 1, nulpunt = 0;     // column = value * schaal + nulpunt

    int32_t kolom(ext v) const;
    ext waardevan(int32_t kolom) const { return (kolom - nulpunt) / schaal; }
    int32_t plothoogte() const { return basis - boven; }
};

// The cell grid of a picture: 80 cells across, margins in text heights.
tsamplingindeling maakindeling(int32_t breedte, int32_t hoogte, int32_t tekstbreedte, int32_t teksthoogte);
// The population's scale for a picture: the range and map of the shape.
void zetpopulatieschaal(tsamplingindeling& ind, int32_t vorm, ext van, ext tot);
// One tick of the value axis and its label's left end.
struct tschaalstreep {
    int32_t x = 0;
    std::string tekst;
    bool metlabel = false;  // false: it would touch the label before it
    int32_t labelx = 0;
};
// The ticks of a value axis with a nice division: labels centred under
// their ticks, the outer ones moved in to stay within the picture, and a
// label that would touch the last one kept left out. The canvas measures.
std::vector<tschaalstreep> samplingschaalstrepen(TCanvas& c, const tsamplingindeling& ind);
// Draws those ticks and labels, and those of the grid shapes (0, 10, ..., 40).
void samplingschaal(TCanvas& c, const tsamplingindeling& ind);
void samplinggrid(TCanvas& c, const tsamplingindeling& ind);

// What the group "Toon" asks to mark.
struct tmarkeringen {
    bool gemiddelde = false, mediaan = false;
    int32_t spreiding = 4;  // 1 m ± s, 2 m ± 2 s, 3 the interquartile range, 4 none
};

// Everything the population picture needs.
struct tpopulatiebeeld {
    tpopulatieparameters parameters;
    const tpopulatierooster* rooster = nullptr;
    ext maxhoogte = 100;
    bool ballenbak = true;
    tmarkeringen markeringen;
};

// The population picture; gives its layout (the scale the other pictures
// take) and, for a parametric shape, its figures. False when the parameters
// cannot be drawn: the bitmap is then left as it was.
bool tekenpopulatie(TBitmap& b, int32_t breedte, int32_t hoogte, const tpopulatiebeeld& p,
                    tsamplingindeling& ind, tparametrischbeeld& figuren);

// The top of a count scale: the next multiple of 25 above the largest
// count below 80, else of 50.
int32_t telschaaltop(int32_t grootste);
// One step of a count scale: its height on the picture and its label.
struct ttelstreep {
    int32_t y = 0;
    std::string tekst;
};
// The five steps of the count scale from the base up to `top`, evenly over
// the plot's height.
std::array<ttelstreep, 5> telschaalstrepen(const tsamplingindeling& ind, int32_t top);
// Draws them: a tick `lengte` long left of the plot, its label before it.
void tekentelschaal(TCanvas& c, const tsamplingindeling& ind, int32_t top, int32_t lengte);

// The bar of a value in the current sample's histogram; -1 outside.
int32_t staafindex(ext v, int32_t vorm, const tparametrischbeeld& figuren, const tsamplingindeling& ind);

struct tsamplebeeld {
    const tuitkomst* sample = nullptr;
    int32_t omvang = 0;
    int32_t vorm = vormnormaal;
    bool histogram = false;
    bool boxplot = false;
    bool extra = true;
    // False: the dots keep the places of the previous drawing (animation ticks).
    bool herbereken = true;
    tmarkeringen markeringen;
    tparametrischbeeld figuren;
};
// The picture of the current sample on the population's scale. Places the
// dots (xpos, ypos) of the sample's observations.
void tekensample(TBitmap& b, const tsamplingindeling& populatie, const tsamplebeeld& s,
                 tsamplingindeling& ind);
// A horizontal box plot centred on row `rij`, value v at column
// Round(v * schaal + nulpunt), in the pen width the caller set.
void tekenboxplot(TCanvas& c, int32_t rij, ext nulpunt, ext schaal, ext minimum, ext kwartiel1, ext mediaan,
                  ext kwartiel3, ext maximum, TColor kleur);
// The falling observation drawn over the composed picture.
void tekenvallendestip(TCanvas& c, int32_t x, int32_t y, TColor kleur);

// The classes of the sampling distribution's histogram.
struct thistogramklassen {
    ext breedte = 1;        // class width in values
    ext begin = 0;          // value where class 0 starts
    int32_t aantal = 0;     // classes 0 .. aantal - 1
    ext pixelbreedte = 1;   // bar map: class i from begin pixel + i * pixelbreedte
    ext beginpixel = 0;
    int32_t gat = 0;        // gap between bars
    int32_t groep = 1;      // possible values per class
    ext eerstewaarde = 0;   // the first possible value (discrete population)
    ext telvan = 0, teltot = 0;  // keys in this range are counted
};
// The classes of the discrete uniform population (lo .. hi, samples of n):
// one per possible value of the statistic, grouped when there are more than
// 80. On an own axis the possible values span the keys' range instead.
thistogramklassen discreteklassen(int32_t lo, int32_t hi, int32_t n, bool eigenas, ext minwaarde, ext maxwaarde);
// The classes of the yes/no population (unit 1/n for the proportion, 1 for
// the count): one per unit up to n = 80; above it grouped to at most 101, or
// a window of 20 units round keys that lie closer together than 10. Sets the
// class range and, for the count, the tick step of its own count axis.
thistogramklassen janeeklassen(int32_t n, bool aantal, bool inzoomen, ext minwaarde, ext maxwaarde, ext& asmin,
                               ext& asmax, int32_t& tikstap);
// The tick step of the grouped count axis by its number of classes.
int32_t janeetikstap(int32_t klassen);
// The own axis of a statistic: the range around the keys and its classes.
// Equal keys get a window 10 wide (within 0 .. the limit L).
void eigenasbereik(ext minimum, ext maximum, bool variantie, ext& asmin, ext& asmax, ext& klassebreedte);
// Counts the shown samples' keys per class; keys outside the range or
// beyond the last class are not counted.
std::vector<int32_t> telklassen(const std::vector<ext>& sleutels, const thistogramklassen& k, ext asmin,
                                ext asmax);

// The counts of an interval slider pair: keys at or below the left one,
// and at or above the right one but not at or below the left one.
void telschuiven(const std::vector<ext>& sleutels, t_schuif& links, t_schuif& rechts);

class tverdeling;

struct tverdelingsbeeld {
    const tsamplingrun* run = nullptr;
    // Set: the picture of the test statistic, on an own axis with this
    // distribution's curve.
    const tverdeling* toetsverdeling = nullptr;
    // Before any sample an own axis spans the statistic's expected range.
    ext ondergrens = 0, bovengrens = 1;
    bool histogram = false;
    bool inzoomen = false;
    bool normalebenadering = false;
    bool schuiven = false;
    tmarkeringen markeringen;
    tparametrischbeeld figuren;
};
// The own axis of the sampling distribution and of the test picture: its
// range and classes. The yes/no population's axis (janee) is drawn 10 cells
// shorter at each end.
struct teigenas {
    ext asmin = 0, asmax = 1;
    ext klassebreedte = 1;
    int32_t aantalklassen = 1;
    bool janee = false;
};
teigenas eigenasindeling(const tverdelingsbeeld& v);

// The classes of the yes/no test histogram: one per count of ones (grouped
// to at most 80), centred on the z value of each count, the top count included.
thistogramklassen janeetoetsklassen(int32_t n, ext p0, int32_t minaantal, int32_t maxaantal);

// The sampling distribution: stacked dots or a histogram, on the
// population's axis or an own axis; places the dots of the shown samples
// and draws the sliders (the pair swapped when the right one passed the left).
void tekenverdeling(TBitmap& b, const tsamplingindeling& populatie, const tverdelingsbeeld& v,
                    tsamplingindeling& ind, t_schuif*& links, t_schuif*& rechts);

// The marks of a mean (a triangle) or a median (a line) under the axis,
// and of a spread (a bracket); nothing for a missing value.
void tekengemiddelde(TCanvas& c, bool mediaan, ext waarde, const tsamplingindeling& ind);
void tekenspreiding(TCanvas& c, ext a, ext b, const tsamplingindeling& ind);
void tekenmarkeringen(TCanvas& c, const tmarkeringen& m, const tuitkomst& k, const tsamplingindeling& ind);
