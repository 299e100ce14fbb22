#pragma once
// The formula displays of the test page: the test statistic written out
// with its hypothesis, the hypothesis edits placed where its text ends.
// Each display is laid out first (positions only, measured in its font) and
// then drawn, so the places can be checked without a window.
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "core/base/ext80.h"
#include "platform/canvas.h"

struct tformuledeel {
    enum tsoort { symbool, tekst, lijn, wortellijn } soort = symbool;
    int32_t x = 0, y = 0;
    int32_t x2 = 0, y2 = 0;        // the end of a line
    std::vector<QPoint> punten;    // the root sign
    std::string inhoud;            // formula mark-up, or plain text
    TFont font;
    int32_t eind = 0;              // the text's right end
};

struct tformule {
    std::vector<tformuledeel> delen;
    std::vector<QPoint> edits;  // top-left of the hypothesis edits, in order
    // The first part whose text is `inhoud`, or null.
    const tformuledeel* deel(const std::string& inhoud) const;
};

// The display's own font: 10-point bold.
TFont formulefont();

// Z = (x̄ - µ0) / (σ / √n), edits σ and µ0.
tformule formulez(const TFont& font, ext mu0, int32_t n);
// t = (x̄ - µ0) / (s / √n), edit µ0.
tformule formulet(const TFont& font, ext mu0, int32_t n);
// χ² = (n - 1) s² / σ², edit σ0.
tformule formulechi(const TFont& font, int32_t n);
// Z = (p - p0) / √(p0 (1 - p0) / n), edit p0 (shown with two decimals).
tformule formulebin(const TFont& font, ext p0, int32_t n);

// Fills the bitmap white at the size and draws the display on it.
void tekenformule(TBitmap& b, int32_t breedte, int32_t hoogte, const tformule& f);
