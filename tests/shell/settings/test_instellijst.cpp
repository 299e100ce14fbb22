/*
 * Tests how the list of profiles goes to and from an ini file, how it is fetched from an address
 * and how its password is kept. Section ALGEMEEN holds the number of profiles and the password,
 * and profile n has its options in section Quibex_n. Several cases walk through instelsleutels(),
 * the table that pairs a key with a way to get and set the option, so an option added there is
 * tested along with the rest. Loading gives a new list, which is then compared with the saved one
 * or with a freshly made profile.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/base/errors.h"
#include "core/vars.h"
#include "shell/settings/inifile.h"
#include "shell/settings/instellijst.h"
#include "shell/settings/profielini.h"
#include "shell/settings/wachtwoord.h"
#include "tests/platform/proefserver.h"

namespace {

tinifile ini(const std::string& tekst) { return tinifile::uitbytes(tekst, "t.ini"); }

// A value of the option's kind that differs from the given one and survives the file.
tinstelwaarde anders(const tinstelwaarde& w)
{
    // The index of the variant is the kind of the option: switch, whole number, real or text.
    // in_place_index keeps the result in that same kind instead of leaving the choice to a
    // conversion.
    switch (w.index()) {
    case 0: return tinstelwaarde(std::in_place_index<0>, !std::get<0>(w));
    // A whole number never equals its own 3w + 7, since that would need w = -3.5. So 0 becomes 7
    // and 1 becomes 10.
    case 1: return tinstelwaarde(std::in_place_index<1>, std::get<1>(w) * 3 + 7);
    // A quarter is exact in binary and short in decimals, so it comes back from text unchanged.
    case 2: return tinstelwaarde(std::in_place_index<2>, std::get<2>(w) + 0.25L);
    default: return tinstelwaarde(std::in_place_index<3>, std::get<3>(w) + "_één");
    }
}

// Reads the bytes without help from tinifile, so that the order of the keys is checked apart from
// the class under test. The section name must match in case here.
std::vector<std::string> sleutelsvan(const std::string& bytes, const std::string& sectie)
{
    std::vector<std::string> uit;
    bool binnen = false;
    size_t begin = 0;
    while (begin < bytes.size()) {
        const size_t einde = bytes.find("\r\n", begin);
        const std::string regel = bytes.substr(begin, einde - begin);
        // Steps over the CRLF. This counts on each line ending that way, the last one too, as in
        // the files the writer makes.
        begin = einde + 2;
        if (!regel.empty() && regel[0] == '[')
            binnen = regel == "[" + sectie + "]";
        else if (binnen)
            uit.push_back(regel.substr(0, regel.find('=')));
    }
    return uit;
}

// Gives each test its own directory, removed with the fixture. Files are read and written as plain
// bytes, so the tests see the exact line ends.
class Instellijst : public ::testing::Test {
protected:
    QTemporaryDir map;
    std::string pad(const char* naam) const { return map.filePath(QString::fromLatin1(naam)).toStdString(); }
    void schrijf(const char* naam, const std::string& bytes) const
    {
        QFile f(QString::fromStdString(pad(naam)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string lees(const char* naam) const
    {
        QFile f(QString::fromStdString(pad(naam)));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }
};

TEST_F(Instellijst, EveryOptionSurvivesAWriteAndForeignSectionsStay)
{
    schrijf("s.ini", "[School]\r\nnaam=De Linde\r\n[Quibex_0]\r\neigen=ja\r\n");
    tinstellijst lijst;
    // A new list already holds one profile, so item 0 exists and the one added below becomes item
    // 1.
    tinstelobject& p = *lijst.Items(0);
    // The option left out cannot make the round trip: a stored 1 is read back as off, as
    // ValuesThatAreNotWhatTheyShouldBe shows.
    for (const auto& s : instelsleutels())
        if (s.sleutel != "selbol_sim_hypothese")
            s.zet(p, anders(s.waarde(p)));
    lijst.profielen.push_back(maakprofiel());
    lijst.bewaar(pad("s.ini"));

    const std::string bytes = lees("s.ini");
    // rfind with position 0 tests whether the text starts with this part. The unknown key stays
    // first in its section and the new keys come after it.
    EXPECT_EQ(bytes.rfind("[School]\r\nnaam=De Linde\r\n[Quibex_0]\r\neigen=ja\r\n", 0), 0u);
    // A new section holds every key once, spelled and ordered as the table.
    std::vector<std::string> tabel;
    for (const auto& s : instelsleutels())
        tabel.push_back(s.sleutel);
    // Adding or removing an option in the table means changing this number.
    EXPECT_EQ(tabel.size(), 267u);
    // Section 1 is used because it is new; section 0 also has the foreign key eigen.
    EXPECT_EQ(sleutelsvan(bytes, "Quibex_1"), tabel);

    const auto terug = tinstellijst::laadvanbestand(pad("s.ini"));
    ASSERT_EQ(terug->Count(), 2);
    // Item 1 was saved without changes, so it must equal a fresh profile. That shows the changed
    // values of item 0 do not leak into the next section.
    const tinstelobject vers;
    for (const auto& s : instelsleutels()) {
        EXPECT_EQ(s.waarde(*terug->Items(0)), s.waarde(p)) << s.sleutel;
        EXPECT_EQ(s.waarde(*terug->Items(1)), s.waarde(vers)) << s.sleutel;
    }
    EXPECT_EQ(tinifile::uitbestand(pad("s.ini")).lees("Quibex_0", "eigen"), "ja");
}

TEST_F(Instellijst, MissingKeysGiveTheMissingKeyDefaults)
{
    tinstelobject verwacht;
    // A key that is absent from the file gets its value from here, not from the constructor. A
    // section that is missing altogether must give the same result as one with an unknown key.
    verwacht.zetontbrekend();
    for (const char* tekst : {"[ALGEMEEN]\naantal=1\n", "[ALGEMEEN]\naantal=1\n[Quibex_0]\nvreemd=1\n"}) {
        tinstellijst lijst;
        lijst.leesuitini(ini(tekst));
        ASSERT_EQ(lijst.Count(), 1);
        for (const auto& s : instelsleutels())
            EXPECT_EQ(s.waarde(*lijst.Items(0)), s.waarde(verwacht)) << s.sleutel;
        EXPECT_EQ(lijst.Items(0)->tussen_groepen, "Tussen groepen");
        EXPECT_FALSE(lijst.heeftwachtwoord());
    }
}

TEST_F(Instellijst, NoProfileCountGivesOneNewProfile)
{
    // Without a usable count the list gets a profile as the constructor makes it, not one with the
    // defaults for missing keys. With aantal=-3 the section Quibex_0 is there, yet it is not used.
    const tinstelobject nieuw;
    for (const char* tekst : {"", "[ALGEMEEN]\naantal=0\n", "[ALGEMEEN]\naantal=-3\n[Quibex_0]\n3d=1\n",
                              "[ALGEMEEN]\naantal=twee\n"}) {
        tinstellijst lijst;
        lijst.leesuitini(ini(tekst));
        ASSERT_EQ(lijst.Count(), 1) << tekst;
        for (const auto& s : instelsleutels())
            EXPECT_EQ(s.waarde(*lijst.Items(0)), s.waarde(nieuw)) << s.sleutel;
    }
    // A count no teacher writes is damage, not a request for a million profiles.
    tinstellijst lijst;
    EXPECT_THROW(lijst.leesuitini(ini("[ALGEMEEN]\naantal=2000000000\n")), FileError);
    // The list still has the profile it was made with, so it can be used after the refusal.
    EXPECT_EQ(lijst.Count(), 1);
}

TEST_F(Instellijst, ValuesThatAreNotWhatTheyShouldBe)
{
    // "3d" defaults to off when missing, so a bad text shows as off.
    struct Geval {
        const char* regel;
        bool driedee;
    };
    // Any number other than 0 means on, so 0x10 (16) and -1 do too. "yes" is not a number and
    // counts as missing.
    for (const Geval& g : {Geval{"3d=1", true}, Geval{"3d=yes", false}, Geval{"3d=0x10", true},
                           Geval{"3d=-1", true}, Geval{"3d=0", false}, Geval{"3D = 1", true}}) {
        tinstelobject p;
        leesprofieluitini(p, ini(std::string("[quibex_0]\n") + g.regel + "\n"), 0);
        EXPECT_EQ(p.driedee, g.driedee) << g.regel;
    }
    struct Marge {
        const char* tekst;
        long double waarde;
    };
    // Comma and point are both accepted, whatever the system's own sign is. Text that is no
    // number, an empty value and a number too large for a long double all give 2.
    for (const Marge& m : {Marge{"2,5", 2.5L}, Marge{"2.5", 2.5L}, Marge{" 7 ", 7}, Marge{"geen", 2},
                           Marge{"", 2}, Marge{"1e999999", 2}}) {
        tinstelobject p;
        leesprofieluitini(p, ini(std::string("[Quibex_0]\nselbol_steekproef_foutenmarge=") + m.tekst + "\n"), 0);
        EXPECT_EQ(p.selbol_steekproef_foutenmarge, m.waarde) << m.tekst;
    }
    struct Populatie {
        const char* regels;
        int32_t grootte;
    };
    // The first key picks a size and the second is a size typed in full. Choice 3 gives 10000 and
    // ignores the stored 777, choice 12 takes the 777, and -1 gives 1000.
    for (const Populatie& g : {
             Populatie{"selbol_steekproef_omvang_populatie=3\nselbol_steekproef_omvang_populatie_nu=777", 10000},
             Populatie{"selbol_steekproef_omvang_populatie=12\nselbol_steekproef_omvang_populatie_nu=777", 777},
             Populatie{"selbol_steekproef_omvang_populatie=0", 500},
             Populatie{"selbol_steekproef_omvang_populatie=9", 1000000},
             Populatie{"selbol_steekproef_omvang_populatie=-1", 1000},
         }) {
        tinstelobject p;
        leesprofieluitini(p, ini(std::string("[Quibex_0]\n") + g.regels + "\n"), 0);
        EXPECT_EQ(p.selbol_steekproef_omvang_populatie_nu, g.grootte) << g.regels;
    }
    tinstelobject p;
    // The first switch is read as off although the file says 1. The second shows that a stored 0
    // is obeyed.
    leesprofieluitini(p, ini("[Quibex_0]\nselbol_sim_hypothese=1\nselbol_chikwadraat=0\nselbol_goedbak=12\n"), 0);
    EXPECT_FALSE(p.selbol_sim_hypothese);
    EXPECT_FALSE(p.selbol_chikwadraat);
    EXPECT_EQ(p.selbol_goedbak, 12);
}

TEST_F(Instellijst, SmokingSwitchHasItsOwnKeyAndFallsBackOnTheDice)
{
    struct Geval {
        const char* regels;
        bool dobbel, roken;
    };
    // The first two cases have no key selbol_roken, so it follows selbol_dobbel. In the last two
    // its own key wins, in both directions.
    for (const Geval& g : {Geval{"selbol_dobbel=0", false, false}, Geval{"selbol_dobbel=1", true, true},
                           Geval{"selbol_dobbel=0\nselbol_roken=1", false, true},
                           Geval{"selbol_dobbel=1\nselbol_roken=0", true, false}}) {
        tinstelobject p;
        leesprofieluitini(p, ini(std::string("[Quibex_0]\n") + g.regels + "\n"), 0);
        EXPECT_EQ(p.selbol_dobbel, g.dobbel) << g.regels;
        EXPECT_EQ(p.selbol_roken, g.roken) << g.regels;
    }
    tinifile uit;
    tinstelobject p;
    // Opposite values show that the writer stores each switch under its own key. With both keys in
    // the file the fallback plays no part at the next reading.
    p.selbol_dobbel = true;
    p.selbol_roken = false;
    schrijfprofielnaarini(p, uit, 0);
    EXPECT_EQ(uit.lees("Quibex_0", "selbol_dobbel"), "1");
    EXPECT_EQ(uit.lees("Quibex_0", "selbol_roken"), "0");
}

TEST_F(Instellijst, FewerProfilesLeaveTheOldSectionsUnread)
{
    // One profile is there from the start, so four more make five, in sections Quibex_0 to
    // Quibex_4.
    tinstellijst vijf;
    for (int i = 1; i < 5; ++i)
        vijf.profielen.push_back(maakprofiel());
    vijf.Items(4)->set_naam = "vijfde";
    vijf.bewaar(pad("s.ini"));
    tinstellijst twee;
    twee.profielen.push_back(maakprofiel());
    // Saving over the same file lowers the count to 2 but removes no sections. The reader goes by
    // the count, so the leftovers stay in the file without becoming profiles.
    twee.bewaar(pad("s.ini"));

    const tinifile bestand = tinifile::uitbestand(pad("s.ini"));
    EXPECT_EQ(bestand.lees("ALGEMEEN", "aantal"), "2");
    EXPECT_EQ(bestand.lees("Quibex_4", "set_naam"), "vijfde");
    EXPECT_EQ(tinstellijst::laadvanbestand(pad("s.ini"))->Count(), 2);
}

TEST_F(Instellijst, NoFileIsWrittenThatCannotBeReadBack)
{
    schrijf("s.ini", "[ALGEMEEN]\r\naantal=1\r\n");
    // An almost empty file can name a thousand profiles; written out in
    // full they pass what the reader takes.
    tinstellijst veel;
    // The sections are missing, so the thousand profiles are filled with defaults. The count
    // itself is accepted; it is the saving that must fail.
    veel.leesuitini(ini("[ALGEMEEN]\naantal=1000\n"));
    ASSERT_EQ(veel.Count(), 1000);
    tinstellijst lang;
    // The value alone is as large as a whole file may be, so with its key and section heading it
    // is too long.
    lang.Items(0)->set_naam = std::string(maxinigrootte, 'x');
    tinstellijst teveel;
    // Comes on top of the profile already there, which makes maxprofielen + 1: one too many.
    for (int i = 0; i < maxprofielen; ++i)
        teveel.profielen.push_back(maakprofiel());
    for (tinstellijst* l : {&veel, &lang, &teveel}) {
        try {
            l->bewaar(pad("s.ini"));
            ADD_FAILURE() << l->Count() << " profielen bewaard";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("niet opgeslagen"), std::string::npos) << e.what();
        }
        // Checked after each attempt: a refused save leaves the old file the same byte for byte.
        EXPECT_EQ(lees("s.ini"), "[ALGEMEEN]\r\naantal=1\r\n");
    }
    // What is written is read back, up to the last profile that fits.
    tinstellijst genoeg;
    // Adds 699 to the first profile, 700 in total.
    for (int i = 1; i < 700; ++i)
        genoeg.profielen.push_back(maakprofiel());
    genoeg.bewaar(pad("s.ini"));
    EXPECT_LE(lees("s.ini").size(), maxinigrootte);
    EXPECT_EQ(tinstellijst::laadvanbestand(pad("s.ini"))->Count(), 700);
}

TEST_F(Instellijst, RealsAreWrittenWithTheSystemSeparator)
{
    const char oud = systeemdecimaalteken;
    for (const char teken : {',', '.'}) {
        systeemdecimaalteken = teken;
        tinifile uit;
        tinstelobject p;
        p.selbol_steekproef_foutenmarge = 2.5L;
        schrijfprofielnaarini(p, uit, 0);
        EXPECT_EQ(uit.lees("Quibex_0", "selbol_steekproef_foutenmarge"), std::string("2") + teken + "5");
        // Written into the same ini, so the new value replaces the old one. A whole number gets no
        // separator and no decimals.
        p.selbol_steekproef_foutenmarge = 2;
        schrijfprofielnaarini(p, uit, 0);
        EXPECT_EQ(uit.lees("Quibex_0", "selbol_steekproef_foutenmarge"), "2");
    }
    // The sign is a global that later tests use too.
    systeemdecimaalteken = oud;
}

TEST_F(Instellijst, PasswordIsStoredAsASaltedHash)
{
    tinstellijst lijst;
    EXPECT_FALSE(lijst.heeftwachtwoord());
    // Without a password the empty text is the one that matches.
    EXPECT_TRUE(lijst.wachtwoordklopt(""));
    lijst.bewaar(pad("leeg.ini"));
    // No password is stored as an empty value, not as the hash of an empty text. That is how the
    // next reading knows there is none.
    EXPECT_EQ(tinifile::uitbestand(pad("leeg.ini")).lees("ALGEMEEN", "wachtwoord"), "");
    EXPECT_FALSE(tinstellijst::laadvanbestand(pad("leeg.ini"))->heeftwachtwoord());

    lijst.zetwachtwoord("Zebra-17");
    const std::string eerste = lijst.wachtwoordhash;
    // The fields are separated by $: the method, the number of rounds, the salt and the hash.
    EXPECT_EQ(eerste.rfind("pbkdf2-sha256$100000$", 0), 0u) << eerste;
    lijst.zetwachtwoord("Zebra-17");
    EXPECT_NE(lijst.wachtwoordhash, eerste);  // a fresh salt every time
    lijst.bewaar(pad("s.ini"));
    const std::string bytes = lees("s.ini");
    EXPECT_EQ(bytes.find("Zebra-17"), std::string::npos);

    const auto terug = tinstellijst::laadvanbestand(pad("s.ini"));
    EXPECT_TRUE(terug->heeftwachtwoord());
    EXPECT_TRUE(terug->wachtwoordklopt("Zebra-17"));
    EXPECT_FALSE(terug->wachtwoordklopt("zebra-17"));
    EXPECT_FALSE(terug->wachtwoordklopt(""));
    lijst.zetwachtwoord("");
    EXPECT_FALSE(lijst.heeftwachtwoord());
}

TEST_F(Instellijst, APasswordStoredAsPlainTextUnlocksAndIsHashedAtTheNextSave)
{
    schrijf("oud.ini", "[ALGEMEEN]\r\nwachtwoord=Juf Ans\r\naantal=1\r\n");
    const auto lijst = tinstellijst::laadvanbestand(pad("oud.ini"));
    EXPECT_TRUE(lijst->heeftwachtwoord());
    EXPECT_TRUE(lijst->wachtwoordklopt("Juf Ans"));
    // Plain text must match exactly: another case, a shorter text and an extra blank at the end
    // are all refused.
    for (const char* fout : {"juf ans", "Juf", "Juf Ans ", ""})
        EXPECT_FALSE(lijst->wachtwoordklopt(fout)) << fout;

    // Saving is what turns the plain text into a hash; loading and checking come before it and
    // work on the text as it stood in the file.
    lijst->bewaar(pad("oud.ini"));
    const std::string bytes = lees("oud.ini");
    EXPECT_EQ(bytes.find("Juf Ans"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("wachtwoord=pbkdf2-sha256$"), std::string::npos) << bytes;
    const auto terug = tinstellijst::laadvanbestand(pad("oud.ini"));
    EXPECT_TRUE(terug->wachtwoordklopt("Juf Ans"));
    EXPECT_FALSE(terug->wachtwoordklopt("juf ans"));
    // The list in memory must still accept the password after the save, not just the copy read
    // back.
    EXPECT_TRUE(lijst->wachtwoordklopt("Juf Ans"));
}

TEST(Pbkdf2, AgreesWithHashlibOverSeveralBlocks)
{
    // hashlib.pbkdf2_hmac('sha256', p, s, c, n).hex() (Python 3).
    struct geval {
        const char *wachtwoord, *zout;
        int iteraties, lengte;
        const char* verwacht;
    };
    // SHA-256 gives 32 bytes a block. A length of 40 needs a second block of which 8 bytes are
    // used, and 64 takes two whole blocks. The hexadecimal text is twice as long, so 80 and 128
    // characters.
    const geval gevallen[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {"", "zout", 3, 64,
         "df8e847aadcdb07a13c288ce88a285150ebb39b85a7afa11446d3fd3940926ebabef05b9046049d5866acceb8cefb6d885b5b3fd8c169e94764f4eef570041c2"},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(pbkdf2sha256(g.wachtwoord, g.zout, g.iteraties, g.lengte).toHex().toStdString(), g.verwacht)
            << g.wachtwoord << " " << g.iteraties;
}

TEST_F(Instellijst, PasswordCheckAgreesWithAnIndependentPbkdf2)
{
    // hashlib.pbkdf2_hmac('sha256', pw, bytes(range(16)), n, 32), base64 (Python 3).
    const std::string zout = "AAECAwQFBgcICQoLDA0ODw==";
    EXPECT_TRUE(wachtwoordklopt("pbkdf2-sha256$100000$" + zout + "$nBr2FSqwZ4Isht7GtfyrzSYod/Vs1hc5n+cyDRF7gCo=",
                                "geheim"));
    EXPECT_TRUE(wachtwoordklopt("pbkdf2-sha256$100000$" + zout + "$8Br+2pOt8/8Jqal0L69zsKwTlepOb99aAAZvuCIQN5g=",
                                "wéérd"));
    // The number of rounds comes from the stored text. A hash made with 1000 rounds therefore
    // still matches, although new ones get 100000.
    EXPECT_TRUE(
        wachtwoordklopt("pbkdf2-sha256$1000$" + zout + "$FwXBfp+hvTz6Asso4yGatOwABIC/GljHkKecp10IifU=", "geheim"));
    // A damaged hash matches nothing; a text in no hash form is the password itself.
    EXPECT_TRUE(wachtwoordklopt("geheim", "geheim"));
    EXPECT_FALSE(wachtwoordklopt("geheim", "Geheim"));
    // In turn: no hash field, another method, zero rounds, a number of rounds too large for 32
    // bits, and a salt that is not base64. Each must give a plain no, without an exception.
    for (const std::string& kapot : std::vector<std::string>{
             "pbkdf2-sha256$1000$" + zout, "pbkdf2-sha1$1000$" + zout + "$AAAA",
          "pbkdf2-sha256$0$" + zout + "$FwXBfp+hvTz6Asso4yGatOwABIC/GljHkKecp10IifU=",
          "pbkdf2-sha256$99999999999$" + zout + "$FwXBfp+hvTz6Asso4yGatOwABIC/GljHkKecp10IifU=",
          "pbkdf2-sha256$1000$!!$FwXBfp+hvTz6Asso4yGatOwABIC/GljHkKecp10IifU="})
        EXPECT_FALSE(wachtwoordklopt(kapot, "geheim")) << kapot;
}

TEST_F(Instellijst, FromAnAddress)
{
    tproefserver server;
    // Section Quibex_0 is left out, and the count still gives two profiles. The byte 0xE9 must
    // come out as é, just as from a file.
    server.antwoorden["/les.ini"] =
        tproefserver::antwoord(200, "[ALGEMEEN]\r\naantal=2\r\n[Quibex_1]\r\nset_naam=Klas 4\xe9\r\n");
    server.antwoorden["/weg.ini"] = tproefserver::antwoord(404, "niet hier");
    server.antwoorden["/binair.ini"] = tproefserver::antwoord(200, QByteArray("[s]\0", 4));

    std::string fout;
    const auto lijst = tinstellijst::laadvanurl(server.adres("/les.ini"), &fout);
    ASSERT_EQ(lijst->Count(), 2);
    EXPECT_EQ(lijst->Items(1)->set_naam, "Klas 4é");
    EXPECT_TRUE(fout.empty());

    const auto weg = tinstellijst::laadvanurl(server.adres("/weg.ini"), &fout);
    // A failed request gives a list without profiles and a text in fout, not an exception. Content
    // that arrives but cannot be settings does throw, as the last line shows.
    EXPECT_EQ(weg->Count(), 0);
    EXPECT_FALSE(fout.empty());
    EXPECT_THROW(tinstellijst::laadvanurl(server.adres("/binair.ini")), FileError);
}

} // namespace
