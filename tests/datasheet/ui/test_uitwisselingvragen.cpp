// The exchange commands that would overwrite something ask first: the
// aggregation before it replaces an unsaved Zorovuze data set, the JSON
// export before it writes over an existing file.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datasheet/ui/aggregatieform.h"
#include "datasheet/ui/exportcommandos.h"
#include "datasheet/ui/tekstimportform.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

std::unique_ptr<tsetup> uitwisseling_klassen()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* klas = bouwer::categorie(*d, "klas", {"1a", "1b"});
    tvariabele* score = bouwer::voegtoe(*d, "score", soortreal);
    for (int i = 0; i < 6; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(klas), 1 + i % 2);
        p->zetreal(bouwer::o(score), i);
    }
    return d;
}

// Runs the aggregation with "klas" as the aggregation variable and "Gem." of every variable.
void uitwisseling_aggregeer(Tppnform& blad)
{
    bijdialoog([](QDialog* o) {
        auto* f = dynamic_cast<Taggregateform*>(o);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("klas")));
        f->ComboBox1Change();
        EXPECT_TRUE(f->OKBtn->isEnabled());
        f->DrawGrid1MouseDown(2, 0);
        f->accept();
    });
    aggregatie1Click(blad);
}

} // namespace

class Uitwisselingvragen : public Bladproef {};

TEST_F(Uitwisselingvragen, AggregationAsksBeforeReplacingAnUnsavedZorovuzeDataSet)
{
    tmeldingvanger vanger;
    Tppnform& blad = open(uitwisseling_klassen());
    auto* oud = new tsetup;
    bouwer::voegtoe(*oud, "frequentie", soortgeheel);
    oud->bestandsnaam = "tabel.qbx";
    oud->gewijzigd = true;
    dataplotsetup = oud;

    // "Annuleren" on the question keeps the Zorovuze data set.
    vanger.antwoorden = {mrCancel};
    uitwisseling_aggregeer(blad);
    ASSERT_FALSE(vanger.teksten.empty());
    EXPECT_EQ(vanger.teksten[0], "Bestand tabel.qbx  is gewijzigd\nOpslaan?");
    EXPECT_EQ(dataplotsetup, oud);
    EXPECT_EQ(dataplotsetup->variabelen->Items(0)->naam, "frequentie");

    // "Nee" lets the aggregation take its place; not switching to Zorovuze.
    vanger.teksten.clear();
    vanger.antwoorden = {mrNo, mrNo};
    uitwisseling_aggregeer(blad);
    ASSERT_EQ(vanger.teksten.size(), 2u);
    EXPECT_EQ(vanger.teksten[1].rfind("Gebeurd.", 0), 0u);
    ASSERT_NE(dataplotsetup, nullptr);
    EXPECT_EQ(dataplotsetup->variabelen->Items(0)->naam, "klas");
    EXPECT_EQ(dataplotsetup->personen->Count(), 2);

    // An aggregation that was not changed since is replaced without a question.
    dataplotsetup->gewijzigd = false;
    vanger.teksten.clear();
    vanger.antwoorden = {mrNo};
    uitwisseling_aggregeer(blad);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0].rfind("Gebeurd.", 0), 0u);
}

TEST_F(Uitwisselingvragen, JsonExportAsksBeforeOverwritingAFile)
{
    tmeldingvanger vanger;
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath(QStringLiteral("klassen.json")).toStdString();
    {
        QFile f(QString::fromStdString(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bewaard");
    }
    Tppnform& blad = open(uitwisseling_klassen());
    auto inhoud = [&] {
        QFile f(QString::fromStdString(naam));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    };
    bestandsnamen = {naam};
    vanger.antwoorden = {mrNo};
    JSON1Click(blad);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "Het bestand " + naam + " bestaat al.\nVervangen?");
    EXPECT_EQ(inhoud(), "bewaard");

    bestandsnamen = {naam};
    vanger.antwoorden = {mrYes};
    JSON1Click(blad);
    EXPECT_NE(inhoud(), "bewaard");
    EXPECT_NE(inhoud().find("\"klas\""), std::string::npos);
}

TEST_F(Uitwisselingvragen, TextImportWithoutASeparatorSaysSoAndKeepsTheDataSet)
{
    tmeldingvanger vanger;
    QTemporaryDir map;
    const QString naam = QDir(map.path()).filePath(QStringLiteral("lijst.txt"));
    {
        QFile f(naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a;b\r\n1;2\r\n");
    }
    Tppnform& blad = open(uitwisseling_klassen());
    tsetup* voor = huidigesetup;
    bijdialoog([&](QDialog* o) {
        auto* f = dynamic_cast<Tasciiform*>(o);
        ASSERT_NE(f, nullptr);
        for (QCheckBox* c : f->scheiding)
            c->setChecked(false);
        f->Edit1->setText(naam);
        f->accept();
    });
    Importeren1Click(blad);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "No separator selected");
    EXPECT_EQ(huidigesetup, voor);
    EXPECT_EQ(huidigesetup->variabelen->Items(0)->naam, "klas");
}

TEST_F(Uitwisselingvragen, TheProfileSwitchesHideImportAndExport)
{
    actiefprofiel->selbol_importeren = false;
    actiefprofiel->selbol_exporteren = false;
    Tppnform& eerst = open(uitwisseling_klassen());
    for (const char* item : {"Importeren1", "ImportExcelbestand1", "Exporteren1"})
        EXPECT_FALSE(eerst.menuitem(item)->isVisible()) << item;
    EXPECT_FALSE(eerst.SpeedButton7->isVisible());
    // Reached another way, the export still refuses: no file dialog is asked.
    JSON1Click(eerst);
    EXPECT_TRUE(gevraagd.empty());
    delete blad.data();
    std::unique_ptr<tsetup> terug(huidigesetup);
    huidigesetup = nullptr;
    actiefprofiel->selbol_importeren = true;
    actiefprofiel->selbol_exporteren = true;
    Tppnform& weer = open(std::move(terug));
    for (const char* item : {"Importeren1", "ImportExcelbestand1", "Exporteren1"})
        EXPECT_TRUE(weer.menuitem(item)->isVisible()) << item;
}
