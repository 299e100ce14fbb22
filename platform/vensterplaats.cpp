#include "platform/vensterplaats.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

bool isgewoonvenster(const QWidget* w)
{
    if (!w->isWindow() || w->isMaximized() || w->isFullScreen())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;  // menus, pop-ups and tips place themselves
    }
}

class tvensterwacht : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Sent before the window is mapped, after a dialog has centred itself.
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!isgewoonvenster(w))
            return false;
        const QRect frame = w->frameGeometry();
        const QScreen* s = QGuiApplication::screenAt(frame.center());
        if (!s)
            s = w->screen();
        if (!s)
            return false;
        const QPoint p = plaatsopscherm(frame, s->availableGeometry());
        if (p != frame.topLeft())
            w->move(p);
        return false;
    }
};

} // namespace

QPoint plaatsopscherm(const QRect& venster, const QRect& scherm)
{
    auto in = [](int plek, int maat, int begin, int ruimte) {
        if (maat >= ruimte)
            return begin;
        return std::clamp(plek, begin, begin + ruimte - maat);
    };
    return {in(venster.x(), venster.width(), scherm.x(), scherm.width()),
            in(venster.y(), venster.height(), scherm.y(), scherm.height())};
}

void houdvenstersopscherm()
{
    static tvensterwacht* wacht = nullptr;
    if (wacht || !qApp)
        return;
    wacht = new tvensterwacht(qApp);
    qApp->installEventFilter(wacht);
}
