/*
 * Shared building blocks for the chart windows: the standard button panel with its connections,
 * drawing into an off-screen bitmap, and a widget that passes painting, mouse and resize events to
 * functions of its window. The panel is built first and connected afterwards, since connecting
 * needs the button pointers.
 */
#include "charts/ui/grafiekvlak.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "core/help.h"
#include "platform/canvas.h"

QPushButton* grafiekknop(QWidget* ouder, QVBoxLayout* kolom, const char* tekst)
{
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    kolom->addWidget(k);
    return k;
}

// The order of the calls is the order on the panel, from top to bottom.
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

QVBoxLayout* maakgrafiekpaneel(tgrafiekknoppen& k, QWidget* venster, QWidget*& paneel, int breedte,
                               const char* sluittekst)
{
    paneel = new QWidget(venster);
    paneel->setFixedWidth(breedte);
    auto* kolom = new QVBoxLayout(paneel);
    maakgrafiekknoppen(k, paneel, kolom, sluittekst);
    return kolom;
}

void koppelgrafiekknoppen(QWidget* venster, const tgrafiekknoppen& k, int helpcontext,
                          const std::function<void()>& variabele)
{
    QObject::connect(k.okbtn, &QPushButton::clicked, venster, &QWidget::close);
    QObject::connect(k.helpbtn, &QPushButton::clicked, venster, [helpcontext] { toonhelp(helpcontext); });
    // The function is copied into the connection, so the caller's object may go; it must not be
    // empty when the button is clicked.
    QObject::connect(k.Button1, &QPushButton::clicked, venster, [variabele] { variabele(); });
}

bool tekenopvlakmaat(TBitmap& klad, const QWidget& vlak,
                     const std::function<void(TCanvas& c, int breedte, int hoogte)>& teken)
{
    try {
        // A paint box without a size yet still gives a bitmap of at least 1 by 1.
        klad.SetSize(std::max(1, vlak.width()), std::max(1, vlak.height()));
        TCanvas& c = klad.Canvas();
        // The bitmap may be reused, so a font left by an earlier drawing is replaced first.
        c.Font = TFont();
        teken(c, klad.Width(), klad.Height());
        return true;
    } catch (const std::exception&) {
        // A standard exception from sizing or drawing ends here and becomes false; klad may then
        // hold an incomplete picture.
        return false;
    }
}

void koppelknopenitem(QObject* eigenaar, QAbstractButton* knop, QAction* item, const std::function<void()>& doe)
{
    QObject::connect(knop, &QAbstractButton::clicked, eigenaar, [doe] { doe(); });
    QObject::connect(item, &QAction::triggered, eigenaar, [doe] { doe(); });
}

tgrafiekvlak::tgrafiekvlak(QWidget* ouder) : QWidget(ouder)
{
    // Without this Qt reports mouse movement only while a button is held down.
    setMouseTracking(true);
    // Qt no longer clears the background, so OnPaint has to cover the whole surface; without
    // OnPaint, paintEvent fills it white.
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
