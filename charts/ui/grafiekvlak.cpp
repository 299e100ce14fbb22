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

void maakgrafiekknoppen(tgrafiekknoppen& k, QWidget* paneel, QVBoxLayout* kolom, const char* sluittekst)
{
    k.editorbutton = grafiekknop(paneel, kolom, "Opdracht");
    k.helpbtn = grafiekknop(paneel, kolom, "Help");
    k.okbtn = grafiekknop(paneel, kolom, sluittekst);
    k.BitBtn4 = grafiekknop(paneel, kolom, "Uitvoer");
    k.BitBtn2 = grafiekknop(paneel, kolom, "Word");
    k.BitBtn2->setToolTip(QStringLiteral("Word"));
    k.Button1 = grafiekknop(paneel, kolom, "Variabele");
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
