/*
 * installeerlettertypen registers replacement families with QFont, which Qt consults when a
 * requested family is not installed. The other functions each hand out one shared font object that
 * is built on first use.
 */
#include "platform/fonts.h"

void installeerlettertypen()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // The symbol font's letters are mapped to Unicode before drawing, so any
    // font with Greek letters serves.
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("Liberation Serif"));
}

namespace {
TFont maak(const char* naam, int punten)
{
    TFont f;
    f.Name = naam;
    f.Size = punten;
    f.Color = clBlack;
    return f;
}
} // namespace

TFont& grootfont()
{
    // Built at the first call and kept until the program ends. Callers get a reference to this one
    // object, so a change made through it shows up everywhere the font is used afterwards.
    static TFont f = maak("Arial", 18);
    return f;
}

TFont& kleinfont()
{
    static TFont f = maak("Arial", 8);
    return f;
}

TFont& symboolfont()
{
    static TFont f = maak("Symbol", 12);
    return f;
}

QFont& kladfont()
{
    static QFont f(QStringLiteral("Arial"), 10);
    return f;
}
