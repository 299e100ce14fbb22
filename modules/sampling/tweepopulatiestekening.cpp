// The pictures of the two-populations window.
#include "modules/sampling/tweepopulatiestekening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/assen.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "modules/gedeeld/stippen.h"

namespace {

// The second red of the yes/no pictures, beside clRed, so that the reds of the two populations can
// be told apart.
constexpr TColor tpdonkerrood = 0x0000C1;
// The radius of the dots in pixels. The falling shape uses it too, so a value keeps its size when
// it lands.
constexpr int32_t tpstraal = 4;

// A white bitmap of the picture's size, its canvas in the small font with
// the default pen and brush.
TCanvas& tpleeg(TBitmap& b, int32_t breedte, int32_t hoogte)
{
    // A size of zero or less becomes one pixel, so there is a bitmap to draw on whatever size is
    // asked for.
    b.SetSize(std::max(breedte, 1), std::max(hoogte, 1));
    TCanvas& c = b.Canvas();
    samplingkleinfont(c);
    // The bitmap may come back from an earlier drawing with its last pen and brush still set. The
    // reset has to precede FillRect, which paints with the brush.
    c.Pen = TPen();
    c.Brush = TBrush();
    c.FillRect(TRect{0, 0, b.Width(), b.Height()});
    return c;
}

// A white bitmap of the picture's size with its title in capitals at the
// top right; gives the row where the slider lines end.
int32_t tpkader(TBitmap& b, int32_t breedte, int32_t hoogte, const std::string& titel)
{
    return samplingtitel(tpleeg(b, breedte, hoogte), breedte, titel);
}

// Draws the vertical axis and the base line, which runs half a cell past the plot. It leaves a
// thin black pen behind, and tpstreep draws its tick marks with whatever pen is current.
void tpassen(TCanvas& c, const tsamplingindeling& ind)
{
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.MoveTo(ind.links, ind.boven);
    c.LineTo(ind.links, ind.basis);
    c.LineTo(ind.rechts + ind.celbreedte / 2, ind.basis);
}

void tpstreep(TCanvas& c, const tsamplingindeling& ind, int32_t x, int32_t lengte)
{
    c.MoveTo(x, ind.basis);
    c.LineTo(x, ind.basis + lengte);
}

// The value axis of the shape: the grid's 0..40, yes/no 0..1, or the normal range.
void tpwaardeas(TCanvas& c, const tsamplingindeling& ind, int32_t vorm)
{
    // The scale must already be in `ind`, because the marks are placed through kolom. For yes/no,
    // i = 3 gives a mark at 0.3 with one decimal, while the ends read plainly 0 and 1.
    if (tweeisrooster(vorm)) {
        samplinggrid(c, ind);
    } else if (vorm == tweeproporties) {
        for (int i = 0; i <= 10; ++i) {
            const int32_t x = ind.kolom(i / 10.0L);
            tpstreep(c, ind, x, ind.teksthoogte / 2);
            const std::string t = i == 0 ? "0" : i == 10 ? "1" : vastetekst(1, i * 0.1L);
            samplinggecentreerd(c, x, ind.basis + ind.teksthoogte, t);
        }
    } else {
        samplingschaal(c, ind);
    }
}

// A mean (a triangle) or a median (a line) under the axis; nothing when missing.
void tpmarker(TCanvas& c, bool mediaan, ext waarde, const tsamplingindeling& ind, TColor kleur)
{
    if (!bruikbaar(waarde))
        return;
    const int32_t x = ind.kolom(waarde), y = ind.basis, h = ind.teksthoogte;
    c.Pen.Color = kleur;
    if (mediaan) {
        c.Pen.Width = 2;
        c.MoveTo(x, y);
        c.LineTo(x, y + h);
    } else {
        c.Brush.Color = kleur;
        // The tip touches the base line at the value itself. With a text height of 12 the foot
        // lies 8 pixels lower and reaches 4 pixels to either side.
        c.Polygon({QPoint(x, y), QPoint(x - h / 3, y + 2 * h / 3), QPoint(x + h / 3, y + 2 * h / 3)});
        c.Brush.Color = clWhite;
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

void tpmarkers(TCanvas& c, const ttweetoon& t, ext gem, ext med, const tsamplingindeling& ind, TColor kleur)
{
    if (t.gemiddelde)
        tpmarker(c, false, gem, ind, kleur);
    if (t.mediaan)
        tpmarker(c, true, med, ind, kleur);
}

// The normal density. The SD must be above zero; the population picture gets here only after
// tweewaardeindeling has refused a smaller one. At x = m it gives the peak, about 0.399 for an SD
// of 1.
ext tpnormaaldichtheid(ext x, ext m, ext s)
{
    const ext z = (x - m) / s;
    return std::exp(-z * z / 2) / (s * std::sqrt(2 * std::numbers::pi_v<ext>));
}

// A density as a curve from the base line up to ymax at the top.
template <class F>
void tpkromme(TCanvas& c, const tsamplingindeling& ind, ext ymax, TColor kleur, F dichtheid)
{
    // Written as a negation so that a NaN maximum is refused along with zero, before it is divided
    // by.
    if (!(ymax > 0))
        return;
    std::vector<QPoint> punten;
    // One point per pixel column, so the curve is as fine as the screen. A column without a usable
    // density is skipped, and the line then joins its neighbours straight across the gap.
    for (int32_t x = ind.links; x <= ind.rechts; ++x) {
        const ext d = dichtheid(ind.waardevan(x));
        if (!bruikbaar(d) || !(d == d))
            continue;
        // A density above the scale (a curve that rises without bound)
        // stops at the top of the plot, below the title.
        const ext y = ind.basis - std::min<ext>(d / ymax, 1) * ind.plothoogte();
        punten.emplace_back(x, begrensint(y));
    }
    c.Pen.Color = kleur;
    c.Pen.Width = 2;
    c.Polyline(punten);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

// Measures the letters in the small font and builds the layout from them. It replaces all of
// `ind`, so a scale or a shifted edge has to be set after this call.
int32_t tpstapel(tsamplingindeling& ind, TCanvas& c, int32_t breedte, int32_t hoogte)
{
    samplingkleinfont(c);
    ind = maakindeling(breedte, hoogte, c.TextWidth("h"), c.TextHeight("h"));
    return ind.teksthoogte;
}

} // namespace

// Lays out the shared value axis of both populations and of the sample picture, so equal values
// stand in equal columns. It measures on a canvas of its own and needs no bitmap. On false `ind`
// still holds the layout, enough for bare axes, but no scale has been set for the values.
bool tweewaardeindeling(int32_t breedte, int32_t hoogte, const ttweepopulaties& p, tsamplingindeling& ind)
{
    TCanvas meet;
    tpstapel(ind, meet, breedte, hoogte);
    if (tweeisrooster(p.vorm)) {
        zetpopulatieschaal(ind, vormscheeflinks, 0, 40);
        return true;
    }
    if (p.vorm == tweeproporties) {
        zetpopulatieschaal(ind, vormproporties, 0, 1);
        return true;
    }
    // The negated comparisons refuse a NaN as well as an SD that is too small to divide by.
    if (!(p.sprnormaal1 > 1e-8L) || !(p.sprnormaal2 > 1e-8L))
        return false;
    // Three SDs around both means. With means 0 and 2 and SDs 1 and 2 the axis runs from -4 to 8,
    // so neither curve is cut short on the axis of the other.
    const ext van = std::min(p.gemnormaal1 - 3 * p.sprnormaal1, p.gemnormaal2 - 3 * p.sprnormaal2);
    const ext tot = std::max(p.gemnormaal1 + 3 * p.sprnormaal1, p.gemnormaal2 + 3 * p.sprnormaal2);
    zetpopulatieschaal(ind, vormnormaal, van, tot);
    return true;
}

// Draws one population by one of three routes: a vase for yes/no, a curve for the normal shape,
// bars for the grid. Each route also fills `ind` for the caller. Only the curve and the bars can
// get markers for the mean and the median.
void tekentweepopulatie(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweepopulaties& p, int populatie,
                        const ttweetoon& toon, tsamplingindeling& ind)
{
    const bool een = populatie == 1;
    const std::string titel = een ? "Populatie 1" : "Populatie 2";
    if (p.vorm == tweeproporties) {
        // The vase is drawn without `ind`; the layout is made here only to hand it back to the
        // caller.
        tweewaardeindeling(breedte, hoogte, p, ind);
        if (een)
            tekenballenvaas(0, "POPULATIE 1", b, p.proportie1, breedte, hoogte, clRed, clLime, clMaroon, true);
        else
            tekenballenvaas(0, "POPULATIE 2", b, p.proportie2, breedte, hoogte, tpdonkerrood, clGreen, clTeal, false);
        return;
    }
    tpkader(b, breedte, hoogte, titel);
    TCanvas& c = b.Canvas();
    if (!tweewaardeindeling(breedte, hoogte, p, ind)) {
        // A normal SD the picture cannot show: the axes alone and why.
        tpassen(c, ind);
        c.Brush.Style = bsClear;
        c.TextOut(ind.links + 10, ind.boven, "Standaardafwijking te klein");
        c.Brush.Style = bsSolid;
        return;
    }
    tpassen(c, ind);
    tpwaardeas(c, ind, p.vorm);
    const TColor kleur = een ? clMaroon : clLime;
    ext gem = 0, med = 0;
    if (p.vorm == tweenormaal) {
        const ext m = een ? p.gemnormaal1 : p.gemnormaal2, s = een ? p.sprnormaal1 : p.sprnormaal2;
        // Both pictures take their height from the taller of the two peaks, so the curves can be
        // compared. With SDs 1 and 2 the peaks are about 0.399 and 0.199 and ymax is 0.479: the
        // first curve reaches 83% of the plot height, the second 42%.
        const ext ymax = 1.2L * std::max(tpnormaaldichtheid(p.gemnormaal1, p.gemnormaal1, p.sprnormaal1),
                                         tpnormaaldichtheid(p.gemnormaal2, p.gemnormaal2, p.sprnormaal2));
        tpkromme(c, ind, ymax, een ? clMaroon : clGreen, [&](ext x) { return tpnormaaldichtheid(x, m, s); });
        gem = med = m;
    } else {
        const ttweerooster& r = een ? p.pop1 : p.pop2;
        // The uniform shape takes no drawing with the mouse, so it does not get the hint.
        if (p.vorm != tweeuniform) {
            const std::string hint = "(Kun je veranderen met de muis.)";
            c.Brush.Style = bsClear;
            c.TextOut((breedte - c.TextWidth(hint)) / 2, 0, hint);
            c.Brush.Style = bsSolid;
        }
        c.Pen.Color = kleur;
        c.Brush.Color = kleur;
        // Both populations share this scale, so equal bars mean equal shares. The fallback of 1
        // prevents a division by zero when no height is known.
        const ext schaal = p.maxhoogte > 0 ? p.maxhoogte : 1;
        for (int i = 0; i <= 80; ++i) {
            // A negative cell counts as empty. A cell of 0.005 on a scale of 0.01 fills half the
            // plot; a cell above the scale is cut at the top row of the bitmap below.
            const int32_t h = begrensint(std::max<ext>(r.cel(i), 0) / schaal * ind.plothoogte());
            if (h <= 0)
                continue;
            const int32_t x = ind.links + i * ind.celbreedte;
            c.Rectangle(x, std::max(ind.basis - h, 0), x + ind.celbreedte, ind.basis);
        }
        c.Pen.Color = clBlack;
        c.Brush.Color = clWhite;
        gem = r.kentallen().gem;
        med = r.kentallen().mediaan;
    }
    if (toon.bijpopulatie)
        tpmarkers(c, toon, gem, med, ind, kleur);
}

// Gives the bar a value belongs to, or -1 when it is missing or off the scale. The result is never
// above 81, which the arrays of 82 in the sample picture rely on.
int32_t tweestaaf(ext v, const ttweepopulaties& p, const tsamplingindeling& ind)
{
    if (!bruikbaar(v))
        return -1;
    if (p.vorm == tweenormaal) {
        if (!(v >= ind.asmin && v <= ind.asmax) || !(ind.asmax > ind.asmin))
            return -1;
        // Eighty classes over the axis: on -3 .. 3 the value 0 falls in class 40. A value exactly
        // on the right end gets class 80, one past the last full class.
        return std::min<int32_t>(static_cast<int32_t>(std::trunc((v - ind.asmin) * 80 / (ind.asmax - ind.asmin))), 80);
    }
    // Classes of half a unit: 12.7 falls in class 25. A yes/no value of 0 lands in class 0 and a 1
    // in class 2, which is why the drawing reads index 2 * k.
    const ext k = std::trunc(v * 2);
    return k >= 0 && k <= 81 ? static_cast<int32_t>(k) : -1;
}

// Draws the current pair as stacked bars or as dots on the axis of the populations. Without a pair
// only the axes and their scale appear. The dots are drawn where xpos and ypos already say; this
// function does not place them.
void tekentweesample(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweesamplebeeld& s, tsamplingindeling& ind)
{
    const ttweepopulaties& p = *s.populaties;
    tpkader(b, breedte, hoogte, "Steekproef");
    TCanvas& c = b.Canvas();
    const bool schaal = tweewaardeindeling(breedte, hoogte, p, ind);
    tpassen(c, ind);
    if (!schaal)
        return;
    tpwaardeas(c, ind, p.vorm);
    const tuitkomst2* paar = s.paar;
    if (!paar)
        return;
    const bool janee = p.vorm == tweeproporties;
    const tpositionarray& w1 = paar->kentallen.waarden;
    const tpositionarray& w2 = paar->kentallen.waarden2;
    if (s.histogram) {
        std::array<int32_t, 82> st1{}, st2{}, alle1{}, alle2{};
        // Counts twice: `alle` takes every value and sets the scale, `zicht` only the visible ones
        // and sets the bars. The scale therefore stays still while the values of a pair appear one
        // by one.
        auto tel = [&](const tpositionarray& w, std::array<int32_t, 82>& alle, std::array<int32_t, 82>& zicht) {
            for (const auto& x : w) {
                const int32_t k = tweestaaf(x->waarde, p, ind);
                if (k < 0)
                    continue;
                ++alle[static_cast<size_t>(k)];
                if (x->zichtbaar)
                    ++zicht[static_cast<size_t>(k)];
            }
        };
        tel(w1, alle1, st1);
        tel(w2, alle2, st2);
        // For yes/no the scale is that of the whole pair, since all values could fall in one
        // column. For numbers it is the fullest class of both samples together, because their bars
        // are stacked.
        int32_t grootste = paar->totaal;
        if (!janee) {
            grootste = 0;
            for (size_t k = 0; k < 82; ++k)
                grootste = std::max(grootste, alle1[k] + alle2[k]);
        }
        const int32_t top = telschaaltop(grootste);
        for (const ttelstreep& st : telschaalstrepen(ind, top)) {
            c.Brush.Style = bsClear;
            c.TextOut(ind.links - 10 - c.TextWidth(st.tekst), st.y - ind.teksthoogte / 2, st.tekst);
            c.Brush.Style = bsSolid;
            c.MoveTo(ind.links - 10, st.y);
            c.LineTo(ind.links, st.y);
        }
        auto hoog = [&](int32_t n) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(n) / top * ind.plothoogte())); };
        // Draws a bar standing on row `onder` and returns its top row, on which the bar of the
        // second sample then stands. An empty class returns `onder` unchanged, so the second bar
        // drops to the base line.
        auto staaf = [&](int32_t x0, int32_t x1, int32_t onder, int32_t n, TColor kleur) {
            if (n <= 0)
                return onder;
            c.Pen.Color = kleur;
            c.Brush.Color = kleur;
            c.Rectangle(x0, onder - hoog(n), std::max(x1, x0 + 1), onder);
            return onder - hoog(n);
        };
        if (janee) {
            for (int k = 0; k <= 1; ++k) {
                const int32_t m = ind.kolom(k);
                // A column three cells wide, centred on its value: with cells of 6 pixels and the
                // middle at 100 it runs from 91 to 109.
                const int32_t x0 = static_cast<int32_t>(std::nearbyint(m - 3.0 * ind.celbreedte / 2));
                const int32_t x1 = x0 + 3 * ind.celbreedte;
                const size_t i = static_cast<size_t>(2 * k);
                const int32_t o = staaf(x0, x1, ind.basis, st1[i], k ? clGreen : tpdonkerrood);
                staaf(x0, x1, o, st2[i], k ? clLime : clRed);
            }
        } else {
            // The pixel width of a class must follow the division in tweestaaf: an eightieth of
            // the axis for the normal shape, counted from the left edge, and half a unit for the
            // grid, counted from the column of value 0.
            const ext sb = p.vorm == tweenormaal ? (ind.rechts - ind.links) / 80.0L : ind.schaal / 2;
            const ext begin = p.vorm == tweenormaal ? ind.links : ind.nulpunt;
            for (size_t k = 0; k < 82; ++k) {
                // Both edges are computed from k rather than by adding up a rounded width, so
                // neighbouring bars meet and no rounding error builds up along the axis.
                const int32_t x0 = begrensint(k * sb + begin), x1 = begrensint((k + 1) * sb + begin);
                const int32_t o = staaf(x0, x1, ind.basis, st1[k], clMaroon);
                staaf(x0, x1, o, st2[k], clLime);
            }
        }
        c.Pen.Color = clBlack;
        c.Brush.Color = clWhite;
    } else {
        const int32_t r = tpstraal;
        for (const auto& x : w1) {
            if (!x->zichtbaar)
                continue;
            const TColor k = janee ? (x->waarde == 1 ? clLime : clRed) : clMaroon;
            c.Pen.Color = janee ? k : clBlack;
            c.Brush.Color = k;
            c.Ellipse(x->xpos - r, x->ypos - r, x->xpos + r, x->ypos + r);
        }
        for (const auto& x : w2) {
            if (!x->zichtbaar)
                continue;
            const TColor k = janee ? (x->waarde == 1 ? clGreen : tpdonkerrood) : clLime;
            c.Pen.Color = janee ? k : clBlack;
            c.Brush.Color = k;
            // Sample 2 gets squares, drawn a pixel smaller on each side than the circles of sample
            // 1, so the samples differ in shape as well as in colour.
            c.Rectangle(x->xpos - r + 1, x->ypos - r + 1, x->xpos + r - 1, x->ypos + r - 1);
        }
        c.Pen.Color = clBlack;
        c.Brush.Color = clWhite;
    }
    // The mean and median belong to the whole pair, not to the values visible so far, so they wait
    // until both samples are complete.
    if (s.toon.bijsteekproef && s.samplesklaar && !janee) {
        if (!w1.empty())
            tpmarkers(c, s.toon, paar->gemiddelde1, paar->mediaan1, ind, clMaroon);
        if (!w2.empty())
            tpmarkers(c, s.toon, paar->gemiddelde2, paar->mediaan2, ind, clLime);
    }
}

// Draws the statistics of the shown pairs, the null curve and the two sliders. It is more than a
// drawing: it can restack the dots in the run, it writes positions, counts and chances into the
// sliders, and it exchanges the caller's two slider pointers when they have crossed.
void tekentweeverdeling(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweeverdelingsbeeld& v,
                        tsamplingindeling& ind, t_schuif*& links, t_schuif*& rechts)
{
    ttweerun& run = *v.run;
    const int32_t schuiftop = tpkader(b, breedte, hoogte, "Verdeling van toetsingsgrootheid");
    TCanvas& c = b.Canvas();
    tpstapel(ind, c, breedte, hoogte);
    // The plot starts below the title's line, so the curve's peak or a full
    // bar never runs into it.
    ind.boven = std::min(std::max(ind.boven, schuiftop + 2), ind.basis - 1);
    const bool paren = !run.voorraad.empty();
    ttweeklassen k;
    if (paren) {
        k = tweeklassen(run.ondergrens, run.bovengrens);
    } else {
        k.asmin = v.grensonder;
        // An empty or reversed range becomes one unit wide, because the scale below divides by its
        // width.
        k.asmax = v.grensboven > v.grensonder ? v.grensboven : v.grensonder + 1;
    }
    // The left edge moves first, since the scale and the zero point are derived from it. With the
    // plot from 40 to 440 and an axis of -3 .. 3, a unit is 66.7 pixels and value 0 stands at 240.
    ind.links += ind.celbreedte / 2;
    ind.asmin = k.asmin;
    ind.asmax = k.asmax;
    ind.schaal = (ind.rechts - ind.links) / (ind.asmax - ind.asmin);
    ind.nulpunt = ind.links - ind.asmin * ind.schaal;
    tpassen(c, ind);
    samplingschaal(c, ind);
    // Stays 0 without a null distribution, and then neither the bars nor the curve are drawn.
    ext ymax = 0;
    if (v.toetsverdeling)
        v.toetsverdeling->maxdichtheid(ymax);
    // The shown pairs: their dots, or their classes.
    const int32_t getoond = std::min<int32_t>(run.volgnummer, static_cast<int32_t>(run.voorraad.size()));
    std::vector<ext> waarden;
    waarden.reserve(static_cast<size_t>(getoond));
    for (int32_t i = 0; i < getoond; ++i) {
        const tuitkomst2& u = *run.voorraad[static_cast<size_t>(i)];
        // The histogram and the sliders both count from this list, so a pair that is still hidden
        // or has no statistic is in neither.
        if (u.zichtbaar && bruikbaar(u.waarde))
            waarden.push_back(u.waarde);
    }
    // The size of the whole stock decides, not the number shown, so stepping through a stock does
    // not change dots into bars halfway.
    const bool histogram = static_cast<int32_t>(run.voorraad.size()) > tweestippenmax;
    if (histogram) {
        if (ymax > 0 && run.uitkomsten.Count() > 0) {
            const std::vector<int32_t> tel = tweeteller(waarden, k);
            // One class fewer than `aantal` spans the axis, here and in the density per pair; the
            // two must agree or bar width and bar height no longer match.
            const ext pw = static_cast<ext>(ind.rechts - ind.links) / std::max(k.aantal - 1, 1);
            // A density: the classes' counts over the shown pairs and the class width.
            const ext perpaar = (k.aantal - 1) / (k.asmax - k.asmin) / run.uitkomsten.Count();
            // A class denser than the null curve's peak raises the scale, so
            // that its bar stays below the title; the curve follows the scale.
            if (!tel.empty())
                ymax = std::max(ymax, *std::max_element(tel.begin(), tel.end()) * perpaar);
            // Pixels per pair. With 30 classes over -3 .. 3 and 50 pairs, one pair adds a density
            // of 0.1; at ymax 0.4 and a plot of 200 pixels that is 50 pixels, so a class of 4
            // pairs fills the plot.
            const ext f = perpaar * ind.plothoogte() / ymax;
            c.Pen.Color = clRed;
            c.Brush.Color = clRed;
            for (size_t i = 0; i < tel.size(); ++i) {
                if (tel[i] == 0)
                    continue;
                const int32_t x0 = begrensint(i * pw + ind.links), x1 = begrensint((i + 1) * pw + ind.links);
                const int32_t h = begrensint(tel[i] * f);
                c.Rectangle(x0, std::max(ind.basis - h, 0), std::max(x1, x0 + 1), ind.basis);
            }
            c.Pen.Color = clBlack;
            c.Brush.Color = clWhite;
        }
    } else {
        std::vector<tposition*> stippen;
        stippen.reserve(static_cast<size_t>(getoond));
        for (int32_t i = 0; i < getoond; ++i) {
            tuitkomst2* u = run.voorraad[static_cast<size_t>(i)].get();
            // Hidden pairs are kept here, unlike in `waarden`, so that a statistic still to appear
            // gets its place in the stack beforehand.
            if (bruikbaar(u->waarde))
                stippen.push_back(u);
        }
        // Positions are kept in the pairs as pixels between drawings. After a change of size, axis
        // or shown pairs the caller has to ask for restacking, or the dots stay at their old
        // places.
        if (v.restapelen)
            stapelstippenlijst(std::span<tposition* const>(stippen), ind.basis, ind.plothoogte(),
                               static_cast<int32_t>(stippen.size()), ind.schaal, ind.nulpunt);
        c.Pen.Color = clRed;
        c.Brush.Color = clRed;
        for (tposition* s : stippen)
            if (s->zichtbaar)
                c.Ellipse(s->xpos - tpstraal, s->ypos - tpstraal, s->xpos + tpstraal, s->ypos + tpstraal);
        c.Pen.Color = clBlack;
        c.Brush.Color = clWhite;
    }
    // Drawn after the bars so that it lies over them, and with the ymax they may have raised, so
    // that both share one scale.
    if (v.toetsverdeling)
        tpkromme(c, ind, ymax, clBlue, [&](ext x) { return v.toetsverdeling->dichtheid(x); });
    if (v.toon.bijverdeling && run.uitkomsten.Count() > 0)
        tpmarkers(c, v.toon, run.uitkomsten.kentallen.gemiddelde, run.uitkomsten.kentallen.mediaan, ind,
                  histogram ? clRed : clBlue);
    if (!v.schuiven || !links || !rechts)
        return;
    // The sliders: ordered, kept on the axis, counted.
    if (links->waarde > rechts->waarde)
        std::swap(links, rechts);
    // A start place beyond the axis (the F quantile before the axis has
    // widened) is drawn at its end but kept, so the chances stay those of the
    // place; the mouse keeps a dragged slider on the axis.
    for (t_schuif* s : {links, rechts})
        s->pixelpositie = ind.kolom(std::clamp(s->waarde, ind.asmin, ind.asmax));
    // An empty distribution takes the place of a missing one, so the pairs can still be counted on
    // either side of the sliders.
    tverdeling nul;
    const ttweeschuiftelling t = tweeschuiven(waarden, links->waarde, rechts->waarde,
                                              v.toetsverdeling ? *v.toetsverdeling : nul);
    links->aantallinks = t.links;
    // For the right slider `aantallinks` holds only the pairs between the two sliders, not
    // everything to its left.
    rechts->aantallinks = t.tussen;
    rechts->aantalrechts = t.rechts;
    links->kanslinks = t.kanslinks;
    rechts->kansrechts = t.kansrechts;
    // What remains between the sliders: 0.025 on either side leaves 0.95.
    links->kansrechts = 1 - t.kanslinks - t.kansrechts;
    const int32_t regel = (ind.basis + ind.boven) / 2;
    // Set before the texts are measured, because bold text is wider and TextWidth places it.
    c.Font.Style = fsBold;
    for (t_schuif* s : {links, rechts}) {
        const bool l = s == links;
        // The left handle is 9 pixels wide and 8 high, the right one 7 by 6 and drawn later, so
        // both remain visible when they stand on the same value.
        const int32_t x = s->pixelpositie, d = l ? 4 : 3;
        c.Brush.Color = clYellow;
        c.Rectangle(x - d, ind.basis, x + d + 1, ind.basis + (l ? 8 : 6));
        c.Brush.Color = clWhite;
        c.Pen.Style = psDash;
        c.MoveTo(x, ind.basis);
        c.LineTo(x, schuiftop);
        c.Pen.Style = psSolid;
        s->tekstregel = regel;
        // The left text is centred between the picture's edge and the slider, but kept right of
        // the axis. The right text ends halfway between the slider and the right edge: with a
        // width of 500 and the slider at 400 it ends at 450.
        auto plaats = [&](const std::string& tekst) {
            return l ? std::max(ind.links + 10, (x - c.TextWidth(tekst)) / 2) : (breedte + x) / 2 - c.TextWidth(tekst);
        };
        c.Brush.Style = bsClear;
        const std::string kans = vastetekst(2, 100 * (l ? s->kanslinks : s->kansrechts)) + "%";
        c.TextOut(plaats(kans), regel - ind.teksthoogte, kans);
        // Guards the division. The share is taken over all shown pairs, including any without a
        // usable statistic: 3 out of 50 gives 6%.
        if (run.volgnummer > 0) {
            const int32_t n = l ? s->aantallinks : s->aantalrechts;
            const std::string deel = vastetekst(2, 100.0L * n / run.volgnummer) + "%";
            c.Font.Color = clBlue;
            c.TextOut(plaats(deel), regel, deel);
            c.Font.Color = clBlack;
        }
        c.Brush.Style = bsSolid;
    }
    c.Font.Style = 0;
}

// Draws the 2 x 2 table in four rows: headings, the two populations and the totals. Without a pair
// only the lines and the row names appear.
void tekentweetabel(TBitmap& b, int32_t breedte, int32_t hoogte, const tuitkomst2* paar)
{
    TCanvas& c = tpleeg(b, breedte, hoogte);
    // `w` is the right edge of the last finished column; each block starts there and moves it on.
    int32_t w = std::max(c.TextWidth("Pop. 1"), c.TextWidth("Pop. 2")) + 10;
    const int32_t h = b.Height() / 4;
    c.MoveTo(w, 0);
    c.LineTo(w, b.Height());
    for (int i = 1; i <= 3; ++i) {
        c.MoveTo(0, i * h);
        c.LineTo(b.Width(), i * h);
    }
    c.Brush.Style = bsClear;
    c.TextOut(5, h + 1, "Pop. 1");
    c.TextOut(5, 2 * h + 1, "Pop. 2");
    if (paar) {
        const ttweetabel t = tweetabel(*paar);
        auto rechtsuit = [&](int32_t rand, int32_t rij, const std::string& s) {
            c.TextOut(rand - 5 - c.TextWidth(s), rij * h + 1, s);
        };
        // Draws one colour's observed and expected columns and the line that closes them. It
        // advances the captured `w`, so the order of the calls is the order of the columns.
        auto blok = [&](const char* kop, int32_t o1, int32_t o2, ext e1, ext e2) {
            const std::string ot = std::to_string(o1 + o2);
            const std::string et1 = vastetekst(1, e1), et2 = vastetekst(1, e2);
            // The total is at least as large as either count, so its width suffices for the whole
            // observed column. The expected values have no total row and are both measured.
            const int32_t ob = c.TextWidth(ot) + 10;
            const int32_t eb = std::max(c.TextWidth(et1), c.TextWidth(et2)) + 10;
            c.Font.Color = clBlack;
            rechtsuit(w + ob, 1, std::to_string(o1));
            rechtsuit(w + ob, 2, std::to_string(o2));
            rechtsuit(w + ob, 3, ot);
            c.Font.Color = clRed;
            rechtsuit(w + ob + eb, 1, et1);
            rechtsuit(w + ob + eb, 2, et2);
            c.Font.Color = clBlack;
            c.TextOut(w + (ob + eb - c.TextWidth(kop)) / 2, 0, kop);
            w += ob + eb;
            c.MoveTo(w, 0);
            c.LineTo(w, b.Height());
        };
        blok("Rood", t.rood1, t.rood2, t.verwachtrood1, t.verwachtrood2);
        blok("Groen", t.groen1, t.groen2, t.verwachtgroen1, t.verwachtgroen2);
        const int32_t nb = c.TextWidth(std::to_string(t.totaal)) + 10;
        rechtsuit(w + nb, 1, std::to_string(t.n1));
        rechtsuit(w + nb, 2, std::to_string(t.n2));
        rechtsuit(w + nb, 3, std::to_string(t.totaal));
    }
    c.Brush.Style = bsSolid;
}

// Draws a falling value or statistic on top of whatever the canvas holds, with the shape and size
// of the placed dots: a square for `vierkant`, otherwise a circle. The black pen and white brush
// are put back for the next drawing.
void tekentweevallend(TCanvas& c, int32_t x, int32_t y, TColor kleur, bool vierkant)
{
    c.Pen.Color = kleur;
    c.Brush.Color = kleur;
    if (vierkant)
        c.Rectangle(x - tpstraal + 1, y - tpstraal + 1, x + tpstraal - 1, y + tpstraal - 1);
    else
        c.Ellipse(x - tpstraal, y - tpstraal, x + tpstraal, y + tpstraal);
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
}
