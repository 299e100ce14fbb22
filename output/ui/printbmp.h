#pragma once
// "Uitvoer": a picture of a results window on a miniature of the printer
// page. The user moves it and drags its handles, picks portrait or
// landscape and prints it there; or saves the whole picture as BMP or JPEG,
// puts it on the clipboard or sends it to Word. Most windows use
// printplaatje (plaatjes.h), which makes a fresh form each time.
#include <QDialog>
#include <QImage>

#include "output/plaatsing.h"

class QRadioButton;
class QToolButton;
class QPushButton;
class QWidget;

class Tprintbmpform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintbmpform(QWidget* ouder = nullptr);

    // Set by the caller before showing.
    QImage plaatje;  // the whole picture
    TRect bronrect;  // the part to place: (0, 0, width - 1, height - 1)
    bool zijgrepen = true;

    // The placement and preview; kept for the life of the form.
    tbeeldplaatsing plaatsing;

    // The buttons' work.
    bool OKBtnClick();         // prints; false when refused or failed
    bool bewaarbuttonClick();  // saves; false when cancelled or failed
    void BitBtn3Click();       // clipboard
    void BitBtn2Click();       // Word
    void OrientationClick(int index);
    void printersetupClick();

    QWidget* PaintBox1 = nullptr;
    QRadioButton* portret = nullptr;
    QRadioButton* landschap = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* bewaarbutton = nullptr;
    int panelhoogte() const;

    // Lays the preview out again (on showing, resizing, orientation).
    void calculateform();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class tpaginavoorbeeld;
    QWidget* panel_ = nullptr;
};
