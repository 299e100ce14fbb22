#include "formula/aggregaten.h"

#include <cmath>

#include "core/setup.h"
#include "core/statistiek.h"
#include "core/vars.h"
#include "formula/interpreter.h"

namespace {
size_t lengtevan(uint8_t op)
{
    switch (op) {
    case opvariabele:
        return 3;
    case opspringnul: case opspring: case opberekend: case opoverslaan: case opaggregaat:
        return 2;
    default:
        return 1;
    }
}

// Whether code[p] = 210 starts the layout 210 o x op 211 k (for "@z" further
// 128 k2 131), with x a whole run of instructions; `k` is the position of the
// constant byte.
bool isaggregaat(const std::string& code, size_t p, size_t& k)
{
    const size_t n = code.size();
    if (p + 1 >= n)
        return false;
    const auto b = [&](size_t i) { return static_cast<uint8_t>(code[i]); };
    const size_t o = b(p + 1);
    k = p + 1 + o;
    if (o < 4 || k >= n || b(k - 1) != optrekking || !isrecordaggregaat(b(k - 2)) || b(k) < 1 || b(k) > maxconstanten)
        return false;
    if (b(k - 2) == opatz &&
        (k + 3 >= n || b(k + 1) != opaftrekken || b(k + 2) < 1 || b(k + 2) > maxconstanten || b(k + 3) != opdelen))
        return false;
    size_t q = p + 2;
    while (q < k - 2)
        q += lengtevan(b(q));
    return q == k - 2;
}

ext eindig(ext x) { return std::isfinite(x) ? x : ontbrekend; }

// Count, sums and extremes of the argument over every record. The spread is
// summed about the first value, so that a large common offset keeps its digits.
struct Accumulator {
    int32_t aantal = 0;
    ext som = 0, kwadraatsom = 0;
    ext verschuiving = 0, som1 = 0, som2 = 0;
    ext grootste = -ontbrekend, kleinste = ontbrekend;

    void tel(ext w)
    {
        if (aantal == 0)
            verschuiving = w;
        ++aantal;
        som += w;
        kwadraatsom += w * w;
        const ext d = w - verschuiving;
        som1 += d;
        som2 += d * d;
        grootste = std::fmax(grootste, w);
        kleinste = std::fmin(kleinste, w);
    }
    ext gemiddelde() const { return aantal > 0 ? eindig(som / aantal) : ontbrekend; }
    ext sd() const { return eindig(berekensd(aantal, som1, som2)); }
    ext variantie() const
    {
        if (aantal < 2)
            return ontbrekend;
        const ext q = som2 - som1 * som1 / aantal;
        return q >= 0 ? eindig(q / (aantal - 1)) : 0;
    }
};
} // namespace

void berekenaggregaten(const tsetup& setup, std::string& code, tconstanten& constanten)
{
    size_t p = 0;
    while (p < code.size()) {
        const auto op = static_cast<uint8_t>(code[p]);
        size_t k = 0;
        if (op != opaggregaat || !isaggregaat(code, p, k)) {
            // A 210 without the layout is the count over draws, which has no offset byte.
            p += op == opaggregaat ? 1 : lengtevan(op);
            continue;
        }
        const auto soort = static_cast<uint8_t>(code[k - 2]);
        std::string argument = code.substr(p + 2, k - 2 - (p + 2));
        berekenaggregaten(setup, argument, constanten);
        code.replace(p + 2, argument.size(), argument);

        Accumulator a;
        const auto& records = setup.personen->items();
        tformuleprogramma programma(argument, constanten, setup);
        for (size_t i = 0; i < records.size(); ++i) {
            bool gelukt = true;
            const ext w = programma.evalueer(gelukt, records[i].get(), static_cast<ext>(i + 1));
            if (gelukt && w != ontbrekend)
                a.tel(w);
        }
        ext r = ontbrekend;
        switch (soort) {
        case opatsom: r = eindig(a.som); break;
        case opatgem: r = a.gemiddelde(); break;
        case opatkwadraatsom: r = eindig(a.kwadraatsom); break;
        case opatsd: r = a.sd(); break;
        case opattel: r = a.aantal; break;
        case opatvar: r = a.variantie(); break;
        // No value counted: no maximum and no minimum.
        case opatmax: r = a.aantal > 0 ? a.grootste : ontbrekend; break;
        case opatmin: r = a.aantal > 0 ? a.kleinste : ontbrekend; break;
        case opatz:
            r = a.gemiddelde();
            constanten[static_cast<uint8_t>(code[k + 2])] = a.sd();
            break;
        default: break;
        }
        constanten[static_cast<uint8_t>(code[k])] = r;
        code[p] = static_cast<char>(soort == opatz ? opoverslaan : opberekend);
        p += 2;
    }
}
