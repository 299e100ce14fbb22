// Fuzz target: any bytes as a distribution set. Reading must never crash,
// hang or leak; a refused stream leaves the set as it was, and what is read
// writes and reads back unchanged. A set the distributions page accepts is
// drawn and tabulated offscreen as the page does, so a loop that runs on
// shows as a timeout.

#include <cstdint>
#include <cstdlib>

#include "formula/functielijst.h"
#include "modules/distributions/verdelingenset.h"
#include "platform/canvas.h"
#include "fuzz/fuzzhulp.h"

namespace {
// Drawn twice, as the page does: on fresh axes, and on axes laid out before.
void tekenentabel(const tfunctielijst& l)
{
    fuzzapplicatie("fuzz_dst");
    TBitmap b(1066, 600);
    t_assen assen;
    for (int i = 0; i < 2; ++i)
        tekenverdelingenset(b.Canvas(), b.Width(), b.Height(), assen, l, {});
    for (int r = 0; r < l.Count(); ++r)
        for (int kolom = 0; kolom < 4; ++kolom)
            for (const ext x : {l.xmin, l.xmax, ext(0), ext(1e9)})
                verdelingencel(*l[r], kolom, true, x, 4);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tfunctielijst l;
    l.Add(std::make_unique<tverdeling>());
    tfunctielijst terug;
    if (!fuzzleesstream(l, terug, data, size))
        return 0;
    if (verdelingensetweigering(l).empty())
        tekenentabel(l);
    return 0;
}
