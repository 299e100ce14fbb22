#pragma once
// The pictures of the games, painted by tools/artwork (spelplaatjes) and
// compiled in under their own names: the fruit machine's symbols "ZEVEN",
// "BAR", "SINAS", "KERS", "BEL", "PRUIM", "MELOEN" (55 x 64 on white) and the
// dice faces "DOBBELW1".."DOBBELW6" (white), "DOBBELB1".."DOBBELB6" (blue)
// and "DOBBELG1".."DOBBELG6" (green), 32 x 32 with transparent corners.
#include <QImage>

#include <string>

class TBitmap;

// The picture of that name; a null image for a name that has none.
QImage laadspelplaatje(const std::string& naam);

// Face `ogen` (1 to 6) of the dice set 'W', 'B' or 'G'; a null image for any
// other set or face.
QImage dobbelbeeld(char set, int ogen);

// Loads the picture over the bitmap, which takes its size (on white, as a
// bitmap resource would be). False, with the bitmap as it was, for a name
// that has no picture.
bool laadspelplaatje(const std::string& naam, TBitmap& doel);
