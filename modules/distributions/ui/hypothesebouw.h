#pragma once
// The controls the pages of the hypothesis-test window are built from: the
// radio groups "Toets" and "Tekenen", the short number fields, the count
// fields, the verdict label, the worked-conclusion button and the small
// boxes that draw a formula caption.
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "modules/distributions/ui/titelpaneel.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;
class TRVSpinEdit;
class tgrafiekvlak;

// The width of "WWWWW" in the widget's font: room beside a chart's
// vertical axis for its title.
int vijfwbreedte(const QWidget* w);

// A group box of radio buttons, numbered from 0, with `start` checked; `bij`
// runs whenever an item becomes checked, also when set in code.
QButtonGroup* maakradiogroep(QWidget* ouder, QBoxLayout* rij, const char* naam, const char* titel,
                             std::initializer_list<const char*> items, int start, std::function<void()> bij);
// The side of the test ("Linkszijdig", "Rechtszijdig", "Tweezijdig") and
// what is coloured ("Overschrijdingskans", "Kritiek Gebied").
QButtonGroup* maaktoetsgroep(QWidget* ouder, QBoxLayout* rij, const char* naam, int start, std::function<void()> bij);
QButtonGroup* maaktekengroep(QWidget* ouder, QBoxLayout* rij, const char* naam, std::function<void()> bij);
int gekozen(const QButtonGroup* groep);

// A number field 57 pixels wide whose every change runs `bij`.
QLineEdit* maakgetalveld(QWidget* ouder, const char* naam, const QString& tekst, std::function<void()> bij);

// A whole-number spin field from `laag` to `hoog`. `bij` runs at every
// change of its value and at every edit of its text, once per change.
TRVSpinEdit* maakaantalveld(QWidget* ouder, const char* naam, int laag, int hoog, int start, std::function<void()> bij);
// The whole number the field's text holds, as typed; false for a text that
// is no whole number or lies outside the field's range.
bool spingeheel(const TRVSpinEdit* veld, int32_t& waarde);
// The refusal of such a text: "Kies een geheel getal van 2 tot en met 10000".
std::string spinweigering(const TRVSpinEdit* veld);
bool spinleeg(const TRVSpinEdit* veld);
// Whether a count drawn with still stands: the field holds it, or no whole
// number of its range at all.
bool aantalstaat(const TRVSpinEdit* veld, int32_t n);
// The number the field's text holds as typed (a field keeps its last value
// while its text is empty or half typed); not a number when it holds none.
ext spinwaarde(const TRVSpinEdit* veld);

// The width of each page's group "Resultaat": the panel beside it keeps
// its place when a refusal empties the texts.
inline constexpr int hbresultaatbreedte = 585;

// "Significant" on red or "Niet significant" on lime, in blue letters.
QLabel* maakuitspraaklabel(QWidget* ouder, const char* naam);
void kleuruitspraak(QLabel* label, bool verworpen);
// "Uitgewerkte" and "Conclusie" on two lines.
QPushButton* maakconclusieknop(QWidget* ouder, const char* naam);

// The group "Resultaat" of a page, added to `rij`: `bovenste` fills its
// first row, then come the verdict's sentence and word in the second row
// and the worked-conclusion button beside both, which runs `conclusie`.
// `naam` may be null: the group then has no object name.
struct tresultaatvak {
    QGroupBox* groep = nullptr;
    QGridLayout* rooster = nullptr;
    QLabel* zin = nullptr;
    QLabel* woord = nullptr;
    QPushButton* knop = nullptr;
};
tresultaatvak maakresultaatvak(QWidget* ouder, QBoxLayout* rij, const char* naam, const char* zin, const char* woord,
                               const char* knop, const std::function<void(QGroupBox*, QGridLayout*)>& bovenste,
                               std::function<void()> conclusie);

// The group "Steekproef", named `naam` when it is given.
QGroupBox* maaksteekproefvak(QWidget* ouder, const char* naam);

// The subject's field, 140 pixels wide; `maakonderwerpkolom` puts it under
// the label "Onderwerp" in a column of its own in `rij`.
QLineEdit* maakonderwerpveld(QWidget* ouder, const char* naam);
QLineEdit* maakonderwerpkolom(QWidget* ouder, QBoxLayout* rij, const char* naam);

// "Normale benadering" with the two hidden labels of the approximation's
// mean and standard deviation under it, as a column in `rij`.
struct tbenaderingvak {
    QCheckBox* keuze = nullptr;
    QLabel* gemiddelde = nullptr;
    QLabel* standaarddeviatie = nullptr;
};
tbenaderingvak maakbenaderingvak(QWidget* ouder, QBoxLayout* rij, const char* keuze, const char* gemiddelde,
                                 const char* standaarddeviatie);

// A box that draws a formula caption from `tekst` at y = 2 on the window's
// background: from x = 0, or with `rechtsmaat` ending that text's width
// and 2 pixels before the right edge.
tgrafiekvlak* maakformulevak(QWidget* ouder, const char* naam, int breedte, int hoogte, const char* rechtsmaat,
                             std::function<std::string()> tekst);
