/*
 * Sorts addresses from other text by prefix alone, repairs backslashes in the caller's string, and
 * leaves the network work to the platform's download functions.
 */
#include "core/mynet.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/download.h"

namespace {
// Only `tekst` is lowered, so `kop` must be given in lower case. The cast keeps bytes above 127
// from reaching `tolower` as negative values.
bool begintmet(const std::string& tekst, std::string_view kop)
{
    if (tekst.size() < kop.size())
        return false;
    for (size_t i = 0; i < kop.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tekst[i])) != kop[i])
            return false;
    return true;
}
} // namespace

bool ishttpadres(const std::string& tekst) { return begintmet(tekst, "http://") || begintmet(tekst, "https://"); }

bool isurl(std::string& tekst)
{
    if (!ishttpadres(tekst) && !begintmet(tekst, "http:\\") && !begintmet(tekst, "https:\\"))
        return false;
    std::replace(tekst.begin(), tekst.end(), '\\', '/');
    return true;
}

bool downloadurl(const std::string& adres, MemoryStream& stream, std::string* fout)
{
    // The stream is replaced, not overwritten: bytes of an earlier, longer
    // content must not trail the new document.
    stream.clear();
    std::vector<uint8_t> inhoud;
    // On failure the stream stays empty, as it was cleared first.
    if (!downloadbytes(adres, inhoud, fout))
        return false;
    stream.zetinhoud(inhoud);
    return true;
}

// The order matters: `isurl` has already turned the backslashes when `urlopenbaar` gets the text.
bool urlbereikbaar(std::string& tekst) { return isurl(tekst) && urlopenbaar(tekst); }
