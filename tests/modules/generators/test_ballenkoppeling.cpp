// ".ball" and ".spin" documents named at start-up.
#include <gtest/gtest.h>

#include "modules/generators/spinner.h"
#include "modules/generators/ui/ballenkoppeling.h"
#include "shell/base/startdocument.h"
#include "tests/meldingvanger.h"

namespace {
// Feeds start-up file names to leesstartdocument, after koppelgenerators, and watches the global
// baldata and spinnerdata that receive the documents. Good files must fill both; damaged ones must
// leave them alone and give one message each, caught by tmeldingvanger.
const std::string ballenmap = std::string(QBX_TESTDATA) + "/ballen/";
}

TEST(Ballenkoppeling, StartupReadsTheDocumentsOrKeepsWhatWasThere)
{
    koppelgenerators();
    tmeldingvanger m;
    // The documents are global, so they are emptied first to show that the reads fill them, and
    // again at the end for later tests.
    baldata.reset();
    spinnerdata.reset();
    EXPECT_TRUE(leesstartdocument(".ball", ballenmap + "versie-2.ball", false));
    ASSERT_TRUE(baldata);
    EXPECT_EQ(baldata->aantalperkeer, 3);
    EXPECT_TRUE(leesstartdocument(".spin", ballenmap + "versie-1.spin", false));
    ASSERT_TRUE(spinnerdata);
    EXPECT_EQ(spinnerdata->verdelingsoort, 3);
    EXPECT_TRUE(m.meldingen.empty());

    // Damaged or too new: said once, the documents stay as they were.
    const tball* bal = baldata.get();
    const tspinner* spin = spinnerdata.get();
    leesstartdocument(".ball", ballenmap + "kapot_nieuwer.ball", false);
    leesstartdocument(".spin", ballenmap + "kapot_afgebroken.spin", false);
    // Compares addresses: the earlier object itself must still be there.
    EXPECT_EQ(baldata.get(), bal);
    EXPECT_EQ(spinnerdata.get(), spin);
    ASSERT_EQ(m.teksten.size(), 2u);
    EXPECT_NE(m.teksten[0].find("more recent version"), std::string::npos);
    EXPECT_NE(m.teksten[1].find("beschadigd"), std::string::npos);
    baldata.reset();
    spinnerdata.reset();
}
