#include "modules/gedeeld/ui/rasterbouw.h"

#include <QString>

#include "platform/drawgrid.h"

TDrawGrid* maakraster(QWidget* ouder, const char* naam, int kolommen, int rijen, int vasterijen,
                      int vastekolommen)
{
    auto* g = new TDrawGrid(ouder);
    g->setObjectName(QString::fromLatin1(naam));
    g->setColCount(kolommen);
    g->setRowCount(rijen);
    g->setFixedRows(vasterijen);
    g->setFixedCols(vastekolommen);
    return g;
}
