#pragma once
// The draw grid of the data sheet, with the mouse presses on its header and
// row-number cells that the plain grid keeps to itself, and a layer drawn
// over the cells (the record card's drag line).
#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include "platform/drawgrid.h"

class Tbladraster : public TDrawGrid {
public:
    using TDrawGrid::TDrawGrid;

    // Called before the grid's own handling; true when the press is used up.
    std::function<bool(QMouseEvent* e)> OnMouseDown;
    std::function<bool(QMouseEvent* e)> OnMouseMove;
    std::function<bool(QMouseEvent* e)> OnMouseUp;
    std::function<void(QPainter& p)> OnPaintOver;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        bool klaar = false;
        guarded([&] { klaar = OnMouseDown && OnMouseDown(e); });
        if (!klaar)
            TDrawGrid::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        bool klaar = false;
        guarded([&] { klaar = OnMouseMove && OnMouseMove(e); });
        if (!klaar)
            TDrawGrid::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        bool klaar = false;
        guarded([&] { klaar = OnMouseUp && OnMouseUp(e); });
        if (!klaar)
            TDrawGrid::mouseReleaseEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        TDrawGrid::paintEvent(e);
        if (OnPaintOver) {
            QPainter p(viewport());
            guarded([&] { OnPaintOver(p); });
        }
    }
};
