// Distribution sets: the exact bytes of a new set, a set of three read back
// field by field, refusals that leave the set as it was, and saving that fails.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "tests/bestandsbytes.h"
#include "tests/meldingvanger.h"
#include "core/fileio.h"
#include "formula/functielijst.h"
#include "platform/taal.h"
#include "tests/platform/proefserver.h"

namespace {

// Goes through schrijfstream into memory, so a test can compare the bytes themselves and also
// notice a difference that verwachtgelijk does not look for.
std::vector<uint8_t> bytesvan(const tfunctielijst& l)
{
    MemoryStream s;
    l.schrijfstream(s);
    return s.alsvector();
}


using Meldingen = tmeldingvanger;

// geheel3 is 7 in each distribution made here, so a reader that skipped that field and left it
// zero would fail the round trip.
std::unique_ptr<tverdeling> verdeling(int32_t soort, int32_t kleur, int32_t g1, int32_t g2, ext r1, ext r2, ext r3,
                                      uint8_t gevuld)
{
    auto v = std::make_unique<tverdeling>();
    v->soort = soort;
    v->kleur = kleur;
    v->geheel1 = g1;
    v->geheel2 = g2;
    v->geheel3 = 7;
    v->reeel1 = r1;
    v->reeel2 = r2;
    v->reeel3 = r3;
    v->gevuld = gevuld;
    return v;
}

// The six bounds all differ and none is zero, so swapping or skipping one while reading would
// show. 1.1 has no exact binary form and only comes back equal if its full precision is stored.
tfunctielijst drieverdelingen()
{
    tfunctielijst l;
    l.stap = 0.5L;
    l.eerstestreep = -2;
    l.xmin = -4;
    l.xmax = 6;
    l.reserve = 1;
    l.ymax = 1.1L;
    l.Add(verdeling(0, 255, 0, 0, 0, 1, 0, 0));
    l.Add(verdeling(1, 65280, 10, 0, 0.5L, 0, 0, 1));
    l.Add(verdeling(8, 16711680, 3, 12, 0, 0, 0.25L, 0));
    return l;
}

void verwachtgelijk(const tverdeling& a, const tverdeling& b)
{
    EXPECT_EQ(a.soort, b.soort);
    EXPECT_EQ(a.kleur, b.kleur);
    EXPECT_EQ(a.geheel1, b.geheel1);
    EXPECT_EQ(a.geheel2, b.geheel2);
    EXPECT_EQ(a.geheel3, b.geheel3);
    EXPECT_EQ(a.reeel1, b.reeel1);
    EXPECT_EQ(a.reeel2, b.reeel2);
    EXPECT_EQ(a.reeel3, b.reeel3);
    EXPECT_EQ(a.gevuld, b.gevuld);
}

TEST(Functielijst, NieuweSetIs64Bytes)
{
    // 80-bit images of 1e100, -3 and 3, from exact rational rounding.
    const std::vector<uint8_t> mis = {0x58, 0xe7, 0x1b, 0xa6, 0x2c, 0x69, 0x4d, 0x92, 0x4b, 0x41};
    // Low byte first: eight bytes of significand, then two of sign and exponent. 3 is 1.5 times 2,
    // so the top two bits of the significand are set (0xC0) and the exponent is 16383 + 1 =
    // 0x4000; the sign bit turns that into 0xC000 for -3.
    const std::vector<uint8_t> min3 = {0, 0, 0, 0, 0, 0, 0, 0xc0, 0x00, 0xc0};
    const std::vector<uint8_t> plus3 = {0, 0, 0, 0, 0, 0, 0, 0xc0, 0x00, 0x40};
    std::vector<uint8_t> verwacht;
    for (const auto* d : {&mis, &mis, &min3, &plus3})
        verwacht.insert(verwacht.end(), d->begin(), d->end());
    verwacht.insert(verwacht.end(), 10, 0);
    verwacht.insert(verwacht.end(), mis.begin(), mis.end());
    // The count of distributions. Six reals of 10 bytes come before it, so it stands at offset 60
    // and ends the 64 bytes.
    verwacht.insert(verwacht.end(), 4, 0);
    EXPECT_EQ(bytesvan(tfunctielijst()), verwacht);
}

TEST(Functielijst, DrieVerdelingenLezenTerug)
{
    const tfunctielijst l = drieverdelingen();
    QTemporaryDir tmp;
    const std::string pad = tmp.filePath("drie.dst").toStdString();
    ASSERT_TRUE(l.bewaar(pad));
    const auto b = leesbytes(pad);
    // A record is five 32-bit integers (20 bytes), three 10-byte reals (30) and the single byte
    // gevuld: 51 bytes, which makes 64 + 153 = 217 for the file.
    EXPECT_EQ(b.size(), 64u + 3 * 51);

    std::string fout;
    auto terug = tfunctielijst::laad(pad, fout);
    ASSERT_TRUE(terug);
    EXPECT_TRUE(fout.empty());
    EXPECT_EQ(terug->stap, 0.5L);
    EXPECT_EQ(terug->eerstestreep, -2);
    EXPECT_EQ(terug->xmin, -4);
    EXPECT_EQ(terug->xmax, 6);
    EXPECT_EQ(terug->reserve, 1);
    EXPECT_EQ(terug->ymax, 1.1L);
    ASSERT_EQ(terug->Count(), 3);
    for (int i = 0; i < 3; ++i)
        verwachtgelijk(*terug->Items(i), *l.Items(i));
    // Writing the set again must give the same file, which also covers the layout and not just the
    // values compared above.
    EXPECT_EQ(bytesvan(*terug), b);
}

// A count the rest of the file cannot hold, a real that is no number, or a
// file that ends inside the bounds: a message, and the caller's set stays.
TEST(Functielijst, BeschadigdeSetWordtGeweigerd)
{
    const auto goed = bytesvan(drieverdelingen());
    // Only the count changes; the 153 bytes of records stay. A count of 4 would need 204 bytes,
    // and 0x7fffffff times 51 does not fit in 32 bits, so a size check has to be made in a wider
    // type.
    auto metaantal = [&](int32_t aantal) {
        auto b = goed;
        std::memcpy(b.data() + 60, &aantal, 4);
        return b;
    };
    // The 70-byte file of a count of 2 with six bytes of records.
    std::vector<uint8_t> zeventig(goed.begin(), goed.begin() + 70);
    const int32_t twee = 2;
    std::memcpy(zeventig.data() + 60, &twee, 4);
    auto nanrecord = goed;
    // An exponent of all ones (0x7FFF) with the top two significand bits set is a quiet NaN.
    const uint8_t nan[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    std::memcpy(nanrecord.data() + 64 + 51 + 30, nan, 10); // reeel2 of the second record
    auto nangrens = goed;
    // Offset 20 is the third real, xmin.
    std::memcpy(nangrens.data() + 20, nan, 10);

    // The cut at 63 bytes loses the last byte of the count, and the final case has no bytes at
    // all.
    const std::vector<std::vector<uint8_t>> gevallen = {
        zeventig, metaantal(4), metaantal(0x7fffffff), nanrecord, nangrens,
        std::vector<uint8_t>(goed.begin(), goed.begin() + 63), {}};
    QTemporaryDir tmp;
    const std::string pad = tmp.filePath("kapot.dst").toStdString();
    for (const auto& b : gevallen) {
        tfunctielijst l = drieverdelingen();
        MemoryStream s(b);
        EXPECT_FALSE(l.leesstream(s));
        // A refused read may change nothing. In nanrecord the bounds and the first record are
        // still good, so values must not reach the set before the whole input has been accepted.
        EXPECT_EQ(bytesvan(l), goed);

        Meldingen m;
        schrijfbestand(pad, MemoryStream(b));
        std::string fout;
        EXPECT_EQ(tfunctielijst::laad(pad, fout), nullptr);
        EXPECT_EQ(fout, "Het bestand " + pad + " is beschadigd of is geen verdelingenbestand; het is niet gelezen");
        // laad hands the reason back in fout and shows no message itself; that is left to the
        // caller.
        EXPECT_TRUE(m.teksten.empty());
    }
}

// A count below zero is accepted and read as zero, unlike a count that is too large.
TEST(Functielijst, NegatiefAantalLeestGeenVerdelingen)
{
    auto b = bytesvan(tfunctielijst());
    const int32_t min5 = -5;
    std::memcpy(b.data() + 60, &min5, 4);
    tfunctielijst l = drieverdelingen();
    MemoryStream s(b);
    ASSERT_TRUE(l.leesstream(s));
    EXPECT_EQ(l.Count(), 0);
    // The read replaces the whole set: the three distributions are gone and xmin went from -4 to
    // the -3 of a new set.
    EXPECT_EQ(l.xmin, -3);
}

TEST(Functielijst, OntbrekendBestandEnLegeNaam)
{
    Meldingen m;
    std::string fout;
    // An empty name gives no set and no reason either, so a null result does not imply that fout
    // has text.
    EXPECT_EQ(tfunctielijst::laad("", fout), nullptr);
    EXPECT_TRUE(fout.empty());
    EXPECT_EQ(tfunctielijst::laad("/bestaat/niet.dst", fout), nullptr);
    EXPECT_NE(fout.find("/bestaat/niet.dst"), std::string::npos);
    EXPECT_TRUE(m.teksten.empty());
}

TEST(Functielijst, BewarenDatMisluktZegtHet)
{
    QTemporaryDir tmp;
    Meldingen m;
    // Saving has no fout parameter: a failure returns false and shows one message, which the
    // catcher must already be in place to receive.
    EXPECT_FALSE(drieverdelingen().bewaar(tmp.filePath("geen/map/x.dst").toStdString()));
    ASSERT_EQ(m.teksten.size(), 1u);
    EXPECT_NE(m.teksten[0].find("is niet bewaard"), std::string::npos);
}

TEST(Functielijst, LezenVanAdresOokInHoofdletters)
{
    const auto b = bytesvan(drieverdelingen());
    tproefserver server;
    server.antwoorden["/drie.dst"] =
        tproefserver::antwoord(200, QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
    server.antwoorden["/weg.dst"] = tproefserver::antwoord(404, "<html>niet gevonden</html>");
    std::string adres = server.adres("/drie.dst");
    // The scheme is recognised in capitals too; otherwise the address would be taken for a file
    // name.
    adres.replace(0, 4, "HTTP");
    std::string fout;
    auto l = tfunctielijst::laad(adres, fout);
    ASSERT_TRUE(l);
    EXPECT_TRUE(fout.empty());
    EXPECT_EQ(bytesvan(*l), b);

    Meldingen m;
    // The 404 comes with a page as its body, which must end as a reason in fout and not as a set.
    EXPECT_EQ(tfunctielijst::laad(server.adres("/weg.dst"), fout), nullptr);
    EXPECT_FALSE(fout.empty());
    EXPECT_TRUE(m.teksten.empty());
}

} // namespace
