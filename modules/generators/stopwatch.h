#pragma once
// A stopwatch on a steady high-resolution counter: the reaction time from
// the stimulus to the answer, and the moments of the metronome's taps. The
// counter is injectable so that a test moves it by hand.
#include <cstdint>

#include "core/base/ext80.h"

// A monotonic counter with a known number of ticks per second.
class tteller {
public:
    virtual ~tteller() = default;
    virtual int64_t lees() const = 0;
    virtual int64_t frequentie() const = 0;
};
// The system's steady clock in nanoseconds.
const tteller& systeemteller();

class TStopWatch {
public:
    explicit TStopWatch(bool startnow = false, const tteller& teller = systeemteller());

    void Start();
    void Stop();
    // Whole milliseconds from Start to Stop, truncated.
    int64_t verstrekenms() const;
    // Milliseconds since Start with their fraction while running, -1 otherwise.
    ext lopendms();
    bool loopt() const { return running_; }
    int64_t frequentie() const { return frequency_; }

private:
    int64_t leesteller() const { return teller_.lees(); }

    const tteller& teller_;
    int64_t frequency_ = 1000;
    bool running_ = false;
    int64_t startreading_ = 0;
    int64_t stopreading_ = 0;
    int64_t lastreading_ = 0;
};
