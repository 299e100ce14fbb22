#pragma once
// The random-number lab "Simulaties" (module 5015): a kind of random
// numbers, formula lines computed per draw and a run of draws into the lab's
// own data set, shown in the results grid and handed to the data sheet and
// the chart windows. The model is `ttoevallab` (modules/generators/
// toevaldata.h). Set-up, settings and definitions are in toevalform.cpp, the
// run in toevalformloper.cpp, the grid and the analysis buttons in
// toevalformraster.cpp, the results and distribution pictures in
// toevalformtekenen.cpp.
#include <functional>
#include <memory>
#include <string>

#include "core/assen.h"
#include "core/indeling.h"
#include "core/loper.h"
#include "core/schuiven.h"
#include "core/verdeling.h"
#include "modules/generators/toevalresultaat.h"
#include "modules/generators/toevaldata.h"
#include "modules/generators/toevalraster.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QFrame;
class QMouseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QToolButton;
class TDrawGrid;
class TRVSpinEdit;
class tgrafiekvlak;
class tloperbalk;
class tvariabele;

inline constexpr int toevalhelpcontext = 1415;

class Ttoevalform : public TshoweditForm {
public:
    // A test passes its own tick source and clock; null gives real ones.
    explicit Ttoevalform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = {},
                         const tmsklok* klok = nullptr);
    ~Ttoevalform() override;

    void prepareform();

    // Settings: the controls as plain values and back.
    ttoevalinstellingen instellingen() const;
    void zetinstellingen(const ttoevalinstellingen& in);
    int32_t soort() const;
    void ComboBox1Change();
    void AantalkeertrekkenChange();
    void toonstatistiekvakjes();
    void toonpanelen();
    void vulcombobox();

    // Definitions.
    void setform();
    void getform();
    void BitBtn9Click();
    bool BitBtn10Click();  // true when the definition was written
    // Reads a definition file and applies it; false (after the message)
    // when it cannot be read or is refused, the controls as they were.
    bool openbestand(const std::string& naam);
    bool bewaarbestand(const std::string& naam);
    // The definition on screen differs from the one last opened or saved
    // (or, before either, from the one the window opened with).
    bool gewijzigd() const;
    // Asks to save a changed definition; false when it must stay.
    bool magvervangen();

    // The run.
    void startsimuleren() { loper.startsimuleren(); }
    void stopsimuleren() { loper.stopsimuleren(); }
    void volgendestap(bool teken);
    void Button3Click();
    void BitBtn2Click();

    // Grid and analysis.
    void bepaalkolommen();
    void CheckBox5Click();
    void kiessorteervariabele(int kolom);
    void Sorteren1Click();
    void BitBtn5Click();
    void SpeedButton6Click();
    void SpeedButton3Click();
    void SpeedButton7Click();
    void BitBtn15Click();
    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn6Click();
    void BitBtn14Click();
    void BitBtn4Click();
    void CheckBox9Click();
    void BitBtn3Click();
    // The variable the chart buttons show, or null.
    tvariabele* grafiekvariabele();

    // The results picture.
    void tekenresultaten(bool zetschuiven);
    void tekenhist();
    void tekendots();
    void tekenresultaatschuiven();
    void vernieuwknoppen();
    void ComboBox3Change();
    void UpDown1Click(int stap);
    void SpinEdit1Change();
    void CheckBox1Click();
    void RVSpinEdit3Change();
    void RVSpinEdit4Change();
    void PaintBox1MouseDown(int x);
    void PaintBox1MouseMove(int x);
    void PaintBox1MouseUp();
    // The distribution picture.
    void tekenuniform();
    void toonverdeling(bool zichtbaar);

    // State the tests read.
    tloper loper;
    std::unique_ptr<ttoevallab> lab;
    ttoevalkolommen kolommen;
    bool gridklaar = true;
    tvariabele* sorteervariabele = nullptr;
    tvariabele* gekozenvariabele = nullptr;
    // The pictures' scratch bitmap, the last one drawn.
    TBitmap plaatje;
    t_assen resultaatassen;
    t_assen verdelingsassen;
    std::unique_ptr<tindeling> indeling; // of the last histogram
    t_schuif schuif1, schuif2;
    t_schuif* linkerschuif = &schuif1;
    t_schuif* rechterschuif = &schuif2;
    t_schuif* sleepschuif = nullptr;
    bool schuifbezig = false;
    void schuifveldverlaten(TRVSpinEdit* veld, bool links);
    bool schuifgetypt_[2] = {false, false}; // [links]: a slider field typed in, not yet confirmed
    tverdeling normaalbenadering;
    ttoevalschaal schaal;
    ttoevalschuifbeeld schuifbeeld; // the sliders as last drawn
    int32_t updownpositie = 0;
    // Set where the window beeps; the tests count.
    std::function<void()> piep;
    // Gives the copy the data sheet would show; a test sets it in place of
    // the modal sheet.
    std::function<void(tsetup& kopie)> bijdatablad;

    // Controls.
    QLabel* titel = nullptr;
    tloperbalk* balk = nullptr;
    QToolButton *SpeedButton6 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn4 = nullptr,
                *editorbutton = nullptr, *infobutton = nullptr, *okbtn = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget* notebook1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox *Aantalkeertrekken = nullptr, *LMDSpinEdit4 = nullptr;
    QPushButton* Button3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    QToolButton *BitBtn6 = nullptr, *BitBtn14 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QCheckBox *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
              *CheckBox7 = nullptr, *CheckBox3 = nullptr, *CheckBox1 = nullptr;
    QLabel* Label16 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton *SpeedButton3 = nullptr, *SpeedButton7 = nullptr, *BitBtn15 = nullptr, *BitBtn7 = nullptr,
                *BitBtn5 = nullptr, *BitBtn3 = nullptr;
    TRVSpinEdit *RVSpinEdit3 = nullptr, *RVSpinEdit4 = nullptr;
    QSplitter* panelen = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QWidget* UpDown1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QFrame* Panel9 = nullptr;
    QLabel* Label38 = nullptr;
    tgrafiekvlak* PaintBox8 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The parameter pages.
    TRVSpinEdit *RVSpinEditvan = nullptr, *RVSpinEdittot = nullptr, *RVSpinEditpoisson = nullptr,
                *RVSpinEditexp = nullptr, *RVSpinEdit1 = nullptr, *RVSpinEdit2 = nullptr, *RVSpinEdit5 = nullptr,
                *RVSpinEdit6 = nullptr, *RVSpinEdit7 = nullptr, *RVSpinEdit8 = nullptr;
    QSpinBox *vangeheel = nullptr, *totgeheel = nullptr, *minirandom = nullptr, *maxirandom = nullptr,
             *binaantal = nullptr, *LMDSpinEdit3 = nullptr, *LMDSpinEdit5 = nullptr, *keereen = nullptr,
             *totdespinedit = nullptr, *LMDSpinEdit2 = nullptr, *LMDSpinEdit6 = nullptr, *LMDSpinEdit7 = nullptr;
    QLineEdit *Edit1 = nullptr, *Editkansp = nullptr, *Edit4 = nullptr, *Edit6 = nullptr, *Edit2 = nullptr,
              *Edit3 = nullptr, *Edit8 = nullptr, *Edit7 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    // A press on the grid chooses the column to sort on.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void maakbovenbalk(class QVBoxLayout* hoofd);
    QWidget* maaklinkerkant();
    void maakpaginas();
    void maakpanelen();
    void verbind();
    bool voorbereiden();
    void afsluiten();
    void zetbedieningaan(bool aan);
    void maakrooster();
    void kolombreedtes();
    void tekencel(int kolom, int rij, const QRect& r, class QPainter& p);
    void meldcheck(const std::string& melding);
    // "1000 X" on a run that was stopped or ended: the draws added to it,
    // or a message why they cannot be.
    void duizendbijgestopterun();
    // Whether the controls still draw as the run on screen did.
    bool zelfdealsrun() const;
    // A chart or statistics window on the chosen variable.
    void openanalyse(const char* klasse, const char* naam, bool indeling, int32_t tag = 0);
    void maakverdelingspaneel();
    void verbindtekenen();
    void schrijfschuiven();
    // The left or right slider set from the value typed in its field.
    void schuifuitveld(const TRVSpinEdit* veld, bool links);
    tvariabele* toonvariabele();

    bool bezigmetsetform_ = false;
    ttoevalinstellingen runinstellingen_; // as the run on screen was started
    bool wildbezig_ = false; // while one wild-shots probability box writes the other
    bool gesloten_ = false;
    std::string bewaard_;   // the definition's bytes when last opened or saved
    bool gevraagd_ = false; // the save question of this close was answered
    void onthoudbewaard();
    bool resultaatvers_ = false; // plaatje holds the results as just drawn
    bool schilderen_ = false;    // within a paint box's own paint
    ext asmin_ = 0, asmax_ = 0;  // the value range under the sliders
    ttoevalschuifvlak schuifvlak_;
    QWidget* modelgroep_ = nullptr;
    QWidget* simgroep_ = nullptr;
};

struct tmodulestart;
void starttoeval(const tmodulestart& module);
