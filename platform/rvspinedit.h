#pragma once
// A spin edit for a real number: the value stays between MinValue and
// MaxValue, the arrows (and the Up, Down, PageUp and PageDown keys and the
// wheel) step it by Increment, and the text shows it with Digits decimals.
// In whole-number mode (IntegerValue, the default) the value is a whole
// number and the text has no decimals.
//
// A value set by the program is clamped at once; a typed one is read as it
// is typed, so the owner sees what the user types, and judged when the
// field is left (or Enter is pressed): a text that is no number of the
// field (letters, a decimal sign in a whole-number field, a number outside
// the range, more decimals than the field shows) is refused with a Dutch
// message and the value from before the typing comes back, as it does for
// an emptied field. No typed character is dropped.
// Either a point or a comma may be typed as the decimal sign; the text is
// written with DecimalSeparator. The range holds only while MinValue and
// MaxValue differ; with both equal any value goes. valueChanged comes at
// every change of the value, typing included, and never when the value
// stays the same.
#include <QAbstractSpinBox>
#include <QString>

#include <optional>

#include "core/base/ext80.h"

class TRVSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TRVSpinEdit(QWidget* parent = nullptr);

    ext Value() const { return waarde_; }
    // A value that is not finite is ignored.
    void setValue(ext waarde);

    // Changing the range leaves the value as it is; the next set, step or
    // leaving of the field clamps it.
    ext MinValue() const { return minimum_; }
    void setMinValue(ext v);
    ext MaxValue() const { return maximum_; }
    void setMaxValue(ext v);
    ext Increment() const { return stap_; }
    void setIncrement(ext v);
    // Decimals shown in real mode, 0 to 18. While the user is typing the
    // text is left alone and takes the new count when the field is left.
    int Digits() const { return cijfers_; }
    void setDigits(int n);
    bool IntegerValue() const { return geheel_; }
    // On: the value is rounded to a whole number.
    void setIntegerValue(bool b);
    char DecimalSeparator() const { return teken_; }
    void setDecimalSeparator(char c);
    // Off: a typed value outside the range stays as typed when the field is
    // left, for an owner that refuses it with a message of its own rather
    // than see it become another number. The arrows keep to the range.
    bool KlemGetypt() const { return klemgetypt_; }
    void setKlemGetypt(bool b) { klemgetypt_ = b; }
    // On: the owner reads the typed text when it is used (a dialog's OK) and
    // refuses it there with its own message; leaving the field keeps any
    // text as typed and the field says nothing.
    bool Eigenoordeel() const { return eigenoordeel_; }
    void setEigenoordeel(bool b) { eigenoordeel_ = b; }

    // The value as the field writes it.
    QString tekstvan(ext waarde) const;
    // A typed text as a value: blanks are ignored, a point or a comma is the
    // decimal sign (none in whole-number mode), an exponent is allowed in
    // real mode. Empty when the text is no number.
    std::optional<ext> leestekst(const QString& tekst) const;
    // The line edit inside, for the typed text and for tests.
    QLineEdit* invoerveld() const { return lineEdit(); }
    // Between a key press and leaving the field: the text is the user's.
    bool wordtgetypt() const { return getypt_; }
    // False while the focus goes to a popup or another window: an owner's
    // own check of the value then waits, as the field's does.
    bool doordegebruikerverlaten() const { return !nietoordelen_; }

    void stepBy(int stappen) override;
    QValidator::State validate(QString& invoer, int& positie) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(ext waarde);

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    ext binnenbereik(ext v) const;
    ext metmodus(ext v) const;
    void zetintern(ext v, bool schrijftekst);
    void schrijftekst();
    void getypt(const QString& tekst);
    void verlaten();
    // Whether a typed value is one of the field's, as the field shows it.
    bool neemtaan(ext v) const;
    // A range end for a message, without trailing zeros.
    QString kortetekst(ext waarde) const;

    ext waarde_ = 0;
    ext minimum_ = 0;
    ext maximum_ = 0;
    ext stap_ = 1;
    int cijfers_ = 2;
    bool geheel_ = true;
    char teken_ = '.';
    bool getypt_ = false;
    bool klemgetypt_ = true;
    bool eigenoordeel_ = false;
    bool nietoordelen_ = false; // focus lost to a popup or another window
    ext voorgetypt_ = 0; // the value when the typing began
};

// A whole-number field from `van` to `tot` holding `waarde`.
TRVSpinEdit* maakgeheelveld(QWidget* ouder, int van, int tot, int waarde);
