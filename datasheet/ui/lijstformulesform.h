#pragma once
// "Lijst van formules maken": a script of data-sheet commands, one a line,
// checked as a whole and applied to the current data set in one go, and
// kept as a plain text file.
#include <QDialog>
#include <QPointer>

#include "datasheet/script.h"
#include "datasheet/ui/formuletoetsenbord.h"

class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class tsetup;

class Tlijstformulesform : public QDialog {
public:
    explicit Tlijstformulesform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    tformulescript script;
    bool uitgevoerd = false;  // "Formules toepassen" ran the script

    QAction *Nieuw1, *Open1, *Opslaan1, *bewaarAls1, *Afdrukken1, *Hoofdmenu1;
    QToolButton *BitBtn6, *BitBtn4, *BitBtn1, *SpeedButton12, *Button4;
    QPlainTextEdit* Memo1;
    QPushButton* Button2;  // "Check formules"
    QPushButton* OKBtn;    // "Formules toepassen"
    QPushButton* CancelBtn;
    QPushButton* Button3;  // "Nieuwe variabele"
    QPushButton* BitBtn5;  // "Verwijderen records"
    QPushButton* BitBtn3;  // "Overzicht labels en variabelen"
    Tformuletoetsen* toetsen;
    QPointer<TtoonallForm> overzicht;

    // Fills the variable buttons.
    void prepareform();
    std::vector<std::string> regels() const;
    void zetregels(const std::vector<std::string>& regels);
    // A check of the whole script; a failure shows its warning.
    bool checkformules();
    void OKBtnClick();
    void Button3Click();
    void Button4Click();
    void BitBtn5Click();
    void BitBtn7Click();  // open
    bool BitBtn8Click();  // save
    bool bewaarAls1Click();
    // Before the script is emptied or replaced: a script with changes that
    // are on no disk asks to be saved. False when the user cancelled.
    bool vraagbewaren();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void voegin(const QString& t);
    bool bewaar(const std::string& naam);
};
