// The windows of the dot plot, the Lorenz curve and the stem-and-leaf
// display on a real-sized data set: their protocol, controls, mouse and
// hooks. With QBX_VENSTERFOTO set (under Xvfb) each window is also shown
// maximised and photographed into docs/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QToolButton>

#include <memory>
#include <string>
#include <tuple>

#include "charts/ui/dotplotform.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekvlak.h"
#include "charts/ui/lorenzform.h"
#include "charts/ui/steelbladform.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "platform/rvspinedit.h"
#include "tests/charts/test_dotplothulp.h"
#include "tests/core/datasetbouwer.h"
#include "tests/meldingvanger.h"
#include "tests/schermproef.h"
#include "tests/veldenproef.h"

using bouwer::o;

namespace {

void vensterklik(QWidget* w, QPoint p, Qt::MouseButton knop = Qt::LeftButton)
{
    QMouseEvent druk(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), knop, knop, Qt::NoModifier);
    QApplication::sendEvent(w, &druk);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), knop, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// Under Xvfb: the window on the 1366 x 768 screen, maximised or at its own
// size in the middle, photographed.
void vensterfoto(QWidget* venster, const char* naam, bool maximaal = true)
{
    if (qEnvironmentVariableIsEmpty("QBX_VENSTERFOTO"))
        return;
    QScreen* scherm = venster->screen();
    ASSERT_NE(scherm, nullptr);
    // Xvfb has no window manager to maximise with: the whole screen by hand.
    venster->setWindowState(Qt::WindowNoState);
    const QRect scherm_ = scherm->availableGeometry();
    if (maximaal)
        venster->setGeometry(scherm_);
    else
        venster->move(scherm_.center() - venster->rect().center());
    venster->show();
    for (int i = 0; i < 40; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    bewaarkaart(scherm->grabWindow(0).toImage(), naam);
}

} // namespace

// A class of 150 pupils: length, test score, weekly pocket money, gender.
struct tvensterdata {
    tsetup d;
    tvariabele* lengte = nullptr;
    tvariabele* score = nullptr;
    tvariabele* zakgeld = nullptr;
    tvariabele* geslacht = nullptr;

    tvensterdata()
    {
        d.bestandsnaam = "leerlingen.qbx";
        lengte = bouwer::voegtoe(d, "Lengte", soortreal);
        lengte->decimalen = 0;
        lengte->commentaar = "Lichaamslengte in cm";
        score = bouwer::voegtoe(d, "Score", soortgeheel);
        zakgeld = bouwer::voegtoe(d, "Zakgeld", soortreal);
        geslacht = bouwer::categorie(d, "Geslacht", {"meisje", "jongen"});
        randseed = 515;
        for (int i = 0; i < 150; ++i) {
            tpersoon* r = d.voegrecordtoe();
            const int g = int(trekgeheel(2));
            ext s = 0;
            for (int k = 0; k < 12; ++k)
                s += trekuniform();
            r->zetreal(o(lengte), nearbyintl(158 + 11 * g + 7 * (s - 6)));
            r->zetint(o(score), 40 + int(trekgeheel(25)) + int(trekgeheel(25)) + int(trekgeheel(26)));
            r->zetreal(o(zakgeld), nearbyintl(100 * 5 * expl(2 * trekuniform())) / 100);
            r->zetint(o(geslacht), g + 1);
        }
    }
};

class Venster : public tgrafiekdatatest<tvensterdata> {
protected:
    void SetUp() override
    {
        tgrafiekdatatest::SetUp();
        grafiekhaken() = {};
    }
};

TEST_F(Venster, DotplotWindowFollowsItsControlsTheMouseAndItsHooks)
{
    tmeldingvanger vanger;
    auto f = std::make_unique<Tdotplotform>();
    f->model.variabele = data.lengte;
    f->model.titel.clear();
    f->maakuitvoer();
    f->prepform();
    f->prepareform(clWhite);
    f->showNormal();
    f->resize(1200, 700);
    QApplication::processEvents();
    f->PaintBox1->repaint();
    EXPECT_EQ(f->plaatje().size(), f->PaintBox1->size());
    EXPECT_EQ(f->GroupBox1->title().toStdString(), "Recno 1 van 150");
    EXPECT_FALSE(f->SpeedButton3->isVisibleTo(f.get()));  // not split

    // A click on a dot shows its record.
    TCanvas meten;
    const tdotbeeld b = f->model.berekenbeeld(meten);
    const tdotstip* alleen = nullptr;
    for (const tdotstip& s : b.vakken[0].stippen) {
        bool apart = true;
        for (const tdotstip& t : b.vakken[0].stippen)
            apart = apart && (&s == &t || std::abs(s.x - t.x) >= 5 || std::abs(s.y - t.y) >= 5);
        if (apart && s.record > 0) {
            alleen = &s;
            break;
        }
    }
    ASSERT_NE(alleen, nullptr);
    vensterklik(f->PaintBox1, {alleen->x, alleen->y});
    EXPECT_EQ(f->model.huidigindex(), alleen->record);
    EXPECT_EQ(f->GroupBox1->title().toStdString(), "Recno " + std::to_string(alleen->record + 1) + " van 150");

    // "Uitschieters" ticks the box plot too.
    f->CheckBox3->setVisible(true);
    f->CheckBox3->click();
    EXPECT_TRUE(f->CheckBox2->isChecked());
    EXPECT_TRUE(f->model.boxplotzichtbaar);
    EXPECT_TRUE(f->model.uitschieters);

    // Output through the hooks, or the message that it is not there yet.
    f->BitBtn4->click();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "\"Uitvoer\" is nog niet beschikbaar in deze versie.");
    QSize gekregen;
    grafiekhaken().plaatjeuitvoer = [&](QWidget*, const QImage& p) { gekregen = p.size(); };
    f->BitBtn4->click();
    EXPECT_EQ(gekregen, f->PaintBox1->size());

    // The title prompt.
    zetinvoerafhandelaar([](const std::string& caption, const std::string& prompt, std::string& w) {
        EXPECT_EQ(caption, "Geef titel voor staafdiagram");
        EXPECT_EQ(prompt, "Titel");
        w = "Lengtes";
        return true;
    });
    f->Button4->click();
    zetinvoerafhandelaar(nullptr);
    EXPECT_EQ(f->model.titel, "Lengtes");

    // Split: the view buttons appear; one plot per group has a cell each.
    bouwer::splits(data.d, data.geslacht);
    grafiekhaken().splitsen = [](QWidget*) { return true; };
    f->Button5->click();
    EXPECT_TRUE(f->SpeedButton3->isVisibleTo(f.get()));
    f->SpeedButton3->click();
    EXPECT_TRUE(f->model.gesplitst);
    EXPECT_EQ(f->model.layout().vakken.size(), 2u);
    EXPECT_EQ(f->model.schuiven().size(), 2u);

    // Without the button panel the plot takes the width.
    const int breed = f->PaintBox1->width();
    f->Buttons1->trigger();
    QApplication::processEvents();
    EXPECT_GT(f->PaintBox1->width(), breed);
    f->Buttons1->trigger();
    f->SpeedButton2->click();
    f->CheckBox1->click();  // sliders
    vensterfoto(f.get(), "dotplot-venster.png");
}

// The radius is taken as typed within 1 .. 100, never beyond it, and the
// field shows the radius in use once it is left.
TEST_F(Venster, TheDotRadiusStaysInItsRangeAndTheFieldShowsIt)
{
    auto f = std::make_unique<Tdotplotform>();
    f->model.variabele = data.lengte;
    f->maakuitvoer();
    f->prepform();
    f->prepareform(clWhite);
    f->show();
    QApplication::processEvents();
    // A radius the field cannot take is refused with a message when the
    // field is left, and the radius from before stays.
    for (const auto& [getypt, straal, geweigerd] : {std::tuple{"7", 7, false}, std::tuple{"150", 7, true},
                                                    std::tuple{"0", 7, true}, std::tuple{"x4", 7, true}}) {
        SCOPED_TRACE(getypt);
        tmeldingvanger m;
        veldinvullen(f->LMDSpinEdit1, QString::fromLatin1(getypt));
        EXPECT_LE(f->model.straal, 100);
        EXPECT_GE(f->model.straal, 1);
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f->LMDSpinEdit1, &weg);
        EXPECT_EQ(f->model.straal, straal);
        EXPECT_EQ(f->LMDSpinEdit1->invoerveld()->text().toStdString(), std::to_string(straal));
        EXPECT_EQ(m.teksten.size(), geweigerd ? 1u : 0u);
    }
}

TEST_F(Venster, LorenzWindowDrawsAPanelPerGroup)
{
    tmeldingvanger vanger;
    auto f = std::make_unique<TLorentzform>();
    f->prepform();
    f->model.variabele = data.zakgeld;
    f->maakuitvoer();
    f->showNormal();
    f->resize(1000, 650);
    QApplication::processEvents();
    f->PaintBox1->repaint();
    EXPECT_EQ(f->plaatje().size(), f->PaintBox1->size());
    EXPECT_EQ(f->model.panelen().size(), 1u);
    const auto kandidaten = lorenzkandidaten(data.d);
    ASSERT_EQ(kandidaten.size(), 4u);  // all four have no negative value

    bouwer::splits(data.d, data.geslacht);
    grafiekhaken().splitsen = [](QWidget*) { return true; };
    f->Button2->click();
    f->PaintBox1->repaint();
    EXPECT_EQ(f->model.panelen().size(), 2u);
    EXPECT_EQ(f->windowTitle().toStdString(), "Lorenz kromme | Bestand leerlingen.qbx | Gesplitst op variabele Geslacht");

    f->Button1->click();
    EXPECT_EQ(vanger.teksten.back(), "\"Variabele\" is nog niet beschikbaar in deze versie.");
    grafiekhaken().kiesvariabele = [&](QWidget*, const tkeuzelijst& k, int help) {
        EXPECT_EQ(help, lorenzhelpcontext);
        return k.empty() ? nullptr : data.score;
    };
    f->Button1->click();
    EXPECT_EQ(f->model.variabele, data.score);
    f->model.variabele = data.zakgeld;
    f->maakuitvoer();
    vensterfoto(f.get(), "lorenz-venster.png");
}

// As the data sheet opens it, on the smallest screens: the Lorenz window
// fills the screen, its chart is large and holds the whole curve.
TEST_F(Venster, LorenzBinnenHetScherm)
{
    if (!opproefscherm())
        GTEST_SKIP();
    TLorentzform f;
    f.prepform();
    f.model.variabele = data.zakgeld;
    f.maakuitvoer();
    f.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    f.PaintBox1->repaint();
    toetsbinnenscherm(f, *f.PaintBox1, "chart");
    toetsbinnenscherm(f, *f.okbtn, "Verlaten");
    EXPECT_GE(f.PaintBox1->width(), proefscherm().width() / 2);
    EXPECT_GE(f.PaintBox1->height(), proefscherm().height() / 2);
    ASSERT_EQ(f.model.panelen().size(), 1u);
    const std::vector<QPoint>& kromme = f.model.panelen()[0].lijn;
    ASSERT_EQ(kromme.size(), 151u);  // the origin and one point per value
    const QRect vlak(QPoint(0, 0), f.PaintBox1->size());
    for (const QPoint& p : kromme)
        EXPECT_TRUE(vlak.contains(p)) << p.x() << "," << p.y();
    // From the origin to (100 %, 100 %): across most of the chart.
    EXPECT_GE(kromme.back().x() - kromme.front().x(), vlak.width() / 2);
    EXPECT_GE(kromme.front().y() - kromme.back().y(), vlak.height() / 2);
}

TEST(LorenzScherm, OpBeideSchermen) { opbeideschermen("Venster.LorenzBinnenHetScherm"); }

TEST_F(Venster, StemAndLeafWindowPlacesItsTablesAndWritesThem)
{
    tmeldingvanger vanger;
    ASSERT_TRUE(steelbladgeschikt(data.d, *data.score));
    EXPECT_FALSE(steelbladgeschikt(data.d, *data.zakgeld));  // decimals
    auto f = std::make_unique<Tsteelbladform>();
    f->model.variabele = data.score;
    f->maakuitvoer();
    f->prepareform();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle().toStdString(), "Stengel-blad | Bestand leerlingen.qbx");
    EXPECT_FALSE(f->CheckBox1->isVisibleTo(f.get()));
    ASSERT_EQ(f->model.tabellen().size(), 1u);
    EXPECT_EQ(f->PaintBox1->size(), QSize(f->plaatsing().breedte, f->plaatsing().hoogte));

    // Split in two: "Dubbelblad" is offered and joins the two.
    bouwer::splits(data.d, data.geslacht);
    grafiekhaken().splitsen = [](QWidget*) { return true; };
    f->Button5->click();
    EXPECT_TRUE(f->CheckBox1->isVisibleTo(f.get()));
    EXPECT_EQ(f->model.tabellen().size(), 2u);
    f->CheckBox1->click();
    EXPECT_EQ(f->model.tabellen().size(), 1u);
    EXPECT_EQ(f->model.tabellen()[0].aantalkolommen, 3);

    // Output to a file: the lines go to the text output.
    std::vector<std::string> regels;
    grafiekhaken().kiestekstbestemming = [](QWidget*) { return 1; };
    grafiekhaken().tekstnaar = [&](QWidget*, int bestemming, const std::vector<std::string>& r) {
        EXPECT_EQ(bestemming, 1);
        regels = r;
    };
    f->BitBtn4->click();
    ASSERT_GT(regels.size(), 3u);
    EXPECT_EQ(regels[0], "Bestand leerlingen.qbx | Gesplitst op variabele Geslacht");
    EXPECT_EQ(regels[3], "Geslacht: meisje\tScore\tGeslacht: jongen");

    // Printing is refused when the profile forbids it.
    const bool printen = actiefprofiel->selbol_printen;
    actiefprofiel->selbol_printen = false;
    grafiekhaken().kiestekstbestemming = [](QWidget*) { return 0; };
    f->BitBtn4->click();
    actiefprofiel->selbol_printen = printen;
    EXPECT_EQ(vanger.teksten.back(), "Printen niet toegestaan");

    // Word: one table, by its lines.
    int tabellen = 0;
    grafiekhaken().tabelnaarword = [&](const tsteelbladtabel&) { ++tabellen; };
    f->BitBtn2->click();
    EXPECT_EQ(tabellen, 1);
    f->resize(823, 568);
    vensterfoto(f.get(), "steelblad-venster.png", false);
}
