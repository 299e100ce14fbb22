#pragma once
// The bar diagram, line diagram and histogram window (`Tshowhistform`):
// the model of charts/diagram.h, its picture in a paint box, and the panel
// of switches on the right. Hovering a line diagram's point repaints only
// its highlight; a new size or switch draws the picture anew.
//
// The buttons that lead to other subsystems (picture output, Word, the
// variable picker, the split and class dialogs) call the hooks below; the
// windows that own those dialogs wire them. "Zorovuze" opens the chart
// window of this library with the frequencies, "Norm.papier" the normal
// plot beside this window.
#include <functional>

#include <QPointer>

#include "charts/diagram.h"
#include "charts/diagrambeeld.h"
#include "charts/ui/showallkind.h"

class QAction;
class QCheckBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QWidget;
class TNormaalform;
class tdiagramvlak;
class tsetup;

class Tshowhistform : public Tshowallkind {
    Q_OBJECT
public:
    explicit Tshowhistform(tsetup& setup, bool staaf, QWidget* parent = nullptr);
    ~Tshowhistform() override;

    // The model: the caller sets its division (a copy, with its variable),
    // the arrangement and the title, then calls maakuitvoer and prepareform.
    tdiagram model;
    QWidget* dockhost = nullptr;

    // Counts anew after a change of division, variable or split.
    void maakuitvoer();
    // Brings the controls into line with the model and draws the picture.
    void prepareform();
    // The picture on the given background, at the paint box's size.
    QImage tekenhist(TColor achtergrond = clWhite);
    int gekozenpositie() const { return gekozen_; }

    // Hooks to the other subsystems.
    std::function<void(const QImage&)> bijuitvoer;  // "Uitvoer": picture output
    std::function<void(const QImage&)> bijword;     // "Word"
    std::function<void()> bijvariabele;             // "Variabele": another variable
    std::function<void()> bijsplitsen;              // "Splitsen": the split dialog
    std::function<void()> bijindeling;              // "Indeling": the class dialog

    // The controls, for the containers and the tests.
    tdiagramvlak* vlak = nullptr;
    QWidget* paneel = nullptr;
    QCheckBox* checkprocent = nullptr;
    QCheckBox* checkcumul = nullptr;
    QCheckBox* checkgemiddelde = nullptr;
    QCheckBox* checkmediaan = nullptr;
    QCheckBox* checknormaal = nullptr;
    QPushButton* knopvariabele = nullptr;
    QPushButton* knopsplitsen = nullptr;
    QPushButton* knopindeling = nullptr;
    QPushButton* knoptitel = nullptr;
    QPushButton* knopnormpapier = nullptr;
    QPushButton* knopzorovuze = nullptr;
    QToolButton* schikkingknoppen[6] = {};  // SpeedButton1 .. SpeedButton6
    QAction* knoppenzichtbaar = nullptr;
    // The caller chose the variable and the grouping: no "Variabele",
    // "Splitsen" or "Zorovuze", in the panel or the menu.
    bool vastekeuze = false;
    QPointer<TNormaalform> normaalform;

    // "Zorovuze": the frequencies in the chart window, modally.
    void zorovuze();
    // "Norm.papier": the normal plot beside this window, not modal.
    void normaalpapier();

protected:
    void bijsluitenstart() override;

private:
    void schikking(int tag);
    void muis(QPoint p);
    void koppelnormaalplot();
    void titel();
    void neemvinkjesover();
    // The controls from the model's control state, without new statistics.
    void werkbedieningbij();

    tsetup& setup_;
    tdiagrambeeld beeld_;
    int gekozen_ = -1;
    QMenuBar* menubalk_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* menucumulatief_ = nullptr;
    QAction* menunormaal_ = nullptr;
    QAction* menunormpapier_ = nullptr;
    QAction* menusplitsen_ = nullptr;
    QAction* menuvariabele_ = nullptr;
};
