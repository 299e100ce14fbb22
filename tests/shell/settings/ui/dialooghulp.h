#pragma once
// Answers the modal dialogs a settings test opens, one after another, the way
// a user would, and captures the message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/taal.h"

struct tinstelmelding {
    std::string tekst;
    TMsgDlgType type;
    TMsgDlgButtons knoppen;
};

// Runs the actions in turn, each on the next modal dialog that is up. A
// dialog that appears with no action left is rejected and counted.
class tinsteldialoogspeler {
public:
    std::deque<std::function<void(QDialog*)>> acties;
    int ongevraagd = 0;

    tinsteldialoogspeler()
    {
        klok.setInterval(5);
        QObject::connect(&klok, &QTimer::timeout, [this] { kijk(); });
        klok.start();
    }

private:
    void kijk()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == laatste)
            return;
        laatste = d;
        if (acties.empty()) {
            ++ongevraagd;
            d->reject();
            return;
        }
        auto actie = std::move(acties.front());
        acties.pop_front();
        actie(d);
        // The same dialog shown again counts as a new one.
        QTimer::singleShot(0, &klok, [this] { laatste = nullptr; });
    }

    QTimer klok;
    QDialog* laatste = nullptr;
};

// Captures every message box; `antwoord` is the modal result given.
class tinstelmeldingvanger {
public:
    std::vector<tinstelmelding> meldingen;
    int antwoord = mrOk;

    tinstelmeldingvanger()
    {
        zetmeldingafhandelaar([this](const std::string& t, const std::string&, TMsgDlgType ty, TMsgDlgButtons k) {
            meldingen.push_back({t, ty, k});
            return antwoord;
        });
    }
    ~tinstelmeldingvanger() { zetmeldingafhandelaar({}); }
};
