#pragma once
// The number fields of the survey's dialogs: the program's own spin edit in
// whole-number mode (maakgeheelveld), which says at once what it takes (a
// letter gives a tip) and is used as it reads: a text that is no whole
// number of the field's range is refused with a message when the dialog
// would use it.
class QString;
class QWidget;
class TRVSpinEdit;

namespace enq {

// The field's value as a whole number.
int getalveldwaarde(const TRVSpinEdit& veld);

// True when the field's text is a whole number in its range (the field then
// holds it); otherwise a Dutch message names the field and its range, the
// field takes the focus, and false.
bool getalveldleest(TRVSpinEdit& veld, const QString& naam);

} // namespace enq
