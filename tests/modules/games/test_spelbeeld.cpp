// What the decision-tree, game-tree and Markov windows show belongs to the
// document in force: after a step display, a solved game or a run, an opened
// file shows what a window opened straight on it shows, and a matrix cell
// changed after a run leaves no vector of the old matrix on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <memory>
#include <string>

#include "core/toeval.h"
#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/games/markov/markov.h"
#include "modules/games/ui/decisiontree/beslisform.h"
#include "modules/games/ui/gametree/spelform.h"
#include "modules/games/ui/markov/markovform.h"
#include "output/ui/bestandskeuze.h"
#include "platform/drawgrid.h"
#include "tests/beeldproef.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"

namespace {

// Adjacent string literals are joined at compile time, so QBX_TESTDATA must expand to a string
// literal. For "beslis" and "versie1.dt" the result is the test data directory followed by
// /beslis/versie1.dt.
std::string spelbeeld_fixture(const char* map, const char* naam)
{
    std::string pad = QBX_TESTDATA "/";
    pad += map;
    pad += "/";
    pad += naam;
    return pad;
}

// Both windows of a comparison pass through here, so they are read at the same normal state and
// 1200 x 760 size. The pending show and resize events are handled before the caller goes on.
template <class F>
void spelbeeld_toon(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1200, 760);
    f.show();
    QApplication::processEvents();
}

} // namespace

// The first window leaves a step display by opening a file, the second opens the same file
// straight away. Their texts and titles must agree.
TEST(Spelbeeld, DecisionTreeOpenedDuringTheStepDisplayShowsOnlyTheFile)
{
    // The tree in force is a global: it is set aside here and put back at the end, after both
    // windows are gone.
    auto oud = std::move(beslis::huidigeboom);
    tmeldingvanger meldingen;
    const std::string naam = spelbeeld_fixture("beslis", "versie1.dt");
    // Stands in for the file dialog, so SpeedButton5Click gets this name without a user. The
    // lambda refers to the local naam, so it is removed again before the test ends.
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(naam); });
    std::multiset<std::string> gezien;
    QString titel;
    {
        TbeslisForm f;
        f.prepareform();
        spelbeeld_toon(f);
        f.toon[0]->setChecked(false);
        f.BitBtn2->click();
        f.BitBtn5->click();
        f.BitBtn5->click();
        f.SpeedButton5Click();
        // Taken while the window still exists, because the comparison comes after its destruction.
        gezien = vensterteksten(f);
        titel = f.windowTitle();
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.BitBtn14->isEnabled());
    }
    // Without this the second window would start with the tree the first one loaded.
    beslis::huidigeboom.reset();
    {
        TbeslisForm vers;
        vers.prepareform();
        spelbeeld_toon(vers);
        vers.SpeedButton5Click();
        EXPECT_TRUE(zelfdeteksten(gezien, vers));
        EXPECT_EQ(titel, vers.windowTitle());
    }
    zetopenkiezer(nullptr);
    beslis::huidigeboom = std::move(oud);
}

TEST(Spelbeeld, GameSetOpenedAfterSolvingShowsOnlyTheFile)
{
    auto oud = std::move(spelboom::spelen);
    // A plain pointer beside the owning spelen: moving the set away does not change it, so it is
    // saved and cleared separately.
    tgamesboom* oudhuidig = spelboom::huidigeboom;
    spelboom::huidigeboom = nullptr;
    tmeldingvanger meldingen;
    const std::string naam = spelbeeld_fixture("spelboom", "versie3.games");
    std::multiset<std::string> gezien;
    QString titel;
    {
        TgamesForm f;
        f.prepareform();
        spelbeeld_toon(f);
        f.BitBtn2Click(); // backward induction, stepped back once
        f.BitBtn4Click();
        ASSERT_TRUE(f.openbestand(naam));
        gezien = vensterteksten(f);
        titel = f.windowTitle();
    }
    // Both globals are emptied, so the second window starts as the first did and no pointer to a
    // destroyed game remains.
    spelboom::spelen.reset();
    spelboom::huidigeboom = nullptr;
    {
        TgamesForm vers;
        vers.prepareform();
        spelbeeld_toon(vers);
        ASSERT_TRUE(vers.openbestand(naam));
        EXPECT_TRUE(zelfdeteksten(gezien, vers));
        EXPECT_EQ(titel, vers.windowTitle());
    }
    spelboom::spelen = std::move(oud);
    spelboom::huidigeboom = oudhuidig;
}

namespace {

// Holds a Markov window on emptied globals. The member oud takes the existing matrices before the
// constructor body creates the window, and the destructor gives them back, also when an ASSERT
// leaves the test early.
struct tspelbeeldmarkov {
    std::unique_ptr<varsmarkov::tmatricen> oud = std::move(varsmarkov::matricen);
    ttesttikbron* timer = nullptr;
    std::unique_ptr<Tmarkovform> f;
    tspelbeeldmarkov()
    {
        varsmarkov::huidigematrix = nullptr;
        auto t = std::make_unique<ttesttikbron>();
        timer = t.get();
        f = std::make_unique<Tmarkovform>(nullptr, std::move(t));
        spelbeeld_toon(*f);
        f->prepareform();
        QApplication::processEvents();
    }
    ~tspelbeeldmarkov()
    {
        // The window goes first, while its own matrices are still in place. Left to the member
        // destruction, it would go only after the old ones had returned.
        f.reset();
        varsmarkov::matricen = std::move(oud);
        varsmarkov::huidigematrix = nullptr;
    }
    // Five steps of the run, then Stop: the vectors V0 to V5 stay.
    void loop()
    {
        // Start and the four clicks below together make the five steps.
        f->loper.StartbuttonClick();
        for (int i = 0; i < 4; ++i)
            f->loper.onderbrbuttonClick();
        f->loper.StopbuttonClick();
        // One column besides the vectors: 1 + 6 for V0 to V5.
        ASSERT_EQ(f->DrawGrid3->ColCount(), 7);
    }
};

} // namespace

TEST(Spelbeeld, MarkovOpenedAfterARunShowsOnlyTheFile)
{
    const tvastzaad vast(7);
    tmeldingvanger meldingen;
    const std::string naam = spelbeeld_fixture("markov", "versie3.mrk");
    std::multiset<std::string> gezien;
    QString titel;
    {
        tspelbeeldmarkov m;
        m.loop();
        ASSERT_TRUE(m.f->openbestand(naam));
        gezien = vensterteksten(*m.f);
        titel = m.f->windowTitle();
    }
    // Starts the random numbers again from 7, so those used by the first window and its run do not
    // shift what the second one gets.
    const tvastzaad opnieuw(7);
    tspelbeeldmarkov vers;
    ASSERT_TRUE(vers.f->openbestand(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *vers.f));
    EXPECT_EQ(titel, vers.f->windowTitle());
}

// The vectors of a run belong to the matrix they were computed from: a cell
// changed afterwards leaves only the start vector of the new matrix.
TEST(Spelbeeld, MarkovCellChangedAfterARunShowsOnlyTheNewMatrix)
{
    const tvastzaad vast(7);
    tmeldingvanger meldingen;
    std::multiset<std::string> gezien;
    {
        tspelbeeldmarkov m;
        m.loop();
        m.f->zetmatrixtekst(1, 3, "0,4");
        // Down from 7 to 1 + 1: the column besides the vectors and the start vector.
        EXPECT_EQ(m.f->DrawGrid3->ColCount(), 2);
        gezien = vensterteksten(*m.f);
    }
    const tvastzaad opnieuw(7);
    tspelbeeldmarkov vers;
    // The same edit in a window that never ran gives the texts to compare with.
    vers.f->zetmatrixtekst(1, 3, "0,4");
    EXPECT_TRUE(zelfdeteksten(gezien, *vers.f));
}
