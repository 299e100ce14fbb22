// The page "Simulatie" of the regression-lines window: its controls, the
// runner, a step, the drawing, the mouse on the x values and the
// "Presentatie" of the samples in the chart windows and the data sheet.
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/setup.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/overdracht.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/gedeeld/stapwachtrij.h"
#include "modules/gedeeld/ui/resultaatvenster.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptgedeeld.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace {

// Draws sample after sample from a regression model and shows how the estimated lines vary around
// the true one. The runner loper calls volgendestap, which has simulatie draw a sample and then
// updates picture, labels and table. The picture has two layers: simulatiebitmap with the model
// and the grey earlier lines, and simulatieoverlay with the x markers and the newest sample. A
// change of model or size rebuilds both through hertekensimulatie. The x values can be dragged
// while no run is busy, and presentatie hands the collected estimates to the result windows.
constexpr int simpaneelhoogte = 106;
constexpr int simlinkerpaneel = 233;
constexpr int simrijhoogte = 20;
// One width for each of the eight columns; the column count and the loop that sets the widths use
// the same eight and have to change along with it.
constexpr int simkolombreedtes[] = {39, 82, 83, 78, 88, 64, 64, 64};
constexpr TColor simdonkergroen = 0x008000;
constexpr int simstaafhelp = 1550;
constexpr int simklassen = 25;

// Stap turns the timer off and waits for "Volgende"; Normaal every second,
// Snel every 10 ms; no catch-up and no keys; Start makes the first sample.
tloperrij simulatierij()
{
    tloperrij r = stapwachtrij(1000, 10, ttoetsen::geen);
    r.alleentijdensrun = true;
    return r;
}

QPushButton* simknop(QWidget* ouder, const char* tekst, const char* hint)
{
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    // A null hint leaves the button without a tool tip, as for editorbutton3.
    if (hint)
        k->setToolTip(QString::fromUtf8(hint));
    return k;
}

} // namespace

void TregresptForm::bouwsimulatiepagina()
{
    const auto [kolom, paneel] = regrpagina(TabSheet2, simpaneelhoogte);
    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(6, 2, 6, 2);

    // The edits start from the values in simulatie, so controls and model agree before the first
    // change. Index 0 is beta0, 1 is beta1 and 2 is sigma, as the handlers below store them.
    const tregrmodelgroep model = regrmodelgroep(paneel, simulatie.beta0, simulatie.beta1, simulatie.sigma);
    PaintBox7 = model.formule;
    PaintBox8 = model.labels[0];
    PaintBox9 = model.labels[1];
    PaintBox10 = model.labels[2];
    RVSpinEdit5 = model.edits[0];
    RVSpinEdit6 = model.edits[1];
    RVSpinEdit7 = model.edits[2];
    rij->addWidget(model.groep);

    auto* geschat = new QGroupBox(QStringLiteral("Geschatte regressielijn"), paneel);
    auto* gk = new QGridLayout(geschat);
    gk->setContentsMargins(6, 2, 6, 2);
    gk->setVerticalSpacing(1);
    Label17 = new QLabel(QStringLiteral("y = b0+b1x"), geschat);
    Label19 = new QLabel(QString::fromUtf8("Correlatiecoëfficiënt"), geschat);
    Label42 = new QLabel(geschat);
    regrvastelabel(Label17, "y = -000.0000 + -000.0000 x");
    regrvastelabel(Label19, "Correlatie coëfficient = -0.0000");
    regrvastelabel(Label42, "0.0000");
    // There is no estimate to show yet; the start of a run makes the label visible.
    Label42->hide();
    gk->addWidget(Label17, 0, 0, 1, 2);
    gk->addWidget(Label19, 1, 0, 1, 2);
    gk->addWidget(new QLabel(QString::fromUtf8("R²"), geschat), 2, 0);
    gk->addWidget(Label42, 2, 1, Qt::AlignLeft);
    gk->setColumnStretch(1, 1);
    rij->addWidget(geschat);

    auto* rechts = new QVBoxLayout;
    loperbalk = new tloperbalk(paneel);
    rechts->addWidget(loperbalk);
    auto* werkbalk = new QHBoxLayout;
    wisbutton = simknop(paneel, "Schoon", "Schoon");
    BitBtn1 = simknop(paneel, "Uitvoer", "Uitvoer");
    BitBtn2 = simknop(paneel, "Info", "Info");
    editorbutton3 = simknop(paneel, "Opdracht", nullptr);
    BitBtn3 = simknop(paneel, "Help", "Help");
    BitBtn5 = simknop(paneel, "Sluiten", "Sluiten");
    for (QPushButton* k : {wisbutton, BitBtn1, BitBtn2, editorbutton3, BitBtn3, BitBtn5})
        werkbalk->addWidget(k);
    werkbalk->addStretch(1);
    rechts->addLayout(werkbalk);
    rechts->addStretch(1);
    rij->addLayout(rechts, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, TabSheet2);
    kolom->addWidget(splitter, 1);
    auto* links = new QWidget(splitter);
    links->setMinimumWidth(80);
    auto* lk = new QVBoxLayout(links);
    lk->setContentsMargins(2, 2, 2, 2);
    DrawGrid1 = new TDrawGrid(links);
    DrawGrid1->setColCount(8);
    DrawGrid1->setFixedCols(0);
    DrawGrid1->setFixedRows(1);
    // This is the starting length; volgendestap lengthens the table when groeitabel reports that
    // more rows are needed.
    DrawGrid1->setRowCount(simulatie.tabelrijen);
    DrawGrid1->setDefaultRowHeight(simrijhoogte);
    for (int k = 0; k < 8; ++k)
        DrawGrid1->setColWidths(k, simkolombreedtes[k]);
    DrawGrid1->setOptions(DrawGrid1->Options() | goRowSelect);
    DrawGrid1->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekensimulatiecel(k, r, rect, p);
    };
    lk->addWidget(DrawGrid1, 1);
    auto* presentatiegroep = new QGroupBox(QStringLiteral("Presentatie "), links);
    auto* pk = new QGridLayout(presentatiegroep);
    SpeedButton7 = simknop(presentatiegroep, "Staafdiagram", "Staafdiagram");
    SpeedButton8 = simknop(presentatiegroep, "Frequentie-tabel", "Frequentie-tabel");
    BitBtn15 = simknop(presentatiegroep, "Centrummaten", "Centrummaten");
    BitBtn16 = simknop(presentatiegroep, "Data analyse", "Data analyse");
    pk->setVerticalSpacing(2);
    for (int i = 0; QPushButton* k : {SpeedButton7, SpeedButton8, BitBtn15, BitBtn16})
        pk->addWidget(k, i++, 0);
    lk->addWidget(presentatiegroep);
    PaintBox2 = new tgrafiekvlak(splitter);
    // Its paint covers it whole: what lies beneath is not painted first.
    PaintBox2->setAttribute(Qt::WA_OpaquePaintEvent);
    splitter->addWidget(links);
    splitter->addWidget(PaintBox2);
    // Extra width goes to the picture, as only the right part has a stretch factor.
    splitter->setStretchFactor(1, 1);
    // Qt treats the sizes as proportions when their sum differs from the real width, so the 1000
    // need not be exact.
    splitter->setSizes({simlinkerpaneel, 1000});

    voegpaginatoe(paginasimulatie, TabSheet2, editorbutton3);

    // Must come after loperbalk is made, because maakloper couples the new runner to it.
    maakloper(std::make_unique<tlopertimer>());

    regrbijspin(RVSpinEdit5, this, [this] {
        simulatie.beta0 = regrspinwaarde(*RVSpinEdit5);
        hertekensimulatie();
    });
    regrbijspin(RVSpinEdit6, this, [this] {
        simulatie.beta1 = regrspinwaarde(*RVSpinEdit6);
        hertekensimulatie();
    });
    regrbijspin(RVSpinEdit7, this, [this] {
        const ext s = regrspinwaarde(*RVSpinEdit7);
        if (s > 0) {
            simulatie.sigma = s;
            hertekensimulatie();
        }
    });
    // A sigma of 0 or less is not taken: said when the field is left, which
    // then shows the sigma in force again.
    connect(RVSpinEdit7, &QAbstractSpinBox::editingFinished, this, [this] {
        // Returns when the value is usable, when it already equals the sigma in force, or when it
        // was not the user who left the field.
        if (RVSpinEdit7->Value() > 0 || simulatie.sigma == RVSpinEdit7->Value() || !RVSpinEdit7->doordegebruikerverlaten())
            return;
        // The old value goes back before the message opens, so if the dialog takes the focus and
        // editingFinished fires again, the first tests return and no second message appears.
        RVSpinEdit7->setValue(simulatie.sigma);
        TaalMessageDlg("Kies sigma>0", "", mtWarning, mbOK);
    });
    // The samples are cleared before the redraw, so that the new picture starts from an empty
    // simulation; the table is then repainted from the same state.
    connect(wisbutton, &QPushButton::clicked, this, [this] {
        simulatie.wis();
        hertekensimulatie();
        Label17->setText(QStringLiteral("y = a x + b"));
        Label42->clear();
        DrawGrid1->Invalidate();
    });
    // simulatiebeeld first adds the grey lines that still wait, so the output does not depend on
    // the last repaint. The markers and newest sample of the overlay are not part of it.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { printplaatje(simulatiebeeld(), this); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // Each button gets its place in the list as tag, 0 to 3, captured by value. The switch in
    // presentatie depends on this order.
    int tag = 0;
    for (QPushButton* k : {SpeedButton7, SpeedButton8, BitBtn15, BitBtn16}) {
        connect(k, &QPushButton::clicked, this, [this, tag] { presentatie(tag); });
        ++tag;
    }
    // The layers go on from bottom to top: white, the picture, then the transparent overlay. The
    // white also covers what a bitmap smaller than the box would leave open, which the opaque
    // attribute requires.
    PaintBox2->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox2->rect(), Qt::white);
        p.drawImage(0, 0, simulatiebeeld());
        p.drawImage(0, 0, simulatieoverlay);
    };
    PaintBox2->OnResize = [this] {
        if (simulatiebitmap.Width() != PaintBox2->width() || simulatiebitmap.Height() != PaintBox2->height())
            preparerenform();
    };
    PaintBox2->OnMouseDown = [this](QMouseEvent* e) { simulatiemuisneer(e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { simulatiemuisbeweeg(e); };
    PaintBox2->OnMouseUp = [this](QMouseEvent*) { simulatiemuisop(); };
}

// Makes a runner on the given tick source and clock and replaces the one before it. The callbacks
// are in place before the bar is coupled, so the bar never gets a runner without them.
void TregresptForm::maakloper(std::unique_ptr<ttikbron> timer, const tmsklok& klok)
{
    loper = std::make_unique<tloper>(simulatierij(), std::move(timer), klok);
    loper->volgendestap = [this](bool) { volgendestap(); };
    // A run starts without old samples, and the model edits stay disabled until afsluiten, so all
    // samples of one run come from the same model.
    loper->voorbereiden = [this] {
        simulatie.wis();
        hertekensimulatie();
        Label42->show();
        zetmodeledits(false);
        DrawGrid1->Invalidate();
        return true;
    };
    loper->afsluiten = [this] { zetmodeledits(true); };
    // A faster speed chosen during a run makes a sample at once.
    loper->snelheidgewijzigd = [this] {
        // At speed 0 the next sample waits for the user, so a change to that speed draws nothing.
        if (loper->snelheid() != 0)
            volgendestap();
    };
    loperbalk->koppel(*loper);
}

void TregresptForm::zetmodeledits(bool aan)
{
    for (TRVSpinEdit* e : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7})
        e->setEnabled(aan);
}

// Brings bitmap, overlay and coordinate area to the size of the box. These must all be done before
// hertekensimulatie, which draws on each of them.
void TregresptForm::legsimulatieuit()
{
    const int w = PaintBox2->width(), h = PaintBox2->height();
    simulatiebitmap.SetSize(w, h);
    // An image of width or height 0 is null and cannot be painted on, so a box that has no size
    // yet gets at least one pixel.
    simulatieoverlay = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    simulatie.zetxwaarden();
    const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without a known screen 96 dots per inch is used.
    const ext dpix = scherm ? scherm->logicalDotsPerInchX() : 96;
    const ext dpiy = scherm ? scherm->logicalDotsPerInchY() : 96;
    simulatie.vlak.zetafmeting(w, h, dpix, dpiy);
    hertekensimulatie();
}

// Rebuilds both layers from the model and the edits. The table and labels are left alone, so a
// caller that clears the samples has to refresh those itself.
void TregresptForm::hertekensimulatie()
{
    // The y range follows the model, so every line and marker is drawn anew
    // on it and the grey lines kept by their pixels go.
    simulatie.pasvlakaan();
    tekensimulatie(simulatiebitmap.Canvas(), simulatie);
    simulatiegrijs.wis();
    // The kept grey lines have just been dropped, so simulatiebeeld has nothing left to add.
    simulatiemodelbedekt = false;
    simulatieoverlay.fill(Qt::transparent);
    {
        QPainter p(&simulatieoverlay);
        TCanvas c(p);
        // The -1 says that no marker is selected.
        tekenxmarkers(c, simulatie, regrspinwaarde(*RVSpinEdit5), regrspinwaarde(*RVSpinEdit6),
                      regrspinwaarde(*RVSpinEdit7), -1, simdonkergroen);
    }
    PaintBox2->update();
}

// Clears the whole overlay before it draws the markers, so the previous sample vanishes from it as
// well. geselecteerd is the index of the marker being dragged, or -1 for none.
void TregresptForm::teken2(int geselecteerd)
{
    simulatieoverlay.fill(Qt::transparent);
    {
        QPainter p(&simulatieoverlay);
        TCanvas c(p);
        tekenxmarkers(c, simulatie, regrspinwaarde(*RVSpinEdit5), regrspinwaarde(*RVSpinEdit6),
                      regrspinwaarde(*RVSpinEdit7), geselecteerd, clLime);
    }
    PaintBox2->update();
}

void TregresptForm::volgendestap()
{
    // The line is used until the end of this step and may refer to data inside simulatie, so no
    // other sample should be drawn or cleared in between.
    const tlijn& l = simulatie.trekmonster();
    teken2(-1);
    {
        // teken2 comes before this because it wipes the overlay. Its painter has ended by now,
        // which is needed since an image takes one painter at a time.
        QPainter p(&simulatieoverlay);
        TCanvas c(p);
        tekenmonster(c, simulatie, l);
    }
    regrlabeltekst(Label17, tlijnensimulatie::label17(l));
    regrlabeltekst(Label19, tlijnensimulatie::label19(l));
    regrlabeltekst(Label42, tlijnensimulatie::label42(l));
    // The grey line goes into the picture, and the model line back on top,
    // when the picture is shown, not once per sample.
    simulatiegrijs.bewaar(simulatie, l);
    simulatiemodelbedekt = true;
    // The row count grows before the row is selected, otherwise the newest sample could fall
    // outside the table.
    if (simulatie.groeitabel())
        DrawGrid1->setRowCount(simulatie.tabelrijen);
    DrawGrid1->Invalidate();
    const int n = static_cast<int>(simulatie.lijnen.size());
    // Row 0 is the heading, so sample n stands in row n: after the fifth sample row 5 is selected,
    // provided the table has at least six rows.
    if (n > 0 && n < DrawGrid1->RowCount())
        DrawGrid1->setRow(n);
    PaintBox2->update();
}

// Returns the lower layer, first adding the waiting grey lines and the model line. At a step of 10
// ms several samples can pass before one repaint, and their lines are then added in one go. The
// reference points to the live bitmap, so it should be used before the next redraw.
const QImage& TregresptForm::simulatiebeeld()
{
    if (simulatiemodelbedekt) {
        simulatiegrijs.tekenbewaarde(simulatiebitmap.Canvas(), simulatie);
        tekenmodellijn(simulatiebitmap.Canvas(), simulatie);
        simulatiemodelbedekt = false;
    }
    return simulatiebitmap.Image();
}

void TregresptForm::tekensimulatiecel(int kolom, int rij, const QRect& r, QPainter& p)
{
    p.setPen(palette().color(QPalette::Text));
    if (rij == 0) {
        std::string hoofd, onder;
        tlijnensimulatie::kopcel1(kolom, hoofd, onder);
        const QString h = QString::fromStdString(hoofd);
        const QFontMetrics fm(p.font());
        const int b = fm.horizontalAdvance(h);
        // The main text is centred and the lower text follows directly after it. In a cell from 0
        // to 82 with a main text 20 wide, the main text starts at 31 and the lower one at 51, 5
        // pixels further down.
        const int midden = r.left() + r.width() / 2;
        p.drawText(midden - b / 2, r.top() + 2 + fm.ascent(), h);
        if (!onder.empty()) {
            QFont klein = p.font();
            // The lower text is 2 points smaller, but at least 5: 8 becomes 6 and 6 becomes 5. A
            // font set in pixels reports -1, and the limit then gives 5 instead of an invalid
            // size.
            klein.setPointSizeF(std::max(5.0, klein.pointSizeF() - 2));
            p.setFont(klein);
            p.drawText(midden + b / 2, r.top() + 7 + QFontMetrics(klein).ascent(), QString::fromStdString(onder));
        }
        return;
    }
    const QString t = QString::fromStdString(simulatie.geefcel1(kolom, rij));
    // The right margin of 4 pixels keeps the numbers clear of the next column.
    if (!t.isEmpty())
        p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, t);
}

void TregresptForm::simulatiemuisneer(QMouseEvent* e)
{
    // The x values stay fixed during a run, so that its samples share the same x values.
    if (loper->bezig())
        return;
    PaintBox2->unsetCursor();
    const int X = e->position().toPoint().x();
    const bool links = e->button() == Qt::LeftButton;
    if (e->button() == Qt::RightButton || (links && (e->modifiers() & Qt::ControlModifier))) {
        simulatie.klikrechts(X);
        teken2(-1);
    } else if (links) {
        int index = -1;
        int32_t kolom = 0;
        // zoekpunt2 fills index and kolom when it finds a marker at X. They are stored as the
        // start of the drag, and slepen tells the move handler that one is going on.
        slepen = simulatie.zoekpunt2(X, index, kolom);
        if (slepen) {
            xsleepindex = index;
            xsleepkolom = kolom;
            teken2(index);
        }
    }
}

void TregresptForm::simulatiemuisbeweeg(QMouseEvent* e)
{
    if (loper->bezig())
        return;
    const int X = e->position().toPoint().x();
    // slepen is shared with the mouse of the scatter page, so xsleepindex is tested too; it is -1
    // when no x value is held here.
    if (slepen && xsleepindex >= 0) {
        // A move that is purely vertical leaves the column the same, and then nothing is moved or
        // redrawn.
        if (X != xsleepkolom) {
            simulatie.verplaats(xsleepindex, X);
            xsleepkolom = X;
            teken2(xsleepindex);
        }
        return;
    }
    int index = -1;
    int32_t kolom = 0;
    // With no drag going on, the cursor shows whether there is an x value here to take hold of.
    if (simulatie.zoekpunt2(X, index, kolom))
        PaintBox2->setCursor(Qt::SplitHCursor);
    else
        PaintBox2->unsetCursor();
}

// Ends the drag without a redraw, so the selected marker keeps its colour until the overlay is
// next drawn.
void TregresptForm::simulatiemuisop()
{
    slepen = false;
    xsleepindex = -1;
}

// Gives toonresultaatvenster the number of samples and two functions: one that makes the data set
// and one that prepares the chosen view of it. The tag comes from the button order on the page.
void TregresptForm::presentatie(int tag)
{
    toonresultaatvenster(
        this, static_cast<int32_t>(simulatie.lijnen.size()), [this] { return simulatie.maakdataset(); },
        [this, tag](tsetup& d, tvenstervraag& vraag, const std::string& experimenten) {
            isstaafdiagram = true;
            // Variables 0 and 1 of the data set are used as b0 and b1, so maakdataset has to
            // supply at least these two in this order.
            tvariabele* b0 = d.variabelen->Items(0);
            tvariabele* b1 = d.variabelen->Items(1);
            d.bepaalextremen(*b0);
            b0->indeling->variabele = b0;
            b0->indeling->keuze = 0;
            // The variable, choice and number of classes are filled in before maakgrenzen is
            // called on the same indeling.
            b0->indeling->vast->klassen = simklassen;
            b0->indeling->maakgrenzen();
            switch (tag) {
            case 0:
            case 1:
                // Tags 0 and 1 share this call; the comparison is true for the bar chart and false
                // for the frequency table.
                openstaafoffrequentie(vraag, *b0, tag == 0, simstaafhelp, experimenten);
                break;
            case 2:
                vraag.naam = "Centrummaten";
                vraag.variabelen = {b0, b1};
                vraag.variabele = b1;
                vraag.knoptekst = "Variabele";
                openvenster(venster::kentallen, vraag);
                break;
            // Tag 3 ends up here: the extremes determined above are wiped first, and then the
            // whole set goes to the data sheet, with opening switched off.
            default: {
                d.wisextremen();
                tdatabladknoppen k;
                k.openenmogelijk = false;
                k.sluit = true;
                toonindatablad(this, d, k);
                break;
            }
            }
        });
}
