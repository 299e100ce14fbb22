// The yes/no sampling window: its controls, the transfer of the document
// into them, and the handlers of the settings, the files and the tabs. The
// run and the pictures are in samplingproploper.cpp.
#include "modules/sampling/ui/samplingpropform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/mynet.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/tekenhulp.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/vars.h"
#include "modules/gedeeld/ui/beeldvlak.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"
#include "shell/base/opdrachtkoppeling.h"
#include "shell/settings/startstaat.h"

namespace {

// A confidence level as a percentage strictly between 0 and 100, "%" or not.
bool propleesbetrouwbaarheid(std::string t, ext& c)
{
    // The sign is optional and carries no meaning here: "95%" and "95" both give 0.95. `c` is
    // written on success only, so a caller keeps its old value after a refusal.
    std::erase(t, '%');
    ext v = 0;
    std::string melding;
    // Written as a negated "inside" test, so that a value that is not a number is refused as well.
    if (!leesgetal(t, v, melding) || !(v > 0 && v < 100))
        return false;
    c = v / 100;
    return true;
}

// A level of significance strictly between 0 and 1, or as a percentage.
bool propleesalfa(std::string t, ext& alfa)
{
    // The sign must be noted before it is erased, because here it changes the meaning: "5%" gives
    // 0.05, whereas a bare "5" is refused for not being below 1.
    const bool procent = t.find('%') != std::string::npos;
    std::erase(t, '%');
    ext v = 0;
    std::string melding;
    if (!leesgetal(t, v, melding))
        return false;
    if (procent)
        v /= 100;
    if (!(v > 0 && v < 1))
        return false;
    alfa = v;
    return true;
}

// The side columns in all bands and pages share this width, so the pictures between them line up.
constexpr int propformzijbreedte = 230;

// The side of one population cell in DrawGrid1; kolommen() divides the viewport width by it.
constexpr int propformcel = 15;

QLabel* propformlabel(QWidget* ouder, const char* naam, const QString& tekst = QStringLiteral("..."))
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

// A label with its value beside it, in a two-column grid.
QLabel* propformwaarde(QWidget* ouder, QGridLayout* g, int rij, const char* tekst, const char* naam, QLabel** prompt = nullptr)
{
    // The caption goes out through `prompt` when the caller must be able to hide it together with
    // its value, as toonpagina does with Label10 and Label14.
    auto* p = new QLabel(QString::fromUtf8(tekst), ouder);
    g->addWidget(p, rij, 0);
    QLabel* w = propformlabel(ouder, naam);
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(w, rij, 1);
    if (prompt)
        *prompt = p;
    return w;
}

// "99,5%": a level with the system's decimal separator.
QString propformniveau(const char* tekst)
{
    std::string t = tekst;
    for (char& ch : t)
        if (ch == '.')
            ch = systeemdecimaalteken;
    return QString::fromStdString(t);
}

} // namespace

// Builds the window in a fixed order: first an empty document, then the controls, then the
// connections. The window is not ready for use after this; prepareform brings in the real document
// and sets klaar_.
TsamplingpropForm::TsamplingpropForm(QWidget* ouder, tsamplingproptimers timers)
    : Tsamplingvenster(ouder, "samplingpropform", "Steekproeven uit ja-nee populatie", samplingloperrij(5000, 30),
                       std::move(timers.timer1), timers.klok),
      Timer2(animatietimer(std::move(timers.timer2), [this] { Timer2Timer(); }, 35)),
      Timer3(animatietimer(std::move(timers.timer3), [this] { Timer3Timer(); }, 35))
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);
    propdoc_ = std::make_unique<tprop>();
    // The model borrows the document and does not own it, so each replacement of propdoc_ must be
    // followed by setting this pointer again.
    model.doc = propdoc_.get();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 4, 4, 4);
    hoofd->setSpacing(4);
    maakboven();
    maakmidden();
    hoofd->addWidget(Panel1);
    hoofd->addWidget(Panel2);
    maakonder();
    hoofd->addWidget(TabSet1);
    hoofd->addWidget(Notebook1, 1);

    zetsamplingdialogen(OpenDialog1, SaveDialog1, "prop");

    // The run may not tick while Timer2 is on, so the next sample waits until the values of the
    // present one have fallen.
    loper.magtikken = [this] { return !Timer2.aan(); };
    ToolBar2->koppel(loper);
    // Comes after the three building methods, since it connects controls that they create.
    verbind();
    setWindowState(Qt::WindowMaximized);
}

TsamplingpropForm::~TsamplingpropForm() = default;

// Builds the upper band from left to right: the shares of the population, the run bar above the
// grid of units, and the column with the file buttons and population settings.
void TsamplingpropForm::maakboven()
{
    QHBoxLayout* rij = nullptr;
    std::tie(Panel1, rij) = samplingpaneel<QHBoxLayout>(this, "Panel1", 0);

    LMDGroupBox1 = samplinggroep(Panel1, "Populatie", "LMDGroupBox1", propformzijbreedte);
    auto* g = new QGridLayout(LMDGroupBox1);
    // Row 0 is the green part with Label5, row 1 the red part with Label6; toonpopulatiedelen
    // fills them with the proportion and its complement.
    for (int i = 0; i < 2; ++i) {
        g->addWidget(new QLabel(QStringLiteral("Deel:"), LMDGroupBox1), i, 0);
        auto* vorm = new QLabel(LMDGroupBox1);
        vorm->setFixedSize(14, 14);
        vorm->setStyleSheet(i == 0 ? QStringLiteral("background: #00FF00; border: 1px solid black")
                                   : QStringLiteral("background: #FF0000; border: 1px solid black"));
        vorm->setObjectName(i == 0 ? QStringLiteral("Shape1") : QStringLiteral("Shape2"));
        g->addWidget(vorm, i, 1);
        QLabel* w = propformlabel(LMDGroupBox1, i == 0 ? "Label5" : "Label6");
        g->addWidget(w, i, 2);
        (i == 0 ? Label5 : Label6) = w;
    }
    TrackBar1 = new QSlider(Qt::Horizontal, LMDGroupBox1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // The slider counts whole percents; the document holds a proportion, so setform multiplies by
    // 100 and TrackBar1Change divides by it.
    TrackBar1->setRange(0, 100);
    g->addWidget(TrackBar1, 2, 0, 1, 3);
    Button4 = samplingbenoemd<QPushButton>(LMDGroupBox1, "Button4", "Verberg populatie");
    g->addWidget(Button4, 3, 0, 1, 3);
    g->setRowStretch(4, 1);
    rij->addWidget(LMDGroupBox1);

    auto* midden = new QVBoxLayout;
    auto* balk = new QHBoxLayout;
    balk->addStretch(1);
    ToolBar2 = new tloperbalk(Panel1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    balk->addWidget(ToolBar2);
    button3 = samplingbenoemd<QPushButton>(Panel1, "button3", "Turbo 1000");
    balk->addWidget(button3);
    balk->addStretch(1);
    midden->addLayout(balk);
    DrawGrid1 = new TDrawGrid(Panel1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setFixedRows(0);
    DrawGrid1->setFixedCols(0);
    DrawGrid1->setDefaultColWidth(propformcel);
    DrawGrid1->setDefaultRowHeight(propformcel);
    DrawGrid1->setGridLineWidth(0);
    // The grid paints nothing by itself: each cell comes from DrawGrid1DrawCell, connected in
    // verbind.
    DrawGrid1->setDefaultDrawing(false);
    DrawGrid1->setOptions(0);
    midden->addWidget(DrawGrid1, 1);
    rij->addLayout(midden, 1);

    auto* rechts = new QWidget(Panel1);
    rechts->setFixedWidth(propformzijbreedte);
    auto* kolom = new QVBoxLayout(rechts);
    kolom->setContentsMargins(0, 0, 0, 0);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(1);
    std::tie(BitBtn9, BitBtn10) = samplingbestandknoppen(rechts, knoppen, false);
    BitBtn4 = samplinguitvoerknop(rechts, knoppen, QStyle::SP_FileDialogListView, false);
    std::tie(editorbutton, infobutton, okbtn) = samplingslotknoppen(rechts, knoppen, knoppen, "Opdracht", false);
    kolom->addLayout(knoppen);
    auto* wis = new QHBoxLayout;
    speedbutton4 = samplingknop(rechts, wis, "speedbutton4", "Wissen", "Verwijder tot nog toe behaalde resultaten",
                                QStyle::SP_TrashIcon, false);
    // There is nothing to erase yet; maakschoon disables the button again after each clearing.
    speedbutton4->setEnabled(false);
    wis->addStretch(1);
    kolom->addLayout(wis);
    QGridLayout* p17 = nullptr;
    std::tie(Panel17, p17) = samplingpaneel<QGridLayout>(rechts, "Panel17", 4);
    p17->addWidget(new QLabel(QStringLiteral("Omvang populatie"), Panel17), 0, 0);
    LMDSpinEdit4 = new tgeheelspinbox(Panel17);
    LMDSpinEdit4->setObjectName(QStringLiteral("LMDSpinEdit4"));
    LMDSpinEdit4->setRange(0, propmaxpopulatie);
    // Without tracking the value changes when typing is finished. Otherwise entering 500 would
    // rebuild the population and wipe the results at 5, at 50 and at 500.
    LMDSpinEdit4->setKeyboardTracking(false);
    p17->addWidget(LMDSpinEdit4, 0, 1);
    p17->addWidget(new QLabel(QStringLiteral("Clustering"), Panel17), 1, 0);
    TrackBar2 = new QSlider(Qt::Horizontal, Panel17);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setRange(0, propmaxclustering);
    TrackBar2->setPageStep(1);
    TrackBar2->setTickPosition(QSlider::TicksBelow);
    p17->addWidget(TrackBar2, 1, 1);
    kolom->addWidget(Panel17);
    kolom->addStretch(1);
    rij->addWidget(rechts);
}

// Builds the middle band: the sample settings, the picture of the sample and its statistics.
// resizeEvent gives it the same height as the upper band.
void TsamplingpropForm::maakmidden()
{
    QHBoxLayout* rij = nullptr;
    std::tie(Panel2, rij) = samplingpaneel<QHBoxLayout>(this, "Panel2", 0);

    LMDGroupBox2 = samplinggroep(Panel2, "Steekproef", "LMDGroupBox2", propformzijbreedte);
    auto* g = new QGridLayout(LMDGroupBox2);
    g->addWidget(new QLabel(QStringLiteral("Omvang"), LMDGroupBox2), 0, 0);
    LMDSpinEdit5 = new tgeheelspinbox(LMDGroupBox2);
    LMDSpinEdit5->setObjectName(QStringLiteral("LMDSpinEdit5"));
    // A sample has at least one unit, which ComboBox5Change relies on when it divides by the size.
    LMDSpinEdit5->setRange(1, propmaxsteekproef);
    LMDSpinEdit5->setKeyboardTracking(false);
    samplingtenminste(LMDSpinEdit5, "De omvang van de steekproef is ten minste 1.");
    g->addWidget(LMDSpinEdit5, 0, 1);
    metteruglegging1 = samplingbenoemd<QRadioButton>(LMDGroupBox2, "metteruglegging1", "Met terugleggen");
    zonderteruglegging1 = samplingbenoemd<QRadioButton>(LMDGroupBox2, "zonderteruglegging1", "Zonder terugleggen");
    metteruglegging1->setChecked(true);
    g->addWidget(metteruglegging1, 1, 0, 1, 2);
    g->addWidget(zonderteruglegging1, 2, 0, 1, 2);
    ComboBox5 = new QComboBox(LMDGroupBox2);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    // The order is fixed, because the index is stored in the document as `kental`: 0 is the count,
    // and the two others are treated as shares.
    ComboBox5->addItems({QStringLiteral("Aantal groen"), QStringLiteral("Percentage groen"),
                         QStringLiteral("Proportie groen")});
    g->addWidget(ComboBox5, 3, 0, 1, 2);
    Label44 = propformlabel(LMDGroupBox2, "Label44", QStringLiteral("Steekproefnummer"));
    Label42 = propformlabel(LMDGroupBox2, "Label42", QString());
    g->addWidget(Label44, 4, 0);
    g->addWidget(Label42, 4, 1);
    Button5 = samplingbenoemd<QPushButton>(LMDGroupBox2, "Button5", "Verberg steekproef");
    g->addWidget(Button5, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    rij->addWidget(LMDGroupBox2);

    PaintBox2 = samplingvlak(Panel2, "PaintBox2", true);
    rij->addWidget(PaintBox2, 1);

    LMDGroupBox3 = samplinggroep(Panel2, "Kentallen steekproef", "LMDGroupBox3", propformzijbreedte);
    auto* k = new QGridLayout(LMDGroupBox3);
    Labelomvang = propformwaarde(LMDGroupBox3, k, 0, "Aantal", "Labelomvang");
    Label16 = propformwaarde(LMDGroupBox3, k, 1, "Aantal groen", "Label16");
    Label28 = propformwaarde(LMDGroupBox3, k, 2, "Proportie", "Label28");
    Label45 = propformwaarde(LMDGroupBox3, k, 3, "Percentage", "Label45");
    // The captions of the p-value and the z-value are kept, since these rows are shown on the test
    // page and hidden elsewhere.
    Label11 = propformwaarde(LMDGroupBox3, k, 4, "p-waarde", "Label11", &Label10);
    Label41 = propformwaarde(LMDGroupBox3, k, 5, "z-waarde", "Label41", &Label14);
    Label13 = propformlabel(LMDGroupBox3, "Label13");
    QFont vet = Label13->font();
    vet.setBold(true);
    Label13->setFont(vet);
    k->addWidget(Label13, 6, 0, 1, 2);
    k->setRowStretch(7, 1);
    rij->addWidget(LMDGroupBox3);
}

// Builds the tabs and their pages. The pages must be added in the order of the tabs, because the
// tab index is used directly as page index and is stored in the document as `tabblad`.
void TsamplingpropForm::maakonder()
{
    TabSet1 = new QTabBar(this);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->addTab(QStringLiteral("Verdeling"));
    TabSet1->addTab(QStringLiteral("Betrouwbaarheidsintervallen"));
    TabSet1->addTab(QStringLiteral("Hypothese toetsen"));
    TabSet1->setExpanding(false);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    // Page 0: the distribution, its picture under the sample panel.
    auto* verdeling = new QWidget(Notebook1);
    auto* r0 = new QHBoxLayout(verdeling);
    r0->setContentsMargins(0, 0, 0, 0);
    auto* opties = samplinggroep(verdeling, "Verdeling", nullptr, propformzijbreedte);
    auto* o = new QVBoxLayout(opties);
    Label47 = propformlabel(opties, "Label47", QStringLiteral("Verdeling van aantal groen"));
    o->addWidget(Label47);
    histogram = samplingbenoemd<QCheckBox>(opties, "histogram", "Histogram");
    Checknormaal = samplingbenoemd<QCheckBox>(opties, "Checknormaal", "Normale benadering");
    // The normal curve belongs to the histogram, so its box stays hidden until the handler of
    // `histogram` shows it.
    Checknormaal->setVisible(false);
    LMDCheckBox1 = samplingbenoemd<QCheckBox>(opties, "LMDCheckBox1", "Inzoomen");
    LMDCheckBox1->setChecked(true);
    CheckBox5 = samplingbenoemd<QCheckBox>(opties, "CheckBox5", "Intervalschuiven");
    for (QCheckBox* c : {histogram, Checknormaal, LMDCheckBox1, CheckBox5})
        o->addWidget(c);
    Button6 = samplingbenoemd<QPushButton>(opties, "Button6", "Verberg verdeling");
    o->addWidget(Button6);
    o->addStretch(1);
    r0->addWidget(opties);
    PaintBox3 = samplingvlak(verdeling, "PaintBox3");
    // Lets the picture receive mouse moves while no button is pressed as well.
    PaintBox3->setMouseTracking(true);
    r0->addWidget(PaintBox3, 1);
    LMDGroupBox7 = samplinggroep(verdeling, "Kentallen steekproeven", "LMDGroupBox7", propformzijbreedte);
    auto* kg = new QGridLayout(LMDGroupBox7);
    Label66 = propformwaarde(LMDGroupBox7, kg, 0, "Aantal", "Label66");
    Label38 = propformwaarde(LMDGroupBox7, kg, 1, "Gemiddelde", "Label38");
    Label27 = propformwaarde(LMDGroupBox7, kg, 2, "Standaarddeviatie", "Label27");
    Label21 = propformwaarde(LMDGroupBox7, kg, 3, "Minimum", "Label21");
    Label23 = propformwaarde(LMDGroupBox7, kg, 4, "Maximum", "Label23");
    kg->setRowStretch(5, 1);
    r0->addWidget(LMDGroupBox7);
    Notebook1->addWidget(verdeling);

    // Page 1: the intervals, newest on top.
    auto* intervallen = new QWidget(Notebook1);
    auto* r1 = new QHBoxLayout(intervallen);
    r1->setContentsMargins(0, 0, 0, 0);
    auto* links = samplinggroep(intervallen, "Intervallen", nullptr, propformzijbreedte);
    auto* l = new QGridLayout(links);
    l->addWidget(new QLabel(QStringLiteral("Betrouwbaarheid (%)"), links), 0, 0, 1, 2);
    ComboBox3 = new QComboBox(links);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // A level of one's own may be typed, so the text is checked in verbind through
    // samplingniveauvak and not taken from the index.
    ComboBox3->setEditable(true);
    ComboBox3->addItems({QStringLiteral("90%"), QStringLiteral("95%"), QStringLiteral("99%"), propformniveau("99.5%"),
                         propformniveau("99.9%")});
    l->addWidget(ComboBox3, 1, 0, 1, 2);
    Label34 = propformwaarde(links, l, 2, "Aantal correct:", "Label34");
    Label12 = propformwaarde(links, l, 3, "Percentage:", "Label12");
    l->setRowStretch(4, 1);
    r1->addWidget(links);
    DrawGrid2 = new TDrawGrid(intervallen);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->setColCount(4);
    // One of these rows is the fixed heading, which leaves 199 rows for intervals.
    DrawGrid2->setRowCount(200);
    DrawGrid2->setFixedRows(1);
    DrawGrid2->setFixedCols(0);
    DrawGrid2->setDefaultRowHeight(20);
    // Three columns have a set width; the fourth, with the intervals, gets the rest in
    // zetkolommen.
    DrawGrid2->setColWidths(0, 36);
    DrawGrid2->setColWidths(1, 50);
    DrawGrid2->setColWidths(2, 95);
    DrawGrid2->setDefaultDrawing(false);
    DrawGrid2->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing);
    r1->addWidget(DrawGrid2, 1);
    Notebook1->addWidget(intervallen);

    // Page 2: the tests.
    auto* toetsen = new QWidget(Notebook1);
    auto* r2 = new QHBoxLayout(toetsen);
    r2->setContentsMargins(0, 0, 0, 0);
    auto* hyp = samplinggroep(toetsen, "Hypothese toetsen", nullptr, propformzijbreedte);
    auto* h = new QGridLayout(hyp);
    ComboBox1 = new QComboBox(hyp);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The index is stored as `toets`; toonpagina takes 1 for the z-test and then shows the
    // z-value.
    ComboBox1->addItems({QStringLiteral("Binomiale toets"), QStringLiteral("z-toets")});
    h->addWidget(ComboBox1, 0, 0, 1, 2);
    h->addWidget(new QLabel(QStringLiteral("H0:"), hyp), 1, 0);
    auto* h0 = new QHBoxLayout;
    ComboBox4 = new QComboBox(hyp);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->addItems({QStringLiteral("p >="), QStringLiteral("p <="), QStringLiteral("p =")});
    h0->addWidget(ComboBox4);
    RVSpinEdit1 = samplingspin(hyp, "RVSpinEdit1", 0, 1, 0.05L, false, 3);
    h0->addWidget(RVSpinEdit1);
    h->addLayout(h0, 1, 1);
    h->addWidget(new QLabel(QStringLiteral("Significantieniveau (alfa)"), hyp), 2, 0, 1, 2);
    ComboBox2 = new QComboBox(hyp);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems({QStringLiteral("10%"), QStringLiteral("5%"), QStringLiteral("1%"), propformniveau("0.5%"),
                         propformniveau("0.1%")});
    h->addWidget(ComboBox2, 3, 0, 1, 2);
    CheckBox1 = samplingbenoemd<QCheckBox>(hyp, "CheckBox1", "Toon kritieke gebied");
    h->addWidget(CheckBox1, 4, 0, 1, 2);
    h->setRowStretch(5, 1);
    r2->addWidget(hyp);
    PaintBox4 = samplingvlak(toetsen, "PaintBox4");
    r2->addWidget(PaintBox4, 1);
    auto* rechts = new QWidget(toetsen);
    rechts->setFixedWidth(propformzijbreedte);
    auto* rk = new QVBoxLayout(rechts);
    rk->setContentsMargins(0, 0, 0, 0);
    auto* kritiek = new QGroupBox(QStringLiteral("Kritieke gebied"), rechts);
    auto* kk = new QVBoxLayout(kritiek);
    PaintBox6 = samplingvlak(kritiek, "PaintBox6");
    PaintBox6->setFixedSize(217, 77);
    kk->addWidget(PaintBox6);
    rk->addWidget(kritiek);
    auto* gedaan = new QGroupBox(QStringLiteral("Uitgevoerde toetsen"), rechts);
    auto* gd = new QGridLayout(gedaan);
    Label37 = propformwaarde(gedaan, gd, 0, "Percentage niet verworpen", "Label37");
    Label39 = propformwaarde(gedaan, gd, 1, "Percentage verworpen", "Label39");
    rk->addWidget(gedaan);
    rk->addStretch(1);
    r2->addWidget(rechts);
    Notebook1->addWidget(toetsen);
}

// Connects controls and pictures to their handlers. Several handlers have no guard of their own
// against changes made by the program, so setform must block the signals of those controls while
// it fills them.
void TsamplingpropForm::verbind()
{
    verbindknoppen([] { toonhelp(samplingprophelpcontext); });
    connect(speedbutton4, &QToolButton::clicked, this, [this] { maakschoon(); });
    connect(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit5Change(); });
    // `clicked` reacts to the user alone, so a setChecked from setform starts nothing, and a
    // change of choice gives one call instead of one for each button.
    connect(metteruglegging1, &QRadioButton::clicked, this, [this] { metterugleggingClick(); });
    connect(zonderteruglegging1, &QRadioButton::clicked, this, [this] { metterugleggingClick(); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { ComboBox5Change(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    // The check throws its number away, as ComboBox3Change parses the text once more. The second
    // function supplies the last accepted text, which the box can return to.
    samplingniveauvak(
        ComboBox3, [](const std::string& t) { ext v = 0; return propleesbetrouwbaarheid(t, v); },
        [this] { return QString::fromStdString(propdoc_->betrouwbaarheidstekst); },
        "De betrouwbaarheid moet een getal tussen 0 en 100 zijn", [this] { ComboBox3Change(); });
    // Here the text to return to is made from the number `alfa`, not from the text as it was
    // typed.
    samplingniveauvak(
        ComboBox2, [](const std::string& t) { ext v = 0; return propleesalfa(t, v); },
        [this] { return QString::fromStdString(getalmetdecimalen(-1, propdoc_->alfa)); },
        "Kies alfa tussen 0 en 1", [this] { ComboBox2Change(); });
    connect(RVSpinEdit1, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // `toggled` also reacts when the program forces the histogram on or lets it go, so the normal
    // box follows in those cases too.
    connect(histogram, &QCheckBox::toggled, this, [this] {
        Checknormaal->setVisible(histogram->isChecked());
        tekensamples();
    });
    for (QCheckBox* c : {Checknormaal, LMDCheckBox1, CheckBox5})
        connect(c, &QCheckBox::toggled, this, [this] { tekensamples(); });
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });

    // The falling dot is painted over the stored bitmap, so moving it needs no new drawing of the
    // sample. A negative valx2_ means no dot.
    beeldvlak(PaintBox2, bitmapsteekproef_, [this] { tekensample(); }, [this](QPainter& p) {
        if (valx2_ >= 0) {
            TCanvas c(p);
            c.Pen = TPen{valkleur2_};
            c.Brush = TBrush{valkleur2_};
            c.Ellipse(valx2_ - 4, valy2_ - 4, valx2_ + 5, valy2_ + 5);
        }
    });
    // One painter serves both the distribution and the test picture, as both read the same valx3_
    // and valy3_.
    auto valdot = [this](QPainter& p) {
        if (valx3_ < 0)
            return;
        TCanvas c(p);
        c.Pen = TPen{clBlue};
        c.Brush = TBrush{clBlue};
        c.Ellipse(valx3_ - 4, valy3_ - 4, valx3_ + 5, valy3_ + 5);
    };
    beeldvlak(PaintBox3, bitmapverdeling_, [this] { tekensamples(); }, valdot);
    PaintBox3->OnMouseDown = [this](QMouseEvent* e) { PaintBox3MouseDown(e); };
    PaintBox3->OnMouseMove = [this](QMouseEvent* e) { PaintBox3MouseMove(e); };
    // Releasing the button ends the dragging of a slider by forgetting which one was held.
    PaintBox3->OnMouseUp = [this](QMouseEvent*) { sleepschuif_ = nullptr; };
    beeldvlak(PaintBox4, bitmaphypo_, [this] { tekenhypo(); }, valdot);
    PaintBox6->OnPaint = [this](QPainter& p) { tekenkritiekgebied(p); };
    DrawGrid1->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        DrawGrid1DrawCell(k, r, rect, p);
    };
    DrawGrid2->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        DrawGrid2DrawCell(k, r, rect, p);
    };
}

// The number of samples in one turbo, also shown on its button. Without a profile, or with zero or
// less in it, 1000 applies.
int32_t TsamplingpropForm::turboaantal() const
{
    return actiefprofiel && actiefprofiel->selbol_turbo_sampling > 0 ? actiefprofiel->selbol_turbo_sampling : 1000;
}

// Brings the window to its first usable state: choices at their start values, then the document,
// then the controls filled from it. klaar_ is set after setform, so that earlier resizes leave the
// grids alone.
void TsamplingpropForm::prepareform()
{
    button3->setVisible(!actiefprofiel || actiefprofiel->selbol_sampling1000);
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    {
        // These two are silenced because their handlers write to the document and redraw; setform
        // soon gives both boxes the values of the document.
        const QSignalBlocker s5(ComboBox5), s1(ComboBox1);
        ComboBox5->setCurrentIndex(0);
        ComboBox1->setCurrentIndex(0);
        ComboBox4->setCurrentIndex(propgelijk);
    }
    // A document read at start-up, or one still named there.
    if (propwachtend) {
        // A document that was already read goes before a file name. If loading by name fails, the
        // empty document from the constructor stays in use.
        propdoc_ = std::move(propwachtend);
    } else if (!bestandprop.empty()) {
        std::string fout;
        if (auto d = tprop::laad(bestandprop, fout))
            propdoc_ = std::move(d);
        else if (!fout.empty())
            TaalMessageDlg(fout, "", mtError, mbOK);
    }
    // Cleared after failure as well as success, so a later window does not try the same file
    // again.
    bestandprop.clear();
    model.doc = propdoc_.get();
    button3->setText(QStringLiteral("Turbo %1").arg(turboaantal()));
    setform();
    klaar_ = true;
    toonpagina();
    // Stands at the end, when the document has the values with which the window opens.
    onthoudbewaard();
}

// Copies the document into the controls and starts afresh with it. wijzigingactief_ is false and
// the signals are blocked meanwhile, because a handler would otherwise write half-filled controls
// back into the document or wipe results once per control.
void TsamplingpropForm::setform()
{
    wijzigingactief_ = false;
    tprop& d = *propdoc_;
    model.doc = &d;
    {
        // The blockers live until the end of this block, so the signals work again before the
        // population is drawn below.
        std::vector<std::unique_ptr<QSignalBlocker>> stil;
        for (QObject* o : std::initializer_list<QObject*>{TrackBar1, TrackBar2, LMDSpinEdit4, LMDSpinEdit5, ComboBox3,
                                                          ComboBox2, CheckBox1, TabSet1, RVSpinEdit1, ComboBox1,
                                                          ComboBox5, metteruglegging1, zonderteruglegging1})
            stil.push_back(std::make_unique<QSignalBlocker>(o));
        // Rounds instead of cutting off: a product just under 29, caused by binary fractions,
        // still gives 29 and not 28.
        TrackBar1->setValue(static_cast<int>(std::lrint(100 * d.proportie)));
        TrackBar1->setVisible(d.toonpopulatie);
        samplingtoonknop(Button4, d.toonpopulatie, "populatie");
        samplingtoonknop(Button5, d.toonsteekproef, "steekproef");
        samplingtoonknop(Button6, d.toonverdeling, "verdeling");
        LMDSpinEdit4->setValue(d.populatieomvang);
        LMDSpinEdit5->setValue(d.steekproefomvang);
        TrackBar2->setValue(d.clustering);
        ComboBox3->setCurrentText(QString::fromStdString(d.betrouwbaarheidstekst));
        CheckBox1->setChecked(d.toonkritiekgebied);
        TabSet1->setCurrentIndex(d.tabblad);
        // Set by hand, since the tab bar is silenced and TabSet1Click does not run.
        Notebook1->setCurrentIndex(d.tabblad);
        RVSpinEdit1->setValue(d.nulhypothese);
        ComboBox2->setCurrentText(QString::fromStdString(getalmetdecimalen(-1, d.alfa)));
        ComboBox1->setCurrentIndex(d.toets);
        ComboBox5->setCurrentIndex(d.kental);
        (d.metterugleggen ? metteruglegging1 : zonderteruglegging1)->setChecked(true);
    }
    // A document with a fixed population hides the settings for its size and clustering.
    Panel17->setVisible(d.populatievast == 0);
    // The stored chances belong to the previous document and must be worked out again; this
    // precedes grenzentrouwbepalen, as in the handlers of the two sizes.
    model.hyperkansenklaar = false;
    grenzentrouwbepalen();
    wijzigingactief_ = true;
    trekpopulatie();
    toonpopulatiedelen();
    // maakschoon leaves this label alone, since it shows a setting and not a result.
    Labelomvang->setText(QString::number(d.steekproefomvang));
    zetgroeptitel();
    maakschoon();
}

// Uses the chosen statistic in lower case: "Percentage groen" gives "Verdeling van percentage
// groen".
void TsamplingpropForm::zetgroeptitel()
{
    const QString t = ComboBox5->currentText().toLower();
    LMDGroupBox7->setTitle(QStringLiteral("Kentallen %1").arg(t));
    Label47->setText(QStringLiteral("Verdeling van %1").arg(t));
}

// With a proportion of 0.3 the labels show the shares 0.3 and 0.7. A hidden population shows dots
// instead, so the answer to be estimated is not given away.
void TsamplingpropForm::toonpopulatiedelen()
{
    const tprop& d = *propdoc_;
    if (d.toonpopulatie) {
        Label5->setText(QString::fromStdString(vastetekst(2, d.proportie)));
        Label6->setText(QString::fromStdString(vastetekst(2, 1 - d.proportie)));
    } else {
        Label5->setText(QStringLiteral("..."));
        Label6->setText(QStringLiteral("..."));
    }
}

// Drops the samples and everything shown about them, but keeps the settings and the population.
// Handlers call it whenever a change makes the earlier samples incomparable with new ones.
void TsamplingpropForm::maakschoon()
{
    speedbutton4->setEnabled(false);
    model.maakschoon();
    // Let go together with the results, so that no later drawing refers to an outcome of the
    // erased run.
    laatstewaarde_ = nullptr;
    Label42->setVisible(false);
    Label44->setVisible(false);
    for (QLabel* l : {Label11, Label41, Label28, Label45, Label16, Label66, Label38, Label27, Label21, Label23,
                      Label34, Label12, Label37, Label39, Label13})
        l->setText(QStringLiteral("..."));
    // If the program had forced the histogram on, that force ends here, as the many outcomes
    // behind it are gone.
    samplinglaathistogramlos(histogram, Checknormaal, histogramgeforceerd_);
    // A dot still falling belonged to the erased sample.
    valx2_ = valx3_ = -1;
    tekensample();
    DrawGrid1->Invalidate();
    tekenpagina();
}

void TsamplingpropForm::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    // The population is laid out by the number of columns, which depends on the real width of the
    // grid, so it is drawn again once the window is on screen.
    if (eerstgetoond())
        trekpopulatie();
}

void TsamplingpropForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    // Each upper band gets a third of the height less a margin, and the pages take the remainder.
    // A height of 909 gives 900 / 3 - 30 = 270; below 459 the minimum of 120 applies.
    const int band = std::max((height() - 9) / 3 - 30, 120);
    Panel1->setFixedHeight(band);
    Panel2->setFixedHeight(band);
    // Layout can resize the window before prepareform is done; the grids are then left until the
    // document is in place.
    if (!klaar_)
        return;
    zetkolommen();
    zetrooster();
}

void TsamplingpropForm::zetrooster()
{
    // A new width re-lays the grid; the units keep their colours.
    kolommen_ = kolommen();
    DrawGrid1->setColCount(kolommen_);
    // Rounds up, so a part-filled last row counts: 1000 units in 60 columns give 1059 / 60 = 17
    // rows. An empty population still keeps one row.
    DrawGrid1->setRowCount(std::max((propdoc_->populatieomvang + kolommen_ - 1) / kolommen_, 1));
    DrawGrid1->Invalidate();
}

int32_t TsamplingpropForm::kolommen() const
{
    // A viewport of 903 pixels gives 60 columns. The minimum of 5 keeps the division in zetrooster
    // away from zero.
    return std::max(DrawGrid1->viewport()->width() / propformcel, 5);
}

// Gives the interval column what the three others leave. With the starting widths 36, 50 and 95 a
// viewport of 600 leaves 600 - 181 - 4 = 415. The widths are read back because the user can drag
// them.
void TsamplingpropForm::zetkolommen()
{
    int vast = 0;
    for (int k = 0; k < 3; ++k)
        vast += DrawGrid2->ColWidths(k);
    DrawGrid2->setColWidths(3, std::max(DrawGrid2->viewport()->width() - vast - 4, 40));
}

void TsamplingpropForm::trekpopulatie()
{
    const tprop& d = *propdoc_;
    // Must come first: it sets kolommen_, which bouw needs to lay out the units.
    zetrooster();
    model.populatie.bouw(d.populatieomvang, d.proportie, d.clustering, kolommen_);
}

// ---- Settings ----

void TsamplingpropForm::TrackBar1Change()
{
    // While setform fills the controls the document is the source, so nothing may be written back
    // to it.
    if (!wijzigingactief_)
        return;
    propdoc_->proportie = TrackBar1->value() / 100.0L;
    toonpopulatiedelen();
    // The new population must exist before maakschoon has the grid painted again.
    trekpopulatie();
    maakschoon();
}

void TsamplingpropForm::TrackBar2Change()
{
    // An unchanged value is ignored, because it would draw a new population and wipe the samples
    // for nothing.
    if (!wijzigingactief_ || TrackBar2->value() == propdoc_->clustering)
        return;
    propdoc_->clustering = TrackBar2->value();
    trekpopulatie();
    maakschoon();
}

void TsamplingpropForm::LMDSpinEdit4Change()
{
    if (!wijzigingactief_)
        return;
    propdoc_->populatieomvang = LMDSpinEdit4->value();
    // The chances depend on both sizes and on the null hypothesis, so the handlers of those three
    // settings all withdraw them.
    model.hyperkansenklaar = false;
    trekpopulatie();
    grenzentrouwbepalen();
    maakschoon();
}

void TsamplingpropForm::LMDSpinEdit5Change()
{
    if (!wijzigingactief_)
        return;
    // Holds the lower limit of 1 once more at the place where the size enters the document.
    propdoc_->steekproefomvang = std::max(LMDSpinEdit5->value(), 1);
    model.hyperkansenklaar = false;
    grenzentrouwbepalen();
    maakschoon();
    Labelomvang->setText(QString::number(propdoc_->steekproefomvang));
}

// Hides or shows the population without drawing a new one, so the samples remain valid. The
// interval grid is repainted as well as the grid of units.
void TsamplingpropForm::Button4Click()
{
    tprop& d = *propdoc_;
    d.toonpopulatie = !d.toonpopulatie;
    TrackBar1->setVisible(d.toonpopulatie);
    samplingtoonknop(Button4, d.toonpopulatie, "populatie");
    toonpopulatiedelen();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void TsamplingpropForm::Button5Click()
{
    tprop& d = *propdoc_;
    d.toonsteekproef = !d.toonsteekproef;
    samplingtoonknop(Button5, d.toonsteekproef, "steekproef");
    tekensample();
}

void TsamplingpropForm::Button6Click()
{
    tprop& d = *propdoc_;
    d.toonverdeling = !d.toonverdeling;
    samplingtoonknop(Button6, d.toonverdeling, "verdeling");
    // The intervals have their own grid, which tekenpagina does not hide, so the button switches
    // it here.
    DrawGrid2->setVisible(d.toonverdeling);
    tekenpagina();
}

void TsamplingpropForm::ComboBox5Change()
{
    // The old choice is needed below to tell whether the scale really changes, so it is read
    // before being overwritten.
    const int32_t oud = propdoc_->kental;
    propdoc_->kental = std::max(ComboBox5->currentIndex(), 0);
    zetgroeptitel();
    // Moves the two interval sliders along with the scale. With a sample size of 50 a slider at
    // 0.4 becomes 20 for the count, and 20 becomes 0.4 again. Percentage and proportion share one
    // scale for the sliders, so switching between them leaves the values alone.
    if (CheckBox5->isChecked()) {
        const int32_t n = propdoc_->steekproefomvang;
        for (t_schuif* s : {schuif1_, schuif2_}) {
            if (propdoc_->kental == 0 && oud != 0)
                s->waarde *= n;
            else if (propdoc_->kental != 0 && oud == 0)
                s->waarde /= n;
        }
    }
    tekensample();
    tekensamples();
    toonkentallen();
}

// Another test keeps the samples; the labels that belong to it are shown or hidden before the
// outcomes are recalculated.
void TsamplingpropForm::ComboBox1Change()
{
    propdoc_->toets = std::max(ComboBox1->currentIndex(), 0);
    toonpagina();
    recalculate();
}

// The direction of H0 is not written to the document here; prepareform puts the box at propgelijk
// and setform leaves it alone.
void TsamplingpropForm::ComboBox4Change() { recalculate(); }

void TsamplingpropForm::RVSpinEdit1Change()
{
    if (!wijzigingactief_)
        return;
    model.hyperkansenklaar = false;
    // The clamp keeps the null hypothesis a proportion, whatever the box delivers.
    propdoc_->nulhypothese = std::clamp<ext>(RVSpinEdit1->Value(), 0, 1);
    maakschoon();
    recalculate();
}

void TsamplingpropForm::metterugleggingClick()
{
    if (!wijzigingactief_)
        return;
    propdoc_->metterugleggen = metteruglegging1->isChecked();
    maakschoon();
    grenzentrouwbepalen();
    // maakschoon has already drawn the page, but before the limits were renewed, so the test
    // picture is drawn once more.
    if (TabSet1->currentIndex() == 2)
        tekenhypo();
}

void TsamplingpropForm::CheckBox1Click()
{
    propdoc_->toonkritiekgebied = CheckBox1->isChecked();
    tekenhypo();
}

void TsamplingpropForm::ComboBox3Change()
{
    if (!wijzigingactief_)
        return;
    const std::string getoond = ComboBox3->currentText().toStdString();
    ext v = 0;
    // A text that is no level leaves the old one (the box puts it back).
    if (!propleesbetrouwbaarheid(getoond, v))
        return;
    // The text is kept as typed beside its value: "95%" is stored with 0.95, and setform shows the
    // text again.
    propdoc_->betrouwbaarheidstekst = getoond;
    propdoc_->betrouwbaarheid = v;
    recalculate();
}

void TsamplingpropForm::ComboBox2Change()
{
    if (!wijzigingactief_)
        return;
    const std::string getoond = ComboBox2->currentText().toStdString();
    ext v = 0;
    if (!propleesalfa(getoond, v))
        return;
    // The text is stored too, but setform refills the box from `alfa`.
    propdoc_->significantietekst = getoond;
    propdoc_->alfa = v;
    recalculate();
}

void TsamplingpropForm::TabSet1Click()
{
    // A tab bar without a current tab reports -1, which is taken as the first page.
    propdoc_->tabblad = std::max(TabSet1->currentIndex(), 0);
    // Recalculates before the page is shown, so that its drawing uses the new outcomes.
    recalculate();
    toonpagina();
}

// Makes the visible page match the tab and the chosen test. The p-value and the verdict show on
// the test page alone, and the z-value needs the z-test as well.
void TsamplingpropForm::toonpagina()
{
    const int t = std::max(TabSet1->currentIndex(), 0);
    Notebook1->setCurrentIndex(t);
    const bool toets = t == 2;
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(Label11), static_cast<QWidget*>(Label13)})
        w->setVisible(toets);
    const bool z = toets && ComboBox1->currentIndex() == 1;
    Label14->setVisible(z);
    Label41->setVisible(z);
    // Measured after the page switch, when the interval grid may have another width than before.
    zetkolommen();
    tekenpagina();
}

// ---- Files and output ----

bool TsamplingpropForm::openbestand(const std::string& naam)
{
    // The file is read completely before anything changes, so after a failure the present document
    // and its run carry on. An empty message means failure without a dialog.
    std::string fout;
    auto d = tprop::laad(naam, fout);
    if (!d) {
        if (!fout.empty())
            TaalMessageDlg(fout, "", mtError, mbOK);
        return false;
    }
    // The run works on the old document through model.doc, so it stops before that document is
    // replaced; setform then points the model to the new one.
    loper.stopsimuleren();
    SaveDialog1.FileName = naam;
    propdoc_ = std::move(d);
    setform();
    toonpagina();
    onthoudbewaard();
    return true;
}

void TsamplingpropForm::BitBtn9Click()
{
    // Refusing to replace the present document skips the file dialog, and cancelling the dialog
    // leaves everything as it was.
    if (!magvervangen() || !OpenDialog1.Execute(this))
        return;
    openbestand(OpenDialog1.FileName);
}

bool TsamplingpropForm::BitBtn10Click()
{
    // The shared routine handles the naming; the actual writing is done by the document under the
    // name it is given.
    return bewaardocument([this](const std::string& naam) { return propdoc_->bewaren(naam); });
}

// Returns the document in the form in which schrijfstream writes it, or an empty text when there
// is none.
std::string TsamplingpropForm::documentbytes()
{
    if (!propdoc_)
        return {};
    MemoryStream s;
    propdoc_->schrijfstream(s);
    return documentbytestekst(s);
}

QImage TsamplingpropForm::vensterplaatje() { return grab().toImage(); }

void TsamplingpropForm::BitBtn4Click() { printplaatje(vensterplaatje(), this); }

void startsamplingprop(const tmodulestart& module) { startvenster<TsamplingpropForm>(module); }
