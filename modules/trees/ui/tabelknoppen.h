#pragma once
// Buttons the table windows ("Kruistabel analyse", "Kruistabellen
// vergelijken") share: tool-bar buttons, the small order button over a
// drawing, the red buttons that hide and show a pane, and the pictures
// beside the bar-diagram choices.
#include <QIcon>
#include <QStyle>

class QToolButton;
class QWidget;

QToolButton* tabelknop(QWidget* ouder, QStyle::StandardPixmap beeld, const char* hint);
// At the top left of the drawing it turns the order or direction of.
QToolButton* tabelvolgordeknop(QWidget* ouder, const char* hint);
QToolButton* tabelrodeknop(const char* tekst);
// Bars side by side, or stacked.
QIcon tabelstaafbeeld(bool gestapeld);
