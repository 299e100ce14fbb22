#pragma once
// The counting window "Slim tellen" (modules 6010 and 6011): sequences with
// and without repetition as a tree and a list, groups as the tree of all
// ordered choices whose leaves carry their group, both shown at once or
// stepped node by node, and the exact tables of n!, V(m, k) and C(m, k).
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/tellen.h"
#include "modules/simulations/tellenboom.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int slimhelpcontext = 1510;

// Texts over bars: a fraction or a binomial coefficient between plain texts,
// as the counting window writes its formulas.
class tslimformule : public QWidget {
public:
    struct tdeel {
        std::string tekst;         // plain text, or the upper line
        std::string onder = {};    // the lower line; empty: plain text
        bool binomiaal = false;    // brackets around the two lines, no bar
    };
    explicit tslimformule(QWidget* ouder = nullptr);
    void zet(std::vector<tdeel> delen);
    const std::vector<tdeel>& delen() const { return delen_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<tdeel> delen_;
};

// The stepping controls of one tree page.
struct tslimknoppen {
    QToolButton *start = nullptr, *begin = nullptr, *terug = nullptr, *vooruit = nullptr, *alles = nullptr,
                *stop = nullptr;
};

class Tslimform : public Tsimvenster {
public:
    explicit Tslimform(QWidget* ouder = nullptr);
    ~Tslimform() override;

    void prepareform();
    // Module 6010 opens on "Groepjes".
    void zetpagina(int pagina);
    void TabControl1Change();

    // ---- Sequences and groups ----
    void maakrijtjeslabels();
    void tekenboom(bool herbouw);
    void tekengroep(int32_t geselecteerd);
    void tekenboomgroep(bool hercentreer);
    void LMDSpinEdit1Change();
    void LMDSpinEdit4Change();
    void LMDSpinEdit3Change();
    void RadioButton3Click();
    void CheckBox1Click();

    // ---- Stepping ----
    void startsimuleren();
    void stop();
    // One step forward (true) or back; the held button repeats it.
    void stap(bool vooruit);
    void Timer1Timer();
    void LMDButton2Click();  // back to the beginning
    void fastBtn8Click();    // everything at once
    void loslaten();         // a step button released

    // ---- Tables ----
    void berekenvariaties();
    void berekencombinaties();
    void maakbreed();
    void maaklabels(int32_t p, int32_t k);
    void LMDSpinEdit5Change();

    void BitBtn4Click();
    void infobuttonClick();

    bool letters() const;
    bool toonboom() const;
    // The letters of group `rij` in the group list, a blank before each.
    std::string groepceltekst(int rij) const;
    int32_t pagina() const;

    // Model state.
    trijtjes rijtjes;
    tgroepjes groepjes;
    std::vector<std::vector<int32_t>> rijtjeslijst;
    int64_t rijtjesstap = 0, groepstap = 0;
    int32_t getekendebladeren = 0;  // leaves of the stepped tree drawn so far
    // The rows the two lists show; their grids keep at least one.
    int32_t rijtjesrijen = 0, groepsrijen = 0;
    bool gestart = false;
    // Where the stepping drew its last node, in the picture.
    QPoint laatsteknoop;
    bool richting = true;
    int32_t geselecteerdegroep = 0;
    int32_t m = 3;
    std::vector<std::string> variatieteksten, combinatieteksten;
    bool labelsklaar = false;
    bool vensterklaar = false;

    TBitmap boombeeld, groepbeeld;
    ttelboommaten boommaten, groepmaten;

    // Controls.
    QLabel *titelpanel = nullptr, *subtitelpanel = nullptr;
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label5 = nullptr;  // "Aantal objecten"
    QSpinBox* LMDSpinEdit5 = nullptr;
    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QTabBar* TabControl1 = nullptr;
    QStackedWidget* Notebook2 = nullptr;

    // Tab 0.
    QLabel* Label1 = nullptr;  // "Aantal kleuren" / "Aantal letters"
    QSpinBox *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    tslimknoppen knoppen0;
    QGroupBox* GroupBox1 = nullptr;
    QLabel *keuzelabel = nullptr, *aantallabel = nullptr, *berekeninglabel = nullptr, *notatielabel = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QLabel* rodepaneel1 = nullptr;

    // Tab 1.
    QLabel* Label4 = nullptr;
    QSpinBox *LMDSpinEdit4 = nullptr, *LMDSpinEdit3 = nullptr;
    TDrawGrid *DrawGrid3 = nullptr, *DrawGrid4 = nullptr;
    tslimknoppen knoppen1;
    QGroupBox* GroupBox2 = nullptr;
    QLabel *groepkeuzelabel = nullptr, *groepaantallabel = nullptr;
    tslimformule* groepformule = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    QLabel* rodepaneel2 = nullptr;

    // Tab 2.
    QTabWidget* PageControl2 = nullptr;
    TDrawGrid *DrawGrid6 = nullptr, *DrawGrid7 = nullptr, *DrawGrid5 = nullptr;
    QLabel *permobjecten = nullptr, *permaantal = nullptr, *permberekening = nullptr, *permnotatie = nullptr;
    QLabel *varkeuze = nullptr, *varaantal = nullptr, *varberekening = nullptr, *varnotatie = nullptr;
    QLabel *combkeuze = nullptr, *combaantal = nullptr, *combnotatie = nullptr;
    tslimformule* combformule = nullptr;

    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void maakschermen();
    QWidget* maakrijtjespagina();
    QWidget* maakgroepjespagina();
    QWidget* maaktabellenpagina();
    void verbind();
    void verbindgrids();
    // The page's step buttons in a row at the foot of its settings column.
    tslimknoppen maakknoppen(QWidget* ouder, QBoxLayout* kolom);
    void zetknoppen();
    void eenstap();
    void bepaalmaten(TBitmap& b, ttelboommaten& m, QScrollArea* vak, int64_t bladeren, int32_t niveaus);
    void tekenknoop(TCanvas& c, int x, int y, int32_t element);
    void zetlijst(TDrawGrid* g, int rijen);
    void combineergrids(int32_t rij);
    void tekentabelcel(TDrawGrid* g, int c, int r, const QRect& rect, QPainter& p);
};

void startslim(const tmodulestart& module);
