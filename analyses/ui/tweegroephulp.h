#pragma once
// What the two-group, correlation and discriminant windows share: their
// text output (the text-output form first, then on OK its memo gets the
// lines and sends them) and the white boxes their results stand in.
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

// True when the user chose a destination and the lines went out.
bool tweegroepnaaruitvoer(const std::vector<std::string>& regels);

// A white group box with the caption, and a word-wrapped label filling it.
QGroupBox* tweegroepvak(QWidget* ouder, const std::string& titel);
QLabel* tweegroeplabel(QGroupBox* vak);
