#include "modules/trees/ui/tabelknoppen.h"

#include <QPainter>
#include <QToolButton>

#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"

// The pictures beside the diagram choices: bars side by side, or stacked.
QIcon tabelstaafbeeld(bool gestapeld)
{
    QImage b(40, 28, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setPen(Qt::black);
    const int hoogten[2][2] = {{10, 18}, {20, 8}};
    for (int g = 0; g < 2; ++g) {
        int onder = 26;
        for (int s = 0; s < 2; ++s) {
            p.setBrush(kleurvanbgr(staafkleur(s + 1)));
            if (gestapeld) {
                const int hh = hoogten[g][s] / 2;
                p.drawRect(6 + g * 16, onder - hh, 8, hh);
                onder -= hh;
            } else {
                p.drawRect(3 + g * 18 + s * 7, 26 - hoogten[g][s], 7, hoogten[g][s]);
            }
        }
    }
    p.drawLine(1, 26, 39, 26);
    return QIcon(QPixmap::fromImage(b));
}

QToolButton* tabelknop(QWidget* ouder, QStyle::StandardPixmap beeld, const char* hint)
{
    auto* k = new QToolButton(ouder);
    k->setIcon(ouder->style()->standardIcon(beeld));
    k->setToolTip(QString::fromUtf8(hint));
    k->setAutoRaise(true);
    k->setIconSize(QSize(24, 24));
    return k;
}

// A small button over a drawing that turns its order or direction.
QToolButton* tabelvolgordeknop(QWidget* ouder, const char* hint)
{
    auto* k = new QToolButton(ouder);
    k->setIcon(ouder->style()->standardIcon(QStyle::SP_BrowserReload));
    k->setToolTip(QString::fromUtf8(hint));
    k->adjustSize();
    k->move(4, 4);
    return k;
}

QToolButton* tabelrodeknop(const char* tekst)
{
    auto* k = new QToolButton;
    k->setText(QString::fromUtf8(tekst));
    k->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #d00000; font-weight: bold; "
                                    "border: 1px solid #800000; padding: 0 4px; }"));
    return k;
}

