#include "modules/simulations/county.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/base/codepage.h"
#include "core/numbertext.h"
#include "formula/trekkingen.h"

// A resource list in a static library registers only when called by name.
static void registreercounties() { Q_INIT_RESOURCE(counties); }

namespace {

// The largest county has under ten million; a line beyond this is damage.
constexpr size_t countyregelmax = 200;

bool countyveld(std::string_view regel, size_t& pos, std::string_view& veld)
{
    const size_t eind = regel.find(';', pos);
    if (eind == std::string_view::npos)
        return false;
    veld = regel.substr(pos, eind - pos);
    pos = eind + 1;
    return !veld.empty();
}

} // namespace

bool leescountytabel(const std::string& bytes, std::vector<tcounty>& tabel)
{
    std::vector<tcounty> uit;
    uit.reserve(countyaantal);
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        std::string_view regel = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (!regel.empty() && regel.back() == '\r')
            regel.remove_suffix(1);
        if (regel.empty())
            continue;
        if (regel.size() > countyregelmax || static_cast<int32_t>(uit.size()) >= countyaantal)
            return false;
        size_t pos = 0;
        std::string_view staat, naam;
        if (!countyveld(regel, pos, staat) || !countyveld(regel, pos, naam))
            return false;
        const std::string_view getal = regel.substr(pos);
        int32_t p = 0;
        const auto [eind, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), p);
        if (fout != std::errc{} || eind != getal.data() + getal.size() || p <= 0)
            return false;
        uit.push_back(tcounty{cpnaarutf8(staat), cpnaarutf8(naam), p, 0, 0});
    }
    if (static_cast<int32_t>(uit.size()) != countyaantal)
        return false;
    tabel = std::move(uit);
    return true;
}

std::vector<tcounty> leescountyresource()
{
    registreercounties();
    std::vector<tcounty> t;
    QFile f(QStringLiteral(":/counties/counties.dat"));
    if (f.open(QIODevice::ReadOnly))
        leescountytabel(f.readAll().toStdString(), t);
    return t;
}

std::vector<tcounty>& countytabel()
{
    static std::vector<tcounty> tabel = leescountyresource();
    return tabel;
}

namespace {

// Byte strings compared as unsigned bytes, whatever the sign of char.
int countybytevergelijk(const std::string& x, const std::string& y)
{
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i])
            return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]) ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

} // namespace

int countytekstvergelijk(const std::string& a, const std::string& b)
{
    return countybytevergelijk(utf8naarcp(a), utf8naarcp(b));
}

tcounty maakcounty(std::string state, std::string county, int32_t population)
{
    return tcounty{std::move(state), std::move(county), population, 0, 0};
}

int32_t countyk(int32_t k) { return std::clamp(k, 1, countymaxk); }

namespace {

// One partition of Hoare's quicksort on a copy of the middle key: after it
// a[lo..j] holds no key above the pivot and a[i..hi] none below. The order
// of equal keys that the sort leaves decides which ties fall into a summary
// group, so every way of sorting here makes the same swaps as this one.
template <class Element, class Kleiner>
void countydeel(std::vector<Element>& a, int32_t lo, int32_t hi, Kleiner kleiner, int32_t& i, int32_t& j)
{
    const Element pivot = a[static_cast<size_t>((lo + hi) / 2)];
    i = lo;
    j = hi;
    do {
        while (kleiner(a[static_cast<size_t>(i)], pivot))
            ++i;
        while (kleiner(pivot, a[static_cast<size_t>(j)]))
            --j;
        if (i <= j) {
            std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
}

// The quicksort itself. It sorts each record's key beside its place, so
// the comparisons read adjacent memory; the order is the records' own,
// since the procedure looks at nothing but the keys.
template <class Element, class Kleiner>
void countyhoare(std::vector<Element>& a, int32_t lo, int32_t hi, Kleiner kleiner)
{
    int32_t i = 0, j = 0;
    countydeel(a, lo, hi, kleiner, i, j);
    if (lo < j)
        countyhoare(a, lo, j, kleiner);
    if (i < hi)
        countyhoare(a, i, hi, kleiner);
}

template <class K>
struct countysleutel {
    K sleutel;
    int32_t plek;
};

// Sorts the record numbers in plek[0..] on the records' keys, as the
// records themselves would sort when they stood in that order.
template <class Sleutel>
void countyorden(const std::vector<tcounty>& t, std::vector<int32_t>& plek, Sleutel veld)
{
    if (plek.size() < 2)
        return;
    using K = decltype(veld(t.front()));
    std::vector<countysleutel<K>> a(plek.size());
    for (size_t i = 0; i < plek.size(); ++i)
        a[i] = {veld(t[static_cast<size_t>(plek[i])]), plek[i]};
    countyhoare(a, 0, static_cast<int32_t>(a.size()) - 1,
                [](const countysleutel<K>& x, const countysleutel<K>& y) { return x.sleutel < y.sleutel; });
    for (size_t i = 0; i < plek.size(); ++i)
        plek[i] = a[i].plek;
}

} // namespace

struct tcountywerk {
    // An 80-bit real as two unsigned words that order as the reals do (NaN
    // aside): the sign-and-exponent word and the mantissa, both turned round
    // for negative values, and -0 taken as 0. The integer comparisons are
    // exact, so the quicksort sees the same order and the same ties as on
    // the reals.
    struct reeel {
        uint64_t hoog = 0;
        uint32_t laag = 0;
    };
    // The ranks being sorted in 32-bit words for tables of up to 2^15
    // records, in 64-bit words beyond.
    std::vector<uint32_t> a32, hulp32;
    std::vector<uint64_t> a64, hulp64;
    std::vector<reeel> k;
    // The high words of k with their places in the low bits, in sorted order.
    std::vector<uint64_t> kort, korthulp;
    // Per place of the sort the rank of its key and the record's place.
    std::vector<int32_t> rangvan, plekvan;
    // Where the keys stand once sorted: per place the rank there, per rank
    // its first place, and per place the number of earlier neighbouring
    // places with one key. A range of the quicksort holds the keys of those
    // places.
    std::vector<int32_t> rang, begin, paren;
    std::vector<uint32_t> tel;
};

namespace {

using countyreeel = tcountywerk::reeel;

// The two words of an 80-bit real as they lie in memory.
struct countyreeelwoorden {
    uint64_t mantisse = 0;
    uint16_t exponent = 0;  // with the sign bit
};

countyreeelwoorden countywoorden(const ext& x)
{
    countyreeelwoorden w;
    uint8_t b[sizeof(ext)] = {};
    std::memcpy(b, &x, sizeof(ext));
    std::memcpy(&w.mantisse, b, 8);
    std::memcpy(&w.exponent, b + 8, 2);
    return w;
}

// A number, an infinity or zero whose integer bit is what its exponent
// says: never a NaN, read without the floating-point unit.
bool countygewoon(const countyreeelwoorden& w)
{
    const unsigned e = w.exponent & 0x7FFFu;
    return e != 0x7FFFu && (w.mantisse >> 63) == (e != 0 ? 1u : 0u);
}

countyreeel countyreeelsleutel(const ext& x)
{
    countyreeelwoorden w = countywoorden(x);
    // Zero of either sign is one key, as the reals compare.
    if ((w.exponent & 0x7FFFu) == 0 && w.mantisse == 0)
        w.exponent = 0;
    if (w.exponent & 0x8000u) {
        w.exponent = static_cast<uint16_t>(~w.exponent);
        w.mantisse = ~w.mantisse;
    } else {
        w.exponent = static_cast<uint16_t>(w.exponent | 0x8000u);
    }
    return {uint64_t{w.exponent} << 48 | w.mantisse >> 16, static_cast<uint32_t>(w.mantisse & 0xFFFFu)};
}

// A key of the sort on ranks: its rank in the high half of a word, the
// place it comes from in the low half, so that words order as their ranks
// and move as one.
template <class E>
constexpr unsigned countyhelft = sizeof(E) * 4;

template <class E>
int32_t countyrang(E e)
{
    return static_cast<int32_t>(e >> countyhelft<E>);
}

template <class E>
E countywoord(int32_t rang, size_t plek)
{
    return static_cast<E>(static_cast<E>(rang) << countyhelft<E> | plek);
}

// Below some size the masks cost more than the branches they save.
constexpr int32_t countymaskergrens = 16;

// Bit x - basis set for each place x in [van, tot] whose rank is not below
// (Onder false) or not above (Onder true) the pivot p; tot - basis < 64.
template <bool Onder, class E>
uint64_t countymasker(const E* a, int32_t basis, int32_t van, int32_t tot, int32_t p)
{
    uint64_t m = 0;
    int32_t x = van;
#if defined(__SSE2__)
    if constexpr (sizeof(E) == 4) {
        // The ranks stay below 2^15, so the words compare as signed ones:
        // below the pivot's lowest word lies a lower rank, above its
        // highest a higher one.
        const __m128i grens = _mm_set1_epi32(Onder ? (p << 16) | 0xFFFF : p << 16);
        for (; x + 3 <= tot; x += 4) {
            const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
            // Places beyond the pivot's side: below it, or above it.
            const __m128i buiten = Onder ? _mm_cmpgt_epi32(r, grens) : _mm_cmplt_epi32(r, grens);
            const uint64_t bits = static_cast<uint64_t>(~_mm_movemask_ps(_mm_castsi128_ps(buiten)) & 0xF);
            m |= bits << (x - basis);
        }
    }
#endif
    for (; x <= tot; ++x)
        m |= static_cast<uint64_t>(Onder ? countyrang(a[x]) <= p : countyrang(a[x]) >= p) << (x - basis);
    return m;
}

// One partition on ranks with the same stops and swaps as countydeel: the
// places where i and j stop come from bit masks of 64 places, read once
// each, so that no branch depends on a single key.
template <class E>
void countydeelrang(std::vector<E>& v, int32_t lo, int32_t hi, int32_t& i, int32_t& j)
{
    E* a = v.data();
    const int32_t p = countyrang(a[(lo + hi) / 2]);
    // i's masks cover places vb..vb + 63, j's places nb - 63..nb. The places
    // between i and j still hold their keys from before the partition, and
    // past j (before i) the keys swapped there stop i (j) at the latest.
    int32_t vb = lo, nb = hi;
    uint64_t vm = countymasker<false>(a, vb, lo, std::min(lo + 63, hi), p);
    uint64_t nm = countymasker<true>(a, nb - 63, std::max(hi - 63, lo), hi, p);
    i = lo;
    j = hi;
    // While i's block lies wholly below j's, every stop in the one pairs
    // with a stop in the other: the swaps need no crossing check.
    while (nb - vb >= 127) {
        if (vm == 0) {
            if (nb - vb < 191)
                break;
            vb += 64;
            vm = countymasker<false>(a, vb, vb, vb + 63, p);
            continue;
        }
        if (nm == 0) {
            if (nb - vb < 191)
                break;
            nb -= 64;
            nm = countymasker<true>(a, nb - 63, nb - 63, nb, p);
            continue;
        }
        while (vm != 0 && nm != 0) {
            const int32_t x = vb + std::countr_zero(vm);
            vm &= vm - 1;
            const int boven = 63 - std::countl_zero(nm);
            nm ^= uint64_t{1} << boven;
            const int32_t y = nb - 63 + boven;
            std::swap(a[x], a[y]);
            i = x + 1;
            j = y - 1;
        }
    }
    while (i <= j) {
        while (vm == 0 && vb + 64 <= j) {
            vb += 64;
            vm = countymasker<false>(a, vb, vb, std::min(vb + 63, j), p);
        }
        const int32_t vi = vm == 0 ? j + 1 : vb + std::countr_zero(vm);
        i = std::min(vi, j + 1);
        vm &= vm - 1;
        while (nm == 0 && nb - 64 >= i) {
            nb -= 64;
            nm = countymasker<true>(a, nb - 63, std::max(nb - 63, i), nb, p);
        }
        const int32_t nj = nm == 0 ? i - 1 : nb - 63 + (63 - std::countl_zero(nm));
        j = std::max(nj, i - 1);
        nm ^= nm == 0 ? 0 : uint64_t{1} << (63 - std::countl_zero(nm));
        if (i <= j) {
            std::swap(a[i], a[j]);
            ++i;
            --j;
        }
    }
}

// Dense ranks of the two-word keys w.k (into w.rangvan; w.rang gets the
// ranks in sorted order). The high words with the keys' places beside them
// in one word (above the bits the keys use, where they leave room as
// integers do, else in place of their last bits) are radix sorted on their
// bytes from the lowest, a byte that all share or that holds places only
// skipped; words alike without the places are rare, and sorted on the
// whole keys afterwards. One word a key halves what each pass moves.
// Returns the number of ranks.
int32_t countyrangen(tcountywerk& w)
{
    const std::vector<countyreeel>& k = w.k;
    const size_t n = k.size();
    const auto plekbits = static_cast<unsigned>(std::bit_width(n - 1));
    const uint64_t plekdeel = (uint64_t{1} << plekbits) - 1;
    uint64_t alle = 0;
    for (const countyreeel& x : k)
        alle |= x.hoog;
    const auto breedte = static_cast<unsigned>(std::bit_width(alle));
    const bool ruimte = breedte + plekbits <= 64;
    // Where the places lie, and the bits of the keys besides.
    const unsigned plekschuif = ruimte ? breedte : 0;
    const uint64_t sleuteldeel = ruimte ? ~(plekdeel << breedte) : ~plekdeel;
    const size_t eerstebyte = ruimte ? 0 : plekbits / 8, eindbyte = ruimte ? (breedte + 7) / 8 : 8;
    std::vector<uint64_t>& kort = w.kort;
    kort.resize(n);
    w.korthulp.resize(n);
    std::array<std::array<uint32_t, 256>, 8> tel{};
    for (size_t x = 0; x < n; ++x) {
        kort[x] = (k[x].hoog & sleuteldeel) | static_cast<uint64_t>(x) << plekschuif;
        for (size_t b = 0; b < 8; ++b)
            ++tel[b][kort[x] >> (8 * b) & 0xFFu];
    }
    for (size_t b = eerstebyte; b < eindbyte; ++b) {
        std::array<uint32_t, 256>& t = tel[b];
        const unsigned schuif = static_cast<unsigned>(8 * b);
        if (t[kort.front() >> schuif & 0xFFu] == n)
            continue;
        uint32_t som = 0;
        for (uint32_t& c : t)
            som += std::exchange(c, som);
        for (const uint64_t x : kort)
            w.korthulp[t[x >> schuif & 0xFFu]++] = x;
        kort.swap(w.korthulp);
    }
    const auto plek = [&](uint64_t x) { return static_cast<size_t>(x >> plekschuif & plekdeel); };
    const auto gelijk = [](const countyreeel& x, const countyreeel& y) { return x.hoog == y.hoog && x.laag == y.laag; };
    for (size_t van = 0, tot = 0; van < n; van = tot) {
        bool allegelijk = true;
        for (tot = van + 1; tot < n && (kort[tot] & sleuteldeel) == (kort[van] & sleuteldeel); ++tot)
            allegelijk = allegelijk && gelijk(k[plek(kort[tot])], k[plek(kort[van])]);
        if (!allegelijk)
            std::sort(kort.begin() + static_cast<std::ptrdiff_t>(van), kort.begin() + static_cast<std::ptrdiff_t>(tot),
                      [&](uint64_t x, uint64_t y) {
                          const countyreeel &a = k[plek(x)], &b = k[plek(y)];
                          return a.hoog != b.hoog ? a.hoog < b.hoog : a.laag < b.laag;
                      });
    }
    int32_t rang = -1;
    for (size_t p = 0; p < n; ++p) {
        if (p == 0 || !gelijk(k[plek(kort[p])], k[plek(kort[p - 1])]))
            ++rang;
        w.rangvan[plek(kort[p])] = rang;
        w.rang[p] = rang;
    }
    return rang + 1;
}

// The blocks of the ranks in sorted order (w.rang).
void countymaakblokken(tcountywerk& w, int32_t rangen)
{
    const std::vector<int32_t>& opplek = w.rang;
    w.begin.resize(static_cast<size_t>(rangen));
    w.paren.resize(opplek.size());
    int32_t paren = 0;
    for (size_t p = 0; p < opplek.size(); ++p) {
        const bool zelfde = p > 0 && opplek[p] == opplek[p - 1];
        paren += zelfde ? 1 : 0;
        w.paren[p] = paren;
        if (!zelfde)
            w.begin[static_cast<size_t>(opplek[p])] = static_cast<int32_t>(p);
    }
}

// The order in which the quicksort leaves m equal keys (the place each
// comes from), made once per m: every partition turns its range round.
const std::vector<int32_t>& countygelijkvolgorde(countygelijkvolgorden& gelijk, int32_t m)
{
    const size_t n = static_cast<size_t>(m);
    if (gelijk.size() <= n)
        gelijk.resize(n + 1);
    std::vector<int32_t>& p = gelijk[n];
    if (p.empty()) {
        p.resize(n);
        for (size_t d = 0; d < n; ++d)
            p[d] = static_cast<int32_t>(d);
        if (m > 1)
            countyhoare(p, 0, m - 1, [](int32_t, int32_t) { return false; });
    }
    return p;
}

// The quicksort on ranks, with the ranges whose outcome is known without
// comparing left out: m equal keys always end in one order, which depends
// on m alone, and a range without two equal keys ends sorted, each key in
// its one place.
template <class E>
void countysnelhoare(std::vector<E>& a, std::vector<E>& hulp, int32_t lo, int32_t hi, const tcountywerk& b,
                     countygelijkvolgorden& gelijk)
{
    const size_t l = static_cast<size_t>(lo), h = static_cast<size_t>(hi);
    if (b.rang[l] == b.rang[h]) {
        const std::vector<int32_t>& p = countygelijkvolgorde(gelijk, hi - lo + 1);
        for (size_t d = 0; d < p.size(); ++d)
            hulp[l + d] = a[l + static_cast<size_t>(p[d])];
        std::copy(hulp.begin() + lo, hulp.begin() + hi + 1, a.begin() + lo);
        return;
    }
    if (b.paren[l] == b.paren[h]) {
        for (size_t k = l; k <= h; ++k)
            hulp[static_cast<size_t>(std::max(b.begin[static_cast<size_t>(countyrang(a[k]))], lo))] = a[k];
        std::copy(hulp.begin() + lo, hulp.begin() + hi + 1, a.begin() + lo);
        return;
    }
    int32_t i = 0, j = 0;
    if (hi - lo >= countymaskergrens)
        countydeelrang(a, lo, hi, i, j);
    else
        countydeel(a, lo, hi, [](E x, E y) { return countyrang(x) < countyrang(y); }, i, j);
    if (lo < j)
        countysnelhoare(a, hulp, lo, j, b, gelijk);
    if (i < hi)
        countysnelhoare(a, hulp, i, hi, b, gelijk);
}

// Sorts the places' ranks w.rangvan as the quicksort does, and puts the
// records' places w.plekvan in that order into plek.
template <class E>
void countysnelorden(std::vector<E>& a, std::vector<E>& hulp, const tcountywerk& w, std::vector<int32_t>& plek,
                     countygelijkvolgorden& gelijk)
{
    a.resize(plek.size());
    hulp.resize(plek.size());
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = countywoord<E>(w.rangvan[i], i);
    countysnelhoare(a, hulp, 0, static_cast<int32_t>(a.size()) - 1, w, gelijk);
    constexpr E plekdeel = (E{1} << countyhelft<E>) - 1;
    for (size_t i = 0; i < plek.size(); ++i)
        plek[i] = w.plekvan[static_cast<size_t>(a[i] & plekdeel)];
}

// Gives every record the place of its name among the table's names (by
// their code-page bytes), when some record has none yet.
template <class Naam, class Rang>
void countyzetrangen(std::vector<tcounty>& t, Naam naam, Rang rang)
{
    if (std::all_of(t.begin(), t.end(), [&](tcounty& r) { return rang(r) >= 0; }))
        return;
    std::vector<int32_t> volgorde(t.size());
    for (size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = static_cast<int32_t>(i);
    std::vector<std::string> cp(t.size());
    for (size_t i = 0; i < cp.size(); ++i)
        cp[i] = utf8naarcp(naam(t[i]));
    const auto kleiner = [&](int32_t x, int32_t y) {
        return countybytevergelijk(cp[static_cast<size_t>(x)], cp[static_cast<size_t>(y)]) < 0;
    };
    std::sort(volgorde.begin(), volgorde.end(), kleiner);
    int32_t plaats = 0;
    for (size_t i = 0; i < volgorde.size(); ++i) {
        if (i > 0 && kleiner(volgorde[i - 1], volgorde[i]))
            ++plaats;
        rang(t[static_cast<size_t>(volgorde[i])]) = plaats;
    }
}

std::vector<int32_t> countyplekken(int32_t lo, int32_t hi)
{
    std::vector<int32_t> plek(static_cast<size_t>(hi - lo + 1));
    for (size_t i = 0; i < plek.size(); ++i)
        plek[i] = lo + static_cast<int32_t>(i);
    return plek;
}

// Place lo + i takes the record from place plek[i], one cycle at a time:
// every record moves once, however many sorts chose the order.
void countyverplaats(std::vector<tcounty>& t, int32_t lo, std::vector<int32_t>& plek)
{
    for (size_t i = 0; i < plek.size(); ++i) {
        if (plek[i] < 0 || plek[i] == lo + static_cast<int32_t>(i))
            continue;
        tcounty vast = std::move(t[static_cast<size_t>(lo) + i]);
        size_t k = i;
        while (plek[k] != lo + static_cast<int32_t>(i)) {
            const size_t van = static_cast<size_t>(plek[k] - lo);
            t[static_cast<size_t>(lo) + k] = std::move(t[static_cast<size_t>(lo) + van]);
            plek[k] = -1;
            k = van;
        }
        t[static_cast<size_t>(lo) + k] = std::move(vast);
        plek[k] = -1;
    }
}

// The order of a sort on column c, applied to plek.
void countyordenkolom(std::vector<tcounty>& t, std::vector<int32_t>& plek, int32_t c, countygelijkvolgorden& gelijk,
                      tcountywerk& w)
{
    if (plek.size() < 2)
        return;
    if (c == 0)
        countyzetrangen(t, [](const tcounty& r) -> const std::string& { return r.state; },
                        [](tcounty& r) -> int32_t& { return r.staterang; });
    if (c == 1)
        countyzetrangen(t, [](const tcounty& r) -> const std::string& { return r.county; },
                        [](tcounty& r) -> int32_t& { return r.countyrang; });
    std::vector<int32_t>& rang = w.rangvan;
    std::vector<int32_t>& opplek = w.rang;
    rang.resize(plek.size());
    opplek.resize(plek.size());
    w.plekvan.assign(plek.begin(), plek.end());
    int32_t rangen = 0;
    if (c == 0 || c == 1) {
        for (size_t i = 0; i < plek.size(); ++i) {
            const tcounty& r = t[static_cast<size_t>(plek[i])];
            rang[i] = c == 0 ? r.staterang : r.countyrang;
            rangen = std::max(rangen, rang[i] + 1);
        }
        // The names' ranks are dense already: counting sorts them.
        w.tel.assign(static_cast<size_t>(rangen), 0);
        for (const int32_t e : rang)
            ++w.tel[static_cast<size_t>(e)];
        auto p = opplek.begin();
        for (int32_t r = 0; r < rangen; ++r)
            p = std::fill_n(p, w.tel[static_cast<size_t>(r)], r);
    } else {
        std::vector<countyreeel>& k = w.k;
        k.resize(plek.size());
        for (size_t i = 0; i < plek.size(); ++i) {
            const tcounty& r = t[static_cast<size_t>(plek[i])];
            if (c == 4) {
                // A NaN compares as neither less nor more: only the reals sort it so.
                if (!countygewoon(countywoorden(r.percentage)) && std::isnan(r.percentage)) {
                    countyorden(t, plek, [](const tcounty& x) { return x.percentage; });
                    return;
                }
                k[i] = countyreeelsleutel(r.percentage);
            } else {
                // The sign bit turned round, so the words order as the integers.
                const uint32_t woord = static_cast<uint32_t>(c == 2 ? r.population : r.cases) ^ 0x80000000u;
                k[i] = {woord, 0};
            }
        }
        rangen = countyrangen(w);
    }
    countymaakblokken(w, rangen);
    if (plek.size() <= size_t{1} << 15)
        countysnelorden(w.a32, w.hulp32, w, plek, gelijk);
    else
        countysnelorden(w.a64, w.hulp64, w, plek, gelijk);
}

} // namespace

tcounties::tcounties(std::vector<tcounty>& tabel) : tabel_(tabel), werk_(std::make_unique<tcountywerk>()) {}

tcounties::~tcounties() = default;

void tcounties::vul(ext kanspercentage)
{
    const ext q = kanspercentage / 100;
    for (tcounty& r : tabel_) {
        r.cases = binomiaalgetal(r.population, q);
        r.percentage = static_cast<ext>(r.cases) / r.population;
    }
}

void tcounties::sorteer(int32_t c, int32_t lo, int32_t hi)
{
    if (lo < 0 || hi >= static_cast<int32_t>(tabel_.size()) || lo >= hi)
        return;
    std::vector<int32_t> plek = countyplekken(lo, hi);
    countyordenkolom(tabel_, plek, c, gelijk_, *werk_);
    countyverplaats(tabel_, lo, plek);
}

void tcounties::reverse() { std::reverse(tabel_.begin(), tabel_.end()); }

void tcounties::bepaalmat(int32_t k)
{
    const int32_t n = static_cast<int32_t>(tabel_.size());
    if (n < 2)
        return;
    k = std::min(countyk(k), n / 2);
    // Both sorts order the record numbers; the records move once, at the end.
    std::vector<int32_t> plek = countyplekken(0, n - 1);
    countyordenkolom(tabel_, plek, 4, gelijk_, *werk_);
    auto rij = [&](int32_t i) -> const tcounty& { return tabel_[static_cast<size_t>(plek[static_cast<size_t>(i)])]; };
    auto som = [&](int32_t van, int32_t tot) {
        ext s = 0;
        for (int32_t i = van; i <= tot; ++i)
            s += rij(i).population;
        return s;
    };
    auto groep = [&](int32_t van, int32_t tot, ext s) {
        return tcountygroep{rij(van).percentage, rij(tot).percentage, s / (tot - van + 1)};
    };
    // Sums of populations are whole numbers far below 2^64, exact in an ext
    // in any order: the middle one is the table's less the two others, read
    // in the table's order rather than the sorted one.
    ext totaal = 0;
    for (const tcounty& r : tabel_)
        totaal += r.population;
    const ext laag = som(0, k - 1), hoog = som(n - k, n - 1);
    mat[0] = groep(0, k - 1, laag);
    mat[1] = groep(k, n - 1 - k, totaal - laag - hoog);
    mat[2] = groep(n - k, n - 1, hoog);
    // Ascending whatever the flag says: the grid shows it so after a simulation.
    countyordenkolom(tabel_, plek, sortkolom, gelijk_, *werk_);
    countyverplaats(tabel_, 0, plek);
}

void tcounties::prepareer(ext kanspercentage, int32_t k)
{
    vul(kanspercentage);
    bepaalmat(k);
    sorteer(0, 0, static_cast<int32_t>(tabel_.size()) - 1);
    sortkolom = 0;
    oplopend = true;
}

void tcounties::klikkolom(int32_t c)
{
    if (c < 0 || c > 4)
        return;
    if (c != sortkolom) {
        sortkolom = c;
        sorteer(c, 0, static_cast<int32_t>(tabel_.size()) - 1);
        if (!oplopend)
            reverse();
    } else {
        oplopend = !oplopend;
        reverse();
    }
}

std::string tcounties::celtekst(int32_t c, int32_t r) const
{
    static const char* const kop[] = {"State", "County", "Populatie", "Nier kanker", "Kanker perc"};
    if (c < 0 || c > 4)
        return {};
    if (r == 0)
        return kop[c];
    if (r < 1 || r > static_cast<int32_t>(tabel_.size()))
        return {};
    const tcounty& t = tabel_[static_cast<size_t>(r - 1)];
    switch (c) {
    case 0:
        return t.state;
    case 1:
        return t.county;
    case 2:
        return duizendtallen(t.population);
    case 3:
        return std::to_string(t.cases);
    default:
        return vastetekst(3, static_cast<ext>(t.cases) * 100 / t.population);
    }
}

std::string tcounties::somtekst(int32_t c, int32_t r, int32_t k) const
{
    const int32_t n = static_cast<int32_t>(tabel_.size());
    k = countyk(k);
    if (r == 0)
        return c == 1 ? "laagste-hoogste\rpercentage" : c == 2 ? "gemiddelde populatie" : "";
    if (r < 1 || r > 3)
        return {};
    if (c == 0) {
        if (r == 1)
            return std::to_string(k) + " counties met de laagste percentages";
        if (r == 2)
            return "middelste " + std::to_string(n - 2 * k);
        return std::to_string(k) + " counties met de hoogste percentages";
    }
    const tcountygroep& g = mat[static_cast<size_t>(r - 1)];
    if (c == 1)
        return vastetekst(4, 100 * g.laagste) + " -  " + vastetekst(4, 100 * g.hoogste);
    if (c == 2)
        return vastetekst(0, g.gemiddeldepopulatie);
    return {};
}
