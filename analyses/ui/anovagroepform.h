#pragma once
// "Opsplitsen": how the observations of an analysis of variance fall into
// groups. It edits the division its caller hands it (the analysis's own
// grouping, never the data set's split): another grouping variable, a new
// class division of a non-categorical one, and the group names. Changes
// through "Variabele" and "Indeling" apply to the division at once; the
// typed names only on OK. The caller takes `indeling` back after OK.
#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class tindeling;
class tsetup;

inline constexpr int anovagroephelp = 1240;

class Tgroupform : public QDialog {
public:
    Tgroupform(QWidget* ouder, tsetup& setup, std::unique_ptr<tindeling> indeling);
    ~Tgroupform() override;

    // The division shown and edited; its variable is the grouping variable.
    std::unique_ptr<tindeling> indeling;

    QLabel* Label1;  // names the grouping variable
    QLabel* Label2;  // "Indeling"
    QTableWidget* StringGrid1;
    QPushButton* Button2;  // "Variabele"
    QPushButton* Button1;  // "Indeling"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    void prepareform();
    void Button2Click();
    void Button1Click();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    tsetup& setup_;
};

// Shows the dialog on `kopie` (a division linked to its variable); the
// division with the typed names after OK, null after Cancel.
std::unique_ptr<tindeling> anovakiesgroepering(QWidget* ouder, tsetup& setup, std::unique_ptr<tindeling> kopie);
