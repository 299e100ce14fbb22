#pragma once
// The airline window "Vliegtuigstoel reserveren" (module 5004): flight after
// flight with the passengers who showed up, the totals over the run, and
// beside them the expected loss per flight against the number of
// overbookings, so a class can look for the best overbooking.
#include <memory>
#include <utility>
#include <vector>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/reserveringen.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int reserveringenhelpcontext = 1420;
// The flights grid with all its columns and its scroll bar, and the width
// below which the chart does not give way to it.
inline constexpr int vluchtgridbreedte = 52 + 145 + 3 * 105 + 5 + 24;
inline constexpr int vluchtgrafiekminbreedte = 400;

class Tshownoshowform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tshownoshowform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                             const tmsklok* klok = nullptr);

    void prepareform();
    void schrijflabels();
    void tekengrafiek();
    // The chart drawn on `c` of that size, as on the screen.
    void tekengrafiek(TCanvas& c, int w, int h);
    void afsluitensimuleren() { loper.stopsimuleren(); }
    void BitBtn4Click();  // "Uitvoer"
    void InfoButtonClick();

    tvluchten model;
    // The chart as it stands, and its curve in pixels.
    TBitmap grafiek;
    std::vector<std::pair<int32_t, int32_t>> kromme;

    QToolButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *okbtn = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;  // "Instellingen", "Resultaten"
    QSpinBox *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr, *LMDSpinEdit3 = nullptr, *LMDSpinEdit4 = nullptr,
             *LMDSpinEdit5 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;

private:
    void maakschermen();
    void verbind();
    void volgendestap();
    // The labels and the grid after a flight.
    void toonvlucht();
    void zetinstellingenaan(bool aan);
    void instellingengewijzigd();
};

void startreserveringen(const tmodulestart& module);
