#pragma once
// The shared picker of two variables in two named roles (row and column,
// horizontal and vertical ...). The last pair is remembered by name and
// offered again, as long as the current data set (same file) has those names.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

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
    // The pair of this use, read by the caller straight after closing; the
    // next use finds it again by name (a caller's own pair: zetpaar).
    tvariabele* variabele1 = nullptr;  // not owned
    tvariabele* variabele2 = nullptr;
    // The kind of request, 1 to 5; it sets the captions and the help context.
    int32_t modus = 0;

    void vul(const tkeuzelijst& kandidaten);
    void zetpaar(tvariabele* v1, tvariabele* v2);
    // Empties the list, keeping the names only (done on closing).
    void leeg();
    void zetmodus();
    void ververs();
    void IncludeBtnClick();
    void SpeedButton2Click();
    void ListBox1DblClick();
    void OKBtnClick();

    std::vector<std::string> kandidaatnamen;  // kept by leeg()
    std::string naam1, naam2, bestandsnaam;
    bool lijstgesloten = false;  // the list emptied by leeg() and not filled since
    bool paargesloten = false;  // the pair left from a closed use

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void neempaarterug();
};

Ttweevarform& tweevarform();
