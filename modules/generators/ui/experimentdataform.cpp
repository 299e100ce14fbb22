/*
 * Shows the current data set as a grid whose cells are drawn on demand from `huidigesetup`, so the
 * window holds no copy of the values. prepareform must run before the window opens, since it sizes
 * the grid. Column 0 holds the record numbers and row 0 the variable names, so grid cell (3, 5) is
 * variable 2 of record 4, both counted from zero. tekendatacel draws the text of the cells outside
 * column 0.
 */
#include "modules/generators/ui/experimentdataform.h"

#include <QPainter>
#include <QVBoxLayout>

#include "core/setup.h"
#include "core/variabele.h"
#include "platform/drawgrid.h"

Tshowdataform::Tshowdataform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("showdataform"));
    setWindowTitle(QStringLiteral("Data experiment"));
    resize(540, 550);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setOptions(goDefaultOptions | goColSizing | goDrawFocusSelected);
    DrawGrid1->setFixedCols(1);
    DrawGrid1->setFixedRows(1);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState s, QPainter& p) {
        DrawGrid1DrawCell(c, r, rect, s, p);
    };
    l->addWidget(DrawGrid1);
}

void Tshowdataform::prepareform()
{
    const tsetup* s = huidigesetup;
    const int vars = s ? s->variabelen->Count() : 0;
    const int recs = s ? s->personen->Count() : 0;
    // The grid keeps its fixed first row and column even when empty.
    DrawGrid1->setColCount(vars + 1);
    DrawGrid1->setRowCount(recs + 1);
}

tdatacelvorm tekendatacel(QPainter& p, const QRect& rect, const QString& tekst, bool rechts, bool isgetal, bool wit)
{
    const int breedte = p.fontMetrics().horizontalAdvance(tekst);
    const QRect binnen = rect.adjusted(5, 0, -5, 0);
    // The 10 is the margin of 5 on both sides: a cell 64 wide takes text up to 54 pixels.
    if (breedte <= rect.width() - 10) {
        p.drawText(binnen, (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, tekst);
        return tdatacelvorm::tekst;
    }
    if (isgetal) {
        // The painter is shared with the grid, so the pen is put back afterwards.
        p.save();
        p.setPen(QPen(wit ? Qt::white : Qt::black, 1, Qt::SolidLine));
        const int l = rect.left(), r = rect.right(), t = rect.top(), b = rect.bottom();
        const int m = (t + b) / 2;
        p.drawLine(l + 2, m, l + 12, t + 2);
        p.drawLine(l + 2, m, l + 12, b - 2);
        p.drawLine(r - 2, m, r - 12, t + 2);
        p.drawLine(r - 2, m, r - 12, b - 2);
        p.drawLine(l + 2, m, r - 2, m);
        p.restore();
        return tdatacelvorm::pijl;
    }
    p.save();
    p.setClipRect(rect);
    // Left-aligned even for `rechts`, so the start of a long text stays readable and its end is
    // cut.
    p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, tekst);
    p.restore();
    return tdatacelvorm::geknipt;
}

void Tshowdataform::DrawGrid1DrawCell(int kolom, int rij, const QRect& rect, unsigned state, QPainter& p)
{
    const tsetup* s = huidigesetup;
    if (kolom == 0) {
        p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   rij == 0 ? QStringLiteral("Nr") : QString::number(rij));
        return;
    }
    // The grid keeps the size prepareform gave it; these bounds leave a cell outside the data set
    // blank instead of indexing past the lists.
    if (!s || kolom - 1 >= s->variabelen->Count())
        return;
    const tvariabele* v = (*s->variabelen)[kolom - 1];
    if (rij == 0) {
        // `isgetal` is false for a name, so one too wide is clipped and never becomes an arrow.
        tekendatacel(p, rect, QString::fromStdString(v->naam), true, false, false);
        return;
    }
    if (rij - 1 >= s->personen->Count())
        return;
    std::string tekst;
    bool isgetal = false, rechts = false;
    s->geefwaardetekst(v, (*s->personen)[rij - 1], tekst, isgetal, rechts);
    tekendatacel(p, rect, QString::fromStdString(tekst), rechts, isgetal, (state & (gdSelected | gdFocused)) != 0);
}

void toonexperimentdata(QWidget* ouder)
{
    Tshowdataform f(ouder);
    f.prepareform();
    f.exec();
}
