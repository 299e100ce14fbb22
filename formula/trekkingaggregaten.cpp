/*
 * Reduces the draws of one experiment to a single value: a count, sum, mean, spread, extreme,
 * quantile or shape measure. The stack form of voertrekkingaggregaatuit pops the bounds,
 * bepaaltrekkinggrenzen turns them into a range of variable indices, and the other form runs the
 * body over that range and reduces what it yields. The body may fold sums, means and counts
 * itself; otherwise the values collect in the caller's scratch vector. Separately, zoeklichaam
 * walks the byte code to find where a body ends. Both globals are read when a range is worked out,
 * so they must be set by then.
 */
#include "formula/trekkingaggregaten.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/statistiek.h"
#include "core/vars.h"
#include "core/profile/instelobject.h"

// While this is 0 every range comes out empty, whatever eerstetrekking holds.
int32_t aantaltrekkingen = 0;
int32_t eerstetrekking = -1;

bool istrekkingcode(uint8_t op)
{
    switch (op) {
    case opaggregaat: case opgemdeel: case opsddeel: case opmaxtrekking: case opmintrekking: case opsomdeel:
    case opuniek: case opq1: case opq3: case opmediaan: case opmeddeel: case opq1deel: case opq3deel:
    case opscheefheiddeel: case opkurtosisdeel:
        return true;
    default:
        return false;
    }
}

namespace {
// Highest variable index a reference can carry: (b2 - 1) * 200 + b1 - 1.
constexpr int64_t hoogstevariabele = 254 * 200 + 199;

int64_t rond(ext x)
{
    // Keeps the casts below within int64_t, with room left to add eerstetrekking afterwards.
    constexpr ext grens = 4e18L;
    const ext y = std::clamp(x, -grens, grens);
    // The bounds are whole numbers nearly always, and nearbyint saves and
    // restores the whole FPU state: a whole bound is taken as it is.
    const auto t = static_cast<int64_t>(y);
    if (static_cast<ext>(t) == y)
        return t;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int64_t>(std::nearbyint(y));
}

// These ops have two bounds on the stack, which the stack form pops; an op missing here would
// leave them there.
bool heeftgrenzen(uint8_t op)
{
    return op == opaggregaat || op == opgemdeel || op == opsddeel || op == opsomdeel || op == opscheefheiddeel ||
           op == opkurtosisdeel || op == opmeddeel || op == opq1deel || op == opq3deel;
}

// Median and quartiles of sorted values by the quartile rule of the profile.
void mediaanenkwartielen(const std::vector<ext>& w, ext& mediaan, ext& q1, ext& q3)
{
    const auto n = static_cast<int32_t>(w.size());
    if (n < 3) {
        // For n = 2 this averages w[0] and w[1]; for n = 1 both indices are 0. An empty vector
        // must not get here.
        mediaan = (w[static_cast<size_t>((n - 1) / 2)] + w[static_cast<size_t>(n / 2)]) / 2;
        q1 = w.front();
        q3 = w.back();
        return;
    }
    berekenkwartielen([&](int64_t i) { return w[static_cast<size_t>(i)]; }, 0, n - 1, actiefprofiel->selbol_kwartned,
                      mediaan, q1, q3);
}

// Sample skewness (g1 with the factor sqrt(n (n - 1)) / (n - 2)) or excess
// kurtosis ((n - 1) / ((n - 2)(n - 3)) ((n + 1) g2 + 6)) from the moments
// about the mean; 0 when every value is equal.
ext scheefofkurtosis(const std::vector<ext>& w, bool kurtosis)
{
    const ext n = static_cast<ext>(w.size());
    ext som = 0;
    for (ext x : w)
        som += x;
    const ext m = som / n;
    ext s2 = 0, s3 = 0, s4 = 0;
    for (ext x : w) {
        const ext d = x - m;
        s2 += d * d;
        s3 += d * d * d;
        s4 += d * d * d * d;
    }
    if (s2 <= 0)
        return 0;
    // Two unequal values make n - 2 zero; the non-finite outcome is reported as rekenfout by the
    // caller. The kurtosis below does the same for two or three values.
    if (!kurtosis)
        return std::sqrt(n) * s3 / (s2 * std::sqrt(s2)) * std::sqrt(n * (n - 1)) / (n - 2);
    // For 1, 2, 3, 4, 5: s2 = 10 and s4 = 34, so g2 = 1.7 - 3 = -1.3 and the result is 4 / 6 * (6
    // * -1.3 + 6) = -1.2.
    return (n - 1) / ((n - 2) * (n - 3)) * ((n + 1) * (n * s4 / (s2 * s2) - 3) + 6);
}

// Needs at least one value. The order statistics sort w in place, so the draw order is lost
// afterwards.
ext berekenresultaat(uint8_t op, std::vector<ext>& w)
{
    const auto n = static_cast<int32_t>(w.size());
    switch (op) {
    case opaggregaat:
        return static_cast<ext>(std::count_if(w.begin(), w.end(), [](ext x) { return x != 0; }));
    case opsomdeel:
    case opgemdeel: {
        ext som = 0;
        for (ext x : w)
            som += x;
        return op == opsomdeel ? som : som / n;
    }
    case opsddeel: {
        // Deviations from the mean keep every digit when the draws share a large offset.
        ext som = 0;
        for (ext x : w)
            som += x;
        const ext m = som / n;
        ext kwadraten = 0;
        for (ext x : w)
            kwadraten += (x - m) * (x - m);
        return berekensd(n, 0, kwadraten);
    }
    case opscheefheiddeel:
    case opkurtosisdeel:
        return scheefofkurtosis(w, op == opkurtosisdeel);
    case opmaxtrekking:
        return *std::max_element(w.begin(), w.end());
    case opmintrekking:
        return *std::min_element(w.begin(), w.end());
    default:
        break;
    }
    std::sort(w.begin(), w.end());
    if (op == opuniek) {
        // Sorting puts equal values side by side, so each change starts a new one: 3, 1, 3 becomes
        // 1, 3, 3 and counts 2.
        int32_t k = 1;
        for (size_t i = 1; i < w.size(); ++i)
            if (w[i] != w[i - 1])
                ++k;
        return k;
    }
    ext mediaan, q1, q3;
    mediaanenkwartielen(w, mediaan, q1, q3);
    if (op == opq1 || op == opq1deel)
        return q1;
    if (op == opq3 || op == opq3deel)
        return q3;
    return mediaan;
}
} // namespace

// Appends to trekkingen without clearing it, so a false result can leave offsets behind while
// einde stays unset.
bool zoeklichaam(const uint8_t* code, size_t lengte, size_t pos, size_t& einde, std::vector<size_t>& trekkingen)
{
    int diepte = 0;
    size_t q = pos + 1;
    while (q < lengte && code[q] != 0) {
        const uint8_t b = code[q];
        if (b == opoverslaan) {
            if (diepte == 0) {
                einde = q;
                return true;
            }
            --diepte;
            ++q;
        } else if (istrekkingcode(b)) {
            ++diepte;
            ++q;
        } else if (b == opvariabele) {
            // Operand bytes are stepped over, since one could otherwise pass for an end mark, a
            // nested aggregate or the closing 0.
            q += 3;
        } else if (b == optrekking) {
            if (diepte == 0)
                trekkingen.push_back(q - pos - 1);
            q += 3;
        } else if (b == opspringnul || b == opspring || b == opberekend) {
            q += 2;
        } else {
            ++q;
        }
    }
    return false;
}

ttrekkinggrenzen bepaaltrekkinggrenzen(uint8_t op, ext lo, ext hi)
{
    const int64_t g = aantaltrekkingen;
    int64_t eerste = 0, laatste = g - 1;
    if (op == opmeddeel || op == opq1deel || op == opq3deel) {
        // Bounds count from 1 and indices from 0. Here rounding comes first and clamping to the
        // existing draws second.
        eerste = std::max<int64_t>(rond(lo - 1), 0);
        laatste = std::min<int64_t>(rond(hi - 1), g - 1);
    } else if (heeftgrenzen(op)) {
        // As fmin, a NaN bound giving g, without its library call.
        const ext gg = static_cast<ext>(g);
        laatste = rond((hi < gg ? hi : gg) - 1);
        // A NaN lo fails the test and starts at the first draw. With 10 draws, eerstetrekking 5
        // and bounds 3..20, eerste is 2 and laatste 9, giving variables 7..14.
        eerste = lo > 0.5L ? rond(lo - 1) : 0;
    }
    ttrekkinggrenzen t;
    // Tested before the variable index, so an empty range stays leeg and never turns into mislukt.
    if (eerste > laatste)
        return t;
    // The draws run in order until one names no variable; those before it still run.
    const int64_t van = eerste + eerstetrekking;
    if (van < 0 || van > hoogstevariabele) {
        t.soort = ttrekkinggrenzen::mislukt;
        return t;
    }
    const int64_t tot = std::min<int64_t>(laatste + eerstetrekking, hoogstevariabele);
    t.soort = ttrekkinggrenzen::reeks;
    t.van = static_cast<int32_t>(van);
    t.tot = static_cast<int32_t>(tot);
    t.afgekapt = laatste + eerstetrekking > tot;
    return t;
}

taggregaatuitkomst voertrekkingaggregaatuit(uint8_t op, const ttrekkinggrenzen& grenzen, ext& r, bool& gelukt,
                                            std::vector<ext>& waarden, tlichaam& lichaam)
{
    if (grenzen.soort == ttrekkinggrenzen::mislukt)
        return taggregaatuitkomst::mislukt;
    // The scratch vector may still hold the values of an earlier aggregate.
    waarden.clear();
    bool ontbreekt = false;
    // A sum or a count is made as the values come, when the body can.
    bool gevouwen = false;
    ext gevouwenuitkomst = 0;
    int64_t aantal = 0;
    if (grenzen.soort == ttrekkinggrenzen::reeks) {
        const int32_t v = grenzen.van, t = grenzen.tot;
        if (op == opsomdeel || op == opgemdeel || op == opaggregaat)
            gevouwen = lichaam.vouw(op == opaggregaat ? tlichaam::tvouw::tel : tlichaam::tvouw::som, v, t,
                                    gevouwenuitkomst, ontbreekt, gelukt);
        if (!gevouwen)
            ontbreekt = lichaam.evalueer(v, t, waarden, gelukt);
        // Either way one value per draw.
        aantal = gevouwen ? int64_t(t) - v + 1 : static_cast<int64_t>(waarden.size());
        // Checked only after the body has run, because the draws that can be named must still be
        // evaluated; r is left untouched.
        if (grenzen.afgekapt)
            return taggregaatuitkomst::mislukt;
    }

    if (gevouwen)
        return gevouwenresultaat(op, gevouwenuitkomst, aantal, ontbreekt, gelukt, r);
    // An empty range or a missing value still counts as goed, with ontbrekend as the result. After
    // rekenfout r may be non-finite, so read it only on goed.
    r = ontbrekend;
    if (gelukt && !ontbreekt && aantal > 0) {
        r = berekenresultaat(op, waarden);
        if (!std::isfinite(r))
            return taggregaatuitkomst::rekenfout;
    }
    return gelukt ? taggregaatuitkomst::goed : taggregaatuitkomst::mislukt;
}

taggregaatuitkomst voertrekkingaggregaatuit(uint8_t op, ext* stapel, int& sp, bool& gelukt, std::vector<ext>& waarden,
                                            tlichaam& lichaam)
{
    ext lo = 0, hi = 0;
    if (heeftgrenzen(op)) {
        if (sp < 2)
            return taggregaatuitkomst::mislukt;
        // The upper bound was pushed last and lies on top. Both are popped before the body runs
        // and stay popped if it fails.
        hi = stapel[sp];
        lo = stapel[sp - 1];
        sp -= 2;
    } else if (sp >= 25) {
        // Without bounds to pop, the result needs a new position, and 25 is the last one.
        return taggregaatuitkomst::rekenfout;
    }
    ext r = ontbrekend;
    const taggregaatuitkomst u = voertrekkingaggregaatuit(op, bepaaltrekkinggrenzen(op, lo, hi), r, gelukt, waarden,
                                                          lichaam);
    if (u == taggregaatuitkomst::goed)
        stapel[++sp] = r;
    return u;
}
