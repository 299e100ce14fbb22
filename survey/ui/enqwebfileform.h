#pragma once
// "Importeren data": the responses collected by the web version, from the
// survey's site or from a local copy, appended to the survey's data set;
// and "Koppelen data enquetes": the records of another survey file of the
// same design.
#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace enq {

class tenquete;

class Tenqwebfileform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqwebfileform(QWidget* ouder = nullptr);

    tenquete* enquete = nullptr;
    QRadioButton* RadioButton1; // "Bestand op web"
    QRadioButton* RadioButton2; // "Lokaal bestand"
    QLineEdit* Edit1;           // "Naam website"
    QLineEdit* FilenameEdit1;   // "Naam bestand"
    QPushButton* bladerButton;
    QCheckBox* CheckBox1;       // "Verwijder oude gegevens"
    QPushButton* OKButton;
    QPushButton* annuleerButton;

    // The import; the dialog closes only when the source could be read.
    void OKButtonClick();

private:
    void zetbronnen();
};

class Tenqkoppelform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqkoppelform(QWidget* ouder = nullptr);
    ~Tenqkoppelform() override;

    tenquete* enquete = nullptr;           // the survey that receives
    std::unique_ptr<tenquete> andere;      // the one loaded from the field
    QLineEdit* FilenameEdit1;
    QPushButton* bladerButton;
    QPushButton* OKButton;

    // Loads the file of the field; OK only for a survey of the same design.
    void bestandgewijzigd();
    void OKButtonClick();
};

// The runner's two commands.
void toonwebimport(QWidget* ouder, tenquete& e);
void toonkoppelen(QWidget* ouder, tenquete& e);

} // namespace enq
