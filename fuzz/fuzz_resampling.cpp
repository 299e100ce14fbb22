// Fuzz target: any bytes as a ".boot" and as a ".roll" document. Reading
// must never crash, hang or leak; what is read writes and reads back to the
// same bytes, and its statistics and a resample of every mode compute.
#include <cstdint>
#include <cstdlib>

#include "core/toeval.h"
#include "modules/resampling/resampledoc.h"
#include "platform/taal.h"
#include "fuzz/fuzzhulp.h"

namespace {

template <class D>
std::unique_ptr<D> fuzzweerom(const D& d)
{
    std::string fout;
    return fuzzschrijfterug(d, [&fout](MemoryStream& s) { return D::leesdocument(s, "fuzz", fout); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    const tvastzaad vast(1);
    std::string fout, melding;
    {
        MemoryStream in(data, size);
        if (auto d = tboot::leesdocument(in, "fuzz.boot", fout)) {
            auto t = fuzzweerom(*d);
            t->berekensteekproef();
            t->trekbootstrap(0);
            t->berekentweegroepen(melding);
            t->trekbootstrap(1);
            t->berekenregressie();
            t->trekbootstrap(2);
        }
    }
    MemoryStream in(data, size);
    if (auto r = troll::leesdocument(in, "fuzz.roll", fout)) {
        auto t = fuzzweerom(*r);
        t->berekentweegroepen(melding);
        t->hussel();
    }
    return 0;
}
