// The decision tree: one redraw after an edit of a tree of about 3 000 nodes
// (values, positions, margins, levels and the picture of the screen) against
// the recomputation of the values alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <string>

#include "modules/games/decisiontree/beslisboom.h"
#include "bench/benchhulp.h"

namespace {

// Two branches on eleven levels, one quarter cut away: 3 072 nodes.
std::unique_ptr<tbeslisboom> grotebeslisboom(TCanvas& c)
{
    auto b = std::make_unique<tbeslisboom>();
    b->canvas = &c;
    b->maakboom(2, false, 11);
    b->wortel->takken[1]->takken[1]->takken.clear();
    b->zeteigenaar();
    for (tbeslistak* t : b->knopen())
        if (t->iseind())
            t->kosten = static_cast<ext>(t->naam.size() % 7) * 1000;
    b->netteboom();
    b->randx = 91;
    b->randy = 25;
    b->vlakbreedte = 1366;
    b->vlakhoogte = 768;
    b->bereken();
    b->posities();
    b->pasaan();
    return b;
}

tbeslistak& eenblad(tbeslisboom& b)
{
    tbeslistak* t = b.wortel.get();
    while (!t->iseind())
        t = t->takken[0].get();
    return *t;
}

// The large tree on a screen-sized bitmap; each edit gives one leaf a new
// cost (0 to 49 in turn) and computes the tree again.
struct tbewerkteboom {
    TBitmap beeld{1366, 768};
    std::unique_ptr<tbeslisboom> b = grotebeslisboom(beeld.Canvas());
    tbeslistak& blad = eenblad(*b);
    int i = 0;
    void bewerk()
    {
        b->zetkosten(blad, std::to_string(++i % 50));
        b->bereken();
    }
};

void BM_Herberekenen(benchmark::State& st)
{
    tbewerkteboom t;
    for (auto _ : st) {
        t.bewerk();
        benchmark::DoNotOptimize(t.b->wortel->emv);
    }
    st.counters["knopen"] = static_cast<double>(t.b->knopen().size());
}

void BM_HertekenNaBewerking(benchmark::State& st)
{
    tbewerkteboom t;
    TBitmap& beeld = t.beeld;
    const auto& b = t.b;
    for (auto _ : st) {
        t.bewerk();
        b->posities();
        b->pasaan();
        b->niveaus();
        b->teken(beeld.Canvas(), -b->grenzen.Left, -b->grenzen.Top, 1366, 768, 1);
        benchmark::DoNotOptimize(beeld.Image().constBits());
    }
}

} // namespace

BENCHMARK(BM_Herberekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HertekenNaBewerking)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
