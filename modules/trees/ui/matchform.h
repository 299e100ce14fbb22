#pragma once
// "Droomloting": teams of two kinds drawn in pairs, and the lattice of how
// likely it is that every pair holds one team of each kind.
#include "modules/trees/ui/vaasvenster.h"

class tballon;

class Tmatchform : public tvaasvenster {
public:
    explicit Tmatchform(QWidget* ouder = nullptr);

    // The two balloons of the information button.
    void BitBtn2Click();

    QToolButton* BitBtn2 = nullptr;  // information
    tballon* uitleg = nullptr;       // at the window: the story of the draw
    tballon* kansuitleg = nullptr;   // beside "Kans bij tak"

protected:
    void bouw() override { vaas().bouwkoppels(); }
    int32_t trekkingenvan(int koppels) const override { return 2 * koppels; }
};
