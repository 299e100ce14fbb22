#pragma once
// The frame of the windows that time the user's taps (the metronome and the
// reaction window): the window's name and caption, its column with the tool
// bar row on top, the two timers, clock and stopwatch a test moves by hand,
// the results, and the end of the tool bar; it is maximised when prepared
// and undoes its key filter, timers and results as it closes.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/generators/stopwatch.h"
#include "shell/base/showeditform.h"

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class QWidget;
class tsetup;

// The timers, clock and counter a test moves by hand; null ones are real.
struct tmeettimers : ttweetimers {
    const tteller* teller = nullptr;
};

class Tmeetvenster : public TshoweditForm {
public:
    ~Tmeetvenster() override;

    void prepareform();

    std::unique_ptr<tsetup> resultaat;
    std::unique_ptr<ttikbron> Timer1, Timer2;
    const tmsklok& klok;
    TStopWatch stopwatch;

    QToolButton *BitBtn7 = nullptr, *editorbutton = nullptr, *infobutton = nullptr, *BitBtn8 = nullptr;

protected:
    // `naam` is the window's object name, `titel` its caption; null timers,
    // clock and counter are the real ones.
    Tmeetvenster(QWidget* ouder, const char* naam, const char* titel, tmeettimers& timers);

    // The window's column with its tool bar row, to which the window adds
    // its buttons before maakslot closes it.
    QVBoxLayout* maakkolom();
    // Output, the assignment, help and close on `balk`.
    void maakslot(QHBoxLayout* balk);
};
