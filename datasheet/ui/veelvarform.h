#pragma once
// The shared picker of an ordered selection of variables: candidates on the
// left, the chosen ones on the right in their order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/setup.h"
#include "datasheet/ui/lijstverplaatsen.h"

class Tveelvarform : public Ttweelijstenform {
public:
    explicit Tveelvarform(QWidget* ouder = nullptr);

    QLabel* Label1;  // comment of the current candidate
    QLabel* Label2;  // comment of the current chosen one
    QPushButton* button3;  // "Originele volgorde"
    QPushButton* Button4;  // "Alfabetisch"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    int32_t minimumaantal = 1;  // OK needs at least this many chosen

    // Fills the candidates (the list is cleared first).
    void vulbron(const tkeuzelijst& kandidaten);
    void voegkeuzetoe(tvariabele* v);  // straight into the chosen list
    // The chosen ones; once closed, found by the names the list held.
    std::vector<tvariabele*> gekozen() const;
    // Empties both lists, keeping only the names they held (done on closing).
    void leeg();
    // After leeg(): the candidates and chosen ones of the last
    // use again, found by name in the current data set (names that are gone
    // are left out; another file starts empty).
    void vulvorige();

    void Button4Click();  // alphabetical on and off
    void button3Click();  // back to the data set's order
    void zetknoppen() override;

    std::vector<std::string> bronnamen;  // of the last use, kept by leeg()
    std::vector<std::string> keuzenamen;
    std::string bestandsnaam;  // of the data set they came from
    bool gesloten = false;  // emptied by leeg() and not filled since

protected:
    void hideEvent(QHideEvent* e) override;
};

Tveelvarform& veelvarform();
