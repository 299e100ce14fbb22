#pragma once
// Shared helpers of the diagram, box-plot and normal-plot tests: a font
// whose widths are fixed (so a layout is the same on every machine), the
// profile options the pictures read, and small data sets.
#include <QImage>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

#include "charts/diagrammaat.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/vars.h"
#include "tests/core/datasetbouwer.h"

namespace diagramtest {

// Every character is 55 % of the pixel size wide (one more when bold); a
// line is 6/5 of the pixel size with an eighth of it as leading. The pixel
// size follows the points and the dots per inch, as a screen (96) or a
// printer (600) converts them.
class tvastemaat : public tdiagrammaat {
public:
    explicit tvastemaat(int dpi = 96) : dpi_(dpi) {}
    int pixels() const { return std::max(1, int(std::lround(double(font.Size) * dpi_ / 72.0))); }
    int tekenbreedte() const { return pixels() * 55 / 100 + ((font.Style & fsBold) ? 1 : 0); }
    int breedte(const std::string& tekst) override
    {
        return int(QString::fromStdString(tekst).toUcs4().size()) * tekenbreedte();
    }
    TTextMetric metriek() override
    {
        const int p = pixels(), h = p * 6 / 5;
        return {h, p, h - p, p / 8};
    }

private:
    int dpi_;
};

// The options the pictures read, as a new profile has them, for one test.
class Profiel {
public:
    Profiel() : bewaard_(*actiefprofiel)
    {
        actiefprofiel->selbol_extra_assen = 0;
        actiefprofiel->selbol_asbold = false;
        actiefprofiel->showallcolor = false;
        actiefprofiel->clkleur = 0xFF;
        actiefprofiel->selbol_kwartned = true;
        actiefprofiel->selboL_sdn = false;
        actiefprofiel->selbol_hist_normaal = true;
        actiefprofiel->selbol_hist_cumulatief = true;
        actiefprofiel->selbol_hist_normaliteit = true;
        actiefprofiel->selbol_boxplot_uitschieters = true;
        actiefprofiel->selbol_verticaal = true;
    }
    ~Profiel() { *actiefprofiel = bewaard_; }
    Profiel(const Profiel&) = delete;
    Profiel& operator=(const Profiel&) = delete;

private:
    tinstelobject bewaard_;
};

inline void voegreals(tsetup& d, const tvariabele* v, const std::vector<ext>& waarden)
{
    for (const ext x : waarden)
        d.voegrecordtoe()->zetreal(bouwer::o(v), x);
}

inline void voegints(tsetup& d, const tvariabele* v, const std::vector<int32_t>& waarden)
{
    for (const int32_t x : waarden)
        d.voegrecordtoe()->zetint(bouwer::o(v), x);
}

// The number of pixels of the image (or a part) that pass the test.
template <class Test>
int telpixels(const QImage& beeld, QRect binnen, Test test)
{
    if (binnen.isNull())
        binnen = beeld.rect();
    binnen &= beeld.rect();
    int n = 0;
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            if (test(beeld.pixel(x, y)))
                ++n;
    return n;
}

// Pixels of one colour (0xRRGGBB).
inline int telkleur(const QImage& beeld, QRgb kleur, QRect binnen = {})
{
    return telpixels(beeld, binnen, [kleur](QRgb p) { return (p & 0xFFFFFFu) == (kleur & 0xFFFFFFu); });
}

// Dark pixels: text and lines, also where they are smoothed.
inline int telinkt(const QImage& beeld, QRect binnen = {})
{
    return telpixels(beeld, binnen, [](QRgb p) { return qGray(p) < 128; });
}

// Saves a picture for looking at when QBX_PLAATJES names a folder.
inline void bewaarplaatje(const QImage& beeld, const std::string& naam)
{
    const QByteArray map = qgetenv("QBX_PLAATJES");
    if (!map.isEmpty())
        beeld.save(QString::fromUtf8(map) + "/" + QString::fromStdString(naam));
}

} // namespace diagramtest
