// The yes/no sampling window as a pupil uses it, on hand-moved timers and an
// injected clock: the document it opens with (from start-up, a file or an
// address), refusals at Start, the animated step, the turbo, the forced
// histogram, the interval grid and the level boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "modules/sampling/janeedocument.h"
#include "modules/sampling/ui/samplingkoppeling.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "shell/base/startdocument.h"
#include "shell/settings/startstaat.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefserver.h"

namespace {

struct Propvenster {
    ttestklok klok;
    ttesttikbron* t1 = new ttesttikbron;
    ttesttikbron* t2 = new ttesttikbron;
    ttesttikbron* t3 = new ttesttikbron;
    std::unique_ptr<TsamplingpropForm> f;
    explicit Propvenster(bool voorbereiden = true)
    {
        tsamplingproptimers t;
        t.timer1.reset(t1);
        t.timer2.reset(t2);
        t.timer3.reset(t3);
        t.klok = &klok;
        f = std::make_unique<TsamplingpropForm>(nullptr, std::move(t));
        f->setWindowState(Qt::WindowNoState);
        f->resize(1300, 740);
        if (voorbereiden)
            klaar();
    }
    void klaar()
    {
        f->prepareform();
        f->show();
    }
    // Lets the sample being drawn fall in unit by unit and its outcome land.
    void animeer()
    {
        for (int i = 0; i < 100000 && t2->loopt; ++i) {
            klok.tijd += 35;
            t2->tik();
        }
        for (int i = 0; i < 100 && t3->loopt; ++i) {
            klok.tijd += 35;
            t3->tik();
        }
    }
};

QByteArray propalsbytes(const tprop& d)
{
    MemoryStream s;
    d.schrijfstream(s);
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

} // namespace

TEST(Samplingpropvenster, OpensWithTheDocumentNamedAtStartUp)
{
    tmeldingvanger meldingen;
    koppelsampling();
    QTemporaryDir map;
    tprop d;
    d.proportie = 0.64L;
    d.populatieomvang = 500;
    d.steekproefomvang = 25;
    d.tabblad = 2;
    d.nulhypothese = 0.35L;
    d.toonpopulatie = false;
    const std::string pad = QDir(map.path()).filePath("les.prop").toStdString();
    ASSERT_TRUE(d.bewaren(pad));

    // Through the start-up reader: the window takes the waiting document.
    ASSERT_TRUE(leesstartdocument(".prop", pad, false));
    ASSERT_TRUE(propwachtend);
    {
        Propvenster v;
        EXPECT_FALSE(propwachtend);
        EXPECT_EQ(v.f->propdoc().bestandsnaam, pad);
        EXPECT_EQ(v.f->LMDSpinEdit4->value(), 500);
        EXPECT_EQ(v.f->LMDSpinEdit5->value(), 25);
        EXPECT_EQ(v.f->TabSet1->currentIndex(), 2);
        EXPECT_EQ(v.f->RVSpinEdit1->Value(), 0.35L);
        EXPECT_EQ(v.f->propdoc().nulhypothese, 0.35L);
        // The population hidden: no proportion slider and no shares.
        EXPECT_TRUE(v.f->TrackBar1->isHidden());
        EXPECT_EQ(v.f->Label5->text(), "...");
        EXPECT_EQ(v.f->model.populatie.omvang(), 500);
    }
    // A name left in `bestandprop`, a file and an address on 127.0.0.1.
    tproefserver server;
    d.proportie = 0.22L;
    server.antwoorden["/les.prop"] = tproefserver::antwoord(200, propalsbytes(d));
    server.antwoorden["/kapot.prop"] = tproefserver::antwoord(200, "kapot");
    for (const std::string& naam : {pad, server.adres("/les.prop")}) {
        bestandprop = naam;
        Propvenster v;
        EXPECT_TRUE(bestandprop.empty());
        EXPECT_EQ(v.f->TrackBar1->value(), naam == pad ? 64 : 22) << naam;
    }
    EXPECT_TRUE(meldingen.teksten.empty());
    // A damaged one is reported, and the window opens with the defaults.
    bestandprop = server.adres("/kapot.prop");
    Propvenster v;
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(v.f->LMDSpinEdit5->value(), 200);
    EXPECT_EQ(v.f->LMDSpinEdit4->value(), 1000);
}

TEST(Samplingpropvenster, StartRefusesAnEmptyPopulationAndTooLargeASample)
{
    tmeldingvanger meldingen;
    Propvenster v;
    TsamplingpropForm& f = *v.f;
    f.LMDSpinEdit4->setValue(0);
    f.loper.startsimuleren();
    EXPECT_FALSE(f.loper.bezig());
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("geen eenheden"), std::string::npos);

    f.LMDSpinEdit4->setValue(100);
    f.zonderteruglegging1->click();
    f.LMDSpinEdit5->setValue(101);
    f.Button3Click();  // the turbo refuses the same way and draws nothing
    EXPECT_FALSE(f.loper.bezig());
    ASSERT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_EQ(meldingen.teksten[1], "Niet genoeg waarnemingen in groep");
    EXPECT_EQ(f.model.aantalsamples, 0);
    // With replacement the same sizes are fine.
    f.metteruglegging1->click();
    f.loper.startsimuleren();
    EXPECT_TRUE(f.loper.bezig());
}

TEST(Samplingpropvenster, AStepDrawsTheUnitsOneByOneThenRecordsTheSample)
{
    const tvastzaad vast(3);
    Propvenster v;
    TsamplingpropForm& f = *v.f;
    f.LMDSpinEdit5->setValue(10);
    f.loper.startsimuleren();
    ASSERT_TRUE(f.loper.bezig());
    EXPECT_TRUE(v.t2->loopt);
    EXPECT_EQ(f.model.aantalsamples, 0);
    // Half the animation time: about half the units are in.
    v.klok.tijd += 500;
    v.t2->tik();
    const int32_t half = f.model.populatie.aantalgroen + f.model.populatie.aantalrood;
    EXPECT_GE(half, 4);
    EXPECT_LE(half, 6);
    v.animeer();
    ASSERT_EQ(f.model.aantalsamples, 1);
    EXPECT_EQ(f.model.populatie.aantalgroen + f.model.populatie.aantalrood, 10);
    EXPECT_EQ(f.Label16->text().toInt(), f.model.waarden[0]->aantalgroen);
    EXPECT_EQ(f.Label66->text(), "1");
    EXPECT_EQ(f.loper.onderbroken(), 1);  // "Stap" waits for "Volgende"
    f.loper.onderbrbuttonClick();
    v.animeer();
    EXPECT_EQ(f.model.aantalsamples, 2);
}

TEST(Samplingpropvenster, TurboAddsTheProfilesNumberPlusOneAndForcesTheHistogram)
{
    const tvastzaad vast(8);
    tinstelobject profiel;
    profiel.selbol_turbo_sampling = 120;
    profiel.selbol_sampling1000 = true;
    tinstelobject* oud = actiefprofiel;
    actiefprofiel = &profiel;
    {
        Propvenster v;
        TsamplingpropForm& f = *v.f;
        EXPECT_EQ(f.button3->text(), "Turbo 120");
        f.LMDSpinEdit5->setValue(30);
        f.Button3Click();
        EXPECT_TRUE(f.loper.bezig());
        EXPECT_EQ(f.model.aantalsamples, 121);
        EXPECT_FALSE(f.histogram->isChecked());
        f.Button3Click();
        EXPECT_EQ(f.model.aantalsamples, 242);
        // The step after the 250th switches to the histogram and locks it.
        f.Button3Click();
        EXPECT_EQ(f.model.aantalsamples, 363);
        EXPECT_TRUE(f.histogram->isChecked());
        EXPECT_FALSE(f.histogram->isEnabled());
        EXPECT_TRUE(f.histogramgeforceerd());
        // Clearing gives the pupil's choice back.
        f.loper.stopsimuleren();
        f.maakschoon();
        EXPECT_FALSE(f.histogram->isChecked());
        EXPECT_TRUE(f.histogram->isEnabled());
    }
    {
        // A press that would pass 1500 samples switches at once.
        profiel.selbol_turbo_sampling = 2000;
        Propvenster v;
        v.f->LMDSpinEdit5->setValue(5);
        v.f->Button3Click();
        EXPECT_EQ(v.f->model.aantalsamples, 2001);
        EXPECT_TRUE(v.f->histogram->isChecked());
        EXPECT_TRUE(v.f->Checknormaal->isChecked());
    }
    actiefprofiel = oud;
}

TEST(Samplingpropvenster, TheIntervalGridShowsTheNewestSampleOnTop)
{
    const tvastzaad vast(21);
    tinstelobject profiel;
    profiel.selbol_turbo_sampling = 299;
    tinstelobject* oud = actiefprofiel;
    actiefprofiel = &profiel;
    Propvenster v;
    TsamplingpropForm& f = *v.f;
    f.LMDSpinEdit5->setValue(40);
    f.TabSet1->setCurrentIndex(1);
    f.Button3Click();
    ASSERT_EQ(f.model.aantalsamples, 300);
    EXPECT_EQ(f.intervalrij(1), f.model.waarden[299].get());
    EXPECT_EQ(f.intervalrij(199), f.model.waarden[101].get());
    EXPECT_EQ(f.intervalrij(0), nullptr);
    // The grid draws the bars on the sample panel's proportion scale.
    f.DrawGrid2->viewport()->grab();
    const tpropwaarde& nieuwste = *f.intervalrij(1);
    const tpropsampleschaal& s = f.sampleschaal();
    EXPECT_NEAR(nieuwste.xproportie - nieuwste.xondergrens,
                s.proportiebreedte * (nieuwste.proportie - nieuwste.ondergrens), 1.5);
    actiefprofiel = oud;
}

TEST(Samplingpropvenster, LevelBoxesReadPercentagesAndKeepTheOldLevelOnBadText)
{
    Propvenster v;
    TsamplingpropForm& f = *v.f;
    tprop& d = f.propdoc();
    struct {
        const char* tekst;
        ext verwacht;
    } const betrouwbaarheid[] = {{"90%", 0.9L}, {"150", 0.9L}, {"", 0.9L}, {"99", 0.99L}, {"0.95", 0.0095L},
                                 {"abc", 0.0095L}};
    for (const auto& g : betrouwbaarheid) {
        f.ComboBox3->setCurrentText(QString::fromUtf8(g.tekst));
        EXPECT_NEAR(d.betrouwbaarheid, g.verwacht, 1e-15) << g.tekst;
    }
    struct {
        const char* tekst;
        ext verwacht;
    } const alfa[] = {{"10%", 0.1L}, {"0.05", 0.05L}, {"5", 0.05L}, {"1%", 0.01L}, {"5%", 0.05L}, {"0", 0.05L}};
    for (const auto& g : alfa) {
        f.ComboBox2->setCurrentText(QString::fromUtf8(g.tekst));
        EXPECT_NEAR(d.alfa, g.verwacht, 1e-15) << g.tekst;
    }
    EXPECT_EQ(d.significantietekst, "5%");
}

TEST(Samplingpropvenster, SavedSettingsOpenAgainAndABadFileKeepsTheDocument)
{
    tmeldingvanger meldingen;
    QTemporaryDir map;
    const std::string pad = QDir(map.path()).filePath("a.prop").toStdString();
    Propvenster v;
    TsamplingpropForm& f = *v.f;
    f.TrackBar1->setValue(45);
    f.TrackBar2->setValue(5);
    f.LMDSpinEdit4->setValue(321);
    f.ComboBox5->setCurrentIndex(2);
    f.zonderteruglegging1->click();
    ASSERT_TRUE(f.propdoc().bewaren(pad));

    Propvenster w;
    ASSERT_TRUE(w.f->openbestand(pad));
    EXPECT_EQ(w.f->TrackBar1->value(), 45);
    EXPECT_EQ(w.f->TrackBar2->value(), 5);
    EXPECT_EQ(w.f->LMDSpinEdit4->value(), 321);
    EXPECT_EQ(w.f->ComboBox5->currentIndex(), 2);
    EXPECT_TRUE(w.f->zonderteruglegging1->isChecked());
    // Clustering 5 puts round(321 * 0.45) = 144 green units first.
    EXPECT_EQ(w.f->model.populatie.groen[143], 1);
    EXPECT_EQ(w.f->model.populatie.groen[144], 0);

    MemoryStream kapot;
    kapot.writeI32(3);
    schrijfbestand(pad, kapot);
    EXPECT_FALSE(w.f->openbestand(pad));
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(w.f->LMDSpinEdit4->value(), 321);
}
