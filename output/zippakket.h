#pragma once
// A zip package of named parts, as .docx and .odt files are. The file is
// written beside the old one and replaces it only when complete.
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

struct tpakketdeel {
    QString naam;     // path inside the package
    QByteArray inhoud;
    bool opgeslagen = false; // stored without compression (an ODF "mimetype")
};

// False, with a Dutch text in `fout`, when the file cannot be written.
bool schrijfzippakket(const QString& pad, const std::vector<tpakketdeel>& delen, QString& fout);
