#pragma once
// An assignment text: the rich text (RTF or our own format) with three header
// blocks that other documents carry along unread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <QByteArray>

class MemoryStream;

class trtf {
public:
    QByteArray inhoud;
    std::array<uint8_t, 16> kop1{};
    std::array<uint8_t, 8> kop2{};
    std::array<uint8_t, 16> kop3{};

    // From the stream's position: int32 n, the three blocks, n bytes of text.
    // Throws ReadError on a negative or too large n, leaving this text as it was.
    void leesstream(MemoryStream& s);
    void schrijfstream(MemoryStream& s) const;

    // The whole file or downloaded document as text, with zero blocks; an
    // empty text when it cannot be had.
    static std::unique_ptr<trtf> laadurl(const std::string& naam);
};
