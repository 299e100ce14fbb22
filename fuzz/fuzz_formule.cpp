// Fuzz target: random formula texts through the compiler, the "@" aggregates
// and the interpreter, and random bytes as code straight into the interpreter.
// Nothing may crash, hang or leak; compiled code keeps its limits, no
// evaluation gives a NaN or an infinity, and code prepared once for all
// records gives what it gives prepared for one.
//
// The first byte chooses: 0 a formula, 1 a formula with the lab's names
// (three draws in columns d1..d3), 2 raw code. The rest is the text in the
// code page, or the code.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "formula/aggregaten.h"
#include "formula/functietabel.h"
#include "formula/interpreter.h"
#include "formula/parser.h"
#include "formula/trekkingaggregaten.h"

namespace {
tsetup& proefset()
{
    static tsetup* d = [] {
        auto* s = new tsetup;
        for (auto [naam, soort] : {std::pair{"x", soortreal}, {"n", soortgeheel}, {"c", soortcategorie},
                                   {"t", soorttekst}, {"d1", soortgeheel}, {"d2", soortreal}, {"d3", soortgeheel}})
            s->variabelen->voegtoe(naam, soort);
        s->maaklegerecord();
        const ext xs[] = {2, -4.5L, ontbrekend, 1e300L, NAN};
        const int32_t ns[] = {1, 0, ontbrekendint, -7, 2147483646};
        for (int i = 0; i < 5; ++i) {
            tpersoon* p = s->voegrecordtoe();
            p->zetreal(s->variabelen->Items(0)->positie - 1, xs[i]);
            p->zetint(s->variabelen->Items(1)->positie - 1, ns[i]);
            p->zetint(s->variabelen->Items(2)->positie - 1, i);
            p->zettekst(s->variabelen->Items(3)->positie - 1, std::string("a"));
            p->zetint(s->variabelen->Items(4)->positie - 1, i + 1);
            p->zetreal(s->variabelen->Items(5)->positie - 1, xs[4 - i]);
            p->zetint(s->variabelen->Items(6)->positie - 1, ns[4 - i]);
        }
        return s;
    }();
    return *d;
}

// The code prepared once for every record, and prepared afresh for each: the
// two give the same bits, draws included.
void evalueeralles(const tsetup& d, const std::string& code, const tconstanten& c)
{
    const int n = d.personen->Count() + 1;
    std::vector<ext> waarden(static_cast<size_t>(n));
    std::vector<char> gelukt(static_cast<size_t>(n));
    randseed = 7;
    tformuleprogramma programma(code, c, d);
    for (int i = -1; i + 1 < n; ++i) {
        bool ok = false;
        const tpersoon* r = i < 0 ? nullptr : d.personen->Items(i);
        const ext w = programma.evalueer(ok, r, i + 1);
        if (!std::isfinite(w) || (!ok && w != ontbrekend))
            std::abort();
        waarden[static_cast<size_t>(i + 1)] = w;
        gelukt[static_cast<size_t>(i + 1)] = ok;
    }
    randseed = 7;
    tgegrecord cel;
    for (int i = -1; i + 1 < n; ++i) {
        bool ok = false;
        const tpersoon* r = i < 0 ? nullptr : d.personen->Items(i);
        const ext w = evalueerformule(code, c, ok, d, cel, r, i + 1);
        if (std::memcmp(&w, &waarden[static_cast<size_t>(i + 1)], Ext80Size) != 0 ||
            ok != static_cast<bool>(gelukt[static_cast<size_t>(i + 1)]))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int soort = data[0] % 3;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const tsetup& d = proefset();
    randseed = 1;
    if (soort == 2) {
        tconstanten c{};
        const ext waarden[] = {0, 1, 2, 0.5L, -1, 3, ontbrekend, 1e30L, -0.25L, 7};
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = waarden[i % 10];
        functietabel.toevoegensimulaties();
        aantaltrekkingen = 3;
        eerstetrekking = 4;
        std::string code = bytes.substr(0, 255);
        berekenaggregaten(d, code, c);
        evalueeralles(d, code, c);
        functietabel.verwijdersimulaties();
        return 0;
    }
    if (soort == 1) {
        functietabel.toevoegensimulaties();
        aantaltrekkingen = 3;
        eerstetrekking = 4;
    }
    std::string code, fout;
    int aantal = -1;
    int32_t positie = -2;
    tconstanten c{};
    const bool gelukt = vertaalformule(cpnaarutf8(bytes), code, aantal, d, fout, c, &positie);
    if (gelukt) {
        if (code.empty() || code.size() > 255 || code.find('\0') != std::string::npos || aantal < 0 || aantal > 31 ||
            !fout.empty() || positie != -1)
            std::abort();
        for (int i = 1; i <= aantal; ++i)
            if (!std::isfinite(c[static_cast<size_t>(i)]))
                std::abort();
        berekenaggregaten(d, code, c);
        evalueeralles(d, code, c);
    } else if (!code.empty() || aantal != 0 || fout.empty() || positie < -1 || positie > 255) {
        std::abort();
    }
    if (soort == 1)
        functietabel.verwijdersimulaties();
    return 0;
}
