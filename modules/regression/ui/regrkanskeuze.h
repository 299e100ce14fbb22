#pragma once
// The probability the scatter-plot and tests windows ask for their bands
// and intervals.
class QComboBox;

// Six levels from 0.80 to 0.9999, 0.95 chosen; another may be typed but is
// not added to the list.
QComboBox* regrkanskeuze();
