// The reaction-time window: set-up, the run of trials, the answers, the
// statistics grid and the result buttons.
#include "modules/generators/ui/reactieform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>


#include "charts/ui/grafiekvlak.h"
#include "core/bestandsnamen.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/ui/lopertimer.h"
#include "core/variabele.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/generators/ui/experimentscherm.h"
#include "modules/generators/ui/geheelveld.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/canvas.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {

const QColor reactiegrijs(229, 229, 229);
const QColor reactiegeel(255, 255, 151);
// Used twice: to fix the size of bitbtn1 and to work out its place in Timer1Timer. Both must use
// the same pair, or the place would be computed for a button of another size.
constexpr int reactieknopbreedte = 35, reactieknophoogte = 36;

QString rfq(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The child widgets are made first, then the signals are connected, and the timer callbacks and
// the application filter come last. Those callbacks use PaintBox1, Panel1 and bitbtn1 without a
// null test, so they may not run before this body has made them.
TreactieForm::TreactieForm(QWidget* ouder, treactietimers t)
    : Tmeetvenster(ouder, "reactieForm", "Simulaties", t)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, reactiegeel);
    setPalette(pal);
    zaaitoeval();

    QVBoxLayout* hoofd = maakkolom();
    auto* balk = new QHBoxLayout;
    SpeedButton1 = simknop(this, balk, "SpeedButton1", "Verwijder tot nog toe behaalde resultaten",
                               QStyle::SP_TrashIcon);
    SpeedButton4 = simknop(this, balk, "SpeedButton4", "Bewaren resultaat experiment", QStyle::SP_DialogSaveButton);
    maakslot(balk);
    titel = new QLabel(QStringLiteral("Reactiesnelheid"), this);
    QFont tf = titel->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    titel->setFont(tf);
    balk->addSpacing(20);
    balk->addWidget(titel);
    balk->addStretch();
    hoofd->addLayout(balk);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    auto* il = new QVBoxLayout(GroupBox1);
    il->addWidget(new QLabel(QStringLiteral("Aantal keren"), GroupBox1));
    SpinEdit1 = generatorgeheel(GroupBox1, "SpinEdit1", 1, 10000, 10);
    il->addWidget(SpinEdit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Spatiebalk"), GroupBox1);
    CheckBox1->setChecked(true);
    CheckBox1->setToolTip(QStringLiteral("Tik zo snel mogelijk op de spatiebalk na het verschijnen van de kogel."));
    CheckBox2 = new QCheckBox(QStringLiteral("Muis"), GroupBox1);
    CheckBox2->setToolTip(QStringLiteral("Klik zo snel mogelijk op de knop"));
    il->addWidget(CheckBox1);
    il->addWidget(CheckBox2);
    il->addWidget(new QLabel(QStringLiteral("Speler"), GroupBox1));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Enter in the box does not add the typed name to the list; startsimuleren adds it, after its
    // own test for doubles.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    il->addWidget(ComboBox1);
    links->addWidget(GroupBox1);

    auto* ex = new QGroupBox(QStringLiteral("Experiment"), this);
    auto* el = new QVBoxLayout(ex);
    Label1 = new QLabel(QStringLiteral("...."), ex);
    Panel1 = new QLabel(QStringLiteral("00:00:00"), ex);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette kp = Panel1->palette();
    kp.setColor(QPalette::Window, QColor(192, 192, 192));
    kp.setColor(QPalette::WindowText, Qt::red);
    Panel1->setPalette(kp);
    QFont kf = Panel1->font();
    kf.setBold(true);
    kf.setPointSize(kf.pointSize() + 8);
    Panel1->setFont(kf);
    Panel1->setMinimumHeight(40);
    OKbtn = new QPushButton(QStringLiteral("Start experiment"), ex);
    OKbtn->setObjectName(QStringLiteral("OKbtn"));
    OKbtn->setDefault(true);
    el->addWidget(Label1);
    el->addWidget(Panel1);
    el->addWidget(OKbtn);
    links->addWidget(ex);

    auto* st = new QGroupBox(QStringLiteral("Statistieken"), this);
    auto* sl = new QVBoxLayout(st);
    DrawGrid1 = maakraster(st, "DrawGrid1", 3, 4, 1, 1);
    DrawGrid1->setColWidths(0, 100);
    DrawGrid1->setColWidths(1, 80);
    DrawGrid1->setColWidths(2, 80);
    // Both scroll bars are switched off below, so the grid must fit whole: four rows with a line
    // each plus 6 pixels of frame. The width follows the same sum: columns of 100 + 80 + 80 = 260,
    // and 6 more gives the minimum of 266.
    DrawGrid1->setFixedHeight(4 * (DrawGrid1->DefaultRowHeight() + 1) + 6);
    DrawGrid1->setMinimumWidth(266);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The texts are fetched from stat and scores at the moment of painting, so after a change of
    // either an Invalidate is enough to refresh the grid. No copy of the figures is kept here.
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        const QString t = rfq(reactiecel(stat, scores.empty(), c, r));
        if (r == 0)
            p.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, t);
        else if (c == 0)
            p.drawText(rect.adjusted(10, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
        else
            p.drawText(rect.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
    };
    sl->addWidget(DrawGrid1);
    BitBtn2 = simdrukknop(st, sl, "BitBtn2", "Overzicht resultaten");
    BitBtn3 = simdrukknop(st, sl, "BitBtn3", "Data  analyse");
    links->addWidget(st);
    links->addStretch();
    midden->addLayout(links);

    auto* stage = new tgrafiekvlak(this);
    Panel2 = stage;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The margin is a fortieth of the stage width, also vertically. schikstage and Panel2Click
    // compute the same m on their own, so a change here has to be made there too.
    stage->OnPaint = [this](QPainter& p) {
        const int m = Panel2->width() / 40;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(reactiegrijs);
        p.drawRoundedRect(QRect(m, m, Panel2->width() - 2 * m, Panel2->height() - 2 * m), 12, 12);
    };
    stage->OnResize = [this] { schikstage(); };
    Panel2->installEventFilter(this);
    auto* vlak = new tgrafiekvlak(Panel2);
    PaintBox1 = vlak;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    vlak->OnPaint = [this](QPainter& p) { tekenpaintbox(p); };
    bitbtn1 = new QToolButton(Panel2);
    bitbtn1->setObjectName(QStringLiteral("bitbtn1"));
    bitbtn1->setFixedSize(reactieknopbreedte, reactieknophoogte);
    bitbtn1->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Without a focus policy a click on the stimulus leaves the keyboard focus where
    // startsimuleren put it, on the window itself.
    bitbtn1->setFocusPolicy(Qt::NoFocus);
    bitbtn1->hide();
    midden->addWidget(Panel2, 1);
    hoofd->addLayout(midden, 1);

    // There is nothing to wipe, analyse or print yet. stopsimuleren switches these four on after a
    // run and SpeedButton1Click switches them off again.
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(BitBtn7)})
        w->setEnabled(false);

    connect(OKbtn, &QPushButton::clicked, this, [this] { startsimuleren(); });
    connect(bitbtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { printclientplaatje(this); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        toonhelp(reactiehelpcontext);
        GroupBox1->setFocus();
    });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { close(); });

    // Timer1 is the wait.
    Timer1->zetinterval(100);
    // At 100 ms a tick, wachttikken counts tenths of a second: 15 ticks make a wait of about 1.5
    // seconds.
    Timer1->bijtik = [this] { Timer1Timer(); };
    // In place of an idle loop: a short timer while the stimulus is shown.
    Timer2->zetinterval(15);
    // At 15 ms this gives some 66 refreshes a second. It moves the picture and the clock text; the
    // recorded time comes from stopwatch and does not depend on this rate.
    Timer2->bijtik = [this] { toonstraal(); };
    // A filter on the application sees key events for the child controls too, before they do. Qt
    // drops the filter by itself when this window is destroyed.
    qApp->installEventFilter(this);
}

// Puts the drawing area one more margin inside the painted frame. For a stage 800 wide, m is 20:
// the frame starts at 20 and the area at 40, with a width of 720.
void TreactieForm::schikstage()
{
    const int m = Panel2->width() / 40;
    PaintBox1->setGeometry(2 * m, 2 * m, Panel2->width() - 4 * m, Panel2->height() - 4 * m);
}

void TreactieForm::tekenpaintbox(QPainter& p) const
{
    const int w = PaintBox1->width(), h = PaintBox1->height();
    TCanvas c(p);
    // The disc is asked for just in a keyboard trial whose wait is over. In a mouse trial the
    // stimulus is the widget bitbtn1, so the surface is drawn without a disc.
    tekenreactievlak(c, w, h, bezig && getoond && !muisproef, middenx, middeny, straal);
    if (bezig)
        return;
    p.setPen(Qt::black);
    const QFontMetrics fm(p.font());
    const bool spatie = CheckBox1->isChecked(), muis = CheckBox2->isChecked();
    // The instructions depend on the two ticks and on the size of the area, and appear when no run
    // is going on. drawText takes the baseline, while r.y is the top of the line, hence the added
    // ascent.
    for (const treactieregel& r : reactieaanwijzingen(spatie, muis, w, h, fm.height()))
        p.drawText(r.x, r.y + fm.ascent(), QString::fromStdString(r.tekst));
}

// With neither box ticked there is no kind of trial to choose, so the start button goes off. The
// repaint brings the instructions in line with the new ticks.
void TreactieForm::CheckBoxClick()
{
    OKbtn->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
    PaintBox1->update();
}

void TreactieForm::startsimuleren()
{
    // The button is already off in this case, but the method is public and can be called without
    // it.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked())
        return;
    bezig = true;
    // afrondenworp reads the ticks, the number of trials and the player again after each answer,
    // so these fields must stay fixed for as long as the run lasts.
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                       static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(OKbtn)})
        w->setEnabled(false);
    // The statistics start afresh with each run, whereas scores keeps the trials of earlier runs
    // until SpeedButton1Click clears it.
    stat.wis();
    const QString naam = ComboBox1->currentText();
    // The match is exact and looks at case, so "ab" and "AB" become two entries, and a second run
    // with "ab" adds nothing. An empty name is not added, but the run goes on.
    if (!naam.isEmpty() && ComboBox1->findText(naam, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        ComboBox1->addItem(naam);
    // The space bar must not reach a control while the run goes on.
    setFocus();
    startvolgendeworp();
}

// Sets up one trial: picks its kind and the centre, hides the old stimulus and starts the wait. It
// adds no score, so waarschuw can call it to do the same attempt over.
void TreactieForm::startvolgendeworp()
{
    muisproef = reactiemuisproef(CheckBox1->isChecked(), CheckBox2->isChecked());
    reactiemiddelpunt(PaintBox1->width(), PaintBox1->height(), middenx, middeny);
    bitbtn1->hide();
    tikken = 0;
    wachttikken = reactiewillekeurig(20) + 10;
    wachten = true;
    getoond = false;
    // stat.poging counts the finished trials, so before the first answer it is 0 and the label
    // reads "Poging 1".
    Label1->setText(QStringLiteral("Poging %1").arg(stat.poging + 1));
    Timer2->zetaan(false);
    Timer1->zetaan(true);
    moment = klok.nu();
    PaintBox1->update();
}

void TreactieForm::Timer1Timer()
{
    if (!wachten)
        return;
    // The test is on equality, so the stimulus comes at one tick: with wachttikken at 15, ticks 1
    // to 14 return here and the 15th goes on.
    if (++tikken != wachttikken)
        return;
    Panel1->setText(rfq(reactieklok(0)));
    // Two clocks start here: moment drives the shown time and the growth of the disc in
    // toonstraal, stopwatch gives the time that is recorded.
    moment = klok.nu();
    straal = 8;
    getoond = true;
    wachten = false;
    Timer1->zetaan(false);
    if (muisproef) {
        int32_t l = 0, b = 0;
        reactieknopplaats(PaintBox1->width(), PaintBox1->height(), reactieknopbreedte, reactieknophoogte, l, b);
        // The place is relative to PaintBox1, but the button is a child of Panel2, so the origin
        // of PaintBox1 is added.
        bitbtn1->move(PaintBox1->x() + l, PaintBox1->y() + b);
        stopwatch.Start();
        bitbtn1->show();
        bitbtn1->raise();
    } else {
        stopwatch.Start();
        // repaint draws at once, where update would wait for the event loop. The stopwatch is
        // already running, so a delayed drawing would count as reaction time.
        PaintBox1->repaint();
    }
    Timer2->zetaan(true);
}

// The tick of Timer2. The cast comes before the division, so 250 ms gives 0.25 and not 0. In a
// mouse trial just the clock text changes.
void TreactieForm::toonstraal()
{
    if (!bezig || !getoond)
        return;
    const ext seconden = static_cast<ext>(klok.nu() - moment) / 1000;
    Panel1->setText(rfq(reactieklok(seconden)));
    if (!muisproef) {
        reactieschijf(seconden, PaintBox1->width(), PaintBox1->height(), middenx, middeny, straal);
        PaintBox1->update();
    }
}

// The space bar is a right answer once the disc is shown. Pressed during the wait or in a mouse
// trial, it gives a warning and the attempt starts again with no score. Outside a run the key is
// left to others.
bool TreactieForm::spatie()
{
    if (!bezig)
        return false;
    if (getoond && !muisproef) {
        afrondenworp();
        return true;
    }
    waarschuw();
    return true;
}

void TreactieForm::waarschuw()
{
    // The timers stop before the message, since their ticks could otherwise bring up the stimulus
    // while it is still open. bezig is tested again afterwards because the state may have changed
    // in the meantime.
    Timer1->zetaan(false);
    Timer2->zetaan(false);
    wachten = false;
    TaalMessageDlg("De spatiebalk pas na verschijnen button! indrukken", "", mtWarning, mbOK);
    if (bezig)
        startvolgendeworp();
}

void TreactieForm::BitBtn1Click()
{
    // afrondenworp makes no test of its own: its callers must see to it that a run is on and the
    // stimulus is shown.
    if (bezig && getoond)
        afrondenworp();
}

// An answer by a press in the margin outside the frame. For a stage 800 wide the frame covers x
// from 20 to 779, so a press at x = 10 ends the trial and one at 400 does nothing here.
void TreactieForm::Panel2Click(const QPoint& p)
{
    const int m = Panel2->width() / 40;
    const QRect kader(m, m, Panel2->width() - 2 * m, Panel2->height() - 2 * m);
    if (bezig && getoond && !kader.contains(p))
        afrondenworp();
}

void TreactieForm::afrondenworp()
{
    // The stopwatch stops before any bookkeeping, so the work below is not part of the measured
    // time. Clearing getoond makes a second press for the same stimulus count for nothing.
    stopwatch.Stop();
    Timer2->zetaan(false);
    getoond = false;
    treactiescore s;
    // Milliseconds become seconds as a real number: 312 gives 0.312.
    s.duur = static_cast<ext>(stopwatch.verstrekenms()) / 1000;
    s.muis = muisproef;
    s.gemengd = CheckBox1->isChecked() && CheckBox2->isChecked();
    s.speler = ComboBox1->currentText().toStdString();
    // stat takes the score first, because the next line moves s away and leaves it without its
    // contents.
    stat.voegtoe(s);
    scores.push_back(std::move(s));
    bitbtn1->hide();
    DrawGrid1->Invalidate();
    PaintBox1->update();
    // The trial just added is already counted, so with 10 asked for the run ends right after the
    // tenth answer. bezig goes down before the message, so keys pressed while it is open are no
    // longer answers.
    if (stat.poging >= SpinEdit1->value()) {
        bezig = false;
        TaalMessageDlg("Klaar met experiment\n\r", "", mtInformation, mbOK);
        stopsimuleren();
    } else {
        startvolgendeworp();
    }
}

void TreactieForm::stopsimuleren()
{
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                       static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(OKbtn), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(BitBtn7)})
        w->setEnabled(true);
    bezig = false;
    wachten = false;
    getoond = false;
    Timer1->zetaan(false);
    Timer2->zetaan(false);
    bitbtn1->hide();
    PaintBox1->update();
}

// Builds a new data set from scores at each call, so it covers all runs since the last wipe.
std::unique_ptr<tsetup> TreactieForm::vertaalexperiment() const { return maakreactieresultaat(scores); }

void TreactieForm::bewaarexperiment()
{
    // resultaat keeps the new set, also when the dialog is cancelled and nothing is written.
    resultaat = vertaalexperiment();
    tbestandsdialoog& d = dialogform().qbxSaveDialog;
    d.FileName = vrijebestandsnaam("REAC");
    d.InitialDir = werkmap;
    if (d.Execute(this))
        resultaat->bewaar(d.FileName);
}

void TreactieForm::SpeedButton4Click() { bewaarexperiment(); }

void TreactieForm::BitBtn4Click()
{
    openexperimentanalyse(this, neemresultaat(resultaat, vertaalexperiment()), 0, 2,
                          {nullptr, "Duur", "Type", "Speler ", "Muis/Button", "Speler"});
}

void TreactieForm::BitBtn3Click()
{
    toonexperimentdata(this, neemresultaat(resultaat, vertaalexperiment()), true);
}

// scores and stat are wiped together because the grid draws from both. With no scores left the
// result buttons go off, and the list of players is emptied too.
void TreactieForm::SpeedButton1Click()
{
    scores.clear();
    stat.wis();
    Label1->setText(QStringLiteral("...."));
    Panel1->setText(QStringLiteral("00:00:00"));
    DrawGrid1->Invalidate();
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(BitBtn7)})
        w->setEnabled(false);
    ComboBox1->clear();
}

bool TreactieForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel2 && e->type() == QEvent::MouseButtonPress) {
        Panel2Click(static_cast<QMouseEvent*>(e)->position().toPoint());
        // The press is looked at but passed on, so Panel2 still gets it.
        return false;
    }
    const QKeyEvent* k = experimentspatie(this, o, e);
    // During a run the key event is swallowed even when it does not count as a press; otherwise a
    // focused control could still act on it. Outside a run it passes on unchanged.
    if (!k || !bezig)
        return false;
    // Seen before any control, so the space bar never presses a button.
    if (experimentaanslag(k))
        spatie();
    return true;
}

void TreactieForm::changeEvent(QEvent* e)
{
    TshoweditForm::changeEvent(e);
    // When the window loses the activation the wait stands still, so no stimulus comes up while
    // the player is in another window.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        Timer1->zetaan(false);
}

void startreactie(const tmodulestart& module) { startvenster<TreactieForm>(module); }
