// The ".tre" and ".tree" documents named at start-up, from a file and from
// an address.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "modules/trees/kansboom.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/vrijeboom.h"
#include "shell/base/startdocument.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefserver.h"

namespace {

// Stores trees in a temporary folder or serves them from a local test server, has
// leesstartdocument read them back, and checks what ends up in the globals huidigeboom and
// vrijeboom. Those globals and the readers set by koppelbomen are shared by the whole process, so
// the fixture moves the old trees aside, starts each test with both pointers null, and puts
// everything back afterwards. Messages from refused documents collect in meldingen.
class Boomkoppeling : public ::testing::Test {
protected:
    void SetUp() override
    {
        oudeboom_ = std::move(huidigeboom);
        oudevrij_ = std::move(vrijeboom);
        koppelbomen();
    }
    void TearDown() override
    {
        registreerdocumentlezer(".tre", nullptr);
        registreerdocumentlezer(".tree", nullptr);
        huidigeboom = std::move(oudeboom_);
        vrijeboom = std::move(oudevrij_);
    }
    std::string schrijf(const std::string& naam, const MemoryStream& s)
    {
        const std::string pad = QDir(map_.path()).filePath(QString::fromStdString(naam)).toStdString();
        schrijfbestand(pad, s);
        return pad;
    }
    QTemporaryDir map_;
    tmeldingvanger meldingen;

private:
    std::unique_ptr<tboom> oudeboom_;
    std::unique_ptr<tfreeboom> oudevrij_;
};

QByteArray alsbytes(const MemoryStream& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

TEST_F(Boomkoppeling, RegelmatigeBoomUitBestand)
{
    tboom b;
    b.stappen = 3;
    b.bouw();
    const std::string pad = schrijf("a.TRE", b.alsstream());
    EXPECT_TRUE(leesstartdocument(".tre", pad, false));
    ASSERT_TRUE(huidigeboom);
    EXPECT_EQ(huidigeboom->stappen, 3);
    EXPECT_EQ(huidigeboom->bestandsnaam, pad);
    // The address is kept because the refused file below must leave this very object in place, not
    // an equal copy.
    tboom* gelezen = huidigeboom.get();

    MemoryStream kapot = b.alsstream();
    kapot.bytes().resize(40);
    // The result is true even though the cut file is refused, so true does not mean that a tree
    // was read; the message tells that.
    EXPECT_TRUE(leesstartdocument(".tre", schrijf("kapot.tre", kapot), false));
    EXPECT_EQ(huidigeboom.get(), gelezen);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("beschadigd"), std::string::npos);
}

TEST_F(Boomkoppeling, VrijeBoomAlleenZolangErGeenIs)
{
    tfreeboom b;
    b.maakstandaard(2, 2);
    b.wortel->kinderen[0]->naam = "Eerste";
    const std::string een = schrijf("b.tree", b.alsstream());
    b.wortel->kinderen[0]->naam = "Tweede";
    const std::string twee = schrijf("c.tree", b.alsstream());
    EXPECT_TRUE(leesstartdocument(".tree", een, false));
    ASSERT_TRUE(vrijeboom);
    EXPECT_EQ(vrijeboom->wortel->kinderen[0]->naam, "Eerste");
    // A second document also gives true, but the tree already present stays and no message
    // appears.
    EXPECT_TRUE(leesstartdocument(".tree", twee, false));
    EXPECT_EQ(vrijeboom->wortel->kinderen[0]->naam, "Eerste");
    EXPECT_TRUE(meldingen.teksten.empty());
}

TEST_F(Boomkoppeling, DocumentenVanEenAdres)
{
    tproefserver server;
    tboom r;
    tfreeboom v;
    v.maakstandaard(2, 2);
    server.antwoorden["/a.tre"] = tproefserver::antwoord(200, alsbytes(r.alsstream()));
    server.antwoorden["/b.tree"] = tproefserver::antwoord(200, alsbytes(v.alsstream()));
    server.antwoorden["/kapot.tree"] = tproefserver::antwoord(200, "kapot");
    // Two kinds of failure: "kapot" arrives with status 200 but is no tree, while the 404 fails in
    // the transfer. Each adds one message.
    server.antwoorden["/weg.tre"] = tproefserver::antwoord(404, "");

    // The failures come first, while both globals are still null; a free tree already present
    // would also keep "/b.tree" from being taken.
    EXPECT_TRUE(leesstartdocument(".tre", server.adres("/weg.tre"), true));
    EXPECT_FALSE(huidigeboom);
    EXPECT_TRUE(leesstartdocument(".tree", server.adres("/kapot.tree"), true));
    EXPECT_FALSE(vrijeboom);
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_TRUE(leesstartdocument(".tre", server.adres("/a.tre"), true));
    ASSERT_TRUE(huidigeboom);
    EXPECT_EQ(huidigeboom->bestandsnaam, server.adres("/a.tre"));
    EXPECT_TRUE(leesstartdocument(".tree", server.adres("/b.tree"), true));
    ASSERT_TRUE(vrijeboom);
    EXPECT_EQ(vrijeboom->wortel->kinderen[1]->naam, "Tom");
    EXPECT_NE(server.adres("/a.tre").find("127.0.0.1"), std::string::npos);
}

} // namespace
