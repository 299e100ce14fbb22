// Random-experiment definitions: the lab's defaults, files of every version
// against their hand-made layouts, refusals that leave the definition as it
// was, and saving that fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "tests/bestandsbytes.h"
#include "tests/meldingvanger.h"
#include "core/fileio.h"
#include "formula/simulatie.h"
#include "platform/taal.h"
#include "tests/platform/proefserver.h"

namespace {

const std::string map = std::string(QBX_TESTDATA) + "/sim/";


std::vector<uint8_t> bytesvan(const tsimulatie& d)
{
    MemoryStream s;
    d.schrijfstream(s);
    return s.alsvector();
}

using Meldingen = tmeldingvanger;

// A file that should read: no reason comes back.
std::unique_ptr<tsimulatie> laadgoed(const std::string& naam)
{
    std::string fout;
    auto d = tsimulatie::laad(naam, fout);
    EXPECT_EQ(fout, "") << naam;
    return d;
}

TEST(Simulatie, NieuweDefinitieIs274BytesEnLeestTerug)
{
    const tsimulatie nieuw;
    const auto b = bytesvan(nieuw);
    EXPECT_EQ(b, leesbytes(map + "nieuw.sim"));
    ASSERT_EQ(b.size(), 274u);

    auto terug = laadgoed(map + "nieuw.sim");
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->bestandsnaam, map + "nieuw.sim");
    EXPECT_EQ(terug->lijst, tstrings{"65;78;65.2"});
    EXPECT_EQ(terug->model, 1);
    EXPECT_EQ(terug->kanswild, 0.9L);
    // Only the low four bytes of 4.0's significand are stored, and they are zero.
    EXPECT_EQ(terug->aantalbinomiaal, 0);
    terug->aantalbinomiaal = 4;
    EXPECT_EQ(bytesvan(*terug), b);
}

// Each version read, then written: the version-6 file the generator laid out
// with the reader's defaults for what the old file lacks.
TEST(Simulatie, ElkeVersieLeestEnSchrijftAlsVersie6)
{
    for (const char* naam : {"versie-1.sim", "versie-2.sim", "versie-3.sim", "versie-4.sim", "versie-5-kort.sim",
                             "versie-5.sim", "versie-6.sim"}) {
        Meldingen m;
        auto d = laadgoed(map + naam);
        ASSERT_TRUE(d) << naam;
        EXPECT_TRUE(m.meldingen.empty()) << naam;
        EXPECT_EQ(bytesvan(*d), leesbytes(map + "als6/" + naam)) << naam;
        EXPECT_EQ(d->formules, (tstrings{"[gewicht\u00b2]/2", "sqrt([V1])"})) << naam;
    }
    EXPECT_EQ(leesbytes(map + "versie-6.sim"), leesbytes(map + "als6/versie-6.sim"));
}

TEST(Simulatie, VersiegrenzenGevenStandaardwaarden)
{
    auto v1 = laadgoed(map + "versie-1.sim");
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->lijst, tstrings{"73;85;89.2"});
    EXPECT_EQ(v1->lootjesmax, 10);
    EXPECT_EQ(v1->lootjesmin, 1);
    EXPECT_EQ(v1->getoondevariabele, 0);
    EXPECT_EQ(v1->intervallen, 0);
    EXPECT_EQ(v1->normalebenadering, 0);
    EXPECT_EQ(v1->gooikeer, 6);
    EXPECT_EQ(v1->hyperpopulatie, 40);

    // Version 4 is read as version 3: nothing after the number list.
    auto v4 = laadgoed(map + "versie-4.sim");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->lijst, (tstrings{"1;2;3", "4,5;6;caf\u00e9"}));
    EXPECT_EQ(v4->uniektot, 6);
    EXPECT_EQ(v4->reserve4, 10);
    EXPECT_EQ(v4->driehoekmax, 4);

    auto kort = laadgoed(map + "versie-5-kort.sim");
    auto lang = laadgoed(map + "versie-5.sim");
    ASSERT_TRUE(kort && lang);
    EXPECT_EQ(kort->uniektot, 10);
    EXPECT_EQ(kort->kanswild, 0.75L);
    EXPECT_EQ(kort->driehoekmin, 1);
    EXPECT_EQ(kort->hypersteekproef, 15);
    EXPECT_EQ(lang->driehoekmax, 9);
    EXPECT_EQ(lang->hypersteekproef, 10);
}

TEST(Simulatie, NieuwereVersieWaarschuwtEnLeestNiets)
{
    Meldingen m;
    std::string fout;
    EXPECT_EQ(tsimulatie::laad(map + "versie-7.sim", fout), nullptr);
    EXPECT_EQ(fout, "");
    ASSERT_EQ(m.meldingen.size(), 1u);
    EXPECT_EQ(m.meldingen[0].tekst, "File is made with a more recent version of quibex");
    EXPECT_EQ(m.meldingen[0].titel, "Waarschuwing");
    EXPECT_EQ(m.meldingen[0].type, mtWarning);

    tsimulatie d;
    d.formules = {"[V1]+1"};
    const auto voor = bytesvan(d);
    MemoryStream s(leesbytes(map + "versie-7.sim"));
    EXPECT_FALSE(d.leesstream(s));
    EXPECT_EQ(bytesvan(d), voor);
    EXPECT_EQ(m.meldingen.size(), 2u);
}

// Every prefix of a version-6 file is refused and leaves the definition as
// it was, except the one that ends where early version-5 files end.
TEST(Simulatie, AfgekapteBestandenWordenGeweigerd)
{
    const auto vol = leesbytes(map + "versie-6.sim");
    const size_t zonderstaart = vol.size() - 3 * 10 - 3 * 4;
    Meldingen m;
    tsimulatie d;
    d.formules = {"bewaard"};
    const auto voor = bytesvan(d);
    for (size_t n = 0; n < vol.size(); ++n) {
        MemoryStream s(vol.data(), n);
        tsimulatie kopie = d;
        const bool gelezen = kopie.leesstream(s);
        EXPECT_EQ(gelezen, n == zonderstaart) << n;
        if (!gelezen) {
            EXPECT_EQ(bytesvan(kopie), voor) << n;
        }
    }
    EXPECT_TRUE(m.meldingen.empty());
}

TEST(Simulatie, BeschadigdBestandMeldtEnGeeftNiets)
{
    auto vol = leesbytes(map + "versie-6.sim");
    auto metaantal = [&](size_t offset, std::vector<uint8_t> b, uint32_t aantal) {
        std::memcpy(b.data() + offset, &aantal, 4);
        return b;
    };
    std::vector<uint8_t> nan = vol;
    // mu (row 9) holds a quiet NaN.
    const size_t mu = 4 + 4 + (4 + 4 + 12 + 4 + 10) + 10 + 4 + 4 + 10 + 10;
    const uint8_t nanbytes[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    std::memcpy(nan.data() + mu, nanbytes, 10);
    const std::vector<std::vector<uint8_t>> gevallen = {
        metaantal(8, vol, 0x7fffffff),   // formula count far beyond the file
        metaantal(12, vol, 0x7ffffff0),  // a formula length beyond the file
        metaantal(0, vol, 0),            // version 0
        metaantal(0, vol, 0xffffffff),   // version -1
        nan,
    };
    QTemporaryDir tmp;
    const std::string pad = tmp.filePath("kapot.sim").toStdString();
    for (const auto& b : gevallen) {
        Meldingen m;
        MemoryStream uit(b);
        schrijfbestand(pad, uit);
        std::string fout;
        EXPECT_EQ(tsimulatie::laad(pad, fout), nullptr);
        EXPECT_EQ(fout, "Het bestand " + pad + " is beschadigd of is geen toevalsexperiment; het is niet gelezen");
        EXPECT_TRUE(m.meldingen.empty());
    }
}

TEST(Simulatie, OntbrekendBestandEnLegeNaam)
{
    Meldingen m;
    std::string fout = "oud";
    EXPECT_EQ(tsimulatie::laad("", fout), nullptr);
    EXPECT_EQ(fout, "");
    EXPECT_EQ(tsimulatie::laad(map + "bestaatniet.sim", fout), nullptr);
    EXPECT_NE(fout.find("bestaatniet.sim"), std::string::npos);
    EXPECT_TRUE(m.meldingen.empty());
}

TEST(Simulatie, BewarenDatMisluktZegtHet)
{
    QTemporaryDir tmp;
    const std::string pad = tmp.filePath("proef.sim").toStdString();
    tsimulatie d;
    ASSERT_TRUE(d.bewaar(pad));
    const auto eerst = leesbytes(pad);

    Meldingen m;
    // A list line longer than its 16-bit length can hold: nothing is written.
    tsimulatie te_lang;
    te_lang.lijst = {std::string(40000, '1')};
    EXPECT_FALSE(te_lang.bewaar(pad));
    EXPECT_EQ(leesbytes(pad), eerst);
    // A folder that does not exist.
    EXPECT_FALSE(d.bewaar(tmp.filePath("geen/map/proef.sim").toStdString()));
    ASSERT_EQ(m.meldingen.size(), 2u);
    for (const auto& x : m.meldingen) {
        EXPECT_NE(x.tekst.find("is niet bewaard"), std::string::npos);
        EXPECT_EQ(x.type, mtError);
    }
}

TEST(Simulatie, LezenVanAdres)
{
    const auto b = leesbytes(map + "versie-6.sim");
    tproefserver server;
    server.antwoorden["/proef.sim"] =
        tproefserver::antwoord(200, QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
    server.antwoorden["/weg.sim"] = tproefserver::antwoord(404, "<html>niet gevonden</html>");

    std::string fout;
    auto d = tsimulatie::laadurl(server.adres("/proef.sim"), fout);
    ASSERT_TRUE(d) << fout;
    EXPECT_EQ(bytesvan(*d), b);
    // An address given as a file name is downloaded too.
    EXPECT_TRUE(laadgoed(server.adres("/proef.sim")));

    Meldingen m;
    EXPECT_EQ(tsimulatie::laadurl(server.adres("/weg.sim"), fout), nullptr);
    EXPECT_FALSE(fout.empty());
    EXPECT_TRUE(m.meldingen.empty());
}

} // namespace
