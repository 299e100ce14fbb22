#pragma once
// The runner's tick source on a precise QTimer, so "Snel" gets intervals of
// a few milliseconds rather than the coarse timer's 5% slack.
#include <QTimer>

#include "core/loper.h"

class tlopertimer : public ttikbron {
public:
    tlopertimer();
    void zetinterval(int32_t ms) override;
    int32_t interval() const override;
    void zetaan(bool aan) override;
    bool aan() const override;

private:
    QTimer timer_;
};
