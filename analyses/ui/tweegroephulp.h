#pragma once
// What the two-group, correlation and discriminant windows share: their
// text output (the text-output form first, then on OK its memo gets the
// lines and sends them) and the white boxes their results stand in.
#include <cstdint>
#include <string>
#include <vector>

#include "core/setup.h"

class QComboBox;
class QGroupBox;
class QTabWidget;
class QVBoxLayout;
class QLabel;
class QWidget;

// True when the user chose a destination and the lines went out.
bool tweegroepnaaruitvoer(const std::vector<std::string>& regels);

// A white group box with the caption, and a word-wrapped label filling it.
QGroupBox* tweegroepvak(QWidget* ouder, const std::string& titel);
QLabel* tweegroeplabel(QGroupBox* vak);

// The window's notebook: a tab set at the bottom, filling the layout.
QTabWidget* tweegroepnotitieboek(QWidget* ouder, QVBoxLayout* hoofd);

// A drop-down list of variables: filled from the candidates, the variable
// of an entry (none for -1), and the entry of a variable (-1 for none).
void tweegroepvullijst(QComboBox* lijst, const tkeuzelijst& kandidaten);
tvariabele* tweegroepgekozen(const QComboBox* lijst, int index);
int tweegroepindex(const QComboBox* lijst, const tvariabele* v);

// The shared two-variable picker in the mode again with its last contents;
// on OK the two variables. False on cancel.
bool tweegroepkiespaar(int32_t modus, tvariabele*& v1, tvariabele*& v2);
// The shared many-variable picker again with its last contents; on OK its
// chosen variables in order. False on cancel.
bool tweegroepkiesreeks(int help, const std::string& caption, int32_t minimum, std::vector<tvariabele*>& gekozen);
