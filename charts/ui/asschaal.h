#pragma once
// The axis-scale dialog behind "Verander" of the axes page: the maximum,
// the minimum and the step of one axis, each automatic or typed in.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Tschalen : public QDialog {
public:
    explicit Tschalen(QWidget* ouder = nullptr);

    // The values being edited.
    double maximum = 0;
    double minimum = 0;
    double toename = 0;

    QCheckBox* CBAutomatics;  // "Automatisch"
    QCheckBox* CBAutoMax;     // "Auto" of the maximum
    QCheckBox* CBAutoMin;
    QCheckBox* CBautoinc;
    QLineEdit* Edit1;  // maximum
    QLineEdit* Edit2;  // minimum
    QLineEdit* Edit3;  // step
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // "Automatisch" ticked: the three boxes ticked and disabled, the edits
    // empty; unticked: the boxes enabled again.
    void pasautomatischtoe();
    // OK takes the typed values only when each reads and they make a scale;
    // otherwise one Dutch message and the dialog stays.
    void done(int r) override;

private:
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void leesin(QLineEdit* edit, QCheckBox* auto_, double& waarde);
};
