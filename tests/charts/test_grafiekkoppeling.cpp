// The chart windows behind the data sheet's launch pads: each class of the
// window table opens its own window with what the request carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMenu>
#include <QStackedWidget>

#include "charts/ui/boxplotvenster.h"
#include "charts/ui/bulkform.h"
#include "charts/ui/dotplotform.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekkoppeling.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/lorenzform.h"
#include "charts/ui/normaalplotvenster.h"
#include "charts/ui/ontwerpindelingform.h"
#include "charts/ui/showallform.h"
#include "charts/ui/showallkinderen.h"
#include "charts/ui/statplotform.h"
#include "charts/ui/steelbladform.h"
#include "charts/ui/taartform.h"
#include "charts/subgroepen.h"
#include "core/profile/instelobject.h"
#include "output/ui/printbmp.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/plaatjes.h"
#include "output/ui/printer.h"
#include "platform/canvas.h"
#include "platform/rvspinedit.h"
#include "tests/charts/test_dotplothulp.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

namespace {

// Twelve records: a score 0..40, a class of three and their gender.
struct tkoppeldata {
    tsetup d;
    tvariabele* score = nullptr;
    tvariabele* geslacht = nullptr;
    tkoppeldata()
    {
        d.bestandsnaam = "klas.qbx";
        score = bouwer::voegtoe(d, "Score", soortgeheel);
        // The stored codes count from 1, so a record holding 1 is "meisje" and one holding 2 is
        // "jongen".
        geslacht = bouwer::categorie(d, "Geslacht", {"meisje", "jongen"});
        const int scores[] = {3, 7, 12, 12, 15, 29, 31, 18, 22, 40, 8, 16};
        for (int i = 0; i < 12; ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(score), scores[i]);
            // The code alternates with the record number: record 0 gets 1, record 1 gets 2, and so
            // on. That makes six girls and six boys, which the counts by hand in the histogram
            // test rely on.
            p->zetint(bouwer::o(geslacht), 1 + i % 2);
        }
        // The extremes follow from the scores in the records, so this comes after the loop; here
        // they are 3 and 40.
        d.bepaalextremen(*score);
    }
};

// Each test starts with the window table and the chart hooks filled and a fresh data set in
// `data`. Tests replace single hooks after SetUp to catch what a window would otherwise send on.
class Grafiekkoppeling : public tgrafiekdatatest<tkoppeldata> {
protected:
    void SetUp() override
    {
        tgrafiekdatatest::SetUp();
        koppelshowallcontainers();
        koppelgrafiekvensters();
    }
    void TearDown() override
    {
        // The same eight classes that the first test looks up are emptied again, so that a
        // following test does not find a window it did not register itself.
        for (const char* k : {venster::histogram, venster::taart, venster::dotplot, venster::lorenz,
                              venster::steelblad, venster::showall, venster::boxplot, venster::bulk})
            registreervenster(k, nullptr);
        tgrafiekdatatest::TearDown();
    }

    // Builds the request that the tests then extend. It points at the fixture's data set, and `v`
    // may be null, as for the bulk window. The split is taken over at the moment of the call, so
    // one that is installed later is not in the request.
    tvenstervraag vraag(tvariabele* v)
    {
        tvenstervraag q;
        q.setup = &data.d;
        q.naam = "proef";
        q.variabele = v;
        q.gesplitst = data.d.gesplitst;
        return q;
    }

    // Opens the class; `kijk` sees the window that came up, which is then closed.
    template <class T>
    void openen(const char* klasse, tvenstervraag& q, std::function<void(T&)> kijk)
    {
        // The checks of a test live in `kijk`, so a class that opens nothing would pass without a
        // word; this flag turns that into a failure.
        bool gezien = false;
        // The handler is set before openvenster, because the window is looked at and closed while
        // that call is still running.
        bijdialoog([&](QDialog* d) {
            T* w = dynamic_cast<T*>(d);
            EXPECT_NE(w, nullptr) << klasse << " opened " << d->metaObject()->className();
            if (w) {
                gezien = true;
                kijk(*w);
            }
            // Runs for a window of the wrong type as well, so that openvenster can return. An
            // ASSERT that fails inside `kijk` leaves that function only and still arrives here.
            d->reject();
        });
        EXPECT_GE(openvenster(klasse, q), 0);
        EXPECT_TRUE(gezien) << klasse;
    }

    tmeldingvanger vanger;
};

TEST_F(Grafiekkoppeling, EveryChartClassOpensItsWindowWithTheRequest)
{
    for (const char* k : {venster::histogram, venster::taart, venster::dotplot, venster::lorenz, venster::steelblad,
                          venster::showall, venster::boxplot, venster::bulk})
        EXPECT_TRUE(vensterbeschikbaar(k)) << k;
    // Bars and lines: the division copy and the arrangement.
    for (int32_t tag : {1, 0}) {
        // The request is built anew for each tag, because it is handed over by reference and
        // carries its own division.
        tvenstervraag q = vraag(data.score);
        q.tag = tag;
        q.indeling = staafindeling(*data.score);
        // The address is taken before the window opens. The comparison below then proves that the
        // window holds the very division of the request and not a copy of it.
        const tindeling* indeling = q.indeling.get();
        openen<Tshowhistform>(venster::histogram, q, [&](Tshowhistform& w) {
            // Tag 1 asks for bars and tag 0 for lines.
            EXPECT_EQ(w.model.staaf, tag == 1);
            EXPECT_EQ(w.model.indeling.get(), indeling);
            // The data set is not split, so there is a single diagram with one set of frequencies.
            EXPECT_EQ(w.model.gesplitst, diagramenkel);
            EXPECT_EQ(w.model.frekwenties.Count(), 1);
        });
    }
    {
        tvenstervraag q = vraag(data.score);
        q.indeling = indelingvoorgrafiek(*data.score);
        const tindeling* indeling = q.indeling.get();
        openen<Tshowtaartform>(venster::taart, q, [&](Tshowtaartform& w) { EXPECT_EQ(w.indeling.get(), indeling); });
    }
    {
        tvenstervraag q = vraag(data.score);
        openen<Tdotplotform>(venster::dotplot, q, [&](Tdotplotform& w) {
            EXPECT_EQ(w.model.variabele, data.score);
            EXPECT_FALSE(w.model.gesplitst);
            // The request has a name, "proef", but that does not become the title of the plot.
            EXPECT_TRUE(w.model.titel.empty());
        });
    }
    {
        tvenstervraag q = vraag(data.score);
        q.caption = "Lorenz kromme | " + data.d.geefcaption();
        openen<TLorentzform>(venster::lorenz, q, [&](TLorentzform& w) {
            EXPECT_EQ(w.model.variabele, data.score);
            EXPECT_EQ(w.windowTitle().toStdString(), q.caption);
            EXPECT_EQ(w.model.aantalgroepen(), 1);
        });
    }
    {
        tvenstervraag q = vraag(data.score);
        openen<Tsteelbladform>(venster::steelblad, q, [&](Tsteelbladform& w) {
            EXPECT_EQ(w.model.variabele, data.score);
        });
    }
    {
        tvenstervraag q = vraag(data.score);
        q.caption = "Boxplot";
        q.variabelen = {data.score, data.geslacht};
        // Replaces the score that the request was built with. The current variable is now the
        // second of the list, so a window that simply took the first one would fail.
        q.variabele = data.geslacht;
        openen<Tboxplotform>(venster::boxplot, q, [&](Tboxplotform& w) {
            EXPECT_EQ(w.model.varlijst, q.variabelen);
            EXPECT_EQ(w.model.variabele, data.geslacht);
            // Only the beginning is compared, which leaves the window free to put more behind the
            // caption.
            EXPECT_TRUE(w.windowTitle().startsWith("Boxplot"));
        });
    }
    // The mode does triple duty: it is the tag of the request, the mode of the form and the index
    // of the notebook page that is in front.
    for (int32_t modus : {0, 1}) {
        tvenstervraag q = vraag(nullptr);
        q.tag = modus;
        q.caption = bulkcaption(modus);
        q.kandidaten = lanceerkandidaten(data.d, bulksoorten(modus), 1);
        openen<TBulkForm>(venster::bulk, q, [&](TBulkForm& w) {
            EXPECT_EQ(w.modus, modus);
            EXPECT_EQ(w.windowTitle().toStdString(), q.caption);
            EXPECT_EQ(w.Notebook1->currentIndex(), modus);
            // Both variables of the data set are candidates in either mode, and none has been
            // chosen yet.
            EXPECT_EQ(w.SrcList->count(), 2);
            EXPECT_EQ(w.DstList->count(), 0);
            EXPECT_FALSE(w.checkbox5->isHidden());
        });
    }
    // None of the windows above may have put up a message on its way.
    EXPECT_TRUE(vanger.teksten.empty());
}

// The show-all container hides "Variabele" when there was nothing else to choose.
TEST_F(Grafiekkoppeling, ShowAllHidesTheVariableItemForASingleCandidate)
{
    for (bool enige : {true, false}) {
        tvenstervraag q = vraag(data.score);
        q.enigekandidaat = enige;
        openen<Tshowallform>(venster::showall, q, [&](Tshowallform& w) {
            ASSERT_NE(w.Variabele1, nullptr);
            // A submenu is shown or hidden through its action in the parent menu. The action keeps
            // its own visible flag, so the menu need not be open for this check.
            EXPECT_EQ(w.Variabele1->menuAction()->isVisible(), !enige);
        });
    }
}

// The windows' "Variabele" goes through the sheet's picker, and their
// pictures to the output layer, once the hooks are filled.
TEST_F(Grafiekkoppeling, TheChartHooksAreFilled)
{
    // Only the presence of the hooks is tested here; none of them is called.
    const tgrafiekhaken& h = grafiekhaken();
    EXPECT_TRUE(h.kiesvariabele);
    EXPECT_TRUE(h.plaatjeuitvoer);
    EXPECT_TRUE(h.plaatjenaarword);
}

// The pictures of the dot plot and the Lorenz curve saved as JPEG through
// the output layer, and the stem-and-leaf tables printed to a PDF file.
TEST_F(Grafiekkoppeling, PicturesGoToJpegAndTablesToPdf)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    // With QBX_VENSTERFOTO the files are kept beside the screenshots.
    const bool bewaren = !qEnvironmentVariableIsEmpty("QBX_VENSTERFOTO");
    const QString doel = bewaren ? QStringLiteral(QBX_TESTDATA "/../../docs/screenshots") : map.path();
    QImage plaatje;
    // The hook is replaced so that the picture lands in `plaatje` instead of going on to the
    // output layer; alsjpeg then takes it there by hand.
    grafiekhaken().plaatjeuitvoer = [&](QWidget*, const QImage& p) { plaatje = p; };
    auto alsjpeg = [&](const char* naam) {
        ASSERT_FALSE(plaatje.isNull()) << naam;
        const QString pad = doel + "/" + naam;
        // A file left by an earlier run in the kept folder would otherwise satisfy the checks
        // below.
        QFile::remove(pad);
        // Answers the save question without a dialog. The second filter, index 1, is what makes
        // the output a JPEG file.
        zetopslagkiezer([&](const topslagvraag& v) {
            EXPECT_EQ(v.filters.size(), 2);
            return topslagkeuze{pad, 1};  // "JPEG-bestanden(*.jpg)"
        });
        TBitmap b(plaatje.width(), plaatje.height());
        b.Canvas().Draw(0, 0, plaatje);
        EXPECT_TRUE(kopieerplaatje(b, b.Width(), b.Height(), true));
        // The chooser refers to the local `pad`, so it has to go before this function returns.
        zetopslagkiezer(nullptr);
        QImageReader lezer(pad);
        EXPECT_EQ(lezer.format(), "jpeg") << naam;
        EXPECT_EQ(lezer.size(), plaatje.size()) << naam;
        EXPECT_GT(plaatje.width(), 200) << naam;
        // Emptied so that the null check at the top proves, for the next window, that a new
        // picture has arrived.
        plaatje = {};
    };
    {
        Tdotplotform w;
        w.resize(1000, 640);
        w.model.setup = &data.d;
        w.model.variabele = data.score;
        w.maakuitvoer();
        w.prepform();
        w.show();
        // Lets the show and resize events through, so that the button works on a window that has
        // its real size.
        QApplication::processEvents();
        w.prepareform(clWhite);
        // A click runs its handler before it returns, so the hook has filled `plaatje` by the next
        // line.
        w.BitBtn4->click();
        alsjpeg("dotplot-uitvoer.jpg");
    }
    {
        TLorentzform w;
        w.resize(1000, 640);
        w.prepform();
        w.model.setup = &data.d;
        w.model.variabele = data.score;
        w.maakuitvoer();
        w.show();
        QApplication::processEvents();
        w.BitBtn4->click();
        alsjpeg("lorenz-uitvoer.jpg");
    }
    {
        Tsteelbladform w;
        w.model.setup = &data.d;
        w.model.variabele = data.score;
        w.maakuitvoer();
        w.prepareform();
        const QString pdf = doel + "/steelblad-print.pdf";
        QFile::remove(pdf);
        // The file is set before printing and taken back right after, so that it holds for this
        // print alone.
        zetpdfbestand(pdf);
        w.printtabellen();
        zetpdfbestand(QString());
        // Without printing to PDF there is no file to look into, and the test only shows that
        // printing raises no message.
        if (printnaarpdf()) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.read(5).startsWith("%PDF"));
        }
    }
    EXPECT_TRUE(vanger.teksten.empty());
}

// Five classes of width 10 from 0 over the scores.
std::unique_ptr<tindeling> koppel_tientallen(tvariabele& v)
{
    // Works on a copy, so the variable's own division stays as it was. The class dialog test
    // depends on that to see whether a new division was kept.
    auto d = tindeling::Createkopie(*v.indeling);
    d->variabele = &v;
    // Choice 0 selects the fixed division, so the three values below count. They cover 0 up to 50,
    // and the highest score, 40, falls in the last class.
    d->keuze = 0;
    d->vast->klassen = 5;
    d->vast->start = 0;
    d->vast->breedte = 10;
    return d;
}

// Copies the heights of a series out of the chart, so that they can still be compared after the
// chart window has closed.
std::vector<ext> koppel_waarden(const tgrafiekreeks& r)
{
    std::vector<ext> w;
    for (const tgrafiekpunt& p : r.punten)
        w.push_back(p.waarde);
    return w;
}

// "Splitsen" in the bar diagram follows the split both ways: a data set
// split while shown whole shows its subgroups in the grid with the
// arrangement buttons; removing the split gives the single diagram back.
// "Zorovuze" puts the counts of each subgroup in the chart window.
TEST_F(Grafiekkoppeling, TheHistogramFollowsTheSplitAndSendsItsCountsToTheChartWindow)
{
    int splitsingen = 0;
    grafiekhaken().splitsen = [&](QWidget*) {
        // The counter makes one hook serve both clicks: the first call splits by gender, the later
        // ones take the split away.
        ++splitsingen;
        if (splitsingen == 1)
            installeersplitsing(data.d, nieuwesplitsindeling(data.d, *data.geslacht), nullptr);
        else
            installeersplitsing(data.d, nullptr, nullptr);
        return true;
    };
    tvenstervraag q = vraag(data.score);
    q.tag = 1;
    q.indeling = koppel_tientallen(*data.score);
    // Counts by hand: scores 3 7 12 12 15 29 31 18 22 40 8 16 in [0,10) ... [40,50);
    // girls (even records) 3 12 15 31 22 8, boys 7 12 29 18 40 16.
    const std::vector<ext> alle{3, 5, 2, 1, 1}, meisjes{2, 2, 1, 1, 0}, jongens{1, 3, 1, 0, 1};
    std::vector<std::vector<ext>> heel, gesplitst;
    std::vector<std::string> titels;
    // The lambda below stores what it sees in these locals, and the checks follow once the window
    // is closed.
    uint8_t nasplitsen = 99, naopheffen = 99;
    bool knoppen = false, knoppenweg = false;
    int groepen = 0;
    openen<Tshowhistform>(venster::histogram, q, [&](Tshowhistform& w) {
        // A button reports itself visible only when its window is shown too, and the arrangement
        // buttons are tested that way below.
        w.show();
        // Opens the chart window from the diagram and collects its series. The handler is set
        // before the click, since the chart window comes up during it.
        auto zorovuze = [&](std::vector<std::vector<ext>>& reeksen) {
            bijdialoog([&](QDialog* d) {
                auto* k = dynamic_cast<Tstatplotform*>(d);
                ASSERT_NE(k, nullptr);
                for (const tgrafiekreeks& r : k->Chart1.reeksen) {
                    reeksen.push_back(koppel_waarden(r));
                    // The titles of both calls end up in one list: first "Score" for the whole,
                    // then the two subgroups.
                    titels.push_back(r.titel);
                }
                d->reject();
            });
            w.knopzorovuze->click();
        };
        zorovuze(heel);
        // Runs the hook above while the diagram is open, so the model has to follow a split that
        // was not in its request.
        w.knopsplitsen->click();
        nasplitsen = w.model.gesplitst;
        groepen = w.model.aantalgroepen();
        // The third button stands for the grid, the arrangement a diagram gets when it is first
        // split.
        knoppen = w.schikkingknoppen[2]->isVisible() && w.schikkingknoppen[2]->isChecked();
        w.schikkingknoppen[0]->click();  // side by side: the chart window takes it
        zorovuze(gesplitst);
        w.knopsplitsen->click();
        naopheffen = w.model.gesplitst;
        knoppenweg = !w.schikkingknoppen[0]->isVisible();
    });
    // Two clicks, two calls: opening the chart window does not ask for a split.
    EXPECT_EQ(splitsingen, 2);
    EXPECT_EQ(nasplitsen, diagramrooster);
    EXPECT_EQ(groepen, 2);
    EXPECT_TRUE(knoppen);
    EXPECT_EQ(naopheffen, diagramenkel);
    EXPECT_TRUE(knoppenweg);
    EXPECT_EQ(heel, std::vector<std::vector<ext>>{alle});
    // The extra parentheses are needed because the macro would take the comma between the braces
    // as the start of another argument.
    EXPECT_EQ(gesplitst, (std::vector<std::vector<ext>>{meisjes, jongens}));
    EXPECT_EQ(titels, (std::vector<std::string>{"Score", "meisje", "jongen"}));
}

// "Indeling" offers "Indeling meenemen": ticked, the variable keeps the new
// division as its own.
TEST_F(Grafiekkoppeling, TheHistogramsClassDialogOffersToKeepTheDivision)
{
    tvenstervraag q = vraag(data.score);
    q.tag = 1;
    q.indeling = koppel_tientallen(*data.score);
    bool zichtbaar = false;
    int klassen = 0;
    openen<Tshowhistform>(venster::histogram, q, [&](Tshowhistform& w) {
        bijdialoog([&](QDialog* d) {
            auto* f = dynamic_cast<Tontwerpindelingsform*>(d);
            ASSERT_NE(f, nullptr);
            zichtbaar = f->CheckBox1->isVisible();
            f->CheckBox1->setChecked(true);
            // Four classes instead of the five of the request, so that the new number can be told
            // from the old one.
            f->LMDSpinEdit1->setValue(4);
            f->OKBtn->click();
        });
        w.knopindeling->click();
        klassen = w.model.indeling->vast->klassen;
    });
    EXPECT_TRUE(zichtbaar);
    EXPECT_EQ(klassen, 4);
    // The request carried a copy, so changing the diagram alone would not touch the variable; the
    // ticked box brings the 4 here.
    EXPECT_EQ(data.score->indeling->vast->klassen, 4);
    EXPECT_TRUE(vanger.teksten.empty());
}

// The normal plot opened from a modal bar diagram is a window of its own
// that the modal window does not block, and "&Print" prints it through the
// gate.
TEST_F(Grafiekkoppeling, TheNormalPlotBesideAModalHistogramTakesInput)
{
    tvenstervraag q = vraag(data.score);
    q.tag = 1;
    q.indeling = koppel_tientallen(*data.score);
    QTemporaryDir map;
    const QString pdf = map.filePath(QStringLiteral("normaalplot.pdf"));
    zetpdfbestand(pdf);
    bool vrij = false, lijn = false, geprint = false;
    // A QPointer turns null by itself when its object is destroyed, which makes it possible to ask
    // after the plot once it is gone.
    QPointer<TNormaalform> plot;
    openen<Tshowhistform>(venster::histogram, q, [&](Tshowhistform& w) {
        w.knopnormpapier->click();
        QApplication::processEvents();
        // Without a plot the rest of this lambda would follow a null pointer; the flags then stay
        // false and the test fails on them.
        ASSERT_TRUE(w.normaalform);
        TNormaalform* n = w.normaalform;
        // The modal histogram blocks every window but its own descendants.
        QWindow* modaal = QGuiApplication::modalWindow();
        // The plot must not be modal itself, and its native window must descend from the modal
        // one. IncludeTransients makes a transient parent count as an ancestor too, which is how a
        // separate top-level window can qualify.
        vrij = modaal && n->windowHandle() && n->isVisible() && n->windowModality() == Qt::NonModal &&
               modaal->isAncestorOf(n->windowHandle(), QWindow::IncludeTransients);
        n->bestelijn1->click();
        lijn = n->plot.bestelijn;
        bijdialoog([&](QDialog* d) {
            auto* f = dynamic_cast<Tprintbmpform*>(d);
            ASSERT_NE(f, nullptr);
            geprint = f->OKBtnClick() && !f->plaatje.isNull();
        });
        // The button is looked up by its text, which still contains the ampersand of the shortcut.
        for (QPushButton* k : n->findChildren<QPushButton*>())
            if (k->text() == QStringLiteral("&Print"))
                k->click();
        plot = n;
    });
    zetpdfbestand(QString());
    EXPECT_TRUE(vrij);
    EXPECT_TRUE(lijn);
    EXPECT_TRUE(geprint);
    // It goes with the histogram.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions wait for an event loop, so they are delivered by hand above; without that
    // the pointer could still be set here.
    EXPECT_FALSE(plot);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// The box plot's item reads "Variabele..." for a split data set and
// "Variabelen..." otherwise, and its profile rule runs on every activation.
TEST_F(Grafiekkoppeling, TheBoxPlotFollowsTheProfileOnEveryActivation)
{
    // The profile is shared by the whole program, so a copy is kept and put back in each pass
    // before the window closes.
    const tinstelobject profiel = *actiefprofiel;
    // The unsplit pass comes first, because the split installed in the second one stays until the
    // end of the loop.
    for (const bool split : {false, true}) {
        if (split)
            installeersplitsing(data.d, nieuwesplitsindeling(data.d, *data.geslacht), nullptr);
        Tboxplotform w(data.d);
        // The window is a local variable, so closing it must not delete it.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.model.variabele = data.score;
        w.model.varlijst = {data.score};
        w.maakuitvoer();
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.menuvariabele->text(), split ? QStringLiteral("Variabele...") : QStringLiteral("Variabelen..."));
        EXPECT_EQ(w.knopvariabele->text(), split ? QStringLiteral("Variabele") : QStringLiteral("Variabelen"));
        EXPECT_TRUE(w.groep->isVisible());
        // Changing the profile does not tell the window anything; what changes below comes from
        // the activation.
        actiefprofiel->selbol_verticaal = false;
        actiefprofiel->selbol_boxplot_uitschieters = false;
        QEvent activering(QEvent::ActivationChange);
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        // Sent directly, so that the rule has run before the next check, whether or not the window
        // system grants the activation.
        QApplication::sendEvent(&w, &activering);
        EXPECT_FALSE(w.groep->isVisible());
        EXPECT_TRUE(w.horizontaal->isChecked());
        *actiefprofiel = profiel;
        w.close();
    }
    installeersplitsing(data.d, nullptr, nullptr);
}

} // namespace
