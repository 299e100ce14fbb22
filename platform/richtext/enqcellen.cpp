/*
 * Changes the kind and state of survey table cells, both for clicks on a page and for the editor's
 * kind actions. Each change reads a cell's tenqcel from its format, alters it and writes it back
 * with zetenqcel; nothing is held between calls. klikenqcel lets the cell's kind decide which
 * other cells lose their mark. celselectievan turns a cursor into a block of cells; zetcelsoort
 * gives such a block one kind and ends with normaliseerradiocellen, which needs the whole table in
 * its new state. Table walks handle a spanned cell once, at its top-left position.
 */
#include "platform/richtext/enqcellen.h"

#include <QTextCursor>
#include <QTextTable>

#include "platform/richtext/documentobject.h"

namespace {

// Every cell of the table row by row, left to right; a spanned cell once,
// at its first row and column.
template <class F>
void voorcellen(QTextTable& tabel, F f)
{
    for (int r = 0; r < tabel.rows(); ++r)
        for (int k = 0; k < tabel.columns(); ++k) {
            // cellAt gives the same cell for each position a span covers, so a cell over columns 1
            // and 2 comes back at k = 2 with column() 1 and is passed over there.
            QTextTableCell cel = tabel.cellAt(r, k);
            if (!cel.isValid() || cel.row() != r || cel.column() != k)
                continue;
            f(cel);
        }
}

// Clears both flags of the preset cells that `welke` picks; `behalve` keeps its own.
template <class F>
void wisvoorinstellingen(QTextTable& tabel, const QTextTableCell& behalve, F welke)
{
    voorcellen(tabel, [&](QTextTableCell& cel) {
        if (cel == behalve)
            return;
        tenqcel c = enqcelvan(cel);
        if (!c.voorinstelling || !welke(cel, c))
            return;
        c.voorinstelling = c.aangevinkt = false;
        zetenqcel(tabel, cel, c);
    });
}

} // namespace

bool klikenqcel(QTextTable& tabel, int rij, int kolom, bool inbeeld, bool bewerkbaar)
{
    QTextTableCell cel = tabel.cellAt(rij, kolom);
    if (!heeftenqcel(cel))
        return false;
    tenqcel c = enqcelvan(cel);
    switch (c.celsoort) {
    case celrang:
        // Editable and read-only pages alike: one preset cell per row.
        if (c.voorinstelling) {
            c.voorinstelling = c.aangevinkt = false;
        } else {
            // The row where the cell starts, not rij: for a cell spanning rows 2 and 3, a click in
            // row 3 still clears its rivals in row 2.
            const int r = cel.row();
            wisvoorinstellingen(tabel, cel, [r](const QTextTableCell& k, const tenqcel& e) {
                return e.celsoort == celrang && k.row() == r;
            });
            c.voorinstelling = c.aangevinkt = true;
        }
        zetenqcel(tabel, cel, c);
        return true;
    case celradio:
        if (!inbeeld)
            return false;
        if (bewerkbaar) {
            if (c.voorinstelling) {
                c.voorinstelling = c.aangevinkt = false;
            } else {
                // Presetting a radio cell clears the presets of check and ranked cells as well;
                // cells that are checked without being preset are left alone.
                wisvoorinstellingen(tabel, cel, [](const QTextTableCell&, const tenqcel& e) {
                    return e.celsoort == celradio || e.celsoort == celcheck || e.celsoort == celrang;
                });
                c.voorinstelling = c.aangevinkt = true;
            }
            zetenqcel(tabel, cel, c);
            return true;
        }
        // Filling in: a checked radio cell stays checked.
        if (c.vergrendeld || c.aangevinkt)
            return false;
        // Filling in moves the check but does not touch voorinstelling, so the page's preset
        // survives the answer.
        voorcellen(tabel, [&](QTextTableCell& k) {
            tenqcel e = enqcelvan(k);
            if (k != cel && e.celsoort == celradio && e.aangevinkt) {
                e.aangevinkt = false;
                zetenqcel(tabel, k, e);
            }
        });
        c.aangevinkt = true;
        zetenqcel(tabel, cel, c);
        return true;
    case celcheck:
        if (!inbeeld)
            return false;
        if (bewerkbaar) {
            c.voorinstelling = !c.voorinstelling;
            c.aangevinkt = c.voorinstelling;
        } else {
            if (c.vergrendeld)
                return false;
            c.aangevinkt = !c.aangevinkt;
        }
        zetenqcel(tabel, cel, c);
        return true;
    default: return false;
    }
}

bool celselectievan(const QTextCursor& cursor, tcelselectie& uit)
{
    QTextTable* t = cursor.currentTable();
    if (!t)
        return false;
    // A complex selection covers several cells; any other lies in one cell, whose spans become the
    // block's size, so a cell over two columns gives kolommen 2.
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&uit.rij, &uit.rijen, &uit.kolom, &uit.kolommen);
        return uit.rijen > 0 && uit.kolommen > 0;
    }
    const QTextTableCell cel = t->cellAt(cursor);
    if (!cel.isValid())
        return false;
    uit = {cel.row(), qMax(1, cel.rowSpan()), cel.column(), qMax(1, cel.columnSpan())};
    return true;
}

void zetcelsoort(QTextTable& tabel, const tcelselectie& selectie, int celsoort)
{
    QTextCursor blok = tabel.firstCursorPosition();
    blok.beginEditBlock();
    // The block is clipped to the table: rij 2 with rijen 4 in a table of 4 rows gives totrij 4,
    // so rows 2 and 3 change. A spanned cell that starts outside the block is left out.
    const int totrij = qMin(tabel.rows(), selectie.rij + selectie.rijen);
    const int totkolom = qMin(tabel.columns(), selectie.kolom + selectie.kolommen);
    for (int r = qMax(0, selectie.rij); r < totrij; ++r)
        for (int k = qMax(0, selectie.kolom); k < totkolom; ++k) {
            QTextTableCell cel = tabel.cellAt(r, k);
            if (!cel.isValid() || cel.row() != r || cel.column() != k)
                continue;
            tenqcel c = enqcelvan(cel);
            c.celsoort = celsoort;
            zetenqcel(tabel, cel, c);
        }
    blok.endEditBlock();
    normaliseerradiocellen(tabel);
}

void normaliseerradiocellen(QTextTable& tabel)
{
    bool gevonden = false;
    QTextTableCell eerste;
    voorcellen(tabel, [&](QTextTableCell& cel) {
        tenqcel c = enqcelvan(cel);
        if (c.celsoort != celradio || !heeftenqcel(cel))
            return;
        if (!eerste.isValid())
            eerste = cel;
        if (!c.aangevinkt)
            return;
        if (gevonden) {
            c.aangevinkt = false;
            zetenqcel(tabel, cel, c);
        }
        gevonden = true;
    });
    if (eerste.isValid() && !gevonden) {
        tenqcel c = enqcelvan(eerste);
        c.aangevinkt = c.voorinstelling = true;
        zetenqcel(tabel, eerste, c);
    }
}
