#pragma once
// The axes page of the format dialog ("Assen"): the left and the bottom
// axis of the chart, each with its labels, its title and its scale; the
// scale's "Verander" opens the axis-scale dialog.
#include <functional>

#include <QWidget>

#include "charts/grafiekmodel.h"
#include "charts/ui/vormgevenwaarde.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRVSpinEdit;
class QTabBar;

class TFormTeeAxis : public QWidget {
public:
    TFormTeeAxis(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);

    tasplek bewerkteas = tasplek::links;

    QCheckBox* CBShow;     // "Zichtbaar": all axes
    QCheckBox* CBAxisBeh;  // "Achteraan"
    QTabBar* TabControl;   // "Linker As", "Onderste As"
    QCheckBox* CBVisible;  // this axis
    TRVSpinEdit* setitleaxis;  // angle of the labels
    QPushButton* blabelsfont;
    QLineEdit* Etitle;
    TRVSpinEdit* udtitleangle;
    QPushButton* LMDButton2;  // font of the title
    QGroupBox* Schaal;
    QCheckBox* CBLogarithmic;
    QCheckBox* CBInverted;
    QCheckBox* CBAutomatic;
    QPushButton* BAxisMin;  // "Verander"
    QLabel* Label1;  // minimum
    QLabel* Label2;  // maximum

    // Fills the page for the edited axis.
    void vulpagina();
    void vernieuwschaal();
    // The axis-scale dialog, set up from the axis; on OK the axis takes its values.
    void BAxisMinClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    tgrafiekas& as() { return g_.as(bewerkteas); }
    void gewijzigd();
    template <typename W, typename Signaal, typename Zet>
    void koppel(W* w, Signaal signaal, Zet zet)
    {
        koppelwaarde(this, vullen_, w, signaal, zet, [this] { gewijzigd(); });
    }
    void CBAutomaticClick();
    void CBLogarithmicClick();
    void kieslettertype(bool titel);

    tgrafiek& g_;
    std::function<void()> bijwijziging_;
    bool vullen_ = false;
};
