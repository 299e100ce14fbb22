#pragma once
// The HTML of the web version: a survey page's text, tables, pictures and
// answer fields, and the frame every page gets. Fields map to variables by
// position from the page's first variable, as fixing counted them; their
// names are what the server scripts accept and what the import reads.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QTextDocument;
class tsetup;

namespace enq {

class tenquete;

// A field name that the pages post; a memo keeps its line breaks.
struct twebveld {
    QString naam;
    bool memo = false;
    bool operator==(const twebveld&) const = default;
};

// Text and attribute values for HTML: & < > " and ' as entities.
QString htmlveilig(const QString& s);
// A string literal for a script: quotes, backslash, line breaks,
// U+2028/U+2029 and "<" escaped, so that it can stand in a page's script.
QString scripttekst(const QString& s);

class twebschrijver {
public:
    // `data` gives the type of each field's variable (may be null).
    explicit twebschrijver(const tsetup* data) : data_(data) {}

    // The HTML of one page, one paragraph, cell start or table tag a line.
    // Answer fields only for an item page (`paginanummer` from 1).
    void pagina(const QTextDocument& doc, int paginanummer, int eerstevariabele, QStringList& uit);

    // One statement per drop-down list, run when the page is ready.
    QStringList paginascript;
    // Every field written, in order.
    std::vector<twebveld> velden;
    // The pictures: file name ("img" ...) with its bytes.
    std::map<QString, QByteArray> plaatjes;

private:
    struct timpl;
    const tsetup* data_;
    std::map<QString, QString> plaatjesnamen_; // a document's resource name to its file
};

// A whole page: its PHP start (may be empty), head, the form with its bars
// and buttons, `lichaam`, and the scripts at its end. Lines without ends.
QStringList webpaginakader(const tenquete& e, const QString& titel, const QString& phpstart, bool knoppen,
                           const QStringList& lichaam, const QStringList& paginascript);

} // namespace enq
