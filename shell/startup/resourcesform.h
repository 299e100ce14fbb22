#pragma once
// The dispatcher: the menu loops, the module starters and the data sheet's
// two modes. One instance, `resourcesForm`, made at start-up and never shown.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class Tmenuform;
class tsetup;

// The data sheet's modal result that asks to switch to its other mode.
inline constexpr int mrwisselmodus = 30;

class TresourcesForm : public QObject {
    Q_OBJECT
public:
    TresourcesForm();

    ~TresourcesForm() override;

    // The start menu while it is shown. The data sheet and the two chart
    // containers are held in shell/base/gedeeldevensters.h, where the
    // windows below the dispatcher can reach them.
    QPointer<Tmenuform> menuform;

    // The main-menu loop, beginning at the opening screen when asked.
    void hoofdmenu(bool openingsscherm);
    // The loop of one group: the group again after every module.
    void submenulus(int32_t groep);
    // The data sheet in data-analysis mode (1000) and in Zorovuze mode (7000);
    // each switch between them keeps both data sets.
    void startenppn();
    void startendataplot();
    // Asks whether to save a changed data set and frees it. False means the
    // caller must not go on: the data set is kept, still changed.
    bool setupbewaren(tsetup*& setup);
};

extern TresourcesForm* resourcesForm;

// Opens the module of the code and returns when its window has closed; an
// unknown code opens nothing, a module not in this version says so. An error
// while the module opens is shown and does not end the menu loop.
void startmodule(int32_t code);
// The code names a module whose starter is in the program.
bool modulebeschikbaar(int32_t code);

// Where the loops show the start menu: a test puts a fake menu here, which
// sets `gekozencode` and `menuniveau` as the menu would. Empty: the start menu.
using tmenutoner = std::function<void(int32_t niveau)>;
void zetmenutoner(tmenutoner t);

// The data-sheet window, supplied by the data-sheet subsystem: shows a sheet
// on `huidigesetup` in data-analysis mode (false) or Zorovuze mode (true)
// and gives its modal result. Setting one registers the dispatcher's own
// starters of 1000 and 7000 (the two data sets and the switch between the
// modes); without one the data sheet is not available.
using tdatabladtoner = std::function<int(bool zorovuze)>;
void zetdatabladtoner(tdatabladtoner t);

// Asks for the name to save a new data set under, starting in `beginmap`;
// false when the user cancels. Empty: the file dialog.
using tbewaarnaamkiezer = std::function<bool(std::string& naam, const std::string& beginmap)>;
void zetbewaarnaamkiezer(tbewaarnaamkiezer k);

// Shows that the module is not part of this version yet.
void meldnietbeschikbaar(const std::string& naam);
