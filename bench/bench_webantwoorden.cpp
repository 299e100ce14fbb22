// Importing a web survey's responses file: 100 000 records of 20 answers
// against splitting the same bytes into lines in a plain loop.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "core/setup.h"
#include "survey/document/enquete.h"
#include "survey/web/webantwoorden.h"

namespace {

// Times the import of generated survey responses against a bare split of the same bytes into line
// strings. Both benchmarks read one shared text, built on first use; the import also gets a newly
// built survey in each iteration.
constexpr int bwa_records = 100000;
constexpr int bwa_antwoorden = 20;

std::unique_ptr<enq::tenquete> bwa_enquete()
{
    auto e = std::make_unique<enq::tenquete>();
    e->identifier = "{ID}";
    e->data = std::make_unique<tsetup>();
    // Even variables hold text and odd ones whole numbers, the same alternation as the answers in
    // the generated text.
    for (int i = 0; i < bwa_antwoorden; ++i)
        e->data->variabelen->Add(std::make_unique<tvariabele>("v" + std::to_string(i), i % 2 ? soortgeheel : soorttekst));
    e->data->variabelen->berekenposities();
    e->data->personen = std::make_unique<tppnlist>();
    e->data->maaklegerecord();
    return e;
}

const QByteArray& bwa_bestand()
{
    // Built once, before either timed loop starts, so generating the text is not measured.
    static const QByteArray b = [] {
        QByteArray r;
        for (int p = 0; p < bwa_records; ++p) {
            r += "Array\n(\n";
            // Record 100 gives "antwoord" for id1f0 and 100 % 97 = 3 for id1f1.
            for (int v = 0; v < bwa_antwoorden; ++v)
                r += "    [id1f" + QByteArray::number(v) + "] => " + (v % 2 ? QByteArray::number(p % 97) : "antwoord") + "\n";
            // The identifier is the same text as the survey's own in bwa_enquete; keep the two
            // equal.
            r += "    [tijd] => 16/12/2026\n    [identifier] => {ID}\n)\n\n";
        }
        return r;
    }();
    return b;
}

void BM_importeer(benchmark::State& state)
{
    const QByteArray& b = bwa_bestand();
    for (auto _ : state) {
        // A new survey keeps iterations independent; building it is timed too.
        auto e = bwa_enquete();
        benchmark::DoNotOptimize(enq::voegantwoordentoe(*e, enq::antwoordregels(b), nullptr));
    }
}

void BM_regelsplitsen(benchmark::State& state)
{
    const QByteArray& b = bwa_bestand();
    for (auto _ : state) {
        std::vector<std::string> regels;
        size_t begin = 0;
        const std::string s = b.toStdString();
        // Only text ended by a newline is stored, which suffices because each record ends in one.
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\n') {
                regels.emplace_back(s, begin, i - begin);
                begin = i + 1;
            }
        benchmark::DoNotOptimize(regels.data());
    }
}

} // namespace

BENCHMARK(BM_importeer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_regelsplitsen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
