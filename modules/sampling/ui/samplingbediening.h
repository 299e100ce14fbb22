#pragma once
// Controls the sampling windows make alike: the spin edits of their
// parameters, the right-aligned value labels of their statistics and the
// buttons of their tool bars.
#include <cstdint>

#include <QString>
#include <QStyle>

#include "core/base/ext80.h"

class QLabel;
class QLayout;
class QSpinBox;
class QToolButton;
class QWidget;
class TRVSpinEdit;

// A spin edit in the system's decimal separator: whole numbers, or two decimals.
TRVSpinEdit* samplingspin(QWidget* ouder, const char* naam, ext min, ext max, ext stap, bool geheel);
// A spin edit's value as a whole number, half to even; a typed value far out
// of range is kept within reach of an integer first.
int32_t samplinggeheel(const TRVSpinEdit* e);
QLabel* samplingwaarde(QWidget* ouder, const char* naam, const QString& tekst = QStringLiteral(".."));
// A flat tool button with text beside its icon, added to the bar.
QToolButton* samplingknop(QWidget* ouder, QLayout* balk, const char* naam, const char* tekst, const char* hint,
                          QStyle::StandardPixmap icoon);

// A whole number typed below the spin box's minimum (say 0 where at least 1
// is meant) is taken as the minimum when Enter is pressed or the box is
// left, with `melding`; the box would otherwise put its old value back.
void samplingtenminste(QSpinBox* s, const char* melding);
