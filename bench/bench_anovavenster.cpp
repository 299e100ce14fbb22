// The one-way analysis-of-variance window over 1 000 000 records in 10
// groups: what choosing the dependent variable costs the user (gathering the
// groups from the data set, the analysis with Levene, Kruskal-Wallis and
// Tukey, and filling every grid), against one std::sort of the same values.
// Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_anovavenster
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <QApplication>

#include "analyses/anovagroepen.h"
#include "analyses/ui/anovaform.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "bench/benchhulp.h"
#include "bench/benchdata.h"

namespace {
constexpr int anovavensterrecords = 1000000;
constexpr int anovavenstergroepen = 10;

struct AnovaVensterGegevens {
    tsetup d;
    tvariabele *y, *g;
    std::vector<ext> reals;

    AnovaVensterGegevens()
    {
        y = d.variabelen->voegtoe("y", soortreal);
        g = d.variabelen->voegtoe("g", soortcategorie);
        d.maaklegerecord();
        benchlabels(*g, anovavenstergroepen, "g");
        benchvulrealcode(d, *y, *g, anovavensterrecords, benchreeks{31415}, [](benchreeks& reeks) {
            const int32_t k = reeks.code(anovavenstergroepen);
            return std::pair{50 + k + reeks.duizendsten(), k};
        }, reals);
    }
};

void BM_AnovaVensterPrepareform(benchmark::State& st)
{
    AnovaVensterGegevens& g = benchgedeeld<AnovaVensterGegevens>();
    TANOVAform f(nullptr, &g.d);
    std::unique_ptr<tindeling> groepering;
    kiesgroepvariabele(g.d, *g.g, groepering);
    groepering->maaktitels();
    groepering->maakgrenzen();
    f.groepering = std::move(groepering);
    f.afhankelijke = g.y;
    for (auto _ : st) {
        f.prepareform();
        if (!f.resultaatgeldig || f.uitslag.aantalwaarnemingen != anovavensterrecords || !f.uitslag.kruskal.geldig ||
            !f.uitslag.levene.geldig)
            st.SkipWithError("niet berekend");
    }
}

void BM_AnovaVensterKaleSort(benchmark::State& st)
{
    benchkalesort(st, benchgedeeld<AnovaVensterGegevens>().reals);
}
} // namespace

BENCHMARK(BM_AnovaVensterPrepareform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnovaVensterKaleSort)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QApplication>(argc, argv);
}
