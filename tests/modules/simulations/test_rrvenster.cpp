// The randomized-response window on a hand-moved timer: Start refusing
// settings that are not good with a message, the animation of one
// experiment, results that keep their run's settings, the result file and
// the cross table handed to the tree window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "core/profile/instelobject.h"
#include "core/ui/loperbalk.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/numbertext.h"
#include "core/variabele.h"
#include "formula/ui/numberedit.h"
#include "modules/simulations/ui/rrform.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/drawgrid.h"
#include "shell/base/overdracht.h"
#include "shell/settings/startstaat.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/simulations/simvenster.h"

using RRvenster = tsimvenstertest<Trrform, 2718, 1300, 720>;

TEST_F(RRvenster, StartZegtWelkeInstellingNietGoedIs)
{
    struct geval {
        int N;
        const char *p, *q, *a;
        std::string melding;
    };
    const geval gevallen[] = {
        {1, "0.5", "0.3", "0.6", "Het aantal ondervraagden moet minstens 2 zijn."},
        {100, "0", "0.3", "0.6", "De \"Kans echt Ja\" moet groter dan 0 en kleiner dan 1 zijn."},
        {100, "0.5", "1", "0.6", "De \"Kans op alternatieve vraag\" moet groter dan 0 en kleiner dan 1 zijn."},
        {100, "0.5", "0.3", "x", "De \"Kans alternatief Ja\" moet groter dan 0 en kleiner dan 1 zijn."},
    };
    for (const geval& g : gevallen) {
        f->SpinEdit1->setValue(g.N);
        f->tnumberedit1->setText(QString::fromLatin1(g.p));
        f->tnumberedit3->setText(QString::fromLatin1(g.q));
        f->tnumberedit2->setText(QString::fromLatin1(g.a));
        meldingen.teksten.clear();
        f->startsimuleren();
        EXPECT_FALSE(f->loper.bezig()) << g.melding;
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
        EXPECT_TRUE(f->loper.knoppen().start);
        // The expected counts stay empty while the settings are not good.
        EXPECT_EQ(rrverwachttekst(f->model.instellingen, 1, 1), "");
    }
}

TEST_F(RRvenster, StapAnimeertEenExperimentEnWachtDan)
{
    f->SpinEdit1->setValue(5);
    f->startsimuleren();
    EXPECT_EQ(f->model.teller(), 1);
    EXPECT_FALSE(f->SpinEdit1->isEnabled());
    EXPECT_FALSE(f->tnumberedit1->isEnabled());
    tik(3);
    EXPECT_FALSE(f->model.experimentklaar());
    EXPECT_EQ(f->gemlabel->text(), "........");
    tik(1);
    ASSERT_TRUE(f->model.experimentklaar());
    EXPECT_EQ(f->loper.onderbroken(), 1);
    EXPECT_EQ(f->loper.knoppen().doorgaanhint, "Volgende");
    // (Y / N - q a) / (1 - q) with the yes answers of the one experiment.
    const auto& c = f->model.tellingen()[0].teller;
    EXPECT_EQ(f->gemlabel->text().toStdString(), vastetekst(4, ((c[0] + c[2]) / 5.0L - 0.18L) / 0.7L));
    EXPECT_EQ(f->minlabel->text(), f->maxlabel->text());  // one estimate
    EXPECT_EQ(f->sdlabel->text(), ".....");
    tik(5);  // waits
    EXPECT_EQ(f->model.aantal(), 1);
    f->loper.onderbrbuttonClick();
    EXPECT_EQ(f->model.aantal(), 2);
    EXPECT_EQ(f->model.klaar(), 1);
    EXPECT_EQ(f->DrawGrid1->Row(), 2);
    f->stopsimuleren();
    EXPECT_TRUE(f->SpinEdit1->isEnabled());
}

TEST_F(RRvenster, ResultatenHoudenDeInstellingenVanHunRun)
{
    f->loper.SpeedButton0Click(2);
    f->startsimuleren();
    tik(11);
    f->stopsimuleren();
    ASSERT_EQ(f->model.aantal(), 12);
    EXPECT_TRUE(f->SpeedButton4->isEnabled());
    EXPECT_EQ(f->DrawGrid1->Row(), 12);
    const std::string schatting = f->model.geefceltekst(7, 3), afwijking = f->model.geefceltekst(8, 3);
    const QString gem = f->gemlabel->text();
    f->SpinEdit1->setValue(50);
    f->tnumberedit1->setText(QStringLiteral("0.2"));
    f->tnumberedit3->setText(QStringLiteral("0.5"));
    EXPECT_EQ(f->model.geefceltekst(7, 3), schatting);
    EXPECT_EQ(f->model.geefceltekst(8, 3), afwijking);
    EXPECT_EQ(f->gemlabel->text(), gem);
    // The expected counts are those of the settings now in the controls:
    // (1 - q) N p = 0.5 x 50 x 0.2.
    EXPECT_EQ(rrverwachttekst(f->model.instellingen, 1, 1), vastetekst(1, 5));
}

TEST_F(RRvenster, BewarenNaBevestiging)
{
    tresultaatmap uit;
    f->loper.SpeedButton0Click(2);
    f->startsimuleren();
    tik(8);
    f->stopsimuleren();
    EXPECT_FALSE(f->SpeedButton4->isEnabled());  // nine experiments
    f->SpinEdit1->setValue(40);
    f->startsimuleren();
    tik(9);
    f->loper.SpeedButton0Click(0);
    tik(7);  // an eleventh experiment, not complete
    f->stopsimuleren();
    ASSERT_EQ(f->model.aantal(), 11);
    ASSERT_TRUE(f->SpeedButton4->isEnabled());
    meldingen.antwoorden = {mrYes};
    f->SpeedButton4->click();
    uit.terug();
    ASSERT_FALSE(meldingen.teksten.empty());
    EXPECT_EQ(meldingen.teksten[0], "Klaar met de simulatie. Resultaten experiment opslaan");
    const std::string naam = uit.pad("RR0001.qbx");
    EXPECT_EQ(uit.getoond, naam);
    auto s = tsetup::Createuitbestand(naam);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->variabelen->Count(), 8);
    EXPECT_EQ(s->variabelen->Items(6)->naam, "Schatting");
    ASSERT_EQ(s->personen->Count(), 11);
    tgegrecord w;
    s->leeswaarde(*s->variabelen->Items(4), s->personen->Items(10), w);
    const int32_t ja = w.intwaarde;
    s->leeswaarde(*s->variabelen->Items(5), s->personen->Items(10), w);
    EXPECT_EQ(ja + w.intwaarde, 7);  // the 7 respondents so far
    s->leeswaarde(*s->variabelen->Items(7), s->personen->Items(10), w);
    EXPECT_EQ(w.realwaarde, ontbrekend);
}

TEST_F(RRvenster, TabelEnBoomGeeftDeVerwachteAantallen)
{
    // Nobody registered the tree window: it is not in this version.
    registreeroverdracht(overdracht::kruistabelboom, nullptr);
    f->Button1->click();
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("Kruistabel analyse"), std::string::npos);

    toverdracht gekregen;
    int geopend = 0;
    registreeroverdracht(overdracht::kruistabelboom, [&](const toverdracht& w) {
        gekregen = w;
        ++geopend;
    });
    f->SpinEdit1->setValue(200);
    f->tnumberedit1->setText(QStringLiteral("0.25"));
    f->Button1->click();
    ASSERT_EQ(geopend, 1);
    EXPECT_EQ(gekregen.ouder, f.get());
    const ttweewegtabel& t = gekregen.tabel;
    EXPECT_EQ(t.rijvariabele, "type vraag");
    EXPECT_EQ(t.kolomvariabele, "Ja of nee");
    EXPECT_EQ(t.rijnamen, (std::vector<std::string>{"Echte vraag", "Altern. vraag"}));
    EXPECT_EQ(t.kolomnamen, (std::vector<std::string>{"Ja", "Nee"}));
    // N = 200, p = 0.25, q = 0.3, a = 0.6: (1 - q) N p, (1 - q) N (1 - p), N q a, N q (1 - a).
    ASSERT_EQ(t.aantallen.size(), 2u);
    EXPECT_NEAR(static_cast<double>(t.aantallen[0][0]), 35, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.aantallen[0][1]), 105, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.aantallen[1][0]), 36, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.aantallen[1][1]), 24, 1e-12);
    // Settings that are not good hand nothing over.
    f->tnumberedit2->setText(QStringLiteral("1.5"));
    f->Button1->click();
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(meldingen.teksten.back(), "De \"Kans alternatief Ja\" moet groter dan 0 en kleiner dan 1 zijn.");
    registreeroverdracht(overdracht::kruistabelboom, nullptr);
}

TEST_F(RRvenster, DeSchaalVolgtDeJaAntwoordenEnGeenBalkWordtAfgesneden)
{
    // p = 0.5, q = 0.9, a = 0.99: a yes answer has chance 0.1 x 0.5 + 0.9 x
    // 0.99 = 0.941, so about 941 of 1000 answer yes; the scale on that
    // chance: 941 + 2 sqrt(1000 x 0.941 x 0.059) = 955.9, so 1000 (on p
    // alone it was 600 and the yes bar was cut at the frame).
    f->SpinEdit1->setValue(1000);
    f->tnumberedit3->setText(QStringLiteral("0.9"));
    f->tnumberedit2->setText(QStringLiteral("0.99"));
    f->loper.SpeedButton0Click(2);
    f->startsimuleren();
    f->stopsimuleren();
    EXPECT_EQ(f->indeling.top, 1000);
    const auto& t = f->model.tellingen()[0].teller;
    const int ja = t[0] + t[2];
    ASSERT_GT(ja, 600);
    // The yes bar's top stands where its count says, below the frame's top.
    const QImage& b = f->plaatje.Image();
    const QRgb groen = kleurvanbgr(clGreen).rgb();
    const int x = (3 * f->indeling.links + (f->indeling.links + f->indeling.rechts) / 2) / 4;
    int bovenste = -1;
    for (int y = 0; y < b.height() && bovenste < 0; ++y)
        if (b.pixel(x, y) == groen)
            bovenste = y;
    const double schaal = double(f->indeling.onder - f->indeling.boven) / 1000;
    EXPECT_NEAR(bovenste, f->indeling.onder - ja * schaal, 1.0);
    EXPECT_GT(bovenste, f->indeling.boven);
}

TEST_F(RRvenster, SnelVolgtDeLaatsteRij)
{
    tgeschilderd geschilderd;
    volggeschilderd(f->DrawGrid1, f->model, geschilderd);
    f->SpinEdit1->setValue(10);
    f->loper.SpeedButton0Click(2);
    f->startsimuleren();
    tiktoon(59);
    verwachtlaatsterij(60);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(geschilderd[std::make_pair(c, 60)], f->model.geefceltekst(c, 60)) << c;
    // From 200 experiments on the last row shows the newest.
    tiktoon(190);
    ASSERT_EQ(f->model.aantal(), 250);
    EXPECT_EQ(f->DrawGrid1->Row(), 199);
    EXPECT_GT(f->DrawGrid1->TopRow() + f->DrawGrid1->VisibleRowCount(), 199);
    EXPECT_EQ(geschilderd[std::make_pair(0, 199)], "250");
}

// The window as it opens (maximised, its grid as tall as the screen gives),
// in "Snel" on a clock that moves as the timer's interval says, started by
// its button and stopped at the end of the run: the grid keeps the newest
// row in view at every tick and after the stop.
TEST(RRvensterSnel, DeLaatsteRijBlijftInBeeldOpDeKlok)
{
    const tvastzaad vast{2718};
    tmeldingvanger meldingen;
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Trrform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.prepareform();
    f.show();
    QApplication::processEvents();
    f.SpinEdit1->setValue(10);
    f.Loperbalk->SpeedButton2->click();
    f.Loperbalk->Startbutton->click();
    ASSERT_TRUE(f.loper.bezig());
    for (int i = 0; i < 400 && f.loper.bezig(); ++i) {
        klok.tijd += timer->interval();
        timer->tik();
        QApplication::processEvents();
        const int laatste = std::min(f.model.aantal(), rrgridrijen - 1);
        ASSERT_EQ(f.DrawGrid1->Row(), laatste) << i;
        ASSERT_LE(f.DrawGrid1->TopRow(), laatste) << i;
        ASSERT_GT(f.DrawGrid1->TopRow() + f.DrawGrid1->VisibleRowCount(), laatste) << i;
        if (i == 120)
            f.Loperbalk->Stopbutton->click();
    }
    EXPECT_FALSE(f.loper.bezig());
    QApplication::processEvents();
    const int laatste = std::min(f.model.aantal(), rrgridrijen - 1);
    EXPECT_GT(f.DrawGrid1->TopRow() + f.DrawGrid1->VisibleRowCount(), laatste);
}
