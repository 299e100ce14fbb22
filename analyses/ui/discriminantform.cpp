/*
 * Keeps one result, uitslag, in step with the chosen grouping variable, its bounds and the list of
 * variables. The choosing handlers change those inputs and then call herbereken, which computes
 * again and brings the combo box, the weights text, the score grid and the tab state into line.
 * The grid's model holds no data but reads uitslag through a pointer, so a new result has to be
 * followed by ververs. Output is written from the same result, and the page in front is passed
 * along with it.
 */
#include "analyses/ui/discriminantform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "analyses/ui/grenzenform.h"
#include "analyses/ui/tweegroephulp.h"
#include "core/help.h"

namespace {

// Page numbers in TabSet1, in the order in which the constructor adds the pages. Enabling the
// score page and choosing the output both depend on them, so a page put in between must be
// numbered here too.
enum { tg_discvariabelen = 0, tg_discscores = 1 };

void tg_discbreedtes(QTableView* grid)
{
    // One width for each of the four columns that columnCount reports. Together they take 440
    // pixels, which fits the 500 of the dialog.
    const int breedtes[4] = {60, 103, 137, 140};
    for (int k = 0; k < 4; ++k)
        grid->setColumnWidth(k, breedtes[k]);
}

} // namespace

void tdiscscoremodel::ververs()
{
    // A new result can change the number of rows as well as the texts, so the views are made to
    // ask for everything again.
    beginResetModel();
    endResetModel();
}

int tdiscscoremodel::rowCount(const QModelIndex& ouder) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them. Without a
    // result pointer the grid is simply empty.
    return ouder.isValid() || !uitslag ? 0 : static_cast<int>(uitslag->scores.size());
}

int tdiscscoremodel::columnCount(const QModelIndex& ouder) const { return ouder.isValid() ? 0 : 4; }

QVariant tdiscscoremodel::data(const QModelIndex& index, int rol) const
{
    if (!uitslag || !index.isValid())
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole)
        return {};
    // scorecel takes the column first and counts its heading as row 0, so grid rows shift by one:
    // the cell at row 0, column 2 asks for column 2, row 1.
    return QString::fromStdString(scorecel(*uitslag, index.column(), index.row() + 1));
}

QVariant tdiscscoremodel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (rol == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (rol != Qt::DisplayRole || !uitslag || richting != Qt::Horizontal)
        return {};
    // Row 0 of the same cell function holds the headings, so headings and cells stay together when
    // a column changes.
    return QString::fromStdString(scorecel(*uitslag, sectie, 0));
}

Tdiscform::Tdiscform(QWidget* ouder) : QDialog(ouder), setup(huidigesetup)
{
    setWindowTitle(QString::fromStdString(discriminantcaption));
    resize(500, 365);
    auto* hoofd = new QVBoxLayout(this);
    TabSet1 = tweegroepnotitieboek(this, hoofd);

    auto* keuze = new QWidget;
    auto* kl = new QVBoxLayout(keuze);
    auto* boven = new QHBoxLayout;
    kl->addLayout(boven);
    auto* splitsvak = new QGroupBox(QStringLiteral("Variabele om te splitsen"), keuze);
    auto* sl = new QVBoxLayout(splitsvak);
    ComboBox2 = new QComboBox(splitsvak);
    sl->addWidget(ComboBox2);
    boven->addWidget(splitsvak, 1);
    Button2 = new QPushButton(QStringLiteral("Keuze variabelen"), keuze);
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    Button2->setAutoDefault(false);
    boven->addWidget(Button2, 0, Qt::AlignBottom);
    auto* gewichtvak = new QGroupBox(QStringLiteral("Gewichten"), keuze);
    auto* gl = new QVBoxLayout(gewichtvak);
    Memo1 = new QPlainTextEdit(gewichtvak);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont vast(QStringLiteral("Monospace"));
    vast.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(vast);
    gl->addWidget(Memo1);
    kl->addWidget(gewichtvak, 1);
    TabSet1->addTab(keuze, QStringLiteral("Variabelen"));

    DrawGrid1 = new QTableView(this);
    // setModel does not take ownership; the grid is made the parent so that the model is deleted
    // with it.
    scoremodel = new tdiscscoremodel(DrawGrid1);
    // The model points at the member itself, so herbereken can assign a new result without setting
    // this pointer again.
    scoremodel->uitslag = &uitslag;
    DrawGrid1->setModel(scoremodel);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(24);
    DrawGrid1->verticalHeader()->hide();
    tg_discbreedtes(DrawGrid1);
    TabSet1->addTab(DrawGrid1, QStringLiteral("Scores individuen"));

    auto* knoppen = new QHBoxLayout;
    hoofd->addLayout(knoppen);
    knoppen->addStretch(1);
    BitBtn4 = new QPushButton(QStringLiteral("Uitvoer"), this);
    BitBtn4->setToolTip(QStringLiteral("UItvoer"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setToolTip(QStringLiteral("Help"));
    BitBtn1 = new QPushButton(QStringLiteral("Verlaten"), this);
    BitBtn1->setToolTip(QStringLiteral("Verlaten"));
    for (QPushButton* k : {BitBtn4, HelpBtn, BitBtn1}) {
        k->setAutoDefault(false);
        knoppen->addWidget(k);
    }
    // activated comes only from a choice by the user, not from setCurrentIndex. That lets
    // herbereken set the box without landing in ComboBox2Change again.
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) { ComboBox2Change(i); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(discriminanthelp); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    herbereken();
}

void Tdiscform::vulkandidaten(const tkeuzelijst& kandidaten)
{
    tweegroepvullijst(ComboBox2, kandidaten);
    herbereken();
}

void Tdiscform::herbereken()
{
    // Goes back to the variable in use. After a cancelled bounds dialog the box would otherwise
    // keep showing the rejected one.
    ComboBox2->setCurrentIndex(tweegroepindex(ComboBox2, groepvariabele));
    Memo1->clear();
    // Emptied before the test, so that an incomplete choice leaves no scores or weights of an
    // earlier one.
    uitslag = tdiscriminant{};
    if (setup && groepvariabele && !variabelen.empty()) {
        uitslag = berekendiscriminant(*setup, *groepvariabele, variabelen, grenzen);
        std::vector<std::string> namen;
        // The names follow the order of variabelen, the same order in which the calculation
        // received them.
        for (const tvariabele* v : variabelen)
            namen.push_back(v->naam);
        QStringList regels;
        for (const std::string& r : gewichtregels(uitslag, namen))
            regels << QString::fromStdString(r);
        Memo1->setPlainText(regels.join(u'\n'));
    }
    scoremodel->ververs();
    tg_discbreedtes(DrawGrid1);
    TabSet1->setTabEnabled(tg_discscores, uitslag.berekend);
    // The score page may be in front at the moment it is disabled; the user is then taken back to
    // the choices.
    if (!uitslag.berekend)
        TabSet1->setCurrentIndex(tg_discvariabelen);
}

void Tdiscform::ComboBox2Change(int index)
{
    tvariabele* v = tweegroepgekozen(ComboBox2, index);
    if (!v || !setup)
        return;
    // The answer stays in a local until it is known to exist, so a cancel leaves both the old
    // variable and the old bounds in force.
    const std::optional<tgrenzen> g =
        vraaggrenzen(this, *setup, *v, true, discriminanthelp, discriminantgrenzencaption(v->naam));
    if (!g) {
        herbereken();
        return;
    }
    // Bounds and variable are replaced together, because the bounds only have meaning for the
    // variable they were asked for.
    grenzen = *g;
    groepvariabele = v;
    herbereken();
}

void Tdiscform::Button2Click()
{
    if (tweegroepkiesreeks(discriminanthelp, discriminantcaption, 1, variabelen))
        herbereken();
}

std::vector<std::string> Tdiscform::uitvoerregels() const
{
    std::vector<std::string> namen;
    for (const tvariabele* v : variabelen)
        namen.push_back(v->naam);
    return discriminantuitvoer(uitslag, groepvariabele ? groepvariabele->naam : std::string(), namen,
                               TabSet1->currentIndex() == tg_discscores);
}

void Tdiscform::BitBtn4Click()
{
    if (groepvariabele && !variabelen.empty())
        tweegroepnaaruitvoer(uitvoerregels());
}
