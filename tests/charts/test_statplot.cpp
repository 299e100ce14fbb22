// The chart window and its format dialog: each kind of series is drawn,
// and the dialog's kind, colour and mark switches reach the chart, which
// the window then draws anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QChart>
#include <QValueAxis>

#include "charts/ui/asschaal.h"
#include "charts/ui/grafiekbeeld.h"
#include "charts/ui/statplotform.h"
#include "charts/ui/vormgevenform.h"
#include "tests/meldingvanger.h"

namespace {

void statplot_vul(tgrafiek& g)
{
    const char* klassen[] = {"0-10", "10-20", "20-30", "30-40", "40-50"};
    const int jongens[] = {3, 8, 12, 6, 1};
    const int meisjes[] = {2, 9, 10, 7, 4};
    // Both series first: adding one may move the other.
    g.voegreekstoe("jongens", tgrafieksoort::staaf, grafiekkleur(0));
    g.voegreekstoe("meisjes", tgrafieksoort::staaf, grafiekkleur(1));
    for (int i = 0; i < 5; ++i) {
        g.reeksen[0].voegtoe(jongens[i], klassen[i]);
        g.reeksen[1].voegtoe(meisjes[i], klassen[i]);
    }
    g.titel.regels = {"Leeftijd"};
}

// How many pixels of the picture are not white: a drawn chart has some.
int statplot_inkt(const QImage& beeld)
{
    int n = 0;
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); y += 2)
        for (int x = 0; x < b.width(); x += 2)
            n += b.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

std::string statplot_schermmap()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

} // namespace

TEST(Statplotvenster, EveryKindIsDrawnAndDiffersFromTheOthers)
{
    std::vector<QImage> beelden;
    for (tgrafieksoort s : {tgrafieksoort::staaf, tgrafieksoort::taart, tgrafieksoort::lijn, tgrafieksoort::liggend}) {
        Tstatplotform w;
        statplot_vul(w.Chart1);
        w.Chart1.zetsoort(0, s);
        w.Chart1.zetsoort(1, s);
        w.resize(820, 560);
        w.show();
        w.vernieuw();
        QApplication::processEvents();
        const QImage b = w.plaatje();
        ASSERT_FALSE(b.isNull());
        EXPECT_GT(statplot_inkt(b), 200) << grafieksoortnaam(s);
        for (const QImage& eerder : beelden)
            EXPECT_NE(b, eerder) << grafieksoortnaam(s);
        beelden.push_back(b);
        if (!statplot_schermmap().empty())
            w.grab().save(QDir(QString::fromStdString(statplot_schermmap()))
                              .filePath(QStringLiteral("zorovuze-grafiek-%1.png").arg(static_cast<int>(s))));
    }
}

TEST(Vormgeven, KindColourAndMarksReachTheChartAndItIsRedrawn)
{
    tgrafiek g;
    statplot_vul(g);
    int getekend = 0;
    TChartEditForm f(g, [&] { ++getekend; });
    f.show();
    f.kiesreeks(1);
    ASSERT_EQ(f.gekozenreeks(), 1);
    f.kiessoort(tgrafieksoort::lijn);
    EXPECT_EQ(g.reeksen[1].soort, tgrafieksoort::lijn);
    EXPECT_EQ(g.reeksen[0].soort, tgrafieksoort::staaf);
    EXPECT_EQ(g.reeksen[1].punten.size(), 5u);
    EXPECT_GT(getekend, 0);

    const int voor = getekend;
    f.CheckBox2->setChecked(!g.eachcolor());
    EXPECT_TRUE(g.eachcolor());
    f.CheckBox3->setChecked(!g.marks());
    EXPECT_TRUE(g.marks());
    EXPECT_GE(getekend, voor + 2);
    // Bar and line give their points a colour each: the second point differs from the first.
    EXPECT_NE(g.reeksen[0].puntkleur(0), g.reeksen[0].puntkleur(1));

    // The window draws the restyled chart.
    Tstatplotform w;
    statplot_vul(w.Chart1);
    w.resize(820, 560);
    w.show();
    w.vernieuw();
    QApplication::processEvents();
    const QImage voorbeeld = w.plaatje();
    w.Chart1 = g;
    w.vernieuw();
    QApplication::processEvents();
    EXPECT_NE(w.plaatje(), voorbeeld);
}

// A step of 2.5 writes its ticks as 0.0, 2.5, 5.0 ...: rounded to whole
// numbers they would read 0, 3, 5, 8 and mislabel the bars.
TEST(Statplotvenster, AxisLabelsHaveTheDecimalsOfTheirStep)
{
    struct geval {
        int hoogste;
        const char* opmaak;
    };
    // Ranges 0..12 step 2.5, 0..1.2 step 0.25, 0..40 step 10.
    const geval gevallen[] = {{12, "%.1f"}, {0, "%.2f"}, {40, "%.0f"}};
    for (const geval& g : gevallen) {
        Tstatplotform w;
        w.Chart1.voegreekstoe("a", tgrafieksoort::staaf, grafiekkleur(0));
        const ext hoog = g.hoogste > 0 ? g.hoogste : 1.2L;
        w.Chart1.reeksen[0].voegtoe(hoog, "x");
        w.Chart1.reeksen[0].voegtoe(hoog / 3, "y");
        w.resize(600, 400);
        w.show();
        w.vernieuw();
        ASSERT_NE(w.beeld->chart(), nullptr);
        QValueAxis* as = nullptr;
        for (QAbstractAxis* a : w.beeld->chart()->axes(Qt::Vertical))
            if (auto* v = qobject_cast<QValueAxis*>(a))
                as = v;
        ASSERT_NE(as, nullptr);
        EXPECT_EQ(as->labelFormat().toStdString(), g.opmaak) << g.hoogste;
    }
}

// The axis-scale dialog takes its typed values only as they read ("," or "."
// as the decimal sign) and when they make a scale: otherwise one message,
// the dialog staying open on the box.
TEST(Vormgeven, TheScaleDialogRefusesValuesThatDoNotReadOrMakeNoScale)
{
    tmeldingvanger vanger;
    const struct {
        const char *maximum, *minimum, *toename;
        std::string melding;
    } gevallen[] = {
        {"1x5", "0", "1", "1x5 is geen correct getal."},
        {"10", "abc", "1", "abc is geen correct getal."},
        {"10", "10", "1", "Het minimum moet kleiner zijn dan het maximum."},
        {"5", "10", "1", "Het minimum moet kleiner zijn dan het maximum."},
        {"10", "0", "0", "De toename moet groter zijn dan 0."},
        {"10", "0", "-2", "De toename moet groter zijn dan 0."},
        {"12,5", "0.5", "2,5", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.maximum + std::string(" ") + g.minimum + " " + g.toename);
        vanger.teksten.clear();
        Tschalen d;
        d.maximum = 100;
        d.minimum = -100;
        d.toename = 50;
        d.show();
        for (const auto& [e, t] : {std::pair{d.Edit1, g.maximum}, std::pair{d.Edit2, g.minimum}, std::pair{d.Edit3, g.toename}}) {
            e->setText(QString::fromLatin1(t));
            emit e->textEdited(e->text());
        }
        d.OKBtn->click();
        if (g.melding.empty()) {
            EXPECT_TRUE(vanger.teksten.empty());
            EXPECT_EQ(d.result(), 1);
            EXPECT_EQ(d.maximum, 12.5);
            EXPECT_EQ(d.minimum, 0.5);
            EXPECT_EQ(d.toename, 2.5);
            continue;
        }
        EXPECT_EQ(vanger.teksten, std::vector<std::string>{g.melding});
        EXPECT_TRUE(d.isVisible());
    }
    // "Automatisch" takes no typed value.
    vanger.teksten.clear();
    Tschalen d;
    d.show();
    d.Edit1->setText(QStringLiteral("x"));
    d.CBAutomatics->setChecked(true);
    d.OKBtn->click();
    EXPECT_TRUE(vanger.teksten.empty());
    EXPECT_EQ(d.result(), 1);
}
