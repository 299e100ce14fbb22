#pragma once
// Building blocks of the settings editor's pages: groups of check boxes,
// pairs of radio buttons and spin edits, each bound to its option as it is made.
#include <QString>
#include <initializer_list>
#include <vector>

#include "shell/settings/ui/instelbinding.h"

class QCheckBox;
class QGroupBox;
class QGridLayout;
class QRadioButton;
class QSpinBox;
class QWidget;

struct tvinkitem {
    const char* tekst;
    bool tinstelobject::* veld;  // nullptr: the item stands for no option
};

// A check box; without an option it is shown ticked and greyed out, so that
// nobody expects a change of it to be kept.
QCheckBox* maakvinkje(tinstelbindingen& b, const QString& groep, const char* tekst, bool tinstelobject::* veld);

// A titled group of check boxes in `kolommen` columns, filled column by column.
QGroupBox* vinkgroep(tinstelbindingen& b, const QString& titel, std::initializer_list<tvinkitem> items,
                     int kolommen = 1);

// A titled group of two radio buttons for a switch; `waar` is 0 when the
// first button stands for true, 1 when the second does.
QGroupBox* keuzegroep(tinstelbindingen& b, const QString& titel, const char* eerste, const char* tweede,
                      bool tinstelobject::* veld, int waar);

// Two radio buttons made exclusive of each other alone, for a switch.
void keuzepaar(tinstelbindingen& b, const QString& groep, QRadioButton* waar, QRadioButton* onwaar,
               bool tinstelobject::* veld);

// A spin edit bound to an integer option.
QSpinBox* maakspin(tinstelbindingen& b, const QString& naam, int minimum, int maximum, int32_t tinstelobject::* veld);

// A label and a widget on one row of a grid.
void rij(QGridLayout* rooster, int r, const QString& label, QWidget* w, int kolom = 0);

// A group box with a grid inside.
QGroupBox* roostergroep(const QString& titel, QGridLayout*& rooster);

// A page of columns of groups, each column packed to the top and the
// columns to the left, so groups keep their natural size.
QWidget* kolompagina(const std::vector<std::vector<QWidget*>>& kolommen);

// Collects the groups of such a page column by column.
class tkolommen {
public:
    void zet(QWidget* w, int kolom);
    QWidget* pagina() const { return kolompagina(lijst); }

private:
    std::vector<std::vector<QWidget*>> lijst;
};
