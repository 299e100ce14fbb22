// The window "Kruistabel analyse": opened as module 6009, with a document
// named at start-up (a file and an address), from the analyses' cross-table
// window and through the hand-over; typing, checking and reshaping the
// table; opening, saving and the explanation window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "analyses/ui/kruisform.h"
#include "core/profile/instelobject.h"
#include "modules/trees/documentnaam.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/ui/boomtoelichting.h"
#include "modules/trees/ui/kruistabelkoppeling.h"
#include "modules/trees/ui/schuinlabel.h"
#include "modules/trees/ui/tabelboomform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"
#include "shell/base/overdracht.h"
#include "shell/base/startdocument.h"
#include "tests/bestandsbytes.h"
#include "tests/core/datasetbouwer.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/output/uitvoerhulp.h"
#include "tests/platform/proefserver.h"
#include "tests/tekenopname.h"

using namespace kruistabelhulp;

namespace {

// Names of the direct children in tree order, so a comparison checks which variable the tree
// splits on first.
std::vector<std::string> venster_namen(const tmybranch& wortel)
{
    std::vector<std::string> uit;
    for (const auto& k : wortel.kinderen)
        uit.push_back(k->naam);
    return uit;
}

// Runs `actie` on the window as soon as it is up, then closes it.
void venster_bij(const std::function<void(Ttabelboomform&)>& actie, bool* gezien)
{
    // `actie` is copied into the callback, as that runs after this function has returned. `gezien`
    // is passed on by reference and must therefore outlive the window.
    bijvenster<Ttabelboomform>(*gezien, [actie](Ttabelboomform* f) {
        actie(*f);
        f->close();
    });
}

} // namespace

// Surrounds the tests with state shared by the whole program: the profile, the window and
// hand-over links, and the reader for ".crs". SetUp registers them, TearDown undoes that by
// registering null. The current table `huidigekruistabel` is global too; tests either set it
// beforehand or let a window start on the example.
class Tabelboomvenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved by value, since a test changes a setting in the active profile itself.
        profiel_ = *actiefprofiel;
        // Links both routes that the tests below use: the button in the analyses' window and
        // `openoverdracht`. TearDown takes the two links apart separately.
        koppelkruistabelvensters();
        registreerdocumentlezer(".crs", leeskruistabeldocument);
    }
    void TearDown() override
    {
        *actiefprofiel = profiel_;
        registreervenster(venster::kruistabelboom, nullptr);
        registreeroverdracht(overdracht::kruistabelboom, nullptr);
        registreerdocumentlezer(".crs", nullptr);
    }
    // A window on the current table, prepared but not shown modally.
    std::unique_ptr<Ttabelboomform> open()
    {
        auto f = std::make_unique<Ttabelboomform>();
        // Clears a maximized or full-screen state first, so that the size below holds on any
        // screen.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
        // Fills the controls from the current table and makes the caption. Tests call it again
        // when a setting behind the caption has changed.
        f->prepareform();
        f->show();
        return f;
    }

    tinstelobject profiel_;
    tlegetabel leeg_;
    tpuntteken punt_;
    // Records message texts and answers questions from a queue, so a test can check both what was
    // asked and how often.
    tmeldingvanger meldingen;
};

TEST_F(Tabelboomvenster, ModuleOpensOnTheExampleWithBothTrees)
{
    bool gezien = false;
    venster_bij(
        [](Ttabelboomform& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Kruistabel analyse");
            // The left tree splits on the column variable first, the right one on the row
            // variable.
            EXPECT_EQ(venster_namen(*f.boomkolomeerst->wortel), (std::vector<std::string>{"VWO", "HAVO"}));
            EXPECT_EQ(venster_namen(*f.boomrijeerst->wortel), (std::vector<std::string>{"Meisje", "Jongen"}));
            // A header, two categories and the totals make 4.
            EXPECT_EQ(f.DrawGrid1->RowCount(), 4);
            EXPECT_EQ(f.DrawGrid1->ColCount(), 4);
            EXPECT_EQ(f.PageControl1->currentIndex(), 0);
            EXPECT_EQ(f.PageControl2->currentIndex(), 1);
            // The panel stays in view for a table the user may reshape; it is hidden for one that
            // comes from the analyses' window.
            EXPECT_FALSE(f.Panel2->isHidden());
            EXPECT_TRUE(f.editorbutton->isHidden());
            EXPECT_EQ(f.RadioGroup1->checkedId(), kruisaantallen);
        },
        &gezien);
    // Returns after the callback has closed the window, so the checks that follow look at what is
    // left behind.
    startkruistabel(tmodulestart{6009, "Kruistabel analyse", "", -1});
    EXPECT_TRUE(gezien);
    // The table outlives the window.
    ASSERT_TRUE(huidigekruistabel);
    EXPECT_EQ(huidigekruistabel->rijvariabele, "Sexe");
}

TEST_F(Tabelboomvenster, DocumentNamedAtStartUpBecomesTheTable)
{
    EXPECT_TRUE(leesstartdocument(".crs", fixture("versie3.crs"), false));
    ASSERT_TRUE(huidigekruistabel);
    // Counts in this window may be fractions, unlike those of the window that compares two tables.
    EXPECT_EQ(huidigekruistabel->aantallen[1][1], 0.5);
    // The address is remembered to prove that a refused document leaves the very same table in
    // place.
    tvulmat* gelezen = huidigekruistabel.get();

    // A damaged one is refused with its message and the table stays.
    EXPECT_TRUE(leesstartdocument(".crs", fixture("kapot_nan.crs"), false));
    EXPECT_EQ(huidigekruistabel.get(), gelezen);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("beschadigd"), std::string::npos);

    auto f = open();
    // The full path is shown while long names are on; the same caption is checked below with them
    // off.
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand " + fixture("versie3.crs"));
    actiefprofiel->selbol_longnaam = false;
    f->prepareform();
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand versie3.crs");
}

TEST_F(Tabelboomvenster, DocumentAtAnAddressIsDownloaded)
{
    tproefserver server;
    // The file is read twice, once for the data and once for the length. The first buffer is a
    // temporary, but it lives until the end of the full expression, by which time the string has
    // copied it.
    const QByteArray inhoud = QByteArray::fromStdString(std::string(
        reinterpret_cast<const char*>(leesbytes(fixture("oud.crs")).data()), leesbytes(fixture("oud.crs")).size()));
    server.antwoorden["/t.crs"] = tproefserver::antwoord(200, inhoud);
    // A download that succeeds with content that is no table, as against the 404 below, where
    // nothing arrives. Both have to end in a message and no table.
    server.antwoorden["/kapot.crs"] = tproefserver::antwoord(200, "kapot");
    server.antwoorden["/weg.crs"] = tproefserver::antwoord(404, "");

    EXPECT_TRUE(leesstartdocument(".crs", server.adres("/kapot.crs"), true));
    EXPECT_FALSE(huidigekruistabel);
    EXPECT_TRUE(leesstartdocument(".crs", server.adres("/weg.crs"), true));
    EXPECT_FALSE(huidigekruistabel);
    // One message for each failure, and no example table put in their place.
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_TRUE(leesstartdocument(".crs", server.adres("/t.crs"), true));
    ASSERT_TRUE(huidigekruistabel);
    EXPECT_EQ(huidigekruistabel->bestandsnaam, server.adres("/t.crs"));
    EXPECT_EQ(huidigekruistabel->kolomnamen[3], "groot");

    // "Openen tabel" may not name an address, but the document reader takes one.
    std::string fout;
    // Reports the reason in `fout` and shows no message itself; that is left to the caller.
    EXPECT_FALSE(tvulmat::laad(server.adres("/weg.crs"), fout));
    EXPECT_FALSE(fout.empty());
}

TEST_F(Tabelboomvenster, TypedValuesUpdateTreesAndTheMarginMarks)
{
    auto f = open();
    // Stays valid as long as the table is edited in place; "Nieuw" and opening may replace the
    // object.
    tvulmat& t = *huidigekruistabel;
    f->CheckBox4->setChecked(true);
    // A wrong margin shows "FOUT" at once; the grand total too.
    f->getypt(3, 1, "0");
    f->bevestig();
    // `getypt` takes column, row, but the counts are stored as row, column: typing at (3, 1) lands
    // in [1][3], the total of row 1.
    EXPECT_EQ(t.aantallen[1][3], 0);
    // The cells of row 1 add up to 450, so a total of 0 is wrong, while row 2 was not touched.
    EXPECT_FALSE(t.rijcontrole[1]);
    EXPECT_TRUE(t.rijcontrole[2]);
    EXPECT_FALSE(t.kolomcontrole[3]);  // the row totals no longer add up to the grand total
    // Counts clearly red pixels in the grid as drawn, since the mark is painted and cannot be read
    // as text. A pixel of (200, 0, 0) counts; black text, white and grey do not.
    auto rood = [&] {
        const QImage beeld = f->DrawGrid1->viewport()->grab().toImage();
        int n = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                // The comparison gives true or false, which adds 1 or 0.
                const QColor c = beeld.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 60 && c.blue() < 60;
            }
        return n;
    };
    EXPECT_GT(rood(), 0);
    f->Button9Click();
    // The margin is computed from its cells again: 200 + 250.
    EXPECT_EQ(t.aantallen[1][3], 450);
    EXPECT_TRUE(t.rijcontrole[1] && t.kolomcontrole[3]);
    EXPECT_EQ(rood(), 0);
    EXPECT_EQ(f->RadioGroup1->checkedId(), kruisaantallen);

    // Counts with a comma, taken once the cell is left, never a part typed so far.
    for (const char* deel : {"1", "12", "12,", "12,5"})
        f->getypt(1, 1, deel);
    // The parts "1" and "12" are valid counts, so this fails if they are applied while the user is
    // still typing.
    EXPECT_NE(t.aantallen[1][1], 12);
    f->bevestig();
    // The comma is read as a decimal sign.
    EXPECT_EQ(t.aantallen[1][1], 12.5);
    // First branch of the left tree, then its first leaf: column category 1, row category 1, the
    // cell that was typed.
    EXPECT_EQ(f->boomkolomeerst->wortel->kinderen[0]->kinderen[0]->waarde, 12.5);
    // Margins can be typed here, so a changed cell does not overwrite them. They are recomputed on
    // request, and until then they may disagree with the cells.
    EXPECT_EQ(t.aantallen[1][3], 450);  // margins stay until asked
    EXPECT_TRUE(meldingen.teksten.empty());
    // Text, negative and empty values change nothing, say so, and the cell
    // shows the count that still counts.
    for (const char* fout : {"abc", "-3", "", "1e5000"}) {
        // "1e5000" has the form of a number but lies far above the largest double, about 1.8e308.
        SCOPED_TRACE(fout);
        meldingen.teksten.clear();
        f->getypt(1, 1, fout);
        f->bevestig();
        EXPECT_EQ(t.aantallen[1][1], 12.5);
        ASSERT_EQ(meldingen.teksten.size(), 1u);
        EXPECT_NE(meldingen.teksten[0].find("geen aantal"), std::string::npos);
        // The cell text comes from the count in force, so the refused text does not linger in the
        // grid.
        EXPECT_EQ(t.celtekst(1, 1, t.gewisseld, kruisaantallen), "12.5");
    }
    meldingen.teksten.clear();

    // A header renames the category its row or column shows.
    f->getypt(1, 0, "vwo");
    // Column 0, row 2 is the header of the second row.
    f->getypt(0, 2, "jongens");
    EXPECT_EQ(t.kolomnamen[1], "vwo");
    EXPECT_EQ(t.rijnamen[2], "jongens");
    EXPECT_EQ(f->boomkolomeerst->wortel->kinderen[0]->naam, "vwo");
    f->tabelwisselClick();
    // After the swap the top headers belong to the row variable, so the same position that renamed
    // a column above now renames a row.
    f->getypt(1, 0, "meisjes");
    EXPECT_EQ(t.rijnamen[1], "meisjes");
}

TEST_F(Tabelboomvenster, EditingFollowsTheCellAndTheMode)
{
    // A table of unequal sides, so that mixing up rows and columns shows: 3 rows give 5 grid rows,
    // 4 columns give 6 grid columns.
    huidigekruistabel = tabel(drievier);
    auto f = open();
    TDrawGrid& g = *f->DrawGrid1;
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_FALSE(f->bewerkbaar(0, 0));
    EXPECT_FALSE(f->bewerkbaar(5, 0));  // "Totaal" headers
    EXPECT_FALSE(f->bewerkbaar(0, 4));
    // Margins take typing in this window, so the last column and last row are open except for
    // their headers.
    EXPECT_TRUE(f->bewerkbaar(5, 4));   // the grand total
    EXPECT_TRUE(f->bewerkbaar(3, 0));
    f->RadioGroup1->button(kruistotaalprocenten)->click();
    EXPECT_FALSE(f->bewerkbaar(1, 1));
    // A cell that would be open in counts mode, so that the mode alone explains why editing is
    // off.
    ASSERT_TRUE(g.FocusCell(3, 3));
    EXPECT_FALSE(g.Options() & goEditing);
    // Back to counts: the rule of the cell, not a fixed row or column.
    f->RadioGroup1->button(kruisaantallen)->click();
    EXPECT_TRUE(g.Options() & goEditing);
    // The header "Totaal" of the last row: closed in counts mode as well.
    ASSERT_TRUE(g.FocusCell(0, 4));
    EXPECT_FALSE(g.Options() & goEditing);
}

TEST_F(Tabelboomvenster, CategoriesAreAddedAndRemovedWithinTwoToFive)
{
    auto f = open();
    tvulmat& t = *huidigekruistabel;
    // The lower limit is 2, and the refusal leaves the table as it is.
    f->Button2Click();  // only two columns: refused
    EXPECT_EQ(t.C, 2);
    f->Button1Click();
    EXPECT_EQ(t.C, 3);
    // A new category gets a placeholder name until the user types one.
    EXPECT_EQ(t.kolomnamen[3], "?");
    EXPECT_EQ(f->DrawGrid1->ColCount(), 5);
    EXPECT_EQ(f->boomkolomeerst->wortel->kinderen.size(), 3u);
    // In the right tree the columns are the second level, so the new one must appear under each
    // row branch.
    for (const auto& k : f->boomrijeerst->wortel->kinderen)
        EXPECT_EQ(k->kinderen.size(), 3u);
    f->Button1Click();
    f->Button1Click();
    f->Button1Click();  // a sixth: refused
    // Two were added to the 3 there were; the next click changed nothing.
    EXPECT_EQ(t.C, 5);
    f->Button2Click();
    EXPECT_EQ(t.C, 4);
    // Swapped, the grid's rows show the column variable.
    f->tabelwisselClick();
    // Four column categories with a header and totals, now down the side.
    EXPECT_EQ(f->DrawGrid1->RowCount(), 6);
    EXPECT_EQ(f->DrawGrid1->ColCount(), 4);
    // This label names the variable along the top of the grid, so it follows the swap.
    EXPECT_EQ(f->Label1->text().toStdString(), "Sexe");
    // Row 0, column 1: `celtekst` takes the row first and is told whether the table is swapped.
    EXPECT_EQ(t.celtekst(0, 1, t.gewisseld, kruisaantallen), "Meisje");
    // Buttons 3 and 4 work on the grid's rows, buttons 1 and 2 on its columns. In the swapped
    // table the rows of the grid are C and its columns R.
    f->Button3Click();
    EXPECT_EQ(t.C, 5);
    f->Button4Click();
    EXPECT_EQ(t.C, 4);
    f->Button1Click();
    EXPECT_EQ(t.R, 3);
}

TEST_F(Tabelboomvenster, PaneButtonsTurnOnlyTheirOwnPicture)
{
    auto f = open();
    tvulmat& t = *huidigekruistabel;
    f->boom1->click();
    EXPECT_EQ(venster_namen(*f->boomkolomeerst->wortel), (std::vector<std::string>{"Meisje", "Jongen"}));
    // The right tree started in this order and must not turn along with the left one.
    EXPECT_EQ(venster_namen(*f->boomrijeerst->wortel), (std::vector<std::string>{"Meisje", "Jongen"}));
    f->boom2->click();
    EXPECT_EQ(venster_namen(*f->boomrijeerst->wortel), (std::vector<std::string>{"VWO", "HAVO"}));

    // Both flags are copied beforehand, because the click changes them in the table.
    const bool volgorde1 = t.diagramvolgorde1, volgorde2 = t.diagramvolgorde2;
    f->diagram2->click();
    EXPECT_EQ(t.diagramvolgorde1, volgorde1);
    EXPECT_NE(t.diagramvolgorde2, volgorde2);

    f->PageControl1->setCurrentIndex(2);
    f->PageControl2->setCurrentIndex(2);
    // Draws all pictures once, so that the copies taken next are up to date and a later difference
    // can come from the click alone.
    f->tekenall();
    // Pictures 0 to 2 belong to the left pane and 3 to 5 to the right one, so 2 and 5 are the two
    // mosaics. The image copies keep their old pixels when the originals are redrawn.
    const QImage links = f->beeld[2].Image(), rechts = f->beeld[5].Image();
    const bool richting2 = t.mozaiekrichting2;
    f->strook1->click();
    EXPECT_EQ(t.mozaiekrichting2, richting2);
    EXPECT_NE(f->beeld[2].Image(), links);
    // Comparing pixels also catches a right mosaic that is drawn by the left one's flag.
    EXPECT_EQ(f->beeld[5].Image(), rechts);

    // "X" hides the right pane, "+" brings it back.
    EXPECT_TRUE(f->LMDButton2->isHidden());
    f->LMDButton1->click();
    EXPECT_TRUE(f->PageControl2->isHidden());
    EXPECT_FALSE(f->LMDButton2->isHidden());
    f->LMDButton2->click();
    EXPECT_FALSE(f->PageControl2->isHidden());
    EXPECT_TRUE(f->LMDButton2->isHidden());
}

TEST_F(Tabelboomvenster, ALongRowVariableNameWrapsBesideTheGrid)
{
    huidigekruistabel = tabel(drievier, "Hoogst voltooide opleiding van de ouders", "Vak");
    auto f = open();
    auto* naam = static_cast<tschuinlabel*>(f->LMDLabel2);
    // The text runs along the height of the label, so the height less a margin of 4 is the room
    // for one line.
    const QStringList regels = naam->regels(naam->height() - 4);
    ASSERT_GT(regels.size(), 1);
    // Joining the lines gives back the whole name: wrapping drops no word and shortens none.
    EXPECT_EQ(regels.join(QLatin1Char(' ')), naam->text());
    const QFontMetrics fm(naam->font());
    for (const QString& r : regels)
        EXPECT_LE(fm.horizontalAdvance(r), naam->height() - 4) << r.toStdString();
    // More lines make the label wider, and the panel around it has to grow along, or the last line
    // would be cut off.
    EXPECT_GE(naam->width(), naam->breedtebij(naam->height() - 4));
    EXPECT_GE(f->Panel5->width(), naam->x() + naam->width());
    // Makes the label paint itself before the tooltip is read.
    naam->grab();
    EXPECT_TRUE(naam->toolTip().isEmpty());  // nothing shortened
}

TEST_F(Tabelboomvenster, RenamingNewAndOpening)
{
    auto f = open();
    // Replaces the input dialog. The caption tells the two questions apart; the answer goes back
    // through the reference.
    zetinvoerafhandelaar([](const std::string& caption, const std::string& prompt, std::string& waarde) {
        EXPECT_EQ(prompt, "Geef naam");
        waarde = caption == "Verticale variabele" ? "Geslacht" : "Schooltype";
        return true;
    });
    f->Button5Click();
    f->Button6Click();
    zetinvoerafhandelaar(nullptr);
    EXPECT_EQ(huidigekruistabel->rijvariabele, "Geslacht");
    EXPECT_EQ(huidigekruistabel->kolomvariabele, "Schooltype");
    EXPECT_EQ(f->Label1->text().toStdString(), "Schooltype");

    // Renaming counts as a change, so "Nieuw" asks first; No lets it go on without saving.
    meldingen.antwoorden = {mrNo};  // the renamed table is not saved
    f->SpeedButton4Click();
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Bestand   is gewijzigd\nOpslaan?"}));
    meldingen.teksten.clear();
    // Four names for two rows: the categories are slots 1 and 2, with slot 0 before them and the
    // slot of the totals after them.
    EXPECT_EQ(huidigekruistabel->rijnamen, (tstrings{"B0", "B1", "B2", "B3"}));
    EXPECT_EQ(huidigekruistabel->aantallen[3][3], 0);

    // A damaged document keeps the table; a good one replaces it.
    tvulmat* voor = huidigekruistabel.get();
    // The chooser below reads this string by reference, so it can be pointed at another file later
    // and must be removed before the string is gone.
    std::string gekozen = fixture("kapot_lijst.crs");
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(gekozen); });
    f->SpeedButton5Click();
    EXPECT_EQ(huidigekruistabel.get(), voor);
    // The message about the damaged file and nothing else: a fresh, untouched table may be
    // replaced without a question.
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    gekozen = fixture("versie1.crs");
    f->SpeedButton5Click();
    zetopenkiezer({});
    EXPECT_EQ(huidigekruistabel->R, 3);
    EXPECT_EQ(f->DrawGrid1->RowCount(), 5);
    EXPECT_EQ(f->windowTitle().toStdString(), "Kruistabel analyse Bestand " + fixture("versie1.crs"));
}

TEST_F(Tabelboomvenster, SavingAsCrsOrJson)
{
    auto f = open();
    tuitvoeromgeving omgeving;
    omgeving.antwoord = {omgeving.pad(QStringLiteral("t.crs")), 0};
    f->SpeedButton3Click();
    // Saving the example must give the stored file byte for byte, so any change in the file format
    // shows up here.
    EXPECT_EQ(leesbytes(omgeving.pad(QStringLiteral("t.crs")).toStdString()),
              leesbytes(fixture("voorbeeld.crs")));
    // The saved table goes by its new name, in the caption and the next dialog;
    // the JSON export leaves it so.
    const std::string crs = omgeving.pad(QStringLiteral("t.crs")).toStdString();
    EXPECT_EQ(huidigekruistabel->bestandsnaam, crs);
    EXPECT_EQ(f->windowTitle().toStdString(), captionmetbestand("Kruistabel analyse", crs));
    EXPECT_NE(f->windowTitle().toStdString(), "Kruistabel analyse");
    omgeving.antwoord = {omgeving.pad(QStringLiteral("t.json")), 1};
    f->SpeedButton3Click();
    // The dialog proposes the name of the table as it was last saved, not the JSON name.
    EXPECT_EQ(omgeving.vragen.back().naam.toStdString(), crs);
    EXPECT_EQ(huidigekruistabel->bestandsnaam, crs);
    // Parsing returns a null document on a syntax error, so this checks that the export is
    // well-formed JSON.
    EXPECT_FALSE(QJsonDocument::fromJson(leesalles(omgeving.pad(QStringLiteral("t.json")))).isNull());
    // A typed ".json" under the ".crs" filter is the JSON export, not a table named so.
    omgeving.antwoord = {omgeving.pad(QStringLiteral("getypt.json")), 0};
    // The typed extension wins over the chosen filter. Without that rule the table would be
    // written as ".crs" and take on the new name.
    f->SpeedButton3Click();
    EXPECT_FALSE(QJsonDocument::fromJson(leesalles(omgeving.pad(QStringLiteral("getypt.json")))).isNull());
    EXPECT_FALSE(QFile::exists(omgeving.pad(QStringLiteral("getypt.crs"))));
    ASSERT_EQ(omgeving.vragen.size(), 3u);
    EXPECT_EQ(omgeving.vragen[0].extensies, (QStringList{"crs", "json"}));
    EXPECT_TRUE(meldingen.teksten.empty());
}

TEST_F(Tabelboomvenster, ExplanationIsEditedClearedAndPrintedThroughTheGate)
{
    auto f = open();
    bool gezien = false;
    bijvenster<Tlptoelichtingsform>(gezien, [&](Tlptoelichtingsform* t) {
        EXPECT_EQ(t->windowTitle().toStdString(), "Toelichting op tabel");
        EXPECT_EQ(t->RichEdit1->toPlainText().toStdString(), "Toelichting tabel");
        t->RichEdit1->setPlainText(QStringLiteral("Regel een\nRegel twee"));
        // Closing through reject skips OK, and the text must still reach the table.
        t->reject();  // the title bar's close button keeps the edits too
    });
    f->SpeedButton2Click();
    EXPECT_TRUE(gezien);
    // One entry for each line of the editor.
    EXPECT_EQ(huidigekruistabel->toelichting, (tstrings{"Regel een", "Regel twee"}));

    bijdialoog([&](QDialog* d) {
        auto* t = dynamic_cast<Tlptoelichtingsform*>(d);
        ASSERT_NE(t, nullptr);
        {
            // Turns printing off for the click alone; the object goes out of scope at the closing
            // brace, before the rest of the dialog is used.
            const tprintschakelaar uit(false);
            // The button must be stopped by the switch and say so; no printer is reached.
            t->BitBtn1->click();
        }
        t->wisbutton->click();
        t->OKBtn->click();
    });
    f->SpeedButton2Click();
    EXPECT_TRUE(huidigekruistabel->toelichting.empty());
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Printen niet toegestaan"}));
    // and is stored empty.
    MemoryStream s = huidigekruistabel->alsstream();
    // Writing leaves the position at the end of the stream, so reading back needs it at the start.
    s.seek(0);
    tvulmat terug(2, 2);
    terug.leesstream(s);
    EXPECT_TRUE(terug.toelichting.empty());
}

TEST_F(Tabelboomvenster, OutputPictureAndWord)
{
    auto f = open();
    // Word gets the grid's texts in the current mode as a table, then the picture drawn last.
    f->RadioGroup1->button(kruisrijprocenten)->click();
    f->BitBtn2->click();
    const QString tekst = woordform().bak().document().toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Sexe  en  School")));
    // The first row in percentages of its own total: 250 of 450 is 55.56 %.
    EXPECT_TRUE(tekst.contains(QStringLiteral("55.56 %")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Totaal")));
    // The table goes over as text, so the one replacement character is the picture.
    EXPECT_EQ(tekst.count(QChar::ObjectReplacementCharacter), 1);
    woordform().bak().nieuw();
    f->RadioGroup1->button(kruisaantallen)->click();

    // Word takes the count being typed first.
    f->getypt(2, 1, "111");
    // There is no `bevestig` before the click: the button itself has to take the pending count, or
    // the document would show the old one.
    f->BitBtn2->click();
    EXPECT_TRUE(woordform().bak().document().toPlainText().contains(QStringLiteral("111")));
    woordform().bak().nieuw();
    ruimuitvoerformulierenop();

    // "Uitvoer": the table and the page each pane shows, drawn; no buttons,
    // tabs or icons of the window. A count typed and not yet confirmed is
    // taken first, so the picture belongs to the table in force.
    f->getypt(1, 1, "321");
    topnamedoek d(2000, 1200);
    // Gives the recording the window's font, so that text widths, and with them the layout, match
    // those of `uitvoerbeeld`.
    d.canvas().Font = f->beeld[1].Canvas().Font;
    // Called before the layout is asked for, because making the picture confirms the pending 321;
    // the layout and the recording then use the same table.
    const QImage b = f->uitvoerbeeld();
    const Tkruistabelvenster::tuitvoer u = f->uitvoerindeling(d.canvas());
    EXPECT_EQ(b.size(), u.maat);
    EXPECT_EQ(huidigekruistabel->aantallen[1][1], 321);
    f->tekenuitvoer(d.canvas(), u);
    const std::vector<std::string> teksten = d.teksten();
    for (const char* t : {"Sexe  en  School", "VWO", "HAVO", "Meisje", "Totaal", "321", "111"})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), t), teksten.end()) << t;
    for (const char* t : {"Boom", "Diagram", "Mozaiekplot", "Volgorde wijzigen"})
        EXPECT_EQ(std::find(teksten.begin(), teksten.end(), t), teksten.end()) << t;
    // The sizes of the recorded pictures in drawing order, enough to tell which pages were drawn.
    auto beelden = [](const topnamedoek& d) {
        std::vector<QSizeF> r;
        for (const topnamestuk& s : d.stukken())
            if (s.soort == topnamesoort::beeld)
                r.push_back(s.omtrek.size());
        return r;
    };
    // The left pane on its tree, the right one on its bar diagram.
    EXPECT_EQ(beelden(d), (std::vector<QSizeF>{QSizeF(f->beeld[0].Width(), f->beeld[0].Height()),
                                                QSizeF(f->beeld[4].Width(), f->beeld[4].Height())}));
    // With the right pane closed only the left one's page.
    f->LMDButton1->click();
    // The recording adds up, so the pictures of the first drawing have to go before the second is
    // counted.
    d.wis();
    f->tekenuitvoer(d.canvas(), f->uitvoerindeling(d.canvas()));
    EXPECT_EQ(beelden(d).size(), 1u);
}

// The picture's table: the totals bold as in the grid, every text inside
// its own column in every mode.
TEST_F(Tabelboomvenster, OutputTableHasBoldTotalsInsideTheirColumns)
{
    auto f = open();
    // The modes give texts of different length, such as "450" and "55.56 %", so the column widths
    // have to be right in each of them.
    for (const int modus : {kruisaantallen, kruistotaalprocenten, kruisrijprocenten, kruiskolomprocenten}) {
        SCOPED_TRACE(modus);
        f->RadioGroup1->button(modus)->click();
        topnamedoek d(2000, 1200);
        d.canvas().Font = f->beeld[1].Canvas().Font;
        const Tkruistabelvenster::tuitvoer u = f->uitvoerindeling(d.canvas());
        ASSERT_EQ(u.tabellen.size(), 1u);
        const ttabel& t = u.tabellen[0];
        // The last row and last column hold the totals; they stand bold together with their
        // headers.
        const int32_t lr = t.aantalrijen - 1, lk = t.aantalkolommen - 1;
        for (int32_t r = 0; r <= lr; ++r)
            for (int32_t k = 0; k <= lk; ++k)
                EXPECT_EQ(t.cel(r, k).vet, r == lr || (k == lk && k > 0)) << r << "," << k;
        EXPECT_EQ(t.cel(0, lk).tekst, "Totaal");
        f->tekenuitvoer(d.canvas(), u);
        // Column and row bounds are relative to the table, so its place on the canvas must be
        // added before comparing with recorded pieces.
        const QPoint p = u.tabelplek[0];
        int gezien = 0;
        for (const topnamestuk& s : d.stukken()) {
            const QPointF m = s.omtrek.center();
            // Leaves out lines and pictures, and texts above or below the table.
            if (s.soort != topnamesoort::tekst || m.y() < p.y() + t.rijy.front() || m.y() > p.y() + t.rijy.back())
                continue;
            // Finds the column in which the centre of the text lies. The bound on k keeps the
            // search from running past the last column, so the right edge at k + 1 always exists.
            size_t k = 0;
            while (k + 1 < size_t(lk + 1) && m.x() >= p.x() + t.kolomx[k + 1])
                ++k;
            EXPECT_GE(s.omtrek.left(), p.x() + t.kolomx[k]) << beschrijfstuk(s);
            EXPECT_LE(s.omtrek.right(), p.x() + t.kolomx[k + 1]) << beschrijfstuk(s);
            ++gezien;
        }
        // Keeps the loop above from passing on an empty recording: 16 cells less the corner gives
        // 15 texts.
        EXPECT_EQ(gezien, 4 * 4 - 1);  // all cells but the empty corner
    }
}

TEST_F(Tabelboomvenster, AnalysesWindowHandsItsCountedTable)
{
    using namespace bouwer;
    tsetup d;
    tvariabele* rij = categorie(d, "klas", {"1", "2", "3"});
    tvariabele* kolom = categorie(d, "vak", {"wi", "ne", "en", "bi"});
    const int aantallen[3][4] = {{12, 5, 0, 8}, {3, 9, 14, 1}, {6, 6, 2, 10}};
    // Turns the wanted table into raw records, one person for each counted case, so the analysis
    // has to do the counting itself. Category codes start at 1, hence the + 1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < aantallen[i][j]; ++k) {
                tpersoon* p = d.voegrecordtoe();
                p->zetint(o(rij), i + 1);
                p->zetint(o(kolom), j + 1);
            }
    // A table that was already open: it must be set aside during the hand-over and come back
    // unharmed.
    huidigekruistabel = tvulmat::Createvoorbeeld();
    tvulmat* vorige = huidigekruistabel.get();

    Tshowkruisform k(d);
    k.berekening.zetrijvariabele(*rij);
    k.berekening.zetkolomvariabele(*kolom);
    k.prepareform();
    // The counted table has to exist before the button below can hand it over.
    ASSERT_TRUE(k.maakuitvoer());
    bool gezien = false;
    venster_bij(
        [&](Ttabelboomform& f) {
            const tvulmat& t = *huidigekruistabel;
            EXPECT_NE(&t, vorige);
            EXPECT_EQ(t.R, 3);
            EXPECT_EQ(t.C, 4);
            EXPECT_EQ(t.rijvariabele, "klas");
            EXPECT_EQ(t.kolomvariabele, "vak");
            EXPECT_EQ(t.kolomnamen[4], "bi");
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    EXPECT_EQ(t.aantallen[i + 1][j + 1], aantallen[i][j]);
            // Row R + 1, column C + 1 is the grand total: 25 + 27 + 24.
            EXPECT_EQ(t.aantallen[4][5], 76);
            // The table belongs to an analysis, so its shape and variable names are closed to
            // change, unlike when the module is started by itself.
            EXPECT_TRUE(f.Panel2->isHidden());
            EXPECT_TRUE(f.Button5->isHidden());
            EXPECT_TRUE(f.Button6->isHidden());
            EXPECT_EQ(f.windowTitle().toStdString(), "Kruistabel analyse");
        },
        &gezien);
    k.Button6->click();
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigekruistabel.get(), vorige);
    EXPECT_TRUE(meldingen.teksten.empty());
}

TEST_F(Tabelboomvenster, HandedOverTableIsFreedOnceWhateverTheUserDid)
{
    huidigekruistabel = tvulmat::Createvoorbeeld();
    tvulmat* vorige = huidigekruistabel.get();
    toverdracht w;
    w.tabel.rijvariabele = "type vraag";
    w.tabel.kolomvariabele = "Ja of nee";
    // Lists in a hand-over hold just the categories and count from 0; in the table they move up to
    // slots 1 and 2, and the margins are computed there.
    w.tabel.rijnamen = {"Echte vraag", "Altern. vraag"};
    w.tabel.kolomnamen = {"Ja", "Nee"};
    w.tabel.aantallen = {{35, 35}, {16.5, 13.5}};
    // The user starts a new table, then opens one, inside the window.
    for (int keer = 0; keer < 2; ++keer) {
        // Fresh for each round, so that a second window that never opens is noticed.
        bool gezien = false;
        venster_bij(
            [&](Ttabelboomform& f) {
                const tvulmat& t = *huidigekruistabel;
                EXPECT_EQ(t.rijnamen[2], "Altern. vraag");
                EXPECT_EQ(t.aantallen[2][1], 16.5);
                // 35 + 35 + 16.5 + 13.5.
                EXPECT_EQ(t.aantallen[3][3], 100);
                EXPECT_FALSE(f.Panel2->isHidden());
                if (keer == 0) {
                    // Replaces the handed-over table while the window is still up. The earlier
                    // table must not be freed by that, and the replacement must not remain
                    // afterwards.
                    f.SpeedButton4Click();
                } else {
                    zetopenkiezer([](const topenvraag&) { return QString::fromStdString(fixture("oud.crs")); });
                    f.SpeedButton5Click();
                    zetopenkiezer({});
                    EXPECT_EQ(huidigekruistabel->C, 3);
                }
            },
            &gezien);
        EXPECT_TRUE(openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse"));
        EXPECT_TRUE(gezien);
        // Holds after both rounds, whatever table the window ended with.
        EXPECT_EQ(huidigekruistabel.get(), vorige);
    }
    // Too many categories are refused before a window opens.
    w.tabel.kolomnamen = {"1", "2", "3", "4", "5", "6"};
    // True again: the request was dealt with, even though by a message instead of a window.
    EXPECT_TRUE(openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse"));
    // This is the full list of messages, so neither round above asked a question: a table just
    // handed over does not count as changed.
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{teveelboomklassentekst}));
}

// The cell with the focus frame shows its count like every other cell.
TEST_F(Tabelboomvenster, FocusedCellShowsItsCount)
{
    auto f = open();
    TDrawGrid& g = *f->DrawGrid1;
    f->activateWindow();
    g.setFocus();
    // Activation and focus arrive as events, so these have to be handled before the focus is
    // checked.
    QApplication::processEvents();
    ASSERT_TRUE(g.FocusCell(2, 1));
    ASSERT_TRUE(g.hasFocus());
    // An open editor would cover the cell and show the count by itself, which would hide a cell
    // left unpainted.
    ASSERT_FALSE(g.EditorShowing());
    const QImage beeld = g.viewport()->grab().toImage();
    // Counts dark pixels within a cell. The edge of 3 pixels is left out, so that the focus frame
    // and grid lines are not taken for digits.
    auto donker = [&](int kolom, int rij) {
        const QRect r = g.CellRect(kolom, rij).adjusted(3, 3, -3, -3);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(beeld.pixel(x, y)) < 100;
        return n;
    };
    // The two texts have about the same amount of ink. Half is a wide margin for the difference in
    // digits and background, while an empty cell falls below it.
    EXPECT_GT(donker(2, 1), donker(1, 1) / 2);  // "250" beside "200"
    // Makes the comparison mean something: the reference cell must have ink itself.
    EXPECT_GT(donker(1, 1), 0);
}

// An edited table is not replaced or closed without the question; a saved
// or untouched one is. A JSON export does not save the table.
TEST_F(Tabelboomvenster, ChangedTableAsksBeforeNewOpenAndClose)
{
    const std::string vraag = "Bestand   is gewijzigd\nOpslaan?";
    auto f = open();
    // Two swaps cancel out, so "changed" depends on the state of the table and not on whether a
    // button was used.
    f->tabelwisselClick();
    f->tabelwisselClick();  // swapped back: nothing changed
    // Also empties the table, which the margin checked at the end relies on.
    f->SpeedButton4Click();
    EXPECT_TRUE(meldingen.teksten.empty());
    ASSERT_FALSE(f->gewijzigd());

    // A count typed and not yet confirmed counts as a change too.
    f->getypt(1, 1, "7");
    // One Cancel each for "Nieuw", opening and closing.
    meldingen.antwoorden = {mrCancel, mrCancel, mrCancel};
    // After a Cancel the file dialog must not come up at all, so merely calling this is a failure.
    zetopenkiezer([](const topenvraag&) -> QString {
        ADD_FAILURE() << "no open dialog after Annuleren";
        return {};
    });
    f->SpeedButton4Click();
    f->SpeedButton5Click();
    f->close();
    zetopenkiezer({});
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(meldingen.teksten, (std::vector<std::string>{vraag, vraag, vraag}));
    EXPECT_EQ(meldingen.meldingen[0].knoppen, mbYesNoCancel);
    // The pending count was applied before the first question, and Cancel does not undo it.
    EXPECT_EQ(huidigekruistabel->aantallen[1][1], 7);

    // "Bereken totalen" is a change as well; Ja with JSON chosen exports
    // and keeps the window, Ja with ".crs" saves and closes.
    f->Button9Click();
    EXPECT_TRUE(f->gewijzigd());
    tuitvoeromgeving omgeving;
    omgeving.antwoord = {omgeving.pad(QStringLiteral("t.json")), 1};
    meldingen.teksten.clear();
    meldingen.antwoorden = {mrYes};
    f->close();
    // JSON is an export, so the table still counts as changed after it and closing does not go
    // through, even though the user said Yes.
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(QFile::exists(omgeving.pad(QStringLiteral("t.json"))));
    omgeving.antwoord = {omgeving.pad(QStringLiteral("t.crs")), 0};
    meldingen.antwoorden = {mrYes};
    // Asks again, because the export did not settle the change; this time the table itself is
    // saved.
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{vraag, vraag}));
    tvulmat terug(2, 2);
    // Reads the file back into a separate table, so the check covers what was written and not what
    // is still in memory.
    MemoryStream s(leesbytes(omgeving.pad(QStringLiteral("t.crs")).toStdString()));
    terug.leesstream(s);
    EXPECT_EQ(terug.aantallen[1][1], 7);
    EXPECT_EQ(terug.aantallen[1][3], 7);  // the margin computed; "Nieuw" made the rest 0
}
