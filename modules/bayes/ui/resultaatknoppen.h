#pragma once
// The end of the top bar of the Bayes and choosing windows: remove the
// results so far, open, save and output, then assignments, help and close.
#include <tuple>

class QBoxLayout;
class QToolButton;
class QWidget;

// Those buttons on `rij` of `boven`, in that order, with the hints for
// saving, output and closing.
std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*>
maakresultaatknoppen(QWidget* boven, QBoxLayout* rij, const char* bewaarhint, const char* uitvoerhint,
                     const char* sluithint);
