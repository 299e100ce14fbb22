// The correlation matrix.
#include "analyses/correlatie.h"

#include <cmath>

#include "analyses/toetshulp.h"
#include "core/mat.h"
#include "core/numbertext.h"
#include "core/setup.h"

// Takes the means first and then sums products of deviations from them. When the number of columns
// differs from the number of names, or the columns differ in length, the result holds just the
// names and berekend stays false.
tcorrelatiematrix berekencorrelaties(const std::vector<std::vector<ext>>& kolommen,
                                     const std::vector<std::string>& namen)
{
    tcorrelatiematrix m;
    m.namen = namen;
    const size_t p = namen.size();
    if (kolommen.size() != p)
        return m;
    const size_t n = p ? kolommen[0].size() : 0;
    for (const auto& k : kolommen)
        if (k.size() != n)
            return m;
    m.aantal = static_cast<int32_t>(n);
    if (n == 0)
        return m;
    m.berekend = true;
    for (const auto& k : kolommen)
        m.gemiddelden.push_back(centreer(k).gemiddelde);
    m.kruisproducten.assign(p, std::vector<ext>(p, 0));
    std::vector<ext> afwijking(p);
    for (size_t r = 0; r < n; ++r) {
        for (size_t i = 0; i < p; ++i)
            afwijking[i] = kolommen[i][r] - m.gemiddelden[i];
        // Sums the upper triangle with its diagonal; the lower half is mirrored once the totals
        // are complete.
        for (size_t i = 0; i < p; ++i)
            for (size_t j = i; j < p; ++j)
                m.kruisproducten[i][j] += afwijking[i] * afwijking[j];
    }
    m.correlaties.assign(p, std::vector<ext>(p, ontbrekend));
    for (size_t i = 0; i < p; ++i) {
        // A sum of squared deviations of 16 over 4 records gives a spread of 2.
        m.spreidingen.push_back(sqrtl(m.kruisproducten[i][i] / static_cast<ext>(n)));
        for (size_t j = 0; j < i; ++j)
            m.kruisproducten[i][j] = m.kruisproducten[j][i];
    }
    for (size_t i = 0; i < p; ++i) {
        const ext ci = m.kruisproducten[i][i];
        // The negated test also catches a NaN. The variable's row and column, diagonal included,
        // then keep the missing value they were filled with.
        if (!(ci > 0))
            continue;
        m.correlaties[i][i] = 1;
        for (size_t j = i + 1; j < p; ++j) {
            const ext cj = m.kruisproducten[j][j];
            // Taking the two roots apart avoids the product ci * cj, which could overflow or
            // underflow. A cross product of 3 with sums of squares 4 and 9 gives 3 / (2 * 3) =
            // 0.5.
            if (cj > 0)
                m.correlaties[i][j] = m.correlaties[j][i] = m.kruisproducten[i][j] / (sqrtl(ci) * sqrtl(cj));
        }
    }
    return m;
}

tcorrelatiematrix berekencorrelaties(tsetup& d, const std::vector<tvariabele*>& variabelen)
{
    const int32_t p = static_cast<int32_t>(variabelen.size());
    std::vector<std::string> namen;
    for (const tvariabele* v : variabelen)
        namen.push_back(v ? v->naam : std::string());
    if (p < 1 || p > maxcorrelatievariabelen) {
        tcorrelatiematrix leeg;
        leeg.namen = namen;
        return leeg;
    }
    // The data set's cross products choose the records;
    // the sums are then taken again from the deviations, so that data far
    // from 0 keep their digits.
    Mat::tmatrix kruis(p);
    Mat::tvector sommen(p);
    int32_t aantal = 0;
    // Two variables need at least 5 complete records. This call must come before the loop over the
    // records below, which depends on the marks it leaves.
    if (!d.maakkruisproducten(kruis, sommen, aantal, p + 3, variabelen)) {
        tcorrelatiematrix weinig;
        weinig.namen = namen;
        weinig.aantal = aantal;
        weinig.melding = "Te weinig waarnemingen";
        return weinig;
    }
    std::vector<std::vector<ext>> kolommen(static_cast<size_t>(p));
    for (auto& k : kolommen)
        k.reserve(static_cast<size_t>(aantal));
    for (const auto& r : d.personen->items()) {
        if (!r->kruisgebruikt)
            continue;
        for (size_t i = 0; i < kolommen.size(); ++i) {
            ext x = 0;
            // The result is not tested, because a marked record has a value for each of the
            // variables.
            d.geefgetal(*variabelen[i], r.get(), x);
            kolommen[i].push_back(x);
        }
    }
    return berekencorrelaties(kolommen, namen);
}

// The column comes before the row in the arguments, but the matrix is indexed by row first.
// Indices run from 0 to p, with 0 for the names, so cell (1, 2) reads correlaties[1][0]; indices
// outside that range give an empty text.
std::string correlatiecel(const tcorrelatiematrix& m, int32_t kolom, int32_t rij)
{
    const int32_t p = m.p();
    if (kolom < 0 || rij < 0 || kolom > p || rij > p)
        return "";
    if (rij == 0)
        return kolom == 0 ? "" : m.namen[static_cast<size_t>(kolom - 1)];
    if (kolom == 0)
        return m.namen[static_cast<size_t>(rij - 1)];
    if (!m.berekend)
        return "";
    const ext r = m.correlaties[static_cast<size_t>(rij - 1)][static_cast<size_t>(kolom - 1)];
    return bruikbaar(r) ? getalnaartekst(4, r) : "*";
}

std::vector<std::string> correlatieregels(const tcorrelatiematrix& m)
{
    std::vector<std::string> regels;
    // Two variables give three lines of three cells, the first line starting with a tab because
    // its corner cell is empty.
    for (int32_t rij = 0; rij <= m.p(); ++rij) {
        std::string regel;
        for (int32_t kolom = 0; kolom <= m.p(); ++kolom) {
            if (kolom > 0)
                regel += '\t';
            regel += correlatiecel(m, kolom, rij);
        }
        regels.push_back(regel);
    }
    return regels;
}
