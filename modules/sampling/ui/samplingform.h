#pragma once
// The window "Steekproevenverdeling" (module 2004): samples from one of ten
// populations fall in value by value, and each one's statistic drops into
// the sampling distribution. What it computes is `tsamplingrun` and the
// population grid; this window holds them, runs them on its runner and
// draws them.
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/loper.h"
#include "core/schuiven.h"
#include "core/verdeling.h"
#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/sampling/populatie.h"
#include "modules/sampling/samplingrun.h"
#include "modules/sampling/samplingformules.h"
#include "modules/sampling/samplingtekening.h"
#include "modules/sampling/ui/samplingvenster.h"
#include "platform/canvas.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;

inline constexpr int samplinghelpcontext = 1555;

using tsamplingtimers = tdrietimers;

class TsamplingForm : public Tsamplingvenster {
public:
    explicit TsamplingForm(QWidget* ouder = nullptr, tsamplingtimers timers = {});
    ~TsamplingForm() override;

    tsamplingrun run;
    ttikbron& Timer2;
    ttikbron& Timer3;

    void prepareform();
    void setform();
    void getform();
    // The window's fields into `d`, as a save takes them.
    void getformin(tdistsampling& d);
    void aanpassenpagina();
    void schoonmaken();
    void tekenalles();
    // Handlers, as the form names them.
    void ComboBox1Change();
    void ComboBox2Change();
    void lambdaChange();
    void TrackBar1Change();
    void histogramChange();
    void CheckBox2Click();  // the marker options of "Toon"
    void Button3Click();    // the turbo
    void SpeedButton4Click() { schoonmaken(); }
    void Timer2Timer();
    void Timer3Timer();
    bool histogramgeforceerd() const { return histogramgeforceerd_; }
    const tsamplingindeling& populatieindeling() const { return indpop_; }
    const tsamplingindeling& verdelingsindeling() const { return indverd_; }
    // The interval sliders of the sampling distribution.
    const t_schuif& schuiflinks() const { return schuif4_; }
    const t_schuif& schuifrechts() const { return schuif3_; }
    tdistsampling& doc();

    // The statistics groups: filled, or ".." in every value.
    void tekenlabels(bool toon);
    void tekenlabelssample(bool toon);
    void tekenlabelstest(bool toon);

    // The test page.
    void Button1Click();  // "Toetsen"
    void Button2Click();  // "Verdelingen"
    void ComboBox3Change();
    void RVSpinEdit2Change();  // sigma or mu0 of the z-test
    void RVSpinEdit4Change();  // mu0 of the t-test
    void RVSpinEdit6Change();  // sigma0 of the chi-square test
    void RVSpinEdit1Change();  // p0 of the yes/no test
    void RVSpinEdit5Change();  // "Omvang"
    void HistogramsampleClick();
    bool optoetspagina() const;
    const tverdeling& toetsverdeling() const { return toetsverdeling_; }
    ext ondergrens() const { return ondergrens_; }
    ext bovengrens() const { return bovengrens_; }
    const t_schuif& toetsschuiflinks() const { return schuif1_; }
    const t_schuif& toetsschuifrechts() const { return schuif2_; }
    const tsamplingindeling& toetsindeling() const { return indtoets_; }
    // The formula display now on the test page, as laid out.
    tformule huidigeformule() const;

    // Show and hide the three pictures.
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void populatietonen();
    void sampletonen();
    void samplestonen();

    // The tool bar: open, save, the window's picture.
    void BitBtn9Click() override;
    bool BitBtn10Click() override;
    std::string documentbytes() override;
    void BitBtn4Click() override;

    // Controls.
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    TRVSpinEdit *gemnormaal = nullptr, *sprnormaal = nullptr;
    TRVSpinEdit *vangeheel = nullptr, *totgeheel = nullptr;
    TRVSpinEdit *vanreal = nullptr, *totreal = nullptr;
    TRVSpinEdit* lambda = nullptr;
    QSlider* TrackBar1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;  // "Ballenbak", "Verdeling"
    QLabel *Label4 = nullptr, *Label5 = nullptr;                     // green and red shares
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr;
    QLabel *Label89 = nullptr, *Label91 = nullptr, *Label93 = nullptr, *Label94 = nullptr, *Label97 = nullptr,
           *Label98 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QCheckBox *gemiddelde = nullptr, *mediaan = nullptr;
    QRadioButton *LMDRadioButton1 = nullptr, *LMDRadioButton2 = nullptr, *LMDRadioButton3 = nullptr,
                 *LMDRadioButton4 = nullptr;
    TRVSpinEdit* RVSpinEdit5 = nullptr;
    tloperbalk* Panel3 = nullptr;
    QPushButton* Button3 = nullptr;
    QCheckBox *boxplot = nullptr, *Histogramsample = nullptr;
    QLabel *Label44 = nullptr, *Label42 = nullptr;
    QStackedWidget* Notebook4 = nullptr;
    QLabel *Label64 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label80 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr, *Label32 = nullptr, *Label56 = nullptr, *Label58 = nullptr, *Label46 = nullptr;
    QLabel *Label6 = nullptr, *Label11 = nullptr, *Label79 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox5 = nullptr;
    QCheckBox *histogram = nullptr, *CheckBox1 = nullptr, *LMDCheckBox1 = nullptr, *CheckBox5 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr,
           *Label43 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Label48 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;
    QPushButton *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    QStackedWidget* Notebook3 = nullptr;
    tgrafiekvlak *PaintBox10 = nullptr, *PaintBox6 = nullptr, *PaintBox7 = nullptr, *PaintBox8 = nullptr;
    TRVSpinEdit *RVSpinEdit2 = nullptr, *RVSpinEdit3 = nullptr, *RVSpinEdit4 = nullptr, *RVSpinEdit6 = nullptr,
                *RVSpinEdit1 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QGroupBox* LMDGroupBox9 = nullptr;
    QLabel *Label71 = nullptr, *Label53 = nullptr, *Label54 = nullptr, *Label67 = nullptr, *Label68 = nullptr,
           *Label69 = nullptr, *Label73 = nullptr, *Label75 = nullptr, *Label77 = nullptr, *Label78 = nullptr;
    tgrafiekvlak* PaintBox11 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakpopulatie(QWidget* ouder, class QGridLayout* rooster);
    void maaksteekproef(QWidget* ouder, class QGridLayout* rooster);
    void maakverdeling(QWidget* ouder, class QGridLayout* rooster);
    void maaktoetspagina(QWidget* ouder, class QGridLayout* rooster);
    void verbindtoetspagina();
    void toetspaginaopzetten();
    void zettoetstitel();
    void paginabepalen();
    void verdelingaanpassen();
    void schuivenbepalen();
    void verwachtbereikbepalen();
    void grenzenbepalen();
    void verschuiftest();
    void tekenentest();
    void tekenformules();
    void zettoetsparameters();
    // A field of the test's values in the document and the edit it is typed in.
    using ttoetsveld = std::pair<ext tdistsampling::*, const TRVSpinEdit*>;
    void toetswaardegewijzigd(std::initializer_list<ttoetsveld> velden);
    bool toetshistogram() const;
    tsamplingindeling& verdelingsind();
    tgrafiekvlak* verdelingsvlak();
    void verbind();
    bool voorbereiden() override;
    void volgendestap() override;
    void toonuitvoer();
    void afsluiten() override;
    void zetinvoer(bool aan);
    void forceerhistogram();
    void zetgroeptitel();
    tpopulatieparameters parameters() const;
    // The population's parameter fields into the document.
    void leespopulatievelden(tdistsampling& d) const;
    tmarkeringen markeringen() const;
    void tekenpopulatiebeeld();
    void tekensamplebeeld(bool extra, bool herbereken = true);
    void tekenverdelingsbeeld();
    // The distribution, or the test's, drawn into `beeld` for `vlak` with the
    // run, its range, the markers and the figures put in `v`; when the right
    // slider passes the left they change roles, and the one dragged stays so.
    void tekenverdelingop(tverdelingsbeeld& v, TBitmap& beeld, tsamplingindeling& ind, const tgrafiekvlak* vlak,
                          t_schuif& links, t_schuif& rechts);
    void vullabels();
    void sleepschuif(QMouseEvent* e, int soort, bool toets);

    TBitmap bitmap1_, bitmap2_, bitmap3_, bitmap4_, bitmap5_;
    tsamplingindeling indpop_, indsample_, indverd_, indtoets_;
    tverdeling toetsverdeling_;
    ext ondergrens_ = -3, bovengrens_ = 3;
    t_schuif schuif1_, schuif2_;
    tparametrischbeeld figuren_;
    tvalanimatie animatie_;
    t_schuif schuif3_, schuif4_;
    t_schuif* sleep_ = nullptr;
    bool slepen_ = false;
    bool wijzigingactief_ = true;
    bool histogramgeforceerd_ = false;
    bool klaar_ = false;
    int64_t vorigetijd_ = 0;
    // Overlay of the falling dot: -1 when none.
    int32_t valx2_ = -1, valy2_ = 0, valx3_ = -1, valy3_ = 0;
    TColor valkleur2_ = clRed;
};

struct tmodulestart;
void startsampling(const tmodulestart& module);
