#pragma once
// The grids of the scatter-plot and tests windows only show figures: no
// cell is drawn as selected.
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "platform/drawgrid.h"

inline void regrgewonecel(QPainter& p, const QRect& r, TGridDrawState staat, const QWidget& rooster)
{
    if (!(staat & gdSelected))
        return;
    p.fillRect(r, rooster.palette().color(QPalette::Base));
    p.setPen(rooster.palette().color(QPalette::Text));
}
