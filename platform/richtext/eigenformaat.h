#pragma once
// The program's own rich-text format (docs/richtext-formaat.md): what lesson
// pages and ".rvf" texts hold. Versioned; a newer version is refused.
#include <QByteArray>

class QTextDocument;

inline constexpr int eigenformaatversie = 1;

// Whether the bytes start like our own format.
bool iseigenformaat(const QByteArray& bytes);

enum class teigenformaatfout { geen, geenformaat, nieuwereversie, beschadigd };

// What reading the bytes would come to, without building the document: the
// header, the length and the CRC are checked and the payload must begin as
// RTF does. Damage deeper inside the RTF is not seen.
teigenformaatfout controleereigenformaat(const QByteArray& bytes);

// Replaces the document's content. On any failure the document is left empty.
teigenformaatfout leeseigenformaat(const QByteArray& bytes, QTextDocument& doc);

QByteArray schrijfeigenformaat(const QTextDocument& doc);
