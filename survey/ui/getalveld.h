#pragma once
// The spin fields of the survey's dialogs are used as they read: a text that
// is no whole number of the field's range is refused with a message.
class QSpinBox;
class QString;

namespace enq {

// True when the field's text is a whole number in its range (the field then
// holds it); otherwise a Dutch message names the field and its range, the
// field takes the focus, and false.
bool getalveldleest(QSpinBox& veld, const QString& naam);

} // namespace enq
