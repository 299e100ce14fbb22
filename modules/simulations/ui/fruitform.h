#pragma once
// The fruit machine's reel and prize editor " Fruitautomaat  BIG WINNER":
// the positions of every symbol on each reel and the amount of every
// prize, edited in place in the play window's lists, with the expected
// payout recomputed after every accepted change.
#include <QDialog>

#include "modules/simulations/fruitautomaat.h"

class QLabel;
class QToolButton;
class TDrawGrid;

inline constexpr int fruithelpcontext = 520;

class Tfruitform : public QDialog {
public:
    // Edits the lists in place; owns neither.
    Tfruitform(tschijflijst& schijven, tprijslijst& prijzen, QWidget* ouder = nullptr);

    void docalculations();
    // The editing of the two grids, as the in-place editors call them.
    void DrawGrid1SetEditText(int kolom, int rij, const QString& tekst);
    void DrawGrid2SetEditText(int kolom, int rij, const QString& tekst);

    tfruituitkomst uitkomst;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    QLabel* Label8 = nullptr;
    QToolButton *helpbtn = nullptr, *okbtn = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    void maakschermen();
    tschijflijst& schijven_;
    tprijslijst& prijzen_;
};
