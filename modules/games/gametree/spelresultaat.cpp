// What the editor shows of one profile: thick branches, the profile's
// choices on the tree and whether it is an equilibrium of every subgame.
#include <algorithm>
#include <cmath>

#include "core/base/errors.h"
#include "modules/games/gametree/spelboom.h"

namespace {

constexpr ext sr_tolerantie = 1e-10L;

// Expected payoff of player p below n under the players' current `acties`.
ext sr_waarde(const tgamestak& n, size_t p)
{
    if (n.kinderen.empty())
        return p < n.uitbetaling.size() ? n.uitbetaling[p].waarde : 0;
    if (n.ischance()) {
        ext som = 0;
        for (const auto& k : n.kinderen)
            som += k->kans.waarde * sr_waarde(*k, p);
        return som;
    }
    const tgamestak* k = n.gekozenkind();
    return k ? sr_waarde(*k, p) : 0;
}

// Whether no player gains inside the subgame of r by changing its own
// choices at the sets of that subgame, the others' choices fixed.
bool sr_evenwichtin(tgamesboom& b, tgamestak& r)
{
    std::vector<tgamestak*> deel;
    r.knopen(deel);
    for (size_t p = 1; p < b.spelers.size(); ++p) {
        tspeler& s = *b.spelers[p];
        std::vector<int32_t> sets;
        for (tgamestak* n : deel)
            if (n->speler == &s && n->infoset >= 0 && n->kinderen.size() >= 2 &&
                std::find(sets.begin(), sets.end(), n->infoset) == sets.end())
                sets.push_back(n->infoset);
        if (sets.empty())
            continue;
        int64_t combinaties = 1;
        for (int32_t k : sets) {
            combinaties *= s.aantaltakken[k];
            if (combinaties > spelmaxprofielen)
                throw OverflowError("Te veel strategieën om de deelspelperfectheid te toetsen");
        }
        const std::vector<int32_t> eigen = s.acties;
        const ext nu = sr_waarde(r, p);
        bool beter = false;
        std::vector<int32_t> teller(sets.size(), 0);
        for (int64_t c = 0; c < combinaties && !beter; ++c) {
            for (size_t i = 0; i < sets.size(); ++i)
                s.acties[sets[i]] = teller[i];
            beter = sr_waarde(r, p) > nu + sr_tolerantie;
            for (size_t i = sets.size(); i-- > 0;) {
                if (++teller[i] < s.aantaltakken[sets[i]])
                    break;
                teller[i] = 0;
            }
        }
        s.acties = eigen;
        if (beter)
            return false;
    }
    return true;
}

} // namespace

void tgamesboom::wismarkeringen()
{
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle)
        n->markeer = false;
}

void tgamesboom::markeerkans()
{
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle)
        if (n->ischance())
            for (auto& k : n->kinderen)
                k->markeer = true;
}

void tgamesboom::toonprofiel(int32_t profiel)
{
    zetprofiel(profiel);
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle)
        if (n->speler && n->infoset >= 0 && n->infoset < static_cast<int32_t>(n->speler->acties.size()) &&
            n->kinderen.size() >= 2)
            n->keuze = n->speler->acties[n->infoset];
    for (tgamestak* r = eerstedeelspel; r; r = r->volgendedeelspel)
        r->doorrekenen();
}

void tgamesboom::toetsperfect()
{
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle)
        n->evenwicht = true;
    // Deepest first, so a failing inner subgame marks its whole path at once.
    for (size_t i = alle.size(); i-- > 0;) {
        tgamestak* n = alle[i];
        if (n == wortel.get() || n->kinderen.empty() || !n->deelspel || !n->evenwicht)
            continue;
        if (!sr_evenwichtin(*this, *n))
            for (tgamestak* a = n; a; a = a->ouder)
                a->evenwicht = false;
    }
}
