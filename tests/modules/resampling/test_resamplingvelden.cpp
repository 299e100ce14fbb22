// Every number field of the resampling and ANOVA windows with what a new
// user types: letters, nothing, a decimal comma and point, 0, a negative and
// a huge value. Each is taken or refused, and the field then shows what is
// in force.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolTip>

#include <map>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/ui/anovadialogen.h"
#include "modules/resampling/ui/bootstrapform.h"
#include "modules/resampling/ui/randomtestform.h"
#include "modules/resampling/ui/simanovaform.h"
#include "modules/resampling/ui/steekproeven2form.h"
#include "modules/resampling/ui/veelgrafform.h"
#include "modules/resampling/ui/veelplotsform.h"
#include "output/ui/bestandskeuze.h"
#include "platform/drawgrid.h"
#include "tests/core/datasetbouwer.h"
#include "tests/modules/resampling/resamplevenster.h"
#include "tests/veldenproef.h"

namespace {

std::unique_ptr<tsetup> veldendata()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "x", soortreal);
    tvariabele* y = bouwer::voegtoe(*d, "y", soortreal);
    for (int i = 0; i < 60; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetreal(bouwer::o(x), (i * 37) % 101 / 4.0);
        p->zetreal(bouwer::o(y), (i * 17) % 53 / 2.0);
    }
    return d;
}

// A character a field cannot take is never dropped in silence: "1x5" typed
// into every number field says so (a tip at the field or the message box);
// in a field of decimals "0,5" and "0.5" are the same number.
void proefletters(QWidget& venster)
{
    for (QAbstractSpinBox* veld : venster.findChildren<QAbstractSpinBox*>()) {
        if (!veld->isVisibleTo(&venster) || !veld->isEnabled() || veld->isReadOnly())
            continue;
        SCOPED_TRACE(veld->objectName().toStdString());
        const QString voor = veld->text();
        // A tip of our own first: a hidden tip keeps its text for a while.
        const QString merk = QStringLiteral("(geen tip)");
        QToolTip::showText(QPoint(0, 0), merk);
        {
            tmeldingvanger m;
            veldtyp(veld, QStringLiteral("1x5"));
            const QString tip = QToolTip::text();
            EXPECT_TRUE((!tip.isEmpty() && tip != merk) || !m.teksten.empty()) << "\"x\" dropped in silence";
        }
        QToolTip::hideText();
        if (auto* r = qobject_cast<TRVSpinEdit*>(veld); r && !r->IntegerValue() && r->MinValue() <= 0.5L &&
                                                         r->MaxValue() >= 0.5L) {
            veldtyp(veld, QStringLiteral("0,5"));
            EXPECT_EQ(r->Value(), 0.5L);
            veldtyp(veld, QStringLiteral("0.5"));
            EXPECT_EQ(r->Value(), 0.5L);
        }
        tmeldingvanger stil;
        veldtyp(veld, voor);
        QToolTip::hideText();
    }
}

// The window rule for a field: whatever is typed into it, taken or
// refused, every label shows afterwards what it showed or is cleared; none
// keeps a figure of an input no longer in force.
struct tlabelstand {
    std::vector<std::pair<QLabel*, QString>> teksten;
    explicit tlabelstand(QWidget& venster)
    {
        for (QLabel* l : venster.findChildren<QLabel*>())
            teksten.emplace_back(l, l->text());
    }
    void verwacht() const
    {
        for (const auto& [l, tekst] : teksten) {
            const QString nu = l->text();
            const bool leeg = nu.isEmpty() || nu == QStringLiteral("...") || nu == QStringLiteral("....");
            EXPECT_TRUE(nu == tekst || leeg) << l->objectName().toStdString() << ": \"" << tekst.toStdString()
                                             << "\" became \"" << nu.toStdString() << "\"";
        }
    }
};

// Every field tried on a window that shows the figures of a run.
void proefmetrun(QWidget& venster)
{
    const tlabelstand voor(venster);
    proefvelden(venster);
    proefletters(venster);
    voor.verwacht();
}

} // namespace

TEST(Resamplingvelden, RandomisationTest)
{
    const tvastzaad vast(1);
    tresamplevenster<TrandomTestform, troll> b(rolldata, std::make_unique<troll>());
    b.f->LMDSpinEdit2->setValue(30);
    b.gestart(2);
    b.snel(100);
    ASSERT_EQ(b.f->run.aantalresamples, 30);
    proefmetrun(*b.f);
}

TEST(Resamplingvelden, Bootstrap)
{
    const tvastzaad vast(1);
    for (const int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        tresamplevenster<Tbootstrapform, tboot> b(bootdata, std::make_unique<tboot>());
        b.f->ComboBox2->setCurrentIndex(modus);
        b.f->RVSpinEdit1->setValue(30);
        b.gestart(2);
        b.snel(100);
        ASSERT_EQ(b.f->run.aantalresamples, 30);
        proefmetrun(*b.f);
    }
}

// The window rule for a document opened after a run: the window shows
// what a window opened on that document shows, label for label.
template <class F, class D>
void proefopenen(std::unique_ptr<D>& data, const std::function<void(F&)>& vul, const char* soort)
{
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("ander.") + QString::fromLatin1(soort));
    std::map<QString, QString> vers;
    {
        tresamplevenster<F, D> b(data, std::make_unique<D>());
        vul(*b.f);
        zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{bestand, 0}; });
        b.f->BewarenClick();
        zetopslagkiezer(nullptr);
        for (QLabel* l : b.f->template findChildren<QLabel*>())
            if (!l->objectName().isEmpty())
                vers[l->objectName()] = l->text();
    }
    tresamplevenster<F, D> b(data, std::make_unique<D>());
    b.gestart(2);
    b.snel(100);
    ASSERT_GT(b.f->run.aantalresamples, 0);
    zetopenkiezer([&](const topenvraag&) { return bestand; });
    b.f->OpenenClick();
    zetopenkiezer(nullptr);
    for (QLabel* l : b.f->template findChildren<QLabel*>()) {
        if (vers.count(l->objectName())) {
            EXPECT_EQ(l->text().toStdString(), vers[l->objectName()].toStdString()) << l->objectName().toStdString();
        }
    }
}

TEST(Resamplingvelden, OpeningShowsTheDocumentOpened)
{
    proefopenen<Tbootstrapform, tboot>(
        bootdata,
        [](Tbootstrapform& f) {
            f.DrawGrid1->OnSetEditText(1, 1, QStringLiteral("1000"));
            f.RVSpinEdit1->setValue(77);
        },
        "boot");
    proefopenen<TrandomTestform, troll>(
        rolldata,
        [](TrandomTestform& f) {
            f.Memo1->setPlainText(QStringLiteral("1\n2\n300"));
            f.LMDSpinEdit2->setValue(77);
        },
        "roll");
}

// The simulation's numbers are set in its two set-up dialogs.
TEST(Resamplingvelden, AnovaSimulationSetUps)
{
    const tvastzaad vast(1);
    TsimanovaForm f;
    f.prepareform();
    {
        Tanovasetupform d(f.sim, &f);
        d.prepareform();
        proefvelden(d);
        proefletters(d);
    }
    {
        Tanovasetup2form d(f.sim, &f);
        d.prepareform();
        proefvelden(d);
        proefletters(d);
    }
}

TEST(Resamplingvelden, DancingWindowsAndManySamples)
{
    const tvastzaad vast(1);
    tsetup* oud = huidigesetup;
    auto pop = veldendata();
    huidigesetup = pop.get();
    // Each after a few samples, so that its figures are there to keep.
    {
        ttestklok klok;
        auto t1 = std::make_unique<ttesttikbron>();
        ttesttikbron* stap = t1.get();
        Tveelgrafform g(nullptr, {std::move(t1), std::make_unique<ttesttikbron>(), &klok});
        g.haalvariabele(pop->variabelen->Items(0), nullptr);
        g.prepareform();
        g.loper.SpeedButton0Click(2);
        g.loper.startsimuleren();
        for (int i = 0; i < 5; ++i)
            stap->tik();
        g.loper.stopsimuleren();
        ASSERT_GT(g.model.geheugen.lengte(), 0);
        proefmetrun(g);
    }
    {
        Tveelplotsform p(nullptr, std::make_unique<ttesttikbron>());
        p.haalvariabelen(pop->variabelen->Items(0), pop->variabelen->Items(1));
        p.prepareform();
        p.loper.startsimuleren();
        for (int i = 0; i < 3; ++i)
            p.loper.onderbrbuttonClick();
        p.loper.stopsimuleren();
        ASSERT_TRUE(p.model.resultaten);
        proefmetrun(p);
    }
    {
        Tsteekproeven2form s;
        s.prepareform();
        proefvelden(s);
        proefletters(s);
    }
    huidigesetup = oud;
}
