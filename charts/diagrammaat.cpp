/*
 * Measures text on a canvas by lending it the measuring font for a single call, and changes a font
 * to the profile's axis style for as long as a guard object lives; two functions supply the fixed
 * window fonts.
 */
#include "charts/diagrammaat.h"

#include <algorithm>

#include "core/profile/instelobject.h"

tcanvasmaat::tcanvasmaat(TCanvas& canvas) : canvas_(canvas) { font = canvas.Font; }

int tcanvasmaat::breedte(const std::string& tekst)
{
    const TFont bewaard = canvas_.Font;
    // `font` may have changed since the last call, so it is set anew.
    canvas_.Font = font;
    const int b = canvas_.TextWidth(tekst);
    canvas_.Font = bewaard;
    return b;
}

TTextMetric tcanvasmaat::metriek()
{
    const TFont bewaard = canvas_.Font;
    canvas_.Font = font;
    const TTextMetric m = canvas_.TextMetrics();
    canvas_.Font = bewaard;
    return m;
}

tasfontregel::tasfontregel(TFont& font) : font_(font), bewaard_(font)
{
    // A damaged profile never makes the font vanish or explode.
    const int extra = actiefprofiel->selbol_extra_assen;
    // Size 10 with an extra of -20 gives -10, which becomes 1.
    font_.Size = std::max(1, font_.Size + std::clamp(extra, -20, 72));
    if (actiefprofiel->selbol_asbold)
        font_.Style |= fsBold;
}

tasfontregel::~tasfontregel() { font_ = bewaard_; }

TFont diagramfont()
{
    TFont f;
    f.Name = "MS Sans Serif";
    f.Size = 10;
    return f;
}

TFont normaalplotfont()
{
    TFont f;
    f.Name = "Arial";
    f.Size = 8;
    return f;
}
