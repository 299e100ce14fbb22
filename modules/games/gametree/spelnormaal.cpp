// The strategic form as the strategic-form window lays it out.
#include "modules/games/gametree/spelnormaal.h"

#include <algorithm>
#include <cmath>

#include "core/base/errors.h"
#include "core/numbertext.h"
#include "modules/games/mixed/mixedspel.h"

// Lays out the strategic form of a game tree on a grid with two axes and answers questions about
// its cells. The constructor has the tree compute its equilibria and reductions and assigns the
// players to slots in spelerindeling. A row or column index splits into one or two positions on
// its axis, and lijst turns a position into a strategy number for the current modus. Cell queries
// build a full profile this way and reduce it to a profile number, the index into the tree's
// payoffs and best replies. The tree is held by reference and must outlive this object.
tnormaalvorm::tnormaalvorm(tgamesboom& b) : boom(b)
{
    // Index 0 of spelers is chance, so a game of two players has n == 3.
    const auto n = static_cast<int32_t>(b.spelers.size());
    if (n - 1 > normaalmaxspelers)
        throw OverflowError("De normaalvorm toont hoogstens vier spelers; dit spel heeft er " + std::to_string(n - 1));
    // A negative count signals too many profiles, so this test precedes the equilibrium
    // computation.
    if (b.aantalprofielen() < 0)
        throw OverflowError("Dit spel heeft te veel strategieën voor de normaalvorm");
    b.berekennash();
    b.reduceer();
    alle_.resize(n);
    for (int32_t p = 1; p < n; ++p) {
        alle_[p].resize(b.spelers[p]->aantalstrategieen);
        for (int32_t s = 0; s < b.spelers[p]->aantalstrategieen; ++s)
            alle_[p][s] = s;
    }
    if (n == 3) {
        spelerindeling[2] = 2;
    } else if (n == 4) {
        // The split whose sides are nearer to a square table.
        const double s1 = b.spelers[1]->aantalstrategieen, s3 = b.spelers[3]->aantalstrategieen;
        // r is the side of a square with the same number of cells. With 2, 2 and 8 strategies r is
        // about 5.7; 8 lies closer to it than 2, so player 3 gets the columns alone and the table
        // is 4 by 8 instead of 2 by 16.
        const double r = std::sqrt(s1 * b.spelers[2]->aantalstrategieen * s3);
        if (std::fabs(r - s3) >= std::fabs(r - s1)) {
            spelerindeling[2] = 2;
            spelerindeling[3] = 3;
        } else {
            spelerindeling[1] = 2;
            spelerindeling[2] = 3;
        }
    } else if (n >= 5) {
        spelerindeling[1] = 2;
        spelerindeling[2] = 3;
        spelerindeling[3] = 4;
    }
}

// Maps positions on a player's axis to strategy numbers. The result is null for an empty slot (-1)
// and otherwise points into the tree or alle_, so it is valid only while those lists stay
// unchanged.
const std::vector<int32_t>* tnormaalvorm::lijst(int32_t speler) const
{
    if (speler < 1 || speler >= static_cast<int32_t>(alle_.size()))
        return nullptr;
    const tspeler& s = *boom.spelers[speler];
    switch (modus) {
    case normaalgelijken:
    case normaalgrijs:
        return &s.gereduceerd;
    case normaaldominated:
        return &s.overgebleven;
    default:
        return &alle_[speler];
    }
}

int32_t tnormaalvorm::aantal(int32_t speler) const
{
    const std::vector<int32_t>* l = lijst(speler);
    // An absent player counts as 1, which leaves the products and divisions for the other player
    // on the axis intact.
    return l ? static_cast<int32_t>(l->size()) : 1;
}

int32_t tnormaalvorm::rijen() const { return aantal(spelerindeling[0]) * aantal(spelerindeling[1]) + 1; }

int32_t tnormaalvorm::kolommen() const
{
    return spelerindeling[2] < 0 ? 2 : aantal(spelerindeling[2]) * aantal(spelerindeling[3]) + 1;
}

void tnormaalvorm::strategieen(bool rij, int32_t index, std::vector<int32_t>& profiel) const
{
    const int32_t a = spelerindeling[rij ? 0 : 2], b = spelerindeling[rij ? 1 : 3];
    // The first player's strategy changes slowest, as in the profile numbers.
    const int32_t nb = aantal(b);
    // With 3 strategies for the second player, index 7 gives positions 2 and 1.
    const int32_t ia = index / nb, ib = index % nb;
    if (profiel.size() < boom.spelers.size())
        profiel.resize(boom.spelers.size(), 0);
    // A position outside the list leaves its entry alone. Entries of the other axis are not
    // touched either, so one call per axis fills a whole profile.
    if (const auto* l = lijst(a); l && ia >= 0 && ia < static_cast<int32_t>(l->size()))
        profiel[a] = (*l)[ia];
    if (const auto* l = lijst(b); l && ib >= 0 && ib < static_cast<int32_t>(l->size()))
        profiel[b] = (*l)[ib];
}

std::string tnormaalvorm::naam(int32_t speler, int32_t i) const
{
    tspeler& s = *boom.spelers[speler];
    // Naming a strategy sets its choices; the tree keeps the ones it shows.
    const std::vector<int32_t> acties = s.acties;
    // One choice per information set is saved, taken from the node that infosets holds for it, and
    // restored in the same order below.
    std::vector<int32_t> keuzes;
    for (const tgamestak* n : s.infosets)
        keuzes.push_back(n->keuze);
    std::string t;
    switch (modus) {
    case normaalgelijken:
    case normaalgrijs:
        t = s.gereduceerdnaam(i);
        break;
    case normaaldominated:
        t = s.overgeblevennaam(i);
        break;
    default:
        t = s.strategienaam(i);
        break;
    }
    s.acties = acties;
    for (size_t k = 0; k < keuzes.size(); ++k)
        s.infosets[k]->keuze = keuzes[k];
    return t;
}

std::vector<std::string> tnormaalvorm::labels(bool rij, int32_t index) const
{
    const int32_t a = spelerindeling[rij ? 0 : 2], b = spelerindeling[rij ? 1 : 3];
    std::vector<std::string> uit;
    if (a < 0)
        return uit;
    const int32_t nb = aantal(b);
    uit.push_back(naam(a, index / nb));
    if (b >= 0)
        uit.push_back(naam(b, index % nb));
    return uit;
}

std::vector<int32_t> tnormaalvorm::askleuren(bool rij) const
{
    std::vector<int32_t> uit;
    for (int32_t i = rij ? 0 : 2; i < (rij ? 2 : 4); ++i)
        if (spelerindeling[i] >= 0)
            uit.push_back(boom.spelers[spelerindeling[i]]->kleur);
    return uit;
}

int32_t tnormaalvorm::profielvan(int32_t kolom, int32_t rij) const
{
    std::vector<int32_t> profiel(boom.spelers.size(), 0);
    strategieen(true, rij - 1, profiel);
    if (spelerindeling[2] >= 0)
        strategieen(false, kolom - 1, profiel);
    // Each strategy counts as a digit with its player's place value: place values 3 and 1 with
    // strategies 1 and 2 give profile 5.
    int64_t nr = 0;
    for (size_t p = 1; p < boom.spelers.size(); ++p)
        nr += int64_t(boom.spelers[p]->plaatswaarde) * profiel[p];
    return static_cast<int32_t>(nr);
}

bool tnormaalvorm::gedomineerd(int32_t kolom, int32_t rij) const
{
    std::vector<int32_t> profiel(boom.spelers.size(), 0);
    strategieen(true, rij - 1, profiel);
    if (spelerindeling[2] >= 0)
        strategieen(false, kolom - 1, profiel);
    for (size_t p = 1; p < boom.spelers.size(); ++p) {
        // In the mode that hides dominated strategies the axis lists come from overgebleven
        // itself, so no cell on the grid tests true there.
        const auto& o = boom.spelers[p]->overgebleven;
        if (std::find(o.begin(), o.end(), profiel[p]) == o.end())
            return true;
    }
    return false;
}

bool tnormaalvorm::evenwicht(int32_t profiel) const
{
    if (profiel < 0 || profiel >= static_cast<int32_t>(boom.besteantwoord.size()))
        return false;
    for (size_t p = 1; p < boom.spelers.size(); ++p)
        if (!boom.besteantwoord[profiel][p])
            return false;
    return true;
}

bool tnormaalvorm::tweebijtwee() const
{
    // The full strategy counts matter here, whatever the current mode hides.
    return boom.spelers.size() == 3 && boom.spelers[1]->aantalstrategieen == 2 && boom.spelers[2]->aantalstrategieen == 2;
}

ttabel tnormaalvorm::maaktabel() const
{
    const int32_t m = static_cast<int32_t>(boom.spelers.size()) - 1;
    const int32_t rijspelers = spelerindeling[1] >= 0 ? 2 : 1;
    const int32_t kopregels = spelerindeling[3] >= 0 ? 2 : 1;
    const int32_t R = rijen(), K = kolommen();
    // R and K include the fixed row and column, hence the minus ones. Two players with 2 and 3
    // strategies give R 3 and K 4, so a table of 3 rows and 7 columns: one for labels and m = 2
    // payoffs for each of 3 strategies.
    ttabel t(R - 1 + kopregels, rijspelers + (K - 1) * m);
    for (int32_t c = 1; c < K; ++c) {
        const int32_t kol = rijspelers + (c - 1) * m;
        const std::vector<std::string> l = spelerindeling[2] >= 0 ? labels(false, c - 1) : std::vector<std::string>{};
        for (size_t i = 0; i < l.size(); ++i) {
            tinfo& cel = t.cel(static_cast<int32_t>(i), kol);
            cel.tekst = l[i];
            cel.uitlijning = uitlijningmidden;
            if (m > 1)
                t.blokken.push_back({kol, static_cast<int32_t>(i), kol + m - 1, static_cast<int32_t>(i)});
        }
        t.lijnen.push_back({kol, 0, kol, R - 2 + kopregels, lijnlinks, lijndun});
    }
    for (int32_t r = 1; r < R; ++r) {
        const int32_t rij = kopregels + r - 1;
        const std::vector<std::string> l = labels(true, r - 1);
        for (size_t i = 0; i < l.size(); ++i) {
            t.cel(rij, static_cast<int32_t>(i)).tekst = l[i];
            t.cel(rij, static_cast<int32_t>(i)).uitlijning = uitlijningmidden;
        }
        for (int32_t c = 1; c < K; ++c) {
            const int32_t k = profielvan(c, r);
            if (k < 0 || k >= static_cast<int32_t>(boom.profieluitbetaling.size()))
                continue;
            for (int32_t p = 1; p <= m; ++p) {
                tinfo& cel = t.cel(rij, rijspelers + (c - 1) * m + p - 1);
                cel.tekst = getalnaartekst(-1, boom.profieluitbetaling[k][p]);
                cel.uitlijning = uitlijningrechts;
                // Emphasis marks a best reply, so a cell with every payoff emphasised is an
                // equilibrium.
                cel.nadruk = boom.besteantwoord[k][p] != 0;
            }
        }
    }
    t.lijnen.push_back({0, kopregels, t.aantalkolommen - 1, kopregels, lijnboven, lijndun});
    return t;
}

std::unique_ptr<tmixed> tnormaalvorm::maakmixed() const
{
    auto g = std::make_unique<tmixed>();
    g->standaard();
    // Another size yields the default game, not a null pointer.
    if (!tweebijtwee())
        return g;
    tspeler& s1 = *boom.spelers[1];
    tspeler& s2 = *boom.spelers[2];
    for (int32_t i = 0; i < 2; ++i) {
        g->namen[i] = s1.strategienaam(i);
        g->namen[2 + i] = s2.strategienaam(i);
    }
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            // The same numbering as in profielvan, here from full strategy numbers and so
            // independent of the mode.
            const int64_t k = int64_t(i) * s1.plaatswaarde + int64_t(j) * s2.plaatswaarde;
            for (int32_t p = 0; p < 2; ++p) {
                const ext v = boom.profieluitbetaling[k][p + 1];
                tbreuk b;
                // A whole number stays an exact fraction.
                b.settekst(v == std::floor(v) && std::fabs(v) < 2e9L ? std::to_string(static_cast<int64_t>(v))
                                                                      : getalnaartekst(cijfers, v));
                g->payoff[i][j][p] = b;
            }
        }
    g->bereken();
    return g;
}
