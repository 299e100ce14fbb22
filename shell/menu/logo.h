#pragma once
// The program's logo: Pascal's triangle above the binomial bars it leads to.
#include <QIcon>

class QPainter;

// Draws the logo with its top left at (x, y); 402 design units equal `size`
// pixels, and the drawing spans 470 by 530 units.
void tekenlogo(QPainter& p, int x, int y, int size);

// The logo as the program's icon.
QIcon programmaicoon();
