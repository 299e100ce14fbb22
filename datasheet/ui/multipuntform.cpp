/*
 * Converts a multipoint variable into yes/no variables, or several variables into one multipoint
 * variable. Multipunt1Click opens Tselmultisform, which does the first itself and opens
 * TomzetmuliForm for the second. There `regels` holds a rule for each source variable and is the
 * data behind DrawGrid1, while `doel` follows ComboBox2; both go to voermultipuntomzettinguit. The
 * forms change the data set directly and report this through gewijzigd, which decides whether the
 * sheet is rebuilt. Rules refer to variables by index, the combo box by raw pointer, so the combo
 * box must be refilled when the variables are replaced.
 */
#include "datasheet/ui/multipuntform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/codepage.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/importvervangen.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/selmultiform.h"
#include "platform/taal.h"

namespace {

constexpr int multipunthelp = 1065;

QPushButton* grotemultiknop(const char* tekst)
{
    auto* b = new QPushButton(QString::fromUtf8(tekst));
    b->setMinimumSize(360, 64);
    return b;
}

} // namespace

// ---- the chooser ----

Tselmultisform::Tselmultisform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Omzetten multipunt"));
    auto* l = new QVBoxLayout(this);
    BitBtn1 = grotemultiknop("Omzetten van één multipunt variabele\nnaar meerdere ja/nee variabelen.");
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = grotemultiknop("Omzetten van meerdere variabelen naar\néén multipunt variabele");
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    l->addWidget(BitBtn1);
    l->addWidget(BitBtn2);
    auto* knoppen = new QHBoxLayout;
    BitBtn4 = new QPushButton(QStringLiteral("Help"));
    BitBtn3 = new QPushButton(QStringLiteral("Sluiten"));
    BitBtn3->setToolTip(QStringLiteral("Sluit"));
    knoppen->addWidget(BitBtn4);
    knoppen->addStretch(1);
    knoppen->addWidget(BitBtn3);
    l->addLayout(knoppen);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // Help closes this chooser too, unlike the help button of TomzetmuliForm, which leaves its
    // form open.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        toonhelp(multipunthelp);
        reject();
    });
}

void Tselmultisform::BitBtn1Click()
{
    if (!setup)
        return;
    // Choosing no variable returns to the open chooser, whereas a refusal of the question further
    // on closes it.
    tvariabele* v = eenvarform().vraag("Omzetten multipunt", multipunthelp, soortmultipunt, 1);
    if (!v)
        return;
    const int index = setup->variabelen->IndexOf(v);
    // The question counts the characters of this string as the number of new variables: "abc"
    // announces 3.
    const std::string codes = multipuntcodes(*setup, *v);
    const std::string vraag = "Variabele " + v->naam + " " + "omzetten in" + " " + std::to_string(codes.size()) + " " +
                              " Ja-Nee variabelen" + "\n" + "Accoord?";
    // The index is tested first, so a variable that is not in the list closes the chooser without
    // a question.
    if (index < 0 || TaalMessageDlg(vraag, "", mtInformation, mbYesNo) != mrYes) {
        reject();
        return;
    }
    multipuntnaarjanee(*setup, index);
    gewijzigd = true;
    accept();
}

void Tselmultisform::BitBtn2Click()
{
    if (!setup)
        return;
    TomzetmuliForm f(this);
    // Must come before startmulti, which uses it to enable or disable the button for a new
    // variable.
    f.magnieuwevariabele = magnieuwevariabele;
    f.startmulti(*setup);
    f.exec();
    // The result of exec is not used: the form may have added a variable to the data set and been
    // cancelled afterwards, and that is a change as well.
    gewijzigd = gewijzigd || f.gewijzigd;
    accept();
}

// ---- several variables to one multipoint variable ----

TomzetmuliForm::TomzetmuliForm(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Omzetten multipunt"));
    resize(760, 460);
    auto* l = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    Panel1 = new QLabel(QStringLiteral("Omzetregels"));
    links->addWidget(Panel1);
    // The column numbers are fixed: vulraster and rastergewijzigd address the yes value as 2, the
    // letter as 3 and the label as 4.
    DrawGrid1 = new QTableWidget(0, 5);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Variabele"), QStringLiteral("Ja"), QStringLiteral("Letter"), QStringLiteral("Label")});
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setStretchLastSection(true);
    DrawGrid1->setColumnWidth(0, 30);
    DrawGrid1->setColumnWidth(2, 50);
    DrawGrid1->setColumnWidth(3, 50);
    links->addWidget(DrawGrid1, 1);
    l->addLayout(links, 3);

    auto* rechts = new QVBoxLayout;
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(60);
    rechts->addWidget(Memo1);
    auto* van = new QGroupBox(QStringLiteral("Van meerdere variabelen"));
    auto* vl = new QVBoxLayout(van);
    Button6 = new QPushButton(QStringLiteral("Kies variabelen"));
    Button6->setObjectName(QStringLiteral("Button6"));
    vl->addWidget(Button6);
    rechts->addWidget(van);
    auto* naar = new QGroupBox(QStringLiteral("Naar multipunt"));
    auto* nl = new QVBoxLayout(naar);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Button2 = new QPushButton(QStringLiteral("Nieuwe variabele"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Memo2 = new QPlainTextEdit;
    Memo2->setReadOnly(true);
    nl->addWidget(ComboBox2);
    nl->addWidget(Button2);
    nl->addWidget(Memo2, 1);
    rechts->addWidget(naar, 1);
    auto* knoppen = new QHBoxLayout;
    BitBtn4 = new QPushButton(QStringLiteral("&Help"));
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"));
    okbtn = new QPushButton(QStringLiteral("Omzetregels uitvoeren"));
    okbtn->setObjectName(QStringLiteral("okbtn"));
    knoppen->addWidget(BitBtn4);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(okbtn);
    rechts->addLayout(knoppen);
    l->addLayout(rechts, 2);

    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Refilling the combo box fires this too; vulmemo then returns at once because vullend_ is
    // set.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { vulmemo(); });
    connect(okbtn, &QPushButton::clicked, this, [this] { okbtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [] { toonhelp(multipunthelp); });
    // cellChanged comes for items set by code as well as for typing, and vullend_ tells the two
    // apart. Without it vulraster would call itself through this slot.
    connect(DrawGrid1, &QTableWidget::cellChanged, this, [this](int r, int k) { rastergewijzigd(r, k); });
}

// While the list is being filled vullend_ keeps vulmemo from running, so `doel` still has its old
// value on return. Callers therefore have to go on to prepareform, which sets it again.
void TomzetmuliForm::vuldoellijst()
{
    vullend_ = true;
    ComboBox2->clear();
    if (setup)
        for (const auto& v : setup->variabelen->items())
            if (v->soort == soortmultipunt)
                ComboBox2->addItem(QString::fromStdString(v->naam), QVariant::fromValue<void*>(v.get()));
    vullend_ = false;
}

// Adding the first item already made it current while vullend_ was on, so selecting index 0 need
// not fire a signal. It is prepareform that sets `doel` in that case.
void TomzetmuliForm::startmulti(tsetup& d)
{
    setup = &d;
    gewijzigd = false;
    vuldoellijst();
    if (ComboBox2->count() > 0)
        ComboBox2->setCurrentIndex(0);
    Memo1->setPlainText(QStringLiteral("Omzetten van meerdere variabelen naar\néén multipunt variabele"));
    Button2->setEnabled(magnieuwevariabele);
    prepareform();
}

void TomzetmuliForm::prepareform()
{
    // Has to come first: it sets `doel`, on which `klaar` depends.
    vulmemo();
    const bool klaar = !regels.empty() && doel;
    DrawGrid1->setVisible(!regels.empty());
    Panel1->setVisible(!regels.empty());
    okbtn->setEnabled(klaar);
    vulraster();
}

// Makes the current item of the combo box the target and lists its options, a letter and a text on
// each line. An empty combo box has index -1, which gives a null `doel` and an empty memo.
void TomzetmuliForm::vulmemo()
{
    if (vullend_)
        return;
    const int i = ComboBox2->currentIndex();
    doel = i < 0 ? nullptr : static_cast<tvariabele*>(ComboBox2->itemData(i).value<void*>());
    QString t;
    if (doel)
        for (const auto& o : doel->indeling->opties->items())
            t += QString::fromStdString(cpnaarutf8(std::string(1, o->code)) + " " + o->tekst) + u'\n';
    Memo2->setPlainText(t);
    // Repeated here because another choice in the combo box comes straight to this method, without
    // prepareform.
    okbtn->setEnabled(!regels.empty() && doel);
}

// Builds all rows again from `regels`; setItem deletes the item that was in the cell before.
void TomzetmuliForm::vulraster()
{
    vullend_ = true;
    DrawGrid1->setRowCount(static_cast<int>(regels.size()));
    for (int r = 0; r < static_cast<int>(regels.size()); ++r) {
        const tmymulti& m = regels[static_cast<size_t>(r)];
        // For the row number and the name, which the user cannot edit.
        auto vast = [](const QString& t) {
            auto* c = new QTableWidgetItem(t);
            c->setFlags(c->flags() & ~Qt::ItemIsEditable);
            return c;
        };
        // A source index outside the list gives an empty name instead of a read past its end.
        const std::string naam = setup && m.bron >= 0 && m.bron < setup->variabelen->Count()
                                     ? setup->variabelen->Items(m.bron)->naam
                                     : std::string();
        DrawGrid1->setItem(r, 0, vast(QString::number(r + 1)));
        DrawGrid1->setItem(r, 1, vast(QString::fromStdString(naam)));
        DrawGrid1->setItem(r, 2, new QTableWidgetItem(QString::number(m.jawaarde)));
        // A space stands for "no letter yet" and is shown as an empty cell; rastergewijzigd turns
        // an empty cell back into a space.
        DrawGrid1->setItem(r, 3, new QTableWidgetItem(
                                     m.code == ' ' ? QString() : QString::fromStdString(cpnaarutf8(std::string(1, m.code)))));
        DrawGrid1->setItem(r, 4, new QTableWidgetItem(QString::fromStdString(m.label)));
    }
    vullend_ = false;
}

// Takes an edited cell over into its rule and then redraws the grid from the rules, so the grid
// shows what was stored and not what was typed. With "abc" as the yes value of a rule that has 1,
// the cell shows 1 again.
void TomzetmuliForm::rastergewijzigd(int rij, int kolom)
{
    if (vullend_ || rij < 0 || rij >= static_cast<int>(regels.size()))
        return;
    tmymulti& m = regels[static_cast<size_t>(rij)];
    const QString t = DrawGrid1->item(rij, kolom)->text();
    if (kolom == 2) {
        int32_t w = 0;
        std::string melding;
        // Text that is no whole number leaves the value as it was.
        if (!t.trimmed().isEmpty() && leesgeheelgetal(t.trimmed().toStdString(), w, melding) && w != 2147483647)
            m.jawaarde = w;
    } else if (kolom == 3) {
        if (t.isEmpty()) {
            m.code = ' ';
        } else {
            // Only the first character counts: "ab" stores 'a'. A character that the code page
            // does not have becomes '?'.
            const int c = unicodenaarcp(t.toStdU32String().front());
            m.code = c < 0 ? '?' : static_cast<char>(c);
        }
    } else if (kolom == 4) {
        m.label = t.toStdString();
    }
    vulraster();
}

// Brings the rules in line with a new choice without losing edits. The gekozen marks are cleared,
// rules chosen again are marked and kept, and unmarked ones are removed. With rules for A and B
// and the choice B and C, A goes, B keeps its letter and label, and C is added at the end.
void TomzetmuliForm::neemkeuzeover(const std::vector<tvariabele*>& gekozen)
{
    if (!setup)
        return;
    for (tmymulti& r : regels)
        r.gekozen = 0;
    std::vector<tmymulti> nieuw;
    for (tvariabele* v : gekozen) {
        // Rules store the position in the variable list, so a variable that is not in that list is
        // passed over.
        const int index = setup->variabelen->IndexOf(v);
        if (index < 0)
            continue;
        auto bestaand = std::find_if(regels.begin(), regels.end(), [index](const tmymulti& r) { return r.bron == index; });
        if (bestaand != regels.end()) {
            bestaand->gekozen = 1;
            continue;
        }
        tmymulti m;
        m.bron = index;
        // A new rule starts with 1 as its yes value and the variable's name as its label; both can
        // be changed in the grid.
        m.jawaarde = 1;
        m.label = v->naam;
        m.gekozen = 1;
        nieuw.push_back(m);
    }
    std::erase_if(regels, [](const tmymulti& r) { return r.gekozen == 0; });
    regels.insert(regels.end(), nieuw.begin(), nieuw.end());
    // Comes after the removal and the insertion, so it works on the final set of rules.
    kenomzetletterstoe(regels, *setup->variabelen);
    prepareform();
}

void TomzetmuliForm::Button6Click()
{
    if (!setup)
        return;
    Tselmultiform& kies = selmultiform();
    kies.setWindowTitle(QString::fromStdString("Selecteer variabelen voor omzetten multipunt variabele  " +
                                               (doel ? doel->naam : std::string())));
    kies.HelpContext = multipunthelp;
    // The picker is shared, so what an earlier use left in it has to go before it is filled.
    kies.wis();
    for (const auto& v : setup->variabelen->items()) {
        // Only category variables are offered as sources.
        if (v->soort != soortcategorie)
            continue;
        const int index = setup->variabelen->IndexOf(v.get());
        const bool heeftregel =
            std::any_of(regels.begin(), regels.end(), [index](const tmymulti& r) { return r.bron == index; });
        // Variables with a rule start on the chosen side. Moving one back and accepting removes
        // its rule, while cancelling leaves the rules alone.
        if (heeftregel)
            kies.voegkeuzetoe(v->naam, v.get());
        else
            kies.voegbrontoe(v->naam, v.get());
    }
    if (kies.exec() != QDialog::Accepted)
        return;
    neemkeuzeover(keuzeobjecten<tvariabele>(*kies.DstList));
}

void TomzetmuliForm::Button2Click()
{
    if (!setup || !magnieuwevariabele)
        return;
    // Owned here until it is handed to the data set; cancelling the design simply destroys it.
    auto nieuw = std::make_unique<tvariabele>(setup->variabelen->nieuwenaam(), soortmultipunt);
    tontwerpvraag vraag;
    vraag.caption = "Nieuwe variabele";
    vraag.lijst = setup->variabelen.get();
    if (!ontwerpvariabele(this, *nieuw, vraag))
        return;
    // Read before the move on the next line, after which `nieuw` is null.
    const bool multi = nieuw->soort == soortmultipunt;
    setup->vervangvariabele(nullptr, std::move(nieuw), -2);
    // The data set has changed from here on, even when this form is cancelled later.
    gewijzigd = true;
    if (multi) {
        vuldoellijst();
        // Selects the last multipoint variable, which relies on the new one standing at the end of
        // the list.
        ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    } else {
        // The list's objects were replaced with every variable.
        const int i = ComboBox2->currentIndex();
        vuldoellijst();
        // Puts the earlier choice back by position. With an empty list the index becomes -1, so
        // nothing is selected.
        ComboBox2->setCurrentIndex(std::min(i, ComboBox2->count() - 1));
    }
    // Needed even when the index stayed the same and no signal came: `doel` must point to an
    // object from the refilled list.
    prepareform();
}

// A message from controleeromzetregels keeps the form open with its rules intact, so they can be
// corrected. Nothing has been converted at that point.
void TomzetmuliForm::okbtnClick()
{
    if (!setup || !doel || regels.empty())
        return;
    const std::string melding = controleeromzetregels(regels);
    if (!melding.empty()) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return;
    }
    voermultipuntomzettinguit(*setup, *doel, regels);
    gewijzigd = true;
    accept();
}

void Multipunt1Click(Tppnform& blad)
{
    if (!huidigesetup)
        return;
    Tselmultisform f(&blad);
    f.setup = huidigesetup;
    bool heeftmulti = false;
    for (const auto& v : huidigesetup->variabelen->items())
        heeftmulti = heeftmulti || v->soort == soortmultipunt;
    f.magnieuwevariabele = !blad.vastestructuur;
    // Splitting needs a multipoint variable to start from and a structure that may change. With a
    // fixed structure the other direction stays available, but only to a multipoint variable that
    // already exists.
    f.BitBtn1->setEnabled(heeftmulti && !blad.vastestructuur);
    // Paired with showeditor after exec, which runs however the chooser was closed.
    blad.verdwijneditor();
    f.exec();
    blad.showeditor();
    // Looks at the flag and not at the dialog result, as the chooser also accepts when the form
    // behind it was cancelled.
    if (f.gewijzigd)
        naherbouw(blad);
}
