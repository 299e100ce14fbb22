#pragma once
// A document as WordprocessingML (.docx) and as OpenDocument text (.odt),
// both written from one reading of the document (documentmodel.h):
// paragraphs with their formatting, tables with merged cells and each
// cell's own borders, pictures at their size, lists and links.
#include <QString>

class QTextDocument;

// False, with a Dutch text in `fout`, when the file cannot be written.
bool schrijfdocx(const QTextDocument& doc, const QString& pad, QString& fout);
bool schrijfodt(const QTextDocument& doc, const QString& pad, QString& fout);
