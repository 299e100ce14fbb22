#pragma once
// A drawn grid as the module windows make it: named as their tests and
// handlers know it, with its size and its fixed rows and columns.
class QWidget;
class TDrawGrid;

TDrawGrid* maakraster(QWidget* ouder, const char* naam, int kolommen, int rijen, int vasterijen,
                      int vastekolommen);
