// The rich-text view with live answer controls: one widget per object at
// the object's place, states written back and read again, answer cells
// that toggle on a click, and hyperlinks that open only when safe.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <map>

#include "platform/richtext/eigenformaat.h"
#include "platform/richtext/ui/geluid.h"
#include "platform/richtext/ui/koppeling.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/objecttekening.h"
#include "platform/richtext/ui/richview.h"
#include "platform/richtext/ui/simplelabel.h"
#include "platform/richtext/ui/wavbutton.h"

namespace {

// Fills only the fields named in the parameters; everything else keeps the defaults of
// tdocumentobject. Tests that need items, an index, a check mark or sound data set those on the
// returned object before inserting it.
tdocumentobject object(tobjectsoort soort, const QString& naam, const QString& tekst = {}, int breedte = 100,
                       int hoogte = 24)
{
    tdocumentobject o;
    o.soort = soort;
    o.naam = naam;
    o.tekst = tekst;
    o.breedte = breedte;
    o.hoogte = hoogte;
    return o;
}

// A page with every kind of control between lines of text.
void vulpagina(QTextDocument& doc)
{
    // A new cursor stands at position 0, so this expects an empty document; on a filled one the
    // page would land in front of the existing text.
    QTextCursor c(&doc);
    c.insertText("Het gemiddelde is ");
    voegobjectin(c, object(tobjectsoort::edit, "Edit1", "4,5", 80));
    c.insertText(" en de spreiding is ");
    tdocumentobject combo = object(tobjectsoort::combobox, "Combo1", {}, 120);
    combo.items = QStringList{"klein", "middel", "groot"};
    // Index 1 of the three items selects "middel", so a combo that merely defaults to its first
    // item is told apart.
    combo.itemindex = 1;
    voegobjectin(c, combo);
    c.insertBlock();
    c.insertText("Sleep het woord: ");
    voegobjectin(c, object(tobjectsoort::label, "Label1", "kans", 100, 30));
    c.insertBlock();
    tdocumentobject vink = object(tobjectsoort::checkbox, "Check1", "Normaal verdeeld", 160);
    vink.aangevinkt = true;
    voegobjectin(c, vink);
    c.insertText(" ");
    // Nothing is inserted between the two radio buttons, so they occupy neighbouring positions.
    // The editing test depends on that.
    voegobjectin(c, object(tobjectsoort::radiobutton, "Radio1", "Ja", 60));
    voegobjectin(c, object(tobjectsoort::radiobutton, "Radio2", "Nee", 60));
    c.insertBlock();
    voegobjectin(c, object(tobjectsoort::bitbtn, "Knop1", "Uitleg", 90, 28));
    c.insertText(" ");
    tdocumentobject wav = object(tobjectsoort::wavbutton, "Wav1", "Luister", 100, 28);
    wav.bestandsnaam = "<Loaded: bel.wav>";
    wav.muziek = "RIFF-geluid";
    voegobjectin(c, wav);
}

// The kinds in the order in which vulpagina inserts them. Tests address controls by this index,
// for example 1 for the combo box, 5 for "Nee" and 7 for the wav button, so a change to the page
// must be made here and in those tests too.
const std::vector<tobjectsoort> paginasoorten = {
    tobjectsoort::edit,        tobjectsoort::combobox,    tobjectsoort::label,  tobjectsoort::checkbox,
    tobjectsoort::radiobutton, tobjectsoort::radiobutton, tobjectsoort::bitbtn, tobjectsoort::wavbutton,
};

// Each cast gives null for a widget of another class, and the pointer turns into false. A null
// widget is therefore of no kind at all.
bool isvansoort(QWidget* w, tobjectsoort s)
{
    switch (s) {
    case tobjectsoort::edit: return qobject_cast<QLineEdit*>(w);
    case tobjectsoort::combobox: return qobject_cast<TMyComboBox*>(w);
    case tobjectsoort::label: return qobject_cast<TLMDSimpleLabel*>(w);
    case tobjectsoort::checkbox: return qobject_cast<QCheckBox*>(w);
    case tobjectsoort::radiobutton: return qobject_cast<QRadioButton*>(w);
    // A TWavButton is also a QPushButton, so the second cast is needed to keep a wav button from
    // passing as a plain one.
    case tobjectsoort::bitbtn: return qobject_cast<QPushButton*>(w) && !qobject_cast<TWavButton*>(w);
    case tobjectsoort::wavbutton: return qobject_cast<TWavButton*>(w);
    default: return false; // the survey's kinds are not on these pages
    }
}

// Records where the layout draws each object, from a copy of the document
// laid out at the same width: an independent account of the places.
class tplaatsrecorder : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Keyed by the object's character position in the document, the same number that tcontrol
    // holds in positie, so the two accounts can be matched per object.
    std::map<int, QRectF> vlakken;
    // Reserves the size stored in the object's format, read straight from it. The recorder shares
    // no size calculation with the view, so an error there shows up as a difference.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& f) override
    {
        const tdocumentobject o = leesobjectformaat(f);
        return QSizeF(o.breedte, o.hoogte);
    }
    // Paints nothing. The layout passes the rectangle it has worked out, in document coordinates,
    // and a second drawing of the same object just overwrites the first.
    void drawObject(QPainter*, const QRectF& r, QTextDocument*, int positie, const QTextFormat&) override
    {
        vlakken[positie] = r;
    }
};

// Gives the rectangle of each object by drawing a clone of the document into an image. The clone
// has a layout of its own, so the view's handler and widgets are left untouched.
std::map<int, QRectF> getekendevlakken(const QTextDocument& doc)
{
    std::unique_ptr<QTextDocument> kopie(doc.clone());
    tplaatsrecorder recorder;
    // The handler has to be in place before the layout runs, because the layout asks it for each
    // object's size when it breaks the lines.
    kopie->documentLayout()->registerHandler(documentobjecttype, &recorder);
    kopie->setDefaultFont(doc.defaultFont());
    kopie->setTextWidth(doc.textWidth());
    // Marks the whole text as changed so that it is laid out again with the recorder's sizes, the
    // font and the width set just above.
    kopie->markContentsDirty(0, kopie->characterCount());
    const QSizeF maat = kopie->documentLayout()->documentSize();
    // QPainter can't paint on an image without pixels, so each side is at least 1, even for an
    // empty page.
    QImage beeld(maat.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    QPainter p(&beeld);
    kopie->drawContents(&p);
    p.end();
    // The recorder is declared after the clone and so is destroyed before it. Taking it off here
    // leaves the clone's layout without a pointer to a dead handler.
    kopie->documentLayout()->unregisterHandler(documentobjecttype, &recorder);
    return recorder.vlakken;
}

// Sends a left press and release at one point, given in the widget's own coordinates. Both are
// delivered before the function returns, so a test can look at the result at once.
void klik(QWidget* w, const QPoint& punt)
{
    QMouseEvent in(QEvent::MouseButtonPress, QPointF(punt), w->mapToGlobal(QPointF(punt)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &in);
    // The buttons argument is the state after the event, so a release of the only pressed button
    // carries NoButton.
    QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(punt), w->mapToGlobal(QPointF(punt)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &uit);
}

void typ(QWidget* w, const QString& tekst)
{
    for (QChar ch : tekst) {
        // The key code is 0 and the character travels as the event's text, which is what a line
        // edit inserts. This works for printable characters, not for keys such as Backspace or
        // Enter.
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &k);
    }
}

// Lets queued placement and deferred deletion run.
void verwerk()
{
    // processEvents leaves deferred deletions alone, so they need the explicit call after it.
    // Tests that count child widgets call this first, or they would still find controls that are
    // only waiting to be deleted.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks at direct children only, so a widget inside a control is not counted as a control.
// isVisible is false while the view itself is hidden, so this is useful only after toon.
QList<QWidget*> zichtbarecontrols(TRichView& v)
{
    QList<QWidget*> uit;
    for (QWidget* w : v.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            uit << w;
    return uit;
}

// One controlgeladen signal: the number and the widget it announced, kept in order of arrival.
struct tgeladen {
    int itemnummer;
    QWidget* widget;
};

class RichView : public ::testing::Test {
protected:
    // The connection is made before any test adds text, so geladen holds every announcement of the
    // test. A test that wants only the later ones clears it first.
    void SetUp() override
    {
        view.resize(640, 400);
        QObject::connect(&view, &TRichView::controlgeladen,
                         [this](int i, QWidget* w) { geladen.push_back({i, w}); });
    }
    // The link opener is set through a free function and outlives the view. Resetting it keeps a
    // lambda that refers to one test's local variables from being called in the next.
    void TearDown() override { zetkoppelingopener({}); }
    // Shows the view and lets queued placement finish. Checks on widget positions, visibility or
    // clicks in the viewport come after this call.
    void toon()
    {
        view.show();
        verwerk();
    }
    TRichView view;
    std::vector<tgeladen> geladen;
};

TEST_F(RichView, OneWidgetPerObjectInDocumentOrder)
{
    vulpagina(*view.document());
    view.herbouwcontrols();
    toon();
    const auto& controls = view.controls();
    ASSERT_EQ(controls.size(), paginasoorten.size());
    // Filling and rebuilding together must announce each object exactly once; a double
    // announcement would make this count too high.
    ASSERT_EQ(geladen.size(), paginasoorten.size());
    // Starts below the first valid position, so an object at 0 also passes. The strict comparison
    // in the loop rules out both a wrong order and two controls for one position.
    int vorige = -1;
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(isvansoort(controls[i].widget, paginasoorten[i])) << i;
        EXPECT_EQ(controls[i].widget->parent(), view.viewport());
        EXPECT_EQ(geladen[i].itemnummer, int(i));
        EXPECT_EQ(geladen[i].widget, controls[i].widget);
        EXPECT_GT(controls[i].positie, vorige);
        vorige = controls[i].positie;
    }
    EXPECT_EQ(zichtbarecontrols(view).size(), qsizetype(paginasoorten.size()));

    // Each widget is filled from its object.
    auto* edit = qobject_cast<QLineEdit*>(controls[0].widget);
    EXPECT_EQ(edit->text(), "4,5");
    EXPECT_EQ(edit->objectName(), "Edit1");
    auto* combo = qobject_cast<TMyComboBox*>(controls[1].widget);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "middel");
    EXPECT_EQ(qobject_cast<QLabel*>(controls[2].widget)->text(), "kans");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(controls[3].widget)->isChecked());
    EXPECT_EQ(qobject_cast<QRadioButton*>(controls[5].widget)->text(), "Nee");
    EXPECT_EQ(qobject_cast<QPushButton*>(controls[6].widget)->text(), "Uitleg");
    auto* wav = qobject_cast<TWavButton*>(controls[7].widget);
    EXPECT_EQ(wav->FileName(), "<Loaded: bel.wav>");
    EXPECT_EQ(wav->geluid(), "RIFF-geluid");
    // The label gets the 100 by 30 stored in its object, not the size its text would ask for.
    EXPECT_EQ(controls[2].widget->size(), QSize(100, 30));
}

TEST_F(RichView, WidgetsStandWhereTheLayoutDrawsTheirObjects)
{
    vulpagina(*view.document());
    view.herbouwcontrols();
    toon();
    const std::map<int, QRectF> vlakken = getekendevlakken(*view.document());
    ASSERT_EQ(vlakken.size(), paginasoorten.size());
    for (const TRichView::tcontrol& c : view.controls()) {
        // at() would throw for a position that was never drawn, so its presence is asserted first.
        ASSERT_TRUE(vlakken.count(c.positie)) << c.positie;
        const QRect verwacht = vlakken.at(c.positie).toRect();
        // Layout places can have fractions and are rounded to whole pixels on both sides, hence
        // the tolerance of one. The page fits in the view here, so no scroll offset is needed.
        EXPECT_NEAR(c.widget->x(), verwacht.x(), 1) << c.object.naam.toStdString();
        EXPECT_NEAR(c.widget->y(), verwacht.y(), 1) << c.object.naam.toStdString();
        EXPECT_EQ(c.widget->size(), verwacht.size());
        EXPECT_TRUE(view.viewport()->rect().contains(c.widget->geometry())) << c.object.naam.toStdString();
    }
    // Inside a table cell too.
    QTextCursor c(view.document());
    c.movePosition(QTextCursor::End);
    QTextTable* t = c.insertTable(2, 2);
    QTextCursor cel = t->cellAt(1, 1).firstCursorPosition();
    cel.insertText("Antwoord: ");
    voegobjectin(cel, object(tobjectsoort::edit, "InCel", {}, 60));
    view.herbouwcontrols();
    verwerk();
    const std::map<int, QRectF> metcel = getekendevlakken(*view.document());
    // The table stands at the end of the document, so its object is the last control. The name
    // check makes sure of that before the places are compared.
    const TRichView::tcontrol& incel = view.controls().back();
    ASSERT_EQ(incel.object.naam, "InCel");
    // Widgets use viewport coordinates and the recorder uses document coordinates; the scroll
    // values make up the difference. An object drawn at y 450 in a view scrolled down by 100 has
    // its widget at y 350.
    const QPoint d0(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    EXPECT_NEAR(incel.widget->x() + d0.x(), metcel.at(incel.positie).x(), 1);
    EXPECT_NEAR(incel.widget->y() + d0.y(), metcel.at(incel.positie).y(), 1);

    // The text after an object starts after its widget.
    const TRichView::tcontrol& edit = view.controls()[0];
    QTextCursor na(view.document());
    // An object takes up one character, so the text after it begins at positie + 1.
    na.setPosition(edit.positie + 1);
    // QRect::right() is the last pixel inside the rectangle. A widget at x 120 that is 80 wide has
    // right() 199, and the text starts at 200.
    EXPECT_NEAR(view.cursorRect(na).left(), edit.widget->geometry().right() + 1, 1);

    // A narrower view wraps the text; the widgets follow.
    view.resize(260, 400);
    verwerk();
    const std::map<int, QRectF> smal = getekendevlakken(*view.document());
    const QPoint d(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    for (const TRichView::tcontrol& c : view.controls())
        EXPECT_NEAR(c.widget->y() + d.y(), smal.at(c.positie).top(), 1) << c.object.naam.toStdString();
    // Shows that the combo box really went to another height. Without it the loop above could pass
    // on a page that never wrapped again.
    EXPECT_NE(smal.at(view.controls()[1].positie).top(), vlakken.at(view.controls()[1].positie).top());
}

TEST_F(RichView, WidgetsMoveWithScrolling)
{
    QTextCursor c(view.document());
    // Each newline starts a new block, so the edit ends up on a line of its own below sixty
    // others.
    for (int i = 0; i < 60; ++i)
        c.insertText(QStringLiteral("Regel %1\n").arg(i));
    voegobjectin(c, object(tobjectsoort::edit, "Onder"));
    view.resize(300, 200);
    // Puts the cursor at the top so that scrolling starts from there and y0 is measured in the
    // unscrolled view.
    view.moveCursor(QTextCursor::Start);
    view.herbouwcontrols();
    toon();
    QWidget* w = view.controls()[0].widget;
    const int y0 = w->y();
    EXPECT_GT(y0, view.viewport()->height()); // below the visible part
    QScrollBar* s = view.verticalScrollBar();
    // A scroll bar clamps its value to the maximum; with a shorter range the widget would move by
    // less than 150 and the next check would mean nothing.
    ASSERT_GT(s->maximum(), 150);
    s->setValue(150);
    // No events are processed in between, so the widget has to move while the scroll bar changes
    // and not in a later pass.
    EXPECT_EQ(w->y(), y0 - 150);
    s->setValue(s->maximum());
    EXPECT_TRUE(view.viewport()->rect().intersects(w->geometry()));
}

TEST_F(RichView, StatesAreWrittenBackIntoTheObjects)
{
    vulpagina(*view.document());
    view.herbouwcontrols();
    toon();
    const auto& controls = view.controls();
    auto* edit = qobject_cast<QLineEdit*>(controls[0].widget);
    // The text goes in as key presses, the way a user enters it, after the old "4,5" has been
    // removed.
    edit->clear();
    typ(edit, "3,75");
    qobject_cast<TMyComboBox*>(controls[1].widget)->setItemIndex(2);
    qobject_cast<TLMDSimpleLabel*>(controls[2].widget)->setText("steekproef");
    qobject_cast<QCheckBox*>(controls[3].widget)->setChecked(false);
    qobject_cast<QRadioButton*>(controls[5].widget)->setChecked(true);
    controls[6].widget->setEnabled(false);
    // Copies the state of the widgets into the objects of the document. The checks below read the
    // document again rather than the widgets.
    view.neemstaatover();

    const std::vector<tobjectplaats> objecten = objectenvan(*view.document());
    ASSERT_EQ(objecten.size(), paginasoorten.size());
    EXPECT_EQ(objecten[0].object.tekst, "3,75");
    EXPECT_EQ(objecten[1].object.itemindex, 2);
    EXPECT_EQ(objecten[1].object.items, QStringList({"klein", "middel", "groot"}));
    EXPECT_EQ(objecten[2].object.tekst, "steekproef");
    EXPECT_FALSE(objecten[3].object.aangevinkt);
    // Radio1 was unchecked from the start and must stay so when Radio2 is chosen.
    EXPECT_FALSE(objecten[4].object.aangevinkt);
    EXPECT_TRUE(objecten[5].object.aangevinkt);
    EXPECT_FALSE(objecten[6].object.ingeschakeld);
    EXPECT_TRUE(objecten[7].object.ingeschakeld);
    EXPECT_EQ(objecten[7].object.muziek, "RIFF-geluid");
    // The copy kept beside each widget must equal the object in the document after the write,
    // including fields that no widget changed.
    for (size_t i = 0; i < objecten.size(); ++i)
        EXPECT_EQ(controls[i].object, objecten[i].object) << i;
}

TEST_F(RichView, PlayingButtonIsSavedEnabled)
{
    QTextCursor c(view.document());
    tdocumentobject wav = object(tobjectsoort::wavbutton, "Wav1", "Luister");
    wav.muziek = "geluid";
    voegobjectin(c, wav);
    view.herbouwcontrols();
    auto* knop = qobject_cast<TWavButton*>(view.controls()[0].widget);
    // Starts as false, so the test also fails if the player is never called.
    bool opgeslagen = false;
    // The player runs inside speel, so the page is saved in the middle of playing. The temporary
    // state of the button at that moment must not end up in the document.
    zetgeluidspeler([&](const QByteArray&) {
        view.neemstaatover();
        opgeslagen = objectenvan(*view.document())[0].object.ingeschakeld;
    });
    knop->speel();
    // The player is shared by all buttons and the lambda refers to local variables, so it is taken
    // away before they go out of scope. TearDown resets only the link opener.
    zetgeluidspeler({});
    EXPECT_TRUE(opgeslagen);
}

TEST_F(RichView, ButtonWhoseClickReplacesThePage)
{
    // The click's handler shows another page: the old button neither plays
    // nor takes the program down.
    QTextCursor c(view.document());
    tdocumentobject wav = object(tobjectsoort::wavbutton, "Wav1", "Luister");
    wav.muziek = "geluid";
    voegobjectin(c, wav);
    view.herbouwcontrols();
    toon();
    auto* knop = qobject_cast<TWavButton*>(view.controls()[0].widget);
    int gespeeld = 0;
    zetgeluidspeler([&](const QByteArray&) { ++gespeeld; });
    // The handler runs inside click() and empties the page, so the button loses its place while
    // its own click is still being handled.
    QObject::connect(knop, &QPushButton::clicked, &view, [this] { view.laad(QByteArray(), true); });
    // A QPointer becomes null when its object is destroyed. The raw pointer must not be used after
    // the click, so the checks go through this one.
    const QPointer<TWavButton> oud(knop);
    knop->click();
    verwerk();
    zetgeluidspeler({});
    // However late the queued events came, the old button is gone before we look.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gespeeld, 0);
    EXPECT_TRUE(oud.isNull());
    EXPECT_TRUE(view.controls().empty());
    EXPECT_TRUE(view.viewport()->findChildren<TWavButton*>().isEmpty());
}

TEST_F(RichView, StoredFileNameNeverReadsAFile)
{
    QTemporaryDir map;
    const QString pad = map.filePath("bel.wav");
    {
        // The inner scope closes the file, so its contents are on disk before a button with that
        // path is built.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF....WAVE echte inhoud");
    }
    QTextCursor c(view.document());
    tdocumentobject wav = object(tobjectsoort::wavbutton, "Wav1", "Luister");
    wav.bestandsnaam = pad;
    // Differs from the contents of the file, so reading the path instead of the stored sound would
    // be visible in geluid().
    wav.muziek = "OUD";
    voegobjectin(c, wav);
    view.herbouwcontrols();
    auto* knop = qobject_cast<TWavButton*>(view.controls()[0].widget);
    ASSERT_TRUE(knop);
    EXPECT_EQ(knop->FileName(), pad);
    EXPECT_EQ(knop->geluid(), "OUD");

    const QByteArray bytes = view.bewaar();
    if (bytes.isEmpty())
        GTEST_SKIP() << "own format writer not there yet";
    // A second view has only the saved bytes to go by; nothing can come from the widgets of the
    // first.
    TRichView ander;
    ASSERT_TRUE(ander.laad(bytes, true));
    auto* gelezen = qobject_cast<TWavButton*>(ander.controls().at(0).widget);
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->FileName(), pad);
    EXPECT_EQ(gelezen->geluid(), "OUD");
}

TEST_F(RichView, SaveAndLoadRestoresControlsAndStates)
{
    vulpagina(*view.document());
    // An index of -1 must also come back as no choice.
    QTextCursor c(view.document());
    c.movePosition(QTextCursor::End);
    tdocumentobject leeg = object(tobjectsoort::combobox, "Combo2");
    // No index is set here, so the default applies: two items and no choice. The check near the
    // end expects -1 and not 0.
    leeg.items = QStringList{"x", "y"};
    voegobjectin(c, leeg);
    c.insertBlock();
    QTextTable* t = c.insertTable(1, 2);
    QTextTableCell cel = t->cellAt(0, 1);
    // The third value is the state, 0 for unmarked. The click below turns it into 1, and that is
    // what has to be saved.
    zetcelantwoord(cel, {1, 1, 0, false});
    view.herbouwcontrols();
    qobject_cast<TMyComboBox*>(view.controls()[1].widget)->setItemIndex(2);
    qobject_cast<QLineEdit*>(view.controls()[0].widget)->setText("antwoord");
    toon();
    // The click needs a laid out page for its coordinates and so comes after toon.
    klik(view.viewport(), view.cursorRect(t->cellAt(0, 1).firstCursorPosition()).center());
    ASSERT_EQ(celantwoordvan(t->cellAt(0, 1)).toestand, 1);
    // neemstaatover is not called here, so bewaar itself has to take over "antwoord" and index 2
    // from the widgets.
    const QByteArray bytes = view.bewaar();
    if (bytes.isEmpty())
        GTEST_SKIP() << "own format writer not there yet";

    TRichView gelezen;
    std::vector<tgeladen> volgorde;
    int tabellen = 0;
    // The connections precede laad because the signals are sent during loading; the counts are
    // checked straight after it, with no events processed.
    QObject::connect(&gelezen, &TRichView::tabelgeladen, [&](QTextTable*) {
        EXPECT_TRUE(volgorde.empty()) << "tables come before the controls";
        ++tabellen;
    });
    QObject::connect(&gelezen, &TRichView::controlgeladen, [&](int i, QWidget* w) { volgorde.push_back({i, w}); });
    ASSERT_TRUE(gelezen.laad(bytes, true));
    ASSERT_EQ(gelezen.controls().size(), paginasoorten.size() + 1);
    ASSERT_EQ(volgorde.size(), paginasoorten.size() + 1);
    for (size_t i = 0; i < paginasoorten.size(); ++i) {
        EXPECT_TRUE(isvansoort(gelezen.controls()[i].widget, paginasoorten[i])) << i;
        EXPECT_EQ(volgorde[i].itemnummer, int(i));
    }
    EXPECT_EQ(tabellen, 1);
    ASSERT_EQ(gelezen.tabellen().size(), 1u);
    // The cell's state as it was at saving: a click marked it.
    EXPECT_EQ(celantwoordvan(gelezen.tabellen()[0]->cellAt(0, 1)), (tcelantwoord{1, 1, 1, false}));
    EXPECT_EQ(qobject_cast<QLineEdit*>(gelezen.controls()[0].widget)->text(), "antwoord");
    auto* combo = qobject_cast<TMyComboBox*>(gelezen.controls()[1].widget);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->currentText(), "groot");
    EXPECT_EQ(qobject_cast<TMyComboBox*>(gelezen.controls().back().widget)->currentIndex(), -1);
    auto* wav = qobject_cast<TWavButton*>(gelezen.controls()[7].widget);
    EXPECT_EQ(wav->geluid(), "RIFF-geluid");
    EXPECT_EQ(wav->FileName(), "<Loaded: bel.wav>");
    // Saving also updates the objects of the first view, so both lists must agree on the changed
    // values and not just on those first inserted.
    for (size_t i = 0; i < gelezen.controls().size(); ++i)
        EXPECT_EQ(gelezen.controls()[i].object, view.controls()[i].object) << i;
}

TEST_F(RichView, UnreadableBytesGiveAnEmptyPage)
{
    vulpagina(*view.document());
    view.herbouwcontrols();
    toon();
    // Both readers are tried: true chooses the own format, false the other one.
    for (bool eigen : {true, false}) {
        // The length is given because the data begins with a zero byte; without it QByteArray
        // would stop there and hold nothing. The two control bytes and the 14 characters of text
        // make 16.
        EXPECT_FALSE(view.laad(QByteArray("\x00\x01 geen document", 16), eigen));
        EXPECT_TRUE(view.document()->isEmpty());
        EXPECT_TRUE(view.controls().empty());
        // The list of controls is empty at once, but the widgets may still await deferred
        // deletion, so that runs before the children are counted.
        verwerk();
        EXPECT_TRUE(view.viewport()->findChildren<QLineEdit*>().isEmpty());
    }
}

TEST_F(RichView, AppendedObjectGetsTheNextItemNumber)
{
    vulpagina(*view.document());
    view.herbouwcontrols();
    // Forgets the announcements of the page itself, so that only the one for the added object is
    // counted.
    geladen.clear();
    tdocumentobject woord = object(tobjectsoort::label, "Woord1", "gemiddelde", 100, 30);
    QWidget* w = view.voegobjecttoe(woord);
    ASSERT_TRUE(qobject_cast<TLMDSimpleLabel*>(w));
    ASSERT_EQ(geladen.size(), 1u);
    // The eight page objects have numbers 0 to 7, so the new one gets 8.
    EXPECT_EQ(geladen[0].itemnummer, int(paginasoorten.size()));
    EXPECT_EQ(view.controls().back().widget, w);
    EXPECT_EQ(objectenvan(*view.document()).back().object, woord);
}

TEST_F(RichView, EditingTheTextKeepsControlsInStep)
{
    view.setReadOnly(false);
    vulpagina(*view.document());
    view.herbouwcontrols();
    toon();
    const size_t n = view.controls().size();
    QWidget* combo = view.controls()[1].widget;
    const int plaats = view.controls()[1].positie;

    // Typing before and right after an object moves it along and keeps it.
    QTextCursor c(view.document());
    // This text is seven characters long and goes in at position 0, so every object moves up by 7.
    c.insertText("Vraag: ");
    // The 7 is the shift and the 1 steps over the object itself. Text inserted here comes after
    // the combo box and must leave its position alone.
    c.setPosition(plaats + 7 + 1);
    c.insertText("!");
    ASSERT_EQ(view.controls().size(), n);
    EXPECT_EQ(view.controls()[1].positie, plaats + 7);
    // The same pointer as before: the edits keep the widget and whatever state it holds, instead
    // of building a new one.
    EXPECT_EQ(view.controls()[1].widget, combo);

    // Deleting the object takes its widget away; undo brings a control back.
    c.setPosition(plaats + 7);
    c.setPosition(plaats + 8, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    ASSERT_EQ(view.controls().size(), n - 1);
    // With the combo box gone, the label has moved up to index 1.
    EXPECT_FALSE(qobject_cast<TMyComboBox*>(view.controls()[1].widget));
    verwerk();
    EXPECT_EQ(zichtbarecontrols(view).size(), qsizetype(n - 1));
    view.document()->undo();
    ASSERT_EQ(view.controls().size(), n);
    // Only the kind is checked after undo. The old widget was deleted in verwerk, so its pointer
    // says nothing about the new one.
    EXPECT_TRUE(qobject_cast<TMyComboBox*>(view.controls()[1].widget));
    EXPECT_EQ(view.controls()[1].positie, plaats + 7);

    // Two neighbours: deleting the first keeps the second's widget.
    QWidget* radio2 = view.controls()[5].widget;
    c.setPosition(view.controls()[4].positie);
    c.setPosition(view.controls()[4].positie + 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    ASSERT_EQ(view.controls().size(), n - 1);
    EXPECT_EQ(view.controls()[4].widget, radio2);

    view.document()->clear();
    EXPECT_TRUE(view.controls().empty());
}

TEST(Koppeling, OnlyWebAndMailAddressesMayOpen)
{
    struct tgeval {
        const char* doel;
        bool mag;
    };
    const tgeval gevallen[] = {
        {"https://www.example.org/les?id=3", true},
        {"HTTP://Example.org", true},
        {"https://example.org/mijn les.html", true},
        {"  https://example.org  ", true},
        {"mailto:docent@school.nl", true},
        {"MailTo:docent@school.nl?subject=Vraag", true},
        {"mailto:", false},
        {"http:/etc/passwd", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://example.org/a", false},
        {"/usr/bin/xterm", false},
        {"les2.rtf", false},
        {"../geheim.txt", false},
        {"", false},
        {"#anker", false},
    };
    for (const tgeval& g : gevallen)
        EXPECT_EQ(magkoppelingopenen(QString::fromUtf8(g.doel)), g.mag) << g.doel;
}

TEST_F(RichView, ClickedLinksOpenOnlyWhenSafe)
{
    QTextCursor c(view.document());
    const QStringList doelen = {"https://example.org/", "mailto:docent@school.nl", "file:///etc/passwd",
                                "javascript:alert(1)"};
    std::vector<int> plaatsen;
    for (const QString& doel : doelen) {
        QTextCharFormat koppeling;
        koppeling.setAnchor(true);
        koppeling.setAnchorHref(doel);
        koppeling.setFontUnderline(true);
        // Three characters into the link text, just past "de ", so that the point clicked later
        // lies well inside the link.
        plaatsen.push_back(c.position() + 3);
        c.insertText("de koppeling", koppeling);
        // Plain spaces end the link format; otherwise the next block could take it over and the
        // link would run on.
        c.insertText("  ", QTextCharFormat());
        c.insertBlock();
    }
    toon();
    QStringList geklikt, geopend;
    QObject::connect(&view, &TRichView::linkgeklikt, [&](const QString& d) { geklikt << d; });
    // Replaces the real opener, so the test records the addresses without starting a browser or
    // mail program.
    zetkoppelingopener([&](const QUrl& u) {
        geopend << u.toString();
        return true;
    });
    for (int p : plaatsen) {
        QTextCursor op(view.document());
        op.setPosition(p);
        const QPoint punt = view.cursorRect(op).center();
        // Makes sure the point is on a link; a click beside it would prove nothing about opening.
        ASSERT_FALSE(view.anchorAt(punt).isEmpty());
        klik(view.viewport(), punt);
    }
    // All four clicks are reported in order, also for the addresses that may not open. Only the
    // first two reach the opener.
    EXPECT_EQ(geklikt, doelen);
    EXPECT_EQ(geopend, QStringList({"https://example.org/", "mailto:docent@school.nl"}));

    // A press on a link that ends elsewhere is a selection, not a click.
    QTextCursor op(view.document());
    op.setPosition(plaatsen[0]);
    const QPoint punt = view.cursorRect(op).center();
    QMouseEvent in(QEvent::MouseButtonPress, QPointF(punt), view.viewport()->mapToGlobal(QPointF(punt)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &in);
    // Five pixels above the bottom of the viewport, well below the few lines of text and so off
    // the link.
    const QPoint elders(punt.x(), view.viewport()->height() - 5);
    QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(elders), view.viewport()->mapToGlobal(QPointF(elders)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &uit);
    EXPECT_EQ(geklikt.size(), doelen.size());

    // The pointer becomes a hand over a link.
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(punt), view.viewport()->mapToGlobal(QPointF(punt)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &beweeg);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
}

// A 2 × 3 table: (0,1) and (1,2) are single answers, (0,0) has no answer data.
QTextTable* maakantwoordtabel(QTextDocument& doc)
{
    QTextCursor c(&doc);
    c.insertText("Kruis de juiste vakken aan:");
    c.insertBlock();
    QTextTableFormat tf;
    tf.setCellPadding(4);
    tf.setBorder(1);
    QTextTable* t = c.insertTable(2, 3, tf);
    const char* teksten[2][3] = {{"Uitkomst", "kop", "munt"}, {"Kans", "1/2", "1/3"}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) {
            QTextCursor cc = t->cellAt(r, k).firstCursorPosition();
            cc.insertText(teksten[r][k]);
        }
    QTextTableCell a = t->cellAt(0, 1);
    // The second value is the expected answer and the third the current state. This cell should be
    // marked and the one at (1,2) should not, but both start unmarked.
    zetcelantwoord(a, {1, 1, 0, false});
    QTextTableCell b = t->cellAt(1, 2);
    zetcelantwoord(b, {1, 0, 0, false});
    return t;
}

QPoint celmidden(TRichView& v, QTextTable* t, int r, int k)
{
    QTextCursor c = t->cellAt(r, k).firstCursorPosition();
    // The cursor rectangle is a thin bar at the start of the cell's text; six pixels to the right
    // the point lies on the text, inside the cell.
    return v.cursorRect(c).center() + QPoint(6, 0);
}

TEST_F(RichView, ClickOnAnAnswerCellTogglesItsState)
{
    QTextTable* t = maakantwoordtabel(*view.document());
    toon();
    std::vector<std::pair<int, int>> gewijzigd;
    QObject::connect(&view, &TRichView::celgewijzigd, [&](QTextTable* tabel, int r, int k) {
        EXPECT_EQ(tabel, t);
        gewijzigd.push_back({r, k});
    });
    klik(view.viewport(), celmidden(view, t, 0, 1));
    EXPECT_EQ(celantwoordvan(t->cellAt(0, 1)).toestand, 1);
    klik(view.viewport(), celmidden(view, t, 1, 2));
    EXPECT_EQ(celantwoordvan(t->cellAt(1, 2)).toestand, 1);
    // A second click on the same cell takes the mark away again: 0, 1, 0.
    klik(view.viewport(), celmidden(view, t, 0, 1));
    EXPECT_EQ(celantwoordvan(t->cellAt(0, 1)).toestand, 0);
    // A cell without answer data and the text outside the table: nothing.
    klik(view.viewport(), celmidden(view, t, 0, 0));
    QTextCursor buiten(view.document());
    // Position 0 is in the line of text above the table.
    klik(view.viewport(), view.cursorRect(buiten).center());
    EXPECT_FALSE(heeftcelantwoord(t->cellAt(0, 0)));
    // Exactly the three effective clicks are reported, in order; the two without effect add
    // nothing.
    EXPECT_EQ(gewijzigd, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {0, 1}}));

    // A checked table is shown, not changed.
    toonverwachtetabel(*t);
    // The cell was left at 0 by its second click. A toggle here would make it 1 and add a fourth
    // signal.
    klik(view.viewport(), celmidden(view, t, 0, 1));
    EXPECT_EQ(celantwoordvan(t->cellAt(0, 1)).toestand, 0);
    EXPECT_EQ(gewijzigd.size(), 3u);
}

TEST_F(RichView, AnswerCellsShowTheirState)
{
    QTextTable* t = maakantwoordtabel(*view.document());
    toon();
    // Draws the viewport afresh on each call, so the colour reflects the state at that moment.
    auto kleurop = [&](int r, int k) {
        const QImage beeld = view.viewport()->grab().toImage();
        // Just inside the cell's left edge, where no text is.
        QTextCursor c = t->cellAt(r, k).firstCursorPosition();
        const QRect cr = view.cursorRect(c);
        // The cell padding is 4, so two pixels left of the text is still inside the cell and shows
        // its background.
        return beeld.pixelColor(cr.left() - 2, cr.center().y());
    };
    const QColor leeg = kleurop(0, 1);
    klik(view.viewport(), celmidden(view, t, 0, 1));
    const QColor gemarkeerd = kleurop(0, 1);
    EXPECT_NE(gemarkeerd, leeg);
    EXPECT_GT(gemarkeerd.blue(), gemarkeerd.red());

    toonverwachtetabel(*t);
    view.viewport()->update();
    // (0,1): state 1 as expected → lime; (1,2): expected 0, still 0 → lime.
    const QColor goed = kleurop(0, 1);
    // The margin of 60 demands a clear colour; white or grey, with equal channels, fails.
    EXPECT_GT(goed.green(), goed.red() + 60);
    wistabelantwoorden(*t);
    QTextTableCell b = t->cellAt(1, 2);
    // Expected 0 but marked, and shown as checked: a wrong answer, which must come out red.
    zetcelantwoord(b, {1, 0, 1, true});
    view.viewport()->update();
    const QColor fout = kleurop(1, 2);
    EXPECT_GT(fout.red(), fout.green() + 60);
}

TEST(ObjectTekening, ObjectsKeepTheirSizeAndLookWithoutAView)
{
    // A document printed or drawn into a picture shows the controls.
    QTextDocument doc;
    // Without a view, this call supplies the handler that gives the layout the size of an object
    // and draws it.
    registreerobjecten(doc);
    registreerobjecten(doc); // a second time changes nothing
    QTextCursor c(&doc);
    tdocumentobject knop = object(tobjectsoort::bitbtn, "Knop1", "Uitleg", 120, 40);
    voegobjectin(c, knop);
    doc.setTextWidth(400);
    // Asking for the block's rectangle makes the layout run, so the line read below exists. The
    // width of 400 leaves the button of 120 on a single line.
    const QRectF vlak = doc.documentLayout()->blockBoundingRect(doc.firstBlock());
    EXPECT_GE(vlak.height(), 40);
    EXPECT_NEAR(doc.firstBlock().layout()->lineAt(0).naturalTextWidth(), 120, 0.5);
    QImage beeld(400, 60, QImage::Format_ARGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    doc.drawContents(&p);
    p.end();
    int anders = 0;
    // The button of 120 by 40 covers 4800 pixels of this strip. Asking for more than 500 that are
    // not white shows that something was drawn, without depending on the exact look of the style.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 140; ++x)
            anders += beeld.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(anders, 500);
    // Sizes from a damaged file are held within bounds.
    tdocumentobject reus = knop;
    // About a thousand million pixels wide is cut to 4000, and a height of -5 is raised to 1, so
    // the layout never gets an empty or absurd size.
    reus.breedte = 1 << 30;
    reus.hoogte = -5;
    EXPECT_EQ(objectmaat(reus), QSize(4000, 1));
}

TEST_F(RichView, PageWithEveryControl)
{
    view.resize(560, 300);
    vulpagina(*view.document());
    QTextCursor c(view.document());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    QTextCharFormat koppeling;
    koppeling.setAnchor(true);
    koppeling.setAnchorHref("https://example.org/uitleg");
    koppeling.setFontUnderline(true);
    koppeling.setForeground(QColor(0, 128, 0));
    c.insertText("Meer uitleg", koppeling);
    c.insertText(" ", QTextCharFormat());
    QTextTableFormat tf;
    tf.setCellPadding(4);
    tf.setBorder(1);
    // The first column takes the space that is left, and the answer column stays 36 pixels wide.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::VariableLength, 0),
                                  QTextLength(QTextLength::FixedLength, 36)});
    c.insertBlock();
    QTextTable* t = c.insertTable(3, 2, tf);
    const char* stellingen[] = {"De kans op kop is 1/2", "De mediaan is altijd het gemiddelde",
                                "Een kans ligt tussen 0 en 1"};
    // All three are marked: one not yet checked, one checked and wrong because 0 was expected, and
    // one checked and right. The picture thus shows each look of a marked cell.
    const tcelantwoord antwoorden[] = {{1, 1, 1, false}, {1, 0, 1, true}, {1, 1, 1, true}};
    for (int r = 0; r < 3; ++r) {
        QTextCursor cc = t->cellAt(r, 0).firstCursorPosition();
        cc.insertText(stellingen[r]);
        QTextTableCell cel = t->cellAt(r, 1);
        zetcelantwoord(cel, antwoorden[r]);
    }
    view.herbouwcontrols();
    toon();
    const QImage beeld = view.grab().toImage();
    // grab gives device pixels, so on a screen with ratio 2 the image is 1120 by 600 for a view of
    // 560 by 300.
    EXPECT_EQ(beeld.size(), view.size() * view.devicePixelRatio());
    // An unset variable gives an empty array, and then no picture is written. When it is set, the
    // directory must already exist, since saving does not create it and the test would fail.
    const QByteArray map = qgetenv("QUIBEX_SCHERMAFDRUKKEN");
    if (!map.isEmpty()) {
        EXPECT_TRUE(beeld.save(QString::fromLocal8Bit(map) + "/richtext-controls.png"));
    }
}

#include "test_richview.moc"

} // namespace
