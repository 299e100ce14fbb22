// The ".ball" and ".spin" files: byte layout against hand-made fixtures,
// older versions, round trips and damaged files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fileio.h"
#include "core/toeval.h"
#include "modules/generators/spinner.h"

namespace {

// Writes documents to memory and reads stored ones back, comparing bytes in one direction and
// fields in the other. Fixtures come from the test data folder through map; laad returns a
// document or null with a message in fout. Older fixtures also show which fields keep a default
// when the file lacks them. Round trips save to a temporary file and compare what the original and
// the reloaded document write.
const std::string map = std::string(QBX_TESTDATA) + "/ballen/";

std::vector<uint8_t> bytesvan(const std::string& naam) { return leesbestand(map + naam).alsvector(); }

// Needs only a schrijfstream member, so the same helper serves tball and tspinner.
template <class T>
std::vector<uint8_t> geschreven(const T& d)
{
    MemoryStream s;
    d.schrijfstream(s);
    return s.alsvector();
}

} // namespace

TEST(Ballenbestand, DefaultDocumentsMatchTheLayout)
{
    // Fixes the generator while the documents are built, so a value drawn during construction
    // could not change the bytes from run to run.
    const tvastzaad vast(1);
    EXPECT_EQ(geschreven(tball()), bytesvan("standaard.ball"));
    EXPECT_EQ(geschreven(tspinner()), bytesvan("standaard.spin"));
}

TEST(Ballenbestand, ReadsEveryVersion)
{
    std::string fout;
    auto v1 = tball::laad(map + "versie-1.ball", fout);
    ASSERT_TRUE(v1) << fout;
    EXPECT_EQ(v1->ballen, (std::vector<tbal>{{2, 4}, {6, 1}}));
    EXPECT_TRUE(v1->metterugleggen);
    EXPECT_EQ(v1->aantalperkeer, 2);
    EXPECT_EQ(v1->aantalkeer, 25);
    EXPECT_EQ(v1->vraagkleur, 1);
    EXPECT_EQ(v1->vraaggetal, 3);
    // The lines are kept as typed, including "x", which is no number; parsing waits for
    // verwerklijst.
    EXPECT_EQ(v1->getallenlijst, (tstrings{"3,5 4", "x", "7"}));
    EXPECT_FALSE(v1->kleurballen);  // no model byte: as a fresh document
    EXPECT_TRUE(v1->beeldzichtbaar); // no visibility byte
    EXPECT_EQ(v1->bestandsnaam, map + "versie-1.ball");
    // Two entries give three elements: one more than there are entries.
    EXPECT_EQ(v1->cumulatief.size(), 3u);
    // Of "3,5 4", "x" and "7" the numbers 3.5, 4 and 7 remain. The 3.5 makes allesgeheel false and
    // decimalen 1.
    ASSERT_TRUE(v1->verwerklijst());
    EXPECT_EQ(v1->aantalgetallen, 3);
    EXPECT_FALSE(v1->allesgeheel);
    EXPECT_EQ(v1->decimalen, 1);

    auto v2 = tball::laad(map + "versie-2.ball", fout);
    ASSERT_TRUE(v2) << fout;
    EXPECT_FALSE(v2->kleurballen);
    EXPECT_TRUE(v2->beeldzichtbaar);
    EXPECT_EQ(v2->ballen, (std::vector<tbal>{{5, 7}}));

    auto g = tball::laad(map + "getallen.ball", fout);
    ASSERT_TRUE(g) << fout;
    EXPECT_FALSE(g->kleurballen);
    EXPECT_FALSE(g->beeldzichtbaar);
    EXPECT_EQ(g->vraaggetal, 4);

    auto s1 = tspinner::laad(map + "versie-1.spin", fout);
    ASSERT_TRUE(s1) << fout;
    EXPECT_TRUE(s1->kleurballen); // read over the defaults of a box
    EXPECT_EQ(s1->van, -2);
    EXPECT_EQ(s1->tot, 3);
    EXPECT_EQ(s1->mu, 10);
    EXPECT_EQ(s1->sigma, 2);
    EXPECT_EQ(s1->p, 0.25L);
    EXPECT_EQ(s1->vanheel, -5);
    EXPECT_EQ(s1->totheel, 5);
    EXPECT_EQ(s1->spinnersoort, 2);
    EXPECT_EQ(s1->verdelingsoort, 3);
    EXPECT_FALSE(s1->beeldzichtbaar);
    // What the window must rebuild before it draws.
    EXPECT_FALSE(s1->willekeurigeposities);
    EXPECT_FALSE(s1->lijstverwerkt);
    EXPECT_EQ(s1->tabblad1 + s1->tabblad2 + s1->hoogstecategorie, 0);
    EXPECT_TRUE(s1->kleursectoren.empty() && s1->permutatie.empty());

    // From an address a spinner starts from nothing, so a version-1 file has no model.
    MemoryStream m = leesbestand(map + "versie-1.spin");
    auto a = tspinner::leesdocument(m, "http://x/versie-1.spin", true, fout);
    ASSERT_TRUE(a) << fout;
    EXPECT_FALSE(a->kleurballen);
    EXPECT_TRUE(a->bestandsnaam.empty());
}

TEST(Ballenbestand, RoundTrips)
{
    tball b;
    // An entry without balls must survive the trip as well, at its own place between the others.
    b.ballen = {{6, 9}, {0, 0}, {4, 10000}};
    b.metterugleggen = true;
    b.aantalperkeer = 100000;
    b.aantalkeer = 100000000;
    b.vraagkleur = 2;
    b.vraaggetal = 5;
    // A decimal comma, an empty line in the middle and a letter outside ASCII must all come back
    // unchanged.
    b.getallenlijst = {"1,5 2", "", "een régel"};
    b.kleurballen = false;
    b.beeldzichtbaar = false;
    const std::string naam = (std::filesystem::temp_directory_path() / "quibex_rondje.ball").string();
    std::string fout;
    ASSERT_TRUE(b.bewaar(naam, fout)) << fout;
    auto t = tball::laad(naam, fout);
    ASSERT_TRUE(t) << fout;
    // Comparing the written bytes covers every field that schrijfstream writes in one go.
    EXPECT_EQ(geschreven(*t), geschreven(b));
    EXPECT_EQ(t->getallenlijst, b.getallenlijst);

    tspinner s;
    s.van = -1.25L;
    s.tot = 1e11L;
    s.p = 0.1L;
    s.spinnersoort = 1;
    s.ballen[4].aantal = 7;
    // Overwrites the balls file, which was already read into t; the spinner is saved and loaded
    // under a name ending in ".ball".
    ASSERT_TRUE(s.bewaar(naam, fout)) << fout;
    auto u = tspinner::laad(naam, fout);
    ASSERT_TRUE(u) << fout;
    EXPECT_EQ(geschreven(*u), geschreven(s));
    // 0.1 has no exact binary form, so equality holds only if the file keeps the full precision of
    // the value.
    EXPECT_EQ(u->p, 0.1L);
    std::filesystem::remove(naam);

    // A folder that does not exist: the save says so.
    EXPECT_FALSE(b.bewaar("/geen/map/hier.ball", fout));
    EXPECT_NE(fout.find("is niet bewaard"), std::string::npos) << fout;
}

TEST(Ballenbestand, RefusesDamagedFiles)
{
    struct Geval {
        const char* naam;
        const char* melding; // a part of it
    };
    const Geval gevallen[] = {
        {"kapot_nieuwer.ball", "File is made with a more recent version of quibex"},
        {"kapot_afgebroken.ball", "is beschadigd of is geen ballenbak"},
        {"kapot_kleur.ball", "is beschadigd"},
        {"kapot_entries.ball", "is beschadigd"},
        {"kapot_aantal.ball", "is beschadigd"},
        {"kapot_regels.ball", "is beschadigd"},
        {"kapot_kleur.spin", "is beschadigd of is geen spinner"},
        {"kapot_afgebroken.spin", "is beschadigd"},
        {"kapot_nan.spin", "is beschadigd"},
        {"bestaat-niet.ball", "bestaat-niet.ball"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string fout;
        const bool spinner = std::string(g.naam).ends_with(".spin");
        // Comparing with nullptr inside each branch gives both the type bool, whatever pointer
        // each laad returns.
        const bool gelezen = spinner ? tspinner::laad(map + g.naam, fout) != nullptr
                                     : tball::laad(map + g.naam, fout) != nullptr;
        EXPECT_FALSE(gelezen);
        EXPECT_NE(fout.find(g.melding), std::string::npos) << fout;
    }
    // Colour 6 is in the list of the balls window, not in that of the spinner.
    std::string fout;
    MemoryStream s = leesbestand(map + "kapot_kleur.spin");
    EXPECT_FALSE(tspinner::leesdocument(s, "x.spin", true, fout));
    // An empty name gives no document and no message, although fout was just handed to a refused
    // read.
    EXPECT_TRUE(tball::laad("", fout) == nullptr && fout.empty());
}
