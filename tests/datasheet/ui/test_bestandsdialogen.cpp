/*
 * Two of these tests hand a name straight to controleernaam, which takes it by reference and may
 * add an extension, so the name is set anew after a rewrite. Two others run Execute, once with an
 * answer function in place of the dialog and once with the dialog itself, filled in by a prepared
 * action. The dialogs are shared and kept, so a folder, name or filter index set in one test is
 * still there in the next.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "output/ui/bestandsdialogen.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

namespace {

// One byte is enough to make the file exist. A failed ASSERT leaves just this helper, not the
// calling test.
void maakbestand(const QString& naam)
{
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(Bestandsdialogen, TheSharedDialogsHaveTheirFiltersAndExtensions)
{
    Tdialogform& d = dialogform();
    EXPECT_EQ(&d, &dialogform());
    EXPECT_EQ(d.qbxSaveDialog.filter, "Quibex-bestanden(*.qbx)|*.qbx");
    EXPECT_EQ(d.qbxOpenDialog.filter, "QUIBEX bestanden(*.QBX)|*.qbx");
    EXPECT_EQ(d.txtOpenDialog.filter, "ASCII-files |*.txt;*.dat;*.asc;*.csv|any file|*.*");
    EXPECT_EQ(d.txtSaveDialog.filter, "ASCII bestanden|*.txt|alle bestanden|*.*");
    EXPECT_EQ(d.SaveDialog1.filter, "BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg");
    EXPECT_EQ(d.jsonSaveDialog.filter, "*.json|*.json");
    const std::pair<const tbestandsdialoog*, const char*> extensies[] = {
        {&d.qbxSaveDialog, "qbx"}, {&d.qbxOpenDialog, "qbx"}, {&d.txtOpenDialog, "txt"},
        {&d.txtSaveDialog, "txt"}, {&d.SaveDialog1, "jpg"},   {&d.jsonSaveDialog, "json"},
    };
    for (const auto& [dlg, ext] : extensies)
        EXPECT_EQ(dlg->standaardextensie, ext) << dlg->naam;
}

TEST(Bestandsdialogen, ChosenNamesAreChecked)
{
    QTemporaryDir map;
    const QString bestaand = map.filePath("oud.qbx");
    maakbestand(bestaand);
    Tdialogform& d = dialogform();
    tmeldingvanger vanger;

    // An existing data file is only overwritten after confirmation.
    std::string naam = bestaand.toStdString();
    // The answer is queued before the call because the check itself asks the question. No refuses
    // the name; Yes, further on, lets the same name through.
    vanger.antwoorden = {mrNo};
    EXPECT_FALSE(d.qbxSaveDialog.controleernaam(naam));
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(vanger.meldingen[0].type, mtConfirmation);
    vanger.antwoorden = {mrYes};
    EXPECT_TRUE(d.qbxSaveDialog.controleernaam(naam));

    // Opening refuses a file that does not exist; the default extension is added first.
    naam = map.filePath("oud").toStdString();
    // No file is called just "oud", so this passes because the extension is added before the
    // search, and naam comes back as the path of oud.qbx.
    EXPECT_TRUE(d.qbxOpenDialog.controleernaam(naam));
    EXPECT_EQ(naam, bestaand.toStdString());
    naam = map.filePath("weg.qbx").toStdString();
    EXPECT_FALSE(d.qbxOpenDialog.controleernaam(naam));
    naam = map.filePath("weg.txt").toStdString();
    EXPECT_FALSE(d.txtOpenDialog.controleernaam(naam));
    // A file without an extension is opened by its own name, in every open dialog.
    const QString kaal = map.filePath("gegevens");
    maakbestand(kaal);
    for (const tbestandsdialoog* dlg : {&d.qbxOpenDialog, &d.txtOpenDialog}) {
        naam = kaal.toStdString();
        EXPECT_TRUE(dlg->controleernaam(naam)) << dlg->naam;
        EXPECT_EQ(naam, kaal.toStdString()) << dlg->naam;
    }
    // Saving still gives such a name the extension.
    naam = kaal.toStdString();
    EXPECT_TRUE(d.txtSaveDialog.controleernaam(naam));
    EXPECT_EQ(naam, kaal.toStdString() + ".txt");

    // A picture typed without an extension becomes a JPEG, whichever filter shows.
    naam = map.filePath("plaatje").toStdString();
    d.SaveDialog1.filterindex = 0;
    EXPECT_TRUE(d.SaveDialog1.controleernaam(naam));
    EXPECT_EQ(naam, map.filePath("plaatje.jpg").toStdString());

    // Addresses only where the dialog takes them.
    naam = "http://127.0.0.1/a.qbx";
    EXPECT_TRUE(d.qbxOpenDialog.controleernaam(naam));
    naam = "http://127.0.0.1/a.qbx";
    EXPECT_FALSE(d.qbxSaveDialog.controleernaam(naam));
}

TEST(Bestandsdialogen, AReadOnlyFileCannotBeChosenToSaveOver)
{
    QTemporaryDir map;
    const QString naam = map.filePath("vast.qbx");
    maakbestand(naam);
    QFile::setPermissions(naam, QFile::ReadOwner | QFile::ReadUser);
    // Permissions do not hold back an account such as root, for which isWritable stays true; the
    // refusal cannot be provoked there.
    if (QFileInfo(naam).isWritable())
        GTEST_SKIP() << "this user may write read-only files";
    tmeldingvanger vanger;
    std::string n = naam.toStdString();
    EXPECT_FALSE(dialogform().qbxSaveDialog.controleernaam(n));
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_NE(vanger.meldingen[0].tekst.find("alleen-lezen"), std::string::npos);
}

TEST(Bestandsdialogen, ADialogRemembersWhereItEnded)
{
    QTemporaryDir map;
    tbestandsdialoog& d = dialogform().txtSaveDialog;
    const std::string gekozen = map.filePath("uit").toStdString();
    zetbestandsantwoord([&](tbestandsdialoog& dlg) {
        dlg.FileName = gekozen;
        return true;
    });
    tmeldingvanger vanger;
    const bool ok = d.Execute();
    // The answer function refers to locals of this test. It is removed before the ASSERT, since a
    // failure there returns at once and would leave it in place for later tests.
    zetbestandsantwoord(nullptr);
    ASSERT_TRUE(ok);
    // Execute applies the extension rule as well: "uit" ends as uit.txt, and its folder becomes
    // the dialog's start folder.
    EXPECT_EQ(d.FileName, gekozen + ".txt");
    EXPECT_EQ(d.InitialDir, map.path().toStdString());
}

// Through the dialog itself: a name typed without an extension reaches the
// checks as typed, so the file is opened.
TEST(Bestandsdialogen, AFileWithoutAnExtensionOpensFromTheDialog)
{
    QTemporaryDir map;
    const QString kaal = map.filePath("gegevens");
    maakbestand(kaal);
    tmeldingvanger vanger;
    tbestandsdialoog& dlg = dialogform().txtOpenDialog;
    // The shared dialog may still hold a folder and name from an earlier use; the bare name typed
    // below is looked up in this folder.
    dlg.InitialDir = map.path().toStdString();
    dlg.FileName.clear();
    bijdialoog([](QDialog* d) {
        // This is the name line of Qt's own file dialog; a native dialog has no such child widget.
        auto* regel = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(regel, nullptr);
        regel->setText(QStringLiteral("gegevens"));
        d->accept();
        // A dialog that refuses the name stays open after accept and Execute would go on waiting;
        // the reject ends it, so the test fails instead of hanging.
        if (d->isVisible())
            d->reject();  // the name was refused
    });
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, kaal.toStdString());
    EXPECT_TRUE(vanger.meldingen.empty());
}
