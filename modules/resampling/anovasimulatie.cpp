/*
 * Simulates one-way analyses of variance and prepares their F values for display. The program-wide
 * `sim_anova` holds the current design and sample, while the object keeps one outcome per drawn
 * sample. A change of group shift draws nothing new: it recomputes F for the stored outcomes from
 * their means and error sums. Each new or recomputed F also passes through the running maximum,
 * from which the axis and the histogram classes follow. The one-way methods other than
 * prepareeenweg and nieuweanova need an existing `sim_anova`.
 */
#include "modules/resampling/anovasimulatie.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/dichtheid.h"
#include "core/numbertext.h"
#include "core/specfun.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "core/verdeling.h"
#include "modules/gedeeld/stippen.h"

namespace {

// A missing F is ignored, so it cannot spoil the axis scale.
void anovasimhoogmaxf(ext& maxf, ext f)
{
    if (bruikbaar(f) && f > maxf)
        maxf = f;
}

} // namespace

void tanovasimulatie::prepareeenweg()
{
    maxf = startmaxf;
    if (sim_anova)
        return;
    sim_anova = std::make_unique<t_anova>(4, 50, 10, 10);
    zetpwaarde();
    uitkomstenanova.push_back(tuitkomstF::createanova(*sim_anova));
    anovasimhoogmaxf(maxf, sim_anova->fwaarde);
}

// With 4 groups and 40 observations the degrees of freedom are 3 and 36. The p-value is missing
// when F is, or when either number is not positive, as with one group or one observation per
// group.
void tanovasimulatie::zetpwaarde()
{
    t_anova& a = *sim_anova;
    const int32_t df1 = a.aantalgroepen - 1, df2 = a.totaalaantal - a.aantalgroepen;
    a.pwaarde = bruikbaar(a.fwaarde) && df1 > 0 && df2 > 0 ? fkans(df1, df2, a.fwaarde) : ontbrekend;
}

void trekanovawaarden(std::vector<ext>& waarden, ext mu, ext sigma)
{
    bool ok = true;
    for (ext& w : waarden)
        w = randomnormaal(mu, sigma, ok);
}

// Records an outcome after each draw, but sets the p-value once at the end, since `sim_anova`
// keeps the last sample only.
void tanovasimulatie::maakanova(int32_t aantal)
{
    t_anova& a = *sim_anova;
    for (int32_t s = 0; s < aantal; ++s) {
        trekanovawaarden(a.waarden, a.mu, a.sigma);
        a.bereken();
        uitkomstenanova.push_back(tuitkomstF::createanova(a));
        anovasimhoogmaxf(maxf, a.fwaarde);
    }
    zetpwaarde();
}

// Adding a constant to a group leaves its spread unchanged, so the stored error sum stays valid
// and just the sum between groups is recomputed. The stored means are read and not overwritten, so
// repeated replays do not pile up shifts.
void tanovasimulatie::verschuiftotlist(tuitkomstenF& lijst)
{
    maxf = startmaxf;
    const t_anova& a = *sim_anova;
    const int32_t k = a.aantalgroepen, n = a.pergroep, N = a.totaalaantal;
    const size_t K = static_cast<size_t>(k);
    for (auto& o : lijst) {
        if (o->groepsgemiddelden.size() != K)
            continue;
        ext S = 0, Q = 0;
        for (size_t g = 0; g < K; ++g) {
            const ext m = o->groepsgemiddelden[g] + a.effecten[g];
            S += m;
            Q += m * m;
        }
        // Uses n times the sum of squared means less their correction term. For two groups of 10
        // with means 1 and 3, S is 4 and Q is 10, giving 10 * (10 - 16 / 2) / 1 = 20.
        const ext tussen = k > 1 ? n * (Q - S * S / k) / (k - 1) : ontbrekend;
        const ext binnen = N > k ? o->kwsomfout / (N - k) : ontbrekend;
        // No spread within the groups leaves F undefined, not infinite.
        const ext f = anovaquotient(tussen, binnen);
        // `waarde` is what the counts, classes and dots read, so it must follow fwaarde.
        o->fwaarde = o->waarde = f;
        anovasimhoogmaxf(maxf, f);
    }
}

void tanovasimulatie::verschuifgroep(int32_t groep, int richting)
{
    t_anova& a = *sim_anova;
    if (groep < 0 || groep >= a.aantalgroepen)
        return;
    // With sigma 10 one press moves the group by 0.5. The replay and bereken both come after this,
    // so the outcomes and the current sample use the same shift.
    a.effecten[static_cast<size_t>(groep)] += richting * a.sigma / 20;
    verschuiftotlist(uitkomstenanova);
    a.bereken();
    zetpwaarde();
}

void tanovasimulatie::shiftsnul()
{
    t_anova& a = *sim_anova;
    std::fill(a.effecten.begin(), a.effecten.end(), ext(0));
    verschuiftotlist(uitkomstenanova);
    a.bereken();
    zetpwaarde();
}

void tanovasimulatie::wisanova()
{
    uitkomstenanova.clear();
    maxf = startmaxf;
    maakanova(1);
}

// Records no outcome: the list stays empty until maakanova is called.
void tanovasimulatie::nieuweanova(int32_t k, ext mu, ext sigma, int32_t n)
{
    sim_anova = std::make_unique<t_anova>(k, mu, sigma, n);
    zetpwaarde();
    uitkomstenanova.clear();
    maxf = startmaxf;
}

std::string geefcel1(const t_anova& a, int32_t kolom, int32_t rij)
{
    static const char* const koppen[] = {"Bron", "df", "Kwadratensom", "Gemiddelde Kwadraten Som", "F", "p-waarde"};
    static const char* const namen[] = {"Tussen groepen", "Binnen groepen", "Totaal"};
    if (kolom < 0 || kolom >= anovatabelkolommen || rij < 0 || rij >= anovatabelrijen)
        return {};
    if (rij == 0)
        return koppen[kolom];
    if (kolom == 0)
        return namen[rij - 1];
    const auto getal = [](ext x) { return bruikbaar(x) ? vastetekst(4, x) : std::string("..."); };
    const int32_t k = a.aantalgroepen, N = a.totaalaantal;
    switch (kolom) {
    case 1:
        return std::to_string(rij == 1 ? k - 1 : rij == 2 ? N - k : N - 1);
    case 2:
        return getal(rij == 1 ? a.kwsomtussen : rij == 2 ? a.kwsombinnen : a.kwsomtotaal);
    case 3:
        return rij == 3 ? std::string() : getal(rij == 1 ? a.gemkwtussen : a.gemkwbinnen);
    case 4:
        return rij == 1 ? getal(a.fwaarde) : std::string();
    default:
        return rij == 1 ? getal(a.pwaarde) : std::string();
    }
}

// At maxf 8 the axis ends at 8.8 and the raw width 0.11 becomes 0.1. At maxf 3 the raw width
// 0.04125 is too far from 0.1 and stays. The extra class is for an F at the axis end.
tfklassen bepaalfklassen(ext maxf)
{
    tfklassen k;
    k.bereik = 1.1L * maxf;
    ext w = k.bereik / 80;
    if (std::fabs(w - 1) < 0.5L)
        w = 1;
    else if (std::fabs(10 * w - 1) < 0.5L)
        w = 0.1L;
    k.klassebreedte = w;
    k.aantalklassen = begrensint(k.bereik / w) + 1;
    return k;
}

std::vector<int32_t> fklassetellingen(const tuitkomstenF& lijst, const tfklassen& k)
{
    std::vector<int32_t> c(static_cast<size_t>(std::max(k.aantalklassen, 1)), 0);
    const int64_t laatste = int64_t(c.size()) - 1;
    for (const auto& o : lijst) {
        const ext f = o->waarde;
        if (!bruikbaar(f) || f < 0 || f > k.bereik)
            continue;
        // The snapped width need not divide the axis exactly in binary; a
        // hair of slack keeps an F on a class border in the class above it.
        int64_t i = static_cast<int64_t>(std::floor(f / k.klassebreedte * (1 + 1e-12L)));
        // The clamp puts an F at the very end of the axis in the last class and keeps the slack
        // above from pushing an index past the array.
        ++c[static_cast<size_t>(std::clamp<int64_t>(i, 0, laatste))];
    }
    return c;
}

std::vector<int32_t> fstaafhoogten(const std::vector<int32_t>& tellingen, const tfklassen& k, size_t aantaluitkomsten,
                                   int32_t plothoogte, ext ymax)
{
    std::vector<int32_t> h(tellingen.size(), 0);
    if (aantaluitkomsten == 0 || !(ymax > 0) || !(k.bereik > 0))
        return h;
    // The classes less one, divided by the axis length, is about one over the class width, which
    // turns a share into a density. With 89 classes over 8.8, 50 of 1000 outcomes give density
    // 0.5; at ymax 1 and height 200 that is 100 pixels.
    const ext schaal = ext(k.aantalklassen - 1) / k.bereik * plothoogte / ymax / static_cast<ext>(aantaluitkomsten);
    for (size_t i = 0; i < tellingen.size(); ++i)
        h[i] = begrensint(tellingen[i] * schaal);
    return h;
}

// An F equal to the slider counts as below. Missing values count on neither side, so the two
// counts can add up to less than the list.
void fschuiftelling(const tuitkomstenF& lijst, ext waarde, int32_t& onder, int32_t& boven)
{
    onder = boven = 0;
    for (const auto& o : lijst) {
        if (!bruikbaar(o->waarde))
            continue;
        if (waarde >= o->waarde)
            ++onder;
        else
            ++boven;
    }
}

ext fstaartkans(int32_t df1, int32_t df2, ext waarde)
{
    tverdeling v;
    v.soort = verdelingF;
    v.geheel1 = df1;
    v.geheel2 = df2;
    const ext p = v.verdelingsfunctie(waarde);
    return bruikbaar(p) ? 1 - p : ontbrekend;
}

// The pointers collected here are borrowed from `lijst` and used only during this call. With 50
// pixels per unit and zero at 20, an F of 2.5 lands at 145.
void zetfstippen(tuitkomstenF& lijst, int32_t basis, int32_t hoogte, ext schaal, ext nulpunt)
{
    std::vector<tposition*> p;
    p.reserve(lijst.size());
    for (auto& o : lijst) {
        o->zichtbaar = bruikbaar(o->waarde);
        if (!o->zichtbaar)
            continue;
        o->xpos = begrensint(schaal * o->waarde + nulpunt);
        p.push_back(o.get());
    }
    // The stacking takes the index of the last dot, which would be -1 for an empty list.
    if (!p.empty())
        stapelposities(basis, hoogte, 0, static_cast<int32_t>(p.size()) - 1, std::span<tposition* const>(p), 4);
}
