/*
 * Builds up a Qt text document piece by piece: lines of text, tables, other documents and
 * pictures. A table is made in a fixed order: texts go into the plain grid, blocks are merged, and
 * then the borders are set, where a later border replaces an earlier one on the same edge. Borders
 * are stored per cell side as format properties, so the table's own border stays zero. Pictures
 * are kept as named resources of the document, and the text refers to them only by name.
 */
#include "output/tabeldocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "output/kolomtabs.h"
#include "output/ttabel.h"
#include "platform/richtext/celranden.h"

namespace {

// The values index celrandzijden, so their order must stay that of that table.
enum tzijde { zijdeboven, zijdelinks, zijdeonder, zijderechts };

// Changes only the format object; the caller must set it on the cell. A width of zero or a style
// of none both end as width 0, which is how an existing line is taken away again.
void zetzijde(QTextTableCellFormat& f, tzijde z, double breedte, QTextFrameFormat::BorderStyle stijl)
{
    const tcelrandzijde& e = celrandzijden[z];
    f.setProperty(e.breedte, breedte > 0 && stijl != QTextFrameFormat::BorderStyle_None ? breedte : 0.0);
    f.setProperty(e.stijl, breedte > 0 ? int(stijl) : int(QTextFrameFormat::BorderStyle_None));
    f.setProperty(e.penseel, QBrush(Qt::black));
}

// Gives the edge at grid place (r, k) its border, when the cell there (a
// merged one perhaps) has that edge at this place.
void zetrand(QTextTable* t, int r, int k, tzijde z, double breedte, QTextFrameFormat::BorderStyle stijl)
{
    // For any grid place inside a merged cell, cellAt gives that whole cell, so its row and column
    // may differ from r and k.
    QTextTableCell c = t->cellAt(r, k);
    if (!c.isValid())
        return;
    // For a cell merged over rows 2 to 4 the bottom edge is set only at r = 4 (2 + 3 - 1), and the
    // top edge only at r = 2. A line through the middle of a merged cell is thus dropped.
    const bool aanrand = (z == zijdeboven && r == c.row()) || (z == zijdeonder && r == c.row() + c.rowSpan() - 1) ||
                         (z == zijdelinks && k == c.column()) ||
                         (z == zijderechts && k == c.column() + c.columnSpan() - 1);
    if (!aanrand)
        return;
    // Starting from the cell's present format keeps the other three sides as they were.
    QTextTableCellFormat f = c.format().toTableCellFormat();
    zetzijde(f, z, breedte, stijl);
    c.setFormat(f);
}

// Whether (r, k) lies inside a block without being its first cell.
bool isbinnenblok(const ttabel& t, int r, int k)
{
    for (const ttabelblok& b : t.blokken)
        if (t.isgeldig(b) && r >= b.rij1 && r <= b.rij2 && k >= b.kolom1 && k <= b.kolom2 &&
            !(r == b.rij1 && k == b.kolom1))
            return true;
    return false;
}

// A block must not overlap one that was merged before it.
bool overlapt(const ttabelblok& a, const ttabelblok& b)
{
    // Bounds are inclusive: within a shared row, columns 1 to 2 and 2 to 3 overlap, while 1 to 2
    // and 3 to 4 don't.
    return a.kolom1 <= b.kolom2 && b.kolom1 <= a.kolom2 && a.rij1 <= b.rij2 && b.rij1 <= a.rij2;
}

// Starts the next piece on a paragraph of its own at the end.
QTextCursor nieuwealinea(QTextDocument& doc, const QTextBlockFormat& bf = QTextBlockFormat())
{
    QTextCursor c = documenteinde(doc);
    // A block's length counts its paragraph separator, so an empty paragraph has length 1 and is
    // used again instead of leaving a blank line.
    if (c.block().length() > 1)
        c.insertBlock(bf, QTextCharFormat());
    else {
        // The reused paragraph may still carry formats from what came before; all three are reset
        // so that the new text starts plain.
        c.setBlockFormat(bf);
        c.setBlockCharFormat(QTextCharFormat());
        c.setCharFormat(QTextCharFormat());
    }
    return c;
}

} // namespace

QTextCursor documenteinde(QTextDocument& doc)
{
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    return c;
}

void voegregelstoe(QTextDocument& doc, const std::vector<std::string>& regels)
{
    // Returning here keeps an empty list from adding an empty paragraph.
    if (regels.empty())
        return;
    QTextCursor c = nieuwealinea(doc);
    // Taken before any text goes in, so that zetkolomtabs starts at the first new line and leaves
    // the earlier paragraphs out.
    const int begin = c.position();
    c.beginEditBlock();
    for (size_t i = 0; i < regels.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertText(QString::fromStdString(regels[i]), QTextCharFormat());
    }
    zetkolomtabs(doc, begin);
    c.endEditBlock();
}

// Appends the table, with its title above it, at the end of the document and returns it; the
// document owns it. Without rows or columns nothing is added, not even the title, and the result
// is null. The blocks in `t` are sorted along the way, so the caller's table changes.
QTextTable* voegtabeltoe(QTextDocument& doc, ttabel& t, ttabelvorm vorm)
{
    const int rijen = t.aantalrijen, kolommen = t.aantalkolommen;
    if (rijen <= 0 || kolommen <= 0)
        return nullptr;
    QTextCursor c(&doc);
    // The edit block belongs to the document and not to the cursor, so it stays open while c is
    // assigned anew below; the endEditBlock at the end closes it.
    c.beginEditBlock();
    if (!t.titel.empty()) {
        c = nieuwealinea(doc);
        c.insertText(QString::fromStdString(t.titel), QTextCharFormat());
    }
    if (vorm == ttabelvorm::richtekst) {
        QTextBlockFormat midden;
        midden.setAlignment(Qt::AlignHCenter);
        // The table gets a centred paragraph of its own, new when there is text or a title before
        // it, else the empty one at the end.
        c = documenteinde(doc);
        if (c.block().length() > 1 || !t.titel.empty())
            c.insertBlock(midden, QTextCharFormat());
        else
            c.setBlockFormat(midden);
    } else {
        // A title is already the last paragraph here, so the table only needs a new one beneath
        // it; without a title nieuwealinea provides it.
        c = !t.titel.empty() ? documenteinde(doc) : nieuwealinea(doc);
        if (!t.titel.empty())
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

    QTextTableFormat tf;
    // With no border on the table itself, the visible lines come from the cell formats set below.
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(vorm == ttabelvorm::document ? 3 : 2);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(Qt::black);
    QTextTable* tabel = c.insertTable(rijen, kolommen, tf);

    // Texts, their alignment and emphasis.
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            const tinfo& ci = t.cellen[size_t(r)][size_t(k)];
            QTextTableCell cel = tabel->cellAt(r, k);
            QTextTableCellFormat cf = cel.format().toTableCellFormat();
            // Each side starts out explicitly without a line, so that only the borders set further
            // on show.
            for (tzijde z : {zijdeboven, zijdelinks, zijdeonder, zijderechts})
                zetzijde(cf, z, 0, QTextFrameFormat::BorderStyle_None);
            cel.setFormat(cf);
            // Within a block only the first cell gives its text, which becomes the text of the
            // merged cell.
            if (ci.tekst.empty() || isbinnenblok(t, r, k))
                continue;
            QTextCursor cc = cel.firstCursorPosition();
            QTextBlockFormat bf;
            // Justified text is centred as well; other alignments keep the default of an empty
            // block format.
            if (ci.uitlijning == uitlijningrechts)
                bf.setAlignment(Qt::AlignRight);
            else if (ci.uitlijning == uitlijningmidden || ci.uitlijning == uitlijninginblok)
                bf.setAlignment(Qt::AlignHCenter);
            cc.setBlockFormat(bf);
            QTextCharFormat tekenf;
            if (ci.nadruk)
                tekenf.setFontUnderline(true);
            cc.insertText(QString::fromStdString(ci.tekst), tekenf);
        }

    // Blocks become merged cells, centred.
    t.sorteerblokken();
    std::vector<ttabelblok> samengevoegd;
    for (const ttabelblok& b : t.blokken) {
        // A block of a single cell has nothing to merge and so keeps that cell's own alignment.
        if (!t.isgeldig(b) || (b.rij1 == b.rij2 && b.kolom1 == b.kolom2))
            continue;
        bool vrij = true;
        for (const ttabelblok& e : samengevoegd)
            vrij = vrij && !overlapt(b, e);
        if (!vrij)
            continue;
        // Bounds are inclusive while mergeCells wants counts: rows 2 to 4 give 4 - 2 + 1 = 3.
        tabel->mergeCells(b.rij1, b.kolom1, b.rij2 - b.rij1 + 1, b.kolom2 - b.kolom1 + 1);
        samengevoegd.push_back(b);
        QTextCursor cc = tabel->cellAt(b.rij1, b.kolom1).firstCursorPosition();
        QTextBlockFormat bf = cc.blockFormat();
        bf.setAlignment(Qt::AlignHCenter);
        cc.setBlockFormat(bf);
    }

    // Borders wait until the merging is done, because zetrand needs the final spans to tell which
    // places lie on a cell's edge.
    const auto vast = QTextFrameFormat::BorderStyle_Solid;
    if (vorm == ttabelvorm::document) {
        // A word processor's own table grid, unless the caller takes it away.
        if (!t.zonderrand)
            for (int r = 0; r < rijen; ++r)
                for (int k = 0; k < kolommen; ++k)
                    for (tzijde z : {zijdeboven, zijdelinks, zijdeonder, zijderechts})
                        zetrand(tabel, r, k, z, standaardrandbreedte, vast);
        // Set after the grid, so the frame's width replaces the grid's on the outer edges. In a
        // table of one row both the top and the bottom test hold.
        if (t.wordkader)
            for (int r = 0; r < rijen; ++r)
                for (int k = 0; k < kolommen; ++k) {
                    if (r == 0)
                        zetrand(tabel, r, k, zijdeboven, kaderbreedte, vast);
                    if (r == rijen - 1)
                        zetrand(tabel, r, k, zijdeonder, kaderbreedte, vast);
                    if (k == 0)
                        zetrand(tabel, r, k, zijdelinks, kaderbreedte, vast);
                    if (k == kolommen - 1)
                        zetrand(tabel, r, k, zijderechts, kaderbreedte, vast);
                }
        if (t.rooster) {
            // Below every row but the last; right of the second to the
            // last-but-one column (the line after the first column comes
            // from the caller's line records, as in the tables on screen).
            for (int r = 0; r + 1 < rijen; ++r)
                for (int k = 0; k < kolommen; ++k)
                    zetrand(tabel, r, k, zijdeonder, dunnelijnbreedte, vast);
            // With four columns k runs over 1 and 2, so the second and third column get a line on
            // their right.
            for (int k = 1; k + 1 < kolommen; ++k)
                for (int r = 0; r < rijen; ++r)
                    zetrand(tabel, r, k, zijderechts, dunnelijnbreedte, vast);
        }
    } else if (t.rooster) {
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k)
                for (tzijde z : {zijdeboven, zijdelinks, zijdeonder, zijderechts})
                    zetrand(tabel, r, k, z, 1, vast);
    }

    // Line records on the edges they name.
    for (const ttabellijn& l : t.lijnen) {
        // Line records come last and so override the grid and frame on the edges they name.
        if (!t.isgeldig(l))
            continue;
        double breedte = 1;
        QTextFrameFormat::BorderStyle stijl = vast;
        if (vorm == ttabelvorm::document) {
            // The styles count only in the document form: a dotted line becomes a thin dashed one,
            // and lijngeen erases the line already there, since zetzijde then stores width 0. In
            // rich text a record gives a solid line of width 1 whatever its style.
            breedte = l.stijl == lijndik ? kaderbreedte : dunnelijnbreedte;
            if (l.stijl == lijngestippeld)
                stijl = QTextFrameFormat::BorderStyle_Dashed;
            else if (l.stijl == lijngeen)
                stijl = QTextFrameFormat::BorderStyle_None;
        }
        // A vertical line runs along kolom1 from rij1 to rij2, a horizontal one along rij1 from
        // kolom1 to kolom2; the remaining bound isn't read.
        if (l.soort == lijnrechts || l.soort == lijnlinks) {
            for (int r = l.rij1; r <= l.rij2; ++r)
                zetrand(tabel, r, l.kolom1, l.soort == lijnrechts ? zijderechts : zijdelinks, breedte, stijl);
        } else {
            for (int k = l.kolom1; k <= l.kolom2; ++k)
                zetrand(tabel, l.rij1, k, l.soort == lijnonder ? zijdeonder : zijdeboven, breedte, stijl);
        }
    }
    c.endEditBlock();
    return tabel;
}

// The picture names come from the text of `metnamen`, the data from `bron`, so the two may be
// different documents. A resource that `doel` already has under the same name is replaced.
void neembeeldenover(const QTextDocument& metnamen, const QTextDocument& bron, QTextDocument& doel)
{
    for (QTextBlock b = metnamen.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QUrl naam(f.toImageFormat().name());
                doel.addResource(QTextDocument::ImageResource, naam, bron.resource(QTextDocument::ImageResource, naam));
            }
        }
}

void voegdocumentin(QTextCursor& c, const QTextDocument& bron)
{
    // A cursor that belongs to no document gives null here, and nothing is inserted.
    QTextDocument* doel = c.document();
    if (!doel)
        return;
    // Pictures live in the source document's resources: carry them over.
    neembeeldenover(bron, bron, *doel);
    c.insertFragment(QTextDocumentFragment(&bron));
}

bool voegplaatjein(QTextCursor& c, const QImage& beeld, double breedte, double hoogte)
{
    // Checked before anything is encoded, so that a refused picture leaves the document unchanged.
    if (beeld.isNull() || beeld.width() <= 0 || beeld.height() <= 0 || !c.document())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!beeld.save(&buffer, "PNG"))
        return false;
    // The name follows from the PNG bytes: the same picture inserted twice gets the same name and
    // shares one resource. The first 20 of the 40 hex digits are used.
    const QByteArray hash = QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex().left(20);
    const QString naam = QStringLiteral("qbxbeeld:") + QString::fromLatin1(hash);
    c.document()->addResource(QTextDocument::ImageResource, QUrl(naam), png);
    QTextImageFormat f;
    f.setName(naam);
    // Width and height are decided separately: zero or less means the picture's own size in
    // pixels, so a 600 by 400 picture with 0 and 0 stays 600 by 400.
    f.setWidth(breedte > 0 ? breedte : beeld.width());
    f.setHeight(hoogte > 0 ? hoogte : beeld.height());
    c.insertImage(f);
    return true;
}
