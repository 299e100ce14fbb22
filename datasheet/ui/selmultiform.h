#pragma once
// The shared picker of items out of any list the caller supplies (the
// options of a multipoint value, the variables of a conversion): available
// items on the left, chosen ones on the right.
#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;

class Tselmultiform : public QDialog {
public:
    explicit Tselmultiform(QWidget* ouder = nullptr);

    QLabel* SrcLabel;  // "Items"
    QListWidget* SrcList;
    QLabel* DstLabel;  // "Selectie"
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // "&Help", no action
    QPushButton* BitBtn3;  // "Annuleren"

    int HelpContext = 0;
    // When set the moves do nothing: the lists are only shown.
    bool alleenlezen = false;

    void wis();
    void voegbrontoe(const std::string& tekst, void* object);
    void voegkeuzetoe(const std::string& tekst, void* object);
    // Shows or hides the four move buttons.
    void toonverplaatsknoppen(bool zichtbaar);

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void zetknoppen();

protected:
    void showEvent(QShowEvent* e) override;
};

Tselmultiform& selmultiform();
