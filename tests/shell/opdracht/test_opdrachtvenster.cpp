/*
 * Drives the assignment window as a user would and checks both what it shows and what it leaves
 * behind in the assignment and the lesson. A test first fills the assignment with texts and
 * questions and sets the globals it needs, then opens the window with toon and works its buttons,
 * tabs and fields. The assignment outlives the window, so closing and reopening shows what is
 * really stored. The controls on a question page are looked up again after moving, checking or
 * restarting, and vanger both records message boxes and supplies their answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

#include "shell/opdracht/ui/vragenstrook.h"
#include "tests/shell/opdracht/vensterhulp.h"

namespace {

// Adds two helpers to the shared window fixture: one turns the tab bar into comparable strings,
// the other builds the smallest page that can be checked.
class Opdrachtvenster : public tvenstertest {
protected:
    // Gives each tab as its caption, an equals sign and the number kept in its data. That number
    // is the notebook page it leads to, which need not be the place of the tab in the bar.
    static std::vector<std::string> tabs(const Teditorform& v)
    {
        std::vector<std::string> r;
        for (int i = 0; i < v.TabSet1->count(); ++i)
            r.push_back(v.TabSet1->tabText(i).toStdString() + "=" + std::to_string(v.TabSet1->tabData(i).toInt()));
        return r;
    }

    // One page with an edit: a question to type in.
    QByteArray invulpagina(const char* goed)
    {
        // Hint 0 asks for the exact text, so the typed answer has to match goed to the letter.
        return maakpagina([&](QTextCursor& c) {
            c.insertText(QStringLiteral("Antwoord: "));
            voegobjectin(c, editobject(goed, "0"));
        });
    }
};

TEST_F(Opdrachtvenster, TabsFollowWhatTheAssignmentHolds)
{
    // One filling of the assignment and the window expected from it. The strings in tabs have the
    // form that the helper above makes.
    struct geval {
        const char* naam;
        bool tekst1, tekst2, les;
        bool tabszichtbaar;
        std::vector<std::string> tabs;
        int pagina;
    };
    // Page numbers are fixed: 0 and 1 for the texts, 2 for the lesson. With one text and a lesson
    // the second tab therefore leads to page 2. A lone tab is made but not shown, and a lone text
    // is called Tekst without a number.
    const std::vector<geval> gevallen = {
        {"alleen een les", false, false, true, false, {"Antwoord=2"}, 2},
        {"alleen een tekst", true, false, false, false, {"Tekst=0"}, 0},
        {"tekst en les", true, false, true, true, {"Tekst=0", "Antwoord=2"}, 0},
        {"twee teksten en een les", true, true, true, true, {"Tekst 1=0", "Tekst 2=1", "Antwoord=2"}, 0},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The framework prepares the fixture once per test, so each case renews it by hand;
        // otherwise the texts of one case would still be there in the next.
        TearDown();
        SetUp();
        if (g.tekst1)
            geeftekst(1, "{\\rtf1 Lees dit.}");
        if (g.tekst2)
            geeftekst(2, "{\\rtf1 En dit.}");
        if (g.les)
            voegvraagtoe("Vraag", invulpagina("x"));
        auto v = toon();
        EXPECT_EQ(!v->TabSet1->isHidden(), g.tabszichtbaar);
        EXPECT_EQ(tabs(*v), g.tabs);
        EXPECT_EQ(v->Notebook1->currentIndex(), g.pagina);
        // The assignment keeps the page number and not the tab index. With only a lesson the tab
        // index would be 0 while 2 is stored.
        EXPECT_EQ(opdracht->tab, g.pagina);
        EXPECT_TRUE(opdracht->zichtbaar);
    }
}

TEST_F(Opdrachtvenster, ChosenPageIsKeptForTheNextWindow)
{
    geeftekst(1, "{\\rtf1 Een}");
    geeftekst(2, "{\\rtf1 Twee}");
    voegvraagtoe("Vraag", invulpagina("x"));
    {
        auto v = toon();
        // With both texts and a lesson present, tab index and page number happen to be the same.
        v->TabSet1->setCurrentIndex(2);
        EXPECT_EQ(v->Notebook1->currentIndex(), 2);
        EXPECT_EQ(opdracht->tab, 2);
        v->close();
    }
    // This is a new window, the first one being gone at the end of its block, so the chosen page
    // can only have come from the assignment.
    auto v = toon();
    EXPECT_EQ(v->TabSet1->currentIndex(), 2);
    EXPECT_EQ(v->Notebook1->currentIndex(), 2);
    EXPECT_TRUE(v->Richedit1->toPlainText().contains(QStringLiteral("Een")));
    EXPECT_TRUE(v->Richedit2->toPlainText().contains(QStringLiteral("Twee")));
}

TEST_F(Opdrachtvenster, QuestionStripSpacingAndClicks)
{
    // Eight circles in a height of 100 stand 11 apart. Two would have room for far more, but the
    // step is held at 20, and three circles further down get 20 as well.
    EXPECT_EQ(vraagstap(100, 8), 11);
    EXPECT_EQ(vraagstap(100, 2), 20);
    EXPECT_EQ(vraagstap(0, 3), 0);
    // The circles begin at 10. With a step of 11 a click at 37 gives (37 - 10) / 11, which is
    // index 2 after rounding down. A click above the first circle, at 3, still counts as the
    // first.
    EXPECT_EQ(vraagbijklik(10 + 2 * 11 + 5, 11, 8), 2);
    EXPECT_EQ(vraagbijklik(3, 11, 8), 0);
    EXPECT_EQ(vraagbijklik(10 + 8 * 11, 11, 8), -1);  // below the last circle
    // A step of 0 belongs to a strip without height. It must give no hit, since dividing by it is
    // impossible.
    EXPECT_EQ(vraagbijklik(50, 0, 8), -1);

    voegvraagtoe("Een", invulpagina("1"));
    {
        auto v = toon();
        EXPECT_TRUE(v->strook->isHidden());  // one question: no strip
    }
    voegvraagtoe("Twee", invulpagina("2"));
    voegvraagtoe("Drie", invulpagina("3"));
    auto v = toon();
    EXPECT_FALSE(v->strook->isHidden());
    v->PaintBox1->resize(30, 100);
    v->PaintBox1->repaint();
    EXPECT_EQ(v->PaintBox1->stap(), 20);
    // The click lands at height 53, and (53 - 10) / 20 rounds down to 2, the third question.
    QMouseEvent klik(QEvent::MouseButtonPress, QPointF(15, 10 + 2 * 20 + 3), QPointF(15, 10 + 2 * 20 + 3),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->PaintBox1, &klik);
    EXPECT_EQ(opdracht->huidigevraag, 2);
    // The window points at the question inside the lesson itself and not at a copy, so what is
    // changed there is changed in the lesson.
    EXPECT_EQ(v->huidig, les().vragen[2]);
    // Height 71 works out as index 3, and there are only three questions.
    v->PaintBox1MouseDown(10 + 3 * 20 + 1);  // below the last: nothing
    EXPECT_EQ(opdracht->huidigevraag, 2);
    v->SpeedButton4Click();  // already the last
    EXPECT_EQ(opdracht->huidigevraag, 2);
    // Three steps back from index 2 go to 1, to 0 and then nowhere.
    v->SpeedButton3Click();
    v->SpeedButton3Click();
    v->SpeedButton3Click();  // already the first
    EXPECT_EQ(opdracht->huidigevraag, 0);
}

TEST_F(Opdrachtvenster, NavigationKeepsTypedText)
{
    voegvraagtoe("Een", invulpagina("noord"));
    voegvraagtoe("Twee", invulpagina("zuid"));
    auto v = toon();
    ASSERT_EQ(widgets<QLineEdit>(*v).size(), 1u);
    EXPECT_EQ(widgets<QLineEdit>(*v)[0]->text(), QString());  // the answer is not shown
    widgets<QLineEdit>(*v)[0]->setText(QStringLiteral("west"));
    v->SpeedButton4Click();
    EXPECT_EQ(v->huidig->titel, "Twee");
    // The edit is fetched again after each move because the page now shows another question; the
    // earlier pointer belongs to the previous page.
    widgets<QLineEdit>(*v)[0]->setText(QStringLiteral("oost"));
    v->SpeedButton3Click();
    EXPECT_EQ(widgets<QLineEdit>(*v)[0]->text(), QStringLiteral("west"));

    // Hiding and showing the window, or a new window, keeps it too.
    widgets<QLineEdit>(*v)[0]->setText(QStringLiteral("noord"));
    v->hide();
    v->show();
    EXPECT_EQ(widgets<QLineEdit>(*v)[0]->text(), QStringLiteral("noord"));
    // The window is destroyed here without being closed first, and the typed text has to survive
    // that too.
    v.reset();
    auto w = toon();
    EXPECT_EQ(widgets<QLineEdit>(*w)[0]->text(), QStringLiteral("noord"));
    // The accepted answer survived emptying the edit.
    ASSERT_EQ(les().vragen[0]->antwoorden.size(), 1u);
    EXPECT_EQ(les().vragen[0]->antwoorden[0].goedeteksten, (std::vector<std::string>{"noord"}));
}

TEST_F(Opdrachtvenster, CheckAddsToTheTotalsAndStartingAgainTakesThemOff)
{
    // Set before the window opens, so that the number field is judged with a comma as the decimal
    // mark.
    systeemdecimaalteken = ',';
    const QByteArray pagina = maakpagina([](QTextCursor& c) {
        c.insertText(QStringLiteral("Letters: "));
        // Hint 3 overlooks spaces and capitals, and hint 4 compares as numbers, which is why both
        // odd-looking entries below count as right.
        voegobjectin(c, editobject("ab", "3"));
        c.insertText(QStringLiteral(" Getal: "));
        voegobjectin(c, editobject("3,5", "4"));
        c.insertText(QStringLiteral(" Kleur: "));
        voegobjectin(c, comboobject({"rood", "groen", "blauw"}, 1));
        c.insertText(QStringLiteral(" Woord: "));
        voegobjectin(c, labelobject("zon"));
    });
    tquestion& q = voegvraagtoe("Vraag", pagina);
    auto v = toon();
    ASSERT_TRUE(v->LMDShapeButton2->isEnabled());
    EXPECT_EQ(v->LMDShapeButton2->text(), QStringLiteral("Check"));
    auto edits = widgets<QLineEdit>(*v);
    auto combos = widgets<TMyComboBox>(*v);
    auto labels = widgets<TLMDSimpleLabel>(*v);
    ASSERT_EQ(edits.size(), 2u);
    ASSERT_EQ(combos.size(), 1u);
    ASSERT_EQ(labels.size(), 2u);  // the slot, then the one word to drag
    // Nothing is chosen yet: the 1 given when the page was made marks the right choice, and
    // showing it would give the answer away.
    EXPECT_EQ(combos[0]->ItemIndex(), -1);
    EXPECT_EQ(labels[0]->text(), QString());
    EXPECT_EQ(labels[1]->text(), QStringLiteral("zon"));
    EXPECT_EQ(q.aantallabels, 1);

    edits[0]->setText(QStringLiteral(" a b "));
    edits[1]->setText(QStringLiteral("3.50"));
    combos[0]->setItemIndex(1);
    // Changing the loose word before it is dropped gives a wrong answer without the need for a
    // second word on the page.
    labels[1]->setText(QStringLiteral("maan"));  // the slot gets a wrong word
    labels[0]->ontvang(labels[1]);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("maan"));

    v->LMDShapeButton2->click();
    EXPECT_TRUE(vanger.meldingen.empty());  // all filled in: no question
    // Right are the letters, the number and the colour; wrong is the dragged word.
    EXPECT_EQ(les().goedeantwoorden, 3);
    EXPECT_EQ(les().fouteantwoorden, 1);
    EXPECT_EQ(v->LMDSimpleLabel1->text(), QStringLiteral("3"));
    EXPECT_EQ(v->LMDSimpleLabel2->text(), QStringLiteral("1"));
    EXPECT_TRUE(q.nagekeken);
    EXPECT_EQ(v->LMDShapeButton2->text(), QStringLiteral("Opnieuw"));
    // Checking may rebuild the page, so the controls are looked up again before they are examined.
    edits = widgets<QLineEdit>(*v);
    labels = widgets<TLMDSimpleLabel>(*v);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_FALSE(edits[0]->isEnabled());
    EXPECT_EQ(edits[0]->text(), QStringLiteral(" a b "));
    // Checked fields are disabled, so their colour has to be read from the disabled group of the
    // palette. Green marks a right answer and red a wrong one.
    EXPECT_EQ(edits[0]->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(labels[0]->palette().color(QPalette::Disabled, QPalette::Window), QColor(255, 0, 0));

    // Moving away and back shows the check as it was.
    v->hide();
    v->show();
    EXPECT_EQ(v->LMDShapeButton2->text(), QStringLiteral("Opnieuw"));
    EXPECT_FALSE(widgets<QLineEdit>(*v)[1]->isEnabled());

    v->LMDShapeButton2->click();
    // Starting again takes off what this question had added, 3 and 1, which brings the totals back
    // to zero.
    EXPECT_EQ(les().goedeantwoorden, 0);
    EXPECT_EQ(les().fouteantwoorden, 0);
    EXPECT_EQ(v->LMDSimpleLabel1->text(), QStringLiteral("0"));
    EXPECT_EQ(v->LMDShapeButton2->text(), QStringLiteral("Check"));
    EXPECT_FALSE(q.nagekeken);
    edits = widgets<QLineEdit>(*v);
    combos = widgets<TMyComboBox>(*v);
    labels = widgets<TLMDSimpleLabel>(*v);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_TRUE(edits[0]->isEnabled());
    EXPECT_EQ(edits[0]->text(), QString());
    EXPECT_EQ(edits[1]->text(), QString());
    EXPECT_EQ(combos[0]->ItemIndex(), -1);
    ASSERT_EQ(labels.size(), 2u);  // one word again, not two
    EXPECT_EQ(labels[0]->text(), QString());
    EXPECT_EQ(labels[1]->text(), QStringLiteral("zon"));
    // The page has been built several times by now. The answers must still be the four of the page
    // and not pile up with each build.
    EXPECT_EQ(q.antwoorden.size(), 4u);
}

TEST_F(Opdrachtvenster, EveryHintModeOnAPage)
{
    // One field on the page: its hint, the accepted answer, what is typed, and whether that should
    // count as right.
    struct geval {
        const char* hint;
        const char* goed;
        const char* getypt;
        bool isgoed;
    };
    // Hint 0 is exact, 1 overlooks spaces, 2 overlooks capitals and 3 both; 4 compares numbers,
    // and 5 also accepts a minus sign behind the number. A line break in the accepted answer
    // separates alternatives, so Paris is right beside Parijs.
    const std::vector<geval> gevallen = {
        {"0", "ab", " a b ", false}, {"1", "ab", " a b ", true},   {"2", "ab", "AB", true},
        {"3", "ab", " A b ", true},  {"0", "Parijs\nParis", "Paris", true},
        {"4", "3,5", "3,50", true},  {"4", "3,5", "3.5", true},    {"5", "-2", "2 -", true},
        {"4", "-2", "2", false},     {"", "x", "x ", true},
    };
    // The outcome must be the same whichever decimal mark the system uses: 3.5 and 3,50 both match
    // 3,5 in either round.
    for (char teken : {',', '.'}) {
        SCOPED_TRACE(teken);
        TearDown();
        SetUp();
        systeemdecimaalteken = teken;
        tquestion& q = voegvraagtoe("Alles", maakpagina([&](QTextCursor& c) {
                                        for (const geval& g : gevallen) {
                                            voegobjectin(c, editobject(g.goed, g.hint));
                                            c.insertText(QStringLiteral(" "));
                                        }
                                    }));
        auto v = toon();
        auto edits = widgets<QLineEdit>(*v);
        ASSERT_EQ(edits.size(), gevallen.size());
        int goed = 0;
        for (size_t i = 0; i < gevallen.size(); ++i) {
            edits[i]->setText(QString::fromUtf8(gevallen[i].getypt));
            // A true value adds one, which makes 8 right answers out of the 10 fields, so the
            // totals should become 8 and 2.
            goed += gevallen[i].isgoed;
        }
        v->LMDShapeButton2Click();
        ASSERT_EQ(q.antwoorden.size(), gevallen.size());
        for (size_t i = 0; i < gevallen.size(); ++i)
            EXPECT_EQ(q.antwoorden[i].isgoed, gevallen[i].isgoed) << "hint " << gevallen[i].hint << " '" << gevallen[i].getypt << "'";
        EXPECT_EQ(les().goedeantwoorden, goed);
        EXPECT_EQ(les().fouteantwoorden, static_cast<int>(gevallen.size()) - goed);
    }
}

TEST_F(Opdrachtvenster, UnfilledPageAsksBeforeChecking)
{
    tquestion& q = voegvraagtoe("Vraag", invulpagina("x"));
    auto v = toon();
    // The answer is laid ready beforehand, because the message box is asked for and answered
    // within the click.
    vanger.antwoorden = {mrNo};
    v->LMDShapeButton2->click();
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(vanger.meldingen[0].tekst, "Niet alles is ingevuld\rContinue with control");
    EXPECT_EQ(vanger.meldingen[0].type, mtWarning);
    EXPECT_EQ(vanger.meldingen[0].knoppen, static_cast<TMsgDlgButtons>(mbYes | mbNo));
    // No leaves everything as it was: not checked, nothing added to the totals, and the button
    // still offers the check.
    EXPECT_FALSE(q.nagekeken);
    EXPECT_EQ(les().fouteantwoorden, 0);
    EXPECT_EQ(v->LMDShapeButton2->text(), QStringLiteral("Check"));

    // The page is still live: typing and checking again counts what was typed.
    widgets<QLineEdit>(*v)[0]->setText(QStringLiteral("x"));
    v->LMDShapeButton2->click();
    EXPECT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(les().goedeantwoorden, 1);
    EXPECT_TRUE(q.nagekeken);

    v->LMDShapeButton2->click();  // again
    // Starting again has emptied the field, so the next check asks once more. After Yes the empty
    // field counts as a wrong answer.
    vanger.antwoorden = {mrYes};
    v->LMDShapeButton2->click();
    EXPECT_EQ(vanger.meldingen.size(), 2u);
    EXPECT_EQ(les().goedeantwoorden, 0);
    EXPECT_EQ(les().fouteantwoorden, 1);
}

TEST_F(Opdrachtvenster, CheckButtonFollowsTheQuestion)
{
    // The last argument makes this a question that cannot be checked, so the button stays disabled
    // although the page is shown normally.
    voegvraagtoe("Uitleg", maakpagina([](QTextCursor& c) { c.insertText(QStringLiteral("Lees eerst.")); }), false);
    auto v = toon();
    EXPECT_FALSE(v->LMDShapeButton2->isEnabled());
    QPalette p = v->opdracht1->palette();
    EXPECT_EQ(p.color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(Opdrachtvenster, TableAnswerCellsAreCountedAndReset)
{
    const QByteArray pagina = maakpagina([](QTextCursor& c) {
        c.insertText(QStringLiteral("Kies:"));
        QTextTable* t = c.insertTable(2, 2);
        QTextTableCell a = t->cellAt(0, 0), b = t->cellAt(0, 1), g1 = t->cellAt(1, 0), g2 = t->cellAt(1, 1);
        // The three numbers are the kind, the wanted state and the present state. Kind 1 is judged
        // cell by cell, while the cells of kind 0 count together as one answer.
        zetcelantwoord(a, {1, 1, 1});   // single answers, the state as stored is reset
        zetcelantwoord(b, {1, 0, 0});
        zetcelantwoord(g1, {0, 1, 0});  // one answer together
        zetcelantwoord(g2, {0, 0, 0});
    });
    tquestion& q = voegvraagtoe("Tabel", pagina);
    auto v = toon();
    ASSERT_EQ(v->tabellen.size(), 1u);
    QTextTable& t = *v->tabellen[0];
    // The page was stored with this cell switched on, and opening the window has to switch it off,
    // or the answer would be visible.
    EXPECT_EQ(celantwoordvan(t.cellAt(0, 0)).toestand, 0);

    vanger.antwoorden = {mrNo};  // the group of kind 0 is still empty
    v->LMDShapeButton2Click();
    EXPECT_EQ(vanger.meldingen.size(), 1u);
    // The counts are worked out even though the message was answered with No. Cell b should be off
    // and is off, so it is right; a should be on, and so should g1 in the group.
    EXPECT_EQ(q.goed, 1);  // b
    EXPECT_EQ(q.fout, 2);  // a, the group

    QTextTableCell a = t.cellAt(0, 0), g1 = t.cellAt(1, 0);
    // Switches on the two cells that should be on. Now a, b and the group are right, which gives 3
    // and 0, and no group is empty, so no new message appears.
    zetcelantwoord(a, {1, 1, 1});
    zetcelantwoord(g1, {0, 1, 1});
    v->LMDShapeButton2Click();
    EXPECT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(les().goedeantwoorden, 3);
    EXPECT_EQ(les().fouteantwoorden, 0);
    // The table is taken from the window again instead of using t, because the check can replace
    // the document that t belongs to.
    QTextTable& na = *v->tabellen[0];
    EXPECT_TRUE(celantwoordvan(na.cellAt(0, 0)).nagekeken);

    v->LMDShapeButton2Click();  // again: states cleared
    QTextTable& weer = *v->tabellen[0];
    EXPECT_EQ(celantwoordvan(weer.cellAt(0, 0)).toestand, 0);
    EXPECT_FALSE(celantwoordvan(weer.cellAt(0, 0)).nagekeken);
    EXPECT_EQ(les().goedeantwoorden, 0);
}

TEST_F(Opdrachtvenster, WordsAreShuffledAndADropOnAFilledSlotExchanges)
{
    tquestion& q = voegvraagtoe("Woorden", maakpagina([](QTextCursor& c) {
                                    c.insertText(QStringLiteral("De lucht is "));
                                    voegobjectin(c, labelobject("blauw"));
                                    c.insertText(QStringLiteral(", het gras is "));
                                    voegobjectin(c, labelobject("groen"));
                                }));
    // Words of the question itself join the words from the page, as extra choices that fit no
    // slot.
    q.woorden = std::vector<std::string>{"rood"};
    auto v = toon();
    auto labels = widgets<TLMDSimpleLabel>(*v);
    // Two slots come first, followed by three loose words: the two from the page and the extra
    // one.
    ASSERT_EQ(labels.size(), 5u);
    std::vector<std::string> woorden;
    for (size_t i = 2; i < labels.size(); ++i) {
        woorden.push_back(labels[i]->text().toStdString());
        EXPECT_TRUE(labels[i]->sleepbaar());
        EXPECT_EQ(labels[i]->size(), QSize(100, 30));
    }
    std::vector<std::string> gesorteerd = woorden;
    // The shuffled order is not known beforehand, so only the set of words is compared. The order
    // found stays in woorden for the drops below.
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(gesorteerd, (std::vector<std::string>{"blauw", "groen", "rood"}));

    TLMDSimpleLabel* slot = labels[0];
    // Dropping exchanges the two texts. The slot was empty, so the loose label becomes empty in
    // its turn.
    slot->ontvang(labels[2]);
    EXPECT_EQ(slot->text().toStdString(), woorden[0]);
    EXPECT_EQ(labels[2]->text(), QString());
    slot->ontvang(labels[3]);  // onto a filled slot: the two words change places
    EXPECT_EQ(slot->text().toStdString(), woorden[1]);
    EXPECT_EQ(labels[3]->text().toStdString(), woorden[0]);

    // The words stay where they were put, and are not added again.
    v->hide();
    v->show();
    labels = widgets<TLMDSimpleLabel>(*v);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0]->text().toStdString(), woorden[1]);
    EXPECT_EQ(labels[3]->text().toStdString(), woorden[0]);
    EXPECT_TRUE(labels[0]->ontvanger());
}

TEST_F(Opdrachtvenster, CaptionShowsThePlaceInPercent)
{
    // Each number is a percentage of the screen: 256 of 1024 is 25, and 384 of 768 is 50.
    EXPECT_EQ(plaatsinfo(QRect(256, 0, 512, 384), QSize(1024, 768)), " L25 T0 W50 H50");
    // In percent these are 0.5, 1.5, 2.5 and 3.5, which become 0, 2, 2 and 4.
    EXPECT_EQ(plaatsinfo(QRect(5, 15, 25, 35), QSize(1000, 1000)), " L0 T2 W2 H4");  // halves to even
    EXPECT_EQ(plaatsinfo(QRect(-10, 0, 1, 1), QSize(1000, 100)), " L-1 T0 W0 H1");

    geeftekst(1, "{\\rtf1 Tekst}");
    {
        auto v = toon();
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Task"));
        EXPECT_FALSE(v->Timer1->isActive());
    }
    // Has to be set before the window opens, since the timer that keeps the caption up to date is
    // started only then.
    tooninfo = true;
    auto v = toon();
    EXPECT_TRUE(v->Timer1->isActive());
    const QSize scherm = v->screen()->geometry().size();
    EXPECT_EQ(v->windowTitle().toStdString(), "Task" + plaatsinfo(v->geometry(), scherm));
    v->move(v->x() + 40, v->y());
    // The timer handler is called directly, so the test need not wait for the timer to fire.
    v->Timer1Timer();
    EXPECT_EQ(opdracht->plaats.left, v->geometry().left());
    EXPECT_EQ(v->windowTitle().toStdString(), "Task" + plaatsinfo(v->geometry(), scherm));
}

TEST_F(Opdrachtvenster, ClosingStoresPlaceAndReleasesTheButton)
{
    geeftekst(1, "{\\rtf1 Tekst}");
    auto v = toon();
    v->setGeometry(120, 130, 300, 200);
    v->close();
    // The place is kept as left, top, right and bottom, with right as left plus width: 120 + 300
    // is 420. QRect::right() would give one less.
    EXPECT_EQ(opdracht->plaats, (tschermrechthoek{120, 130, 420, 330}));
    EXPECT_FALSE(knop.isChecked());
    EXPECT_FALSE(opdracht->zichtbaar);
}

TEST_F(Opdrachtvenster, ScrollPositionIsKept)
{
    QByteArray rtf = "{\\rtf1 ";
    // Two hundred paragraphs make the text far higher than the window, so that position 150 can be
    // reached.
    for (int i = 0; i < 200; ++i)
        rtf += "Regel " + QByteArray::number(i) + "\\par ";
    rtf += "}";
    geeftekst(1, rtf.constData());
    {
        auto v = toon();
        v->scrollnaar(120);
        EXPECT_EQ(v->Richedit1->verticalScrollBar()->value(), 120);
        // Moving the scroll bar is enough to store the position; the window need not be closed for
        // it.
        v->Richedit1->verticalScrollBar()->setValue(150);
        EXPECT_EQ(opdracht->schuifpositie, 150);
        v->close();
    }
    EXPECT_EQ(opdracht->schuifpositie, 150);
    auto v = toon();
    EXPECT_EQ(opdracht->schuifpositie, 150);  // showing the text again does not lose it
}

TEST_F(Opdrachtvenster, EmptyLessonShowsAnEmptyPage)
{
    // Called for its effect alone: the assignment then has a lesson without questions, and the
    // window opens on the lesson page.
    les();
    auto v = toon();
    EXPECT_EQ(v->Notebook1->currentIndex(), 2);
    EXPECT_FALSE(v->LMDShapeButton2->isEnabled());
    // Checking, moving on and clicking the strip all have to do nothing when there is no current
    // question.
    v->LMDShapeButton2Click();
    v->SpeedButton4Click();
    v->PaintBox1MouseDown(15);
    EXPECT_EQ(opdracht->huidigevraag, 0);
}

TEST_F(Opdrachtvenster, TextsInOurOwnFormatAndInRtf)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("Eigen opmaak"));
    auto eigen = std::make_unique<trtf>();
    eigen->inhoud = schrijfeigenformaat(doc);
    opdracht->tekst1 = std::move(eigen);
    // Tells the window that the first text is in our own format. The second slot keeps its setting
    // and is read as RTF.
    opdrachtrvf1 = true;
    geeftekst(2, "{\\rtf1 Gewone RTF}");
    auto v = toon();
    EXPECT_EQ(v->Richedit1->toPlainText(), QStringLiteral("Eigen opmaak"));
    EXPECT_EQ(v->Richedit2->toPlainText(), QStringLiteral("Gewone RTF"));
    EXPECT_TRUE(v->Richedit1->isReadOnly());
    EXPECT_GT(v->teksthoogte(), 0);
}

TEST_F(Opdrachtvenster, APageOrTextThatCannotBeReadSaysSoAndKeepsItsBytes)
{
    // Split after \x02 for the sake of the b that follows, which would otherwise become part of
    // the hex escape.
    const QByteArray binair = QByteArrayLiteral("-8\x01\x00\x00\x00\x02" "binair\xff");
    const QString uitleg = QStringLiteral("binaire opmaak die Quibex niet kan lezen");
    opdrachtrvf1 = true;
    opdracht->tekst1 = std::make_unique<trtf>();
    opdracht->tekst1->inhoud = binair;
    // A slot said to hold our own format that holds RTF is read as RTF.
    opdrachtrvf2 = true;
    geeftekst(2, "{\\rtf1 Gewoon RTF.}");
    tquestion& q = voegvraagtoe("Oud", binair);
    voegvraagtoe("Nieuw", invulpagina("x"));
    auto v = toon();
    EXPECT_TRUE(v->Richedit1->toPlainText().contains(uitleg)) << v->Richedit1->toPlainText().toStdString();
    EXPECT_TRUE(v->Richedit2->toPlainText().contains(QStringLiteral("Gewoon RTF.")));
    EXPECT_EQ(v->huidig, &q);
    EXPECT_TRUE(v->opdracht1->toPlainText().contains(uitleg));
    // The question itself may be checked, but its page cannot be read, so there is nothing to
    // judge.
    EXPECT_FALSE(v->LMDShapeButton2->isEnabled());
    EXPECT_TRUE(vanger.meldingen.empty());
    v->SpeedButton4Click();
    EXPECT_FALSE(v->opdracht1->toPlainText().contains(uitleg));
    EXPECT_TRUE(v->LMDShapeButton2->isEnabled());
    v->SpeedButton3Click();
    EXPECT_TRUE(v->opdracht1->toPlainText().contains(uitleg));
    // Leaving a page normally stores what it shows. Here that would put the explanation in place
    // of the original bytes, so after moving away and back they must be unchanged.
    EXPECT_EQ(q.pagina.inhoud, binair);
}

} // namespace
