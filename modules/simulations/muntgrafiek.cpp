#include "modules/simulations/muntgrafiek.h"

#include <cmath>

#include "core/quantiles.h"

std::vector<tmuntlijn> muntraster(int32_t n)
{
    std::vector<tmuntlijn> l;
    if (n > muntrastergrens || n < 2)
        return l;
    l.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int32_t t = 1; t < n; ++t)
        for (int32_t k = 0; k <= t; ++k) {
            const ext q = 100.0L * k / t;
            if (k > 0)
                l.push_back({ext(t), q, ext(t + 1), 100.0L * k / (t + 1)});
            if (k < t)
                l.push_back({ext(t), q, ext(t + 1), 100.0L * (k + 1) / (t + 1)});
        }
    return l;
}

ext munttrechterz(int32_t item)
{
    switch (item) {
    case 0:
        return ZET(0.95L);
    case 1:
        return ZET(0.975L);
    case 2:
        return ZET(0.995L);
    default:
        return 0;
    }
}

std::vector<tmuntlijn> munttrechter(int32_t n, ext p, int32_t item)
{
    std::vector<tmuntlijn> l;
    const ext z = munttrechterz(item);
    if (z == 0 || !(p > 0 && p < 1))
        return l;
    const ext s = std::sqrt(p * (1 - p));
    auto onder = [&](ext t) { return 100 * (p - z * s / std::sqrt(t)); };
    auto boven = [&](ext t) { return 100 * (p + z * s / std::sqrt(t)); };
    for (int32_t t = 1; t < n; ++t) {
        if (!(t * p > 5))
            continue;
        if (onder(t) > 0)
            l.push_back({ext(t), onder(t), ext(t + 1), onder(t + 1)});
        if (boven(t) < 100)
            l.push_back({ext(t), boven(t), ext(t + 1), boven(t + 1)});
    }
    return l;
}

tmuntbox munttheoretischebox(int32_t n, ext p)
{
    const ext m = 100 * p;
    const ext sd = n > 0 && p >= 0 && p <= 1 ? 100 * std::sqrt(p * (1 - p) / n) : 0;
    // 0.68 stands for the quartile distance of the normal distribution.
    return {m, m - 0.68L * sd, m + 0.68L * sd, m - 2 * sd, m + 2 * sd};
}
