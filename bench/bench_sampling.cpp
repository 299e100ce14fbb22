// The shared sampling layer and the confidence-interval window: 10 000
// intervals of samples of 100 against a plain loop that draws the same
// normals, and restacking the dots of one frame: 1 000 spread values and
// 1 000 values on 11 columns (a proportion of 10), and the top picture of a
// sample of 1 000 drawn whole.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/gedeeld/stippen.h"
#include "modules/sampling/trouw.h"
#include "modules/sampling/trouwtekening.h"
#include "platform/fonts.h"
#include "bench/benchhulp.h"

namespace {

// The interval model started on samples of `omvang`.
void trouwstart(ttrouwmodel& m, int32_t omvang)
{
    ttrouwinvoer in;
    in.omvang = omvang;
    std::string fout;
    m.start(in, fout);
}

void BM_Intervallen(benchmark::State& st)
{
    for (auto _ : st) {
        randseed = 271828;
        ttrouwmodel m;
        trouwstart(m, 100);
        for (int i = 0; i < 10000; ++i)
            m.volgendesimulatie();
        benchmark::DoNotOptimize(m.aantalcorrect);
    }
}

// The same million normals with their sums, and nothing else.
void BM_KaleNormalen(benchmark::State& st)
{
    for (auto _ : st) {
        randseed = 271828;
        bool ok = true;
        ext som = 0, kwadraten = 0;
        for (int i = 0; i < 10000; ++i)
            for (int j = 0; j < 100; ++j) {
                const ext x = randomnormaal(0, 1, ok);
                som += x;
                kwadraten += x * x;
            }
        benchmark::DoNotOptimize(som + kwadraten);
    }
}

tpositionarray stippen(int n, bool kolommen)
{
    randseed = 1618;
    tpositionarray a = maakposities(size_t(n));
    bool ok = true;
    for (auto& p : a) {
        if (kolommen) {
            int k = 0;
            for (int i = 0; i < 10; ++i)
                k += trekuniform() < 0.5L;
            p->xpos = 100 + 60 * k;
        } else {
            p->xpos = int(std::lrint(double(600 + 100 * randomnormaal(0, 1, ok))));
        }
    }
    return a;
}

void BM_Stapel(benchmark::State& st)
{
    tpositionarray a = stippen(int(st.range(0)), st.range(1) != 0);
    for (auto _ : st) {
        stapelposities(700, 600, 0, int32_t(a.size()) - 1, a, 4);
        benchmark::DoNotOptimize(a[0]->ypos);
    }
}

void BM_Bovenbeeld(benchmark::State& st)
{
    randseed = 99;
    ttrouwmodel m;
    trouwstart(m, 1000);
    m.volgendesimulatie();
    TBitmap b;
    for (auto _ : st) {
        tekentrouwtop(b, 1000, 400, m, ttrouwbeeld{true, 0, 1});
        benchmark::DoNotOptimize(m.schaal);
    }
}

} // namespace

BENCHMARK(BM_Intervallen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleNormalen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stapel)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bovenbeeld)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QGuiApplication>(argc, argv, installeerlettertypen);
}
