/*
 * Runs the two-list variable picker and sets it up for its two uses. A role first sets the
 * captions, the help page and the conditions for OK; then the left list is filled and after it the
 * drop-down list. Changes in the choice come together in SetButtons, which decides whether OK is
 * available and refreshes the comment labels. Items carry bare pointers to variables, so the
 * variables must stay alive while the picker holds them.
 */
#include "analyses/ui/multivarform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "analyses/ui/regrwidgets.h"
#include "core/help.h"
#include "core/variabele.h"

namespace {

QString regr_commentaar(const tvariabele* v)
{
    return v ? QString::fromStdString(v->geefcommentaar()) : QString();
}

// Both lists allow one selected item at a time, so the first is the whole selection; without a
// selection the result is null.
tvariabele* regr_geselecteerd(const QListWidget& lijst)
{
    const auto items = lijst.selectedItems();
    return items.isEmpty() ? nullptr : static_cast<tvariabele*>(keuzeobject(items.front()));
}

// What the picker asks for in one of its uses.
struct regr_kiezerrol {
    const char* titel;
    int help;
    const char* enkel;  // the list of one variable
    const char* meer;   // the chosen variables
    bool optioneel;     // OK without a variable in the list of one
    int minimum;
};

// The conditions for OK are set before vulbron, because that ends in SetButtons, which reads them.
void regr_zetrol(TmultivarForm& f, const regr_kiezerrol& rol, const tkeuzelijst& kandidaten)
{
    f.setWindowTitle(QString::fromUtf8(rol.titel));
    f.HelpContext = rol.help;
    f.Label6->setText(QString::fromUtf8(rol.enkel));
    f.Label7->setText(QString::fromUtf8(rol.meer));
    f.gekozenoptioneel = rol.optioneel;
    f.minimumaantal = rol.minimum;
    f.vulbron(kandidaten);
}

} // namespace

TmultivarForm::TmultivarForm(QWidget* ouder) : Ttweelijstenform(ouder, "Variabelen")
{
    setObjectName(QStringLiteral("multivarform"));
    setWindowTitle(QStringLiteral("Variabelen voor multipele regressie"));
    HelpContext = 1050;
    for (QListWidget* l : {SrcList, DstList})
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    regrmaakvet(SrcLabel);
    // Label7 is the base form's label over the right list under a second name, not a new widget.
    Label7 = DstLabel;
    regrmaakvet(Label7);
    Label7->setText(QStringLiteral("Onafhankelijke variabelen"));
    Label6 = regrvetlabel("Afhankelijke variabele");
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setFixedWidth(161);
    Label3 = new QLabel;
    Label8 = maakwitlabel();
    Label2 = maakwitlabel();

    // The drop-down list stands above the lists: the lists move two rows down.
    QLayoutItem* pijlen = raster->itemAtPosition(1, 1);
    for (QWidget* w : {static_cast<QWidget*>(SrcLabel), static_cast<QWidget*>(DstLabel),
                       static_cast<QWidget*>(SrcList), static_cast<QWidget*>(DstList)})
        raster->removeWidget(w);
    // removeItem takes the arrows out of the grid without deleting them, so the same object can go
    // back between the lists in row 3.
    raster->removeItem(pijlen);
    auto* boven = new QHBoxLayout;
    boven->addWidget(ComboBox1);
    boven->addWidget(Label3, 1);
    raster->addWidget(Label6, 0, 0, 1, 3);
    raster->addLayout(boven, 1, 0, 1, 3);
    raster->addWidget(SrcLabel, 2, 0);
    raster->addWidget(DstLabel, 2, 2);
    raster->addWidget(SrcList, 3, 0);
    raster->addItem(pijlen, 3, 1);
    raster->addWidget(DstList, 3, 2);
    raster->addWidget(Label8, 4, 0);
    raster->addWidget(Label2, 4, 2);

    HelpBtn = new QPushButton(QStringLiteral("Help"));
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(HelpBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(OKBtn);
    raster->addLayout(knoppen, 5, 0, 1, 3);

    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (OKBtn->isEnabled())
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(SrcList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    connect(DstList, &QListWidget::itemSelectionChanged, this, [this] { setlabels(); });
    // Stays above other windows while it is open.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void TmultivarForm::vulbron(const tkeuzelijst& kandidaten)
{
    SrcList->clear();
    DstList->clear();
    for (const tkeuze& k : kandidaten)
        SrcList->addItem(maakkeuzeitem(k.naam, k.variabele));
    SetButtons();
}

void TmultivarForm::vulcombo(const tkeuzelijst& items, int gekozen)
{
    // Clearing and filling change the current index by themselves. With the signals blocked,
    // ComboBox1Change does not run on a half-filled list; it is called once at the end instead.
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->clear();
    for (const tkeuze& k : items)
        ComboBox1->addItem(QString::fromStdString(k.naam), QVariant::fromValue(static_cast<void*>(k.variabele)));
    // An index outside the list selects nothing: with three items, 2 selects the last one and 3
    // gives -1.
    ComboBox1->setCurrentIndex(gekozen >= 0 && gekozen < ComboBox1->count() ? gekozen : -1);
    ComboBox1Change();
}

std::vector<tvariabele*> TmultivarForm::gekozen() const { return keuzeobjecten<tvariabele>(*DstList); }

void TmultivarForm::ComboBox1Change()
{
    // No selection and an item without a variable both end up as null here; gekozenoptioneel
    // decides whether OK accepts that.
    gekozenvariabele =
        ComboBox1->currentIndex() >= 0 ? static_cast<tvariabele*>(ComboBox1->currentData().value<void*>()) : nullptr;
    SetButtons();
}

void TmultivarForm::SetButtons()
{
    // The call names the base class because zetknoppen is overridden to call SetButtons; a plain
    // call would recurse without end.
    Ttweelijstenform::zetknoppen();
    // For regression, OK needs one variable on the right and one in the drop-down list. For the X
    // chart it needs two on the right, and "Volgnummer" will do as the order.
    OKBtn->setEnabled(DstList->count() >= minimumaantal && (gekozenvariabele || gekozenoptioneel));
    setlabels();
}

void TmultivarForm::setlabels()
{
    Label8->setText(regr_commentaar(regr_geselecteerd(*SrcList)));
    Label2->setText(regr_commentaar(regr_geselecteerd(*DstList)));
    Label3->setText(regr_commentaar(gekozenvariabele));
}

void regrkiezervoorregressie(TmultivarForm& f, const tkeuzelijst& kandidaten)
{
    regr_zetrol(f, {"Multipele regressie", 1050, "Afhankelijke variabele", "Onafhankelijke variabelen", false, 1},
                kandidaten);
    // Index -1 leaves the dependent variable open, so OK stays off until the user picks one.
    f.vulcombo(kandidaten, -1);
}

void regrkiezervoorxkaart(TmultivarForm& f, const tkeuzelijst& kandidaten, const tkeuzelijst& volgorde)
{
    regr_zetrol(f, {"Selectie voor X-kaart", 1545, "Variabele met volgorde", "Variabelen in beeld", true, 2},
                kandidaten);
    // "Volgnummer" is put in front unless the list already starts with an item without a variable.
    // The list is therefore not empty and index 0 exists.
    tkeuzelijst lijst = volgorde;
    if (lijst.empty() || lijst.front().variabele)
        lijst.insert(lijst.begin(), tkeuze{"Volgnummer", nullptr});
    f.vulcombo(lijst, 0);
}
