// The sampling library in the program: module 3003 opens the
// confidence-interval window, and a ".sample" named on the command line, a
// file or an address, becomes the document of the sampling window.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/trouwform.h"
#include "shell/base/startdocument.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/opdrachtregel.h"
#include "shell/startup/opstart.h"
#include "shell/startup/resourcesform.h"
#include "tests/dialooghulp.h"
#include "tests/platform/proefserver.h"
#include "tests/shell/startup/starthulp.h"

namespace {

// Sampling documents of several format versions are put on the command line as files and as
// addresses, and the tests look at which global document they end up in: samplingdoc for
// ".sample", sampling2doc for ".sample2". The fixture links the modules first, since their readers
// must be there before open_met runs, and empties both documents before and after each test.
// Module 3003 is started separately, through the dispatcher.
QByteArray samplingfixture(const char* naam) { return tstartproef::testbestand(std::string("sampling/") + naam); }

class Samplingstart : public tstartproef {
public:
    tproefserver server;

    void SetUp() override
    {
        tstartproef::SetUp();
        koppelmodules();
        samplingdoc.reset();
        sampling2doc.reset();
    }
    void TearDown() override
    {
        samplingdoc.reset();
        sampling2doc.reset();
        tstartproef::TearDown();
    }
};

TEST_F(Samplingstart, ACommandLineDocumentReachesItsWindowsDocument)
{
    // The argument is the bare name, while the document must remember the full path that schrijf
    // returns.
    const std::string bestand = schrijf(start, "les.sample", samplingfixture("versie-3.sample"));
    open_met({"les.sample"});
    ASSERT_TRUE(samplingdoc);
    EXPECT_EQ(samplingdoc->populatie, 7);
    EXPECT_EQ(samplingdoc->bestandsnaam, bestand);
    // The name is kept only for a kind that has no reader; here the document itself was read.
    EXPECT_TRUE(samplingbestand.empty());
    EXPECT_TRUE(meldingen.empty());

    // The second start replaces the document of the first: the population goes from 7 to 6, and
    // the file name becomes empty because an address is no place to save to.
    server.antwoorden["/web.sample"] = tproefserver::antwoord(200, samplingfixture("versie-5.sample"));
    server.antwoorden["/web.sample2"] = tproefserver::antwoord(200, samplingfixture("versie-4.sample"));
    open_met({server.adres("/web.sample"), server.adres("/web.sample2")});
    ASSERT_TRUE(samplingdoc);
    EXPECT_EQ(samplingdoc->populatie, 6);
    EXPECT_TRUE(samplingdoc->bestandsnaam.empty());
    ASSERT_TRUE(sampling2doc);
    EXPECT_EQ(sampling2doc->populatie, 3);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Samplingstart, ADamagedOrNewerDocumentKeepsTheOneThereWas)
{
    open_met({schrijf(start, "goed.sample", samplingfixture("versie-2.sample"))});
    ASSERT_TRUE(samplingdoc);
    // The address of the object is kept, so that a reload with equal content would also be
    // noticed.
    const tdistsampling* eerst = samplingdoc.get();
    QByteArray nieuwer = samplingfixture("versie-5.sample");
    // The first byte holds the format version; raising it from 5 to 6 makes an otherwise whole
    // document too new.
    nieuwer[0] = 6;
    open_met({schrijf(start, "kort.sample", samplingfixture("versie-5.sample").left(1000)),
               schrijf(start, "nieuw.sample", nieuwer)});
    EXPECT_EQ(samplingdoc.get(), eerst);
    // One message for each refused document, in the order of the arguments: the first refusal does
    // not stop the second from being tried.
    ASSERT_EQ(meldingen.size(), 2u);
    EXPECT_NE(meldingen[0].tekst.find("kort.sample is beschadigd"), std::string::npos) << meldingen[0].tekst;
    EXPECT_EQ(meldingen[1].tekst, "File is made with a more recent version of quibex");
}

TEST_F(Samplingstart, Module3003OpensTheConfidenceWindow)
{
    ASSERT_TRUE(modulebeschikbaar(3003));
    bool gezien = false;
    // The flag proves that the callback ran; without it a window that never opened would pass
    // unnoticed.
    bijvenster<TtrouwForm>(gezien, [&](TtrouwForm* v) {
        EXPECT_EQ(v->titellabel->text().toStdString(), "Betrouwbaarheidsintervallen");
        v->close();
    });
    startmodule(3003);
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(meldingen.empty());
}

} // namespace
