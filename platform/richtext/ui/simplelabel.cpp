/*
 * Shows a caption as plain text and lets one label be dragged onto another to exchange their
 * captions. A press records the starting point, a long enough move starts the drag, and the label
 * underneath checks it with neemtaan before ontvang swaps the texts. The caption is taken from the
 * source label itself, not from the dragged data, so a drop works only within one application.
 */
#include "platform/richtext/ui/simplelabel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TLMDSimpleLabel::TLMDSimpleLabel(QWidget* parent) : QLabel(parent)
{
    // Captions come from documents: never let them run as markup.
    setTextFormat(Qt::PlainText);
}

void TLMDSimpleLabel::setontvanger(bool aan)
{
    ontvanger_ = aan;
    setAcceptDrops(aan);
    update();
}

void TLMDSimpleLabel::ontvang(TLMDSimpleLabel* bron)
{
    if (!bron || bron == this)
        return;
    const QString mijn = text();
    setText(bron->text());
    bron->setText(mijn);
    emit verwisseld(bron);
}

void TLMDSimpleLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        gedrukt_ = true;
        drukpunt_ = e->position().toPoint();
        emit geklikt();
    }
    QLabel::mousePressEvent(e);
}

void TLMDSimpleLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    if (!gedrukt_ || !(e->buttons() & Qt::LeftButton) || !sleepbaar_ || !isEnabled() || text().isEmpty())
        return;
    if ((e->position().toPoint() - drukpunt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // exec runs its own event loop; cleared first, so that a later move does not start a second
    // drag.
    gedrukt_ = false;
    auto* gegevens = new QMimeData;
    gegevens->setData(QLatin1String(mimetype), text().toUtf8());
    // On the heap: a drop may replace the page, and this label with it.
    QPointer<QDrag> sleep = new QDrag(this);
    sleep->setMimeData(gegevens);
    sleep->setPixmap(grab());
    sleep->setHotSpot(drukpunt_);
    sleep->exec(Qt::MoveAction);
    // The drag is a child of this label. If the label went during the drop, the pointer is null,
    // and no member may be used after exec.
    if (sleep)
        sleep->deleteLater();
}

bool TLMDSimpleLabel::neemtaan(const QDropEvent* e) const
{
    auto* bron = qobject_cast<TLMDSimpleLabel*>(e->source());
    // source() is null for a drag from another application, which is refused here.
    return ontvanger_ && isEnabled() && bron && bron != this && e->mimeData()->hasFormat(QLatin1String(mimetype));
}

void TLMDSimpleLabel::dragEnterEvent(QDragEnterEvent* e)
{
    if (!neemtaan(e)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    boven_ = true;
    update();
}

void TLMDSimpleLabel::dragLeaveEvent(QDragLeaveEvent* e)
{
    boven_ = false;
    update();
    QLabel::dragLeaveEvent(e);
}

void TLMDSimpleLabel::dropEvent(QDropEvent* e)
{
    // A drop is not followed by a leave event, so the highlight is taken off here.
    boven_ = false;
    update();
    if (!neemtaan(e)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    ontvang(qobject_cast<TLMDSimpleLabel*>(e->source()));
}

void TLMDSimpleLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!boven_ && !(ontvanger_ && text().isEmpty()))
        return;
    QPainter p(this);
    QPen pen(boven_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    pen.setWidth(boven_ ? 2 : 1);
    pen.setStyle(boven_ ? Qt::SolidLine : Qt::DashLine);
    p.setPen(pen);
    // drawRect reaches one pixel past the given size, so the right and bottom edges are pulled in
    // to stay visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
