#pragma once
// The window "Kunstmatige Intelligentie: De computer voorspelt" (module
// 5011): the user taps 0s and 1s, the program predicts every next tap from
// the last three and shows how often it is right.
#include <QImage>

#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "modules/simulations/voorspel.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int lerenhelpcontext = 330;

class Tlerenform : public Tsimvenster {
public:
    explicit Tlerenform(QWidget* ouder = nullptr);
    ~Tlerenform() override;

    void prepareform();
    // A typed character as the window sees it before its controls; true
    // when the window took it.
    bool toets(QObject* ontvanger, QChar teken);
    void startleren();
    void tekentikafdeling();
    void tekenpaintbox2();
    void zetstreep();
    void BitBtn4Click();
    void infobuttonClick();

    tvoorspeller model;
    ttikindeling indeling;
    bool streepaan = false;
    QPoint streeppositie;
    QImage tikbeeld, grafiekbeeld;

    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QGroupBox *Instelling = nullptr, *Statistiek = nullptr, *Tikafdeling = nullptr;
    QLineEdit* Edit1 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    QLabel *Label3 = nullptr, *scorelabel = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void maakschermen();
    void verbind();
    void speltik(char t);
};

void startleren(const tmodulestart& module);
