/*
 * Puts five regression demonstrations on the tabs of one window and keeps their layout in step
 * with the window's size. The constructor builds the pages, prepareform gives them a fresh
 * starting state, and preparerenform redoes whatever depends on the current size. Layout work is
 * partly put off: the size of puntenbitmap and the presence of zoekbitmap tell PageControl1Change
 * whether a page must be laid out again when it is shown. The page number ties the parts together,
 * as it indexes the tab titles, paginas_ and editorknoppen_ alike.
 */
#include "modules/regression/ui/regresptform.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/regression/ui/regresptstart.h"
#include "platform/drawgrid.h"

namespace {

// Indexed by page number, so the order here has to follow the page constants that huidigepagina
// returns.
const char* const regresptpaginanamen[regresptpaginas] = {
    "Punten", "Zoeken beste lijn", "Simulatie", "Plot residuen", "Regressie naar het gemiddelde",
};

// Where the info balloon of the other pages opens, in client coordinates.
const QPoint regresptinfopunt(200, 600);

// BitBtn2Click shows this text for every page numbered below paginaresiduen, not just for the
// simulation.
const char* const regresptinfosimulatie =
    "In het regressie model zijn de y-waarden normaal verdeeld om de theoretische regressielijn. Bij 6 "
    "x-waarden worden bijbehorende y-waarden gesimuleerd. Vervolgens wordt de regressielijn berekend bij deze "
    "6 punten.\r\nDe x-waarden kunnen versleept worden. Als de x-waarden vlak bij elkaar komen te liggen "
    "worden de verschillen tussen de gefitte regressielijnen steeds groter.";
const char* const regresptinforesidu =
    "In many way's the linear model for regression can fail.\r\n"
    "Residual plots often shows this inadequacies clear\r\n"
    "Heteroscedacity is the phenomen that the variance depends of the value of the independent variable\r\n"
    "Heteroscedacity goes from large to small or from small to large in this module\r\n"
    "Independence: the value of the next point depends very much on the value of the previous point\r\n"
    "Skewness and kurtosis can be used as measure for normality of the residuals";
const char* const regresptinfogemiddelde =
    "Model to explain \"Regression to the mean\".\r\n"
    "Two times the same task has to be done.\r\n"
    "An example of such a task is:  Throwing a coin to a pile\r\n"
    "The model is:  Succes = Talent + Luck with Talent and Luck both normally distributed.\r\n"
    "The simulation is done with 300 persons.\r\n"
    "How well predicts the score of first attempt the score of the second attempt and vice versa?";

} // namespace

TregresptForm::TregresptForm(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral(" Regressielijnen"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1);
    shintalgemeen = new tballon(this);

    bouwpuntenpagina();
    bouwzoekpagina();
    bouwsimulatiepagina();
    bouwresiduenpagina();
    bouwgemiddeldepagina();
    PageControl1->setCurrentWidget(TabSheet1);
    // Connected only after the pages exist: QTabWidget already emits currentChanged when its first
    // tab is inserted, and the handler uses controls of several pages.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    // Returning from another window of this program lays the pages out
    // again; returning from another application does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        // Qt passes null when the focus leaves the application, so switching to another program
        // never sets the flag.
        if (!w || w == windowHandle())
            return;
        // Menus, lists and balloons are part of the window that opened them.
        if (w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            return;
        // The editor belongs to this window's own work, so a visit to it doesn't force a new
        // layout.
        if (editor && w == editor->windowHandle())
            return;
        // Only noted here; the layout itself waits until event() sees this window become active
        // again.
        andervensteractief_ = true;
    });
}

TregresptForm::~TregresptForm()
{
    // The children outlive this window's members: a focused field left while
    // they are freed must reach no handler that draws into those members.
    for (QObject* kind : findChildren<QObject*>())
        kind->blockSignals(true);
}

// Pages may be added in any order, because the tab position is the number of lower-numbered pages
// already present. With pages 0 and 3 in place, adding page 2 gives plaats 1, which puts it
// between them.
void TregresptForm::voegpaginatoe(int index, QWidget* blad, QAbstractButton* editorknop)
{
    int plaats = 0;
    for (int i = 0; i < index; ++i)
        if (paginas_[static_cast<size_t>(i)])
            ++plaats;
    paginas_[static_cast<size_t>(index)] = blad;
    editorknoppen_[static_cast<size_t>(index)] = editorknop;
    PageControl1->insertTab(plaats, blad, QString::fromUtf8(regresptpaginanamen[index]));
}

// Looks the page up by widget, since a tab position differs from the page number as soon as a
// lower-numbered page is absent. Without a match it answers paginapunten, so the result is always
// usable as an index.
int TregresptForm::huidigepagina() const
{
    QWidget* blad = PageControl1->currentWidget();
    for (int i = 0; i < regresptpaginas; ++i)
        if (blad && paginas_[static_cast<size_t>(i)] == blad)
            return i;
    return paginapunten;
}

// A number out of range or a page that was not added is ignored. A real change of page runs
// PageControl1Change through the signal.
void TregresptForm::zetpagina(int index)
{
    if (index >= 0 && index < regresptpaginas && paginas_[static_cast<size_t>(index)])
        PageControl1->setCurrentWidget(paginas_[static_cast<size_t>(index)]);
}

void TregresptForm::prepareform()
{
    // The editor buttons show only when there is an opdrachtkoppeling; an entry may be null for a
    // page without such a button.
    const bool opdracht = opdrachtkoppeling() != nullptr;
    for (QAbstractButton* k : editorknoppen_)
        if (k)
            k->setVisible(opdracht);
    zeteditorknoppen(editorbutton);

    // The axes of the residual page: 0 to 50 in 5 steps of 10.
    residuassen = t_assen();
    residuassen.xas.minimum = 0;
    residuassen.xas.maximum = 50;
    residuassen.xas.aantalstrepen = 5;
    plotassen = t_assen();

    const QScreen* scherm = QGuiApplication::primaryScreen();
    // The size of the whole screen, not of this window, with 1024 by 768 as fallback when Qt
    // reports no screen.
    const QSize maat = scherm ? scherm->size() : QSize(1024, 768);
    punten.prepareer(maat.width(), maat.height());

    nieuweklas();
    preparerenform();
    slepen = false;
    sleepindex = -1;
    xsleepindex = -1;
    grafiekomgekeerd = false;
    tabelperscore1 = true;
    toonmodelteksten();
    simulateresidu();
    transformresidu();
    plotregressie();
}

// Runs at the start, on every resize, on return from another window, and when the points page
// finds its bitmap out of date.
void TregresptForm::preparerenform()
{
    // The speed button of the current speed, and that speed applied: a
    // paused run goes on.
    loper->zetwachttellen();
    legpuntenuit();
    legsimulatieuit();
    passtripaan();
    punten.berekenlijn();
    toonpuntenlabels();
    // The old search picture no longer fits. It is rebuilt at once only if its page is showing;
    // otherwise its absence makes PageControl1Change build it on the next visit.
    if (zoekbitmap)
        zoekbitmap.reset();
    if (huidigepagina() == paginazoeken)
        preparezoek();
}

void TregresptForm::PageControl1Change()
{
    // A run stops as the page changes; nothing of the run happens between
    // the change and this handler.
    if (loper->bezig())
        loper->stopsimuleren();
    // Read before zeteditorknoppen runs, so that the pressed state can be carried over to the new
    // page's button.
    const bool ingedrukt = editorknop1 && editorknop1->isChecked();
    switch (huidigepagina()) {
    case paginapunten:
        // The bitmap's size doubles as the sign that the layout is current; any difference from
        // the paint box means laying out again.
        if (puntenbitmap.Width() != PaintBox1->width() || puntenbitmap.Height() != PaintBox1->height())
            preparerenform();
        PaintBox1->update();
        break;
    case paginazoeken:
        if (!zoekbitmap)
            preparezoek();
        else
            PaintBox3->update();
        break;
    case paginasimulatie:
        // The points page is laid out again when it is next shown.
        puntenbitmap.SetSize(0, puntenbitmap.Height());
        PaintBox2->update();
        break;
    default:
        break;
    }
    QAbstractButton* knop = editorknoppen_[static_cast<size_t>(huidigepagina())];
    // Nothing is rewired when the page has no editor button or its button is already the active
    // one.
    if (knop && knop != editorknop1) {
        // Drops every clicked connection from the previous button to this window before the new
        // button takes over.
        if (editorknop1)
            QObject::disconnect(editorknop1, &QAbstractButton::clicked, this, nullptr);
        zeteditorknoppen(knop);
        knop->setChecked(ingedrukt);
    }
}

void TregresptForm::FormActivate()
{
    preparerenform();
    PaintBox1->update();
}

// The flag is cleared before the layout runs, so one return gives one new layout. The event still
// goes on to the base class.
bool TregresptForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && andervensteractief_) {
        andervensteractief_ = false;
        FormActivate();
    }
    return TshoweditForm::event(e);
}

void TregresptForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    preparerenform();
}

void TregresptForm::infobuttonClick() { toonhelp(regresptformhelp); }

void TregresptForm::BitBtn6Click() { close(); }

void TregresptForm::BitBtn2Click()
{
    const int pagina = huidigepagina();
    const char* tekst = pagina < paginaresiduen    ? regresptinfosimulatie
                        : pagina == paginaresiduen ? regresptinforesidu
                                                   : regresptinfogemiddelde;
    // The balloon needs screen coordinates: with the client area starting at (0, 30), the point
    // (200, 600) becomes (200, 630).
    shintalgemeen->toon(mapToGlobal(regresptinfopunt), tekst);
}

void startregrespt(const tmodulestart& module) { startvenster<TregresptForm>(module); }

// All four numbers lead to the same starter and therefore to the same window class.
void koppelregrespt() { registreerstarter({5010, 5022, 5026, 5027}, startregrespt); }
