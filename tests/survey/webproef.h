#pragma once
// Shared by the web tests: a folder with the survey's web version, the
// programs they call, and reading files back.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "survey/web/webexport.h"
#include "tests/survey/webhulp.h"

namespace webproef {

inline QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void schrijfbestand(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Runs a program to its end (at most `ms`); gives its exit code, -1 when it
// could not start or did not end.
inline int draai(const QString& programma, const QStringList& args, QByteArray* uit = nullptr, int ms = 20000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, args);
    if (!p.waitForStarted(5000))
        return -1;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(2000);
        return -1;
    }
    if (uit)
        *uit = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The folder of the program: where the build put jquery.js and knockout.js.
inline QString programmamap() { return QDir(QStringLiteral(QBX_PROGRAMMAMAP)).absolutePath(); }

// A fixture survey exported into a fresh folder.
struct tgeexporteerd {
    webhulp::tweb w;
    QTemporaryDir tmp;
    QString map = tmp.filePath(QStringLiteral("web"));
    enq::twebexportuitkomst u;

    explicit tgeexporteerd(const QString& prog = programmamap()) { u = enq::schrijfwebversie(*w.e, map, prog); }
    QString pad(const QString& naam) const { return map + QLatin1Char('/') + naam; }
    QString tekst(const QString& naam) const { return QString::fromUtf8(inhoud(pad(naam))); }
};

} // namespace webproef
