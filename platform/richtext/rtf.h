#pragma once
// RTF in and out, for the RTF that word processors write and this program
// needs: fonts, sizes, bold, italic, underline, sub- and superscript, colours,
// paragraph alignment and indents, tables, JPEG and PNG pictures, hyperlinks,
// symbol characters, and our answer objects and table answer cells (in
// destinations other readers skip).
#include <QByteArray>

class QTextDocument;

// Replaces the document's content with the RTF. Returns false, leaving the
// document empty, when the bytes are not RTF; damaged RTF gives what could
// be read and never fails harder than that.
bool leesrtf(const QByteArray& rtf, QTextDocument& doc);

// The document as RTF (ASCII; every other character escaped).
QByteArray schrijfrtf(const QTextDocument& doc);
