// The sampling windows that keep a document ask "Bestand ... is gewijzigd /
// Opslaan?" before "Openen" or any close throws away an edited document:
// "Annuleren" keeps window and document, "Nee" goes on, "Ja" saves first.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/sampling/samplingvensterhulp.h"
#include "tests/testmaat.h"

struct tsbvsoort {
    const char* naam;
    std::function<std::unique_ptr<Tsamplingvenster>(ttestklok&)> maak;
    std::function<void(Tsamplingvenster&)> bewerk;  // an edit a save keeps
};

static const tsbvsoort sbv_soorten[] = {
    {"sample",
     [](ttestklok& k) -> std::unique_ptr<Tsamplingvenster> {
         samplingdoc.reset();
         auto f = std::make_unique<TsamplingForm>(
             nullptr, handtimers<tsamplingtimers>(k, new ttesttikbron, new ttesttikbron, new ttesttikbron));
         toonoptestmaat(*f);
         return f;
     },
     [](Tsamplingvenster& f) { static_cast<TsamplingForm&>(f).RVSpinEdit5->setValue(8); }},
    {"sample2",
     [](ttestklok& k) -> std::unique_ptr<Tsamplingvenster> {
         sampling2doc.reset();
         auto f = std::make_unique<Tsampling2Form>(
             nullptr, handtimers<tsampling2timers>(k, new ttesttikbron, new ttesttikbron));
         toonoptestmaat(*f);
         return f;
     },
     [](Tsamplingvenster& f) { static_cast<Tsampling2Form&>(f).LMDSpinEdit1->setValue(9); }},
    {"prop",
     [](ttestklok& k) -> std::unique_ptr<Tsamplingvenster> {
         auto f = std::make_unique<TsamplingpropForm>(
             nullptr, handtimers<tsamplingproptimers>(k, new ttesttikbron, new ttesttikbron, new ttesttikbron));
         f->prepareform();
         f->show();
         return f;
     },
     [](Tsamplingvenster& f) { static_cast<TsamplingpropForm&>(f).LMDSpinEdit5->setValue(33); }},
};

class Samplingbewaarvraag : public ::testing::TestWithParam<int> {
protected:
    const tsbvsoort& soort = sbv_soorten[GetParam()];
    tmeldingvanger m;
    QTemporaryDir map;
    ttestklok klok;
    std::unique_ptr<Tsamplingvenster> f;
    int openvragen = 0, bewaarvragen = 0;
    std::string bewaarnaam, opennaam;  // what the dialogs answer; empty cancels
    const std::string zonder = "Bestand   is gewijzigd\nOpslaan?";

    void SetUp() override
    {
        zetbestandsantwoord([this](tbestandsdialoog& d) {
            if (d.soort == tbestandsdialoog::openen) {
                ++openvragen;
                d.FileName = opennaam;
                return !opennaam.empty();
            }
            ++bewaarvragen;
            d.FileName = bewaarnaam;
            return !bewaarnaam.empty();
        });
        f = soort.maak(klok);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override
    {
        m.antwoorden.assign(4, mrNo);
        f->close();
        f.reset();
        zetbestandsantwoord(nullptr);
    }
};

TEST_P(Samplingbewaarvraag, OngewijzigdSluitZonderVraag)
{
    EXPECT_FALSE(f->gewijzigd());
    // A run changes results, not the document.
    f->loper.startsimuleren();
    for (int i = 0; i < 5; ++i)
        f->loper.Timer1Timer();
    f->loper.stopsimuleren();
    EXPECT_FALSE(f->gewijzigd());
    f->BitBtn9Click();
    EXPECT_EQ(openvragen, 1);
    f->okbtn->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(m.teksten.empty());
}

TEST_P(Samplingbewaarvraag, AnnulerenHoudtVensterEnDocument)
{
    soort.bewerk(*f);
    ASSERT_TRUE(f->gewijzigd());
    // Every way out: "Sluiten", the close box, Escape, and "Openen".
    const std::function<void()> wegen[] = {
        [&] { f->okbtn->click(); },
        [&] { f->close(); },
        [&] { f->reject(); },
        [&] { f->BitBtn9Click(); },
    };
    for (const auto& weg : wegen) {
        m.teksten.clear();
        m.antwoorden = {mrCancel};
        weg();
        ASSERT_EQ(m.teksten.size(), 1u);
        EXPECT_EQ(m.teksten[0], zonder);
        EXPECT_EQ(m.meldingen.back().knoppen, mbYesNoCancel);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->gewijzigd());
    }
    EXPECT_EQ(openvragen, 0);
    // "Nee" lets "Openen" ask for its file, and the close box close.
    m.antwoorden = {mrNo, mrNo};
    f->BitBtn9Click();
    EXPECT_EQ(openvragen, 1);
    f->close();
    EXPECT_FALSE(f->isVisible());
}

TEST_P(Samplingbewaarvraag, JaBewaartEerst)
{
    soort.bewerk(*f);
    const std::string pad = map.filePath(QStringLiteral("les.") + QString::fromLatin1(soort.naam)).toStdString();
    // A save cancelled in its dialog keeps the window.
    m.antwoorden = {mrYes};
    f->close();
    EXPECT_EQ(bewaarvragen, 1);
    EXPECT_TRUE(f->isVisible());
    // A save done lets the close go on; the file holds the edit.
    bewaarnaam = pad;
    m.antwoorden = {mrYes};
    f->close();
    EXPECT_EQ(bewaarvragen, 2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pad)));
    EXPECT_FALSE(f->gewijzigd());
    // Opened again, the file's document counts as unchanged.
    f->show();
    soort.bewerk(*f);
    m.antwoorden = {mrNo};
    opennaam = pad;
    f->BitBtn9Click();
    EXPECT_EQ(openvragen, 1);
    EXPECT_FALSE(f->gewijzigd());
    EXPECT_EQ(m.teksten.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Vensters, Samplingbewaarvraag, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(sbv_soorten[i.param].naam); });
