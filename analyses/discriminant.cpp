// Fisher's discriminant function of two groups.
#include "analyses/discriminant.h"

#include <algorithm>
#include <cmath>

#include "analyses/toetshulp.h"
#include "core/mat.h"
#include "core/numbertext.h"
#include "core/setup.h"

namespace {

// Largest diagonal element of the inverse correlation matrix (the variance
// inflation factor) still taken as invertible: beyond it a variable is a
// linear combination of the others up to rounding, and the weights would be
// noise.
constexpr ext discriminantmaxvif = 1e15L;

// Left-justified in `breedte` characters (UTF-8 aware).
std::string discriminantlinks(const std::string& s, size_t breedte)
{
    // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter counts as one
    // character. A text that is already wide enough is returned uncut.
    size_t tekens = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++tekens;
    return tekens >= breedte ? s : s + std::string(breedte - tekens, ' ');
}

// W⁻¹ d through the correlation form of W, so the test for a singular W does
// not depend on the scales of the variables. False when W is singular.
bool discriminantlos(const std::vector<std::vector<ext>>& w, const std::vector<ext>& d, std::vector<ext>& x)
{
    // With S the diagonal matrix of standard deviations and R = S⁻¹WS⁻¹, the solution is
    // S⁻¹R⁻¹S⁻¹d. For one variable with variance 4 and difference 2, S is 2 and R is 1, so x = (2
    // / 2) / 2 = 0.5, the same as 2 / 4.
    const size_t p = d.size();
    std::vector<ext> schaal(p);
    for (size_t i = 0; i < p; ++i) {
        // Rejects a zero, negative, NaN or infinite variance before it is used as a divisor.
        if (!(w[i][i] > 0) || !std::isfinite(w[i][i]))
            return false;
        schaal[i] = sqrtl(w[i][i]);
    }
    // n is the highest index, not the size: three variables give 2, and the matrix loops run up to
    // and including n.
    const int32_t n = static_cast<int32_t>(p) - 1;
    Mat::tmatrix r(n), inv(n);
    for (int32_t i = 0; i <= n; ++i)
        for (int32_t j = 0; j <= n; ++j)
            r[i][j] = w[static_cast<size_t>(i)][static_cast<size_t>(j)] /
                      (schaal[static_cast<size_t>(i)] * schaal[static_cast<size_t>(j)]);
    if (!inverteermatrix(n, r, inv))
        return false;
    for (int32_t i = 0; i <= n; ++i)
        if (!(inv[i][i] <= discriminantmaxvif))
            return false;
    x.assign(p, 0);
    for (size_t i = 0; i < p; ++i) {
        ext s = 0;
        for (size_t j = 0; j < p; ++j)
            s += inv[static_cast<int32_t>(i)][static_cast<int32_t>(j)] * d[j] / schaal[j];
        x[i] = s / schaal[i];
    }
    return true;
}

// Does the work for both public overloads: group means, pooled covariance, weights, then sorted
// scores. Each failure returns early with berekend false; counts, groups and means may already be
// filled by then, but weights and scores are still empty.
tdiscriminant discriminantberekening(const std::vector<std::vector<ext>>& rijen, const std::vector<int32_t>& groepen,
                                     const std::vector<const tpersoon*>& records)
{
    tdiscriminant u;
    u.groepen = groepen;
    const size_t aantalrijen = std::min(rijen.size(), groepen.size());
    u.groepen.resize(aantalrijen);
    size_t p = 0;
    // The first row that belongs to a group sets the number of variables. Rows in neither group
    // are passed over, since they may be empty.
    for (size_t r = 0; r < aantalrijen; ++r)
        if (groepen[r] == 1 || groepen[r] == 2) {
            p = rijen[r].size();
            break;
        }
    if (p == 0 || p > static_cast<size_t>(maxdiscriminantvariabelen))
        return u;

    // Group means, by column so that constant columns give exact means.
    std::vector<std::vector<ext>> kolom[2];
    kolom[0].assign(p, {});
    kolom[1].assign(p, {});
    for (size_t r = 0; r < aantalrijen; ++r) {
        const int32_t g = u.groepen[r];
        if (g != 1 && g != 2)
            continue;
        if (rijen[r].size() != p)
            return u;
        (g == 1 ? u.aantal1 : u.aantal2)++;
        for (size_t i = 0; i < p; ++i)
            kolom[g - 1][i].push_back(rijen[r][i]);
    }
    // Three records are the minimum because the divisor below is the total minus 2; one record in
    // each group would make it 0.
    if (u.aantal1 == 0 || u.aantal2 == 0 || u.aantal1 + u.aantal2 < 3)
        return u;
    for (size_t i = 0; i < p; ++i) {
        u.gemiddelden1.push_back(centreer(kolom[0][i]).gemiddelde);
        u.gemiddelden2.push_back(centreer(kolom[1][i]).gemiddelde);
    }

    // Pooled within-group covariance matrix.
    std::vector<std::vector<ext>> w(p, std::vector<ext>(p, 0));
    std::vector<ext> afwijking(p);
    for (size_t r = 0; r < aantalrijen; ++r) {
        const int32_t g = u.groepen[r];
        if (g != 1 && g != 2)
            continue;
        const std::vector<ext>& m = g == 1 ? u.gemiddelden1 : u.gemiddelden2;
        // Deviations are taken from the mean of the row's own group, so the distance between the
        // groups does not enter W.
        for (size_t i = 0; i < p; ++i)
            afwijking[i] = rijen[r][i] - m[i];
        for (size_t i = 0; i < p; ++i)
            for (size_t j = i; j < p; ++j)
                w[i][j] += afwijking[i] * afwijking[j];
    }
    // Groups of 4 and 5 records give a divisor of 7.
    const ext vrijheid = static_cast<ext>(u.aantal1 + u.aantal2 - 2);
    for (size_t i = 0; i < p; ++i)
        for (size_t j = i; j < p; ++j)
            w[j][i] = w[i][j] = w[i][j] / vrijheid;

    std::vector<ext> verschil(p), gewichten;
    // Group 2 minus group 1 sets the direction: group 2 gets the higher mean score.
    for (size_t i = 0; i < p; ++i)
        verschil[i] = u.gemiddelden2[i] - u.gemiddelden1[i];
    if (!discriminantlos(w, verschil, gewichten))
        return u;
    ext som = 0;
    for (const ext g : gewichten)
        som += fabsl(g);
    // Equal group means give a sum of 0, which cannot scale anything.
    if (!(som > 0) || !std::isfinite(som))
        return u;
    // Weights 3 and -1 become 0.75 and -0.25. Dividing by a positive sum keeps the signs and the
    // order of the scores.
    for (ext& g : gewichten)
        g /= som;

    std::vector<tweight> scores;
    for (size_t r = 0; r < aantalrijen; ++r) {
        const int32_t g = u.groepen[r];
        if (g != 1 && g != 2)
            continue;
        tweight s;
        for (size_t i = 0; i < p; ++i)
            s.score += gewichten[i] * rijen[r][i];
        // A NaN score must not reach the sort, because its comparison would no longer give a
        // consistent order.
        if (!std::isfinite(s.score))
            return u;
        s.record = r < records.size() ? records[r] : nullptr;
        s.rij = static_cast<int32_t>(r);
        s.groep = g;
        scores.push_back(s);
    }
    // Equal scores keep the data set's order.
    std::stable_sort(scores.begin(), scores.end(), [](const tweight& a, const tweight& b) { return a.score < b.score; });
    // Scores in group order 1, 2, 1 get the running counts (1, 0), (1, 1) and (2, 1).
    int32_t een = 0, twee = 0;
    for (tweight& s : scores) {
        (s.groep == 1 ? een : twee)++;
        s.aantal1 = een;
        s.aantal2 = twee;
    }
    // The results are handed over after the last possible failure, so berekend is true just when
    // weights and scores are complete.
    u.gewichten = std::move(gewichten);
    u.scores = std::move(scores);
    u.berekend = true;
    return u;
}

} // namespace

tdiscriminant berekendiscriminant(const std::vector<std::vector<ext>>& rijen, const std::vector<int32_t>& groepen)
{
    return discriminantberekening(rijen, groepen, {});
}

tdiscriminant berekendiscriminant(const tsetup& d, const tvariabele& groepvariabele,
                                  const std::vector<tvariabele*>& variabelen, const tgrenzen& grenzen)
{
    const size_t n = d.personen->items().size();
    std::vector<std::vector<ext>> rijen(n);
    std::vector<int32_t> groepen(n, 0);
    std::vector<const tpersoon*> records(n);
    // Each record keeps its own slot, also when it is left out, so that the row number in a score
    // equals the record's position. A record left out has an empty row and group 0.
    for (size_t r = 0; r < n; ++r) {
        const tpersoon* p = d.personen->items()[r].get();
        records[r] = p;
        ext g = 0;
        if (!p->meetellen || !d.geefgetal(groepvariabele, p, g))
            continue;
        std::vector<ext> x(variabelen.size());
        bool compleet = true;
        // Stops at the first missing value; a null variable pointer counts as missing too.
        for (size_t i = 0; i < variabelen.size() && compleet; ++i)
            compleet = variabelen[i] && d.geefgetal(*variabelen[i], p, x[i]);
        if (!compleet)
            continue;
        // A value outside both ranges gives 0; the row is stored all the same and skipped in the
        // calculation.
        groepen[r] = grenzen.groep(g);
        rijen[r] = std::move(x);
    }
    if (variabelen.empty())
        return tdiscriminant{};
    return discriminantberekening(rijen, groepen, records);
}

std::vector<std::string> gewichtregels(const tdiscriminant& u, const std::vector<std::string>& namen)
{
    if (!u.berekend)
        return {discriminantmislukt};
    std::vector<std::string> regels;
    // A weight without a matching name gets a blank name of the same width, so the columns stay
    // aligned.
    for (size_t i = 0; i < u.gewichten.size(); ++i)
        regels.push_back(discriminantlinks(i < namen.size() ? namen[i] : std::string(), 20) + "   " +
                         getalnaartekst(-1, u.gewichten[i]));
    return regels;
}

std::string scorecel(const tdiscriminant& u, int32_t kolom, int32_t rij)
{
    static const char* const kop[4] = {"record", "Gewicht", "Groep 1", "Groep 2"};
    if (kolom < 0 || kolom > 3 || rij < 0 || rij > static_cast<int32_t>(u.scores.size()))
        return "";
    if (rij == 0)
        return kop[kolom];
    const tweight& s = u.scores[static_cast<size_t>(rij - 1)];
    switch (kolom) {
    case 0:
        // Shows the rank in score order, not the record's position in the data set, which is in
        // s.rij.
        return std::to_string(rij);
    case 1:
        return getalnaartekst(-1, s.score);
    case 2:
        return std::to_string(s.aantal1);
    default:
        return std::to_string(s.aantal2);
    }
}

std::vector<std::string> discriminantuitvoer(const tdiscriminant& u, const std::string& groepnaam,
                                             const std::vector<std::string>& namen, bool metscores)
{
    std::vector<std::string> regels = {"De groep is gesplitst op variabele  " + groepnaam, ""};
    // After a failed calculation this adds the failure line, and the score table below is left
    // out.
    for (std::string& r : gewichtregels(u, namen))
        regels.push_back(std::move(r));
    if (metscores && u.berekend) {
        regels.push_back("");
        regels.push_back("Record\tGewicht\tgroep 1\tgroep2");
        for (size_t i = 0; i < u.scores.size(); ++i) {
            const tweight& s = u.scores[i];
            // Scores get two decimals here, while the grid formats them through getalnaartekst.
            // The first column again numbers the sorted order.
            regels.push_back(std::to_string(i + 1) + "\t" + vastetekst(2, s.score, 4) + "\t" +
                             std::to_string(s.aantal1) + "\t" + std::to_string(s.aantal2));
        }
    }
    return regels;
}
