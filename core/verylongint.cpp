/*
 * Does sign-and-magnitude arithmetic on vectors of base-1000 groups, least significant group
 * first. The helpers in the unnamed namespace work on bare magnitudes and mostly expect them
 * normalised. The class operations therefore take carried copies of their operands through
 * `grootte`, settle the sign themselves and wrap the result with `uitgroepen`. Numbers come in as
 * decimal digits and leave as text or as a natural logarithm, since a large value would not fit a
 * real. Only `vermenigvuldiggroep` returns groups of 1000 and more, which `verwerkoverdracht` must
 * carry before they are multiplied again.
 */
#include "core/verylongint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "core/base/errors.h"
#include "core/specfun.h"

namespace {

constexpr int32_t basis = 1000;
constexpr ext ln10 = 2.30258509299404568401799145468436421L;
// e^l is built from e^r with r in [16, 16 + 3 ln 10): ten leading digits.
constexpr ext grensreal = 24;
constexpr ext kernreal = 16;
// A quotient this close below a whole number counts as that number.
constexpr ext sneeuwgrens = 1e-8L;
// Below this every real holds an integer part that 64 bits hold exactly.
constexpr ext grens64 = 18446744073709551616.0L; // 2^64
// Groups summed exactly by alsreal before it switches to the leading seven.
constexpr size_t exactegroepen = 16;
constexpr int leidendegroepen = 7;
// Decimal digits that always give an 80-bit real back.
constexpr int maxcijfers = 21;

const char* const tekstGetalOverloop = "Getal te groot (overloop)";

using groepen_t = std::vector<int32_t>;

// Drops zero groups above the first non-zero one.
void kort(groepen_t& g)
{
    // The last group stays even when it is 0, so zero keeps its single group.
    while (g.size() > 1 && g.back() == 0)
        g.pop_back();
    if (g.empty())
        g.push_back(0);
}

// Does not need a normalised argument: {0, 0} counts as zero, and so does an empty vector.
bool nul(const groepen_t& g)
{
    return std::all_of(g.begin(), g.end(), [](int32_t x) { return x == 0; });
}

// Carries every group of 1000 and more upward, adding groups at the top when
// needed; 64-bit sums so a large group cannot overflow its neighbour.
void draag(groepen_t& g)
{
    int64_t over = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        const int64_t v = g[i] + over;
        if (v >= basis) {
            g[i] = static_cast<int32_t>(v % basis);
            over = v / basis;
        } else {
            g[i] = static_cast<int32_t>(v);
            over = 0;
        }
    }
    // The carry left after the top group can itself be 1000 or more, so it is split as well:
    // {1234567} becomes 567 with carry 1234, which adds the groups 234 and 1.
    while (over > 0) {
        g.push_back(static_cast<int32_t>(over % basis));
        over /= basis;
    }
    kort(g);
}

// A normalised copy of the magnitude.
groepen_t grootte(const tverylongint& a)
{
    groepen_t g = a.groepen;
    draag(g);
    return g;
}

// -1, 0 or 1 as |a| is below, equal to or above |b|; both normalised.
int vergelijk(const groepen_t& a, const groepen_t& b)
{
    // Comparing lengths first is valid only because neither side has zero groups at the top; {5,
    // 0} would wrongly rank above {7}.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

groepen_t telop(const groepen_t& a, const groepen_t& b)
{
    // One extra group takes the last carry: 999 + 999 gives {1998, 0}, carried to {998, 1}.
    // `draag` drops it again when it stays 0.
    groepen_t r(std::max(a.size(), b.size()) + 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        r[i] += a[i];
    for (size_t i = 0; i < b.size(); ++i)
        r[i] += b[i];
    draag(r);
    return r;
}

// |a| - |b| for |a| >= |b|, with borrow.
groepen_t trekaf(const groepen_t& a, const groepen_t& b)
{
    groepen_t r(a.size(), 0);
    int32_t leen = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // For 1000 - 1 the lowest group gives -1, stored as 999 with a borrow, and the next gives
        // 1 - 0 - 1 = 0, which `kort` removes. The borrow after the top group is not looked at,
        // hence the demand |a| >= |b|.
        int32_t d = a[i] - (i < b.size() ? b[i] : 0) - leen;
        leen = d < 0 ? 1 : 0;
        if (d < 0)
            d += basis;
        r[i] = d;
    }
    kort(r);
    return r;
}

// Schoolbook product of two normalised magnitudes.
groepen_t maal(const groepen_t& a, const groepen_t& b)
{
    if (nul(a) || nul(b))
        return {0};
    std::vector<int64_t> s(a.size() + b.size(), 0);
    for (size_t j = 0; j < b.size(); ++j) {
        if (b[j] == 0)
            continue;
        int64_t over = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            // At most 999 + 999 × 999 + 999 = 999999, so the carry to the next group stays below
            // 1000.
            const int64_t v = s[i + j] + int64_t(a[i]) * b[j] + over;
            s[i + j] = v % basis;
            over = v / basis;
        }
        // Earlier rows have not reached group j + a.size() yet, so it is still 0 and takes the
        // whole carry; the index stays inside the a.size() + b.size() groups.
        for (size_t k = j + a.size(); over > 0; ++k) {
            const int64_t v = s[k] + over;
            s[k] = v % basis;
            over = v / basis;
        }
    }
    groepen_t r(s.begin(), s.end());
    kort(r);
    return r;
}

// |a| × d for 0 <= d < 1000.
groepen_t maalklein(const groepen_t& a, int32_t d)
{
    groepen_t r(a.size() + 1, 0);
    int64_t over = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int64_t v = int64_t(a[i]) * d + over;
        r[i] = static_cast<int32_t>(v % basis);
        over = v / basis;
    }
    r[a.size()] = static_cast<int32_t>(over);
    kort(r);
    return r;
}

// Long division of normalised magnitudes, one base-1000 digit at a time,
// each found by bisection on 0..999; b is not zero.
groepen_t deelgrootte(const groepen_t& a, const groepen_t& b)
{
    groepen_t q(a.size(), 0);
    groepen_t rest{0};
    for (size_t i = a.size(); i-- > 0;) {
        // Moves the remainder up one group and brings in the next group of a. For 1234567 / 89 the
        // remainders are 1, 1234 and 77567, giving the digits 0, 13 and 871, so the quotient is
        // 13871.
        rest.insert(rest.begin(), a[i]);
        // A remainder of 0 would otherwise keep a zero group at the top and upset the length test
        // in `vergelijk`.
        kort(rest);
        int32_t laag = 0, hoog = basis - 1;
        while (laag < hoog) {
            // Rounded up on purpose: with laag = 4 and hoog = 5 a midpoint rounded down would be 4
            // again and the loop would not end.
            const int32_t m = (laag + hoog + 1) / 2;
            if (vergelijk(maalklein(b, m), rest) <= 0)
                laag = m;
            else
                hoog = m - 1;
        }
        if (laag > 0)
            rest = trekaf(rest, maalklein(b, laag));
        q[i] = laag;
    }
    kort(q);
    return q;
}

// The way results get their sign: zero becomes positive whatever the caller passes, so callers may
// compare signs without a special case.
tverylongint uitgroepen(groepen_t g, bool positief)
{
    tverylongint r;
    kort(g);
    r.groepen = std::move(g);
    r.positief = positief || nul(r.groepen);
    return r;
}

// Groups of a text of decimal digits.
groepen_t uitcijfers(const std::string& cijfers)
{
    groepen_t g;
    for (size_t eind = cijfers.size(); eind > 0; eind -= std::min<size_t>(3, eind)) {
        // Cuts from the right, so only the top group can have fewer than three digits: "1234567"
        // gives 567, 234, 1. An empty text ends as the single group 0.
        const size_t begin = eind >= 3 ? eind - 3 : 0;
        g.push_back(std::atoi(cijfers.substr(begin, eind - begin).c_str()));
        if (begin == 0)
            break;
    }
    kort(g);
    return g;
}

// Integer digits of x >= 2^64: the shortest mantissa that reads back as x,
// with zeros down to the units.
std::string groteintcijfers(ext x)
{
    char buf[64];
    // Tries ever more digits until the text reads back as x. For 1e20 one digit is enough: "1e+20"
    // gives mantissa "1" and length 21, so twenty zeros follow.
    for (int p = 1; p <= maxcijfers; ++p) {
        std::snprintf(buf, sizeof buf, "%.*Le", p - 1, x);
        if (std::strtold(buf, nullptr) == x || p == maxcijfers)
            break;
    }
    // buf is "d.ddde+XX"
    const std::string s(buf);
    const size_t e = s.find('e');
    std::string mantisse;
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            mantisse += s[i];
    const long exponent = std::strtol(s.c_str() + e + 1, nullptr, 10);
    const size_t lengte = static_cast<size_t>(exponent) + 1;
    // With 21 digits the mantissa can be longer than a 20-digit integer part; the surplus digits
    // are fractions and are cut off.
    if (mantisse.size() >= lengte)
        return mantisse.substr(0, lengte);
    return mantisse + std::string(lengte - mantisse.size(), '0');
}

} // namespace

// Built by repeated multiplication. Up to 1000^9 the powers fit a 64-bit mantissa exactly; higher
// ones are rounded.
const std::array<ext, 101> machtenvan1000 = [] {
    std::array<ext, 101> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * basis;
    return t;
}();

tverylongint tverylongint::Create(int32_t n)
{
    // Widened before taking the absolute value, because that of -2147483648 does not fit in 32
    // bits.
    const int64_t m = std::llabs(int64_t(n));
    return uitgroepen(uitcijfers(std::to_string(m)), n >= 0);
}

tverylongint tverylongint::createnul() { return tverylongint(); }

tverylongint tverylongint::createwaarde(ext x)
{
    checkedFinite(x);
    const bool positief = x >= 0;
    x = std::fabs(x);
    if (x < 0.5L)
        return createnul();
    // The small addition catches rounding just below a whole number: 2.999999995 becomes 3, while
    // 2.9 stays 2.
    const ext heel = std::floor(x + sneeuwgrens);
    const std::string cijfers =
        heel < grens64 ? std::to_string(static_cast<unsigned long long>(heel)) : groteintcijfers(heel);
    return uitgroepen(uitcijfers(cijfers), positief);
}

// Splits l into k whole groups and a rest r, so that e^l = e^r × 1000^k and only e^r is computed
// as a real. For l = 100, k = 12 and r is about 17.107, so the groups of e^17.107 get twelve zero
// groups below them.
tverylongint tverylongint::createreal(ext l)
{
    checkedFinite(l);
    if (l < grensreal)
        return createwaarde(checkedExp(l));
    const ext kk = std::trunc((l - kernreal) / (3 * ln10));
    // Tested while still a real, since a huge kk would not fit the 32-bit integer it is cast to
    // next.
    if (kk > maxgroepen)
        throw OverflowError(tekstGetalOverloop);
    const int32_t k = static_cast<int32_t>(kk);
    const ext r = l - 3 * kk * ln10;
    tverylongint v = createwaarde(std::exp(r));
    if (!v.isnul())
        v.groepen.insert(v.groepen.begin(), static_cast<size_t>(k), 0);
    v.positief = true;
    return v;
}

tverylongint tverylongint::optellen(const tverylongint& a, const tverylongint& b)
{
    const groepen_t x = grootte(a), y = grootte(b);
    // A zero counts as positive even when its flag says otherwise, which `aftrekken` relies on
    // when it flips the sign of a zero b.
    const bool pa = a.positief || nul(x), pb = b.positief || nul(y);
    if (pa == pb)
        return uitgroepen(telop(x, y), pa);
    const int c = vergelijk(x, y);
    if (c == 0)
        return createnul();
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: 5 +
    // (-8) gives 8 - 5 with the sign of -8, so -3.
    return c > 0 ? uitgroepen(trekaf(x, y), pa) : uitgroepen(trekaf(y, x), pb);
}

tverylongint tverylongint::aftrekken(const tverylongint& a, const tverylongint& b)
{
    tverylongint m = b;
    m.positief = !b.positief;
    return optellen(a, m);
}

tverylongint tverylongint::vermenigvuldig(const tverylongint& a, const tverylongint& b)
{
    const groepen_t x = grootte(a), y = grootte(b);
    // A product never has more groups than its factors together, so this bounds the result before
    // any work is done. It can also refuse a product that would end exactly one group lower.
    if (x.size() + y.size() > static_cast<size_t>(maxgroepen))
        throw OverflowError(tekstGetalOverloop);
    return uitgroepen(maal(x, y), a.positief == b.positief);
}

tverylongint tverylongint::vermenigvuldiggroep(const tverylongint& a, int32_t j, int32_t g)
{
    if (j < 0 || j > maxgroepen)
        throw RangeError("groep buiten bereik");
    const int64_t mg = std::llabs(int64_t(g));
    tverylongint r;
    r.groepen.assign(a.groepen.size() + static_cast<size_t>(j) + 1, 0);
    // Groups grow to 999 × |g| here; for the factorials, with g up to 10000, that is at most
    // 9990000.
    for (size_t i = 0; i < a.groepen.size(); ++i)
        r.groepen[i + static_cast<size_t>(j)] = checkedInt32(int64_t(a.groepen[i]) * mg);
    r.positief = (g >= 0) == a.positief || g == 0 || nul(a.groepen);
    return r;
}

void tverylongint::deel(const tverylongint& a, const tverylongint& b, tverylongint& q)
{
    // Both magnitudes are copied before q is written, so q may be the same object as a or b.
    const groepen_t x = grootte(a), y = grootte(b);
    if (nul(y)) {
        q = createnul();
        return;
    }
    // Dividing magnitudes and adding the sign afterwards truncates toward zero: 7 / -2 gives -3.
    q = uitgroepen(deelgrootte(x, y), a.positief == b.positief);
}

ext tverylongint::alsreal() const
{
    const groepen_t g = grootte(*this);
    ext s = 0;
    if (g.size() <= exactegroepen) {
        for (size_t i = 0; i < g.size(); ++i)
            s += g[i] * machtenvan1000[i];
        return checkedLog(s);
    }
    // The top group counts as units and each lower one as a thousandth of the one above; the h
    // groups dropped from the scale return as 3h ln 10. For 1000^20 the sum is 1 and the result 60
    // ln 10.
    const size_t h = g.size() - 1;
    ext f = 1;
    for (int t = 0; t < leidendegroepen; ++t) {
        s += g[h - t] * f;
        f /= basis;
    }
    return checkedLog(s) + 3 * static_cast<ext>(h) * ln10;
}

void tverylongint::alstekst(std::string& tekst) const
{
    const groepen_t g = grootte(*this);
    std::string s;
    char buf[8];
    for (size_t i = g.size(); i-- > 0;) {
        std::snprintf(buf, sizeof buf, " %03d", static_cast<int>(g[i]));
        s += buf;
    }
    // Every group was written with three digits, so " 001 234 567" loses its leading blanks and
    // zeros here; a text of only those is zero.
    const size_t eerste = s.find_first_not_of(" 0");
    s = eerste == std::string::npos ? "0" : s.substr(eerste);
    // "1 234" has five characters and becomes "1234"; "12 345" has six and keeps its blank.
    if (s.size() < 6) {
        const size_t spatie = s.find(' ');
        if (spatie != std::string::npos)
            s.erase(spatie, 1);
    }
    tekst = positief || nul(g) ? s : "-" + s;
}

std::string tverylongint::alstekst() const
{
    std::string s;
    alstekst(s);
    return s;
}

// Trims and corrects the sign of zero, but does not carry groups of 1000 and more.
void tverylongint::normaliseer()
{
    kort(groepen);
    if (nul(groepen))
        positief = true;
}

void tverylongint::verwerkoverdracht()
{
    draag(groepen);
    normaliseer();
}

bool tverylongint::isnul() const { return nul(groepen); }

const tverylongint& faculteiten(int32_t n)
{
    // A deque keeps earlier references valid while the table grows.
    static std::deque<tverylongint> tabel;
    if (n < 0 || n > 10000)
        throw RangeError("faculteit buiten bereik");
    if (tabel.empty())
        tabel.push_back(tverylongint::Create(1));
    // Entry i is entry i - 1 times i, starting from 0! = 1, so asking for a large n also fills in
    // all smaller ones.
    while (int32_t(tabel.size()) <= n) {
        const int32_t i = int32_t(tabel.size());
        tverylongint f = tverylongint::vermenigvuldiggroep(tabel.back(), 0, i);
        // Must come before the entry is stored, or the groups would keep growing with each factor
        // until they no longer fit 32 bits. For 7! the group 5040 becomes {40, 5}.
        f.verwerkoverdracht();
        tabel.push_back(std::move(f));
    }
    return tabel[size_t(n)];
}
