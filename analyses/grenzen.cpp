// The two-group bounds and their dialog's checks.
#include "analyses/grenzen.h"

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"

// The first range excludes its upper bound and the second includes both. With bounds 0, 5, 5, 10
// the value 5 goes to group 2, and so does 10. Where ranges overlap, group 1 wins.
int tgrenzen::groep(ext s) const
{
    if (ondergrens1 <= s && s < bovengrens1)
        return 1;
    if (ondergrens2 <= s && s <= bovengrens2)
        return 2;
    return 0;
}

std::optional<tgrenzen> grenzenuitlabels(const tvariabele& v, bool ookcategorie)
{
    if (v.soort != soortgeheel && !(ookcategorie && v.soort == soortcategorie))
        return std::nullopt;
    if (!v.indeling || !v.indeling->labels || v.indeling->labels->Count() != 2)
        return std::nullopt;
    const ext a = v.indeling->labels->Items(0)->waarde;
    const ext b = v.indeling->labels->Items(1)->waarde;
    // Labels with values 1 and 2 give the bounds 1, 2, 2, 3, so 1 falls in group 1 and 2 in group
    // 2.
    return tgrenzen{a, a + 1, b, b + 1};
}

std::array<std::string, 4> grensstartteksten(tsetup& d, tvariabele& v)
{
    // The extremes must be determined before they are read. A minimum of 10 and a maximum of 20
    // give 10, 15, 15 and 20.
    d.bepaalextremen(v);
    const ext lo = v.geefmin(), hi = v.geefmax();
    if (v.aantalwaarden == 0 || !bruikbaar(lo) || !bruikbaar(hi))
        return {};
    const std::string midden = algemenetekst((lo + hi) / 2);
    return {algemenetekst(lo), midden, midden, algemenetekst(hi)};
}

std::string grensmelding(int veld, const std::string& tekst)
{
    ext x = 0;
    std::string melding;
    if (leesgetal(tekst, x, melding))
        return "";
    // An empty edit gets no text from the reader: say which field it is.
    if (melding.empty())
        melding = "Bij \"" + grenslabels.at(static_cast<size_t>(veld)) + "\" is geen getal ingevuld";
    return melding;
}

// Stops at the first unreadable field and reports its index when foutveld is given. Bounds read
// before it have then already been stored in grenzen.
bool leesgrenzen(const std::array<std::string, 4>& teksten, tgrenzen& grenzen, int* foutveld)
{
    ext* velden[4] = {&grenzen.ondergrens1, &grenzen.bovengrens1, &grenzen.ondergrens2, &grenzen.bovengrens2};
    for (int i = 0; i < 4; ++i) {
        ext x = 0;
        std::string melding;
        if (leesgetal(teksten[static_cast<size_t>(i)], x, melding)) {
            *velden[i] = x;
            continue;
        }
        if (foutveld)
            *foutveld = i;
        return false;
    }
    return true;
}
