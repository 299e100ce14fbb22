#pragma once
// The column most module windows stand in: their panels from the top, each
// at its own height, and the part that takes the rest of the window.
#include <vector>

class QWidget;

// `delen` from the top of `venster`, without margins or spacing, and
// `midden` under them, stretched.
void maakvensterkolom(QWidget* venster, const std::vector<QWidget*>& delen, QWidget* midden);
