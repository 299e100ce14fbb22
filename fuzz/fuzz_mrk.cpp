// Fuzz target: any bytes as a Markov document (".mrk"). Reading must never
// crash, hang or leak; a refused stream leaves the document as it was, and
// what is read writes, reads back and writes again to the same bytes. Every
// matrix read is checked, multiplied, walked, laid out and drawn.
#include <cstdint>
#include <cstdlib>

#include "core/toeval.h"
#include "modules/games/markov/markov.h"
#include "modules/games/markov/markovgrafiek.h"
#include "modules/games/markov/markovgraaf.h"
#include "platform/canvas.h"
#include "fuzz/fuzzhulp.h"

using namespace varsmarkov;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Drawing measures text, which needs the application's fonts.
    fuzzapplicatie("fuzz_mrk");
    const tvastzaad vast(1);
    tmatricen d;
    d.lijst.push_back(tmatrix::createmarkov(4));
    const MemoryStream voor = d.alsstream();
    MemoryStream in(data, size);
    int32_t versie = 0;
    std::string fout;
    if (!d.lees(in, versie, fout)) {
        if (d.alsstream().bytes() != voor.bytes())
            std::abort();
        return 0;
    }
    MemoryStream een = d.alsstream();
    een.seek(0);
    tmatricen terug;
    if (!terug.lees(een, versie, fout) || terug.alsstream().bytes() != een.bytes())
        std::abort();
    TBitmap beeld(300, 200);
    for (auto& m : terug.lijst) {
        m->zetpijlwaarden();
        m->controleer();
        m->berekentotaal();
        (void)berekenmachten(*m, 3);
        const auto toestanden = berekentoestanden(*m);
        twandeling w;
        w.start(*m);
        w.stap(*m);
        if (m->punten[1].x == nietgeplaatst)
            eerstelayout(*m, 300, 200);
        tgraafbeeld g;
        g.simuleren = true;
        g.stap = 1;
        g.stippen = m->stippen && m->vectorgeldig;
        g.toestanden = &toestanden;
        g.wandeling = &w;
        tekengraaf(beeld.Canvas(), 300, 200, m.get(), g);
        int32_t i = 0, j = 0;
        (void)geraaktepijl(*m, {150, 100}, i, j);
        tgrafiekbeeld gb;
        gb.stap = 30;
        gb.lijnen.assign(static_cast<size_t>(m->n + 2), true);
        gb.maximum = toestanden[0].maximum;
        gb.startsom = toestanden[0].som;
        gb.toestanden = &toestanden;
        tekengrafiek(beeld.Canvas(), 300, 200, m.get(), gb);
    }
    return 0;
}
