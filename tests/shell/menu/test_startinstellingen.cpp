// The way into the settings editor and the about box.
#include "menuhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/menu/aboutbox.h"

namespace {

QPushButton* knop(QDialog* d, const QString& tekst)
{
    for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

void geefwachtwoord(QDialog* d, const QString& tekst)
{
    auto* veld = d->findChild<QLineEdit*>();
    ASSERT_NE(veld, nullptr);
    EXPECT_EQ(veld->echoMode(), QLineEdit::Password);
    veld->setText(tekst);
    ASSERT_NE(knop(d, QStringLiteral("OK")), nullptr);
    knop(d, QStringLiteral("OK"))->click();
}

} // namespace

class Instellingen : public MenuTest {
protected:
    tinstellijst lijst;
    int editor = 0;

    void SetUp() override
    {
        MenuTest::SetUp();
        profielen = &lijst;
        zetinstellingeneditor([this] { ++editor; });
    }
};

TEST_F(Instellingen, WithoutAPasswordTheEditorOpensAtOnce)
{
    startinstellingen();
    EXPECT_EQ(editor, 1);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Instellingen, AWrongPasswordIsAskedAgainUntilItMatches)
{
    lijst.zetwachtwoord("Geheim");
    QString titel;
    bool tweedekeer = false, meldingzichtbaar = false;
    bijdialoog([&](QDialog* d) {
        titel = d->windowTitle();
        EXPECT_NE(knop(d, QStringLiteral("Annuleren")), nullptr);
        // Passwords compare with regard to case.
        geefwachtwoord(d, QStringLiteral("geheim"));
        bijdialoog([&](QDialog* d2) {
            tweedekeer = true;
            meldingzichtbaar = d2->findChild<QLabel*>() && d2->findChildren<QLabel*>().last()->isVisible();
            EXPECT_TRUE(d2->findChild<QLineEdit*>()->text().isEmpty());
            geefwachtwoord(d2, QStringLiteral("Geheim"));
        });
    });
    startinstellingen();
    EXPECT_EQ(titel, QStringLiteral("Invoer wachtwoord"));
    EXPECT_TRUE(tweedekeer);
    EXPECT_TRUE(meldingzichtbaar);
    EXPECT_EQ(editor, 1);
}

TEST_F(Instellingen, CancelReturnsToTheMenuWithoutTheEditor)
{
    lijst.zetwachtwoord("Geheim");
    auto m = maakmenu(0);
    bijdialoog([&](QDialog* d) { knop(d, QStringLiteral("Annuleren"))->click(); });
    klikknop(*m, Tmenuform::knopprofiel);
    EXPECT_EQ(editor, 0);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->niveau, 0);
    EXPECT_TRUE(meldingen.empty());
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
        dicht = !d->isVisible();
    });
    klikknop(*m, Tmenuform::knopinfo);
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_TRUE(teksten.contains(QStringLiteral("Quibex")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("beta versie 6")));
    EXPECT_EQ(groepen, QStringList{QStringLiteral("Systeem voorkeuren")});
    EXPECT_TRUE(dicht);
    EXPECT_TRUE(m->isVisible());
    // The box shows the program's icon.
    TAboutBox doos;
    bool icoon = false;
    for (auto* l : doos.findChildren<QLabel*>())
        icoon = icoon || !l->pixmap().isNull();
    EXPECT_TRUE(icoon);
}
