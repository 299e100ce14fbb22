/*
 * Walks through RTF bytes with a single read position and hands out one token per call of next(),
 * ending with kind end, which further calls then repeat. The raw reader shares that position, so
 * binary data has to be taken right after the word that announces it, before next() reads those
 * bytes as RTF. The bytes are held by reference and must outlive the tokenizer.
 */
#include "platform/richtext/rtftokenizer.h"

#include "core/base/hexcijfer.h"

namespace {

bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isdigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken t;
    const qsizetype n = data_.size();
    while (pos_ < n) {
        const char c = data_[pos_];
        // Line breaks in RTF source carry no meaning; NUL bytes are noise.
        if (c == '\r' || c == '\n' || c == '\0') {
            ++pos_;
            continue;
        }
        if (c == '{') {
            ++pos_;
            t.kind = RtfToken::groupOpen;
            return t;
        }
        if (c == '}') {
            ++pos_;
            t.kind = RtfToken::groupClose;
            return t;
        }
        if (c != '\\') {
            ++pos_;
            t.kind = RtfToken::text;
            t.ch = c;
            return t;
        }
        ++pos_;
        // The token still has its default kind, so the caller sees end.
        if (pos_ >= n)
            return t; // a lone backslash at the end
        const char d = data_[pos_];
        if (isletter(d)) {
            const qsizetype begin = pos_;
            while (pos_ < n && isletter(data_[pos_]) && pos_ - begin < 32)
                ++pos_;
            t.kind = RtfToken::word;
            t.name = data_.mid(begin, pos_ - begin);
            while (pos_ < n && isletter(data_[pos_])) // over-long names are cut
                ++pos_;
            bool negative = false;
            // A minus sign counts only with a digit behind it; otherwise it stays unread and comes
            // out as text in the next call.
            if (pos_ + 1 < n && data_[pos_] == '-' && isdigit(data_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            if (pos_ < n && isdigit(data_[pos_])) {
                int64_t v = 0;
                while (pos_ < n && isdigit(data_[pos_])) {
                    // Once v passes the limit it stops growing but the digits are still consumed.
                    // The last step gives at most 10,000,000,009, which fits in 64 bits.
                    if (v <= rtfmaxparameter)
                        v = v * 10 + (data_[pos_] - '0');
                    ++pos_;
                }
                if (v > rtfmaxparameter)
                    v = rtfmaxparameter;
                t.hasParam = true;
                t.param = static_cast<int32_t>(negative ? -v : v);
            }
            // One space belongs to the word as its delimiter; a second one comes out as text.
            if (pos_ < n && data_[pos_] == ' ')
                ++pos_;
            return t;
        }
        ++pos_;
        if (d == '\'') {
            const int h1 = pos_ < n ? hexcijfer(data_[pos_]) : -1;
            const int h2 = pos_ + 1 < n ? hexcijfer(data_[pos_ + 1]) : -1;
            // Only the \' has been consumed here, so \'4z goes on as the text characters 4 and z.
            if (h1 < 0 || h2 < 0)
                continue; // a broken \'hh is dropped
            pos_ += 2;
            t.kind = RtfToken::hexByte;
            t.byte = static_cast<uint8_t>(h1 * 16 + h2);
            return t;
        }
        if (d == '\r' || d == '\n') {
            // A backslash before a line break is a paragraph mark.
            t.kind = RtfToken::word;
            t.name = "par";
            return t;
        }
        t.kind = RtfToken::symbol;
        t.ch = d;
        return t;
    }
    t.kind = RtfToken::end;
    return t;
}

QByteArray RtfTokenizer::takeBinary(int64_t n)
{
    if (n <= 0)
        return {};
    const int64_t left = data_.size() - pos_;
    // A count larger than the rest is cut to what remains, which leaves the position at the end at
    // most.
    const qsizetype k = static_cast<qsizetype>(n < left ? n : left);
    QByteArray b = data_.mid(pos_, k);
    pos_ += k;
    return b;
}
