/*
 * Shows the correlations of a chosen set of variables and, on a second page, how reliable they are
 * as one scale. maakuitvoer computes the matrix from the data set and the chosen variables, and
 * reliability works from that stored matrix, so it has to come second. The second page is computed
 * when it is opened rather than along with the matrix. Output follows the page that is visible.
 */
#include "analyses/ui/correlatieform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "analyses/ui/regrwidgets.h"
#include "analyses/ui/tweegroephulp.h"
#include "core/help.h"
#include "core/setup.h"
#include "output/ttabel.h"
#include "output/ui/printsel.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/uitvoer.h"
#include "platform/taal.h"

namespace {

// These are tab indexes and must match the order of the addTab calls in the constructor.
enum { tg_paginamatrix = 0, tg_paginaalfa = 1 };
// Least width in pixels before the margin of 10 that maakuitvoer adds, so a narrow column ends up
// at 80, the header's default section size.
constexpr int tg_minkolom = 70;

// Makes a cell that is enabled but can be neither selected nor edited. Callers pass the horizontal
// alignment; vertical centring is added here.
QTableWidgetItem* tg_cel(const std::string& tekst, Qt::Alignment uitlijning)
{
    auto* c = new QTableWidgetItem(QString::fromStdString(tekst));
    c->setFlags(Qt::ItemIsEnabled);
    c->setTextAlignment(uitlijning | Qt::AlignVCenter);
    return c;
}

void tg_kaletabel(QTableWidget* t)
{
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
}

} // namespace

Tcorrelatform::Tcorrelatform(QWidget* ouder) : QDialog(ouder), setup(huidigesetup)
{
    setWindowTitle(QStringLiteral("Correlatie-matrix"));
    resize(600, 360);
    auto* hoofd = new QVBoxLayout(this);
    TabSet1 = tweegroepnotitieboek(this, hoofd);

    // The grid on a page of its own, so it can stay hidden when the page is shown.
    auto* matrixpagina = new QWidget;
    auto* ml = new QVBoxLayout(matrixpagina);
    ml->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new QTableWidget(matrixpagina);
    tg_kaletabel(DrawGrid1);
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(80);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ml->addWidget(DrawGrid1);
    TabSet1->addTab(matrixpagina, QStringLiteral("Correlatiematrix"));

    auto* alfapagina = new QWidget;
    auto* al = new QVBoxLayout(alfapagina);
    Label1 = regrvetlabel(betrouwbaarheidtitel.c_str(), alfapagina);
    Label2 = new QLabel(alfapagina);
    Label3 = new QLabel(alfapagina);
    Label4 = new QLabel(QString::fromStdString(alfazondercaption), alfapagina);
    ListBox1 = new QTableWidget(alfapagina);
    tg_kaletabel(ListBox1);
    ListBox1->setColumnCount(2);
    ListBox1->horizontalHeader()->hide();
    ListBox1->verticalHeader()->hide();
    ListBox1->setShowGrid(false);
    ListBox1->verticalHeader()->setDefaultSectionSize(17);
    ListBox1->setFixedWidth(262);
    ListBox1->setMinimumHeight(145);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4})
        al->addWidget(w);
    al->addWidget(ListBox1, 1, Qt::AlignLeft);
    TabSet1->addTab(alfapagina, QStringLiteral("Cronbach's alfa"));

    auto* knoppen = new QHBoxLayout;
    hoofd->addLayout(knoppen);
    Button1 = new QPushButton(QStringLiteral("Variabelen"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&Uitvoer"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    knoppen->addStretch(1);
    for (QPushButton* k : {Button1, HelpBtn, BitBtn4, BitBtn1}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        k->setAutoDefault(false);
        knoppen->addWidget(k);
    }
    // Opening the reliability page computes it afresh each time, so it matches the matrix of that
    // moment.
    connect(TabSet1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == tg_paginaalfa)
            reliability();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(correlatiehelp); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Recomputes the matrix and rebuilds the grid from nothing. Without a data set, everything stays
// as it was; without a computed matrix, the grid is left empty and hidden.
void Tcorrelatform::maakuitvoer()
{
    if (!setup)
        return;
    matrix = berekencorrelaties(*setup, variabelen);
    if (!matrix.melding.empty())
        TaalMessageDlg(matrix.melding, "", mtWarning, mbOK);
    // The old reliability belongs to the previous matrix. Emptying it keeps uitvoerregels from
    // combining old figures with the new names; reliability fills it again.
    betrouwbaarheid = tbetrouwbaarheid{};
    const int p = matrix.p();
    DrawGrid1->clear();
    DrawGrid1->setRowCount(0);
    DrawGrid1->setColumnCount(0);
    DrawGrid1->setVisible(matrix.berekend);
    if (!matrix.berekend)
        return;
    DrawGrid1->setColumnCount(p);
    DrawGrid1->setRowCount(p);
    QStringList namen;
    for (const std::string& n : matrix.namen)
        namen << QString::fromStdString(n);
    DrawGrid1->setHorizontalHeaderLabels(namen);
    DrawGrid1->setVerticalHeaderLabels(namen);
    const QFontMetrics maat(DrawGrid1->font());
    // geefcel takes the column first and counts the variables from 1, whereas the grid counts from
    // 0, hence the - 1 in the grid calls. Row 0 is measured for the width too, though it does not
    // become a grid cell.
    for (int kolom = 1; kolom <= p; ++kolom) {
        int breedte = tg_minkolom;
        for (int rij = 0; rij <= p; ++rij)
            breedte = std::max(breedte, maat.horizontalAdvance(QString::fromStdString(geefcel(kolom, rij))));
        // A widest text of 62 pixels is raised to 70 and gives 80; one of 95 gives 105.
        DrawGrid1->setColumnWidth(kolom - 1, breedte + 10);
        for (int rij = 1; rij <= p; ++rij) {
            QTableWidgetItem* c = tg_cel(geefcel(kolom, rij), Qt::AlignRight);
            // On the diagonal a variable meets itself, and the colour sets those cells apart.
            if (rij == kolom)
                c->setBackground(Qt::yellow);
            DrawGrid1->setItem(rij - 1, kolom - 1, c);
        }
    }
}

// Works from the stored matrix and does not look at the data set, so maakuitvoer must have run for
// the current variables.
void Tcorrelatform::reliability()
{
    betrouwbaarheid = berekenbetrouwbaarheid(matrix);
    // Emptied before the check, so that a failed calculation leaves no rows of an earlier one
    // beside the message.
    ListBox1->setRowCount(0);
    if (!betrouwbaarheid.berekend) {
        Label2->setText(QStringLiteral("Te weinig waarnemingen"));
        Label3->clear();
        return;
    }
    Label2->setText(QString::fromStdString(alfaregel(betrouwbaarheid)));
    Label3->setText(QString::fromStdString(standaardalfaregel(betrouwbaarheid)));
    const int p = matrix.p();
    ListBox1->setRowCount(p);
    const QFontMetrics maat(ListBox1->font());
    int naambreedte = 0;
    for (int i = 0; i < p; ++i) {
        const std::string& naam = matrix.namen[static_cast<size_t>(i)];
        // The name column gets the width of the longest name plus 20 pixels, set once after the
        // loop.
        naambreedte = std::max(naambreedte, maat.horizontalAdvance(QString::fromStdString(naam)));
        ListBox1->setItem(i, 0, tg_cel(naam, Qt::AlignLeft));
        ListBox1->setItem(i, 1, tg_cel(alfazondertekst(betrouwbaarheid, i), Qt::AlignLeft));
    }
    ListBox1->setColumnWidth(0, naambreedte + 20);
}

// maakuitvoer wipes the reliability result, so a visible second page must be filled again at once.
// When the first page is showing, that can wait until the tab is changed.
void Tcorrelatform::refreshcalculations()
{
    maakuitvoer();
    if (TabSet1->currentIndex() == tg_paginaalfa)
        reliability();
}

// When the picker returns false, the matrix and both pages stay untouched.
void Tcorrelatform::Button1Click()
{
    if (!tweegroepkiesreeks(correlatiehelp, correlatiecaption, 2, variabelen))
        return;
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(80);
    // maakuitvoer does not refresh the reliability page. Going back to the matrix first means that
    // page has to be reopened, which recomputes it for the new variables.
    TabSet1->setCurrentIndex(tg_paginamatrix);
    maakuitvoer();
}

// Computes nothing itself: for the second page it relies on the result that reliability stored
// when that page was opened or refreshed.
std::vector<std::string> Tcorrelatform::uitvoerregels() const
{
    if (TabSet1->currentIndex() == tg_paginaalfa)
        return betrouwbaarheidsregels(betrouwbaarheid, matrix.namen);
    return correlatieregels(matrix);
}

// Asks for the destination first; cancelling sends nothing. The matrix page gets its own route for
// bestemmingword, and all other combinations go out as text lines.
void Tcorrelatform::BitBtn4Click()
{
    const bool matrixpagina = TabSet1->currentIndex() == tg_paginamatrix;
    Tprintselform& f = printselform();
    if (f.exec() != QDialog::Accepted)
        return;
    if (uitvoerbestemming == bestemmingword && matrixpagina) {
        const int p = matrix.p();
        // One extra row and column hold index 0 of geefcel, so 3 variables give a table of 4 x 4.
        // The table is addressed by row first and geefcel by column first.
        ttabel t(p + 1, p + 1);
        for (int rij = 0; rij <= p; ++rij)
            for (int kolom = 0; kolom <= p; ++kolom)
                t.cel(rij, kolom) = {geefcel(kolom, rij), uitlijninglinks};
        tabelnaarword(t);
        return;
    }
    // The output dialog is reached through a reference and may still hold lines from an earlier
    // use, so its memo is emptied before the new ones are added.
    f.Memo1.Clear();
    f.Memo1.AddStrings(uitvoerregels());
    f.doit(true);
}
