// The memory window: set-up, a game's words, the results grid and the
// results buttons.
#include "modules/generators/ui/geheugenform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <fstream>

#include "charts/ui/grafiekvlak.h"
#include "core/base/codepage.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/ui/lopertimer.h"
#include "core/variabele.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/overdracht.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/modulevenster.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/geheugenwoorden.h"
#include "modules/generators/metronoom.h"
#include "modules/generators/ui/experimentscherm.h"
#include "modules/generators/ui/geheelveld.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "shell/base/overdracht.h"

namespace {

const char* const ghwoordentonen = "Woorden tonen";

void ghmelding(const std::string& t) { TaalMessageDlg(t, "", mtCustom, mbOK); }

} // namespace

// Builds the controls and their connections but starts no game: prepareform must still run before
// the window is used. The grids get their text from `spel` through the draw and edit handlers, so
// a change in `spel` shows once the grid is drawn again.
Tgeheugenform::Tgeheugenform(QWidget* ouder, std::unique_ptr<ttikbron> timer1)
    : TshoweditForm(ouder), Timer1(simtimer(std::move(timer1)))
{
    zetmodulevenster(this, "geheugenform", "Memory");

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 2, 4, 4);
    auto* balk = new QHBoxLayout;
    BitBtn6 = simknop(this, balk, "BitBtn6", "Opnieuw beginnen", QStyle::SP_BrowserReload);
    uitvoer = simknop(this, balk, "uitvoer", "Uitvoer", QStyle::SP_FileDialogDetailedView);
    editorbutton = simknop(this, balk, "editorbutton", "Opdracht", QStyle::SP_FileDialogContentsView);
    editorbutton->setCheckable(true);
    OKBtn = simknop(this, balk, "OKBtn", "Verlaten", QStyle::SP_DialogCloseButton);
    balk->addSpacing(20);
    // The step bar.
    BitBtn1 = simdrukknop(this, balk, "BitBtn1", "Start");
    const char* const staptekst[] = {ghwoordentonen, "Woorden opschrijven", "Woorden controleren / Resultaten invoeren"};
    for (int i = 0; i < 3; ++i) {
        balk->addWidget(new QLabel(QStringLiteral(" > "), this));
        stappen[i] = new QLabel(QString::fromUtf8(staptekst[i]), this);
        // Without this a label does not paint its background, and the colour from kleurstap would
        // not show.
        stappen[i]->setAutoFillBackground(true);
        stappen[i]->setMargin(4);
        balk->addWidget(stappen[i]);
    }
    balk->addStretch();
    hoofd->addLayout(balk);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* inst = new QGroupBox(QStringLiteral("Instellingen"), this);
    auto* il = new QVBoxLayout(inst);
    il->addWidget(new QLabel(QStringLiteral("Aantal woordjes"), inst));
    RVSpinEdit1 = new TRVSpinEdit(inst);
    RVSpinEdit1->setObjectName(QStringLiteral("RVSpinEdit1"));
    RVSpinEdit1->setMinValue(3);
    RVSpinEdit1->setMaxValue(1000);
    RVSpinEdit1->setIncrement(1);
    RVSpinEdit1->setIntegerValue(true);
    RVSpinEdit1->setValue(15);
    il->addWidget(RVSpinEdit1);
    il->addWidget(new QLabel(QStringLiteral("Toontijd per woord"), inst));
    auto* tl = new QHBoxLayout;
    RVSpinEdit2 = new TRVSpinEdit(inst);
    RVSpinEdit2->setObjectName(QStringLiteral("RVSpinEdit2"));
    RVSpinEdit2->setMinValue(0.04L);
    RVSpinEdit2->setMaxValue(3);
    RVSpinEdit2->setIncrement(0.1L);
    RVSpinEdit2->setIntegerValue(false);
    RVSpinEdit2->setDigits(2);
    RVSpinEdit2->setDecimalSeparator(systeemdecimaalteken);
    RVSpinEdit2->setValue(1.0L);
    tl->addWidget(RVSpinEdit2);
    tl->addWidget(new QLabel(QStringLiteral("seconde"), inst));
    il->addLayout(tl);
    links->addWidget(inst);

    modusgroep = new QGroupBox(QStringLiteral("Spel spelen"), this);
    auto* ml = new QVBoxLayout(modusgroep);
    RadioGroup1 = new QButtonGroup(modusgroep);
    const char* const modi[] = {"Individueel", "Met klas", "Anoniem"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(modi[i]), modusgroep);
        // The id is cast to tgeheugenmodus in RadioGroup1Click, so the order of `modi` must follow
        // that enum.
        RadioGroup1->addButton(r, i);
        ml->addWidget(r);
    }
    RadioGroup1->button(0)->setChecked(true);
    links->addWidget(modusgroep);

    GroupBox1 = new QGroupBox(QStringLiteral("Deelnemers"), this);
    auto* dl = new QVBoxLayout(GroupBox1);
    DrawGrid2 = maakraster(GroupBox1, "DrawGrid2", 3, 2, 1, 0);
    DrawGrid2->setColWidths(0, 40);
    DrawGrid2->setColWidths(1, 110);
    DrawGrid2->setColWidths(2, 60);
    DrawGrid2->setMinimumHeight(120);
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        const QString t = QString::fromStdString(spel.speltekst(c, r));
        p.drawText(rect.adjusted(2, 0, -5, 0), (r == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, t);
    };
    dl->addWidget(DrawGrid2);
    notebook = new QStackedWidget(GroupBox1);
    auto* namen = new QWidget(notebook);
    auto* nl = new QVBoxLayout(namen);
    nl->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(namen);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(QStringLiteral("Naam1\nNaam2"));
    nl->addWidget(Memo1);
    auto* nb = new QHBoxLayout;
    Label4 = new QLabel(namen);
    nb->addWidget(Label4);
    nb->addStretch();
    auto* openen = simknop(namen, nb, "openen", "Openen tekst bestand", QStyle::SP_DialogOpenButton);
    openen->setEnabled(false); // no action of its own
    BitBtn10 = simknop(namen, nb, "BitBtn10", "Opslaan tekst bestand", QStyle::SP_DialogSaveButton);
    nl->addLayout(nb);
    // Page 0 holds the names and page 1 the number of participants; RadioGroup1Click picks by that
    // index.
    notebook->addWidget(namen);
    auto* anoniem = new QWidget(notebook);
    auto* al = new QVBoxLayout(anoniem);
    al->addWidget(new QLabel(QStringLiteral("Aantal deelnemers"), anoniem));
    SpinEdit1 = generatorgeheel(anoniem, "SpinEdit1", 1, 10000, 30);
    al->addWidget(SpinEdit1);
    al->addStretch();
    notebook->addWidget(anoniem);
    dl->addWidget(notebook);
    links->addWidget(GroupBox1, 3);

    auto* res = new QGroupBox(QStringLiteral("Resultaten"), this);
    auto* rl = new QHBoxLayout(res);
    SpeedButton7 = simknop(res, rl, "SpeedButton7", "Frequentietabel", QStyle::SP_FileDialogListView);
    SpeedButton3 = simknop(res, rl, "SpeedButton3", "Histogram", QStyle::SP_FileDialogDetailedView);
    BitBtn15 = simknop(res, rl, "BitBtn15", "Kentallen", QStyle::SP_FileDialogInfoView);
    BitBtn7 = simknop(res, rl, "BitBtn7", "Dotplot", QStyle::SP_DialogYesButton);
    BitBtn5 = simdrukknop(res, rl, "BitBtn5", "Data analyse");
    BitBtn2 = simdrukknop(res, rl, "BitBtn2", "t-test");
    links->addWidget(res);
    links->addStretch(1);
    midden->addLayout(links);

    auto* rechts = new QVBoxLayout;
    auto* vlak = new tgrafiekvlak(this);
    PaintBox1 = vlak;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(300, 200);
    vlak->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, beeld.Image()); };
    vlak->OnResize = [this] { toonwoord(); };
    rechts->addWidget(PaintBox1, 3);
    DrawGrid1 = maakraster(this, "DrawGrid1", {.breedte = 110});
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        const QString t = QString::fromStdString(spel.celtekst(c, r));
        if (r == 0)
            p.drawText(rect, Qt::AlignCenter, t);
        else if (c == 0 && spel.modus == geheugenklas)
            p.drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
        else
            p.drawText(rect.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, t);
    };
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& mag) {
        // The count typed in the cell being left is taken before the options change for the new
        // one.
        bevestigcel();
        DrawGrid1SelectCell(c, r, mag);
    };
    DrawGrid1->OnGetEditText = [this](int c, int r, QString& v) {
        v = QString::fromStdString(spel.bewerktekst(c, r));
    };
    // A count is taken as a whole when the typing ends, never half-typed.
    DrawGrid1->OnSetEditText = [this](int c, int r, const QString& v) { getypt_ = {c, r, v.toStdString(), true}; };
    DrawGrid1->OnKeyPress = [this](QChar& toets) {
        if (toets == QChar(u'\r'))
            bevestigcel();
        else if (toets == QChar(char16_t(27)) && getypt_.open) {
            // Escape: what was typed goes, the stored count shows again.
            getypt_.open = false;
            DrawGrid1->InplaceEditor()->setText(QString::fromStdString(spel.bewerktekst(getypt_.kolom, getypt_.rij)));
        }
    };
    // Enter also ends the edit, so bevestigcel can be called twice for one count; the second call
    // finds `getypt_.open` false and returns.
    connect(DrawGrid1->InplaceEditor(), &QLineEdit::editingFinished, this, [this] { bevestigcel(); });
    rechts->addWidget(DrawGrid1, 2);
    midden->addLayout(rechts, 1);
    hoofd->addLayout(midden, 1);

    // Enter belongs to the results grid (it confirms a count), never to a
    // button of the window: no button is the dialog's default.
    geenstandaardknoppen(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { beginopnieuw(); });
    connect(uitvoer, &QToolButton::clicked, this, [this] { printclientplaatje(this); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] {
        tbestandsdialoog d;
        d.soort = tbestandsdialoog::opslaan;
        d.naam = "SaveDialog1";
        d.filter = "Tekstbestanden (*.txt)|*.txt";
        d.standaardextensie = "txt";
        d.vraagoverschrijven = true;
        if (!d.Execute(this))
            return;
        // Binary, so that the line end written below stays exactly CR LF; the names are converted
        // to the code page first.
        std::ofstream f(d.FileName, std::ios::binary);
        const QStringList regels = Memo1->toPlainText().split('\n');
        for (const QString& r : regels)
            f << utf8naarcp(r.toStdString()) << "\r\n";
        // A file that could not be opened leaves the stream failed and the writes without effect,
        // so this test catches that too.
        if (!f)
            TaalMessageDlg("Het bestand " + d.FileName + " kon niet worden opgeslagen.", "", mtWarning, mbOK);
    });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { grafiek(venster::frequentietabel, "Frequentietabel"); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { grafiek(venster::histogram, "Histogram"); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { grafiek(venster::kentallen, "Kentallen"); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { grafiek(venster::dotplot, "Dotplot"); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    Timer1->bijtik = [this] { Timer1Timer(); };
}

Tgeheugenform::~Tgeheugenform()
{
    // The editor loses the focus as the grid goes; nothing is taken then.
    DrawGrid1->InplaceEditor()->disconnect(this);
    // No tick may reach a window being taken down, and `huidigesetup` may not keep pointing at
    // results that go with it.
    Timer1->zetaan(false);
    losresultaat(resultaat.get());
}

// Readies the window for a first game. Seeding comes before BitBtn1Click can draw words, and
// `bewerkbaar` is set before beginopnieuw arranges the grids.
void Tgeheugenform::prepareform()
{
    zeteditorknoppen(editorbutton);
    RVSpinEdit2->setValue(1.0L);
    zaaitoeval();
    spel.bewerkbaar = true;
    beginopnieuw();
    Memo1Change();
    GroupBox1->setVisible(spel.modus != geheugenindividueel);
    setWindowState(Qt::WindowMaximized);
}

// The rounded value of the spin box serves both as the number of words drawn and as the highest
// count bevestigcel accepts.
int32_t Tgeheugenform::aantalwoordjes() const
{
    return rondaf(RVSpinEdit1->Value());
}

// Step 0 to 2 turns green and the others take the button colour; -1 matches none, so beginopnieuw
// uses it to put out all three.
void Tgeheugenform::kleurstap(int stap)
{
    for (int i = 0; i < 3; ++i) {
        QPalette p = stappen[i]->palette();
        p.setColor(QPalette::Window, i == stap ? QColor(0, 255, 0) : palette().color(QPalette::Button));
        stappen[i]->setPalette(p);
    }
}

void Tgeheugenform::schikroosters()
{
    DrawGrid1->setColCount(spel.kolommen());
    DrawGrid1->setRowCount(spel.rijen());
    // One row for the heading and one for each game, but at least 2: no games gives 2 rows, three
    // games give 4.
    DrawGrid2->setRowCount(std::max<int>(static_cast<int>(spel.klasspellen.size()) + 1, 2));
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tgeheugenform::BitBtn1Click()
{
    // Taken first, while `bewerkbaar` is not yet cleared; after that the grid is closed to typing
    // while the words are shown.
    bevestigcel();
    kleurstap(0);
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(RVSpinEdit1),
                       static_cast<QWidget*>(RVSpinEdit2), static_cast<QWidget*>(modusgroep),
                       static_cast<QWidget*>(Memo1)})
        w->setEnabled(false);
    spel.bewerkbaar = false;
    DrawGrid1->setOptions(DrawGrid1->Options() & ~goEditing);
    const ext tijd = RVSpinEdit2->Value();
    Timer1->zetinterval(rondaf(tijd * 1000));
    const int32_t n = aantalwoordjes();
    spel.startspel(n, tijd);
    schikroosters();
    // An individual game puts the cursor in the last row, the other modes in the first below the
    // heading, if there is one.
    if (spel.modus == geheugenindividueel)
        DrawGrid1->FocusCell(1, spel.rijen() - 1);
    else if (spel.rijen() > 1)
        DrawGrid1->FocusCell(1, 1);
    woorden = trekwoorden(n);
    breedstewoord = 0;
    // Measured in Arial 15, the font in which toonwoord later lays out all the words together; a
    // change of one must be made in both.
    TCanvas meter;
    meter.Font.Name = "Arial";
    meter.Font.Size = 15;
    for (int32_t w : woorden)
        breedstewoord = std::max(breedstewoord, meter.TextWidth(woordenlijst()[w]));
    // The first word is drawn here and not by a tick, so n words take n ticks: with 15 words at 1
    // second, the fifteenth tick ends the showing after 15 seconds.
    Timer1->zetaan(true);
    getoond = 0;
    toonwoord();
}

// A tick moves to the next word while there is one. With 3 words, ticks 1 and 2 show the indexes 1
// and 2; tick 3 finds that 3 is not below 3 and goes on to the writing and checking steps.
void Tgeheugenform::Timer1Timer()
{
    ++getoond;
    if (getoond < static_cast<int32_t>(woorden.size())) {
        toonwoord();
        return;
    }
    // Stopped before the message below, so that no tick can come in while it waits for an answer.
    Timer1->zetaan(false);
    kleurstap(1);
    // -2 blanks the picture while the words are written down from memory; after the message, -1
    // shows them all for checking.
    getoond = -2;
    toonwoord();
    spel.bewerkbaar = true;
    ghmelding("Schrijf de woorden op die je je kunt herinneren.");
    kleurstap(2);
    getoond = -1;
    toonwoord();
    DrawGrid1->setOptions(DrawGrid1->Options() | goEditing);
    // The mode and the names are not in this list and stay locked until beginopnieuw frees them,
    // so a next game keeps the same names.
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(RVSpinEdit1),
                       static_cast<QWidget*>(RVSpinEdit2)})
        w->setEnabled(true);
}

// Draws the whole picture anew from `getoond`: 0 or more is the index in `woorden` of a single
// word, -1 means all words together, and -2 leaves it white. The drawing goes into `beeld`; the
// paint handler copies that to the screen later.
void Tgeheugenform::toonwoord()
{
    const int w = std::max(PaintBox1->width(), 1), h = std::max(PaintBox1->height(), 1);
    TCanvas& c = wisexperimentbeeld(beeld, w, h);
    c.Font.Name = "Arial";
    c.Font.Color = clBlack;
    const auto& lijst = woordenlijst();
    if (getoond >= 0 && getoond < static_cast<int32_t>(woorden.size())) {
        c.Font.Size = 30;
        const std::string t = lijst[woorden[getoond]];
        // The word is centred across and its line ends at mid-height. The height of "h" serves for
        // all words, so they appear at the same level.
        c.TextOut((w - c.TextWidth(t)) / 2, h / 2 - c.TextHeight("h"), t);
    } else if (getoond == -1 && !woorden.empty()) {
        c.Font.Size = 15;
        const std::vector<QPoint> plaatsen =
            geheugenwoordplaatsen(w, h, c.TextHeight("h") + 5, woorden.size(), breedstewoord);
        for (size_t i = 0; i < woorden.size(); ++i)
            c.TextOut(plaatsen[i].x(), plaatsen[i].y(), lijst[woorden[i]]);
    }
    PaintBox1->update();
}

// Takes the count that the grid's edit handler keeps in `getypt_`. It is called by Enter, by the
// end of an edit, by a move to another cell and before a start or an analysis, and returns at once
// when nothing is open.
void Tgeheugenform::bevestigcel()
{
    if (!getypt_.open)
        return;
    // Closed first: the message takes the focus, which ends the edit again.
    getypt_.open = false;
    // The cell comes from the typing and not from the grid's cursor, which may already have moved
    // on.
    const int kolom = getypt_.kolom, rij = getypt_.rij;
    if (!spel.magbewerken(kolom, rij))
        return;
    const int32_t maximum = aantalwoordjes();
    int32_t w = 0;
    std::string fout;
    // With 15 words, 0 and 15 are accepted, 16 gets the second message, and text that does not
    // read as a whole number gets the first.
    if (!experimentleesgeheel(getypt_.tekst, w))
        fout = "Typ hier een geheel getal.";
    else if (w < 0 || w > maximum)
        fout = "Kies een getal van 0 tot en met " + std::to_string(maximum) + ".";
    if (fout.empty()) {
        spel.zetcel(kolom, rij, getypt_.tekst, maximum);
    } else {
        // The editor shows the count in force again.
        if (DrawGrid1->EditorShowing() && DrawGrid1->Col() == kolom && DrawGrid1->Row() == rij)
            DrawGrid1->InplaceEditor()->setText(QString::fromStdString(spel.bewerktekst(kolom, rij)));
        TaalMessageDlg(fout, "", mtWarning, mbOK);
    }
    DrawGrid1->InvalidateCell(kolom, rij);
}

void Tgeheugenform::DrawGrid1SelectCell(int kolom, int rij, bool& mag)
{
    mag = true;
    // The editor opens only where a count may be typed.
    TGridOptions o = DrawGrid1->Options();
    // goEditing holds for the whole grid, so it is set again for the cell that is being selected.
    o = spel.magbewerken(kolom, rij) ? (o | goEditing) : (o & ~goEditing);
    DrawGrid1->setOptions(o);
}

void Tgeheugenform::RadioGroup1Click(int modus)
{
    Timer1->zetaan(false);
    const auto m = static_cast<tgeheugenmodus>(modus);
    // A click on the mode in force keeps the results; a change of mode starts over through
    // beginopnieuw.
    if (m != spel.modus) {
        spel.zetmodus(m, SpinEdit1->value());
        if (m == geheugenklas)
            spel.leesnamen(Memo1->toPlainText().toStdString());
        beginopnieuw();
    }
    GroupBox1->setVisible(m != geheugenindividueel);
    notebook->setCurrentIndex(m == geheugenanoniem ? 1 : 0);
    Memo1Change();
}

void Tgeheugenform::Memo1Change()
{
    if (spel.modus != geheugenklas)
        return;
    spel.leesnamen(Memo1->toPlainText().toStdString());
    Label4->setText(QStringLiteral("Number of players %1").arg(spel.deelnemers.size()));
    schikroosters();
}

void Tgeheugenform::SpinEdit1Change()
{
    // A change in another mode needs no action, because zetmodus is given the value of the spin
    // box when the mode changes.
    if (spel.modus != geheugenanoniem)
        return;
    spel.zetaantaldeelnemers(SpinEdit1->value());
    schikroosters();
}

void Tgeheugenform::beginopnieuw()
{
    // A showing under way is broken off first; otherwise later ticks would count on from -2 and
    // end in the message to write the words down.
    Timer1->zetaan(false);
    spel.beginopnieuw(SpinEdit1->value());
    if (spel.modus == geheugenklas)
        spel.leesnamen(Memo1->toPlainText().toStdString());
    woorden.clear();
    getoond = -2;
    schikroosters();
    modusgroep->setEnabled(true);
    Memo1->setEnabled(true);
    BitBtn1->setEnabled(true);
    RVSpinEdit1->setEnabled(true);
    RVSpinEdit2->setEnabled(true);
    kleurstap(-1);
    toonwoord();
}

// Builds `resultaat` from the game as it stands now and tells whether it may be used. Two records
// are refused with a message and leave `resultaat` null; three are enough. Callers go on only
// after true, as they dereference or hand over the result.
bool Tgeheugenform::resultaatklaar()
{
    bevestigcel();
    neemresultaat(resultaat, spel.vertaalexperiment());
    if (resultaat->personen->Count() < 3) {
        resultaat.reset();
        ghmelding("Te weinig waarnemingen");
        return false;
    }
    resultaat->wisextremen();
    return true;
}

void Tgeheugenform::BitBtn5Click()
{
    if (!resultaatklaar())
        return;
    tdatabladknoppen k;
    k.openenmogelijk = false;
    k.sluit = true;
    // `std::move` offers the results to the data sheet; nothing here uses `resultaat` after it,
    // and the next button press builds them anew.
    toonindatablad(this, std::move(resultaat), k);
    DrawGrid1->Invalidate();
}

// Opens the window `welk` on the variable "Goed" of freshly built results. That variable must
// exist in what vertaalexperiment makes, since the index found is used directly.
void Tgeheugenform::grafiek(const char* welk, const char* naam)
{
    if (!resultaatklaar())
        return;
    tsetup& d = *resultaat;
    tvariabele* goed = (*d.variabelen)[d.variabelen->zoekvariabele("Goed")];
    d.bepaalextremen(*goed);
    // On leaving, the previous data set becomes current before the results are freed, so
    // `huidigesetup` does not point at freed memory. The results therefore last no longer than the
    // call of openvenster.
    struct tterug {
        Tgeheugenform* f;
        tsetup* vorige;
        ~tterug()
        {
            huidigesetup = vorige;
            f->resultaat.reset();
        }
    } terug{this, huidigesetup};
    huidigesetup = &d;
    tvenstervraag v;
    v.ouder = this;
    v.setup = &d;
    v.naam = naam;
    v.variabele = goed;
    v.variabelen = {goed};
    v.vastekeuze = true;
    v.gesplitst = false;
    // Compared as a string, since comparing char pointers would compare addresses. The histogram
    // and the frequency table get a classing of their own; the other two windows keep the default
    // of `v`.
    if (std::string(welk) == venster::histogram) {
        v.indeling = staafindeling(*goed);
        v.tag = 1;
        isstaafdiagram = true;
    } else if (std::string(welk) == venster::frequentietabel) {
        v.indeling = indelingvoorgrafiek(*goed);
    }
    openvenster(welk, v);
}

void Tgeheugenform::BitBtn2Click()
{
    bevestigcel();
    // Takes its figures from `spel` directly, without building `resultaat`. Four observations are
    // refused, five are enough.
    const tgeheugentoets t = spel.toetsinvoer();
    if (t.n < 5) {
        ghmelding("Te weinig waarnemingen");
        return;
    }
    toverdracht w;
    w.ouder = this;
    w.teksten["mu0"] = "7";
    w.getallen["n"] = t.n;
    // Mean and sd go over as text with 2 decimals, so the rounded values are what the test
    // receives: 6.666 arrives as 6.67.
    w.teksten["gemiddelde"] = getalmetdecimalen(2, t.gemiddelde);
    w.teksten["sd"] = getalmetdecimalen(2, t.sd);
    openoverdracht(overdracht::ttoets, w, "t-toets");
}

// koppelexperimenten registers this starter under 5012.
void startgeheugen(const tmodulestart& module) { startvenster<Tgeheugenform>(module); }
