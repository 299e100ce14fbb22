// Text import of a 1 000 000-line, 10-column semicolon file (whole numbers,
// decimal commas and names), against reading the same bytes and splitting
// them on the separator in a plain loop. The ratio of the two is the cost
// of the import itself: typing the columns, parsing the numbers and
// building the records.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/base/grootgeheugen.h"
#include "core/setup.h"
#include "datasheet/tekstimport.h"
#include "bench/benchhulp.h"

namespace {
constexpr int tekstregels = 1000000;

struct Tekstbestand {
    QTemporaryDir dir;
    std::string naam;
    size_t grootte = 0;
    Tekstbestand()
    {
        naam = dir.filePath("groot.txt").toStdString();
        std::string t = "nummer;leeftijd;lengte;gewicht;naam;klas;cijfer;score;stad;afstand\n";
        const char* namen[] = {"Anouk", "Bram", "Carmen", "Daan", "Eva", "Finn", "Gijs", "Hanna"};
        const char* steden[] = {"Utrecht", "Zwolle", "Delft", "Breda", "Assen"};
        uint32_t x = 2024;
        auto volgende = [&x](uint32_t n) {
            x = x * 1103515245u + 12345u;
            return (x >> 8) % n;
        };
        char regel[256];
        for (int r = 0; r < tekstregels; ++r) {
            const int n = std::snprintf(regel, sizeof regel, "%d;%u;1,%02u;%u,%u;%s;%u;%u,%u;%u;%s;%u,%02u\n", r,
                                        12 + volgende(6), 50 + volgende(50), 40 + volgende(50), volgende(10),
                                        namen[volgende(8)], 1 + volgende(6), 1 + volgende(9), volgende(10),
                                        volgende(100), steden[volgende(5)], volgende(30), volgende(100));
            t.append(regel, static_cast<size_t>(n));
        }
        std::ofstream(naam, std::ios::binary).write(t.data(), static_cast<std::streamsize>(t.size()));
        grootte = t.size();
    }
};

void BM_Tekstimport(benchmark::State& st)
{
    ttekstimportopties o;
    o.scheidingstekens = ";";
    for (auto _ : st) {
        ttekstimportuitkomst u = importeertekstbestand(benchgedeeld<Tekstbestand>().naam, o);
        if (!u.setup || u.setup->personen->Count() != tekstregels)
            st.SkipWithError("onvolledig ingelezen");
        benchmark::DoNotOptimize(u.setup.get());
        // Freeing the million records is not part of the import.
        st.PauseTiming();
        u.setup.reset();
        st.ResumeTiming();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Tekstbestand>().grootte));
}

// Per line the fields as views, as any splitter must; gives the field count.
size_t splitsopscheiding(std::string_view bytes)
{
    std::vector<std::string_view> velden;
    size_t aantal = 0;
    size_t b = 0;
    while (b < bytes.size()) {
        size_t e = bytes.find('\n', b);
        if (e == std::string::npos)
            e = bytes.size();
        velden.clear();
        size_t v = b;
        for (size_t i = b; i < e; ++i)
            if (bytes[i] == ';') {
                velden.emplace_back(bytes.data() + v, i - v);
                v = i + 1;
            }
        velden.emplace_back(bytes.data() + v, e - v);
        aantal += velden.size();
        b = e + 1;
    }
    return aantal;
}

// Read the bytes into a fresh string, then split them.
void BM_LezenEnSplitsen(benchmark::State& st)
{
    for (auto _ : st) {
        std::ifstream f(benchgedeeld<Tekstbestand>().naam, std::ios::binary);
        std::string bytes(benchgedeeld<Tekstbestand>().grootte, '\0');
        f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const size_t aantal = splitsopscheiding(bytes);
        if (aantal != static_cast<size_t>(tekstregels + 1) * 10)
            st.SkipWithError("verkeerd gesplitst");
        benchmark::DoNotOptimize(aantal);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Tekstbestand>().grootte));
}

// The same into fresh memory on huge pages, as the importer reads: whether a
// fresh string gets huge pages depends on the machine's free memory, and a
// 4 KB page fault at a time can cost more than the splitting.
void BM_LezenEnSplitsenGrootgeheugen(benchmark::State& st)
{
    const size_t n = benchgedeeld<Tekstbestand>().grootte;
    for (auto _ : st) {
        char* bytes = static_cast<char*>(neemgrootgeheugen(n));
        std::ifstream f(benchgedeeld<Tekstbestand>().naam, std::ios::binary);
        f.read(bytes, static_cast<std::streamsize>(n));
        const size_t aantal = splitsopscheiding(std::string_view(bytes, n));
        geefgrootgeheugenterug(bytes, n);
        if (aantal != static_cast<size_t>(tekstregels + 1) * 10)
            st.SkipWithError("verkeerd gesplitst");
        benchmark::DoNotOptimize(aantal);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(n));
}
} // namespace

BENCHMARK(BM_Tekstimport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LezenEnSplitsen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LezenEnSplitsenGrootgeheugen)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return benchmain<QCoreApplication>(argc, argv);
}
