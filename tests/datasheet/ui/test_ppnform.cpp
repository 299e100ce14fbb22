/*
 * Drives the data sheet through its grid, card view, menu items and file commands, and checks both
 * the global data set huidigesetup and what the window shows. A test usually builds a tsetup,
 * hands it to open, types keys or triggers items, and reads back celtekst, showvarlist and the
 * status panels. Replies to dialogs are laid ready before the command that asks for them:
 * bestandsnamen gives file names, vanger.antwoorden the answers to messages, bijdialoog a callback
 * for a modal window. Commands may replace the whole data set, so several tests keep the old
 * pointer to tell a kept set from a new one.
 */
#include <random>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/fileio.h"
#include "datasheet/bestandscommandos.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/recordvensters.h"
#include "datasheet/ui/tekstimportform.h"
#include "platform/download.h"
#include "tests/bestandsbytes.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"
#include "tests/platform/proefserver.h"
#include "tests/tekenopname.h"

namespace {

// Record i holds 1.5 + i and the text "n" with i: two records give 1.50 with n0 and 2.50 with n1.
std::unique_ptr<tsetup> tweevariabelen(int records)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "Lengte", soortreal);
    tvariabele* n = bouwer::voegtoe(*d, "Naam", soorttekst);
    for (int i = 0; i < records; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetreal(bouwer::o(x), 1.5L + i);
        p->zettekst(bouwer::o(n), "n" + std::to_string(i));
    }
    return d;
}

// The first half of a data file of five records: a damaged file.
void schrijfhalf(const std::string& naam)
{
    auto d = tweevariabelen(5);
    MemoryStream s;
    d->schrijf(s);
    // The division rounds down, so the result is shorter than the whole file for an odd size too.
    std::vector<uint8_t> helft(s.bytes().begin(), s.bytes().begin() + static_cast<long>(s.size() / 2));
    schrijfbestand(naam, MemoryStream(helft));
}

// Reads showvarlist and not the data set's own list, so tests compare the choice and order of the
// columns on show.
std::vector<std::string> getoondenamen(const Tppnform& b)
{
    std::vector<std::string> n;
    for (const tvariabele* v : b.showvarlist)
        n.push_back(v->naam);
    return n;
}

} // namespace

using Databladvenster = Bladproef;

TEST_F(Databladvenster, AFreshSheetOnAnEmptyDataSet)
{
    Tppnform& b = open(std::make_unique<tsetup>());
    EXPECT_EQ(b.windowTitle().toStdString(), "Data analyse | Bestand : <Nieuw>");
    EXPECT_EQ(b.statuspaneel0->text().toStdString(), "Records: 0");
    EXPECT_FALSE(b.menuitem("Formulier1")->isEnabled());
    EXPECT_FALSE(b.SpeedButton14->isVisible());
    EXPECT_FALSE(b.menuitem("Vasteeerstekolom1")->isEnabled());
    // The one fixed column is the record number column.
    EXPECT_EQ(b.DrawGrid1->FixedCols(), 1);
    EXPECT_TRUE(b.menuitem("Labels1")->isChecked());
    EXPECT_FALSE(b.menuitem("Splitsingopheffen1")->isEnabled());
}

TEST_F(Databladvenster, TypingIntoAnEmptySheetMakesTheFirstVariable)
{
    bouwer::Punt punt;
    Tppnform& b = open(std::make_unique<tsetup>());
    // The column comes first, then the row. Column 0 holds the record numbers and row 0 the
    // headings, so (1, 1) is the first variable of the first record.
    b.DrawGrid1->FocusCell(1, 1);
    typ(b.DrawGrid1, QStringLiteral("12"));
    ASSERT_EQ(huidigesetup->variabelen->Count(), 1);
    EXPECT_EQ(huidigesetup->variabelen->Items(0)->naam, "V1");
    // A typed whole number still makes a decimal variable, which is why the cell reads 12.00
    // below.
    EXPECT_EQ(huidigesetup->variabelen->Items(0)->soort, soortreal);
    ASSERT_EQ(huidigesetup->personen->Count(), 1);
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "12.00");
    // The grid has ten rows more than there are records: the heading and nine blank rows to type
    // in. One record gives 11.
    EXPECT_EQ(b.DrawGrid1->RowCount(), 11);
    EXPECT_EQ(b.statuspaneel0->text().toStdString(), "Records: 1");
    // Enter goes on to the next column, where text makes a text variable.
    typ(b.DrawGrid1, QStringLiteral("\rabc"));
    ASSERT_EQ(huidigesetup->variabelen->Count(), 2);
    EXPECT_EQ(huidigesetup->variabelen->Items(1)->soort, soorttekst);
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(1), 0), "abc");
    EXPECT_TRUE(b.menuitem("Formulier1")->isEnabled());
}

TEST_F(Databladvenster, KeysAValueCannotHoldAreRefusedAndEscRestores)
{
    bouwer::Punt punt;
    Tppnform& b = open(tweevariabelen(2));
    // Cleared so that the check at the end sees only what the typing did.
    huidigesetup->gewijzigd = false;
    b.DrawGrid1->FocusCell(1, 1);
    typ(b.DrawGrid1, QStringLiteral("2a,5"));  // the letter is refused
    // The accepted keys are 2, comma and 5. The value is already in the data set while the editor
    // is still open, without Enter.
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "2.50");
    typ(b.DrawGrid1, QString(QChar(27)));
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "1.50");
    // Esc takes back the changed flag along with the value, so an undone entry leads to no
    // question about saving.
    EXPECT_FALSE(huidigesetup->gewijzigd);
}

TEST_F(Databladvenster, ADecimalSignInAWholeNumberColumnIsRefusedWithAMessage)
{
    auto d = std::make_unique<tsetup>();
    // With labels off the digits are expected in the inplace editor, not in the pick list that a
    // categorical column opens.
    bouwer::voegtoe(*d, "Leeftijd", soortgeheel)->toonlabels = false;
    d->voegrecordtoe();
    Tppnform& b = open(std::move(d));
    // Both signs are tried, whichever of them is the decimal sign in use.
    for (const QString& teken : {QStringLiteral(","), QStringLiteral(".")}) {
        SCOPED_TRACE(teken.toStdString());
        vanger.meldingen.clear();
        b.DrawGrid1->FocusCell(1, 1);
        typ(b.DrawGrid1, QStringLiteral("26") + teken);
        ASSERT_EQ(vanger.meldingen.size(), 1u) << "not a beep alone";
        EXPECT_EQ(vanger.meldingen[0].type, mtWarning);
        EXPECT_NE(vanger.meldingen[0].tekst.find("Leeftijd bevat gehele getallen"), std::string::npos);
        ASSERT_TRUE(b.DrawGrid1->EditorShowing());
        // The message neither closes the editor nor loses what was typed before the refused sign.
        EXPECT_EQ(b.DrawGrid1->InplaceEditor()->text().toStdString(), "26");
        // Esc drops the pending 26, so that the next sign starts from a closed editor.
        typ(b.DrawGrid1, QString(QChar(27)));
    }
}

TEST_F(Databladvenster, BoundsAndBadTextsShowInTheStatusLine)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* s = bouwer::voegtoe(*d, "Score", soortgeheel);
    s->ondergrensint = 1;
    d->voegrecordtoe()->zetint(bouwer::o(s), 4);
    Tppnform& b = open(std::move(d));
    b.DrawGrid1->FocusCell(1, 1);
    // 0 lies below the lower bound of 1: the status line shows the bound and the data set keeps
    // its 4.
    typ(b.DrawGrid1, QStringLiteral("0"));
    EXPECT_EQ(b.statuspaneel1->text().toStdString(), "1<=Score");
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "4");
    typ(b.DrawGrid1, QString(QChar(27)));
    b.DrawGrid1->FocusCell(1, 1);
    // The asterisk stands for no value and is accepted although the variable has a lower bound.
    typ(b.DrawGrid1, QStringLiteral("*"));
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "*");
}

TEST_F(Databladvenster, FixedFirstColumnNeedsTwoVariables)
{
    Tppnform& b = open(tweevariabelen(3));
    QAction* vast = b.menuitem("Vasteeerstekolom1");
    ASSERT_TRUE(vast->isEnabled());
    vast->trigger();
    EXPECT_TRUE(vast->isChecked());
    // The number column and the first variable.
    EXPECT_EQ(b.DrawGrid1->FixedCols(), 2);
    vast->trigger();
    EXPECT_EQ(b.DrawGrid1->FixedCols(), 1);
}

TEST_F(Databladvenster, TheCardLaysItsFieldsOutForItsHeight)
{
    auto d = std::make_unique<tsetup>();
    // Forty fields, to need more than one pair of columns at usual panel heights.
    for (int i = 0; i < 40; ++i)
        bouwer::voegtoe(*d, "var" + std::to_string(i), soortgeheel);
    Tppnform& b = open(std::move(d));
    b.menuitem("Formulier1")->trigger();
    // Lets the layout settle, because the expected numbers below are worked out from the panel's
    // height.
    QApplication::processEvents();
    ASSERT_TRUE(b.kaartgetoond());
    EXPECT_EQ(b.menuitem("Formulier1")->text().toStdString(), "Datatabel");
    // No records: the card made one.
    EXPECT_EQ(huidigesetup->personen->Count(), 1);
    EXPECT_EQ(b.kaartpositie->text().toStdString(), "  Record 1 van 1");
    const int hoogte = b.Panel9->height();
    // A row takes 25 pixels and the height of one row stays free; a very low panel still gets one
    // row. A height of 500 gives 500 / 25 - 1 = 19 rows.
    const int rijen = std::max(1, hoogte / 25 - 1);
    EXPECT_EQ(b.kaart.rijen, rijen);
    // Rounds 40 / rijen up in whole numbers. With 19 rows 39 / 19 + 1 = 3 pairs, and with 20 rows
    // 39 / 20 + 1 = 2, which fit exactly.
    EXPECT_EQ(b.kaart.paren, 39 / rijen + 1);
    // Each pair takes two grid columns.
    EXPECT_EQ(b.DrawGrid2->ColCount(), 2 * b.kaart.paren);
    EXPECT_EQ(b.DrawGrid2->width(), b.Panel9->width());
    EXPECT_FALSE(b.menuitem("Vasteeerstekolom1")->isEnabled());
    // The same item switches back to the table.
    b.menuitem("Formulier1")->trigger();
    EXPECT_FALSE(b.kaartgetoond());
}

TEST_F(Databladvenster, ACardOfFewFieldsIsOnePairNotAlignedToItsPanel)
{
    Tppnform& b = open(tweevariabelen(3));
    b.menuitem("Formulier1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(b.kaart.eenpaar);
    // One row for each variable, no longer as many as the panel's height allows.
    EXPECT_EQ(b.kaart.rijen, 2);
    EXPECT_LT(b.DrawGrid2->width(), b.Panel9->width());
    EXPECT_EQ(b.kaartpositie->text().toStdString(), "  Record 1 van 3");
    // Jumps to the last record. kaartrecord counts from 0, so 2 is the record shown as number 3.
    b.SpeedButton6->click();
    EXPECT_EQ(b.kaartrecord, 2);
    EXPECT_FALSE(b.SpeedButton5->isEnabled());
    huidigesetup->gewijzigd = false;
    b.BitBtn1->click();  // insert after the shown record
    EXPECT_EQ(huidigesetup->personen->Count(), 4);
    EXPECT_EQ(b.kaartrecord, 3);
    EXPECT_TRUE(huidigesetup->gewijzigd) << "inserting a record is a change";
    huidigesetup->gewijzigd = false;
    // Takes the new record, the one on the card, out of the selection. Only if exactly this record
    // is deleted does the count of unselected records at the end come to 0.
    huidigesetup->personen->Items(3)->meetellen = false;
    b.BitBtn2->click();
    EXPECT_EQ(huidigesetup->personen->Count(), 3);
    EXPECT_TRUE(huidigesetup->gewijzigd) << "deleting a record is a change";
    EXPECT_EQ(telnietgeselecteerd(*huidigesetup), 0);
}

TEST_F(Databladvenster, VariableCommandsChangeTheDataSetAndTheViewsFollow)
{
    Tppnform& b = open(tweevariabelen(2));
    // Takes the place of the dialog in which a variable is designed. The caption tells a change
    // from an insertion, and returning true accepts the result.
    zetvariabeleontwerper([](QWidget*, tvariabele& v, const tontwerpvraag& vraag) {
        if (vraag.caption.rfind("Wijzigen", 0) == 0)
            v.naam = "Hoogte";
        else {
            v.naam = "Nieuw";
            v.soort = soortgeheel;
        }
        return true;
    });
    // The commands are called directly here, so the variable and column they work on are set by
    // hand, and the variable again before each later command.
    b.popupvariabele = b.showvarlist[0];
    b.laatstekolom = 1;
    b.Toevoegenkenmerk1Click(2);  // "Invoegen na variabele Lengte"
    EXPECT_EQ(getoondenamen(b), (std::vector<std::string>{"Lengte", "Nieuw", "Naam"}));
    // Three variables and ten more columns: the number column and nine blank ones, just as with
    // the rows.
    EXPECT_EQ(b.DrawGrid1->ColCount(), 13);
    // Taken before the rename, to compare with the same cell afterwards.
    const std::string waarde = celtekst(b.showvarlist[0], 1);
    b.popupvariabele = b.showvarlist[0];
    b.Wijzigen1Click();
    EXPECT_EQ(getoondenamen(b), (std::vector<std::string>{"Hoogte", "Nieuw", "Naam"}));
    EXPECT_EQ(celtekst(b.showvarlist[0], 1), waarde) << "a new name keeps the values";
    // Answers the question whether the variable may be deleted.
    vanger.antwoorden = {mrYes};
    b.popupvariabele = b.showvarlist[1];
    b.Verwijderkenmerk1Click();
    EXPECT_EQ(vanger.teksten.back(), "Verwijder variabele  Nieuw");
    EXPECT_EQ(getoondenamen(b), (std::vector<std::string>{"Hoogte", "Naam"}));
    EXPECT_EQ(huidigesetup->variabelen->Count(), 2);
    // Moving: "Variabelen in beeld" puts the chosen ones in their order.
    bijdialoog([](QDialog* d) {
        auto* src = d->findChild<QListWidget*>();
        ASSERT_NE(src, nullptr);
        auto lijsten = d->findChildren<QListWidget*>();
        ASSERT_EQ(lijsten.size(), 2);
        // Relies on the order in which the dialog's lists are found: the available variables
        // first, then the chosen ones.
        QListWidget* bron = lijsten[0];
        QListWidget* keuze = lijsten[1];
        ASSERT_EQ(bron->count(), 2);
        // The second item is taken first, so Naam ends up before Hoogte. takeItem gives up
        // ownership and addItem hands the item to the other list.
        keuze->addItem(bron->takeItem(1));
        keuze->addItem(bron->takeItem(0));
        d->accept();
    });
    b.Variabelenselecteren1Click();
    EXPECT_EQ(getoondenamen(b), (std::vector<std::string>{"Naam", "Hoogte"}));
}

TEST_F(Databladvenster, ADataSetMadeInTheSheetSavesTheSameBytesAfterReopening)
{
    QTemporaryDir map;
    const std::string eerste = map.filePath("eerste.qbx").toStdString();
    const std::string tweede = map.filePath("tweede.qbx").toStdString();
    Tppnform& b = open(std::make_unique<tsetup>());
    b.DrawGrid1->FocusCell(1, 1);
    // Each Enter moves one column on, so 3,5 goes into the first variable and jan into the second.
    typ(b.DrawGrid1, QStringLiteral("3,5\rjan\r"));
    b.DrawGrid1->FocusCell(1, 2);
    typ(b.DrawGrid1, QStringLiteral("7\rpiet\r"));
    ASSERT_EQ(huidigesetup->personen->Count(), 2);
    // The answer for the save dialog; gevraagd records which dialog asked for it.
    bestandsnamen = {eerste};
    b.menuitem("Opslaanbestand1")->trigger();
    EXPECT_EQ(gevraagd, std::vector<std::string>{"qbxSaveDialog"}) << "a new data set asks for a name";
    EXPECT_FALSE(huidigesetup->gewijzigd);
    // Closes without a question, because the save has just cleared the changed flag.
    b.menuitem("Sluiten1")->trigger();
    EXPECT_FALSE(b.Notebook1->isVisible());
    ASSERT_TRUE(b.openbestand(eerste));
    EXPECT_EQ(b.windowTitle().toStdString(), "Data analyse | Bestand eerste.qbx");
    EXPECT_EQ(huidigesetup->personen->Count(), 2);
    bestandsnamen = {tweede};
    b.menuitem("OpslaanbestandAls1")->trigger();
    // Equal bytes mean that reading lost nothing the file format holds and that writing the same
    // data gives the same file.
    EXPECT_EQ(leesbytes(eerste), leesbytes(tweede));
    // Saving under another name makes that file the current one.
    EXPECT_EQ(huidigesetup->pad, volledigpad(tweede));
}

TEST_F(Databladvenster, AFileFromAnAddressIsSavedUnderANewName)
{
    tproefserver server;
    auto d = tweevariabelen(3);
    MemoryStream s;
    d->schrijf(s);
    // The server answers with the bytes of a whole, valid data file, so the sheet reads it from
    // memory and no local file is involved.
    server.antwoorden["/proef.qbx"] = tproefserver::antwoord(
        200, QByteArray(reinterpret_cast<const char*>(s.bytes().data()), static_cast<qsizetype>(s.size())));
    zetdownloadgrenzen(3000, 0);
    Tppnform& b = open(std::make_unique<tsetup>());
    // The result is kept and checked only after the limits are put back, since a failed ASSERT
    // would leave the test with the changed limits still set.
    const bool gelezen = b.openbestand(server.adres("/proef.qbx"));
    zetdownloadgrenzen(0, 0);
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(huidigesetup->personen->Count(), 3);
    EXPECT_EQ(b.windowTitle().toStdString(), "Data analyse | Bestand proef.qbx");
    b.menuitem("Opslaanbestand1")->trigger();  // the answerer cancels
    EXPECT_EQ(gevraagd, std::vector<std::string>{"qbxSaveDialog"});
    // After the cancelled dialog the path is still the address, so a next save has to ask again.
    EXPECT_EQ(huidigesetup->pad, server.adres("/proef.qbx"));
}

TEST_F(Databladvenster, JoiningAFileOntoItselfDoublesItsRecords)
{
    QTemporaryDir map;
    const std::string naam = map.filePath("data.qbx").toStdString();
    const std::string ander = map.filePath("ander.qbx").toStdString();
    {
        auto d = tweevariabelen(4);
        ASSERT_TRUE(d->bewaar(naam));
        tsetup e;
        // One variable against two in the other file, which is what makes the second join fail.
        bouwer::voegtoe(e, "Extra", soortgeheel);
        e.voegrecordtoe();
        ASSERT_TRUE(e.bewaar(ander));
    }
    Tppnform& b = open(std::make_unique<tsetup>());
    ASSERT_TRUE(b.openbestand(naam));
    vanger.meldingen.clear();
    // The file that is already open: its 4 records are added to the 4 in the sheet.
    bestandsnamen = {naam};
    b.menuitem("Koppelen1")->trigger();
    EXPECT_EQ(huidigesetup->personen->Count(), 8);
    EXPECT_EQ(b.statuspaneel0->text().toStdString(), "Records: 8");
    EXPECT_TRUE(huidigesetup->gewijzigd);
    bestandsnamen = {ander};
    b.menuitem("Koppelen1")->trigger();
    ASSERT_FALSE(vanger.meldingen.empty());
    EXPECT_EQ(vanger.meldingen.back().tekst, "Het aantal variabelen is niet gelijk");
    EXPECT_EQ(vanger.meldingen.back().titel, "Koppelen");
    // The refused join added nothing; the 8 come from the first one.
    EXPECT_EQ(huidigesetup->personen->Count(), 8);
}

TEST_F(Databladvenster, JoiningADamagedFileSaysItCouldNotBeReadAndKeepsTheDataSet)
{
    QTemporaryDir map;
    const std::string naam = map.filePath("stuk.qbx").toStdString();
    schrijfhalf(naam);
    Tppnform& b = open(tweevariabelen(3));
    tsetup* was = huidigesetup;
    huidigesetup->gewijzigd = false;
    bestandsnamen = {naam};
    b.menuitem("Koppelen1")->trigger();
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(vanger.meldingen[0].titel, "Koppelen");
    // Searching backwards from position 0 finds the text only at the very start, so whatever
    // follows it in the message is left free.
    EXPECT_EQ(vanger.meldingen[0].tekst.rfind("Het bestand kon niet worden gelezen en is niet gekoppeld.", 0), 0u)
        << vanger.meldingen[0].tekst;
    EXPECT_EQ(vanger.meldingen[0].tekst.find("nieuw"), std::string::npos) << "nothing new was opened";
    EXPECT_EQ(huidigesetup, was);
    EXPECT_EQ(huidigesetup->personen->Count(), 3);
    // A join that failed must not lead to a question about saving later on.
    EXPECT_FALSE(huidigesetup->gewijzigd);
}

TEST_F(Databladvenster, TheMemoButtonOpensTheMemoEditor)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* m = bouwer::voegtoe(*d, "Notitie", soortmemo);
    d->voegrecordtoe()->zettekst(bouwer::o(m), "eerste regel");
    Tppnform& b = open(std::move(d));
    // Leaves the memo cell and comes back, so that it is entered anew and the button gets placed
    // there.
    b.DrawGrid1->FocusCell(2, 1);
    b.DrawGrid1->FocusCell(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(b.Button1->isVisible());
    // Queued before the click, because the click returns only after the editor has closed.
    bijdialoog([](QDialog* o) {
        auto* f = dynamic_cast<Tmaakmemoform*>(o);
        ASSERT_NE(f, nullptr) << o->windowTitle().toStdString();
        EXPECT_EQ(f->Memo1->toPlainText().toStdString(), "eerste regel");
        EXPECT_FALSE(f->Memo1->isReadOnly());
        f->Memo1->setPlainText(QStringLiteral("eerste regel\ntweede regel"));
        f->OKBtn->click();
    }, true);
    b.Button1->click();
    // The cell gives the whole text with its line break, not just the first line.
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "eerste regel\ntweede regel");
}

// Random bytes that the block reader takes for an empty data set with
// bytes behind it, as about one random file in sixteen reads.
std::vector<uint8_t> willekeurigleeg()
{
    // A fixed seed: the standard lays down the output of this generator, so the same file is found
    // on every run.
    std::mt19937 g(1);
    for (;;) {
        // Between 1 and 4000 bytes.
        std::vector<uint8_t> b(1 + g() % 4000);
        for (uint8_t& x : b)
            x = static_cast<uint8_t>(g());
        MemoryStream s(b);
        tleesuitkomst u;
        tsetup::Createuitstream(s, &u);
        // Both parts are needed: the reader reports success and yet has not used all bytes. Such a
        // file shows that the success report alone is not enough to accept it.
        if (u.gelukt && s.position() < s.size())
            return b;
    }
}

TEST_F(Databladvenster, AFileThatIsNoDataFileLeavesTheDataSetAndSaysSoOnce)
{
    QTemporaryDir map;
    auto d = tweevariabelen(5);
    MemoryStream goed;
    d->schrijf(goed);
    const std::vector<uint8_t> heel = goed.alsvector();
    std::vector<uint8_t> willekeurig(3000);
    std::mt19937 g(7);
    for (uint8_t& x : willekeurig)
        x = static_cast<uint8_t>(g());
    const std::string zip = "PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00[Content_Types].xml";
    // Besides a file cut in half and one of 3 bytes there are random bytes, a file that passes for
    // an empty data set, a file of no bytes and one of another kind. All must be refused in the
    // same way.
    const struct {
        const char* naam;
        std::vector<uint8_t> bytes;
    } gevallen[] = {
        {"half.qbx", {heel.begin(), heel.begin() + static_cast<long>(heel.size() / 2)}},
        {"kort.qbx", {heel.begin(), heel.begin() + 3}},
        {"willekeurig.qbx", willekeurig},
        {"willekeurigleeg.qbx", willekeurigleeg()},
        {"leeg.qbx", {}},
        {"verslag.qbx", {zip.begin(), zip.end()}},
    };
    Tppnform& b = open(tweevariabelen(2));
    // An unchanged set brings no question about saving, which would add a message to the one
    // counted below.
    huidigesetup->gewijzigd = false;
    tsetup* was = huidigesetup;
    const std::string titel = b.windowTitle().toStdString();
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string naam = map.filePath(geval.naam).toStdString();
        schrijfbestand(naam, MemoryStream(geval.bytes));
        vanger.meldingen.clear();
        bestandsnamen = {naam};
        b.menuitem("Openenbestand1")->trigger();
        // The same pointer: a file that cannot be used must not have replaced the current set, not
        // even by an empty one.
        EXPECT_EQ(huidigesetup, was);
        EXPECT_EQ(huidigesetup->personen->Count(), 2);
        EXPECT_EQ(b.showvarlist.size(), 2u);
        EXPECT_EQ(b.windowTitle().toStdString(), titel);
        ASSERT_EQ(vanger.meldingen.size(), 1u);
        EXPECT_EQ(vanger.meldingen[0].type, mtWarning);
        EXPECT_EQ(vanger.meldingen[0].tekst, "Het bestand " + naam + " is beschadigd en is niet gelezen.");
        // The refused file itself must stay as it was, byte for byte.
        EXPECT_EQ(leesbytes(naam), geval.bytes);
    }
}

TEST_F(Databladvenster, AFileThatCannotBeReadLeavesTheDataSetAlone)
{
    Tppnform& b = open(tweevariabelen(2));
    tsetup* was = huidigesetup;
    EXPECT_FALSE(b.openbestand("/bestaat/niet/data.qbx"));
    EXPECT_EQ(huidigesetup, was);
    ASSERT_FALSE(vanger.meldingen.empty());
    // A file that cannot be opened gives an error, whereas a damaged one gives a warning.
    EXPECT_EQ(vanger.meldingen.back().type, mtError);
}

TEST_F(Databladvenster, ClosingAChangedFileAsksAndCancelKeepsIt)
{
    Tppnform& b = open(tweevariabelen(2));
    huidigesetup->gewijzigd = true;
    tsetup* was = huidigesetup;
    vanger.antwoorden = {mrCancel};
    b.menuitem("Sluiten1")->trigger();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    // The set has no file name. The text puts one space before the name and two after it, so an
    // empty name leaves three in a row.
    EXPECT_EQ(vanger.teksten[0], "Bestand   is gewijzigd\nOpslaan?");
    EXPECT_EQ(huidigesetup, was);
    EXPECT_TRUE(b.Notebook1->isVisible());
    vanger.antwoorden = {mrNo};
    b.menuitem("Sluiten1")->trigger();
    // Closing leaves an empty data set and not a null pointer, so code that uses huidigesetup
    // still finds one.
    EXPECT_NE(huidigesetup, nullptr);
    EXPECT_EQ(huidigesetup->variabelen->Count(), 0);
    EXPECT_FALSE(b.Notebook1->isVisible());
}

// Every command that puts another data set in the sheet asks about an edit
// first: Cancel keeps the edit, Yes writes it to the file before it goes.
TEST_F(Databladvenster, EveryCommandThatReplacesAnEditedDataSetAsksFirst)
{
    QTemporaryDir map;
    const std::string eigen = map.filePath("eigen.qbx").toStdString();
    const std::string ander = map.filePath("ander.qbx").toStdString();
    const QString tekst = map.filePath("ander.csv");
    // Two and four records, so the two files differ.
    tweevariabelen(2)->bewaar(eigen);
    tweevariabelen(4)->bewaar(ander);
    {
        // The block closes the file, so its contents are on disk before the import reads them.
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a;b\r\n1;2\r\n");
    }
    const std::string vraag = "Bestand eigen.qbx  is gewijzigd\nOpslaan?";
    Tppnform& b = open(std::make_unique<tsetup>());
    // Each command runs twice, first with Cancel and then with Yes, so it lays its own file name
    // or dialog callback ready at every call.
    const std::pair<const char*, std::function<void()>> commandos[] = {
        {"Nieuw", [&] { b.menuitem("Nieuwbestand1")->trigger(); }},
        {"Openen", [&] { bestandsnamen = {ander}; b.menuitem("Openenbestand1")->trigger(); }},
        {"Sluiten", [&] { b.menuitem("Sluiten1")->trigger(); }},
        {"Importeren", [&] {
             bijdialoog([&](QDialog* o) {
                 auto* f = dynamic_cast<Tasciiform*>(o);
                 ASSERT_NE(f, nullptr);
                 f->Edit1->setText(tekst);
                 f->accept();
             });
             Importeren1Click(b);
         }},
    };
    for (const auto& [naam, commando] : commandos) {
        SCOPED_TRACE(naam);
        // Lets openbestand go on if the set left by the previous command counts as changed. An
        // import, for example, may leave such a set.
        vanger.antwoorden = {mrNo};
        ASSERT_TRUE(b.openbestand(eigen));
        b.DrawGrid1->FocusCell(1, 1);
        // From the second round on the file already holds this 9, and typing it again must still
        // count as an edit.
        typ(b.DrawGrid1, QStringLiteral("9\r"));
        ASSERT_TRUE(huidigesetup->gewijzigd);
        tsetup* bewerkt = huidigesetup;
        vanger.teksten.clear();
        vanger.antwoorden = {mrCancel};
        commando();
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], vraag);
        EXPECT_EQ(huidigesetup, bewerkt);
        EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "9.00");
        vanger.teksten.clear();
        // Yes is for the question about saving; the second answer is there for a message the
        // command itself may show, so below only the first text is compared.
        vanger.antwoorden = {mrYes, mrOk};
        commando();
        ASSERT_FALSE(vanger.teksten.empty());
        EXPECT_EQ(vanger.teksten[0], vraag);
        EXPECT_NE(huidigesetup, bewerkt);
        // Read from disk apart from the sheet, so the check does not lean on anything still in
        // memory.
        auto bewaard = leesdatabestand(eigen);
        ASSERT_EQ(bewaard.uitkomst, tgelezenbestand::gelukt);
        ext x = 0;
        ASSERT_TRUE(bewaard.setup->geefgetal(*bewaard.setup->variabelen->Items(0), bewaard.setup->personen->Items(0), x));
        // 9 has an exact binary form, so comparing without a margin is sound.
        EXPECT_EQ(x, 9);
    }
}

TEST_F(Databladvenster, AFailedSaveKeepsTheChangedFlagAndSaysWhy)
{
    Tppnform& b = open(tweevariabelen(2));
    huidigesetup->gewijzigd = true;
    // The folder does not exist, so the file cannot be made.
    bestandsnamen = {"/bestaat/niet/map/data.qbx"};
    b.menuitem("OpslaanbestandAls1")->trigger();
    EXPECT_TRUE(huidigesetup->gewijzigd);
    // The chosen path is taken over only after a successful save; otherwise a next save would go
    // to a file that was never written.
    EXPECT_TRUE(huidigesetup->pad.empty());
    ASSERT_FALSE(vanger.meldingen.empty());
    EXPECT_EQ(vanger.meldingen.back().type, mtError);
    EXPECT_NE(vanger.meldingen.back().tekst.find("niet bewaard"), std::string::npos);
}

TEST_F(Databladvenster, TheStatusLineCountsTheSelection)
{
    auto d = tweevariabelen(40);
    // 15 of the 40 records are left out, so 25 remain selected.
    for (int i = 0; i < 15; ++i)
        d->personen->Items(i)->meetellen = false;
    Tppnform& b = open(std::move(d));
    EXPECT_EQ(b.statuspaneel0->text().toStdString(), "Records: 40  Geselecteerd: 25");
    EXPECT_TRUE(b.menuitem("Selecterenopheffen1")->isEnabled());
    EXPECT_TRUE(b.menuitem("Verwijderennietgeselecteerderecords1")->isEnabled());
    for (const auto& p : huidigesetup->personen->items())
        p->meetellen = true;
    // The records were changed behind the sheet's back, so the count and the items that depend on
    // it have to be refreshed by hand.
    b.geeftelling();
    EXPECT_EQ(b.statuspaneel0->text().toStdString(), "Records: 40");
    EXPECT_FALSE(b.menuitem("Selecterenopheffen1")->isEnabled());
}

TEST_F(Databladvenster, TheProfileHidesMenus)
{
    // Set before the sheet opens, because it applies the profile while it is being prepared.
    actiefprofiel->selbol_meerstatistiek = false;
    actiefprofiel->selbol_dataplot = false;
    actiefprofiel->koppelen = false;
    Tppnform& b = open(tweevariabelen(1));
    EXPECT_FALSE(b.menuitem("Uitvoer3")->isVisible());
    EXPECT_FALSE(b.menuitem("Dataplot1")->isVisible());
    EXPECT_FALSE(b.menuitem("Koppelen1")->isVisible());
    EXPECT_TRUE(b.menuitem("Frequentietabel1")->isVisible());
}

TEST_F(Databladvenster, LaterCommandsRunWhenRegisteredAndSaySoOtherwise)
{
    Tppnform& b = open(tweevariabelen(1));
    // A value that neither menu item passes, so a command that did not run shows up.
    int tag = -5;
    // Both diagram items lead to this one handler and differ only in the tag they pass: 0 for
    // lines, 1 for bars.
    zetdatabladcommando("Staafdiagram1Click", [&](Tppnform&, int t) { tag = t; });
    b.menuitem("Lijndiagram1")->trigger();
    EXPECT_EQ(tag, 0);
    b.menuitem("Staafdiagram1")->trigger();
    EXPECT_EQ(tag, 1);
    // An empty function takes the registration away. The lambda refers to the local tag, so it
    // must not stay behind after the test.
    zetdatabladcommando("Staafdiagram1Click", nullptr);
    b.menuitem("Frequentietabel1")->trigger();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "\"Frequentie-tabel\" is nog niet beschikbaar in deze versie.");
    const auto h = databladhandlers();
    for (const char* naam : {"Frequentietabel1Click", "Afdrukken2Click", "staafdiagramplotClick", "Info1Click"})
        EXPECT_NE(std::find(h.begin(), h.end(), naam), h.end()) << naam;
}

TEST_F(Databladvenster, LabelsAreChosenFromAPickList)
{
    auto d = std::make_unique<tsetup>();
    std::vector<std::string> labels;
    // 25 labels and the asterisk for no value make 26 entries, more than the list shows at once.
    for (int i = 1; i <= 25; ++i)
        labels.push_back("label " + std::to_string(i));
    tvariabele* g = bouwer::categorie(*d, "Groep", labels);
    d->voegrecordtoe()->zetint(bouwer::o(g), 3);
    Tppnform& b = open(std::move(d));
    ASSERT_TRUE(b.showvarlist[0]->toonlabels);
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "label 3");
    b.DrawGrid1->FocusCell(1, 1);
    typ(b.DrawGrid1, QStringLiteral("5"));
    ASSERT_TRUE(b.Panel2->isVisible());
    ASSERT_EQ(b.ListBox1->count(), 26);
    // The list opens on the present value, 3 in row 2, and not on the typed 5.
    EXPECT_EQ(b.ListBox1->currentRow(), 2);
    EXPECT_EQ(b.ListBox1->item(2)->text().toStdString(), "     3  label 3");
    EXPECT_EQ(b.ListBox1->item(25)->text().toStdString(), "   *");
    const int regel = b.ListBox1->sizeHintForRow(0);
    // The height stays between 20 and 21 rows, so the list scrolls to reach the rest of its 26
    // entries.
    EXPECT_LE(b.ListBox1->height(), 21 * regel);
    EXPECT_GE(b.ListBox1->height(), 20 * regel);
    // The last row is the asterisk; Enter on it clears the value.
    b.ListBox1->setCurrentRow(25);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(b.ListBox1, &enter);
    EXPECT_FALSE(b.Panel2->isVisible());
    EXPECT_EQ(celtekst(b.showvarlist[0], 0), "*");
}

TEST_F(Databladvenster, ASmallerFontStopsAtSixPoints)
{
    Tppnform& b = open(tweevariabelen(1));
    // More clicks than the smallest size needs: the step stops at -4, and further clicks change
    // nothing.
    for (int i = 0; i < 8; ++i)
        b.SpeedButton19->click();
    EXPECT_EQ(lettergroottestap, -4);
    EXPECT_EQ(b.DrawGrid1->font().pointSize(), 6);
}

TEST_F(Databladvenster, ALabelChosenOnAnEmptyRowAppendsRecordsUpToIt)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* g = bouwer::categorie(*d, "Groep", {"a", "b", "c"});
    d->voegrecordtoe()->zetint(bouwer::o(g), 1);
    Tppnform& b = open(std::move(d));
    // Row 5 would be the fifth record while only one exists, so this is one of the blank rows
    // below the data.
    const QRect cel = b.DrawGrid1->CellRect(1, 5);
    ASSERT_FALSE(cel.isEmpty());
    const QPointF plek = cel.center();
    const QPointF scherm = b.DrawGrid1->viewport()->mapToGlobal(plek);
    // Qt delivers a double click as press, release and then the double click, so the grid gets
    // them in that order. They go to the viewport, which is where a scrolling widget receives its
    // mouse events.
    QMouseEvent druk(QEvent::MouseButtonPress, plek, scherm, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.DrawGrid1->viewport(), &druk);
    QMouseEvent los(QEvent::MouseButtonRelease, plek, scherm, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.DrawGrid1->viewport(), &los);
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, plek, scherm, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.DrawGrid1->viewport(), &dubbel);
    ASSERT_TRUE(b.Panel2->isVisible());
    // Rows 0 to 2 are the labels and row 3 is the asterisk.
    EXPECT_EQ(b.ListBox1->currentRow(), 3) << "an empty row has no value";
    huidigesetup->gewijzigd = false;
    b.ListBox1->setCurrentRow(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(b.ListBox1, &enter);
    // Four records are appended so that the chosen row exists. The last one gets label b from list
    // row 1, and those in between stay without a value.
    ASSERT_EQ(huidigesetup->personen->Count(), 5);
    EXPECT_EQ(celtekst(b.showvarlist[0], 4), "b");
    EXPECT_EQ(celtekst(b.showvarlist[0], 2), "*");
    EXPECT_TRUE(huidigesetup->gewijzigd);
    // Five records and the usual ten extra rows.
    EXPECT_EQ(b.DrawGrid1->RowCount(), 15);
}

// The number column shows the highest record number whole, also after
// records are added and after "autofit".
TEST_F(Databladvenster, TheNumberColumnShowsTheHighestRecordNumberWhole)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "x", soortgeheel);
    // The highest number, 100000, has six digits.
    for (int i = 0; i < 100000; ++i)
        d->voegrecordtoe()->zetint(bouwer::o(x), i);
    Tppnform& b = open(std::move(d));
    // Lets the sheet draw one number cell on a recording canvas and measures the text against the
    // cell. The canvas is 200 pixels wider than the cell, so there is room to record text that
    // runs past the edge.
    const auto toets = [&](int rij, const char* wat) {
        SCOPED_TRACE(wat);
        const QRect cel(0, 0, b.DrawGrid1->ColWidths(0), b.DrawGrid1->RowHeights(rij));
        topnamedoek doek(cel.width() + 200, cel.height());
        // The width of the text depends on the font, so the canvas has to use that of the grid.
        doek.painter().setFont(b.DrawGrid1->font());
        b.DrawGrid1->OnDrawCell(0, rij, cel, TGridDrawState(gdFixed), doek.painter());
        const std::vector<std::string> t = doek.teksten();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0], std::to_string(rij));
        for (const topnamestuk& s : doek.stukken())
            if (s.soort == topnamesoort::tekst) {
                // One pixel of play is allowed at the right edge.
                EXPECT_LE(s.omtrek.right(), cel.right() + 1) << "cut off at " << cel.width() << " pixels";
            }
    };
    toets(100000, "opened");
    // Fitting the columns to their contents must not make the number column too narrow again.
    b.autofit();
    toets(100000, "autofit");
    // Brings the total to 1000000, one digit more than the column was first sized for.
    for (int i = 0; i < 900000; ++i)
        huidigesetup->voegrecordtoe();
    // The records were added straight to the data set, so the sheet has to be prepared again
    // before its column can follow.
    b.prepareform();
    toets(1000000, "a million records");
}
