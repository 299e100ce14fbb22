// The model of the two-populations window.
#include "modules/sampling/tweepopulaties.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/dichtheid.h"
#include "core/quantiles.h"
#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/gedeeld/stippen.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/samplingrun.h"

namespace {

// The grid profile of the 2004 window behind each built-in shape of this one.
int32_t tweeprofielvorm(int32_t vorm)
{
    switch (vorm) {
    case tweescheefrechts:
        return vormscheefrechts;
    case tweetweetoppig:
        return vormtweetoppig;
    case tweevvorm:
        return vormvvorm;
    default:
        // Only tweescheeflinks ends up here, since tweevulpop1 calls this for the four built-in
        // profiles alone.
        return vormscheeflinks;
    }
}

// Rounds to a whole number that fits 32 bits: NaN becomes 0, and larger magnitudes stop at 1e9
// before the cast, which would otherwise be undefined.
int32_t tweeafronden(ext v)
{
    if (!(v == v))
        return 0;
    const ext g = std::clamp<ext>(v, -1e9L, 1e9L);
    return static_cast<int32_t>(std::nearbyint(g));
}

// Fills population 1 for the shape; gives the picture's vertical scale.
ext tweevulpop1(ttweerooster& pop1, int32_t vorm, const tdistsampling& doc)
{
    // The starting height keeps the scale above 0 for shapes that fill no cells here, the normal
    // and the yes/no one. Cells not written keep their old content, so both callers clear pop1
    // first.
    ext maxhoogte = 0.01L;
    switch (vorm) {
    case tweeuniform:
        // Sixty cells of 1/60 add up to 1; the picture's height of 0.025 is one and a half times a
        // cell.
        for (int i = 10; i <= 69; ++i)
            pop1.cel(i) = 1.0L / 60;
        maxhoogte = 0.025L;
        break;
    case tweeexponentieel:
        // The mass of each cell under an exponential distribution with mean 10.
        for (int i = 0; i < 80; ++i)
            pop1.cel(i) = std::exp(-i / 20.0L) - std::exp(-(i + 1) / 20.0L);
        pop1.cel(80) = 0;
        maxhoogte = 1.4L * pop1.cel(0);
        break;
    case tweescheeflinks:
    case tweescheefrechts:
    case tweetweetoppig:
    case tweevvorm: {
        const auto& t = roosterprofiel(tweeprofielvorm(vorm));
        for (int i = 0; i < 80; ++i) {
            pop1.cel(i) = t[static_cast<size_t>(i)];
            maxhoogte = std::max(maxhoogte, pop1.cel(i));
        }
        pop1.cel(80) = 0;
        maxhoogte *= 1.4L;
        break;
    }
    case tweeeigen:
        for (int i = 0; i < roostercellen; ++i)
            pop1.cel(i) = doc.eigenverdeling1[static_cast<size_t>(i)];
        maxhoogte = doc.maxhoogteeigen;
        break;
    default:
        break;
    }
    return maxhoogte;
}

} // namespace

const std::array<const char*, tweeaantalvormen>& tweevormnamen()
{
    static const std::array<const char*, tweeaantalvormen> namen = {
        "normaal",      "proporties",  "uniform", "'exponentieel'",  "scheef links",
        "scheef rechts", "twee toppig", "V vorm",  "eigen verdeling",
    };
    return namen;
}

const std::vector<std::string>& tweestatistieknamen()
{
    static const std::vector<std::string> namen = {"t-test (gelijke varianties)", "Wilcoxon rangsom test",
                                                   "s1²/s2²", "Levene"};
    return namen;
}

const std::vector<std::string>& tweetoetsnamen()
{
    static const std::vector<std::string> namen = {"Z-test", "Chi-kwadraat"};
    return namen;
}

// ---- Populations ----

void ttweerooster::berekeningen()
{
    // Copies the cells to the grid that does the calculations, a negative height counting as 0. It
    // has to run again after a change of the cells, as it does after a fill and after drawing with
    // the mouse.
    for (int i = 0; i < roostercellen; ++i)
        rooster.gmat[static_cast<size_t>(i)] = std::max<ext>(cel(i), 0);
    rooster.berekeningen();
}

// Moves the heights one cell, whatever the size of richting: 1, 2, 3 becomes 0, 1, 2 to the right
// and 2, 3, 0 to the left. The end cell drops off. Only cellen changes, so rooster follows at the
// next berekeningen.
void ttweerooster::schuif(int richting)
{
    if (richting > 0) {
        // Source and target overlap, so the copy to the right has to run from the back; a forward
        // copy would spread the first height over the row.
        std::copy_backward(cellen.begin(), cellen.end() - 1, cellen.end());
        cellen.front() = 0;
    } else if (richting < 0) {
        std::copy(cellen.begin() + 1, cellen.end(), cellen.begin());
        cellen.back() = 0;
    }
}

// Refills the grid for the current shape and makes population 2 equal to population 1, which
// discards any difference between them. uitdocument is the way in that keeps such a difference.
void ttweepopulaties::vulgmat(const tdistsampling& doc)
{
    pop1.wis();
    pop2.wis();
    maxhoogte = tweevulpop1(pop1, vorm, doc);
    gelijken();
    berekeningen();
}

void ttweepopulaties::uitdocument(const tdistsampling& doc)
{
    // A shape number outside the known range is pulled to the nearest valid one, so that the
    // switches on vorm get a shape they know.
    vorm = std::clamp<int32_t>(doc.populatie, 0, tweeaantalvormen - 1);
    gemnormaal1 = doc.gemnormaal;
    sprnormaal1 = doc.sprnormaal;
    gemnormaal2 = doc.gemnormaal2;
    sprnormaal2 = doc.sprnormaal2;
    proportie1 = doc.proportie1;
    proportie2 = doc.proportie2;
    pop1.wis();
    pop2.wis();
    maxhoogte = tweevulpop1(pop1, vorm, doc);
    // A second own distribution without a single positive height counts as absent, and population
    // 2 then starts as a copy of population 1.
    const bool eigen2 = vorm == tweeeigen && std::any_of(doc.eigenverdeling2.begin(), doc.eigenverdeling2.end(),
                                                         [](ext h) { return h > 0; });
    for (int i = 0; i < roostercellen; ++i)
        pop2.cel(i) = eigen2 ? doc.eigenverdeling2[static_cast<size_t>(i)] : pop1.cel(i);
    berekeningen();
}

void ttweepopulaties::gelijken()
{
    // Copies just what the current shape draws from: mean and SD, the proportion, or the cells.
    // The grids' calculated parts are not refreshed here, so vulgmat calls berekeningen
    // afterwards.
    switch (vorm) {
    case tweenormaal:
        gemnormaal2 = gemnormaal1;
        sprnormaal2 = sprnormaal1;
        break;
    case tweeproporties:
        proportie2 = proportie1;
        break;
    default:
        for (int i = 0; i < roostercellen; ++i)
            pop2.cel(i) = pop1.cel(i);
        break;
    }
}

void ttweepopulaties::berekeningen()
{
    pop1.berekeningen();
    pop2.berekeningen();
}

ext ttweepopulaties::trek(int populatie) const
{
    // Any number other than 1 means population 2.
    const bool een = populatie == 1;
    switch (vorm) {
    case tweenormaal: {
        bool ok = true;
        return randomnormaal(een ? gemnormaal1 : gemnormaal2, een ? sprnormaal1 : sprnormaal2, ok);
    }
    case tweeproporties:
        // A uniform draw up to the proportion gives a 1: with 0.3, a draw of 0.25 is a 1 and 0.31
        // a 0. The results are exactly 0 or 1, which the counting with w == 1 in opvoorraad relies
        // on.
        return trekuniform() <= (een ? proportie1 : proportie2) ? 1 : 0;
    default:
        return (een ? pop1 : pop2).geefrandom(trekuniform());
    }
}

// Sets one cell to the height under the mouse. The result is true only when a height changed;
// naareigen is true only when that change also turned a built-in shape into an own distribution.
bool tweetekenmetmuis(ttweepopulaties& p, int populatie, tdistsampling& doc, const tmuisteken& m, bool& naareigen)
{
    naareigen = false;
    // The uniform shape is the one grid shape that stays what it says.
    if (!tweeisrooster(p.vorm) || p.vorm == tweeuniform)
        return false;
    // Beyond the side borders nothing is drawn. The tests on width and height also rule out a
    // division by zero below.
    if (m.x <= m.pixellinks || m.x >= m.pixelrechts || m.celbreedte <= 0 || m.pixelonder <= m.pixelboven)
        return false;
    // With the left border at 100 and cells of 5 pixels, x = 130 gives cell 6. Pixels left over at
    // the right belong to the last cell.
    const int32_t cel = std::min<int32_t>((m.x - m.pixellinks) / m.celbreedte, roostercellen - 1);
    // A pointer above or below the picture still draws, as the full height or as 0. Between boven
    // 100 and onder 200, y = 150 gives half of maxhoogte.
    const int32_t y = std::clamp(m.y, m.pixelboven, m.pixelonder);
    const ext h = static_cast<ext>(m.pixelonder - y) / (m.pixelonder - m.pixelboven) * p.maxhoogte;
    ttweerooster& r = populatie == 1 ? p.pop1 : p.pop2;
    if (h == r.cel(cel))
        return false;
    // The new height must be in the cell before the loop below copies both populations to the
    // document.
    r.cel(cel) = h;
    auto& eigen = populatie == 1 ? doc.eigenverdeling1 : doc.eigenverdeling2;
    if (p.vorm == tweeeigen) {
        eigen[static_cast<size_t>(cel)] = h;
    } else {
        // A built-in profile becomes the start of an own distribution; both
        // populations go to the document so that it reopens as shown.
        naareigen = true;
        p.vorm = tweeeigen;
        doc.populatie = tweeeigen;
        doc.maxhoogteeigen = p.maxhoogte;
        for (int i = 0; i < roostercellen; ++i) {
            doc.eigenverdeling1[static_cast<size_t>(i)] = p.pop1.cel(i);
            doc.eigenverdeling2[static_cast<size_t>(i)] = p.pop2.cel(i);
        }
    }
    // Only the population drawn in has changed, so only its calculated part is renewed.
    r.berekeningen();
    return true;
}

// Returns the reason why a run cannot start, or an empty string when it can. The tests are written
// as !(sd > 1e-8), so that NaN is refused too.
std::string tweestartbezwaar(const ttweepopulaties& p, int32_t omvang1, int32_t omvang2)
{
    if (omvang1 < 1 || omvang2 < 1)
        return "Een steekproef moet minstens 1 waarneming hebben.";
    // A size typed past the field's end is still in the field when a button
    // that takes no focus starts the run.
    if (omvang1 > tweemaxomvang || omvang2 > tweemaxomvang)
        return "Steekproef te groot: hoogstens 10000 waarnemingen.";
    if (p.vorm == tweenormaal) {
        if (!(p.sprnormaal1 > 1e-8L))
            return "De standaardafwijking van populatie 1 moet groter dan 0 zijn.";
        if (!(p.sprnormaal2 > 1e-8L))
            return "De standaardafwijking van populatie 2 moet groter dan 0 zijn.";
    }
    return {};
}

// ---- Statistics of a pair ----

ext tweesleutel(const tuitkomst2& u, const ttweekeuze& k)
{
    // Picks the chosen statistic from values already stored in the pair. That lets herkey switch
    // to another statistic without drawing new samples.
    if (k.vorm == tweeproporties)
        return k.toets == tweechikwadraat ? u.chikwadraatwaarde : u.zproportie;
    switch (k.statistiek) {
    case tweewilcoxon:
        return u.rangsomw;
    case tweefverhouding:
        return u.fverhoudingwaarde;
    case tweelevene:
        return u.levene;
    default:
        return u.tgepooldwaarde;
    }
}

void tweestatistieken(tuitkomst2& u, tsortlist& s1, tsortlist& s2)
{
    // Both lists must be sorted and have their kentallen calculated before the call, as opvoorraad
    // does; these references only read them.
    const tuitkomst& k1 = s1.kentallen;
    const tuitkomst& k2 = s2.kentallen;
    u.omvang1 = s1.Count();
    u.omvang2 = s2.Count();
    u.totaal = u.omvang1 + u.omvang2;
    u.gemiddelde1 = k1.gemiddelde;
    u.gemiddelde2 = k2.gemiddelde;
    u.sd1 = k1.standaardafwijking;
    u.sd2 = k2.standaardafwijking;
    u.minimum1 = k1.minimum;
    u.maximum1 = k1.maximum;
    u.mediaan1 = k1.mediaan;
    u.kwartiel1van1 = k1.kwartiel1;
    u.kwartiel3van1 = k1.kwartiel3;
    u.scheefheid1 = k1.scheefheid;
    u.minimum2 = k2.minimum;
    u.maximum2 = k2.maximum;
    u.mediaan2 = k2.mediaan;
    u.kwartiel1van2 = k2.kwartiel1;
    u.kwartiel3van2 = k2.kwartiel3;
    u.scheefheid2 = k2.scheefheid;
    u.groen1 = k1.somafgerond;
    u.groen2 = k2.somafgerond;
    u.groentotaal = u.groen1 + u.groen2;
    u.nietgroentotaal = u.totaal - u.groentotaal;
    u.levene = levenetwee(k1, k2);
    u.rangsomw = rangsom(s1, s2);
    // These three methods take no arguments and work from the fields of u, so they come after the
    // sizes, means and SDs have been filled in.
    u.tgepooldwaarde = u.tgepoold();
    u.zongepooldwaarde = u.zongepoold();
    u.fverhoudingwaarde = u.fverhouding();
}

void tweeproportiestatistieken(tuitkomst2& u, int32_t n1, int32_t n2, int32_t groen1, int32_t groen2)
{
    // For a yes/no pair the counts are enough, so no sorted lists are needed. Sizes 50 and 50 with
    // 30 and 20 ones give proportions 0.6 and 0.4, a pooled p of 0.5, a standard error of 0.1 and
    // z = 2.
    u.omvang1 = n1;
    u.omvang2 = n2;
    u.totaal = n1 + n2;
    u.groen1 = groen1;
    u.groen2 = groen2;
    u.gemiddelde1 = n1 > 0 ? static_cast<ext>(groen1) / n1 : 0;
    u.gemiddelde2 = n2 > 0 ? static_cast<ext>(groen2) / n2 : 0;
    u.sd1 = u.sd2 = ontbrekend;
    const ext p = u.totaal > 0 ? static_cast<ext>(groen1 + groen2) / u.totaal : 0;
    // Two samples all ones or all zeros give z = 0, as the chi-square is 0.
    if (p > 0 && p < 1 && n1 > 0 && n2 > 0)
        u.zproportie = (u.gemiddelde1 - u.gemiddelde2) / std::sqrt(p * (1 - p) * (1.0L / n1 + 1.0L / n2));
    else
        u.zproportie = 0;
    u.chikwadraatwaarde = u.chikwadraat();
    u.mediaan1 = u.mediaan2 = ontbrekend;
}

void tweegrenzen(const ttweekeuze& k, int32_t n1, int32_t n2, ext& onder, ext& boven)
{
    // Gives a first range for the picture, which bijgrenzen widens when a value falls outside it.
    // A test or statistic not listed leaves onder and boven as the caller set them.
    if (k.vorm == tweeproporties) {
        if (k.toets == tweeztoets) {
            onder = -3;
            boven = 3;
        } else if (k.toets == tweechikwadraat) {
            onder = 0;
            boven = 4;
        }
        return;
    }
    switch (k.statistiek) {
    case tweetgepoold:
        onder = -3;
        boven = 3;
        break;
    case tweefverhouding:
    case tweelevene:
        onder = 0;
        boven = 3;
        break;
    case tweewilcoxon: {
        const ext a = n1, b = n2, N = a + b;
        const ext m = a * N / 2;
        const ext s = std::sqrt(a * b * (N + 1) / 12);
        onder = std::max<ext>(0, m - 3 * s);
        boven = std::min(m + 3 * s, b * N);
        // Keeps the range from being empty or reversed when the upper limit is not above the lower
        // one.
        if (!(boven > onder))
            boven = onder + 1;
        break;
    }
    default:
        break;
    }
}

tverdeling tweetoetsverdeling(const ttweekeuze& k, int32_t n1, int32_t n2)
{
    // Degrees of freedom of at least 1, so that a curve exists for samples of one.
    auto df = [](int64_t d) { return static_cast<int32_t>(std::clamp<int64_t>(d, 1, 1000000)); };
    tverdeling v;
    if (k.vorm == tweeproporties) {
        if (k.toets == tweechikwadraat) {
            v.soort = verdelingChikwadraat;
            v.geheel1 = 1;
        } else {
            // Any test other than the chi-square gets the standard normal curve.
            v.soort = verdelingNormaal;
            v.reeel1 = 0;
            v.reeel2 = 1;
        }
        return v;
    }
    const ext a = n1, b = n2;
    switch (k.statistiek) {
    case tweewilcoxon:
        v.soort = verdelingNormaal;
        // The normal approximation of the rank sum of sample 1: two samples of 10 give a mean of
        // 10 * 21 / 2 = 105 and an SD of sqrt(175), about 13.2.
        v.reeel1 = a * (a + b + 1) / 2;
        v.reeel2 = std::sqrt(a * b * (a + b + 1) / 12);
        break;
    case tweefverhouding:
        v.soort = verdelingF;
        // The sizes are widened to 64 bits before the arithmetic, so that a sum of two large sizes
        // cannot overflow before df limits it.
        v.geheel1 = df(int64_t(n1) - 1);
        v.geheel2 = df(int64_t(n2) - 1);
        break;
    case tweelevene:
        v.soort = verdelingF;
        v.geheel1 = 1;
        v.geheel2 = df(int64_t(n1) + n2 - 2);
        break;
    default:
        v.soort = verdelingT;
        v.geheel1 = df(int64_t(n1) + n2 - 2);
        break;
    }
    return v;
}

void tweeschuifstart(const ttweekeuze& k, int32_t n1, int32_t n2, ext& links, ext& rechts)
{
    // Start positions of the two sliders, about 2.5% in each tail for most choices. The t
    // statistic uses 1.96 whatever the degrees of freedom; the rank sum uses two SDs, so two
    // samples of 10 start near 78.5 and 131.5.
    const tverdeling v = tweetoetsverdeling(k, n1, n2);
    if (k.vorm == tweeproporties) {
        if (k.toets == tweechikwadraat) {
            links = chikwantiel(1, 0.025L);
            rechts = chikwantiel(1, 0.975L);
        } else {
            links = -1.96L;
            rechts = 1.96L;
        }
        return;
    }
    switch (k.statistiek) {
    case tweewilcoxon:
        links = v.reeel1 - 2 * v.reeel2;
        rechts = v.reeel1 + 2 * v.reeel2;
        break;
    case tweefverhouding:
        links = fkwantiel(v.geheel1, v.geheel2, 0.025L);
        rechts = fkwantiel(v.geheel1, v.geheel2, 0.975L);
        break;
    case tweelevene:
        // Levene's test rejects only for large values, so the right slider gets the whole 5% and
        // links keeps the caller's value.
        rechts = fkwantiel(v.geheel1, v.geheel2, 0.95L);
        break;
    default:
        links = -1.96L;
        rechts = 1.96L;
        break;
    }
}

// ---- The run ----

void ttweerun::wis()
{
    // The counters are positions in voorraad and huidigesample points into it, so they must be
    // reset together with it; otherwise the pointer would dangle. The populations and the choice
    // of statistic stay.
    voorraad.clear();
    uitkomsten.leeg();
    volgnummer = 0;
    wachtrij = 0;
    bewaarvanaf = 0;
    huidigesample = nullptr;
}

void ttweerun::begin(int32_t n1, int32_t n2, ext onder, ext boven)
{
    wis();
    // The run keeps its own sizes, at least 1 each, and opvoorraad draws with these.
    omvang1 = std::max(n1, 1);
    omvang2 = std::max(n2, 1);
    ondergrens = onder;
    bovengrens = boven;
}

void ttweerun::bijgrenzen(ext v)
{
    // The limits only ever widen here; begin and herkey are what set them anew. An unusable
    // statistic leaves them alone.
    if (!bruikbaar(v))
        return;
    ondergrens = std::min(ondergrens, v);
    bovengrens = std::max(bovengrens, v);
}

void ttweerun::opvoorraad(int32_t aantal, int32_t kaaltot)
{
    const bool janee = populaties.vorm == tweeproporties;
    voorraad.reserve(voorraad.size() + static_cast<size_t>(std::max(aantal, 0)));
    // Pairs below `kaaltot` keep no values: a pass shows them at once and
    // only its last pair is drawn. The sizes are the run's, whatever the
    // document says.
    // A sample is drawn into plain values and sorted there, which is the
    // sort of the list's items (same values in the same places) at a fraction
    // of its cost; the list then takes them in order for its statistics.
    auto vul = [this](std::vector<ext>& buf, int32_t n, int populatie, tpositionarray& waarden, bool kaal) {
        buf.resize(static_cast<size_t>(n));
        if (!kaal)
            waarden = maakposities(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const ext x = populaties.trek(populatie);
            // The dots get their values in the order of drawing, while buf is sorted afterwards;
            // the animation therefore shows the sample as it was drawn.
            if (!kaal)
                waarden[static_cast<size_t>(i)]->waarde = x;
            buf[static_cast<size_t>(i)] = x;
        }
    };
    auto gesorteerd = [](tsortlist& s, std::vector<ext>& buf) {
        sorteerlijstwaarden(buf);
        s.items.resize(buf.size());
        for (size_t i = 0; i < buf.size(); ++i) {
            auto& item = s.items[i];
            // Items from the previous pair are reused, and only slots added by the resize are
            // empty and need a new one.
            if (!item)
                item = std::make_unique<tmysort>(buf[i]);
            else
                item->waarde = buf[i];
        }
        s.berekenkentallen();
    };
    for (int32_t k = 0; k < aantal; ++k) {
        auto u = std::make_unique<tuitkomst2>();
        // The stock's size before the push is this pair's index. With kaaltot 99, pairs 0 to 98
        // stay bare and pair 99 keeps its values.
        const bool kaal = static_cast<int32_t>(voorraad.size()) < kaaltot;
        vul(waarden1_, omvang1, 1, u->kentallen.waarden, kaal);
        vul(waarden2_, omvang2, 2, u->kentallen.waarden2, kaal);
        if (janee) {
            int32_t g1 = 0, g2 = 0;
            for (const ext w : waarden1_)
                g1 += w == 1;
            for (const ext w : waarden2_)
                g2 += w == 1;
            tweeproportiestatistieken(*u, omvang1, omvang2, g1, g2);
        } else {
            gesorteerd(steekproef1_, waarden1_);
            gesorteerd(steekproef2_, waarden2_);
            tweestatistieken(*u, steekproef1_, steekproef2_);
        }
        u->waarde = tweesleutel(*u, keuze);
        // Pairs still waiting in the stock widen the limits too, so the range already holds their
        // values when they are shown.
        bijgrenzen(u->waarde);
        voorraad.push_back(std::move(u));
    }
}

// Moves the wachtrij pairs from the stock to the shown ones and adds their statistics to
// uitkomsten. With snel the last pair is visible at once; without it that pair starts hidden, for
// ttweeanimatie to reveal.
ttweestap ttweerun::toonuitvoer(bool snel)
{
    ttweestap r;
    if (wachtrij <= 0)
        return r;
    const int32_t m = wachtrij;
    wachtrij = 0;
    if (beschikbaar() < m) {
        r.aangevuld = true;
        // Each refill brings at least voorraadaantal pairs, or the whole shortage if that is
        // larger. The bare limit leaves out the last pair of this step, index volgnummer + m - 1,
        // as its dots are needed.
        while (beschikbaar() < m)
            opvoorraad(std::max(voorraadaantal, m - beschikbaar()), volgnummer + m - 1);
    }
    // Many values at once are sorted once rather than inserted one by one.
    const bool inbulk = m > 64;
    for (int32_t j = 0; j < m; ++j) {
        tuitkomst2& p = *voorraad[static_cast<size_t>(volgnummer + j)];
        if (j < m - 1 || snel)
            p.zichtbaar = true;
        const ext v = tweesleutel(p, keuze);
        // The key is taken afresh, because the choice of statistic may differ from the one at the
        // time of drawing.
        p.waarde = v;
        // A pair without a usable statistic still counts as shown, so uitkomsten can hold fewer
        // values than volgnummer.
        if (!bruikbaar(v))
            continue;
        if (inbulk)
            uitkomsten.Add(v);
        else
            uitkomsten.voegsorteertoe(v);
    }
    if (inbulk)
        uitkomsten.sorteer();
    uitkomsten.berekenkentallen();
    volgnummer += m;
    // The previous pair may still be hidden if its animation was cut short, so it is made visible
    // before the pointer moves on. The pointer survives growth of voorraad, since the vector holds
    // unique_ptrs and the pairs themselves stay put.
    if (huidigesample)
        huidigesample->zichtbaar = true;
    // Frees the dots of pairs that are no longer the newest. After 10 shown pairs bewaarvanaf is
    // 9; five more clear pairs 9 to 13 and keep 14, without walking the whole run again.
    for (int32_t i = bewaarvanaf; i < volgnummer - 1; ++i) {
        voorraad[static_cast<size_t>(i)]->kentallen.waarden.clear();
        voorraad[static_cast<size_t>(i)]->kentallen.waarden2.clear();
    }
    bewaarvanaf = volgnummer - 1;
    huidigesample = voorraad[static_cast<size_t>(volgnummer - 1)].get();
    huidigesample->zichtbaar = snel;
    for (auto* a : {&huidigesample->kentallen.waarden, &huidigesample->kentallen.waarden2})
        for (auto& w : *a)
            w->zichtbaar = snel;
    r.getoond = m;
    return r;
}

// Recalculates the keys of the stored pairs after a change of statistic, with onder and boven as
// the new first range. The whole stock widens the limits, but only the first volgnummer pairs,
// those already shown, enter uitkomsten.
void ttweerun::herkey(ext onder, ext boven)
{
    ondergrens = onder;
    bovengrens = boven;
    std::vector<ext> sleutels;
    sleutels.reserve(static_cast<size_t>(std::max(volgnummer, 0)));
    for (size_t i = 0; i < voorraad.size(); ++i) {
        tuitkomst2& u = *voorraad[i];
        u.waarde = tweesleutel(u, keuze);
        bijgrenzen(u.waarde);
        if (static_cast<int32_t>(i) < volgnummer && bruikbaar(u.waarde))
            sleutels.push_back(u.waarde);
    }
    // The list has to be in ascending order, because toonuitvoer later inserts single values into
    // it by rank.
    std::sort(sleutels.begin(), sleutels.end());
    uitkomsten.items.resize(sleutels.size());
    for (size_t j = 0; j < sleutels.size(); ++j) {
        if (!uitkomsten.items[j])
            uitkomsten.items[j] = std::make_unique<tmysort>();
        uitkomsten.items[j]->waarde = sleutels[j];
    }
    uitkomsten.berekenkentallen();
}

// ---- What the pictures count ----

ttweeklassen tweeklassen(ext onder, ext boven)
{
    if (!(boven > onder))
        boven = onder + 1;
    ttweeklassen k;
    // The axis extends a tenth of the range on both sides. From -3 to 3 it runs from -3.6 to 3.6
    // with classes of 0.06, which makes 120 + 1 = 121 classes.
    const ext d = boven - onder;
    k.asmin = onder - 0.1L * d;
    k.asmax = boven + 0.1L * d;
    k.breedte = d / 100;
    // Whole-number statistics such as the rank sum get one class per value.
    if (std::abs(k.breedte - 1) < 0.5L)
        k.breedte = 1;
    k.aantal = std::max(1, tweeafronden((k.asmax - k.asmin) / k.breedte) + 1);
    return k;
}

std::vector<int32_t> tweeteller(const std::vector<ext>& waarden, const ttweeklassen& k)
{
    // One slot more than aantal, because the index test below lets i equal aantal.
    std::vector<int32_t> tel(static_cast<size_t>(k.aantal) + 1, 0);
    for (ext v : waarden) {
        // Written as a negated range test, so that NaN is skipped along with values off the axis.
        if (!(v >= k.asmin && v <= k.asmax))
            continue;
        const ext i = std::trunc((v - k.asmin) / k.breedte);
        if (i >= 0 && i <= k.aantal)
            ++tel[static_cast<size_t>(i)];
    }
    return tel;
}

ttweeschuiftelling tweeschuiven(const std::vector<ext>& waarden, ext links, ext rechts, const tverdeling& v)
{
    ttweeschuiftelling t;
    for (ext w : waarden) {
        // A value on a slider belongs to the part left of it: with sliders at -1.96 and 1.96, the
        // values -2, 0 and 1.96 count as one left and two between.
        if (w <= links)
            ++t.links;
        else if (w <= rechts)
            ++t.tussen;
        else
            ++t.rechts;
    }
    // The probabilities come from the theoretical distribution, to set beside the counted parts.
    t.kanslinks = v.verdelingsfunctie(links);
    t.kansrechts = 1 - v.verdelingsfunctie(rechts);
    return t;
}

ttweetabel tweetabel(const tuitkomst2& u)
{
    ttweetabel t;
    t.n1 = u.omvang1;
    t.n2 = u.omvang2;
    t.totaal = u.omvang1 + u.omvang2;
    t.groen1 = u.groen1;
    t.groen2 = u.groen2;
    t.rood1 = u.omvang1 - u.groen1;
    t.rood2 = u.omvang2 - u.groen2;
    if (t.totaal > 0) {
        const ext N = t.totaal;
        const ext groen = t.groen1 + t.groen2, rood = t.rood1 + t.rood2;
        // Expected count is row total times sample size over the grand total: 50 green in two
        // samples of 50 give 50 * 50 / 100 = 25 each. Without observations the division is
        // skipped.
        t.verwachtgroen1 = groen * t.n1 / N;
        t.verwachtgroen2 = groen * t.n2 / N;
        t.verwachtrood1 = rood * t.n1 / N;
        t.verwachtrood2 = rood * t.n2 / N;
    }
    return t;
}

void tweezetdots(tpositionarray& w1, tpositionarray& w2, bool janee, ext schaal, ext begin, int32_t basis,
                 int32_t hoogte, int32_t straal)
{
    for (auto* a : {&w1, &w2})
        for (auto& w : *a) {
            w->xpos = begrensint(w->waarde * schaal + begin);
            w->geplaatst = false;
        }
    int64_t grootste = 0;
    std::vector<int64_t> h1(w1.size()), h2(w2.size());
    if (janee) {
        // Two columns, one for 0 and one for 1; sample 2 goes on top of sample 1.
        int64_t kolom[2] = {straal, straal};
        for (auto [a, h] : {std::pair{&w1, &h1}, std::pair{&w2, &h2}})
            for (size_t i = 0; i < a->size(); ++i) {
                int64_t& k = kolom[(*a)[i]->waarde == 1 ? 1 : 0];
                (*h)[i] = k;
                k += 2 * straal;
            }
        // The room is measured against the columns' heights, not their top dots.
        grootste = std::max(kolom[0], kolom[1]);
    } else {
        // Each sample is stacked on its own, from the base line up.
        for (auto [a, h] : {std::pair{&w1, &h1}, std::pair{&w2, &h2}}) {
            if (a->empty())
                continue;
            // Stacking from base 0 without a limit on the room gives rows upward as negative
            // numbers; the minus sign below turns them into heights, which are fitted to the room
            // afterwards.
            stapelposities(0, std::numeric_limits<int32_t>::max(), 0, static_cast<int32_t>(a->size()) - 1, *a,
                           straal);
            for (size_t i = 0; i < a->size(); ++i) {
                (*h)[i] = -static_cast<int64_t>((*a)[i]->ypos);
                grootste = std::max(grootste, (*h)[i] + straal);
            }
        }
    }
    // A pile taller than the room is squeezed, both samples alike.
    const bool knijp = hoogte > 0 && grootste > hoogte;
    for (auto [a, h] : {std::pair{&w1, &h1}, std::pair{&w2, &h2}})
        for (size_t i = 0; i < a->size(); ++i) {
            int64_t y = (*h)[i];
            if (knijp)
                y = static_cast<int64_t>(std::nearbyint(static_cast<long double>(y) * hoogte / grootste));
            (*a)[i]->ypos = static_cast<int32_t>(basis - y);
            (*a)[i]->geplaatst = true;
        }
}

// ---- Animation ----

int32_t tweeanimatieinterval(int32_t n1) { return samplinganimatieinterval(n1); }

void ttweeanimatie::begin(int64_t nu, double msperstap, tuitkomst2& paar)
{
    fase = sample1;
    stap = 0;
    start = nu;
    // A step time of 0 would make tik divide by zero.
    perstap = std::max(msperstap, 1e-3);
    paar.zichtbaar = false;
    for (auto* a : {&paar.kentallen.waarden, &paar.kentallen.waarden2})
        for (auto& w : *a)
            w->zichtbaar = false;
}

// Advances the animation through sample 1, sample 2 and the statistic, and returns true on the
// tick that completes a phase. A value takes ten steps and becomes visible when stap reaches ten
// times its number.
bool ttweeanimatie::tik(int64_t nu, tuitkomst2& paar)
{
    if (fase == klaar)
        return false;
    if (fase == statistiek) {
        // One step a tick, whatever time passed.
        if (++stap < 10)
            return false;
        paar.zichtbaar = true;
        fase = klaar;
        return true;
    }
    tpositionarray& w = fase == sample1 ? paar.kentallen.waarden : paar.kentallen.waarden2;
    const int64_t n = static_cast<int64_t>(w.size());
    // A late tick catches up: the steps are the intervals that really passed.
    const double verstreken = static_cast<double>(nu - start) / perstap;
    // At 20 ms a step, a tick after 240 ms makes 12 steps; a tick that comes early still makes
    // one. The cap keeps the cast within range.
    int64_t k = std::max<int64_t>(1, static_cast<int64_t>(std::nearbyint(std::min(verstreken, 1e9))));
    start = nu;
    // Steps never run past the end of the phase. An empty sample leaves 0 steps, and the phase
    // then ends on this tick.
    k = std::min<int64_t>(k, 10 * n - stap);
    const int64_t tot = std::min<int64_t>((stap + k) / 10, n);
    // From step 8, 15 steps lead to 23, so values 1 and 2 become visible in one tick.
    for (int64_t i = std::max<int64_t>(stap / 10, 1); i <= tot; ++i)
        w[static_cast<size_t>(i - 1)]->zichtbaar = true;
    stap += static_cast<int32_t>(std::max<int64_t>(k, 0));
    if (stap < 10 * n)
        return false;
    for (auto& x : w)
        x->zichtbaar = true;
    fase = fase == sample1 ? sample2 : statistiek;
    stap = 0;
    return true;
}

// Row of the falling dot. From top 10 to doel 110, step 7 of a value gives (3 * 10 + 2 * 110) / 5
// = 50 and step 9 gives 90; the next step completes the value, and tik shows it in its place.
int32_t ttweeanimatie::valrij(int32_t stap, int32_t top, int32_t doel)
{
    // Five steps at the top, then down to its place in five.
    const int32_t s = stap % 10;
    if (s < 5)
        return top;
    return ((5 - (s - 5)) * top + doel * (s - 5)) / 5;
}

// The statistic waits five steps at row 4 and then falls: with basis 104, step 7 gives (2 * 104 +
// 3 * 4) / 5 = 44. Step 10 would be basis itself, where tik ends the phase.
int32_t ttweeanimatie::statrij(int32_t stap, int32_t basis)
{
    if (stap < 5)
        return 4;
    return ((stap - 5) * basis + (10 - stap) * 4) / 5;
}
