// The split dialog, the frequency-table window and the statistics window:
// opened through the window table as the sheet opens them, the print gate
// on their print paths, the Zorovuze export of the frequency table and the
// chart of the subgroup means.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include "charts/subgroepen.h"
#include "charts/ui/besstaform.h"
#include "charts/ui/frekstatkoppeling.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/showallkinderen.h"
#include "charts/ui/showfrekform.h"
#include "charts/ui/splitsenform.h"
#include "charts/ui/statplotform.h"
#include "core/indeling.h"
#include "core/profile/instelobject.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/vensterregister.h"
#include "output/uitvoer.h"
#include "output/ui/printer.h"
#include "tests/charts/frekstathulp.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

using frekstattest::klasset;

// Every test gets its own small data set as the current one. The globals and profile switches are
// saved by the member initialisers, before SetUp changes them, and TearDown puts them back, so
// tests can alter them freely.
class Frekstatvensters : public ::testing::Test {
protected:
    bouwer::Punt punt;
    klasset k;
    tsetup* oudhuidig = huidigesetup;
    tsetup* oudplot = dataplotsetup;
    bool printen = actiefprofiel->selbol_printen;
    bool perc = actiefprofiel->selbol_frek_percentages;
    bool cum = actiefprofiel->selbol_frek_cumulatief;
    void SetUp() override
    {
        huidigesetup = &k.d;
        // Starting from null means that a set found here afterwards was put there by the test
        // itself.
        dataplotsetup = nullptr;
        actiefprofiel->selbol_frek_percentages = actiefprofiel->selbol_frek_cumulatief = true;
    }
    void TearDown() override
    {
        // A set left by an export is deleted here, before the old pointer overwrites the only
        // reference to it. A test that points dataplotsetup at a local object must therefore clear
        // it before it ends.
        if (dataplotsetup && dataplotsetup != &k.d)
            delete dataplotsetup;
        huidigesetup = oudhuidig;
        dataplotsetup = oudplot;
        actiefprofiel->selbol_printen = printen;
        actiefprofiel->selbol_frek_percentages = perc;
        actiefprofiel->selbol_frek_cumulatief = cum;
    }
};

TEST_F(Frekstatvensters, SplitsdialoogOngesplitstKiezenHernoemenEnOK)
{
    Tsplitsenform f;
    f.prepareform();
    EXPECT_TRUE(f.GroupBox1->isHidden());
    EXPECT_TRUE(f.StringGrid1->isHidden());
    EXPECT_TRUE(f.Button1->isHidden());
    // Button6 removes the first split, and without a split there is nothing to remove.
    EXPECT_FALSE(f.Button6->isEnabled());
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    // Split variables: integer, decimal and category (lengte, klas, gesl, score).
    EXPECT_EQ(f.ComboBox1->count(), 4);
    // The list runs lengte, klas, gesl, score, so index 1 is klas, whose four classes give the
    // four rows below.
    f.ComboBox1->setCurrentIndex(1);
    f.ComboBox1Change();
    ASSERT_EQ(f.StringGrid1->rowCount(), 4);
    EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "   1");
    EXPECT_TRUE(f.Button1->isHidden());  // a category has its labels as classes
    // Column 1 holds the class name that can be edited, and row 1 is the second class, B.
    f.StringGrid1->item(1, 1)->setText("klas B");
    // The same variable again keeps the typed name.
    f.ComboBox1Change();
    EXPECT_EQ(f.StringGrid1->item(1, 1)->text(), "klas B");
    f.Button2Click();
    EXPECT_FALSE(f.GroupBox1->isHidden());
    // The second list has the same order as the first and still contains klas, so index 2 is gesl.
    f.ComboBox2->setCurrentIndex(2);
    f.ComboBox2Change();
    f.OKBtnClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_TRUE(k.d.heeftsplitsing2());
    EXPECT_EQ(k.d.splitsing1->titels[1], "klas B");
    // Four classes of klas times two of gesl make 8 groups; combinations without records count
    // too.
    EXPECT_EQ(k.d.aantalgroepen, 8);
    EXPECT_EQ(k.d.personen->Items(6)->groepnummer, 3);

    // Opened again: both grids with the stored names, no "Verder splitsen".
    Tsplitsenform g;
    // The dialog fills itself from the split stored in the data set, not from the earlier dialog
    // object.
    g.prepareform();
    EXPECT_FALSE(g.GroupBox1->isHidden());
    EXPECT_TRUE(g.Button2->isHidden());
    EXPECT_EQ(g.StringGrid1->item(1, 1)->text(), "klas B");
    // Removing the first split leaves the second alone.
    g.Button6Click();
    g.OKBtnClick();
    ASSERT_TRUE(k.d.gesplitst);
    EXPECT_FALSE(k.d.heeftsplitsing2());
    // The former second split has moved up into the first place, so code that reads splitsing1
    // finds it there.
    EXPECT_EQ(k.d.splitsing1->variabele, k.geslacht);
}

TEST_F(Frekstatvensters, SplitsdialoogAnnulerenLaatAllesStaan)
{
    // A null second layout gives a split on one variable.
    installeersplitsing(k.d, nieuwesplitsindeling(k.d, *k.klas), nullptr);
    Tsplitsenform f;
    f.prepareform();
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    // Both a class name and the variable are changed before cancelling. The data set must show
    // neither, because the dialog may write its choices only on OK.
    f.StringGrid1->item(0, 1)->setText("anders");
    f.ComboBox1->setCurrentIndex(3);
    f.ComboBox1Change();
    f.reject();
    EXPECT_EQ(k.d.splitsing1->variabele, k.klas);
    EXPECT_EQ(k.d.splitsing1->titels[0], "A");
    // The group numbers stored in the records have to survive the cancel as well, not just the
    // layout.
    EXPECT_EQ(k.d.personen->Items(4)->groep1, 1);
}

TEST_F(Frekstatvensters, SplitsCommandosEnHakenGeregistreerd)
{
    // The lookups below find the commands, windows and hook through this registration, so it has
    // to run first.
    koppelfrekstatvensters();
    EXPECT_NE(zoekdatabladcommando("Splitsen2Click"), nullptr);
    EXPECT_NE(zoekdatabladcommando("Splitsingopheffen1Click"), nullptr);
    EXPECT_TRUE(vensterbeschikbaar(venster::frequentietabel));
    EXPECT_TRUE(vensterbeschikbaar(venster::kentallen));
    ASSERT_TRUE(grafiekhaken().splitsen);
    // The handler is set up before the hook is called, because the hook returns only once the
    // dialog has been answered.
    bijdialoog([](QDialog* d) {
        auto* f = dynamic_cast<Tsplitsenform*>(d);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(2);
        f->ComboBox1Change();
        f->OKBtnClick();
    }, true);
    EXPECT_TRUE(grafiekhaken().splitsen(nullptr));
    ASSERT_TRUE(k.d.gesplitst);
    EXPECT_EQ(k.d.splitsing1->variabele, k.geslacht);
}

TEST_F(Frekstatvensters, FrequentietabelViaVenstertabel)
{
    koppelfrekstatvensters();
    installeersplitsing(k.d, nieuwesplitsindeling(k.d, *k.klas), nullptr);
    tvenstervraag v;
    v.setup = &k.d;
    v.variabele = k.geslacht;
    v.indeling = tindeling::Createkopie(*k.geslacht->indeling);
    v.indeling->variabele = k.geslacht;
    // Shows that the handler really ran; without the check after openvenster, expectations that
    // were never reached would pass unnoticed.
    bool gezien = false;
    bijvenster<Tshowfrekform>(gezien, [&](Tshowfrekform* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Frequentie-tabel | " + k.d.geefcaption());
        // One set for each class of klas, including D, which has no records.
        EXPECT_EQ(f->tabel.sets(), 4);
        EXPECT_TRUE(f->Button1->isHidden());  // a category variable
        // The width without percentages is kept to show that ticking the box lays the table out
        // again, wider.
        const int smal = f->PaintBox1->width();
        f->CheckBox1->setChecked(true);
        EXPECT_TRUE(f->Percentages1->isChecked());
        EXPECT_GT(f->PaintBox1->width(), smal);
        // Frequency and percentage: the columns are counted within one set, not over all four.
        EXPECT_EQ(f->maten.aantalkolommen, 2);
        f->close();
    }, true);
    EXPECT_EQ(openvenster(venster::frequentietabel, v), 0);
    EXPECT_TRUE(gezien);
}

TEST_F(Frekstatvensters, ProfielVerbergtKolommen)
{
    actiefprofiel->selbol_frek_percentages = false;
    Tshowfrekform f;
    f.indeling = tindeling::Createkopie(*k.geslacht->indeling);
    f.indeling->variabele = k.geslacht;
    // Both boxes are ticked on purpose. prepareform clears and hides the percentage box because
    // the profile forbids it, which leaves two columns: frequency and cumulative.
    f.CheckBox1->setChecked(true);
    f.CheckBox2->setChecked(true);
    f.maakuitvoer();
    f.prepareform();
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.CheckBox1->isHidden());
    EXPECT_EQ(f.maten.aantalkolommen, 2);
}

TEST_F(Frekstatvensters, PrintenAlleenDoorDePoort)
{
    actiefprofiel->selbol_printen = false;
    tmeldingvanger vanger;
    Tshowfrekform f;
    f.indeling = tindeling::Createkopie(*k.geslacht->indeling);
    f.indeling->variabele = k.geslacht;
    f.maakuitvoer();
    f.prepareform();
    EXPECT_FALSE(f.printen());
    // The gate stops the whole series at once: two variables, but one message.
    EXPECT_FALSE(printfrekwentietabellen(f, {k.geslacht, k.klas}, nullptr));
    Tbesstaform b;
    b.rooster.varlijst = {k.lengte};
    b.maakuitvoer();
    b.prepareform();
    b.exportuitvoer(bestemmingprinter, false, true);
    // One message for each refused route: the single table, the series of tables and the
    // statistics window.
    EXPECT_EQ(vanger.teksten, (std::vector<std::string>(3, "Printen niet toegestaan")));

    // Allowed, the table goes to the printer (here a PDF file) at its dots.
    actiefprofiel->selbol_printen = true;
    const QString pdf = QDir::temp().filePath(QStringLiteral("quibex-frekstat-proef.pdf"));
    // A file left by an earlier run would make the size check below pass without any printing.
    QFile::remove(pdf);
    zetpdfbestand(pdf);
    EXPECT_TRUE(f.printen());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(f.maten.schaal, 1);  // the screen layout is back
    Tshowfrekform bulk;
    bulk.bulk = true;
    EXPECT_TRUE(printfrekwentietabellen(bulk, {k.geslacht, k.klas, k.score}, nullptr));
    zetpdfbestand(QString());
    QFile::remove(pdf);
}

TEST_F(Frekstatvensters, ZorovuzeExportNaamloosEnAlleenNaJa)
{
    // Stands for a set that is already open, to show that answering No leaves it in place.
    tsetup oud;
    dataplotsetup = &oud;
    Tshowfrekform f;
    f.indeling = tindeling::Createkopie(*k.geslacht->indeling);
    f.indeling->variabele = k.geslacht;
    f.maakuitvoer();
    f.CheckBox1->setChecked(true);
    {
        tmeldingvanger vanger;
        vanger.antwoorden = {mrNo};
        f.Button5Click();
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], "Exporteer frequentie tabel naar Zorovuze");
    }
    EXPECT_EQ(dataplotsetup, &oud);
    // oud is a local object, so the global must let go of it before the export stores a new set
    // and TearDown deletes what it finds.
    dataplotsetup = nullptr;
    // The current set gets a name and path so that the checks below can tell whether the export
    // copied them.
    k.d.bestandsnaam = "klas.qbx";
    k.d.pad = "/tmp/klas.qbx";
    {
        tmeldingvanger vanger;
        vanger.antwoorden = {mrYes};
        f.Button5Click();
    }
    EXPECT_EQ(f.result(), 30);
    ASSERT_NE(dataplotsetup, nullptr);
    // Nothing of the current file's name or place: saving asks for a name.
    EXPECT_TRUE(dataplotsetup->bestandsnaam.empty());
    EXPECT_TRUE(dataplotsetup->pad.empty());
    // CheckBox1 was ticked before the export, so the percentages come along as the third variable.
    EXPECT_EQ(dataplotsetup->variabelen->Count(), 3);
    EXPECT_EQ(dataplotsetup->variabelen->Items(2)->naam, "Perc. gesl");
    // The exported set has one record per class of gesl, not one per person.
    EXPECT_EQ(dataplotsetup->personen->Count(), 2);
}

TEST_F(Frekstatvensters, KentallenViaVenstertabelKlembordEnGemiddelden)
{
    koppelfrekstatvensters();
    installeersplitsing(k.d, nieuwesplitsindeling(k.d, *k.klas), nullptr);
    tvenstervraag v;
    v.setup = &k.d;
    v.variabele = k.lengte;
    v.gesplitst = true;
    v.knoptekst = "Variabele";
    bool grafiek = false;
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<Tbesstaform*>(d);
        ASSERT_NE(f, nullptr);
        // One column of labels plus one for each of the four classes of klas.
        EXPECT_EQ(f->rooster.aantalkolommen(), 5);
        EXPECT_FALSE(f->BitBtn2->isHidden());  // the chart of means when split
        EXPECT_TRUE(f->RadioGroup1->isHidden());
        uitvoerbestemming = bestemmingklembord;
        f->exportuitvoer(bestemmingklembord, false, true);
        const QStringList regels = QApplication::clipboard()->text().split(QRegularExpression("\r?\n"));
        // Guards the indexing below, which goes up to regels[5].
        ASSERT_GE(regels.size(), 6);
        EXPECT_EQ(regels[0].toStdString(), k.d.geefcaption());
        EXPECT_EQ(regels[1], "");
        EXPECT_EQ(regels[3], "klas\tA\tB\tC\tD");
        // The ten records divide as 5, 3, 2 and 0. Class D keeps its column, and its mean on the
        // next line is a dash because there is nothing to average.
        EXPECT_EQ(regels[4], "Aantal waarnemingen\t5\t3\t2\t0");
        EXPECT_EQ(regels[5], "Gemiddelde\t157.14\t165.37\t174.30\t-");
        // The second handler is set up inside the first, just before BitBtn2Click opens the chart
        // on top of the statistics window.
        bijdialoog([&](QDialog* g) {
            auto* w = dynamic_cast<Tstatplotform*>(g);
            ASSERT_NE(w, nullptr);
            grafiek = true;
            ASSERT_EQ(w->Chart1.reeksen.size(), 1u);
            EXPECT_EQ(w->Chart1.titel.regels, (std::vector<std::string>{"lengte(Gemiddelde)"}));
            // The series has a point for each of the four classes, also for D, which has no mean.
            EXPECT_EQ(w->Chart1.reeksen[0].punten.size(), 4u);
            g->close();
        }, true);
        f->BitBtn2Click();
        d->close();
    }, true);
    openvenster(venster::kentallen, v);
    // True only if the statistics window opened, its button worked and the chart window had the
    // expected type.
    EXPECT_TRUE(grafiek);
}

TEST_F(Frekstatvensters, KentallenProfielVerbergtStandaardafwijking)
{
    // The fixture does not save this switch, so the test keeps and restores it itself.
    const bool sd = actiefprofiel->selbol_sd;
    actiefprofiel->selbol_sd = false;
    Tbesstaform f;
    f.rooster.varlijst = {k.lengte};
    f.maakuitvoer();
    f.prepareform();
    f.FormActivate();
    EXPECT_FALSE(f.CheckBox4->isChecked());
    // haalwaarde takes the column first: column 0 holds the row labels, and none may name the
    // standard deviation.
    for (int r = 0; r < f.rooster.aantalrijen(); ++r)
        EXPECT_NE(f.rooster.haalwaarde(0, r), "Stand.Afw. steekproef");
    actiefprofiel->selbol_sd = sd;
}

TEST_F(Frekstatvensters, KinderenVanDeShowallContainers)
{
    koppelfrekstatvensters();
    tshowallinhoud inhoud;
    inhoud.variabele = k.geslacht;
    // The maker is looked up by container kind and child name; a null result means that nothing is
    // registered for that pair.
    const tshowallkindmaker* frek = zoekshowallkind(tshowallsoort::showall, showallfrequentie);
    ASSERT_NE(frek, nullptr);
    std::unique_ptr<tshowallkind> kind = (*frek)(inhoud);
    auto* f = dynamic_cast<Tshowfrekform*>(kind->venster());
    ASSERT_NE(f, nullptr);
    // Inside a container the window's own option panel is hidden, so its options are switched by
    // command name instead.
    EXPECT_TRUE(f->Panel1->isHidden());
    EXPECT_TRUE(kind->heeftopdracht("Frequentietabel.Percentages"));
    kind->opdracht("Frequentietabel.Percentages", true);
    EXPECT_EQ(f->maten.aantalkolommen, 2);
    bool gesloten = false;
    QWidget paneel;
    // The container passes a callback when docking, and closing the child window has to call it so
    // that the container knows the child is gone.
    kind->gedokt(&paneel, [&] { gesloten = true; });
    f->close();
    EXPECT_TRUE(gesloten);

    const tshowallkindmaker* stat = zoekshowallkind(tshowallsoort::normaalplot, showallkentallen);
    ASSERT_NE(stat, nullptr);
    // The same content object serves for the second child; the first has already been made from
    // it.
    inhoud.variabele = k.lengte;
    std::unique_ptr<tshowallkind> kind2 = (*stat)(inhoud);
    auto* b = dynamic_cast<Tbesstaform*>(kind2->venster());
    ASSERT_NE(b, nullptr);
    // The command has to end up at the window's own check box, so that the box and the grid agree.
    kind2->opdracht("Kentallen.Kwartielen", true);
    EXPECT_TRUE(b->CheckBox3->isChecked());
    EXPECT_EQ(b->rooster.haalwaarde(1, 0), "lengte");
}
