// The two-populations window: its controls, the document and the labels;
// the runner, pictures and file handlers are in sampling2loper.cpp.
#include "modules/sampling/ui/sampling2form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/vars.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "platform/rvspinedit.h"
#include "shell/base/opdrachtkoppeling.h"

namespace {

// These two widths are fixed, so a wider window gives its extra room to the plots in the middle
// column. Both are shared by the bands, which keeps the settings on the left and the figures on
// the right aligned from band to band.
constexpr int s2linksbreedte = 230;
constexpr int s2rechtsbreedte = 440;

// QString::fromStdString reads the bytes as UTF-8, so the module's std::string texts must be UTF-8
// for signs such as µ or ² to come through.
QString s2q(const std::string& s) { return QString::fromStdString(s); }

// Vertical spacing is zero to keep the rows of figures tight in a low band. Pages inside a
// notebook set the margins back to zero afterwards, because the group around them already has its
// own.
QGridLayout* s2rooster(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(8);
    return g;
}

// A row takes two grid columns, the text in `kolom` and the value in `kolom + 1`, so a second
// block beside it starts at least two columns further on. The value label may have been made under
// another parent. It is moved to the grid's widget here, so that it is shown and hidden with its
// page.
void s2rij(QGridLayout* g, int rij, int kolom, const QString& tekst, QLabel* waarde)
{
    g->addWidget(new QLabel(tekst, g->parentWidget()), rij, kolom);
    waarde->setParent(g->parentWidget());
    g->addWidget(waarde, rij, kolom + 1);
}

tgrafiekvlak* s2vlak(QWidget* ouder, const char* naam)
{
    // The low minimum height lets four bands fit above each other in a small window; the 60 pixels
    // are a floor, not the size the plot normally gets.
    tgrafiekvlak* v = samplingvlak(ouder, naam, true);
    v->setMinimumHeight(60);
    return v;
}

// Band `rij` of the window: its settings in `groep`, and beside them the
// plot `naam` taking the room there is.
tgrafiekvlak* s2band(QGridLayout* rooster, int rij, QWidget* groep, const char* naam)
{
    // Column 0 holds the settings and column 1 the plot. Column 2 is left to the caller, which
    // puts the right-hand group of the same band there itself.
    rooster->addWidget(groep, rij, 0);
    tgrafiekvlak* vlak = s2vlak(rooster->parentWidget(), naam);
    rooster->addWidget(vlak, rij, 1);
    return vlak;
}

// Fixed decimals in the system's separator; empty for a missing value.
QString s2getal(ext x)
{
    if (!bruikbaar(x))
        return {};
    return s2q(vastetekst(2, x, 2));
}

// The names of a population's controls, and where the form keeps them.
struct s2populatie {
    // This struct runs parallel to s2populatievelden: one holds the object names, the other the
    // addresses of the form's members. Both are filled by position in maakpopulaties, so a field
    // that is moved or added here must change in both calls too. The four `kentallen` are mean,
    // SD, variance and skewness, in that order.
    const char* notebook;
    const char *gem, *spr;
    const char* trackbar;
    std::array<const char*, 4> kentallen;
    const char *groen, *rood, *omvang;
};
// The members are pointers to the form's pointers, because the controls do not exist yet when the
// struct is filled. s2populatiegroep makes them and stores them through these addresses, so one
// routine can serve both populations.
struct s2populatievelden {
    QStackedWidget** notebook;
    TRVSpinEdit **gem, **spr;
    QSlider** trackbar;
    std::array<QLabel**, 4> kentallen;
    QLabel **groen, **rood;
    TRVSpinEdit** omvang;
};

// A population's notebook, with "Omvang" below it, in its group's column
// `v`: the mean and SD edits (the SD from `sprmin` up), "Kentallen
// verdeling", and the proportion with its track bar.
void s2populatiegroep(QGroupBox* groep, QVBoxLayout* v, ext sprmin, const s2populatie& n,
                      const s2populatievelden& w)
{
    // The value labels are made before the pages they belong to, with the group as a temporary
    // parent; s2rij moves them to their page further on. The local array keeps them in the order
    // of `namen` below, so label i gets the text of figure i.
    QLabel* labels[4];
    for (size_t i = 0; i < 4; ++i)
        labels[i] = *w.kentallen[i] = samplingwaarde(groep, n.kentallen[i]);
    QLabel* groen = *w.groen = samplingwaarde(groep, n.groen);
    QLabel* rood = *w.rood = samplingwaarde(groep, n.rood);
    // The order in which pages are added is their number: 0 for the mean and SD edits, 1 for the
    // figures of a drawn shape, 2 for the proportion. aanpassenpagina picks a page by that number,
    // so inserting one means changing the choice there.
    auto* nb = *w.notebook = new QStackedWidget(groep);
    nb->setObjectName(QString::fromLatin1(n.notebook));
    auto* p0 = new QWidget(nb);
    auto* g0 = s2rooster(p0);
    g0->setContentsMargins(0, 0, 0, 0);
    // The edit's range is wide but finite, from -1000 to 1000 in steps of 1. The SD below steps by
    // 0.5 and takes its lower bound from the caller, since the two populations differ in that.
    TRVSpinEdit* gem = *w.gem = samplingspin(p0, n.gem, -1000, 1000, 1, false);
    TRVSpinEdit* spr = *w.spr = samplingspin(p0, n.spr, sprmin, 1000, 0.5L, false);
    g0->addWidget(new QLabel(QStringLiteral("µ"), p0), 0, 0);
    g0->addWidget(gem, 0, 1);
    g0->addWidget(new QLabel(QStringLiteral("σ"), p0), 1, 0);
    g0->addWidget(spr, 1, 1);
    g0->setRowStretch(2, 1);
    nb->addWidget(p0);
    auto* p1 = new QGroupBox(QStringLiteral("Kentallen verdeling"), nb);
    auto* g1 = s2rooster(p1);
    const QString namen[] = {QStringLiteral("µ"), QStringLiteral("σ"), QStringLiteral("Variantie"),
                             QStringLiteral("Scheefheid")};
    for (int i = 0; i < 4; ++i)
        s2rij(g1, i, 0, namen[i], labels[i]);
    nb->addWidget(p1);
    auto* p2 = new QWidget(nb);
    auto* g2 = s2rooster(p2);
    g2->setContentsMargins(0, 0, 0, 0);
    QSlider* trackbar = *w.trackbar = new QSlider(Qt::Horizontal, p2);
    trackbar->setObjectName(QString::fromLatin1(n.trackbar));
    // The bar counts whole percents and the model holds fractions, so reading divides by 100 and
    // setting multiplies: position 37 is a proportion of 0.37. Proportions finer than a hundredth
    // cannot be set here.
    trackbar->setRange(0, 100);
    g2->addWidget(trackbar, 0, 0, 1, 2);
    s2rij(g2, 1, 0, QStringLiteral("Proportie %1").arg(QStringLiteral("Groen")), groen);
    s2rij(g2, 2, 0, QStringLiteral("Proportie %1").arg(QStringLiteral("Rood")), rood);
    g2->setRowStretch(3, 1);
    nb->addWidget(p2);
    v->addWidget(nb, 1);
    auto* omvang = new QHBoxLayout;
    // The size stands outside the notebook, so it stays in view whichever page the shape selects.
    // Its lower bound of 1 means a sample holds at least one value.
    omvang->addWidget(new QLabel(QStringLiteral("Omvang"), groep));
    *w.omvang = samplingspin(groep, n.omvang, 1, tweemaxomvang, 1, true);
    omvang->addWidget(*w.omvang);
    v->addLayout(omvang);
}

// A row of figures of both samples: its name, and the labels of sample 1
// and sample 2 with the names they go by.
struct s2tweerij {
    const char* tekst;
    QLabel** a;
    const char* an;
    QLabel** b;
    const char* bn;
};

// A page of the sample's figures: the heads "1" and "2" over a row a
// figure; the page's grid and its first row under them.
std::pair<QGridLayout*, int> s2tweepagina(QWidget* p, std::initializer_list<s2tweerij> rijen)
{
    // Row 0 is taken by the heads, so the figures start at row 1 and the returned number is the
    // first free row. Three figures fill rows 1 to 3 and give 4, where the caller can go on with
    // s2rij.
    auto* g = s2rooster(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("1"), p), 0, 1, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("2"), p), 0, 2, Qt::AlignRight);
    int i = 1;
    for (const s2tweerij& r : rijen) {
        g->addWidget(new QLabel(QString::fromUtf8(r.tekst), p), i, 0);
        // The new label is stored in the form's member and put in the grid in one expression;
        // `r.a` and `r.b` are addresses of members, so they have to outlive this call, which the
        // form's fields do.
        g->addWidget(*r.a = samplingwaarde(p, r.an), i, 1);
        g->addWidget(*r.b = samplingwaarde(p, r.bn), i, 2);
        ++i;
    }
    return {g, i};
}

} // namespace

Tsampling2Form::Tsampling2Form(QWidget* ouder, tsampling2timers timers)
    : Tsamplingvenster(ouder, "sampling2form", "Steekproeven uit twee populaties", samplingloperrij(500, 100),
                       std::move(timers.timer1), timers.klok),
      Timer2(animatietimer(std::move(timers.timer2), [this] { Timer2Timer(); }))
{
    // The grid has four bands, and the three routines below fill them: maakpopulaties rows 0 and
    // 1, maaksteekproef row 2 and maakverdeling row 3. They must run before koppel and verbind,
    // which use the controls these routines make; `loperbalk` for one is made in maaksteekproef.
    QGridLayout* rooster = samplingrooster(this, 4);
    maakpopulaties(rooster);
    maaksteekproef(rooster);
    maakverdeling(rooster);
    zetsamplingdialogen(OpenDialog1, SaveDialog1, "SAMPLE2");

    // No next pair while one is still falling in.
    loper.magtikken = [this] { return !Timer2.aan(); };
    loper.nazetwachttellen = [this] { vorigetijd_ = loper.nu(); };
    loperbalk->koppel(loper);
    verbind();
    verbindmuis();
    setWindowState(Qt::WindowMaximized);
}

Tsampling2Form::~Tsampling2Form() = default;

tdistsampling& Tsampling2Form::doc() { return samplingdocument(sampling2doc); }

// ---- Controls ----

void Tsampling2Form::maakpopulaties(QGridLayout* rooster)
{
    // Band 1: population 1, its picture, the tool bar and "Toon".
    auto* groep1 = samplinggroep(this, "Populatie 1", "LMDGroupBox1", s2linksbreedte);
    auto* v1 = new QVBoxLayout(groep1);
    v1->setContentsMargins(6, 2, 6, 2);
    ComboBox1 = new QComboBox(groep1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The index in this list is used as the shape number itself: setform sets it from
    // `d.populatie`, and keuze reads it back to compare with constants such as tweenormaal and
    // tweeproporties. The names must therefore come in the order of those numbers.
    for (const char* n : tweevormnamen())
        ComboBox1->addItem(QString::fromUtf8(n));
    v1->addWidget(ComboBox1);
    s2populatiegroep(groep1, v1, 0,
                     {"Notebook1", "gemnormaal", "sprnormaal", "TrackBar1",
                      {"Label19", "Label20", "Label21", "Label22"}, "Label4", "Label5", "LMDSpinEdit5"},
                     {&Notebook1, &gemnormaal, &sprnormaal, &TrackBar1, {&Label19, &Label20, &Label21, &Label22},
                      &Label4, &Label5, &LMDSpinEdit5});
    PaintBox1 = s2band(rooster, 0, groep1, "PaintBox1");

    auto* rechts = new QWidget(this);
    rechts->setFixedWidth(s2rechtsbreedte);
    auto* rv = new QHBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    auto* balk = new QVBoxLayout;
    std::tie(BitBtn9, BitBtn10) = samplingbestandknoppen(rechts, balk);
    BitBtn4 = samplinguitvoerknop(rechts, balk, QStyle::SP_FileDialogContentsView);
    std::tie(editorbutton, infobutton, okbtn) = samplingslotknoppen(rechts, balk, balk);
    balk->addStretch(1);
    rv->addLayout(balk);
    auto* toongroep = new QGroupBox(QStringLiteral("Toon"), rechts);
    toongroep->setObjectName(QStringLiteral("LMDGroupBox3"));
    auto* tv = new QVBoxLayout(toongroep);
    tv->setContentsMargins(6, 2, 6, 2);
    tv->setSpacing(0);
    CheckBox2 = new QCheckBox(QStringLiteral("Bij Populatie"), toongroep);
    CheckBox3 = new QCheckBox(QStringLiteral("Bij Steekproef"), toongroep);
    CheckBox4 = new QCheckBox(QStringLiteral("Bij Steekproevenverdeling"), toongroep);
    gemiddelde = new QCheckBox(QStringLiteral("Gemiddelde"), toongroep);
    mediaan = new QCheckBox(QStringLiteral("Mediaan"), toongroep);
    // The names and the boxes are matched by index, so both arrays have to keep the same order and
    // length; the loop runs over the length of `vakjes`.
    const char* namen[] = {"CheckBox2", "CheckBox3", "CheckBox4", "gemiddelde", "mediaan"};
    QCheckBox* vakjes[] = {CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan};
    for (size_t i = 0; i < std::size(vakjes); ++i) {
        vakjes[i]->setObjectName(QString::fromLatin1(namen[i]));
        tv->addWidget(vakjes[i]);
    }
    tv->addStretch(1);
    rv->addWidget(toongroep, 1);
    rooster->addWidget(rechts, 0, 2);

    // Band 2: population 2, its picture, the shift and "Maak verdelingen gelijk".
    auto* groep2 = samplinggroep(this, "Populatie 2", "LMDGroupBox5", s2linksbreedte);
    auto* v2 = new QVBoxLayout(groep2);
    v2->setContentsMargins(6, 2, 6, 2);
    // Population 2's SD has no lower bound in the edit; Start refuses one
    // the picture cannot show.
    s2populatiegroep(groep2, v2, -1000,
                     {"Notebook2", "gemnormaal2", "sprnormaal2", "TrackBar2",
                      {"Label69", "Label70", "Label71", "Label72"}, "Label50", "Label51", "LMDSpinEdit1"},
                     {&Notebook2, &gemnormaal2, &sprnormaal2, &TrackBar2, {&Label69, &Label70, &Label71, &Label72},
                      &Label50, &Label51, &LMDSpinEdit1});
    PaintBox6 = s2band(rooster, 1, groep2, "PaintBox6");
    auto* panel13 = new QWidget(this);
    panel13->setObjectName(QStringLiteral("Panel13"));
    panel13->setFixedWidth(s2rechtsbreedte);
    auto* p13 = new QVBoxLayout(panel13);
    p13->setContentsMargins(0, 0, 0, 0);
    auto* schuif = new QHBoxLayout;
    Label74 = new QLabel(QStringLiteral("Populatie 2"), panel13);
    Label74->setObjectName(QStringLiteral("Label74"));
    UpDown1links = new QToolButton(panel13);
    UpDown1links->setObjectName(QStringLiteral("UpDown1links"));
    UpDown1links->setArrowType(Qt::LeftArrow);
    UpDown1links->setToolTip(QStringLiteral("Populatie 2 naar links"));
    // With auto-repeat a button that is held down keeps sending clicks, so population 2 goes on
    // shifting one step per click through UpDown1Click until the button is released.
    UpDown1links->setAutoRepeat(true);
    UpDown1rechts = new QToolButton(panel13);
    UpDown1rechts->setObjectName(QStringLiteral("UpDown1rechts"));
    UpDown1rechts->setArrowType(Qt::RightArrow);
    UpDown1rechts->setToolTip(QStringLiteral("Populatie 2 naar rechts"));
    UpDown1rechts->setAutoRepeat(true);
    schuif->addWidget(Label74);
    schuif->addWidget(UpDown1links);
    schuif->addWidget(UpDown1rechts);
    schuif->addStretch(1);
    p13->addLayout(schuif);
    Button1 = samplingbenoemd<QPushButton>(panel13, "Button1", "Maak verdelingen gelijk");
    p13->addWidget(Button1, 0, Qt::AlignLeft);
    p13->addStretch(1);
    rooster->addWidget(panel13, 1, 2);
}

void Tsampling2Form::maaksteekproef(QGridLayout* rooster)
{
    auto* groep = samplinggroep(this, "Steekproef", "LMDGroupBox2", s2linksbreedte);
    auto* g = new QGridLayout(groep);
    g->setContentsMargins(6, 2, 6, 2);
    // The bar is made here but does nothing until the constructor couples it to `loper`, after the
    // bands have been built.
    loperbalk = new tloperbalk(groep);
    loperbalk->setObjectName(QStringLiteral("Panel4"));
    g->addWidget(loperbalk, 0, 0, 1, 2);
    histogramsample = samplingbenoemd<QCheckBox>(groep, "histogramsample", "Histogram");
    g->addWidget(histogramsample, 1, 0);
    Button3 = samplingbenoemd<QPushButton>(groep, "Button3", "Turbo 1000");
    g->addWidget(Button3, 1, 1);
    Label44 = new QLabel(QStringLiteral("Steekproefnummer"), groep);
    Label42 = samplingwaarde(groep, "Label42");
    Label42->clear();
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(Label44);
    nummer->addStretch(1);
    nummer->addWidget(Label42);
    g->addLayout(nummer, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    PaintBox2 = s2band(rooster, 2, groep, "PaintBox2");

    auto* kentallen = samplinggroep(this, "Kentallen steekproef", "LMDGroupBox6", s2rechtsbreedte);
    auto* kv = new QVBoxLayout(kentallen);
    kv->setContentsMargins(4, 0, 4, 0);
    Notebook3 = new QStackedWidget(kentallen);
    Notebook3->setObjectName(QStringLiteral("Notebook3"));
    kv->addWidget(Notebook3);

    // Page 0: two yes/no samples with the 2 x 2 table.
    auto* p0 = new QWidget(Notebook3);
    // The binding gives the page's grid and its first free row, here 4. Each s2rij below then
    // takes a row and moves `i` on: the Z-test gets row 4, chi-square row 5, and `i` ends at 6.
    auto [g0, i] = s2tweepagina(p0, {{"Aantal", &Label10, "Label10", &Label87, "Label87"},
                                     {"Proportie groen", &Label9, "Label9", &Label85, "Label85"},
                                     {"Aantal groen", &Label12, "Label12", &Label86, "Label86"}});
    s2rij(g0, i++, 0, QStringLiteral("Z-test"), Label91 = samplingwaarde(p0, "Label91"));
    s2rij(g0, i++, 0, QStringLiteral("Chi-kwadraat"), Label92 = samplingwaarde(p0, "Label92"));
    PaintBox4 = s2vlak(p0, "PaintBox4");
    PaintBox4->setMinimumSize(150, 60);
    // The table spans `i` rows from the top, here 0 to 5, so it stands beside the heads and the
    // five rows of figures. Adding a row above this line stretches the table along with it.
    g0->addWidget(PaintBox4, 0, 3, i, 1);
    g0->setColumnStretch(3, 1);
    Notebook3->addWidget(p0);

    // Page 1: two samples of numbers and their statistics.
    auto* p1 = new QWidget(Notebook3);
    // The next free row is dropped, because the tests go beside the figures instead of under them.
    // They start at row 1, level with "Aantal", and take columns 3 and 4, since the names and the
    // two samples occupy 0 to 2.
    QGridLayout* g1 = s2tweepagina(p1, {{"Aantal", &Label64, "Label64", &Label76, "Label76"},
                                        {"Gemiddelde", &Label28, "Label28", &Label77, "Label77"},
                                        {"Standaarddeviatie", &Label29, "Label29", &Label78, "Label78"},
                                        {"Variantie", &Label30, "Label30", &Label79, "Label79"},
                                        {"Mediaan", &Label46, "Label46", &Label83, "Label83"}})
                          .first;
    s2rij(g1, 1, 3, QStringLiteral("t-test gelijke varianties"), Label32 = samplingwaarde(p1, "Label32"));
    s2rij(g1, 2, 3, QStringLiteral("t-test ongelijke varianties"), Label80 = samplingwaarde(p1, "Label80"));
    s2rij(g1, 3, 3, QStringLiteral("Wilcoxon rangsom"), Label84 = samplingwaarde(p1, "Label84"));
    s2rij(g1, 4, 3, QStringLiteral("Levene"), Label18 = samplingwaarde(p1, "Label18"));
    s2rij(g1, 5, 3, QStringLiteral("s1²/s2²"), Label55 = samplingwaarde(p1, "Label55"));
    g1->setRowStretch(6, 1);
    Notebook3->addWidget(p1);
    rooster->addWidget(kentallen, 2, 2);
}

void Tsampling2Form::maakverdeling(QGridLayout* rooster)
{
    auto* groep = samplinggroep(this, "Verdeling van", "LMDGroupBox4", s2linksbreedte);
    auto* v = new QVBoxLayout(groep);
    v->setContentsMargins(6, 2, 6, 2);
    ComboBox2 = new QComboBox(groep);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // As with the shapes, the position in the list is the number of the statistic: zettitel
    // compares the index with tweewilcoxon and its fellows, and keuze hands it to the calculation.
    // ComboBox3 does the same for the tests on proportions.
    for (const std::string& n : tweestatistieknamen())
        ComboBox2->addItem(s2q(n));
    ComboBox3 = new QComboBox(groep);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    for (const std::string& n : tweetoetsnamen())
        ComboBox3->addItem(s2q(n));
    // The two lists take turns in the same spot: the tests for yes/no samples, the statistics for
    // samples of numbers. aanpassenpagina shows one and hides the other whenever the shape
    // changes.
    ComboBox3->setVisible(false);
    CheckBox6 = samplingbenoemd<QCheckBox>(groep, "CheckBox6", "Intervalschuiven");
    v->addWidget(ComboBox2);
    v->addWidget(ComboBox3);
    v->addWidget(CheckBox6);
    v->addStretch(1);
    PaintBox3 = s2band(rooster, 3, groep, "PaintBox3");

    LMDGroupBox7 = samplinggroep(this, "Kentallen", "LMDGroupBox7", s2rechtsbreedte);
    auto* g = s2rooster(LMDGroupBox7);
    s2rij(g, 0, 0, QStringLiteral("Aantal"), Label66 = samplingwaarde(LMDGroupBox7, "Label66"));
    s2rij(g, 1, 0, QStringLiteral("Gemiddelde"), Label38 = samplingwaarde(LMDGroupBox7, "Label38"));
    s2rij(g, 2, 0, QStringLiteral("Standaarddeviatie"), Label39 = samplingwaarde(LMDGroupBox7, "Label39"));
    s2rij(g, 3, 0, QStringLiteral("Variantie"), Label40 = samplingwaarde(LMDGroupBox7, "Label40"));
    s2rij(g, 4, 0, QStringLiteral("Scheefheid"), Label41 = samplingwaarde(LMDGroupBox7, "Label41"));
    s2rij(g, 0, 2, QStringLiteral("Kwartielafstand"), Label43 = samplingwaarde(LMDGroupBox7, "Label43"));
    s2rij(g, 1, 2, QStringLiteral("Minimum"), Label60 = samplingwaarde(LMDGroupBox7, "Label60"));
    s2rij(g, 2, 2, QStringLiteral("Maximum"), Label62 = samplingwaarde(LMDGroupBox7, "Label62"));
    s2rij(g, 3, 2, QStringLiteral("Mediaan"), Label48 = samplingwaarde(LMDGroupBox7, "Label48"));
    Label73 = new QLabel(LMDGroupBox7);
    Label73->setObjectName(QStringLiteral("Label73"));
    Label73->setWordWrap(true);
    // The label spans the four columns of both blocks of figures, because aanpassenverdeling fills
    // it with the name of the null distribution and, on a second line, its parameters.
    g->addWidget(Label73, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    rooster->addWidget(LMDGroupBox7, 3, 2);
}

// The handlers for changed values first look at `onderdrukken_`. Filling a control from code sends
// the same signal as the user does, so without that check setform would redraw or clear the run
// for one control while the next still shows its old value.
void Tsampling2Form::verbind()
{
    verbindknoppen([] { toonhelp(sampling2helpcontext); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(UpDown1links, &QToolButton::clicked, this, [this] { UpDown1Click(-1); });
    connect(UpDown1rechts, &QToolButton::clicked, this, [this] { UpDown1Click(+1); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!onderdrukken_)
            ComboBox1Change();
    });
    // Both lists go to the same handler, as just one of them is visible at a time and a change in
    // either means another statistic to follow.
    for (QComboBox* c : {ComboBox2, ComboBox3})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!onderdrukken_)
                ComboBox2Change();
        });
    // One handler serves the four edits. Both populations share a value axis that must hold each
    // of them within three SDs, so a new mean or SD in one can rescale the picture of the other
    // and that of the samples. That is why all three are redrawn, after the model has the new
    // values.
    for (TRVSpinEdit* s : {gemnormaal, sprnormaal, gemnormaal2, sprnormaal2})
        connect(s, &TRVSpinEdit::valueChanged, this, [this] {
            if (onderdrukken_)
                return;
            normaalnaarmodel();
            tekenverdeling();
            tekenverdeling2();
            tekensample(true);
        });
    // Member pointers let one routine connect both track bars: `model` and `veld` name the
    // proportion in the model and in the document, `teken` the picture to redraw. The inner lambda
    // copies them, since the parameters are gone by the time the signal comes.
    auto aandeel = [this](QSlider* balk, ext ttweepopulaties::*model, ext tdistsampling::*veld,
                          void (Tsampling2Form::*teken)()) {
        connect(balk, &QSlider::valueChanged, this, [this, balk, model, veld, teken] {
            if (onderdrukken_)
                return;
            // The model comes first and the document copies from it, so the two hold the same
            // fraction; vullabels then reads the model. A bar at 25 gives 0.25, shown as 0.25
            // green and 0.75 red.
            populaties().*model = balk->value() / 100.0L;
            doc().*veld = populaties().*model;
            vullabels();
            (this->*teken)();
        });
    };
    aandeel(TrackBar1, &ttweepopulaties::proportie1, &tdistsampling::proportie1, &Tsampling2Form::tekenverdeling);
    aandeel(TrackBar2, &ttweepopulaties::proportie2, &tdistsampling::proportie2, &Tsampling2Form::tekenverdeling2);
    auto omvang = [this](TRVSpinEdit* e, int32_t tdistsampling::*veld) {
        connect(e, &TRVSpinEdit::valueChanged, this, [this, e, veld] {
            if (onderdrukken_)
                return;
            // The edit can report a change that leaves the whole number as it was. Returning then
            // keeps the pairs drawn so far; a truly new size clears them, because the null
            // distribution and its bounds depend on both sizes.
            const int32_t n = samplinggeheel(e);
            if (n == doc().*veld)
                return;
            doc().*veld = n;
            schoonmaken();
        });
    };
    omvang(LMDSpinEdit5, &tdistsampling::omvang1);
    omvang(LMDSpinEdit1, &tdistsampling::omvang2);
    for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!onderdrukken_)
                CheckBox2Click();
        });
    connect(histogramsample, &QCheckBox::toggled, this, [this] {
        if (!onderdrukken_)
            histogramsampleChange();
    });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] {
        if (onderdrukken_)
            return;
        // The sliders are a matter of display, so the run is kept and just the distribution's side
        // is drawn again.
        doc().intervalschuiven = CheckBox6->isChecked();
        drawsamples(false);
    });
}

// ---- Set-up and document ----

void Tsampling2Form::prepareform()
{
    doc();
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    // setform fills the controls but not the population model. That is done by
    // aanpassenpagina(true) below, which therefore has to come after it: it reads the shape from
    // ComboBox1.
    setform();
    // From here on a resize repaints the pictures. Before this point resizeEvent leaves them
    // alone, as the controls do not yet show the document.
    klaar_ = true;
    aanpassenpagina(true);
    onderdrukken_ = false;
    onthoudbewaard();
}

void Tsampling2Form::setform()
{
    tdistsampling& d = doc();
    onderdrukken_ = true;
    // The document may hold a size outside the edit's range, so it is clamped first: 0 becomes 1,
    // and a number that is too large becomes tweemaxomvang. The two lines after this pair write
    // the shown sizes back, so document and screen agree.
    LMDSpinEdit5->setValue(std::clamp<int32_t>(d.omvang1, 1, tweemaxomvang));
    LMDSpinEdit1->setValue(std::clamp<int32_t>(d.omvang2, 1, tweemaxomvang));
    d.omvang1 = samplinggeheel(LMDSpinEdit5);
    d.omvang2 = samplinggeheel(LMDSpinEdit1);
    // An index out of range would leave the list without a selection, so a shape number that is
    // too high falls back to the last shape and a negative one to the first. The same goes for the
    // statistic and the test below.
    ComboBox1->setCurrentIndex(std::clamp<int32_t>(d.populatie, 0, tweeaantalvormen - 1));
    ComboBox2->setCurrentIndex(std::clamp<int32_t>(d.statistiek, 0, ComboBox2->count() - 1));
    ComboBox3->setCurrentIndex(std::clamp<int32_t>(d.toets, 0, ComboBox3->count() - 1));
    // A proportion is clamped to 0..1 and rounded to a whole percent. Under the default rounding
    // mode a half goes to the even neighbour: 0.125 becomes 12.5 and then 12, so the document
    // holds 0.12 afterwards.
    TrackBar1->setValue(static_cast<int>(std::nearbyint(std::clamp<ext>(d.proportie1, 0, 1) * 100)));
    TrackBar2->setValue(static_cast<int>(std::nearbyint(std::clamp<ext>(d.proportie2, 0, 1) * 100)));
    // The proportions are what the track bars show.
    d.proportie1 = TrackBar1->value() / 100.0L;
    d.proportie2 = TrackBar2->value() / 100.0L;
    histogramsample->setChecked(d.toonhistsample);
    CheckBox2->setChecked(d.bijpopulatie);
    CheckBox3->setChecked(d.bijsteekproef);
    CheckBox4->setChecked(d.bijverdeling);
    gemiddelde->setChecked(d.toongemiddelde);
    mediaan->setChecked(d.toonmediaan);
    CheckBox6->setChecked(d.intervalschuiven);
    gemnormaal->setValue(d.gemnormaal);
    sprnormaal->setValue(d.sprnormaal);
    gemnormaal2->setValue(d.gemnormaal2);
    sprnormaal2->setValue(d.sprnormaal2);
    // The handlers follow again once the controls are filled.
    onderdrukken_ = false;
}

void Tsampling2Form::getform() { getformin(doc()); }

std::string Tsampling2Form::documentbytes()
{
    if (!sampling2doc)
        return {};
    // The controls are read into a copy, so asking for the bytes leaves the document itself
    // unchanged. Without a document the result is an empty string.
    tdistsampling d = *sampling2doc;
    getformin(d);
    MemoryStream s;
    d.schrijfstream(s);
    return documentbytestekst(s);
}

void Tsampling2Form::getformin(tdistsampling& d)
{
    // Most settings come from the controls, but the maximum height and the cells of an own
    // distribution have no control; the model is the place that holds them, so they are taken from
    // there.
    const ttweepopulaties& p = populaties();
    d.omvang1 = samplinggeheel(LMDSpinEdit5);
    d.omvang2 = samplinggeheel(LMDSpinEdit1);
    d.populatie = ComboBox1->currentIndex();
    d.statistiek = ComboBox2->currentIndex();
    d.toets = ComboBox3->currentIndex();
    d.proportie1 = TrackBar1->value() / 100.0L;
    d.proportie2 = TrackBar2->value() / 100.0L;
    d.toonhistsample = histogramsample->isChecked();
    d.bijpopulatie = CheckBox2->isChecked();
    d.bijsteekproef = CheckBox3->isChecked();
    d.bijverdeling = CheckBox4->isChecked();
    d.toongemiddelde = gemiddelde->isChecked();
    d.toonmediaan = mediaan->isChecked();
    d.intervalschuiven = CheckBox6->isChecked();
    d.gemnormaal = gemnormaal->Value();
    d.sprnormaal = sprnormaal->Value();
    d.gemnormaal2 = gemnormaal2->Value();
    d.sprnormaal2 = sprnormaal2->Value();
    d.maxhoogte = p.maxhoogte;
    // An own distribution is saved as shown, population 2 shifted or drawn.
    if (p.vorm == tweeeigen)
        for (int i = 0; i < roostercellen; ++i) {
            d.eigenverdeling1[static_cast<size_t>(i)] = p.pop1.cel(i);
            d.eigenverdeling2[static_cast<size_t>(i)] = p.pop2.cel(i);
        }
}

void Tsampling2Form::normaalnaarmodel()
{
    ttweepopulaties& p = populaties();
    tdistsampling& d = doc();
    // Each chain runs from right to left: edit to model, then model to document. All four values
    // are copied at once, whichever edit changed, so a caller need not know which one it was.
    d.gemnormaal = p.gemnormaal1 = gemnormaal->Value();
    d.sprnormaal = p.sprnormaal1 = sprnormaal->Value();
    d.gemnormaal2 = p.gemnormaal2 = gemnormaal2->Value();
    d.sprnormaal2 = p.sprnormaal2 = sprnormaal2->Value();
}

void Tsampling2Form::aanpassenpagina(bool uitdocument)
{
    const int32_t vorm = ComboBox1->currentIndex();
    tdistsampling& d = doc();
    // The shape goes into the document first, so that uitdocument and vulgmat below are handed a
    // document that already carries the shape shown in the list.
    d.populatie = vorm;
    ttweepopulaties& p = populaties();
    // There are two ways in. After loading, the whole model is taken from the document. When the
    // user picks another shape, the model keeps what it has and takes over the shape, the edits
    // and the track bars; the cells are filled again just for a shape that lives on the grid.
    if (uitdocument) {
        p.uitdocument(d);
    } else {
        p.vorm = vorm;
        normaalnaarmodel();
        p.proportie1 = TrackBar1->value() / 100.0L;
        p.proportie2 = TrackBar2->value() / 100.0L;
        if (tweeisrooster(vorm))
            p.vulgmat(d);
    }
    // Normal gives page 0, proportions page 2, and any other shape page 1 with its computed
    // figures. Notebook3 is numbered differently: there the yes/no samples are page 0 and the
    // samples of numbers page 1.
    const int pagina = vorm == tweenormaal ? 0 : vorm == tweeproporties ? 2 : 1;
    Notebook1->setCurrentIndex(pagina);
    Notebook2->setCurrentIndex(pagina);
    Notebook3->setCurrentIndex(vorm == tweeproporties ? 0 : 1);
    TrackBar1->setVisible(vorm == tweeproporties);
    TrackBar2->setVisible(vorm == tweeproporties);
    ComboBox3->setVisible(vorm == tweeproporties);
    ComboBox2->setVisible(vorm != tweeproporties);
    // Shifting moves population 2 over the grid, so the arrows and their label are hidden for the
    // normal shape and the proportions, which are set by their parameters.
    const bool rooster = tweeisrooster(vorm);
    UpDown1links->setVisible(rooster);
    UpDown1rechts->setVisible(rooster);
    Label74->setVisible(rooster);
    // These calls close the change of shape: the labels read the model filled above, and
    // schoonmaken drops the pairs, which were drawn from the former populations.
    vullabels();
    zettitel();
    schoonmaken();
}

void Tsampling2Form::vullabels()
{
    const ttweepopulaties& p = populaties();
    // For proportions the red share is computed as one minus the green one, so 0.37 gives 0.63.
    // The return leaves the figures of page 1 as they were, because that page is hidden for this
    // shape.
    if (p.vorm == tweeproporties) {
        Label4->setText(s2q(vastetekst(2, p.proportie1)));
        Label5->setText(s2q(vastetekst(2, 1 - p.proportie1)));
        Label50->setText(s2q(vastetekst(2, p.proportie2)));
        Label51->setText(s2q(vastetekst(2, 1 - p.proportie2)));
        return;
    }
    auto vul = [](const tpopulatiekentallen& k, QLabel* m, QLabel* s, QLabel* v, QLabel* sch) {
        m->setText(s2q(vastetekst(2, k.gem)));
        s->setText(s2q(vastetekst(2, k.sd)));
        v->setText(s2q(vastetekst(2, k.sd * k.sd)));
        // The skewness can be missing while the mean and SD are not checked; two dots then take
        // the place of a number.
        sch->setText(bruikbaar(k.scheef) ? s2q(vastetekst(2, k.scheef)) : QStringLiteral(".."));
    };
    vul(p.pop1.kentallen(), Label19, Label20, Label21, Label22);
    vul(p.pop2.kentallen(), Label69, Label70, Label71, Label72);
}

ttweekeuze Tsampling2Form::keuze() const
{
    // The choice is read from the lists and not from the document, so it matches what the window
    // shows at the moment of the call. Both `statistiek` and `toets` are passed on; the shape
    // decides which of them counts.
    ttweekeuze k;
    k.vorm = ComboBox1->currentIndex();
    k.statistiek = ComboBox2->currentIndex();
    k.toets = ComboBox3->currentIndex();
    return k;
}

ttweetoon Tsampling2Form::toon() const
{
    ttweetoon t;
    t.bijpopulatie = CheckBox2->isChecked();
    t.bijsteekproef = CheckBox3->isChecked();
    t.bijverdeling = CheckBox4->isChecked();
    t.gemiddelde = gemiddelde->isChecked();
    t.mediaan = mediaan->isChecked();
    return t;
}

void Tsampling2Form::zettitel()
{
    QString naam;
    if (ComboBox1->currentIndex() == tweeproporties)
        naam = ComboBox3->currentText();
    else
        switch (ComboBox2->currentIndex()) {
        case tweewilcoxon: naam = QStringLiteral("Wilcoxon rangsom"); break;
        case tweefverhouding: naam = QStringLiteral("s1²/s2²"); break;
        case tweelevene: naam = QStringLiteral("Levene"); break;
        default: naam = QStringLiteral("t-test (gelijke varianties)"); break;
        }
    // The whole name is put in lower case to follow "Kentallen" in the title, so "Levene" gives
    // "Kentallen levene".
    LMDGroupBox7->setTitle(QStringLiteral("Kentallen %1").arg(naam.toLower()));
}

void Tsampling2Form::aanpassenverdeling()
{
    const ttweekeuze k = keuze();
    const int32_t n1 = samplinggeheel(LMDSpinEdit5);
    const int32_t n2 = samplinggeheel(LMDSpinEdit1);
    // The choice and the two sizes determine all that follows: the null distribution, the starting
    // values of the sliders and the bounds of the axis. `links_` and `rechts_` can have traded
    // places while drawing, so the values go through the pointers as they stand now, to the slider
    // that is on the left.
    toetsverdeling_ = tweetoetsverdeling(k, n1, n2);
    tweeschuifstart(k, n1, n2, links_->waarde, rechts_->waarde);
    tweegrenzen(k, n1, n2, grensonder_, grensboven_);
    Label73->setText(s2q(toetsverdeling_.soortnaam()) + QLatin1Char('\n') + s2q(toetsverdeling_.parametertekst()));
}

void Tsampling2Form::schoonmaken()
{
    // The animation is stopped before the run is emptied, so that a dot still falling cannot land
    // in a run that no longer has its pair.
    Timer2.zetaan(false);
    animatie_.fase = ttweeanimatie::klaar;
    valx2_ = valx3_ = -1;
    run.wis();
    // This must come before the bounds are copied into the run two lines on, since it computes
    // `grensonder_` and `grensboven_` for the current choice and sizes.
    aanpassenverdeling();
    // The emptied run gets the choice and bounds that new pairs are to be drawn with. Anything
    // that changes the shape, the statistic or a size has to pass through here, or later pairs
    // would follow the old settings.
    run.keuze = keuze();
    run.ondergrens = grensonder_;
    run.bovengrens = grensboven_;
    tekenlabels(false);
    tekenlabelssample(false);
    Label42->setVisible(false);
    Label44->setVisible(false);
    // Drawing comes last, when the run, the bounds, the sliders and the labels belong together
    // again; the pictures then show the populations without pairs.
    tekenalles();
}

void Tsampling2Form::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    if (klaar_)
        tekenalles();
}

void Tsampling2Form::voorsluiten()
{
    // No tick may reach a window that is going.
    Timer2.zetaan(false);
    // The animation and the runner each have a timer of their own, so stopping one leaves the
    // other ticking; both are switched off.
    loper.timer().zetaan(false);
}

// ---- Labels ----

void Tsampling2Form::tekenlabels(bool toon)
{
    // The list holds the labels of both pages of Notebook3, so clearing also resets the page that
    // is hidden. A label added to either page must be added here, or it keeps the figure of an
    // earlier pair.
    QLabel* alle[] = {Label64, Label76, Label28, Label77, Label29, Label78, Label30, Label79, Label46, Label83,
                      Label32, Label80, Label84, Label18, Label55, Label10, Label87, Label9,  Label85, Label12,
                      Label86, Label91, Label92};
    // The pointer is null while there is no current pair; then the dots are shown even when `toon`
    // is true.
    const tuitkomst2* u = run.huidigesample;
    if (!toon || !u) {
        for (QLabel* l : alle)
            l->setText(QStringLiteral(".."));
        return;
    }
    Label64->setText(QString::number(u->omvang1));
    Label76->setText(QString::number(u->omvang2));
    // Both pages show the sizes, so the yes/no page copies the texts of the other one. The pages
    // are filled together whatever the shape, as just one of them is in view.
    Label10->setText(Label64->text());
    Label87->setText(Label76->text());
    Label28->setText(s2q(vastetekst(2, u->gemiddelde1)));
    Label77->setText(s2q(vastetekst(2, u->gemiddelde2)));
    // The proportion green is the mean of a yes/no sample, so the text of the mean is reused: 3
    // green out of 10 gives 0.30.
    Label9->setText(Label28->text());
    Label85->setText(Label77->text());
    Label29->setText(s2getal(u->sd1));
    Label78->setText(s2getal(u->sd2));
    // The SD is checked before it is squared, because the square of a missing-value mark need not
    // be recognised as missing and could appear as a number. An SD of 1.5 gives a variance of
    // 2.25; a missing one leaves the label empty.
    Label30->setText(bruikbaar(u->sd1) ? s2getal(u->sd1 * u->sd1) : QString());
    Label79->setText(bruikbaar(u->sd2) ? s2getal(u->sd2 * u->sd2) : QString());
    Label46->setText(s2getal(u->mediaan1));
    Label83->setText(s2getal(u->mediaan2));
    Label12->setText(QString::number(u->groen1));
    Label86->setText(QString::number(u->groen2));
    Label32->setText(s2getal(u->tgepooldwaarde));
    Label80->setText(s2getal(u->zongepooldwaarde));
    Label84->setText(s2getal(u->rangsomw));
    Label18->setText(s2getal(u->levene));
    Label55->setText(s2getal(u->fverhoudingwaarde));
    Label91->setText(s2getal(u->zproportie));
    Label92->setText(s2getal(u->chikwadraatwaarde));
}

// These are the figures of the statistic over all pairs in the run, not those of one pair, so they
// are shown as soon as there is one outcome. Figures that one or a few outcomes cannot give go
// through s2getal and stay empty.
void Tsampling2Form::tekenlabelssample(bool toon)
{
    QLabel* alle[] = {Label66, Label38, Label39, Label40, Label41, Label43, Label60, Label62, Label48};
    if (!toon || run.uitkomsten.Count() == 0) {
        for (QLabel* l : alle)
            l->setText(QStringLiteral(".."));
        return;
    }
    const tuitkomst& k = run.uitkomsten.kentallen;
    Label66->setText(QString::number(run.uitkomsten.Count()));
    Label38->setText(s2getal(k.gemiddelde));
    Label39->setText(s2getal(k.standaardafwijking));
    // The variance has no field of its own here and is derived from the SD, with the same check
    // before squaring as for the samples.
    Label40->setText(bruikbaar(k.standaardafwijking) ? s2getal(k.standaardafwijking * k.standaardafwijking)
                                                     : QString());
    Label41->setText(s2getal(k.scheefheid));
    // The first quartile stands for both in the check: the two are taken to be present or missing
    // together. Quartiles of -0.5 and 1.5 give an interquartile range of 2.00.
    Label43->setText(bruikbaar(k.kwartiel1) ? s2getal(k.kwartiel3 - k.kwartiel1) : QString());
    Label60->setText(s2getal(k.minimum));
    Label62->setText(s2getal(k.maximum));
    Label48->setText(s2getal(k.mediaan));
}
