// Fisher's discriminant function against R 4.2's matrix algebra (no MASS):
//   Sp <- ((n1-1)*cov(g1) + (n2-1)*cov(g2)) / (n1+n2-2)
//   w <- solve(Sp, colMeans(g2) - colMeans(g1)); w <- w / sum(abs(w))
//   s <- drop(rbind(g1, g2) %*% w); o <- order(s)
//   s[o]; c(rep(1,n1), rep(2,n2))[o]; cumsum(grp[o] == 1)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/discriminant.h"
#include "analyses/grenzen.h"
#include "core/setup.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

using namespace bouwer;

namespace {

constexpr double discriminantrel = 1e-12;

// The order of the rows matters: the fixture adds these eight first and the nine of discgroep2
// after them, so row numbers 0 to 7 belong to the first group and 8 to 16 to the second.
const std::vector<std::vector<ext>> discgroep1 = {
    {2.1L, 5.0L, 1}, {3.0L, 4.6L, 2}, {2.5L, 5.5L, 1}, {1.8L, 4.9L, 1},
    {2.9L, 5.2L, 2}, {3.3L, 4.1L, 3}, {2.2L, 5.8L, 2}, {2.7L, 4.4L, 1}};
const std::vector<std::vector<ext>> discgroep2 = {
    {3.5L, 4.2L, 2}, {4.1L, 3.9L, 3}, {3.9L, 4.8L, 2}, {4.4L, 3.6L, 4}, {3.2L, 4.4L, 3},
    {4.0L, 4.0L, 2}, {4.8L, 3.5L, 3}, {3.6L, 4.7L, 3}, {4.2L, 3.8L, 4}};

// The weights are scaled so that their absolute values sum to 1: 0.86026 + 0.09757 + 0.04217 = 1.
const double rgewichten[3] = {0.8602565904529732, 0.097572805467293994, 0.042170604079732762};
// In ascending order, not in record order. The lowest belongs to the row {1.8, 4.9, 1}: 1.5485 +
// 0.4781 + 0.0422 = 2.0687.
const double rscores[17] = {2.0687392136848253, 2.3365734713674469, 2.542827978866312, 2.7294625102822825,
                            2.7941837423588542, 3.0864639089030166, 3.1139458846679373, 3.3086532457448063,
                            3.3654070631499149, 3.5050450577075063, 3.6820277235661836, 3.9076913771690722,
                            3.9156587918405341, 4.034097774418834, 4.1525367569971356, 4.3050735139942713,
                            4.5972482655489983};
// The groups overlap at one place: the row {3.2, 4.4, 3} of the second group scores 3.3087, just
// below 3.3654 for {3.3, 4.1, 3} of the first. That is why a 2 stands before the last 1.
const int rgroepen[17] = {1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2};

// The fixture as a data set: a categorical grouping variable with the labels
// 1 and 2 (one record of the second group has the value 3), records the
// analysis must leave out, and a split whose group numbers must survive.
struct tdiscriminantset {
    tsetup d;
    tvariabele* groep;
    std::vector<tvariabele*> x;

    tdiscriminantset()
    {
        groep = categorie(d, "soort", {"een", "twee"});
        for (const char* naam : {"x1", "x2", "x3"})
            x.push_back(voegtoe(d, naam, soortreal));
        for (const auto& r : discgroep1)
            rij(1, r);
        // The fifth row of the second group gets the value 3 and becomes record 8 + 4 = 12, so the
        // test also covers a value above the last label.
        for (size_t i = 0; i < discgroep2.size(); ++i)
            rij(i == 4 ? 3 : 2, discgroep2[i]);
        // The four records to leave out come last, as numbers 17 to 20, so the 17 used ones keep
        // the row numbers of the explicit table.
        rij(1, {9, 9, 9})->meetellen = false;  // filtered out
        rij(4, {1, 1, 1});                     // in neither group
        rij(2, {5, ontbrekend, 2});            // a value missing
        rij(ontbrekendint, {1, 2, 3});         // no group value
        int32_t k = 0;
        for (const auto& p : d.personen->items()) {
            // Recognisable values that differ between neighbouring records, so that an analysis
            // writing its own group numbers into these fields would be noticed. The increment
            // stands in the last assignment, so all three use the same k.
            p->groep1 = k % 3;
            p->groep2 = k % 2;
            p->groepnummer = 100 + k++;
        }
    }
    tpersoon* rij(int32_t g, const std::vector<ext>& waarden)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(groep), g);
        for (size_t i = 0; i < waarden.size(); ++i)
            p->zetreal(o(x[i]), waarden[i]);
        // The record is returned so that the caller can still exclude it through meetellen.
        return p;
    }
    // Puts the three split fields of every record in one flat list, so that a single comparison
    // before and after an analysis covers them all.
    std::vector<int32_t> splitsgroepen() const
    {
        std::vector<int32_t> g;
        for (const auto& p : d.personen->items())
            g.insert(g.end(), {p->groep1, p->groep2, p->groepnummer});
        return g;
    }
};

TEST(Discriminant, GewichtenEnScoresTegenR)
{
    tdiscriminantset s;
    // Must be taken before the analysis runs, since it is what the later comparison relies on.
    const std::vector<int32_t> voor = s.splitsgroepen();
    const auto grenzen = grenzenuitlabels(*s.groep, true);
    ASSERT_TRUE(grenzen.has_value());
    const tdiscriminant u = berekendiscriminant(s.d, *s.groep, s.x, *grenzen);
    ASSERT_TRUE(u.berekend);
    // Its own group numbers; the records' split groups are untouched.
    EXPECT_EQ(s.splitsgroepen(), voor);
    EXPECT_EQ(u.aantal1, 8);
    EXPECT_EQ(u.aantal2, 9);
    // One entry per record, also for those left out: 8 + 9 + 4 = 21.
    ASSERT_EQ(u.groepen.size(), 21u);
    EXPECT_EQ(u.groepen[12], 2);  // the value 3 is in the second group
    EXPECT_EQ(u.groepen[17], 0);  // filtered out
    EXPECT_EQ(u.groepen[18], 0);
    EXPECT_EQ(u.groepen[19], 0);
    EXPECT_EQ(u.groepen[20], 0);
    for (size_t i = 0; i < 3; ++i)
        verwachtBijna(u.gewichten[i], rgewichten[i], discriminantrel);
    ASSERT_EQ(u.scores.size(), 17u);
    // Running count of first-group records up to and including position i.
    int32_t een = 0;
    for (size_t i = 0; i < 17; ++i) {
        const tweight& w = u.scores[i];
        verwachtBijna(w.score, rscores[i], discriminantrel);
        EXPECT_EQ(w.groep, rgroepen[i]) << i;
        een += w.groep == 1;
        EXPECT_EQ(w.aantal1, een);
        // The i + 1 positions passed so far, less those of the first group. At i = 7 this is 8 - 7
        // = 1.
        EXPECT_EQ(w.aantal2, static_cast<int32_t>(i) + 1 - een);
        // After sorting, rij still leads back to the place of the record in the data set.
        EXPECT_EQ(w.record, s.d.personen->Items(w.rij));
    }
    EXPECT_EQ(u.scores.back().aantal1, u.aantal1);
    EXPECT_EQ(u.scores.back().aantal2, u.aantal2);

    // The same from explicit rows.
    std::vector<std::vector<ext>> rijen = discgroep1;
    // Same order as in the fixture, otherwise the row numbers of the two results could not be
    // compared below.
    rijen.insert(rijen.end(), discgroep2.begin(), discgroep2.end());
    std::vector<int32_t> groepen(8, 1);
    // Growing to 17 keeps the eight ones and appends nine twos.
    groepen.resize(17, 2);
    const tdiscriminant v = berekendiscriminant(rijen, groepen);
    ASSERT_TRUE(v.berekend);
    verwachtBijna(v.gewichten[0], rgewichten[0], discriminantrel);
    // Position 7 is where the groups overlap, so it shows that both routes sort alike: row 12 in
    // both.
    EXPECT_EQ(v.scores[7].rij, u.scores[7].rij);
}

TEST(Discriminant, Teksten)
{
    Punt punt;
    tdiscriminantset s;
    const tdiscriminant u = berekendiscriminant(s.d, *s.groep, s.x, *grenzenuitlabels(*s.groep, true));
    const std::vector<std::string> namen = {"x1", "x2", "x3"};
    // "%-20s   %s": the name in 20 characters, three blanks, the weight.
    const std::string tussen(21, ' ');
    // A two-character name needs 18 blanks to reach 20, and the three separating ones make 21.
    const std::vector<std::string> gewichten = {"x1" + tussen + "0.86026", "x2" + tussen + "0.0975728",
                                                "x3" + tussen + "0.0421706"};
    EXPECT_EQ(gewichtregels(u, namen), gewichten);
    // Row 0 is the heading, so row 8 shows scores[7], with 7 records of the first group and 1 of
    // the second so far. Row 18 lies past the 17 scores and is empty.
    verwachtcellen([&](int kolom, int rij) { return scorecel(u, kolom, rij); },
                   {{0, 0, "record"}, {3, 0, "Groep 2"}, {0, 8, "8"}, {1, 8, "3.30865"}, {2, 8, "7"}, {3, 8, "1"},
                    {0, 18, ""}});
    const auto zonder = discriminantuitvoer(u, "soort", namen, false);
    EXPECT_EQ(zonder, (std::vector<std::string>{"De groep is gesplitst op variabele  soort", "", gewichten[0],
                                                gewichten[1], gewichten[2]}));
    const auto met = discriminantuitvoer(u, "soort", namen, true);
    // The five lines without scores, two more before the scores, and one line per score.
    ASSERT_EQ(met.size(), 5u + 2 + 17);
    EXPECT_EQ(met[6], "Record\tGewicht\tgroep 1\tgroep2");
    EXPECT_EQ(met[7], "1\t2.07\t1\t0");
    EXPECT_EQ(met.back(), "17\t4.60\t8\t9");
}

TEST(Discriminant, MisluktMetBerekeningenNietGelukt)
{
    tdiscriminantset s;
    const std::vector<int32_t> voor = s.splitsgroepen();
    const tgrenzen grenzen = *grenzenuitlabels(*s.groep, true);
    // x3 = x1 + x2: the pooled matrix is singular.
    for (const auto& p : s.d.personen->items())
        p->zetreal(o(s.x[2]), p->geefreal(o(s.x[0])) + p->geefreal(o(s.x[1])));
    const tdiscriminant singulier = berekendiscriminant(s.d, *s.groep, s.x, grenzen);
    EXPECT_FALSE(singulier.berekend);
    EXPECT_TRUE(singulier.scores.empty());
    EXPECT_EQ(gewichtregels(singulier, {"x1", "x2", "x3"}), std::vector<std::string>{"Berekeningen niet gelukt"});
    EXPECT_EQ(s.splitsgroepen(), voor);

    // A variable constant within both groups.
    const std::vector<std::vector<ext>> rijen = {{1, 5}, {2, 5}, {3, 5}, {4, 6}, {6, 6}};
    // The second column is 5 throughout the first group and 6 throughout the second. Its means
    // differ, but its pooled variance is 0, so the matrix cannot be inverted.
    EXPECT_FALSE(berekendiscriminant(rijen, {1, 1, 1, 2, 2}).berekend);
    // An empty group, too few records, means that do not differ.
    EXPECT_FALSE(berekendiscriminant(s.d, *s.groep, s.x, tgrenzen{50, 60, 1, 3}).berekend);
    // One record per group leaves n1 + n2 - 2 = 0 as the divisor of the pooled matrix.
    EXPECT_FALSE(berekendiscriminant({{1}, {2}}, {1, 2}).berekend);
    // Both means are 2, so the weight is 0 and cannot be scaled to an absolute sum of 1.
    EXPECT_FALSE(berekendiscriminant({{1}, {3}, {1}, {3}}, {1, 1, 2, 2}).berekend);
    EXPECT_FALSE(berekendiscriminant(s.d, *s.groep, {}, grenzen).berekend);
}

TEST(Discriminant, EenVariabeleHeeftGewichtPlusOfMinEen)
{
    // R: solve(Sp[1,1,drop=FALSE], mean(g2[,1]) - mean(g1[,1])) is positive.
    tdiscriminantset s;
    const tgrenzen grenzen = *grenzenuitlabels(*s.groep, true);
    const tdiscriminant u = berekendiscriminant(s.d, *s.groep, {s.x[0]}, grenzen);
    ASSERT_TRUE(u.berekend);
    // A single weight is divided by its own absolute value, so only its sign remains and the
    // comparison can be exact.
    EXPECT_EQ(u.gewichten, std::vector<ext>{1});
    // The groups change places: the values 2 and 3 now form the first and 1 the second. The
    // difference of the means changes sign, and the weight with it.
    const tdiscriminant om = berekendiscriminant(s.d, *s.groep, {s.x[0]}, tgrenzen{2, 4, 1, 1});
    ASSERT_TRUE(om.berekend);
    EXPECT_EQ(om.gewichten, std::vector<ext>{-1});
}

} // namespace
