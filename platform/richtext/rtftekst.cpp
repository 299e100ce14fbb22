#include "platform/richtext/rtftekst.h"

#include "core/base/codepage.h"

void schrijfrtftekst(QByteArray& uit, QStringView tekst)
{
    static const char hex[] = "0123456789abcdef";
    for (const QChar qc : tekst) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\': uit += "\\\\"; continue;
        case u'{': uit += "\\{"; continue;
        case u'}': uit += "\\}"; continue;
        case u'\t': uit += "\\tab "; continue;
        case u'\n':
        case 0x2028: uit += "\\line "; continue;
        case 0x00A0: uit += "\\~"; continue;
        case 0x00AD: uit += "\\-"; continue;
        case 0x2011: uit += "\\_"; continue;
        default: break;
        }
        if (c >= 0x20 && c < 0x7F) {
            uit += static_cast<char>(c);
            continue;
        }
        if (c < 0x20 || c == 0x7F)
            continue; // control characters carry nothing
        // \u takes a signed 16-bit number.
        uit += "\\u";
        // Units above 0x7FFF wrap to negative numbers: 0xFFFD (65533) is written as -3.
        uit += QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c));
        const int b = unicodenaarcp(c);
        if (b >= 0x80) {
            uit += "\\'";
            uit += hex[b >> 4];
            uit += hex[b & 15];
        } else {
            uit += '?';
        }
    }
}
