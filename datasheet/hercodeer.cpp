/*
 * Fills one variable from another through a list of rules and provides the parts to build, order
 * and display those rules. maakomzetregel turns typed fields into a rule, and hercodeer sorts the
 * list and applies to each record the first rule that holds. The sort therefore decides the
 * outcome whenever rules overlap.
 */
#include "datasheet/hercodeer.h"

#include <cmath>
#include <utility>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {

// Two equal rules must both give false here: the scans in quicksortomzet stop at the pivot only
// because it does not come before itself.
bool omzetvoor(const tomzet& a, const tomzet& b)
{
    if (a.sorteergroep != b.sorteergroep)
        return a.sorteergroep < b.sorteergroep;
    return a.sorteergroep == 2 ? a.bronwaarde > b.bronwaarde : a.bronwaarde < b.bronwaarde;
}

// The dialog's own quicksort: rules that compare equal may end in either
// order, and which one is tried first is part of what a recode does.
void quicksortomzet(std::vector<tomzet>& r, int laag, int hoog)
{
    int i = laag, j = hoog;
    // A copy, because the swaps may move the element it was taken from.
    const tomzet spil = r[static_cast<size_t>((laag + hoog) / 2)];
    do {
        while (omzetvoor(r[static_cast<size_t>(i)], spil))
            ++i;
        while (omzetvoor(spil, r[static_cast<size_t>(j)]))
            --j;
        // Equal positions also count as a step, so i and j cross and both remaining parts are
        // shorter than the current one.
        if (i <= j) {
            std::swap(r[static_cast<size_t>(i)], r[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (laag < j)
        quicksortomzet(r, laag, j);
    if (i < hoog)
        quicksortomzet(r, i, hoog);
}

std::string omzetgetal(const tvariabele& v, ext x) { return getaltekstbeperkt(10, v.geefdecimalen(), x); }

} // namespace

int32_t geheelcelwaarde(ext x)
{
    if (!bruikbaar(x))
        return ontbrekendint;
    const ext r = std::nearbyint(x);
    // The upper bound is exclusive because ontbrekendint is reserved for missing, and both bounds
    // are checked before the cast.
    if (r < static_cast<ext>(minmaxint) || r >= static_cast<ext>(ontbrekendint))
        return ontbrekendint;
    return static_cast<int32_t>(r);
}

bool maakomzetregel(int32_t relatie, const std::string& brontekst, const std::string& doeltekst, tomzet& regel)
{
    if (relatie < relkleiner || relatie > relontbrekend)
        return false;
    std::string doel = doeltekst;
    const size_t b = doel.find_first_not_of(" \t");
    doel = b == std::string::npos ? std::string() : doel.substr(b, doel.find_last_not_of(" \t") - b + 1);
    const bool doelontbreekt = !doel.empty() && doel[0] == '*';
    std::string melding;
    // The rule is built apart and copied at the end, so on failure regel keeps its old contents.
    tomzet r;
    r.relatie = relatie;
    r.bronwaarde = ontbrekend;
    // For relontbrekend the source text is not read at all and bronwaarde stays missing.
    if (relatie != relontbrekend && !leesgetal(brontekst, r.bronwaarde, melding))
        return false;
    r.doelwaarde = ontbrekend;
    if (!doelontbreekt && !leesgetal(doel, r.doelwaarde, melding))
        return false;
    regel = r;
    return true;
}

void sorteeromzetregels(std::vector<tomzet>& regels)
{
    // The rules "<10", "<5", "=3", ">20" and ">30" end up as "=3", "<5", "<10", ">30", ">20". Then
    // 3 is caught by "=3", 4 by "<5" and 35 by ">30".
    for (tomzet& r : regels)
        r.sorteergroep = r.relatie == relgelijk || r.relatie == relontbrekend ? 0
                         : r.relatie == relkleiner || r.relatie == relkleinergelijk ? 1
                                                                                     : 2;
    if (regels.size() > 1)
        quicksortomzet(regels, 0, static_cast<int>(regels.size()) - 1);
}

bool omzetregelgeldt(const tomzet& regel, ext x)
{
    const bool ontbreekt = x == ontbrekend;
    switch (regel.relatie) {
    case relkleiner: return x < regel.bronwaarde;
    case relkleinergelijk: return x <= regel.bronwaarde;
    case relgelijk: return x == regel.bronwaarde;
    // The missing mark is an ordinary number to >=, so it is ruled out explicitly here and in the
    // next case.
    case relgrotergelijk: return x >= regel.bronwaarde && !ontbreekt;
    case relgroter: return x > regel.bronwaarde && !ontbreekt;
    case relontbrekend: return ontbreekt;
    default: return false;
    }
}

void hercodeer(tsetup& d, const tvariabele& bron, tvariabele& doel, std::vector<tomzet>& regels)
{
    // Reorders the caller's own list, which stays sorted afterwards.
    sorteeromzetregels(regels);
    const bool geheel = doel.soort == soortgeheel || doel.soort == soortcategorie;
    tgegrecord w;
    for (const auto& p : d.personen->items()) {
        ext x = ontbrekend;
        if (!d.geefgetal(bron, p.get(), x))
            x = ontbrekend;
        for (const tomzet& r : regels)
            if (omzetregelgeldt(r, x)) {
                // The break keeps the new value from being tested by later rules: with 1 to 2 and
                // 2 to 3, a source value of 1 ends as 2.
                x = r.doelwaarde;
                break;
            }
        // An unmatched decimal value is rounded too when the target holds whole numbers, so 2.5 is
        // stored as 2.
        if (geheel)
            w.intwaarde = geheelcelwaarde(x);
        else
            w.realwaarde = x;
        d.zetwaarde(doel, *p, w);
    }
    doel.extremengeldig = false;
}

std::string omzettekst(const tomzet& regel, const tvariabele& bron, const tvariabele& doel)
{
    // The wording follows from the stored values, not from the relation: a missing bronwaarde is
    // shown as "is *".
    std::string t = regel.bronwaarde == ontbrekend
                        ? " Als  " + bron.naam + " " + " is *"
                        : "Als  " + bron.naam + relatieteksten[regel.relatie] + " " + omzetgetal(bron, regel.bronwaarde);
    t += regel.doelwaarde == ontbrekend ? " dan wordt " + doel.naam + " *"
                                        : " dan wordt " + doel.naam + " " + " = " + omzetgetal(doel, regel.doelwaarde);
    return t;
}
