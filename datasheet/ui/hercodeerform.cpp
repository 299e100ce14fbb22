/*
 * Lets the user build a list of recode rules from a source to a target variable and applies them
 * to the data set. Hercoderen1Click fills the lists, shows the shared dialog and has the sheet
 * rebuilt when needed. On showing, FormActivate finds the previous choice by name; on hiding, leeg
 * saves the names and drops the pointers. In between, the handlers change bron, doel and regels
 * and then call setbuttons, which redraws both tables and the OK button from that state.
 * vullijsten must run before the dialog is shown, because FormActivate searches the filled lists.
 */
#include "datasheet/ui/hercodeerform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/toonlijst.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/editorweg.h"
#include "datasheet/ui/importvervangen.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ppnform.h"
#include "platform/beep.h"
#include "shell/base/gedeeldevensters.h"

namespace {

// A field with its small caption under it.
QWidget* metonderschrift(QWidget* veld, const char* tekst)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(veld);
    auto* onder = new QLabel(QString::fromUtf8(tekst));
    QFont f = onder->font();
    // Relative to the standard font: 10 points becomes 8.5.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    onder->setFont(f);
    l->addWidget(onder);
    return w;
}

tvariabele* lijstvariabele(const QComboBox* lijst, int i)
{
    // Null means either no selection (i is -1) or the "<Nieuwe variabele>" entry, which carries a
    // null pointer.
    return i < 0 ? nullptr : static_cast<tvariabele*>(lijst->itemData(i).value<void*>());
}

QTableWidget* hercodeertabel(const QStringList& koppen)
{
    auto* t = new QTableWidget(0, static_cast<int>(koppen.size()));
    t->setHorizontalHeaderLabels(koppen);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

Thercodeform::Thercodeform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Hercoderen"));
    auto* l = new QVBoxLayout(this);
    auto* regel = new QHBoxLayout;
    regel->setSpacing(10);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(130);
    ComboBox3 = maakrelatiekeuze("ComboBox3");
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(90);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(130);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(90);
    Button1 = new QPushButton(QStringLiteral("Voegtoe"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Aan lijst met codeformules toevoegen"));
    regel->addWidget(new QLabel(QStringLiteral("Als")), 0, Qt::AlignTop);
    regel->addWidget(metonderschrift(ComboBox1, "bronvariabele"));
    regel->addWidget(ComboBox3, 0, Qt::AlignTop);
    regel->addWidget(metonderschrift(Edit1, "waarde"));
    regel->addWidget(new QLabel(QStringLiteral("dan")), 0, Qt::AlignTop);
    regel->addWidget(metonderschrift(ComboBox2, "doelvariabele"));
    regel->addWidget(new QLabel(QStringLiteral("=")), 0, Qt::AlignTop);
    regel->addWidget(metonderschrift(Edit2, "waarde"));
    regel->addSpacing(20);
    regel->addWidget(Button1, 0, Qt::AlignTop);
    regel->addStretch(1);
    l->addLayout(regel);

    auto* onder = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Lijst met codeformules")));
    DrawGrid2 = hercodeertabel({QStringLiteral("Nr"), QStringLiteral("code formule")});
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->setColumnWidth(0, 40);
    links->addWidget(DrawGrid2, 1);
    Button2 = new QPushButton(QStringLiteral("Wissen"));
    Button2->setObjectName(QStringLiteral("Button2"));
    links->addWidget(Button2, 0, Qt::AlignLeft);
    onder->addLayout(links, 3);
    DrawGrid1 = hercodeertabel({QStringLiteral("Getal"), QStringLiteral("Labeltekst")});
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    onder->addWidget(DrawGrid1, 2);
    l->addLayout(onder, 1);

    QHBoxLayout* knoppen = knoppenrij({{HelpBtn, "Help"}}, {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}}, 1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    l->addLayout(knoppen);
    resize(900, 420);

    // activated is sent only for a choice by the user, so setting an index from code, as kieslijst
    // and FormActivate do, doesn't run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(700); });
    setbuttons();
}

void Thercodeform::vullijsten(tsetup& d)
{
    setup = &d;
    ComboBox1->clear();
    ComboBox2->clear();
    // Must stay the first entry: ComboBox2Change recognises it by index 0. The source list has no
    // such entry, so the same variable sits one place lower in the target list.
    ComboBox2->addItem(QStringLiteral("<Nieuwe variabele>"), QVariant::fromValue<void*>(nullptr));
    for (const auto& v : d.variabelen->items())
        if (v->soort == soortgeheel || v->soort == soortreal || v->soort == soortcategorie) {
            const QString naam = QString::fromStdString(v->naam);
            // The entries hold bare pointers into the data set, so the lists must be filled again
            // whenever the variables are replaced.
            ComboBox1->addItem(naam, QVariant::fromValue<void*>(v.get()));
            ComboBox2->addItem(naam, QVariant::fromValue<void*>(v.get()));
        }
}

void Thercodeform::kieslijst(QComboBox* lijst, tvariabele* v)
{
    // A null v ends with nothing selected; without the test on v it would match the null pointer
    // of "<Nieuwe variabele>".
    for (int i = 0; i < lijst->count(); ++i)
        if (v && lijstvariabele(lijst, i) == v) {
            lijst->setCurrentIndex(i);
            return;
        }
    lijst->setCurrentIndex(-1);
}

void Thercodeform::showEvent(QShowEvent* e)
{
    // The choice is restored before the base class handles the event, so the dialog appears with
    // its lists and rules already in order.
    FormActivate();
    QDialog::showEvent(e);
}

void Thercodeform::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // A spontaneous hide comes from the window system, for instance on minimising; the dialog is
    // then still in use and must keep its pointers.
    if (!e->spontaneous())
        leeg();
}

void Thercodeform::leeg()
{
    // The names are copied while the pointers still refer to living variables; clearing first
    // would lose the choice for the next use.
    bronnaam = bron ? bron->naam : std::string();
    doelnaam = doel ? doel->naam : std::string();
    bestandsnaam = setup ? setup->bestandsnaam : std::string();
    bron = doel = nullptr;
    setup = nullptr;
    const QSignalBlocker stil1(ComboBox1), stil2(ComboBox2);
    ComboBox1->clear();
    ComboBox2->clear();
}

void Thercodeform::FormActivate()
{
    // The choice of the previous use is found again by name: the variables
    // it named may have been freed and others made since. A name that is
    // gone is forgotten, and with it the rules; so is all of it in another file.
    if (!setup || setup->bestandsnaam != bestandsnaam) {
        bronnaam.clear();
        doelnaam.clear();
    }
    auto zoek = [](QComboBox* lijst, const std::string& naam) {
        // An empty name finds nothing, and the null entry is skipped. The result is a list index,
        // or -1, which lijstvariabele turns into a null pointer.
        for (int i = 0; i < lijst->count(); ++i)
            if (const tvariabele* v = lijstvariabele(lijst, i); v && !naam.empty() && v->naam == naam)
                return i;
        return -1;
    };
    const int b = zoek(ComboBox1, bronnaam);
    const int d = zoek(ComboBox2, doelnaam);
    bron = lijstvariabele(ComboBox1, b);
    doel = lijstvariabele(ComboBox2, d);
    ComboBox1->setCurrentIndex(b);
    ComboBox2->setCurrentIndex(d);
    // The rules only make sense for the pair they were made for, so losing one of the two clears
    // them.
    if (!bron || !doel) {
        regels.clear();
        Edit1->clear();
    }
    setbuttons();
}

void Thercodeform::ComboBox1Change() { bron = lijstvariabele(ComboBox1, ComboBox1->currentIndex()); setbuttons(); }

void Thercodeform::ComboBox2Change()
{
    if (ComboBox2->currentIndex() == 0) {
        // Index 0 is a command, not a target: doel keeps its old value until the design has been
        // accepted.
        Button3Click();
        return;
    }
    doel = lijstvariabele(ComboBox2, ComboBox2->currentIndex());
    setbuttons();
}

void Thercodeform::Button3Click()
{
    if (!setup || !magnieuwevariabele) {
        // The user's click has already moved the list to "<Nieuwe variabele>", so it is put back
        // on the current target. The same happens when the design is cancelled.
        kieslijst(ComboBox2, doel);
        return;
    }
    // Starts as a decimal variable under a free name, which the design dialog may change. Until it
    // is handed over below, nieuw owns it, so cancelling frees it and leaves the data set as it
    // was.
    auto nieuw = std::make_unique<tvariabele>(setup->variabelen->nieuwenaam(), soortreal);
    tontwerpvraag vraag;
    vraag.caption = "Nieuwe variabele";
    vraag.lijst = setup->variabelen.get();
    if (!ontwerpvariabele(this, *nieuw, vraag)) {
        kieslijst(ComboBox2, doel);
        return;
    }
    // Adding rebuilds every variable from copies: the source is found again by its place.
    const int bronplek = bron ? setup->variabelen->IndexOf(bron) : -1;
    setup->vervangvariabele(nullptr, std::move(nieuw), -2);
    // From here the old bron and doel pointers are no longer usable. The new variable is taken
    // from the end: if there are now 6 variables it is Items(5) and gets display position 6, while
    // a source at place 2 is read again from Items(2).
    const int n = setup->variabelen->Count();
    tvariabele* toegevoegd = setup->variabelen->Items(n - 1);
    zettoonpositie(*toegevoegd, static_cast<int16_t>(n));
    bron = bronplek >= 0 ? setup->variabelen->Items(bronplek) : nullptr;
    // Refilling empties both selections, so kieslijst can only restore them after this call.
    vullijsten(*setup);
    // The same three kinds that vullijsten admits. A variable designed as another kind stays in
    // the data set but isn't in the list, so no target is chosen.
    const bool geschikt = toegevoegd->soort == soortgeheel || toegevoegd->soort == soortreal ||
                          toegevoegd->soort == soortcategorie;
    doel = geschikt ? toegevoegd : nullptr;
    kieslijst(ComboBox1, bron);
    kieslijst(ComboBox2, doel);
    setbuttons();
}

void Thercodeform::Button1Click()
{
    tomzet r;
    // A missing variable or values that give no rule lead to a beep; the fields keep their text so
    // that the user can correct it.
    if (!bron || !doel ||
        !maakomzetregel(ComboBox3->currentIndex(), Edit1->text().toStdString(), Edit2->text().toStdString(), r)) {
        systeembeep();
        return;
    }
    regels.push_back(r);
    setbuttons();
}

void Thercodeform::Button2Click()
{
    const int rij = DrawGrid2->currentRow();
    // The table also has empty rows, and the current row is -1 when none is selected, so the row
    // must be checked against the rules. With 1 rule, rows 1 and 2 are empty and delete nothing.
    if (rij >= 0 && rij < static_cast<int>(regels.size()))
        regels.erase(regels.begin() + rij);
    setbuttons();
}

void Thercodeform::OKBtnClick()
{
    if (!setup || !bron || !doel || regels.empty())
        return;
    // The work is done before accept, because hiding the dialog runs leeg and that clears setup,
    // bron and doel.
    hercodeer(*setup, *bron, *doel, regels);
    setbuttons();
    accept();
}

void Thercodeform::setbuttons()
{
    OKBtn->setEnabled(bron && doel && !regels.empty());
    const int n = static_cast<int>(regels.size());
    // At least three rows, and otherwise one empty row under the last rule: 0 rules give 3 rows, 3
    // rules give 4.
    DrawGrid2->setRowCount(std::max(3, n + 1));
    for (int i = 0; i < DrawGrid2->rowCount(); ++i) {
        // The text of a rule needs both variables. While one is missing the rows stay blank, but
        // the rules themselves are kept.
        const bool regel = i < n && bron && doel;
        // The table owns its items and deletes the one it replaces, so new items can be set on
        // every call.
        DrawGrid2->setItem(i, 0, new QTableWidgetItem(regel ? QString::number(i + 1) : QString()));
        DrawGrid2->setItem(i, 1, new QTableWidgetItem(
                                     regel ? QString::fromStdString(omzettekst(regels[static_cast<size_t>(i)], *bron, *doel))
                                           : QString()));
    }
    // The label table is hidden when there is no target or the target has no labels.
    const bool labels = doel && doel->indeling->labels->Count() > 0;
    DrawGrid1->setVisible(labels);
    DrawGrid1->setRowCount(labels ? doel->indeling->labels->Count() : 0);
    if (labels)
        for (int i = 0; i < doel->indeling->labels->Count(); ++i) {
            const tlabelrec& lr = *doel->indeling->labels->Items(i);
            DrawGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(lr.waarde)));
            DrawGrid1->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(lr.tekst)));
        }
}

Thercodeform& hercodeform() { return gedeeldform<Thercodeform>(); }

void Hercoderen1Click(Tppnform& blad)
{
    if (!huidigesetup)
        return;
    Thercodeform& f = hercodeform();
    // Counted beforehand to detect an added variable after a cancel: 5 before and 6 after means
    // the sheet must be rebuilt.
    const int vars = huidigesetup->variabelen->Count();
    // With a fixed structure the entry stays in the list, but Button3Click then only restores the
    // old target.
    f.magnieuwevariabele = !blad.vastestructuur;
    f.vullijsten(*huidigesetup);
    const int uit = toonzondereditor(blad, f);
    f.setup = nullptr;
    if (uit == QDialog::Accepted)
        huidigesetup->gewijzigd = true;
    // A new target variable replaced every variable object, also when the
    // recode itself was cancelled.
    if (uit == QDialog::Accepted || huidigesetup->variabelen->Count() != vars)
        naherbouw(blad);
}
