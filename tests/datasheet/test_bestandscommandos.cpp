/*
 * Writes small data sets to a temporary directory or serves them from a test server, reads them
 * back with leesdatabestand, and appends one data set to another with koppel. The helpers make
 * predictable data, turn it into file bytes and store those bytes, so a test can also cut them
 * short. Reading is judged by outcome, message and paths, joining by the records that end up on
 * each side.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/fileio.h"
#include "datasheet/bestandscommandos.h"
#include "platform/download.h"
#include "tests/core/datasetbouwer.h"
#include "tests/platform/proefserver.h"

namespace {

// The QByteArray copies the bytes, so the result stays valid after the stream is gone.
QByteArray databytes(tsetup& d)
{
    MemoryStream s;
    d.schrijf(s);
    return QByteArray(reinterpret_cast<const char*>(s.bytes().data()), static_cast<qsizetype>(s.size()));
}

// Variables are named v1, v2 and so on. Record r holds r, r + 0.5 or "t" followed by r, depending
// on the type, so a value tells which record it came from.
std::unique_ptr<tsetup> klein(const std::vector<uint16_t>& soorten, int records)
{
    auto d = std::make_unique<tsetup>();
    int i = 0;
    for (const uint16_t s : soorten)
        bouwer::voegtoe(*d, "v" + std::to_string(++i), s);
    for (int r = 0; r < records; ++r) {
        tpersoon* p = d->voegrecordtoe();
        for (const auto& v : d->variabelen->items())
            if (v->soort == soortgeheel)
                p->zetint(bouwer::o(v.get()), r);
            else if (v->soort == soortreal)
                p->zetreal(bouwer::o(v.get()), r + 0.5L);
            else if (v->soort == soorttekst)
                p->zettekst(bouwer::o(v.get()), "t" + std::to_string(r));
    }
    return d;
}

void schrijf(const std::string& naam, const QByteArray& b)
{
    MemoryStream s(std::vector<uint8_t>(b.begin(), b.end()));
    schrijfbestand(naam, s);
}

} // namespace

TEST(Bestandscommandos, ReadingGivesTheDataSetOrNothing)
{
    QTemporaryDir map;
    const std::string goed = map.filePath("goed.qbx").toStdString();
    const std::string stuk = map.filePath("stuk.qbx").toStdString();
    auto d = klein({soortgeheel, soorttekst}, 3);
    const QByteArray b = databytes(*d);
    schrijf(goed, b);
    // The first half of a good file: the start is genuine, but the data stops too early.
    schrijf(stuk, b.left(b.size() / 2));

    tgelezenbestand g = leesdatabestand(goed);
    ASSERT_EQ(g.uitkomst, tgelezenbestand::gelukt);
    EXPECT_EQ(g.setup->personen->Count(), 3);
    EXPECT_EQ(g.setup->bestandsnaam, "goed.qbx");
    EXPECT_EQ(g.setup->pad, volledigpad(goed));
    EXPECT_EQ(bewaarpad(*g.setup), volledigpad(goed));
    EXPECT_TRUE(g.melding.empty());

    // Nothing of a damaged file comes back: the caller keeps what it has.
    g = leesdatabestand(stuk);
    EXPECT_EQ(g.uitkomst, tgelezenbestand::beschadigd);
    EXPECT_EQ(g.setup, nullptr);
    EXPECT_EQ(g.melding, "Het bestand " + stuk + " is beschadigd en is niet gelezen.");

    // This path was not written, which must give a different outcome from a damaged file.
    g = leesdatabestand(map.filePath("weg.qbx").toStdString());
    EXPECT_EQ(g.uitkomst, tgelezenbestand::onleesbaar);
    EXPECT_EQ(g.setup, nullptr);
    EXPECT_FALSE(g.melding.empty());
}

TEST(Bestandscommandos, AFileFromAnAddressHasNoPathToSaveTo)
{
    tproefserver server;
    auto d = klein({soortreal}, 2);
    server.antwoorden["/data/proef.qbx"] = tproefserver::antwoord(200, databytes(*d));
    zetdownloadgrenzen(3000, 0);
    tgelezenbestand g = leesdatabestand(server.adres("/data/proef.qbx"));
    // Reset before the ASSERT: a failing ASSERT leaves the test at once and would keep these
    // limits in force for later tests.
    zetdownloadgrenzen(0, 0);
    ASSERT_EQ(g.uitkomst, tgelezenbestand::gelukt) << g.melding;
    EXPECT_EQ(g.setup->bestandsnaam, "proef.qbx");
    EXPECT_EQ(g.setup->pad, server.adres("/data/proef.qbx"));
    // The address is kept in pad, yet it must not be offered as a place to save.
    EXPECT_TRUE(bewaarpad(*g.setup).empty());
    EXPECT_EQ(g.setup->personen->Count(), 2);
}

TEST(Bestandscommandos, JoiningNeedsTheSameTypesPositionByPosition)
{
    auto doel = klein({soortgeheel, soorttekst}, 3);
    // Cleared so that the check after the join proves that koppel set it.
    doel->gewijzigd = false;
    auto zelf = klein({soortgeheel, soorttekst}, 3);
    zelf->variabelen->Items(0)->naam = "anders";  // names are not compared
    std::string melding;
    ASSERT_TRUE(koppel(*doel, *zelf, melding));
    ASSERT_EQ(doel->personen->Count(), 6);
    EXPECT_EQ(zelf->personen->Count(), 0);
    // The records are moved, not copied. Index 5 is the third appended record (5 - 3 = 2), hence
    // "t2".
    EXPECT_EQ(*doel->personen->Items(5)->geeftekst(bouwer::o(doel->variabelen->Items(1))), "t2");
    // A moved record must refer to the variable list of its new owner, since the old list goes
    // away with zelf.
    EXPECT_EQ(doel->personen->Items(4)->variabelen, doel->variabelen.get());
    EXPECT_TRUE(doel->gewijzigd) << "appended records are a change";

    auto minder = klein({soortgeheel}, 1);
    EXPECT_FALSE(koppel(*doel, *minder, melding));
    EXPECT_EQ(melding, "Het aantal variabelen is niet gelijk");
    auto ander = klein({soortgeheel, soortreal}, 1);
    EXPECT_FALSE(koppel(*doel, *ander, melding));
    EXPECT_EQ(melding, "Variabele v2 zijn niet gelijk");
    // Both refusals left the two sides as they were: still 6 records, and the one record stays in
    // ander.
    EXPECT_EQ(doel->personen->Count(), 6);
    EXPECT_EQ(ander->personen->Count(), 1);
}
