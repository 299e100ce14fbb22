#pragma once
// The normal probability plot window ("Normaliteitsplot"): the plot of
// charts/normaalplot.h in a paint box, with the check box for the fitted
// line and the buttons "Help", "&Print" and "&Sluiten" below it. Opened
// beside the histogram window (owned by it, not modal, so that a modal
// histogram does not block it) and docked in the normal-plot container;
// the opener keeps the data it hands over.
#include <functional>

#include <QDialog>
#include <QPointer>

#include "charts/normaalplot.h"

class QCheckBox;
class QWidget;
class tdiagramvlak;

class TNormaalform : public QDialog {
    Q_OBJECT
public:
    explicit TNormaalform(QWidget* parent = nullptr);

    // Set by the opener (not owned): the statistics block, its sorted
    // values and the division of the variable.
    tnormaalplot plot;
    QPointer<QObject> eigenaar;
    QWidget* dockplaats = nullptr;
    // Docked: tells the container, once, that the window closes.
    std::function<void()> bijsluiten;

    // Draws the plot anew, as after a change of its data.
    void tekenen();
    // The plot as a picture of the paint box's size.
    const QImage& plaatje();
    // Docked in a container: the bottom panel makes way for the second box.
    void zetgedokt(bool gedokt);

    // "&Print": the plot to the picture output, where it is printed.
    void printen();

    QCheckBox* bestelijn1 = nullptr;  // in the bottom panel
    QCheckBox* bestelijn2 = nullptr;  // on the window, for the docked window
    tdiagramvlak* vlak = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void meldgesloten();
    QWidget* onderpaneel_ = nullptr;
};
