/*
 * Drives the pickers for one, two and several variables, and the item picker, on a small data set
 * built anew for each test. The forms outlive a test while the data set does not, so a test first
 * clears or refills what an earlier one may have left in the form it uses. Many steps call the
 * button handlers on a form that is not shown. Where a picker does open as a modal dialog,
 * bijdialoog must be armed beforehand, because the call that opens it returns only after closing.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/selmultiform.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "platform/openurl.h"
#include "tests/core/datasetbouwer.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

// One variable of each type, each with values in three records.
class Kiezers : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorige_ = huidigesetup;
        huidigesetup = &d;
        // The order here fixes the positions that var(i) and the expected lists count on: 0
        // Leeftijd, 1 Lengte, 2 Hobby, 3 Naam, 4 Geslacht, 5 Memo.
        const std::pair<const char*, uint16_t> vars[] = {{"Leeftijd", soortgeheel}, {"Lengte", soortreal},
                                                         {"Hobby", soortmultipunt}, {"Naam", soorttekst},
                                                         {"Geslacht", soortcategorie}, {"Memo", soortmemo}};
        for (const auto& [naam, soort] : vars)
            bouwer::voegtoe(d, naam, soort);
        d.variabelen->Items(1)->commentaar = "in meters";
        for (int i = 0; i < 3; ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(0, i);
            p->zetreal(bouwer::o(d.variabelen->Items(1)), i);
            p->zetset(bouwer::o(d.variabelen->Items(2)), 1);
            p->zetint(bouwer::o(d.variabelen->Items(4)), 1);
        }
    }
    // The data set is a member and goes with the fixture, so the global pointer must be put back
    // before that or it would dangle.
    void TearDown() override { huidigesetup = vorige_; }

    tvariabele* var(int i) { return d.variabelen->Items(i); }
    // The two-variable picker with no pair remembered, filled with the numeric variables.
    Ttweevarform& leegtweevar(int modus)
    {
        Ttweevarform& f = tweevarform();
        // The form remembers its last pair. Without this reset a role left by another test would
        // count as filled, and a double click would land in the other role. After vul the rows are
        // 0 Leeftijd, 1 Lengte and 2 Geslacht.
        f.zetpaar(nullptr, nullptr);
        f.modus = modus;
        tkeuzelijst l;
        d.vulvariabelenlijst(l, false, 0, typenumeriek);
        f.vul(l);
        return f;
    }

    tsetup d;
    tmeldingvanger vanger;

private:
    tsetup* vorige_ = nullptr;
};

namespace {

// Keeps the order of the rows, so comparing the result checks the sequence as well as the
// contents.
std::vector<std::string> teksten(const QListWidget* l)
{
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i)
        t.push_back(l->item(i)->text().toStdString());
    return t;
}

} // namespace

TEST_F(Kiezers, OneVariableIsFilledByTheTypeMask)
{
    Teenvarform& f = eenvarform();
    struct geval {
        uint16_t masker;
        std::vector<std::string> namen;
    };
    // The countable mask adds Hobby, the multipoint variable, to the numeric ones; text and memo
    // fit neither. Row 1 is Lengte in both lists, so one dialog action serves both cases.
    const geval gevallen[] = {
        {typenumeriek, {"Leeftijd", "Lengte", "Geslacht"}},
        {typetelbaar, {"Leeftijd", "Lengte", "Hobby", "Geslacht"}},
    };
    for (const auto& g : gevallen) {
        std::vector<std::string> gezien;
        bijdialoog([&](QDialog* dlg) {
            // The list is copied while the dialog is open and compared after vraag has returned.
            gezien = teksten(f.ListBox1);
            EXPECT_FALSE(f.OKBtn->isEnabled()) << "nothing selected yet";
            f.ListBox1->setCurrentRow(1);
            EXPECT_TRUE(f.OKBtn->isEnabled());
            EXPECT_EQ(f.Label1->text().toStdString(), "in meters");
            EXPECT_EQ(dlg->windowTitle().toStdString(), "Frequentie-tabel");
            f.OKBtn->click();
        });
        tvariabele* v = f.vraag("Frequentie-tabel", 510, g.masker, 2);
        EXPECT_EQ(gezien, g.namen);
        EXPECT_EQ(v, var(1));
        EXPECT_EQ(f.gekozen, var(1));
        EXPECT_EQ(f.HelpContext, 510);
        EXPECT_TRUE(var(1)->extremengeldig);
    }
    EXPECT_TRUE(vanger.teksten.empty());
}

TEST_F(Kiezers, OneCandidateIsTakenWithoutThePickerAndNoneIsRefused)
{
    Teenvarform& f = eenvarform();
    // No dialog is armed: a picker shown here would wait for ever.
    EXPECT_EQ(f.vraag("Dotplot", 370, soortreal, 1), var(1));
    EXPECT_EQ(f.gekozen, var(1));
    // The same mask gave three candidates in the test above, where the last argument was 2; with
    // 10 none of them qualifies in a data set of three records.
    EXPECT_EQ(f.vraag("Dotplot", 370, typenumeriek, 10), nullptr);
    EXPECT_EQ(vanger.teksten, std::vector<std::string>{"Geen geschikte variabelen"});
    EXPECT_EQ(f.gekozen, var(1)) << "a refused request keeps the last choice";
    // Cancel abandons and keeps it too.
    bijdialoog([&](QDialog*) { f.CancelBtn->click(); }, true);
    // Cancelling and having no candidates both return null, so a caller cannot tell them apart by
    // the result; the message appears just for the second.
    EXPECT_EQ(f.vraag("Boxplot", 200, typenumeriek, 1), nullptr);
    EXPECT_EQ(f.gekozen, var(1));
}

TEST_F(Kiezers, ManyVariablesMoveBetweenTheLists)
{
    Tveelvarform& f = veelvarform();
    f.DstList->clear();
    tkeuzelijst l;
    d.vulvariabelenlijst(l, false, 0, typetelbaar);
    f.vulbron(l);
    f.minimumaantal = 2;
    ASSERT_EQ(f.SrcList->count(), 4);
    for (int i = 0; i < 3; ++i)
        f.SrcList->item(i)->setSelected(true);
    // A selection arrives in reverse: rows Leeftijd, Lengte, Hobby become Hobby, Lengte, Leeftijd.
    // The row that remains is then selected by the form itself.
    f.IncludeBtnClick();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"Hobby", "Lengte", "Leeftijd"}));
    EXPECT_EQ(teksten(f.SrcList), (std::vector<std::string>{"Geslacht"}));
    EXPECT_TRUE(f.SrcList->item(0)->isSelected());
    // Moving everything back keeps the order of the chosen list and appends it after Geslacht, so
    // row 2 is now Lengte.
    f.ExcAllBtnClick();
    EXPECT_EQ(teksten(f.SrcList), (std::vector<std::string>{"Geslacht", "Hobby", "Lengte", "Leeftijd"}));
    EXPECT_FALSE(f.ExcludeBtn->isEnabled());
    // A move can leave a row selected, as seen above with Geslacht; without clearing, that row
    // would go along with the next one.
    f.SrcList->clearSelection();
    f.SrcList->item(2)->setSelected(true);
    f.IncludeBtnClick();
    EXPECT_FALSE(f.OKBtn->isEnabled()) << "one chosen, two needed";
    f.SrcList->clearSelection();
    f.SrcList->item(0)->setSelected(true);
    f.IncludeBtnClick();
    EXPECT_TRUE(f.OKBtn->isEnabled());
    // Unlike a selection, the whole list is appended in its own order: Hobby and Leeftijd follow
    // Lengte and Geslacht.
    f.IncAllBtnClick();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"Lengte", "Geslacht", "Hobby", "Leeftijd"}));
    // Alphabetical on, off again: sorted stays sorted; the data set's order comes back on request.
    f.Button4Click();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"Geslacht", "Hobby", "Leeftijd", "Lengte"}));
    f.Button4Click();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"Geslacht", "Hobby", "Leeftijd", "Lengte"}));
    f.button3Click();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"Leeftijd", "Lengte", "Hobby", "Geslacht"}));
    // The result follows the order of the chosen list, here that of the data set; var(3) is
    // missing because a text variable was never a candidate.
    EXPECT_EQ(f.gekozen(), (std::vector<tvariabele*>{var(0), var(1), var(2), var(4)}));
}

TEST_F(Kiezers, TwoVariablesInTheirRoles)
{
    Ttweevarform& f = leegtweevar(2);
    // The form is not shown here, so the texts that belong to the mode and the state of the labels
    // and buttons are brought up to date by hand.
    f.zetmodus();
    f.ververs();
    EXPECT_EQ(f.windowTitle().toStdString(), "Puntenwolk");
    EXPECT_EQ(f.Label6->text().toStdString(), "Horizontale variabele");
    EXPECT_EQ(f.Label7->text().toStdString(), "Verticale variabele");
    EXPECT_EQ(f.HelpContext, 1360);
    EXPECT_EQ(f.Label1->text().toStdString(), "<onbekend>");
    EXPECT_FALSE(f.OKBtn->isEnabled());
    // Double clicks fill the first empty role, never the same variable twice.
    f.ListBox1->setCurrentRow(1);
    f.ListBox1DblClick();
    EXPECT_EQ(f.variabele1, var(1));
    f.ListBox1DblClick();
    EXPECT_EQ(f.variabele2, nullptr);
    f.ListBox1->setCurrentRow(0);
    f.ListBox1DblClick();
    EXPECT_EQ(f.variabele2, var(0));
    EXPECT_TRUE(f.OKBtn->isEnabled());
    f.ListBox1->setCurrentRow(2);
    f.ListBox1DblClick();  // both filled: only a beep
    EXPECT_EQ(f.variabele1, var(1));
    EXPECT_EQ(f.variabele2, var(0));
    // The button puts any candidate in its role, also the other role's.
    f.ListBox1->setCurrentRow(1);
    // Both roles now hold Lengte: the check against using a variable twice applies to double
    // clicks, not to this button.
    f.SpeedButton2Click();
    EXPECT_EQ(f.variabele2, var(1));
    // A remembered variable that left the data set is unknown again.
    d.verwijdervariabele(var(0));
    f.variabele1 = nullptr;
    f.ververs();
    EXPECT_EQ(f.Label3->text().toStdString(), "<onbekend>");
    EXPECT_EQ(f.variabele2, nullptr);
    EXPECT_FALSE(f.OKBtn->isEnabled());
    EXPECT_TRUE(f.Label4->isHidden());
}

TEST_F(Kiezers, ARoleFilledBeforeCancelIsOfferedAgain)
{
    Ttweevarform& f = leegtweevar(5);
    bijdialoog([&](QDialog*) {
        f.ListBox1->setCurrentRow(2);
        f.IncludeBtnClick();
        f.CancelBtn->click();
    });
    // A role is stored at the click on its button, not at OK, so Geslacht from row 2 survives the
    // cancel. The list is not refilled before the second opening.
    EXPECT_NE(f.exec(), QDialog::Accepted);
    std::string titel, naam;
    bijdialoog([&](QDialog* dlg) {
        titel = dlg->windowTitle().toStdString();
        naam = f.Label1->text().toStdString();
        f.CancelBtn->click();
    });
    f.exec();
    EXPECT_EQ(titel, "Kendall's tau en Spearman's rho");
    EXPECT_EQ(naam, "Geslacht");
}

TEST_F(Kiezers, ItemsCanBeShownReadOnly)
{
    Tselmultiform& f = selmultiform();
    f.wis();
    // The numbers do not matter; their addresses serve as the distinct objects behind the items.
    int a = 1, b = 2, c = 3;
    f.voegbrontoe("A appel", &a);
    f.voegbrontoe("B peer", &b);
    f.voegkeuzetoe("C kers", &c);
    // Unblocked, the two include calls would fill the chosen list and the last call would empty
    // it, so finding just "C kers" shows that the moves had no effect.
    f.alleenlezen = true;
    f.SrcList->item(0)->setSelected(true);
    f.IncludeBtnClick();
    f.IncAllBtnClick();
    f.ExcAllBtnClick();
    EXPECT_EQ(teksten(f.DstList), std::vector<std::string>{"C kers"});
    f.alleenlezen = false;
    // The row selected before the blocked calls is still selected, so "A appel" moves without a
    // new selection and lands after "C kers".
    f.IncludeBtnClick();
    EXPECT_EQ(teksten(f.DstList), (std::vector<std::string>{"C kers", "A appel"}));
}

TEST_F(Kiezers, TheItemPickersHelpButtonOpensItsCallersTopic)
{
    std::vector<std::string> geopend;
    zetopenurlafhandelaar([&](const std::string& u) {
        geopend.push_back(u);
        return true;
    });
    Tselmultiform& f = selmultiform();
    f.HelpContext = 1065;
    f.BitBtn2->click();
    // The handler writes to a local list, so it is taken away before the ASSERT can end the test
    // early.
    zetopenurlafhandelaar(nullptr);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_NE(geopend[0].find("multipuntomzet.htm"), std::string::npos) << geopend[0];
}
