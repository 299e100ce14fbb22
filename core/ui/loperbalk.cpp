/*
 * Builds a row of tool buttons that drives a runner (`tloper`) and shows its state. Clicks, key
 * presses and window switches go to the runner's handlers; its button state comes back as a
 * `tloperknoppen` record through `toon`. The constructor only makes and wires the buttons, and
 * `koppel` then attaches a runner and adds the key filter and focus tracking where its settings
 * ask for them. The bar does not own the runner, so its handlers fetch it through `loper()` and do
 * nothing once it is gone.
 */
#include "core/ui/loperbalk.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWindow>
#include <QToolButton>

#include <functional>

#include "core/loper.h"

namespace {

// Both the side of the grid the icon functions draw on and the icon size set on each button.
constexpr int icoonmaat = 20;

// A picture drawn on a 20 x 20 grid, also at twice the size for dense screens.
QIcon tekenicoon(const std::function<void(QPainter&)>& teken)
{
    QIcon icoon;
    // The painter is scaled instead of the shapes, so one set of coordinates fills both the 20 and
    // the 40 pixel pixmap.
    for (int schaal : {1, 2}) {
        QPixmap pm(icoonmaat * schaal, icoonmaat * schaal);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(schaal, schaal);
        teken(p);
        // Painting must have ended before the icon takes the pixmap.
        p.end();
        icoon.addPixmap(pm);
    }
    return icoon;
}

void vlak(QPainter& p, const QPainterPath& pad, QColor kleur)
{
    p.setPen(QPen(kleur.darker(150), 1));
    p.setBrush(kleur);
    p.drawPath(pad);
}

// Points right, with its tip at half height: (5, 3, 17, 17) puts the tip at (17, 10).
QPainterPath driehoek(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QPainterPath pad;
    pad.moveTo(x1, y1);
    pad.lineTo(x2, (y1 + y2) / 2);
    pad.lineTo(x1, y2);
    pad.closeSubpath();
    return pad;
}

QPainterPath balk(qreal x, qreal y, qreal b, qreal h)
{
    QPainterPath pad;
    pad.addRect(x, y, b, h);
    return pad;
}

// A chevron ">" with its point at x.
void punthaak(QPainter& p, qreal x, QColor kleur)
{
    p.setPen(QPen(kleur, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(x - 6, 4), QPointF(x, 10), QPointF(x - 6, 16)}));
}

const QColor groen(0, 150, 40);
const QColor blauw(30, 80, 200);
const QColor rood(210, 20, 20);
const QColor donkerblauw(20, 40, 120);

QIcon starticoon()
{
    return tekenicoon([](QPainter& p) { vlak(p, driehoek(5, 3, 17, 17), groen); });
}

QIcon onderbricoon()
{
    return tekenicoon([](QPainter& p) {
        vlak(p, balk(5, 4, 3.5, 12), blauw);
        vlak(p, balk(11.5, 4, 3.5, 12), blauw);
    });
}

QIcon doorgaanicoon()
{
    return tekenicoon([](QPainter& p) {
        vlak(p, driehoek(4, 4, 13, 16), blauw);
        vlak(p, balk(14, 4, 2.5, 12), blauw);
    });
}

// Stairs: one step at a time.
QIcon stapicoon()
{
    return tekenicoon([](QPainter& p) {
        QPainterPath pad;
        pad.moveTo(3, 17);
        pad.lineTo(3, 13);
        pad.lineTo(7.5, 13);
        pad.lineTo(7.5, 9);
        pad.lineTo(12, 9);
        pad.lineTo(12, 5);
        pad.lineTo(17, 5);
        pad.lineTo(17, 17);
        pad.closeSubpath();
        vlak(p, pad, QColor(200, 120, 20));
    });
}

QIcon normaalicoon()
{
    return tekenicoon([](QPainter& p) { punthaak(p, 13, donkerblauw); });
}

QIcon snelicoon()
{
    return tekenicoon([](QPainter& p) {
        punthaak(p, 10, donkerblauw);
        punthaak(p, 16, donkerblauw);
    });
}

QIcon stopicoon()
{
    return tekenicoon([](QPainter& p) { vlak(p, balk(5, 5, 10, 10), rood); });
}

// The button is made without a parent; adding it to the bar's layout gives it one, which then
// deletes it.
QToolButton* maakknop(QHBoxLayout* rij, const char* naam, const char* hint, const QIcon& icoon)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(naam));
    b->setIcon(icoon);
    b->setIconSize(QSize(icoonmaat, icoonmaat));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so typed keys keep going to the same widget.
    b->setFocusPolicy(Qt::NoFocus);
    tloperbalk::zethint(b, QString::fromUtf8(hint));
    rij->addWidget(b);
    return b;
}

// The key as the runner's key table names it: Esc, or the typed character;
// -1 for a key that types nothing (and for Tab, which moves the focus).
int toetscode(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Escape)
        return 27;
    // Tab carries a text of one character and would otherwise come out as code 9.
    if (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab)
        return -1;
    const QString t = e.text();
    // Function and arrow keys carry no text, and a character outside the 16-bit range takes two
    // units; both give -1.
    if (t.size() != 1)
        return -1;
    return t.at(0).unicode();
}

}  // namespace

tloperbalk::tloperbalk(QWidget* parent) : QWidget(parent)
{
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(1);
    Startbutton = maakknop(rij, "Startbutton", "Start", starticoon());
    rij->addSpacing(6);
    onderbrbutton = maakknop(rij, "onderbrbutton", "Onderbreken", onderbricoon());
    doorgaanbutton = maakknop(rij, "doorgaanbutton", "Doorgaan", doorgaanicoon());
    rij->addSpacing(6);
    SpeedButton0 = maakknop(rij, "SpeedButton0", "Stap", stapicoon());
    SpeedButton1 = maakknop(rij, "SpeedButton1", "Normaal", normaalicoon());
    SpeedButton2 = maakknop(rij, "SpeedButton2", "Snel", snelicoon());
    rij->addSpacing(6);
    Stopbutton = maakknop(rij, "Stopbutton", "Stop", stopicoon());
    rij->addStretch(1);

    snelheden_ = new QButtonGroup(this);
    snelheden_->setExclusive(true);
    int tag = 0;
    for (QToolButton* b : {SpeedButton0, SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        // The ids 0, 1 and 2 are what `SpeedButton0Click` receives and what `toon` looks up from
        // `ingedrukt`.
        snelheden_->addButton(b, tag++);
    }
    SpeedButton0->setChecked(true);
    onderbrbutton->setEnabled(false);
    doorgaanbutton->setEnabled(false);
    Stopbutton->setEnabled(false);

    connect(Startbutton, &QToolButton::clicked, this, [this] {
        if (tloper* l = loper())
            l->StartbuttonClick();
    });
    connect(Stopbutton, &QToolButton::clicked, this, [this] {
        if (tloper* l = loper())
            l->StopbuttonClick();
    });
    // Pausing and resuming share one handler; which of the two buttons can be clicked follows from
    // the state last shown.
    for (QToolButton* b : {onderbrbutton, doorgaanbutton})
        connect(b, &QToolButton::clicked, this, [this] {
            if (tloper* l = loper())
                l->onderbrbuttonClick();
        });
    // `idClicked` comes from a user's click and not from `setChecked`, so `toon` can press a speed
    // button without calling the runner back.
    connect(snelheden_, &QButtonGroup::idClicked, this, [this](int id) {
        if (tloper* l = loper())
            l->SpeedButton0Click(id);
    });
}

tloperbalk::~tloperbalk()
{
    if (filtert_)
        qApp->removeEventFilter(this);
    // The callback holds a pointer to this bar, so a runner that outlives the bar must lose it.
    if (tloper* l = loper(); l && volgt_)
        l->bijknoppen = nullptr;
}

tloper* tloperbalk::loper() const
{
    // The raw pointer is handed out only while the runner's life token holds; callers must test
    // for null.
    return levend_.expired() ? nullptr : loper_;
}

void tloperbalk::koppel(tloper& l, bool volgknoppen)
{
    loper_ = &l;
    levend_ = l.levensteken();
    volgt_ = volgknoppen;
    if (volgknoppen)
        l.bijknoppen = [this] {
            if (tloper* l = loper())
                toon(l->knoppen());
        };
    // The callback reports later changes only, so the present state is shown here. Without
    // `volgknoppen` this is the one time that `koppel` brings the buttons up to date.
    toon(l.knoppen());
    const tloperrij& r = l.rij();
    const bool filter = r.toetsen != ttoetsen::geen || r.toetsenwegzonderrun;
    if (filter && !filtert_) {
        qApp->installEventFilter(this);
        filtert_ = true;
    }
    // The flag keeps a second `koppel` from connecting again, which would run `focusvenster` twice
    // per change.
    if ((r.activeren != tactiveren::niets || r.deactiverenstopttimer) && !volgtfocus_) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { focusvenster(w); });
        volgtfocus_ = true;
    }
}

void tloperbalk::focusvenster(QWindow* w)
{
    // Activation counts between the windows of this program: leaving for
    // another application and coming back changes nothing.
    tloper* l = loper();
    QWidget* venster = window();
    if (!l || !w || venster == this)
        return;
    if (w == venster->windowHandle()) {
        // Activation is passed on only after a deactivation. Going from this window to a dialog,
        // on to a second dialog and back gives one `FormDeactivate` and one `FormActivate`.
        if (andervenster_) {
            andervenster_ = false;
            l->FormActivate();
        }
        return;
    }
    // Menus, lists and balloons belong to the window that opened them.
    if (w->type() == Qt::Popup || w->type() == Qt::ToolTip)
        return;
    if (!andervenster_) {
        // Set before the call, so that a focus change caused by the handler itself does not
        // deactivate twice.
        andervenster_ = true;
        l->FormDeactivate();
    }
}

void tloperbalk::zethint(QToolButton* knop, const QString& hint)
{
    knop->setToolTip(hint);
    // The button shows only its icon; the text is set along with the tooltip and the accessible
    // name so that the three agree.
    knop->setText(hint);
    knop->setAccessibleName(hint);
}

void tloperbalk::toon(const tloperknoppen& k)
{
    Startbutton->setEnabled(k.start);
    onderbrbutton->setEnabled(k.onderbr);
    doorgaanbutton->setEnabled(k.doorgaan);
    Stopbutton->setEnabled(k.stop);
    zethint(doorgaanbutton, QString::fromStdString(k.doorgaanhint));
    // The group is exclusive, so checking one button releases the other; an id without a button
    // leaves the choice as it was.
    if (QAbstractButton* b = snelheden_->button(k.ingedrukt))
        b->setChecked(true);
}

bool tloperbalk::eventFilter(QObject* object, QEvent* event)
{
    // The filter sits on the application and sees the events of all its objects, so the cheap test
    // on the type comes first.
    const QEvent::Type soort = event->type();
    if (soort != QEvent::KeyPress)
        return false;
    tloper* l = loper();
    QWidget* venster = window();
    if (!l || venster == this)
        return false;
    // Keys also pass through objects that are not widgets, and a dialog is its own window; both
    // are left alone.
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w->window() != venster)
        return false;
    // Only the key's first receiver: a key passed on comes by again as it
    // climbs to the parents.
    QWidget* focus = QApplication::focusWidget();
    // The first receiver is the focus widget if it lies in this window, else the window itself.
    if (w != (focus && focus->window() == venster ? focus : venster))
        return false;
    const int toets = toetscode(*static_cast<QKeyEvent*>(event));
    // Returning true swallows the key, so the focused widget gets only what the runner did not
    // take.
    return toets >= 0 && l->FormKeyPress(toets);
}
