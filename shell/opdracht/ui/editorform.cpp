/*
 * Builds the assignment window and keeps it in step with the shared assignment. The constructor
 * makes the widgets; FormShow, run from showEvent, fills them from `opdracht`: tabs first, then
 * the texts, then the current question through toonshow. Place, page and scroll position flow back
 * through bewaarplaats and the signal handlers, typed answers through bewaarvraag before the
 * window hides, closes or is destroyed. `getoond_` holds back the saving of place until the first
 * show, and `tekstladen_` holds back scroll changes while texts load.
 */
#include "shell/opdracht/ui/editorform.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "platform/richtext/ui/richview.h"
#include "shell/opdracht/opdracht.h"
#include "shell/opdracht/ui/tekstladen.h"
#include "shell/opdracht/ui/vragenstrook.h"
#include "shell/opdracht/ui/widgetcontrol.h"
#include "shell/settings/startstaat.h"

namespace {

constexpr int strookbreedte = 30;
constexpr int balkhoogte = 30;
// These numbers are at once the page order in Notebook1, the data of the tabs and the values of
// topdracht::tab, so they must change together.
constexpr int paginatekst1 = 0, paginatekst2 = 1, paginales = 2;

// Rounds half to even, as the command line does.
int procent(int pixels, int maat)
{
    if (maat <= 0)
        return 0;
    // Halves go to the even neighbour: 5 of 200 pixels is 2.5 and gives 2, while 7 of 200 is 3.5
    // and gives 4.
    return static_cast<int>(std::nearbyint(100.0 * pixels / maat));
}

QLabel* maaktotaal(QWidget* ouder, const char* kleur)
{
    auto* l = new QLabel(QStringLiteral("0"), ouder);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(44);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; font-weight: bold;"
                                    " border: 1px solid #404040; border-radius: 4px; padding: 0 6px; }")
                         .arg(QLatin1String(kleur)));
    return l;
}

} // namespace

std::string plaatsinfo(const QRect& venster, const QSize& scherm)
{
    // On a screen of 1000 by 800, a window at 100, 40 of 500 by 400 gives " L10 T5 W50 H50".
    return " L" + std::to_string(procent(venster.left(), scherm.width())) + " T" +
           std::to_string(procent(venster.top(), scherm.height())) + " W" +
           std::to_string(procent(venster.width(), scherm.width())) + " H" +
           std::to_string(procent(venster.height(), scherm.height()));
}

Teditorform::Teditorform(QWidget* eigenaar, QAbstractButton* k)
    : Teditorvenster(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint), knop(k)
{
    setWindowTitle(QStringLiteral("Opdracht"));
    setSizeGripEnabled(true);
    maakonderdelen();
    // The timer serves the place shown in the title, so without `tooninfo` it stays off.
    if (tooninfo)
        Timer1->start();
}

Teditorform::~Teditorform()
{
    // A window freed without being closed still keeps what was typed.
    bewaarvraag();
    // Comes last: the answers in the lesson outlive this window and would keep pointers to
    // adapters that die with it, while bewaarvraag still needs them bound.
    losantwoorden();
}

void Teditorform::maakonderdelen()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    Notebook1 = new QStackedWidget(this);
    Richedit1 = new TRichView(Notebook1);
    Richedit2 = new TRichView(Notebook1);
    for (TRichView* r : {Richedit1, Richedit2}) {
        r->setReadOnly(true);
        r->setFrameShape(QFrame::NoFrame);
    }
    // The order of these three calls fixes the page numbers that setCurrentIndex is given later.
    Notebook1->addWidget(Richedit1);
    Notebook1->addWidget(Richedit2);
    Notebook1->addWidget(maaklespagina());
    hoofd->addWidget(Notebook1, 1);

    TabSet1 = new QTabBar(this);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    hoofd->addWidget(TabSet1);
    connect(TabSet1, &QTabBar::currentChanged, this, &Teditorform::TabSet1Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Teditorform::Timer1Timer);

    // Follows the user's scrolling. Loading a text also moves the bar, and before the first show
    // its value means nothing, so both cases are left out.
    connect(Richedit1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int waarde) {
        if (opdracht && !tekstladen_ && getoond_)
            opdracht->schuifpositie = waarde;
    });
}

QWidget* Teditorform::maaklespagina()
{
    auto* pagina = new QWidget(Notebook1);
    auto* rij = new QHBoxLayout(pagina);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    strook = new QWidget(pagina);
    strook->setFixedWidth(strookbreedte);
    strook->setAutoFillBackground(true);
    QPalette grijs = strook->palette();
    grijs.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    strook->setPalette(grijs);
    auto* kolom = new QVBoxLayout(strook);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    SpeedButton3 = new QToolButton(strook);
    SpeedButton3->setArrowType(Qt::UpArrow);
    SpeedButton3->setToolTip(QStringLiteral("Omhoog"));
    SpeedButton3->setAutoRaise(true);
    SpeedButton3->setFixedSize(strookbreedte, 24);
    PaintBox1 = new tvragenstrook(strook);
    SpeedButton4 = new QToolButton(strook);
    SpeedButton4->setArrowType(Qt::DownArrow);
    SpeedButton4->setToolTip(QStringLiteral("Omlaag"));
    SpeedButton4->setAutoRaise(true);
    SpeedButton4->setFixedSize(strookbreedte, 24);
    kolom->addWidget(SpeedButton3);
    // The stretch gives the question strip the height left between the two arrow buttons.
    kolom->addWidget(PaintBox1, 1);
    kolom->addWidget(SpeedButton4);
    rij->addWidget(strook);
    connect(SpeedButton3, &QToolButton::clicked, this, &Teditorform::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Teditorform::SpeedButton4Click);
    connect(PaintBox1, &tvragenstrook::gekozen, this, &Teditorform::PaintBox1MouseDown);

    auto* rechts = new QVBoxLayout;
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(0);
    opdracht1 = new TRichView(pagina);
    // The page's text stays as the teacher made it; its controls take the answers.
    opdracht1->setReadOnly(true);
    opdracht1->setFrameShape(QFrame::NoFrame);
    QPalette geel = opdracht1->palette();
    geel.setColor(QPalette::Base, Qt::yellow);
    opdracht1->setPalette(geel);
    rechts->addWidget(opdracht1, 1);
    // These two signals drive the binding of answers: while toonshow loads a page, its controls
    // and tables arrive through them.
    connect(opdracht1, &TRichView::controlgeladen, this, &Teditorform::opdracht1ControlAction);
    connect(opdracht1, &TRichView::tabelgeladen, this, &Teditorform::opdracht1ItemAction);

    auto* balk = new QWidget(pagina);
    balk->setFixedHeight(balkhoogte);
    auto* knoppen = new QHBoxLayout(balk);
    knoppen->setContentsMargins(3, 2, 3, 2);
    knoppen->setSpacing(4);
    LMDShapeButton2 = new QPushButton(QStringLiteral("Check"), balk);
    // Enter in an answer field must not check the page.
    LMDShapeButton2->setAutoDefault(false);
    LMDShapeButton2->setDefault(false);
    LMDShapeButton2->setEnabled(false);
    LMDShapeButton2->setStyleSheet(QStringLiteral(
        "QPushButton { background: #1f5fa8; color: white; font-weight: bold; border: 1px solid #123a66;"
        " border-radius: 4px; padding: 2px 14px; }"
        "QPushButton:hover { background: #2a74c9; }"
        "QPushButton:pressed { background: #174a85; }"
        "QPushButton:disabled { background: #9aa7b5; color: #eef2f6; border-color: #7d8a98; }"));
    LMDSimpleLabel1 = maaktotaal(balk, "lime");
    LMDSimpleLabel2 = maaktotaal(balk, "red");
    LMDSimpleLabel1->setToolTip(QStringLiteral("Goede antwoorden"));
    LMDSimpleLabel2->setToolTip(QStringLiteral("Foute antwoorden"));
    knoppen->addWidget(LMDShapeButton2);
    knoppen->addStretch(1);
    knoppen->addWidget(LMDSimpleLabel1);
    knoppen->addWidget(LMDSimpleLabel2);
    rechts->addWidget(balk);
    rij->addLayout(rechts, 1);
    connect(LMDShapeButton2, &QPushButton::clicked, this, &Teditorform::LMDShapeButton2Click);
    return pagina;
}

// Rounded up, so that a part of a pixel at the bottom still counts as a full row.
int Teditorform::teksthoogte() const { return static_cast<int>(std::ceil(Richedit1->document()->size().height())); }

void Teditorform::scrollnaar(int positie)
{
    // Lays the text out first, so that the scroll range is known.
    Richedit1->document()->size();
    // The bar clamps the value to its range, whereas the assignment keeps the position as it was
    // asked for.
    Richedit1->verticalScrollBar()->setValue(positie);
    if (opdracht)
        opdracht->schuifpositie = positie;
}

// Runs once per window, after FormShow has set whether the tab bar is visible. A hidden bar still
// gets a tab, so that FormShow can look up the page there. The caller guarantees that `opdracht`
// is not null.
void Teditorform::bouwtabs()
{
    if (tabsgebouwd_)
        return;
    tabsgebouwd_ = true;
    const bool tweede = opdracht->tekst2 != nullptr;
    auto voegtoe = [this](const char* titel, int pagina) {
        const int i = TabSet1->addTab(QString::fromUtf8(titel));
        // A tab's index is not its page: with one text and a lesson, tabs 0 and 1 stand for pages
        // 0 and 2. The page therefore travels as tab data.
        TabSet1->setTabData(i, pagina);
    };
    if (!TabSet1->isHidden()) {
        voegtoe(tweede ? "Tekst 1" : "Tekst", paginatekst1);
        if (tweede)
            voegtoe("Tekst 2", paginatekst2);
        if (opdracht->les)
            voegtoe("Antwoord", paginales);
    } else if (opdracht->tekst1) {
        voegtoe("Tekst", paginatekst1);
    } else if (opdracht->les) {
        voegtoe("Antwoord", paginales);
    }
}

// Fills the window from the assignment at each show that the program itself asks for. It may run
// again on the same window, in which case the tabs stay and the texts and the question page are
// loaded anew.
void Teditorform::FormShow()
{
    if (!opdracht)
        return;
    topdracht& o = *opdracht;
    // Adding the first tab makes it current and would signal TabSet1Change, which would overwrite
    // the remembered page in `o.tab` before it is used.
    const QSignalBlocker stil(TabSet1);
    TabSet1->setVisible(o.tekst1 && (o.les || o.tekst2));
    bouwtabs();

    // -1 means no page was chosen yet: the first text if there is one, otherwise the lesson.
    if (o.tab == -1)
        o.tab = o.tekst1 ? paginatekst1 : paginales;
    int tabindex = -1;
    for (int i = 0; i < TabSet1->count(); ++i)
        if (TabSet1->tabData(i).toInt() == o.tab)
            tabindex = i;
    if (tabindex < 0 && TabSet1->count() > 0) {
        // A page this window has no tab for: its first page.
        tabindex = 0;
        o.tab = TabSet1->tabData(0).toInt();
    }
    TabSet1->setCurrentIndex(tabindex);
    Notebook1->setCurrentIndex(o.tab);

    // Remembered because loading the texts and saving the place below can both disturb it.
    const int schuif = o.schuifpositie;
    tekstladen_ = true;
    if (o.tekst1)
        laadtekst(*Richedit1, o.tekst1->inhoud, opdrachtrvf1);
    if (o.tekst2)
        laadtekst(*Richedit2, o.tekst2->inhoud, opdrachtrvf2);
    tekstladen_ = false;
    o.schuifpositie = schuif;

    if (o.les) {
        const int aantal = static_cast<int>(o.les->vragen.size());
        strook->setVisible(aantal > 1);
        // The remembered question may lie outside this lesson: 7 with five questions becomes 4.
        o.huidigevraag = aantal > 0 ? std::clamp(o.huidigevraag, 0, aantal - 1) : 0;
        // Borrowed from the lesson, which must outlive its use here.
        huidig = aantal > 0 ? o.les->vragen[static_cast<size_t>(o.huidigevraag)] : nullptr;
        toontotalen();
        toonshow();
    }
    o.zichtbaar = true;
    // Set before tooncaption, whose call to bewaarplaats does nothing until the window counts as
    // shown.
    getoond_ = true;
    tooncaption();
    // tooncaption has just stored the scroll bar's own value; put the remembered position back, so
    // that it can still be applied with scrollnaar.
    o.schuifpositie = schuif;
}

void Teditorform::TabSet1Change(int tab)
{
    // An index of -1 means that the bar has no current tab.
    if (!opdracht || tab < 0)
        return;
    const int pagina = TabSet1->tabData(tab).toInt();
    Notebook1->setCurrentIndex(pagina);
    opdracht->tab = pagina;
    tooncaption();
}

void Teditorform::bewaarplaats()
{
    if (!opdracht || !getoond_)
        return;
    const QRect g = geometry();
    // Right and bottom are exclusive: left 100 and width 400 give 500, where QRect::right() would
    // give 499.
    opdracht->plaats = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    opdracht->schuifpositie = Richedit1->verticalScrollBar()->value();
}

// Saves the place as well as setting the title, so a change of tab, size or question also records
// where the window stands.
void Teditorform::tooncaption()
{
    bewaarplaats();
    QString titel = QStringLiteral("Task");
    // On the lesson page the question's title says where the student is.
    if (opdracht && opdracht->tab == paginales && huidig && !huidig->titel.empty())
        titel += QStringLiteral(" - ") + QString::fromStdString(huidig->titel);
    if (tooninfo) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        // Percentages are of the whole screen, task bar included; 1024 by 768 stands in when no
        // screen is known.
        const QSize scherm = s ? s->geometry().size() : QSize(1024, 768);
        titel += QString::fromStdString(plaatsinfo(geometry(), scherm));
    }
    setWindowTitle(titel);
}

// Moving the window has no handler of its own here, so this tick is what brings a new position
// into the title.
void Teditorform::Timer1Timer()
{
    bewaarplaats();
    tooncaption();
}

void Teditorform::FormClose()
{
    // Must precede the hide that follows closing. It clears `paginageladen_`, so the second call
    // from FormHide does nothing.
    bewaarvraag();
    // The module window may already have destroyed the button; the QPointer is then null.
    if (knop)
        knop->setChecked(false);
    if (opdracht)
        opdracht->zichtbaar = false;
}

void Teditorform::FormCloseQuery() { bewaarplaats(); }

void Teditorform::FormHide()
{
    bewaarplaats();
    // Showing it again reads the working page anew: keep what was typed.
    bewaarvraag();
}

void Teditorform::showEvent(QShowEvent* e)
{
    Teditorvenster::showEvent(e);
    // Spontaneous shows come from the window system, for instance on restoring a minimised window.
    // The page is still loaded then, and loading it anew would discard what was typed since the
    // last save.
    if (!e->spontaneous())
        FormShow();
}

void Teditorform::closeEvent(QCloseEvent* e)
{
    FormCloseQuery();
    FormClose();
    Teditorvenster::closeEvent(e);
}

void Teditorform::hideEvent(QHideEvent* e)
{
    // Minimising is spontaneous too and leaves the question open.
    if (!e->spontaneous())
        FormHide();
    Teditorvenster::hideEvent(e);
}

void Teditorform::resizeEvent(QResizeEvent* e)
{
    Teditorvenster::resizeEvent(e);
    // Resize events can arrive before the first show is complete, when there is no place to save
    // yet.
    if (getoond_)
        tooncaption();
}

// Goes through closeEvent, so FormClose releases the button and marks the assignment as not
// visible; merely hiding would skip both.
void Teditorform::reject() { close(); }
