/*
 * Builds a lesson from a local file or a download and keeps a flat index over its question tree.
 * Both loaders set the folder, fetch the bytes into a memory stream and hand that to leesstream.
 * They return a lesson object even on failure, so the caller gets no null pointer.
 */
#include "shell/opdracht/les.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/base/errors.h"
#include "core/fileio.h"
#include "core/base/memorystream.h"
#include "core/mynet.h"

namespace {

const char* const startvraagnaam = "Startvraag";

void voegtoeaanindex(tquestion& q, std::vector<tquestion*>& index)
{
    // A parent comes before its children: A with child A1, then B, gives A, A1, B. The pointers
    // own nothing and last only as long as the tree.
    for (const auto& kind : q.kinderen) {
        kind->nieuw = true;
        index.push_back(kind.get());
        voegtoeaanindex(*kind, index);
    }
}

} // namespace

void tquestion::startopnieuw()
{
    pagina = origineel;
    nieuw = true;
    nagekeken = false;
}

tles::tles() { maakleeg(); }

tles::~tles() = default;

void tles::maakleeg()
{
    // A new root frees the old tree, so vragen must be emptied too or it would point at deleted
    // questions.
    startvraag = std::make_unique<tquestion>();
    startvraag->naam = startvraag->titel = startvraagnaam;
    vragen.clear();
    goedeantwoorden = fouteantwoorden = 0;
}

void tles::maakindex()
{
    vragen.clear();
    if (startvraag)
        voegtoeaanindex(*startvraag, vragen);
}

std::unique_ptr<tles> tles::laad(const std::string& naam, tbericht& melding)
{
    melding = {};
    auto les = std::make_unique<tles>();
    les->bestandsnaam = naam;
    const QFileInfo info(QString::fromStdString(naam));
    les->map = QDir::cleanPath(info.absolutePath()).toStdString() + "/";
    MemoryStream s;
    try {
        s = leesbestand(naam);
    } catch (const FileError& e) {
        melding = {e.what(), tberichtsoort::fout};
        return les;
    }
    les->leesstream(s, melding);
    return les;
}

std::unique_ptr<tles> tles::laadurl(const std::string& adres, tbericht& melding)
{
    melding = {};
    auto les = std::make_unique<tles>();
    // The program folder.
    les->map = QCoreApplication::applicationDirPath().toStdString() + "/";
    std::string url = adres;
    isurl(url);
    MemoryStream s;
    if (downloadurl(url, s))
        les->leesstream(s, melding);
    return les;
}
