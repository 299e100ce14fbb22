// Opening a data file of 1 000 000 records and 10 variables into the data
// sheet and painting its first screen, against reading the file alone; and
// scrolling the records grid from the first screen to the last in 100 steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "core/setup.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/ppnform.h"
#include "platform/fonts.h"

namespace {
constexpr int bladrecords = 1000000;

struct Bladbestand {
    QTemporaryDir dir;
    std::string naam;
    Bladbestand()
    {
        tsetup d;
        const uint16_t soorten[10] = {soortgeheel, soortreal, soortcategorie, soortgeheel, soortreal,
                                      soortcategorie, soortgeheel, soortreal, soortcategorie, soortreal};
        for (int i = 0; i < 10; ++i) {
            tvariabele* v = d.variabelen->voegtoe("v" + std::to_string(i), soorten[i]);
            if (v->soort == soortcategorie)
                for (int k = 0; k < 7; ++k)
                    v->indeling->labels->voegtoe(k, "klasse " + std::to_string(k));
        }
        d.maaklegerecord();
        uint32_t x = 12345;
        d.personen->reserve(bladrecords);
        for (int r = 0; r < bladrecords; ++r) {
            tpersoon* p = d.voegrecordtoe();
            for (const auto& v : d.variabelen->items()) {
                x = x * 134775813u + 1;
                if (v->soort == soortreal)
                    p->zetreal(v->positie - 1, static_cast<ext>(x) / 4294967296.0L * 100);
                else
                    p->zetint(v->positie - 1, static_cast<int32_t>(x % 7));
            }
        }
        naam = dir.filePath("groot.qbx").toStdString();
        MemoryStream s;
        d.schrijf(s);
        schrijfbestand(naam, s);
    }
};

Bladbestand& bladbestand()
{
    static Bladbestand b;
    return b;
}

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

void BM_LezenAlleen(benchmark::State& st)
{
    const std::string& naam = bladbestand().naam;
    for (auto _ : st) {
        auto d = tsetup::Createuitbestand(naam);
        if (d->personen->Count() != bladrecords)
            st.SkipWithError("onvolledig gelezen");
        benchmark::DoNotOptimize(d.get());
    }
}

// Open (which frees the previous data set, as the read benchmark does) and
// paint the whole window once.
void BM_OpenenEnEersteScherm(benchmark::State& st)
{
    const std::string& naam = bladbestand().naam;
    Tppnform& b = blad();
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
        b.openbestand(bladbestand().naam);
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
} // namespace

BENCHMARK(BM_LezenAlleen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenenEnEersteScherm)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollenPerStap)->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installeerlettertypen();
    bladbestand();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
