/*
 * Checks a list of variables before it is accepted as a design, moves variables within it and
 * turns it into lines of text. The check works on the whole list and stops at the first fault,
 * giving its index and a message. The output lines are built for a chosen range, and the test for
 * usable bounds decides which number variables get a line of them.
 */
#include "datasheet/bestandsontwerp.h"

#include <QString>

#include <algorithm>
#include <cstdio>

#include "core/setup.h"
#include "core/vars.h"

namespace {
QString ontwerpsleutel(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded();
}
} // namespace

// Names and types of the whole list are checked before any variable's own design. A missing name
// at number 5 is therefore reported before a design fault at number 2.
int controleerontwerp(tvarlist& lijst, std::string& melding)
{
    std::vector<QString> namen;
    for (int i = 0; i < lijst.Count(); ++i) {
        const tvariabele& v = *lijst.Items(i);
        if (v.naam.empty()) {
            melding = "Variabele nummer " + std::to_string(i + 1) + " heeft geen naam.";
            return i;
        }
        const QString k = ontwerpsleutel(v.naam);
        // Of two equal names the later one is reported: for "Lengte", "Klas", "lengte" the result
        // is index 2.
        if (std::find(namen.begin(), namen.end(), k) != namen.end()) {
            melding = "Naam " + v.naam + " komt meerdere keren voor. Kies andere naam";
            return i;
        }
        namen.push_back(k);
        if (v.soort == 0) {
            melding = "Type van variabele  " + v.naam + " " + "is onbekend. ";
            return i;
        }
    }
    for (int i = 0; i < lijst.Count(); ++i)
        if (!lijst.Items(i)->controleer(melding))
            return i;
    return -1;
}

bool verschuifvariabele(tvarlist& lijst, int index, int richting)
{
    // With `richting` -1 or 1 this is the neighbour; index 0 with -1 gives j = -1, which is
    // refused.
    const int j = index + richting;
    if (index < 0 || index >= lijst.Count() || j < 0 || j >= lijst.Count())
        return false;
    lijst.Exchange(index, j);
    return true;
}

bool heeftbruikbareindeling(const tvariabele& v)
{
    // `keuze` 1 means free boundaries; with other values the fixed widths count, and both start
    // and width must be set.
    const tindeling& d = *v.indeling;
    if (d.keuze == 1)
        return d.vrij->Count() >= 2;
    return d.vast->start != ontbrekend && d.vast->breedte != ontbrekend;
}

std::vector<std::string> bestandsopzetregels(const tsetup& d, const tvarlist& lijst, const topzetkeuze& k,
                                             const std::string& datum)
{
    std::vector<std::string> r;
    r.push_back("Bestandsopzet voor  " + d.geefcaption() + "  " + std::to_string(lijst.Count()) + " Variabelen" +
                ". " + "Datum" + " " + datum);
    std::string kop = std::string("No   Naam ") + "\t" + "Type ";
    if (k.toelichting)
        kop += std::string(" ") + "\t" + "Toelichting";
    r.push_back(kop);
    // The range is clamped to the list: 0 to 99 with 5 variables gives 1 to 5. The default `tot`
    // of 0 lists no variables.
    for (int i = std::max(k.van, 1); i <= std::min(k.tot, lijst.Count()); ++i) {
        const tvariabele& v = *lijst.Items(i - 1);
        char nummer[16];
        // Padded to four places, so 7 and 12 line up on the right.
        std::snprintf(nummer, sizeof nummer, "%4d", i);
        std::string regel = std::string(nummer) + "\t " + v.naam + " \t " + soortnaam(v.soort) + " ";
        if (k.toelichting)
            regel += std::string("\t") + " " + v.geefcommentaar();
        r.push_back(regel);
        // The division's own text needs it to know its variable.
        tindeling& ind = *v.indeling;
        // The old pointer is put back at the end of the round, so the division leaves this
        // function as it came. The cast is needed because the list is const here while the
        // division holds a non-const pointer.
        tvariabele* oud = ind.variabele;
        ind.variabele = const_cast<tvariabele*>(&v);
        if (k.labels && (v.soort == soortcategorie || (v.soort == soortmultipunt && ind.opties->Count() > 0)))
            r.push_back("\t\tCategorie: " + ind.geefgrenzentekst());
        if (k.grenzen && (v.soort == soortgeheel || v.soort == soortreal) && heeftbruikbareindeling(v))
            r.push_back("\t\tGrenzen " + ind.geefgrenzentekst());
        ind.variabele = oud;
    }
    return r;
}

std::vector<std::string> toelichtingsjabloon()
{
    return {"Naam databestand: ...........",
            "Onderwerp: ..............",
            "Bron:.................",
            "Rechthebbende:.................",
            "Beschrijving:",
            ".................",
            ".................",
            "Aantal records:  ..",
            "Variabelen:",
            "1    naam; omschrijving",
            "2....................................."};
}
