// The chart windows behind the data sheet's launch pads: each class of the
// window table opens its own window with what the request carries.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "charts/ui/showallform.h"
#include "charts/ui/showallkinderen.h"
#include "charts/ui/steelbladform.h"
#include "charts/ui/taartform.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/plaatjes.h"
#include "output/ui/printer.h"
#include "platform/canvas.h"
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
        geslacht = bouwer::categorie(d, "Geslacht", {"meisje", "jongen"});
        const int scores[] = {3, 7, 12, 12, 15, 29, 31, 18, 22, 40, 8, 16};
        for (int i = 0; i < 12; ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(score), scores[i]);
            p->zetint(bouwer::o(geslacht), 1 + i % 2);
        }
        d.bepaalextremen(*score);
    }
};

} // namespace

class Grafiekkoppeling : public Kaarttest {
protected:
    void SetUp() override
    {
        Kaarttest::SetUp();
        oud_ = huidigesetup;
        huidigesetup = &data.d;
        haken_ = grafiekhaken();
        koppelshowallcontainers();
        koppelgrafiekvensters();
    }
    void TearDown() override
    {
        for (const char* k : {venster::histogram, venster::taart, venster::dotplot, venster::lorenz,
                              venster::steelblad, venster::showall, venster::boxplot, venster::bulk})
            registreervenster(k, nullptr);
        grafiekhaken() = haken_;
        huidigesetup = oud_;
        Kaarttest::TearDown();
    }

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
        bool gezien = false;
        bijdialoog([&](QDialog* d) {
            T* w = dynamic_cast<T*>(d);
            EXPECT_NE(w, nullptr) << klasse << " opened " << d->metaObject()->className();
            if (w) {
                gezien = true;
                kijk(*w);
            }
            d->reject();
        });
        EXPECT_GE(openvenster(klasse, q), 0);
        EXPECT_TRUE(gezien) << klasse;
    }

    tkoppeldata data;
    tmeldingvanger vanger;

private:
    tsetup* oud_ = nullptr;
    tgrafiekhaken haken_;
};

TEST_F(Grafiekkoppeling, EveryChartClassOpensItsWindowWithTheRequest)
{
    for (const char* k : {venster::histogram, venster::taart, venster::dotplot, venster::lorenz, venster::steelblad,
                          venster::showall, venster::boxplot, venster::bulk})
        EXPECT_TRUE(vensterbeschikbaar(k)) << k;
    // Bars and lines: the division copy and the arrangement.
    for (int32_t tag : {1, 0}) {
        tvenstervraag q = vraag(data.score);
        q.tag = tag;
        q.indeling = staafindeling(*data.score);
        const tindeling* indeling = q.indeling.get();
        openen<Tshowhistform>(venster::histogram, q, [&](Tshowhistform& w) {
            EXPECT_EQ(w.model.staaf, tag == 1);
            EXPECT_EQ(w.model.indeling.get(), indeling);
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
        q.variabele = data.geslacht;
        openen<Tboxplotform>(venster::boxplot, q, [&](Tboxplotform& w) {
            EXPECT_EQ(w.model.varlijst, q.variabelen);
            EXPECT_EQ(w.model.variabele, data.geslacht);
            EXPECT_TRUE(w.windowTitle().startsWith("Boxplot"));
        });
    }
    for (int32_t modus : {0, 1}) {
        tvenstervraag q = vraag(nullptr);
        q.tag = modus;
        q.caption = bulkcaption(modus);
        q.kandidaten = lanceerkandidaten(data.d, bulksoorten(modus), 1);
        openen<TBulkForm>(venster::bulk, q, [&](TBulkForm& w) {
            EXPECT_EQ(w.modus, modus);
            EXPECT_EQ(w.windowTitle().toStdString(), q.caption);
            EXPECT_EQ(w.Notebook1->currentIndex(), modus);
            EXPECT_EQ(w.SrcList->count(), 2);
            EXPECT_EQ(w.DstList->count(), 0);
            EXPECT_FALSE(w.checkbox5->isHidden());
        });
    }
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
            EXPECT_EQ(w.Variabele1->menuAction()->isVisible(), !enige);
        });
    }
}

// The windows' "Variabele" goes through the sheet's picker, and their
// pictures to the output layer, once the hooks are filled.
TEST_F(Grafiekkoppeling, TheChartHooksAreFilled)
{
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
    grafiekhaken().plaatjeuitvoer = [&](QWidget*, const QImage& p) { plaatje = p; };
    auto alsjpeg = [&](const char* naam) {
        ASSERT_FALSE(plaatje.isNull()) << naam;
        const QString pad = doel + "/" + naam;
        QFile::remove(pad);
        zetopslagkiezer([&](const topslagvraag& v) {
            EXPECT_EQ(v.filters.size(), 2);
            return topslagkeuze{pad, 1};  // "JPEG-bestanden(*.jpg)"
        });
        TBitmap b(plaatje.width(), plaatje.height());
        b.Canvas().Draw(0, 0, plaatje);
        EXPECT_TRUE(kopieerplaatje(b, b.Width(), b.Height(), true));
        zetopslagkiezer(nullptr);
        QImageReader lezer(pad);
        EXPECT_EQ(lezer.format(), "jpeg") << naam;
        EXPECT_EQ(lezer.size(), plaatje.size()) << naam;
        EXPECT_GT(plaatje.width(), 200) << naam;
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
        QApplication::processEvents();
        w.prepareform(clWhite);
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
        zetpdfbestand(pdf);
        w.printtabellen();
        zetpdfbestand(QString());
        if (printnaarpdf()) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.read(5).startsWith("%PDF"));
        }
    }
    EXPECT_TRUE(vanger.teksten.empty());
}
