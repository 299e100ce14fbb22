#pragma once
// What the analysis-of-variance windows share: a grid that shows a result
// table, the result table as the output's table, and a result list sent to
// the rich-text output window.
#include <QImage>

#include <functional>

#include "analyses/uitslagtekst.h"

class QBoxLayout;
class QComboBox;
class QDialog;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class ttabel;
struct tkeuze;
class tvariabele;

// A drop-down list of variables: filled with the candidates, the variable
// of the chosen entry (null without one), and selecting a variable's entry
// (none when it is not there).
void anovavullijst(QComboBox* lijst, const std::vector<tkeuze>& kandidaten);
tvariabele* anovagekozen(const QComboBox* lijst);
void anovaselecteer(QComboBox* lijst, const tvariabele* v);
// The bottom row of buttons, 90 x 27 each, centred.
QBoxLayout* anovaknoppenrij(std::initializer_list<QPushButton*> knoppen);
// The window's layout: the pages above the row of "&Uitvoer", "Help" and
// "&Sluiten"; the first two do `uitvoer` and `help`, the last accepts.
struct tanovaknoppen {
    QPushButton* uitvoer;
    QPushButton* help;
    QPushButton* sluiten;
};
tanovaknoppen maakanovaonderkant(QDialog* venster, QTabWidget* paginas, const std::function<void()>& uitvoer,
                                 const std::function<void()>& help);

// A read-only grid with the table's cells; row 0 is the header row (bold on
// the button face), and with `kopkolom` column 0 too. Column widths in
// pixels where given, else fitted to the texts.
QTableWidget* anovamaakrooster(QWidget* ouder);
void anovavulrooster(QTableWidget* rooster, const tuitslagtabel& t, bool kopkolom = false,
                     const std::vector<int>& breedtes = {});

// The table with the data cells (below the header row) of the given
// columns right-aligned, as numbers stand in a grid; -1 for every column from 1 on.
tuitslagtabel anovarechts(tuitslagtabel t, std::initializer_list<int> kolommen);
// Every cell centred (the Levene grids).
tuitslagtabel anovamidden(tuitslagtabel t);

// The result table as a table of the output layer, lines between all cells.
ttabel anovanaarttabel(const tuitslagtabel& t);

// Sends the list to the rich-text output window and shows it: runs of lines
// as one list, each table as a real table, each picture as `plaatje` draws it.
void anovazenduitslag(const tuitslaglijst& lijst, const std::function<QImage(int nummer)>& plaatje);
