#pragma once
// The paint box of the chart windows: it keeps the last picture as an
// image and paints it again without redrawing it, until the owner or a new
// size asks for a new one; an overlay (the highlight of a point) is drawn on
// top of the kept picture, so moving it repaints only its own area.
#include <functional>

#include <QImage>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QVBoxLayout;

#include "platform/canvas.h"

class tdiagramvlak : public QWidget {
    Q_OBJECT
public:
    explicit tdiagramvlak(QWidget* parent = nullptr);

    // Draws the picture on a canvas of the given size; false keeps the
    // previous picture.
    std::function<bool(TCanvas&, int breedte, int hoogte)> tekenaar;
    // Draws over the kept picture on every paint.
    std::function<void(TCanvas&)> bovenop;
    std::function<void(QPoint)> bijmuis;

    // The next paint draws the picture anew.
    void vernieuw();
    // The kept picture (drawn now when it is out of date), for output.
    const QImage& plaatje();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void bijwerken();
    QImage beeld_;
    bool geldig_ = false;
};

// The top of a chart window's button panel: the assignment button above
// the picture buttons "Help", "Verlaten", "Uitvoer" and "Word".
struct tbeeldknoppen {
    QToolButton* editor = nullptr;
    QToolButton* help = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* uitvoer = nullptr;
    QToolButton* word = nullptr;
};
tbeeldknoppen maakbeeldknoppen(QWidget* paneel, QVBoxLayout* kolom);
// "Help" does `help`, "Verlaten" closes `venster`, "Uitvoer" and "Word" hand
// the picture `plaatje` makes to their hook when one is set at the time.
void koppelbeeldknoppen(QWidget* venster, const tbeeldknoppen& k, const std::function<void()>& help,
                        const std::function<QImage()>& plaatje, const std::function<void(const QImage&)>& bijuitvoer,
                        const std::function<void(const QImage&)>& bijword);

// The picture left, the button panel right, the menu bar above.
void zetvensterindeling(QWidget* venster, QMenuBar* menu, QWidget* beeld, QWidget* paneel);
// The menu's last items: the panel's switch `knoppentekst` (ticked), a
// separator and "Sluiten", which is returned.
QAction* voegpaneelitemstoe(QMenu* menu, const QString& knoppentekst, QAction*& knoppenzichtbaar);

// A slot that calls the hook when one is set at the time of the call.
inline std::function<void()> roephaak(const std::function<void()>& haak)
{
    return [&haak] {
        if (haak)
            haak();
    };
}
