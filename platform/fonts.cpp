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
tlettertype maak(const char* naam, int punten)
{
    tlettertype t;
    t.font = QFont(QString::fromLatin1(naam), punten);
    return t;
}
} // namespace

tlettertype& grootfont()
{
    static tlettertype f = maak("Arial", 18);
    return f;
}

tlettertype& kleinfont()
{
    static tlettertype f = maak("Arial", 8);
    return f;
}

tlettertype& symboolfont()
{
    static tlettertype f = maak("Symbol", 12);
    return f;
}

QFont& kladfont()
{
    static QFont f(QStringLiteral("Arial"), 10);
    return f;
}
