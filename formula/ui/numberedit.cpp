/*
 * Turns what is typed, pasted, set or stepped in a one-line box into a number, and shows by colour
 * and tooltip whether that worked. A text change reaches wijzig(), which runs controleer() and
 * then OnChange. controleer() alone decides `correct`, the message and whether a step may follow
 * the caret. Arrow keys and the spin button meet in stap(), which changes `value`, writes it as
 * text without the change signal and validates again, so `value` ends as what the box shows. The
 * `automatic` flag mutes wijzig() while the code itself sets the text.
 */
#include "formula/ui/numberedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <string>

#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/vars.h"
#include "formula/engine2.h"
#include "platform/beep.h"
#include "platform/taal.h"

namespace {
constexpr int spinbreedte = 15;
constexpr ext grootstewaarde = 1e10L;
constexpr int eerstewachttijd = 400; // ms before a held spin button repeats
constexpr int herhaaltijd = 100;
// Windows' border height (SM_CYBORDER) that the height rule counts four times.
constexpr int randhoogte = 1;

// 1-based position of the decimal separator, "," before "."; 0 when none.
int scheidingspositie(const QString& t)
{
    int i = t.indexOf(QLatin1Char(','));
    if (i < 0)
        i = t.indexOf(QLatin1Char('.'));
    // indexOf gives -1 when nothing is found, so the +1 makes that 0. For "2,35" the result is 2,
    // which is also the caret position just after the separator; geefstap() compares the two
    // directly.
    return i + 1;
}

// Trimmed, and without the blanks inside.
std::string zonderblanks(const std::string& tekst)
{
    std::string t;
    for (char c : trimmen(tekst))
        if (c != ' ')
            t += c;
    return t;
}

ext machtvan10(int k) { return std::pow(10.0L, static_cast<ext>(k)); }
} // namespace

// ---- spin button ----

tspinknop::tspinknop(QWidget* parent) : QWidget(parent)
{
    // A click must not take the focus from the edit.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    herhaal_.setInterval(eerstewachttijd);
    // The first timeout comes after the long wait and shortens the interval itself: steps fall at
    // 0, 400, 500, 600 ms and so on.
    QObject::connect(&herhaal_, &QTimer::timeout, this, [this] {
        herhaal_.setInterval(herhaaltijd);
        klik();
    });
}

void tspinknop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Integer division gives the odd pixel to the lower half: at height 21 the upper half has 10
    // rows and the lower 11. mousePressEvent() splits at the same height()/2, so the drawn and the
    // clickable halves agree.
    const int midden = height() / 2;
    for (const int deel : {1, -1}) {
        const QRect r = deel == 1 ? QRect(0, 0, width(), midden) : QRect(0, midden, width(), height() - midden);
        QStyleOptionButton knop;
        knop.initFrom(this);
        knop.rect = r;
        knop.state |= ingedrukt_ == deel ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &knop, &p, this);
        QStyleOption pijl;
        pijl.initFrom(this);
        pijl.rect = r.adjusted(3, 1, -3, -1);
        style()->drawPrimitive(deel == 1 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &pijl, &p,
                               this);
    }
}

void tspinknop::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    ingedrukt_ = e->position().y() < height() / 2 ? 1 : -1;
    update();
    klik();
    // Set again at each press, because the previous hold may have left the short interval behind.
    herhaal_.setInterval(eerstewachttijd);
    herhaal_.start();
}

void tspinknop::mouseReleaseEvent(QMouseEvent*)
{
    herhaal_.stop();
    ingedrukt_ = 0;
    update();
}

void tspinknop::klik()
{
    if (ingedrukt_ == 1 && opklik)
        opklik();
    else if (ingedrukt_ == -1 && neerklik)
        neerklik();
}

// ---- the edit ----

tnumberedit::tnumberedit(QWidget* parent) : QLineEdit(parent), spin_(new tspinknop(this))
{
    // Through the virtual methods, so a subclass that overrides UpClick or DownClick also gets the
    // clicks of the button.
    spin_->opklik = [this] { UpClick(); };
    spin_->neerklik = [this] { DownClick(); };
    connect(this, &QLineEdit::textChanged, this, [this] { wijzig(); });
    pashoogteaan();
    plaatsspin();
}

void tnumberedit::settospin(bool b)
{
    tospin_ = b;
    plaatsspin();
}

void tnumberedit::SetKanleeg(bool b)
{
    kanleeg_ = b;
    // An empty text changes between right and wrong with this setting, so the present text is
    // judged again.
    controleer();
}

std::string tnumberedit::tekst() const { return text().toStdString(); }

void tnumberedit::zettekst(const std::string& tekst)
{
    setText(QString::fromStdString(tekst));
    // setText gives no signal when the text stays the same, and wijzig() ignores it while the box
    // is disabled or `automatic` is set. Validating here covers those cases; in the ordinary case
    // OnChange has already been fired by then.
    controleer();
}

void tnumberedit::zetwaarde(ext x) { zettekst(formatteer(-1, x)); }

// Sets the text without the change event; the caller fires OnChange once.
void tnumberedit::zettekststil(const std::string& tekst)
{
    // The old state is put back rather than false, so a caller that had already set `automatic`
    // keeps its silence.
    const bool was = automatic;
    automatic = true;
    setText(QString::fromStdString(tekst));
    automatic = was;
    controleer();
}

void tnumberedit::wijzig()
{
    if (automatic || !isEnabled())
        return;
    controleer();
    if (OnChange)
        OnChange();
}

namespace {

// A blank between two parts of a number ("2 3", "2 ,5"): removing it would
// make a number nobody typed.
bool blankinnummer(const std::string& tekst)
{
    const auto isnummerteken = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    const std::string t = trimmen(tekst);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != ' ' || i == 0 || !isnummerteken(t[i - 1]))
            continue;
        // Skips the whole run of blanks, so "2   3" is caught as well as "2 3". "2 + 3" passes,
        // because the "+" is no part of a number.
        size_t j = i;
        while (j < t.size() && t[j] == ' ')
            ++j;
        if (j < t.size() && isnummerteken(t[j]))
            return true;
    }
    return false;
}

} // namespace

// Judges the present text and sets `correct`, the message, the tooltip and the colour. An empty
// text, or one with a blank inside a number, leaves `value` at its previous content, so callers
// must look at `correct` first. It never fires OnChange.
void tnumberedit::controleer()
{
    std::string t = zonderblanks(tekst());
    melding_.clear();
    // Tested on the text as typed, since `t` has already lost its blanks.
    if (blankinnummer(tekst())) {
        correct = false;
        stapvancursor_ = false;
        melding_ = trimmen(tekst()) + " is geen correct getal";
    } else if (t.empty()) {
        correct = kanleeg_;
        if (!correct)
            melding_ = "Er is geen getal ingevuld";
    } else {
        // "p" is π, the second engine's one-byte name 30.
        for (char& c : t)
            if (c == 'p')
                c = '\x1e';
        // Either separator is accepted: the first one that is not the system's is replaced before
        // the text is read.
        const char ander = systeemdecimaalteken == '.' ? ',' : '.';
        const size_t s = t.find(ander);
        if (s != std::string::npos)
            t[s] = systeemdecimaalteken;
        correct = true;
        stapvancursor_ = true;
        ext x = 0;
        std::string fout;
        // leesgetal trims control characters, and π is one.
        const bool getal = t.find('\x1e') == std::string::npos && leesgetal(t, x, fout);
        if (getal) {
            value = x;
            if (std::fabs(x) > grootstewaarde) {
                correct = false;
                stapvancursor_ = false;
                melding_ = "Het getal is te groot: de grens is 10000000000";
            }
        } else {
            // Not a plain number, so it is tried as a formula. The caret then points at no digit
            // of the result, and geefstap() falls back to a step of 1.
            stapvancursor_ = false;
            const tengineuitkomst u = berekentekst(t);
            value = u.waarde;
            correct = u.ok;
            if (!u.ok)
                melding_ = "Foute formule: " + u.fout;
        }
    }
    setToolTip(QString::fromStdString(melding_));
    zetkleur();
}

void tnumberedit::zetkleur()
{
    const QColor kleur = correct ? QColor(Qt::white) : QColor(Qt::red);
    // Skips setting the palette at each keystroke while the verdict stays the same.
    if (palette().color(QPalette::Base) == kleur)
        return;
    const bool was = automatic;
    automatic = true;
    QPalette p = palette();
    p.setColor(QPalette::Base, kleur);
    setPalette(p);
    automatic = was;
}

std::string tnumberedit::formatteer(int n, ext x)
{
    if (n < 0)
        n = 7;
    if (std::fabs(x) < 5e-12L)
        return "0";
    const std::string g = algemenetekst(x);
    const size_t s = g.find(systeemdecimaalteken);
    if (s == std::string::npos)
        return g;
    // One more than the number of digits before the separator; the minus sign is taken off again
    // below.
    int p = static_cast<int>(s) + 1;
    if (x < 0)
        --p;
    const ext a = std::fabs(x);
    int decimalen;
    if (p > 5) {
        decimalen = 0;
    } else if (a > 0.5L) {
        // With p = 5 (four digits before the separator) at most 2 decimals remain; with p = 2 at
        // most 5.
        decimalen = std::min(n, 7 - p);
    } else if (n < 6) {
        decimalen = n;
    } else {
        // Smaller values get more decimals, up to n. With n = 7, 0.3 is above 0.05 and gets 6;
        // 0.02 is not, and gets 7 at k = 2.
        decimalen = 5;
        for (int k = 1; k <= 5; ++k)
            if (a > 5 * machtvan10(-(k + 1)) || n == 5 + k) {
                decimalen = 5 + k;
                break;
            }
    }
    std::string r = vastetekst(std::max(0, decimalen), a);
    // Zeros are stripped only behind a separator; without this test "100" would shrink to "1".
    if (r.find(systeemdecimaalteken) != std::string::npos) {
        while (!r.empty() && r.back() == '0')
            r.pop_back();
        if (!r.empty() && r.back() == systeemdecimaalteken)
            r.pop_back();
    }
    return x < 0 ? "- " + r : r;
}

// The step of a spin click when `Increment` is 0: one unit of the digit at
// the caret. Records how far the caret stands from the separator (or from the
// end) so the step can put it back at the same digit.
ext tnumberedit::geefstap()
{
    cursoroffset_ = 0;
    if (Increment != 0)
        return Increment;
    if (!stapvancursor_)
        return 1;
    const QString t = text();
    const int c = cursorPosition();
    const int p = scheidingspositie(t);
    if (p > 0) {
        // Right of the separator the step is the digit just before the caret: in "2.35" with the
        // caret after the 3, c = 3 and p = 2 give 0.1. Directly behind the separator it is 1.
        if (c >= p) {
            cursoroffset_ = -(c - p);
            return machtvan10(-(c - p));
        }
        // Left of the separator it is also the digit before the caret: in "123.4" with the caret
        // after the 1, three digits are counted and the step is 100. A caret at the very start
        // counts as standing after the first character.
        const int van = std::max(c, 1);
        int cijfers = 0;
        for (int i = van - 1; i < p - 1; ++i)
            if (t[i].isDigit())
                ++cijfers;
        cursoroffset_ = p - van;
        return 0.1L * machtvan10(cijfers);
    }
    // Without a separator: the digits right of the caret, so 0.1 at the end.
    // Counting digits keeps a minus sign from shifting the step.
    int cijfers = 0;
    for (int i = c; i < t.size(); ++i)
        if (t[i].isDigit())
            ++cijfers;
    // Measured from the end, so the caret keeps its digit when the number grows at the front, as
    // from 99 to 100.
    cursoroffset_ = static_cast<int>(t.size()) - c;
    return 0.1L * machtvan10(cijfers);
}

void tnumberedit::stapgewoon(bool omhoog)
{
    const QString oud = text();
    const int p = scheidingspositie(oud);
    // The number of decimals on show is kept, so "2.50" steps to "2.60" and not to "2.6", and the
    // caret's digit does not vanish.
    const int decimalen = p > 0 ? static_cast<int>(oud.size()) - p : 0;
    // Must come before the text is replaced: geefstap() reads the old text and caret.
    const ext s = geefstap();
    value = omhoog ? value + s : value - s;
    if (p > 0)
        zettekststil(vastetekst(std::min(decimalen, 18), value));
    else
        zettekststil(formatteer(-1, value));
    const QString nieuw = text();
    const int np = scheidingspositie(nieuw);
    int c = p > 0 && np > 0 ? np - cursoroffset_ : static_cast<int>(nieuw.size()) - cursoroffset_;
    // The new text can be shorter than the offset asks for.
    setCursorPosition(std::clamp(c, 0, static_cast<int>(nieuw.size())));
}

// Steps shrink towards the ends, so a probability inside (0, 1) reaches neither. Downwards from
// 0.2: 0.1, 0.09 and on to 0.01, then 0.009 and on to 0.001, where it stays. Upwards nothing is
// added from 0.995 on.
void tnumberedit::stapkans(bool omhoog)
{
    if (omhoog) {
        if (value < 0.85L)
            value += 0.1L;
        else if (value < 0.95L)
            value += 0.01L;
        else if (value < 0.995L)
            value += 0.001L;
    } else {
        if (value > 0.15L)
            value -= 0.1L;
        else if (value > 0.015L)
            value -= 0.01L;
        else if (value > 0.0015L)
            value -= 0.001L;
    }
    zettekststil(formatteer(-1, value));
}

void tnumberedit::stap(bool omhoog)
{
    if (isReadOnly()) {
        systeembeep();
        return;
    }
    // A red box has no number to step from, so neither the text changes nor OnChange fires.
    if (!correct)
        return;
    if (kans)
        stapkans(omhoog);
    else
        stapgewoon(omhoog);
    if (OnChange)
        OnChange();
}

void tnumberedit::UpClick()
{
    stap(true);
}

void tnumberedit::DownClick()
{
    stap(false);
}

// Digits, signs, the decimal separator and what a formula needs: letters for
// names (p is π), "*", "/" and brackets.
bool tnumberedit::IsValidChar(QChar& key)
{
    // `key` is changed in place; keyPressEvent() compares the result with what was typed.
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        key = QLatin1Char(systeemdecimaalteken);
    const char16_t k = key.unicode();
    // With the editor off only control characters pass, and of those not backspace (8), which
    // would delete.
    if (!EditorEnabled)
        return k < 32 && k != 8;
    if (k < 32)
        return k != 13;
    if (k == 'P')
        key = QLatin1Char('p');
    return (k >= '0' && k <= '9') || (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || k == '+' || k == '-' ||
           k == '*' || k == '/' || k == '(' || k == ')' || k == static_cast<char16_t>(systeemdecimaalteken);
}

void tnumberedit::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_Up) {
        UpClick();
        return;
    }
    if (e->key() == Qt::Key_Down) {
        DownClick();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Not typed into the box; the window's default button takes it, but
        // not from a text that stands for no number: that is said instead.
        if (!correct && EditorEnabled && !isReadOnly() && !automatic && isEnabled()) {
            e->accept();
            // A box that was never validated is not correct but has no message yet, hence the
            // substitute text.
            TaalMessageDlg(melding_.empty() ? std::string("Er is geen getal ingevuld") : melding_, "", mtWarning, mbOK);
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (ctrl && e->key() == Qt::Key_P) {
        // insert() writes into a read-only line edit too, so that is tested here.
        if (EditorEnabled && !isReadOnly())
            insert(QStringLiteral("p"));
        return;
    }
    if ((!EditorEnabled || isReadOnly()) && (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)))
        return;
    // These keys change the text without passing the character filter, so they are stopped by
    // name.
    if (!EditorEnabled &&
        (e->key() == Qt::Key_Delete || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
         e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord)))
        return;
    if (e->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    // Shortcuts and keys without text, such as the cursor keys, go to the line edit unfiltered.
    if (t.isEmpty() || ctrl) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QString omgezet;
    for (QChar k : t) {
        if (!IsValidChar(k)) {
            // The text shows at once what it takes; why a key is refused is
            // said once a visit, the keys after it only beep.
            if (weigeringgemeld_ || k.unicode() < 32) {
                systeembeep();
            } else {
                // Set before the message opens, since the focus leaves the box and returns while
                // it is up.
                weigeringgemeld_ = true;
                TaalMessageDlg(EditorEnabled ? "\"" + QString(k).toStdString() +
                                                   "\" past hier niet. Typ een getal of een formule, zoals 1/6 of p/2."
                                             : std::string("Dit getal stel je in met de pijltjes."),
                               "", mtWarning, mbOK);
            }
            return;
        }
        omgezet += k;
    }
    // Unchanged text and control characters such as backspace get the line edit's own handling.
    // Only a converted key, "," or "P" for instance, has to be inserted by hand.
    if (omgezet == t || omgezet.front().unicode() < 32)
        QLineEdit::keyPressEvent(e);
    else if (!isReadOnly())
        insert(omgezet);
}

void tnumberedit::focusInEvent(QFocusEvent* e)
{
    // Back from a message box or a popup is no new visit.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        weigeringgemeld_ = false;
    QLineEdit::focusInEvent(e);
    // With the left button down the user is placing the caret by a click, which a selection would
    // disturb.
    if (AutoSelect && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void tnumberedit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    plaatsspin();
}

void tnumberedit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        pashoogteaan();
    else if (e->type() == QEvent::LayoutDirectionChange)
        plaatsspin();
}

// A Dutch menu; without the editor only copying and selecting remain.
void tnumberedit::contextMenuEvent(QContextMenuEvent* e)
{
    const bool bewerken = EditorEnabled && !isReadOnly();
    QMenu* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (bewerken) {
        menu->addAction(QStringLiteral("Ongedaan maken"), this, &QLineEdit::undo)->setEnabled(isUndoAvailable());
        menu->addSeparator();
        menu->addAction(QStringLiteral("Knippen"), this, &QLineEdit::cut)->setEnabled(hasSelectedText());
    }
    menu->addAction(QStringLiteral("Kopiëren"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    if (bewerken) {
        menu->addAction(QStringLiteral("Plakken"), this, &QLineEdit::paste)
            ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        menu->addAction(QStringLiteral("Verwijderen"), this, [this] { del(); })->setEnabled(hasSelectedText());
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Alles selecteren"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu->popup(e->globalPos());
}

void tnumberedit::dropEvent(QDropEvent* e)
{
    if (!EditorEnabled) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

void tnumberedit::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the selection on X11.
    if (e->button() == Qt::MiddleButton && !EditorEnabled)
        return;
    QLineEdit::mouseReleaseEvent(e);
}

void tnumberedit::pashoogteaan()
{
    const int systeem = QFontMetrics(QApplication::font()).height();
    const int eigen = QFontMetrics(font()).height();
    // The height follows the font: with both font heights at 16 it is 4 + 16 + 4 + 2 = 26.
    setFixedHeight(std::min(systeem, eigen) / 4 + eigen + 4 * randhoogte + 2);
    plaatsspin();
}

void tnumberedit::plaatsspin()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    spin_->setGeometry(rtl ? 0 : width() - spinbreedte, 0, spinbreedte, height());
    spin_->setVisible(tospin_);
    const int ruimte = tospin_ ? spinbreedte : 0;
    // The margin on the button's side keeps the text from running underneath it; when the button
    // is hidden the margin is 0.
    setTextMargins(rtl ? ruimte : 0, 0, rtl ? 0 : ruimte, 0);
}
