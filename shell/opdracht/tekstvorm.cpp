/*
 * Decides from the first bytes how a text is to be read, and words the message for one that could
 * not be. Both functions test for our own format before RTF, so the message names the form that
 * was tried.
 */
#include "shell/opdracht/tekstvorm.h"

#include <QTextDocument>

#include "platform/richtext/eigenformaat.h"

namespace {

qsizetype eersteteken(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i;
}

bool lijktrtf(const QByteArray& bytes) { return bytes.mid(eersteteken(bytes), 5) == QByteArrayLiteral("{\\rtf"); }

} // namespace

bool leesalseigenformaat(const QByteArray& bytes, bool eigenformaat)
{
    // The bytes outrank the slot: RTF in a slot marked as our own format is still read as RTF.
    if (iseigenformaat(bytes))
        return true;
    if (lijktrtf(bytes))
        return false;
    return eigenformaat;
}

std::string onleesbaretekstmelding(const QByteArray& bytes)
{
    if (eersteteken(bytes) == bytes.size())
        return {};
    if (iseigenformaat(bytes)) {
        // A trial load into a scratch document tells a newer format version apart from damage.
        QTextDocument proef;
        if (leeseigenformaat(bytes, proef) == teigenformaatfout::nieuwereversie)
            return "Deze pagina is gemaakt met een nieuwere versie van Quibex en kan hier niet worden getoond.";
        return "Deze pagina is beschadigd en kan niet worden getoond.";
    }
    if (lijktrtf(bytes))
        return "Deze RTF-tekst is beschadigd en kan niet worden getoond.";
    return "Deze pagina kan niet worden getoond: ze is opgeslagen in een binaire opmaak die Quibex niet kan lezen "
           "(Quibex leest RTF en zijn eigen opmaak). Bewaar de tekst opnieuw als RTF.";
}
