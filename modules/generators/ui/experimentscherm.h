#pragma once
// What the experiment windows (reaction time, metronome, memory) share in
// their set-up.
#include <QStyle>

class QLayout;
struct tsetup;
class QToolButton;
class QWidget;

// The captions of the analysis menu over a timing experiment's results.
struct tanalysemenuteksten {
    const char* caption = nullptr; // absent: the menu's own
    const char* meetvariabele;
    const char* groepvariabele1;
    const char* groepvariabele2;
    const char* splitstekst1;
    const char* splitstekst2;
};

// Opens the analysis menu over `d`, which the caller has made the current
// data set: the extremes of every variable, and a split offered by each of
// the grouping variables `groep1` and `groep2` that has two classes or more.
void openanalysemenu(QWidget* ouder, tsetup& d, int groep1, int groep2, const tanalysemenuteksten& t);
