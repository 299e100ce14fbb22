#pragma once
// How the diagrams measure text: through a small interface, so a layout can
// be computed for the screen, for a printer or, in tests, for a font whose
// widths are fixed, and then painted on any canvas.
#include <string>

#include "platform/canvas.h"

// Measures text in `font`, the font the drawing will use.
class tdiagrammaat {
public:
    virtual ~tdiagrammaat() = default;
    TFont font;

    virtual int breedte(const std::string& tekst) = 0;
    virtual TTextMetric metriek() = 0;

    int hoogte() { return metriek().Height; }
    // Text height plus the font's external leading: one line of the charts.
    int regelhoogte()
    {
        const TTextMetric m = metriek();
        return m.Height + m.ExternalLeading;
    }
};

// Measures on a canvas (a screen widget, an image, a printer page); the
// canvas font is the same afterwards.
class tcanvasmaat : public tdiagrammaat {
public:
    explicit tcanvasmaat(TCanvas& canvas);
    int breedte(const std::string& tekst) override;
    TTextMetric metriek() override;

private:
    TCanvas& canvas_;
};

// The axis font rule of the profile: the font grows by `selbol_extra_assen`
// points and is bold under `selbol_asbold` while the rule lives, then it is
// the font it was.
class tasfontregel {
public:
    explicit tasfontregel(TFont& font);
    ~tasfontregel();
    tasfontregel(const tasfontregel&) = delete;
    tasfontregel& operator=(const tasfontregel&) = delete;

private:
    TFont& font_;
    TFont bewaard_;
};

// The window fonts of the diagram and box-plot pictures (13 pixels on a
// 96-dpi screen) and of the normal plot (11 pixels).
TFont diagramfont();
TFont normaalplotfont();
