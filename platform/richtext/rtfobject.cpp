/*
 * Turns one answer object into two RTF groups side by side: a hidden one with its full state and a
 * visible one with a short placeholder. Numbers become control words with a value, texts become
 * groups of their own through veld, and the music bytes become hex. The result is built up in one
 * byte array and returned; the object is not changed and no state is kept between calls.
 */
#include "platform/richtext/rtfobject.h"

#include "platform/richtext/documentobject.h"
#include "platform/richtext/rtftekst.h"

namespace {

void veld(QByteArray& uit, const char* naam, const QString& tekst)
{
    uit += "{\\";
    uit += naam;
    uit += ' ';
    schrijfrtftekst(uit, tekst);
    uit += '}';
}

// What other readers show in the object's place.
QString vervangtekst(const tdocumentobject& o)
{
    switch (o.soort) {
    case tobjectsoort::edit:
    case tobjectsoort::combobox:
    case tobjectsoort::enqedit:
    case tobjectsoort::enqcombobox:
    case tobjectsoort::enqspinedit:
    case tobjectsoort::enqmemo:
    case tobjectsoort::memo: return QStringLiteral("[____]");
    case tobjectsoort::enqtrackbar: return QStringLiteral("[--|--]");
    // Only the first line of the text, so "Ja\nNee" gives "[Ja]" and an empty text gives "[]".
    default: return QLatin1Char('[') + o.tekst.section(u'\n', 0, 0) + QLatin1Char(']');
    }
}

} // namespace

QByteArray schrijfobjectrtf(const tdocumentobject& o)
{
    QByteArray uit = "{\\*\\qbxobject\\qbxsoort";
    uit += QByteArray::number(static_cast<int>(o.soort));
    uit += "\\qbxitemindex" + QByteArray::number(o.itemindex);
    uit += "\\qbxaangevinkt" + QByteArray::number(o.aangevinkt ? 1 : 0);
    uit += "\\qbxingeschakeld" + QByteArray::number(o.ingeschakeld ? 1 : 0);
    uit += "\\qbxbreedte" + QByteArray::number(o.breedte);
    uit += "\\qbxhoogte" + QByteArray::number(o.hoogte);
    if (o.kleur.isValid()) {
        // The mask drops the alpha byte that rgb() also holds: opaque red becomes 16711680, not
        // 4294901760, which does not fit a signed 32-bit number.
        uit += "\\qbxrgb" + QByteArray::number(o.kleur.rgb() & 0xFFFFFFu);
        uit += "\\qbxalfa" + QByteArray::number(o.kleur.alpha());
    }
    // The survey fields only where they differ from what an older reader
    // assumes, so that lesson pages keep their bytes.
    const tdocumentobject standaard;
    if (o.filled)
        uit += "\\qbxfilled1";
    if (o.automaticnaming)
        uit += "\\qbxautomaticnaming1";
    if (o.tipe != standaard.tipe)
        uit += "\\qbxtipe" + QByteArray::number(o.tipe);
    if (o.test != standaard.test)
        uit += "\\qbxtest" + QByteArray::number(o.test);
    if (o.minimum != standaard.minimum)
        uit += "\\qbxminimum" + QByteArray::number(o.minimum);
    if (o.maximum != standaard.maximum)
        uit += "\\qbxmaximum" + QByteArray::number(o.maximum);
    if (o.stand != standaard.stand)
        uit += "\\qbxstand" + QByteArray::number(o.stand);
    uit += '\n';
    veld(uit, "qbxnaam", o.naam);
    veld(uit, "qbxtekst", o.tekst);
    veld(uit, "qbxhint", o.hint);
    for (const QString& item : o.items)
        veld(uit, "qbxitem", item);
    veld(uit, "qbxbestand", o.bestandsnaam);
    if (!o.tag.isEmpty())
        veld(uit, "qbxtag", o.tag);
    if (!o.muziek.isEmpty()) {
        uit += "{\\qbxmuziek\n";
        const QByteArray hex = o.muziek.toHex();
        // 64 bytes a line: 200 bytes give 400 digits, in three lines of 128 and one of 16.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            uit += hex.mid(i, 128);
            uit += '\n';
        }
        uit += '}';
    }
    // Without \* a reader that does not know this word ignores the word itself but shows the
    // group's text.
    uit += "}{\\qbxvervang ";
    schrijfrtftekst(uit, vervangtekst(o));
    uit += '}';
    return uit;
}
