// The window "Frequentie-raster" (6007): the example, a ".qxf" named at
// start-up (a file and an address on 127.0.0.1), marking with the mouse,
// sizes and scroll bars, refused files, and the explanation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/frekboomform.h"
#include "modules/trees/ui/rasterform.h"
#include "output/ui/bestandskeuze.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "tests/bestandsbytes.h"
#include "tests/dialooghulp.h"
#include "tests/modules/trees/boomstarthulp.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefserver.h"

namespace {

// Drives TRasterform through its fields, buttons and mouse marking, and checks the grid, the
// labels and the messages that result. The grid is held in the global huidigraster: a test that
// fills it before open() gets that grid in the window, and one that leaves it empty gets the fish
// example. The fixture empties it before and after each test, so no grid passes from one test to
// the next. Messages are caught in meldingen, which also supplies the answers to questions.
// Dialogs are handled by callbacks that must be set before the call that opens them.
std::string rasv_fixture(const char* naam) { return std::string(QBX_TESTDATA "/raster/") + naam; }

// Types the text into the widget key by key, as the user does.
void rasv_typ(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        // Key code 0 with the character as text: the field takes the text, and no special key is
        // recognised.
        QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &neer);
    }
}

// For keys that act without text, such as Return and Delete.
void rasv_toets(QWidget* w, int toets)
{
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
}

}  // namespace

class Rastervenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        huidigraster.reset();
        // leesstartdocument takes the extension as its first argument, so the reader for ".qxf"
        // has to be registered before a test names a start document.
        registreerdocumentlezer(".qxf", leesrasterdocument);
    }
    void TearDown() override
    {
        // The registration is global and would otherwise stay in force for later tests.
        registreerdocumentlezer(".qxf", nullptr);
        huidigraster.reset();
    }
    std::unique_ptr<TRasterform> open(int breedte = 1300)
    {
        auto f = std::make_unique<TRasterform>();
        // A maximised window would not keep the width asked for, and the scroll bar test depends
        // on that width.
        f->setWindowState(Qt::WindowNoState);
        f->resize(breedte, 700);
        f->prepareform();
        f->show();
        return f;
    }
    // A fresh catcher for each test, so message counts start at zero.
    tmeldingvanger meldingen;
};

TEST_F(Rastervenster, OpensAsModuleWithTheFishExample)
{
    toetsboomstart<TRasterform>(6007, "Frequentie-raster", &startraster, [&](TRasterform* f) {
        const tfrektabel& t = f->raster();
        EXPECT_EQ(f->titellabel->text().toStdString(), "Frequentie-raster");
        EXPECT_EQ(f->windowTitle().toStdString(), "Frequentie-raster :  ");
        EXPECT_EQ(f->Label8->text().toStdString(), "170");
        EXPECT_EQ(f->Labelblauw->text().toStdString(), "170");
        EXPECT_EQ(f->Labelkruis->text().toStdString(), "75");
        // The cells without a cross: 170 - 75 = 95.
        EXPECT_EQ(f->Label1->text().toStdString(), "95");
        EXPECT_EQ(f->Labelcirkel->text().toStdString(), "29");
        EXPECT_EQ(f->Editblauw->text().toStdString(), "Vis in vijver");
        EXPECT_EQ(f->Editgeencirkel->text().toStdString(), "Niet gevangen");
        EXPECT_EQ(f->gereedschap(), gereedschapblauw);
        EXPECT_FALSE(f->gereedschappen->button(gereedschapwit)->isEnabled());
        EXPECT_TRUE(f->BitBtn6->isEnabled());
        EXPECT_TRUE(f->Button4->isEnabled());
        // The example is shuffled: the crosses no longer form one block.
        int32_t kruisenlinks = 0;
        // Looks at the first five columns over all 17 rows, the left half of the 10 columns.
        for (int32_t c = 0; c < 5; ++c)
            for (int32_t r = 0; r < 17; ++r)
                kruisenlinks += (t.cel(c, r) & celkruis) != 0;
        EXPECT_GT(kruisenlinks, 0);
    });
    EXPECT_FALSE(huidigraster);  // freed with its window
}

TEST_F(Rastervenster, DocumentNamedAtStartUpFromAFileOrAnAddress)
{
    EXPECT_TRUE(leesstartdocument(".qxf", rasv_fixture("klein.qxf"), false));
    ASSERT_TRUE(huidigraster);
    // Kept to compare identity: a refused file must leave this very object in place, and the
    // window must show it, not a copy.
    tfrektabel* gelezen = huidigraster.get();
    // A damaged file is refused with a message and the grid stays.
    QTemporaryDir map;
    const std::string kapot = map.filePath(QStringLiteral("kapot.qxf")).toStdString();
    std::vector<uint8_t> b = leesbytes(rasv_fixture("klein.qxf"));
    // Cutting off the end gives a file that opens but cannot be read in full.
    b.resize(b.size() - 9);
    {
        QFile uit(QString::fromStdString(kapot));
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        uit.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
    }
    // True although the file is refused: the result tells that the document was dealt with, not
    // that a grid was loaded.
    EXPECT_TRUE(leesstartdocument(".qxf", kapot, false));
    EXPECT_EQ(huidigraster.get(), gelezen);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("beschadigd"), std::string::npos);
    {
        auto f = open();
        EXPECT_EQ(&f->raster(), gelezen);
        EXPECT_EQ(f->Label8->text().toStdString(), "12");
        EXPECT_EQ(f->Label9->text().toStdString(), "1");
        // The profile is shared with other tests, so the setting is put back at the end of this
        // block.
        const bool lang = actiefprofiel->selbol_longnaam;
        actiefprofiel->selbol_longnaam = false;
        // The title is rebuilt here; changing the profile alone does not alter it.
        f->maakfrek();
        EXPECT_EQ(f->windowTitle().toStdString(), "Frequentie-raster :     Bestand  klein.qxf");
        actiefprofiel->selbol_longnaam = true;
        f->maakfrek();
        EXPECT_EQ(f->windowTitle().toStdString(), "Frequentie-raster :    Bestand " + gelezen->bestandsnaam);
        actiefprofiel->selbol_longnaam = lang;
    }

    // From an address: a failed download is refused with a message.
    huidigraster.reset();
    tproefserver server;
    const std::vector<uint8_t> t = leesbytes(rasv_fixture("tabel.qxf"));
    server.antwoorden["/t.qxf"] =
        tproefserver::antwoord(200, QByteArray(reinterpret_cast<const char*>(t.data()), int(t.size())));
    server.antwoorden["/weg.qxf"] = tproefserver::antwoord(404, "");
    EXPECT_TRUE(leesstartdocument(".qxf", server.adres("/weg.qxf"), true));
    // The grid was emptied above, so a failed download must leave none behind rather than an empty
    // one.
    EXPECT_FALSE(huidigraster);
    // The count runs on through the test: one message for the damaged file and one for this
    // download.
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_TRUE(leesstartdocument(".qxf", server.adres("/t.qxf"), true));
    ASSERT_TRUE(huidigraster);
    // A grid from an address keeps that address as its file name.
    EXPECT_EQ(huidigraster->bestandsnaam, server.adres("/t.qxf"));
    EXPECT_EQ(huidigraster->populatiesom, 28);
    auto f = open();
    EXPECT_EQ(f->raster().populatiesom, 28);  // a table-only grid keeps its counts
}

TEST_F(Rastervenster, MarkingWithTheMouse)
{
    huidigraster = std::make_unique<tfrektabel>();
    huidigraster->maakraster(4, 5, false);
    auto f = open();
    const trasterindeling& d = f->indeling();
    // The middle of a cell in pixels, well away from its borders. At a cell width of 20, column 3
    // gives links + 60 + 10 = links + 70.
    auto midden = [&](int c, int r) {
        return QPoint(d.links + c * d.celbreedte + d.celbreedte / 2, d.boven + r * d.celhoogte + d.celhoogte / 2);
    };
    // Crosses twice over the same area leave the grid as it was.
    f->gereedschappen->button(gereedschapkruis)->setChecked(true);
    // A copy, since the marking below changes the grid in place.
    const std::vector<std::vector<uint8_t>> voor = f->raster().raster;
    // Columns 1 to 3 by rows 1 to 2 make 6 crosses.
    f->markeerpunten(midden(1, 1), midden(3, 2));
    EXPECT_EQ(f->Labelkruis->text().toStdString(), "6");
    // The drag now runs from the opposite corner, so it also checks that the corners may come in
    // either order.
    f->markeerpunten(midden(3, 2), midden(1, 1));
    EXPECT_EQ(f->raster().raster, voor);

    // From outside the grid into it marks from the first row and column.
    f->gereedschappen->button(gereedschapgroen)->setChecked(true);
    // Ends in column 1 of row 0, so two cells turn green; the neighbours at column 2 and row 1
    // must stay empty.
    f->markeerpunten(QPoint(0, 0), midden(1, 0));
    EXPECT_EQ(f->raster().cel(0, 0), celgroen);
    EXPECT_EQ(f->raster().cel(1, 0), celgroen);
    EXPECT_EQ(f->raster().cel(2, 0), 0);
    EXPECT_EQ(f->raster().cel(0, 1), 0);
    EXPECT_EQ(f->Labelgroen->text().toStdString(), "2");
    // A click marks the one cell; excluded cells leave the population.
    f->gereedschappen->button(gereedschapuitgesloten)->setChecked(true);
    f->markeerpunten(midden(4, 3), midden(4, 3));
    EXPECT_EQ(f->raster().cel(4, 3), celuitgesloten);
    // One cell has been excluded so far, the last one of the grid at column 4, row 3.
    EXPECT_EQ(f->Label9->text().toStdString(), "1");
    EXPECT_TRUE(f->BitBtn6->isEnabled());     // green and white
    EXPECT_FALSE(f->Button4->isEnabled());    // one varying variable
}

TEST_F(Rastervenster, SizesScrollBarsAndAllAlike)
{
    huidigraster = std::make_unique<tfrektabel>();
    huidigraster->maakraster(10, 40, false);
    auto f = open(600);
    // 600 pixels over 41 column widths would leave less than 15 each; the cells stay at 20 and the
    // grid scrolls instead.
    EXPECT_EQ(f->indeling().celbreedte, 20);
    EXPECT_TRUE(f->indeling().horizontaal);
    EXPECT_EQ(f->indeling().breedte, 41 * 20);
    // The paint box takes the full 820 pixels, wider than the window, which gives the scroll bar
    // something to move.
    EXPECT_EQ(f->PaintBox1->width(), 41 * 20);
    // All cells alike: neither the tree nor the table.
    EXPECT_FALSE(f->BitBtn6->isEnabled());
    EXPECT_FALSE(f->Button4->isEnabled());
    // LMDSpinEdit1 sets the rows and LMDSpinEdit2 the columns; 3 by 2 gives the 6 cells checked
    // below.
    f->LMDSpinEdit1->setValue(3);
    f->LMDSpinEdit2->setValue(2);
    EXPECT_EQ(f->raster().rijen, 3);
    EXPECT_EQ(f->raster().kolommen, 2);
    EXPECT_EQ(f->Label8->text().toStdString(), "6");
    EXPECT_EQ(f->indeling().celbreedte, 50);  // at most 50 pixels
}

// A size is applied once it is typed in full: "20" over 17 rows does not
// first make a grid of 2 rows, and the rows that stay keep their cells.
TEST_F(Rastervenster, TypedSizesApplyWhenComplete)
{
    auto f = open();
    // A copy of the 17 by 10 example, to compare the surviving cells with after both changes.
    const auto voor = f->raster().raster;
    ASSERT_EQ(f->raster().rijen, 17);
    struct geval {
        QSpinBox* veld;
        int32_t rijen, kolommen;
    };
    // The columns grow from 10 to 20 first, then the rows from 17 to 20, so the second case starts
    // from a grid that is already wider.
    for (const geval& g : {geval{f->LMDSpinEdit2, 17, 20}, geval{f->LMDSpinEdit1, 20, 20}}) {
        g.veld->setFocus();
        // With the old number selected, the first digit replaces it instead of being added to it.
        g.veld->selectAll();
        rasv_typ(g.veld, QStringLiteral("2"));
        // The outer vector holds columns: still 10 while "2" is typed in the first case, and 20 in
        // the second because the first case widened the grid.
        EXPECT_EQ(f->raster().raster.size(), voor.size() + (g.rijen == 20 ? 10 : 0));
        EXPECT_EQ(f->raster().rijen, 17);
        rasv_typ(g.veld, QStringLiteral("0"));
        rasv_toets(g.veld, Qt::Key_Return);
        EXPECT_EQ(f->raster().rijen, g.rijen);
        EXPECT_EQ(f->raster().kolommen, g.kolommen);
        // Enter did not press a button of the window either.
        for (int32_t c = 0; c < 10; ++c)
            for (int32_t r = 0; r < 17; ++r)
                ASSERT_EQ(f->raster().cel(c, r), voor[size_t(c)][size_t(r)]) << c << "," << r;
    }
    EXPECT_EQ(f->Label8->text().toStdString(), "400");
    // Column 15, row 18 lies outside the old grid in both directions, so it must be empty.
    EXPECT_EQ(f->raster().cel(15, 18), 0);
}

// Each kind of text in a size field: a whole number in range is taken, any
// other is refused with a message and the grid keeps its size.
TEST_F(Rastervenster, SizeFieldsTakeOrRefuseEachKindOfText)
{
    auto f = open();
    // -1 marks a text that must be refused; a positive number is the size that must come into
    // force.
    const std::pair<const char*, int32_t> gevallen[] = {{"abc", -1}, {"", -1},     {"0", -1},   {"-3", -1},
                                                        {"5000", -1}, {"12,5", -1}, {"1.5", -1}, {"7", 7}};
    for (QSpinBox* veld : {f->LMDSpinEdit1, f->LMDSpinEdit2})
        for (const auto& [tekst, n] : gevallen) {
            SCOPED_TRACE(tekst);
            // The cases share one window and one catcher, so the count has to start again for
            // each.
            meldingen.teksten.clear();
            // The sizes in force before typing, which a refused text must leave alone. They differ
            // between cases: once "7" is taken, the rows stay 7 while the columns are tested.
            const int32_t rijen = f->raster().rijen, kolommen = f->raster().kolommen;
            veld->setFocus();
            veld->selectAll();
            // Empties the field even when nothing is typed after it, which is what makes the ""
            // case an empty field.
            rasv_toets(veld, Qt::Key_Delete);
            rasv_typ(veld, QString::fromUtf8(tekst));
            rasv_toets(veld, Qt::Key_Return);
            const bool rij = veld == f->LMDSpinEdit1;
            // A field changes its own dimension only, so the other one must keep its size even
            // when the number is taken.
            EXPECT_EQ(f->raster().rijen, rij && n > 0 ? n : rijen);
            EXPECT_EQ(f->raster().kolommen, !rij && n > 0 ? n : kolommen);
            EXPECT_EQ(meldingen.teksten.size(), n > 0 ? 0u : 1u);
            if (n < 0 && !meldingen.teksten.empty()) {
                EXPECT_NE(meldingen.teksten[0].find("van 1 tot en met 1000"), std::string::npos);
            }
            // The field shows the size in force.
            EXPECT_EQ(veld->text().toInt(), rij ? f->raster().rijen : f->raster().kolommen);
        }
}

TEST_F(Rastervenster, RefusedFileKeepsTheGridAndNamesAreStored)
{
    auto f = open();
    tfrektabel* was = &f->raster();
    EXPECT_FALSE(f->laadraster(rasv_fixture("bestaatniet.qxf")));
    // Same object as before: the grid is not replaced until a file has been read.
    EXPECT_EQ(&f->raster(), was);
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    // The name goes into the grid as the text changes, without the spaces around it.
    f->Editkruis->setText(QStringLiteral("  Gemerkt "));
    EXPECT_EQ(f->raster().naamkruis, "Gemerkt");
    EXPECT_TRUE(f->laadraster(rasv_fixture("klein.qxf")));
    // Loading a file brings its own names into the fields, over the one just typed.
    EXPECT_EQ(f->Editkruis->text().toStdString(), "Kruis");

    // The explanation comes back however the window closed.
    bijdialoog([](QDialog* d) {
        auto* t = dynamic_cast<Trastertoelichtingsform*>(d);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->windowTitle().toStdString(), "Toelichting op raster");
        EXPECT_EQ(t->RichEdit1->toPlainText().toStdString(), "Toelichting raster");
        t->RichEdit1->setPlainText(QStringLiteral("Eerste\nTweede"));
        t->close();
    });
    // The handler above runs while this call is under way; by the time it returns the text must be
    // in the grid, one string per line.
    f->Button5Click();
    EXPECT_EQ(f->raster().toelichting, (tstrings{"Eerste", "Tweede"}));
}

TEST_F(Rastervenster, FrequencyTreeFromTheGrid)
{
    auto f = open();
    // The example splits by circle, then cross: 4 leaves.
    bool gezien = false;
    // gezien shows that the handler ran; without it a tree window that did not open would pass
    // unnoticed.
    bijvenster<Tfrekboomform>(gezien, [&](Tfrekboomform* b) {
        EXPECT_EQ(b->windowTitle().toStdString(), " Frequentieboom");
        EXPECT_EQ(b->document.aantalbladeren, 4);
        EXPECT_EQ(b->document.wortel->aantal, 170);
        EXPECT_EQ(b->document.wortel->kind1->naam, "Gevangen");
        // First child by circle, then first child by cross: the fish with both marks.
        EXPECT_EQ(b->document.wortel->kind1->kind1->aantal, 6);  // caught twice
        b->close();
    });
    f->BitBtn6->click();
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(meldingen.teksten.empty());

    // A missing name for "no cross" blocks the tree with a message.
    f->Editgeenkruis->setText(QString());
    f->BitBtn6Click();
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("ontbrekende"), std::string::npos);
}

// A marked grid asks before "Nieuw", "Openen" and closing; an untouched one does not.
TEST_F(Rastervenster, ChangedGridAsksBeforeItGoes)
{
    // The name between the two spaces is empty, because this grid has not been saved or read from
    // a file.
    const std::string vraag = "Bestand   is gewijzigd\nOpslaan?";
    huidigraster = std::make_unique<tfrektabel>();
    huidigraster->maakraster(4, 5, false);
    auto f = open();
    // Not marked yet, so "Nieuw" goes through without a question.
    f->SpeedButton4Click();
    EXPECT_TRUE(meldingen.teksten.empty());
    const trasterindeling& d = f->indeling();
    f->gereedschappen->button(gereedschapgroen)->setChecked(true);
    const QPoint cel(d.links + d.celbreedte / 2, d.boven + d.celhoogte / 2);
    f->markeerpunten(cel, cel);
    ASSERT_TRUE(f->gewijzigd());
    // One answer each for "Nieuw", "Openen" and closing, in the order of the calls below.
    meldingen.antwoorden = {mrCancel, mrCancel, mrCancel};
    // After a cancelled question the open dialog must not be reached, so this chooser fails the
    // test if it is called.
    zetopenkiezer([](const topenvraag&) -> QString {
        ADD_FAILURE() << "no open dialog after Annuleren";
        return {};
    });
    f->SpeedButton4Click();
    f->SpeedButton5Click();
    f->close();
    // The chooser is set outside the window and would stay in force for later tests.
    zetopenkiezer({});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->raster().cel(0, 0), celgroen);
    // "No" closes without saving, while the three cancelled attempts left the window and its green
    // cell as they were.
    meldingen.antwoorden = {mrNo};
    f->close();
    EXPECT_FALSE(f->isVisible());
    // Three cancelled questions and the one answered with "No".
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>(4, vraag)));
}

TEST_F(Rastervenster, SavedGridGoesByItsNewName)
{
    QTemporaryDir map;
    // The extension in capitals must be kept as given, in the file name as well as in the title.
    const QString pad = map.filePath(QStringLiteral("vis.QXF"));
    auto f = open();
    f->gereedschappen->button(gereedschapgroen)->setChecked(true);
    const trasterindeling& d = f->indeling();
    const QPoint cel(d.links + d.celbreedte / 2, d.boven + d.celhoogte / 2);
    f->markeerpunten(cel, cel);
    ASSERT_TRUE(f->gewijzigd());
    // Stands in for the save dialog and returns pad, which it holds by reference; it is taken away
    // again while pad still exists.
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{pad, 0}; });
    EXPECT_TRUE(f->bewaarraster());
    zetopslagkiezer({});
    EXPECT_EQ(f->raster().bestandsnaam, pad.toStdString());
    EXPECT_EQ(f->windowTitle().toStdString(), "Frequentie-raster :  " + f->raster().bestandstitel());
    EXPECT_NE(f->windowTitle().toStdString().find("vis.QXF"), std::string::npos);
    // Saving clears the changed state, the one that makes closing ask.
    EXPECT_FALSE(f->gewijzigd());
    EXPECT_TRUE(QFile::exists(pad));
}
