#pragma once
// The 80-bit extended real of the files: 64-bit mantissa, then sign and
// 15-bit exponent, 10 bytes little-endian. On x86-64 `long double` has exactly
// this layout in its first 10 bytes, so the codec is a copy.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");

using ext = long double;

inline constexpr int Ext80Size = 10;

inline void putExt80(uint8_t* p, ext x)
{
    uint8_t buf[sizeof(ext)] = {};
    std::memcpy(buf, &x, sizeof(ext));
    std::memcpy(p, buf, Ext80Size);
}

// Raw value as stored. Bit patterns the FPU does not accept (unnormals,
// pseudo-infinities) come back as NaN. Inlined always: loops over a million
// cells call it.
[[gnu::always_inline]] inline ext getExt80(const uint8_t* p)
{
    uint8_t buf[sizeof(ext)] = {};
    std::memcpy(buf, p, Ext80Size);
    // An exponent other than 0 needs the explicit integer bit; without it the
    // value is an unnormal that arithmetic treats as invalid.
    const unsigned expo = (buf[8] | (buf[9] << 8)) & 0x7fff;
    if (expo != 0 && !(buf[7] & 0x80))
        return NAN;
    ext x;
    std::memcpy(&x, buf, sizeof(ext));
    return x;
}

// An 80-bit real kept in its 10 bytes, without the padding of `long double`,
// for fields of which a million copies are kept.
class ext10 {
public:
    ext10(ext x = 0) { putExt80(b_, x); }
    ext10& operator=(ext x)
    {
        putExt80(b_, x);
        return *this;
    }
    operator ext() const
    {
        ext x = 0;
        std::memcpy(&x, b_, Ext80Size);
        return x;
    }
    ext10& operator+=(ext x) { return *this = ext(*this) + x; }
    ext10& operator-=(ext x) { return *this = ext(*this) - x; }
    ext10& operator*=(ext x) { return *this = ext(*this) * x; }

private:
    uint8_t b_[Ext80Size];
};
