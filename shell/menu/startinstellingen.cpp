#include "shell/menu/startinstellingen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/taal.h"
#include "shell/settings/instellijst.h"

namespace {

tinstellingeneditor& editor()
{
    static tinstellingeneditor e;
    return e;
}

bool wachtwoordgoed()
{
    if (!profielen || !profielen->heeftwachtwoord())
        return true;
    Twachtwoorddialoog vraag(QApplication::activeWindow());
    for (;;) {
        if (vraag.exec() != QDialog::Accepted)
            return false;
        if (profielen->wachtwoordklopt(vraag.Password->text().toStdString()))
            return true;
        vraag.opnieuw();
    }
}

} // namespace

Twachtwoorddialoog::Twachtwoorddialoog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Invoer wachtwoord"));
    setModal(true);
    auto* label = new QLabel(QStringLiteral("Geef wachtwoord:"));
    Password = new QLineEdit;
    Password->setEchoMode(QLineEdit::Password);
    Password->setMinimumWidth(220);
    label->setBuddy(Password);
    melding = new QLabel(QStringLiteral("Dit wachtwoord klopt niet. Probeer het opnieuw."));
    melding->setStyleSheet(QStringLiteral("color: #C00000"));
    melding->hide();
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    auto* alles = new QVBoxLayout(this);
    alles->addWidget(label);
    alles->addWidget(Password);
    alles->addWidget(melding);
    alles->addLayout(knoppen);
}

void Twachtwoorddialoog::opnieuw()
{
    Password->clear();
    melding->show();
    Password->setFocus();
}

void zetinstellingeneditor(tinstellingeneditor e) { editor() = std::move(e); }

void startinstellingen()
{
    if (!wachtwoordgoed())
        return;
    if (editor()) {
        editor()();
        return;
    }
    TaalMessageDlg("De instellingen kunnen in een volgende versie van Quibex hier worden aangepast.", "",
                   mtInformation, mbOK);
}
