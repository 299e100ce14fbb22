// The child process that reads .xls files ends on a fault of the library
// with a crash handling of its own: nothing the program set up for its own
// faults (a fuzzer's crash file, a sanitizer's death callback) runs there,
// and the program says the file could not be read.
#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "output/spreadsheetlezer.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace {

std::string xkbestand(const char* naam)
{
    QFile f(QString::fromStdString(std::string(QBX_TESTDATA) + "/../../fuzz/corpus/spreadsheet/" + naam));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Where the program's own death callback leaves its trace.
std::string& xkspoor()
{
    static std::string pad = ::testing::TempDir() + "xlskind-" + std::to_string(::getpid());
    return pad;
}

[[maybe_unused]] void xkgestorven()
{
    const int f = ::open(xkspoor().c_str(), O_CREAT | O_WRONLY, 0600);
    if (f >= 0)
        ::close(f);
}

} // namespace

// Under a sanitizer, where the library's faults are seen; without one the
// library reads past its buffer unseen.
TEST(Xlskind, EenFoutVanDeBibliotheekBlijftInHetKind)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs the address sanitizer";
#endif
    // A record the library copies past its buffer, and a block of 2 GB it asks for.
    for (const char* naam : {"xls-leest-voorbij-buffer-in-kind", "xls-2gb-blok-in-kind"}) {
        SCOPED_TRACE(naam);
        const std::string b = xkbestand(naam);
        ASSERT_FALSE(b.empty());
        std::remove(xkspoor().c_str());
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(xkgestorven);
#endif
        const tspreadsheetinhoud s = leesspreadsheet(b, "kapot.xls");
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
        EXPECT_EQ(s.melding, "Het bestand kapot.xls kan niet als werkblad worden gelezen.");
        EXPECT_TRUE(s.cellen.empty());
        EXPECT_NE(::access(xkspoor().c_str(), F_OK), 0) << "the child ran the program's death callback";
        std::remove(xkspoor().c_str());
    }
}

// The reading once more in this process, for fuzzing the program's own
// code, is left out where the child's fault was the library's: here, with
// no suppression of the library's over-read, reading it again would end
// this process.
TEST(Xlskind, EenFoutVanDeBibliotheekWordtNietNogeensGelezen)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs the address sanitizer";
#endif
    const std::string b = xkbestand("xls-leest-voorbij-buffer-in-kind");
    ASSERT_FALSE(b.empty());
    const tspreadsheetinhoud s = leesxlsinditproces(b, "kapot.xls");
    EXPECT_EQ(s.melding, "Het bestand kapot.xls kan niet als werkblad worden gelezen.");
    EXPECT_TRUE(s.cellen.empty());
}
