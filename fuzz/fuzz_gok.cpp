// Fuzz target: any bytes as a game of "Kies de verdeling" (".gok"). Reading
// must never crash, hang or leak; a refused stream keeps the document, and
// what is read writes and reads back to the same bytes. An accepted game is
// played a little on every page and its pictures drawn offscreen, so lists
// of odd numbers or extreme parameters show up as a crash or a timeout.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/toeval.h"
#include "modules/bayes/gok.h"
#include "modules/bayes/gokspel.h"
#include "modules/bayes/gokteken.h"
#include "fuzz/fuzzhulp.h"

namespace {

void gokfuzz_speel(tgok& g)
{
    fuzzapplicatie("fuzz_gok");
    const tvastzaad vast(1);
    TBitmap b;
    tgokurnen urnen;
    for (bool een : {true, false}) {
        tekengokurn(b, 500, 200, g, urnen, een, true);
        tekengokbakhistogram(b, 500, 200, g, een);
    }
    tekengokproportieurn(b, 300, 200, g.p1, gokkleur1, false);
    const tgokkrommeas k = tekengokkrommen(b, 900, 250, g);
    for (tgoksoort soort : {gokbak, gokproportie, goknormaal}) {
        tgokspel s(g);
        s.soort = soort;
        tekengoksample(b, 640, 400, s, 0, false, k);
        std::string fout;
        if (!s.startsimuleren(fout)) {
            if (soort != gokbak || fout.empty())
                std::abort();
            continue;
        }
        for (int32_t n : {10, 100}) {
            s.volgendestap(n, 0);
            s.animatiestap(1000);
            s.animatiestap(100000);
            tekengoksample(b, 640, 400, s, s.aantalgetoond, true, k);
        }
        (void)s.oddstekst();
        s.antwoord(1);
        s.stopsimuleren();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fout;
    auto g = fuzzleesdocument(data, size, [&fout](MemoryStream& s) { return tgok::leesdocument(s, "fuzz.gok", fout); });
    if (!g) {
        // A refusal says why, unless a newer version warned itself.
        int32_t versie = 0;
        if (size >= 4)
            std::memcpy(&versie, data, 4);
        if (fout.empty() && !(size >= 4 && versie > gokversie))
            std::abort();
        return 0;
    }
    gokfuzz_speel(*g);
    return 0;
}
