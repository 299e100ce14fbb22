/*
 * Converts between a text box's content and a list of lines, with the newline as separator.
 */
#include "core/ui/memoregels.h"

#include <QPlainTextEdit>
#include <QStringList>

tstrings memoregels(const QPlainTextEdit* memo)
{
    tstrings r;
    const QString tekst = memo->toPlainText();
    // Splitting an empty string would give one blank line instead of none.
    if (tekst.isEmpty())
        return r;
    for (const QString& regel : tekst.split(QLatin1Char('\n')))
        r.push_back(regel.toStdString());
    return r;
}

void zetmemoregels(QPlainTextEdit* memo, const tstrings& regels)
{
    QStringList l;
    for (const std::string& r : regels)
        l.push_back(QString::fromStdString(r));
    memo->setPlainText(l.join(QLatin1Char('\n')));
}
