#pragma once
// A drawn grid as the module windows make it: named as their tests and
// handlers know it, with its size and its fixed rows and columns.
class QWidget;
class TDrawGrid;

// A grid's counts, its fixed rows and columns and a cell's width and
// height; what a window leaves out is as a new grid has it.
struct trastermaat {
    int kolommen = 5, rijen = 5, vasterijen = 1, vastekolommen = 1, breedte = 64, hoogte = 24;
};

TDrawGrid* maakraster(QWidget* ouder, const char* naam, const trastermaat& maat);
TDrawGrid* maakraster(QWidget* ouder, const char* naam, int kolommen, int rijen, int vasterijen,
                      int vastekolommen);
