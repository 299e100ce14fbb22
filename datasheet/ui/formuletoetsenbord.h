#pragma once
// The formula keypad of the formula filter, the formula editor and the
// script window: a button per offered variable with a scroll bar, the
// function menu, operator and digit buttons; and the overview window of the
// variables and their labels that the three dialogs show beside themselves.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class tsetup;
class tvariabele;

enum class ttoetsensoort {
    filter,   // 8 variable buttons, digits, operators with the relations, " AND " " OR "
    formule,  // 7 variable buttons, digits, operators without relations, " AND " " OR "
    script,   // 12 variable buttons, no digits or operators, "AND" "OR"
};

class Tformuletoetsen : public QWidget {
public:
    explicit Tformuletoetsen(ttoetsensoort soort, QWidget* ouder = nullptr);

    // Puts a text at the caret of the caller's formula field.
    std::function<void(const QString&)> voegin;

    // The buttons for the data set's decimal, integer and categorical
    // variables and the record number (`filllistbox`).
    void vul(const tsetup& d);
    const std::vector<tvariabele*>& aangeboden() const { return aangeboden_; }

    std::vector<QPushButton*> variabeleknoppen;
    QScrollBar* ScrollBar1;
    QPushButton* Specialefuncties;
    QMenu* Functiemenu;
    std::vector<QPushButton*> cijferknoppen;
    std::vector<QPushButton*> operatorknoppen;

private:
    void toon(int positie);
    void maakfunctiemenu(bool metspaties);
    std::vector<tvariabele*> aangeboden_;
    int knopbreedte_ = 170;
};

// "Overzicht": the offered variables with their comments, and under each
// variable that shows labels its labels. Stays on top; closing it frees it.
class TtoonallForm : public QWidget {
public:
    explicit TtoonallForm(QWidget* ouder = nullptr);
    QTreeWidget* TreeView1;
    void vul(const std::vector<tvariabele*>& aangeboden);
};

// Opens the overview in `plek` unless one is open there already.
void toonoverzicht(QPointer<TtoonallForm>& plek, QWidget* ouder, const std::vector<tvariabele*>& aangeboden);
