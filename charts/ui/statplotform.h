#pragma once
// The chart window ("Zorovuze"): the one window in which the user restyles
// a chart. Its callers (the Zorovuze mode of the data sheet, the pie
// chart, the histogram and statistics windows) fill `Chart1`, set the help
// context, show it modally and free it:
//
//     Tstatplotform w(this);
//     tgrafiekreeks& r = w.Chart1.voegreekstoe("Lengte", tgrafieksoort::staaf, grafiekkleur(0));
//     r.voegtoe(12, "klas 1");
//     w.Chart1.titel.regels = {"Lengte"};
//     w.HelpContext = 315;
//     w.exec();
//
// "Vormgeven" opens the format dialog on the chart; "Uitvoer" previews and
// prints it, "Klembord" copies it as a picture, "Word" sends the picture.
#include <vector>

#include "charts/grafiekmodel.h"
#include "shell/base/showeditform.h"

class QPushButton;
class QToolButton;
class Tgrafiekbeeld;
class tvariabele;

class Tstatplotform : public TshoweditForm {
public:
    explicit Tstatplotform(QWidget* ouder = nullptr);
    ~Tstatplotform() override;

    // The chart; vernieuw after changing it while the window is shown.
    tgrafiek Chart1;
    // The variables the Zorovuze mode plotted (not owned).
    std::vector<tvariabele*> variabelen;
    int HelpContext = 1570;

    void vernieuw();
    void FormActivate();
    void setbuttons();
    void Button2Click();  // "Vormgeven"
    void ButtonNextClick();
    void ButtonPreviousClick();
    void BitBtn4Click();  // "Uitvoer"
    void BitBtn7Click();  // "Klembord"
    void BitBtn1Click();  // "Word"
    void HelpBtnClick();

    // The chart at the size shown, on white.
    QImage plaatje() const;

    Tgrafiekbeeld* beeld = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonPrevious = nullptr;
    QPushButton* ButtonNext = nullptr;
    QToolButton* editorbutton = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
