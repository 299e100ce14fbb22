/*
 * Calculates a variable from a formula: the user picks a target, types or clicks the formula
 * together, and OK runs it. Each showing starts afresh through FormActivate, but the target is
 * remembered per data set by zetformuledoel and formuledoel. The calculation sits in `done`, so
 * that a refused formula can keep the dialog open. `vullen_` marks changes made by the code
 * itself, and `formulebewerkt` tells whether the formula is the user's own.
 */
#include "datasheet/ui/formuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/formulecode.h"
#include "datasheet/toonlijst.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "platform/taal.h"

namespace {
constexpr const char* nieuwevariabeletekst = "<Nieuwe variabele>";

// The kinds that can receive a result; text variables, for instance, stay out of the target list.
bool isformuledoel(const tvariabele& v)
{
    return v.soort == soortreal || v.soort == soortgeheel || v.soort == soortcategorie;
}
} // namespace

Tformuleform::Tformuleform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Omrekenen"));
    auto* l = new QVBoxLayout(this);
    auto* groep = new QGroupBox(QStringLiteral("Voorschrift"));
    auto* g = new QHBoxLayout(groep);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Variabele die gevuld wordt"));
    ComboBox1->setMinimumWidth(150);
    combobox2 = new QLineEdit;
    combobox2->setObjectName(QStringLiteral("combobox2"));
    QFont vet = combobox2->font();
    vet.setBold(true);
    combobox2->setFont(vet);
    combobox2->setMaxLength(1023);
    combobox2->setMinimumWidth(320);
    BitBtn1 = new QToolButton;
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    BitBtn1->setToolTip(QStringLiteral("Formule wissen"));
    g->addWidget(ComboBox1);
    g->addWidget(new QLabel(QStringLiteral("=")));
    g->addWidget(combobox2, 1);
    g->addWidget(BitBtn1);
    l->addWidget(groep);
    CheckBox1 = new QCheckBox(QStringLiteral("Toepassen op alle records"));
    CheckBox1->setChecked(true);
    l->addWidget(CheckBox1);
    toetsen = new Tformuletoetsen(ttoetsensoort::formule);
    // The text goes in at the cursor, replacing a selection, and the focus returns to the field so
    // that typing can go on. It counts as the user's editing.
    toetsen->voegin = [this](const QString& t) {
        combobox2->insert(t);
        combobox2->setFocus();
    };
    l->addWidget(toetsen);
    QHBoxLayout* onder = knoppenrij({{HelpBtn, "&Help"}, {BitBtn3, "Overzicht labels\nen variabelen"}},
                                    {{CancelBtn, "Annuleren"}, {OKBtn, "OK"}});
    OKBtn->setDefault(true);
    l->addLayout(onder);

    // The clear button also passes here with vullen_ off: a formula wiped by the user counts as
    // edited, and a later choice of target does not fill the field again.
    connect(combobox2, &QLineEdit::textChanged, this, [this] {
        if (!vullen_)
            formulebewerkt = true;
    });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { combobox2->clear(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { toonoverzicht(overzicht, this, toetsen->aangeboden()); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(1200); });
}

void Tformuleform::showEvent(QShowEvent* e)
{
    // Fills everything before the base class handles the showing, so the window appears with its
    // lists ready.
    FormActivate();
    QDialog::showEvent(e);
}

void Tformuleform::FormActivate()
{
    // Goes back to false at each showing; adding a new variable in Button3Click sets it.
    datagewijzigd = false;
    vullen_ = true;
    combobox2->clear();
    vullen_ = false;
    formulebewerkt = false;
    if (!setup)
        return;
    // Without unselected records there is nothing to choose, so the box is hidden; alleenselectie
    // then gives false whatever its state.
    CheckBox1->setVisible(telnietgeselecteerd(*setup) > 0);
    // A target that a restructuring replaced is found through its copy; one
    // that is gone, or no longer numeric, is dropped.
    tvariabele* doel = formuledoel(setup);
    zetformuledoel(setup, doel);
    vuldoelen(doel);
    toetsen->vul(*setup);
}

// Fills the target list and selects `kies`; null, or a variable that can't be a target, leaves the
// list blank.
void Tformuleform::vuldoelen(const tvariabele* kies)
{
    vullen_ = true;
    ComboBox1->clear();
    ComboBox1->addItem(QString::fromLatin1(nieuwevariabeletekst), QVariant::fromValue<void*>(nullptr));
    int gekozen = -1;
    for (const auto& v : setup->variabelen->items()) {
        if (!isformuledoel(*v))
            continue;
        // The count before adding is the index the item will get. With a text, a real and a
        // whole-number variable the list holds the new item at 0, the real at 1 and the whole
        // number at 2.
        if (v.get() == kies)
            gekozen = ComboBox1->count();
        ComboBox1->addItem(QString::fromStdString(v->naam), QVariant::fromValue(static_cast<void*>(v.get())));
    }
    ComboBox1->setCurrentIndex(gekozen);
    vullen_ = false;
}

tvariabele* Tformuleform::gekozendoel() const
{
    // Index 0 is "<Nieuwe variabele>" and -1 is no choice; both give null.
    return ComboBox1->currentIndex() > 0 ? static_cast<tvariabele*>(ComboBox1->currentData().value<void*>()) : nullptr;
}

void Tformuleform::ComboBox1Click()
{
    if (!setup)
        return;
    tvariabele* v = gekozendoel();
    if (!v) {
        Button3Click();
        return;
    }
    zetformuledoel(setup, v);
    // A formula the user has worked on stays when the target changes. Otherwise the one saved with
    // the new target is shown, under vullen_, so that the next choice may replace it again.
    if (!formulebewerkt) {
        vullen_ = true;
        combobox2->setText(QString::fromStdString(opgeslagenformule(*v)));
        vullen_ = false;
    }
}

// Designs a new variable, starting as soortreal, and makes it the target if its final kind allows
// that. Needs `setup`, which ComboBox1Click has tested.
void Tformuleform::Button3Click()
{
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->soort = soortreal;
    tontwerpvraag vraag;
    vraag.caption = "Ontwerpen van nieuwe variabele";
    vraag.lijst = setup->variabelen.get();
    if (!ontwerpmetdialogen(this, *nieuw, vraag)) {
        // Cancelling leaves no target at all, and the earlier one is forgotten for this data set
        // too.
        ComboBox1->setCurrentIndex(-1);
        zetformuledoel(setup, nullptr);
        return;
    }
    setup->vervangvariabele(nullptr, std::move(nieuw), -2);
    // Looked up again because `nieuw` has been moved away; the added variable is the last in the
    // list.
    tvariabele* v = setup->variabelen->Last();
    zettoonpositie(*v, static_cast<int16_t>(setup->variabelen->Count()));
    datagewijzigd = true;
    if (isformuledoel(*v)) {
        v->toonlabels = false;
        zetformuledoel(setup, v);
    } else {
        zetformuledoel(setup, nullptr);
    }
    // Every variable is a new object now: the list and the buttons are made again.
    vuldoelen(formuledoel(setup));
    toetsen->vul(*setup);
}

// True only when the user limits the calculation: with 30 of 100 records unselected and the box
// off, the formula is applied to the other 70.
bool Tformuleform::alleenselectie() const
{
    return setup && telnietgeselecteerd(*setup) > 0 && !CheckBox1->isChecked();
}

// Both OK and Cancel end here. Returning without calling QDialog::done keeps the dialog open with
// the formula as typed, so the user can correct it after a message.
void Tformuleform::done(int r)
{
    if (r == QDialog::Accepted && setup) {
        const std::string formule = combobox2->text().trimmed().toStdString();
        // An empty formula, or one of spaces only, closes the dialog without calculating and
        // without asking for a target.
        if (!formule.empty()) {
            tvariabele* doel = gekozendoel();
            if (!doel) {
                TaalMessageDlg("Geen variabele om te vullen", "", mtWarning, mbOK);
                return;
            }
            std::string melding;
            if (!berekenformule(*setup, *doel, formule, alleenselectie(), melding)) {
                TaalMessageDlg(melding, "", mtWarning, mbOK);
                return;
            }
            // Stored only after a successful calculation, so that the next showing starts with
            // this target.
            zetformuledoel(setup, doel);
        }
    }
    // Null until the overview has been asked for. It closes along with the dialog, but stays open
    // when a formula is refused.
    if (overzicht)
        overzicht->close();
    QDialog::done(r);
}

Tformuleform& formuleform() { return gedeeldvenster<Tformuleform>(); }
