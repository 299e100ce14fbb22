/*
 * Obtains the four bounds that divide a variable into two groups. vraaggrenzen first tries the
 * value labels and only then runs Tsplitsform as a modal dialog with starting texts. The form
 * closes with OK only when leesgrenzen has accepted all four texts, so its grenzen may be used
 * only after Accepted.
 */
#include "analyses/ui/grenzenform.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "platform/taal.h"

Tsplitsform::Tsplitsform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QString::fromStdString(grenzencaption));
    // The bold font set on the dialog passes to its children; the labels are set back to normal
    // weight one by one below.
    QFont vet = font();
    vet.setBold(true);
    setFont(vet);

    auto* hoofd = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    hoofd->addLayout(raster);
    // Pointers to the members let one loop create the named edits. Label, text and edit of a bound
    // share the index 0 to 3, which edit() and the error handling count on.
    QLineEdit** edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
    QFont gewoon = font();
    gewoon.setBold(false);
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(QString::fromStdString(grenslabels[static_cast<size_t>(i)]), this);
        labels[i]->setFont(gewoon);
        labels[i]->setWordWrap(true);
        labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[i]->setMinimumWidth(180);
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setFixedWidth(90);
        labels[i]->setBuddy(*edits[i]);
        raster->addWidget(labels[i], i, 0);
        raster->addWidget(*edits[i], i, 1);
        raster->setRowMinimumHeight(i, 40);
    }

    auto* knoppen = new QHBoxLayout;
    hoofd->addSpacing(8);
    hoofd->addLayout(knoppen);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    CancelBtn = new QPushButton(QStringLiteral("&Annuleren"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    for (QPushButton* k : {HelpBtn, CancelBtn, OKBtn}) {
        k->setFixedSize(90, 27);
        k->setAutoDefault(false);
        knoppen->addWidget(k);
    }
    // Auto-default is off for all three buttons, so Enter in an edit means OK.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // HelpContext is read at the click, so a caller can still set it after construction.
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
}

QLineEdit* Tsplitsform::edit(int i) const
{
    switch (i) {
    case 0:
        return Edit1;
    case 1:
        return Edit2;
    case 2:
        return Edit3;
    // Every index other than 0, 1 and 2 ends up here; callers keep to 0 to 3.
    default:
        return Edit4;
    }
}

void Tsplitsform::zetteksten(const std::array<std::string, 4>& teksten)
{
    for (int i = 0; i < 4; ++i)
        edit(i)->setText(QString::fromStdString(teksten[static_cast<size_t>(i)]));
}

void Tsplitsform::OKBtnClick()
{
    std::array<std::string, 4> teksten;
    for (int i = 0; i < 4; ++i)
        teksten[static_cast<size_t>(i)] = edit(i)->text().toStdString();
    // Receives the index of the rejected text: with 2 the message quotes the third text and Edit3
    // gets the focus. If it stays -1, the dialog remains open without a message.
    int fout = -1;
    if (leesgrenzen(teksten, grenzen, &fout)) {
        accept();
        return;
    }
    if (fout >= 0) {
        TaalMessageDlg(grensmelding(fout, teksten[static_cast<size_t>(fout)]), "", mtWarning, mbOK);
        edit(fout)->setFocus();
        edit(fout)->selectAll();
    }
}

std::optional<tgrenzen> vraaggrenzen(QWidget* ouder, tsetup& d, tvariabele& v, bool ookcategorie, int help,
                                     const std::string& caption)
{
    // When the labels already give the groups, the user sees no dialog at all.
    if (std::optional<tgrenzen> g = grenzenuitlabels(v, ookcategorie))
        return g;
    Tsplitsform f(ouder);
    f.setWindowTitle(QString::fromStdString(caption));
    f.HelpContext = help;
    f.variabele = &v;
    f.zetteksten(grensstartteksten(d, v));
    if (f.exec() != QDialog::Accepted)
        return std::nullopt;
    return f.grenzen;
}
