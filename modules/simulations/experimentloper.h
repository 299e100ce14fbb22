#pragma once
// The coin and dice windows' rows and behaviour on the experiment runner.
#include "core/loper.h"
#include "modules/gedeeld/experimentloper.h"

// The rows of the coin and dice windows.
inline tloperrij muntenrij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 100;
    r.stap = tstapsoort::animeren;
    r.knopvolgtsnelheid = true;
    r.timeruitbijstop = false;
    r.eerstestap = true;
    return r;
}
inline tloperrij dobbelenrij()
{
    tloperrij r = muntenrij();
    r.snel = 500;
    return r;
}

inline texperimentgedrag muntengedrag() { return {}; }
inline texperimentgedrag dobbelengedrag() { return {2, false}; }
