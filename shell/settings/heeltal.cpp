/*
 * Parses in one pass from left to right and assigns waarde only once the whole text has been
 * accepted, so a caller can preset it with a default.
 */
#include "shell/settings/heeltal.h"

#include "core/base/hexcijfer.h"

bool leesheeltal(std::string_view tekst, int32_t& waarde)
{
    size_t i = 0;
    while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t'))
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+'))
        negatief = tekst[i++] == '-';
    if (i >= tekst.size())
        return false;

    if (tekst[i] == '$') {
        ++i;
        if (i >= tekst.size())
            return false;
        uint64_t v = 0;
        for (; i < tekst.size(); ++i) {
            const int c = hexcijfer(tekst[i]);
            if (c < 0)
                return false;
            v = v * 16 + static_cast<uint64_t>(c);
            if (v > 0xFFFFFFFFu)
                return false;
        }
        // The sign is applied modulo 2^32, so "-$1" becomes 0xFFFFFFFF and reads as -1.
        const auto u = static_cast<uint32_t>(negatief ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v));
        waarde = static_cast<int32_t>(u);
        return true;
    }

    int64_t v = 0;
    for (; i < tekst.size(); ++i) {
        if (tekst[i] < '0' || tekst[i] > '9')
            return false;
        v = v * 10 + (tekst[i] - '0');
        // Lets 2147483648 through because the sign is applied later: with a minus it is the
        // smallest int32_t, without one the check below refuses it. Stopping here also keeps v
        // from overflowing on long input.
        if (v > int64_t{2147483648})
            return false;
    }
    if (negatief)
        v = -v;
    if (v > INT32_MAX)
        return false;
    waarde = static_cast<int32_t>(v);
    return true;
}
