/*
 * Checks how lessons and single texts are read from disk, from memory and over HTTP. The lesson
 * tests feed prepared files of several format versions, or bytes built by hand, to tles and then
 * compare two results: the question tree and the tbericht that tells what went wrong. A
 * tmeldingvanger is kept beside them to show that no message is raised along another route. The
 * trtf tests pin the byte layout of one text, and the last tests pin how the form of a text is
 * told from its bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/base/memorystream.h"
#include "platform/richtext/eigenformaat.h"
#include "shell/opdracht/les.h"
#include "shell/opdracht/tekstvorm.h"
#include "shell/opdracht/trtf.h"
#include "tests/platform/proefserver.h"
#include "tests/meldingvanger.h"

namespace {

std::string fixture(int versie) { return QBX_TESTDATA "/les/versie-" + std::to_string(versie) + ".les"; }

MemoryStream fixturestroom(int versie) { return leesbestand(fixture(versie)); }

const char* const beschadigd = "Het lesbestand is beschadigd en kan niet worden geladen.";

// A lesson that should read: no message comes back.
std::unique_ptr<tles> laadles(const std::string& naam)
{
    tbericht melding;
    auto les = tles::laad(naam, melding);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A failed load
    // therefore still hands its lesson to the caller.
    EXPECT_TRUE(melding.leeg()) << melding.tekst;
    return les;
}

// Takes the titles in the order of les.vragen, so that one comparison checks the texts and the
// order of the flattened tree together. The root question is not in that list.
std::vector<std::string> titels(const tles& les)
{
    std::vector<std::string> t;
    for (const tquestion* q : les.vragen)
        t.push_back(q->titel);
    return t;
}

} // namespace

TEST(Lesbestand, ReadsTheQuestionTreeAndSettings)
{
    tmeldingvanger vanger;
    auto les = laadles(fixture(11));
    EXPECT_TRUE(vanger.meldingen.empty());
    EXPECT_EQ(les->versie, 11);
    EXPECT_EQ(les->bestandsnaam, fixture(11));
    // The folder is absolute and ends in a slash, so a file name can be put straight behind it.
    EXPECT_EQ(les->map, QDir(QBX_TESTDATA "/les").absolutePath().toStdString() + "/");

    const tquestion& wortel = *les->startvraag;
    EXPECT_EQ(wortel.naam, "Startvraag");
    EXPECT_EQ(wortel.titel, "Wortel");  // an empty title takes the name as read
    EXPECT_EQ(wortel.extra, 7);
    // Two children here against three entries in vragen: one question sits a level deeper, which
    // is what gives the order below something to prove.
    ASSERT_EQ(wortel.kinderen.size(), 2u);

    // Depth first: a question, its children, then its next sibling.
    EXPECT_EQ(titels(*les), (std::vector<std::string>{"Vraag \xc3\xa9\xc3\xa9n", "Naamloos", "Vraag twee"}));
    const tquestion& a = *les->vragen[0];
    EXPECT_EQ(a.soort, 1);
    EXPECT_EQ(a.pagina.inhoud, QByteArray("pagina A"));
    // Reading fills both copies alike. The second one is what startopnieuw puts back after the
    // page has been changed.
    EXPECT_EQ(a.origineel, a.pagina);
    EXPECT_EQ(a.kleur, 0x00FFFF);
    EXPECT_TRUE(a.controleerbaar);
    EXPECT_EQ(a.extra, 42);
    EXPECT_EQ(a.naam, "a");
    for (const tquestion* q : les->vragen) {
        EXPECT_TRUE(q->nieuw);
        EXPECT_FALSE(q->nagekeken);
    }
    EXPECT_TRUE(les->vragen[2]->pagina.leeg());  // a page size below 1 is no page
    EXPECT_EQ(les->goedeantwoorden, 0);
    EXPECT_EQ(les->fouteantwoorden, 0);

    const tlesinstellingen& in = les->instellingen;
    EXPECT_EQ(in.letter1.naam, "Arial");
    EXPECT_EQ(in.letter1.stijl, 1);
    EXPECT_EQ(in.letter1.hoogte, -13);
    EXPECT_EQ(in.letter1.kleur, 0xFF);
    EXPECT_EQ(in.letter2.naam, "Times New Roman");
    EXPECT_EQ(in.letter2.pitch, 1);
    EXPECT_EQ(in.getallen[0], 100);
    EXPECT_EQ(in.getallen[11], 11);
    EXPECT_EQ(in.getallen[12], 99);  // replaced by the value after the three
    EXPECT_EQ(in.vlag, 0x5A);
    EXPECT_EQ(in.drietal, (std::array<int32_t, 3>{21, 22, 23}));
    EXPECT_EQ(in.maat, 200);
    EXPECT_EQ(in.slotgetal, 77);
}

TEST(Lesbestand, WordCountFieldIsOneMoreThanTheWords)
{
    tmeldingvanger vanger;
    auto les = laadles(fixture(11));
    ASSERT_EQ(les->vragen.size(), 3u);
    // The list is tested before it is dereferenced, since a question without words holds no list,
    // which is not the same as holding an empty one.
    ASSERT_TRUE(les->vragen[0]->woorden);  // field 3: two words
    EXPECT_EQ(*les->vragen[0]->woorden, (std::vector<std::string>{"rood", "blauw"}));
    ASSERT_TRUE(les->vragen[1]->woorden);  // field 1: an empty list
    EXPECT_TRUE(les->vragen[1]->woorden->empty());
    EXPECT_FALSE(les->vragen[2]->woorden);  // field 0: none at all
}

TEST(Lesbestand, VersionDifferences)
{
    // What differs per version for the same lesson: version 8 yields 0 for extra where later ones
    // yield 42, and the closing byte reads as 1 up to version 10 and as 0 in version 11.
    struct geval {
        int versie;
        int32_t extra;
        int32_t maat;
        uint8_t slotbyte;
    };
    for (const geval g : {geval{8, 0, 200, 1}, geval{9, 42, 185, 1}, geval{10, 42, 200, 1}, geval{11, 42, 200, 0}}) {
        SCOPED_TRACE(g.versie);
        tmeldingvanger vanger;
        tles les;
        MemoryStream s = fixturestroom(g.versie);
        tbericht melding;
        ASSERT_TRUE(les.leesstream(s, melding));
        EXPECT_TRUE(melding.leeg());
        EXPECT_TRUE(vanger.meldingen.empty());
        ASSERT_EQ(les.vragen.size(), 3u);
        EXPECT_EQ(les.vragen[0]->extra, g.extra);
        EXPECT_EQ(les.instellingen.maat, g.maat);  // below 10 in the file becomes 185
        EXPECT_EQ(les.instellingen.slotbyte, g.slotbyte);
        // Nothing may be left over. A field read for a version that lacks it, or skipped for one
        // that has it, would shift the rest and show up here or as a read error.
        EXPECT_EQ(s.remaining(), 0u);
    }
}

TEST(Lesbestand, LaterVersionIsRefused)
{
    tmeldingvanger vanger;
    tbericht melding;
    // A refused file still gives a lesson object, with a root and no questions, so callers can use
    // the result without a null test.
    auto les = tles::laad(fixture(12), melding);
    EXPECT_EQ(melding.tekst, "Dit bestand is aangemaakt met latere versie van Quibex.\r\nKan bestand niet laden.");
    EXPECT_EQ(melding.soort, tberichtsoort::waarschuwing);
    EXPECT_TRUE(vanger.meldingen.empty());
    EXPECT_TRUE(les->vragen.empty());
    EXPECT_TRUE(les->startvraag->kinderen.empty());

    // A version word further above than any later version could write is damage.
    const MemoryStream heel = fixturestroom(11);
    // The two values lie on either side of the limit: the highest version plus the margin still
    // counts as a later version and gives a warning, one more counts as damage and gives an error.
    for (const int32_t versie : {hoogsteleesversie + nieuwereversiemarge, hoogsteleesversie + nieuwereversiemarge + 1}) {
        SCOPED_TRACE(versie);
        std::vector<uint8_t> b(heel.data(), heel.data() + heel.size());
        // The version is the first field of the stream, so overwriting four bytes changes nothing
        // else in an otherwise good lesson.
        std::memcpy(b.data(), &versie, 4);
        MemoryStream s(b);
        tles l;
        // The same melding is used in both rounds and still holds the text of the load above, so
        // reading has to replace its contents.
        EXPECT_FALSE(l.leesstream(s, melding));
        const bool later = versie <= hoogsteleesversie + nieuwereversiemarge;
        EXPECT_EQ(melding.soort, later ? tberichtsoort::waarschuwing : tberichtsoort::fout);
        EXPECT_EQ(melding.tekst, later ? std::string("Dit bestand is aangemaakt met latere versie van Quibex.\r\n"
                                                     "Kan bestand niet laden.")
                                       : std::string(beschadigd));
    }
}

TEST(Lesbestand, EveryTruncationGivesAnEmptyLessonAndOneMessage)
{
    const MemoryStream heel = fixturestroom(11);
    // Runs over every proper prefix, from no bytes at all up to one byte short. The full length is
    // left out because that is the good lesson.
    for (size_t n = 0; n < heel.size(); ++n) {
        SCOPED_TRACE(n);
        tmeldingvanger vanger;
        MemoryStream s(heel.data(), n);
        tles les;
        tbericht melding;
        EXPECT_FALSE(les.leesstream(s, melding));
        // Questions read before the break must be dropped as well: the lesson is either whole or
        // empty.
        EXPECT_TRUE(les.vragen.empty());
        EXPECT_TRUE(les.startvraag->kinderen.empty());
        EXPECT_EQ(les.startvraag->naam, "Startvraag");
        EXPECT_EQ(melding.tekst, beschadigd);
        EXPECT_EQ(melding.soort, tberichtsoort::fout);
        EXPECT_TRUE(vanger.meldingen.empty());
    }
}

TEST(Lesbestand, HugeCountsAndDeepNestingAreDamage)
{
    auto i32 = [](MemoryStream& s, int32_t v) { s.writeI32(v); };
    // Writes one question record in file order, 30 bytes long: two single bytes and seven
    // four-byte fields. With every length at zero no text or page bytes follow, so only the counts
    // passed in can make the record wrong.
    auto leeg = [&](MemoryStream& s, int32_t kinderen, int32_t woorden, int32_t pagina) {
        s.writeU8(0);
        i32(s, pagina);
        i32(s, 0);  // title
        i32(s, 0);  // colour
        s.writeU8(0);
        i32(s, woorden);
        i32(s, 0);  // name
        i32(s, kinderen);
        i32(s, 0);  // extra
    };
    std::vector<MemoryStream> gevallen(5);
    // Claims over two billion children with nothing behind the record. A reader that reserved room
    // for the count before checking it would run out of memory instead of reporting damage.
    i32(gevallen[0], 11), leeg(gevallen[0], 0x7FFFFFFF, 0, 0);
    i32(gevallen[1], 11), leeg(gevallen[1], -1, 0, 0);
    i32(gevallen[2], 11), leeg(gevallen[2], 0, 0x7FFFFFFF, 0);
    i32(gevallen[3], 11), leeg(gevallen[3], 0, -5, 0);
    // A thousand records that each announce one child, so every record lies inside the one before
    // it. The last child is missing too, so the stream is damaged at whatever depth reading stops.
    i32(gevallen[4], 11);
    for (int d = 0; d < 1000; ++d)
        leeg(gevallen[4], 1, 0, 0);
    for (MemoryStream& s : gevallen) {
        tmeldingvanger vanger;
        // Writing left the position at the end. Without going back, reading would fail for lack of
        // bytes and the case would prove nothing.
        s.seek(0);
        tles les;
        tbericht melding;
        EXPECT_FALSE(les.leesstream(s, melding));
        EXPECT_TRUE(les.vragen.empty());
        EXPECT_EQ(melding.tekst, beschadigd);
    }
    // A page size beyond the file.
    MemoryStream p;
    // The whole stream is 34 bytes, four for the version and 30 for the record, while the page
    // claims more than two billion.
    i32(p, 11), leeg(p, 0, 0, 0x7FFFFFF0);
    p.seek(0);
    tmeldingvanger vanger;
    tles les;
    tbericht melding;
    EXPECT_FALSE(les.leesstream(p, melding));
    EXPECT_EQ(melding.tekst, beschadigd);
}

TEST(Lesbestand, MissingFileAndFailedDownload)
{
    {
        tmeldingvanger vanger;
        tbericht melding;
        auto les = tles::laad("/bestaat/niet.les", melding);
        EXPECT_TRUE(les->vragen.empty());
        EXPECT_NE(melding.tekst.find("niet.les"), std::string::npos) << melding.tekst;
        EXPECT_EQ(melding.soort, tberichtsoort::fout);
        EXPECT_TRUE(vanger.meldingen.empty());
    }
    tproefserver server;
    QFile f(QString::fromStdString(fixture(10)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    server.antwoorden["/les.les"] = tproefserver::antwoord(200, f.readAll());
    server.antwoorden["/weg.les"] = tproefserver::antwoord(404, "");
    tmeldingvanger vanger;
    tbericht melding;
    auto goed = tles::laadurl(server.adres("/les.les"), melding);
    EXPECT_TRUE(melding.leeg());
    EXPECT_EQ(goed->vragen.size(), 3u);
    // A downloaded lesson has no file name of its own, yet its folder is still filled in.
    EXPECT_TRUE(goed->bestandsnaam.empty());
    EXPECT_FALSE(goed->map.empty());
    auto weg = tles::laadurl(server.adres("/weg.les"), melding);
    EXPECT_TRUE(weg->vragen.empty());
    EXPECT_TRUE(melding.leeg());
    EXPECT_TRUE(vanger.meldingen.empty());  // a failed download is silent
}

TEST(Lesbestand, StartingAgainRestoresThePage)
{
    tmeldingvanger vanger;
    auto les = laadles(fixture(11));
    tquestion& q = *les->vragen[0];
    // Only the working page is changed; origineel keeps the text as read, and the restart depends
    // on that.
    q.pagina.inhoud = "ingevuld";
    q.nieuw = false;
    q.nagekeken = true;
    q.startopnieuw();
    EXPECT_EQ(q.pagina.inhoud, QByteArray("pagina A"));
    EXPECT_TRUE(q.nieuw);
    EXPECT_FALSE(q.nagekeken);
}

TEST(Opdrachttekst, RoundTripKeepsHeaderBlocksByteForByte)
{
    trtf t;
    // Each block gets its own recognisable bytes, so a block written at the wrong offset or
    // swapped with another is noticed.
    for (size_t i = 0; i < t.kop1.size(); ++i)
        t.kop1[i] = static_cast<uint8_t>(0xA0 + i);
    t.kop2 = {1, 2, 3, 4, 5, 6, 7, 0xFF};
    t.kop3.fill(0x7E);
    // The length is given because the text holds a zero byte. Without it the content would stop
    // after Hallo, at 12 bytes instead of 20.
    t.inhoud = QByteArray("{\\rtf1 Hallo\0wereld}", 20);
    MemoryStream s;
    s.writeU8(0x99);  // read from the current position, not the start
    t.schrijfstream(s);
    // One leading byte, then a header of 44 (length 4, blocks 16, 8 and 16), then 20 bytes of
    // content.
    ASSERT_EQ(s.size(), 1u + 44u + 20u);
    // The length is stored low byte first, so 20 stands in the first of its four bytes.
    EXPECT_EQ(s.data()[1], 20);
    EXPECT_EQ(s.data()[5], 0xA0);   // block 1 at offset 4
    EXPECT_EQ(s.data()[21], 1);     // block 2 at offset 20
    EXPECT_EQ(s.data()[29], 0x7E);  // block 3 at offset 28
    EXPECT_EQ(s.data()[45], '{');   // content at offset 44

    s.seek(1);
    trtf terug;
    terug.leesstream(s);
    EXPECT_EQ(terug.kop1, t.kop1);
    EXPECT_EQ(terug.kop2, t.kop2);
    EXPECT_EQ(terug.kop3, t.kop3);
    EXPECT_EQ(terug.inhoud, t.inhoud);
    MemoryStream opnieuw;
    opnieuw.writeU8(0x99);
    terug.schrijfstream(opnieuw);
    EXPECT_EQ(opnieuw.bytes(), s.bytes());

    EXPECT_EQ(trtf().kop1, (std::array<uint8_t, 16>{}));  // a new text has zero blocks
}

TEST(Opdrachttekst, DamagedStreamLeavesTheTextAsItWas)
{
    trtf t;
    t.inhoud = "oud";
    // One length is negative and one is larger than what remains in the stream.
    for (int32_t n : {-1, 1000}) {
        MemoryStream s;
        s.writeI32(n);
        // Forty bytes fill the three header blocks and ten are left as content, so the length
        // field is the only thing wrong.
        s.write(std::string(40 + 10, 'x').data(), 50);
        s.seek(0);
        EXPECT_THROW(t.leesstream(s), ReadError);
        EXPECT_EQ(t.inhoud, QByteArray("oud"));
    }
}

TEST(Opdrachttekst, LoadsAFileOrAnAddressWhole)
{
    // Despite its name, laadurl takes a plain path as well. The lesson file serves as arbitrary
    // bytes: all of it becomes content, and no header is looked for, so the blocks stay zero.
    auto t = trtf::laadurl(fixture(9));
    QFile f(QString::fromStdString(fixture(9)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_EQ(t->inhoud, inhoud);
    EXPECT_EQ(t->kop2, (std::array<uint8_t, 8>{}));
    EXPECT_TRUE(trtf::laadurl("/bestaat/niet.rtf")->inhoud.isEmpty());

    tproefserver server;
    server.antwoorden["/a.rtf"] = tproefserver::antwoord(200, "{\\rtf1 web}");
    // The error reply carries a body, which must not end up as the text.
    server.antwoorden["/weg.rtf"] = tproefserver::antwoord(404, "fout");
    EXPECT_EQ(trtf::laadurl(server.adres("/a.rtf"))->inhoud, QByteArray("{\\rtf1 web}"));
    EXPECT_TRUE(trtf::laadurl(server.adres("/weg.rtf"))->inhoud.isEmpty());
}

TEST(Tekstvorm, OwnFormatAndRtfAreKnownByTheirBytes)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Vraag"));
    const QByteArray eigen = schrijfeigenformaat(doc);
    const QByteArray rtf = QByteArrayLiteral("\r\n {\\rtf1 Vraag}");
    // The literal is split after \x02 because b is a hex digit too and would be taken into the
    // escape.
    const QByteArray binair = QByteArrayLiteral("-8\x01\x00\x00\x00\x02" "binair\xff");
    // The flag is what the slot is said to hold. It decides only for bytes that are neither our
    // own format nor RTF; the white space before the RTF does not hide it.
    for (bool slot : {false, true}) {
        EXPECT_TRUE(leesalseigenformaat(eigen, slot));
        EXPECT_FALSE(leesalseigenformaat(rtf, slot));
        EXPECT_EQ(leesalseigenformaat(binair, slot), slot);
    }
}

TEST(Tekstvorm, EveryUnreadablePageSaysWhy)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Vraag"));
    QByteArray nieuwer = schrijfeigenformaat(doc);
    nieuwer[6] = char(eigenformaatversie + 1);  // the version word after the six-byte mark
    nieuwer[7] = 0;
    QByteArray kapot = schrijfeigenformaat(doc);
    kapot.chop(3);
    // An empty page, or one with only white space, is no fault and gets no message.
    EXPECT_EQ(onleesbaretekstmelding(QByteArray()), "");
    EXPECT_EQ(onleesbaretekstmelding(QByteArrayLiteral(" \r\n")), "");
    EXPECT_NE(onleesbaretekstmelding(nieuwer).find("nieuwere versie"), std::string::npos);
    EXPECT_NE(onleesbaretekstmelding(kapot).find("beschadigd"), std::string::npos);
    EXPECT_NE(onleesbaretekstmelding(QByteArrayLiteral("-8\x01\x02\x03")).find("binaire opmaak"), std::string::npos);
}
