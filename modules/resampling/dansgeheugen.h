#pragma once
// What the two dancing windows share: the ring of remembered samples, the
// timing of the falling dots, the stacking of a dot plot and the class count
// of a variable without a division of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"

// The last M samples. A length below 1 remembers nothing.
template <class T>
class tdansgeheugen {
public:
    explicit tdansgeheugen(int32_t lengte) : slots_(static_cast<size_t>(lengte > 0 ? lengte : 0)) {}

    int32_t lengte() const { return static_cast<int32_t>(slots_.size()); }
    int32_t index() const { return index_; }
    void wis()
    {
        for (auto& s : slots_)
            s.reset();
        index_ = 0;
    }
    // The next slot takes the sample; the one it held is freed.
    void bewaar(std::unique_ptr<T> t)
    {
        if (slots_.empty())
            return;
        index_ = (index_ + 1) % lengte();
        slots_[static_cast<size_t>(index_)] = std::move(t);
    }
    const T* slot(int32_t i) const
    {
        return i >= 0 && i < lengte() ? slots_[static_cast<size_t>(i)].get() : nullptr;
    }
    // Every remembered sample but the latest.
    template <class F>
    void elkeoudere(F&& f) const
    {
        for (int32_t i = 0; i < lengte(); ++i)
            if (i != index_ && slots_[static_cast<size_t>(i)])
                f(*slots_[static_cast<size_t>(i)]);
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
    int32_t index_ = 0;
};

// The falling dots of one sample of n: every dot takes ten ticks; the tick
// interval makes a sample fall in about 2, 4 or 6 seconds. Ticks are counted
// from the clock, so a slow machine skips positions instead of slowing down.
class tdansval {
public:
    static int32_t interval(int32_t n);

    void start(int32_t n, int64_t nums);
    // One tick at `nums`: the dots from `eerste` to `laatste` (1-based, none
    // when eerste > laatste) reach their place; true when the sample is down.
    bool tik(int64_t nums, int32_t& eerste, int32_t& laatste);
    // The dot falling now (0-based in the sample list) and its phase 0..9.
    int32_t vallend() const { return teller_ / 10; }
    int32_t fase() const { return teller_ % 10; }
    int32_t teller() const { return teller_; }
    int32_t tikinterval() const { return interval_; }
    // The falling dot's height: at the top (2 line heights) for the first
    // half of its ticks, then evenly down to its place y.
    static int32_t valhoogte(int32_t fase, int32_t y, int32_t regelhoogte);

private:
    int32_t n_ = 0;
    int32_t interval_ = 1;
    int32_t teller_ = 0;
    int64_t klok_ = 0;
};

// Stacks dots of radius 4 at the x pixels (in list order) above `onder`,
// squeezed into the band when the stack grows above `boven`; the dots' y
// pixels.
std::vector<int32_t> zetdots(const std::vector<int32_t>& x, int32_t onder, int32_t boven);

// The count at the top of a sample histogram: a sample of n from a
// population whose largest class holds the share q stays below it.
int32_t dansschaaltop(int32_t n, ext q);

// The class count of a variable whose division has no start value: `plafond`
// classes above `drempel` values, else values div 3 (at least 2).
int32_t dansklassen(int32_t waarden, int32_t drempel, int32_t plafond);
