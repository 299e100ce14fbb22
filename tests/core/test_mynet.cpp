/*
 * Checks how a web address is told from other text and how a download ends up in a memory stream.
 * Two tests work on strings alone; the fixture adds a test server with one good page and one 404.
 * isurl and urlbereikbaar may rewrite the string passed in, so the tests compare that argument as
 * well as the result.
 */
#include <gtest/gtest.h>

#include "core/mynet.h"
#include "platform/download.h"
#include "tests/platform/proefserver.h"

TEST(Mynet, IsurlTurnsBackslashesOnlyForAddresses)
{
    struct geval {
        std::string tekst;
        bool url;
        std::string daarna;
    };
    // An accepted scheme keeps its case and has its backslashes turned; a refused text, such as
    // ftp or one slash after the colon, must come back unchanged.
    const geval gevallen[] = {
        {"HTTP:\\\\Server\\map\\proef.qbx", true, "HTTP://Server/map/proef.qbx"},
        {"HTTPS:\\\\server\\a.ini", true, "HTTPS://server/a.ini"},
        {"https://server/map\\b.qbx", true, "https://server/map/b.qbx"},
        {"http://server/a.qbx", true, "http://server/a.qbx"},
        {"ftp://server\\a.qbx", false, "ftp://server\\a.qbx"},
        {"C:\\data\\proef.qbx", false, "C:\\data\\proef.qbx"},
        {"http:/server\\a", false, "http:/server\\a"},
        {"http", false, "http"},
        {"", false, ""},
    };
    for (const auto& g : gevallen) {
        std::string t = g.tekst;
        EXPECT_EQ(isurl(t), g.url) << g.tekst;
        EXPECT_EQ(t, g.daarna);
    }
}

TEST(Mynet, IshttpadresNeedsForwardSlashes)
{
    EXPECT_TRUE(ishttpadres("http://a/b"));
    EXPECT_TRUE(ishttpadres("HTTPS://A/B"));
    EXPECT_FALSE(ishttpadres("http:\\\\a\\b"));
    EXPECT_FALSE(ishttpadres("https:/a"));
    EXPECT_FALSE(ishttpadres("ftp://a/b"));
    EXPECT_FALSE(ishttpadres(""));
}

namespace {
class MynetServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.antwoorden["/kort"] = tproefserver::antwoord(200, "abc");
        s.antwoorden["/weg"] = tproefserver::antwoord(404, "<html>Niet gevonden</html>");
        zetdownloadgrenzen(2000, 0);
    }
    void TearDown() override { zetdownloadgrenzen(0, 0); }
    tproefserver s;
};

TEST_F(MynetServer, DownloadReplacesTheStreamAndRewinds)
{
    MemoryStream m(std::vector<uint8_t>(10, 'x'));
    // Ten old bytes and a position halfway would show up if the download appended or wrote at the
    // current position.
    m.seek(5);
    ASSERT_TRUE(downloadurl(s.adres("/kort"), m));
    EXPECT_EQ(m.alsvector(), (std::vector<uint8_t>{'a', 'b', 'c'})); // nothing of the old content left
    EXPECT_EQ(m.position(), 0u);

    std::string fout;
    // A 404 is a failure: the stream ends up empty, without the server's error page.
    m.seek(2);
    EXPECT_FALSE(downloadurl(s.adres("/weg"), m, &fout));
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.position(), 0u);
    EXPECT_FALSE(fout.empty());
}

TEST_F(MynetServer, ReachableAddresses)
{
    std::string t = s.adres("/kort");
    // With the slashes turned, the call must repair the address in place before it can reach the
    // page.
    t.replace(t.find("//"), 2, "\\\\");
    EXPECT_TRUE(urlbereikbaar(t));
    EXPECT_EQ(t, s.adres("/kort"));

    t = s.adres("/weg");
    EXPECT_FALSE(urlbereikbaar(t));
    t = "C:\\map\\quibex.ini";
    EXPECT_FALSE(urlbereikbaar(t));
    EXPECT_EQ(t, "C:\\map\\quibex.ini");
}

} // namespace
