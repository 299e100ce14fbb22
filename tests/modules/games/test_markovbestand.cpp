// The ".mrk" document: fixtures written by tests/data/markov/maakfixtures.py
// read and written again to the same bytes; older versions, a later version
// and damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "core/fileio.h"
#include "core/documentlezer.h"
#include "modules/games/markov/markov.h"
#include "platform/taal.h"

using namespace varsmarkov;

namespace {

// QBX_TESTDATA has to be a string literal: the compiler joins it with "/markov/" before the
// std::string is added.
std::string mb_fixture(const std::string& naam) { return QBX_TESTDATA "/markov/" + naam; }
auto mb_bytes(const std::string& naam) { return leesbestand(mb_fixture(naam)).bytes(); }

// Copies the four bytes because p need not be aligned for an int32_t. There is no bounds check, so
// the caller keeps p + 4 within the buffer.
int32_t mb_i32(const tbytes& b, size_t p)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + p, 4);
    return v;
}

// Collects the messages that would otherwise be shown to the user, so the tests can tell a shown
// message from an error text returned in fout.
struct MarkovBestand : ::testing::Test {
    std::vector<std::string> meldingen;
    void SetUp() override
    {
        // The handler captures this fixture and answers mrOk, so the code that raised the message
        // carries on without a user.
        zetmeldingafhandelaar([this](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons) {
            meldingen.push_back(t);
            return mrOk;
        });
    }
    // The handler has to go before the fixture does, or a later message would reach a destroyed
    // object.
    void TearDown() override { zetmeldingafhandelaar(nullptr); }
};

TEST_F(MarkovBestand, VersieDrieTerugNaarDezelfdeBytes)
{
    std::string fout;
    auto d = laad(mb_fixture("versie3.mrk"), fout);
    ASSERT_TRUE(d) << fout;
    // The version found in the file is not returned by laad but left in this shared variable, so
    // it has to be read before another load.
    EXPECT_EQ(opgeslagenversie, 3);
    EXPECT_EQ(d->alsstream().bytes(), mb_bytes("versie3.mrk"));
    ASSERT_EQ(d->Count(), 2);
    const tmatrix& m = *(*d)[0];
    EXPECT_EQ(m.naam, "Weer");
    EXPECT_EQ(m.vectornaam, "W");
    EXPECT_EQ(m.n, 3);
    EXPECT_EQ(m.cellen(2, 2), 0.25L);
    EXPECT_EQ(m.cellen(3, 3), 1);
    EXPECT_EQ(m.categorieen[2], "Regen");
    EXPECT_EQ(m.punten[1].plaatsing, 1);
    EXPECT_EQ(m.punten[1].lusgrootte, 32);
    EXPECT_EQ(m.punten[1].reserve[3][7], 32);
    EXPECT_EQ(m.punten[3].halvebreedte, 60);
    EXPECT_EQ(m.punten[2].verbindingen[3].breedte, 60);
    EXPECT_EQ(m.punten[2].verbindingen[1].kant, 0);
    EXPECT_EQ(m.punten[2].verbindingen[1].waarde, 0.5L);
    EXPECT_EQ(m.vector.waarden[2], 20);
    EXPECT_EQ(m.vector.waarden[3], 0);
    // The slot after the last category, which holds the sum in computed states, is zero in a
    // matrix that was just read.
    EXPECT_EQ(m.vector.waarden[4], 0);
    // The empty last line belongs to the explanation and must survive reading; the accented letter
    // is expected as UTF-8.
    EXPECT_EQ(m.toelichting, (std::vector<std::string>{"Eerste regel", "tweede r\u00e9gel", ""}));
    // Read, never checked: no dots yet.
    EXPECT_FALSE(m.stippen);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(MarkovBestand, OffsetVeldWijstNaarDeGrootte)
{
    auto m = tmatrix::createmarkov(2);
    m->toelichting = {"ab", "c"};
    tmatricen d;
    d.lijst.push_back(std::move(m));
    const tbytes b = d.alsstream().bytes();
    // The explanation closes the record: offset, size, "ab\r\nc\r\n".
    const size_t grootte = b.size() - 7 - 4;
    // The text takes 7 bytes, so in a stream of N bytes the size word is at N - 11 and the offset
    // word at N - 15. The offset holds the position of the size word, not that of the text.
    EXPECT_EQ(mb_i32(b, grootte - 4), static_cast<int32_t>(grootte));
    EXPECT_EQ(mb_i32(b, grootte), 7);
    EXPECT_EQ(std::string(b.end() - 7, b.end()), "ab\r\nc\r\n");

    // No matrices: the version and the count.
    tmatricen leeg;
    EXPECT_EQ(leeg.alsstream().bytes(), mb_bytes("leeg.mrk"));
}

TEST_F(MarkovBestand, OudereVersies)
{
    struct Geval {
        const char* naam;
        int32_t versie;
        uint8_t plaatsing;
    };
    // Version 1 has no placement bytes: every node stands above.
    for (const Geval g : {Geval{"versie2.mrk", 2, 0}, Geval{"versie1.mrk", 1, 1}}) {
        SCOPED_TRACE(g.naam);
        std::string fout;
        auto d = laad(mb_fixture(g.naam), fout);
        ASSERT_TRUE(d) << fout;
        EXPECT_EQ(opgeslagenversie, g.versie);
        const tmatrix& m = *(*d)[0];
        EXPECT_EQ(m.naam, "Munt");
        EXPECT_EQ(m.punten[1].plaatsing, g.plaatsing);
        // Version 2 stores a placement for each node, here 3 for the second; for version 1 the
        // reader fills in 1.
        EXPECT_EQ(m.punten[2].plaatsing, g.versie == 1 ? 1 : 3);
        EXPECT_EQ(m.toelichting, std::vector<std::string>{"Oud"});
        EXPECT_EQ(m.vector.waarden[2], 4);
        // Written again it is version 3, read back the same.
        MemoryStream s = d->alsstream();
        // Rewinds the stream so that lees begins at the version word.
        s.seek(0);
        tmatricen terug;
        int32_t versie = 0;
        ASSERT_TRUE(terug.lees(s, versie, fout)) << fout;
        EXPECT_EQ(versie, 3);
        // Comparing the bytes of both documents covers every stored field, including those not
        // checked one by one above.
        EXPECT_EQ(terug.alsstream().bytes(), d->alsstream().bytes());
    }
}

TEST_F(MarkovBestand, LatereVersieEnBeschadigdeBestanden)
{
    std::string fout;
    // A later version gives no document and shows a message, while fout stays empty. The damaged
    // files below do the reverse: the reason is in fout and nothing is shown.
    EXPECT_FALSE(laad(mb_fixture("versie4.mrk"), fout));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "File is made with a more recent version of quibex");
    EXPECT_TRUE(fout.empty());

    for (const char* naam : {"kapot_kort.mrk", "kapot_telling.mrk", "kapot_dimensie.mrk", "kapot_nan.mrk"}) {
        SCOPED_TRACE(naam);
        // Cleared for each file, so that the text of the previous one cannot satisfy the check.
        fout.clear();
        EXPECT_FALSE(laad(mb_fixture(naam), fout));
        EXPECT_NE(fout.find("beschadigd"), std::string::npos);
    }
    // Every cut of a good file is refused, and the document stays as it was.
    const tbytes goed = mb_bytes("versie3.mrk");
    // Starts with a different matrix in the document, so that a partly read file would show up as
    // a change in its bytes.
    tmatricen d;
    d.lijst.push_back(tmatrix::createmarkov(4));
    const tbytes voor = d.alsstream().bytes();
    // Runs from an empty stream to one byte short of the whole file. Fatal checks stop at the
    // first bad length instead of reporting hundreds.
    for (size_t lengte = 0; lengte < goed.size(); ++lengte) {
        MemoryStream s(goed.data(), lengte);
        int32_t versie = 0;
        ASSERT_FALSE(d.lees(s, versie, fout)) << lengte;
        ASSERT_EQ(d.alsstream().bytes(), voor) << lengte;
    }
    // The one message is still that of the later version; none of the damaged or shortened inputs
    // added another.
    EXPECT_EQ(meldingen.size(), 1u);
}

// The body's own version word follows the one rule of the reader: a later
// version within the margin is refused as later, beyond it as damage.
TEST_F(MarkovBestand, VersiewoordVanDeRompVolgtDeEneRegel)
{
    const tbytes goed = mb_bytes("versie3.mrk");
    // The boundary is tested on both sides: markovversie + nieuwereversiemarge is still a later
    // version, one more is damage. Zero lies below the first version and is damage too.
    const struct {
        int32_t versie;
        bool later;
    } gevallen[] = {{markovversie + 1, true}, {markovversie + nieuwereversiemarge, true},
                    {markovversie + nieuwereversiemarge + 1, false}, {0, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.versie);
        tbytes b = goed;
        // The version is the first four bytes of the stream; the rest stays a valid version 3
        // body, so only this word can cause the refusal.
        std::memcpy(b.data(), &g.versie, 4);
        MemoryStream s(b);
        tmatricen d;
        int32_t versie = 0;
        std::string fout;
        EXPECT_FALSE(d.lees(s, versie, fout));
        if (g.later)
            EXPECT_EQ(fout, nieuwereversiemelding);
        else
            EXPECT_NE(fout.find("beschadigd"), std::string::npos) << fout;
    }
    // Called directly, lees reports a later version through fout and shows nothing, unlike laad in
    // the test above.
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(MarkovBestand, KleineKnopenWordenElf)
{
    std::string fout;
    auto d = laad(mb_fixture("klein.mrk"), fout);
    ASSERT_TRUE(d) << fout;
    const tmatrix& m = *(*d)[0];
    // Half sizes under the minimum are raised while reading, for width and height separately, so
    // that no node comes out smaller than minhalvemaat.
    EXPECT_EQ(m.punten[1].halvebreedte, minhalvemaat);
    EXPECT_EQ(m.punten[1].halvehoogte, minhalvemaat);
    EXPECT_EQ(m.punten[2].halvebreedte, minhalvemaat);
    EXPECT_EQ(m.punten[2].halvehoogte, 11);
    EXPECT_TRUE(m.toelichting.empty());
}

TEST_F(MarkovBestand, BewarenEnLaden)
{
    tmatricen d;
    d.lijst.push_back(tmatrix::createmarkov(5));
    d.lijst.push_back(tmatrix::createmarkov(8));
    // Changes a name, an explanation and a node position, so that the comparison after loading
    // covers more than the defaults of createmarkov.
    d[1]->naam = "Twee";
    d[1]->toelichting = {"regel \u00e9\u00e9n", "twee"};
    d[0]->punten[3].x = 120;
    const std::string pad = ::testing::TempDir() + "markov_bewaar.mrk";
    ASSERT_TRUE(d.bewaar(pad));
    std::string fout;
    auto terug = laad(pad, fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->alsstream().bytes(), d.alsstream().bytes());
    EXPECT_EQ((*terug)[1]->toelichting, d[1]->toelichting);
    EXPECT_EQ((*terug)[0]->punten[3].x, 120);
    // The loaded document remembers the path it came from, although that is not part of the bytes
    // compared above.
    EXPECT_EQ(terug->bestandsnaam, pad);
    std::remove(pad.c_str());
}

} // namespace
