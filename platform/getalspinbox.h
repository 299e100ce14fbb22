#pragma once
// Spin boxes for whole and real numbers that use no number but the one
// typed. While the user types, the text is the user's: no character is
// dropped. When the field is left, Enter is pressed or an arrow would step
// from a typed text, a text that is no number of the field (letters,
// "1x5", a decimal sign in a whole-number field, more decimals than a real
// field holds, a number outside the range) is refused with a Dutch message
// and the value in force comes back, as it does for an emptied field. A
// real field takes a point or a comma as the decimal sign, whatever
// the locale, and writes the system's. Range, step, prefix, suffix, the
// special value text and the signals are those of QSpinBox and
// QDoubleSpinBox.
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>

#include <optional>
#include <string>

#include "core/base/ext80.h"

// A typed number as the number fields read it: blanks are ignored, a point
// or a comma is the decimal sign (none in a whole-number field) and a real
// may have an exponent. Empty when the text is no number.
std::optional<ext> leesgetalveldtekst(const QString& tekst, bool geheel);

// What a number field says when it refuses `tekst` (empty: nothing was
// filled in): the range from `van` to
// `tot` (none when both are empty) and, for `decimalen` of 0 or more, the
// decimals a real field holds.
std::string getalveldweigering(const QString& tekst, bool geheel, const QString& van, const QString& tot,
                               int decimalen = -1);

// Whether a field that lost the focus was left by the user. A popup menu or
// another window taking the focus is not leaving it: a message box shown
// then would pop up over that window, or close the popup before its loop
// runs (which then waits for ever).
bool getalveldverlaten(Qt::FocusReason reden);

class tgeheelspinbox : public QSpinBox {
public:
    explicit tgeheelspinbox(QWidget* ouder = nullptr);

    // A field that also takes a typed real: its rounded value (halves to
    // even) within the range is taken, and when it differs from the number
    // typed the field says so.
    void zetneemtafgerond(bool aan) { afgerond_ = aan; }

    QValidator::State validate(QString& tekst, int& pos) const override;
    void fixup(QString& tekst) const override;
    void stepBy(int stappen) override;

protected:
    int valueFromText(const QString& tekst) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // The whole number the text stands for, rounded when the field takes
    // reals; empty when it stands for none.
    std::optional<ext> gelezen(const QString& tekst) const;
    // False, after the message, when the text was refused.
    bool controleer();
    bool meldt_ = false;
    bool afgerond_ = false;
    // The value when the typing began: a refused text brings it back, not
    // what a part of the text gave while it was typed.
    std::optional<int> voorgetypt_;
};

class treeelspinbox : public QDoubleSpinBox {
public:
    explicit treeelspinbox(QWidget* ouder = nullptr);

    QValidator::State validate(QString& tekst, int& pos) const override;
    void fixup(QString& tekst) const override;
    void stepBy(int stappen) override;
    QString textFromValue(double waarde) const override;
    double valueFromText(const QString& tekst) const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool controleer();
    bool meldt_ = false;
    std::optional<double> voorgetypt_;
};
