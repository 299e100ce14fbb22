/*
 * Asks for a password in a modal dialog and checks it against the settings list. vraagwachtwoord
 * shows the same TPasswordDlg until the password matches or the user cancels; done leaves the
 * typed text in wachtwoordtekst, and opnieuw prepares the dialog for the next try. A second field
 * for typing the password twice counts only while it is not hidden, which toonbevestiging
 * controls.
 */
#include "shell/settings/ui/passworddlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/taal.h"
#include "shell/settings/instellijst.h"

TPasswordDlg::TPasswordDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Invoer wachtwoord"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Geef wachwoord:"));
    Password = new QLineEdit;
    Password->setEchoMode(QLineEdit::Password);
    Password->setMinimumWidth(220);
    Label1->setBuddy(Password);
    Label2 = new QLabel(QStringLiteral("Nogmaals"));
    Edit1 = new QLineEdit;
    Edit1->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(Edit1);
    melding = new QLabel(QStringLiteral("Dit wachtwoord klopt niet. Probeer het opnieuw."));
    melding->setStyleSheet(QStringLiteral("color: #C00000"));
    // An explicit hide holds when the dialog itself is shown, so the message stays away until
    // opnieuw shows it.
    melding->hide();

    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* velden = new QGridLayout;
    velden->addWidget(Label1, 0, 0);
    velden->addWidget(Password, 0, 1);
    velden->addWidget(Label2, 1, 0);
    velden->addWidget(Edit1, 1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(velden);
    alles->addWidget(melding);
    alles->addLayout(knoppen);
    // Ties the window to its contents: it shrinks or grows when the second field or the message is
    // hidden or shown.
    alles->setSizeConstraint(QLayout::SetFixedSize);
}

void TPasswordDlg::toonbevestiging(bool tonen)
{
    Label2->setVisible(tonen);
    Edit1->setVisible(tonen);
}

void TPasswordDlg::opnieuw()
{
    Password->clear();
    melding->show();
    Password->setFocus();
}

void TPasswordDlg::done(int resultaat)
{
    if (resultaat == QDialog::Accepted) {
        // Filled before the comparison, so it can hold a refused text; use it only after exec has
        // returned Accepted.
        wachtwoordtekst = Password->text().toStdString();
        // isHidden, not isVisible: the check holds before the dialog is shown too.
        if (!Edit1->isHidden() && Edit1->text() != Password->text()) {
            TaalMessageDlg("De teksten zijn niet gelijk", "", mtWarning, mbOK);
            // Leaving without QDialog::done keeps the dialog open with both texts in place.
            return;
        }
    }
    QDialog::done(resultaat);
}

bool vraagwachtwoord(const tinstellijst& lijst, QWidget* owner)
{
    if (!lijst.heeftwachtwoord())
        return true;
    TPasswordDlg vraag(owner);
    vraag.toonbevestiging(false);
    for (;;) {
        // Escape and closing the window also count as cancelling.
        if (vraag.exec() != QDialog::Accepted)
            return false;
        if (lijst.wachtwoordklopt(vraag.wachtwoordtekst))
            return true;
        vraag.opnieuw();
    }
}
