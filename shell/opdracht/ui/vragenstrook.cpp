/*
 * Paints the circles and reports only the height of a left click, which a receiver can turn into a
 * question through vraagbijklik and stap(), the spacing paintEvent last used.
 */
#include "shell/opdracht/ui/vragenstrook.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int grootstestap = 20;
constexpr int cirkel = 10; // diameter and left edge
} // namespace

int vraagstap(int hoogte, int aantal)
{
    // Dividing by one more than the count leaves room for the last circle: height 400 with 24
    // questions gives 400 / 25 = 16.
    return std::min(grootstestap, std::max(0, hoogte) / (std::max(0, aantal) + 1));
}

int vraagbijklik(int y, int stap, int aantal)
{
    if (stap <= 0)
        return -1;
    // With step 20 the first circle covers y 20 to 29; 29 gives 19 / 20 = 0, and 30 already gives
    // 1.
    const int n = std::max(y - cirkel, 0) / stap;
    return n < aantal ? n : -1;
}

tvragenstrook::tvragenstrook(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void tvragenstrook::zetvragen(int aantal, int huidige)
{
    aantal_ = aantal;
    huidige_ = huidige;
    update();
}

void tvragenstrook::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    stap_ = vraagstap(height(), aantal_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < aantal_; ++i) {
        p.setBrush(i == huidige_ ? QColor(0x00, 0xFF, 0x00) : QColor(0x80, 0x80, 0x80));
        p.drawEllipse(QRect(cirkel, (i + 1) * stap_, cirkel, cirkel));
    }
}

void tvragenstrook::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit gekozen(e->position().toPoint().y());
    QWidget::mousePressEvent(e);
}
