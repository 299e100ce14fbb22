#include <gtest/gtest.h>

#include "datasheet/kiesregel.h"
#include "tests/core/datasetbouwer.h"
#include "tests/meldingvanger.h"

namespace {

// A data set with one variable of each type; each numeric one has `n` values.
void vul(tsetup& d, int n)
{
    const std::pair<const char*, uint16_t> vars[] = {{"geheel", soortgeheel},   {"real", soortreal},
                                                     {"multi", soortmultipunt}, {"tekst", soorttekst},
                                                     {"cat", soortcategorie},   {"memo", soortmemo}};
    for (const auto& [naam, soort] : vars)
        bouwer::voegtoe(d, naam, soort);
    for (int i = 0; i < n; ++i) {
        tpersoon* p = d.voegrecordtoe();
        for (const auto& v : d.variabelen->items()) {
            if (v->soort == soortreal)
                p->zetreal(bouwer::o(v.get()), i);
            else if (v->soort == soortmultipunt)
                p->zetset(bouwer::o(v.get()), 1);
            else if (v->soort == soortgeheel || v->soort == soortcategorie)
                p->zetint(bouwer::o(v.get()), i);
        }
    }
}

} // namespace

TEST(Kiesregel, NoneOneOrSeveralCandidates)
{
    tsetup d;
    vul(d, 3);
    struct geval {
        uint16_t masker;
        int32_t minimum;
        int kandidaten;          // what the picker would get
        const char* genomen;     // taken without the picker, or null
        bool melding;
    };
    const geval gevallen[] = {
        {typenumeriek, 1, 3, nullptr, false},   // several: the picker is shown
        {typetelbaar, 1, 4, nullptr, false},
        {soortreal, 1, 0, "real", false},       // exactly one: taken without asking
        {soortmultipunt, 2, 0, "multi", false},
        {typenumeriek, 4, 0, nullptr, true},    // too few values in every candidate
        {soorttekst, 0, 0, "tekst", false},
        {0, 0, 0, nullptr, true},               // no type at all
    };
    for (const auto& g : gevallen) {
        tmeldingvanger vanger;
        int getoond = -1;
        std::string melding = "oud";
        tvariabele* v = vraageenvariabele(
            d, g.masker, g.minimum,
            [&](const tkeuzelijst& l) -> tvariabele* {
                getoond = static_cast<int>(l.size());
                return l.back().variabele;
            },
            melding);
        EXPECT_TRUE(vanger.teksten.empty()) << "the window shows it";
        EXPECT_EQ(melding, g.melding ? "Geen geschikte variabelen" : "") << g.masker;
        if (g.genomen) {
            ASSERT_NE(v, nullptr) << g.masker;
            EXPECT_EQ(v->naam, g.genomen);
            EXPECT_EQ(getoond, -1) << "no picker for a single candidate";
        } else if (g.melding) {
            EXPECT_EQ(v, nullptr);
            EXPECT_EQ(getoond, -1);
        } else {
            EXPECT_EQ(getoond, g.kandidaten) << g.masker;
            EXPECT_EQ(v, d.variabelen->Items(4)) << "the picker's choice";
        }
    }
}

TEST(Kiesregel, TheCallersFilterAndACancelledPicker)
{
    tsetup d;
    vul(d, 3);
    tmeldingvanger vanger;
    // Only the decimal variable is left: taken at once.
    std::string melding;
    tvariabele* v = vraageenvariabele(d, typenumeriek, 1, nullptr, melding,
                                      [](const tvariabele& w) { return w.soort == soortreal; });
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->naam, "real");
    // Cancelling the picker gives nothing and no message.
    EXPECT_EQ(vraageenvariabele(d, typenumeriek, 1, [](const tkeuzelijst&) { return nullptr; }, melding), nullptr);
    EXPECT_EQ(melding, "");
    EXPECT_TRUE(vanger.teksten.empty());
}
