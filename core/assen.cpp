/*
 * Chooses round tick steps for chart axes, turns values into pixels and back, and draws axes,
 * panels, grid lines and normal curves. For one axis bepaalschaal() picks first tick, step and
 * count from the range and the pixel ends; maakindeling() makes a list of ticks with pixels and
 * label places from them, and teken() draws that list. For a chart, verdeelpanelen() sizes the
 * panels and plaatsassen() then sets the pixel ends of both axes for one of them. The pixel ends
 * must be set before a scale is chosen, since the room for labels decides how many ticks there
 * are. Drawing and measuring share the fields of t_as, so several of these methods change the axis
 * they work on.
 */
#include "core/assen.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/base/errors.h"
#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/specfun.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/fonts.h"
#include "core/profile/instelobject.h"

// Extra pixels granted to each label when bepaalschaal() tests whether the labels of a horizontal
// axis fit; shared by all axes.
int32_t printerletterbreedte = 0;

namespace {

constexpr int maxstrepen = 1000;       // more ticks than this never fit on an axis
constexpr int maxstappen = 1000;       // bounds every stepping loop
constexpr ext relatievebreedte = 1e-12L;  // narrowest range relative to its magnitude
constexpr ext nullabel = 1e-11L;       // tick values below this are labelled "0"
constexpr int strepenlengte = 2;       // pixels beyond the axis line
// Pixels between a horizontal axis and its labels, and also the least gap between two neighbouring
// labels.
constexpr int labelafstand = 4;
constexpr int minsigma10 = -10;        // curves need sigma above 10^-10
constexpr int krommepunten = 100;
constexpr ext krommegrens = 4;         // the density is 0 beyond 4 sigma


// A range every scale can be computed for: missing ends take the other end
// (both missing: 0..1), a reversed range is turned, and a range too narrow to
// step through at its magnitude is widened about its middle. A range of
// width 0 widens by 0.5 on both sides where that registers.
void maakbereikbruikbaar(ext& lo, ext& hi)
{
    const bool lomis = !bruikbaar(lo), himis = !bruikbaar(hi);
    if (lomis && himis) {
        lo = 0;
        hi = 1;
    } else if (lomis) {
        lo = hi;
    } else if (himis) {
        hi = lo;
    }
    if (hi < lo)
        std::swap(lo, hi);
    const ext r = hi - lo;
    // Halved before adding, so that two very large ends do not overflow.
    const ext midden = lo / 2 + hi / 2;
    const ext smalst = fabsl(midden) * relatievebreedte;
    if (r == 0 || r < smalst) {
        // Equal ends of 5 become 4.5 to 5.5. At 1e15 the narrowest range is 1000, so equal ends
        // there get 500 on both sides; 0.5 would be too little to step through.
        const ext half = std::max(r == 0 ? 0.5L : r / 2, smalst / 2);
        if (r == 0 && half == 0.5L) {
            lo -= half;
            hi += half;
        } else {
            lo = midden - half;
            hi = midden + half;
        }
    }
}

// Stepping towards zero can leave a tiny rounding residue, which would otherwise be labelled with
// a long fraction.
std::string strepentekst(ext v) { return fabsl(v) < nullabel ? std::string("0") : getalnaartekst(-1, v); }

// Counts characters rather than bytes: a single accented letter takes two bytes in UTF-8 but
// counts as 1.
int aantalcodepunten(const std::string& s) { return int(QString::fromStdString(s).toUcs4().size()); }

int32_t naarint(ext x, int32_t laag, int32_t hoog)
{
    // Written as a negation so that NaN also ends up at `laag`. Both limits are tested before the
    // cast, which is undefined for a value outside the integer's range.
    if (!(x >= laag))
        return laag;
    if (x >= hoog)
        return hoog;
    return static_cast<int32_t>(x);
}

// The axis font on the canvas for as long as it lives, then the old font.
class asfontkeuze {
public:
    asfontkeuze(TCanvas& c, const TFont& basis) : canvas_(c), bewaard_(c.Font)
    {
        canvas_.Font = basis;
        // The profile's size and bold settings come on top of the base font. Labels must be
        // measured under the same font they are drawn in, so the measuring methods use this class
        // too.
        canvas_.Font.Size += actiefprofiel->selbol_extra_assen;
        if (actiefprofiel->selbol_asbold)
            canvas_.Font.Style |= fsBold;
    }
    ~asfontkeuze() { canvas_.Font = bewaard_; }
    // A copy would put the old font back a second time, at the wrong moment.
    asfontkeuze(const asfontkeuze&) = delete;
    asfontkeuze& operator=(const asfontkeuze&) = delete;

private:
    TCanvas& canvas_;
    TFont bewaard_;
};

// Tens to any power, exact where the table has it.
ext tienmacht(int k) { return k >= -20 && k <= 20 ? machtvantien(k) : powl(10.0L, k); }

} // namespace

// ---- t_schuiven ----

t_schuif* t_schuiven::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw RangeError("lijstindex buiten bereik");
    return items_[size_t(i)];
}

// Takes out every entry equal to `s`, or nothing when it is absent. The object itself is not
// deleted.
void t_schuiven::Remove(t_schuif* s) { items_.erase(std::remove(items_.begin(), items_.end(), s), items_.end()); }

void t_schuiven::Delete(int i)
{
    if (i < 0 || i >= Count())
        throw RangeError("lijstindex buiten bereik");
    // The entries behind it move down one place, so their indexes change.
    items_.erase(items_.begin() + i);
}

// ---- Step table and ranges ----

// Steps on the scale 12..120 for about `mode` intervals; each row lists the
// upper end of a span of k and its step.
void kiesstap(int mode, int& stap, ext r)
{
    // `stap` is left alone when `r` is not finite, below 12 or past the table, so the caller must
    // give it a value first. Example: mode 5 with r = 45 falls in the row up to 59 and gives step
    // 10. Modes outside 1 to 7 use the last table.
    struct span {
        int tot, stap;
    };
    static const std::vector<span> mode1 = {{22, 10}, {35, 20}, {50, 30}, {70, 40}, {90, 50}, {120, 70}};
    static const std::vector<span> mode2 = {{21, 5}, {30, 10}, {59, 20}, {70, 25}, {95, 30}, {129, 40}};
    static const std::vector<span> mode34 = {{24, 5}, {49, 10}, {79, 20}, {99, 25}, {129, 30}};
    static const std::vector<span> mode5 = {{14, 2}, {29, 5}, {59, 10}, {99, 20}, {129, 30}};
    static const std::vector<span> mode6 = {{16, 2}, {34, 5}, {69, 10}, {129, 20}};
    static const std::vector<span> mode7 = {{18, 2}, {40, 5}, {79, 10}, {129, 20}};
    static const std::vector<span> anders = {{23, 2}, {59, 5}, {109, 10}, {130, 20}};
    if (!std::isfinite(r))
        return;
    const ext k = truncl(r);
    const std::vector<span>& tabel = mode == 1 ? mode1
                                     : mode == 2 ? mode2
                                     : mode == 3 || mode == 4 ? mode34
                                     : mode == 5 ? mode5
                                     : mode == 6 ? mode6
                                     : mode == 7 ? mode7
                                                 : anders;
    if (k < 12)
        return;
    for (const span& s : tabel)
        if (k <= s.tot) {
            stap = s.stap;
            return;
        }
}

void rondbereik(int mode, ext& start, ext lo, ext hi, ext& stap)
{
    const ext bereik = hi - lo;
    if (!bruikbaar(lo) || !bruikbaar(hi) || !(bereik > 0)) {
        // No range to divide: begin at the low end, or at 0 when that is missing, with step 1.
        start = bruikbaar(lo) ? lo : 0;
        stap = 1;
        return;
    }
    // Brings the range to above 12 and at most 120, where the step table applies, and keeps the
    // factor in f. Example for mode 5: 0.3 to 4.8 has range 4.5, so r = 45 and f = 0.1; the table
    // gives 10, and the step becomes 1.
    ext r = bereik, f = 1;
    if (r > 120) {
        while (r > 120) {
            r /= 10;
            f *= 10;
        }
    } else {
        // A range near the smallest reals would take the factor to 0.
        while (r <= 12 && f > std::numeric_limits<ext>::min()) {
            r *= 10;
            f /= 10;
        }
    }
    // lo rounded to a multiple of 10 f, as its text with no decimals.
    start = roundl(fabsl(lo) / (10 * f)) * 10 * f;
    if (lo < 0)
        start = -start;
    int s = 10;
    kiesstap(mode, s, r);
    stap = s * f;
    // Moves the start to the first tick clearly above lo: down while it is more than a tenth of
    // the range above it, then up until it is past it. A tick on lo itself is passed over: 10 to
    // 55 in mode 5 starts at 20. The bound ends the loop when a step is too small to change the
    // start.
    for (int i = 0; i < maxstappen && start > lo + 0.1L * bereik; ++i)
        start -= stap;
    for (int i = 0; i < maxstappen && start <= lo + 0.001L * bereik; ++i)
        start += stap;
}

// Divides lo..hi into `aantal` steps from `eerste`, at or below lo, to an end above hi. Example
// with 0 decimals: 3 to 47 has range 44, which gives step 5, first tick 0, second 5 and 10 steps,
// so the scale ends at 50.
void bepaalasindeling(int decimalen, ext& eerste, ext& tweede, ext lo, ext hi, int& aantal)
{
    const int d = std::clamp(decimalen, 0, 18);
    if (!bruikbaar(lo) || !bruikbaar(hi)) {
        eerste = 0;
        tweede = 1;
        aantal = 1;
        return;
    }
    if (hi < lo)
        std::swap(lo, hi);
    const ext bereik = hi - lo;
    const ext eenheid = machtvantien(-d);
    ext stap = eenheid;
    // A range under five units of the last decimal keeps that unit as its step, as finer ticks
    // would not show in the labels.
    if (!(bereik < 5 * eenheid)) {
        // The logarithm may be just off near a power of ten; the loops below correct k. Above 1
        // the power stays strictly under the range, so 100 gives k = 1 and step 20; up to 1 it may
        // equal it, so 1 gives k = 0 and step 0.2.
        int k = int(floorl(log10l(bereik)));
        if (bereik > 1) {
            while (tienmacht(k) >= bereik)
                --k;
            while (tienmacht(k + 1) < bereik)
                ++k;
        } else {
            while (tienmacht(k) > bereik)
                --k;
            while (tienmacht(k + 1) <= bereik)
                ++k;
        }
        const ext eenheidk = tienmacht(k - 1);
        const ext q = bereik / eenheidk;
        const int m = q < 15 ? 2 : q < 20 ? 3 : q < 45 ? 5 : q < 80 ? 10 : 20;
        stap = m * eenheidk;
        const ext afgerond = afronden(d, stap);
        // A step that rounds to 0 keeps its unrounded value, because it is divided by below.
        if (afgerond > 0 && std::isfinite(afgerond))
            stap = afgerond;
    }
    // Rounding to the nearest multiple can land above lo; then one step back.
    eerste = nearbyintl(lo / stap) * stap;
    if (eerste > lo)
        eerste -= stap;
    for (int i = 0; i < maxstappen && eerste + stap < lo; ++i)
        eerste += stap;
    tweede = eerste + stap;
    int n = naarint(nearbyintl((hi - eerste) / stap), 0, maxstrepen);
    // The estimate is corrected until the last tick is just above hi, so a hi that falls on a tick
    // still gets one more step.
    for (int i = 0; i < maxstappen && eerste + n * stap <= hi; ++i)
        ++n;
    for (int i = 0; i < maxstappen && n > 1 && eerste + (n - 1) * stap > hi; ++i)
        --n;
    aantal = std::max(1, n);
}

// A round axis end above x, for an axis from 0: 47 gives 50, and 50 itself gives 60. Zero,
// negative and unusable values come back unchanged.
ext mooiemaximum(ext x)
{
    if (!(x > 0) || !bruikbaar(x))
        return x;
    ext eerste = 0, tweede = 0;
    int aantal = 0;
    bepaalasindeling(aantaldecimalen(x), eerste, tweede, 0, x, aantal);
    return eerste + aantal * (tweede - eerste);
}

// ---- t_as ----

void t_as::bepaalschaal(TCanvas& canvas, bool herhaal)
{
    // Changes the axis's own limits when they are missing, reversed or too close together; a
    // caller that needs its exact limits must set them again afterwards.
    maakbereikbruikbaar(minimum, maximum);
    const ext r = maximum - minimum;
    const asfontkeuze font(canvas, kleinfont());
    const int hoogte = regelhoogte > 0 ? regelhoogte : canvas.TextHeight("h");
    // a bounds the range that still gets a tick at each whole number, b is the number of intervals
    // aimed at. Both go down by one after a pass whose labels do not fit, for at most eight
    // passes; without `herhaal` the first pass stands.
    int a = 10, b = 5;
    for (;;) {
        ext start = 0, st = 1;
        // A short range of modest numbers gets step 1: 1 to 7 is ticked at 1, 2, 3 and so on.
        if (r >= 4 && r < a + 1 && fabsl(maximum) < 99) {
            start = truncl(minimum);
        } else if (minimum <= 0 && 0 <= maximum) {
            // Zero is always a tick: scale the larger side, then step down.
            ext q = maximum / r;
            // The larger side gets its share of the intervals. For -20 to 80 in the first pass q =
            // 0.8, so mode 4 on 0 to 80 gives step 25; -25 lies outside, and the ticks are 0, 25,
            // 50 and 75.
            if (q > 0.5L) {
                rondbereik(int(nearbyintl(q * b)), start, 0, maximum, st);
            } else {
                q = 1 - q;
                rondbereik(int(nearbyintl(q * b)), start, minimum, 0, st);
            }
            start = 0;
            for (int i = 0; i < maxstappen && start - st >= minimum - 0.001L * r; ++i)
                start -= st;
        } else {
            rondbereik(b, start, minimum, maximum, st);
        }
        // Truncation can put the start below the axis, as 0 for a minimum of 0.5; the first tick
        // then moves up one step.
        if (start < minimum - 0.0001L * r)
            start += st;
        eerstestreep = start;
        stap = st;
        // Counts the steps after the first tick, so there is one tick more than this.
        aantalstrepen = naarint(truncl((maximum - start) / st), 0, maxstrepen);

        bool past = true;
        if (horizontaal) {
            // The length is shared among the ticks, and each label must fit in one share. Labels
            // at the very end of the range are not tested.
            const int ruimte = int(lroundl(ext(x2 - x1) / (aantalstrepen + 1) + printerletterbreedte));
            for (int i = 0; i <= aantalstrepen && past; ++i) {
                const ext v = start + i * st;
                if (v >= maximum - 0.001L * r)
                    break;
                past = canvas.TextWidth(getalnaartekst(-1, v)) <= ruimte;
            }
        } else if (aantalstrepen > 0) {
            // On a vertical axis the line height must be less than the distance between ticks: 120
            // pixels with 4 steps leave 30.
            past = hoogte < ext(y2 - y1) / aantalstrepen;
        }
        --a;
        --b;
        if (past || a <= 2 || !herhaal)
            break;
    }
}

tasindeling t_as::berekenindeling(TCanvas& canvas, bool labels)
{
    const asfontkeuze font(canvas, kleinfont());
    // maakindeling() centres the labels of a vertical axis with this height, so it is measured
    // first and in the axis font.
    regelhoogte = canvas.TextHeight("h");
    return maakindeling(canvas, labels);
}

// Expects the axis font on the canvas and regelhoogte up to date. Besides returning the ticks it
// sets eerstepixel and pixelstap, and for an even division or an unusable step also stap and
// eerstestreep.
tasindeling t_as::maakindeling(TCanvas& canvas, bool labels)
{
    tasindeling uit;
    const ext r = maximum - minimum;
    const ext lengte = horizontaal ? ext(x2 - x1) : ext(y2 - y1);
    if (!bruikbaar(minimum) || !bruikbaar(maximum) || r == 0 || !std::isfinite(r)) {
        // No scale to show: the line alone, every value at the low end.
        pixelstap = 0;
        eerstepixel = horizontaal ? x1 : y2;
        return uit;
    }
    int n = aantalstrepen;
    // stap need not be set for an even division, so it is not divided by then. A zero, negative or
    // unusable step falls back to the even division below.
    const ext q = gelijkeverdeling ? 0 : r / stap;
    if (gelijkeverdeling || !(std::isfinite(q) && q >= 0) || !bruikbaar(eerstestreep)) {
        stap = r / std::max(1, aantalstrepen);
        eerstestreep = minimum;
        eerstepixel = horizontaal ? x1 : y2;
    } else {
        // Counted anew from the range and the step, so repeated calls do not add up. The one extra
        // makes sure the last tick is not missed; a tick past the end is dropped in the loop.
        aantalstrepen = naarint(truncl(q), 0, maxstrepen) + 1;
        n = aantalstrepen;
        eerstepixel = horizontaal ? x1 + (eerstestreep - minimum) / r * lengte
                                  : y2 - (eerstestreep - minimum) / r * lengte;
    }
    // Pixels grow downwards, so a vertical axis steps in the negative direction. Example: 0 to 100
    // over pixels 50 to 250 with first tick 20 and step 25 starts at pixel 90 and steps by 50.
    pixelstap = (horizontaal ? 1 : -1) * stap / r * lengte;
    n = std::min(n, maxstrepen);

    const int teksthoogte = canvas.TextHeight("h");
    bool eerstelabel = true;
    int vorigepixel = 0, vorigebreedte = 0;
    for (int i = 0; i <= n; ++i) {
        tasstreep s;
        s.waarde = eerstestreep + i * stap;
        // Computed from the first tick each time, so that rounding to pixels does not build up
        // along the axis.
        const ext plek = eerstepixel + i * pixelstap;
        s.pixel = begrensint(plek);
        if (horizontaal ? (s.pixel > x2 || s.pixel < x1) : (s.pixel < y1 || s.pixel > y2))
            continue;
        s.tekst = strepentekst(s.waarde);
        if (labels) {
            s.labelbreedte = canvas.TextWidth(s.tekst);
            if (horizontaal) {
                // Left out when it would touch the last label drawn.
                s.metlabel = eerstelabel || s.pixel - vorigepixel - labelafstand > (s.labelbreedte + vorigebreedte) / 2;
                s.labelx = s.pixel - s.labelbreedte / 2;
                s.labely = andersom ? y1 - teksthoogte - labelafstand : y1 + labelafstand;
                if (s.metlabel) {
                    // Only a label that is drawn counts as the previous one; a skipped label takes
                    // no room.
                    eerstelabel = false;
                    vorigepixel = s.pixel;
                    vorigebreedte = s.labelbreedte;
                }
            } else {
                s.metlabel = true;
                s.labelx = andersom ? x1 + 5 : x1 - 7 - s.labelbreedte;
                s.labely = s.pixel - regelhoogte / 2;
                // teken() places the title of a vertical axis to the left of this width.
                uit.breedstelabel = std::max(uit.breedstelabel, s.labelbreedte);
            }
        }
        uit.strepen.push_back(std::move(s));
    }
    return uit;
}

void t_as::teken(TCanvas& canvas, bool lijn, bool labels, const std::string& titel)
{
    {
        const asfontkeuze font(canvas, kleinfont());
        regelhoogte = canvas.TextHeight("h");
        const tasindeling indeling = maakindeling(canvas, labels);
        if (lijn) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        }
        // `andersom` turns the ticks to the other side: up instead of down, right instead of left.
        const int richting = andersom ? -1 : 1;
        for (const tasstreep& s : indeling.strepen) {
            // A line leaves out its end, so one more to reach past the axis.
            if (horizontaal) {
                canvas.MoveTo(s.pixel, y1);
                canvas.LineTo(s.pixel, y1 + richting * (strepenlengte + 1));
            } else {
                canvas.MoveTo(x1, s.pixel);
                canvas.LineTo(x1 - richting * (strepenlengte + 1), s.pixel);
            }
            if (s.metlabel)
                canvas.TextOut(s.labelx, s.labely, s.tekst);
        }
        if (pijl) {
            const int h = regelhoogte, d = regelhoogte / 3;
            const TBrush penseel = canvas.Brush;
            canvas.Brush = {clBlack, bsSolid};
            if (horizontaal) {
                int punt = x2;
                // When the last tick lies closer to the end than the arrow is long, the tip moves
                // onto that tick.
                if (!indeling.strepen.empty() && x2 - indeling.strepen.back().pixel < h)
                    punt = indeling.strepen.back().pixel;
                canvas.Polygon({{punt, y1}, {punt - h, y1 - d}, {punt - h, y1 + d}});
            } else {
                canvas.Polygon({{x1, y1}, {x1 - d, y1 + h}, {x1 + d, y1 + h}});
            }
            canvas.Brush = penseel;
            canvas.Brush.Color = clWhite;
        }
        if (labels && !titel.empty()) {
            if (horizontaal) {
                canvas.TextOut(x2 - canvas.TextWidth(titel), y1 + canvas.TextHeight("h") + 5, titel);
            } else {
                const int x = x2 - indeling.breedstelabel - canvas.TextWidth("hh") - 10;
                // One character stands upright; a longer title is turned to read upwards along the
                // axis.
                if (aantalcodepunten(titel) == 1)
                    canvas.TextOut(x, y1, titel);
                else {
                    // A title longer than the axis is shortened with dots
                    // rather than run past its foot into the labels below.
                    std::string kort;
                    tekstinpassen(titel, canvas, std::max(0, y2 - y1), kort);
                    // Turned text begins at its foot, so it starts its own width below the top and
                    // ends level with y1.
                    tekenschuinetekst(canvas, x, y1 + canvas.TextWidth(kort), kort, 90);
                }
            }
        }
    }
    // The block above has put the caller's font back; the canvas is left with the small font all
    // the same, so a caller that needs its own font must keep it.
    canvas.Font = kleinfont();
}

// The width of the widest tick label plus that of "hh" as space; with an unusable range just that
// space. It measures the step and first tick as they are now, so a scale chosen later can need
// another width. For an even division it sets both itself.
int t_as::geeflabelbreedte(TCanvas& canvas)
{
    const asfontkeuze font(canvas, kleinfont());
    const ext r = maximum - minimum;
    int breedst = 0;
    if (bruikbaar(minimum) && bruikbaar(maximum) && std::isfinite(r) && r != 0) {
        if (gelijkeverdeling) {
            stap = r / std::max(1, aantalstrepen);
            eerstestreep = minimum;
        }
        const int n = std::min(aantalstrepen, maxstrepen);
        if (std::isfinite(stap) && bruikbaar(eerstestreep))
            for (int i = 0; i <= n; ++i)
                breedst = std::max(breedst, canvas.TextWidth(strepentekst(eerstestreep + i * stap)));
    }
    return breedst + canvas.TextWidth("hh");
}

// Draws the axis with the texts of the variable's own labels at their values instead of computed
// ticks. Without labels or a usable range just the line appears. Labels outside the axis are
// skipped, but overlapping ones are not.
void t_as::tekenmetlabels(TCanvas& canvas, const tvariabele& variabele)
{
    {
        const asfontkeuze font(canvas, kleinfont());
        regelhoogte = canvas.TextHeight("h");
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        const ext r = maximum - minimum;
        const bool metlabels = variabele.indeling && variabele.indeling->labels;
        if (bruikbaar(minimum) && bruikbaar(maximum) && std::isfinite(r) && r != 0 && metlabels) {
            pixelstap = (x2 - x1) / r;
            // Here this is the pixel of value 0, not of the first tick as in maakindeling().
            // Example: 1 to 5 over pixels 100 to 300 gives 50 pixels a unit and zero at 50, so
            // value 3 comes at 200.
            eerstepixel = x1 - pixelstap * minimum;
            for (const auto& l : variabele.indeling->labels->items()) {
                const int x = begrensint(eerstepixel + l->waarde * pixelstap);
                if (x > x2 || x < x1)
                    continue;
                canvas.MoveTo(x, y1);
                canvas.LineTo(x, y1 + strepenlengte + 1);
                canvas.TextOut(x - canvas.TextWidth(l->tekst) / 2, y1 + labelafstand, l->tekst);
            }
        }
    }
    canvas.Font = kleinfont();
}

int t_as::geefpixel(ext waarde) const
{
    // An unusable range puts every value at the low end. A value outside the range gives a pixel
    // beyond the axis, so the caller has to clip or skip it. Example: 20 on a vertical axis of 0
    // to 50 over pixels 10 to 210 gives 210 - 80 = 130.
    const ext r = maximum - minimum;
    if (!bruikbaar(minimum) || !bruikbaar(maximum) || !std::isfinite(r) || r == 0)
        return horizontaal ? x1 : y2;
    if (horizontaal)
        return begrensint(x1 + (waarde - minimum) / r * (x2 - x1));
    return begrensint(y2 - (waarde - minimum) / r * (y2 - y1));
}

// The reverse of geefpixel(): pixel 130 in that example gives 0.4 of the range, 20. An axis
// without length gives its minimum, or 0 when that is missing.
ext t_as::geefwaarde(int pixel) const
{
    const int lengte = horizontaal ? x2 - x1 : y2 - y1;
    if (lengte == 0 || !bruikbaar(minimum) || !bruikbaar(maximum))
        return bruikbaar(minimum) ? minimum : 0;
    const ext deel = horizontaal ? ext(pixel - x1) / lengte : ext(y2 - pixel) / lengte;
    return minimum + deel * (maximum - minimum);
}

// ---- t_assen ----

t_assen::t_assen()
{
    xas.horizontaal = true;
    xas.aantalstrepen = 5;
    yas.aantalstrepen = 5;
}

void t_assen::bepaalschaal(bool herhaal)
{
    // Without a canvas the labels are measured on a temporary one.
    TCanvas meten;
    TCanvas& c = canvas ? *canvas : meten;
    xas.bepaalschaal(c, herhaal);
    yas.bepaalschaal(c, herhaal);
}

void t_assen::verdeelpanelen()
{
    const int n = std::max(1, aantalpanelen);
    // Six panels get 3 columns and (6 + 2) / 3 = 2 rows. From 17 panels on there are 5 columns and
    // the rows keep growing.
    kolommen = n == 1 ? 1 : n <= 4 ? 2 : n <= 9 ? 3 : n <= 16 ? 4 : 5;
    const int rijen = n == 1 ? 1 : (n + kolommen - 1) / kolommen;
    // Each column keeps a label width twice beside its plot. With width 700, label width 20, left
    // margin 30 and 3 columns, 530 pixels remain, 176 a plot. A chart too small for its margins
    // gets plots of size 0, not a negative one.
    plotbreedte = std::max(0, (breedte - 2 * labelbreedte * kolommen - linkermarge - labelbreedte) / kolommen);
    plothoogte = std::max(0, (hoogte - bovenmarge - 2 * tussenruimte * rijen - tussenruimte - ondermarge) / rijen);
    panelbreedte = 2 * labelbreedte + plotbreedte;
    panelhoogte = 2 * tussenruimte + plothoogte;
}

// Uses the sizes from verdeelpanelen(), which must have run. Panels are numbered from 0, row by
// row: with 3 columns panel 4 comes in row 1, column 1. A negative number stands for the chart as
// a whole and takes the first place.
void t_assen::plaatsassen(int panel)
{
    const int k = std::max(1, kolommen);
    const int p = std::max(0, panel);
    const int rij = p / k, kolom = p % k;
    xas.x1 = linkermarge + labelbreedte + kolom * panelbreedte;
    xas.x2 = xas.x1 + plotbreedte;
    xas.y1 = xas.y2 = (rij + 1) * panelhoogte + bovenmarge;
    yas.x1 = yas.x2 = xas.x1;
    yas.y2 = xas.y1;
    yas.y1 = xas.y1 - plothoogte;
}

void t_assen::teken(int panel, bool kleurvlak, bool legenda, bool xlabels, bool ylabels, const std::string& xtitel,
                    const std::string& ytitel, const std::vector<std::string>& namen)
{
    // Done also without a canvas, so the pixel ends are right for callers that only compute.
    plaatsassen(panel);
    if (!canvas)
        return;
    TCanvas& c = *canvas;
    xas.teken(c, false, xlabels, xtitel);
    yas.teken(c, false, ylabels, ytitel);
    tekenkader();
    const TBrush penseel = c.Brush;
    const int rh = regelhoogte;
    // A numbered panel gets its colour box and name above the plot; the chart as a whole gets a
    // legend of all names along the bottom. The box size is regelhoogte, which bepaalregelhoogte()
    // must have set.
    if (panel >= 0 && kleurvlak) {
        const int links = xas.x1, onder = yas.y1 - 4, boven = onder - rh;
        // Past the last group colour the colours start again from the first.
        c.Brush = {groepkleuren[size_t(panel) % groepkleuren.size()], bsSolid};
        c.Rectangle(links, boven, links + rh, onder);
        c.Brush = {clWhite, bsSolid};
        const std::string naam = size_t(panel) < namen.size() ? namen[size_t(panel)] : std::string();
        c.TextOut(links + rh + 3, boven, " " + naam + " ");
    } else if (panel < 0 && legenda && !namen.empty()) {
        const int aantal = int(namen.size());
        for (int i = 0; i < aantal; ++i) {
            // Equal slots: 4 names over 600 pixels start at 0, 150, 300 and 450. The product is
            // taken in 64 bits before dividing, so it does not overflow.
            const int x = int(int64_t(i) * breedte / aantal);
            c.Brush = {groepkleuren[size_t(i) % groepkleuren.size()], bsSolid};
            c.Rectangle(x, hoogte - rh, x + rh, hoogte);
            c.Brush = {clBtnFace, bsSolid};
            c.TextOut(x + 2 * rh, hoogte - rh, namen[size_t(i)]);
        }
    }
    c.Brush = penseel;
}

void t_assen::bepaalregelhoogte()
{
    TCanvas meten;
    TCanvas& c = canvas ? *canvas : meten;
    c.Font = kleinfont();
    const TTextMetric m = c.TextMetrics();
    regelhoogte = m.Height + m.ExternalLeading;
    // A height above 0 makes bepaalschaal() use it instead of measuring; drawing an axis replaces
    // it by the height of the axis font.
    xas.regelhoogte = regelhoogte;
    yas.regelhoogte = regelhoogte;
}

void t_assen::tekenkader()
{
    if (canvas)
        ::tekenkader({xas.x1, yas.y1, xas.x2, xas.y2}, *canvas);
}

void t_assen::tekenraster()
{
    if (!canvas)
        return;
    // The ticks are computed the same way as in teken(), so the lines meet them. Ticks on the two
    // ends are left out, where the frame runs. The pen is black afterwards, whatever it was
    // before.
    for (const tasstreep& s : yas.berekenindeling(*canvas, false).strepen) {
        if (s.pixel <= yas.y1 || s.pixel >= yas.y2)
            continue;
        canvas->Pen.Color = clSilver;
        canvas->MoveTo(yas.x1, s.pixel);
        canvas->LineTo(xas.x2, s.pixel);
    }
    canvas->Pen.Color = clBlack;
}

// The curve as a closed outline on the base line, or empty when sigma is too small or a limit is
// unusable. Heights are measured from the foot of the vertical axis as if it began at 0; its
// minimum plays no part.
std::vector<QPoint> t_assen::berekendichtheid(bool cumulatief, ext mu, ext sigma) const
{
    const ext rx = xas.maximum - xas.minimum;
    if (!(sigma > tienmacht(minsigma10)) || !bruikbaar(sigma) || !bruikbaar(mu) || !bruikbaar(xas.minimum) ||
        !bruikbaar(xas.maximum) || !std::isfinite(rx) || rx == 0 || !bruikbaar(yas.maximum) || yas.maximum == 0 ||
        !std::isfinite(krommefactor))
        return {};
    const ext sx = (xas.x2 - xas.x1) / rx;
    const ext verschuiving = xas.x1 - sx * xas.minimum;
    // Pixels per unit of height, negative because up is towards smaller pixels. With 200 pixels
    // for a maximum of 0.5 and factor 1 this is -400; for sigma 1 the division below makes it
    // about -160, so the top lies 160 pixels above the base.
    ext schaal = ext(yas.y1 - yas.y2) / yas.maximum * krommefactor;
    if (!cumulatief)
        schaal /= sqrtl(2 * std::numbers::pi_v<ext>) * sigma;
    const int basis = yas.y2;

    std::vector<QPoint> punten;
    // The 101 curve points and the two base points that close the outline.
    punten.reserve(krommepunten + 3);
    punten.emplace_back(xas.x1, basis);
    for (int k = 0; k <= krommepunten; ++k) {
        ext x, h;
        if (cumulatief) {
            x = xas.minimum + rx * k / krommepunten;
            h = normverdeling((x - mu) / sigma);
        } else {
            // Points lie closer together near the mean.
            const ext t = ext(k - krommepunten / 2) * (k - krommepunten / 2) / 2500;
            // t runs from 1 at k = 0 to 0 at k = 50 and back to 1 at k = 100, so the curve goes
            // from the minimum through the mean to the maximum. At k = 40 it is 0.04, already
            // close to the mean.
            x = mu + t * ((k <= krommepunten / 2 ? xas.minimum : xas.maximum) - mu);
            const ext z = (x - mu) / sigma;
            h = fabsl(z) > krommegrens ? 0 : expl(-z * z / 2);
        }
        punten.emplace_back(begrensint(sx * x + verschuiving), begrensint(basis + h * schaal));
    }
    punten.emplace_back(xas.x2, basis);
    return punten;
}

void t_assen::tekendichtheid(bool cumulatief, TColor kleur, ext mu, ext sigma, bool vullen)
{
    const std::vector<QPoint> punten = berekendichtheid(cumulatief, mu, sigma);
    if (!canvas || punten.empty())
        return;
    TCanvas& c = *canvas;
    const TPen pen = c.Pen;
    const TBrush penseel = c.Brush;
    const std::optional<TRect> clip = c.ClipRect();
    // The curve stays inside the plot, also for a mean outside the axis and
    // for a peak above the axis's top (a small sigma).
    TRect binnen{xas.x1, yas.y1, xas.x2 + 1, yas.y2 + 1};
    // Narrowed to the clip area already in force, so the curve does not draw outside what the
    // caller allowed.
    if (clip)
        binnen = {std::max(binnen.Left, clip->Left), std::max(binnen.Top, clip->Top),
                  std::min(binnen.Right, clip->Right), std::min(binnen.Bottom, clip->Bottom)};
    c.SetClipRect(binnen);
    c.Pen.Width = 1;
    if (vullen) {
        c.Brush = {kleur, bsSolid};
        c.Polygon(punten);
    } else {
        c.Pen.Color = kleur;
        c.Polyline(punten);
    }
    // Puts back the caller's clip area, or none if there was none; pen and brush follow.
    if (clip)
        c.SetClipRect(*clip);
    else
        c.ResetClip();
    c.Pen = pen;
    c.Brush = penseel;
}
