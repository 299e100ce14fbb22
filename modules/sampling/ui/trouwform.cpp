// The confidence-interval window: its controls, the runner and the
// handlers. The grid is drawn in trouwrooster.cpp.
#include "modules/sampling/ui/trouwform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/bestandsnamen.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/vars.h"
#include "modules/gedeeld/ui/beeldvlak.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/plaatjes.h"
#include "output/ui/spreadsheetexport.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"
#include "shell/base/opdrachtkoppeling.h"
#include "shell/settings/startstaat.h"

namespace {

constexpr int titelhoogte = 43;
constexpr int titelletter = 19;
constexpr int vensterletter = 13;
constexpr int koprijhoogte = 40;
constexpr int rijhoogte = 20;
constexpr int standaardkolom = 64;
constexpr int maxomvang = 1000000;

// The colour name arrives as UTF-8 bytes and fills the place of %1: "Geel" gives "Proportie Geel".
QString proportietekst(const char* kleur) { return QStringLiteral("Proportie %1").arg(QString::fromUtf8(kleur)); }

std::string tekstvan(const QString& s) { return s.toStdString(); }

} // namespace

// Builds the window from top to bottom: title bar, settings beside the picture, and the grid. The
// handlers are connected after all controls exist, so the starting values set while building call
// none of them.
TtrouwForm::TtrouwForm(QWidget* ouder, std::unique_ptr<ttikbron> timer)
    : Tsamplingvenster(ouder, "trouwform", "Betrouwbaarheidsintervallen", samplingloperrij(2000, 200),
                       std::move(timer))
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(vensterletter);
    setFont(f);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    auto* bovenpaneel = new QWidget(this);
    bovenpaneel->setObjectName(QStringLiteral("Panel1"));
    bovenpaneel->setFixedHeight(titelhoogte);
    maakbalk(bovenpaneel);
    hoofd->addWidget(bovenpaneel);

    auto* midden = new QHBoxLayout;
    midden->setContentsMargins(0, 0, 0, 0);
    midden->setSpacing(0);
    maakinstellingen();
    midden->addWidget(instellingen, 0, Qt::AlignTop);
    PaintBox1 = samplingvlak(this, "PaintBox1", true);
    midden->addWidget(PaintBox1, 1);
    hoofd->addLayout(midden, 0);

    DrawGrid1 = new TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setRowCount(trouwrijen);
    DrawGrid1->setColCount(5);
    DrawGrid1->setDefaultColWidth(standaardkolom);
    DrawGrid1->setDefaultRowHeight(rijhoogte);
    // Row 0 holds the headings and is twice as high as the others, 40 against 20 pixels.
    DrawGrid1->setRowHeights(0, koprijhoogte);
    // The grid paints no cell contents itself; they come from the OnDrawCell handler set in
    // verbind.
    DrawGrid1->setDefaultDrawing(false);
    DrawGrid1->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
    hoofd->addWidget(DrawGrid1, 1);

    // "Stap" chosen during a run takes one step at once.
    loper.snelheidgewijzigd = [this] { stapnawissel_ = true; };
    // The step is taken in two parts: a change of speed only sets a flag, and the step follows
    // once the waits have been set. The flag is cleared before volgendestap, so one change gives
    // one step, and it is also cleared when no step is due.
    loper.nazetwachttellen = [this] {
        const bool stap = stapnawissel_ && loper.bezig() && loper.snelheid() == 0;
        stapnawissel_ = false;
        if (stap)
            volgendestap();
    };
    // The runner bar is tied to the runner after both callbacks above are in place.
    Panel7->koppel(loper);
    verbind();

    // Before a run: the prompts of the results are hidden.
    for (QLabel* l : {Label8, Label2, Label3})
        l->setVisible(false);
    setWindowState(Qt::WindowMaximized);
}

TtrouwForm::~TtrouwForm() = default;

void TtrouwForm::maakbalk(QWidget* paneel)
{
    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(8, 0, 4, 0);
    titellabel = new QLabel(QStringLiteral("Betrouwbaarheidsintervallen"), paneel);
    titellabel->setObjectName(QStringLiteral("titellabel"));
    QFont tf(QStringLiteral("MS Sans Serif"));
    tf.setPixelSize(titelletter);
    tf.setBold(true);
    titellabel->setFont(tf);
    rij->addWidget(titellabel);
    rij->addStretch(1);
    Panel7 = new tloperbalk(paneel);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    rij->addWidget(Panel7);
    rij->addStretch(1);

    auto* balk = new QHBoxLayout;
    balk->setSpacing(2);
    SpeedButton4 = samplingknop(paneel, balk, "SpeedButton4", "Bewaren", "Bewaren resultaat experiment",
                            QStyle::SP_DialogSaveButton);
    // Nothing to save yet; afsluiten switches the button on once a run has left intervals.
    SpeedButton4->setEnabled(false);
    SpeedButton6 = samplingknop(paneel, balk, "SpeedButton6", "Excel", "Excel", QStyle::SP_FileDialogDetailedView);
    BitBtn4 = samplinguitvoerknop(paneel, balk, QStyle::SP_FileDialogListView);
    // The three closing buttons come back as one tuple and are put straight into the members of
    // the base class, where verbindknoppen expects them.
    std::tie(editorbutton, infobutton, okbtn) = samplingslotknoppen(paneel, balk, balk);
    rij->addLayout(balk);
}

// Builds the settings panel. The pages of Notebook2 must be added in this order, normal first and
// proportion second, because normaalpagina and ComboBox1Change rely on index 0 and 1.
void TtrouwForm::maakinstellingen()
{
    QVBoxLayout* kolom = nullptr;
    std::tie(instellingen, kolom) = samplingpaneel<QVBoxLayout>(this, "instellingen", 4);

    verdelinggroep = new QGroupBox(QStringLiteral("Kies verdeling"), instellingen);
    auto* v = new QVBoxLayout(verdelinggroep);
    ComboBox1 = new QComboBox(verdelinggroep);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Normale verdeling"), QStringLiteral("Proportie")});
    v->addWidget(ComboBox1);
    Notebook2 = new QStackedWidget(verdelinggroep);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    v->addWidget(Notebook2);

    const auto [normaal, ng] = samplingpaneel<QGridLayout>(Notebook2, "Normaal", 0);
    ng->addWidget(new QLabel(QStringLiteral("µ"), normaal), 0, 0);
    Edit4 = new QLineEdit(QStringLiteral("0"), normaal);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    ng->addWidget(Edit4, 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("σ"), normaal), 1, 0);
    Edit6 = new QLineEdit(QStringLiteral("1"), normaal);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    ng->addWidget(Edit6, 1, 1);
    auto* bekend = new QHBoxLayout;
    CheckBox1 = new QCheckBox(normaal);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The box starts from the model's own setting, so the two agree before the first click.
    CheckBox1->setChecked(model.sigmabekend);
    bekend->addWidget(CheckBox1);
    // The caption of the check box is a drawn picture, since it holds a formula symbol. A click on
    // it has to be passed on to the box, which verbind does.
    PaintBox4 = samplingvlak(normaal, "PaintBox4");
    PaintBox4->setFixedSize(110, 30);
    bekend->addWidget(PaintBox4);
    bekend->addStretch(1);
    ng->addLayout(bekend, 2, 0, 1, 2);
    Notebook2->addWidget(normaal);

    const auto [alternatief, ag] = samplingpaneel<QGridLayout>(Notebook2, "Alternatiefp", 0);
    PaintBox2 = samplingvlak(alternatief, "PaintBox2");
    PaintBox2->setFixedSize(130, 22);
    ag->addWidget(PaintBox2, 0, 0);
    RVSpinEdit1 = samplingspin(alternatief, "RVSpinEdit1", 0, 1, 0.05L, false);
    RVSpinEdit1->setValue(0.5L);
    ag->addWidget(RVSpinEdit1, 0, 1);
    Label4 = new QLabel(proportietekst("Violet"), alternatief);
    Label5 = new QLabel(proportietekst("Geel"), alternatief);
    Label6 = new QLabel(alternatief);
    Label7 = new QLabel(alternatief);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7->setObjectName(QStringLiteral("Label7"));
    ag->addWidget(Label4, 1, 0);
    ag->addWidget(Label6, 1, 1);
    ag->addWidget(Label5, 2, 0);
    ag->addWidget(Label7, 2, 1);
    PaintBox3 = samplingvlak(alternatief, "PaintBox3");
    PaintBox3->setMinimumHeight(90);
    ag->addWidget(PaintBox3, 3, 0, 1, 2);
    Notebook2->addWidget(alternatief);
    kolom->addWidget(verdelinggroep);

    steekproefgroep = new QGroupBox(QStringLiteral("Steekproef"), instellingen);
    auto* sg = new QGridLayout(steekproefgroep);
    sg->addWidget(new QLabel(QStringLiteral("Omvang steekproef"), steekproefgroep), 0, 0);
    SpinEdit1 = new tgeheelspinbox(steekproefgroep);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, maxomvang);
    SpinEdit1->setValue(20);
    sg->addWidget(SpinEdit1, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Betrouwbaarheid (%)"), steekproefgroep), 1, 0);
    ComboBox3 = new QComboBox(steekproefgroep);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    // The two levels with a decimal are put together with the system's decimal sign, so 99.5%
    // reads "99,5%" where that sign is a comma.
    const QString teken = QString(QChar(systeemdecimaalteken));
    ComboBox3->addItems({QStringLiteral("90%"), QStringLiteral("95%"), QStringLiteral("99%"),
                         QStringLiteral("99") + teken + QStringLiteral("5%"),
                         QStringLiteral("99") + teken + QStringLiteral("9%")});
    ComboBox3->setCurrentIndex(1);
    // Keeps the last accepted text, which the level box gets back when something unreadable is
    // typed.
    niveautekst_ = ComboBox3->currentText();
    sg->addWidget(ComboBox3, 1, 1);
    kolom->addWidget(steekproefgroep);

    Label8 = new QLabel(instellingen);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label2 = new QLabel(QStringLiteral("Aantal correct:"), instellingen);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("Percentage:"), instellingen);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont vet = Label8->font();
    vet.setBold(true);
    Label8->setFont(vet);
    for (QLabel* l : {Label8, Label2, Label3})
        kolom->addWidget(l);
    kolom->addStretch(1);
}

// Connects the controls. Mean, deviation, size and proportion determine the samples, so a change
// there clears the results; the confidence level and the known sigma only change how intervals are
// worked out, so those handlers recalculate.
void TtrouwForm::verbind()
{
    verbindknoppen([this] { infobuttonClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    samplingniveauvak(
        ComboBox3,
        [](const std::string& t) {
            // This check only asks whether the text is a valid level; the value read is thrown
            // away. ComboBox3Change reads it again into the model.
            ext c = 0;
            return ttrouwmodel::leesbetrouwbaarheid(t, c);
        },
        [this] { return niveautekst_; }, "De betrouwbaarheid moet een getal tussen 0 en 100 zijn",
        [this] { ComboBox3Change(); });
    // clicked is sent for the user's own clicks and not for setChecked, so code can set the box
    // without a recalculation.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { wisresultaten(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { wisresultaten(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { wisresultaten(); });
    connect(RVSpinEdit1, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEdit1Change(); });

    beeldvlak(PaintBox1, top_, [this] { tekentop(); });
    PaintBox1->OnResize = [this] { tekenalles(); };
    PaintBox3->OnPaint = [this](QPainter& p) {
        // Only a change of size is noticed here; RVSpinEdit1Change redraws the bar itself when the
        // proportion changes.
        if (balk_.Width() != PaintBox3->width() || balk_.Height() != PaintBox3->height())
            tekenbalk();
        p.drawImage(0, 0, balk_.Image());
    };
    PaintBox2->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox2->rect(), palette().window());
        TCanvas c(p);
        c.Brush.Style = bsClear;
        c.Font = TFont();
        c.Font.Name = "Arial";
        c.Font.Size = 10;
        c.TextOut(0, 4, "Kans ");
        // x runs along the line, moved on by the width of each piece in the font that piece was
        // drawn with. So the width of π is measured before the size goes back from 12 to 10.
        int x = c.TextWidth("Kans ");
        c.Font.Size += 2;
        c.TextOut(x, 1, "π");
        x += c.TextWidth("π");
        c.Font.Size -= 2;
        c.TextOut(x, 4, " (Violet)");
    };
    PaintBox4->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox4->rect(), palette().window());
        TCanvas c(p);
        c.Brush.Style = bsClear;
        c.Font = TFont();
        c.Font.Size = 10;
        c.Font.Style = fsBold;
        int eind = 0;
        tekensymbooltekst(0, 10, c, eind, "{\\sigma} bekend");
    };
    PaintBox4->OnMouseDown = [this](QMouseEvent*) {
        // setChecked sends no clicked, so the handler has to be called by hand after it.
        CheckBox1->setChecked(!CheckBox1->isChecked());
        CheckBox1Click();
    };
    DrawGrid1->OnDrawCell = [this](int kolom, int rij, const QRect& r, TGridDrawState, QPainter& p) {
        DrawGrid1DrawCell(kolom, rij, r, p);
    };
}

void TtrouwForm::prepareform()
{
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    RVSpinEdit1->setValue(0.5L);
    // The proportion was first set before any handler was connected, so the two labels are filled
    // here explicitly.
    vernieuwkansen();
    zetkolommen(true, false);
    // The settings panel as wide as the columns before the intervals, so the
    // picture stands above them.
    int breedte = 10;
    // Adds up the first four columns; with five columns the last one holds the intervals.
    for (int k = 0; k < 4; ++k)
        breedte += DrawGrid1->ColWidths(k);
    // The panel does not become narrower than its contents ask for, even when the columns are.
    instellingen->setFixedWidth(std::max(breedte, instellingen->sizeHint().width()));
    // Set last: until now resizeEvent leaves the grid and the pictures alone.
    klaar_ = true;
}

bool TtrouwForm::normaalpagina() const { return Notebook2->currentIndex() == 0; }

void TtrouwForm::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    // The first activation: "Stap", the timer off, the grid of the page.
    if (eerstgetoond())
        zetkolommen(normaalpagina(), false);
}

void TtrouwForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    if (!klaar_)
        return;
    // The last column takes what is left of the grid's width, so the columns are laid out again
    // before anything is drawn.
    zetkolommen(normaalpagina(), false);
    tekenalles();
}

// ---- The runner ----

bool TtrouwForm::voorbereiden()
{
    // The fields go to the model as text, and it is the model that accepts or refuses them. On a
    // refusal `fout` holds the message, and the method returns before any control is locked, so
    // the user can correct the input at once.
    ttrouwinvoer invoer;
    invoer.pagina = normaalpagina() ? ttrouwpagina::normaal : ttrouwpagina::proportie;
    invoer.omvang = SpinEdit1->value();
    invoer.betrouwbaarheid = tekstvan(ComboBox3->currentText());
    invoer.mu = tekstvan(Edit4->text());
    invoer.sigma = tekstvan(Edit6->text());
    invoer.p = RVSpinEdit1->Value();
    model.sigmabekend = CheckBox1->isChecked();
    std::string fout;
    if (!model.start(invoer, fout)) {
        TaalMessageDlg(fout, "", mtWarning, mbOK);
        return false;
    }
    if (model.omvang != SpinEdit1->value()) {
        // The model may settle on another sample size than the one typed. Without the blocker,
        // putting it in the box would call wisresultaten and clear the run that has just started.
        const QSignalBlocker stil(SpinEdit1);
        SpinEdit1->setValue(model.omvang);
    }
    zetkolommen(model.normaal(), false);
    setWindowTitle(QString::fromStdString("Betrouwbaarheidsintervallen " + model.verdeling.soortnaam() + " " +
                                          model.verdeling.parametertekst() + " " + " Aantal trekkingen " +
                                          std::to_string(model.omvang)));
    // Locks the input only after the start has succeeded. The confidence level and the known sigma
    // stay free, because they can be changed during a run.
    zetinvoer(false);
    for (QLabel* l : {Label8, Label2, Label3})
        l->setVisible(true);
    return true;
}

void TtrouwForm::volgendestap()
{
    // The step can also come from nazetwachttellen, so whether a run is going on is tested here as
    // well.
    if (!loper.bezig() || loper.onderbroken() == 2)
        return;
    model.volgendesimulatie();
    // Selection and scrolling go back to the first row below the headings after each step, also
    // when the user had scrolled down.
    DrawGrid1->setRow(1);
    DrawGrid1->setTopRow(1);
    toonuitkomsten();
}

void TtrouwForm::toonuitkomsten()
{
    Label8->setText(QString::fromStdString(model.resultaattekst()));
    Label2->setText(QString::fromStdString(model.correcttekst()));
    Label3->setText(QString::fromStdString(model.percentagetekst()));
    // The texts of the headings can ask for wider columns. The settings panel has to follow before
    // the drawing, or the picture would no longer stand above the interval column.
    if (verbreedkoppen())
        paswijdteaan();
    tekenalles();
}

void TtrouwForm::afsluiten()
{
    zetinvoer(true);
    // A run stopped before its first interval leaves nothing to save, and the button stays off.
    SpeedButton4->setEnabled(!model.intervallen.empty());
    DrawGrid1->Invalidate();
}

void TtrouwForm::zetinvoer(bool aan)
{
    // The list needs its type spelled out, as the controls are of different classes and the
    // compiler cannot find a common one by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Edit4, Edit6, SpinEdit1, RVSpinEdit1})
        w->setEnabled(aan);
}

// ---- Settings ----

void TtrouwForm::zetkolommen(bool normaal, bool naarcombo)
{
    // The number of columns is set first, as the widths below address columns by index. The last
    // column takes the rest of the grid: at a width of 1000 that is 600 on the normal page and 650
    // on the other. In a very narrow window it keeps at least 1 pixel.
    DrawGrid1->setColCount(trouwkolommen(normaal));
    if (normaal) {
        // Column 2 gets its starting width only when the user changes the distribution, so a
        // resize does not undo a widening made for its heading.
        if (naarcombo)
            DrawGrid1->setColWidths(2, 100);
        DrawGrid1->setColWidths(3, 100);
        DrawGrid1->setColWidths(4, std::max(1, DrawGrid1->width() - 400));
    } else {
        DrawGrid1->setColWidths(2, 150);
        DrawGrid1->setColWidths(3, std::max(1, DrawGrid1->width() - 350));
    }
    // verbreedkoppen must stay on the left: it does work of its own, and with the operands
    // exchanged it would be skipped whenever naarcombo is true.
    if (verbreedkoppen() || naarcombo)
        paswijdteaan();
}

// Makes the settings as wide as all columns before the last. With widths of 64, 64, 100 and 100
// that is 5 + 328 = 333 pixels, unless the contents need more.
void TtrouwForm::paswijdteaan()
{
    int breedte = 5;
    for (int k = 0; k < laatstekolom(); ++k)
        breedte += DrawGrid1->ColWidths(k);
    instellingen->setFixedWidth(std::max(breedte, instellingen->minimumSizeHint().width()));
}

int TtrouwForm::laatstekolom() const { return DrawGrid1->ColCount() - 1; }

void TtrouwForm::ComboBox1Change()
{
    // No selection (-1) counts as the normal distribution too.
    const bool normaal = ComboBox1->currentIndex() != 1;
    Notebook2->setCurrentIndex(normaal ? 0 : 1);
    model.laatste = nullptr;
    zetkolommen(normaal, true);
    PaintBox3->setVisible(!normaal);
    // Comes after the page and the columns have changed, because it redraws and should meet the
    // new layout.
    wisresultaten();
}

void TtrouwForm::ComboBox3Change()
{
    // A text that is no number strictly between 0 and 100 leaves the old
    // level (the box puts it back).
    if (!ttrouwmodel::leesbetrouwbaarheid(tekstvan(ComboBox3->currentText()), model.betrouwbaarheid))
        return;
    // Stored only after the text was accepted, so the box can fall back on it later.
    niveautekst_ = ComboBox3->currentText();
    herbereken();
}

void TtrouwForm::CheckBox1Click()
{
    model.sigmabekend = CheckBox1->isChecked();
    herbereken();
    DrawGrid1->Invalidate();
}

// Used for settings that leave the run itself standing. Without intervals there is nothing to do:
// voorbereiden hands the settings to the model at the next start.
void TtrouwForm::herbereken()
{
    if (model.intervallen.empty())
        return;
    model.herbereken();
    toonuitkomsten();
}

// Called for each change that makes the samples out of date. The model is emptied first, so that
// the redraw at the end finds nothing left to show.
void TtrouwForm::wisresultaten()
{
    model.wis();
    // Nothing of the cleared run stays in sight: its counts, its title and
    // its save, as before the first start.
    for (QLabel* l : {Label8, Label2, Label3})
        l->setVisible(false);
    SpeedButton4->setEnabled(false);
    setWindowTitle(QStringLiteral("Betrouwbaarheidsintervallen"));
    tekenalles();
}

void TtrouwForm::RVSpinEdit1Change()
{
    wisresultaten();
    // The paint handler compares sizes and would not see a new proportion, so the bitmap is
    // redrawn before the repaint is asked for.
    tekenbalk();
    PaintBox3->update();
    vernieuwkansen();
}

void TtrouwForm::vernieuwkansen()
{
    const ext p = RVSpinEdit1->Value();
    Label6->setText(QString::fromStdString(getalkort(6, p)));
    // The second label is the complement: 0.35 for violet leaves 0.65 for yellow.
    Label7->setText(QString::fromStdString(getalkort(6, 1 - p)));
}

// ---- Pictures ----

ttrouwbeeld TtrouwForm::beeld()
{
    // Not const, because mu_ and sigma_ remember the last usable pair. While the user is typing, a
    // field can be empty or sigma can be 0, and the picture then keeps its former scale.
    ttrouwbeeld b;
    b.normaal = normaalpagina();
    // While a run lasts the edits are locked and the model holds their values.
    if (loper.bezig() && model.normaal()) {
        mu_ = model.verdeling.reeel1;
        sigma_ = model.verdeling.reeel2;
    } else {
        ext mu = 0, sigma = 0;
        std::string melding;
        // Both numbers are taken together or not at all: with 5 as the mean and 0 as sigma the
        // former mean stays as well.
        if (leesgetal(tekstvan(Edit4->text()), mu, melding) && leesgetal(tekstvan(Edit6->text()), sigma, melding) &&
            sigma > 0) {
            mu_ = mu;
            sigma_ = sigma;
        }
    }
    b.mu = mu_;
    b.sigma = sigma_;
    return b;
}

void TtrouwForm::tekentop()
{
    // At least 1 by 1 pixel, as a box without a size would ask for an empty bitmap; tekenbalk does
    // the same.
    tekentrouwtop(top_, std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()), model, beeld());
}

void TtrouwForm::tekenbalk()
{
    tekentrouwbalk(balk_, std::max(1, PaintBox3->width()), std::max(1, PaintBox3->height()), RVSpinEdit1->Value());
}

// The picture is composed at once, while the box and the grid are only marked for repainting.
void TtrouwForm::tekenalles()
{
    tekentop();
    PaintBox1->update();
    DrawGrid1->Invalidate();
}

QImage TtrouwForm::vensterplaatje()
{
    // The top panel, the settings and the picture, and the grid: the window.
    return grab().toImage();
}

// ---- Commands ----

void TtrouwForm::SpeedButton4Click()
{
    if (model.intervallen.empty())
        return;
    tbestandsdialoog& d = dialogform().qbxSaveDialog;
    // The dialog is shared through dialogform, so name and folder are set anew each time instead
    // of keeping those of its last use.
    d.FileName = vrijebestandsnaam("CONF");
    d.InitialDir = werkmap;
    if (!d.Execute(this))
        return;
    // The set-up made here is a temporary that lives until the save is done.
    model.maakuitkomstsetup()->bewaar(d.FileName);
}

void TtrouwForm::SpeedButton6Click()
{
    // The wait cursor covers only the making of the set-up and is taken back before the export
    // begins, since override cursors pile up and each needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<tsetup> d = model.maakuitkomstsetup();
    QApplication::restoreOverrideCursor();
    exporteernaarspreadsheet(*d, this);
}

void TtrouwForm::BitBtn4Click()
{
    // The editor is put away before the window is grabbed and comes back after printing; the two
    // calls belong together.
    verdwijneditor();
    printplaatje(vensterplaatje(), this);
    showeditor();
}

void TtrouwForm::infobuttonClick()
{
    toonhelp(trouwhelpcontext);
    // The focus goes to the group with the distribution after the help was called.
    verdelinggroep->setFocus();
}

void starttrouw(const tmodulestart& module) { startvenster<TtrouwForm>(module); }
