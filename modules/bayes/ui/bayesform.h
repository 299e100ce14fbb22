#pragma once
// "Bayes" (6015): prior, likelihood and posterior side by side on the pages
// of one page control: a beta prior for a proportion ("Proportie"), Bayes'
// rule on a list of categories in exact fractions ("Categorien") and a prior
// and likelihood on a grid that the user picks, shifts, narrows or paints
// ("Discreet"). The grid and the category list live in `bayes::bayesdist`
// and `bayes::bayescategorien` and outlive the window.
#include <QImage>

#include <string>

#include "core/schuiven.h"
#include "modules/bayes/bayesdiscreet.h"
#include "modules/bayes/bayesproportie.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDrawGrid;
class TRVSpinEdit;
class tballon;
class tgrafiekvlak;

inline constexpr int bayeshelpcontext = 112;

// The pages by index; the decision and normal-model pages follow as 3 to 5.
enum tbayespagina : int { paginaproportie = 0, paginacategorien = 1, paginadiscreet = 2, paginatweezijdig = 4 };

class Tbayesform : public TshoweditForm {
public:
    explicit Tbayesform(QWidget* ouder = nullptr);
    ~Tbayesform() override;

    void prepareform();
    void PageControl1Change();
    // The active page's picture, for "Uitvoer".
    QImage uitvoerbeeld();

    // "Proportie"
    void tekenproportie();
    void PaintBox2MouseDown(QPoint p);
    void PaintBox2MouseMove(QPoint p);
    void PaintBox2MouseUp();
    const tproportiebeeld& proportiebeeld() const { return proportiebeeld_; }

    // "Discreet"
    void vulgmat();   // the prior from ComboBox1
    void vulgmat2();  // the likelihood from ComboBox2
    void tekenen();
    void ComboBox1Change();
    void ComboBox2Change();
    void UpDown1Click(int richting);  // shift the prior; +1 right
    void UpDown2Click(int richting);  // shift the likelihood
    void UpDown3Click(int richting);  // narrow (+1) or widen the prior
    void UpDown4Click(int richting);  // narrow or widen the likelihood
    void PaintBox3MouseDown(QPoint p);
    void PaintBox3MouseMove(QPoint p);
    void PaintBox3MouseUp();
    const tdiscreetbeeld& discreetbeeld() const { return discreetbeeld_; }

    // "Categorien"
    void setform();
    void BitBtn2Click();  // insert before
    void BitBtn1Click();  // insert after
    void BitBtn3Click();  // delete
    void openButton11Click();
    void SpeedButton4Click();
    // Reading and saving without the dialogs; false after the message.
    bool opencategorien(const std::string& naam);
    bool bewaarcategorien(const std::string& naam);

    TBitmap tekenbitmap;
    t_schuif proportieschuif1, proportieschuif2;
    t_schuif discreetschuif1, discreetschuif2;
    t_schuif* actieveschuif = nullptr;
    bool muisomlaag = false;
    bool wijzigingenactief = false;
    bool voorbereid = false;

    QLabel* titellabel = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* openButton11 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* okbtn = nullptr;
    QTabWidget* PageControl1 = nullptr;
    tballon* shintalgemeen = nullptr;
    tballon* shintboom = nullptr;
    tballon* shinttabel = nullptr;

    // "Proportie"
    tgrafiekvlak* PaintBox2 = nullptr;
    TRVSpinEdit* RVSpinEdit1 = nullptr;  // a
    TRVSpinEdit* RVSpinEdit2 = nullptr;  // b
    TRVSpinEdit* RVSpinEdit6 = nullptr;  // X
    TRVSpinEdit* RVSpinEdit5 = nullptr;  // n - X
    QLabel* Label34 = nullptr;           // n
    QCheckBox* CheckBox1 = nullptr;      // "Toon likelihood"
    QLabel* Label29 = nullptr;           // posterior a
    QLabel* Label30 = nullptr;           // posterior b
    QCheckBox* CheckBox6 = nullptr;      // "Intervalschuiven"

    // "Categorien"
    TDrawGrid* DrawGrid1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    std::string opennaam, bewaarnaam;  // the file dialogs' names

    // "Discreet"
    tgrafiekvlak* PaintBox3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QToolButton* UpDown1[2] = {};  // left, right
    QToolButton* UpDown2[2] = {};
    QToolButton* UpDown3[2] = {};  // up (narrower), down (wider)
    QToolButton* UpDown4[2] = {};
    QButtonGroup* RadioGroup1 = nullptr;  // "Niet", "Prior", "Likelihood"
    QCheckBox* CheckBox4 = nullptr;       // "Intervalschuiven"

private:
    void maakbovenbalk(QWidget* boven);
    QWidget* maakproportiepagina();
    QWidget* maakcategorienpagina();
    QWidget* maakdiscreetpagina();
    void verbindproportie();
    void verbindcategorien();
    void verbinddiscreet();
    void toondiscreetkeuzes();
    void tekencel(int kolom, int rij, const QRect& r, QPainter& p);
    void zetcelbewerken(int kolom, int rij, bool& kan);
    void celgetypt(int kolom, int rij, const std::string& tekst);
    int huidigecategorie() const;
    int muismodus() const;
    // Sizes tekenbitmap to a paint box; false when it has no room.
    bool pasbitmapaan(const QWidget* vlak);
    void kopieer(QPainter& p, int pagina);
    // The pictures into tekenbitmap, without asking for a repaint.
    bool tekenproportiebeeld();
    bool tekendiscreetbeeld();

    tproportiebeeld proportiebeeld_;
    tdiscreetbeeld discreetbeeld_;
    // Which page's picture tekenbitmap holds now.
    int getekend_ = -1;
    bool stil_ = false;
};
