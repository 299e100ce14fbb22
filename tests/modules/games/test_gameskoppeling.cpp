// The ".dt" document named at start-up, from a file and from an address,
// and module 6012 registered.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/ui/gameskoppeling.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "tests/meldingvanger.h"
#include "tests/platform/proefserver.h"

namespace {

class Gameskoppeling : public ::testing::Test {
protected:
    void SetUp() override
    {
        oud_ = std::move(beslis::huidigeboom);
        koppelgames();
    }
    void TearDown() override
    {
        registreerdocumentlezer(".dt", nullptr);
        beslis::huidigeboom = std::move(oud_);
    }
    QTemporaryDir map_;
    tmeldingvanger meldingen;

private:
    std::unique_ptr<tbeslisboom> oud_;
};

std::string gameskoppeling_fixture(const char* naam)
{
    std::string pad = QBX_TESTDATA "/beslis/";
    pad += naam;
    return pad;
}

QByteArray gameskoppeling_bytes(const char* naam)
{
    const MemoryStream s = leesbestand(gameskoppeling_fixture(naam));
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

} // namespace

TEST_F(Gameskoppeling, BeslisboomUitBestand)
{
    EXPECT_EQ(geregistreerdestarter(6012), &startbeslis);
    EXPECT_TRUE(documentlezerbestaat(".DT"));
    EXPECT_TRUE(leesstartdocument(".dt", gameskoppeling_fixture("kapot_nan.dt"), false));
    EXPECT_FALSE(beslis::huidigeboom);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("beschadigd"), std::string::npos);
    EXPECT_TRUE(leesstartdocument(".dt", gameskoppeling_fixture("voorbeeld.dt"), false));
    ASSERT_TRUE(beslis::huidigeboom);
    EXPECT_EQ(beslis::huidigeboom->wortel->takken[0]->naam, "Bouwen");
    EXPECT_EQ(beslis::huidigeboom->bestandsnaam, gameskoppeling_fixture("voorbeeld.dt"));
}

TEST_F(Gameskoppeling, BeslisboomVanEenAdres)
{
    tproefserver server;
    server.antwoorden["/boom.dt"] = tproefserver::antwoord(200, gameskoppeling_bytes("versie1.dt"));
    server.antwoorden["/kapot.dt"] = tproefserver::antwoord(200, "kapot");
    server.antwoorden["/weg.dt"] = tproefserver::antwoord(404, "");
    EXPECT_TRUE(leesstartdocument(".dt", server.adres("/weg.dt"), true));
    EXPECT_TRUE(leesstartdocument(".dt", server.adres("/kapot.dt"), true));
    EXPECT_FALSE(beslis::huidigeboom);
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_TRUE(leesstartdocument(".dt", server.adres("/boom.dt"), true));
    ASSERT_TRUE(beslis::huidigeboom);
    EXPECT_EQ(beslis::huidigeboom->bestandsnaam, server.adres("/boom.dt"));
    EXPECT_EQ(beslis::huidigeboom->wortel->emv, 55);
    EXPECT_NE(server.adres("/boom.dt").find("127.0.0.1"), std::string::npos);
}
