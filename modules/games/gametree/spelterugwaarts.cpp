// Backward induction over subgames: subgames with perfect information by
// best replies, subgames with an information set by their pure equilibria.
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "core/base/errors.h"
#include "core/numbertext.h"
#include "modules/games/gametree/spelboom.h"

namespace {

// Solves a game tree by backward induction over its subgames. terugwaarts finds the subgame roots
// and visits them so that nested ones come first; for each, st_los looks for the choices and
// doorrekenen carries the payoffs up to the root. A subgame without information sets needs one
// best reply at its root. Any other is copied to a separate tree, and the pure equilibria found
// there are translated to profile numbers of the full tree, which toonevenwicht turns back into
// choices. A solve reads the payoffs that deeper solves left at nested roots, so the order
// matters.
void st_zetbetaling(tgamestak& n, size_t p, ext v)
{
    if (n.uitbetaling.size() <= p)
        n.uitbetaling.resize(p + 1);
    tbreuk& u = n.uitbetaling[p];
    u = tbreuk{};
    u.waarde = v;
    u.geldig = true;
    u.invoer = u.tekst = getalnaartekst(cijfers, v);
}

ext st_waarde(const tgamestak& n, size_t p)
{
    return p < n.uitbetaling.size() ? n.uitbetaling[p].waarde : 0;
}

void st_kopieerbetaling(tgamestak& doel, const tgamestak& bron, size_t spelers)
{
    doel.uitbetaling.resize(spelers);
    for (size_t p = 0; p < spelers; ++p)
        doel.uitbetaling[p] = p < bron.uitbetaling.size() ? bron.uitbetaling[p] : tbreuk{};
}

void st_kansbetaling(tgamestak& n, size_t spelers)
{
    for (size_t p = 0; p < spelers; ++p) {
        ext som = 0;
        // Chances 0.25 and 0.75 with payoffs 8 and 4 give 2 + 3 = 5.
        for (auto& k : n.kinderen)
            som += k->kans.waarde * st_waarde(*k, p);
        st_zetbetaling(n, p, som);
    }
}

// The nodes of `r`'s subgame, not inside nested subgame roots (those are
// listed but not entered).
void st_deelspelknopen(tgamestak& r, std::vector<tgamestak*>& uit, bool wortel = true)
{
    uit.push_back(&r);
    // The starting node may be a subgame root itself, hence the wortel test; without it the walk
    // would stop at once.
    if (!wortel && r.deelspel)
        return;
    for (auto& k : r.kinderen)
        st_deelspelknopen(*k, uit, false);
}

// Copy of a subgame; nested subgame roots become end nodes with their payoffs.
std::unique_ptr<tgamestak> st_kopie(tgamestak& bron, bool wortel, size_t spelers)
{
    auto k = std::make_unique<tgamestak>();
    k->naam = bron.naam;
    k->kans = bron.kans;
    k->spelernr = bron.spelernr;
    k->tweeling = &bron;
    bron.tweeling = k.get();
    if ((!wortel && bron.deelspel) || bron.kinderen.empty()) {
        st_kopieerbetaling(*k, bron, spelers);
        k->spelernr = -1;
        return k;
    }
    for (auto& c : bron.kinderen) {
        auto kc = st_kopie(*c, false, spelers);
        kc->ouder = k.get();
        k->kinderen.push_back(std::move(kc));
    }
    return k;
}

} // namespace

void tgamestak::doorrekenen()
{
    const size_t spelers = boom ? boom->spelers.size() : uitbetaling.size();
    // Nested roots are skipped because their own solve has set their payoffs.
    for (auto& k : kinderen)
        if (!k->deelspel)
            k->doorrekenen();
    if (kinderen.empty())
        return;
    if (ischance())
        st_kansbetaling(*this, spelers);
    else if (kinderen.size() == 1)
        st_kopieerbetaling(*this, *kinderen[0], spelers);
    else if (keuze >= 0 && keuze < static_cast<int32_t>(kinderen.size()))
        st_kopieerbetaling(*this, *kinderen[keuze], spelers);
}

void tgamesboom::toonevenwicht(tgamestak* r)
{
    if (!r || r->evenwichten.empty())
        return;
    r->evenwichtindex = std::clamp<int32_t>(r->evenwichtindex, 0, static_cast<int32_t>(r->evenwichten.size()) - 1);
    // The number encodes a strategy per player, and each strategy an action per information set;
    // both are peeled off by dividing by place values. With player place values 4 and 1, the
    // number 7 gives strategies 1 and 3.
    int64_t n = r->evenwichten[r->evenwichtindex];
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    for (tgamestak* k : alle)
        k->vlag = false;
    std::vector<tgamestak*> deel;
    st_deelspelknopen(*r, deel);
    for (tgamestak* k : deel)
        k->vlag = true;
    for (size_t p = 1; p < spelers.size(); ++p) {
        tspeler& s = *spelers[p];
        int64_t st = n / s.plaatswaarde;
        n %= s.plaatswaarde;
        for (int32_t k = 0; k <= s.laatsteinfoset; ++k) {
            const int32_t a = static_cast<int32_t>(st / s.plaatswaarden[k]);
            st %= s.plaatswaarden[k];
            tgamestak* eerste = s.infosets[k];
            if (!eerste->vlag)
                continue;
            eerste->keuze = a;
            std::vector<tgamestak*> groep{eerste};
            // The group grows while it is walked, so nodes linked only through others are reached
            // too; the search in groep keeps a node from being added twice.
            for (size_t i = 0; i < groep.size(); ++i)
                for (tgamestak* l : groep[i]->links)
                    if (l->vlag && std::find(groep.begin(), groep.end(), l) == groep.end()) {
                        l->keuze = a;
                        groep.push_back(l);
                    }
        }
    }
}

namespace {

// Solves subgame root `r` (its nested subgames are solved already).
void st_los(tgamesboom& b, tgamestak& r)
{
    const size_t spelers = b.spelers.size();
    // Without an information set each child is an end node or the root of a solved subgame, so the
    // choice at r is all that is left.
    if (!r.infosetindeel) {
        if (r.ischance()) {
            r.keuze = 0;
            st_kansbetaling(r, spelers);
        } else if (r.speler) {
            const size_t p = static_cast<size_t>(r.speler->nummer);
            int32_t beste = 0;
            // The strict comparison keeps the first of equal branches: payoffs 3, 5, 5 give keuze
            // 1, and the count below then finds a tie of 2.
            for (size_t i = 1; i < r.kinderen.size(); ++i)
                if (st_waarde(*r.kinderen[i], p) > st_waarde(*r.kinderen[beste], p))
                    beste = static_cast<int32_t>(i);
            r.keuze = beste;
            r.aantalbeste = 0;
            for (auto& k : r.kinderen)
                if (st_waarde(*k, p) == st_waarde(*r.kinderen[beste], p)) {
                    k->optimaal = true;
                    ++r.aantalbeste;
                }
            r.gelijk = r.aantalbeste >= 2;
            st_kopieerbetaling(r, *r.kinderen[beste], spelers);
        } else {
            r.keuze = 0;
            st_kopieerbetaling(r, *r.kinderen[0], spelers);
        }
        return;
    }
    // A separate tree of the subgame, solved through its strategic form.
    tgamesboom kopie(true);
    kopie.spelers.clear();
    for (const auto& s : b.spelers)
        kopie.voegspelertoe(s->naam, s->kleur);
    std::vector<tgamestak*> bronnen;
    // Clearing the whole tree first makes a null tweeling mean that the node is not in the copy.
    b.wortel->knopen(bronnen);
    for (tgamestak* n : bronnen)
        n->tweeling = nullptr;
    kopie.wortel = st_kopie(r, true, spelers);
    std::vector<tgamestak*> kopieen;
    kopie.wortel->knopen(kopieen);
    for (tgamestak* c : kopieen)
        for (tgamestak* l : c->tweeling->links)
            if (l->tweeling && l->tweeling->tweeling == l)
                c->links.push_back(l->tweeling);
    kopie.wortel->zetboom(&kopie);
    kopie.wortel->zetouders();
    kopie.wortel->zetspelers();
    kopie.bepaalstrategieen();
    if (kopie.aantalprofielen() < 0)
        throw OverflowError("Een deelspel heeft te veel strategieën voor terugwaartse inductie");
    kopie.berekennash();
    r.evenwichten.clear();
    // Equilibria are numbered in the copy, whose place values may differ from those of the full
    // tree. Each action is read with the copy's values and added with the full tree's: action 1 at
    // a set of place value 2, for a player of place value 4, adds 8.
    for (int32_t e : kopie.nashlijst) {
        int64_t n = 0;
        int64_t rest = e;
        for (size_t p = 1; p < spelers; ++p) {
            const tspeler& ks = *kopie.spelers[p];
            int64_t st = rest / ks.plaatswaarde;
            rest %= ks.plaatswaarde;
            const tspeler& ws = *b.spelers[p];
            for (int32_t k = 0; k <= ks.laatsteinfoset; ++k) {
                const int64_t a = st / ks.plaatswaarden[k];
                st %= ks.plaatswaarden[k];
                const tgamestak* bron = ks.infosets[k]->tweeling;
                if (bron && bron->infoset >= 0)
                    n += a * ws.plaatswaarden[bron->infoset] * int64_t(ws.plaatswaarde);
            }
        }
        if (n > INT32_MAX)
            throw OverflowError("Het spel heeft te veel strategieën voor terugwaartse inductie");
        r.evenwichten.push_back(static_cast<int32_t>(n));
    }
    // The copy is destroyed on return, and pointers to its nodes must not survive it.
    for (tgamestak* c : kopieen)
        c->tweeling->tweeling = nullptr;
    if (r.evenwichten.empty()) {
        // With no pure equilibrium the choices stay as they were, and the doorrekenen that follows
        // in the callers uses them.
        b.geenzuiver = true;
        return;
    }
    r.evenwichtindex = 0;
    b.toonevenwicht(&r);
}

} // namespace

void tgamesboom::terugwaarts()
{
    // Subgame roots: nodes with children, no links, whose sub-tree holds
    // every node linked to any of its nodes. With the depth-first entry
    // numbers that is: all links of the sub-tree fall in its number range.
    geenzuiver = false;
    std::vector<tgamestak*> alle;
    wortel->knopen(alle);
    std::unordered_map<const tgamestak*, int32_t> in;
    for (size_t i = 0; i < alle.size(); ++i)
        in[alle[i]] = static_cast<int32_t>(i);
    const size_t n = alle.size();
    std::vector<int32_t> uit(n), laag(n), hoog(n);
    // In depth-first order children have higher numbers, so going backwards their results are
    // ready. uit is the last number in the sub-tree, laag and hoog the extremes its links reach.
    // Node 3 whose sub-tree ends at 6 is no root if a node in it links to 8.
    for (size_t i = n; i-- > 0;) {
        tgamestak* k = alle[i];
        int32_t u = static_cast<int32_t>(i), l = u, h = u;
        for (tgamestak* t : k->links) {
            const auto it = in.find(t);
            // A link out of the tree becomes -1, below any entry number, so it rules out a
            // subgame.
            const int32_t j = it == in.end() ? -1 : it->second;
            l = std::min(l, j);
            h = std::max(h, j);
        }
        for (auto& c : k->kinderen) {
            const int32_t j = in[c.get()];
            u = std::max(u, uit[j]);
            l = std::min(l, laag[j]);
            h = std::max(h, hoog[j]);
        }
        uit[i] = u;
        laag[i] = l;
        hoog[i] = h;
        k->deelspel = !k->kinderen.empty() && k->links.empty() && l >= static_cast<int32_t>(i) && h <= u;
    }
    for (tgamestak* k : alle) {
        k->infosetindeel = false;
        if (!k->deelspel)
            continue;
        std::vector<tgamestak*> deel;
        st_deelspelknopen(*k, deel);
        // Sets inside nested subgames do not count, since those subgames act as end nodes here.
        for (tgamestak* d : deel)
            k->infosetindeel = k->infosetindeel || (!d->links.empty() && (d == k || !d->deelspel));
    }
    for (tgamestak* k : alle) {
        k->optimaal = false;
        k->gelijk = false;
        if (!k->kinderen.empty()) {
            k->uitbetaling.clear();
            for (size_t p = 0; p < spelers.size(); ++p)
                st_zetbetaling(*k, p, 0);
        } else {
            k->evenwicht = true;
            k->deelspel = false;
        }
    }
    // Solving order: subgame roots from the last in breadth-first order back
    // to the root.
    maakvolgorde();
    eerstedeelspel = nullptr;
    std::vector<tgamestak*> wortels;
    for (tgamestak* k = wortel.get(); k; k = k->volgende)
        if (k->deelspel) {
            // Adding at the front reverses the order, so inner subgames precede the ones that hold
            // them.
            k->volgendedeelspel = eerstedeelspel;
            eerstedeelspel = k;
            wortels.push_back(k);
        }
    for (tgamestak* r = eerstedeelspel; r; r = r->volgendedeelspel) {
        st_los(*this, *r);
        r->doorrekenen();
    }
    opgelost = true;
    // Subgames numbered in breadth-first order of their roots; every node
    // gets the innermost that holds it.
    for (size_t i = 0; i < wortels.size(); ++i) {
        std::vector<tgamestak*> deel;
        st_deelspelknopen(*wortels[i], deel);
        for (tgamestak* d : deel)
            if (d == wortels[i] || !d->deelspel)
                d->deelspelnr = static_cast<int32_t>(i + 1);
    }
    // Starting at the count means no subgame is revealed yet and the last one is current.
    stap = static_cast<int32_t>(wortels.size());
}

void tgamesboom::herberekenboven(tgamestak* knoop)
{
    if (!knoop)
        return;
    // The climb starts above knoop, so a subgame rooted there supplies its present payoffs, and
    // inner subgames are redone before outer ones.
    for (tgamestak* r = knoop->ouder; r; r = r->ouder) {
        if (!r->deelspel)
            continue;
        // st_los sets optimaal but does not clear it, so old marks must go first.
        for (auto& k : r->kinderen)
            k->optimaal = false;
        st_los(*this, *r);
        r->doorrekenen();
    }
}
