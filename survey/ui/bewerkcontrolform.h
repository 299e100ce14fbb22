#pragma once
// "Bewerken object": the dialog that edits one answer control of a survey
// page, and its "Lay-out object" dialog.
#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/richtext/documentobject.h"
#include "survey/designer/controldialogen.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TRVSpinEdit;
class QStackedWidget;

namespace enq {

class Tafmetingenform : public QDialog {
public:
    explicit Tafmetingenform(QWidget* ouder = nullptr);

    QComboBox* uitlijnen;    // "onderkant", "midden"
    TRVSpinEdit* verschuiven; // -500 to 500
    QComboBox* eenheid;      // "procenten", "pixels"
    TRVSpinEdit* breedte;     // 1 to 500
    TRVSpinEdit* hoogte;
    QPushButton* fontknop;   // "Font"
    QPushButton* kleurknop;  // "Kleur"
    QCheckBox* standaard;    // "Default": the font of later controls
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    QFont font;
    QColor kleur;

    void zetopmaak(const tobjectopmaak& m);
    // The five layout values with the font and colour.
    tobjectopmaak opmaak() const;
};

class Tbewerkcontrolform : public QDialog {
public:
    explicit Tbewerkcontrolform(QWidget* ouder = nullptr);

    QStackedWidget* PageControl1;
    QLabel* titel;                // the page's title
    QButtonGroup* Type;           // "Tekst", "Geheel getal", "Kommagetal"
    TRVSpinEdit* Minimum;
    TRVSpinEdit* Maximum;
    QSlider* voorbeeld;           // the sample slider
    QPlainTextEdit* Memo1;        // a list's items, one a line
    QCheckBox* Verplicht;         // "Verplichte vraag"
    QGroupBox* NaamGroep;         // "Naam vraag"
    QLineEdit* Naam;
    QLineEdit* Toelichting;
    QPushButton* LayoutBtn;       // "Lay-out object"
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

    tdocumentobject control;
    int uitlijning = 0;
    long double verschuiving = 0;
    int verschuivingpixels = 0;
    long double breedte = 100, hoogte = 24;
    QString nieuwemark;
    QFont font;   // what the font and colour dialogs hold while this one is open
    QColor kleur;
    // The survey's font of later controls, set when the layout dialog's
    // "Default" box is checked; may be null.
    tenqfont* controlfont = nullptr;

    // Takes the control, its layout and its item's text tag.
    bool SetItem(const tdocumentobject& o, const tobjectopmaak& m, const QString& tag);
    // After OK: the control as the dialog leaves it (its colour, its list
    // or bounds, the new mark as hint and tag) and its layout, rounded.
    void GetItem(tdocumentobject& o, tobjectopmaak& m) const;

    int pagina() const;
    void werkokbij();
    void grenzengewijzigd();
    void LayoutBtnClick();
    // OK: refuses a name that cannot go into a mark, else composes it.
    bool bevestig();
};

} // namespace enq
