#pragma once
// The sampling windows on hand-moved timers and the test clock, for the
// window tests.
#include <QWidget>

#include <memory>

#include "tests/core/testloper.h"

// The window's timers: `t1` the fast runs, `t2` and `t3` the animation; the
// window owns them.
template <class Timers>
Timers samplinghandtimers(const ttestklok& klok, ttesttikbron* t1, ttesttikbron* t2)
{
    Timers t;
    t.timer1.reset(t1);
    t.timer2.reset(t2);
    t.klok = &klok;
    return t;
}

template <class Timers>
Timers samplinghandtimers(const ttestklok& klok, ttesttikbron* t1, ttesttikbron* t2, ttesttikbron* t3)
{
    Timers t = samplinghandtimers<Timers>(klok, t1, t2);
    t.timer3.reset(t3);
    return t;
}

// The window at the size the tests lay it out at, prepared and shown.
template <class F>
void samplingtoon(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1300, 740);
    f.prepareform();
    f.show();
}
