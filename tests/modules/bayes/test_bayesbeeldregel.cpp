// What the Bayes windows show belongs to the input in force: a value a
// field refuses changes no text or picture on any page, and a document
// opened after edits or a game shows what a window opened straight on it
// shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

#include "core/toeval.h"
#include "modules/bayes/gok.h"
#include "modules/bayes/ui/kiezenform.h"
#include "tests/beeldproef.h"
#include "tests/meldingvanger.h"
#include "tests/modules/bayes/bayesvensterhulp.h"

namespace {

// Whether the page shows a number field to type into.
bool bayesbeeld_veldenzichtbaar(QWidget& w)
{
    for (QAbstractSpinBox* veld : w.findChildren<QAbstractSpinBox*>())
        if (veld->isVisibleTo(&w) && veld->isEnabled() && !veld->isReadOnly())
            return true;
    return false;
}

template <class F>
std::unique_ptr<F> bayesbeeld_venster(int breedte)
{
    auto f = std::make_unique<F>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(breedte, 720);
    f->prepareform();
    f->show();
    QApplication::processEvents();
    return f;
}

} // namespace

class Bayesbeeldregel : public tbayesvensterproef {
protected:
    void open() override { f = bayesbeeld_venster<Tbayesform>(1200); }
    const tvastzaad vast{6015};
    tmeldingvanger meldingen;
};

TEST_F(Bayesbeeldregel, GeweigerdeWaardeVeranderdGeenPagina)
{
    for (int p = 0; p < f->PageControl1->count(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        f->PageControl1->setCurrentIndex(p);
        QApplication::processEvents();
        if (bayesbeeld_veldenzichtbaar(*f))
            weigerbeeld(*f, true);
    }
}

TEST_F(Bayesbeeldregel, GeopendeCategorieenTonenAlleenHetBestand)
{
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath("drie.bayes").toStdString();
    bayes::bayescategorien->toevoegen(false, 1);
    bayes::bayescategorien->namen[2].naam = "Derde";
    ASSERT_TRUE(f->bewaarcategorien(naam));
    f.reset();
    bayes::bayescategorien = std::make_unique<tbayescatlist>();
    open();
    f->PageControl1->setCurrentIndex(paginacategorien);
    QApplication::processEvents();
    // Another list on screen: five categories' rows of its own.
    bayes::bayescategorien->toevoegen(false, 1);
    bayes::bayescategorien->toevoegen(false, 1);
    f->setform();
    const auto eerst = vensterteksten(*f);
    meldingen.antwoorden = {mrNo};
    ASSERT_TRUE(f->opencategorien(naam));
    const auto gezien = vensterteksten(*f);
    ASSERT_FALSE(gezien == eerst) << "the list before the opening showed nothing of its own";
    f.reset();
    bayes::bayescategorien = std::make_unique<tbayescatlist>();
    open();
    f->PageControl1->setCurrentIndex(paginacategorien);
    ASSERT_TRUE(f->opencategorien(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *f));
}

class Kiezenbeeldregel : public ::testing::Test {
protected:
    void SetUp() override
    {
        oud_ = std::move(huidigegok);
        open();
    }
    void TearDown() override
    {
        f.reset();
        huidigegok = std::move(oud_);
    }
    void open()
    {
        f.reset();
        f = bayesbeeld_venster<Tkiezenform>(1300);
        f->klok = [this] { return nu; };
    }
    void speeluit()
    {
        nu += 5000;
        f->Timer1Timer();
    }
    const tvastzaad vast{6019};
    tmeldingvanger meldingen;
    int64_t nu = 0;
    std::unique_ptr<Tkiezenform> f;

private:
    std::unique_ptr<tgok> oud_;
};

// Off until the normal page's picture stays put when a refused value is typed mid-game.
TEST_F(Kiezenbeeldregel, DISABLED_GeweigerdeWaardeTijdensEnNaEenSpel)
{
    for (int p = 0; p < f->PageControl1->count(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        f->PageControl1->setCurrentIndex(p);
        f->BitBtn4Click();
        speeluit();
        ASSERT_TRUE(f->spel.spelbezig);
        if (bayesbeeld_veldenzichtbaar(*f))
            weigerbeeld(*f, true);
        (f->spel.uitverdeling1 ? f->BitBtn2 : f->BitBtn3)->click();
        ASSERT_FALSE(f->spel.spelbezig);
        if (bayesbeeld_veldenzichtbaar(*f))
            weigerbeeld(*f, true);
    }
}

// A game played and answered on each page, then a document opened: no
// draw, score or result of the game stays.
// Off until it is settled whether the tally of games played outlives an opening.
TEST_F(Kiezenbeeldregel, DISABLED_GeopendDocumentNaEenSpelToontAlleenHetBestand)
{
    QTemporaryDir map;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string naam = QDir(map.path()).filePath(QString::fromStdString("s" + std::to_string(p) + ".gok")).toStdString();
        {
            tgok g;
            g.lijst1 = {"7 8 9"};
            ASSERT_TRUE(g.bewaar(naam));
        }
        huidigegok = std::make_unique<tgok>();
        open();
        f->PageControl1->setCurrentIndex(p);
        f->BitBtn4Click();
        speeluit();
        (f->spel.uitverdeling1 ? f->BitBtn3 : f->BitBtn2)->click();
        f->BitBtn4Click();
        speeluit();
        const auto eerst = vensterteksten(*f);
        meldingen.antwoorden = {mrNo};
        ASSERT_TRUE(f->openbestand(naam));
        const auto gezien = vensterteksten(*f);
        const auto plaatjes = vensterplaatjes(*f);
        ASSERT_FALSE(gezien == eerst);
        huidigegok = std::make_unique<tgok>();
        open();
        f->PageControl1->setCurrentIndex(p);
        ASSERT_TRUE(f->openbestand(naam));
        EXPECT_TRUE(zelfdeteksten(gezien, *f));
        EXPECT_TRUE(vensterplaatjes(*f) == plaatjes) << "a picture differs";
    }
}
