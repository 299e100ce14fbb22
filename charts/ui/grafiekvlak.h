#pragma once
// The paint box of a chart window: it paints what its window draws and
// hands the mouse and its size changes to it.
#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;

class tgrafiekvlak : public QWidget {
public:
    explicit tgrafiekvlak(QWidget* ouder = nullptr);

    std::function<void(QPainter& painter)> OnPaint;
    std::function<void(QMouseEvent* e)> OnMouseDown;
    std::function<void(QMouseEvent* e)> OnMouseMove;
    std::function<void(QMouseEvent* e)> OnMouseUp;
    std::function<void(QMouseEvent* e)> OnDblClick;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
