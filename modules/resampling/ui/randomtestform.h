#pragma once
// The window "Randomisatie toets" (module 2011): the randomisation test
// for the difference of two groups. The values of A and B go into one pot;
// each shuffle deals as many balls as A has into group I and the rest into
// group II, and the difference of their means (or medians) falls into the
// distribution against which the observed difference is judged. The
// document is `rolldata`; the run's records are a `tbootrun`; the plots
// are drawn by modules/resampling/rolltekening and boottekening.
#include <memory>

#include "core/loper.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/rolltekening.h"
#include "modules/resampling/ui/resamplehulp.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;
class tsetup;
class tvariabele;

inline constexpr int randomtesthelpcontext = 1405;

class TrandomTestform : public TshoweditForm {
public:
    // Null timers and clock get real ones.
    explicit TrandomTestform(QWidget* ouder = nullptr, tboottimers timers = {});
    ~TrandomTestform() override;

    troll& doc() { return *rolldata; }

    // Set-up and data entry.
    void haaldata(tsetup& setup, const tvariabele& v);
    void prepareform();
    void setform();
    void getform() {}
    void maakschoon();
    void Memo1Change();
    void RadioButton1Click();
    void OpenenClick();
    void BewarenClick();
    void ToelichtingClick();
    void UitvoerClick();
    void SchuifClick();
    bool heeftvorigedata() const { return vorigedata_ != nullptr; }

    // The run.
    void startsimuleren() { loper.startsimuleren(); }
    void stopsimuleren() { loper.stopsimuleren(); }
    void volgendestap();
    void afrondenstap();
    void Timer2Timer();

    // The plots.
    void tekendotplot();
    void tekenposities();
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
    bool bezig = false;       // a run: the pot in place of the dot plots
    bool memoactief = false;  // memo edits go into the document
    // The falling ball drawn over a plot's picture; -1 when none.
    int32_t valx2 = -1, valy2 = 0, valx3 = -1, valy3 = 0;
    TColor valkleur2 = clLime;
    const trollindeling& dataindeling() const { return ind_; }
    const tbootverdelingsindeling& verdelingsindeling() const { return indverd_; }

    // Controls.
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr;
    QToolButton *SpeedButton5 = nullptr, *SpeedButton1 = nullptr, *BitBtn1 = nullptr, *editorbutton = nullptr,
                *infobutton = nullptr, *OKBtn = nullptr, *Button1 = nullptr;
    QGroupBox* GroupBoxKentallen = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox6 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr,
           *Label58 = nullptr, *Label81 = nullptr, *Label18 = nullptr, *Label23 = nullptr;
    tloperbalk* Panel3 = nullptr;
    QLabel* Label42 = nullptr;
    TRVSpinEdit* LMDSpinEdit2 = nullptr;
    QLabel *Label64 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label7 = nullptr, *Label11 = nullptr,
           *Label6 = nullptr, *Label17 = nullptr;
    QLabel *Label5 = nullptr, *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;

private:
    void maakbovenband(class QGridLayout* rooster);
    void maakmiddenband(class QGridLayout* rooster);
    void maakonderband(class QGridLayout* rooster);
    void verbind();
    bool voorbereiden();
    void afsluiten();
    void startgooien();
    void gooien();
    void ballvallen();
    void eindevanval();
    void valverschil(int64_t t);
    void zetalleballen(bool genomen);
    void labelsverdeling();
    void labelsdata();
    void berekenen();
    void bijmaximum(ext waarde);
    void sleep(class QMouseEvent* e);
    void landbal(int32_t slot);
    trollpot potstand() const;
    // Stops the timers while a modal child is open; an animation resumes
    // where it was.
    class trollpauze;

    std::unique_ptr<troll> vorigedata_;
    TBitmap bitmap1_, bitmap2_, bitmap3_;
    trollindeling ind_;
    tbootverdelingsindeling indverd_;
    bool startstap_ = false;
};

struct tmodulestart;
void startrandomtest(const tmodulestart& module);
