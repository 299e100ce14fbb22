#pragma once
// The normal probability plot: every value against the standard normal
// quantile of its plotting position k / (n + 1), with on request the line of
// the normal distribution that has the values' mean and standard deviation.
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "charts/diagrammaat.h"
#include "core/assen.h"
#include "core/base/ext80.h"
#include "core/statistiek.h"
#include "platform/canvas.h"

class tindeling;

// The normal score of the k-th smallest of n values: ZET1(k / (n + 1)).
ext normaalscore(int64_t k, int64_t n);

class tnormaalplot {
public:
    tnormaalplot();

    // Set by the opener, none of them owned.
    const tbesstat* statistiek = nullptr;       // mean and standard deviation
    const std::vector<tsort>* waarden = nullptr; // ascending; the block's positions pick its values
    const tindeling* indeling = nullptr;        // the variable and the first and last class bound
    bool bestelijn = false;  // "Best passende normale verdeling"
    TFont lettertype;

    // The number of values and the k-th smallest (0-based).
    int64_t aantal() const;
    ext waarde(int64_t k) const;
    std::string caption() const;
};

struct tnormaalplotbeeld {
    int32_t breedte = 0, hoogte = 0;
    TFont font;
    int32_t regelhoogte = 0;
    t_as xas;  // normal scores, with the title "Z"
    t_as yas;  // values, with the variable's name
    std::string ytitel;
    std::vector<QPoint> punten;  // drawn in this order: from the largest value down
    bool metlijn = false;
    QPoint lijnbegin, lijneind;  // before clipping to the plot's height
};

tnormaalplotbeeld maaknormaalplotbeeld(const tnormaalplot& plot, tdiagrammaat& maat, int32_t breedte, int32_t hoogte);
void tekennormaalplotbeeld(TCanvas& canvas, const tnormaalplotbeeld& beeld);
// Lays out, measuring on the canvas, and paints; false when drawing failed.
bool tekennormaalplot(TCanvas& canvas, const tnormaalplot& plot, int32_t breedte, int32_t hoogte,
                      tnormaalplotbeeld* beeld = nullptr);
