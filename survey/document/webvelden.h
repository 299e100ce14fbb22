#pragma once
// The inputs that the web version gives a table's choice cells. Fixing
// stores them in the cells; the page writer writes them. The field names
// carry the variable's index, which the import reads back.
#include <QString>

namespace enq {

// A radio cell r (from 1) of the table on page A whose radio variable is V.
inline QString radioinvoer(bool moet, int a, int v, int r)
{
    return QStringLiteral("<input type=\"radio\" class=\"radios%1\" id=\"id%2r%3_%4\" name=\"r%5\" value=\"%6\">")
        .arg(moet ? QStringLiteral(" moet ") : QString())
        .arg(a).arg(v).arg(r).arg(v).arg(r);
}
// Check cell c (from 1) of the check variable V.
inline QString checkinvoer(int v, int c)
{
    return QStringLiteral("<input type=\"checkbox\" class=\"check\" id=\"k%1_%2\" name=\"k%3\"> ").arg(v).arg(c).arg(v);
}
// Choice cell k (from 1) of the grid row whose variable is W.
inline QString ranginvoer(bool moet, int w, int k)
{
    return QStringLiteral("<input  type =\"radio\"  class=\"radios%1\" name=\"f%2\" id=\"f%3_%4\" value=\"%5\">")
        .arg(moet ? QStringLiteral(" moet ") : QString())
        .arg(w).arg(w).arg(k).arg(k);
}

} // namespace enq
