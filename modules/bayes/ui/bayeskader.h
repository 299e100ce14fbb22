#pragma once
// The frame of the Bayes and choosing windows: the buttons their top bar
// ends with, and their column of the top bar over the pages.
#include <tuple>

class QBoxLayout;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Remove the results so far, open, save and output, then assignments, help
// and close: those buttons on `rij` of `boven`, in that order, with the
// hints for saving, output and closing.
std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*, QToolButton*>
maakresultaatknoppen(QWidget* boven, QBoxLayout* rij, const char* bewaarhint, const char* uitvoerhint,
                     const char* sluithint);

// The column of `venster`, without margins: `boven`, then `paginas` with
// stretch `rek`; a window may add more below.
QVBoxLayout* maakbayeskolom(QWidget* venster, QWidget* boven, QTabWidget* paginas, int rek);
