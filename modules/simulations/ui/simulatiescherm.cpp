#include "modules/simulations/ui/simulatiescherm.h"

#include <QPainter>
#include <QWidget>

#include "platform/canvas.h"

void simceltekst(QPainter& p, const QRect& r, const std::string& tekst, tsimuitlijning uitlijning, int marge,
                 int boven)
{
    if (tekst.empty())
        return;
    QRect vak = r.adjusted(0, boven, 0, 0);
    Qt::Alignment a = Qt::AlignTop;
    switch (uitlijning) {
    case tsimuitlijning::links:
        vak.setLeft(r.left() + marge);
        a |= Qt::AlignLeft;
        break;
    case tsimuitlijning::midden:
        a |= Qt::AlignHCenter;
        break;
    case tsimuitlijning::rechts:
        vak.setRight(r.right() - marge);
        a |= Qt::AlignRight;
        break;
    }
    p.drawText(vak, static_cast<int>(a), QString::fromStdString(tekst));
}

void simtekstmidden(TCanvas& c, int x, int y, const std::string& tekst) { c.TextOut(x - c.TextWidth(tekst) / 2, y, tekst); }

void simcelgrond(QPainter& p, const QRect& r, bool vast, const QWidget* grid)
{
    if (vast)
        return;
    p.fillRect(r, grid->palette().color(QPalette::Base));
    p.setPen(grid->palette().color(QPalette::Text));
}
