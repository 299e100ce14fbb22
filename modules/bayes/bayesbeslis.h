#pragma once
// The numbers behind the two paint-factory pages: the posterior of the
// shortage mu on a fixed grid for an observed mean, the expected loss of going
// on for every observed mean of the decision grid (kept until the inputs
// change), the running loss for one observed mean and, on the two-sided page,
// the Bayes boundaries beside the classical test. Losses are negative
// millions. Plain arrays: a redraw allocates nothing.
#include <array>

#include "core/base/ext80.h"

// A typed value that would leave a rate or a spread undefined keeps the one
// before it.
inline ext positiefofvorige(ext nieuw, ext vorig) { return nieuw > 0 ? nieuw : vorig; }

// One-sided: exponential prior with mean m for mu >= 0, quadratic loss.
class tbeslisenkel {
public:
    static constexpr ext delta = 0.3L / 200;
    static constexpr int punten = 301;  // posterior grid k * delta, k = 0..300
    static constexpr int tabel = 201;   // observed means j * delta, j = 0..200

    ext priorgemiddelde = 0.1L;  // m
    ext sigma = 0.1L;
    int n = 6;
    ext a = 500;

    ext spreiding() const;  // sigma / sqrt(n), the likelihood's spread
    // The posterior for an observed mean; all zero when nothing is left
    // after underflow.
    void posteriorberekenen(ext xbar);
    ext kwadratischverlies() const;  // expected loss of the present posterior
    void tabelberekenen();            // verwachtverlies, then herberekenen = false
    // The table interpolated at an observed mean in 0..0.3.
    ext verliesbij(ext xbar) const;
    // Running loss over mu in (0, 0.3] of the present posterior; cum[i] is
    // the sum after term i, cum[0] = 0.
    ext cumulatiefverlies(std::array<ext, tabel>* cum = nullptr) const;

    std::array<ext, punten> post{};
    std::array<ext, tabel> verwachtverlies{};
    bool herberekenen = true;
};

// Two-sided: exponential parts with means m1 (left) and m2 (right), linear
// loss A*mu to the left and quadratic -B*mu^2 to the right, stopping cost C.
class tbeslistweezijdig {
public:
    static constexpr ext delta = 0.3L / 100;
    static constexpr int punten = 401;  // mu_k = (k - 100) * delta, k = -100..300
    static constexpr int tabel = 201;   // observed means j * delta - 0.3

    ext m1 = 0.1L, m2 = 0.08L;
    ext sigma = 0.1L;
    int n = 6;
    ext a = 50;    // linear, left
    ext b = 500;   // quadratic, right
    ext c = 5;     // stopping cost, millions

    ext spreiding() const;
    ext& postbij(int k) { return post[static_cast<size_t>(k + 100)]; }
    ext postbij(int k) const { return post[static_cast<size_t>(k + 100)]; }
    static ext mu(int k) { return (k - 100) * delta; }
    ext verlies(ext m) const { return m < 0 ? a * m : -b * m * m; }

    void tweezijdigeposterior(ext xbar);
    ext tweezijdigverlies() const;
    // The table and the boundaries; a side without a crossing keeps them
    // missing (`ontbrekend`).
    void tabelberekenen();
    ext verliesbij(ext xbar) const;
    ext cumulatiefverlies(std::array<ext, tabel>* cum = nullptr) const;
    // Stopping is already better at xbar = 0: every xbar rejects.
    bool stoppenbijnul() const { return stoppen_; }
    // The conclusion of the classical panel. A missing boundary rejects
    // nothing on its side.
    bool verworpen(ext xbar) const;

    std::array<ext, punten> post{};
    std::array<ext, tabel> verwachtverlies{};
    ext kritiekelinks, kritiekerechts, alfalinks, alfarechts;
    bool herberekenen = true;

    tbeslistweezijdig();

private:
    bool stoppen_ = false;
};
