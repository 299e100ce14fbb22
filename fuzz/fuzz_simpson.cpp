// Fuzz target: any bytes as a table pair (".par"). Reading must never crash,
// hang or leak; what is read writes, reads back and writes again to the same
// bytes, and every view is drawn offscreen as the window draws it.

#include <cstdint>
#include <cstdlib>

#include "core/tekenhulp.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/simpsonboom.h"
#include "modules/trees/simpsondiagram.h"
#include "platform/canvas.h"
#include "fuzz/fuzzhulp.h"

namespace {
void fuzzsimp_teken(const tsimpmat& p)
{
    fuzzapplicatie("fuzz_simpson");
    TBitmap b(400, 300);
    const int h = b.Canvas().TextHeight("h");
    for (int32_t view = 0; view < 4; ++view) {
        for (uint8_t o = 0; o < 2; ++o) {
            tsimpboomtabel boom(o);
            boom.maakboom(p, view);
            boom.overgangspercentages = boom.resultaatpercentages = true;
            boom.teken(b, p, 400, 300);
        }
        wisbitmap(400, 300, b);
        for (int k = 0; k < 8; ++k)
            tekensimpdiagram(b.Canvas(), 400, 300, p, {view, bool(k & 1), bool(k & 2), bool(k & 4), h}, "titel");
        tekensimpmozaiek(b.Canvas(), 400, 300, p, view, true, "titel");
        tekensimpmozaiek(b.Canvas(), 400, 300, p, view, false, "titel");
    }
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int m = 0; m < 4; ++m)
                    (void)p.celtekst(t, i, j, m);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fout;
    auto p = fuzzleesdocument(data, size, [&fout](MemoryStream& s) { return tsimpmat::leesdocument(s, "fuzz.par", fout); });
    if (!p)
        return 0;
    fuzzsimp_teken(*p);
    return 0;
}
