#pragma once
// "Frequentie Boom": the frequency tree of a population grid, the whole
// population at the top split by the varying marking variables in the
// grid's order. Names are edited in place (one edit renames every node of
// its category), the order changes, and the branches can show their
// conditional percentages.
#include <array>

#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;
class tfrektabel;
class tgrafiekvlak;

class Tfrekboomform : public TshoweditForm {
public:
    // The document is not owned; its tree is built.
    Tfrekboomform(tfrektabel& document, QWidget* ouder = nullptr);

    // Lays the tree out for the scroll box and draws it.
    void prepareform();
    void SpeedButton2Click();  // "Volgorde wijzigen"
    // A name typed into edit `veld` (1..30).
    void naamgewijzigd(int veld, const std::string& naam);

    tfrektabel& document;
    TBitmap beeld;
    int32_t volgordeteller = 0;
    std::array<QLineEdit*, 30> velden{};  // Edit1 .. Edit30

    QToolButton* BitBtn4 = nullptr;      // "Uitvoer"
    QToolButton* SpeedButton2 = nullptr; // "Volgorde wijzigen"
    QToolButton* SpeedButton5 = nullptr; // "%"
    QToolButton* SpeedButton1 = nullptr; // "Kruistabel"
    QToolButton* infobutton = nullptr;
    QToolButton* SpeedButton3 = nullptr; // "Sluit"
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* paneel = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void plaatsvelden();
    bool bezig_ = true;
};
