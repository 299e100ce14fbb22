// Markov matrices: the 100 powers and 1 000 steps of a 27 x 27 matrix
// against the same products in a plain loop over one array, and one "Snel"
// step of 200 dots, walk and graph drawn, against its 10 ms interval.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "core/toeval.h"
#include "modules/games/markov/markov.h"
#include "modules/games/markov/markovgraaf.h"
#include "platform/canvas.h"
#include "bench/benchhulp.h"

using namespace varsmarkov;

namespace {

constexpr int32_t bm_n = 27;

// Every category moves to itself and its two neighbours.
std::unique_ptr<tmatrix> bm_matrix()
{
    auto m = std::make_unique<tmatrix>(bm_n);
    for (int32_t j = 1; j <= bm_n; ++j) {
        m->cellen(j, j) = 0.5L;
        m->cellen(j % bm_n + 1, j) = 0.25L;
        m->cellen((j + bm_n - 2) % bm_n + 1, j) = 0.25L;
    }
    m->zetpijlwaarden();
    m->vector.waarden[1] = 120;
    m->vector.waarden[14] = 80;
    m->controleer();
    m->berekentotaal();
    return m;
}

void BM_MachtenEnStappen(benchmark::State& state)
{
    const auto m = bm_matrix();
    for (auto _ : state) {
        auto machten = berekenmachten(*m);
        auto t = berekentoestanden(*m);
        benchmark::DoNotOptimize(machten.back()(1, 1));
        benchmark::DoNotOptimize(t.back().som);
    }
}
BENCHMARK(BM_MachtenEnStappen)->Unit(benchmark::kMillisecond);

// The same arithmetic without the document's classes.
void BM_PlatteLus(benchmark::State& state)
{
    const auto m = bm_matrix();
    const size_t d = bm_n + 1;
    std::vector<long double> a(d * d);
    for (int32_t i = 0; i <= bm_n; ++i)
        for (int32_t j = 0; j <= bm_n; ++j)
            a[i * d + j] = m->cellen(i, j);
    for (auto _ : state) {
        std::vector<std::vector<long double>> machten(100, std::vector<long double>(d * d));
        machten[0] = a;
        for (int k = 1; k < 100; ++k)
            for (size_t i = 1; i < d; ++i)
                for (size_t j = 1; j < d; ++j) {
                    long double s = 0;
                    for (size_t q = 1; q < d; ++q)
                        s += machten[k - 1][i * d + q] * a[q * d + j];
                    machten[k][i * d + j] = s;
                }
        std::vector<std::vector<long double>> v(1001, std::vector<long double>(d + 1));
        for (size_t i = 0; i <= d; ++i)
            v[0][i] = m->vector.waarden[i];
        for (int k = 1; k <= 1000; ++k)
            for (size_t i = 1; i < d; ++i) {
                long double s = 0;
                for (size_t q = 1; q < d; ++q)
                    s += a[i * d + q] * v[k - 1][q];
                v[k][i] = s;
            }
        benchmark::DoNotOptimize(machten.back()[d + 1]);
        benchmark::DoNotOptimize(v.back()[1]);
    }
}
BENCHMARK(BM_PlatteLus)->Unit(benchmark::kMillisecond);

// One step of the walk with 200 dots and the whole graph drawn, as "Snel" does every 10 ms.
void BM_SnelStap(benchmark::State& state)
{
    const tvastzaad vast(7);
    auto m = bm_matrix();
    eerstelayout(*m, 1366, 420);
    twandeling w;
    w.start(*m);
    const auto toestanden = berekentoestanden(*m);
    TBitmap beeld(1366, 420);
    beeld.Canvas().Font = TFont{"Arial", 10};
    tgraafbeeld b;
    b.simuleren = true;
    b.stippen = true;
    b.toestanden = &toestanden;
    b.wandeling = &w;
    for (auto _ : state) {
        w.stap(*m);
        b.stap = (b.stap + 1) % aantalstappen;
        tekengraaf(beeld.Canvas(), 1366, 420, m.get(), b);
        benchmark::DoNotOptimize(beeld.Canvas().Pixel(1, 1));
    }
}
BENCHMARK(BM_SnelStap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
