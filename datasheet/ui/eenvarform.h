#pragma once
// The shared picker of one variable. Callers set the caption and help
// context, fill the list, show it and read `gekozen`; most go through
// `vraag`, which applies the single-candidate rule.
#include <QDialog>

#include <cstdint>
#include <string>

#include "datasheet/kiesregel.h"

class QLabel;
class QListWidget;
class QPushButton;

class Teenvarform : public QDialog {
public:
    explicit Teenvarform(QWidget* ouder = nullptr);

    QLabel* Label2;        // "Selecteer variabele"
    QListWidget* ListBox1; // the candidates
    QLabel* Label1;        // comment of the selected one
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    int HelpContext = 0;
    tvariabele* gekozen = nullptr;  // not owned; kept between uses

    void vul(const tkeuzelijst& kandidaten);
    // The one-variable request on the current data set: caption and help
    // context set, then the single-candidate rule. Null when abandoned.
    tvariabele* vraag(const std::string& caption, int help, uint16_t masker, int32_t minimum,
                      const tkandidaatfilter& filter = {});

    void ListBox1Click();
    void ListBox1DblClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The one instance, made on first use.
Teenvarform& eenvarform();

// "Geen geschikte variabelen" in the message box: a request without candidates.
void meldgeengeschikte();
