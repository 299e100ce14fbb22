#pragma once
// The mouse on a chart with a pair of sliders: which one a press grabs, and
// whether the pointer is near enough to one for the hand cursor.
#include "core/schuiven.h"

// The slider a press at `x` grabs: the left one when it is within
// schuifvangst pixels, otherwise the right one, otherwise none.
t_schuif* pakschuif(int x, t_schuif& links, t_schuif& rechts);
// Whether `x` is within schuifvangst pixels of either slider.
bool bijschuif(int x, const t_schuif& links, const t_schuif& rechts);
