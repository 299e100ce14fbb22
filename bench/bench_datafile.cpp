// Writing and reading a data file of 1 000 000 records and 10 variables
// (integer, real and category), against one plain read() of the same bytes
// into a fresh buffer, zero-filled as a std::vector is or from the huge-page
// allocator the reader uses.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "core/setup.h"
#include "bench/benchdata.h"
#include "bench/benchhulp.h"

namespace {
constexpr int aantalrecords = 1000000;

std::unique_ptr<tsetup> maakset()
{
    auto d = std::make_unique<tsetup>();
    for (int i = 0; i < 10; ++i)
        d->variabelen->voegtoe("v" + std::to_string(i), benchsoorten[i]);
    d->maaklegerecord();
    benchvulrecords(*d, aantalrecords);
    return d;
}

struct Bestand {
    QTemporaryDir dir;
    std::string naam;
    size_t grootte = 0;
    Bestand()
    {
        auto d = maakset();
        naam = dir.filePath("groot.qbx").toStdString();
        grootte = benchbewaar(*d, naam);
    }
};

// The file read whole with read() into the buffer.
void kaalinlezen(const std::string& naam, void* buf, size_t grootte)
{
    const int fd = ::open(naam.c_str(), O_RDONLY);
    size_t n = 0;
    while (n < grootte) {
        const ssize_t r = ::read(fd, static_cast<char*>(buf) + n, grootte - n);
        if (r <= 0)
            break;
        n += static_cast<size_t>(r);
    }
    ::close(fd);
}

void BM_Schrijven(benchmark::State& st)
{
    auto d = maakset();
    const std::string naam = benchgedeeld<Bestand>().dir.filePath("schrijf.qbx").toStdString();
    for (auto _ : st) {
        MemoryStream s;
        d->schrijf(s);
        schrijfbestand(naam, s);
        benchmark::DoNotOptimize(s.size());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Bestand>().grootte));
}

void BM_Lezen(benchmark::State& st)
{
    benchleesdatabestand(st, benchgedeeld<Bestand>().naam, aantalrecords);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Bestand>().grootte));
}

void BM_KaleRead(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bestand>().naam;
    for (auto _ : st) {
        std::vector<char> buf(benchgedeeld<Bestand>().grootte);
        kaalinlezen(naam, buf.data(), buf.size());
        benchmark::DoNotOptimize(buf.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Bestand>().grootte));
}

// The same read into a fresh buffer from the program's big-block allocator
// (huge pages), which the reader's own file buffer comes from: the part of
// the reader's time that is the bytes themselves.
void BM_KaleReadGrootgeheugen(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bestand>().naam;
    for (auto _ : st) {
        tbytes buf(benchgedeeld<Bestand>().grootte);
        kaalinlezen(naam, buf.data(), buf.size());
        benchmark::DoNotOptimize(buf.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(benchgedeeld<Bestand>().grootte));
}
} // namespace

BENCHMARK(BM_Schrijven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lezen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleReadGrootgeheugen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QCoreApplication>(argc, argv);
}
