#include "core/schuiven.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

constexpr TColor rasterkleur = clSilver;
constexpr int maxrasterlijnen = 1000;   // as many ticks as an axis ever draws
constexpr int greephoogte = 8;           // of a slider's handle
constexpr int greepbreedte = schuifvangst;  // half its width

constexpr int asmarge = 40;         // the dot axis keeps this far from the sides
constexpr int asregels = 5;         // and this many lines above the bottom
constexpr int asdecimalen = 2;
constexpr int labelstreep = 5;      // category ticks, downward
constexpr int labelafstand = 2;     // category labels below the line
constexpr int naamafstand = 15;     // the variable's name below the line
constexpr int centrumdikte = 3;
constexpr int maxstraal = 1000;
constexpr ext centrumonder = 0.9L;  // a centre widens the range to these
constexpr ext centrumboven = 1.1L;  // fractions of itself
const std::string bpmtitel = "bpm";


bool heeftschaal(const t_as& as)
{
    return bruikbaar(as.minimum) && bruikbaar(as.maximum) && as.maximum != as.minimum &&
           std::isfinite(as.maximum - as.minimum);
}

int aslengte(const t_as& as) { return as.horizontaal ? as.x2 - as.x1 : as.y2 - as.y1; }
int asbegin(const t_as& as) { return as.horizontaal ? as.x1 : as.y2; }

} // namespace

// ---- Grid ----

std::vector<int> berekenraster(const t_assen& assen)
{
    const t_as& y = assen.yas;
    std::vector<int> rijen;
    if (!std::isfinite(y.eerstepixel) || !std::isfinite(y.pixelstap))
        return rijen;
    // Drawing never leaves more ticks than the axis can show.
    const int n = std::clamp(y.aantalstrepen, 0, maxrasterlijnen);
    for (int i = 0; i < n; ++i) {
        const int rij = begrensint(y.eerstepixel + i * y.pixelstap);
        if (rij > y.y1 && rij < y.y2)
            rijen.push_back(rij);
    }
    return rijen;
}

void tekenraster(t_assen& assen)
{
    if (!assen.canvas)
        return;
    TCanvas& c = *assen.canvas;
    c.Pen.Color = rasterkleur;
    for (const int rij : berekenraster(assen)) {
        c.MoveTo(assen.yas.x1, rij);
        c.LineTo(assen.xas.x2, rij);
    }
    c.Pen.Color = clBlack;
}

// ---- Sliders ----

void t_schuif::plaatsopwaarde(const t_as& as, ext w)
{
    if (!heeftschaal(as) || !bruikbaar(w)) {
        if (bruikbaar(w))
            waarde = w;
        relatief = 0;
        pixelpositie = asbegin(as);
        return;
    }
    waarde = std::clamp(w, std::min(as.minimum, as.maximum), std::max(as.minimum, as.maximum));
    relatief = (waarde - as.minimum) / (as.maximum - as.minimum);
    pixelpositie = as.geefpixel(waarde);
}

void t_schuif::plaatsoprelatief(const t_as& as, ext r)
{
    relatief = std::isnan(r) ? 0 : std::clamp(r, ext(0), ext(1));
    if (heeftschaal(as)) {
        waarde = as.minimum + relatief * (as.maximum - as.minimum);
        pixelpositie = as.geefpixel(waarde);
    } else {
        const int richting = as.horizontaal ? 1 : -1;
        pixelpositie = begrensint(asbegin(as) + richting * relatief * aslengte(as));
    }
}

void t_schuif::sleep(const t_as& as, int pixel)
{
    const int lengte = aslengte(as);
    if (lengte == 0) {
        plaatsoprelatief(as, 0);
        return;
    }
    const int afstand = as.horizontaal ? pixel - as.x1 : as.y2 - pixel;
    plaatsoprelatief(as, ext(afstand) / lengte);
}

bool t_schuif::raakt(int pixel) const
{
    return zichtbaar && std::llabs(int64_t(pixel) - pixelpositie) < schuifvangst;
}

t_schuif* pakschuif(const t_schuiven& schuiven, int pixel)
{
    for (int i = 0; i < schuiven.Count(); ++i)
        if (t_schuif* s = schuiven[i]; s && s->raakt(pixel))
            return s;
    return nullptr;
}

bool ordenschuiven(t_schuif*& links, t_schuif*& rechts)
{
    if (!links || !rechts || !(rechts->waarde < links->waarde))
        return false;
    std::swap(links, rechts);
    return true;
}

tschuifbeeld berekenschuif(const t_schuif& schuif, const t_as& as, int einde)
{
    tschuifbeeld b;
    if (!schuif.zichtbaar)
        return b;
    const int p = schuif.pixelpositie;
    // The handle lies beyond the end of the line, pointing back at the axis.
    if (as.horizontaal) {
        const int richting = einde < as.y1 ? -1 : 1;
        b.van = {p, as.y1};
        b.tot = {p, einde};
        const int voet = einde + richting * greephoogte;
        b.greep = {{p, einde}, {p - greepbreedte, voet}, {p + greepbreedte, voet}};
    } else {
        const int richting = einde < as.x1 ? -1 : 1;
        b.van = {as.x1, p};
        b.tot = {einde, p};
        const int voet = einde + richting * greephoogte;
        b.greep = {{einde, p}, {voet, p - greepbreedte}, {voet, p + greepbreedte}};
    }
    return b;
}

void tekenschuif(TCanvas& canvas, const t_schuif& schuif, const t_as& as, int einde, TColor kleur)
{
    const tschuifbeeld b = berekenschuif(schuif, as, einde);
    if (b.greep.empty())
        return;
    const TPen pen = canvas.Pen;
    const TBrush penseel = canvas.Brush;
    canvas.Pen = {kleur, 1, psDash};
    canvas.MoveTo(b.van.x(), b.van.y());
    canvas.LineTo(b.tot.x(), b.tot.y());
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Brush = {kleur, bsSolid};
    canvas.Polygon(b.greep);
    canvas.Pen = pen;
    canvas.Brush = penseel;
}

// ---- Dot diagram ----

namespace {

int64_t vloerdeling(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The placed dots by column of width 2r, each column by height, so that a
// dot meets only the few placed dots it can touch.
class stipkolommen {
public:
    explicit stipkolommen(int64_t straal) : d_(2 * straal) {}

    // The lowest whole height from r up at which a dot at x overlaps no
    // placed dot, starting from a height known to lie at or below it.
    // Overlap within rounding: a dot that rests on D sits at D's height plus
    // the rounded distance of the centres.
    int64_t klim(int64_t x, int64_t h) const
    {
        const int64_t k = vloerdeling(x, d_);
        for (bool verhoogd = true; verhoogd;) {
            verhoogd = false;
            for (int64_t j = k - 1; j <= k + 1; ++j) {
                const auto it = kolommen_.find(j);
                if (it == kolommen_.end())
                    continue;
                const auto& v = it->second;
                auto p = std::lower_bound(v.begin(), v.end(), h - d_ + 1,
                                          [](const geplaatst& g, int64_t w) { return g.hoogte < w; });
                for (; p != v.end() && p->hoogte < h + d_; ++p) {
                    const int64_t dx = std::llabs(x - p->x);
                    if (dx >= d_)
                        continue;
                    const ext nodig = sqrtl(ext(d_ * d_ - dx * dx));
                    if (!(fabsl(ext(p->hoogte - h)) < nodig))
                        continue;
                    const int64_t nieuw = p->hoogte + llroundl(nodig);
                    if (nieuw > h) {
                        h = nieuw;
                        verhoogd = true;
                    }
                }
            }
        }
        return h;
    }

    void plaats(int64_t x, int64_t h)
    {
        auto& v = kolommen_[vloerdeling(x, d_)];
        const auto p = std::upper_bound(v.begin(), v.end(), h,
                                        [](int64_t w, const geplaatst& g) { return w < g.hoogte; });
        v.insert(p, {x, h});
    }

private:
    struct geplaatst {
        int64_t x, hoogte;
    };
    int64_t d_;  // twice the radius
    std::map<int64_t, std::vector<geplaatst>> kolommen_;
};

} // namespace

// Passes with a height limit that rises by r each pass; in a pass every
// unplaced dot, in list order, is placed when its height lies at or below
// the limit, so the lower layers fill first. A dot's height depends only on
// its offset and the dots placed so far and never falls as more are placed,
// so dots of one offset share one height that is carried from pass to pass,
// and a pass only tries the offsets whose height can lie below its limit.
// That keeps tall stacks of equal values from costing a pass over every dot.
void stapelstippen(std::vector<tstip>& stippen, int straal, tstapelpas pas)
{
    const int64_t r = std::clamp(straal, 1, maxstraal);
    struct groep {
        int64_t x = 0;
        int64_t hoogte = 0;          // a lower bound of its true height
        std::vector<size_t> leden;   // unplaced dots with this offset, in list order
        size_t volgende = 0;
    };
    std::vector<groep> groepen;
    {
        std::map<int32_t, size_t> perx;
        for (size_t i = 0; i < stippen.size(); ++i) {
            tstip& s = stippen[i];
            s.stipgeplaatst = false;
            s.stiphoogte = 0;
            if (s.stipx == stipbuiten)
                continue;
            auto [it, nieuw] = perx.try_emplace(s.stipx, groepen.size());
            if (nieuw)
                groepen.push_back({s.stipx, r, {}, 0});
            groepen[it->second].leden.push_back(i);
        }
    }

    using sleutel = std::pair<int64_t, size_t>;  // (height or list index, group)
    std::priority_queue<sleutel, std::vector<sleutel>, std::greater<>> wachtend;
    for (size_t g = 0; g < groepen.size(); ++g)
        wachtend.push({groepen[g].hoogte, g});

    stipkolommen kolommen(r);
    // The highest height a pass accepts, raised by r before each pass.
    int64_t grens = (pas == tstapelpas::diagram ? 3 * r - 1 : r) - r;
    while (!wachtend.empty()) {
        grens += r;
        // Passes below the lowest height would place nothing.
        const int64_t laagste = wachtend.top().first;
        if (laagste > grens)
            grens += (laagste - grens + r - 1) / r * r;

        std::priority_queue<sleutel, std::vector<sleutel>, std::greater<>> beurt;
        while (!wachtend.empty() && wachtend.top().first <= grens) {
            const size_t g = wachtend.top().second;
            wachtend.pop();
            beurt.push({int64_t(groepen[g].leden[groepen[g].volgende]), g});
        }
        while (!beurt.empty()) {
            const size_t g = beurt.top().second;
            beurt.pop();
            groep& gr = groepen[g];
            gr.hoogte = kolommen.klim(gr.x, gr.hoogte);
            if (gr.hoogte > grens) {
                wachtend.push({gr.hoogte, g});
                continue;
            }
            tstip& s = stippen[gr.leden[gr.volgende++]];
            s.stiphoogte = int32_t(std::min<int64_t>(gr.hoogte, std::numeric_limits<int32_t>::max()));
            s.stipgeplaatst = true;
            kolommen.plaats(gr.x, gr.hoogte);
            if (gr.volgende < gr.leden.size())
                beurt.push({int64_t(gr.leden[gr.volgende]), g});
        }
    }
}

namespace {

bool isgetalvariabele(const tvariabele& v)
{
    return v.soort == soortgeheel || v.soort == soortreal || v.soort == soortcategorie;
}

} // namespace

tdotdiagram berekendotdiagram(TCanvas& canvas, int breedte, int hoogte, t_as& as, std::vector<tstip>& stippen,
                              tsetup* setup, tvariabele* variabele, int straal, ext centrum, bool inrecordkleuren)
{
    tdotdiagram d;
    d.straal = std::clamp(straal, 1, maxstraal);
    const bool metdata = setup != nullptr;

    // Range of the values; none at all gives 0..1.
    ext lo = 1, hi = 0;
    bool metwaarden = true;
    if (!metdata) {
        bool eerste = true;
        for (const tstip& s : stippen) {
            if (!bruikbaar(s.waarde))
                continue;
            lo = eerste ? s.waarde : std::min(lo, s.waarde);
            hi = eerste ? s.waarde : std::max(hi, s.waarde);
            eerste = false;
        }
    } else if (variabele && isgetalvariabele(*variabele)) {
        setup->bepaalextremen(*variabele);
        metwaarden = variabele->aantalwaarden > 0;
        if (metwaarden) {
            lo = variabele->geefmin();
            hi = variabele->geefmax();
        }
        if (variabele->soort == soortcategorie) {
            // Every label has its place, and so has a value without one.
            const ext llo = variabele->minlabelwaarde(), lhi = variabele->maxlabelwaarde();
            if (llo <= lhi) {
                lo = metwaarden ? std::min(lo, llo) : llo;
                hi = metwaarden ? std::max(hi, lhi) : lhi;
            }
        }
    } else {
        metwaarden = false;
    }
    if (!bruikbaar(lo) || !bruikbaar(hi) || lo > hi) {
        lo = 0;
        hi = 1;
    }

    const TTextMetric m = canvas.TextMetrics();
    as.regelhoogte = m.Height + m.ExternalLeading;
    as.horizontaal = true;
    as.gelijkeverdeling = true;
    as.aantalstrepen = 5;

    // A centre stands in the middle of a range reaching at least 10% either side.
    const bool metcentrum = bruikbaar(centrum);
    if (metcentrum) {
        const ext datalo = lo;
        lo = std::min(lo, centrumonder * centrum);
        hi = std::max(hi, centrumboven * centrum);
        const ext half = std::max(centrum - lo, hi - centrum);
        lo = centrum - half;
        hi = centrum + half;
        if (datalo >= 0 && lo < 0)
            lo = 0;
    }
    // One value: the unit from the whole number at or below it, so the value
    // stays on the axis also when it is negative.
    if (hi - lo == 0) {
        lo = floorl(lo);
        hi = lo + 1;
    }
    if (!(hi > lo)) {
        const ext half = fabsl(lo) * 1e-9L;
        lo -= half;
        hi += half;
    }

    ext eerste = 0, tweede = 0;
    int aantal = 1;
    bepaalasindeling(asdecimalen, eerste, tweede, lo, hi, aantal);
    ext stap = tweede - eerste;
    if (metdata && variabele && variabele->soort == soortgeheel && stap != truncl(stap)) {
        // Whole numbers get whole steps.
        eerste = truncl(lo);
        ext n = truncl(hi) - truncl(lo) + 1;
        if (eerste + n - 1 >= hi)
            n -= 1;
        aantal = int(std::clamp(n, ext(1), ext(maxrasterlijnen)));
        stap = 1;
    }
    as.minimum = eerste;
    as.maximum = eerste + aantal * stap;
    as.eerstestreep = eerste;
    as.stap = stap;
    as.aantalstrepen = aantal;
    if (!heeftschaal(as) || !(as.maximum > as.minimum)) {
        as.minimum = as.eerstestreep = lo;
        as.maximum = hi;
        as.aantalstrepen = 1;
        as.stap = hi - lo;
    }

    as.x1 = asmarge;
    as.x2 = std::max(as.x1, breedte - asmarge);
    as.y1 = as.y2 = hoogte - asregels * as.regelhoogte;
    d.asy = as.y1;

    const ext bereik = as.maximum - as.minimum;
    auto afstand = [&](ext w) { return begrensint((w - as.minimum) / bereik * (as.x2 - as.x1)); };

    if (!metdata) {
        d.vorm = tdotdiagram::asmetschaal;
        d.titel = bpmtitel;
    } else {
        d.titel = variabele ? variabele->naam : std::string();
        if (!metwaarden) {
            d.vorm = tdotdiagram::alleenlijn;
        } else if (variabele->soort == soortcategorie) {
            d.vorm = tdotdiagram::asmetlabels;
            for (const auto& l : variabele->indeling->labels->items())
                d.labels.push_back({as.x1 + afstand(l->waarde), l->tekst});
        } else {
            d.vorm = tdotdiagram::asmetschaal;
        }
    }

    // Offsets and stacking, of the dot items or of every record.
    std::vector<tstip> records;
    std::vector<tstip>& werk = metdata ? records : stippen;
    if (metdata) {
        const auto& personen = setup->personen->items();
        records.resize(personen.size());
        for (size_t i = 0; i < personen.size(); ++i) {
            ext x = 0;
            const bool getal = variabele && isgetalvariabele(*variabele) &&
                               setup->geefgetal(*variabele, personen[i].get(), x) && bruikbaar(x);
            records[i].waarde = getal ? x : ontbrekend;
            records[i].stipx = getal ? afstand(x) : stipbuiten;
        }
    } else {
        for (tstip& s : stippen)
            s.stipx = bruikbaar(s.waarde) ? afstand(s.waarde) : stipbuiten;
    }
    stapelstippen(werk, d.straal);
    if (metdata) {
        const auto& personen = setup->personen->items();
        for (size_t i = 0; i < personen.size(); ++i) {
            tpersoon& p = *personen[i];
            p.stipx = records[i].stipx;
            p.stiphoogte = records[i].stiphoogte;
            p.kruisgebruikt = records[i].stipgeplaatst;
        }
    }

    if (d.vorm == tdotdiagram::alleenlijn)
        return d;
    for (size_t i = 0; i < werk.size(); ++i) {
        const tstip& s = werk[i];
        if (!s.stipgeplaatst)
            continue;
        TColor kleur = stipkleur;
        if (metdata && inrecordkleuren)
            kleur = TColor(setup->personen->items()[i]->groepnummer);
        d.cirkels.push_back({begrensint(ext(as.x1) + s.stipx), begrensint(ext(d.asy) - s.stiphoogte), kleur});
    }
    if (metcentrum) {
        d.metcentrum = true;
        d.centrumx = as.x1 + afstand(centrum);
        d.centrumtop = 2 * canvas.TextHeight("h");
    }
    return d;
}

void tekendotdiagram(TBitmap& bitmap, t_as& as, std::vector<tstip>& stippen, tsetup* setup,
                     tvariabele* variabele, int straal, ext centrum, bool inrecordkleuren)
{
    TCanvas& c = bitmap.Canvas();
    const tdotdiagram d =
        berekendotdiagram(c, bitmap.Width(), bitmap.Height(), as, stippen, setup, variabele, straal, centrum,
                          inrecordkleuren);
    if (d.vorm == tdotdiagram::asmetschaal) {
        as.teken(c, true, true, d.titel);
    } else {
        c.MoveTo(as.x1, d.asy);
        c.LineTo(as.x2, d.asy);
        // The labels start above the end of their ticks: written without a
        // background, so the ticks stay visible.
        const TBrush penseel = c.Brush;
        c.Brush.Style = bsClear;
        for (const tdotlabel& l : d.labels) {
            c.TextOut(l.x - c.TextWidth(l.tekst) / 2, d.asy + labelafstand, l.tekst);
            c.MoveTo(l.x, d.asy);
            c.LineTo(l.x, d.asy + labelstreep + 1);
        }
        c.Brush = penseel;
        c.TextOut(as.x2 - c.TextWidth(d.titel), d.asy + naamafstand, d.titel);
    }
    const int r = d.straal;
    for (const tdotcirkel& k : d.cirkels) {
        c.Brush = {k.kleur, bsSolid};
        c.Ellipse(k.x - r, k.y - r, k.x + r, k.y + r);
    }
    c.Brush = {clWhite, bsSolid};
    if (d.metcentrum) {
        c.Pen.Color = clBlack;
        c.Pen.Width = centrumdikte;
        c.MoveTo(d.centrumx, d.asy);
        c.LineTo(d.centrumx, d.centrumtop);
        c.Pen.Width = 1;
    }
}
