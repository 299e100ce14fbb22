#include "output/ui/uitvoervenster.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const QString volgernaam = QStringLiteral("qbx_modaalvolger");

class tmodaalvolger : public QObject {
public:
    explicit tmodaalvolger(QWidget* venster) : QObject(venster), venster_(venster) { setObjectName(volgernaam); }

    // Makes the output window belong to the modal window that is open,
    // unless that modal window is one of its own dialogs.
    void koppel()
    {
        venster_->winId(); // the window handle exists from here on
        QWindow* eigen = venster_->windowHandle();
        QWindow* modaal = QGuiApplication::modalWindow();
        if (!eigen || !modaal || modaal == eigen || eigen->transientParent() == modaal ||
            eigen->isAncestorOf(modaal, QWindow::IncludeTransients))
            return;
        eigen->setTransientParent(modaal);
        // When that window goes, the next modal window takes it over; Qt
        // tells nobody when the window a window belongs to is freed.
        connect(modaal, &QWindow::visibleChanged, this, [this](bool zichtbaar) {
            if (!zichtbaar)
                koppel();
        }, Qt::QueuedConnection);
        connect(modaal, &QObject::destroyed, this, [this] { koppel(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != venster_ || e->type() != QEvent::WindowBlocked)
            return false;
        const QWindow* eigen = venster_->windowHandle();
        const QWindow* eigenaar = eigen ? eigen->transientParent() : nullptr;
        const QWindow* modaal = QGuiApplication::modalWindow();
        // A window its owner opens (a module window from the data sheet)
        // takes it over; a question without an owner (a message box, maybe
        // the output window's own) blocks it, as a dialog should.
        if (!eigenaar || !eigenaar->isVisible() || (modaal && eigenaar->isAncestorOf(modaal, QWindow::IncludeTransients)))
            koppel();
        return false;
    }

private:
    QWidget* venster_;
};

} // namespace

void houbijmodaalvenster(QWidget* venster)
{
    if (!venster)
        return;
    // Found by its name: the class has no meta-object of its own to cast by.
    auto* volger = static_cast<tmodaalvolger*>(venster->findChild<QObject*>(volgernaam, Qt::FindDirectChildrenOnly));
    if (!volger) {
        volger = new tmodaalvolger(venster);
        venster->installEventFilter(volger);
    }
    volger->koppel();
}
