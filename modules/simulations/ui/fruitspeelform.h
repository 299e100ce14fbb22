#pragma once
// The fruit machine "Spelen met de fruitautomaat  BIG WINNER" (module 5009):
// the machine with its lever, the prize table with its hits, the clock of
// the time played, the cost per hour and the running statistics. The reels
// and prizes are changed in the editor (Tfruitform) between runs.
#include <QPointer>

#include <array>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/fruitautomaat.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

tloperrij fruitrij();

class Tspeelfruitform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tspeelfruitform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                             const tmsklok* klok = nullptr);
    ~Tspeelfruitform() override;

    void prepareform();
    // Activation from another window of this program.
    void FormActivate();
    void volgendestap();
    void gooien();
    void Timer2Timer();  // the lever
    void Timer3Timer();  // the win flashing
    void schrijflabels();
    // The statistics and both tables again, after a setting changed.
    void toonresultaten();
    void tekenfruit(double hoek);
    void BitBtn1Click();  // "Instellingen"
    void BitBtn4Click();  // "Uitvoer"
    void infobuttonClick();

    tfruitautomaat model;
    double hoek = 10;     // the lever's angle in degrees
    int32_t flitsteller = 0;
    // The machine picture as last drawn, and its reel windows.
    TBitmap machine;
    std::array<TRect, 3> vensters{};

    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *okbutton = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox4 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;  // cost per hour, statistics
    QLabel *Label13 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label4 = nullptr;
    QTimer *Timer2 = nullptr, *Timer3 = nullptr;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakschermen();
    void verbind();
    void bijstart();
    void bijstop();
    void zetinstellingenaan(bool aan);
    std::array<QImage, 3> gestoptebeelden();
    bool andervensteractief_ = true;
    // The rows marked in the two tables: the last prize won and the last
    // hour completed in this run, 0 for none.
    int gekozenprijs_ = 0;
    int gekozenuur_ = 0;
};

void startfruit(const tmodulestart& module);
