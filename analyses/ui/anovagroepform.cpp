/*
 * Lets the user edit one division of the observations into groups in a modal dialog. The dialog
 * owns the division, and prepareform rebuilds the grid from it on showing and after a change of
 * variable or classes. Those two changes act on the division directly, while typed names stay in
 * the grid until OKBtnClick hands them over. anovakiesgroepering wraps a whole run: a copy goes in
 * and the edited division comes out, or null.
 */
#include "analyses/ui/anovagroepform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analyses/anovagroepen.h"
#include "charts/ui/ontwerpindelingform.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datasheet/ui/eenvarform.h"
#include "platform/taal.h"

// The division moves into the dialog, whereas the data set is kept as a reference and so must
// outlive it.
Tgroupform::Tgroupform(QWidget* ouder, tsetup& setup, std::unique_ptr<tindeling> kopie)
    : QDialog(ouder), indeling(std::move(kopie)), setup_(setup)
{
    setWindowTitle(QStringLiteral("Opsplitsen"));
    setFixedSize(447, 280);
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Indeling"), this);
    QFont vet = Label2->font();
    vet.setBold(true);
    Label2->setFont(vet);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setColumnCount(2);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setColumnWidth(0, 64);
    StringGrid1->setColumnWidth(1, 127);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Naam deelgroep")});
    StringGrid1->setFixedSize(320, 201);

    Button2 = new QPushButton(QStringLiteral("Variabele"), this);
    Button1 = new QPushButton(QStringLiteral("Indeling"), this);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(Label1);
    links->addWidget(Label2);
    links->addWidget(StringGrid1);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    for (QPushButton* k : {Button2, Button1, HelpBtn, CancelBtn, OKBtn}) {
        k->setFixedSize(89, 27);
        rechts->addWidget(k);
    }
    rechts->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addLayout(links);
    l->addLayout(rechts);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(anovagroephelp); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    OKBtn->setFocus();
}

Tgroupform::~Tgroupform() = default;

void Tgroupform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    prepareform();
    OKBtn->setFocus();
}

// Fills the window from the division as it stands now, replacing whatever the grid held, including
// names typed but not yet taken over by OK.
void Tgroupform::prepareform()
{
    if (!indeling)
        return;
    Label1->setText(QString::fromStdString(groepindelingkop(*indeling)));
    std::string melding;
    const tuitslagtabel rooster = groepindelingrooster(*indeling, melding);
    // Row 0 of the table holds the headings, which the grid has in its own header. A table of 4
    // rows thus gives 3 grid rows, and table row 1 lands in grid row 0.
    StringGrid1->setRowCount(rooster.rijen() - 1);
    for (int r = 1; r < rooster.rijen(); ++r) {
        auto* nummer = new QTableWidgetItem(QString::fromStdString(rooster.tekst(r, 0)));
        // The group number is fixed; leaving out the editable flag confines typing to the name
        // column.
        nummer->setFlags(nummer->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(r - 1, 0, nummer);
        StringGrid1->setItem(r - 1, 1, new QTableWidgetItem(QString::fromStdString(rooster.tekst(r, 1))));
    }
    Button1->setVisible(indelingknopzichtbaar(*indeling));
    if (!melding.empty())
        TaalMessageDlg(melding, "", mtInformation, mbOK);
}

void Tgroupform::Button2Click()
{
    Teenvarform& kiezer = eenvarform();
    kiezer.setWindowTitle(QStringLiteral("Opsplitsen in groepen"));
    kiezer.HelpContext = anovagroephelp;
    tkeuzelijst lijst;
    setup_.vulvariabelenlijst(lijst, false, 0, typenumeriek);
    kiezer.vul(lijst);
    // The chooser is used through a reference and outlives this call, so an earlier choice is
    // wiped before it is shown.
    kiezer.gekozen = nullptr;
    if (kiezer.exec() != QDialog::Accepted || !kiezer.gekozen)
        return;
    // The owning pointer itself is passed along, and the grid must be refilled afterwards because
    // the division's groups may now differ.
    kiesgroepvariabele(setup_, *kiezer.gekozen, indeling);
    prepareform();
}

// Lets the user design new classes on a second copy, so that Cancel there leaves this dialog's
// division as it was.
void Tgroupform::Button1Click()
{
    if (!indeling || !indeling->variabele)
        return;
    tvariabele* v = indeling->variabele;
    Tontwerpindelingsform f(this);
    f.indeling = tindeling::Createkopie(*indeling);
    // The link to the variable is set by hand on the copy, as it is again when the result is taken
    // over below.
    f.indeling->variabele = v;
    // The variable's own division may be the data set's second split: the
    // user's split must not change under it, so it cannot be replaced then.
    if (setup_.splitsing2 && setup_.splitsing2 == v->indeling.get())
        f.CheckBox1->hide();
    f.prepareform();
    if (f.exec() == QDialog::Accepted && f.indeling) {
        // Ticked "Indeling meenemen": the variable keeps the new classes as its own.
        if (!f.CheckBox1->isHidden() && f.CheckBox1->isChecked()) {
            // The variable gets a copy of its own, because the designed division itself moves into
            // this dialog below and each needs a separate owner.
            auto eigen = tindeling::Createkopie(*f.indeling);
            // The link is read from the variable's old division, which the next assignment
            // destroys, so these two lines cannot change places.
            eigen->variabele = v->indeling ? v->indeling->variabele : v;
            v->indeling = std::move(eigen);
        }
        indeling = std::move(f.indeling);
        indeling->variabele = v;
    }
    prepareform();
}

void Tgroupform::OKBtnClick()
{
    if (!indeling) {
        reject();
        return;
    }
    StringGrid1->setCurrentItem(nullptr);  // commits an open edit
    std::vector<std::string> namen;
    // One name per row in group order; a missing cell gives an empty name, so that later names do
    // not shift to another group.
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const QTableWidgetItem* item = StringGrid1->item(r, 1);
        namen.push_back(item ? item->text().toStdString() : std::string());
    }
    try {
        neemgroepnamenover(*indeling, namen);
    } catch (const std::exception& e) {
        // A division that cannot be made is not taken.
        TaalMessageDlg(e.what(), "", mtInformation, mbOK);
        // Rejecting makes exec return something other than Accepted, so anovakiesgroepering gives
        // null and the caller receives no half-changed division.
        reject();
        return;
    }
    accept();
}

std::unique_ptr<tindeling> anovakiesgroepering(QWidget* ouder, tsetup& setup, std::unique_ptr<tindeling> kopie)
{
    Tgroupform f(ouder, setup, std::move(kopie));
    if (f.exec() != QDialog::Accepted)
        return nullptr;
    // The division is a member of the local dialog, so it has to be moved out explicitly before
    // the dialog is destroyed.
    return std::move(f.indeling);
}
