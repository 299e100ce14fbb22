#pragma once
// The box-plot window (`Tboxplotform`): the box plot of charts/boxplot.h in
// a white scroll box, with the button panel on the right: "Variabele",
// "Splitsen", "Titel" and the group box "Boxplot" with "Uitschieters" and
// the orientation. The variable picker, the split dialog and the picture
// output belong to other subsystems and are reached through the hooks.
#include <functional>

#include "charts/boxplot.h"
#include "charts/ui/showallkind.h"

class QCheckBox;
class QGroupBox;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;
class tdiagramvlak;
class tsetup;

class Tboxplotform : public Tshowallkind {
    Q_OBJECT
public:
    explicit Tboxplotform(tsetup& setup, QWidget* parent = nullptr);

    tboxplot model;
    QWidget* dockplaats = nullptr;

    // The statistics anew from the data set.
    void maakuitvoer();
    // Controls, layout and the picture; nothing once the window has closed.
    void prepareform();
    // The picture as the output gets it.
    QImage plaatje();

    std::function<void(const QImage&)> bijuitvoer;  // "Uitvoer": picture output
    std::function<void(const QImage&)> bijword;     // "Word"
    std::function<void()> bijvariabele;             // "Variabele(n)": the pickers
    std::function<void()> bijsplitsen;              // "Splitsen": the split dialog

    tdiagramvlak* vlak = nullptr;
    QScrollArea* schuifvak = nullptr;
    QWidget* paneel = nullptr;
    QCheckBox* uitschieters = nullptr;
    QRadioButton* horizontaal = nullptr;
    QRadioButton* verticaal = nullptr;
    QGroupBox* groep = nullptr;
    QPushButton* knopvariabele = nullptr;
    QPushButton* knopsplitsen = nullptr;
    QAction* knoppenzichtbaar = nullptr;
    QAction* menuvariabele = nullptr;

    // The profile's switches on the controls, then prepareform; on every
    // activation of the window.
    void pasprofieltoe();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void bijsluitenstart() override;

private:
    tsetup& setup_;
    tboxplotbeeld beeld_;
    QAction* menuuitschieters_ = nullptr;
    QAction* menuhorizontaal_ = nullptr;
};
