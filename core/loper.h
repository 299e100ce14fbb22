#pragma once
// The simulation runner: when a simulation window's step runs, whether it
// draws, and which of the seven tool-bar buttons are usable. Every runner
// window holds one `tloper` with its own row of settings (`tloperrij`) and
// its own step, start and stop; the tool bar (core/ui/loperbalk.h) shows the
// runner's button state and forwards clicks, keys and activation to it.
//
// Plain code on an injected millisecond clock and tick source, so a test
// steps a run without waiting. All runner work is on the user-interface
// thread. See docs/loper.md.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A monotonic millisecond clock.
class tmsklok {
public:
    virtual ~tmsklok() = default;
    virtual int64_t nu() const = 0;
};
// The steady clock of the system.
const tmsklok& systeemklok();

// The window's step timer. The runner sets `bijtik`; the source calls it on
// every tick while it is on.
class ttikbron {
public:
    virtual ~ttikbron() = default;
    virtual void zetinterval(int32_t ms) = 0;
    virtual int32_t interval() const = 0;
    // Switching on a timer that is on keeps its phase.
    virtual void zetaan(bool aan) = 0;
    virtual bool aan() const = 0;
    std::function<void()> bijtik;
};

// What "Stap" (speed mode 0) does with the timer.
enum class tstapsoort {
    uit,       // the timer off, waiting for "Volgende" (pause state 1)
    animeren,  // a 10 ms timer animates one experiment (pause state 0)
    nooit,     // the timer is never switched; mode 0 gets an interval so long that no tick comes
};
// When a tick of a window without catch-up and without animation steps.
enum class ttikregel {
    bezigenlopend,    // a run in progress and pause state 0
    lopend,           // pause state 0, also outside a run
    nietonderbroken,  // a run in progress and pause state not 2
};
enum class ttoetsen {
    volledig,  // the full key table
    spatie,    // Space only, and the key is passed on
    geen,
};
// What becoming the active window does.
enum class tactiveren {
    niets,
    zetwachttellen,   // the pause state and timer of the speed mode again
    snel,             // speed mode 2, then as zetwachttellen
};

// One window's settings: what sets it apart from the other runner windows.
struct tloperrij {
    int32_t beginsnelheid = 0;     // speed mode at creation
    int32_t traag = 1000;          // interval of "Normaal" (ms)
    int32_t snel = 100;            // interval of "Snel" (ms)
    tstapsoort stap = tstapsoort::uit;
    // Catch-up: in "Snel" a late tick makes up the steps the clock says are
    // due, undrawn, then draws once.
    bool inhalen = false;
    // Catch-up windows only: the tick ends with `tekenen` (in "Normaal"
    // after one drawn step) in place of a drawn step.
    bool tekenpertik = false;
    ttikregel tikregel = ttikregel::bezigenlopend;
    ttoetsen toetsen = ttoetsen::volledig;
    bool toetsenwegzonderrun = false;   // every key is discarded while no run is in progress
    bool deactiverenstopttimer = false; // losing activation switches the timer off
    tactiveren activeren = tactiveren::niets;
    bool knopvolgtsnelheid = false;     // a speed chosen by key presses its button down
    bool timeruitbijstop = true;        // false: the timer stays on, its ticks doing nothing
    bool onderbrbijbegin = false;       // "Onderbreken" enabled at creation
    bool eerstestap = false;            // start makes one drawn step at once
    // A speed chosen outside a run is only remembered; the timer runs only
    // during a run.
    bool alleentijdensrun = false;
};

// Interval of "Stap" in rows whose timer is never switched.
constexpr int32_t nooitinterval = 1073741823;
// Interval of "Stap" in rows that animate one experiment.
constexpr int32_t animatieinterval = 10;
// A catch-up tick makes up at most this much time of steps; a longer stall
// (a suspended machine, a modal dialog) is not made up.
constexpr int32_t inhaalvenster = 250;
// The most steps due that one catch-up tick makes up at this interval; it
// then makes that many + 1 undrawn steps.
int32_t inhaalgrens(int32_t interval);

// The usable buttons and the hint of "Doorgaan". `ingedrukt` is the speed
// button that is down.
struct tloperknoppen {
    bool start = true;
    bool onderbr = false;
    bool doorgaan = false;
    bool stop = false;
    int32_t ingedrukt = 0;
    std::string doorgaanhint = "Doorgaan";
    bool operator==(const tloperknoppen&) const = default;
};

class tloper {
public:
    // The runner owns its timer; the clock must outlive it.
    tloper(const tloperrij& rij, std::unique_ptr<ttikbron> timer,
           const tmsklok& klok = systeemklok());
    ~tloper();
    tloper(const tloper&) = delete;
    tloper& operator=(const tloper&) = delete;

    // ---- What the window gives ----
    // The window's step; with false it only updates state and tallies. It
    // may be called outside a run (the pressed "Stap" in step mode), and may
    // end the run with stopsimuleren() when it finds the run complete.
    std::function<void(bool teken)> volgendestap;
    // The window's preparation of a run; false refuses the run (a message
    // was shown).
    std::function<bool()> voorbereiden;
    // The window's closing work after a run stopped.
    std::function<void()> afsluiten;
    // Catch-up rows with `tekenpertik`: redraws the picture.
    std::function<void()> tekenen;
    // Catch-up rows: the window's step counter of this run; unset, the
    // runner counts the steps it made.
    std::function<int32_t()> stapteller;
    // Rows that animate: whether the current experiment is fully animated,
    // and starting the next one.
    std::function<bool()> animatieklaar;
    std::function<void()> volgendexperiment;
    // Optional: a further condition for a tick (no animation running).
    std::function<bool()> magtikken;
    // Optional: at every speed-button click or speed key, before anything
    // else; after a change of speed, before zetwachttellen; after every
    // zetwachttellen.
    std::function<void()> voorsnelheidsklik;
    std::function<void()> snelheidgewijzigd;
    std::function<void()> nazetwachttellen;
    // The tool bar: the button state changed.
    std::function<void()> bijknoppen;

    // ---- Operations ----
    void StartbuttonClick() { startsimuleren(); }
    void StopbuttonClick() { stopsimuleren(); }
    void startsimuleren();
    void stopsimuleren();
    void zetwachttellen();
    void onderbreken(int32_t toestand);
    // "Onderbreken" and "Doorgaan" share it: pause, one step, or resume.
    void onderbrbuttonClick();
    // The three speed buttons, by tag; by key, the button is pressed only
    // in rows where it follows the speed.
    void SpeedButton0Click(int32_t tag, bool doormuis = true);
    void Timer1Timer();
    // True when the key is consumed; it then does not reach the focused control.
    bool FormKeyPress(int toets);
    void FormActivate();
    void FormDeactivate();

    // ---- State ----
    const tloperrij& rij() const { return rij_; }
    int32_t snelheid() const { return snelheid_; }
    // Sets the speed mode alone, as a window's own code may (the turbo).
    void zetsnelheid(int32_t modus);
    int32_t onderbroken() const { return onderbroken_; }
    bool bezig() const { return bezig_; }
    const tloperknoppen& knoppen() const { return knoppen_; }
    ttikbron& timer() { return *timer_; }
    const ttikbron& timer() const { return *timer_; }
    int64_t nu() const { return klok_.nu(); }
    int64_t klokstart() const { return klokstart_; }
    int32_t stappenbijklokstart() const { return stappenbijklokstart_; }
    int32_t stappen() const;
    // Expires with the runner, for those that hold it without owning it.
    std::weak_ptr<void> levensteken() const { return levend_; }

private:
    void stap(bool teken);
    void snelheidsklik(int32_t tag, bool drukin);
    void resetklok();
    void inhaaltik();
    void meld();

    tloperrij rij_;
    std::unique_ptr<ttikbron> timer_;
    const tmsklok& klok_;
    int32_t snelheid_ = 0;
    int32_t onderbroken_ = 0;
    bool bezig_ = false;
    int64_t klokstart_ = 0;
    int32_t stappenbijklokstart_ = 0;
    int32_t eigenstappen_ = 0;
    bool intik_ = false;
    tloperknoppen knoppen_;
    tloperknoppen gemeld_;
    std::shared_ptr<int> levend_ = std::make_shared<int>(0);
};
