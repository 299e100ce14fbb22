#pragma once
// The design of the data set as a whole: the grid in which all variables
// are named, commented, inserted, deleted, moved and redesigned ("Ontwerp
// van"), the variable output ("Uitvoer variabelen") and the file
// description ("Toelichting bij bestand").
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class TRVSpinEdit;
class TListGrid;
class tvariabele;
class tvarlist;

class TontwerpForm : public QDialog {
public:
    explicit TontwerpForm(QWidget* ouder = nullptr);
    ~TontwerpForm() override;

    // A copy of the data set's variables, each pointing back at its source;
    // edited in place. The caller takes it back after OK.
    std::unique_ptr<tvarlist> varlijst;
    // A variable was inserted, deleted, moved or changed in type.
    bool gewijzigd = false;
    bool zorovuze = false;  // the variable editor offers no class division

    QPushButton *Omhoog, *Omlaag, *Invoegen, *Verwijderen, *Uitvoer, *OKBtn, *CancelBtn, *HelpBtn;
    TListGrid* ListGrid1;
    QPushButton* Wijzig;

    void prepareform();
    void Omhoogclick(int richting);
    void Wijzigclick();
    void Uitvoerclick();
    tvariabele* geselecteerd() const;

    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void plaatswijzig();
    void zetlaatstekolom();
};

class Tprinteropzetform : public QDialog {
public:
    explicit Tprinteropzetform(QWidget* ouder = nullptr);

    const tvarlist* varlijst = nullptr;

    TRVSpinEdit* SpinEdit1;  // "van", used as typed
    TRVSpinEdit* SpinEdit2;  // "tot"
    QCheckBox* CheckBox1; // "Toelichting"
    QCheckBox* CheckBox3; // "Labels"
    QCheckBox* CheckBox4; // "Klassengrenzen"
    QButtonGroup* RadioGroup1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* Printerknop;

    void prepareform();
    // The lines as OK sends them, of the variables as the fields read.
    std::vector<std::string> afdrukken() const;
    // Nothing goes out when a field does not read as a variable's number or
    // "van" lies after "tot": one message, and the dialog stays.
    void OKBtnClick();
};

class Tuitlegform : public QDialog {
public:
    explicit Tuitlegform(QWidget* ouder = nullptr);
    QPlainTextEdit* Memo1;
    QPushButton *OKBtn, *CancelBtn, *HelpBtn, *Defaultknop;

    std::vector<std::string> regels() const;
    void zetregels(const std::vector<std::string>& r);
};
