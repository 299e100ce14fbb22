// The correlation matrix and Cronbach's alpha against R 4.2:
//   cor(X) with X <- cbind(a, b, c, d) over the complete included records;
//   alpha(X) = p/(p-1) * (1 - sum(apply(X, 2, var)) / var(rowSums(X))),
//   standardized alpha = p/(p-1) * (1 - p / sum(cor(X))),
//   alpha without item k = alpha(X[, -k]).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/alfa.h"
#include "analyses/correlatie.h"
#include "core/setup.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"
#include "tests/meldingvanger.h"

using namespace bouwer;

namespace {

constexpr double correlatierel = 1e-12;

// a, b, c and d (with a large offset, which must not cost digits), plus a
// record missing c and a filtered-out record that would change everything.
struct tcorrelatieset {
    tsetup d;
    std::vector<tvariabele*> v;

    tcorrelatieset()
    {
        const std::vector<std::vector<ext>> kolommen = {
            {4, 5, 3, 6, 7, 5, 4, 6, 8, 5},
            {3, 5, 4, 6, 6, 4, 4, 7, 7, 5},
            {5, 4, 4, 6, 7, 5, 3, 6, 7, 6},
            {1e7L + 2, 1e7L + 3, 1e7L + 3, 1e7L + 4, 1e7L + 5, 1e7L + 3, 1e7L + 2, 1e7L + 4, 1e7L + 4, 1e7L + 3}};
        v = realkolommen(d, {"a", "b", "c", "d"}, kolommen);
        tpersoon* mist = d.voegrecordtoe();
        for (size_t i : {0, 1, 3})
            mist->zetreal(o(v[i]), 20);
        tpersoon* uit = d.voegrecordtoe();
        for (size_t i = 0; i < 4; ++i)
            uit->zetreal(o(v[i]), i % 2 ? -40 : 90);
        uit->meetellen = false;
    }
};

// cor(X), lower triangle.
const double rcor[4][4] = {
    {1, 0, 0, 0},
    {0.85184047453692247, 1, 0, 0},
    {0.83939423197846563, 0.70929936561519069, 1, 0},
    {0.79155452446353802, 0.82905982905982911, 0.79686718853064620, 1},
};

TEST(Correlatie, MatrixTegenR)
{
    tcorrelatieset s;
    tmeldingvanger vanger;
    const tcorrelatiematrix m = berekencorrelaties(s.d, s.v);
    ASSERT_TRUE(m.berekend);
    EXPECT_TRUE(vanger.meldingen.empty());
    EXPECT_EQ(m.aantal, 10);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double r = i >= j ? rcor[i][j] : rcor[j][i];
            verwachtBijna(m.correlaties[i][j], r, correlatierel);
        }
    // Standard deviations with divisor n: sqrt(mean((v - mean(v))^2)).
    verwachtBijna(m.spreidingen[0], 1.4177446878757824, correlatierel);
    verwachtBijna(m.spreidingen[3], 0.9, correlatierel);
    verwachtBijna(m.gemiddelden[3], 1e7 + 3.3, correlatierel);
    // Only the ten complete included records are marked used.
    int gebruikt = 0;
    for (const auto& p : s.d.personen->items())
        gebruikt += p->kruisgebruikt;
    EXPECT_EQ(gebruikt, 10);
}

TEST(Correlatie, RasterEnUitvoer)
{
    Punt punt;
    tcorrelatieset s;
    // Without c the record missing only c is complete: a and b get its 20s.
    // R: cor(c(a, 20), c(b, 20)) = 0.987063361028652
    const tcorrelatiematrix m = berekencorrelaties(s.d, {s.v[0], s.v[1]});
    EXPECT_EQ(m.aantal, 11);
    verwachtcellen([&](int kolom, int rij) { return correlatiecel(m, kolom, rij); },
                   {{0, 0, ""}, {2, 0, "b"}, {0, 1, "a"}, {1, 1, "1"}, {2, 1, "0.9871"}, {3, 1, ""}});
    EXPECT_EQ(correlatieregels(m), (std::vector<std::string>{"\ta\tb", "a\t1\t0.9871", "b\t0.9871\t1"}));
}

TEST(Correlatie, TeWeinigWaarnemingenEnGeenSpreiding)
{
    tcorrelatieset s;
    // Four variables need seven complete records; keep six.
    for (int i = 0; i < 4; ++i)
        s.d.personen->Items(i)->meetellen = false;
    tmeldingvanger vanger;
    const tcorrelatiematrix m = berekencorrelaties(s.d, s.v);
    EXPECT_FALSE(m.berekend);
    EXPECT_EQ(m.melding, "Te weinig waarnemingen");
    EXPECT_TRUE(vanger.teksten.empty()) << "the window shows it";
    EXPECT_EQ(correlatiecel(m, 1, 2), "");
    const tbetrouwbaarheid b = berekenbetrouwbaarheid(m);
    EXPECT_FALSE(b.berekend);
    EXPECT_EQ(betrouwbaarheidsregels(b, m.namen),
              (std::vector<std::string>{"Betrouwbaarheidsanalyse", "Te weinig waarnemingen"}));

    // A variable without spread has no correlations; its row shows "*".
    const tcorrelatiematrix vast =
        berekencorrelaties({{1, 2, 3, 4, 5}, {7, 7, 7, 7, 7}, {2, 1, 4, 3, 5}}, {"x", "k", "y"});
    ASSERT_TRUE(vast.berekend);
    EXPECT_EQ(correlatiecel(vast, 2, 2), "*");
    EXPECT_EQ(correlatiecel(vast, 1, 2), "*");
    EXPECT_EQ(correlatiecel(vast, 3, 1), "0.8");  // cor(1:5, c(2,1,4,3,5)) = 0.8
    // Raw alpha is still defined; the standardized one is not and shows 0.
    const tbetrouwbaarheid bv = berekenbetrouwbaarheid(vast);
    EXPECT_EQ(bv.standaardalfa, 0);
    // alpha(cbind(1:5, 7, c(2,1,4,3,5))) = 0.66666666666666663
    verwachtBijna(bv.alfa, 0.66666666666666663, correlatierel);
}

TEST(Alfa, TegenR)
{
    tcorrelatieset s;
    const tcorrelatiematrix m = berekencorrelaties(s.d, s.v);
    const tbetrouwbaarheid b = berekenbetrouwbaarheid(m);
    ASSERT_TRUE(b.berekend);
    verwachtBijna(b.alfa, 0.93333333333333324, correlatierel);
    verwachtBijna(b.standaardalfa, 0.94221268803607416, correlatierel);
    const double zonder[4] = {0.89618021547502458, 0.91142604074402134, 0.91731266149870805, 0.92324402606806655};
    for (size_t k = 0; k < 4; ++k)
        verwachtBijna(b.alfazonder[k], zonder[k], correlatierel);

    Punt punt;
    EXPECT_EQ(alfaregel(b), "ALPHA 0.9333");
    EXPECT_EQ(standaardalfaregel(b), "Standarized item alpha  0.9422");
    const std::vector<std::string> verwacht = {
        "Betrouwbaarheidsanalyse", "ALPHA 0.9333", "Standarized item alpha  0.9422", "",
        "Alpha als variabele verwijderd is", "a\t0.8962", "b\t0.9114", "c\t0.9173", "d\t0.9232"};
    EXPECT_EQ(betrouwbaarheidsregels(b, m.namen), verwacht);

    // Two items (eleven records, see above): alpha and the standardized
    // alpha, no alpha without an item. R: X <- cbind(c(a, 20), c(b, 20)).
    const tbetrouwbaarheid twee = berekenbetrouwbaarheid(berekencorrelaties(s.d, {s.v[0], s.v[1]}));
    verwachtBijna(twee.alfa, 0.99348328778641992, correlatierel);
    verwachtBijna(twee.standaardalfa, 0.99348956896641116, correlatierel);
    EXPECT_EQ(alfazondertekst(twee, 0), "0.0000");
    EXPECT_EQ(alfazondertekst(twee, 1), "0.0000");
}

} // namespace
