// Normal scores, the layout of the normal probability plot and its painting.
#include "charts/normaalplot.h"

#include <algorithm>
#include <cmath>

#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/fonts.h"

namespace {

// Half the score range without values and with one value (which scores 0);
// off the ticks, so the rounded axis stays symmetric.
constexpr ext normplotgeenwaarden = 1.5L;
constexpr ext normplooteenwaarde = 0.5L;
constexpr int normplotintervallen = 5;

// The label width of a vertical value axis as `t_as::geeflabelbreedte`
// measures it, here through the layout's metric: the widest tick label in
// the axis font plus "hh".
int normplotlabelbreedte(tdiagrammaat& maat, const t_as& as)
{
    const TFont bewaard = maat.font;
    maat.font = kleinfont();
    int breedst = 0;
    {
        const tasfontregel regel(maat.font);
        const ext stap = (as.maximum - as.minimum) / std::max(1, as.aantalstrepen);
        for (int i = 0; i <= as.aantalstrepen && std::isfinite(stap); ++i) {
            const ext v = as.minimum + i * stap;
            breedst = std::max(breedst, maat.breedte(fabsl(v) < 1e-11L ? std::string("0") : getalnaartekst(-1, v)));
        }
        breedst += maat.breedte("hh");
    }
    maat.font = bewaard;
    return breedst;
}

// A pixel from a computed position, as `begrensint` gives it, rounded in
// double precision: a plot of a million values rounds two million times,
// and the 80-bit rounding call costs several times the whole computation.
int32_t normplotpixel(ext x)
{
    const double d = static_cast<double>(x);
    if (!(d >= -16000))
        return -16000;
    if (d >= 16000)
        return 16000;
    return static_cast<int32_t>(std::nearbyint(d));
}

void normplotschaal(t_as& as, int decimalen, ext lo, ext hi)
{
    ext eerste = 0, tweede = 1;
    int aantal = 1;
    bepaalasindeling(decimalen, eerste, tweede, lo, hi, aantal);
    as.minimum = eerste;
    as.maximum = eerste + aantal * (tweede - eerste);
    as.aantalstrepen = aantal;
    as.gelijkeverdeling = true;
}

} // namespace

ext normaalscore(int64_t k, int64_t n)
{
    if (n < 1 || k < 1 || k > n)
        return ontbrekend;
    return ZET1(ext(k) / ext(n + 1));
}

tnormaalplot::tnormaalplot() : lettertype(normaalplotfont()) {}

int64_t tnormaalplot::aantal() const
{
    if (!waarden)
        return 0;
    if (statistiek) {
        const tbesstat& b = *statistiek;
        if (b.eerste < 0 || b.laatste < b.eerste || size_t(b.laatste) >= waarden->size())
            return 0;
        return int64_t(b.laatste) - b.eerste + 1;
    }
    return int64_t(waarden->size());
}

ext tnormaalplot::waarde(int64_t k) const
{
    const int64_t begin = statistiek ? statistiek->eerste : 0;
    return (*waarden)[size_t(begin + k)].waarde;
}

std::string tnormaalplot::caption() const
{
    const tvariabele* v = indeling ? indeling->variabele : nullptr;
    return "Normaliteitsplot voor variabele  " + (v ? v->naam : std::string());
}

tnormaalplotbeeld maaknormaalplotbeeld(const tnormaalplot& plot, tdiagrammaat& maat, int32_t breedte, int32_t hoogte)
{
    tnormaalplotbeeld b;
    b.breedte = std::max(0, breedte);
    b.hoogte = std::max(0, hoogte);
    b.font = plot.lettertype;
    maat.font = plot.lettertype;
    b.regelhoogte = maat.regelhoogte();
    const tvariabele* v = plot.indeling ? plot.indeling->variabele : nullptr;
    b.ytitel = v ? v->naam : std::string();
    const int64_t n = plot.aantal();

    // Normal scores: symmetric about 0, wider for more values.
    ext z0 = n >= 1 ? ZET1(1 / ext(n + 1)) : -normplotgeenwaarden;
    if (!(z0 < 0))
        z0 = -normplooteenwaarde;
    b.xas.horizontaal = true;
    b.xas.aantalstrepen = normplotintervallen;
    normplotschaal(b.xas, 0, z0, -z0);

    // Values: the division's range, widened to hold every value.
    ext lo = ontbrekend, hi = -ontbrekend;
    if (plot.indeling && bruikbaar(plot.indeling->geefondergrens()) && bruikbaar(plot.indeling->geefbovengrens())) {
        lo = std::min(plot.indeling->geefondergrens(), plot.indeling->geefbovengrens());
        hi = std::max(plot.indeling->geefondergrens(), plot.indeling->geefbovengrens());
    }
    if (n > 0) {
        lo = std::min(lo, plot.waarde(0));
        hi = std::max(hi, plot.waarde(n - 1));
    }
    if (!bruikbaar(lo) || !bruikbaar(hi)) {
        lo = 0;
        hi = 1;
    } else if (lo == hi) {
        lo -= 1;
        hi += 1;
    }
    b.yas.horizontaal = false;
    b.yas.aantalstrepen = normplotintervallen;
    normplotschaal(b.yas, v ? std::max(0, v->geefdecimalen()) : 0, lo, hi);

    b.yas.x1 = b.yas.x2 = normplotlabelbreedte(maat, b.yas) + 30;
    b.yas.y1 = 10;
    b.yas.y2 = b.hoogte - 3 * b.regelhoogte;
    const ext laatstegrens =
        plot.indeling && bruikbaar(plot.indeling->geefbovengrens()) ? plot.indeling->geefbovengrens() : hi;
    b.xas.x1 = b.yas.x1;
    b.xas.x2 = b.breedte - maat.breedte(algemenetekst(laatstegrens));
    b.xas.y1 = b.xas.y2 = b.yas.y2;

    const ext zlaag = b.xas.minimum, zhoog = b.xas.maximum;
    const ext wlaag = b.yas.minimum, whoog = b.yas.maximum;
    // Pixels of a score and a value; the ranges have width by construction.
    const ext sx = (ext(b.xas.x2) - b.xas.x1) / (zhoog - zlaag);
    const ext sy = (ext(b.yas.y1) - b.yas.y2) / (whoog - wlaag);
    auto px = [&](ext z) { return normplotpixel(b.xas.x1 + (z - zlaag) * sx); };
    auto py = [&](ext w) { return normplotpixel(b.yas.y2 + (w - wlaag) * sy); };
    b.punten.reserve(size_t(n));
    for (int64_t k = n; k >= 1; --k) {
        // Scores are symmetric: the lower half mirrors the upper one.
        const ext z = 2 * k >= n + 1 ? normaalscore(k, n) : -normaalscore(n + 1 - k, n);
        const QPoint p(px(z), py(plot.waarde(k - 1)));
        // Many values fall on one pixel; each is drawn once.
        if (b.punten.empty() || b.punten.back() != p)
            b.punten.push_back(p);
    }
    if (plot.bestelijn && plot.statistiek && bruikbaar(plot.statistiek->gemiddelde) &&
        bruikbaar(plot.statistiek->sdkeuze)) {
        const ext m = plot.statistiek->gemiddelde, s = plot.statistiek->sdkeuze;
        b.metlijn = true;
        b.lijnbegin = QPoint(b.xas.x1, py(m + zlaag * s));
        b.lijneind = QPoint(b.xas.x2, py(m + zhoog * s));
    }
    return b;
}

void tekennormaalplotbeeld(TCanvas& c, const tnormaalplotbeeld& b)
{
    c.Font = b.font;
    c.Font.Color = clBlack;
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clBtnFace, bsSolid};
    c.FillRect({0, 0, b.breedte, b.hoogte});
    t_as xas = b.xas, yas = b.yas;
    xas.teken(c, true, true, "Z");
    c.Brush = {clWhite, bsSolid};
    c.FillRect({xas.x1 + 1, yas.y1 + 1, xas.x2 - 1, yas.y2 - 1});
    c.Brush = {clBtnFace, bsSolid};
    yas.teken(c, true, true, b.ytitel);
    tekenkader({xas.x1, yas.y1, xas.x2, xas.y2}, c);
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clBlack, bsSolid};
    for (const QPoint& p : b.punten)
        c.Rectangle(p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1);
    c.Brush = {clWhite, bsSolid};
    if (b.metlijn)
        tekenlijnbinnen(b.lijnbegin.x(), b.lijnbegin.y(), b.lijneind.x(), b.lijneind.y(), yas.y1, yas.y2, c);
    c.Font = b.font;
}

bool tekennormaalplot(TCanvas& c, const tnormaalplot& plot, int32_t breedte, int32_t hoogte, tnormaalplotbeeld* beeld)
{
    try {
        tcanvasmaat maat(c);
        tnormaalplotbeeld b = maaknormaalplotbeeld(plot, maat, breedte, hoogte);
        tekennormaalplotbeeld(c, b);
        if (beeld)
            *beeld = std::move(b);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
