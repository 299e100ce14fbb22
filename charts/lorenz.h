#pragma once
// The Lorenz curve of one numeric variable: the share of the total held by
// the smallest k values against the share k/n of the values, both in
// percent, one panel per group of a split data set. The model computes the
// points and the layout without painting; drawing draws what it computed.
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "platform/canvas.h"

// The variables the window offers: integer, decimal and categorical ones
// with at least two values and none below 0.
tkeuzelijst lorenzkandidaten(tsetup& setup);

// One point of the curve, both coordinates in percent.
struct tlorenzpunt {
    ext x = 0;
    ext y = 0;
};

// Whether a group's values give a curve.
enum class tlorenzstaat {
    goed,
    leeg,       // no values
    somnul,     // every value 0: no share of the total exists
    negatief,   // a negative value: shares would leave 0..100
};

// The points of ascending values: the origin, then for k = 1..n the point
// (100 k / n, 100 C(k) / C(n)) with C(k) the sum of the k smallest. No
// points unless the state is `goed`.
tlorenzstaat berekenlorenzpunten(const std::vector<ext>& oplopend, std::vector<tlorenzpunt>& punten);
// The Dutch text a panel shows in place of its curve; empty for `goed`.
std::string lorenzmelding(tlorenzstaat staat);

struct tlorenzpaneel {
    int32_t groep = 0;
    int32_t paneel = -1;        // -1: the single chart of an unsplit data set
    std::string naam;
    tlorenzstaat staat = tlorenzstaat::leeg;
    std::vector<tlorenzpunt> punten;
    std::vector<QPoint> lijn;   // the curve in pixels
    std::vector<QPoint> tekenlijn;  // the same without a point repeated, as drawn
    int32_t meldingx = 0, meldingy = 0;  // where its message stands
};

class tlorenz {
public:
    tsetup* setup = nullptr;          // not owned
    tvariabele* variabele = nullptr;  // not owned
    std::string titel;

    // The statistics blocks: the sorted values of every group.
    void maakuitvoer();
    int32_t aantalgroepen() const { return int32_t(statlijst_.size()); }
    // The group's values, ascending.
    std::vector<ext> waarden(int32_t groep) const;

    // Lays the panels out for a drawing of breedte x hoogte (the canvas
    // only measures) and computes every curve.
    void prepareform(TCanvas& canvas, int breedte, int hoogte);
    const std::vector<tlorenzpaneel>& panelen() const { return panelen_; }
    const t_assen& assen() const { return assen_; }
    int32_t titelhoogte() const { return titelhoogte_; }

    // Draws the laid-out picture, filled with the colour first.
    void tekenlorentz(TCanvas& canvas, TColor achtergrond);

private:
    void plaatspaneel(TCanvas& canvas, tlorenzpaneel& p);

    tbesstatlijst statlijst_;
    std::vector<tsort> sorteerlijst_;
    std::vector<tlorenzpaneel> panelen_;
    t_assen assen_;
    int32_t breedte_ = 0, hoogte_ = 0, titelhoogte_ = 0;
};
