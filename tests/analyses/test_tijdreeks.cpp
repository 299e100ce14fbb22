// Time series against R 4.2: decompose(ts(y, frequency = P)) for the centred
// moving average ($trend), the additive and multiplicative seasonal figures
// ($figure) and the adjusted series (y - $seasonal, y / $seasonal);
// stats::filter(y, rep(1/P, P), sides = 1) for the trailing moving average.
#include <gtest/gtest.h>

#include "analyses/tijdreeks.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

using namespace bouwer;

namespace {

// Splits a time series into trend and seasonal pattern and compares every step with reference
// series. The path is fixed: leestijdreeks collects and sorts the points, tijdencontroleren judges
// the spacing of the times, and berekentijdreeks fills the averages and seasonal figures in the
// same ttijdreeks, which the cell and output functions then read. That object is changed in place,
// so a second computation with another period replaces the outcome of the first. A result without
// a full pattern is valid too, and the texts must then leave cells empty.
constexpr double tijdNA = 1e100;

// Four years of four quarters, two years to a line. The lowest value, 11.0, and the highest, 22.0,
// are also checked as the series' limits.
const std::vector<ext> kwartaal = {12.1L, 15.3L, 18.2L, 11.0L, 13.4L, 16.8L, 19.9L, 12.2L,
                                   14.0L, 17.5L, 21.3L, 13.1L, 15.2L, 18.9L, 22.0L, 14.4L};

// Compares two series position by position. The size assertion comes first because the loop
// indexes both by the length of the expected one; on failure it leaves this helper, not the
// calling test.
void verwachtreeks(const std::vector<ext>& werkelijk, const std::vector<double>& verwacht, const char* wat)
{
    SCOPED_TRACE(wat);
    ASSERT_EQ(werkelijk.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(i);
        // tijdNA marks a position where the reference has no value. There the result must be
        // exactly ontbrekend, without any tolerance.
        if (verwacht[i] == tijdNA)
            EXPECT_EQ(werkelijk[i], ontbrekend);
        else
            verwachtBijna(werkelijk[i], verwacht[i], 1e-13, 1e-14);
    }
}

// Takes the average stored with each point. That is normally the trailing one, but the centred one
// when the seasonal pattern could not be determined.
std::vector<ext> tijdgemiddelden(const ttijdreeks& r)
{
    std::vector<ext> m;
    for (const auto& p : r.punten)
        m.push_back(p.gemiddelde);
    return m;
}

ext tijdsom(const std::vector<ext>& v)
{
    ext s = 0;
    for (const ext x : v)
        s += x;
    return s;
}

} // namespace

TEST(Tijdreeks, QuarterlySeriesOfADataSetAgainstDecompose)
{
    tsetup d;
    tvariabele* t = voegtoe(d, "kwartaal", soortgeheel);
    tvariabele* y = voegtoe(d, "omzet", soortreal);
    y->decimalen = 1;
    // Records in reverse time order, an excluded one and one without a value.
    for (int i = 15; i >= 0; --i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(t), i + 1);
        p->zetreal(o(y), kwartaal[static_cast<size_t>(i)]);
        // Put in the middle of the records, these two would show up at once if they were read:
        // times 30 and 31 would raise tmax above 16, and 99 would become ymax.
        if (i == 8) {
            tpersoon* uit = d.voegrecordtoe();
            uit->zetint(o(t), 30);
            uit->zetreal(o(y), 99);
            uit->meetellen = false;
            tpersoon* leeg = d.voegrecordtoe();
            leeg->zetint(o(t), 31);
            leeg->zetreal(o(y), ontbrekend);
        }
    }
    // Not const, since the check and the computation below write their findings into it.
    ttijdreeks r = leestijdreeks(d, *t, *y);
    ASSERT_EQ(r.punten.size(), 16u);
    EXPECT_TRUE(tijdencontroleren(r));
    EXPECT_FALSE(r.dubbel);
    EXPECT_EQ(r.tmin, 1);
    EXPECT_EQ(r.tmax, 16);
    EXPECT_EQ(r.ymin, 11.0L);
    EXPECT_EQ(r.ymax, 22.0L);
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(r.punten[i].waarde, kwartaal[i]);

    berekentijdreeks(r, 4);
    ASSERT_TRUE(r.patroonbekend());
    // Half the period is also the number of points without a centred average at each end. With an
    // even period the two outer values count half: (12.1/2 + 15.3 + 18.2 + 11.0 + 13.4/2) / 4 =
    // 14.3125 for the third point.
    EXPECT_EQ(r.halveperiode, 2);
    // decompose(x)$trend
    verwachtreeks(r.gecentreerd,
                  {tijdNA, tijdNA, 14.3125, 14.6625, 15.0625, 15.4250, 15.6500, 15.8125, 16.0750, 16.3625, 16.6250,
                   16.9500, 17.2125, 17.4625, tijdNA, tijdNA},
                  "trend");
    // decompose(x, "additive")$figure, decompose(x, "multiplicative")$figure
    verwachtreeks(r.additief, {-1.90729166666667, 1.32604166666667, 4.28020833333333, -3.69895833333333}, "additive");
    verwachtreeks(r.multiplicatief, {0.880943297782793, 1.080002102249483, 1.274412154552018, 0.764642445415706},
                  "multiplicative");
    // The mean deviations per season are shifted to sum to 0: season 0 averages -1.916667, and a
    // shift of 0.009375 gives -1.907292. The multiplicative figures are scaled to average 1, so
    // four of them sum to 4.
    EXPECT_NEAR(static_cast<double>(tijdsom(r.additief)), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(tijdsom(r.multiplicatief)), 4, 1e-15);
    // Sixteen points minus two at each end leave twelve centred averages, three for each quarter.
    // The trailing average below needs four values, so it starts at the fourth point: 56.6 / 4 =
    // 14.15.
    EXPECT_EQ(r.aantalperseizoen, (std::vector<int32_t>{3, 3, 3, 3}));
    // stats::filter(y, rep(1/4, 4), sides = 1)
    verwachtreeks(tijdgemiddelden(r),
                  {tijdNA, tijdNA, tijdNA, 14.150, 14.475, 14.850, 15.275, 15.575, 15.725, 15.900, 16.250, 16.475,
                   16.775, 17.125, 17.300, 17.625},
                  "trailing");
    // y - decompose(x)$seasonal, y / decompose(x, "multiplicative")$seasonal
    const std::vector<double> aangepastadd = {14.0072916666667, 13.9739583333333, 13.9197916666667, 14.6989583333333,
                                              15.3072916666667, 15.4739583333333, 15.6197916666667, 15.8989583333333,
                                              15.9072916666667, 16.1739583333333, 17.0197916666667, 16.7989583333333,
                                              17.1072916666667, 17.5739583333333, 17.7197916666667, 18.0989583333333};
    const std::vector<double> aangepastmul = {13.7352767544222, 14.1666390909169, 14.2810941774152, 14.3858087736939,
                                              15.2109676453931, 15.5555252763009, 15.6150425346463, 15.9551697308241,
                                              15.8920557489182, 16.2036721628135, 16.7135882406013, 17.1321904486718,
                                              17.2542319559683, 17.4999659358386, 17.2628610935788, 18.8323314855629};
    std::vector<ext> add, mul;
    // Adjusted values exist for the end points as well, since they need the seasonal figure and
    // not the trend. For the first point: 12.1 + 1.907292 = 14.007292 and 12.1 / 0.880943 =
    // 13.735277.
    for (size_t i = 0; i < 16; ++i) {
        add.push_back(r.additiefgecorrigeerd(i));
        mul.push_back(r.multiplicatiefgecorrigeerd(i));
    }
    verwachtreeks(add, aangepastadd, "adjusted additive");
    verwachtreeks(mul, aangepastmul, "adjusted multiplicative");
}

TEST(Tijdreeks, OddPeriodIsThePlainMeanOfThreeValues)
{
    const std::vector<ext> y = {5.2L, 7.9L, 3.1L, 5.8L, 8.4L, 3.5L, 6.1L, 9.0L, 3.3L, 6.6L, 9.7L, 4.0L};
    std::vector<ext> t;
    // Steps of 0.25 are exact in binary, so the times are truly equidistant. The period of 3 used
    // below counts points, not units of time.
    for (int i = 0; i < 12; ++i)
        t.push_back(2000 + 0.25L * i);
    ttijdreeks r = leestijdreeks(t, y);
    EXPECT_TRUE(tijdencontroleren(r));
    berekentijdreeks(r, 3);
    ASSERT_TRUE(r.patroonbekend());
    const std::vector<double> trend = {tijdNA, 5.4, 5.6, 5.76666666666667, 5.9, 6.0, 6.2, 6.13333333333333, 6.3,
                                       6.53333333333333, 6.76666666666667, tijdNA};
    verwachtreeks(r.gecentreerd, trend, "decompose(ts(y3, frequency = 3))$trend");
    // The seasons have unequal numbers of averages here, three, four and three, so each must be
    // divided by its own count. Season 1 gives 10.8 / 4 = 2.7, and the shift of -0.011111 makes it
    // 2.688889.
    verwachtreeks(r.additief, {-0.0111111111111108, 2.6888888888888887, -2.6777777777777780}, "additive figure");
    verwachtreeks(r.multiplicatief, {0.999812364313846, 1.446693397745351, 0.553494237940804}, "multiplicative figure");
    // filter(y3, rep(1/3, 3), sides = 1) is the centred one moved one on.
    std::vector<double> achter = {tijdNA, tijdNA};
    // Drops the missing value at both ends of the trend; behind two missing values the remaining
    // ten fill the twelve positions again.
    achter.insert(achter.end(), trend.begin() + 1, trend.end() - 1);
    verwachtreeks(tijdgemiddelden(r), achter, "trailing");
}

TEST(Tijdreeks, TimesAndTooFewData)
{
    // Two equal times; unequal spacing 1, 2, 4, 5.
    ttijdreeks dubbel = leestijdreeks({1, 2, 2, 3}, {1, 2, 3, 4});
    // Both kinds of bad times return false; dubbel tells repeated times apart from uneven spacing.
    EXPECT_FALSE(tijdencontroleren(dubbel));
    EXPECT_TRUE(dubbel.dubbel);
    ttijdreeks ongelijk = leestijdreeks({5, 1, 4, 2}, {1, 2, 3, 4});
    EXPECT_FALSE(tijdencontroleren(ongelijk));
    EXPECT_FALSE(ongelijk.dubbel);
    // Sorting must move the value along with its time: time 1 was given second, with value 2.
    EXPECT_EQ(ongelijk.punten[0].tijd, 1);
    EXPECT_EQ(ongelijk.punten[0].waarde, 2);
    ttijdreeks een = leestijdreeks({7}, {1});
    // A single point has no interval to judge, so the check fails, yet its time is still available
    // as tmin.
    EXPECT_FALSE(tijdencontroleren(een));
    EXPECT_EQ(een.tmin, 7);

    // No more points than the period.
    ttijdreeks kort = leestijdreeks({1, 2, 3, 4}, {1, 2, 3, 4});
    // Four points with period 4 is the boundary case: the series must be longer than the period.
    berekentijdreeks(kort, 4);
    EXPECT_TRUE(kort.teweinig);
    EXPECT_FALSE(kort.patroonbekend());
    // Six points with period 4: centred averages at positions 2 and 3 only,
    // so seasons 0 and 1 have none; the points keep the centred average.
    ttijdreeks zes = leestijdreeks({1, 2, 3, 4, 5, 6}, {4, 8, 6, 2, 4, 8});
    berekentijdreeks(zes, 4);
    EXPECT_TRUE(zes.teweinig);
    // (4 + 2*8 + 2*6 + 2*2 + 4) / 8 and (8 + 2*6 + 2*2 + 2*4 + 8) / 8
    verwachtreeks(tijdgemiddelden(zes), {tijdNA, tijdNA, 5, 5, tijdNA, tijdNA}, "centred kept");
    // The flags stand for the moving average, the additive and the multiplicative model, in that
    // order.
    const ttijdopties alles{true, true, true};
    // Row 0 is the header, so row 4 is the point at index 3, the last one with a centred average;
    // row 5 is already empty.
    EXPECT_EQ(tijdtabelcel(zes, alles, 4, 2), "5");
    EXPECT_EQ(tijdtabelcel(zes, alles, 5, 2), "");
    EXPECT_EQ(tijdtabelcel(zes, alles, 4, 3), "");
    EXPECT_EQ(maakoutputlist0(zes, alles), (std::vector<std::string>{"Tijdreeksanalyse", ""}));

    // A typed period far beyond the data sizes nothing by it.
    berekentijdreeks(zes, 2147483647);
    EXPECT_TRUE(zes.teweinig);
    // The seasonal lists are as long as the period, so the refusal has to come before they are
    // allocated.
    EXPECT_TRUE(zes.additief.empty());
    berekentijdreeks(zes, 0);
    // Period 0 gives no seasons to divide the points over, so nothing is computed and berekend is
    // false.
    EXPECT_FALSE(zes.berekend);
}

TEST(Tijdreeks, TablesAndTextOutput)
{
    Punt punt;
    // Period 2, season 0 always 0: its multiplicative entry is 0 and its
    // adjusted value stays empty.
    ttijdreeks r = leestijdreeks({1, 2, 3, 4, 5, 6, 7, 8}, {0, 4, 0, 4, 0, 4, 0, 4});
    // A series read from vectors has no variable behind it, so names and decimals are set by hand;
    // the single decimal gives texts such as "4.0" below.
    r.tijdnaam = "t";
    r.waardenaam = "y";
    r.waardedecimalen = 1;
    ASSERT_TRUE(tijdencontroleren(r));
    berekentijdreeks(r, 2);
    ASSERT_TRUE(r.patroonbekend());
    // Centred averages (y(t-1) + 2 y(t) + y(t+1)) / 4 = 2; y - m = -2, 2; y / m = 0, 2.
    verwachtreeks(r.additief, {-2, 2}, "additive");
    verwachtreeks(r.multiplicatief, {0, 2}, "multiplicative");

    EXPECT_EQ(tijdpatrooncel(r, false, 0, 1), "Additieve Model");
    EXPECT_EQ(tijdpatrooncel(r, true, 0, 0), "Periode");
    // The second argument chooses the multiplicative table. Seasons are shown from 1 while the
    // lists count from 0, and row 3 lies past the period of 2, so it is empty.
    EXPECT_EQ(tijdpatrooncel(r, false, 1, 1), "-2");
    EXPECT_EQ(tijdpatrooncel(r, true, 2, 0), "2");
    EXPECT_EQ(tijdpatrooncel(r, true, 2, 1), "2");
    EXPECT_EQ(tijdpatrooncel(r, true, 3, 1), "");

    const ttijdopties alles{true, true, true};
    // Time and value are fixed columns, and each flag that is set adds one. The columns close up:
    // with one flag set, that model stands in column 2.
    EXPECT_EQ(tijdtabelkolommen(alles), 5);
    EXPECT_EQ(tijdtabelkolommen(ttijdopties{false, false, true}), 3);
    EXPECT_EQ(tijdtabelcel(r, ttijdopties{false, false, true}, 0, 2), "Multiplicatief Model");
    EXPECT_EQ(tijdtabelcel(r, alles, 0, 0), "t");
    EXPECT_EQ(tijdtabelcel(r, alles, 0, 3), "Additieve Model");
    EXPECT_EQ(tijdtabelcel(r, alles, 1, 2), "");   // before the P-th point
    EXPECT_EQ(tijdtabelcel(r, alles, 2, 2), "2");  // (0 + 4) / 2
    EXPECT_EQ(tijdtabelcel(r, alles, 1, 4), "");   // y / 0
    EXPECT_EQ(tijdtabelcel(r, alles, 2, 4), "2");
    // The split falls before the blank, which stays at the start of the second part.
    EXPECT_EQ(tijdkopregels("Voortschrijdend gemiddelde"), std::make_pair(std::string("Voortschrijdend"), std::string(" gemiddelde")));

    // The additive block has a header line under its title, whereas the multiplicative one has an
    // empty line there.
    EXPECT_EQ(maakoutputlist0(r, ttijdopties{false, true, true}),
              (std::vector<std::string>{"Tijdreeksanalyse", "", "Het seizoenpatroon additief", "seizoen \ty", "1\t-2",
                                        "2\t2", "", "Het seizoenpatroon multiplicatief", "", "1\t0", "2\t2", ""}));
    // The table output carries a value under every column its header names.
    const auto tabel = maakoutputlist2(r, alles);
    const std::vector<std::string> verwacht = {
        "Tijdreeksanalyse", "", "Het seizoenpatroon additief", "seizoen \ty", "1\t-2", "2\t2", "",
        "Het seizoenpatroon multiplicatief", "", "1\t0", "2\t2", "", "",
        "t\ty\tVoortschrijdend gemiddelde\tAdditieve Model\tMultiplicatief Model",
        "1\t0.0\t\t2\t",
        "2\t4.0\t2\t2\t2",
        "3\t0.0\t2\t2\t",
    };
    // The list above stops after the third of eight points, so five more lines must follow.
    ASSERT_EQ(tabel.size(), verwacht.size() + 5);
    for (size_t i = 0; i < verwacht.size(); ++i)
        EXPECT_EQ(tabel[i], verwacht[i]) << i;
    // Without any option the pattern columns disappear, and a row holds just time and value.
    EXPECT_EQ(maakoutputlist2(r, ttijdopties{}).back(), "8\t4.0");
}
