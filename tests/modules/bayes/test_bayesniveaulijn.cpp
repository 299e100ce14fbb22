// The level-curve plotter: the special cells as a table of cases, and on
// random grids every traced point lies on the level of the bilinear
// interpolant (checked against the interpolant computed here from the
// corners), while degenerate cells never yield a point that is not a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "modules/bayes/bayesniveaulijn.h"

namespace {

struct stuk {
    ext u1, v1, u2, v2;
};

class verzamel final : public tniveaulijndoel {
public:
    std::vector<stuk> stukken;
    void lijn(ext u1, ext v1, ext u2, ext v2) override { stukken.push_back({u1, v1, u2, v2}); }
};

std::unique_ptr<tnormaalrooster> rooster(int n, const std::vector<ext>& waarden)
{
    // waarden row by row from the bottom: j outer, i inner
    auto g = std::make_unique<tnormaalrooster>();
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            (*g)[i][j] = waarden[static_cast<size_t>((j - 1) * n + (i - 1))];
    return g;
}

// The bilinear interpolant of the grid at the unit point (u, v).
ext bilineair(const tnormaalrooster& g, int n, ext h, ext u, ext v)
{
    int i = std::clamp(static_cast<int>(std::floor(u / h)), 0, n - 2);
    int j = std::clamp(static_cast<int>(std::floor(v / h)), 0, n - 2);
    const ext s = u / h - i, t = v / h - j;
    ++i, ++j;
    return g[i][j] * (1 - s) * (1 - t) + g[i + 1][j] * s * (1 - t) + g[i][j + 1] * (1 - s) * t +
           g[i + 1][j + 1] * s * t;
}

}  // namespace

TEST(BayesNiveaulijn, BijzondereCellen)
{
    struct geval {
        const char* naam;
        int n;
        std::vector<ext> waarden;
        ext niveau;
        size_t stukken;
        std::vector<stuk> verwacht;  // checked when not empty
    };
    const geval gevallen[] = {
        // every cell edge lies on the level: 4 cells of 4 edges
        {"constant op het niveau", 3, std::vector<ext>(9, 2), 2, 16, {}},
        {"constant ernaast", 3, std::vector<ext>(9, 2), 1, 0, {}},
        // the saddle itself: the two lines through the centre
        {"zadel", 2, {1, -1, -1, 1}, 0, 2, {{0, 0.5L, 1, 0.5L}, {0.5L, 0, 0.5L, 1}}},
        // f00 = 0 on the level, only the top edge crossed: one curve traced
        // down across the whole cell from u = 1/3 on the top edge
        {"hoek op het niveau", 2, {0, 1, -1, 2}, 0, 8, {}},
        {"te groot", 2, {-1e9L, 1, 1, 1}, 0, 0, {}},
        // one corner below: one piece between the bottom and the left edge
        {"een hoek", 2, {-1, 1, 1, 1}, 0, 8, {}},
        {"geen getal", 2, {NAN, 1, -1, 1}, 0, 0, {}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto r = rooster(g.n, g.waarden);
        const ext h = 1.0L / (g.n - 1);
        verzamel v;
        niveaulijnstukken(g.n, *r, h, g.niveau, v);
        ASSERT_EQ(v.stukken.size(), g.stukken);
        for (size_t k = 0; k < g.verwacht.size(); ++k) {
            EXPECT_NEAR(static_cast<double>(v.stukken[k].u1), static_cast<double>(g.verwacht[k].u1), 1e-15);
            EXPECT_NEAR(static_cast<double>(v.stukken[k].v1), static_cast<double>(g.verwacht[k].v1), 1e-15);
            EXPECT_NEAR(static_cast<double>(v.stukken[k].u2), static_cast<double>(g.verwacht[k].u2), 1e-15);
            EXPECT_NEAR(static_cast<double>(v.stukken[k].v2), static_cast<double>(g.verwacht[k].v2), 1e-15);
        }
        for (const stuk& s : v.stukken)
            for (ext w : {s.u1, s.v1, s.u2, s.v2}) {
                EXPECT_GE(w, -1e-15L);
                EXPECT_LE(w, 1 + 1e-15L);
            }
    }
}

TEST(BayesNiveaulijn, HoekOpHetNiveauLooptOverDeHeleCel)
{
    auto r = rooster(2, {0, 1, -1, 2});
    verzamel v;
    niveaulijnstukken(2, *r, 1, 0, v);
    ASSERT_EQ(v.stukken.size(), 8u);
    // on the top edge the interpolant is -1 + 3u
    EXPECT_NEAR(static_cast<double>(v.stukken[0].u1), 1.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.stukken[0].v1), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.stukken[7].v2), 0, 1e-15);
    for (const stuk& s : v.stukken)
        EXPECT_NEAR(static_cast<double>(bilineair(*r, 2, 1, s.u2, s.v2)), 0, 1e-15);
}

TEST(BayesNiveaulijn, WillekeurigeRoostersLiggenOpHetNiveau)
{
    std::mt19937 gen(20261216);
    std::uniform_real_distribution<double> w(-1, 1);
    for (int ronde = 0; ronde < 20; ++ronde) {
        const int n = 2 + ronde % 12;
        std::vector<ext> waarden(static_cast<size_t>(n * n));
        for (ext& x : waarden)
            x = w(gen);
        auto r = rooster(n, waarden);
        const ext h = 1.0L / (n - 1);
        for (ext niveau : {-0.5L, 0.0L, 0.3L}) {
            verzamel v;
            niveaulijnstukken(n, *r, h, niveau, v);
            for (const stuk& s : v.stukken)
                for (auto [u, vv] : {std::pair{s.u1, s.v1}, {s.u2, s.v2}}) {
                    ASSERT_TRUE(std::isfinite(u) && std::isfinite(vv));
                    ASSERT_NEAR(static_cast<double>(bilineair(*r, n, h, u, vv)), static_cast<double>(niveau), 1e-9);
                }
        }
    }
}

TEST(BayesNiveaulijn, OntaardeCellenGevenGeenOngeldigePunten)
{
    // Grids of -1, 0 and 1 put corners on the level and make solves divide
    // by zero; pieces that would do so are left out.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> w(-1, 1);
    for (int ronde = 0; ronde < 200; ++ronde) {
        std::vector<ext> waarden(16);
        for (ext& x : waarden)
            x = w(gen);
        auto r = rooster(4, waarden);
        for (ext niveau : {0.0L, 0.5L}) {
            verzamel v;
            niveaulijnstukken(4, *r, 1.0L / 3, niveau, v);
            for (const stuk& s : v.stukken)
                for (ext c : {s.u1, s.v1, s.u2, s.v2})
                    ASSERT_TRUE(std::isfinite(c));
        }
    }
}
