// Descriptive statistics (with quartiles) of 1 000 000 values against a
// plain std::sort of the same values, and frequency tables of 1 000 000
// records in 50 classes against a plain counting loop over the same values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "core/frequenties.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "bench/benchhulp.h"
#include "bench/benchdata.h"

namespace {
constexpr int aantalrecords = 1000000;
constexpr int aantalklassen = 50;

// The benchmarks' data in two forms: records in d, read by the program's own routines, and the
// same values in reals and codes, read by the plain loops. Both forms must stay equal, or the
// timings no longer compare the same work.
struct Gegevens {
    // Declared first and so destroyed last: x and c come from its variable list, and klassen keeps
    // a pointer to x.
    tsetup d;
    tvariabele* x;
    tvariabele* c;
    std::unique_ptr<tindeling> categorie;
    std::unique_ptr<tindeling> klassen;
    std::vector<ext> reals;
    std::vector<int32_t> codes;

    Gegevens()
    {
        x = d.variabelen->voegtoe("x", soortreal);
        c = d.variabelen->voegtoe("c", soortcategorie);
        d.maaklegerecord();
        benchlabels(*c, aantalklassen, "k");
        // The callback supplies one record's real and code and stores the code in codes as it
        // goes. Both come from one seeded series, so swapping the two draws would change the data.
        benchvulrealcode(d, *x, *c, aantalrecords, benchreeks{12345}, [this](benchreeks& reeks) {
            const ext w = reeks.duizendsten();
            const int32_t k = reeks.code(aantalklassen);
            codes.push_back(k);
            return std::pair{w, k};
        }, reals);
        categorie = benchindeling(*c);
        d.bepaalextremen(*x);
        // A copy is adjusted, so x keeps its own classes. Fifty classes of width 2 from 0 cover 0
        // to 100; the titles are made once these limits are set.
        klassen = tindeling::Createkopie(*x->indeling);
        klassen->variabele = x;
        klassen->vast->start = 0;
        klassen->vast->breedte = 2;
        klassen->vast->klassen = aantalklassen;
        klassen->maaktitels();
    }
};

void BM_Beschrijvend(benchmark::State& st)
{
    Gegevens& g = benchgedeeld<Gegevens>();
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    for (auto _ : st) {
        ext lo, hi;
        g.d.maakbesstatlijst(blokken, {g.x}, g.x, lo, hi, lijst);
        // SkipWithError marks the run as failed but does not leave the loop body, so the line
        // after it still runs.
        if (blokken.at(0).blok->aantal != aantalrecords)
            st.SkipWithError("onvolledig");
        benchmark::DoNotOptimize(blokken.at(0).blok->kwartiel3);
    }
}

void BM_KaleSort(benchmark::State& st)
{
    benchkalesort(st, benchgedeeld<Gegevens>().reals);
}

// One frequency table of the data over `deling`, as the program counts it;
// returns its total.
int32_t telfrequentietabel(Gegevens& g, const tindeling& deling)
{
    // A new column for each call, so no counts carry over from the previous round. The total is
    // read only after teltotaal.
    tfreklist kolommen;
    kolommen.Add(std::make_unique<tfrekcolumn>(aantalklassen + 1));
    g.d.telfrequenties(kolommen, deling);
    kolommen[0]->teltotaal();
    return kolommen[0]->totaal;
}

void BM_FrequentieCategorie(benchmark::State& st)
{
    Gegevens& g = benchgedeeld<Gegevens>();
    // Each record has a code, so the table must add up to all 1 000 000 records.
    for (auto _ : st)
        if (telfrequentietabel(g, *g.categorie) != aantalrecords)
            st.SkipWithError("onvolledig");
}

void BM_FrequentieKlassen(benchmark::State& st)
{
    Gegevens& g = benchgedeeld<Gegevens>();
    for (auto _ : st)
        benchmark::DoNotOptimize(telfrequentietabel(g, *g.klassen));
}

// The plain loops count the codes, and the reals by their class, from a
// vector holding the same values.
void BM_KaleTellusCodes(benchmark::State& st)
{
    const std::vector<int32_t>& codes = benchgedeeld<Gegevens>().codes;
    for (auto _ : st) {
        std::vector<int32_t> frek(aantalklassen + 1, 0);
        // Codes run from 1, so code 1 goes to slot 0 and code 50 to slot 49. A code of 0 would
        // wrap to a huge index.
        for (const int32_t k : codes)
            ++frek[static_cast<size_t>(k - 1)];
        benchmark::DoNotOptimize(frek.data());
    }
}

void BM_KaleTellusReals(benchmark::State& st)
{
    const std::vector<ext>& reals = benchgedeeld<Gegevens>().reals;
    for (auto _ : st) {
        std::vector<int32_t> frek(aantalklassen + 1, 0);
        // Halving and truncating gives the class of width 2: 37.5 / 2 = 18.75, slot 18. The index
        // is unchecked; with 51 slots the values must stay below 102.
        for (const ext w : reals)
            ++frek[static_cast<size_t>(w / 2)];
        benchmark::DoNotOptimize(frek.data());
    }
}

// The same plain loop reading the codes from the records where they live.
void BM_KaleTellusRecords(benchmark::State& st)
{
    Gegevens& g = benchgedeeld<Gegevens>();
    const int o = g.c->positie - 1;
    for (auto _ : st) {
        std::vector<int32_t> frek(aantalklassen + 1, 0);
        // Compared with the loop over codes, the extra time is the cost of reaching each record
        // and reading its field.
        for (const auto& p : g.d.personen->items())
            ++frek[static_cast<size_t>(p->geefint(o) - 1)];
        benchmark::DoNotOptimize(frek.data());
    }
}
} // namespace

BENCHMARK(BM_Beschrijvend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequentieCategorie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrequentieKlassen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleTellusCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleTellusReals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleTellusRecords)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QCoreApplication>(argc, argv);
}
