#pragma once
// Count holders of the frequency and cross tables, and the class of a value
// in a prepared division. The data set fills them (tsetup::telfrequenties,
// tsetup::maakkruistabel); the windows read counts and totals.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"
#include "core/mylist.h"
#include "core/streamtext.h"

class tgegrecord;
class tindeling;

// A column holds at most this many classes (indexes 0..1000).
inline constexpr int32_t maxklassen = 1001;

// The counts of one group, one per class.
class tfrekcolumn {
public:
    std::vector<int32_t> frek;
    std::vector<int32_t> cumfrek;
    int32_t aantal = 0;
    int32_t totaal = 0;

    // n classes (at most 1001), all zero.
    explicit tfrekcolumn(int32_t n);
    // One more in class k: RangeError outside the column, OverflowError past 32 bits.
    void verhoog(int32_t k);
    // One more in the class of every option of the division that is in the set.
    void telmultipunt(const tindeling& d, tset64 set);
    void teltotaal();
};

// One column per group; the caller keeps the total over all groups apart.
class tfreklist : public townedlist<tfrekcolumn> {
public:
    void maaktotaal(tfrekcolumn& totaal) const;
};

// One cross table: a column per class of the column division, each counting
// over the classes of the row division, and the row totals.
class tcross : public townedlist<tfrekcolumn> {
public:
    std::unique_ptr<tfrekcolumn> totaalkolom;

    tcross(int32_t klassen, int32_t kolommen);
    void teltotalen();
};

// One cross table per group and, when the caller made it, their sum.
class tcrosslist : public townedlist<tcross> {
public:
    std::unique_ptr<tcross> totaaltabel;
};

// The class of a value in a prepared division, built once per counting.
// Equal-width classes are found by arithmetic, other ascending boundaries by
// bisection and labels through a table; every answer is checked against the
// boundaries, so it is that of the first-match rule of tsetup::geefklasse.
class tklassezoeker {
public:
    explicit tklassezoeker(const tindeling& d);
    int32_t klasse(const tgegrecord& w) const;
    int32_t klasseint(int32_t w) const;
    int32_t klassereal(ext x) const;
    // The class of the real in a cell of a record block.
    int32_t klassecel(const uint8_t* cel) const;

private:
    enum class twijze : uint8_t { geen, labels, gelijk, bisectie, lineair };
    // A class that the cut doubles cannot tell.
    static constexpr int32_t gelijkspel = -1;
    int32_t klasselabel(int32_t w) const;
    int32_t klassebinnen(ext x) const;
    int32_t klassekort(double x) const;

    uint16_t soort_ = 0;
    twijze wijze_ = twijze::geen;
    // b[0] and b[n], and whether the missing value 1e100 lies between them.
    ext eerste_ = 0;
    ext laatste_ = 0;
    bool ontbrekendbinnen_ = false;
    // The thresholds b[i] - 1e-15 of classes 1..n.
    std::vector<ext> drempels_;
    // Equal classes: classes per unit from b[0], for a first guess.
    ext perkeer_ = 0;
    // b[0], b[n] and the thresholds cut to doubles (see kortnaardouble), when
    // every one of them fits; most values are then placed without 80-bit
    // arithmetic, and only a value whose cut ties with one needs it.
    bool kort_ = false;
    double eerstekort_ = 0;
    double laatstekort_ = 0;
    std::vector<double> drempelskort_;
    double perkeerkort_ = 0;
    // Labels: the first label index per value, by table or by sorted pairs.
    int32_t labelbasis_ = 0;
    std::vector<int32_t> labeltabel_;
    std::vector<std::pair<int32_t, int32_t>> labelparen_;
};

// An 80-bit real (sign and exponent word, 64-bit mantissa) cut to a double
// by dropping its lowest 11 mantissa bits: rounding toward zero, which keeps
// order, so a cut below another cut means a real below the other real.
// False for values a double cannot hold (zero excepted) and for NaN and
// unnormals.
inline bool kortnaardouble(uint16_t teken_exponent, uint64_t mantisse, double& x)
{
    const unsigned e = teken_exponent & 0x7fffu;
    const uint64_t teken = static_cast<uint64_t>(teken_exponent >> 15) << 63;
    uint64_t bits;
    if (e == 0) {
        if (mantisse != 0)
            return false;
        bits = teken;
    } else {
        const int de = static_cast<int>(e) - 16383 + 1023;
        if (de < 1 || de > 2046 || !(mantisse >> 63))
            return false;
        bits = teken | static_cast<uint64_t>(de) << 52 | ((mantisse >> 11) & ((uint64_t(1) << 52) - 1));
    }
    std::memcpy(&x, &bits, 8);
    return true;
}

inline bool kortnaardouble(const uint8_t* p, double& x)
{
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, p, 8);
    std::memcpy(&se, p + 8, 2);
    return kortnaardouble(se, m, x);
}

inline bool kortnaardouble(ext x, double& d)
{
    uint8_t b[Ext80Size];
    putExt80(b, x);
    return kortnaardouble(b, d);
}

// Inline: the counting loops call these once per record.
inline int32_t tklassezoeker::klasselabel(int32_t w) const
{
    if (w == ontbrekendint)
        return ontbrekendint;
    if (!labeltabel_.empty()) {
        const uint64_t k = static_cast<uint64_t>(static_cast<int64_t>(w) - labelbasis_);
        return k < labeltabel_.size() ? labeltabel_[k] : ontbrekendint;
    }
    const auto it = std::lower_bound(labelparen_.begin(), labelparen_.end(), w,
                                     [](const auto& p, int32_t v) { return p.first < v; });
    return it != labelparen_.end() && it->first == w ? it->second : ontbrekendint;
}

// The first class whose threshold lies above x, for x in [b[0], b[n]).
inline int32_t tklassezoeker::klassebinnen(ext x) const
{
    const ext* t = drempels_.data();
    const size_t n = drempels_.size();
    if (wijze_ == twijze::gelijk) {
        // Only a guess: a double converts without the slow change of the
        // x87 rounding mode. It is right unless x lies within rounding of a
        // boundary; then one of its neighbours is, or bisection settles it.
        const double q = static_cast<double>((x - eerste_) * perkeer_);
        const size_t k = q < static_cast<double>(n - 1) ? static_cast<size_t>(q) : n - 1;
        if (x < t[k]) {
            if (k == 0 || !(x < t[k - 1]))
                return static_cast<int32_t>(k);
        } else if (k + 1 < n && x < t[k + 1]) {
            return static_cast<int32_t>(k + 1);
        }
    } else if (wijze_ == twijze::lineair) {
        for (size_t i = 0; i < n; ++i)
            if (x < t[i])
                return static_cast<int32_t>(i);
        return ontbrekendint;
    }
    const ext* it = std::upper_bound(t, t + n, x);
    return it == t + n ? ontbrekendint : static_cast<int32_t>(it - t);
}

inline int32_t tklassezoeker::klassereal(ext x) const
{
    // Also false for NaN, and when there are no boundaries (both 0).
    if (!(x >= eerste_ && x < laatste_) || wijze_ < twijze::gelijk)
        return ontbrekendint;
    if (ontbrekendbinnen_ && x == ontbrekend)
        return ontbrekendint;
    return klassebinnen(x);
}

// By the cut thresholds: each comparison that the cuts decide is the one of
// the reals; a tie gives `gelijkspel`. x is strictly inside b[0]..b[n].
inline int32_t tklassezoeker::klassekort(double x) const
{
    if (x < eerstekort_ || x > laatstekort_)
        return ontbrekendint;
    if (x == eerstekort_ || x == laatstekort_)
        return gelijkspel;
    const double* t = drempelskort_.data();
    const size_t n = drempelskort_.size();
    if (wijze_ == twijze::gelijk) {
        const double q = (x - eerstekort_) * perkeerkort_;
        const size_t k = q < static_cast<double>(n - 1) ? static_cast<size_t>(q) : n - 1;
        if (x < t[k]) {
            if (k == 0 || x > t[k - 1])
                return static_cast<int32_t>(k);
            if (x == t[k - 1])
                return gelijkspel;
        } else if (x == t[k]) {
            return gelijkspel;
        } else if (k + 1 < n && x < t[k + 1]) {
            return static_cast<int32_t>(k + 1);
        }
    } else if (wijze_ == twijze::lineair) {
        for (size_t i = 0; i < n; ++i) {
            if (x < t[i])
                return static_cast<int32_t>(i);
            if (x == t[i])
                return gelijkspel;
        }
        return ontbrekendint;
    }
    const double* it = std::upper_bound(t, t + n, x);
    if (it != t && it[-1] == x)
        return gelijkspel;
    return it == t + n ? ontbrekendint : static_cast<int32_t>(it - t);
}

inline int32_t tklassezoeker::klassecel(const uint8_t* cel) const
{
    double x;
    if (kort_ && kortnaardouble(cel, x)) {
        const int32_t k = klassekort(x);
        if (k != gelijkspel)
            return k;
    }
    return klassereal(getExt80(cel));
}

inline int32_t tklassezoeker::klasseint(int32_t w) const
{
    if (wijze_ == twijze::labels)
        return klasselabel(w);
    if (w == ontbrekendint)
        return ontbrekendint;
    if (kort_) {
        // Every 32-bit integer is a double, and its own cut.
        const int32_t k = klassekort(static_cast<double>(w));
        if (k != gelijkspel)
            return k;
    }
    return klassereal(static_cast<ext>(w));
}

// The members of an option set whose character is the given code byte.
tset64 setleden(uint8_t code);
