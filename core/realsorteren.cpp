// Least-significant-digit radix sort on 8-bit digits (Knuth, TAOCP vol. 3,
// 5.2.5), on keys that order as the reals do.
#include "core/realsorteren.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Below this many values comparison sorting is as fast.
constexpr size_t radixgrens = 256;

// A real as an unsigned 80-bit number of the same order: a positive value
// with its sign bit set, a negative one with every bit inverted.
struct tsleutel {
    uint64_t laag;
    uint16_t hoog;
};

inline void bits(const ext& x, uint64_t& m, uint16_t& se)
{
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const uint8_t*>(&x) + 8, 2);
}

inline tsleutel sleutel(const ext& x)
{
    uint64_t m;
    uint16_t se;
    bits(x, m, se);
    const bool negatief = (se & 0x8000u) != 0;
    return {negatief ? ~m : m, static_cast<uint16_t>(se ^ (negatief ? 0xffffu : 0x8000u))};
}

inline unsigned cijfer(const tsleutel& s, int d)
{
    return d < 8 ? static_cast<unsigned>(s.laag >> (8 * d)) & 0xffu : static_cast<unsigned>(s.hoog >> (8 * (d - 8))) & 0xffu;
}

} // namespace

void sorteerreals(std::vector<ext>& v)
{
    const size_t n = v.size();
    if (n < radixgrens) {
        std::sort(v.begin(), v.end());
        return;
    }
    std::array<std::array<size_t, 256>, Ext80Size> tel{};
    bool positievenul = false, negatievenul = false;
    for (const ext& x : v) {
        uint64_t m;
        uint16_t se;
        bits(x, m, se);
        const unsigned e = se & 0x7fffu;
        // NaN and infinity, unnormals and pseudo-denormals: their
        // comparisons are not those of their bits.
        if (e == 0x7fffu || (e != 0) != ((m >> 63) != 0)) {
            std::sort(v.begin(), v.end());
            return;
        }
        if (e == 0 && m == 0)
            (se & 0x8000u ? negatievenul : positievenul) = true;
        const tsleutel s = sleutel(x);
        for (int d = 0; d < Ext80Size; ++d)
            ++tel[static_cast<size_t>(d)][cijfer(s, d)];
    }
    // The two zeros are equal, so comparison sorting leaves their order to
    // its own course; that course is kept.
    if (positievenul && negatievenul) {
        std::sort(v.begin(), v.end());
        return;
    }
    std::vector<ext> hulp(n);
    ext* van = v.data();
    ext* naar = hulp.data();
    for (int d = 0; d < Ext80Size; ++d) {
        std::array<size_t, 256>& t = tel[static_cast<size_t>(d)];
        // A digit that every key shares moves nothing.
        if (std::any_of(t.begin(), t.end(), [n](size_t c) { return c == n; }))
            continue;
        size_t som = 0;
        for (size_t& c : t)
            som += std::exchange(c, som);
        for (size_t i = 0; i < n; ++i)
            naar[t[cijfer(sleutel(van[i]), d)]++] = van[i];
        std::swap(van, naar);
    }
    if (van != v.data())
        std::copy(van, van + n, v.data());
}
