#pragma once
// What the experiment windows (reaction time, metronome, memory) share in
// their set-up.
#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;
class QObject;
class TBitmap;
class TCanvas;
struct tsetup;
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

// The space bar as the metronome's and the reaction window's key filter on
// the application sees it: a press or release in `venster` (any of its
// controls), else null.
QKeyEvent* experimentspatie(const QWidget* venster, QObject* o, QEvent* e);
// Whether the filter answers `k`: a first press, not one the key repeats
// while held, nor the release.
bool experimentaanslag(const QKeyEvent* k);

// A window's results stop being the current data set before they are
// dropped or replaced.
void losresultaat(const tsetup* resultaat);
// Replaces the window's results with `nieuw` and returns them.
tsetup& neemresultaat(std::unique_ptr<tsetup>& resultaat, std::unique_ptr<tsetup> nieuw);

// The analysis menu over `d` as the current data set; the previous one is
// current again when the menu closes, and then `daarna` runs.
void openexperimentanalyse(QWidget* ouder, tsetup& d, int groep1, int groep2, const tanalysemenuteksten& t,
                           const std::function<void()>& daarna = {});
// The results in the data sheet, without the extremes of a previous look
// and without its open button.
void toonexperimentdata(QWidget* ouder, tsetup& d, bool sluit);

// The window's picture at `w` by `h`, white, ready to draw on.
TCanvas& wisexperimentbeeld(TBitmap& beeld, int w, int h);
