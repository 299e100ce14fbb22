#pragma once
// The about box of the start menu's Info button.
#include <QDialog>

class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QPushButton* OKButton = nullptr;
    void OKButtonClick();
};
