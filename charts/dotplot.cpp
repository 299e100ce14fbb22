// The dot plot's model: values and statistics, layout, dot placement,
// sliders and the mouse. Its drawing is in dotplottekenen.cpp.
#include "charts/dotplot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "charts/grafiektitel.h"
#include "core/schuiven.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"

namespace {

constexpr int dotstraalmax = 1000;      // as far as the stacking goes
constexpr int dotvakmarge = 10;         // the one plot keeps this far from the right
constexpr int dotsliderzone = 20;       // a press this far below the axis adds a slider
constexpr int dotschuifgreep = 5;       // a press this close grabs a slider
constexpr int dotdubbelbereik = 10;     // a double-click this close removes it
constexpr int dotlosbereik = 10;        // a release this close to the axis lets go
constexpr int dotschuiftop = 30;        // slider lines end here in the one plot
constexpr int dotschuiftoppergroep = 20;
constexpr int dotlabelrand = 2;         // an axis label keeps this far from its cell's edges

// Columns of the per-group grid for G groups.
int32_t dotkolommenvoor(int32_t g)
{
    // Together with the rounding up of rows in `prepareform`, 4 groups become 2 by 2, 7 become 3
    // rows of 3 columns, and beyond 25 groups only the number of rows grows.
    if (g <= 3)
        return 1;
    if (g == 4)
        return 2;
    if (g <= 9)
        return 3;
    if (g <= 16)
        return 4;
    return 5;
}

bool isdotgetalsoort(uint16_t soort)
{
    return soort == soortgeheel || soort == soortreal || soort == soortcategorie;
}

// Puts the split flag back however the statistics builder leaves.
class dotsplitsuit {
public:
    // `was_` has to be copied before the body clears the flag, since the destructor restores from
    // it.
    explicit dotsplitsuit(tsetup& s) : setup_(s), was_(s.gesplitst) { setup_.gesplitst = false; }
    ~dotsplitsuit() { setup_.gesplitst = was_; }
    dotsplitsuit(const dotsplitsuit&) = delete;
    dotsplitsuit& operator=(const dotsplitsuit&) = delete;
    bool was() const { return was_; }

private:
    tsetup& setup_;
    bool was_;
};

} // namespace

tkeuzelijst dotplotkandidaten(tsetup& setup)
{
    tkeuzelijst lijst;
    setup.vulvariabelenlijst(lijst, true, 1, soortgeheel | soortreal | soortcategorie);
    return lijst;
}

std::string dotteveelmelding() { return "Te veel punten, maximum " + std::to_string(maxdotpunten); }

tdotplot::tdotplot() { schoneschuiven(); }
tdotplot::~tdotplot() = default;

bool tdotplot::pergroepbeeld() const
{
    // Callers use `setup` and `splitsing1` without further tests once this is true.
    return gesplitst && setup && setup->gesplitst && setup->splitsing1;
}

bool tdotplot::invak(size_t i, const tdotvak& vak) const
{
    // Asks the last layout rather than `pergroepbeeld()`, so the answer fits the cells that exist
    // now. In the one plot every record belongs, including one without a group.
    if (!layout_.pergroep)
        return true;
    const auto& personen = setup->personen->items();
    if (i >= personen.size())
        return false;
    const tpersoon& p = *personen[i];
    return p.groep1 == vak.g1 && (!layout_.tweesplitsingen || p.groep2 == vak.g2);
}

// ---- values and statistics ----

void tdotplot::maakuitvoer()
{
    statlijst_.clear();
    sorteerlijst_.clear();
    records_.clear();
    if (!setup)
        return;
    const auto& personen = setup->personen->items();
    // One record per person in the same order: index i means the same person in both lists
    // throughout this class.
    records_.assign(personen.size(), tdotrecord{});
    if (!variabele || !isdotgetalsoort(variabele->soort))
        return;
    setup->bepaalextremen(*variabele);
    for (size_t i = 0; i < personen.size(); ++i) {
        ext x = 0;
        // A person who does not count, or has no usable value, keeps the default record, which the
        // later loops test with `bruikbaar`.
        if (personen[i]->meetellen && setup->geefgetal(*variabele, personen[i].get(), x) && bruikbaar(x))
            records_[i].waarde = x;
    }
    const std::vector<tvariabele*> varlijst{variabele};
    ext laagste = 0, hoogste = 0;
    if (pergroepbeeld()) {
        setup->maakbesstatlijst(statlijst_, varlijst, variabele, laagste, hoogste, sorteerlijst_);
        return;
    }
    // All values together; the unsplit pass numbers every record's group 0,
    // so the groups are computed again for the colours.
    bool wasgesplitst = false;
    {
        const dotsplitsuit uit(*setup);
        wasgesplitst = uit.was();
        setup->maakbesstatlijst(statlijst_, varlijst, variabele, laagste, hoogste, sorteerlijst_);
    }
    // The guard's block has ended, so the split flag is on again here, and the group computation
    // runs with the split in force.
    if (wasgesplitst) {
        setup->statgeldig1 = false;
        setup->berekengroepstatistiek();
    }
}

// ---- layout ----

void tdotplot::schaalas(TCanvas& canvas)
{
    // Needs the margins and cells of `prepareform` to be filled in already, and may still move
    // them. All cells share this one scale.
    t_as& as = layout_.as;
    as = t_as();
    as.horizontaal = true;
    as.pijl = true;
    as.aantalstrepen = 5;
    ext lo = 0, hi = 1;
    int decimalen = 2;
    uint16_t soort = soortreal;
    if (variabele) {
        lo = variabele->geefmin();
        hi = variabele->geefmax();
        decimalen = variabele->decimalen;
        soort = variabele->soort;
    }
    if (!bruikbaar(lo) || !bruikbaar(hi) || hi < lo) {
        // No values: an empty axis of one unit.
        lo = 0;
        hi = 1;
    }
    ext t1 = 0, t2 = 1;
    int stappen = 1;
    bepaalasindeling(decimalen, t1, t2, lo, hi, stappen);
    const bool geheel = soort == soortgeheel || soort == soortmultipunt || soort == soortcategorie;
    // With values 1 to 5 and t1 = 1 the axis runs from 0.5 to 5.5. On a length of 500 each value
    // has a column of 100 pixels, and value 1 lies at 50, clear of the axis's end.
    if (geheel && t2 - t1 <= 1.0L) {
        // Whole numbers a unit apart: every value gets its own tick and column.
        as.gelijkeverdeling = false;
        as.minimum = t1 - 0.5L;
        as.maximum = hi + 0.5L;
        as.eerstestreep = t1;
        as.stap = 1;
    } else {
        as.gelijkeverdeling = true;
        as.minimum = t1;
        // First tick 10, second tick 20 and 4 steps give an axis from 10 to 50.
        as.maximum = t1 + stappen * (t2 - t1);
        as.aantalstrepen = stappen;
    }
    // `prepareform` and `telschuiven` divide by this range, so it may not be zero.
    if (!(as.maximum > as.minimum))
        as.maximum = as.minimum + 1;
    as.x1 = layout_.linkermarge;
    as.x2 = layout_.rechtergrens;
    as.y1 = as.y2 = layout_.vakken.empty() ? 0 : layout_.vakken.front().asy;
    // The layout is computed on a copy, so that `as` itself keeps just the settings.
    t_as meten = as;
    meten.berekenindeling(canvas, false);
    layout_.aslh = meten.regelhoogte;
    if (variabele && variabele->soort == soortcategorie && variabele->toonlabels)
        return;
    // The labels at the axis's ends are centred on them: an end moves in
    // until its label keeps within the cell.
    const int vakrechts = layout_.pergroep ? layout_.vakbreedte : layout_.breedte;
    // Moving an end shifts the ticks and their labels, so a second pass measures again. A first
    // label starting at x = -3 asks for 2 + 3 = 5 pixels, and the left end moves in by 5.
    for (int poging = 0; poging < 2; ++poging) {
        meten = as;
        const tasindeling indeling = meten.berekenindeling(canvas, true);
        int links = 0, rechts = 0;
        for (const tasstreep& st : indeling.strepen)
            if (st.metlabel) {
                links = std::max(links, dotlabelrand - st.labelx);
                rechts = std::max(rechts, st.labelx + st.labelbreedte - (vakrechts - dotlabelrand));
            }
        if (links <= 0 && rechts <= 0)
            break;
        const int x1 = as.x1 + std::max(0, links), x2 = as.x2 - std::max(0, rechts);
        // Too little axis would remain, so the ends stay where they are even if a label sticks
        // out.
        if (x2 - x1 < dotlabelrand)
            break;
        // Cells, margins and axis move by the same amounts, otherwise dots and sliders would no
        // longer stand above their ticks. The differences are taken from the old ends, so `as` is
        // updated last.
        for (tdotvak& v : layout_.vakken) {
            v.x1 += x1 - as.x1;
            v.x2 -= as.x2 - x2;
        }
        layout_.linkermarge += x1 - as.x1;
        layout_.rechtergrens -= as.x2 - x2;
        as.x1 = x1;
        as.x2 = x2;
    }
}

void tdotplot::prepareform(TCanvas& canvas, int breedte, int hoogte)
{
    tdotlayout& L = layout_;
    // Every cell is made anew, so a `tdotvak` pointer obtained before this call is no longer
    // valid. The order below matters: cells first, then the axis that may narrow them, then the
    // dots' places on the final axis, and stacking last.
    L = tdotlayout();
    L.breedte = std::max(0, breedte);
    L.hoogte = std::max(0, hoogte);
    straal = std::clamp(straal, 1, dotstraalmax);
    // Only a changed number of persons is noticed here; after another change, such as a different
    // variable, `maakuitvoer` must be called separately. Equal sizes are also what makes indexing
    // the persons by record valid below.
    if (records_.size() != (setup ? setup->personen->items().size() : 0))
        maakuitvoer();

    const TTextMetric m = canvas.TextMetrics();
    L.lh = m.Height + m.ExternalLeading;
    L.titelhoogte = meetgrafiektitel(canvas, titel);
    L.pergroep = pergroepbeeld();
    // Determined for the one plot too, because the group numbers for the colours depend on it.
    const bool tweede = setup && setup->heeftsplitsing2();
    L.aantal2 = tweede ? setup->splitsklassen2() : 1;
    L.tweesplitsingen = tweede;
    L.aantalgroepen = L.pergroep ? setup->splitsklassen1() * L.aantal2 : 1;

    if (!L.pergroep) {
        const std::vector<tdotlegenda> legenda = legendavan(canvas);
        // Bottom of the last legend row less the title: a row at y = 60 with lines of 15 under a
        // title of 40 gives 35.
        if (!legenda.empty())
            L.legendahoogte = legenda.back().y + L.lh - L.titelhoogte;
        L.vakhoogte = L.hoogte - 2 * L.lh - L.titelhoogte - L.legendahoogte;
        L.vakbreedte = L.breedte - dotvakmarge;
    } else {
        L.kolommen = dotkolommenvoor(L.aantalgroepen);
        L.rijen = std::max(1, (L.aantalgroepen + L.kolommen - 1) / L.kolommen);
        L.vakhoogte = (L.hoogte - 3 * L.lh - L.titelhoogte) / L.rijen;
        L.vakbreedte = L.breedte / L.kolommen;
    }
    // A drawing too small for its cells still gets cells of one pixel.
    L.vakhoogte = std::max(1, L.vakhoogte);
    L.vakbreedte = std::max(1, L.vakbreedte);
    // The right end may coincide with the left but not lie before it.
    L.rechtergrens = std::max(L.linkermarge, L.vakbreedte - dotrechtermarge);

    if (!L.pergroep) {
        tdotvak v;
        v.x1 = L.linkermarge;
        v.x2 = L.rechtergrens;
        // For a height of 400, lines of 15, a title of 20 and no legend, the cell is 350 high and
        // the axis lies at 295, which leaves seven lines below it.
        v.asy = L.vakhoogte - 5 * L.lh + L.titelhoogte + L.legendahoogte;
        // A slider's line stops under the legend.
        v.top = L.legendahoogte > 0 ? std::max(dotschuiftop, L.titelhoogte + L.legendahoogte + dotlabelrand)
                                    : dotschuiftop;
        v.vlak = {0, 0, L.breedte, L.hoogte};
        L.vakken.push_back(v);
    } else {
        const tstrings& titels1 = setup->splitsing1->titels;
        for (int32_t g = 0; g < L.aantalgroepen; ++g) {
            tdotvak v;
            v.groep = g;
            v.rij = g / L.kolommen;
            v.kolom = g % L.kolommen;
            // The second split runs fastest: with 3 second classes, g = 5 is class 1 of the first
            // split and class 2 of the second. The record's group number further down is the
            // reverse of this.
            v.g1 = tweede ? g / L.aantal2 : g;
            v.g2 = tweede ? g % L.aantal2 : 0;
            v.x1 = L.linkermarge + v.kolom * L.vakbreedte;
            v.x2 = L.rechtergrens + v.kolom * L.vakbreedte;
            // The area set below is exactly one cell height tall, so the areas of successive rows
            // meet without overlapping and a mouse position falls in one cell at most.
            v.asy = (v.rij + 1) * L.vakhoogte + L.titelhoogte - 3 * L.lh;
            v.top = v.rij * L.vakhoogte + dotschuiftoppergroep;
            // The band of the cell's dots above the axis and its labels below.
            v.vlak = {v.kolom * L.vakbreedte, v.asy - L.vakhoogte + 5 * L.lh, (v.kolom + 1) * L.vakbreedte,
                      v.asy + 5 * L.lh};
            if (size_t(v.g1) < titels1.size())
                v.titel = titels1[size_t(v.g1)];
            if (tweede && size_t(v.g2) < setup->splitsing2->titels.size())
                v.titel += " " + setup->splitsing2->titels[size_t(v.g2)];
            L.vakken.push_back(std::move(v));
        }
    }

    // Has to come after the cells and before the dots, as it may still shift both ends of the
    // axis.
    schaalas(canvas);
    L.metlabels = variabele && variabele->soort == soortcategorie && variabele->toonlabels;

    const t_as& as = L.as;
    const ext bereik = as.maximum - as.minimum;
    const int lengte = as.x2 - as.x1;
    const bool gesplitstdata = setup && setup->gesplitst;
    for (size_t i = 0; i < records_.size(); ++i) {
        tdotrecord& r = records_[i];
        r.geplaatst = false;
        r.h = 0;
        if (!bruikbaar(r.waarde))
            continue;
        ++L.aantalpunten;
        // Counted from the start of the axis, not of the picture, so the same x serves in any cell
        // once its x1 is added. Value 4 on an axis from 0 to 10 that is 500 long gives 200.
        r.x = begrensint((r.waarde - as.minimum) / bereik * lengte);
        if (gesplitstdata) {
            const tpersoon& p = *setup->personen->items()[i];
            const bool ontbreekt = p.groep1 == ontbrekendint || (tweede && p.groep2 == ontbrekendint);
            // The same numbering as the cells: first class 1 and second class 2 of 3 give group 5.
            // A missing class in either split makes the whole group missing.
            r.groep = ontbreekt ? ontbrekendint : tweede ? p.groep1 * L.aantal2 + p.groep2 : p.groep1;
        } else {
            r.groep = 0;
        }
    }
    plaatsstippen();
}

// Each group's dots stack on their own: all records in the one-plot view,
// the records of one cell in the per-group view.
void tdotplot::plaatsstippen()
{
    tdotlayout& L = layout_;
    L.schaal = 1;
    // On this way out no record is marked as placed, so `muisdruk` finds no dots to hit either.
    if (!setup || !dotszichtbaar || L.aantalpunten > maxdotpunten)
        return;
    std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> groepen;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (!bruikbaar(records_[i].waarde))
            continue;
        std::pair<int32_t, int32_t> sleutel{0, 0};
        if (L.pergroep) {
            const tpersoon& p = *setup->personen->items()[i];
            // Without a cell the dot is never drawn.
            if (p.groep1 == ontbrekendint || (L.tweesplitsingen && p.groep2 == ontbrekendint))
                continue;
            sleutel = {p.groep1, L.tweesplitsingen ? p.groep2 : 0};
        }
        groepen[sleutel].push_back(i);
    }
    int64_t hoogste = straal;
    std::vector<tstip> stippen;
    for (const auto& [sleutel, leden] : groepen) {
        // The buffer is shared by the groups and has to start clean for each; dot k belongs to
        // record `leden[k]`.
        stippen.assign(leden.size(), tstip{});
        for (size_t k = 0; k < leden.size(); ++k)
            stippen[k].stipx = records_[leden[k]].x;
        stapelstippen(stippen, straal, tstapelpas::dotplot);
        for (size_t k = 0; k < leden.size(); ++k) {
            tdotrecord& r = records_[leden[k]];
            r.h = stippen[k].stiphoogte;
            r.geplaatst = stippen[k].stipgeplaatst;
            if (r.geplaatst)
                hoogste = std::max<int64_t>(hoogste, r.h);
        }
    }
    // Heights are only ever compressed: 275 pixels of room for a stack of 550 gives a scale of
    // 0.5, while a lower stack keeps 1. Starting `hoogste` at the radius, which is at least 1,
    // rules out a division by zero; without room the scale is 0.
    const int64_t ruimte = int64_t(L.vakhoogte) - 5 * int64_t(L.lh);
    if (ruimte < hoogste)
        L.schaal = std::max<ext>(0, ext(ruimte) / ext(hoogste));
}

// ---- cells and sliders ----

const tdotvak* tdotplot::bepaalpositie(int x, int y) const
{
    const tdotlayout& L = layout_;
    // In the one plot any position yields the single cell, even one beside the axis. The pointer
    // refers to the layout and lasts until the next `prepareform`.
    if (!L.pergroep)
        return L.vakken.empty() ? nullptr : &L.vakken.front();
    for (const tdotvak& v : L.vakken)
        if (x >= v.vlak.Left && x < v.vlak.Right && y >= v.vlak.Top && y < v.vlak.Bottom)
            return &v;
    return nullptr;
}

// Gives null when the layout has no cell for these classes, which callers have to test.
const tdotvak* tdotplot::vakvan(int32_t g1, int32_t g2) const
{
    if (!layout_.pergroep)
        return layout_.vakken.empty() ? nullptr : &layout_.vakken.front();
    for (const tdotvak& v : layout_.vakken)
        if (v.g1 == g1 && v.g2 == g2)
            return &v;
    return nullptr;
}

const tdotvak* tdotplot::vakvanschuif(const tdotschuif& s) const { return vakvan(s.groep1, s.groep2); }

void tdotplot::schoneschuiven()
{
    schuiven_.clear();
    // Both pointers refer to sliders that were just destroyed.
    gekozen_ = gepakt_ = nullptr;
    auto nieuw = [this](int32_t g1, int32_t g2, int32_t index) {
        auto s = std::make_unique<tdotschuif>();
        s->groep1 = g1;
        s->groep2 = g2;
        s->groepindex = index;
        schuiven_.push_back(std::move(s));
    };
    if (!pergroepbeeld()) {
        // The one plot starts with a single slider. Its classes of -1 do no harm, because classes
        // are not compared in that view.
        nieuw(-1, -1, -1);
        return;
    }
    const int32_t n1 = setup->splitsklassen1();
    const int32_t n2 = setup->heeftsplitsing2() ? setup->splitsklassen2() : 1;
    const int32_t g = n1 * n2;
    for (int32_t i = 0; i < n1; ++i)
        for (int32_t j = 0; j < n2; ++j)
            nieuw(i, j, g * i + j);
}

void tdotplot::hertelschuiven()
{
    // Only marks them; the counting is done by `telschuiven`, from the relative position, so a
    // slider keeps its place along the axis when the drawing changes size.
    for (auto& s : schuiven_)
        s->hertellen = true;
}

tdotschuif* tdotplot::raakschuif(const tdotvak& vak, int x, int y) const
{
    // A slider can be grabbed on its line above the axis, not on the axis itself or below it,
    // where a press adds a new one.
    if (!(vak.asy - y < layout_.vakhoogte && y < vak.asy && x > vak.x1 && x < vak.x2))
        return nullptr;
    for (const auto& s : schuiven_) {
        if (layout_.pergroep && (s->groep1 != vak.g1 || s->groep2 != vak.g2))
            continue;
        // Up to 4 pixels to either side counts. Of several sliders within reach the first in the
        // list is taken, not the nearest.
        if (std::abs(s->pixelpositie - x) < dotschuifgreep)
            return s.get();
    }
    return nullptr;
}

void tdotplot::zetrelatief(tdotschuif& s, const tdotvak& vak, int x) const
{
    const int lengte = vak.x2 - vak.x1;
    // On an axis from 50 to 550, x = 175 gives 0.25, and x = 30 is held at 0. An axis without
    // length gives 0 instead of a division by zero.
    s.relatief = lengte > 0 ? std::clamp(ext(x - vak.x1) / lengte, ext(0), ext(1)) : 0;
}

void tdotplot::telschuiven(const tdotvak& vak)
{
    const t_as& as = layout_.as;
    const ext bereik = as.maximum - as.minimum;
    const int lengte = vak.x2 - vak.x1;
    for (auto& sp : schuiven_) {
        tdotschuif& s = *sp;
        if (layout_.pergroep && (s.groep1 != vak.g1 || s.groep2 != vak.g2))
            continue;
        if (!s.hertellen)
            continue;
        // A quarter of an axis from 0 to 40 gives the value 10.
        s.waarde = as.minimum + s.relatief * bereik;
        s.pixelpositie = begrensint(vak.x1 + (s.waarde - as.minimum) / bereik * lengte);
        // The relative position is tied to the whole pixel, so that a recount on an axis of the
        // same length ends on that pixel again.
        if (lengte > 0)
            s.relatief = ext(s.pixelpositie - vak.x1) / lengte;
        s.totaal = 0;
        s.onder = 0;
        for (size_t i = 0; i < records_.size(); ++i) {
            const tdotrecord& r = records_[i];
            if (!bruikbaar(r.waarde) || !invak(i, vak))
                continue;
            ++s.totaal;
            // A value equal to the slider's is in the total but not below it: for 1, 2, 2, 3 and a
            // slider at 2, 1 of 4 lies below.
            if (r.waarde < s.waarde)
                ++s.onder;
        }
        s.hertellen = false;
    }
}

void tdotplot::ordenschuiven()
{
    const int32_t g = layout_.aantalgroepen;
    for (auto& s : schuiven_) {
        s->links = s->rechts = nullptr;
        // Recomputed for every slider, so the index given at creation need not fit the present
        // layout; in the one plot all share 0 and form one row.
        s->groepindex = layout_.pergroep ? g * s->groep1 + s->groep2 : 0;
    }
    // Sorting by pixel assumes `telschuiven` has already run for the cells. It moves the owning
    // pointers, not the sliders, so `gekozen_` and `gepakt_` stay valid. Sliders on the same pixel
    // keep their order.
    std::stable_sort(schuiven_.begin(), schuiven_.end(), [](const auto& a, const auto& b) {
        if (a->groepindex != b->groepindex)
            return a->groepindex < b->groepindex;
        return a->pixelpositie < b->pixelpositie;
    });
    for (size_t i = 0; i < schuiven_.size(); ++i) {
        tdotschuif& s = *schuiven_[i];
        // After sorting, neighbours on the axis are adjacent in the list; the index test keeps the
        // link from crossing into another cell.
        if (i > 0 && schuiven_[i - 1]->groepindex == s.groepindex)
            s.links = schuiven_[i - 1].get();
        if (i + 1 < schuiven_.size() && schuiven_[i + 1]->groepindex == s.groepindex)
            s.rechts = schuiven_[i + 1].get();
    }
}

void tdotplot::verwijder(tdotschuif* s)
{
    // The neighbours merely lose their link here; `ordenschuiven` has to run to join them to each
    // other.
    for (auto& t : schuiven_) {
        if (t->links == s)
            t->links = nullptr;
        if (t->rechts == s)
            t->rechts = nullptr;
    }
    schuiven_.erase(std::remove_if(schuiven_.begin(), schuiven_.end(), [s](const auto& t) { return t.get() == s; }),
                    schuiven_.end());
    if (gekozen_ == s)
        gekozen_ = nullptr;
    if (gepakt_ == s)
        gepakt_ = nullptr;
}

// ---- mouse ----

tdotdruk tdotplot::muisdruk(int x, int y, bool alternatief)
{
    tdotdruk uit;
    // Stored before any test, since `dubbelklik` compares the slider with the place of the last
    // press.
    muisx_ = x;
    muisy_ = y;
    // Outside every cell there is no group to work in.
    const tdotvak* vak = bepaalpositie(x, y);
    if (!vak)
        return uit;
    gekozen_ = nullptr;
    if (schuivenzichtbaar) {
        // A slider goes before a dot: where both are hit, the slider is grabbed and the current
        // record stays.
        if (tdotschuif* s = raakschuif(*vak, x, y)) {
            gekozen_ = gepakt_ = s;
            uit.popup = alternatief;
            return uit;
        }
        // A press 1 to 19 pixels below the axis adds a slider. It is not selected by this, so a
        // following drag does not move it.
        if (!alternatief && y > vak->asy && y < vak->asy + dotsliderzone && x >= vak->x1 && x <= vak->x2) {
            auto s = std::make_unique<tdotschuif>();
            s->groep1 = vak->g1;
            s->groep2 = vak->g2;
            s->groepindex = layout_.aantalgroepen * vak->g1 + vak->g2;
            zetrelatief(*s, *vak, x);
            schuiven_.push_back(std::move(s));
        }
    }
    int32_t raak = -1;
    for (size_t i = 0; i < records_.size(); ++i) {
        const tdotrecord& r = records_[i];
        if (!r.geplaatst || !bruikbaar(r.waarde) || !invak(i, *vak))
            continue;
        const int64_t cx = int64_t(vak->x1) + r.x;
        // The height gets the same scale as the stacks, so a press also matches dots that were
        // pushed together.
        const int64_t cy = int64_t(vak->asy) - begrensint(r.h * layout_.schaal);
        // Tests a square, not a circle: with radius 4 a press up to 3 pixels off in both
        // directions hits. The loop runs on, so of overlapping dots the last record wins.
        if (std::llabs(cx - x) < straal && std::llabs(cy - y) < straal)
            raak = int32_t(i);
    }
    if (raak >= 0 && raak != huidigindex_) {
        huidigindex_ = raak;
        uit.recordgewijzigd = true;
    }
    uit.opnieuw = true;
    return uit;
}

bool tdotplot::muisbeweging(int x, int y, bool linkerknop, bool& hand)
{
    hand = false;
    if (!linkerknop) {
        if (schuivenzichtbaar) {
            const tdotvak* vak = bepaalpositie(x, y);
            // Without a button the selection follows the mouse, which means `verwijderschuif` acts
            // on the slider under it.
            gekozen_ = vak ? raakschuif(*vak, x, y) : nullptr;
            hand = gekozen_ != nullptr;
        }
        return false;
    }
    if (!gekozen_)
        return false;
    // The slider stays on its own cell's axis wherever the mouse goes.
    const tdotvak* vak = vakvanschuif(*gekozen_);
    if (!vak)
        return false;
    zetrelatief(*gekozen_, *vak, x);
    // `telschuiven` takes over the new position only for a marked slider.
    gekozen_->hertellen = true;
    hand = true;
    return true;
}

void tdotplot::muisloslaten(int y)
{
    if (!gekozen_)
        return;
    const tdotvak* vak = vakvanschuif(*gekozen_);
    // Released less than 10 pixels from the axis the slider is let go; released elsewhere it stays
    // selected.
    if (vak && std::abs(y - vak->asy) < dotlosbereik)
        gekozen_ = nullptr;
}

bool tdotplot::dubbelklik()
{
    // Uses the slider last grabbed, because the selection may already be gone: a release near the
    // axis or a mouse move in between can clear it.
    if (!schuivenzichtbaar || !gepakt_)
        return false;
    if (std::abs(gepakt_->pixelpositie - muisx_) >= dotdubbelbereik ||
        std::abs(gepakt_->basishoogte - muisy_) >= dotdubbelbereik)
        return false;
    verwijder(gepakt_);
    gekozen_ = gepakt_ = nullptr;
    return true;
}

bool tdotplot::verwijderschuif()
{
    if (!gekozen_)
        return false;
    verwijder(gekozen_);
    gekozen_ = gepakt_ = nullptr;
    return true;
}

// ---- the record grid ----

void tdotplot::kiesrecord(int32_t index)
{
    const int32_t n = setup ? int32_t(setup->personen->items().size()) : 0;
    // Without persons the index is 0, which `recordkop` and `recordregels` recognise as no record
    // by the list's size.
    huidigindex_ = n > 0 ? std::clamp(index, 0, n - 1) : 0;
}

std::string tdotplot::recordkop() const
{
    const size_t n = setup ? setup->personen->items().size() : 0;
    // Counts from 1 for the reader: index 4 of 20 reads "Recno 5 van 20", and an empty list "Recno
    // 0 van 0".
    return "Recno " + std::to_string(n > 0 ? huidigindex_ + 1 : 0) + " van " + std::to_string(n);
}

std::vector<std::pair<std::string, std::string>> tdotplot::recordregels() const
{
    std::vector<std::pair<std::string, std::string>> regels{{"Naam ", "Waarde"}};
    if (!setup)
        return regels;
    const auto& personen = setup->personen->items();
    const tpersoon* r = size_t(huidigindex_) < personen.size() ? personen[size_t(huidigindex_)].get() : nullptr;
    for (const auto& v : setup->variabelen->items()) {
        std::string tekst;
        bool isgetal = false, rechts = false;
        // Without a current record each variable still gets its row, with an empty value, so the
        // grid keeps its number of rows.
        if (r)
            setup->geefwaardetekst(v.get(), r, tekst, isgetal, rechts);
        regels.emplace_back(v->naam, tekst);
    }
    return regels;
}
