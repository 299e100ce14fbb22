#pragma once
// The chooser of the Zorovuze chart: the columns to plot in a two-list
// picker and, in a combo box, the column that labels the points (or
// "Volgnummer" for none). OK needs at least `minimumaantal` columns chosen
// and, unless the combo choice is optional, a combo variable.
#include <string>
#include <utility>
#include <vector>

#include "core/setup.h"
#include "datasheet/ui/lijstverplaatsen.h"

class QComboBox;

class Tzorovuzekiezer : public Ttweelijstenform {
public:
    explicit Tzorovuzekiezer(QWidget* ouder = nullptr);

    QLabel* Label6;  // over the combo box
    QLabel* Label7;  // over the chosen columns
    QComboBox* ComboBox1;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    bool combooptioneel = true;
    int minimumaantal = 1;

    void vulbron(const tkeuzelijst& kandidaten);
    // Items with their variable (null for none), and the one selected.
    void vulcombo(const std::vector<std::pair<std::string, tvariabele*>>& items, int gekozen);
    tvariabele* combovariabele() const;
    std::vector<tvariabele*> gekozen() const;
    void zetknoppen() override;
};
