// Every chart of the distribution pages at the ends of its inputs: nothing
// drawn outside the picture and no text over another.
#include <gtest/gtest.h>

#include <functional>

#include "modules/distributions/binomiaal.h"
#include "modules/distributions/binomiaaltoets.h"
#include "modules/distributions/centralelimiet.h"
#include "modules/distributions/exponentieel.h"
#include "modules/distributions/hyperpoisson.h"
#include "modules/distributions/normaaltekening.h"
#include "modules/distributions/poissontoets.h"
#include "modules/distributions/ttoets.h"
#include "modules/distributions/ztoets.h"
#include "tests/tekenopname.h"

namespace plaatjesbinnen {

// Draws a fixed table of charts with extreme parameters and judges each picture with netjesbinnen.
// A tgeval pairs a name for the failure trace with a function that draws one chart on a canvas of
// given width and height, using the axes it is handed. The small builders below turn parameters
// into such functions, and gevallen() gathers them in one table. The test at the end runs the
// whole table at two picture sizes, with a new recording canvas and new axes for every drawing, so
// no case depends on the one before it.
struct tgeval {
    const char* naam;
    std::function<void(TCanvas&, int, int, t_assen&)> teken;
};

tbinomiaalbeeld binbeeld(bool cumulatief, bool boxplot, bool normaal, bool poisson, bool inzoomen)
{
    tbinomiaalbeeld b;
    b.cumulatief = cumulatief;
    b.boxplot = boxplot;
    b.normaal = normaal;
    b.poisson = poisson;
    b.inzoomen = inzoomen;
    return b;
}

tgeval binomiaalgeval(const char* naam, int32_t n, ext p, const tbinomiaalbeeld& beeld)
{
    // [=] copies the object behind the reference beeld, not the reference itself. That matters
    // because the callers pass a temporary from binbeeld, which is gone long before the function
    // is run.
    return {naam, [=](TCanvas& c, int w, int h, t_assen& a) { tekenbinomiaal(c, w, h, a, tbinomiaal(n, p), beeld); }};
}

tgeval bintoetsgeval(const char* naam, int32_t n, ext p0, int32_t k, int zijde, int kleuring, bool normaal)
{
    return {naam, [=](TCanvas& c, int w, int h, t_assen& a) {
                tbintoetsbeeld b;
                b.k = k;
                b.zijde = zijde;
                b.kleuring = kleuring;
                b.normaal = normaal;
                // The critical region is computed from the same n, p0 and side as the chart, at
                // 0.05, so the shaded part belongs to the distribution drawn.
                b.kritiek = binomiaalkritiek(n, p0, 0.05L, zijde);
                tekenbinomiaaltoets(c, w, h, a, tbinomiaal(n, p0), b);
            }};
}

tgeval poissontoetsgeval(const char* naam, ext lambda, int32_t k, int zijde, bool normaal)
{
    return {naam, [=](TCanvas& c, int w, int h, t_assen& a) {
                tpoissontoetsbeeld b;
                b.k = k;
                b.zijde = zijde;
                b.normaal = normaal;
                // With lambda = 999 the standard deviation is about 31.6, so the case with k =
                // 2000 puts the observed count some 31.7 standard deviations to the right of the
                // mean, and it must still fit the picture.
                b.kritiek = poissonkritiek(lambda, 0.05L, zijde);
                tekenpoissongrafiek(c, w, h, a, lambda, b);
            }};
}

tgeval poissongeval(const char* naam, ext lambda, bool cumulatief)
{
    return {naam, [=](TCanvas& c, int w, int h, t_assen& a) {
                // This overload takes a range and the general picture options, where the test
                // chart above takes a tpoissontoetsbeeld. The range and the options must get the
                // same cumulatief.
                tekenpoissongrafiek(c, w, h, a, lambda, poissonbereik(lambda, cumulatief),
                                    binbeeld(cumulatief, false, false, false, false));
            }};
}

tgeval normaalgeval(const char* naam, ext mu, ext sigma, ext links, ext rechts, bool twee)
{
    return {naam, [=](TCanvas& c, int w, int h, t_assen& a) {
                // The axes go through schaalnormaal with mu and sigma first, and the same axes are
                // then drawn on. The cases differ mostly in their bounds: -1 and 1 at sigma 1e-6
                // lie a million sigmas out, and 5 and 5 leave an interval of no width.
                schaalnormaal(a, mu, sigma);
                tekennormaalgrafiek(c, w, h, a, {mu, sigma, links, rechts, twee, true, true, 13, clWhite});
            }};
}

const std::vector<tgeval>& gevallen()
{
    // Built on the first call and kept, so both picture sizes use the same table and the returned
    // reference stays valid.
    static const std::vector<tgeval> g = [] {
        const tdobbelkansen eerlijk{1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L, 1 / 6.0L};
        // All chance on one face: the sum of one throw then has a single possible outcome.
        const tdobbelkansen scheef{1, 0, 0, 0, 0, 0};
        // Both populations leave just two outcomes: 0 or 1 for N = 2, and 998 or 999 for N = 1000,
        // since 999 + 999 - 1000 = 998.
        thyper klein{2, 1, 1}, groot{1000, 999, 999};
        // At n = 4000 the small p expects 0.004 successes and the large p 3999.996, so the mass is
        // pressed against the left or the right end of the axis.
        std::vector<tgeval> v = {
            binomiaalgeval("binomiaal n 2", 2, 0.5L, binbeeld(false, true, true, true, false)),
            binomiaalgeval("binomiaal n 4000 p klein", 4000, 1e-6L, binbeeld(false, true, true, true, false)),
            binomiaalgeval("binomiaal n 4000 p groot", 4000, 1 - 1e-6L, binbeeld(false, true, true, true, true)),
            binomiaalgeval("binomiaal n 4000 cumulatief", 4000, 0.5L, binbeeld(true, false, false, false, false)),
            binomiaalgeval("binomiaal n 4000 ingezoomd", 4000, 0.5L, binbeeld(false, true, true, false, true)),
            {"hypergeometrisch N 2",
             [=](TCanvas& c, int w, int h, t_assen& a) {
                 tekenhypergrafiek(c, w, h, a, klein, true, binbeeld(false, true, false, false, false));
             }},
            {"hypergeometrisch N 1000",
             [=](TCanvas& c, int w, int h, t_assen& a) {
                 tekenhypergrafiek(c, w, h, a, groot, true, binbeeld(false, true, false, false, false));
             }},
            poissongeval("poisson lambda 0.001", 0.001L, false),
            poissongeval("poisson lambda 999", 999, false),
            poissongeval("poisson lambda 999 cumulatief", 999, true),
            normaalgeval("normaal sigma klein", 0, 1e-6L, -1, 1, true),
            normaalgeval("normaal ver weg", 1e9L, 1, -1e99L, 1e99L, true),
            normaalgeval("normaal sigma groot", 5, 1e6L, 5, 5, false),
            {"exponentieel lambda 0.001",
             [](TCanvas& c, int w, int h, t_assen& a) { tekenexponentgrafiek(c, w, h, a, 0.001L, 100, 13); }},
            {"exponentieel lambda 999",
             [](TCanvas& c, int w, int h, t_assen& a) { tekenexponentgrafiek(c, w, h, a, 999, 1e6L, 13); }},
            {"som 1 worp scheef",
             [=](TCanvas& c, int w, int h, t_assen& a) { tekensomverdeling(c, w, h, a, 1, scheef, {true, true, 13, clWhite}); }},
            {"som 200 worpen",
             [=](TCanvas& c, int w, int h, t_assen& a) {
                 tekensomverdeling(c, w, h, a, clmaxworpen, eerlijk, {true, true, 13, clWhite});
             }},
            bintoetsgeval("binomiaaltoets n 3", 3, 0.5L, 0, zijdetwee, kleurkritiek, true),
            bintoetsgeval("binomiaaltoets n 4000 links", 4000, 0.5L, 0, zijdelinks, kleuroverschrijding, true),
            bintoetsgeval("binomiaaltoets n 4000 rechts", 4000, 0.999L, 4000, zijderechts, kleurkritiek, false),
            poissontoetsgeval("poissontoets lambda 0.01", 0.01L, 0, zijdetwee, true),
            poissontoetsgeval("poissontoets lambda 999", 999, 2000, zijderechts, true),
            {"z-toets gemiddelde ver weg",
             [](TCanvas& c, int w, int h, t_assen& a) {
                 tzbeeld b;
                 b.mu0 = 0;
                 // The mean lies 1e6 / 1e-6 = 1e12 standard errors from mu0. The text in xtekst is
                 // set by hand and has to match xgem.
                 b.se = 1e-6L;
                 b.xgem = 1e6L;
                 b.xtekst = "1000000";
                 tekenzgrafiek(c, w, h, a, b);
             }},
            {"t-toets n 2 ver weg",
             [](TCanvas& c, int w, int h, t_assen& a) {
                 ttbeeld b;
                 // Two observations leave one degree of freedom, the fewest a t-test can have, and
                 // s / sqrt(2) is about 0.0007 beside a mean of -1e6.
                 b.n = 2;
                 b.xgem = -1e6L;
                 b.s = 1e-3L;
                 b.normaal = true;
                 tekentgrafiek(c, w, h, a, b);
             }},
        };
        return v;
    }();
    return g;
}

} // namespace plaatjesbinnen


TEST(PlaatjesBinnen, VerdelingenAanDeRanden)
{
    for (const auto& [breedte, hoogte] : {std::pair{800, 450}, std::pair{420, 260}})
        for (const plaatjesbinnen::tgeval& g : plaatjesbinnen::gevallen()) {
            // The check does not stop the loop, so the trace has to tell which chart at which size
            // failed.
            SCOPED_TRACE(testing::Message() << g.naam << " " << breedte << "x" << hoogte);
            topnamedoek d(breedte, hoogte);
            t_assen assen;
            g.teken(d.canvas(), breedte, hoogte, assen);
            EXPECT_TRUE(netjesbinnen(d));
        }
}
