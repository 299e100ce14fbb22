// The dot plot's drawing: what the laid-out plot shows (axes, dots, box
// plots, sliders with their counts, legend, name) and the painting of it.
#include <algorithm>
#include <cmath>

#include <QString>

#include "charts/boxplot.h"
#include "charts/dotplot.h"
#include "charts/grafiektitel.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "platform/fonts.h"

namespace {

constexpr int dotkruis = 5;             // half the size of a box plot's cross
constexpr int dotmediaanstip = 3;       // the white circle on the median
constexpr int dotintervaldikte = 5;
constexpr ext dotsnorfactor = 1.5L;     // whiskers reach 1.5 IQR beyond the box
constexpr int dotlegendastap = 5;
constexpr int dotlegendaruimte = 25;
constexpr int dotlabelafstand = 15;
constexpr int dotlegendaafstand = 15;   // labels under the legend move down
constexpr int dotschuiftopeen = 30;     // the slider top of the one plot without a legend
// Added to the label on the left of a slider only; the label for the rest at the right end gets no
// inset.
constexpr int dotlabelinspring = 4;
// Extra width counted behind a label, so that one starting just beyond it still drops to the next
// row.
constexpr int dotlabelextra = 12;
constexpr int dotdriehoek = 5;
constexpr int dotnaamafstand = 5;
constexpr int dotcommentaarmarge = 10;
constexpr int dotdikkerand = 3;

// The text as it fits in `breedte` in the canvas's font: whole, or cut to
// end in "...".
std::string dotinbreedte(TCanvas& canvas, const std::string& tekst, int breedte)
{
    if (canvas.TextWidth(tekst) <= breedte)
        return tekst;
    // Cutting is done on a QString because a letter such as é takes two bytes in UTF-8 and would
    // otherwise be cut in half.
    QString t = QString::fromStdString(tekst);
    // Each turn drops a character before measuring, so the last attempt is "..." alone. Trimming
    // keeps a space from ending up before the dots.
    while (!t.isEmpty()) {
        t.chop(1);
        const std::string kort = t.trimmed().toStdString() + "...";
        if (canvas.TextWidth(kort) <= breedte)
            return kort;
    }
    // Even "..." is too wide. The callers then get an empty text, which berekenbeeld and
    // drawdotplot treat as nothing to write.
    return std::string();
}

// A percentage label as the plot writes it.
std::string dotlabeltekst(int32_t aantal, int32_t totaal, bool percentages)
{
    if (!percentages)
        return std::to_string(aantal);
    // The ext factor comes first, so the division is not an integer one: 3 of 8 gives 37.5.
    // `totaal` must not be zero; berekenvak makes labels only for a slider with a positive total.
    return vastetekst(2, ext(100) * aantal / totaal) + " %";
}

} // namespace

// Takes the sorted values from the one block's own list in the one-plot view, and from the shared
// sorteerlijst_ in the per-group view, where eerste and laatste mark the group's stretch. Without
// a usable block the result keeps `getekend` false and drawdotplot skips it.
tdotboxplot tdotplot::berekenboxplot(const tdotvak& vak) const
{
    tdotboxplot b;
    const tbesstat* blok = nullptr;
    const std::vector<tsort>* items = nullptr;
    if (!layout_.pergroep) {
        if (!statlijst_.empty() && statlijst_.front().blok) {
            blok = statlijst_.front().blok.get();
            items = blok->items.get();
        }
    } else if (size_t(vak.groep) < statlijst_.size()) {
        blok = statlijst_[size_t(vak.groep)].blok.get();
        items = &sorteerlijst_;
    }
    // After this test every index from eerste to laatste lies within the list, which the loops
    // below rely on.
    if (!blok || !items || blok->aantal <= 0 || blok->eerste < 0 || blok->laatste < blok->eerste ||
        size_t(blok->laatste) >= items->size())
        return b;
    const std::vector<tsort>& v = *items;
    const int32_t f = blok->eerste, l = blok->laatste;
    const int32_t n = l - f + 1;
    const t_as& as = layout_.as;
    const ext bereik = as.maximum - as.minimum;
    // Linear from value to pixel: on an axis from 0 to 50 between pixels 40 and 540, the value 20
    // lands on 40 + 200 = 240. It needs a maximum above the minimum.
    auto X = [&](ext w) { return vak.x1 + begrensint((w - as.minimum) * (vak.x2 - vak.x1) / bereik); };

    b.getekend = true;
    // The plot is three axis text heights high and stays one above the axis line. With aslh 12 and
    // the axis at row 300 it runs from 252 to 288, with its middle at 270.
    b.top = vak.asy - 4 * layout_.aslh;
    b.hoogte = 3 * layout_.aslh;
    b.midden = b.top + (3 * layout_.aslh) / 2;
    // Too few values for a box: each value becomes a cross, and `metdoos` and `metinterval` stay
    // false.
    if (n < 5) {
        for (int32_t i = f; i <= l; ++i)
            b.kruizen.push_back(X(v[size_t(i)].waarde));
        return b;
    }
    const ext q1 = blok->kwartiel1, q3 = blok->kwartiel3, mediaan = blok->mediaan;
    const ext iqr = q3 - q1;
    // Without `uitschieters` the whiskers run to the lowest and highest value, and the two cross
    // loops below find nothing.
    int32_t links = f, rechts = l;
    if (uitschieters) {
        // A value on a fence is the whisker's end: both sides through one rounding.
        const ext ondergrens = boxhekmaat(q1 - dotsnorfactor * iqr), bovengrens = boxhekmaat(q3 + dotsnorfactor * iqr);
        // Walks inward from both ends, which needs ascending values. With quartiles 10 and 20 the
        // fences are -5 and 35: a value of 36 becomes a cross, while 35 can still be the whisker's
        // end. The bounds keep both indices inside the group's stretch.
        while (links < l && boxhekmaat(v[size_t(links)].waarde) < ondergrens)
            ++links;
        while (rechts > f && boxhekmaat(v[size_t(rechts)].waarde) > bovengrens)
            --rechts;
    }
    b.metdoos = true;
    b.xq1 = X(q1);
    b.xq3 = X(q3);
    b.xmediaan = X(mediaan);
    b.xlinks = X(v[size_t(links)].waarde);
    b.xrechts = X(v[size_t(rechts)].waarde);
    for (int32_t i = f; i < links; ++i)
        b.kruizen.push_back(X(v[size_t(i)].waarde));
    for (int32_t i = rechts + 1; i <= l; ++i)
        b.kruizen.push_back(X(v[size_t(i)].waarde));
    if (mediaaninterval) {
        // Half the interval's width, shrinking with the root of the number of values: an IQR of 10
        // with 25 values gives 1.5 * 10 / 5 = 3 on each side of the median. It shares its factor
        // with the whiskers, so changing dotsnorfactor moves both.
        const ext d = dotsnorfactor * iqr / sqrtl(ext(n));
        b.metinterval = true;
        b.xinterval1 = X(mediaan - d);
        b.xinterval2 = X(mediaan + d);
    }
    return b;
}

// Turns one cell into pixels. The sliders must have been counted and linked before this, as their
// labels read `onder`, `totaal`, `links` and `rechts`. It leaves the small font on the canvas;
// berekenbeeld puts the old one back.
tdotvakbeeld tdotplot::berekenvak(TCanvas& canvas, const tdotvak& vak)
{
    const tdotlayout& L = layout_;
    tdotvakbeeld b;
    b.vak = &vak;
    // All cells share one scaled axis, so only the ends and the row are replaced by those of this
    // cell.
    b.as = L.as;
    b.as.x1 = vak.x1;
    b.as.x2 = vak.x2;
    b.as.y1 = b.as.y2 = vak.asy;
    // The slider labels are measured in this font, so drawdotplot must select the same one before
    // writing them.
    canvas.Font = kleinfont();
    if (L.pergroep) {
        b.astitel = vak.titel;
        if (L.metlabels) {
            b.titelapart = true;
            b.titelx = vak.x2 - canvas.TextWidth(vak.titel);
            b.titely = vak.asy + 5 + canvas.TextHeight("h");
        } else {
            // The ticks are worked out on a copy, so that nothing this changes in an axis reaches
            // the one that will be drawn.
            t_as meten = b.as;
            const tasindeling indeling = meten.berekenindeling(canvas, false);
            for (const tasstreep& s : indeling.strepen)
                b.raster.push_back(s.pixel);
            b.rastertop = vak.asy - L.vakhoogte + 3 * L.lh;
        }
    }
    if (boxplotzichtbaar)
        b.boxplot = berekenboxplot(vak);

    const bool gesplitstdata = setup && setup->gesplitst;
    if (dotszichtbaar) {
        for (size_t i = 0; i < records_.size(); ++i) {
            const tdotrecord& r = records_[i];
            if (!r.geplaatst || !bruikbaar(r.waarde) || !invak(i, vak))
                continue;
            tdotstip s;
            // The record holds only an offset from the axis's left end; adding the cell's own x1
            // makes the same placement serve every cell.
            s.x = vak.x1 + r.x;
            // The scale squeezes heights towards the axis line: a dot at height 100 with a scale
            // of 0.5 is drawn 50 pixels above it.
            s.y = vak.asy - begrensint(r.h * L.schaal);
            // A record without a group falls on entry 10, as its missing number does.
            s.kleur = gesplitstdata ? groepkleuren[size_t(uint32_t(r.groep) % groepkleuren.size())] : clGreen;
            s.huidig = int32_t(i) == huidigindex_;
            s.record = int32_t(i);
            b.stippen.push_back(s);
        }
    }

    if (schuivenzichtbaar) {
        // The labels keep under the legend: as far down as its first row
        // puts them, or under its last row.
        const int verschuiving =
            !L.pergroep && gesplitstdata ? std::max(0, dotschuiftopeen + dotlegendaafstand - vak.top) : 0;
        // Carried from one slider to the next to stagger labels that would overlap. The end starts
        // far to the left, so the first label normally gets row 1.
        int rij = 1, laatsteeinde = -100;
        // A label starting before the previous one's end goes one row lower, otherwise back to row
        // 1. With the previous end at 130, a label at 120 drops a row and one at 135 does not. The
        // caller updates `laatsteeinde`, and this works only when the sliders come from left to
        // right.
        auto label = [&](int x, int32_t aantal, int32_t totaal, tdotschuifbeeld& sb, int inspring) {
            const std::string tekst = dotlabeltekst(aantal, totaal, percentages);
            rij = x < laatsteeinde ? rij + 1 : 1;
            sb.labels.push_back({x + inspring, vak.top + dotlabelafstand + verschuiving + L.aslh * rij, tekst});
        };
        for (const auto& sp : schuiven_) {
            tdotschuif& s = *sp;
            if (L.pergroep && (s.groep1 != vak.g1 || s.groep2 != vak.g2))
                continue;
            tdotschuifbeeld sb;
            sb.schuif = &s;
            sb.px = begrensint(vak.x1 + s.relatief * (vak.x2 - vak.x1));
            sb.driehoek = {{sb.px - dotdriehoek, vak.asy + dotdriehoek},
                           {sb.px, vak.asy - dotdriehoek},
                           {sb.px + dotdriehoek, vak.asy + dotdriehoek}};
            sb.van = vak.asy;
            sb.tot = vak.top;
            // Written back to the slider itself, so computing the picture also updates this part
            // of its state.
            s.basishoogte = vak.asy;
            // A cell without values still shows its slider, but no labels; this also keeps the
            // percentages from dividing by zero.
            if (s.totaal > 0) {
                const tdotschuif* nb = s.links;
                // Counts only the values between this slider and its left neighbour: 12 below this
                // one and 5 below the neighbour gives 7. The first slider shows everything below
                // it.
                const int32_t aantal = nb ? s.onder - nb->onder : s.onder;
                const int w = canvas.TextWidth(dotlabeltekst(aantal, s.totaal, percentages));
                // Centres the text between the two lines: with lines at 100 and 200 and a width of
                // 20 it starts at 140. The first label moves a further text width to the left.
                const int x = nb ? (nb->pixelpositie + sb.px - w) / 2 : (vak.x1 + sb.px - w) / 2 - w;
                label(x, aantal, s.totaal, sb, dotlabelinspring);
                laatsteeinde = x + w + dotlabelextra;
                // Only the last slider also labels what lies to its right. As `onder` counts
                // strictly lower values, values equal to the slider's fall in this rest.
                if (!s.rechts) {
                    const int32_t rest = s.totaal - s.onder;
                    const int wr = canvas.TextWidth(dotlabeltekst(rest, s.totaal, percentages));
                    label((vak.x2 + sb.px - wr) / 2, rest, s.totaal, sb, 0);
                }
            }
            b.schuiven.push_back(std::move(sb));
        }
    }
    return b;
}

// Lists the groups with the second split running fastest and wraps them into rows. Widths are
// measured in the canvas's current font, so berekenbeeld calls this before berekenvak switches to
// the small one.
std::vector<tdotlegenda> tdotplot::legendavan(TCanvas& canvas) const
{
    const tdotlayout& L = layout_;
    std::vector<tdotlegenda> uit;
    if (L.pergroep || !setup || !setup->gesplitst || !setup->splitsing1)
        return uit;
    const tstrings& t1 = setup->splitsing1->titels;
    const bool tweede = setup->heeftsplitsing2();
    const tstrings leeg{""};
    const tstrings& t2 = tweede ? setup->splitsing2->titels : leeg;
    const size_t n2 = tweede ? t2.size() : 1;
    const int begin = dotlinkermarge + 10;
    int x = begin, y = L.titelhoogte;
    for (size_t i = 0; i < t1.size(); ++i)
        for (size_t j = 0; j < n2; ++j) {
            tdotlegenda e;
            e.tekst = tweede ? t1[i] + " " + t2[j] : t1[i];
            const int breedte = L.lh + dotlegendastap + canvas.TextWidth(e.tekst);
            // An entry that would run past the drawing starts a new row.
            if (x > begin && x + breedte > L.breedte - dotlegendastap) {
                // Only a row that already has an entry is broken off; an entry too wide by itself
                // would otherwise leave an empty row above it.
                x = begin;
                y += L.lh;
            }
            e.x = x;
            e.y = y;
            e.grootte = L.lh;
            e.rond = !tweede;
            // The same numbering as a record's combined group, so legend and dots agree: with
            // three second classes, i = 1 and j = 2 give colour 5. Past the end of the palette the
            // colours repeat.
            e.kleur = groepkleuren[(tweede ? n2 * i + j : i) % groepkleuren.size()];
            e.tekstx = x + L.lh + dotlegendastap;
            x += breedte + dotlegendaruimte;
            uit.push_back(std::move(e));
        }
    return uit;
}

// Measures everything without painting, but does change the sliders: they are recounted and linked
// here. The canvas gets its own font back at the end.
tdotbeeld tdotplot::berekenbeeld(TCanvas& canvas)
{
    const tdotlayout& L = layout_;
    tdotbeeld b;
    if (L.aantalpunten > maxdotpunten) {
        b.teveel = true;
        return b;
    }
    const TFont basis = canvas.Font;
    b.legenda = legendavan(canvas);
    if (schuivenzichtbaar) {
        // All cells are counted and the neighbours linked before the first berekenvak, which reads
        // both.
        for (const tdotvak& v : L.vakken)
            telschuiven(v);
        ordenschuiven();
    }
    for (const tdotvak& v : L.vakken)
        b.vakken.push_back(berekenvak(canvas, v));

    if (variabele) {
        // A name too wide for the drawing goes smaller, down to the
        // canvas's font, and then ends in "...", as a comment too wide.
        const int ruimte = std::max(0, L.breedte - 2 * dotnaamafstand);
        canvas.Font = basis;
        canvas.Font.Size *= 2;
        // Measured at the doubled size, before any shrinking, so the name's row does not depend on
        // how far a long name has to shrink.
        const int naamhoogte = canvas.TextHeight(variabele->naam);
        while (canvas.Font.Size > basis.Size && canvas.TextWidth(variabele->naam) > ruimte)
            --canvas.Font.Size;
        b.naamgrootte = canvas.Font.Size;
        b.naam = dotinbreedte(canvas, variabele->naam, ruimte);
        b.naamx = (L.breedte - canvas.TextWidth(b.naam)) / 2;
        canvas.Font = basis;
        b.commentaar = dotinbreedte(canvas, variabele->geefcommentaar(), ruimte);
        // A comment pushes the name up: with a name height of 30 it starts 35 pixels above the
        // bottom without one, and 45 + 10 = 55 with one.
        if (b.commentaar.empty()) {
            b.naamy = L.hoogte - naamhoogte - dotnaamafstand;
        } else {
            b.naamy = L.hoogte - (3 * naamhoogte) / 2 - dotcommentaarmarge;
            b.commentaarx = (L.breedte - canvas.TextWidth(b.commentaar)) / 2;
            b.commentaary = L.hoogte - canvas.TextHeight(b.commentaar) - dotnaamafstand;
        }
    }
    canvas.Font = basis;
    return b;
}

// Needs a layout from prepareform. Later parts cover earlier ones, so the order of painting
// matters: grid lines, box plot, dots, sliders. The sliders are recounted through berekenbeeld, so
// painting is not free of side effects.
void tdotplot::drawdotplot(TCanvas& canvas, TColor achtergrond)
{
    const tdotlayout& L = layout_;
    const TFont basis = canvas.Font;
    canvas.Brush = {achtergrond, bsSolid};
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Font.Color = clBlack;
    canvas.FillRect({0, 0, L.breedte, L.hoogte});
    int titelhoogte = 0;
    tekengrafiektitel(canvas, L.breedte, titel, titelhoogte);
    const tdotbeeld b = berekenbeeld(canvas);
    if (b.teveel) {
        canvas.TextOut(100, 100, dotteveelmelding());
        return;
    }
    for (const tdotlegenda& e : b.legenda) {
        canvas.Brush = {e.kleur, bsSolid};
        if (e.rond)
            canvas.Ellipse(e.x, e.y, e.x + e.grootte, e.y + e.grootte);
        else
            canvas.Rectangle(e.x, e.y, e.x + e.grootte, e.y + e.grootte);
        canvas.Brush = {clWhite, bsSolid};
        canvas.TextOut(e.tekstx, e.y, e.tekst);
    }
    const int r = straal;
    for (const tdotvakbeeld& v : b.vakken) {
        t_as as = v.as;
        canvas.Brush = {achtergrond, bsSolid};
        if (L.metlabels && variabele) {
            as.tekenmetlabels(canvas, *variabele);
            if (v.titelapart)
                canvas.TextOut(v.titelx, v.titely, v.astitel);
        } else {
            as.teken(canvas, true, true, v.astitel);
        }
        if (!v.raster.empty()) {
            canvas.Pen.Color = clSilver;
            for (const int x : v.raster) {
                canvas.MoveTo(x, v.vak->asy);
                canvas.LineTo(x, v.rastertop);
            }
            canvas.Pen.Color = clBlack;
        }
        const tdotboxplot& bp = v.boxplot;
        if (bp.getekend) {
            canvas.Pen = {clBlack, 1, psSolid};
            const int boven = bp.top + 1, onder = bp.top + bp.hoogte - 1;
            if (bp.metdoos) {
                canvas.Brush = {clYellow, bsSolid};
                canvas.Rectangle(bp.xq1, boven, bp.xq3, onder);
                canvas.MoveTo(bp.xmediaan, boven);
                canvas.LineTo(bp.xmediaan, onder);
                // Each whisker runs from its box edge to its end, closed by an upright stroke as
                // high as the box.
                for (const auto& [van, tot] : {std::pair{bp.xq1, bp.xlinks}, std::pair{bp.xq3, bp.xrechts}}) {
                    canvas.MoveTo(van, bp.midden);
                    canvas.LineTo(tot, bp.midden);
                    canvas.MoveTo(tot, boven);
                    canvas.LineTo(tot, onder);
                }
            }
            for (const int x : bp.kruizen) {
                canvas.MoveTo(x - dotkruis, bp.midden - dotkruis);
                canvas.LineTo(x + dotkruis, bp.midden + dotkruis);
                canvas.MoveTo(x + dotkruis, bp.midden - dotkruis);
                canvas.LineTo(x - dotkruis, bp.midden + dotkruis);
            }
            // After the box and median line, so that the circle stays visible on top of them.
            if (bp.metdoos) {
                canvas.Brush = {clWhite, bsSolid};
                canvas.Ellipse(bp.xmediaan - dotmediaanstip, bp.midden - dotmediaanstip,
                               bp.xmediaan + dotmediaanstip, bp.midden + dotmediaanstip);
            }
            // The thick pen is put back right away, or later lines would inherit it.
            if (bp.metinterval) {
                canvas.Pen = {clGreen, dotintervaldikte, psSolid};
                canvas.MoveTo(bp.xinterval1, bp.midden);
                canvas.LineTo(bp.xinterval2, bp.midden);
                canvas.Pen = {clBlack, 1, psSolid};
            }
        }
        for (const tdotstip& s : v.stippen) {
            // Set for every dot, since the thick outline of the chosen record must not carry over
            // to the next.
            canvas.Pen = {clBlack, s.huidig ? dotdikkerand : 1, psSolid};
            canvas.Brush = {s.kleur, bsSolid};
            canvas.Ellipse(s.x - r, s.y - r, s.x + r, s.y + r);
        }
        canvas.Pen = {clBlack, 1, psSolid};
        canvas.Font = kleinfont();
        for (const tdotschuifbeeld& s : v.schuiven) {
            canvas.Pen = {clBlack, 1, psSolid};
            canvas.Brush = {clLime, bsSolid};
            canvas.Polygon(s.driehoek);
            canvas.Pen.Style = psDash;
            canvas.MoveTo(s.px, s.van);
            canvas.LineTo(s.px, s.tot);
            canvas.Pen.Style = psSolid;
            canvas.Brush = {clWhite, bsSolid};
            for (const tdotschuiflabel& l : s.labels)
                canvas.TextOut(l.x, l.y, l.tekst);
        }
    }
    canvas.Brush = {clWhite, bsSolid};
    // The comment is written only together with a name; its row was computed beneath that name.
    if (!b.naam.empty()) {
        canvas.Font = basis;
        canvas.Font.Size = b.naamgrootte;
        canvas.TextOut(b.naamx, b.naamy, b.naam);
        canvas.Font = basis;
        if (!b.commentaar.empty())
            canvas.TextOut(b.commentaarx, b.commentaary, b.commentaar);
    }
    canvas.Font = basis;
    canvas.Brush = {achtergrond, bsSolid};
}
