// The counting window: its pages and settings, the texts of the counts and
// the tables of n!, variations and combinations. The trees, the lists and
// the stepping are in slimbomen.cpp.
#include "modules/simulations/ui/slimform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/profile/instelobject.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/tellentabel.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "shell/base/modulestart.h"

namespace {

// The profile's permutation rows are clamped once per program run, when
// the first counting window builds its tables.
bool slimform_tabellengebouwd = false;

QLabel* slimform_label(QWidget* ouder, QLayout* l, const QString& tekst = {})
{
    auto* lab = new QLabel(tekst, ouder);
    l->addWidget(lab);
    return lab;
}

// A spin box named `naam` at the end of `l`.
QSpinBox* slimform_spin(QWidget* ouder, QLayout* l, const char* naam, int van, int tot, int waarde)
{
    // The range goes in before the value: a spin box clamps what it is given, so setting the value
    // first would cut it to the default range. No slot is connected yet at this point.
    auto* s = new tgetalspin(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    s->setRange(van, tot);
    s->setValue(waarde);
    s->setFixedWidth(70);
    l->addWidget(s);
    return s;
}

// The panel starts hidden. It takes the place of a tree that is too large to draw; tekengroep
// shows it and hides the scroll box.
QLabel* slimform_rodepaneel(QWidget* ouder)
{
    auto* r = new QLabel(QStringLiteral("Te veel om te tekenen"), ouder);
    r->setAlignment(Qt::AlignCenter);
    r->setStyleSheet(QStringLiteral("background-color: red; color: white; font-weight: bold; font-size: 14pt;"));
    r->setMinimumHeight(60);
    r->hide();
    return r;
}

// The scroll box that holds a page's tree, its paint area inside.
QScrollArea* slimform_boomvak(QWidget* pagina, const char* naam, tgrafiekvlak*& vlak, const char* vlaknaam)
{
    auto* vak = new QScrollArea(pagina);
    vak->setObjectName(QString::fromLatin1(naam));
    vak->setBackgroundRole(QPalette::Base);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // and deletes it. The caller gets the pointer back through the reference `vlak`.
    vlak = new tgrafiekvlak;
    vlak->setObjectName(QString::fromLatin1(vlaknaam));
    vak->setWidget(vlak);
    return vak;
}

// A count under its label at the end of `l`.
QSpinBox* slimform_telrij(QWidget* ouder, QLayout* l, const QString& tekst, const char* naam, int van, int tot,
                          int waarde, QLabel** label = nullptr)
{
    // The label is passed back only to callers that give an address for it, because they change
    // its text or hide it later; the others leave `label` null.
    QLabel* lab = slimform_label(ouder, l, tekst);
    if (label)
        *label = lab;
    return slimform_spin(ouder, l, naam, van, tot, waarde);
}

// A tree page: its row, with the settings column on the left.
struct tslimpagina {
    // Plain pointers without ownership: the page owns its layout, and the layouts and the page own
    // what is added to them.
    QWidget* pagina;
    QHBoxLayout* rij;
    QVBoxLayout* links;
};
tslimpagina slimform_pagina()
{
    // The page has no parent until maakschermen adds it to Notebook2, which then takes it over.
    // The settings column goes into the row first, so it stays on the left of whatever is added
    // later.
    auto* pagina = new QWidget;
    auto* rij = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    rij->addLayout(links);
    return {pagina, rij, links};
}

// The middle column of a tree page, its figures on top in the box `groep`
// titled `titel`: the choice and the count; the caller adds the rest of
// them to the returned layout.
QVBoxLayout* slimform_cijfers(QWidget* pagina, QHBoxLayout* rij, QVBoxLayout*& midden, QGroupBox*& groep,
                              const QString& titel, QLabel*& keuze, QLabel*& aantal)
{
    midden = new QVBoxLayout;
    // The stretch of 1 lets this column take the width that the settings on the left and the list
    // on the right leave over.
    rij->addLayout(midden, 1);
    groep = new QGroupBox(titel, pagina);
    auto* g = new QVBoxLayout(groep);
    keuze = slimform_label(groep, g);
    aantal = slimform_label(groep, g);
    midden->addWidget(groep);
    return g;
}

// Under the figures of a tree page: the red "too many" panel and the tree.
void slimform_boomkolom(QWidget* pagina, QVBoxLayout* midden, QLabel*& rood, QScrollArea*& vak, const char* vaknaam,
                        tgrafiekvlak*& vlak, const char* vlaknaam)
{
    rood = slimform_rodepaneel(pagina);
    midden->addWidget(rood);
    vak = slimform_boomvak(pagina, vaknaam, vlak, vlaknaam);
    // With stretch 1 the tree gets all the height under the figures. A resize of this box is what
    // eventFilter reacts to.
    midden->addWidget(vak, 1);
}

// The colour or letter palette at the end of `l`.
TDrawGrid* slimform_palet(QWidget* ouder, QLayout* l, const char* naam)
{
    // Four by four cells of 32 pixels, each with a line of 1, so 4 * 33 = 132 and with the margin
    // of 12 the palette becomes 144 pixels square.
    TDrawGrid* g = simrooster(ouder, naam, {4, 4, 0, 0, 32, 32});
    // Room for the 16 cells and their lines.
    simroosterinbeeld(g, 4 * 33 + 12, 4 * 33 + 12);
    l->addWidget(g);
    return g;
}

QString slimform_q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---- Formulas ----

tslimformule::tslimformule(QWidget* ouder) : QWidget(ouder) {}

// Replaces the whole formula. The size hint depends on the parts, so the layout has to be told as
// well as the painting; with update() alone a longer formula could be cut off at the old width.
void tslimformule::zet(std::vector<tdeel> delen)
{
    delen_ = std::move(delen);
    updateGeometry();
    update();
}

// Adds up the parts the way paintEvent lays them out: the wider of the two lines, two spaces, and
// 16 pixels extra for a pair of brackets. Plain parts advance by one space when painted, so the
// hint is a little roomy for them. The height is three text lines, enough for two lines and the
// gap between them. A change in the spacing there belongs here too.
QSize tslimformule::sizeHint() const
{
    const QFontMetrics fm(font());
    int b = 0;
    for (const tdeel& d : delen_)
        b += std::max(fm.horizontalAdvance(slimform_q(d.tekst)), fm.horizontalAdvance(slimform_q(d.onder))) +
             fm.horizontalAdvance(QStringLiteral("  ")) + (d.binomiaal ? 16 : 0);
    return {b + 4, 3 * fm.height() + 4};
}

// Draws the parts from left to right, with x as the running left edge. A part is plain text, a
// fraction, or two lines between brackets, depending on `onder` and `binomiaal`.
void tslimformule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int regel = fm.height();
    const int midden = height() / 2;
    int x = 2;
    for (const tdeel& d : delen_) {
        const QString boven = slimform_q(d.tekst), onder = slimform_q(d.onder);
        // One line of text and no brackets: plain text, as with "=". A binomial part skips this
        // branch even when its lower line is empty.
        if (d.onder.empty() && !d.binomiaal) {
            // drawText takes the baseline as y, so the ascent is added to the top of a line that
            // is centred on the middle of the widget.
            p.drawText(x, midden - regel / 2 + fm.ascent(), boven);
            x += fm.horizontalAdvance(boven) + fm.horizontalAdvance(QStringLiteral(" "));
            continue;
        }
        // The wider line sets the width of the part; the narrower one is centred in it by half the
        // difference. With widths 40 and 24 the narrow line moves 8 pixels to the right.
        const int breed = std::max(fm.horizontalAdvance(boven), fm.horizontalAdvance(onder));
        int bx = x;
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. Starting
        // at 90 and spanning 180 gives the left half of the ellipse; further on, 270 with the same
        // span gives the right half.
        if (d.binomiaal) {
            // Large brackets around the two lines.
            p.drawArc(QRect(x, midden - regel - 2, 10, 2 * regel + 4), 90 * 16, 180 * 16);
            bx += 8;
        }
        // The upper text ends 2 pixels above the middle and the lower one starts 2 pixels below
        // it, which leaves the room for the fraction line at `midden`.
        p.drawText(bx + (breed - fm.horizontalAdvance(boven)) / 2, midden - 2 - fm.descent(), boven);
        p.drawText(bx + (breed - fm.horizontalAdvance(onder)) / 2, midden + 2 + fm.ascent(), onder);
        // The closing bracket takes the place of the fraction line: a binomial is two numbers
        // above each other without a line between them.
        if (d.binomiaal)
            p.drawArc(QRect(bx + breed - 2, midden - regel - 2, 10, 2 * regel + 4), 270 * 16, 180 * 16);
        else
            p.drawLine(bx, midden, bx + breed, midden);
        x = bx + breed + (d.binomiaal ? 10 : 0) + fm.horizontalAdvance(QStringLiteral("  "));
    }
}

// ---- Construction ----

Tslimform::Tslimform(QWidget* ouder) : Tsimvenster(ouder, "slimform", "Slim tellen"), boombeeld(1, 1), groepbeeld(1, 1)
{
    // While this is false the change handlers return early and resizes are ignored. prepareform
    // sets it as its last step, when the labels, trees and tables exist.
    vensterklaar = false;
    for (TBitmap* b : {&boombeeld, &groepbeeld}) {
        b->Canvas().Font.Name = "Arial";
        b->Canvas().Font.Style = fsBold;
    }
    // The flag stays false as long as there is no profile, so a later window can still do the
    // clamping. It has to come before maakschermen, because the table page takes the number of
    // permutation rows from this field.
    if (!slimform_tabellengebouwd && actiefprofiel) {
        actiefprofiel->selbol_max_permutatie = tellenpermutatiegrens(actiefprofiel->selbol_max_permutatie);
        slimform_tabellengebouwd = true;
    }
    Timer1 = new QTimer(this);
    // The order matters: verbind connects widgets that maakschermen creates, and by connecting
    // afterwards the initial values set during the building do not reach the handlers.
    maakschermen();
    verbind();
    zetveldenvolledig(this);
    ScrollBox1->installEventFilter(this);
    ScrollBox2->installEventFilter(this);
    toonsimvenster(this, 1280, 740);
}

Tslimform::~Tslimform() { Timer1->stop(); }

bool Tslimform::eventFilter(QObject* object, QEvent* event)
{
    // The trees take their measures from the room of their scroll boxes.
    if (event->type() == QEvent::Resize && vensterklaar) {
        // Only the page in view is redrawn. The other tree is redrawn when its tab is chosen, in
        // TabControl1Change. The event is passed on in every case, so the scroll box still handles
        // its own resize.
        if (object == ScrollBox1 && pagina() == 0)
            tekenboom(false);
        else if (object == ScrollBox2 && pagina() == 1)
            tekengroep(geselecteerdegroep);
    }
    return TshoweditForm::eventFilter(object, event);
}

void Tslimform::maakschermen()
{
    const auto [kolom, balk] = maakkop(nullptr, 3, false);
    auto* titels = new QVBoxLayout;
    titelpanel = simtitel(ToolBar1, "Rijtjes");
    titels->addWidget(titelpanel);
    subtitelpanel = new QLabel(QStringLiteral("Rijtjes: De volgorde van de elementen is belangrijk"), ToolBar1);
    titels->addWidget(subtitelpanel);
    balk->addLayout(titels);
    balk->addStretch(1);
    simkeuzepaar(ToolBar1, balk, RadioButton3, "Kleuren", RadioButton4, "Letters");
    CheckBox1 = new QCheckBox(QStringLiteral("Toon boom"), ToolBar1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    balk->addSpacing(12);
    balk->addWidget(CheckBox1);
    LMDSpinEdit5 = slimform_telrij(ToolBar1, balk, QStringLiteral("Aantal objecten"), "LMDSpinEdit5", 0,
                                   tellenmaxobjecten, 3, &Label5);
    // The number of objects belongs to the table of variations and combinations alone;
    // TabControl1Change shows these two there and hides them elsewhere.
    Label5->hide();
    LMDSpinEdit5->hide();
    balk->addStretch(1);
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", OKBtn, "OKBtn", "Sluiten");
    editorbutton->hide();

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // The order of the tabs is the order of the pages added to Notebook2 below. The index is used
    // directly as the page number, with 0 and 1 for the trees and 2 for the tables, so a new tab
    // needs both lists and the tests on pagina() changed.
    for (const char* t : {"Rijtjes", "Groepjes", "Tabellen"})
        TabControl1->addTab(QString::fromUtf8(t));
    kolom->addWidget(TabControl1);
    Notebook2 = new QStackedWidget(this);
    Notebook2->addWidget(maakrijtjespagina());
    Notebook2->addWidget(maakgroepjespagina());
    Notebook2->addWidget(maaktabellenpagina());
    kolom->addWidget(Notebook2, 1);
}

// Called once for each tree page, so each has its own set of buttons with the same object names.
// verbind ties both sets to the same handlers.
tslimknoppen Tslimform::maakknoppen(QWidget* ouder, QBoxLayout* kolom)
{
    auto* balk = new QHBoxLayout;
    tslimknoppen k;
    k.start = simknop(ouder, balk, "start", "Start", QStyle::SP_MediaPlay);
    k.begin = simknop(ouder, balk, "begin", "Naar het begin", QStyle::SP_MediaSkipBackward);
    k.terug = simknop(ouder, balk, "terug", "Stap terug", QStyle::SP_MediaSeekBackward);
    k.vooruit = simknop(ouder, balk, "vooruit", "Stap vooruit", QStyle::SP_MediaSeekForward);
    k.alles = simknop(ouder, balk, "alles", "Alles", QStyle::SP_MediaSkipForward);
    k.stop = simknop(ouder, balk, "stop", "Stop", QStyle::SP_MediaStop);
    for (QToolButton* b : {k.start, k.begin, k.terug, k.vooruit, k.alles, k.stop})
        b->setAutoRaise(false);
    kolom->addLayout(balk);
    // The stretch under the buttons keeps the settings column together at the top when the window
    // is higher than the column needs.
    kolom->addStretch(1);
    return k;
}

QWidget* Tslimform::maakrijtjespagina()
{
    const auto [pagina, rij, links] = slimform_pagina();
    LMDSpinEdit1 = slimform_telrij(pagina, links, QStringLiteral("Aantal kleuren"), "LMDSpinEdit1", 0,
                                   tellenmaxelementen, 3, &Label1);
    // 21 levels at most: the deepest tree stepping supports.
    LMDSpinEdit2 =
        slimform_telrij(pagina, links, QStringLiteral("Lengte rijtje"), "LMDSpinEdit2", 0, tellenmaxlengte, 3);
    RadioButton1 = new QRadioButton(QStringLiteral("Rijtjes met herhaling"), pagina);
    RadioButton2 = new QRadioButton(QStringLiteral("Rijtjes zonder herhaling"), pagina);
    // Both radio buttons have the page as parent and so exclude each other. That is why verbind
    // listens to RadioButton1 only: each change of the choice toggles it exactly once.
    RadioButton2->setChecked(true);
    links->addWidget(RadioButton1);
    links->addWidget(RadioButton2);
    DrawGrid1 = slimform_palet(pagina, links, "DrawGrid1");
    knoppen0 = maakknoppen(pagina, links);

    QVBoxLayout* midden = nullptr;
    QVBoxLayout* g = slimform_cijfers(pagina, rij, midden, GroupBox1, QString(), keuzelabel, aantallabel);
    auto* regel = new QHBoxLayout;
    berekeninglabel = new QLabel(GroupBox1);
    notatielabel = new QLabel(GroupBox1);
    // The notation can carry an exponent, which maakrijtjeslabels puts in as a superscript tag.
    notatielabel->setTextFormat(Qt::RichText);
    regel->addWidget(berekeninglabel);
    regel->addSpacing(20);
    regel->addWidget(notatielabel);
    regel->addStretch(1);
    g->addLayout(regel);
    slimform_boomkolom(pagina, midden, rodepaneel1, ScrollBox1, "ScrollBox1", PaintBox1, "PaintBox1");

    DrawGrid2 = maakraster(pagina, "DrawGrid2", {.vasterijen = 0, .vastekolommen = 0, .breedte = 25});
    // Fixed at 64 for the first column, eight columns of 25 and 24 to spare, together 288 pixels.
    // maakrijtjeslabels sets the real number of columns.
    DrawGrid2->setFixedWidth(64 + 25 * 8 + 24);
    rij->addWidget(DrawGrid2);
    return pagina;
}

QWidget* Tslimform::maakgroepjespagina()
{
    const auto [pagina, rij, links] = slimform_pagina();
    // A group is chosen from at least one colour, whereas the page for the rows also accepts 0.
    // The group size can still be 0.
    LMDSpinEdit4 = slimform_telrij(pagina, links, QStringLiteral("Aantal kleuren"), "LMDSpinEdit4", 1,
                                   tellenmaxelementen, 4, &Label4);
    LMDSpinEdit3 =
        slimform_telrij(pagina, links, QStringLiteral("Grootte groep"), "LMDSpinEdit3", 0, tellenmaxgroep, 3);
    DrawGrid3 = slimform_palet(pagina, links, "DrawGrid3");
    knoppen1 = maakknoppen(pagina, links);

    QVBoxLayout* midden = nullptr;
    QVBoxLayout* g = slimform_cijfers(pagina, rij, midden, GroupBox2, QStringLiteral("Aantal groepjes"),
                                      groepkeuzelabel, groepaantallabel);
    groepformule = new tslimformule(GroupBox2);
    g->addWidget(groepformule);
    slimform_boomkolom(pagina, midden, rodepaneel2, ScrollBox2, "ScrollBox2", PaintBox2, "PaintBox2");

    auto* rechts = new QVBoxLayout;
    rij->addLayout(rechts);
    slimform_label(pagina, rechts, QStringLiteral("Alle mogelijke groepjes"));
    DrawGrid4 = maakraster(pagina, "DrawGrid4", {.kolommen = 2, .vasterijen = 0, .vastekolommen = 0});
    DrawGrid4->setColWidths(0, 40);
    DrawGrid4->setOptions(DrawGrid4->Options() | goRowSelect);
    // Column 0 takes 40, the groups 16 * 18 = 288, and 40 is left over: 368 pixels. tekengroep
    // derives the width of column 1 from this.
    DrawGrid4->setFixedWidth(40 + 16 * 18 + 40);
    rechts->addWidget(DrawGrid4, 1);
    return pagina;
}

QWidget* Tslimform::maaktabellenpagina()
{
    auto* pagina = new QWidget;
    auto* kolom = new QVBoxLayout(pagina);
    PageControl2 = new QTabWidget(pagina);
    kolom->addWidget(PageControl2);

    auto* perm = new QWidget;
    auto* pr = new QHBoxLayout(perm);
    // Row 0 is the heading and row r stands for r - 1 objects, which is why the labels are asked
    // for with Row() - 1. Without a profile the table has 50 rows.
    DrawGrid6 = maakraster(
        perm, "DrawGrid6",
        {.kolommen = 2, .rijen = actiefprofiel ? actiefprofiel->selbol_max_permutatie : 50, .vastekolommen = 0});
    DrawGrid6->setColWidths(0, 60);
    DrawGrid6->setColWidths(1, 400);
    DrawGrid6->setOptions(DrawGrid6->Options() | goRowSelect);
    DrawGrid6->setFixedWidth(60 + 400 + 30);
    pr->addWidget(DrawGrid6);
    auto* pl = new QVBoxLayout;
    pr->addLayout(pl, 1);
    auto* kop = slimform_label(perm, pl, QStringLiteral("Permutaties"));
    kop->setStyleSheet(QStringLiteral("font-weight: bold;"));
    permobjecten = slimform_label(perm, pl);
    permaantal = slimform_label(perm, pl);
    permaantal->setWordWrap(true);
    auto* pregel = new QHBoxLayout;
    permberekening = new QLabel(perm);
    permberekening->setWordWrap(true);
    permnotatie = new QLabel(perm);
    pregel->addWidget(permberekening, 1);
    pregel->addSpacing(20);
    pregel->addWidget(permnotatie);
    pl->addLayout(pregel);
    pl->addStretch(1);
    PageControl2->addTab(perm, QStringLiteral("Permutaties"));

    auto* vc = new QWidget;
    auto* vr = new QHBoxLayout(vc);
    // Builds both tables on this tab alike, so that row r means the same choice in each and
    // combineergrids can select them together. Their number of rows follows later from the number
    // of objects.
    auto maakgrid = [&](const char* naam) {
        TDrawGrid* g = maakraster(vc, naam, {.kolommen = 2, .vastekolommen = 0});
        g->setColWidths(0, 90);
        g->setRowHeights(0, 2 * g->DefaultRowHeight());
        g->setOptions(g->Options() | goRowSelect);
        return g;
    };
    auto* vk = new QVBoxLayout;
    vr->addLayout(vk, 1);
    DrawGrid7 = maakgrid("DrawGrid7");
    vk->addWidget(DrawGrid7, 1);
    varkeuze = slimform_label(vc, vk);
    varaantal = slimform_label(vc, vk);
    varaantal->setWordWrap(true);
    varberekening = slimform_label(vc, vk);
    varberekening->setWordWrap(true);
    varnotatie = slimform_label(vc, vk);
    varnotatie->setTextFormat(Qt::RichText);
    auto* ck = new QVBoxLayout;
    vr->addLayout(ck, 1);
    DrawGrid5 = maakgrid("DrawGrid5");
    ck->addWidget(DrawGrid5, 1);
    combkeuze = slimform_label(vc, ck);
    combaantal = slimform_label(vc, ck);
    combaantal->setWordWrap(true);
    combformule = new tslimformule(vc);
    ck->addWidget(combformule);
    combnotatie = slimform_label(vc, ck);
    combnotatie->setTextFormat(Qt::RichText);
    PageControl2->addTab(vc, QStringLiteral("Variaties en Combinaties"));
    return pagina;
}

void Tslimform::verbind()
{
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int) { TabControl1Change(); });
    // The inner tabs use the same handler as the outer ones, because the field for the number of
    // objects depends on both.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) { TabControl1Change(); });
    auto reeks = [this] { LMDSpinEdit1Change(); };
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, reeks);
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, reeks);
    connect(RadioButton1, &QRadioButton::toggled, this, reeks);
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit3Change(); });
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit5Change(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this] { RadioButton3Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Both sets of buttons call the same handlers, so a handler cannot tell from the call which
    // page it was meant for.
    for (const tslimknoppen* k : {&knoppen0, &knoppen1}) {
        connect(k->start, &QToolButton::clicked, this, [this] { startsimuleren(); });
        connect(k->begin, &QToolButton::clicked, this, [this] { LMDButton2Click(); });
        connect(k->alles, &QToolButton::clicked, this, [this] { fastBtn8Click(); });
        connect(k->stop, &QToolButton::clicked, this, [this] { stop(); });
        // Held, a step button repeats: at once, after 600 ms, then every 100 ms.
        connect(k->terug, &QToolButton::pressed, this, [this] { stap(false); });
        connect(k->vooruit, &QToolButton::pressed, this, [this] { stap(true); });
        connect(k->terug, &QToolButton::released, this, [this] { loslaten(); });
        connect(k->vooruit, &QToolButton::released, this, [this] { loslaten(); });
    }
    verbindgrids();
}

// ---- Preparation and pages ----

void Tslimform::prepareform()
{
    zeteditor();
    const int32_t P = actiefprofiel ? actiefprofiel->selbol_max_permutatie : 50;
    // Outside 5 to 110 the number of rows from the construction stays. The lower limit fits the
    // selection of row 4 further on, which needs five rows.
    if (P >= 5 && P <= 110)
        DrawGrid6->setRowCount(P);
    rijtjesstap = LMDSpinEdit2->value();
    gestart = false;
    {
        // The tick comes from the profile and is not a click of the user; without the blocker a
        // later call, with the window ready, would run CheckBox1Click.
        const QSignalBlocker b(CheckBox1);
        CheckBox1->setChecked(actiefprofiel && actiefprofiel->selbol_toonperm);
    }
    maakrijtjeslabels();
    tekenboom(true);
    tekengroep(geselecteerdegroep);
    // m has to be set before the two calculations, which build their texts for this number of
    // objects.
    m = LMDSpinEdit5->value();
    berekencombinaties();
    berekenvariaties();
    // One row for the heading and one for each k from 0 up to and including m. With m = 3 that is
    // 5 rows, and row 4 is k = 3.
    DrawGrid7->setRowCount(m + 2);
    DrawGrid5->setRowCount(m + 2);
    maakbreed();
    labelsklaar = true;
    DrawGrid6->setRow(4);
    DrawGrid7->setRow(4);
    // Row 4 is selected in both tables above; less the heading that is 3, so the texts match the
    // selection.
    maaklabels(3, 3);
    zetknoppen();
    // From here on changes of the settings and resizes redraw the trees and the tables.
    vensterklaar = true;
}

// An index outside the tabs is ignored. A valid one goes through the tab bar, so that
// TabControl1Change also switches the page, the titles and the fields.
void Tslimform::zetpagina(int p)
{
    if (p >= 0 && p < TabControl1->count())
        TabControl1->setCurrentIndex(p);
}

int32_t Tslimform::pagina() const { return TabControl1->currentIndex(); }
bool Tslimform::letters() const { return RadioButton4->isChecked(); }
bool Tslimform::toonboom() const { return CheckBox1->isChecked(); }

void Tslimform::TabControl1Change()
{
    // Hidden for both pages first; tekengroep shows its own panel again when the groups turn out
    // to be too many.
    rodepaneel1->hide();
    rodepaneel2->hide();
    // A running simulation does not go on after a change of page: its timer would otherwise keep
    // stepping while another page is in view.
    if (gestart)
        stop();
    const int p = pagina();
    Notebook2->setCurrentIndex(p);
    const bool bomen = p < 2;
    for (QWidget* w : {static_cast<QWidget*>(RadioButton3), static_cast<QWidget*>(RadioButton4),
                       static_cast<QWidget*>(CheckBox1)})
        w->setVisible(bomen);
    const bool objecten = p == 2 && PageControl2->currentIndex() == 1;
    Label5->setVisible(objecten);
    LMDSpinEdit5->setVisible(objecten);
    switch (p) {
    case 0:
        titelpanel->setText(QStringLiteral("Rijtjes"));
        subtitelpanel->setText(QStringLiteral("Rijtjes: De volgorde van de elementen is belangrijk"));
        // Before the window is ready only the titles are set; prepareform does the first drawing
        // itself.
        if (vensterklaar)
            tekenboom(false);
        break;
    case 1:
        titelpanel->setText(QStringLiteral("Groepjes"));
        subtitelpanel->setText(QStringLiteral("Groep: De volgorde van de elementen is niet belangrijk"));
        if (vensterklaar)
            tekengroep(geselecteerdegroep);
        break;
    default:
        titelpanel->setText(QStringLiteral("Tabellen"));
        subtitelpanel->clear();
        break;
    }
}

// ---- Counts and their texts ----

void Tslimform::maakrijtjeslabels()
{
    // The list belongs to the previous settings, so it is emptied before the new counts are made.
    rijtjeslijst.clear();
    rijtjes = tellenrijtjes(LMDSpinEdit1->value(), LMDSpinEdit2->value(), RadioButton1->isChecked());
    GroupBox1->setTitle(slimform_q(rijtjes.titel));
    aantallabel->setText(slimform_q(rijtjes.aantaltekst));
    berekeninglabel->setText(slimform_q(rijtjes.berekening));
    berekeninglabel->setVisible(!rijtjes.berekening.empty());
    // The label shows rich text, so the notation is escaped in both cases: a < or & in it must not
    // be read as a tag. Only the superscript around the exponent is real markup.
    if (rijtjes.exponent.empty())
        notatielabel->setText(slimform_q(rijtjes.notatie).toHtmlEscaped());
    else
        notatielabel->setText(slimform_q(rijtjes.notatie).toHtmlEscaped() + "<sup>" +
                              slimform_q(rijtjes.exponent) + "</sup>");
    // One leading column of 64 pixels and k columns after it, so k = 3 gives 4 columns.
    DrawGrid2->setColCount(rijtjes.k + 1);
    DrawGrid2->setColWidths(0, 64);
    zetlijst(DrawGrid2, rijtjes.lijstrijen);
}

// Recounts the groups from the settings, then fills the texts, the formula and the list and draws
// the tree. When there are too many it stops after the texts, with an empty list and the red panel
// in place of the tree.
void Tslimform::tekengroep(int32_t geselecteerd)
{
    groepjes = tellengroepjes(LMDSpinEdit4->value(), LMDSpinEdit3->value(), letters());
    if (groepjes.teveel) {
        // No group to draw or list; the texts are those of the choice in
        // force, not of the one before.
        geselecteerdegroep = 0;
        groepkeuzelabel->setText(slimform_q(groepjes.keuzetekst));
        groepaantallabel->setText(slimform_q(groepjes.aantaltekst));
        groepformule->zet({});
        zetlijst(DrawGrid4, 0);
        rodepaneel2->show();
        ScrollBox2->hide();
        return;
    }
    ScrollBox2->show();
    // Keeps the selection inside the list: with 4 groups, 7 becomes 3. The inner max matters for 0
    // groups, where the upper limit would be -1, below the lower one, and std::clamp is undefined
    // for that.
    geselecteerdegroep = std::clamp<int32_t>(geselecteerd, 0, int32_t(std::max<int64_t>(groepjes.aantal - 1, 0)));
    groepkeuzelabel->setText(slimform_q(groepjes.keuzetekst));
    groepaantallabel->setText(slimform_q(groepjes.aantaltekst));
    const std::string c = std::to_string(groepjes.aantal);
    // One text gives a plain part, two a fraction, and `true` the brackets of the notation. An
    // empty product in the numerator or the denominator is shown as 1, so the fraction never has a
    // blank side.
    groepformule->zet({{"Berekening:"},
                       {"Variaties", "Permutaties"},
                       {"="},
                       {groepjes.teller.empty() ? "1" : groepjes.teller, groepjes.noemer.empty() ? "1" : groepjes.noemer},
                       {"= " + c},
                       {"   Notatie:"},
                       {std::to_string(groepjes.ng), std::to_string(groepjes.kg), true}});
    zetlijst(DrawGrid4, int(groepjes.aantal));
    // The groups get what column 0 and a margin of 20 leave over, but at least 40. At the fixed
    // width of 368 that is 308.
    DrawGrid4->setColWidths(1, std::max(40, DrawGrid4->width() - DrawGrid4->ColWidths(0) - 20));
    // With the tree switched on and no simulation running, the step counter goes straight to the
    // total. During a simulation it keeps its own value.
    if (toonboom() && !gestart)
        groepstap = groepjes.totaal;
    tekenboomgroep(true);
}

// ---- Settings ----

void Tslimform::LMDSpinEdit1Change()
{
    if (!vensterklaar)
        return;
    // Stop comes first: the counts and the tree are replaced below, and a running simulation still
    // works with the old ones.
    stop();
    maakrijtjeslabels();
    tekenboom(true);
    DrawGrid1->Invalidate();
}

void Tslimform::LMDSpinEdit4Change()
{
    if (!vensterklaar)
        return;
    stop();
    DrawGrid3->Invalidate();
    // Another number of colours or another size gives a different list, in which the old selection
    // has no meaning. So the selection, the row in the grid and the drawn group all go back to 0.
    geselecteerdegroep = 0;
    DrawGrid4->setRow(0);
    tekengroep(0);
}

// The group size changes the list just as the number of colours does and needs the same reset.
void Tslimform::LMDSpinEdit3Change() { LMDSpinEdit4Change(); }

void Tslimform::RadioButton3Click()
{
    const QString soort = letters() ? QStringLiteral("Aantal letters") : QStringLiteral("Aantal kleuren");
    Label1->setText(soort);
    Label4->setText(soort);
    // For these four only the contents of the cells change, not their number, so repainting is
    // enough. The labels and grids are updated even before the window is ready.
    for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4})
        g->update();
    if (!vensterklaar)
        return;
    // Both trees are redrawn, whichever page is in view; the groups are counted anew because their
    // texts are made with letters().
    tekengroep(geselecteerdegroep);
    tekenboom(false);
    maaklabels(DrawGrid6->Row() - 1, DrawGrid7->Row() - 1);
}

void Tslimform::CheckBox1Click()
{
    if (!vensterklaar)
        return;
    if (pagina() == 1)
        tekengroep(geselecteerdegroep);
    else
        tekenboom(false);
    // The lists follow the tick box only at rest; during a simulation their visibility is left
    // alone.
    if (!gestart) {
        DrawGrid2->setVisible(toonboom());
        DrawGrid4->setVisible(toonboom());
    }
}

// ---- Tables ----

void Tslimform::berekenvariaties() { variatieteksten = tellenvariatieteksten(m); }

void Tslimform::berekencombinaties() { combinatieteksten = tellencombinatieteksten(m); }

// Fits the second column of both tables to its widest text, within half of the page. Needs the
// texts for the current m, so it comes after berekenvariaties and berekencombinaties.
void Tslimform::maakbreed()
{
    const QFontMetrics fm(DrawGrid7->font());
    auto breedst = [&](const std::vector<std::string>& teksten, const char* kop) {
        int b = fm.horizontalAdvance(QString::fromUtf8(kop)) + 10;
        for (const std::string& t : teksten)
            b = std::max(b, fm.horizontalAdvance(slimform_q(t)));
        return b + 20;
    };
    for (auto [g, breed] : {std::pair{DrawGrid7, breedst(variatieteksten, "Aantal variaties")},
                            std::pair{DrawGrid5, breedst(combinatieteksten, "Aantal combinaties")}}) {
        const int ruimte = g->parentWidget()->width() / 2 - 20;
        // With room for 400 and a first column of 90, a width of 200 fits (290) and the column
        // becomes 220. A width of 350 does not (440), so the column gets the remaining 310. It
        // never drops below 60.
        if (g->ColWidths(0) + breed <= ruimte)
            g->setColWidths(1, breed + 20);
        else
            g->setColWidths(1, std::max(60, ruimte - g->ColWidths(0)));
    }
}

// Fills all texts beside the tables: p is the number of objects for the permutations, k the number
// chosen out of m. Callers pass a row number less the heading.
void Tslimform::maaklabels(int32_t p, int32_t k)
{
    // The heading row gives -1, which becomes 0 here. k is also limited to m, since the selected
    // row can date from a larger number of objects.
    p = std::max(p, 0);
    k = std::clamp(k, 0, m);
    const tpermutatielabels pl = tellenpermutatielabels(p);
    permobjecten->setText(slimform_q(pl.objecten));
    permaantal->setText(slimform_q(pl.aantal));
    permberekening->setText(slimform_q(pl.berekening));
    permnotatie->setText(slimform_q(pl.notatie));
    const tkeuzelabels kl = tellenkeuzelabels(m, k, variatieteksten, combinatieteksten);
    varkeuze->setText(slimform_q(kl.keuze));
    combkeuze->setText(slimform_q(kl.keuze));
    varaantal->setText(slimform_q(kl.variatieaantal));
    combaantal->setText(slimform_q(kl.combinatieaantal));
    varberekening->setText(slimform_q(kl.variatieberekening));
    varberekening->setVisible(!kl.variatieberekening.empty());
    const QString mm = QString::number(m), kk = QString::number(k);
    // arg with two strings fills both places in one go; a number may return, as here where each is
    // used twice.
    varnotatie->setText(QStringLiteral("Notaties: V<sup>%1</sup><sub>%2</sub> &nbsp; of &nbsp; <sub>%1</sub>V<sub>%2</sub>")
                            .arg(mm, kk));
    combformule->zet({{kl.teller, kl.noemer}, {kl.breukwaarde}, {"   Notaties:"}, {std::to_string(m), std::to_string(k), true}});
    combnotatie->setText(QStringLiteral("C<sup>%1</sup><sub>%2</sub> &nbsp; of &nbsp; <sub>%1</sub>C<sub>%2</sub>").arg(mm, kk));
    // Also lifts the block that combineergrids sets before it moves the selections.
    labelsklaar = true;
}

// Selects the same k in both tables, `rij` counted without the heading: 3 selects row 4 in each.
// While labelsklaar is false, a call that comes in through the setRow calls returns at once, so
// the tables cannot keep triggering each other; maaklabels sets it again.
void Tslimform::combineergrids(int32_t rij)
{
    if (!labelsklaar)
        return;
    labelsklaar = false;
    DrawGrid7->setRow(rij + 1);
    DrawGrid5->setRow(rij + 1);
    maaklabels(DrawGrid6->Row() - 1, rij);
}

void Tslimform::LMDSpinEdit5Change()
{
    if (!vensterklaar)
        return;
    m = LMDSpinEdit5->value();
    berekenvariaties();
    berekencombinaties();
    // Changing the number of rows can move the selection. Blocked, combineergrids does not make
    // labels while one table has its new size and the other still the old one.
    labelsklaar = false;
    DrawGrid7->setRowCount(m + 2);
    DrawGrid5->setRowCount(m + 2);
    labelsklaar = true;
    maakbreed();
    DrawGrid7->Invalidate();
    DrawGrid5->Invalidate();
    // After a smaller m the row may lie past the end; maaklabels brings k back to at most m.
    maaklabels(DrawGrid6->Row() - 1, DrawGrid7->Row() - 1);
}

// ---- Output and help ----

void Tslimform::BitBtn4Click()
{
    switch (pagina()) {
    case 0:
        printplaatje(boombeeld, this);
        break;
    case 1:
        printplaatje(groepbeeld, this);
        break;
    // The tables have no bitmap of their own as the two trees do, so here the picture is made from
    // the window.
    default:
        printclientplaatje(this, {ToolBar1});
        break;
    }
}

void Tslimform::infobuttonClick() { toonhelp(slimhelpcontext); }

void startslim(const tmodulestart& module) { startvenster<Tslimform>(module); }
