#include "charts/ui/grafiekvlak.h"

#include <QMouseEvent>
#include <QPainter>

tgrafiekvlak::tgrafiekvlak(QWidget* ouder) : QWidget(ouder)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tgrafiekvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (OnPaint)
        OnPaint(p);
    else
        p.fillRect(rect(), Qt::white);
}

void tgrafiekvlak::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e);
}

void tgrafiekvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e);
}

void tgrafiekvlak::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e);
}

void tgrafiekvlak::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (OnDblClick)
        OnDblClick(e);
}

void tgrafiekvlak::resizeEvent(QResizeEvent*)
{
    if (OnResize)
        OnResize();
}
