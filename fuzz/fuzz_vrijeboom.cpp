// Fuzz target: any bytes as a free tree (".tree"). Reading must never
// crash, hang or leak; a refused stream leaves the tree as it was, and what
// is read writes, reads back and writes again to the same bytes.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "modules/trees/vrijeboom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layouts measure text, which needs the application's fonts.
    static int argc = 1;
    static char naam[] = "fuzz_boom";
    static char* argv[] = {naam, nullptr};
    static QGuiApplication app(argc, argv);
    tfreeboom b;
    b.maakstandaard(2, 2);
    const MemoryStream voor = b.alsstream();
    MemoryStream in(data, size);
    try {
        b.lees(in);
    } catch (const std::exception&) {
        if (b.alsstream().bytes() != voor.bytes())
            std::abort();
        return 0;
    }
    MemoryStream een = b.alsstream();
    een.seek(0);
    tfreeboom terug;
    terug.lees(een);
    if (terug.alsstream().bytes() != een.bytes())
        std::abort();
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
