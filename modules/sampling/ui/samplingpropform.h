#pragma once
// The window "Steekproeven uit ja-nee populatie" (module 5016): a grid of
// green and red units, samples drawn from it unit by unit, and per sample
// its count of green, its confidence interval and its test against p0, on
// three tabs. What it computes is `tpropmodel` and the pictures of
// janeetekening.h; this window holds them and runs them on its timers.
#include <memory>

#include "core/loper.h"
#include "core/schuiven.h"
#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/sampling/janeedocument.h"
#include "modules/sampling/janeemodel.h"
#include "modules/sampling/janeetekening.h"
#include "modules/sampling/ui/samplingvenster.h"
#include "platform/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TDrawGrid;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;

inline constexpr int samplingprophelpcontext = 1590;

using tsamplingproptimers = tdrietimers;

class TsamplingpropForm : public Tsamplingvenster {
public:
    explicit TsamplingpropForm(QWidget* ouder = nullptr, tsamplingproptimers timers = {});
    ~TsamplingpropForm() override;

    tpropmodel model;
    ttikbron& Timer2;
    ttikbron& Timer3;

    tprop& propdoc() { return *propdoc_; }
    void prepareform();
    void setform();
    void maakschoon();
    void trekpopulatie();
    void grenzentrouwbepalen();
    void recalculate();
    void toonpagina();
    // Redraws the page of the current tab.
    void tekenpagina();
    void tekensample();
    void tekensamples();
    void tekenhypo();
    // Opens a document as the open button does after its dialog.
    bool openbestand(const std::string& naam);
    int32_t turboaantal() const;
    bool histogramgeforceerd() const { return histogramgeforceerd_; }
    const tpropvlak& verdelingsvlak() const { return vlakverdeling_; }
    const tpropvlak& hypovlak() const { return vlakhypo_; }
    const tpropsampleschaal& sampleschaal() const { return sampleschaal_; }
    const t_schuif& schuiflinks() const { return *schuif1_; }
    const t_schuif& schuifrechts() const { return *schuif2_; }
    // The outcome a data row of the interval grid shows: row 1 the newest;
    // null beyond the samples drawn.
    tpropwaarde* intervalrij(int rij);
    // The picture of the window that printing takes.
    QImage vensterplaatje();

    // Handlers, as the form names them.
    void TrackBar1Change();
    void TrackBar2Change();
    void LMDSpinEdit4Change();
    void LMDSpinEdit5Change();
    void Button3Click();   // turbo
    void Button4Click();   // population shown or hidden
    void Button5Click();   // sample panel
    void Button6Click();   // distribution
    void BitBtn9Click() override;   // open
    bool BitBtn10Click() override;  // save
    std::string documentbytes() override;
    void BitBtn4Click() override;   // output
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void RVSpinEdit1Change();
    void metterugleggingClick();
    void CheckBox1Click();
    void TabSet1Click();
    void Timer2Timer();
    void Timer3Timer();

    // Controls.
    QGroupBox* LMDGroupBox1 = nullptr;  // "Populatie"
    QLabel *Label5 = nullptr, *Label6 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* Button4 = nullptr;
    tloperbalk* ToolBar2 = nullptr;
    QPushButton* button3 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    QToolButton* speedbutton4 = nullptr;
    QWidget* Panel17 = nullptr;
    QSpinBox* LMDSpinEdit4 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QGroupBox* LMDGroupBox2 = nullptr;  // "Steekproef"
    QSpinBox* LMDSpinEdit5 = nullptr;
    QRadioButton *metteruglegging1 = nullptr, *zonderteruglegging1 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLabel *Label44 = nullptr, *Label42 = nullptr;
    QPushButton* Button5 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    QGroupBox* LMDGroupBox3 = nullptr;  // "Kentallen steekproef"
    QLabel *Label28 = nullptr, *Label45 = nullptr, *Label16 = nullptr, *Labelomvang = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label14 = nullptr, *Label41 = nullptr, *Label13 = nullptr;
    QTabBar* TabSet1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QCheckBox *histogram = nullptr, *Checknormaal = nullptr, *LMDCheckBox1 = nullptr, *CheckBox5 = nullptr;
    QPushButton* Button6 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;  // "Kentallen steekproeven"
    QLabel *Label47 = nullptr, *Label66 = nullptr, *Label38 = nullptr, *Label27 = nullptr, *Label21 = nullptr,
           *Label23 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel *Label34 = nullptr, *Label12 = nullptr;
    TDrawGrid* DrawGrid2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox4 = nullptr, *ComboBox2 = nullptr;
    TRVSpinEdit* RVSpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    tgrafiekvlak *PaintBox4 = nullptr, *PaintBox6 = nullptr;
    QLabel *Label37 = nullptr, *Label39 = nullptr;
    QWidget *Panel1 = nullptr, *Panel2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void maakboven();
    void maakmidden();
    void maakonder();
    void verbind();
    bool voorbereiden() override;
    void volgendestap() override;
    // Whether the run may draw on; if not it is stopped with a message.
    bool kangaandoor();
    void afsluiten() override;
    void zetinvoer(bool aan);
    void forceerhistogram();
    void trekeensample();
    void verwerkwaarde();
    void tekenwaarde(const tpropwaarde& w);
    void toonkentallen();
    void toonpopulatiedelen();
    void zetkolommen();
    void zetrooster();
    void zetgroeptitel();
    void tekenkritiekgebied(QPainter& p);
    void DrawGrid1DrawCell(int kolom, int rij, const QRect& r, QPainter& p);
    void DrawGrid2DrawCell(int kolom, int rij, const QRect& r, QPainter& p);
    void PaintBox3MouseDown(QMouseEvent* e);
    void PaintBox3MouseMove(QMouseEvent* e);
    // Pixels from the sample panel's left edge to the bar column's.
    int balkverschuiving() const;
    int32_t kolommen() const;

    std::unique_ptr<tprop> propdoc_;
    TBitmap bitmapsteekproef_, bitmapverdeling_, bitmaphypo_;
    tpropmaten maten_;
    tpropsampleschaal sampleschaal_;
    tpropvlak vlakverdeling_, vlakhypo_;
    t_schuif schuifa_, schuifb_;
    t_schuif* schuif1_ = &schuifa_;
    t_schuif* schuif2_ = &schuifb_;
    t_schuif* sleepschuif_ = nullptr;
    bool wijzigingactief_ = false;
    bool histogramgeforceerd_ = false;
    bool klaar_ = false;
    int32_t extrasamples_ = 0;
    int32_t animatiestap_ = 0;
    int64_t starttijd_ = 0;
    ext msperelement_ = 1;
    int32_t kolommen_ = 5;
    const tpropwaarde* laatstewaarde_ = nullptr;
    // The dot of the unit falling into the sample panel, and of the outcome
    // falling into the chart; x -1 when none.
    int32_t valx2_ = -1, valy2_ = 0, valx3_ = -1, valy3_ = 0;
    TColor valkleur2_ = clRed;
};

struct tmodulestart;
void startsamplingprop(const tmodulestart& module);
