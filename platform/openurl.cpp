#include "platform/openurl.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
Openurlafhandelaar afhandelaar;
QString startprogramma;

QString launcher()
{
    if (!startprogramma.isEmpty())
        return startprogramma;
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

// The launcher asked to open `doel`. Qt's own opener only says whether a
// launcher started, not whether a program took the address, so the
// launcher's exit status is watched here. A launcher that stays until the
// program it started ends is no failure; at the program's end it goes with
// the application, the program it started stays.
bool start(const QUrl& doel, std::function<void()> mislukt)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString programma = launcher();
    if (programma.isEmpty())
        return QDesktopServices::openUrl(doel);
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(programma);
    p->setArguments({doel.isLocalFile() ? doel.toLocalFile() : doel.toString(QUrl::FullyEncoded)});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, mislukt](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && mislukt)
            mislukt();
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, mislukt](QProcess::ProcessError fout) {
        // A launcher that did not start sends no `finished`.
        if (fout != QProcess::FailedToStart)
            return;
        if (mislukt)
            mislukt();
        p->deleteLater();
    });
    p->start();
    return true;
}

} // namespace

void zetopenurlafhandelaar(Openurlafhandelaar h) { afhandelaar = std::move(h); }

void zetstartprogramma(const std::string& programma) { startprogramma = QString::fromStdString(programma); }

bool openurl(const std::string& url, std::function<void()> mislukt)
{
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return false;
    if (afhandelaar)
        return afhandelaar(url);
    return start(u, std::move(mislukt));
}

bool openlokaalbestand(const std::string& pad, std::function<void()> mislukt)
{
    if (pad.empty())
        return false;
    return start(QUrl::fromLocalFile(QString::fromStdString(pad)), std::move(mislukt));
}
