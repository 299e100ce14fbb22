#pragma once
// The window "Steekproeven uit twee populaties" (module 2010): a sample from
// each of two populations, again and again, and the two-sample statistic of
// every pair collected over the curve of its null distribution. What it
// computes is `ttweerun` with its populations; this window holds them, runs
// them on its runner and draws them.
#include <memory>

#include "core/loper.h"
#include "core/schuiven.h"
#include "core/verdeling.h"
#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/sampling/tweepopulaties.h"
#include "modules/sampling/tweepopulatiestekening.h"
#include "modules/sampling/ui/samplingvenster.h"
#include "platform/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;

inline constexpr int sampling2helpcontext = 1535;

using tsampling2timers = ttweetimers;

class Tsampling2Form : public Tsamplingvenster {
public:
    explicit Tsampling2Form(QWidget* ouder = nullptr, tsampling2timers timers = {});
    ~Tsampling2Form() override;

    ttweerun run;
    ttikbron& Timer2;

    void prepareform();
    void setform();
    void getform();
    // The window's fields into `d`, as a save takes them.
    void getformin(tdistsampling& d);
    void schoonmaken();
    tdistsampling& doc();
    ttweepopulaties& populaties() { return run.populaties; }

    // Handlers, as the form names them.
    void ComboBox1Change();
    void ComboBox2Change();  // the statistic, for numbers and for yes/no samples
    void Button1Click();     // "Maak verdelingen gelijk"
    void UpDown1Click(int richting);
    void Button3Click();     // the turbo
    void CheckBox2Click();   // the display check boxes
    void histogramsampleChange();
    void Timer2Timer();
    void BitBtn9Click() override;
    bool BitBtn10Click() override;
    std::string documentbytes() override;
    void BitBtn4Click() override;

    void tekenlabels(bool toon);
    void tekenlabelssample(bool toon);
    const tverdeling& toetsverdeling() const { return toetsverdeling_; }
    const t_schuif& schuiflinks() const { return *links_; }
    const t_schuif& schuifrechts() const { return *rechts_; }
    const tsamplingindeling& populatieindeling(int populatie) const { return populatie == 1 ? indpop1_ : indpop2_; }
    const tsamplingindeling& sampleindeling() const { return indsample_; }
    const tsamplingindeling& verdelingsindeling() const { return indverd_; }
    const ttweeanimatie& animatie() const { return animatie_; }
    ext grensonder() const { return grensonder_; }
    ext grensboven() const { return grensboven_; }

    // Controls.
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget *Notebook1 = nullptr, *Notebook2 = nullptr, *Notebook3 = nullptr;
    TRVSpinEdit *gemnormaal = nullptr, *sprnormaal = nullptr, *gemnormaal2 = nullptr, *sprnormaal2 = nullptr;
    TRVSpinEdit *LMDSpinEdit5 = nullptr, *LMDSpinEdit1 = nullptr;
    QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label50 = nullptr, *Label51 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QLabel *Label69 = nullptr, *Label70 = nullptr, *Label71 = nullptr, *Label72 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox6 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr,
                 *PaintBox4 = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *gemiddelde = nullptr,
              *mediaan = nullptr;
    QLabel* Label74 = nullptr;
    QPushButton* Button1 = nullptr;
    QToolButton *UpDown1links = nullptr, *UpDown1rechts = nullptr;
    tloperbalk* loperbalk = nullptr;
    QCheckBox* histogramsample = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel *Label44 = nullptr, *Label42 = nullptr;
    // "Kentallen steekproef": numbers (page 1) and yes/no samples (page 0).
    QLabel *Label64 = nullptr, *Label76 = nullptr, *Label28 = nullptr, *Label77 = nullptr, *Label29 = nullptr,
           *Label78 = nullptr, *Label30 = nullptr, *Label79 = nullptr, *Label46 = nullptr, *Label83 = nullptr;
    QLabel *Label32 = nullptr, *Label80 = nullptr, *Label84 = nullptr, *Label18 = nullptr, *Label55 = nullptr;
    QLabel *Label10 = nullptr, *Label87 = nullptr, *Label9 = nullptr, *Label85 = nullptr, *Label12 = nullptr,
           *Label86 = nullptr, *Label91 = nullptr, *Label92 = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr,
           *Label43 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Label48 = nullptr, *Label73 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void voorsluiten() override;

private:
    void maakpopulaties(class QGridLayout* rooster);
    void maaksteekproef(class QGridLayout* rooster);
    void maakverdeling(class QGridLayout* rooster);
    void verbind();
    void verbindmuis();
    // Pages, titles and the populations for the shape; `uitdocument` takes
    // population 2 from the document instead of copying population 1.
    void aanpassenpagina(bool uitdocument);
    void zettitel();
    void aanpassenverdeling();
    ttweekeuze keuze() const;
    ttweetoon toon() const;
    void vullabels();
    void normaalnaarmodel();
    bool voorbereiden() override;
    void volgendestap() override;
    void toonuitvoer();
    void afsluiten() override;
    void zetinvoer(bool aan);
    void tekenverdeling();
    void tekenverdeling2();
    void tekensample(bool plaats);
    void drawsamples(bool restapelen);
    void tekenchikwadraat();
    void tekenalles();
    void muisoppopulatie(int populatie, class QMouseEvent* e);
    void sleepschuif(class QMouseEvent* e, int soort);

    TBitmap bitmap1_, bitmap2_, bitmap3_, bitmap4_, bitmap5_;
    tsamplingindeling indpop1_, indpop2_, indsample_, indverd_;
    tverdeling toetsverdeling_;
    ext grensonder_ = -3, grensboven_ = 3;
    t_schuif schuif1_, schuif2_;
    t_schuif* links_ = &schuif1_;
    t_schuif* rechts_ = &schuif2_;
    t_schuif* sleep_ = nullptr;
    ttweeanimatie animatie_;
    bool onderdrukken_ = true;
    bool klaar_ = false;
    bool slepen1_ = false, slepen2_ = false;
    int64_t vorigetijd_ = 0;
    // The falling value and statistic drawn over the pictures; -1 when none.
    int32_t valx2_ = -1, valy2_ = 0, valx3_ = -1, valy3_ = 0;
    TColor valkleur2_ = clRed;
    bool valvierkant_ = false;
};

struct tmodulestart;
void startsampling2(const tmodulestart& module);
