#include "output/documentbak.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "output/kolomtabs.h"
#include "output/tabeldocument.h"
#include "platform/richtext/rtf.h"

namespace {

void zetstandaard(QTextDocument& doc)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11);
    doc.setDefaultFont(f);
    doc.setUndoRedoEnabled(false);
}

} // namespace

tdocumentbak::tdocumentbak() : doc_(std::make_unique<QTextDocument>())
{
    zetstandaard(*doc_);
}

tdocumentbak::~tdocumentbak() = default;

void tdocumentbak::nieuw()
{
    doc_->clear();
    zetstandaard(*doc_);
}

QTextCursor tdocumentbak::einde()
{
    QTextCursor c = documenteinde(*doc_);
    if (doc_->isEmpty())
        return c;
    // An empty paragraph between the pieces, and one for the piece itself.
    if (c.block().length() > 1)
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    return c;
}

void tdocumentbak::lijstnaardocument(const std::vector<std::string>& regels)
{
    einde();
    voegregelstoe(*doc_, regels);
}

void tdocumentbak::tabelnaardocument(ttabel& tabel)
{
    einde();
    voegtabeltoe(*doc_, tabel, ttabelvorm::document);
}

bool tdocumentbak::plaatjenaardocument(const QImage& beeld)
{
    if (beeld.isNull())
        return false;
    QTextCursor c = einde();
    return voegplaatjein(c, beeld);
}

bool tdocumentbak::plaatjenaardocumentpositie(const QImage& beeld, int breedte, int hoogte)
{
    if (beeld.isNull() || breedte <= 0 || hoogte <= 0)
        return false;
    QImage deel(breedte, hoogte, QImage::Format_RGB32);
    deel.fill(Qt::white);
    {
        QPainter p(&deel);
        p.drawImage(QPoint(0, 0), beeld);
    }
    return plaatjenaardocument(deel);
}

bool tdocumentbak::rtfnaardocument(const QByteArray& rtf)
{
    QTextDocument rijk;
    if (!leesrtf(rtf, rijk))
        return false;
    QTextCursor c = einde();
    const int begin = c.position();
    voegdocumentin(c, rijk);
    // The first paragraph lands in the empty one made for it, which would
    // keep its own format: alignment and tab stops of the rich text too.
    if (const QTextBlock eerste = rijk.rootFrame()->begin().currentBlock(); eerste.isValid())
        QTextCursor(doc_->findBlock(begin)).setBlockFormat(eerste.blockFormat());
    // Tabbed lines of a plain text sent as rich text line up as well.
    zetkolomtabs(*doc_, begin);
    return true;
}
