#pragma once
// Reading a delimited text file into a new data set: one record per line,
// fields split by a chosen set of separator characters, optionally quoted.
// Columns become "Geheel getal", "Kommagetal" or "Tekst" after what they
// hold. Plain C++: the options dialog and the progress dialog are the
// window's business.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class tsetup;

// The separator characters the dialog offers, in its order.
inline constexpr char tekstimporttekens[] = {';', ',', '"', '\'', ' ', '\t'};

struct ttekstimportopties {
    // A subset of `tekstimporttekens`; the two quotes mark quoted fields.
    std::string scheidingstekens = ";\"'\t";
    std::string ontbrekend = "-";  // a field equal to this is a missing value
    bool namenrij = true;          // the first line holds the variable names
};

// Called now and then with the part done (0..1); false stops the import.
using ttekstimportvoortgang = std::function<bool(double deel)>;

struct ttekstimportuitkomst {
    std::unique_ptr<tsetup> setup;  // null when the import failed or was stopped
    bool afgebroken = false;        // stopped through the progress callback
    std::string melding;            // Dutch, for the message box; empty when it worked or was stopped
    // Fields beyond the first line's columns have no variable and are left
    // out: how many that held something, in how many lines.
    size_t weggelatenvelden = 0;
    size_t langeregels = 0;
};

// The closing message of an import that worked: "Importeren gereed", and
// what was left out.
std::string tekstimportgereed(const ttekstimportuitkomst& uitkomst);

// A text value holds at most this many characters; longer ones are cut.
inline constexpr size_t maxtekstimportlengte = 4000;

// The file's bytes as UTF-8: a byte-order mark is dropped, UTF-16 with a
// mark is converted, valid UTF-8 is taken as it is and anything else is
// read as Windows-1252. `opslag` holds converted text; the result refers
// either to it or to `bytes`.
std::string_view tekstalsutf8(std::string_view bytes, std::string& opslag);

// The import of text already in memory (any encoding, as above).
ttekstimportuitkomst importeertekst(std::string_view bytes, const ttekstimportopties& opties,
                                    const ttekstimportvoortgang& voortgang = {});

// `importeerascii` without its dialogs: reads the file and imports it. The
// new data set has no file name.
ttekstimportuitkomst importeertekstbestand(const std::string& bestandsnaam, const ttekstimportopties& opties,
                                           const ttekstimportvoortgang& voortgang = {});

// The message of every failed import.
inline constexpr const char* tekstimportmislukt = "Import is niet gelukt. Misschien is het bestand actief in Excel.";
// A file with NUL bytes or other control characters is no text.
inline constexpr const char* tekstimportgeentekst =
    "Import is niet gelukt. Het bestand is geen tekstbestand: het bevat nul-bytes of andere stuurtekens.\n"
    "Kies een tekstbestand met gescheiden velden, zoals .txt of .csv.";

// A file of nothing but blanks and line breaks, and one of the names alone.
inline constexpr const char* tekstimportleeg = "Import is niet gelukt. Het bestand is leeg.";
inline constexpr const char* tekstimportgeenrecords =
    "Import is niet gelukt. Het bestand bevat geen gegevens, alleen de regel met de namen van de variabelen.";

// The fields of one line as the importer splits them (for tests and the
// dialog's preview): the line is taken as a whole record.
std::vector<std::string> splitstekstregel(std::string_view regel, const std::string& scheidingstekens);
