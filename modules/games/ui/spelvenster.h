#pragma once
// What the mixed-strategy and Cournot windows share: the form's font, the
// two equilibrium buttons of the tool bar, and a picture sized to its paint box.
#include "platform/canvas.h"

class QToolButton;
class QWidget;

// Arial 13 pixels for the window, maximised from a normal size.
void spelvensteropzet(QWidget& venster, const char* titel);
// "Equilibrium points" (a toggle, down) and "Equilibrium arrows".
void spelevenwichtknoppen(QWidget* balk, QToolButton*& punten, QToolButton*& pijlen);
void spelmaatvan(TBitmap& b, const QWidget* vlak);
