/*
 * Reads a spreadsheet, shows its columns with a guessed type each, and turns them into a new data
 * set. A change of the file name loads the cells and derives excelkolommen from them; vertaal
 * shows these in the grid, and vulmemo lists the scores of the current column. The user may change
 * types through zettype and reorder categories through verschuif, which both work on
 * excelkolommen. On OK, done builds the data set in setup, and ImportExcelbestand1Click hands it
 * to the sheet. Column numbers count from 1, while grid rows and vector indexes count from 0.
 */
#include "datasheet/ui/importexcelform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/ui/editorweg.h"
#include "datasheet/ui/importvervangen.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/startdatablad.h"
#include "output/spreadsheetlezer.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/taal.h"

namespace {

int exceltypeindex(int32_t type)
{
    // The place in exceltypes is also the place in the choice list, since the lists are filled
    // from exceltypenamen in the same order. A type that isn't in the table shows as entry 2.
    for (int i = 0; i < 5; ++i)
        if (exceltypes[i] == type)
            return i;
    return 2;
}

} // namespace

Texcelform::Texcelform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Inlezen Excel file"));
    resize(758, 565);
    auto* l = new QVBoxLayout(this);
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(new QLabel(QStringLiteral("Excelfile")));
    LMDFileOpenEdit1 = new QLineEdit;
    LMDFileOpenEdit1->setObjectName(QStringLiteral("LMDFileOpenEdit1"));
    bladerknop = new QToolButton;
    bladerknop->setText(QStringLiteral("..."));
    bladerknop->setToolTip(QStringLiteral("Openen bestand"));
    bestand->addWidget(LMDFileOpenEdit1, 1);
    bestand->addWidget(bladerknop);
    l->addLayout(bestand);

    auto* midden = new QHBoxLayout;
    DrawGrid1 = new QTableWidget(0, 2);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setHorizontalHeaderLabels({QStringLiteral("Naam "), QStringLiteral("Type")});
    DrawGrid1->setColumnWidth(0, 180);
    DrawGrid1->setColumnWidth(1, 138);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    midden->addWidget(DrawGrid1, 3);
    auto* lijst = new QVBoxLayout;
    Label2 = new QLabel(QStringLiteral("Alle scores"));
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    lijst->addWidget(Label2);
    lijst->addWidget(ListBox1, 1);
    auto* pijlen = new QHBoxLayout;
    SpeedButton2 = new QPushButton(QStringLiteral("Item omhoog"));
    SpeedButton3 = new QPushButton(QStringLiteral("Item omlaag"));
    pijlen->addWidget(SpeedButton2);
    pijlen->addWidget(SpeedButton3);
    lijst->addLayout(pijlen);
    midden->addLayout(lijst, 2);
    l->addLayout(midden, 1);

    maakknoppenrij(this, l, QStringLiteral("&Help"), QStringLiteral("&Annuleren"), false, 410,
                   {HelpBtn, CancelBtn, OKBtn});

    connect(LMDFileOpenEdit1, &QLineEdit::textChanged, this, [this] { LMDFileOpenEdit1Change(); });
    connect(bladerknop, &QToolButton::clicked, this, [this] { kiesbestand(); });
    connect(DrawGrid1, &QTableWidget::currentCellChanged, this, [this](int rij, int, int, int) {
        // The row is -1 when the grid loses its current cell; kolom then keeps its value. Row 0
        // becomes column 1.
        if (rij >= 0) {
            kolom = rij + 1;
            vulmemo(kolom);
        }
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { verschuif(-1); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { verschuif(1); });
    // Result 1 is the only one that makes done build a data set; 2 just closes the dialog.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
    // Column 0 doesn't exist, which gives an empty list and disabled arrows until a file has been
    // read.
    vulmemo(0);
}

Texcelform::~Texcelform() = default;

void Texcelform::kiesbestand()
{
    tbestandsdialoog dlg;
    dlg.naam = "excelOpenDialog";
    dlg.titel = "Werkblad openen";
    dlg.filter = "Werkbladen (*.xlsx;*.ods;*.xls)|*.xlsx;*.ods;*.xls|alle bestanden|*.*";
    dlg.mapmoetbestaan = dlg.bestandmoetbestaan = true;
    if (dlg.Execute(this))
        LMDFileOpenEdit1->setText(QString::fromStdString(dlg.FileName));
}

void Texcelform::LMDFileOpenEdit1Change()
{
    const QFileInfo f(LMDFileOpenEdit1->text());
    // This runs at every change of the text, so a path that is still being typed stops here and
    // nothing is read.
    if (LMDFileOpenEdit1->text().isEmpty() || !f.exists() || !f.isFile())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tspreadsheetinhoud inhoud = openexcelfile(LMDFileOpenEdit1->text().toStdString());
    // Restored before any message appears, so the user doesn't get the wait cursor over it.
    QApplication::restoreOverrideCursor();
    // The previous file's contents go before the result is looked at, so that a failed read can't
    // leave old columns behind to import.
    cellen = texcelcellen();
    excelkolommen.clear();
    if (!inhoud.melding.empty()) {
        vertaal();
        OKBtn->setEnabled(false);
        TaalMessageDlg(inhoud.melding, "", mtWarning, mbOK);
        return;
    }
    cellen.kolommen = inhoud.kolommen;
    cellen.cellen = std::move(inhoud.cellen);
    // Derives the columns from cellen, which therefore has to be filled first.
    excelkolommen = vertaalkolommen(cellen);
    vertaal();
    OKBtn->setEnabled(!excelkolommen.empty());
}

void Texcelform::vertaal()
{
    // Rebuilding the rows would otherwise report changes of the current cell and call vulmemo in
    // between.
    DrawGrid1->blockSignals(true);
    DrawGrid1->setRowCount(static_cast<int>(excelkolommen.size()));
    for (int r = 0; r < DrawGrid1->rowCount(); ++r) {
        DrawGrid1->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(excelkolommen[static_cast<size_t>(r)].naam)));
        auto* keuze = new QComboBox;
        for (const char* naam : exceltypenamen)
            keuze->addItem(QString::fromUtf8(naam));
        keuze->setCurrentIndex(exceltypeindex(excelkolommen[static_cast<size_t>(r)].type));
        // When the type is refused, the list goes back to the type still stored in the column. The
        // captured r is the grid row, hence r + 1 for zettype.
        connect(keuze, &QComboBox::activated, this, [this, r, keuze](int i) {
            if (!zettype(r + 1, exceltypes[i]))
                keuze->setCurrentIndex(exceltypeindex(excelkolommen[static_cast<size_t>(r)].type));
            DrawGrid1->setCurrentCell(r, 1);
        });
        // The grid takes ownership of the list and deletes it when the row goes or gets another
        // widget.
        DrawGrid1->setCellWidget(r, 1, keuze);
    }
    DrawGrid1->blockSignals(false);
    kolom = 1;
    if (DrawGrid1->rowCount() > 0)
        DrawGrid1->setCurrentCell(0, 0);
    // Called directly as well, because setCurrentCell sends no signal if the cell was already
    // current.
    vulmemo(excelkolommen.empty() ? 0 : 1);
}

QComboBox* Texcelform::typekeuze(int rij) const { return qobject_cast<QComboBox*>(DrawGrid1->cellWidget(rij, 1)); }

bool Texcelform::zettype(int kolomnr, int32_t type)
{
    if (kolomnr < 1 || kolomnr > static_cast<int>(excelkolommen.size()))
        return false;
    Tpoll& p = excelkolommen[static_cast<size_t>(kolomnr - 1)];
    std::string melding;
    // The check comes before the change, so a refused type leaves the column as it was and only
    // shows the message.
    if (!kanexceltype(p, type, melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return false;
    }
    p.type = type;
    if (QComboBox* k = typekeuze(kolomnr - 1))
        k->setCurrentIndex(exceltypeindex(type));
    kolom = kolomnr;
    vulmemo(kolomnr);
    return true;
}

void Texcelform::vulmemo(int kolomnr)
{
    ListBox1->clear();
    if (kolomnr < 1 || kolomnr > static_cast<int>(excelkolommen.size())) {
        SpeedButton2->setEnabled(false);
        SpeedButton3->setEnabled(false);
        return;
    }
    const Tpoll& p = excelkolommen[static_cast<size_t>(kolomnr - 1)];
    // Only these two types have an order of categories to change, so only they enable the arrows.
    const bool categorieen = p.type == soortcategorie || p.type == soortmultipunt;
    Label2->setText(categorieen ? QStringLiteral("Alle mogelijke scores") : QStringLiteral("Alle scores"));
    SpeedButton2->setEnabled(categorieen);
    SpeedButton3->setEnabled(categorieen);
    for (const std::string& t : excelkolomlijst(cellen, kolomnr - 1, p))
        ListBox1->addItem(QString::fromStdString(t));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void Texcelform::verschuif(int richting)
{
    if (kolom < 1 || kolom > static_cast<int>(excelkolommen.size()))
        return;
    Tpoll& p = excelkolommen[static_cast<size_t>(kolom - 1)];
    if (p.type != soortcategorie && p.type != soortmultipunt)
        return;
    // Each of the two types keeps its categories in a list of its own.
    tongevoeligelijst& l = p.type == soortcategorie ? p.waarden : p.opties;
    const int i = ListBox1->currentRow();
    const int j = i + richting;
    // Stops at both ends and when nothing is selected: item 0 can't go up (j = -1), and the last
    // can't go down. j is checked against both the stored list and the one on screen.
    if (i < 0 || j < 0 || j >= l.Count() || j >= ListBox1->count())
        return;
    // The stored list and the screen must change together, as the row number serves as index in
    // both. Moving item 3 up gives i = 3, j = 2: taking it out and inserting it at 2 amounts to
    // the same swap, because the two are neighbours.
    l.wissel(i, j);
    QListWidgetItem* a = ListBox1->takeItem(i);
    ListBox1->insertItem(j, a);
    ListBox1->setCurrentRow(j);
}

void Texcelform::done(int r)
{
    if (r == 1) {
        std::string melding;
        setup = bouwexcelsetup(cellen, excelkolommen, melding);
        // A failed build returns without the base class, so the dialog stays open with all choices
        // intact.
        if (!setup) {
            TaalMessageDlg(melding, "", mtWarning, mbOK);
            return;
        }
    }
    QDialog::done(r);
}

void ImportExcelbestand1Click(Tppnform& blad)
{
    if (!blad.magvervangen())
        return;
    Texcelform f(&blad);
    const int uit = toonzondereditor(blad, f);
    // Anything but 1 ends here: 2 from the cancel button or 0 from Escape.
    if (uit != 1 || !f.setup)
        return;
    // Asked only now that a new data set is ready, so cancelling the import never raises the
    // question. If the answer is to stop, the new data set is freed along with f.
    if (!vraagbewaren(huidigesetup, &blad))
        return;
    // Ownership of the data set passes out of the dialog before f is destroyed.
    neemimportover(blad, std::move(f.setup));
}
