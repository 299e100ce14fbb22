// The window "Kruistabellen vergelijken": opened as module 6014, with a
// ".par" named at start-up (a file and an address); typing counts and
// names, the modes, the panes' views and orders, renaming, opening,
// saving, Word and the output picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/profile/instelobject.h"
#include "modules/trees/documentnaam.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/simpsonform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "tests/bestandsbytes.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/output/uitvoerhulp.h"
#include "tests/platform/proefserver.h"
#include "tests/tekenopname.h"

namespace {

std::string simpv_fixture(const std::string& naam)
{
    // The macro must expand to a string literal: the compiler joins it to "/simpson/" because the
    // two literals stand side by side.
    std::string pad = QBX_TESTDATA "/simpson/";
    pad += naam;
    return pad;
}

// Takes the direct children of a node, not the deeper levels, in the order they are drawn from.
// Comparing the result with a list therefore checks the branch order of a tree as well as its
// names.
std::vector<std::string> simpv_namen(const tmybranch& w)
{
    std::vector<std::string> uit;
    for (const auto& k : w.kinderen)
        uit.push_back(k->naam);
    return uit;
}

} // namespace

// Runs each test against the process-wide pair `huidigesimpmat`, the active profile and the reader
// for ".par". All three live outside the fixture, so SetUp puts them in a known state and TearDown
// puts them back. Tests make their window as a local, so it is destroyed before TearDown drops the
// pair it shows.
class Simpsonvenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy, not a pointer: a test may switch `selbol_longnaam` off, and the old settings
        // must survive that.
        profiel_ = *actiefprofiel;
        // Without a pair left over from an earlier test, a new window starts on the built-in
        // example, whose numbers (685, 1500, 2900) the tests count on.
        huidigesimpmat.reset();
        registreerdocumentlezer(".par", leessimpsondocument);
    }
    void TearDown() override
    {
        *actiefprofiel = profiel_;
        // Registering a null reader takes the one from SetUp away again, so that later tests in
        // the same program do not inherit it.
        registreerdocumentlezer(".par", nullptr);
        huidigesimpmat.reset();
    }
    // Builds the window directly, without the module start, so that the test keeps control while
    // it is up and can call its methods one by one. The caller owns it. After this call
    // `huidigesimpmat` is filled, either with the pair that was already there or with the example.
    std::unique_ptr<Tsimpsonform> open()
    {
        auto f = std::make_unique<Tsimpsonform>();
        // The window state is cleared before the resize, so that the fixed size applies to a plain
        // window and layouts do not depend on the screen.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1300, 760);
        f->prepareform();
        f->show();
        return f;
    }

    tinstelobject profiel_;
    kruistabelhulp::tpuntteken punt_;
    // Collects the texts of messages in `teksten` and hands out the replies queued in
    // `antwoorden`, so no test waits for a user.
    tmeldingvanger meldingen;
};

TEST_F(Simpsonvenster, ModuleOpensOnTheExample)
{
    // Guards against a test that passes without checking anything: the expectations in the
    // callback count for nothing if the window never came up.
    bool gezien = false;
    // Has to be set before `startsimpson`, because the callback is what closes the window again.
    bijvenster<Tsimpsonform>(gezien, [&](Tsimpsonform* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse");
        EXPECT_EQ(f->titellabel->text().toStdString(), "Kruistabellen vergelijken");
        EXPECT_EQ(f->RadioGroup1->checkedId(), simpaantallen);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        // The argument picks the pane: true is the left one, false the right one.
        EXPECT_EQ(f->view(true), simpgroep1);
        EXPECT_EQ(f->view(false), simpgroep2);
        EXPECT_EQ(f->RadioGroup2->button(0)->text().toStdString(), "Behandeling A");
        // Button 2 stands for the pooled table and carries the name of the grouping variable,
        // while button 0 carries the name of the first group.
        EXPECT_EQ(f->RadioGroup3->button(2)->text().toStdString(), "Behandeling");
        EXPECT_EQ(f->RadioGroup3->button(3)->text().toStdString(), "Uitgesplitst");
        // The panes start with different branch orders: the left tree splits on the result first,
        // the right one on the row variable.
        EXPECT_EQ(simpv_namen(*f->boomlinks->wortel), (std::vector<std::string>{"positief", "negatief"}));
        EXPECT_EQ(simpv_namen(*f->boomrechts->wortel), (std::vector<std::string>{"klein", "groot"}));
        EXPECT_EQ(f->Label1->text().toStdString(), "Behandeling A");
        EXPECT_EQ(f->LMDLabel3->text().toStdString(), "Resultaat");
        EXPECT_TRUE(f->editorbutton->isHidden());
        f->close();
    });
    startsimpson(tmodulestart{6014, "Kruistabellen vergelijken", "", -1});
    EXPECT_TRUE(gezien);
    ASSERT_TRUE(huidigesimpmat);  // the pair outlives the window
    // Index 3 is the pooled table, so this is the number of cases in both groups together.
    EXPECT_EQ(huidigesimpmat->totalen[3], 2900);
}

TEST_F(Simpsonvenster, DocumentNamedAtStartUpFromAFileOrAnAddress)
{
    // The last argument says whether the name is an address (true) or a file (false).
    EXPECT_TRUE(leesstartdocument(".par", simpv_fixture("nierstenen.par"), false));
    ASSERT_TRUE(huidigesimpmat);
    // Kept as a bare pointer to compare identity: a refused document must leave the same object in
    // place, not an equal copy.
    tsimpmat* gelezen = huidigesimpmat.get();
    // The result is true for a damaged document too. It does not tell whether a pair was loaded,
    // which is why the pair and the messages are checked separately.
    EXPECT_TRUE(leesstartdocument(".par", simpv_fixture("kapot_negatief.par"), false));
    EXPECT_EQ(huidigesimpmat.get(), gelezen);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("beschadigd"), std::string::npos);
    auto f = open();
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand " + simpv_fixture("nierstenen.par"));
    // With long names off the caption drops the folder. The caption is made in `prepareform`, so
    // that has to run again before the change shows.
    actiefprofiel->selbol_longnaam = false;
    f->prepareform();
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand nierstenen.par");
    // The window goes first, since the pair it displays is dropped right after this.
    f.reset();

    // From an address: a failed download is refused with a message, no silent example.
    huidigesimpmat.reset();
    tproefserver server;
    const std::vector<uint8_t> b = leesbytes(simpv_fixture("nierstenen.par"));
    // The length is passed along, so a zero byte in the document does not cut the content short.
    server.antwoorden["/p.par"] = tproefserver::antwoord(200, QByteArray(reinterpret_cast<const char*>(b.data()),
                                                                          int(b.size())));
    server.antwoorden["/weg.par"] = tproefserver::antwoord(404, "");
    EXPECT_TRUE(leesstartdocument(".par", server.adres("/weg.par"), true));
    EXPECT_FALSE(huidigesimpmat);
    // One message from the damaged file above and one from the failed download.
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_TRUE(leesstartdocument(".par", server.adres("/p.par"), true));
    ASSERT_TRUE(huidigesimpmat);
    // The address itself serves as the file name of a downloaded pair.
    EXPECT_EQ(huidigesimpmat->bestandsnaam, server.adres("/p.par"));
    // The indexes are table, row, column. The rows of the pooled table are the groups, so this is
    // column 1 of the second group, summed over both its rows.
    EXPECT_EQ(huidigesimpmat->tellingen[3][2][1], 677);
}

TEST_F(Simpsonvenster, TypingCountsAndNames)
{
    auto f = open();
    // Typing changes the pair in place, so this reference keeps showing the current counts. It
    // would dangle once "Nieuw" or opening a document put another pair in its place.
    tsimpmat& p = *huidigesimpmat;
    // Letters, negatives, empty text, a decimal and a margin-breaking count
    // change nothing and say so.
    for (const char* fout : {"abc", "-3", "", "2147483000", "1,5", "1.5", "99999999999"}) {
        // Adds the input at hand to a failure message; without it a failure in this loop does not
        // say which text caused it.
        SCOPED_TRACE(fout);
        meldingen.teksten.clear();
        // `getypt` holds the text of a count back and `bevestig` applies or refuses it. As to
        // "2147483000": it fits a signed 32-bit number (at most 2147483647), but with the other
        // cells of the first table, 15 and 1500, the total would be 2147484515. "99999999999" does
        // not even fit by itself.
        f->getypt(1, 1, 1, fout);
        f->bevestig();
        EXPECT_EQ(p.tellingen[1][1][1], 685);
        ASSERT_EQ(meldingen.teksten.size(), 1u);
        EXPECT_NE(meldingen.teksten[0].find("aantal"), std::string::npos);
    }
    // Keystroke by keystroke "12,5" is never taken as 12.
    meldingen.teksten.clear();
    // Mimics an editor that reports its whole text after each key. The parts "1" and "12" are good
    // counts by themselves, so applying them at once would leave 12 behind when "12,5" is refused
    // at the end.
    for (const char* deel : {"1", "12", "12,", "12,5"}) {
        f->getypt(1, 1, 1, deel);
        EXPECT_EQ(p.tellingen[1][1][1], 685);
    }
    f->bevestig();
    EXPECT_EQ(p.tellingen[1][1][1], 685);
    // One message for the whole entry, not one for each part typed.
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    meldingen.teksten.clear();
    // A count updates margins, the pooled table and the trees (grid, column, row).
    f->getypt(2, 1, 2, "193");
    f->bevestig();
    EXPECT_TRUE(meldingen.teksten.empty());
    // Row 2 of the second table: the typed 193 and the 7 beside it.
    EXPECT_EQ(p.tellingen[2][2][3], 200);
    // Row 2 of the pooled table is the second group, so its first column is that group's column
    // total: 584 from row 1 plus the typed 193.
    EXPECT_EQ(p.tellingen[3][2][1], 777);
    // The right pane shows the second group split on the row variable first, so child 1 is row 2
    // and carries its total.
    EXPECT_EQ(f->boomrechts->wortel->kinderen[1]->waarde, 200);
    // Zero in both cells of a row: that row has no row percentage.
    f->getypt(1, 1, 1, "0");
    // Each count is confirmed before the next is typed, as happens when the user leaves a cell.
    f->bevestig();
    f->getypt(1, 2, 1, "0");
    f->bevestig();
    // With a row total of 0 there is nothing to divide by, so the number is left out and the
    // percent sign stays.
    EXPECT_EQ(p.celtekst(1, 1, 1, simprijprocenten), " %");
    // A typed margin goes: it is the sum of its cells.
    f->getypt(1, 3, 2, "999");
    // The sum of the two cells in row 2 stays in force; the typed 999 is dropped.
    EXPECT_EQ(p.tellingen[1][2][3], 1500);
    // Names: both group tables share the row names.
    f->getypt(2, 0, 1, "kleine steen");
    // Column 1, row 0 is a column header. Names apply at once, as the checks below show: there is
    // no `bevestig` in between, unlike with counts.
    f->getypt(1, 1, 0, "genezen");
    EXPECT_EQ(p.rijnamen[1], "kleine steen");
    EXPECT_EQ(p.kolomnamen[1], "genezen");
    // `celtekst` takes the row before the column, the other way round from `getypt`: here row 1,
    // column 0. The name was typed into table 2 and is read back from table 1.
    EXPECT_EQ(p.celtekst(1, 1, 0, 0), "kleine steen");
    EXPECT_EQ(f->boomlinks->wortel->kinderen[0]->naam, "genezen");
    // The pooled table is never typed into.
    f->getypt(3, 1, 1, "5");
    f->bevestig();
    // The pooled cell still equals the column total of the first group (row 3 is the margin), so
    // the typed 5 had no effect.
    EXPECT_EQ(p.tellingen[3][1][1], p.tellingen[1][3][1]);
    EXPECT_FALSE(f->bewerkbaar(3, 1, 1));
}

TEST_F(Simpsonvenster, EditingFollowsTheModeAndTheCell)
{
    auto f = open();
    // Column 0, row 0 is the empty corner, which names nothing.
    EXPECT_FALSE(f->bewerkbaar(1, 0, 0));
    EXPECT_FALSE(f->bewerkbaar(1, 3, 0));  // "Totaal" headers
    EXPECT_FALSE(f->bewerkbaar(2, 0, 3));
    EXPECT_TRUE(f->bewerkbaar(1, 1, 1));
    TDrawGrid& g = *f->DrawGrid1;
    // The editing option of the grid belongs to the cell in focus, so a cell that takes typing
    // must have the focus before the option says anything.
    ASSERT_TRUE(g.FocusCell(1, 1));
    EXPECT_TRUE(g.Options() & goEditing);
    f->RadioGroup1->button(simprijprocenten)->click();
    EXPECT_FALSE(f->bewerkbaar(1, 1, 1));
    EXPECT_FALSE(g.Options() & goEditing);
    // Calls the typing path directly, past the grid's own option, to show that percentages refuse
    // input there as well.
    f->getypt(1, 1, 1, "5");
    f->bevestig();
    EXPECT_EQ(huidigesimpmat->tellingen[1][1][1], 685);
    f->RadioGroup1->button(simpaantallen)->click();
    // The focus did not move, so changing the mode must set the option again by itself.
    EXPECT_TRUE(g.Options() & goEditing);
    // The pooled table stays closed to typing even while counts are shown.
    EXPECT_FALSE(f->DrawGrid3->Options() & goEditing);
}

TEST_F(Simpsonvenster, ViewsOrdersAndThePanes)
{
    auto f = open();
    f->RadioGroup2->button(simpuitgesplitst)->click();
    EXPECT_TRUE(f->boomlinks->uitgesplitst);
    // The split-out view has no other order to choose, so the buttons for it disappear, and they
    // return with the pooled view below.
    EXPECT_TRUE(f->boom1->isHidden());
    EXPECT_TRUE(f->diagram1->isHidden());
    // 2 groups x 2 row categories x 2 results = 8 end nodes.
    EXPECT_EQ(f->boomlinks->wortel->aantaleindknopen(), 8);
    f->RadioGroup2->button(simpsamen)->click();
    EXPECT_FALSE(f->boom1->isHidden());
    EXPECT_EQ(simpv_namen(*f->boomlinks->wortel), (std::vector<std::string>{"positief", "negatief"}));
    f->boom1->click();
    // The pooled table has the groups as rows, so turning its tree puts the group names at the
    // first level.
    EXPECT_EQ(simpv_namen(*f->boomlinks->wortel), (std::vector<std::string>{"Behandeling A", "Behandeling B"}));
    // The old value is copied before the click, because the order is kept in the pair itself and
    // the click changes it there.
    const bool voor = huidigesimpmat->diagramvolgorde2;
    f->diagram2->click();
    EXPECT_NE(huidigesimpmat->diagramvolgorde2, voor);
    const bool mozaiek = huidigesimpmat->mozaiekvolgorde1;
    f->strook1->click();
    EXPECT_NE(huidigesimpmat->mozaiekvolgorde1, mozaiek);
    f->LMDButton1->click();
    // Asks for the explicit hidden flag, which does not depend on whether the parents are on
    // screen.
    EXPECT_TRUE(f->rechterpaneel->isHidden());
    EXPECT_FALSE(f->LMDButton2->isHidden());
    f->LMDButton2->click();
    EXPECT_FALSE(f->rechterpaneel->isHidden());
    EXPECT_TRUE(f->LMDButton2->isHidden());
}

TEST_F(Simpsonvenster, RenamingNewOpeningAndSaving)
{
    auto f = open();
    // Stands in for the input dialog: `waarde` is passed by reference and returning true means OK.
    // A caption not listed here leaves the name as it was.
    zetinvoerafhandelaar([](const std::string& caption, const std::string& prompt, std::string& waarde) {
        EXPECT_EQ(prompt, "Geef naam");
        if (caption == "Naam eerste groep")
            waarde = "Groep een";
        else if (caption == "Naam success")
            waarde = "Uitslag";
        return true;
    });
    // The split-out tree has the groups at its first level, so the new group name can be checked
    // in the tree too.
    f->RadioGroup3->button(simpuitgesplitst)->click();
    // 6 asks for the name of the first group, 8 for that of the result variable.
    f->hernoem(6);
    f->hernoem(8);
    // The handler is shared by the whole program, so it is taken away as soon as the renaming is
    // done.
    zetinvoerafhandelaar(nullptr);
    tsimpmat& p = *huidigesimpmat;
    EXPECT_EQ(p.groepnamen[1], "Groep een");
    EXPECT_EQ(p.variabelenamen[2], "Uitslag");
    EXPECT_EQ(f->Label1->text().toStdString(), "Groep een");
    EXPECT_EQ(f->LMDLabel3->text().toStdString(), "Uitslag");
    EXPECT_EQ(f->RadioGroup2->button(0)->text().toStdString(), "Groep een");
    EXPECT_EQ(f->boomrechts->wortel->kinderen[0]->naam, "Groep een");

    // Saved and opened again: the caption names the file.
    tuitvoeromgeving omgeving;
    // The reply of the save dialog: the chosen path and the index of the chosen file type.
    omgeving.antwoord = {omgeving.pad(QStringLiteral("p.par")), 0};
    f->SpeedButton3Click();
    ASSERT_EQ(omgeving.vragen.size(), 1u);
    EXPECT_EQ(omgeving.vragen[0].extensies, (QStringList{"par"}));
    const std::string pad = omgeving.pad(QStringLiteral("p.par")).toStdString();
    // The saved pair goes by its new name at once.
    EXPECT_EQ(huidigesimpmat->bestandsnaam, pad);
    // The expected caption comes from the same helper the windows use, so the check holds for long
    // and short names alike. The next line makes sure that a file is named at all.
    EXPECT_EQ(f->windowTitle().toStdString(), captionmetbestand("Kruistabel analyse", pad));
    EXPECT_NE(f->windowTitle().toStdString(), "Kruistabel analyse");
    // The pair has just been saved, so no question may come. A question would raise the message
    // count checked further down.
    f->SpeedButton4Click();
    EXPECT_EQ(huidigesimpmat->rijnamen[1], "B1");
    EXPECT_EQ(huidigesimpmat->totalen[3], 0);

    tsimpmat* voor = huidigesimpmat.get();
    std::string gekozen = simpv_fixture("kapot_lijst.par");
    // Captures `gekozen` by reference, so one chooser serves both tries: changing the string is
    // enough to pick another file.
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(gekozen); });
    f->SpeedButton5Click();
    EXPECT_EQ(huidigesimpmat.get(), voor);  // refused: the pair shown stays
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    gekozen = pad;
    f->SpeedButton5Click();
    // Must happen before `gekozen` goes out of scope, as the chooser refers to it.
    zetopenkiezer({});
    EXPECT_EQ(huidigesimpmat->groepnamen[1], "Groep een");
    EXPECT_EQ(huidigesimpmat->totalen[3], 2900);
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand " + pad);
}

TEST_F(Simpsonvenster, WordSendsTheLeftPanesPictureAndUitvoerTablesAndPictures)
{
    auto f = open();
    // "Uitvoer": the three tables under their names and the pages of both panes.
    topnamedoek d(2000, 1200);
    // Text is measured with the font of the canvas. With the window's own font the layout has the
    // same size as the picture made by `uitvoerbeeld`.
    d.canvas().Font = f->beeld[1].Canvas().Font;
    const Tkruistabelvenster::tuitvoer u = f->uitvoerindeling(d.canvas());
    EXPECT_EQ(f->uitvoerbeeld().size(), u.maat);
    ASSERT_EQ(u.tabellen.size(), 3u);
    f->tekenuitvoer(d.canvas(), u);
    const std::vector<std::string> teksten = d.teksten();
    for (const std::string& t : {f->Label1->text().toStdString(), f->LMDLabel1->text().toStdString(),
                                 f->LMDLabel3->text().toStdString(), std::string("2900")})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), t), teksten.end()) << t;
    // One picture for the visible page of each pane; the tables are drawn as text and lines.
    EXPECT_EQ(std::count_if(d.stukken().begin(), d.stukken().end(),
                            [](const topnamestuk& s) { return s.soort == topnamesoort::beeld; }),
              2);
    f->PageControl1->setCurrentIndex(2);
    f->tekenmozaiek(false);  // drawn last, but not on the left pane's page
    // The choice follows the page the left pane shows, not the picture drawn last.
    EXPECT_EQ(&f->linksbeeld(), &f->beeld[2]);
    f->BitBtn2->click();
    // An image in a text document appears in the plain text as one object replacement character,
    // so counting those counts the pictures.
    EXPECT_EQ(woordform().bak().document().toPlainText().count(QChar::ObjectReplacementCharacter), 1);
    // The Word buffer is shared between tests and has to be emptied.
    woordform().bak().nieuw();
    ruimuitvoerformulierenop();
}

// Through the grid itself: typing "12,5" and Enter leaves the count as it
// was with a message; "40" and Enter takes it.
TEST_F(Simpsonvenster, CountsTypedInTheGridApplyOnEnter)
{
    auto f = open();
    tsimpmat& p = *huidigesimpmat;
    TDrawGrid& g = *f->DrawGrid1;
    // Types a text key by key into the cell and confirms it with Enter. An ASSERT in here leaves
    // just the lambda, not the test.
    const auto typ = [&](const QString& tekst) {
        ASSERT_TRUE(g.FocusCell(1, 1));
        g.ShowEditor();
        ASSERT_TRUE(g.EditorShowing());
        QLineEdit* e = g.InplaceEditor();
        // The first key then replaces the old count instead of adding digits to it.
        e->selectAll();
        for (const QChar c : tekst) {
            // A line edit inserts the text an event carries, so the key code can stay 0.
            QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &neer);
        }
        // Nothing is applied before Enter. This also holds on the second call, because the first
        // entry was refused and left 685.
        EXPECT_EQ(p.tellingen[1][1][1], 685);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
    };
    typ(QStringLiteral("12,5"));
    EXPECT_EQ(p.tellingen[1][1][1], 685);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    typ(QStringLiteral("40"));
    EXPECT_EQ(p.tellingen[1][1][1], 40);
    EXPECT_EQ(p.tellingen[1][1][3], 55);  // 40 + 15
    // Still the one message from "12,5": an accepted count is silent.
    EXPECT_EQ(meldingen.teksten.size(), 1u);
}

// A typed count makes the pair changed: "Nieuw" and closing ask first.
TEST_F(Simpsonvenster, ChangedPairAsksBeforeNewAndClose)
{
    const std::string vraag = "Bestand   is gewijzigd\nOpslaan?";
    auto f = open();
    f->getypt(1, 1, 1, "5");
    f->bevestig();
    ASSERT_TRUE(f->gewijzigd());
    EXPECT_EQ(huidigesimpmat->tellingen[1][1][1], 5);
    // One Cancel for "Nieuw" and one for closing. Either must leave both the window and the typed
    // count alone.
    meldingen.antwoorden = {mrCancel, mrCancel};
    f->SpeedButton4Click();
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(huidigesimpmat->tellingen[1][1][1], 5);
    // No discards the change, so this time the window does close.
    meldingen.antwoorden = {mrNo};
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{vraag, vraag, vraag}));
}
