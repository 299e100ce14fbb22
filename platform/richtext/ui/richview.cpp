/*
 * Keeps a live widget over the answer objects of a rich-text document and keeps the two in step
 * while the text is loaded, edited, scrolled and painted. A load or rebuild throws the controls
 * away and makes new ones from the document, while a later edit arrives through contentsChange and
 * ends in synchroniseer. controls_ and volgers_ run parallel, so a change to one has to be made to
 * the other at the same index. What the user enters lives in the widgets until neemstaatover
 * writes it back. Placing is gathered by a zero timer after layout changes and done at once on
 * scrolling and resizing.
 */
#include "platform/richtext/ui/richview.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <set>

#include "platform/richtext/eigenformaat.h"
#include "platform/richtext/enqcellen.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/ui/antwoordcellen.h"
#include "platform/richtext/ui/antwoordcontrol.h"
#include "platform/richtext/ui/koppeling.h"
#include "platform/richtext/ui/objecttekening.h"

namespace {

// The character format at `positie`, when one of our objects stands there.
bool objectformaatop(const QTextDocument& doc, int positie, QTextCharFormat& uit)
{
    // characterCount includes the closing paragraph separator: a text of two characters counts 3,
    // so positions 0 and 1 pass and 2 does not.
    if (positie < 0 || positie >= doc.characterCount() - 1 || doc.characterAt(positie) != QChar::ObjectReplacementCharacter)
        return false;
    const QTextBlock b = doc.findBlock(positie);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (frag.contains(positie)) {
            uit = frag.charFormat();
            // Images and other inline objects use the same replacement character, so the object
            // type decides. `uit` has been filled even when this gives false.
            return uit.objectType() == documentobjecttype;
        }
    }
    return false;
}

// A control taken off the page goes later, not now: it may be the sender
// of the signal whose handler replaces the page. Meanwhile it is out of
// sight and out of use.
void ruimop(QWidget* w)
{
    if (!w)
        return;
    w->hide();
    w->setEnabled(false);
    w->deleteLater();
}

// The outline of every table cell: its blocks' area widened by the padding.
void tekenrasterlijnen(QPainter& p, const QTextDocument& doc)
{
    QAbstractTextDocumentLayout* l = doc.documentLayout();
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    for (QTextTable* t : tabellenvan(doc)) {
        // A fixed survey table shows as it will be filled in.
        if (tabelvast(*t))
            continue;
        const qreal opvulling = t->format().cellPadding();
        for (int r = 0; r < t->rows(); ++r)
            for (int k = 0; k < t->columns(); ++k) {
                const QTextTableCell c = t->cellAt(r, k);
                // cellAt returns a merged cell for each grid place it covers. A cell over columns
                // 0 and 1 is drawn at k = 0 and skipped at k = 1.
                if (c.row() != r || c.column() != k)
                    continue;
                QRectF vlak;
                // The iterator also stops at nested frames, where currentBlock is invalid; those
                // add nothing to the area.
                for (QTextFrame::iterator it = c.begin(); !it.atEnd(); ++it)
                    if (it.currentBlock().isValid())
                        vlak = vlak.united(l->blockBoundingRect(it.currentBlock()));
                if (!vlak.isNull())
                    p.drawRect(vlak.adjusted(-opvulling, -opvulling, opvulling, opvulling));
            }
    }
    p.restore();
}

} // namespace

TRichView::TRichView(QWidget* parent) : QTextEdit(parent)
{
    handler_ = new tobjecthandler(this);
    // Without tracking, move events come only while a button is held, and the pointer shape would
    // not follow the links and cells.
    viewport()->setMouseTracking(true);
    koppeldocument();
}

TRichView::~TRichView()
{
    bezig_ = true;
    if (gekoppeld_) {
        disconnect(gekoppeld_, nullptr, this, nullptr);
        QAbstractTextDocumentLayout* l = gekoppeld_->documentLayout();
        disconnect(l, nullptr, this, nullptr);
        // The document can outlive the view, but the handler is a child of the view, so the layout
        // must let go of it here.
        l->unregisterHandler(documentobjecttype, handler_);
    }
}

// The document may have been replaced with setDocument: follow it.
void TRichView::koppeldocument()
{
    QTextDocument* doc = document();
    // Makes repeated calls harmless: the signals are connected once per document.
    if (gekoppeld_ == doc)
        return;
    if (gekoppeld_) {
        disconnect(gekoppeld_, nullptr, this, nullptr);
        disconnect(gekoppeld_->documentLayout(), nullptr, this, nullptr);
        gekoppeld_->documentLayout()->unregisterHandler(documentobjecttype, handler_);
        // The controls and followers point into the old document, so they go before the new one is
        // linked.
        verwijdercontrols();
    }
    gekoppeld_ = doc;
    QAbstractTextDocumentLayout* l = doc->documentLayout();
    l->registerHandler(documentobjecttype, handler_);
    connect(doc, &QTextDocument::contentsChange, this, &TRichView::opinhoudswijziging);
    connect(l, &QAbstractTextDocumentLayout::update, this, [this] { planplaatsing(); });
    connect(l, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] { planplaatsing(); });
}

bool TRichView::laad(const QByteArray& bytes, bool eigenformaat)
{
    koppeldocument();
    // Must come before the read: with bezig_ set, opinhoudswijziging ignores the change and would
    // leave the old controls standing.
    verwijdercontrols();
    QTextDocument* doc = document();
    bezig_ = true;
    // Reading is no edit the user can undo.
    const bool ongedaan = doc->isUndoRedoEnabled();
    // Turning undo off also empties the undo stack, so steps made on the previous page cannot be
    // replayed on this one.
    doc->setUndoRedoEnabled(false);
    const bool gelukt = eigenformaat ? leeseigenformaat(bytes, *doc) == teigenformaatfout::geen : leesrtf(bytes, *doc);
    if (!gelukt)
        doc->clear();
    doc->setUndoRedoEnabled(ongedaan);
    // Done before tabelgeladen goes out, so changes made by its handlers can still mark the
    // document as modified.
    doc->setModified(false);
    // A page read anew opens at its top.
    moveCursor(QTextCursor::Start);
    // Whatever the table handlers change, the controls are built afterwards
    // from the document as it then is.
    for (QTextTable* t : tabellenvan(*doc))
        emit tabelgeladen(t);
    // Held until the table handlers are done, since the controls are built after them; released
    // before controlgeladen, so that edits by those handlers are followed.
    bezig_ = false;
    meldcontrols(bouwcontrols());
    return gelukt;
}

QByteArray TRichView::bewaar()
{
    neemstaatover();
    return schrijfeigenformaat(*document());
}

void TRichView::neemstaatover()
{
    // Writing an object changes the document. Without the flag, synchroniseer could erase from
    // controls_ while this loop walks through it.
    bezig_ = true;
    for (tcontrol& c : controls_) {
        if (!c.widget)
            continue;
        tdocumentobject o = c.object;
        leescontrolstaat(c.widget, o);
        // An unchanged object is not written, which leaves the document untouched. If zetobject
        // gives false, c.object keeps its old value and the next call tries again.
        if (o != c.object && zetobject(*document(), c.positie, o))
            c.object = o;
    }
    bezig_ = false;
}

QWidget* TRichView::voegobjecttoe(const tdocumentobject& o)
{
    koppeldocument();
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // Taken before the insertion, because the object's character lands here: in a text of five
    // characters that is position 5, and the follower selects 5 to 6.
    const int positie = c.position();
    bezig_ = true;
    voegobjectin(c, o);
    bezig_ = false;
    QWidget* w = maakcontrolop(positie, o);
    sorteercontrols();
    plaatscontrols();
    if (w) {
        // Sorting may have moved the new control, so its item number is looked up by widget.
        const auto it = std::find_if(controls_.begin(), controls_.end(), [w](const tcontrol& k) { return k.widget == w; });
        emit controlgeladen(int(it - controls_.begin()), w);
    }
    return w;
}

void TRichView::herbouwcontrols()
{
    koppeldocument();
    // The widgets' state is not saved here. Call neemstaatover first if entries made since the
    // last one must survive.
    verwijdercontrols();
    meldcontrols(bouwcontrols());
}

// Places the new controls and hands them out one by one. A handler that
// rebuilds the page ends the handing out of the old controls.
void TRichView::meldcontrols(const std::vector<QPointer<QWidget>>& nieuw)
{
    plaatscontrols();
    // If the handler for item 0 of three rebuilds the page, the inner call raises ronde_ from 1 to
    // 2 and hands out its own controls. Back here ronde is still 1, so old items 1 and 2 are
    // skipped.
    const int ronde = ++ronde_;
    for (size_t i = 0; i < nieuw.size() && ronde == ronde_; ++i)
        if (nieuw[i])
            emit controlgeladen(int(i), nieuw[i]);
}

std::vector<QTextTable*> TRichView::tabellen() const { return tabellenvan(*document()); }

void TRichView::verwijdercontrols()
{
    for (tcontrol& c : controls_)
        ruimop(c.widget);
    controls_.clear();
    for (QTextCursor& v : volgers_)
        danklaterafgedankt(std::move(v));
    volgers_.clear();
}

// An object without a widget gets no entry in either list, so an index in the result equals the
// item number, provided controls_ was empty at the start. The QPointers turn null if a handler
// deletes a widget.
std::vector<QPointer<QWidget>> TRichView::bouwcontrols()
{
    std::vector<QPointer<QWidget>> nieuw;
    for (const tobjectplaats& op : objectenvan(*document()))
        if (QWidget* w = maakcontrolop(op.positie, op.object))
            nieuw.emplace_back(w);
    return nieuw;
}

QWidget* TRichView::maakcontrolop(int positie, const tdocumentobject& o)
{
    QWidget* w = maakcontrol(o, viewport());
    if (!w)
        return nullptr;
    QTextCursor volger(document());
    volger.setPosition(positie);
    // For position 7 this selects 7 to 8. Text inserted earlier shifts both ends; deleting the
    // character brings them together, which synchroniseer takes as the object being gone.
    volger.setPosition(positie + 1, QTextCursor::KeepAnchor);
    // Text typed right after the object stays outside the selection.
    volger.setKeepPositionOnInsert(true);
    controls_.push_back({positie, o, w});
    volgers_.push_back(volger);
    w->show();
    return w;
}

void TRichView::sorteercontrols()
{
    // Sorts indexes instead of the controls, so that both vectors can be put in the same order.
    // Positions 9, 2 and 5 give the order 1, 2, 0.
    std::vector<size_t> volgorde(controls_.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [this](size_t a, size_t b) { return controls_[a].positie < controls_[b].positie; });
    std::vector<tcontrol> c;
    std::vector<QTextCursor> v;
    for (size_t i : volgorde) {
        c.push_back(std::move(controls_[i]));
        v.push_back(std::move(volgers_[i]));
    }
    controls_ = std::move(c);
    volgers_ = std::move(v);
}

void TRichView::opinhoudswijziging(int positie, int weg, int erbij)
{
    if (bezig_ || !gekoppeld_)
        return;
    // Only an inserted object character can bring a new control.
    bool nieuw = false;
    // The reported count can include the closing paragraph separator, so the end is capped to the
    // real text.
    const int eind = qMin(positie + erbij, gekoppeld_->characterCount() - 1);
    for (int i = qMax(positie, 0); i < eind && !nieuw; ++i)
        nieuw = gekoppeld_->characterAt(i) == QChar::ObjectReplacementCharacter;
    // With controls present even plain typing goes on, as it shifts their positions: three letters
    // typed before an object at 10 put it at 13.
    if (weg == 0 && !nieuw && controls_.empty())
        return;
    synchroniseer(nieuw);
}

// Follows an edit of the document: controls whose character went are
// removed, objects that came (a paste, an undo) get a control.
void TRichView::synchroniseer(bool zoeknieuwe)
{
    QTextDocument& doc = *document();
    // The index advances only past a control that stays; after an erase the next one has moved
    // into the same place.
    for (size_t i = 0; i < controls_.size();) {
        const QTextCursor& v = volgers_[i];
        QTextCharFormat f;
        if (v.hasSelection() && objectformaatop(doc, v.selectionStart(), f)) {
            const tdocumentobject o = leesobjectformaat(f);
            if (o.soort != tobjectsoort::geen) {
                controls_[i].positie = v.selectionStart();
                // An undo may have changed the fields, so they are read again. The widget is kept
                // as it is.
                controls_[i].object = o;
                ++i;
                continue;
            }
        }
        ruimop(controls_[i].widget);
        controls_.erase(controls_.begin() + qsizetype(i));
        danklaterafgedankt(std::move(volgers_[i]));
        volgers_.erase(volgers_.begin() + qsizetype(i));
    }
    if (zoeknieuwe) {
        // Positions that already have a control are passed over, so existing widgets keep what was
        // entered. Controls made here are not announced with controlgeladen.
        std::set<int> bekend;
        for (const tcontrol& c : controls_)
            bekend.insert(c.positie);
        for (const tobjectplaats& op : objectenvan(doc))
            if (!bekend.count(op.positie))
                maakcontrolop(op.positie, op.object);
        sorteercontrols();
    }
    planplaatsing();
}

void TRichView::danklaterafgedankt(QTextCursor c)
{
    afgedankt_.push_back(std::move(c));
    if (opruimengepland_)
        return;
    opruimengepland_ = true;
    // The timer fires once control is back in the event loop, after the running change of the
    // document. One timer serves all cursors gathered until then.
    QTimer::singleShot(0, this, [this] {
        opruimengepland_ = false;
        afgedankt_.clear();
    });
}

void TRichView::planplaatsing()
{
    if (plaatsinggepland_)
        return;
    plaatsinggepland_ = true;
    // One edit can bring several layout signals; they lead to a single placement, outside the
    // layout's own work. With `this` as context the timer is dropped when the view goes.
    QTimer::singleShot(0, this, [this] {
        plaatsinggepland_ = false;
        plaatscontrols();
    });
}

QPoint TRichView::verschuiving() const
{
    const QScrollBar* h = horizontalScrollBar();
    // The offset from viewport to document coordinates. In a right-to-left view the horizontal bar
    // counts from the other side: with a maximum of 300, value 0 means an offset of 300.
    return QPoint(isRightToLeft() ? h->maximum() - h->value() : h->value(), verticalScrollBar()->value());
}

// Each widget stands where the layout put its object's character: the
// object sits on the line's baseline (or around the middle of the x-height
// when so aligned), as the text layout places inline objects.
void TRichView::plaatscontrols()
{
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* l = doc->documentLayout();
    const QPoint d = verschuiving();
    for (tcontrol& c : controls_) {
        if (!c.widget)
            continue;
        const QSize maat = objectmaat(c.object);
        const QTextBlock b = doc->findBlock(c.positie);
        const QRectF vlak = b.isValid() ? l->blockBoundingRect(b) : QRectF();
        const QTextLayout* tl = b.isValid() ? b.layout() : nullptr;
        // Text lines count from the start of their block: position 120 in a block that starts at
        // 100 is 20.
        const int binnen = c.positie - b.position();
        const QTextLine regel = tl && !vlak.isNull() ? tl->lineForTextPosition(binnen) : QTextLine();
        QTextCharFormat f;
        if (!regel.isValid() || !objectformaatop(*doc, c.positie, f)) {
            // Not laid out (a hidden block): out of sight.
            c.widget->move(-maat.width() - 10000, -maat.height() - 10000);
            continue;
        }
        // The part of the object above the baseline, by default its full height. Aligned to the
        // middle, a height of 20 with an x-height of 8 gives (20 + 4) / 2 = 12 above and 8 below.
        qreal boven = maat.height();
        if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
            boven = (maat.height() + QFontMetrics(f.font()).xHeight() / 2.0) / 2.0;
        const qreal x = vlak.left() + regel.cursorToX(binnen);
        // A block at 100, a line at 20 in it with ascent 24 and an object 24 high give y = 120;
        // scrolled down by 50, the widget stands at 70.
        const qreal y = vlak.top() + regel.y() + regel.ascent() - boven;
        c.widget->setGeometry(QRect(qRound(x) - d.x(), qRound(y) - d.y(), maat.width(), maat.height()));
    }
}

void TRichView::resizeEvent(QResizeEvent* e)
{
    QTextEdit::resizeEvent(e);
    plaatscontrols();
}

void TRichView::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    // Not left to planplaatsing, so that the widgets do not trail behind the text.
    plaatscontrols();
}

void TRichView::zetrasterlijnen(bool aan)
{
    rasterlijnen_ = aan;
    viewport()->update();
}

void TRichView::mousePressEvent(QMouseEvent* e)
{
    // Forgets the previous press, so a release can only follow a link that this press began on.
    drukanker_.clear();
    drukmetctrl_ = e->modifiers() & Qt::ControlModifier;
    if (e->button() == Qt::LeftButton) {
        const QPoint punt = e->position().toPoint();
        drukanker_ = anchorAt(punt);
        // anchorAt takes viewport coordinates, the cell lookups take document coordinates.
        const QPointF plek(punt + verschuiving());
        tantwoordcel cel;
        bool gewisseld = false;
        // A link inside a cell goes before the cell, and an answer cell before a survey cell.
        if (drukanker_.isEmpty() && antwoordcelop(*document(), plek, cel))
            gewisseld = wisselcel(*cel.tabel, cel.rij, cel.kolom);
        else if (drukanker_.isEmpty() && enqcelop(*document(), plek, cel))
            gewisseld = klikenqcel(*cel.tabel, cel.rij, cel.kolom, plek.x() - cel.vlak.left() < enqcelbeeldbreedte,
                                   !isReadOnly());
        if (gewisseld) {
            viewport()->update();
            emit celgewijzigd(cel.tabel, cel.rij, cel.kolom);
        }
    }
    QTextEdit::mousePressEvent(e);
}

void TRichView::mouseReleaseEvent(QMouseEvent* e)
{
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || drukanker_.isEmpty() || (linkmetctrl_ && !drukmetctrl_))
        return;
    // Copied and cleared before the signal, whose handler may replace the page.
    const QString doel = drukanker_;
    drukanker_.clear();
    // A press on a link that ends elsewhere is a selection, not a click.
    if (anchorAt(e->position().toPoint()) != doel)
        return;
    emit linkgeklikt(doel);
    // A target such as #deel2 stays in the document and scrolls to the anchor deel2.
    if (doel.startsWith(QLatin1Char('#')))
        scrollToAnchor(doel.mid(1));
    else
        openkoppeling(doel);
}

void TRichView::mouseMoveEvent(QMouseEvent* e)
{
    QTextEdit::mouseMoveEvent(e);
    zetmuiswijzer(e->position().toPoint());
}

void TRichView::zetmuiswijzer(const QPoint& punt)
{
    bool hand = !anchorAt(punt).isEmpty();
    tantwoordcel cel;
    const QPointF plek(punt + verschuiving());
    // A cell marked nagekeken gets no hand.
    if (!hand && antwoordcelop(*document(), plek, cel))
        hand = !celantwoordvan(cel.tabel->cellAt(cel.rij, cel.kolom)).nagekeken;
    else if (!hand && enqcelop(*document(), plek, cel))
        hand = enqcelvan(cel.tabel->cellAt(cel.rij, cel.kolom)).celsoort == celrang ||
               plek.x() - cel.vlak.left() < enqcelbeeldbreedte;
    const bool tekst = textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByMouse);
    viewport()->setCursor(hand ? Qt::PointingHandCursor : tekst ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TRichView::paintEvent(QPaintEvent* e)
{
    // The live widgets stand in the objects' places: the layout draws none.
    handler_->stil = true;
    QTextEdit::paintEvent(e);
    // Off again at once, because the same handler serves this layout when it is drawn outside this
    // event.
    handler_->stil = false;
    QPainter p(viewport());
    const QPoint d = verschuiving();
    // From here on painting is in document coordinates, so the exposed rectangle is shifted the
    // opposite way to match.
    p.translate(-d);
    tekenantwoordcellen(p, *document(), QRectF(e->rect().translated(d)));
    tekenenqcellen(p, *document(), QRectF(e->rect().translated(d)));
    if (rasterlijnen_)
        tekenrasterlijnen(p, *document());
}
