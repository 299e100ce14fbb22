// Screenshots of the analysis-of-variance windows for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" build/test_analyses --gtest_filter='AnovaSchermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include "analyses/ui/anova2form.h"
#include "analyses/ui/anovaform.h"
#include "analyses/ui/anovagroepform.h"
#include "tests/core/datasetbouwer.h"
#include "tests/dialooghulp.h"

namespace {

// Gives an empty string both when the variable is unset and when it is set to nothing; the tests
// take that as the sign to skip.
std::string anovaschermMap()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

// Keeps handling events until the time is up, so that pending layout and painting get done, which
// a plain sleep would hold back. The short sleeps keep the loop from spinning.
void anovaschermWacht(int ms = 300)
{
    const auto eind = QDeadlineTimer(ms);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// Waits first, so that a page just switched to is painted before the grab. A failed save is
// reported, but the assertion leaves only this function: the test goes on to its next picture.
void anovaschermBewaar(QWidget* w, const std::string& naam)
{
    anovaschermWacht();
    ASSERT_TRUE(w->grab().save(QString::fromStdString(anovaschermMap() + "/" + naam)));
}

// Test marks of four classes in three subjects' worth of pupils.
struct anovaschermKlassen {
    tsetup d;
    tvariabele *klas, *methode, *cijfer;
    anovaschermKlassen()
    {
        klas = bouwer::categorie(d, "Klas", {"3A", "3B", "3C", "3D"});
        methode = bouwer::categorie(d, "Methode", {"Klassikaal", "Groepjes", "Zelfstandig"});
        cijfer = bouwer::voegtoe(d, "Cijfer", soortreal);
        cijfer->decimalen = 1;
        // A fixed seed and unsigned arithmetic that wraps give the same marks on every run. The
        // draws use the upper bits, as the low bits of such a generator repeat quickly.
        uint32_t x = 1789;
        auto volgende = [&x](int n) {
            x = x * 1103515245u + 12345u;
            return static_cast<int>((x >> 16) % static_cast<uint32_t>(n));
        };
        const ext niveau[] = {6.1L, 7.2L, 5.8L, 6.6L};
        for (int i = 0; i < 60; ++i) {
            tpersoon* p = d.voegrecordtoe();
            // Classes go round in turn, fifteen pupils each; the method is drawn, so its groups
            // may differ in size.
            const int k = i % 4, m = volgende(3);
            p->zetint(bouwer::o(klas), k + 1);
            p->zetint(bouwer::o(methode), m + 1);
            // Class level, plus 0.4 per method step, plus noise from -1.5 to 1.4. With k = 1, m =
            // 2 and a draw of 20: 7.2 + 0.8 + 0.5 = 8.5.
            p->zetreal(bouwer::o(cijfer), niveau[k] + 0.4L * m + (volgende(30) - 15) / 10.0L);
        }
    }
    tkeuzelijst kandidaten()
    {
        tkeuzelijst l;
        d.vulvariabelenlijst(l, true, 2, typenumeriek);
        return l;
    }
};

// A name not in the list gives index -1, which clears the choice without failing the test.
void anovaschermKies(QComboBox* lijst, const char* naam) { lijst->setCurrentIndex(lijst->findText(naam)); }

} // namespace

TEST(AnovaSchermen, EenFactor)
{
    if (anovaschermMap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    anovaschermKlassen ds;
    TANOVAform f(nullptr, &ds.d);
    f.vul(ds.kandidaten());
    f.show();
    anovaschermKies(f.ComboBox2, "Klas");
    // Set up before ComboBox2Change, which brings up the grouping dialog; the dialog is pictured
    // before OK closes it.
    bijdialoog([](QDialog* d) {
        anovaschermBewaar(d, "anova-groepsindeling.png");
        dynamic_cast<Tgroupform*>(d)->OKBtn->click();
    });
    f.ComboBox2Change();
    anovaschermKies(f.ComboBox3, "Cijfer");
    f.ComboBox3Change();
    anovaschermBewaar(&f, "anova-variabelen.png");
    // Indexed by tab page; entry 0 stays empty because the first page is already saved above.
    const char* namen[] = {"", "anova-analyse.png", "anova-gemiddeldenplot.png", "anova-posthoc.png",
                           "anova-kruskalwallis.png"};
    for (int i = 1; i < 5; ++i) {
        f.PageControl1->setCurrentIndex(i);
        anovaschermBewaar(&f, namen[i]);
    }
}

TEST(AnovaSchermen, TweeFactoren)
{
    if (anovaschermMap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    anovaschermKlassen ds;
    Tanova2form f(nullptr, &ds.d);
    f.vul(ds.kandidaten());
    f.show();
    anovaschermKies(f.ComboBox2, "Klas");
    bijdialoog([](QDialog* d) { dynamic_cast<Tgroupform*>(d)->OKBtn->click(); });
    f.ComboBox2Change();
    anovaschermKies(f.ComboBox1, "Methode");
    // Each factor brings up its own grouping dialog, so the answer is set up anew.
    bijdialoog([](QDialog* d) { dynamic_cast<Tgroupform*>(d)->OKBtn->click(); });
    f.ComboBox1Change();
    anovaschermKies(f.ComboBox3, "Cijfer");
    f.ComboBox3Change();
    anovaschermBewaar(&f, "anova2-variabelen.png");
    f.PageControl1->setCurrentIndex(1);
    anovaschermBewaar(&f, "anova2-gemiddeldes.png");
    f.PageControl1->setCurrentIndex(2);
    anovaschermBewaar(&f, "anova2-met-interactie.png");
    f.PageControl1->setCurrentIndex(3);
    anovaschermBewaar(&f, "anova2-zonder-interactie.png");
}
