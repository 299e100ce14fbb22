/*
 * Draws the results of a spinner run: a dot plot or histogram of one variable, and a pie chart.
 * Histogram and pie get their classes from spgindeling, so both divide the values alike. The pie
 * of a colour run skips that and reads the counts the run itself keeps. The entry points clear the
 * picture first, and the title goes on after the chart.
 */
#include "modules/generators/spinnergrafiek.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/diagrammaat.h"
#include "charts/histassen.h"
#include "core/assen.h"
#include "core/frequenties.h"
#include "core/indeling.h"
#include "core/schuiven.h"
#include "core/variabele.h"
#include "modules/generators/ballengrafiek.h"
#include "modules/generators/spinnertekening.h"

namespace {

// The variable's class division with the classes counted; null without values.
std::unique_ptr<tindeling> spgindeling(tsetup& setup, tvariabele& v, tfreklist& lijst)
{
    // Brings the number of values up to date, which the next test reads.
    setup.bepaalextremen(v);
    if (v.aantalwaarden <= 0 || !v.indeling)
        return nullptr;
    // Works on a copy, so making titles and bounds leaves the variable's own division as it is.
    auto ind = tindeling::Createkopie(*v.indeling);
    ind->variabele = &v;
    ind->maaktitels();
    ind->maakgrenzen();
    if (ind->aantalklassen <= 0)
        return nullptr;
    lijst.Add(std::make_unique<tfrekcolumn>(ind->aantalklassen + 1));
    setup.telfrequenties(lijst, *ind);
    lijst[0]->teltotaal();
    return ind;
}

// Writes the name at twice the font size, centred near the bottom, and 10 pixels higher when room
// for a comment line is asked for. The old size is put back before the comment is measured, and
// callers get it back too.
void spgtitel(TCanvas& c, int breedte, int hoogte, const tvariabele& v, bool commentaar)
{
    const int grootte = c.Font.Size;
    c.Brush.Color = clWhite;
    c.Font.Size = grootte * 2;
    const int th = c.TextHeight("h");
    c.TextOut((breedte - c.TextWidth(v.naam)) / 2, hoogte - th * 3 / 2 - (commentaar ? 10 : 0), v.naam);
    c.Font.Size = grootte;
    const std::string k = v.geefcommentaar();
    if (commentaar && !k.empty())
        c.TextOut((breedte - c.TextWidth(k)) / 2, hoogte - c.TextHeight("h") - 5, k);
}

// In a colour run each record carries its dot's colour in groepnummer, looked up from its category
// code; a code outside the table gets the standard dot colour. The last argument of
// tekendotdiagram tells it that this is a colour run.
void spgdots(TBitmap& beeld, t_as& as, tspinnerrun& run, tvariabele& v)
{
    tsetup& setup = *run.resultaat;
    TCanvas& c = beeld.Canvas();
    const bool kleur = run.soort == spinnerkleursoort;
    if (kleur) {
        tgegrecord w;
        for (const auto& r : setup.personen->items()) {
            setup.leeswaarde(v, r.get(), w);
            const int32_t k = w.intwaarde;
            r->groepnummer = static_cast<int32_t>(
                k >= 0 && k < static_cast<int32_t>(run.kleurtabel.size()) ? run.kleurtabel[k] : stipkleur);
        }
    }
    std::vector<tstip> stippen;
    // The name goes below the chart in a larger font, not on the axis.
    const std::string naam = v.naam;
    v.naam.clear();
    tekendotdiagram(beeld, as, stippen, &setup, &v, 5, 1e100L, kleur);
    // Must follow the drawing directly: the variable belongs to the result data set, and spgtitel
    // needs its name again.
    v.naam = naam;
    spgtitel(c, beeld.Width(), beeld.Height(), v, true);
}

void spghist(TBitmap& beeld, tspinnerrun& run, tvariabele& v)
{
    tsetup& setup = *run.resultaat;
    tfreklist lijst;
    auto ind = spgindeling(setup, v, lijst);
    // Without values the cleared picture stays empty, without axes or title.
    if (!ind)
        return;
    const tfrekcolumn& f = *lijst[0];
    int32_t m = 0;
    for (int32_t k = 0; k < ind->aantalklassen; ++k)
        m = std::max(m, f.frek[k]);
    // The axis top is derived from the highest class count; bar heights are scaled to this top,
    // not to the count itself.
    const int32_t top = ballenastop(m);
    TCanvas& c = beeld.Canvas();
    tcanvasmaat maat(c);
    maat.font = c.Font;
    const int lh = maat.regelhoogte();
    t_yas y;
    t_xas x;
    y.pijlgrootte = lh;
    x.regelhoogte = lh;
    y.bepaalmaten(maat, top);
    y.boven = lh;
    // The axes depend on each other: the x axis needs the width of the y axis, and the y axis ends
    // where the x axis turns out to lie. Changing this order would use measures not yet set.
    x.bepaalmaten(maat, y.breedte, beeld.Width() - 10, beeld.Height() - 2 * lh, *ind);
    y.onder = x.yeind;
    x.hoogte = y.onder - y.boven;
    y.teken(c, 0, 0, x.xeind, true);
    x.teken(c, 0, 0, true);
    const int span = y.onder - y.boven;
    const bool kleur = run.soort == spinnerkleursoort;
    for (int32_t k = 0; k < ind->aantalklassen && k < static_cast<int32_t>(x.teksten.size()); ++k) {
        const int32_t n = f.frek[k];
        const int l = x.teksten[k].links, r = x.teksten[k].rechts;
        // Multiplies in 64 bits before dividing, so large counts do not overflow. A count of 30 on
        // an axis to 40 over 200 pixels gives 150.
        const int hoog = static_cast<int>(int64_t(n) * span / std::max(1, top));
        c.Pen = TPen{};
        c.Brush.Color = kleur && k < static_cast<int32_t>(run.kleurtabel.size()) ? run.kleurtabel[k] : 0xFFDDFF;
        if (n > 0)
            c.Rectangle(l + 1, y.onder - hoog, r - 1, y.onder);
        const std::string t = std::to_string(n);
        c.Brush.Color = clWhite;
        // A count wider than its class is left out, since it would run into its neighbours.
        if (c.TextWidth(t) < r - l)
            c.TextOut((l + r - c.TextWidth(t)) / 2, y.onder - hoog - lh, t);
    }
    spgtitel(c, beeld.Width(), beeld.Height(), v, false);
}

} // namespace

// The empty case is taken apart because max_element would then return the end, which may not be
// read.
int32_t tspinnerklassen::grootste() const
{
    return aantallen.empty() ? 0 : *std::max_element(aantallen.begin(), aantallen.end());
}

int32_t tspinnerklassen::totaal() const
{
    int32_t t = 0;
    for (int32_t a : aantallen)
        t += a;
    return t;
}

tspinnerklassen spinnerklassen(tsetup& setup, tvariabele& v)
{
    tspinnerklassen k;
    tfreklist lijst;
    auto ind = spgindeling(setup, v, lijst);
    if (!ind)
        return k;
    for (int32_t i = 0; i < ind->aantalklassen; ++i) {
        k.aantallen.push_back(lijst[0]->frek[i]);
        // A missing title becomes an empty text, so both lists have the same length and one class
        // index fits both.
        k.titels.push_back(i < static_cast<int32_t>(ind->titels.size()) ? ind->titels[i] : std::string());
    }
    return k;
}

// The number of records, not of spinners, decides between dots and bars. Pen and brush are set
// back first, so settings left by an earlier drawing do not colour the background.
void tekenspinnerverdeling(TBitmap& beeld, t_as& as, tspinnerrun& run, tvariabele& v)
{
    TCanvas& c = beeld.Canvas();
    c.Pen = TPen{};
    c.Brush = TBrush{};
    c.FillRect({0, 0, beeld.Width(), beeld.Height()});
    if (run.records() < spinnerstaafvanaf)
        spgdots(beeld, as, run, v);
    else
        spghist(beeld, run, v);
}

// For 400 by 300 the height allows 110 and the width 180, so the radius is 110 and the centre
// (200, 130). Very small pictures keep a radius of 1.
tspinnertaart spinnertaart(int w, int h)
{
    tspinnertaart t;
    t.straal = std::max(1, std::min((h - 80) / 2, (w - 40) / 2));
    t.cx = w / 2;
    t.cy = t.straal + 20;
    return t;
}

// Counts 3, 0, 1 out of 4 give class 0 from 0 to 0.75 and class 2 from 0.75 to 1. Edges come from
// the whole running count, so neighbours share exactly the same edge and no rounding builds up.
std::vector<tspinnersector> spinnersectoren(const std::vector<int32_t>& aantallen, int32_t totaal)
{
    std::vector<tspinnersector> r;
    int32_t o = 0;
    for (size_t i = 0; totaal > 0 && i < aantallen.size(); ++i) {
        const int32_t n = aantallen[i];
        if (n == 0)
            continue;
        tspinnersector s;
        // Empty classes are skipped, so the place in the result is not the class; callers need
        // this index for colour and title.
        s.klasse = i;
        s.van = ext(o) / totaal;
        s.tot = ext(o + n) / totaal;
        s.labelhoek = (spinnerhoekvanfractie(s.van) + spinnerhoekvanfractie(s.tot)) / 2;
        r.push_back(s);
        o += n;
    }
    return r;
}

void tekenspinnertaart(TBitmap& beeld, tspinnerrun& run, tvariabele& v, int32_t spinner)
{
    TCanvas& c = beeld.Canvas();
    const int w = beeld.Width(), h = beeld.Height();
    c.Pen = TPen{};
    c.Brush = TBrush{};
    c.FillRect({0, 0, w, h});
    const tspinnertaart t = spinnertaart(w, h);
    const int R = t.straal, cx = t.cx, cy = t.cy;
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    if (run.soort == spinnerkleursoort) {
        // The position is clamped to an existing column of tellingen; this needs a run with at
        // least one spinner.
        const int32_t s = std::clamp(spinner, 0, run.spinners - 1);
        std::vector<int32_t> aantallen;
        for (int32_t k = 0; k < run.categorieen; ++k)
            aantallen.push_back(run.tellingen[k][s]);
        // The last row of tellingen holds the total per spinner, which is the whole of this pie.
        for (const tspinnersector& sector : spinnersectoren(aantallen, run.tellingen[run.categorieen][s])) {
            c.Brush.Color = run.kleurtabel[sector.klasse];
            tekenspinnersector(c, cx, cy, R, sector.van, sector.tot);
        }
    } else {
        const tspinnerklassen k = spinnerklassen(*run.resultaat, v);
        for (const tspinnersector& sector : spinnersectoren(k.aantallen, run.records())) {
            // The palette starts again after 13 classes.
            c.Brush.Color = spinnerpalet[sector.klasse % 13];
            tekenspinnersector(c, cx, cy, R, sector.van, sector.tot);
            if (!k.titels[sector.klasse].empty()) {
                c.Brush.Color = clWhite;
                tekenspinnermarkering(c, cx, cy, R, k.titels[sector.klasse], sector.labelhoek);
            }
        }
    }
    spgtitel(c, w, h, v, false);
    // The hub comes last, or the slices would cover it.
    c.Brush.Color = clBlack;
    c.Ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
    c.Brush.Color = clWhite;
}
