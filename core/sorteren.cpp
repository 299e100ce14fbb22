// Sorting the records of a data set on one variable, ascending or descending.
#include <cmath>
#include <cstring>
#include <utility>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {
enum class Orde { voor, na, gelijk };

template <class T>
Orde vergelijk(T a, T b)
{
    return a < b ? Orde::voor : (b < a ? Orde::na : Orde::gelijk);
}

// A real that is missing or no finite number sorts after every value.
bool isontbrekendreal(ext x) { return x == ontbrekend || !std::isfinite(x); }

// Texts compare by their code-page bytes, as the files hold them; UTF-8
// byte order agrees with that order only for ASCII.
Orde vergelijkteksten(const std::string& a, const std::string& b)
{
    size_t i = 0;
    const size_t n = std::min(a.size(), b.size());
    while (i < n && a[i] == b[i])
        ++i;
    if (i == n)
        return vergelijk(a.size(), b.size());
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca < 0x80 && cb < 0x80)
        return vergelijk(ca, cb);
    // Back to the start of the character, so the common prefix is whole characters.
    while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80)
        --i;
    const std::string pa = utf8naarcp(std::string_view(a).substr(i));
    const std::string pb = utf8naarcp(std::string_view(b).substr(i));
    const int c = std::strcmp(pa.c_str(), pb.c_str());
    return c < 0 ? Orde::voor : (c > 0 ? Orde::na : Orde::gelijk);
}

Orde waardeorde(const tpersoon& a, const tpersoon& b, const tvariabele& v)
{
    const int o = v.positie - 1;
    switch (v.soort) {
    case soortreal: {
        const ext x = a.geefreal(o), y = b.geefreal(o);
        const bool mx = isontbrekendreal(x), my = isontbrekendreal(y);
        if (mx || my)
            return mx == my ? Orde::gelijk : (mx ? Orde::na : Orde::voor);
        return vergelijk(x, y);
    }
    case soortgeheel:
    case soortcategorie:
        return vergelijk(a.geefint(o), b.geefint(o));
    case soorttekst:
    case soortmemo: {
        const std::string* ta = a.geeftekst(o);
        const std::string* tb = b.geeftekst(o);
        if (!ta || !tb)
            return ta == tb ? Orde::gelijk : (!ta ? Orde::voor : Orde::na);
        return vergelijkteksten(*ta, *tb);
    }
    default:
        return Orde::gelijk;
    }
}

bool heeftwaarde(const tpersoon& p, const tvariabele& v)
{
    const int o = v.positie - 1;
    switch (v.soort) {
    case soortreal:
        return !isontbrekendreal(p.geefreal(o));
    case soortgeheel:
    case soortcategorie:
        return p.geefint(o) != ontbrekendint;
    default:
        return false;
    }
}

// The quicksort with the middle record as pivot, partitioning from both ends.
// Its steps matter where the order has ties (multipoint cells), so it is
// kept as it is; the smaller part recurses and the larger loops, which
// bounds the stack without changing the outcome.
void quicksort(std::vector<tpersoonptr>& r, int64_t lo, int64_t hi, const tvariabele& v)
{
    while (lo < hi) {
        int64_t i = lo, j = hi;
        const tpersoon* spil = r[static_cast<size_t>((lo + hi) / 2)].get();
        do {
            while (i < hi && r[static_cast<size_t>(i)]->kleinerdan(*spil, v))
                ++i;
            while (j > lo && spil->kleinerdan(*r[static_cast<size_t>(j)], v))
                --j;
            if (i <= j) {
                std::swap(r[static_cast<size_t>(i)], r[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            quicksort(r, lo, j, v);
            lo = i;
        } else {
            quicksort(r, i, hi, v);
            hi = j;
        }
    }
}

void keerom(std::vector<tpersoonptr>& r, int64_t lo, int64_t hi)
{
    for (int64_t i = 0; lo + i < hi - i; ++i)
        std::swap(r[static_cast<size_t>(lo + i)], r[static_cast<size_t>(hi - i)]);
}
} // namespace

bool tpersoon::kleinerdan(const tpersoon& b, const tvariabele& v) const
{
    if (meetellen != b.meetellen)
        return meetellen;
    if (v.soort != soortreal && v.soort != soortgeheel && v.soort != soortcategorie && !istekstsoort(v.soort))
        return false;
    const Orde o = waardeorde(*this, b, v);
    if (o != Orde::gelijk)
        return o == Orde::voor;
    return volgnummer < b.volgnummer;
}

void tsetup::sorteer(const tvariabele& v, bool oplopend)
{
    auto& r = personen->items();
    const int64_t n = static_cast<int64_t>(r.size());
    for (int64_t i = 0; i < n; ++i)
        r[static_cast<size_t>(i)]->volgnummer = static_cast<int32_t>(i);
    quicksort(r, 0, n - 1, v);
    if (oplopend)
        return;
    int64_t grens = 0;
    while (grens < n && r[static_cast<size_t>(grens)]->meetellen)
        ++grens;
    const bool getal = v.soort == soortreal || v.soort == soortgeheel || v.soort == soortcategorie;
    const std::pair<int64_t, int64_t> delen[2] = {{0, grens - 1}, {grens, n - 1}};
    for (const auto& [lo, hi] : delen) {
        int64_t eind = hi;
        if (getal)
            while (eind >= lo && !heeftwaarde(*r[static_cast<size_t>(eind)], v))
                --eind;
        keerom(r, lo, eind);
    }
}
