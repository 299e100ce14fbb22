#include "platform/openurl.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace {
Openurlafhandelaar afhandelaar;
}

void zetopenurlafhandelaar(Openurlafhandelaar h) { afhandelaar = std::move(h); }

bool openurl(const std::string& url)
{
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return false;
    if (afhandelaar)
        return afhandelaar(url);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(u);
}
