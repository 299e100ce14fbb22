/*
 * Reads the properties of a table or of its selected cells into plain structs and writes back the
 * difference between two such structs. The caller reads first, alters a copy and passes both; a
 * setter compares the two with each other and not with the table. Column widths run through both
 * halves: they are measured from the fixed constraints or the layout, and a changed width turns
 * all columns into fixed ones. Each setter wraps its format changes in one edit block, so that
 * they undo together.
 */
#include "platform/richtext/tabeleigenschappen.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/richtext/celranden.h"

namespace {

// The narrowest column our RTF writer writes (15 twips).
constexpr double smalstekolom = 1;

// The cells of the selection that begin in it, each once.
template <class Doe>
void voorelkecel(QTextTable& tabel, const tcelselectie& s, Doe doe)
{
    // The selection is clipped to the table on both sides, so a range that sticks out visits only
    // cells that exist.
    const int totrij = std::min(tabel.rows(), s.rij + s.rijen);
    const int totkolom = std::min(tabel.columns(), s.kolom + s.kolommen);
    for (int r = std::max(0, s.rij); r < totrij; ++r)
        for (int k = std::max(0, s.kolom); k < totkolom; ++k) {
            QTextTableCell cel = tabel.cellAt(r, k);
            // cellAt gives a merged cell for each position it covers; only the position where it
            // begins passes. A merged cell that begins outside the selection is therefore left
            // alone.
            if (cel.isValid() && cel.row() == r && cel.column() == k)
                doe(cel);
        }
}

// Any other alignment, such as AlignTop or AlignBaseline, reads as top; writing top gives
// AlignNormal, which reads back as top.
tcelverticaal verticaalvan(const QTextTableCellFormat& f)
{
    switch (f.verticalAlignment()) {
    case QTextCharFormat::AlignMiddle: return tcelverticaal::midden;
    case QTextCharFormat::AlignBottom: return tcelverticaal::onder;
    default: return tcelverticaal::boven;
    }
}

QTextCharFormat::VerticalAlignment qtverticaal(tcelverticaal v)
{
    switch (v) {
    case tcelverticaal::midden: return QTextCharFormat::AlignMiddle;
    case tcelverticaal::onder: return QTextCharFormat::AlignBottom;
    default: return QTextCharFormat::AlignNormal;
    }
}

void zetkolombreedtes(QTextTable& tabel, const std::vector<double>& breedtes)
{
    QTextTableFormat tf = tabel.format();
    QList<QTextLength> l;
    // Widths become whole pixels of at least smalstekolom: 66.67 is stored as 67 and 0.3 as 1.
    for (double b : breedtes)
        l << QTextLength(QTextLength::FixedLength, std::max(smalstekolom, std::round(b)));
    tf.setColumnWidthConstraints(l);
    tabel.setFormat(tf);
}

} // namespace

std::vector<double> kolombreedtesvan(const QTextTable& tabel)
{
    const int n = tabel.columns();
    const QList<QTextLength> vast = tabel.format().columnWidthConstraints();
    std::vector<double> uit(size_t(n), 0);
    QAbstractTextDocumentLayout* l = tabel.document()->documentLayout();
    for (int k = 0; k < n; ++k) {
        if (k < vast.size() && vast[k].type() == QTextLength::FixedLength) {
            uit[size_t(k)] = vast[k].rawValue();
            continue;
        }
        // As laid out: the widest block of a cell that begins in the column.
        const double opvulling = tabel.format().cellPadding();
        for (int r = 0; r < tabel.rows(); ++r) {
            const QTextTableCell c = tabel.cellAt(r, k);
            // The width of a cell over several columns can't be assigned to one of them, so it is
            // skipped; a column with only such cells keeps 0.
            if (c.column() != k || c.columnSpan() != 1)
                continue;
            for (QTextFrame::iterator it = c.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid())
                    uit[size_t(k)] = std::max(uit[size_t(k)], l->blockBoundingRect(it.currentBlock()).width() +
                                                                  2 * opvulling);
        }
    }
    return uit;
}

ttabeleigenschappen tabeleigenschappenvan(const QTextTable& tabel)
{
    const QTextTableFormat tf = tabel.format();
    ttabeleigenschappen e;
    double som = 0;
    for (double b : kolombreedtesvan(tabel))
        som += b;
    e.breedte = int(std::lround(som));
    e.opvulling = tf.cellPadding();
    e.rand = tf.border();
    if (tf.borderBrush().style() != Qt::NoBrush)
        e.randkleur = tf.borderBrush().color();
    return e;
}

void zettabeleigenschappen(QTextTable& tabel, const ttabeleigenschappen& oud, const ttabeleigenschappen& nieuw)
{
    if (oud == nieuw)
        return;
    QTextCursor blok = tabel.firstCursorPosition();
    blok.beginEditBlock();
    if (nieuw.breedte != oud.breedte && nieuw.breedte > 0) {
        std::vector<double> breedtes = kolombreedtesvan(tabel);
        double som = 0;
        for (double b : breedtes)
            som += b;
        // Columns of 100 and 300 with a new width of 200 become 50 and 150. Without any measured
        // width the new one is divided equally, which also avoids a division by zero.
        for (double& b : breedtes)
            b = som > 0 ? b * nieuw.breedte / som : double(nieuw.breedte) / double(breedtes.size());
        zetkolombreedtes(tabel, breedtes);
    }
    // The format is fetched after the widths were set. A copy from before would put the old column
    // constraints back in the setFormat below.
    QTextTableFormat tf = tabel.format();
    if (nieuw.opvulling != oud.opvulling)
        tf.setCellPadding(std::max(0.0, nieuw.opvulling));
    // Thickness and colour go together, because either change writes the whole border: solid,
    // collapsed and with a thickness of at least 0.
    if (nieuw.rand != oud.rand || nieuw.randkleur != oud.randkleur) {
        tf.setBorder(std::max(0.0, nieuw.rand));
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderBrush(nieuw.randkleur);
        tf.setBorderCollapse(true);
    }
    tabel.setFormat(tf);
    blok.endEditBlock();
}

tceleigenschappen celeigenschappenvan(const QTextTable& tabel, const tcelselectie& selectie)
{
    tceleigenschappen e;
    // A selection outside the table falls back to the nearest cell. Within a merged cell this is
    // the cell that covers the position.
    const QTextTableCell cel = tabel.cellAt(std::clamp(selectie.rij, 0, tabel.rows() - 1),
                                            std::clamp(selectie.kolom, 0, tabel.columns() - 1));
    const QTextTableCellFormat f = cel.format().toTableCellFormat();
    const std::vector<double> breedtes = kolombreedtesvan(tabel);
    const int k = cel.column();
    if (k >= 0 && k < int(breedtes.size()))
        e.voorkeurbreedte = int(std::lround(breedtes[size_t(k)]));
    if (f.background().style() != Qt::NoBrush)
        e.vulkleur = f.background().color();
    e.verticaal = verticaalvan(f);
    const QTextTableFormat tf = tabel.format();
    e.randkleur = tf.borderBrush().style() != Qt::NoBrush ? tf.borderBrush().color() : QColor(Qt::black);
    for (int z = 0; z < 4; ++z) {
        e.randen[size_t(z)] = heeftrand(f, tf, z);
        // A visible side with a brush of its own replaces the table's colour. With differently
        // coloured sides the last one in the order of celrandzijden decides.
        if (f.hasProperty(celrandzijden[z].penseel) && e.randen[size_t(z)])
            e.randkleur = f.brushProperty(celrandzijden[z].penseel).color();
    }
    return e;
}

void zetceleigenschappen(QTextTable& tabel, const tcelselectie& selectie, const tceleigenschappen& oud,
                         const tceleigenschappen& nieuw)
{
    if (oud == nieuw)
        return;
    QTextCursor blok = tabel.firstCursorPosition();
    blok.beginEditBlock();
    if (nieuw.voorkeurbreedte != oud.voorkeurbreedte && nieuw.voorkeurbreedte > 0) {
        // All columns are measured, not just the selected ones, since the constraints are replaced
        // as a whole; the others are fixed at their present width.
        std::vector<double> breedtes = kolombreedtesvan(tabel);
        const int tot = std::min(int(breedtes.size()), selectie.kolom + selectie.kolommen);
        for (int k = std::max(0, selectie.kolom); k < tot; ++k)
            breedtes[size_t(k)] = nieuw.voorkeurbreedte;
        zetkolombreedtes(tabel, breedtes);
    }
    const bool randen = nieuw.randen != oud.randen || nieuw.randkleur != oud.randkleur;
    // This has to come before the loop, which fetches each cell's format anew and then sets the
    // sides on it.
    if (randen)
        zonderTabelrand(&tabel);
    voorelkecel(tabel, selectie, [&](QTextTableCell& cel) {
        QTextTableCellFormat f = cel.format().toTableCellFormat();
        if (nieuw.vulkleur != oud.vulkleur) {
            if (nieuw.vulkleur.isValid())
                f.setBackground(nieuw.vulkleur);
            else
                f.clearBackground();
        }
        if (nieuw.verticaal != oud.verticaal)
            f.setVerticalAlignment(qtverticaal(nieuw.verticaal));
        // One changed side or colour writes all four sides, so every visited cell ends up with the
        // same borders, also where it differed from the first cell.
        if (randen)
            for (int z = 0; z < 4; ++z)
                zetcelrand(f, z, nieuw.randen[size_t(z)], nieuw.randkleur);
        cel.setFormat(f);
    });
    blok.endEditBlock();
}
