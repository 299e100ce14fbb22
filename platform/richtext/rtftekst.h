#pragma once
// Text as RTF: ASCII only, with \ { } escaped and every other character as
// \uN followed by its code-page byte (or "?") for readers without Unicode.
// No text can close a group or start a control word this way.
#include <QByteArray>
#include <QStringView>

void schrijfrtftekst(QByteArray& uit, QStringView tekst);
