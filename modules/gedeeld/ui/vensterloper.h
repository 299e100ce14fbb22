#pragma once
// The runner a module window drives its steps on, with the timers that
// animate beside it. A window takes this in after its widget base, so it is
// torn down after the window's own members and before its children: the
// runner's callbacks are taken back first, then those timers go.
#include <memory>
#include <vector>

#include "core/loper.h"

class tvensterloper {
public:
    tvensterloper(const tvensterloper&) = delete;
    tvensterloper& operator=(const tvensterloper&) = delete;

    void startsimuleren() { loper.startsimuleren(); }
    void stopsimuleren() { loper.stopsimuleren(); }

    tloper loper;

protected:
    // The runner on `rij`; a test passes its own timer and clock, null gets
    // the real ones.
    tvensterloper(const tloperrij& rij, std::unique_ptr<ttikbron> timer, const tmsklok* klok);
    ~tvensterloper();

    // An animation timer of the window's own, freed with the window; a test
    // passes its own, null gets a real one.
    ttikbron& lostimer(std::unique_ptr<ttikbron> timer);

private:
    std::vector<ttikbron*> lostimers_;
};
