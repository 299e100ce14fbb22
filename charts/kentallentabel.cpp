/*
 * Fills the statistics grid in steps: `maakuitvoer` makes one block per column, `bouwrijen` turns
 * the switches into a list of row codes, and `haalwaarde` combines a row code with a block into
 * the text of one cell. With two splits the blocks lie with the second split running fastest; a
 * change of `volgorde` only changes how columns are mapped to blocks. The chart of means reads the
 * same blocks and titles directly, so it too needs `maakuitvoer` first.
 */
#include "charts/kentallentabel.h"

#include "charts/grafiekmodel.h"
#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/setup.h"

namespace {
std::string kental_titel(const std::vector<std::string>& t, int i)
{
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : std::string();
}

std::string kental_getal(int d, ext x) { return bruikbaar(x) ? vastetekst(d, x) : std::string("-"); }

// The variance rows are derived from the standard deviations; a missing one stays missing instead
// of being squared.
ext kental_kwadraat(ext s) { return bruikbaar(s) ? s * s : ontbrekend; }
} // namespace

void tkentallenrooster::maakuitvoer(tsetup& d)
{
    leessplitsing(d);
    ext lo = 0, hi = 0;
    d.maakbesstatlijst(statistieken, varlijst, variabele, lo, hi, waardenlijst);
    for (auto& b : statistieken)
        b.blok->betrouwbaarheidsinterval(betrouwbaarheid);
}

bool tkentallenrooster::zetniveau(const std::string& tekst)
{
    ext x = 0;
    std::string melding;
    // Written as a negated condition so that a value that is no number is refused too. The level
    // is a fraction: 0.95 passes, 95 does not.
    if (!leesgetal(tekst, x, melding) || !(x > 0 && x < 1))
        return false;
    betrouwbaarheid = x;
    niveautekst = tekst;
    for (auto& b : statistieken) {
        // Both bounds are cleared first, so that no bound of the previous level can remain beside
        // the new caption.
        b.blok->ondergrens = b.blok->bovengrens = ontbrekend;
        b.blok->betrouwbaarheidsinterval(x);
    }
    return true;
}

void tkentallenrooster::bouwrijen()
{
    // The header codes must come first, as `vasterijen` counts them as the fixed rows on top. This
    // reads `twee`, so the split must be known before the rows are built.
    rijen = {0};
    if (twee)
        rijen.push_back(18);
    auto voeg = [&](bool aan, std::initializer_list<int> codes) {
        if (aan)
            rijen.insert(rijen.end(), codes);
    };
    // The order of these calls is the order of the rows on screen. Count, mean, minimum and
    // maximum have no switch.
    voeg(true, {1, 2});
    voeg(vakjes.mediaan, {3});
    voeg(vakjes.modus, {4});
    voeg(true, {5, 6});
    voeg(vakjes.sd, {7, 8});
    voeg(vakjes.variantie, {9, 10});
    voeg(vakjes.kwartielen, {11, 12, 13});
    voeg(vakjes.interval, {14, 15});
    voeg(vakjes.scheefheid, {16});
    voeg(vakjes.kurtosis, {17});
}

std::string kentalkop(int code, const std::string& niveau)
{
    switch (code) {
    case 1: return "Aantal waarnemingen";
    case 2: return "Gemiddelde";
    case 3: return "Mediaan";
    case 4: return "Modus";
    case 5: return "Minimum";
    case 6: return "Maximum";
    case 7: return "Stand.Afw. steekproef";
    case 8: return "Stand_Afw.populatie";
    case 9: return "VARn-1";
    case 10: return "VARn";
    case 11: return "Eerste kwartiel";
    case 12: return "Derde kwartiel";
    case 13: return "Kwartielafstand";
    case 14: return "Onderkant " + niveau + " betrouwbaarheidsinterval";
    case 15: return "Bovenkant " + niveau + " betrouwbaarheidsinterval";
    case 16: return "Scheefheid";
    case 17: return "Kurtosis";
    default: return {};
    }
}

int tkentallenrooster::blokvan(int c) const
{
    if (c < 1 || c > static_cast<int>(statistieken.size()))
        return -1;
    if (!twee || volgorde == 0)
        return c - 1;
    // Here the first split runs fastest over the columns, while the blocks are stored with the
    // second fastest. With 2 and 3 subgroups, column 4 gives g = 1 and h = 1, hence block 1 * 3 +
    // 1 = 4. `aantal1` must not be 0 here.
    const int g = (c - 1) % aantal1, h = (c - 1) / aantal1;
    const int b = g * aantal2 + h;
    return b < static_cast<int>(statistieken.size()) ? b : -1;
}

std::string tkentallenrooster::haalwaarde(int c, int r) const
{
    std::string t;
    haalwaarde(c, r, t);
    return t;
}

bool tkentallenrooster::haalwaarde(int c, int r, std::string& tekst) const
{
    // The return value tells a caption from a data cell, not success from failure: a cell outside
    // the grid also gives false, with an empty text.
    tekst.clear();
    if (r < 0 || r >= aantalrijen())
        return false;
    const int code = rijen[static_cast<size_t>(r)];
    if (c == 0) {
        if (code == 0)
            tekst = !gesplitst ? "Variabele" : (twee && volgorde == 1 ? splitsnaam2 : splitsnaam1);
        else if (code == 18)
            tekst = volgorde == 1 ? splitsnaam1 : splitsnaam2;
        else
            tekst = kentalkop(code, niveautekst);
        return true;
    }
    const int bi = blokvan(c);
    if (bi < 0)
        return false;
    const tbesstatitem& item = statistieken[static_cast<size_t>(bi)];
    const tbesstat& b = *item.blok;
    // Splits the block number back into its subgroups: with `aantal2` 3, block 4 is subgroup 1 of
    // both splits, counted from 0. The lower limit of 1 prevents a division by zero and then
    // leaves g1 equal to the block number.
    const int g1 = bi / std::max(1, aantal2), g2 = bi % std::max(1, aantal2);
    if (code == 0) {
        if (!gesplitst)
            tekst = b.variabele ? b.variabele->naam : item.titel;
        else
            tekst = volgorde == 1 && twee ? kental_titel(titels2, g2) : kental_titel(titels1, g1);
        return false;
    }
    if (code == 18) {
        tekst = volgorde == 1 ? kental_titel(titels1, g1) : kental_titel(titels2, g2);
        return false;
    }
    // Handled before the test for an empty group, so that such a group shows 0 here and a dash in
    // the other statistics.
    if (code == 1) {
        tekst = std::to_string(b.aantal);
        return false;
    }
    // A group without values has no statistic at all.
    if (b.aantal < 1) {
        tekst = "-";
        return false;
    }
    const tvariabele* v = b.variabele;
    // Only reals bring their own decimals; other kinds count as whole numbers. `extradecimalen`
    // widens the mean, the spread and the confidence bounds, but not the median, mode, extremes or
    // quartiles.
    const int d = v && v->soort == soortreal ? v->geefdecimalen() : 0;
    const int e = extradecimalen;
    switch (code) {
    case 2: tekst = kental_getal(d + 1 + e, b.gemiddelde); break;
    // With an odd count the median is one of the values itself; with an even count it lies halfway
    // between two, as 3.5 between 3 and 4, and needs one more decimal.
    case 3: tekst = kental_getal(b.aantal % 2 ? d : d + 1, b.mediaan); break;
    case 4: tekst = kental_getal(d, b.modus); break;
    case 5: tekst = kental_getal(d, b.minimum); break;
    case 6: tekst = kental_getal(d, b.maximum); break;
    case 7: tekst = kental_getal(d + 2 + e, b.sdsteekproef); break;
    case 8: tekst = kental_getal(d + 2 + e, b.sdpopulatie); break;
    case 9: tekst = kental_getal(d + 2 + e, kental_kwadraat(b.sdsteekproef)); break;
    case 10: tekst = kental_getal(d + 2 + e, kental_kwadraat(b.sdpopulatie)); break;
    case 11: tekst = kental_getal(d + 1, b.kwartiel1); break;
    case 12: tekst = kental_getal(d + 1, b.kwartiel3); break;
    case 13:
        tekst = bruikbaar(b.kwartiel1) && bruikbaar(b.kwartiel3) ? kental_getal(d + 1, b.kwartiel3 - b.kwartiel1)
                                                                 : std::string("-");
        break;
    case 14:
    case 15:
        // Without a usable `sdkeuze` both bounds show a dash, whatever they hold.
        tekst = bruikbaar(b.sdkeuze) ? kental_getal(d + 1 + e, code == 14 ? b.ondergrens : b.bovengrens)
                                     : std::string("-");
        break;
    case 16: tekst = kental_getal(4, b.scheefheid); break;
    case 17: tekst = kental_getal(4, b.kurtosis); break;
    default: break;
    }
    return false;
}

void vulgemiddeldengrafiek(tgrafiek& g, const tkentallenrooster& k)
{
    const tvariabele* v = k.variabele;
    const std::string naam = v ? v->naam : std::string();
    g.titel.regels = {naam + "(" + "Gemiddelde" + ")"};
    if (v && !v->geefcommentaar().empty())
        g.voet.regels.push_back(v->geefcommentaar());
    // On false, `x` may still hold the missing value, so callers must test the result before using
    // it.
    auto gemiddelde = [&](int blok, ext& x) {
        if (blok < 0 || blok >= static_cast<int>(k.statistieken.size()))
            return false;
        const tbesstat& b = *k.statistieken[static_cast<size_t>(blok)].blok;
        x = b.gemiddelde;
        return b.aantal > 0 && bruikbaar(x);
    };
    if (!k.twee) {
        const TColor standaard = clRed;
        tgrafiekreeks& r = g.voegreekstoe(naam, tgrafieksoort::staaf, standaard);
        for (int i = 0; i < static_cast<int>(k.titels1.size()); ++i) {
            ext x = 0;
            r.voegtoe(gemiddelde(i, x) ? x : 0, k.titels1[static_cast<size_t>(i)]);
        }
    } else {
        const bool eerste = k.volgorde == 0;
        const int reeksen = eerste ? k.aantal2 : k.aantal1;
        const int staven = eerste ? k.aantal1 : k.aantal2;
        for (int j = 0; j < reeksen; ++j) {
            const std::string titel = kental_titel(eerste ? k.titels2 : k.titels1, j);
            tgrafiekreeks& r = g.voegreekstoe(titel, tgrafieksoort::staaf, grafiekkleur(j % 13));
            for (int i = 0; i < staven; ++i) {
                // Both forms follow the storage order, first subgroup times `aantal2` plus second.
                // With `aantal2` 3, first subgroup 1 and second subgroup 2 give block 5 in either
                // order.
                const int blok = eerste ? i * k.aantal2 + j : j * k.aantal2 + i;
                const std::string label = kental_titel(eerste ? k.titels1 : k.titels2, i);
                ext x = 0;
                if (gemiddelde(blok, x))
                    r.voegtoe(x, label);
                else
                    r.voegleegtoe(label);
            }
        }
    }
    // Runs after the series have been added, so that both branches get the same marks, with the
    // value written at each bar.
    for (tgrafiekreeks& r : g.reeksen) {
        r.kleurelk = false;
        r.merkenzichtbaar = true;
        r.merkstijl = tmerkstijl::waarde;
    }
    if (k.titels1.size() > 10)
        g.as(tasplek::onder).labelhoek = 90;
    g.legenda.zichtbaar = g.reeksen.size() > 1;
}
