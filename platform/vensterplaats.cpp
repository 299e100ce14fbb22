#include "platform/vensterplaats.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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

const QScreen* schermvan(const QWidget* w)
{
    const QScreen* s = QGuiApplication::screenAt(w->frameGeometry().center());
    if (!s)
        s = w->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s;
}

class tvensterwacht : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Sent before the window is mapped, after a dialog has centred itself.
        if (e->type() != QEvent::Show || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* w = static_cast<QWidget*>(o);
        plaatsopscherm(w);
        // Once more after the window's own show handler, which may place it
        // anew (centred on the screen, say).
        QMetaObject::invokeMethod(
            w, [v = QPointer<QWidget>(w)] { if (v && v->isVisible()) plaatsopscherm(v.data()); },
            Qt::QueuedConnection);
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

QRect plaatsvenster(const QRect& venster, const QMargins& rand, const QRect& scherm)
{
    QRect frame = venster.marginsAdded(rand);
    frame.setWidth(std::min(frame.width(), scherm.width()));
    frame.setHeight(std::min(frame.height(), scherm.height()));
    frame.moveTopLeft(plaatsopscherm(frame, scherm));
    return frame.marginsRemoved(rand);
}

QMargins vensterrand(const QWidget* w)
{
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect frame = w->frameGeometry();
    const QRect binnen = w->geometry();
    if (frame != binnen)
        return {binnen.left() - frame.left(), binnen.top() - frame.top(), frame.right() - binnen.right(),
                frame.bottom() - binnen.bottom()};
    // Not framed yet (the window manager frames a window once it is mapped):
    // the title bar and border as the style draws them.
    const QStyle* stijl = w->style();
    const int kant = std::max(1, stijl->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w));
    const int titel = stijl->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return {kant, titel + kant, kant, kant};
}

QRect vrijscherm(const QWidget* w)
{
    const QScreen* s = w ? schermvan(w) : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize passendegrootte(const QWidget* w, const QSize& gewenst)
{
    const QMargins rand = vensterrand(w);
    const QRect vak = vrijscherm(w);
    return gewenst.boundedTo(QSize(vak.width() - rand.left() - rand.right(), vak.height() - rand.top() - rand.bottom()));
}

void plaatsopscherm(QWidget* w)
{
    if (!w || !isgewoonvenster(w))
        return;
    if (!schermvan(w))
        return;
    const QRect binnen = w->geometry();
    const QRect doel = plaatsvenster(binnen, vensterrand(w), vrijscherm(w));
    if (doel == binnen)
        return;
    // The client rectangle, not the frame's corner: before the window has a
    // frame, move() would put the client where the title bar belongs.
    w->setGeometry(doel);
}

void houdvenstersopscherm()
{
    static tvensterwacht* wacht = nullptr;
    if (wacht || !qApp)
        return;
    wacht = new tvensterwacht(qApp);
    qApp->installEventFilter(wacht);
}
