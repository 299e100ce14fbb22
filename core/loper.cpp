/*
 * Runs a simulation step by step from a timer, with start, stop, pause and three speeds, and lets
 * a settings row decide how each of these behaves. Timer ticks, button clicks and keys all end in
 * `stap`, which hands the work to a callback. `bezig_` says whether a run is on and `onderbroken_`
 * whether it flows (0), waits for a click per step (1) or is paused (2). Button states are
 * gathered in `knoppen_` and passed on by `meld` only when they differ from what was last
 * reported.
 */
#include "core/loper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

class tsysteemklok : public tmsklok {
public:
    int64_t nu() const override
    {
        using namespace std::chrono;
        // A steady clock, so that changing the system time cannot make steps seem due or already
        // done.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

constexpr int toetsesc = 27;

}  // namespace

const tmsklok& systeemklok()
{
    static const tsysteemklok klok;
    return klok;
}

// The most steps that may be overdue before a tick is cut short: those that fit in
// `inhaalvenster`, but at least 1. An interval below 1 counts as 1, which also avoids dividing by
// zero.
int32_t inhaalgrens(int32_t interval)
{
    return std::max<int32_t>(1, inhaalvenster / std::max<int32_t>(1, interval));
}

tloper::tloper(const tloperrij& rij, std::unique_ptr<ttikbron> timer, const tmsklok& klok)
    : rij_(rij), timer_(std::move(timer)), klok_(klok)
{
    if (!timer_)
        throw std::invalid_argument("tloper zonder timer");
    snelheid_ = std::clamp<int32_t>(rij_.beginsnelheid, 0, 2);
    knoppen_.ingedrukt = snelheid_;
    knoppen_.onderbr = rij_.onderbrbijbegin;
    // The starting state counts as reported, so the first `meld` stays silent unless something has
    // changed.
    gemeld_ = knoppen_;
    timer_->bijtik = [this] { Timer1Timer(); };
}

tloper::~tloper()
{
    // The callback holds `this`, so it is detached before the object goes.
    timer_->bijtik = nullptr;
}

int32_t tloper::stappen() const
{
    return stapteller ? stapteller() : eigenstappen_;
}

void tloper::zetsnelheid(int32_t modus)
{
    if (modus >= 0 && modus <= 2)
        snelheid_ = modus;
}

void tloper::stap(bool teken)
{
    ++eigenstappen_;
    if (volgendestap)
        volgendestap(teken);
}

void tloper::meld()
{
    if (knoppen_ == gemeld_)
        return;
    // Recorded before the callback runs, so a `meld` from inside it finds nothing new and does not
    // recurse.
    gemeld_ = knoppen_;
    if (bijknoppen)
        bijknoppen();
}

void tloper::resetklok()
{
    klokstart_ = klok_.nu();
    stappenbijklokstart_ = stappen();
}

void tloper::startsimuleren()
{
    if (bezig_)
        return;
    // Reset before `voorbereiden`; when that returns false no run begins and the buttons keep
    // their state.
    eigenstappen_ = 0;
    if (voorbereiden && !voorbereiden()) {
        meld();
        return;
    }
    knoppen_.onderbr = true;
    knoppen_.start = false;
    knoppen_.stop = true;
    // Must precede `zetwachttellen`, which reads it to decide on the timer and the pause buttons.
    // The callbacks from there on may stop the run, hence the renewed tests of `bezig_` below.
    bezig_ = true;
    zetwachttellen();
    if (rij_.eerstestap && bezig_)
        stap(true);
    if (rij_.inhalen && bezig_) {
        klokstart_ = klok_.nu();
        // Zero rather than the current count, unlike `resetklok`, so an opening step counts as
        // already made.
        stappenbijklokstart_ = 0;
    }
    meld();
}

void tloper::stopsimuleren()
{
    bezig_ = false;
    knoppen_.stop = false;
    knoppen_.onderbr = false;
    knoppen_.doorgaan = false;
    knoppen_.start = true;
    if (rij_.timeruitbijstop)
        timer_->zetaan(false);
    if (afsluiten)
        afsluiten();
    meld();
}

void tloper::zetwachttellen()
{
    // A row whose timer is never switched only sets its interval.
    const bool schakel = rij_.stap != tstapsoort::nooit;
    // With `alleentijdensrun` the timer is on only while a run is; otherwise it may tick without
    // one.
    const bool aan = !rij_.alleentijdensrun || bezig_;
    // At speed 0 the row decides: `uit` and `nooit` wait for a click per step, while `animeren`
    // keeps flowing at its own interval.
    if (snelheid_ == 0) {
        switch (rij_.stap) {
        case tstapsoort::uit:
            onderbreken(1);
            timer_->zetaan(false);
            break;
        case tstapsoort::animeren:
            onderbreken(0);
            timer_->zetinterval(animatieinterval);
            timer_->zetaan(aan);
            break;
        case tstapsoort::nooit:
            timer_->zetinterval(nooitinterval);
            onderbreken(1);
            break;
        }
    } else {
        timer_->zetinterval(snelheid_ == 1 ? rij_.traag : rij_.snel);
        if (schakel)
            timer_->zetaan(aan);
        onderbreken(0);
    }
    if (nazetwachttellen)
        nazetwachttellen();
    meld();
}

// Values other than 0, 1 and 2 change nothing. Outside a run the pause and continue buttons are
// not enabled, but the state itself is still stored.
void tloper::onderbreken(int32_t toestand)
{
    switch (toestand) {
    case 0:
        if (bezig_)
            knoppen_.onderbr = true;
        knoppen_.doorgaan = false;
        break;
    case 1:
    case 2:
        knoppen_.doorgaanhint = toestand == 1 ? "Volgende" : "Doorgaan";
        if (bezig_)
            knoppen_.doorgaan = true;
        knoppen_.onderbr = false;
        break;
    default:
        return;
    }
    onderbroken_ = toestand;
    // Every pause, resume and speed change counts the catch-up afresh, so
    // that no pause is made up afterwards.
    if (rij_.inhalen)
        resetklok();
    meld();
}

void tloper::onderbrbuttonClick()
{
    // At speed 0 with a finished animation the button moves on to the next experiment instead of
    // pausing.
    if (rij_.stap == tstapsoort::animeren && snelheid_ == 0 && animatieklaar && animatieklaar()) {
        if (volgendexperiment)
            volgendexperiment();
        onderbreken(0);
        return;
    }
    switch (onderbroken_) {
    case 0:
        onderbreken(2);
        break;
    // State 1 stays as it is, so each click makes exactly one step.
    case 1:
        stap(true);
        break;
    default:
        onderbreken(0);
        break;
    }
    meld();
}

void tloper::SpeedButton0Click(int32_t tag, bool doormuis)
{
    snelheidsklik(tag, doormuis || rij_.knopvolgtsnelheid);
}

void tloper::snelheidsklik(int32_t tag, bool drukin)
{
    if (tag < 0 || tag > 2)
        return;
    if (voorsnelheidsklik)
        voorsnelheidsklik();
    if (drukin)
        knoppen_.ingedrukt = tag;
    // Choosing the speed already in force works as the pause button.
    if (tag == snelheid_) {
        onderbrbuttonClick();
    } else {
        snelheid_ = tag;
        // Otherwise the speed is only stored, and `startsimuleren` applies it through
        // `zetwachttellen`.
        if (!rij_.alleentijdensrun || bezig_) {
            if (snelheidgewijzigd)
                snelheidgewijzigd();
            zetwachttellen();
        }
    }
    meld();
}

void tloper::inhaaltik()
{
    if (onderbroken_ != 0 || !bezig_)
        return;
    if (snelheid_ == 2) {
        const double interval = std::max<int32_t>(1, timer_->interval());
        const double verstreken = static_cast<double>(klok_.nu() - klokstart_);
        // Steps made since the count began. At interval 100 with 1000 ms gone and 7 steps made, 3
        // are overdue and the loop below makes 4.
        const double gedaan = static_cast<double>(stappen()) - stappenbijklokstart_;
        // Rounded half to even, as the steps due always were.
        const double achter = std::nearbyint(verstreken / interval - gedaan);
        if (achter >= 0) {
            // A tick that comes far too late, after a stall, makes a bounded
            // number of steps and counts afresh, so the window stays usable.
            // The bound is on the time due: a tick up to the window late
            // still makes all its due + 1 steps.
            const int32_t grens = inhaalgrens(timer_->interval());
            const bool afgekapt = achter > grens;
            const int32_t n = (afgekapt ? grens : static_cast<int32_t>(achter)) + 1;
            // A step may end the run, so `bezig_` is tested before each one.
            for (int32_t i = 0; i < n && bezig_; ++i)
                stap(false);
            if (afgekapt && bezig_)
                resetklok();
        }
    }
    if (!bezig_)
        return;
    // With `tekenpertik` the steps at top speed stay undrawn and the tick draws once at its end;
    // without it the tick closes with one more, drawn step.
    if (rij_.tekenpertik) {
        if (snelheid_ == 1)
            stap(true);
        if (bezig_ && tekenen)
            tekenen();
    } else {
        stap(true);
    }
}

void tloper::Timer1Timer()
{
    // A step that shows a modal dialog lets the timer tick inside it; those
    // ticks are dropped rather than nested.
    if (intik_)
        return;
    intik_ = true;
    // Clears the flag on every way out, early returns and exceptions included; a flag left set
    // would block all later ticks.
    struct herstel {
        bool& vlag;
        ~herstel() { vlag = false; }
    } h{intik_};
    if (magtikken && !magtikken())
        return;
    if (rij_.inhalen) {
        inhaaltik();
    } else if (rij_.stap == tstapsoort::animeren) {
        if (!bezig_)
            return;
        // At speed 0 ticks go on until the animation is finished, and only state 2 holds them
        // back.
        if (snelheid_ == 0) {
            if (onderbroken_ != 2 && !(animatieklaar && animatieklaar()))
                stap(true);
        } else if (onderbroken_ == 0) {
            stap(true);
        }
    } else {
        bool mag = false;
        switch (rij_.tikregel) {
        case ttikregel::bezigenlopend:
            mag = bezig_ && onderbroken_ == 0;
            break;
        // `lopend` also steps without a run, whereas `nietonderbroken` needs one but steps in
        // state 1 too.
        case ttikregel::lopend:
            mag = onderbroken_ == 0;
            break;
        case ttikregel::nietonderbroken:
            mag = bezig_ && onderbroken_ != 2;
            break;
        }
        if (mag)
            stap(true);
    }
    meld();
}

bool tloper::FormKeyPress(int toets)
{
    if (rij_.toetsen == ttoetsen::geen)
        return false;
    // Without a run no key acts; the row alone decides the result.
    if (!bezig_)
        return rij_.toetsenwegzonderrun;
    if (rij_.toetsen == ttoetsen::spatie) {
        if (toets == ' ')
            onderbrbuttonClick();
        return false;
    }
    const bool drukin = rij_.knopvolgtsnelheid;
    switch (toets) {
    case toetsesc:
        StopbuttonClick();
        return true;
    case ' ':
        onderbrbuttonClick();
        return true;
    case ',':
    case '<':
        if (snelheid_ > 0)
            snelheidsklik(snelheid_ - 1, drukin);
        return true;
    case '.':
    case '>':
        if (snelheid_ < 2)
            snelheidsklik(snelheid_ + 1, drukin);
        return true;
    case '1':
    case '2':
    case '3':
        // Keys 1 to 3 map to speeds 0 to 2, so the key of the current speed pauses or resumes.
        snelheidsklik(toets - '1', drukin);
        return true;
    default:
        return false;
    }
}

void tloper::FormActivate()
{
    switch (rij_.activeren) {
    case tactiveren::niets:
        return;
    case tactiveren::snel:
        snelheid_ = 2;
        [[fallthrough]];
    case tactiveren::zetwachttellen:
        zetwachttellen();
        return;
    }
}

void tloper::FormDeactivate()
{
    if (rij_.deactiverenstopttimer)
        timer_->zetaan(false);
}
