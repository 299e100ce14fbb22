#pragma once
// A test that looks at windows on the two smallest screens the program is
// made for, 1024 x 768 and 1366 x 768: it runs its own binary again with the
// offscreen platform given that screen, for one inner test that opens the
// windows and checks them (and skips itself in the ordinary run).
//
//   TEST(Iets, BinnenHetScherm) { if (!opproefscherm()) GTEST_SKIP(); ... }
//   TEST(Iets, OpBeideSchermen) { opbeideschermen("Iets.BinnenHetScherm"); }
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

inline constexpr const char* schermproefvlag = "QBX_SCHERMPROEF";

// Whether this run is the inner one, on a screen of the given size.
inline bool opproefscherm() { return !qEnvironmentVariableIsEmpty(schermproefvlag); }

inline void opbeideschermen(const char* binnentest)
{
    if (opproefscherm())
        GTEST_SKIP();
    for (const QSize scherm : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(std::to_string(scherm.width()) + "x" + std::to_string(scherm.height()));
        QTemporaryDir map;
        const QString instelling = map.filePath(QStringLiteral("scherm.json"));
        QFile f(instelling);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"proef\", \"x\": 0, "
                               "\"y\": 0, \"width\": %1, \"height\": %2}]}")
                    .arg(scherm.width())
                    .arg(scherm.height())
                    .toUtf8());
        f.close();
        QProcess run;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + instelling);
        omgeving.insert(QString::fromLatin1(schermproefvlag), QStringLiteral("1"));
        run.setProcessEnvironment(omgeving);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + binnentest});
        ASSERT_TRUE(run.waitForStarted());
        ASSERT_TRUE(run.waitForFinished(300000));
        const QByteArray uit = run.readAll();
        EXPECT_EQ(run.exitCode(), 0) << uit.toStdString();
        EXPECT_TRUE(uit.contains("[  PASSED  ] 1 test")) << uit.toStdString();
    }
}

// The screen's free area.
inline QRect proefscherm() { return QApplication::primaryScreen()->availableGeometry(); }

// Whether the child lies wholly inside its window, and the window on the screen.
inline void toetsbinnenscherm(const QWidget& venster, const QWidget& kind, const char* wat)
{
    const QRect f = venster.frameGeometry(), s = proefscherm();
    // A maximised window fills the screen by itself (the offscreen screen
    // may place it a few pixels off): then its minimum size must fit.
    if (venster.isMaximized())
        EXPECT_TRUE(venster.minimumSizeHint().width() <= s.width() && venster.minimumSizeHint().height() <= s.height() &&
                    venster.width() <= s.width() && venster.height() <= s.height())
            << wat << ": at least " << venster.minimumSizeHint().width() << "x" << venster.minimumSizeHint().height();
    else
        EXPECT_TRUE(s.contains(f)) << wat << ": window " << f.width() << "x" << f.height() << " at " << f.x() << ","
                               << f.y() << " on " << s.width() << "x" << s.height();
    EXPECT_LE(venster.minimumSizeHint().width(), s.width()) << wat;
    const QRect r(kind.mapTo(&venster, QPoint(0, 0)), kind.size());
    EXPECT_TRUE(venster.rect().contains(r)) << wat << ": " << r.width() << "x" << r.height() << " at " << r.x() << ","
                                            << r.y() << " in " << venster.width() << "x" << venster.height();
}
