#pragma once
// The metronome window "Metronoom" (module 5020): a drawn metronome ticks
// at a chosen tempo, or music plays; the user taps the space bar in time
// and every interval becomes a score. The taps, their data set and the
// drawing are the plain model of modules/generators/metronoom.h.
#include <functional>
#include <memory>

#include "core/assen.h"
#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/generators/metronoom.h"
#include "modules/generators/stopwatch.h"
#include "modules/generators/ui/meetvenster.h"
#include "platform/canvas.h"
#include "shell/base/modulestart.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class tsetup;
class tmediaspeler;

inline constexpr int metronoomhelpcontext = 1130;

// The timers, clock, counter and sounds a test replaces; null ones are real.
struct tmetronoomtimers : tmeettimers {
    std::function<void(int hz, int ms)> toon;
    std::function<void()> beep;
};

class Tmetronoomform : public Tmeetvenster {
public:
    explicit Tmetronoomform(QWidget* ouder = nullptr, tmetronoomtimers timers = {});
    ~Tmetronoomform() override;

    // The space bar; false when the press is not taken.
    bool tik();
    void startsimuleren();
    void stopsimuleren();
    void volgendClick();
    void Timer1Timer();
    void Timer2Timer();
    void tempogekozen(int keuze);
    void metronoomgekozen(int keuze);
    void Edit1Change();
    void muisneer(const QPoint& p);
    void muisbeweeg(const QPoint& p);
    void muisop();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    std::unique_ptr<tsetup> vertaalexperiment() const;

    void tekenpaint();
    void tekenslinger();
    void tekenpaintbox(QPainter& p);
    // The whole picture as last drawn.
    const QImage& plaatje() { return beeld.Image(); }
    int tempokeuze() const;
    int metronoomstand() const; // 0 with sound, 1 without, 2 off

    // State the tests read.
    ext nu = 0;
    int32_t bpm = 52;
    bool eerstespel = true;
    bool bezig = false;
    bool muziekspel = false;
    bool muziekspeelt = false;
    bool spelafgelopen = false;
    bool toonprompt = false;
    bool metronoomzicht = true;
    bool kant = false;
    bool slepen = false;
    int32_t sleepy = 0, sleepbpm = 0;
    int64_t laatsteslag = 0;
    tmetronoomtikken tikken;
    TBitmap beeld, vastbeeld;
    t_as as;

    std::function<void(int, int)> toon;
    std::function<void()> beep;

    QButtonGroup *LMDRadioGroup1 = nullptr, *LMDRadioGroup2 = nullptr;
    QGroupBox *tempogroep = nullptr, *metronoomgroep = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QToolButton *Play = nullptr, *Pause = nullptr, *Stop = nullptr, *Back = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* muziekbestand = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button3 = nullptr;
    QPushButton *volgend = nullptr, *Stopbutton = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zetinterval();
    void zetmetronoom(int keuze); // from code: no change handler
    void dataknoppen(bool aan);
    void herstel();
    std::unique_ptr<tmediaspeler> speler_;
    bool openmetmuis_ = false;
    int vastbreedte_ = -1, vasthoogte_ = -1;
};

void startmetronoom(const tmodulestart& module);
