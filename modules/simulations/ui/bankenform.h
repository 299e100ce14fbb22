#pragma once
// The dice game Banken (module 5013): six players on the fields 1 to 6,
// three dice against the bank. In "Stap" a game passes its three phases one
// "Volgende" at a time; "Normaal" and "Snel" play a whole game per tick.
#include <QImage>

#include <array>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/banken.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int bankenhelpcontext = 150;

tloperrij bankenrij();

class Tbankform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tbankform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                       const tmsklok* klok = nullptr);

    void prepareform();
    void StopbuttonClick() { loper.stopsimuleren(); }
    void BitBtn2Click();  // A-1 ... F-6
    void BitBtn3Click();  // random fields
    void BitBtn4Click();  // "Uitvoer"
    void BitBtn1Click();  // "Help"
    void OKBtnClick();    // "Verlaten"
    void tekenautos();

    tbanken model;
    // The table as last drawn, PaintBox3's size.
    TBitmap tafel;
    std::array<QImage, 6> stenen;  // faces 1..6

    QToolButton *BitBtn4 = nullptr, *BitBtn1 = nullptr, *OKBtn = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* ListBox1 = nullptr;


private:
    void maakschermen();
    void volgendestap();
    void volgendeworp();
    bool bijstart();
    void toongrids();
};

void startbanken(const tmodulestart& module);
