#pragma once
// The output paths shared by the regression, control-chart and time-series
// windows: an analysis's table as the output layer's table, text through
// the text-output form, and a picture to the picture output or Word.
#include <string>
#include <vector>

#include "analyses/tabelopmaak.h"
#include "output/ttabel.h"

class QImage;
class QWidget;

// The text-output form; on OK the lines go to the chosen destination. False on "Annuleren".
bool regrtekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels);
// Lines and tables: on paper the tables one under the other (through the
// print gate), in a file or on the clipboard the lines, in Word the lead
// lines and real tables.
bool regrtabeluitvoer(QWidget* ouder, const std::vector<std::string>& kop, std::vector<ttabel>& tabellen,
                      const std::vector<std::string>& regels);
void regrplaatjeuitvoer(QWidget* ouder, const QImage& plaatje, bool naarword);
