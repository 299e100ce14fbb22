// Dialogs of the data sheet that are made once and kept: between two
// openings the sheet may free every variable (a new variable rebuilds them
// all from copies, a deleted one is gone), so what a dialog remembers is
// found again by name, and nothing of the data set is held while it is closed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "datasheet/hercodeer.h"
#include "datasheet/ui/hercodeerform.h"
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
