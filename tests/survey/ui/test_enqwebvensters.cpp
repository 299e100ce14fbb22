// The runner's import and merge dialogs, and the web version command.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/setup.h"
#include "survey/ui/enqwebfileform.h"
#include "survey/ui/enqwebversie.h"
#include "survey/ui/insertmcform.h"
#include "survey/web/enqkoppelen.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/survey/webhulp.h"

using namespace enq;

namespace {

// A failed save is reported with the text from fout but does not stop the test, and the path comes
// back either way.
std::string ewv_bewaar(tenquete& e, const QString& pad)
{
    std::string fout;
    EXPECT_TRUE(e.bewaar(pad.toStdString(), fout)) << fout;
    return pad.toStdString();
}

} // namespace

// Three surveys start out alike. gelijk gets two records, anders one renamed variable, so the
// dialog's refusal of anders rests on that name alone.
TEST(Enqwebvensters, KoppelenAlleenBijDezelfdeOpzet)
{
    QTemporaryDir map;
    webhulp::tweb doel, gelijk, anders;
    for (int i = 0; i < 2; ++i)
        gelijk.e->data->voegrecordtoe();
    ewv_bewaar(*gelijk.e, map.filePath("gelijk.poll"));
    anders.e->data->variabelen->items()[1]->naam = "ouderdom";
    ewv_bewaar(*anders.e, map.filePath("anders.poll"));

    tmeldingvanger vanger;
    Tenqkoppelform d;
    d.enquete = doel.e.get();
    EXPECT_FALSE(d.OKButton->isEnabled());
    // Calls the handler itself after filling the field, so the button state read back belongs to
    // this name.
    const auto kies = [&](const QString& naam) {
        d.FilenameEdit1->setText(naam);
        d.bestandgewijzigd();
        return d.OKButton->isEnabled();
    };
    EXPECT_FALSE(kies(map.filePath("anders.poll")));
    EXPECT_FALSE(kies(map.filePath("bestaat-niet.poll")));
    // A refused file and a missing one both leave no loaded survey behind in the dialog.
    EXPECT_EQ(d.andere, nullptr);
    EXPECT_FALSE(kies(""));
    EXPECT_TRUE(kies(map.filePath("gelijk.poll")));
    // The accepted file is chosen last, because OK merges the current choice; the two records made
    // above are the 2 counted next.
    d.OKButtonClick();
    EXPECT_EQ(doel.e->data->personen->Count(), 2);
    EXPECT_TRUE(doel.e->data->personen->items()[1]->meetellen);
    // Another type at one position is another design too.
    EXPECT_TRUE(zelfdeopzet(*doel.e->data, *gelijk.e->data));
    doel.e->data->variabelen->items()[0]->soort = soortmemo;
    EXPECT_FALSE(zelfdeopzet(*doel.e->data, *gelijk.e->data));
}

TEST(Enqwebvensters, ImporterenBlijftOpenBijOntbrekendBestand)
{
    QTemporaryDir map;
    webhulp::tweb w;
    tmeldingvanger vanger;
    Tenqwebfileform d;
    d.enquete = w.e.get();
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.FilenameEdit1->isEnabled());
    d.RadioButton2->setChecked(true);
    EXPECT_TRUE(d.FilenameEdit1->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    // The spaces around the path are deliberate: the message below names the path without them.
    d.FilenameEdit1->setText(" " + map.filePath("datafile.txt") + " ");
    d.OKButtonClick();
    // Result 0 means the dialog has not been accepted, so the same object can take a second OK
    // once the file exists.
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "Bestand " + map.filePath("datafile.txt").toStdString() + " bestaat niet");

    // A record of another survey: the question, answered No.
    QFile f(map.filePath("datafile.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The identifier {ANDER} is what brings up the question about another survey.
    f.write("Array\n(\n    [id1f0] => x\n    [tijd] => 1/1/2026\n    [identifier] => {ANDER}\n)\n\n");
    f.close();
    // One answer for each coming message, in order: No to the question, Ok to the count. With the
    // earlier message that makes three.
    vanger.antwoorden = {mrNo, mrOk};
    d.OKButtonClick();
    // No skips the record but still finishes the import: the dialog is accepted with 0 persons
    // added.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(vanger.teksten.size(), 3u);
    EXPECT_EQ(vanger.teksten[1], "Deze data komt van een andere enquête\rDoorgaan?");
    EXPECT_EQ(vanger.teksten[2], "Er zijn 0 personen toegevoegd");
    EXPECT_EQ(w.e->data->personen->Count(), 0);
}

TEST(Enqwebvensters, WebversieInEenMapMetVreemdBestand)
{
    QTemporaryDir map;
    webhulp::tweb w(false, false);
    w.e->bestandsnaam = map.filePath("proef.poll").toStdString();
    w.e->nietbewaard = 0;
    const QString web = map.filePath("web");
    QDir().mkpath(web);
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(web + "/notities.txt").open(QIODevice::WriteOnly);
    tmeldingvanger vanger;
    vanger.antwoorden = {mrYes, mrOk};
    // Set up before the command runs, since the command itself opens the dialog that this has to
    // fill in.
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<Tenqwebform*>(d);
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_NE(f, nullptr);
        f->mapveld->setText(web);
        f->OKBtn->click();
    });
    maakwebenquete(nullptr, *w.e);
    // At least two, as only the first text is pinned down; the size must be asserted before
    // indexing.
    ASSERT_GE(vanger.teksten.size(), 2u);
    EXPECT_EQ(vanger.teksten[0], "Map " + web.toStdString() + " is niet leeg.\r\nDeze bestanden blijven staan: notities.txt.\r\nDoorgaan?");
    // The chosen folder is kept in the survey, which therefore counts as changed.
    EXPECT_EQ(w.e->webmap, web.toStdString());
    EXPECT_TRUE(w.e->gewijzigd);
    EXPECT_TRUE(QFile::exists(web + "/index.php"));
    EXPECT_TRUE(QFile::exists(web + "/notities.txt"));
}
