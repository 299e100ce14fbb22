// The board-visit window: the runner's throws, the board redrawn once per
// tick, the animated move of a drawn throw on its own timer, and the text
// output of the tallies.
#include "modules/simulations/ui/monopolyform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/spelplaatjes.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/beep.h"
#include "shell/base/modulestart.h"

tloperrij monopolyrij()
{
    tloperrij r;
    // Speed 1 is the one with the animated move; volgendestap skips the animation at higher
    // speeds.
    r.beginsnelheid = 1;
    r.traag = 3000;
    r.snel = 3;
    r.inhalen = true;
    r.tekenpertik = true;
    r.activeren = tactiveren::zetwachttellen;
    r.timeruitbijstop = false;
    return r;
}

Tmonopolyform::Tmonopolyform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "monopolyform", "Monopoly", monopolyrij(), std::move(timer), klok)
{
    // Index k holds the face with k + 1 eyes, so a throw of 4 is found at index 3; paint subtracts
    // the 1 again.
    for (int k = 0; k < 6; ++k) {
        blauw[k] = dobbelbeeld('B', k + 1);
        groen[k] = dobbelbeeld('G', k + 1);
    }
    maakschermen();
    verbind();
    // The runner reaches this window through these functions, so they are filled in before the bar
    // is coupled to it. The step counter reports turns, not throws.
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.volgendestap = [this](bool teken) { volgendestap(teken); };
    loper.tekenen = [this] { tekenen(); };
    loper.stapteller = [this] { return model.beurten; };
    loper.snelheidgewijzigd = [this] { tekenposities(); };
    Loperbalk->koppel(loper);
    toonsimvenster(this, 1280, 740);
}

Tmonopolyform::~Tmonopolyform()
{
    // The timer is a child and is deleted later than the frames its tick reads, so it is stopped
    // first.
    Animatietimer->stop();
}

void Tmonopolyform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Monopoly");
    SpeedButton3 = simknop(ToolBar1, balk, "SpeedButton3", "Percentages", QStyle::SP_FileDialogInfoView);
    SpeedButton3->setCheckable(true);
    SpeedButton3->setText(QStringLiteral("%"));
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", okbutton, "okbutton", "Sluiten");
    PaintBox1 = new tgrafiekvlak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(440, 330);
    kolom->addWidget(PaintBox1, 1);
    Animatietimer = new QTimer(this);
    Animatietimer->setInterval(monopolystapms);
}

void Tmonopolyform::verbind()
{
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(okbutton, &QToolButton::clicked, this, [this] { close(); });
    connect(Animatietimer, &QTimer::timeout, this, [this] { animatiestap(); });
    PaintBox1->OnPaint = [this](QPainter& p) { paint(p); };
}

void Tmonopolyform::prepareform()
{
    zeteditor();
}

bool Tmonopolyform::percentages() const { return SpeedButton3->isChecked(); }

// ---- Activation ----

void Tmonopolyform::changeEvent(QEvent* e)
{
    TshoweditForm::changeEvent(e);
    // This event comes both on gaining and on losing activation; only gaining it may reset the
    // board.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tmonopolyform::FormActivate()
{
    // Within a run the decks and counters go on: a reset would make the
    // counters disagree with the visits, and the catch-up would make up
    // the lost turns in one burst.
    if (loper.bezig())
        return;
    model.init();
    model.worpen = 0;
    model.beurten = 0;
    model.langsstart = 0;
    kaders = {{model.positie, clBlack}};
    PaintBox1->update();
}

// ---- The run ----

bool Tmonopolyform::voorbereiden()
{
    // A move still under way is finished before model.start, because animatieaf draws from the
    // model as it is.
    animatieaf();
    model.start();
    tekenbord();
    return true;
}

void Tmonopolyform::volgendestap(bool teken)
{
    // A throw that is not drawn only advances the model; the picture catches up in tekenen.
    if (!teken) {
        model.volgendestap(false);
        return;
    }
    // Finishing the previous move first puts its path in kaders, where it stays if the same turn
    // goes on. It must happen before the model takes the next throw.
    if (animeert())
        animatieaf();
    getekend_ = true;
    const tmonopoly::tworp w = model.volgendestap(true);
    if (w.nieuwebeurt)
        kaders.clear();
    melding.clear();
    // The model is already at the end of the move, while the screen is not. The final frames and
    // message are kept aside until animatieaf puts them up.
    eindkaders_ = monopolypadkaders(model.pad);
    eindmelding_ = model.melding;
    if (loper.snelheid() > 1) {
        kaders = eindkaders_;
        melding = eindmelding_;
        tekenposities();
        return;
    }
    // The move square by square: the start framed white, then one black
    // frame and one beep per square; the path's frames come at its end.
    dobbelplek = beeld.dobbelplaatsen();
    ogen1 = w.d1;
    ogen2 = w.d2;
    dobbelsteneninbeeld = true;
    tframe f;
    f.kaders = kaders;
    f.kaders.push_back({w.van, clWhite});
    frames_.push_back(f);
    // Each frame holds the squares of the one before plus one more. On a board of 40, a throw of 5
    // from square 38 adds 39, 0, 1, 2 and 3; the remainder carries the move past the last square.
    for (int32_t s = 1; s <= w.d1 + w.d2; ++s) {
        f.kaders.push_back({(w.van + s) % monopolyvakken, clBlack});
        f.piep = true;
        frames_.push_back(f);
    }
    // The starting frame is shown at once, without a beep. A throw of 7 gives 8 frames, so the
    // eighth tick ends the move.
    frame_ = 0;
    kaders = frames_[0].kaders;
    Animatietimer->start();
    PaintBox1->update();
}

void Tmonopolyform::animatiestap()
{
    // Without frames the index below would be out of range.
    if (!animeert())
        return;
    ++frame_;
    if (frame_ >= frames_.size()) {
        animatieaf();
        return;
    }
    kaders = frames_[frame_].kaders;
    if (frames_[frame_].piep) {
        systeembeep();
        ++piepjes;
    }
    PaintBox1->update();
}

void Tmonopolyform::animatieaf()
{
    Animatietimer->stop();
    // With no move under way the frames and message on the screen are left as they are, so this
    // can be called at any time.
    if (frames_.empty())
        return;
    frames_.clear();
    frame_ = 0;
    // Draws on beeld directly, since bordopnieuw would also wipe the dice, which stay in view
    // after the move.
    if (bordnaafloop_)
        beeld.tekenbord(PaintBox1->width(), PaintBox1->height(), model, percentages());
    else
        beeld.tekenposities(model, percentages());
    bordnaafloop_ = false;
    kaders = eindkaders_;
    melding = eindmelding_;
    PaintBox1->update();
}

void Tmonopolyform::tekenen()
{
    // "Normaal": the tick's drawn throw is still moving; the board is
    // redrawn when it arrives, under its frames and message.
    if (getekend_ && animeert()) {
        getekend_ = false;
        bordnaafloop_ = true;
        return;
    }
    // Reached when no throw of this tick is still moving. A move left from an earlier tick is then
    // broken off by the full redraw.
    getekend_ = false;
    tekenbord();
}

// ---- Drawing ----

void Tmonopolyform::tekenbord()
{
    bordopnieuw();
    PaintBox1->update();
}

// Clears everything that stands over the board and drops a running move without showing its end.
// It does not ask for a repaint, so that paint can call it; tekenbord adds that request.
void Tmonopolyform::bordopnieuw()
{
    ++bordtekeningen;
    Animatietimer->stop();
    frames_.clear();
    bordnaafloop_ = false;
    beeld.tekenbord(PaintBox1->width(), PaintBox1->height(), model, percentages());
    kaders.clear();
    dobbelsteneninbeeld = false;
    melding.clear();
}

void Tmonopolyform::tekenposities()
{
    // The positions go on top of an existing board, so after a resize the whole board has to be
    // made first.
    if (!beeld.heeftmaat(PaintBox1->width(), PaintBox1->height())) {
        tekenbord();
        return;
    }
    beeld.tekenposities(model, percentages());
    PaintBox1->update();
}

void Tmonopolyform::paint(QPainter& p)
{
    if (!beeld.heeftmaat(PaintBox1->width(), PaintBox1->height()))
        bordopnieuw();
    p.drawImage(0, 0, beeld.werk.Image());
    // The dice, frames and message go to the screen and not into the stored image, so they can
    // disappear without a new board. The message comes last and lies on top.
    TCanvas c(p);
    if (dobbelsteneninbeeld) {
        if (!blauw[ogen1 - 1].isNull())
            c.Draw(dobbelplek[0], dobbelplek[1], blauw[ogen1 - 1]);
        if (!groen[ogen2 - 1].isNull())
            c.Draw(dobbelplek[2], dobbelplek[3], groen[ogen2 - 1]);
    }
    for (const tmonopolykader& k : kaders)
        beeld.tekenkader(c, k);
    beeld.tekenmelding(c, melding);
}

// ---- Buttons ----

void Tmonopolyform::SpeedButton3Click()
{
    animatieaf();
    tekenbord();
}

void Tmonopolyform::BitBtn4Click()
{
    Tprintselform& f = printselform();
    if (f.exec() != QDialog::Accepted)
        return;
    // The form is reached by reference and may hold earlier text, so the memo is emptied before
    // the tallies are added.
    f.Memo1.Clear();
    f.Memo1.AddStrings(model.tekstuitvoer(percentages()));
    f.doit(true);
}

void Tmonopolyform::infobuttonClick() { toonhelpterug(monopolyhelpcontext, ToolBar1); }

void startmonopoly(const tmodulestart& module) { startvenster<Tmonopolyform>(module); }
