// What the tree and table windows show belongs to the input in force: a
// refused value changes no text shown, a changed value shows what a window
// set to it straight away shows, and an opened document shows what a window
// opened on it shows, whatever the window showed before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "modules/gedeeld/ui/labelbewerker.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/kansboom.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/vrijeboom.h"
#include "modules/trees/ui/freediagramform.h"
#include "modules/trees/ui/kansboomform.h"
#include "modules/trees/ui/rasterform.h"
#include "modules/trees/ui/simpsonform.h"
#include "modules/trees/ui/tabelboomform.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "output/ui/bestandskeuze.h"
#include "tests/beeldproef.h"
#include "tests/meldingvanger.h"

namespace {

// sendEvent handles the key before it returns, so the caller can compare texts straight away and
// the event may live on the stack.
void boombeeld_enter(QWidget* w)
{
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
}

QPoint boombeeld_midden(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

} // namespace

// Keeps the documents of the other tests apart from these.
class Boombeeld : public ::testing::Test {
protected:
    // The documents are globals that own their tree or table. Moving them out leaves each one
    // null, so a test starts without a document, and the originals wait in the fixture.
    void SetUp() override
    {
        oudeboom_ = std::move(huidigeboom);
        oudevrij_ = std::move(vrijeboom);
        oudraster_ = std::move(huidigraster);
        oudetabel_ = std::move(huidigekruistabel);
        oudpaar_ = std::move(huidigesimpmat);
    }
    void TearDown() override
    {
        // The choosers the tests install hold references to locals of the test body, which are
        // gone by now, so they are taken away first. Moving the old documents back then destroys
        // whatever the test left in the globals; its windows, also locals, were destroyed before
        // that.
        zetopenkiezer(nullptr);
        zetopslagkiezer(nullptr);
        huidigeboom = std::move(oudeboom_);
        vrijeboom = std::move(oudevrij_);
        huidigraster = std::move(oudraster_);
        huidigekruistabel = std::move(oudetabel_);
        huidigesimpmat = std::move(oudpaar_);
    }
    // A path in the fixture's own temporary folder, which is removed with the fixture, so files of
    // two tests never meet.
    std::string pad(const char* naam) const { return QDir(map_.path()).filePath(QString::fromUtf8(naam)).toStdString(); }
    template <class F>
    static std::unique_ptr<F> toon(std::unique_ptr<F> f)
    {
        // Each window gets the same state and size, so that two windows differ only by what was
        // done in them. The pending events are handled before the window is handed back, as the
        // tests read texts and click at once.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
        f->prepareform();
        f->show();
        QApplication::processEvents();
        return f;
    }

    QTemporaryDir map_;
    // Holds the answers to questions a window asks; a test fills antwoorden before the step that
    // brings up the question.
    tmeldingvanger meldingen;

private:
    std::unique_ptr<tboom> oudeboom_;
    std::unique_ptr<tfreeboom> oudevrij_;
    std::unique_ptr<tfrektabel> oudraster_;
    std::unique_ptr<tvulmat> oudetabel_;
    std::unique_ptr<tsimpmat> oudpaar_;
};

namespace {

// A regular tree with probabilities in percent, counts and the table: what
// most of its texts depend on.
void boombeeld_vol(Tkansboomform& f)
{
    // click() emits the clicked signal as a user's click does; setChecked() on the button would
    // not.
    f.LMDRadioGroup1->button(2)->click();
    f.CheckBox2->setChecked(true);
    f.CheckBox1->setChecked(true);
}

// Passes on what the window says about the click, so that a test can assert it before typing into
// Edit3.
bool boombeeld_klik(Tkansboomform& f, const TRect& vak)
{
    const QPoint p = boombeeld_midden(vak);
    return f.klik(p.x(), p.y());
}

} // namespace

TEST_F(Boombeeld, RegularTreeRefusedValuesChangeNothingShown)
{
    auto f = toon(std::make_unique<Tkansboomform>());
    boombeeld_vol(*f);
    weigerbeeld(*f);
    // On the drawing: a probability and an N that are refused.
    tboom& b = f->boom();
    // No number at all, a fraction and a negative number.
    for (const char* fout : {"abc", "1.5", "-1"}) {
        SCOPED_TRACE(fout);
        const auto voor = vensterteksten(*f);
        // Edit3 serves both boxes, the probability of the first branch and the N at the root. The
        // pointers lead into the tree itself, so the place is read at the time of each click.
        for (const TRect* vak : {&b.eerstetak(0).kansvak, &b.wortelvak}) {
            ASSERT_TRUE(boombeeld_klik(*f, *vak));
            f->Edit3->setText(QString::fromUtf8(fout));
            boombeeld_enter(f->Edit3);
            const auto na = vensterteksten(*f);
            EXPECT_TRUE(na == voor) << tekstverschil(voor, na);
        }
    }
}

TEST_F(Boombeeld, RegularTreeChangedValuesShowWhatAFreshWindowShows)
{
    auto f = toon(std::make_unique<Tkansboomform>());
    boombeeld_vol(*f);
    // An edit left open while the shape changes, and a shape too large on
    // the way.
    ASSERT_TRUE(boombeeld_klik(*f, f->boom().eerstetak(0).naamvak));
    // Typed but not confirmed with Enter; the shape changes while the edit is open, and "Rood"
    // must leave no trace in the texts compared at the end.
    f->Edit3->setText("Rood");
    // Three branches over six steps would give 3^6 = 729 end points, and the tree is then not
    // valid. The steps go down first, then the branches, and the shape ends at two by two, with
    // which the fresh window starts.
    f->SpinEdit2->setValue(3);
    f->SpinEdit1->setValue(6);
    ASSERT_FALSE(f->boom().geldig);
    f->SpinEdit1->setValue(4);
    f->SpinEdit2->setValue(2);
    f->SpinEdit1->setValue(2);
    // Off and on again: the table must come back as it is in a window where it was switched on
    // once.
    f->CheckBox1->setChecked(false);
    f->CheckBox1->setChecked(true);
    const auto gezien = vensterteksten(*f);
    f.reset(); // one regular tree at a time

    auto vers = toon(std::make_unique<Tkansboomform>());
    boombeeld_vol(*vers);
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
}

TEST_F(Boombeeld, RegularTreeOpenedShowsOnlyTheFile)
{
    // The file: three branches of two steps, no table, fractions.
    std::string naam = pad("drie.TRE");
    {
        auto g = toon(std::make_unique<Tkansboomform>());
        g->SpinEdit2->setValue(3);
        g->LMDRadioGroup1->button(1)->click();
        // Stands in for the save dialog and answers with the path in the temporary folder.
        zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(naam), 0}; });
        ASSERT_TRUE(g->bewaarboom());
    }
    auto f = toon(std::make_unique<Tkansboomform>());
    // The window is made to differ from the file wherever it can: percentages, counts, the table,
    // four steps and an N of 250 typed but not confirmed. None of it may show after loading.
    boombeeld_vol(*f);
    f->SpinEdit1->setValue(4);
    ASSERT_TRUE(boombeeld_klik(*f, f->boom().wortelvak));
    f->Edit3->setText("250");
    ASSERT_TRUE(f->laadboom(naam));
    const auto gezien = vensterteksten(*f);
    const QString titel = f->windowTitle();
    f.reset();

    auto vers = toon(std::make_unique<Tkansboomform>());
    ASSERT_TRUE(vers->laadboom(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
    EXPECT_EQ(titel, vers->windowTitle());
}

namespace {

// Follows child indexes down from the root: {1} is the root's second child, an empty path the root
// itself. The indexes are not checked, so vrijeboom must be set and the path must exist. The
// reference ends with the tree, so take it anew after a reset or a load.
tfreetak& boombeeld_kind(std::initializer_list<int> pad)
{
    tfreetak* t = vrijeboom->wortel.get();
    for (const int i : pad)
        t = t->kinderen[static_cast<size_t>(i)].get();
    return *t;
}

// Gives no result, unlike the click on the regular tree, so the tests assert isopen() on the edit
// instead.
void boombeeld_klik(TfreediagramForm& f, const TRect& vak) { f.muisneer(boombeeld_midden(vak), Qt::LeftButton, QPoint()); }

void boombeeld_escape(QWidget* w)
{
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
}

} // namespace

TEST_F(Boombeeld, FreeTreeRefusedValuesChangeNothingShown)
{
    auto f = toon(std::make_unique<TfreediagramForm>());
    f->LMDRadioGroup1->button(1)->click();
    f->CheckBox2->setChecked(true);
    f->CheckBox1->setChecked(true);
    // Draws with the new switches before the frames of the tree are used as places to click.
    f->tekenen();
    for (const char* fout : {"abc", "1.5", "-1"}) {
        SCOPED_TRACE(fout);
        const auto voor = vensterteksten(*f);
        boombeeld_klik(*f, boombeeld_kind({0}).kanskader);
        ASSERT_TRUE(f->Edit2->isopen());
        f->Edit2->setText(QString::fromUtf8(fout));
        boombeeld_enter(f->Edit2);
        // Enter offers the refused value; Escape then drops an edit that is still open, so the
        // texts are compared without half-finished input.
        boombeeld_escape(f->Edit2);
        // The number at the root goes through Edit1, while probabilities and names of branches go
        // through Edit2.
        boombeeld_klik(*f, vrijeboom->wortel->knoopkader);
        ASSERT_TRUE(f->Edit1->isopen());
        f->Edit1->setText(QString::fromUtf8(fout));
        boombeeld_enter(f->Edit1);
        boombeeld_escape(f->Edit1);
        const auto na = vensterteksten(*f);
        EXPECT_TRUE(na == voor) << tekstverschil(voor, na);
    }
}

TEST_F(Boombeeld, FreeTreeChangedSwitchesShowWhatAFreshWindowShows)
{
    auto f = toon(std::make_unique<TfreediagramForm>());
    f->LMDRadioGroup1->button(2)->click();
    f->CheckBox2->setChecked(true);
    f->CheckBox1->setChecked(true);
    boombeeld_klik(*f, boombeeld_kind({1}).naamkader);
    ASSERT_TRUE(f->Edit2->isopen());
    f->Edit2->setText("Half getypt");
    f->LMDRadioGroup1->button(0)->click();
    f->LMDRadioGroup1->button(1)->click();
    f->CheckBox1->setChecked(false);
    const auto gezien = vensterteksten(*f);
    f.reset();

    // The switch took what was typed, as leaving the edit does.
    vrijeboom.reset();
    auto vers = toon(std::make_unique<TfreediagramForm>());
    boombeeld_klik(*vers, boombeeld_kind({1}).naamkader);
    // Here the name is confirmed first and the switch comes after, so the expected texts do not
    // depend on the switch taking over typed text, which is what the first window tries out.
    vers->Edit2->setText("Half getypt");
    ASSERT_TRUE(vers->Edit2->pastoe());
    vers->LMDRadioGroup1->button(1)->click();
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
}

TEST_F(Boombeeld, FreeTreeOpenedShowsOnlyTheFile)
{
    const std::string naam = pad("keuze.tree");
    {
        auto g = toon(std::make_unique<TfreediagramForm>());
        g->LMDRadioGroup1->button(1)->click();
        // Set in the tree directly, without the edit, since only the saved file has to carry the
        // name.
        boombeeld_kind({0}).naam = "Bewaard";
        zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(naam), 0}; });
        ASSERT_TRUE(g->bewaarboom());
    }
    // The free tree lives in a global and not in the window. Emptying it keeps the tree just saved
    // from being what the next window starts with, which would hide a load that does nothing.
    vrijeboom.reset();
    auto f = toon(std::make_unique<TfreediagramForm>());
    f->LMDRadioGroup1->button(2)->click();
    f->CheckBox2->setChecked(true);
    f->CheckBox1->setChecked(true);
    boombeeld_klik(*f, vrijeboom->wortel->knoopkader);
    ASSERT_TRUE(f->Edit1->isopen());
    f->Edit1->setText("250");
    ASSERT_TRUE(f->laadboom(naam));
    const auto gezien = vensterteksten(*f);
    const QString titel = f->windowTitle();
    f.reset();

    vrijeboom.reset();
    auto vers = toon(std::make_unique<TfreediagramForm>());
    ASSERT_TRUE(vers->laadboom(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
    EXPECT_EQ(titel, vers->windowTitle());
}

TEST_F(Boombeeld, PopulationGridRefusedChangedAndOpened)
{
    auto f = toon(std::make_unique<TRasterform>());
    weigerbeeld(*f);
    // Rows and columns changed on the example, names typed.
    f->LMDSpinEdit1->setValue(20);
    f->LMDSpinEdit2->setValue(12);
    f->Editblauw->setText("Vis");
    const std::string naam = pad("klein.QXF");
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(naam), 0}; });
    {
        // The file: a new 4 by 3 grid with one name.
        huidigraster.reset();
        // The grid is a global too, so this one takes the place of the 20 by 12 grid while the
        // first window stays open with its own numbers and "Vis" still in its fields. Loading must
        // replace those as well.
        auto g = toon(std::make_unique<TRasterform>());
        g->LMDSpinEdit1->setValue(4);
        g->LMDSpinEdit2->setValue(3);
        g->SpeedButton4Click();
        g->Editgroen->setText("Gras");
        ASSERT_TRUE(g->bewaarraster());
    }
    ASSERT_TRUE(f->laadraster(naam));
    const auto gezien = vensterteksten(*f);
    const QString titel = f->windowTitle();
    f.reset();

    auto vers = toon(std::make_unique<TRasterform>());
    ASSERT_TRUE(vers->laadraster(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
    EXPECT_EQ(titel, vers->windowTitle());
}

TEST_F(Boombeeld, CrossTableOpenedShowsOnlyTheFile)
{
    // Declared before the windows and so destroyed after them: the point stays the decimal sign as
    // long as a window of this test exists.
    const kruistabelhulp::tpuntteken punt;
    const std::string naam = kruistabelhulp::fixture("versie1.crs");
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(naam); });
    huidigekruistabel.reset();
    auto f = toon(std::make_unique<Ttabelboomform>());
    // Percentages, the checks, the table turned and a count typed but not
    // yet confirmed.
    f->CheckBox4->setChecked(true);
    f->tabelwisselClick();
    // There and back again, so that the first choice is in force but has been left once.
    f->RadioGroup1->button(1)->click();
    f->RadioGroup1->button(0)->click();
    f->getypt(1, 1, "77");
    meldingen.antwoorden = {mrNo}; // the edited table is not saved
    f->SpeedButton5Click();
    // Proves that the file was really opened; if the old table had stayed, the comparison below
    // would say nothing about opening.
    ASSERT_EQ(huidigekruistabel->bestandsnaam, naam);
    const auto gezien = vensterteksten(*f);
    const QString titel = f->windowTitle();
    f.reset();

    // The fresh window must not start on the table that was just loaded. Its own table is not
    // edited, so no answer is set ready for it.
    huidigekruistabel.reset();
    auto vers = toon(std::make_unique<Ttabelboomform>());
    vers->SpeedButton5Click();
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
    EXPECT_EQ(titel, vers->windowTitle());
}

TEST_F(Boombeeld, TablePairOpenedShowsOnlyTheFile)
{
    const kruistabelhulp::tpuntteken punt;
    const std::string naam = std::string(QBX_TESTDATA "/simpson/nierstenen.par");
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(naam); });
    huidigesimpmat.reset();
    auto f = toon(std::make_unique<Tsimpsonform>());
    f->RadioGroup3->button(simpuitgesplitst)->click();
    f->getypt(1, 1, 1, "77");
    meldingen.antwoorden = {mrNo}; // the edited pair is not saved
    f->SpeedButton5Click();
    ASSERT_EQ(huidigesimpmat->bestandsnaam, naam);
    const auto gezien = vensterteksten(*f);
    const QString titel = f->windowTitle();
    f.reset();

    huidigesimpmat.reset();
    auto vers = toon(std::make_unique<Tsimpsonform>());
    // Opening a pair does not set this choice, so the fresh window gets the same one by hand
    // before its texts are compared.
    vers->RadioGroup3->button(simpuitgesplitst)->click();
    vers->SpeedButton5Click();
    EXPECT_TRUE(zelfdeteksten(gezien, *vers));
    EXPECT_EQ(titel, vers->windowTitle());
}
