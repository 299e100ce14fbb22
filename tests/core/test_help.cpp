/*
 * Checks how a help topic number becomes a web address and what happens when that address is
 * opened. The fixture swaps the opener for a recorder, so the tests can compare addresses without
 * a browser. The last test removes that recorder and uses a trial launcher instead. The settings
 * involved are process-wide, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>

#include "core/help.h"
#include "platform/openurl.h"
#include "platform/taal.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefstarter.h"

namespace {
class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("QUIBEX_HELP_URL");
        zethelpbasisadres("");
        // Returning true reports the page as opened, so toonhelp sees a success.
        zetopenurlafhandelaar([this](const std::string& u) {
            geopend.push_back(u);
            return true;
        });
    }
    void TearDown() override
    {
        // The handlers capture this fixture or a test's local variables, so they must be gone
        // before a later call could reach dead objects.
        zetopenurlafhandelaar(nullptr);
        zetmeldingafhandelaar(nullptr);
        zethelpbasisadres("");
        unsetenv("QUIBEX_HELP_URL");
    }
    std::vector<std::string> geopend;
};

std::string paginavan(int id)
{
    for (const auto& o : helptabel())
        if (o.id == id)
            return o.pagina;
    return "";
}

TEST_F(Help, TableHas133UniqueTopics)
{
    const auto t = helptabel();
    // Stops the test on a wrong size, because t[132] is indexed below.
    ASSERT_EQ(t.size(), 133u);
    std::set<int> ids;
    std::set<std::string> paginas;
    for (const auto& o : t) {
        ids.insert(o.id);
        paginas.insert(o.pagina);
        EXPECT_GE(o.id, 1);
        EXPECT_LE(o.id, 1900);
        for (const char* c = o.pagina; *c; ++c)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(*c)) || *c == '_' || std::isdigit(*c)) << o.pagina;
    }
    // A set drops duplicates: one repeated number among 133 topics would leave 132 here.
    EXPECT_EQ(ids.size(), 133u);
    EXPECT_EQ(paginas.size(), 133u);

    // Order and contents at a few places, the unsorted 315/308 pair among them.
    EXPECT_EQ(t[0].id, 1);
    EXPECT_STREQ(t[0].pagina, "algemeen");
    EXPECT_EQ(t[22].id, 315);
    EXPECT_STREQ(t[22].pagina, "dataplot");
    EXPECT_EQ(t[23].id, 308);
    EXPECT_STREQ(t[23].pagina, "dancing");
    EXPECT_EQ(t[132].id, 1900);
    EXPECT_STREQ(t[132].pagina, "ztoets");
    EXPECT_EQ(paginavan(250), "cournot_duopoly");
    EXPECT_EQ(paginavan(506), "enqmaak");
    EXPECT_EQ(paginavan(1020), "lorentzkromme");
    EXPECT_EQ(paginavan(1210), "onafhanklijkesteekproeven");
    EXPECT_EQ(paginavan(1405), "randomisation");
    EXPECT_EQ(paginavan(1750), "verwijdernietgeselecteerderecords");
}

TEST_F(Help, KnownTopicOpensItsPageUnknownDoesNothing)
{
    toonhelp(1);
    const std::string verwacht = "https://help.quibex.nl/htmlplusquibexned/index.html?algemeen.htm";
    EXPECT_EQ(geopend, std::vector<std::string>{verwacht});
    EXPECT_EQ(laatstehelpadres(), verwacht);

    // Neither number has a topic, so the count stays at 1 and the last address is still that of
    // topic 1.
    toonhelp(2);
    toonhelp(-1);
    EXPECT_EQ(geopend.size(), 1u);
    EXPECT_EQ(laatstehelpadres(), verwacht);
}

TEST_F(Help, BaseAddressFromSettingOrEnvironment)
{
    // The trailing slash is dropped, so joining the page path does not give a double one.
    setenv("QUIBEX_HELP_URL", "http://localhost:8080/", 1);
    EXPECT_EQ(helpbasisadres(), "http://localhost:8080");
    toonhelp(1900);
    EXPECT_EQ(laatstehelpadres(), "http://localhost:8080/htmlplusquibexned/index.html?ztoets.htm");

    // An address set in the program wins over the environment variable, which in turn wins over
    // the built-in address.
    zethelpbasisadres("https://intranet.school.nl");
    EXPECT_EQ(helpbasisadres(), "https://intranet.school.nl");
    zethelpbasisadres("");
    EXPECT_EQ(helpbasisadres(), "http://localhost:8080");
    unsetenv("QUIBEX_HELP_URL");
    EXPECT_EQ(helpbasisadres(), "https://help.quibex.nl");
}

TEST_F(Help, PageThatCannotOpenIsReported)
{
    zetopenurlafhandelaar([](const std::string&) { return false; });
    std::string melding;
    zetmeldingafhandelaar([&](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons) {
        melding = t;
        return mrOk;
    });
    toonhelp(10);
    EXPECT_NE(melding.find("index.html?anova.htm"), std::string::npos) << melding;

    // An address that is no web address is never handed on.
    zetopenurlafhandelaar([this](const std::string& u) {
        geopend.push_back(u);
        return true;
    });
    zethelpbasisadres("file:///etc");
    toonhelp(1);
    // The refusing handler recorded nothing for topic 10, so any entry here would have to come
    // from toonhelp(1).
    EXPECT_TRUE(geopend.empty());
}

// The launcher starts, but finds no browser: the user still learns the
// address; with a browser nothing is said.
TEST_F(Help, ABrowserThatCannotBeFoundIsSaidWithTheAddress)
{
    // Without a handler toonhelp takes the real route through the launcher.
    zetopenurlafhandelaar(nullptr);
    const std::string adres = "https://help.quibex.nl/htmlplusquibexned/index.html?filter.htm";
    {
        tmeldingvanger vanger;
        tproefstarter starter(3);
        toonhelp(505);
        EXPECT_EQ(starter.argument(), adres);
        // The message comes after toonhelp returns, so the wait keeps events running. ASSERT
        // guards the reads of meldingen[0].
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vanger.meldingen.empty(); }, 5000));
        EXPECT_NE(vanger.meldingen[0].tekst.find("geen webbrowser"), std::string::npos);
        EXPECT_NE(vanger.meldingen[0].tekst.find(adres), std::string::npos);
    }
    {
        tmeldingvanger vanger;
        tproefstarter starter(0);
        toonhelp(505);
        EXPECT_EQ(starter.argument(), adres);
        // Silence can only be shown by letting the full 300 ms run out.
        EXPECT_FALSE(QTest::qWaitFor([&] { return !vanger.meldingen.empty(); }, 300));
        EXPECT_TRUE(vanger.meldingen.empty());
    }
}

} // namespace
