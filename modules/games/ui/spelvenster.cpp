#include "modules/games/ui/spelvenster.h"

#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "modules/gedeeld/ui/boomknoppen.h"

void spelvensteropzet(QWidget& venster, const char* titel)
{
    venster.setWindowTitle(QString::fromUtf8(titel));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    venster.setFont(f);
    venster.resize(1200, 740);
}

void spelevenwichtknoppen(QWidget* balk, QToolButton*& punten, QToolButton*& pijlen)
{
    punten = boomtekstknop(balk, "Equilibrium points", "Equilibrium points");
    punten->setCheckable(true);
    punten->setChecked(true);
    pijlen = boomtekstknop(balk, "Equilibrium arrows", "Equilibrium arrows");
}

void spelmaatvan(TBitmap& b, const QWidget* vlak) { b.SetSize(std::max(1, vlak->width()), std::max(1, vlak->height())); }
