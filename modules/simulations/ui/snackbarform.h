#pragma once
// The snack-bar window "Simulatie snackbar" (module 5006): minute after
// minute customers arrive, are served, wait or walk on; the window shows the
// time on a clock, the queue and the staff as bars, and the running totals.
#include <QImage>

#include <array>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/snackbar.h"
#include "modules/simulations/ui/simulatiescherm.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int snackbarhelpcontext = 1530;

class Tshowsnackform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tshowsnackform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                            const tmsklok* klok = nullptr);

    void prepareform();
    void schrijflabels();
    // The clock for the current minute into its picture and onto the screen.
    void tekenklok();
    void BitBtn4Click();  // "Uitvoer"
    void infobuttonClick();

    tsnackbar model;
    // The clock as last drawn, the size of its paint box.
    QImage kladbitmap;
    // Widths of the queue, busy and free bars in pixels, as the model gives
    // them; a bar shows no wider than its room.
    std::array<int, 3> balkbreedte{};

    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *okbutton = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // the settings
    QSpinBox *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr, *LMDSpinEdit3 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label16 = nullptr;
    tgrafiekvlak *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QLabel *Label14 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label18 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr;

private:
    void maakschermen();
    void verbind();
    void verbindgrid(TDrawGrid* grid, int eerste);
    void zetinstellingenaan(bool aan);
};

void startsnackbar(const tmodulestart& module);
