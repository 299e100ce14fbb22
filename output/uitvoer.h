#pragma once
// The one output destination of the program, the lines a results window
// hands to the text output, and the output text file that file output
// appends to. Plain: no widgets; the text-output form (output/ui/printsel.h)
// shows the choice and sends the lines.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFile;

// Where text output goes; the item index of every destination radio group.
enum tuitvoerbestemming : int32_t {
    bestemmingprinter = 0,
    bestemmingbestand = 1,
    bestemmingklembord = 2,
    bestemmingword = 3,
};

// The destination picked last, for the whole run; any other value sends nothing.
extern int32_t uitvoerbestemming;
// The output text file once one was chosen (UTF-8 path); empty before.
extern std::string uitvoerbestandsnaam;
// Printed in the page header of text output and as the footer of bulk output.
extern std::string gebruikersnaam;

// The lines of one piece of text output, in the order they go out (the
// form's hidden memo of the system this replaces).
class tmemoregels {
public:
    std::vector<std::string> Lines; // UTF-8

    void Clear() { Lines.clear(); }
    void Add(const std::string& regel) { Lines.push_back(regel); }
    void Add(const QString& regel) { Lines.push_back(regel.toStdString()); }
    void AddStrings(const std::vector<std::string>& regels) { Lines.insert(Lines.end(), regels.begin(), regels.end()); }
    QStringList alsqt() const;
    // The lines joined by line breaks, as the clipboard gets them.
    QString tekst() const;
};

// The output text file. It stays open between pieces of output; a piece
// written after the file was closed opens it again for appending, so no
// output is lost. Lines are written in Windows-1252 with CR LF, as the
// program's other text files.
class tuitvoerbestand {
public:
    tuitvoerbestand();
    ~tuitvoerbestand();
    tuitvoerbestand(const tuitvoerbestand&) = delete;
    tuitvoerbestand& operator=(const tuitvoerbestand&) = delete;

    // Opens the file (created when missing, appended to when it exists; an
    // existing file is never emptied) and makes it `uitvoerbestandsnaam`.
    // False when it cannot be opened; the name then stays as it was.
    bool open(const std::string& naam);
    bool isopen() const;
    void sluit();
    // Every line followed by a line break. Opens `uitvoerbestandsnaam` for
    // appending when the file is not open. False, with a message reported
    // (`meldbericht`, the message box), when there is no file or writing fails.
    bool schrijf(const std::vector<std::string>& regels);

private:
    std::unique_ptr<QFile> bestand_;
};

tuitvoerbestand& uitvoerbestand();

// What file output writes: an empty line, the lines, an empty line; with
// `sluiten` the file is closed afterwards.
bool schrijfuitvoerbestand(const std::vector<std::string>& regels, bool sluiten);

// Shown when a page cannot hold a single line of output.
inline constexpr const char* tekleinepaginamelding =
    "Op een pagina past geen regel: kies een kleiner lettertype of een andere papierrichting.";
