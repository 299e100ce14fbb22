#pragma once
// A clock and a tick source that a test moves by hand, so a runner's run
// is stepped without waiting.
#include <cstdint>
#include <memory>

#include "core/loper.h"

class ttestklok : public tmsklok {
public:
    int64_t tijd = 1'000'000;
    int64_t nu() const override { return tijd; }
};

class ttesttikbron : public ttikbron {
public:
    int32_t ms = 0;
    bool loopt = false;
    int omgezet = 0;  // how often the timer was switched on or off
    void zetinterval(int32_t m) override { ms = m; }
    int32_t interval() const override { return ms; }
    void zetaan(bool a) override
    {
        if (a != loopt)
            ++omgezet;
        loopt = a;
    }
    bool aan() const override { return loopt; }
    // One tick, as the timer gives it only while it is on.
    void tik()
    {
        if (loopt && bijtik)
            bijtik();
    }
};

// The timers of a window that runs on two or three of them and a clock, as
// the test moves them; the window owns them.
template <class Timers>
Timers handtimers(const ttestklok& klok, ttesttikbron* t1, ttesttikbron* t2)
{
    Timers t;
    t.timer1.reset(t1);
    t.timer2.reset(t2);
    t.klok = &klok;
    return t;
}

// A window F on two hand-moved timers and the test clock, made by maak;
// the window owns the timers.
template <class F, class Timers>
struct ttweetimervenster {
    ttestklok klok;
    ttesttikbron* t1 = new ttesttikbron;
    ttesttikbron* t2 = new ttesttikbron;
    std::unique_ptr<F> f;
    void maak() { f = std::make_unique<F>(nullptr, handtimers<Timers>(klok, t1, t2)); }
};

template <class Timers>
Timers handtimers(const ttestklok& klok, ttesttikbron* t1, ttesttikbron* t2, ttesttikbron* t3)
{
    Timers t = handtimers<Timers>(klok, t1, t2);
    t.timer3.reset(t3);
    return t;
}
