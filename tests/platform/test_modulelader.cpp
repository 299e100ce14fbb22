// The network and sound modules are found beside the program and offer
// their entry points; a module that is not there gives a reason instead.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/modulelader.h"
#include "platform/modules/moduleafspraken.h"

TEST(Modulelader, FindsTheModulesAndTheirEntryPoints)
{
    std::string fout;
    EXPECT_NE(modulefunctie(netwerkmodule, "quibex_downloadbytes", &fout), nullptr) << fout;
    EXPECT_NE(modulefunctie(netwerkmodule, "quibex_urlopenbaar", &fout), nullptr) << fout;
    EXPECT_NE(modulefunctie(geluidmodule, "quibex_speelpcm", &fout), nullptr) << fout;
    EXPECT_NE(modulefunctie(geluidmodule, "quibex_speelgecomprimeerd", &fout), nullptr) << fout;
    fout.clear();
    EXPECT_EQ(modulefunctie(geluidmodule, "bestaatniet", &fout), nullptr);
    EXPECT_NE(fout.find("bestaatniet"), std::string::npos) << fout;
    fout.clear();
    EXPECT_EQ(modulefunctie("quibex_bestaatniet", "iets", &fout), nullptr);
    EXPECT_FALSE(fout.empty());
}

TEST(Modulelader, SoundModulePlaysOrReturnsAtOnce)
{
    // A tenth of a second of silence; without a sound output it returns at once.
    const QByteArray stilte(4410 * 2, '\0');
    tpcmgeluid g;
    g.kanalen = 1;
    g.frequentie = 44100;
    g.sample = 1;
    g.samples = &stilte;
    g.duurms = 100;
    const auto speel = modulefunctievan<tspeelpcm>(geluidmodule, "quibex_speelpcm");
    ASSERT_NE(speel, nullptr);
    EXPECT_TRUE(speel(g));
}
