// Fuzz target: any bytes as a regular tree (".TRE"). Reading must never
// crash, hang or leak; a refused stream leaves the tree as it was, and what
// is read writes, reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "modules/trees/kansboom.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layouts measure text, which needs the application's fonts.
    fuzzapplicatie("fuzz_boom");
    tboom b;
    tboom terug;
    if (!fuzzrondgang(b, terug, data, size))
        return 0;
    // Every layout of whatever was read stays drawable.
    terug.toontabel = true;
    terug.beschikbarebreedte = 1000;
    terug.beschikbarehoogte = 700;
    terug.schermindeling();
    terug.teken(0, 0);
    terug.paginabreedte = 4800;
    terug.paginahoogte = 6800;
    terug.print();
    return 0;
}
