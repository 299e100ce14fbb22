#pragma once
// The board-visit window "Monopoly" (module 5007): a token walks round the
// board throw after throw; every square shows how often it was landed on.
// Drawn throws show the dice and animate the move square by square, with a
// beep per square, on a timer of their own; the frames of the turn's path
// and the last card's message stay over the board until the next redraw.
#include <QImage>

#include <array>
#include <memory>
#include <vector>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/monopoly.h"
#include "modules/simulations/monopolybord.h"
#include "modules/simulations/ui/simulatiescherm.h"

class QTimer;
class QToolButton;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int monopolyhelpcontext = 1045;
// Time each square of an animated move is shown.
inline constexpr int monopolystapms = 100;

tloperrij monopolyrij();

class Tmonopolyform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tmonopolyform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                           const tmsklok* klok = nullptr);
    ~Tmonopolyform() override;

    void prepareform();
    void FormActivate();
    void SpeedButton3Click();  // "Percentages"
    void BitBtn4Click();       // the tallies to the text output
    void infobuttonClick();
    void tekenbord();
    void tekenposities();
    // An animated move still running (tests finish it at once).
    bool animeert() const { return !frames_.empty(); }
    void animatieaf();
    void animatiestap();  // the animation timer's tick
    int32_t bordtekeningen = 0;  // full board redraws, for tests

    tmonopoly model;
    tmonopolybeeld beeld;
    // What stands over the board on the screen.
    std::vector<tmonopolykader> kaders;
    bool dobbelsteneninbeeld = false;
    std::array<int32_t, 4> dobbelplek{};
    int32_t ogen1 = 1, ogen2 = 1;
    std::string melding;
    std::array<QImage, 6> blauw, groen;
    int32_t piepjes = 0;  // beeps of animated moves, for tests

    QToolButton *SpeedButton3 = nullptr, *BitBtn4 = nullptr, *infobutton = nullptr,
                *okbutton = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QTimer* Animatietimer = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void maakschermen();
    void verbind();
    bool voorbereiden();
    void volgendestap(bool teken);
    void tekenen();
    void bordopnieuw();
    void paint(QPainter& p);
    bool percentages() const;

    // One frame of an animated move: the frames it shows, and whether it beeps.
    struct tframe {
        std::vector<tmonopolykader> kaders;
        bool piep = false;
    };
    std::vector<tframe> frames_;
    size_t frame_ = 0;
    std::vector<tmonopolykader> eindkaders_;  // the path framed when the move ends
    std::string eindmelding_;
    bool getekend_ = false;      // this tick made a drawn throw
    bool bordnaafloop_ = false;  // the tick's board redraw waits for the move's end
};

void startmonopoly(const tmodulestart& module);
