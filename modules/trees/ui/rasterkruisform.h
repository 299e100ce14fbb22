#pragma once
// "Kruistabel" of a population grid: variables from the list are nested on
// the rows or the columns, the cells show counts or percentages, and the
// table goes to the printer, a text file, the clipboard or Word. Not modal:
// the grid window switches its editing off while it is open and on again
// when `OnSluit` tells it the table closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "modules/trees/rasterkruistabel.h"
#include "platform/canvas.h"

class QButtonGroup;
class QScrollArea;
class QToolButton;
class tfrektabel;
class tgrafiekvlak;

// A variable in one of the three lists: its text and code (1 colour, 2
// circle, 3 cross).
struct tkruisvariabele {
    std::string tekst;
    int32_t code = 0;
};

class Trasterkruisform : public QDialog {
public:
    Trasterkruisform(const tfrektabel& document, QWidget* ouder = nullptr);
    ~Trasterkruisform() override;

    // The variables of a grid that vary, as its opener offers them.
    static std::vector<tkruisvariabele> variabelenvan(const tfrektabel& document);

    // The first variable on offer to the rows and the next to the columns,
    // so the window opens on a table rather than an empty sketch.
    void plaatsbegin();
    // The table for the placed variables (none without any), then filled.
    void prepareform();
    void vultabel();
    void naarcanvas();
    // prepareform, measured, placed and drawn.
    void tekenen();
    // A click in the list (row, column 1 rows, column 2 columns) and on the
    // table's top-left header cell (the last column or row variable back).
    void lijstklik(int rij, int kolom);
    void tabelklik(int x, int y);
    // "Uitvoer" to the destination of "Tekstuitvoer"; the printer through
    // the print gate.
    void uitvoer();

    const tfrektabel& document;
    std::vector<tkruisvariabele> beschikbaar, rijen, kolommen;
    std::unique_ptr<trasterkruistabel> tabel;
    TBitmap beeld;
    int32_t links = 50, boven = 50;
    std::function<void()> OnSluit;

    tgrafiekvlak* DrawGrid1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // rkaantallen .. rktotaalprocenten
    QToolButton* BitBtn4 = nullptr;       // "Uitvoer"
    QToolButton* BitBtn2 = nullptr;       // "Word"
    QToolButton* helpbtn = nullptr;
    QToolButton* okbtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;

    static constexpr int lijstrijhoogte = 22;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void tekenlijst(QPainter& p);
};
