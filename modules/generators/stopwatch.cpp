/*
 * Turns differences between readings of a tick counter into milliseconds, multiplying by 1000
 * before dividing by the frequency. Start, Stop and the running query each keep their own reading,
 * so a stopped span only means something after Start and then Stop.
 */
#include "modules/generators/stopwatch.h"

#include <chrono>
#include <stdexcept>

namespace {

class tstopwatchsysteemteller : public tteller {
public:
    int64_t lees() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    int64_t frequentie() const override { return 1'000'000'000; }
};

// (b - a) * 1000 in 64 bits, or the integer-overflow error.
int64_t stopwatchduizendvoud(int64_t a, int64_t b)
{
    int64_t verschil = 0, r = 0;
    if (__builtin_sub_overflow(b, a, &verschil) || __builtin_mul_overflow(verschil, int64_t{1000}, &r))
        throw std::overflow_error("Integer overflow");
    return r;
}

} // namespace

const tteller& systeemteller()
{
    static const tstopwatchsysteemteller t;
    // Built on first use and kept until the program ends, so the reference a stopwatch holds stays
    // valid.
    return t;
}

TStopWatch::TStopWatch(bool startnow, const tteller& teller) : teller_(teller)
{
    // A frequency of zero or less would spoil the divisions; with 1000, one tick counts as one
    // millisecond.
    frequency_ = teller_.frequentie() > 0 ? teller_.frequentie() : 1000;
    if (startnow)
        Start();
}

void TStopWatch::Start()
{
    startreading_ = leesteller();
    running_ = true;
}

void TStopWatch::Stop()
{
    stopreading_ = leesteller();
    running_ = false;
}

int64_t TStopWatch::verstrekenms() const
{
    // Whole-number division: 2,500,000 ticks at 1,000,000,000 a second give 2.
    return stopwatchduizendvoud(startreading_, stopreading_) / frequency_;
}

ext TStopWatch::lopendms()
{
    if (!running_)
        return -1.0L;
    lastreading_ = leesteller();
    return static_cast<ext>(stopwatchduizendvoud(startreading_, lastreading_)) / static_cast<ext>(frequency_);
}
