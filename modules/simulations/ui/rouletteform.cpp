// The roulette window: its controls, the players' rows with their bars, the
// betting table and the run of spins.
#include "modules/simulations/ui/rouletteform.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

namespace {

// Columns of a player's row in the players' panel.
constexpr int roulettevorm_radiox = 6, roulettevorm_radiob = 92;
// Each column starts a few pixels past the end of the one before it: the kind of bet ends at 102 +
// 150 = 252 and the stake starts at 260, the stake ends at 350 and the capital starts at 358, and
// the capital ends at 458, short of the bars at 470. Widening one column means moving every column
// after it.
constexpr int roulettevorm_soortx = 102, roulettevorm_soortb = 150;
constexpr int roulettevorm_inzetx = 260, roulettevorm_inzetb = 90;
constexpr int roulettevorm_bezitx = 358, roulettevorm_bezitb = 100;
constexpr int roulettevorm_balkx = 470;
// Width of one cell of the betting table without its grid line; code that adds up cells has to
// count 43 for each.
constexpr int roulettevorm_cel = 42;
// Upper limit of what can be typed in a player's row. A capital can still grow past it during a
// run, and toonbezit then raises the limit of that edit.
constexpr int roulettevorm_maxbedrag = 1000000;

// The range has to be set before the value: a new spin box runs from 0 to 99 and would cut a
// starting value of 300 back to 99.
QSpinBox* roulettevorm_spin(QWidget* ouder, int min, int max, int stap, int waarde)
{
    auto* s = new tgetalspin(ouder);
    s->setRange(min, max);
    s->setSingleStep(stap);
    s->setValue(waarde);
    return s;
}

// The bar is a plain frame whose colour comes from its palette, so without the automatic
// background fill the colour set by zetbalk would not be painted. It starts hidden and appears
// once toonspeler has given it a width.
QFrame* roulettevorm_balk(QWidget* ouder, const char* naam)
{
    auto* f = new QFrame(ouder);
    f->setObjectName(QString::fromLatin1(naam));
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

} // namespace

tloperrij rouletterij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 3;
    // A tick spins whenever the pause state allows; the step itself does
    // nothing outside a run.
    r.tikregel = ttikregel::lopend;
    r.deactiverenstopttimer = true;
    r.eerstestap = true;
    return r;
}

// The model gets its starting values before the controls are built, because maakspelers copies
// each player's kind of bet, stake and capital from it into the row.
Tshowrouletteform::Tshowrouletteform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "showrouletteform", "Simulaties", rouletterij(), std::move(timer), klok)
{
    zaaitoeval();
    model.willekeurig();
    // The double zero takes part only when a profile is active and its selbol_nul is off; without
    // a profile the wheel has a single zero.
    model.dubbelnul = actiefprofiel ? !actiefprofiel->selbol_nul : false;
    maakschermen();
    loper.voorbereiden = [this] { return bijstart(); };
    loper.volgendestap = [this](bool) { volgendestap(); };
    loper.afsluiten = [this] { bijstop(); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    Panel6->setVisible(model.dubbelnul);
    for (int32_t p = 1; p <= roulettespelers; ++p)
        ComboBox1Change(p);
    // The loop above makes each player current in turn and ends at the last one, so player 1 is
    // chosen again here. Checking the button from code does not emit clicked, hence the explicit
    // call to the handler.
    radio[1]->setChecked(true);
    RadioButton1Click(1);
    toonsimvenster(this, 1280, 740);
}


// Builds the window from top to bottom: wheel, betting table and amounts side by side, then the
// bank's row, then the players' panel. The last two share one column of the layout, so the bank's
// bar and the players' bars start at the same x.
void Tshowrouletteform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Roulette", 4);
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", okbutton, "okbutton", "Sluiten");

    auto* boven = new QHBoxLayout;
    kolom->addLayout(boven);
    auto* worp = new QGroupBox(QStringLiteral("Wiel"), this);
    auto* wg = new QGridLayout(worp);
    wg->addWidget(new QLabel(QStringLiteral("Gegooid: "), worp), 0, 0);
    Label15 = new QLabel(worp);
    Label15->setObjectName(QStringLiteral("Label15"));
    QFont groot = Label15->font();
    groot.setBold(true);
    groot.setPointSizeF(groot.pointSizeF() + 4);
    Label15->setFont(groot);
    Label15->setMinimumWidth(40);
    wg->addWidget(Label15, 0, 1);
    auto* nullen = new QHBoxLayout;
    // The pairs hold the addresses of the member pointers, so one loop can create both zero panels
    // and store each in its own member.
    for (auto [paneel, tekst] : {std::pair{&Panel5, "0"}, std::pair{&Panel6, "00"}}) {
        *paneel = new QLabel(QString::fromLatin1(tekst), worp);
        (*paneel)->setAlignment(Qt::AlignCenter);
        (*paneel)->setFixedSize(44, 30);
        (*paneel)->setFont(groot);
        zetpaneel(*paneel, false);
        nullen->addWidget(*paneel);
    }
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel6->setObjectName(QStringLiteral("Panel6"));
    nullen->addStretch(1);
    wg->addLayout(nullen, 1, 0, 1, 2);
    wg->addWidget(new QLabel(QStringLiteral("Aantal worpen"), worp), 2, 0);
    Label14 = new QLabel(QStringLiteral("..."), worp);
    Label14->setObjectName(QStringLiteral("Label14"));
    wg->addWidget(Label14, 2, 1);
    boven->addWidget(worp);

    // The table holds only 1 to 36, as 12 columns of 3 rows; zero and double zero have their own
    // panels beside the wheel result.
    DrawGrid2 = simrooster(this, "DrawGrid2", {12, 3, 0, 0, roulettevorm_cel, 30});
    // Each cell takes one extra pixel for its grid line and the whole gets 5 more: 12 * 43 + 5 =
    // 521 wide and 3 * 31 + 5 = 98 high.
    simroosterinbeeld(DrawGrid2, 12 * (roulettevorm_cel + 1) + 5, 3 * 31 + 5);
    boven->addWidget(DrawGrid2, 0, Qt::AlignVCenter);

    auto* bedragen = new QGroupBox(QStringLiteral("Bedragen"), this);
    auto* bg = new QGridLayout(bedragen);
    bg->addWidget(new QLabel(QStringLiteral("Bezit"), bedragen), 0, 0);
    // These two amounts are only a source for the fill button: changing them has no effect on the
    // players until BitBtn1Click reads them.
    SpinEdit21 = roulettevorm_spin(bedragen, 0, 100000, 100, 300);
    SpinEdit21->setObjectName(QStringLiteral("SpinEdit21"));
    bg->addWidget(SpinEdit21, 0, 1);
    bg->addWidget(new QLabel(QStringLiteral("Inzet"), bedragen), 1, 0);
    SpinEdit22 = roulettevorm_spin(bedragen, roulettemininzet, 100000, 10, 10);
    SpinEdit22->setObjectName(QStringLiteral("SpinEdit22"));
    bg->addWidget(SpinEdit22, 1, 1);
    bitbtn1 = new QToolButton(bedragen);
    bitbtn1->setObjectName(QStringLiteral("bitbtn1"));
    bitbtn1->setText(QStringLiteral("Vul"));
    bg->addWidget(bitbtn1, 0, 2);
    wisbutton = new QToolButton(bedragen);
    wisbutton->setObjectName(QStringLiteral("wisbutton"));
    wisbutton->setText(QStringLiteral("Schoon"));
    bg->addWidget(wisbutton, 1, 2);
    boven->addWidget(bedragen);
    boven->addStretch(1);

    bankrij = new QWidget(this);
    bankrij->setFixedHeight(30);
    auto* bl = new QLabel(QStringLiteral("Bankwinst"), bankrij);
    bl->setFont(groot);
    // The caption covers the columns for player and kind of bet together, 102 + 150 - 6 = 246
    // pixels, as the bank has neither. Its total then lands in the capital column.
    bl->setGeometry(roulettevorm_radiox, 2, roulettevorm_soortx + roulettevorm_soortb - roulettevorm_radiox, 26);
    Label0 = new QLabel(QStringLiteral("0"), bankrij);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->setFont(groot);
    Label0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label0->setGeometry(roulettevorm_bezitx, 2, roulettevorm_bezitb, 26);
    Shape0 = roulettevorm_balk(bankrij, "Shape0");
    kolom->addWidget(bankrij);

    spelerpaneel = new QWidget(this);
    spelerpaneel->setObjectName(QStringLiteral("spelerpaneel"));
    spelerpaneel->setFocusPolicy(Qt::StrongFocus);
    kolom->addWidget(spelerpaneel, 1);
    maakspelers();

    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(okbutton, &QToolButton::clicked, this, [this] { close(); });
    connect(bitbtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    DrawGrid2->OnClick = [this] { DrawGrid2Click(); };
    // The cell colour depends on whether a run is going on. While the closing message is up the
    // run may already count as stopped, so eindmelding_ keeps the run's colours on the table until
    // it is answered.
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        // The number also indexes getoond, which has room for 0 to 36.
        const int32_t n = roulettecelnummer(c, r);
        QColor grond = Qt::white, tekst = Qt::black;
        switch (roulettecel(n, loper.bezig() || eindmelding_, model.laatste, getoond[n])) {
        case troulettecel::laatste:
            grond = QColor(0x00, 0xFF, 0x00);
            break;
        case troulettecel::gedekt:
            grond = QColor(0xFF, 0x00, 0xFF);
            tekst = Qt::white;
            break;
        case troulettecel::gewoon:
            break;
        }
        p.fillRect(rect, grond);
        p.setPen(tekst);
        simceltekst(p, rect, std::to_string(n), tsimuitlijning::midden, 0, 2);
    };
}

// The row controls get no layout and no position here; FormResize places them by hand. Their
// starting values are set before the signals are connected, so building a row does not run the
// change handlers.
void Tshowrouletteform::maakspelers()
{
    for (auto [tekst, x, b] : {std::tuple{"Soort inzet", roulettevorm_soortx, roulettevorm_soortb},
                               std::tuple{"Inzet", roulettevorm_inzetx, roulettevorm_inzetb},
                               std::tuple{"Bezit", roulettevorm_bezitx, roulettevorm_bezitb}}) {
        auto* l = new QLabel(QString::fromUtf8(tekst), spelerpaneel);
        l->setGeometry(x, 0, b, 18);
    }
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        const QString nr = QString::number(p);
        radio[p] = new QRadioButton(QStringLiteral("Speler %1").arg(p), spelerpaneel);
        radio[p]->setObjectName(QStringLiteral("RadioButton") + nr);
        soortlijst[p] = new QComboBox(spelerpaneel);
        soortlijst[p]->setObjectName(QStringLiteral("ComboBox") + nr);
        for (int32_t s = 0; s < roulettesoorten; ++s)
            soortlijst[p]->addItem(QString::fromStdString(roulettesoorttekst(s)));
        soortlijst[p]->setCurrentIndex(model.soort[p]);
        inzetedit[p] = roulettevorm_spin(spelerpaneel, roulettemininzet, roulettevorm_maxbedrag, 10, static_cast<int>(model.inzet[p]));
        inzetedit[p]->setObjectName(QStringLiteral("inzet") + nr);
        bezitedit[p] = roulettevorm_spin(spelerpaneel, 0, roulettevorm_maxbedrag, 100, static_cast<int>(model.saldo[p]));
        bezitedit[p]->setObjectName(QStringLiteral("bezit") + nr);
        balk[p] = roulettevorm_balk(spelerpaneel, ("Shape" + std::to_string(p)).c_str());
        // This label starts at the same x as the bar and takes its place once the player has no
        // capital left.
        uitlabel[p] = new QLabel(spelerpaneel);
        uitlabel[p]->hide();
        // The casts give the list a single element type, which the loop needs because the four
        // controls are of different classes.
        for (QWidget* w : {static_cast<QWidget*>(radio[p]), static_cast<QWidget*>(soortlijst[p]),
                           static_cast<QWidget*>(inzetedit[p]), static_cast<QWidget*>(bezitedit[p])}) {
            // The player's number travels with the control as a property, so one event filter can
            // serve all the rows.
            w->setProperty("speler", p);
            w->installEventFilter(this);
        }
        connect(radio[p], &QRadioButton::clicked, this, [this, p] { RadioButton1Click(p); });
        // The handlers of the lists and edits stay out while zetten_ is set, so that a value
        // written by code is not taken for a choice by the user.
        connect(soortlijst[p], &QComboBox::currentIndexChanged, this, [this, p](int) {
            if (!zetten_)
                ComboBox1Change(p);
        });
        connect(inzetedit[p], &QSpinBox::valueChanged, this, [this, p](int) {
            if (!zetten_)
                SpinEdit2Change(p);
        });
        connect(bezitedit[p], &QSpinBox::valueChanged, this, [this, p](int) {
            if (!zetten_)
                SpinEdit1Change(p);
        });
    }
    radio[1]->setChecked(true);
}

bool Tshowrouletteform::eventFilter(QObject* object, QEvent* event)
{
    // Entering any control of a player's row makes that player current.
    if (event->type() == QEvent::FocusIn) {
        // An object without this property gives an invalid value and is passed over; a player who
        // is already current causes no redraw.
        const QVariant p = object->property("speler");
        if (p.isValid() && p.toInt() != huidig) {
            huidig = p.toInt();
            // This only moves the mark, since clicked is not emitted for it; the covered numbers
            // are therefore renewed separately.
            radio[huidig]->setChecked(true);
            zetspeler(huidig);
            DrawGrid2->Invalidate();
        }
    }
    // The focus event is only watched, not consumed, so the control still gets it.
    return TshoweditForm::eventFilter(object, event);
}

int32_t Tshowrouletteform::balklinks() const { return roulettevorm_balkx; }

void Tshowrouletteform::prepareform()
{
    zeteditor();
    FormResize();
}

void Tshowrouletteform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    FormResize();
}

void Tshowrouletteform::FormResize()
{
    // A resize can arrive before the controls exist, and then there is nothing to place.
    if (!spelerpaneel)
        return;
    // The panel is divided into 21 units: one on top for the column captions and two for each of
    // the ten players. The lower bound of 1 keeps the row height above zero in a very low window.
    const int h = std::max(1, spelerpaneel->height() / 21);
    // Controls keep their natural height where two row units give room.
    const int ch = std::min(std::max(h, 24), std::max(2 * h - 2, h));
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        // Player p starts at unit 2p - 1, moved up by half of what the control is taller than a
        // unit. With a panel 420 high, h is 20 and ch is 24, so player 1 lies at 20 - 2 = 18, just
        // below the captions, and player 2 at 60 - 2 = 58.
        const int y = (2 * p - 1) * h - (ch - h) / 2;
        radio[p]->setGeometry(roulettevorm_radiox, y, roulettevorm_radiob, ch);
        soortlijst[p]->setGeometry(roulettevorm_soortx, y, roulettevorm_soortb, ch);
        inzetedit[p]->setGeometry(roulettevorm_inzetx, y, roulettevorm_inzetb, ch);
        bezitedit[p]->setGeometry(roulettevorm_bezitx, y, roulettevorm_bezitb, ch);
        // The place of the row is kept so that toonspeler can redraw a bar after a spin without a
        // new layout.
        balky_[p] = y;
        balkh_[p] = ch;
        uitlabel[p]->setGeometry(roulettevorm_balkx, y, 300, ch);
        uitlabel[p]->setVisible(model.saldo[p] == 0);
    }
    // The bank's row has a fixed height, so its bar does not follow the units of the panel.
    balky_[0] = 2;
    balkh_[0] = 26;
    // The scale follows from the window width and the left edge of the bars measured in the
    // window. It must be renewed before the loop below, which turns every capital into a width
    // with it.
    balkschaal = roulettebalkschaal(width(), spelerpaneel->x() + balklinks());
    for (int32_t i = 0; i <= roulettespelers; ++i)
        toonspeler(i);
    zetspeler(huidig);
    DrawGrid2->Invalidate();
}

// Sets colour and place only; whether the bar is visible is left to the caller. The width is at
// least 1, so a zero or negative width never reaches the frame.
void Tshowrouletteform::zetbalk(QFrame* f, int32_t y, int32_t breedte, int32_t hoogte, bool rood)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, rood ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0xFF, 0x00));
    f->setPalette(pal);
    f->setGeometry(balklinks(), y, std::max(breedte, 1), hoogte);
}

void Tshowrouletteform::zetpaneel(QLabel* paneel, bool gegooid)
{
    paneel->setStyleSheet(gegooid ? QStringLiteral("background:#00FF00; color:white; border:1px solid gray;")
                                  : QStringLiteral("background:white; color:black; border:1px solid gray;"));
}

// Copies a capital from the model to its edit. The guard has to cover both the maximum and the
// value, since lowering the maximum can change the value too; otherwise SpinEdit1Change would run
// and write the shown amount back to the model.
void Tshowrouletteform::toonbezit(int32_t p)
{
    QSpinBox* s = bezitedit[p];
    // The edit holds an int while the model counts in 64 bits. A capital of 3000000000 is shown as
    // 2147483647, and the model keeps the real amount.
    const int64_t b = std::clamp<int64_t>(model.saldo[p], 0, INT32_MAX);
    zetten_ = true;
    // A capital won above the edit's range is shown as it is, not cut back.
    s->setMaximum(static_cast<int>(std::max<int64_t>(roulettevorm_maxbedrag, b)));
    s->setValue(static_cast<int>(b));
    zetten_ = false;
}

// Index 0 is the bank, which has a label instead of an edit and may go negative; 1 and up are the
// players. An index outside that range is ignored.
void Tshowrouletteform::toonspeler(int32_t i)
{
    if (i < 0 || i > roulettespelers)
        return;
    const int64_t b = model.saldo[i];
    QFrame* f = i == 0 ? Shape0 : balk[i];
    const int32_t breedte = roulettebalkbreedte(b, balkschaal, i == 0);
    if (i == 0) {
        Label0->setText(QString::number(b));
        // A loss of the bank gives a red bar and a gain a green one. At exactly zero the bar is
        // hidden, so its colour does not show.
        zetbalk(f, balky_[0], breedte, balkh_[0], b <= 0);
        f->setVisible(b != 0 && breedte > 0);
        return;
    }
    toonbezit(i);
    zetbalk(f, balky_[i], breedte, balkh_[i], false);
    f->setVisible(b > 0 && breedte > 0);
    if (b > 0) {
        uitlabel[i]->hide();
    } else {
        uitlabel[i]->setText(QString::fromStdString(roulettenatekst(model.failliet[i])));
        // The text needs a recorded bankruptcy as well: a player whose capital was merely set to 0
        // has no spin to report, and the row stays empty.
        uitlabel[i]->setVisible(model.failliet[i] >= 1);
    }
}

// Rebuilds the covered numbers from nothing, so that none of the previous player's remain. It does
// not repaint the table; the callers invalidate it themselves.
void Tshowrouletteform::zetspeler(int32_t p)
{
    getoond.fill(false);
    for (int32_t k : roulettegedekt(model.soort[p], model.getal[p]))
        getoond[k] = true;
}

void Tshowrouletteform::DrawGrid2Click()
{
    // Numbers run down each column of three: column 4, row 1 gives 3 * 4 + 1 + 1 = 14. A column or
    // row of -1 can fall below 1 and is refused by the test that follows.
    const int32_t n = 3 * DrawGrid2->Col() + DrawGrid2->Row() + 1;
    if (n < 1 || n > 36)
        return;
    // The clicked number is translated for the player's present kind of bet before it is stored.
    // ComboBox1Change then renews the covered numbers, the hint and the table.
    model.getal[huidig] = bepaaleerste(model.soort[huidig], n);
    ComboBox1Change(huidig);
}

void Tshowrouletteform::RadioButton1Click(int32_t p)
{
    huidig = p;
    zetspeler(p);
    DrawGrid2->Invalidate();
}

void Tshowrouletteform::ComboBox1Change(int32_t p)
{
    huidig = p;
    radio[p]->setChecked(true);
    // A list without a selection reports -1, which becomes kind 0 here.
    model.soort[p] = std::clamp(soortlijst[p]->currentIndex(), 0, roulettesoorten - 1);
    zetspeler(p);
    radio[p]->setToolTip(QString::fromStdString(roulettehint(model.soort[p], model.getal[p])));
    DrawGrid2->Invalidate();
}

void Tshowrouletteform::SpinEdit2Change(int32_t p)
{
    huidig = p;
    zetspeler(p);
    model.inzet[p] = inzetedit[p]->value();
    DrawGrid2->Invalidate();
}

void Tshowrouletteform::SpinEdit1Change(int32_t p)
{
    huidig = p;
    model.saldo[p] = bezitedit[p]->value();
    // toonspeler writes the capital back to the edit that was just changed; zetten_ keeps that
    // from calling this handler again.
    toonspeler(p);
    DrawGrid2->Invalidate();
}

void Tshowrouletteform::BitBtn1Click()
{
    model.vul(SpinEdit21->value(), SpinEdit22->value());
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        // Without the guard SpinEdit2Change would run for each row and leave another player
        // current. The capitals need no guard here, as toonspeler reaches them through toonbezit.
        zetten_ = true;
        inzetedit[p]->setValue(SpinEdit22->value());
        zetten_ = false;
        uitlabel[p]->hide();
        toonspeler(p);
    }
}

void Tshowrouletteform::wisbuttonClick()
{
    BitBtn1Click();
    model.worpen = 0;
    Label14->setText(QStringLiteral("..."));
    model.saldo[0] = 0;
    toonspeler(0);
    FormResize();
}

// ---- The run ----

bool Tshowrouletteform::bijstart()
{
    // A refused field cancels the start before the model or the row controls have been touched.
    if (!leesvelden(this))
        return false;
    model.start();
    // During a run the model owns stakes and capitals, so their edits are locked. The lists with
    // kinds of bets stay open, and a player can change to another bet between spins.
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        inzetedit[p]->setEnabled(false);
        bezitedit[p]->setEnabled(false);
    }
    bitbtn1->setEnabled(false);
    return true;
}

void Tshowrouletteform::volgendestap()
{
    if (!loper.bezig())
        return;
    const int32_t x = model.draai();
    // A double zero comes back as a code of its own, so it has to be turned into text separately.
    Label15->setText(x == roulettedubbelnul ? QStringLiteral("00") : QString::number(x));
    DrawGrid2->Invalidate();
    zetpaneel(Panel5, x == 0);
    if (model.dubbelnul)
        zetpaneel(Panel6, x == roulettedubbelnul);
    Label14->setText(QString::number(model.worpen));
    for (int32_t p = 0; p <= roulettespelers; ++p)
        toonspeler(p);
    // The test comes after all rows have been redrawn, so the last spin and its bars are on screen
    // before the run is ended.
    if (model.actief == 0)
        afsluitensimulatie();
}

// Ends a run, whether it was stopped early or no player is left. The controls are unlocked first,
// and only an ended game goes on to the message.
void Tshowrouletteform::bijstop()
{
    model.bezig = false;
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        inzetedit[p]->setEnabled(true);
        bezitedit[p]->setEnabled(true);
    }
    bitbtn1->setEnabled(true);
    if (model.actievespelers() == 0) {
        // The game ends while its last spin is shown: the run's table stays
        // until the message is answered.
        eindmelding_ = true;
        DrawGrid2->Invalidate();
        const int antwoord =
            TaalMessageDlg(rouletteeindtekst(model.worpen), "", mtInformation, mbOK);
        eindmelding_ = false;
        DrawGrid2->Invalidate();
        // With OK a new game is filled in from the two amounts and the bank and spin count go back
        // to zero; this waits until after the message, whose text uses the count. Another answer
        // closes the window.
        if (antwoord == mrOk) {
            BitBtn1Click();
            model.saldo[0] = 0;
            model.worpen = 0;
            Label14->setText(QStringLiteral("..."));
            FormResize();
        } else {
            close();
        }
    }
    // Returns to the player whose button is checked and repaints the table, now without the
    // colours of the run.
    for (int32_t p = 1; p <= roulettespelers; ++p)
        if (radio[p]->isChecked())
            RadioButton1Click(p);
}

// ---- Output, help ----

void Tshowrouletteform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tshowrouletteform::infobuttonClick() { toonhelpterug(roulettehelpcontext, spelerpaneel); }

void startroulette(const tmodulestart& module) { startvenster<Tshowrouletteform>(module); }
