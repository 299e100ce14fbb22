/*
 * Moves whole files between disk and memory through Qt. Reading gathers all bytes before a stream
 * is made of them; writing goes through QSaveFile, which leaves the target alone until commit, so
 * each early exit before that point keeps the old file.
 */
#include "core/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}

MemoryStream leesbestand(const std::string& naam)
{
    QFile f(qs(naam));
    if (!f.open(QIODevice::ReadOnly))
        throw FileError("Kan bestand " + naam + " niet openen");
    const qint64 n = f.size();
    tbytes buf;
    if (n > 0) {
        buf.resize(static_cast<size_t>(n));
        qint64 gelezen = 0;
        // One read may return fewer bytes than asked for, so the loop goes on from where the last
        // one stopped.
        while (gelezen < n) {
            const qint64 r = f.read(reinterpret_cast<char*>(buf.data()) + gelezen, n - gelezen);
            if (r <= 0)
                break;
            gelezen += r;
        }
        buf.resize(static_cast<size_t>(gelezen));
    } else {
        // A file whose size is not known beforehand (a pipe, a special file).
        const QByteArray all = f.readAll();
        buf.assign(all.begin(), all.end());
    }
    return MemoryStream(std::move(buf));
}

void schrijfbestand(const std::string& naam, const MemoryStream& s)
{
    QSaveFile f(qs(naam));
    if (!f.open(QIODevice::WriteOnly))
        throw FileError("Kan bestand " + naam + " niet aanmaken");
    const char* p = reinterpret_cast<const char*>(s.data());
    qint64 over = static_cast<qint64>(s.size());
    // An empty stream skips the loop and still commits, which leaves an empty file.
    while (over > 0) {
        const qint64 w = f.write(p, over);
        if (w <= 0) {
            f.cancelWriting();
            throw FileError("Kan niet schrijven naar " + naam);
        }
        p += w;
        over -= w;
    }
    // The new file takes the place of the old one here, so a failure can still show up after all
    // writes succeeded.
    if (!f.commit())
        throw FileError("Kan niet schrijven naar " + naam);
}

std::string volledigpad(const std::string& pad)
{
    return QFileInfo(qs(pad)).absoluteFilePath().toStdString();
}

bool bestandbestaat(const std::string& naam)
{
    // True for a folder as well as for a file.
    return QFileInfo::exists(qs(naam));
}
