#pragma once
// A byte stream in memory: what every file reader and writer of the program
// works on. Files are read whole into one and written whole from one.
// Reads are bounded: asking for more bytes than remain throws ReadError, so
// no length or count from a file can make a reader run past its data. The
// checks a reader makes on what it read (a count, a whole number in a range,
// a real that must be a number) are made here, each with one message.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/errors.h"
#include "core/base/ext80.h"
#include "core/base/grootgeheugen.h"

// What a read does with a whole number outside its range.
enum class tbereikbeleid {
    weiger, // damage
    klem,   // the nearer end of the range: a setting a file may hold too big
};

// What a count read does with a count below zero.
enum class tnegatiefaantal {
    weiger, // damage
    geen,   // no records: the files hold such counts for an empty list
};

class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(tbytes bytes) : buf_(std::move(bytes)) {}
    explicit MemoryStream(const std::vector<uint8_t>& bytes) : buf_(bytes.begin(), bytes.end()) {}
    MemoryStream(const void* p, size_t n)
        : buf_(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n) {}

    const tbytes& bytes() const { return buf_; }
    tbytes& bytes() { return buf_; }
    // A copy of the contents as a plain vector.
    std::vector<uint8_t> alsvector() const { return std::vector<uint8_t>(buf_.begin(), buf_.end()); }
    // Replaces the contents; the position goes to 0.
    void zetinhoud(const std::vector<uint8_t>& b)
    {
        buf_.assign(b.begin(), b.end());
        pos_ = 0;
    }
    const uint8_t* data() const { return buf_.data(); }
    size_t size() const { return buf_.size(); }
    size_t position() const { return pos_; }
    size_t remaining() const { return buf_.size() - pos_; }
    void seek(size_t p)
    {
        if (p > buf_.size())
            throw ReadError("positie buiten de stroom");
        pos_ = p;
    }
    void clear()
    {
        buf_.clear();
        pos_ = 0;
    }
    void reserve(size_t n) { buf_.reserve(n); }

    // Reading.
    const uint8_t* take(size_t n)
    {
        if (n > remaining())
            throw ReadError("stroom eindigt te vroeg");
        const uint8_t* p = buf_.data() + pos_;
        pos_ += n;
        return p;
    }
    void read(void* dst, size_t n)
    {
        const uint8_t* p = take(n);
        if (n)
            std::memcpy(dst, p, n);
    }
    uint8_t readU8() { return *take(1); }
    int8_t readI8() { return static_cast<int8_t>(*take(1)); }
    uint16_t readU16() { return lees<uint16_t>(); }
    int16_t readI16() { return lees<int16_t>(); }
    uint32_t readU32() { return lees<uint32_t>(); }
    int32_t readI32() { return lees<int32_t>(); }
    uint64_t readU64() { return lees<uint64_t>(); }
    double readF64() { return lees<double>(); }
    ext readExt() { return getExt80(take(Ext80Size)); }

    // Whether `n` records of at least `minimum` bytes each fit in the bytes
    // left; if not, the stream ends before them, said as `take` says it.
    void eisruimte(uint64_t n, size_t minimum) const
    {
        if (minimum > 0 && n > remaining() / minimum)
            throw ReadError("stroom eindigt te vroeg");
    }
    // A count of records of at least `minimum` bytes each: from 0 to `grens`
    // and no more than the bytes left can hold, else "onmogelijk aantal"
    // and `wat`, the records' name. For a count read earlier in the record.
    int32_t toetsaantal(int64_t n, size_t minimum, int64_t grens, const char* wat,
                        tnegatiefaantal negatief = tnegatiefaantal::weiger) const
    {
        if (n < 0 && negatief == tnegatiefaantal::geen)
            return 0;
        if (n < 0 || n > grens || (minimum > 0 && static_cast<uint64_t>(n) > remaining() / minimum))
            throw ReadError(std::string("onmogelijk aantal ") + wat);
        return static_cast<int32_t>(n);
    }
    // The same for the count (i32) at the position, checked before the
    // caller makes anything of it.
    int32_t leesaantal(size_t minimum, int64_t grens = INT32_MAX, const char* wat = "elementen",
                       tnegatiefaantal negatief = tnegatiefaantal::weiger)
    {
        const int32_t n = readI32();
        return toetsaantal(n, minimum, grens, wat, negatief);
    }
    // A whole number (i32) from `laag` to `hoog`.
    int32_t leesbereik(int32_t laag, int32_t hoog, const char* wat = "waarde",
                       tbereikbeleid beleid = tbereikbeleid::weiger)
    {
        const int32_t v = readI32();
        if (v >= laag && v <= hoog)
            return v;
        if (beleid == tbereikbeleid::klem)
            return v < laag ? laag : hoog;
        throw ReadError(std::string(wat) + " buiten bereik: " + std::to_string(v) + " (" + std::to_string(laag) +
                        " tot en met " + std::to_string(hoog) + ")");
    }
    // A 10-byte real that is a number: an infinity or a NaN is damage.
    ext leeseindig(const char* wat = "getal")
    {
        const ext x = readExt();
        if (!std::isfinite(x))
            throw ReadError(std::string(wat) + " is geen eindig getal");
        return x;
    }

    // Writing, at the current position; the stream grows as needed.
    void write(const void* src, size_t n)
    {
        if (pos_ + n > buf_.size())
            buf_.resize(pos_ + n);
        if (n)
            std::memcpy(buf_.data() + pos_, src, n);
        pos_ += n;
    }
    void writeU8(uint8_t v) { write(&v, 1); }
    void writeI8(int8_t v) { write(&v, 1); }
    void writeU16(uint16_t v) { write(&v, 2); }
    void writeI16(int16_t v) { write(&v, 2); }
    void writeU32(uint32_t v) { write(&v, 4); }
    void writeI32(int32_t v) { write(&v, 4); }
    void writeU64(uint64_t v) { write(&v, 8); }
    void writeF64(double v) { write(&v, 8); }
    void writeExt(ext v)
    {
        uint8_t b[Ext80Size];
        putExt80(b, v);
        write(b, Ext80Size);
    }

private:
    // The host is little-endian (x86-64), as the files are.
    template <class T>
    T lees()
    {
        T v;
        std::memcpy(&v, take(sizeof(T)), sizeof(T));
        return v;
    }

    tbytes buf_;
    size_t pos_ = 0;
};

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");
