// The populations of the sampling-distribution window.
#include "modules/sampling/populatie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/dichtheid.h"
#include "core/quantiles.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/sampling/distsampling.h"

namespace {

using tprofiel = std::array<int32_t, roostercellen>;

// Relative heights per cell, not probabilities: berekeningen divides by their sum, so only the
// ratios shape the distribution. The last cell is 0, as in the other profiles.
constexpr tprofiel popscheefprofiel = {
    3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,   8,   9,   9,   10,  10,
    11,  11,  12,  12,  13,  13,  14,  14,  15,  16,  17,  19,  21,  23,  25,  27,  29,  31,  33,  35,  38,
    41,  44,  46,  52,  58,  64,  70,  84,  92,  100, 108, 116, 125, 134, 143, 152, 162, 172, 182, 187, 191,
    193, 196, 196, 195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40,  0,
};

constexpr tprofiel poptweetopprofiel = {
    17,  20,  24,  30,  40,  60,  82,  101, 115, 129, 143, 152, 162, 172, 182, 187, 191, 193, 191, 187, 182,
    172, 162, 152, 143, 129, 120, 110, 108, 106, 103, 102, 101, 101, 100, 100, 101, 101, 102, 103, 104, 106,
    112, 118, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193, 195, 196, 196, 195, 193, 191, 187, 182, 172,
    162, 152, 143, 129, 115, 101, 82,  60,  40,  30,  24,  20,  17,  13,  11,  9,   7,   0,
};

// Falls from 400 in cell 0 to 10 in cell 39, then climbs from 10 in cell 40 to 390 in cell 79.
// Cells 71 and 72 share the height 320, so the right arm ends a step lower than the left one
// begins.
tprofiel popvprofiel()
{
    tprofiel t{};
    for (int i = 0; i < 40; ++i)
        t[static_cast<size_t>(i)] = 400 - 10 * i;
    for (int i = 40; i <= 70; ++i)
        t[static_cast<size_t>(i)] = 10 * (i - 39);
    t[71] = t[72] = 320;
    for (int i = 73; i < 80; ++i)
        t[static_cast<size_t>(i)] = 330 + 10 * (i - 73);
    t[80] = 0;
    return t;
}

// Mirrors cells 0 to 79 only. Cell 80 is the closing zero and stays where it is; mirroring all 81
// would move that zero to the front.
tprofiel popgespiegeld()
{
    tprofiel t{};
    for (int i = 0; i < 80; ++i)
        t[static_cast<size_t>(i)] = popscheefprofiel[static_cast<size_t>(79 - i)];
    return t;
}

// A uniform population on a .. c, whole or real, is symmetric: its median
// is its mean and its quartiles lie a quarter in from either end.
void uniformkwartielen(tpopulatiekentallen& k, ext a, ext c)
{
    // Uses the mean, so k.gem has to be filled in before the call. From 1 to 6 the mean is 3.5 and
    // the quartiles are 2.25 and 4.75.
    k.mediaan = k.gem;
    k.kwartiel1 = (3 * a + c) / 4;
    k.kwartiel3 = (a + 3 * c) / 4;
    k.scheef = 0;
}

} // namespace

const std::array<const char*, aantalvormen>& vormnamen()
{
    static const std::array<const char*, aantalvormen> namen = {
        "normaal",       "uniform discreet", "uniform continu", "exponentieel", "proporties",
        "scheef links",  "scheef rechts",    "twee toppig",     "V vorm",       "eigen verdeling",
    };
    return namen;
}

const std::array<int32_t, roostercellen>& roosterprofiel(int32_t vorm)
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const tprofiel rechts = popgespiegeld();
    static const tprofiel v = popvprofiel();
    switch (vorm) {
    case vormscheefrechts:
        return rechts;
    case vormtweetoppig:
        return poptweetopprofiel;
    case vormvvorm:
        return v;
    default:
        return popscheefprofiel;
    }
}

void tpopulatierooster::vul(int32_t vorm, tdistsampling& doc)
{
    // For a shape drawn from a formula the grid and the document's height scale keep their earlier
    // contents.
    if (!isroostervorm(vorm))
        return;
    if (vorm == vormeigen) {
        for (int i = 0; i < roostercellen; ++i)
            gmat[static_cast<size_t>(i)] = doc.eigenverdeling1[static_cast<size_t>(i)];
        doc.maxhoogte = doc.maxhoogteeigen;
    } else {
        const tprofiel& t = roosterprofiel(vorm);
        // The small starting value keeps maxhoogte above zero even for a flat profile, and
        // tekenmetmuis multiplies by it.
        ext hoogste = 0.01L;
        for (int i = 0; i < 80; ++i) {
            gmat[static_cast<size_t>(i)] = t[static_cast<size_t>(i)];
            hoogste = std::max(hoogste, gmat[static_cast<size_t>(i)]);
        }
        gmat[80] = 0;
        // Leaves 40 percent of space above the highest cell, so the mouse can also draw higher
        // than the present top. A top of 196 gives 274.4.
        doc.maxhoogte = hoogste * 1.4L;
    }
    berekeningen();
}

// Turns raw heights into densities and cumulative shares, and has to run after every change in
// gmat, before geefrandom or kentallen is used.
void tpopulatierooster::berekeningen()
{
    cumgmat[0] = gmat[0];
    for (int i = 1; i < roostercellen; ++i)
        cumgmat[static_cast<size_t>(i)] = cumgmat[static_cast<size_t>(i - 1)] + gmat[static_cast<size_t>(i)];
    ext totaal = cumgmat[80];
    leeg = !(totaal > 0);
    if (leeg) {
        // With every cell at zero the last cumulative share still becomes 1, so the search in
        // geefrandom ends and nothing is divided by zero.
        cumgmat[80] = 1;
        totaal = 1;
    }
    for (int i = 0; i < roostercellen; ++i) {
        // A cell is half a unit wide, so its density is twice its share. A height of 200 in a
        // total of 8000 gives density 0.05 and area 0.025.
        dichtheid[static_cast<size_t>(i)] = gmat[static_cast<size_t>(i)] / totaal * 2;
        cumgmat[static_cast<size_t>(i)] /= totaal;
    }
    berekenkentallen();
}

void tpopulatierooster::berekenkentallen()
{
    tpopulatiekentallen& k = kentallen;
    k = {};
    ext gem = 0;
    for (int i = 0; i < roostercellen; ++i) {
        const ext a = begin + i / 2.0L, b = a + 0.5L;
        // The exact integral of x times a constant density over the cell, not a midpoint estimate;
        // the next loop does the same for the second and third powers.
        gem += (b * b - a * a) / 2 * dichtheid[static_cast<size_t>(i)];
    }
    ext v = 0, m3 = 0;
    for (int i = 0; i < roostercellen; ++i) {
        // Shifting the cell by the mean makes the moments central ones, which is why the mean
        // needs a loop of its own first.
        const ext a = begin + i / 2.0L - gem, b = a + 0.5L;
        v += (b * b * b - a * a * a) / 3 * dichtheid[static_cast<size_t>(i)];
        m3 += (b * b * b * b - a * a * a * a) / 4 * dichtheid[static_cast<size_t>(i)];
    }
    k.gem = gem;
    k.sd = v > 0 ? std::sqrt(v) : 0;
    k.scheef = k.sd > 0 ? m3 / (k.sd * k.sd * k.sd) : ontbrekend;
    // The quartiles come from geefrandom, which reads the densities and cumulative shares filled
    // in by berekeningen. An empty grid has no quartiles, and they keep their initial values.
    if (!leeg) {
        k.kwartiel1 = geefrandom(0.25L);
        k.kwartiel3 = geefrandom(0.75L);
        k.kwartielafstand = k.kwartiel3 - k.kwartiel1;
        k.mediaan = geefrandom(0.5L);
    }
}

ext tpopulatierooster::geefrandom(ext u) const
{
    // cumgmat[80] is 1 and u < 1, so a cell is always found; the guard keeps
    // a u of 1 or more inside the grid.
    int i = 0;
    while (i < 80 && !(cumgmat[static_cast<size_t>(i)] > u))
        ++i;
    const ext d = dichtheid[static_cast<size_t>(i)];
    // Walks back from the cell's right edge by the share that lies beyond u. In cell 2, with
    // cumulative share 0.30, density 0.2 and u 0.25, that is 0.05 / 0.2 = 0.25 back from begin +
    // 1.5, giving begin + 1.25, the middle of the cell.
    if (d > 0)
        return begin + (i + 1) / 2.0L - (cumgmat[static_cast<size_t>(i)] - u) / d;
    return begin + i / 2.0L;
}

bool tekenmetmuis(tpopulatierooster& rooster, int32_t vorm, tdistsampling& doc, const tmuisteken& m,
                  bool& naareigen)
{
    naareigen = false;
    // The checks on the cell width and the plot height also protect the two divisions below.
    if (!isroostervorm(vorm) || m.x <= m.pixellinks || m.x >= m.pixelrechts || m.celbreedte <= 0 ||
        m.pixelonder <= m.pixelboven)
        return false;
    const int32_t cel = std::min<int32_t>((m.x - m.pixellinks) / m.celbreedte, roostercellen - 1);
    // A mouse above or below the plot counts as its edge, giving the full height or zero. With the
    // plot from row 20 to 220, row 70 gives three quarters of maxhoogte.
    const int32_t y = std::clamp(m.y, m.pixelboven, m.pixelonder);
    const ext h = static_cast<ext>(m.pixelonder - y) / (m.pixelonder - m.pixelboven) * doc.maxhoogte;
    // Nothing changed, so the caller need not redraw and the sums are not computed again.
    if (h == rooster.gmat[static_cast<size_t>(cel)])
        return false;
    if (vorm == vormeigen) {
        rooster.gmat[static_cast<size_t>(cel)] = h;
        doc.eigenverdeling1[static_cast<size_t>(cel)] = h;
    } else {
        // Drawing in a built-in shape turns it into the user's own one: the whole changed grid
        // replaces the stored one, along with its height scale. The document's choice of shape is
        // not touched; naareigen tells the caller to switch.
        naareigen = true;
        doc.maxhoogteeigen = doc.maxhoogte;
        rooster.gmat[static_cast<size_t>(cel)] = h;
        for (int i = 0; i < roostercellen; ++i)
            doc.eigenverdeling1[static_cast<size_t>(i)] = rooster.gmat[static_cast<size_t>(i)];
    }
    rooster.berekeningen();
    return true;
}

tpopulatieparameters tpopulatieparameters::uitdocument(const tdistsampling& doc)
{
    tpopulatieparameters p;
    p.vorm = doc.populatie;
    p.gemnormaal = doc.gemnormaal;
    p.sprnormaal = doc.sprnormaal;
    p.vangeheel = doc.vangeheel;
    p.totgeheel = doc.totgeheel;
    p.vanreal = doc.vanreal;
    p.totreal = doc.totreal;
    p.lambda = doc.lambda;
    p.proportie = doc.proportie1;
    return p;
}

// Fills in the plot range, the top of the vertical axis and the exact parameters for shapes with a
// formula. Each check comes before the first write, so b is unchanged when the result is false, as
// it is for proportions and grid shapes.
bool parametrischbeeld(const tpopulatieparameters& p, tparametrischbeeld& b)
{
    tpopulatiekentallen& k = b.kentallen;
    switch (p.vorm) {
    case vormnormaal: {
        const ext m = p.gemnormaal, s = p.sprnormaal;
        // Written as a negation so that a NaN is refused as well.
        if (!(s > 1e-8L))
            return false;
        b.van = m - 3 * s;
        b.tot = m + 3 * s;
        b.ymax = 1 / (s * std::sqrt(2 * std::numbers::pi_v<ext>));
        k.gem = m;
        k.sd = s;
        k.mediaan = m;
        k.kwartiel1 = m + ZET(0.25L) * s;
        k.kwartiel3 = m + ZET(0.75L) * s;
        k.scheef = 0;
        break;
    }
    case vormdiscreet: {
        const ext a = p.vangeheel, c = p.totgeheel;
        // Equal bounds are refused here although startbezwaar accepts them: such a population can
        // be sampled, but ymax would divide by zero.
        if (!(a < c))
            return false;
        const int32_t A = p.vangeheel, B = p.totgeheel;
        b.vanwaarde = A;
        b.totwaarde = B;
        b.van = A - 0.5L;
        b.tot = B + 0.5L;
        b.ymax = 1.2L / (c - a);
        k.gem = (A + B) / 2.0L;
        const ext breed = static_cast<ext>(B) - A + 1;
        // The variance of m equally likely whole numbers is (m * m - 1) / 12. For 1 to 6 that is
        // 35 / 12, an sd of about 1.71.
        k.sd = std::sqrt((breed * breed - 1) / 12);
        uniformkwartielen(k, a, c);
        break;
    }
    case vormcontinu: {
        const ext a = p.vanreal, c = p.totreal;
        if (!(a < c))
            return false;
        b.van = a - 0.1L * (c - a);
        b.tot = c + 0.1L * (c - a);
        b.ymax = 1.2L / (c - a);
        k.gem = (a + c) / 2;
        k.sd = (c - a) / std::sqrt(12.0L);
        uniformkwartielen(k, a, c);
        break;
    }
    case vormexponentieel: {
        const ext l = p.lambda;
        if (!(l >= 0.00001L))
            return false;
        b.van = 0;
        // Five times the mean; less than 1 percent of the distribution lies beyond it.
        b.tot = 5 / l;
        b.ymax = l;
        k.gem = 1 / l;
        k.sd = 1 / l;
        // The quantile for share u is -ln(1 - u) / lambda, so the first quartile takes the
        // logarithm of 0.75 and the third that of 0.25. With lambda 2 the median is about 0.347.
        k.mediaan = -std::log(0.5L) / l;
        k.kwartiel1 = -std::log(0.75L) / l;
        k.kwartiel3 = -std::log(0.25L) / l;
        k.scheef = 2;
        break;
    }
    default:
        return false;
    }
    k.kwartielafstand = k.kwartiel3 - k.kwartiel1;
    return true;
}

// Gives the message for the first objection found, or an empty text when there is none.
std::string startbezwaar(const tpopulatieparameters& p, int32_t omvang)
{
    if (omvang < 1)
        return "Een steekproef moet minstens 1 waarneming hebben.";
    if (p.vorm == vormnormaal && !(p.sprnormaal > 1e-8L))
        return "De standaardafwijking van de populatie moet groter dan 0 zijn.";
    if (p.vorm == vormdiscreet && p.totgeheel < p.vangeheel)
        return "\"Tot\" mag niet kleiner zijn dan \"Van\".";
    if (p.vorm == vormcontinu && p.totreal < p.vanreal)
        return "\"Tot\" mag niet kleiner zijn dan \"Van\".";
    return {};
}

ext trekwaarneming(const tpopulatieparameters& p, const tpopulatierooster& rooster)
{
    switch (p.vorm) {
    case vormnormaal: {
        bool ok = true;
        return randomnormaal(p.gemnormaal, p.sprnormaal, ok);
    }
    case vormdiscreet: {
        // Computed in 64 bits, because the distance between two int32_t bounds may not fit in 32.
        // Both bounds belong to the population, hence the 1: from 1 to 6 gives 6 values.
        const int64_t breed = static_cast<int64_t>(p.totgeheel) - p.vangeheel + 1;
        return p.vangeheel + static_cast<ext>(trekgeheel(static_cast<uint32_t>(std::max<int64_t>(breed, 1))));
    }
    case vormcontinu:
        return p.vanreal + trekuniform() * (p.totreal - p.vanreal);
    case vormexponentieel:
        // The inverse of the exponential distribution function. Taking 1 - u keeps the logarithm's
        // argument above zero for a u below 1.
        return -std::log(1 - trekuniform()) / p.lambda;
    case vormproporties:
        return trekuniform() <= p.proportie ? 1 : 0;
    default:
        // Relies on a grid already filled for this shape, since p holds no cell heights.
        return rooster.geefrandom(trekuniform());
    }
}
