#pragma once
// The program names Windows fonts; these map them onto the metric-compatible
// Liberation fonts. Call once after the QGuiApplication exists.
#include <QColor>
#include <QFont>

void installeerlettertypen();

// The shared fonts, made on first use (they need a QGuiApplication).
struct tlettertype {
    QFont font;
    QColor kleur = Qt::black;
};
tlettertype& grootfont();   // titles: Arial 18
tlettertype& kleinfont();   // axis labels: Arial 8
tlettertype& symboolfont(); // Greek letters: drawn as Unicode with an ordinary font, 12
// Measures text before drawing: a font of size 10 on a scratch surface.
QFont& kladfont();
