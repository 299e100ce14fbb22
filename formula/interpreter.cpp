#include "formula/interpreter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "core/base/errors.h"
#include "core/setup.h"
#include "core/specfun.h"
#include "core/vars.h"
#include "formula/scanner.h"
#include "formula/trekkingaggregaten.h"
#include "formula/trekkingen.h"

namespace {
constexpr int stapeldiepte = 25;
// fac is defined below 30 only.
constexpr ext facgrens = 30;
// Whole arguments up to this size of perm and comb are multiplied out exactly.
constexpr ext exactegrens = 5000;

constexpr ext tweetot63 = 9223372036854775808.0L;

// From 2^63 on every 80-bit real is whole (64-bit mantissa).
bool isgeheel(ext x)
{
    return !(std::fabs(x) < tweetot63) || static_cast<ext>(static_cast<int64_t>(x)) == x;
}

ext faculteit(ext x)
{
    if (isgeheel(x)) {
        ext r = 1;
        for (int i = 2; i <= static_cast<int>(x); ++i)
            r *= i;
        return r;
    }
    return std::exp(gammln(x + 1));
}

// a! / (a - b)!
ext permutaties(ext a, ext b)
{
    if (isgeheel(a) && isgeheel(b) && b <= exactegrens) {
        if (b > a)
            return 0;
        ext r = 1;
        for (ext i = 0; i < b && std::isfinite(r); ++i)
            r *= a - i;
        return r;
    }
    return std::exp(gammln(a + 1) - gammln(a - b + 1));
}

// a! / (b! (a - b)!)
ext combinaties(ext a, ext b)
{
    if (isgeheel(a) && isgeheel(b) && b <= a && std::fmin(b, a - b) <= exactegrens) {
        const ext k = std::fmin(b, a - b);
        ext r = 1;
        for (ext i = 1; i <= k && std::isfinite(r); ++i)
            r = r * (a - k + i) / i;
        return r;
    }
    if (isgeheel(a) && isgeheel(b) && b > a)
        return 0;
    return std::exp(gammln(a + 1) - gammln(b + 1) - gammln(a - b + 1));
}

// code(x; lo1; hi1; c1; lo2; hi2; c2 ...): the code of the first closed range
// that holds x, else x itself.
bool hercodeer(const ext* w, int32_t n, ext& r)
{
    if (n < 3 || n % 3 != 0)
        return false;
    r = w[0];
    for (int32_t i = 1; i + 2 <= n; i += 3)
        if (w[0] >= w[i] && w[0] <= w[i + 1]) {
            r = w[i + 2];
            break;
        }
    return true;
}

} // namespace

// Named, not anonymous: the prepared program's data hold these types.
namespace uitvoering {
enum class Stop { geen, mislukt, rekenfout };

// std::isfinite without a constant from memory, which an 80-bit real must be
// loaded from: only an infinity or a NaN minus itself is not zero.
[[gnu::always_inline]] inline bool eindig(ext x)
{
    return x - x == 0;
}

// Decoded actions. The opcodes from 128 on keep their own number; these take
// the places of the bytes below 128, which decode to the end, a constant or
// nothing.
enum : uint8_t {
    deinde = 0,
    dconstante = 1,    // push constant `rechts`
    dmislukt = 2,      // the formula is missing here
    dvariabele = 3,    // push the variable in `cel`
    drecordnummer = 4,
    dtrekking = 5,     // V in the body of a draw aggregate: the draw at hand
    daggregaat = 6,    // a draw aggregate with slot `links`
    dkwadraat = 7,     // to the power of a constant 2, only in a combined step
    dsamen = 8,        // the first combined step
    dniets = 127,      // a byte without an action of its own
};

// Where an operator finds its operands. An operand pushed right before it is
// taken straight from the code: one step then does the work of two or three.
enum class Vorm : uint8_t {
    stapel,              // every operand on the stack
    constante,           // push constant `rechts`, then the operator
    variabele,           // push the variable in `cel`, then the operator
    variabeleconstante,  // push the variable, push constant `rechts`, then the operator
};

constexpr uint8_t binairen[] = {opaftrekken, opoptellen, opvermenigvuldigen, opdelen, opmacht, opgelijk,
                                opgroter, opkleiner, open_, opof, opkleinergelijk, opgrotergelijk,
                                opongelijk, opbinomiaal, opperm, opcomb, opnorm, dkwadraat};
constexpr uint8_t unairen[] = {opabs, opsin, opcos, optan, opcot, opexp, opln, oplog, opwortel, opkwadraat,
                               opsgn, opint, opnegatief, opniet, opfac, oppoisson, opbernouilli, oprandom,
                               opuniform, opexponentieel};
// The operators whose value is 0 or 1, the conditions of if.
constexpr uint8_t voorwaarden[] = {opgelijk, opgroter, opkleiner, opkleinergelijk, opgrotergelijk, opongelijk,
                                   open_, opof};
constexpr int aantalbinairen = static_cast<int>(std::size(binairen));
constexpr int aantalunairen = static_cast<int>(std::size(unairen));

template <size_t n>
constexpr int plaatsin(const uint8_t (&lijst)[n], uint8_t op)
{
    for (size_t i = 0; i < n; ++i)
        if (lijst[i] == op)
            return static_cast<int>(i);
    return -1;
}

bool isbinair(uint8_t op) { return op != dkwadraat && plaatsin(binairen, op) >= 0; }
bool isunair(uint8_t op) { return plaatsin(unairen, op) >= 0; }
constexpr bool isvoorwaarde(uint8_t op) { return plaatsin(voorwaarden, op) >= 0; }

// The action of operator `op` with its operands in form `vorm` (not the
// stack), and of a condition whose value the jump after it takes at once.
constexpr uint8_t samen(uint8_t op, Vorm vorm)
{
    const int b = plaatsin(binairen, op);
    if (b >= 0)
        return static_cast<uint8_t>(dsamen + (static_cast<int>(vorm) - 1) * aantalbinairen + b);
    return static_cast<uint8_t>(dsamen + 3 * aantalbinairen + plaatsin(unairen, op));
}
constexpr uint8_t samenmetsprong(uint8_t op, Vorm vorm)
{
    return static_cast<uint8_t>(dsamen + 3 * aantalbinairen + aantalunairen +
                                static_cast<int>(vorm) * static_cast<int>(std::size(voorwaarden)) +
                                plaatsin(voorwaarden, op));
}
static_assert(samenmetsprong(opof, Vorm::variabeleconstante) < dniets, "combined steps stay below the opcodes");

// The combined steps of a binary operator with a variable and a constant.
constexpr uint8_t eerstereeksstap = samen(binairen[0], Vorm::variabeleconstante);
constexpr bool isreeksstap(uint8_t op)
{
    return op >= eerstereeksstap && op < eerstereeksstap + aantalbinairen;
}

// Where the value of a variable stands in a record.
struct Cel {
    enum Soort : uint8_t { geheel, reeel, anders };
    Soort soort = anders;
    int32_t offset = 0;
    // The record size the value needs; beyond every record when the offset
    // lies outside the block.
    int32_t grens = 0;
};

// What the code does from one position on. Every position is decoded, not
// only those a straight walk meets, because a jump may land anywhere; a
// step that takes its operands from the code leaves the positions it covers
// decoded on their own for the jumps that land there.
struct Stap {
    uint8_t op = deinde;
    // The offset byte of a jump; also of the jump that follows a condition
    // or a constant and is made at once.
    uint8_t sprong = 0;
    bool dansprong = false;  // a constant an unconditional jump follows
    int32_t links = 0;       // the slot of a draw aggregate
    int32_t rechts = 0;      // a constant's number
    Cel cel;                 // the cell of a variable the step reads
};

// Steps past the end of the code: as far as a jump or a combined step can
// reach from inside it (a variable, a constant, an operator, then a jump of
// 255), so that the loop needs no test of its own for the end.
constexpr size_t naloop = 4 + 1 + 256 + 1;

// What a formula and the bodies of its draw aggregates share.
struct Omgeving {
    std::vector<Cel> cellen;
    ext constanten[maxconstanten + 1] = {};
    // The missing value's 10 bytes, to know it in a cell before loading it.
    uint64_t ontbrekendmantisse = 0;
    uint16_t ontbrekendexponent = 0;
};

// What one evaluation reads besides the code.
struct Invoer {
    const tpersoon* record;
    ext recordnummer;
    int32_t trekking;  // the variable of the draw at hand, in a body
};

// What a cell holds for a formula.
enum class Lezing { waarde, ontbreekt, mislukt };

// Reads a number cell with its tests on the bytes: a missing, infinite, NaN
// or unnormal value is missing.
[[gnu::always_inline]] inline Lezing leescel(const Cel& c, const tpersoon* r, const Omgeving& o, ext& x)
{
    if (!r)
        return Lezing::ontbreekt;
    if (c.grens > r->grootte)
        return Lezing::mislukt;
    const uint8_t* b = r->waarden + c.offset;
    if (c.soort == Cel::geheel) {
        int32_t w;
        std::memcpy(&w, b, 4);
        if (w == ontbrekendint)
            return Lezing::ontbreekt;
        x = static_cast<ext>(w);
        return Lezing::waarde;
    }
    uint64_t mantisse;
    uint16_t exponent;
    std::memcpy(&mantisse, b, 8);
    std::memcpy(&exponent, b + 8, 2);
    const unsigned e = exponent & 0x7fffu;
    // An exponent other than 0 needs the explicit integer bit, as getExt80 checks.
    if (e == 0x7fffu || (e != 0 && !(mantisse >> 63)) ||
        (mantisse == o.ontbrekendmantisse && exponent == o.ontbrekendexponent))
        return Lezing::ontbreekt;
    // The bytes hold a value the FPU accepts: getExt80's own test is made.
    std::memcpy(&x, b, Ext80Size);
    return Lezing::waarde;
}

// A number cell as a value on the stack: missing reads as the missing value.
[[gnu::always_inline]] inline Stop leesgetal(const Cel& c, const tpersoon* r, const Omgeving& o, ext& x)
{
    switch (leescel(c, r, o, x)) {
    case Lezing::waarde:
        return Stop::geen;
    case Lezing::ontbreekt:
        x = ontbrekend;
        return Stop::geen;
    case Lezing::mislukt:
        break;
    }
    return Stop::mislukt;
}

// A variable known only while running: the draw at hand.
Stop leesvariabele(const Omgeving& o, int32_t i, const Invoer& in, ext& x)
{
    if (i == recordnummervariabele) {
        x = in.recordnummer;
        return Stop::geen;
    }
    if (i < 0 || i >= static_cast<int32_t>(o.cellen.size()))
        return Stop::mislukt;
    const Cel& c = o.cellen[static_cast<size_t>(i)];
    if (c.soort == Cel::anders)
        return Stop::mislukt;
    return leesgetal(c, in.record, o, x);
}

// x op y into r, both present.
template <uint8_t op>
[[gnu::always_inline]] inline Stop bereken(ext x, ext y, ext& r, int32_t& sep)
{
    switch (op) {
    case opaftrekken: r = x - y; break;
    case opoptellen: r = x + y; break;
    case opvermenigvuldigen: r = x * y; break;
    case opdelen: r = x / y; break;
    case opmacht:
        // The square, the common case, as machtsverheffen makes it.
        if (y == 2)
            r = eindig(x * x) ? x * x : ontbrekend;
        else
            r = machtsverheffen(x, y);
        break;
    case opgelijk: r = x == y; break;
    case opkleiner: r = x < y; break;
    case opgroter: r = x > y; break;
    case opkleinergelijk: r = x <= y; break;
    case opgrotergelijk: r = x >= y; break;
    case opongelijk: r = x != y; break;
    case open_: r = x != 0 && y != 0; break;
    case opof: r = x != 0 || y != 0; break;
    case opperm:
    case opcomb:
        sep = 0;
        if (x < 0 || y < 0)
            return Stop::mislukt;
        r = op == opperm ? permutaties(x, y) : combinaties(x, y);
        break;
    case opbinomiaal:
        sep = 0;
        r = binomiaalgetal(x, y);
        break;
    case opnorm: {
        sep = 0;
        bool ok = true;
        r = normaletrekking(x, y, ok);
        if (!ok)
            return Stop::mislukt;
        break;
    }
    default:
        return Stop::mislukt;
    }
    return Stop::geen;
}

// f(x) into r.
template <uint8_t op>
[[gnu::always_inline]] inline Stop bereken(ext x, ext& r)
{
    switch (op) {
    case opabs: r = std::fabs(x); break;
    case opsin: r = std::sin(x); break;
    case opcos: r = std::cos(x); break;
    case optan: r = std::sin(x) / std::cos(x); break;
    case opcot: r = std::cos(x) / std::sin(x); break;
    case opexp: r = std::exp(x); break;
    case opln: r = std::log(x); break;
    case oplog: r = std::log(x) / std::log(10.0L); break;
    case opwortel: r = std::sqrt(x); break;
    case opkwadraat: r = x * x; break;
    case opsgn: r = x == ontbrekend ? ontbrekend : x > 0 ? 1 : x < 0 ? -1 : 0; break;
    case opint: r = std::floor(x); break;
    case opnegatief: r = -x; break;
    case opniet: r = x == 0; break;
    case opfac:
        if (!(x >= 0 && x < facgrens))
            return Stop::mislukt;
        r = faculteit(x);
        break;
    case oppoisson: r = poissongetal(x); break;
    case opbernouilli: r = bernoulligetal(x); break;
    case oprandom: r = randomgetal(x); break;
    case opuniform: r = uniformgetal(x); break;
    case opexponentieel: {
        bool ok = true;
        r = exponentieelgetal(x, ok);
        if (!ok)
            return Stop::mislukt;
        break;
    }
    default:
        return Stop::mislukt;
    }
    if (!eindig(r))
        return Stop::rekenfout;
    return Stop::geen;
}

// The stack of a running formula: positions 1..25 of `st`, with the value
// at the top (position `sp`) kept in `top` instead.

// A binary operator with its operands in form `vorm`; the checks come in
// the order the separate steps make them. A constant taken from the code is
// never the missing value.
template <uint8_t op, Vorm vorm, bool dansprong = false>
[[gnu::always_inline]] inline Stop binair(const Stap& t, const Omgeving& o, const tpersoon* record, ext* st, int& sp,
                                          ext& top, int32_t& sep, size_t& p)
{
    ext x = 0, y = 0;
    if constexpr (vorm == Vorm::stapel) {
        if (sp < 2)
            return Stop::mislukt;
        y = top;
        x = st[--sp];
        if (x == ontbrekend || y == ontbrekend)
            return Stop::mislukt;
    } else if constexpr (vorm == Vorm::constante) {
        if (sp >= stapeldiepte)
            return Stop::rekenfout;
        if (sp < 1)
            return Stop::mislukt;
        x = top;
        if (x == ontbrekend)
            return Stop::mislukt;
        y = o.constanten[t.rechts];
        p += 1;
    } else if constexpr (vorm == Vorm::variabele) {
        const Lezing l = leescel(t.cel, record, o, y);
        if (l == Lezing::mislukt)
            return Stop::mislukt;
        if (sp >= stapeldiepte)
            return Stop::rekenfout;
        if (sp < 1)
            return Stop::mislukt;
        x = top;
        if (l == Lezing::ontbreekt || x == ontbrekend)
            return Stop::mislukt;
        p += 3;
    } else {
        const Lezing l = leescel(t.cel, record, o, x);
        if (l == Lezing::mislukt)
            return Stop::mislukt;
        if (sp >= stapeldiepte - 1)
            return Stop::rekenfout;
        if (l == Lezing::ontbreekt)
            return Stop::mislukt;
        y = o.constanten[t.rechts];
        p += 4;
    }
    ext r;
    if constexpr (op == dkwadraat) {
        // As machtsverheffen(x, 2): never a fault, an overflow is missing.
        r = eindig(x * x) ? x * x : ontbrekend;
    } else {
        const Stop s = bereken<op>(x, y, r, sep);
        if (s != Stop::geen)
            return s;
        // A condition is 0 or 1.
        if (!isvoorwaarde(op) && !eindig(r))
            return Stop::rekenfout;
    }
    if constexpr (dansprong) {
        // What the jump does with the value it pops, as at its own position.
        if constexpr (vorm != Vorm::variabeleconstante)
            top = st[--sp];
        p += 1;
        p += r == 0 ? t.sprong : 1;
        return Stop::geen;
    }
    if constexpr (vorm == Vorm::variabeleconstante)
        st[sp++] = top;
    top = r;
    return Stop::geen;
}

// A function of one argument, on the stack or a variable pushed right before it.
template <uint8_t op, Vorm vorm>
[[gnu::always_inline]] inline Stop unair(const Stap& t, const Omgeving& o, const tpersoon* record, ext* st, int& sp,
                                         ext& top, size_t& p)
{
    ext x = 0;
    if constexpr (vorm == Vorm::variabele) {
        if (leesgetal(t.cel, record, o, x) != Stop::geen)
            return Stop::mislukt;
        if (sp >= stapeldiepte)
            return Stop::rekenfout;
        p += 3;
    } else {
        if (sp < 1)
            return Stop::mislukt;
        x = top;
    }
    ext r;
    const Stop s = bereken<op>(x, r);
    if (s != Stop::geen)
        return s;
    if constexpr (vorm == Vorm::variabele)
        st[sp++] = top;
    top = r;
    return Stop::geen;
}

// The running maximum (or minimum) r and the next value w. A tie of +0
// and -0 gives what it always has, whichever way the compiler passes the
// arguments of fmax and fmin: the maximum keeps r, the minimum takes w.
inline ext uiterste(bool grootste, ext r, ext w)
{
    if (std::isnan(w))
        return r;
    if (std::isnan(r))
        return w;
    return (r < w) == grootste ? w : r;
}

// min, max and code over the separator count's arguments.
[[gnu::always_inline]] inline Stop nair(uint8_t op, ext* st, int& sp, int32_t& sep)
{
    const int32_t n = sep;
    sep = 0;
    if (n < 0 || sp < n + 1)
        return Stop::mislukt;
    sp -= n;
    ext* w = &st[sp];
    ext r = w[0];
    if (op == opmin || op == opmax) {
        for (int32_t i = 1; i <= n; ++i)
            r = uiterste(op == opmax, r, w[i]);
    } else if (!hercodeer(w, n, r)) {
        return Stop::mislukt;
    }
    w[0] = r;
    return Stop::geen;
}

// The record-number range: 1 inside [lo, hi], else the formula is missing.
[[gnu::always_inline]] inline Stop recordbereik(ext* st, int& sp, int32_t& sep, ext recordnummer)
{
    sep = 0;
    if (sp < 2)
        return Stop::mislukt;
    const ext hi = st[sp];
    if (recordnummer > hi)
        return Stop::mislukt;
    const ext lo = st[sp - 1];
    if (recordnummer < lo)
        return Stop::mislukt;
    st[--sp] = 1;
    return Stop::geen;
}

// What a body's kernel does with each draw's value in turn: keeps it for
// the aggregate, or adds it up or counts it when it is not 0, as the
// aggregate would over the kept values, when only that is needed.
struct Bewaar {
    std::vector<ext>* uit;
    void neem(ext x) { uit->push_back(x); }
};
struct Sommeer {
    ext som = 0;
    void neem(ext x) { som += x; }
};
struct Telniet0 {
    int64_t aantal = 0;
    void neem(ext x) { aantal += x != 0 ? 1 : 0; }
};

// A body of one step run over the draws of an aggregate, a step per draw
// with the draw's own cell: what `voeruit` and the loop make of each, in
// order, without their set-up per draw. Each value goes to `neem`; true
// when one is missing.
template <class Neem>
using Reekskern = bool (*)(const Stap* stappen, size_t n, const Omgeving& o, const tpersoon* record, Neem& neem,
                           bool& gelukt);

// The kernels work on a copy of `neem`, which the compiler keeps in
// registers across the draws instead of storing it at every one.
template <class Neem>
bool reekscel(const Stap* stappen, size_t n, const Omgeving& o, const tpersoon* record, Neem& uit, bool& gelukt)
{
    bool ontbreekt = false;
    Neem neem = uit;
    for (size_t k = 0; k < n; ++k) {
        // A cell reads as the missing value exactly when leescel says it is missing.
        ext x = 0;
        switch (leescel(stappen[k].cel, record, o, x)) {
        case Lezing::waarde:
            break;
        case Lezing::mislukt:
            gelukt = false;
            [[fallthrough]];
        case Lezing::ontbreekt:
            x = ontbrekend;
            ontbreekt = true;
            break;
        }
        neem.neem(x);
    }
    uit = neem;
    return ontbreekt;
}

template <uint8_t op, class Neem>
bool reeksstap(const Stap* stappen, size_t n, const Omgeving& o, const tpersoon* record, Neem& uit, bool& gelukt)
{
    bool ontbreekt = false;
    Neem neem = uit;
    for (size_t k = 0; k < n; ++k) {
        ext x = ontbrekend;
        try {
            ext st[2] = {};
            int sp = 0;
            ext top = 0;
            int32_t sep = 0;
            size_t p = 0;
            const Stop s = binair<op, Vorm::variabeleconstante>(stappen[k], o, record, st, sp, top, sep, p);
            if (s == Stop::geen)
                x = top;
            else if (s == Stop::mislukt)
                gelukt = false;
        } catch (const OverflowError&) {
        } catch (const std::exception&) {
            gelukt = false;
        }
        if (x == ontbrekend)
            ontbreekt = true;
        neem.neem(x);
    }
    uit = neem;
    return ontbreekt;
}

// The sum or the count of values other than 0 over whole cells, alone
// (`op` 0) or in a condition with a constant, without a real per cell. The
// values are whole and at most 2^31 each, a range at most 51 000 long: every
// partial sum is exact in 64 bits as in the real, and a whole value and a
// constant compare as the reals they are. A missing cell fails a condition,
// as in `binair`.
// A condition on two whole numbers, as `bereken` makes it on the reals
// they are.
template <uint8_t op, class T>
[[gnu::always_inline]] inline bool heelvoorwaarde(T x, T y)
{
    switch (op) {
    case opgelijk: return x == y;
    case opkleiner: return x < y;
    case opgroter: return x > y;
    case opkleinergelijk: return x <= y;
    case opgrotergelijk: return x >= y;
    case opongelijk: return x != y;
    case open_: return x != 0 && y != 0;
    case opof: return x != 0 || y != 0;
    default: return false;
    }
}

// The whole constant every step of a condition kernel compares with, when
// there is one: the condition is then made on the integers.
bool heleconstante(const Stap* stappen, size_t n, const Omgeving& o, int64_t& c)
{
    if (n == 0)
        return false;
    const ext x = o.constanten[stappen[0].rechts];
    if (!(std::fabs(x) <= 2147483647.0L) || std::trunc(x) != x)
        return false;
    for (size_t k = 1; k < n; ++k)
        if (o.constanten[stappen[k].rechts] != x)
            return false;
    c = static_cast<int64_t>(x);
    return true;
}

// `heel`: the steps' constant is the whole number `constante` (`heleconstante`).
template <uint8_t op>
bool reeksheel(const Stap* stappen, size_t n, const Omgeving& o, const tpersoon* record, bool tel, bool heel,
               int64_t constante, int64_t& uit, bool& gelukt)
{
    bool ontbreekt = false, ok = gelukt;
    int64_t som = 0;
    // Read once: the flag and the record do not change while the draws run.
    const int32_t grootte = record ? record->grootte : -1;
    const uint8_t* const waarden = record ? record->waarden : nullptr;
    for (size_t k = 0; k < n; ++k) {
        const Cel& c = stappen[k].cel;
        if (c.grens > grootte) {
            if (record || op != 0)
                ok = false;
            ontbreekt = true;
            continue;
        }
        int32_t w;
        std::memcpy(&w, waarden + c.offset, 4);
        if (w == ontbrekendint) {
            if (op != 0)
                ok = false;
            ontbreekt = true;
            continue;
        }
        if constexpr (op == 0) {
            som += tel ? (w != 0 ? 1 : 0) : w;
        } else if (heel) {
            som += heelvoorwaarde<op, int64_t>(w, constante) ? 1 : 0;
        } else {
            ext r = 0;
            int32_t sep = 0;
            bereken<op>(static_cast<ext>(w), o.constanten[stappen[k].rechts], r, sep);
            som += r != 0 ? 1 : 0;
        }
    }
    uit = som;
    gelukt = ok;
    return ontbreekt;
}

// What `reeksheel` makes of the cells of a whole record from the values
// they hold, none of them missing. A count (at most the number of draws)
// and a whole constant fit in 32 bits.
template <uint8_t op>
int64_t vouwvolledig(const int32_t* w, size_t n, int64_t constante, bool tel)
{
    int32_t aantal = 0;
    if constexpr (op != 0) {
        const auto c = static_cast<int32_t>(constante);
        for (size_t k = 0; k < n; ++k)
            aantal += heelvoorwaarde<op, int32_t>(w[k], c) ? 1 : 0;
    } else if (tel) {
        for (size_t k = 0; k < n; ++k)
            aantal += w[k] != 0 ? 1 : 0;
    } else {
        int64_t som = 0;
        for (size_t k = 0; k < n; ++k)
            som += w[k];
        return som;
    }
    return aantal;
}

// The same with missing values among them.
template <uint8_t op>
int64_t vouwwaarden(const int32_t* w, size_t n, int64_t constante, bool tel, bool& ontbreekt, bool& gelukt)
{
    int64_t som = 0;
    for (size_t k = 0; k < n; ++k) {
        const int32_t x = w[k];
        if (x == ontbrekendint) {
            if (op != 0)
                gelukt = false;
            ontbreekt = true;
            continue;
        }
        if constexpr (op == 0)
            som += tel ? (x != 0 ? 1 : 0) : x;
        else
            som += heelvoorwaarde<op, int64_t>(x, constante) ? 1 : 0;
    }
    return som;
}

using Heelkern = bool (*)(const Stap* stappen, size_t n, const Omgeving& o, const tpersoon* record, bool tel,
                         bool heel, int64_t c, int64_t& uit, bool& gelukt);
// The whole kernel of a combined step at its place from `eerstereeksstap`:
// the conditions only.
template <size_t... i>
constexpr std::array<Heelkern, sizeof...(i)> maakheelkernen(std::index_sequence<i...>)
{
    return {(isvoorwaarde(binairen[i]) ? &reeksheel<binairen[i]> : nullptr)...};
}
constexpr auto heelkernen = maakheelkernen(std::make_index_sequence<aantalbinairen>{});

template <class Neem, size_t... i>
constexpr std::array<Reekskern<Neem>, sizeof...(i)> maakreekskernen(std::index_sequence<i...>)
{
    return {&reeksstap<binairen[i], Neem>...};
}
// By combined step, from `eerstereeksstap` on.
template <class Neem>
constexpr auto reekskernen = maakreekskernen<Neem>(std::make_index_sequence<aantalbinairen>{});

struct Aggregaat;

// Decoded code: the whole formula, or the body of a draw aggregate.
class Programma {
public:
    // `trekkingen`: the positions of a body's V references (none for a whole formula).
    Programma(const Omgeving& o, std::string code, int diepte, const std::vector<size_t>& trekkingen);
    ~Programma();

    ext voeruit(bool& gelukt, const Invoer& in);
    bool trekkingvouw(ttrekkingvouw& vouw);

    // Whether a body can be run as decoded while V stands for each draw in
    // turn: every position it can reach reads only bytes that writing the
    // draw's variable into the V references leaves alone.
    bool schoon() const { return schoon_; }

    // The code is one step that reads a cell, with the end after it: the
    // variable alone, or a binary operator with the variable and a constant.
    // Such a body runs over the draws without the loop (`zoekreeks`).
    bool enkelecel() const { return enkelecel_; }
    bool enkelestap() const { return enkelestap_; }
    const Stap& eerstestap() const { return stappen_[0]; }

private:
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(code_.data()); }
    bool leestalleenvast(const std::vector<size_t>& trekkingen) const;
    void voegsamen();
    ext loop(const Invoer& in, bool& gelukt);
    ext voeruitaggregaat(bool& gelukt, const Invoer& in);
    Aggregaat& enkelaggregaat();
    Stop aggregaat(size_t& p, int32_t slot, ext* st, int& sp, bool& gelukt, const Invoer& in);

    const Omgeving& o_;
    std::string code_;
    int diepte_;  // bodies being evaluated around this code
    std::vector<Stap> stappen_;
    bool schoon_ = true;
    // The code is one variable and nothing else (the body V of an
    // aggregate over the draws): its value without the loop.
    bool enkelecel_ = false;
    bool enkelestap_ = false;
    // The formula is one sum, mean or count over the draws between two
    // constants and nothing after it, as "Som(V)" and "Tel(V = 6)" are
    // written: it runs without the loop, and its draws are found again only
    // when the lab's number of draws or first draw changes.
    bool enkelaggregaat_ = false;
    ttrekkinggrenzen grenzen_;
    int32_t grenzenvoor_[2] = {-1, -1};  // aantaltrekkingen, eerstetrekking
    // Prepared on first use: an aggregate the records never reach costs nothing.
    std::vector<std::unique_ptr<Aggregaat>> aggregaten_;
};

// A draw aggregate of a program. Its body is decoded once with V reading the
// draw at hand; a body that could read the bytes of its own V references
// (only damaged code does) is patched and decoded per draw instead.
struct Aggregaat final : tlichaam {
    Aggregaat(const Omgeving& o, const std::string& code, size_t pos, int diepte) : omgeving(o), lichaamdiepte(diepte)
    {
        gevonden = zoeklichaam(reinterpret_cast<const uint8_t*>(code.data()), code.size(), pos, einde, trekkingen);
        if (!gevonden)
            return;
        patchbaar = code.substr(pos + 1, einde - pos - 1);
        auto p = std::make_unique<Programma>(o, patchbaar, diepte, trekkingen);
        if (p->schoon())
            lichaam = std::move(p);
    }

    bool evalueer(int32_t van, int32_t tot, std::vector<ext>& uit, bool& gelukt) override
    {
        // The bounds are nearly always those of the record before: the
        // bodies of the range are looked up again only when they change.
        if (van != reeksvan || tot != reekstot)
            zoekreeks(van, tot);
        if (kern != geenkern) {
            Bewaar b{&uit};
            return kernvoor<Bewaar>()(reeksstappen.data(), reeksstappen.size(), omgeving, in->record, b, gelukt);
        }
        const Invoer invoer{in->record, in->recordnummer, -1};
        bool ontbreekt = false;
        for (size_t k = 0; k < reeks.size(); ++k) {
            bool ok = true;
            const ext x = reeks[k] ? reeks[k]->voeruit(ok, invoer) : evalueerzonder(van + static_cast<int32_t>(k), ok);
            if (!ok)
                gelukt = false;
            if (x == ontbrekend)
                ontbreekt = true;
            uit.push_back(x);
        }
        return ontbreekt;
    }

    bool vouw(tvouw soort, int32_t van, int32_t tot, ext& uitkomst, bool& ontbreekt, bool& gelukt) override
    {
        if (van != reeksvan || tot != reekstot)
            zoekreeks(van, tot);
        if (kern == geenkern)
            return false;
        const size_t n = reeksstappen.size();
        if (heelkern) {
            int64_t a = 0;
            ontbreekt = heelkern(reeksstappen.data(), n, omgeving, in->record, soort == tvouw::tel, heelc,
                                 heleconstantewaarde, a, gelukt);
            uitkomst = static_cast<ext>(a);
        } else if (soort == tvouw::som) {
            Sommeer s;
            ontbreekt = kernvoor<Sommeer>()(reeksstappen.data(), n, omgeving, in->record, s, gelukt);
            uitkomst = s.som;
        } else {
            Telniet0 t;
            ontbreekt = kernvoor<Telniet0>()(reeksstappen.data(), n, omgeving, in->record, t, gelukt);
            uitkomst = static_cast<ext>(t.aantal);
        }
        return true;
    }

    // The kernel of `kern` for what is made of the values.
    template <class Neem>
    Reekskern<Neem> kernvoor() const
    {
        return kern == celkern ? &reekscel<Neem> : reekskernen<Neem>[static_cast<size_t>(kern)];
    }

    // The bodies of draw variables van..tot, and the kernel that runs them
    // when each is the same single step on its own cell.
    void zoekreeks(int32_t van, int32_t tot)
    {
        reeks.clear();
        for (int32_t v = van; v <= tot; ++v)
            reeks.push_back(voorvariabele(v));
        reeksvan = van;
        reekstot = tot;
        kern = geenkern;
        reeksstappen.clear();
        const auto alle = [&](auto eis) {
            return std::all_of(reeks.begin(), reeks.end(), [&](const Programma* p) { return p && eis(*p); });
        };
        if (reeks.empty())
            return;
        const uint8_t op = reeks[0] ? reeks[0]->eerstestap().op : static_cast<uint8_t>(deinde);
        if (alle([](const Programma& p) { return p.enkelecel(); }))
            kern = celkern;
        else if (alle([&](const Programma& p) { return p.enkelestap() && p.eerstestap().op == op; }))
            kern = op - eerstereeksstap;
        if (kern != geenkern)
            for (const Programma* p : reeks)
                reeksstappen.push_back(p->eerstestap());
        heelkern = nullptr;
        if (kern != geenkern && std::all_of(reeksstappen.begin(), reeksstappen.end(),
                                            [](const Stap& t) { return t.cel.soort == Cel::geheel; }))
            heelkern = kern == celkern ? &reeksheel<0> : heelkernen[static_cast<size_t>(kern)];
        heelc = heelkern && kern != celkern &&
                heleconstante(reeksstappen.data(), reeksstappen.size(), omgeving, heleconstantewaarde);
    }

    // A draw beyond the bodies decoded per variable.
    ext evalueerzonder(int32_t variabele, bool& gelukt)
    {
        if (lichaam)
            return lichaam->voeruit(gelukt, Invoer{in->record, in->recordnummer, variabele});
        Programma p(omgeving, gepatcht(variabele), lichaamdiepte, {});
        return p.voeruit(gelukt, Invoer{in->record, in->recordnummer, -1});
    }

    // The body with its V references naming variable `variabele`.
    const std::string& gepatcht(int32_t variabele)
    {
        for (size_t v : trekkingen) {
            patchbaar[v] = static_cast<char>(opvariabele);
            patchbaar[v + 1] = static_cast<char>(variabele % 200 + 1);
            patchbaar[v + 2] = static_cast<char>(variabele / 200 + 1);
        }
        return patchbaar;
    }

    // The body decoded once for the draws of one variable, as the patched
    // body reads: its cell is found at decoding and the steps that read it
    // combine with the operator after them. Only for the first variables
    // and a bounded number of them; the others run the shared body.
    Programma* voorvariabele(int32_t variabele)
    {
        constexpr int32_t hoogste = 512;
        constexpr int32_t hoogstens = 64;
        if (variabele < 0 || variabele >= hoogste)
            return nullptr;
        const auto v = static_cast<size_t>(variabele);
        if (v < pervariabele.size() && pervariabele[v])
            return pervariabele[v].get();
        if (gemaakt >= hoogstens)
            return nullptr;
        if (v >= pervariabele.size())
            pervariabele.resize(v + 1);
        pervariabele[v] = std::make_unique<Programma>(omgeving, gepatcht(variabele), lichaamdiepte,
                                                      std::vector<size_t>{});
        ++gemaakt;
        return pervariabele[v].get();
    }

    const Omgeving& omgeving;
    int lichaamdiepte;
    bool gevonden = false;
    size_t einde = 0;
    std::vector<size_t> trekkingen;
    std::unique_ptr<Programma> lichaam;
    std::string patchbaar;
    std::vector<std::unique_ptr<Programma>> pervariabele;
    int32_t gemaakt = 0;
    std::vector<ext> waarden;  // scratch, kept between records
    // The bodies of the last range of variables, null past the decoded ones.
    std::vector<Programma*> reeks;
    int32_t reeksvan = 0, reekstot = -1;
    // The kernel of the range: none, the cell alone, or the combined step
    // at this place from `eerstereeksstap`.
    static constexpr int geenkern = -2, celkern = -1;
    int kern = geenkern;
    Heelkern heelkern = nullptr;  // the kernel for sums and counts when every cell is whole
    bool heelc = false;
    int64_t heleconstantewaarde = 0;
    std::vector<Stap> reeksstappen;  // the first step of each body of `reeks`
    const Invoer* in = nullptr;
};

Programma::Programma(const Omgeving& o, std::string code, int diepte, const std::vector<size_t>& trekkingen)
    : o_(o), code_(std::move(code)), diepte_(diepte), stappen_(code_.size() + naloop)
{
    const uint8_t* b = bytes();
    const size_t n = code_.size();
    for (size_t v : trekkingen)
        if (v + 2 < n)
            stappen_[v].op = dtrekking;
    for (size_t p = 0; p < n; ++p) {
        Stap& s = stappen_[p];
        if (s.op == dtrekking)
            continue;
        const uint8_t op = b[p];
        s.op = op;
        if (op == 0)
            continue;
        if (op <= maxconstanten) {
            s.op = dconstante;
            s.rechts = op;
            continue;
        }
        if (op < 128) {
            // The decoded actions use these numbers.
            s.op = dniets;
            continue;
        }
        switch (op) {
        case opvariabele: {
            if (p + 2 >= n) {
                s.op = dmislukt;
                break;
            }
            const int32_t i = ::leesvariabele(b[p + 1], b[p + 2]);
            if (i == recordnummervariabele) {
                s.op = drecordnummer;
            } else if (i < 0 || i >= static_cast<int32_t>(o.cellen.size()) ||
                       o.cellen[static_cast<size_t>(i)].soort == Cel::anders) {
                // No such variable, or a text: the formula is missing here.
                s.op = dmislukt;
            } else {
                s.op = dvariabele;
                s.cel = o.cellen[static_cast<size_t>(i)];
            }
            break;
        }
        case opspringnul:
        case opspring:
        case opberekend:
            if (p + 1 >= n)
                s.op = dmislukt;
            else
                s.sprong = b[p + 1];
            break;
        default:
            if (istrekkingcode(op)) {
                if (diepte_ >= maxtrekdiepte) {
                    s.op = dmislukt;
                } else {
                    s.op = daggregaat;
                    s.links = static_cast<int32_t>(aggregaten_.size());
                    aggregaten_.emplace_back();
                }
            }
            break;
        }
    }
    if (!trekkingen.empty())
        schoon_ = leestalleenvast(trekkingen);
    voegsamen();
    enkelecel_ = n == 3 && stappen_[0].op == dvariabele;
    enkelestap_ = n == 5 && isreeksstap(stappen_[0].op);
    const auto gewoneconstante = [&](size_t q) { return stappen_[q].op == dconstante && !stappen_[q].dansprong; };
    if (n > 3 && gewoneconstante(0) && gewoneconstante(1) && stappen_[2].op == daggregaat &&
        (b[2] == opsomdeel || b[2] == opgemdeel || b[2] == opaggregaat)) {
        size_t einde = 0;
        std::vector<size_t> binnen;
        enkelaggregaat_ = zoeklichaam(b, n, 2, einde, binnen) && stappen_[einde + 1].op == deinde;
    }
}

Programma::~Programma() = default;

void Programma::voegsamen()
{
    const size_t n = code_.size();
    const auto constante = [&](size_t q) { return o_.constanten[stappen_[q].rechts]; };
    // The operator, or to the power of 2 when its exponent is that constant.
    const auto operator_ = [&](uint8_t op, size_t k) {
        return op == opmacht && constante(k) == 2 ? static_cast<uint8_t>(dkwadraat) : op;
    };
    // In order: each position reads the plain steps after it, which are still plain.
    for (size_t p = 0; p < n; ++p) {
        Stap& s = stappen_[p];
        const auto op = [&](size_t q) { return stappen_[q].op; };
        Vorm vorm = Vorm::stapel;
        uint8_t binop = s.op;
        size_t waar = p;  // where the binary operator of the step stands
        if (s.op == dconstante && constante(p) != ontbrekend && isbinair(op(p + 1))) {
            binop = operator_(op(p + 1), p);
            vorm = Vorm::constante;
            waar = p + 1;
        } else if (s.op == dvariabele && isbinair(op(p + 3))) {
            binop = op(p + 3);
            vorm = Vorm::variabele;
            waar = p + 3;
        } else if (s.op == dvariabele && op(p + 3) == dconstante && constante(p + 3) != ontbrekend &&
                   isbinair(op(p + 4))) {
            s.rechts = stappen_[p + 3].rechts;
            binop = operator_(op(p + 4), p + 3);
            vorm = Vorm::variabeleconstante;
            waar = p + 4;
        } else if (s.op == dvariabele && isunair(op(p + 3))) {
            s.op = samen(op(p + 3), Vorm::variabele);
            continue;
        } else if (s.op == dconstante && op(p + 1) == opspring) {
            s.dansprong = true;
            s.sprong = stappen_[p + 1].sprong;
            continue;
        } else if (!isbinair(s.op)) {
            continue;
        }
        if (isvoorwaarde(binop) && op(waar + 1) == opspringnul) {
            s.op = samenmetsprong(binop, vorm);
            s.sprong = stappen_[waar + 1].sprong;
        } else if (vorm != Vorm::stapel) {
            s.op = samen(binop, vorm);
        }
    }
}

bool Programma::leestalleenvast(const std::vector<size_t>& trekkingen) const
{
    const uint8_t* b = bytes();
    const size_t n = code_.size();
    // 1 marks a V, 2 the two bytes after it that the draw's variable fills.
    std::vector<uint8_t> merk(n + 3, 0);
    for (size_t v : trekkingen) {
        if (v + 2 >= n)
            return false;
        merk[v] |= 1;
        merk[v + 1] |= 2;
        merk[v + 2] |= 2;
    }
    const auto geraakt = [&](size_t van, size_t tot) {
        for (size_t i = van; i <= tot && i < n; ++i)
            if (merk[i])
                return true;
        return false;
    };
    // Every jump goes forward, so one pass in order finds each reachable position.
    std::vector<char> bereikt(n, 0);
    const auto volg = [&](size_t q) {
        if (q < n)
            bereikt[q] = 1;
    };
    if (n > 0)
        bereikt[0] = 1;
    for (size_t q = 0; q < n; ++q) {
        if (!bereikt[q])
            continue;
        if (merk[q] & 2)
            return false;
        const Stap& s = stappen_[q];
        switch (s.op) {
        case deinde:
            break;
        case dmislukt:
            // A reference to no variable could name one once a draw fills its bytes.
            if (b[q] == opvariabele && q + 2 < n && geraakt(q + 1, q + 2))
                return false;
            break;
        case dtrekking:
        case dvariabele:
        case drecordnummer:
            if (s.op != dtrekking && geraakt(q + 1, q + 2))
                return false;
            volg(q + 3);
            break;
        case opspringnul:
            if (geraakt(q + 1, q + 1))
                return false;
            volg(q + 2);
            volg(q + 1 + s.sprong);
            break;
        case opspring:
        case opberekend:
            if (geraakt(q + 1, q + 1))
                return false;
            volg(q + 1 + s.sprong);
            break;
        case opoverslaan:
            volg(q + 2);
            break;
        case daggregaat: {
            size_t einde = 0;
            std::vector<size_t> binnen;
            const bool gevonden = zoeklichaam(b, n, q, einde, binnen);
            // The search reads on to the end mark, a zero or the end.
            size_t tot = einde;
            if (!gevonden)
                for (tot = q + 1; tot < n && b[tot] != 0;)
                    ++tot;
            if (geraakt(q + 1, tot))
                return false;
            if (gevonden)
                volg(einde + 1);
            break;
        }
        default:
            volg(q + 1);
            break;
        }
    }
    return true;
}

Stop Programma::aggregaat(size_t& p, int32_t slot, ext* st, int& sp, bool& gelukt, const Invoer& in)
{
    auto& a = aggregaten_[static_cast<size_t>(slot)];
    if (!a)
        a = std::make_unique<Aggregaat>(o_, code_, p, diepte_ + 1);
    if (!a->gevonden)
        return Stop::mislukt;
    a->in = &in;
    switch (voertrekkingaggregaatuit(bytes()[p], st, sp, gelukt, a->waarden, *a)) {
    case taggregaatuitkomst::goed:
        if (!gelukt)
            return Stop::mislukt;
        p = a->einde;
        return Stop::geen;
    case taggregaatuitkomst::mislukt:
        return Stop::mislukt;
    case taggregaatuitkomst::rekenfout:
        break;
    }
    return Stop::rekenfout;
}

ext Programma::loop(const Invoer& in, bool& gelukt)
{
    // The result of a formula that stops early: a missing formula clears the flag.
    const auto stop = [&](Stop s) {
        if (s == Stop::mislukt)
            gelukt = false;
        return ontbrekend;
    };
    ext st[stapeldiepte + 1];  // below the top, filled by pushes only
    st[0] = 0;
    int sp = 0;
    ext top = 0;
    int32_t sep = 0;
    const Stap* const stappen = stappen_.data();
    const Omgeving& o = o_;
    const tpersoon* const record = in.record;
    const auto duw = [&](ext x) {
        if (sp >= stapeldiepte)
            return false;
        st[sp++] = top;
        top = x;
        return true;
    };
    // For the steps that work on the stack in memory.
    const auto zetneer = [&] { st[sp] = top; };
    const auto neemop = [&] { top = st[sp]; };
    for (size_t p = 0;; ++p) {
        const Stap& t = stappen[p];
        Stop s = Stop::geen;
        switch (t.op) {
        case deinde:
            goto klaar;
        case dconstante:
            if (!duw(o.constanten[t.rechts]))
                return stop(Stop::rekenfout);
            if (t.dansprong)
                p += 1 + t.sprong;
            continue;
        case dmislukt:
            return stop(Stop::mislukt);
        case dvariabele:
        case drecordnummer:
        case dtrekking: {
            ext x = 0;
            if (t.op == dvariabele)
                s = leesgetal(t.cel, record, o, x);
            else if (t.op == drecordnummer)
                x = in.recordnummer;
            else
                s = leesvariabele(o, in.trekking, in, x);
            p += 2;
            if (s == Stop::geen && !duw(x))
                s = Stop::rekenfout;
            break;
        }
        case daggregaat: {
            // Copies, so that the loop's own counters stay in registers.
            int sp2 = sp;
            size_t p2 = p;
            zetneer();
            s = aggregaat(p2, t.links, st, sp2, gelukt, in);
            sp = sp2;
            p = p2;
            neemop();
            break;
        }
        case ope:
            if (!duw(std::exp(1.0L)))
                s = Stop::rekenfout;
            break;
        case opnvar:
            if (!duw(aantaltrekkingen))
                s = Stop::rekenfout;
            break;
#define QBX_BINAIR(op) \
        case op: s = binair<op, Vorm::stapel>(t, o, record, st, sp, top, sep, p); break; \
        case samen(op, Vorm::constante): s = binair<op, Vorm::constante>(t, o, record, st, sp, top, sep, p); break; \
        case samen(op, Vorm::variabele): s = binair<op, Vorm::variabele>(t, o, record, st, sp, top, sep, p); break; \
        case samen(op, Vorm::variabeleconstante): \
            s = binair<op, Vorm::variabeleconstante>(t, o, record, st, sp, top, sep, p); \
            break;
#define QBX_VOORWAARDE(op) \
        QBX_BINAIR(op) \
        QBX_VOORWAARDEMET(op, Vorm::stapel) \
        QBX_VOORWAARDEMET(op, Vorm::constante) \
        QBX_VOORWAARDEMET(op, Vorm::variabele) \
        QBX_VOORWAARDEMET(op, Vorm::variabeleconstante)
#define QBX_VOORWAARDEMET(op, vorm) \
        case samenmetsprong(op, vorm): s = binair<op, vorm, true>(t, o, record, st, sp, top, sep, p); break;
#define QBX_UNAIR(op) \
        case op: s = unair<op, Vorm::stapel>(t, o, record, st, sp, top, p); break; \
        case samen(op, Vorm::variabele): s = unair<op, Vorm::variabele>(t, o, record, st, sp, top, p); break;
        case samen(dkwadraat, Vorm::constante):
            s = binair<dkwadraat, Vorm::constante>(t, o, record, st, sp, top, sep, p);
            break;
        case samen(dkwadraat, Vorm::variabeleconstante):
            s = binair<dkwadraat, Vorm::variabeleconstante>(t, o, record, st, sp, top, sep, p);
            break;
        QBX_BINAIR(opaftrekken)
        QBX_BINAIR(opoptellen)
        QBX_BINAIR(opvermenigvuldigen)
        QBX_BINAIR(opdelen)
        QBX_BINAIR(opmacht)
        QBX_VOORWAARDE(opgelijk)
        QBX_VOORWAARDE(opgroter)
        QBX_VOORWAARDE(opkleiner)
        QBX_VOORWAARDE(open_)
        QBX_VOORWAARDE(opof)
        QBX_VOORWAARDE(opkleinergelijk)
        QBX_VOORWAARDE(opgrotergelijk)
        QBX_VOORWAARDE(opongelijk)
        QBX_BINAIR(opbinomiaal)
        QBX_BINAIR(opperm)
        QBX_BINAIR(opcomb)
        QBX_BINAIR(opnorm)
        QBX_UNAIR(opabs)
        QBX_UNAIR(opsin)
        QBX_UNAIR(opcos)
        QBX_UNAIR(optan)
        QBX_UNAIR(opcot)
        QBX_UNAIR(opexp)
        QBX_UNAIR(opln)
        QBX_UNAIR(oplog)
        QBX_UNAIR(opwortel)
        QBX_UNAIR(opkwadraat)
        QBX_UNAIR(opsgn)
        QBX_UNAIR(opint)
        QBX_UNAIR(opnegatief)
        QBX_UNAIR(opniet)
        QBX_UNAIR(opfac)
        QBX_UNAIR(oppoisson)
        QBX_UNAIR(opbernouilli)
        QBX_UNAIR(oprandom)
        QBX_UNAIR(opuniform)
        QBX_UNAIR(opexponentieel)
#undef QBX_BINAIR
#undef QBX_VOORWAARDE
#undef QBX_VOORWAARDEMET
#undef QBX_UNAIR
        case opmin: case opmax: case opcode_:
            zetneer();
            s = nair(t.op, st, sp, sep);
            neemop();
            break;
        case opscheiding:
            ++sep;
            break;
        case oprecordbereik:
            zetneer();
            s = recordbereik(st, sp, sep, in.recordnummer);
            neemop();
            break;
        case opspringnul: {
            if (sp < 1)
                return stop(Stop::mislukt);
            const ext x = top;
            top = st[--sp];
            p += x == 0 ? t.sprong : 1;
            break;
        }
        case opspring:
        case opberekend:
            p += t.sprong;
            break;
        case opoverslaan:
            ++p;
            break;
        case opvariabele:
            // Decoded to a variable always; an action of its own makes the table whole.
            return stop(Stop::mislukt);
        default:
            // Every other opcode has no action of its own.
            break;
        }
        if (s != Stop::geen)
            return stop(s);
    }
klaar:
    if (sp < 1)
        return stop(Stop::mislukt);
    if (!gelukt)
        return ontbrekend;
    if (sp == 1)
        return top;
    zetneer();
    return st[1];
}

// The one aggregate of an `enkelaggregaat_` formula, its draws found for
// the lab's draws as they stand.
Aggregaat& Programma::enkelaggregaat()
{
    auto& a = aggregaten_[static_cast<size_t>(stappen_[2].links)];
    if (!a)
        a = std::make_unique<Aggregaat>(o_, code_, 2, diepte_ + 1);
    if (grenzenvoor_[0] != aantaltrekkingen || grenzenvoor_[1] != eerstetrekking) {
        grenzen_ = bepaaltrekkinggrenzen(bytes()[2], o_.constanten[stappen_[0].rechts],
                                         o_.constanten[stappen_[1].rechts]);
        grenzenvoor_[0] = aantaltrekkingen;
        grenzenvoor_[1] = eerstetrekking;
    }
    return *a;
}

// Only the whole kernels qualify: they make the sum in 64 bits, which the
// values reproduce exactly.
bool Programma::trekkingvouw(ttrekkingvouw& vouw)
{
    if (!enkelaggregaat_)
        return false;
    Aggregaat& a = enkelaggregaat();
    if (!a.gevonden || grenzen_.soort != ttrekkinggrenzen::reeks || grenzen_.afgekapt)
        return false;
    if (grenzen_.van != a.reeksvan || grenzen_.tot != a.reekstot)
        a.zoekreeks(grenzen_.van, grenzen_.tot);
    if (!a.heelkern || !(a.kern == Aggregaat::celkern || a.heelc))
        return false;
    const uint8_t op = bytes()[2];
    vouw.van = grenzen_.van;
    vouw.tot = grenzen_.tot;
    vouw.gemiddelde = op == opgemdeel;
    vouw.tel = op == opaggregaat;
    vouw.voorwaarde = a.kern == Aggregaat::celkern ? uint8_t(0) : binairen[static_cast<size_t>(a.kern)];
    vouw.constante = a.heleconstantewaarde;
    return true;
}

// A formula's value from what its aggregate came to.
ext uitaggregaat(taggregaatuitkomst u, ext r, bool& gelukt)
{
    switch (u) {
    case taggregaatuitkomst::goed:
        return r;
    case taggregaatuitkomst::mislukt:
        gelukt = false;
        break;
    case taggregaatuitkomst::rekenfout:
        break;
    }
    return ontbrekend;
}

ext Programma::voeruitaggregaat(bool& gelukt, const Invoer& in)
{
    // What the loop makes of the two pushes, the aggregate and the end.
    Aggregaat* const a = &enkelaggregaat();
    if (!a->gevonden) {
        gelukt = false;
        return ontbrekend;
    }
    a->in = &in;
    ext r = ontbrekend;
    const uint8_t op = bytes()[2];
    taggregaatuitkomst u;
    ext gevouwen = 0;
    bool ontbreekt = false;
    // A range that runs past the last variable goes the long way, which says so.
    if (grenzen_.soort == ttrekkinggrenzen::reeks && !grenzen_.afgekapt &&
        a->vouw(op == opaggregaat ? tlichaam::tvouw::tel : tlichaam::tvouw::som, grenzen_.van, grenzen_.tot,
                gevouwen, ontbreekt, gelukt))
        u = gevouwenresultaat(op, gevouwen, int64_t(grenzen_.tot) - grenzen_.van + 1, ontbreekt, gelukt, r);
    else
        u = voertrekkingaggregaatuit(op, grenzen_, r, gelukt, a->waarden, *a);
    return uitaggregaat(u, r, gelukt);
}

ext Programma::voeruit(bool& gelukt, const Invoer& in)
{
    gelukt = true;
    if (enkelecel_) {
        // What the loop makes of a variable pushed and the end.
        ext x = 0;
        if (leesgetal(stappen_[0].cel, in.record, o_, x) != Stop::geen) {
            gelukt = false;
            return ontbrekend;
        }
        return x;
    }
    try {
        if (enkelaggregaat_)
            return voeruitaggregaat(gelukt, in);
        return loop(in, gelukt);
    } catch (const OverflowError&) {
        return ontbrekend;
    } catch (const std::exception&) {
        gelukt = false;
        return ontbrekend;
    }
}
} // namespace uitvoering

struct tformuleprogramma::Data {
    uitvoering::Omgeving omgeving;
    uitvoering::Programma programma;

    Data(const std::string& code, const tconstanten& constanten, const tsetup& setup)
        : omgeving(maakomgeving(constanten, setup)), programma(omgeving, code, 0, {})
    {
    }

    static uitvoering::Omgeving maakomgeving(const tconstanten& constanten, const tsetup& setup)
    {
        uitvoering::Omgeving o;
        uint8_t b[sizeof(ext)] = {};
        putExt80(b, ontbrekend);
        std::memcpy(&o.ontbrekendmantisse, b, 8);
        std::memcpy(&o.ontbrekendexponent, b + 8, 2);
        for (int i = 0; i <= maxconstanten; ++i)
            o.constanten[i] = constanten[static_cast<size_t>(i)];
        for (const auto& v : setup.variabelen->items()) {
            uitvoering::Cel c;
            switch (v->soort) {
            case soortgeheel:
            case soortcategorie: c.soort = uitvoering::Cel::geheel; break;
            case soortreal: c.soort = uitvoering::Cel::reeel; break;
            default: break;
            }
            c.offset = v->positie - 1;
            const bool buiten = c.offset < 0 || c.offset >= maxwaardepositie;
            c.grens = buiten ? INT32_MAX : c.offset + (c.soort == uitvoering::Cel::geheel ? 4 : Ext80Size);
            o.cellen.push_back(c);
        }
        return o;
    }
};

tformuleprogramma::tformuleprogramma(const std::string& code, const tconstanten& constanten, const tsetup& setup)
    : d_(std::make_unique<Data>(code, constanten, setup))
{
}

tformuleprogramma::~tformuleprogramma() = default;

ext tformuleprogramma::evalueer(bool& gelukt, const tpersoon* record, ext recordnummer)
{
    return d_->programma.voeruit(gelukt, uitvoering::Invoer{record, recordnummer, -1});
}

bool tformuleprogramma::trekkingvouw(ttrekkingvouw& vouw)
{
    return d_->programma.trekkingvouw(vouw);
}

int64_t ttrekkingvouw::vouw(const int32_t* w, bool& ontbreekt, bool& gelukt) const
{
    const auto n = static_cast<size_t>(int64_t(tot) - van + 1);
    if (std::find(w, w + n, ontbrekendint) == w + n)
        return vouwvolledig(w);
    using namespace uitvoering;
    switch (voorwaarde) {
    case opgelijk: return vouwwaarden<opgelijk>(w, n, constante, tel, ontbreekt, gelukt);
    case opkleiner: return vouwwaarden<opkleiner>(w, n, constante, tel, ontbreekt, gelukt);
    case opgroter: return vouwwaarden<opgroter>(w, n, constante, tel, ontbreekt, gelukt);
    case opkleinergelijk: return vouwwaarden<opkleinergelijk>(w, n, constante, tel, ontbreekt, gelukt);
    case opgrotergelijk: return vouwwaarden<opgrotergelijk>(w, n, constante, tel, ontbreekt, gelukt);
    case opongelijk: return vouwwaarden<opongelijk>(w, n, constante, tel, ontbreekt, gelukt);
    case open_: return vouwwaarden<open_>(w, n, constante, tel, ontbreekt, gelukt);
    case opof: return vouwwaarden<opof>(w, n, constante, tel, ontbreekt, gelukt);
    default: return vouwwaarden<0>(w, n, constante, tel, ontbreekt, gelukt);
    }
}

int64_t ttrekkingvouw::vouwvolledig(const int32_t* w) const
{
    using namespace uitvoering;
    const auto n = static_cast<size_t>(int64_t(tot) - van + 1);
    switch (voorwaarde) {
    case opgelijk: return uitvoering::vouwvolledig<opgelijk>(w, n, constante, tel);
    case opkleiner: return uitvoering::vouwvolledig<opkleiner>(w, n, constante, tel);
    case opgroter: return uitvoering::vouwvolledig<opgroter>(w, n, constante, tel);
    case opkleinergelijk: return uitvoering::vouwvolledig<opkleinergelijk>(w, n, constante, tel);
    case opgrotergelijk: return uitvoering::vouwvolledig<opgrotergelijk>(w, n, constante, tel);
    case opongelijk: return uitvoering::vouwvolledig<opongelijk>(w, n, constante, tel);
    case open_: return uitvoering::vouwvolledig<open_>(w, n, constante, tel);
    case opof: return uitvoering::vouwvolledig<opof>(w, n, constante, tel);
    default: return uitvoering::vouwvolledig<0>(w, n, constante, tel);
    }
}

ext ttrekkingvouw::waarde(int64_t a, bool ontbreekt, bool& gelukt) const
{
    ext r = ontbrekend;
    const taggregaatuitkomst u = gevouwenresultaat(gemiddelde ? opgemdeel : opsomdeel, static_cast<ext>(a),
                                                   int64_t(tot) - van + 1, ontbreekt, gelukt, r);
    return uitvoering::uitaggregaat(u, r, gelukt);
}

ext machtsverheffen(ext a, ext b)
{
    // The common small whole exponents without a rounding of b.
    if (b == 2)
        return std::isfinite(a * a) ? a * a : ontbrekend;
    if (b == 1)
        return a;
    if (!isgeheel(b)) {
        if (a == 0 && b > 0)
            return 0;
        const ext r = std::exp(b * std::log(a));
        return std::isfinite(r) ? r : ontbrekend;
    }
    ext e = std::fabs(b);
    ext r = 1;
    if (e < tweetot63) {
        for (auto k = static_cast<uint64_t>(e); k != 0;) {
            if (k & 1)
                r *= a;
            k >>= 1;
            if (k != 0)
                a *= a;
        }
    } else {
        while (e != 0 && std::isfinite(r)) {
            if (std::fmod(e, 2) == 1)
                r *= a;
            e = std::floor(e / 2);
            if (e != 0)
                a *= a;
        }
    }
    if (!std::isfinite(r))
        return ontbrekend;
    if (b < 0) {
        if (r == 0)
            return ontbrekend;
        r = 1 / r;
    }
    return std::isfinite(r) ? r : ontbrekend;
}

ext evalueerformule(const std::string& code, const tconstanten& constanten, bool& gelukt, const tsetup& setup,
                    tgegrecord&, const tpersoon* record, ext recordnummer)
{
    gelukt = true;
    try {
        tformuleprogramma p(code, constanten, setup);
        return p.evalueer(gelukt, record, recordnummer);
    } catch (const std::exception&) {
        gelukt = false;
        return ontbrekend;
    }
}
