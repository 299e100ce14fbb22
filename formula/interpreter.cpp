#include "formula/interpreter.h"

#include <cmath>

#include "core/base/errors.h"
#include "core/setup.h"
#include "core/specfun.h"
#include "core/vars.h"
#include "formula/scanner.h"
#include "formula/trekkingaggregaten.h"
#include "formula/trekkingen.h"

namespace {
constexpr int stapeldiepte = 25;
// fac is defined below 30 only.
constexpr ext facgrens = 30;
// Whole arguments up to this size of perm and comb are multiplied out exactly.
constexpr ext exactegrens = 5000;

constexpr ext tweetot63 = 9223372036854775808.0L;

// From 2^63 on every 80-bit real is whole (64-bit mantissa).
bool isgeheel(ext x)
{
    return !(std::fabs(x) < tweetot63) || static_cast<ext>(static_cast<int64_t>(x)) == x;
}

ext faculteit(ext x)
{
    if (isgeheel(x)) {
        ext r = 1;
        for (int i = 2; i <= static_cast<int>(x); ++i)
            r *= i;
        return r;
    }
    return std::exp(gammln(x + 1));
}

// a! / (a - b)!
ext permutaties(ext a, ext b)
{
    if (isgeheel(a) && isgeheel(b) && b <= exactegrens) {
        if (b > a)
            return 0;
        ext r = 1;
        for (ext i = 0; i < b && std::isfinite(r); ++i)
            r *= a - i;
        return r;
    }
    return std::exp(gammln(a + 1) - gammln(a - b + 1));
}

// a! / (b! (a - b)!)
ext combinaties(ext a, ext b)
{
    if (isgeheel(a) && isgeheel(b) && b <= a && std::fmin(b, a - b) <= exactegrens) {
        const ext k = std::fmin(b, a - b);
        ext r = 1;
        for (ext i = 1; i <= k && std::isfinite(r); ++i)
            r = r * (a - k + i) / i;
        return r;
    }
    if (isgeheel(a) && isgeheel(b) && b > a)
        return 0;
    return std::exp(gammln(a + 1) - gammln(b + 1) - gammln(a - b + 1));
}

// code(x; lo1; hi1; c1; lo2; hi2; c2 ...): the code of the first closed range
// that holds x, else x itself.
bool hercodeer(const ext* w, int32_t n, ext& r)
{
    if (n < 3 || n % 3 != 0)
        return false;
    r = w[0];
    for (int32_t i = 1; i + 2 <= n; i += 3)
        if (w[0] >= w[i] && w[0] <= w[i + 1]) {
            r = w[i + 2];
            break;
        }
    return true;
}

enum class Stop { geen, mislukt, rekenfout };

class Evaluatie {
public:
    Evaluatie(const std::string& code, const tformulecontext& c, bool& gelukt)
        : b_(reinterpret_cast<const uint8_t*>(code.data())), n_(code.size()), c_(c), gelukt_(gelukt)
    {
    }

    ext voeruit()
    {
        const Stop s = loop();
        if (s == Stop::mislukt)
            gelukt_ = false;
        if (s != Stop::geen || !gelukt_)
            return ontbrekend;
        if (sp_ < 1) {
            gelukt_ = false;
            return ontbrekend;
        }
        return st_[1];
    }

private:
    bool duw(ext x)
    {
        if (sp_ >= stapeldiepte)
            return false;
        st_[++sp_] = x;
        return true;
    }

    Stop leesvariabele(int32_t i, ext& x)
    {
        if (i == recordnummervariabele) {
            x = c_.recordnummer;
            return Stop::geen;
        }
        const auto& lijst = c_.setup.variabelen->items();
        if (i < 0 || i >= static_cast<int32_t>(lijst.size()))
            return Stop::mislukt;
        const tvariabele& v = *lijst[static_cast<size_t>(i)];
        c_.setup.leeswaarde(v, c_.record, c_.werkcel);
        switch (v.soort) {
        case soortgeheel:
        case soortcategorie:
            x = c_.werkcel.intwaarde == ontbrekendint ? ontbrekend : static_cast<ext>(c_.werkcel.intwaarde);
            return Stop::geen;
        case soortreal:
            x = std::isfinite(c_.werkcel.realwaarde) ? c_.werkcel.realwaarde : ontbrekend;
            return Stop::geen;
        default:
            // Only a design changed after compiling can bring a text here.
            return Stop::mislukt;
        }
    }

    // One instance per opcode, so each case of the main loop is straight code.
    template <uint8_t op>
    Stop binair()
    {
        if (sp_ < 2)
            return Stop::mislukt;
        const ext y = st_[sp_--];
        ext& x = st_[sp_];
        if (x == ontbrekend || y == ontbrekend)
            return Stop::mislukt;
        ext r;
        switch (op) {
        case opaftrekken: r = x - y; break;
        case opoptellen: r = x + y; break;
        case opvermenigvuldigen: r = x * y; break;
        case opdelen: r = x / y; break;
        case opmacht: r = machtsverheffen(x, y); break;
        case opgelijk: r = x == y; break;
        case opkleiner: r = x < y; break;
        case opgroter: r = x > y; break;
        case opkleinergelijk: r = x <= y; break;
        case opgrotergelijk: r = x >= y; break;
        case opongelijk: r = x != y; break;
        case open_: r = x != 0 && y != 0; break;
        case opof: r = x != 0 || y != 0; break;
        case opperm:
        case opcomb:
            sep_ = 0;
            if (x < 0 || y < 0)
                return Stop::mislukt;
            r = op == opperm ? permutaties(x, y) : combinaties(x, y);
            break;
        case opbinomiaal:
            sep_ = 0;
            r = binomiaalgetal(x, y);
            break;
        case opnorm: {
            sep_ = 0;
            bool ok = true;
            r = normaletrekking(x, y, ok);
            if (!ok)
                return Stop::mislukt;
            break;
        }
        default:
            return Stop::mislukt;
        }
        if (!std::isfinite(r))
            return Stop::rekenfout;
        x = r;
        return Stop::geen;
    }

    template <uint8_t op>
    Stop unair()
    {
        if (sp_ < 1)
            return Stop::mislukt;
        ext& x = st_[sp_];
        ext r;
        switch (op) {
        case opabs: r = std::fabs(x); break;
        case opsin: r = std::sin(x); break;
        case opcos: r = std::cos(x); break;
        case optan: r = std::sin(x) / std::cos(x); break;
        case opcot: r = std::cos(x) / std::sin(x); break;
        case opexp: r = std::exp(x); break;
        case opln: r = std::log(x); break;
        case oplog: r = std::log(x) / std::log(10.0L); break;
        case opwortel: r = std::sqrt(x); break;
        case opkwadraat: r = x * x; break;
        case opsgn: r = x == ontbrekend ? ontbrekend : x > 0 ? 1 : x < 0 ? -1 : 0; break;
        case opint: r = std::floor(x); break;
        case opnegatief: r = -x; break;
        case opniet: r = x == 0; break;
        case opfac:
            if (!(x >= 0 && x < facgrens))
                return Stop::mislukt;
            r = faculteit(x);
            break;
        case oppoisson: r = poissongetal(x); break;
        case opbernouilli: r = bernoulligetal(x); break;
        case oprandom: r = randomgetal(x); break;
        case opuniform: r = uniformgetal(x); break;
        case opexponentieel: {
            bool ok = true;
            r = exponentieelgetal(x, ok);
            if (!ok)
                return Stop::mislukt;
            break;
        }
        default:
            return Stop::mislukt;
        }
        if (!std::isfinite(r))
            return Stop::rekenfout;
        x = r;
        return Stop::geen;
    }

    // min, max and code over the separator count's arguments.
    Stop nair(uint8_t op)
    {
        const int32_t n = sep_;
        sep_ = 0;
        if (n < 0 || sp_ < n + 1)
            return Stop::mislukt;
        sp_ -= n;
        ext* w = &st_[sp_];
        ext r = w[0];
        if (op == opmin) {
            for (int32_t i = 1; i <= n; ++i)
                r = std::fmin(r, w[i]);
        } else if (op == opmax) {
            for (int32_t i = 1; i <= n; ++i)
                r = std::fmax(r, w[i]);
        } else if (!hercodeer(w, n, r)) {
            return Stop::mislukt;
        }
        w[0] = r;
        return Stop::geen;
    }

    // The record-number range: 1 inside [lo, hi], else the formula is missing.
    Stop recordbereik()
    {
        sep_ = 0;
        if (sp_ < 2)
            return Stop::mislukt;
        const ext hi = st_[sp_];
        if (c_.recordnummer > hi)
            return Stop::mislukt;
        const ext lo = st_[sp_ - 1];
        if (c_.recordnummer < lo)
            return Stop::mislukt;
        st_[--sp_] = 1;
        return Stop::geen;
    }

    Stop loop()
    {
        for (size_t p = 0; p < n_; ++p) {
            const uint8_t op = b_[p];
            if (op == 0)
                break;
            if (op <= maxconstanten) {
                if (!duw(c_.constanten[op]))
                    return Stop::rekenfout;
                continue;
            }
            Stop s = Stop::geen;
            switch (op) {
            case opvariabele: {
                if (p + 2 >= n_)
                    return Stop::mislukt;
                ext x;
                s = leesvariabele(::leesvariabele(b_[p + 1], b_[p + 2]), x);
                p += 2;
                if (s == Stop::geen && !duw(x))
                    s = Stop::rekenfout;
                break;
            }
            case ope:
                if (!duw(std::exp(1.0L)))
                    s = Stop::rekenfout;
                break;
            case opnvar:
                if (!duw(aantaltrekkingen))
                    s = Stop::rekenfout;
                break;
            case opaftrekken: s = binair<opaftrekken>(); break;
            case opoptellen: s = binair<opoptellen>(); break;
            case opvermenigvuldigen: s = binair<opvermenigvuldigen>(); break;
            case opdelen: s = binair<opdelen>(); break;
            case opmacht: s = binair<opmacht>(); break;
            case opgelijk: s = binair<opgelijk>(); break;
            case opgroter: s = binair<opgroter>(); break;
            case opkleiner: s = binair<opkleiner>(); break;
            case open_: s = binair<open_>(); break;
            case opof: s = binair<opof>(); break;
            case opkleinergelijk: s = binair<opkleinergelijk>(); break;
            case opgrotergelijk: s = binair<opgrotergelijk>(); break;
            case opongelijk: s = binair<opongelijk>(); break;
            case opbinomiaal: s = binair<opbinomiaal>(); break;
            case opperm: s = binair<opperm>(); break;
            case opcomb: s = binair<opcomb>(); break;
            case opnorm: s = binair<opnorm>(); break;
            case opabs: s = unair<opabs>(); break;
            case opsin: s = unair<opsin>(); break;
            case opcos: s = unair<opcos>(); break;
            case optan: s = unair<optan>(); break;
            case opcot: s = unair<opcot>(); break;
            case opexp: s = unair<opexp>(); break;
            case opln: s = unair<opln>(); break;
            case oplog: s = unair<oplog>(); break;
            case opwortel: s = unair<opwortel>(); break;
            case opkwadraat: s = unair<opkwadraat>(); break;
            case opsgn: s = unair<opsgn>(); break;
            case opint: s = unair<opint>(); break;
            case opnegatief: s = unair<opnegatief>(); break;
            case opniet: s = unair<opniet>(); break;
            case opfac: s = unair<opfac>(); break;
            case oppoisson: s = unair<oppoisson>(); break;
            case opbernouilli: s = unair<opbernouilli>(); break;
            case oprandom: s = unair<oprandom>(); break;
            case opuniform: s = unair<opuniform>(); break;
            case opexponentieel: s = unair<opexponentieel>(); break;
            case opmin: case opmax: case opcode_:
                s = nair(op);
                break;
            case opscheiding:
                ++sep_;
                break;
            case oprecordbereik:
                s = recordbereik();
                break;
            case opspringnul: {
                if (sp_ < 1 || p + 1 >= n_)
                    return Stop::mislukt;
                const ext x = st_[sp_--];
                p += x == 0 ? b_[p + 1] : 1;
                break;
            }
            case opspring:
            case opberekend:
                if (p + 1 >= n_)
                    return Stop::mislukt;
                p += b_[p + 1];
                break;
            case opoverslaan:
                ++p;
                break;
            default:
                if (istrekkingcode(op)) {
                    switch (voertrekkingaggregaatuit(b_, n_, p, st_, sp_, gelukt_, c_)) {
                    case taggregaatuitkomst::goed:
                        if (!gelukt_)
                            s = Stop::mislukt;
                        break;
                    case taggregaatuitkomst::mislukt: s = Stop::mislukt; break;
                    case taggregaatuitkomst::rekenfout: s = Stop::rekenfout; break;
                    }
                }
                // Every other opcode has no action of its own.
                break;
            }
            if (s != Stop::geen)
                return s;
        }
        return Stop::geen;
    }

    const uint8_t* b_;
    size_t n_;
    const tformulecontext& c_;
    bool& gelukt_;
    ext st_[stapeldiepte + 1];  // filled by pushes only
    int sp_ = 0;
    int32_t sep_ = 0;
};
} // namespace

ext machtsverheffen(ext a, ext b)
{
    // The common small whole exponents without a rounding of b.
    if (b == 2)
        return std::isfinite(a * a) ? a * a : ontbrekend;
    if (b == 1)
        return a;
    if (!isgeheel(b)) {
        if (a == 0 && b > 0)
            return 0;
        const ext r = std::exp(b * std::log(a));
        return std::isfinite(r) ? r : ontbrekend;
    }
    ext e = std::fabs(b);
    ext r = 1;
    if (e < tweetot63) {
        for (auto k = static_cast<uint64_t>(e); k != 0;) {
            if (k & 1)
                r *= a;
            k >>= 1;
            if (k != 0)
                a *= a;
        }
    } else {
        while (e != 0 && std::isfinite(r)) {
            if (std::fmod(e, 2) == 1)
                r *= a;
            e = std::floor(e / 2);
            if (e != 0)
                a *= a;
        }
    }
    if (!std::isfinite(r))
        return ontbrekend;
    if (b < 0) {
        if (r == 0)
            return ontbrekend;
        r = 1 / r;
    }
    return std::isfinite(r) ? r : ontbrekend;
}

ext evalueerformule(const std::string& code, const tconstanten& constanten, bool& gelukt, const tsetup& setup,
                    tgegrecord& werkcel, const tpersoon* record, ext recordnummer)
{
    gelukt = true;
    const tformulecontext c{constanten, setup, werkcel, record, recordnummer};
    try {
        Evaluatie e(code, c, gelukt);
        return e.voeruit();
    } catch (const OverflowError&) {
        return ontbrekend;
    } catch (const std::exception&) {
        gelukt = false;
        return ontbrekend;
    }
}
