#pragma once
// A window that is closing stops its runner's timer and takes back the
// callbacks it gave, so no tick or late call reaches its half-destroyed
// controls. The tool bar's own callback stays with the tool bar.
#include "core/loper.h"

inline void ontkoppelloper(tloper& loper)
{
    loper.timer().zetaan(false);
    loper.volgendestap = nullptr;
    loper.voorbereiden = nullptr;
    loper.afsluiten = nullptr;
    loper.tekenen = nullptr;
    loper.stapteller = nullptr;
    loper.animatieklaar = nullptr;
    loper.volgendexperiment = nullptr;
    loper.magtikken = nullptr;
    loper.voorsnelheidsklik = nullptr;
    loper.snelheidgewijzigd = nullptr;
    loper.nazetwachttellen = nullptr;
}
