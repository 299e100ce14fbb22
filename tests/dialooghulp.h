#pragma once
// Drives modal dialogs from tests: the action runs on the dialog as soon as
// it is up, from a timer inside the dialog's own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

// With `moetsluiten`, a dialog that the action left open is a failure (and
// is closed, so the test goes on).
inline void bijdialoog(std::function<void(QDialog*)> actie, bool moetsluiten = false)
{
    auto* klok = new QTimer;
    auto pogingen = std::make_shared<int>(0);
    QObject::connect(klok, &QTimer::timeout, [klok, actie, pogingen, moetsluiten] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (++*pogingen > 500) {
                ADD_FAILURE() << "no dialog appeared";
                klok->deleteLater();
            }
            return;
        }
        klok->stop();
        klok->deleteLater();
        actie(d);
        if (moetsluiten && d->isVisible()) {
            ADD_FAILURE() << "dialog still open";
            d->done(-1);
        }
    });
    klok->start(5);
}

// The same for a dialog that must be an F: `actie` gets it as one, and
// `gezien` says it came.
template <class F>
void bijvenster(bool& gezien, std::function<void(F*)> actie, bool moetsluiten = false)
{
    bijdialoog(
        [&gezien, actie](QDialog* d) {
            auto* f = dynamic_cast<F*>(d);
            ASSERT_NE(f, nullptr);
            gezien = true;
            actie(f);
        },
        moetsluiten);
}
