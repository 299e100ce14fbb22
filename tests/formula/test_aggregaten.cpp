// The "@" aggregates over all records: values with missing and excluded
// records, nesting, an empty data set, and code whose offset byte is 210.
#include <gtest/gtest.h>

#include <cmath>

#include "formulebouwer.h"

using formuletest::bereken;

namespace {
constexpr ext Maggr = ontbrekend;

// The value of a formula whose result is the same for every record.
ext enkel(const std::string& tekst, const tsetup& d)
{
    const auto u = bereken(tekst, d);
    EXPECT_FALSE(u.empty());
    return u.empty() ? -1 : u[0].waarde;
}
} // namespace

// x holds 2, 4, 6 and a missing value; the record of 4 is excluded from
// analyses but aggregates take every record.
TEST(Aggregaten, OverRecordsWithMissingValues)
{
    auto d = formuletest::maakproefset();
    struct Geval {
        const char* tekst;
        ext waarde;
    } gevallen[] = {
        {"@tel([x])", 3},         {"@som([x])", 12}, {"@gem([x])", 4}, {"@kwadraatsom([x])", 56},
        {"@var([x])", 4},         {"@sd([x])", 2},   {"@max([x])", 6}, {"@min([x])", 2},
        {"@gem(@gem([x]))", 4},   {"@som(@gem([x]) - [x])", 0},
        {"@tel([x]/([x]-4))", 2}, // the record of 4 fails (division by zero) and is left out
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(enkel(g.tekst, *d), g.waarde) << g.tekst;

    // R: x <- c(1, 2, 5); mean(x), sd(x), var(x), (x - mean(x)) / sd(x)
    EXPECT_NEAR(enkel("@gem([n])", *d), 2.6666666666666665L, 1e-15L);
    EXPECT_NEAR(enkel("@sd([n])", *d), 2.0816659994661326L, 1e-15L);
    EXPECT_NEAR(enkel("@var([n])", *d), 4.333333333333333L, 1e-15L);
    const auto z = bereken("@z([n])", *d);
    EXPECT_NEAR(z[0].waarde, -0.80064076902543568L, 1e-15L);
    EXPECT_NEAR(z[1].waarde, -0.32025630761017421L, 1e-15L);
    EXPECT_FALSE(z[2].gelukt);
    EXPECT_NEAR(z[3].waarde, 1.12089707663561011L, 1e-15L);

    const auto afwijking = bereken("[x] - @gem([x])", *d);
    const auto zx = bereken("@z([x])", *d);
    const ext verwacht[] = {-2, 0, 2};
    const ext verwachtz[] = {-1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(afwijking[static_cast<size_t>(i)].waarde, verwacht[i]);
        EXPECT_EQ(zx[static_cast<size_t>(i)].waarde, verwachtz[i]);
    }
    EXPECT_FALSE(afwijking[3].gelukt);
    EXPECT_EQ(afwijking[3].waarde, Maggr);
    EXPECT_FALSE(zx[3].gelukt);
}

TEST(Aggregaten, FewOrNoValues)
{
    tsetup leeg;
    leeg.variabelen->voegtoe("x", soortreal);
    leeg.maaklegerecord();
    auto zonderrecord = [&](const char* tekst) { return formuletest::berekenzonderrecord(tekst, leeg).waarde; };
    EXPECT_EQ(zonderrecord("@gem([x])"), Maggr);
    EXPECT_EQ(zonderrecord("@max([x])"), Maggr);
    EXPECT_EQ(zonderrecord("@min([x])"), Maggr);
    EXPECT_EQ(zonderrecord("@sd([x])"), Maggr);
    EXPECT_EQ(zonderrecord("@tel([x])"), 0);
    EXPECT_EQ(zonderrecord("@som([x])"), 0);

    tpersoon* p = leeg.voegrecordtoe();
    p->zetreal(0, 7);
    EXPECT_EQ(zonderrecord("@sd([x])"), Maggr);
    EXPECT_EQ(zonderrecord("@var([x])"), Maggr);
    EXPECT_EQ(formuletest::bereken("@z([x])", leeg)[0].waarde, Maggr);
    // One value, or all equal: no spread, so no z.
    EXPECT_EQ(formuletest::bereken("@z(3)", leeg)[0].waarde, Maggr);
}

TEST(Aggregaten, SpreadKeepsItsDigitsOnALargeOffset)
{
    tsetup d;
    d.variabelen->voegtoe("x", soortreal);
    d.maaklegerecord();
    for (ext w : {1e9L + 2, 1e9L + 4, 1e9L + 6})
        d.voegrecordtoe()->zetreal(0, w);
    EXPECT_EQ(enkel("@sd([x])", d), 2);
    EXPECT_EQ(enkel("@var([x])", d), 4);
}

TEST(Aggregaten, OffsetByteEqualToTheAggregateOpcode)
{
    auto d = formuletest::maakproefset();
    // 52 juxtaposed [x] are 207 bytes, so the offset byte is 210.
    std::string tekst = "@som(";
    for (int i = 0; i < 52; ++i)
        tekst += "[x]";
    tekst += ")";
    auto v = formuletest::vertaal(tekst, *d);
    ASSERT_TRUE(v.gelukt) << v.fout;
    ASSERT_EQ(v.bytes()[1], 210);
    berekenaggregaten(*d, v.code, v.constanten);
    EXPECT_EQ(v.bytes()[0], 212);
    EXPECT_EQ(v.bytes()[1], 210);
    const std::string eenmaal = v.code;
    berekenaggregaten(*d, v.code, v.constanten);
    EXPECT_EQ(v.code, eenmaal);
    // 2^52 + 4^52 + 6^52, exactly in Python.
    EXPECT_NEAR(v.constanten[1], 29098126009013915786804700543982185218048.0L, 1e-17L * 2.9e40L);
    tgegrecord cel;
    bool ok = false;
    EXPECT_EQ(evalueerformule(v.code, v.constanten, ok, *d, cel, nullptr, 1), v.constanten[1]);
    EXPECT_TRUE(ok);
}
