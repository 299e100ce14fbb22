#include "modules/trees/ui/schuinlabel.h"

#include <QPainter>

void tschuinlabel::setText(const QString& tekst)
{
    tekst_ = tekst;
    updateGeometry();
    update();
}

QSize tschuinlabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.height() + 2, fm.horizontalAdvance(tekst_) + 4);
}

void tschuinlabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.translate(0, height());
    p.rotate(-90);
    const QFontMetrics fm(font());
    // Too long for the room: shortened, the whole name in the tip.
    const QString t = fm.elidedText(tekst_, Qt::ElideRight, height() - 4);
    setToolTip(t == tekst_ ? QString() : tekst_);
    p.drawText(QPoint(2, fm.ascent() + 1), t);
}
