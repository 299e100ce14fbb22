#pragma once
// The window "Bootstrap ( Met terugleggen)" (module 2012): resampling with
// replacement from one sample, two groups or x-y pairs. The values of each
// resample fall as balls into the middle plot and its statistic into the
// distribution below. The document is `bootdata`; the run's records are a
// `tbootrun`; the plots are drawn by modules/resampling/boottekening.
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

#include "core/loper.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/ui/resamplehulp.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TDrawGrid;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;
class tsetup;
class tvariabele;

inline constexpr int bootstraphelpcontext = 155;

class Tbootstrapform : public TshoweditForm {
public:
    explicit Tbootstrapform(QWidget* ouder = nullptr, tboottimers timers = {});
    ~Tbootstrapform() override;

    tboot& doc() { return *bootdata; }

    // Set-up and data entry.
    void haaldata(tsetup& setup, int soort, const tvariabele* v1, const tvariabele* v2);
    void prepareform();
    void setform();
    void getform() {}
    void ComboBox2Change();
    void RadioButton1Click();
    void RadioButton3Click();
    void RadioButton5Click();
    void OpenenClick();
    void BewarenClick();
    void ToelichtingClick();
    void UitvoerClick();
    void SchuifClick();
    void berekenmodus();
    void tekenalles();

    // The run.
    void startsimuleren() { loper.startsimuleren(); }
    void stopsimuleren() { loper.stopsimuleren(); }
    void volgendestap();
    void afrondenstap();
    void maakschoon();
    void Timer2Timer();

    // The plots.
    void tekendotplot();
    void tekenshuffle();
    void tekensample();

    // Fields the tests and the plots read.
    tloper loper;
    ttikbron& Timer2;
    tbootrun run;
    tbootschuif schuif;
    int32_t maxaantal = 5000;
    int32_t balnummer = -1;
    int32_t eerstebal = 0;
    bool ballenvallen = false;
    int64_t starttijd = 0;
    int64_t valduur = 0, eindval = 0, eindpauze = 0;
    double balduur = 1;  // ms a ball falls in set-by-set speed
    int32_t doelx = 0, doely = 0;
    bool slepen = false;
    // The falling ball drawn over a plot's picture; -1 when none.
    int32_t valx2 = -1, valy2 = 0, valx3 = -1, valy3 = 0;
    TColor valkleur2 = clLime;
    const tbootindeling& dataindeling() const { return ind_; }
    const tbootverdelingsindeling& verdelingsindeling() const { return indverd_; }
    bool heeftvorigedata() const { return vorigedata_ != nullptr; }

    // Controls.
    QComboBox* ComboBox2 = nullptr;
    QStackedWidget *Notebook1 = nullptr, *Notebook2 = nullptr, *Notebook3 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid3 = nullptr, *DrawGrid4 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr;
    QToolButton *openbutton = nullptr, *savebutton = nullptr, *printbutton = nullptr, *editorbutton = nullptr,
                *infobutton = nullptr, *okbutton = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
                 *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox6 = nullptr;
    QToolButton* Toelichting = nullptr;
    // Data labels: one sample, two groups, pairs.
    QLabel *LabelAantal1 = nullptr, *LabelStat1 = nullptr, *LabelStatnaam1 = nullptr;
    QLabel *LabelAantalA = nullptr, *LabelAantalB = nullptr, *LabelStatA = nullptr, *LabelStatB = nullptr,
           *LabelVerschil = nullptr, *LabelVerschilnaam = nullptr, *LabelStatnaam2 = nullptr, *Labelttest = nullptr,
           *Labelttestwaarde = nullptr;
    QLabel *LabelAantalR = nullptr, *LabelConstante = nullptr, *LabelHelling = nullptr;
    // Run labels.
    QLabel* Label42 = nullptr;
    TRVSpinEdit* RVSpinEdit1 = nullptr;
    tloperbalk* Panel3 = nullptr;
    QLabel *Label36 = nullptr, *Label40 = nullptr, *Label40naam = nullptr, *Label47 = nullptr, *Label49 = nullptr,
           *Label51 = nullptr, *Label64 = nullptr, *Label3 = nullptr, *Label7 = nullptr, *Label11 = nullptr,
           *Label17 = nullptr, *Label17naam = nullptr, *Label7naam = nullptr;
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    QGroupBox* GroupBoxVerdeling = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakdataband(class QGridLayout* rooster);
    void maakresampleband(class QGridLayout* rooster);
    void maakverdelingsband(class QGridLayout* rooster);
    void maakroosters();
    void verbind();
    int keuze() const;
    bool voorbereiden();
    void afsluiten();
    void zetroosters(bool run);
    void startgooien();
    void gooien();
    void ballvallen();
    void eindval_();
    void valstatistiek(int64_t t);
    void vestig(int32_t slot);
    void labelsresample();
    void labelsverdeling();
    void labelsdata();
    void zetcaptions();
    void keuzegewijzigd();
    void herteken(TDrawGrid* rooster);
    TDrawGrid* roostervanslot(int32_t slot) const;
    void sleep(class QMouseEvent* e);
    // Stops the timers while a modal child is open; the animation resumes
    // where it was.
    class tbootpauze;

    std::unique_ptr<tboot> vorigedata_;
    TBitmap bitmap1_, bitmap2_, bitmap3_;
    tbootindeling ind_;
    tbootverdelingsindeling indverd_;
    std::vector<std::pair<ext, ext>> lijnen_;  // latest resample lines (x-y mode)
    bool bezigmetsetform_ = false;
};

struct tmodulestart;
void startbootstrap(const tmodulestart& module);
