#include "platform/richtext/ui/wavbutton.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>

#include "platform/richtext/ui/geluid.h"

namespace {

// The name without its folder, for Windows paths as well as ours.
QString naamzondermap(const QString& pad)
{
    const qsizetype i = qMax(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\')));
    return pad.mid(i + 1);
}

bool leesbestand(const QString& pad, QByteArray& uit)
{
    const QFileInfo info(pad);
    if (!info.isFile() || info.size() > TWavButton::grootstebestand)
        return false;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray inhoud = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    uit = std::move(inhoud);
    return true;
}

} // namespace

TWavButton::TWavButton(QWidget* parent) : QPushButton(parent)
{
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    // Queued, so that the click's own handlers run first and the sound
    // plays outside the mouse event.
    connect(this, &QPushButton::clicked, this, &TWavButton::speel, Qt::QueuedConnection);
}

void TWavButton::setFileName(const QString& naam)
{
    if (naam.isEmpty()) {
        bestandsnaam_.clear();
        geluid_.clear();
        return;
    }
    if (naam.startsWith(QLatin1Char('<')))
        return;
    if (leesbestand(naam, geluid_))
        bestandsnaam_ = QStringLiteral("<Loaded: %1>").arg(naamzondermap(naam));
    else
        bestandsnaam_ = QStringLiteral("<Failed: %1>").arg(naamzondermap(naam));
}

void TWavButton::zetgeladen(const QString& bestandsnaam, const QByteArray& geluid)
{
    bestandsnaam_ = bestandsnaam;
    geluid_ = geluid;
}

void TWavButton::speel()
{
    // Disabled: taken off its page between the click and now.
    if (geluid_.isEmpty() || speelt_ || !isEnabled())
        return;
    // The page may be replaced while the sound plays, taking this button along.
    QPointer<TWavButton> zelf(this);
    const QByteArray geluid = geluid_;
    speelt_ = true;
    setEnabled(false);
    speelgeluid(geluid);
    if (!zelf)
        return;
    speelt_ = false;
    setEnabled(true);
}
