// Spearman's rho and Kendall's tau against R 4.2. With n = length(x):
//   D** = sum((rank(x) - rank(y))^2), rho = 1 - 6 D** / (n^3 - n),
//   Sx = sum(table(x)^3 - table(x)), E = (n^3 - n)/6 - Sx/12 - Sy/12,
//   sd = sqrt((n-1) n^2 (n+1)^2 / 36 (1 - Sx/(n^3-n)) (1 - Sy/(n^3-n))),
//   tau = cor(x, y, method = "kendall") (tau-b),
//   sd of tau = ct$estimate / ct$statistic with
//   ct = cor.test(x, y, method = "kendall", exact = FALSE)
// (the tie-corrected variance of the score divided by the tau-b denominator).
// Without ties rho equals cor(x, y, method = "spearman"); with ties R
// correlates the midranks instead, which the plain formula does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/rangcorrelatie.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

using namespace bouwer;

namespace {

constexpr double rangrel = 1e-12;

struct trangcorrelatiegeval {
    const char* naam;
    std::vector<ext> x, y;
    double sx, sy, d, rho, e, sd;
    int64_t c, dd;
    double tau, sdtau;
};

std::vector<ext> rangreeks(int n, int a, int m, int b, int k)
{
    std::vector<ext> v;
    for (int i = 1; i <= n; ++i)
        v.push_back((i * a) % m + (k ? (i % k) : 0) * b);
    return v;
}

const std::vector<trangcorrelatiegeval>& rangcorrelatiegevallen()
{
    static const std::vector<trangcorrelatiegeval> g = {
        // No ties: cor(x, y, method = "spearman") = 0.92727272727272714.
        {"SA", {1.2L, 3.4L, 2.2L, 5.6L, 4.1L, 6.3L, 7.7L, 0.9L, 8.8L, 5.0L},
         {2.0L, 3.1L, 1.5L, 6.2L, 3.9L, 5.5L, 8.1L, 1.1L, 7.4L, 6.6L},
         0, 0, 12, 0.92727272727272725, 165, 55, 40, 5, 0.77777777777777779, 0.24845199749997665},
        // Ties in both; cor(method = "spearman") would be 0.93227714476359846.
        {"SB", {1, 2, 2, 3, 3, 3, 4, 5, 5, 6, 7, 7}, {2, 1, 3, 3, 5, 4, 4, 6, 6, 8, 7, 7},
         42, 24, 19, 0.93356643356643354, 280.5, 84.572722875318703, 54, 4, 0.81978229472994124,
         0.23323556113824528},
        // 200 pairs, many ties: x <- (1:200*7) %% 23; y <- (1:200*11) %% 19 + (1:200 %% 5).
        {"groot", rangreeks(200, 7, 23, 0, 0), rangreeks(200, 11, 19, 1, 5),
         15048, 19794, 1342283, -0.0067374184354609401, 1330396.5, 94309.303238581575, -1, -1,
         -0.0067100270271547415, 0.049485878785714532},
    };
    return g;
}

TEST(Rangcorrelatie, TegenR)
{
    for (const auto& g : rangcorrelatiegevallen()) {
        SCOPED_TRACE(g.naam);
        const trangcorrelatie r = berekenrangcorrelatie(g.x, g.y);
        ASSERT_TRUE(r.berekend);
        EXPECT_EQ(r.aantal, static_cast<int32_t>(g.x.size()));
        EXPECT_EQ(r.knopenx, g.sx);
        EXPECT_EQ(r.knopeny, g.sy);
        verwachtBijna(r.dsterster, g.d, rangrel);
        verwachtBijna(r.rho, g.rho, rangrel);
        verwachtBijna(r.verwachting, g.e, rangrel);
        verwachtBijna(sqrtl(r.variantie), g.sd, rangrel);
        if (g.c >= 0) {
            EXPECT_EQ(r.concordant, g.c);
            EXPECT_EQ(r.discordant, g.dd);
        }
        verwachtBijna(r.tau, g.tau, rangrel);
        verwachtBijna(r.spreidingtau, g.sdtau, 1e-10);
    }
}

TEST(Rangcorrelatie, ConcordantieZoalsPaarVoorPaar)
{
    // The merge count against every pair i < j: tied in x or y counts for neither.
    const auto& g = rangcorrelatiegevallen()[2];
    int64_t c = 0, d = 0;
    for (size_t i = 0; i < g.x.size(); ++i)
        for (size_t j = i + 1; j < g.x.size(); ++j) {
            const ext s = (g.x[j] - g.x[i]) * (g.y[j] - g.y[i]);
            c += s > 0;
            d += s < 0;
        }
    const trangcorrelatie r = berekenrangcorrelatie(g.x, g.y);
    EXPECT_EQ(r.concordant, c);
    EXPECT_EQ(r.discordant, d);
}

TEST(Rangcorrelatie, RandgevallenEnMemo)
{
    // Perfect agreement and disagreement.
    const trangcorrelatie op = berekenrangcorrelatie({1, 2, 3, 4}, {10, 20, 30, 40});
    EXPECT_EQ(op.rho, 1);
    EXPECT_EQ(op.dsterster, 0);
    EXPECT_EQ(op.tau, 1);
    const trangcorrelatie af = berekenrangcorrelatie({1, 2, 3, 4}, {4, 3, 2, 1});
    EXPECT_EQ(af.rho, -1);
    EXPECT_EQ(af.tau, -1);
    // Three equal x values share rank 2 and add 24 to Sx.
    const trangcorrelatie drie = berekenrangcorrelatie({5, 5, 5, 6}, {1, 2, 3, 4});
    EXPECT_EQ(drie.knopenx, 24);

    Punt punt;
    const auto& g = rangcorrelatiegevallen()[1];
    const std::vector<std::string> verwacht = {
        "Kendall'tau en Sperman's rho", "", "Het aantal paren is 12", "", "De variabelen zijn   x en y", "",
        "Spearman's rho heeft als waarde  0.9336", "",
        "De toetsingsgrootheid D** heeft als waarde  19.0",
        "Onder de hypothese van geen verschil is de verwachting 280.500",
        "De standaard-deviatie is 84.573", "",
        "Kendall's tau heeft als waarde 0.820", "",
        "Onder de hypothese van geen verschil", "is de verwachting van Kendall's tau 0",
        "De standaard-deviatie is 0.233"};
    EXPECT_EQ(rangcorrelatieregels(berekenrangcorrelatie(g.x, g.y), "x", "y"), verwacht);

    // Too few pairs or one variable with a single value: no division by zero, a line that says so.
    const trangcorrelatie twee = berekenrangcorrelatie({1, 2}, {2, 1});
    EXPECT_FALSE(twee.berekend);
    EXPECT_EQ(rangcorrelatieregels(twee, "x", "y").back(),
              "Met minder dan drie paren zijn de rangcorrelaties niet te berekenen.");
    const trangcorrelatie vast = berekenrangcorrelatie({3, 3, 3, 3}, {1, 2, 3, 4});
    EXPECT_FALSE(vast.berekend);
    EXPECT_EQ(rangcorrelatieregels(vast, "x", "y").size(), 7u);
}

TEST(Rangcorrelatie, UitDatasetAlleenOpgenomenParen)
{
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    tvariabele* y = voegtoe(d, "y", soortgeheel);
    const auto& g = rangcorrelatiegevallen()[1];
    for (size_t i = 0; i < g.x.size(); ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(x), g.x[i]);
        p->zetint(o(y), static_cast<int32_t>(g.y[i]));
    }
    tpersoon* uit = d.voegrecordtoe();
    uit->zetreal(o(x), 0);
    uit->zetint(o(y), 99);
    uit->meetellen = false;
    d.voegrecordtoe()->zetreal(o(x), 4);  // no y: no pair
    const trangcorrelatie r = berekenrangcorrelatie(d, *x, *y);
    EXPECT_EQ(r.aantal, 12);
    verwachtBijna(r.rho, g.rho, rangrel);
    verwachtBijna(r.tau, g.tau, rangrel);
}

} // namespace
