// The spinner window: its controls, the settings and the document buttons,
// show and hide, output and help. The run is in spinnerformloper.cpp, the
// result panes in spinnerformpanelen.cpp.
#include "modules/generators/ui/spinnerform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/vars.h"
#include "modules/gedeeld/loperontkoppeling.h"
#include "modules/gedeeld/stapwachtrij.h"
#include "modules/gedeeld/ui/modulevenster.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "modules/gedeeld/ui/documentdialogen.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/ui/geheelveld.h"
#include "modules/generators/ui/generatorbalk.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"
#include "shell/settings/startstaat.h"

namespace {

tloperrij spinnerrij()
{
    return stapwachtrij(5000, 5, ttoetsen::volledig);
}

TRVSpinEdit* sfreeel(QWidget* ouder, const char* naam, ext waarde)
{
    auto* s = new TRVSpinEdit(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    s->setMinValue(-1e11L);
    s->setMaxValue(1e11L);
    s->setIncrement(1);
    s->setDecimalSeparator(systeemdecimaalteken);
    s->setValue(waarde);
    return s;
}

QString sfq(const std::string& s) { return QString::fromStdString(s); }

// The pixmap has the same 28 by 14 pixels as the icon size set for ComboBox1, so the colour sample
// is shown unscaled.
QIcon sfkleuricoon(TColor kleur)
{
    QPixmap p(28, 14);
    p.fill(kleurvanbgr(kleur));
    return QIcon(p);
}

// A number typed in an edit, or the default when it does not read.
ext sflees(const QLineEdit* e, ext standaard, bool* gelezen = nullptr)
{
    ext x = 0;
    std::string melding;
    // The text must read as a number and also be finite as a double; a value that ext can hold but
    // a double cannot counts as unreadable. The caller then gets standaard, and learns of it
    // through gelezen if it passed that pointer.
    const bool ok = leesgetal(e->text().toStdString(), x, melding) && std::isfinite(static_cast<double>(x));
    if (gelezen)
        *gelezen = ok;
    return ok ? x : standaard;
}

// A page of the settings notebook and its column, `marge` pixels in.
std::pair<QWidget*, QVBoxLayout*> sfpagina(int marge)
{
    // The page is made without a parent; addTab in maakbovendeel takes it over, and with it the
    // layout and the controls.
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(marge, marge, marge, marge);
    return {pagina, v};
}

} // namespace

// Sees to it that there is a document, builds the widgets, then hangs the callbacks on loper and
// connects the signals. The fields still hold their start values here; prepareform fills them from
// the document. Timer2 is a reference to a timer on the heap, either handed in or made here, and
// this window owns it.
Tspinnerform::Tspinnerform(QWidget* ouder, tspinnertimers timers)
    : TshoweditForm(ouder),
      loper(spinnerrij(), simtimer(std::move(timers.timer1)),
            simklok(timers.klok)),
      Timer2(*(timers.timer2 ? timers.timer2.release() : new tlopertimer))
{
    setObjectName(QStringLiteral("spinnerform"));
    setWindowTitle(QStringLiteral("Simulatie"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    zaaitoeval();
    // A document that is already there is kept. Otherwise the start file is tried, if one is
    // named; when that fails, the message is shown and the defaults below take over. From here
    // until the close spinnerdata is not null.
    if (!spinnerdata && !spinnerbestand.empty()) {
        std::string fout;
        spinnerdata = tspinner::laad(spinnerbestand, fout);
        if (!spinnerdata && !fout.empty())
            TaalMessageDlg(fout, "", mtWarning, mbOK);
    }
    if (!spinnerdata)
        spinnerdata = std::make_unique<tspinner>();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    maakbovenbalk(hoofd);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    hoofd->addWidget(Splitter1, 1);
    maakbovendeel();
    LMDSplitterPanel1 = new QSplitter(Qt::Horizontal, Splitter1);
    LMDSplitterPanel1->setObjectName(QStringLiteral("LMDSplitterPanel1"));
    maakpaneel(0);
    maakpaneel(1);
    LMDSplitterPanel1->setSizes({544, 544});
    Splitter1->setSizes({310, 400});

    // The timer stays off here; its callback is set but does not run until something switches it
    // on.
    Timer2.zetinterval(30);
    Timer2.zetaan(false);
    Timer2.bijtik = [this] { Timer2Timer(); };
    // loper drives the run through these callbacks, which hold a bare pointer to this window. The
    // destructor therefore unhooks loper before the members go. The bool that comes with a step is
    // not used.
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.volgendestap = [this](bool) { volgendestap(); };
    loper.afsluiten = [this] { afsluiten(); };
    // "Stap" and "Normaal" start no round within a second of the last one.
    loper.magtikken = [this] { return loper.snelheid() == 2 || loper.nu() - staptijd >= 1000; };
    ToolBar2->koppel(loper);
    verbind();
    geenstandaardknoppen(this);
    zetveldenvolledig(this);

    ComboBox2->setCurrentIndex(0);
    Notebook2->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    Panel3->setVisible(false);
    toonsimvenster(this, 1280, 740);
}

Tspinnerform::~Tspinnerform()
{
    // closeEvent does this same clearing and sets gesloten_. The test keeps a window that was
    // closed earlier from resetting the shared huidigesetup and spinnerdata a second time, when
    // they may already belong to a newer window.
    if (!gesloten_) {
        // The run has to stand still before its data is freed, since a step could otherwise still
        // work on it.
        if (loper.bezig())
            loper.stopsimuleren();
        run.reset();
        huidigesetup = vorigesetup_;
        spinnerdata.reset();
    }
    ontkoppelloper(loper);
    // The callback holds a pointer to this window, so it goes before the timer does. The delete
    // matches the release or new in the constructor.
    Timer2.bijtik = nullptr;
    delete &Timer2;
}

// ---- Controls ----

void Tspinnerform::maakbovenbalk(QVBoxLayout* hoofd)
{
    const tgeneratorbalk b = maakgeneratorbalk(this, "Panel4", "Spinner", 0, "ToolBar2", 0);
    QWidget* balk = b.paneel;
    QHBoxLayout* h = b.rij;
    titel = b.titel;
    ToolBar2 = b.loper;
    h->addSpacing(20);
    Button1 = simdrukknop(balk, h, "Button1", "Verberg spinner");
    h->addSpacing(15);
    Button2 = simdrukknop(balk, h, "Button2", "Verberg onderkant");
    h->addStretch(1);
    // The three buttons come back in a fixed order, and verbind ties them to new, open and save in
    // that order. Swapping names here would swap what the buttons do.
    std::tie(SpeedButton4, SpeedButton5, SpeedButton1) = generatorbestandknoppen(balk, h);
    BitBtn1 = simknop(balk, h, "BitBtn1", "Uitvoer", QStyle::SP_FileDialogContentsView);
    std::tie(editorbutton, infobutton, OKBtn) = generatorslotknoppen(balk, h, "OKBtn", "Verlaten");
    hoofd->addWidget(balk);
}

void Tspinnerform::maakbovendeel()
{
    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(2, 2, 2, 2);

    auto* links = new QWidget(Panel1);
    links->setObjectName(QStringLiteral("Panel2"));
    links->setFixedWidth(273);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(links);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order of the tabs is the kind of spinner: soort() returns the index, so 0 is colours, 1
    // is numbers and 2 is distributions. toonsoort decides by these indexes which panels are
    // shown.
    PageControl1->addTab(maakkleurpagina(), QStringLiteral("Kleuren"));
    PageControl1->addTab(maakgetalpagina(), QStringLiteral("Getallen"));
    PageControl1->addTab(maakverdelingspagina(), QStringLiteral("Verdelingen"));
    lv->addWidget(PageControl1, 1);
    Panel6 = new QWidget(links);
    auto* p6 = new QHBoxLayout(Panel6);
    p6->setContentsMargins(4, 0, 0, 0);
    CheckBox3 = new QCheckBox(QStringLiteral("Posities willekeurig"), Panel6);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    p6->addWidget(CheckBox3);
    lv->addWidget(Panel6);
    auto* draaien = new QGroupBox(QStringLiteral("Spinner draaien"), links);
    auto* dv = new QFormLayout(draaien);
    dv->setContentsMargins(6, 2, 6, 4);
    LMDSpinEdit1 = generatorgeheel(draaien, "LMDSpinEdit1", 0, balmaxperkeer, 1);
    LMDSpinEdit2 = generatorgeheel(draaien, "LMDSpinEdit2", 0, balmaxkeer, 10);
    dv->addRow(QStringLiteral("Aantal spinners"), LMDSpinEdit1);
    dv->addRow(QStringLiteral("Aantal keer draaien"), LMDSpinEdit2);
    lv->addWidget(draaien);
    h->addWidget(links);

    auto* midden = new QWidget(Panel1);
    midden->setObjectName(QStringLiteral("Panel5"));
    auto* mv = new QVBoxLayout(midden);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(0);
    PaintBox1 = new tgrafiekvlak(midden);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(120, 120);
    mv->addWidget(PaintBox1, 1);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, midden);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setVisible(false);
    mv->addWidget(ScrollBar1);
    h->addWidget(midden, 1);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(295);
    auto* rv = new QVBoxLayout(Panel3);
    rv->setContentsMargins(0, 0, 0, 0);
    auto* vraag = new QGroupBox(QStringLiteral("Wat wil je weten?"), Panel3);
    auto* vv = new QVBoxLayout(vraag);
    // The place in this list is the value of vraaggetal: "Getallen" is 0 and "Gemiddelde" is 4.
    // The object names count from 1, so value 0 belongs to RadioButton1.
    const char* teksten[5] = {"Getallen", "Minimum", "Maximum", "Som", "Gemiddelde"};
    for (int i = 0; i < 5; ++i) {
        RadioButtons[i] = new QRadioButton(QString::fromUtf8(teksten[i]), vraag);
        RadioButtons[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        vv->addWidget(RadioButtons[i]);
    }
    RadioButtons[0]->setChecked(true);
    rv->addWidget(vraag);
    BitBtn5 = simdrukknop(Panel3, rv, "BitBtn5", "Data analyse");
    // Stays off as long as there are no results; schoonmaken switches it off again when they go.
    BitBtn5->setEnabled(false);
    rv->addStretch(1);
    h->addWidget(Panel3);
}

QWidget* Tspinnerform::maakkleurpagina()
{
    const auto [pagina, v] = sfpagina(2);
    DrawGrid1 = maakraster(pagina, "DrawGrid1", {.kolommen = 2, .vastekolommen = 0, .hoogte = 21});
    // Narrower than the 139 and 115 pixels of old: the grid's frame and
    // scroll bar need room in the page of 273 pixels.
    DrawGrid1->setColWidths(0, 125);
    DrawGrid1->setColWidths(1, 105);
    v->addWidget(DrawGrid1);
    // This box and LMDSpinEdit3 are children of the viewport and float over the cells. That way
    // the rectangles from CellRect can be used as they are when plaatseditors moves them.
    ComboBox1 = new QComboBox(DrawGrid1->viewport());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The entries must keep the order of spinnerkleuren(), since ComboBox1Change stores the chosen
    // index as the colour of the row.
    for (const tbalkleur& k : spinnerkleuren())
        ComboBox1->addItem(sfkleuricoon(k.kleur), QString::fromUtf8(k.naam));
    ComboBox1->setIconSize(QSize(28, 14));
    ComboBox1->setVisible(false);
    LMDSpinEdit3 = generatorgeheel(DrawGrid1->viewport(), "LMDSpinEdit3", 0, balmaxaantal, 0);
    LMDSpinEdit3->setVisible(false);
    return pagina;
}

QWidget* Tspinnerform::maakgetalpagina()
{
    const auto [pagina, v] = sfpagina(2);
    Memo1 = new QPlainTextEdit(pagina);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, a line on the screen is a line in the text, and so one entry of
    // getallenlijst.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(Memo1);
    return pagina;
}

QWidget* Tspinnerform::maakverdelingspagina()
{
    const auto [pagina, v] = sfpagina(4);
    ComboBox2 = new QComboBox(pagina);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The order has to match the pages added to Notebook2 below, because one index serves both,
    // and it is also what verdeling() returns as soort.
    ComboBox2->addItems({QStringLiteral("Uniform continu"), QStringLiteral("Uniform discreet"),
                         QStringLiteral("Bernouilli"), QStringLiteral("Normale verdeling")});
    v->addWidget(ComboBox2);
    Notebook2 = new QStackedWidget(pagina);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    // Makes a page with a form layout, lets vul put the fields on it and adds it to Notebook2. The
    // order of the calls decides the page number: the fourth call, for µ and σ, makes page 3.
    auto paginamet = [this](auto vul) {
        auto* p = new QWidget;
        auto* f = new QFormLayout(p);
        f->setContentsMargins(0, 6, 0, 0);
        vul(p, f);
        Notebook2->addWidget(p);
    };
    paginamet([this](QWidget* p, QFormLayout* f) {
        RVSpinEditvan = sfreeel(p, "RVSpinEditvan", 0);
        RVSpinEdittot = sfreeel(p, "RVSpinEdittot", 1);
        f->addRow(QStringLiteral("Van"), RVSpinEditvan);
        f->addRow(QStringLiteral("Tot"), RVSpinEdittot);
    });
    paginamet([this](QWidget* p, QFormLayout* f) {
        vangeheel = generatorgeheel(p, "vangeheel", -100000, 1000000, 1);
        totgeheel = generatorgeheel(p, "totgeheel", -100000, 1000000, 6);
        f->addRow(QStringLiteral("Van"), vangeheel);
        f->addRow(QStringLiteral("Tot"), totgeheel);
    });
    paginamet([this](QWidget* p, QFormLayout* f) {
        Edit1 = new QLineEdit(sfq(getalkort(-1, 0.5L)), p);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        f->addRow(QStringLiteral("Kans op succes"), Edit1);
    });
    paginamet([this](QWidget* p, QFormLayout* f) {
        Edit4 = new QLineEdit(QStringLiteral("0"), p);
        Edit4->setObjectName(QStringLiteral("Edit4"));
        Edit6 = new QLineEdit(QStringLiteral("1"), p);
        Edit6->setObjectName(QStringLiteral("Edit6"));
        f->addRow(QStringLiteral("µ"), Edit4);
        f->addRow(QStringLiteral("σ"), Edit6);
    });
    v->addWidget(Notebook2);
    v->addStretch(1);
    return pagina;
}

// Where the signal clicked or activated is used, a handler answers the user and not a value set
// from code. The signals for a changed value also come from code, so setform blocks them and
// DrawGrid1SelectCell blocks those of the two editors.
void Tspinnerform::verbind()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { NieuwClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenenClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewarenClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { UitvoerClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { toonhelp(spinnerhelpcontext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] {
        // A cancelled question leaves the run as it was.
        if (!magvervangen())
            return;
        loper.timer().zetaan(false);
        // The fields go into the document while it still exists, for closeEvent throws spinnerdata
        // away. gevraagd_ tells closeEvent that the question has been put, so it is not asked
        // twice.
        getform();
        gevraagd_ = true;
        close();
        gevraagd_ = false;
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int) { LMDSpinEdit1Change(); });
    // The number of rounds goes straight into the document. Unlike a change in LMDSpinEdit1 it
    // leaves the results and the picture alone.
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int w) {
        if (spinnerdata)
            doc().aantalkeer = w;
    });
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekenkleurcel(c, r, rect, p);
    };
    // Any cell may be selected; DrawGrid1SelectCell decides by the row whether the editors appear.
    // The column plays no part, so both editors open together.
    DrawGrid1->OnSelectCell = [this](int, int r, bool& kan) {
        kan = true;
        DrawGrid1SelectCell(r);
    };
    // When the grid scrolls its cells move but the floating editors do not, so they are put back
    // over their row.
    DrawGrid1->OnTopLeftChanged = [this] { plaatseditors(); };
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    // The flag keeps setform from setting off the handler, which would wipe the results while the
    // window is half filled.
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this](int) {
        if (!bezigmetsetform_)
            LMDSpinEdit3Change();
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when nothing is chosen; the first page is then shown.
        Notebook2->setCurrentIndex(std::max(0, i));
        tekenpaintbox1();
    });
    connect(RVSpinEditvan, &TRVSpinEdit::valueChanged, this, [this](ext) { tekenpaintbox1(); });
    connect(RVSpinEdittot, &TRVSpinEdit::valueChanged, this, [this](ext) { tekenpaintbox1(); });
    connect(vangeheel, &QSpinBox::valueChanged, this, [this](int) { tekenpaintbox1(); });
    connect(totgeheel, &QSpinBox::valueChanged, this, [this](int) { tekenpaintbox1(); });
    for (QLineEdit* e : {Edit1, Edit4, Edit6})
        connect(e, &QLineEdit::textChanged, this, [this] { tekenpaintbox1(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int) { tekenpaintbox1(); });
    // Painting just copies the ready-made image wijzerbeeld over a white ground. The drawing
    // itself is done by tekenpaintbox1, which is why a resize calls that and not a plain update. A
    // width of 0 means there is no image yet.
    PaintBox1->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox1->rect(), Qt::white);
        if (wijzerbeeld.Width() > 0)
            p.drawImage(0, 0, wijzerbeeld.Image());
    };
    PaintBox1->OnResize = [this] { tekenpaintbox1(); };
    for (QRadioButton* r : RadioButtons)
        connect(r, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

// ---- Set-up ----

void Tspinnerform::prepareform()
{
    // Runs after the constructor and fills the window from the document. onthoudbewaard comes
    // last, because the fields must first hold the document's values before they can serve as the
    // unchanged state.
    gekozenrij = -1;
    ComboBox1->setFixedSize(DrawGrid1->ColWidths(0) - 3, DrawGrid1->DefaultRowHeight());
    LMDSpinEdit3->setFixedSize(DrawGrid1->ColWidths(1), DrawGrid1->DefaultRowHeight() - 3 + 3);
    zeteditorknoppen(editorbutton);
    // The current data set is put aside so that closing the window can give it back. In the
    // meantime huidigesetup is empty or may point to the result of this window's run.
    vorigesetup_ = huidigesetup;
    huidigesetup = nullptr;
    setform();
    onthoudbewaard();
}

// The clamp turns the -1 of a tab widget without pages into 0.
int32_t Tspinnerform::soort() const { return std::clamp(PageControl1->currentIndex(), 0, spinnermaxsoort); }

// The answer 5 stands for no button chosen. setform treats a value outside 0 to 4 as none, so such
// a document keeps this state when it goes through the window.
int32_t Tspinnerform::vraaggetal() const
{
    for (int i = 0; i < 5; ++i)
        if (RadioButtons[i]->isChecked())
            return i;
    return 5;
}

// Reads the fields of all four distributions, whichever page is shown. Text that does not read
// gives p = 0.5, mu = 0 or sigma = 1. A caller that must know this passes the flags;
// normaalgelezen is true when both mu and sigma read.
tspinnerverdeling Tspinnerform::verdeling(bool* pgelezen, bool* normaalgelezen) const
{
    tspinnerverdeling v;
    v.soort = std::clamp(ComboBox2->currentIndex(), 0, spinnermaxverdeling);
    v.van = RVSpinEditvan->Value();
    v.tot = RVSpinEdittot->Value();
    v.vanheel = vangeheel->value();
    v.totheel = totgeheel->value();
    bool ok = true;
    v.p = sflees(Edit1, 0.5L, &ok);
    if (pgelezen)
        *pgelezen = ok;
    bool okmu = true, oksigma = true;
    v.mu = sflees(Edit4, 0, &okmu);
    v.sigma = sflees(Edit6, 1, &oksigma);
    if (normaalgelezen)
        *normaalgelezen = okmu && oksigma;
    return v;
}

// Brings the document into the window; getformin goes the other way. bezigmetsetform_ is up while
// the fields are filled, because their handlers would take half-filled fields for changes by the
// user.
void Tspinnerform::setform()
{
    tspinner& d = doc();
    bezigmetsetform_ = true;
    // One row for the header and one for the total come on top of the entries: 4 entries make 6
    // rows.
    DrawGrid1->setRowCount(static_cast<int>(d.ballen.size()) + 2);
    for (int i = 0; i < 5; ++i)
        RadioButtons[i]->setChecked(d.vraaggetal == i);
    // In an exclusive group the checked button cannot be unchecked by itself, so the exclusiveness
    // is lifted for a moment to leave none chosen.
    if (d.vraaggetal < 0 || d.vraaggetal > 4) {
        for (QRadioButton* r : RadioButtons) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    {
        const QSignalBlocker stil(Memo1);
        QStringList regels;
        for (const std::string& r : d.getallenlijst)
            regels << sfq(r);
        Memo1->setPlainText(regels.join('\n'));
    }
    {
        // With the signals held back, none of these values sets off a redraw or a wipe halfway.
        // The work the signals would have done is therefore written out: Notebook2 gets its page
        // below and toonsoort is called by hand.
        const QSignalBlocker a(LMDSpinEdit1), b(LMDSpinEdit2), c(RVSpinEditvan), e(RVSpinEdittot), f(vangeheel),
            g(totgeheel), h(Edit1), i(Edit4), j(Edit6), k(ComboBox2), l(PageControl1);
        LMDSpinEdit1->setValue(d.aantalperkeer);
        LMDSpinEdit2->setValue(d.aantalkeer);
        RVSpinEditvan->setValue(d.van);
        RVSpinEdittot->setValue(d.tot);
        vangeheel->setValue(d.vanheel);
        totgeheel->setValue(d.totheel);
        Edit1->setText(sfq(getalkort(-1, d.p)));
        Edit4->setText(sfq(getalkort(-1, d.mu)));
        Edit6->setText(sfq(getalkort(-1, d.sigma)));
        // A kind outside the list, as may come from a file, is brought to the nearest page, since
        // the widgets have no page for it.
        const int v = std::clamp(d.verdelingsoort, 0, spinnermaxverdeling);
        ComboBox2->setCurrentIndex(v);
        Notebook2->setCurrentIndex(v);
        PageControl1->setCurrentIndex(std::clamp(d.spinnersoort, 0, spinnermaxsoort));
    }
    toonsoort();
    {
        const QSignalBlocker a(panelen[0].tabs), b(panelen[1].tabs);
        panelen[0].tabs->setCurrentIndex(std::clamp(d.tabblad1, 0, 4));
        panelen[1].tabs->setCurrentIndex(std::clamp(d.tabblad2, 0, 4));
    }
    PageControl1->setVisible(d.beeldzichtbaar);
    PaintBox1->setVisible(d.beeldzichtbaar);
    Button1->setText(d.beeldzichtbaar ? QStringLiteral("Verberg spinner") : QStringLiteral("Toon spinner"));
    LMDSplitterPanel1->setVisible(d.onderkantzichtbaar);
    Button2->setText(d.onderkantzichtbaar ? QStringLiteral("Verbergen Onderkant") : QStringLiteral("Tonen onderkant"));
    // The document follows the box, so the picture and the outcomes agree.
    d.willekeurigeposities = CheckBox3->isChecked();
    d.controleertotaal();
    // controleertotaal has to come first, because the number of sectors is compared with d.totaal.
    // Sectors that fit are left as they are, so their random order stays; 6 sectors against a
    // total of 8 are made anew. The number sectors are looked at just when the list has been
    // processed.
    if (d.willekeurigeposities) {
        if (static_cast<int32_t>(d.kleursectoren.size()) != d.totaal)
            d.maakkleursectoren();
        if (d.lijstverwerkt && static_cast<int32_t>(d.permutatie.size()) != d.aantalgetallen)
            d.maakgetalsectoren();
    }
    // The three lists have one entry per spinner. The max matters because a negative number turned
    // into size_t would become a huge size.
    const size_t n = static_cast<size_t>(std::max(0, d.aantalperkeer));
    hoek.assign(n, 0);
    draaiduur.assign(n, 0);
    vertraging.assign(n, 0);
    bezigmetsetform_ = false;
    // Comes after the three assigns, since schoonmaken fills these lists with zeros but does not
    // change their length.
    schoonmaken();
    DrawGrid1->Invalidate();
    tekenspinner();
    tekenspin(10000);
}

void Tspinnerform::getform()
{
    if (spinnerdata)
        getformin(*spinnerdata);
}

// Writes the fields into the given document and leaves the window as it is, so it serves the real
// document as well as a copy. The show and hide settings are not read here; Button1Click and
// Button2Click put them in the document at once.
void Tspinnerform::getformin(tspinner& d) const
{
    d.vraaggetal = vraaggetal();
    d.getallenlijst.clear();
    // Empty lines count as entries: "3", "4" and a line break at the end give three strings, the
    // last one empty. An empty memo gives a list with one empty string.
    for (const QString& r : Memo1->toPlainText().split('\n'))
        d.getallenlijst.push_back(r.toStdString());
    d.aantalperkeer = LMDSpinEdit1->value();
    d.aantalkeer = LMDSpinEdit2->value();
    const tspinnerverdeling v = verdeling();
    neemverdeling(d, v);
    d.spinnersoort = soort();
    d.verdelingsoort = v.soort;
    d.kleurballen = soort() == spinnerkleursoort;
}

// The panels and tab captions that go with the kind of spinner.
void Tspinnerform::toonsoort()
{
    // On page 0 just the box for random positions is shown, on page 1 that box and the question
    // panel, on page 2 the question panel alone.
    const int pagina = soort();
    Panel3->setVisible(pagina > 0);
    Panel6->setVisible(pagina < 2);
    for (auto& p : panelen)
        p.tabs->setTabText(1, pagina == 0 ? QStringLiteral("Tellingen") : QStringLiteral("Kentallen"));
}

// Throws the results away and leaves the settings of the document as they are. It may be called
// when there is no run, and the callers use it before or after a change that makes the old
// outcomes worthless.
void Tspinnerform::schoonmaken()
{
    resultaten = false;
    // huidigesetup may point into the result that run owns. It is cleared before the reset, or it
    // would be left pointing at freed memory. A data set from elsewhere is not touched.
    if (run && huidigesetup == run->resultaat.get())
        huidigesetup = nullptr;
    run.reset();
    BitBtn5->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panelen[i].updown->setVisible(false);
        panelen[i].rooster->setColCount(1);
        panelen[i].rooster->setRowCount(200);
    }
    std::fill(draaiduur.begin(), draaiduur.end(), 0);
    std::fill(hoek.begin(), hoek.end(), 0);
    showvarlist.clear();
    aantalstatvars = 0;
    // The tabs are set again after the results are gone, so the panes do not go on showing the old
    // ones.
    zettabblad(0);
    zettabblad(1);
    PaintBox1->update();
}

// ---- Settings ----

void Tspinnerform::PageControl1Change()
{
    // Nothing is done while setform fills the window, nor after the close, when there is no
    // document. Otherwise the outcomes belong to the old kind of spinner and have to go.
    if (bezigmetsetform_ || !spinnerdata)
        return;
    schoonmaken();
    // The list counts as not processed again, so CheckBox3Click, for one, will call verwerklijst
    // before it makes number sectors.
    doc().lijstverwerkt = false;
    toonsoort();
    zettabblad(0);
    zettabblad(1);
    tekenpaintbox1();
}

void Tspinnerform::CheckBox3Click()
{
    if (!spinnerdata)
        return;
    tspinner& d = doc();
    d.willekeurigeposities = CheckBox3->isChecked();
    if (d.willekeurigeposities) {
        d.maakkleursectoren();
        // Number sectors need a processed list. If it is not yet processed, verwerklijst is tried,
        // and when that fails the number sectors are left as they were.
        if (d.lijstverwerkt || d.verwerklijst())
            d.maakgetalsectoren();
    }
    tekenpaintbox1();
}

// The number of spinners sets the length of the three lists, so these are resized before anything
// draws. Outcomes for another number of spinners no longer fit and are wiped.
void Tspinnerform::LMDSpinEdit1Change()
{
    if (!spinnerdata)
        return;
    tspinner& d = doc();
    d.aantalperkeer = LMDSpinEdit1->value();
    const size_t n = static_cast<size_t>(std::max(0, d.aantalperkeer));
    vertraging.assign(n, 0);
    hoek.assign(n, 0);
    draaiduur.assign(n, 0);
    schoonmaken();
    tekenpaintbox1();
}

void Tspinnerform::tekenkleurcel(int col, int row, const QRect& r, QPainter& p)
{
    if (!spinnerdata)
        return;
    const tspinner& d = doc();
    // Row 0 is the header, the entries follow from row 1 and the total comes last. With 3 entries
    // laatste is 4, and row 2 shows ballen[1].
    const int laatste = static_cast<int>(d.ballen.size()) + 1;
    p.setPen(Qt::black);
    const QRect tekst = r.adjusted(0, 2, -10, 0);
    if (row == 0) {
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   col == 0 ? QStringLiteral("Kleuren") : QStringLiteral("Deel"));
    } else if (row == laatste) {
        p.drawText(tekst, Qt::AlignRight | Qt::AlignTop,
                   col == 0 ? QStringLiteral("Totaal") : QString::number(d.totaal));
    } else if (row > 0 && row < laatste) {
        const tbal& b = d.ballen[static_cast<size_t>(row - 1)];
        if (col == 0) {
            const auto& kleuren = spinnerkleuren();
            // A colour index outside the list is drawn in grey instead of being used to read past
            // its end.
            const TColor k = b.kleur >= 0 && b.kleur < static_cast<int32_t>(kleuren.size()) ? kleuren[b.kleur].kleur : clGray;
            p.fillRect(r.adjusted(1, 1, -1, -1), kleurvanbgr(k));
        } else {
            p.drawText(tekst, Qt::AlignRight | Qt::AlignTop, QString::number(b.aantal));
        }
    }
}

void Tspinnerform::plaatseditors()
{
    if (gekozenrij < 0 || !ComboBox1->isVisible())
        return;
    // gekozenrij counts from 0 in ballen, while row 0 of the grid is the header, so entry 0 lies
    // in row 1.
    const QRect c0 = DrawGrid1->CellRect(0, gekozenrij + 1), c1 = DrawGrid1->CellRect(1, gekozenrij + 1);
    ComboBox1->move(c0.left() + 3, c0.top() + 2 - 2);
    LMDSpinEdit3->move(c1.left(), c1.top());
}

void Tspinnerform::DrawGrid1SelectCell(int rij)
{
    // While a run is on the entries cannot be edited, so the sectors do not change under a turning
    // spinner.
    if (loper.bezig() || !spinnerdata)
        return;
    const int entries = static_cast<int>(doc().ballen.size());
    if (rij >= 1 && rij <= entries) {
        gekozenrij = rij - 1;
        const tbal& b = doc().ballen[static_cast<size_t>(gekozenrij)];
        {
            // Loading a row is not a change by the user. Without the blocker, LMDSpinEdit3 would
            // call its handler, and merely selecting a row would wipe the results.
            const QSignalBlocker a(ComboBox1), c(LMDSpinEdit3);
            ComboBox1->setCurrentIndex(std::clamp(b.kleur, 0, ComboBox1->count() - 1));
            LMDSpinEdit3->setValue(b.aantal);
        }
        // Shown first and placed after, because plaatseditors returns at once while ComboBox1 is
        // not visible.
        ComboBox1->setVisible(true);
        LMDSpinEdit3->setVisible(true);
        plaatseditors();
        LMDSpinEdit3->setFocus();
        LMDSpinEdit3->selectAll();
    } else {
        // The header and the total row have nothing to edit, so the editors close.
        ComboBox1->setVisible(false);
        LMDSpinEdit3->setVisible(false);
    }
}

void Tspinnerform::ComboBox1Change()
{
    if (!spinnerdata || gekozenrij < 0 || gekozenrij >= static_cast<int32_t>(doc().ballen.size()))
        return;
    // A colour changes no chances, so the results stay and just the grid and the spinner are drawn
    // again. LMDSpinEdit3Change, which changes the size of a part, does wipe them.
    doc().ballen[static_cast<size_t>(gekozenrij)].kleur = ComboBox1->currentIndex();
    DrawGrid1->Invalidate();
    tekenspinner();
    tekenspin(0);
}

void Tspinnerform::LMDSpinEdit3Change()
{
    if (!spinnerdata)
        return;
    // gekozenrij is -1 until a row has been chosen and again after losdocument, so the index is
    // tested before it is used on ballen.
    if (gekozenrij < 0 || gekozenrij >= static_cast<int32_t>(doc().ballen.size())) {
        TaalMessageDlg("laatste rij", "", mtInformation, mbOK);
        return;
    }
    schoonmaken();
    doc().ballen[static_cast<size_t>(gekozenrij)].aantal = LMDSpinEdit3->value();
    // Follows the new count, so that the total row of the grid and the spinner are drawn with the
    // total that belongs to it.
    doc().controleertotaal();
    DrawGrid1->Invalidate();
    tekenspinner();
    tekenspin(0);
}

void Tspinnerform::Memo1Change()
{
    if (bezigmetsetform_ || !spinnerdata)
        return;
    tspinner& d = doc();
    // The text is copied into the document as it is typed and not yet checked; lijstverwerkt goes
    // down so that the old processed numbers are not taken for the new text.
    d.getallenlijst.clear();
    for (const QString& r : Memo1->toPlainText().split('\n'))
        d.getallenlijst.push_back(r.toStdString());
    d.lijstverwerkt = false;
    tekenspinner();
    tekenspin(10000);
}

// ---- Documents ----

// Before another document comes in: the run stops, the grid's editors
// close and the results go.
void Tspinnerform::losdocument()
{
    if (loper.bezig())
        loper.stopsimuleren();
    ComboBox1->setVisible(false);
    LMDSpinEdit3->setVisible(false);
    // The chosen row belonged to the old list of entries and may not exist in the next one.
    // schoonmaken comes after the stop, because it frees the data of the run.
    gekozenrij = -1;
    schoonmaken();
}

void Tspinnerform::NieuwClick()
{
    if (!magvervangen())
        return;
    // The old document is let go after the question has been answered; a cancel above leaves both
    // document and run alone.
    losdocument();
    auto nieuw = std::make_unique<tspinner>();
    nieuw->kleurballen = soort() == spinnerkleursoort;
    nieuw->getallenlijst.clear();
    nieuw->lijstverwerkt = false;
    // The entries of a new document stay in the list with a count of 0, and the kind follows the
    // tab that is open, so the user stays on the same page.
    for (tbal& b : nieuw->ballen)
        b.aantal = 0;
    nieuw->spinnersoort = soort();
    spinnerdata = std::move(nieuw);
    setform();
    onthoudbewaard();
}

void Tspinnerform::OpenenClick()
{
    if (!magvervangen())
        return;
    // A cancelled dialog gives an empty name, and the document stays.
    const QString naam = vraagopenbestand(this, "*.spin (*.spin)");
    if (!naam.isEmpty())
        openbestand(naam.toStdString());
}

bool Tspinnerform::openbestand(const std::string& naam)
{
    std::string fout;
    // The file is read into a separate document first. If that fails, the present document, its
    // results and a running simulation have not been touched. The question about saving is not
    // asked here but in OpenenClick.
    auto nieuw = tspinner::laad(naam, fout);
    if (!nieuw) {
        TaalMessageDlg(fout.empty() ? "Het bestand " + naam + " kan niet gelezen worden" : fout, "", mtWarning, mbOK);
        return false;
    }
    losdocument();
    spinnerdata = std::move(nieuw);
    setform();
    onthoudbewaard();
    return true;
}

// Returns true when the document has really been written. magvervangen passes this on as the
// outcome of a save, so a cancelled or failed save must give false.
bool Tspinnerform::BewarenClick()
{
    if (!bewaarmoduledocument(
            this, doc().bestandsnaam, "*.spin (*.spin)", "spin", [this] { getform(); },
            [this](const std::string& pad, std::string& fout) { return doc().bewaar(pad, fout); },
            "Het bestand kon niet bewaard worden"))
        return false;
    // The new unchanged state is recorded after a successful save. Doing it earlier would make a
    // failed save look like a saved document.
    onthoudbewaard();
    return true;
}

namespace {

// What a save would write: the spinner with the window's fields.
std::string spinnerform_bytes(const Tspinnerform& f, tspinner d)
{
    // The document came in by value, so the fields go into a copy. Asking whether something has
    // changed therefore does not change the real document.
    f.getformin(d);
    MemoryStream s;
    d.schrijfstream(s);
    return std::string(s.bytes().begin(), s.bytes().end());
}

}  // namespace

void Tspinnerform::onthoudbewaard()
{
    // The state goes through getformin just as in gewijzigd. Differences that come from the fields
    // themselves, such as an empty list that returns as one empty line, are thus on both sides and
    // do not count as a change.
    if (spinnerdata)
        bewaard_ = spinnerform_bytes(*this, *spinnerdata);
}

// Compares contents and keeps no flag, so a value that is changed and then put back counts as
// unchanged.
bool Tspinnerform::gewijzigd() const { return spinnerdata && spinnerform_bytes(*this, *spinnerdata) != bewaard_; }

// Asks whether the present document may go; false means the caller must leave everything as it is.
// New, open and "Verlaten" therefore call it before they touch the run or the document.
bool Tspinnerform::magvervangen()
{
    if (!spinnerdata)
        return true;
    const std::string& naam = doc().bestandsnaam;
    return vraagbewarendocument(gewijzigd(), naam.empty() ? std::string() : getoondedocumentnaam(naam),
                                [this] { return BewarenClick(); });
}

// ---- Show and hide, output ----

void Tspinnerform::Button1Click()
{
    tspinner& d = doc();
    // The setting lives in the document, so setform can restore it. The tabs and the picture go
    // together; the other settings beside them stay in view.
    d.beeldzichtbaar = !d.beeldzichtbaar;
    PageControl1->setVisible(d.beeldzichtbaar);
    PaintBox1->setVisible(d.beeldzichtbaar);
    Button1->setText(d.beeldzichtbaar ? QStringLiteral("Verberg spinner") : QStringLiteral("Toon spinner"));
    tekenpaintbox1();
}

void Tspinnerform::Button2Click()
{
    tspinner& d = doc();
    d.onderkantzichtbaar = !d.onderkantzichtbaar;
    LMDSplitterPanel1->setVisible(d.onderkantzichtbaar);
    // On return the lower part gets what is left under 308 pixels, with 100 as the least: a window
    // 740 high gives 432, one 350 high gives 100 and not 42.
    if (d.onderkantzichtbaar)
        Splitter1->setSizes({308, std::max(100, height() - 308)});
    Button2->setText(d.onderkantzichtbaar ? QStringLiteral("Verbergen Onderkant") : QStringLiteral("Tonen onderkant"));
}

void Tspinnerform::UitvoerClick() { printclientplaatje(this); }

void Tspinnerform::closeEvent(QCloseEvent* e)
{
    // The close box, "Verlaten" and Escape all come here or to done(): the
    // question is asked once per close.
    if (!gesloten_ && !gevraagd_ && !magvervangen()) {
        e->ignore();
        return;
    }
    // The base handler can end up in done(), which would put the question again; the flag prevents
    // that and is lowered right after.
    gevraagd_ = true;
    TshoweditForm::closeEvent(e);
    gevraagd_ = false;
    // The base may have refused the close, in which case the document must stay. If the clearing
    // was done before, it is not repeated.
    if (!e->isAccepted() || gesloten_)
        return;
    // The order matters: the run and both timers stop first, then schoonmaken frees the run's
    // data, and huidigesetup is put back after that, so it does not point at a freed result.
    if (loper.bezig())
        loper.stopsimuleren();
    Timer2.zetaan(false);
    loper.timer().zetaan(false);
    schoonmaken();
    huidigesetup = vorigesetup_;
    // Tells the destructor that the shared data has been given back, and keeps a later close from
    // asking about a document that is gone.
    gesloten_ = true;
    // The spinner does not outlive its window: the next opening starts from
    // the start file or the defaults.
    spinnerdata.reset();
}

void Tspinnerform::done(int r)
{
    // Returning without the base call leaves the dialog open. The question is skipped when
    // closeEvent or "Verlaten" has already put it, or when the window was closed before.
    if (!gesloten_ && !gevraagd_ && !magvervangen())
        return;
    TshoweditForm::done(r);
}

void startspinner(const tmodulestart& module) { startvenster<Tspinnerform>(module); }
