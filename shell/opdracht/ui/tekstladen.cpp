/*
 * Loads a text into a view, choosing the format by tekstvorm's rules, and writes the reason into
 * the view when loading fails.
 */
#include "shell/opdracht/ui/tekstladen.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/canvas.h"
#include "platform/richtext/ui/richview.h"
#include "shell/opdracht/tekstvorm.h"

bool laadtekst(TRichView& view, const QByteArray& bytes, bool eigenformaat)
{
    if (view.laad(bytes, leesalseigenformaat(bytes, eigenformaat)))
        return true;
    const std::string melding = onleesbaretekstmelding(bytes);
    // Blank bytes have no message: the view gets no text, yet the result is still false.
    if (!melding.empty()) {
        QTextCharFormat opmaak;
        opmaak.setFontItalic(true);
        opmaak.setForeground(kleurvanbgr(clMaroon));
        QTextCursor c(view.document());
        c.insertText(QString::fromStdString(melding), opmaak);
        // The message is not an edit by the user.
        view.document()->setModified(false);
        view.moveCursor(QTextCursor::Start);
    }
    return false;
}
