/*
 * Draws the spinner wheels and, in a separate pass, the pointers turning over them.
 * `schikspinners` first fixes the radius, spacing and range of wheels in view;
 * `tekenspinnerschijven` then paints each of those wheels as a colour, number or distribution disc
 * and returns the layout. `tekenspinnerwijzers` takes that layout, copies the finished disc
 * picture and adds pointers and outcome texts, so a new pointer position needs no new disc. Discs
 * place everything by a fraction of a turn, clockwise from 12 o'clock, and a pointer at angle 2 pi
 * r points at fraction r, which is what makes the picture agree with the outcome.
 */
#include "modules/generators/spinnertekening.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/numbertext.h"
#include "core/specfun.h"

namespace {

const ext sptpi = std::acos(static_cast<ext>(-1));

// Wheels with more labels than this get a coarser scale: a label every few
// pixels would only blot the rim.
constexpr int64_t sptmaxlabels = 100;

// Copies the canvas pen and brush to the Qt painter, needed because `tekenspinnersector` draws on
// the painter directly. Width 0 is Qt's cosmetic pen, one pixel wide under any scaling.
void sptpenseel(TCanvas& c, QPainter& p)
{
    if (c.Pen.Style == psClear) {
        p.setPen(Qt::NoPen);
    } else {
        QPen pen(kleurvanbgr(c.Pen.Color));
        pen.setWidth(c.Pen.Width <= 1 ? 0 : c.Pen.Width);
        p.setPen(pen);
    }
    p.setBrush(c.Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(kleurvanbgr(c.Brush.Color)));
}

void sptcirkel(TCanvas& c, int cx, int cy, int r) { c.Ellipse(cx - r, cy - r, cx + r, cy + r); }

// Covers the point where the sectors meet, so it has to come after the disc. It leaves the brush
// white for what is drawn next.
void sptnaaf(TCanvas& c, int cx, int cy)
{
    c.Pen = TPen{};
    c.Brush.Color = clBlack;
    sptcirkel(c, cx, cy, 5);
    c.Brush.Color = clWhite;
}

// A tick without text, 5 pixels long against the 10 of `tekenspinnermarkering`, so labelled places
// stand out.
void sptstreepje(TCanvas& c, int cx, int cy, int straal, ext a)
{
    const QPoint p = spinnerpunt(cx, cy, straal, a);
    const QPoint q = spinnerpunt(cx, cy, straal + 5, a);
    c.MoveTo(p.x(), p.y());
    c.LineTo(q.x(), q.y());
}

// Puts the text at the middle of the sector f1 to f2. Averaging the two angles equals taking the
// angle of the mean fraction, since the angle is linear in it. Without `bezet` the text is drawn
// even where it overlaps another.
void sptlabel(TCanvas& c, int cx, int cy, int straal, ext f1, ext f2, const std::string& tekst,
              std::vector<TRect>* bezet = nullptr)
{
    c.Brush.Color = clWhite;
    tekenspinnermarkering(c, cx, cy, straal, tekst,
                          (spinnerhoekvanfractie(f1) + spinnerhoekvanfractie(f2)) / 2, bezet);
}

void sptkleurschijf(TCanvas& c, const tspinner& d, const tspinnerschikking& s, int cx, int cy)
{
    const int T = d.aantalballen;
    if (T <= 0)
        return;
    const auto& kleuren = spinnerkleuren();
    // An entry outside the list, or a colour index outside the colour list, gives grey instead of
    // reading out of bounds.
    auto kleurvan = [&](int32_t entry) {
        const int32_t k = entry >= 0 && entry < static_cast<int32_t>(d.ballen.size()) ? d.ballen[entry].kleur : -1;
        return k >= 0 && k < static_cast<int32_t>(kleuren.size()) ? kleuren[k].kleur : clGray;
    };
    c.Pen = TPen{};
    // Shuffled positions need a table with one entry per ball; with any other size the wheel falls
    // back to the colours in list order.
    if (d.willekeurigeposities && static_cast<int>(d.kleursectoren.size()) == T) {
        for (int j = 0; j < T; ++j) {
            c.Brush.Color = kleurvan(d.kleursectoren[j]);
            tekenspinnersector(c, cx, cy, s.straal, ext(j) / T, ext(j + 1) / T);
        }
    } else {
        // `o` counts the balls already placed. With T = 6 and counts 2 and 4 the sectors are 0 to
        // 2/6 and 2/6 to 1. Negative counts are taken as 0.
        int o = 0;
        for (size_t e = 0; e < d.ballen.size(); ++e) {
            const int a = std::max(0, d.ballen[e].aantal);
            if (a == 0)
                continue;
            c.Pen = TPen{};
            c.Brush.Color = kleurvan(static_cast<int32_t>(e));
            tekenspinnersector(c, cx, cy, s.straal, ext(o) / T, ext(o + a) / T);
            // On small wheels dotted radii split a colour's sector into single balls: for counts 2
            // and 4 they stand at 1/6, 3/6, 4/6 and 5/6.
            if (T <= 20 && a > 1) {
                c.Pen.Style = psDot;
                for (int m = 1; m < a; ++m) {
                    const QPoint q = spinnerpunt(cx, cy, s.straal, spinnerhoekvanfractie(ext(o + m) / T));
                    c.MoveTo(cx, cy);
                    c.LineTo(q.x(), q.y());
                }
                c.Pen.Style = psSolid;
            }
            o += a;
        }
    }
    c.Brush.Color = clWhite;
}

void sptgetalschijf(TCanvas& c, const tspinner& d, const tspinnerschikking& s, int cx, int cy)
{
    const int M = d.aantalgetallen;
    if (M <= 0)
        return;
    c.Pen = TPen{};
    const int W = static_cast<int>(d.waarden.size());
    // The shuffled branch indexes `waarden` with these entries unchecked, so one entry out of
    // range or a wrong table size sends the wheel to the ordered branch.
    const bool tabelgoed = static_cast<int>(d.getalsectoren.size()) == d.aantalgetalsectoren &&
                           std::all_of(d.getalsectoren.begin(), d.getalsectoren.end(), [W](int g) { return g >= 0 && g < W; });
    if (d.willekeurigeposities && tabelgoed) {
        for (int j = 0; j < d.aantalgetalsectoren; ++j) {
            const int g = d.getalsectoren[j];
            c.Brush.Color = spinnerpalet[g % 10];
            tekenspinnersector(c, cx, cy, s.straal, ext(j) / M, ext(j + 1) / M);
        }
        // A second pass, so that no sector is painted over a label drawn earlier.
        for (int j = 0; j < d.aantalgetalsectoren; ++j)
            sptlabel(c, cx, cy, s.straal, ext(j) / M, ext(j + 1) / M, getalkort(-1, d.waarden[d.getalsectoren[j]]));
    } else {
        // Each value gets one sector as wide as its frequency: frequencies 2, 1, 1 with M = 4 give
        // 0 to 0.5, 0.5 to 0.75 and 0.75 to 1. The colours repeat with period `k`, chosen so that
        // the last sector differs from the first, its neighbour at 12 o'clock.
        const int k = spinnerkleurstap(static_cast<int>(d.waarden.size()));
        int o = 0;
        for (size_t j = 0; j < d.waarden.size() && j < d.frequenties.size(); ++j) {
            c.Brush.Color = spinnerpalet[(static_cast<int>(j) % k) % 13];
            tekenspinnersector(c, cx, cy, s.straal, ext(o) / M, ext(o + d.frequenties[j]) / M);
            sptlabel(c, cx, cy, s.straal, ext(o) / M, ext(o + d.frequenties[j]) / M, getalkort(-1, d.waarden[j]));
            o += d.frequenties[j];
        }
    }
    c.Brush.Color = clWhite;
}

void sptverdelingschijf(TCanvas& c, const tspinnerbeeld& b, const tspinnerschikking& s, int cx, int cy,
                        const TRect& titel)
{
    const tspinnerverdeling& v = b.verdeling;
    const int R = s.straal;
    // Long values close together (a narrow normal far from 0, a wide
    // discrete range meeting itself at 12 o'clock) keep their ticks but
    // leave out a text that would cover one drawn already.
    std::vector<TRect> bezet{titel};
    c.Pen = TPen{};
    c.Brush.Color = clWhite;
    switch (v.soort) {
    case spinneruniformcontinu: {
        const ext bereik = v.tot - v.van;
        // Written as a negation so that a NaN range is refused too, as well as an empty or
        // reversed one.
        if (!(bereik > 0))
            break;
        ext eerste = 0, tweede = 1;
        int aantal = 11;
        bepaalasindeling(3, eerste, tweede, v.van, v.tot, aantal);
        const ext stap = tweede - eerste;
        if (!(stap > 0))
            break;
        // Ticks come from `eerste + k * stap` and not from repeated adding, so rounding errors do
        // not build up. The margin of a billionth of a step keeps a tick that rounding puts just
        // below `van`, and drops one just below `tot`. From 0 to 1 in steps of 0.1 the last tick
        // is 0.9.
        for (int k = 0; k <= aantal + 1; ++k) {
            const ext x = eerste + k * stap;
            // The tick at `tot` would fall on that of `van` at 12 o'clock.
            if (x >= v.tot - stap * 1e-9L)
                break;
            if (x >= v.van - stap * 1e-9L)
                tekenspinnermarkering(c, cx, cy, R, getalkort(3, x), spinnerhoekvanfractie((x - v.van) / bereik), &bezet);
        }
        break;
    }
    case spinneruniformdiscreet: {
        // Counted in 64 bits, because the difference of two 32-bit bounds can overflow 32 bits. A
        // reversed range gives 0 or less and draws nothing.
        const int64_t n = int64_t(v.totheel) - v.vanheel + 1;
        if (n <= 0)
            break;
        int64_t stap = spinnerlabelstap(n - 1);
        if (stap == 1) {
            for (int64_t w = v.vanheel; w <= v.totheel; ++w) {
                const ext f1 = ext(w - v.vanheel) / n, f2 = ext(w + 1 - v.vanheel) / n;
                c.Brush.Color = clWhite;
                tekenspinnersector(c, cx, cy, R, f1, f2);
                sptlabel(c, cx, cy, R, f1, f2, std::to_string(w));
            }
            break;
        }
        // Unlabelled values get a short tick only up to 2000 values. Above that the step also
        // grows tenfold until at most `sptmaxlabels` fit: for n = 50000 it goes from 100 (500
        // labels) to 1000 (50 labels).
        const bool streepjes = n <= 2000;
        while (n / stap > sptmaxlabels)
            stap *= 10;
        auto midden = [&](int64_t w) {
            return (spinnerhoekvanfractie(ext(w - v.vanheel) / n) + spinnerhoekvanfractie(ext(w + 1 - v.vanheel) / n)) / 2;
        };
        if (streepjes) {
            for (int64_t w = v.vanheel; w <= v.totheel; ++w)
                if (w % stap != 0)
                    sptstreepje(c, cx, cy, R, midden(w));
        }
        // The first multiple of the step at or above the lower bound.
        int64_t w = v.vanheel - ((v.vanheel % stap) + stap) % stap;
        if (w < v.vanheel)
            w += stap;
        for (; w <= v.totheel; w += stap)
            tekenspinnermarkering(c, cx, cy, R, std::to_string(w), midden(w), &bezet);
        break;
    }
    // Success takes the fractions from 0 to p, matching the run's rule u < p. With p = 0 or p = 1
    // one sector is empty and skipped, and the other becomes the full disc.
    case spinnerbernoulli:
        if (!b.pgelezen || !(v.p >= 0 && v.p <= 1))
            break;
        c.Brush.Color = clLime;
        tekenspinnersector(c, cx, cy, R, 0, v.p);
        sptlabel(c, cx, cy, R, 0, v.p, "1", &bezet);
        c.Brush.Color = clRed;
        tekenspinnersector(c, cx, cy, R, v.p, 1);
        sptlabel(c, cx, cy, R, v.p, 1, "0", &bezet);
        break;
    default:
        if (!b.normaalgelezen)
            break;
        // Ticks run from z = -3 to 3 in steps of 0.1, each placed at the fraction
        // `normverdeling(z)`. Text goes with the whole z and with plus or minus 0.5 and 1.5: for
        // mu 100 and sigma 15, z = 1.5 reads 122.5. Where texts collide near 12 o'clock, the one
        // drawn first, from the low end, stays.
        for (int j = -30; j <= 30; ++j) {
            const ext z = j / ext(10);
            const ext a = spinnerhoekvanfractie(normverdeling(z));
            if (j % 10 == 0 || j == -15 || j == -5 || j == 5 || j == 15)
                tekenspinnermarkering(c, cx, cy, R, getalkort(4, v.mu + z * v.sigma), a, &bezet);
            else
                sptstreepje(c, cx, cy, R, a);
        }
        break;
    }
    c.Brush.Color = clWhite;
}

} // namespace

// Turns a clockwise fraction from 12 o'clock into the usual counterclockwise angle from 3 o'clock:
// 0 gives pi/2, 0.25 gives 0, 0.5 gives -pi/2.
ext spinnerhoekvanfractie(ext f) { return sptpi / 2 - 2 * sptpi * f; }

// The sine is subtracted because pixel rows count downwards.
QPoint spinnerpunt(int cx, int cy, ext d, ext a)
{
    return {cx + rondaf(d * std::cos(a)),
            cy - rondaf(d * std::sin(a))};
}

// Turns a point of the pointer's own frame, y along the pointer and x across it, by `hoek`
// clockwise from 12 o'clock. For `hoek` = pi/2 the point (0, L) lands at (cx + L, cy), the same
// direction as `spinnerhoekvanfractie(0.25)`. This function and that one must keep the same zero
// and direction.
QPoint spinnerwijzerpunt(int cx, int cy, ext hoek, int x, int y)
{
    const double t = static_cast<double>(sptpi - hoek);
    return {cx - rondaf(x * std::cos(t) - y * std::sin(t)),
            cy + rondaf(x * std::sin(t) + y * std::cos(t))};
}

// Works out the layout from the size alone. For 600 by 200 and five colour wheels the radius is
// 100 - 20 = 80, three wheels of 160 fit, and the remaining 120 pixels give 20 on either side of
// each wheel.
tspinnerschikking schikspinners(int w, int h, int32_t n, bool kleursoort, int positie)
{
    tspinnerschikking s;
    s.breedte = std::max(0, w);
    s.hoogte = std::max(0, h);
    n = std::max<int32_t>(n, 1);
    const int m = std::min(s.breedte, s.hoogte) / 2;
    // At least 1, which also keeps the divisions by `perwiel` and `c` below away from zero in a
    // tiny window.
    s.straal = std::max(1, m - (kleursoort ? 20 : 30));
    const int perwiel = kleursoort ? 2 * s.straal : 2 * s.straal + 40;
    s.perbeeld = std::max(1, std::min<int>(s.breedte / perwiel, n));
    s.tussenruimte = std::max(0, (s.breedte - s.perbeeld * 2 * s.straal) / (2 * s.perbeeld));
    if (s.perbeeld < n) {
        const int64_t c = 2 * int64_t(s.tussenruimte + s.straal);
        s.schuifbalk = true;
        // `c` is the pitch of the wheels: 200 pixels in the example, so scrolling ends at 5 * 200
        // - 600 = 400. The product is taken in 64 bits, and the cap at half the int range leaves
        // room for adding the width below.
        s.schuifmax = static_cast<int>(std::clamp<int64_t>(c * n - s.breedte, 0, INT32_MAX / 2));
        s.positie = std::clamp(positie, 0, s.schuifmax);
        s.eerste = static_cast<int>(s.positie / c);
        // May count in wheels just past the right edge; the drawing skips those when their clip
        // area is empty.
        s.laatste = static_cast<int>(std::min<int64_t>((s.positie + s.breedte) / c + 1, n - 1));
    } else {
        s.eerste = 0;
        s.laatste = n - 1;
    }
    return s;
}

// The smallest k from 2 up that does not divide the last index, so the last value's colour differs
// from index 0. For 7 values the last index is 6; 2 and 3 divide it, so k = 4 and the colours run
// 0 1 2 3 0 1 2. The guard matters for a single value: 0 is divisible by every k and the loop
// would not end.
int spinnerkleurstap(int aantal)
{
    int k = 2;
    const int laatste = aantal - 1;
    // From three values on; two never share a colour anyway.
    if (laatste >= 2)
        while (laatste % k == 0)
            ++k;
    return k;
}

// The distance between labelled whole numbers for a range of highest minus lowest; 1 means a
// sector and label for every value. The caller widens the step further for very large ranges.
int spinnerlabelstap(int64_t bereik)
{
    if (bereik < 50)
        return 1;
    if (bereik < 100)
        return 10;
    if (bereik < 250)
        return 25;
    if (bereik < 1000)
        return 50;
    return 100;
}

void tekenspinnersector(TCanvas& c, int cx, int cy, int straal, ext f1, ext f2)
{
    QPainter* p = c.Painter();
    if (!p || !(f2 > f1))
        return;
    p->setRenderHint(QPainter::Antialiasing, false);
    sptpenseel(c, *p);
    const QRect r(cx - straal, cy - straal, 2 * straal, 2 * straal);
    // Qt measures pie angles in sixteenths of a degree, so a full turn is 5760. A full disc is
    // drawn as an ellipse, since a pie would show a radius line.
    const int span = rondaf(360 * 16 * (f2 - f1));
    if (span >= 360 * 16) {
        p->drawEllipse(r);
        return;
    }
    // Qt turns counterclockwise from 3 o'clock, so the pie begins at the clockwise end f2 and
    // sweeps back to f1. For 0 to 0.25 it begins at 0 and spans 1440. A span that rounds to 0 is
    // raised to 1, so a narrow sector still shows.
    const int begin = rondaf(16 * (90 - 360 * f2));
    p->drawPie(r, begin, std::max(span, 1));
}

void tekenspinnermarkering(TCanvas& c, int cx, int cy, int d, const std::string& tekst, ext a,
                           std::vector<TRect>* bezet)
{
    const QPoint P = spinnerpunt(cx, cy, d, a);
    const QPoint Q = spinnerpunt(cx, cy, d + 10, a);
    c.MoveTo(P.x(), P.y());
    c.LineTo(Q.x(), Q.y());
    // The text grows away from the wheel: to the right on the right half, otherwise ending at the
    // tick. In the lowest part it hangs under the tick's end, in the highest it stands on it, and
    // in between it is centred.
    const int x = P.x() - cx > 0 ? Q.x() : Q.x() - c.TextWidth(tekst);
    const int hh = c.TextHeight("h");
    int y = Q.y() - hh / 2;
    if (P.y() - cy > d / 2)
        y = Q.y();
    else if (cy - P.y() > d / 2)
        y = Q.y() - hh;
    // Checked after the tick is drawn, so a text that is left out still has its tick. Rectangles
    // that only touch do not count as overlapping.
    if (bezet) {
        const TRect r{x, y, x + c.TextWidth(tekst), y + hh};
        const auto raakt = [&r](const TRect& b) {
            return r.Left < b.Right && b.Left < r.Right && r.Top < b.Bottom && b.Top < r.Bottom;
        };
        if (std::any_of(bezet->begin(), bezet->end(), raakt))
            return;
        bezet->push_back(r);
    }
    c.TextOut(x, y, tekst);
}

tspinnerschikking tekenspinnerschijven(TBitmap& schijf, tspinner& d, const tspinnerbeeld& b)
{
    return tekenspinnerschijven(schijf.Canvas(), schijf.Width(), schijf.Height(), d, b);
}

tspinnerschikking tekenspinnerschijven(TCanvas& c, int breedte, int hoogte, tspinner& d, const tspinnerbeeld& b)
{
    const bool kleur = b.soort == spinnerkleursoort;
    tspinnerschikking s = schikspinners(breedte, hoogte, b.spinners, kleur, b.positie);
    c.Pen = TPen{};
    c.Brush = TBrush{};
    c.FillRect({0, 0, breedte, hoogte});
    // The layout is returned even for a blank picture, so the caller can still size its scroll
    // bar.
    if (!d.beeldzichtbaar)
        return s;
    if (kleur) {
        // The tables must be made before the disc is drawn, and `aantalballen` is the divisor of
        // every colour sector. Both change the document.
        d.maakkleurtabellen();
        d.aantalballen = d.totaal;
    } else if (b.soort == spinnergetalsoort && !d.lijstverwerkt) {
        // The list is processed only when that is still to be done; if it fails, the picture stays
        // blank. The sectors are made from the processed list, so this order matters.
        if (!d.verwerklijst())
            return s;
        d.maakgetalsectoren();
    }
    const int cy = s.middeny();
    const int grootte = c.Font.Size;
    for (int i = s.eerste; i <= s.laatste; ++i) {
        const int cx = s.middenx(i);
        // Each wheel keeps to its own part of the picture, so long values
        // beside a rim never reach the next wheel or past the edge.
        const int rand = s.straal + s.tussenruimte;
        const int links = std::max(0, cx - rand), rechts = std::min(breedte, cx + rand);
        // The view counts a wheel beyond its edge in; nothing of it shows.
        if (links >= rechts)
            continue;
        c.SetClipRect({links, 0, rechts, hoogte});
        c.Font.Style = fsBold;
        c.Brush.Color = clWhite;
        const std::string titel = (kleur ? "Spinner" : "S") + std::to_string(i + 1);
        if (kleur)
            c.Font.Size = grootte + 4;
        c.TextOut(cx - s.straal, 0, titel);
        // Measured while the title's bold font is still set; after the reset below the rectangle
        // would no longer fit the title that the labels must avoid.
        const TRect titelvlak{cx - s.straal, 0, cx - s.straal + c.TextWidth(titel), c.TextHeight(titel)};
        c.Font.Size = grootte;
        c.Font.Style = 0;
        c.Pen = TPen{};
        // The continuous and normal distributions have no sectors, so this circle is their whole
        // disc.
        if (!kleur)
            sptcirkel(c, cx, cy, s.straal);
        if (kleur)
            sptkleurschijf(c, d, s, cx, cy);
        else if (b.soort == spinnergetalsoort)
            sptgetalschijf(c, d, s, cx, cy);
        else
            sptverdelingschijf(c, b, s, cx, cy, titelvlak);
        sptnaaf(c, cx, cy);
    }
    // The clip area of the last wheel would otherwise still limit later drawing on this canvas.
    c.ResetClip();
    return s;
}

void tekenspinnerwijzers(TBitmap& wijzer, TBitmap& schijf, const tspinnerschikking& s, const tspinnerwijzers& w,
                         int64_t t)
{
    if (wijzer.Width() != schijf.Width() || wijzer.Height() != schijf.Height())
        wijzer.SetSize(schijf.Width(), schijf.Height());
    TCanvas& c = wijzer.Canvas();
    // Copying the disc picture also wipes the pointers of the previous moment.
    c.Draw(0, 0, schijf.Image());
    const int cy = s.middeny();
    const int L = 2 * s.straal / 3;
    const size_t n = w.hoek ? w.hoek->size() : 0;
    for (int i = s.eerste; i <= s.laatste && static_cast<size_t>(i) < n; ++i) {
        const int cx = s.middenx(i);
        const ext hoek = (*w.hoek)[i];
        const QPoint punt = spinnerwijzerpunt(cx, cy, hoek, 0, L);
        c.Pen = TPen{clBlack, 3, psSolid};
        c.MoveTo(cx, cy);
        c.LineTo(punt.x(), punt.y());
        c.Pen = TPen{};
        c.Brush.Color = clBlack;
        // The arrowhead has a base 20 pixels wide at two thirds of the radius and a tip 30 pixels
        // further, turned by the same angle as the shaft.
        c.Polygon({spinnerwijzerpunt(cx, cy, hoek, 10, L), spinnerwijzerpunt(cx, cy, hoek, -10, L),
                   spinnerwijzerpunt(cx, cy, hoek, 0, L + 30)});
        c.Brush.Color = clWhite;
        if (!w.teksten || !w.draaiduur || static_cast<size_t>(i) >= w.teksten->size() ||
            static_cast<size_t>(i) >= w.draaiduur->size())
            continue;
        const std::string& tekst = (*w.teksten)[i];
        // The outcome appears only once t is past this spinner's own duration: for 3000 ms it
        // shows from 3001 on, so it never comes before the pointer rests.
        if (tekst.empty() || !((*w.draaiduur)[i] < t))
            continue;
        const int grootte = c.Font.Size;
        c.Font.Size = grootte + 6;
        c.Font.Style = fsBold;
        c.Brush.Color = clSilver;
        const std::string s2 = " " + tekst + " ";
        const int y = wijzer.Height() - 10 - c.TextHeight("h");
        // A single wheel in view has its outcome in the bottom right corner; with more, each text
        // starts at the right edge of its own wheel.
        const int x = s.eerste == s.laatste ? wijzer.Width() - 10 - c.TextWidth(s2) : cx + s.straal;
        c.TextOut(x, y, s2);
        // The canvas keeps its font between calls, so without this reset the size would grow by 6
        // with every text drawn.
        c.Font.Size = grootte;
        c.Font.Style = 0;
        c.Brush.Color = clWhite;
    }
}
