#pragma once
// What the bootstrap and randomisation-test windows share: the runner with
// the second timer that animates the falling balls, the state of that
// animation, the three bands of plots beside their side columns, the tool
// buttons, the distribution's figures and its dragged marker.
#include <functional>
#include <memory>

#include "core/loper.h"
#include "core/vars.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/boottekening.h"
#include "modules/gedeeld/ui/vensterloper.h"
#include "modules/resampling/ui/resamplehulp.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QToolButton;
class QVBoxLayout;
class tgrafiekvlak;
class tloperbalk;

class Tresamplevenster : public TshoweditForm, public tvensterloper {
public:
    virtual void Timer2Timer() = 0;
    virtual void tekensample() = 0;
    void UitvoerClick();
    void SchuifClick();

    // Fields the tests and the plots read.
    ttikbron& Timer2;
    tbootrun run;
    tbootschuif schuif;
    int32_t maxaantal = 5000;
    int32_t balnummer = -1;
    int32_t eerstebal = 0;
    bool ballenvallen = false;
    int64_t starttijd = 0;
    int64_t valduur = 0, eindval = 0, eindpauze = 0;
    double balduur = 1;  // ms a ball falls in set-by-set speed
    int32_t doelx = 0, doely = 0;
    bool slepen = false;
    // The falling ball drawn over a plot's picture; -1 when none.
    int32_t valx2 = -1, valy2 = 0, valx3 = -1, valy3 = 0;
    TColor valkleur2 = clLime;
    const tbootverdelingsindeling& verdelingsindeling() const { return indverd_; }

    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr;
    QToolButton *editorbutton = nullptr, *infobutton = nullptr;
    tloperbalk* Panel3 = nullptr;
    QLabel* Label42 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;

protected:
    // `straal` is the radius of the falling balls and of the distribution's dots.
    Tresamplevenster(QWidget* ouder, tboottimers timers, int32_t capaciteit, int32_t straal, const char* naam,
                     const char* titel);

    // The window's grid of three bands, each a side column, a plot and a
    // side column; `vul` puts them in.
    void maakbanden(const std::function<void(QGridLayout*)>& vul);
    // The right-hand column of the top band with the tool buttons on top,
    // named as the window's tests and handlers know them.
    QVBoxLayout* maakknoppenkolom(QWidget*& kolom, QToolButton*& openen, const char* opennaam, QToolButton*& bewaren,
                                  const char* bewaarnaam, QToolButton*& uitvoer, const char* uitvoernaam,
                                  QToolButton*& sluiten, const char* sluitnaam);
    // The count, mean and standard deviation of the distribution in `groep`.
    QGridLayout* maakverdelingskentallen(QGroupBox* groep);
    // The animation timer and the runner's shared callbacks, then the
    // runner's tool bar with its hints.
    void koppelloper();
    // Dragging the marker over the distribution plot.
    void verbindschuif();
    // The balls of a step start to fall, `ballen` of them in 8 s (10 s from
    // 10 values of group A on); the statistic's ball waits `pauze` ms after
    // them and falls in 2 s.
    void beginval(int32_t ballen, int32_t aantalA, int64_t pauze);
    // The statistic's ball has landed: the animation ends, set by set only
    // once `uitgewacht` (the pause after it is over), and the next step
    // comes a full step interval later; the distribution shows it.
    void statistiekgeland(bool uitgewacht);

    // One tick of the fall of a resample's balls into the middle plot:
    // ball by ball the next ball's fall, set by set the balls due by now,
    // then the statistic's ball.
    void gooien();
    // One tick of a single ball's fall, ball by ball.
    void ballvallen();
    // The statistic's ball will land on `waarde` in the distribution.
    void zetdoel(ext waarde);
    // Count, mean and standard deviation of the run with `dec` decimals.
    void toonverdelingskentallen(int dec);

    virtual bool voorbereiden() = 0;
    virtual void afsluiten() = 0;
    // The balls that fall in a step, their colours, and how one lands in
    // the window's records and plots.
    virtual int32_t valaantal() const = 0;
    virtual const tresamplestip& valbal(int32_t i) const = 0;
    virtual TColor valkleur(int32_t i) const = 0;
    virtual void vestigbal(int32_t i) = 0;
    // Ball by ball, before the next ball falls.
    virtual void klaarvoorbal() = 0;
    // Set by set, the top plot while the balls fall.
    virtual void toonbron() = 0;
    // All balls are in; then the statistic's ball at `t` ms.
    virtual void eindeval() = 0;
    virtual void valstatistiek(int64_t t) = 0;
    // The landed ball `i` drawn into the middle plot's picture.
    void tekenvalbal(int32_t i);

    TBitmap bitmap1_, bitmap2_, bitmap3_;
    tbootverdelingsindeling indverd_;
    const int32_t straal_;
};
