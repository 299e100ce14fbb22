#include "charts/ui/grafiekdialogen.h"

tgrafiekdialogen& grafiekdialogen()
{
    static tgrafiekdialogen d;
    return d;
}
