/*
 * Keeps fractions as a real value beside an exact 32-bit numerator and denominator, and lists the
 * ways to choose k out of n positions. Typed text goes through leesbreuk into the fields; the sums
 * compute the exact pair in 128 bits and hand it to neemuitkomst, which stores it only if it fits.
 * The sums leave tekst alone, so maaktekst must follow before a result is shown or passed to
 * termtekst. For the choices, eerste sets the starting one, volgende steps to the next, and the
 * position methods walk the chosen places.
 */
#include "core/breuk.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/streamtext.h"
#include "core/vars.h"

namespace {

// Wide enough for a sum of two products of 32-bit numbers.
using breed = __int128;

constexpr int procentdecimalen = 1;
constexpr int breukdecimalen = 3;

breed absoluut(breed x) { return x < 0 ? -x : x; }

breed ggdbreed(breed a, breed b)
{
    // Euclid's algorithm; the result can be negative, so callers take its absolute value before
    // dividing.
    while (b != 0) {
        const breed r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool past32(breed x) { return x >= INT32_MIN && x <= INT32_MAX; }

// t/n as it stands when both fit in 32 bits, else in lowest terms; false when
// even that does not fit.
bool maakpassend(breed& t, breed& n)
{
    if (past32(t) && past32(n))
        return true;
    // Reduction is a last resort: 3000000000/6000000000 becomes 1/2, while 8/16 fits and stays as
    // it is.
    const breed g = absoluut(ggdbreed(t, n));
    if (g > 1) {
        t /= g;
        n /= g;
    }
    return past32(t) && past32(n);
}

// The sums' common end: w is the result's value and t/n its exact fraction,
// kept only when both sides are fractions; a result that cannot be held
// makes the fraction invalid and changes nothing else.
void neemuitkomst(tbreuk& a, const tbreuk& b, ext w, breed t, breed n)
{
    // Checked before anything is stored, so a failed sum keeps its old value and ratio. geldig is
    // only cleared here, not set, so one failure marks the whole chain of sums.
    if (!std::isfinite(w)) {
        a.geldig = false;
        return;
    }
    if (a.isbreuk && b.isbreuk) {
        if (!maakpassend(t, n)) {
            a.geldig = false;
            return;
        }
        a.teller = static_cast<int32_t>(t);
        a.noemer = static_cast<int32_t>(n);
    } else
        a.isbreuk = false;
    a.waarde = w;
}

std::string decimaal(breed x)
{
    // The loop below yields no digits for zero.
    if (x == 0)
        return "0";
    const bool neg = x < 0;
    std::string s;
    for (breed a = absoluut(x); a > 0; a /= 10)
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
    return neg ? "-" + s : s;
}

// One side of "t/n": blanks anywhere, at most one sign before the digits,
// digits; no digits reads as 0. False for any other character or a number
// beyond 32 bits.
bool leesbreukdeel(const std::string& s, int64_t& waarde)
{
    int teken = 1;
    bool tekengezien = false, cijfersgezien = false;
    int64_t v = 0;
    for (const char c : s) {
        if (c == ' ')
            continue;
        if ((c == '-' || c == '+') && !tekengezien && !cijfersgezien) {
            tekengezien = true;
            teken = c == '-' ? -1 : 1;
        } else if (c >= '0' && c <= '9') {
            cijfersgezien = true;
            v = v * 10 + (c - '0');
            // Tested after each digit, so the 64-bit v cannot overflow however long the text is.
            // The sign is applied later, which puts -2147483648 out of range too.
            if (v > INT32_MAX)
                return false;
        } else
            return false;
    }
    waarde = teken * v;
    return true;
}

// Digits after the last decimal separator of a typed number, or -1 when it has none.
int decimalenna(const std::string& s)
{
    // "2,50" gives 2 and "33.3%" gives 1, as counting stops at the first character that is not a
    // digit.
    const size_t p = s.find_last_of(".,");
    if (p == std::string::npos)
        return -1;
    int n = 0;
    for (size_t i = p + 1; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        ++n;
    return n;
}

} // namespace

int32_t ggd(int32_t a, int32_t b)
{
    // In 64 bits: INT32_MIN % -1 is undefined in 32.
    int64_t x = a, y = b;
    // The sign of the result depends on the operands: ggd(-4, 100) is -4.
    while (y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int32_t>(x);
}

void leesbreuk(const std::string& tekst, bool& geldig, int32_t& teller, int32_t& noemer, bool& isbreuk,
               bool& procent, std::string& invoer, ext& waarde)
{
    std::string s = tekst;
    // The percent sign may stand anywhere; only the first is removed, so a second one is left for
    // the number readers.
    const size_t pc = s.find('%');
    procent = pc != std::string::npos;
    if (procent)
        s.erase(pc, 1);
    const ext schaal = procent ? 100 : 1;
    const size_t streep = s.find('/');
    if (streep != std::string::npos) {
        isbreuk = true;
        int64_t t = 0, n = 0;
        // An empty side reads as 0: "/4" is 0/4, but "4/" has denominator 0 and is refused. On
        // refusal the numbers and invoer keep their earlier contents, though procent and isbreuk
        // are already set.
        if (!leesbreukdeel(s.substr(0, streep), t) || !leesbreukdeel(s.substr(streep + 1), n) || n == 0) {
            geldig = false;
            return;
        }
        geldig = true;
        teller = static_cast<int32_t>(t);
        noemer = static_cast<int32_t>(n);
        // The percentage goes into the value only: "1/4%" gives teller 1, noemer 4 and waarde
        // 0.0025. complement has to allow for this.
        waarde = static_cast<ext>(t) / (static_cast<ext>(n) * schaal);
        invoer = s;
        return;
    }
    ext v = 0;
    std::string melding;
    if (!leesgetal(s, v, melding)) {
        geldig = false;
        return;
    }
    if (v == std::trunc(v)) {
        // The range test must precede the cast, which is undefined for a real outside 32 bits; it
        // also stops an infinity, which equals its own truncation.
        if (v < INT32_MIN || v > INT32_MAX) {
            geldig = false;
            return;
        }
        isbreuk = true;
        int32_t t = static_cast<int32_t>(v), n = 1;
        // Here the pair does include the percentage: "25%" has divisor 25 and becomes 1/4, and
        // "0%" becomes 0/1.
        if (procent) {
            n = 100;
            const int32_t g = std::abs(ggd(t, n));
            t /= g;
            n /= g;
        }
        teller = t;
        noemer = n;
    } else
        isbreuk = false;
    waarde = v / schaal;
    geldig = true;
    invoer = s;
}

std::string mintekst(const std::string& tekst)
{
    // "-3" becomes " - 3", ready to follow another term; a text with a slash is returned
    // unchanged.
    if (tekst.find('/') == std::string::npos && !tekst.empty() && tekst[0] == '-')
        return " - " + tekst.substr(1);
    return tekst;
}

tbreuk tbreuk::Createnegatief(const tbreuk& b)
{
    tbreuk a;
    a.waarde = -b.waarde;
    a.isbreuk = b.isbreuk;
    a.noemer = b.noemer;
    // INT32_MIN/3 becomes INT32_MIN/-3. With INT32_MIN on both sides the ratio is 1, so its
    // negative is written as 1/-1.
    if (b.teller == INT32_MIN) {
        // -INT32_MIN has no 32-bit numerator; the denominator takes the sign.
        if (b.noemer != INT32_MIN) {
            a.teller = b.teller;
            a.noemer = -b.noemer;
        } else {
            a.teller = 1;
            a.noemer = -1;
        }
    } else
        a.teller = -b.teller;
    a.maaktekst(false);
    return a;
}

tbreuk tbreuk::leesuitstream(MemoryStream& s)
{
    // Fields are read in the order schrijfnaarstream writes them; change both together. tekst is
    // not stored and is taken from invoer.
    tbreuk b;
    leesshortstring(s, b.invoer);
    b.teller = s.readI32();
    b.noemer = s.readI32();
    b.waarde = s.leeseindig("waarde van een breuk");
    b.procent = s.readU8() != 0;
    b.isbreuk = s.readU8() != 0;
    s.take(3); // first copy of geldig and two reserved bytes
    b.geldig = s.readU8() != 0;
    // A ratio with denominator 0 cannot be exact; the value still holds.
    if (b.isbreuk && b.noemer == 0)
        b.isbreuk = false;
    b.tekst = b.invoer;
    return b;
}

void tbreuk::schrijfnaarstream(MemoryStream& s) const
{
    schrijfshortstring(s, invoer);
    s.writeI32(teller);
    s.writeI32(noemer);
    s.writeExt(waarde);
    s.writeU8(procent);
    s.writeU8(isbreuk);
    s.writeU8(geldig);
    // The two reserved bytes; the reader skips them along with the geldig before them and uses the
    // one after.
    s.writeU16(0);
    s.writeU8(geldig);
}

void tbreuk::settekst(const std::string& t)
{
    // On refused text invoer keeps the last accepted input, while tekst still shows what was
    // typed.
    leesbreuk(t, geldig, teller, noemer, isbreuk, procent, invoer, waarde);
    tekst = t;
}

void tbreuk::maaktekst(bool alsprocent)
{
    // Widened so that INT32_MIN can be negated. Signs are normalised for display only: -3/-4 shows
    // as "3/4" and 3/-4 as "- 3/4".
    const breed t = teller, n = noemer;
    if (alsprocent)
        tekst = getalmetdecimalen(procentdecimalen, waarde * 100) + " %";
    else if (!isbreuk)
        tekst = getalmetdecimalen(breukdecimalen, waarde);
    else if (t == 0)
        // Not the typed text: after arithmetic that would be an operand's.
        tekst = "0";
    else if (n == 1)
        tekst = t < 0 ? "- " + decimaal(-t) : decimaal(t);
    else if ((t < 0) == (n < 0))
        tekst = decimaal(absoluut(t)) + "/" + decimaal(absoluut(n));
    else
        tekst = "- " + decimaal(absoluut(t)) + "/" + decimaal(absoluut(n));
}

void tbreuk::nul()
{
    // Only the numbers and invoer are reset; tekst, isbreuk and geldig stay as they were.
    teller = 0;
    noemer = 1;
    waarde = 0;
    invoer = "0";
}

void tbreuk::complement(const tbreuk& b)
{
    // "t/n%" holds t/n for a value a hundred times smaller; the complement
    // gets the true ratio, as a whole percentage ("25%" as 1/4) holds it.
    breed bn = b.noemer;
    if (b.isbreuk && b.procent && b.noemer != 0) {
        // For "1/4%" zo is 0.25 and the value 0.0025, so zo/100 lies nearer, bn becomes 400 and
        // the complement is 399/400. For "25%", held as 1/4, zo itself matches and the result is
        // 3/4.
        const ext zo = static_cast<ext>(b.teller) / b.noemer;
        if (std::fabs(zo / 100 - b.waarde) < std::fabs(zo - b.waarde))
            bn *= 100;
    }
    breed t = bn - b.teller, n = bn;
    if (b.isbreuk && !maakpassend(t, n)) {
        geldig = false;
        return;
    }
    waarde = 1 - b.waarde;
    isbreuk = b.isbreuk;
    procent = b.procent;
    geldig = b.geldig;
    noemer = static_cast<int32_t>(n);
    // Without an exact ratio the numbers carry no meaning; they only must not wrap.
    teller = past32(t) ? static_cast<int32_t>(t) : 0;
    if (isbreuk)
        tekst = noemer == 1 ? decimaal(teller) : decimaal(teller) + "/" + decimaal(noemer);
    else if (procent)
        tekst = vastetekst(2, waarde * 100) + "%";
    else {
        // The complement shows as many decimals as b was typed with, or two when b has no decimal
        // separator.
        const int d = decimalenna(b.tekst);
        tekst = vastetekst(d < 0 ? 2 : d, waarde);
    }
    invoer = tekst;
}

void tbreuk::optellen(const tbreuk& b)
{
    // 1/2 + 1/3 gives (2 + 3)/6. Each product has a breed factor, since multiplying in 32 bits
    // could overflow.
    neemuitkomst(*this, b, waarde + b.waarde, breed(noemer) * b.teller + breed(b.noemer) * teller, breed(noemer) * b.noemer);
}

void tbreuk::aftrekken(const tbreuk& b)
{
    neemuitkomst(*this, b, waarde - b.waarde, breed(b.noemer) * teller - breed(noemer) * b.teller, breed(noemer) * b.noemer);
}

void tbreuk::vermenigvuldig(const tbreuk& b)
{
    neemuitkomst(*this, b, waarde * b.waarde, breed(teller) * b.teller, breed(noemer) * b.noemer);
}

void tbreuk::delen(const tbreuk& b)
{
    const breed n = breed(noemer) * b.teller;
    // The exact divisor counts only when both sides are fractions; otherwise teller and noemer
    // carry no meaning and b.waarde decides.
    if (b.waarde == 0 || (isbreuk && b.isbreuk && n == 0)) {
        geldig = false;
        return;
    }
    // The pair may come out unreduced or with a negative denominator: 1/2 divided by -1/3 is 3/-2,
    // which vereenvoudig turns into -3/2.
    neemuitkomst(*this, b, waarde / b.waarde, breed(teller) * b.noemer, n);
}

void tbreuk::vereenvoudig()
{
    if (!isbreuk)
        return;
    breed t = teller, n = noemer;
    if (n < 0) {
        t = -t;
        n = -n;
    }
    const breed g = absoluut(ggdbreed(t, n));
    if (g > 1) {
        t /= g;
        n /= g;
    }
    // Moving the sign can push a number out of range: 1/INT32_MIN would need denominator
    // 2147483648. The old pair then stays.
    if (!past32(t) || !past32(n)) {
        geldig = false;
        return;
    }
    teller = static_cast<int32_t>(t);
    noemer = static_cast<int32_t>(n);
}

std::string termtekst(const tbreuk& c, const std::string& e, const std::string& naam)
{
    // Appends one term to the expression e; an empty naam means a constant. A zero term adds
    // nothing, and a coefficient of 1 or -1 before a name is left out.
    const ext w = c.waarde;
    if (w == 0)
        return e;
    if (w == 1) {
        if (naam.empty())
            return e.empty() ? " 1" : e + "+ 1";
        return e.empty() ? naam : e + " + " + naam;
    }
    if (w == -1)
        return e + (naam.empty() ? " - 1" : " - " + naam);
    // With e "x" and naam "y", a coefficient text of "2" gives "x + 2y". A negative one brings its
    // own sign, so "-2" gives "x - 2y".
    if (w > 0)
        return (e.empty() ? " " : e + " + ") + c.tekst + naam;
    return e + mintekst(c.tekst) + naam;
}

t_k_uit_n::t_k_uit_n(int32_t n)
{
    // gekozen holds one flag per position; for n of 0 or less it is empty and nlaatste is -1.
    n = std::max<int32_t>(n, 0);
    nlaatste = n - 1;
    gekozen.assign(static_cast<size_t>(n), 0);
}

void t_k_uit_n::eerste(int32_t k)
{
    const int32_t n = nlaatste + 1;
    // Clamping keeps the number of set flags equal to klaatste + 1.
    k = std::clamp<int32_t>(k, 0, n);
    klaatste = k - 1;
    for (int32_t i = 0; i < n; ++i)
        gekozen[i] = i < k ? 1 : 0;
}

int32_t t_k_uit_n::schuifop(int32_t i)
{
    // Moves the nearest chosen place at or below i one up and returns where it was, or -1 with
    // nothing changed. Place i + 1 must be free on entry, or two choices would merge into one.
    while (i >= 0 && gekozen[i] == 0)
        --i;
    if (i < 0)
        return -1;
    gekozen[i] = 0;
    gekozen[i + 1] = 1;
    return i;
}

bool t_k_uit_n::volgende()
{
    const int32_t n = nlaatste + 1;
    if (n <= 0)
        return false;
    // With the last place free, moving the highest choice up is enough: 1100 becomes 1010, then
    // 1001.
    if (gekozen[nlaatste] == 0)
        return schuifop(nlaatste - 1) >= 0;
    // Otherwise r counts the run of choices at the end. The next choice below it moves up and the
    // run is set down right behind it: 1001 becomes 0110. At 0011 nothing is left to move, so the
    // result is false and the choice stays.
    int32_t r = 0;
    while (r < n && gekozen[nlaatste - r] != 0)
        ++r;
    const int32_t i = nlaatste - r;
    if (i < 1)
        return false;
    const int32_t j = schuifop(i - 1);
    if (j < 0)
        return false;
    for (int32_t p = j + 2; p < n; ++p)
        gekozen[p] = p <= j + 1 + r ? 1 : 0;
    return true;
}

void t_k_uit_n::eerstegekozen()
{
    positie = -1;
    volgendegekozen();
}

bool t_k_uit_n::volgendegekozen()
{
    const int32_t n = nlaatste + 1;
    // In 64 bits, so adding 1 cannot overflow. Past the last choice positie rests at n, and
    // further calls keep returning false.
    int64_t p = std::max<int64_t>(int64_t(positie) + 1, 0);
    while (p < n && gekozen[p] == 0)
        ++p;
    positie = static_cast<int32_t>(std::min<int64_t>(p, n));
    return p < n;
}

int32_t t_k_uit_n::volgendena(int32_t p) const
{
    // Searches after p without moving positie, so it can be used during a walk with
    // volgendegekozen.
    const int32_t n = nlaatste + 1;
    for (int64_t i = std::max<int64_t>(int64_t(p) + 1, 0); i < n; ++i)
        if (gekozen[i] != 0)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t t_k_uit_n::eerstepositie() const { return volgendena(-1); }
