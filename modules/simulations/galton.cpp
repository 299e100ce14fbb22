#include "modules/simulations/galton.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/specfun.h"
#include "core/toeval.h"

tgalton::tgalton(const tgaltonmaten& m) : maten(m)
{
    startoffset = 4 * maten.u;
    maakbord();
}

void tgalton::maakbord()
{
    const int64_t c = (int64_t(n) + 2) * (int64_t(n) + 1) / 2;
    if (n < 0 || c > maxknopen) {
        ok = false;
        melding = "Te veel stappen of takken";
        routetekst.clear();
        aantalO = 0;
        if (bordn_ >= 0) {
            n = bordn_;
            p = bordp_;
        }
        return;
    }
    ok = true;
    melding.clear();
    knopen.assign(size_t(c), tgat{});
    pad.assign(size_t(n) + 1, -1);
    routebytes.assign(size_t(n) + 1, 0);
    routeaantallen_.assign(size_t(1) << n, 0);
    wachtend_ = 0;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t k = 0; k <= r; ++k) {
            tgat& g = knopen[size_t(index(r, k))];
            g.indexa = index(r + 1, k);
            g.indexb = index(r + 1, k + 1);
        }
    knopen[0].kans = 1;
    knopen[0].routekans = 1;
    for (int32_t i = 0; i < int32_t(knopen.size()); ++i)
        verdeelkans(i);
    bordn_ = n;
    bordp_ = p;
    schikbord();
    routetekst.clear();
    aantalO = 0;
}

bool tgalton::zetbord(int32_t rijen, ext kansA)
{
    n = rijen;
    p = kansA;
    maakbord();
    return ok;
}

void tgalton::verdeelkans(int32_t i)
{
    const tgat& g = knopen[size_t(i)];
    if (!g.heeftkinderen())
        return;
    tgat& a = knopen[size_t(g.indexa)];
    tgat& b = knopen[size_t(g.indexb)];
    a.kans += p * g.kans;
    a.routekans = p * g.routekans;
    b.kans += (1 - p) * g.kans;
    b.routekans = (1 - p) * g.routekans;
}

int32_t tgalton::breedte() const
{
    if (rooster)
        return std::max(8 * maten.startbreedte + n * maten.w,
                        maten.startbreedte + 9 * maten.u + (n + 1) * maten.w + weergavebreedte);
    return 2 * maten.startbreedte + n * maten.w;
}

int32_t tgalton::roosterrijen() const
{
    // The bar chart stands four rows high beside the lattice's first row.
    return weergave == 3 ? std::max(n, 4) : n;
}

int32_t tgalton::hoogte() const
{
    if (rooster)
        return (roosterrijen() + 1) * h + 15 * maten.u;
    return (n + 5) * h + 4 * maten.u + (staafdiagram ? H : 0);
}

void tgalton::schikbord()
{
    const int32_t u = maten.u;
    h = maten.w;
    if (!rooster) {
        H = 25 * u;
        // The height the bitmap got at the previous layout decides the shrink.
        const int32_t B = bitmaphoogte;
        if (B < hoogte())
            h = maten.w / 2;
        else if (B * 5 / 6 < hoogte())
            h = h * 2 / 3;
    }
    const int32_t br = breedte();
    if (br < beschikbaarbreedte) {
        bitmapbreedte = beschikbaarbreedte;
        if (rooster)
            xmarge = 8 * u + br > beschikbaarbreedte ? 0 : 8 * u;
        else
            xmarge = (beschikbaarbreedte - br) / 2;
    } else {
        bitmapbreedte = br;
        xmarge = 0;
    }
    const int32_t ho = hoogte();
    if (ho < beschikbaarhoogte) {
        bitmaphoogte = beschikbaarhoogte;
        if (rooster)
            ymarge = 3 * u + ho > beschikbaarhoogte ? 0 : 3 * u;
        else
            ymarge = 5 * u;
    } else {
        bitmaphoogte = ho;
        ymarge = u;
        if (!rooster)
            H = 20 * u;
    }
    if (knopen.empty())
        return;
    if (rooster) {
        knopen[0].x = maten.startbreedte + xmarge;
        knopen[0].y = roosterrijen() * h + ymarge + 9 * u;
    } else {
        knopen[0].x = bitmapbreedte / 2 - maten.w / 2;
        knopen[0].y = ymarge + startoffset;
    }
    plaats();
}

void tgalton::plaats()
{
    // Row by row from the top; both parents of a node give it the same place.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t k = 0; k <= r; ++k) {
            const tgat& g = knopen[size_t(index(r, k))];
            tgat& a = knopen[size_t(g.indexa)];
            tgat& b = knopen[size_t(g.indexb)];
            if (rooster) {
                a.x = g.x + maten.w;
                a.y = g.y;
                b.x = g.x;
                b.y = g.y - h;
            } else {
                a.x = g.x - maten.w / 2;
                a.y = g.y + h;
                b.x = g.x + maten.w / 2;
                b.y = g.y + h;
            }
        }
}

void tgalton::wispad()
{
    for (tgat& g : knopen)
        g.volgende = -1;
    std::fill(pad.begin(), pad.end(), -1);
}

void tgalton::wisaantallen()
{
    for (tgat& g : knopen)
        g.aantal = 0;
    std::fill(routeaantallen_.begin(), routeaantallen_.end(), 0);
    wachtend_ = 0;
    gedaan = 0;
    wispad();
}

// A draw is randseed / 2^32 exactly, so it is below p exactly when the
// seed is below the ceiling of p * 2^32: the comparison stays in integers.
inline uint64_t tgalton::grens()
{
    // p may change between balls, so the bound is checked at every ball.
    if (!(p == grensp_)) {
        grens_ = uint64_t(std::ceil(std::clamp<ext>(p, 0, 1) * 4294967296.0L));
        grensp_ = p;
    }
    return grens_;
}

// Only the previous ball's path has next links: clearing those alone keeps
// a ball close to the cost of its draws.
inline void tgalton::wisvorigpad()
{
    for (const int32_t vorige : pad)
        if (vorige >= 0 && vorige < int32_t(knopen.size()))
            knopen[size_t(vorige)].volgende = -1;
}

bool tgalton::valbal()
{
    if (wachtend_ != 0)
        verwerkballen();
    if (gedaan >= N || knopen.empty())
        return false;
    ++gedaan;
    wisvorigpad();
    // The child follows from the row and the steps to the right so far, not
    // from the node's links: no chain of loads and no branch on the draw,
    // which keeps "Snel" close to the cost of its draws.
    tgat* const kn = knopen.data();
    int32_t* const pd = pad.data();
    const uint64_t g = grens();
    const int32_t rijen = n;
    int32_t vorige = 0, rechts = 0;
    pd[0] = 0;
    kn[0].aantal += 1;
    for (int32_t k = 1; k <= rijen; ++k) {
        trekuniform();
        rechts += uint64_t(randseed) < g ? 0 : 1;  // child A below-left, B below-right
        const int32_t kind = index(k, rechts);
        kn[vorige].volgende = kind;
        pd[k] = kind;
        kn[kind].aantal += 1;
        vorige = kind;
    }
    return true;
}

// The ball's n draws as valbal makes them, one bit a row: bit k - 1 set
// when it took child B in row k.
uint32_t tgalton::trekroute()
{
    const uint64_t g = grens();
    uint32_t route = 0;
    for (int32_t k = 0; k < n; ++k) {
        trekuniform();
        route |= uint32_t(uint64_t(randseed) >= g) << k;
    }
    return route;
}

// The path and next links of a ball with this route, its counts aside.
void tgalton::zetbalpad(uint32_t route)
{
    wisvorigpad();
    tgat* const kn = knopen.data();
    int32_t* const pd = pad.data();
    int32_t vorige = 0, rechts = 0;
    pd[0] = 0;
    for (int32_t k = 1; k <= n; ++k) {
        rechts += int32_t((route >> (k - 1)) & 1u);
        const int32_t kind = index(k, rechts);
        kn[vorige].volgende = kind;
        pd[k] = kind;
        vorige = kind;
    }
}

bool tgalton::valbalsnel()
{
    if (gedaan >= N || knopen.empty())
        return false;
    ++gedaan;
    laatsteroute_ = trekroute();
    routeaantallen_[laatsteroute_] += 1;
    ++wachtend_;
    return true;
}

void tgalton::verwerkballen()
{
    if (wachtend_ == 0)
        return;
    tgat* const kn = knopen.data();
    kn[0].aantal += wachtend_;
    for (uint32_t route = 0; route < routeaantallen_.size(); ++route) {
        const int32_t c = routeaantallen_[route];
        if (c == 0)
            continue;
        routeaantallen_[route] = 0;
        int32_t rechts = 0;
        for (int32_t k = 1; k <= n; ++k) {
            rechts += int32_t((route >> (k - 1)) & 1u);
            kn[index(k, rechts)].aantal += c;
        }
    }
    wachtend_ = 0;
    zetbalpad(laatsteroute_);
}

ext tgalton::hoogstebinomiaal() const
{
    // P(X >= j) for X ~ Bin(n, p') with p' the chance of child A.
    auto boven = [this](int32_t j) -> ext {
        if (j <= 0)
            return 1;
        if (j > n)
            return 0;
        return betai(p, j, n - j + 1);
    };
    const int32_t m = int32_t(std::trunc(n * p));
    ext pmax;
    if (m == 0)
        pmax = 1 - boven(1);
    else if (m >= n)
        pmax = boven(n);
    else
        pmax = boven(m) - boven(m + 1);
    if (m < n - 1) {
        const ext q = boven(m + 1) - boven(m + 2);
        pmax = std::max(pmax, q);
    } else if (m == n - 1) {
        pmax = std::max(pmax, boven(n));
    }
    return pmax;
}

ext tgalton::staafasmaximum() const
{
    return ext(1.4L) * hoogstebinomiaal() * ballen();
}

void tgalton::schikstaven()
{
    const ext maxi = staafasmaximum();
    const tgat& laatst = knopen[size_t(index(n, 0))];
    staafbasis = laatst.y + H;
    // At most 40 pixels per ball, so a few balls do not fill the chart.
    staafschaal = maxi > 0 ? std::max<ext>(-40, -ext(H) / maxi) : -40;
}

int32_t tgalton::staaftop(ext waarde) const
{
    return rondaf(waarde * staafschaal + staafbasis);
}

tgaltonbak galtonbakteksten(const tgalton& bord, int32_t k)
{
    tgaltonbak b;
    // Shares of the N balls the run will drop, not of those dropped so far.
    const ext N = bord.ballen() > 0 ? ext(bord.ballen()) : ext(1);
    if (k == bord.n + 1) {
        b.aantal = std::to_string(bord.gedaan);
        b.percentage = getalnaartekst(2, bord.gedaan / N * 100) + "%";
        b.theorie = "100 %";
        return b;
    }
    const tgat& g = bord.knoop(bord.n, k);
    b.aantal = std::to_string(g.aantal);
    b.percentage = getalnaartekst(2, g.aantal / N * 100) + "%";
    b.theorie = vastetekst(2, g.kans * 100) + "%";
    return b;
}

bool leesbordkans(const std::string& tekst, ext& kans, std::string& melding)
{
    ext v = 0;
    melding.clear();
    if (!leesgetal(tekst, v, melding)) {
        if (melding.empty())
            melding = "Vul een kans in";
        return false;
    }
    if (!(v >= 0 && v <= 1)) {
        melding = "Een kans ligt tussen 0 en 1";
        return false;
    }
    kans = v;
    return true;
}
