#pragma once
// Axes for the picture tests: a standard-normal range below a title, laid
// out the way chart windows do it (labels measured, panels divided again).
#include "core/assen.h"
#include "platform/canvas.h"

inline void richtnormaleassenin(t_assen& a, TCanvas& c, int breedte, int hoogte, int titelhoogte)
{
    a.canvas = &c;
    a.breedte = breedte;
    a.hoogte = hoogte;
    a.bovenmarge = titelhoogte + 10;
    a.ondermarge = 30;
    a.linkermarge = 20;
    a.tussenruimte = 10;
    a.xas.minimum = -4;
    a.xas.maximum = 4;
    a.yas.minimum = 0;
    a.yas.maximum = 0.45L;
    a.bepaalregelhoogte();
    a.labelbreedte = 30;
    a.verdeelpanelen();
    a.plaatsassen(-1);
    a.bepaalschaal(true);
    a.xas.gelijkeverdeling = false;
    a.yas.gelijkeverdeling = false;
    a.labelbreedte = a.yas.geeflabelbreedte(c) + c.TextWidth("hh") + 6;
    a.verdeelpanelen();
}
