// Inverses checked against numpy.linalg.inv (numpy 1.24) and the exact
// integer inverse of the 5 x 5 Hilbert matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "core/base/errors.h"
#include "core/mat.h"

namespace {

// The symmetric, diagonally dominant test matrix of dimension n, built the
// same way in the Python reference: a[i][j] = ((i+1)(j+1) mod 7) - 3 off the
// diagonal, 6(n+1) + i on it.
void vulproefmatrix(Mat::tmatrix& a)
{
    for (int32_t i = 0; i <= a.n; ++i) {
        for (int32_t j = 0; j <= a.n; ++j)
            a[i][j] = ((i + 1) * (j + 1)) % 7 - 3;
        a[i][i] = 6 * (a.n + 1) + i;
    }
}

Mat::tmatrix maak2(ext a00, ext a01, ext a10, ext a11)
{
    Mat::tmatrix m(1);
    m[0][0] = a00;
    m[0][1] = a01;
    m[1][0] = a10;
    m[1][1] = a11;
    return m;
}

} // namespace

TEST(Matrix, SmallCases)
{
    Mat::tmatrix a(0), r(0);
    a[0][0] = 4;
    ASSERT_TRUE(inverteermatrix(0, a, r));
    EXPECT_EQ(r[0][0], 0.25L);
    for (ext d : {0.0L, -1.0L, ext(NAN), ext(INFINITY)}) {
        a[0][0] = d;
        EXPECT_FALSE(inverteermatrix(0, a, r)) << static_cast<double>(d);
        EXPECT_EQ(r[0][0], 0); // nothing usable is left behind
    }

    Mat::tmatrix r2(1);
    // Only the upper triangle is read: 99 below the diagonal changes nothing.
    for (ext onder : {2.0L, 99.0L}) {
        ASSERT_TRUE(inverteermatrix(1, maak2(4, 2, onder, 3), r2));
        EXPECT_NEAR(static_cast<double>(r2[0][0]), 0.375, 1e-18);
        EXPECT_NEAR(static_cast<double>(r2[0][1]), -0.25, 1e-18);
        EXPECT_NEAR(static_cast<double>(r2[1][0]), -0.25, 1e-18);
        EXPECT_NEAR(static_cast<double>(r2[1][1]), 0.5, 1e-18);
    }
    // Semi-definite (zero pivot), indefinite, and overflowing entries.
    EXPECT_FALSE(inverteermatrix(1, maak2(1, 1, 1, 1), r2));
    EXPECT_FALSE(inverteermatrix(1, maak2(1, 2, 2, 1), r2));
    EXPECT_FALSE(inverteermatrix(1, maak2(1, 1e4000L, 1e4000L, 1), r2));
    EXPECT_EQ(r2[0][0], 0);
    EXPECT_TRUE(inverteermatrix(-1, a, r2));
    // A block larger than the matrices is out of range.
    EXPECT_FALSE(inverteermatrix(2, maak2(4, 2, 2, 3), r2));
}

TEST(Matrix, HilbertFiveByFive)
{
    const int exact[5][5] = {{25, -300, 1050, -1400, 630},
                             {-300, 4800, -18900, 26880, -12600},
                             {1050, -18900, 79380, -117600, 56700},
                             {-1400, 26880, -117600, 179200, -88200},
                             {630, -12600, 56700, -88200, 44100}};
    Mat::tmatrix h(4), r(4);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            h[i][j] = 1.0L / (i + j + 1);
    ASSERT_TRUE(inverteermatrix(4, h, r));
    // Condition number about 5e5: 80-bit sums keep ten digits and more.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(static_cast<double>(r[i][j]), exact[i][j], 1e-10 * std::abs(exact[i][j]));
}

TEST(Matrix, LeadingBlockAgainstNumpy)
{
    // The block 0..9 of a larger matrix; the rest of a is never read.
    Mat::tmatrix groot(12), r(12);
    Mat::tmatrix a(9);
    vulproefmatrix(a);
    for (int32_t i = 0; i <= 12; ++i)
        for (int32_t j = 0; j <= 12; ++j)
            groot[i][j] = i <= 9 && j <= 9 ? a[i][j] : -1e30L;
    r[12][12] = 7;
    ASSERT_TRUE(inverteermatrix(9, groot, r));
    struct {
        int32_t i, j;
        double ref; // numpy.linalg.inv(a)[i, j]
    } const waarden[] = {
        {0, 0, 0.01679491895345858},    {0, 1, 0.0003360590104216016}, {3, 7, -0.00017631627958231394},
        {4, 3, -0.0007408612452474399}, {9, 9, 0.014615220163105961},  {9, 0, 7.527165941517678e-06},
    };
    for (const auto& w : waarden)
        EXPECT_NEAR(static_cast<double>(r[w.i][w.j]), w.ref, 1e-14 * std::fabs(w.ref));
    EXPECT_EQ(r[12][12], 0); // r is cleared outside the block
}

TEST(Matrix, ThousandAgainstNumpy)
{
    Mat::tmatrix a(1000), r(1000);
    vulproefmatrix(a);
    ASSERT_TRUE(inverteermatrix(1000, a, r));
    struct {
        int32_t i, j;
        double ref; // numpy.linalg.inv(a)[i, j]
    } const waarden[] = {
        {0, 0, 0.00016651848388676835},  {0, 1, 3.701202531161643e-08}, {3, 7, -1.913922107042394e-08},
        {500, 333, -7.0419880207447e-08}, {1000, 1000, 0.00014276582136039172}, {1000, 0, 7.348564853127449e-08},
    };
    for (const auto& w : waarden) {
        EXPECT_NEAR(static_cast<double>(r[w.i][w.j]), w.ref, 1e-12 * std::fabs(w.ref));
        EXPECT_EQ(r[w.i][w.j], r[w.j][w.i]);
    }
}

TEST(Matrix, VectorsRangeAndWorkspace)
{
    Mat::tvector v(1000);
    v[1000] = 3;
    EXPECT_EQ(v[0], 0);
    EXPECT_THROW(v[1001], RangeError);
    EXPECT_THROW(v[-1], RangeError);
    v.wis();
    EXPECT_EQ(v[1000], 0);
    Mat::tvector kort(3);
    EXPECT_THROW(kort[4], RangeError); // beyond its own n, not just beyond 1000
    EXPECT_THROW(Mat::tvector(1001), RangeError);
    EXPECT_THROW(Mat::tmatrix(1001), RangeError);

    Mat::tmatrix m(2);
    m[1][2] = 5;
    EXPECT_EQ(m.count(), 3);
    EXPECT_THROW(m[3], RangeError);
    m.wis();
    EXPECT_EQ(m[1][2], 0);

    std::unique_ptr<Mat::tmatrix> m1, m2;
    std::unique_ptr<Mat::tvector> v1, v2, v3, v4, v5;
    maakwerkruimte(4, m1, m2, v1, v2, v3, v4, v5);
    (*m1)[4][4] = 1;
    (*v5)[4] = 1;
    maakwerkruimte(7, m1, m2, v1, v2, v3, v4, v5);
    for (auto* w : {v1.get(), v2.get(), v3.get(), v4.get(), v5.get()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->n, 7);
        EXPECT_EQ((*w)[4], 0);
    }
    EXPECT_EQ(m1->n, 7);
    EXPECT_EQ(m2->n, 7);
    EXPECT_EQ((*m1)[4][4], 0);
    matrixleeg(*m1);
}
