// Paired and independent two-group tests and their texts.
#include "analyses/tweegroep.h"

#include <algorithm>
#include <cmath>

#include "analyses/toetshulp.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/specfun.h"
#include "core/statistiek.h"

namespace {

// Values this close are tied.
constexpr ext tweegroepepsilon = 1e-15L;
// A rank variance this small against its value without ties is rounding
// left over from a variance of 0: every value tied.
constexpr ext tweegroepnulvariantie = 1e-12L;

// Number text with the program's digits; "*" for a value that is missing.
std::string tweegroepgetal(ext x) { return bruikbaar(x) ? getalnaartekst(cijfers, x) : "*"; }

// The lines of a label text, each its own output line.
void tweegroepregels(std::vector<std::string>& regels, const std::string& tekst)
{
    size_t begin = 0;
    for (;;) {
        // On the last line `eind` is npos, and npos - begin still exceeds what is left, so substr
        // takes the rest. A text without a newline gives one line, an empty text one empty line.
        const size_t eind = tekst.find('\n', begin);
        regels.push_back(tekst.substr(begin, eind - begin));
        if (eind == std::string::npos)
            return;
        begin = eind + 1;
    }
}

// The defaults describe a group without values: mean and spread missing, sum of squares 0.
struct tgroepsom {
    ext gemiddelde = ontbrekend;
    ext kwadratensom = 0;  // of the deviations from the mean
    ext spreiding = ontbrekend;
};

tgroepsom groepsom(const std::vector<ext>& x)
{
    const tcentraal c = centreer(x);
    tgroepsom g;
    // centreer returns a mean of 0 for no values; leaving here keeps the mean missing, so it
    // cannot pass for a real 0.
    if (c.n == 0)
        return g;
    g.gemiddelde = c.gemiddelde;
    g.kwadratensom = c.kwadratensom;
    g.spreiding = berekensd(static_cast<int32_t>(c.n), 0, c.kwadratensom);
    return g;
}

// A rank point: its value and whether its rank counts in the rank sum.
struct twilcpunt {
    // The absolute difference in the paired test, the observation itself in the independent test.
    ext waarde = 0;
    // Set for a positive difference, or for a member of the first group.
    bool teltmee = false;
};

// The sort is not stable, which does no harm: points tied in rangsomvan share one midrank,
// whatever their order.
void sorteerpunten(std::vector<twilcpunt>& punten)
{
    std::sort(punten.begin(), punten.end(), [](const twilcpunt& a, const twilcpunt& b) { return a.waarde < b.waarde; });
}

// The sum of the midranks of the points that count, from position `begin`
// of the sorted points on; a run is tied to its first value within the
// tolerance (`totmet`: up to and including it). Adds t³ - t of every run to
// `knopen`.
ext rangsomvan(const std::vector<twilcpunt>& punten, size_t begin, bool totmet, ext& knopen)
{
    ext som = 0;
    // Each candidate is compared with the first value of its run, not with its neighbour, so a
    // chain of tiny steps cannot grow into one long run. Positions count from the start of the
    // vector: with `begin` 2 the first point gets rank 3, not 1.
    voorelkeknoop(
        begin, punten.size(), [&](size_t i) { return punten[i].waarde; },
        [totmet](ext eerste, ext x) { return totmet ? x - eerste <= tweegroepepsilon : x - eerste < tweegroepepsilon; },
        [&](size_t s, size_t e) {
            // Tied points at positions 2 and 3 (s = 2, e = 4) hold ranks 3 and 4 and both get (2 +
            // 4 + 1) / 2 = 3.5.
            const ext rang = middenrang(s, e);
            for (size_t i = s; i < e; ++i)
                if (punten[i].teltmee)
                    som += rang;
            // The run length, counting points of both kinds: a single point adds 0 to `knopen`, a
            // pair 6, three tied points 24.
            const ext k = static_cast<ext>(e - s);
            knopen += k * k * k - k;
        });
    return som;
}

// Mean and spread of both variables or groups into a result.
template <class Uitslag>
void beschrijftweegroepen(Uitslag& u, const tgroepsom& g1, const tgroepsom& g2)
{
    u.gemiddelde1 = g1.gemiddelde;
    u.gemiddelde2 = g2.gemiddelde;
    u.spreiding1 = g1.spreiding;
    u.spreiding2 = g2.spreiding;
}

} // namespace

// ---- paired samples ----

tparenuitslag berekenparen(const std::vector<ext>& x1, const std::vector<ext>& x2)
{
    if (x1.size() != x2.size()) {
        // Only whole pairs count.
        const size_t n = std::min(x1.size(), x2.size());
        // The copies have equal length, so this call goes one level deep and no further.
        return berekenparen(std::vector<ext>(x1.begin(), x1.begin() + static_cast<std::ptrdiff_t>(n)),
                            std::vector<ext>(x2.begin(), x2.begin() + static_cast<std::ptrdiff_t>(n)));
    }
    tparenuitslag u;
    const size_t n = x1.size();
    u.aantalparen = static_cast<int32_t>(n);
    beschrijftweegroepen(u, groepsom(x1), groepsom(x2));

    std::vector<ext> d(n);
    for (size_t i = 0; i < n; ++i)
        d[i] = x1[i] - x2[i];

    // Paired t test, positive when the first variable is larger on average.
    const tgroepsom gd = groepsom(d);
    // One pair leaves no degrees of freedom. For fewer than two pairs, or when the differences do
    // not vary, `t` keeps its initial value, and the text functions test it with bruikbaar.
    if (n >= 2) {
        u.spreidingverschil = gd.spreiding;
        u.vrijheidsgraden = static_cast<int32_t>(n) - 1;
        if (u.spreidingverschil > 0 && bruikbaar(u.spreidingverschil)) {
            // The mean difference over its standard error: mean 2, spread 1 and 3 pairs give 2 *
            // sqrt(3) / 1 = 3.46 with 2 degrees of freedom.
            u.t = gd.gemiddelde * sqrtl(static_cast<ext>(n)) / u.spreidingverschil;
            u.pt = 2 * tkans(u.vrijheidsgraden, fabsl(u.t));
        }
    }

    // Signed ranks: |d| ascending; the zero differences lead.
    std::vector<twilcpunt> punten(n);
    // The sign survives only in `teltmee`, so the rank sum is that of the positive differences.
    for (size_t i = 0; i < n; ++i)
        punten[i] = {fabsl(d[i]), d[i] > 0};
    sorteerpunten(punten);
    // Absolute values are never negative, so after sorting the zero differences are exactly the
    // first m points.
    size_t m = 0;
    while (m < n && punten[m].waarde < tweegroepepsilon)
        ++m;
    u.nullen = static_cast<int32_t>(m);
    ext knopen = 0;
    // The zeros use up ranks 1 .. m but stay out of the sum. Differences 0, -1, 2, 3 give m = 1,
    // ranks 2, 3, 4 for the others and a sum of 3 + 4 = 7.
    u.rangsom = rangsomvan(punten, m, true, knopen);
    const ext nn = static_cast<ext>(n), mm = static_cast<ext>(m);
    // Half the sum of ranks m + 1 .. n, since under the null hypothesis each sign is equally
    // likely. For n = 4, m = 1: 5 - 0.5 = 4.5.
    u.verwachting = nn * (nn + 1) / 4 - mm * (mm + 1) / 4;
    // A quarter of the sum of the squared ranks m + 1 .. n, less the tie correction. For n = 4, m
    // = 1 without ties: (180 - 6) / 24 = 7.25; one tied pair would take off 6 / 48 = 0.125.
    u.variantie = (nn * (nn + 1) * (2 * nn + 1) - mm * (mm + 1) * (2 * mm + 1)) / 24 - knopen / 48;
    // With only zero differences m equals n and the variance is 0. Without pairs both sides are 0,
    // and the strict comparison still skips the division.
    if (u.variantie > tweegroepnulvariantie * nn * (nn + 1) * (2 * nn + 1) / 24) {
        u.z = (u.rangsom - u.verwachting) / sqrtl(u.variantie);
        u.pz = 2 * normoverschrijding(fabsl(u.z));
    }
    return u;
}

tparenuitslag berekenparen(const tsetup& d, const tvariabele& v1, const tvariabele& v2)
{
    std::vector<ext> x1, x2;
    // Both vectors grow together, one entry per record with both values, so they stay paired by
    // index.
    leesparen(d, v1, v2, x1, x2);
    return berekenparen(x1, x2);
}

tparenteksten parenteksten(const tparenuitslag& u)
{
    tparenteksten t;
    t.aantal = "Het aantal paren is " + std::to_string(u.aantalparen);
    t.variabele1 = "Gemiddelde " + tweegroepgetal(u.gemiddelde1) + "\n" + "Spreiding" + " " + tweegroepgetal(u.spreiding1);
    t.variabele2 = "Gemiddelde " + tweegroepgetal(u.gemiddelde2) + "\n" + "Spreiding" + " " + tweegroepgetal(u.spreiding2);
    t.rangteken = "De som van de rangen is " + tweegroepgetal(u.rangsom);
    // `z` is usable only when the variance passed its threshold in berekenparen; otherwise the
    // reason takes the place of the expectation and the probability.
    if (bruikbaar(u.z)) {
        t.rangteken += "\nDe verwachte som onder de nulhypothese is " + tweegroepgetal(u.verwachting) +
                       "\nBij normale benadering is de z-waarde " + tweegroepgetal(u.z) + "\nP( |Z| > " +
                       vastetekst(2, fabsl(u.z), 3) + ") = " + vastetekst(3, u.pz, 3);
    } else {
        t.rangteken += "\n" + geentoetsvariantie;
    }
    if (bruikbaar(u.t)) {
        t.ttoets = "De t-toets:  " + tweegroepgetal(u.t) + " met " + " " + std::to_string(u.vrijheidsgraden) + " " +
                   "vrijheidsgraden" + "." + "\nP( |T| > " + vastetekst(2, fabsl(u.t), 4) + ") = " +
                   vastetekst(3, u.pt, 5);
    } else {
        t.ttoets = nietuitgevoerd;
    }
    return t;
}

std::vector<std::string> parenuitvoer(const tparenuitslag& u, const std::string& naam1, const std::string& naam2)
{
    // These lines are built from the result itself, not from parenteksten, so a change of wording
    // has to be made in both functions.
    std::vector<std::string> r = {parentitel, ""};
    r.push_back("Variabele" + naam1);
    r.push_back("Gemiddelde" + tweegroepgetal(u.gemiddelde1));
    r.push_back("Spreiding" + tweegroepgetal(u.spreiding1));
    r.push_back("");
    r.push_back("Variabele" + naam2);
    r.push_back("Gemiddelde" + tweegroepgetal(u.gemiddelde2));
    r.push_back("Spreiding" + tweegroepgetal(u.spreiding2));
    r.push_back("");
    r.push_back("Rangteken toets");
    r.push_back("De som van de rangen is" + tweegroepgetal(u.rangsom));
    r.push_back("De verwachte som onder de nulhypothese is" + tweegroepgetal(u.verwachting));
    if (bruikbaar(u.z)) {
        r.push_back("Bij normale benadering is de z-waarde" + tweegroepgetal(u.z));
        r.push_back("P(|Z|>" + vastetekst(2, fabsl(u.z), 3) + ")=" + vastetekst(3, u.pz, 3));
    } else {
        r.push_back(geentoetsvariantie);
    }
    r.push_back("");
    r.push_back("De t-toets voor paarsgewijze verschillen.");
    if (bruikbaar(u.t)) {
        r.push_back("De t-toets: " + tweegroepgetal(u.t) + " met " + std::to_string(u.vrijheidsgraden) + " " +
                    "vrijheidsgraden" + ".");
        r.push_back("P(|T|>" + vastetekst(2, fabsl(u.t), 4) + ")=" + vastetekst(3, u.pt, 5));
    } else {
        r.push_back(nietuitgevoerd);
    }
    return r;
}

// ---- independent samples ----

tonafhankelijkuitslag berekenonafhankelijk(const std::vector<ext>& groep1, const std::vector<ext>& groep2)
{
    tonafhankelijkuitslag u;
    const size_t n1 = groep1.size(), n2 = groep2.size(), n = n1 + n2;
    u.aantal1 = static_cast<int32_t>(n1);
    u.aantal2 = static_cast<int32_t>(n2);
    u.aantal = static_cast<int32_t>(n);
    const tgroepsom g1 = groepsom(groep1), g2 = groepsom(groep2);
    beschrijftweegroepen(u, g1, g2);
    // Counts, means and spreads are already filled in, so an empty group still shows them.
    // Everything below divides by both group sizes.
    if (n1 == 0 || n2 == 0)
        return u;
    u.berekend = true;
    const ext a1 = static_cast<ext>(n1), a2 = static_cast<ext>(n2), a = static_cast<ext>(n);
    // Second minus first, so a positive t means a larger second group. The rank sum below is that
    // of the first group, so a shift between the groups tends to give t and z opposite signs.
    const ext verschil = u.gemiddelde2 - u.gemiddelde1;

    // A group of one observation adds 0 to the pooled sum of squares, so sizes 1 and 2 are enough
    // here, unlike for the unequal-variance test below.
    if (n >= 3) {
        u.vrijheidsgradengepoold = static_cast<int32_t>(n) - 2;
        // Groups 1, 2, 3 and 4, 6 have sums of squares 2 and 2, so the variance is 4 / 3 with 3
        // degrees of freedom, and t = 3 / (1.155 * 0.913) = 2.85.
        u.gepooldevariantie = (g1.kwadratensom + g2.kwadratensom) / (a - 2);
        if (u.gepooldevariantie > 0) {
            u.tgepoold = verschil / (sqrtl(u.gepooldevariantie) * sqrtl(1 / a1 + 1 / a2));
            u.ptgepoold = 2 * tkans(u.vrijheidsgradengepoold, fabsl(u.tgepoold));
        }
    }
    if (n1 >= 2 && n2 >= 2) {
        // The smaller group sets the degrees of freedom, a cautious choice that needs no Welch
        // approximation: sizes 10 and 6 give 5.
        u.vrijheidsgraden = static_cast<int32_t>(std::min(n1, n2)) - 1;
        u.standaardfout = sqrtl(u.spreiding1 * u.spreiding1 / a1 + u.spreiding2 * u.spreiding2 / a2);
        // The standard error is 0 only when neither group varies; t then stays unset.
        if (u.standaardfout > 0) {
            u.tongelijk = verschil / u.standaardfout;
            u.ptongelijk = 2 * tkans(u.vrijheidsgraden, fabsl(u.tongelijk));
        }
    }

    // Rank sum of the first group over the pooled, sorted values.
    std::vector<twilcpunt> punten;
    punten.reserve(n);
    for (const ext x : groep1)
        punten.push_back({x, true});
    for (const ext x : groep2)
        punten.push_back({x, false});
    sorteerpunten(punten);
    ext knopen = 0;
    u.rangsom = rangsomvan(punten, 0, false, knopen);
    // The first group's size times the mean rank (a + 1) / 2. Groups 1, 3 and 2, 4, 5 give a rank
    // sum of 1 + 3 = 4 against 2 * 6 / 2 = 6.
    u.verwachting = a1 * (a + 1) / 2;
    // Both groups have data, so a is at least 2 and a - 1 is not 0. When all values are tied,
    // `knopen` is a³ - a = a (a - 1) (a + 1) and the correction cancels the first term exactly,
    // apart from rounding.
    u.variantie = a1 * a2 * (a + 1) / 12 - a1 * a2 * knopen / (12 * a * (a - 1));
    if (u.variantie > tweegroepnulvariantie * a1 * a2 * (a + 1) / 12) {
        u.z = (u.rangsom - u.verwachting) / sqrtl(u.variantie);
        u.pz = 2 * normoverschrijding(fabsl(u.z));
    }
    return u;
}

tonafhankelijkuitslag berekenonafhankelijk(const tsetup& d, const tvariabele& splitsvariabele,
                                          const tvariabele& toetsvariabele, const tgrenzen& grenzen)
{
    std::vector<ext> groepen[2];
    for (const auto& p : d.personen->items()) {
        ext s = 0, x = 0;
        if (!p->meetellen || !d.geefgetal(splitsvariabele, p.get(), s))
            continue;
        // Group 0 means the record falls in neither group; 1 and 2 select the vector, hence the
        // index g - 1 below.
        const int g = grenzen.groep(s);
        if (g != 0 && d.geefgetal(toetsvariabele, p.get(), x))
            groepen[g - 1].push_back(x);
    }
    return berekenonafhankelijk(groepen[0], groepen[1]);
}

tonafhankelijkteksten onafhankelijkteksten(const tonafhankelijkuitslag& u, const std::string& splitsnaam,
                                           const std::string& toetsnaam)
{
    tonafhankelijkteksten t;
    t.aantal1 = std::to_string(u.aantal1);
    t.gemiddelde1 = tweegroepgetal(u.gemiddelde1);
    t.spreiding1 = tweegroepgetal(u.spreiding1);
    t.aantal2 = std::to_string(u.aantal2);
    t.gemiddelde2 = tweegroepgetal(u.gemiddelde2);
    t.spreiding2 = tweegroepgetal(u.spreiding2);
    t.gesplitst = "De groep is gesplitst op variabele " + splitsnaam + ". De toetsvariabele is" + " " + toetsnaam;
    // The group figures and the sentence on the split are already set, so only the three test
    // texts fall back to the notice.
    if (!u.berekend) {
        t.rangsom = t.gelijk = t.ongelijk = nietuitgevoerd;
        return t;
    }

    t.rangsom = " De rangsom van de eerste groep is          " + tweegroepgetal(u.rangsom) + "\n" +
                " De verwachte som onder de nulhypothese is" + " " + tweegroepgetal(u.verwachting);
    if (bruikbaar(u.z))
        t.rangsom += "\n Bij normale benadering is de z-waarde     " + tweegroepgetal(u.z) + "\n P( |Z| > " +
                     tweegroepgetal(fabsl(u.z)) + " ) = " + vastetekst(3, u.pz, 3);
    else
        t.rangsom += "\n " + geentoetsvariantie;

    // Both groups have data here, so this is the case of one observation in each.
    if (u.vrijheidsgradengepoold < 1) {
        t.gelijk = geentoetsaantal;
    } else {
        t.gelijk = "De gepoolde variantie is " + tweegroepgetal(u.gepooldevariantie) + "\n";
        if (bruikbaar(u.tgepoold))
            t.gelijk += "De t-toets heeft als waarde" + tweegroepgetal(u.tgepoold) + " met " + " " +
                        std::to_string(u.vrijheidsgradengepoold) + " " + "vrijheidsgraden" + "." + "\nP( |T| >" +
                        tweegroepgetal(fabsl(u.tgepoold)) + " ) = " + vastetekst(2, u.ptgepoold, 3);
        else
            t.gelijk += geentoetsvariantie;
    }

    // The count is tested first: a group with one observation also leaves `tongelijk` unset, and
    // would otherwise be reported as a lack of variance.
    if (u.vrijheidsgraden < 1)
        t.ongelijk = geentoetsaantal;
    else if (!bruikbaar(u.tongelijk))
        t.ongelijk = geentoetsvariantie;
    else
        t.ongelijk = "De t-toets heeft als waarde " + tweegroepgetal(u.tongelijk) + " met " + " " +
                     std::to_string(u.vrijheidsgraden) + " " + "vrijheidsgraden" + "\nP( |T| > " +
                     vastetekst(2, fabsl(u.tongelijk), 3) + ") = " + vastetekst(2, u.ptongelijk, 3);
    return t;
}

std::vector<std::string> onafhankelijkuitvoer(const tonafhankelijkuitslag& u, const std::string& splitsnaam,
                                              const std::string& toetsnaam)
{
    // The output takes its test texts from the same function as the labels, so their wording
    // cannot drift apart.
    const tonafhankelijkteksten t = onafhankelijkteksten(u, splitsnaam, toetsnaam);
    std::vector<std::string> r = {onafhankelijktitel, "", t.gesplitst};
    // All three test texts hold the same notice in this case, so it is written once, without the
    // headings.
    if (!u.berekend) {
        r.push_back(nietuitgevoerd);
        return r;
    }
    r.push_back("Wilcoxon rangsom toets");
    tweegroepregels(r, t.rangsom);
    r.push_back("");
    r.push_back("De t-toets voor onafhanklijke steekproeven");
    r.push_back("Gelijke varianties");
    tweegroepregels(r, t.gelijk);
    r.push_back("");
    r.push_back("Ongelijke varianties");
    tweegroepregels(r, t.ongelijk);
    return r;
}
