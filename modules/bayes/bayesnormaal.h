#pragma once
// The numbers of the normal-model page: prior, likelihood and posterior of
// (mu, sigma) on a 150 x 150 grid over the visible plane, the ranges for the
// level curves, the running sums the build-up of a marginal shows, and the
// exact marginals under the non-informative prior. The grids are plain
// members, so a redraw allocates nothing; hold the object on the heap.
#include <array>

#include "core/base/ext80.h"
#include "modules/bayes/bayesniveaulijn.h"

struct tnormaalinvoer {
    int n = 6;
    ext xbar = 38, s = 4;        // sample mean and standard deviation S
    int n0 = 6;
    ext m = 40, s0 = 6;          // the informative prior's centre
    bool informatief = false;
    bool logas = false;          // vertical axis ln sigma
};

// The visible plane.
inline constexpr ext normaalxmin = 32, normaalxmax = 42;
inline ext normaalymin(bool logas) { return logas ? -1 : 0; }
inline ext normaalymax(bool logas) { return logas ? 4 : 10; }

enum tnormaalsoort { normaalprior = 1, normaallikelihood = 2, normaalposterior = 3 };

struct tnormaalbereik {
    ext laag = 0, hoog = 0;
    ext h = 1.0L / (normaalpunten - 1);  // cell size on the unit square
};

class tnormaalroosters {
public:
    tnormaalrooster priorrooster{}, likelihoodrooster{}, posteriorrooster{};
    tnormaalrooster cummu{}, cumsigma{};

    // Fills the grid of one kind and gives its range, extremes kept within
    // -1e10..1e10.
    static tnormaalbereik vulrooster(tnormaalsoort soort, const tnormaalinvoer& in, tnormaalrooster& doel);
    // Running sums of posteriorrooster: cummu over sigma per mu column,
    // cumsigma over mu per sigma row, normalised when the sum is positive.
    // With n = 1 the t distribution has no degrees of freedom, so cummu is
    // normalised by the plain sum then.
    void vulcumulatief(const tnormaalinvoer& in);
    tnormaalbereik vulalles(const tnormaalinvoer& in);  // posterior and sums
    ext totaal = 0;  // the plain sum of the posterior grid

    static ext mu(int i);
    static ext y(int j, bool logas);  // sigma or ln sigma
};

// The four levels lowest + k (highest - lowest) / 5 worth drawing: none when
// the grid is flat (every cell edge would be drawn), none of magnitude 1e100.
int normaalniveaus(const tnormaalbereik& b, std::array<ext, 4>& niveaus);

// Exact marginal densities under the non-informative prior, nu = n - 1 > 0:
// mu follows xbar + (S / sqrt(n)) t with nu degrees of freedom; sigma follows
// from nu S^2 / sigma^2 ~ chi^2(nu), a density in ln sigma on the log axis.
ext normaalmarginaalmu(ext mu, ext xbar, ext s, int nu);
ext normaalmarginaalsigma(ext x, ext s, int nu, bool logas);
