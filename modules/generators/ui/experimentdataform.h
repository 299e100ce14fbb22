#pragma once
// "Data experiment": the current data set read-only as a grid of variables
// and records, opened modally by the experiments' analysis menu.
#include <QDialog>

class QPainter;
class QRect;
class TDrawGrid;

class Tshowdataform : public QDialog {
public:
    explicit Tshowdataform(QWidget* ouder = nullptr);

    // Columns and rows from the current data set.
    void prepareform();
    void DrawGrid1DrawCell(int kolom, int rij, const QRect& rect, unsigned state, QPainter& p);

    TDrawGrid* DrawGrid1 = nullptr;
};

// How one cell's text was drawn.
enum class tdatacelvorm { tekst, pijl, geknipt };
// Draws a cell's text: 5 pixels in on its side when it fits, a number too
// wide for the cell as a double-headed arrow (white when `wit`), any other
// text clipped to the cell.
tdatacelvorm tekendatacel(QPainter& p, const QRect& rect, const QString& tekst, bool rechts, bool isgetal, bool wit);

// Opens the window modally on the current data set; the analysis menu's
// entry.
void toonexperimentdata(QWidget* ouder);
