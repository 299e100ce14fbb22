#pragma once
// The shared picker of an ordered selection of variables: candidates on the
// left, the chosen ones on the right in their order.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "core/setup.h"

class QLabel;
class QListWidget;
class QPushButton;

class Tveelvarform : public QDialog {
public:
    explicit Tveelvarform(QWidget* ouder = nullptr);

    QLabel* SrcLabel;  // "Variabelen"
    QListWidget* SrcList;
    QLabel* DstLabel;  // "Selectie"
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QLabel* Label1;  // comment of the current candidate
    QLabel* Label2;  // comment of the current chosen one
    QPushButton* button3;  // "Originele volgorde"
    QPushButton* Button4;  // "Alfabetisch"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    int HelpContext = 0;
    int32_t minimumaantal = 1;  // OK needs at least this many chosen

    // Fills the candidates (the list is cleared first).
    void vulbron(const tkeuzelijst& kandidaten);
    void voegkeuzetoe(tvariabele* v);  // straight into the chosen list
    std::vector<tvariabele*> gekozen() const;

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void Button4Click();  // alphabetical on and off
    void button3Click();  // back to the data set's order
    void zetknoppen();

protected:
    void showEvent(QShowEvent* e) override;
};

Tveelvarform& veelvarform();
