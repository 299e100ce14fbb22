/*
 * Matches a mouse x to two sliders by pixel distance; exactly `schuifvangst` away already misses,
 * and the left slider wins when both are in reach.
 */
#include "modules/gedeeld/schuifgreep.h"

#include <cstdlib>

t_schuif* pakschuif(int x, t_schuif& links, t_schuif& rechts)
{
    if (std::abs(x - links.pixelpositie) < schuifvangst)
        return &links;
    if (std::abs(x - rechts.pixelpositie) < schuifvangst)
        return &rechts;
    return nullptr;
}

bool bijschuif(int x, const t_schuif& links, const t_schuif& rechts)
{
    return std::abs(x - links.pixelpositie) < schuifvangst || std::abs(x - rechts.pixelpositie) < schuifvangst;
}
