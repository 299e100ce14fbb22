/*
 * Calls a callback at a set interval that can be changed or switched off while it runs.
 */
#include "core/ui/lopertimer.h"

#include <algorithm>

tlopertimer::tlopertimer()
{
    timer_.setTimerType(Qt::PreciseTimer);
    // The callback is read at each tick, so it may be set after construction; until then ticks do
    // nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (bijtik)
            bijtik();
    });
}

void tlopertimer::zetinterval(int32_t ms)
{
    // Setting the same interval again does not restart a running timer.
    ms = std::max<int32_t>(0, ms);
    if (ms != timer_.interval())
        timer_.setInterval(ms);
}

int32_t tlopertimer::interval() const
{
    return timer_.interval();
}

void tlopertimer::zetaan(bool aan)
{
    if (!aan)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

bool tlopertimer::aan() const
{
    return timer_.isActive();
}
