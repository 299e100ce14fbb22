/*
 * Works out the picture of a chosen probability distribution as plain numbers: a display range, a
 * top height, and spikes, an outline or normal curves. Control starts in berekenverdelingbeeld,
 * which has the parameters prepared first, picks a case by page number and fills the picture there
 * or in a helper. A case that finds its parameters unusable stops before it sets the figure, so
 * the figure `geen` stands for "nothing to draw". A last check on the numbers can still turn a
 * filled picture back into an empty one. Several cases also write limits, decimals or a
 * probability back into the ttoeval they read.
 */
#include "modules/generators/toevalverdeling.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/numbertext.h"
#include "core/specfun.h"

namespace {

using tfiguur = tverdelingbeeld::tfiguur;

// A spread or mean below this gives no picture: the normal, mixture and exponential heights divide
// by it.
constexpr ext tvkleinst = 1e-10L;
constexpr TColor tvlijnkleur = 0x7D741A; // #1A747D

// P(X = k) of the binomial (n, p) through the incomplete beta, the way the
// vertical maximum of the picture has it.
ext tvbinombeta(int32_t n, int32_t k, ext p)
{
    // Each inner value is P(X >= k) - P(X >= k + 1). For n = 4, k = 2, p = 0.5 that is 11/16 -
    // 5/16 = 6/16. At k = 0 and k = n one of the two terms would need a beta parameter of 0, so
    // both ends have their own form: 1 - P(X >= 1) and P(X >= n).
    if (k <= 0)
        return 1 - betai(p, 1, n);
    if (k >= n)
        return betai(p, n, 1);
    return betai(p, k, n - k + 1) - betai(p, k + 1, n - k);
}

ext tvnormaal(ext x, ext mu, ext s)
{
    // Divides by s, so a caller must rule out a spread of zero first, as tvwild does.
    const ext z = (x - mu) / s;
    return std::exp(-z * z / 2) / (s * std::sqrt(2 * M_PIl));
}

// A range of one value gets half a unit on both sides, so that it maps.
void tvverbreed(tverdelingbeeld& b)
{
    // The range 5..5 becomes 4.5..5.5. The negated test also lets NaN in, which stays NaN and is
    // then refused by tvbruikbaar.
    if (!(b.xmax > b.xmin)) {
        b.xmin -= 0.5L;
        b.xmax += 0.5L;
    }
}

bool tvbruikbaar(const tverdelingbeeld& b)
{
    // Comparisons with NaN are false, so the negated forms refuse NaN as well as an empty range or
    // a height of zero. The window divides by these sizes when it maps values to pixels.
    if (!std::isfinite(b.xmin) || !std::isfinite(b.xmax) || !std::isfinite(b.ymax) || !(b.xmax > b.xmin) ||
        !(b.ymax > 0))
        return false;
    for (const auto& [x, y] : b.spaken)
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
    for (const auto& [x, y] : b.omtrek)
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
    return true;
}

void tvgeheelspaken(tverdelingbeeld& b, int32_t van, int32_t tot)
{
    // In 64 bits, because the distance between two int32 values can exceed int32. The loop counter
    // is 64 bits wide too, so that it can step past the largest int32 and end.
    const int64_t d = int64_t(tot) - van;
    if (d < 0)
        return;
    // One fifth of the distance is left free on both sides, and 30% above the spikes. For 1..6: d
    // = 5, range 0..7, spikes of 1/6 under a top of 1.3/6.
    b.xmin = van - 0.2L * d;
    b.xmax = tot + 0.2L * d;
    tvverbreed(b);
    const ext h = 1.0L / (d + 1);
    b.ymax = 1.3L / (d + 1);
    for (int64_t k = van; k <= tot; ++k)
        b.spaken.emplace_back(ext(k), h);
    b.figuur = tfiguur::spaken;
}

void tvbinomiaal(tverdelingbeeld& b, ttoeval& t)
{
    const ext p = t.kans;
    const int32_t n = t.binomiaaln;
    if (p < 0 || p > 1 || n < 1)
        return;
    const ext np = n * p;
    // With a small expected count the range starts just left of the spike at 0 and runs to three
    // times that count: n = 10, p = 0.3 gives -0.5..9.
    if (np <= 5) {
        t.ondergrens = -0.5L;
        t.bovengrens = 3 * np;
    } else {
        // sqrt(np - p), as the picture has always had it.
        const ext r = std::sqrt(np - p);
        t.ondergrens = np - 4 * r;
        t.bovengrens = np + 4 * r;
        if (t.ondergrens < 0)
            t.ondergrens = -0.5L;
    }
    // Both branches can pass n, the largest possible outcome: n = 3, p = 1 gives 9, which becomes
    // 3.
    if (t.bovengrens > n)
        t.bovengrens = n;
    // The most likely outcome is trunc(np + p), which is either trunc(np) or one more, so the
    // higher of these two is the maximum. For n = 10, p = 0.38, np = 3.8 but the peak lies at 4.
    const int32_t m = static_cast<int32_t>(std::trunc(np));
    b.ymax = tvbinombeta(n, m, p);
    if (m < n)
        b.ymax = std::max(b.ymax, tvbinombeta(n, m + 1, p));
    b.xmin = t.ondergrens;
    b.xmax = t.bovengrens;
    tvverbreed(b);
    const int32_t van = std::max<int32_t>(0, static_cast<int32_t>(std::trunc(t.ondergrens)));
    for (int32_t k = van; k <= static_cast<int32_t>(std::trunc(t.bovengrens)); ++k)
        b.spaken.emplace_back(ext(k), binomkans(n, k, p));
    b.figuur = tfiguur::spaken;
}

void tvgooientot(tverdelingbeeld& b, const ttoeval& t)
{
    if (!(t.worptot > t.worpvan))
        return;
    const int32_t k = t.worpkeer;
    const ext p = 1.0L / (ext(t.worptot) - t.worpvan + 1);
    // Mean and spread of the number of throws until the k-th success. The distribution has its
    // long tail on the right, hence 3 spreads to the left and 8 to the right. One success with a
    // die: p = 1/6, mean 6, spread about 5.48, range 0 to about 49.8.
    const ext gemiddelde = k / p;
    const ext s = std::sqrt(k * (1 - p) / (p * p));
    b.xmin = std::max<ext>(gemiddelde - 3 * s, 0);
    b.xmax = std::max<ext>(gemiddelde + 8 * s, 4);
    // The mode: the first n from k after which the probability falls.
    int32_t n = k;
    // The probabilities rise to one peak and then fall, so the first drop marks the maximum. Equal
    // neighbours do not stop the search, and the fixed limit on n bounds it.
    ext huidig = negbinkans(k, n, p);
    for (;;) {
        const ext volgende = negbinkans(k, n + 1, p);
        if (volgende < huidig || n >= 100000000)
            break;
        huidig = volgende;
        ++n;
    }
    b.ymax = huidig;
    const int32_t hoog = static_cast<int32_t>(std::min<ext>(std::trunc(b.xmax), 100000000));
    for (int32_t i = static_cast<int32_t>(std::trunc(b.xmin)); i <= hoog; ++i)
        b.spaken.emplace_back(ext(i), negbinkans(k, i, p));
    b.figuur = tfiguur::spaken;
}

void tvlijst(tverdelingbeeld& b, ttoeval& t)
{
    std::vector<ext>& w = t.lijstwaarden;
    if (w.empty())
        return;
    const ext breedte = t.bovengrens - t.ondergrens;
    b.xmin = t.ondergrens - 0.1L * breedte;
    b.xmax = t.bovengrens + 0.1L * breedte;
    tvverbreed(b);
    // Sorting brings equal values together, which the run count below depends on.
    sorteerwaarden(0, static_cast<int32_t>(w.size()) - 1, w);
    int32_t lengte = 0, grootste = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // Equal values stack: the list 3, 1, 3 gives spikes (1,1), (3,1), (3,2) and a top of 2.
        lengte = i > 0 && w[i] == w[i - 1] ? lengte + 1 : 1;
        grootste = std::max(grootste, lengte);
        b.spaken.emplace_back(w[i], ext(lengte));
    }
    b.ymax = grootste;
    b.figuur = tfiguur::spaken;
}

void tvwild(tverdelingbeeld& b, ttoeval& t)
{
    const ext q = t.ruiskans, s1 = t.ruiss1, s2 = t.ruiss2;
    if (!(s1 > tvkleinst) || !(s2 > tvkleinst) || q < 0 || q > 1)
        return;
    // Three spreads around both means, so that the wider or farther component fits as well.
    t.ondergrens = std::min(t.ruism1 - 3 * s1, t.ruism2 - 3 * s2);
    t.bovengrens = std::max(t.ruism1 + 3 * s1, t.ruism2 + 3 * s2);
    t.decimalen = aantaldecimalen(t.bovengrens - t.ondergrens) + 3;
    b.xmin = t.ondergrens;
    b.xmax = t.bovengrens;
    // A normal curve peaks at about 0.399 / spread. The sum of both weighted peaks is therefore
    // enough even when the two means coincide.
    b.ymax = 0.4L * q / s1 + 0.4L * (1 - q) / s2;
    // The first and last points lie on the axis and close the area around the 51 curve points.
    b.omtrek.emplace_back(b.xmin, 0);
    for (int i = 0; i <= 50; ++i) {
        const ext x = b.xmin + i * (b.xmax - b.xmin) / 50;
        b.omtrek.emplace_back(x, q * tvnormaal(x, t.ruism1, s1) + (1 - q) * tvnormaal(x, t.ruism2, s2));
    }
    b.omtrek.emplace_back(b.xmax, 0);
    // A component of weight 0 gets no curve of its own.
    if (q > 0)
        b.krommen.push_back({t.ruism1, s1, q, clWhite});
    if (q < 1)
        b.krommen.push_back({t.ruism2, s2, 1 - q, clRed});
    b.figuur = tfiguur::wild;
}

void tvhyper(tverdelingbeeld& b, ttoeval& t)
{
    const int32_t N = t.populatie, M = t.deelgroep, n = t.steekproef;
    // At most N - M of the drawn items can come from outside the group, the rest must come from
    // it. For N = 10, M = 7, n = 5 the count lies in 2..5.
    t.ondergrens = std::max(0, n - (N - M));
    t.bovengrens = std::min(M, n);
    // Nothing is left to chance when the whole population is drawn or belongs to the group. The
    // limits above are already set by then.
    if (n >= N || M >= N)
        return;
    // N = 1 leaves no spread to scale by.
    const ext var = N > 1 ? ext(n) * M * (N - M) * (N - n) / (ext(N) * N * (N - 1)) : 0;
    const ext s = var > 0 ? std::sqrt(var) : 0;
    // Without spread (M or n is 0) one outcome is certain and has height 1. For N = 10, M = 5, n =
    // 4 the variance is 600/900, the spread about 0.82 and the top about 0.49.
    b.ymax = s > 0 ? 0.4L / s : 1;
    if (b.ymax > 0.6L)
        b.ymax = 1;
    t.kans = ext(M) / N;
    b.xmin = t.ondergrens - 0.5L;
    b.xmax = std::max(n, M);
    tvverbreed(b);
    for (int32_t k = std::max(0, static_cast<int32_t>(std::trunc(b.xmin)));
         k <= static_cast<int32_t>(std::trunc(b.xmax)); ++k)
        b.spaken.emplace_back(ext(k), hyperkans(N, n, M, k));
    b.figuur = tfiguur::spaken;
}

} // namespace

ext negbinkans(int32_t k, int32_t n, ext p)
{
    if (k > n || k < 1)
        return 0;
    // The first spike directly: the incomplete beta has no parameter 0.
    if (n == k)
        return std::pow(p, ext(k));
    // The binomial probability of k successes in n trials, times k/n for the share in which the
    // last trial is a success. For k = 2, n = 3, p = 0.5: 2/3 * 3/8 = 1/4.
    return ext(k) / n * (betai(p, k, n - k + 1) - betai(p, k + 1, n - k));
}

void sorteerwaarden(int32_t lo, int32_t hi, std::vector<ext>& waarden)
{
    // After each partition lo..j holds nothing above the pivot and i..hi nothing below it. The
    // loop goes on with the larger part; an empty range (hi < lo) does nothing.
    while (lo < hi) {
        int32_t i = lo, j = hi;
        // A copy, since the swaps can move the pivot element itself.
        const ext spil = waarden[static_cast<size_t>((lo + hi) / 2)];
        while (i <= j) {
            while (waarden[i] < spil)
                ++i;
            while (spil < waarden[j])
                --j;
            if (i <= j) {
                std::swap(waarden[i], waarden[j]);
                ++i;
                --j;
            }
        }
        // The smaller part by recursion keeps the stack shallow.
        if (j - lo < hi - i) {
            sorteerwaarden(lo, j, waarden);
            lo = i;
        } else {
            sorteerwaarden(i, hi, waarden);
            hi = j;
        }
    }
}

tverschillendkansen verschillendkansen(int32_t vlakken, int32_t verschillend)
{
    tverschillendkansen r;
    const int32_t N = vlakken, m = verschillend;
    // An impossible request returns an empty table with laatste 0, which the caller tests.
    if (N < 1 || m < 1 || m > N)
        return r;
    if (m == 1) {
        // The first throw always shows one face.
        r.kans = {0, 1};
        r.grootste = 1;
        r.laatste = 1;
        return r;
    }
    // Seeing all N faces takes about N ln N + 0.6 N throws on average; the table adds a wide
    // margin to that, within 1000 to 50 million entries.
    const ext lengte = std::max<ext>(1000, std::nearbyintl(N * std::log(ext(N)) + 0.6L * N + 3 * std::sqrt(2.0L) * N));
    const int32_t L = static_cast<int32_t>(std::min<ext>(lengte, 50000000));
    // Only the counts below m feed the m-th new face: S(1..m-1).
    std::vector<ext> S(static_cast<size_t>(m), 0);
    // S[j] is the probability that exactly j faces have shown so far; after one throw that is
    // surely one.
    S[1] = 1;
    r.kans.assign(2, 0);
    int32_t tbeste = 0;
    for (int32_t t = 2; t <= L; ++t) {
        // Throw t completes the set when m - 1 faces had shown before it and one of the N - m + 1
        // others falls. For N = 2, m = 2 this gives 1/2 at throw 2 and 1/4 at throw 3.
        const ext P = S[m - 1] * (N - m + 1) / N;
        r.kans.push_back(P);
        if (P > r.grootste) {
            r.grootste = P;
            tbeste = t;
        } else if (tbeste > 0 && P < 0.01L * r.grootste) {
            break;
        }
        // From high to low, because S[j] needs the S[j - 1] of before this throw.
        for (int32_t j = m - 1; j >= 2; --j)
            S[j] = S[j - 1] * (N - j + 1) / N + S[j] * j / N;
        S[1] = S[1] / N;
    }
    // An early stop leaves one entry below 1% at the end, so the search backwards then settles on
    // the throw before it.
    for (int32_t t = static_cast<int32_t>(r.kans.size()) - 1; t >= 1; --t)
        if (r.kans[t] >= 0.01L * r.grootste) {
            r.laatste = t;
            break;
        }
    return r;
}

tverdelingbeeld berekenverdelingbeeld(ttoeval& t, const ttoevalinstellingen& in)
{
    tverdelingbeeld b;
    try {
        std::string melding;
        // A refusal returns the empty picture; the message text is not passed on.
        if (!t.startparameters(in, melding))
            return b;
        switch (toevalpagina(in.soort)) {
        case 0: {
            const ext d = t.uniformtot - t.uniformvan;
            if (!(d > 0))
                break;
            b.xmin = t.uniformvan - 0.2L * d;
            b.xmax = t.uniformtot + 0.2L * d;
            b.ymax = 1.4L / d;
            b.omtrek = {{t.uniformvan, 0}, {t.uniformvan, 1 / d}, {t.uniformtot, 1 / d}, {t.uniformtot, 0}};
            b.figuur = tfiguur::rechthoek;
            break;
        }
        case 1:
            tvgeheelspaken(b, t.geheelvan, t.geheeltot);
            break;
        case 2:
            tvgeheelspaken(b, in.zondervan, in.zondertot);
            break;
        case 3:
            b.xmin = -0.5L;
            b.xmax = 1.5L;
            b.ymax = 1;
            b.xlijn = false;
            b.spaken = {{0, 1 - t.kans}, {1, t.kans}};
            b.figuur = tfiguur::bernoulli;
            break;
        case 4:
            tvbinomiaal(b, t);
            break;
        case 5: {
            const ext s = t.spreiding;
            if (!(s > tvkleinst))
                break;
            t.decimalen = aantaldecimalen(t.bovengrens - t.ondergrens) + 3;
            b.xmin = t.gemiddelde - 3 * s;
            b.xmax = t.gemiddelde + 3 * s;
            b.ymax = 0.4L / s;
            b.krommen.push_back({t.gemiddelde, s, 1, tvlijnkleur});
            b.figuur = tfiguur::normaal;
            break;
        }
        case 6: {
            const ext l = t.gemiddelde;
            if (l < tvkleinst)
                break;
            b.xmin = std::max<ext>(l - 3 * std::sqrt(l), 0);
            b.xmax = std::max<ext>(l + 3 * std::sqrt(l), 4);
            // The Poisson probabilities peak at the whole part of the mean, so this spike is the
            // tallest.
            b.ymax = poissonkans(static_cast<int32_t>(std::trunc(l)), l);
            for (int32_t k = static_cast<int32_t>(std::trunc(b.xmin)); k <= static_cast<int32_t>(std::trunc(b.xmax));
                 ++k)
                b.spaken.emplace_back(ext(k), poissonkans(k, l));
            b.figuur = tfiguur::spaken;
            break;
        }
        case 7: {
            const ext a = t.gemiddelde;
            if (a <= tvkleinst)
                break;
            t.decimalen = 4;
            b.xmin = 0;
            // At mean * ln 100 the density has dropped to 1% of its start. A mean of 2 gives a
            // range up to about 9.2; short ranges are stretched to 4.
            b.xmax = std::max<ext>(a * std::log(100.0L), 4);
            b.ymax = 1.2L / a;
            b.omtrek.emplace_back(0, 0);
            for (int i = 0; i <= 50; ++i) {
                const ext x = b.xmin + i * (b.xmax - b.xmin) / 50;
                b.omtrek.emplace_back(x, std::exp(-x / a) / a);
            }
            b.omtrek.emplace_back(b.xmax, 0);
            b.figuur = tfiguur::exponentieel;
            break;
        }
        case 8:
            tvgooientot(b, t);
            break;
        case 9:
            tvlijst(b, t);
            break;
        case 10: {
            const tverschillendkansen k =
                verschillendkansen(t.worptot - t.worpvan + 1, t.worpverschillend);
            if (k.laatste < 1)
                break;
            b.xmin = 0;
            b.xmax = k.laatste;
            b.ymax = k.grootste;
            // Fewer throws than the wanted number of faces cannot complete the set, so the spikes
            // start there.
            for (int32_t i = t.worpverschillend; i <= k.laatste && i < static_cast<int32_t>(k.kans.size()); ++i)
                b.spaken.emplace_back(ext(i), k.kans[i]);
            b.figuur = tfiguur::spaken;
            break;
        }
        case 11:
            tvwild(b, t);
            break;
        case 12:
            tvhyper(b, t);
            break;
        case 13: {
            const ext lo = t.driehoekmin, top = t.driehoektop, hi = t.driehoekmax;
            const ext w = hi - lo;
            if (!(lo <= top && top <= hi) || !(w > 0))
                break;
            b.xmin = lo - 0.2L * w;
            b.xmax = hi + 0.2L * w;
            // Height 2 / w over base w makes the area 1. For 0, 3, 10 the top is 0.2, the axis
            // runs to 0.28 and the range is -2..12.
            b.ymax = 1.4L * 2 / w;
            b.omtrek = {{lo, 0}, {top, 2 / w}, {hi, 0}};
            b.figuur = tfiguur::driehoek;
            break;
        }
        default:
            break;
        }
    } catch (const std::exception&) {
        // Drops a half-filled picture; changes already made to t remain.
        b = tverdelingbeeld{};
    }
    if (b.figuur != tfiguur::geen && !tvbruikbaar(b))
        b = tverdelingbeeld{};
    return b;
}
