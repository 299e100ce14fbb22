// The randomisation test's fast speed and distribution plot: 100 000
// shuffles of 24 values (shuffled, summarised and recorded) against a plain
// Fisher-Yates loop on the same generator taking the same two means and
// medians; and the distribution plot redrawn at 100 000 records.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <numeric>

#include "core/toeval.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/rolltekening.h"
#include "bench/benchhulp.h"
#include "bench/benchresampling.h"

namespace {

// Shuffles of a two-group document are timed with and without the model's bookkeeping, and the
// resulting plot is timed apart. This helper makes the document from a fixed seed, so each
// benchmark starts with the same groups. From there hussel leaves the two differences in the
// document, neemop records them in a tbootrun, and tekenverdeling draws that run. The order
// matters: neemop is given the results of the latest hussel.
std::unique_ptr<troll> bench_rolldocument()
{
    const tvastzaad vast(3);
    auto d = std::make_unique<troll>();
    std::string melding;
    d->berekentweegroepen(melding);
    return d;
}

void BM_SnelHonderdduizendShuffles(benchmark::State& state)
{
    auto d = bench_rolldocument();
    tbootrun run(maxshuffles);
    const ext waargenomen = rollwaargenomen(*d);
    for (auto _ : state) {
        const tvastzaad vast(1);
        // Starts the record anew, so that each iteration holds its own 100 000 shuffles.
        run.begin();
        // Local copies, reset per iteration, keep the document's own axis limits out of the
        // recording.
        ext laag = d->asmin, hoog = d->asmax;
        for (int i = 0; i < 100000; ++i) {
            d->hussel();
            run.neemop(d->husselverschilgem, d->husselverschilmed, 0, waargenomen, laag, hoog);
        }
        benchmark::DoNotOptimize(run.statsom);
    }
}
BENCHMARK(BM_SnelHonderdduizendShuffles)->Unit(benchmark::kMillisecond);

// The same shuffles in a bare loop: both means and both medians, nothing kept.
void BM_KaleLusHonderdduizendShuffles(benchmark::State& state)
{
    auto d = bench_rolldocument();
    const std::vector<ext> waarden = d->werkwaarden;
    const size_t n = waarden.size(), na = static_cast<size_t>(d->aantalA);
    std::vector<ext> w(n);
    for (auto _ : state) {
        const tvastzaad vast(1);
        ext som = 0;
        for (int i = 0; i < 100000; ++i) {
            // Starts from the original order again, since the previous round left both groups
            // sorted.
            w = waarden;
            // j runs from n - 1 down to 1, and the partner is drawn from 0 to j, itself included:
            // 24 values take 23 swaps.
            for (size_t j = n; j-- > 1;)
                std::swap(w[j], w[trekgeheel(static_cast<uint32_t>(j + 1))]);
            // The start value ext(0) makes the sum run in ext; a plain 0 would add in int and drop
            // the fractions. Both groups must be non-empty.
            const ext ga = std::accumulate(w.begin(), w.begin() + na, ext(0)) / na;
            const ext gb = std::accumulate(w.begin() + na, w.end(), ext(0)) / (n - na);
            std::sort(w.begin(), w.begin() + na);
            std::sort(w.begin() + na, w.end());
            // One formula for odd and even sizes: 12 values average indices 5 and 6, while 11
            // values take index 5 twice.
            const ext ma = (w[(na - 1) / 2] + w[na / 2]) / 2;
            const ext mb = (w[na + (n - na - 1) / 2] + w[na + (n - na) / 2]) / 2;
            // All four results go into the sum, so the compiler cannot drop any of the work.
            som += ga - gb + ma - mb;
        }
        benchmark::DoNotOptimize(som);
    }
}
BENCHMARK(BM_KaleLusHonderdduizendShuffles)->Unit(benchmark::kMillisecond);

void BM_VerdelingHonderdduizend(benchmark::State& state)
{
    auto d = bench_rolldocument();
    tbootrun run(maxshuffles);
    benchvulrun(run, 100000, [&] {
        d->hussel();
        run.neemop(d->husselverschilgem, d->husselverschilmed, 0, d->verschilgem, d->asmin, d->asmax);
    });
    tverdelingsplot v;
    v.run = &run;
    v.metwaarden = true;
    v.titel = "VERDELING VAN VERSCHILLEN";
    v.ascaption = "Verschil van gemiddelden";
    // Copied only after the run is filled, because the lambda above hands the document's own
    // limits to neemop.
    v.asmin = d->asmin;
    v.asmax = d->asmax;
    v.waargenomen = d->verschilgem;
    v.waargenomentekst = rollwaargenomentekst(*d);
    v.stipstraal = rollverschilstraal;
    benchverdelingtekenen(state, [&](TBitmap& beeld, tbootschuif& schuif, tbootverdelingsindeling& ind) {
        tekenverdeling(beeld, 1070, 250, v, schuif, ind);
    });
}
BENCHMARK(BM_VerdelingHonderdduizend)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QGuiApplication>(argc, argv);
}
