#pragma once
// The start menu: a maximised window on which the program paints its own
// tiles, buttons and badges. The menu loop creates one per showing, sets
// `niveau`, calls prepareform() and exec(), then reads `gekozencode`
// (core/vars.h) and `menuniveau`. The caller owns the form.
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QPainter;
class QTimer;
class QWidget;

// Level at which the menu loop shows the next menu: -2 opening screen,
// -1 profile choice, 0 main menu, or a group code.
extern int32_t menuniveau;
// The command-line start code while a group menu started from the command
// line runs; 0 once the main-menu loop runs.
extern int32_t menustartcode;
// The menu's background picture, rebuilt only on a level or size change.
extern QImage menubitmap;

// A rectangle in client pixels; edges belong to it. An empty one holds nothing.
struct trechthoek {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool leeg() const { return right <= left || bottom <= top; }
    bool bevat(int x, int y) const
    {
        return !leeg() && x >= left && x <= right && y >= top && y <= bottom;
    }
    bool operator==(const trechthoek&) const = default;
};

// One entry of a group tile's pop-up list.
struct tkeuzelijstitem {
    std::string naam;
    int32_t code = 0;
};

// One tile of the menu.
class tmenukeuze {
public:
    std::string tekst;
    std::array<std::string, 6> animatie;       // resource names of the hover pictures
    std::array<std::string, 6> animatierechts; // right-hand pictures in one column; empty: as animatie
    bool actief = false;                       // the mouse is over it
    bool zichtbaar = false;
    trechthoek rechthoek;
    int32_t code = 0; // module code, group code or 1000 plus a profile index
    int32_t tekstx = 0, teksty = 0;
    int32_t tekstgrootte = 0; // caption size of this tile alone (profile choice); 0: the level's size
    std::unique_ptr<std::vector<tkeuzelijstitem>> keuzelijst; // group tiles of the main menu
};

// Asked when a module tile or list entry is chosen, with the menu still on
// screen: false keeps the menu open at its level (the module cannot be opened
// and has said why). Empty: every module closes the menu.
using tmodulekeuring = std::function<bool(int32_t code)>;
void zetmodulekeuring(tmodulekeuring keuring);

class Tmenuform : public QDialog {
    Q_OBJECT
public:
    explicit Tmenuform(QWidget* owner = nullptr);
    ~Tmenuform() override;

    // Buttons, known to the rest of the form as 100 plus their number.
    static constexpr int knopinfo = 1, knophelp = 2, knopprofiel = 3, knophoofdmenu = 4, knopstop = 5;
    static constexpr int aantalposities = 10;
    // The smallest client the layout holds: below it tiles would shrink to lines.
    static constexpr int kleinstebreedte = 400, kleinstehoogte = 240;

    int32_t niveau = 0;
    int32_t helpnummer = 0;
    unsigned knoppen = 0; // bit k set: button k is shown
    std::string titel;
    int32_t huidig = -1;    // hovered tile position, -1 for none
    int32_t ingedrukt = -1; // tile position or button code the mouse went down on
    int32_t fase = 0;       // animation picture of the hovered tile, 0 to 5
    bool eenkolom = false;  // at most three tiles, in one centred column

    // Rebuilds the tiles, buttons, title and help topic of `niveau` and lays them out.
    void prepareform();

    // Tile at position 1 to 10.
    tmenukeuze& keuze(int positie) { return keuzes.at(static_cast<size_t>(positie - 1)); }
    const tmenukeuze& keuze(int positie) const { return keuzes.at(static_cast<size_t>(positie - 1)); }
    bool heeftknop(int k) const { return (knoppen >> k) & 1u; }
    const trechthoek& knoprechthoek(int k) const { return knoprect.at(static_cast<size_t>(k)); }
    const trechthoek& knopplaatje(int k) const { return knopbeeld.at(static_cast<size_t>(k)); }

    // Layout values (see prepareplot).
    struct tindeling {
        double s = 1;   // client width / 1024 (less when the unit follows the height)
        int u = 0;      // width div 20, or less when the window is too low for five rows of it
        int m = 0;      // margin of the pop-up list
        int cx = 0;     // horizontal centre
        int b = 0;      // white strip below the panel
        int N = 0;      // width of the name notch
        int B = 0;      // width of the button notch
        int h = 0;      // tile height
        int F = 0;      // caption font size in points
        int t = 0;      // height of "h" in the 14s font
        int z = 0;      // inner size of a row badge
        int R = 0;      // outer size of a row badge
        double krimp = 1; // how far the row badges shrank to fit between the rows
        int regel = 14; // item height of the pop-up list
        int naam = 0;   // font size of the product name
        int T = 0;      // font size of the title
        std::array<int, 6> y{}; // row centre lines, index 1 to 5
    } maat;
    // How often the background picture was drawn.
    int opbouwteller = 0;

    // The pop-up module list.
    QTimer* Timer1 = nullptr;
    QWidget* LMDSimplePanel1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;

    // Events in client pixels; the Qt handlers forward to these.
    void FormMouseDown(int x, int y);
    void FormMouseUp(int x, int y);
    void FormMouseMove(int x, int y);
    void FormKeyPress(char16_t toets);
    // True when the menu may close; otherwise it has changed level or stays.
    bool FormCloseQuery();
    void Timer1Timer();
    void ListBox1MouseMove(int y);
    void ListBox1Click();
    void startplay();
    void stopplay();

    // Layout (at once) and background picture (at the next paint).
    void prepareplot();
    void legindeling();
    void bouwachtergrond();
    void tekenkromme(QPainter& p);
    void tekenlogo(QPainter& p, int x, int y, int size);
    // Fills the animation picture names of the level.
    void plaatjes();

    // Item under a point: a shown tile position (1 to 10), 100 plus a shown
    // button's number, or -1.
    int itemop(int x, int y) const;

signals:
    // The first paint of the window while it is on screen.
    void eerstgetekend();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    std::array<tmenukeuze, aantalposities> keuzes;
    std::array<trechthoek, 6> knoprect{};  // index 1 to 5
    std::array<trechthoek, 6> knopbeeld{}; // picture squares, index 1 to 5
    bool gesloten = false;
    bool getekend = false;
    bool achtergrondoud = true; // the picture does not show the current layout
    QSize indelingvoor;         // the client size the layout was made for
    bool bouwgepland = false;   // the picture is to be made when the event loop is idle
    int titellinks(const QFont& f) const;

    void vullen();
    void inpakken();
    void knopactie(int code);
    void vraagsluiten();
    void FormClose();
    void legtegelsuit();
    // Painting on the window.
    void tekenrect(QPainter& p, int positie);
    void tekenstar(QPainter& p, int positie);
    void tekenster(QPainter& p, int x, int y, int z, int R, const QColor& lijn, const QColor& vul);
    void tekenster2(QPainter& p, int x, int y, int R, const QColor& buiten, const QColor& binnen, int symbool);
    void play(QPainter& p);
    void PaintBox1Paint(QPainter& p);
    // Screen areas that hover redraws.
    QRect badgegebied(int positie) const;
    QRect tegelgebied(int positie) const;
    QRect plaatjegebied(int positie, bool rechts) const;
    int plaatjezijde() const;
    void toonlijst();
    void werkbij(int positie);
    friend class PaintBox;
};
