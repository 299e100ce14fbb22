// The lesson page of the assignment window: a question's page with its
// answer controls bound to the question's answers, the check, and moving
// between questions.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

#include "core/toeval.h"
#include "platform/canvas.h"
#include "platform/richtext/documentobject.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/richview.h"
#include "platform/richtext/ui/simplelabel.h"
#include "platform/taal.h"
#include "shell/opdracht/antwoordcheck.h"
#include "shell/opdracht/opdracht.h"
#include "shell/opdracht/ui/editorform.h"
#include "shell/opdracht/ui/tekstladen.h"
#include "shell/opdracht/ui/vragenstrook.h"
#include "shell/opdracht/ui/widgetcontrol.h"

namespace {

const char* const nietallesingevuld = "Niet alles is ingevuld\rContinue with control";
constexpr int woordbreedte = 100, woordhoogte = 30;

// Splits at line feeds and drops a carriage return before them: "a\r\nb" gives "a" and "b". Empty
// lines are kept, so an empty text gives one empty entry.
std::vector<std::string> regelsvan(const QString& tekst)
{
    std::vector<std::string> r;
    for (QString regel : tekst.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        r.push_back(regel.toStdString());
    }
    return r;
}

// Blanks around an accepted answer are as invisible to the teacher as they
// are to the check, which trims what was typed.
std::string zonderrand(const std::string& s)
{
    return QString::fromStdString(s).trimmed().toStdString();
}

} // namespace

// Cuts the ties between the lesson's answers and the widgets. The pointers in the answers are
// cleared before the adapters they point to are destroyed, and for the whole lesson, not just the
// shown question.
void Teditorform::losantwoorden()
{
    if (opdracht && opdracht->les)
        for (tquestion* q : opdracht->les->vragen)
            for (tantwoord& a : q->antwoorden)
                a.control = nullptr;
    adapters_.clear();
}

// May be called repeatedly: the flag lets the first call after a toonshow do the work and is then
// cleared. `huidig` belongs to the lesson, so the lesson must still exist before it is touched.
void Teditorform::bewaarvraag()
{
    if (paginageladen_ && huidig && opdracht && opdracht->les)
        afsluitenvraag();
    paginageladen_ = false;
}

void Teditorform::toontotalen()
{
    const tles* les = opdracht ? opdracht->les.get() : nullptr;
    LMDSimpleLabel1->setText(QString::number(les ? les->goedeantwoorden : 0));
    LMDSimpleLabel2->setText(QString::number(les ? les->fouteantwoorden : 0));
}

// Wraps a page control for the answer check. The adapter belongs to this window; the answer merely
// borrows the pointer, which losantwoorden must clear.
twidgetcontrol* Teditorform::adaptervoor(QWidget* w, int itemnummer)
{
    const auto& controls = opdracht1->controls();
    std::string hint;
    tcontrolsoort soort = tcontrolsoort::ander;
    // An item number outside the list leaves the hint empty.
    if (itemnummer >= 0 && static_cast<size_t>(itemnummer) < controls.size())
        hint = controls[static_cast<size_t>(itemnummer)].object.hint.toStdString();
    if (qobject_cast<QLineEdit*>(w))
        soort = tcontrolsoort::edit;
    else if (qobject_cast<TMyComboBox*>(w))
        soort = tcontrolsoort::combobox;
    else if (qobject_cast<TLMDSimpleLabel*>(w))
        soort = tcontrolsoort::label;
    // Held by unique_ptr, so pointers handed out earlier stay valid when the vector grows.
    adapters_.push_back(std::make_unique<twidgetcontrol>(w, soort, hint));
    return adapters_.back().get();
}

TLMDSimpleLabel* Teditorform::maaksleeplabel(QWidget* w, Qt::CursorShape cursor)
{
    auto* l = qobject_cast<TLMDSimpleLabel*>(w);
    if (!l)
        return nullptr;
    l->setsleepbaar(true);
    l->setontvanger(true);
    // Takes its alignment from the total label, so centring is decided in one place, maaktotaal.
    l->setAlignment(LMDSimpleLabel1->alignment());
    l->setCursor(cursor);
    return l;
}

void Teditorform::maakslot(QWidget* w) { maaksleeplabel(w, Qt::PointingHandCursor); }

void Teditorform::maakwoord(QWidget* w)
{
    TLMDSimpleLabel* l = maaksleeplabel(w, Qt::OpenHandCursor);
    if (!l)
        return;
    // A word looks like something to pick up: a raised button face.
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(1);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

void Teditorform::toonuitslag(QWidget* w, bool goed)
{
    // A checked answer can no longer be changed; "Opnieuw" has to reload the page first.
    w->setEnabled(false);
    QPalette p = w->palette();
    const QColor kleur = goed ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00);
    // One method colours edits, combo boxes and labels, which do not fill themselves from the same
    // palette role, so three roles get the colour.
    p.setColor(QPalette::Base, kleur);
    p.setColor(QPalette::Window, kleur);
    p.setColor(QPalette::Button, kleur);
    // A disabled control would grey its text out of sight on the colour.
    for (QPalette::ColorGroup g : {QPalette::Disabled, QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, kleur);
        p.setColor(g, QPalette::Window, kleur);
        p.setColor(g, QPalette::Button, kleur);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::WindowText, Qt::black);
        p.setColor(g, QPalette::ButtonText, Qt::black);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Teditorform::opdracht1ItemAction(QTextTable* tabel)
{
    if (!bezig || !tabel)
        return;
    // Kept as QPointer because a table can vanish while the page is open; the loops over
    // `tabellen` skip those that became null.
    tabellen.emplace_back(tabel);
    QTextTableFormat f = tabel->format();
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tabel->setFormat(f);
}

// Binds one page control to an answer, in one of two ways. On a new question the control still
// holds the teacher's solution, which is moved into a fresh answer before the control is blanked.
// On a later show the answers exist already, and the controls are paired with them in page order.
// Outside a load by toonshow or toonwoorden it does nothing.
void Teditorform::opdracht1ControlAction(int itemnummer, QWidget* w)
{
    if (!huidig || !w || !(bezig || woordentoevoegen_))
        return;
    // Tested before `q.nieuw`, which is still true while the words are added: otherwise a word to
    // drag would be taken for a slot and get an answer of its own.
    if (woordentoevoegen_) {
        maakwoord(w);
        return;
    }
    tquestion& q = *huidig;
    const auto& controls = opdracht1->controls();
    if (itemnummer < 0 || static_cast<size_t>(itemnummer) >= controls.size())
        return;
    const tdocumentobject& object = controls[static_cast<size_t>(itemnummer)].object;
    auto* edit = qobject_cast<QLineEdit*>(w);
    auto* combo = qobject_cast<TMyComboBox*>(w);
    auto* label = qobject_cast<TLMDSimpleLabel*>(w);

    if (q.nieuw) {
        tantwoord a;
        a.itemnummer = itemnummer;
        if (edit) {
            const int modus = antwoordmodus(object.hint.toStdString());
            // Each line of the text is one accepted answer: "huis\r\n woning " gives "huis" and
            // "woning", both then normalised by the mode from the hint.
            for (const std::string& regel : regelsvan(object.tekst))
                a.goedeteksten.push_back(normaliseerantwoord(zonderrand(regel), modus));
            edit->setCursor(Qt::PointingHandCursor);
            edit->clear();
        } else if (combo) {
            // The item chosen in the lesson is the right one; it is kept before the selection is
            // cleared.
            a.index = object.itemindex;
            QPalette p = combo->palette();
            p.setColor(QPalette::Base, Qt::white);
            combo->setPalette(p);
            combo->setItemIndex(-1);
        } else if (label) {
            a.verwacht = object.tekst.toStdString();
            // Slots are numbered from 0 in page order: three labels get 0, 1 and 2 and leave
            // `aantallabels` at 3, which a later show uses to tell slots from words.
            a.index = labelnummer++;
            q.aantallabels = labelnummer;
            maakslot(label);
            label->clear();
        } else {
            return;
        }
        a.control = adaptervoor(w, itemnummer);
        q.antwoorden.push_back(std::move(a));
        return;
    }

    // Words were added at the end of the page, so they come after the slots: with three slots the
    // fourth label is a word. The counter moves for labels only, because the test on `label` comes
    // first.
    if (label && labelnummer++ >= q.aantallabels) {
        maakwoord(label);
        return;
    }
    // Tested before `antwoordnummer` moves on. The first show made no answer for such a widget
    // either, and counting it would shift the answers after it.
    if (!edit && !combo && !label)
        return;
    // A control beyond the stored answers stays unbound.
    if (static_cast<size_t>(antwoordnummer) >= q.antwoorden.size())
        return;
    // The pairing is by order, not by item number, so the page must keep its answer controls in
    // the order of the first show.
    tantwoord& a = q.antwoorden[static_cast<size_t>(antwoordnummer++)];
    a.control = adaptervoor(w, itemnummer);
    if (label)
        label->setAlignment(LMDSimpleLabel1->alignment());
    if (q.nagekeken)
        toonuitslag(w, a.isgoed);
    else if (label)
        maakslot(label);
    else if (edit)
        edit->setCursor(Qt::PointingHandCursor);
}

// The words to drag: the question's own extra words and the expected words
// of its slots, shuffled, each a label at the end of the page.
void Teditorform::toonwoorden()
{
    tquestion& q = *huidig;
    std::vector<std::string> woorden;
    if (q.woorden)
        woorden = *q.woorden;
    // Slots are recognised by their adapters, so this must run after the page has loaded and its
    // controls are bound.
    for (const tantwoord& a : q.antwoorden)
        if (a.control && a.control->soort() == tcontrolsoort::label)
            woorden.push_back(a.verwacht);
    const size_t n = woorden.size();
    // Swapping keeps each word, duplicates included. With a single word the argument is 0, which
    // avoids asking for a range below zero.
    for (size_t i = 0; i < n; ++i)
        std::swap(woorden[i], woorden[trekgeheel(static_cast<uint32_t>(n > 1 ? n - 1 : 0))]);

    QTextCursor c(opdracht1->document());
    c.movePosition(QTextCursor::End);
    // Starts a new paragraph, so that the words stand apart from the page's last line.
    c.insertBlock();
    // Makes opdracht1ControlAction treat the labels added below as words.
    woordentoevoegen_ = true;
    tdocumentobject o;
    o.soort = tobjectsoort::label;
    o.breedte = woordbreedte;
    o.hoogte = woordhoogte;
    o.kleur = kleurvanbgr(clBtnFace);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            // A fresh cursor at the end of the document, behind the label added last; the space
            // keeps neighbouring words apart.
            QTextCursor spatie(opdracht1->document());
            spatie.movePosition(QTextCursor::End);
            spatie.insertText(QStringLiteral(" "));
        }
        o.naam = QStringLiteral("woord%1").arg(i + 1);
        o.tekst = QString::fromStdString(woorden[i]);
        opdracht1->voegobjecttoe(o);
    }
    woordentoevoegen_ = false;
}

// Loads the page of `huidig` and binds it. The steps depend on their order: old bindings go, the
// load fires the signals that make or pair the answers, the words are added, and the result is
// saved as the working page. A caller that switches questions must have left the old one first, as
// kiesvraag does.
void Teditorform::toonshow()
{
    if (!opdracht || !opdracht->les)
        return;
    bezig = true;
    // Must precede the load, which replaces the widgets that the adapters refer to.
    losantwoorden();
    tabellen.clear();
    // Both counters run along with the controls during the load, so they start at 0 for each page.
    labelnummer = antwoordnummer = 0;
    paginaonleesbaar_ = false;
    if (!huidig) {
        opdracht1->laad(QByteArray(), true);
        LMDShapeButton2->setEnabled(false);
        PaintBox1->zetvragen(0, 0);
        bezig = false;
        tooncaption();
        return;
    }
    tquestion& q = *huidig;
    const bool nieuw = q.nieuw;
    if (nieuw) {
        // The controls of a new page append their answers one by one; leftovers would put the
        // pairing out of step.
        q.antwoorden.clear();
        q.aantallabels = 0;
    }
    // A page that cannot be read keeps its bytes: the view only says why.
    paginaonleesbaar_ = !laadtekst(*opdracht1, q.pagina.inhoud, true) && !q.pagina.inhoud.isEmpty();
    QPalette p = opdracht1->palette();
    p.setColor(QPalette::Base, kleurvanbgr(static_cast<TColor>(q.kleur)));
    opdracht1->setPalette(p);
    PaintBox1->zetvragen(static_cast<int>(opdracht->les->vragen.size()), opdracht->huidigevraag);
    stap = PaintBox1->stap();

    // Once is enough: the words are saved with the page below and come back with it on later
    // shows.
    if (nieuw && q.aantallabels > 0)
        toonwoorden();
    for (const QPointer<QTextTable>& t : tabellen) {
        if (!t)
            continue;
        if (nieuw)
            wistabelantwoorden(*t);
        else if (q.nagekeken)
            toonverwachtetabel(*t);
    }
    // Cleared only after the load, during which it tells opdracht1ControlAction to make answers.
    // From here on a show pairs them instead.
    q.nieuw = false;
    // From now on the page holds emptied controls and the added words, while the solutions live in
    // `antwoorden`. An unreadable page is skipped, since saving would replace its bytes with the
    // message shown for it.
    if (!paginaonleesbaar_)
        q.pagina.inhoud = opdracht1->bewaar();
    paginageladen_ = true;
    LMDShapeButton2->setEnabled(q.controleerbaar && !paginaonleesbaar_);
    LMDShapeButton2->setText(q.nagekeken ? QStringLiteral("Opnieuw") : QStringLiteral("Check"));
    tooncaption();
    bezig = false;
}

// Scores the shown question and saves its page as the student left it. It can run several times
// before a check, for instance on moving away and coming back, and leaves the lesson's totals
// alone; the check button adds to those.
void Teditorform::afsluitenvraag()
{
    if (!huidig)
        return;
    tquestion& q = *huidig;
    // A checked score is already in the totals and must stay as it is, because starting again
    // subtracts exactly these numbers.
    if (q.nagekeken)
        return;
    q.goed = q.fout = 0;
    // Comes before the tables: they add to the counts and can only turn the two flags off. A table
    // with 2 right and 1 wrong raises `goed` by 2 and `fout` by 1.
    controleerantwoord(q);
    for (const QPointer<QTextTable>& t : tabellen) {
        if (!t)
            continue;
        const ttabeltelling telling = teltabelantwoorden(*t);
        q.goed += telling.goed;
        q.fout += telling.fout;
        if (!telling.allesgoed)
            q.allesgoed = false;
        if (!telling.ingevuld)
            q.allesingevuld = false;
    }
    if (!paginaonleesbaar_)
        q.pagina.inhoud = opdracht1->bewaar();
}

void Teditorform::kiesvraag(int n)
{
    if (!opdracht || !opdracht->les)
        return;
    const auto& vragen = opdracht->les->vragen;
    if (n < 0 || static_cast<size_t>(n) >= vragen.size())
        return;
    // Has to happen while `huidig` and the view still belong to the old question; after toonshow
    // its typed text would be gone.
    afsluitenvraag();
    opdracht->huidigevraag = n;
    huidig = vragen[static_cast<size_t>(n)];
    toonshow();
}

void Teditorform::PaintBox1MouseDown(int y)
{
    if (!opdracht || !opdracht->les)
        return;
    stap = PaintBox1->stap();
    const int n = vraagbijklik(y, stap, static_cast<int>(opdracht->les->vragen.size()));
    // A negative number means that the click hit no question.
    if (n >= 0)
        kiesvraag(n);
}

void Teditorform::SpeedButton3Click()
{
    if (opdracht && opdracht->huidigevraag > 0)
        kiesvraag(opdracht->huidigevraag - 1);
}

void Teditorform::SpeedButton4Click()
{
    if (!opdracht || !opdracht->les)
        return;
    // The size is made an int before 1 is taken off, so an empty lesson gives -1 and not a huge
    // unsigned number.
    if (opdracht->huidigevraag < static_cast<int>(opdracht->les->vragen.size()) - 1) {
        kiesvraag(opdracht->huidigevraag + 1);
        opdracht1->moveCursor(QTextCursor::Start);
    }
}

// One button with two roles, chosen by `nagekeken`: the first press checks the question and locks
// it, the next one takes the score back and starts it afresh.
void Teditorform::LMDShapeButton2Click()
{
    if (!huidig || !opdracht || !opdracht->les)
        return;
    tquestion& q = *huidig;
    tles& les = *opdracht->les;
    if (!q.nagekeken) {
        afsluitenvraag();
        // Answering no leaves the question open and the totals untouched; what was typed has been
        // saved by then.
        if (!q.allesingevuld && TaalMessageDlg(nietallesingevuld, "", mtWarning, mbYes | mbNo) != mrYes)
            return;
        les.goedeantwoorden += q.goed;
        les.fouteantwoorden += q.fout;
        toontotalen();
        // Set before toonshow, which then colours and disables the controls and labels the button
        // "Opnieuw".
        q.nagekeken = true;
        toonshow();
    } else {
        q.antwoorden.clear();
        // Taken off while `goed` and `fout` still hold what the check added: totals of 7 and 2
        // with a question of 3 and 1 go back to 4 and 1.
        les.goedeantwoorden -= q.goed;
        les.fouteantwoorden -= q.fout;
        q.startopnieuw();
        toontotalen();
        toonshow();
    }
}
