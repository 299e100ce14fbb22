#pragma once
// What the drawing tests read back from a picture.
#include <QImage>
#include <QRect>

#include "platform/canvas.h"

// The box of all pixels in `binnen` (the whole picture when null) that
// differ from white, or an empty rect.
inline QRect inkt(const QImage& beeld, QRect binnen = {})
{
    if (binnen.isNull())
        binnen = beeld.rect();
    QRect r;
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            if (beeld.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The bitmap's pixel as a BGR colour.
inline TColor pixel(TBitmap& b, int x, int y) { return bgrvankleur(b.Image().pixelColor(x, y)); }
