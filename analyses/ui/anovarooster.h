#pragma once
// What the analysis-of-variance windows share: a grid that shows a result
// table, the result table as the output's table, and a result list sent to
// the rich-text output window.
#include <QImage>

#include <functional>

#include "analyses/uitslagtekst.h"

class QTableWidget;
class QWidget;
class ttabel;

// A read-only grid with the table's cells; row 0 is the header row (bold on
// the button face), and with `kopkolom` column 0 too. Column widths in
// pixels where given, else fitted to the texts.
QTableWidget* anovamaakrooster(QWidget* ouder);
void anovavulrooster(QTableWidget* rooster, const tuitslagtabel& t, bool kopkolom = false,
                     const std::vector<int>& breedtes = {});

// The result table as a table of the output layer, lines between all cells.
ttabel anovanaarttabel(const tuitslagtabel& t);

// Sends the list to the rich-text output window and shows it: runs of lines
// as one list, each table as a real table, each picture as `plaatje` draws it.
void anovazenduitslag(const tuitslaglijst& lijst, const std::function<QImage(int nummer)>& plaatje);
