#pragma once
// A launcher of the test in place of the desktop's: a small script that
// notes the address or file it was given and ends with a chosen exit code
// (3 is what the desktop's launcher gives when no program takes it). The
// note is written whole or not at all, so a reader never sees half of it.
#include <QFile>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/openurl.h"

class tproefstarter {
public:
    explicit tproefstarter(int eindcode)
    {
        const QString script = map_.filePath(QStringLiteral("starter"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.arg\"\nexit %1\n")
                        .arg(eindcode)
                        .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        zetstartprogramma(script.toStdString());
    }
    ~tproefstarter() { zetstartprogramma(""); }
    tproefstarter(const tproefstarter&) = delete;
    tproefstarter& operator=(const tproefstarter&) = delete;

    // What the launcher was given; waits for it to have run.
    std::string argument() const
    {
        QFile f(map_.filePath(QStringLiteral("starter.arg")));
        if (!QTest::qWaitFor([&] { return f.exists(); }, 5000)) {
            ADD_FAILURE() << "the launcher did not run";
            return {};
        }
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }

private:
    QTemporaryDir map_;
};
