// Fuzz target: any bytes as a decision tree (".dt"). Reading must never
// crash, hang or leak; a refused stream leaves the tree as it was, and what
// is read writes, reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "modules/games/decisiontree/beslisboom.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layouts measure text, which needs the application's fonts.
    fuzzapplicatie("fuzz_dt");
    tbeslisboom b;
    b.maakboom(3, false, 2);
    b.bereken();
    tbeslisboom terug;
    if (!fuzzrondgang(b, terug, data, size))
        return 0;
    // Laying out, stepping, hit testing and drawing whatever was read stay in range.
    terug.posities();
    terug.randx = 91;
    terug.randy = 25;
    terug.pasaan();
    terug.netteboom();
    terug.posities();
    terug.startstappen();
    while (terug.huidige)
        terug.stapnaarwortel();
    (void)terug.raak(terug.wortel->x + 1, terug.wortel->y, true);
    TBitmap beeld(200, 150);
    terug.teken(beeld.Canvas(), 0, 0, 200, 150, 1);
    return 0;
}
