// Information sets and strategies, validation, probability marks and mixed
// branches, the strategic form with its pure equilibria, the reduced form
// and the iterated elimination of strictly dominated strategies.
#include <climits>
#include <cmath>

#include "core/base/errors.h"
#include "core/numbertext.h"
#include "modules/games/gametree/spelboom.h"

namespace {

// Turns a game tree into numbered strategies and solves the game from them. bepaalstrategieen has
// to run first: it numbers the information sets and gives strategies and profiles the place values
// that zetprofiel, berekennash and reduceer count with. A profile is played by setting every
// player's strategy, after which a recursive walk follows the chosen branches; that choice is
// shared state, so it is set anew before each walk. berekennash fills the payoff table and lists
// the equilibria, and reduceer reads the same table to eliminate strategies. herbereken stands
// apart and refreshes probability marks and the payoffs under mixed branches.
constexpr ext sa_tolerantie = 1e-10L;

// Every node in breadth-first order (the chain of `maakvolgorde`).
std::vector<tgamestak*> sa_volgorde(tgamesboom& b)
{
    std::vector<tgamestak*> v;
    for (tgamestak* n = b.wortel.get(); n; n = n->volgende)
        v.push_back(n);
    return v;
}

// A payoff list shorter than the number of players counts as zero for the missing ones, so callers
// need not extend it first.
ext sa_waarde(const tgamestak& n, size_t p)
{
    return p < n.uitbetaling.size() ? n.uitbetaling[p].waarde : 0;
}


// Expected payoffs of the sub-tree under the current profile, into `uit`
// (one entry per player). Chance nodes keep their sums when `bewaar`.
void sa_verwacht(tgamestak& n, std::vector<ext>& uit, bool bewaar)
{
    const size_t m = uit.size();
    if (n.kinderen.empty()) {
        for (size_t p = 0; p < m; ++p)
            uit[p] = p == 0 ? 0 : sa_waarde(n, p);
        return;
    }
    // A player's node passes on the result of its chosen branch alone; without a chosen branch the
    // whole result is zero.
    if (!n.ischance()) {
        if (tgamestak* k = n.gekozenkind())
            sa_verwacht(*k, uit, bewaar);
        else
            std::fill(uit.begin(), uit.end(), ext(0));
        return;
    }
    // One deel serves all children, since every path through the call overwrites each entry. With
    // chances 0.5 and 0.5 and payoffs 4 and 10 the sum is 2 + 5 = 7. Entry 0, the chance player's,
    // stays zero.
    std::vector<ext> som(m, 0), deel(m, 0);
    for (auto& k : n.kinderen) {
        sa_verwacht(*k, deel, bewaar);
        for (size_t p = 1; p < m; ++p)
            som[p] += k->kans.waarde * deel[p];
    }
    uit = som;
    if (bewaar) {
        if (n.uitbetaling.size() < m)
            n.uitbetaling.resize(m);
        for (size_t p = 1; p < m; ++p) {
            n.uitbetaling[p].waarde = som[p];
            n.uitbetaling[p].tekst = getalnaartekst(cijfers, som[p]);
        }
    }
}

// Gives every node one payoff per player. Entries already present keep their value; new ones are
// copies of a fraction set from the text "0", so that they have a text as well as a value.
void sa_verlengbetalingen(tgamesboom& b)
{
    std::vector<tgamestak*> alle;
    b.wortel->knopen(alle);
    tbreuk nul;
    nul.settekst("0");
    for (tgamestak* n : alle)
        if (n->uitbetaling.size() < b.spelers.size())
            n->uitbetaling.resize(b.spelers.size(), nul);
}

// The sub-tree's shape: branch counts along a depth-first walk.
void sa_vorm(const tgamestak& n, std::vector<size_t>& v)
{
    v.push_back(n.kinderen.size());
    for (const auto& k : n.kinderen)
        sa_vorm(*k, v);
}

bool sa_zelfdevorm(const tgamestak& a, const tgamestak& b)
{
    std::vector<size_t> va, vb;
    sa_vorm(a, va);
    sa_vorm(b, vb);
    return va == vb;
}

// Payoffs of the leaves below mixed branch `m` (children before parents).
void sa_mixedbetalingen(tgamesboom& b, tgamestak& m, tgamestak& ouder)
{
    // Only the unmixed siblings are averaged, and their order among themselves decides which entry
    // of mixedkansen belongs to each. Another mixed branch in between does not shift the weights.
    std::vector<tgamestak*> zuiver;
    for (auto& k : ouder.kinderen)
        if (!k->mixed)
            zuiver.push_back(k.get());
    // A sibling of another shape has no leaf for every path: it adds nothing
    // and the branch shows as invalid.
    std::vector<bool> telt(zuiver.size());
    for (size_t i = 0; i < zuiver.size(); ++i) {
        telt[i] = sa_zelfdevorm(*zuiver[i], m);
        if (!telt[i])
            m.mixedgeldig = false;
    }
    const size_t spelers = b.spelers.size();
    // The branch numbers from the mixed branch down to the leaf being filled. The same numbers are
    // followed in each sibling to find the matching leaf, which exists because only siblings of
    // equal shape take part.
    std::vector<int32_t> pad;
    auto blad = [&](auto&& zelf, tgamestak& n) -> void {
        if (!n.kinderen.empty()) {
            for (size_t i = 0; i < n.kinderen.size(); ++i) {
                pad.push_back(static_cast<int32_t>(i));
                zelf(zelf, *n.kinderen[i]);
                pad.pop_back();
            }
            return;
        }
        n.uitbetaling.resize(spelers);
        std::vector<ext> som(spelers, 0);
        for (size_t i = 0; i < zuiver.size() && i < m.mixedkansen.size(); ++i) {
            if (!telt[i])
                continue;
            tgamestak* q = zuiver[i];
            for (int32_t j : pad)
                q = q->kinderen[j].get();
            // With weights 0.25 and 0.75 and matching payoffs 4 and 8 the leaf gets 1 + 6 = 7. The
            // weights are not scaled, so when they do not add up to 1 neither does the average
            // hold; mixedgeldig tells that.
            for (size_t p = 1; p < spelers; ++p)
                som[p] += m.mixedkansen[i].waarde * sa_waarde(*q, p);
        }
        for (size_t p = 0; p < spelers; ++p) {
            tbreuk& u = n.uitbetaling[p];
            u = tbreuk{};
            u.waarde = som[p];
            u.geldig = true;
            if (p >= 1)
                u.invoer = u.tekst = vastetekst(2, som[p]);
        }
    };
    blad(blad, m);
}

// Deeper levels go first, because a mixed branch may average siblings that themselves contain
// mixed branches, whose leaves must have their payoffs by then.
void sa_mixedonderaan(tgamesboom& b, tgamestak& n)
{
    for (auto& k : n.kinderen)
        sa_mixedonderaan(b, *k);
    for (auto& k : n.kinderen)
        if (k->mixed)
            sa_mixedbetalingen(b, *k, n);
}

// Marks a chance node, not its branches, when the probabilities below it do not add up to 1. The
// walk stops there, so faults deeper in that sub-tree stay unmarked until the upper one is solved.
// It only ever clears the mark; controleerkansen sets it to true beforehand.
void sa_kanscontrole(tgamestak& n)
{
    if (n.ischance() && !n.kinderen.empty()) {
        ext som = 0;
        for (auto& k : n.kinderen)
            som += k->kans.waarde;
        if (std::fabs(som - 1) >= sa_tolerantie) {
            n.kans.geldig = false;
            return;
        }
    }
    for (auto& k : n.kinderen)
        sa_kanscontrole(*k);
}

// Nodes reachable from `n` when `p` plays its current `acties`.
void sa_bereik(tgamestak& n, const tspeler* p)
{
    n.vlag2 = true;
    if (n.kinderen.empty())
        return;
    if (n.speler == p && p) {
        if (tgamestak* k = n.gekozenkind())
            sa_bereik(*k, p);
        return;
    }
    for (auto& k : n.kinderen)
        sa_bereik(*k, p);
}

} // namespace

void tgamesboom::bepaalstrategieen()
{
    for (size_t i = 0; i < spelers.size(); ++i) {
        spelers[i]->nummer = static_cast<int32_t>(i);
        spelers[i]->laatsteinfoset = -1;
    }
    // The chain has to be rebuilt before it is read. Its order also settles the numbering: a
    // player's sets are numbered as their first nodes turn up from the root downwards.
    maakvolgorde();
    const std::vector<tgamestak*> orde = sa_volgorde(*this);
    for (tgamestak* n : orde) {
        n->infoset = -1;
        n->vlag = true;
    }
    for (auto& s : spelers) {
        s->aantalstrategieen = 1;
        s->infosets.clear();
        s->aantaltakken.clear();
    }
    std::vector<int64_t> aantal(spelers.size(), 1);
    for (tgamestak* n : orde) {
        // A node with fewer than two branches offers no choice and keeps infoset -1. One whose
        // vlag is already down is passed over, so that it does not open a second set.
        if (n->kinderen.size() < 2 || !n->vlag)
            continue;
        n->vlag = false;
        tspeler* s = n->speler;
        if (!s)
            continue;
        const int32_t k = ++s->laatsteinfoset;
        s->infosets.push_back(n);
        s->aantaltakken.push_back(static_cast<int32_t>(n->kinderen.size()));
        aantal[s->nummer] *= static_cast<int64_t>(n->kinderen.size());
        // Held just above the 32-bit limit: the next multiplication still fits in 64 bits, and the
        // overflow stays recognisable.
        if (aantal[s->nummer] > INT32_MAX)
            aantal[s->nummer] = int64_t(INT32_MAX) + 1;
        // The whole connected group, each node once.
        for (tgamestak* l : n->neemgroep())
            l->infoset = k;
    }
    bool teveel = false;
    for (auto& s : spelers) {
        const int32_t n = s->laatsteinfoset + 1;
        s->plaatswaarden.assign(n, 1);
        s->acties.assign(n, 0);
        int64_t w = 1;
        // A strategy number is written in mixed radix with the last set changing fastest. Sets of
        // 2 and 3 branches get place values 3 and 1, so strategy 4 stands for branch 1 in both.
        for (int32_t k = n - 1; k >= 0; --k) {
            s->plaatswaarden[k] = static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
            w *= s->aantaltakken[k];
            if (w > INT32_MAX)
                w = int64_t(INT32_MAX) + 1;
        }
        teveel = teveel || aantal[s->nummer] > INT32_MAX;
        s->aantalstrategieen = static_cast<int32_t>(std::min<int64_t>(aantal[s->nummer], INT32_MAX));
    }
    int64_t w = 1;
    // Profiles are numbered the same way, with the last player changing fastest. If players 1 and
    // 2 have 6 and 4 strategies, their place values are 4 and 1. Player 0 adds no factor.
    for (size_t i = spelers.size(); i-- > 0;) {
        spelers[i]->plaatswaarde = static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
        if (i >= 1)
            w = std::min<int64_t>(w * spelers[i]->aantalstrategieen, int64_t(INT32_MAX) + 1);
    }
    // Thrown only after every field has been filled with capped numbers, so a caller that catches
    // it finds arrays of the right length.
    if (teveel)
        throw OverflowError("Te veel strategieën: het aantal past niet in 32 bits");
}

// Counts the combinations of strategies of all players but player 0, or gives -1 when a player has
// too many sets or the product passes the limit. Callers must test for the negative value before
// using it as a size.
int64_t tgamesboom::aantalprofielen() const
{
    int64_t n = 1;
    for (size_t i = 1; i < spelers.size(); ++i) {
        if (spelers[i]->laatsteinfoset + 1 > spelmaxinfosets)
            return -1;
        n *= spelers[i]->aantalstrategieen;
        if (n > spelmaxprofielen)
            return -1;
    }
    return n;
}

// Stops at the first fault, in this node before its children, and leaves its text in melding; on
// success melding is not touched. Each node is compared with the nodes it is linked to directly.
bool tgamestak::controleer(std::string& melding) const
{
    for (const tgamestak* q : links) {
        if (q->speler != speler) {
            melding = "Different players within one infoset";
            return false;
        }
        if (q->kinderen.size() != kinderen.size()) {
            melding = "Different number of branches within one infoset";
            return false;
        }
        for (size_t i = 0; i < kinderen.size(); ++i)
            if (kinderen[i]->naam != q->kinderen[i]->naam) {
                melding = "The names of the branches differ from each other within one infoset";
                return false;
            }
        if (ischance())
            for (size_t i = 0; i < kinderen.size(); ++i)
                if (std::fabs(kinderen[i]->kans.waarde - q->kinderen[i]->kans.waarde) >= sa_tolerantie) {
                    melding = "Verschillende kansen binnen één infoset";
                    return false;
                }
    }
    if (ischance()) {
        ext som = 0;
        for (const auto& k : kinderen)
            som += k->kans.waarde;
        if (std::fabs(som - 1) > sa_tolerantie) {
            melding = "Sum probabilities unequal to 1";
            return false;
        }
    }
    if (kinderen.empty() && uitbetaling.empty()) {
        melding = "The payoff is not filled for each final node";
        return false;
    }
    for (const auto& k : kinderen)
        if (!k->controleer(melding))
            return false;
    return true;
}

void tgamesboom::controleerkansen()
{
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle) {
        n->kans.geldig = true;
        for (size_t i = 0; i < n->kinderen.size(); ++i)
            n->kinderen[i]->volgnr = static_cast<int32_t>(i);
    }
    sa_kanscontrole(*wortel);
}

// The order matters: mixedgeldig is first set from the sum of the weights, and only then may the
// averaging withdraw it for a sibling of another shape. A tree without mixed branches needs no
// more than the probability check.
void tgamesboom::herbereken()
{
    controleerkansen();
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    heeftmixed = false;
    for (tgamestak* n : alle)
        heeftmixed = heeftmixed || n->mixed;
    if (!heeftmixed)
        return;
    for (tgamestak* n : alle) {
        if (n->mixed) {
            ext som = 0;
            for (const auto& k : n->mixedkansen)
                som += k.waarde;
            n->mixedgeldig = std::fabs(som - 1) < sa_tolerantie;
        }
        n->aantalzuiver = 0;
        for (auto& k : n->kinderen)
            n->aantalzuiver += k->mixed ? 0 : 1;
    }
    sa_mixedonderaan(*this, *wortel);
}

void tgamesboom::zetprofiel(int32_t profiel)
{
    for (size_t p = 1; p < spelers.size(); ++p) {
        tspeler& s = *spelers[p];
        // With place values 4 and 1, profile 13 gives player 1 strategy 3 and leaves 1 for player
        // 2.
        s.zetstrategie(profiel / s.plaatswaarde);
        profiel %= s.plaatswaarde;
    }
}

void tgamesboom::wisresultaten()
{
    besteantwoord.clear();
    nashlijst.clear();
    nashgetoond = false;
    normaalvorm = false;
}

void tgamesboom::berekennash()
{
    wisresultaten();
    const int64_t profielen = aantalprofielen();
    if (profielen < 0)
        throw OverflowError("Dit spel heeft te veel strategieën voor de normaalvorm");
    sa_verlengbetalingen(*this);
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* n : alle)
        n->keuze = -1;
    const size_t m = spelers.size();
    const auto totaal = static_cast<int32_t>(profielen);
    profieluitbetaling.assign(totaal, m);
    besteantwoord.assign(totaal, m);
    std::vector<ext> uit(m, 0);
    for (int32_t n = 0; n < totaal; ++n) {
        zetprofiel(n);
        sa_verwacht(*wortel, uit, false);
        for (size_t p = 1; p < m; ++p)
            profieluitbetaling[n][p] = uit[p];
    }
    // Chance nodes show the figures of the last profile.
    if (totaal > 0) {
        zetprofiel(totaal - 1);
        sa_verwacht(*wortel, uit, true);
    }
    sa_verlengbetalingen(*this);
    for (size_t p = 1; p < m; ++p) {
        const int64_t pw = spelers[p]->plaatswaarde;
        const int64_t cnt = spelers[p]->aantalstrategieen;
        // Fixing hoog and laag fixes the strategies of all other players; s then runs through
        // those of p alone, in steps of pw. With pw 4 and cnt 6, laag 1 compares profiles 1, 5, 9,
        // 13, 17 and 21.
        for (int64_t hoog = 0; hoog < totaal / (pw * cnt); ++hoog)
            for (int64_t laag = 0; laag < pw; ++laag) {
                const int64_t basis = hoog * pw * cnt + laag;
                ext beste = -1e100L;
                for (int64_t s = 0; s < cnt; ++s) {
                    const int64_t i = basis + s * pw;
                    const ext v = profieluitbetaling[i][p];
                    if (v >= beste - sa_tolerantie) {
                        // A clear improvement wipes the marks given so far, while a value within
                        // the tolerance joins the present best. Payoffs 2, 5, 5 mark the first,
                        // wipe it at the second and end with the last two marked.
                        if (v > beste + sa_tolerantie) {
                            for (int64_t t = 0; t <= s; ++t)
                                besteantwoord[basis + t * pw][p] = 0;
                            beste = v;
                        }
                        besteantwoord[i][p] = 1;
                    } else {
                        besteantwoord[i][p] = 0;
                    }
                }
            }
    }
    // A profile is a pure equilibrium when no player can gain by changing strategy alone, which is
    // when it is marked as a best answer for each of them.
    for (int32_t n = 0; n < totaal; ++n) {
        bool alle_beste = true;
        for (size_t p = 1; p < m && alle_beste; ++p)
            alle_beste = besteantwoord[n][p] != 0;
        if (alle_beste)
            nashlijst.push_back(n);
    }
}

void tgamesboom::reduceer()
{
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (size_t p = 1; p < spelers.size(); ++p) {
        tspeler& s = *spelers[p];
        s.gereduceerd.clear();
        for (int32_t i = 0; i < s.aantalstrategieen; ++i)
            s.gereduceerd.push_back(i);
        s.maskers.assign(s.aantalstrategieen, 0);
    }
    for (size_t p = 1; p < spelers.size(); ++p) {
        tspeler& s = *spelers[p];
        for (size_t i = 0; i < s.gereduceerd.size(); ++i) {
            const int32_t st = s.gereduceerd[i];
            s.zetstrategie(st);
            for (tgamestak* n : alle)
                n->vlag2 = false;
            sa_bereik(*wortel, &s);
            // A set counts as reached when any of its nodes is, so a linked
            // node that is reached speaks for the whole set.
            int32_t masker = 0;
            // Set 0 is left out: it comes first in the numbering, so no earlier set of the same
            // player can cut it off.
            for (int32_t k = 1; k <= s.laatsteinfoset && k <= spelmaxinfosets; ++k) {
                bool bereikt = false;
                for (tgamestak* n : alle)
                    if (n->speler == &s && n->infoset == k && n->vlag2) {
                        bereikt = true;
                        break;
                    }
                if (!bereikt)
                    masker |= int32_t(1) << k;
            }
            if (masker == 0)
                continue;
            s.maskers[st] = masker;
            // A copy is needed, because trying the later strategies overwrites acties.
            const std::vector<int32_t> eigen = s.acties;
            for (size_t j = i + 1; j < s.gereduceerd.size();) {
                s.zetstrategie(s.gereduceerd[j]);
                bool alleenonbereikt = true;
                for (int32_t k = 0; k <= s.laatsteinfoset && alleenonbereikt; ++k)
                    if (s.acties[k] != eigen[k] && !(k <= spelmaxinfosets && (masker >> k) & 1))
                        alleenonbereikt = false;
                if (alleenonbereikt)
                    s.gereduceerd.erase(s.gereduceerd.begin() + static_cast<std::ptrdiff_t>(j));
                else
                    ++j;
            }
        }
    }
    for (size_t p = 1; p < spelers.size(); ++p)
        spelers[p]->overgebleven = spelers[p]->gereduceerd;

    // Iterated elimination of strictly dominated strategies.
    const size_t m = spelers.size();
    // Without a payoff table the elimination is skipped, and overgebleven equals the reduced list.
    if (profieluitbetaling.empty())
        return;
    // Player p's payoffs of each surviving strategy against every
    // combination of the others' survivors, one row per strategy, so that a
    // comparison of two strategies reads two rows and stops at the first
    // combination where the one does not beat the other.
    // Beside them in double, whose rounding keeps the order: a smaller double
    // settles a comparison at once, only equal ones read the 80 bits.
    std::vector<ext> rijen;
    std::vector<double> grof;
    std::vector<int64_t> basissen;
    std::vector<size_t> pos(m, 0);
    auto vulrijen = [&](size_t p) {
        basissen.clear();
        std::fill(pos.begin(), pos.end(), 0);
        for (;;) {
            int64_t basis = 0;
            for (size_t q = 1; q < m; ++q)
                if (q != p)
                    basis += int64_t(spelers[q]->overgebleven[pos[q]]) * spelers[q]->plaatswaarde;
            basissen.push_back(basis);
            size_t q = m;
            // Counts like an odometer over the other players' survivors: the last position moves
            // first and carries to the left when it is full. Reaching 0 means that every position
            // has rolled over and all combinations have been taken.
            for (; q-- > 1;) {
                if (q == p)
                    continue;
                if (++pos[q] < spelers[q]->overgebleven.size())
                    break;
                pos[q] = 0;
            }
            if (q == 0)
                break;
        }
        const auto& o = spelers[p]->overgebleven;
        const int64_t pw = spelers[p]->plaatswaarde;
        const size_t c = basissen.size();
        rijen.resize(o.size() * c);
        grof.resize(o.size() * c);
        for (size_t i = 0; i < o.size(); ++i)
            for (size_t k = 0; k < c; ++k) {
                rijen[i * c + k] = profieluitbetaling[basissen[k] + o[i] * pw][p];
                grof[i * c + k] = static_cast<double>(rijen[i * c + k]);
            }
    };
    // Every strategy that another surviving one strictly dominates goes at
    // once, pass after pass: the survivors of strict dominance do not
    // depend on the order of removal, and one pass per round keeps a
    // player of thousands of strategies from being searched again for
    // every single removal.
    for (bool verwijderd = true; verwijderd;) {
        verwijderd = false;
        for (size_t p = 1; p < m; ++p) {
            auto& o = spelers[p]->overgebleven;
            vulrijen(p);
            const size_t c = basissen.size();
            auto domineert = [&](size_t a, size_t b) {
                const double* ga = grof.data() + a * c;
                const double* gb = grof.data() + b * c;
                for (size_t k = 0; k < c; ++k) {
                    if (ga[k] > gb[k])
                        continue;
                    if (ga[k] < gb[k] || !(rijen[a * c + k] > rijen[b * c + k]))
                        return false;
                }
                return true;
            };
            std::vector<uint8_t> weg(o.size(), 0);
            for (size_t i = 0; i < o.size(); ++i)
                for (size_t j = 0; j < o.size() && !weg[i]; ++j)
                    if (j != i && !weg[j] && domineert(j, i))
                        weg[i] = 1;
            std::vector<int32_t> blijft;
            for (size_t i = 0; i < o.size(); ++i)
                if (!weg[i])
                    blijft.push_back(o[i]);
            if (blijft.size() != o.size()) {
                // o refers to the player's own list, so the next player is already compared
                // against the shorter one. Another round follows, since a removal here can make a
                // strategy of an earlier player dominated.
                o = std::move(blijft);
                verwijderd = true;
            }
        }
    }
}
