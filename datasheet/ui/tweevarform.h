#pragma once
// The shared picker of two variables in two named roles (row and column,
// horizontal and vertical ...). The last pair is remembered and offered
// again, as long as it still belongs to the current data set.
#include <QDialog>

#include <cstdint>

#include "core/setup.h"

class QLabel;
class QListWidget;
class QPushButton;

class Ttweevarform : public QDialog {
public:
    explicit Ttweevarform(QWidget* ouder = nullptr);

    QLabel* Label5;  // "Variabelen"
    QListWidget* ListBox1;
    QLabel* Label8;  // comment of the last clicked candidate
    QLabel* Label6;  // title of role 1
    QPushButton* IncludeBtn;
    QLabel* Label1;  // name in role 1
    QLabel* Label2;  // its comment
    QLabel* Label7;  // title of role 2
    QPushButton* SpeedButton2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

    int HelpContext = 0;
    tvariabele* variabele1 = nullptr;  // not owned
    tvariabele* variabele2 = nullptr;
    // The kind of request, 1 to 5; it sets the captions and the help context.
    int32_t modus = 0;

    void vul(const tkeuzelijst& kandidaten);
    void zetmodus();
    void ververs();
    void IncludeBtnClick();
    void SpeedButton2Click();
    void ListBox1DblClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
};

Ttweevarform& tweevarform();
