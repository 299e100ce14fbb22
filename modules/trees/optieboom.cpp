/*
 * Builds the node array of a price tree and fills it with prices, option values and hedges.
 * maakboom lays out the nodes and links them by index; bereken then runs forward for the stock
 * prices and backward for the values. Both passes rely on children having higher indices than
 * their parents. After a change of lagen or of the tree kind, maakboom must run before bereken;
 * for the other parameters bereken alone is enough.
 */
#include "modules/trees/optieboom.h"

#include <cmath>

namespace {

const char* const optb_teveel = "Te veel stappen of takken";
const char* const optb_negatief = "Het aantal stappen kan niet negatief zijn";
const char* const optb_gelijk = "Bij gelijke u en d is de kans p niet te berekenen";
const char* const optb_nulkoers = "Bij een aandelenkoers van 0 is de kans p niet te berekenen";
const char* const optb_rente = "De rente r moet groter zijn dan -1";

}  // namespace

toption::toption()
{
    maakboom();
    bereken();
}

int64_t toption::aantalknopen(int32_t n, bool recombinerend)
{
    if (n < 0)
        return -1;
    if (recombinerend)
        return (static_cast<int64_t>(n) + 1) * (static_cast<int64_t>(n) + 2) / 2;
    // Keeps the shift below well inside 64 bits; maakboom treats -1 as too many nodes.
    if (n > 20)
        return -1;
    return (int64_t{1} << (n + 1)) - 1;
}

void toption::maakboom()
{
    if (lagen < 0) {
        bouwgeldig = false;
        bouwmelding = optb_negatief;
        return;
    }
    const int64_t aantal = aantalknopen(lagen, recombinerend);
    if (aantal < 0 || aantal > maxknopen) {
        bouwgeldig = false;
        bouwmelding = optb_teveel;
        return;
    }
    // A refusal returns before this point, so knoop and bouwlagen still belong together. Code that
    // walks the nodes needs bouwlagen, since lagen may hold a refused number.
    bouwgeldig = true;
    bouwmelding.clear();
    bouwlagen = lagen;
    knoop.assign(static_cast<size_t>(aantal), tknot{});
    const int32_t n = static_cast<int32_t>(aantal);
    if (recombinerend) {
        for (int32_t i = 0; i < lagen; ++i)
            for (int32_t j = 0; j <= i; ++j) {
                // Layer i starts at index i * (i + 1) / 2. Node 1 gets children 3 and 4 and node 2
                // gets 4 and 5, so they share node 4.
                tknot& k = knoop[static_cast<size_t>(i * (i + 1) / 2 + j)];
                const int32_t volgende = (i + 1) * (i + 2) / 2;
                k.op = volgende + j;
                k.neer = volgende + j + 1;
            }
    } else {
        for (int32_t k = 0; 2 * k + 1 < n - 1; ++k) {
            knoop[static_cast<size_t>(k)].op = 2 * k + 1;
            knoop[static_cast<size_t>(k)].neer = 2 * k + 2;
        }
    }
    eersteeindknoop = 0;
    while (eersteeindknoop < n && !knoop[static_cast<size_t>(eersteeindknoop)].iseindknoop())
        ++eersteeindknoop;
}

void toption::bereken()
{
    prijsgeldig = true;
    prijsmelding.clear();
    if (knoop.empty())
        return;
    if (1 + r <= 0) {
        prijsgeldig = false;
        prijsmelding = optb_rente;
        return;
    }
    // Without layers nothing branches and p is not needed, so equal u and d are accepted.
    if (u == d && bouwlagen > 0) {
        prijsgeldig = false;
        prijsmelding = optb_gelijk;
        return;
    }
    for (tknot& k : knoop) {
        k.S = 0;
        k.Vcontant = 0;
        k.ouder = -1;
    }
    knoop[0].S = S0;
    knoop[0].niveau = 1;
    for (size_t i = 0; i < knoop.size(); ++i) {
        tknot& k = knoop[i];
        if (k.iseindknoop())
            continue;
        for (int32_t kant = 0; kant < 2; ++kant) {
            // A shared node is written by both parents and keeps the later one as ouder. With the
            // defaults node 4 gets 120 * 0.9 and then 90 * 1.2, 108 both times.
            tknot& kind = knoop[static_cast<size_t>(kant == 0 ? k.op : k.neer)];
            kind.niveau = k.niveau + 1;
            kind.ouder = static_cast<int32_t>(i);
            kind.S = k.S * (1 + (kant == 0 ? u : d));
        }
    }
    disconteer.assign(static_cast<size_t>(bouwlagen) + 2, 1);
    for (int32_t k = 2; k <= bouwlagen + 1; ++k)
        disconteer[static_cast<size_t>(k)] = disconteer[static_cast<size_t>(k) - 1] / (1 + r);
    for (tknot& k : knoop) {
        k.Scontant = k.S * disconto(k.niveau);
        if (k.iseindknoop()) {
            if (call)
                k.V = k.S >= K ? k.S - K : 0;
            else
                k.V = k.S <= K ? K - k.S : 0;
            k.Vcontant = k.V * disconto(bouwlagen + 1);
            k.B = k.V;
        }
    }
    // A branching node whose children have one price leaves p undefined;
    // with u and d apart that only happens at a price of 0.
    for (int32_t i = eersteeindknoop - 1; i >= 0; --i) {
        tknot& k = knoop[static_cast<size_t>(i)];
        const tknot& o = knoop[static_cast<size_t>(k.op)];
        const tknot& n = knoop[static_cast<size_t>(k.neer)];
        const ext verschil = o.Scontant - n.Scontant;
        if (verschil == 0) {
            prijsgeldig = false;
            prijsmelding = optb_nulkoers;
            return;
        }
        // On discounted prices this equals (r - d) / (u - d). With the defaults, node 3 at 144 has
        // children at 172.8 and 129.6, worth 72.8 and 29.6: p is 1/3, delta 1, the bond -100 and V
        // 44.
        k.p = (k.Scontant - n.Scontant) / verschil;
        k.Vcontant = k.p * o.Vcontant + (1 - k.p) * n.Vcontant;
        k.delta = (o.Vcontant - n.Vcontant) / verschil;
        k.obligatiecontant = o.Vcontant - k.delta * o.Scontant;
        k.V = k.Vcontant / disconto(k.niveau);
        k.B = k.obligatiecontant / disconto(k.niveau);
    }
}

bool coxrossrubinstein(ext m, ext s, ext rente, int32_t deelintervallen, int32_t looptijd, tcoxstap& uit)
{
    // The negated comparison also refuses a NaN interest. On refusal uit is left untouched.
    if (deelintervallen < 1 || looptijd < 0 || !(rente > -1))
        return false;
    const ext dt = 1.0L / deelintervallen;
    uit.u = std::exp(s * std::sqrt(dt) + m * dt) - 1;
    uit.d = std::exp(m * dt - s * std::sqrt(dt)) - 1;
    uit.r = std::exp(std::log1p(rente) * dt) - 1;
    uit.lagen = int64_t(deelintervallen) * looptijd;
    return true;
}
