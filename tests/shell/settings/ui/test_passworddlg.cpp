// The password dialog: two fields that must agree when a new password is
// set, and the asking loop that guards a profile list.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialooghulp.h"
#include "shell/settings/instellijst.h"
#include "shell/settings/ui/passworddlg.h"

TEST(PasswordDlg, NewPasswordsMustAgreeBeforeOkCloses)
{
    // Must exist before the first click on OK: it catches the message box, which would otherwise
    // wait for a user.
    tinstelmeldingvanger vanger;
    TPasswordDlg d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Invoer wachtwoord"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Geef wachwoord:"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Nogmaals"));
    EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Annuleren"));
    EXPECT_EQ(d.Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Edit1->echoMode(), QLineEdit::Password);
    d.toonbevestiging(true);
    d.show();

    d.Password->setText(QStringLiteral("Geheim1"));
    d.Edit1->setText(QStringLiteral("Geheim2"));
    d.OKBtn->click();
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(vanger.meldingen[0].tekst, "De teksten zijn niet gelijk");
    EXPECT_EQ(vanger.meldingen[0].type, mtWarning);
    EXPECT_EQ(vanger.meldingen[0].knoppen, TMsgDlgButtons(mbOK));
    // The dialog stays open after the warning, so the user can correct the second field.
    EXPECT_TRUE(d.isVisible());

    // Case counts too.
    d.Edit1->setText(QStringLiteral("geheim1"));
    d.OKBtn->click();
    EXPECT_EQ(vanger.meldingen.size(), 2u);
    EXPECT_TRUE(d.isVisible());

    d.Edit1->setText(QStringLiteral("Geheim1"));
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.wachtwoordtekst, "Geheim1");
    // Still two messages, from the two failed attempts; equal fields close the dialog without one.
    EXPECT_EQ(vanger.meldingen.size(), 2u);
}

TEST(PasswordDlg, TwoEmptyFieldsCloseWithAnEmptyPassword)
{
    tinstelmeldingvanger vanger;
    TPasswordDlg d;
    d.toonbevestiging(true);
    // Filled beforehand to show that OK replaces it, also with an empty text. Two empty fields
    // count as equal.
    d.wachtwoordtekst = "oud";
    d.show();
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.wachtwoordtekst, "");
    EXPECT_TRUE(vanger.meldingen.empty());
}

TEST(PasswordDlg, WithoutTheConfirmationOkTakesTheFieldAndCancelNothing)
{
    tinstelmeldingvanger vanger;
    TPasswordDlg d;
    d.toonbevestiging(false);
    d.show();
    EXPECT_FALSE(d.Edit1->isVisible());
    EXPECT_FALSE(d.Label2->isVisible());
    // Edit1 stays empty and so differs from the first field. OK closes all the same, because the
    // fields are not compared when the confirmation is hidden.
    d.Password->setText(QStringLiteral("abc"));
    d.OKBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.wachtwoordtekst, "abc");

    TPasswordDlg a;
    // Cancel must leave this value alone, and the two unequal fields below must not raise the
    // warning.
    a.wachtwoordtekst = "vooraf";
    a.show();
    a.Password->setText(QStringLiteral("x"));
    a.Edit1->setText(QStringLiteral("y"));
    a.CancelBtn->click();
    EXPECT_EQ(a.result(), QDialog::Rejected);
    EXPECT_EQ(a.wachtwoordtekst, "vooraf");
    EXPECT_TRUE(vanger.meldingen.empty());
}

TEST(PasswordDlg, AskingRepeatsAfterAWrongPasswordUntilMatchOrCancel)
{
    tinstellijst lijst;
    EXPECT_TRUE(vraagwachtwoord(lijst)); // no password: no dialog at all
    lijst.zetwachtwoord("Geheim");

    // Makes an action that types a text and presses OK. An ASSERT inside it leaves that action,
    // not the whole test.
    auto typ = [](const char* tekst) {
        return [tekst](QDialog* d) {
            auto* p = qobject_cast<TPasswordDlg*>(d);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->Edit1->isHidden());
            p->Password->setText(QString::fromUtf8(tekst));
            p->OKBtn->click();
        };
    };
    {
        // Has to run before the question is asked: vraagwachtwoord waits in the modal dialog, and
        // the timer of the player carries out the actions meanwhile.
        tinsteldialoogspeler speler;
        bool melding = false, leeg = false;
        // The second action first notes what the dialog shows after the wrong password, a visible
        // message and an emptied field, and then types the right one. The notes are needed because
        // the dialog is gone once the call returns.
        speler.acties = {typ("geheim"), [&](QDialog* d) {
                             auto* p = qobject_cast<TPasswordDlg*>(d);
                             melding = p->melding->isVisible();
                             leeg = p->Password->text().isEmpty();
                             typ("Geheim")(d);
                         }};
        EXPECT_TRUE(vraagwachtwoord(lijst));
        EXPECT_TRUE(melding);
        EXPECT_TRUE(leeg);
        // A dialog after the right password would have been counted here.
        EXPECT_EQ(speler.ongevraagd, 0);
    }
    {
        tinsteldialoogspeler speler;
        // The blank at the end makes the password wrong, so the question comes back and Cancel
        // ends it with false.
        speler.acties = {typ("Geheim "), [](QDialog* d) { qobject_cast<TPasswordDlg*>(d)->CancelBtn->click(); }};
        EXPECT_FALSE(vraagwachtwoord(lijst));
        // Both actions are used up, so the dialog was answered twice.
        EXPECT_TRUE(speler.acties.empty());
    }
}
