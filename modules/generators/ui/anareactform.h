#pragma once
// The analysis menu of the timing experiments: one button per statistics or
// chart window on the experiment's measured variable, and a choice that
// splits the current data set by one of two grouping variables or not at
// all. Opened through the hand-over `overdracht::analysemenu`.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QPushButton;
class QRadioButton;
class QGroupBox;
class tvariabele;
struct tvenstervraag;

class Tanareactform : public QDialog {
public:
    explicit Tanareactform(QWidget* ouder = nullptr);

    // Set by the opener; the variables belong to the current data set.
    tvariabele* meetvariabele = nullptr;
    tvariabele* groepvariabele1 = nullptr;
    tvariabele* groepvariabele2 = nullptr;

    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn2Click(int tag); // 1 histogram, 0 line diagram
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn10Click();
    void BitBtn9Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

    QPushButton *BitBtn7 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr,
                *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn10 = nullptr, *BitBtn9 = nullptr, *BitBtn8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;

private:
    // The window `soort` named `naam` on the measured variable, its request
    // completed by `vul`; nothing without the variable.
    void toon(const std::string& soort, const char* naam, const std::function<void(tvenstervraag&)>& vul = {});
    void splitsop(tvariabele* groep);
    // A copy of the measured variable's own classes, the variable as owner.
    std::unique_ptr<class tindeling> meetindeling();
};

// Registers the menu under its hand-over name.
void koppelanalysemenu();
// Tests take the shown menu here in place of the modal run.
extern std::function<void(Tanareactform& menu)> anareacttoon;
