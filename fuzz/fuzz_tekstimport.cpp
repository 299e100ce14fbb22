// Fuzz target: any bytes as a delimited text file. The first byte picks the
// separators (bits 0..5, in the dialog's order) and whether the first line
// holds names (bit 6); the rest is the file. Importing must never crash,
// hang or leak, and what it builds must hold together.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/setup.h"
#include "datasheet/tekstimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ttekstimportopties o;
    o.scheidingstekens.clear();
    for (int i = 0; i < 6; ++i)
        if (data[0] & (1u << i))
            o.scheidingstekens += tekstimporttekens[i];
    o.namenrij = data[0] & 0x40;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ttekstimportuitkomst u = importeertekst(bytes, o);
    if (!u.setup) {
        if (u.melding.empty())
            std::abort();
        return 0;
    }
    const tsetup& d = *u.setup;
    if (d.variabelen->Count() < 1)
        std::abort();
    // Every cell can be read back as the sheet would show it.
    std::string tekst;
    bool isgetal = false, rechts = false;
    for (const auto& p : d.personen->items())
        for (const auto& v : d.variabelen->items()) {
            d.geefwaardetekst(v.get(), p.get(), tekst, isgetal, rechts);
            if (v->soort == soorttekst && tekst.size() > 4 * maxtekstimportlengte)
                std::abort();
        }
    return 0;
}
