// The spinner window's two hot paths: one pointer tick (a copy of the
// wheels and ten pointers over it), beside its 30 ms timer; and "Snel",
// 100 000 (and 25 000) rounds of ten spinners into the result data set, against a plain loop
// drawing the same fractions and outcomes into an array.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <string>
#include <vector>

#include "core/toeval.h"
#include "modules/generators/spinnerrun.h"
#include "modules/generators/spinnertekening.h"
#include "bench/benchhulp.h"

namespace {

// Ten number wheels of 100 sectors in a picture of w x h; the pointers at
// their angles of a round that has stopped.
void BM_Wijzertik(benchmark::State& state)
{
    const tvastzaad vast(1);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    tspinner d;
    std::string lijst;
    for (int i = 1; i <= 100; ++i)
        lijst += std::to_string(i) + " ";
    d.getallenlijst = {lijst};
    d.lijstverwerkt = false;
    d.aantalperkeer = 10;
    TBitmap schijf(w, h), wijzer(w, h);
    tspinnerbeeld b;
    b.soort = spinnergetalsoort;
    b.spinners = 10;
    // Ten wheels in view: the picture is laid out for them side by side.
    tspinnerschikking s = tekenspinnerschijven(schijf, d, b);
    std::vector<ext> hoek(10), duur(10, 0);
    std::vector<std::string> teksten(10, "57");
    for (auto& a : hoek)
        a = 2 * 3.14159265358979L * trekuniform();
    tspinnerwijzers wz{&hoek, &duur, &teksten};
    for (auto _ : state) {
        tekenspinnerwijzers(wijzer, schijf, s, wz, 10000);
        benchmark::DoNotOptimize(wijzer.Image().constBits());
    }
    state.counters["wielen"] = s.laatste - s.eerste + 1;
}
BENCHMARK(BM_Wijzertik)->Args({1366, 768})->Args({1366, 310})->Args({1366, 140})->Unit(benchmark::kMillisecond);

constexpr int spbrondes = 100000, spbspinners = 10;

void BM_SnelRondes(benchmark::State& state)
{
    const tvastzaad vast(2);
    tspinnerverdeling v;
    v.soort = spinneruniformdiscreet;
    for (auto _ : state) {
        tspinner d;
        d.aantalperkeer = spbspinners;
        d.aantalkeer = static_cast<int32_t>(state.range(0));
        std::string fout;
        if (!spinnerkanstarten(d, spinnerverdelingssoort, v, fout))
            state.SkipWithError(fout.c_str());
        tspinnerrun run(d, spinnerverdelingssoort, v);
        while (!run.klaar()) {
            run.ronde();
            run.voegtoe();
        }
        benchmark::DoNotOptimize(run.records());
    }
}
BENCHMARK(BM_SnelRondes)->Arg(25000)->Arg(spbrondes)->Unit(benchmark::kMillisecond);

void BM_SnelKaleLus(benchmark::State& state)
{
    const tvastzaad vast(2);
    const auto rondes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<ext> fracties(spbspinners);
        std::vector<int32_t> uitkomsten(size_t(rondes) * spbspinners);
        for (int r = 0; r < rondes; ++r)
            for (int i = 0; i < spbspinners; ++i) {
                fracties[i] = trekuniform();
                uitkomsten[size_t(r) * spbspinners + i] = static_cast<int32_t>(std::floor(6 * fracties[i])) + 1;
            }
        benchmark::DoNotOptimize(uitkomsten.data());
    }
}
BENCHMARK(BM_SnelKaleLus)->Arg(25000)->Arg(spbrondes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
