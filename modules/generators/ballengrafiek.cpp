#include "modules/generators/ballengrafiek.h"
#include "core/numbertext.h"

#include <cmath>

int32_t ballengrootste(int32_t grootste, int32_t totaal, bool procenten)
{
    if (!procenten || totaal <= 0)
        return grootste;
    return rondaf(100.0L * grootste / totaal);
}

int32_t ballenastop(int32_t grootste)
{
    if (grootste < 30)
        return (grootste / 5 + 1) * 5;
    if (grootste < 80)
        return (grootste / 25 + 1) * 25;
    return (grootste / 50 + 1) * 50;
}

bool ballenonvolledigzichtbaar(int32_t balkolom, int32_t getoond)
{
    return balkolom >= 0 && balkolom < getoond - 1;
}
