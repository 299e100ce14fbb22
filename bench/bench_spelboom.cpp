// The game tree's strategic form ("Normalform": every profile's payoffs,
// best replies, equilibria, reduced form and dominance) of a two-player
// tree of about 1.3 million profiles, against one plain walk of the tree
// per profile with the profile's choices fixed beforehand.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "modules/games/gametree/spelboom.h"
#include "modules/games/gametree/spelnormaal.h"
#include "bench/benchhulp.h"

namespace {

// Player 1 picks one of 4; player 2, knowing it, one of 8; player 1 then
// one of 3 without knowing player 2's pick: 324 x 4096 = 1 327 104 profiles
// (with 6 picks for player 2, 324 x 1296 = 419 904).
std::unique_ptr<tgamesboom> bs_boom(int keuzes2 = 8)
{
    auto b = std::make_unique<tgamesboom>(true);
    tgamestak& w = *b->wortel;
    w.spelernr = 1;
    int32_t teller = 0;
    for (int i = 0; i < 4; ++i) {
        auto p2 = std::make_unique<tgamestak>();
        p2->naam = std::string(1, char('A' + i));
        p2->spelernr = 2;
        std::vector<tgamestak*> set;
        for (int j = 0; j < keuzes2; ++j) {
            auto p1 = std::make_unique<tgamestak>();
            p1->naam = std::to_string(j);
            p1->spelernr = 1;
            for (int k = 0; k < 3; ++k) {
                auto blad = std::make_unique<tgamestak>();
                blad->naam = std::string(1, char('a' + k));
                blad->uitbetaling.resize(3);
                blad->uitbetaling[0].settekst("0");
                blad->uitbetaling[1].settekst(std::to_string((teller * 37) % 19));
                blad->uitbetaling[2].settekst(std::to_string((teller * 11) % 23));
                ++teller;
                p1->kinderen.push_back(std::move(blad));
            }
            set.push_back(p1.get());
            p2->kinderen.push_back(std::move(p1));
        }
        for (tgamestak* a : set)
            for (tgamestak* c : set)
                if (a != c)
                    a->links.push_back(c);
        w.kinderen.push_back(std::move(p2));
    }
    w.zetboom(b.get());
    w.zetouders();
    w.zetspelers();
    b->bepaalstrategieen();
    return b;
}

// Expected payoffs below n with the chosen branch of every set given.
void bs_loop(const tgamestak& n, const std::vector<std::vector<int32_t>>& keuze, ext* uit)
{
    if (n.kinderen.empty()) {
        uit[1] = n.uitbetaling[1].waarde;
        uit[2] = n.uitbetaling[2].waarde;
        return;
    }
    bs_loop(*n.kinderen[keuze[n.speler->nummer][n.infoset]], keuze, uit);
}

void BM_Normaalvorm(benchmark::State& state)
{
    auto b = bs_boom(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tnormaalvorm v(*b);
        benchmark::DoNotOptimize(b->nashlijst.data());
    }
    state.counters["profielen"] = static_cast<double>(b->aantalprofielen());
    // What the reduced and the dominance forms keep, to compare runs by.
    for (size_t p = 1; p < 3; ++p) {
        const std::string s = std::to_string(p);
        state.counters["gereduceerd" + s] = static_cast<double>(b->spelers[p]->gereduceerd.size());
        state.counters["overgebleven" + s] = static_cast<double>(b->spelers[p]->overgebleven.size());
    }
}

void BM_BerekenNash(benchmark::State& state)
{
    auto b = bs_boom();
    for (auto _ : state) {
        b->berekennash();
        benchmark::DoNotOptimize(b->nashlijst.data());
    }
}

void BM_KaleWandeling(benchmark::State& state)
{
    auto b = bs_boom(static_cast<int>(state.range(0)));
    const int64_t totaal = b->aantalprofielen();
    std::vector<std::vector<int32_t>> keuze(3);
    for (size_t p = 1; p < 3; ++p)
        keuze[p].assign(b->spelers[p]->laatsteinfoset + 1, 0);
    for (auto _ : state) {
        // The payoffs kept as the strategic form keeps them.
        std::vector<ext> uit(static_cast<size_t>(totaal) * 3, 0);
        for (int64_t n = 0; n < totaal; ++n) {
            int64_t rest = n;
            for (size_t p = 1; p < 3; ++p) {
                const tspeler& s = *b->spelers[p];
                int64_t st = rest / s.plaatswaarde;
                rest %= s.plaatswaarde;
                for (int32_t k = 0; k <= s.laatsteinfoset; ++k) {
                    keuze[p][k] = static_cast<int32_t>(st / s.plaatswaarden[k]);
                    st %= s.plaatswaarden[k];
                }
            }
            bs_loop(*b->wortel, keuze, uit.data() + n * 3);
        }
        benchmark::DoNotOptimize(uit.data());
    }
}

} // namespace

BENCHMARK(BM_Normaalvorm)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerekenNash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleWandeling)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
