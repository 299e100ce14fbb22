// Opening a data file of 1 000 000 records and 10 variables into the data
// sheet and painting its first screen, against reading the file alone (also
// in pairs, one after the other); and scrolling the records grid from the
// first screen to the last in 100 steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "core/fileio.h"
#include "core/setup.h"
#include "datasheet/bestandscommandos.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/ppnform.h"
#include "platform/fonts.h"
#include "bench/benchdata.h"
#include "bench/benchhulp.h"

namespace {
constexpr int bladrecords = 1000000;

struct Bladbestand {
    QTemporaryDir dir;
    std::string naam;
    Bladbestand()
    {
        tsetup d;
        for (int i = 0; i < 10; ++i) {
            tvariabele* v = d.variabelen->voegtoe("v" + std::to_string(i), benchsoorten[i]);
            if (v->soort == soortcategorie)
                for (int k = 0; k < 7; ++k)
                    v->indeling->labels->voegtoe(k, "klasse " + std::to_string(k));
        }
        d.maaklegerecord();
        benchvulrecords(d, bladrecords);
        naam = dir.filePath("groot.qbx").toStdString();
        benchbewaar(d, naam);
    }
};

Tppnform& blad()
{
    static Tppnform* b = [] {
        huidigesetup = new tsetup();
        auto* f = new Tppnform();
        f->prepareform();
        f->prepareformulier();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1366, 768);
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *b;
}

using klok = std::chrono::steady_clock;

double msvan(klok::time_point a, klok::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The sheet with the benchmark's file open once, untimed.
Tppnform& geopendblad()
{
    Tppnform& b = blad();
    b.openbestand(benchgedeeld<Bladbestand>().naam);
    return b;
}

// Both keep the previous data set until the next one is read, as the sheet
// does, and both start warm: one untimed round first, so the first use of
// fresh memory is not counted against either.
void BM_LezenAlleen(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bladbestand>().naam;
    auto vorige = tsetup::Createuitbestand(naam);
    for (auto _ : st) {
        auto d = tsetup::Createuitbestand(naam);
        if (d->personen->Count() != bladrecords)
            st.SkipWithError("onvolledig gelezen");
        vorige = std::move(d);
    }
}

// Open (which frees the previous data set) and paint the whole window once.
void BM_OpenenEnEersteScherm(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bladbestand>().naam;
    Tppnform& b = geopendblad();
    for (auto _ : st) {
        if (!b.openbestand(naam) || huidigesetup->personen->Count() != bladrecords)
            st.SkipWithError("niet geopend");
        const QPixmap scherm = b.grab();
        benchmark::DoNotOptimize(scherm.cacheKey());
    }
}

void BM_ScrollenPerStap(benchmark::State& st)
{
    Tppnform& b = blad();
    if (!huidigesetup || huidigesetup->personen->Count() != bladrecords)
        b.openbestand(benchgedeeld<Bladbestand>().naam);
    TDrawGrid* g = b.DrawGrid1;
    QApplication::processEvents();
    const int eerste = g->FixedRows();
    const int laatste = g->RowCount() - g->VisibleRowCount();
    int stap = 0;
    for (auto _ : st) {
        g->setTopRow(eerste + static_cast<int>(static_cast<int64_t>(laatste - eerste) * (stap % 100) / 99));
        g->viewport()->repaint();
        ++stap;
    }
    st.counters["laatste_rij"] = g->TopRow();
}
// The same open, timed part by part in one run, so the sheet's own share is
// measured against the read under the same memory state: the read, freeing
// the previous data set, preparing the sheet and the card, painting.
void BM_OpenenInDelen(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bladbestand>().naam;
    Tppnform& b = geopendblad();
    double lezen = 0, vrijgeven = 0, voorbereiden = 0, tekenen = 0;
    for (auto _ : st) {
        const auto t0 = klok::now();
        tgelezenbestand g = leesdatabestand(naam);
        const auto t1 = klok::now();
        tsetup* oud = huidigesetup;
        huidigesetup = g.setup.release();
        b.showvarlist.clear();
        delete oud;
        const auto t2 = klok::now();
        b.prepareform();
        b.prepareformulier();
        const auto t3 = klok::now();
        const QPixmap scherm = b.grab();
        benchmark::DoNotOptimize(scherm.cacheKey());
        const auto t4 = klok::now();
        lezen += msvan(t0, t1);
        vrijgeven += msvan(t1, t2);
        voorbereiden += msvan(t2, t3);
        tekenen += msvan(t3, t4);
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["lezen_ms"] = lezen / n;
    st.counters["vrijgeven_ms"] = vrijgeven / n;
    st.counters["voorbereiden_ms"] = voorbereiden / n;
    st.counters["tekenen_ms"] = tekenen / n;
    st.counters["verhouding"] = (lezen + vrijgeven + voorbereiden + tekenen) / (lezen + vrijgeven);
}

// Read alone and open into the sheet in pairs, so both meet the machine as
// it is at that moment; the ratio is taken per pair and its median given.
// The open comes first and the read after a pause, so whatever the open
// leaves to finish off the user's path (freeing the previous data set) is
// done before the read is timed, as it is before a user opens the next file.
void BM_OpenenTegenLezen(benchmark::State& st)
{
    const std::string& naam = benchgedeeld<Bladbestand>().naam;
    Tppnform& b = geopendblad();
    auto vorige = tsetup::Createuitbestand(naam);
    std::vector<double> verhoudingen, openen, lezen;
    for (auto _ : st) {
        const auto t0 = klok::now();
        if (!b.openbestand(naam) || huidigesetup->personen->Count() != bladrecords)
            st.SkipWithError("niet geopend");
        const QPixmap scherm = b.grab();
        benchmark::DoNotOptimize(scherm.cacheKey());
        const auto t1 = klok::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto t2 = klok::now();
        auto d = tsetup::Createuitbestand(naam);
        if (d->personen->Count() != bladrecords)
            st.SkipWithError("onvolledig gelezen");
        vorige = std::move(d);
        const auto t3 = klok::now();
        openen.push_back(msvan(t0, t1));
        lezen.push_back(msvan(t2, t3));
        verhoudingen.push_back(openen.back() / lezen.back());
    }
    const auto mediaan = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
    };
    st.counters["openen_ms"] = mediaan(openen);
    st.counters["lezen_ms"] = mediaan(lezen);
    st.counters["verhouding"] = mediaan(verhoudingen);
}
} // namespace

BENCHMARK(BM_LezenAlleen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenenEnEersteScherm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenenInDelen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenenTegenLezen)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ScrollenPerStap)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QApplication>(argc, argv, [] {
        installeerlettertypen();
        benchgedeeld<Bladbestand>();
    });
}
