// Fuzz target: any bytes as a random-experiment definition. Reading must
// never crash, hang or leak; a refused stream leaves the definition as it
// was, and what is read writes and reads back unchanged. What is read is
// then applied to the lab's settings, checked, and drawn a few steps.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/toeval.h"
#include "formula/simulatie.h"
#include "fuzz/fuzzhulp.h"
#include "modules/generators/toevalbestand.h"
#include "modules/generators/toevaldata.h"
#include "platform/taal.h"

namespace {
// Rough uniform draws one step takes, so that settings a user could make
// but that take long per draw (a face among 20 000 awaited 1000 times) do
// not pass for a hang.
double stapwerk(const ttoeval& t)
{
    double perget = 1;
    switch (t.soort) {
    case 4: perget = t.binomiaaln; break;
    case 6: perget = static_cast<double>(t.gemiddelde) + 1; break;
    case 8: perget = (double(t.worptot) - t.worpvan + 1) * t.worpkeer; break;
    case 11: {
        const double m = double(t.worptot) - t.worpvan + 1;
        perget = m * (std::log(m) + 1);
        break;
    }
    case 13: perget = t.steekproef + 1; break;
    default: break;
    }
    return perget * t.simaantal;
}

void pastoe(const tsimulatie& d)
{
    ttoevalinstellingen in;
    std::string melding;
    if (!toevalsetform(d, in, melding))
        return;
    ttoevallab lab;
    lab.aantalkeer = in.aantalkeer;
    if (!lab.startcheck(in, in.formules, melding))
        return;
    if (!lab.pastingeheugen() || stapwerk(lab.toeval) > 2e6)
        return;
    if (!lab.beginrun())
        std::abort();
    for (int i = 0; i < 3 && !lab.klaar(); ++i)
        lab.volgendestap();
    if (lab.setup->personen->Count() != lab.trekkingengedaan)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    tsimulatie d;
    tsimulatie terug;
    if (!fuzzleesstream(d, terug, data, size))
        return 0;
    const tvastzaad vast(1);
    pastoe(d);
    return 0;
}
