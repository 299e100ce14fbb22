#include "platform/richtext/linkdoel.h"

#include <QUrl>

// Tolerant, so that a web address with a blank in it still opens; the
// scheme and host checks are what keeps other targets out.
QUrl linkadresvan(const QString& doel) { return QUrl(doel.trimmed(), QUrl::TolerantMode); }

bool magkoppelingopenen(const QString& doel)
{
    const QUrl u = linkadresvan(doel);
    if (!u.isValid())
        return false;
    const QString schema = u.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return !u.host().isEmpty();
    if (schema == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return false;
}
