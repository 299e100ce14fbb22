/*
 * Keeps lists of valued items in order and derives statistics from them, for one sample and for
 * the comparison of two. `berekenkentallen` reads extremes, median and quartiles by position, and
 * `rangsom` merges two lists, so the lists must be sorted first. `levenetwee` works on figures
 * that `berekenkentallen` has already stored, while the methods of `tuitkomst2` use only its own
 * sizes, means, deviations and counts.
 */
#include "modules/gedeeld/sortlijst.h"

#include <cmath>
#include <utility>

#include "core/profile/instelobject.h"
#include "core/statistiek.h"
#include "core/vars.h"

namespace {

// Hoare's partition on the middle key. The smaller side is sorted by
// recursion and the larger by the loop, so the depth stays logarithmic.
// One algorithm for the items and for plain values, so both end with equal
// keys in the same places.
template <class T, class Sleutel>
void quicksort(std::vector<T>& v, int64_t lo, int64_t hi, Sleutel sleutel)
{
    while (lo < hi) {
        // A copy, because for plain values the key is a reference into the vector and the swaps
        // below would change it.
        const ext pivot = sleutel(v[static_cast<size_t>(lo + (hi - lo) / 2)]);
        int64_t i = lo, j = hi;
        while (i <= j) {
            // Strict comparisons stop at keys equal to the pivot, which keeps both scans inside
            // the range without a bounds test. Equal keys may therefore be swapped, so the sort is
            // not stable.
            while (pivot > sleutel(v[static_cast<size_t>(i)]))
                ++i;
            while (pivot < sleutel(v[static_cast<size_t>(j)]))
                --j;
            // Includes i == j, so that both indices step past a shared element and the loop ends.
            if (i <= j) {
                std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            if (lo < j)
                quicksort(v, lo, j, sleutel);
            lo = i;
        } else {
            if (i < hi)
                quicksort(v, i, hi, sleutel);
            hi = j;
        }
    }
}

} // namespace

// Appends without looking at the order. The list owns the item; the returned pointer survives
// later growth, since only the owning pointers move.
tmysort* tsortlist::Add(std::unique_ptr<tmysort> item)
{
    items.push_back(std::move(item));
    return items.back().get();
}

// Destroys the items, so pointers returned by `Add` and `voegsorteertoe` end here, and marks the
// previous figures as no longer valid.
void tsortlist::leeg()
{
    items.clear();
    vorigekentallen.geldig = false;
}

void tsortlist::sorteer()
{
    if (items.size() >= 2)
        quicksort(items, 0, static_cast<int64_t>(items.size()) - 1,
                  [](const std::unique_ptr<tmysort>& m) -> const ext& { return m->waarde; });
}

void sorteerlijstwaarden(std::vector<ext>& waarden)
{
    if (waarden.size() >= 2)
        quicksort(waarden, 0, static_cast<int64_t>(waarden.size()) - 1, [](const ext& w) -> const ext& { return w; });
}

// Inserts by binary search into a list that must already be sorted; returns the item, which the
// list now owns.
tmysort* tsortlist::voegsorteertoe(std::unique_ptr<tmysort> item)
{
    const ext k = item->waarde;
    // A key not below the last one is appended without a search, so items arriving in ascending
    // order cost no shifting.
    if (items.empty() || !(k < items.back()->waarde))
        return Add(std::move(item));
    int64_t lo = 0, hi = static_cast<int64_t>(items.size()) - 1, mid = 0;
    bool gelijk = false;
    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        const ext m = items[static_cast<size_t>(mid)]->waarde;
        if (m == k) {
            gelijk = true;
            break;
        }
        if (k > m)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // A match puts the new item just before the equal one found; otherwise `lo` is the first
    // larger key. Adding 4 to 1, 3, 5 ends with lo = 2, before the 5.
    const int64_t plek = gelijk ? mid : lo;
    auto it = items.insert(items.begin() + plek, std::move(item));
    return it->get();
}

void tsortlist::kopieeruitkomst() { kopieerkentallen(kentallen, vorigekentallen); }

// Copies figure by figure and leaves `geldig` of the destination as it was.
void kopieerkentallen(const tuitkomst& k, tuitkomst& v)
{
    v.aantal = k.aantal;
    v.minimum = k.minimum;
    v.maximum = k.maximum;
    v.gemiddelde = k.gemiddelde;
    v.mediaan = k.mediaan;
    v.scheefheid = k.scheefheid;
    v.kurtosis = k.kurtosis;
    v.standaardafwijking = k.standaardafwijking;
    v.kwartiel1 = k.kwartiel1;
    v.kwartiel3 = k.kwartiel3;
    v.som = k.som;
    v.somkwadraten = k.somkwadraten;
    v.somderdemachten = k.somderdemachten;
    v.somvierdemachten = k.somvierdemachten;
    v.somabsafwijkingen = k.somabsafwijkingen;
    v.kwadratenabsafwijkingen = k.kwadratenabsafwijkingen;
    v.somafgerond = k.somafgerond;
    v.ztoetswaarde = k.ztoetswaarde;
    v.ttoetswaarde = k.ttoetswaarde;
    v.chitoetswaarde = k.chitoetswaarde;
}

// Without an active profile the quartiles are computed with `kwartned` false.
void tsortlist::berekenkentallen() { berekenkentallen(actiefprofiel && actiefprofiel->selbol_kwartned); }

void tsortlist::berekenkentallen(bool kwartned)
{
    tuitkomst& k = kentallen;
    const int32_t n = Count();
    auto x = [this](int64_t i) { return items[static_cast<size_t>(i)]->waarde; };

    k.aantal = n;
    ext som = 0;
    ext s2 = 0, s3 = 0, s4 = 0, a = 0, kwadraten = 0;
    k.minimum = ontbrekend;
    k.maximum = -ontbrekend;
    for (const auto& it : items) {
        som += it->waarde;
        if (it->waarde < k.minimum)
            k.minimum = it->waarde;
        if (it->waarde > k.maximum)
            k.maximum = it->waarde;
    }
    k.som = som;
    // A sum below 0 or from 100000 up is stored as 0, which also keeps the conversion to int32_t
    // in range.
    k.somafgerond = som >= 0 && som < 100000 ? static_cast<int32_t>(std::nearbyint(som)) : 0;
    k.gemiddelde = n > 0 ? som / n : ontbrekend;
    // A second pass, since the deviations need the finished mean. Values 1, 2, 6 have mean 3 and
    // deviations -2, -1, 3, giving s2 = 14, s3 = 18, s4 = 98 and a = 6; the centred squares are
    // then 14 - 36/3 = 2.
    if (n > 0) {
        for (const auto& it : items) {
            const ext d = it->waarde - k.gemiddelde;
            const ext d2 = d * d;
            s2 += d2;
            s3 += d2 * d;
            s4 += d2 * d2;
            a += std::fabs(d);
            kwadraten += d2;
        }
    }
    k.somkwadraten = s2;
    k.somderdemachten = s3;
    k.somvierdemachten = s4;
    k.somabsafwijkingen = a;
    // Centred for every sample with values, so that Levene's statistic of
    // samples of one or two values is the same computation as of larger ones.
    k.kwadratenabsafwijkingen = n > 0 ? kwadraten - a * a / n : kwadraten;

    if (n == 0) {
        k.kwartiel1 = k.mediaan = k.kwartiel3 = ontbrekend;
        k.standaardafwijking = ontbrekend;
        k.minimum = k.maximum = ontbrekend;
        k.scheefheid = k.kurtosis = ontbrekend;
        k.somabsafwijkingen = ontbrekend;
        return;
    }
    k.standaardafwijking = n > 1 ? std::sqrt(s2 / (n - 1)) : ontbrekend;
    // Relies on the sorted order: first and last item are the extremes.
    k.minimum = x(0);
    k.maximum = x(n - 1);
    if (n == 1) {
        k.kwartiel1 = k.kwartiel3 = k.mediaan = x(0);
        k.scheefheid = k.kurtosis = ontbrekend;
        return;
    }
    if (n == 2) {
        k.kwartiel1 = x(0);
        k.kwartiel3 = x(1);
        k.mediaan = (x(0) + x(1)) / 2;
        k.scheefheid = k.kurtosis = ontbrekend;
        return;
    }
    berekenkwartielen(x, 0, n - 1, kwartned, k.mediaan, k.kwartiel1, k.kwartiel3);
    // Without spread the divisions by s2 below have no meaning.
    if (s2 == 0) {
        k.scheefheid = k.kurtosis = ontbrekend;
        return;
    }
    const ext nn = n;
    const ext g1 = std::sqrt(nn) * s3 / (s2 * std::sqrt(s2));
    // From here this field holds the skewness coefficient g1 instead of the sum of cubes;
    // `somvierdemachten` likewise becomes g2. Samples that returned earlier keep the plain sums.
    k.somderdemachten = g1;
    k.scheefheid = std::sqrt(nn * (nn - 1)) / (nn - 2) * g1;
    const ext g2 = nn * s4 / (s2 * s2) - 3;
    k.somvierdemachten = g2;
    // The correction divides by n - 3, so it needs at least four values.
    k.kurtosis = n > 3 ? (nn - 1) / ((nn - 2) * (nn - 3)) * ((nn + 1) * g2 + 6) : ontbrekend;
}

// Chi-square of the 2 x 2 table of green and not green in two samples; also stores both column
// totals. With 6 of 10 and 4 of 10 green, each expected count is 5 and the result is 4 x 1/5 =
// 0.8.
ext tuitkomst2::chikwadraat()
{
    const int64_t n1 = omvang1, n2 = omvang2, N = totaal;
    const int64_t G = int64_t(groen1) + groen2;
    groentotaal = static_cast<int32_t>(G);
    nietgroentotaal = static_cast<int32_t>(N - G);
    if (N <= 0)
        return 0;
    ext chi = 0;
    auto cel = [&](int64_t waargenomen, int64_t kolom, int64_t rij) {
        const ext e = static_cast<ext>(kolom * rij) / static_cast<ext>(N);
        if (e > 0) {
            const ext d = static_cast<ext>(waargenomen) - e;
            chi += d * d / e;
        }
    };
    // A colour that does not occur has expected counts of 0 and adds nothing.
    if (G > 0) {
        cel(groen1, G, n1);
        cel(groen2, G, n2);
    }
    if (N - G > 0) {
        cel(n1 - groen1, N - G, n1);
        cel(n2 - groen2, N - G, n2);
    }
    return chi;
}

// Ratio of variances, first sample on top: deviations 6 and 3 give 4.
ext tuitkomst2::fverhouding() const
{
    if (!bruikbaar(sd1) || !bruikbaar(sd2) || sd2 == 0)
        return ontbrekend;
    return sd1 * sd1 / (sd2 * sd2);
}

ext tuitkomst2::tgepoold()
{
    const int64_t df = int64_t(omvang1) + omvang2 - 2;
    if (df <= 0 || omvang1 <= 0 || omvang2 <= 0 || !bruikbaar(sd1) || !bruikbaar(sd2)) {
        gepooldevariantie = ontbrekend;
        return ontbrekend;
    }
    // Variances weighted by their degrees of freedom: sizes 3 and 5 with deviations 2 and 1 give
    // (2 x 4 + 4 x 1)/6 = 2. The value stays stored for the caller.
    gepooldevariantie = ((omvang1 - 1) * sd1 * sd1 + (omvang2 - 1) * sd2 * sd2) / static_cast<ext>(df);
    const ext noemer = gepooldevariantie * (1.0L / omvang1 + 1.0L / omvang2);
    // Two samples without spread give no t value, even when their means differ.
    if (!(noemer > 0))
        return ontbrekend;
    return (gemiddelde1 - gemiddelde2) / std::sqrt(noemer);
}

// Each variance is divided by its own sample size; `gepooldevariantie` is left untouched.
ext tuitkomst2::zongepoold() const
{
    if (omvang1 <= 0 || omvang2 <= 0 || !bruikbaar(sd1) || !bruikbaar(sd2))
        return ontbrekend;
    const ext noemer = sd1 * sd1 / omvang1 + sd2 * sd2 / omvang2;
    if (!(noemer > 0))
        return ontbrekend;
    return (gemiddelde1 - gemiddelde2) / std::sqrt(noemer);
}

ext rangsom(const tsortlist& a, const tsortlist& b)
{
    const int na = a.Count(), nb = b.Count();
    int i = 0, j = 0;
    ext som = 0;
    while (i < na || j < nb) {
        const ext va = i < na ? a.sleutel(i) : ontbrekend;
        const ext vb = j < nb ? b.sleutel(j) : ontbrekend;
        // An exhausted list never wins, even against a value of ontbrekend itself.
        if (i < na && (j >= nb || va <= vb)) {
            // i + j items came before this one, so its rank is one more. On a tie `a` goes first
            // and takes the lower rank: a = 1, 4 and b = 2, 4 give 1 + 3 = 4.
            som += i + j + 1;
            ++i;
        } else {
            ++j;
        }
    }
    return som;
}

// Levene's F for two samples, on absolute deviations from the mean. Samples 1, 2, 6 and 4, 5, 6
// have deviation sums 6 and 2, so g = 4/3, a = 8/3 and d = 2 + 2/3, which gives F = 4.
ext levenetwee(const tuitkomst& k1, const tuitkomst& k2)
{
    const int64_t n1 = k1.aantal, n2 = k2.aantal;
    if (n1 <= 0 || n2 <= 0 || !bruikbaar(k1.somabsafwijkingen) || !bruikbaar(k2.somabsafwijkingen))
        return ontbrekend;
    const ext s1 = k1.somabsafwijkingen, s2 = k2.somabsafwijkingen;
    const ext g = (s1 + s2) / static_cast<ext>(n1 + n2);
    const ext a = n1 * (s1 / n1 - g) * (s1 / n1 - g) + n2 * (s2 / n2 - g) * (s2 / n2 - g);
    const ext d = k1.kwadratenabsafwijkingen + k2.kwadratenabsafwijkingen;
    // Zero when the absolute deviations are equal within each sample, as with two values in both.
    if (!(d > 0))
        return ontbrekend;
    return std::max<ext>(a * static_cast<ext>(n1 + n2 - 2) / d, 0);
}
