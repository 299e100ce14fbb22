/*
 * Lets the user choose columns in two lists and one further variable in a combo box. The caller
 * fills both with vulbron and vulcombo, and reads gekozen and combovariabele afterwards. Each
 * fill, and each change of the combo box, ends in zetknoppen, which decides whether OK is
 * available.
 */
#include "datasheet/ui/zorovuzekiezer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/help.h"
#include "datasheet/ui/knoppenrij.h"

Tzorovuzekiezer::Tzorovuzekiezer(QWidget* ouder) : Ttweelijstenform(ouder, "Variabelen")
{
    setObjectName(QStringLiteral("zorovuzekiezer"));
    setWindowTitle(QStringLiteral("Selecteren van variabelen voor DATAPLOT"));
    HelpContext = 315;
    // No new label: Label7 is another pointer to the base form's label over the chosen list.
    Label7 = DstLabel;
    Label7->setText(QStringLiteral("Verticale as"));
    Label6 = new QLabel(QStringLiteral("Horizontale as"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    raster->addWidget(Label6, 2, 0);
    raster->addWidget(ComboBox1, 3, 0);
    QHBoxLayout* knoppen = knoppenrij({}, {{HelpBtn, "Help"}, {OKBtn, "OK"}, {CancelBtn, "Annuleren"}});
    OKBtn->setDefault(true);
    raster->addLayout(knoppen, 4, 0, 1, 3);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { zetknoppen(); });
}

// Also empties the chosen list, so an earlier selection does not survive a refill.
void Tzorovuzekiezer::vulbron(const tkeuzelijst& kandidaten)
{
    SrcList->clear();
    DstList->clear();
    for (const tkeuze& k : kandidaten)
        SrcList->addItem(maakkeuzeitem(k.naam, k.variabele));
    zetknoppen();
}

void Tzorovuzekiezer::vulcombo(const std::vector<std::pair<std::string, tvariabele*>>& items, int gekozen)
{
    ComboBox1->clear();
    // The pointer is stored as void*, and combovariabele must read it back as exactly that type.
    for (const auto& [naam, v] : items)
        ComboBox1->addItem(QString::fromStdString(naam), QVariant::fromValue(static_cast<void*>(v)));
    // An index out of range falls back to the first item: 5 with three items selects item 0.
    ComboBox1->setCurrentIndex(gekozen >= 0 && gekozen < ComboBox1->count() ? gekozen : 0);
    zetknoppen();
}

tvariabele* Tzorovuzekiezer::combovariabele() const
{
    return static_cast<tvariabele*>(ComboBox1->currentData().value<void*>());
}

std::vector<tvariabele*> Tzorovuzekiezer::gekozen() const { return keuzeobjecten<tvariabele>(*DstList); }

// Both conditions must hold. With minimumaantal 1, one chosen column and a combo item without a
// variable, OK is on only if combooptioneel is true.
void Tzorovuzekiezer::zetknoppen()
{
    Ttweelijstenform::zetknoppen();
    OKBtn->setEnabled(DstList->count() >= minimumaantal && (combooptioneel || combovariabele()));
}
