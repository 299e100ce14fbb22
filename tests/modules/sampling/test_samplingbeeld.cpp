// What the sampling windows show once results exist: every number field with
// what a new user types, followed by Enter and leaving the field. A refused
// text leaves every text of the window as it was, or clears the results; a
// value taken without a new run leaves no result of the old value standing,
// so the window shows what one that never ran shows with it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toeval.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/populatie.h"
#include "modules/sampling/tweepopulaties.h"
#include "output/ui/bestandsdialogen.h"
#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "modules/sampling/ui/trouwform.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/sampling/samplingvensterhulp.h"
#include "tests/testmaat.h"
#include "tests/veldenproef.h"
#include "tests/vensterteksten.h"

// The hand-moved timers of one window and the clock they run on.
struct tsbtimers {
    ttestklok klok;
    std::vector<ttesttikbron*> timers;
    ttesttikbron* nieuw()
    {
        timers.push_back(new ttesttikbron);
        return timers.back();
    }
    // Lets every animation that runs go to its end.
    void uittikken()
    {
        for (ttesttikbron* t : timers)
            for (int i = 0; i < 100000 && t->loopt; ++i) {
                klok.tijd += 50;
                t->tik();
            }
    }
};

struct tsbsoort {
    const char* naam;
    // A new window on a new document, shown at the test size.
    std::function<std::unique_ptr<QWidget>(tsbtimers&)> maak;
    // Results: a turbo, or a run of a few samples, ended.
    std::function<void(QWidget&, tsbtimers&)> draai;
};

static const tsbsoort sb_soorten[] = {
    {"2004",
     [](tsbtimers& t) -> std::unique_ptr<QWidget> {
         samplingdoc.reset();
         auto f = std::make_unique<TsamplingForm>(
             nullptr, handtimers<tsamplingtimers>(t.klok, t.nieuw(), t.nieuw(), t.nieuw()));
         toonoptestmaat(*f);
         return f;
     },
     [](QWidget& w, tsbtimers&) { static_cast<TsamplingForm&>(w).Button3Click(); }},
    {"2010",
     [](tsbtimers& t) -> std::unique_ptr<QWidget> {
         sampling2doc.reset();
         auto f = std::make_unique<Tsampling2Form>(nullptr,
                                                   handtimers<tsampling2timers>(t.klok, t.nieuw(), t.nieuw()));
         toonoptestmaat(*f);
         return f;
     },
     [](QWidget& w, tsbtimers&) { static_cast<Tsampling2Form&>(w).Button3Click(); }},
    {"5016",
     [](tsbtimers& t) -> std::unique_ptr<QWidget> {
         auto f = std::make_unique<TsamplingpropForm>(
             nullptr, handtimers<tsamplingproptimers>(t.klok, t.nieuw(), t.nieuw(), t.nieuw()));
         toonoptestmaat(*f);
         return f;
     },
     [](QWidget& w, tsbtimers&) { static_cast<TsamplingpropForm&>(w).Button3Click(); }},
    {"3003",
     [](tsbtimers& t) -> std::unique_ptr<QWidget> {
         auto f = std::make_unique<TtrouwForm>(nullptr, std::unique_ptr<ttikbron>(t.nieuw()));
         toonoptestmaat(*f);
         return f;
     },
     [](QWidget& w, tsbtimers& t) {
         auto& f = static_cast<TtrouwForm&>(w);
         f.loper.SpeedButton0Click(2);
         f.startsimuleren();
         for (int i = 0; i < 30 && t.timers[0]->loopt; ++i)
             t.timers[0]->tik();
         f.stopsimuleren();
     }},
};

class Samplingbeeld : public ::testing::TestWithParam<int> {
protected:
    const tsbsoort& soort = sb_soorten[GetParam()];
    tmeldingvanger meldingen;  // closing asks nothing: the windows go unasked
};

TEST_P(Samplingbeeld, AfterARunEachFieldShowsOnlyWhatBelongsToIt)
{
    std::vector<QString> namen;
    {
        tsbtimers t;
        auto f = soort.maak(t);
        for (QAbstractSpinBox* veld : f->findChildren<QAbstractSpinBox*>())
            if (veld->isVisibleTo(f.get()) && veld->isEnabled() && !veld->isReadOnly())
                namen.push_back(veld->objectName());
    }
    ASSERT_FALSE(namen.empty());
    for (const QString& naam : namen)
        for (const char* invoer : veldinvoer) {
            SCOPED_TRACE(naam.toStdString() + " <- \"" + invoer + "\"");
            const tvastzaad vast(1);
            tsbtimers t;
            auto f = soort.maak(t);
            soort.draai(*f, t);
            t.uittikken();
            auto* veld = f->findChild<QAbstractSpinBox*>(naam);
            ASSERT_NE(veld, nullptr);
            const QString waarde = veld->text();
            const auto voor = vensterteksten(*f);
            veldtyp(veld, QString::fromUtf8(invoer));
            t.uittikken();
            const QString getoond = veld->text();
            const auto na = vensterteksten(*f);
            const QString fwindowtitle = f->windowTitle();
            f.reset();
            if (getoond == waarde && na == voor)
                continue;
            // Taken, or refused after a part of it was: what the window
            // shows is what one that never ran shows with this field.
            tsbtimers tn;
            auto nieuw = soort.maak(tn);
            auto* nveld = nieuw->findChild<QAbstractSpinBox*>(naam);
            veldtyp(nveld, QString::fromUtf8(invoer));
            tn.uittikken();
            if (getoond == waarde)
                veldtyp(nveld, waarde);
            ASSERT_EQ(nveld->text(), getoond);
            const auto zonderrun = vensterteksten(*nieuw);
            EXPECT_EQ(fwindowtitle, nieuw->windowTitle());
            EXPECT_TRUE(na == zonderrun) << tekstverschil(zonderrun, na) << "\nafter the run: "
                                         << tekstverschil(voor, na);
        }
}

// After a run, opening a document leaves only what belongs to it: the window
// shows what a new window that opened the same document shows.
TEST_P(Samplingbeeld, OpenedAfterARunShowsOnlyTheDocument)
{
    if (GetParam() == 3)
        GTEST_SKIP() << "the interval window keeps no document";
    QTemporaryDir map;
    const std::string pad = map.filePath(QStringLiteral("les.doc")).toStdString();
    zetbestandsantwoord([&](tbestandsdialoog& d) {
        d.FileName = pad;
        return true;
    });
    {
        // The document: another size and a shape or population of its own.
        tsbtimers t;
        auto w = soort.maak(t);
        if (auto* f = dynamic_cast<TsamplingForm*>(w.get())) {
            f->ComboBox1->setCurrentIndex(vormscheefrechts);
            f->RVSpinEdit5->setValue(8);
        } else if (auto* f2 = dynamic_cast<Tsampling2Form*>(w.get())) {
            f2->ComboBox1->setCurrentIndex(tweeuniform);
            f2->LMDSpinEdit1->setValue(9);
        } else if (auto* fp = dynamic_cast<TsamplingpropForm*>(w.get())) {
            fp->LMDSpinEdit5->setValue(33);
            fp->LMDSpinEdit4->setValue(500);
        }
        ASSERT_TRUE(dynamic_cast<Tsamplingvenster&>(*w).BitBtn10Click());
    }
    const auto geopend = [&](bool narun, QString& titel) {
        const tvastzaad vast(1);
        tsbtimers t;
        auto w = soort.maak(t);
        if (narun) {
            soort.draai(*w, t);
            t.uittikken();
        }
        meldingen.antwoorden.assign(2, mrNo);
        dynamic_cast<Tsamplingvenster&>(*w).BitBtn9Click();
        t.uittikken();
        titel = w->windowTitle();
        return vensterteksten(*w);
    };
    QString titelnieuw, titelnarun;
    const auto nieuw = geopend(false, titelnieuw);
    const auto narun = geopend(true, titelnarun);
    zetbestandsantwoord(nullptr);
    tsbtimers t;
    auto leeg = soort.maak(t);
    EXPECT_FALSE(vensterteksten(*leeg) == nieuw) << "the document was not opened";
    EXPECT_TRUE(narun == nieuw) << tekstverschil(nieuw, narun);
    EXPECT_EQ(titelnarun, titelnieuw);
}

INSTANTIATE_TEST_SUITE_P(Vensters, Samplingbeeld, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(sb_soorten[i.param].naam); });
