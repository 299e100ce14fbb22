#pragma once
// The two-list variable picker: an ordered choice of variables on the right
// and one further variable in a drop-down list. Multiple regression takes the
// dependent variable from the drop-down list, the X chart the order of its
// subgroups ("Volgnummer": the record number).
#include <string>
#include <utility>
#include <vector>

#include "core/setup.h"
#include "datasheet/ui/lijstverplaatsen.h"

class QComboBox;

class TmultivarForm : public Ttweelijstenform {
public:
    explicit TmultivarForm(QWidget* ouder = nullptr);

    QLabel* Label6;    // over the drop-down list
    QLabel* Label7;    // over the right list
    QComboBox* ComboBox1;
    QLabel* Label3;    // comment of the chosen variable
    QLabel* Label8;    // comment of the selected left item
    QLabel* Label2;    // comment of the selected right item
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    tvariabele* gekozenvariabele = nullptr;  // not owned
    bool gekozenoptioneel = false;
    int minimumaantal = 1;

    // Empties both lists and fills the left one.
    void vulbron(const tkeuzelijst& kandidaten);
    // Items with their variable (null for an item such as "Volgnummer"),
    // and the one selected (-1: none).
    void vulcombo(const tkeuzelijst& items, int gekozen);
    std::vector<tvariabele*> gekozen() const;

    void SetButtons();
    void setlabels();
    void ComboBox1Change();
    void zetknoppen() override { SetButtons(); }
};

// The two configurations of the picker.
void regrkiezervoorregressie(TmultivarForm& f, const tkeuzelijst& kandidaten);
// The order list starts with "Volgnummer" (no variable), which is selected.
void regrkiezervoorxkaart(TmultivarForm& f, const tkeuzelijst& kandidaten, const tkeuzelijst& volgorde);
