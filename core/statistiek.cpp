// Descriptive statistics: standard deviations from sums, the extremes cache
// of a variable, the group statistics of the split variables and the
// statistics blocks of the windows.
#include "core/statistiek.h"

#include <algorithm>
#include <cmath>

#include "core/frequenties.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/realsorteren.h"
#include "core/setup.h"
#include "core/profile/instelobject.h"

namespace {
// Turns an overflow or NaN into the missing value, so later code needs one test only.
ext eindigofontbrekend(ext x) { return std::isfinite(x) ? x : ontbrekend; }

bool iseindigewaarde(ext x) { return x != ontbrekend && std::isfinite(x); }

// v = q - s^2 / n; a negative v from rounding counts as 0.
ext sdvansommen(int32_t n, ext s, ext q, ext deler)
{
    // The callers guarantee n >= 1. The values 2, 4, 6 give s = 12 and q = 56, so v = 56 - 144/3 =
    // 8; a divisor of 2 then gives an sd of 2, a divisor of 3 about 1.633.
    const ext v = q - s * s / n;
    // Has to come before the test on v < 0: when s * s overflows, v is minus infinity and would
    // otherwise pass as a spread of 0.
    if (!std::isfinite(v))
        return ontbrekend;
    if (v < 0)
        return 0;
    return eindigofontbrekend(std::sqrt(v / deler));
}
} // namespace

// ---- standard deviation from sums ----

ext berekensdn(int32_t n, ext s, ext q)
{
    // Population form with divisor n, so a single value is accepted and has spread 0.
    if (n < 1)
        return ontbrekend;
    return sdvansommen(n, s, q, n);
}

// Sample form with divisor n - 1, which needs at least two values.
ext berekensd(int32_t n, ext s, ext q)
{
    if (n < 2)
        return ontbrekend;
    return sdvansommen(n, s, q, static_cast<ext>(n) - 1);
}

// The active profile picks the divisor, n or n - 1. A single value gives the missing value under
// either setting, unlike in berekensdn.
ext berekensdinst(int32_t n, ext s, ext q)
{
    if (n < 2)
        return ontbrekend;
    return sdvansommen(n, s, q, actiefprofiel->selboL_sdn ? static_cast<ext>(n) : static_cast<ext>(n) - 1);
}

void tstatistic::wis()
{
    aantal = 0;
    som = 0;
    kwadratensom = 0;
    gemiddelde = ontbrekend;
    sd = ontbrekend;
}

// ---- extremes of a variable ----

void tsetup::bepaalextremen(tvariabele& v)
{
    // The results are cached in the variable itself. Whatever changes the values or the records
    // that count must clear extremengeldig, or the old extremes stay in use.
    if (v.extremengeldig || istekstsoort(v.soort))
        return;
    // The start values lie the wrong way round, so the first value replaces both. Without values
    // they are stored like this, minimum above maximum, and aantalwaarden = 0 tells the cases
    // apart.
    int32_t minint = 2147483647, maxint = -2147483647;
    ext minreal = 1e100L, maxreal = -1e100L;
    tset64 unie = 0;
    int32_t aantal = 0;
    bool allesgeheel = true;
    // positie counts from 1, the cells of a record from 0.
    const int o = v.positie - 1;
    for (const auto& p : personen->items()) {
        if (!p->meetellen)
            continue;
        switch (v.soort) {
        case soortgeheel:
        case soortcategorie: {
            const int32_t w = p->geefint(o);
            if (w == ontbrekendint)
                break;
            minint = std::min(minint, w);
            maxint = std::max(maxint, w);
            ++aantal;
            break;
        }
        case soortreal: {
            const ext x = p->geefreal(o);
            if (!iseindigewaarde(x))
                break;
            minreal = std::min(minreal, x);
            maxreal = std::max(maxreal, x);
            // One value with a fraction or outside the 32-bit range clears the flag; -2147483647
            // itself already falls outside. With no values, or for another kind of variable, the
            // flag stays true.
            if (x > 2147483647.0L || x <= -2147483647.0L || x != std::nearbyint(x))
                allesgeheel = false;
            ++aantal;
            break;
        }
        case soortmultipunt: {
            const tset64 s = p->geefset(o);
            // An empty set is a missing answer and does not count.
            if (s != 0) {
                unie |= s;
                ++aantal;
            }
            break;
        }
        default:
            break;
        }
    }
    v.minint = minint;
    v.maxint = maxint;
    v.minreal = minreal;
    v.maxreal = maxreal;
    v.optieunie = unie;
    v.aantalwaarden = aantal;
    v.allesgeheel = allesgeheel;
    // Cannot be true for a variable without values, since the start values 1e100 and -1e100
    // differ.
    if (v.soort == soortreal && minreal == maxreal) {
        // A constant variable still gets a range of one unit on each side.
        v.minreal = afrondenmin(v.geefdecimalen(), minreal);
        v.maxreal = afrondenplus(v.geefdecimalen(), maxreal);
    }
    // Brings the option list in line with the data: codes that occur in the union but are not
    // listed yet are added, then codes outside '0'..'z' are removed, including any just added.
    if (v.soort == soortmultipunt) {
        tmultipuntlist& opties = *v.indeling->opties;
        for (int m = 0; m < 64; ++m) {
            if (!(unie & (tset64(1) << m)))
                continue;
            const char code = static_cast<char>(settabel[m]);
            const bool bekend =
                std::any_of(opties.items().begin(), opties.items().end(), [&](const auto& op) { return op->code == code; });
            if (!bekend)
                opties.Add(std::make_unique<tmultipunt>(code, settotekst(tset64(1) << m)));
        }
        // Runs backwards because Delete shifts the options behind it; going forwards would skip
        // the one after each deletion.
        for (int i = opties.Count() - 1; i >= 0; --i) {
            const auto c = static_cast<uint8_t>(opties.Items(i)->code);
            if (c < '0' || c > 'z')
                opties.Delete(i);
        }
    }
    // Set last, so an exception on the way leaves the cache invalid.
    v.extremengeldig = true;
}

// ---- group statistics of the split variables ----

void tsetup::berekengroepstatistiek() { groepstatistiek(false); }
void tsetup::berekengroepstatistiek2() { groepstatistiek(true); }

// Serves both splits: tweede selects the validity flag, the split, the statistics list and the
// group field of the record, and these four must belong together.
void tsetup::groepstatistiek(bool tweede)
{
    // A reference, so the assignment at the end reaches the member.
    bool& geldig = tweede ? statgeldig2 : statgeldig1;
    if (geldig)
        return;
    // Without a split the flag stays false, so a split that is set later is still computed.
    const tindeling* d = tweede ? splitsing2 : splitsing1.get();
    if (!d || !d->variabele)
        return;
    auto& stats = tweede ? groepstat2 : groepstat1;
    const size_t n = d->titels.size();
    stats.clear();
    for (size_t i = 0; i < n; ++i)
        stats.push_back(std::make_unique<tstatistic>());

    // Spread from sums shifted by each group's first value, so values that
    // share a large offset keep their digits.
    std::vector<ext> verschuiving(n, 0), ssom(n, 0), skwadraat(n, 0);
    const tvariabele& v = *d->variabele;
    const tklassezoeker zoeker(*d);
    const int o = v.positie - 1;
    tgegrecord w;
    for (const auto& p : personen->items()) {
        leeswaarde(v, p.get(), w);
        int32_t k = zoeker.klasse(w);
        // The cast makes a negative class huge, so this one test catches both ends. Such a record
        // joins no group instead of indexing outside stats.
        if (k != ontbrekendint && static_cast<size_t>(k) >= n)
            k = ontbrekendint;
        (tweede ? p->groep2 : p->groep1) = k;
        // The group is stored before this test, so records that do not count carry their group
        // too.
        if (!p->meetellen || k == ontbrekendint)
            continue;
        const ext x = v.soort == soortreal ? p->geefreal(o) : static_cast<ext>(p->geefint(o));
        tstatistic& s = *stats[static_cast<size_t>(k)];
        // Must be tested before the count goes up. For 1000001 and 1000003 the shift is 1000001
        // and the deviations are 0 and 2, giving sums 2 and 4 and v = 4 - 4/2 = 2, without
        // subtracting squares of about 1e12.
        if (s.aantal == 0)
            verschuiving[static_cast<size_t>(k)] = x;
        const ext dx = x - verschuiving[static_cast<size_t>(k)];
        ++s.aantal;
        s.som += x;
        s.kwadratensom += x * x;
        ssom[static_cast<size_t>(k)] += dx;
        skwadraat[static_cast<size_t>(k)] += dx * dx;
    }
    for (size_t k = 0; k < n; ++k) {
        tstatistic& s = *stats[k];
        if (s.aantal > 0)
            s.gemiddelde = eindigofontbrekend(s.som / s.aantal);
        // Shifting all values by a constant leaves the spread unchanged, so the shifted sums can
        // stand in for the raw ones. An empty group gets the missing value, a group of one gets 0.
        s.sd = berekensdn(s.aantal, ssom[k], skwadraat[k]);
    }
    geldig = true;
}

// ---- sorted value list ----

void tsetup::maakwaardelijst(std::vector<tsort>& lijst, const tvariabele& v)
{
    // Only numeric kinds yield entries; for other kinds the list is left as it was.
    const bool geheel = v.soort == soortgeheel || v.soort == soortcategorie;
    if (!geheel && v.soort != soortreal)
        return;
    const bool twee = heeftsplitsing2();
    const int o = v.positie - 1;
    lijst.reserve(lijst.size() + personen->items().size());
    for (const auto& p : personen->items()) {
        if (!p->meetellen)
            continue;
        if (gesplitst) {
            // Reads the groups that groepstatistiek stored in the records, so that must have run
            // for each active split. A record without a group in one of them is left out.
            if (p->groep1 == ontbrekendint || (twee && p->groep2 == ontbrekendint))
                continue;
        } else if (p->groep1 != 0) {
            p->groep1 = 0;  // written only when needed: a clean record stays clean in the cache
        }
        ext x;
        if (geheel) {
            const int32_t w = p->geefint(o);
            if (w == ontbrekendint)
                continue;
            x = w;
        } else {
            x = p->geefreal(o);
            if (!iseindigewaarde(x))
                continue;
        }
        // Without a second split groep2 is whatever the record still holds; vulbesstat looks at it
        // only when there is one.
        lijst.push_back({x, p->groep1, p->groep2});
    }
}

void tsetup::maaksorteerlijst(std::vector<tsort>& lijst, const tvariabele& v)
{
    // vulbesstat and bereken need the entries of a group side by side, with ascending values
    // inside the group.
    maakwaardelijst(lijst, v);
    sorteerwaarden(lijst, gesplitst, gesplitst && heeftsplitsing2());
}

// ---- statistics blocks ----

void tsetup::vulbesstat(tbesstatlijst& blokken, int groep, const tvariabele& v, std::vector<tsort>& lijst)
{
    maaksorteerlijst(lijst, v);
    // Gives null for a number outside the blocks, which the loop below uses to skip entries.
    auto blok = [&](int64_t i) -> tbesstat* {
        return i >= 0 && i < static_cast<int64_t>(blokken.size()) ? blokken[static_cast<size_t>(i)].blok.get()
                                                                    : nullptr;
    };
    // groep is the block to fill for an unsplit variable; -1 means the entries find their own
    // blocks by group.
    tbesstat* huidig = blok(groep == -1 ? 0 : groep);
    if (huidig && (groep == -1 || !gesplitst))
        huidig->eerste = 0;
    const bool twee = heeftsplitsing2();
    // Blocks of two splits lie row by row: with three second classes, groups 1 and 2 go to block 1
    // * 3 + 2 = 5. This must match the order in which maakbesstatlijst adds them; 64 bits keep the
    // product from overflowing.
    const int64_t n2 = splitsklassen2();
    // Needed because the first entry may belong to groups 0 and 0, which equal the start values of
    // vorig1 and vorig2.
    bool eerstepaar = true;
    int32_t vorig1 = 0, vorig2 = 0;
    for (size_t i = 0; i < lijst.size(); ++i) {
        const tsort& e = lijst[i];
        if (gesplitst && (eerstepaar || e.groep1 != vorig1 || (twee && e.groep2 != vorig2))) {
            // Entries of a group outside the blocks (a stale split) join no block.
            huidig = blok(twee ? e.groep1 * n2 + e.groep2 : e.groep1);
            if (huidig)
                huidig->eerste = static_cast<int32_t>(i);
            vorig1 = e.groep1;
            vorig2 = e.groep2;
            eerstepaar = false;
        }
        if (!huidig)
            continue;
        huidig->laatste = static_cast<int32_t>(i);
        huidig->som += e.waarde;
        huidig->kwadratensom += e.waarde * e.waarde;
    }
    // Every block is computed, also one without values: it then has count 0
    // and missing statistics instead of the zeros it was made with.
    if (gesplitst) {
        for (auto& b : blokken)
            b.blok->bereken(lijst);
    } else if (huidig) {
        huidig->bereken(lijst);
    }
}

void tsetup::maakbesstatlijst(tbesstatlijst& blokken, const std::vector<tvariabele*>& variabelen, tvariabele* v,
                              ext& minimum, ext& maximum, std::vector<tsort>& lijst)
{
    blokken.clear();
    lijst.clear();
    if (!gesplitst) {
        // If no variable has values, the caller gets these back, with the minimum above the
        // maximum.
        minimum = 1e100L;
        maximum = -1e100L;
        for (tvariabele* w : variabelen) {
            if (!w)
                continue;
            auto b = std::make_unique<tbesstat>();
            b->variabele = w;
            b->items = std::make_unique<std::vector<tsort>>();
            // Stays valid after the move and when blokken grows, because only the owning pointer
            // moves, not the block.
            tbesstat* p = b.get();
            blokken.push_back({w->naam, std::move(b)});
            // Each block sorts into its own items, so lijst stays empty without a split. Null
            // variables are skipped, so the block number comes from the size of blokken.
            vulbesstat(blokken, static_cast<int>(blokken.size()) - 1, *w, *p->items);
            // A variable without values leaves the overall range alone.
            if (p->aantal > 0) {
                minimum = std::min(minimum, p->minimum);
                maximum = std::max(maximum, p->maximum);
            }
        }
        return;
    }
    // Returns with no blocks and leaves minimum and maximum untouched.
    if (!v || !splitsing1)
        return;
    const tstrings& titels1 = splitsing1->titels;
    if (heeftsplitsing2()) {
        const tstrings& titels2 = splitsing2->titels;
        // The second split varies fastest, as the block number in vulbesstat expects.
        for (const auto& t1 : titels1)
            for (const auto& t2 : titels2) {
                auto b = std::make_unique<tbesstat>();
                b->variabele = v;
                b->variabele2 = splitsing2->variabele;
                blokken.push_back({t1 + " " + t2, std::move(b)});
            }
    } else {
        for (const auto& t1 : titels1) {
            auto b = std::make_unique<tbesstat>();
            b->variabele = v;
            blokken.push_back({t1, std::move(b)});
        }
    }
    vulbesstat(blokken, -1, *v, lijst);
    // The range covers every counted record, including those that fall in no group, so it can be
    // wider than the blocks together.
    bepaalextremen(*v);
    if (v->soort == soortgeheel || v->soort == soortcategorie) {
        minimum = v->minint;
        maximum = v->maxint;
    } else if (v->soort == soortreal) {
        minimum = v->minreal;
        maximum = v->maxreal;
    }
}

// Count, mean, standard deviations, median and quartiles, mode, skewness and
// kurtosis of the sorted slice eerste..laatste. Deviations are taken from the
// mean (a second pass over the slice), not from raw sums of squares.
void tbesstat::bereken(const std::vector<tsort>& lijst)
{
    // A slice that was never filled or does not fit the list counts as empty.
    int64_t n = 0;
    if (eerste >= 0 && laatste >= eerste && static_cast<size_t>(laatste) < lijst.size())
        n = static_cast<int64_t>(laatste) - eerste + 1;
    scheefheid = ontbrekend;
    kurtosis = ontbrekend;
    if (n == 0) {
        kwartiel1 = mediaan = kwartiel3 = gemiddelde = ontbrekend;
        sdkeuze = sdsteekproef = sdpopulatie = standaardafwijking = ontbrekend;
        modus = minimum = maximum = ontbrekend;
        aantal = 0;
        return;
    }
    const int32_t f = eerste, l = laatste;
    auto V = [&](int64_t k) { return lijst[static_cast<size_t>(k)].waarde; };
    aantal = static_cast<int32_t>(n);
    // Uses som as vulbesstat summed it over this same slice; bereken does not add it up again.
    gemiddelde = eindigofontbrekend(som / static_cast<ext>(n));
    minimum = V(f);
    maximum = V(l);

    // One pass: deviations from the mean and their powers, and the mode.
    ext s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    int64_t run = 0, beste = -1;
    ext waarde = ontbrekend;
    modus = ontbrekend;
    auto beoordeel = [&]() {
        // A tie for the longest run makes the mode missing until a longer run appears: 1, 2, 2, 3
        // gives 2, while 1, 1, 2, 2 gives missing. The first call, with run 0, only raises beste
        // to 0.
        if (run > beste) {
            beste = run;
            modus = waarde;
        } else if (run == beste) {
            modus = ontbrekend;
        }
    };
    const ext m = gemiddelde;
    for (int64_t k = f; k <= l; ++k) {
        const ext x = V(k);
        const ext d = x - m;
        const ext d2 = d * d;
        // In exact arithmetic this sum is 0; what remains is the rounding of the mean, which the s
        // * s / n term then corrects for.
        s1 += d;
        s2 += d2;
        s3 += d2 * d;
        s4 += d2 * d2;
        if (x != waarde) {
            beoordeel();
            run = 1;
            waarde = x;
        } else {
            ++run;
        }
    }
    // The loop judges a run when the next value starts, so the last run is still open here.
    beoordeel();

    sdkeuze = berekensdinst(aantal, s1, s2);
    sdsteekproef = berekensd(aantal, s1, s2);
    standaardafwijking = sdsteekproef;
    sdpopulatie = berekensdn(aantal, s1, s2);

    if (n == 1) {
        kwartiel1 = kwartiel3 = modus = mediaan = V(f);
        sdsteekproef = standaardafwijking = ontbrekend;
        return;
    }
    // Two values are interpolated directly: 10 and 20 give quartiles 12.5 and 17.5 and median 15.
    // Skewness and kurtosis stay missing.
    if (n == 2) {
        const ext a = V(f), b = V(l);
        kwartiel1 = 0.75L * a + 0.25L * b;
        kwartiel3 = 0.25L * a + 0.75L * b;
        mediaan = (a + b) / 2;
        modus = a == b ? a : ontbrekend;
        return;
    }
    berekenkwartielen(V, f, l, actiefprofiel->selbol_kwartned, mediaan, kwartiel1, kwartiel3);

    const ext sd = sdsteekproef;
    // Equal values have spread 0, which would be a division by zero below.
    if (sd != ontbrekend && sd > 0) {
        const ext nn = static_cast<ext>(n);
        const ext sd2 = sd * sd;
        if (n >= 3)
            scheefheid = eindigofontbrekend(nn * (s3 / (sd2 * sd)) / ((nn - 1) * (nn - 2)));
        // Excess kurtosis, near 0 for a normal distribution; the factor n - 3 requires four
        // values. For 1, 2, 3, 4 the first term is 12.3 and the second 13.5, giving -1.2.
        if (n >= 4)
            kurtosis = eindigofontbrekend(nn * (nn + 1) * (s4 / (sd2 * sd2)) / ((nn - 1) * (nn - 2) * (nn - 3)) -
                                          3 * (nn - 1) * (nn - 1) / ((nn - 2) * (nn - 3)));
    }
}

void tbesstat::betrouwbaarheidsinterval(ext niveau)
{
    // Needs bereken to have run. On any early return the bounds keep the values they had.
    if (sdsteekproef == ontbrekend || aantal <= 1 || !(niveau > 0 && niveau < 1))
        return;
    try {
        // Half of what lies outside the level goes in each tail, so level 0.95 asks for 0.025,
        // with n - 1 degrees of freedom.
        const ext t = tkwantiel(aantal - 1, (1 - niveau) / 2);
        const ext h = t * sdsteekproef / std::sqrt(static_cast<ext>(aantal));
        // Tested before either bound is written, so they are set together or not at all.
        if (!std::isfinite(h))
            return;
        ondergrens = gemiddelde - h;
        bovengrens = gemiddelde + h;
    } catch (const std::runtime_error&) {
        // No quantile at this level: the bounds stay missing.
    }
}
