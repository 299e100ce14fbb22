#include "charts/ui/grafiekvlak.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* grafiekknop(QWidget* ouder, QVBoxLayout* kolom, const char* tekst)
{
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    kolom->addWidget(k);
    return k;
}

tgrafiekknoppen maakgrafiekknoppen(QWidget* paneel, QVBoxLayout* kolom, const char* sluittekst)
{
    tgrafiekknoppen k;
    k.editor = grafiekknop(paneel, kolom, "Opdracht");
    k.help = grafiekknop(paneel, kolom, "Help");
    k.sluit = grafiekknop(paneel, kolom, sluittekst);
    k.uitvoer = grafiekknop(paneel, kolom, "Uitvoer");
    k.word = grafiekknop(paneel, kolom, "Word");
    k.word->setToolTip(QStringLiteral("Word"));
    k.variabele = grafiekknop(paneel, kolom, "Variabele");
    return k;
}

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
