// The yes/no sampling window: building a population of a million units
// (each clustering) against a plain loop of a million uniform draws; a
// turbo of 1000 samples of 10 000 from a million, with and without
// replacement, against a plain loop drawing the same indices; one scroll
// step of the population grid of a million units and one frame of each
// chart over 100 000 samples, at full-screen size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>

#include <vector>

#include "core/toeval.h"
#include "modules/sampling/janeemodel.h"
#include "modules/sampling/janeetekening.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "platform/drawgrid.h"
#include "bench/benchhulp.h"

namespace {

// Every speed here is measured against a bare counterpart with the same seed and counts, so the
// gap between BM_Populatie and BM_KaleUniformen, or between BM_Turbo and BM_KaleIndices, is the
// cost of the model around the draws. The two drawing benchmarks have no counterpart: one scrolls
// a real window built by tjaneevenster, the other redraws charts from a model filled beforehand.
// Setup stands before each timed loop. The generator is one shared global seed, so a benchmark
// sets randseed itself before it draws.
constexpr int32_t janeebenchN = 1000000;

void BM_Populatie(benchmark::State& st)
{
    const int32_t clustering = static_cast<int32_t>(st.range(0));
    tproppopulatie pop;
    for (auto _ : st) {
        // Reseeding inside the loop gives every iteration the same million draws, so iterations
        // can be compared with each other.
        randseed = 4711;
        pop.bouw(janeebenchN, 0.37L, clustering, 80);
        benchmark::DoNotOptimize(pop.groen.data());
    }
}

void BM_KaleUniformen(benchmark::State& st)
{
    std::vector<uint8_t> groen(janeebenchN);
    for (auto _ : st) {
        randseed = 4711;
        // One draw per unit: a unit turns green when its draw lies below 0.37, so about 370 000 of
        // the million do.
        for (auto& g : groen)
            g = 0.37L > trekuniform();
        benchmark::DoNotOptimize(groen.data());
    }
}

void BM_Turbo(benchmark::State& st)
{
    const bool met = st.range(0) != 0;
    tprop d;
    d.populatieomvang = janeebenchN;
    d.steekproefomvang = 10000;
    d.metterugleggen = met;
    tpropmodel m;
    // The model only points to d, so d must outlive it and be filled in before sampling starts.
    m.doc = &d;
    randseed = 1;
    m.populatie.bouw(janeebenchN, 0.37L, 0, 80);
    m.grenzentrouwbepalen();
    for (auto _ : st) {
        // Seed 99 is also used by BM_KaleIndices, which builds its population from the same seed 1
        // and fraction as well; change them in both places or the two timings no longer match.
        randseed = 99;
        m.maakschoon();
        for (int i = 0; i < 1000; ++i)
            m.treksample();
        benchmark::DoNotOptimize(m.aantalcorrect);
    }
}

// The same indices, counted, and marked without replacement, nothing else.
void BM_KaleIndices(benchmark::State& st)
{
    const bool met = st.range(0) != 0;
    tproppopulatie pop;
    randseed = 1;
    pop.bouw(janeebenchN, 0.37L, 0, 80);
    std::vector<uint8_t> gekozen(janeebenchN);
    std::vector<uint32_t> lijst;
    for (auto _ : st) {
        randseed = 99;
        int64_t groen = 0;
        for (int i = 0; i < 1000; ++i) {
            // Only the marks set by the previous sample are cleared: at most 10 000 writes instead
            // of a million per sample. The list outlives an iteration, so the first sample of the
            // next one also starts unmarked.
            for (uint32_t r : lijst)
                gekozen[r] = 0;
            lijst.clear();
            for (int j = 0; j < 10000; ++j) {
                uint32_t r = trekgeheel(janeebenchN);
                // Without replacement a marked index is drawn again until a free one turns up.
                // This ends because 10 000 is far below a million; even for the last draw only
                // about 1 in 100 is rejected.
                if (!met)
                    while (gekozen[r])
                        r = trekgeheel(janeebenchN);
                // With replacement an index can come up twice; it is listed once, but its colour
                // counts both times.
                if (!gekozen[r]) {
                    gekozen[r] = 1;
                    lijst.push_back(r);
                }
                groen += pop.groen[r];
            }
        }
        benchmark::DoNotOptimize(groen);
    }
}

struct tjaneevenster {
    std::unique_ptr<TsamplingpropForm> f;
    tjaneevenster()
    {
        tsamplingproptimers t;
        f = std::make_unique<TsamplingpropForm>(nullptr, std::move(t));
        f->setWindowState(Qt::WindowNoState);
        f->resize(1366, 768);
        f->prepareform();
        f->show();
        f->LMDSpinEdit4->setValue(janeebenchN);
        // Handles the events queued by showing and by the new value now, so that they do not land
        // in the first measured iteration.
        QApplication::processEvents();
    }
};

void BM_Roosterstap(benchmark::State& st)
{
    tjaneevenster v;
    TDrawGrid& g = *v.f->DrawGrid1;
    int rij = 0;
    for (auto _ : st) {
        // Steps of 37 rows wrap before the last 20 rows. With 1000 rows the divisor is 980, so 962
        // is followed by 999 % 980 = 19. The grid must have more than 20 rows.
        rij = (rij + 37) % (g.RowCount() - 20);
        g.setTopRow(rij);
        // Grabbing renders the viewport at once; a plain update would leave the painting to the
        // event loop, outside the measurement.
        benchmark::DoNotOptimize(g.viewport()->grab());
    }
}

void BM_Grafiekframe(benchmark::State& st)
{
    const bool hypo = st.range(0) != 0;
    tprop d;
    d.steekproefomvang = 1000;
    tpropmodel m;
    m.doc = &d;
    randseed = 5;
    // Size and proportion are the defaults of tprop, as only the sample size was set above.
    m.populatie.bouw(d.populatieomvang, d.proportie, 3, 80);
    m.grenzentrouwbepalen();
    m.maakschoon();
    for (int i = 0; i < 100000; ++i)
        m.treksample();
    TBitmap b;
    const tpropmaten maten = propmaten(b.Canvas());
    tpropvlak vlak;
    t_schuif a, c;
    t_schuif *links = &a, *rechts = &c;
    tpropverdelingsbeeld beeld;
    beeld.model = &m;
    beeld.histogram = beeld.normaal = beeld.schuiven = true;
    for (auto _ : st) {
        if (hypo)
            tekenprophypo(b, 886, 280, maten, m, true, vlak);
        else
            tekenpropverdeling(b, 886, 280, maten, beeld, vlak, links, rechts);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
}

} // namespace

// Both ends are included, which gives six runs, for clustering 0 to 5.
BENCHMARK(BM_Populatie)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleUniformen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Turbo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleIndices)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Roosterstap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grafiekframe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before the application object exists, because Qt picks its platform plugin when
    // that is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
