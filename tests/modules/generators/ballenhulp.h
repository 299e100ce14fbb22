#pragma once
// Pearson's chi-square statistic of observed counts against expected shares.
#include <cstdint>
#include <vector>

inline double ballenchikwadraat(const std::vector<int64_t>& waargenomen, const std::vector<double>& aandelen)
{
    int64_t n = 0;
    for (int64_t w : waargenomen)
        n += w;
    double x2 = 0;
    for (size_t i = 0; i < waargenomen.size(); ++i) {
        const double e = aandelen[i] * static_cast<double>(n);
        x2 += (static_cast<double>(waargenomen[i]) - e) * (static_cast<double>(waargenomen[i]) - e) / e;
    }
    return x2;
}

// Upper 0.1% points of the chi-square distribution, scipy.stats.chi2.ppf(0.999, df).
inline double ballenchigrens(int df)
{
    switch (df) {
    case 2: return 13.815510557964274;
    case 6: return 22.457744484825323;
    case 9: return 27.877164871256568;
    default: return 0;
    }
}
