#pragma once
// A byte stream in memory: what every file reader and writer of the program
// works on. Files are read whole into one and written whole from one.
// Reads are bounded: asking for more bytes than remain throws ReadError, so
// no length or count from a file can make a reader run past its data.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/errors.h"
#include "core/base/ext80.h"
#include "core/base/grootgeheugen.h"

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
