#pragma once
// The roulette window (module 5008): ten players, each with a kind of bet,
// a stake and a capital, on one wheel against the bank; every step is one
// spin, every capital a bar, and a player who is out shows after how many
// spins.
#include <QWidget>

#include <array>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/roulette.h"
#include "modules/simulations/ui/simulatiescherm.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TDrawGrid;
struct tmodulestart;

inline constexpr int roulettehelpcontext = 1440;

tloperrij rouletterij();

class Tshowrouletteform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tshowrouletteform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                               const tmsklok* klok = nullptr);

    void prepareform();
    void FormResize();
    void zetspeler(int32_t p);
    void toonspeler(int32_t i);
    void DrawGrid2Click();
    void RadioButton1Click(int32_t p);
    void ComboBox1Change(int32_t p);
    void SpinEdit2Change(int32_t p);
    void SpinEdit1Change(int32_t p);
    void BitBtn1Click();  // "Vul"
    void wisbuttonClick();  // "Schoon"
    void BitBtn4Click();  // "Uitvoer"
    void infobuttonClick();
    void afsluitensimulatie() { loper.stopsimuleren(); }

    troulette model;
    int32_t huidig = 1;  // the current player
    std::array<bool, 37> getoond{};  // the current player's covered numbers, for drawing
    int64_t balkschaal = 0;

    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *okbutton = nullptr;
    QLabel *Label15 = nullptr, *Label14 = nullptr, *Label0 = nullptr;
    QLabel *Panel5 = nullptr, *Panel6 = nullptr;
    TDrawGrid* DrawGrid2 = nullptr;
    QSpinBox *SpinEdit21 = nullptr, *SpinEdit22 = nullptr;
    QToolButton *bitbtn1 = nullptr, *wisbutton = nullptr;
    QWidget* bankrij = nullptr;
    QFrame* Shape0 = nullptr;
    QWidget* spelerpaneel = nullptr;
    // Index 1..10 per player; 0 unused.
    std::array<QRadioButton*, roulettespelers + 1> radio{};
    std::array<QComboBox*, roulettespelers + 1> soortlijst{};
    std::array<QSpinBox*, roulettespelers + 1> inzetedit{};
    std::array<QSpinBox*, roulettespelers + 1> bezitedit{};
    std::array<QFrame*, roulettespelers + 1> balk{};
    std::array<QLabel*, roulettespelers + 1> uitlabel{};

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void maakschermen();
    void maakspelers();
    void volgendestap();
    bool bijstart();
    void bijstop();
    void zetbalk(QFrame* f, int32_t y, int32_t breedte, int32_t hoogte, bool rood);
    void zetpaneel(QLabel* paneel, bool gegooid);
    void toonbezit(int32_t p);
    int32_t balklinks() const;

    std::array<int, roulettespelers + 1> balky_{}, balkh_{};  // where each bar's row lies
    bool zetten_ = false;  // a value written by code, not by the user
    bool eindmelding_ = false; // the end-of-game message is up: the table still shows the last spin
};

void startroulette(const tmodulestart& module);
