#pragma once
// Reading back the responses that the web version's server collected: the
// record text of data/datafile.txt, one record per respondent, appended to
// the survey's data set. Answers map to variables by the digits of their
// keys, as the web pages named them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace enq {

class tenquete;

// The responses file as lines: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252; CR LF, LF and a lone CR all end a line.
QStringList antwoordregels(const QByteArray& bytes);

// What the import does with a record of another design.
enum class tvreemdkeuze { ja, nee, annuleren };
using tvreemdvraag = std::function<tvreemdkeuze()>;

// Appends one record per complete record of the lines; gives how many. A
// record with the same values as one in the data set was read before: it is
// passed over (each record of the data set matches one of the file) and
// counted in `overgeslagen`. A new record whose identifier differs from the
// survey's asks `vraag`: Yes keeps it, No drops it, Cancel drops it and
// stops. Lines whose key names no variable, and a record that the file cuts
// off, are passed over.
int voegantwoordentoe(tenquete& e, const QStringList& regels, const tvreemdvraag& vraag, int* overgeslagen = nullptr);

// The lead of a memo's continuation lines in the responses file, so that no
// answer line can read as a key line or the end of a record.
inline constexpr char memovervolg = '|';

// The address to fetch the responses from: the site (a scheme added when it
// has none: https), "/", the fetch script and its token.
std::string ophaaladres(const std::string& site, const std::string& identifier);
// The fetch script's token: a hash of the design's identifier, in hex.
std::string ophaaltoken(const std::string& identifier);
inline constexpr const char* ophaalscript = "ophalen.php";

// The name a local datafile.txt takes once read: the same folder and base
// name followed by the first number that gives no existing file, and ".txt".
QString hernoemnaam(const QString& pad);

// The import of the dialog "Importeren data", without the dialog.
struct twebimport {
    bool lokaal = false;
    QString bestand;   // a local copy
    std::string site;  // the survey's web address
    bool wisoud = false;
};
struct twebimportuitkomst {
    bool gelukt = false; // false: nothing was read and the data set is as it was
    QString melding;     // for the message box either way
    int toegevoegd = 0;
    int overgeslagen = 0; // in the data set already
};
// Reads the source, empties the data set first when asked, appends the
// records and, for a local file named datafile.txt that gave persons,
// renames it so that it is not read twice.
twebimportuitkomst importeerweb(tenquete& e, const twebimport& bron, const tvreemdvraag& vraag);

} // namespace enq
