// The ".dt" document: fixtures written by tests/data/beslis/maakfixtures.py
// read, valued and written again to the same bytes; damaged files refused
// with the tree left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "core/fileio.h"
#include "modules/games/decisiontree/beslisboom.h"
#include "platform/taal.h"

namespace {

std::string beslisfixture(const std::string& naam)
{
    std::string pad = QBX_TESTDATA "/beslis/";
    pad += naam;
    return pad;
}

auto beslisbytes(const std::string& naam) { return leesbestand(beslisfixture(naam)).bytes(); }

} // namespace

TEST(Beslisbestand, VersieTweeTerugNaarDezelfdeBytes)
{
    for (const char* naam : {"voorbeeld.dt", "reserve.dt"}) {
        std::string fout;
        auto b = tbeslisboom::laad(beslisfixture(naam), fout);
        ASSERT_TRUE(b) << fout;
        EXPECT_EQ(b->alsstream().bytes(), beslisbytes(naam)) << naam;
    }
    std::string fout;
    auto b = tbeslisboom::laad(beslisfixture("voorbeeld.dt"), fout);
    // Values as the fixture script worked them out: 1/2*100 + 1/4*(-20) + 1/4*40 = 55 > 10.
    const tbeslistak& w = *b->wortel;
    EXPECT_EQ(w.emv, 55);
    EXPECT_EQ(w.beste, 0);
    EXPECT_EQ(w.takken[1]->emv, 10);
    EXPECT_EQ(w.x, 40);
    EXPECT_EQ(w.y, 120);
    EXPECT_EQ(w.takken[0]->takken[2]->kleur, 0x008000u);
    EXPECT_EQ(w.takken[0]->takken[0]->kanstekst, "1/2");
    EXPECT_TRUE(w.geldig);
    EXPECT_FALSE(b->alleenpayoff);
    EXPECT_EQ(b->bestandsnaam, beslisfixture("voorbeeld.dt"));
}

TEST(Beslisbestand, VersieEenWordtVersieTwee)
{
    std::string fout;
    auto b = tbeslisboom::laad(beslisfixture("versie1.dt"), fout);
    ASSERT_TRUE(b) << fout;
    EXPECT_FALSE(b->alleenpayoff);
    EXPECT_EQ(b->alsstream().bytes(), beslisbytes("voorbeeld.dt"));
}

TEST(Beslisbestand, BeschadigdBlijftWeg)
{
    for (const char* naam : {"kapot_telling.dt", "kapot_kort.dt", "kapot_nan.dt", "kapot_diep.dt", "kapot_tekst.dt"}) {
        tbeslisboom b;
        b.maakboom(3, false, 2);
        b.bereken();
        const auto voor = b.alsstream().bytes();
        MemoryStream s = leesbestand(beslisfixture(naam));
        EXPECT_ANY_THROW(b.lees(s)) << naam;
        EXPECT_EQ(b.alsstream().bytes(), voor) << naam;
        std::string fout;
        MemoryStream t = leesbestand(beslisfixture(naam));
        EXPECT_FALSE(tbeslisboom::leesdocument(t, naam, fout)) << naam;
        EXPECT_NE(fout.find("is beschadigd"), std::string::npos);
    }
    std::string fout;
    EXPECT_FALSE(tbeslisboom::laad("/bestaat/niet.dt", fout));
    EXPECT_FALSE(fout.empty());
}

TEST(Beslisbestand, BewarenEnTerug)
{
    const auto map = std::filesystem::temp_directory_path() / ("beslis_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string naam = (map / "boom.dt").string();
    tbeslisboom b;
    b.maakboom(3, false, 2);
    b.zetnaam(*b.wortel->takken[0], std::string(400, 'e'));  // kept to what a short string holds
    b.bereken();
    ASSERT_TRUE(b.bewaar(naam));
    EXPECT_EQ(b.bestandsnaam, naam);
    std::string fout;
    auto terug = tbeslisboom::laad(naam, fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->wortel->takken[0]->naam, std::string(beslismaxtekst, 'e'));
    EXPECT_EQ(terug->alsstream().bytes(), b.alsstream().bytes());

    // A save that fails says so and keeps the name the tree had.
    std::vector<std::string> meldingen;
    zetmeldingafhandelaar([&](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons) {
        meldingen.push_back(t);
        return 1;
    });
    EXPECT_FALSE(b.bewaar((map / "geen" / "map" / "boom.dt").string()));
    zetmeldingafhandelaar(nullptr);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("niet bewaard"), std::string::npos);
    EXPECT_EQ(b.bestandsnaam, naam);
    std::filesystem::remove_all(map);
}

// Two costs near the top of the reals add up past it; the values that overflow
// are saved as missing, so the saved tree opens again.
TEST(Beslisbestand, OverlopendeWaardenOpenenWeer)
{
    tbeslisboom b;
    b.maakboom(3, false, 2);
    for (auto& k : b.wortel->takken)
        for (auto& kk : k->takken)
            ASSERT_TRUE(b.zetkosten(*kk, "1e4932"));
    ASSERT_TRUE(b.zetkosten(*b.wortel->takken[0], "1e4932"));
    b.bereken();
    ASSERT_FALSE(std::isfinite(b.wortel->takken[0]->takken[0]->emv));
    MemoryStream s = b.alsstream();
    s.seek(0);
    tbeslisboom terug;
    ASSERT_NO_THROW(terug.lees(s));
    EXPECT_EQ(terug.alsstream().bytes(), b.alsstream().bytes());
}

