#pragma once
// "Vaasmodel": an urn with balls of two colours and the probability tree of
// a number of draws, with or without replacement, separate or merged, with
// an outcome table. "Droomloting" opens the matching window.
#include "modules/trees/ui/vaasvenster.h"

class QRadioButton;
class QPushButton;

class Tvaasform : public tvaasvenster {
public:
    explicit Tvaasform(QWidget* ouder = nullptr);

    // Opens the matching window modally.
    void droomloting();

    QRadioButton* RadioButton1 = nullptr;  // "Met terugleggen"
    QRadioButton* RadioButton2 = nullptr;  // "Zonder terugleggen"
    QCheckBox* CheckBox3 = nullptr;        // "Tabel"
    QRadioButton* RadioButton6 = nullptr;  // "Takken los"
    QRadioButton* RadioButton7 = nullptr;  // "Takken samen"
    QPushButton* Droomloting = nullptr;

protected:
    void bouw() override { vaas().bouw(); }

private:
    void zettitel();
};
