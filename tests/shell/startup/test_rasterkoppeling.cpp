// "Frequentie-raster" behind module code 6007 from the command line with a
// ".qxf" document as a file or an address, and a damaged one refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "modules/trees/frektabel.h"
#include "modules/trees/ui/rasterform.h"
#include "shell/base/startdocument.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/opdrachtregel.h"
#include "shell/startup/opstart.h"
#include "tests/dialooghulp.h"
#include "tests/platform/proefserver.h"
#include "tests/shell/startup/starthulp.h"

// The program start is run with a document argument followed by module code 6007, and the window's
// own texts show which grid it opened on. A callback handed to bijdialoog beforehand copies those
// texts into local strings and closes the window, and the checks follow once start_met has
// returned. The current grid and the reader for ".qxf" are global, so both are put back around
// each test.
class Rasterkoppeling : public tstartproef {
public:
    void SetUp() override
    {
        tstartproef::SetUp();
        // A grid left by an earlier test would hide the example that the damaged-file test expects
        // to see.
        huidigraster.reset();
        koppelmodules();
    }
    void TearDown() override
    {
        // A null reader withdraws the registration for this extension.
        registreerdocumentlezer(".qxf", nullptr);
        huidigraster.reset();
        tstartproef::TearDown();
    }

    static QByteArray klein() { return testbestand("raster/klein.qxf"); }
};

TEST_F(Rasterkoppeling, CommandLineOpensTheGridAsFileOrAddress)
{
    alsbestandenadres("g.qxf", klein(), [&](const std::string& argument, const std::string& getoond) {
        std::string titel, cellen;
        bijdialoog([&](QDialog* d) {
            auto* f = dynamic_cast<TRasterform*>(d);
            ASSERT_NE(f, nullptr);
            titel = f->windowTitle().toStdString();
            cellen = f->Label8->text().toStdString();
            d->close();
        });
        start_met({argument, "6007"});
        EXPECT_EQ(titel, "Frequentie-raster :    Bestand " + getoond);
        EXPECT_EQ(cellen, "12");  // the file's 4 x 3 grid, not the example
        EXPECT_TRUE(meldingen.empty()) << meldingen[0].tekst;
    });
}

TEST_F(Rasterkoppeling, ADamagedGridIsRefusedAndTheExampleOpens)
{
    // Twenty bytes are enough for the file to exist and be opened, but its content stops early.
    schrijf(start, "kapot.qxf", klein().left(20));
    std::string cellen;
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<TRasterform*>(d);
        ASSERT_NE(f, nullptr);
        cellen = f->Label8->text().toStdString();
        d->close();
    });
    start_met({"kapot.qxf", "6007"});
    // The example's count, where klein.qxf itself would give 12.
    EXPECT_EQ(cellen, "170");
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].tekst.find("beschadigd"), std::string::npos);
}
