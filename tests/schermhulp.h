#pragma once
// Screenshots of windows for docs/screenshots, made only when QUIBEX_SCHERMEN
// names a folder; the tests that make them run under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" build/test_<library>
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QScreen>
#include <QString>
#include <QThread>
#include <QWidget>

#include <string>

// The folder the pictures go to; empty when none are wanted.
inline std::string schermmap() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

// Time for the window manager and the window's own timers to show the window
// as it stands.
inline void schermwacht()
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The window as it stands, under the name in the folder.
inline void schermbewaar(QWidget& w, const std::string& naam)
{
    schermwacht();
    ASSERT_TRUE(w.grab().save(QString::fromStdString(schermmap() + "/" + naam)));
}

// The same for a window that may lie behind another one.
inline void schermvoorbewaar(QWidget& w, const std::string& naam)
{
    w.raise();
    schermbewaar(w, naam);
}

// The same for a window that may not be shown yet.
inline void schermtoonbewaar(QWidget& w, const std::string& naam)
{
    w.show();
    schermvoorbewaar(w, naam);
}

// A module window prepared, then shown on the whole screen.
template <class F>
void schermvol(F& f)
{
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.show();
}

// The same, with the events of showing it handled.
template <class F>
void schermopen(F& f)
{
    schermvol(f);
    QApplication::processEvents();
}

// A module window sized to the whole screen before it is prepared, so that
// its layout is made at that size.
template <class F>
void schermmaatopen(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.prepareform();
    f.show();
    schermwacht();
}
