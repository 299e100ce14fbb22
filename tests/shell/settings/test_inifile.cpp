/*
 * Tests the settings file reader and writer, on bytes in memory and on files in a temporary
 * directory. Text comes in through uitbytes or uitbestand, is asked for or changed by section and
 * key, and goes out through naarbytes, bestandsbytes or bewaar. Together the cases fix the format:
 * what a rewrite leaves alone, how names and numbers are matched, which encoding is used and which
 * files end in a FileError.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/base/errors.h"
#include "shell/settings/heeltal.h"
#include "shell/settings/inifile.h"

namespace {

std::string schrijfbestand(const QTemporaryDir& map, const char* naam, const std::string& bytes)
{
    const QString pad = map.filePath(QString::fromLatin1(naam));
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    // The size is passed along, so a zero byte in the text does not end the file early.
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return pad.toStdString();
}

} // namespace

TEST(Inifile, WriteKeepsEverythingElseInPlace)
{
    // Line ends are mixed on purpose: CRLF, a bare LF after Aantal=1, and a bare CR after "iets ".
    // The CRLF that follows that CR is an empty line of its own, and the new key must land before
    // it. On output each line end becomes CRLF, while comment, blanks and spelling stay.
    const std::string bestand =
        "; door de school gemaakt\r\n"
        "[Eigen]\r\n"
        "Kleur=blauw\r\n"
        "\r\n"
        "[ALGEMEEN]\r\n"
        "Aantal=1\n"
        "onbekend = iets \r"
        "\r\n"
        "[Slot]\r\n"
        "x=1\r\n";
    tinifile ini = tinifile::uitbytes(bestand, "t.ini");
    ini.schrijfstring("algemeen", "AANTAL", "2");    // in place, keeping the file's spelling
    ini.schrijfstring("Algemeen", "wachtwoord", ""); // new key: after the section's last line
    ini.schrijfstring("Quibex_0", "3d", "0");        // new section: at the end
    EXPECT_EQ(ini.naarbytes(),
              "; door de school gemaakt\r\n"
              "[Eigen]\r\n"
              "Kleur=blauw\r\n"
              "\r\n"
              "[ALGEMEEN]\r\n"
              "Aantal=2\r\n"
              "onbekend = iets \r\n"
              "wachtwoord=\r\n"
              "\r\n"
              "[Slot]\r\n"
              "x=1\r\n"
              "[Quibex_0]\r\n"
              "3d=0\r\n");
    EXPECT_EQ(ini.secties(), (std::vector<std::string>{"Eigen", "ALGEMEEN", "Slot", "Quibex_0"}));
}

TEST(Inifile, LookupIgnoresCaseAndTakesTheFirstOfTwins)
{
    const tinifile ini = tinifile::uitbytes("[Quibex_0]\nSelboL_Variantie=0\nselbol_variantie=1\n"
                                            "[quibex_0]\nandere=1\n[\xc9\xc9N]\nsleutel=x\n",
                                            "t.ini");
    EXPECT_EQ(ini.lees("QUIBEX_0", "selbol_variantie"), "0");
    // The key stands in the second [quibex_0], which is not merged with the first, so it is not
    // found.
    EXPECT_FALSE(ini.lees("Quibex_0", "andere"));
    EXPECT_EQ(ini.lees("één", "SLEUTEL"), "x");  // in UTF-8 after reading the code page
    EXPECT_FALSE(ini.lees("Quibex_1", "selbol_variantie"));
    EXPECT_EQ(ini.leesstring("Quibex_0", "ontbreekt", "std"), "std");
}

TEST(Inifile, WholeNumbers)
{
    struct Geval {
        const char* tekst;
        int32_t verwacht;  // 99 is the default
    };
    // Hexadecimal is taken as a 32-bit pattern, so 0xFFFFFFFF is -1, while the decimal 2147483648
    // is one too large and gives the default. Leading blanks are allowed, but not a blank between
    // sign and digits.
    const Geval gevallen[] = {
        {"1", 1},       {"0", 0},          {"-1", -1},          {"0x10", 16},      {"0X1f", 31},
        {"$1F", 31},    {"  12", 12},      {"+7", 7},           {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},  {"2147483648", 99},  {"0xFFFFFFFF", -1}, {"0x100000000", 99},
        {"yes", 99},    {"12abc", 99},     {"", 99},            {"0x", 99},        {"$", 99},
        {"1.5", 99},    {"- 1", 99},
    };
    for (const Geval& g : gevallen) {
        const tinifile ini = tinifile::uitbytes(std::string("[s]\nk=") + g.tekst + "\n", "t.ini");
        EXPECT_EQ(ini.leesgeheel("s", "k", 99), g.verwacht) << g.tekst;
    }
    // The command line's syntax: no "0x" there.
    int32_t w = 5;
    EXPECT_FALSE(leesheeltal("0x10", w));
    EXPECT_TRUE(leesheeltal(" -$10", w));
    EXPECT_EQ(w, -16);
}

TEST(Inifile, CodePageInAndOut)
{
    // "Enquêtes" with ê as byte 0xEA; a UTF-8 file with a byte-order mark is read too.
    const tinifile cp = tinifile::uitbytes("[s]\nnaam=Enqu\xeates\n", "t.ini");
    EXPECT_EQ(cp.lees("s", "naam"), "Enquêtes");
    tinifile utf8 = tinifile::uitbytes("\xEF\xBB\xBF[s]\nnaam=Enquêtes €\n", "t.ini");
    EXPECT_EQ(utf8.lees("s", "naam"), "Enquêtes €");
    utf8.schrijfstring("s", "nieuw", "twee\nregels");
    // The output is in the code page whatever the input was: ê is one byte, the euro sign is 0x80
    // and the mark is gone. The line break in the value becomes a blank; otherwise "regels" would
    // be a line of its own.
    EXPECT_EQ(utf8.naarbytes(), "[s]\r\nnaam=Enqu\xeates \x80\r\nnieuw=twee regels\r\n");
}

TEST(Inifile, FilesThatCannotBeSettingsGiveAMessage)
{
    QTemporaryDir map;
    // A file that does not exist is no error but an empty set of settings.
    EXPECT_TRUE(tinifile::uitbestand(map.filePath("bestaatniet.ini").toStdString()).secties().empty());

    const std::string groot = schrijfbestand(map, "groot.ini", std::string(maxinigrootte + 1, 'a'));
    // The explicit length takes the seven characters of text plus the zero byte; a plain literal
    // would stop before it.
    const std::string binair = schrijfbestand(map, "binair.ini", std::string("[s]\nk=1\0\x01", 8));
    // The third name is the directory itself, which exists but cannot be read as a file.
    for (const std::string& naam : {groot, binair, map.path().toStdString()}) {
        try {
            tinifile::uitbestand(naam);
            ADD_FAILURE() << naam;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(naam), std::string::npos) << e.what();
        }
    }
    // At the limit it is still read.
    EXPECT_NO_THROW(tinifile::uitbytes(std::string(maxinigrootte, ';'), "t.ini"));
}

TEST(Inifile, TheWriterGivesOnlyWhatTheReaderTakes)
{
    tinifile ini;
    ini.schrijfstring("s", "k", std::string("a\0b", 3));
    EXPECT_EQ(ini.naarbytes(), "[s]\r\nk=a b\r\n");
    EXPECT_NO_THROW(tinifile::uitbytes(ini.bestandsbytes("t.ini"), "t.ini"));
    // "[s]", "k=" and two line ends around the value.
    ini.schrijfstring("s", "k", std::string(maxinigrootte - 9, 'x'));
    EXPECT_EQ(ini.bestandsbytes("t.ini").size(), maxinigrootte);
    // One byte more than the text that just fitted, so this one passes the limit.
    ini.schrijfstring("s", "k", std::string(maxinigrootte - 8, 'x'));
    QTemporaryDir map;
    const std::string naam = schrijfbestand(map, "a.ini", "[s]\r\nk=1\r\n");
    EXPECT_THROW(ini.bestandsbytes(naam), FileError);
    EXPECT_THROW(ini.bewaar(naam), FileError);
    // The refused save must not have touched the file that was there.
    EXPECT_EQ(tinifile::uitbestand(naam).lees("s", "k"), "1");
}

TEST(Inifile, WriteFailureLeavesTheOldFile)
{
    QTemporaryDir map;
    const std::string naam = schrijfbestand(map, "a.ini", "[s]\r\nk=1\r\n");
    // The directory loses its write permission, not the file. The failure expected below thus
    // rests on bewaar needing to write in the directory, not on opening a.ini.
    QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    tinifile ini = tinifile::uitbestand(naam);
    ini.schrijfgeheel("s", "k", 2);
    if (QFileInfo(map.path()).isWritable())
        GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_THROW(ini.bewaar(naam), FileError);
    // Given back so that the temporary directory can be removed when map goes out of scope.
    QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(tinifile::uitbestand(naam).lees("s", "k"), "1");
}
