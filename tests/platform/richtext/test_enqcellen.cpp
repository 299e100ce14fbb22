// Survey pages in the rich-text layer: the cells of survey tables with
// their click rules and kind actions, the survey controls, and what our
// own format keeps of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/eigenformaat.h"
#include "platform/richtext/enqcellen.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfobject.h"
#include "platform/richtext/ui/antwoordcontrol.h"
#include "platform/richtext/ui/enqcontrols.h"
#include "platform/richtext/ui/richview.h"

namespace {

// A cell written as its kind (r radio, c check, k ranked choice, n normal)
// followed by its flags (a checked, v preset, l locked): "r", "c+av", "k+v".
tenqcel celuit(const std::string& code)
{
    // The flag letters a, v and l differ from the kind letters, so the whole code can be searched;
    // the plus sign is only there for the eye.
    tenqcel c;
    switch (code[0]) {
    case 'r': c.celsoort = celradio; break;
    case 'c': c.celsoort = celcheck; break;
    case 'k': c.celsoort = celrang; break;
    default: c.celsoort = celnormaal; break;
    }
    c.aangevinkt = code.find('a') != std::string::npos;
    c.voorinstelling = code.find('v') != std::string::npos;
    c.vergrendeld = code.find('l') != std::string::npos;
    return c;
}

// The reverse of celuit. Flags come out in the fixed order a, v, l, so an expected value must be
// spelled that way: "c+av" can match, "c+va" cannot.
std::string codevan(const tenqcel& c)
{
    std::string s(1, "rckn"[c.celsoort == celradio ? 0 : c.celsoort == celcheck ? 1 : c.celsoort == celrang ? 2 : 3]);
    if (c.aangevinkt || c.voorinstelling || c.vergrendeld) {
        s += '+';
        if (c.aangevinkt)
            s += 'a';
        if (c.voorinstelling)
            s += 'v';
        if (c.vergrendeld)
            s += 'l';
    }
    return s;
}

// The first row sets the number of columns, so there must be at least one row and no row may be
// shorter than the first. The table belongs to `doc` and the pointer is good only as long as that
// lives.
QTextTable* maaktabel(QTextDocument& doc, const std::vector<std::vector<std::string>>& cellen)
{
    QTextCursor c(&doc);
    QTextTable* t = c.insertTable(int(cellen.size()), int(cellen[0].size()));
    for (int r = 0; r < t->rows(); ++r)
        for (int k = 0; k < t->columns(); ++k) {
            QTextTableCell cel = t->cellAt(r, k);
            zetenqcel(cel, celuit(cellen[size_t(r)][size_t(k)]));
        }
    return t;
}

// Reads back the whole table and not just the clicked cell, so a change that spills over to a
// neighbour shows up in the comparison.
std::vector<std::vector<std::string>> toestand(QTextTable& t)
{
    std::vector<std::vector<std::string>> uit(size_t(t.rows()));
    for (int r = 0; r < t.rows(); ++r)
        for (int k = 0; k < t.columns(); ++k)
            uit[size_t(r)].push_back(codevan(enqcelvan(t.cellAt(r, k))));
    return uit;
}

using tcellen = std::vector<std::vector<std::string>>;

} // namespace

// Each case gives a table, one click and the whole table after it. The reach of a click differs by
// kind: filling in, a radio cell clears the other radio cells and leaves check cells alone;
// designing, its preset also clears check and ranked cells across the table; a ranked cell clears
// only its own row.
TEST(Enqcellen, ClickRules)
{
    struct tgeval {
        const char* wat;
        tcellen voor;
        int rij, kolom;
        // `inbeeld` says whether the click fell on the cell's picture, which radio and check cells
        // require and ranked cells do not. `bewerkbaar` picks designing over filling in.
        bool inbeeld, bewerkbaar;
        // The expected return value of klikenqcel: false when the click leaves the table as it
        // was, such as a click on a radio cell already checked while filling in.
        bool gewijzigd;
        tcellen na;
    } gevallen[] = {
        {"filling in, a radio cell takes the check from the others",
         {{"r", "r+a", "c+a"}}, 0, 0, true, false, true, {{"r+a", "r", "c+a"}}},
        {"filling in, a checked radio cell stays checked", {{"r+a", "r"}}, 0, 0, true, false, false, {{"r+a", "r"}}},
        {"filling in, a locked radio cell stays", {{"r+l", "r+a"}}, 0, 0, true, false, false, {{"r+l", "r+a"}}},
        {"a radio cell clicked beside its picture", {{"r", "r+a"}}, 0, 0, false, false, false, {{"r", "r+a"}}},
        {"designing, a radio cell becomes the preset of the whole table",
         {{"r", "r+av"}, {"c+av", "k+av"}}, 0, 0, true, true, true, {{"r+av", "r"}, {"c", "k"}}},
        {"designing, a preset radio cell is cleared", {{"r+av", "r"}}, 0, 0, true, true, true, {{"r", "r"}}},
        {"filling in, a check cell toggles", {{"c", "c+a"}}, 0, 1, true, false, true, {{"c", "c"}}},
        {"filling in, a locked check cell stays", {{"c+al"}}, 0, 0, true, false, false, {{"c+al"}}},
        {"the right half of a wide check cell", {{"c"}}, 0, 0, false, false, false, {{"c"}}},
        {"designing, a check cell's preset toggles and checks it", {{"c", "c+av"}}, 0, 0, true, true, true,
         {{"c+av", "c+av"}}},
        {"a ranked cell anywhere: one preset per row",
         {{"k+av", "k"}, {"k+av", "k"}}, 0, 1, false, false, true, {{"k", "k+av"}, {"k+av", "k"}}},
        {"designing, a ranked cell the same way", {{"k+av", "k"}}, 0, 1, false, true, true, {{"k", "k+av"}}},
        {"a preset ranked cell is cleared", {{"k+av"}}, 0, 0, false, false, true, {{"k"}}},
        {"a normal cell", {{"n", "r"}}, 0, 0, true, false, false, {{"n", "r"}}},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QTextDocument doc;
        QTextTable* t = maaktabel(doc, g.voor);
        EXPECT_EQ(klikenqcel(*t, g.rij, g.kolom, g.inbeeld, g.bewerkbaar), g.gewijzigd);
        EXPECT_EQ(toestand(*t), g.na);
    }
}

TEST(Enqcellen, KindActionsChangeTheSelectionAndKeepOneRadioChecked)
{
    struct tgeval {
        const char* wat;
        tcellen voor;
        // First row, number of rows, first column, number of columns. {0, 2, 1, 2} covers rows 0
        // and 1 of columns 1 and 2, so column 0 keeps its kind.
        tcelselectie selectie;
        int soort;
        tcellen na;
    } gevallen[] = {
        {"cells without a check become radio cells: the first is checked",
         {{"n", "n", "n"}, {"n", "n", "n"}}, {0, 2, 1, 2}, celradio, {{"n", "r+av", "r"}, {"n", "r", "r"}}},
        {"of two checked radio cells the first stays checked",
         {{"r+a", "n"}, {"r+a", "n"}}, {0, 1, 1, 1}, celcheck, {{"r+a", "c"}, {"r", "n"}}},
        {"ranked cells are no radio cells", {{"n", "n"}}, {0, 1, 0, 2}, celrang, {{"k", "k"}}},
        {"normal cells keep their flags", {{"c+a", "r+a"}}, {0, 1, 1, 1}, celnormaal, {{"c+a", "n+a"}}},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QTextDocument doc;
        QTextTable* t = maaktabel(doc, g.voor);
        // The rule of one checked radio cell holds for the whole table, not just the selection. In
        // the second case only cell (0, 1) is selected, yet (1, 0) loses its check because (0, 0)
        // comes first.
        zetcelsoort(*t, g.selectie, g.soort);
        EXPECT_EQ(toestand(*t), g.na);
    }
    // One undo takes the kinds back.
    QTextDocument doc;
    QTextTable* t = maaktabel(doc, {{"n", "n"}});
    zetcelsoort(*t, {0, 1, 0, 2}, celcheck);
    // Both cells must come back in this single step; if each cell were an undo step of its own,
    // one of them would still read "c".
    doc.undo();
    EXPECT_EQ(toestand(*t), (tcellen{{"n", "n"}}));

    // The selection: the caret's cell, or the block of selected cells.
    QTextCursor c = t->cellAt(0, 1).firstCursorPosition();
    tcelselectie s;
    ASSERT_TRUE(celselectievan(c, s));
    EXPECT_EQ(std::tie(s.rij, s.rijen, s.kolom, s.kolommen), std::make_tuple(0, 1, 1, 1));
    c.setPosition(t->cellAt(0, 0).firstPosition());
    // The anchor stays in cell (0, 0) while the position moves to (0, 1), which makes Qt select
    // whole cells: one row, two columns from column 0.
    c.setPosition(t->cellAt(0, 1).firstPosition(), QTextCursor::KeepAnchor);
    ASSERT_TRUE(celselectievan(c, s));
    EXPECT_EQ(std::tie(s.rij, s.rijen, s.kolom, s.kolommen), std::make_tuple(0, 1, 0, 2));
    // A new cursor stands at the start of the document, in the paragraph before the table, so
    // there is no cell to report.
    EXPECT_FALSE(celselectievan(QTextCursor(&doc), s));
}

TEST(Enqcellen, OurFormatKeepsSurveyCellsTablesAndControls)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Vraag ");
    tdocumentobject o;
    o.soort = tobjectsoort::enqtrackbar;
    o.tag = "1_schaal%1%1Hoe \u00e9rg%3%3poll2%4%41%5%51%6%6";
    o.hint = "1_schaal%1%1Hoe \u00e9rg";
    o.filled = true;
    o.automaticnaming = true;
    o.tipe = 3;
    // Negative numbers go into the round trip on purpose of the sign: a field read back without it
    // would make the object comparison below fail.
    o.test = -4;
    o.minimum = -5;
    o.maximum = 20;
    o.stand = 7;
    voegobjectin(c, o);
    c.insertBlock();
    QTextTable* t = c.insertTable(2, 2);
    // Braces and backslashes are RTF's own syntax, so this text only survives if the writer
    // escapes them and the reader undoes that.
    zettabelmarkering(*t, "2_kleur%1%1{met} \\haken\\");
    zettabelvast(*t, true);
    QTextTableCell a = t->cellAt(0, 0);
    zetenqcel(a, {celradio, true, true, false, "<input type=\"radio\" name=\"r3\">"});
    QTextTableCell b = t->cellAt(1, 1);
    zetenqcel(b, {celrang, false, false, true, {}});

    const QByteArray een = schrijfeigenformaat(doc);
    QTextDocument terug;
    ASSERT_EQ(leeseigenformaat(een, terug), teigenformaatfout::geen);
    EXPECT_EQ(schrijfeigenformaat(terug), een);
    const std::vector<tobjectplaats> objecten = objectenvan(terug);
    ASSERT_EQ(objecten.size(), 1u);
    EXPECT_EQ(objecten[0].object, o);
    QTextTable* tt = tabellenvan(terug).at(0);
    EXPECT_EQ(tabelmarkering(*tt), "2_kleur%1%1{met} \\haken\\");
    EXPECT_TRUE(tabelvast(*tt));
    EXPECT_EQ(enqcelvan(tt->cellAt(0, 0)), (tenqcel{celradio, true, true, false, "<input type=\"radio\" name=\"r3\">"}));
    EXPECT_EQ(enqcelvan(tt->cellAt(1, 1)), (tenqcel{celrang, false, false, true, {}}));
    // This cell was never given survey properties; reading may not add them, not even those of a
    // normal cell.
    EXPECT_FALSE(heeftenqcel(tt->cellAt(0, 1)));
    // The picture area: 25 pixels on the left of a cell that is not normal.
    const qreal pad = tt->format().cellPadding();
    EXPECT_DOUBLE_EQ(tt->cellAt(0, 0).format().doubleProperty(QTextFormat::TableCellLeftPadding), pad + 25);
    QTextTableCell terugnormaal = tt->cellAt(0, 0);
    // A default tenqcel is a normal cell. Setting it has to remove the cell's own left padding
    // altogether, so that the table's padding applies again, rather than store a smaller number.
    zetenqcel(terugnormaal, {});
    EXPECT_FALSE(tt->cellAt(0, 0).format().hasProperty(QTextFormat::TableCellLeftPadding));

    // A lesson's control writes none of the survey fields.
    tdocumentobject les;
    les.soort = tobjectsoort::edit;
    les.tekst = "4,5";
    const QByteArray rtf = schrijfobjectrtf(les);
    // The names are searched without their backslash, so an occurrence anywhere in the output
    // fails the test.
    for (const char* veld : {"qbxtag", "qbxfilled", "qbxtipe", "qbxminimum", "qbxmaximum", "qbxstand"})
        EXPECT_EQ(rtf.indexOf(veld), -1) << veld;
}

TEST(Enqcellen, FieldsWeDoNotKnowAreSkippedAndUnknownKindsDropped)
{
    // The first object holds an unknown word and an unknown group; both go, contents included, and
    // the text field after them is still read. Kinds 99 and -1 yield no object. The qbxvervang
    // texts do not reach the page either, not even for the dropped kind 99.
    const QByteArray rtf =
        "{\\rtf1\\ansi a{\\*\\qbxobject\\qbxsoort1\\qbxlater7{\\qbxnogniet weg}{\\qbxtekst blijft}}"
        "{\\qbxvervang [____]}b{\\*\\qbxobject\\qbxsoort99{\\qbxtekst x}}{\\qbxvervang [x]}c"
        "{\\*\\qbxobject\\qbxsoort-1}d\\par}";
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(rtf, doc));
    const std::vector<tobjectplaats> objecten = objectenvan(doc);
    ASSERT_EQ(objecten.size(), 1u);
    EXPECT_EQ(objecten[0].object.soort, tobjectsoort::edit);
    EXPECT_EQ(objecten[0].object.tekst, "blijft");
    // Qt puts one replacement character in the text for an embedded object, so exactly one may
    // stand between a and b.
    EXPECT_EQ(doc.toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "bcd");
}

TEST(Enqcellen, SurveyControlsCarryTheirStateBothWays)
{
    QWidget ouder;
    struct tgeval {
        tobjectsoort soort;
        // The casts are unchecked: they rely on maakcontrol giving a widget of that Qt class for
        // the kind in the same row. A kind that gets another widget class needs its row changed
        // too.
        std::function<void(QWidget*)> wijzig;
        std::function<void(const tdocumentobject&)> controleer;
    } gevallen[] = {
        {tobjectsoort::enqtrackbar, [](QWidget* w) { static_cast<QSlider*>(w)->setValue(9); },
         [](const tdocumentobject& o) { EXPECT_EQ(o.stand, 9); }},
        {tobjectsoort::enqspinedit, [](QWidget* w) { static_cast<QSpinBox*>(w)->setValue(-3); },
         [](const tdocumentobject& o) { EXPECT_EQ(o.stand, -3); }},
        {tobjectsoort::enqmemo, [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->setPlainText("a\nb"); },
         [](const tdocumentobject& o) { EXPECT_EQ(o.tekst, "a\nb"); }},
        {tobjectsoort::memo, [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->setPlainText("c"); },
         [](const tdocumentobject& o) { EXPECT_EQ(o.tekst, "c"); }},
        {tobjectsoort::enqedit, [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("12"); },
         [](const tdocumentobject& o) { EXPECT_EQ(o.tekst, "12"); }},
    };
    for (const tgeval& g : gevallen) {
        // The start values differ from what the cases expect, so a state that is not read back
        // fails: `stand` would still be 4 and `tekst` still "begin". The new values 9 and -3 lie
        // within -5 to 10, as a slider or spin box would clamp them otherwise.
        tdocumentobject o;
        o.soort = g.soort;
        o.minimum = -5;
        o.maximum = 10;
        o.stand = 4;
        o.tekst = "begin";
        QWidget* w = maakcontrol(o, &ouder);
        ASSERT_TRUE(w) << int(g.soort);
        if (auto* s = qobject_cast<QSlider*>(w)) {
            EXPECT_EQ(s->minimum(), -5);
            EXPECT_EQ(s->value(), 4);
        }
        g.wijzig(w);
        leescontrolstaat(w, o);
        g.controleer(o);
    }
}

// The filter judges characters one by one, not the number as a whole: with type 2, "1a-2.3" loses
// the a and the point and leaves "1-23". Type 3 lets the point through as well but not the comma;
// types 0 and 5 filter nothing here.
TEST(Enqcellen, ASurveyEditFiltersOnlyTypedCharacters)
{
    struct tgeval {
        int tipe;
        const char* getypt;
        const char* tekst;
    } gevallen[] = {
        {2, "1a-2.3", "1-23"},
        {3, "1a-2.3,", "1-2.3"},
        {0, "1a-2.3", "1a-2.3"},
        {5, "x", "x"},
    };
    for (const tgeval& g : gevallen) {
        TenqEdit e;
        e.settipe(g.tipe);
        for (QChar ch : QString(g.getypt)) {
            // The key code is 0, so the character travels only in the event's text, which is what
            // the filter has to look at.
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&e, &k);
        }
        EXPECT_EQ(e.text(), g.tekst) << g.tipe;
    }
    // The control keys pass: Backspace, arrows, Delete, Enter, Escape.
    TenqEdit e;
    e.settipe(2);
    e.setText("123");
    int enter = 0;
    QObject::connect(&e, &QLineEdit::returnPressed, [&] { ++enter; });
    // Keys such as Backspace and Return bring a control character as their text. A filter for
    // digits that refused these would make the keys dead. Traced: "123" becomes "12", two steps
    // left put the caret at the start, and Delete leaves "2".
    auto druk = [&](int toets, const QString& tekst = {}) {
        QKeyEvent k(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
        QApplication::sendEvent(&e, &k);
    };
    druk(Qt::Key_Backspace, "\b");
    EXPECT_EQ(e.text(), "12");
    druk(Qt::Key_Left);
    druk(Qt::Key_Left);
    druk(Qt::Key_Delete, "\x7f");
    EXPECT_EQ(e.text(), "2");
    druk(Qt::Key_Return, "\r");
    EXPECT_EQ(enter, 1);
    druk(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(e.text(), "2");
}

namespace {

// A page in a view with one table of wide cells.
struct tenqpagina {
    TRichView view;
    // Owned by the document of `view`, so it may not be used after the view is gone.
    QTextTable* t = nullptr;

    explicit tenqpagina(const tcellen& cellen)
    {
        view.resize(600, 300);
        QTextCursor c(view.document());
        c.insertText("Kies:");
        c.insertBlock();
        QTextTableFormat tf;
        tf.setCellPadding(2);
        // Widths are fixed for two columns, so the tables given here have two. At 200 pixels a
        // cell is wide enough for a click at 150 to be inside it yet far from the picture.
        tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 200), QTextLength(QTextLength::FixedLength, 200)});
        t = c.insertTable(int(cellen.size()), int(cellen[0].size()), tf);
        for (int r = 0; r < t->rows(); ++r)
            for (int k = 0; k < t->columns(); ++k) {
                QTextTableCell cel = t->cellAt(r, k);
                cel.firstCursorPosition().insertText("antwoord");
                zetenqcel(cel, celuit(cellen[size_t(r)][size_t(k)]));
            }
        view.show();
        // Lets the view handle its pending show and layout events before punt asks it for
        // positions.
        QApplication::processEvents();
    }

    // A point in the cell's first line, `dx` pixels right of its left edge.
    QPoint punt(int r, int k, int dx)
    {
        // Works back from the start of the text: with text at x = 40 and padding 2, the edge is 40
        // - 25 - 2 = 13. Only right for a choice cell, since a normal cell has no 25 pixels to
        // take off.
        const QRect tekst = view.cursorRect(t->cellAt(r, k).firstCursorPosition());
        const int links = tekst.left() - 25 - int(t->format().cellPadding());
        return QPoint(links + dx, tekst.center().y());
    }

    // The events go to the viewport, the widget that receives the mouse in a scroll area, and `p`
    // is in its coordinates. Press and release fall on the same point, so it is a click and no
    // drag.
    void klik(const QPoint& p)
    {
        QMouseEvent in(QEvent::MouseButtonPress, QPointF(p), view.viewport()->mapToGlobal(QPointF(p)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &in);
        QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(p), view.viewport()->mapToGlobal(QPointF(p)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &uit);
    }
};

} // namespace

TEST(Enqcellen, TheViewAppliesTheRulesInsideThe25Pixels)
{
    tenqpagina p({{"r", "r+a"}, {"c", "k"}});
    // Read-only stands for filling in: the clicks below set the check without the preset, except
    // in the ranked cell, where the two go together.
    p.view.setReadOnly(true);
    int gewijzigd = 0;
    QObject::connect(&p.view, &TRichView::celgewijzigd, [&] { ++gewijzigd; });
    p.klik(p.punt(0, 0, 60)); // on the text, outside the picture area
    EXPECT_EQ(toestand(*p.t)[0], (std::vector<std::string>{"r", "r+a"}));
    p.klik(p.punt(0, 0, 10));
    EXPECT_EQ(toestand(*p.t)[0], (std::vector<std::string>{"r+a", "r"}));
    p.klik(p.punt(1, 0, 150)); // the right half of a wide check cell
    EXPECT_EQ(codevan(enqcelvan(p.t->cellAt(1, 0))), "c");
    p.klik(p.punt(1, 0, 12));
    EXPECT_EQ(codevan(enqcelvan(p.t->cellAt(1, 0))), "c+a");
    p.klik(p.punt(1, 1, 150)); // a ranked cell takes a click anywhere
    EXPECT_EQ(codevan(enqcelvan(p.t->cellAt(1, 1))), "k+av");
    // Five clicks, three signals: those at 60 on the radio cell and 150 on the check cell changed
    // nothing and must stay silent.
    EXPECT_EQ(gewijzigd, 3);

    // An editable page presets.
    p.view.setReadOnly(false);
    // The cell was "c+a" from the click above. Now the preset is switched on and the check stays,
    // giving "c+av" and not an unchecked cell.
    p.klik(p.punt(1, 0, 12));
    EXPECT_EQ(codevan(enqcelvan(p.t->cellAt(1, 0))), "c+av");
}

TEST(Enqcellen, ThePictureAreaShowsKindAndState)
{
    tenqpagina p({{"r", "r+a"}, {"c+a", "n"}});
    const QImage beeld = p.view.viewport()->grab().toImage();
    // Dark pixels in the middle of a checked picture, none in an open one's
    // centre; a normal cell has no picture area.
    auto donker = [&](const QPoint& q) { return qGray(beeld.pixel(q)) < 128; };
    // 2 is the cell padding and 12 about half of the 25 pixels, so these points are the centres of
    // the pictures.
    const QPoint leeg = p.punt(0, 0, 2 + 12), vol = p.punt(0, 1, 2 + 12), vink = p.punt(1, 0, 2 + 12);
    EXPECT_FALSE(donker(leeg));
    EXPECT_TRUE(donker(vol));
    // The strokes of a check mark need not cross the exact centre, so one dark pixel in the 9 by 9
    // square around it is enough.
    bool ergens = false;
    for (int dx = -4; dx <= 4 && !ergens; ++dx)
        for (int dy = -4; dy <= 4 && !ergens; ++dy)
            ergens = donker(vink + QPoint(dx, dy));
    EXPECT_TRUE(ergens);
    // The text of a normal cell starts at its plain padding, 25 pixels
    // left of that of the choice cell above it.
    const QRect normaal = p.view.cursorRect(p.t->cellAt(1, 1).firstCursorPosition());
    // Both cells are in column 1 and share a left edge: one text starts 2 pixels from it, the
    // other 2 + 25.
    const QRect metbeeld = p.view.cursorRect(p.t->cellAt(0, 1).firstCursorPosition());
    EXPECT_EQ(metbeeld.left() - normaal.left(), 25);
}
