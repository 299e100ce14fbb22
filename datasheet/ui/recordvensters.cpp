/*
 * Builds three small dialogs and draws the sample that one of them asks for. A caller sets the
 * limits first, with zetbereik or with omvang followed by prepareform, runs the dialog and then
 * reads van and tot or gekozen. Both number dialogs read their fields through leestelveld and stay
 * open when that gives no number. toonsteekproef takes the chosen size, draws from the current
 * data set and hands the result to a sheet of its own. The memo dialog leaves its text in Memo1
 * for the caller.
 */
#include "datasheet/ui/recordvensters.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/recordcommando.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/overdracht.h"
#include "datasheet/ui/telveld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"

TDeleterecform::TDeleterecform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Verwijderen records"));
    resize(309, 185);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The limits 1 to 1000 are provisional; zetbereik replaces them with the real number of
    // records.
    RVSpinEdit1 = maaktelveld(this, 1, 1000, 1);
    RVSpinEdit1->setObjectName(QStringLiteral("RVSpinEdit1"));
    RVSpinEdit2 = maaktelveld(this, 1, 1000, 1);
    RVSpinEdit2->setObjectName(QStringLiteral("RVSpinEdit2"));
    f->addRow(QStringLiteral("Vanaf recordnummer"), RVSpinEdit1);
    f->addRow(QStringLiteral("Tot en met recordnummer"), RVSpinEdit2);
    l->addLayout(f);
    l->addStretch();
    voegokannuleertoe(l, OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDeleterecform::zetbereik(int n, int eerste, int laatste)
{
    zettelveld(RVSpinEdit1, 1, n, eerste);
    zettelveld(RVSpinEdit2, 1, n, laatste);
}

// QDialog's accept() and reject() both end here, so the check holds however OK is given. Returning
// without calling QDialog::done keeps the dialog open; a cancel skips the reading altogether.
void TDeleterecform::done(int r)
{
    if (r == QDialog::Accepted) {
        // Records are deleted by these numbers: only as they were typed.
        const std::optional<int> a = leestelveld(RVSpinEdit1, "het eerste recordnummer");
        if (!a)
            return;
        const std::optional<int> b = leestelveld(RVSpinEdit2, "het laatste recordnummer");
        if (!b)
            return;
        // Stored after both fields have been read, so a refused second number does not leave half
        // a range behind.
        van = *a;
        tot = *b;
    }
    QDialog::done(r);
}

Tsteekproefform::Tsteekproefform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Steekproef trekken"));
    resize(411, 231);
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("De huidige omvang van het bestand is "));
    Label2 = new QLabel(QStringLiteral("De omvang van de steekproef is  "));
    LMDSpinEdit1 = maaktelveld(this, 1, 1, 1);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    l->addWidget(Label1);
    auto* rij = new QHBoxLayout;
    rij->addWidget(Label2);
    rij->addSpacing(10);
    rij->addWidget(LMDSpinEdit1);
    rij->addStretch();
    l->addLayout(rij);
    l->addStretch();
    voegokannuleertoe(l, OKBtn, CancelBtn, &HelpBtn);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(501); });
}

void Tsteekproefform::prepareform()
{
    Label1->setText(QStringLiteral("De huidige omvang van het bestand is ") + QString::number(omvang));
    // At least 1, so that the field's range and the clamp stay valid for an omvang of 0. With
    // omvang 40 a proposal of 50 becomes 40 and one of 0 becomes 1.
    const int n = std::max(1, omvang);
    zettelveld(LMDSpinEdit1, 1, n, std::clamp(steekproefvoorstel(omvang), 1, n));
}

void Tsteekproefform::OKBtnClick()
{
    const std::optional<int> n = leestelveld(LMDSpinEdit1, "de omvang van de steekproef");
    if (!n)
        return;
    // gekozen is set before accept(), because the caller reads it as soon as exec() returns.
    gekozen = *n;
    accept();
}

void toonsteekproef(QWidget* ouder, int n)
{
    tsetup* bron = huidigesetup;
    if (!bron)
        return;
    auto steekproef = treksteekproef(*bron, n);
    // Taken before the hand-over: after the std::move below steekproef is empty and can no longer
    // be asked for its count.
    const int getrokken = steekproef->personen->Count();
    tdatabladknoppen k;
    k.openenmogelijk = false;
    k.sluit = true;
    k.label2 = "Dit is de steekproef";
    k.caption = "Data analyse : " + steekproefcaption(getrokken, *bron);
    // The hand-over keeps the data set aside and makes it current again.
    toonindatablad(ouder, std::move(steekproef), k);
}

Tmaakmemoform::Tmaakmemoform(QWidget* ouder) : QDialog(ouder)
{
    resize(473, 317);
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    l->addWidget(Memo1, 1);
    OKBtn = new QPushButton(QStringLiteral("OK"));
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    l->addLayout(okannuleerrij(OKBtn, CancelBtn));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}
