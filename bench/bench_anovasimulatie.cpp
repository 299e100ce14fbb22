// The ANOVA simulation: "1000 X" with 10 groups of 100 against a plain loop
// that draws the same normal numbers and forms the same sums, and one arrow
// click (replay of 100 000 stored outcomes and the redraw of the tab).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/resampling/anovasimulatie.h"
#include "modules/resampling/ui/simanovaform.h"
#include "bench/benchhulp.h"

namespace {

void BM_AnovaDuizendX(benchmark::State& state)
{
    const tvastzaad vast(1);
    tanovasimulatie s;
    s.nieuweanova(10, 50, 10, 100);
    for (auto _ : state) {
        s.uitkomstenanova.clear();
        s.maakanova(1000);
        benchmark::DoNotOptimize(s.uitkomstenanova.back()->waarde);
    }
    sim_anova.reset();
}
BENCHMARK(BM_AnovaDuizendX)->Unit(benchmark::kMillisecond);

// The same draws and sums, F by the textbook formulas, nothing kept.
void BM_AnovaKaleLus(benchmark::State& state)
{
    const tvastzaad vast(1);
    constexpr int k = 10, n = 100, N = k * n;
    std::vector<ext> w(N), som(k), kw(k);
    for (auto _ : state) {
        ext f = 0;
        for (int s = 0; s < 1000; ++s) {
            bool ok = true;
            for (ext& x : w)
                x = randomnormaal(50, 10, ok);
            ext t = 0, q = 0, binnen = 0;
            for (int g = 0; g < k; ++g) {
                som[g] = kw[g] = 0;
                for (int i = 0; i < n; ++i) {
                    som[g] += w[g * n + i];
                    kw[g] += w[g * n + i] * w[g * n + i];
                }
                t += som[g];
                q += kw[g];
                binnen += kw[g] - som[g] * som[g] / n;
            }
            const ext totaal = q - t * t / N;
            f += ((totaal - binnen) / (k - 1)) / (binnen / (N - k));
        }
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_AnovaKaleLus)->Unit(benchmark::kMillisecond);

void BM_AnovaPijlklik(benchmark::State& state)
{
    const tvastzaad vast(2);
    sim_anova.reset();
    sim_twoanova.reset();
    TsimanovaForm f;
    f.prepareform();
    f.resize(1366, 740);
    f.show();
    f.zetpagina(0);
    f.maakanova(100000);
    int richting = 1;
    for (auto _ : state) {
        f.groepklik(1, richting);
        richting = -richting;
    }
    sim_anova.reset();
    sim_twoanova.reset();
}
BENCHMARK(BM_AnovaPijlklik)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
