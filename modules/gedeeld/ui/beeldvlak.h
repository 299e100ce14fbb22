#pragma once
// A paint box that shows a picture kept on a bitmap, so a repaint only
// copies it.
#include <functional>

class QPainter;
class TBitmap;
class tgrafiekvlak;

// The paint box shows `beeld`, drawn again by `teken` first when the box's
// size is no longer the picture's; `erover`, when given, then draws over
// the copy what moves on it.
void beeldvlak(tgrafiekvlak* vlak, TBitmap& beeld, std::function<void()> teken,
               std::function<void(QPainter&)> erover = {});
