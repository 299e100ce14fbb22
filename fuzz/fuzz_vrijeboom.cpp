// Fuzz target: any bytes as a free tree (".tree"). Reading must never
// crash, hang or leak; a refused stream leaves the tree as it was, and what
// is read writes, reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "modules/trees/vrijeboom.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layouts measure text, which needs the application's fonts.
    fuzzapplicatie("fuzz_boom");
    tfreeboom b;
    b.maakstandaard(2, 2);
    tfreeboom terug;
    if (!fuzzrondgang(b, terug, data, size))
        return 0;
    // Laying out, hit testing and drawing whatever was read stay in range.
    terug.toonaantallen = terug.toontabel = true;
    terug.plaatsboom();
    terug.maaknetteboom();
    terug.plaatsboom();
    terug.inbeeld();
    (void)terug.geraaktop(terug.wortel->x, terug.wortel->y);
    (void)terug.klikoptak(terug.wortel->x + 20, terug.wortel->y);
    terug.teken(0, 0);
    terug.paginabreedte = 4800;
    terug.paginahoogte = 6800;
    terug.tekenopprinter();
    return 0;
}
