#pragma once
// The mouse and keys on the distribution windows, as the user gives them.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <initializer_list>

#include "platform/rvspinedit.h"

// A press or release with the button, or a move with no button named.
inline void verdelingmuis(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton knop = Qt::LeftButton)
{
    const bool beweeg = type == QEvent::MouseMove;
    const Qt::MouseButtons knoppen = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop);
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), beweeg ? Qt::NoButton : knop, knoppen, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses at `van`, moves to each point in turn and releases at the last.
inline void verdelingsleep(QWidget* w, QPoint van, std::initializer_list<QPoint> naar)
{
    verdelingmuis(w, QEvent::MouseButtonPress, van);
    QPoint laatst = van;
    for (const QPoint p : naar) {
        verdelingmuis(w, QEvent::MouseMove, p);
        laatst = p;
    }
    verdelingmuis(w, QEvent::MouseButtonRelease, laatst);
}

inline void verdelingsleep(QWidget* w, QPoint van, QPoint naar) { verdelingsleep(w, van, {naar}); }

// Types into a field key by key, over what it showed.
inline void verdelingtyp(QLineEdit* e, const QString& t)
{
    e->selectAll();
    QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &wis);
    for (const QChar c : t) {
        QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &k);
    }
}

inline void verdelingtyp(TRVSpinEdit* e, const QString& t) { verdelingtyp(e->invoerveld(), t); }
