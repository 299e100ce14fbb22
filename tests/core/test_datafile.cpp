/*
 * Checks that a data set survives being written to bytes and read back, and that older or damaged
 * input ends in a defined state. A set built in memory goes through the writer into a stream, the
 * reader makes a new set from those bytes, and the two are compared by bytes, by cell values or by
 * the reported outcome. Older layouts come from stored files or from the old-layout writer. Damage
 * is made by cutting the bytes short or overwriting one of them, and the set read from it must
 * then have no variables. Other tests go through real files and a local web server.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/bestandsbytes.h"
#include "tests/meldingvanger.h"
#include "core/fileio.h"
#include "core/setup.h"
#include "core/vars.h"
#include "platform/taal.h"

namespace {
// QBX_TESTDATA has to be a string literal, because the compiler joins it to the text beside it.
std::string fixture(const std::string& naam) { return QBX_TESTDATA "/datafile/" + naam; }

std::vector<uint8_t> schrijf(tsetup& d)
{
    MemoryStream s;
    d.schrijf(s);
    return s.alsvector();
}

// No outcome is asked for here, so a test that uses this helper sees damage as an empty data set,
// not as a message.
std::unique_ptr<tsetup> lees(const std::vector<uint8_t>& b)
{
    MemoryStream s(b);
    return tsetup::Createuitstream(s);
}

using Meldingen = tmeldingvanger;

// A data set with every type, labels, options, both kinds of division,
// missing values in every type and long texts.
std::unique_ptr<tsetup> proefset()
{
    auto d = std::make_unique<tsetup>();
    auto& vl = *d->variabelen;
    tvariabele* g = vl.voegtoe("aantal", soortgeheel);
    g->indeling->vast->klassen = 5;
    g->indeling->vast->start = 0;
    g->indeling->vast->breedte = 2;
    g->commentaar = "stuks";
    tvariabele* r = vl.voegtoe("lengte", soortreal);
    r->decimalen = 1;
    r->indeling->keuze = 1;
    // Boundaries are given as texts with a decimal comma, and the round trip must return "165,5"
    // letter for letter.
    for (const char* b : {"150", "165,5", "180", "200"})
        r->indeling->vrij->Add(b);
    tvariabele* m = vl.voegtoe("hobby", soortmultipunt);
    m->indeling->opties->Add(std::make_unique<tmultipunt>('0', "sport"));
    m->indeling->opties->Add(std::make_unique<tmultipunt>('1', "muziek"));
    tvariabele* t = vl.voegtoe("naam", soorttekst);
    tvariabele* c = vl.voegtoe("geslacht", soortcategorie);
    c->indeling->labels->voegtoe(1, "man");
    c->indeling->labels->voegtoe(2, "vrouw");
    c->toonlabels = false;
    tvariabele* o = vl.voegtoe("verslag", soortmemo);
    // Has to follow the last voegtoe, because the cells below are addressed through the positions
    // of the variables. SaveAndFailedSaveKeepsOldFile adds a variable after this step to make the
    // writer fail.
    d->maaklegerecord();

    tpersoon* p = d->voegrecordtoe();
    // positie counts from 1 and the cell functions count from 0, hence the - 1 at each access.
    p->zetint(g->positie - 1, -12);
    p->zetreal(r->positie - 1, 172.5L);
    p->zetset(m->positie - 1, 0b11);
    p->zettekst(t->positie - 1, std::string("Jos\xC3\xA9"));
    p->zetint(c->positie - 1, 2);
    // 100000 letters do not fit a 16-bit length, which ends at 65535, so a length field that is
    // too narrow would show.
    p->zettekst(o->positie - 1, std::string(100000, 'm'));
    d->voegrecordtoe();  // every cell missing
    tpersoon* q = d->voegrecordtoe();
    q->zettekst(t->positie - 1, std::string(10000, 't'));
    q->zettekst(o->positie - 1, std::string());
    // One third has no exact binary form, so a detour through double would change it and break the
    // exact comparison after reading.
    q->zetreal(r->positie - 1, 1.0L / 3);
    d->beschrijving = {"Klas 4B", "", "meting van 12-3"};
    // 513 is 0x0201. Its two bytes differ, so a lost byte or a swapped order, which would give
    // 258, is noticed.
    d->staartwoord = 513;
    d->plotoptie = false;
    return d;
}
} // namespace

TEST(Datafile, EmptyDataSetBytes)
{
    tsetup d;
    // The 21 bytes are written out because a round trip alone would not notice a change made to
    // writer and reader alike.
    EXPECT_EQ(schrijf(d), (std::vector<uint8_t>{0xFC, 0xFF, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01,
                                                0x00, 0x00, 0x00, 0x00}));
}

TEST(Datafile, RoundTripIsByteExact)
{
    auto d = proefset();
    const auto eerst = schrijf(*d);
    auto terug = lees(eerst);
    // Stops the test on a wrong count, since the checks below index up to variable 5.
    ASSERT_EQ(terug->variabelen->Count(), 6);
    // Writing the copy once more also covers written fields that the checks below do not name.
    EXPECT_EQ(schrijf(*terug), eerst);

    const auto& vl = *terug->variabelen;
    EXPECT_EQ(vl[0]->commentaar, "stuks");
    EXPECT_EQ(vl[0]->indeling->vast->breedte, 2);
    EXPECT_EQ(vl[1]->indeling->vrij->Strings(1), "165,5");
    EXPECT_EQ(vl[1]->indeling->keuze, 1);
    EXPECT_EQ(vl[2]->indeling->opties->Items(1)->tekst, "muziek");
    EXPECT_EQ(vl[4]->indeling->labels->geeflabel(2), "vrouw");
    EXPECT_FALSE(vl[4]->toonlabels);
    EXPECT_EQ(terug->beschrijving, (tstrings{"Klas 4B", "", "meting van 12-3"}));
    EXPECT_EQ(terug->staartwoord, 513);
    EXPECT_FALSE(terug->plotoptie);
    // Filling the set while reading must not leave it marked as changed.
    EXPECT_FALSE(terug->gewijzigd);

    ASSERT_EQ(terug->personen->Count(), 3);
    const tpersoon* p = terug->personen->Items(0);
    EXPECT_TRUE(p->ingelezen);
    EXPECT_EQ(p->geefint(vl[0]->positie - 1), -12);
    EXPECT_EQ(p->geefreal(vl[1]->positie - 1), 172.5L);
    EXPECT_EQ(p->geefset(vl[2]->positie - 1), 0b11u);
    EXPECT_EQ(*p->geeftekst(vl[3]->positie - 1), "Jos\xC3\xA9");
    EXPECT_EQ(p->geeftekst(vl[5]->positie - 1)->size(), 100000u);
    const tpersoon* leeg = terug->personen->Items(1);
    // The sign of a missing cell differs per type: a reserved number for integers and reals, a
    // null pointer for texts. A multipoint cell has no sign of its own, so missing and nothing
    // chosen both read as 0.
    EXPECT_EQ(leeg->geefint(vl[0]->positie - 1), ontbrekendint);
    EXPECT_EQ(leeg->geefreal(vl[1]->positie - 1), ontbrekend);
    EXPECT_EQ(leeg->geefset(vl[2]->positie - 1), 0u);
    EXPECT_EQ(leeg->geeftekst(vl[3]->positie - 1), nullptr);
    const tpersoon* q = terug->personen->Items(2);
    EXPECT_EQ(q->geeftekst(vl[3]->positie - 1)->size(), 10000u);
    ASSERT_NE(q->geeftekst(vl[5]->positie - 1), nullptr);  // empty text, not none
    EXPECT_EQ(q->geefreal(vl[1]->positie - 1), 1.0L / 3);  // all 80 bits
}

TEST(Datafile, SplitDivisionIsWrittenAndDiscarded)
{
    auto d = proefset();
    d->gesplitst = true;
    // The split is set by hand with a copy of the division of "geslacht". The reader has to get
    // past the bytes of that division and still hand back an unsplit set with all six variables.
    d->splitsing1 = tindeling::Createkopie(*d->variabelen->Items(4)->indeling);
    const auto b = schrijf(*d);
    auto terug = lees(b);
    EXPECT_EQ(terug->variabelen->Count(), 6);
    EXPECT_FALSE(terug->gesplitst);
    EXPECT_EQ(terug->splitsing1, nullptr);
}

TEST(Datafile, HeaderlessOldLayout)
{
    auto d = tsetup::Createuitbestand(fixture("oud_zonderkop.qbx"));
    EXPECT_EQ(d->bestandsnaam, "oud_zonderkop.qbx");
    ASSERT_EQ(d->variabelen->Count(), 3);
    const auto& vl = *d->variabelen;
    EXPECT_EQ(vl[0]->naam, "leeftijd");
    EXPECT_EQ(vl[0]->commentaar, "in jaren");
    EXPECT_EQ(vl[0]->indeling->labels->geeflabel(2), "oud");
    EXPECT_EQ(vl[0]->indeling->vast->klassen, 5);
    EXPECT_EQ(vl[0]->indeling->vast->breedte, 10);
    EXPECT_EQ(vl[1]->indeling->vrij->Count(), 3);
    EXPECT_EQ(vl[1]->indeling->vrij->Strings(2), "200");
    EXPECT_EQ(vl[1]->decimalen, 1);
    ASSERT_EQ(d->personen->Count(), 2);
    // The offsets are byte positions: the integer takes 0 to 3, the 80-bit real 4 to 13, and the
    // text cell starts at 14. They are written out instead of taken from positie, so a shifted
    // record layout fails here.
    EXPECT_EQ(d->personen->Items(0)->geefint(0), 34);
    EXPECT_EQ(d->personen->Items(0)->geefreal(4), 178.5L);
    EXPECT_EQ(*d->personen->Items(0)->geeftekst(14), "Anne\xC3\xA9");
    EXPECT_EQ(d->personen->Items(1)->geeftekst(14), nullptr);
    EXPECT_EQ(d->beschrijving, tstrings{"Proef uit 1996"});
    EXPECT_TRUE(d->plotoptie);
    EXPECT_EQ(d->staartwoord, 7);
}

TEST(Datafile, OtherVersionWords)
{
    auto v3 = tsetup::Createuitbestand(fixture("versie-3.qbx"));
    EXPECT_EQ(v3->variabelen->Count(), 3);
    EXPECT_EQ(v3->personen->Count(), 2);
    // The description in this file says that it has no plot byte, and plotoptie must then be on.
    // The version 7 file below gives off, which a reader that merely assumed on would get wrong.
    EXPECT_TRUE(v3->plotoptie);
    EXPECT_EQ(v3->staartwoord, 3);
    EXPECT_EQ(v3->beschrijving, tstrings{"zonder plotbyte"});

    auto v7 = tsetup::Createuitbestand(fixture("versie-7.qbx"));
    EXPECT_EQ(v7->personen->Count(), 2);
    EXPECT_FALSE(v7->plotoptie);
    EXPECT_EQ(v7->staartwoord, 9);

    auto s = tsetup::Createuitbestand(fixture("gesplitst.qbx"));
    EXPECT_EQ(s->personen->Count(), 2);
    EXPECT_FALSE(s->gesplitst);
}

TEST(Datafile, OutOfRangeCountsReadAsNone)
{
    auto d = tsetup::Createuitbestand(fixture("opties101.qbx"));
    ASSERT_EQ(d->variabelen->Count(), 1);
    // The option list comes back empty while the variable and the record stay. The cell keeps bits
    // 0 and 2 (0b101), although no option describes them any more.
    EXPECT_EQ(d->variabelen->Items(0)->indeling->opties->Count(), 0);
    ASSERT_EQ(d->personen->Count(), 1);
    EXPECT_EQ(d->personen->Items(0)->geefset(0), 0b101u);
}

TEST(Datafile, NonFiniteRealCellReadsMissing)
{
    auto d = tsetup::Createuitbestand(fixture("nan.qbx"));
    ASSERT_EQ(d->personen->Count(), 2);
    // An exact comparison works because ontbrekend equals itself, which a NaN does not. The 2.5 in
    // the next record shows that reading went on at the right place.
    EXPECT_EQ(d->personen->Items(0)->geefreal(0), ontbrekend);
    EXPECT_EQ(d->personen->Items(1)->geefreal(0), 2.5L);
}

TEST(Datafile, OldLayoutWriterRoundTrip)
{
    Meldingen m;
    QTemporaryDir dir;
    const std::string naam = dir.filePath("oud.qbx").toStdString();
    auto d = proefset();
    // The 40, 45 and 70 letters set here exceed the fixed fields of the old layout, and come back
    // cut to 30, 30 and 62.
    d->variabelen->Items(0)->naam = std::string(40, 'n');
    d->variabelen->Items(4)->indeling->labels->Items(0)->tekst = std::string(45, 'l');
    d->variabelen->Items(2)->indeling->opties->Items(0)->tekst = std::string(70, 'o');
    // Both fields are preset to show what bewaaroud touches: it clears gewijzigd but keeps the
    // name, whereas bewaar takes over the name of the file it wrote.
    d->bestandsnaam = "behouden.qbx";
    d->gewijzigd = true;
    ASSERT_TRUE(d->bewaaroud(naam));
    EXPECT_FALSE(d->gewijzigd);
    EXPECT_EQ(d->bestandsnaam, "behouden.qbx");
    ASSERT_EQ(m.teksten.size(), 1u);
    // The whole text is compared, with one space before the path; the message of bewaar has two.
    EXPECT_EQ(m.teksten[0], "Het bestand " + naam + " is op schijf bewaard");

    MemoryStream s = leesbestand(naam);
    EXPECT_GT(s.readI16(), 0);  // no version word: the record size comes first
    auto terug = tsetup::Createuitbestand(naam);
    const auto& vl = *terug->variabelen;
    ASSERT_EQ(vl.Count(), 6);
    EXPECT_EQ(vl[0]->naam, std::string(30, 'n'));
    EXPECT_EQ(vl[0]->commentaar, "stuks");
    EXPECT_EQ(vl[4]->indeling->labels->Items(0)->tekst, std::string(30, 'l'));
    EXPECT_EQ(vl[2]->indeling->opties->Items(0)->tekst, std::string(62, 'o'));
    EXPECT_EQ(vl[1]->indeling->vrij->Strings(1), "165,5");
    EXPECT_EQ(vl[0]->indeling->vast->klassen, 5);
    ASSERT_EQ(terug->personen->Count(), 3);
    // The cutting applies to the short fixed fields; a memo keeps its full length in the old
    // layout too.
    EXPECT_EQ(terug->personen->Items(0)->geeftekst(vl[5]->positie - 1)->size(), 100000u);
    EXPECT_EQ(terug->beschrijving.size(), 3u);
    // proefset turned this off, so the old layout does not carry the setting and reading falls
    // back to on.
    EXPECT_TRUE(terug->plotoptie);
}

TEST(Datafile, DamagedContentGivesEmptyDataSet)
{
    auto d = proefset();
    const auto goed = schrijf(*d);
    // Every cut-off point: never a crash, and an empty set unless the block was whole.
    for (size_t n = 0; n < goed.size(); n += (n < 400 ? 1 : 997)) {
        // Each length up to 400 is tried, where the variables start; after that steps of 997 keep
        // the number of reads small despite the long texts.
        std::vector<uint8_t> kort(goed.begin(), goed.begin() + static_cast<long>(n));
        auto t = lees(kort);
        EXPECT_EQ(t->variabelen->Count(), 0) << n;
        EXPECT_EQ(t->personen->Count(), 0) << n;
        EXPECT_TRUE(t->bestandsnaam.empty());
    }
    // A type code above 32: the first variable's code follows its name
    // (i32 n, the length byte and "aantal").
    auto fout = goed;
    // The index is 19: twelve bytes come first, the length byte is at 12 and "aantal" fills 13 to
    // 18.
    fout[2 + 2 + 4 + 4 + 1 + 6] = 33;
    EXPECT_EQ(lees(fout)->variabelen->Count(), 0);
}

// A whole file: bytes behind a block that holds data are left alone (files
// of old versions), but a block of nothing with bytes behind it is no data
// file: random bytes read so about one time in sixteen.
TEST(Datafile, AWholeFileOfNothingWithBytesBehindIsNoDataFile)
{
    tsetup leeg;
    auto d = proefset();
    const std::vector<uint8_t> staart = {'g', 'e', 'e', 'n', ' ', 'd', 'a', 't', 'a'};
    // Takes its argument by value, so the caller's bytes stay without the tail.
    auto metstaart = [&](std::vector<uint8_t> b) {
        b.insert(b.end(), staart.begin(), staart.end());
        return b;
    };
    const struct {
        const char* wat;
        std::vector<uint8_t> bytes;
        bool gelukt;
        int variabelen;
    } gevallen[] = {
        {"empty data set", schrijf(leeg), true, 0},
        {"data set", schrijf(*d), true, 6},
        {"data set, bytes behind", metstaart(schrijf(*d)), true, 6},
        {"empty data set, bytes behind", metstaart(schrijf(leeg)), false, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        MemoryStream s(g.bytes);
        // A new outcome for each case, so that no result carries over from the one before.
        tleesuitkomst u;
        auto t = tsetup::Createuitbestandsinhoud(s, &u);
        EXPECT_EQ(u.gelukt, g.gelukt);
        EXPECT_EQ(u.melding, g.gelukt ? "" : "De gegevens zijn beschadigd.");
        EXPECT_EQ(t->variabelen->Count(), g.variabelen);
    }
    // Inside another document the block reader leaves what follows alone.
    MemoryStream s(metstaart(schrijf(leeg)));
    tleesuitkomst u;
    tsetup::Createuitstream(s, &u);
    EXPECT_TRUE(u.gelukt);
    // The stream must stop right behind the block, so that a surrounding document can read on from
    // there.
    EXPECT_EQ(s.position(), schrijf(leeg).size());
}

// The old fixed text forms: a length byte above its field is damage, not a
// text cut to the field.
TEST(Datafile, OldFixedTextLongerThanItsFieldIsDamage)
{
    tsetup d;
    tvariabele* c = d.variabelen->voegtoe("naamveld", soortcategorie);
    c->indeling->labels->voegtoe(1, "labeltekst");
    tvariabele* m = d.variabelen->voegtoe("m", soortmultipunt);
    m->indeling->opties->Add(std::make_unique<tmultipunt>('0', "optietekst"));
    d.maaklegerecord();
    MemoryStream s;
    d.schrijfoud(s);
    const std::vector<uint8_t> goed = s.alsvector();
    // The length byte stands directly before its text, hence the - 1. The search takes the first
    // match, so the texts must be distinctive; the variable name "m" would not do.
    const auto lengtebyte = [&](const std::string& tekst) {
        const auto it = std::search(goed.begin(), goed.end(), tekst.begin(), tekst.end());
        EXPECT_NE(it, goed.end()) << tekst;
        return static_cast<size_t>(it - goed.begin()) - 1;
    };
    // Each field is tried at its limit and one above: 30 and 31 for names and labels, 62 and 63
    // for options. "naamveld" with length 30 still reads, since the length stays within the field
    // although the text has 8 letters.
    struct {
        const char* tekst;
        uint8_t lengte;
        bool gelukt;
    } const gevallen[] = {{"naamveld", 30, true},  {"naamveld", 31, false},  {"naamveld", 255, false},
                          {"labeltekst", 30, true}, {"labeltekst", 31, false}, {"optietekst", 62, true},
                          {"optietekst", 63, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.tekst << " " << int(g.lengte));
        auto b = goed;
        b[lengtebyte(g.tekst)] = g.lengte;
        MemoryStream in(b);
        tleesuitkomst uitkomst;
        auto t = tsetup::Createuitstream(in, &uitkomst);
        EXPECT_EQ(uitkomst.gelukt, g.gelukt);
        EXPECT_EQ(t->variabelen->Count(), g.gelukt ? 2 : 0);
        EXPECT_EQ(uitkomst.melding.empty(), g.gelukt) << uitkomst.melding;
    }
}

TEST(Datafile, TruncatedFileHasNoName)
{
    QTemporaryDir dir;
    auto d = proefset();
    auto b = schrijf(*d);
    b.resize(b.size() / 2);
    const QString naam = dir.filePath("kapot.qbx");
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
    // Closing writes out what QFile still buffers; without it the reader could find a shorter
    // file.
    f.close();
    tleesuitkomst uitkomst;
    auto t = tsetup::Createuitbestand(naam.toStdString(), &uitkomst);
    EXPECT_EQ(t->variabelen->Count(), 0);
    EXPECT_TRUE(t->bestandsnaam.empty());
    EXPECT_TRUE(t->pad.empty());
    // The caller learns that the file was damaged, and which file.
    EXPECT_FALSE(uitkomst.gelukt);
    EXPECT_EQ(uitkomst.melding, "Het bestand " + naam.toStdString() + " is beschadigd en is niet gelezen.");
    auto heel = proefset();
    MemoryStream s;
    heel->schrijf(s);
    schrijfbestand(dir.filePath("heel.qbx").toStdString(), s);
    // uitkomst still holds the failure from above, so this also checks that a good read resets
    // both the flag and the message.
    tsetup::Createuitbestand(dir.filePath("heel.qbx").toStdString(), &uitkomst);
    EXPECT_TRUE(uitkomst.gelukt);
    EXPECT_TRUE(uitkomst.melding.empty());
    // A file that does not exist raises an exception, unlike a damaged one, which gives an empty
    // set and a message.
    EXPECT_THROW(tsetup::Createuitbestand(dir.filePath("bestaatniet.qbx").toStdString()), FileError);
}

TEST(Datafile, SaveAndFailedSaveKeepsOldFile)
{
    Meldingen m;
    QTemporaryDir dir;
    const std::string naam = dir.filePath("data.qbx").toStdString();
    auto d = proefset();
    d->gewijzigd = true;
    ASSERT_TRUE(d->bewaar(naam));
    EXPECT_EQ(d->bestandsnaam, "data.qbx");
    EXPECT_FALSE(d->gewijzigd);
    ASSERT_EQ(m.teksten.size(), 1u);
    EXPECT_EQ(m.teksten[0], "Het bestand  " + naam + " is op schijf bewaard");
    // Kept to prove below that the failed save left each byte as it was.
    const auto oud = leesbestand(naam).alsvector();

    // A variable added without restructuring the records: the writer stops
    // half-way, and the file on disk must be untouched.
    d->variabelen->voegtoe("nieuw", soortreal);
    d->gewijzigd = true;
    EXPECT_FALSE(d->bewaar(naam));
    // The set must stay marked as changed, or the user's unsaved work would look saved.
    EXPECT_TRUE(d->gewijzigd);
    ASSERT_EQ(m.teksten.size(), 2u);
    EXPECT_NE(m.teksten[1].find("niet bewaard"), std::string::npos);
    EXPECT_EQ(leesbestand(naam).alsvector(), oud);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind

    // A folder that does not exist.
    tsetup leeg;
    // The failure comes back as false and not as an exception.
    EXPECT_FALSE(leeg.bewaar(dir.filePath("geen/map/x.qbx").toStdString()));
}

#include "tests/platform/proefserver.h"

TEST(Datafile, ReadFromAnAddress)
{
    auto d = proefset();
    const auto b = schrijf(*d);
    tproefserver server;
    server.antwoorden["/data/proef.qbx"] =
        tproefserver::antwoord(200, QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
    server.antwoorden["/weg.qbx"] = tproefserver::antwoord(404, "<html>niet gevonden</html>");

    auto terug = tsetup::Createuiturl(server.adres("/data/proef.qbx"));
    // The name is the last part of the address, without the folder.
    EXPECT_EQ(terug->bestandsnaam, "proef.qbx");
    EXPECT_EQ(terug->personen->Count(), 3);
    EXPECT_EQ(schrijf(*terug), b);

    // An error page is never read as a data file.
    tleesuitkomst uitkomst;
    auto weg = tsetup::Createuiturl(server.adres("/weg.qbx"), &uitkomst);
    EXPECT_EQ(weg->variabelen->Count(), 0);
    EXPECT_TRUE(weg->bestandsnaam.empty());
    EXPECT_FALSE(uitkomst.gelukt);
    EXPECT_FALSE(uitkomst.melding.empty());
}
