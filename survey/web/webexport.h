#pragma once
// The web version of a fixed survey: a folder of pages, scripts, pictures
// and the two script libraries that a PHP web server can serve as it is,
// an empty "data" folder closed to visitors, and a zip of the file set.
// The questions before it (saving, the folder, a folder not empty) are the
// window's.
#include <QString>
#include <QStringList>

namespace enq {

class tenquete;

// The archive: the survey file's name without folder, extension ".zip".
QString webarchiefnaam(const tenquete& e);

// A folder that is to take a web version: the files an export writes
// (left by an earlier one) and the files it leaves alone. The archive and
// the two libraries count as neither.
struct twebmapinhoud {
    QStringList eigen;
    QStringList overige;
    bool leeg() const { return eigen.isEmpty() && overige.isEmpty(); }
};
twebmapinhoud webmapinhoud(const QString& map, const QString& archiefnaam);

struct twebexportuitkomst {
    bool gelukt = false;     // every file was written
    QString fout;            // why not, in Dutch
    QStringList ontbrekend;  // libraries neither in the folder nor in the program's
    QString sessie;          // the session name of this export
    QStringList bestanden;   // the file set, as the archive holds it
    bool compleet() const { return gelukt && ontbrekend.isEmpty(); }
};

// Writes the web version into `map` (which need not exist). The earlier
// export's own files are deleted first; other files stay. The libraries
// come from the folder itself or from `programmamap`.
twebexportuitkomst schrijfwebversie(tenquete& e, const QString& map, const QString& programmamap);

// The message that names missing libraries.
QString ontbrekendmelding(const QStringList& ontbrekend);

} // namespace enq
