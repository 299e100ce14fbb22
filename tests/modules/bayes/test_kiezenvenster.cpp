// The window "Welke verdeling is het?" (6019) offscreen: its opening, a game
// on each page on a test clock, the refused page change, the answer with its
// message and score, ignored spreads, opening a file during a game, and the
// ".gok" named at start-up from a file and from an address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include "core/fileio.h"
#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "modules/bayes/gok.h"
#include "modules/bayes/ui/bayeskoppeling.h"
#include "modules/bayes/ui/kiezenform.h"
#include "modules/gedeeld/ui/ballon.h"
#include "platform/rvspinedit.h"
#include "shell/base/startdocument.h"
#include "output/ui/bestandskeuze.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefserver.h"
#include "tests/schermhulp.h"

namespace {

QByteArray kiezen_bytes(const MemoryStream& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

} // namespace

class Kiezenvenster : public ::testing::Test {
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
        f = std::make_unique<Tkiezenform>();
        f->klok = [this] { return nu; };
        f->setWindowState(Qt::WindowNoState);
        f->resize(1300, 720);
        f->prepareform();
        f->show();
        QApplication::processEvents();
    }
    // Plays the animation to its end on the test clock.
    void speeluit()
    {
        nu += 5000;
        f->Timer1Timer();
    }
    const tvastzaad vast{777};
    tmeldingvanger meldingen;
    int64_t nu = 0;
    std::unique_ptr<Tkiezenform> f;

private:
    std::unique_ptr<tgok> oud_;
};

TEST_F(Kiezenvenster, Opening)
{
    EXPECT_EQ(f->windowTitle(), "Welke verdeling is het?");
    EXPECT_EQ(f->PageControl1->currentIndex(), gokbak);
    EXPECT_EQ(f->Memo1->toPlainText(), "Eerlijke dobbelsteen\n1 2 3 4 5 6");
    EXPECT_TRUE(f->Memo2->toPlainText().startsWith("Valse dobbelsteen\n1 1 1"));
    EXPECT_FALSE(f->BitBtn2->isEnabled());
    EXPECT_FALSE(f->Label8->isVisible());
    EXPECT_EQ(f->GroupBox1->isVisibleTo(f.get()), actiefprofiel && actiefprofiel->selbol_gokodds);
    // The lists stay with the document for the next opening.
    f->Memo1->setPlainText("1 2");
    open();
    EXPECT_EQ(f->Memo1->toPlainText(), "1 2");
    // "Met puntentelling" shows the score.
    f->CheckBox2->setChecked(true);
    EXPECT_TRUE(f->Label8->isVisible());
}

TEST_F(Kiezenvenster, SpelOpDeGetallenbak)
{
    huidigegok->goedbak = 2;
    huidigegok->foutbak = 5;
    f->setform();
    f->BitBtn4Click();
    EXPECT_TRUE(f->spel.spelbezig);
    EXPECT_TRUE(f->BitBtn2->isEnabled());
    EXPECT_FALSE(f->Memo1->isEnabled());
    EXPECT_TRUE(f->Label42->isVisibleTo(f.get()));
    speeluit();
    EXPECT_EQ(f->Label42->text(), "1");
    EXPECT_EQ(f->spel.score, -1);
    // A page change mid-game is refused.
    f->PageControl1->setCurrentIndex(goknormaal);
    EXPECT_EQ(f->PageControl1->currentIndex(), gokbak);
    ASSERT_FALSE(meldingen.teksten.empty());
    EXPECT_EQ(meldingen.teksten.back(), "Je bent midden in een spel. Je moet eerst een conclusie trekken.");
    // 1000 more: bars from 51 values on, the odds at the end.
    f->RadioButton5->setChecked(true);
    f->BitBtn4Click();
    nu += 2000;
    f->Timer1Timer();
    EXPECT_TRUE(f->spel.animeert);
    speeluit();
    EXPECT_EQ(f->spel.aantalgetoond, 1001);
    EXPECT_NE(f->spel.beeld.stap, -8);
    EXPECT_NE(f->Label19->text(), "1");
    const bool een = f->spel.uitverdeling1;
    const int32_t voor = f->spel.score;
    (een ? f->BitBtn2 : f->BitBtn3)->click();
    EXPECT_EQ(meldingen.teksten.back(), "Dat is goed\rEr wordt opnieuw een verdeling gekozen");
    EXPECT_EQ(f->spel.score, voor + 2000);
    EXPECT_EQ(f->Label6->text(), "1");
    EXPECT_EQ(f->Label7->text(), "1");
    EXPECT_FALSE(f->spel.spelbezig);
    EXPECT_TRUE(f->Memo1->isEnabled());
    EXPECT_EQ(f->Label19->text(), "1");
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    f->SpeedButton2->click();
    EXPECT_EQ(f->Label6->text(), "0");
    EXPECT_EQ(f->spel.score, 0);
}

TEST_F(Kiezenvenster, FouteLijstSpeeltNiet)
{
    f->Memo2->setPlainText("Leeg");
    f->BitBtn4Click();
    EXPECT_FALSE(f->spel.spelbezig);
    ASSERT_FALSE(meldingen.teksten.empty());
    f->Memo2->setPlainText("1 2 +");
    f->BitBtn4Click();
    EXPECT_EQ(meldingen.teksten.back(), "Verkeerd getal in lijst");
    EXPECT_FALSE(f->spel.spelbezig);
}

TEST_F(Kiezenvenster, ProportiesEnNormaal)
{
    f->PageControl1->setCurrentIndex(gokproportie);
    EXPECT_TRUE(f->stijlpaneel->isVisibleTo(f.get()));
    EXPECT_EQ(f->BitBtn2->text(), "Verdeling 1");
    f->RadioButton6->setChecked(true);
    f->BitBtn4Click();
    speeluit();
    EXPECT_EQ(f->spel.aantalgetoond, 10);
    f->BitBtn2->click();
    EXPECT_FALSE(f->spel.spelbezig);

    huidigegok->goednorm = 3;
    f->PageControl1->setCurrentIndex(goknormaal);
    EXPECT_FALSE(f->stijlpaneel->isVisibleTo(f.get()));
    EXPECT_EQ(f->Label111->text(), "3");
    // A spread of 0 is ignored.
    f->RVSpinEdit2->setValue(0);
    EXPECT_EQ(huidigegok->sigma1, 5);
    f->RVSpinEdit1->setValue(22);
    EXPECT_EQ(huidigegok->mu1, 22);
    f->RadioButton5->setChecked(true);
    f->BitBtn4Click();
    speeluit();
    EXPECT_EQ(f->spel.aantalgetoond, 1000);
    EXPECT_FALSE(f->RVSpinEdit1->isEnabled());
}

// The track bars take 100 p rounded half to even: 0.125 gives 12 and comes
// back as 0.12, 0.135 (13.5) gives 14, 0.5 stays 50.
TEST_F(Kiezenvenster, ProportieViaDeSchuifbalkRondtNaarEven)
{
    for (auto [p, stand] : {std::pair{0.125L, 12}, {0.375L, 38}, {0.5L, 50}}) {
        huidigegok->p1 = p;
        huidigegok->p2 = p;
        f->setform();
        EXPECT_EQ(f->TrackBar1->value(), stand) << static_cast<double>(p);
        EXPECT_EQ(f->TrackBar2->value(), stand);
        f->getform();
        EXPECT_EQ(huidigegok->p1, stand / 100.0L);
    }
}

// The four fields of the normal page typed with letters, nothing, a decimal
// comma and point, 0, a negative and a huge value, then left: each shows the
// value the game holds (whole numbers, means -1000..1000, spreads 0..1000);
// a spread of 0 is refused with a Dutch message and the field shows the
// spread in force again.
TEST_F(Kiezenvenster, NormaalveldenTonenWatTelt)
{
    f->PageControl1->setCurrentIndex(goknormaal);
    const auto typ = [](TRVSpinEdit& e, const QString& tekst) {
        e.setFocus();
        e.invoerveld()->selectAll();
        QKeyEvent weg(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(e.invoerveld(), &weg);
        for (const QChar c : tekst) {
            QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e.invoerveld(), &k);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&e, &enter);
    };
    struct geval {
        const char* tekst;
        ext gemiddelde, spreiding;  // what the game holds afterwards
        size_t meldingen;           // the fields' own, and the window's for the spread
        bool spreidingsmelding;     // the window's is the last
    };
    // Both fields take whole numbers, μ from -1000 and σ from 0 to 1000: a
    // text they refuse leaves the game as it was, never "2,5" as 25.
    const geval gevallen[] = {
        {"abc", 20, 5, 2, false}, {"", 20, 5, 2, false},  {"2,5", 20, 5, 2, false}, {"2.5", 20, 5, 2, false},
        {"0", 0, 5, 1, true},     {"-4", -4, 5, 1, false}, {"99999", 20, 5, 2, false},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        huidigegok->mu1 = 20;
        huidigegok->sigma1 = 5;
        f->setform();
        meldingen.teksten.clear();
        typ(*f->RVSpinEdit1, QString::fromUtf8(g.tekst));
        EXPECT_EQ(huidigegok->mu1, g.gemiddelde);
        EXPECT_EQ(f->RVSpinEdit1->Value(), huidigegok->mu1);
        typ(*f->RVSpinEdit2, QString::fromUtf8(g.tekst));
        EXPECT_EQ(huidigegok->sigma1, g.spreiding);
        EXPECT_EQ(f->RVSpinEdit2->Value(), huidigegok->sigma1);
        EXPECT_EQ(meldingen.teksten.size(), g.meldingen);
        if (!meldingen.teksten.empty()) {
            EXPECT_EQ(meldingen.teksten.back().find("standaardafwijking") != std::string::npos, g.spreidingsmelding)
                << meldingen.teksten.back();
        }
    }
}

TEST_F(Kiezenvenster, OpenenTijdensEenSpel)
{
    QTemporaryDir map;
    const std::string pad = QDir(map.path()).filePath("s.gok").toStdString();
    tgok g;
    g.lijst1 = {"7 8 9"};
    ASSERT_TRUE(g.bewaar(pad));
    f->BitBtn4Click();
    ASSERT_TRUE(f->spel.spelbezig);
    EXPECT_TRUE(f->openbestand(pad));
    EXPECT_FALSE(f->spel.spelbezig);
    EXPECT_EQ(f->Memo1->toPlainText(), "7 8 9");
    // A damaged file keeps the document.
    const std::string kapot = QDir(map.path()).filePath("k.gok").toStdString();
    schrijfbestand(kapot, MemoryStream("abc", 3));
    EXPECT_FALSE(f->openbestand(kapot));
    EXPECT_EQ(f->Memo1->toPlainText(), "7 8 9");
    EXPECT_NE(meldingen.teksten.back().find("k.gok"), std::string::npos);
    // So does a file of a newer version, after its warning.
    MemoryStream nieuwer = g.alsstream();
    nieuwer.bytes()[0] = 2;
    const std::string later = QDir(map.path()).filePath("later.gok").toStdString();
    schrijfbestand(later, nieuwer);
    EXPECT_FALSE(f->openbestand(later));
    EXPECT_EQ(meldingen.teksten.back(), goknieuwermelding);
    EXPECT_EQ(f->Memo1->toPlainText(), "7 8 9");
    // Saved from the window: the controls go into the file.
    f->Memo2->setPlainText("4 4");
    const std::string uit = QDir(map.path()).filePath("uit.gok").toStdString();
    ASSERT_TRUE(f->bewaarbestand(uit));
    std::string fout;
    auto h = tgok::laad(uit, fout);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->lijst2, tstrings{"4 4"});
}

// A changed list asks before another document is opened and before the
// window closes; an untouched window closes without a question.
TEST_F(Kiezenvenster, GewijzigdeLijstVraagtVoorHijGaat)
{
    const std::string vraag = "Bestand   is gewijzigd\nOpslaan?";
    EXPECT_FALSE(f->gewijzigd());
    f->Memo1->setPlainText("Andere dobbelsteen\n1 2 3");
    ASSERT_TRUE(f->gewijzigd());
    meldingen.antwoorden = {mrCancel, mrCancel};
    zetopenkiezer([](const topenvraag&) -> QString {
        ADD_FAILURE() << "no open dialog after Annuleren";
        return {};
    });
    f->SpeedButton5->click();
    f->close();
    zetopenkiezer({});
    EXPECT_TRUE(f->isVisible());
    meldingen.antwoorden = {mrNo};
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>(3, vraag)));
    meldingen.teksten.clear();
    open();
    f->close();
    EXPECT_TRUE(meldingen.teksten.empty());
}

TEST(Kiezenstart, GokUitBestandEnAdres)
{
    std::unique_ptr<tgok> oud = std::move(huidigegok);
    tmeldingvanger meldingen;
    koppelbayes();
    QTemporaryDir map;
    tgok g;
    g.lijst1 = {"3 3"};
    const std::string pad = QDir(map.path()).filePath("g.gok").toStdString();
    ASSERT_TRUE(g.bewaar(pad));
    EXPECT_TRUE(leesstartdocument(".gok", pad, false));
    ASSERT_TRUE(huidigegok);
    EXPECT_EQ(huidigegok->lijst1, tstrings{"3 3"});
    EXPECT_EQ(huidigegok->bestandsnaam, pad);
    // The window takes it up.
    {
        Tkiezenform f;
        f.prepareform();
        EXPECT_EQ(f.Memo1->toPlainText(), "3 3");
    }
    huidigegok.reset();
    tproefserver server;
    g.lijst1 = {"5"};
    server.antwoorden["/spel.gok"] = tproefserver::antwoord(200, kiezen_bytes(g.alsstream()));
    server.antwoorden["/kapot.gok"] = tproefserver::antwoord(200, "kapot");
    EXPECT_TRUE(leesstartdocument(".gok", server.adres("/kapot.gok"), true));
    EXPECT_FALSE(huidigegok);
    EXPECT_TRUE(leesstartdocument(".gok", server.adres("/spel.gok"), true));
    ASSERT_TRUE(huidigegok);
    EXPECT_EQ(huidigegok->lijst1, tstrings{"5"});
    EXPECT_TRUE(huidigegok->bestandsnaam.empty());
    EXPECT_NE(server.adres("/spel.gok").find("127.0.0.1"), std::string::npos);
    registreerdocumentlezer(".gok", nullptr);
    huidigegok = std::move(oud);
}

// Screenshots for docs/screenshots when QUIBEX_SCHERMEN names a folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_bayes --gtest_filter='Kiezenschermen*'
TEST_F(Kiezenvenster, KiezenschermenVanElkePagina)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    f->resize(1366, 768);
    f->CheckBox2->setChecked(true);
    f->CheckBox3->setChecked(true);
    f->GroupBox1->show();
    auto wacht = [] {
        for (int i = 0; i < 30; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    };
    auto bewaar = [&](const char* naam) {
        wacht();
        f->tekenverdelingen(false);
        wacht();
        ASSERT_TRUE(f->grab().save(QString::fromStdString(schermmap() + "/" + naam)));
    };
    bewaar("kiezen-getallenbak.png");
    f->RadioButton2->setChecked(true);
    bewaar("kiezen-getallenbak-histogram.png");
    f->RadioButton5->setChecked(true);
    f->BitBtn4Click();
    nu += 1500;
    f->Timer1Timer();
    bewaar("kiezen-animatie.png");
    speeluit();
    f->spel.toonsimulatie = true;
    f->tekensample(true);
    f->Button6Click();
    bewaar("kiezen-1000-boxplots.png");
    f->regelballon->verberg();
    f->BitBtn2Click(1);
    f->PageControl1->setCurrentIndex(gokproportie);
    f->RadioButton1->setChecked(true);
    bewaar("kiezen-proporties.png");
    f->RadioButton2->setChecked(true);
    f->BitBtn4Click();
    speeluit();
    f->tekensample(true);
    bewaar("kiezen-proporties-histogram.png");
    f->BitBtn2Click(2);
    f->PageControl1->setCurrentIndex(goknormaal);
    f->BitBtn4Click();
    speeluit();
    f->tekensample(true);
    bewaar("kiezen-normaal-1000.png");
}
