/*
 * Builds the wheel of the spinner and turns a fraction of a turn into an outcome. Two tables hold
 * the arrangement: kleursectoren gives the colour entry at each sector, and permutatie the index
 * of the number there. uitkomst only reads them, so they must be rebuilt when the box or the list
 * of numbers changes.
 */
#include "modules/generators/spinner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/toeval.h"

std::unique_ptr<tspinner> spinnerdata;

tspinner::tspinner() : tball(leeg_t{})
{
    kleurballen = true;
    willekeurigeposities = true;
    lijstverwerkt = false;
    ballen = {{0, 3}, {1, 2}, {2, 5}, {3, 0}, {4, 0}};
    totaal = 10;
    getallenlijst = {"11 12 13 14 25 26 27 11 12  11   11 11   11   11   11"};
    aantalperkeer = 1;
    aantalkeer = 10;
    beeldzichtbaar = true;
    // Reads getallenlijst, so it follows that assignment.
    verwerklijst();
    onderkantzichtbaar = true;
    maakkleursectoren();
}

tspinner::tspinner(balstandaard_t) : tball()
{
    van = tot = mu = sigma = p = 0;
    vanheel = totheel = 0;
    tabblad2 = 0;
    willekeurigeposities = false;
    hoogstecategorie = 0;
}

tspinner::tspinner(leeg_t l) : tball(l)
{
    van = tot = mu = sigma = p = 0;
    vanheel = totheel = 0;
    tabblad2 = 0;
    willekeurigeposities = false;
    hoogstecategorie = 0;
}

// With 10 sectors, u = 0.37 lands in sector 3. The minimum keeps u = 1 in the last sector. A table
// too short for the sector is passed over and the order of the box or list is used.
int32_t tspinner::uitkomst(int32_t soort, ext u) const
{
    u = std::clamp<ext>(u, 0, 1);
    if (soort == 0) {
        const int32_t n = aantalballen;
        if (n <= 0)
            return -1;
        const int32_t t = std::min(n - 1, static_cast<int32_t>(std::floor(n * u)));
        if (willekeurigeposities && t < static_cast<int32_t>(kleursectoren.size()))
            return kleursectoren[t];
        return zoekindex(t);
    }
    const int32_t n = std::min<int32_t>(aantalgetallen, static_cast<int32_t>(getallen.size()));
    if (n <= 0)
        return -1;
    const int32_t t = std::min(n - 1, static_cast<int32_t>(std::floor(n * u)));
    if (willekeurigeposities && t < static_cast<int32_t>(permutatie.size()))
        return std::min(permutatie[t], n - 1);
    return t;
}

// Deals the parts out from the last sector to the first, each drawn from the parts left. With 3, 2
// and 5 left, r = 4 passes the running sum 3 but not 5, so entry 1 gets the sector.
void tspinner::maakkleursectoren()
{
    std::vector<int32_t> over(ballen.size());
    int64_t t = 0;
    for (size_t i = 0; i < ballen.size(); ++i) {
        over[i] = std::max(0, ballen[i].aantal);
        t += over[i];
    }
    totaal = static_cast<int32_t>(t);
    kleursectoren.assign(static_cast<size_t>(totaal), 0);
    for (int32_t k = totaal - 1; k >= 0; --k) {
        const int32_t r = k > 1 ? static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(k + 1))) : 0;
        int32_t s = 0;
        size_t j = 0;
        for (; j < over.size(); ++j) {
            s += over[j];
            // The parts left add up to k + 1 and r is at most k, so the loop stops at an entry
            // that still has a part.
            if (s > r)
                break;
        }
        kleursectoren[k] = static_cast<int32_t>(j);
        --over[j];
    }
}

void tspinner::maakgetalsectoren()
{
    aantalgetalsectoren = std::accumulate(frequenties.begin(), frequenties.end(), 0);
    const int32_t n = aantalgetalsectoren;
    permutatie.resize(static_cast<size_t>(n));
    std::iota(permutatie.begin(), permutatie.end(), 0);
    for (int32_t i = 0; i < n; ++i)
        std::swap(permutatie[i], permutatie[trekgeheel(static_cast<uint32_t>(n))]);
    // The first value whose running frequency exceeds the sector's place.
    std::vector<int32_t> tot(frequenties.size());
    // This local tot hides the spinner's field of that name. Frequencies 2, 1, 3 give sums 2, 3,
    // 6, so place 2 belongs to value 1.
    std::partial_sum(frequenties.begin(), frequenties.end(), tot.begin());
    getalsectoren.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        getalsectoren[i] = static_cast<int32_t>(std::upper_bound(tot.begin(), tot.end(), permutatie[i]) - tot.begin());
}

void tspinner::controleertotaal()
{
    const int32_t voor = totaal;
    int64_t t = 0;
    for (const tbal& b : ballen)
        t += std::max(0, b.aantal);
    totaal = static_cast<int32_t>(t);
    // An unchanged sum keeps the arrangement already drawn.
    if (totaal != voor)
        maakkleursectoren();
}
