// Fuzz target: any bytes as a two-by-two game (".mixed"). Reading must
// never crash, hang or leak; what is read writes, reads back and writes
// again to the same bytes, and computes, draws and hit-tests in range.
#include <cstdint>
#include <cstdlib>

#include "modules/games/mixed/mixedspel.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Drawing measures text, which needs the application's fonts.
    fuzzapplicatie("fuzz_mixed");
    MemoryStream in(data, size);
    std::string fout;
    auto m = tmixed::lees(in, fout);
    if (!m)
        return fuzzweigering(fout);
    m->bereken();
    MemoryStream een = m->alsstream();
    een.seek(0);
    auto terug = tmixed::lees(een, fout);
    if (!terug)
        std::abort();
    terug->bereken();
    if (terug->alsstream().bytes() != een.bytes())
        std::abort();
    (void)terug->uitwerking();
    (void)terug->epproducten(0);
    (void)terug->epuitgewerkt(1);
    TBitmap beeld(500, 300);
    beeld.Canvas().Font = TFont{"Arial", 10};
    terug->tekentabel(beeld.Canvas(), 500, 300, true);
    terug->tekenboom(beeld.Canvas(), 500, 300);
    terug->tekenalgebra(beeld.Canvas(), 500, 300);
    (void)terug->raak(terug->xmarkering.Left + 1, terug->xmarkering.Top + 1);
    terug->naarevenwicht();
    terug->richtingen(terug->x.waarde, terug->y.waarde);
    return 0;
}
