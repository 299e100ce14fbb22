/*
 * Lets the user choose one variable with class values and one with frequencies, and adds the
 * fitted result to the data set on OK. A choice stores the variable, then bereken renews uitkomst,
 * and then dosettings adapts the button and the memo; that order matters because dosettings reads
 * uitkomst. Before anything can be chosen, setup must be set and vullijsten called.
 */
#include "charts/ui/normaalbenaderingform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/knoppenrij.h"

Tdataplotnormalform::Tdataplotnormalform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("dataplotnormalform"));
    setWindowTitle(QStringLiteral("Normale verdeling"));
    resize(395, 247);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Benaderen met normale verdeling")));
    auto* keuze = new QGridLayout;
    keuze->addWidget(new QLabel(QStringLiteral("Waarnemingsgetallen")), 0, 0);
    keuze->addWidget(new QLabel(QStringLiteral("Frequentie")), 0, 1);
    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;
    keuze->addWidget(ComboBox1, 1, 0);
    keuze->addWidget(ComboBox2, 1, 1);
    l->addLayout(keuze);
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->hide();
    l->addWidget(Memo1, 1);
    QHBoxLayout* knoppen = knoppenrij({}, {{CancelBtn, "Annuleren"}, {helpbtn, "&Help"}, {OKBtn, "OK"}}, 1);
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);
    l->addLayout(knoppen);
    StatusBar1 = voegstatusbalktoe(l);
    // The activated signal comes from a choice by the user only, so refilling the lists in
    // vullijsten does not start a calculation.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpbtn, &QPushButton::clicked, this, [] { toonhelp(315); });
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void Tdataplotnormalform::vullijsten(tsetup& d)
{
    tkeuzelijst lijst;
    d.vulvariabelenlijst(lijst, true, 3, typenumeriek);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->clear();
        // The item carries the bare pointer, which the change handlers cast back; it is valid only
        // as long as the variable itself exists.
        for (const tkeuze& k : lijst)
            c->addItem(QString::fromStdString(k.naam), QVariant::fromValue(static_cast<void*>(k.variabele)));
        // Adding to an empty box selects its first item; -1 undoes that, so nothing counts as
        // chosen until the user picks.
        c->setCurrentIndex(-1);
    }
}

void Tdataplotnormalform::ComboBox1Change()
{
    waardevariabele = static_cast<tvariabele*>(ComboBox1->currentData().value<void*>());
    bereken();
    dosettings();
}

void Tdataplotnormalform::ComboBox2Change()
{
    frequentievariabele = static_cast<tvariabele*>(ComboBox2->currentData().value<void*>());
    bereken();
    dosettings();
}

void Tdataplotnormalform::bereken()
{
    // Without a data set the result is a default one; a valid result clears the status bar,
    // another shows its error text.
    uitkomst = setup ? berekennormaalbenadering(*setup, waardevariabele, frequentievariabele) : tnormaalbenadering{};
    StatusBar1->showMessage(uitkomst.geldig ? QString() : QString::fromStdString(uitkomst.fout));
}

void Tdataplotnormalform::dosettings()
{
    // One chosen variable is not enough: OK needs both and a valid result, while the memo already
    // appears with the class values alone.
    OKBtn->setEnabled(waardevariabele && frequentievariabele && uitkomst.geldig);
    Memo1->setVisible(waardevariabele != nullptr);
    Memo1->clear();
    if (!waardevariabele)
        return;
    Memo1->appendPlainText(QStringLiteral("Intervallen"));
    Memo1->appendPlainText(QString::fromStdString(uitkomst.intervallen));
}

void Tdataplotnormalform::OKBtnClick()
{
    if (!setup || !voegnormaalbenaderingtoe(*setup, waardevariabele, frequentievariabele))
        return;
    // The lists held the old variables: the new layout replaced them.
    vullijsten(*setup);
    bereken();
    dosettings();
    // The value 1 equals QDialog::Accepted, so exec reports success.
    done(1);
}
