#pragma once
// The model of the bar diagram, line diagram and histogram window: the shown
// variable's class division, the counts per subgroup, the subgroups'
// statistics, the switches of the window and the state of its controls,
// and the frequency scale. What the picture looks like is computed from it
// by `maakdiagrambeeld` (charts/diagrambeeld.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/frequenties.h"
#include "core/statistiek.h"
#include "platform/canvas.h"

class tindeling;
class tinstelobject;
class tsetup;
class tvariabele;

// Arrangements of the subgroups.
enum : uint8_t {
    diagramenkel = 0,       // the data set is not split
    diagramrooster = 1,     // one small diagram per subgroup in a grid
    diagramnaastelkaar = 2, // subgroups side by side in one diagram
    diagramgestapeld = 3,   // subgroups stacked in one diagram
};

// Which controls the window shows and enables, from the data, the split and
// the profile; the picture reads whether the normal curve and the markers
// are offered.
struct tdiagrambediening {
    bool normaalzichtbaar = false;       // "Normale verdeling"
    bool normaalbeschikbaar = false;
    bool normpapierzichtbaar = false;    // "Norm.papier"
    bool normpapierbeschikbaar = false;
    bool markeringenzichtbaar = false;   // "Gemiddelde" and "Mediaan"
    bool cumulatiefzichtbaar = true;
    bool indelingbeschikbaar = false;
    bool zorovuzebeschikbaar = false;
    bool staafknoppenzichtbaar = false;  // arrangement buttons of the bar diagram
    bool lijnknoppenzichtbaar = false;   // those of the line diagram
    std::string menucaption;             // "Staafdiagram" or "Lijndiagram"
    std::string caption;                 // the window caption
};

// The frequency scale: the largest count and percentage and the rounded
// maxima of the axis.
struct tdiagramschaal {
    int32_t maxfrequentie = 0;
    ext maxprocent = 0;   // after rounding: the top of the percentage axis
    int32_t ymax = 5;     // the top of the count axis
    ext dichtheidmax = 1; // the densest class of a free division (or the curve's peak)
};

// Tops of the axes, one step above the largest value: counts below 30 in
// fives, below 80 in 25s, else in 50s; percentages in fives below 30, in
// 25s below 80, else 100.
int32_t rondaantalschaal(int64_t f);
ext rondprocentschaal(ext p);

// The number of classes a division never designed gets: max(n div 3, 2)
// for up to 20 values, else 10.
void pasklassenregeltoe(tindeling& indeling, const tvariabele& variabele);

class tdiagram {
public:
    tdiagram();
    ~tdiagram();
    tdiagram(const tdiagram&) = delete;
    tdiagram& operator=(const tdiagram&) = delete;

    // Set by the caller.
    std::unique_ptr<tindeling> indeling;  // its variable is the shown variable
    bool staaf = true;
    uint8_t gesplitst = diagramenkel;
    std::string titel;
    bool zetcaption = true;
    // The window's check boxes.
    bool procenten = false;
    bool cumulatief = false;
    bool gemiddelde = false;
    bool mediaan = false;
    bool normaal = false;
    TFont lettertype;  // the drawing font

    // Kept by the model.
    tfreklist frekwenties;               // one column per subgroup, or one
    std::unique_ptr<tfrekcolumn> totaal; // class sums over the subgroups when split
    tbesstatlijst groepstatistieken;     // one block per subgroup, or one
    std::vector<tsort> statlijst;
    std::vector<std::string> groepnamen; // one per column
    tdiagrambediening bediening;
    // Of the values counted (included records of a subgroup, not missing),
    // how many there were and how many fell in no class.
    int64_t geteldewaarden = 0;
    int64_t buitenklassen = 0;

    tvariabele* variabele() const;
    int aantalgroepen() const { return frekwenties.Count(); }

    // Counts the included records of the data set into one column per
    // subgroup; false, with no columns, when they cannot be counted.
    bool maakuitvoer(tsetup& setup);
    // "74 van de 116 waarden liggen buiten de klassen", or empty when every
    // value has a class.
    std::string buitenklassentekst() const;
    // The statistics blocks of the shown variable per subgroup.
    void maakstatistiek(tsetup& setup);
    // After the split dialog: a data set split while shown unsplit moves to
    // the grid, one no longer split back to the single diagram.
    void volgsplitsing(const tsetup& setup);
    // Brings the control state into line with the data, the split and the
    // profile, and clears the switches the window does not offer.
    void pasbedieningaan(const tsetup& setup, const tinstelobject& profiel);

    // Whether the picture draws the normal curve and the markers.
    bool toontnormaal() const;
    bool toontmarkeringen() const;
    // The class width of class k, 0 when it has none.
    ext klassebreedte(int k) const;
    // The frequency scale the picture uses.
    tdiagramschaal bepaalschaal() const;
};
