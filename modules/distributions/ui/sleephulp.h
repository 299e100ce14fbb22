#pragma once
// Dragging the handles of a chart: over a handle the cursor is the hand, a
// press with the left or middle button (Ctrl not held) on one takes it, and
// the chart keeps the mouse until the button is released: every move writes
// the value under the pointer, the release drops it. A drag that waits for
// the pointer to move starts only once it has moved the system's drag
// distance, so a click on a handle changes nothing.
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QWidget;

class tsleper : public QObject {
public:
    // Watches the widget's mouse; `meteen` starts a drag at the press.
    tsleper(QWidget* vlak, bool meteen);

    // The handle under a point, 0 for none.
    std::function<int(QPoint punt)> raak;
    // A move while a handle is held, and the release.
    std::function<void(int handvat, QPoint punt)> sleepnaar;
    std::function<void(int handvat, QPoint punt)> laatlos;

    // The handle being dragged, 0 when none.
    int handvat() const { return bezig_ ? handvat_ : 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zetcursor(QPoint punt);

    QPointer<QWidget> vlak_;
    bool meteen_ = false;
    int handvat_ = 0;     // taken at the press
    bool bezig_ = false;  // the drag has started
    QPoint begin_;
};
