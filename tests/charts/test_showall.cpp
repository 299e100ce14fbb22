// The show-all containers: the profile's switches choose their children,
// which are the real chart and table windows docked in two rows; the
// container's menus reach them; a child that closes is forgotten while the
// container goes on; "Printen" prints through the print gate; and the
// container that frees itself leaves a null pointer behind.
//
// With QUIBEX_SCHERMEN naming a folder the full containers are saved there;
// run under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//     build/test_charts --gtest_filter='Showall*'
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include "charts/ui/boxplotvenster.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/normaalplotvenster.h"
#include "charts/ui/showallform.h"
#include "charts/ui/volgordeform.h"
#include "output/ui/printbmp.h"
#include "output/ui/printer.h"
#include "shell/base/gedeeldevensters.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

// Thirty records: a score 1..30, a sport of three, and a time in the
// first twelve.
tvariabele* showall_data(tvariabele** sport = nullptr, tvariabele** tijd = nullptr)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* score = bouwer::voegtoe(*d, "score", soortgeheel);
    tvariabele* s = bouwer::categorie(*d, "sport", {"hockey", "judo", "zwemmen"});
    tvariabele* t = bouwer::voegtoe(*d, "tijd", soortreal);
    for (int i = 0; i < 30; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(score), 1 + (i * 7) % 30);
        p->zetint(bouwer::o(s), 1 + i % 3);
        p->zetreal(bouwer::o(t), i < 12 ? 1.5L * i : ontbrekend);
    }
    huidigesetup = d.release();
    if (sport)
        *sport = s;
    if (tijd)
        *tijd = t;
    return score;
}

void showall_allesaan(bool aan)
{
    tinstelobject& p = *actiefprofiel;
    p.showall_hist = p.showall_lijn = p.showall_cirkel = p.showall_startreeks = aan;
    p.showall_freq = p.showall_boxplot = p.showall_bessta = aan;
}

template <class C>
C* showall_open(QDialog* c)
{
    auto* s = dynamic_cast<C*>(c);
    if (!s)
        return nullptr;
    s->setWindowState(Qt::WindowNoState);
    s->resize(1366, 740);
    s->show();
    QApplication::processEvents();
    return s;
}

// Whether the child's window lies in the row it belongs to.
bool showall_gedokt(const Tshowallbasis& c, int code, bool boven)
{
    tshowallkind* k = c.kind(code);
    QWidget* rij = boven ? c.Panel1 : c.Panel2;
    return k && k->venster() && rij->isAncestorOf(k->venster()) && k->venster()->isVisible();
}

void showall_sluitvak(Tshowallbasis& c, int code)
{
    c.dokvakken[code]->findChild<QToolButton*>(QStringLiteral("sluiten"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void showall_bewaar(QWidget* w, const char* naam)
{
    const QByteArray map = qgetenv("QUIBEX_SCHERMEN");
    if (map.isEmpty())
        return;
    const auto eind = QDeadlineTimer(400);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    w->grab().save(QString::fromUtf8(map) + QLatin1Char('/') + QLatin1String(naam));
    // The whole screen as well, window manager and all.
    if (QScreen* scherm = QGuiApplication::primaryScreen())
        scherm->grabWindow(0).save(QString::fromUtf8(map) + QStringLiteral("/scherm-") + QLatin1String(naam));
}

} // namespace

class Showall : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        koppelshowallcontainers();
    }
};

TEST_F(Showall, EveryChildIsTheRealWindowDockedInItsRow)
{
    tvariabele* score = showall_data();
    showall_allesaan(true);
    QPointer<QDialog> c = startshowall(score);
    auto* s = showall_open<Tshowallform>(c);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(showallform.data(), c.data());
    EXPECT_NE(dynamic_cast<Tshowhistform*>(s->kind(showallstaaf)->venster()), nullptr);
    EXPECT_NE(dynamic_cast<Tshowhistform*>(s->kind(showalllijn)->venster()), nullptr);
    EXPECT_NE(dynamic_cast<Tboxplotform*>(s->kind(showallboxplot)->venster()), nullptr);
    for (const int code : {showallstaaf, showalllijn, showalltaart})
        EXPECT_TRUE(showall_gedokt(*s, code, true)) << code;
    for (const int code : {showallfrequentie, showallboxplot, showallkentallen})
        EXPECT_TRUE(showall_gedokt(*s, code, false)) << code;
    auto* staaf = static_cast<Tshowhistform*>(s->kind(showallstaaf)->venster());
    auto* lijn = static_cast<Tshowhistform*>(s->kind(showalllijn)->venster());
    EXPECT_TRUE(staaf->model.staaf);
    EXPECT_FALSE(lijn->model.staaf);
    EXPECT_FALSE(staaf->paneel->isVisible());
    // Docked, the children's own menus make way for the container's.
    EXPECT_FALSE(staaf->findChild<QMenuBar*>()->isVisible());
    // The three charts of the top row share its width.
    const int bw = staaf->width();
    const int tw = s->kind(showalltaart)->venster()->width();
    EXPECT_GT(tw, bw / 2);
    EXPECT_GT(bw, tw / 2);
    showall_bewaar(s, "showall-container.png");

    // "&Normale verdeling" and "&Cumulatief" tick the bar child's boxes.
    QAction* normaal = s->opdrachtitems.at("Staafdiagram.Normaal");
    EXPECT_TRUE(normaal->isVisible());
    normaal->trigger();
    EXPECT_TRUE(staaf->checknormaal->isChecked());
    EXPECT_TRUE(staaf->model.normaal);
    EXPECT_TRUE(staaf->model.toontnormaal());
    s->opdrachtitems.at("Lijndiagram.Cumulatief")->trigger();
    EXPECT_TRUE(lijn->model.cumulatief);
    EXPECT_FALSE(staaf->model.cumulatief);
    auto* box = static_cast<Tboxplotform*>(s->kind(showallboxplot)->venster());
    s->opdrachtitems.at("Boxplot.Horizontaal")->trigger();
    EXPECT_FALSE(box->model.horizontaal);
    s->opdrachtitems.at("Boxplot.Uitschieters")->trigger();
    EXPECT_TRUE(box->model.uitschieters);

    // The box plot closes from its grip: the rest stays, its menu goes.
    showall_sluitvak(*s, showallboxplot);
    ASSERT_TRUE(c);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->kind(showallboxplot), nullptr);
    EXPECT_FALSE(s->kindmenus.at(showallboxplot)->isVisible());
    EXPECT_TRUE(showall_gedokt(*s, showallkentallen, false));
    showall_bewaar(s, "showall-zonderboxplot.png");
    // Then the bottom row empties and is hidden.
    showall_sluitvak(*s, showallfrequentie);
    showall_sluitvak(*s, showallkentallen);
    EXPECT_FALSE(s->Panel2->isVisible());
    EXPECT_TRUE(s->Panel1->isVisible());

    // The container frees itself when it closes; the shared pointer follows.
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c);
    EXPECT_FALSE(showallform);
}

TEST_F(Showall, TheSwitchesChooseTheChildren)
{
    tvariabele* score = showall_data();
    showall_allesaan(false);
    actiefprofiel->showall_cirkel = true;
    QPointer<QDialog> c = startshowall(score);
    auto* s = showall_open<Tshowallform>(c);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->kind(showalltaart), nullptr);
    EXPECT_EQ(s->kinderen.size(), 1u);
    EXPECT_TRUE(s->Panel1->isVisible());
    EXPECT_FALSE(s->Panel2->isVisible());
    EXPECT_FALSE(s->kindmenus.at(showallstaaf)->isVisible());
    s->close();
}

TEST_F(Showall, ASplitDataSetShowsSubgroupsAndNoNormalCurve)
{
    tvariabele* sport = nullptr;
    tvariabele* score = showall_data(&sport);
    bouwer::splits(*huidigesetup, sport);
    showall_allesaan(true);
    QPointer<QDialog> c = startshowall(score);
    auto* s = showall_open<Tshowallform>(c);
    ASSERT_NE(s, nullptr);
    auto* staaf = static_cast<Tshowhistform*>(s->kind(showallstaaf)->venster());
    EXPECT_EQ(staaf->model.gesplitst, diagramnaastelkaar);
    EXPECT_EQ(staaf->model.aantalgroepen(), 3);
    EXPECT_TRUE(staaf->checknormaal->isHidden());
    EXPECT_FALSE(s->opdrachtitems.at("Staafdiagram.Normaal")->isVisible());
    auto* box = static_cast<Tboxplotform*>(s->kind(showallboxplot)->venster());
    EXPECT_EQ(box->model.variabele, score);
    s->close();
}

// "Printen" hands the picture of the docked children to the picture output,
// which prints it through the gate: a PDF here, and "Printen niet
// toegestaan" when the profile forbids printing.
TEST_F(Showall, PrintenGoesThroughThePrintGate)
{
    tvariabele* score = showall_data();
    showall_allesaan(true);
    QPointer<QDialog> c = startshowall(score);
    auto* s = showall_open<Tshowallform>(c);
    ASSERT_NE(s, nullptr);
    const QImage beeld = s->plaatje();
    EXPECT_EQ(beeld.size(), s->splitter->size());
    QTemporaryDir map;
    const QString pdf = map.filePath(QStringLiteral("showall.pdf"));
    zetpdfbestand(pdf);
    for (const bool mag : {true, false}) {
        SCOPED_TRACE(mag);
        actiefprofiel->selbol_printen = mag;
        bool geprint = true;
        QSize ontvangen;
        bijdialoog([&](QDialog* d) {
            auto* f = dynamic_cast<Tprintbmpform*>(d);
            ASSERT_NE(f, nullptr);
            ontvangen = f->plaatje.size();
            geprint = f->OKBtnClick();
            if (f->isVisible())
                f->reject();
        });
        s->Printen1Click();
        EXPECT_EQ(ontvangen, beeld.size());
        EXPECT_EQ(geprint, mag);
        if (mag) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().startsWith("%PDF"));
            f.close();
            QFile::remove(pdf);
        }
    }
    EXPECT_EQ(vanger.teksten, std::vector<std::string>{"Printen niet toegestaan"});
    EXPECT_FALSE(QFile::exists(pdf));
    zetpdfbestand(QString());
    s->close();
}

TEST_F(Showall, TheNormalPlotContainerDocksItsSixChildren)
{
    tvariabele* tweede = nullptr;
    tvariabele* score = showall_data(nullptr, &tweede);
    showall_allesaan(true);
    QPointer<QDialog> c = startnormaalplot();
    auto* n = dynamic_cast<Tnormaalplotform*>(c.data());
    ASSERT_NE(n, nullptr);
    n->preparevariabele(score);
    n = showall_open<Tnormaalplotform>(c);
    ASSERT_NE(n, nullptr);
    // 30 values and no class width: 10 classes asked; the nice width 5 from
    // 0 then needs only 7 to reach 30 (by hand: 0, 5, ..., 35).
    EXPECT_EQ(n->indeling->titels.size(), 7u);
    auto* plot = dynamic_cast<TNormaalform*>(n->kind(showallnormaal)->venster());
    ASSERT_NE(plot, nullptr);
    EXPECT_NE(dynamic_cast<Treeksform*>(n->kind(showallreeks)->venster()), nullptr);
    EXPECT_NE(dynamic_cast<Tshowhistform*>(n->kind(showallstaaf)->venster()), nullptr);
    EXPECT_NE(dynamic_cast<Tboxplotform*>(n->kind(showallboxplot)->venster()), nullptr);
    for (const int code : {showallstaaf, showallnormaal, showallreeks})
        EXPECT_TRUE(showall_gedokt(*n, code, true)) << code;
    for (const int code : {showallfrequentie, showallboxplot, showallkentallen})
        EXPECT_TRUE(showall_gedokt(*n, code, false)) << code;
    // The normal plot reads the container's statistics, with its second box.
    EXPECT_EQ(plot->plot.statistiek, n->besstat);
    EXPECT_EQ(plot->plot.aantal(), 30);
    EXPECT_TRUE(plot->bestelijn2->isVisible());
    plot->bestelijn2->click();
    EXPECT_TRUE(plot->plot.bestelijn);
    showall_bewaar(n, "showall-normaalplot.png");

    // Another variable reaches every child.
    n->preparevariabele(tweede);
    // 12 values 0 .. 16.5: 12 div 3 = 4 classes of the nice width 5 from 0.
    EXPECT_EQ(n->indeling->titels.size(), 4u);
    EXPECT_EQ(plot->plot.aantal(), 12);
    EXPECT_EQ(plot->plot.statistiek, n->besstat);
    EXPECT_EQ(static_cast<Tshowhistform*>(n->kind(showallstaaf)->venster())->model.variabele(), tweede);

    // The normal plot closes: code 2 is forgotten.
    showall_sluitvak(*n, showallnormaal);
    EXPECT_EQ(n->kind(showallnormaal), nullptr);
    EXPECT_NE(n->kind(showallreeks), nullptr);
    n->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c);
}

TEST_F(Showall, TheLineSwitchStandsForTheNormalPlot)
{
    tvariabele* score = showall_data();
    showall_allesaan(true);
    actiefprofiel->showall_lijn = false;
    QPointer<QDialog> c = startnormaalplot();
    auto* n = dynamic_cast<Tnormaalplotform*>(c.data());
    ASSERT_NE(n, nullptr);
    n->preparevariabele(score);
    showall_open<Tnormaalplotform>(c);
    EXPECT_EQ(n->kind(showallnormaal), nullptr);
    EXPECT_NE(n->kind(showallstaaf), nullptr);
    n->close();
}
