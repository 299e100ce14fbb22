#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

#include "core/base/errors.h"
#include "core/base/getalblanks.h"
#include "core/vars.h"

char systeemdatumteken = '-';

namespace {

constexpr int hoofdcijfers = cijfers / 2;     // h: about six significant digits
constexpr int maxvastedecimalen = 18;         // more decimals than this fall back to 2
constexpr int standaarddecimalen = 2;
constexpr int algemenecijfers = 15;           // significant digits of the general text
constexpr ext nulgrens = 5e-12L;              // below this `getalnaartekst` writes "0"
constexpr ext grootstevast = 1e100L;          // from here fixed point gives the exponent form
constexpr ext kleinstevast = 1e-19L;          // below this every fixed text is zero
constexpr int exactebinaireexponent = 200;    // beyond 2^±200 digits come rounded, not exact
constexpr size_t afrondlengte = 15;           // characters of the text `afronden` reads back
constexpr int maxstrbreedte = 30;
constexpr const char* geengetal = "*";        // the mark of a value that has none
constexpr const char* foutgetal = " is geen correct getal";

// Internally every number text uses "." and is converted once on the way out.
std::string metscheiding(std::string s)
{
    std::replace(s.begin(), s.end(), '.', systeemdecimaalteken);
    return s;
}

bool isblank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Trims blanks and control characters at both ends.
std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && isblank(s[b]))
        ++b;
    while (e > b && isblank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string links(std::string s, size_t breedte)
{
    if (s.size() < breedte)
        s.insert(0, breedte - s.size(), ' ');
    return s;
}

void stripnullen(std::string& s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
}

// The exact decimal expansion of a finite x >= 0 as integer and fraction
// digits. A binary fraction with b bits needs exactly b decimals, so printing
// with that precision loses nothing; rounding is then done on the digits.
void exactecijfers(ext x, std::string& geheel, std::string& breuk)
{
    int breukbits = 0;
    int e = 0;
    if (x != 0) {
        const ext f = frexpl(x, &e);
        const uint64_t m = static_cast<uint64_t>(ldexpl(f, 64));
        breukbits = std::max(0, 64 - e - __builtin_ctzll(m));
    }
    const size_t geheelbound = e > 0 ? static_cast<size_t>(e) * 30103 / 100000 + 3 : 2;
    std::string buf(geheelbound + breukbits + 2, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, breukbits);
    buf.resize(r.ptr - buf.data());
    const size_t punt = buf.find('.');
    geheel = buf.substr(0, punt);
    breuk = punt == std::string::npos ? std::string() : buf.substr(punt + 1);
}

// Adds one unit in the last place of a digit string; true when it grew a digit.
bool verhoog(std::string& cijfers)
{
    for (size_t i = cijfers.size(); i-- > 0;) {
        if (cijfers[i] != '9') {
            ++cijfers[i];
            return false;
        }
        cijfers[i] = '0';
    }
    cijfers.insert(0, 1, '1');
    return true;
}

int effectievedecimalen(int n) { return n < 0 || n > maxvastedecimalen ? standaarddecimalen : n; }

std::string algemeen(ext x);

// Fixed point of a finite x with "." and n decimals, ties away from zero.
// The exact expansion at the ends of the range runs to thousands of digits:
// a huge x is written in the exponent form, a tiny one as zero.
std::string vast(int n, ext x)
{
    n = effectievedecimalen(n);
    const ext ax = fabsl(x);
    if (ax >= grootstevast)
        return algemeen(x);
    if (ax < kleinstevast)
        return n > 0 ? "0." + std::string(n, '0') : "0";
    std::string geheel, breuk;
    exactecijfers(fabsl(x), geheel, breuk);
    const bool omhoog = static_cast<int>(breuk.size()) > n && breuk[n] >= '5';
    breuk.resize(n, '0');
    std::string cijfers = geheel + breuk;
    if (omhoog)
        verhoog(cijfers);
    const bool nul = cijfers.find_first_not_of('0') == std::string::npos;
    std::string s = (x < 0 && !nul) ? "-" : "";
    s += cijfers.substr(0, cijfers.size() - n);
    if (n > 0)
        s += '.' + cijfers.substr(cijfers.size() - n);
    return s;
}

// Significant digits (trailing zeros dropped) and decimal exponent of a
// finite x > 0, rounded to 15 digits with ties away from zero.
void significant(ext x, std::string& cijfers, int& exponent)
{
    int e2 = 0;
    frexpl(x, &e2);
    if (e2 > exactebinaireexponent || e2 < -exactebinaireexponent) {
        // So far out no 16-digit tie exists (the expansion of m * 2^k has far
        // more digits), so correct rounding is ties away from zero too.
        std::array<char, 64> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific,
                                     algemenecijfers - 1);
        const std::string t(buf.data(), r.ptr);
        const size_t e = t.find('e');
        cijfers = t.substr(0, 1) + t.substr(2, e - 2);
        exponent = std::stoi(t.substr(e + 1));
        stripnullen(cijfers);
        return;
    }
    std::string geheel, breuk;
    exactecijfers(x, geheel, breuk);
    const std::string alle = geheel + breuk;
    const size_t eerste = alle.find_first_not_of('0');
    exponent = static_cast<int>(geheel.size()) - 1 - static_cast<int>(eerste);
    cijfers = alle.substr(eerste, algemenecijfers);
    cijfers.resize(algemenecijfers, '0');
    const size_t volgende = eerste + algemenecijfers;
    if (volgende < alle.size() && alle[volgende] >= '5' && verhoog(cijfers)) {
        cijfers.pop_back();
        ++exponent;
    }
    stripnullen(cijfers);
}

// The general text of a finite x with ".".
std::string algemeen(ext x)
{
    if (x == 0)
        return "0";
    std::string cijfers;
    int e = 0;
    significant(fabsl(x), cijfers, e);
    std::string s = x < 0 ? "-" : "";
    if (e < -4 || e >= algemenecijfers) {
        s += cijfers[0];
        if (cijfers.size() > 1)
            s += '.' + cijfers.substr(1);
        s += 'E' + std::to_string(e);
    } else if (e >= 0) {
        if (static_cast<int>(cijfers.size()) <= e + 1)
            s += cijfers + std::string(e + 1 - cijfers.size(), '0');
        else
            s += cijfers.substr(0, e + 1) + '.' + cijfers.substr(e + 1);
    } else {
        s += "0." + std::string(-e - 1, '0') + cijfers;
    }
    return s;
}

// Fixed-point text without trailing zeros or a trailing point.
void verkort(std::string& s)
{
    if (s.find('.') == std::string::npos || s.find('E') != std::string::npos)
        return;
    stripnullen(s);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
}

std::string naartekst(int n, ext x)
{
    const ext ax = fabsl(x);
    if (ax < nulgrens)
        return "0";
    if (n < 0)
        n = cijfers;
    const int h = hoofdcijfers;
    const std::string g = algemeen(ax);
    const size_t punt = g.find('.');
    if (punt == std::string::npos)
        return (x < 0 ? "-" : "") + g;
    const int p = static_cast<int>(punt) + 1;
    std::string s;
    if (p > h) {
        s = vast(0, x);
    } else if (ax > 0.5L) {
        s = vast(std::min(n, h + 1 - p), x);
    } else if (n <= h) {
        s = vast(n, x);
    } else {
        int d = h;
        for (int k = 1; k <= 5; ++k)
            if (ax > 5 * machtvantien(-(k + 1)) || n == h + k) {
                d = h + k;
                break;
            }
        s = vast(d, x);
    }
    verkort(s);
    return s;
}

const locale_t& clocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (at least one digit), optional exponent.
bool isdecimaal(const std::string& s)
{
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t cijfers = 0;
    while (i < n && isdigit(s[i]))
        ++i, ++cijfers;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isdigit(s[i]))
            ++i, ++cijfers;
    }
    if (cijfers == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expcijfers = 0;
        while (i < n && isdigit(s[i]))
            ++i, ++expcijfers;
        if (expcijfers == 0)
            return false;
    }
    return i == n;
}

// Reads a text with "." as the point to full extended precision, whatever
// the process locale; an overflow to infinity is no number.
bool leesdecimaal(const std::string& s, ext& waarde)
{
    if (!isdecimaal(s) || clocale() == static_cast<locale_t>(nullptr))
        return false;
    char* eind = nullptr;
    const ext v = strtold_l(s.c_str(), &eind, clocale());
    if (eind != s.c_str() + s.size() || !std::isfinite(v))
        return false;
    waarde = v;
    return true;
}

ext leesterug(const std::string& s)
{
    ext v = ontbrekend;
    leesdecimaal(s, v);
    return v;
}

} // namespace

ext machtvantien(int k)
{
    static const auto tabel = [] {
        std::array<ext, 41> t{};
        ext p = 1;
        for (int i = 0; i <= 20; ++i) {
            t[20 + i] = p;       // exact: 10^20 fits in the 64-bit mantissa
            t[20 - i] = 1 / p;   // one correctly rounded division
            p *= 10;
        }
        return t;
    }();
    if (k < -20 || k > 20)
        throw RangeError("macht van tien buiten bereik");
    return tabel[k + 20];
}

std::string vastetekst(int n, ext x, int minbreedte)
{
    const size_t breedte = static_cast<size_t>(std::max(0, minbreedte));
    if (!std::isfinite(x))
        return links(geengetal, breedte);
    return links(metscheiding(vast(n, x)), breedte);
}

std::string algemenetekst(ext x)
{
    if (!std::isfinite(x))
        return geengetal;
    return metscheiding(algemeen(x));
}

bool leesgetal(const std::string& tekst, ext& waarde, std::string& melding)
{
    std::optional<std::string> zonder = getalzonderblanks(tekst);
    if (!zonder) {
        // Said as typed: without its blanks it would look like a number.
        melding = trim(tekst) + foutgetal;
        return false;
    }
    std::string s = std::move(*zonder);
    const size_t komma = s.find(',');
    if (komma != std::string::npos)
        s[komma] = '.';
    if (s.empty()) {
        waarde = ontbrekend2;
        return false;
    }
    if (leesdecimaal(s, waarde))
        return true;
    melding = s + foutgetal;
    return false;
}

bool leesgeheelgetal(const std::string& tekst, int32_t& waarde, std::string& melding)
{
    const std::string s = trim(tekst);
    if (s.empty()) {
        waarde = ontbrekendint2;
        return true;
    }
    size_t i = 0;
    const bool negatief = s[0] == '-';
    if (s[0] == '-' || s[0] == '+')
        ++i;
    int64_t v = 0;
    bool goed = i < s.size();
    for (; goed && i < s.size(); ++i) {
        if (!isdigit(s[i])) {
            goed = false;
            break;
        }
        v = v * 10 + (s[i] - '0');
        if (v > int64_t{INT32_MAX} + 1)
            goed = false;
    }
    if (negatief)
        v = -v;
    if (!goed || v > INT32_MAX || v < INT32_MIN) {
        melding = s + foutgetal;
        return false;
    }
    waarde = static_cast<int32_t>(v);
    return true;
}

bool leesvolgendgetal(int laatstepositie, const std::string& tekst, std::string& woord, int& decimalen,
                      int& positie, ext& waarde)
{
    const int laatste = std::min(laatstepositie, static_cast<int>(tekst.size()));
    int i = std::max(positie, 1);
    // A doubled blank must not end a list early.
    while (i <= laatste && tekst[i - 1] == ' ')
        ++i;
    const int begin = i;
    while (i <= laatste && tekst[i - 1] != ' ')
        ++i;
    woord = begin <= laatste ? tekst.substr(begin - 1, i - begin) : std::string();
    positie = i + 1;
    std::string melding;
    ext v = 0;
    if (!leesgetal(woord, v, melding))
        return false;
    waarde = v;
    if (v == floorl(v)) {
        decimalen = 0;
    } else if (woord.find_first_of("eE") != std::string::npos) {
        // An exponent form has no written decimals: use those the value needs.
        std::string c;
        int e = 0;
        significant(fabsl(v), c, e);
        decimalen = std::max(0, static_cast<int>(c.size()) - 1 - e);
    } else {
        decimalen = static_cast<int>(woord.size() - 1 - woord.find_last_of(".,"));
    }
    return true;
}

std::string schoonlijst(const std::string& tekst)
{
    std::string s = trim(tekst);
    for (char& c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return "";
        if (c == ';' || c == '\t' || c == '"' || c == '\'')
            c = ' ';
    }
    s = trim(s);
    std::string r;
    for (char c : s)
        if (!(c == ' ' && !r.empty() && r.back() == ' '))
            r += c;
    return r;
}

std::string normaliseerdatum(const std::string& tekst)
{
    std::string s = tekst;
    for (char& c : s)
        if (c == '-' || c == '/' || c == ':' || c == '|' || c == '\\')
            c = systeemdatumteken;
    if (s.find(systeemdatumteken) != std::string::npos)
        return s;
    // Only plain digit runs such as 20240131 are split; a short or non-ASCII
    // text gets no dangling or mid-character separators.
    if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return s;
    if (s.size() > 4)
        s.insert(4, 1, systeemdatumteken);
    if (s.size() > 7)
        s.insert(7, 1, systeemdatumteken);
    return s;
}

std::string getalnaartekst(int n, ext x)
{
    if (!std::isfinite(x))
        return geengetal;
    return metscheiding(naartekst(n, x));
}

std::string getaltekstminspatie(int n, ext x)
{
    std::string s = getalnaartekst(n, x);
    // Only a leading sign: the "-" of an exponent such as 1E-5 stays.
    if (!s.empty() && s[0] == '-')
        s.insert(1, 1, ' ');
    return s;
}

std::string getaltekstduizend(int n, ext x)
{
    if (!std::isfinite(x))
        return geengetal;
    std::string s = naartekst(n, x);
    if (s.find('E') != std::string::npos)
        return metscheiding(s);
    // Grouped by the digits shown, so 999999,7 written as 1000000 is grouped too.
    size_t q = std::min(s.find('.'), s.size());
    const size_t teken = s[0] == '-' ? 1 : 0;
    const size_t geheel = q - teken;
    if (geheel > 6) {
        s.insert(q - 6, 1, ' ');
        ++q;
    }
    if (geheel > 3)
        s.insert(q - 3, 1, ' ');
    return metscheiding(s);
}

std::string getalmetdecimalen(int n, ext x)
{
    if (!std::isfinite(x))
        return geengetal;
    std::string s = vast(n, x);
    if (n > 0)
        verkort(s);
    return metscheiding(s);
}

std::string getalkort(int n, ext x) { return verwijdernullen(getalmetdecimalen(n, x)); }

std::string verwijdernullen(const std::string& tekst)
{
    std::string s = trim(tekst);
    // The zeros of an exponent (1,5E10) are digits, not padding.
    if (s.find_first_of(".,") == std::string::npos || s.find_first_of("eE") != std::string::npos)
        return s;
    stripnullen(s);
    if (!s.empty() && (s.back() == '.' || s.back() == ','))
        s.pop_back();
    return s;
}

std::string getaltekstbeperkt(int maxlengte, int maxdecimalen, ext x)
{
    if (!std::isfinite(x))
        return geengetal;
    const int L = maxlengte, D = maxdecimalen;
    std::string s = algemeen(x);
    const size_t punt = s.find('.');
    if (punt == std::string::npos)
        return metscheiding(s);
    const int p = static_cast<int>(punt) + 1;
    const int len = static_cast<int>(s.size());
    // With no room for decimals the text gets none, never the fallback 2.
    const int ruimte = std::max(0, L - p);
    if (L < 0) {
        if (D >= 0 && len - p > D)
            s = vast(D, x);
    } else if (D >= 0) {
        s = vast(p + D <= L ? D : ruimte, x);
    } else if (len > L) {
        s = vast(ruimte, x);
    }
    if (s.find('E') == std::string::npos)
        verkort(s);
    return metscheiding(s);
}

std::string klassegrenstekst(int breedte, int n, double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return links(geengetal, static_cast<size_t>(std::max(0, breedte)));
    // Decimals beyond the power table are written with 2, so test with 2.
    const int nn = n < -20 || n > 20 ? standaarddecimalen : n;
    if (afrondenmin(nn, b) - 1e-12L > a)
        return getalkort(-1, a) + "-<" + getalkort(-1, b);
    return vastetekst(n, a, breedte);
}

std::string strbreedte(int32_t i, int breedte)
{
    return links(std::to_string(i), static_cast<size_t>(std::clamp(breedte, 0, maxstrbreedte)));
}

std::string tweecijfers(int32_t i)
{
    const std::string s = std::to_string(i);
    return i >= 0 && i < 10 ? "0" + s : s;
}

std::string duizendtallen(int32_t i)
{
    auto drie = [](int32_t g) {
        std::string s = std::to_string(g);
        return std::string(3 - s.size(), '0') + s;
    };
    if (i > 999999)
        return std::to_string(i / 1000000) + ' ' + drie(i / 1000 % 1000) + ' ' + drie(i % 1000);
    if (i > 999)
        return std::to_string(i / 1000) + ' ' + drie(i % 1000);
    return std::to_string(i);
}

std::string getalmetspaties(int32_t i)
{
    std::string s = std::to_string(i);
    if (i >= 1000)
        s.insert(s.size() - 3, 1, ' ');
    return s;
}

std::string inttekstpunt(int32_t i) { return i == 0 ? "." : std::to_string(i); }

int32_t rondaf(ext x)
{
    if (!(x == x))
        return 0;
    if (x >= 2147483647.0L)
        return 2147483647;
    if (x <= -2147483648.0L)
        return -2147483647 - 1;
    return static_cast<int32_t>(std::lrintl(x));
}

namespace {

// Rounding through the text, known without writing the text: a number from
// 2^64 up is a whole number (its digits read back to itself), and one below
// a quarter of the last decimal rounds to 0. Either has thousands of digits
// at the ends of the range.
bool afrondingzondertekst(int n, ext x, ext& uitkomst)
{
    const ext a = fabsl(x);
    if (a >= 0x1p64L) {
        uitkomst = x;
        return true;
    }
    if (a < machtvantien(-effectievedecimalen(n)) / 4) {
        uitkomst = 0;
        return true;
    }
    return false;
}

} // namespace

ext afronden(int n, ext x)
{
    if (!std::isfinite(x))
        return ontbrekend;
    ext snel = 0;
    if (afrondingzondertekst(n, x, snel))
        return snel;
    std::string s = vast(n, x);
    // Cutting to 15 characters may drop decimals, never integer digits.
    const size_t punt = std::min(s.find('.'), s.size());
    if (s.size() > afrondlengte)
        s.resize(std::max(afrondlengte, punt));
    return leesterug(s);
}

ext afrondenmin(int n, ext x)
{
    const ext stap = machtvantien(-n);
    if (!std::isfinite(x))
        return ontbrekend;
    ext snel = 0;
    return (afrondingzondertekst(n, x, snel) ? snel : leesterug(vast(n, x))) - stap;
}

ext afrondenplus(int n, ext x)
{
    const ext stap = machtvantien(-n);
    if (!std::isfinite(x))
        return ontbrekend;
    ext snel = 0;
    return (afrondingzondertekst(n, x, snel) ? snel : leesterug(vast(n, x))) + stap;
}

int aantaldecimalen(ext x)
{
    if (x == 0)
        return -1;
    if (!std::isfinite(x) || fabsl(x) >= 1)
        return 0;
    // Judged on the digits shown, so 0,001 counts 3 even when its binary
    // value lies a hair below a thousandth.
    std::string c;
    int e = 0;
    significant(fabsl(x), c, e);
    return std::max(0, -e);
}
