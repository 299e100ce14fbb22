/*
 * Completes the shared urn window for draws with or without replacement by adding its own controls
 * to the rows the base class sets up. The constructor fills the controls from the urn, copies the
 * settled values back, builds the tree and clears bezig_ last, so that setting up causes no
 * rebuild or drawing. After that a change to the tree itself runs bouw before tekenvaas, while the
 * table only needs tekenvaas.
 */
#include "modules/trees/ui/scrollteken.h"
#include "modules/trees/ui/vaasform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "modules/gedeeld/ui/keuzepaar.h"
#include "modules/trees/ui/matchform.h"

Tvaasform::Tvaasform(QWidget* ouder)
    : tvaasvenster(ouder, "Vaasmodel: Met terugleggen", "Aantal ballen in de vaas", "Ballen pakken", "Aantal ballen")
{
    trekrij->addWidget(
        maakkeuzepaar(GroupBox1, Qt::Vertical, "Met terugleggen", RadioButton1, "Zonder terugleggen", RadioButton2));
    RadioButton1->setChecked(true);

    CheckBox3 = new QCheckBox(QStringLiteral("Tabel"), GroupBox3);
    beeldrij->addWidget(CheckBox3);
    beeldrij->addWidget(
        maakkeuzepaar(GroupBox3, Qt::Vertical, "Takken los", RadioButton6, "Takken samen", RadioButton7));

    Droomloting = new QPushButton(QStringLiteral("Droomloting"), this);
    // Index 2 comes after the title and the stretch, which puts the button just before "Uitvoer".
    knoppenrij->insertWidget(2, Droomloting);
    geenstandaardknoppen(this);

    tvaas& v = vaas();
    // bezig_ is still true here, so the spin edit's handler does not store this value; it is read
    // back from the control below, after the clamp to 1 up to 10000.
    toonvaas(v.aantaltrekkingen + 1);
    (v.takkensamen ? RadioButton7 : RadioButton6)->setChecked(true);
    // The window starts with one draw more than the document's default.
    v.aantaltrekkingen = LMDSpinEdit1->value();
    v.kansbijtak = CheckBox1->isChecked();
    v.kansbijknoop = CheckBox2->isChecked();
    v.terugleggen = RadioButton1->isChecked();
    v.bouw();
    zettitel();

    // One connection serves both choices, because toggled also fires when RadioButton1 is switched
    // off.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] {
        if (bezig_)
            return;
        zettitel();
        vaas().terugleggen = RadioButton1->isChecked();
        vaas().bouw();
        tekenvaas();
    });
    connect(RadioButton7, &QRadioButton::toggled, this, [this](bool samen) {
        if (bezig_ || vaas().takkensamen == samen)
            return;
        vaas().takkensamen = samen;
        vaas().bouw();
        tekenvaas();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool aan) {
        vaas().tabel = aan;
        tekenvaas();
    });
    connect(Droomloting, &QPushButton::clicked, this, [this] { droomloting(); });
    bezig_ = false;
}

void Tvaasform::zettitel()
{
    titellabel->setText(RadioButton1->isChecked() ? QStringLiteral("Vaasmodel: Met terugleggen")
                                                  : QStringLiteral("Vaasmodel: Zonder terugleggen"));
}

void Tvaasform::droomloting()
{
    verdwijneditor();
    // It frees itself on closing; the guard frees it if it did not.
    QPointer<Tmatchform> m = new Tmatchform(this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->prepareform();
    m->exec();
    delete m.data();
}
