#pragma once
// The insert dialogs of choice tables: "Insert Multiple Choice" (a column or
// row of radio or check cells) and "Invoegen Multi MC" (a grid of radio
// cells, one row a question).
#include <QDialog>

#include "survey/designer/controldialogen.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TRVSpinEdit;

namespace enq {

class Tinsertmc : public QDialog {
public:
    explicit Tinsertmc(QWidget* ouder = nullptr);

    bool radiovraag = true; // radio cells; check cells when clear
    QLabel* aantallabel;
    TRVSpinEdit* SpinEdit1; // the number of choices, 1 to 100
    QGroupBox* RadioGroup1; // the two layouts
    QRadioButton* onderelkaarknop;
    QRadioButton* naastelkaarknop;
    QCheckBox* Verplicht;   // "Verplichte vraag"
    QLineEdit* Naam;
    QLineEdit* Toelichting;
    QPushButton* CancelBtn; // "Annuleer"
    QPushButton* OKBtn;
    QString nieuwemark;

    // Lays the dialog out for `radiovraag`.
    void prepareform();
    int aantalkeuzes() const;
    void zetaantalkeuzes(int n);
    // Whether the choices go under each other.
    bool onderelkaar() const;
    bool bevestig();
};

class Tinsertmultimc : public QDialog {
public:
    explicit Tinsertmultimc(QWidget* ouder = nullptr);

    TRVSpinEdit* aantalkeuzes; // "Aantal  keuzerondjes", 1 to 100
    TRVSpinEdit* aantalvragen; // "Aantal  vragen", 1 to 100
    TRVSpinEdit* breedte1;     // "Breedte eerste kolom", 1 to 1000
    TRVSpinEdit* breedte2;     // "Breedte andere kolommen", 10 to 300
    QCheckBox* Verplicht;     // "Verplichte vraag"
    QScrollArea* schuifvlak;
    QWidget* PaintBox1;       // the preview
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    // The preview's measures for the present counts.
    tmultimcvoorbeeld voorbeeld() const;
    void tekenvoorbeeld(QPainter& p) const;
    void werkvoorbeeldbij();
};

class Tenqwebform : public QDialog {
public:
    explicit Tenqwebform(QWidget* ouder = nullptr);

    QLineEdit* mapveld;       // "Map voor webversie"
    QPushButton* bladerknop;
    QPushButton* maakknop;    // "Maak directory"
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

    void maakdirectory();
};

} // namespace enq
