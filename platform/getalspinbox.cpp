/*
 * Two spin boxes share one way of reading typed numbers, leesgetalveldtekst, and one refusal text,
 * getalveldweigering. While the user types, validate marks unfit text as intermediate, so it stays
 * on screen. Leaving the field, Enter and stepping go through controleer, which accepts the text
 * or shows a message and restores the value saved at the first edit. A flag keeps controleer from
 * starting again while its own message is open.
 */
#include "platform/getalspinbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <climits>
#include <cmath>

#include "platform/taal.h"

namespace {

const QRegularExpression& gsb_geheelvorm()
{
    static const QRegularExpression r(QStringLiteral("^[+-]?[0-9]+$"));
    return r;
}

const QRegularExpression& gsb_reeelvorm()
{
    // Digits may be missing on one side of the decimal sign but not on both: "5.", ",5" and "1e-3"
    // match, a lone "." does not.
    static const QRegularExpression r(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    return r;
}

// The text without the field's prefix and suffix and the blanks around it.
QString gsb_kaal(const QString& tekst, const QString& voor, const QString& na)
{
    // Prefix and suffix are compared without their own blanks, so with the suffix " mm" both
    // "12mm" and "12 mm" leave "12".
    QString t = tekst.trimmed();
    if (!voor.trimmed().isEmpty() && t.startsWith(voor.trimmed()))
        t.remove(0, voor.trimmed().size());
    if (!na.trimmed().isEmpty() && t.endsWith(na.trimmed()))
        t.chop(na.trimmed().size());
    return t.trimmed();
}

QChar gsb_systeemteken()
{
    return QLocale::system().decimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

// A real as the range of a message writes it: no trailing zeros.
QString gsb_kort(double x)
{
    QString t = QString::number(x, 'g', 15);
    if (gsb_systeemteken() == QLatin1Char(','))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// Whether `v` keeps its value with `decimalen` decimals.
bool gsb_pastindecimalen(double v, int decimalen)
{
    // The value is rounded through text and compared with a relative margin that absorbs binary
    // rounding. With one decimal 1.25 ends up 0.05 away and fails; with two it comes back
    // unchanged.
    const double r = QString::number(v, 'f', decimalen).toDouble();
    return std::abs(r - v) <= std::abs(v) * 1e-13;
}

} // namespace

// Blanks go first, wherever they stand, so "1 000" reads as 1000. The pattern then decides which
// texts count as numbers, and only after that is the comma turned into the point that from_chars
// expects, whatever the locale.
std::optional<ext> leesgetalveldtekst(const QString& tekst, bool geheel)
{
    QString t;
    t.reserve(tekst.size());
    for (const QChar c : tekst)
        if (!c.isSpace())
            t += c;
    if (!(geheel ? gsb_geheelvorm() : gsb_reeelvorm()).match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // from_chars takes a leading minus but no plus.
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const QByteArray b = t.toLatin1();
    ext v = 0;
    const auto [eind, fout] = std::from_chars(b.data(), b.data() + b.size(), v);
    // A number too large for the type is refused like any other unreadable text, so callers never
    // get an infinity.
    if (fout != std::errc() || eind != b.data() + b.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string getalveldweigering(const QString& tekst, bool geheel, const QString& van, const QString& tot,
                               int decimalen)
{
    // Built up piece by piece: "abc" in a whole-number field from 1 to 10 gives "abc" in quotes,
    // then "past hier niet. Geef een geheel getal van 1 tot en met 10."
    QString m = (tekst.trimmed().isEmpty() ? QStringLiteral("Er is geen getal ingevuld.")
                                           : QStringLiteral("\"%1\" past hier niet.").arg(tekst.trimmed())) +
                QStringLiteral(" Geef een %1getal").arg(geheel ? QStringLiteral("geheel ") : QString());
    if (!van.isEmpty() || !tot.isEmpty())
        m += QStringLiteral(" van %1 tot en met %2").arg(van, tot);
    if (decimalen == 0)
        m += QStringLiteral(" zonder decimalen");
    else if (decimalen > 0)
        m += QStringLiteral(" met hoogstens %1 decimalen").arg(decimalen);
    return (m + QLatin1Char('.')).toStdString();
}

// ---- whole numbers ----

tgeheelspinbox::tgeheelspinbox(QWidget* ouder) : QSpinBox(ouder)
{
    // textEdited fires for the user's edits and not for text set by the program. Only the first
    // edit stores the value; later ones must not overwrite it with what a half-typed text gave.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!voorgetypt_)
            voorgetypt_ = value();
    });
}

std::optional<ext> tgeheelspinbox::gelezen(const QString& tekst) const
{
    // Without rounding the strict whole-number pattern applies, so "2.0" is refused too. With
    // rounding 2.5 becomes 2 and 3.5 becomes 4.
    const auto v = leesgetalveldtekst(gsb_kaal(tekst, prefix(), suffix()), !afgerond_);
    if (!v)
        return std::nullopt;
    // The default rounding mode takes a half to the even neighbour.
    return afgerond_ ? std::nearbyint(*v) : *v;
}

QValidator::State tgeheelspinbox::validate(QString& tekst, int&) const
{
    if (!specialValueText().isEmpty() && tekst == specialValueText())
        return QValidator::Acceptable;
    // The range is tested after rounding: with a maximum of 10 and rounding on, 10.4 is accepted
    // as 10.
    const auto v = gelezen(tekst);
    // Anything else is kept as typed and judged when the field is left.
    return v && *v >= minimum() && *v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void tgeheelspinbox::fixup(QString& tekst) const
{
    // Rewrites the text from the value in force; at the minimum the special text, if there is one,
    // takes the number's place.
    tekst = !specialValueText().isEmpty() && value() == minimum() ? specialValueText()
                                                                   : prefix() + textFromValue(value()) + suffix();
}

int tgeheelspinbox::valueFromText(const QString& tekst) const
{
    if (!specialValueText().isEmpty() && tekst == specialValueText())
        return minimum();
    const auto v = gelezen(tekst);
    // The limits are compared before the cast, since converting a number that does not fit in an
    // int is undefined. Text without a usable number leaves the value as it is.
    return v && *v >= INT_MIN && *v <= INT_MAX ? static_cast<int>(*v) : value();
}

bool tgeheelspinbox::controleer()
{
    QString tekst = lineEdit()->text();
    int pos = 0;
    // The message box takes the focus, which can bring focusOutEvent back here. Returning true
    // lets that nested call pass without a second message.
    if (meldt_)
        return true;
    if (validate(tekst, pos) == QValidator::Acceptable) {
        voorgetypt_.reset();
        const QString kaal = gsb_kaal(tekst, prefix(), suffix());
        const auto getypt = leesgetalveldtekst(kaal, false);
        // The text is read again without rounding to see whether rounding changed anything: 2.6
        // becomes 3 and is reported, while 3.0 passes quietly.
        if (afgerond_ && getypt && *getypt != *gelezen(tekst)) {
            setValue(static_cast<int>(*gelezen(tekst)));
            meldt_ = true;
            TaalMessageDlg(QStringLiteral("%1 is afgerond tot %2.").arg(kaal, QString::number(value())).toStdString(),
                           "", mtInformation, mbOK);
            meldt_ = false;
        }
        return true;
    }
    meldt_ = true;
    TaalMessageDlg(getalveldweigering(gsb_kaal(tekst, prefix(), suffix()), true, QString::number(minimum()), QString::number(maximum())), "",
                   mtWarning, mbOK);
    meldt_ = false;
    // The value in force before the typing comes back.
    setValue(voorgetypt_.value_or(value()));
    voorgetypt_.reset();
    return false;
}

void tgeheelspinbox::stepBy(int stappen)
{
    // A refused text has just been replaced by the old value; stepping on from that would change a
    // number the user has not yet seen return.
    if (!controleer())
        return;
    QSpinBox::stepBy(stappen);
    voorgetypt_.reset();
}

void tgeheelspinbox::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !controleer()) {
        // Accepting the event keeps Enter from reaching the parent, where it could press a
        // dialog's default button although the number was refused.
        e->accept();
        return;
    }
    QSpinBox::keyPressEvent(e);
}

bool getalveldverlaten(Qt::FocusReason reden)
{
    // Tab, a mouse click and the remaining reasons count as leaving the field.
    return reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason;
}

void tgeheelspinbox::focusOutEvent(QFocusEvent* e)
{
    if (getalveldverlaten(e->reason()))
        controleer();
    // The base class gets the event whatever the check gave, so its own handling of losing focus
    // still takes place.
    QSpinBox::focusOutEvent(e);
}

// ---- reals ----

treeelspinbox::treeelspinbox(QWidget* ouder) : QDoubleSpinBox(ouder)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!voorgetypt_)
            voorgetypt_ = value();
    });
}

QValidator::State treeelspinbox::validate(QString& tekst, int&) const
{
    if (!specialValueText().isEmpty() && tekst == specialValueText())
        return QValidator::Acceptable;
    // Reals are never rounded to fit: with two decimals "1.25" is acceptable, while "1.255" stays
    // intermediate and is refused on leaving.
    const auto v = leesgetalveldtekst(gsb_kaal(tekst, prefix(), suffix()), false);
    if (!v)
        return QValidator::Intermediate;
    const double d = static_cast<double>(*v);
    return d >= minimum() && d <= maximum() && gsb_pastindecimalen(d, decimals()) ? QValidator::Acceptable
                                                                                  : QValidator::Intermediate;
}

void treeelspinbox::fixup(QString& tekst) const
{
    tekst = !specialValueText().isEmpty() && value() == minimum() ? specialValueText()
                                                                   : prefix() + textFromValue(value()) + suffix();
}

QString treeelspinbox::textFromValue(double waarde) const
{
    QString t = QString::number(waarde, 'f', decimals());
    // No "-0.00" for a value that rounds to zero.
    if (t.startsWith(QLatin1Char('-')) && !t.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        t.remove(0, 1);
    if (gsb_systeemteken() == QLatin1Char(','))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

double treeelspinbox::valueFromText(const QString& tekst) const
{
    if (!specialValueText().isEmpty() && tekst == specialValueText())
        return minimum();
    const auto v = leesgetalveldtekst(gsb_kaal(tekst, prefix(), suffix()), false);
    // Unreadable text gives the current value, so a half-typed number such as "-" does not change
    // it.
    return v ? static_cast<double>(*v) : value();
}

bool treeelspinbox::controleer()
{
    QString tekst = lineEdit()->text();
    int pos = 0;
    // As in the whole-number field, this stops a second message while the first is open. The
    // refusal here also names the number of decimals allowed.
    if (meldt_)
        return true;
    if (validate(tekst, pos) == QValidator::Acceptable) {
        voorgetypt_.reset();
        return true;
    }
    meldt_ = true;
    TaalMessageDlg(getalveldweigering(gsb_kaal(tekst, prefix(), suffix()), false, gsb_kort(minimum()), gsb_kort(maximum()), decimals()), "",
                   mtWarning, mbOK);
    meldt_ = false;
    setValue(voorgetypt_.value_or(value()));
    voorgetypt_.reset();
    return false;
}

void treeelspinbox::stepBy(int stappen)
{
    // The typed text must be accepted first, so that the step starts from the number the user
    // sees.
    if (!controleer())
        return;
    QDoubleSpinBox::stepBy(stappen);
    voorgetypt_.reset();
}

void treeelspinbox::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !controleer()) {
        // Keeps a refused Enter inside the field, away from the window around it.
        e->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(e);
}

void treeelspinbox::focusOutEvent(QFocusEvent* e)
{
    if (getalveldverlaten(e->reason()))
        controleer();
    QDoubleSpinBox::focusOutEvent(e);
}
