#include "platform/rvspinedit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {

constexpr int meestecijfers = 18;
// Wide enough for the fixed text of the largest long double.
constexpr size_t tekstruimte = 5000;

} // namespace

TRVSpinEdit::TRVSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    teken_ = QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { getypt(t); });
    // Judged when the user leaves the field or presses Enter; a popup or
    // another window taking the focus leaves the typing as it is.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!nietoordelen_)
            verlaten();
    });
    schrijftekst();
}

void TRVSpinEdit::setValue(ext waarde)
{
    if (!std::isfinite(waarde))
        return;
    const ext v = metmodus(binnenbereik(waarde));
    // The owner handing back the value being typed leaves the typing alone.
    if (getypt_ && v == waarde_)
        return;
    zetintern(v, true);
}

void TRVSpinEdit::setMinValue(ext v)
{
    if (std::isfinite(v))
        minimum_ = v;
    updateGeometry();
    update();
}

void TRVSpinEdit::setMaxValue(ext v)
{
    if (std::isfinite(v))
        maximum_ = v;
    updateGeometry();
    update();
}

void TRVSpinEdit::setIncrement(ext v)
{
    if (std::isfinite(v))
        stap_ = v;
}

void TRVSpinEdit::setDigits(int n)
{
    cijfers_ = std::clamp(n, 0, meestecijfers);
    if (!getypt_)
        schrijftekst();
    updateGeometry();
}

void TRVSpinEdit::setIntegerValue(bool b)
{
    geheel_ = b;
    zetintern(metmodus(waarde_), !getypt_);
    updateGeometry();
}

void TRVSpinEdit::setDecimalSeparator(char c)
{
    teken_ = c == ',' ? ',' : '.';
    if (!getypt_)
        schrijftekst();
}

QString TRVSpinEdit::tekstvan(ext waarde) const
{
    std::array<char, tekstruimte> buf{};
    const int n = geheel_ ? 0 : cijfers_;
    const auto [eind, fout] = std::to_chars(buf.data(), buf.data() + buf.size(), waarde, std::chars_format::fixed, n);
    if (fout != std::errc())
        return QStringLiteral("*");
    QString t = QString::fromLatin1(buf.data(), int(eind - buf.data()));
    // No "-0.00" for a value that rounds to zero.
    if (t.startsWith(QLatin1Char('-')) && !t.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        t.remove(0, 1);
    if (teken_ != '.')
        t.replace(QLatin1Char('.'), QLatin1Char(teken_));
    return t;
}

std::optional<ext> TRVSpinEdit::leestekst(const QString& tekst) const { return leesgetalveldtekst(tekst, geheel_); }

void TRVSpinEdit::stepBy(int stappen)
{
    // A typed text that is not taken is refused first, not stepped from.
    if (getypt_) {
        const std::optional<ext> v = leestekst(lineEdit()->text());
        if (!v || !neemtaan(*v)) {
            verlaten();
            return;
        }
    }
    zetintern(metmodus(binnenbereik(waarde_ + stappen * stap_)), true);
    lineEdit()->selectAll();
}

QValidator::State TRVSpinEdit::validate(QString& invoer, int&) const
{
    // Nothing typed is dropped: what is no number is judged when the field
    // is left.
    return leestekst(invoer) ? QValidator::Acceptable : QValidator::Intermediate;
}

QSize TRVSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    int breedte = fm.horizontalAdvance(QStringLiteral("-0000"));
    if (minimum_ != maximum_)
        breedte = std::max({breedte, fm.horizontalAdvance(tekstvan(minimum_)), fm.horizontalAdvance(tekstvan(maximum_))});
    breedte += fm.horizontalAdvance(QLatin1Char(' ')) * 2;
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(breedte, lineEdit()->sizeHint().height()), this);
}

QSize TRVSpinEdit::minimumSizeHint() const { return sizeHint(); }

QAbstractSpinBox::StepEnabled TRVSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    if (minimum_ == maximum_)
        return StepUpEnabled | StepDownEnabled;
    const ext laag = std::min(minimum_, maximum_), hoog = std::max(minimum_, maximum_);
    StepEnabled s = StepNone;
    if (waarde_ < hoog)
        s |= StepUpEnabled;
    if (waarde_ > laag)
        s |= StepDownEnabled;
    return s;
}

ext TRVSpinEdit::binnenbereik(ext v) const
{
    if (minimum_ == maximum_)
        return v;
    return std::clamp(v, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
}

ext TRVSpinEdit::metmodus(ext v) const
{
    if (!geheel_)
        return v;
    const ext r = roundl(v);
    // A range with fractional ends keeps a whole value inside it.
    if (minimum_ != maximum_ && binnenbereik(r) != r)
        return r < v ? r + 1 : r - 1;
    return r;
}

void TRVSpinEdit::zetintern(ext v, bool schrijf)
{
    const bool anders = v != waarde_;
    waarde_ = v;
    if (schrijf) {
        getypt_ = false;
        schrijftekst();
    }
    update();
    if (anders)
        emit valueChanged(waarde_);
}

void TRVSpinEdit::schrijftekst()
{
    const QString t = tekstvan(waarde_);
    if (lineEdit()->text() != t)
        lineEdit()->setText(t);
}

void TRVSpinEdit::getypt(const QString& tekst)
{
    if (!getypt_)
        voorgetypt_ = waarde_;
    getypt_ = true;
    if (const std::optional<ext> v = leestekst(tekst)) {
        const bool anders = *v != waarde_;
        waarde_ = *v;
        update();
        if (anders)
            emit valueChanged(waarde_);
    }
}

bool TRVSpinEdit::neemtaan(ext v) const
{
    if (binnenbereik(v) != v)
        return false;
    // A real with more decimals than the field shows would be used as
    // another number than the one on the screen.
    const std::optional<ext> getoond = leestekst(tekstvan(v));
    return geheel_ ? roundl(v) == v : getoond && *getoond == v;
}

void TRVSpinEdit::focusOutEvent(QFocusEvent* e)
{
    nietoordelen_ = !getalveldverlaten(e->reason());
    QAbstractSpinBox::focusOutEvent(e);
    nietoordelen_ = false;
}

void TRVSpinEdit::verlaten()
{
    if (!getypt_)
        return;
    const QString tekst = lineEdit()->text().trimmed();
    const std::optional<ext> getypt = leestekst(tekst);
    if (getypt && neemtaan(*getypt)) {
        zetintern(*getypt, true);
        return;
    }
    // An owner that reads the text when it is used says why it refuses it;
    // one that refuses a number out of range says that itself. Either way
    // the text stays as typed and is said once.
    if (eigenoordeel_ || (getypt && !klemgetypt_)) {
        getypt_ = false;
        return;
    }
    // Refused: the value from before the typing comes back, and the
    // message says why.
    zetintern(voorgetypt_, true);
    QString van, tot;
    if (minimum_ != maximum_) {
        van = kortetekst(std::min(minimum_, maximum_));
        tot = kortetekst(std::max(minimum_, maximum_));
    }
    TaalMessageDlg(getalveldweigering(tekst, geheel_, van, tot, geheel_ ? -1 : cijfers_), "", mtWarning, mbOK);
}

QString TRVSpinEdit::kortetekst(ext waarde) const
{
    // The shortest fixed text that reads back as the end itself: a range
    // of 0.00001 to 0.99999 is said as such in a field of four decimals.
    std::array<char, tekstruimte> buf{};
    const auto [eind, fout] = std::to_chars(buf.data(), buf.data() + buf.size(), waarde, std::chars_format::fixed);
    if (fout != std::errc())
        return tekstvan(waarde);
    QString t = QString::fromLatin1(buf.data(), int(eind - buf.data()));
    if (teken_ != '.')
        t.replace(QLatin1Char('.'), QLatin1Char(teken_));
    return t;
}

TRVSpinEdit* maakgeheelveld(QWidget* ouder, int van, int tot, int waarde)
{
    auto* s = new TRVSpinEdit(ouder);
    s->setIntegerValue(true);
    s->setMinValue(van);
    s->setMaxValue(tot);
    s->setValue(waarde);
    return s;
}
