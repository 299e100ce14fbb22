/*
 * Reads and edits the borders of table cells as format properties, where a side without its own
 * width property falls back to the table's border. zonderTabelrand uses zetcelrand to fill in
 * those sides before it takes the table's border away.
 */
#include "platform/richtext/celranden.h"

#include <QTextTable>

bool heeftrand(const QTextTableCellFormat& f, const QTextTableFormat& tf, int z)
{
    if (!f.hasProperty(celrandzijden[z].breedte))
        return tf.border() > 0;
    return f.doubleProperty(celrandzijden[z].breedte) > 0 &&
           f.intProperty(celrandzijden[z].stijl) != QTextFrameFormat::BorderStyle_None;
}

void zetcelrand(QTextTableCellFormat& f, int z, bool aan, const QColor& kleur, double breedte)
{
    // Width 0 is stored, not cleared: a missing property would let the table's border show again
    // in heeftrand.
    f.setProperty(celrandzijden[z].breedte, aan ? breedte : 0.0);
    f.setProperty(celrandzijden[z].stijl, int(aan ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None));
    f.setProperty(celrandzijden[z].penseel, QBrush(kleur));
}

void zonderTabelrand(QTextTable* t)
{
    QTextTableFormat tf = t->format();
    if (tf.border() <= 0)
        return;
    // The cells keep what the table's border gave them.
    for (int r = 0; r < t->rows(); ++r)
        for (int k = 0; k < t->columns(); ++k) {
            QTextTableCell cel = t->cellAt(r, k);
            // A merged cell is handled at its first row and column.
            if (cel.row() != r || cel.column() != k)
                continue;
            QTextTableCellFormat f = cel.format().toTableCellFormat();
            for (int z = 0; z < 4; ++z)
                if (!f.hasProperty(celrandzijden[z].breedte))
                    zetcelrand(f, z, true, tf.borderBrush().color(), tf.border());
            cel.setFormat(f);
        }
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    t->setFormat(tf);
}
