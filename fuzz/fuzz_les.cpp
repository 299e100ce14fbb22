// Fuzz target: any bytes through the lesson file reader. It must never crash,
// hang, leak or allocate beyond the input; a lesson it refuses is empty.
#include <cstdint>
#include <cstdlib>

#include "core/base/memorystream.h"
#include "fuzz/fuzzhulp.h"
#include "platform/taal.h"
#include "shell/opdracht/les.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    MemoryStream s(data, size);
    tles les;
    tbericht melding;
    const bool gelezen = les.leesstream(s, melding);
    if (!gelezen && (melding.leeg() || !les.vragen.empty() || !les.startvraag->kinderen.empty()))
        std::abort();
    size_t geteld = 0;
    for (const tquestion* q : les.vragen) {
        if (!q || !q->nieuw)
            std::abort();
        geteld += q->kinderen.size();
    }
    // Every question but the root's children is some question's child.
    if (gelezen && geteld + les.startvraag->kinderen.size() != les.vragen.size())
        std::abort();
    return 0;
}
