#include "platform/richtext/ui/koppeling.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/richtext/ui/richview.h"

namespace {

Koppelingopener opener;

// Tolerant, so that a web address with a blank in it still opens; the
// scheme and host checks below are what keeps other targets out.
QUrl adresvan(const QString& doel) { return QUrl(doel.trimmed(), QUrl::TolerantMode); }

} // namespace

bool magkoppelingopenen(const QString& doel)
{
    const QUrl u = adresvan(doel);
    if (!u.isValid())
        return false;
    const QString schema = u.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return !u.host().isEmpty();
    if (schema == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return false;
}

bool openkoppeling(const QString& doel)
{
    if (!magkoppelingopenen(doel))
        return false;
    const QUrl u = adresvan(doel);
    if (opener)
        return opener(u);
    return QDesktopServices::openUrl(u);
}

void zetkoppelingopener(Koppelingopener o) { opener = std::move(o); }
