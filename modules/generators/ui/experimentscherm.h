#pragma once
// What the experiment windows (reaction time, metronome, memory) share in
// their set-up.
#include <QStyle>

class QLayout;
class QToolButton;
class QWidget;

// A flat tool-bar button with its name, hint and standard icon, added to `balk`.
QToolButton* experimentknop(QWidget* ouder, QLayout* balk, const char* naam, const char* hint,
                            QStyle::StandardPixmap p);
