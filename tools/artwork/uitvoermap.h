#pragma once
// What both picture tools do around their pictures: the oversampled
// painting, the folder they write into, and the Qt resource list that
// names what they wrote.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

// `teken` paints a `breedte` x `hoogte` picture on white; it is painted
// `overs` times as large and scaled down smoothly to `uitbreedte` x `uithoogte`.
inline QImage schildergroot(int breedte, int hoogte, int overs, int uitbreedte, int uithoogte,
                            const std::function<void(QPainter&)>& teken)
{
    QImage groot(breedte * overs, hoogte * overs, QImage::Format_RGB32);
    groot.fill(Qt::white);
    {
        QPainter p(&groot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(overs, overs);
        teken(p);
    }
    return groot.scaled(uitbreedte, uithoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The pictures are painted offscreen unless the caller chose a platform.
inline void kiesplatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The folder argv[1] with <sub> made in it; without a folder the usage
// (`gebruik`) is printed and the tool ends with 2, when <sub> cannot be
// made the tool ends with 1.
inline QDir uitvoermap(int argc, char** argv, const char* gebruik, const QString& sub)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", gebruik);
        std::exit(2);
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    if (!map.mkpath(sub)) {
        std::fprintf(stderr, "cannot create %s/%s\n", argv[1], qPrintable(sub));
        std::exit(1);
    }
    return map;
}

// The resource list at `pad`: under `prefix`, one entry per alias and file;
// `door` names the writer in its heading. False (said so) when it cannot be written.
inline bool schrijfbronlijst(const QString& pad, const char* door, const char* prefix,
                             const std::vector<std::pair<QString, QString>>& bestanden)
{
    QFile qrc(pad);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the resource list\n");
        return false;
    }
    QTextStream uit(&qrc);
    uit << "<!DOCTYPE RCC>\n<!-- Written by " << door << "; do not edit. -->\n<RCC version=\"1.0\">\n"
        << "<qresource prefix=\"" << prefix << "\">\n";
    for (const auto& [alias, bestand] : bestanden)
        uit << "  <file alias=\"" << alias << "\">" << bestand << "</file>\n";
    uit << "</qresource>\n</RCC>\n";
    return true;
}
