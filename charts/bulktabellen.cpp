/*
 * Builds text tables of class frequencies and of descriptive statistics, and turns them into
 * tab-separated lines or draws them on a canvas. Both builders have the data set count or compute
 * first, then size an empty grid and fill it cell by cell, with a flag per cell for right
 * alignment. When the data are split, each subgroup gets its own column or set of columns, with
 * the second split running fastest. The finished table no longer depends on the data, so the
 * output functions need just its title, cells and flags.
 */
#include "charts/bulktabellen.h"

#include <algorithm>
#include <numeric>

#include "charts/kentallentabel.h"
#include "core/frequenties.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "platform/canvas.h"

// The title is the first line even when it is empty, so table row r is found at index r + 1. Tabs
// stand between cells, not after the last one.
std::vector<std::string> tbulktabel::regels() const
{
    std::vector<std::string> uit{titel};
    for (const auto& rij : cellen) {
        std::string r;
        for (size_t c = 0; c < rij.size(); ++c) {
            if (c)
                r += '\t';
            r += rij[c];
        }
        uit.push_back(std::move(r));
    }
    return uit;
}

namespace {

// Text and alignment grids get the same shape here; the other functions index both with the same
// row and column.
tbulktabel bulkleeg(int rijen, int kolommen)
{
    tbulktabel t;
    t.cellen.assign(static_cast<size_t>(rijen), std::vector<std::string>(static_cast<size_t>(kolommen)));
    t.rechts.assign(static_cast<size_t>(rijen), std::vector<bool>(static_cast<size_t>(kolommen), false));
    return t;
}

// A position outside the grid is ignored, so a caller's miscounted column shows as a lost cell,
// not as an error.
void bulkzet(tbulktabel& t, int r, int c, const std::string& s, bool rechts = false)
{
    if (r < 0 || r >= t.rijen() || c < 0 || c >= t.kolommen())
        return;
    t.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)] = s;
    t.rechts[static_cast<size_t>(r)][static_cast<size_t>(c)] = rechts;
}

// Gives an empty text without a split or for a class number outside the titles.
std::string bulktitel(const tindeling* d, int i)
{
    if (!d || i < 0 || i >= static_cast<int>(d->titels.size()))
        return {};
    return d->titels[static_cast<size_t>(i)];
}

// Without a total there is no percentage, and the dots avoid a division by zero. Otherwise 1 of 4
// gives 25, written with two decimals.
std::string bulkprocent(int64_t deel, int64_t totaal)
{
    if (totaal == 0)
        return "..";
    return vastetekst(2, static_cast<ext>(deel) * 100 / static_cast<ext>(totaal));
}

} // namespace

// Rows are h heading rows, a row of column names, n classes and a total. Columns are the class
// titles, k per subgroup and, when split, a total. With splits of 2 and 3 classes and percentages
// on, groepen is 6, k is 2 and h is 2, which makes 6 x 2 + 2 = 14 columns and n + 4 rows.
tbulktabel frequentietabel(tsetup& d, tindeling& indeling, bool procenten, bool cumulatief)
{
    // The titles must exist before n is taken from them, and n sizes both the counters and the
    // grid.
    indeling.maaktitels();
    indeling.maakgrenzen();
    const int n = static_cast<int>(indeling.titels.size());
    const bool gesplitst = d.gesplitst && d.splitsing1;
    const bool twee = gesplitst && d.heeftsplitsing2();
    // Used as a divisor for the subgroup number below, so it must not be 0.
    const int a2 = gesplitst ? d.splitsklassen2() : 1;
    const int groepen = gesplitst ? std::max(1, d.splitsklassen1() * a2) : 1;
    tfreklist lijst;
    for (int i = 0; i < groepen; ++i)
        lijst.Add(std::make_unique<tfrekcolumn>(std::min(n + 1, maxklassen)));
    // Without classes nothing is counted, and the table keeps its headings and totals of 0.
    if (n > 0)
        d.telfrequenties(lijst, indeling);
    // The cumulative percentage has no switch of its own: it appears when both other options are
    // on.
    const int k = 1 + (procenten ? 1 : 0) + (cumulatief ? 1 : 0) + (procenten && cumulatief ? 1 : 0);
    const int h = twee ? 2 : gesplitst ? 1 : 0;
    const int rijen = n + 2 + h;
    const int kolommen = groepen * k + 1 + (gesplitst ? 1 : 0);
    tbulktabel t = bulkleeg(rijen, kolommen);
    bulkzet(t, h, 0, indeling.variabele ? indeling.variabele->naam : std::string());
    if (gesplitst) {
        bulkzet(t, 0, 0, d.splitsing1->variabele ? d.splitsing1->variabele->naam : std::string(), true);
        if (twee)
            bulkzet(t, 1, 0, d.splitsing2->variabele ? d.splitsing2->variabele->naam : std::string(), true);
    }
    for (int i = 0; i < n; ++i)
        bulkzet(t, h + 1 + i, 0, indeling.titels[static_cast<size_t>(i)]);
    bulkzet(t, n + h + 1, 0, "Totaal");
    for (int j = 0; j < groepen; ++j) {
        const int c = j * k + 1;
        if (gesplitst) {
            // The first split's title stands once, above its first subgroup. With a2 = 3, subgroup
            // 4 is class 1 of the first split and class 1 of the second, both counted from 0, and
            // gets just the second title.
            if (j % a2 == 0)
                bulkzet(t, 0, c, bulktitel(d.splitsing1.get(), j / a2), true);
            if (a2 > 1)
                bulkzet(t, 1, c, bulktitel(d.splitsing2, j % a2), true);
        }
        // The headings, the class rows and the total row step kol through the same tests in the
        // same order; a change to one must be made in all three or the columns shift.
        int kol = c;
        bulkzet(t, h, kol++, "Freq.", true);
        if (procenten)
            bulkzet(t, h, kol++, "Perc.", true);
        if (cumulatief)
            bulkzet(t, h, kol++, "Cumul.", true);
        if (procenten && cumulatief)
            bulkzet(t, h, kol++, "Cumul.%", true);
        const tfrekcolumn& f = *lijst.Items(j);
        int64_t totaal = 0;
        // Only the n listed classes count towards the total, so a counter beyond them does not
        // affect the percentages. The total is that of this subgroup, not of the whole table.
        for (int i = 0; i < n && i < static_cast<int>(f.frek.size()); ++i)
            totaal += f.frek[static_cast<size_t>(i)];
        int64_t lopend = 0;
        for (int i = 0; i < n; ++i) {
            // A class beyond the counters shows as 0, so the row stays complete.
            const int64_t a = i < static_cast<int>(f.frek.size()) ? f.frek[static_cast<size_t>(i)] : 0;
            lopend += a;
            kol = c;
            const int r = h + 1 + i;
            bulkzet(t, r, kol++, std::to_string(a), true);
            if (procenten)
                bulkzet(t, r, kol++, bulkprocent(a, totaal), true);
            if (cumulatief)
                bulkzet(t, r, kol++, std::to_string(lopend), true);
            if (procenten && cumulatief)
                bulkzet(t, r, kol++, bulkprocent(lopend, totaal), true);
        }
        kol = c;
        bulkzet(t, n + h + 1, kol++, std::to_string(totaal), true);
        if (procenten)
            bulkzet(t, n + h + 1, kol++, "100%", true);
        if (cumulatief)
            bulkzet(t, n + h + 1, kol++, std::to_string(totaal), true);
        if (procenten && cumulatief)
            bulkzet(t, n + h + 1, kol++, "100%", true);
    }
    // The last column adds up each class over all subgroups; it holds counts, without percentages.
    if (gesplitst) {
        const int c = kolommen - 1;
        bulkzet(t, h, c, "Totaal");
        int64_t alles = 0;
        for (int i = 0; i < n; ++i) {
            int64_t som = 0;
            for (int j = 0; j < groepen; ++j) {
                const tfrekcolumn& f = *lijst.Items(j);
                if (i < static_cast<int>(f.frek.size()))
                    som += f.frek[static_cast<size_t>(i)];
            }
            alles += som;
            bulkzet(t, h + 1 + i, c, std::to_string(som), true);
        }
        bulkzet(t, n + h + 1, c, std::to_string(alles), true);
    }
    return t;
}

namespace {

// A missing or unusable number shows as a dash.
std::string bulkgetal(int d, ext x) { return bruikbaar(x) ? vastetekst(d, x) : std::string("-"); }

// The statistic codes of the rows, as the statistics window numbers them.
std::vector<int> bulkstatrijen(bool twee, const tkentalkeuze& k)
{
    // The order of the codes is the order of the rows. Codes 0 and 18 are heading rows for the
    // variable or split names; the caller fills them itself. Without options and a second split
    // the list is 0, 1, 2, 5, 6.
    std::vector<int> r{0};
    if (twee)
        r.push_back(18);
    r.push_back(1);
    r.push_back(2);
    if (k.mediaan)
        r.push_back(3);
    if (k.modus)
        r.push_back(4);
    r.push_back(5);
    r.push_back(6);
    if (k.standaarddeviatie) {
        r.push_back(7);
        r.push_back(8);
    }
    if (k.variantie) {
        r.push_back(9);
        r.push_back(10);
    }
    if (k.kwartielen) {
        r.push_back(11);
        r.push_back(12);
        r.push_back(13);
    }
    return r;
}

// d is the number of decimals of the data and e an extra for the mean, the deviations and the
// variances. With d = 1 and e = 0 the mean gets 2 decimals and a standard deviation 3. For an
// empty block the count still shows as 0 and the rest as dashes.
std::string bulkstatwaarde(int code, const tbesstat& b, int d, int e)
{
    // Variances are squared from the deviations; a missing deviation stays missing instead of
    // being squared into a number.
    auto kwadraat = [](ext s) { return bruikbaar(s) ? s * s : ontbrekend; };
    if (b.aantal < 1 && code != 1)
        return "-";
    switch (code) {
    case 1: return std::to_string(b.aantal);
    case 2: return bulkgetal(d + 1 + e, b.gemiddelde);
    // With an odd count the median is one of the values and needs no extra decimal; with an even
    // count it lies midway between two, as 1.35 between 1.2 and 1.5.
    case 3: return bulkgetal(b.aantal % 2 ? d : d + 1, b.mediaan);
    case 4: return bulkgetal(d, b.modus);
    case 5: return bulkgetal(d, b.minimum);
    case 6: return bulkgetal(d, b.maximum);
    case 7: return bulkgetal(d + 2 + e, b.sdsteekproef);
    case 8: return bulkgetal(d + 2 + e, b.sdpopulatie);
    case 9: return bulkgetal(d + 2 + e, kwadraat(b.sdsteekproef));
    case 10: return bulkgetal(d + 2 + e, kwadraat(b.sdpopulatie));
    case 11: return bulkgetal(d + 1, b.kwartiel1);
    case 12: return bulkgetal(d + 1, b.kwartiel3);
    case 13:
        return bruikbaar(b.kwartiel1) && bruikbaar(b.kwartiel3) ? bulkgetal(d + 1, b.kwartiel3 - b.kwartiel1)
                                                                : std::string("-");
    default: return {};
    }
}

} // namespace

// Fills one row per statistic and one column per block, after a first column of row names, and
// swaps rows and columns when that becomes too wide.
tbulktabel kentallentabel(tsetup& d, const std::vector<tvariabele*>& variabelen, tvariabele* v,
                          const tkentalkeuze& keuze)
{
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    ext lo = 0, hi = 0;
    d.maakbesstatlijst(blokken, variabelen, v, lo, hi, lijst);
    const bool gesplitst = d.gesplitst && d.splitsing1;
    const bool twee = gesplitst && d.heeftsplitsing2();
    const int a2 = twee ? d.splitsklassen2() : 1;
    const std::vector<int> codes = bulkstatrijen(twee, keuze);
    const int e = actiefprofiel->selbol_veeldecimalen ? 3 : 0;
    const int rijen = static_cast<int>(codes.size());
    const int kolommen = static_cast<int>(blokken.size()) + 1;
    tbulktabel rooster = bulkleeg(rijen, kolommen);
    for (int r = 0; r < rijen; ++r) {
        const int code = codes[static_cast<size_t>(r)];
        std::string kop = kentalkop(code, "");
        if (code == 0)
            kop = !gesplitst ? "Variabele" : d.splitsing1->variabele ? d.splitsing1->variabele->naam : "";
        if (code == 18)
            kop = d.splitsing2->variabele ? d.splitsing2->variabele->naam : "";
        bulkzet(rooster, r, 0, kop);
        for (int c = 1; c < kolommen; ++c) {
            // Column 0 holds the row names, so column c shows block c - 1.
            const tbesstatitem& item = blokken[static_cast<size_t>(c) - 1];
            const tbesstat& b = *item.blok;
            std::string w;
            if (code == 0) {
                // Unsplit blocks are named after their variable. Split ones are named by position,
                // which relies on the blocks coming in subgroup order: with a2 = 3, column 5 is
                // block 4, class 1 of both splits counted from 0.
                if (!gesplitst)
                    w = b.variabele ? b.variabele->naam : item.titel;
                else if (!twee)
                    w = bulktitel(d.splitsing1.get(), c - 1);
                else if ((c - 1) % a2 == 0)
                    w = bulktitel(d.splitsing1.get(), (c - 1) / a2);
            } else if (code == 18) {
                w = bulktitel(d.splitsing2, (c - 1) % a2);
            } else {
                const tvariabele* bv = b.variabele;
                // Variables of another kind than real, or a block without a variable, count as
                // having no decimals.
                const int dec = bv && bv->soort == soortreal ? bv->geefdecimalen() : 0;
                w = bulkstatwaarde(code, b, dec, e);
            }
            bulkzet(rooster, r, c, w, true);
        }
    }
    // Up to 8 blocks stay side by side; 9 blocks make 10 columns with the names, and the table is
    // turned.
    if (kolommen < 10)
        return rooster;
    tbulktabel gedraaid = bulkleeg(kolommen, rijen);
    // Each cell keeps its alignment flag when it moves, so numbers stay right-aligned and the
    // statistic names, now on top, left-aligned.
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c)
            bulkzet(gedraaid, c, r, rooster.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)],
                    rooster.rechts[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    return gedraaid;
}

// Puts the caption first, then the variable's comment if it has one, an empty line and the table.
std::vector<std::string> bulkuitvoerregels(const tsetup& d, const tbulktabel& t, const tvariabele* toelichting)
{
    std::vector<std::string> uit{d.geefcaption()};
    if (toelichting && !toelichting->geefcommentaar().empty())
        uit.push_back(toelichting->naam + "\t" + toelichting->geefcommentaar());
    uit.emplace_back();
    // The lines are a temporary list that lives as long as the loop, so moving them out leaves the
    // table intact.
    for (std::string& r : t.regels())
        uit.push_back(std::move(r));
    return uit;
}

// Returns the y just below the last row. With `meten` no text or line is drawn but the same height
// comes back, so a caller can measure first.
int tekenbulktabel(TCanvas& canvas, const tbulktabel& t, int x, int y, int lijndikte, bool meten)
{
    const int regel = canvas.TextHeight("Hg") + 2;
    const int marge = canvas.TextWidth("  ");
    std::vector<int> breedte(static_cast<size_t>(t.kolommen()), 0);
    // A column is as wide as its widest text plus a margin on both sides. No row may have more
    // cells than `kolommen()` gives, since that sizes the widths.
    for (const auto& rij : t.cellen)
        for (size_t c = 0; c < rij.size(); ++c)
            breedte[c] = std::max(breedte[c], canvas.TextWidth(rij[c]) + 2 * marge);
    int yy = y;
    if (!t.titel.empty()) {
        if (!meten)
            canvas.TextOut(x, yy, t.titel);
        yy += regel;
    }
    const int totaal = std::accumulate(breedte.begin(), breedte.end(), 0);
    // Text is drawn without a background, so it does not paint over the rule or its neighbours.
    // The brush is left this way, also after measuring.
    canvas.Brush.Style = bsClear;
    for (int r = 0; r < t.rijen(); ++r) {
        int xx = x;
        for (int c = 0; c < t.kolommen(); ++c) {
            const std::string& tekst = t.cellen[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int w = breedte[static_cast<size_t>(c)];
            if (!meten) {
                const bool rechts = t.rechts[static_cast<size_t>(r)][static_cast<size_t>(c)];
                // Right-aligned text ends one margin before the column's edge: in a column 60 wide
                // with a margin of 8, a text 20 wide starts at 32.
                canvas.TextOut(rechts ? xx + w - marge - canvas.TextWidth(tekst) : xx + marge, yy + 1, tekst);
            }
            xx += w;
        }
        yy += regel;
        // One rule under the first row, across all columns and at least 1 thick; it takes no
        // height of its own.
        if (r == 0 && !meten) {
            canvas.Pen = TPen{clBlack, std::max(1, lijndikte), psSolid};
            canvas.MoveTo(x, yy);
            canvas.LineTo(x + totaal, yy);
        }
    }
    return yy;
}
