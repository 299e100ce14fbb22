#include "shell/menu/menuplaatjes.h"

#include <QFile>
#include <unordered_map>

#include "platform/jpeg.h"

// A resource list in a static library registers only when called by name.
static void registreermenuplaatjes() { Q_INIT_RESOURCE(menuplaatjes); }

QImage laadmenuplaatje(const std::string& naam)
{
    // Hovering asks for a picture every 150 ms; decode each once.
    static std::unordered_map<std::string, QImage> gelezen;
    static const bool geregistreerd = (registreermenuplaatjes(), true);
    (void)geregistreerd;
    if (naam.empty())
        return {};
    const QString sleutel = QString::fromStdString(naam).toLower();
    const std::string k = sleutel.toStdString();
    if (auto it = gelezen.find(k); it != gelezen.end())
        return it->second;
    QImage beeld;
    QFile f(QStringLiteral(":/menu/") + sleutel + QStringLiteral(".jpg"));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        beeld = leesjpeg(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()));
    }
    gelezen.emplace(k, beeld);
    return beeld;
}
