/*
 * Lets the user set the maximum, minimum and step of an axis, each automatic or typed in. Typing
 * goes through leesin, which unticks the Auto box of that field and stores a readable number in
 * its member at once; ticking an Auto box empties its field again. OK ends in done, which reads
 * the fields once more and closes the dialog only when the values fit together. The fields start
 * empty: a value the caller put in a member is not shown, but it still counts when its field is
 * left blank.
 */
#include "charts/ui/asschaal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <tuple>

#include "core/numbertext.h"
#include "core/vars.h"
#include "datasheet/ui/knoppenrij.h"
#include "platform/taal.h"

Tschalen::Tschalen(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("schalen"));
    setFixedSize(304, 246);
    auto* raster = new QGridLayout(this);
    CBAutomatics = new QCheckBox(QStringLiteral("Automatisch"));
    raster->addWidget(CBAutomatics, 0, 0, 1, 3);
    const char* koppen[] = {"Maximum", "Minimum", "Toename"};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
    QCheckBox** autos[] = {&CBAutoMax, &CBAutoMin, &CBautoinc};
    // The arrays hold the addresses of the members, so one loop can make the three rows; row 0 is
    // taken by CBAutomatics, hence i + 1.
    for (int i = 0; i < 3; ++i) {
        raster->addWidget(new QLabel(QString::fromLatin1(koppen[i])), i + 1, 0);
        *edits[i] = new QLineEdit;
        raster->addWidget(*edits[i], i + 1, 1);
        *autos[i] = new QCheckBox(QStringLiteral("Auto"));
        raster->addWidget(*autos[i], i + 1, 2);
    }
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    raster->addLayout(knoppenrij({}, {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}}, 1), 4, 0, 1, 3);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    // textEdited reports only what the user types, so the clear() calls in this class do not lead
    // back into leesin.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
    connect(CBAutoMax, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan)
            Edit1->clear();
    });
    connect(CBAutoMin, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan)
            Edit2->clear();
    });
    connect(CBAutomatics, &QCheckBox::toggled, this, [this] { pasautomatischtoe(); });
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void Tschalen::pasautomatischtoe()
{
    const bool aan = CBAutomatics->isChecked();
    for (QCheckBox* b : {CBAutoMin, CBAutoMax, CBautoinc}) {
        b->setEnabled(!aan);
        if (aan)
            b->setChecked(true);
    }
    // Cleared here as well, because setChecked(true) on a box that was already ticked sends no
    // toggled signal.
    if (aan)
        for (QLineEdit* e : {Edit1, Edit2, Edit3})
            e->clear();
}

void Tschalen::leesin(QLineEdit* edit, QCheckBox* automatisch, double& waarde)
{
    const std::string tekst = edit->text().trimmed().toStdString();
    // An emptied field changes nothing: its Auto box keeps its state and the member its last
    // value.
    if (tekst.empty())
        return;
    automatisch->setChecked(false);
    automatisch->setEnabled(true);
    ext x;
    std::string melding;
    // A text that is no number leaves the value as it was.
    if (leesgetal(tekst, x, melding) && bruikbaar(x))
        waarde = static_cast<double>(x);
}

// Results other than 1, such as 2 from "Annuleren" or 0 from Escape, close the dialog without
// these checks.
void Tschalen::done(int r)
{
    if (r == 1 && !CBAutomatics->isChecked()) {
        auto weiger = [this](QLineEdit* e, const std::string& melding) {
            TaalMessageDlg(melding, "", mtWarning, mbOK);
            e->setFocus();
            e->selectAll();
        };
        const std::tuple<QLineEdit*, QCheckBox*, double*> velden[] = {
            {Edit1, CBAutoMax, &maximum}, {Edit2, CBAutoMin, &minimum}, {Edit3, CBautoinc, &toename}};
        for (const auto& [e, automatisch, waarde] : velden) {
            const std::string tekst = e->text().trimmed().toStdString();
            // A skipped field keeps the number its member already had, and the comparisons below
            // use that number.
            if (automatisch->isChecked() || tekst.empty())
                continue;
            ext x = 0;
            std::string melding;
            if (!leesgetal(tekst, x, melding) || !bruikbaar(x)) {
                weiger(e, tekst + " is geen correct getal.");
                return;
            }
            *waarde = static_cast<double>(x);
        }
        // Equal limits are refused too, for example 10 and 10. With either limit automatic there
        // is nothing to compare.
        if (!CBAutoMax->isChecked() && !CBAutoMin->isChecked() && !(minimum < maximum)) {
            weiger(Edit2, "Het minimum moet kleiner zijn dan het maximum.");
            return;
        }
        if (!CBautoinc->isChecked() && !(toename > 0)) {
            weiger(Edit3, "De toename moet groter zijn dan 0.");
            return;
        }
    }
    QDialog::done(r);
}

void Tschalen::Edit1Change() { leesin(Edit1, CBAutoMax, maximum); }
void Tschalen::Edit2Change() { leesin(Edit2, CBAutoMin, minimum); }
void Tschalen::Edit3Change() { leesin(Edit3, CBautoinc, toename); }
