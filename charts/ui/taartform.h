#pragma once
// The pie chart window ("Cirkeldiagram"): one pie of the classes of a
// variable for the whole data set, or one per subgroup of a split data set
// in a grid, all at one radius; the legend of a split data set, the title
// strip and the footer are drawn beside them. Opened modally from the data
// sheet, or docked in the show-all container.
//
//     Tshowtaartform w;
//     w.indeling = tindeling::Createkopie(*v->indeling);
//     w.indeling->variabele = v;
//     huidigesetup->bepaalextremen(*v);
//     w.maakuitvoer();
//     w.prepareform();
//     w.exec();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "charts/taart.h"
#include "charts/ui/showallkind.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenuBar;
class QPushButton;
class QToolButton;
class tindeling;
class TBitmap;

class Tshowtaartform : public Tshowallkind {
public:
    explicit Tshowtaartform(QWidget* ouder = nullptr);
    ~Tshowtaartform() override;

    // The division shown, owned: a copy whose variable is set.
    std::unique_ptr<tindeling> indeling;
    std::string titel;
    bool sluitend = false;
    // Set while docked in a show-all container; told when the window closes.
    int HelpContext = 220;

    // The numbers and the chart of each subgroup.
    ttaartgegevens gegevens;
    std::vector<tgrafiek> grafieken;
    int kolommen = 1, celbreedte = 0, celhoogte = 0, titelhoogte = 0, voethoogte = 0;
    int blokgrootte = 8, regelhoogte = 11;

    void maakuitvoer();
    void prepareform();
    void refreshcalculations();
    // The charts, the title strip and the footer as one picture.
    QImage plaatje();

    void Button2Click();  // "Variabele"
    void Button1Click();  // "Indeling"
    void Button5Click();  // "Splitsen"
    void Button4Click();  // "Titel"
    void CheckBox1Click();
    void checkbox2Click();
    void ComboBox1Change();
    void Buttonszichtbaar1Click();
    void BitBtn4Click();  // "Uitvoer"
    void BitBtn2Click();  // "Word"
    void BitBtn1Click();  // "Zorovuze"

    // The cell of chart i in the chart area.
    TRect cel(int i) const;
    // The area the charts take (left of the button panel when it shows).
    int grafiekbreedte() const;

    QWidget* Panel1 = nullptr;  // the button panel
    QWidget* vlak = nullptr;    // title strip, charts and footer
    QWidget* PaintBox1 = nullptr;  // the legend of a split data set
    QToolButton* editorbutton = nullptr;
    QPushButton *helpbtn = nullptr, *okbtn = nullptr, *BitBtn4 = nullptr, *BitBtn2 = nullptr, *Button2 = nullptr,
                *Button5 = nullptr, *Button1 = nullptr, *Button4 = nullptr, *BitBtn1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "3D"
    QCheckBox* checkbox2 = nullptr;  // "&Rond"
    QComboBox* ComboBox1 = nullptr;  // "Bijschrift"
    QMenuBar* menubalk = nullptr;
    QAction *d3 = nullptr, *Rond1 = nullptr, *Splitsen1 = nullptr, *Indeling1 = nullptr, *Variabele1 = nullptr,
            *Buttonszichtbaar1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void bijsluitenstart() override;

private:
    friend class ttaartvlak;
    friend class ttaartlegendavlak;
    void tekenvlak(TCanvas& c, int breedte, int hoogte);
    void tekenvoet(TCanvas& c, const TRect& r);
    std::unique_ptr<TBitmap> titelbitmap_;
};
