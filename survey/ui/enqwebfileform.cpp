/*
 * Brings extra responses into a survey's data set through two modal dialogs. In the first the user
 * picks a website or a local file; OK hands that choice to importeerweb and shows the message it
 * returns. The second loads another survey file once its name is settled, compares its design with
 * the receiving survey, and on OK passes both data sets to koppeldata. toonwebimport and
 * toonkoppelen create the dialogs and must set the receiving survey before exec, because without
 * it OK imports or joins nothing.
 */
#include "survey/ui/enqwebfileform.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/taal.h"
#include "survey/document/enquete.h"
#include "survey/ui/dialoogknoppen.h"
#include "survey/ui/enqbestand.h"
#include "survey/web/enqkoppelen.h"
#include "survey/web/webantwoorden.h"

namespace enq {

namespace {

constexpr int ewf_help = 508;

void ewf_melding(const QString& t) { TaalMessageDlg(t.toStdString(), "", mtCustom, mbOK); }

// The field and the button belong to ouder and come back through the two references. The returned
// row has no parent until the caller adds it to a layout, which then owns it.
QHBoxLayout* ewf_bestandsveld(QWidget* ouder, QLineEdit*& veld, QPushButton*& blader)
{
    auto* rij = new QHBoxLayout;
    veld = new QLineEdit(ouder);
    blader = new QPushButton(QStringLiteral("..."), ouder);
    blader->setFixedWidth(30);
    rij->addWidget(veld, 1);
    rij->addWidget(blader);
    return rij;
}

} // namespace

Tenqwebfileform::Tenqwebfileform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Importeren data"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QVBoxLayout(this);
    auto* titel = new QLabel(QStringLiteral("Importeren van op het web ingevulde enquêtes"), this);
    QFont f = titel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titel->setFont(f);
    hoofd->addWidget(titel);
    RadioButton1 = new QRadioButton(QStringLiteral("Bestand op web"), this);
    RadioButton1->setChecked(true);
    hoofd->addWidget(RadioButton1);
    hoofd->addWidget(new QLabel(QStringLiteral("Naam website"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(380);
    hoofd->addWidget(Edit1);
    RadioButton2 = new QRadioButton(QStringLiteral("Lokaal bestand"), this);
    hoofd->addWidget(RadioButton2);
    hoofd->addWidget(new QLabel(QStringLiteral("Naam bestand"), this));
    hoofd->addLayout(ewf_bestandsveld(this, FilenameEdit1, bladerButton));
    CheckBox1 = new QCheckBox(QStringLiteral("Verwijder oude gegevens"), this);
    hoofd->addWidget(CheckBox1);
    const tdialoogknoppen knoppen = voegdialoogknoppentoe(this, hoofd, QStringLiteral("&Annuleren"));
    annuleerButton = knoppen.annuleer;
    OKButton = knoppen.ok;

    // The two radio buttons share a parent and so exclude each other: listening to one of them
    // catches a change in either direction.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { zetbronnen(); });
    connect(OKButton, &QPushButton::clicked, this, &Tenqwebfileform::OKButtonClick);
    connect(bladerButton, &QPushButton::clicked, this, [this] {
        // Static, so it is set up at the first click and shared by later dialogs; what it holds,
        // such as FileName, outlives this one.
        static tbestandsdialoog d = [] {
            tbestandsdialoog b;
            b.soort = tbestandsdialoog::openen;
            b.naam = "enqwebOpenDialog";
            b.filter = "*.txt|*.txt|*.*|*.*";
            b.bestandmoetbestaan = true;
            return b;
        }();
        if (d.Execute(this))
            FilenameEdit1->setText(QString::fromStdString(d.FileName));
    });
    zetbronnen();
}

void Tenqwebfileform::zetbronnen()
{
    const bool web = RadioButton1->isChecked();
    Edit1->setEnabled(web);
    FilenameEdit1->setEnabled(!web);
    bladerButton->setEnabled(!web);
}

void Tenqwebfileform::OKButtonClick()
{
    if (!enquete)
        return;
    twebimport bron;
    bron.lokaal = RadioButton2->isChecked();
    bron.bestand = FilenameEdit1->text();
    bron.site = Edit1->text().toStdString();
    bron.wisoud = CheckBox1->isChecked();
    // The function passed along lets importeerweb ask the user whether data of another survey may
    // come in; Yes, No and Cancel stay three separate answers.
    const twebimportuitkomst u = importeerweb(*enquete, bron, [] {
        switch (TaalMessageDlg("Deze data komt van een andere enquête\rDoorgaan?", "", mtWarning, mbYesNoCancel)) {
        case mrYes: return tvreemdkeuze::ja;
        case mrNo: return tvreemdkeuze::nee;
        // Anything other than Yes or No counts as cancelling.
        default: return tvreemdkeuze::annuleren;
        }
    });
    // The message appears on success and failure alike. After a failure the dialog stays open with
    // its fields filled, so the user can correct the source and try again.
    ewf_melding(u.melding);
    if (u.gelukt)
        accept();
}

Tenqkoppelform::Tenqkoppelform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Koppelen data enquetes"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QVBoxLayout(this);
    auto* tekst = new QLabel(QStringLiteral("Data van enquetes met dezelfde opzet kunnen worden gekoppeld. "
                                            "De ingevulde enquetes worden bijgevoegd. "),
                             this);
    tekst->setWordWrap(true);
    hoofd->addWidget(tekst);
    hoofd->addLayout(ewf_bestandsveld(this, FilenameEdit1, bladerButton));
    FilenameEdit1->setMinimumWidth(380);
    auto* knoppen = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    auto* annuleer = new QPushButton(QStringLiteral("Annuleren"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // Nothing is loaded yet; bestandgewijzigd switches OK on once a file of the same design is in.
    OKButton->setEnabled(false);
    knoppen->addWidget(help);
    knoppen->addStretch();
    knoppen->addWidget(annuleer);
    knoppen->addWidget(OKButton);
    hoofd->addLayout(knoppen);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(ewf_help); });
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &Tenqkoppelform::OKButtonClick);
    connect(FilenameEdit1, &QLineEdit::editingFinished, this, &Tenqkoppelform::bestandgewijzigd);
    connect(bladerButton, &QPushButton::clicked, this, [this] {
        std::string naam;
        if (kiesenquetebestand(this, naam)) {
            FilenameEdit1->setText(QString::fromStdString(naam));
            // setText does not emit editingFinished, which comes from Enter or a loss of focus, so
            // a browsed name has to start the load itself.
            bestandgewijzigd();
        }
    });
}

// Defined here because the header only declares tenquete, while destroying the unique_ptr needs
// the complete type.
Tenqkoppelform::~Tenqkoppelform() = default;

void Tenqkoppelform::bestandgewijzigd()
{
    // The earlier survey and its OK are dropped first, so that an empty name, a failed load or
    // another design cannot leave the previous file ready to be joined.
    andere.reset();
    OKButton->setEnabled(false);
    const std::string naam = FilenameEdit1->text().trimmed().toStdString();
    if (naam.empty())
        return;
    std::string fout;
    andere = tenquete::laad(naam, fout);
    if (!andere) {
        if (!fout.empty())
            TaalMessageDlg(fout, "", mtError, mbOK);
        return;
    }
    // The order matters: both data sets are known to exist before zelfdeopzet gets them by
    // reference.
    OKButton->setEnabled(enquete && enquete->data && andere->data && zelfdeopzet(*enquete->data, *andere->data));
}

void Tenqkoppelform::OKButtonClick()
{
    if (enquete && enquete->data && andere && andere->data)
        koppeldata(*enquete->data, *andere->data);
    accept();
}

void toonwebimport(QWidget* ouder, tenquete& e)
{
    // The dialog has WA_DeleteOnClose and deletes itself when exec ends, so d must not be used or
    // deleted afterwards.
    auto* d = new Tenqwebfileform(ouder);
    d->enquete = &e;
    d->Edit1->setText(QString::fromStdString(e.webadres));
    d->exec();
}

void toonkoppelen(QWidget* ouder, tenquete& e)
{
    // Without a data set there is nothing to append to, so no dialog opens.
    if (!e.data)
        return;
    auto* d = new Tenqkoppelform(ouder);
    d->enquete = &e;
    d->exec();
}

} // namespace enq
