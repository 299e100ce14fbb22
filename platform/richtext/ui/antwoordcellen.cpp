/*
 * Finds the rectangles of answer cells and survey cells in a laid-out document, tests points
 * against them and paints their state. Both kinds share one path, in which a predicate picks the
 * cells: each table is measured, row edges are combined and the chosen cells are listed. Hit tests
 * and painting build that list anew on each call, so nothing is cached that an edit could make
 * stale. A listed cell holds a table pointer with a row and column, through which painting fetches
 * the current state; the list should therefore not be kept across changes to the document.
 */
#include "platform/richtext/ui/antwoordcellen.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "platform/richtext/documentobject.h"

#include <limits>
#include <map>

namespace {

const QColor gemarkeerd(0x99, 0xcc, 0xff);
const QColor vinkkleur(0x00, 0x33, 0x99);
const QColor goedkleur(0x00, 0xff, 0x00); // lime
const QColor foutkleur(0xff, 0x00, 0x00);

struct tpadding {
    qreal boven, onder, links, rechts;
};

// Each side is looked up separately: a padding set on the cell itself wins, and a side without one
// takes the table's cell padding.
tpadding paddingvan(const QTextTable& t, const QTextTableCell& c)
{
    const QTextTableCellFormat f = c.format().toTableCellFormat();
    const qreal standaard = t.format().cellPadding();
    auto kies = [&](int eigenschap) { return f.hasProperty(eigenschap) ? f.doubleProperty(eigenschap) : standaard; };
    return {kies(QTextFormat::TableCellTopPadding), kies(QTextFormat::TableCellBottomPadding),
            kies(QTextFormat::TableCellLeftPadding), kies(QTextFormat::TableCellRightPadding)};
}

using tcelkeuze = bool (*)(const QTextTableCell&);

bool isbeeldcel(const QTextTableCell& c) { return heeftenqcel(c) && enqcelvan(c).celsoort != celnormaal; }

// The content of a cell: the union of the rectangles of its blocks, the
// right end of its text and its first line.
QRectF inhoudvan(QAbstractTextDocumentLayout& l, const QTextTableCell& c, qreal& tekstrechts, QRectF& eersteregel)
{
    QRectF r;
    // Starts at the lowest value so that any line, even at a negative position, replaces it. It
    // stays there when no block has a line.
    tekstrechts = -std::numeric_limits<qreal>::max();
    const QTextDocument* doc = c.firstCursorPosition().document();
    // The walk follows the document's block order up to the cell's last position, so blocks of a
    // table nested in the cell count as its content too.
    for (QTextBlock b = doc->findBlock(c.firstPosition()); b.isValid() && b.position() <= c.lastPosition();
         b = b.next()) {
        const QRectF vlak = l.blockBoundingRect(b);
        if (r.isNull()) {
            const QTextLayout* tl = b.layout();
            // A block that has no lines yet uses its full height as the first line.
            const qreal h = tl && tl->lineCount() > 0 ? tl->lineAt(0).height() : vlak.height();
            eersteregel = QRectF(vlak.left(), vlak.top() + (tl && tl->lineCount() > 0 ? tl->lineAt(0).y() : 0),
                                 vlak.width(), h);
        }
        r = r.united(vlak);
        if (const QTextLayout* tl = b.layout())
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine regel = tl->lineAt(i);
                const qreal rechts = vlak.left() + regel.x() + regel.naturalTextWidth();
                // A line without text counts only up to the block's left edge, so an empty cell
                // leaves its width free for the check mark.
                tekstrechts = qMax(tekstrechts, regel.naturalTextWidth() > 0 ? rechts : vlak.left());
            }
    }
    return r;
}

// Cells of one table with their rectangles. A row reaches from the highest
// top to the lowest bottom of its cells, so that a cell beside a taller one
// is marked over the row's full height.
void voegtabeltoe(QAbstractTextDocumentLayout& l, QTextTable* t, std::vector<tantwoordcel>& uit, tcelkeuze kies)
{
    const int rijen = t->rows(), kolommen = t->columns();
    bool heeftantwoorden = false;
    // This pass stops at the first wanted cell, so a table without any is dropped before its
    // blocks are measured.
    for (int r = 0; r < rijen && !heeftantwoorden; ++r)
        for (int k = 0; k < kolommen && !heeftantwoorden; ++k)
            heeftantwoorden = kies(t->cellAt(r, k));
    if (!heeftantwoorden)
        return;
    constexpr qreal geen = std::numeric_limits<qreal>::max();
    // Reversed extremes mark a row as still without an edge: the first qMin or qMax replaces them,
    // and the tests further on recognise rows that kept them.
    std::vector<qreal> boven(rijen, geen), onder(rijen, -geen);
    struct tcel {
        int rij, kolom, laatsterij;
        qreal links, rechts, tekstrechts;
        QRectF eersteregel;
    };
    std::vector<tcel> cellen;
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            const QTextTableCell c = t->cellAt(r, k);
            if (!c.isValid() || c.row() != r || c.column() != k)
                continue;
            qreal tekstrechts = 0;
            QRectF eersteregel;
            const QRectF in = inhoudvan(l, c, tekstrechts, eersteregel);
            if (in.isNull())
                continue;
            const tpadding pad = paddingvan(*t, c);
            // The top edge counts for the row where the cell begins, the bottom edge for the row
            // where it ends. A cell at row 2 with a span of 3 ends in row 4, or in row 3 when the
            // table has only four rows.
            const int laatste = qMin(rijen - 1, r + qMax(1, c.rowSpan()) - 1);
            boven[r] = qMin(boven[r], in.top() - pad.boven);
            onder[laatste] = qMax(onder[laatste], in.bottom() + pad.onder);
            // All cells with content help to set the row edges, but only the chosen ones are kept.
            // Their heights have to wait for the second loop, as a later cell can still move an
            // edge.
            if (kies(c))
                cellen.push_back({r, k, laatste, in.left() - pad.links, in.right() + pad.rechts, tekstrechts, eersteregel});
        }
    for (const tcel& c : cellen) {
        const qreal b = boven[c.rij];
        // A row that no cell ends in takes the next row that one does.
        qreal o = -geen;
        for (int r = c.laatsterij; r < rijen && o == -geen; ++r)
            o = onder[r];
        if (b == geen || o == -geen)
            continue;
        uit.push_back({t, c.rij, c.kolom, QRectF(QPointF(c.links, b), QPointF(c.rechts, o)), c.tekstrechts,
                       c.eersteregel});
    }
}

// The check mark goes in the free space right of the text; a cell that
// its text fills shows its state by its colour only.
void tekenvink(QPainter& p, const QRectF& vlak, qreal tekstrechts)
{
    // The mark is at most 14 in size and keeps 2 free on each side. A cell 9 high leaves 5, which
    // is below the minimum of 6, so no mark is drawn.
    const qreal m = qMin<qreal>(14, qMin(vlak.width(), vlak.height()) - 4);
    // The mark's left edge must also lie at least 2 to the right of the text.
    if (m < 6 || vlak.right() - 2 - m < tekstrechts + 2)
        return;
    const QRectF v(vlak.right() - m - 2, vlak.top() + 2, m, m);
    QPainterPath pad;
    pad.moveTo(v.left() + m * 0.15, v.top() + m * 0.55);
    pad.lineTo(v.left() + m * 0.42, v.top() + m * 0.82);
    pad.lineTo(v.left() + m * 0.88, v.top() + m * 0.18);
    p.setPen(QPen(vinkkleur, qMax<qreal>(2, m / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pad);
}

std::vector<tantwoordcel> cellenvan(QTextDocument& doc, tcelkeuze kies)
{
    std::vector<tantwoordcel> uit;
    QAbstractTextDocumentLayout* l = doc.documentLayout();
    for (QTextTable* t : tabellenvan(doc))
        voegtabeltoe(*l, t, uit, kies);
    return uit;
}

// Without a hit uit keeps its old value, so callers must look at the result first.
bool celop(const std::vector<tantwoordcel>& cellen, const QPointF& punt, tantwoordcel& uit)
{
    bool gevonden = false;
    // Nested tables come after their parent: the last hit is the innermost.
    for (const tantwoordcel& c : cellen)
        if (c.vlak.contains(punt)) {
            uit = c;
            gevonden = true;
        }
    return gevonden;
}

// The picture of a survey cell: an open or filled circle (radio), box
// (check) or diamond (ranked choice), centred in the picture area beside
// the first line.
void tekenenqbeeld(QPainter& p, const QRectF& vlak, int soort, bool aan)
{
    const qreal m = 13;
    // The picture keeps its size of 13 whatever the line height; a lower line lets it stick out
    // equally above and below.
    const QRectF v(vlak.center().x() - m / 2, vlak.center().y() - m / 2, m, m);
    const QColor rand(0x40, 0x40, 0x40), vulling(0x00, 0x33, 0x99);
    p.setPen(QPen(rand, 1.2));
    p.setBrush(Qt::white);
    switch (soort) {
    case celradio:
        p.drawEllipse(v);
        if (aan) {
            p.setPen(Qt::NoPen);
            p.setBrush(vulling);
            // Inset by 3 on each side, the dot is 7 across within the circle of 13.
            p.drawEllipse(v.adjusted(3, 3, -3, -3));
        }
        break;
    case celcheck:
        p.drawRect(v);
        if (aan) {
            QPainterPath pad;
            pad.moveTo(v.left() + m * 0.18, v.top() + m * 0.52);
            pad.lineTo(v.left() + m * 0.42, v.top() + m * 0.78);
            pad.lineTo(v.left() + m * 0.84, v.top() + m * 0.22);
            p.setPen(QPen(vulling, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(pad);
        }
        break;
    case celrang: {
        auto ruit = [](const QRectF& r) {
            return QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                              QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())});
        };
        p.drawPolygon(ruit(v.adjusted(-0.5, -0.5, 0.5, 0.5)));
        if (aan) {
            p.setPen(Qt::NoPen);
            p.setBrush(vulling);
            p.drawPolygon(ruit(v.adjusted(3, 3, -3, -3)));
        }
        break;
    }
    default: break;
    }
}

// Draws each cell that lies in view, antialiased; the painter as it was after.
template <class Teken>
void tekenzichtbaar(QPainter& p, const std::vector<tantwoordcel>& cellen, const QRectF& zichtbaar, Teken teken)
{
    // The pen and brush that one cell leaves behind are still set for the next. Each drawing
    // function must therefore set its own; only the caller's state is restored at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const tantwoordcel& c : cellen)
        if (c.vlak.intersects(zichtbaar))
            teken(c);
    p.restore();
}

} // namespace

std::vector<tantwoordcel> antwoordcellenvan(QTextDocument& doc) { return cellenvan(doc, heeftcelantwoord); }

bool antwoordcelop(QTextDocument& doc, const QPointF& punt, tantwoordcel& uit)
{
    return celop(antwoordcellenvan(doc), punt, uit);
}

std::vector<tantwoordcel> enqcellenvan(QTextDocument& doc) { return cellenvan(doc, isbeeldcel); }

bool enqcelop(QTextDocument& doc, const QPointF& punt, tantwoordcel& uit)
{
    return celop(enqcellenvan(doc), punt, uit);
}

void tekenenqcellen(QPainter& p, QTextDocument& doc, const QRectF& zichtbaar)
{
    tekenzichtbaar(p, enqcellenvan(doc), zichtbaar, [&p](const tantwoordcel& c) {
        const tenqcel e = enqcelvan(c.tabel->cellAt(c.rij, c.kolom));
        // The picture area ends where the first line begins and is as high as that line, so it
        // stays level with the first line when the text wraps.
        const qreal links = c.eersteregel.left() - enqcelbeeldbreedte;
        tekenenqbeeld(p, QRectF(links, c.eersteregel.top(), enqcelbeeldbreedte, c.eersteregel.height()), e.celsoort,
                      e.aangevinkt);
    });
}

bool wisselcel(QTextTable& tabel, int rij, int kolom)
{
    QTextTableCell cel = tabel.cellAt(rij, kolom);
    if (!heeftcelantwoord(cel))
        return false;
    // This is a local copy; the document changes only through zetcelantwoord below.
    tcelantwoord a = celantwoordvan(cel);
    if (a.nagekeken)
        return false;
    // Any state other than 0 goes back to 0, so a 2 becomes 0 first and 1 at the next toggle.
    a.toestand = a.toestand != 0 ? 0 : 1;
    zetcelantwoord(cel, a);
    return true;
}

void tekenantwoordcellen(QPainter& p, QTextDocument& doc, const QRectF& zichtbaar)
{
    tekenzichtbaar(p, antwoordcellenvan(doc), zichtbaar, [&p](const tantwoordcel& c) {
        const tcelantwoord a = celantwoordvan(c.tabel->cellAt(c.rij, c.kolom));
        QColor kleur;
        // Being checked goes first, so an empty cell can be coloured too: state 0 with 1 expected
        // shows red, without a check mark. An unchecked empty cell draws nothing.
        if (a.nagekeken)
            kleur = a.toestand == a.verwacht ? goedkleur : foutkleur;
        else if (a.toestand != 0)
            kleur = gemarkeerd;
        else
            return;
        // See-through, so that the cell's text stays readable.
        QColor vulling = kleur;
        vulling.setAlpha(110);
        p.fillRect(c.vlak, vulling);
        p.setPen(QPen(kleur.darker(a.nagekeken ? 130 : 110), 2));
        p.setBrush(Qt::NoBrush);
        // A pen 2 wide covers 1 on either side of its path, so the inset of 1 keeps the frame
        // within the cell.
        p.drawRect(c.vlak.adjusted(1, 1, -1, -1));
        if (a.toestand != 0)
            tekenvink(p, c.vlak, c.tekstrechts);
    });
}
