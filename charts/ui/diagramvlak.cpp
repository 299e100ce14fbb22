#include "charts/ui/diagramvlak.h"

#include <QMouseEvent>
#include <QPainter>

tdiagramvlak::tdiagramvlak(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tdiagramvlak::vernieuw()
{
    geldig_ = false;
    update();
}

void tdiagramvlak::bijwerken()
{
    if (geldig_ && beeld_.size() == size())
        return;
    const int b = std::max(1, width()), h = std::max(1, height());
    TBitmap bitmap(b, h);
    bool gelukt = true;
    if (tekenaar)
        gelukt = tekenaar(bitmap.Canvas(), b, h);
    // A picture that could not be drawn leaves the previous one.
    if (gelukt || beeld_.isNull())
        beeld_ = bitmap.Image().copy();
    geldig_ = true;
}

const QImage& tdiagramvlak::plaatje()
{
    bijwerken();
    return beeld_;
}

void tdiagramvlak::paintEvent(QPaintEvent* e)
{
    bijwerken();
    QPainter p(this);
    p.setClipRegion(e->region());
    p.fillRect(rect(), Qt::white);
    p.drawImage(QPoint(0, 0), beeld_);
    if (bovenop) {
        TCanvas c(p);
        bovenop(c);
    }
}

void tdiagramvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (bijmuis)
        bijmuis(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void tdiagramvlak::resizeEvent(QResizeEvent* e)
{
    geldig_ = false;
    QWidget::resizeEvent(e);
}
