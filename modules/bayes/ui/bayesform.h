#pragma once
// "Bayes" (6015): prior, likelihood and posterior side by side on the pages
// of one page control: a beta prior for a proportion ("Proportie"), Bayes'
// rule on a list of categories in exact fractions ("Categorien") and a prior
// and likelihood on a grid that the user picks, shifts, narrows or paints
// ("Discreet"). The grid and the category list live in `bayes::bayesdist`
// and `bayes::bayescategorien` and outlive the window.
#include <QImage>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>

#include "core/schuiven.h"
#include "modules/bayes/bayesbeslis.h"
#include "modules/bayes/bayesbeslisbeeld.h"
#include "modules/bayes/bayesdiscreet.h"
#include "modules/bayes/bayesloper.h"
#include "modules/bayes/bayesnormaal.h"
#include "modules/bayes/bayesnormaalbeeld.h"
#include "modules/bayes/bayesproportie.h"
#include "platform/canvas.h"
#include "modules/gedeeld/ui/bewaarvraag.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPainter;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDrawGrid;
class TRVSpinEdit;
class tballon;
class tbayesdist;
class tgrafiekvlak;
class tloperbalk;
class ttikbron;

inline constexpr int bayeshelpcontext = 112;

inline constexpr int bayesnormaalhelpcontext = 155;

enum tbayespagina : int {
    paginaproportie = 0,
    paginacategorien = 1,
    paginadiscreet = 2,
    paginabeslis = 3,
    paginatweezijdig = 4,
    paginanormaal = 5
};

// A bold group box of the pages' right-hand panels.
QGroupBox* bayesgroep(QWidget* ouder, const char* titel);
// A row of a form in such a group: the controls keep the window's plain font.
void bayesrij(QFormLayout* vorm, const char* label, QWidget* veld, const QFont& font);
// The small label that shows the symbol of a sample mean, x with a bar.
QWidget* bayesgemiddeldelabel(QWidget* ouder);
// A spin edit of the pages: its range, step and decimals (0: whole numbers).
TRVSpinEdit* bayesspin(QWidget* ouder, ext waarde, ext laag, ext hoog, ext stap, int cijfers);

// The count of a field, or the previous one while the typed text lies
// outside the field's range (refused on leaving; no int holds 1e10).
int bayesaantaluitveld(const TRVSpinEdit& veld, int vorig);

class Tbayesform : public Tbewaarvenster<TshoweditForm> {
public:
    // Tests pass a tick source of their own for the runner.
    explicit Tbayesform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr);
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
    // Before the list is replaced: "Bestand ... is gewijzigd Opslaan?" for an
    // edited list. True to go on (saved, or not to be saved).
    bool vraagbewarencategorien();
    // Closing asks the same for the category list, the window's one saved document.
    bool magvervangen() override;

    // "Beslissen onder onzekerheid"
    void tekenbeslis();
    void RVSpinEditpriorChange();
    void CheckBox2Click();
    void Button1Click();
    void PaintBox1MouseDown(QPoint p);
    void PaintBox1MouseMove(QPoint p);
    void PaintBox1MouseUp();
    const tbeslisbeeld& beslisbeeld() const { return beslisbeeld_; }
    const tbeslisenkel& beslismodel() const { return *beslismodel_; }

    // "Tweezijdig"
    void tekenbeslis2();
    void RVSpinEditprior1Change();
    void CheckBox3Click();
    void Button2Click();
    void PaintBox6MouseDown(QPoint p);
    void PaintBox6MouseMove(QPoint p);
    void PaintBox6MouseUp();
    const ttweezijdigbeeld& tweezijdigbeeld() const { return tweezijdigbeeld_; }
    const tbeslistweezijdig& tweezijdigmodel() const { return *tweezijdigmodel_; }

    // "Normale verdeling"
    void tekennormaal();
    void PaintBox9MouseDown(QPoint p);
    void PaintBox9MouseMove(QPoint p);
    void PaintBox9MouseUp();
    const tbayesnormaalbeeld& normaalbeeld() const { return normaalbeeld_; }
    tnormaalinvoer normaalinvoer();

    TBitmap tekenbitmap;
    TBitmap klassiekbitmap;
    std::unique_ptr<tbayesloper> loper;
    t_schuif proportieschuif1, proportieschuif2;
    t_schuif discreetschuif1, discreetschuif2;
    t_schuif* actieveschuif = nullptr;
    bool muisomlaag = false;
    bool sleephandvat = false, sleephandvat2 = false, sleepkosten = false;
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

    // "Beslissen onder onzekerheid"
    tgrafiekvlak* PaintBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    TRVSpinEdit* RVSpinEditprior = nullptr;       // m
    TRVSpinEdit* RVSpinEditnumberdata = nullptr;  // n
    TRVSpinEdit* RVSpinEditgem = nullptr;         // x-bar
    TRVSpinEdit* RVSpinEditsigma = nullptr;
    QCheckBox* CheckBox2 = nullptr;               // "Toon kosten"
    QLabel* Label25 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    TRVSpinEdit* RVSpinEdit10 = nullptr;          // a
    QGroupBox* GroupBox7 = nullptr;
    tloperbalk* beslisbalk = nullptr;

    // "Tweezijdig"
    tgrafiekvlak* PaintBox6 = nullptr;
    tgrafiekvlak* PaintBox7 = nullptr;            // the classical panel
    QPushButton* Button2 = nullptr;
    TRVSpinEdit* RVSpinEditprior1 = nullptr;      // m1
    TRVSpinEdit* RVSpinEditprior2 = nullptr;      // m2
    TRVSpinEdit* RVSpinEditnumberdata2 = nullptr;
    TRVSpinEdit* RVSpinEditgem2 = nullptr;
    TRVSpinEdit* RVSpinEditsigma2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Label15 = nullptr;
    QGroupBox* GroupBox12 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    TRVSpinEdit* RVSpinEdit18 = nullptr;          // A, linear
    TRVSpinEdit* RVSpinEdit15 = nullptr;          // B, quadratic
    TRVSpinEdit* RVSpinEdit16 = nullptr;          // C, stopping cost

    // "Normale verdeling"
    tgrafiekvlak* PaintBox9 = nullptr;
    QCheckBox* LMDCheckGroup1[3] = {};            // "Prior", "Likelihood", "Posterior"
    QRadioButton* RadioButton3 = nullptr;         // sigma axis
    QRadioButton* RadioButton4 = nullptr;         // ln sigma axis
    QRadioButton* RadioButton5 = nullptr;         // non-informative prior
    QRadioButton* RadioButton6 = nullptr;         // informative prior
    TRVSpinEdit* RVSpinEdit11 = nullptr;          // n0
    TRVSpinEdit* RVSpinEdit9 = nullptr;           // m
    TRVSpinEdit* RVSpinEdit3 = nullptr;           // s
    TRVSpinEdit* RVSpinEdit7 = nullptr;           // n
    TRVSpinEdit* RVSpinEdit8 = nullptr;           // x-bar
    TRVSpinEdit* RVSpinEdit4 = nullptr;           // S
    QRadioButton* RadioButton1 = nullptr;         // build-up of mu
    QRadioButton* RadioButton2 = nullptr;         // build-up of sigma
    tloperbalk* ontstaanbalk = nullptr;

private:
    void maakbovenbalk(QWidget* boven);
    QWidget* maakproportiepagina();
    QWidget* maakcategorienpagina();
    QWidget* maakdiscreetpagina();
    void verbindproportie();
    void verbindcategorien();
    void verbinddiscreet();
    QWidget* maakbeslispagina();
    QWidget* maaktweezijdigpagina();
    QWidget* maaknormaalpagina();
    void verbindbeslis();
    void verbindtweezijdig();
    void verbindnormaal();
    void maakloper(std::unique_ptr<ttikbron> timer);
    void verbindbalk(tloperbalk* balk, tbayesrunpagina p);
    void toonloperknoppen();
    // The ranges and start values each preparation gives the decision pages.
    void bereidbeslisvoor(bool eerste);
    void toondiscreetkeuzes();
    void tekencel(int kolom, int rij, const QRect& r, QPainter& p);
    void zetcelbewerken(int kolom, int rij, bool& kan);
    void celgetypt(int kolom, int rij, const std::string& tekst);
    // The save dialog's name for the category list; empty for Cancel.
    std::string vraagbewaarnaam();
    int huidigecategorie() const;
    int muismodus() const;
    // Sizes tekenbitmap to a paint box; false when it has no room.
    bool pasbitmapaan(const QWidget* vlak);
    // A move over a page with sliders: drags the slider held, else shows the
    // hand over one while the sliders are shown (`aan`).
    void beweegschuif(QPoint p, tgrafiekvlak* vlak, bool aan, t_schuif& links, t_schuif& rechts,
                      const tbayesschuifas& as, const std::function<void()>& teken);
    // One step of the grid document's curves, then the page "Discreet" anew.
    void pasdiscreetaan(void (tbayesdist::*stap)(int), int richting);
    void kopieer(QPainter& p, int pagina);
    // A page's paint box: it shows the page's picture, draws it again at a
    // new size and hands the mouse to the page's three handlers.
    void verbindbeeld(tgrafiekvlak* vlak, int pagina, std::function<void()> teken, void (Tbayesform::*neer)(QPoint),
                      void (Tbayesform::*beweeg)(QPoint), void (Tbayesform::*op)());
    // The pictures into tekenbitmap, without asking for a repaint.
    bool tekenproportiebeeld();
    bool tekendiscreetbeeld();
    bool tekenbeslisbeeld();
    bool tekentweezijdigbeeld();
    bool tekenklassiekbeeld();
    bool tekennormaalbeeld();

    tproportiebeeld proportiebeeld_;
    tdiscreetbeeld discreetbeeld_;
    std::unique_ptr<tbeslisenkel> beslismodel_;
    std::unique_ptr<tbeslistweezijdig> tweezijdigmodel_;
    std::unique_ptr<tnormaalroosters> normaalroosters_;
    tbeslisbeeld beslisbeeld_;
    ttweezijdigbeeld tweezijdigbeeld_;
    tbayesnormaalbeeld normaalbeeld_;
    tnormaalinvoer normaalvorige_;  // the last inputs above 0, while typed
    // Which page's picture tekenbitmap holds now.
    int getekend_ = -1;
    bool stil_ = false;
};
