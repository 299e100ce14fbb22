// Sorting reals by their bits gives exactly what comparison sorting gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <random>
#include <tuple>

#include "core/realsorteren.h"

namespace {

// The 10 bytes of each value, so two zeros or two NaNs of other signs differ.
std::vector<std::array<uint8_t, Ext80Size>> bytesvan(const std::vector<ext>& v)
{
    std::vector<std::array<uint8_t, Ext80Size>> b(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        putExt80(b[i].data(), v[i]);
    return b;
}

void alsstdsort(std::vector<ext> v)
{
    std::vector<ext> verwacht = v;
    std::sort(verwacht.begin(), verwacht.end());
    sorteerreals(v);
    EXPECT_EQ(bytesvan(v), bytesvan(verwacht));
}

ext onnormaal()
{
    // Exponent of 1.0 without the explicit integer bit.
    uint8_t b[sizeof(ext)] = {};
    b[8] = 0xff;
    b[9] = 0x3f;
    ext x;
    std::memcpy(&x, b, sizeof(ext));
    return x;
}

} // namespace

TEST(Realsorteren, AsComparisonSorting)
{
    std::mt19937_64 g(20240531);
    auto reeks = [&](size_t n, auto trek) {
        std::vector<ext> v(n);
        for (ext& x : v)
            x = trek();
        return v;
    };
    std::uniform_real_distribution<double> breed(-1e6, 1e6);
    std::uniform_int_distribution<int> klein(-5, 5), macht(-16400, 16380);
    const struct {
        const char* naam;
        std::vector<ext> waarden;
    } gevallen[] = {
        {"short list", reeks(100, [&] { return static_cast<ext>(breed(g)); })},
        {"just long enough", reeks(256, [&] { return static_cast<ext>(breed(g)); })},
        {"both signs, 80-bit digits", reeks(5000, [&] { return static_cast<ext>(breed(g)) / 3.0L; })},
        {"many ties", reeks(5000, [&] { return static_cast<ext>(klein(g)); })},
        // Three digits differ: the last pass leaves the values in the scratch list.
        {"counts", reeks(1000, [&] { return static_cast<ext>(klein(g) + 6); })},
        // Every exponent, denormals included; one zero sign only.
        {"whole range", reeks(5000, [&] { return ldexpl(static_cast<ext>(breed(g)) / 1e6L, macht(g)); })},
        // Apart in the last bits only, so the lowest digits decide.
        {"neighbours", reeks(5000, [&] { return (klein(g) < 0 ? -1 : 1) * (1 + ldexpl(static_cast<ext>(g() & 0xffff), -63)); })},
        {"large offset, fine grid", reeks(5000, [&] { return 1e6L + std::round(breed(g)) / 1000; })},
        {"negative zeros", reeks(1000, [&] { return klein(g) < 0 ? -0.0L : static_cast<ext>(klein(g) + 6); })},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.naam);
        alsstdsort(c.waarden);
    }
}

// Lists whose order by bits could differ are left to comparison sorting.
TEST(Realsorteren, ValuesWithoutABitOrder)
{
    std::vector<ext> v;
    for (int i = 0; i < 1000; ++i)
        v.push_back(static_cast<ext>((i * 7919) % 1000) - 500);
    for (const ext bijzonder : {+0.0L, -0.0L})
        v.push_back(bijzonder);
    alsstdsort(v);
    v.push_back(LDBL_MAX);
    v.push_back(-LDBL_TRUE_MIN);
    alsstdsort(v);
    std::vector<ext> oneindig = v;
    oneindig.push_back(INFINITY);
    oneindig.push_back(-INFINITY);
    alsstdsort(oneindig);
    std::vector<ext> ongeldig = v;
    ongeldig.push_back(onnormaal());
    alsstdsort(ongeldig);
}

// A value list by group numbers and value: the keys come out as std::sort
// with the list's comparison leaves them; a field outside the key may not.
TEST(Realsorteren, ValueListsByGroupAndValue)
{
    std::mt19937_64 g(7);
    std::uniform_int_distribution<int32_t> groep(-3, 3), waarde(-50, 50), ruis(INT32_MIN, INT32_MAX);
    for (const auto& [groep1, groep2] : {std::pair{false, false}, {true, false}, {true, true}})
        for (const bool nullen : {false, true}) {
            SCOPED_TRACE(std::to_string(groep1) + std::to_string(groep2) + std::to_string(nullen));
            std::vector<tsort> lijst(3000);
            for (tsort& e : lijst) {
                e.waarde = static_cast<ext>(waarde(g)) / 4;
                e.groep1 = groep1 ? groep(g) : 0;
                e.groep2 = groep2 ? groep(g) : ruis(g);
            }
            if (nullen) {
                lijst[10].waarde = -0.0L;
                lijst[20].waarde = +0.0L;
            }
            auto sleutels = [&](const std::vector<tsort>& l) {
                std::vector<std::tuple<int32_t, int32_t, std::array<uint8_t, Ext80Size>>> k;
                for (const tsort& e : l) {
                    k.emplace_back(groep2 ? e.groep2 : 0, groep1 ? e.groep1 : 0, std::array<uint8_t, Ext80Size>{});
                    putExt80(std::get<2>(k.back()).data(), e.waarde);
                }
                return k;
            };
            std::vector<tsort> verwacht = lijst;
            std::sort(verwacht.begin(), verwacht.end(), [&](const tsort& a, const tsort& b) {
                if (groep2 && a.groep2 != b.groep2)
                    return a.groep2 < b.groep2;
                if (groep1 && a.groep1 != b.groep1)
                    return a.groep1 < b.groep1;
                return a.waarde < b.waarde;
            });
            sorteerwaarden(lijst, groep1, groep2);
            EXPECT_EQ(sleutels(lijst), sleutels(verwacht));
        }
}
