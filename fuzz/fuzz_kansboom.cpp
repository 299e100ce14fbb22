// Fuzz target: any bytes as a regular tree (".TRE"). Reading must never
// crash, hang or leak; a refused stream leaves the tree as it was, and what
// is read writes, reads back and writes again to the same bytes.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "modules/trees/kansboom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layouts measure text, which needs the application's fonts.
    static int argc = 1;
    static char naam[] = "fuzz_boom";
    static char* argv[] = {naam, nullptr};
    static QGuiApplication app(argc, argv);
    tboom b;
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
    tboom terug;
    terug.lees(een);
    if (terug.alsstream().bytes() != een.bytes())
        std::abort();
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
