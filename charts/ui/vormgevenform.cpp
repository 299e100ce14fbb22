/*
 * Runs the format dialog of a chart: a first tab with the list of series and a gallery of chart
 * kinds, and further tabs whose pages are built when first opened. The dialog and its pages work
 * on the same chart by reference, so a change takes effect at once and there is nothing to cancel.
 * Changes made here or on a page end in gewijzigd, which brings the three tick boxes at the top
 * into line with the chart and then calls the owner. vullen_ silences the handlers of the list and
 * the tick boxes while the dialog fills them itself.
 */
#include "charts/ui/vormgevenform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>

#include "charts/ui/vormgevenassen.h"
#include "charts/ui/vormgevenpaginas.h"
#include "core/help.h"

namespace {

// A small drawing of each kind for the gallery.
QIcon vormgevengalerijicoon(tgrafieksoort s)
{
    // The same 40 by 32 as the icon size of the gallery buttons, so the drawing is not scaled down
    // to fit.
    QPixmap pm(40, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    const QColor rood = kleurvanbgr(grafiekkleur(0)), blauw = kleurvanbgr(grafiekkleur(1));
    switch (s) {
    case tgrafieksoort::staaf:
        p.setBrush(rood);
        // Top and height add up to 30 for each bar (14 + 16, 6 + 24, 18 + 12), which puts them on
        // one base line.
        p.drawRect(6, 14, 7, 16);
        p.drawRect(17, 6, 7, 24);
        p.drawRect(28, 18, 7, 12);
        break;
    case tgrafieksoort::taart:
        p.setBrush(rood);
        // Qt counts pie angles in sixteenths of a degree, hence the factor 16. This slice runs
        // from 90 over 130 degrees to 220; the next starts at 220 and covers the other 230,
        // closing the circle.
        p.drawPie(6, 2, 28, 28, 90 * 16, 130 * 16);
        p.setBrush(blauw);
        p.drawPie(6, 2, 28, 28, 220 * 16, 230 * 16);
        break;
    case tgrafieksoort::lijn:
        p.setPen(QPen(rood, 2));
        p.drawPolyline(QPolygon({QPoint(3, 26), QPoint(13, 12), QPoint(24, 18), QPoint(37, 4)}));
        break;
    case tgrafieksoort::liggend:
        p.setBrush(rood);
        p.drawRect(2, 4, 20, 6);
        p.drawRect(2, 13, 32, 6);
        p.drawRect(2, 22, 12, 6);
        break;
    }
    return QIcon(pm);
}

} // namespace

TChartEditForm::TChartEditForm(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : QDialog(ouder), g_(g), bijwijziging_(std::move(bijwijziging))
{
    setObjectName(QStringLiteral("ChartEditForm"));
    setWindowTitle(QStringLiteral("Opmaak Grafiek"));
    // 550 x 347 at 96 pixels per inch, to the screen's.
    const qreal schaal = logicalDpiX() > 0 ? logicalDpiX() / 96.0 : 1.0;
    // At 120 pixels per inch the scale is 1.25, giving a width of 687 (687.5 cut off) and a height
    // of 433 before the title bar correction, which is not scaled here.
    resize(static_cast<int>(550 * schaal), static_cast<int>(347 * schaal) + style()->pixelMetric(QStyle::PM_TitleBarHeight) - 18);
    auto* l = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("3D"));
    CheckBox2 = new QCheckBox(QStringLiteral("Kleur elk"));
    CheckBox3 = new QCheckBox(QStringLiteral("Gegevenslabel"));
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3})
        boven->addWidget(b);
    boven->addStretch(1);
    HelpBtn = new QPushButton(QStringLiteral("Help"));
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn = new QPushButton(QStringLiteral("Sluiten"));
    OKBtn->setToolTip(QStringLiteral("Sluiten"));
    boven->addWidget(HelpBtn);
    boven->addWidget(OKBtn);
    l->addLayout(boven);

    SubPage = new QTabWidget;
    l->addWidget(SubPage, 1);
    auto* lijstpagina = new QWidget;
    auto* ll = new QHBoxLayout(lijstpagina);
    auto* links = new QVBoxLayout;
    LBSeries = new QListWidget;
    LBSeries->setObjectName(QStringLiteral("LBSeries"));
    links->addWidget(LBSeries, 1);
    auto* pijlen = new QHBoxLayout;
    BMoveUp = new QPushButton(QStringLiteral("Omhoog"));
    BMoveDown = new QPushButton(QStringLiteral("Omlaag"));
    pijlen->addWidget(BMoveUp);
    pijlen->addWidget(BMoveDown);
    links->addLayout(pijlen);
    ll->addLayout(links, 1);
    auto* kies = new QGroupBox(QStringLiteral("Kies type"));
    auto* galerij = new QGridLayout(kies);
    for (int i = 0; i < aantalgrafieksoorten; ++i) {
        // The kind's number is also the button's index in ChartGalleryPanel1, which LBSeriesClick
        // relies on, so the kinds must be numbered from 0 without gaps.
        const auto s = static_cast<tgrafieksoort>(i);
        auto* b = new QToolButton;
        b->setCheckable(true);
        // Not exclusive, because LBSeriesClick sets the state of each button itself and must be
        // able to clear them all when no series is chosen, which an exclusive group would not
        // allow.
        b->setAutoExclusive(false);
        b->setIcon(vormgevengalerijicoon(s));
        b->setIconSize(QSize(40, 32));
        b->setText(QString::fromUtf8(grafieksoortnaam(s)));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumSize(90, 64);
        // Two columns, filled row by row: kind 3 lands in row 1, column 1.
        galerij->addWidget(b, i / 2, i % 2);
        ChartGalleryPanel1[static_cast<size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, s] { kiessoort(s); });
    }
    ll->addWidget(kies);

    // The order must agree with the Tab constants, since the index of a tab goes unchanged to
    // openpagina, which switches on them.
    const char* koppen[] = {"Grafiektype", "Opmaak Grafiek", "Assen", "Titels", "Legenda", "Paneel", "Wanden", "3D"};
    SubPage->addTab(lijstpagina, QString::fromLatin1(koppen[0]));
    // Empty holders for now; openpagina puts the real page in each.
    for (int i = 1; i < 8; ++i)
        SubPage->addTab(new QWidget, QString::fromLatin1(koppen[i]));
    SubPage->setCurrentIndex(TabSeriesList);

    // Connected after the tabs are in place, so that adding them and choosing the first one does
    // not already open pages.
    connect(SubPage, &QTabWidget::currentChanged, this, [this](int i) { openpagina(i); });
    connect(LBSeries, &QListWidget::currentRowChanged, this, [this] { LBSeriesClick(); });
    connect(LBSeries, &QListWidget::itemDoubleClicked, this, [this] { openopmaak(gekozenreeks()); });
    connect(BMoveUp, &QPushButton::clicked, this, [this] { verplaats(-1); });
    connect(BMoveDown, &QPushButton::clicked, this, [this] { verplaats(1); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) {
        if (vullen_)
            return;
        g_.driedee = aan;
        // The 3D page is refilled only while it is in view; otherwise openpagina does so on the
        // next visit.
        if (driedee && SubPage->currentIndex() == Tab3D)
            driedee->vul();
        gewijzigd();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool aan) {
        if (vullen_)
            return;
        g_.zeteachcolor(aan);
        gewijzigd();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool aan) {
        if (vullen_)
            return;
        g_.zetmarks(aan);
        gewijzigd();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { accept(); });
}

TChartEditForm::~TChartEditForm() = default;

void TChartEditForm::showEvent(QShowEvent* e)
{
    // A spontaneous show comes from the window system, for instance when a minimised window
    // returns. Position and chosen series are then left as the user had them.
    if (!e->spontaneous()) {
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        setWindowTitle(QStringLiteral("Vormgeven"));
        vullijst();
        kiesreeks(g_.reeksen.empty() ? -1 : 0);
    }
    QDialog::showEvent(e);
}

void TChartEditForm::gewijzigd()
{
    // The boxes come first, because a change made on a page may concern the same settings, and the
    // owner is then called with the dialog already up to date.
    zetvinkjes();
    if (bijwijziging_)
        bijwijziging_();
}

void TChartEditForm::zetvinkjes()
{
    vullen_ = true;
    CheckBox1->setChecked(g_.driedee);
    CheckBox2->setChecked(g_.eachcolor());
    CheckBox3->setChecked(g_.marks());
    // Set to false rather than put back, so this must not be called in the middle of another
    // filling. vullijst therefore calls it after its own has ended.
    vullen_ = false;
}

void TChartEditForm::vullijst()
{
    // Read before the list is emptied, which loses the current row. The row is chosen again once
    // vullen_ is false, so LBSeriesClick does run for it; a row that no longer exists is not
    // restored.
    const int oud = gekozenreeks();
    vullen_ = true;
    LBSeries->clear();
    for (const tgrafiekreeks& r : g_.reeksen)
        LBSeries->addItem(QString::fromStdString(r.titel.empty() ? r.naam : r.titel));
    vullen_ = false;
    zetvinkjes();
    if (oud >= 0 && oud < LBSeries->count())
        LBSeries->setCurrentRow(oud);
}

int TChartEditForm::gekozenreeks() const
{
    const int r = LBSeries->currentRow();
    // Checked against the chart and not the list, which can be behind it until vullijst has run.
    // The result is -1 or a valid index into reeksen.
    return r >= 0 && r < static_cast<int>(g_.reeksen.size()) ? r : -1;
}

void TChartEditForm::kiesreeks(int r)
{
    LBSeries->setCurrentRow(r);
    // The list emits nothing when the row stays the same, so the handler is called here as well.
    // Running it twice does no harm, as it only sets states from the chart.
    LBSeriesClick();
}

void TChartEditForm::LBSeriesClick()
{
    if (vullen_)
        return;
    const int r = gekozenreeks();
    const int n = static_cast<int>(g_.reeksen.size());
    // With three series, the first can only go down, the last only up and the middle one both
    // ways. Without a choice both buttons are off.
    BMoveUp->setEnabled(r > 0);
    BMoveDown->setEnabled(r >= 0 && r < n - 1);
    for (int i = 0; i < aantalgrafieksoorten; ++i)
        ChartGalleryPanel1[static_cast<size_t>(i)]->setChecked(
            r >= 0 && static_cast<int>(g_.reeksen[static_cast<size_t>(r)].soort) == i);
    if (opmaak)
        opmaak->toonreeks(r);
}

void TChartEditForm::kiessoort(tgrafieksoort soort)
{
    const int r = gekozenreeks();
    if (r < 0) {
        // The click has already toggled the checkable button; this clears it again, as there is no
        // series to give the kind to.
        LBSeriesClick();
        return;
    }
    g_.zetsoort(r, soort);
    vullijst();
    // Also presses the right gallery button again, which matters when the user clicks the kind the
    // series already had and so switches its button off.
    kiesreeks(r);
    gewijzigd();
}

void TChartEditForm::verplaats(int richting)
{
    const int r = gekozenreeks();
    const int naar = r + richting;
    // r needs its own test: with no series chosen and a step of 1, naar would be 0 and look valid.
    // With three series, moving row 2 down gives 3 and stops here.
    if (r < 0 || naar < 0 || naar >= static_cast<int>(g_.reeksen.size()))
        return;
    g_.verplaatsreeks(r, naar);
    vullijst();
    // vullijst restores the old row number, which now holds the neighbour; the choice has to
    // follow the series that moved.
    kiesreeks(naar);
    gewijzigd();
}

void TChartEditForm::openopmaak(int r)
{
    if (r < 0)
        return;
    SubPage->setCurrentIndex(TabSeries);
    // Changing the tab emits nothing if it was already current, so the page is opened explicitly.
    // That guarantees opmaak exists before it is used below.
    openpagina(TabSeries);
    opmaak->toonreeks(r);
}

void TChartEditForm::openpagina(int pagina)
{
    // Null for an index without a tab, such as the -1 Qt reports when there is no current tab.
    QWidget* plek = SubPage->widget(pagina);
    if (!plek)
        return;
    auto opnieuw = [this] { gewijzigd(); };
    auto plaats = [plek](QWidget* w) {
        // A widget can have only one layout, so this may run just once per tab. Adding the page
        // also makes it a child of the tab, which then deletes it.
        auto* l = new QVBoxLayout(plek);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(w);
    };
    // A page is made and placed the first time it is shown.
    auto maak = [&](auto*& p) {
        if (!p) {
            // The page class is derived from the type of the member pointer passed in, so one
            // lambda serves all pages built from the chart and a callback. p refers to that
            // member, so the new page is remembered.
            p = new std::remove_reference_t<decltype(*p)>(g_, opnieuw);
            plaats(p);
        }
        return p;
    };
    switch (pagina) {
    case TabSeries:
        // Existing pages are filled again on each visit, since the chart may have changed from
        // another tab in the meantime.
        maak(opmaak)->toonreeks(gekozenreeks());
        break;
    case TabAxis:
        // This page has no fill call here because its own showEvent reads the chart whenever it
        // appears.
        if (!assen) {
            assen = new TFormTeeAxis(g_, opnieuw);
            assen->bewerkteas = tasplek::links;
            plaats(assen);
        }
        break;
    case TabTitle:
        maak(titels)->vul();
        break;
    case TabLegend:
        maak(legenda)->vul();
        break;
    case TabPanel:
        maak(paneel)->vul();
        break;
    case TabWalls:
        maak(wanden)->vul();
        break;
    case Tab3D:
        maak(driedee)->vul();
        break;
    default:
        break;
    }
}
