/*
 * Turns a class division into pie charts: teltaart counts per subgroup, maaktaartgrafiek makes a
 * chart of one subgroup's counts, and berekentaartrooster divides a window into cells for those
 * charts. The subgroup's index in groepen is the number passed to maaktaartgrafiek. Nothing is
 * drawn here.
 */
#include "charts/taart.h"

#include <algorithm>

#include "core/frequenties.h"
#include "core/setup.h"

ttaartgegevens teltaart(tsetup& d, tindeling& indeling)
{
    ttaartgegevens t;
    if (indeling.variabele) {
        t.variabelenaam = indeling.variabele->naam;
        t.commentaar = indeling.variabele->geefcommentaar();
    }
    indeling.maaktitels();
    indeling.maakgrenzen();
    t.klassen.assign(indeling.titels.begin(), indeling.titels.end());
    const int c = static_cast<int>(t.klassen.size());
    t.gesplitst = d.gesplitst && d.splitsing1;
    const int groepen = t.gesplitst ? std::max(1, d.splitsklassen1() * d.splitsklassen2()) : 1;
    tfreklist lijst;
    // The number of columns is capped at maxklassen, so there can be fewer counts than class
    // titles; the copy below and the slice loop in maaktaartgrafiek therefore stop at the shorter
    // of the two.
    for (int i = 0; i < groepen; ++i)
        lijst.Add(std::make_unique<tfrekcolumn>(std::min(c + 1, maxklassen)));
    // Without classes nothing is counted, but each subgroup still gets its entry, with no counts
    // and a total of 0.
    if (c > 0)
        d.telfrequenties(lijst, indeling);
    for (int i = 0; i < groepen; ++i) {
        tfrekcolumn& k = *lijst.Items(i);
        k.teltotaal();
        ttaartgroep g;
        if (t.gesplitst)
            d.geefgroepnaamveelgraf(i, g.titel);
        g.aantallen.assign(k.frek.begin(), k.frek.begin() + std::min<int>(c, static_cast<int>(k.frek.size())));
        // The total of the slices drawn, which is what the pie shows.
        for (int32_t a : g.aantallen)
            g.totaal += a;
        t.groepen.push_back(std::move(g));
    }
    return t;
}

const char* bijschrifttekst(int keuze)
{
    static const char* const teksten[aantalbijschriften] = {
        "Geen", "Frequentie", "Percentage", "Label", "Label & Percentage", "Label & Frequentie", "Legenda",
        "Percentage van Totaal", "Label & % van Totaal",
    };
    return keuze >= 0 && keuze < aantalbijschriften ? teksten[keuze] : "";
}

// Changes the first series only. Choice 0 and choices outside the list hide the marks; the others
// are one higher than their mark style, so 3 ("Label") becomes style 2.
void zetbijschrift(tgrafiek& g, int bijschrift)
{
    if (g.reeksen.empty())
        return;
    tgrafiekreeks& r = g.reeksen.front();
    r.merkenzichtbaar = bijschrift > 0 && bijschrift < aantalbijschriften;
    if (r.merkenzichtbaar)
        r.merkstijl = static_cast<tmerkstijl>(bijschrift - 1);
}

tgrafiek maaktaartgrafiek(const ttaartgegevens& t, int groep, bool driedee, bool rond, int bijschrift)
{
    tgrafiek g;
    g.kleur = clWhite;
    g.titel.font.Size = 12;
    g.titel.font.Color = clBlack;
    g.titel.font.Name = "Arial";
    g.driedee = driedee;
    // Looks at the number of groups, so a split that yields a single subgroup shows the legend as
    // well.
    g.legenda.zichtbaar = t.groepen.size() == 1;
    g.legenda.alleenlabel = true;
    g.assenzichtbaar = false;
    // at() throws for a subgroup number outside groepen.
    const ttaartgroep& gr = t.groepen.at(static_cast<size_t>(groep));
    g.titel.zichtbaar = t.gesplitst;
    if (t.gesplitst)
        g.titel.regels = {gr.titel};
    tgrafiekreeks& r = g.voegreekstoe(t.gesplitst ? gr.titel : t.variabelenaam, tgrafieksoort::taart, clRed);
    r.rond = rond;
    for (size_t k = 0; k < t.klassen.size() && k < gr.aantallen.size(); ++k)
        r.voegtoe(gr.aantallen[k], t.klassen[k], grafiekkleur(static_cast<int>(k)));
    zetbijschrift(g, bijschrift);
    return g;
}

int taartkolommen(int n)
{
    if (n <= 1)
        return 1;
    if (n <= 4)
        return 2;
    if (n <= 9)
        return 3;
    if (n <= 16)
        return 4;
    return 5;
}

// Fills row by row: with 3 columns, chart 4 stands in column 1 of row 1. With cells of 100 by 80
// and a title strip of 20 its rectangle is (100, 100, 200, 180).
TRect ttaartrooster::cel(int i) const
{
    const int k = std::max(1, kolommen);
    const int x = (i % k) * celbreedte;
    const int y = (i / k) * celhoogte + titelhoogte;
    return {x, y, x + celbreedte, y + celhoogte};
}

ttaartrooster berekentaartrooster(int n, int breedte, int hoogte, int titelhoogte, int voethoogte)
{
    ttaartrooster r;
    r.kolommen = taartkolommen(n);
    // Rounds up, so a partly filled row counts: 5 charts in 3 columns take 2 rows. The cell sizes
    // round down, which leaves spare pixels at the right and the bottom.
    r.rijen = std::max(1, (n + r.kolommen - 1) / r.kolommen);
    r.titelhoogte = std::max(0, titelhoogte);
    r.celbreedte = std::max(0, breedte) / r.kolommen;
    r.celhoogte = std::max(0, hoogte - r.titelhoogte - std::max(0, voethoogte)) / r.rijen;
    return r;
}
