/*
 * Shows a fitted multiple regression as an equation, an analysis of variance, parameter estimates
 * and a table of residuals, and plots the residuals against a chosen variable in a second window.
 * maakuitvoer computes into uitslag and prepareform copies uitslag into the labels and grids, so
 * the first must succeed before the second shows a new fit. Button1Click repeats both steps after
 * a new choice of variables. The plot window and the output read the same uitslag, so screen, plot
 * and output belong to one fit.
 */
#include "analyses/ui/multregresform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "analyses/ui/multivarform.h"
#include "analyses/ui/regrtekenen.h"
#include "analyses/ui/opmaakuitvoer.h"
#include "analyses/ui/regruitvoer.h"
#include "analyses/ui/regrwidgets.h"
#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

void regr_zetcel(QTableWidget* t, int rij, int kolom, const std::string& tekst, Qt::Alignment uitlijning)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(tekst));
    item->setTextAlignment(uitlijning | Qt::AlignVCenter);
    if (rij == 0) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        item->setBackground(QColor(240, 240, 240));
    }
    // The grid takes ownership of the item and deletes the one it replaces, so a cell can be
    // filled again for each new fit.
    t->setItem(rij, kolom, item);
}

// First column left, header centred, the rest right, as the grids draw them.
Qt::Alignment regr_uitlijning(int rij, int kolom)
{
    return kolom == 0 ? Qt::AlignLeft : rij == 0 ? Qt::AlignHCenter : Qt::AlignRight;
}

// Columns keep their designed width unless a text needs more.
void regr_verbreed(QTableWidget* t)
{
    // A column of 110 whose text needs 120 becomes 132; one whose text needs 90 stays at 110.
    // Columns do not shrink here. The cast is needed because sizeHintForColumn is public in
    // QAbstractItemView but protected in the table view.
    for (int k = 0; k < t->columnCount(); ++k)
        t->setColumnWidth(k, std::max(t->columnWidth(k), static_cast<QAbstractItemView*>(t)->sizeHintForColumn(k) + 12));
}

} // namespace

// ---- the residual plot ----

Tplotmultregrform::Tplotmultregrform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("plotmultregrform"));
    setWindowTitle(QStringLiteral("Plot residuen"));
    resize(697, 527);
    auto* hoofd = new QVBoxLayout(this);
    PaintBox1 = new tgrafiekvlak(this);
    hoofd->addWidget(PaintBox1, 1);
    auto* onder = new QHBoxLayout;
    ComboBox2 = new QComboBox;
    ComboBox2->setFixedWidth(145);
    BitBtn4 = new QPushButton(QStringLiteral("&Uitvoer"));
    BitBtn2 = new QPushButton(QStringLiteral("&Sluiten"));
    onder->addWidget(ComboBox2);
    onder->addStretch();
    onder->addWidget(BitBtn4);
    onder->addWidget(BitBtn2);
    hoofd->addLayout(onder);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    // The picture is drawn again before it is sent, so it matches the current choice and size even
    // when a repaint is still waiting.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        tekenresidu();
        regrplaatjeuitvoer(this, klad_.Image(), false);
    });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { PaintBox1->update(); });
    // Drawing goes to klad_ first and is then copied to the surface, so the screen and the output
    // use the same picture.
    PaintBox1->OnPaint = [this](QPainter& p) {
        tekenresidu();
        p.drawImage(0, 0, klad_.Image());
    };
}

void Tplotmultregrform::vulkeuzes()
{
    // Filling the list would otherwise ask for a repaint at each change of index. A null variable
    // still gets a line, with an empty name, because tekenresidu uses the list index as index in
    // variabelen.
    const QSignalBlocker stil(ComboBox2);
    ComboBox2->clear();
    for (const tvariabele* v : variabelen)
        ComboBox2->addItem(QString::fromStdString(v ? v->naam : std::string()));
    ComboBox2->setCurrentIndex(variabelen.empty() ? -1 : 0);
}

void Tplotmultregrform::tekenresidu()
{
    tregrresidubeeld beeld;
    beeld.ytitel = ytitel;
    beeld.ymax = ymax;
    const int keuze = ComboBox2->currentIndex();
    try {
        // Without a result, a data set or a valid choice the plot is still drawn, with its y title
        // and height but without points.
        if (uitslag && setup && keuze >= 0 && keuze < static_cast<int>(variabelen.size()) && variabelen[keuze]) {
            tvariabele& v = *variabelen[static_cast<size_t>(keuze)];
            beeld.xtitel = v.naam;
            residuplotbreedte(*setup, v, beeld.xmin, beeld.xmax);
            for (const tresidu& e : uitslag->residuen) {
                ext x = e.waarneming;
                // Choice 0 is the dependent variable, whose observed value is already in the
                // residual. For a later choice the value is looked up in the record, and a
                // residual without a record or a value is left out of the plot.
                if (keuze > 0 && !(e.record && setup->geefgetal(v, e.record, x)))
                    continue;
                beeld.punten.emplace_back(x, e.residu);
            }
        }
        regrtekenresiduplot(klad_, PaintBox1->width(), PaintBox1->height(), beeld);
    } catch (const std::exception&) {
        // The picture stays as it was.
    }
}

// ---- the regression window ----

Tmultregresform::Tmultregresform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("multregresform"));
    setWindowTitle(QStringLiteral("Multipele regressie"));
    resize(741, 527);
    auto* hoofd = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("De regressie vergelijking:"));
    Label2 = new QLabel;
    Label2->setWordWrap(true);
    Label2->setMinimumHeight(49);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hoofd->addWidget(Label1);
    hoofd->addWidget(Label2);

    PageControl1 = new QTabWidget;
    auto* variantie = new QWidget;
    auto* vl = new QVBoxLayout(variantie);
    Label3 = new QLabel;
    DrawGrid2 = regrrooster(20);
    DrawGrid2->setColumnCount(6);
    DrawGrid2->setRowCount(4);
    for (int k = 0; const int b : {110, 110, 110, 110, 86, 75})
        DrawGrid2->setColumnWidth(k++, b);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four rows of 20 pixels plus 4 extra make 84, so the whole table shows with its scroll bars
    // switched off.
    DrawGrid2->setFixedHeight(4 * 20 + 4);
    DrawGrid1 = regrrooster(20);
    DrawGrid1->setColumnCount(5);
    for (int k = 0; const int b : {130, 130, 130, 130, 88})
        DrawGrid1->setColumnWidth(k++, b);
    vl->addWidget(Label3);
    vl->addWidget(regrvetlabel("Variantie analyse"));
    vl->addWidget(DrawGrid2);
    vl->addWidget(regrvetlabel("Parameterschattingen"));
    vl->addWidget(DrawGrid1, 1);
    PageControl1->addTab(variantie, QStringLiteral("Variantie analyse"));

    auto* residu = new QWidget;
    auto* rl = new QHBoxLayout(residu);
    DrawGrid5 = regrrooster(20);
    DrawGrid5->horizontalHeader()->setDefaultSectionSize(80);
    rl->addWidget(DrawGrid5, 1);
    auto* paneel = new QWidget;
    paneel->setFixedWidth(212);
    auto* pl = new QVBoxLayout(paneel);
    Button2 = new QPushButton(QStringLiteral("Plot residuen"));
    auto* groep = new QGroupBox(QStringLiteral("Residuen"));
    auto* gl = new QVBoxLayout(groep);
    Label4 = new QLabel;
    Label5 = new QLabel;
    gl->addWidget(Label4);
    gl->addWidget(Label5);
    pl->addWidget(Button2);
    pl->addWidget(groep);
    pl->addStretch();
    rl->addWidget(paneel);
    PageControl1->addTab(residu, QStringLiteral("Residu"));
    hoofd->addWidget(PageControl1, 1);

    auto* onder = new QHBoxLayout;
    HelpBtn = new QPushButton(QStringLiteral("&Help"));
    BitBtn4 = new QPushButton(QStringLiteral("&Uitvoer"));
    Button1 = new QPushButton(QStringLiteral("Variabelen"));
    BitBtn1 = new QPushButton(QStringLiteral("&Sluiten"));
    for (QPushButton* b : {HelpBtn, BitBtn4, Button1, BitBtn1})
        onder->addWidget(b);
    onder->addStretch();
    hoofd->addLayout(onder);

    // The picker lives as long as this window, so an earlier choice is still there when it opens
    // again. Button1Click shows it as it stands; its lists must have been filled beforehand.
    kiezer = new TmultivarForm(this);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(multregreshelpcontext); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

Tmultregresform::~Tmultregresform() = default;

bool Tmultregresform::maakuitvoer()
{
    if (!setup)
        return false;
    // The fit goes into a local result and replaces uitslag only when it succeeded. After a
    // failure the previous result is intact, which Button1Click counts on when it puts back the
    // old variables.
    tregressie nieuw = berekenregressie(*setup, afhankelijke, onafhankelijken);
    if (!nieuw.berekend)
        return false;
    uitslag = std::move(nieuw);
    return true;
}

// Refills each label and grid from uitslag, and can run again after each new fit. It computes no
// regression itself. The residual cells also need setup and the current variables, so those must
// belong to the same fit as uitslag.
void Tmultregresform::prepareform()
{
    Label2->setText(QString::fromStdString(regressievergelijking(uitslag)));
    Label3->setText(QString::fromStdString(correlatietekst(uitslag)));
    Label4->setText(QString::fromStdString(scheefheidtekst(uitslag)));
    Label5->setText(QString::fromStdString(kurtosistekst(uitslag)));

    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 6; ++k)
            regr_zetcel(DrawGrid2, r, k, geefcelvar(uitslag, r, k), regr_uitlijning(r, k));
    DrawGrid1->clearContents();
    // Row 0 is the header, so uitslag.k of 3 gives five rows, four of them below the header.
    DrawGrid1->setRowCount(uitslag.k + 2);
    for (int r = 0; r < uitslag.k + 2; ++r)
        for (int k = 0; k < 5; ++k)
            regr_zetcel(DrawGrid1, r, k, geefcel(uitslag, r, k), regr_uitlijning(r, k));
    DrawGrid1->setRowHeight(1, 25);
    regr_verbreed(DrawGrid2);
    regr_verbreed(DrawGrid1);

    // With 40 residuals and uitslag.k of 2 the grid has 41 rows, the header included, and 7
    // columns.
    const int rijen = static_cast<int>(uitslag.residuen.size()) + 1, kolommen = uitslag.k + 5;
    DrawGrid5->clearContents();
    DrawGrid5->setRowCount(rijen);
    DrawGrid5->setColumnCount(kolommen);
    // These widths are set again at each refill, so widening for an earlier fit does not last in
    // the first six columns. Columns after the sixth start from the default width of 80. The test
    // on kolommen keeps the index inside the grid.
    for (int k = 0; const int b : {48, 80, 80, 80, 88, 80})
        if (k < kolommen)
            DrawGrid5->setColumnWidth(k++, b);
    DrawGrid5->setRowHeight(0, 35);
    for (int k = 0; k < kolommen; ++k) {
        // A heading can have two parts, joined by a line break in one cell; the header row is 35
        // high to make room for both.
        const std::string kop = residukop(uitslag, k, 0), kop2 = residukop(uitslag, k, 1);
        regr_zetcel(DrawGrid5, 0, k, kop2.empty() ? kop : kop + "\n" + kop2, Qt::AlignHCenter);
    }
    // Without a data set or a dependent variable only the headings are filled, and clearContents
    // has already emptied the rows below.
    if (setup && afhankelijke)
        for (int r = 1; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k)
                regr_zetcel(DrawGrid5, r, k, residucel(*setup, *afhankelijke, onafhankelijken, uitslag, r, k),
                            Qt::AlignRight);
    regr_verbreed(DrawGrid5);
}

// Returns true only when a new choice was fitted and shown; cancelling and a failed fit both give
// false and leave the window as it was.
bool Tmultregresform::Button1Click()
{
    kiezer->HelpContext = multregreshelpcontext;
    if (kiezer->exec() != QDialog::Accepted)
        return false;
    // Both the dependent and the independent variables are kept, because maakuitvoer reads them
    // from the members and they must be replaced before the outcome is known.
    tvariabele* oudafhankelijke = afhankelijke;
    const std::vector<tvariabele*> oudonafhankelijken = onafhankelijken;
    afhankelijke = kiezer->gekozenvariabele;
    onafhankelijken = kiezer->gekozen();
    if (!maakuitvoer()) {
        // A choice that cannot be fitted changes nothing.
        afhankelijke = oudafhankelijke;
        onafhankelijken = oudonafhankelijken;
        return false;
    }
    prepareform();
    return true;
}

void Tmultregresform::Button2Click()
{
    Tplotmultregrform f(this);
    // The plot window lives on the stack, so plot points to it only while exec runs and is cleared
    // before the window disappears. For the same reason the pointer to uitslag stays valid as long
    // as the plot needs it.
    plot = &f;
    f.setup = setup;
    f.uitslag = &uitslag;
    f.ytitel = "Residu " + uitslag.afhankelijke;
    f.ymax = residuplothoogte(uitslag);
    // The dependent variable must come first: tekenresidu treats index 0 as the one whose values
    // are in the residuals themselves. The choices are filled after the list is complete, as they
    // copy its order.
    f.variabelen.push_back(afhankelijke);
    f.variabelen.insert(f.variabelen.end(), onafhankelijken.begin(), onafhankelijken.end());
    f.vulkeuzes();
    f.exec();
    plot = nullptr;
}

void Tmultregresform::BitBtn4Click()
{
    // The output is built from uitslag and not read back from the grids, so column widths and cell
    // formatting on the screen have no influence on it.
    std::vector<ttabel> tabellen{ttabelvanopmaak(variantietabel(uitslag)), ttabelvanopmaak(coefficiententabel(uitslag))};
    const std::vector<std::string> kop{"De regressie vergelijking:", regressievergelijking(uitslag),
                                       correlatietekst(uitslag)};
    regrtabeluitvoer(this, kop, tabellen, regressieregels(uitslag));
}
