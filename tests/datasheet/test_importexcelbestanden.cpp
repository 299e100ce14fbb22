// Spreadsheet files that LibreOffice wrote, imported with the proposed types.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/streamtext.h"
#include "datasheet/importexcel.h"
#include "output/spreadsheetlezer.h"
#include "tests/core/datasetbouwer.h"

// The same table in three formats must give the same data set, so one list of expectations serves
// the three files.
TEST(ImportExcelBestanden, DrieFormatenMetDeJuisteSoorten)
{
    bouwer::Punt punt;
    for (const char* naam : {"leerlingen.xlsx", "leerlingen.ods", "leerlingen.xls"}) {
        SCOPED_TRACE(naam);
        tspreadsheetinhoud s = openexcelfile(std::string(QBX_TESTDATA) + "/spreadsheet/" + naam);
        // An empty melding means that the file was read; without that check the later failures
        // would hide the cause.
        ASSERT_EQ(s.melding, "");
        texcelcellen c;
        c.kolommen = s.kolommen;
        // The cells are moved out of s, so from here on they are read from c.
        c.cellen = std::move(s.cellen);
        // Const, because the proposed types have to be right without any correction.
        const std::vector<Tpoll> k = vertaalkolommen(c);
        std::string melding;
        auto d = bouwexcelsetup(c, k, melding);
        ASSERT_TRUE(d) << melding;
        std::vector<uint16_t> soorten;
        for (const auto& v : d->variabelen->items())
            soorten.push_back(v->soort);
        // naam, klas, cijfer, geslacht, sport, geboren, dubbel, opmerking
        EXPECT_EQ(soorten, (std::vector<uint16_t>{soorttekst, soortgeheel, soortreal, soortcategorie, soortmultipunt,
                                                   soorttekst, soortgeheel, soorttekst}));
        ASSERT_EQ(d->personen->Count(), 4);
        const tvariabele& cijfer = *d->variabelen->Items(2);
        EXPECT_EQ(cijfer.decimalen, 2);
        EXPECT_EQ(d->personen->Items(2)->geefreal(cijfer.positie - 1), 8.25L);
        EXPECT_EQ(d->personen->Items(3)->geefreal(cijfer.positie - 1), ontbrekend);
        const tvariabele& geslacht = *d->variabelen->Items(3);
        ASSERT_EQ(geslacht.indeling->labels->Count(), 2);
        EXPECT_EQ(geslacht.indeling->labels->Items(0)->tekst, "man");
        // Category values count from 1, so 2 is the second label, the one after man.
        EXPECT_EQ(d->personen->Items(0)->geefint(geslacht.positie - 1), 2);
        const tvariabele& sport = *d->variabelen->Items(4);
        ASSERT_EQ(sport.indeling->opties->Count(), 3);  // hockey, tennis, voetbal
        EXPECT_EQ(sport.indeling->opties->Items(2)->tekst, "voetbal");
        // The options are in alphabetical order with codes from A, so BC stands for tennis and
        // voetbal.
        EXPECT_EQ(settotekst(d->personen->Items(0)->geefset(sport.positie - 1)), "BC");
        const tvariabele& opmerking = *d->variabelen->Items(7);
        // Text that looks like a formula arrives as the text itself and is not calculated.
        EXPECT_EQ(*d->personen->Items(0)->geeftekst(opmerking.positie - 1), "=1+1");
        // The bytes are UTF-8 for ë and the euro sign, which must come through the same from the
        // three formats.
        EXPECT_EQ(*d->personen->Items(3)->geeftekst(opmerking.positie - 1), "Zo\xC3\xAB \xE2\x82\xAC 10");
    }
}
