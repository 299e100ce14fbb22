/*
 * Draws three pictures of a yes/no sampling model on bitmaps: the running sample, the sampling
 * distribution and the test statistic's distribution under the null hypothesis. Each picture
 * starts from a white bitmap, lets propvlak divide it into a frame, and then turns values into
 * columns through that frame. The two distribution pictures choose their classes and axis first,
 * store them in the caller's tpropvlak, and only then draw bars, dots or curves. The sample panel
 * stores its scale in tpropsampleschaal, which tekenpropstaven and propschaalx read, so the panel
 * has to be drawn before either is used. Helpers share the canvas, so pen, brush and font carry
 * over from one step to the next unless they are reset.
 */
#include "modules/sampling/janeetekening.h"

#include <algorithm>
#include <cmath>

#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/specfun.h"
#include "core/tekenhulp.h"
#include "core/vars.h"

namespace {

constexpr TColor janeeblauw = clBlue;
constexpr int32_t janeestraal = 4;
// The divisor sqrt(2 pi) of the normal density, about 2.5066; the curves on both distribution
// pictures use it.
const ext janeewortel2pi = std::sqrt(2 * 3.14159265358979323846L);

// The clamp comes before the conversion, so a far-off value such as 1e15 becomes 1e9 and still
// fits an int32_t.
int32_t janeeafronden(ext x) { return static_cast<int32_t>(std::lrint(std::clamp<ext>(x, -1e9L, 1e9L))); }

// Sets all four font properties at once, so a call with only the canvas brings back the standard
// 8-point black font. Text widths and heights depend on the font, so call this before measuring.
void janeeletter(TCanvas& c, int grootte = 8, TColor kleur = clBlack, TFontStyles stijl = 0)
{
    c.Font.Name = "Arial";
    c.Font.Size = grootte;
    c.Font.Color = kleur;
    c.Font.Style = stijl;
}

// The title in capitals, 11-point bold blue, right-aligned 10 pixels from
// the right edge; gives the height of "h" in that font.
int32_t janeetitel(TCanvas& c, int32_t breedte, const std::string& titel)
{
    janeeletter(c, 11, janeeblauw, fsBold);
    c.Brush.Style = bsClear;
    c.TextOut(breedte - 10 - c.TextWidth(titel), 10, titel);
    // Measured while the title font is still active; after the next call the result would be that
    // of the 8-point font.
    const int32_t h = c.TextHeight("h");
    janeeletter(c);
    return h;
}

// A window dragged down to nothing can ask for a size of 0, so the bitmap gets at least one pixel
// each way.
void janeewit(TBitmap& b, int32_t breedte, int32_t hoogte) { wisbitmap(std::max(breedte, 1), std::max(hoogte, 1), b); }

void janeelijn(TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Leaves the brush clear, so code that fills a shape after writing text has to set its brush
// again.
void janeecentreer(TCanvas& c, int x, int y, const std::string& t)
{
    c.Brush.Style = bsClear;
    c.TextOut(x - c.TextWidth(t) / 2, y, t);
}

void janeeassen(TCanvas& c, const tpropvlak& v)
{
    c.Pen = TPen();
    janeelijn(c, v.x0, v.boven, v.x0, v.basis);
    // Continues from the corner where the vertical axis ended, so the order of the two lines
    // matters. The line runs on to 81 units, past the 70 at which the value scale stops.
    c.LineTo(v.x0 + 81 * v.eenheid, v.basis);
}

// The map from values to columns of the horizontal axis. A range of one
// value is widened by half a unit on each side, so its one class has room.
void janeezetschaal(tpropvlak& v, ext asmin, ext asmax, ext halveklasse)
{
    // The negated test also catches a reversed range. A single value 5 with half a class of 0.5
    // gives an axis from 4.5 to 5.5, and the division below never sees a zero width.
    if (!(asmax > asmin)) {
        asmin -= halveklasse;
        asmax += halveklasse;
    }
    v.asmin = asmin;
    v.asmax = asmax;
    v.schaal = (v.rechts - v.links) / (asmax - asmin);
    // Chosen so that asmin falls on v.links. With links 120, rechts 480 and an axis from 0 to 20,
    // schaal is 18 and nulpunt 120, so the value 10 lands in column 300.
    v.nulpunt = v.links - asmin * v.schaal;
}

// Counts of green on the axis: a short tick per class, a long one and a
// label where the count is a multiple of the step.
void janeeteltikken(TCanvas& c, const tpropvlak& v, const tpropklassen& k, ext eenheid, int32_t h)
{
    for (int32_t i = 0; i < k.aantal; ++i) {
        const int32_t a = k.lo + i * k.breedte;
        const int32_t x = v.kolom(a * eenheid);
        // A z axis or a widened axis need not match the class limits; one pixel of slack keeps
        // ticks that only rounding pushed over the edge.
        if (x < v.links - 1 || x > v.rechts + 1)
            continue;
        if (a % k.stap == 0) {
            janeelijn(c, x, v.basis, x, v.basis + h / 2);
            janeecentreer(c, x, v.basis + h, " " + std::to_string(a) + " ");
        } else {
            janeelijn(c, x, v.basis, x, v.basis + h / 4);
        }
    }
}

// Six nice values within the axis, each with a tick and a label.
template <class F>
void janeemooietikken(TCanvas& c, const tpropvlak& v, int32_t h, F tekst)
{
    ext start = 0, stap = 1;
    // The step comes back through stap; when it is not positive there is nothing to place, and the
    // axis stays without ticks.
    bepaalklasseindeling(cijfers, v.asmin, v.asmax, 5, start, stap);
    if (!(stap > 0))
        return;
    for (int i = 0; i <= 5; ++i) {
        const ext w = start + i * stap;
        // Values on the ends of the axis are left out too, so a label appears only strictly inside
        // the range.
        if (w <= v.asmin || w >= v.asmax)
            continue;
        const int32_t x = v.kolom(w);
        janeelijn(c, x, v.basis, x, v.basis + h / 2);
        janeecentreer(c, x, v.basis + h, tekst(w));
    }
}

// Dots stacked on the base line, squeezed into the plot when they would
// rise above it.
void janeestippen(TCanvas& c, const tpropvlak& v, std::vector<tstip>& stippen)
{
    // Gives the dots their heights and marks the ones that found a place; both drawing loops below
    // skip the unmarked ones.
    stapelstippen(stippen, janeestraal, tstapelpas::dotplot);
    int32_t hoogste = 0;
    for (const tstip& s : stippen)
        if (s.stipgeplaatst)
            hoogste = std::max(hoogste, s.stiphoogte);
    const int32_t ruimte = v.basis - v.boven - janeestraal;
    // One factor for all dots keeps the stacks in proportion. With room for 231 pixels and a
    // highest dot at 462 the factor is 0.5, so a dot at height 100 is drawn at 50. Dots may then
    // overlap, but no stack leaves the plot.
    const ext krimp = hoogste > ruimte && hoogste > 0 ? ext(ruimte) / hoogste : 1;
    c.Pen = TPen{janeeblauw};
    c.Brush = TBrush{janeeblauw};
    for (const tstip& s : stippen) {
        if (!s.stipgeplaatst)
            continue;
        const int32_t x = v.links + s.stipx;
        const int32_t y = v.basis - janeeafronden(s.stiphoogte * krimp);
        c.Ellipse(x - janeestraal, y - janeestraal, x + janeestraal + 1, y + janeestraal + 1);
    }
    c.Pen = TPen();
    c.Brush = TBrush();
}

// Counts the samples per class by the number of green units. The vector holds at least two
// entries, one more than the classes need, so it can be indexed by class and has a maximum even
// when there are no samples.
std::vector<int32_t> janeefrequenties(const tpropmodel& m, const tpropklassen& k)
{
    std::vector<int32_t> f(static_cast<size_t>(std::max(k.aantal, 1)) + 1, 0);
    for (const auto& w : m.waarden) {
        const int32_t i = (w->aantalgroen - k.lo) / k.breedte;
        // Integer division rounds towards zero, so the index alone does not reveal a count below
        // the first class. With lo 10 and breedte 5, a count of 8 gives -2 / 5 = 0 and would join
        // class 0; the comparison with lo keeps it out.
        if (w->aantalgroen >= k.lo && i >= 0 && i < static_cast<int32_t>(f.size()))
            ++f[static_cast<size_t>(i)];
    }
    return f;
}

// Draws a handle just below the base line and a dashed line up to bovenmarge. It reads only
// pixelpositie, which has to be computed from the slider's value beforehand.
void janeeschuif(TCanvas& c, const tpropvlak& v, const t_schuif& s)
{
    c.Pen = TPen();
    c.Brush = TBrush{clYellow};
    c.Ellipse(s.pixelpositie - 4, v.basis, s.pixelpositie + 4, v.basis + 8);
    c.Pen.Style = psDash;
    janeelijn(c, s.pixelpositie, v.basis, s.pixelpositie, v.bovenmarge);
    c.Pen = TPen();
    c.Brush = TBrush();
}

} // namespace

tpropmaten propmaten(TCanvas& c)
{
    // The measures belong to the standard font, so that font is set before anything is measured.
    janeeletter(c);
    tpropmaten m;
    m.tekenhoogte = std::max(c.TextHeight("h"), 1);
    // An average over six digits evens out rounding. The minimum of 1 keeps later sizes positive.
    m.cijferbreedte = std::max(c.TextWidth("123456") / 6, 1);
    return m;
}

int32_t tpropvlak::kolom(ext v) const { return janeeafronden(v * schaal + nulpunt); }

// Divides a bitmap into margins, axes and plot area using whole units. For 600 by 300 pixels,
// tekenhoogte 13 and cijferbreedte 7, eenheid is (600 - 42) / 81 = 6, x0 is 60, links 120, rechts
// 480, boven 26 and basis 261. The value scale is not set here; that takes janeezetschaal.
tpropvlak propvlak(int32_t breedte, int32_t hoogte, const tpropmaten& m)
{
    tpropvlak v;
    v.breedte = breedte;
    v.hoogte = hoogte;
    v.eenheid = std::max((breedte - 6 * m.cijferbreedte) / 81, 1);
    v.x0 = (breedte - 80 * v.eenheid) / 2;
    v.boven = 2 * m.tekenhoogte;
    // On a very low bitmap the base line still lies at least one pixel below the top, so the plot
    // height stays positive.
    v.basis = std::max(hoogte - 3 * m.tekenhoogte, v.boven + 1);
    v.links = v.x0 + 10 * v.eenheid;
    v.rechts = v.x0 + 70 * v.eenheid;
    v.bovenmarge = v.boven;
    return v;
}

// ---- Sample panel ----

int32_t propschaalx(const tpropsampleschaal& s, ext v)
{
    return static_cast<int32_t>(std::lrint(s.proportiebreedte * v + s.proportielinks));
}

std::string propintervaltekst(int kolom, int64_t nummer, const tpropwaarde& w)
{
    // "-0,125" as "- 0,125": the minus apart, as the grid writes it.
    const auto drie = [](ext x) {
        std::string t = vastetekst(3, x);
        const size_t i = t.find('-');
        // Only a negative number holds a minus, so other texts pass through unchanged.
        if (i != std::string::npos)
            t.insert(i + 1, " ");
        return t;
    };
    switch (kolom) {
    case 0: return std::to_string(nummer);
    case 1: return drie(w.proportie);
    case 2: return "(" + drie(w.ondergrens) + " ; " + drie(w.bovengrens) + " )";
    default: return {};
    }
}

// The maximum with 1 lets an empty sample show zero instead of dividing by zero. For 3 green out
// of 50 the values are 6 percent and 0.06.
std::string propkentaltekst(int32_t kental, int32_t groen, int32_t n)
{
    if (kental == 1)
        return "Percentage  Groen " + vastetekst(1, 100.0L * groen / std::max(n, 1)) + "%";
    if (kental == 2)
        return "Proportie Groen " + vastetekst(3, ext(groen) / std::max(n, 1));
    return "Aantal Groen " + std::to_string(groen);
}

void tekenpropsample(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m, const tpropsamplebeeld& s,
                     tpropsampleschaal& schaal)
{
    janeewit(b, breedte, hoogte);
    if (!s.toon)
        return;
    TCanvas& c = b.Canvas();
    janeetitel(c, breedte, "STEEKPROEF");
    const tpropvlak v = propvlak(breedte, hoogte, m);
    const int32_t h = m.tekenhoogte;
    janeeassen(c, v);
    schaal.xrood = v.links;
    schaal.xgroen = v.rechts;
    schaal.tekenhoogte = h;
    for (auto [x, naam] : {std::pair<int32_t, const char*>{schaal.xrood, "Rood"}, {schaal.xgroen, "Groen"}}) {
        janeelijn(c, x, v.basis, x, v.basis + h / 2);
        janeecentreer(c, x, v.basis + h, naam);
    }
    // At least 1, because the next line divides by it.
    schaal.asmax = std::max(binomasmaximum(s.n, s.p), 1);
    // Negative, since rows count downwards. With boven 26, basis 261 and asmax 10 the scale is
    // -23.5, and a count of 4 ends at row 261 - 94 = 167.
    schaal.schaal = ext(v.boven - v.basis) / schaal.asmax;
    schaal.basis = v.basis;
    for (int k = 1; k <= 5; ++k) {
        const int32_t y = v.basis + janeeafronden(k * (v.boven - v.basis) / 5.0L);
        janeelijn(c, v.x0 - 10, y, v.x0, y);
        const std::string t = std::to_string(k * schaal.asmax / 5);
        c.Brush.Style = bsClear;
        c.TextOut(v.x0 - 12 - c.TextWidth(t), y - h / 2, t);
    }
    schaal.proportielinks = schaal.xrood;
    // Sixty units is exactly the distance from xrood to xgroen, so proportion 0 lies under the red
    // bar and 1 under the green one.
    schaal.proportiebreedte = 60 * v.eenheid;
    tekenpropstaven(c, schaal, s);
}

// Draws from the stored scale alone and does not clear the bitmap, so the bars can be drawn again
// as a sample grows, provided tekenpropsample has filled the scale.
void tekenpropstaven(TCanvas& c, const tpropsampleschaal& schaal, const tpropsamplebeeld& s)
{
    // Dividing by 60 gives back one unit, so a bar reaches two units to either side of its centre.
    const int32_t halfbreed = std::max(janeeafronden(schaal.proportiebreedte / 60 * 2), 1);
    const int32_t basis = janeeafronden(schaal.basis);
    for (auto [x, aantal, kleur] : {std::tuple<int32_t, int32_t, TColor>{schaal.xrood, s.rood, clRed},
                                    {schaal.xgroen, s.groen, clLime}}) {
        const int32_t top = janeeafronden(aantal * schaal.schaal + schaal.basis);
        c.Pen = TPen{kleur};
        c.Brush = TBrush{kleur};
        // A rectangle of height zero would still leave an outline on the base line, so a zero
        // count gets no bar.
        if (aantal > 0)
            c.Rectangle(x - halfbreed, top, x + halfbreed, basis);
    }
    c.Pen = TPen();
    c.Brush = TBrush();
    // While the sample is still growing the colours do not add up to n, and the texts wait until
    // they do.
    if (s.rood + s.groen != s.n)
        return;
    const int32_t h = schaal.tekenhoogte;
    janeeletter(c);
    for (auto [x, aantal] : {std::pair{schaal.xrood, s.rood}, std::pair{schaal.xgroen, s.groen}}) {
        const int32_t top = janeeafronden(aantal * schaal.schaal + schaal.basis);
        // A solid white background wipes whatever lies behind the number, unlike the clear brush
        // used for the other texts.
        c.Brush.Style = bsSolid;
        c.Brush.Color = clWhite;
        const std::string t = std::to_string(aantal);
        c.TextOut(x - c.TextWidth(t) / 2, top - 2 * h, t);
    }
    janeeletter(c, 16, janeeblauw);
    const std::string t = propkentaltekst(s.kental, s.groen, s.n);
    c.Brush.Style = bsClear;
    c.TextOut((schaal.xrood + schaal.xgroen) / 2 - c.TextWidth(t) / 2,
              basis - 2 * h - c.TextHeight(t), t);
    janeeletter(c);
}

// ---- Sampling distribution ----

void proptelschuiven(const tpropmodel& m, bool proportie, t_schuif& links, t_schuif& rechts)
{
    links.aantallinks = rechts.aantalrechts = 0;
    for (const auto& w : m.waarden) {
        const ext v = proportie ? w->proportie : ext(w->aantalgroen);
        if (v <= links.waarde)
            ++links.aantallinks;
        else if (v >= rechts.waarde)
            ++rechts.aantalrechts;
    }
}

// For kental 1 the slider itself still holds a proportion; only the label is multiplied by 100, so
// 0.25 is shown as 25 percent.
std::string propschuiftekst(bool links, ext waarde, int32_t kental)
{
    const std::string teken = links ? "<=" : ">=";
    if (kental == 1)
        return teken + getalmetdecimalen(3, 100 * waarde) + "%";
    return teken + getalmetdecimalen(3, waarde);
}

void tekenpropverdeling(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m,
                        const tpropverdelingsbeeld& v, tpropvlak& vlak, t_schuif*& links, t_schuif*& rechts)
{
    // The model has to be present and n above 0: the pointer is followed at once, and the share
    // scale divides by n.
    const tpropmodel& model = *v.model;
    const int32_t n = model.n();
    const ext p = model.doc->proportie;
    const bool proportie = v.kental != 0;
    int32_t lo = 0, hi = n;
    propverdelingbereik(n, p, v.inzoomen, model.aantalsamples, model.minaantal, model.maxaantal, lo, hi);
    janeewit(b, breedte, hoogte);
    TCanvas& c = b.Canvas();
    const int32_t titelh = janeetitel(c, breedte, "STEEKPROEVENVERDELING");
    vlak = propvlak(breedte, hoogte, m);
    // The title starts at row 10, so this is its lower edge, and the dashed slider lines stop
    // there.
    vlak.bovenmarge = titelh + 10;
    vlak.klassen = propklassen(lo, hi, !proportie);
    const tpropklassen& k = vlak.klassen;
    // The value of one green unit on the axis: 1 for counts, 1/n for shares. Percentages use the
    // share axis too and differ only in their labels.
    const ext eenheid = proportie ? ext(1) / n : 1;
    janeezetschaal(vlak, k.lo * eenheid, k.hi * eenheid, eenheid / 2);
    // Comes after the layout is filled in, so the caller gets a valid map from values to columns
    // even when nothing is drawn.
    if (!v.toon)
        return;
    const int32_t h = m.tekenhoogte;
    janeeassen(c, vlak);
    if (!v.inzoomen)
        for (int32_t x : {vlak.links, vlak.rechts})
            janeelijn(c, x, vlak.basis, x, vlak.basis + h / 2);
    // Three ways to label the axis: counts at class steps, tenths when the whole range from 0 to n
    // is visible, and rounded values when only part of it is.
    if (!proportie) {
        janeeteltikken(c, vlak, k, 1, h);
    } else if (k.lo == 0 && k.hi == n) {
        for (int i = 0; i <= 10; ++i) {
            const int32_t x = vlak.kolom(i / 10.0L);
            janeelijn(c, x, vlak.basis, x, vlak.basis + h / 2);
            janeecentreer(c, x, vlak.basis + h,
                          v.kental == 1 ? std::to_string(10 * i) + "%" : vastetekst(1, i / 10.0L));
        }
    } else {
        janeemooietikken(c, vlak, h, [&](ext w) {
            return v.kental == 1 ? getalkort(cijfers, 100 * w) + "%" : getalnaartekst(cijfers, w);
        });
    }

    ext gemiddelde = ontbrekend, sd = ontbrekend;
    model.kentallen(gemiddelde, sd);
    // The missing value is a very large number and would pass the test for a positive sd, so it is
    // excluded by name. With one sample or no spread there is no curve to draw.
    const bool metnormaal = v.histogram && v.normaal && model.aantalsamples > 1 && sd != ontbrekend && sd > 0;
    const ext hoogtepix = vlak.basis - vlak.boven;
    if (!v.histogram) {
        std::vector<tstip> stippen;
        for (size_t i = 0; i < model.waarden.size() && i < static_cast<size_t>(propmaxstippen); ++i) {
            tstip s;
            s.waarde = model.waarden[i]->aantalgroen * eenheid;
            // Stored relative to the start of the axis, because janeestippen adds v.links back.
            s.stipx = vlak.kolom(s.waarde) - vlak.links;
            stippen.push_back(s);
        }
        janeestippen(c, vlak, stippen);
    } else {
        const std::vector<int32_t> f = janeefrequenties(model, k);
        const int32_t maxf = propmaxfrequentie(*std::max_element(f.begin(), f.end()));
        for (int i = 1; i <= 5; ++i) {
            const int32_t y = vlak.basis - janeeafronden(i * hoogtepix / 5);
            janeelijn(c, vlak.x0 - 5, y, vlak.x0, y);
            const std::string t = std::to_string(i * maxf / 5);
            c.Brush.Style = bsClear;
            c.TextOut(vlak.x0 - 10 - c.TextWidth(t), y - h / 2, t);
        }
        // The width of one class in pixels. Classes of one count that are at least 8 pixels wide
        // get bars of at most four units, centred in the class; narrower or wider-stepped classes
        // touch. With a pitch of 30 and eenheid 6 the bar is 24 pixels and the inset 3.
        const ext pitch = k.breedte * eenheid * vlak.schaal;
        const int32_t inset =
            pitch < 8 || k.breedte > 1 ? 0 : janeeafronden(pitch - std::min<ext>(pitch, 4 * vlak.eenheid)) / 2;
        c.Pen = TPen{janeeblauw};
        c.Brush = TBrush{janeeblauw};
        for (int32_t i = 0; i < k.aantal; ++i) {
            const int32_t aantal = f[static_cast<size_t>(i)];
            if (aantal == 0)
                continue;
            // A class starts half a count below its lowest value, so a class holding only the
            // count 4 runs from 3.5 to 4.5 and its bar is centred on 4.
            const ext a = (k.lo + i * k.breedte - 0.5L) * eenheid;
            const int32_t x1 = vlak.kolom(a) + inset, x2 = vlak.kolom(a + pitch / vlak.schaal) - inset;
            c.Rectangle(x1, vlak.basis - janeeafronden(aantal * hoogtepix / maxf), std::max(x2, x1 + 1),
                        vlak.basis);
        }
        c.Pen = TPen();
        c.Brush = TBrush();
        if (metnormaal) {
            // Expected samples per class under the normal curve.
            std::vector<QPoint> kromme;
            for (int32_t x = vlak.links; x <= vlak.rechts; ++x) {
                const ext z = (vlak.waardevan(x) - gemiddelde) / sd;
                const ext dichtheid = std::exp(-z * z / 2) / (sd * janeewortel2pi);
                // Samples times class width times density gives a number comparable with the bars.
                // For 100 samples, classes of width 1 and sd 2 the top is 100 / (2 * 2.5066),
                // about 20 samples.
                const ext verwacht = model.aantalsamples * k.breedte * eenheid * dichtheid;
                // The cap of 2 limits the curve to twice the plot height when a very small sd
                // makes the peak extreme.
                kromme.emplace_back(x, vlak.basis - janeeafronden(std::min<ext>(verwacht / maxf, 2) * hoogtepix));
            }
            c.Pen = TPen{clBlack, 2};
            c.Polyline(kromme);
            c.Pen = TPen();
        }
    }

    if (!v.schuiven || !links || !rechts)
        return;
    // Happens once per pair of sliders; later drawings keep the places they have. On an axis from
    // 0 to 20 the left slider starts at 4 and the right one at 16.
    if (!links->schuifgeplaatst) {
        rechts->waarde = (vlak.asmin + 4 * vlak.asmax) / 5;
        links->waarde = (vlak.asmax + 4 * vlak.asmin) / 5;
        links->schuifgeplaatst = rechts->schuifgeplaatst = true;
    }
    if (links->waarde > rechts->waarde)
        std::swap(links, rechts);
    // The axis can change between two drawings, for instance by zooming, so the values are pulled
    // inside it before the columns are computed and the samples counted.
    for (t_schuif* s : {links, rechts}) {
        s->waarde = std::clamp(s->waarde, vlak.asmin, vlak.asmax);
        s->pixelpositie = vlak.kolom(s->waarde);
    }
    proptelschuiven(model, proportie, *links, *rechts);
    const bool kansen = metnormaal;
    if (kansen) {
        // The area under the fitted normal curve to the left of the left slider; the right slider
        // gets the area to its right. They are computed only when the curve itself is drawn.
        links->kanslinks = normverdeling((links->waarde - gemiddelde) / sd);
        rechts->kansrechts = 1 - normverdeling((rechts->waarde - gemiddelde) / sd);
    }
    janeeschuif(c, vlak, *links);
    janeeschuif(c, vlak, *rechts);
    janeeletter(c, 8, clBlack, fsBold);
    c.Brush.Style = bsClear;
    const int32_t regel = (vlak.boven + vlak.basis) / 2;
    for (t_schuif* s : {links, rechts}) {
        const bool l = s == links;
        links->tekstregel = rechts->tekstregel = regel;
        std::vector<std::pair<std::string, TColor>> regels;
        regels.emplace_back(propschuiftekst(l, s->waarde, v.kental), clBlack);
        if (kansen)
            regels.emplace_back(vastetekst(3, 100 * (l ? s->kanslinks : s->kansrechts)) + "%", clBlack);
        if (model.aantalsamples > 0)
            regels.emplace_back(
                vastetekst(3, 100.0L * (l ? s->aantallinks : s->aantalrechts) / model.aantalsamples) + "%",
                janeeblauw);
        // Puts the last line at regel and stacks the others above it. Three lines with h 13 and
        // regel 143 start at 117, 130 and 143.
        int32_t y = regel - h * (static_cast<int32_t>(regels.size()) - 1);
        for (const auto& [t, kleur] : regels) {
            c.Font.Color = kleur;
            const int32_t w = c.TextWidth(t);
            // The left text is centred between the bitmap's edge and its slider but stays clear of
            // the vertical axis; the right text ends midway between its slider and the right edge.
            const int32_t x = l ? std::max((s->pixelpositie - w) / 2, vlak.x0 + 10)
                                : std::min((breedte + s->pixelpositie) / 2, breedte) - w;
            c.TextOut(x, y, t);
            y += h;
        }
    }
    janeeletter(c);
}

// ---- Test chart ----

ext prophypowaarde(const tpropmodel& model, const tpropwaarde& w)
{
    return model.doc->toets == 1 ? w.zwaarde : ext(w.aantalgroen);
}

void tekenprophypo(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m, const tpropmodel& model,
                   bool toon, tpropvlak& vlak)
{
    const tprop& d = *model.doc;
    const int32_t n = model.n(), N = model.N();
    const ext p0 = d.nulhypothese, p = d.proportie;
    const bool ztoets = d.toets == 1;
    int32_t lo = 0, hi = n;
    prophypobereik(n, p0, p, model.aantalsamples, model.minaantal, model.maxaantal, lo, hi);
    janeewit(b, breedte, hoogte);
    TCanvas& c = b.Canvas();
    const int32_t titelh = janeetitel(c, breedte, "VERDELING ONDER NULHYPOTHESE");
    vlak = propvlak(breedte, hoogte, m);
    vlak.bovenmarge = titelh + 10;
    vlak.klassen = propklassen(lo, hi, true);
    const tpropklassen& k = vlak.klassen;
    const ext f = model.eindigefactor();
    // At p0 equal to 0 or 1, for example, the statistic has no standard error. The flag guards the
    // uses of zvan below, which would divide by zero.
    const bool zonderspreiding = propzwaarde(0, n, p0, f) == ontbrekend;
    // Turns a count into a z value, with f scaling the variance. For n 20, p0 0.5 and f 1, a count
    // of 14 gives 0.2 / 0.1118, about 1.79.
    auto zvan = [&](ext telling) { return (telling / n - p0) / std::sqrt(p0 * (1 - p0) * f / n); };
    if (ztoets) {
        if (zonderspreiding)
            janeezetschaal(vlak, -3, 3, 0.5L);
        else
            janeezetschaal(vlak, std::min<ext>(-3, zvan(k.lo)), std::max<ext>(3, zvan(k.hi)), 0.5L);
    } else {
        janeezetschaal(vlak, k.lo, k.hi, 0.5L);
    }
    if (!toon)
        return;
    const int32_t h = m.tekenhoogte;
    janeeassen(c, vlak);
    janeelijn(c, vlak.links, vlak.basis, vlak.links, vlak.basis + h / 2);
    if (ztoets)
        janeemooietikken(c, vlak, h, [](ext w) { return getalnaartekst(cijfers, w); });
    else
        janeeteltikken(c, vlak, k, 1, h);

    // The vertical scale: the class probabilities round n p and n p0, and
    // never below the highest bar.
    ext vmax = 0.5L;
    // The z chart keeps the 0.5 set above, which leaves room over the normal curve's peak of about
    // 0.399.
    if (!ztoets) {
        // A missing probability is a huge number and would flatten every bar, so it counts as zero
        // here.
        auto bruikbaar = [](ext x) { return x < ontbrekend ? x : 0; };
        if (d.metterugleggen)
            vmax = k.breedte * std::max(1.2L * bruikbaar(binomkans(n, static_cast<int32_t>(n * p), p)),
                                        bruikbaar(binomkans(n, static_cast<int32_t>(n * p0), p0)));
        else if (N >= n)
            vmax = 1.2L * k.breedte *
                   std::max(hyperkans(N, janeeafronden(N * p), n, janeeafronden(n * p)),
                            hyperkans(N, janeeafronden(N * p0), n, janeeafronden(n * p0)));
        // The estimates above look at single counts, while a class may hold several; this pass
        // raises the scale to the highest class actually drawn.
        for (int32_t i = 0; i < k.aantal; ++i)
            vmax = std::max(vmax, propnulkans(model, k.lo + i * k.breedte, k.lo + (i + 1) * k.breedte - 1));
    }
    if (!(vmax > 0))
        return;
    // Pixels per unit of probability, negative because rows count downwards. With boven 26, basis
    // 261 and vmax 0.47 it is -500, so a probability of 0.2 ends at row 161.
    const ext pv = (vlak.boven - vlak.basis) / vmax;

    if (!ztoets) {
        // From 300 samples on, the null bars fill the left two thirds of a class. The sample bars
        // start at one third, so both remain visible.
        const bool smal = model.aantalsamples >= 300;
        for (int32_t i = 0; i < k.aantal; ++i) {
            const int32_t a = k.lo + i * k.breedte, bb = a + k.breedte - 1;
            const ext kans = propnulkans(model, a, bb);
            switch (propklassekleur(a, bb, d.kritiekonder, d.kritiekboven, d.toonkritiekgebied)) {
            case tpropkleur::kritiek: c.Brush = TBrush{clRed}; break;
            case tpropkleur::grens: c.Brush = TBrush{clGray}; break;
            case tpropkleur::aanvaard: c.Brush = TBrush{clYellow}; break;
            }
            c.Pen = TPen();
            const int32_t x1 = vlak.kolom(a - 0.5L), x2 = vlak.kolom(bb + 0.5L);
            const int32_t eind = smal ? x1 + janeeafronden((x2 - x1) * 2 / 3.0L) : x2;
            const int32_t top = vlak.basis + janeeafronden(kans * pv);
            // A bar that rounds to no height is skipped instead of leaving a line on the base.
            if (top < vlak.basis)
                c.Rectangle(x1, top, std::max(eind, x1 + 1), vlak.basis + 1);
        }
    } else {
        // The row of the standard normal density in a column. The tails and the curve both use it,
        // so their edges coincide.
        auto rij = [&](int32_t x) {
            const ext z = vlak.waardevan(x);
            return vlak.basis + janeeafronden(std::exp(-z * z / 2) * pv / janeewortel2pi);
        };
        if (d.toonkritiekgebied && !zonderspreiding) {
            c.Pen = TPen{clRed};
            c.Brush = TBrush{clRed};
            // Minus the missing value means that there is no lower critical value; the upper side
            // is tested the same way further on.
            if (d.zkritiekonder > -ontbrekend) {
                const int32_t xz = std::min(vlak.kolom(d.zkritiekonder), vlak.rechts);
                if (xz > vlak.links) {
                    std::vector<QPoint> staart;
                    for (int32_t x = vlak.links; x <= xz; ++x)
                        staart.emplace_back(x, rij(x));
                    // The curve points are followed by two corners on the base line, which close
                    // the area under the tail.
                    staart.emplace_back(xz, vlak.basis);
                    staart.emplace_back(vlak.links, vlak.basis);
                    c.Polygon(staart);
                }
            }
            if (d.zkritiekboven < ontbrekend) {
                const int32_t xz = std::max(vlak.kolom(d.zkritiekboven), vlak.links);
                if (xz <= vlak.rechts) {
                    std::vector<QPoint> staart;
                    for (int32_t x = xz; x <= vlak.rechts; ++x)
                        staart.emplace_back(x, rij(x));
                    staart.emplace_back(vlak.rechts, vlak.basis);
                    staart.emplace_back(xz, vlak.basis);
                    c.Polygon(staart);
                }
            }
        }
        // Drawn after the red tails, so the black line lies on top of them.
        std::vector<QPoint> kromme;
        for (int32_t x = vlak.links; x <= vlak.rechts; ++x)
            kromme.emplace_back(x, rij(x));
        c.Pen = TPen{clBlack, 2};
        c.Polyline(kromme);
        c.Pen = TPen();
        c.Brush = TBrush();
    }

    if (model.aantalsamples <= propmaxstippen) {
        std::vector<tstip> stippen;
        for (const auto& w : model.waarden) {
            const ext v = prophypowaarde(model, *w);
            // A sample without a usable z value has no place on the axis and gets no dot.
            if (v == ontbrekend)
                continue;
            tstip s;
            s.waarde = v;
            s.stipx = vlak.kolom(v) - vlak.links;
            stippen.push_back(s);
        }
        janeestippen(c, vlak, stippen);
        return;
    }
    // Without spread the class limits have no z value, so bars cannot be placed.
    if (ztoets && zonderspreiding)
        return;
    // The share of the samples per class on the scale of the null distribution.
    const std::vector<int32_t> freq = janeefrequenties(model, k);
    c.Pen = TPen{janeeblauw};
    c.Brush = TBrush{janeeblauw};
    for (int32_t i = 0; i < k.aantal; ++i) {
        const int32_t aantal = freq[static_cast<size_t>(i)];
        if (aantal == 0)
            continue;
        const ext a = k.lo + i * k.breedte - 0.5L, bb = a + k.breedte;
        const ext va = ztoets ? zvan(a) : a, vb = ztoets ? zvan(bb) : bb;
        ext hoogtewaarde = ext(aantal) / model.aantalsamples;
        // Divides the share by the class width in z, which makes it a density comparable with the
        // curve. With n 20, p0 0.5 and f 1 one count is 0.447 wide, so a share of 0.18 becomes
        // about 0.40.
        if (ztoets)
            hoogtewaarde /= (vb - va);
        const int32_t x1 = vlak.kolom(va), x2 = vlak.kolom(vb);
        const int32_t begin = x1 + janeeafronden((x2 - x1) / 3.0L);
        c.Rectangle(begin, vlak.basis + janeeafronden(hoogtewaarde * pv), std::max(x2, begin + 1), vlak.basis);
    }
    c.Pen = TPen();
    c.Brush = TBrush();
}

void propkritiekteksten(const tprop& d, int32_t alternatief, std::string& links, std::string& rechts)
{
    // Both texts are emptied first, so a side that is not filled below never keeps the text of an
    // earlier call.
    links.clear();
    rechts.clear();
    const std::string pijllinks = "\u20AC", pijlrechts = "\u0081";  // the symbol codes 128 and 129
    if (alternatief != propkleinerdan) {
        // A lower bound below 0 means that not even a count of 0 rejects, hence "geen". On the
        // other side the same holds for a bound above the sample size.
        if (d.toets == 0)
            links = d.kritiekonder < 0 ? "geen" : "[0; " + std::to_string(d.kritiekonder) + "]";
        else
            links = "( " + pijllinks + ";" + vastetekst(4, d.zkritiekonder) + "]";
    }
    if (alternatief != propgroterdan) {
        if (d.toets == 0)
            rechts = d.kritiekboven > d.steekproefomvang
                         ? "geen"
                         : "[" + std::to_string(d.kritiekboven) + "; " + std::to_string(d.steekproefomvang) + "]";
        else
            rechts = "[" + vastetekst(4, d.zkritiekboven) + " ;" + pijlrechts + ")";
    }
}
