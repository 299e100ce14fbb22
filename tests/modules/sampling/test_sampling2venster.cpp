// The two-populations window as a pupil uses it, on hand-moved timers and
// an injected clock: defaults, steps and the animation of a pair, the fast
// speed, the turbo, refusals, drawing and shifting population 2, the
// statistic's change, the sliders, the 2 x 2 table, and the document
// through its file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include "charts/ui/grafiekvlak.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/sampling2form.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/sampling/samplingvensterhulp.h"
#include "tests/output/uitvoerhulp.h"
#include "tests/veldenproef.h"

namespace {

struct S2venster : ttweetimervenster<Tsampling2Form, tsampling2timers> {
    explicit S2venster(bool nieuwdocument = true)
    {
        if (nieuwdocument)
            sampling2doc.reset();
        maak();
        toonoptestmaat(*f);
    }
    // Lets the newest pair fall in and its statistic land.
    void animeer() { tikuit(klok, *t2, 20, 100000); }
    void muis(tgrafiekvlak* vlak, QEvent::Type soort, int x, int y)
    {
        QMouseEvent e(soort, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        auto& doel = soort == QEvent::MouseButtonPress ? vlak->OnMouseDown
                     : soort == QEvent::MouseMove      ? vlak->OnMouseMove
                                                       : vlak->OnMouseUp;
        doel(&e);
    }
    // Drags over one cell of a population picture, half way up.
    void teken(int populatie, int cel)
    {
        const tsamplingindeling& ind = f->populatieindeling(populatie);
        tgrafiekvlak* vlak = populatie == 1 ? f->PaintBox1 : f->PaintBox6;
        const int x = ind.links + cel * ind.celbreedte + ind.celbreedte / 2;
        const int y = (ind.boven + ind.basis) / 2;
        muis(vlak, QEvent::MouseButtonPress, x, y);
        muis(vlak, QEvent::MouseMove, x, y);
        muis(vlak, QEvent::MouseButtonRelease, x, y);
    }
};

} // namespace

TEST(Sampling2venster, StartStapEnAnimatieVanEenPaar)
{
    const tvastzaad vast(2010);
    S2venster v;
    Tsampling2Form& f = *v.f;
    // The defaults: normal, sizes 6 and 15, the pooled t over t(19).
    EXPECT_EQ(f.ComboBox1->currentIndex(), tweenormaal);
    EXPECT_EQ(f.LMDSpinEdit5->Value(), 6);
    EXPECT_EQ(f.LMDSpinEdit1->Value(), 15);
    EXPECT_EQ(f.ComboBox2->currentText(), "t-test (gelijke varianties)");
    EXPECT_EQ(f.toetsverdeling().soort, verdelingT);
    EXPECT_EQ(f.toetsverdeling().geheel1, 19);
    EXPECT_EQ(f.Label32->text(), "..");
    EXPECT_EQ(f.LMDGroupBox7->title(), "Kentallen t-test (gelijke varianties)");

    f.loper.startsimuleren();
    ASSERT_TRUE(f.loper.bezig());
    EXPECT_EQ(f.run.volgnummer, 1);
    EXPECT_EQ(f.run.voorraad.size(), 25u);
    EXPECT_EQ(f.loper.onderbroken(), 1);
    EXPECT_TRUE(v.t2->loopt);
    EXPECT_EQ(v.t2->ms, 17);  // round(1000 / 60)
    EXPECT_FALSE(f.ComboBox1->isEnabled());
    // "Volgende" waits while the pair falls in.
    f.loper.onderbrbuttonClick();
    EXPECT_EQ(f.run.volgnummer, 1);
    v.animeer();
    const tuitkomst2& paar = *f.run.huidigesample;
    EXPECT_TRUE(paar.zichtbaar);
    EXPECT_TRUE(paar.kentallen.waarden2.back()->zichtbaar);
    EXPECT_EQ(f.Label64->text(), "6");
    EXPECT_EQ(f.Label76->text(), "15");
    EXPECT_FALSE(f.Label32->text().isEmpty());
    f.loper.onderbrbuttonClick();
    EXPECT_EQ(f.run.volgnummer, 2);
    v.animeer();
    // The fast speed: 420 ms after the last tick, 1 + 4 pairs.
    f.loper.SpeedButton0Click(2);
    const int32_t voor = f.run.volgnummer;
    v.klok.tijd += 420;
    v.t1->tik();
    EXPECT_EQ(f.run.volgnummer, voor + 5);
    EXPECT_FALSE(v.t2->loopt);
    f.loper.stopsimuleren();
    EXPECT_TRUE(f.ComboBox1->isEnabled());
    EXPECT_EQ(f.Label66->text(), QString::number(f.run.uitkomsten.Count()));
}

TEST(Sampling2venster, StartWeigertEenSpreidingDieNietGetekendKan)
{
    tmeldingvanger m;
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.sprnormaal2->setValue(-2);
    f.loper.startsimuleren();
    EXPECT_FALSE(f.loper.bezig());
    ASSERT_EQ(m.teksten.size(), 1u);
    EXPECT_NE(m.teksten[0].find("populatie 2"), std::string::npos);
    EXPECT_EQ(f.run.volgnummer, 0);
}

TEST(Sampling2venster, StartEnTurboWeigerenEenTeGroteOmvangInHetVeld)
{
    // The run buttons take no focus, so the field still holds what was typed.
    S2venster v;
    Tsampling2Form& f = *v.f;
    for (TRVSpinEdit* veld : {f.LMDSpinEdit1, f.LMDSpinEdit5}) {
        veldinvullen(veld, "119001");
        for (bool turbo : {false, true}) {
            tmeldingvanger m;
            if (turbo)
                f.Button3Click();
            else
                f.loper.startsimuleren();
            EXPECT_FALSE(f.loper.bezig());
            EXPECT_EQ(f.run.voorraad.size(), 0u);
            ASSERT_EQ(m.teksten.size(), 1u);
            EXPECT_EQ(m.teksten[0], "Steekproef te groot: hoogstens 10000 waarnemingen.");
        }
        veldtyp(veld, "10000");
    }
    f.loper.startsimuleren();
    EXPECT_TRUE(f.loper.bezig());
    EXPECT_EQ(f.run.omvang1, 10000);
    f.loper.stopsimuleren();
}

TEST(Sampling2venster, TurboEnHistogramVanDeVerdeling)
{
    const tvastzaad vast(17);
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.loper.SpeedButton0Click(1);
    f.Button3Click();
    // A stopped window starts a run: the first pair and 999 more at once.
    ASSERT_TRUE(f.loper.bezig());
    EXPECT_EQ(f.run.volgnummer, 1000);
    EXPECT_EQ(f.loper.snelheid(), 1);
    EXPECT_EQ(f.loper.onderbroken(), 0);
    EXPECT_EQ(f.run.voorraadaantal, 25);
    EXPECT_EQ(f.Label42->text(), "1000");
    f.Button3Click();
    EXPECT_EQ(f.run.volgnummer, 2000);
    // The speed and pause state chosen before come back: "Snel" paused stays paused.
    f.loper.SpeedButton0Click(2);
    f.loper.onderbrbuttonClick();
    ASSERT_EQ(f.loper.onderbroken(), 2);
    f.Button3Click();
    EXPECT_EQ(f.run.volgnummer, 3000);
    EXPECT_EQ(f.loper.snelheid(), 2);
    EXPECT_EQ(f.loper.onderbroken(), 2);
    f.loper.stopsimuleren();
}

TEST(Sampling2venster, Populatie2TekenenEnSchuiven)
{
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.ComboBox1->setCurrentIndex(tweescheeflinks);
    EXPECT_TRUE(f.UpDown1rechts->isVisible());
    const auto voor = f.populaties().pop2.cellen;
    EXPECT_EQ(voor, f.populaties().pop1.cellen);
    // Drawing population 2 turns the shape to the own distribution; the
    // document's second own distribution takes population 2.
    v.teken(2, 40);
    EXPECT_EQ(f.ComboBox1->currentIndex(), tweeeigen);
    EXPECT_NE(f.populaties().pop2.cel(40), voor[120]);
    EXPECT_EQ(f.populaties().pop1.cel(40), voor[120]);
    EXPECT_EQ(f.doc().eigenverdeling2[40], f.populaties().pop2.cel(40));
    EXPECT_EQ(f.doc().eigenverdeling2[0], voor[80]);
    // Shifting right and back restores it and clears the results.
    const auto getekend = f.populaties().pop2.cellen;
    const ext gem = f.populaties().pop2.kentallen().gem;
    for (int i = 0; i < 3; ++i)
        f.UpDown1Click(+1);
    EXPECT_NEAR(f.populaties().pop2.kentallen().gem, gem + 1.5L, 0.2L);
    for (int i = 0; i < 3; ++i)
        f.UpDown1Click(-1);
    EXPECT_EQ(f.populaties().pop2.cellen, getekend);
    // "Maak verdelingen gelijk" copies population 1 again.
    f.Button1Click();
    for (int i = 0; i <= 80; ++i)
        ASSERT_EQ(f.populaties().pop2.cel(i), f.populaties().pop1.cel(i));
    // No drawing on the uniform shape, nor during a run.
    f.ComboBox1->setCurrentIndex(tweeuniform);
    const auto uniform = f.populaties().pop2.cellen;
    v.teken(1, 20);
    v.teken(2, 20);
    EXPECT_EQ(f.populaties().pop2.cellen, uniform);
    EXPECT_EQ(f.ComboBox1->currentIndex(), tweeuniform);
    f.ComboBox1->setCurrentIndex(tweevvorm);
    f.loper.startsimuleren();
    const auto tijdens = f.populaties().pop2.cellen;
    v.teken(2, 10);
    EXPECT_EQ(f.populaties().pop2.cellen, tijdens);
    f.loper.stopsimuleren();
}

TEST(Sampling2venster, AndereStatistiekEnSchuiven)
{
    const tvastzaad vast(4);
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.CheckBox6->setChecked(true);
    f.loper.SpeedButton0Click(2);
    f.Button3Click();
    f.loper.stopsimuleren();
    // Levene: the shown values are all its values, never negative; only the
    // right slider moves, to F(1, 19)'s 95% point (scipy.stats.f.ppf).
    const ext links = f.schuiflinks().waarde;
    f.ComboBox2->setCurrentIndex(tweelevene);
    EXPECT_EQ(f.LMDGroupBox7->title(), "Kentallen levene");
    EXPECT_EQ(f.run.uitkomsten.Count(), 1000);
    EXPECT_GE(f.run.uitkomsten.sleutel(0), 0);
    EXPECT_NEAR(f.schuifrechts().waarde, 4.380749692331793, 1e-9);
    EXPECT_EQ(f.schuiflinks().waarde, links);
    // The counts of the sliders add up to the pairs shown.
    f.ComboBox2->setCurrentIndex(tweetgepoold);
    const t_schuif& l = f.schuiflinks();
    const t_schuif& r = f.schuifrechts();
    EXPECT_EQ(l.aantallinks + r.aantallinks + r.aantalrechts, 1000);
    // About 3.2% of t(19) lies below -1.96 (scipy.stats.t.cdf).
    EXPECT_NEAR(l.kanslinks, 0.03241448964448464, 1e-9);
    EXPECT_NEAR(l.aantallinks / 1000.0, 0.0324, 0.02);
    // Dragging the left slider past the right one: they keep the last two places.
    const tsamplingindeling& ind = f.verdelingsindeling();
    const int xl = l.pixelpositie, xr = r.pixelpositie;
    v.muis(f.PaintBox3, QEvent::MouseButtonPress, xl, 10);
    v.muis(f.PaintBox3, QEvent::MouseMove, xr + 20, 10);
    v.muis(f.PaintBox3, QEvent::MouseMove, xr + 40, 10);
    v.muis(f.PaintBox3, QEvent::MouseButtonRelease, xr + 40, 10);
    EXPECT_NEAR(f.schuiflinks().waarde, ind.waardevan(xr + 20), 1e-9);
    EXPECT_NEAR(f.schuifrechts().waarde, ind.waardevan(xr + 40), 1e-9);
    // Dragged beyond the axis, a slider stays at its end.
    const int xr2 = f.schuifrechts().pixelpositie;
    v.muis(f.PaintBox3, QEvent::MouseButtonPress, xr2, 10);
    v.muis(f.PaintBox3, QEvent::MouseMove, f.PaintBox3->width() - 1, 10);
    v.muis(f.PaintBox3, QEvent::MouseButtonRelease, f.PaintBox3->width() - 1, 10);
    EXPECT_EQ(f.schuifrechts().waarde, ind.asmax);
    EXPECT_EQ(f.schuifrechts().kansrechts, 1 - f.toetsverdeling().verdelingsfunctie(ind.asmax));
}

TEST(Sampling2venster, TweeProportiesEnDeTabel)
{
    const tvastzaad vast(9);
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.ComboBox1->setCurrentIndex(tweeproporties);
    EXPECT_TRUE(f.ComboBox3->isVisibleTo(&f));
    EXPECT_FALSE(f.ComboBox2->isVisibleTo(&f));
    EXPECT_FALSE(f.UpDown1rechts->isVisibleTo(&f));
    f.TrackBar1->setValue(20);
    f.TrackBar2->setValue(70);
    EXPECT_EQ(f.Label50->text(), "0.70");
    f.loper.SpeedButton0Click(2);
    f.loper.startsimuleren();
    const tuitkomst2& u = *f.run.huidigesample;
    EXPECT_NEAR(u.zproportie * u.zproportie, u.chikwadraatwaarde, 1e-12);
    EXPECT_EQ(f.Label12->text(), QString::number(u.groen1));
    EXPECT_EQ(f.run.uitkomsten.sleutel(0), u.zproportie);
    f.ComboBox3->setCurrentIndex(tweechikwadraat);
    EXPECT_EQ(f.run.uitkomsten.sleutel(0), u.chikwadraatwaarde);
    EXPECT_EQ(f.toetsverdeling().soort, verdelingChikwadraat);
    EXPECT_EQ(f.LMDGroupBox7->title(), "Kentallen chi-kwadraat");
    f.loper.stopsimuleren();
    // "Maak verdelingen gelijk" moves population 2's track bar to population 1's.
    f.Button1Click();
    EXPECT_EQ(f.TrackBar2->value(), 20);
    EXPECT_EQ(f.Label50->text(), "0.20");
    EXPECT_EQ(f.populaties().proportie2, 0.2L);
    EXPECT_EQ(f.run.volgnummer, 0);
}

TEST(Sampling2venster, DocumentHeenEnTerugMetPopulatie2)
{
    QTemporaryDir map;
    const std::string pad = map.filePath(QStringLiteral("twee.sample2")).toStdString();
    tmeldingvanger m;
    {
        S2venster v;
        Tsampling2Form& f = *v.f;
        f.ComboBox1->setCurrentIndex(tweetweetoppig);
        v.teken(1, 30);  // own distribution now, population 2 still the profile
        f.UpDown1Click(+1);
        f.UpDown1Click(+1);
        f.LMDSpinEdit1->setValue(9);
        f.gemiddelde->setChecked(true);
        f.TrackBar2->setValue(60);
        f.gemnormaal2->setValue(2);
        f.sprnormaal2->setValue(3);
        zetbestandsantwoord([&](tbestandsdialoog& d) {
            EXPECT_EQ(d.filter, "*.SAMPLE2|*.SAMPLE2");
            d.FileName = pad;
            return true;
        });
        f.BitBtn10Click();
    }
    const auto opgeslagen = *sampling2doc;
    // A fresh window on a fresh document opens it again.
    S2venster w;
    Tsampling2Form& g = *w.f;
    g.loper.startsimuleren();
    g.BitBtn9Click();
    EXPECT_FALSE(g.loper.bezig());
    EXPECT_TRUE(m.teksten.empty());
    EXPECT_EQ(g.ComboBox1->currentIndex(), tweeeigen);
    EXPECT_EQ(g.LMDSpinEdit1->Value(), 9);
    EXPECT_TRUE(g.gemiddelde->isChecked());
    EXPECT_EQ(g.gemnormaal2->Value(), 2);
    EXPECT_EQ(g.sprnormaal2->Value(), 3);
    EXPECT_EQ(g.TrackBar2->value(), 60);
    EXPECT_EQ(g.populaties().proportie2, 0.6L);
    // Population 2 comes back shifted, not as a copy of population 1.
    for (int i = 0; i <= 80; ++i)
        ASSERT_EQ(g.populaties().pop2.cel(i), opgeslagen.eigenverdeling2[static_cast<size_t>(i)]) << i;
    EXPECT_NE(g.populaties().pop2.cel(31), g.populaties().pop1.cel(31));
    // The handlers follow again after opening.
    g.TrackBar1->setValue(45);
    EXPECT_EQ(g.doc().proportie1, 0.45L);

    // A file that cannot be read says why and keeps the document.
    const std::string kapot = map.filePath(QStringLiteral("kapot.sample2")).toStdString();
    ASSERT_TRUE(schrijfalles(QString::fromStdString(kapot), QByteArray("\x05\x00\x00\x00\x01", 5)));
    tdistsampling* doc = sampling2doc.get();
    zetbestandsantwoord([&](tbestandsdialoog& d) {
        d.FileName = kapot;
        return true;
    });
    m.antwoorden.push_back(mrNo);  // the changed proportion need not be saved
    g.BitBtn9Click();
    ASSERT_EQ(m.teksten.size(), 2u);
    EXPECT_NE(m.teksten[0].find("is gewijzigd"), std::string::npos);
    EXPECT_EQ(sampling2doc.get(), doc);
    EXPECT_EQ(g.ComboBox1->currentIndex(), tweeeigen);
    // A save that fails says so.
    zetbestandsantwoord([&](tbestandsdialoog& d) {
        d.FileName = map.filePath(QStringLiteral("weg/les.sample2")).toStdString();
        return true;
    });
    g.BitBtn10Click();
    EXPECT_EQ(m.teksten.size(), 3u);
    zetbestandsantwoord(nullptr);
    m.antwoorden.push_back(mrNo);  // closing without saving the edits
    g.close();
}

TEST(Sampling2venster, SluitenZetDeTimersUit)
{
    S2venster v;
    Tsampling2Form& f = *v.f;
    f.loper.SpeedButton0Click(1);
    f.loper.startsimuleren();
    ASSERT_TRUE(v.t1->loopt);
    ASSERT_TRUE(v.t2->loopt);
    f.close();
    EXPECT_FALSE(v.t1->loopt);
    EXPECT_FALSE(v.t2->loopt);
}
