#pragma once
// What both picture tools do around their pictures: the folder they write
// into, and the Qt resource list that names what they wrote.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <utility>
#include <vector>

// Makes <argv[1]>/<sub> and opens `map` on argv[1]: 0, else the exit code
// after the usage (`gebruik`) or the fault is printed.
inline int openuitvoermap(int argc, char** argv, const char* gebruik, const QString& sub, QDir& map)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", gebruik);
        return 2;
    }
    map = QDir(QString::fromLocal8Bit(argv[1]));
    if (!map.mkpath(sub)) {
        std::fprintf(stderr, "cannot create %s/%s\n", argv[1], qPrintable(sub));
        return 1;
    }
    return 0;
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
