#pragma once
// The title and tool buttons of the top panels of the tree and game windows.
#include <QStyle>

class QLabel;
class QToolButton;
class QWidget;

QLabel* boomtitel(QWidget* ouder, const char* tekst);
QToolButton* boomknop(QWidget* ouder, QStyle::StandardPixmap beeld, const char* hint);
QToolButton* boomtekstknop(QWidget* ouder, const char* tekst, const char* hint);
