// Cronbach's alpha from the centred cross products of the items: the
// variance of a total is the sum of the covariances of its items, so every
// alpha comes from the one matrix.
#include "analyses/alfa.h"

#include <cmath>

#include "analyses/correlatie.h"
#include "core/numbertext.h"

namespace {

// A total variance this small against the sum of its items' variances is
// rounding left over from a total without spread.
constexpr ext alfanulvariantie = 1e-13L;

ext alfavan(ext itemvarianties, ext totaalvariantie, int32_t items)
{
    return (1 - itemvarianties / totaalvariantie) * static_cast<ext>(items) / static_cast<ext>(items - 1);
}

} // namespace

tbetrouwbaarheid berekenbetrouwbaarheid(const tcorrelatiematrix& m)
{
    tbetrouwbaarheid b;
    const int32_t p = m.p();
    b.alfazonder.assign(static_cast<size_t>(p), 0);
    if (!m.berekend || p < 2 || m.aantal < 1)
        return b;
    b.berekend = true;
    const auto& c = m.kruisproducten;
    const size_t np = static_cast<size_t>(p);

    // Sums over the items (n cancels in every ratio).
    ext items = 0, totaal = 0;
    for (size_t i = 0; i < np; ++i) {
        items += c[i][i];
        for (size_t j = 0; j < np; ++j)
            totaal += c[i][j];
    }
    if (totaal > alfanulvariantie * items)
        b.alfa = alfavan(items, totaal, p);

    if (p > 2) {
        for (size_t k = 0; k < np; ++k) {
            ext zonder = totaal;
            for (size_t j = 0; j < np; ++j)
                zonder -= c[k][j] + c[j][k];
            zonder += c[k][k];
            const ext itemszonder = items - c[k][k];
            if (zonder > alfanulvariantie * itemszonder)
                b.alfazonder[k] = alfavan(itemszonder, zonder, p - 1);
        }
    }

    // The z-scores have variance 1 and covariances r, so their sum has the
    // variance sum of r; an item without spread has no z-scores.
    ext zsom = 0;
    bool alleszinvol = true;
    for (size_t i = 0; i < np && alleszinvol; ++i)
        for (size_t j = 0; j < np; ++j) {
            if (!bruikbaar(m.correlaties[i][j])) {
                alleszinvol = false;
                break;
            }
            zsom += m.correlaties[i][j];
        }
    if (alleszinvol && zsom > alfanulvariantie * static_cast<ext>(p))
        b.standaardalfa = alfavan(static_cast<ext>(p), zsom, p);
    return b;
}

std::string alfaregel(const tbetrouwbaarheid& b) { return "ALPHA " + vastetekst(4, b.alfa); }

std::string standaardalfaregel(const tbetrouwbaarheid& b)
{
    return "Standarized item alpha  " + vastetekst(4, b.standaardalfa);
}

std::string alfazondertekst(const tbetrouwbaarheid& b, int32_t item)
{
    if (item < 0 || item >= static_cast<int32_t>(b.alfazonder.size()))
        return "";
    return vastetekst(4, b.alfazonder[static_cast<size_t>(item)]);
}

std::vector<std::string> betrouwbaarheidsregels(const tbetrouwbaarheid& b, const std::vector<std::string>& namen)
{
    std::vector<std::string> regels = {betrouwbaarheidtitel};
    if (!b.berekend) {
        regels.push_back("Te weinig waarnemingen");
        return regels;
    }
    regels.push_back(alfaregel(b));
    regels.push_back(standaardalfaregel(b));
    regels.push_back("");
    regels.push_back("Alpha als variabele verwijderd is");
    for (size_t i = 0; i < namen.size() && i < b.alfazonder.size(); ++i)
        regels.push_back(namen[i] + "\t" + alfazondertekst(b, static_cast<int32_t>(i)));
    return regels;
}
