// Dialogs of the data sheet that are made once and kept: between two
// openings the sheet may free every variable (a new variable rebuilds them
// all from copies, a deleted one is gone), so what a dialog remembers is
// found again by name, and nothing of the data set is held while it is closed.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

#include "datasheet/hercodeer.h"
#include "datasheet/ui/hercodeerform.h"
#include "datasheet/ui/lanceerhulp.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

// Ages 5, 15, 25 and an empty group column.
std::unique_ptr<tsetup> leeftijdenset()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* leeftijd = bouwer::voegtoe(*d, "leeftijd", soortgeheel);
    bouwer::voegtoe(*d, "groep", soortgeheel);
    for (int x : {5, 15, 25})
        d->voegrecordtoe()->zetint(bouwer::o(leeftijd), x);
    return d;
}

int lijstplek(const QComboBox* lijst, const char* naam)
{
    return lijst->findText(QString::fromUtf8(naam));
}

tvariabele* setvariabele(const std::string& naam)
{
    const int i = huidigesetup->variabelen->zoekvariabele(naam);
    return i >= 0 && i < huidigesetup->variabelen->Count() ? huidigesetup->variabelen->Items(i) : nullptr;
}

int32_t groep(int record)
{
    return huidigesetup->personen->Items(record)->geefint(bouwer::o(setvariabele("groep")));
}

} // namespace

class Bewaardedialogen : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        Thercodeform& f = hercodeform();  // kept from other tests
        f.bronnaam.clear();
        f.doelnaam.clear();
        f.regels.clear();
    }
    // One recode use: source "leeftijd", target "groep", rule "< 10 → 1", then cancelled.
    void hercodeereenregel()
    {
        bijdialoog([](QDialog* d) {
            auto* f = dynamic_cast<Thercodeform*>(d);
            ASSERT_NE(f, nullptr);
            f->ComboBox1->setCurrentIndex(lijstplek(f->ComboBox1, "leeftijd"));
            f->ComboBox1Change();
            f->ComboBox2->setCurrentIndex(lijstplek(f->ComboBox2, "groep"));
            f->ComboBox2Change();
            f->ComboBox3->setCurrentIndex(relkleiner);
            f->Edit1->setText(QStringLiteral("10"));
            f->Edit2->setText(QStringLiteral("1"));
            f->Button1Click();
            ASSERT_EQ(f->regels.size(), 1u);
            f->reject();
        }, true);
        Hercoderen1Click(*blad);
    }
};

// A variable made between two openings rebuilds every variable: source,
// target and rule are found again by name and apply to the new objects.
TEST_F(Bewaardedialogen, HercoderenVindtBronEnDoelNaEenNieuweVariabeleTerug)
{
    open(leeftijdenset());
    hercodeereenregel();
    Thercodeform& f = hercodeform();
    EXPECT_EQ(f.ComboBox1->count(), 0);  // closed: it lists nothing of the data set
    EXPECT_EQ(f.bron, nullptr);

    huidigesetup->vervangvariabele(nullptr, std::make_unique<tvariabele>("extra", soortreal), -2);
    bijdialoog([](QDialog* d) {
        auto* f = dynamic_cast<Thercodeform*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ComboBox1->currentText(), "leeftijd");
        EXPECT_EQ(f->ComboBox2->currentText(), "groep");
        EXPECT_EQ(f->bron, setvariabele("leeftijd"));
        ASSERT_EQ(f->regels.size(), 1u);
        EXPECT_FALSE(f->DrawGrid2->item(0, 1)->text().isEmpty());
        EXPECT_TRUE(f->OKBtn->isEnabled());
        f->OKBtn->click();
    }, true);
    Hercoderen1Click(*blad);
    // 5 < 10 becomes 1; the others keep the source value.
    EXPECT_EQ(groep(0), 1);
    EXPECT_EQ(groep(1), 15);
    EXPECT_EQ(groep(2), 25);
}

// A deleted source is forgotten with the rules, also when a new variable
// of another name takes the freed place in memory.
TEST_F(Bewaardedialogen, HercoderenVergeetEenVerwijderdeBron)
{
    open(leeftijdenset());
    hercodeereenregel();
    huidigesetup->verwijdervariabele(setvariabele("leeftijd"));
    bouwer::voegtoe(*huidigesetup, "lengte", soortgeheel);
    bijdialoog([](QDialog* d) {
        auto* f = dynamic_cast<Thercodeform*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->bron, nullptr);
        EXPECT_TRUE(f->regels.empty());
        EXPECT_FALSE(f->OKBtn->isEnabled());
        f->reject();
    }, true);
    Hercoderen1Click(*blad);
}

// Another file forgets the choice even where its variables bear the same names.
TEST_F(Bewaardedialogen, HercoderenVergeetDeKeuzeInEenAnderBestand)
{
    auto eerste = leeftijdenset();
    eerste->bestandsnaam = "klas1.qbx";
    open(std::move(eerste));
    hercodeereenregel();
    huidigesetup->bestandsnaam = "klas2.qbx";  // as after opening another file
    bijdialoog([](QDialog* d) {
        auto* f = dynamic_cast<Thercodeform*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
        EXPECT_TRUE(f->regels.empty());
        f->reject();
    }, true);
    Hercoderen1Click(*blad);
}

// The picker of several variables is refilled with new candidates while
// its chosen list is still to be cleared (the statistics window does so):
// what the last use chose must not be there to read once the sheet has
// freed those variables.
TEST_F(Bewaardedialogen, VeelvarkiezerHoudtNaSluitenGeenVariabelen)
{
    auto d = std::make_unique<tsetup>();
    for (const char* naam : {"a", "b", "c"})
        bouwer::voegtoe(*d, naam, soortreal)->commentaar = std::string("over ") + naam;
    open(std::move(d));
    tkeuzelijst kandidaten;
    huidigesetup->vulvariabelenlijst(kandidaten, false, 0, typenumeriek);
    lanceerveelvar("Kentallen", 210, kandidaten, 1);
    Tveelvarform& f = veelvarform();
    bijdialoog([&](QDialog*) {
        f.SrcList->setCurrentRow(2);  // "c", with its comment under the list
        f.IncludeBtnClick();
        f.OKBtn->click();
    }, true);
    EXPECT_EQ(lanceertoonveelvar(), std::vector<tvariabele*>{setvariabele("c")});
    EXPECT_EQ(f.SrcList->count() + f.DstList->count(), 0);
    EXPECT_TRUE(f.Label2->text().isEmpty());

    huidigesetup->verwijdervariabele(setvariabele("c"));
    huidigesetup->vervangvariabele(nullptr, std::make_unique<tvariabele>("extra", soortreal), -2);
    huidigesetup->vulvariabelenlijst(kandidaten, false, 0, typenumeriek);
    f.vulbron(kandidaten);
    EXPECT_EQ(f.DstList->count(), 0);
    EXPECT_EQ(f.SrcList->count(), 3);
    EXPECT_TRUE(f.Label2->text().isEmpty());
}

// The pair picker keeps the last pair by name: found again in the variables
// of now after a rebuild, forgotten when deleted or in another file; its
// list, reopened without a refill, lists the variables of now.
TEST_F(Bewaardedialogen, TweevarkiezerVindtHetVorigePaarOpNaamTerug)
{
    auto d = std::make_unique<tsetup>();
    d->bestandsnaam = "klas1.qbx";
    for (const char* naam : {"a", "b", "c"})
        bouwer::voegtoe(*d, naam, soortreal);
    open(std::move(d));
    Ttweevarform& f = tweevarform();
    f.zetpaar(nullptr, nullptr);
    f.modus = 2;
    tkeuzelijst kandidaten;
    huidigesetup->vulvariabelenlijst(kandidaten, false, 0, typenumeriek);
    f.vul(kandidaten);
    bijdialoog([&](QDialog*) {
        f.ListBox1->setCurrentRow(0);
        f.IncludeBtnClick();
        f.ListBox1->setCurrentRow(1);
        f.SpeedButton2Click();
        f.OKBtn->click();
    }, true);
    ASSERT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(f.variabele1, setvariabele("a"));
    EXPECT_EQ(f.ListBox1->count(), 0) << "closed, it lists nothing of the data set";

    struct tstap {
        const char* wat;
        std::function<void()> wijzig;
        bool hervul;  // a launch refills the list; the two-group windows reopen it as it was
        const char* rol1;
        const char* rol2;
        int kandidaten;
    };
    const tstap stappen[] = {
        {"a new variable rebuilds all",
         [] { huidigesetup->vervangvariabele(nullptr, std::make_unique<tvariabele>("extra", soortreal), -2); }, false,
         "a", "b", 3},
        {"role 1 deleted", [] { huidigesetup->verwijdervariabele(setvariabele("a")); }, true, "<onbekend>", "b", 3},
        {"another file", [] { huidigesetup->bestandsnaam = "klas2.qbx"; }, false, "<onbekend>", "<onbekend>", 0},
    };
    for (const tstap& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        stap.wijzig();
        if (stap.hervul) {
            huidigesetup->vulvariabelenlijst(kandidaten, false, 0, typenumeriek);
            f.vul(kandidaten);
        }
        bijdialoog([&](QDialog*) {
            EXPECT_EQ(f.Label1->text().toStdString(), stap.rol1);
            EXPECT_EQ(f.Label3->text().toStdString(), stap.rol2);
            EXPECT_EQ(f.ListBox1->count(), stap.kandidaten);
            if (f.variabele1) {
                EXPECT_EQ(f.variabele1, setvariabele("a"));
            }
            EXPECT_EQ(f.variabele2, setvariabele(stap.rol2));
            f.reject();
        }, true);
        f.exec();
    }
}
