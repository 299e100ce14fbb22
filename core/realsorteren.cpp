// Least-significant-digit radix sort on 8-bit digits (Knuth, TAOCP vol. 3,
// 5.2.5), on keys that order as the reals do.
#include "core/realsorteren.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// Below this many values comparison sorting is as fast.
constexpr size_t radixgrens = 256;
constexpr int realcijfers = Ext80Size;
// A thread keeps up to this much scratch memory between sorts.
constexpr size_t kladblokgrens = size_t(32) << 20;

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

inline unsigned realcijfer(const ext& x, int d)
{
    const tsleutel s = sleutel(x);
    return d < 8 ? static_cast<unsigned>(s.laag >> (8 * d)) & 0xffu : static_cast<unsigned>(s.hoog >> (8 * (d - 8))) & 0xffu;
}

// A group number as an unsigned number of the same order.
inline unsigned groepcijfer(int32_t g, int d) { return ((static_cast<uint32_t>(g) ^ 0x80000000u) >> (8 * d)) & 0xffu; }

// Whether reals order by their bits as they compare: no NaN or infinity, no
// unnormal or pseudo-denormal, not both zeros.
class tbitorde {
public:
    bool neem(const ext& x)
    {
        uint64_t m;
        uint16_t se;
        bits(x, m, se);
        const unsigned e = se & 0x7fffu;
        if (e == 0x7fffu || (e != 0) != ((m >> 63) != 0))
            return false;
        if (e == 0 && m == 0)
            (se & 0x8000u ? negatievenul_ : positievenul_) = true;
        return !(positievenul_ && negatievenul_);
    }

private:
    bool positievenul_ = false, negatievenul_ = false;
};

// Sorts v on `cijfers` digits, the least significant first; cijfer(e, d)
// gives digit d of e's key. Entries move as bytes, through scratch memory
// of the thread's own.
template <class T, class Cijfer>
void radixsorteer(std::vector<T>& v, int cijfers, Cijfer cijfer)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t n = v.size();
    std::vector<std::array<size_t, 256>> tel(static_cast<size_t>(cijfers));
    for (const T& e : v)
        for (int d = 0; d < cijfers; ++d)
            ++tel[static_cast<size_t>(d)][cijfer(e, d)];
    // Scratch memory stays with the thread for the next sort: fresh pages
    // cost more than the sort itself.
    thread_local std::vector<std::byte> kladblok;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (kladblok.size() < n * sizeof(T))
        kladblok.resize(n * sizeof(T));
    T* const hulp = reinterpret_cast<T*>(kladblok.data());
    T* van = v.data();
    T* naar = hulp;
    for (int d = 0; d < cijfers; ++d) {
        std::array<size_t, 256>& t = tel[static_cast<size_t>(d)];
        // A digit that every key shares moves nothing.
        if (std::any_of(t.begin(), t.end(), [n](size_t c) { return c == n; }))
            continue;
        size_t som = 0;
        for (size_t& c : t)
            som += std::exchange(c, som);
        for (size_t i = 0; i < n; ++i)
            std::memcpy(static_cast<void*>(naar + t[cijfer(van[i], d)]++), van + i, sizeof(T));
        std::swap(van, naar);
    }
    if (van != v.data())
        std::memcpy(static_cast<void*>(v.data()), van, n * sizeof(T));
    if (kladblok.size() > kladblokgrens)
        std::vector<std::byte>().swap(kladblok);
}

} // namespace

void sorteerreals(std::vector<ext>& v)
{
    tbitorde orde;
    if (v.size() < radixgrens || !std::all_of(v.begin(), v.end(), [&](const ext& x) { return orde.neem(x); })) {
        std::sort(v.begin(), v.end());
        return;
    }
    radixsorteer(v, realcijfers, [](const ext& x, int d) { return realcijfer(x, d); });
}

void sorteerwaarden(std::vector<tsort>& lijst, bool groep1, bool groep2)
{
    tbitorde orde;
    if (lijst.size() < radixgrens ||
        !std::all_of(lijst.begin(), lijst.end(), [&](const tsort& e) { return orde.neem(e.waarde); })) {
        std::sort(lijst.begin(), lijst.end(), [groep1, groep2](const tsort& a, const tsort& b) {
            if (groep2 && a.groep2 != b.groep2)
                return a.groep2 < b.groep2;
            if (groep1 && a.groep1 != b.groep1)
                return a.groep1 < b.groep1;
            return a.waarde < b.waarde;
        });
        return;
    }
    const int cijfers = realcijfers + (groep1 ? 4 : 0) + (groep2 ? 4 : 0);
    radixsorteer(lijst, cijfers, [groep1](const tsort& e, int d) {
        if (d < realcijfers)
            return realcijfer(e.waarde, d);
        d -= realcijfers;
        if (groep1 && d < 4)
            return groepcijfer(e.groep1, d);
        return groepcijfer(e.groep2, groep1 ? d - 4 : d);
    });
}
