/*
 * Builds the probability tree of an urn with two colours, as separate branches, as merged nodes or
 * as the lattice of pairs. A build first estimates its size and lets magbouwen refuse it, then
 * maakwortel starts the tree and each level is made from the one before. geefkans carries
 * probabilities from parent to child, as a fraction for as long as it fits 64 bits and as a
 * running value beside it. Nodes live in `knoop`, while `niveau` and the child links hold indices
 * into it, so they survive its growth.
 */
#include "modules/trees/vaas.h"

#include <algorithm>
#include <numeric>

namespace {

const char* const vaas_teveelknopen = "Te veel stappen of takken";
const char* const vaas_teveelballen = "Te veel ballen uit de vaas";

using vaas_int128 = __int128;

bool vaas_past(vaas_int128 v)
{
    return v >= INT64_MIN && v <= INT64_MAX;
}

// Euclid's algorithm in 128 bits, because the sums in vaas_plus are reduced before they are known
// to fit 64 bits.
vaas_int128 vaas_ggd(vaas_int128 a, vaas_int128 b)
{
    if (a < 0)
        a = -a;
    while (b != 0) {
        const vaas_int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// t/n times a/b, reduced crosswise before multiplying; false when the
// result does not fit 64 bits.
bool vaas_maal(int64_t& t, int64_t& n, int64_t a, int64_t b)
{
    // For 3/4 times 2/9, g1 is 3 and g2 is 2, which gives 1/6 without ever forming 6/36. The
    // result is in lowest terms only if both factors were; vaas_plus does the final reduction. On
    // failure t and n keep their values.
    const int64_t g1 = std::gcd(t, b), g2 = std::gcd(a, n);
    const vaas_int128 tt = vaas_int128(t / (g1 ? g1 : 1)) * (a / (g2 ? g2 : 1));
    const vaas_int128 nn = vaas_int128(n / (g2 ? g2 : 1)) * (b / (g1 ? g1 : 1));
    if (!vaas_past(tt) || !vaas_past(nn))
        return false;
    t = int64_t(tt);
    n = int64_t(nn);
    return true;
}

// t/n plus a/b, reduced; false when the result does not fit 64 bits.
bool vaas_plus(int64_t& t, int64_t& n, int64_t a, int64_t b)
{
    // Uses the least common denominator: for 1/6 plus 1/4, g is 2, the numerator 1*2 + 1*3 = 5 and
    // the denominator 6*2 = 12. n and b must not both be zero, as g would then be zero.
    const int64_t g = std::gcd(n, b);
    vaas_int128 tt = vaas_int128(t) * (b / g) + vaas_int128(a) * (n / g);
    vaas_int128 nn = vaas_int128(n) * (b / g);
    const vaas_int128 h = vaas_ggd(tt, nn);
    if (h > 1) {
        tt /= h;
        nn /= h;
    }
    if (!vaas_past(tt) || !vaas_past(nn))
        return false;
    t = int64_t(tt);
    n = int64_t(nn);
    return true;
}

// One more than the limit is enough for magbouwen to refuse, so counting need not go on much
// further.
constexpr int64_t vaas_grens = tvaas::maxknopen + 1;

// Sequences of at most `rest` draws that never take more of a colour than
// is left, stopping once past the limit.
int64_t vaas_telzonder(int32_t a, int32_t b, int32_t rest, int64_t& teller)
{
    // `teller` is shared by the whole recursion and counts each node on entry, the root included.
    // One ball of each colour and two draws give 5: the root, two first draws and one second draw
    // after each.
    ++teller;
    if (teller > vaas_grens || rest == 0)
        return teller;
    if (a > 0)
        vaas_telzonder(a - 1, b, rest - 1, teller);
    if (b > 0 && teller <= vaas_grens)
        vaas_telzonder(a, b - 1, rest - 1, teller);
    return teller;
}

}  // namespace

int64_t tvaas::telknopen() const
{
    const int32_t d = aantaltrekkingen;
    if (!takkensamen) {
        // A full binary tree: 3 draws give 15 nodes. From 62 draws on the shift would overflow, so
        // the largest value stands in. The colour counts are ignored, so this is an upper bound
        // when a colour has no balls.
        if (terugleggen)
            return d >= 62 ? INT64_MAX : (int64_t{1} << (d + 1)) - 1;
        int64_t teller = 0;
        return vaas_telzonder(kleur1aantal, kleur2aantal, d, teller);
    }
    int64_t som = 0;
    // Here l is the number of nodes on the level after l - 1 draws, before those that need more
    // balls of a colour than exist are taken off. With 2 and 3 balls and l = 5, colour 1 removes 2
    // and colour 2 removes 1, which leaves 2.
    for (int64_t l = 1; l <= int64_t(d) + 1 && som <= vaas_grens; ++l) {
        int64_t op = l;
        if (!terugleggen) {
            if (kleur1aantal < l)
                op -= l - 1 - kleur1aantal;
            if (kleur2aantal < l)
                op -= l - 1 - kleur2aantal;
            if (op <= 0 && l > int64_t(kleur1aantal) + kleur2aantal + 1)
                break;  // every further level is empty too
        }
        som += std::max<int64_t>(op, 0);
    }
    return som;
}

// Clears the result of an earlier build before judging the new one. After a refusal `knoop` and
// `niveau` still hold the previous tree, so bouwbaar has to be tested before they are used.
bool tvaas::magbouwen(int64_t aantal)
{
    bouwbaar = true;
    melding.clear();
    if (aantaltrekkingen < 0 || kleur1aantal < 0 || kleur2aantal < 0 || aantal > maxknopen) {
        bouwbaar = false;
        melding = vaas_teveelknopen;
        return false;
    }
    return true;
}

void tvaas::maakwortel()
{
    totaalballen = kleur1aantal + kleur2aantal;
    knoop.clear();
    niveau.assign(size_t(aantaltrekkingen) + 1, {});
    tedge w;
    w.totaal = totaalballen;
    w.kleur1over = kleur1aantal;
    w.kleur2over = kleur2aantal;
    w.teller = 1;
    w.noemer = 1;
    w.kans = 1;
    w.getrokken = 0;
    knoop.push_back(w);
    niveau[0].push_back(0);
}

// Adds one incoming branch to the child: the parent's probability times its balls left of that
// colour over its total. It adds because merged nodes have several parents, so a parent must have
// all its own branches before it passes anything on. With 3 and 2 balls and no replacement, one of
// each colour after two draws gets 3/10 + 3/10 = 3/5. Once a fraction no longer fits, exact turns
// false for the child and for whatever follows from it.
void tvaas::geefkans(int32_t ouder, int32_t kind, int32_t kleur)
{
    const tedge& o = knoop[size_t(ouder)];
    tedge& k = knoop[size_t(kind)];
    const int64_t over = kleur == 1 ? o.kleur1over : o.kleur2over;
    k.kans += o.kans * over / o.totaal;
    if (!k.exact)
        return;
    int64_t t = o.teller, n = o.noemer;
    if (!o.exact || !vaas_maal(t, n, over, o.totaal) || !vaas_plus(k.teller, k.noemer, t, n))
        k.exact = false;
}

void tvaas::bouw()
{
    if (!magbouwen(telknopen()))
        return;
    // This also keeps geefkans from dividing by zero: with enough balls, every node that is drawn
    // from has at least one left.
    if (!terugleggen && int64_t(kleur1aantal) + kleur2aantal < aantaltrekkingen) {
        bouwbaar = false;
        melding = vaas_teveelballen;
        return;
    }
    maakwortel();
    koppels_ = false;
    if (takkensamen)
        bouwsamen();
    else
        bouwlos();
    zetkansen();
}

void tvaas::bouwlos()
{
    for (int32_t l = 0; l < aantaltrekkingen; ++l)
        for (const int32_t i : niveau[size_t(l)])
            for (int32_t kleur = 1; kleur <= 2; ++kleur) {
                // A copy, not a reference: the push_back below can move the nodes in memory.
                const tedge o = knoop[size_t(i)];
                if ((kleur == 1 ? o.kleur1over : o.kleur2over) <= 0)
                    continue;
                // A colour that has run out gets no child, so without replacement a branch can
                // lack one of its two sides.
                tedge k;
                k.totaal = o.totaal;
                k.kleur1over = o.kleur1over;
                k.kleur2over = o.kleur2over;
                if (!terugleggen) {
                    --k.totaal;
                    --(kleur == 1 ? k.kleur1over : k.kleur2over);
                }
                k.niveau = l + 1;
                k.getrokken = l + 1;
                k.pad = o.pad + (kleur == 1 ? "R" : "G");
                k.index = int32_t(niveau[size_t(l) + 1].size());
                const int32_t nr = int32_t(knoop.size());
                knoop.push_back(k);
                niveau[size_t(l) + 1].push_back(nr);
                (kleur == 1 ? knoop[size_t(i)].kind1 : knoop[size_t(i)].kind2) = nr;
                geefkans(i, nr, kleur);
            }
}

int32_t tvaas::maakknoop(int32_t l, int32_t k, bool terug)
{
    // Makes the node for k balls of colour 1 in l draws, so l - k are of colour 2. With 3 and 2
    // balls, l = 2 and k = 1 leave 3 balls without replacement, 2 and 1 of each. Its fraction
    // starts at 0/1, ready for verbind to add the branches.
    tedge e;
    e.totaal = terug ? totaalballen : totaalballen - l;
    // A node of the matching lattice that cannot be reached draws more of
    // a kind than there are: none of it is left.
    e.kleur1over = terug ? kleur1aantal : std::max(0, kleur1aantal - k);
    e.kleur2over = terug ? kleur2aantal : std::max(0, kleur2aantal - (l - k));
    e.niveau = l;
    e.getrokken = l;
    e.kleur1getrokken = k;
    e.teller = 0;
    e.noemer = 1;
    e.index = int32_t(niveau[size_t(l)].size());
    const int32_t nr = int32_t(knoop.size());
    niveau[size_t(l)].push_back(nr);
    knoop.push_back(e);
    return nr;
}

// Links two levels that both exist already: a draw of colour 1 leads to the node with one more, a
// draw of colour 2 to the node with the same number. `alleengelijk` lets only nodes with equal
// numbers of both colours go on; `ookleeg` also links a colour that has run out, with probability
// 0.
void tvaas::verbind(int32_t l, bool alleengelijk, bool ookleeg)
{
    for (const int32_t i : niveau[size_t(l)]) {
        if (alleengelijk && 2 * knoop[size_t(i)].kleur1getrokken != l)
            continue;
        for (const int32_t j : niveau[size_t(l) + 1]) {
            const tedge& o = knoop[size_t(i)];
            const int32_t k = knoop[size_t(j)].kleur1getrokken;
            if (k == o.kleur1getrokken + 1 && (o.kleur1over > 0 || ookleeg)) {
                knoop[size_t(i)].kind1 = j;
                geefkans(i, j, 1);
            } else if (k == o.kleur1getrokken && (o.kleur2over > 0 || ookleeg)) {
                knoop[size_t(i)].kind2 = j;
                geefkans(i, j, 2);
            }
        }
    }
}

// Replaces the running sum by the quotient of the exact fraction, which avoids accumulated
// rounding; nodes without an exact fraction keep the sum.
void tvaas::zetkansen()
{
    for (tedge& k : knoop)
        if (k.exact)
            k.kans = k.noemer > 0 ? ext(k.teller) / ext(k.noemer) : 0;
}

void tvaas::bouwsamen()
{
    // Level l holds the reachable numbers k of colour-1 balls drawn, most
    // first, so colour 1 stays the upper branch.
    for (int32_t l = 1; l <= aantaltrekkingen; ++l) {
        for (int32_t k = l; k >= 0; --k) {
            // With replacement only a colour without balls rules nodes out: without colour 1 just
            // k = 0 remains. Without replacement neither colour can be drawn more often than it
            // has balls.
            const bool kan = terugleggen ? (kleur1aantal > 0 || k == 0) && (kleur2aantal > 0 || k == l)
                                         : k <= kleur1aantal && l - k <= kleur2aantal;
            if (kan)
                maakknoop(l, k, terugleggen);
        }
        verbind(l - 1, false);
    }
}

void tvaas::bouwkoppels()
{
    const int64_t d = aantaltrekkingen;
    // The root, 2 nodes for each odd level and 3 for each even one: 4 draws give 1 + 4 + 6 = 11.
    const int64_t aantal = d < 0 ? 0 : 1 + 2 * ((d + 1) / 2) + 3 * (d / 2);
    if (!magbouwen(aantal))
        return;
    if (int64_t(kleur1aantal) + kleur2aantal < d) {
        bouwbaar = false;
        melding = vaas_teveelballen;
        return;
    }
    maakwortel();
    koppels_ = true;
    // After m complete pairs only the node with m teams of each kind goes
    // on; the first team of a pair gives two nodes, the second three, also
    // where a kind has run out: such a node is reached with probability 0.
    for (int32_t l = 1; l <= aantaltrekkingen; ++l) {
        // m counts the pairs completed before this draw. Level 3 has m = 1 and nodes 2 and 1;
        // level 4 has nodes 3, 2 and 1, of which only 2 is equal and goes on to level 5.
        const int32_t m = (l - 1) / 2;
        const int32_t hoogste = l % 2 == 1 ? m + 1 : m + 2;
        for (int32_t k = hoogste; k >= m; --k)
            maakknoop(l, k, false);
        // An odd l starts a new pair, so only the equal node of the level before is linked; for an
        // even l both nodes go on.
        verbind(l - 1, l % 2 == 1, true);
    }
    zetkansen();
}
