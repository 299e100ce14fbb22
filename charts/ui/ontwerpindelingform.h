#pragma once
// "Ontwerp klassenindeling": one class division of a numeric variable,
// either equal-width classes (number, start, width) or classes between
// freely typed boundaries. It edits the copy its caller hands it in
// `indeling`, live; the caller keeps the result or discards it.
//
// Calling protocol: create the form, set `indeling` to a copy of the
// division whose variable is the variable shown (point that variable's
// `origineel` at the data-set variable, or at itself, so the form finds the
// values to compute classes from), prepareform, exec; on OK take `indeling`
// (and, with "Indeling meenemen" ticked, give the data-set variable a copy).
#include <QDialog>

#include <memory>

#include "charts/indelingstekst.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRVSpinEdit;
class QTabWidget;
class QToolButton;
class TListGrid;

class Tontwerpindelingsform : public QDialog {
public:
    explicit Tontwerpindelingsform(QWidget* ouder = nullptr);
    ~Tontwerpindelingsform() override;

    // The division edited; freed with the form unless the caller takes it.
    std::unique_ptr<tindeling> indeling;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // "Gelijke breedte"
    QWidget* TabSheet2;  // "Ongelijke breedte"
    TRVSpinEdit* LMDSpinEdit1;  // "Aantal klassen", used as typed
    QLineEdit* Edit3;  // start
    QLineEdit* Edit4;  // width
    QLabel* Label13;
    TListGrid* ListGrid3;
    QCheckBox* CheckBox1;  // "Indeling meenemen"
    QToolButton* BitBtn1;  // empties the boundaries
    QGroupBox* GroupBox3;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label17;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tfreerecords grenzen;

    void prepareform();
    std::string geefintervaltekst() const;
    bool vrijepaginaactief() const;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zetlabel13();
    void aantalgewijzigd();
    void getalgewijzigd(QLineEdit* edit, bool start);
    // Reads the edit as leaving it does: a text that is no number, or a
    // width that is not above 0, is said once and keeps the focus there.
    bool controleeredit(QLineEdit* edit, bool start);
    // OK: both edits as above, and a start without a width or a width
    // without a start is refused (both empty lets the division find them).
    bool controleervelden();
    void weiger(QLineEdit* edit, const std::string& melding);
    void zetknoppen();
    bool vullen_ = false;
    bool meldt_ = false;  // a refusal is on the screen: leaving the edit for it checks nothing
};

// Shows the form on a working copy for the variable design dialogs; the
// edited division on OK, null on Cancel.
std::unique_ptr<tindeling> ontwerpklassenindeling(QWidget* ouder, std::unique_ptr<tindeling> kopie,
                                                  bool meenemenverbergen);

// Wires the form into the data sheet's variable design dialogs.
void koppelontwerpindeling();
