/*
 * Weighs empty seats against bought-off passengers when a flight is overbooked, by formula and by
 * simulation. The free functions approximate the number of passengers who turn up by a normal
 * distribution, give the expected cost for x extra bookings, look for the cheapest x and turn the
 * cost curve into pixels. tvluchten draws flights ticket by ticket and stores only how many
 * passengers turned up; the grid derives the rest from that number and the current settings, so
 * these must stay the same during a run.
 */
#include "modules/simulations/reserveringen.h"

#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/numbertext.h"
#include "core/toeval.h"

namespace {

// 1 / sqrt(2 pi).
const ext vluchtK = std::sqrt(0.15915494309189535L);

// The standard normal density at z.
ext vluchtf(ext z) { return vluchtK * vluchtexpo(-z * z / 2); }

}  // namespace

// At most 99, so the chance of turning up stays at least 0.01 and vluchtbereik() can divide by 100
// - q.
int32_t vluchtbeperkq(int32_t q) { return std::clamp(q, 0, 99); }

// The standard normal distribution function. The polynomial gives the upper tail for |z|, and a
// negative z follows by symmetry; z = 0 gives t = 1 and a result of 0.5.
ext vluchtP1(ext z)
{
    const double t = 1 / (1 + 0.2316419 * std::fabs(static_cast<double>(z)));
    const double t2 = t * t;
    const double p =
        1 - static_cast<double>(vluchtK) * std::exp(-static_cast<double>(z * z) / 2) *
                (0.319381530 * t - 0.356563782 * t2 + 1.781477937 * t2 * t - 1.821255978 * t2 * t2 +
                 1.330274429 * t2 * t2 * t);
    return z < 0 ? 1 - p : p;
}

// Cuts off at a value of about 4e-18, so the density becomes exactly 0 once |z| passes about 8.94.
ext vluchtexpo(ext v) { return v >= -40 ? std::exp(v) : 0; }

ext vluchtcost(const tvluchtinstellingen& st, ext x)
{
    const ext s = st.s;
    const ext p = (100 - vluchtbeperkq(st.q)) / 100.0L;
    const ext n = s + x;
    const double m = static_cast<double>(n * p);
    const double d = std::sqrt(static_cast<double>(n * p * (1 - p)));
    // With q = 0 everyone turns up and d is 0, which would break the divisions below. The cost is
    // then certain: s = 100 and x = 5 give 5 times a.
    if (d < 0.001)
        return s > m ? (s - m) * st.r : (m - s) * st.a;
    const ext z0 = (s - 0.5L - m) / d;
    const ext z1 = (s + x - m) / d;
    const ext z2 = (s - m) / d;
    // The expected number of empty seats, times r. For s = 100, q = 10 and x = 0, m is 90 and d is
    // 3, which gives about 10 seats.
    const ext leeg = st.r * ((s - m) * vluchtP1(z0) + d * vluchtf(z0));
    // The expected number of passengers above s, times a, cut off at the s + x tickets sold. For x
    // = 0, z1 equals z2 and this part vanishes.
    const ext afkoop = st.a * ((m - s) * (vluchtP1(z1) - vluchtP1(z2)) - d * (vluchtf(z1) - vluchtf(z2)));
    return leeg + afkoop;
}

ext vluchtbereik(const tvluchtinstellingen& st)
{
    // E is the number of extra bookings at which the expected turnout equals s. For s = 100, q =
    // 10 gives 11.1 and a range of 22.2; q = 5 gives 5.3 and a range of 15.3.
    const ext E = static_cast<ext>(st.s) / (100 - vluchtbeperkq(st.q)) * 100 - st.s;
    return E <= 10 ? E + 10 : 2 * E;
}

int32_t vluchtbeste(const tvluchtinstellingen& st, int32_t tot)
{
    int32_t beste = 0;
    ext minimum = vluchtcost(st, 0);
    for (int32_t x = 1; x <= tot; ++x) {
        const ext c = vluchtcost(st, x);
        // Strictly less, so the fewest extra bookings win a tie. With tot below 1 the answer is 0.
        if (c < minimum) {
            minimum = c;
            beste = x;
        }
    }
    return beste;
}

tvluchtschaal vluchtschaal(const tvluchtinstellingen& st)
{
    tvluchtschaal s;
    ext tweede = 0;
    bepaalasindeling(0, s.xbegin, tweede, 0, vluchtbereik(st), s.xaantal);
    s.xstap = tweede - s.xbegin;
    // Needs the finished x axis, as xmax() sets where the right end is evaluated.
    const ext top = std::max(vluchtcost(st, 0), vluchtcost(st, s.xmax()));
    bepaalasindeling(0, s.ybegin, tweede, 0, top, s.yaantal);
    s.ystap = tweede - s.ybegin;
    return s;
}

std::vector<std::pair<int32_t, int32_t>> vluchtkromme(const tvluchtinstellingen& st, const tvluchtschaal& schaal,
                                                      int32_t links, int32_t lengte, int32_t onder, int32_t boven)
{
    std::vector<std::pair<int32_t, int32_t>> punten;
    const ext bereik = schaal.ymax() - schaal.ybegin;
    // Maps ybegin to onder and ymax to boven: an axis of 0 to 200 between pixels 300 and 10 puts a
    // cost of 100 at 155. An empty range gives a flat line at onder.
    const ext vschaal = bereik > 0 ? (boven - onder) / bereik : 0;
    const ext voffset = onder - vschaal * schaal.ybegin;
    auto pixel = [](ext v) { return std::clamp(rondaf(v), -1000000, 1000000); };
    punten.reserve(101);
    for (int i = 0; i <= 100; ++i) {
        const ext x = i * schaal.xmax() / 100;
        punten.emplace_back(pixel(static_cast<ext>(i) * lengte / 100 + links), pixel(vschaal * vluchtcost(st, x) + voffset));
    }
    return punten;
}

void tvluchten::start()
{
    vluchten_.clear();
    leeg_ = afkoop_ = 0;
    zaaitoeval();
    // Must be set before the first flight below. Later steps use this copy, so a changed q waits
    // for the next start(), whereas s and e are read afresh for each flight.
    kans_ = vluchtbeperkq(instellingen.q) / 100.0L;
    volgendestap();
}

int32_t tvluchten::volgendestap()
{
    const int64_t kaartjes = static_cast<int64_t>(instellingen.s) + instellingen.e;
    int32_t k = 0;
    // One draw per ticket, so with q = 10 a passenger stays away when the draw is at most 0.1.
    for (int64_t i = 0; i < kaartjes; ++i)
        if (trekuniform() > kans_)
            ++k;
    vluchten_.push_back(k);
    if (k > instellingen.s)
        afkoop_ += k - instellingen.s;
    else
        leeg_ += instellingen.s - k;
    return k;
}

tvluchten::tlabels tvluchten::labels() const
{
    tlabels l;
    const int64_t N = aantal();
    if (N == 0) {
        l.groep = "Resultaat";
        return l;
    }
    const tvluchtinstellingen& st = instellingen;
    l.groep = "Resultaat van " + std::to_string(N) + " simulaties";
    l.onbezet = std::to_string(leeg_);
    l.afkoop = std::to_string(afkoop_);
    const ext verlies = static_cast<ext>(leeg_ * st.r + afkoop_ * st.a);
    l.verlies = vastetekst(2, verlies / N);
    // The percentages are of all seats offered: 50 empty seats over 10 flights of 100 seats give
    // 5. Without seats they stay blank, which avoids a division by zero.
    const ext plaatsen = static_cast<ext>(N * st.s);
    l.percentageonbezet = plaatsen > 0 ? vastetekst(2, leeg_ * 100 / plaatsen) : "";
    l.percentageoverboekt = plaatsen > 0 ? vastetekst(2, afkoop_ * 100 / plaatsen) : "";
    return l;
}

std::string tvluchten::kopregel(int32_t kolom, int32_t regel)
{
    static const char* const een[] = {"Nr", "Niet opgekomen", "Aantal lege", "Aantal", "Verlies"};
    static const char* const twee[] = {"", "passagiers", "lege stoelen", "afkoop", "per vlucht"};
    if (kolom < 0 || kolom > 4)
        return "";
    return regel == 0 ? een[kolom] : regel == 1 ? twee[kolom] : "";
}

std::string tvluchten::geefceltekst(int32_t kolom, int32_t rij) const
{
    const int32_t N = aantal();
    if (kolom < 0 || kolom > 4 || rij < 1 || rij >= vluchtgridrijen || rij > N)
        return "";
    // From 200 flights on the grid shows the latest 199.
    const int32_t i = N < vluchtgridrijen ? rij - 1 : N - vluchtgridrijen + rij;
    // For s = 100, e = 10 and k = 104 the row shows 6 absent, 0 empty, 4 bought off and a loss of
    // 4 times a.
    const int64_t k = vluchten_[i];
    const int64_t s = instellingen.s;
    switch (kolom) {
    case 0: return std::to_string(i + 1);
    case 1: return std::to_string(s + instellingen.e - k);
    case 2: return std::to_string(k < s ? s - k : 0);
    case 3: return std::to_string(k > s ? k - s : 0);
    default: return std::to_string(k >= s ? (k - s) * instellingen.a : (s - k) * instellingen.r);
    }
}

int32_t tvluchten::bovensterij() const { return std::clamp(aantal(), 1, vluchtgridrijen - 1); }

tvluchtasplaats vluchtasplaats(int32_t breedte, int32_t hoogte, int32_t regelhoogte, int32_t labelbreedte,
                               int32_t randbreedte)
{
    tvluchtasplaats p;
    p.links = 2 * labelbreedte;
    p.boven = 10;
    // The maxima keep both axes at least one pixel long on a very small canvas.
    p.onder = std::max(p.boven + 1, hoogte - 3 * regelhoogte);
    p.rechts = std::max(p.links + 1, breedte - randbreedte);
    return p;
}
