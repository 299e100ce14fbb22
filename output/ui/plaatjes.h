#pragma once
// The picture helpers every chart window calls: the picture-output window
// for a picture, and a copy of a window's picture to a BMP or JPEG file or
// to the clipboard.
class QImage;
class QWidget;
class TBitmap;

// Shows the picture in a new picture-output window ("Uitvoer") with its
// side handles, modally, and frees the window. A picture without width or
// height is refused with a message.
void printplaatje(const QImage& plaatje, QWidget* ouder = nullptr);
void printplaatje(TBitmap& plaatje, QWidget* ouder = nullptr);

// The top-left breedte x hoogte of the source: with `naarbestand` saved
// under a name from the shared picture save dialog (BMP or JPEG by its
// filter; nothing happens when the user cancels), else on the clipboard.
// False when nothing was copied.
bool kopieerplaatje(TBitmap& bron, int breedte, int hoogte, bool naarbestand, QWidget* ouder = nullptr);
