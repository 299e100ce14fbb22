// Box-plot statistics, the value range and the layout of the boxes.
#include "charts/boxplot.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/fonts.h"

namespace {

constexpr ext boxhekfactor = 1.5L;      // fences at 1.5 interquartile ranges
constexpr ext boxrandfactor = 0.1L;     // the range widens by a tenth at each end
constexpr int boxbeginkeuze = 10;       // axis decimals before the variables lower them
constexpr int boxdoosmarge = 10;        // a box is its band less this

constexpr int boxhekcijfers = 12;       // significant digits of the fence test

bool boxheeftwaarden(const tbesstat& b, const std::vector<tsort>& lijst)
{
    return b.eerste >= 0 && b.laatste >= b.eerste && size_t(b.laatste) < lijst.size();
}

} // namespace

// A value as the fence test sees it, rounded to 12 significant digits: the
// fence Q3 + 1.5 IQR carries the rounding of its own arithmetic in its last
// bits (5.2 + 1.5 x 0.4 lies just below 5.8 in extended precision), so a
// value and a fence that are equal as the data hold them compare equal.
// The rounding never reverses an order, so sorted values stay sorted.
ext boxhekmaat(ext x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const ext schaal = powl(10.0L, boxhekcijfers - 1 - e);
    if (!std::isfinite(schaal) || schaal == 0)
        return x;
    return nearbyintl(x * schaal) / schaal;
}

tboxplotgetallen berekenboxplotgetallen(const tbesstat& blok, const std::vector<tsort>& lijst, bool uitschieters)
{
    tboxplotgetallen g;
    if (!boxheeftwaarden(blok, lijst))
        return g;
    const auto begin = lijst.begin() + blok.eerste, eind = lijst.begin() + blok.laatste + 1;
    g.aantal = static_cast<int32_t>(eind - begin);
    g.kwartiel1 = blok.kwartiel1;
    g.mediaan = blok.mediaan;
    g.kwartiel3 = blok.kwartiel3;
    const ext laagste = begin->waarde, hoogste = (eind - 1)->waarde;
    if (uitschieters && bruikbaar(g.kwartiel1) && bruikbaar(g.kwartiel3)) {
        const ext iqr = g.kwartiel3 - g.kwartiel1;
        g.onderhek = g.kwartiel1 - boxhekfactor * iqr;
        g.bovenhek = g.kwartiel3 + boxhekfactor * iqr;
    } else {
        g.onderhek = laagste;
        g.bovenhek = hoogste;
    }
    // Within the fences: onderhek <= x <= bovenhek, both sides through one rounding.
    const ext onder = boxhekmaat(g.onderhek), boven = boxhekmaat(g.bovenhek);
    const auto eersteerin = std::lower_bound(begin, eind, onder,
                                             [](const tsort& s, ext x) { return boxhekmaat(s.waarde) < x; });
    const auto voorbij = std::upper_bound(begin, eind, boven,
                                          [](ext x, const tsort& s) { return x < boxhekmaat(s.waarde); });
    if (eersteerin < voorbij) {
        g.onderwhisker = eersteerin->waarde;
        g.bovenwhisker = (voorbij - 1)->waarde;
    } else {
        g.onderwhisker = g.bovenwhisker = g.mediaan;
    }
    for (auto i = begin; i < eersteerin; ++i)
        g.uitschieters.push_back(i->waarde);
    for (auto i = std::max(voorbij, eersteerin); i < eind; ++i)
        g.uitschieters.push_back(i->waarde);
    return g;
}

// ---- tboxplot ----

tboxplot::tboxplot() : lettertype(diagramfont()) {}

void tboxplot::maakuitvoer(tsetup& setup)
{
    namen.clear();
    sorteerlijst.clear();
    gesplitst = setup.gesplitst && setup.splitsing1;
    ext lo = ontbrekend, hi = -ontbrekend;
    setup.maakbesstatlijst(namen, varlijst, variabele, lo, hi, sorteerlijst);
    if (!bruikbaar(lo) || !bruikbaar(hi) || hi < lo) {
        // No values at all: an axis to show the empty plot on.
        lo = 0;
        hi = 1;
    } else if (hi == lo) {
        // All values equal: room on both sides of the one value.
        lo -= 1;
        hi += 1;
    }
    const ext w = hi - lo;
    minwaarde = lo - boxrandfactor * w;
    maxwaarde = hi + boxrandfactor * w;
}

void tboxplot::volgsplitsing(const tsetup& setup)
{
    if (!setup.gesplitst && variabele)
        varlijst = {variabele};
}

void tboxplot::pasprofieltoe(const tinstelobject& profiel)
{
    if (!profiel.selbol_boxplot_uitschieters)
        uitschieters = false;
    if (!profiel.selbol_verticaal)
        horizontaal = true;
}

std::string tboxplot::caption(const tsetup& setup) const { return "Boxplot " + setup.geefcaption(); }

const std::vector<tsort>& tboxplot::waardenvan(int i) const
{
    if (!gesplitst && i >= 0 && size_t(i) < namen.size() && namen[size_t(i)].blok && namen[size_t(i)].blok->items)
        return *namen[size_t(i)].blok->items;
    return sorteerlijst;
}

tboxplotgetallen tboxplot::getallen(int i) const
{
    if (i < 0 || size_t(i) >= namen.size() || !namen[size_t(i)].blok)
        return {};
    return berekenboxplotgetallen(*namen[size_t(i)].blok, waardenvan(i), uitschieters);
}

// ---- layout ----

tboxplotbeeld maakboxplotbeeld(const tboxplot& bp, tdiagrammaat& maat, int32_t vakbreedte, int32_t vakhoogte)
{
    tboxplotbeeld b;
    b.horizontaal = bp.horizontaal;
    b.font = bp.lettertype;
    b.titel = bp.titel;
    maat.font = bp.lettertype;
    const int32_t R = 3 * maat.regelhoogte();
    const int32_t h = maat.hoogte();
    b.regelhoogte = R;
    b.teksthoogte = h;
    if (!bp.titel.empty()) {
        maat.font = grootfont();
        b.titelhoogte = maat.hoogte();
        maat.font = bp.lettertype;
    }
    if (bp.gesplitst)
        b.titelhoogte += (3 * R) / 2;

    int decimalen = boxbeginkeuze;
    for (const tbesstatitem& item : bp.namen) {
        b.labelbreedte = std::max(b.labelbreedte, maat.breedte(item.titel));
        const tvariabele* v = item.blok ? item.blok->variabele : nullptr;
        if (!v)
            continue;
        if (v->soort == soortgeheel || v->soort == soortcategorie)
            decimalen = 0;
        else if (v->soort == soortreal)
            decimalen = std::min(decimalen, std::max(0, v->geefdecimalen()));
    }
    b.asdecimalen = decimalen;

    bepaalasindeling(decimalen, b.eerstestreep, b.tweedestreep, bp.minwaarde, bp.maxwaarde, b.aantalintervallen);
    const ext stap = b.tweedestreep - b.eerstestreep;
    const ext laag = b.eerstestreep, hoog = b.eerstestreep + b.aantalintervallen * stap;
    // The value labels as the axis writes them, in its font: the first and
    // the last stand centred on the ends of a horizontal axis, all of them
    // left of a vertical one, and each must stay on the picture.
    int32_t eerstelabel = 0, laatstelabel = 0, breedstelabel = 0;
    {
        maat.font = kleinfont();
        auto label = [](ext w) { return fabsl(w) < 1e-11L ? std::string("0") : getalnaartekst(-1, w); };
        const int strepen = std::clamp(b.aantalintervallen, 0, 1000);
        for (int i = 0; bruikbaar(stap) && i <= strepen; ++i) {
            const int32_t w = maat.breedte(label(laag + i * stap));
            breedstelabel = std::max(breedstelabel, w);
            if (i == 0)
                eerstelabel = w;
            laatstelabel = w;
        }
        maat.font = bp.lettertype;
    }

    const int32_t n = static_cast<int32_t>(bp.namen.size());
    const int32_t th = b.titelhoogte;
    int32_t links, rechts, boven, onder;
    if (b.horizontaal) {
        b.breedte = std::max(0, vakbreedte - 2);
        b.hoogte = std::max(0, begrensint(ext(n + 1) * R + 3 * h + th));
        links = std::max(b.labelbreedte + 10, eerstelabel / 2 + 2);
        rechts = std::min(b.breedte - 50, b.breedte - laatstelabel / 2 - 2);
        onder = boven = b.hoogte - 2 * h;
    } else {
        b.hoogte = std::max(0, vakhoogte - 2);
        const int32_t marge = std::max(b.labelbreedte + 15, breedstelabel + 9);
        b.breedte = std::max(0, begrensint(ext(n + 2) * R + marge));
        // A narrow picture of few boxes still shows its whole title.
        if (!bp.titel.empty()) {
            maat.font = grootfont();
            b.breedte = std::max(b.breedte, std::min(maat.breedte(bp.titel) + 20, 16000));
            maat.font = bp.lettertype;
        }
        links = rechts = marge;
        onder = b.hoogte - b.labelbreedte - 20 - th;
        boven = th + 15;
    }

    t_as& as = b.as;
    as.horizontaal = b.horizontaal;
    as.minimum = laag;
    as.maximum = hoog;
    as.aantalstrepen = b.aantalintervallen;
    as.gelijkeverdeling = true;
    as.x1 = links;
    as.x2 = rechts;
    as.y1 = boven;
    as.y2 = onder;

    const int64_t plot = int64_t(n + 1) * R;
    if (b.horizontaal)
        b.kader = {links, begrensint(ext(onder - plot)), rechts, onder};
    else
        b.kader = {links, boven, begrensint(ext(links + plot)), onder};

    // Value to pixel along the axis; the scale's ends differ by construction.
    const ext bereik = hoog - laag;
    const bool bruikbaarbereik = bruikbaar(bereik) && bereik > 0;
    auto langs = [&](ext v) -> int32_t {
        if (!bruikbaarbereik || !bruikbaar(v))
            return b.horizontaal ? links : onder;
        if (b.horizontaal)
            return begrensint(links + (v - laag) * ((ext(rechts) - links) / bereik));
        return begrensint(boven + (hoog - v) * ((ext(onder) - boven) / bereik));
    };
    for (int i = 1; i < b.aantalintervallen; ++i)
        b.rasterlijnen.push_back(langs(laag + i * stap));

    if (bp.gesplitst && bp.variabele) {
        b.variabeleregel = "Variabele: " + bp.variabele->naam;
        b.variabelex = links;
        b.variabeley = th - R;
    }

    const int32_t dubbelspatie = maat.breedte("  ");
    for (int32_t i = 0; i < n; ++i) {
        const int64_t middenband = b.horizontaal ? int64_t(onder) - int64_t(i + 1) * R : int64_t(links) + int64_t(i + 1) * R;
        const int32_t bandbegin = begrensint(ext(middenband - R / 2)), bandeind = begrensint(ext(middenband + R / 2));
        tboxplotgetallen g = bp.getallen(i);
        if (g.aantal == 0)
            continue;  // a group without values draws nothing, not even its label
        tboxplotdoos d;
        d.label = bp.namen[size_t(i)].titel;
        d.bandbegin = bandbegin;
        d.bandeind = bandeind;
        const int32_t t = bandeind - bandbegin - boxdoosmarge;
        const int32_t c = t / 2;
        d.doosbegin = bandbegin + 1;
        d.dooseind = bandbegin + t - 1;
        d.midden = bandbegin + c;
        if (b.horizontaal) {
            d.labelx = links - maat.breedte(d.label) - 5;
            d.labely = bandbegin + c - h / 2;
        } else {
            d.labelx = bandbegin + c - h / 2;
            d.labely = onder + dubbelspatie + maat.breedte(d.label);
        }
        d.kwartiel1 = langs(g.kwartiel1);
        d.mediaan = langs(g.mediaan);
        d.kwartiel3 = langs(g.kwartiel3);
        d.onderwhisker = langs(g.onderwhisker);
        d.bovenwhisker = langs(g.bovenwhisker);
        if (g.metdoos()) {
            for (const ext u : g.uitschieters)
                d.kruisen.push_back(langs(u));
        } else {
            const std::vector<tsort>& lijst = bp.waardenvan(i);
            const tbesstat& blok = *bp.namen[size_t(i)].blok;
            for (int32_t k = blok.eerste; k <= blok.laatste; ++k)
                d.kruisen.push_back(langs(lijst[size_t(k)].waarde));
        }
        d.getallen = std::move(g);
        b.dozen.push_back(std::move(d));
    }
    return b;
}
