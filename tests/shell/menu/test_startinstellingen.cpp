// The way into the settings editor and the about box.
#include "menuhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/menu/aboutbox.h"
#include "shell/settings/startstaat.h"
#include "shell/settings/ui/passworddlg.h"
#include "shell/settings/ui/settingsform.h"

namespace {

// Finds a button by its full text, which in Qt includes any & mnemonic, and gives nullptr when no
// button matches.
QPushButton* knop(QDialog* d, const QString& tekst)
{
    for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

// Answers the password question the way a user does, by typing and clicking OK. A failed ASSERT
// returns from this helper only, so the calling handler carries on after it.
void geefwachtwoord(QDialog* d, const QString& tekst)
{
    auto* vraag = qobject_cast<TPasswordDlg*>(d);
    ASSERT_NE(vraag, nullptr);
    EXPECT_EQ(vraag->Password->echoMode(), QLineEdit::Password);
    // isHidden looks at the widget's own hidden state, so it does not pass merely because the
    // dialog around it is not shown yet.
    EXPECT_TRUE(vraag->Edit1->isHidden());
    vraag->Password->setText(tekst);
    vraag->OKBtn->click();
}

} // namespace

// Puts a counter in the place of the settings editor, so a test can tell from editor whether and
// how often startinstellingen got past the password. The two file names are saved and put back
// because the tests overwrite them.
class Instellingen : public MenuTest {
protected:
    tinstellijst lijst;
    int editor = 0;
    std::string oudinstellingen, oudsettings;

    void SetUp() override
    {
        MenuTest::SetUp();
        oudinstellingen = instellingenbestand;
        oudsettings = settingsbestand;
        profielen = &lijst;
        actiefprofiel = lijst.Items(0);
        // The callback captures this, so it may be called only while the fixture exists.
        zetinstellingeneditor([this] { ++editor; });
    }

    void TearDown() override
    {
        instellingenbestand = oudinstellingen;
        settingsbestand = oudsettings;
        MenuTest::TearDown();
    }
};

TEST_F(Instellingen, WithoutAPasswordTheEditorOpensAtOnceOnTheStartFile)
{
    instellingenbestand = "/scholen/klas.ini";
    settingsbestand = "ander.ini";
    // With no password set no dialog handler is needed. The start file replaces "ander.ini" as the
    // file to edit.
    startinstellingen();
    EXPECT_EQ(editor, 1);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(settingsbestand, "/scholen/klas.ini");

    // The editor cannot save to an address: it keeps its own file name.
    instellingenbestand = "HTTPS://school.example/klas.ini";
    settingsbestand = "lokaal.ini";
    // The scheme is recognised in capitals too. The start file name is emptied and "lokaal.ini"
    // stays, where the first call overwrote the name.
    startinstellingen();
    EXPECT_EQ(editor, 2);
    EXPECT_TRUE(instellingenbestand.empty());
    EXPECT_EQ(settingsbestand, "lokaal.ini");
}

TEST_F(Instellingen, AWrongPasswordIsAskedAgainUntilItMatches)
{
    lijst.zetwachtwoord("Geheim");
    QString titel;
    bool tweedekeer = false, meldingzichtbaar = false;
    // The handler is set before startinstellingen, which returns only when the dialogs are done;
    // that is why the captured locals can be checked straight after the call.
    bijdialoog([&](QDialog* d) {
        titel = d->windowTitle();
        EXPECT_NE(knop(d, QStringLiteral("Annuleren")), nullptr);
        // Passwords compare with regard to case.
        geefwachtwoord(d, QStringLiteral("geheim"));
        // The handler for the repeated question is set from inside the first one, because control
        // does not come back to the test body between the two dialogs.
        bijdialoog([&](QDialog* d2) {
            tweedekeer = true;
            // Both checks come before the second answer is typed: the message must be showing and
            // the rejected text must be gone.
            meldingzichtbaar = qobject_cast<TPasswordDlg*>(d2)->melding->isVisible();
            EXPECT_TRUE(qobject_cast<TPasswordDlg*>(d2)->Password->text().isEmpty());
            geefwachtwoord(d2, QStringLiteral("Geheim"));
        });
    });
    startinstellingen();
    EXPECT_EQ(titel, QStringLiteral("Invoer wachtwoord"));
    EXPECT_TRUE(tweedekeer);
    EXPECT_TRUE(meldingzichtbaar);
    // Two questions lead to one opening of the editor, so the wrong answer did not count.
    EXPECT_EQ(editor, 1);
}

TEST_F(Instellingen, CancelReturnsToTheMenuWithoutTheEditor)
{
    lijst.zetwachtwoord("Geheim");
    auto m = maakmenu(0);
    // The handler must be waiting before the click, since the profile button on level 0 brings up
    // the password question.
    bijdialoog([&](QDialog* d) { knop(d, QStringLiteral("Annuleren"))->click(); });
    klikknop(*m, Tmenuform::knopprofiel);
    EXPECT_EQ(editor, 0);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->niveau, 0);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Instellingen, TheRealEditorOpensOnlyAfterTheRightPassword)
{
    // An empty function takes the counter from SetUp away, so that Tsettingsform1 itself opens.
    zetinstellingeneditor({});
    lijst.zetwachtwoord("Geheim");
    instellingenbestand = "/scholen/klas.ini";

    // Wrong, then Cancel: no editor.
    bool editorgezien = false;
    bijdialoog([&](QDialog* d) {
        geefwachtwoord(d, QStringLiteral("Fout"));
        bijdialoog([&](QDialog* d2) {
            // After a wrong password the next dialog must be something other than the editor, so
            // the cast has to give nullptr. Rejecting it ends the call with the start file
            // unchanged.
            editorgezien = qobject_cast<Tsettingsform1*>(d2) != nullptr;
            d2->reject();
        });
    });
    startinstellingen();
    EXPECT_FALSE(editorgezien);
    EXPECT_EQ(instellingenbestand, "/scholen/klas.ini");

    // Right: the editor, on the start-up file; after OK its file is the start-up file.
    QString titel;
    bijdialoog([&](QDialog* d) {
        geefwachtwoord(d, QStringLiteral("Geheim"));
        bijdialoog([&](QDialog* d2) {
            auto* f = qobject_cast<Tsettingsform1*>(d2);
            ASSERT_NE(f, nullptr);
            // The title is read before settingsbestand changes, so it shows the start file, by
            // name and without its folder.
            titel = f->windowTitle();
            // Stands for choosing another file in the editor; the OK click then has to carry this
            // name over to instellingenbestand.
            settingsbestand = "/scholen/nieuw.ini";
            f->BitBtn1->click();
        });
    });
    startinstellingen();
    EXPECT_EQ(titel, QStringLiteral("Instellingen  klas.ini"));
    EXPECT_EQ(instellingenbestand, "/scholen/nieuw.ini");
    EXPECT_TRUE(meldingen.empty());
    EXPECT_TRUE(profielen->wachtwoordklopt("Geheim"));
}

TEST_F(MenuTest, InfoShowsTheAboutBox)
{
    auto m = maakmenu(0);
    QString titel;
    QStringList teksten, groepen;
    bool dicht = false;
    bijdialoog([&](QDialog* d) {
        titel = d->windowTitle();
        for (auto* l : d->findChildren<QLabel*>())
            teksten << l->text();
        for (auto* g : d->findChildren<QGroupBox*>())
            groepen << g->title();
        QPushButton* sluit = knop(d, QStringLiteral("Sluit"));
        ASSERT_NE(sluit, nullptr);
        sluit->click();
        // Read inside the handler, where d is still known to exist.
        dicht = !d->isVisible();
    });
    klikknop(*m, Tmenuform::knopinfo);
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_TRUE(teksten.contains(QStringLiteral("Quibex")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("beta versie 6")));
    // Comparing whole lists also proves that the box has exactly one group box, while the label
    // checks above allow other labels.
    EXPECT_EQ(groepen, QStringList{QStringLiteral("Systeem voorkeuren")});
    EXPECT_TRUE(dicht);
    EXPECT_TRUE(m->isVisible());
    // The box shows the program's icon.
    TAboutBox doos;
    bool icoon = false;
    // One label with a picture is enough; a label without one returns a null pixmap. The box is
    // only constructed here, not shown.
    for (auto* l : doos.findChildren<QLabel*>())
        icoon = icoon || !l->pixmap().isNull();
    EXPECT_TRUE(icoon);
}
