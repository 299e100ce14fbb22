/*
 * Builds a tree of counts for one view of a table pair and hands it, with its measurements, to the
 * drawing code. maakboom fixes the shape and sets the flags samen and uitgesplitst from the view,
 * then vulboom puts in names and counts. vulboom alone is enough when the pair's names or counts
 * or the orientatie change; a new view goes through maakboom, which keeps the flags in step. With
 * the pair's totals up to date, a node's count is the sum of its children's.
 */
#include "modules/trees/simpsonboom.h"

#include <algorithm>

#include "modules/trees/simpmat.h"

void tsimpboomtabel::maakboom(const tsimpmat& paar, int32_t v)
{
    view = v;
    samen = view == simpsamen;
    uitgesplitst = view == simpuitgesplitst;
    wortel = std::make_unique<tmybranch>();
    for (int32_t k = 0; k < paar.aantalkolommen; ++k) {
        tmybranch& tak = wortel->voegkindtoe();
        for (int32_t m = 0; m < paar.aantalrijen; ++m) {
            tmybranch& kind = tak.voegkindtoe();
            if (uitgesplitst)
                for (int32_t n = 0; n < 2; ++n)
                    kind.voegkindtoe();
        }
    }
    vulboom(paar);
}

void tsimpboomtabel::vulboom(const tsimpmat& paar)
{
    if (!wortel)
        return;
    // The plain views map to tables 1, 2 and 3. The split-out view starts from the pooled table,
    // whose rows are the groups, and takes its deeper levels from c[a]; in the example one path
    // reads 2900, 2200, 700, 685.
    const int32_t t = uitgesplitst ? 3 : view + 1;
    const auto& c = paar.tellingen;
    wortel->naam = "Totaal";
    wortel->waarde = c[t][3][3];
    for (size_t k = 0; k < wortel->kinderen.size() && k < 2; ++k) {
        tmybranch& eerste = *wortel->kinderen[k];
        const int a = int(k) + 1;
        if (uitgesplitst) {
            eerste.naam = paar.groepnamen[size_t(a)];
            eerste.waarde = c[3][a][3];
        } else if (orientatie == 0) {
            eerste.naam = paar.kolomnamen[size_t(a)];
            eerste.waarde = c[t][3][a];
        } else {
            eerste.naam = samen ? paar.groepnamen[size_t(a)] : paar.rijnamen[size_t(a)];
            eerste.waarde = c[t][a][3];
        }
        for (size_t n = 0; n < eerste.kinderen.size() && n < 2; ++n) {
            tmybranch& tweede = *eerste.kinderen[n];
            const int b = int(n) + 1;
            if (uitgesplitst) {
                tweede.naam = paar.rijnamen[size_t(b)];
                tweede.waarde = c[a][b][3];
                for (size_t m = 0; m < tweede.kinderen.size() && m < 2; ++m) {
                    tmybranch& derde = *tweede.kinderen[m];
                    derde.naam = paar.kolomnamen[m + 1];
                    derde.waarde = c[a][b][m + 1];
                }
            } else if (orientatie == 0) {
                tweede.naam = samen ? paar.groepnamen[size_t(b)] : paar.rijnamen[size_t(b)];
                // The outcome is the first level here, so the indices swap: under positief of
                // group 1 (2110) come c[1][1][1] = 685 for klein and c[1][2][1] = 1425 for groot.
                tweede.waarde = c[t][b][a];
            } else {
                tweede.naam = paar.kolomnamen[size_t(b)];
                tweede.waarde = c[t][a][b];
            }
        }
    }
}

int tsimpboomtabel::labelbreedte(TCanvas& canvas, const tsimpmat& paar) const
{
    const int naam = orientatie == 1 ? paar.breedstekolomnaam(canvas)
                     : samen         ? paar.breedstegroepnaam(canvas)
                                     : paar.breedsterijnaam(canvas);
    return naam + 2 * canvas.TextWidth("ww");
}

tboomopmaak tsimpboomtabel::opmaak(TCanvas& canvas, const tsimpmat& paar) const
{
    const int rij = paar.breedsterijnaam(canvas), kolom = paar.breedstekolomnaam(canvas),
              groep = paar.breedstegroepnaam(canvas);
    const int rijofgroep = samen ? groep : rij;
    tboomopmaak o;
    if (uitgesplitst) {
        // The end level holds outcome names: its boxes fit them as well as
        // the row names, so "negatief" does not run out of a box sized for "klein".
        const int eind = std::max(rij, kolom);
        o.naambreedte = {canvas.TextWidth("Totaal"), groep, rij, eind};
        o.eindbreedte = eind + 2 * canvas.TextWidth("ww");
        o.minimumniveaus = 8;
    } else {
        // Widths per level from the root down, in the order in which vulboom names the levels; a
        // change of order there has to be followed here.
        o.naambreedte = {canvas.TextWidth("Totaal"), orientatie == 0 ? kolom : rijofgroep,
                         orientatie == 0 ? rijofgroep : kolom};
        o.eindbreedte = labelbreedte(canvas, paar);
        o.minimumniveaus = 5;
    }
    o.overgangspercentages = overgangspercentages;
    o.resultaatpercentages = resultaatpercentages;
    o.resultaatkleur = canvas.Font.Color;
    return o;
}

void tsimpboomtabel::teken(TBitmap& bitmap, const tsimpmat& paar, int containerbreedte, int containerhoogte)
{
    // Built on first use only: an existing tree is drawn with the names and counts it holds, so
    // vulboom has to run first after the pair changes.
    if (!wortel)
        maakboom(paar, view);
    tekenkansboom(*wortel, bitmap, opmaak(bitmap.Canvas(), paar), containerbreedte, containerhoogte);
}
