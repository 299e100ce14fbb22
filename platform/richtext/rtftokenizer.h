#pragma once
// Splits RTF bytes into groups, control words, control symbols and text.
// Bounded: a control word's name is at most 32 letters and its parameter is
// clamped, so no input makes a token larger than a few bytes.
#include <QByteArray>
#include <cstdint>

struct RtfToken {
    enum Kind { end, groupOpen, groupClose, word, symbol, text, hexByte } kind = end;
    QByteArray name;    // word: its letters
    bool hasParam = false;
    int32_t param = 0;  // word: the clamped parameter
    char ch = 0;        // symbol: the character; text: the byte
    uint8_t byte = 0;   // hexByte
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(const QByteArray& bytes) : data_(bytes) {}
    RtfToken next();
    // The raw bytes after \binN: at most n and never more than remain.
    QByteArray takeBinary(int64_t n);
    qsizetype position() const { return pos_; }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

inline constexpr int32_t rtfmaxparameter = 1'000'000'000;
