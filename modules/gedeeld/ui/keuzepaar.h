#pragma once
// Two radio buttons on a bare panel of their own, for a choice that sits
// inside a group among other controls.
#include <Qt>

class QRadioButton;
class QWidget;

// `eerste` and `tweede` on a new panel of `ouder`, in a row or a column.
QWidget* maakkeuzepaar(QWidget* ouder, Qt::Orientation richting, const char* eerste, QRadioButton*& a,
                       const char* tweede, QRadioButton*& b);
